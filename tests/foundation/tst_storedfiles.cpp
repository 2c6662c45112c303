/*
 * Checks that code which opens a stored file fails promptly when something other than a regular
 * file has its name. One test pins the normal open modes of RegularFile, one its refusals, and the
 * last runs the higher-level users of stored files against a FIFO. They work in the temporary
 * folder that init replaces before each test function and data row. The FIFO cases pass a lambda
 * to TestFiles::returnsAtOnceOnFifo; the lambda leaves its outcome in locals, which the test
 * checks afterwards.
 */
#include "filecipher.h"
#include "fileutils.h"
#include "foldercompressor.h"
#include "signaturecheck.h"
#include "testfiles.h"
#include "vyrcrypto.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrsettings.h"

#include <QtTest>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

using Brendle::RegularFile;

// Stored files that something else took the place of: a FIFO (or a device,
// or a folder) must be refused at once, never wait for a writer that does
// not come.
class TestStoredFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void regularFileOpenModes();
    void regularFileRefusesOtherKinds_data();
    void regularFileRefusesOtherKinds();
    void readersReturnAtOnceOnFifo_data();
    void readersReturnAtOnceOnFifo();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Null until init has run, so path() may be used only from inside a test.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestStoredFiles::init()
{
    // Dropping the former QTemporaryDir also removes its folder. Without a fresh one, stored.dat
    // of an earlier row would be in the way of the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestStoredFiles::regularFileOpenModes()
{
    const QString name = path(QStringLiteral("f.dat"));
    QVERIFY(TestFiles::writeAll(name, "0123456789"));
    {
        RegularFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.fileName(), name); // also while open from a descriptor
        QCOMPARE(f.size(), qint64(10));
        QCOMPARE(f.readAll(), QByteArray("0123456789"));
        f.close();
        QCOMPARE(f.fileName(), name);
        QVERIFY(f.open(QIODevice::ReadWrite)); // reopening by the name works
        // ReadWrite keeps the content and starts at 0; without the seek, "ab" would replace "01"
        // instead of following the ten digits.
        QVERIFY(f.seek(10));
        QCOMPARE(f.write("ab"), qint64(2));
    }
    // f has gone out of scope by now. The block has no close or flush of its own, so this relies
    // on the destructor to bring the bytes to disk.
    QCOMPARE(TestFiles::readAll(name), QByteArray("0123456789ab"));
    {
        RegularFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(f.write("c"), qint64(1));
    }
    QCOMPARE(TestFiles::readAll(name), QByteArray("0123456789abc"));
    {
        RegularFile f(name);
        // NewOnly must fail on an existing file and leave both the content and f usable, as the
        // next line opens the same object again.
        QVERIFY(!f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        QVERIFY(f.open(QIODevice::WriteOnly)); // write-only truncates, as QFile does
        QCOMPARE(f.write("x"), qint64(1));
    }
    QCOMPARE(TestFiles::readAll(name), QByteArray("x"));
    {
        RegularFile f(path(QStringLiteral("missing")));
        QVERIFY(!f.open(QIODevice::ReadOnly));
        // ReadWrite alone would create a missing file; ExistingOnly forbids that, and the next
        // line checks that neither failed open left a file behind.
        QVERIFY(!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
        QVERIFY(!QFile::exists(f.fileName()));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        f.close();
        QVERIFY(f.remove());
    }
}

void TestStoredFiles::regularFileRefusesOtherKinds_data()
{
    QTest::addColumn<QString>("kind");
    // The flags travel as a plain int and become an OpenMode again in the test.
    QTest::addColumn<int>("mode");
    QTest::newRow("folder, read") << "folder" << int(QIODevice::ReadOnly);
    QTest::newRow("device, read") << "device" << int(QIODevice::ReadOnly);
    QTest::newRow("device, write") << "device" << int(QIODevice::WriteOnly);
    QTest::newRow("fifo, read") << "fifo" << int(QIODevice::ReadOnly);
    QTest::newRow("fifo, write") << "fifo" << int(QIODevice::WriteOnly | QIODevice::Truncate);
    QTest::newRow("fifo, read-write") << "fifo" << int(QIODevice::ReadWrite);
}

void TestStoredFiles::regularFileRefusesOtherKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    const QString name = path(QStringLiteral("stored.dat"));
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(name));
    } else if (kind == "device") {
        // Opening follows the link, so it stands in for the device itself; making a device node
        // would need special rights.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    }
    // Starts as true, so the test cannot pass unless open has really returned false.
    bool opened = true;
    QString error;
    auto call = [&] {
        RegularFile f(name);
        opened = f.open(QIODevice::OpenMode(mode));
        // Copied out here because f ends with the lambda.
        error = f.errorString();
    };
    // The FIFO is not made here: the name is still free when the helper gets it. The other kinds
    // cannot block on opening and are called directly.
    if (kind == "fifo")
        QVERIFY(TestFiles::returnsAtOnceOnFifo(name, call));
    else
        call();
    QVERIFY(!opened);
    QCOMPARE(error, QStringLiteral("not a regular file"));
}

void TestStoredFiles::readersReturnAtOnceOnFifo_data()
{
    QTest::addColumn<QString>("reader");
    // Each row name is also the key that picks a branch in the test below, so a new name needs a
    // branch too, or call stays empty.
    for (const char *reader : {"container read", "container write", "named container read",
                               "settings", "key chain", "file header", "file decrypt",
                               "package", "copy source", "signature"})
        QTest::newRow(reader) << QString::fromLatin1(reader);
}

void TestStoredFiles::readersReturnAtOnceOnFifo()
{
    QFETCH(QString, reader);
    const QString name = path(QStringLiteral("stored.dat"));
    VYRKey key;
    bool failed = false;
    std::function<void()> call;
    if (reader == "container read" || reader == "named container read") {
        // Captured by value, since this local is gone by the time call runs. The other captures
        // live until the test function ends.
        const QString header = reader == "container read" ? QString() : QStringLiteral("/x/");
        call = [&, header] {
            VYRCryptoFile f(name);
            int id = 1, version = 0;
            failed = f.open(QIODevice::ReadOnly, &id, &key, &version, header) != 0;
        };
    } else if (reader == "container write") {
        call = [&] {
            VYRCryptoFile f(name);
            // Opening a FIFO for writing can block as well, until a reader comes.
            failed = f.open(QIODevice::WriteOnly | QIODevice::Truncate, 1, &key, 1) != 0;
        };
    } else if (reader == "settings") {
        call = [&] {
            VYRSettings store;
            store.setFileName(name);
            failed = store.read() != 0;
        };
    } else if (reader == "key chain") {
        call = [&] { failed = VYRKeyChain(name).read() != 0; };
    } else if (reader == "file header") {
        call = [&] {
            QDateTime time;
            QString headerName;
            int id = 0;
            failed = VYRCrypto::readFileHeader(name, &time, &headerName, &id, &key) != 0;
        };
    } else if (reader == "file decrypt") {
        call = [&] {
            // A refusal may come as a non-zero result or as a VYRException; both count.
            try {
                failed = FileCipher::decryptFile(name, path(QStringLiteral("plain")), 1, key) != 0;
            } catch (const VYRException &) {
                failed = true;
            }
        };
    } else if (reader == "package") {
        call = [&] {
            FolderCompressor unpacker;
            failed = !unpacker.decompressFolder(name, path(QStringLiteral("unpacked")));
        };
    } else if (reader == "copy source") {
        call = [&] { failed = !Brendle::FileUtils::copyFile(name, path(QStringLiteral("copy"))); };
    } else if (reader == "signature") {
        // The signature itself is a regular file of 64 bytes, so the FIFO in the place of the
        // package is what has to be refused.
        QVERIFY(TestFiles::writeAll(SignatureCheck::signaturePath(name), QByteArray(64, 's')));
        call = [&] {
            // Only Unreadable counts here; another failing result, such as one for a bad
            // signature, would not do.
            failed = SignatureCheck::verifyDetached(name, SignatureCheck::packageKind(), "6.2.36", {QByteArray("key")})
                     == SignatureCheck::Result::Unreadable;
        };
    }
    QVERIFY(TestFiles::returnsAtOnceOnFifo(name, call));
    QVERIFY(failed);
}

QTEST_GUILESS_MAIN(TestStoredFiles)
#include "tst_storedfiles.moc"
