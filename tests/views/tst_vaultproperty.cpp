/*
 * Drives the vault property dialog against a vault of real files in a temporary folder, and checks
 * the item tree, the files on disk, the stored settings and the messages shown. init() builds a
 * fresh folder, vault and fake main window before every test row and cleanup() takes them down, so
 * helpers and tests share that state through the members. Tests fill the vault with put() and
 * compare decrypted content through snapshot(). The repair tests first make index and data
 * disagree, then run the dialog's repair slot through repair(). The other tests work the widgets
 * by object name and prepare answers to modal questions before the click that raises them.
 */
#include "appglobals.h"
#include "dialogdriver.h"
#include "fileutils.h"
#include "fakemainwindow.h"
#include "rendercheck.h"
#include "scopedlanguage.h"
#include "secrettext.h"
#include "testfiles.h"
#include "vaultpassworddialog.h"
#include "vaultrepair.h"
#include "vyrcrypto.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrkeychain.h"
#include "vyritemtrylocker.h"
#include "vyrsettings.h"
#include "vyrsync.h"
#include "vyrvault.h"
#include "vyrvaultproperty.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <atomic>
#include <memory>
#include <thread>
#include <unistd.h>

using DialogDriver::child;
using DialogDriver::onNextModal;

namespace {
using Tree = QMap<QString, QByteArray>; // item path -> content ("<folder>" for folders)
// Stands in for content in a Tree, so test data must not consist of exactly these bytes or a file
// would compare equal to a folder.
const QByteArray FolderMark("<folder>");
} // namespace

// Qt Test runs the private slots in the order declared and pairs a slot with its _data slot by
// name. The helpers are plain private members so that they are not run as tests.
class TestVaultProperty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void repairRebuildsLostIndex();
    void repairOfLoadedVault();
    void repairCancelledOrLockedChangesNothing();
    void repairKeepsUnlistedEntries();
    void repairNeverHalfDone();
    void repairFollowsNoPlantedLink();

    void infoTab_data();
    void infoTab();
    void ownPassword_data();
    void ownPassword();
    void peers();
    void versioning();
    void upgrade();
    void render_data();
    void render();

private:
    VYRVault *openVault(int version = 3);
    void reopen();
    VYRFile *put(const QString &rel, const QByteArray &content);
    // Without arguments it covers the whole vault; both parameters are for the recursion.
    Tree snapshot(VYRItemContainer *container = nullptr, const QString &prefix = QString());
    QString physicalOf(const QString &rel);
    int repair(VyrVaultProperty *dialog, QStringList *lines = nullptr);

    // Vault, settings file, sources and decrypted output all lie below this folder, so it has to
    // outlive everything that uses them.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    // The same key goes into every vault object, which lets a reopened vault read what the
    // previous object wrote.
    VYRKey m_key;
    std::unique_ptr<VYRVault> m_vault;
    FakeMainWindow *m_mw = nullptr;
    // Numbers source and output files alike and is not reset between tests, so no two of them
    // share a path.
    int m_serial = 0;
};

void TestVaultProperty::initTestCase()
{
    // As the application does at start-up: glibc then reads the zone once
    // instead of again in every thread that converts a time.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    MountType.store(MountNone);
    // The normal lock wait for all tests. repairNeverHalfDone() lowers it for a while and must put
    // this value back.
    VYRLockTimeouts::setStandard(2000);
}

// The order matters: the settings are redirected and the folder exists before the vault object is
// made from m_folder.
void TestVaultProperty::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings object is shared by the whole process. Pointing it into the temporary folder
    // keeps the stored values of a test there.
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("config.dat")));
    m_folder = m_dir->filePath(QStringLiteral("vault"));
    QVERIFY(QDir().mkpath(m_folder));
    m_vault.reset(openVault());
    // A new vault has no index on disk to load, so its empty tree is declared loaded as it stands.
    m_vault->setLoaded(true);
    m_mw = new FakeMainWindow;
}

void TestVaultProperty::cleanup()
{
    // Index-change tasks of the vault finish before it goes.
    QThreadPool::globalInstance()->waitForDone();
    // The vault is missing if init() failed early, as cleanup() can still run then.
    if (m_vault)
        m_vault->unload();
    m_vault.reset();
    delete m_mw;
    m_mw = nullptr;
    // The settings object outlives the test, and ownPassword() sets this value to true. Left so,
    // the copy button would be enabled in a later infoTab() row, which expects it disabled.
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), false);
    // Last, because the steps above still work on files in this folder.
    m_dir.reset();
}

// The caller owns the result. Nothing is read from disk here, so a folder with content still needs
// readVaultVersion() and load(), or a repair.
VYRVault *TestVaultProperty::openVault(int version)
{
    auto *v = new VYRVault(nullptr, QStringLiteral("Vault"), m_folder, 1, m_key);
    v->setVersion(version);
    return v;
}

// Saves, drops the vault object and opens the folder again, unloaded.
void TestVaultProperty::reopen()
{
    // A failed check in this helper returns from the helper only, and the calling test goes on
    // with whatever vault it then has.
    QCOMPARE(m_vault->saveVaultVersion(), 0);
    QCOMPARE(m_vault->save(), 0);
    m_vault->unload();
    // The new object is built before reset() deletes the old one, so both exist for a moment, the
    // old one already unloaded. Item pointers taken earlier must be fetched again afterwards.
    m_vault.reset(openVault());
    QCOMPARE(m_vault->readVaultVersion(), 0);
}

// Adds one encrypted file and creates the missing folders on the way: "Docs/Deep/c.bin" gives
// Docs, then Deep, then c.bin. Returns null if the source cannot be written. The index is not
// saved here; a test that needs it on disk calls save() itself.
VYRFile *TestVaultProperty::put(const QString &rel, const QByteArray &content)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    VYRItemContainer *folder = m_vault.get();
    // Stops before the last part, which is the file name: "Docs/b.txt" has two parts and runs
    // once, "a.txt" has one and does not run at all.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        VYRItem *c = folder->findChild(parts.at(i));
        // The cast is unchecked, so an inner part of the path must not name an existing file.
        folder = c ? static_cast<VYRItemContainer *>(c) : folder->addFolder(parts.at(i));
    }
    // The number goes into the folder and not into the file name, because the item gets its name
    // from the source: src/1/a.txt becomes a.txt.
    const QString source = m_dir->filePath(QStringLiteral("src/%1/%2").arg(++m_serial).arg(parts.last()));
    if (!TestFiles::writeAll(source, content))
        return nullptr;
    VYRFile *file = folder->addFile(source);
    file->encrypt(source);
    return file;
}

// Walks the tree depth first and decrypts each file, so comparing two snapshots compares names,
// structure and content together. Keys begin with a slash, as in "/Docs/b.txt", while put() and
// physicalOf() take paths without one.
Tree TestVaultProperty::snapshot(VYRItemContainer *container, const QString &prefix)
{
    Tree tree;
    if (!container)
        container = m_vault.get();
    // The number is not used; the call is there for what it does to the container before
    // children() is read.
    container->getCount();
    for (VYRItem *item : container->children()) {
        const QString path = prefix + QLatin1Char('/') + item->getName();
        if (auto *sub = qobject_cast<VYRItemContainer *>(item)) {
            tree.insert(path, FolderMark);
            const Tree below = snapshot(sub, path);
            for (auto it = below.cbegin(); it != below.cend(); ++it)
                tree.insert(it.key(), it.value());
        } else {
            // A new output path for each file, so that content left by an earlier decryption
            // cannot pass for this one.
            const QString out = m_dir->filePath(QStringLiteral("out/%1").arg(++m_serial));
            QDir().mkpath(QFileInfo(out).path());
            static_cast<VYRFile *>(item)->decrypt(out);
            tree.insert(path, TestFiles::readAll(out));
        }
    }
    return tree;
}

// Gives an empty string if the path is unknown or names a folder. The path is looked up in the
// live tree, so ask before the item is removed.
QString TestVaultProperty::physicalOf(const QString &rel)
{
    auto *file = qobject_cast<VYRFile *>(m_vault->getItemByPath(QLatin1Char('/') + rel));
    return file ? file->getFullPhysicalFileName() : QString();
}

// Runs the slot directly and reads the outcome as soon as it returns. Gives the repair result, or
// -2 if the number of done signals does not fit it: exactly one for Repaired, none for anything
// else.
int TestVaultProperty::repair(VyrVaultProperty *dialog, QStringList *lines)
{
    QStringList local;
    QStringList *out = lines ? lines : &local;
    // The lambda writes to a list that may be local to this call. The connection is therefore cut
    // before returning; otherwise a second repair on the same dialog would write to a list that is
    // gone.
    auto c = connect(dialog, &VyrVaultProperty::repairProgress, this, [out](const QString &l) { *out << l; });
    QSignalSpy done(dialog, &VyrVaultProperty::repairDone);
    dialog->on_btnRepair_clicked();
    disconnect(c);
    // Only a repair that went through says it is done.
    const int expectedDone = dialog->lastRepairResult() == VaultRepair::Repaired ? 1 : 0;
    return done.count() == expectedDone ? dialog->lastRepairResult() : -2;
}

// Two rounds on the same vault. The first must bring back the whole tree from the data files
// alone; the second also cuts one data file short and must lose just that entry.
void TestVaultProperty::repairRebuildsLostIndex()
{
    QVERIFY(put(QStringLiteral("a.txt"), "alpha"));
    QVERIFY(put(QStringLiteral("Docs/b.txt"), "bravo"));
    QVERIFY(put(QStringLiteral("Docs/Deep/c.bin"), TestFiles::pattern(70000, 3)));
    // An empty file still has a header in its physical file, so the repair has to find it like the
    // others.
    QVERIFY(put(QStringLiteral("Docs/Deep/d.txt"), QByteArray()));
    QVERIFY(put(QStringLiteral("Other/e.txt"), "echo"));
    const Tree before = snapshot();
    // Taken while the tree is still loaded. The physical name stays valid through the first
    // repair, so the second round can use it.
    const QString damaged = physicalOf(QStringLiteral("Docs/Deep/d.txt"));
    QVERIFY(!damaged.isEmpty());

    for (const bool damage : {false, true}) {
        QCOMPARE(snapshot(), before);
        // Leaves an unloaded vault, so the repair cannot take entries from a tree in memory.
        reopen();
        // The index and every folder index are gone; only the data is left.
        QVERIFY(QFile::remove(m_vault->getIndexFileName()));
        QVERIFY(QDir(m_vault->getIndexDirName()).removeRecursively());
        // Left-overs of an interrupted save and of the old index folder stay alone.
        QVERIFY(TestFiles::writeAll(m_folder + QStringLiteral("/0123456789abcdef0123456789abcdef.tmp"), "tmp"));
        QVERIFY(TestFiles::writeAll(m_folder + QStringLiteral("/idx/0123456789abcdef0123456789abcdef"), "idx"));
        if (damage) {
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Cut to 100 bytes, the file can no longer be recognised as an entry. It must be
            // reported and left where it is.
            QVERIFY(f.resize(100));
        }

        VyrVaultProperty dialog(m_mw);
        dialog.setVault(m_vault.get());
        QStringList lines;
        QCOMPARE(repair(&dialog, &lines), int(VaultRepair::Repaired));
        QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
        QCOMPARE(lines.last(), QStringLiteral("Done"));
        QVERIFY(m_mw->calls.contains(QStringLiteral("openRepairProgress")));

        Tree expected = before;
        if (damage) {
            expected.remove(QStringLiteral("/Docs/Deep/d.txt"));
            QCOMPARE(dialog.lastRepairUnreadable(), QStringList{damaged});
            QVERIFY(QFileInfo::exists(damaged)); // kept on disk
        } else {
            QVERIFY(dialog.lastRepairUnreadable().isEmpty());
        }
        QCOMPARE(snapshot(), expected);
        auto *c = qobject_cast<VYRFile *>(m_vault->getItemByPath(QStringLiteral("/Docs/Deep/c.bin")));
        QVERIFY(c);
        QCOMPARE(c->getSize(), qint64(70000));
        // Encryption adds the header and nothing else, so 70000 bytes of content take 70000 plus
        // FileHeaderSize on disk.
        QCOMPARE(c->getDiskSize(), qint64(70000 + VYRCrypto::FileHeaderSize));
        QCOMPARE(TestFiles::readAll(m_folder + QStringLiteral("/0123456789abcdef0123456789abcdef.tmp")), QByteArray("tmp"));
        QCOMPARE(TestFiles::readAll(m_folder + QStringLiteral("/idx/0123456789abcdef0123456789abcdef")), QByteArray("idx"));

        // The rebuilt index was written: a fresh load shows the same tree.
        reopen();
        QCOMPARE(m_vault->load(), 0);
        QCOMPARE(snapshot(), expected);
        if (damage)
            break;
    }
}

// A vault folder that another account can write: its idx/ and a content
// folder made links to folders outside. The repair reads, writes and
// removes nothing there.
void TestVaultProperty::repairFollowsNoPlantedLink()
{
    VYRFile *file = put(QStringLiteral("Docs/a.txt"), "alpha");
    QVERIFY(file);
    // A data file lies in a folder named after the first two characters of its file name. This
    // finds the folder that holds a.txt.
    const QString bucket = Brendle::FileUtils::uuidToFileName(file->getId()).left(2);
    // One file the walk finds (in a folder of its own, so its folder's
    // index goes to idx/), in another content folder.
    for (int i = 0;; ++i) {
        // The id decides the folder, so files are added until one lands outside the bucket.
        // Usually the first one does.
        VYRFile *other = put(QStringLiteral("Other/b%1.txt").arg(i), "bravo");
        QVERIFY(other);
        if (!Brendle::FileUtils::uuidToFileName(other->getId()).startsWith(bucket))
            break;
    }
    reopen();
    const QString outside = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(outside));
    for (const QString &name : {QStringLiteral("idx"), bucket}) {
        // The folder moves out and a link takes its place, so the old path still leads to the same
        // files. A repair that follows links would notice no difference and work on them outside.
        QVERIFY(QDir().rename(m_folder + '/' + name, outside + '/' + name));
        QVERIFY(QFile::link(outside + '/' + name, m_folder + '/' + name));
    }
    // Lost: the repair rebuilds it, and the folder indexes with it.
    QVERIFY(QFile::remove(m_vault->getIndexFileName()));
    const QStringList before = TestFiles::readTree(outside);

    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    // The result is not compared here; what counts is that the tree outside stays the same.
    repair(&dialog);
    // Index changes may still be running on pool threads. Waiting for them makes a late write show
    // up in the comparison.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(TestFiles::readTree(outside), before);
    // The link must also survive as a link, and not be replaced by a real folder.
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/idx")).isSymLink());
}

// Sets up four disagreements between index and data in one vault: data without an entry, an entry
// without data, two data files for one path, and a header with a forbidden name. One repair has to
// settle them all.
void TestVaultProperty::repairOfLoadedVault()
{
    QVERIFY(put(QStringLiteral("keep.txt"), "keep"));
    QVERIFY(put(QStringLiteral("F/gone.txt"), "gone"));
    VYRFile *orphan = put(QStringLiteral("F/G/orphan.txt"), "orphan data");
    VYRFile *twin = put(QStringLiteral("twin.txt"), "first");
    QVERIFY(orphan && twin);
    // Copied now, because the item object is not to be used once its folder has been removed from
    // the tree.
    const QUuid orphanId = orphan->getId();
    const QString twinPhysical = twin->getFullPhysicalFileName();

    // The index forgets one file whose data stays, and a second physical
    // file claims the path of a live item.
    VYRItemContainer *g = orphan->parentContainer();
    // Removes G from F, and orphan.txt with it. Only the entries go; the data file stays on disk
    // for the repair to find.
    g->parentContainer()->removeItemObject(g);
    const QString twinName = QFileInfo(twinPhysical).fileName();
    // Keeps 31 characters and changes the last: a name ending in 3 now ends in f, one ending in f
    // now ends in e. The copy thus always differs from the original but keeps its length, its hex
    // form and the two characters that choose its folder.
    const QString copy = QFileInfo(twinPhysical).path() + QLatin1Char('/') + twinName.left(31)
                         + (twinName.endsWith(QLatin1Char('f')) ? QLatin1Char('e') : QLatin1Char('f'));
    QVERIFY(QFile::copy(twinPhysical, copy));
    // A header whose name would climb out of the vault.
    const QString hostile = m_folder + QStringLiteral("/aa/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    {
        QDir().mkpath(QFileInfo(hostile).path());
        QFile f(hostile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        VYRKey key = m_key;
        // Written with the vault's own key, so that only the name can be the reason for turning it
        // down. A copy of the key is passed because the call takes a pointer to one that is not
        // const.
        QCOMPARE(VYRCrypto::writeFileHeader(&f, nonce, QDateTime::currentDateTime(), QStringLiteral("/../evil"), 1, &key), 0);
    }
    // The opposite case: the entry stays in the index while its data is deleted, and the repair
    // has to drop the entry.
    QVERIFY(QFile::remove(physicalOf(QStringLiteral("F/gone.txt"))));
    QCOMPARE(m_vault->save(), 0);

    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    QCOMPARE(repair(&dialog), int(VaultRepair::Repaired));

    const Tree tree = snapshot();
    QVERIFY(!tree.contains(QStringLiteral("/F/gone.txt")));
    QCOMPARE(tree.value(QStringLiteral("/keep.txt")), QByteArray("keep"));
    QCOMPARE(tree.value(QStringLiteral("/F/G")), FolderMark);
    QCOMPARE(tree.value(QStringLiteral("/F/G/orphan.txt")), QByteArray("orphan data"));
    // The file comes back under its old id, as its physical name is made from that id.
    QCOMPARE(m_vault->getItemByPath(QStringLiteral("/F/G/orphan.txt"))->getId(), orphanId);
    // The clash got a name of its own; both files keep their content.
    QCOMPARE(tree.value(QStringLiteral("/twin.txt")), QByteArray("first"));
    QCOMPARE(tree.value(QStringLiteral("/twin.txt_1")), QByteArray("first"));
    // Only the refused header is listed. The entry whose data was missing is dropped without a
    // mention here.
    QCOMPARE(dialog.lastRepairUnreadable(), QStringList{hostile});
    QVERIFY(!tree.keys().join(QLatin1Char(' ')).contains(QStringLiteral("evil")));
    QCOMPARE(tree.size(), 6); // keep, F, F/G, orphan, twin, twin_1
}

// Stops a running repair in two ways and expects the index file to be the same byte for byte. The
// lock round has to come second because it leaves the vault unloaded.
void TestVaultProperty::repairCancelledOrLockedChangesNothing()
{
    QVERIFY(put(QStringLiteral("a.txt"), "alpha"));
    VYRFile *lost = put(QStringLiteral("b.txt"), "bravo");
    // One entry is missing and, with the next step, another has lost its data. A repair that went
    // through would change the index in both directions, so an unchanged file proves that it
    // stopped.
    m_vault->removeItemObject(lost);
    QVERIFY(QFile::remove(physicalOf(QStringLiteral("a.txt"))));
    QCOMPARE(m_vault->save(), 0);
    const QByteArray index = TestFiles::readAll(m_vault->getIndexFileName());

    for (const bool lock : {false, true}) {
        VyrVaultProperty dialog(m_mw);
        // Ties the dialog to the fake window, from which the lock round emits appLocked().
        connectToMainWindow(&dialog, m_mw);
        dialog.setVault(m_vault.get());
        // Acts on the first progress line, so the interruption comes from inside the running
        // repair and not before it.
        connect(&dialog, &VyrVaultProperty::repairProgress, &dialog, [&](const QString &line) {
            if (line != QLatin1String("Start repair index file"))
                return;
            if (!lock) {
                dialog.cancel_repair();
                return;
            }
            // The application locks in the middle: the main window unloads the vault.
            emit m_mw->appLocked();
            m_vault->unload();
        });
        const int result = repair(&dialog);
        QCOMPARE(result, int(lock ? VaultRepair::VaultGone : VaultRepair::Cancelled));
        QCOMPARE(TestFiles::readAll(m_vault->getIndexFileName()), index);
        // Only the cancelled round still has a tree to look at. There a.txt must remain although
        // its data is gone.
        if (!lock)
            QVERIFY(m_vault->findChild(QStringLiteral("a.txt")));
    }
}

// A folder that cannot be listed says nothing about its files, so their entries must not be
// dropped as lost.
void TestVaultProperty::repairKeepsUnlistedEntries()
{
    if (::geteuid() == 0)
        QSKIP("a folder without read permission is still listed for root");
    VYRFile *file = put(QStringLiteral("hidden.txt"), "kept");
    QVERIFY(put(QStringLiteral("other.txt"), "other"));
    const QString folder = QFileInfo(file->getFullPhysicalFileName()).path();
    // Without the read bit the folder cannot be listed, although a file in it can still be opened
    // by its known name.
    QVERIFY(QFile::setPermissions(folder, QFile::ExeOwner | QFile::WriteOwner));
    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    const int result = repair(&dialog);
    // Put back before any check. A failing check returns at once, and the temporary folder could
    // then not be cleared.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, int(VaultRepair::Repaired));
    QVERIFY(m_vault->findChild(QStringLiteral("hidden.txt")));
}

// While one item is locked by another thread the repair must fail as a whole, leaving both the
// tree and the index file as they were.
void TestVaultProperty::repairNeverHalfDone()
{
    VYRFile *busy = put(QStringLiteral("F/busy.txt"), "busy");
    VYRFile *lost = put(QStringLiteral("lost.txt"), "lost");
    QVERIFY(busy && lost);
    m_vault->removeItemObject(lost);
    QCOMPARE(m_vault->save(), 0);
    const QByteArray index = TestFiles::readAll(m_vault->getIndexFileName());

    // Another thread keeps a file of the vault open for the whole run.
    VYRLockTimeouts::setStandard(300);
    // A handshake between the threads: held tells the test that the holder is past its lock call,
    // release tells the holder to let go.
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        VYRItemTryLocker lock(busy, false, 1000);
        held = true;
        while (!release)
            QThread::msleep(5);
    });
    // Without this wait the repair could run before the other thread has taken its lock.
    while (!held)
        QThread::msleep(1);
    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    const int result = repair(&dialog);
    // Release, join and the normal timeout come before the checks. A failing check leaves the
    // function, and destroying a std::thread that was not joined ends the whole program.
    release = true;
    holder.join();
    VYRLockTimeouts::setStandard(2000);

    QCOMPARE(result, int(VaultRepair::Failed));
    QCOMPARE(m_mw->calls.filter(QStringLiteral("The vault could not be repaired")).size(), 1);
    // The repair's own finding, lost.txt, must not show up in the tree after a failure either.
    QVERIFY(!m_vault->findChild(QStringLiteral("lost.txt")));
    QCOMPARE(TestFiles::readAll(m_vault->getIndexFileName()), index);
    // Once nobody is inside, the repair goes through.
    QCOMPARE(repair(&dialog), int(VaultRepair::Repaired));
    QVERIFY(m_vault->findChild(QStringLiteral("lost.txt")));
}

void TestVaultProperty::infoTab_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("version 3") << 3 << true;
    QTest::newRow("version 2") << 2 << true;
    // With no saved index the dialog cannot name the encryption, and the label stays without a
    // value.
    QTest::newRow("no index") << 3 << false;
}

void TestVaultProperty::infoTab()
{
    QFETCH(int, version);
    QFETCH(bool, withIndex);
    QVERIFY(put(QStringLiteral("a.txt"), "12345"));
    QVERIFY(put(QStringLiteral("F/b.txt"), "x"));
    if (withIndex)
        QCOMPARE(m_vault->save(), 0);
    // Set after the save and only on the object in memory, so the index on disk is the same for
    // versions 2 and 3.
    m_vault->setVersion(version);
    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    QCOMPARE(child<QLabel>(&dialog, "lbVaultVersion")->text(), QStringLiteral("Vault version: %1").arg(version));
    // Asks for isHidden() because the dialog is never shown in this test; isVisible() would be
    // false in every row.
    QCOMPARE(child<QPushButton>(&dialog, "btnUpgrade")->isHidden(), version >= 3);
    QCOMPARE(child<QLabel>(&dialog, "lbencryption")->text(),
             withIndex ? QStringLiteral("Type of encryption: AES128") : QStringLiteral("Type of encryption:"));
    // Counts a.txt and F/b.txt; the folder F does not add to the number.
    QCOMPARE(child<QLabel>(&dialog, "lbNumItem")->text(), QStringLiteral("Total number of files: 2"));
    QVERIFY(child<QLabel>(&dialog, "lbTotalSpace")->text().startsWith(QStringLiteral("Total storage space: ")));
    QCOMPARE(child<QLabel>(&dialog, "lbFullPhysicalPath")->toolTip(), m_folder);
    QVERIFY(!child<QPushButton>(&dialog, "btnCopyKey")->isEnabled()); // vaultpassword absent
}

void TestVaultProperty::ownPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("blockChain");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("message"); // empty: stored without a message
    const QString retry = QStringLiteral("Please try again and enter a password");
    QTest::newRow("password") << "S3cret pass!" << "S3cret pass!" << false << true << "";
    // The master password's rules hold for the key copy's password, too.
    QTest::newRow("too weak") << "s3cret" << "s3cret" << false << false << retry;
    QTest::newRow("no capital") << "s3cret pass!" << "s3cret pass!" << false << false << retry;
    QTest::newRow("not confirmed") << "S3cret pass!" << "S3cret pass?" << false << false << retry;
    QTest::newRow("blanks only") << "       " << "       " << false << false << retry;
    // A null string, unlike an empty one, tells the test to reject the dialog without typing
    // anything.
    QTest::newRow("cancelled") << QString() << QString() << false << false << retry;
    // The password itself is good, so OK is enabled and the failure comes only when the key copy
    // is written.
    QTest::newRow("key chain cannot be written") << "S3cret pass!" << "S3cret pass!" << true << true
                                                 << VyrVaultProperty::ownPasswordFailureText();
}

void TestVaultProperty::ownPassword()
{
    QFETCH(QString, typed);
    QFETCH(QString, repeated);
    QFETCH(bool, blockChain);
    QFETCH(bool, okEnabled);
    QFETCH(QString, message);
    // Has to be set before setVault(), after which the copy button is expected to be enabled.
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), true);
    const QString chainFile = m_vault->getKeychainFileName();
    // A folder in place of the key chain file makes writing that file fail.
    if (blockChain)
        QVERIFY(QDir().mkpath(chainFile));
    const VYRKey vaultKey = m_vault->getKey();
    const QString vaultHex = vaultKey.toHex();

    VyrVaultProperty dialog(m_mw);
    dialog.setWindowTitle(QStringLiteral("Props"));
    dialog.setVault(m_vault.get());
    QVERIFY(child<QPushButton>(&dialog, "btnCopyKey")->isEnabled());
    bool asked = false;
    // Registered before the click, because the click does not return until the modal dialog has
    // closed. Checks in this callback leave only the callback when they fail.
    onNextModal<VaultPasswordDialog>(&dialog, [&](VaultPasswordDialog *input) {
        asked = true;
        QCOMPARE(child<QLineEdit>(input, "lnePassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(input, "lneRePassword")->echoMode(), QLineEdit::Password);
        QVERIFY(!input->isOkEnabled());
        if (typed.isNull()) {
            input->reject();
            return;
        }
        // Copies of their own: the dialog overwrites what shares its fields.
        child<QLineEdit>(input, "lnePassword")->setText(SecretText::detachedCopy(typed));
        child<QLineEdit>(input, "lneRePassword")->setText(SecretText::detachedCopy(repeated));
        QCOMPARE(input->isOkEnabled(), okEnabled);
        if (okEnabled)
            child<QDialogButtonBox>(input, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        else
            input->reject();
    });
    child<QPushButton>(&dialog, "btnCopyKey")->click();
    // Without this the checks inside the callback could be skipped unnoticed if the password
    // dialog never opened.
    QVERIFY(asked);

    QCOMPARE(m_vault->getKey().toHex(), vaultHex); // the live key is never touched
    const QStringList shown = m_mw->calls.filter(QStringLiteral("showMessage:"));
    if (message.isEmpty()) {
        QVERIFY(shown.isEmpty());
        VYRKeyChain chain(chainFile);
        VYRKey stored;
        QCOMPARE(chain.getKey(QString(), &stored), 0);
        // The key chain holds the vault key encrypted with the typed password. Decrypting it with
        // that password must give the vault key back.
        stored.decrypt(VYRKey(typed, false));
        QCOMPARE(stored, vaultKey);
    } else {
        QCOMPARE(shown, QStringList{QStringLiteral("showMessage:Props:%1").arg(message)});
        // Left out for the blocked row, where the test itself has put a folder at this path.
        if (!blockChain)
            QVERIFY(!QFileInfo::exists(chainFile));
    }
}

// Follows one sync folder through the dialog: added, refused the second time, read back from disk,
// seen by a second dialog, passed to a sync and removed.
void TestVaultProperty::peers()
{
    const QString disk = m_dir->filePath(QStringLiteral("peer"));
    QVERIFY(QDir().mkpath(disk));
    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    auto *tree = child<QTreeWidget>(&dialog, "treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 0);
    for (int round = 0; round < 2; ++round) {
        onNextModal<VYRFileDialog>(&dialog, [disk](VYRFileDialog *files) {
            QCOMPARE(files->fileMode(), QFileDialog::Directory);
            files->setDirectory(disk);
            files->accept(); // nothing typed: the folder shown is the choice
        });
        child<QToolButton>(&dialog, "btnadd")->click();
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(1);
        QCOMPARE(rows, QStringList{disk}); // the second addition of the same folder is refused
    }
    QCOMPARE(tree->topLevelItem(0)->text(1), disk);
    QCOMPARE(tree->topLevelItem(0)->text(2), QStringLiteral("/"));
    SyncPeerList stored;
    QCOMPARE(VYRSync::readSyncList(stored, m_vault.get()), 0);
    QCOMPARE(stored.size(), 1);

    {
        VyrVaultProperty again(m_mw);
        again.setVault(m_vault.get());
        QCOMPARE(child<QTreeWidget>(&again, "treeWidget")->topLevelItemCount(), 1);
    }

    int syncs = 0;
    // The signal only reaches this counter, so no synchronisation takes place; the check is that
    // it is sent once and for this vault alone.
    connect(&dialog, &VyrVaultProperty::syncNow, this, [&](QList<VYRVault *> &vaults) {
        QCOMPARE(vaults, QList<VYRVault *>{m_vault.get()});
        ++syncs;
    });
    child<QPushButton>(&dialog, "btnSyncNow")->click();
    QCOMPARE(syncs, 1);

    // The remove button works on the current row, so one has to be selected first.
    tree->setCurrentItem(tree->topLevelItem(0));
    child<QToolButton>(&dialog, "btnRemove")->click();
    QCOMPARE(tree->topLevelItemCount(), 0);
    // The list still holds the entry read earlier. It can only become empty if reading replaces
    // what it contained.
    QCOMPARE(VYRSync::readSyncList(stored, m_vault.get()), 0);
    QVERIFY(stored.isEmpty());
}

void TestVaultProperty::versioning()
{
    const QString config = m_dir->filePath(QStringLiteral("config.dat"));
    {
        VyrVaultProperty dialog(m_mw);
        dialog.setSettingsFilePath(config);
        dialog.setVault(m_vault.get());
        auto *box = child<QCheckBox>(&dialog, "cbEnableVersioning");
        auto *spin = child<QSpinBox>(&dialog, "sbNumberOfVersions");
        QVERIFY(!box->isChecked() && !spin->isEnabled());
        // A click and not setChecked(), because only a click also emits clicked().
        box->click();
        QVERIFY(spin->isEnabled());
        spin->setValue(4);
    }
    // Nothing is stored without "Set Vault Versions".
    QVERIFY(!VYRSettings::instance()->contains(QStringLiteral("Settings/Vault/versioning")));
    {
        VyrVaultProperty dialog(m_mw);
        dialog.setSettingsFilePath(config);
        dialog.setVault(m_vault.get());
        child<QCheckBox>(&dialog, "cbEnableVersioning")->click();
        child<QSpinBox>(&dialog, "sbNumberOfVersions")->setValue(4);
        child<QPushButton>(&dialog, "btnSetVaultVersions")->click();
    }
    // A second settings object reads the file again, so the check covers what was written and not
    // just what the shared object has in memory.
    VYRSettings onDisk;
    onDisk.setFileName(config);
    QCOMPARE(onDisk.read(), 0);
    QCOMPARE(onDisk.value(QStringLiteral("Vault/versioning")).toInt(), 1);
    QCOMPARE(onDisk.value(QStringLiteral("Vault/NumberOfVersions")).toInt(), 4);
    VyrVaultProperty dialog(m_mw);
    dialog.setVault(m_vault.get());
    QVERIFY(child<QCheckBox>(&dialog, "cbEnableVersioning")->isChecked());
    QCOMPARE(child<QSpinBox>(&dialog, "sbNumberOfVersions")->value(), 4);
}

// Starts from a version 2 vault and answers the question first with No, then with Yes. The order
// is needed because Yes raises the version and leaves nothing to upgrade.
void TestVaultProperty::upgrade()
{
    m_vault->unload();
    m_vault.reset(openVault(2));
    m_vault->setLoaded(true);
    QVERIFY(put(QStringLiteral("F/a.txt"), "alpha"));
    QCOMPARE(m_vault->saveVaultVersion(), 0);
    QCOMPARE(m_vault->save(), 0);
    const Tree before = snapshot();

    for (const int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        VyrVaultProperty dialog(m_mw);
        dialog.setVault(m_vault.get());
        // Queued before the dialog runs, so the answer is ready when the click asks the question.
        m_mw->messageBoxAnswers.enqueue(answer);
        // No upgrade leaves the dialog open; it is then closed with accept.
        QTimer::singleShot(0, &dialog, [&] {
            child<QPushButton>(&dialog, "btnUpgrade")->click();
            if (dialog.isVisible())
                dialog.accept();
        });
        // After an upgrade the dialog closes itself with Rejected, so that code means success
        // here. Accepted comes from the accept() call above.
        QCOMPARE(dialog.exec(), answer == QMessageBox::Yes ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(m_vault->getVersion(), answer == QMessageBox::Yes ? 3 : 2);
    }
    QVERIFY(m_mw->calls.last().contains(QStringLiteral("Do you want to upgrade the vault")));
    // The upgrade may change how things are stored, but every path and its content must read as
    // before.
    QCOMPARE(snapshot(), before);
}

void TestVaultProperty::render_data()
{
    QTest::addColumn<QString>("code");
    // English has an empty code and a row of its own in addition to the listed languages.
    QTest::newRow("English") << QString();
    for (const QString &code : ScopedLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestVaultProperty::render()
{
    // Every tab of a vault's properties in every language.
    QFETCH(QString, code);
    // Must exist before the dialogs are built, as the widgets get their translated texts at
    // construction.
    const ScopedLanguage language(code);
    QVERIFY(language.isValid(code));
    QVERIFY(put(QStringLiteral("a.txt"), "alpha"));
    QCOMPARE(m_vault->save(), 0);
    // At version 2 the upgrade button is shown, so its text is included in the check for clipping.
    m_vault->setVersion(2);
    VyrVaultProperty dialog(m_mw);
    dialog.setWindowTitle(QStringLiteral("VYR Brendle - Vault Property"));
    dialog.setVault(m_vault.get());
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // The language part is left out for English: tab 0 is saved as vaultproperty-0, and for a
        // code such as de as vaultproperty-de-0.
        RenderCheck::saveScreenshot(&dialog, QStringLiteral("vaultproperty-%1%2")
                                                 .arg(code.isEmpty() ? code : code + QLatin1Char('-'))
                                                 .arg(i));
        const QStringList clipped = RenderCheck::clippedTexts(&dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
    // The key copy's password, half typed: rules, mismatch and advice shown.
    VaultPasswordDialog password(&dialog);
    password.setWindowTitle(dialog.windowTitle());
    child<QLineEdit>(&password, "lnePassword")->setText(QStringLiteral("Abcdef1"));
    child<QLineEdit>(&password, "lneRePassword")->setText(QStringLiteral("Abc"));
    RenderCheck::saveScreenshot(&password, QStringLiteral("vaultpassword%1").arg(code.isEmpty() ? code : QLatin1Char('-') + code));
    const QStringList clipped = RenderCheck::clippedTexts(&password);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// Creates the QApplication that the widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestVaultProperty)
#include "tst_vaultproperty.moc"
