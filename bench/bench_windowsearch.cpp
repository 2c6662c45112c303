// Searching a large vault through the main window: the time from a key in
// the search field until the results view has laid out and painted its rows,
// against the index's own search call for the same text, and the memory the
// shown results take per result.
//
//   bench_windowsearch            1 000 folders of 100 files (101 000 results for "f")
//   bench_windowsearch <folders>  another number of folders
#include "../tests/app/windowfixture.h"

#include "vyrfile.h"
#include "vyrfolder.h"
#include "vyrlogger.h"
#include "vyrsearchindex.h"
#include "vyrsearchmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {
constexpr double kTimeTarget = 20;     // the window's road, in search calls
constexpr double kMemoryTarget = 100;  // bytes per shown result

qint64 heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

QAbstractItemView *visibleView(MainWindow *w)
{
    Ui_MainWindowClass *ui = w->form();
    return ui->vyrViewStackedWidget->currentIndex() == 1 ? static_cast<QAbstractItemView *>(ui->listView)
                                                          : static_cast<QAbstractItemView *>(ui->treeView);
}

// Types one key and returns when the window has shown what it leads to.
double typeAndShow(MainWindow *w, QChar key)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(w->form()->qSearchLed, key.toLatin1());
    QCoreApplication::processEvents();
    visibleView(w)->grab();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VYRLogger::setLevel(LogLevel::Fatal);
    const int folders = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;
    constexpr int kFiles = 100;

    QTemporaryDir dir;
    WindowFixture fixture;
    fixture.setUpOnce();
    if (!fixture.setUp(dir.path())) {
        std::printf("could not write the settings\n");
        return 1;
    }
    VYRVault *vault = fixture.makeVault(QStringLiteral("Big"), dir.filePath(QStringLiteral("Big")));
    if (!vault) {
        std::printf("could not make the vault\n");
        return 1;
    }
    {
        QTemporaryDir plain;
        const QString source = plain.filePath(QStringLiteral("f.txt"));
        QFile(source).open(QIODevice::WriteOnly);
        for (int f = 0; f < folders; ++f) {
            VYRFolder *folder = vault->addFolder(QStringLiteral("folder %1").arg(f));
            for (int i = 0; i < kFiles; ++i) {
                VYRFile *file = folder->addFile_imp(source);
                file->setName_imp(QStringLiteral("file %1.%2").arg(i).arg(i % 10 == 0 ? "doc" : "txt"));
            }
        }
        if (vault->save() != 0) {
            std::printf("could not save the vault\n");
            return 1;
        }
    }

    MainWindow *w = fixture.start();
    w->show();
    fixture.attempt(WindowFixture::password());
    if (!w->isUnlocked()) {
        std::printf("login failed\n");
        return 1;
    }
    // Enter the vault so that the views show its contents first.
    VYRVault *loaded = WindowFixture::vaultNamed(QStringLiteral("Big"));
    if (!loaded) {
        std::printf("vault missing after login\n");
        return 1;
    }

    // The first key builds the index; then "i" gives the file rows alone.
    typeAndShow(w, QLatin1Char('f'));
    QElapsedTimer building;
    building.start();
    while (!w->showingSearchResults() && building.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("index built and first results shown after %.1f s\n", building.elapsed() / 1000.0);
    QTest::keyClick(w->form()->qSearchLed, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    VYRSearchModel::instance()->setResults({});
    QCoreApplication::processEvents();
    const qint64 before = heapInUse();
    const double windowMs = typeAndShow(w, QLatin1Char('f'));
    const qint64 after = heapInUse();
    const int shown = visibleView(w)->model()->rowCount();

    QElapsedTimer timer;
    timer.start();
    const QList<VYRItem *> found = VYRSearchIndex::instance()->search(QStringLiteral("f"));
    const double searchMs = timer.nsecsElapsed() / 1e6;

    const double ratio = windowMs / qMax(searchMs, 0.001);
    const double perResult = double(after - before) / qMax(1, found.size());
    std::printf("search through the window, %d results\n", found.size());
    std::printf("  search call %.1f ms, key to painted rows %.1f ms (%d rows in the view)\n", searchMs,
                windowMs, shown);
    std::printf("  %-40s %8.1f   target <= %.0f   %s\n", "key to rows, in search calls", ratio, kTimeTarget,
                verdict(ratio <= kTimeTarget));
    std::printf("  %-40s %8.1f   target <= %.0f   %s\n", "memory of the results, bytes per result",
                perResult, kMemoryTarget, verdict(perResult <= kMemoryTarget));
    fixture.tearDown();
    return 0;
}
