#include "vyrdialog.h"

#include "mainwindowservices.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QInputEvent>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

VYRActivityWatcher::VYRActivityWatcher(QWidget *dialog, std::function<void()> onActivity)
    : QObject(dialog), m_dialog(dialog), m_onActivity(std::move(onActivity))
{
    watch(dialog);
}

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

void VYRActivityWatcher::note(QEvent *e)
{
    const QEvent::Type type = e->type();
    if (!isActivity(type))
        return;
    ulong timestamp = 0;
    if (type != QEvent::EnterWhatsThisMode)
        timestamp = static_cast<QInputEvent *>(e)->timestamp();

    // A key event travels up the parents as one object; a mouse event is
    // copied at each step but keeps its time stamp.
    if (type == m_lastType && (e == m_lastEvent || (timestamp != 0 && timestamp == m_lastTimestamp)))
        return;
    m_lastEvent = e;
    m_lastType = type;
    m_lastTimestamp = timestamp;
    m_onActivity();
}

bool VYRActivityWatcher::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent *>(e)->child());
        break;
    case QEvent::ChildRemoved:
        unwatch(static_cast<QChildEvent *>(e)->child());
        break;
    default:
        // The dialog's own events are reported by its event().
        if (watched != m_dialog)
            note(e);
        break;
    }
    return false;
}

void VYRActivityWatcher::watch(QObject *object)
{
    if (!object || object == this || !object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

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
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
}

VYRDialog::~VYRDialog() = default;

void VYRDialog::On_UserAction()
{
    emit userAction();
}

bool VYRDialog::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(e);
    return QDialog::event(e);
}

// ---------------------------------------------------------------------------

VYRFileDialog::VYRFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter), m_watcher(nullptr)
{
    // A desktop's own dialog would bypass accept() below and the view settings.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFiles);
    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
}

VYRFileDialog::~VYRFileDialog() = default;

void VYRFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    // Folders may be chosen along with files, which QFileDialog's own checks refuse.
    emit filesSelected(files);
    QDialog::accept();
}

void VYRFileDialog::On_UserAction()
{
    emit userAction();
}

bool VYRFileDialog::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(e);
    return QFileDialog::event(e);
}

// ---------------------------------------------------------------------------

VYRInputDialog::VYRInputDialog(QWidget *parent, const QString &title, const QString &label,
                               int inputMode)
    : QInputDialog(parent), m_watcher(nullptr)
{
    setWindowTitle(title);
    setLabelText(label);
    setInputMode(QInputDialog::InputMode(inputMode));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The base builds its widgets lazily; asking for a button text builds them now.
    setOkButtonText(okButtonText());
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });
    findOkButton();
}

VYRInputDialog::~VYRInputDialog() = default;

void VYRInputDialog::On_UserAction()
{
    emit userAction();
}

void VYRInputDialog::On_textChanged(const QString &text)
{
    if (m_okButton && inputMode() == QInputDialog::TextInput)
        m_okButton->setEnabled(!text.isEmpty());
}

bool VYRInputDialog::event(QEvent *e)
{
    if (m_watcher)
        m_watcher->note(e);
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
    connect(this, &QInputDialog::textValueChanged, this, &VYRInputDialog::On_textChanged,
            Qt::UniqueConnection);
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
        m_watcher->note(e);
    return QMessageBox::event(e);
}

// ---------------------------------------------------------------------------

namespace {
template <class Dialog>
void connectCommon(Dialog *dialog, MainWindowServices *mainWindow)
{
    if (!dialog || !mainWindow)
        return;
    QObject::connect(dialog, &Dialog::userAction, mainWindow, &MainWindowServices::startTimeOut);
    QObject::connect(mainWindow, &MainWindowServices::appLocked, dialog, &QDialog::reject);
}
} // namespace

void connectToMainWindow(VYRDialog *dialog, MainWindowServices *mainWindow)
{
    connectCommon(dialog, mainWindow);
}

void connectToMainWindow(VYRFileDialog *dialog, MainWindowServices *mainWindow)
{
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
