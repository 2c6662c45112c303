/*
 * Moves the application's options between the settings file, the widgets and the running program.
 * AppOptions::load turns a file into values, fill puts values into the widgets, and applySettings
 * carries the widgets' state to the shared VYRSettings store, the main window's fields, MountType
 * and backupPath, then writes the file. OK and Cancel only close the dialog, so applySettings has
 * to be called after acceptance. The slots named on_ are connected by setupUi through their names;
 * other slots need an explicit connect.
 */
#include "optionsdialog.h"
#include "vyrdialog.h"

#include "ui_optionsdialog.h"

#include "appglobals.h"
#include "dokanworker.h"
#include "mainwindowservices.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A folder below the home folder, written the way the user knows it.
QString shortFolder(const QString &path)
{
    const QString home = QDir::homePath();
    // The slash is part of the comparison: with the home folder /home/u, the path /home/user2/x is
    // left as it is, while /home/u/Vaults becomes ~/Vaults. The home folder itself has no slash
    // after it and is shown in full.
    if (path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}
} // namespace

AppOptions AppOptions::fromSettings(const VYRSettings &s)
{
    // The fresh object supplies the fallback for each key, so a default is changed in the struct
    // and not here.
    AppOptions o;
    // toInt gives 0 for text that is no number, and the range check turns that into the default,
    // like any other value outside 1 to 4: both 0 and 7 end up as 3.
    o.encryptionMethod = s.value(key("encryptionMethod"), o.encryptionMethod).toInt();
    if (o.encryptionMethod < 1 || o.encryptionMethod > 4)
        o.encryptionMethod = AppOptions().encryptionMethod;
    o.passwordExpireDays = s.value(key("DayOfChangePasswordRemind"), o.passwordExpireDays).toInt();
    o.timeoutMinutes = s.value(key("MinuteOfTimeOut"), o.timeoutMinutes).toInt();
    o.doNotAsk = s.value(key("DoNotAsk"), o.doNotAsk).toBool();
    o.retention = s.value(key("RetentionBackup"), o.retention).toBool();
    o.numberOfBackups = s.value(key("NumberOfBackups"), o.numberOfBackups).toInt();
    o.backupLocation = s.value(key("BackupLocation"), o.backupLocation).toInt();
    o.mountType = s.value(key("MountType"), o.mountType).toInt();
    o.startOnLogin = s.value(key("StartOnLogin"), o.startOnLogin).toInt();
    o.vaultPassword = s.value(key("vaultpassword"), o.vaultPassword).toBool();
    return o;
}

// out must not be null. It is filled after a failed read too, so the caller has options to go on
// with whatever the result is.
int AppOptions::load(const QString &settingsFile, AppOptions *out)
{
    VYRSettings store;
    store.setFileName(settingsFile);
    const int result = store.read();
    if (result != 0)
        LOG_E << "the settings file is damaged or unreadable, using the default options:"
              << settingsFile;
    *out = fromSettings(store);
    return result;
}

OptionsDialog::OptionsDialog(MainWindowServices *parent)
    : VYRDialog(parent), ui(new Ui::OptionsDialog), mainWindow(parent)
{
    ui->setupUi(this);
    retranslateButtons();
    // editingFinished comes when Enter is pressed or the focus leaves the box, not at each change
    // of the value.
    connect(ui->spinBoxTimeout, &QSpinBox::editingFinished, this, &VYRDialog::On_UserAction);
    connect(ui->spinBoxPasswordExpire, &QSpinBox::editingFinished, this, &VYRDialog::On_UserAction);
    // The casts give the list one element type, which the radio buttons and the reset button
    // share.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->radAES128),
                               static_cast<QAbstractButton *>(ui->radAES256),
                               static_cast<QAbstractButton *>(ui->radAES512),
                               static_cast<QAbstractButton *>(ui->radAES1024),
                               static_cast<QAbstractButton *>(ui->btnResetConfirm)})
        connect(b, &QAbstractButton::released, this, &VYRDialog::On_UserAction);
    // The slot's name does not follow the on_object_signal pattern, so setupUi does not connect
    // it.
    connect(ui->chkRetention, &QCheckBox::clicked, this, &OptionsDialog::chkRetention_Click);
    // Called by hand: setupUi connects the slots last, so the selections the form starts with have
    // not reached them.
    updateBackupPath();
    on_cboMountType_currentIndexChanged(ui->cboMountType->currentIndex());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->gbAutoLogin->hide();
    ui->gbAutoStart->hide();
    ui->tabWidget->setCurrentIndex(0);
    // Every tab title and the longest mount explanation stay readable.
    ui->tabWidget->setUsesScrollButtons(false);
    ui->lblMountInfo->setMinimumHeight(ui->lblMountInfo->fontMetrics().lineSpacing() * 3);
    // Polishing applies the style's fonts first, so that sizeHint measures the final look.
    // expandedTo only lets the dialog grow beyond the form's size.
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
    on_cboMountType_currentIndexChanged(ui->cboMountType->currentIndex());
    // Showing the stored state is no change of it, so nothing is written.
    const QSignalBlocker blocker(ui->cbPassword);
    ui->cbPassword->setChecked(
        VYRSettings::globalValue(VYRSettings::settingsKey(key("vaultpassword")), false).toBool());
}

// Defined here, where ui_optionsdialog.h is included, because QScopedPointer needs the complete Ui
// class to delete it.
OptionsDialog::~OptionsDialog() = default;

// These two texts are looked up in the main window's translation context, not in the dialog's own.
// Call it after setupUi or retranslateUi, which set the form's texts.
void OptionsDialog::retranslateButtons()
{
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void OptionsDialog::checkAES128(bool checked) { ui->radAES128->setChecked(checked); }
void OptionsDialog::checkAES256(bool checked) { ui->radAES256->setChecked(checked); }
void OptionsDialog::checkAES512(bool checked) { ui->radAES512->setChecked(checked); }
void OptionsDialog::checkAES1024(bool checked) { ui->radAES1024->setChecked(checked); }
void OptionsDialog::setPasswordExpireDays(int days) { ui->spinBoxPasswordExpire->setValue(days); }
void OptionsDialog::setTimeoutMinutes(int minutes) { ui->spinBoxTimeout->setValue(minutes); }
void OptionsDialog::setResetConfirmEnabled(bool enabled) { ui->btnResetConfirm->setEnabled(enabled); }
void OptionsDialog::setSettingsFilePath(const QString &path) { settingsFilePath = path; }
// The number is a Qt::CheckState: 0 is unchecked, 1 partially checked and 2 checked. applySettings
// stores it in the same form, so a ticked box is kept as 2, not 1.
void OptionsDialog::setStartOnLogin(int checkState)
{
    ui->checkBox->setCheckState(static_cast<Qt::CheckState>(checkState));
}
void OptionsDialog::setBackupLocationIndex(int index) { ui->cboBackupLocation->setCurrentIndex(index); }
void OptionsDialog::setRetention(bool on) { ui->chkRetention->setChecked(on); }
void OptionsDialog::setNumberOfBackupsEnabled(bool enabled) { ui->spinBoxNumOfBackup->setEnabled(enabled); }
void OptionsDialog::setNumberOfBackups(int count) { ui->spinBoxNumOfBackup->setValue(count); }
void OptionsDialog::setMountType(int type) { ui->cboMountType->setCurrentIndex(type); }

void OptionsDialog::fill(const AppOptions &o)
{
    // fromSettings keeps the method within 1 to 4, so one of these calls gets true and the others
    // false; 3 checks radAES512.
    checkAES128(o.encryptionMethod == 1);
    checkAES256(o.encryptionMethod == 2);
    checkAES512(o.encryptionMethod == 3);
    checkAES1024(o.encryptionMethod == 4);
    setPasswordExpireDays(o.passwordExpireDays);
    setTimeoutMinutes(o.timeoutMinutes);
    setResetConfirmEnabled(o.doNotAsk);
    setStartOnLogin(o.startOnLogin);
    setBackupLocationIndex(o.backupLocation);
    setRetention(o.retention);
    // setChecked does not emit clicked, so chkRetention_Click does not run here and the count box
    // has to be enabled or disabled separately.
    setNumberOfBackupsEnabled(o.retention);
    setNumberOfBackups(o.numberOfBackups);
    setMountType(o.mountType);
}

int OptionsDialog::timeoutMinutes() const { return ui->spinBoxTimeout->value(); }
int OptionsDialog::passwordExpireDays() const { return ui->spinBoxPasswordExpire->value(); }

// The numbers match those in fill and applySettings; change them together. Without a checked
// button this falls back to 1, whereas applySettings then leaves the stored method alone.
int OptionsDialog::getEncryptMethod() const
{
    if (ui->radAES128->isChecked())
        return 1;
    if (ui->radAES256->isChecked())
        return 2;
    if (ui->radAES512->isChecked())
        return 3;
    if (ui->radAES1024->isChecked())
        return 4;
    LOG_E << "No encryption method selected, defaulting to AES128";
    return 1;
}

QString OptionsDialog::backupFolderFor(int index)
{
    // A combo box without a selection reports -1, which gives an empty text and so no tooltip.
    if (index != 0 && index != 1)
        return QString();
    return backupPathForLocation(index);
}

QString OptionsDialog::mountTypeDescription(int type)
{
    // The cases are the positions in cboMountType, whose index is also what gets stored;
    // reordering its items would change the meaning of stored values.
    switch (type) {
    case 0:
        return tr("Vaults are not mounted; their files are reached in this window only.");
    case 1:
        return tr("A loaded vault is mounted as a folder in %1.")
            .arg(shortFolder(DokanWorker::folderMountBase()));
    case 2:
        return tr("A loaded vault is mounted like a drive of its own, on a folder in %1 "
                  "that only you can open.")
            .arg(shortFolder(DokanWorker::driveMountBase()));
    default:
        return QString();
    }
}

void OptionsDialog::updateBackupPath()
{
    ui->BackupOptoins->setToolTip(backupFolderFor(ui->cboBackupLocation->currentIndex()));
}

bool OptionsDialog::writeSettings()
{
    VYRSettings *settings = VYRSettings::instance();
    if (settings->write() != 0) {
        LOG_E << "cannot write the settings file" << settings->fileName();
        return false;
    }
    return true;
}

void OptionsDialog::applySettings(bool resetConfirm)
{
    VYRSettings *settings = VYRSettings::instance();
    // The file name has to be set before writeSettings below; without one the shared store keeps
    // its current file.
    if (!settingsFilePath.isEmpty())
        settings->setFileName(settingsFilePath);

    // The order of the list gives the stored number: position 0 is stored as 1, and radAES1024 at
    // position 3 as 4.
    const QList<QRadioButton *> radios{ui->radAES128, ui->radAES256, ui->radAES512, ui->radAES1024};
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked()) {
            settings->setValue(key("encryptionMethod"), i + 1);
            if (mainWindow)
                mainWindow->encryptionMethod = i + 1;
            break;
        }
    }
    if (resetConfirm)
        settings->setValue(key("DoNotAsk"), false);
    settings->setValue(key("DayOfChangePasswordRemind"), ui->spinBoxPasswordExpire->value());
    settings->setValue(key("MinuteOfTimeOut"), ui->spinBoxTimeout->value());

    const bool retention = ui->chkRetention->isChecked();
    settings->setValue(key("RetentionBackup"), retention);
    // The counts are compared with the main window's running value, or with the AppOptions default
    // when there is no main window.
    int currentBackups = mainWindow ? mainWindow->NumberOfBackups : AppOptions().numberOfBackups;
    if (mainWindow)
        mainWindow->RetentionBackup = retention;
    // A new count is taken over only while retention is on. With 5 running and 8 in the box, 8 is
    // stored if the box is ticked; otherwise 5 stays in force.
    if (retention && ui->spinBoxNumOfBackup->value() != currentBackups) {
        settings->setValue(key("NumberOfBackups"), ui->spinBoxNumOfBackup->value());
        if (mainWindow)
            mainWindow->NumberOfBackups = ui->spinBoxNumOfBackup->value();
    }

    const int location = ui->cboBackupLocation->currentIndex();
    const int currentLocation = mainWindow ? mainWindow->BackupLocation : AppOptions().backupLocation;
    if (location != currentLocation) {
        settings->setValue(key("BackupLocation"), location);
        if (mainWindow)
            mainWindow->BackupLocation = location;
        backupPath = backupPathForLocation(location);
    }

    const int mountType = ui->cboMountType->currentIndex();
    // MountType is updated along with the setting, so applying the same choice again does not
    // bring up the restart notice a second time.
    if (mountType != MountType.load()) {
        settings->setValue(key("MountType"), mountType);
        MountType.store(mountType);
        const QString title = QStringLiteral("VYR Brendle") + QChar(0x2122);
        const QString text = tr("You will need to restart the application for these changes to take effect");
        if (mainWindow)
            mainWindow->showMessage(QMessageBox::Information, title, text,
                                    {QCoreApplication::translate("MainWindowClass", "OK")});
        else {
            QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
            execModal(&box);
        }
    }
    settings->setValue(key("StartOnLogin"), static_cast<int>(ui->checkBox->checkState()));
    writeSettings();
}

void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

// The signal is emitted after the store has been changed, so a receiver that reads DoNotAsk there
// finds false. Cancel does not bring the old value back.
void OptionsDialog::on_btnResetConfirm_clicked()
{
    ui->btnResetConfirm->setEnabled(false);
    VYRSettings::instance()->setValue(key("DoNotAsk"), false);
    writeSettings();
    emit saveReset();
}

void OptionsDialog::chkRetention_Click()
{
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int)
{
    updateBackupPath();
}

void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    // Any state but 0 (unchecked) counts as on. The value is stored at the click, so Cancel does
    // not undo it.
    VYRSettings::instance()->setValue(key("vaultpassword"), state != 0);
    writeSettings();
}

void OptionsDialog::on_cboMountType_currentIndexChanged(int index)
{
    const QString text = mountTypeDescription(index);
    ui->lblMountInfo->setText(text);
    ui->cboMountType->setToolTip(text);
}

void OptionsDialog::changeEvent(QEvent *e)
{
    VYRDialog::changeEvent(e);
    // retranslateUi renews only the form's own texts. The button labels, the tooltips and the
    // mount explanation are set in code and have to follow it.
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateButtons();
        updateBackupPath();
        on_cboMountType_currentIndexChanged(ui->cboMountType->currentIndex());
    }
}
