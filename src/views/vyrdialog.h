#pragma once

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <functional>

class QPushButton;
class MainWindowServices;

// Reports user activity anywhere inside one dialog. A dialog's own event()
// sees only events sent to the dialog itself; keys and clicks go to its
// children, so the watcher filters every descendant (also those added later)
// and reports each input event once however far it propagates. It never
// consumes an event.
class VYRActivityWatcher : public QObject
{
    Q_OBJECT
public:
    // With includeDialog the dialog's own events count too, for a dialog
    // that has no event() of its own that reports them.
    VYRActivityWatcher(QWidget *dialog, std::function<void()> onActivity, bool includeDialog = false);

    static bool isActivity(QEvent::Type type);
    // Reports e, delivered to receiver, unless it is the same user event as
    // the one reported last, passed on to a parent.
    void note(QObject *receiver, QEvent *e);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void watch(QObject *object);
    void unwatch(QObject *object);

    QWidget *m_dialog;
    std::function<void()> m_onActivity;
    bool m_includeDialog = false;
    // What identifies the event reported last, and the widget that had it
    // last: a parent of that widget may get the same event next.
    struct Identity
    {
        const QEvent *event = nullptr;
        QEvent::Type type = QEvent::None;
        ulong timestamp = 0;
        int key = 0;
        quint32 scanCode = 0;
        QPoint globalPos;
        int button = 0;
        bool operator==(const Identity &o) const;
    };
    static Identity identify(QEvent *e);
    Identity m_last;
    QPointer<QObject> m_lastReceiver;
};

class VYRDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VYRDialog(QWidget *parent = nullptr);
    ~VYRDialog() override;

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;

private:
    VYRActivityWatcher *m_watcher;
};

class VYRFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    VYRFileDialog(QWidget *parent, const QString &caption = QString(),
                  const QString &directory = QString(), const QString &filter = QString());
    ~VYRFileDialog() override;

signals:
    void userAction();

public slots:
    void accept() override;
    void On_UserAction();

protected:
    bool event(QEvent *e) override;

private:
    VYRActivityWatcher *m_watcher;
};

class VYRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    VYRInputDialog(QWidget *parent, const QString &title, const QString &label,
                   int inputMode = QInputDialog::TextInput);
    ~VYRInputDialog() override;

signals:
    void userAction();

public slots:
    void On_UserAction();
    void On_textChanged(const QString &text);

protected:
    bool event(QEvent *e) override;
    void childEvent(QChildEvent *e) override;

private:
    // The button box's OK button; the box is built lazily, so it is looked
    // up whenever it may have appeared.
    void findOkButton();

    QPointer<QPushButton> m_okButton;
    VYRActivityWatcher *m_watcher;
};

class VYRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    VYRMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                  QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~VYRMessageBox() override;

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;

private:
    VYRActivityWatcher *m_watcher;
};

// The opener's side of the protocol: activity restarts the main window's
// inactivity timer, and locking the application rejects the dialog.
void connectToMainWindow(VYRDialog *dialog, MainWindowServices *mainWindow);
void connectToMainWindow(VYRFileDialog *dialog, MainWindowServices *mainWindow);
void connectToMainWindow(VYRInputDialog *dialog, MainWindowServices *mainWindow);
void connectToMainWindow(VYRMessageBox *dialog, MainWindowServices *mainWindow);

// Runs a modal dialog or box through the main window's dialog runner (the
// lock rejects it, activity in it restarts the inactivity timer); a plain
// exec() when there is no main window. A dialog that deletes itself on close
// is gone when this returns.
int execModal(QDialog *dialog);
