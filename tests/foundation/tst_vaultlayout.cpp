// The names inside a vault folder: the paths it joins and the names of its
// own files that a load may finish or remove.

#include "vaultlayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Brendle::VaultLayout;

namespace {
// kId and kHex name the same id: kHex is kId without braces and dashes, 32 lower-case hex digits.
// Rows pass kId to the layout and compare with kHex, so both must change together. The literal
// "0a" in the rows is its first two digits.
const QUuid kId(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
const QString kHex = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
}

// Each test slot has a "_data" partner that fills a table, and Qt Test runs the slot once per row.
// The first four pairs work on names alone; only vaultFiles() creates files, in a temporary folder
// of its own.
class TestVaultLayout : public QObject
{
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void relativeOf_data();
    void relativeOf();
    void ownNames_data();
    void ownNames();
    void folderIndexNames_data();
    void folderIndexNames();
    void vaultFiles_data();
    void vaultFiles();
};

// The layout is asked while the table is built, so a row already holds the finished path and
// paths() only has to compare two strings. The folder "/v" is not created here.
void TestVaultLayout::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const VaultLayout v(QStringLiteral("/v"));
    QTest::newRow("index") << v.indexFile() << "/v/index.dat";
    QTest::newRow("version") << v.versionFile() << "/v/version.dat";
    QTest::newRow("key chain") << v.keyChainFile() << "/v/keychain.dat";
    QTest::newRow("sync list") << v.syncListFile() << "/v/synclist.dat";
    QTest::newRow("journal") << v.installJournalFile() << "/v/pendingindex.dat";
    QTest::newRow("removals") << v.pendingRemovalFile() << "/v/pendingremoval.dat";
    QTest::newRow("index folder") << v.indexFolder() << "/v/idx";
    QTest::newRow("content") << v.contentFile(kId) << "/v/0a/" + kHex;
    // Versions 1 and 2 give the same path as contentFile(), so nothing in the name tells such a
    // folder index from a content file. Version 3 moves it to idx and drops the two-digit folder.
    QTest::newRow("folder index v1") << v.folderIndexFile(kId, 1) << "/v/0a/" + kHex;
    QTest::newRow("folder index v2") << v.folderIndexFile(kId, 2) << "/v/0a/" + kHex;
    QTest::newRow("folder index v3") << v.folderIndexFile(kId, 3) << "/v/idx/" + kHex;
    // The temporary is the final path plus ".tmp", which puts it in the same folder as the file it
    // becomes.
    QTest::newRow("folder index tmp") << VaultLayout::folderIndexTemporary(v.folderIndexFile(kId, 3))
                                      << "/v/idx/" + kHex + ".tmp";
    QTest::newRow("sync state") << VaultLayout::syncStateName(kId) << kHex + ".sync";
    // The row does not spell out the temporary's own name. It goes the whole way round instead:
    // relativeOf() strips "/v/", and installedName() must recognise what is left as a file that
    // becomes index.dat.
    const QString temporary = v.newIndexTemporary();
    QTest::newRow("index temporary installs index.dat")
        << VaultLayout::installedName(v.relativeOf(temporary)) << "index.dat";
}

void TestVaultLayout::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(path, expected);
}

void TestVaultLayout::relativeOf_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("hasFolder");
    QTest::newRow("below") << "/v" << "/v/idx/" + kHex << "idx/" + kHex << true;
    QTest::newRow("a content file") << "/a/v" << "/a/v/" + kHex.left(2) + "/" + kHex << kHex.left(2) + "/" + kHex << true;
    // An empty result covers both the folder itself and a path that does not lie below it.
    QTest::newRow("the folder itself") << "/v" << "/v" << QString() << true;
    // "/vx/index.dat" begins with the characters "/v" but lies in another folder, so comparing the
    // start of the string is not enough: a slash has to follow the folder's name.
    QTest::newRow("a sibling with the same start") << "/v" << "/vx/index.dat" << QString() << true;
    QTest::newRow("elsewhere") << "/v" << "/w/index.dat" << QString() << true;
    // With an empty folder the path still loses its leading slash, so a usable relative name does
    // not prove that a folder is set; hasFolder() has to be asked.
    QTest::newRow("no folder") << "" << "/index.dat" << "index.dat" << false;
    // A relative folder is stripped like an absolute one, yet hasFolder() is false for it,
    // although the string is not empty.
    QTest::newRow("relative folder") << "v" << "v/index.dat" << "index.dat" << false;
}

// folderOf() is the way back and is checked only where the relative name has one slash: "/v/idx/"
// plus the hex name must give "/v" again. A name such as "index.dat" has none and lies one level
// up only.
void TestVaultLayout::relativeOf()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, relative);
    QFETCH(bool, hasFolder);
    const VaultLayout v(folder);
    QCOMPARE(v.relativeOf(path), relative);
    QCOMPARE(v.hasFolder(), hasFolder);
    // A content file or a folder index names its vault folder two levels up.
    if (relative.count(QLatin1Char('/')) == 1)
        QCOMPARE(VaultLayout::folderOf(path), folder);
}

void TestVaultLayout::ownNames_data()
{
    // Names relative to the vault folder, or bare names for the temporaries.
    QTest::addColumn<QString>("name");
    // The relative name a finished temporary would get; empty when the name is not a temporary
    // that may be installed.
    QTest::addColumn<QString>("installs");
    QTest::addColumn<bool>("removable");
    // This column and the next are the answers of isOwnTemporary() with its second argument false
    // and true, for a bare name at the top of the vault and one in the idx folder.
    QTest::addColumn<bool>("topTemporary");
    QTest::addColumn<bool>("indexFolderTemporary");
    const QString braced = QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}");
    QTest::newRow("index temporary") << braced + ".tmp" << "index.dat" << false << true << false;
    // Only the case of the hex digits differs from the row above, and that alone makes the name a
    // foreign one.
    QTest::newRow("index temporary, capitals") << braced.toUpper() + ".tmp" << "" << false << false << false;
    QTest::newRow("folder index temporary v3") << "idx/" + kHex + ".tmp" << "idx/" + kHex << false << false
                                               << false;
    QTest::newRow("folder index temporary v2") << "0a/" + kHex + ".tmp" << "0a/" + kHex << false << false
                                               << false;
    // Without its folder the name says nothing about where it would be installed, so
    // installedName() gives nothing; only the idx question accepts it.
    QTest::newRow("bare folder index temporary") << kHex + ".tmp" << "" << false << false << true;
    QTest::newRow("folder index v3") << "idx/" + kHex << "" << true << false << false;
    QTest::newRow("content file") << "0a/" + kHex << "" << true << false << false;
    // 31 digits instead of 32.
    QTest::newRow("content file, short") << "0a/" + kHex.left(31) << "" << false << false << false;
    QTest::newRow("content file, capitals") << "0A/" + kHex << "" << false << false << false;
    // ".." is two characters long, like "0a", so a check of the lengths alone would let it through
    // and a removal could reach outside the vault folder.
    QTest::newRow("climbing out") << "../" + kHex << "" << false << false << false;
    // The end of this name is a valid content file name; the whole name has to match, not a part
    // of it.
    QTest::newRow("nested") << "0a/0a/" + kHex << "" << false << false << false;
    // The final name, a dot, 32 hex digits and ".tmp". It counts as the vault's own, but it
    // installs nothing: a load cannot finish it.
    QTest::newRow("sync list temporary") << "synclist.dat." + kHex + ".tmp" << "" << false << true << false;
    QTest::newRow("sync state temporary") << kHex + ".sync." + kHex + ".tmp" << "" << false << true << false;
    QTest::newRow("index.dat") << "index.dat" << "" << false << false << false;
    QTest::newRow("user's temporary") << "notes.tmp" << "" << false << false << false;
    QTest::newRow("empty") << "" << "" << false << false << false;
}

// All four questions are put to each name, so a row that expects one yes also pins the three
// refusals.
void TestVaultLayout::ownNames()
{
    QFETCH(QString, name);
    QFETCH(QString, installs);
    QFETCH(bool, removable);
    QFETCH(bool, topTemporary);
    QFETCH(bool, indexFolderTemporary);
    QCOMPARE(VaultLayout::installedName(name), installs);
    QCOMPARE(VaultLayout::isRemovableName(name), removable);
    QCOMPARE(VaultLayout::isOwnTemporary(name, false), topTemporary);
    QCOMPARE(VaultLayout::isOwnTemporary(name, true), indexFolderTemporary);
}

void TestVaultLayout::folderIndexNames_data()
{
    // Bare names of entries in the idx folder.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderIndex");
    QTest::newRow("folder index") << kHex << true;
    // Ties the check to the real path: "/v/idx/" is 7 characters, so mid(7) leaves the bare name
    // that folderIndexFile() chose.
    QTest::newRow("as a folder's id names it")
        << VaultLayout(QStringLiteral("/v")).folderIndexFile(kId, 3).mid(7) << true;
    QTest::newRow("its temporary") << kHex + ".tmp" << false;
    QTest::newRow("a journal") << "journal.1" << false;
    QTest::newRow("capitals") << kHex.toUpper() << false;
    QTest::newRow("one digit short") << kHex.left(31) << false;
    QTest::newRow("one digit more") << kHex + "0" << false;
    // Still 32 characters long, so only a look at the digits themselves can refuse it.
    QTest::newRow("not hex") << kHex.left(31) + "g" << false;
    QTest::newRow("braced id") << kId.toString() << false;
    QTest::newRow("empty") << "" << false;
}

void TestVaultLayout::folderIndexNames()
{
    QFETCH(QString, name);
    QFETCH(bool, folderIndex);
    // QLatin1String only points at these bytes, so the array needs a name and has to outlive the
    // call.
    const QByteArray latin = name.toLatin1();
    QCOMPARE(VaultLayout::isFolderIndexName(QLatin1String(latin)), folderIndex);
}

void TestVaultLayout::vaultFiles_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("any");
    QTest::addColumn<bool>("every");
    QTest::newRow("none") << QStringList() << false << false;
    // Neither name counts as a vault file. Here "idx" is created as a plain file, like the other
    // names in the table.
    QTest::newRow("other files") << QStringList{"synclist.dat", "idx"} << false << false;
    QTest::newRow("index only") << QStringList{"index.dat"} << true << false;
    QTest::newRow("key chain only") << QStringList{"keychain.dat"} << true << false;
    QTest::newRow("all three") << QStringList{"index.dat", "version.dat", "keychain.dat"} << true << true;
}

void TestVaultLayout::vaultFiles()
{
    QFETCH(QStringList, present);
    QFETCH(bool, any);
    QFETCH(bool, every);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The files stay empty: the two questions are about which names exist, not about what the
    // files hold.
    for (const QString &name : present) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const VaultLayout v(dir.path());
    QCOMPARE(v.holdsVaultFiles(), any);
    QCOMPARE(v.holdsEveryVaultFile(), every);
}

QTEST_GUILESS_MAIN(TestVaultLayout)
#include "tst_vaultlayout.moc"
