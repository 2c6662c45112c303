#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for driving forms and modal dialogs in widget tests.
namespace DialogDriver {

// The named child of a form; the form's object names are what the tests
// rely on, so a missing one is a broken test.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    Q_ASSERT(c);
    return c;
}

// Runs f on the next modal dialog of type T once it is shown, so that code
// which opens a dialog with exec() can be tested.
template <typename T>
void onNextModal(QObject *context, std::function<void(T *)> f)
{
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, f] {
        if (T *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(d);
        }
    });
    timer->start(10);
}

} // namespace DialogDriver
