/*
 * Drives a button with an icon and three text lines, a checkable arrow handle and two item
 * delegates, and compares their labels, geometry, cursor and painted pixels with fixed values. The
 * widget tests find child labels by object name or send events directly, while the delegate tests
 * paint into a QImage. Tests that need vaults attach them to the global VYRFileSystem through
 * makeVault and read them back through a model. That singleton and the application's override
 * cursor outlive a single test, so cleanup resets both after each one.
 */
#include "addvaultitemdelegate.h"
#include "appglobals.h"
#include "multilinebutton.h"
#include "pushbuttonhandle.h"
#include "sectiondelegate.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilesystemtreemodel.h"
#include "vyrfolder.h"
#include "vyrvault.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void multiLineButtonLayout();
    void multiLineButtonLines();
    void multiLineButtonIcon();

    void handleUpdateArrow_data();
    void handleUpdateArrow();
    void handlePressSwapsArrow();
    void handleCursorBalanced();

    void sectionGeometry();
    void sectionPictures();
    void sectionNumberColour_data();
    void sectionNumberColour();

    void addVaultRectOnLastVault_data();
    void addVaultRectOnLastVault();
    void addVaultRectClearedByFolder();

private:
    VYRVault *makeVault(const QString &name);
    QImage paintSection(int state, const QRect &row, int index);

    // Shared by all tests of the class and removed with it. A test that runs once per data row
    // meets its vault folders again, which mkpath accepts.
    QTemporaryDir m_dir;
};

void TestSmallWidgets::initTestCase()
{
    MountType.store(MountNone);
    QVERIFY(m_dir.isValid());
}

// Runs after each test function and each data row. Without the unload, the vaults of one row would
// still be attached in the next and the row counts of 3 and 1 would not hold.
void TestSmallWidgets::cleanup()
{
    VYRFileSystem::instance()->unloadChildren();
    // Override cursors form a stack and each restore pops one entry, so a test that failed halfway
    // may need several.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Builds an empty local vault below m_dir and attaches it to the global file system. The callers
// don't delete the result; cleanup unloads the file system's children instead.
VYRVault *TestSmallWidgets::makeVault(const QString &name)
{
    const QString folder = m_dir.filePath(name);
    QDir().mkpath(folder);
    auto *vault = new VYRVault(nullptr, name, folder, 3, VYRKey());
    vault->setVersion(3);
    vault->setId(QUuid::createUuid());
    vault->setLocationType(VaultLocationLocal);
    vault->setLoaded(true);
    // Attached last, so that the file system receives the vault with its version, id, location and
    // loaded state already set.
    VYRFileSystem::instance()->attachItemLocked(vault);
    return vault;
}

void TestSmallWidgets::multiLineButtonLayout()
{
    MultiLineButton button(QIcon(), QStringLiteral("Sync"));
    // The object names are part of what is tested: a renamed label gives a null pointer here, and
    // the QVERIFY below stops the test before it is used.
    auto *icon = button.findChild<QLabel *>(QStringLiteral("iconLabel"));
    auto *top = button.findChild<QLabel *>(QStringLiteral("topLabel"));
    auto *middle = button.findChild<QLabel *>(QStringLiteral("middleLabel"));
    auto *bottom = button.findChild<QLabel *>(QStringLiteral("bottomLabel"));
    QVERIFY(icon && top && middle && bottom);

    QVERIFY(button.isFlat());
    QVERIFY(!icon->isEnabled());
    for (QLabel *label : {top, middle, bottom}) {
        QCOMPARE(label->styleSheet(), QStringLiteral("color:white;"));
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(label->font().pointSize(), 8);
    }
    QVERIFY(middle->font().bold());
    QVERIFY(!middle->font().italic());
    QVERIFY(top->font().italic() && bottom->font().italic());
    QVERIFY(!top->font().bold() && !bottom->font().bold());

    auto *grid = qobject_cast<QGridLayout *>(button.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(icon), &row, &column, &rowSpan, &columnSpan);
    // The icon fills column 0 over all three text rows. The bottom line is then expected in row 2
    // of column 1, beside the icon's last row.
    QCOMPARE(QList<int>({row, column, rowSpan}), QList<int>({0, 0, 3}));
    grid->getItemPosition(grid->indexOf(bottom), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({2, 1}));
}

void TestSmallWidgets::multiLineButtonLines()
{
    MultiLineButton button(QIcon(), QStringLiteral("Sync"));
    auto *top = button.findChild<QLabel *>(QStringLiteral("topLabel"));
    auto *middle = button.findChild<QLabel *>(QStringLiteral("middleLabel"));
    auto *bottom = button.findChild<QLabel *>(QStringLiteral("bottomLabel"));
    QCOMPARE(middle->text(), QStringLiteral("Sync"));

    // setText changes the bottom line and leaves the title in the middle line alone. The two have
    // to stay independent, since the title names the action and the text reports its state.
    button.setText(QStringLiteral("3 files pending"));
    QCOMPARE(bottom->text(), QStringLiteral("3 files pending"));
    QCOMPARE(middle->text(), QStringLiteral("Sync"));
    QVERIFY(top->text().isEmpty());

    // Through the push-button type the title still reaches the middle line.
    MultiLineButton *asBase = &button;
    asBase->setTitle(QStringLiteral("Synchronise"));
    QCOMPARE(middle->text(), QStringLiteral("Synchronise"));
    QCOMPARE(bottom->text(), QStringLiteral("3 files pending"));
}

void TestSmallWidgets::multiLineButtonIcon()
{
    QIcon icon;
    QPixmap small(16, 16), large(32, 32);
    small.fill(Qt::red);
    large.fill(Qt::blue);
    // Two sizes are offered so that the choice shows. The label has to take the first available
    // one, 16x16, and at a device pixel ratio of 2 that covers 8x8 logical pixels.
    icon.addPixmap(small);
    icon.addPixmap(large);
    MultiLineButton button(icon, QString());
    auto *label = button.findChild<QLabel *>(QStringLiteral("iconLabel"));
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), icon.availableSizes().first());
    QCOMPARE(shown.devicePixelRatio(), qreal(2));

    // No picture at all leaves the label empty rather than a broken pixmap.
    MultiLineButton bare{QIcon(), QString()};
    // The braces in the declaration of bare matter: with parentheses, the two empty temporaries
    // would make it a function declaration.
    QVERIFY(bare.findChild<QLabel *>(QStringLiteral("iconLabel"))->pixmap(Qt::ReturnByValue).isNull());
}

void TestSmallWidgets::handleUpdateArrow_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("handleWidth");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("icon");

    const QString up = QString::fromLatin1(PushButtonHandle::upIconPath);
    const QString down = QString::fromLatin1(PushButtonHandle::downIconPath);
    // Position plus handle width decides. 300 + 5 reaches the total of 305, which gives unchecked
    // and the up arrow; against a total of 400 the same 305 falls short, which gives checked and
    // the down arrow.
    QTest::newRow("at the far end") << 300 << 5 << 305 << false << up;
    QTest::newRow("in the middle") << 300 << 5 << 400 << true << down;
    QTest::newRow("at the start") << 0 << 5 << 400 << true << down;
}

void TestSmallWidgets::handleUpdateArrow()
{
    QFETCH(int, position);
    QFETCH(int, handleWidth);
    QFETCH(int, total);
    QFETCH(bool, checked);
    QFETCH(QString, icon);

    PushButtonHandle handle;
    QCOMPARE(handle.arrowIconPath(), QString::fromLatin1(PushButtonHandle::upIconPath));
    // From both starting states, so the result does not depend on the last call.
    for (bool start : {false, true}) {
        // Checking or unchecking by hand may already change the arrow, so updateArrow has to set
        // both the state and the picture rather than toggle them.
        handle.setChecked(start);
        handle.updateArrow(position, handleWidth, total);
        QCOMPARE(handle.isChecked(), checked);
        QCOMPARE(handle.arrowIconPath(), icon);
    }
}

void TestSmallWidgets::handlePressSwapsArrow()
{
    PushButtonHandle handle;
    handle.resize(30, 30);
    handle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&handle));

    handle.updateArrow(300, 5, 400); // checked, down
    // mouseClick sends a press and a release, which toggles the checkable handle. Starting from
    // checked, the first click gives unchecked with the up arrow and the second returns to checked
    // with the down arrow.
    QTest::mouseClick(&handle, Qt::LeftButton);
    QVERIFY(!handle.isChecked());
    QCOMPARE(handle.arrowIconPath(), QString::fromLatin1(PushButtonHandle::upIconPath));
    QTest::mouseClick(&handle, Qt::LeftButton);
    QVERIFY(handle.isChecked());
    QCOMPARE(handle.arrowIconPath(), QString::fromLatin1(PushButtonHandle::downIconPath));
}

void TestSmallWidgets::handleCursorBalanced()
{
    // On the heap because the last step deletes the handle while it still counts as hovered.
    auto *handle = new PushButtonHandle;
    handle->show();
    QVERIFY(QTest::qWaitForWindowExposed(handle));

    QEvent enter(QEvent::Enter);
    // The events are sent straight to the handle, so the test does not have to move the real
    // pointer.
    QApplication::sendEvent(handle, &enter);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(handle, &leave);
    QVERIFY(!QApplication::overrideCursor());

    // Hidden while hovered: no Leave arrives, yet the arrow must not stay.
    QApplication::sendEvent(handle, &enter);
    // A second Enter without a Leave between. If each one pushed a cursor, a single restore on
    // hiding would leave one behind and the check below would fail.
    QApplication::sendEvent(handle, &enter);
    handle->hide();
    QVERIFY(!QApplication::overrideCursor());

    // Destroyed while hovered.
    handle->show();
    QApplication::sendEvent(handle, &enter);
    QVERIFY(QApplication::overrideCursor());
    // The destructor has to take back the cursor as well, because it belongs to the application
    // and would outlast the handle.
    delete handle;
    QVERIFY(!QApplication::overrideCursor());
}

void TestSmallWidgets::sectionGeometry()
{
    SectionDelegate delegate;
    QStyleOptionViewItem option;
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(50, 40));

    // A QRect made from two points includes both, so this row is 200 wide and 40 high, while right
    // minus left is 199 and bottom minus top is 39. The expected values use those differences. The
    // title starts 5 above the row and is 135 by 50; the picture runs from 209 - 55 = 154 to 209 -
    // 16 = 193, which is 40 pixels wide.
    const QRect row(QPoint(10, 100), QPoint(209, 139)); // l 10, t 100, r 209, b 139
    QCOMPARE(SectionDelegate::titleRect(row), QRect(10, 95, 199 - 64, 39 + 11));
    QCOMPARE(SectionDelegate::pictureRect(row), QRect(QPoint(154, 100), QPoint(193, 139)));
}

void TestSmallWidgets::sectionPictures()
{
    QCOMPARE(SectionDelegate::pictureForState(0), QStringLiteral(":/res/done.svg"));
    QCOMPARE(SectionDelegate::pictureForState(1), QStringLiteral(":/res/active.svg"));
    QCOMPARE(SectionDelegate::pictureForState(2), QStringLiteral(":/res/inactive.svg"));
    // States outside 0 to 2 have no picture and yield an empty path, on both sides of the range.
    QVERIFY(SectionDelegate::pictureForState(3).isEmpty());
    QVERIFY(SectionDelegate::pictureForState(-1).isEmpty());
    QCOMPARE(SectionDelegate::textColor(1), QColor(Qt::white));
    QCOMPARE(SectionDelegate::textColor(0), QColor(Qt::lightGray));
    QCOMPARE(SectionDelegate::textColor(2), QColor(Qt::lightGray));
}

// Paints one row with the delegate into a black image and returns it. Calls that differ in index
// alone can then be compared pixel by pixel.
QImage TestSmallWidgets::paintSection(int state, const QRect &row, int index)
{
    QStandardItemModel model(1, 1);
    QStandardItem *item = model.item(0);
    // A model created by size has no items yet, so item() returns null until one is set. The model
    // takes ownership of the new item.
    if (!item) {
        item = new QStandardItem;
        model.setItem(0, item);
    }
    // The empty title keeps title text out of the image, so it cannot add to the pixels being
    // compared.
    item->setData(QString(), SectionDelegate::TitleRole);
    item->setData(index, SectionDelegate::IndexRole);
    item->setData(state, SectionDelegate::StateRole);

    // Leaves a margin to the right of and below the row: for the row 0..199 by 0..39 the image is
    // 219 by 59, which makes the pixel at (209, 49) available for the check outside the row.
    QImage image(row.right() + 20, row.bottom() + 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    SectionDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = row;
    delegate.paint(&painter, option, model.index(0, 0));
    // The painter is still alive when the image is returned, so painting has to be ended by hand
    // first.
    painter.end();
    return image;
}

void TestSmallWidgets::sectionNumberColour_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QColor>("colour");
    // A finished step shows no number. Its invalid colour is a filler, because the test returns
    // before the colour matters.
    QTest::newRow("done") << 0 << false << QColor();
    QTest::newRow("active") << 1 << true << QColor(Qt::white);
    QTest::newRow("not reached") << 2 << true << QColor(Qt::lightGray);
    QTest::newRow("unknown state") << 7 << true << QColor(Qt::lightGray);
}

void TestSmallWidgets::sectionNumberColour()
{
    QFETCH(int, state);
    QFETCH(bool, numbered);
    QFETCH(QColor, colour);

    // The number is what differs between two steps of the same state; where
    // a digit covers a pixel fully, the pixel has the text colour whatever
    // the step picture under it.
    const QRect row(QPoint(0, 0), QPoint(199, 39));
    // Index 4 against index 0 in the same state: picture and background are the same in both
    // images, so a pixel that differs comes from the number.
    const QImage five = paintSection(state, row, 4);
    const QImage one = paintSection(state, row, 0);
    const QRect area = SectionDelegate::pictureRect(row);
    int differing = 0;
    bool textColoured = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = five.pixel(x, y), b = one.pixel(x, y);
            if (a == b)
                continue;
            ++differing;
            // rgb() has full alpha, and so do the pixels painted over opaque black, so whole
            // values can be compared. One exact match is enough, as antialiased edges mix the
            // colours.
            textColoured = textColoured || a == colour.rgb() || b == colour.rgb();
        }
    }
    if (!numbered) {
        QCOMPARE(differing, 0);
        return;
    }
    // Without a usable font both images are equal, which would say nothing about the colour, so
    // the test is skipped rather than failed.
    if (differing == 0)
        QSKIP("no font to draw text with");
    QVERIFY(textColoured);
    // Nothing is drawn outside the row's own area but the title's overhang.
    QCOMPARE(five.pixelColor(row.right() + 10, row.bottom() + 10), QColor(Qt::black));
}

void TestSmallWidgets::addVaultRectOnLastVault_data()
{
    QTest::addColumn<bool>("table");
    QTest::newRow("vault list (VYRFileSystemModel)") << true;
    QTest::newRow("folder tree (VYRFileSystemTreeModel)") << false;
}

void TestSmallWidgets::addVaultRectOnLastVault()
{
    QFETCH(bool, table);
    makeVault(QStringLiteral("alpha"));
    makeVault(QStringLiteral("beta"));
    makeVault(QStringLiteral("gamma"));
    VYRFileSystemTreeModel treeModel;
    VYRFileSystemModel tableModel;
    QAbstractItemModel *shown = &treeModel;
    if (table) {
        // The two models are filled differently: the table model is given a root container, the
        // tree model reads the vaults on refresh().
        tableModel.setRootContainer(VYRFileSystem::instance());
        shown = &tableModel;
    } else {
        treeModel.refresh();
    }
    QAbstractItemModel &model = *shown;
    QCOMPARE(model.rowCount(), 3);

    AddVaultItemDelegate delegate;
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.palette = QApplication::palette();

    // Nothing shown before the last row is painted.
    QStandardItemModel other(1, 1);
    // addVaultRect() is static, so a rectangle left by the previous data row would show up here.
    // An index from a model without vaults must not set one either.
    delegate.paint(&painter, option, other.index(0, 0));
    QVERIFY(AddVaultItemDelegate::addVaultRect().isNull());

    for (int row = 0; row < 2; ++row) {
        // Rows are 70 apart and 64 high, so the first two cover y 0..63 and 70..133, and the last
        // vault follows at 140..203.
        option.rect = QRect(0, row * 70, 100, 64);
        delegate.paint(&painter, option, model.index(row, 0));
        QVERIFY(AddVaultItemDelegate::addVaultRect().isNull());
    }
    option.rect = QRect(QPoint(0, 140), QPoint(99, 203)); // l 0, t 140, r 99
    delegate.paint(&painter, option, model.index(2, 0));
    // The picture is a 64 by 64 square level with the row. It starts 11 past the row's right edge:
    // 99 + 11 = 110, and ends at 173.
    QCOMPARE(AddVaultItemDelegate::addVaultRect(), QRect(QPoint(110, 140), QPoint(173, 203)));

    // Painting an earlier vault again keeps the place of the picture.
    option.rect = QRect(0, 0, 100, 64);
    delegate.paint(&painter, option, model.index(0, 0));
    QCOMPARE(AddVaultItemDelegate::addVaultRect(), QRect(QPoint(110, 140), QPoint(173, 203)));
}

void TestSmallWidgets::addVaultRectClearedByFolder()
{
    VYRVault *vault = makeVault(QStringLiteral("only"));
    // The folder gives the tree a row that is not a vault, below a vault that is both first and
    // last.
    vault->addFolder(QStringLiteral("docs"));
    VYRFileSystemTreeModel model;
    model.refresh();
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex vaultIndex = model.index(0, 0);
    QCOMPARE(model.rowCount(vaultIndex), 1);

    AddVaultItemDelegate delegate;
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.palette = QApplication::palette();
    option.rect = QRect(0, 0, 100, 64);
    delegate.paint(&painter, option, vaultIndex);
    QVERIFY(!AddVaultItemDelegate::addVaultRect().isNull());

    option.rect = QRect(0, 70, 100, 20);
    // The folder row is painted after the last vault and has to clear the rectangle, unlike an
    // earlier vault painted again, which keeps it.
    delegate.paint(&painter, option, model.index(0, 0, vaultIndex));
    QVERIFY(AddVaultItemDelegate::addVaultRect().isNull());
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
