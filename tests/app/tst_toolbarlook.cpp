// How the main tool bar's buttons look on the bar's picture: hovered, pressed
// and under a cursor that came to rest on them while a modal box was open.

#include "windowfixture.h"

#include <QCursor>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

class TestToolBarLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonNeverDarkerThanBar_data();
    void buttonNeverDarkerThanBar();

private:
    QTemporaryDir m_dir;
    int m_round = 0;
    WindowFixture f;
};

void TestToolBarLook::initTestCase()
{
    QVERIFY(m_dir.isValid());
    f.setUpOnce();
}

void TestToolBarLook::init()
{
    QVERIFY(f.setUp(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/')
                    + QString::number(++m_round)));
}

void TestToolBarLook::cleanup()
{
    f.inspect = nullptr;
    f.tearDown();
}

enum State { Hovered, Pressed, AfterModalBox };

void TestToolBarLook::buttonNeverDarkerThanBar_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("hovered") << int(Hovered);
    QTest::newRow("pressed") << int(Pressed);
    // The cursor moves onto the button while the box blocks the window; when
    // the box closes the button is entered without any move of the mouse.
    QTest::newRow("after a modal box") << int(AfterModalBox);
}

void TestToolBarLook::buttonNeverDarkerThanBar()
{
    QFETCH(int, state);
    QVERIFY(f.makeVault(QStringLiteral("Home"), f.base + QStringLiteral("/vaults/Home")));
    MainWindow *w = f.start();
    f.attempt(WindowFixture::password());
    Ui_MainWindowClass *ui = w->form();
    QCOMPARE(ui->centralStackedWidget->currentIndex(), 1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *lock = qobject_cast<QToolButton *>(ui->main_ToolBar->widgetForAction(ui->actionLock));
    QVERIFY(lock && lock->isVisible());
    const QPoint onLock = lock->mapToGlobal(lock->rect().center());

    QCursor::setPos(w->mapToGlobal(QPoint(w->width() / 2, w->height() - 10)));
    QApplication::processEvents();
    switch (state) {
    case Hovered:
        QCursor::setPos(onLock);
        break;
    case Pressed:
        lock->setDown(true);
        break;
    case AfterModalBox:
        f.inspect = [&](QMessageBox *) { QCursor::setPos(onLock); };
        w->showMessage(QMessageBox::Information, w->windowTitle(), QStringLiteral("A box over the window"),
                       {QStringLiteral("OK")});
        QCOMPARE(f.seen.size(), 1);
        break;
    }
    QApplication::processEvents();
    if (state != Pressed)
        QVERIFY(lock->underMouse());

    // Left of the button the bar's own picture shows; each row of the
    // button's panel must not draw darker than the bar in that row.
    const QImage bar = ui->main_ToolBar->grab().toImage();
    lock->setDown(false);
    const QRect button = lock->geometry();
    const int barX = button.left() - 3;
    QVERIFY(barX >= 0);
    for (int y = button.top() + 2; y <= button.bottom() - 2; ++y) {
        const int background = qGray(bar.pixel(barX, y));
        for (int x = button.left() + 1; x <= button.left() + 3; ++x) {
            const int shown = qGray(bar.pixel(x, y));
            QVERIFY2(shown + 8 >= background,
                     qPrintable(QStringLiteral("at %1,%2 the button shows gray %3 on a bar of %4")
                                    .arg(x).arg(y).arg(shown).arg(background)));
        }
    }
}

QTEST_MAIN(TestToolBarLook)
#include "tst_toolbarlook.moc"
