// The interface language, the update check and download, and the report
// after a failed assertion.

#include "mainwindow.h"

#include "appinfo.h"
#include "appvalues.h"
#include "dokanworker.h"
#include "languages.h"
#include "mainwindowform.h"
#include "newdevicewizard.h"
#include "packageappcopier.h"
#include "vyrfilesystem.h"
#include "problemreport.h"
#include "updateavailabledialog.h"
#include "updateconfigdialog.h"
#include "updatedownloader.h"
#include "vyrfilewatcher.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QStackedWidget>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QTranslator>

// ---- Languages ------------------------------------------------------------

void MainWindow::installTranslator(const QString &path)
{
    // Each call makes a new translator owned by the window. The member holds the newest one, which
    // on_cboLanguage_currentIndexChanged removes before another language is set.
    translator = new QTranslator(this);
    translator->load(path);
    if (!QCoreApplication::installTranslator(translator))
        LOG_E << "failed to install translator" << path;
    ui->retranslateUi(this);
}

// An empty currentLanguage asks for detection from the system locale. The detected code is stored
// in currentLanguage, so later calls treat it like a chosen one.
void MainWindow::setLanguage()
{
    LOG_D << "setLanguage called with lang" << currentLanguage;
    // Moving the box below would otherwise run on_cboLanguage_currentIndexChanged, which calls
    // back into this method.
    QSignalBlocker quiet(ui->cboLanguage);
    if (!currentLanguage.isEmpty()) {
        // The source texts are already US English, so en_US loads no translator.
        if (currentLanguage != QLatin1String("en_US")) {
            translatorFile = Languages::translatorFile(currentLanguage);
            LOG_D << "Install translator" << translatorFile;
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        // Row 0 of the box stands for detection, so the codes start at row 1: a code at position 2
        // of localeCodes selects row 3. A code missing from the list gives -1 + 1 = 0 and selects
        // the detection row.
        ui->cboLanguage->setCurrentIndex(localeCodes.indexOf(currentLanguage) + 1);
    } else {
        const QString system = QLocale::system().name();
        LOG_D << "auto detecting based on" << system;
        currentLanguage = Languages::autoDetect(system);
        LOG_D << "auto detect using" << currentLanguage;
        if (currentLanguage != QLatin1String("en_US")) {
            translatorFile = Languages::translatorFile(currentLanguage);
            LOG_D << "Install translator" << translatorFile;
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        // The box moves from the detection row to the row of the language that was found.
        ui->cboLanguage->setCurrentIndex(localeCodes.indexOf(currentLanguage) + 1);
    }
    Languages::applyToApplication(currentLanguage);
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    // Picking the language already in use ends here. With an empty currentLanguage, indexOf gives
    // -1 and row 0 would match too; the second test lets detection run in that case.
    if (index == localeCodes.indexOf(currentLanguage) + 1 && !currentLanguage.isEmpty())
        return;
    // The old translator has to go first, or its texts would still be found after the switch. The
    // pointer stays set after a change to en_US, so the language is tested as well.
    if (currentLanguage != QLatin1String("en_US") && translator)
        QCoreApplication::removeTranslator(translator);
    if (index == 0) {
        // If detection ends at en_US, setLanguage does not retranslate the form, so it is brought
        // back to the source texts here.
        ui->retranslateUi(this);
        currentLanguage.clear();
        setLanguage();
        return;
    }
    // Row 1 is localeCodes[0]. An index outside the list gives an empty code, which makes
    // setLanguage detect the language.
    const QString code = localeCodes.value(index - 1);
    if (code == QLatin1String("en_US")) {
        LOG_D << "switching to default language";
        currentLanguage = code;
        ui->retranslateUi(this);
        Languages::applyToApplication(code);
        return;
    }
    currentLanguage = code;
    setLanguage();
}

// ---- Update check ----------------------------------------------------------

UpdateCheck::Context MainWindow::updateContext()
{
    UpdateCheck::Context context;
    context.server = locations().updateServer;
    context.language = currentLanguage;
    context.runningFromFlash = runningFromFlash;
    return context;
}

// The three update members change only when an update is offered, so a check that finds nothing
// keeps the earlier offer. The caller's offer may be null; otherwise it is overwritten whatever
// the result.
UpdateCheck::UpdateCheckResult MainWindow::checkUpdate(UpdateCheck::Offer *offer, QString *errorText)
{
    const UpdateCheck::Context context = updateContext();
    UpdateCheck::Offer found;
    const UpdateCheck::UpdateCheckResult result = UpdateCheck::check(context, &found, errorText);
    if (result == UpdateCheck::UpdateOffered) {
        updateReleaseNote = found.releaseNote;
        updateVersion = found.version;
        updateUrl = found.url;
    }
    if (offer)
        *offer = found;
    return result;
}

bool MainWindow::autoCheckUpdate()
{
    // A build without an update server never asks one.
    if (locations().updateServer.isEmpty())
        return false;
    if (!UpdateCheck::takeDueCheck(VYRSettings::instance(), QDate::currentDate()))
        return false;
    return autoUpdate();
}

// Returns true only if an update was offered and the dialog was accepted. A failed check counts as
// no update and shows no message.
bool MainWindow::autoUpdate()
{
    LOG_I << "Checking for updates";
    UpdateCheck::Offer offer;
    if (checkUpdate(&offer) != UpdateCheck::UpdateOffered) {
        LOG_I << "No update available";
        return false;
    }
    LOG_I << "Yes there is an update available";
    UpdateAvailableDialog dialog(this);
    dialog.setWindowTitle(AppInfo::productName() + tr(" - New Version Available"));
    dialog.setReleaseNotes(updateReleaseNote);
    // The overload without arguments is picked because it reads the URL and version that
    // checkUpdate has just stored.
    connect(&dialog, &UpdateAvailableDialog::Update, this,
            QOverload<>::of(&MainWindow::downloadAndInstallUpdate));
    return execDialog(&dialog) == QDialog::Accepted;
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    UpdateConfigDialog dialog(this);
    dialog.setWindowTitle(AppInfo::productName() + tr(" - Update Configuration"));
    dialog.setCheckContext(updateContext());
    // The dialog holds its own offer, so its values are copied into the members before
    // downloadAndInstallUpdate reads them. The connection ends with the dialog, so the captured
    // reference cannot outlive it.
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this, [this, &dialog] {
        const UpdateCheck::Offer offer = dialog.lastOffer();
        updateReleaseNote = offer.releaseNote;
        updateVersion = offer.version;
        updateUrl = offer.url;
        downloadAndInstallUpdate();
    });
    // Cancelling leaves the settings untouched, but does not take back a download already
    // confirmed inside the dialog.
    if (execDialog(&dialog) != QDialog::Accepted)
        return;
    LOG_I << "Update setting set to" << dialog.selectedInterval;
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("CheckUpdate"), dialog.selectedInterval);
    // A valid date of the last check is kept; only a missing or unreadable one is replaced by
    // today.
    if (!settings->value(QStringLiteral("DateCheckUpdate")).toDate().isValid())
        settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    if (settings->isModified() && settings->write() != 0)
        warn(tr("The settings could not be saved."));
}

// ---- Downloads -------------------------------------------------------------

UpdateDownloader *MainWindow::updateDownloader()
{
    // The downloader is made at first use and kept. Its signals are connected in the same branch,
    // so repeated calls do not connect them twice.
    if (!m_downloader) {
        m_downloader = new UpdateDownloader(this);
        // A failure is told when a download would start.
        m_downloader->useInstanceFolder(updatePackagePath());
        UpdateDownloader::Hooks hooks;
        hooks.message = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
            showMessage(icon, title, text, QStringList() << QApplication::translate("MainWindowClass", "OK"));
        };
        m_downloader->setHooks(hooks);
        connect(m_downloader, &UpdateDownloader::updateDownloadProgress, this, &MainWindow::updateDownloadProgress);
        connect(m_downloader, &UpdateDownloader::copyAppToFlash, this, &MainWindow::copyAppToFlash);
        connect(m_downloader, &UpdateDownloader::downloadFail, this, &MainWindow::downloadFail);
    }
    // Set at every call, because the downloader outlives a single use and these two values may
    // have changed since.
    m_downloader->setRunningFromFlash(runningFromFlash, flashMountPoint);
    return m_downloader;
}

void MainWindow::downloadAndInstallUpdate()
{
    updateDownloader()->downloadAndInstallUpdate(updateUrl, updateVersion);
}

void MainWindow::downloadAndInstallUpdate(const QUrl &url)
{
    updateDownloader()->downloadPackage(url);
}

void MainWindow::cancelDownload()
{
    // Without a downloader there is nothing to cancel, and none is made for it.
    if (m_downloader)
        m_downloader->cancelDownload();
}

// ---- New flash drive ---------------------------------------------------------

void MainWindow::on_actionNew_Flash_triggered()
{
    // The drive needs the application package from the update server: told
    // before a drive is chosen, not after.
    if (locations().updateServer.isEmpty()) {
        LOG_I << "no update server is configured: no new flash drive";
        showMessage(QMessageBox::Information, windowTitle(),
                    tr("This build has no update server, so it cannot download the application "
                       "that a new flash drive needs."),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
        startTimeOut();
        return;
    }
    UpdateDownloader *downloader = updateDownloader();
    // The wizard keeps a pointer to the copier, so the copier is declared first and thereby
    // destroyed after it.
    PackageAppCopier copier(locations().updateServer, AppInfo::versionNumber());
    copier.setPackageFolder(downloader->updaterFolder());
    // The digests are handed over as a function, so they are read when the copier asks for them
    // and not now, before the wizard has downloaded anything.
    copier.setPackageDigests([downloader] { return downloader->unpackedDigests(); });

    NewDeviceWizard wizard(this);
    wizard.setWindowTitle(AppInfo::productName() + tr(" - New Flash Drive"));
    wizard.setAppCopier(&copier);
    wizard.setLocalSettingsFolder(settingsPath);
    connect(&wizard, &NewDeviceWizard::vyrDownload, downloader, &UpdateDownloader::downloadPackage);
    connect(&wizard, &NewDeviceWizard::copyFileCancel, downloader, &UpdateDownloader::cancelDownload);
    connect(downloader, &UpdateDownloader::updateDownloadProgress, &wizard, &NewDeviceWizard::updateDownLoadProgress);
    connect(downloader, &UpdateDownloader::copyAppToFlash, &wizard, &NewDeviceWizard::copyAppToFlash);
    connect(downloader, &UpdateDownloader::downloadFail, &wizard, &NewDeviceWizard::downloadFail);
    // Nobody works the window while the application is copied to the drive:
    // the lock must not cut the copy off.
    if (auto *pages = wizard.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))) {
        connect(pages, &QStackedWidget::currentChanged, this, [this](int page) {
            if (page == NewDeviceWizard::CopyPage)
                stopTimeOut();
            else
                startTimeOut();
        });
    }
    const int result = execDialog(&wizard);
    // The wizard may have been closed on its copy page, where the timer is stopped, so it is
    // started again here.
    startTimeOut();
    // The downloader stays with the window while the wizard ends with this function.
    downloader->disconnect(&wizard);
    if (result == QDialog::Accepted)
        updateView(VYRFileSystem::instance());
}

// ---- Problem report ---------------------------------------------------------

namespace {
// showMessage returns the position of the pressed button: OK is 0 and gives true, Cancel is 1 and
// gives false. Without a main window the answer is false.
bool answerReportBox(const QString &title, const QString &text)
{
    MainWindow *window = qobject_cast<MainWindow *>(MainWindowServices::instance());
    if (!window)
        return false;
    const int button = window->showMessage(QMessageBox::Critical, title, text,
                                           QStringList() << QApplication::translate("MainWindowClass", "OK")
                                                         << QApplication::translate("MainWindowClass", "Cancel"));
    return button == 0;
}
} // namespace

void MainWindow::reportAssertion(const QString &file, int line, const QString &function,
                                 const QString &condition)
{
    // The process ends right after this: nothing decrypted may stay on disk
    // and no vault may stay mounted.
    if (fileWatcher)
        fileWatcher->removeAll();
    wipeTempFolder();
    DokanWorker::unmountAll();

    ProblemReport::Failure failure;
    failure.sourceFile = file;
    failure.line = line;
    failure.function = function;
    failure.condition = condition;
    // The window is used for the question only when a message answerer is set; otherwise the
    // report receives null in its place.
    ProblemReport::report(failure, currentLanguage, messageAnswerer() ? answerReportBox : nullptr);
}
