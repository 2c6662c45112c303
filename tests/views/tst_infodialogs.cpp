/*
 * Checks the informational dialogs against a real vault built in a temporary directory: folder
 * properties, the folder picker, the about box and the how-to screen. Tests add folders to the
 * vault, fill them through put(), and compare the labels, trees and results the dialogs show.
 * reopen() saves the vault and loads it into a new object, which gives the folder picker folders
 * that are not loaded yet. Modal dialogs are answered by a timer or an onNextModal() handler set
 * up before the blocking call. The last test draws the four screens and looks for clipped text and
 * pictures.
 */
#include "aboutdialog.h"
#include "appglobals.h"
#include "buildconfig.h"
#include "fileutils.h"
#include "dialogdriver.h"
#include "fakemainwindow.h"
#include "orvale_howto.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "vyrbrowsefolderdialog.h"
#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrfolderproperty.h"
#include "vyritemtrylocker.h"
#include "vyrsettings.h"
#include "vyrvault.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using DialogDriver::child;
using DialogDriver::onNextModal;

namespace {
// Item texts of a tree widget, indented by depth.
QStringList outline(QTreeWidgetItem *item, int depth = 0)
{
    // Two spaces for each level, so a folder two levels below the root appears as "    B". The
    // expected lists in browseFolder() depend on this.
    QStringList lines{QString(depth * 2, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        lines << outline(item->child(i), depth + 1);
    return lines;
}
} // namespace

class TestInfoDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderProperty();
    void browseFolder();
    void about();
    void howTo();
    void howToArrowsFollowTheLayout();
    void render();

private:
    void put(VYRItemContainer *folder, const QString &name, int size);
    void reopen();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<VYRVault> m_vault;
    // Used for both the first vault object and the one made by reopen(), so that the second can
    // read what the first wrote.
    VYRKey m_key;
    // Not reset between tests. It gives each source file its own directory and content pattern, so
    // equal names do not collide.
    int m_serial = 0;
};

// These values hold for the whole process, so they are set once, before init() creates the first
// vault.
void TestInfoDialogs::initTestCase()
{
    MountType.store(MountNone);
    VYRLockTimeouts::setStandard(2000);
}

// Gives each test an empty vault and a settings file of its own, both inside the temporary
// directory.
void TestInfoDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    VYRSettings::instance()->setFileName(m_dir->filePath(QStringLiteral("config.dat")));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("vault"))));
    m_vault = std::make_unique<VYRVault>(nullptr, QStringLiteral("Vault"), m_dir->filePath(QStringLiteral("vault")),
                                         1, m_key);
    // Nothing has been written yet that could be loaded, so the version and the loaded state are
    // set by hand. In reopen() they come from readVaultVersion() and load().
    m_vault->setVersion(3);
    m_vault->setLoaded(true);
}

// The vault's files lie inside m_dir, so the vault is unloaded and destroyed before the directory
// is deleted.
void TestInfoDialogs::cleanup()
{
    m_vault->unload();
    m_vault.reset();
    m_dir.reset();
}

// Writes a plain source file and encrypts it into the folder. The first call with "one.txt" and
// 1000 uses src/1/one.txt and a 1000 byte pattern seeded with 1.
void TestInfoDialogs::put(VYRItemContainer *folder, const QString &name, int size)
{
    const QString source = m_dir->filePath(QStringLiteral("src/%1/%2").arg(++m_serial).arg(name));
    QVERIFY(TestFiles::writeAll(source, TestFiles::pattern(size, m_serial)));
    folder->addFile(source)->encrypt(source);
}

// Both the version and the index have to be on disk before unload(), and the path is fetched while
// the old object still exists. Folder pointers taken before this call belong to the old vault and
// must not be used afterwards.
void TestInfoDialogs::reopen()
{
    QCOMPARE(m_vault->saveVaultVersion(), 0);
    QCOMPARE(m_vault->save(), 0);
    const QString folder = m_vault->getPhysicalPath();
    m_vault->unload();
    m_vault = std::make_unique<VYRVault>(nullptr, QStringLiteral("Vault"), folder, 1, m_key);
    QCOMPARE(m_vault->readVaultVersion(), 0);
    QCOMPARE(m_vault->load(), 0);
}

// Sizes and counts include all levels below a folder. "Deep" holds 1000 bytes itself, 2000 in Sub
// and 3000 in Subsub, which makes 6000 bytes in 3 files, and Sub alone has 5000 bytes in 2. The
// subfolders are not counted as files.
void TestInfoDialogs::folderProperty()
{
    FakeMainWindow mw;
    VYRFolder *empty = m_vault->addFolder(QStringLiteral("Empty"));
    VYRFolder *deep = m_vault->addFolder(QStringLiteral("A very long folder name that goes on and on"));
    put(deep, QStringLiteral("one.txt"), 1000);
    VYRFolder *sub = deep->addFolder(QStringLiteral("Sub"));
    put(sub, QStringLiteral("two.txt"), 2000);
    put(sub->addFolder(QStringLiteral("Subsub")), QStringLiteral("three.txt"), 3000);
    QCOMPARE(m_vault->save(), 0); // folder sizes are brought up to date as the indexes are written

    struct Case
    {
        VYRItemContainer *folder;
        QString count;
        qint64 size;
    };
    for (const Case &c : {Case{empty, QStringLiteral("0"), 0}, Case{deep, QStringLiteral("3"), 6000},
                          Case{sub, QStringLiteral("2"), 5000}}) {
        VyrFolderProperty dialog(&mw);
        dialog.setFolder(c.folder);
        QCOMPARE(child<QLabel>(&dialog, "lbName")->text(), QStringLiteral("Folder name: ") + c.folder->getName());
        QCOMPARE(child<QLabel>(&dialog, "lbNumItem")->text(), QStringLiteral("Total number of files: ") + c.count);
        QCOMPARE(child<QLabel>(&dialog, "lbTotalSpace")->text(),
                 QStringLiteral("Total storage space: ") + Brendle::FileUtils::sizeToString(c.size));
        // The long folder name is there for this check: the tooltip must give the whole path,
        // whatever the label has room for.
        QCOMPARE(child<QLabel>(&dialog, "lbFullPath")->toolTip(), c.folder->getPath());
        QVERIFY(c.folder->getPath().startsWith(QStringLiteral("Vault/")));
    }
    VyrFolderProperty dialog(&mw);
    dialog.setFolder(empty);
    QCOMPARE(child<QLabel>(&dialog, "lbTotalSpace")->text(), QStringLiteral("Total storage space: 0 KB"));
    // Queued first, because exec() blocks until the dialog is closed. The Close button ends it as
    // a rejection.
    QTimer::singleShot(0, &dialog, [&] { child<QPushButton>(&dialog, "btnClose")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestInfoDialogs::browseFolder()
{
    FakeMainWindow mw;
    {
        VYRBrowseFolderDialog dialog(&mw);
        put(m_vault.get(), QStringLiteral("file.txt"), 10);
        dialog.setContainer(m_vault.get());
        auto *ok = child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
        auto *tree = child<QTreeWidget>(&dialog, "folderTreeView");
        // OK stays disabled until a folder is chosen, so the dialog cannot be accepted without a
        // path.
        QVERIFY(!ok->isEnabled());
        // The vault holds file.txt by now, but the tree lists folders only.
        QCOMPARE(outline(tree->topLevelItem(0)), QStringList{QStringLiteral("Vault")});
        tree->setCurrentItem(tree->topLevelItem(0));
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.selectedFolderPath(), m_vault->getFullPath());
    }

    VYRFolder *a = m_vault->addFolder(QStringLiteral("A"));
    a->addFolder(QStringLiteral("B"))->addFolder(QStringLiteral("C"));
    VYRFolder *d = m_vault->addFolder(QStringLiteral("D"));
    d->addFolder(QStringLiteral("E"));
    put(d, QStringLiteral("not a folder.txt"), 10);
    reopen();
    // Only A is loaded again: D's folders are not shown, A's at every depth.
    auto *loadedA = static_cast<VYRItemContainer *>(m_vault->findChild(QStringLiteral("A")));
    // The count itself is not needed. Asking for it makes the folder load its content, and only
    // then can B be found in A, and C be shown below B. D is left alone, so it is listed without
    // E.
    loadedA->getCount();
    static_cast<VYRItemContainer *>(loadedA->findChild(QStringLiteral("B")))->getCount();

    VYRBrowseFolderDialog dialog(&mw);
    dialog.setContainer(m_vault.get());
    auto *tree = child<QTreeWidget>(&dialog, "folderTreeView");
    QCOMPARE(outline(tree->topLevelItem(0)),
             (QStringList{"Vault", "  A", "    B", "      C", "  D"}));
    // Child 0 of the root is A and child 0 of A is B, hence the path Vault/A/B below.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    QCOMPARE(dialog.selectedFolderPath(), QStringLiteral("Vault/A/B"));
    QTimer::singleShot(0, &dialog, [&] {
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// The link labels are built from termsUrl() and websiteUrl(), and the terms page has to be on the
// same host as the configured website.
void TestInfoDialogs::about()
{
    AboutDialog dialog;
    const QUrl site(QStringLiteral(VYR_WEBSITE_URL));
    QCOMPARE(QUrl(AboutDialog::termsUrl()).path(), QStringLiteral("/brendle/terms-conditions"));
    QCOMPARE(QUrl(AboutDialog::termsUrl()).host(), site.host());
    QCOMPARE(QUrl(AboutDialog::websiteUrl()).scheme(), QStringLiteral("https"));
    auto *sla = child<QLabel>(&dialog, "lblSLA");
    auto *url = child<QLabel>(&dialog, "lblURL");
    QCOMPARE(sla->text(), QStringLiteral("<a href=\"%1\">Software License Agreement</a>").arg(AboutDialog::termsUrl()));
    QCOMPARE(url->text(), QStringLiteral("<a href=\"%1\">%2</a>").arg(AboutDialog::websiteUrl(), site.host()));
    QVERIFY(sla->openExternalLinks() && url->openExternalLinks());
    // Compares only the start, so the label may carry more text after the version.
    QVERIFY(child<QLabel>(&dialog, "lblVersion")->text().startsWith(QStringLiteral("VYR Brendle 6.2.36")));
    QCOMPARE(child<QLabel>(&dialog, "lbReleaseDate")->text(), QStringLiteral("Date: 22/05/2019"));
    QCOMPARE(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));

    // Escape and OK both close it.
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The same dialog object is run a second time, so its first result must not carry over: Escape
    // gave Rejected and OK must give Accepted.
    QTimer::singleShot(0, &dialog, [&] {
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// The arrow picture is settled when the screen is constructed, so one screen is made under each
// layout direction. The right-to-left arrow must be the other one flipped from left to right.
void TestInfoDialogs::howToArrowsFollowTheLayout()
{
    auto arrow = [](const orvale_howto &screen) {
        return screen.findChild<QLabel *>(QStringLiteral("iconArrow1"))->pixmap(Qt::ReturnByValue).toImage();
    };
    const orvale_howto leftToRight(nullptr);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const orvale_howto rightToLeft(nullptr);
    // The direction applies to the whole application, so it is set back before the checks, which
    // may leave the function early.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!arrow(leftToRight).isNull());
    QCOMPARE(arrow(rightToLeft), arrow(leftToRight).mirrored(true, false));
}

// Goes through three ways of closing the screen. Escape with the box ticked stores nothing, Next
// without a tick stores nothing, and only Next with a tick stores the choice. showAfterLogin()
// returns true when it showed the screen, and false once the stored choice suppresses it.
void TestInfoDialogs::howTo()
{
    VYRSettings *settings = VYRSettings::instance();
    // contains() is given the full key from settingsKey(), while value() and setValue() take the
    // plain name.
    const QString key = VYRSettings::settingsKey(QStringLiteral("doNotShowHowTo"));
    // Escape: the box is not read and nothing is stored.
    onNextModal<orvale_howto>(this, [](orvale_howto *screen) {
        QCOMPARE(screen->windowTitle(), QStringLiteral("VYR Brendle - How to"));
        QVERIFY(!screen->doNotShowAgain());
        child<QCheckBox>(screen, "checkBox")->setChecked(true);
        QTest::keyClick(screen, Qt::Key_Escape);
    });
    QVERIFY(orvale_howto::showAfterLogin(QStringLiteral("VYR Brendle - How to")));
    QVERIFY(!settings->contains(key));

    // Next without ticking stores nothing either.
    onNextModal<orvale_howto>(this, [](orvale_howto *screen) {
        child<QPushButton>(screen, "btnNext")->click();
    });
    QVERIFY(orvale_howto::showAfterLogin(QStringLiteral("VYR Brendle - How to")));
    QVERIFY(!settings->contains(key));

    onNextModal<orvale_howto>(this, [](orvale_howto *screen) {
        child<QCheckBox>(screen, "checkBox")->setChecked(true);
        child<QPushButton>(screen, "btnNext")->click();
    });
    QVERIFY(orvale_howto::showAfterLogin(QStringLiteral("VYR Brendle - How to")));
    // Read from disk by a separate object, since the choice has to last until the next login and
    // not just in the singleton's memory.
    VYRSettings onDisk;
    onDisk.setFileName(settings->fileName());
    QCOMPARE(onDisk.read(), 0);
    QCOMPARE(onDisk.value(QStringLiteral("doNotShowHowTo")).toBool(), true);
    // Not shown at the next login.
    QVERIFY(!orvale_howto::showAfterLogin(QStringLiteral("VYR Brendle - How to")));
    // The singleton outlives this test and init() changes only its file name, so the choice is
    // taken back here.
    settings->setValue(QStringLiteral("doNotShowHowTo"), false);
}

void TestInfoDialogs::render()
{
    FakeMainWindow mw;
    VYRFolder *f = m_vault->addFolder(QStringLiteral("Documents"));
    f->addFolder(QStringLiteral("Letters"));
    QList<QWidget *> dialogs;
    auto *folder = new VyrFolderProperty(&mw);
    folder->setFolder(f);
    auto *browse = new VYRBrowseFolderDialog(&mw);
    browse->setContainer(m_vault.get());
    dialogs << folder << browse << new AboutDialog(&mw) << new orvale_howto(&mw);
    // Same order as the dialogs list, because the two are matched by index and the names label the
    // screenshots and failure messages.
    const QStringList names{"folderproperty", "browsefolder", "about", "howto"};
    for (int i = 0; i < dialogs.size(); ++i) {
        RenderCheck::saveScreenshot(dialogs.at(i), names.at(i));
        const QStringList clipped = RenderCheck::clippedTexts(dialogs.at(i));
        QVERIFY2(clipped.isEmpty(), qPrintable(names.at(i) + QLatin1Char(' ') + clipped.join(QLatin1Char('\n'))));
        // Pictures are not cut either.
        for (QLabel *label : dialogs.at(i)->findChildren<QLabel *>()) {
            const QPixmap picture = label->pixmap(Qt::ReturnByValue);
            if (picture.isNull() || !label->isVisible())
                continue;
            // Pixmap sizes are in device pixels and widget sizes are not. A 96 by 96 picture with
            // a ratio of 2 needs a label area of 48 by 48.
            const QSize size = picture.size() / picture.devicePixelRatio();
            QVERIFY2(label->contentsRect().width() >= size.width() && label->contentsRect().height() >= size.height(),
                     qPrintable(names.at(i) + QLatin1Char(' ') + label->objectName()));
        }
    }
    // The dialogs are deleted before mw leaves scope and before cleanup() unloads the vault, whose
    // folders two of them were given.
    qDeleteAll(dialogs);
}

QTEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
