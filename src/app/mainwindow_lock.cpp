// The window's modal boxes, the lock and the inactivity timer.

#include "mainwindow.h"
#include "appglobals.h"

#include "exitsignals.h"
#include "memoryguard.h"
#include "mainwindowform.h"
#include "vyrdialog.h"
#include "vyrexception.h"
#include "vyrfilesystem.h"
#include "vyrfilewatcher.h"
#include "vyrlogger.h"
#include "vyrprogressdialog.h"
#include "vyrsearchindex.h"
#include "vyrvault.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMimeData>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <QtConcurrent>

// ---- Nested loops ----------------------------------------------------------

MainWindow::NestedLoopScope::NestedLoopScope(MainWindow *window) : m_window(window)
{
    // The count goes up here and down in the destructor, so early returns and exceptions keep it
    // balanced. A null window makes the scope do nothing.
    if (m_window)
        m_window->enterNestedLoop();
}

MainWindow::NestedLoopScope::~NestedLoopScope()
{
    if (m_window)
        m_window->leaveNestedLoop();
}

// Counts the modal or polling loops now on the stack. While it is above zero, a lock does not
// unload vaults and a requested exit does not go on.
void MainWindow::enterNestedLoop()
{
    ++m_nestedLoops;
}

void MainWindow::leaveNestedLoop()
{
    // Only the outermost loop triggers the waiting work: with a message box over a dialog the
    // count goes 2, 1, 0, and finishLock is queued at 0.
    if (--m_nestedLoops == 0 && m_lockPending) {
        // Queued: the frame that opened the loop still runs and may hold
        // items; the unload waits until control is back in the event loop.
        QTimer::singleShot(0, this, &MainWindow::finishLock);
    }
    // The exit waits in the same way, and both can be queued by the same return to zero.
    if (m_nestedLoops == 0 && m_exitPending)
        QTimer::singleShot(0, this, &MainWindow::on_actionExit_triggered);
}

// ---- Exit from outside -------------------------------------------------------

void MainWindow::requestExit()
{
    // Repeated requests change nothing; the first one is already closing dialogs and waiting for
    // the loops to end.
    if (m_exitPending)
        return;
    LOG_I << "the application is asked to end";
    m_exitPending = true;
    // As at a lock: whatever is open goes, whatever runs stops; the frames
    // that opened them return before the exit goes on.
    emit appLocked();
    // Catches boxes that are children of the window. Those from showMessage and execMessageBox
    // have no parent and are closed by the appLocked signal that armBox connects.
    const QList<QMessageBox *> boxes = findChildren<QMessageBox *>();
    for (QMessageBox *box : boxes)
        box->reject();
    cancelRunningWork();
    // With no loop open, nothing would call leaveNestedLoop later, so the exit is queued here.
    // Otherwise the last leaveNestedLoop queues it.
    if (m_nestedLoops == 0)
        QTimer::singleShot(0, this, &MainWindow::on_actionExit_triggered);
    else
        LOG_D << "the exit waits for" << m_nestedLoops << "open loops";
}

void MainWindow::endOnRequest(ExitSignals *exitSignals)
{
    // The deadline is armed before requestExit, so it already runs while open loops are still
    // holding up the exit.
    const auto request = [this] {
        ExitSignals::armDeadline();
        requestExit();
    };
    connect(exitSignals, &ExitSignals::exitRequested, this, request);
    // One that came while the window was being made.
    if (ExitSignals::receivedSignal() != 0)
        request();
    // The save runs inside the handler, before control returns to the session manager, which may
    // end the process afterwards.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { saveForSessionEnd(); });
}

// Saves without asking anything: failures only go to the log, since a message box could hold up
// the end of the session. The vaults stay loaded.
void MainWindow::saveForSessionEnd()
{
    LOG_I << "the session ends: saving";
    // Settings go only into a file that is already there, so the end of a session does not create
    // one.
    if (lockFile && QFileInfo::exists(settingFilePath))
        writeSettings();
    const QList<VYRItem *> vaults = VYRFileSystem::instance()->children();
    for (VYRItem *item : vaults) {
        auto *vault = qobject_cast<VYRVault *>(item);
        if (!vault || !vault->isLoaded())
            continue;
        // Caught per vault, so that one that fails does not keep the next from being saved.
        try {
            if (vault->isModified() && vault->save() != 0)
                LOG_E << "vault" << vault->getName() << "could not be saved at the end of the session";
        } catch (const VYRException &e) {
            LOG_E << "vault" << vault->getName() << e.message();
        }
    }
}

// ---- Message boxes -------------------------------------------------------

void MainWindow::armBox(QMessageBox *box)
{
    // Connected by name because QMessageBox itself has no userAction signal; the box class used
    // here brings it. The appLocked connection makes a lock or an exit request end the box's
    // exec().
    connect(box, SIGNAL(userAction()), this, SLOT(startTimeOut()));
    connect(this, SIGNAL(appLocked()), box, SLOT(reject()));
    // The box gets a full interval from the moment it opens. On the login page, index 0, the timer
    // is left stopped.
    if (inactivityTimer) {
        if (inactivityTimer->isActive())
            inactivityTimer->stop();
        if (ui->centralStackedWidget->currentIndex() != 0)
            inactivityTimer->start();
    }
    // A window of its own above all others.
    box->setWindowFlags(Qt::WindowStaysOnTopHint);
}

int MainWindow::execBox(QMessageBox *box)
{
    if (m_exitPending) {
        // Nobody may be there to answer (the session is ending): the exit
        // goes on as if the box had been closed.
        LOG_D << "not asked during the exit:" << box->text();
        return QMessageBox::Cancel;
    }
    // The zero timer fires inside the loop that exec() starts below, when the box is already up.
    // The answerer is tested again there because it may have been taken away in between.
    if (messageAnswerer()) {
        QPointer<QMessageBox> guard(box);
        QTimer::singleShot(0, box, [guard]() {
            if (guard && messageAnswerer())
                messageAnswerer()(guard.data());
        });
    }
    // Counted while exec() runs, so a lock that closes this box unloads the vaults only after the
    // calling frames have returned.
    NestedLoopScope scope(this);
    const int result = box->exec();
    if (inactivityTimer && inactivityTimer->isActive())
        inactivityTimer->stop();
    return result;
}

// Returns the position of the clicked button, or -1 when the box went without a click, as at a
// lock or during an exit. Callers have to treat -1 as an answer of its own.
int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons)
{
    VYRMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The labels share one role, so positions follow the order of the list: with "Try Again" and
    // "Discard Changes" the first gives 0 and the second 1.
    for (const QString &label : buttons)
        box.addButton(label, QMessageBox::ActionRole);
    armBox(&box);
    execBox(&box);
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return -1;
    const int at = box.buttons().indexOf(clicked);
    if (at >= 0)
        LOG_D << "showMessage returned " << at;
    return at;
}

// Returns the standard button clicked, or 0 if there was none. A question closed by a lock
// therefore compares unequal to Yes, whatever the default button was.
int MainWindow::execMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                               QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton defaultButton)
{
    VYRMessageBox box(icon, title, text, buttons, nullptr,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    armBox(&box);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(tr(" Yes "));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(tr(" No "));
    const int result = execBox(&box);
    // execBox gives Cancel during an exit without showing the box; no button was clicked then, so
    // the caller still gets 0.
    return box.clickedButton() ? result : 0;
}

// Runs a dialog so that activity in it restarts the inactivity timer and a lock or exit request
// rejects it. Dialogs opened with a bare exec() would miss both, and the nested loop count too.
int MainWindow::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (m_lockPending || m_exitPending) {
        // Opened by a frame that goes on after a lock or an exit request:
        // nothing shows above the login page, nobody may answer at an exit.
        // A dialog that deletes itself on close goes now.
        dialog->reject();
        return QDialog::Rejected;
    }
    // Looked up at run time, since the parameter is a plain QDialog. The unique connections allow
    // the same dialog to be run more than once.
    if (dialog->metaObject()->indexOfSignal("userAction()") >= 0) {
        connect(dialog, SIGNAL(userAction()), this, SLOT(startTimeOut()), Qt::UniqueConnection);
    } else if (!dialog->findChild<VYRActivityWatcher *>(QString(), Qt::FindDirectChildrenOnly)) {
        // A standard dialog or box of Qt's: activity in it counts all the same.
        LOG_D << "dialog without userAction:" << dialog->metaObject()->className();
        // The window is held weakly because the watcher belongs to the dialog, which may outlive
        // it. The search for a direct child above keeps a second run from adding another watcher.
        QPointer<MainWindow> window(this);
        new VYRActivityWatcher(dialog, [window] {
            if (window)
                window->startTimeOut();
        }, true);
    }
    // A native file dialog does not pass its mouse and key events through Qt, so its signals are
    // taken as activity as well.
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        connect(files, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
        connect(files, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
        connect(files, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
    }
    if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
        connect(input, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
        connect(input, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
    }
    connect(dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut, Qt::UniqueConnection);
    connect(this, SIGNAL(appLocked()), dialog, SLOT(reject()), Qt::UniqueConnection);
    // Opened after the early returns, so that a refused dialog does not touch the loop count.
    NestedLoopScope scope(this);
    // exec() deletes a dialog that deletes itself on close before it returns.
    return dialog->exec();
}

// ---- Inactivity ------------------------------------------------------------

void MainWindow::startTimeOut()
{
    // Restarts the full interval on activity. On the login page it only stops the timer, as there
    // is nothing left to lock.
    if (!inactivityTimer)
        return;
    if (inactivityTimer->isActive())
        inactivityTimer->stop();
    if (ui->centralStackedWidget->currentIndex() != 0)
        inactivityTimer->start();
}

void MainWindow::stopTimeOut()
{
    if (inactivityTimer && inactivityTimer->isActive())
        inactivityTimer->stop();
}

void MainWindow::timeout_timer()
{
    // An interval of 0 stands for no automatic lock. Without the test, a running zero timer would
    // lock at the next pass of the event loop.
    if (inactivityTimer && inactivityTimer->interval() != 0)
        on_actionLock_triggered();
}

// ---- The lock ---------------------------------------------------------------

void MainWindow::on_actionLock_triggered()
{
    // Locks in two stages: the visible part happens at once, while unloading the vaults and
    // forgetting the keys is left to finishLock, which may have to wait for open loops.
    unlocked = false;
    vaultEntered = false;
    ui->qSearchLed->setText(QString());
    // Dialogs and boxes are told to close first; their exec() calls return only after this method
    // has given control back.
    emit appLocked();
    const QList<QMessageBox *> boxes = findChildren<QMessageBox *>();
    for (QMessageBox *box : boxes)
        box->reject();
    // From here on startTimeOut finds index 0 and leaves the timer stopped, even if a closing
    // dialog still reports activity.
    ui->centralStackedWidget->setCurrentIndex(0);
    ui->statusBar->clearMessage();
    ui->qSearchLed->setEnabled(false);
    // Running add and extract runs stop; their copies of local or vault
    // paths must not stay on screen above the login page.
    cancelRunningWork();
    clearVaultClipboard();
    if (fileWatcher)
        fileWatcher->removeAll();
    // Comes after the watches are removed, so that deleting the temporary files is not taken for
    // edits to them.
    wipeTempFolder();
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);

    // Set before the count is tested: finishLock does nothing without it, and leaveNestedLoop
    // looks at it when the last loop ends.
    m_lockPending = true;
    if (m_nestedLoops == 0)
        finishLock();
    else
        LOG_D << "lock waits for" << m_nestedLoops << "open loops before unloading";

    updateView(VYRFileSystem::instance());
    showLoginActions(false);
    ui->lblStatusIcon->hide();
    ui->lblStatusText->setText(QString());
    ui->lblStatusText->hide();
    ui->passwordHint->setVisible(!storedPasswordHint.isEmpty());
    ui->ledPassword->setFocus(Qt::OtherFocusReason);
    // Runs on a pool thread, so the login page does not wait for the index to be emptied.
    QtConcurrent::run([]() { VYRSearchIndex::instance()->truncateSearchIndex(); });
}

void MainWindow::finishLock()
{
    // A queued call can come too late or too early. If the lock was already finished there is
    // nothing to do; if a new loop has opened, its end queues another call.
    if (!m_lockPending || m_nestedLoops > 0)
        return;
    m_lockPending = false;
    // Search results may name items of the vaults that go now.
    restoreVaultModel();
    const QList<VYRItem *> vaults = VYRFileSystem::instance()->children();
    // The drives stop before the first vault is unloaded, so no drive request meets a vault that
    // is half gone.
    VYRVault::stopDrives(vaults);
    for (VYRItem *item : vaults) {
        if (auto *vault = qobject_cast<VYRVault *>(item))
            saveAndUnloadVault(vault, true);
    }
    // The user may have logged in again before a deferred unload ran; the keys of that login must
    // stay.
    if (!unlocked)
        forgetKeys();
    updateView(VYRFileSystem::instance());
}

// Clears the keys held by the file system, the window and the cache together. The vaults can stay
// in the list without keys, which doUnlock detects and repairs with restoreKeys.
void MainWindow::forgetKeys()
{
    VYRFileSystem::instance()->forgetKeys();
    masterKey = VYRKey();
    selectedVaultKey = VYRKey::fromBytes(QByteArray());
    MemoryGuard::forgetCachedKeys();
}

// Saves with retries, then unloads. A vault that is not loaded is left as it is, signals included.
void MainWindow::saveAndUnloadVault(VYRVault *vault, bool disconnectSignals)
{
    // showMessage below runs an event loop in which the vault may be deleted, so the pointer is
    // tested after it.
    QPointer<VYRVault> guard(vault);
    if (!vault->isLoaded())
        return;
    const QString name = vault->getName();
    bool changed = true;
    try {
        changed = vault->isModified();
    } catch (const VYRException &e) {
        // Unknown: try to save rather than lose changes.
        LOG_E << "vault" << name << e.message();
    }
    // Off the virtual drive first: nothing can reach the vault while a
    // question about it is open.
    vault->setLoaded(false);
    // Leaves the loop when the save succeeds or the user gives up; "Try Again" goes round once
    // more.
    while (changed) {
        int result = 0;
        QString reason;
        try {
            result = vault->save();
        } catch (const VYRException &e) {
            // An exception with code 0 must not pass for a successful save, so it becomes 1.
            result = e.code() ? e.code() : 1;
            reason = e.message();
        }
        if (result == 0)
            break;
        if (reason.isEmpty() && guard)
            reason = vault->lastSaveError();
        LOG_E << "vault" << name << "could not be saved" << result << reason;
        const QString text =
            tr("The changes to the vault %1 could not be saved.").arg(name)
            + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason);
        const int answer = showMessage(QMessageBox::Warning, windowTitle(), text,
                                       QStringList() << tr("Try Again") << tr("Discard Changes"));
        if (!guard)
            return;
        // Only 0, "Try Again", repeats. Both 1 and the -1 of a box closed by a lock or an exit go
        // on to unload without saving, so the loop cannot hold up either.
        if (answer != 0)
            break;
    }
    try {
        vault->unload();
    } catch (const VYRException &e) {
        warn(e.message());
    }
    // Cuts the vault off from this window; connectVaultSignals links it again at the next login.
    if (disconnectSignals && guard)
        disconnect(vault, nullptr, this, nullptr);
}

void MainWindow::unloadVaultsIfLocked()
{
    // Does the work of a lock at once, without waiting for open loops, and only while the login
    // page shows.
    if (ui->centralStackedWidget->currentIndex() != 0)
        return;
    // This call takes over the waiting unload, so a finishLock that is still queued finds nothing
    // to do.
    m_lockPending = false;
    try {
        restoreVaultModel();
        const QList<VYRItem *> vaults = VYRFileSystem::instance()->children();
        VYRVault::stopDrives(vaults);
        for (VYRItem *item : vaults) {
            if (auto *vault = qobject_cast<VYRVault *>(item))
                saveAndUnloadVault(vault, false);
        }
        VYRFileSystem::instance()->unloadChildren();
        updateView(VYRFileSystem::instance());
    } catch (const VYRException &e) {
        warn(e.message());
    }
}

void MainWindow::cancelRunningWork()
{
    const QList<VYRProgressDialog *> open = progressDialogs();
    for (VYRProgressDialog *dialog : open)
        dialog->cancel();
}

void MainWindow::clearVaultClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    // Clears only vault items or content this program put there; text copied in another program
    // stays.
    if (data && (data->hasFormat(QStringLiteral("application/x-vyritem")) || clipboard->ownsClipboard()))
        clipboard->clear();
}
