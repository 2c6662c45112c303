/*
 * Follows application options from the form of OptionsDialog into the settings file and back
 * through AppOptions, with a FakeMainWindow recording what the dialog asks of the main window. The
 * VYRSettings instance and MountType are shared by the whole process, so init() puts them back and
 * removes the file before each case. The central test, apply(), is table-driven: it fills the
 * form, edits it, applies it, then reads the file with a separate VYRSettings object. The
 * remaining tests cover a damaged file, options written without acceptance, widget states, clipped
 * texts and the synchronize action.
 */
#include "appglobals.h"
#include "dokanworker.h"
#include "dialogdriver.h"
#include "fakemainwindow.h"
#include "optionsdialog.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "utils.h"
#include "vyrsettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// QVariant has to know both types before addColumn() and QFETCH can carry them through the data
// table.
Q_DECLARE_METATYPE(AppOptions)
Q_DECLARE_METATYPE(std::function<void(OptionsDialog *)>)

using DialogDriver::child;
using DialogDriver::onNextModal;

namespace {
// Matches part of the recorded text, so the rest of the notice may be reworded without touching
// the tests.
int noticeCount(const FakeMainWindow &mw)
{
    return mw.calls.filter(QStringLiteral("restart the application")).size();
}
} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void apply_data();
    void apply();
    void roundTripAndDefaults();
    void damagedSettingsFile();
    void immediateOptions();
    void formState();
    void render();

    void syncIcon_data();
    void syncIcon();

private:
    QString configPath() const { return m_dir->filePath(QStringLiteral("config.dat")); }
    // Created once in initTestCase() and kept for the whole run. The tests use the same config.dat
    // in it, which is why init() deletes that file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOptions::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOptions::init()
{
    QFile::remove(configPath());
    VYRSettings::instance()->setFileName(configPath());
    // read() returns 0 although the file was just removed: a missing settings file is not an
    // error.
    QCOMPARE(VYRSettings::instance()->read(), 0);
    // The mount type is a shared value that apply() changes, so it is put back here to keep the
    // tests independent of their order.
    MountType.store(MountFolder);
}

void TestOptions::apply_data()
{
    QTest::addColumn<AppOptions>("start");
    QTest::addColumn<std::function<void(OptionsDialog *)>>("edit");
    QTest::addColumn<QVariantMap>("stored"); // keys that must be stored, with values
    QTest::addColumn<QStringList>("absent"); // keys that must not be stored
    QTest::addColumn<int>("notices");

    const AppOptions defaults;
    auto none = [](OptionsDialog *) {};
    // Accepting an untouched form still writes the cipher, timeout, retention, reminder and
    // start-on-login values. Mount type, number of backups, backup location and DoNotAsk stay out
    // of the file.
    QTest::newRow("unchanged, cipher 3")
        << defaults << std::function<void(OptionsDialog *)>(none)
        << QVariantMap{{"encryptionMethod", 3}, {"MinuteOfTimeOut", 10}, {"RetentionBackup", false},
                       {"DayOfChangePasswordRemind", 0}, {"StartOnLogin", 0}}
        << QStringList{"MountType", "NumberOfBackups", "BackupLocation", "DoNotAsk"} << 0;
    // Changing the mount type is the one edit in this table that brings up the restart notice.
    QTest::newRow("mount folder to none")
        << defaults << std::function<void(OptionsDialog *)>([](OptionsDialog *d) {
               child<QComboBox>(d, "cboMountType")->setCurrentIndex(0);
           })
        << QVariantMap{{"MountType", 0}} << QStringList() << 1;
    // The number is edited while retention is off, so it is not stored; the next row makes the
    // same edit with retention on and finds the 9 in the file.
    QTest::newRow("backups changed, retention off")
        << defaults << std::function<void(OptionsDialog *)>([](OptionsDialog *d) {
               child<QSpinBox>(d, "spinBoxNumOfBackup")->setValue(9);
           })
        << QVariantMap{{"RetentionBackup", false}} << QStringList{"NumberOfBackups"} << 0;
    QTest::newRow("backups changed, retention on")
        << defaults << std::function<void(OptionsDialog *)>([](OptionsDialog *d) {
               child<QCheckBox>(d, "chkRetention")->click();
               child<QSpinBox>(d, "spinBoxNumOfBackup")->setValue(9);
           })
        << QVariantMap{{"RetentionBackup", true}, {"NumberOfBackups", 9}} << QStringList() << 0;
    // The index of the location and 4 for the last radio button are what gets stored. A timeout of
    // 0 is stored as a value like any other, and the untouched mount type stays absent.
    QTest::newRow("documents, AES 1024, timeouts")
        << defaults << std::function<void(OptionsDialog *)>([](OptionsDialog *d) {
               child<QComboBox>(d, "cboBackupLocation")->setCurrentIndex(1);
               child<QRadioButton>(d, "radAES1024")->click();
               child<QSpinBox>(d, "spinBoxTimeout")->setValue(0);
               child<QSpinBox>(d, "spinBoxPasswordExpire")->setValue(30);
           })
        << QVariantMap{{"BackupLocation", 1}, {"encryptionMethod", 4}, {"MinuteOfTimeOut", 0},
                       {"DayOfChangePasswordRemind", 30}}
        << QStringList{"MountType"} << 0;
    // Mount type 2 is set both in the form and as the type in force, so nothing has changed and it
    // is not stored. Start-on-login 2 is passed in through fill() alone and must still come out in
    // the file.
    AppOptions drive = defaults;
    drive.mountType = 2;
    drive.encryptionMethod = 1;
    drive.startOnLogin = 2;
    QTest::newRow("drive mount kept, start-on-login carried")
        << drive << std::function<void(OptionsDialog *)>(none)
        << QVariantMap{{"encryptionMethod", 1}, {"StartOnLogin", 2}} << QStringList{"MountType"} << 0;
}

void TestOptions::apply()
{
    QFETCH(AppOptions, start);
    QFETCH(std::function<void(OptionsDialog *)>, edit);
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, absent);
    QFETCH(int, notices);

    FakeMainWindow mw;
    // The main window and the shared mount type start with the same values as the form, so the
    // edit is the sole difference that applySettings() can find.
    mw.NumberOfBackups = start.numberOfBackups;
    mw.BackupLocation = start.backupLocation;
    mw.RetentionBackup = start.retention;
    MountType.store(start.mountType);
    // Round 0 makes the edit and accepts it. Round 1 opens a new dialog on the resulting values
    // and accepts without an edit.
    for (int round = 0; round < 2; ++round) {
        OptionsDialog dialog(&mw);
        dialog.setSettingsFilePath(configPath());
        dialog.fill(start);
        if (round == 0)
            edit(&dialog);
        dialog.applySettings(false);
        if (round == 0)
            QCOMPARE(noticeCount(mw), notices);
        // Reopened with the values the main window holds now: accepting again
        // shows no further notice.
        start.mountType = MountType.load();
        start.numberOfBackups = mw.NumberOfBackups;
        start.backupLocation = mw.BackupLocation;
        start.retention = mw.RetentionBackup;
        start.encryptionMethod = dialog.getEncryptMethod();
        start.timeoutMinutes = dialog.timeoutMinutes();
        start.passwordExpireDays = dialog.passwordExpireDays();
    }
    // The total after both rounds equals that of round 0, so a change is announced once and not on
    // each acceptance.
    QCOMPARE(noticeCount(mw), notices);

    // A separate object reads the file, so a value that is merely held in memory by the shared
    // instance would not pass as stored.
    VYRSettings onDisk;
    onDisk.setFileName(configPath());
    QCOMPARE(onDisk.read(), 0);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(onDisk.value(it.key()), it.value());
    // contains() is given the key in the form settingsKey() makes of it, whereas value() above
    // takes the plain name.
    for (const QString &key : absent)
        QVERIFY2(!onDisk.contains(VYRSettings::settingsKey(key)), qPrintable(key));
    // The one row that stores a location chooses index 1, hence the fixed argument.
    if (stored.contains(QStringLiteral("BackupLocation")))
        QCOMPARE(backupPath, backupPathForLocation(1));
}

void TestOptions::roundTripAndDefaults()
{
    AppOptions read;
    QCOMPARE(AppOptions::load(configPath(), &read), 0); // no file yet: the defaults
    const AppOptions defaults;
    QCOMPARE(read.encryptionMethod, 3);
    QCOMPARE(read.timeoutMinutes, 10);
    QCOMPARE(read.numberOfBackups, 5);
    QCOMPARE(read.mountType, 1);
    QCOMPARE(read.backupLocation, 0);
    QVERIFY(!read.retention && !read.doNotAsk && !read.vaultPassword);

    // Each value set here differs from its default, for example 120 minutes against 10 and 20
    // backups against 5, so a field lost on the way to or from the file cannot pass unnoticed.
    AppOptions chosen;
    chosen.encryptionMethod = 2;
    chosen.passwordExpireDays = 45;
    chosen.timeoutMinutes = 120;
    chosen.retention = true;
    chosen.numberOfBackups = 20;
    chosen.backupLocation = 1;
    chosen.mountType = 0;
    chosen.startOnLogin = 2;
    FakeMainWindow mw;
    {
        // The dialog is destroyed at the end of this block, so the values loaded afterwards can
        // come from the file alone.
        OptionsDialog dialog(&mw);
        dialog.setSettingsFilePath(configPath());
        dialog.fill(chosen);
        dialog.applySettings(false);
        QCOMPARE(dialog.timeoutMinutes(), 120);
        QCOMPARE(dialog.passwordExpireDays(), 45);
    }
    QCOMPARE(AppOptions::load(configPath(), &read), 0);
    QCOMPARE(read.encryptionMethod, chosen.encryptionMethod);
    QCOMPARE(read.passwordExpireDays, chosen.passwordExpireDays);
    QCOMPARE(read.timeoutMinutes, chosen.timeoutMinutes);
    QCOMPARE(read.retention, chosen.retention);
    QCOMPARE(read.numberOfBackups, chosen.numberOfBackups);
    QCOMPARE(read.backupLocation, chosen.backupLocation);
    QCOMPARE(read.mountType, chosen.mountType);
    QCOMPARE(read.startOnLogin, chosen.startOnLogin);

    // A dialog filled from what was read shows it again.
    OptionsDialog again(&mw);
    again.fill(read);
    // Method 2 belongs to this button; AES 512 gives 3 and AES 1024 gives 4 elsewhere in these
    // tests.
    QVERIFY(child<QRadioButton>(&again, "radAES256")->isChecked());
    QCOMPARE(child<QComboBox>(&again, "cboMountType")->currentIndex(), 0);
    // The spin box is enabled because the retention flag was read back as true.
    QVERIFY(child<QSpinBox>(&again, "spinBoxNumOfBackup")->isEnabled());
}

void TestOptions::damagedSettingsFile()
{
    {
        FakeMainWindow mw;
        OptionsDialog dialog(&mw);
        dialog.setSettingsFilePath(configPath());
        AppOptions o;
        // Three minutes differs from the default of 10, so a value picked up from the half file
        // would show in the checks below.
        o.timeoutMinutes = 3;
        dialog.fill(o);
        dialog.applySettings(false);
    }
    QByteArray bytes = TestFiles::readAll(configPath());
    // Makes sure that cutting the file in half leaves some bytes, so the case is a damaged file
    // and not an empty one.
    QVERIFY(bytes.size() > 8);
    bytes.truncate(bytes.size() / 2);
    QVERIFY(TestFiles::writeAll(configPath(), bytes));

    AppOptions read;
    // 77 is neither the default nor the stored value. The checks after load() thus show that a
    // failed load resets the caller's options instead of leaving them as they were.
    read.timeoutMinutes = 77;
    QCOMPARE(AppOptions::load(configPath(), &read), 1);
    QCOMPARE(read.timeoutMinutes, AppOptions().timeoutMinutes);
    QCOMPARE(read.mountType, AppOptions().mountType);
}

void TestOptions::immediateOptions()
{
    FakeMainWindow mw;
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), true);
    VYRSettings::instance()->setValue(QStringLiteral("vaultpassword"), true);
    QCOMPARE(VYRSettings::instance()->write(), 0);
    // Taken after both flags are on disk, as the reference for showing that opening the dialog
    // leaves the file as it is.
    const QByteArray before = TestFiles::readAll(configPath());
    {
        OptionsDialog dialog(&mw);
        // The test makes this connection itself, so that the signal from the reset button can
        // reach the fake main window.
        connect(&dialog, &OptionsDialog::saveReset, &mw, &MainWindowServices::SaveResetConfirmDelete);
        // Showing the stored state writes nothing.
        QVERIFY(child<QCheckBox>(&dialog, "cbPassword")->isChecked());
        QCOMPARE(TestFiles::readAll(configPath()), before);

        dialog.setResetConfirmEnabled(true);
        auto *reset = child<QPushButton>(&dialog, "btnResetConfirm");
        reset->click();
        QVERIFY(!reset->isEnabled());
        QVERIFY(mw.calls.contains(QStringLiteral("SaveResetConfirmDelete")));
        child<QCheckBox>(&dialog, "cbPassword")->click();
        // exec() blocks in its own event loop, so the click has to be queued first; it is
        // delivered once that loop runs.
        QTimer::singleShot(0, &dialog, [&] { child<QPushButton>(&dialog, "btnCancel")->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
    VYRSettings onDisk;
    onDisk.setFileName(configPath());
    QCOMPARE(onDisk.read(), 0);
    // The dialog was cancelled, yet both flags are false in the file: the reset and the password
    // box write when clicked and do not wait for acceptance.
    QCOMPARE(onDisk.value(QStringLiteral("DoNotAsk")).toBool(), false);
    QCOMPARE(onDisk.value(QStringLiteral("vaultpassword")).toBool(), false);
    // The values of the form itself do wait for acceptance, so cancelling left no timeout in the
    // file.
    QVERIFY(!onDisk.contains(VYRSettings::settingsKey(QStringLiteral("MinuteOfTimeOut"))));

    // After the reset, acceptance stores DoNotAsk = false again.
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), true);
    OptionsDialog dialog(&mw);
    dialog.applySettings(true);
    QCOMPARE(VYRSettings::instance()->value(QStringLiteral("DoNotAsk")).toBool(), false);
}

void TestOptions::formState()
{
    FakeMainWindow mw;
    OptionsDialog dialog(&mw);
    QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 0);
    // isHidden() tells whether the box was hidden on purpose. isVisible() would be false for all
    // widgets here, since the dialog has not been shown.
    QVERIFY(child<QGroupBox>(&dialog, "gbAutoStart")->isHidden());
    QVERIFY(child<QGroupBox>(&dialog, "gbAutoLogin")->isHidden());
    QCOMPARE(child<QPushButton>(&dialog, "btnOk")->text(), QStringLiteral("OK"));

    auto *box = child<QGroupBox>(&dialog, "BackupOptoins");
    QCOMPARE(box->toolTip(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 + QStringLiteral("/Backup"));
    child<QComboBox>(&dialog, "cboBackupLocation")->setCurrentIndex(1);
    QCOMPARE(box->toolTip(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 + QStringLiteral("/VYRBrendle/Backup"));

    // Retention drives the number of backups.
    auto *retention = child<QCheckBox>(&dialog, "chkRetention");
    auto *count = child<QSpinBox>(&dialog, "spinBoxNumOfBackup");
    // Retention is off in a new dialog, so the box starts disabled, the first click enables it and
    // the second disables it again.
    dialog.setNumberOfBackupsEnabled(false);
    retention->click();
    QVERIFY(count->isEnabled());
    retention->click();
    QVERIFY(!count->isEnabled());

    // The mount types are explained by the folders they use here.
    auto *combo = child<QComboBox>(&dialog, "cboMountType");
    auto *info = child<QLabel>(&dialog, "lblMountInfo");
    combo->setCurrentIndex(2);
    // The folder name alone is compared, so the label is free to show the path in another form.
    QVERIFY(info->text().contains(QFileInfo(DokanWorker::driveMountBase()).fileName()));
    combo->setCurrentIndex(1);
    QVERIFY(info->text().contains(QFileInfo(DokanWorker::folderMountBase()).fileName()));

    // Auto-exclusive buttons refuse to have none checked, so the property is cleared on all four
    // before any is unchecked. With no button checked, getEncryptMethod() falls back to 1.
    for (const char *name : {"radAES128", "radAES256", "radAES512", "radAES1024"})
        child<QRadioButton>(&dialog, name)->setAutoExclusive(false);
    for (const char *name : {"radAES128", "radAES256", "radAES512", "radAES1024"})
        child<QRadioButton>(&dialog, name)->setChecked(false);
    QCOMPARE(dialog.getEncryptMethod(), 1);
    dialog.checkAES512(true);
    QCOMPARE(dialog.getEncryptMethod(), 3);
}

void TestOptions::render()
{
    FakeMainWindow mw;
    OptionsDialog dialog(&mw);
    dialog.setWindowTitle(QStringLiteral("VYR Brendle - Options"));
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Picks mount type 2 before the third page is captured, so the longer-lived default text
        // is not the one measured for clipping.
        if (i == 2)
            child<QComboBox>(&dialog, "cboMountType")->setCurrentIndex(2);
        RenderCheck::saveScreenshot(&dialog, QStringLiteral("options-%1").arg(i));
        const QStringList clipped = RenderCheck::clippedTexts(&dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
}

void TestOptions::syncIcon_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("none") << 0 << "Start synchronizing files now.";
    // There is no separate singular wording; a count of one uses the same sentence as larger
    // counts.
    QTest::newRow("one") << 1 << "There are 1 file(s) to be synchronized.";
    QTest::newRow("many") << 1000 << "There are 1000 file(s) to be synchronized.";
}

void TestOptions::syncIcon()
{
    QFETCH(int, count);
    QFETCH(QString, toolTip);
    QAction action(QStringLiteral("Synchronize"), nullptr);
    // The first call leaves a tool tip and a picture for 7 files. The second must replace both,
    // which matters most for 0, where the plain state has to come back.
    Utils::syncStatusIcon(&action, 7);
    Utils::syncStatusIcon(&action, count);
    QCOMPARE(action.toolTip(), toolTip);
    if (!QFile::exists(QStringLiteral(":/res/refresh_32.png")))
        return; // the pictures come with the application's resources
    const QImage plain = QIcon(QStringLiteral(":/res/refresh_32.png")).pixmap(32).toImage();
    const QImage shown = action.icon().pixmap(32).toImage();
    // QIcon has no comparison, so rendered images are compared: with a count of 0 the picture is
    // the plain one, and with any other count in the table it must differ.
    QCOMPARE(shown == plain, count == 0);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
