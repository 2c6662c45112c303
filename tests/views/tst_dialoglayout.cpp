#include "confirmdeletedialog.h"
#include "rendercheck.h"
#include "vyrdialog.h"
#include "vyrprogressdialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

// Every dialog of the views, filled with the texts a run shows, at the
// platform's default font: nothing may be cut off, and a form keeps the size
// it was drawn with unless a text needs more.
namespace {

using Factory = std::function<QDialog *()>;

VYRProgressDialog *progressDialog(const QString &information, const QString &file, int secondsLeft)
{
    auto *d = new VYRProgressDialog(nullptr, nullptr);
    d->setLabels(information, file);
    d->setShowPercent(true);
    d->setTotalSize(1000);
    d->setBytesRemaining(1000);
    d->setFileSize(1000);
    d->setProgress(50);
    // The estimate as the run words it, whatever the clock said.
    d->findChild<QLabel *>(QStringLiteral("lblEstimate"))
        ->setText(VYRProgressDialog::estimateText(secondsLeft));
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestDialogLayout : public QObject
{
    Q_OBJECT
private slots:
    void nothingCutOff_data();
    void nothingCutOff();
    void progressDialogKeepsItsSizeWhereItFits();
    void fileDialogShowsWholeDates();
};

void TestDialogLayout::nothingCutOff_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QSize>("formSize"); // the size the form was drawn with, if any

    QTest::newRow("progress") << Factory([] {
        return progressDialog(QStringLiteral("Encrypting..."), QStringLiteral("report.pdf"), 4);
    }) << QSize(450, 120);
    QTest::newRow("progress, long texts") << Factory([] {
        return progressDialog(QStringLiteral("Decrypting..."),
                              QStringLiteral("Quarterly figures for the board meeting 2026.xlsx"), 7200);
    }) << QSize(450, 120);
    QTest::newRow("confirm delete") << Factory([] {
        return new ConfirmFileDeleteDialog(nullptr);
    }) << QSize(360, 120);
    QTest::newRow("input") << Factory([] {
        return new VYRInputDialog(nullptr, QStringLiteral("New Folder"),
                                  QStringLiteral("Enter the name of the new folder:"));
    }) << QSize();
    QTest::newRow("message box") << Factory([] {
        return new VYRMessageBox(QMessageBox::Question, QStringLiteral("VYR Brendle"),
                                 QStringLiteral("Are you sure you want to remove this vault from the list?"),
                                 QMessageBox::Yes | QMessageBox::No);
    }) << QSize();
    QTest::newRow("file") << Factory([] {
        static QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
        return new VYRFileDialog(nullptr, QStringLiteral("Add File(s)"), dir.path());
    }) << QSize();
}

void TestDialogLayout::nothingCutOff()
{
    QFETCH(Factory, make);
    QFETCH(QSize, formSize);
    std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    RenderCheck::saveScreenshot(dialog.get(),
                                QStringLiteral("dialog-") + QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QLatin1Char(' '), QLatin1Char('_'))
                                        .remove(QLatin1Char(',')));
    const QStringList cut = RenderCheck::clippedTexts(dialog.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    if (formSize.isValid()) {
        QVERIFY(dialog->width() >= formSize.width());
        QVERIFY(dialog->height() >= formSize.height());
    }
}

void TestDialogLayout::progressDialogKeepsItsSizeWhereItFits()
{
    // Where the texts fit (a small font), the dialog keeps its drawn size.
    std::unique_ptr<VYRProgressDialog> small(progressDialog(QStringLiteral("Copy"), QStringLiteral("a"), 4));
    QFont font = small->font();
    font.setPixelSize(8);
    small->setFont(font);
    small->show();
    QVERIFY(QTest::qWaitForWindowExposed(small.get()));
    QApplication::processEvents();
    QCOMPARE(small->size(), QSize(450, 120));

    // A longer name later in the run widens it so nothing is cut.
    std::unique_ptr<VYRProgressDialog> d(progressDialog(QStringLiteral("Copy"), QStringLiteral("a"), 4));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    const QSize first = d->size();
    d->setLabels(QStringLiteral("Encrypting..."),
                 QStringLiteral("A file name that is far too long for the drawn width of the form.txt"));
    QApplication::processEvents();
    QVERIFY(d->width() > first.width());
    QStringList cut = RenderCheck::clippedTexts(d.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    // Back to short texts it keeps its new size rather than jumping about.
    const QSize grown = d->size();
    d->setLabels(QStringLiteral("Encrypting..."), QStringLiteral("b"));
    QApplication::processEvents();
    QCOMPARE(d->size(), grown);
}

void TestDialogLayout::fileDialogShowsWholeDates()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A date at its widest: two-digit day and hour.
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(20, 39, 0)), QFileDevice::FileModificationTime));
    file.close();
    // The dialog keeps its column widths in the user's Qt settings: none
    // from an earlier run here.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    std::unique_ptr<VYRFileDialog> dialog(new VYRFileDialog(nullptr, QStringLiteral("Add File(s)"), dir.path()));
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) == 1);
    QTRY_VERIFY(!tree->model()->index(0, 3, tree->rootIndex()).data().toString().isEmpty());
    RenderCheck::saveScreenshot(dialog.get(), QStringLiteral("dialog-file-dates"));
    const QModelIndex date = tree->model()->index(0, 3, tree->rootIndex());
    const int needed = tree->sizeHintForIndex(date).width();
    // In view without scrolling, too.
    QVERIFY2(tree->visualRect(date).right() < tree->viewport()->width(),
             qPrintable(QStringLiteral("ends at %1 of %2").arg(tree->visualRect(date).right()).arg(tree->viewport()->width())));
    QVERIFY2(needed <= tree->columnWidth(3), qPrintable(QStringLiteral("%1 needs %2, has %3")
                                                             .arg(date.data().toString())
                                                             .arg(needed)
                                                             .arg(tree->columnWidth(3))));
}

QTEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
