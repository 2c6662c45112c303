/*
 * Tests a progress dialog the way an owner drives it: reset, then total, remaining and file sizes,
 * then progress calls, with the bar and labels read back through child object names. Time comes
 * from a fake clock advanced by hand, so rates and remaining seconds come out as exact numbers.
 * The done bytes follow from the total less the remaining bytes plus the current file's
 * percentage, so the sizes must be set before the progress. Later tests cover cancelling, hiding
 * and the vertical stacking of open dialogs through a shared list.
 */
#include "fakemainwindow.h"
#include "vyrprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The fake clock in milliseconds. The lambda installed by init() reads it at the moment of the
// call, so a test moves time simply by changing this value.
qint64 g_now = 0;
}

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void form();
    void estimateText_data();
    void estimateText();
    void zeroTotalShowsFullBar();
    void noEstimateBeforeEnoughWork_data();
    void noEstimateBeforeEnoughWork();
    void estimateSmoothedAfterwards();
    void resetKeepsRateAndMarks();
    void hiddenDialogIgnoresProgress();
    void percentShownOnlyWhenAsked();
    void badOwnerInputStaysInRange();
    void cancelEmits_data();
    void cancelEmits();
    void ownerCloseDoesNotCancel();
    void appLockedHidesWithoutCancel();
    void stacksAndUnstacks();

private:
    // Looks the label up by object name. findChild() gives null for an unknown name and the tests
    // dereference the result at once, so renaming a label in the dialog crashes them here.
    static QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(name); }
    static QProgressBar *bar(QWidget *w) { return w->findChild<QProgressBar *>("progBarMain"); }
};

// Qt Test runs this before each test function and each data row, so the clock starts at 0 for
// every one of them.
void TestProgressDialog::init()
{
    g_now = 0;
    VYRProgressDialog::setClockSource([] { return g_now; });
}

void TestProgressDialog::cleanupTestCase()
{
    // The clock source is static and so outlives the single dialogs; the test's lambda is taken
    // out again once the last test has run.
    VYRProgressDialog::setClockSource({});
}

void TestProgressDialog::form()
{
    VYRProgressDialog d(nullptr, nullptr);
    QCOMPARE(d.objectName(), QStringLiteral("VYRProgressDialog"));
    QCOMPARE(d.minimumSize(), QSize(450, 120));
    // The drawn size is the least; the dialog grows where a text needs more.
    QVERIFY(d.maximumWidth() > 450);
    // Without a parent and a list the dialog is application modal; with a list, as in
    // stacksAndUnstacks(), it is not modal.
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QVERIFY(d.windowTitle().isEmpty());
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(d.windowFlags() & Qt::CustomizeWindowHint);
    QCOMPARE(label(&d, "lblInformation")->text(), QStringLiteral("Encrypting..."));
    // Three different zero texts exist: "0.00 minutes" after construction, "0 minutes" after
    // reset() and "0 seconds" from estimateText(0). The tests use them to tell which step last
    // wrote the label.
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0.00 minutes"));
    auto *cancel = d.findChild<QPushButton *>("btnCancel");
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.rate(), qint64(1500000));
    QVERIFY(!d.cancelRequested() && !d.cryptoErrorSeen() && !d.accessDeniedSeen());

    d.reset();
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    QVERIFY(label(&d, "lblInformation")->text().isEmpty());
    QCOMPARE(bar(&d)->value(), 0);
}

void TestProgressDialog::estimateText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("tail");
    QTest::newRow("0") << 0 << "0 seconds";
    QTest::newRow("59") << 59 << "59 seconds";
    QTest::newRow("60") << 60 << "1 minutes";
    // The value is cut, not rounded, and just one unit is shown: 3599 / 60 gives 59 minutes, and
    // 7199 / 3600 gives 1 hours. The unit stays in the plural for 1 as well.
    QTest::newRow("3599") << 3599 << "59 minutes";
    QTest::newRow("3600") << 3600 << "1 hours";
    QTest::newRow("7199") << 7199 << "1 hours";
}

void TestProgressDialog::estimateText()
{
    QFETCH(int, seconds);
    QFETCH(QString, tail);
    QCOMPARE(VYRProgressDialog::estimateText(seconds), "Estimated Time to Complete:    " + tail);
}

void TestProgressDialog::zeroTotalShowsFullBar()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    // No total was set since reset(), so there is nothing to divide by. The bar then goes to 100
    // whatever percentage is passed, here 30.
    d.setProgress(30);
    QCOMPARE(bar(&d)->value(), 100);
    QCOMPARE(d.secondsLeft(), 0);
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 seconds"));
}

void TestProgressDialog::noEstimateBeforeEnoughWork_data()
{
    // A run of 100 MB; "seconds" -1: no time named yet.
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<int>("seconds");
    QTest::newRow("nothing done, long after the start") << qint64(30000) << qint64(0) << -1;
    // One millisecond short of the 3 s that the 6 % row reaches, so half the bytes done still
    // gives no time.
    QTest::newRow("much done, within the first seconds") << qint64(2999) << qint64(50000000) << -1;
    QTest::newRow("long after the start, too few bytes") << qint64(20000) << qint64(1999999) << -1;
    // A steady run of 50 s: at 4 % (2 s) nothing yet, from 6 % (3 s) on
    // the time the run really needs.
    QTest::newRow("50 s run at 4 %") << qint64(2000) << qint64(4000000) << -1;
    // 6000000 bytes in 3 s make 2000000 bytes a second; the other 94000000 take 47 s, and the
    // dialog adds one second to the quotient.
    QTest::newRow("50 s run at 6 %") << qint64(3000) << qint64(6000000) << 47 + 1;
    QTest::newRow("50 s run at 50 %") << qint64(25000) << qint64(50000000) << 25 + 1;
    // After 1 s it is too early for an estimate, but nothing is left to do, so 0 seconds is shown
    // without one.
    QTest::newRow("all done") << qint64(1000) << qint64(100000000) << 0;
}

void TestProgressDialog::noEstimateBeforeEnoughWork()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, done);
    QFETCH(int, seconds);
    VYRProgressDialog d(nullptr, nullptr);
    g_now = 7000; // the clock counts from reset, not from construction
    d.reset();
    const qint64 total = 100000000;
    d.setTotalSize(total);
    d.setBytesRemaining(total - done);
    // With a file size of 0 the percentage adds nothing, so the done bytes come from the total
    // less the remaining count alone.
    d.setFileSize(0);
    g_now += elapsed;
    d.setProgress(0);
    QCOMPARE(bar(&d)->value(), int(done * 100 / total));
    // A row with -1 demands that there is no estimate, a positive row demands one, and the row
    // with 0 passes either way.
    QCOMPARE(d.hasEstimate() || seconds == 0, seconds >= 0);
    if (seconds < 0) {
        QCOMPARE(d.secondsLeft(), 0);
        QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:"));
    } else {
        QCOMPARE(d.secondsLeft(), seconds);
        QCOMPARE(label(&d, "lblEstimate")->text(), VYRProgressDialog::estimateText(seconds));
    }
}

void TestProgressDialog::estimateSmoothedAfterwards()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    const qint64 total = 100000000;
    d.setTotalSize(total);
    d.setFileSize(total);
    d.setBytesRemaining(total);

    g_now = 5000; // 10 MB in 5 s: the first estimate, from the run's average
    d.setProgress(10);
    QCOMPARE(d.rate(), qint64(2000000));
    QCOMPARE(d.secondsLeft(), 45 + 1);

    // The early sample is not used up either: the next one measures from the 10 % mark over the
    // full second, which gives 20 MB.
    g_now += 500; // samples closer than a second change nothing
    d.setProgress(30);
    QCOMPARE(d.rate(), qint64(2000000));

    g_now += 500; // 20 MB in the last second: the rate moves a quarter of the way
    d.setProgress(30);
    // (3 * 2000000 + 20000000) / 4 = 6500000 bytes a second; the 70 MB left then give 10 whole
    // seconds, plus one.
    QCOMPARE(d.rate(), qint64((3 * 2000000 + 20000000) / 4));
    QCOMPARE(d.secondsLeft(), int(70000000 / d.rate()) + 1);

    g_now += 1000; // a stall pulls it down the same way, never to a wrong zero
    d.setProgress(30);
    // No bytes in the last second count as a new rate of 0, so three quarters of 6500000 remain:
    // 4875000.
    QCOMPARE(d.rate(), qint64(3 * 6500000 / 4));
    QVERIFY(d.hasEstimate());

    // A second file: finished bytes come through the remaining count.
    d.setBytesRemaining(total / 2);
    d.setFileSize(total / 2);
    // 50 MB lie behind the remaining count and 100 % of a 50 MB file is added, which makes the
    // full 100 MB.
    d.setProgress(100);
    QCOMPARE(bar(&d)->value(), 100);
    QCOMPARE(d.secondsLeft(), 0);
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 seconds"));
}

void TestProgressDialog::resetKeepsRateAndMarks()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(1000000);
    d.setBytesRemaining(1000000);
    d.setFileSize(1000000);
    d.setShowPercent(true);
    // The two error marks outlive the reset() below, while the cancel request, the percent display
    // and the byte counts do not.
    d.crypto_Message("failed");
    d.crypto_AccessDeny_Message("denied");
    d.cancel();
    g_now = 20000;
    d.setProgress(50); // 0.5 MB over 20 s
    QCOMPARE(d.rate(), qint64(25000));
    QVERIFY(d.hasEstimate());

    d.reset();
    QCOMPARE(d.rate(), qint64(25000));
    QVERIFY(d.cryptoErrorSeen());
    QVERIFY(d.accessDeniedSeen());
    QVERIFY(!d.cancelRequested());
    QCOMPARE(d.bytesRemaining(), qint64(0));

    // The last run's rate is no estimate for this one: it starts over.
    QVERIFY(!d.hasEstimate());
    d.setTotalSize(1000000);
    d.setBytesRemaining(1000000);
    d.setFileSize(1000000);
    g_now += 1000;
    d.setProgress(50);
    // Half the bytes are done, but just 1 s has passed since the second reset(), and the kept rate
    // of 25000 must not stand in for an estimate.
    QVERIFY(!d.hasEstimate());
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:"));
    g_now += 3000; // 0.5 MB in 4 s
    d.setProgress(50);
    // 500000 bytes in 4 s. Blending with the old rate would give (3 * 25000 + 125000) / 4 = 50000
    // instead.
    QCOMPARE(d.rate(), qint64(125000));
    QCOMPARE(d.secondsLeft(), 500000 / 125000 + 1);
    QVERIFY(label(&d, "lblFilePercent")->text().isEmpty());
}

void TestProgressDialog::hiddenDialogIgnoresProgress()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(1000);
    d.setBytesRemaining(1000);
    d.setFileSize(1000);
    // crypto_progress() is dropped while the dialog is hidden, whereas setProgress() works on a
    // hidden one, as the tests above rely on.
    d.crypto_progress(50);
    QCOMPARE(bar(&d)->value(), 0);
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 minutes"));

    d.show();
    d.crypto_progress(50);
    QCOMPARE(bar(&d)->value(), 50);
}

void TestProgressDialog::percentShownOnlyWhenAsked()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.setProgress(12);
    QVERIFY(label(&d, "lblFilePercent")->text().isEmpty());
    d.setShowPercent(true);
    d.setProgress(12);
    QCOMPARE(label(&d, "lblFilePercent")->text(), QStringLiteral(" (12%)"));
    d.setLabels("Decrypting...", "a.txt");
    QCOMPARE(label(&d, "lblInformation")->text(), QStringLiteral("Decrypting..."));
    QCOMPARE(label(&d, "lblFileName")->text(), QStringLiteral("a.txt"));

    // A change of language keeps the run's texts.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the labels can be checked right away.
    QCoreApplication::sendEvent(&d, &change);
    QCOMPARE(label(&d, "lblInformation")->text(), QStringLiteral("Decrypting..."));
    QCOMPARE(label(&d, "lblFileName")->text(), QStringLiteral("a.txt"));
    QCOMPARE(label(&d, "lblFilePercent")->text(), QStringLiteral(" (12%)"));
    QCOMPARE(label(&d, "lblEstimate")->text(), QStringLiteral("Estimated Time to Complete:    0 seconds"));
}

void TestProgressDialog::badOwnerInputStaysInRange()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.setTotalSize(1000);
    d.setBytesRemaining(5000); // more than the total
    d.setFileSize(9000);       // larger than what remains
    // Taken at face value this would be 1000 - 5000 + 13500 = 9500 of 1000 bytes done, or 950 %,
    // so the dialog has to clamp its inputs.
    d.setProgress(150);
    QVERIFY(bar(&d)->value() >= 0 && bar(&d)->value() <= 100);
    QVERIFY(d.secondsLeft() >= 0);
}

void TestProgressDialog::cancelEmits_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("slot") << 0;
    QTest::newRow("button") << 1;
    QTest::newRow("escape") << 2;
    QTest::newRow("reject") << 3;
}

void TestProgressDialog::cancelEmits()
{
    QFETCH(int, how);
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.show();
    QSignalSpy spy(&d, &VYRProgressDialog::canceled);
    switch (how) {
    case 0:
        d.cancel();
        break;
    case 1:
        QTest::mouseClick(d.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
        break;
    case 2:
        // QDialog turns Escape into reject(), so this row reaches the cancel by the same way as
        // the last one, but through the event handling.
        QTest::keyClick(&d, Qt::Key_Escape);
        break;
    case 3:
        d.reject();
        QVERIFY(!d.isVisible());
        break;
    }
    // Exactly one signal for each way in, even where one handler passes through another.
    QCOMPARE(spy.count(), 1);
    QVERIFY(d.cancelRequested());
}

void TestProgressDialog::ownerCloseDoesNotCancel()
{
    VYRProgressDialog d(nullptr, nullptr);
    d.reset();
    d.show();
    QSignalSpy spy(&d, &VYRProgressDialog::canceled);
    // QDialog handles a close by calling reject(), which counts as a cancel in cancelEmits(), so
    // the dialog must keep an owner's close apart from it.
    d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(spy.count(), 0);
    QVERIFY(!d.cancelRequested());
}

void TestProgressDialog::appLockedHidesWithoutCancel()
{
    FakeMainWindow main;
    auto *d = new VYRProgressDialog(&main, &main.progressDialogs());
    connectToMainWindow(d, &main);
    d->reset();
    d->show();
    QSignalSpy rejected(d, &QDialog::rejected);
    QSignalSpy canceled(d, &VYRProgressDialog::canceled);
    emit main.appLocked();
    // Hiding on a lock must not pass through reject() either, since that would stop the running
    // work.
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!d->isVisible());
    QVERIFY(!d->cancelRequested());
    // Deleted while main is still alive, because the destructor takes the dialog out of the list
    // that main holds.
    delete d;
    QVERIFY(main.progressDialogs().isEmpty());
}

void TestProgressDialog::stacksAndUnstacks()
{
    FakeMainWindow main;
    QList<VYRProgressDialog *> &open = main.progressDialogs();
    auto first = std::make_unique<VYRProgressDialog>(&main, &open);
    QVERIFY(open.isEmpty()); // only showing adds it
    first->reset();
    first->show();
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QCOMPARE(open, QList<VYRProgressDialog *>() << first.get());
    const QRect start = first->geometry();
    const int h = start.height();
    QCOMPARE(h, 120);

    auto second = std::make_unique<VYRProgressDialog>(&main, &open);
    second->show();
    // Each further dialog moves the group up by half a height, here 60 pixels, and goes below the
    // last one with a gap of 2.
    QCOMPARE(first->geometry(), start.translated(0, -h / 2));
    // Each keeps the width its own texts need.
    QCOMPARE(second->geometry().topLeft(), first->geometry().translated(0, h + 2).topLeft());

    auto third = std::make_unique<VYRProgressDialog>(&main, &open);
    third->show();
    QCOMPARE(open.size(), 3);
    QCOMPARE(first->geometry(), start.translated(0, -h));
    // QRect::bottom() is top + height - 1, so the + 1 reaches the first row below the dialog and
    // the + 2 is the gap.
    QCOMPARE(second->geometry().top(), first->geometry().bottom() + 1 + 2);
    QCOMPARE(third->geometry().top(), second->geometry().bottom() + 1 + 2);
    // The group stays about centred where the first one was.
    const int centre = (first->geometry().top() + third->geometry().bottom()) / 2;
    // With heights of 120 and the first top at T, the group runs from T - 120 to T + 243. Its
    // centre is T + 61 against T + 59 before: the two gaps account for the 2 pixels.
    QVERIFY(qAbs(centre - start.center().y()) <= 2);

    third.reset();
    QCOMPARE(open, QList<VYRProgressDialog *>() << first.get() << second.get());
    // Removing one moves the rest back by half a height, the reverse of adding one.
    QCOMPARE(first->geometry(), start.translated(0, -h / 2));
    QCOMPARE(second->geometry().top(), first->geometry().bottom() + 1 + 2);

    // A dialog never shown is not in the list and moves nothing.
    auto unshown = std::make_unique<VYRProgressDialog>(&main, &open);
    unshown.reset();
    QCOMPARE(first->geometry(), start.translated(0, -h / 2));

    first.reset();
    second.reset();
    QVERIFY(open.isEmpty());
}

// Supplies main() with an application object. The moc file has to be included below, as the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
