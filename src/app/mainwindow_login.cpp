// The login page: one attempt per Return or click, the unlock that proves
// the key against the vault list and loads every present vault, the forced
// wait after ten wrong passwords, the hint, the keyboard and the how-to.

#include "mainwindow.h"
#include "appglobals.h"
#include "appinfo.h"
#include "appvalues.h"
#include "backup.h"
#include "fileutils.h"
#include "mainwindowform.h"
#include "orvale_howto.h"
#include "secretfield.h"
#include "utils.h"
#include "virkeypaddialog.h"
#include "vyrarchive.h"
#include "vyrcryptofile.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrkeychain.h"
#include "vyrlogger.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSysInfo>
#include <QtConcurrent>

namespace {

// Enables the window again on every way out of the unlock.
struct EnableOnExit
{
    // Must not be null and must outlive the scope, since the destructor uses it unchecked.
    QWidget *w;
    ~EnableOnExit() { w->setEnabled(true); }
};

// Looked up in the context MainWindowClass, which differs from the one tr() uses inside
// MainWindow.
QString okText() { return QApplication::translate("MainWindowClass", "OK"); }

} // namespace

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_btnLogin_clicked(bool)
{
    on_ledPassword_returnPressed();
}

void MainWindow::on_ledPassword_returnPressed()
{
    // The inactivity lock must not strike while the unlock is still loading vaults.
    stopTimeOut();
    const QString password = ui->ledPassword->text();
    setCursor(Qt::WaitCursor);
    // 0 means logged in, 1 a wrong password and 2 another failure. For 2 doUnlock has already told
    // the user, so no branch below handles it.
    const int r = doUnlock(password);
    if (r == 0) {
        if (!doNotShowHowTo)
            showHowToNotice();
        VYRFileSystemTreeModel::instance()->refresh();
        showVaultPage();
        LOG_I << "Logon succesful.";
        // Each successful login passes here, so the connection is unique. It has to stand before
        // check(), or a signal sent from there would be lost.
        connect(&expiredDate, &VYRExpiredDate::expired, this, &MainWindow::actionPasswordExpired_triggered,
                Qt::UniqueConnection);
        expiredDate.check();
    } else if (r == 1) {
        LOG_I << "Incorrect password entered";
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("Your password is not correct. Please try again."), QStringList() << okText());
        // Counted before the test: the ninth wrong password gives 9 and only a message, the tenth
        // gives 10 and starts the wait.
        if (++failedLoginAttempts >= 10)
            forceLoginWait();
        ui->ledPassword->setFocus(Qt::OtherFocusReason);
    }
    // The local copy shares the field's text: both are overwritten.
    SecretField::wipe(ui->ledPassword);
    setCursor(Qt::ArrowCursor);
    if (r != 0)
        startTimeOut();
}

void MainWindow::forceLoginWait()
{
    // A lock or exit request that arrives during the wait is held back until the dialog is gone.
    NestedLoopScope scope(this);
    auto *dialog = new QProgressDialog(QString(), QString(), 0, 100, this, Qt::FramelessWindowHint);
    dialog->setWindowModality(Qt::WindowModal);
    // Without these two the dialog would hide and reset itself on reaching 100, while this method
    // still uses it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    auto *label = new QLabel(tr("You have exceeded the maximum (10) login attempts. You must wait 1 "
                                "minute before trying to login again."));
    dialog->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(239, "
        "239, 239, 255), stop:1 rgba(254, 254, 254, 255)); color:black; font: bold"));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 60);
    dialog->setLabel(label);
    dialog->show();
    // 100 steps of 600 ms make 60,000 ms, the minute named in the label. The bar moves one percent
    // per step.
    for (int i = 0; i < 100; ++i) {
        dialog->setValue(i);
        wait(600);
    }
    dialog->setValue(100);
    // The next forced wait comes after ten further wrong passwords.
    failedLoginAttempts = 0;
    delete dialog;
}

// Proves a key by opening the file with it, without reading the content. Returns the code of
// open(): 0 when the key fits, WrongKey when it does not, other values for other failures.
int MainWindow::checkPassword(const QString &fileName, VYRKey key)
{
    VYRCryptoFile file(fileName);
    int cipherId = 0;
    int version = 0;
    const int r = file.open(QIODevice::ReadOnly, &cipherId, key, &version, QString());
    file.close();
    return r;
}

// Tests the password against the vault list, makes the keys available and then opens the vaults
// one by one. A vault that cannot be loaded does not by itself fail the login.
int MainWindow::doUnlock(const QString &password)
{
    // Keeps a second attempt from starting while loading handles events. Message boxes stay usable
    // because they are created without a parent.
    setEnabled(false);
    EnableOnExit enable{this};
    try {
        const VYRKey key(password, false);
        const QString listFile = settingsPath + QStringLiteral("/filesystem.dat");
        const int c = checkPassword(listFile, key);
        if (c == VYRCryptoFile::WrongKey)
            return 1;
        if (c != 0) {
            LOG_E << "Failure reading the filesystems file during password check. Error=" << c;
            warn(tr("Failure reading the filesystems file (err=%1)").arg(c));
            return 2;
        }
        // Stored only after the list file has opened with it, so a mistyped password does not
        // replace the key.
        masterKey = key;

        VYRFileSystem *root = VYRFileSystem::instance();
        // One vault without a valid key is enough to take the restoreKeys path below.
        bool keyless = false;
        for (VYRItem *item : root->children()) {
            if (auto *vault = qobject_cast<VYRVault *>(item))
                keyless = keyless || !vault->getKey().isValid();
        }
        // After a lock the vaults are there without their keys.
        if (root->children().isEmpty() || keyless) {
            // At a first login the root has no children and the list is read from the file. After
            // a lock the same vault objects are still there, so only their keys are put back and
            // pointers to them stay valid.
            const int l = keyless ? root->restoreKeys(listFile, masterKey)
                                  : root->loadVaultList(listFile, masterKey);
            if (l != 0) {
                LOG_E << "Failure reading the filesystems file during loading. Error=" << l;
                warn(tr("Failure reading the filesystems file (err=%1)").arg(l));
                return 2;
            }
        }
        unlocked = true;

        VYRSettings *settings = VYRSettings::instance();
        // The language can be changed on the login page before the settings are written, so the
        // choice is saved here, and only if it differs.
        if (settings->value(QStringLiteral("Language")).toString() != currentLanguage) {
            LOG_D << "writing new language selection to settings file";
            settings->setValue(QStringLiteral("Language"), currentLanguage);
            settings->write();
        }

        const QList<VYRItem *> vaults = root->children();
        QStringList openInOtherCopy;
        // Points at a local list while the loop runs, so that vaults open elsewhere end up in one
        // message and not in a box each. The guard resets it on early returns and exceptions, when
        // the list is destroyed.
        m_openInOtherCopy = &openInOtherCopy;
        auto tellOnce = qScopeGuard([this] { m_openInOtherCopy = nullptr; });
        for (VYRItem *item : vaults) {
            auto *vault = qobject_cast<VYRVault *>(item);
            if (!vault)
                continue;
            // An exception from one vault is reported and the loop goes on; UnlockFailed instead
            // undoes the whole login.
            try {
                const int step = unlockVault(vault);
                if (step == UnlockStop)
                    return 0;
                if (step == UnlockFailed) {
                    abandonUnlock();
                    return 2;
                }
            } catch (const VYRException &e) {
                warn(e.message());
            }
        }
        // Reset before the box opens, because its event loop can run other code that should no
        // longer add to this list.
        m_openInOtherCopy = nullptr;
        tellOpenInOtherCopy(openInOtherCopy);
        return 0;
    } catch (const VYRException &e) {
        // Nothing half-done stays behind the login page.
        warn(e.message());
        abandonUnlock();
        return 2;
    }
}

// Names the vaults in a single box. For A and B the join puts a closing quote, a line break and an
// opening quote between them, so each name stands quoted on its own line.
void MainWindow::tellOpenInOtherCopy(const QStringList &names)
{
    if (names.isEmpty())
        return;
    const QString computer = QSysInfo::machineHostName();
    const QString text =
        names.size() == 1
            ? tr("The vault \"%1\" is open in another running copy of the program on this computer "
                 "(%2).\n\nClose the vault there, then open it here again.")
                  .arg(names.first(), computer)
            : tr("These vaults are open in another running copy of the program on this computer (%1):\n\n%2"
                 "\n\nClose them there, then open them here again.")
                  .arg(computer, QStringLiteral("\"%1\"").arg(names.join(QStringLiteral("\"\n\""))));
    showMessage(QMessageBox::Warning, windowTitle(), text,
                QStringList() << QApplication::translate("MainWindowClass", "OK"));
}

// Takes back a login that failed part of the way: vaults already loaded are saved and unloaded
// before the children are dropped from the root.
void MainWindow::abandonUnlock()
{
    unlocked = false;
    VYRFileSystem *root = VYRFileSystem::instance();
    const QList<VYRItem *> vaults = root->children();
    for (VYRItem *item : vaults) {
        if (auto *vault = qobject_cast<VYRVault *>(item))
            saveAndUnloadVault(vault, true);
    }
    try {
        root->unloadChildren();
    } catch (const VYRException &e) {
        LOG_E << "the vaults of a failed login could not be dropped:" << e.message();
    }
    updateView(root);
}

// Brings one vault from the list into use. UnlockNext only means that the loop may go on, not that
// this vault was loaded.
int MainWindow::unlockVault(VYRVault *vault)
{
    const QString folder = vault->getPhysicalPath();
    // Before anything looks at the folder: a restore killed half-way may
    // have left it aside.
    if (!folder.isEmpty())
        Backup::removeStaleRestoreCopies(folder);
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        // The list entry is preferred for the location. Without one the serial stays empty, and
        // the question below is not asked.
        const VYRFileSystemEntry *entry = VYRFileSystem::instance()->findEntry(vault->getName());
        const int type = entry ? entry->locationType : vault->getLocationType();
        const QString serial = entry ? entry->serial : QString();
        // The tests run from left to right, so the user is asked only when the stick with the
        // recorded serial is present and only the folder is missing. A box closed without a click
        // counts as No.
        if ((type == 1 || type == VaultLocationFlashDrive) && !serial.isEmpty()
            && VYRStickManager::contains(serial) && !folder.isEmpty()
            && execMessageBox(QMessageBox::Question, windowTitle(),
                              tr("The vault on your Flash Drive is missing, do you want to create a new one?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes)
            return recreateFlashVault(vault, folder);
        return UnlockNext;
    }
    if (vault->className() != VYRVaultClass)
        return UnlockNext;

    if (vault->readVaultVersion() != 0)
        LOG_W << "version file of" << vault->getName() << "not read";

    QPointer<VYRVault> guard(vault);
    // The load runs on a pool thread while this one polls every 10 ms and keeps the window alive.
    // The nested scope makes a lock in that time wait before it unloads the vault.
    const int loaded = loadVaultHere(vault, [this, guard]() {
        NestedLoopScope scope(this);
        QFuture<int> task = QtConcurrent::run([guard]() { return guard ? guard->load() : 1; });
        while (!task.isFinished())
            wait(10);
        return task.result();
    });
    // The polling handles events, and the vault may have been deleted by one of them.
    if (!guard)
        return UnlockNext;
    // Open elsewhere (the user has been told): it stays in the list
    // unloaded, and opening it later tries again.
    if (loaded == VYRVault::OpenElsewhere && !vault->isLoaded())
        return UnlockNext;
    // A vault whose index does not open stays unloaded: no timers, no scan,
    // no archive pass that would work on an empty tree.
    if (loaded != 0 || !vault->isLoaded()) {
        LOG_E << "vault" << vault->getName() << "not loaded, error" << loaded;
        vault->stopTimers();
        warn(tr("The vault \"%1\" could not be loaded (err=%2).").arg(vault->getName()).arg(loaded));
        return UnlockNext;
    }
    // Written only once the vault is ours to write.
    Utils::setFolderIcon(folder);
    // Timers, signals and the scan start only now that the index is loaded, because they work on
    // the vault's tree.
    vault->startTimers();
    LOG_I << "Index file read succesful";
    connectVaultSignals(vault);
    connect(vault, SIGNAL(itemSyncScan(uint)), this, SLOT(updateSyncIcon()));
    startSyncScan(vault);

    const QString name = vault->getName();
    // Both values are kept per vault name: for a vault called Work the keys are
    // Settings/Work/versioning and Settings/Work/NumberOfVersions. Versioning with a count of 0
    // starts no archive pass.
    const bool versioning =
        VYRSettings::globalValue(QStringLiteral("Settings/%1/versioning").arg(name), false).toBool();
    const int versions =
        VYRSettings::globalValue(QStringLiteral("Settings/%1/NumberOfVersions").arg(name), 0).toInt();
    if (versioning && versions > 0) {
        QPointer<VYRVault> guard(vault);
        // Copied for the task, which goes on after this method has returned.
        const QString root = backupPath;
        QtConcurrent::run([guard, root]() {
            if (guard)
                VYRArchive::archiveVault(guard.data(), root, false);
        });
    }
    return UnlockNext;
}

// Replaces a vault whose folder is missing by a new, empty one in the same folder. The order is
// fixed: new vault, key file, vault list, then the vault's own files.
int MainWindow::recreateFlashVault(VYRVault *old, const QString &folder)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    QDir().mkpath(folder);
    Utils::setFolderIcon(folder);
    // Read before the removal, since the entry in the vault list is found by name.
    const QString oldName = old->getName();
    root->removeChild(old);
    root->removeVaultItem(oldName);
    // Deleted later and not here, because the callers still hold the pointer in their frames.
    old->deleteLater();

    const VYRKey key;
    VYRVault *vault = root->addVault(VYRRegister::uniqueFlashDriveName(), folder, 3, key);
    if (!vault)
        return UnlockNext;
    connectVaultSignals(vault);
    // Marked as loaded without calling load(): the new folder has no index to read yet.
    vault->setLoaded(true);

    // A copy is encrypted with the master key, so the key given to the vault stays usable and only
    // the wrapped form goes into the key file.
    VYRKey wrapped = key;
    wrapped.encrypt(masterKey);
    VYRKeyChain keyChain(vault->getKeychainFileName());
    if (keyChain.setKey(QString(), wrapped) != 0)
        LOG_E << "unable to write key file";

    root->addVaultItem(vault);
    if (root->saveToFile(settingsPath + QStringLiteral("/filesystem.dat"), masterKey) != 0) {
        LOG_E << "error saving vault list";
        // The list on disk still names the missing vault: without the folder
        // made here the next login finds it missing and asks again.
        try {
            vault->unload();
        } catch (const VYRException &e) {
            LOG_E << e.message();
        }
        Brendle::FileUtils::removePath(folder, false);
        return UnlockFailed;
    }
    // If the version file cannot be written, the index is not tried.
    if (vault->saveVaultVersion() != 0 || vault->save() > 0) {
        execMessageBox(QMessageBox::Information, windowTitle(),
                       tr("Unable to write vault structure. This program cannot continue."),
                       QMessageBox::Ok, QMessageBox::Ok);
        return UnlockStop;
    }
    return UnlockNext;
}


// Stores the choice only when the notice was accepted and the box was changed, so closing it
// leaves the settings file alone.
void MainWindow::showHowToNotice()
{
    orvale_howto howTo;
    howTo.setWindowTitle(AppInfo::productName() + tr(" - How to"));
    howTo.setDoNotShowAgain(doNotShowHowTo);
    if (execDialog(&howTo) != QDialog::Accepted)
        return;
    const bool state = howTo.doNotShowAgain();
    if (state == doNotShowHowTo)
        return;
    doNotShowHowTo = state;
    VYRSettings::instance()->setValue(QStringLiteral("doNotShowHowTo"), state);
    VYRSettings::instance()->write();
}

void MainWindow::on_btnVirKeyBoard_clicked()
{
    Vir_KeyPad_Dialog keyPad(this);
    keyPad.setWindowTitle(windowTitle() + QApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    if (execDialog(&keyPad) == QDialog::Accepted) {
        // The old text is overwritten before the new one is set. Setting it triggers
        // on_ledPassword_textChanged, which enables the login button if the keypad gave any text.
        SecretField::wipe(ui->ledPassword);
        ui->ledPassword->setText(keyPad.text());
    }
}
