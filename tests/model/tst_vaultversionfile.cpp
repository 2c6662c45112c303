// version.dat: the fields written and read back, and the files that are
// refused rather than read as a vault of another format.

#include "testfiles.h"
#include "vaultlayout.h"
#include "vaultversionfile.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QtTest>

using Brendle::VaultLayout;

namespace {
// Builds the expected file without going through VaultVersionFile. The fixed part takes 28 bytes:
// 4 for the version, 16 for the id, 4 for the location and 4 for the cipher. The name follows as a
// length and UTF-16 text.
QByteArray versionBytes(qint32 version, const QUuid &id, qint32 location, qint32 cipherId, const QString &name)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version and byte order are pinned so that the bytes do not change with the Qt
    // release the test is built with.
    out.setVersion(QDataStream::Qt_5_9);
    out.setByteOrder(QDataStream::BigEndian);
    out << version << id << location << cipherId << name;
    return bytes;
}
const QUuid kId(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
}

class TestVaultVersionFile : public QObject
{
    Q_OBJECT
private slots:
    void writtenBytes();
    void read_data();
    void read();
};

void TestVaultVersionFile::writtenBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    VaultVersionFile file;
    // A new object knows no version file; the successful write below is enough to change that,
    // without a read.
    QVERIFY(!file.known());
    VaultVersionFile::Fields fields;
    fields.version = 3;
    fields.id = kId;
    fields.locationType = 2;
    fields.cipherId = 4;
    fields.name = QStringLiteral("Fotos");
    QCOMPARE(file.write(layout, fields), 0);
    QVERIFY(file.known());
    QCOMPARE(TestFiles::readAll(layout.versionFile()), versionBytes(3, kId, 2, 4, QStringLiteral("Fotos")));
    // A layout on a relative path is refused, with 1 as the result.
    QCOMPARE(file.write(VaultLayout(QStringLiteral("relative")), fields), 1);
}

void TestVaultVersionFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::newRow("version 1") << versionBytes(1, kId, 3, 1, "n") << 0;
    // The cut falls after 4 + 16 + 8 = 28 bytes, exactly where the name would start. A file that
    // ends there is still accepted.
    QTest::newRow("version 3, no name") << versionBytes(3, kId, 4, 4, "n").left(4 + 16 + 8) << 0;
    QTest::newRow("version 0") << versionBytes(0, kId, 3, 1, "n") << 1;
    QTest::newRow("a later version") << versionBytes(4, kId, 3, 1, "n") << 1;
    QTest::newRow("an unknown cipher") << versionBytes(3, kId, 3, 5, "n") << 1;
    QTest::newRow("no id") << versionBytes(3, QUuid(), 3, 1, "n") << 1;
    // Ten bytes hold the version and only 6 of the 16 bytes of the id, so here a fixed field is
    // incomplete.
    QTest::newRow("cut short") << versionBytes(3, kId, 3, 1, "n").left(10) << 1;
    QTest::newRow("empty") << QByteArray() << 1;
}

void TestVaultVersionFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const VaultLayout layout(dir.path());
    QVERIFY(TestFiles::writeAll(layout.versionFile(), bytes));
    VaultVersionFile file;
    VaultVersionFile::Fields fields;
    // Each row is read with the same 3: versions 1 and 3 pass, 0 and 4 do not. known() must follow
    // the result, so a refused file leaves it false.
    QCOMPARE(file.read(layout, 3, &fields), result);
    QCOMPARE(file.known(), result == 0);
    // The fields are compared only after a successful read. The expected values are decoded from
    // the row's bytes by a separate stream, so the rows need no columns for them.
    if (result == 0) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::BigEndian);
        qint32 version = 0, location = 0, cipherId = 0;
        QUuid id;
        in >> version >> id >> location >> cipherId;
        QCOMPARE(fields.version, int(version));
        QCOMPARE(fields.id, id);
        QCOMPARE(fields.locationType, int(location));
        QCOMPARE(fields.cipherId, int(cipherId));
    }
}

QTEST_GUILESS_MAIN(TestVaultVersionFile)
#include "tst_vaultversionfile.moc"
