/*
 * Runs the first-run dialog: licence, choice of computer and flash drive, password, copy of the
 * application, done. The install page prepares settings files and may connect vaults found on the
 * disk; the password page's Next then either makes new vaults or writes the vault lists again
 * under the new password. That step runs under a SetupJournal, so a failure puts everything back
 * and the user can try again. The pages share the master key, the install type and the flags that
 * tell which route applies. Once the vaults exist the password is locked, and a drive set up from
 * a computer goes on to the download and copy.
 */
#include "vyrregister.h"
#include "passwordrules.h"
#include "ui_vyrregister.h"

#include "appglobals.h"
#include "fileutils.h"
#include "flashappcopier.h"
#include "sectiondelegate.h"
#include "setupjournal.h"
#include "utils.h"
#include "vaultlayout.h"
#include "vyrcryptofile.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrlogger.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"
#include "windowsutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>

#include <limits>

namespace {

// Built before any translation is installed, so always shown as written.
const QStringList kStepTitles = {
    QStringLiteral("User License"),
    QStringLiteral("Install on device"),
    QStringLiteral("Create a password"),
    QStringLiteral("Done !"),
};

const QString kVaultFolderName = QStringLiteral("VYRBrendle Vault");
const QString kSettingsFolderName = QStringLiteral("VYRBrendle Settings");
// Its presence in a settings folder marks that folder as in use: the undo then leaves the folder
// alone and the password page offers no way back.
const QString kVaultListName = QStringLiteral("filesystem.dat");
// Used for vaults made here. A vault that is connected instead keeps the cipher id read from its
// version file.
constexpr int kNewVaultCipherId = 3;

QString mainWindowText(const char *text)
{
    return QCoreApplication::translate("MainWindowClass", text);
}

// Makes two spellings of a path comparable: "/d/./config.dat" and "/d/config.dat" give the same
// string. Symbolic links are not resolved.
QString samePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The files that make a folder a vault; a new vault is never written over them.
} // namespace

VYRRegister::VYRRegister(const Setup &setup, QWidget *parent)
    : QDialog(parent), m_setup(setup), ui(new Ui::VYRRegister)
{
    ui->setupUi(this);
    new VYRActivityWatcher(this, [this] { emit userAction(); }, true);
    stepModel = new QStandardItemModel(this);
    stepDelegate = new SectionDelegate(this);
    ui->listView->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listView->setModel(stepModel);
    ui->listView->setItemDelegate(stepDelegate);

    // The mismatch line is 15 pixels high where that fits its text; larger
    // default fonts would cut it off.
    ui->lblPasswordMatch->setText(mainWindowText("Passwords do not match"));
    // The text is set before this line just so that sizeHint() measures it: a hint of 22 gives a
    // height of 22, a hint of 12 gives 15.
    ui->lblPasswordMatch->setFixedHeight(qMax(15, ui->lblPasswordMatch->sizeHint().height()));
    ui->lblPasswordMatch->clear();

    // The length advice sits in the rules box below the rules, wrapped to
    // the box's width.
    auto *lengthAdvice = new QLabel(ui->frame_2);
    lengthAdvice->setObjectName(QStringLiteral("lblPasswordLength"));
    lengthAdvice->setWordWrap(true);
    lengthAdvice->setText(passwordLengthAdvice());
    ui->verticalLayout_rules->addWidget(lengthAdvice);

    // The keyboard is a callback handed in with the setup; without one both buttons stay disabled
    // and openKeyboardFor() returns at once.
    const bool keyboard = bool(m_setup.virtualKeyboard);
    ui->btnVK1->setEnabled(keyboard);
    ui->btnVK2->setEnabled(keyboard);

    currentPage = TermsPage;
    updateStep();
    updateButtons();
    ui->stackedWidget->setCurrentIndex(TermsPage);

    // A double click on a drive acts like Next, which is why selectUSBNext() checks the page and
    // the choices itself.
    connect(ui->treeWidget, &QTreeWidget::doubleClicked, this, &VYRRegister::selectUSBNext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

VYRRegister::~VYRRegister()
{
    delete ui;
}

QStringList VYRRegister::stepTitles()
{
    return kStepTitles;
}

QString VYRRegister::productTitle()
{
    return QStringLiteral("VYR Brendle") + QChar(0x2122);
}

// Copies the rules that come from evaluate(). The hint rule is not among them, though
// passwordRulesMet() asks for it as well.
FirstRunPasswordRules VYRRegister::getRules() const
{
    FirstRunPasswordRules rules;
    rules.length = ruleLength;
    rules.upperLower = ruleCase;
    rules.digit = ruleDigit;
    rules.special = ruleSpecial;
    rules.match = ruleMatch;
    rules.ascii = ruleAscii;
    return rules;
}

void VYRRegister::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's empty design texts would wipe what the wizard filled in.
    const QString host = ui->lblHostname->text();
    const QString machine = ui->lblMachineGuid->text();
    const QString mismatch = ui->lblPasswordMatch->text();
    ui->retranslateUi(this);
    ui->lblHostname->setText(host);
    ui->lblMachineGuid->setText(machine);
    ui->lblPasswordMatch->setText(mismatch);
    // This label is created in the constructor and is not part of the form, so retranslateUi()
    // does not reach it; it is found by its object name.
    if (auto *lengthAdvice = findChild<QLabel *>(QStringLiteral("lblPasswordLength")))
        lengthAdvice->setText(passwordLengthAdvice());
}

// ---- pages, steps and buttons -------------------------------------------------

void VYRRegister::switchToPage(int page)
{
    // Has to be set first: the step list, the captions and the enabled states are worked out from
    // currentPage, not from the index of the stacked widget.
    currentPage = page;
    updateStep();
    updateButtons();
    ui->stackedWidget->setCurrentIndex(page);
}

// Maps the pages onto the four titles of the step list. The password and copy pages share step 2,
// so the list does not move on until the done page gives step 3.
void VYRRegister::updateStep()
{
    switch (currentPage) {
    case TermsPage:
        currentStep = 0;
        break;
    case InstallPage:
        currentStep = 1;
        break;
    case PasswordPage:
    case CopyPage:
        currentStep = 2;
        break;
    default:
        currentStep = 3;
        break;
    }
    rebuildStepList();
}

void VYRRegister::rebuildStepList()
{
    steps.clear();
    stepModel->clear();
    for (int i = 0; i < kStepTitles.size(); ++i) {
        WizardStep step;
        step.title = kStepTitles.at(i);
        step.index = i;
        // With currentStep 2, rows 0 and 1 become Done, row 2 Current and row 3 Later.
        step.state = i < currentStep ? WizardStep::Done
                                     : (i == currentStep ? WizardStep::Current : WizardStep::Later);
        steps.append(step);
    }
    updateButtonCaptions();
    updateButtons();
    fillStepModel();
}

// Only appends, so the caller must have cleared the model, as rebuildStepList() does; otherwise
// the titles would show twice. The model takes ownership of the rows and deletes them when it is
// cleared.
void VYRRegister::fillStepModel()
{
    for (const WizardStep &step : qAsConst(steps)) {
        auto *row = new QStandardItem;
        row->setData(step.title, SectionDelegate::TitleRole);
        row->setData(step.index, SectionDelegate::IndexRole);
        row->setData(step.state, SectionDelegate::StateRole);
        row->setEditable(false);
        stepModel->appendRow(row);
    }
}

// Back on the password page depends on what is already on the disk, and the copy page's Next reads
// "Retry" after a failed copy. A change of either state without a page switch needs another call,
// as in copyAppToFlash().
void VYRRegister::updateButtonCaptions()
{
    const QString back = tr("Back");
    const QString next = tr("Next");
    switch (currentPage) {
    case TermsPage:
        setButtonCaptions(false, true, back, next);
        break;
    case InstallPage:
        setButtonCaptions(true, true, back, next);
        break;
    case PasswordPage:
        setButtonCaptions(canLeavePasswordPage(), true, back, next);
        break;
    case CopyPage:
        setButtonCaptions(true, true, back, copyFailed ? tr("Retry") : next);
        break;
    default:
        setButtonCaptions(false, true, back, tr("Finish"));
        break;
    }
}

void VYRRegister::setButtonCaptions(bool backVisible, bool nextVisible, const QString &back,
                                    const QString &next)
{
    ui->pushButtonPrevious->setVisible(backVisible);
    ui->pushButtonNext->setVisible(nextVisible);
    ui->pushButtonPrevious->setText(back);
    ui->pushButtonNext->setText(next);
}

// The box is enabled only when addStickItems() listed at least one drive, so a disabled box means
// there is nothing to install on.
bool VYRRegister::driveRowChosen() const
{
    return ui->chkRegFlash->isEnabled() && ui->treeWidget->currentItem() != nullptr;
}

void VYRRegister::updateButtons()
{
    switch (currentPage) {
    case TermsPage:
        setButtonsEnabled(true, ui->checkBox->isChecked());
        break;
    case InstallPage: {
        // A ticked flash-drive box needs a drive row to install on.
        const bool desktop = ui->chkRegDesktop->isChecked();
        const bool flash = ui->chkRegFlash->isChecked();
        // Desktop alone passes; flash, with or without desktop, passes only with a drive row;
        // nothing ticked fails.
        setButtonsEnabled(true, (desktop || flash) && (!flash || driveRowChosen()));
        break;
    }
    case PasswordPage:
        // Once the vaults exist, Next must work whatever the rules say, so that a user who came
        // back from the copy page can go forward again.
        setButtonsEnabled(true, vaultsCreated || passwordRulesMet());
        break;
    case CopyPage:
        setButtonsEnabled(true, true);
        break;
    default:
        setButtonsEnabled(false, true);
        break;
    }
}

void VYRRegister::setButtonsEnabled(bool backEnabled, bool nextEnabled)
{
    ui->pushButtonPrevious->setEnabled(backEnabled);
    ui->pushButtonNext->setEnabled(nextEnabled);
}

bool VYRRegister::passwordRulesMet() const
{
    return ruleLength && ruleCase && ruleDigit && ruleSpecial && ruleMatch && ruleAscii && ruleHint;
}

void VYRRegister::on_pushButtonNext_clicked()
{
    // Repeats the check of the enabled state, so that a direct call of this slot cannot get past a
    // page whose conditions are not met.
    if (!ui->pushButtonNext->isEnabled() || currentPage >= ui->stackedWidget->count())
        return;
    switch (currentPage) {
    case TermsPage:
        // Comes before the boxes are set below, because it may disable and untick the flash box
        // itself when no drive is usable.
        addStickItems();
        ui->lblMachineGuid->setText(WindowsUtils::getMachineGuid());
        ui->lblHostname->setText(Utils::getHostName());
        // Started from a flash drive, the wizard sets up that drive and not the computer, so the
        // desktop choice is switched off.
        if (m_setup.runningFromFlash) {
            ui->chkRegDesktop->setChecked(false);
            ui->chkRegDesktop->setEnabled(false);
            ui->txtHostname->setEnabled(false);
            ui->lblHostname->setEnabled(false);
            ui->txtId->setEnabled(false);
            ui->lblMachineGuid->setEnabled(false);
            // Ticked even if no drive was listed. Then driveRowChosen() is false, and Next on the
            // install page stays disabled.
            ui->chkRegFlash->setChecked(true);
        } else {
            ui->chkRegDesktop->setEnabled(true);
            ui->chkRegDesktop->setChecked(true);
        }
        updateButtons();
        switchToPage(InstallPage);
        break;
    case InstallPage:
        selectUSBNext();
        break;
    case PasswordPage:
        finishCreatePass();
        break;
    case CopyPage:
        // After a failed copy Next tries it again: the done page never
        // follows a drive that lacks the application.
        if (copyFailed)
            copyAppToFlash();
        else
            switchToPage(DonePage);
        break;
    case DonePage:
        // accept() comes first because it hides the dialog. Closing a QDialog that is still
        // visible runs reject(), and with it undoPreparedSettings().
        accept();
        close();
        break;
    default:
        break;
    }
}

void VYRRegister::on_pushButtonPrevious_clicked()
{
    switch (currentPage) {
    case InstallPage:
        switchToPage(TermsPage);
        break;
    case PasswordPage:
        // The install page's Next makes its settings files again.
        if (!canLeavePasswordPage())
            break;
        undoPreparedSettings();
        // addExistingVault() decides this anew when the install page is left again, perhaps with
        // another install type.
        driveVaultPending = false;
        switchToPage(InstallPage);
        break;
    case CopyPage:
        ui->lnePassword->setFocus(Qt::OtherFocusReason);
        switchToPage(PasswordPage);
        break;
    default:
        break;
    }
}

void VYRRegister::on_checkBox_stateChanged(int)
{
    updateButtons();
}

void VYRRegister::on_chkRegDesktop_clicked()
{
    updateButtons();
}

void VYRRegister::on_chkRegFlash_clicked()
{
    updateButtons();
}

// ---- password page -------------------------------------------------------------

void VYRRegister::on_lnePassword_textChanged(const QString &)
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    const FirstRunPasswordRules rules = FirstRunPasswordRules::evaluate(p, r);
    ruleLength = rules.length;
    ui->chk6Character->setChecked(ruleLength);
    ruleCase = rules.upperLower;
    ui->chkUpperLower->setChecked(ruleCase);
    ruleDigit = rules.digit;
    ui->chkNumeric->setChecked(ruleDigit);
    ruleSpecial = rules.special;
    ui->chkSpecialCharacter->setChecked(ruleSpecial);
    ruleMatch = rules.match;
    // A mismatch is reported only when both fields hold text: "Abc" against an empty second field
    // shows nothing yet, although ruleMatch may already be false.
    showPasswordProblem(!p.isEmpty() && !r.isEmpty() && p != r);
    ruleAscii = rules.ascii;
    if (!ruleAscii) {
        // Clearing runs this handler again for the empty text.
        ui->lnePassword->clear();
        showWarning(mainWindowText("Please use English characters"));
    }
    // Reads the rule members, so after a refused character it uses what the nested run stored for
    // the emptied field, not the local copies above.
    updateButtons();
}

// Only the match depends on this field, so the other rules keep their values. An empty field fails
// the match without showing the line; text here while the first field is empty does show it.
void VYRRegister::on_lneRePassword_textChanged(const QString &)
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    ruleMatch = p == r && !p.isEmpty();
    showPasswordProblem(!ruleMatch && !r.isEmpty());
    updateButtons();
}

void VYRRegister::on_PasswordHint_textChanged(const QString &)
{
    const QString p = ui->lnePassword->text();
    const QString r = ui->lneRePassword->text();
    // Called for its side effect as well: it works out ruleHint, which updateButtons() needs on
    // the next line.
    showPasswordProblem(!p.isEmpty() && !r.isEmpty() && p != r);
    updateButtons();
}

// Shows one problem at a time, and a mismatch goes before a revealing hint. ruleHint is updated in
// both cases, so a bad hint blocks Next even while the label speaks of the mismatch.
void VYRRegister::showPasswordProblem(bool mismatch)
{
    ruleHint = !hintRevealsPassword(ui->lnePassword->text(), ui->PasswordHint->text());
    if (mismatch)
        ui->lblPasswordMatch->setText(mainWindowText("Passwords do not match"));
    else if (!ruleHint)
        ui->lblPasswordMatch->setText(
            QCoreApplication::translate("ChangePasswordDialog", "The hint must not contain the password"));
    else
        ui->lblPasswordMatch->clear();
}

void VYRRegister::openKeyboardFor(QLineEdit *field)
{
    // The fields turn read-only once the vaults are made; setText() would still change them, so
    // the check has to be here.
    if (!m_setup.virtualKeyboard || field->isReadOnly())
        return;
    QString text;
    const QString title = windowTitle() + mainWindowText(" - Virtual Keyboard");
    // Setting the text fires textChanged, so the rules are checked as for typed input. The field
    // stays as it was when the callback returns false.
    if (m_setup.virtualKeyboard(this, title, &text))
        field->setText(text);
}

void VYRRegister::on_btnVK1_clicked()
{
    openKeyboardFor(ui->lnePassword);
}

void VYRRegister::on_btnVK2_clicked()
{
    openKeyboardFor(ui->lneRePassword);
}

// ---- questions and notices -----------------------------------------------------

bool VYRRegister::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, productTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    box.setButtonText(QMessageBox::Ok, mainWindowText(" Yes "));
    box.setButtonText(QMessageBox::Cancel, mainWindowText(" No "));
    box.setDefaultButton(QMessageBox::Ok);
    // Escape counts as "No", so dismissing a question never takes over a vault.
    box.setEscapeButton(QMessageBox::Cancel);
    return execModal(&box) == QMessageBox::Ok;
}

// Returns false and leaves *text untouched when the dialog is cancelled.
bool VYRRegister::askVaultPassword(QString *text)
{
    VYRInputDialog dialog(this, windowTitle(), tr("Enter your password to unlock the vault:"));
    dialog.setTextEchoMode(QLineEdit::Password);
    if (execModal(&dialog) != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

void VYRRegister::showInformation(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    execModal(&box);
}

void VYRRegister::showWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    execModal(&box);
}

// ---- install page --------------------------------------------------------------

void VYRRegister::addStickItems()
{
    // The list of drives is refreshed each time the licence page is left, so a drive plugged in
    // meanwhile appears after going Back and Next again.
    VYRStickManager::update();
    const QList<UsbDriveInfo> drives = VYRStickManager::drives();
    // The root ends with "/", the application folder does not.
    const QString appFolder = m_setup.applicationFolder + QLatin1Char('/');

    QList<QTreeWidgetItem *> rows;
    QTreeWidgetItem *preselected = nullptr;
    for (const UsbDriveInfo &drive : drives) {
        if (!QDir(drive.root).isReadable())
            continue;
        // The added slash makes the prefix test hold at the drive's root as well: an application
        // folder "/media/stick" becomes "/media/stick/" and matches the root of that name.
        const bool runsHere = appFolder.startsWith(drive.root);
        // Run from a drive, the settings that start-up reads are that drive's:
        // setting up another one would leave them without a vault list.
        if (m_setup.runningFromFlash && !runsHere)
            continue;
        LOG_I << "Drive" << drive.root << "is a flash drive with serial number" << drive.serial;
        qint64 total = 0;
        if (!Utils::getTotalDisk(drive.root, &total)) {
            LOG_E << "Error detecting toal disk space, skipping";
            continue;
        }
        auto *row = new QTreeWidgetItem;
        row->setText(0, drive.root);
        // selectUSBNext() reads the root from this role, not from the visible text; the serial
        // number is read from column 1.
        row->setData(0, Qt::UserRole, drive.root);
        row->setText(1, drive.serial);
        row->setText(2, Brendle::FileUtils::sizeToString(total));
        rows.append(row);
        if (runsHere)
            preselected = row;
    }
    // The drive the application runs from is preferred; without one the first row is taken.
    if (!preselected && !rows.isEmpty())
        preselected = rows.first();

    ui->treeWidget->clear();
    ui->treeWidget->addTopLevelItems(rows);
    if (!rows.isEmpty())
        ui->treeWidget->setCurrentItem(rows.first());
    ui->treeWidget->setColumnWidth(0, 100);
    ui->treeWidget->setColumnWidth(1, 200);
    if (preselected)
        ui->treeWidget->setCurrentItem(preselected);

    const bool any = !rows.isEmpty();
    ui->treeWidget->setEnabled(any);
    ui->chkRegFlash->setEnabled(any);
    ui->txtSelectUSB->setEnabled(any);
    if (!any)
        ui->chkRegFlash->setChecked(false);
}

// Ends the install page: works out the paths, prepares settings folders and files, offers vaults
// that are already there, then shows the password page. It can be reached by Next or by a double
// click, so it checks for itself that the choice is complete. The checks return before anything is
// written.
void VYRRegister::selectUSBNext()
{
    if (currentPage != InstallPage)
        return;
    const bool desktop = ui->chkRegDesktop->isChecked();
    const bool flash = ui->chkRegFlash->isChecked();
    if (!desktop && !flash)
        return;
    QTreeWidgetItem *row = ui->treeWidget->currentItem();
    if (flash && (!row || !driveRowChosen()))
        return;
    // A drive set up from a computer needs the application package: without
    // a server to fetch it from, that is said before anything is written.
    const QUrl package = m_setup.appCopier ? m_setup.appCopier->packageUrl() : QUrl();
    if (flash && !m_setup.runningFromFlash && (package.isEmpty() || package.isRelative())) {
        LOG_I << "no update server is configured: no flash drive set up";
        showInformation(QCoreApplication::translate(
            "MainWindow", "This build has no update server, so it cannot download the application "
                          "that a new flash drive needs."));
        return;
    }

    const QString home = m_setup.homeFolder;
    const QString data = m_setup.dataFolder;
    localSettingsFolder = data + QLatin1Char('/') + kSettingsFolderName;
    localConfigFile = localSettingsFolder + QStringLiteral("/config.dat");
    if (flash) {
        driveRoot = row->data(0, Qt::UserRole).toString();
        // The drive's root already ends with "/", unlike the data and home folders: "E:/" gives
        // "E:/VYRBrendle Settings".
        driveSettingsFolder = driveRoot + kSettingsFolderName;
        driveConfigFile = driveSettingsFolder + QStringLiteral("/config.dat");
        driveVaultFolder = driveRoot + kVaultFolderName;
    }
    if (desktop && flash) {
        // The computer's id identifies an installation that includes the computer, and the drive's
        // serial number is then kept apart. For a drive alone the serial number itself becomes
        // deviceId.
        installType = InstallBoth;
        deviceId = ui->lblMachineGuid->text();
        driveSerial = row->text(1);
        localVaultFolder = home + QLatin1Char('/') + kVaultFolderName;
    } else if (desktop) {
        installType = InstallComputer;
        deviceId = ui->lblMachineGuid->text();
        localVaultFolder = home + QLatin1Char('/') + kVaultFolderName;
    } else {
        installType = InstallFlashDrive;
        deviceId = row->text(1);
    }
    LOG_I << "Registering USB serial number" << deviceId;

    // Must run before the settings files are written: it notes whether config.dat existed, and a
    // file written earlier would look like one of the user's.
    makeSettingsFolders(installType);
    if (installType != InstallFlashDrive)
        writeSettingsFile(localConfigFile);
    if (installType != InstallComputer)
        writeSettingsFile(driveConfigFile);

    // Runs before the page switch, because a vault connected here makes canLeavePasswordPage()
    // false and so hides Back.
    addExistingVault();

    ui->lnePassword->setFocus(Qt::OtherFocusReason);
    switchToPage(PasswordPage);
}

int VYRRegister::makeSettingsFolders(int type)
{
    if (type == InstallFlashDrive || type == InstallBoth)
        prepareSettingsFolder(driveSettingsFolder);
    if (type == InstallComputer || type == InstallBoth)
        prepareSettingsFolder(localSettingsFolder);
    return 0;
}

// Notes what was missing before anything is created, for undoPreparedSettings(). A folder that
// existed without config.dat gives folderMade false and configMade true, so undoing removes just
// the file.
void VYRRegister::prepareSettingsFolder(const QString &folder)
{
    PreparedSettings prepared;
    prepared.folder = folder;
    prepared.folderMade = !QFileInfo::exists(folder);
    prepared.configMade = !QFileInfo::exists(folder + QStringLiteral("/config.dat"));
    if (!Brendle::FileUtils::makePrivatePath(folder))
        LOG_E << "cannot create settings folder" << folder;
    preparedSettings.append(prepared);
}

void VYRRegister::writeSettingsFile(const QString &configFile)
{
    // The running program's own settings are written through their own object. A second store on
    // the same file would read and write it behind that object's back, without its unsaved values.
    if (m_setup.settings && samePath(m_setup.settings->fileName()) == samePath(configFile)) {
        m_setup.settings->write();
        return;
    }
    VYRSettings store;
    store.setFileName(configFile);
    // Read first, so that what an existing file holds is loaded before the file is written again.
    store.read();
    store.write();
}

// Takes back what the install page made, for Back and for a cancelled wizard. A folder that has a
// vault list by now is in use and is left whole; files and folders that were there before are
// kept. The list is cleared at the end, so a second call does nothing.
void VYRRegister::undoPreparedSettings()
{
    for (const PreparedSettings &prepared : qAsConst(preparedSettings)) {
        if (QFileInfo::exists(prepared.folder + QLatin1Char('/') + kVaultListName))
            continue;
        if (prepared.configMade)
            QFile::remove(prepared.folder + QStringLiteral("/config.dat"));
        if (prepared.folderMade)
            QDir().rmdir(prepared.folder); // only when nothing else is in it
    }
    preparedSettings.clear();
}

// Going back is possible only while the install page's work can be undone: no vaults made, none
// connected to the root, and no vault list in a prepared folder. An older list found there also
// closes the way back.
bool VYRRegister::canLeavePasswordPage() const
{
    if (vaultsCreated || !VYRFileSystem::instance()->children().isEmpty())
        return false;
    for (const PreparedSettings &prepared : preparedSettings) {
        if (QFileInfo::exists(prepared.folder + QLatin1Char('/') + kVaultListName))
            return false;
    }
    return true;
}

// Cancelling removes the prepared settings files. After a successful creation the folders that
// hold a vault list stay, since the undo skips them.
void VYRRegister::reject()
{
    undoPreparedSettings();
    QDialog::reject();
}

// ---- new vaults ----------------------------------------------------------------

QString VYRRegister::uniqueFlashDriveName()
{
    const QString base = mainWindowText("Flash Drive");
    VYRFileSystem *root = VYRFileSystem::instance();
    QString name = base;
    // The first free name wins: with "Flash Drive" and "Flash Drive1" taken, the result is "Flash
    // Drive2".
    for (int n = 1; root->findChild(name); ++n)
        name = base + QString::number(n);
    return name;
}

// Saves the root's vault list under the current master key, and refuses while no password has set
// one. With a journal the old file is remembered and the folder made if needed. Calls from the
// install page pass nullptr: their lists are not undone, and the folder must already be there.
bool VYRRegister::writeVaultList(const QString &settingsFolder, SetupJournal *journal)
{
    if (!masterKeyKnown) {
        LOG_E << "error saving vault list" << "no master password yet";
        return false;
    }
    const QString fileName = settingsFolder + QLatin1Char('/') + kVaultListName;
    if (journal) {
        // Must come before the save, since the journal keeps whatever the file holds at this
        // moment.
        journal->keepFile(fileName);
        if (!journal->makeFolder(settingsFolder, true)) {
            LOG_E << "error saving vault list";
            return false;
        }
    }
    if (VYRFileSystem::instance()->saveToFile(fileName, masterKey) != 0) {
        LOG_E << "error saving vault list";
        return false;
    }
    return true;
}

// Only a folder that cannot be made stops the setup; closing an old empty folder and setting the
// icon do not change the result. The journal records the folder only if it was missing, so a
// rollback leaves one that was there before.
bool VYRRegister::makeVaultFolder(const QString &folder, SetupJournal &journal)
{
    if (!journal.makeFolder(folder, true))
        return false;
    // A folder left from before, still empty, is closed as a new one is.
    if (!Brendle::FileUtils::closeEmptyFolder(folder))
        LOG_W << "the vault folder is not empty or not this user's: its mode is left as it is" << folder;
    // Someone else's vault is refused further on: nothing is added to it.
    if (!VYRVault::folderHoldsVaultFiles(folder))
        Utils::setFolderIcon(folder);
    return true;
}

// Makes a vault and writes its key chain, version file and index, naming each file to the journal
// before it is written. Needs masterKey to be set. Throws when the folder already holds a vault
// and returns nullptr for other failures; the caller then rolls the journal back. failureShown
// tells finishCreatePass() that the user has already seen a message.
VYRVault *VYRRegister::newDefaultVault(const QString &name, const QString &vaultFolder,
                                       const VYRKey &vaultKey, SetupJournal &journal)
{
    // Writing a new key chain and index over a vault would make its files
    // unreadable: that vault is to be added, not created.
    if (VYRVault::folderHoldsVaultFiles(vaultFolder))
        throw VYRException(tr("The folder %1 already holds a vault. Use \"Add an existing vault\" "
                              "to add it to your vaults.")
                               .arg(QDir::toNativeSeparators(vaultFolder)));

    VYRFileSystem *root = VYRFileSystem::instance();
    VYRVault *v = root->addVault(name, vaultFolder, kNewVaultCipherId, vaultKey);
    if (!v)
        return nullptr;
    // Recorded as soon as the vault exists, so that each failure below can be undone by the
    // caller's rollback.
    journal.addVault(v);

    // Works on a copy: the vault itself uses the plain key, while the key chain stores it
    // encrypted with the master key. Opening the vault later therefore needs the password.
    VYRKey wrapped = vaultKey;
    wrapped.encrypt(masterKey);
    journal.keepFile(v->getKeychainFileName());
    VYRKeyChain keyChain(v->getKeychainFileName());
    if (keyChain.setKey(QString(), wrapped) != 0) {
        LOG_E << "unable to write key file";
        showInformation(tr("Unable to write vault structure. This program cannot continue."));
        failureShown = true;
        return nullptr;
    }

    root->addVaultItem(v);
    // A new vault starts with an empty tree in memory, which is what its
    // first index holds.
    v->setLoaded(true);
    journal.keepFile(v->getVersionFileName());
    journal.keepFile(v->getIndexFileName());
    if (v->saveVaultVersion() != 0 || v->save() != 0) {
        showInformation(tr("Unable to write vault structure. This program cannot continue."));
        failureShown = true;
        return nullptr;
    }
    // Reading the index back proves the key opens it.
    if (v->load() != 0) {
        LOG_E << "new vault" << name << "does not load";
        showInformation(tr("Unable to write vault structure. This program cannot continue."));
        failureShown = true;
        return nullptr;
    }
    return v;
}

// Creates the vaults and lists for the chosen install type when no existing vault was asked about
// on the install page. False means that the caller must roll back; exceptions are turned into a
// warning here and do not leave this method.
bool VYRRegister::registerStick(SetupJournal &journal)
{
    try {
        masterKey = VYRKey(ui->lnePassword->text(), false);
        masterKeyKnown = true;
        const VYRKey k; // one fresh random key for every vault made here

        if (installType == InstallBoth) {
            if (!makeVaultFolder(localVaultFolder, journal))
                return false;
            // The drive may hold a vault although the computer has none: addExistingVault()
            // returns early in that case and leaves the question to this place.
            if (QFileInfo::exists(driveVaultFolder)) {
                VYRKey k2;
                // The password typed on this page stays the master password;
                // the drive's vault keeps its own in its key chain.
                const VYRKey newMaster = masterKey;
                // An answer of 0 also comes back when the vault has no index file, so the index is
                // checked again before connecting. A refusal still gets the drive its vault list,
                // without that vault.
                const int answer = askPasswordToLoadVault(
                    driveVaultFolder, &k2,
                    tr("A vault already exists on the flash drive. Do you want to use that vault?"));
                // A correct password for the drive's vault has just replaced masterKey; without
                // this line the lists and the new vault would be bound to that password.
                masterKey = newMaster;
                if (answer == 0) {
                    if (QFileInfo::exists(Brendle::VaultLayout(driveVaultFolder).indexFile())) {
                        // connectVault() writes this list without a journal, so the earlier
                        // content has to be remembered before the call.
                        journal.keepFile(driveSettingsFolder + QLatin1Char('/') + kVaultListName);
                        VYRVault *taken = connectVault(driveSettingsFolder, driveVaultFolder, k2);
                        if (!taken)
                            return false;
                        // Undoing this step takes it out of the list again.
                        journal.addVault(taken);
                        if (!writeVaultList(driveSettingsFolder, &journal))
                            return false;
                    }
                } else if (!writeVaultList(driveSettingsFolder, &journal)) {
                    return false;
                }
            } else {
                if (!makeVaultFolder(driveVaultFolder, journal)
                    || !newDefaultVault(uniqueFlashDriveName(), driveVaultFolder, k, journal)
                    || !writeVaultList(driveSettingsFolder, &journal))
                    return false;
            }
            // Added after the drive's list was written, so that list is saved while this vault is
            // not yet in the root; the computer's list is saved with it.
            if (!newDefaultVault(QStringLiteral("Personal Vault"), localVaultFolder, k, journal)
                || !writeVaultList(localSettingsFolder, &journal))
                return false;
        } else if (installType == InstallComputer) {
            if (!makeVaultFolder(localVaultFolder, journal)
                || !newDefaultVault(QStringLiteral("Personal Vault"), localVaultFolder, k, journal)
                || !writeVaultList(localSettingsFolder, &journal))
                return false;
        } else {
            if (!makeVaultFolder(driveVaultFolder, journal)
                || !newDefaultVault(uniqueFlashDriveName(), driveVaultFolder, k, journal)
                || !writeVaultList(driveSettingsFolder, &journal))
                return false;
            // Set up from a computer, the drive's vault is entered in the computer's list too.
            // Started from the drive, the computer is left untouched.
            if (!m_setup.runningFromFlash && !writeVaultList(localSettingsFolder, &journal))
                return false;
        }
        return true;
    } catch (const VYRException &e) {
        showWarning(e.message());
        failureShown = true;
        return false;
    }
}

// The route for a vault that was found on the install page. The lists written then were saved
// under the vault's own password, so they are written again under the new master key. The key
// chains of the connected vaults are not changed and still open with their old password.
bool VYRRegister::rewriteListsAfterTakeOver(SetupJournal &journal)
{
    try {
        // The computer's vault was taken over but the drive had none. Its vault could not be made
        // earlier, because its key has to be wrapped with the password typed on this page.
        if (driveVaultPending) {
            const VYRKey k;
            if (!makeVaultFolder(driveVaultFolder, journal)
                || !newDefaultVault(uniqueFlashDriveName(), driveVaultFolder, k, journal))
                return false;
        }
    } catch (const VYRException &e) {
        showWarning(e.message());
        failureShown = true;
        return false;
    }
    switch (installType) {
    case InstallComputer:
        return writeVaultList(localSettingsFolder, &journal);
    case InstallFlashDrive:
        if (!m_setup.runningFromFlash && !writeVaultList(localSettingsFolder, &journal))
            return false;
        return writeVaultList(driveSettingsFolder, &journal);
    default:
        return writeVaultList(driveSettingsFolder, &journal)
            && writeVaultList(localSettingsFolder, &journal);
    }
}

// Runs the whole creation as one step: it works under a journal, and either commits or returns
// files, vaults and key state to what they were. Vaults connected earlier on the install page are
// not in this journal and survive a failure.
void VYRRegister::finishCreatePass()
{
    if (vaultsCreated) {
        // Back from the copy page and on again: everything is made already.
        switchToPage(CopyPage);
        return;
    }
    if (!passwordRulesMet())
        return;
    LOG_I << "Password created succesfully";

    // The journal covers files and vaults but not these members. creatingNewVault is saved as
    // well, because a question asked inside registerStick() clears it and a second try would take
    // the wrong route.
    const VYRKey previousMaster = masterKey;
    const bool previousMasterKnown = masterKeyKnown;
    const bool wasCreatingNewVault = creatingNewVault;
    failureShown = false;
    SetupJournal journal;
    bool ok;
    // False once askPasswordToLoadVault() has been called, whatever the answer was.
    if (creatingNewVault) {
        ok = registerStick(journal);
    } else {
        masterKey = VYRKey(ui->lnePassword->text(), false);
        masterKeyKnown = true;
        ok = rewriteListsAfterTakeOver(journal);
    }
    if (!ok) {
        // Nothing of this attempt stays: no vault in the list without its
        // files, no list without its vault. The user may try again.
        journal.rollback();
        masterKey = previousMaster;
        masterKeyKnown = previousMasterKnown;
        creatingNewVault = wasCreatingNewVault;
        if (!failureShown)
            showWarning(tr("The vault list could not be written. Nothing was set up; check that "
                           "the settings folders can be written and try again."));
        switchToPage(PasswordPage);
        return;
    }
    journal.commit();
    // After the commit, so a hint that cannot be written is logged but does not undo the vaults.
    storeHint();
    creationFinished();
}

void VYRRegister::storeHint()
{
    // The hint goes to the disk with the vault list it belongs to: a run
    // that ends before Finish keeps both.
    if (!m_setup.settings)
        return;
    m_setup.settings->setValue(QStringLiteral("passwordhint"), ui->PasswordHint->text());
    // Written at once only if the value really changed the settings; an unchanged hint costs no
    // disk access.
    if (m_setup.settings->isModified() && m_setup.settings->write() != 0)
        LOG_E << "cannot write the password hint to" << m_setup.settings->fileName();
}

// Marks the vaults as made, locks the password fields and picks the next page. From here on
// finishCreatePass() goes straight to the copy page when called again.
void VYRRegister::creationFinished()
{
    vaultsCreated = true;
    driveVaultPending = false;
    passwordHint = ui->PasswordHint->text();
    // The password is in use now; changing it here would change nothing.
    ui->lnePassword->setReadOnly(true);
    ui->lneRePassword->setReadOnly(true);
    ui->PasswordHint->setReadOnly(true);
    ui->btnVK1->setEnabled(false);
    ui->btnVK2->setEnabled(false);

    // No application has to be copied when only the computer was set up, or when the program
    // already runs from the drive.
    if (installType == InstallComputer || m_setup.runningFromFlash) {
        switchToPage(DonePage);
        return;
    }
    // The copy page is shown before the download is announced, so that its progress bar is in view
    // when progress arrives.
    switchToPage(CopyPage);
    startAppDownload();
}

// ---- existing vaults -----------------------------------------------------------

int VYRRegister::checkVaultKey(const QString &fileName, const VYRKey &key)
{
    VYRCryptoFile file(fileName);
    int cipherId = 0;
    int version = 0;
    // Opening the file for reading is the whole test: 0 means the key fits, and any other result
    // is passed on. Nothing is written.
    const int r = file.open(QIODevice::ReadOnly, &cipherId, key, &version);
    file.close();
    return r;
}

// Returns 1 when the user declines or gives up. Returns 0 when the password opens the index, which
// also makes it the master key, or when there is no index to test; callers must check for the
// index themselves before connecting. On success *vaultKey holds the unwrapped key.
int VYRRegister::askPasswordToLoadVault(const QString &folder, VYRKey *vaultKey,
                                        const QString &question)
{
    // Cleared before the question is asked, so even a "No" keeps finishCreatePass() from making a
    // new vault in the folder that is already taken.
    creatingNewVault = false;
    if (!askYesNo(question))
        return 1;

    QString p;
    const QString indexFile = Brendle::VaultLayout(folder).indexFile();
    for (;;) {
        QString typed;
        // Cancelling the password box does not end the loop: the previous password, at first an
        // empty one, is tried, and the question below offers the way out.
        if (askVaultPassword(&typed))
            p = typed.trimmed();
        // Read again in each round, because decrypt() changes the key in place: after a wrong
        // password it is no longer the stored one.
        VYRKeyChain keyChain(Brendle::VaultLayout(folder).keyChainFile());
        if (keyChain.getKey(QString(), vaultKey) != 0)
            LOG_E << "unable to get key";
        const VYRKey passwordKey(p, false);
        // The result of decrypting is not proof of anything; whether the password was right shows
        // when checkVaultKey() tries the index.
        vaultKey->decrypt(passwordKey);
        if (!QFileInfo::exists(indexFile)) {
            // Nothing proves this password: it is neither used as the
            // master password nor does the vault get connected.
            showInformation(tr("No index file was found for this vault. Please run repair!"));
            return 0;
        }
        if (checkVaultKey(indexFile, *vaultKey) == 0) {
            // Callers that need another master password must save masterKey beforehand and put it
            // back, as registerStick() and addExistingVault() do.
            masterKey = passwordKey;
            masterKeyKnown = true;
            return 0;
        }
        if (!askYesNo(tr("That is not the correct password for this vault. A vault folder opens with the "
                              "password it was made with, or the one last set in its properties (\"Set Vault "
                              "Password\"): changing your password does not change it. Do you want to try again?")))
            return 1;
    }
}

// Adds a vault that exists on the disk to the root and to the list, then saves that list under the
// current master key. Returns nullptr on failure, with the vault taken out again by a journal of
// its own. A caller that wants to undo a success has to record the returned vault itself.
VYRVault *VYRRegister::connectVault(const QString &settingsFolder, const QString &vaultFolder,
                                    VYRKey vaultKey)
{
    QUuid id;
    QString name;
    int cipherId = 0;
    if (VYRFileSystem::getVaultInfo(Brendle::VaultLayout(vaultFolder).versionFile(), id, name, cipherId) != 0)
        return nullptr;
    VYRFileSystem *root = VYRFileSystem::instance();
    // Two vaults may carry the same name, such as one copied to the drive, so the newcomer is
    // renamed before it enters the root.
    if (root->hasChild(name))
        name = root->makeUniqueVaultName(name);

    SetupJournal journal;
    VYRVault *v = root->addVault(name, vaultFolder, cipherId, vaultKey);
    if (!v)
        return nullptr;
    journal.addVault(v);
    // The vault keeps its id and format version.
    if (v->readVaultVersion() != 0) {
        journal.rollback();
        return nullptr;
    }
    // Starts as a failure, so a load() that throws ends in the same rollback as one that returns
    // an error.
    int loaded = 1;
    try {
        loaded = v->load();
    } catch (const VYRException &e) {
        LOG_E << "could not load vault" << e.message();
    }
    // Handled apart from other load errors because the user can cure it: the vault is intact and
    // merely in use, and the message says how to add it later.
    if (loaded == VYRVault::OpenElsewhere) {
        journal.rollback();
        showInformation(tr("The vault in %1 is open in another copy of the program or on another computer, so it "
                           "was not added. Close it there, then add it with \"Add an existing vault\".")
                            .arg(QDir::toNativeSeparators(vaultFolder)));
        failureShown = true;
        return nullptr;
    }
    if (loaded != 0) {
        journal.rollback();
        return nullptr;
    }
    // Set after reading the vault's files, since the name in use here may be the one made unique
    // above; the two saves follow it.
    v->setName(name);
    root->addVaultItem(v);
    if (v->saveVaultVersion() != 0 || v->save() != 0) {
        showInformation(tr("Unable to write vault structure. This program cannot continue."));
        failureShown = true;
        journal.rollback();
        return nullptr;
    }
    journal.commit();
    writeVaultList(settingsFolder, nullptr);
    return v;
}

// Offers vaults left from an earlier installation before a new password is asked for. If the
// folder is missing it returns with creatingNewVault unchanged, and the password page makes a new
// vault. Otherwise the vault's own password serves as master key until the password page replaces
// it.
void VYRRegister::addExistingVault()
{
    const QString computerQuestion =
        tr("A vault already exists on your computer. Do you want to use that vault?");
    const QString driveQuestion =
        tr("A vault already exists on the flash drive. Do you want to use that vault?");
    const auto indexExists = [](const QString &folder) {
        return QFileInfo::exists(Brendle::VaultLayout(folder).indexFile());
    };

    switch (installType) {
    case InstallComputer: {
        if (!QFileInfo::exists(localVaultFolder))
            return;
        VYRKey k;
        if (askPasswordToLoadVault(localVaultFolder, &k, computerQuestion) != 0)
            return;
        if (indexExists(localVaultFolder)) {
            connectVault(localSettingsFolder, localVaultFolder, k);
            writeVaultList(localSettingsFolder, nullptr);
        }
        return;
    }
    case InstallFlashDrive: {
        if (!QFileInfo::exists(driveVaultFolder))
            return;
        VYRKey k;
        if (askPasswordToLoadVault(driveVaultFolder, &k, driveQuestion) != 0)
            return;
        if (indexExists(driveVaultFolder)) {
            connectVault(driveSettingsFolder, driveVaultFolder, k);
            if (!writeVaultList(driveSettingsFolder, nullptr))
                return;
            // As with a new vault, a drive set up from a computer is also entered in the
            // computer's list.
            if (!m_setup.runningFromFlash)
                writeVaultList(localSettingsFolder, nullptr);
        }
        return;
    }
    default: {
        // Without a vault on the computer nothing is asked, even if the drive has one;
        // registerStick() deals with the drive's vault later.
        if (!QFileInfo::exists(localVaultFolder))
            return;
        VYRKey k;
        if (askPasswordToLoadVault(localVaultFolder, &k, computerQuestion) != 0)
            return;
        // Saved because a correct password for the drive's vault would replace it. It is put back
        // before the computer's vault is connected and its list written.
        const VYRKey computerMaster = masterKey;
        if (QFileInfo::exists(driveVaultFolder)) {
            VYRKey k2;
            if (askPasswordToLoadVault(driveVaultFolder, &k2, driveQuestion) == 0) {
                if (indexExists(driveVaultFolder))
                    connectVault(driveSettingsFolder, driveVaultFolder, k2);
            } else if (!writeVaultList(driveSettingsFolder, nullptr)) {
                return;
            }
        } else {
            // Made on the password page's Next with a fresh random key,
            // wrapped with the new master password.
            driveVaultPending = true;
        }
        masterKey = computerMaster;
        if (indexExists(localVaultFolder))
            connectVault(localSettingsFolder, localVaultFolder, k);
        return;
    }
    }
}

// ---- the application on the drive ------------------------------------------------

void VYRRegister::startAppDownload()
{
    // At most one download per run of the dialog: the flag is set before the address is checked,
    // so a missing address is not tried again either.
    if (downloadStarted)
        return;
    downloadStarted = true;
    packageUrl = m_setup.appCopier ? m_setup.appCopier->packageUrl() : QUrl();
    if (!packageUrl.isValid() || packageUrl.isEmpty()) {
        LOG_E << "no package address; the application is not copied";
        return;
    }
    // Only announces the address. The copy itself waits for copyAppToFlash(), which is a separate
    // call.
    emit vyrDownload(packageUrl);
}

// Serves as the progress callback of the copy as well, so received and total may be bytes copied
// to the drive.
void VYRRegister::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // The bar counts in int: large sizes are scaled down together.
    qint64 scale = 1;
    // A total of 5000000000 exceeds the int limit of 2147483647 at scale 1 and 2 and fits at 4, as
    // 1250000000. With 2500000000 bytes received the bar then stands at 625000000, still one half.
    while (bytesTotal / scale > std::numeric_limits<int>::max())
        scale *= 2;
    ui->progressBarCopying->setMaximum(int(bytesTotal / scale));
    ui->progressBarCopying->setValue(int(bytesReceived / scale));
}

void VYRRegister::copyAppToFlash()
{
    // Does nothing without a copier or a known drive, before the vaults exist, or once the copy
    // has succeeded, so a repeated call does no harm.
    if (!m_setup.appCopier || appCopied || driveRoot.isEmpty() || !vaultsCreated)
        return;
    const bool ok = m_setup.appCopier->copyApplication(
        driveRoot, [this](qint64 copied, qint64 total) { updateDownLoadProgress(copied, total); });
    // The copy leaves the bar's maximum at the scaled byte total, so the range is set back before
    // 100 can mean full.
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(100);
    if (!ok) {
        // Turns Next into "Retry". The captions are refreshed by hand because the page does not
        // change, and before the warning, which names that button.
        copyFailed = true;
        updateButtonCaptions();
        showWarning(tr("The application could not be copied to the flash drive: %1\n"
                       "Free some space on the drive or plug it in again, then click Retry.")
                        .arg(m_setup.appCopier->errorString()));
        return;
    }
    appCopied = true;
    copyFailed = false;
    // Removed only after a successful copy: Retry copies again from the same unpacked package
    // without a new download.
    m_setup.appCopier->removePackage();
    switchToPage(DonePage);
}
