#pragma once
// What the first-run wizard tests share: a temporary home with its data
// folder and a folder made a USB flash drive, a wizard whose questions are
// answered from queues, a stand-in for the application copy, and readers of
// the files the wizard writes.

#include "appglobals.h"
#include "fakeusbdrive.h"
#include "flashappcopier.h"
#include "testfiles.h"
#include "vyrcryptofile.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrkeychain.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class ScriptedRegister : public VYRRegister
{
public:
    using VYRRegister::VYRRegister;

    QQueue<bool> yesNoAnswers;        // No when empty
    QQueue<QString> passwordAnswers;  // a null string cancels; cancelled when empty
    QStringList questions, informations, warnings;

    template <class T> T *widget(const char *name) const
    {
        return findChild<T *>(QLatin1String(name));
    }
    void next() { widget<QPushButton>("pushButtonNext")->click(); }
    void back() { widget<QPushButton>("pushButtonPrevious")->click(); }

protected:
    bool askYesNo(const QString &text) override
    {
        questions << text;
        return !yesNoAnswers.isEmpty() && yesNoAnswers.dequeue();
    }
    bool askVaultPassword(QString *text) override
    {
        if (passwordAnswers.isEmpty())
            return false;
        const QString answer = passwordAnswers.dequeue();
        if (answer.isNull())
            return false;
        *text = answer;
        return true;
    }
    void showInformation(const QString &text) override { informations << text; }
    void showWarning(const QString &text) override { warnings << text; }
};

// Writes one marker file as "the application" onto the drive.
class FakeAppCopier : public FlashAppCopier
{
public:
    QStringList copiedTo;
    bool fail = false;

    // Empty: a build without an update server.
    QUrl url = QUrl(QStringLiteral("https://127.0.0.1/brendle/package.bin"));
    QUrl packageUrl() const override { return url; }
    bool copyApplication(const QString &driveRoot, const Progress &progress) override
    {
        copiedTo << driveRoot;
        progress(5, 10);
        if (fail)
            return false;
        return TestFiles::writeAll(driveRoot + QStringLiteral("VYRBrendle"), "application");
    }
    QString errorString() const override { return QStringLiteral("copy failed"); }
};

// The place the wizard runs in: home, data folder and a USB drive, with
// the settings folder of the running place made as start-up makes it.
class WizardPlace
{
public:
    QTemporaryDir dir;
    QString home, data, drive;
    FakeUsbDrive usb;
    VYRSettings settings;
    FakeAppCopier copier;

    bool build(bool withDrive = true, bool runningFromFlash = false)
    {
        if (!dir.isValid())
            return false;
        home = dir.filePath(QStringLiteral("home"));
        data = dir.filePath(QStringLiteral("data"));
        drive = dir.filePath(QStringLiteral("media/STICK"));
        m_runningFromFlash = runningFromFlash;
        if (!QDir().mkpath(home) || !usb.build(dir.filePath(QStringLiteral("machine")))
            || !usb.mountAt(withDrive ? drive : QString()))
            return false;
        VYRStickManager::setVolumes(usb.volumes());
        VYRStickManager::update();
        MountType = MountNone;
        masterKey = VYRKey();
        clearVaultRoot();
        const QString running = runningFromFlash ? drive + QStringLiteral("/VYRBrendle Settings")
                                                 : localSettings();
        settings.setFileName(running + QStringLiteral("/config.dat"));
        return QDir().mkpath(running);
    }

    QString localSettings() const { return data + QStringLiteral("/VYRBrendle Settings"); }
    QString driveSettings() const { return drive + QStringLiteral("/VYRBrendle Settings"); }
    QString localVault() const { return home + QStringLiteral("/VYRBrendle Vault"); }
    QString driveVault() const { return drive + QStringLiteral("/VYRBrendle Vault"); }

    VYRRegister::Setup setup()
    {
        VYRRegister::Setup s;
        s.homeFolder = home;
        s.dataFolder = data;
        s.applicationFolder = m_runningFromFlash ? drive : dir.filePath(QStringLiteral("opt/app"));
        s.runningFromFlash = m_runningFromFlash;
        s.settings = &settings;
        s.appCopier = &copier;
        return s;
    }

    // Every vault object out of the tree, the vault list empty.
    static void clearVaultRoot()
    {
        VYRFileSystem *root = VYRFileSystem::instance();
        const QList<VYRItem *> children = root->children();
        for (VYRItem *child : children) {
            auto *vault = qobject_cast<VYRVault *>(child);
            root->removeChild(child);
            if (vault)
                vault->setLoaded(false);
            delete child;
        }
        root->clearVaultList();
    }

private:
    bool m_runningFromFlash = false;
};

namespace WizardFiles {

// 0 when the key opens the container file.
inline int keyOpens(const QString &fileName, const VYRKey &key)
{
    VYRCryptoFile file(fileName);
    int cipherId = 0, version = 0;
    return file.open(QIODevice::ReadOnly, &cipherId, key, &version);
}

// The vault list of a settings folder opened with the password.
inline bool readList(const QString &settingsFolder, const QString &password,
                     VYRFileSystemEntryList *list)
{
    VYRFileSystem *root = VYRFileSystem::instance();
    const VYRFileSystemEntryList kept = root->vaultList();
    const int r = root->readVaultFile(settingsFolder + QStringLiteral("/filesystem.dat"),
                                      VYRKey(password, false));
    *list = root->vaultList();
    root->setVaultList(kept);
    return r == 0;
}

// The vault key under the empty name of a folder's key chain, unwrapped
// with the password.
inline VYRKey unwrappedKey(const QString &vaultFolder, const QString &password, bool *found)
{
    VYRKeyChain chain(vaultFolder + QStringLiteral("/keychain.dat"));
    VYRKey key;
    *found = chain.getKey(QString(), &key) == 0;
    key.decrypt(VYRKey(password, false));
    return key;
}

// A complete vault with one folder in it, made as an earlier installation
// made it, then dropped from the tree again: the files stay.
inline QUuid makeExistingVault(const QString &folder, const QString &name, const QString &password,
                               VYRKey *vaultKey)
{
    QDir().mkpath(folder);
    VYRFileSystem *root = VYRFileSystem::instance();
    const VYRKey key;
    VYRVault *vault = root->addVault(name, folder, 3, key);
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Taxes"));
    VYRKey wrapped = key;
    wrapped.encrypt(VYRKey(password, false));
    VYRKeyChain chain(folder + QStringLiteral("/keychain.dat"));
    const bool ok = chain.setKey(QString(), wrapped) == 0 && vault->saveVaultVersion() == 0
                    && vault->save() == 0;
    const QUuid id = vault->getId();
    vault->setLoaded(false);
    root->removeChild(vault);
    delete vault;
    if (vaultKey)
        *vaultKey = key;
    return ok ? id : QUuid();
}

} // namespace WizardFiles

// Drives a wizard through its pages as a user does.
namespace WizardSteps {

inline void acceptTerms(ScriptedRegister &w)
{
    w.widget<QCheckBox>("checkBox")->setChecked(true);
    w.next();
}

// On the install page: ticks the boxes of the install type and leaves it.
inline void chooseTarget(ScriptedRegister &w, int installType)
{
    // Clicks, as a user's, run the boxes' handlers.
    auto *desktop = w.widget<QCheckBox>("chkRegDesktop");
    auto *flash = w.widget<QCheckBox>("chkRegFlash");
    if (desktop->isEnabled() && desktop->isChecked() != (installType != VYRRegister::InstallFlashDrive))
        desktop->click();
    if (flash->isEnabled() && flash->isChecked() != (installType != VYRRegister::InstallComputer))
        flash->click();
    w.next();
}

inline void typePassword(ScriptedRegister &w, const QString &password, const QString &confirmation)
{
    w.widget<QLineEdit>("lnePassword")->setText(password);
    w.widget<QLineEdit>("lneRePassword")->setText(confirmation);
}

} // namespace WizardSteps
