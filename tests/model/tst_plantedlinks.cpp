// A vault folder that another account can write (a shared or network
// folder): a link planted in place of one of its folders (a content folder,
// idx/) leads nowhere. Every road that opens below the vault folder fails
// there, and nothing outside it is read, written or removed. The vault
// folder itself is reached through a link of the user's own, which is no
// planted one and goes on working.

#include "appglobals.h"
#include "fileutils.h"
#include "vaultlayout.h"
#include "vyrexception.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyritemtrylocker.h"
#include "vyrvault.h"

#include "testfiles.h"

#include <QtTest>
#include <QTemporaryDir>

using TestFiles::readTree;
using TestFiles::writeAll;

// Each data row runs the test once in a fresh directory: a vault is written normally, one or more
// of its folders are swapped for links, then one operation is tried. Where the folder existed, the
// link still leads to its genuine content, so an operation that followed it could succeed, and
// that success is what fails the row.
class TestPlantedLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linkLeadsNowhere_data();
    void linkLeadsNowhere();

private:
    VYRVault *makeVault();
    VYRFile *addEncrypted(VYRItemContainer *container, const QString &name, const QByteArray &content);
    // The folder relative (below the vault folder) moved outside and a link
    // to it put in its place, as another account could do.
    bool plant(const QString &relative);
    QString vaultFolder() const { return m_dir->filePath(QStringLiteral("vault")); }
    QString outside() const { return m_dir->filePath(QStringLiteral("other")); }

    // Replaced in init() for each row, so no row sees what an earlier one planted.
    QScopedPointer<QTemporaryDir> m_dir;
    // Owned here as raw pointers; cleanup() deletes them even when a failed check has left the
    // test early.
    QList<VYRVault *> m_vaults;
    // Shared by the vault that writes and the one that reads back, so a failed read cannot come
    // from differing keys.
    VYRKey m_key;
};

void TestPlantedLinks::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(300);
}

void TestPlantedLinks::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("real"))));
    QVERIFY(QDir().mkpath(outside()));
    // The target is relative: the system resolves it against the directory holding the link, so
    // vault leads to real next to it.
    QVERIFY(QFile::link(QStringLiteral("real"), vaultFolder()));
}

// The vaults go first, while their folder still exists; only then does resetting m_dir remove it.
// The load and sizes rows have already unloaded their first vault, which gets a second unload()
// here.
void TestPlantedLinks::cleanup()
{
    for (VYRVault *vault : qAsConst(m_vaults)) {
        vault->unload();
        delete vault;
    }
    m_vaults.clear();
    m_dir.reset();
}

VYRVault *TestPlantedLinks::makeVault()
{
    auto *vault = new VYRVault(nullptr, QStringLiteral("Shared"), vaultFolder(), 3, m_key);
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    // Nothing is read from disk for this new vault, so it is marked as loaded by hand before
    // anything is added to it.
    vault->setLoaded(true);
    m_vaults << vault;
    return vault;
}

// Returns null just when the plaintext cannot be written; a failed encryption may arrive as a
// VYRException, which the add row catches. The plaintext stays in plain/, where the copy row uses
// it again and the comparison of the outside folder does not see it.
VYRFile *TestPlantedLinks::addEncrypted(VYRItemContainer *container, const QString &name, const QByteArray &content)
{
    const QString plain = m_dir->filePath(QStringLiteral("plain/") + name);
    if (!writeAll(plain, content))
        return nullptr;
    VYRFile *file = container->addFile(plain);
    file->encrypt(plain);
    return file;
}

bool TestPlantedLinks::plant(const QString &relative)
{
    const QString inside = vaultFolder() + QLatin1Char('/') + relative;
    const QString moved = outside() + QLatin1Char('/') + relative;
    // An existing folder is moved out with its content; a missing one is created outside, empty.
    // Either way the link gets a real target, so a refusal cannot be put down to a dangling link.
    if (QFileInfo::exists(inside) ? !QDir().rename(inside, moved) : !QDir().mkpath(moved))
        return false;
    return QFile::link(moved, inside);
}

void TestPlantedLinks::linkLeadsNowhere_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("load a folder's index (idx/ planted)") << "load";
    QTest::newRow("load a folder's sizes (a content folder planted)") << "sizes";
    QTest::newRow("save a folder's index (idx/ planted)") << "save";
    QTest::newRow("add a file (every content folder planted)") << "add";
    QTest::newRow("extract a file (its content folder planted)") << "extract";
    QTest::newRow("stream a file (its content folder planted)") << "stream";
    QTest::newRow("copy a file (every content folder planted)") << "copy";
    // The test has no branch for this name: it runs the final else, as a misspelt road would.
    QTest::newRow("remove a deleted file's content (its content folder planted)") << "remove";
}

void TestPlantedLinks::linkLeadsNowhere()
{
    QFETCH(QString, road);
    VYRVault *vault = makeVault();
    VYRFolder *docs = vault->addFolder(QStringLiteral("Docs"));
    VYRFile *file = addEncrypted(docs, QStringLiteral("a.txt"), "the user's text");
    QVERIFY(file);
    QCOMPARE(vault->saveVaultVersion(), 0);
    QCOMPARE(vault->save(), 0);
    // A file's content lies at bucket/hex, where bucket is the first two characters of hex.
    const QString hex = Brendle::FileUtils::uuidToFileName(file->getId());
    const QString bucket = hex.left(2);
    // The bucket of a file still to be added is not known beforehand, so all 256 names are
    // planted. Two padded hex digits give 00 for 0, 0a for 10 and ff for 255.
    const auto plantEveryBucket = [&] {
        for (int i = 0; i < 256; ++i) {
            const QString name = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
            if (!plant(name))
                return false;
        }
        return true;
    };

    // Stays false when the operation is refused, whether by return value or by exception.
    bool done = false;
    QStringList before;
    if (road == "load") {
        vault->unload();
        QVERIFY(plant(QStringLiteral("idx")));
        // Taken after planting, so the folder that plant() moved out belongs to the expected
        // state.
        before = readTree(outside());
        auto *back = new VYRVault(nullptr, QString(), vaultFolder(), 3, m_key);
        // Listed before the first check, since a failing QCOMPARE returns from the function at
        // once.
        m_vaults << back;
        QCOMPARE(back->readVaultVersion(), 0);
        // The top level must still load and list Docs; what has to fail is loading Docs itself or
        // finding a.txt in it.
        QCOMPARE(back->load(), 0);
        auto *again = qobject_cast<VYRItemContainer *>(back->findChild(QStringLiteral("Docs")));
        QVERIFY(again);
        done = again->load() == 0 && again->findChild(QStringLiteral("a.txt"));
    } else if (road == "sizes") {
        vault->unload();
        QVERIFY(plant(bucket));
        // Another vault's file of the same name, of another size.
        const QString planted = outside() + QLatin1Char('/') + bucket + QLatin1Char('/') + hex;
        QVERIFY(QFile::resize(planted, QFileInfo(planted).size() + 100));
        before = readTree(outside());
        auto *back = new VYRVault(nullptr, QString(), vaultFolder(), 3, m_key);
        m_vaults << back;
        QCOMPARE(back->readVaultVersion(), 0);
        QCOMPARE(back->load(), 0);
        auto *again = qobject_cast<VYRItemContainer *>(back->findChild(QStringLiteral("Docs")));
        QVERIFY(again);
        QCOMPARE(again->load(), 0);
        auto *item = qobject_cast<VYRFile *>(again->findChild(QStringLiteral("a.txt")));
        QVERIFY(item);
        // The plaintext has 15 characters. The planted file was made 100 bytes longer, so a size
        // worked out from it would differ; 15 shows that the link was not followed, although the
        // folder loaded and kept its entry.
        done = item->getSize() != 15;
    } else if (road == "save") {
        QVERIFY(plant(QStringLiteral("idx")));
        before = readTree(outside());
        // Changes what docs holds, so that save() has a folder index to write.
        docs->addFolder(QStringLiteral("New"));
        done = vault->save() == 0;
    } else if (road == "add") {
        QVERIFY(plantEveryBucket());
        before = readTree(outside());
        try {
            done = addEncrypted(vault, QStringLiteral("b.txt"), "new text") != nullptr;
        } catch (const VYRException &) {
        }
    } else if (road == "extract") {
        QVERIFY(plant(bucket));
        before = readTree(outside());
        try {
            file->decrypt(m_dir->filePath(QStringLiteral("out.txt")));
            done = true;
        } catch (const VYRException &) {
        }
    } else if (road == "stream") {
        QVERIFY(plant(bucket));
        before = readTree(outside());
        try {
            done = file->open(QIODevice::ReadOnly);
            file->close();
        } catch (const VYRException &) {
        }
    } else if (road == "copy") {
        // This takes in the source file's own bucket too, so both the reading and the writing side
        // of the copy meet a link.
        QVERIFY(plantEveryBucket());
        before = readTree(outside());
        try {
            VYRFile *copy = vault->addFile(m_dir->filePath(QStringLiteral("plain/a.txt")));
            copy->copyContentFrom(file);
            done = true;
        } catch (const VYRException &) {
        }
    } else {
        QVERIFY(plant(bucket));
        before = readTree(outside());
        // Deleting and saving must both succeed here and done stays false, so this row rests on
        // the tree comparison: the content moved outside has to be there still.
        QVERIFY(docs->deleteItem(QStringLiteral("a.txt")));
        QCOMPARE(vault->save(), 0);
    }
    QVERIFY(!done);
    QCOMPARE(readTree(outside()), before);
}

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "tst_plantedlinks.moc"
