#pragma once

#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTimer>

// Answers the modal message boxes a test drives into: every few
// milliseconds it looks at the active modal widget and, when it is a
// QMessageBox, records "title|text" and clicks the button of the next
// answer (optionally ticking the box's check box first). Without a queued
// answer it clicks the box's escape button, else its first button.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        QString button; // the button's text without '&'
        bool tick = false;
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    void answer(const QString &button, bool tick = false) { m_answers.enqueue({button, tick}); }
    QStringList seen() const { return m_seen; }
    // Only the texts of the boxes answered.
    QStringList texts() const;
    int pending() const { return m_answers.size(); }

private:
    void poll();

    QTimer m_timer;
    QQueue<Answer> m_answers;
    QStringList m_seen;
};
