#include "mainwindow.h"

#include "addvaultitemdelegate.h"
#include "ltrrundelegate.h"
#include "appinfo.h"
#include "appglobals.h"
#include "appvalues.h"
#include "dokanworker.h"
#include "fileutils.h"
#include "instancefolder.h"
#include "languages.h"
#include "localfilesystemmodel.h"
#include "mainwindowform.h"
#include "plainfilesnotice.h"
#include "pushbuttonhandle.h"
#include "vyrcrypto.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfilewatcher.h"
#include "vyrlogger.h"
#include "vyritemtrylocker.h"
#include "vyrsearchindex.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"
#include "vyrvault.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplashScreen>
#include <QLocale>
#include <QLockFile>
#include <QSpacerItem>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QtConcurrent>

namespace {

const char *const appName = "VYRBrendle";

MainWindow::Locations &locationStore()
{
    static MainWindow::Locations store;
    return store;
}

MainWindow::MessageAnswerer &answererStore()
{
    static MainWindow::MessageAnswerer answerer;
    return answerer;
}

MainWindow::DelayFunction &delayStore()
{
    static MainWindow::DelayFunction delayFunction;
    return delayFunction;
}

int g_minuteLength = 60000;

bool hasSwitch(const QStringList &arguments, const QString &name)
{
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// ---- Seams ---------------------------------------------------------------

namespace {
bool &locationsInjected()
{
    static bool injected = false;
    return injected;
}
} // namespace

void MainWindow::setLocations(const Locations &l)
{
    locationStore() = l;
    locationsInjected() = true;
}

MainWindow::Locations MainWindow::locations()
{
    Locations l = locationStore();
    if (l.dataLocation.isEmpty())
        l.dataLocation = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (l.documentsLocation.isEmpty())
        l.documentsLocation = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (l.applicationFilePath.isEmpty())
        l.applicationFilePath = QCoreApplication::applicationFilePath();
    if (l.arguments.isEmpty())
        l.arguments = QCoreApplication::arguments();
    if (!locationsInjected())
        l.updateServer = AppInfo::updateServer();
    return l;
}

void MainWindow::setMessageAnswerer(const MessageAnswerer &answerer) { answererStore() = answerer; }
const MainWindow::MessageAnswerer &MainWindow::messageAnswerer() { return answererStore(); }
void MainWindow::setMinuteLength(int ms) { g_minuteLength = qMax(1, ms); }
int MainWindow::minuteLength() { return g_minuteLength; }
void MainWindow::setDelayFunction(const DelayFunction &d) { delayStore() = d; }

void MainWindow::wait(int ms)
{
    if (delayStore())
        delayStore()(ms);
    else
        delay(ms);
}

MainWindow::CommandLine MainWindow::parseCommandLine(const QStringList &arguments)
{
    CommandLine c;
    c.debugLog = hasSwitch(arguments, QStringLiteral("-d")) || hasSwitch(arguments, QStringLiteral("-dd"));
    c.reset = hasSwitch(arguments, QStringLiteral("-r"));
    // Only the lower-case switch counts, and only with a value after it.
    const int at = arguments.indexOf(QStringLiteral("-lang"));
    if (at >= 1 && at + 1 < arguments.size()) {
        c.languageForced = true;
        c.language = arguments.at(at + 1);
    }
    return c;
}

// ---- Construction --------------------------------------------------------

void MainWindow::closeSplashScreen()
{
    // The start-up picture must not stay behind a window that start-up
    // itself opens (the first-run wizard, the "already running" box).
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<QSplashScreen *>(widget))
            splash->close();
    }
}

void MainWindow::updateDirectionalIcons()
{
    const bool mirrored = QApplication::layoutDirection() == Qt::RightToLeft;
    ui->actionMoveBack->setIcon(QIcon(mirrored ? QStringLiteral(":/res/forward.png") : QStringLiteral(":/res/back.png")));
    ui->actionMoveForward->setIcon(QIcon(mirrored ? QStringLiteral(":/res/back.png") : QStringLiteral(":/res/forward.png")));
}

void MainWindow::changeEvent(QEvent *event)
{
    MainWindowServices::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        updateDirectionalIcons();
}

bool MainWindow::event(QEvent *event)
{
    // A short-lived window (the paste's progress window) can leave the
    // toolkit believing that no window is active, while the window system
    // has given the keyboard back to this one: a focus event that follows
    // the unmap is dropped, and the window manager answers no request to
    // activate a window it already counts as active. The keys still arrive
    // here, but no shortcut matches without an active window, so Ctrl+V
    // and every other key of the menus would do nothing until a click.
    // A key that reaches this window with none active says this window has
    // the keyboard: it is made the active one before the shortcuts are
    // looked up (the override is asked first).
    if (event->type() == QEvent::ShortcutOverride && !QApplication::activeWindow()
        && !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && isVisible()
        && !isMinimized())
        QApplication::setActiveWindow(this);
    return MainWindowServices::event(event);
}

MainWindow::MainWindow(QWidget *parent) : MainWindowServices(parent), ui(new Ui_MainWindowClass)
{
    ui->setupUi(this);
    setWindowTitle(AppInfo::productName());

    addVaultDelegate = new AddVaultItemDelegate;
    ui->listView->setItemDelegate(addVaultDelegate);
    // Dates, sizes and paths stay readable inside right-to-left rows.
    ui->treeView->setItemDelegate(new LtrRunDelegate(ui->treeView));
    ui->fsTreeView->setItemDelegate(new LtrRunDelegate(ui->fsTreeView));
    updateDirectionalIcons();

    // The arrow button in the middle of the handle between the two panes.
    QSplitterHandle *handle = ui->mainSplitter->handle(1);
    auto *handleBox = new QHBoxLayout(handle);
    handleBox->setSpacing(0);
    handleBox->setContentsMargins(0, 0, 0, 0);
    handleBox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbHandle = new PushButtonHandle(handle);
    pbHandle->setObjectName(QStringLiteral("pbHandle"));
    pbHandle->setFixedSize(40, 25);
    pbHandle->setCheckable(true);
    pbHandle->setChecked(false);
    handleBox->addWidget(pbHandle);
    handleBox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(pbHandle, &QPushButton::clicked, this, &MainWindow::pbHandleClicked);
    connect(ui->mainSplitter, &QSplitter::splitterMoved, this, &MainWindow::onMoveSplitter);
}

// ---- Start-up ------------------------------------------------------------

int MainWindow::init()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentSecsSinceEpoch()));
    QT_WARNING_POP
    doNotShowHowTo = false;
    unlocked = false;
    vaultEntered = false;
    languageForced = false;
    ui->btnVirKeyBoard->setFocus(Qt::OtherFocusReason);

    ui->treeView->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->dirView->mainWindow = this;
    ui->fsDirView->mainWindow = this;
    ui->fsTreeView->mainWindow = this;

    delete navigationHistory;
    navigationHistory = new QList<QString>;
    historyIndex = 0;
    historyFresh = true;
    failedLoginAttempts = 0;
    fileWatcher = new VYRFileWatcher(this);
    localeCodes = Languages::languageCodes();
    searchIndexBuilt = false;

    const Locations where = locations();
    const QStringList arguments = where.arguments;
    const QString appDir = QFileInfo(where.applicationFilePath).absolutePath();
    const CommandLine command = parseCommandLine(arguments);

    if (command.debugLog) {
        const QString folder = Brendle::FileUtils::isWritableDir(appDir) ? appDir : where.documentsLocation;
        const QString logFile = folder + QLatin1Char('/') + QLatin1String(appName) + QStringLiteral(".log");
        VYRLogger::setLogFileName(logFile);
        VYRLogger::setLevel(1);
        VYRLogger::startFileLogging();
        execMessageBox(QMessageBox::Information, AppInfo::productName(),
                       tr("Logging enabled. The logfile will be created here:\n%1").arg(logFile),
                       QMessageBox::Ok, QMessageBox::Ok);
    }

    const QString start = QStringLiteral("Starting ") + QLatin1String(appName) + QStringLiteral(" version: ")
                          + AppInfo::versionText();
    LOG_I << qPrintable(start);
    LOG_I << qPrintable(QStringLiteral("Date: ")
                        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    LOG_I << qPrintable(QStringLiteral("Qt library version: ") + QLatin1String(qVersion()));
    LOG_I << qPrintable(QStringLiteral("OpenSSL system library:") + VYRCrypto::libraryVersion());
    LOG_I << qPrintable(QStringLiteral("OpenSSL version:") + VYRCrypto::buildVersion());
    VYRLogger::LogPlatformInfo();

    if (command.languageForced) {
        languageForced = true;
        currentLanguage = command.language;
        if (currentLanguage != QLatin1String("en_US")) {
            translatorFile = Languages::translatorFile(currentLanguage);
            LOG_D << "Install translator" << translatorFile;
            installTranslator(Languages::translatorResource(currentLanguage));
        }
        Languages::applyToApplication(currentLanguage);
    }

    setUpViews();
    VYRStickManager::update();
    dataLocation = where.dataLocation;

    runningFromFlash = VYRStickManager::isOnFlashDrive(where.applicationFilePath);
    if (runningFromFlash) {
        flashMountPoint = VYRStickManager::findSerialByPath(where.applicationFilePath);
        settingsPath = flashMountPoint + QStringLiteral("VYRBrendle Settings");
    } else {
        settingsPath = dataLocation + QStringLiteral("/VYRBrendle Settings");
    }
    settingFilePath = settingsPath + QStringLiteral("/config.dat");
    // Edits that could not be stored in their vault outlive the wipe of the
    // temporary folder there.
    fileWatcher->setKeepFolder(settingsPath + QStringLiteral("/Kept copies"));
    LOG_D << "mountPoint" << flashMountPoint;
    LOG_D << "settingsPath" << settingsPath;
    LOG_D << "settingFilePath" << settingFilePath;

    // The folder must exist for the lock file, also on the very first start,
    // so that two first starts cannot both run the wizard.
    Brendle::FileUtils::makePrivatePath(settingsPath);
    auto takeLock = [this]() {
        if (!lockFile) {
            lockFile = new QLockFile(settingsPath + QStringLiteral("/lock"));
            lockFile->setStaleLockTime(0);
            LOG_D << "placing lock file" << settingsPath + QStringLiteral("/lock");
            if (lockFile->tryLock(0))
                QFile::setPermissions(settingsPath + QStringLiteral("/lock"), QFile::ReadOwner | QFile::WriteOwner);
        }
        return !(lockFile->error() == QLockFile::LockFailedError);
    };

    // "-r" never removes the settings of an instance that is running: the
    // lock is taken first, and only a free lock lets the file go.
    bool lockHeldElsewhere = false;
    if (command.reset) {
        lockHeldElsewhere = !takeLock();
        if (!lockHeldElsewhere) {
            LOG_I << "Option -r detected, removing config file" << settingFilePath;
            Brendle::FileUtils::removePath(settingFilePath, false);
        }
    }

    if (!lockHeldElsewhere) {
        readSettings();
        if (!languageForced)
            setLanguage();
    }

    if (lockHeldElsewhere || !takeLock()) {
        LOG_I << "Application already running";
        closeSplashScreen();
        showMessage(QMessageBox::Warning, AppInfo::productName(),
                    tr("%1 is already running.").arg(QLatin1String(appName)),
                    QStringList() << QApplication::translate("MainWindowClass", "OK"));
        return 1;
    }
    if (!lockFile->isLocked())
        LOG_W << "no lock file, error" << int(lockFile->error());

    // Packages are unpacked into a private folder of the instance that
    // downloaded them; those of instances that no longer run go now, those
    // of running ones (another copy of the program) stay theirs.
    Brendle::InstanceFolder::removeLeftovers(updatePackagePath());

    // Taken before the update check, which writes its date into config.dat
    // before it asks the server (a check that ends the process must not run
    // again at every start): a config.dat made by it is no finished first run.
    const bool settingsFileFound = QFileInfo::exists(settingFilePath);
    if (autoCheckUpdate())
        return 1;

    backupPath = (BackupLocation == 0 ? where.dataLocation
                                      : where.documentsLocation + QLatin1Char('/') + QLatin1String(appName))
                 + QStringLiteral("/Backup");

    // Before the first-run wizard: the vault it makes is loaded, and mounted, at once.
    DokanWorker::registerWithVaults();
    // Told after the mount that found them, not inside it.
    MountFolderGuard::setHandler([this](const MountFolderGuard::PlainFiles &files) {
        const QString text = plainFilesNoticeText(files);
        QMetaObject::invokeMethod(
            this,
            [this, text] { execMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok); },
            Qt::QueuedConnection);
    });
    bool firstRunDone = false;
    if (!settingsFileFound || !firstRunFinished()) {
        LOG_D << "Register new device";
        const int result = runFirstRun();
        if (result != 0)
            return 1;
        VYRSettings::instance()->read();
        firstRunDone = unlocked;
    }

    setTempPath();

    inactivityTimer = new QTimer(this);
    inactivityTimer->setSingleShot(true);
    connect(inactivityTimer, &QTimer::timeout, this, &MainWindow::timeout_timer);

    if (ui->centralStackedWidget->currentIndex() == 0 && QFileInfo::exists(settingFilePath)) {
        try {
            VYRFileSystem::instance()->unloadChildren();
            LOG_D << "File" << settingFilePath << "read succesfull";
        } catch (const VYRException &e) {
            LOG_E << "Exception:" << e.message();
            warn(e.message());
        }
    }

    ui->actionDetails->setEnabled(unlocked);
    ui->actionList->setEnabled(unlocked);
    ui->actionThumbnail->setEnabled(unlocked);
    ui->qSearchLed->setEnabled(unlocked);

    if (QThreadPool::globalInstance()->maxThreadCount() < 16)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    QHeaderView *header = ui->treeView->header();
    ui->actionShowName->setChecked(!header->isSectionHidden(0));
    ui->actionShowType->setChecked(!header->isSectionHidden(1));
    ui->actionShowDateModified->setChecked(!header->isSectionHidden(2));
    ui->actionShowDateCreated->setChecked(!header->isSectionHidden(3));
    ui->actionShowOriginalSize->setChecked(!header->isSectionHidden(4));

    setWindowTitle(AppInfo::productName());
    ui->main_ToolBar->insertAction(ui->toolBarStretchAction, ui->actionLock);
    ui->main_ToolBar->insertAction(ui->toolBarStretchAction, ui->actionSynchronize);

    if (firstRunDone) {
        showHowToNotice();
        showVaultPage();
    } else {
        showLoginActions(false);
        inactivityTimer->setInterval(5 * g_minuteLength);
        updateView(VYRFileSystem::instance());
        ui->ledPassword->setFocus(Qt::OtherFocusReason);
    }

    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint);
    ui->passwordHint->setVisible(!storedPasswordHint.isEmpty());

    connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::vyrSelectionChanged);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::vyrSelectionChanged);
    addAction(ui->actionPasteItem);
    startTimeOut();
    setContextMenuPolicy(Qt::NoContextMenu);

    setUpVaultActions();
    connect(this, &MainWindow::on_Cancel, &sync, &VYRSync::Cancel);
    connect(this, &MainWindow::on_Cancel, this, []() { VYRSearchIndex::instance()->cancel(); });
    connect(this, &MainWindow::appLocked, this, []() { VYRSearchIndex::instance()->cancel(); });
    return 0;
}

bool MainWindow::firstRunFinished() const
{
    if (!QFileInfo::exists(settingFilePath))
        return false;
    // What a first run leaves behind: the vault list.
    if (QFileInfo::exists(settingsPath + QStringLiteral("/filesystem.dat")))
        return true;
    // Without it, a config.dat that holds nothing but the update check's own
    // values, or nothing at all, was written before any first run finished:
    // the check writes its date before it asks the server, and the wizard
    // writes the store as it is (empty on a first start) when it leaves its
    // install page. A start that ended during the check or a first run cut
    // off in the wizard leaves such a file; nobody could log in with it. A
    // finished run adds its password hint, later runs their layout.
    VYRSettings stored;
    stored.setFileName(settingFilePath);
    if (stored.read() != 0)
        return true;
    const QStringList checkKeys{VYRSettings::settingsKey(QStringLiteral("DateCheckUpdate")),
                                VYRSettings::settingsKey(QStringLiteral("CheckUpdate"))};
    const QStringList keys = stored.keys();
    for (const QString &key : keys) {
        if (!checkKeys.contains(key))
            return true;
    }
    return false;
}

void MainWindow::setUpViews()
{
    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setFilter(QDir::Filters(0x6604));
    localDirModel->setRootPath(QString());
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    ui->fsDirView->hideColumn(1);
    ui->fsDirView->hideColumn(2);
    ui->fsDirView->hideColumn(3);
    // The names are shown whole; a deep tree scrolls sideways.
    ui->fsDirView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->fsDirView->sortByColumn(0, Qt::AscendingOrder);

    VYRFileSystemTreeModel *treeModel = VYRFileSystemTreeModel::instance();
    treeModel->setView(ui->dirView);
    ui->dirView->setModel(treeModel);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->dirView, &QWidget::customContextMenuRequested, this, &MainWindow::showDirViewContextMenu);

    VYRFileSystemModel *model = VYRFileSystemModel::instance();
    ui->treeView->setModel(model);
    ui->treeView->setRootIsDecorated(false);
    ui->treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->treeView->hideColumn(1);
    ui->treeView->hideColumn(3);
    // The date columns are 140 pixels, or what a date and time needs at the
    // font in use.
    const int dateWidth = qMax(140, ui->treeView->fontMetrics().horizontalAdvance(
                                        QStringLiteral("00 MMM 0000 00:00")) + 24);
    const int widths[][2] = {{0, 250}, {2, dateWidth}, {3, dateWidth}, {4, 70}, {5, 70}};
    for (const auto &w : widths)
        ui->treeView->header()->resizeSection(w[0], w[1]);
    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setSortingEnabled(true);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, this,
            &MainWindow::showHeaderContextMenu);

    ui->listView->setModel(model);
    ui->listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);

    localModel = new LocalFileSystemModel(this);
    localModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localModel);
    ui->fsTreeView->setRootIsDecorated(false);
    ui->fsTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->fsTreeView->hideColumn(1);
    ui->fsTreeView->hideColumn(2);
    ui->fsTreeView->header()->resizeSection(0, 250);
    ui->fsTreeView->header()->resizeSection(3, dateWidth);
    ui->fsTreeView->header()->resizeSection(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this, &MainWindow::localShowContextMenu);

    connect(model, &VYRFileSystemModel::modelSorted, this, &MainWindow::onModelSorted);
    activeModel = model;
}

void MainWindow::readSettings()
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->read();
    LOG_I << "read checkUpdate" << s->value(QStringLiteral("CheckUpdate")).toInt();
    ui->mainSplitter->restoreState(s->value(QStringLiteral("comp_splitterSizes")).toByteArray());
    pbHandle->setPaneOpen(ui->mainSplitter->sizes().value(1) > 0);
    const QByteArray treeHeader = s->value(QStringLiteral("treeHeader"), QByteArray()).toByteArray();
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    ui->fsTreeView->header()->restoreState(
        s->value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray());
    encryptionMethod = s->value(QStringLiteral("encryptionMethod"), 3).toInt();
    if (!languageForced && s->contains(QStringLiteral("Settings/Language")))
        currentLanguage = s->value(QStringLiteral("Language")).toString();
    storedPasswordHint = s->value(QStringLiteral("passwordhint"), QString()).toString();
    doNotShowHowTo = s->value(QStringLiteral("doNotShowHowTo"), false).toBool();
    minuteOfTimeOut = s->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt();
    expiredDate.setLastChangedDate(s->value(QStringLiteral("LastChangedPasswordDate")).toDateTime());
    expiredDate.setRemindDays(s->value(QStringLiteral("DayOfChangePasswordRemind")).toInt());
    BackupLocation = s->value(QStringLiteral("BackupLocation"), 0).toInt();
    NumberOfBackups = s->value(QStringLiteral("NumberOfBackups"), 5).toInt();
    RetentionBackup = s->value(QStringLiteral("RetentionBackup"), false).toBool();
    MountType.store(s->value(QStringLiteral("MountType"), 1).toInt());
}

void MainWindow::writeSettings()
{
    VYRSettings *s = VYRSettings::instance();
    s->setFileName(settingFilePath);
    s->setValue(QStringLiteral("comp_splitterSizes"), ui->mainSplitter->saveState());
    s->setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    s->setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());
    const int checkUpdate = s->value(QStringLiteral("CheckUpdate")).toInt();
    LOG_I << "wrinting checkUpdate" << checkUpdate;
    if (checkUpdate == 0) {
        s->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        s->setValue(QStringLiteral("CheckUpdate"), 1);
        LOG_I << "reset update to 1";
    }
    if (s->isModified() && s->write() != 0)
        LOG_E << "the settings could not be written to" << settingFilePath;
}

void MainWindow::setTempPath()
{
    LOG_I << "Application path" << QCoreApplication::applicationFilePath();
    // A folder of this instance's own below the user's private folder (all
    // 0700): decrypted copies never sit in a folder another user could have
    // made, and another instance of this user never wipes them. Folders of
    // instances that no longer run are wiped here.
    const QString base = Brendle::FileUtils::userTempPath(QStringLiteral("VYR Brendle"));
    m_instanceFolder.reset(new Brendle::InstanceFolder);
    if (m_instanceFolder->create(base) && Brendle::FileUtils::setTempPath(m_instanceFolder->path())) {
        tempPath = m_instanceFolder->path();
    } else {
        m_instanceFolder.reset();
        tempPath.clear();
        warn(tr("The temporary folder %1 could not be made private; opened files cannot be shown.")
                 .arg(base));
    }
}

void MainWindow::wipeTempFolder()
{
    if (m_instanceFolder)
        m_instanceFolder->wipeContents();
}


void MainWindow::showVaultPage()
{
    unlocked = true;
    ui->centralStackedWidget->setCurrentIndex(1);
    on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionChange_Password);
    ui->menuTool->addAction(ui->actionBackupAllVault);
    ui->menuTool->addAction(ui->actionRestore_Vault);
    ui->menuTool->addSeparator();
    ui->menuTool->addAction(ui->actionOptions);
    showLoginActions(true);
    if (inactivityTimer)
        inactivityTimer->setInterval(minuteOfTimeOut * g_minuteLength);
    setWindowTitle(AppInfo::productName());
    updateView(VYRFileSystem::instance());
    searchIndexBuilt = false;
    ui->qSearchLed->setFocus(Qt::OtherFocusReason);
    startTimeOut();
}

void MainWindow::showLoginActions(bool on)
{
    ui->actionLock->setVisible(on);
    ui->actionSynchronize->setVisible(on);
}

// ---- Shutdown ------------------------------------------------------------

MainWindow::~MainWindow()
{
    LOG_D << "Application shutdown";
    MountFolderGuard::setHandler(nullptr);
    emit on_Cancel();
    if (inactivityTimer)
        inactivityTimer->stop();

    if (aborted) {
        LOG_D << "cleanup after abort";
    } else if (lockFile && QFileInfo::exists(settingFilePath)) {
        writeSettings();
        lockFile->unlock();
    }

    // Pool tasks (scans of this window's sync service, saves, the search
    // rebuild) use what is freed below; they end before anything goes.
    QThreadPool::globalInstance()->waitForDone();

    const QList<VYRItem *> vaults = VYRFileSystem::instance()->children();
    VYRVault::stopDrives(vaults);
    for (VYRItem *item : vaults) {
        if (auto *vault = qobject_cast<VYRVault *>(item))
            saveAndUnloadVault(vault, false);
    }
    DokanWorker::unmountAll();
    QThreadPool::globalInstance()->waitForDone();

    if (fileWatcher)
        fileWatcher->removeAll();
    wipeTempFolder();

    delete lockFile;
    lockFile = nullptr;
    delete inactivityTimer;
    inactivityTimer = nullptr;
    delete fileWatcher;
    fileWatcher = nullptr;
    m_instanceFolder.reset();
    ui->listView->setItemDelegate(nullptr);
    delete addVaultDelegate;
    addVaultDelegate = nullptr;
    delete navigationHistory;
    navigationHistory = nullptr;
    // The process-wide models outlive the views; let go of them first.
    ui->treeView->setModel(nullptr);
    ui->listView->setModel(nullptr);
    ui->dirView->setModel(nullptr);
    delete ui;
    ui = nullptr;
}

void MainWindow::shutDownAfterFailure()
{
    // The process ends right after this, without the destructor: what the
    // destructor would leave clean is made clean here.
    emit on_Cancel();
    if (inactivityTimer)
        inactivityTimer->stop();
    cancelRunningWork();
    if (fileWatcher)
        fileWatcher->removeAll();
    wipeTempFolder();
    QThreadPool::globalInstance()->waitForDone();
    const QList<VYRItem *> vaults = VYRFileSystem::instance()->children();
    VYRVault::stopDrives(vaults);
    for (VYRItem *item : vaults) {
        if (auto *vault = qobject_cast<VYRVault *>(item))
            saveAndUnloadVault(vault, false);
    }
    DokanWorker::unmountAll();
    QThreadPool::globalInstance()->waitForDone();
    m_instanceFolder.reset();
    if (lockFile)
        lockFile->unlock();
}

// ---- Small slots of the frame --------------------------------------------

void MainWindow::on_actionExit_triggered()
{
    close();
    QCoreApplication::exit(0);
}

void MainWindow::pbHandleClicked(bool checked)
{
    if (checked)
        ui->mainSplitter->setSizes({350, 250});
    else
        ui->mainSplitter->setSizes({600, 0});
}

void MainWindow::onMoveSplitter(int pos, int index)
{
    if (index != 1)
        return;
    pbHandle->updateArrow(pos, ui->mainSplitter->handleWidth(), ui->mainSplitter->height());
}

void MainWindow::showPasswordHint()
{
    showMessage(QMessageBox::Information, AppInfo::productName(),
                QStringLiteral("%1: %2   ").arg(tr("Password Hint"), storedPasswordHint),
                QStringList() << QApplication::translate("MainWindowClass", "OK"));
}

void MainWindow::warn(const QString &text)
{
    execMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

// ---- Hooks that later actions fill ---------------------------------------


void MainWindow::onLocalFilesChanged(const QString &path)
{
    if (localModel && !path.isEmpty())
        localModel->on_directoryChanged(path);
}

void MainWindow::fileSystemChanged(VYRItemContainer *container)
{
    onContainerModified(container ? container : VYRFileSystem::instance());
    updateView(VYRFileSystem::instance());
    syncDirView();
}

void MainWindow::SaveResetConfirmDelete()
{
    resetConfirmDelete = true;
    VYRSettings::instance()->setValue(QStringLiteral("DoNotAsk"), false);
    VYRSettings::instance()->write();
}

void MainWindow::vault_changed(VYRVault *vault)
{
    // Shows the changed vault's items again where the user is; it never
    // takes the views elsewhere.
    if (vault && shownContainer() && shownContainer()->getVaultContainer() == vault && !showingSearchResults())
        refreshShown(shownContainer());
    startTimeOut();
}

void MainWindow::vault_refresh(const QString &path)
{
    try {
        // A vault's top comes as "Name/", which names no item: the vault is
        // then found by its exact name.
        VYRFileSystem *root = VYRFileSystem::instance();
        auto *found = qobject_cast<VYRItemContainer *>(root->getItemByPath(path));
        if (!found)
            found = qobject_cast<VYRItemContainer *>(root->findChildExact(path.section(QLatin1Char('/'), 0, 0)));
        if (!found) {
            LOG_D << "vault_refresh path not found" << path;
            return;
        }
        VYRItemContainer *foundVault = found->getVaultContainer();
        // The folder tree learns of folders made or removed behind the
        // window's back.
        VYRFileSystemTreeModel::instance()->refresh();
        searchIndexBuilt = false;
        VYRItemContainer *shown = shownContainer();
        if (!shown) {
            // The shown folder went: its vault's top takes its place.
            if (m_shownVault && m_shownVault == foundVault && m_shownVault->isLoaded())
                refreshShown(m_shownVault);
            return;
        }
        const QString shownPath = shown->getPath();
        const bool below = shownPath.isEmpty() || path == shownPath
                           || path.startsWith(shownPath + QLatin1Char('/'));
        if (below && !showingSearchResults())
            refreshShown(shown);
        else if (foundVault && shown->getVaultContainer() == foundVault)
            updateVaultStats(shown);
        syncDirView();
    } catch (const VYRException &e) {
        LOG_E << VYRLogger::item(e.message());
    }
}

void MainWindow::refreshShown(VYRItemContainer *container)
{
    // A refresh from the background leaves the focus where the user put it.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    updateView(container);
    if (focused && focused != ui->treeView)
        focused->setFocus(Qt::OtherFocusReason);
}
