/*
 * Closes message boxes from a timer, which goes on firing inside the event loop of a box's exec()
 * while the test's own code waits there. Answers queued beforehand are used up in order, one for
 * each box a poll finds.
 */
#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start(5);
}

QStringList ModalAnswerer::texts() const
{
    QStringList out;
    // Cuts at the first bar, so "Title|a|b" gives "a|b".
    for (const QString &s : m_seen)
        out << s.section(QLatin1Char('|'), 1);
    return out;
}

void ModalAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_seen << box->windowTitle() + QLatin1Char('|') + box->text();
    QAbstractButton *target = nullptr;
    if (!m_answers.isEmpty()) {
        // The answer is used up even when no button matches; the box then gets the fallback below.
        const Answer a = m_answers.dequeue();
        // Ticking has to come before the click, which may close the box.
        if (a.tick)
            for (QCheckBox *check : box->findChildren<QCheckBox *>())
                check->setChecked(true);
        for (QAbstractButton *b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == a.button)
                target = b;
    }
    if (!target)
        target = box->escapeButton();
    if (!target) {
        for (QAbstractButton *b : box->buttons())
            if (!qobject_cast<QCheckBox *>(b)) {
                target = b;
                break;
            }
    }
    if (target)
        target->click();
    else
        box->reject();
}
