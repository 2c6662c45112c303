// What the first-run wizard leaves on disk: settings folders, vault lists,
// new and taken-over vaults, for each installation type and for the faults
// a run can meet.
#include "wizardfixture.h"

#include <QSignalSpy>

#include <sys/stat.h>

namespace {

const QString kPassword = QStringLiteral("Abcdef1!");
const QString kOldPassword = QStringLiteral("Oldpass9$");

QByteArray readBytes(const QString &path)
{
    return TestFiles::readAll(path);
}

} // namespace

namespace {
int modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}
} // namespace

class tst_FirstRunSetup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WizardPlace> m_place;

    void startPlace(bool withDrive = true)
    {
        m_place.reset(new WizardPlace);
        QVERIFY(m_place->build(withDrive));
    }
    // Terms, the target, and the password typed: the wizard on its password page.
    void toPasswordPage(ScriptedRegister &w, int installType, const QString &hint = QString())
    {
        WizardSteps::acceptTerms(w);
        WizardSteps::chooseTarget(w, installType);
        QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
        WizardSteps::typePassword(w, kPassword, kPassword);
        w.widget<QLineEdit>("PasswordHint")->setText(hint);
    }
    // The list of a settings folder under the new password, with the vaults
    // it names checked: the key chain's entry unwraps to the list's key and
    // that key opens index.dat. A taken-over vault's key chain keeps its
    // own password (vaultPasswords, by vault name).
    VYRFileSystemEntryList checkedList(const QString &settingsFolder,
                                       const QHash<QString, QString> &vaultPasswords = {})
    {
        VYRFileSystemEntryList list;
        if (!WizardFiles::readList(settingsFolder, kPassword, &list)) {
            QTest::qFail(qPrintable("list does not open: " + settingsFolder), __FILE__, __LINE__);
            return list;
        }
        for (const VYRFileSystemEntry &entry : list) {
            const QString folder = entry.isOnFlashDrive() ? m_place->usb.root() + entry.path : entry.path;
            bool found = false;
            const VYRKey unwrapped =
                WizardFiles::unwrappedKey(folder, vaultPasswords.value(entry.name, kPassword), &found);
            if (!found || !(unwrapped == entry.key))
                QTest::qFail(qPrintable("key chain does not give the list's key: " + folder), __FILE__, __LINE__);
            if (WizardFiles::keyOpens(folder + "/index.dat", entry.key) != 0)
                QTest::qFail(qPrintable("the key does not open index.dat: " + folder), __FILE__, __LINE__);
        }
        return list;
    }
    static QStringList names(const VYRFileSystemEntryList &list)
    {
        QStringList n;
        for (const VYRFileSystemEntry &e : list)
            n << e.name;
        return n;
    }

private slots:
    void init()
    {
        WizardPlace::clearVaultRoot();
        startPlace();
    }
    void cleanup()
    {
        WizardPlace::clearVaultRoot();
        m_place.reset();
    }
    void cleanupTestCase() { VYRStickManager::resetVolumes(); }

    void installTypes_data();
    void installTypes();
    void existingVault_data();
    void existingVault();
    void bothWithComputerVaultMakesDriveVaultWithRandomKey();
    void bothTakesOverDriveVaultOnPasswordPage();
    void failedStepWithDriveVaultTakenOverIsUndone();
    void driveVaultNameIsUnique();
    void backFromCopyPageMakesNothingTwice();
    void failedListWriteStaysOnPasswordPage();
    void folderWithVaultFilesIsRefused();
    void rejectLeavesNoUnfinishedSettings();
    void failedCopyIsShown();
    void noServerNoDriveSetUp_data();
    void noServerNoDriveSetUp();
};

void tst_FirstRunSetup::installTypes_data()
{
    QTest::addColumn<int>("installType");
    QTest::addColumn<bool>("runningFromFlash");
    QTest::newRow("computer") << int(VYRRegister::InstallComputer) << false;
    QTest::newRow("flash drive") << int(VYRRegister::InstallFlashDrive) << false;
    QTest::newRow("both") << int(VYRRegister::InstallBoth) << false;
    // The application is on the drive already: nothing to copy, and the
    // computer is left alone.
    QTest::newRow("flash drive, run from it") << int(VYRRegister::InstallFlashDrive) << true;
}

void tst_FirstRunSetup::installTypes()
{
    QFETCH(int, installType);
    QFETCH(bool, runningFromFlash);
    if (runningFromFlash) {
        m_place.reset(new WizardPlace);
        QVERIFY(m_place->build(true, true));
    }
    // The common umask: new files and folders would be readable by all.
    struct Mask
    {
        mode_t old = ::umask(022);
        ~Mask() { ::umask(old); }
    } mask;
    ScriptedRegister w(m_place->setup());
    QSignalSpy downloads(&w, &VYRRegister::vyrDownload);
    toPasswordPage(w, installType, "my hint");
    // Leaving the install page made each chosen settings folder's config.dat.
    const bool local = installType != VYRRegister::InstallFlashDrive;
    const bool onDrive = installType != VYRRegister::InstallComputer;
    QCOMPARE(QFileInfo::exists(m_place->localSettings() + "/config.dat"), local);
    QCOMPARE(QFileInfo::exists(m_place->driveSettings() + "/config.dat"), onDrive);

    w.next();
    QVERIFY2(w.warnings.isEmpty(), qPrintable(w.warnings.join("; ")));
    // The hint is on the disk with the vault list, before Finish.
    {
        VYRSettings stored;
        stored.setFileName(m_place->settings.fileName());
        QCOMPARE(stored.read(), 0);
        QCOMPARE(stored.value(QStringLiteral("passwordhint")).toString(), QStringLiteral("my hint"));
    }
    if (onDrive && !runningFromFlash) {
        QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
        QCOMPARE(downloads.count(), 1);
        QCOMPARE(downloads.at(0).at(0).toUrl(), m_place->copier.packageUrl());
        w.copyAppToFlash();
        QCOMPARE(m_place->copier.copiedTo, QStringList(m_place->usb.root()));
        QVERIFY(QFileInfo::exists(m_place->drive + "/VYRBrendle"));
    } else {
        QCOMPARE(downloads.count(), 0);
    }
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
    w.next();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.getPasswordHint(), QString("my hint"));
    QCOMPARE(w.getDriveRoot(), onDrive ? m_place->usb.root() : QString());
    QVERIFY(masterKey == VYRKey(kPassword, false));

    // The vault folders the run made, and the files in them, are the user's alone.
    QStringList vaultFolders;
    if (local && !runningFromFlash)
        vaultFolders << m_place->localVault();
    if (onDrive)
        vaultFolders << m_place->drive + "/VYRBrendle Vault";
    for (const QString &folder : qAsConst(vaultFolders)) {
        QCOMPARE(modeOf(folder), 0700);
        for (const char *file : {"keychain.dat", "index.dat", "version.dat"})
            QCOMPARE(modeOf(folder + "/" + file), 0600);
    }

    if (runningFromFlash) {
        QVERIFY(!QFileInfo::exists(m_place->localSettings()));
        QCOMPARE(names(checkedList(m_place->driveSettings())), QStringList("Flash Drive"));
        return;
    }
    // The computer always gets a list: for the drive alone it names the drive's vault.
    const VYRFileSystemEntryList localList = checkedList(m_place->localSettings());
    QStringList expectedLocal;
    if (onDrive)
        expectedLocal << "Flash Drive";
    if (local)
        expectedLocal << "Personal Vault";
    QCOMPARE(names(localList), expectedLocal);
    for (const VYRFileSystemEntry &e : localList) {
        QCOMPARE(e.cipherId, 3);
        if (e.name == "Flash Drive") {
            QCOMPARE(e.locationType, 2);
            QCOMPARE(e.serial, m_place->usb.serial());
            QCOMPARE(e.path, QString("VYRBrendle Vault"));
        } else {
            QCOMPARE(e.locationType, 3);
            QCOMPARE(e.path, m_place->localVault());
        }
    }
    if (onDrive) {
        // The drive's list is written before the computer's vault exists.
        const VYRFileSystemEntryList driveList = checkedList(m_place->driveSettings());
        QCOMPARE(names(driveList), QStringList("Flash Drive"));
    } else {
        QVERIFY(!QFileInfo::exists(m_place->driveSettings()));
    }
    if (installType == VYRRegister::InstallBoth) {
        QCOMPARE(localList.size(), 2);
        QVERIFY(localList.at(0).key == localList.at(1).key);
    }
    // New vaults get a random data key, never one derived from a password.
    for (const VYRFileSystemEntry &e : localList)
        QVERIFY(!(e.key == VYRKey(kPassword, false)));
}

void tst_FirstRunSetup::existingVault_data()
{
    QTest::addColumn<QStringList>("prompts");  // typed passwords; "<cancel>" cancels
    QTest::addColumn<QList<bool>>("answers");  // the use question, then the retry questions
    QTest::addColumn<bool>("removeIndex");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("notice");

    QTest::newRow("declined") << QStringList() << QList<bool>{false} << false << false << "";
    QTest::newRow("wrong password, then no") << QStringList{"Wrong1!x"} << QList<bool>{true, false}
                                             << false << false << "";
    QTest::newRow("cancelled prompt tries an empty password")
        << QStringList{"<cancel>"} << QList<bool>{true, false} << false << false << "";
    QTest::newRow("wrong, then right with blanks")
        << QStringList{"Wrong1!x", "  " + kOldPassword + " "} << QList<bool>{true, true} << false
        << true << "";
    QTest::newRow("no index") << QStringList{"anything"} << QList<bool>{true} << true << false
                              << "No index file was found for this vault. Please run repair!";
}

void tst_FirstRunSetup::existingVault()
{
    QFETCH(QStringList, prompts);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, removeIndex);
    QFETCH(bool, connected);
    QFETCH(QString, notice);

    const QString folder = m_place->localVault();
    VYRKey vaultKey;
    const QUuid id = WizardFiles::makeExistingVault(folder, "Old Vault", kOldPassword, &vaultKey);
    QVERIFY(!id.isNull());
    if (removeIndex)
        QVERIFY(QFile::remove(folder + "/index.dat"));
    const QByteArray keyChainBefore = readBytes(folder + "/keychain.dat");
    const VYRKey startKey = masterKey;

    ScriptedRegister w(m_place->setup());
    for (const QString &p : prompts)
        w.passwordAnswers.enqueue(p == "<cancel>" ? QString() : p);
    for (bool a : answers)
        w.yesNoAnswers.enqueue(a);
    WizardSteps::acceptTerms(w);
    WizardSteps::chooseTarget(w, VYRRegister::InstallComputer);
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    QCOMPARE(w.questions.value(0),
             QString("A vault already exists on your computer. Do you want to use that vault?"));
    if (answers.size() > 1)
        QCOMPARE(w.questions.value(1),
                 QString("That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (\"Set Vault Password\"): changing your password does not change it. Do you want to try again?"));
    QCOMPARE(w.informations.join(""), notice);
    // Only a proved password becomes the master key.
    QCOMPARE(masterKey == VYRKey(kOldPassword, false), connected);
    if (!connected)
        QVERIFY(masterKey == startKey);

    WizardSteps::typePassword(w, kPassword, kPassword);
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
    QVERIFY(w.warnings.isEmpty());
    // Nothing is created next to a vault found there.
    QCOMPARE(TestFiles::entries(folder).contains("index.dat"), !removeIndex);

    VYRFileSystemEntryList list;
    QVERIFY(WizardFiles::readList(m_place->localSettings(), kPassword, &list));
    QCOMPARE(list.size(), connected ? 1 : 0);
    // The vault keeps its key chain, its own password and its id.
    QCOMPARE(readBytes(folder + "/keychain.dat"), keyChainBefore);
    if (connected) {
        const VYRFileSystemEntry &entry = list.first();
        QCOMPARE(entry.id, id);
        QCOMPARE(entry.name, QString("Old Vault"));
        QVERIFY(entry.key == vaultKey);
        bool found = false;
        QVERIFY(WizardFiles::unwrappedKey(folder, kOldPassword, &found) == vaultKey);
        QCOMPARE(WizardFiles::keyOpens(folder + "/index.dat", entry.key), 0);
        auto *vault = qobject_cast<VYRVault *>(VYRFileSystem::instance()->findChild("Old Vault"));
        QVERIFY(vault);
        QVERIFY(vault->findChild("Taxes"));
    }
}

void tst_FirstRunSetup::bothWithComputerVaultMakesDriveVaultWithRandomKey()
{
    VYRKey computerKey;
    QVERIFY(!WizardFiles::makeExistingVault(m_place->localVault(), "Home Vault", kOldPassword,
                                            &computerKey).isNull());
    ScriptedRegister w(m_place->setup());
    w.yesNoAnswers << true;
    w.passwordAnswers << kOldPassword;
    WizardSteps::acceptTerms(w);
    WizardSteps::chooseTarget(w, VYRRegister::InstallBoth);
    // The drive's vault is made with the others, under the new password.
    QVERIFY(!QFileInfo::exists(m_place->driveVault()));
    WizardSteps::typePassword(w, kPassword, kPassword);
    w.next();
    QVERIFY2(w.warnings.isEmpty(), qPrintable(w.warnings.join("; ")));
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));

    for (const QString &settings : {m_place->driveSettings(), m_place->localSettings()}) {
        const VYRFileSystemEntryList list = checkedList(settings, {{"Home Vault", kOldPassword}});
        const QStringList listed = names(list);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>({"Home Vault", "Flash Drive"}));
        for (const VYRFileSystemEntry &e : list) {
            if (e.name != "Flash Drive")
                continue;
            QVERIFY(!(e.key == computerKey));
            QVERIFY(!(e.key == VYRKey(kOldPassword, false)));
            QVERIFY(!(e.key == VYRKey(kPassword, false)));
        }
    }
}

void tst_FirstRunSetup::bothTakesOverDriveVaultOnPasswordPage()
{
    VYRKey driveKey;
    const QUuid id = WizardFiles::makeExistingVault(m_place->driveVault(), "Stick Vault", kOldPassword,
                                                    &driveKey);
    QVERIFY(!id.isNull());
    ScriptedRegister w(m_place->setup());
    toPasswordPage(w, VYRRegister::InstallBoth);
    // Without a vault on the computer the drive is looked at on Next.
    QVERIFY(w.questions.isEmpty());
    w.yesNoAnswers << true;
    w.passwordAnswers << kOldPassword;
    w.next();
    QCOMPARE(w.questions,
             QStringList("A vault already exists on the flash drive. Do you want to use that vault?"));
    QVERIFY2(w.warnings.isEmpty(), qPrintable(w.warnings.join("; ")));
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    // The password of this page is the master password; the drive's vault
    // keeps its own in its key chain.
    QVERIFY(masterKey == VYRKey(kPassword, false));
    const QHash<QString, QString> passwords{{"Stick Vault", kOldPassword}};
    QCOMPARE(names(checkedList(m_place->driveSettings(), passwords)), QStringList("Stick Vault"));
    const VYRFileSystemEntryList local = checkedList(m_place->localSettings(), passwords);
    QCOMPARE(names(local), QStringList({"Stick Vault", "Personal Vault"}));
    QCOMPARE(local.at(0).id, id);
    QVERIFY(local.at(0).key == driveKey);
    // The new vault gets the fresh random key, not the taken-over one.
    QVERIFY(!(local.at(1).key == driveKey));
}

void tst_FirstRunSetup::failedStepWithDriveVaultTakenOverIsUndone()
{
    QVERIFY(!WizardFiles::makeExistingVault(m_place->driveVault(), "Stick Vault", kOldPassword, nullptr)
                 .isNull());
    const QByteArray keyChain = readBytes(m_place->driveVault() + "/keychain.dat");
    ScriptedRegister w(m_place->setup());
    toPasswordPage(w, VYRRegister::InstallBoth);
    const QString blocker = m_place->localSettings() + "/filesystem.dat";
    QVERIFY(QDir().mkpath(blocker));
    w.yesNoAnswers << true << true;
    w.passwordAnswers << kOldPassword << kOldPassword;
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    QCOMPARE(w.warnings.size(), 1);
    // The drive's vault is out of the list again, the list it got is gone,
    // and the computer's new vault folder too; the drive's vault is untouched.
    QVERIFY(VYRFileSystem::instance()->children().isEmpty());
    QVERIFY(VYRFileSystem::instance()->vaultList().isEmpty());
    QVERIFY(!QFileInfo::exists(m_place->driveSettings() + "/filesystem.dat"));
    QVERIFY(!QFileInfo::exists(m_place->localVault()));
    QCOMPARE(readBytes(m_place->driveVault() + "/keychain.dat"), keyChain);

    // Trying again asks about the drive's vault again and sets it all up.
    QVERIFY(QDir(blocker).removeRecursively());
    w.next();
    QCOMPARE(w.questions.size(), 2);
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    QCOMPARE(names(checkedList(m_place->localSettings(), {{"Stick Vault", kOldPassword}})),
             QStringList({"Stick Vault", "Personal Vault"}));
}

void tst_FirstRunSetup::driveVaultNameIsUnique()
{
    VYRFileSystem *root = VYRFileSystem::instance();
    QCOMPARE(VYRRegister::uniqueFlashDriveName(), QString("Flash Drive"));
    // Letter case does not make a name different; the number follows directly.
    QDir().mkpath(m_place->home + "/a");
    QVERIFY(root->addVault("flash drive", m_place->home + "/a", 3, VYRKey()));
    QCOMPARE(VYRRegister::uniqueFlashDriveName(), QString("Flash Drive1"));
    QVERIFY(root->addVault("Flash Drive1", m_place->home + "/a", 3, VYRKey()));
    QCOMPARE(VYRRegister::uniqueFlashDriveName(), QString("Flash Drive2"));
}

void tst_FirstRunSetup::backFromCopyPageMakesNothingTwice()
{
    ScriptedRegister w(m_place->setup());
    QSignalSpy downloads(&w, &VYRRegister::vyrDownload);
    toPasswordPage(w, VYRRegister::InstallFlashDrive);
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    const QByteArray keyChain = readBytes(m_place->driveVault() + "/keychain.dat");
    const QByteArray index = readBytes(m_place->driveVault() + "/index.dat");
    const QByteArray list = readBytes(m_place->driveSettings() + "/filesystem.dat");

    w.back();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    // The password is in use: it cannot be changed here any more.
    QVERIFY(w.widget<QLineEdit>("lnePassword")->isReadOnly());
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(VYRFileSystem::instance()->children().size(), 1);
    QCOMPARE(VYRFileSystem::instance()->vaultList().size(), 1);
    QCOMPARE(readBytes(m_place->driveVault() + "/keychain.dat"), keyChain);
    QCOMPARE(readBytes(m_place->driveVault() + "/index.dat"), index);
    QCOMPARE(readBytes(m_place->driveSettings() + "/filesystem.dat"), list);
    // Next on the copy page before the package arrived, then the package.
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
    w.copyAppToFlash();
    QCOMPARE(m_place->copier.copiedTo.size(), 1);
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
}

void tst_FirstRunSetup::failedListWriteStaysOnPasswordPage()
{
    ScriptedRegister w(m_place->setup());
    toPasswordPage(w, VYRRegister::InstallComputer);
    // A folder where the vault list goes: the list cannot be written.
    const QString blocker = m_place->localSettings() + "/filesystem.dat";
    QVERIFY(QDir().mkpath(blocker));
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    QCOMPARE(w.warnings.size(), 1);
    // The half-made vault is gone again: folder, tree and list.
    QVERIFY(!QFileInfo::exists(m_place->localVault()));
    QVERIFY(VYRFileSystem::instance()->children().isEmpty());
    QVERIFY(VYRFileSystem::instance()->vaultList().isEmpty());
    QVERIFY(!w.widget<QLineEdit>("lnePassword")->isReadOnly());

    // Once the list can be written, the same Next sets everything up.
    QVERIFY(QDir(blocker).removeRecursively());
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
    QCOMPARE(names(checkedList(m_place->localSettings())), QStringList("Personal Vault"));
    QCOMPARE(VYRFileSystem::instance()->children().size(), 1);
}

void tst_FirstRunSetup::folderWithVaultFilesIsRefused()
{
    ScriptedRegister w(m_place->setup());
    toPasswordPage(w, VYRRegister::InstallComputer);
    // A vault file appears after the install page looked for a vault.
    const QString versionFile = m_place->localVault() + "/version.dat";
    QVERIFY(TestFiles::writeAll(versionFile, "someone else's vault"));
    w.next();
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::PasswordPage));
    QCOMPARE(w.warnings.size(), 1);
    QVERIFY(w.warnings.first().contains("Add an existing vault"));
    // Only the folder's icon files may join the foreign vault file.
    const QStringList entries = TestFiles::entries(m_place->localVault());
    QVERIFY2(entries.contains("version.dat") && !entries.contains("index.dat") && !entries.contains("keychain.dat")
                 && !entries.contains("idx"),
             qPrintable(entries.join(',')));
    QCOMPARE(readBytes(versionFile), QByteArray("someone else's vault"));
    QVERIFY(!QFileInfo::exists(m_place->localSettings() + "/filesystem.dat"));
}

void tst_FirstRunSetup::rejectLeavesNoUnfinishedSettings()
{
    {
        // Closed on the password page: the drive's settings folder, made
        // on the way, would otherwise look like an installation without a list.
        ScriptedRegister w(m_place->setup());
        toPasswordPage(w, VYRRegister::InstallFlashDrive);
        QVERIFY(QFileInfo::exists(m_place->driveSettings() + "/config.dat"));
        w.reject();
        QVERIFY(!QFileInfo::exists(m_place->driveSettings()));
        QCOMPARE(TestFiles::entries(m_place->drive), QStringList());
    }
    {
        // Closed after the vault was made: what is complete stays.
        ScriptedRegister w(m_place->setup());
        toPasswordPage(w, VYRRegister::InstallFlashDrive);
        w.next();
        QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
        w.reject();
        QCOMPARE(TestFiles::entries(m_place->driveSettings()),
                 QStringList({"config.dat", "filesystem.dat"}));
        QCOMPARE(names(checkedList(m_place->driveSettings())), QStringList("Flash Drive"));
    }
}

void tst_FirstRunSetup::failedCopyIsShown()
{
    m_place->copier.fail = true;
    ScriptedRegister w(m_place->setup());
    toPasswordPage(w, VYRRegister::InstallFlashDrive);
    w.next();
    w.copyAppToFlash();
    QCOMPARE(w.warnings.size(), 1);
    QVERIFY(w.warnings.first().contains("copy failed"));
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    // Next is now Retry: the done page never follows a failed copy.
    w.next();
    QCOMPARE(m_place->copier.copiedTo.size(), 2);
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::CopyPage));
    m_place->copier.fail = false;
    w.next();
    QCOMPARE(m_place->copier.copiedTo.size(), 3);
    QCOMPARE(w.getCurrentPage(), int(VYRRegister::DonePage));
}

QTEST_MAIN(tst_FirstRunSetup)
// Without an update server a drive gets no application: that is said when
// the drive is chosen, and nothing is written to it. Run from the drive, it
// has the application already.
void tst_FirstRunSetup::noServerNoDriveSetUp_data()
{
    QTest::addColumn<int>("installType");
    QTest::addColumn<bool>("runningFromFlash");
    QTest::newRow("flash drive") << int(VYRRegister::InstallFlashDrive) << false;
    QTest::newRow("both") << int(VYRRegister::InstallBoth) << false;
    QTest::newRow("computer") << int(VYRRegister::InstallComputer) << false;
    QTest::newRow("flash drive, run from it") << int(VYRRegister::InstallFlashDrive) << true;
}

void tst_FirstRunSetup::noServerNoDriveSetUp()
{
    QFETCH(int, installType);
    QFETCH(bool, runningFromFlash);
    m_place.reset(new WizardPlace);
    QVERIFY(m_place->build(true, runningFromFlash));
    m_place->copier.url = QUrl();
    ScriptedRegister w(m_place->setup());
    WizardSteps::acceptTerms(w);
    WizardSteps::chooseTarget(w, installType);
    const bool refused = installType != VYRRegister::InstallComputer && !runningFromFlash;
    QCOMPARE(w.getCurrentPage(), int(refused ? VYRRegister::InstallPage : VYRRegister::PasswordPage));
    QCOMPARE(w.informations.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY(w.informations.first().contains(QStringLiteral("no update server")));
        QVERIFY(!QFileInfo::exists(m_place->driveSettings()));
        QVERIFY(!QFileInfo::exists(m_place->localSettings() + "/config.dat"));
    }
}

#include "tst_firstrunsetup.moc"
