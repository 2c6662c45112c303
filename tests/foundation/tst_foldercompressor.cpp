/*
 * Unpacks hand-built packages into a scratch folder and checks both what arrives and what must be
 * refused. package() turns a list of records into the stream that FolderCompressor reads, unpack()
 * stores it as work/package.bin and unpacks it into work/dest, and the tests compare the resulting
 * tree and contents. Beside dest lies work/outside with one known file; bad paths and links aim at
 * it, so a change there shows that something got out. init() rebuilds this layout before each test
 * and each data row, so no test depends on what another left on disk.
 */
#include "foldercompressor.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The first non-empty field decides the form: linkTarget makes a link, else raw is stored
// untouched, else content is compressed. An empty link target or empty raw bytes therefore can't
// be expressed here, and a stream that needs them has to be written by hand.
struct Record {
    QString path;
    QByteArray content;    // for files
    QByteArray linkTarget; // a link when not empty
    QByteArray raw;        // stored as it is in place of qCompress(content) when not empty
};
// Lets QList<Record> be the type of a test data column. The macro has to stand at global scope,
// which is why Record is outside the unnamed namespace.
Q_DECLARE_METATYPE(Record)

namespace {

Record fileRecord(const QString &path, const QByteArray &content) { return {path, content, {}, {}}; }
Record linkRecord(const QString &path, const QByteArray &target) { return {path, {}, target, {}}; }
Record rawFile(const QString &path, const QByteArray &raw) { return {path, {}, {}, raw}; }

// Records follow each other with no count and no end mark; the end of the stream ends the list, so
// two packages can simply be joined. A file is its path and its data. A link is its path, the word
// "symlink" where the data would be, and then the compressed target.
QByteArray package(const QList<Record> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins how strings and byte arrays are laid out, so the packages don't change with the Qt
    // release the tests are built with.
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::BigEndian);
    for (const Record &record : records) {
        out << record.path;
        if (!record.linkTarget.isEmpty())
            out << QByteArray("symlink") << qCompress(record.linkTarget);
        else
            out << (record.raw.isEmpty() ? qCompress(record.content) : record.raw);
    }
    return bytes;
}

// A short write counts as a failure. The file is closed when f goes out of scope, so the bytes can
// be read as soon as this returns.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart
// also ask QFileInfo.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists everything below the folder as relative paths, folders and hidden entries included. Links
// are listed but not entered, and the System filter keeps dangling ones in the list. The iterator
// has no fixed order, hence the sort; a missing folder gives an empty list.
QStringList tree(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class tst_FolderCompressor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_package;
    QString m_dest;
    QString m_outside;

    // Uses a new FolderCompressor for each call, so no state carries over between calls. The
    // package stays on disk afterwards, and emptyFileRecords() inspects it there a second time.
    bool unpack(const QList<Record> &records)
    {
        if (!writeBytes(m_package, package(records)))
            return false;
        FolderCompressor compressor;
        return compressor.decompressFolder(m_package, m_dest);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A fresh layout per test: work/dest is unpacked into, work/outside must stay as it is.
        QDir(m_dir.path()).removeRecursively();
        // removeRecursively() has deleted the temporary directory itself, so mkpath() makes it
        // again along with its subfolders. dest is not created here: unpacking has to make it,
        // unless a test wants one to exist beforehand.
        QVERIFY(QDir().mkpath(m_dir.path() + "/work/outside"));
        m_package = m_dir.path() + "/work/package.bin";
        m_dest = m_dir.path() + "/work/dest";
        m_outside = m_dir.path() + "/work/outside";
        QVERIFY(writeBytes(m_outside + "/keep.txt", "keep"));
    }

    void unpacksFilesAtTheirPlaces()
    {
        QByteArray binary;
        // Since 7 is odd, each run of 256 bytes holds all byte values, zero included, and 70000
        // bytes go past 64 KiB.
        for (int i = 0; i < 70000; ++i)
            binary.append(char(i * 7));
        QVERIFY(unpack({fileRecord("a.txt", "alpha"), fileRecord("sub/b.txt", "beta"), fileRecord("empty.txt", QByteArray()),
                        fileRecord("deep/x/y.bin", binary)}));
        QCOMPARE(readBytes(m_dest + "/a.txt"), QByteArray("alpha"));
        QCOMPARE(readBytes(m_dest + "/sub/b.txt"), QByteArray("beta"));
        QVERIFY(QFileInfo(m_dest + "/empty.txt").isFile());
        QCOMPARE(QFileInfo(m_dest + "/empty.txt").size(), 0);
        QCOMPARE(readBytes(m_dest + "/deep/x/y.bin"), binary);
        // The package names only files, so the three folders in this list must come from the paths
        // of the files inside them.
        QCOMPARE(tree(m_dest), QStringList({"a.txt", "deep", "deep/x", "deep/x/y.bin", "empty.txt", "sub", "sub/b.txt"}));
    }

    void programsBecomeExecutable()
    {
        // The package has no place for permissions, so the unpacker has to work out which files
        // may run. The literal is split after \x7f because the E that follows is a hex digit and
        // would be read as part of the escape.
        QVERIFY(unpack({fileRecord("updater", QByteArray("\x7f" "ELF\x02\x01", 6)), fileRecord("run.sh", "#!/bin/sh\n"),
                        fileRecord("data.qm", "text")}));
        QVERIFY(QFileInfo(m_dest + "/updater").isExecutable());
        QVERIFY(QFileInfo(m_dest + "/run.sh").isExecutable());
        QVERIFY(!QFileInfo(m_dest + "/data.qm").isExecutable());
    }

    void emptiesAnExistingDestination()
    {
        QVERIFY(QDir().mkpath(m_dest + "/old/inner"));
        QVERIFY(writeBytes(m_dest + "/old/inner/stale.txt", "x"));
        QVERIFY(writeBytes(m_dest + "/.hidden", "x"));
        QVERIFY(unpack({fileRecord("a.txt", "new")}));
        QCOMPARE(tree(m_dest), QStringList({"a.txt"}));
        // Masks the bits for reading and writing by others and expects none of them to be set on
        // the new folder.
        QCOMPARE(QFileInfo(m_dest).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }

    void removalDoesNotFollowLinks()
    {
        // A link inside the old destination and a destination that is itself a link.
        QVERIFY(QDir().mkpath(m_dest));
        // Clearing the old destination must delete the link itself. Following it would delete
        // keep.txt in the outside folder.
        QVERIFY(QFile::link(m_outside, m_dest + "/ext"));
        QVERIFY(unpack({fileRecord("a.txt", "new")}));
        QCOMPARE(tree(m_outside), QStringList({"keep.txt"}));

        // The real folder has to go first, because link() fails when the name is taken.
        QDir(m_dest).removeRecursively();
        QVERIFY(QFile::link(m_outside, m_dest));
        QVERIFY(unpack({fileRecord("a.txt", "new")}));
        QCOMPARE(tree(m_outside), QStringList({"keep.txt"}));
        // The link must have been replaced by a real folder; unpacking through it would have put
        // a.txt into the outside folder.
        QVERIFY(!QFileInfo(m_dest).isSymLink());
        QCOMPARE(readBytes(m_dest + "/a.txt"), QByteArray("new"));
    }

    void linkRecordMakesALink()
    {
        QVERIFY(unpack({fileRecord("lib/libfoo.so.1", "code"), linkRecord("lib/libfoo.so", "libfoo.so.1")}));
        const QFileInfo info(m_dest + "/lib/libfoo.so");
        QVERIFY(info.isSymLink());
        // The record holds a relative target, but symLinkTarget() returns an absolute path, so it
        // is compared with the full path of the file.
        QCOMPARE(QFile::symLinkTarget(info.filePath()), QFileInfo(m_dest + "/lib/libfoo.so.1").canonicalFilePath());
        QCOMPARE(readBytes(info.filePath()), QByteArray("code"));
    }

    void emptyPackageGivesAnEmptyFolder()
    {
        // A package without records is a file of zero bytes. It counts as valid and still has to
        // create the destination.
        QVERIFY(unpack({}));
        QVERIFY(QFileInfo(m_dest).isDir());
        QCOMPARE(tree(m_dest), QStringList());
    }

    void missingPackageLeavesDestinationAlone()
    {
        QVERIFY(QDir().mkpath(m_dest));
        QVERIFY(writeBytes(m_dest + "/mine.txt", "x"));
        FolderCompressor compressor;
        // The package has to be opened before the destination is emptied; in the other order a
        // wrong package path would cost the user the old contents.
        QVERIFY(!compressor.decompressFolder(m_dir.path() + "/work/none.bin", m_dest));
        QCOMPARE(tree(m_dest), QStringList({"mine.txt"}));
    }

    void refusesPathsLeavingTheDestination_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "../x";
        QTest::newRow("absolute") << QString(m_dir.path() + "/work/outside/abs");
        QTest::newRow("climbs after a folder") << "a/../../x";
        // Three steps up from a folder two levels deep end in work, so this path would reach
        // work/outside/x.
        QTest::newRow("climbs deeper") << "sub/deeper/../../../outside/x";
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        // A drive letter and a backslash have a special meaning only on Windows, yet both rows
        // expect refusal on every platform.
        QTest::newRow("drive") << "C:/x";
        QTest::newRow("backslashes") << "..\\x";
    }
    void refusesPathsLeavingTheDestination()
    {
        QFETCH(QString, path);
        QVERIFY(!unpack({fileRecord("first.txt", "1"), fileRecord(path, "evil"), fileRecord("last.txt", "2")}));
        QCOMPARE(tree(m_outside), QStringList({"keep.txt"}));
        // Comparing the whole work folder shows three things at once: the record before the bad
        // one was written, unpacking stopped there so last.txt is missing, and nothing appeared
        // beside dest.
        QCOMPARE(tree(m_dir.path() + "/work"), QStringList({"dest", "dest/first.txt", "outside", "outside/keep.txt", "package.bin"}));
    }

    void refusesLinksLeadingOut_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::newRow("absolute target") << QList<Record>{linkRecord("evil", m_outside.toUtf8()), fileRecord("evil/x", "evil")};
        QTest::newRow("parent target") << QList<Record>{linkRecord("evil", ".."), fileRecord("evil/outside/x", "evil")};
        QTest::newRow("climbing target") << QList<Record>{linkRecord("sub/evil", "../../outside"), fileRecord("sub/evil/x", "evil")};
        // Here the link stays inside the destination, and the package is refused all the same
        // because a later record writes through it.
        QTest::newRow("write through an inside link") << QList<Record>{fileRecord("real/a", "a"), linkRecord("alias", "real"), fileRecord("alias/x", "evil")};
        QTest::newRow("write onto a link") << QList<Record>{fileRecord("real", "a"), linkRecord("alias", "real"), fileRecord("alias", "evil")};
        // As text, p/../outside is dest/outside. On disk p is resolved first and leads to dest, so
        // the step up gives work and the target becomes work/outside. Checking the text of the
        // target alone would miss this.
        QTest::newRow("link through a link") << QList<Record>{linkRecord("p", "."), linkRecord("q", "p/../outside")};
        // The same two links in the other order: when q comes up p does not exist yet, so
        // resolving the target on disk at that moment finds nothing wrong.
        QTest::newRow("link made to lead out later") << QList<Record>{linkRecord("q", "p/../outside"), linkRecord("p", ".")};
        // The folder deep would have to be created through the link before the file could be
        // written.
        QTest::newRow("folder below a link") << QList<Record>{linkRecord("p", "."), fileRecord("p/deep/x", "evil")};
    }
    void refusesLinksLeadingOut()
    {
        QFETCH(QList<Record>, records);
        QVERIFY(!unpack(records));
        QCOMPARE(tree(m_outside), QStringList({"keep.txt"}));
        QCOMPARE(readBytes(m_outside + "/keep.txt"), QByteArray("keep"));
        // No link that leads out is left behind.
        const QStringList left = tree(m_dest);
        for (const QString &name : left) {
            const QFileInfo info(m_dest + "/" + name);
            if (info.isSymLink()) {
                const QString target = info.canonicalFilePath();
                // Links from records before the refused one may remain. A dangling link has an
                // empty canonical path and is accepted; one that resolves must end in the
                // destination.
                QVERIFY2(target.isEmpty() || target.startsWith(QFileInfo(m_dest).canonicalFilePath()), qPrintable(name));
            }
        }
    }

    void damagedPackagesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = package({fileRecord("a.txt", QByteArray(5000, 'a')), fileRecord("b.txt", QByteArray(5000, 'b'))});
        QTest::newRow("cut in the last record") << good.left(good.size() - 10);
        // The path b.txt takes 4 bytes of length and 5 characters of 2 bytes, so the first 14
        // bytes hold the path and nothing of the data.
        QTest::newRow("cut after a path") << package({fileRecord("a.txt", "x")}) + package({fileRecord("b.txt", "y")}).left(14);
        QByteArray flipped = qCompress(QByteArray(5000, 'z'));
        flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x5a);
        QTest::newRow("bit flip in the data") << package({rawFile("a.txt", flipped)});
        // qCompress() puts a four-byte length in front of its data, and these two bytes can't even
        // hold that.
        QTest::newRow("shorter than a length") << package({rawFile("a.txt", "ab")});
        QByteArray huge = qCompress(QByteArray("small"));
        // Changes the stated length from 5 to 0x7f000005, about 2 GB, for a few bytes of data. It
        // must end in an ordinary failure.
        huge[0] = char(0x7f);
        QTest::newRow("absurd length") << package({rawFile("a.txt", huge)});
        QByteArray wrongLength = qCompress(QByteArray("small"));
        // The stream is intact, but the length in front of it now says 6 where 5 bytes come out.
        wrongLength[3] = char(wrongLength.at(3) + 1);
        QTest::newRow("length disagrees") << package({rawFile("a.txt", wrongLength)});
        // Written by hand because package() stores a target after each link marker.
        QByteArray linkCut;
        {
            QDataStream out(&linkCut, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            out << QString("l") << QByteArray("symlink");
        }
        QTest::newRow("link without target") << linkCut;
    }
    void damagedPackagesFail()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeBytes(m_package, bytes));
        FolderCompressor compressor;
        QVERIFY(!compressor.decompressFolder(m_package, m_dest));
        // Nothing damaged was written as if it were whole.
        for (const QString &name : tree(m_dest)) {
            const QByteArray content = readBytes(m_dest + "/" + name);
            // Only two contents are legitimate: the whole first file of the row cut in its last
            // record, and the "x" before the cut path. Anything else is partly unpacked data.
            QVERIFY2(content == QByteArray(5000, 'a') || content == "x", qPrintable(name));
        }
    }

    void emptyFileRecords_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("unpacked");
        // This is what Qt 5's qCompress() returns for empty input: the length alone, with no
        // stream after it.
        QTest::newRow("length only") << QByteArray::fromHex("00000000") << true;
        QTest::newRow("zlib stream of nothing") << QByteArray::fromHex("00000000789c030000000001") << true;
        // The checksum that ends a zlib stream is 1 when the stream holds no data, so a final 2
        // must be refused although there is nothing to unpack.
        QTest::newRow("stream of nothing, damaged check sum") << QByteArray::fromHex("00000000789c030000000002") << false;
        QTest::newRow("stream of nothing, bytes after it") << QByteArray::fromHex("00000000789c03000000000100") << false;
        QTest::newRow("stream cut short") << QByteArray::fromHex("00000000789c0300") << false;
        // mid(4) drops the true length and zeros take its place, so the record claims to be empty
        // while its stream yields one byte.
        QTest::newRow("stream that holds bytes") << QByteArray(QByteArray::fromHex("00000000") + qCompress(QByteArray("x")).mid(4)) << false;
        QTest::newRow("no stream at all") << QByteArray::fromHex("00000000ffff") << false;
    }
    void emptyFileRecords()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, unpacked);
        QCOMPARE(unpack({rawFile("empty.txt", raw), fileRecord("after.txt", "after")}), unpacked);
        QStringList paths;
        // inspectPackage() reads the same package without unpacking it and must reach the same
        // verdict.
        QCOMPARE(FolderCompressor::inspectPackage(m_package, &paths, nullptr), unpacked);
        if (unpacked) {
            QCOMPARE(tree(m_dest), QStringList({"after.txt", "empty.txt"}));
            QCOMPARE(QFileInfo(m_dest + "/empty.txt").size(), 0);
            QCOMPARE(readBytes(m_dest + "/after.txt"), QByteArray("after"));
        } else {
            // The record after the damaged one must not be written, which shows that unpacking
            // stopped there.
            QVERIFY(!QFileInfo::exists(m_dest + "/after.txt"));
        }
    }

    void unpacksTwiceWithOneObject()
    {
        FolderCompressor compressor;
        QVERIFY(writeBytes(m_package, package({fileRecord("a.txt", "1")})));
        QVERIFY(compressor.decompressFolder(m_package, m_dest));
        QVERIFY(writeBytes(m_package, package({fileRecord("b.txt", "2")})));
        QVERIFY(compressor.decompressFolder(m_package, m_dest));
        // The second call must start fresh: it neither repeats the first package's records nor
        // keeps a.txt in the destination.
        QCOMPARE(tree(m_dest), QStringList({"b.txt"}));
    }
};

QTEST_GUILESS_MAIN(tst_FolderCompressor)
#include "tst_foldercompressor.moc"
