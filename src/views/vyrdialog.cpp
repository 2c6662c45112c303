/*
 * Makes dialogs report user input and close when the application locks. Each dialog class has a
 * VYRActivityWatcher that filters its descendants, while the dialog's own event() passes on what
 * is sent to the dialog itself. Both paths meet in note(), which drops the repeats of an event
 * travelling up the parents and otherwise runs the callback that emits userAction().
 * connectToMainWindow() ties that signal to the inactivity timer and the lock to reject(). It has
 * to be called for each dialog, as the constructors connect nothing to the main window.
 */
#include "vyrdialog.h"

#include "mainwindowservices.h"

#include <QChildEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

// The dialog is also the QObject parent, so the watcher goes with it. The callback must not be
// empty, since note() calls it without a test.
VYRActivityWatcher::VYRActivityWatcher(QWidget *dialog, std::function<void()> onActivity, bool includeDialog)
    : QObject(dialog), m_dialog(dialog), m_onActivity(std::move(onActivity)), m_includeDialog(includeDialog)
{
    watch(dialog);
}

// Mouse moves, wheel turns and button releases do not count. A simple click therefore reports
// once, on the press, while a typed key reports on the press and again on the release.
bool VYRActivityWatcher::isActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Fields that identify() left alone hold their defaults on both sides, so they never make two
// events of one type differ.
bool VYRActivityWatcher::Identity::operator==(const Identity &o) const
{
    return event == o.event && type == o.type && timestamp == o.timestamp && key == o.key
            && scanCode == o.scanCode && globalPos == o.globalPos && button == o.button;
}

VYRActivityWatcher::Identity VYRActivityWatcher::identify(QEvent *e)
{
    Identity id;
    id.type = e->type();
    switch (id.type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event travels up the parents as one object.
        const auto *k = static_cast<QKeyEvent *>(e);
        id.event = e;
        id.timestamp = k->timestamp();
        id.key = k->key();
        id.scanCode = k->nativeScanCode();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: {
        // A mouse event is copied at each step up, keeping what it says.
        const auto *m = static_cast<QMouseEvent *>(e);
        id.timestamp = m->timestamp();
        // The local position changes from widget to widget on the way up; the global one stays the
        // same.
        id.globalPos = m->globalPos();
        id.button = int(m->button());
        break;
    }
    default:
        // Of the types that note() lets through, only EnterWhatsThisMode gets here.
        id.event = e;
        break;
    }
    return id;
}

// For a click on a label in a frame that both ignore, the label's event is reported. The frame and
// then the dialog get the same identity and are ancestors of the last receiver, so the callback
// runs once.
void VYRActivityWatcher::note(QObject *receiver, QEvent *e)
{
    if (!isActivity(e->type()))
        return;
    // Qt reuses the memory of events and test drivers repeat time stamps, so
    // neither alone tells two events apart. An event passed on to a parent,
    // though, always goes from the widget that had it last to one of that
    // widget's ancestors.
    const Identity id = identify(e);
    bool passedOn = false;
    // The same receiver twice means a new event. If the last receiver has been deleted, the
    // pointer is null and the event counts as new too.
    if (id == m_last && m_lastReceiver && receiver != m_lastReceiver) {
        for (QObject *o = m_lastReceiver->parent(); o; o = o->parent())
            if (o == receiver) {
                passedOn = true;
                break;
            }
    }
    // Recorded for passed-on events as well, so that the next step is judged from the widget
    // reached last. Otherwise a new event with equal values, sent straight to a parent, could be
    // taken for a repeat.
    m_last = id;
    m_lastReceiver = receiver;
    if (!passedOn)
        m_onActivity();
}

// The dialog itself is filtered too, because the ChildAdded and ChildRemoved events for its direct
// children are sent to it.
bool VYRActivityWatcher::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ChildAdded:
        // The child may still be under construction, so watch() uses only QObject functions on it.
        // Widgets it gains later are announced by its own ChildAdded events.
        watch(static_cast<QChildEvent *>(e)->child());
        break;
    case QEvent::ChildRemoved:
        // A widget moved to another window must no longer count as activity in this dialog.
        unwatch(static_cast<QChildEvent *>(e)->child());
        break;
    default:
        // The dialog's own events are reported by its event(), if it has one.
        if (watched != m_dialog || m_includeDialog)
            note(watched, e);
        break;
    }
    return false;
}

// Objects that are not widgets are skipped together with their children. Watching a widget twice
// does no harm, as Qt keeps a filter object only once per target.
void VYRActivityWatcher::watch(QObject *object)
{
    if (!object || object == this || !object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

// Needs no widget test: removing a filter that was never installed does nothing.
void VYRActivityWatcher::unwatch(QObject *object)
{
    if (!object || object == this)
        return;
    object->removeEventFilter(this);
    for (QObject *child : object->children())
        unwatch(child);
}

// ---------------------------------------------------------------------------

VYRDialog::VYRDialog(QWidget *parent)
    : QDialog(parent), m_watcher(nullptr)
{
    // A subclass builds its form after this point; those widgets reach the watcher through
    // ChildAdded.
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
}

VYRDialog::~VYRDialog() = default;

void VYRDialog::On_UserAction()
{
    emit userAction();
}

bool VYRDialog::event(QEvent *e)
{
    // The watcher's filter leaves out the dialog's own events, so they are reported here. The
    // pointer is null until the constructor has created the watcher.
    if (m_watcher)
        m_watcher->note(this, e);
    return QDialog::event(e);
}

// ---------------------------------------------------------------------------

VYRFileDialog::VYRFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter), m_watcher(nullptr)
{
    // A desktop's own dialog would bypass accept() below and the view settings.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // With the native dialog turned off, Qt builds its own widgets, which the lookups below depend
    // on.
    setFileMode(QFileDialog::ExistingFiles);
    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Wide enough for the detail view's four columns beside the side bar.
    resize(qMax(width(), 860), qMax(height(), 480));
    // The date column as wide as a date at its widest (two-digit day and
    // hour, a long month), so the view need not elide it.
    if (QTreeView *tree = findChild<QTreeView *>(QStringLiteral("treeView"))) {
        // Columns count from 0: name, size, type, date.
        const int dateColumn = 3;
        const QString widest = QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(20, 59, 58)),
                                                          QLocale::ShortFormat);
        // With a focus frame margin of 3 pixels this gives 3 * 3 + 16 = 25 pixels.
        const int margins = 3 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 16;
        const int needed = tree->fontMetrics().horizontalAdvance(widest) + margins;
        // The column is only ever widened here, and the count is tested first because the section
        // must exist.
        if (tree->header()->count() > dateColumn && tree->header()->sectionSize(dateColumn) < needed)
            tree->header()->resizeSection(dateColumn, needed);
        // The name takes what the other columns leave, so the date stays in view.
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
}

VYRFileDialog::~VYRFileDialog() = default;

void VYRFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // With nothing selected the dialog stays open.
    if (files.isEmpty())
        return;
    // Folders may be chosen along with files, which QFileDialog's own checks refuse.
    emit filesSelected(files);
    // QFileDialog::accept() would emit filesSelected() itself; as it is bypassed, the signal is
    // sent above.
    QDialog::accept();
}

void VYRFileDialog::On_UserAction()
{
    emit userAction();
}

bool VYRFileDialog::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(this, e);
    return QFileDialog::event(e);
}

// ---------------------------------------------------------------------------

VYRInputDialog::VYRInputDialog(QWidget *parent, const QString &title, const QString &label,
                               int inputMode)
    : QInputDialog(parent), m_watcher(nullptr)
{
    setWindowTitle(title);
    setLabelText(label);
    // The number is cast unchecked, so callers must pass a QInputDialog::InputMode value.
    setInputMode(QInputDialog::InputMode(inputMode));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The base builds its widgets lazily; asking for a button text builds them now.
    setOkButtonText(okButtonText());
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
    // The lookups made while the widgets were being added may have come too early, so it is tried
    // again now that they are complete.
    findOkButton();
}

VYRInputDialog::~VYRInputDialog() = default;

void VYRInputDialog::On_UserAction()
{
    emit userAction();
}

// Keeps an empty text from being confirmed with OK; a single space already counts as text. The
// number modes are left to the base class.
void VYRInputDialog::On_textChanged(const QString &text)
{
    if (m_okButton && inputMode() == QInputDialog::TextInput)
        m_okButton->setEnabled(!text.isEmpty());
}

bool VYRInputDialog::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(this, e);
    // A last chance to find the button before the user sees the dialog; it does nothing if the
    // button is known.
    if (e->type() == QEvent::Show)
        findOkButton();
    return QInputDialog::event(e);
}

void VYRInputDialog::childEvent(QChildEvent *e)
{
    // At ChildAdded the new child is still being built, so the box is found
    // only once it is complete: look for it on every addition until found.
    if (!m_okButton && e->type() == QEvent::ChildAdded)
        findOkButton();
    QInputDialog::childEvent(e);
}

void VYRInputDialog::findOkButton()
{
    if (m_okButton)
        return;
    QDialogButtonBox *box = findChild<QDialogButtonBox *>();
    if (!box)
        return;
    m_okButton = box->button(QDialogButtonBox::Ok);
    if (!m_okButton)
        return;
    // Should the button be deleted, m_okButton turns null and a later lookup gets here again; the
    // unique connection keeps the slot from running twice per change.
    connect(this, &QInputDialog::textValueChanged, this, &VYRInputDialog::On_textChanged,
            Qt::UniqueConnection);
    // No signal comes for the text already there, so the button's state is set at once: a dialog
    // that starts empty starts with OK disabled.
    if (inputMode() == QInputDialog::TextInput)
        On_textChanged(textValue());
}

// ---------------------------------------------------------------------------

VYRMessageBox::VYRMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags), m_watcher(nullptr)
{
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
}

VYRMessageBox::~VYRMessageBox() = default;

void VYRMessageBox::On_UserAction()
{
    emit userAction();
}

bool VYRMessageBox::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(this, e);
    return QMessageBox::event(e);
}

// ---------------------------------------------------------------------------

namespace {
// A template, because each dialog class declares its own userAction() and their common Qt base has
// none.
template <class Dialog>
void connectCommon(Dialog *dialog, MainWindowServices *mainWindow)
{
    if (!dialog || !mainWindow)
        return;
    QObject::connect(dialog, &Dialog::userAction, mainWindow, &MainWindowServices::startTimeOut);
    // reject() is virtual, so a dialog's own override runs when the application locks.
    QObject::connect(mainWindow, &MainWindowServices::appLocked, dialog, &QDialog::reject);
}
} // namespace

void connectToMainWindow(VYRDialog *dialog, MainWindowServices *mainWindow)
{
    connectCommon(dialog, mainWindow);
}

void connectToMainWindow(VYRFileDialog *dialog, MainWindowServices *mainWindow)
{
    // connectCommon() returning early would not stop the connections below, so the pointers are
    // tested here too.
    if (!dialog || !mainWindow)
        return;
    connectCommon(dialog, mainWindow);
    QObject::connect(dialog, &QFileDialog::currentChanged, mainWindow, &MainWindowServices::startTimeOut);
    QObject::connect(dialog, &QFileDialog::directoryEntered, mainWindow, &MainWindowServices::startTimeOut);
    QObject::connect(dialog, &QFileDialog::filterSelected, mainWindow, &MainWindowServices::startTimeOut);
    QObject::connect(dialog, &QWidget::customContextMenuRequested, mainWindow,
                     &MainWindowServices::startTimeOut);
}

void connectToMainWindow(VYRInputDialog *dialog, MainWindowServices *mainWindow)
{
    if (!dialog || !mainWindow)
        return;
    connectCommon(dialog, mainWindow);
    QObject::connect(dialog, &QWidget::customContextMenuRequested, mainWindow,
                     &MainWindowServices::startTimeOut);
    QObject::connect(dialog, &QInputDialog::textValueChanged, mainWindow,
                     &MainWindowServices::startTimeOut);
    QObject::connect(dialog, &QInputDialog::textValueSelected, mainWindow,
                     &MainWindowServices::startTimeOut);
}

void connectToMainWindow(VYRMessageBox *dialog, MainWindowServices *mainWindow)
{
    connectCommon(dialog, mainWindow);
}

int execModal(QDialog *dialog)
{
    // Without a dialog the caller gets the same answer as for a cancelled one.
    if (!dialog)
        return QDialog::Rejected;
    if (MainWindowServices *mainWindow = MainWindowServices::instance())
        return mainWindow->execDialog(dialog);
    return dialog->exec();
}
