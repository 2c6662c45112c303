// The open items of one mount on their own: handles of one item share one
// hold of its lock, a write hold only when no one else holds the item, and
// an item deleted while open goes with its physical file when its last
// handle lets go.

#include "driveopenitems.h"
#include "drivesession.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrkey.h"
#include "vyrvault.h"

#include <QtTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

using Drive::Busy;
using Drive::OpenItems;

class TestDriveOpenItems : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void handlesShareAHold_data();
    void handlesShareAHold();
    void lastHandleLetsGo();
    void deletedWhileOpen_data();
    void deletedWhileOpen();
    void aMountStartsNew();

private:
    QTemporaryDir *m_dir = nullptr;
    VYRVault *m_vault = nullptr;
    VYRFolder *m_folder = nullptr;
    VYRFile *m_file = nullptr;
};

void TestDriveOpenItems::init()
{
    m_dir = new QTemporaryDir;
    m_vault = new VYRVault(nullptr, QStringLiteral("Vault"), m_dir->path(), 3, VYRKey());
    m_folder = new VYRFolder(m_vault, QStringLiteral("folder"));
    m_vault->attachItem(m_folder);
    m_file = new VYRFile(m_folder, QStringLiteral("a.txt"), VYRFile::NamedNew{});
    m_folder->attachItem(m_file);
}

void TestDriveOpenItems::cleanup()
{
    delete m_vault;
    m_vault = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestDriveOpenItems::handlesShareAHold_data()
{
    QTest::addColumn<bool>("firstWrites");
    QTest::addColumn<bool>("secondWrites");
    QTest::addColumn<QString>("other"); // "", "reader" or "writer": another owner's hold
    QTest::addColumn<bool>("firstOpens");
    QTest::addColumn<bool>("secondOpens");
    QTest::newRow("two readers") << false << false << "" << true << true;
    QTest::newRow("a reader, then a writer") << false << true << "" << true << true;
    QTest::newRow("a writer, then a reader") << true << false << "" << true << true;
    QTest::newRow("readers beside another reader") << false << false << "reader" << true << true;
    QTest::newRow("no write beside another reader") << false << true << "reader" << true << false;
    QTest::newRow("no write first beside another reader") << true << false << "reader" << false << false;
    QTest::newRow("nothing beside another writer") << false << false << "writer" << false << false;
}

void TestDriveOpenItems::handlesShareAHold()
{
    QFETCH(bool, firstWrites);
    QFETCH(bool, secondWrites);
    QFETCH(QString, other);
    QFETCH(bool, firstOpens);
    QFETCH(bool, secondOpens);
    std::unique_ptr<VYRItemTryLocker> otherHold;
    if (!other.isEmpty()) {
        otherHold.reset(new VYRItemTryLocker(m_file, other == QLatin1String("writer"), ItemLockOwner::makeToken(),
                                             VYRItemTryLocker::TryOnce{}));
        QVERIFY(otherHold->ok());
    }
    OpenItems items;
    const ItemLockOwner owner = ItemLockOwner::makeToken();
    std::shared_ptr<Drive::SharedFile> first;
    try {
        first = items.registerOpen(m_file, firstWrites, owner);
    } catch (const Busy &) {
    }
    QCOMPARE(bool(first), firstOpens);
    if (!first) {
        QCOMPARE(items.handles(m_file), 0);
        return;
    }
    std::shared_ptr<Drive::SharedFile> second;
    try {
        second = items.registerOpen(m_file, secondWrites, ItemLockOwner::makeToken());
    } catch (const Busy &) {
    }
    QCOMPARE(bool(second), secondOpens);
    if (second)
        QCOMPARE(second.get(), first.get());
    QCOMPARE(items.handles(m_file), secondOpens ? 2 : 1);
    // One hold for all handles, beside the other owner's.
    QCOMPARE(m_file->lock().lockCount(), 1 + (otherHold ? 1 : 0));
    const bool writeHeld = (firstWrites || (secondOpens && secondWrites));
    QCOMPARE(m_file->lock().ownerId() != 0, writeHeld);
    // A refused upgrade keeps the readers' hold.
    otherHold.reset();
    std::unique_ptr<VYRItemTryLocker> probe(
        new VYRItemTryLocker(m_file, true, ItemLockOwner::makeToken(), VYRItemTryLocker::TryOnce{}));
    QVERIFY(!probe->ok());
}

void TestDriveOpenItems::lastHandleLetsGo()
{
    OpenItems items;
    items.registerOpen(m_file, true, ItemLockOwner::makeToken());
    items.registerOpen(m_file, false, ItemLockOwner::makeToken());
    items.unregisterOpen(m_file);
    QCOMPARE(items.handles(m_file), 1);
    QCOMPARE(m_file->lock().lockCount(), 1);
    items.unregisterOpen(m_file);
    QCOMPARE(items.handles(m_file), 0);
    QCOMPARE(m_file->lock().lockCount(), 0);
    // Not open any more: a deletion is the caller's.
    QVERIFY(!items.detachIfOpen(m_folder, m_file, m_vault));
    QVERIFY(m_folder->children().contains(m_file));
}

void TestDriveOpenItems::deletedWhileOpen_data()
{
    QTest::addColumn<int>("handles");
    QTest::newRow("one handle") << 1;
    QTest::newRow("three handles") << 3;
}

// Out of its folder at once (the name is free), the item and its physical
// file go only with the last handle.
void TestDriveOpenItems::deletedWhileOpen()
{
    QFETCH(int, handles);
    const QString physical = m_file->getFullPhysicalFileName_imp();
    QVERIFY(QDir().mkpath(QFileInfo(physical).absolutePath()));
    {
        QFile content(physical);
        QVERIFY(content.open(QIODevice::WriteOnly));
    }
    OpenItems items;
    for (int i = 0; i < handles; ++i)
        items.registerOpen(m_file, i == 0, ItemLockOwner::makeToken());
    QPointer<VYRFile> file(m_file);
    QVERIFY(items.detachIfOpen(m_folder, m_file, m_vault));
    QVERIFY(!m_folder->children().contains(m_file));
    QVERIFY(!m_folder->findChild(QStringLiteral("a.txt")));
    // Its old folder may go before the last handle: the vault holds it.
    QCOMPARE(m_file->parentContainer(), static_cast<VYRItemContainer *>(m_vault));
    for (int i = 1; i < handles; ++i) {
        items.unregisterOpen(file);
        QVERIFY(file);
        QVERIFY(QFileInfo::exists(physical));
    }
    items.unregisterOpen(file);
    QVERIFY(!file);
    QVERIFY(!QFileInfo::exists(physical));
    m_file = nullptr;
}

// The state of a mount is its own: a later mount of the same vault object
// (or of a vault allocated where an earlier one was freed) finds none of it.
void TestDriveOpenItems::aMountStartsNew()
{
    {
        Drive::Session first(m_vault);
        first.openItems().registerOpen(m_file, true, ItemLockOwner::makeToken());
        first.syncGroup().share([] { return 1; });
        QVERIFY(first.syncGroup().lastSaveFailed());
        QVERIFY(!first.folderGone());
        first.openItems().unregisterOpen(m_file);
    }
    QVERIFY(QDir().rename(m_dir->path(), m_dir->path() + QStringLiteral(".moved")));
    QVERIFY(QDir().mkdir(m_dir->path()));
    Drive::Session second(m_vault);
    QCOMPARE(second.openItems().handles(m_file), 0);
    QVERIFY(!second.syncGroup().lastSaveFailed());
    // The folder that is at the vault's path now is the one it mounted.
    QVERIFY(!second.folderGone());
    QVERIFY(QDir(m_dir->path() + QStringLiteral(".moved")).removeRecursively());
}

QTEST_GUILESS_MAIN(TestDriveOpenItems)
#include "tst_driveopenitems.moc"
