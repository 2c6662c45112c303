/*
 * Tests a reminder that emits a signal once a number of days has passed since the last change of
 * password, and that saves both values to the settings. check() compares the due date with a
 * replaceable time source, so the limits are tested to the second. The saving tests go through the
 * process-wide settings instance, which init() points at a file in a temporary folder, and use
 * that file's existence to tell whether a write took place.
 */
#include "vyrexpireddate.h"
#include "vyrsettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestReminder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void construction();
    void dueDate();
    void check_data();
    void check();
    void checkEmitsEveryTime();
    void checkWithoutChangeDate();
    void saveStoresAndWrites();
    void saveUnchangedDoesNotWrite();

private:
    // One folder serves all tests of the run and goes away with the test object, so init() clears
    // the file between them.
    QTemporaryDir m_dir;
    QString m_file;
};

void TestReminder::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("config.dat"));
    // The file must be absent at the start of a test, since its presence afterwards is the proof
    // of a write. The two saving tests use different dates and day counts, so their first save is
    // a change even if the instance still holds older values.
    QFile::remove(m_file);
    VYRSettings::instance()->setFileName(m_file);
}

void TestReminder::construction()
{
    VYRExpiredDate reminder(nullptr);
    QVERIFY(reminder.getLastChangedDate().isNull());
    QCOMPARE(reminder.getRemindDays(), 0);
}

void TestReminder::dueDate()
{
    VYRExpiredDate reminder(nullptr);
    const QDateTime changed(QDate(2024, 2, 20), QTime(13, 45, 10));
    reminder.setLastChangedDate(changed);
    reminder.setRemindDays(10);
    QCOMPARE(reminder.getLastChangedDate(), changed);
    // 2024 is a leap year: 20 February plus 10 days is 1 March, and the time of day is kept.
    QCOMPARE(reminder.getDueDate(), QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)));
}

void TestReminder::check_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("secondsAfterChange");
    QTest::addColumn<bool>("emits");

    const qint64 day = 24 * 3600;
    QTest::newRow("no reminder, long past") << 0 << 1000 * day << false;
    // Zero or fewer days turn the reminder off, however long ago the change was.
    QTest::newRow("negative period") << -5 << 1000 * day << false;
    QTest::newRow("30 days, one second early") << 30 << 30 * day - 1 << false;
    // The comparison is strict: at exactly 30 * 86400 = 2592000 seconds nothing is emitted, one
    // second later it is.
    QTest::newRow("30 days, exactly due") << 30 << 30 * day << false;
    QTest::newRow("30 days, one second late") << 30 << 30 * day + 1 << true;
    QTest::newRow("30 days, a year late") << 30 << 365 * day << true;
    QTest::newRow("1 day, same day") << 1 << 3600LL << false;
}

void TestReminder::check()
{
    QFETCH(int, days);
    QFETCH(qint64, secondsAfterChange);
    QFETCH(bool, emits);

    // In UTC a day has 86400 seconds throughout, so the offsets in seconds cannot be shifted by a
    // change to summer time.
    const QDateTime changed(QDate(2025, 1, 10), QTime(9, 30, 0), Qt::UTC);
    VYRExpiredDate reminder(nullptr);
    reminder.setLastChangedDate(changed);
    reminder.setRemindDays(days);
    reminder.setTimeSource([&] { return changed.addSecs(secondsAfterChange); });

    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.check();
    QCOMPARE(spy.count(), emits ? 1 : 0);
}

void TestReminder::checkEmitsEveryTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    VYRExpiredDate reminder(nullptr);
    reminder.setLastChangedDate(now.addDays(-40));
    reminder.setRemindDays(30);
    reminder.setTimeSource([&] { return now; });
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    reminder.check();
    reminder.check();
    QCOMPARE(spy.count(), 2);

    // A change of password starts the period again.
    reminder.setLastChangedDate(now);
    // The due date is now 30 days ahead, so the count stays at 2.
    reminder.check();
    QCOMPARE(spy.count(), 2);
}

void TestReminder::checkWithoutChangeDate()
{
    VYRExpiredDate reminder(nullptr);
    reminder.setRemindDays(30);
    QSignalSpy spy(&reminder, &VYRExpiredDate::expired);
    // With no date set there is nothing to count from, so a period of 30 days alone must not emit.
    reminder.check();
    QCOMPARE(spy.count(), 0);
}

void TestReminder::saveStoresAndWrites()
{
    const QDateTime changed(QDate(2025, 6, 1), QTime(8, 0, 0));
    VYRExpiredDate reminder(nullptr);
    reminder.setLastChangedDate(changed);
    reminder.setRemindDays(45);
    reminder.save();

    QVERIFY(QFile::exists(m_file));
    QVERIFY(!VYRSettings::instance()->isModified());

    // A second settings object reads the file itself, so the values checked come from disk and not
    // from the shared instance's memory.
    VYRSettings reread;
    reread.setFileName(m_file);
    QCOMPARE(reread.read(), 0);
    QCOMPARE(reread.value(QStringLiteral("LastChangedPasswordDate")).toDateTime(), changed);
    QCOMPARE(reread.value(QStringLiteral("DayOfChangePasswordRemind")).toInt(), 45);
    // The stored key carries the "Settings/" prefix, while value() above finds it by the bare
    // name.
    QVERIFY(reread.contains(QStringLiteral("Settings/DayOfChangePasswordRemind")));
}

void TestReminder::saveUnchangedDoesNotWrite()
{
    const QDateTime changed(QDate(2025, 7, 2), QTime(10, 15, 0));
    VYRExpiredDate reminder(nullptr);
    reminder.setLastChangedDate(changed);
    reminder.setRemindDays(7);
    reminder.save();
    QVERIFY(QFile::exists(m_file));

    // Equal values leave the store unmodified, so no write is attempted:
    // with the file gone, a write would bring it back.
    QVERIFY(QFile::remove(m_file));
    // A new reminder with the same values writes to the same instance, so the comparison must
    // happen in the settings and not in the reminder.
    VYRExpiredDate again(nullptr);
    again.setLastChangedDate(changed);
    again.setRemindDays(7);
    again.save();
    QVERIFY(!QFile::exists(m_file));

    // One changed value, 7 to 8, is enough to bring the file back.
    again.setRemindDays(8);
    again.save();
    QVERIFY(QFile::exists(m_file));
}

QTEST_MAIN(TestReminder)
#include "tst_reminder.moc"
