/*
 * Checks the key chain file against bytes built by hand: the version 1 form, the older form
 * without a version number, damaged input and failed writes. setKey saves to disk at once, so
 * tests read the file right after it or open a second chain on the same path. A status of 0 means
 * success; read reports failure as 1 or 2, and getKey answers 1 for a name it does not have. Each
 * test and data row gets an empty directory from init, while the key stays the same for the whole
 * run.
 */
#include "faultydevice.h"
#include "vyrkey.h"
#include "vyrkeychain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Most significant byte first, the default order of QDataStream: 128 becomes 00 00 00 80.
QByteArray be32(quint32 v)
{
    QByteArray b;
    for (int i = 3; i >= 0; --i)
        b.append(char(v >> (8 * i)));
    return b;
}

QByteArray keyBytes(const VYRKey &key)
{
    return QByteArray(reinterpret_cast<const char *>(key.data()), VYRKey::Size);
}

// One entry under the null name, written by hand: name length 0xFFFFFFFF and
// no characters, then the key as a byte array of 128.
QByteArray oneEntry(const VYRKey &key)
{
    // The first number is the entry count. These 4 + 4 + 4 + 128 = 140 bytes are a whole file in
    // the older form; with a version number in front they make the 144 of version 1.
    return be32(1) + be32(0xFFFFFFFFu) + be32(128) + keyBytes(key);
}

} // namespace

class TestKeyChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exactBytes();
    void roundTrip();
    void olderForm();
    void damagedFiles_data();
    void damagedFiles();
    void replaceKeepsVersionOneForm();
    void missingFileAndFolder();
    void failedWriteKeepsOldFile();

private:
    QString m_path;
    QScopedPointer<QTemporaryDir> m_dir;
    VYRKey m_key;
};

void TestKeyChain::init()
{
    m_dir.reset(new QTemporaryDir);
    m_path = m_dir->filePath(QStringLiteral("keychain.dat"));
}

// 144 = version (4) + count (4) + null name (4, length 0xFFFFFFFF, no
// characters) + key (4 length + 128 bytes).
void TestKeyChain::exactBytes()
{
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.setKey(QString(), m_key), 0);
    const QByteArray bytes = readFile(m_path);
    QCOMPARE(bytes.size(), 144);
    QCOMPARE(bytes.left(4), be32(1));
    QCOMPARE(bytes.mid(4), oneEntry(m_key));
    // Bytes 12 to 15 follow version, count and name length, and hold the key length: 0x80 is 128.
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("00000080"));
}

void TestKeyChain::roundTrip()
{
    const VYRKey second;
    {
        VYRKeyChain chain(m_path);
        QCOMPARE(chain.setKey(QString(), m_key), 0);
        QCOMPARE(chain.setKey(QStringLiteral("backup"), second), 0);
    }
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.read(), 0);
    QCOMPARE(chain.version(), 1);
    QCOMPARE(chain.count(), 2);
    VYRKey out = second;
    QCOMPARE(chain.getKey(QStringLiteral(""), &out), 0); // the empty and null names are one
    QVERIFY(out == m_key);
    QCOMPARE(chain.getKey(QStringLiteral("backup"), &out), 0);
    QVERIFY(out == second);
    // A name that is not found must leave the caller's key as it was.
    VYRKey untouched = second;
    QCOMPARE(chain.getKey(QStringLiteral("none"), &untouched), 1);
    QVERIFY(untouched == second);
}

void TestKeyChain::olderForm()
{
    // Both forms can begin with the number 1, here the count and in the newer form the version, so
    // the first four bytes alone do not tell them apart.
    QVERIFY(writeFile(m_path, oneEntry(m_key)));
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.version(), 0);
    VYRKey out;
    QCOMPARE(chain.getKey(QString(), &out), 0);
    QVERIFY(out == m_key);
    QCOMPARE(chain.read(), 0);

    // The same object reads again: the entry from the earlier file must not survive a file with a
    // count of zero.
    QVERIFY(writeFile(m_path, be32(0)));
    QCOMPARE(chain.read(), 0);
    QCOMPARE(chain.count(), 0);
    QCOMPARE(chain.version(), 0);
}

void TestKeyChain::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    const QByteArray full = be32(1) + oneEntry(m_key);
    // The cuts fall inside successive fields: 3 in the version, 7 in the count, 11 in the name
    // length, 15 in the key length, 20 after four key bytes, and 143 one byte short of the end.
    for (int size : {1, 3, 7, 11, 15, 20, 143})
        QTest::addRow("truncated to %d", size) << full.left(size) << -1; // any failure
    // A key that is not 128 bytes never reaches the transforms.
    QTest::newRow("16-byte key") << be32(1) + be32(1) + be32(0xFFFFFFFFu) + be32(16)
                                        + QByteArray(16, 'k')
                                 << 2;
    // A name is stored as two-byte characters, so a length of 3 bytes cannot be right.
    QTest::newRow("odd name length") << be32(1) + be32(1) + be32(3) + "abc" + be32(128)
                                            + keyBytes(m_key)
                                     << 2;
    QTest::newRow("trailing bytes") << full + "xx" << 2;
}

void TestKeyChain::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QVERIFY(writeFile(m_path, bytes));
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.count(), 0);
    const int status = chain.read();
    QVERIFY(status == 1 || status == 2);
    if (result >= 0)
        QCOMPARE(status, result);
    // Nothing read before the damage was found may stay in the chain.
    QCOMPARE(chain.count(), 0);
    VYRKey out;
    QCOMPARE(chain.getKey(QString(), &out), 1);
}

void TestKeyChain::replaceKeepsVersionOneForm()
{
    QVERIFY(writeFile(m_path, oneEntry(VYRKey())));
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.version(), 0);
    QCOMPARE(chain.setKey(QString(), m_key), 0);
    QCOMPARE(chain.version(), 1);
    QCOMPARE(chain.count(), 1);
    QCOMPARE(readFile(m_path), be32(1) + oneEntry(m_key));
    // A single file shows that replacing the old one leaves no temporary file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestKeyChain::missingFileAndFolder()
{
    VYRKeyChain empty(m_path);
    QCOMPARE(empty.read(), 0);
    QCOMPARE(empty.count(), 0);
    QVERIFY(!QFile::exists(m_path));

    VYRKeyChain nowhere(m_dir->filePath(QStringLiteral("missing/keychain.dat")));
    QCOMPARE(nowhere.setKey(QString(), m_key), 1);

    QVERIFY(QDir().mkdir(m_dir->filePath(QStringLiteral("dir.dat"))));
    VYRKeyChain folder(m_dir->filePath(QStringLiteral("dir.dat")));
    // Something that exists but cannot be read as a file is an error, unlike a missing file, which
    // counts as an empty chain.
    QCOMPARE(folder.read(), 1);
}

void TestKeyChain::failedWriteKeepsOldFile()
{
    VYRKeyChain chain(m_path);
    QCOMPARE(chain.setKey(QString(), m_key), 0);
    const QByteArray before = readFile(m_path);
    int result;
    {
        // 50 is less than the 144 bytes of a one-entry file, so the save cannot finish. The limit
        // ends with this block, before the checks.
        ScopedFileSizeLimit limit(50);
        QVERIFY(limit.isActive());
        result = chain.setKey(QString(), VYRKey());
    }
    QCOMPARE(result, 1);
    QCOMPARE(readFile(m_path), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A new chain takes its key from the disk, so the result does not depend on what the first one
    // still holds in memory.
    VYRKeyChain reread(m_path);
    VYRKey out;
    QCOMPARE(reread.getKey(QString(), &out), 0);
    QVERIFY(out == m_key);
}

QTEST_GUILESS_MAIN(TestKeyChain)
#include "tst_keychain.moc"
