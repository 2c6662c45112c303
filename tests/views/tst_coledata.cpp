// Vault items as drag and clipboard data: formats by mode, item paths read
// back, file URLs that give the plain content (through a mounted drive or
// plain copies made on request), and data that never outlives its items.

#include "appglobals.h"
#include "coledata.h"
#include "dokanlayer.h"
#include "dokanworker.h"
#include "fakemainwindow.h"
#include "fileutils.h"
#include "testfiles.h"
#include "viewdropsupport.h"
#include "viewtestvault.h"
#include "vyritemtrylocker.h"
#include "drivetestmain.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QTemporaryDir *g_home = nullptr;

const QString kUriList = QStringLiteral("text/uri-list");
const QString kGnome = QStringLiteral("x-special/gnome-copied-files");
const QString kKdeCut = QStringLiteral("application/x-kde-cutselection");

// Every file below a folder on disk as "relative path=content", sorted.
QStringList tree(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out << QDir(folder).relativeFilePath(path) + "=" + QString::fromUtf8(TestFiles::readAll(path));
    }
    // QDirIterator gives no fixed order, so the sort is what lets callers compare against a
    // literal list. It compares character codes, which puts capitals first: "F/Sub/c.txt" comes
    // before "F/b.txt", and "a.txt" comes last.
    out.sort();
    return out;
}

} // namespace

// Each test gets its own directory, vault and main window from init, and cleanup takes them down
// again, so a test may delete or rename items, lock or mount freely. The tests share one pattern:
// build COLEData over selection(), ask it for formats, bytes or URLs, then look at what that left
// in CryptoStream's export folders and below m_temp.
class TestColeData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formatsByMode_data();
    void formatsByMode();
    void itemPathsReadBack();
    void nothingWrittenBeforeAsked();
    void plainCopiesDecrypt();
    void mountedDriveUrls();
    void emptyOnceItemsGo();
    void lockClearsClipboardAndCopies();
    void dragDeletesNothing();

private:
    // Looked up by path on every call, so it follows the vault that is loaded now. Pointers kept
    // from before an unload must not be used in its place.
    VYRItem *item(const QString &path) { return VYRFileSystem::instance()->getItemByPath(path); }
    // The order is relied on: tests take index 0 as the file and index 1 as the folder, and
    // compare the joined paths in this order.
    QList<VYRItem *> selection() { return {item("Home/a.txt"), item("Home/F")}; }

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_temp;
    VYRVault *m_vault = nullptr;
    FakeMainWindow *m_main = nullptr;
};

void TestColeData::initTestCase()
{
    MountType.store(MountNone);
    // Done once for the whole run and ahead of the first init, so it is in place before any vault
    // is made.
    DokanWorker::registerWithVaults();
}

void TestColeData::cleanupTestCase()
{
    DokanWorker::unmountAll();
    MountType.store(MountNone);
}

// Vault "Home": a.txt "alpha", F (b.txt "bravo", Sub (c.txt "charlie")).
void TestColeData::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Kept inside the test's own directory, so a test can list it and expect exactly nothing there
    // until a copy is asked for.
    m_temp = m_dir->filePath("private-tmp");
    QVERIFY(Brendle::FileUtils::setTempPath(m_temp));
    const QString scratch = m_dir->filePath("scratch");
    m_vault = ViewTestVault::make(m_dir->path(), "Home");
    QVERIFY(m_vault);
    QVERIFY(ViewTestVault::addFile(m_vault, scratch, "a.txt", "alpha"));
    VYRFolder *f = m_vault->addFolder("F");
    QVERIFY(ViewTestVault::addFile(f, scratch, "b.txt", "bravo"));
    QVERIFY(ViewTestVault::addFile(f->addFolder("Sub"), scratch, "c.txt", "charlie"));
    m_main = new FakeMainWindow;
}

void TestColeData::cleanup()
{
    // The clipboard outlives a single test, so it is emptied first, while the main window and the
    // vault items its data was built from still exist.
    QApplication::clipboard()->clear();
    delete m_main;
    m_main = nullptr;
    CryptoStream::wipeAll();
    // The vault is null if init stopped before making it, and already unloaded if the test did
    // that itself, as mountedDriveUrls does.
    if (m_vault && m_vault->isLoaded())
        m_vault->unload();
    VYRFileSystem::instance()->unloadChildren();
    m_vault = nullptr;
    DokanWorker::unmountAll();
    // Set back here rather than in mountedDriveUrls, because a failed check returns from the test
    // at once and would leave mounting on for the next one.
    MountType.store(MountNone);
    // Removed last: the vault's files and the temp path lie inside it, so unloading and unmounting
    // must be over.
    m_dir.reset();
}

void TestColeData::formatsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QStringList>("absent");
    const QString items = ViewDropSupport::itemFormat();
    const QString copy = COLEData::copyMarkerFormat();
    const QString cut = COLEData::cutMarkerFormat();
    // The formats are compared as a list, so their order counts as well as their presence. The
    // absent column names the markers of the other modes, which must not show up here.
    QTest::newRow("copy") << int(COLEData::CopyMode) << QStringList{copy, kUriList, kGnome}
                          << QStringList{items, cut, kKdeCut};
    QTest::newRow("cut") << int(COLEData::CutMode) << QStringList{cut, kUriList, kGnome, kKdeCut}
                         << QStringList{items, copy};
    QTest::newRow("drag") << int(COLEData::DragMode) << QStringList{items, kUriList}
                          << QStringList{copy, cut, kGnome};
}

void TestColeData::formatsByMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, formats);
    QFETCH(QStringList, absent);
    COLEData data(selection(), COLEData::Mode(mode), m_main);
    QCOMPARE(data.formats(), formats);
    for (const QString &f : absent) {
        // A format that does not belong to the mode must be refused both ways: not announced, and
        // giving no bytes when asked for anyway.
        QVERIFY2(!data.hasFormat(f), qPrintable(f));
        QVERIFY(data.data(f).isEmpty());
    }
    QVERIFY(data.hasUrls());
}

void TestColeData::itemPathsReadBack()
{
    COLEData drag(selection(), COLEData::DragMode);
    const QByteArray bytes = drag.data(ViewDropSupport::itemFormat());
    // A byte-order mark, UTF-16 in the machine's order, "|" between, no terminator.
    QByteArray expected = QByteArray::fromHex("fffe");
    // Low byte first, so "H" (0x48) becomes 48 00. The 17 characters give 34 bytes, 36 with the
    // mark.
    for (QChar c : QStringLiteral("Home/a.txt|Home/F")) {
        const char16_t u = c.unicode();
        expected.append(char(u & 0xff)).append(char(u >> 8));
    }
    // The expected bytes are built low byte first, so they only hold on such a machine. The
    // decoding checks below run on either byte order.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        QCOMPARE(bytes, expected);
    QCOMPARE(ViewDropSupport::decodeItemPaths(bytes), (QStringList{"Home/a.txt", "Home/F"}));
    QCOMPARE(ViewDropSupport::itemPaths(&drag), (QStringList{"Home/a.txt", "Home/F"}));
    // Empty parts are kept.
    QCOMPARE(ViewDropSupport::decodeItemPaths(ViewDropSupport::encodeItemPaths({"a", "", "b"})),
             (QStringList{"a", "", "b"}));

    COLEData copy(selection(), COLEData::CopyMode);
    // Copy and cut markers carry the same bytes as the drag format; only the format name tells the
    // modes apart.
    QCOMPARE(copy.data(COLEData::copyMarkerFormat()), bytes);
    COLEData cut(selection(), COLEData::CutMode, m_main);
    QCOMPARE(cut.data(COLEData::cutMarkerFormat()), bytes);
    QCOMPARE(cut.liveSelection(), selection());
}

void TestColeData::nothingWrittenBeforeAsked()
{
    // On the heap and not deleted here, because QClipboard takes ownership of the mime data it is
    // given.
    auto *data = new COLEData(selection(), COLEData::CopyMode);
    COLEData::setClipboard(data);
    const QMimeData *seen = QApplication::clipboard()->mimeData();
    QCOMPARE(COLEData::clipboardData(), data);
    // Format queries of every kind, and the item paths the application's
    // own paste reads, make no copy.
    QVERIFY(seen->hasUrls());
    QVERIFY(seen->hasFormat(kGnome));
    QVERIFY(!seen->formats().isEmpty());
    QVERIFY(!seen->data(COLEData::copyMarkerFormat()).isEmpty());
    QVERIFY(!data->exported());
    QVERIFY(CryptoStream::exportFolders().isEmpty());
    QCOMPARE(TestFiles::entries(m_temp), QStringList());

    // Asking for the URLs is the step that makes the copies. Both items go into one export folder,
    // hence two URLs but a single folder.
    QCOMPARE(seen->urls().size(), 2);
    QVERIFY(data->exported());
    QCOMPARE(CryptoStream::exportFolders().size(), 1);
}

void TestColeData::plainCopiesDecrypt()
{
    COLEData data(selection(), COLEData::CutMode, m_main);
    const QList<QUrl> urls = data.urls();
    QCOMPARE(urls.size(), 2);
    // value(0) gives an empty string when there is no export folder, so the next check fails
    // cleanly instead of reading past the list.
    const QString folder = CryptoStream::exportFolders().value(0);
    QVERIFY(folder.startsWith(m_temp + "/"));
    // The mask picks out group read, other read and other execute; none of them may be set on the
    // folder that holds plain content.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    QCOMPARE(urls.at(0), QUrl::fromLocalFile(folder + "/a.txt"));
    QCOMPARE(urls.at(1), QUrl::fromLocalFile(folder + "/F"));
    QCOMPARE(tree(folder), (QStringList{"F/Sub/c.txt=charlie", "F/b.txt=bravo", "a.txt=alpha"}));
    // The copy keeps the item's modified time.
    QCOMPARE(QFileInfo(folder + "/a.txt").lastModified().toSecsSinceEpoch(),
             item("Home/a.txt")->getModified().toSecsSinceEpoch());

    // Asked again (the clipboard formats of file managers): the same copies.
    const QByteArray gnome = data.data(kGnome);
    // The verb is "copy" although the data was made in CutMode, and the KDE flag below is "0" to
    // match. This list has no line end after its last URL, whereas the URI list ends each one with
    // CR LF.
    QCOMPARE(gnome, "copy\n" + urls.at(0).toEncoded() + "\n" + urls.at(1).toEncoded());
    QCOMPARE(data.data(kKdeCut), QByteArray("0"));
    QCOMPARE(data.data(kUriList), urls.at(0).toEncoded() + "\r\n" + urls.at(1).toEncoded() + "\r\n");
    QCOMPARE(CryptoStream::exportFolders().size(), 1);
    // Another program only ever takes copies: the vault keeps its items.
    QCOMPARE(data.liveSelection(), selection());
}

void TestColeData::mountedDriveUrls()
{
    if (!dokanAvailable())
        QSKIP("FUSE (/dev/fuse) is not usable here");
    // A vault loaded while mounting is on is served through its drive.
    m_vault->unload();
    VYRFileSystem::instance()->unloadChildren();
    MountType.store(MountFolder);
    const QString scratch = m_dir->filePath("scratch");
    m_vault = ViewTestVault::make(m_dir->path(), "Home");
    QVERIFY(m_vault);
    // The mount may come up only after make has returned, so this keeps events running and polls
    // for up to ten seconds. The mount path is read only after that.
    QTRY_VERIFY_WITH_TIMEOUT(m_vault->isMounted(), 10000);
    QVERIFY(ViewTestVault::addFile(m_vault, scratch, "a.txt", "alpha"));
    VYRFolder *f = m_vault->addFolder("F");
    QVERIFY(ViewTestVault::addFile(f, scratch, "b.txt", "bravo"));

    // selection() is called only now, since the items init created went away with the first vault.
    COLEData data(selection(), COLEData::CopyMode);
    const QList<QUrl> urls = data.urls();
    const QString mount = m_vault->getMountPath();
    QCOMPARE(urls, (QList<QUrl>{QUrl::fromLocalFile(mount + "/a.txt"), QUrl::fromLocalFile(mount + "/F")}));
    QCOMPARE(TestFiles::readAll(urls.at(0).toLocalFile()), QByteArray("alpha"));
    QCOMPARE(TestFiles::readAll(urls.at(1).toLocalFile() + "/b.txt"), QByteArray("bravo"));
    // Nothing plain on disk.
    QVERIFY(CryptoStream::exportFolders().isEmpty());
    QCOMPARE(TestFiles::entries(m_temp), QStringList());
    m_vault->unload();
}

void TestColeData::emptyOnceItemsGo()
{
    auto *onClipboard = new COLEData(selection(), COLEData::CopyMode);
    COLEData::setClipboard(onClipboard);
    COLEData drag(selection(), COLEData::DragMode);
    // Holds just the file inside F, so that the rename below hits an item the data names directly.
    COLEData renamed(QList<VYRItem *>{item("Home/F/b.txt")}, COLEData::DragMode);

    // A rename: the data no longer names the item, so it gives nothing.
    qobject_cast<VYRItemContainer *>(item("Home/F"))->renameItem("b.txt", "b2.txt");
    QVERIFY(renamed.data(ViewDropSupport::itemFormat()).isEmpty());
    QVERIFY(renamed.urls().isEmpty());

    // A deletion: both objects empty, the clipboard cleared.
    QVERIFY(m_vault->deleteItem("a.txt"));
    // The data held F as well, which still exists: losing one item empties the whole selection
    // instead of leaving a shorter one.
    QVERIFY(drag.data(ViewDropSupport::itemFormat()).isEmpty());
    QVERIFY(drag.urls().isEmpty());
    // Polled, unlike the checks on the objects themselves, so the clipboard may be cleared a
    // little later from the event loop.
    QTRY_VERIFY(!COLEData::clipboardData());
    QVERIFY(CryptoStream::exportFolders().isEmpty());

    // Before a rename the main window can release what names the item.
    COLEData folder(QList<VYRItem *>{item("Home/F")}, COLEData::DragMode);
    // The released item is Sub while the data names only its parent F. Data is let go when the
    // item lies anywhere below a selected folder, not just on an exact match.
    COLEData::releaseItem(item("Home/F/Sub"));
    QVERIFY(folder.liveSelection().isEmpty());
}

void TestColeData::lockClearsClipboardAndCopies()
{
    auto *data = new COLEData(selection(), COLEData::CutMode, m_main);
    COLEData::setClipboard(data);
    // Asked for before the lock so that plain copies really are on disk; without them the checks
    // for their removal would prove nothing.
    QCOMPARE(data->urls().size(), 2);
    const QString folder = CryptoStream::exportFolders().value(0);
    QVERIFY(QFileInfo::exists(folder + "/a.txt"));
    // Never put on the clipboard, so it shows that the lock also reaches data held elsewhere,
    // through the main window passed in.
    COLEData drag(selection(), COLEData::DragMode, m_main);

    // No event loop runs between the signal and the checks, so clipboard, copies and drag data
    // must all be gone by the time emit returns.
    emit m_main->appLocked();
    QVERIFY(!COLEData::clipboardData());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(CryptoStream::exportFolders().isEmpty());
    QVERIFY(drag.data(ViewDropSupport::itemFormat()).isEmpty());
    QVERIFY(drag.urls().isEmpty());
    QCOMPARE(TestFiles::entries(m_temp), QStringList());
}

void TestColeData::dragDeletesNothing()
{
    QWidget source;
    COLEData::startDrag(&source, selection(), m_main);
    // An empty selection is a valid call and must leave the vault alone too.
    COLEData::startDrag(&source, {}, m_main);
    // Runs the deletions queued with deleteLater now, so that anything they might do to the vault
    // has happened before the items are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item("Home/a.txt"));
    QVERIFY(item("Home/F/b.txt"));
    QVERIFY(CryptoStream::exportFolders().isEmpty());
}

int main(int argc, char **argv)
{
    // Lives on main's stack, so it lasts until the whole run is over. If it could not be set up,
    // the program ends with a failure code before any test starts.
    DriveTestHome home;
    if (!home.isValid())
        return 1;
    g_home = home.dir();
    return execDriveTest<QApplication, TestColeData>(argc, argv);
}

#include "tst_coledata.moc"
