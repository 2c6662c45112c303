/*
 * Holds the time of the last password change and a reminder interval in days, and emits expired()
 * when check() finds the due date passed. Both values have to be set before check(); save() writes
 * them to the settings, but nothing here reads them back.
 */
#include "vyrexpireddate.h"

#include "vyrlogger.h"
#include "vyrsettings.h"

VYRExpiredDate::VYRExpiredDate(QObject *parent)
    : QObject(parent)
{
}

void VYRExpiredDate::setLastChangedDate(const QDateTime &date)
{
    m_lastChanged = date;
}

QDateTime VYRExpiredDate::getLastChangedDate() const
{
    return m_lastChanged;
}

void VYRExpiredDate::setRemindDays(int days)
{
    m_remindDays = days;
}

int VYRExpiredDate::getRemindDays() const
{
    return m_remindDays;
}

QDateTime VYRExpiredDate::getDueDate() const
{
    return m_lastChanged.addDays(m_remindDays);
}

void VYRExpiredDate::check()
{
    // Zero or a negative number of days turns the reminder off.
    if (m_remindDays <= 0)
        return;
    // Without a recorded change there is no due date; an invalid date-time
    // would otherwise sort before every time and remind at every login.
    if (!m_lastChanged.isValid())
        return;
    // A change on 1 March at 10:00 with 30 days falls due on 31 March at 10:00; that exact moment
    // does not count as expired yet.
    if (getDueDate() < currentDateTime())
        emit expired();
}

void VYRExpiredDate::save()
{
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QStringLiteral("LastChangedPasswordDate"), m_lastChanged);
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), m_remindDays);
    if (settings->isModified() && settings->write() != 0)
        LOG_E << "Cannot write the settings with the password reminder";
}

void VYRExpiredDate::setTimeSource(const TimeSource &source)
{
    m_timeSource = source;
}

QDateTime VYRExpiredDate::currentDateTime() const
{
    return m_timeSource ? m_timeSource() : QDateTime::currentDateTime();
}
