#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

// When the user asked to be reminded to change the password: the time of the
// last change and the period in days, kept in the settings store.
// GUI thread only.
class VYRExpiredDate : public QObject
{
    Q_OBJECT
public:
    // Where "now" comes from; replaceable so the period can be checked
    // against a fixed time.
    using TimeSource = std::function<QDateTime()>;

    explicit VYRExpiredDate(QObject *parent = nullptr);

    void setLastChangedDate(const QDateTime &date);
    QDateTime getLastChangedDate() const;
    void setRemindDays(int days);
    int getRemindDays() const;
    QDateTime getDueDate() const;

    // Emits expired() each time it is called while the period has run out.
    void check();
    // Stores both values; the settings file is written only when they changed.
    void save();

    // An empty source restores the system clock.
    void setTimeSource(const TimeSource &source);

signals:
    void expired();

private:
    QDateTime currentDateTime() const;

    QDateTime m_lastChanged;
    int m_remindDays = 0;
    TimeSource m_timeSource;
};
