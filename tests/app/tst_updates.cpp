/*
 * Drives the update path against a local HTTPS server: the request helper, the update check and
 * its dialogs, the release note, the downloader and the problem report. initTestCase() makes the
 * certificates and the one server that most tests load with routes before they ask it for
 * anything; routes and the request log outlive a test, so a test that counts requests clears the
 * log first. Downloads run through a Harness, whose hooks record boxes, starts and quits that
 * would otherwise reach the user or end the process. Tests of a whole start build a Home, open a
 * MainWindow in it with window() and take it down with endWindow(), because the file system, the
 * settings and the environment are shared by the whole process. Helpers at the top build answers
 * and watch what the kernel, the desktop and the memory figures report.
 */
#include "appglobals.h"
#include "appinfo.h"
#include "fakeusbdrive.h"
#include "fileutils.h"
#include "foldercompressor.h"
#include "httphelper.h"
#include "httpsserver.h"
#include "instancefolder.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "packageappcopier.h"
#include "problemreport.h"
#include "releasenote.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "testkey.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfigdialog.h"
#include "updatedownloader.h"
#include "vyrfilesystem.h"
#include "vyrkey.h"
#include "vyrlogger.h"
#include "vyrregister.h"
#include "vyrsettings.h"
#include "vyrstickmanager.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <zlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, just like one without content. Tests that wait for
// a script's output rely on this: "not there yet" and "created but not yet written" both look
// empty, so they poll until the result is not empty.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fields not set here keep the defaults of Route. Callers change the returned copy further, for
// example with chunkSize and chunkDelayMs for a slow answer, before they hand it to setRoute().
HttpsServer::Route answer(const QByteArray &body, int status = 200)
{
    HttpsServer::Route route;
    route.status = status;
    route.body = body;
    return route;
}

// An answer of size bytes; without sendLength it names no length (or the
// claimed one) and ends when the connection closes.
HttpsServer::Route sized(int size, bool sendLength, const QByteArray &claimed = QByteArray())
{
    HttpsServer::Route route;
    route.body = QByteArray(size, 'x');
    route.sendLength = sendLength;
    // The claimed length goes out as a header of its own and may differ from the body: sized(10,
    // false, "419430400") announces 400 MiB and sends 10 bytes. This shows whether a client judges
    // by the header or waits for the data.
    if (!claimed.isEmpty())
        route.headers.append({"Content-Length", claimed});
    return route;
}

// The location is sent as it stands, so a caller can give a path on the same server or a whole
// address. The body stays empty unless the caller adds one, as the update check's test does to
// show that a redirect's body is ignored.
HttpsServer::Route redirect(const QByteArray &location, int status = 302)
{
    HttpsServer::Route route;
    route.status = status;
    route.headers.append({"Location", location});
    return route;
}

// One message box the downloader would have shown. The order of the fields matters, since the
// harness fills it as a plain list of icon, title and text.
struct Box {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// A zlib stream of that many zero bytes, made in small steps.
QByteArray deflatedZeros(qint64 size)
{
    z_stream stream;
    // The zeroed structure leaves zalloc, zfree and opaque null, which tells zlib to use its own
    // allocators. This has to happen before deflateInit2(), which reads these fields.
    std::memset(&stream, 0, sizeof stream);
    // The 31 is the largest window, 15 bits, plus 16, which makes zlib write a gzip header and
    // trailer around the data. The result can therefore be served with the content encoding gzip.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // One block of 1 MiB is fed again and again, so making a stream of 1 GiB needs no more input
    // memory than this.
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    char buffer[64 * 1024];
    // Sizes are rounded up to whole blocks: 1 GiB takes 1024 rounds, and 1.5 MiB would give 2 MiB
    // of zeros. The last round is the one where done plus a block reaches size, and it must pass
    // Z_FINISH, or the stream would lack its end and trailer. A size of 0 runs no round and gives
    // an empty result.
    for (qint64 done = 0; done < size; done += zeros.size()) {
        const int flush = done + zeros.size() >= size ? Z_FINISH : Z_NO_FLUSH;
        // zlib declares its input pointer without const, although deflate() just reads from it.
        // Pointer and count are set anew in each round because deflate() moves them forward as it
        // consumes the block.
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        // An output buffer filled to the last byte may mean that more output is waiting, so
        // deflate() is called again with an empty buffer. A call that leaves room has handed out
        // what it had: the block is consumed, or, with Z_FINISH, the stream is complete.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    // Releases the state that deflateInit2() allocated; the compressed bytes are already in out.
    deflateEnd(&stream);
    return out;
}

// A "VmRSS:"-style figure of /proc/self/status in KiB; -1 when absent.
qint64 memoryKiB(const char *key)
{
    // The key includes the colon, and the line is cut behind it: from "VmRSS:    12345 kB" the key
    // "VmRSS:" leaves "12345 kB" after trimming, and the part before the space gives 12345.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    // A missing key gives the same -1 as an unreadable file. The caller checks that its starting
    // figure is above 0 before it computes a difference from it.
    return -1;
}

// Every open of a file in one folder, as the kernel reports it.
class OpenWatch
{
public:
    // The descriptor does not block, so take() can read until the queue is empty and then return.
    // Close-on-exec keeps it out of programs started while the watch exists.
    explicit OpenWatch(const QString &folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // A watch on a folder reports what happens to the entries in it, with their names.
        // IN_ACCESS is asked for as well, so that a read through a descriptor opened before the
        // watch began would also show.
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    // The names opened or read since the last call.
    QStringList take()
    {
        QStringList names;
        // The events are read in place through a cast pointer, so the buffer needs the alignment
        // of the event structure. One read can return many events, and it returns whole ones.
        alignas(struct inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // With a descriptor that does not block, an empty queue makes read() fail at once,
            // which is the normal way out of this loop.
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
                // An event about the folder itself carries no name and is left out. The name is
                // padded with nul bytes, and decoding stops at the first one.
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                // Events differ in length, so the step is the 16 bytes of the header plus the
                // padded name: a name stored in 16 bytes moves the position by 32. Stepping by the
                // header alone would read the name as the next event.
                at += ssize_t(sizeof(struct inotify_event)) + event->len;
            }
        }
        // One read of a file by a program gives several events for the same name; the tests care
        // about which files were touched, not how often.
        names.removeDuplicates();
        return names;
    }

private:
    int m_fd;
};

// Notes whether anybody opens a FIFO for reading, and lets such a reader
// go on (it reads the end of the data) instead of waiting for ever.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path) : m_path(QFile::encodeName(path))
    {
        // The thread starts in the constructor's body, when all members exist, because it uses the
        // path and both flags at once. It holds the address of this object, so the object has to
        // stay where it is until the thread has been joined.
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Succeeds only while a reader has the FIFO open.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    // The flag is set before the pause and stays set, so a reader that came and
                    // went is still reported later. Closing the write end right away is what gives
                    // the waiting reader its end of data.
                    m_readers = true;
                    ::close(fd);
                }
                // A reader that waits in open() stays there until a writer comes, so looking every
                // few milliseconds finds it without using up a processor.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~FifoWatch()
    {
        // The flag has to be set before the join, or the loop and therefore the join would not
        // end. The wait is about one pause of 5 ms.
        m_stop = true;
        m_thread.join();
    }
    bool wasRead() const { return m_readers; }

private:
    QByteArray m_path;
    // Both flags are shared between the watching thread and the test, hence atomic.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readers{false};
    std::thread m_thread;
};

// Records the addresses the desktop would have been asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls its handler by the name of the slot, so this has to stay a slot named
    // "open" that takes one QUrl.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// The tests of updates, with what they share. Qt Test runs the private slots in their order here
// and calls a slot once for each row of its _data function. Rows and tests share the server and
// the temporary folder, which is why work folders and homes are named after the test and often
// after the row.
class TestUpdates : public QObject
{
    Q_OBJECT

private:
    // Holds the work folders, homes, certificates and marker files of the tests, and is deleted
    // with its content when the test object goes.
    QTemporaryDir m_dir;
    QString m_certs;
    // TMPDIR and HOME as they were before the first test. A null value means that the variable was
    // not set, and cleanup() then removes it instead of setting it to an empty one.
    QByteArray m_tmpdir;
    QByteArray m_home;
    // Made in initTestCase(), since it needs certificate files that do not exist before that.
    std::unique_ptr<HttpsServer> m_server;
    // The key whose public half each harness gives to its downloader as the accepted one.
    TestKey m_vendor;
    // Makes signatures that are well formed but come from a key the downloader was not given, for
    // the rows that must be refused.
    TestKey m_stranger;

    // A downloader whose boxes, starts and quit are recorded.
    struct Harness {
        UpdateDownloader downloader{nullptr};
        QList<Box> boxes;
        // Program and arguments of each start the downloader asked for. It stays empty in a
        // harness made with realStart, where the program really runs.
        QList<QPair<QString, QStringList>> started;
        QStringList opened;
        int quits = 0;
        // What the recorded start reports back. False plays an updater that cannot be started, and
        // can be set at any moment before the download ends.
        bool startResult = true;
        // Run right after the signature check, and at each box.
        std::function<void()> checked;
        // Called from inside the message hook, while the downloader waits for its box to be
        // answered. A test can use it to change files at just that moment.
        std::function<void(const QString &text)> onMessage;
    };

    // Without work, the downloader takes the folder the program's own would.
    std::unique_ptr<Harness> harness(const QString &work, bool realStart = false)
    {
        auto h = std::make_unique<Harness>();
        // The hooks keep this plain pointer. It stays valid when the unique_ptr is passed on to
        // the caller, since the object on the heap does not move, and it ends together with the
        // downloader that owns the hooks.
        Harness *raw = h.get();
        UpdateDownloader::Hooks hooks;
        hooks.message = [raw](QMessageBox::Icon icon, const QString &title, const QString &text) {
            raw->boxes.append({icon, title, text});
            if (raw->onMessage)
                raw->onMessage(text);
        };
        // The function is looked up at the time of the call, because tests set it after harness()
        // has returned. An empty std::function must not be called, hence the test.
        hooks.checked = [raw] {
            if (raw->checked)
                raw->checked();
        };
        // With realStart this hook is left unset, and the updater runs as a process of its own.
        // Such tests give it a script that writes a marker file, which they then wait for.
        if (!realStart)
            hooks.startDetached = [raw](const QString &program, const QStringList &arguments) {
                raw->started.append({program, arguments});
                return raw->startResult;
            };
        hooks.openWithShell = [raw](const QString &path) {
            raw->opened.append(path);
            return true;
        };
        // Counting replaces the end of the application, which would end the test run. The count
        // also shows that the program quits once, and not at all after a failure.
        hooks.quit = [raw] { ++raw->quits; };
        h->downloader.setHooks(hooks);
        // One key is accepted, so the same package passes when m_vendor signed it and fails when
        // m_stranger did.
        h->downloader.setTrustedKeys({m_vendor.publicPem()});
        if (!work.isEmpty())
            h->downloader.setWorkFolder(work);
        return h;
    }

    // Serves a file (and, when signer is set, its signature as a file of
    // that kind and version) at path.
    void servePackage(const QString &path, const QByteArray &package, const TestKey *signer,
                      const QString &kind = QStringLiteral("package"), const QString &version = AppInfo::versionNumber())
    {
        // Routes outlive a test row, so the signature's route is set in both cases. Without the
        // 404 for an unsigned package, a signature left at the same path by an earlier row would
        // still be served.
        m_server->setRoute(path, answer(package));
        if (signer)
            m_server->setRoute(path + QStringLiteral(".sig"), answer(signer->signRelease(package, kind, version)));
        else
            m_server->setRoute(path + QStringLiteral(".sig"), answer("no", 404));
    }

    // A package that passes: it has the updater, the application and one file in nested folders.
    // Tests give their own updater script to tell packages apart, and later compare the unpacked
    // application with the text used here. The third value of an entry is empty for a plain file;
    // the row with a link in refusedPackages_data() fills it with the target.
    static QByteArray goodPackage(const QByteArray &updater = "#!/bin/sh\necho updater\n")
    {
        return TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), updater, {}},
                                   {QStringLiteral("vyrbrendle.exe"), "#!/bin/sh\necho app\n", {}},
                                   {QStringLiteral("VYRBrendle.app/Contents/info.txt"), "bundle", {}}});
    }

    // The spy is made here, after the download was started, so it sees an end that comes from the
    // event loop but not one signalled inside the starting call. Tests of downloads refused at
    // once count their signals directly instead. The result is false after 20 seconds without an
    // end.
    static bool waitEnd(UpdateDownloader &downloader)
    {
        QSignalSpy ended(&downloader, &UpdateDownloader::downloadEnded);
        return ended.wait(20000);
    }

    // Only names a folder and does not create it; the downloader is left to make it. A name used
    // twice would let one test find the files of another.
    QString freshFolder(const QString &name) { return m_dir.filePath(name); }

    // ---- the real window in a home of its own, with the update server of
    // the build pointed at server (empty: none).
    struct Home {
        QString base;
        // Has to agree with window(), which passes the data folder below base as the data
        // location; the program keeps its settings folder in there.
        QString settings() const { return base + QStringLiteral("/data/VYRBrendle Settings"); }
        // The settings file, which holds the interval and the date of the update check. A check
        // that is due writes it before it asks the server, so its existence says nothing about a
        // finished first run.
        QString config() const { return settings() + QStringLiteral("/config.dat"); }
        // The vault list, written by a first run that was completed. The tests of the first start
        // treat this file, not the settings, as the sign of an installed user.
        QString vaultList() const { return settings() + QStringLiteral("/filesystem.dat"); }
    };

    // Changes the environment of the whole process, which cleanup() undoes after each test. It has
    // to be called before a window or a downloader with its default folder is made, because those
    // take their places from TMPDIR and HOME.
    Home freshHome(const QString &name)
    {
        Home home{m_dir.filePath(name)};
        for (const char *sub : {"/bin", "/tmp", "/home", "/docs"})
            QDir().mkpath(home.base + QLatin1String(sub));
        // The private temporary folder is wiped, and the first run makes its
        // vault in the home folder: both stay inside the test.
        qputenv("TMPDIR", QFile::encodeName(home.base + QStringLiteral("/tmp")));
        qputenv("HOME", QFile::encodeName(home.base + QStringLiteral("/home")));
        // The data folder is not made here. Tests that need the settings folder beforehand create
        // it themselves, and the others show that a start makes it.
        return home;
    }

    static std::unique_ptr<MainWindow> window(const Home &home, const QString &server,
                                              const QStringList &arguments = QStringList(),
                                              const QString &program = QString())
    {
        // The file system object and the mount type belong to the process, not to the window.
        // Emptying them first keeps vaults of an earlier window out of this start, so that it
        // begins like a new process.
        VYRFileSystem::instance()->unloadChildren();
        VYRFileSystem::instance()->clearVaultList();
        // The vaults of these tests are not mounted as drives, so no drive support is needed on
        // the machine.
        MountType.store(MountNone);
        MainWindow::Locations where;
        where.dataLocation = home.base + QStringLiteral("/data");
        where.documentsLocation = home.base + QStringLiteral("/docs");
        where.applicationFilePath = program.isEmpty() ? home.base + QStringLiteral("/bin/vyrbrendle") : program;
        where.arguments = QStringList(QStringLiteral("vyrbrendle")) + arguments;
        where.updateServer = server;
        // The locations are static, and the window's constructor is given none, so they have to be
        // in place before the window is made. The first argument stands for the program's own
        // name, as in argv.
        MainWindow::setLocations(where);
        return std::make_unique<MainWindow>();
    }

    // The counterpart of window(). Callers pass aborted as true when init() returned 1 after a
    // rejected wizard. The pointer is null afterwards, so the same variable can take the next
    // window.
    static void endWindow(std::unique_ptr<MainWindow> &w, bool aborted)
    {
        if (w)
            w->aborted = aborted;
        w.reset();
        // Work still running in the global pool may use the vaults, so it has to finish before
        // they are unloaded and the list is emptied.
        QThreadPool::globalInstance()->waitForDone();
        VYRFileSystem::instance()->unloadChildren();
        VYRFileSystem::instance()->clearVaultList();
        // Takes the process-wide settings off this home's config.dat, so that nothing later in the
        // run writes into it.
        VYRSettings::instance()->setFileName(QString());
        // The wizard function usually refers to local variables of the test, so it must not remain
        // set when the test returns.
        MainWindow::setFirstRunWizard(MainWindow::FirstRunWizard());
    }

    // Takes the wizard through every page to a vault on this computer.
    static int completeFirstRun(VYRRegister *w)
    {
        // No drive is mounted for the vault the wizard makes.
        MountType.store(MountNone);
        // Finds a button by its object name and clicks it. There is no check for a missing button,
        // so the names must match the wizard's form.
        auto click = [w](const char *name) { w->findChild<QAbstractButton *>(QLatin1String(name))->click(); };
        w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        // The first click leaves the page with the check box, which is why that is ticked before.
        // The second accepts the page that offers the flash drive or the computer, with its
        // default choice, and leads to the password fields.
        click("pushButtonNext");
        click("pushButtonNext");
        const QString password = QStringLiteral("Abcdef1!x");
        w->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(password);
        w->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(password);
        click("pushButtonNext");
        // If the password page did not let the wizard go on, or the vault was not made, another
        // page is still showing. Returning Rejected then makes init() report a start that failed,
        // instead of clicking on in a wizard that is stuck.
        if (w->getCurrentPage() != VYRRegister::DonePage)
            return int(QDialog::Rejected);
        click("pushButtonNext");
        // The click before this one closes the finished wizard and sets its result, which is what
        // the caller would get from running the dialog.
        return w->result();
    }

    // A server address on which nobody listens.
    static QString deadServer()
    {
        // Listening for a moment makes the system choose a free port. Once it is closed again, a
        // connection to it is refused at once, so tests need not wait for a timeout. An empty
        // string means that no port was to be had.
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost))
            return QString();
        // The port has to be read before close(), after which the server no longer knows it.
        const QString address = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        return address;
    }

private slots:
    // Runs once before the other tests. The order matters: the certificates are made before the
    // authority in them is accepted, and both come before the server starts.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Stored only when set, so that a variable that was missing stays null here.
        if (qEnvironmentVariableIsSet("TMPDIR"))
            m_tmpdir = qgetenv("TMPDIR");
        if (qEnvironmentVariableIsSet("HOME"))
            m_home = qgetenv("HOME");
        // A proxy named in the environment would take the requests away from the local server, so
        // these names are removed and local addresses are excluded as well.
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        qputenv("no_proxy", "127.0.0.1,localhost");
        m_certs = m_dir.filePath(QStringLiteral("certs"));
        QVERIFY(QDir().mkpath(m_certs));
        QString error;
        // A skip here ends the whole run of this class, since the tests rest on the server, which
        // cannot start without its certificate.
        if (!HttpsServer::makeCertificates(m_certs, &error))
            QSKIP(qPrintable(QStringLiteral("no test certificates: ") + error));
        // Makes this process accept certificates signed by the test's own authority. The
        // self-signed one and the one for another host, made in the same folder, must still be
        // refused.
        QVERIFY(HttpsServer::trustAuthority(m_certs + QStringLiteral("/ca.pem")));
        m_server = std::make_unique<HttpsServer>(m_certs + QStringLiteral("/server.pem"),
                                                 m_certs + QStringLiteral("/server.key"));
        QVERIFY(m_server->start());
    }

    // A test that started a window in a home of its own leaves none behind.
    void cleanup()
    {
        const QList<QPair<const char *, QByteArray>> saved{{"TMPDIR", m_tmpdir}, {"HOME", m_home}};
        for (const auto &variable : saved) {
            if (variable.second.isNull())
                qunsetenv(variable.first);
            else
                qputenv(variable.first, variable.second);
        }
        // A check that fails returns from the test at once and skips endWindow(). The wizard
        // function would then keep references to local variables that are gone, so it is reset
        // here too.
        MainWindow::setFirstRunWizard(MainWindow::FirstRunWizard());
    }

    // ---- HTTP requests ----

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        // The number of a QNetworkReply error, with 0 for success.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("body");
        QTest::newRow("utf-8") << QByteArray("gr\xc3\xbc\xc3\x9f dich") << 200 << 0 << QStringLiteral("grüß dich");
        // The length is given because a conversion from the literal would stop at the nul. Seven
        // bytes are served, and the text that comes back ends before the nul, as "abc"; with the
        // nul in front it is empty.
        QTest::newRow("nul inside") << QByteArray("abc\0def", 7) << 200 << 0 << QStringLiteral("abc");
        QTest::newRow("nul first") << QByteArray("\0abc", 4) << 200 << 0 << QString();
        // The body of an error answer is not passed on: the server sends "gone" and the helper's
        // body is empty.
        QTest::newRow("not found") << QByteArray("gone") << 404 << int(QNetworkReply::ContentNotFoundError) << QString();
    }

    void bodies()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        m_server->setRoute(QStringLiteral("/body"), answer(served, status));
        HttpHelper http;
        // getAndWait() returns when the request has ended, so the results can be read right after
        // it. The second argument is called while it waits; it does nothing here, and the test of
        // inflating answers uses it to keep the window busy.
        http.getAndWait(m_server->url(QStringLiteral("/body")), [] {});
        QTEST(http.error(), "error");
        QTEST(http.body(), "body");
        // The two belong together: there is an error text exactly when there is an error number.
        QCOMPARE(http.errorText().isEmpty(), http.error() == 0);
    }

    // The bound itself is still allowed and one byte more is not. The rows reach the refusal in
    // different ways: from the length in the header, by counting the bytes when no length is
    // named, and from an announced length that the body does not come near.
    void oversizedAnswers_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<QByteArray>("claimed");
        QTest::addColumn<int>("error");
        const int bound = int(HttpHelper::DefaultMaxBodySize);
        const int tooLarge = int(QNetworkReply::UnknownContentError);
        QTest::newRow("at the bound") << bound << true << QByteArray() << 0;
        QTest::newRow("one byte more") << bound + 1 << true << QByteArray() << tooLarge;
        QTest::newRow("one byte more, no length named") << bound + 1 << false << QByteArray() << tooLarge;
        // 419430400 bytes are 400 MiB, while the body has 10 bytes, so counting what arrives would
        // not find this one.
        QTest::newRow("a length above the bound announced") << 10 << false << QByteArray("419430400") << tooLarge;
    }

    void oversizedAnswers()
    {
        QFETCH(int, size);
        QFETCH(bool, sendLength);
        QFETCH(QByteArray, claimed);
        QFETCH(int, error);
        m_server->setRoute(QStringLiteral("/large"), sized(size, sendLength, claimed));
        HttpHelper http;
        http.getAndWait(m_server->url(QStringLiteral("/large")), [] {});
        QCOMPARE(http.error(), error);
        // A refused answer leaves no part of itself behind: the body is empty rather than cut at
        // the bound.
        QCOMPARE(http.body().size(), error == 0 ? size : 0);
        QCOMPARE(http.errorText().isEmpty(), error == 0);
    }

    void certificatesThatDoNotVerify_data()
    {
        // The base name of a certificate and its key among those that makeCertificates() wrote.
        QTest::addColumn<QString>("name");
        QTest::newRow("self-signed") << QStringLiteral("self");
        QTest::newRow("other host name") << QStringLiteral("wrong");
    }

    void certificatesThatDoNotVerify()
    {
        QFETCH(QString, name);
        // A second server is needed because a server keeps one certificate. It lives until the end
        // of this row.
        HttpsServer other(m_certs + QLatin1Char('/') + name + QStringLiteral(".pem"),
                          m_certs + QLatin1Char('/') + name + QStringLiteral(".key"));
        QVERIFY(other.start());
        other.setRoute(QStringLiteral("/x"), answer("secret"));

        // One log for each row, so that the line found below belongs to this handshake. Logging
        // runs only around the request, and stopping it before the file is read completes the log.
        const QString log = m_dir.filePath(QStringLiteral("tls-%1.log").arg(name));
        VYRLogger::setLogFileName(log);
        VYRLogger::startFileLogging();
        HttpHelper http;
        http.getAndWait(other.url(QStringLiteral("/x")), [] {});
        VYRLogger::stopFileLogging();

        QCOMPARE(http.error(), int(QNetworkReply::SslHandshakeFailedError));
        QVERIFY(http.body().isEmpty());
        // The failure also has to be logged as an error, marked E, by the source file of the
        // helper; the log is printed when that line is missing.
        QVERIFY2(readBytes(log).contains(" E httphelper.cpp "), readBytes(log).constData());
    }

    void timeOut()
    {
        HttpsServer::Route stall;
        // The server takes the request and sends nothing, so that the helper's own timer has to
        // end the wait.
        stall.stall = true;
        m_server->setRoute(QStringLiteral("/stall"), stall);
        HttpHelper http;
        http.setTimeout(300);
        http.getAndWait(m_server->url(QStringLiteral("/stall")), [] {});
        QCOMPARE(http.error(), int(QNetworkReply::TimeoutError));
        QCOMPARE(http.errorText(), QStringLiteral("The connection to the remote server is timed out"));
        // The given-up reply is released later without touching the result.
        QTest::qWait(200);
        QCOMPARE(http.error(), int(QNetworkReply::TimeoutError));

        // A request that ends first keeps its result when its timer fires.
        m_server->setRoute(QStringLiteral("/quick"), answer("quick"));
        // The quick answer arrives long before the 400 ms are over. The wait of 600 ms then passes
        // the moment at which that request's timer would fire, and the result must be unchanged.
        http.setTimeout(400);
        http.getAndWait(m_server->url(QStringLiteral("/quick")), [] {});
        QTest::qWait(600);
        QCOMPARE(http.error(), 0);
        QCOMPARE(http.body(), QStringLiteral("quick"));
    }

    // ---- update check ----

    void checkAddress()
    {
        // Only the address is built here; nothing is asked of the server it names.
        UpdateCheck::Context context;
        context.server = QStringLiteral("https://updates.test");
        context.language = QStringLiteral("de_DE");
        context.runningFromFlash = true;
        const QUrl url = UpdateCheck::checkUrl(context);
        QCOMPARE(url.path(), QStringLiteral("/cfu_brendle.php"));
        const QUrlQuery query(url);
        // The running version is written out here and in other tests, so raising the program's
        // version means changing these texts, and the rows that lie around 6.2.36, with it.
        QCOMPARE(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("6.2.36"));
        QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("de_DE"));
        QCOMPARE(query.queryItemValue(QStringLiteral("con")), QStringLiteral("base"));
        // The value is 0 when the program runs from a flash drive and 1 when it is an installed
        // copy, the reverse of runningFromFlash.
        QCOMPARE(query.queryItemValue(QStringLiteral("installed")), QStringLiteral("0"));
        context.runningFromFlash = false;
        QCOMPARE(QUrlQuery(UpdateCheck::checkUrl(context)).queryItemValue(QStringLiteral("installed")),
                 QStringLiteral("1"));
    }

    void interpretation_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // The result as a number: 0 is UpdateOffered, 2 NoUpdate and 4 CheckFailed, as
        // checkAgainstServer() finds by name for the same kinds of answer. 3 stands for a body
        // that cannot be used as XML, and 1 for a refused proxy.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("noteLength");
        // The other rows with an offer are made from this text by replacing "7.0". The note "New"
        // gives the length 3 in the rows where the offer stands; a refused offer leaves version
        // and note empty.
        const QString offer = "<update><info><ReleaseNote>New</ReleaseNote><version>7.0</version></info>"
                              "<url>https://x/p.pkg</url></update>";
        QTest::newRow("offer") << 0 << 200 << offer << 0 << "7.0" << 3;
        // An offer is of a newer version than the running 6.2.36, or none.
        QTest::newRow("xml without values") << 0 << 200 << "<nothing/>" << 2 << "" << 0;
        QTest::newRow("offer of the running version")
            << 0 << 200 << QString(offer).replace("7.0", "6.2.36") << 2 << "" << 0;
        QTest::newRow("offer of an older version")
            << 0 << 200 << QString(offer).replace("7.0", "1.0.0") << 2 << "" << 0;
        QTest::newRow("offer of a version that is no number")
            << 0 << 200 << QString(offer).replace("7.0", "latest") << 2 << "" << 0;
        // The spaces around the version are removed before it is compared and stored: " 6.2.37"
        // with a line end becomes "6.2.37".
        QTest::newRow("offer of a newer version, spaced")
            << 0 << 200 << QString(offer).replace("7.0", " 6.2.37\n") << 0 << "6.2.37" << 3;
        QTest::newRow("plain text") << 0 << 200 << "no update" << 3 << "" << 0;
        // A missing page is the server's way to say that it has nothing, and therefore no failure.
        // The other network errors below must not be taken for that answer.
        QTest::newRow("server has none") << int(QNetworkReply::ContentNotFoundError) << 404 << "" << 2 << "" << 0;
        QTest::newRow("proxy refused") << int(QNetworkReply::ProxyConnectionRefusedError) << 0 << "" << 1 << "" << 0;
        QTest::newRow("certificate failure") << int(QNetworkReply::SslHandshakeFailedError) << 0 << "" << 4 << "" << 0;
        QTest::newRow("refused connection") << int(QNetworkReply::ConnectionRefusedError) << 0 << "" << 4 << "" << 0;
        // The body counts only with status 200. The same text that is an offer in the first row is
        // a failed check with 302, and with 203 although that also lies in the success range.
        QTest::newRow("redirect holding an offer") << 0 << 302 << offer << 4 << "" << 0;
        QTest::newRow("other status holding an offer") << 0 << 203 << offer << 4 << "" << 0;
        // The version element is a level of its own: depth - 1 outer elements and the version make
        // exactly the allowed depth, and one more outer element passes it.
        const int depth = UpdateCheck::MaxAnswerDepth;
        QTest::newRow("nested as deep as allowed")
            << 0 << 200 << QString("<a>").repeated(depth - 1) + "<version>8</version>" + QString("</a>").repeated(depth - 1)
            << 0 << "8" << 0;
        QTest::newRow("nested one level deeper")
            << 0 << 200 << QString("<a>").repeated(depth) + "<version>8</version>" + QString("</a>").repeated(depth)
            << 3 << "" << 0;
        // An answer like this would use up the stack of a reader that calls itself for each level.
        // It has to come back as unusable XML.
        QTest::newRow("nested 100000 deep")
            << 0 << 200 << QString("<a>").repeated(100000) + QString("</a>").repeated(100000) << 3 << "" << 0;
        // The note is one run of 200000 letters without a space to cut at, so the result is
        // exactly the longest length, with the mark counted in it.
        QTest::newRow("long release note")
            << 0 << 200 << "<r><version>7.0</version><ReleaseNote>" + QString(200000, 'n') + "</ReleaseNote></r>"
            << 0 << "7.0" << UpdateCheck::MaxReleaseNoteLength; // cut, with its mark
    }

    void interpretation()
    {
        QFETCH(int, error);
        QFETCH(int, status);
        QFETCH(QString, body);
        UpdateCheck::Offer offer;
        QTEST(int(UpdateCheck::interpret(error, status, body, &offer)), "result");
        QTEST(offer.version, "version");
        QTEST(offer.releaseNote.size(), "noteLength");
    }

    // The wording is fixed as a whole for the cases without a failure. For a failed check the test
    // fixes what must be in the text, the cause, and what must not be in it, the claim that there
    // are no updates.
    void manualCheckMessages()
    {
        QCOMPARE(UpdateCheck::manualCheckMessage(UpdateCheck::NoUpdate, QString()),
                 QStringLiteral("Thank you for using VYR Brendle\u2122\nYou are using VYR Brendle\u2122 6.2.36L. "
                                "There are currently no updates available.\nPlease try again later."));
        // A failure is never passed off as "no updates".
        const QString failed = UpdateCheck::manualCheckMessage(UpdateCheck::CheckFailed, QStringLiteral("refused"));
        QVERIFY(failed.contains(QStringLiteral("refused")));
        QVERIFY(!failed.contains(QStringLiteral("no updates")));
        // An answer that is not XML gives no text, so there is nothing for a box to show.
        QVERIFY(UpdateCheck::manualCheckMessage(UpdateCheck::NotXml, QString()).isEmpty());
        QCOMPARE(UpdateCheck::manualCheckMessage(UpdateCheck::NoServer, QString()),
                 QStringLiteral("No update server is configured for this build, so it cannot check for updates."));
    }

    // The interval is 0 for at once, 1 for a week, 2 for two weeks, 3 for a month and 4 for never.
    // A check is due when more days than the interval have passed: after 7 days a weekly one still
    // waits, and on the 8th it runs.
    void intervals_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("daysAgo"); // -1: never checked
        QTest::addColumn<bool>("due");
        QTest::newRow("0: at once") << 0 << 0 << true;
        QTest::newRow("weekly, 7 days") << 1 << 7 << false;
        QTest::newRow("weekly, 8 days") << 1 << 8 << true;
        QTest::newRow("two weeks, 14 days") << 2 << 14 << false;
        QTest::newRow("two weeks, 15 days") << 2 << 15 << true;
        // An unset date does not make a monthly check due.
        QTest::newRow("monthly, never checked") << 3 << -1 << false;
        QTest::newRow("monthly, 31 days") << 3 << 31 << true;
        QTest::newRow("never") << 4 << 400 << false;
        // A stored date ahead of today makes the check due, so a clock that was once set wrong
        // does not hold checks back until that date. An interval of never still wins over it.
        QTest::newRow("date in the future") << 1 << -30 << true;
        QTest::newRow("never, date in the future") << 4 << -30 << false;
    }

    void intervals()
    {
        QFETCH(int, interval);
        QFETCH(int, daysAgo);
        // A fixed day makes the rows independent of when the test runs. A daysAgo of 8 gives June
        // 7, and -30 gives July 15, a date in the future. The value -1 is taken for "never
        // checked" and so cannot stand for tomorrow.
        const QDate today(2026, 6, 15);
        const QDate last = daysAgo == -1 ? QDate() : today.addDays(-daysAgo);
        QTEST(UpdateCheck::isDue(interval, last, today), "due");
    }

    void firstStartSwitchesToWeeklyAtOnce()
    {
        // Written before the check runs: a check that ends the process is
        // not repeated at the next start.
        VYRSettings settings;
        settings.setFileName(m_dir.filePath(QStringLiteral("first-config.dat")));
        const QDate today(2026, 6, 15);
        // With nothing stored the check is due. The same call sets the interval to 1 and the date
        // to today, and writes both to the file.
        QVERIFY(UpdateCheck::takeDueCheck(&settings, today));
        // A second object reads the file from the disk, which shows that the values were written
        // and not just kept in memory.
        VYRSettings stored;
        stored.setFileName(settings.fileName());
        QCOMPARE(stored.read(), 0);
        QCOMPARE(stored.value(QStringLiteral("CheckUpdate")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("DateCheckUpdate")).toDate(), today);
        // Three days after the stored date the weekly interval has not passed, so the call answers
        // no.
        QVERIFY(!UpdateCheck::takeDueCheck(&stored, today.addDays(3)));
    }

    // ---- first start with an update server ----

    void firstStartWithUpdateServer_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("body");
        // Whether the dialog with the offer is expected to open during the start.
        QTest::addColumn<bool>("offered");
        QTest::newRow("not found") << 404 << QByteArray("no") << false;
        QTest::newRow("server error") << 500 << QByteArray("no") << false;
        QTest::newRow("no server") << 0 << QByteArray() << false;
        // The offer's dialog is closed without updating.
        QTest::newRow("an offer declined")
            << 200 << QByteArray("<r><ReleaseNote>New</ReleaseNote><version>7.0</version><url>https://x/p.pkg</url></r>")
            << true;
        // Not newer than the running version: no offer at all.
        QTest::newRow("an offer of an older version")
            << 200 << QByteArray("<r><ReleaseNote>Old</ReleaseNote><version>1.0.0</version><url>https://x/p.pkg</url></r>")
            << false;
        QTest::newRow("an offer of the running version")
            << 200 << QByteArray("<r><ReleaseNote>Same</ReleaseNote><version>6.2.36</version><url>https://x/p.pkg</url></r>")
            << false;
    }

    // The check writes its date into config.dat before it asks: that file
    // is no finished first run, the wizard still follows, and after it the
    // date of the check is kept.
    void firstStartWithUpdateServer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // The row's name becomes part of the folder, with its spaces replaced: "not found" gives
        // first-start-not-found. Each row therefore starts without settings.
        const Home home = freshHome(QStringLiteral("first-start-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), answer(body, status ? status : 404));
        m_server->clearRequests();
        // A status of 0 means a server address that refuses connections. The route set above is
        // then simply not asked.
        const QString server = status ? m_server->base() : deadServer();
        QStringList boxes;
        // Takes the place of the program's pauses: pending events are handled and the start goes
        // on without waiting.
        MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
        // A message box would wait for a click that does not come. The boxes are rejected and
        // their texts kept, because the start is expected to show none.
        MainWindow::setMessageAnswerer([&boxes](QMessageBox *box) {
            boxes << box->text();
            box->reject();
        });

        int wizards = 0;
        MainWindow::setFirstRunWizard([&wizards](VYRRegister *w) {
            ++wizards;
            return completeFirstRun(w);
        });
        // The offer of an update and the notice that follows a first run are closed.
        QTimer closer;
        QStringList closed;
        // The dialogs run their own event loops inside init(), so the test cannot close them from
        // its own next line. The timer also fires inside those loops and closes what is open.
        // Message boxes and the wizard are left alone, as the functions set above answer them.
        connect(&closer, &QTimer::timeout, this, [&closed] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<QMessageBox *>(dialog) && !qobject_cast<VYRRegister *>(dialog)) {
                closed << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        closer.start(20);
        std::unique_ptr<MainWindow> w = window(home, server);
        // init() gives 0 for a start that ended in a usable window; a rejected first-run wizard
        // gives 1 in the tests below.
        QCOMPARE(w->init(), 0);
        QCOMPARE(wizards, 1);
        QFETCH(bool, offered);
        // Checked in both directions: the dialog opens for a newer version, and stays away for an
        // older one, the same one and an answer without an offer.
        QCOMPARE(closed.contains(QStringLiteral("UpdateAvailableDialog")), offered);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QStringLiteral("; "))));
        if (status)
            QCOMPARE(m_server->requests().size(), 1);
        // The completed wizard leaves the user logged in: the window is unlocked and shows page 1,
        // while the second start below stops at page 0, the login.
        QVERIFY(w->isUnlocked());
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 1);
        QVERIFY(QFileInfo::exists(home.vaultList()));
        endWindow(w, false);

        // Read through an object of its own once the window has ended, so that what counts is the
        // file on the disk, after the wizard also wrote to it.
        VYRSettings stored;
        stored.setFileName(home.config());
        QCOMPARE(stored.read(), 0);
        QCOMPARE(stored.value(QStringLiteral("DateCheckUpdate")).toDate(), QDate::currentDate());
        QCOMPARE(stored.value(QStringLiteral("CheckUpdate")).toInt(), 1);

        // The next start is an installed user's: the login page, no wizard,
        // and the check is not due again.
        m_server->clearRequests();
        // endWindow() removed the wizard function, so it has to be set again before the next
        // start. This one would be counted and rejected, so a wizard that wrongly follows shows in
        // the counter.
        MainWindow::setFirstRunWizard([&wizards](VYRRegister *) {
            ++wizards;
            return int(QDialog::Rejected);
        });
        w = window(home, server);
        QCOMPARE(w->init(), 0);
        QCOMPARE(wizards, 1);
        QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        // The check of the first start was stored with today's date and the weekly interval, so
        // this start must not ask the server.
        QVERIFY(m_server->requests().isEmpty());
        endWindow(w, false);
    }

    void firstRunFollowsTheVaultList_data()
    {
        QTest::addColumn<bool>("configFile");
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<bool>("vaultList");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("wizard");
        // What a check alone leaves in the settings: the interval and a date. A file with nothing
        // else in it does not count as a finished first run.
        const QVariantMap checked{{QStringLiteral("CheckUpdate"), 1},
                                  {QStringLiteral("DateCheckUpdate"), QDate::currentDate()}};
        // The hint is an entry that no update check writes. It marks settings that belong to a
        // user, so no wizard follows even when the vault list is missing.
        const QVariantMap used{{QStringLiteral("CheckUpdate"), 1},
                               {QStringLiteral("DateCheckUpdate"), QDate::currentDate()},
                               {QStringLiteral("passwordhint"), QStringLiteral("hint")}};
        QTest::newRow("only the date of a check that ended the start") << true << checked << false << QStringList() << true;
        QTest::newRow("only the date of a check, weeks ago") << true
            << QVariantMap{{QStringLiteral("CheckUpdate"), 1}, {QStringLiteral("DateCheckUpdate"), QDate::currentDate().addDays(-20)}}
            << false << QStringList() << true;
        QTest::newRow("settings and a vault list") << true << used << true << QStringList() << false;
        QTest::newRow("settings of the user, no vault list") << true << used << false << QStringList() << false;
        QTest::newRow("only the date of a check, and a vault list") << true << checked << true << QStringList() << false;
        // The argument -r asks for the wizard although settings and vault list are both there.
        QTest::newRow("-r with a vault list") << true << used << true << QStringList{QStringLiteral("-r")} << true;
    }

    // A start with an update server: whether the first-run wizard follows
    // depends on what a finished first run leaves, not on the config.dat
    // the check writes.
    void firstRunFollowsTheVaultList()
    {
        QFETCH(bool, configFile);
        QFETCH(QVariantMap, config);
        QFETCH(bool, vaultList);
        QFETCH(QStringList, arguments);
        QFETCH(bool, wizard);
        const Home home = freshHome(QStringLiteral("vault-list-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // Made in advance because both files are written before the program has had a chance to
        // create its folder.
        QVERIFY(QDir().mkpath(home.settings()));
        if (configFile) {
            VYRSettings store;
            store.setFileName(home.config());
            for (auto it = config.begin(); it != config.end(); ++it)
                store.setValue(it.key(), it.value());
            QCOMPARE(store.write(), 0);
        }
        // The test ends at the login page, so the list is not opened with this key again. Its
        // presence is what matters.
        if (vaultList)
            QCOMPARE(VYRFileSystem::instance()->saveToFile(home.vaultList(), VYRKey(QStringLiteral("pw"), false)), 0);
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), answer("no", 404));
        MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
        MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });

        int wizards = 0;
        // The wizard is counted and then rejected, which ends the start with 1. A start without a
        // wizard goes on to the login page and gives 0.
        MainWindow::setFirstRunWizard([&wizards](VYRRegister *) {
            ++wizards;
            return int(QDialog::Rejected);
        });
        std::unique_ptr<MainWindow> w = window(home, m_server->base(), arguments);
        const int started = w->init();
        QCOMPARE(wizards, wizard ? 1 : 0);
        QCOMPARE(started, wizard ? 1 : 0);
        if (!wizard)
            QCOMPARE(w->form()->centralStackedWidget->currentIndex(), 0);
        // A start ended by the rejected wizard is closed as aborted, an ordinary one is not.
        endWindow(w, wizard);
        // A rejected wizard takes the settings folder with it.
        QCOMPARE(QFileInfo::exists(home.settings()), !wizard);
    }

    void flashDriveFirstStart_data()
    {
        QTest::addColumn<bool>("checkedBefore"); // a start that ended during its check left its date
        QTest::newRow("fresh drive") << false;
        QTest::newRow("only the date of a check") << true;
    }

    // Run from a flash drive, the settings live on the drive: the check
    // writes its date there, and the wizard still follows.
    void flashDriveFirstStart()
    {
        QFETCH(bool, checkedBefore);
        // The flag becomes 0 or 1 in the name, so that each row has a home and a drive of its own.
        const Home home = freshHome(QStringLiteral("flash-first-%1").arg(checkedBefore));
        FakeUsbDrive stick;
        QVERIFY(stick.build(home.base + QStringLiteral("/machine")));
        const QString mount = home.base + QStringLiteral("/stick");
        QVERIFY(stick.mountAt(mount));
        // The list of volumes is replaced first and then read in by update(). Both come before the
        // window is made, because the start has to find the drive the program lies on.
        VYRStickManager::setVolumes(stick.volumes());
        VYRStickManager::update();
        const QString settings = mount + QStringLiteral("/VYRBrendle Settings");
        if (checkedBefore) {
            VYRSettings store;
            store.setFileName(settings + QStringLiteral("/config.dat"));
            store.setValue(QStringLiteral("CheckUpdate"), 1);
            // Eight days are past the weekly interval, so the check is due in this row as well,
            // and both rows expect exactly one request.
            store.setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate().addDays(-8));
            QVERIFY(QDir().mkpath(settings));
            QCOMPARE(store.write(), 0);
        }
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), answer("no", 404));
        m_server->clearRequests();
        MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
        MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });
        QStringList asked;
        // Goes to the second page and notes which choice is preselected there. Run from the drive,
        // the wizard has to suggest the flash drive. The wizard is then rejected, which makes
        // init() return 1.
        MainWindow::setFirstRunWizard([&asked](VYRRegister *w) {
            w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
            w->findChild<QAbstractButton *>(QStringLiteral("pushButtonNext"))->click();
            asked << (w->findChild<QCheckBox *>(QStringLiteral("chkRegFlash"))->isChecked() ? QStringLiteral("flash")
                                                                                          : QStringLiteral("computer"));
            return int(QDialog::Rejected);
        });
        // The path of the program on the mounted drive is what makes this a start from the flash
        // drive; the data location of the home stays the same as in the other tests.
        std::unique_ptr<MainWindow> w = window(home, m_server->base(), QStringList(), mount + QStringLiteral("/VYRBrendle"));
        QCOMPARE(w->init(), 1);
        QCOMPARE(asked, QStringList{QStringLiteral("flash")});
        QCOMPARE(w->settingsFolder(), settings);
        QCOMPARE(m_server->requests().size(), 1);
        // The request also has to tell the server that this copy is not an installed one.
        QVERIFY(m_server->requests().first().contains(QStringLiteral("installed=0")));
        endWindow(w, true);
        // The volumes belong to the local drive object, which goes at the end of this test, so the
        // real ones are put back.
        VYRStickManager::resetVolumes();
    }

    // Takes the check through the kinds of answer in turn, changing the route at one address. The
    // counts of requests hold only because the log is cleared before the parts that compare them.
    void checkAgainstServer()
    {
        m_server->clearRequests();
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"),
                           answer("<r><ReleaseNote>Faster</ReleaseNote><version>6.3</version><url>https://x/y</url></r>"));
        UpdateCheck::Context context;
        context.server = m_server->base();
        context.language = QStringLiteral("fr_FR");
        UpdateCheck::Offer offer;
        QString errorText;
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::UpdateOffered);
        QCOMPARE(offer.releaseNote, QStringLiteral("Faster"));
        QCOMPARE(offer.url, QStringLiteral("https://x/y"));
        QCOMPARE(m_server->requests().size(), 1);
        // Fixes names and order of the parameters as the server gets them. The context did not set
        // runningFromFlash, so installed is 1.
        QVERIFY(m_server->requests().first().startsWith(QStringLiteral("/cfu_brendle.php?ver=6.2.36&os=linux&lang=fr_FR&con=base&installed=1")));

        // A server that has nothing to offer answers "not found".
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), answer("none", 404));
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::NoUpdate);

        // The manual check says "no updates" to an offer of an older version
        // and opens no offer.
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"),
                           answer("<r><ReleaseNote>Old</ReleaseNote><version>1.0.0</version><url>https://x/y</url></r>"));
        {
            // The inner block makes the dialog, the timer and the answerer end before the rest of
            // the test goes on with the server.
            VYRSettings settings;
            settings.setFileName(m_dir.filePath(QStringLiteral("older-offer-config.dat")));
            UpdateConfigDialog dialog(nullptr, &settings);
            dialog.setCheckContext(context);
            QStringList dialogs;
            QTimer watch;
            // An offer that opens by mistake would wait in its own event loop for ever. The timer
            // closes it and notes its title, so the test fails instead of hanging.
            connect(&watch, &QTimer::timeout, this, [&dialogs] {
                if (auto *modal = qobject_cast<UpdateAvailableDialog *>(QApplication::activeModalWidget())) {
                    dialogs << modal->windowTitle();
                    modal->reject();
                }
            });
            watch.start(10);
            ModalAnswerer answerer;
            // click() returns after the whole check, its message box included, so the texts can be
            // compared right away.
            dialog.findChild<QPushButton *>(QStringLiteral("btnCheckUpdateNow"))->click();
            QCOMPARE(answerer.texts(), QStringList{UpdateCheck::manualCheckMessage(UpdateCheck::NoUpdate, QString())});
            QVERIFY(dialogs.isEmpty());
            QVERIFY(dialog.lastOffer().url.isEmpty());
        }

        // A redirect is not followed, and its body offers nothing.
        HttpsServer::Route moved = redirect("/elsewhere");
        // The body holds a valid offer of a newer version. With status 302 it has to be ignored,
        // the error text has to name the status, and the single request shows that the new address
        // was not asked.
        moved.body = "<r><version>9.9</version><url>https://x/z</url></r>";
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), moved);
        m_server->clearRequests();
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::CheckFailed);
        QVERIFY2(errorText.contains(QStringLiteral("302")), qPrintable(errorText));
        QCOMPARE(m_server->requests().size(), 1);

        // A release note of 256 KiB, as text or as markup written out in
        // entities, keeps the offer; the note is cut with its mark.
        const QByteArray longText = QByteArray("many words ").repeated(256 * 1024 / 11);
        // The divisor is the length of the piece after its entities are resolved: "<p><b>many</b>
        // words</p> " has 25 characters. 10485 copies make a note of 262125 characters, just under
        // 256 KiB, while on the wire each copy takes 49 bytes, about 502 KiB together. The plain
        // text repeats 11 bytes 23831 times.
        const QByteArray longMarkup = QByteArray("&lt;p&gt;&lt;b&gt;many&lt;/b&gt; words&lt;/p&gt; ").repeated(256 * 1024 / 25);
        for (const QByteArray &note : {longText, longMarkup}) {
            m_server->setRoute(QStringLiteral("/cfu_brendle.php"),
                               answer("<r><version>7.0</version><url>https://x/y</url><ReleaseNote>" + note
                                      + "</ReleaseNote></r>"));
            // Emptied for each round, so that values left by the round before cannot pass for the
            // new result.
            offer = UpdateCheck::Offer();
            QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::UpdateOffered);
            QCOMPARE(offer.version, QStringLiteral("7.0"));
            QCOMPARE(offer.url, QStringLiteral("https://x/y"));
            QVERIFY(offer.releaseNote.size() <= UpdateCheck::MaxReleaseNoteLength);
            // The cut goes back to the end of a word and then adds the mark, so the note may fall
            // short of the bound, but by less than 200 characters.
            QVERIFY(offer.releaseNote.size() > UpdateCheck::MaxReleaseNoteLength - 200);
            QVERIFY(offer.releaseNote.endsWith(QChar(0x2026)));
        }

        // An answer above the bound fails the check.
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), sized(int(UpdateCheck::MaxAnswerSize) + 1, false));
        // The answer is one byte too long and names no length, so the check has to count what it
        // receives.
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::CheckFailed);
        QVERIFY(!errorText.isEmpty());

        // A build without an update server asks nobody.
        context.server.clear();
        m_server->clearRequests();
        // Without an address the check has a result of its own, so that the user does not read it
        // as a failure or as "no updates".
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::NoServer);
        QVERIFY(m_server->requests().isEmpty());
    }

    void manualCheckWithoutServer()
    {
        VYRSettings settings;
        settings.setFileName(m_dir.filePath(QStringLiteral("manual-config.dat")));
        UpdateConfigDialog dialog(nullptr, &settings);
        // A default context has no server, as in a build that was made without one.
        dialog.setCheckContext(UpdateCheck::Context());
        ModalAnswerer answerer;
        dialog.findChild<QPushButton *>(QStringLiteral("btnCheckUpdateNow"))->click();
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("No update server is configured for this build, so it cannot check for updates.")});
    }

    // The middle column is the name of the radio button that has to be checked, and the last one
    // the interval the dialog returns when it is applied unchanged. A missing value shows as
    // weekly. A stored 0 shows as never and comes back as 4.
    void configDialog_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("interval");
        QTest::newRow("absent") << QVariant() << "radOneWeek" << 1;
        QTest::newRow("0") << QVariant(0) << "radNeverNot" << 4;
        QTest::newRow("2") << QVariant(2) << "radEveryTwoWeek" << 2;
        QTest::newRow("3") << QVariant(3) << "radOneaMonth" << 3;
    }

    void configDialog()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        VYRSettings settings;
        // The row without a value leaves the key unset, which differs from storing an empty one.
        // The settings have no file name, so the test leaves no file behind.
        if (stored.isValid())
            settings.setValue(QStringLiteral("CheckUpdate"), stored);
        UpdateConfigDialog dialog(nullptr, &settings);
        auto *radio = dialog.findChild<QRadioButton *>(checked);
        QVERIFY(radio && radio->isChecked());
        // A text that does not fit its widget is a failure too; the texts found are printed.
        QVERIFY2(RenderCheck::clippedTexts(&dialog).isEmpty(), qPrintable(RenderCheck::clippedTexts(&dialog).join('\n')));
        RenderCheck::saveScreenshot(&dialog, QStringLiteral("updateconfigdialog"));
        // Applied without touching a choice, so the interval comes from the button the dialog
        // itself had checked.
        dialog.findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTEST(dialog.selectedInterval, "interval");
    }

    void availableDialog()
    {
        UpdateAvailableDialog dialog;
        dialog.setReleaseNotes(QStringLiteral("<b>Faster</b> saving"));
        QSignalSpy update(&dialog, &UpdateAvailableDialog::Update);
        QVERIFY(RenderCheck::clippedTexts(&dialog).isEmpty());
        RenderCheck::saveScreenshot(&dialog, QStringLiteral("updateavailabledialog"));
        // The button does two things, and both are needed by callers: it emits Update once, and it
        // closes the dialog as accepted.
        dialog.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(update.count(), 1);

        // The longest note an answer can bring is laid out and drawn.
        UpdateCheck::Offer offer;
        // The elements around the note take 56 characters, so a note of MaxAnswerSize - 96 makes
        // an answer 40 below the bound. interpret() shortens it, and the dialog is then given the
        // longest note that can really reach it.
        QCOMPARE(UpdateCheck::interpret(0, 200, "<r><version>7.0</version><ReleaseNote>"
                                                    + QString(UpdateCheck::MaxAnswerSize - 96, 'n') + "</ReleaseNote></r>",
                                        &offer),
                 UpdateCheck::UpdateOffered);
        UpdateAvailableDialog longNote;
        longNote.setReleaseNotes(offer.releaseNote);
        QVERIFY(!longNote.grab().isNull());
    }

    // ---- the release note ----

    void releaseNoteLoadsNothing_data()
    {
        QTest::addColumn<QString>("note");   // %1: the folder of local files, %2: the server
        QTest::addColumn<QString>("text");   // what the dialog shows
        // Empty when the row has no link; the clicks are then left out.
        QTest::addColumn<QString>("link");   // the text of a link to click, if any
        QTest::newRow("picture by path") << "<p>Faster saving</p><img src=\"%1/picture.png\">" << "Faster saving" << "";
        QTest::newRow("picture by file address") << "<p>Faster saving</p><img src=\"file://%1/picture.png\">" << "Faster saving" << "";
        QTest::newRow("large file") << "<b>Big</b> <img src=\"%1/large.bin\" width=\"20\">" << "Big" << "";
        QTest::newRow("FIFO") << "<b>Pipe</b> <img src=\"%1/fifo\">" << "Pipe" << "";
        QTest::newRow("relative picture") << "<b>Relative</b> <img src=\"picture.png\">" << "Relative" << "";
        QTest::newRow("remote picture") << "<b>Remote</b> <img src=\"%2/count.png\">" << "Remote" << "";
        QTest::newRow("style sheet") << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1/style.css\">"
                                        "</head><body><p>Styled</p></body></html>" << "Styled" << "";
        QTest::newRow("backgrounds")
            << "<table background=\"%1/picture.png\"><tr><td>Cell</td></tr></table>"
               "<p style=\"background-image: url(%1/large.bin)\">Painted</p>" << "Painted" << "";
        QTest::newRow("remote link") << "<p>See <a href=\"%2/count.png\">the details</a> online</p>" << "online" << "the details";
        QTest::newRow("local link") << "<p>See <a href=\"file://%1/picture.png\">the file</a> here</p>" << "here" << "the file";
    }

    // The note comes from the server: nothing it names is read, from the
    // disk or the network, and a link in it is text only.
    void releaseNoteLoadsNothing()
    {
        QFETCH(QString, note);
        QFETCH(QString, link);
        const QString folder = m_dir.filePath(QStringLiteral("note-files"));
        // The files are made by the first row and used by the later ones. They have to exist
        // before the watch on the folder begins, or their creation would be reported as opens.
        if (!QFileInfo::exists(folder)) {
            QVERIFY(QDir().mkpath(folder));
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(folder + QStringLiteral("/picture.png")));
            QFile large(folder + QStringLiteral("/large.bin"));
            // Sparse: read whole, it would take 256 MiB of memory.
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(256LL * 1024 * 1024));
            large.close();
            QVERIFY(TestFiles::writeAll(folder + QStringLiteral("/style.css"), "p { color: red; }"));
            // Opening a FIFO for reading waits for a writer, so a note that made the program read
            // this one would stop it. FifoWatch below notices such a reader and lets it go.
            QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600), 0);
        }
        // The server holds a real picture, so a request for it would succeed. The test then rests
        // on the request log being empty, not on a failed download.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer pngBuffer(&png);
        picture.save(&pngBuffer, "PNG");
        m_server->setRoute(QStringLiteral("/count.png"), answer(png));
        m_server->clearRequests();
        UrlRecorder recorder;
        // Registered for the schemes a link in the note could have, so that an opened address
        // lands in the recorder and no browser starts.
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
        // Relative names would be looked up in the working folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));

        // Starts after the files were written and before the dialog exists, so what it reports
        // comes from showing the note.
        OpenWatch opens(folder);
        QVERIFY(opens.isValid());
        QStringList read;
        bool fifoRead = false;
        {
            FifoWatch fifo(folder + QStringLiteral("/fifo"));
            UpdateAvailableDialog dialog;
            // Both places are filled in one call, so a percent sign in the folder's name cannot be
            // taken for the next placeholder.
            dialog.setReleaseNotes(note.arg(folder, m_server->base()));
            dialog.resize(460, 300);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("txtReleaseNotes"));
            QVERIFY(edit);
            // Drawing the dialog forces the layout of the note, which is when pictures and
            // backgrounds would be loaded.
            QVERIFY(!dialog.grab().isNull());
            QVERIFY2(RenderCheck::clippedTexts(&dialog).isEmpty(), qPrintable(RenderCheck::clippedTexts(&dialog).join('\n')));
            RenderCheck::saveScreenshot(&dialog, QStringLiteral("releasenote-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
            QFETCH(QString, text);
            QVERIFY2(edit->toPlainText().contains(text), qPrintable(edit->toPlainText()));
            if (!link.isEmpty()) {
                QTextCursor cursor = edit->document()->find(link);
                QVERIFY(!cursor.isNull());
                // find() selects the text it found. Placing the cursor two characters behind its
                // start drops the selection and gives a point inside the former link, not at its
                // edge.
                cursor.setPosition(cursor.selectionStart() + 2);
                const QPoint at = edit->cursorRect(cursor).center();
                // Shown as plain text, not even as a link.
                QVERIFY(edit->anchorAt(at).isEmpty());
                // A click, a double click and the Return key are the usual ways to follow a link;
                // none of them may open anything.
                QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Return);
            }
            // Gives a load that was put off to the event loop the time to happen before the
            // watches are read.
            QTest::qWait(200);
            // Both results are taken while the dialog and the watch on the FIFO still exist; the
            // block then ends them before the checks.
            read = opens.take();
            fifoRead = fifo.wasRead();
        }
        read.removeAll(QStringLiteral("fifo")); // the watch's own opens
        // The working folder and the handlers belong to the whole process. They are put back
        // before the checks, since a failed check returns at once.
        QDir::setCurrent(previous);
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        QVERIFY2(read.isEmpty(), qPrintable(read.join(QStringLiteral(", "))));
        QVERIFY(!fifoRead);
        QVERIFY2(m_server->requests().isEmpty(), qPrintable(m_server->requests().join(QStringLiteral(", "))));
        QVERIFY(recorder.opened.isEmpty());
    }

    void releaseNoteSubset_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("html");
        // A change of format closes the tags and opens them again, so each piece of text carries
        // its own complete set: the underlined word gets an <i> of its own, not the one that was
        // open before it.
        QTest::newRow("formatting") << "<p>New <b>fast</b> <i>and <u>safe</u></i></p>"
                                    << "<p>New <b>fast</b> <i>and </i><i><u>safe</u></i></p>";
        // Attributes go, and so do the font, link and picture tags themselves; the text inside
        // them stays. Sizes named in the note therefore cannot reach the layout.
        QTest::newRow("attributes dropped")
            << "<p style=\"font-size:99999px\" align=right><font size=7 color=red>Big</font> "
               "<a href=\"https://x\">link</a><img src=x width=1000000000></p>"
            << "<p>Big link</p>";
        // A table is not kept as one. A row becomes a paragraph, and each cell starts with a space
        // so that neighbouring texts do not run together: the cells a and b give " a b".
        QTest::newRow("tables keep their text")
            << "<table cellpadding=\"1000000000\"><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>"
            << "<p> a b</p><p> c</p>";
        // The fifth list opens no deeper level, and its item joins the fourth. Text that follows
        // inside an item becomes a paragraph at that place.
        QTest::newRow("lists nest four deep")
            << "<ul><li>1<ol><li>2<ul><li>3<ul><li>4<ul><li>5</li></ul>after</li></ul></li></ul></li></ol></li></ul>end"
            << "<ul><li>1</li><ol><li>2</li><ul><li>3</li><ul><li>4</li><li>5</li><p>after</p></ul></ul></ol></ul><p>end</p>";
        // A heading turns into a bold paragraph, and four line breaks in a row are reduced to two.
        // An unknown entity and a single ampersand are shown as written, so they come out escaped.
        QTest::newRow("heading, breaks, entities")
            << "<h1>Title</h1>a<br><br><br><br>b &amp; &lt;c&gt; &#x263A; &unknown; &"
            << QString::fromUtf8("<p><b>Title</b></p><p>a<br><br>b &amp; &lt;c&gt; \u263a &amp;unknown; &amp;</p>");
        // The contents of title, style and script go together with their tags, even where a '<'
        // stands inside the script.
        QTest::newRow("scripts, styles, comments")
            << "<html><head><title>T</title><style>p{}</style></head><body><!-- hidden -->"
               "<script>x<y</script>Shown<?xml x?><!DOCTYPE html></body></html>"
            << "<p>Shown</p>";
        // A '>' inside quotes does not end the tag. The last tag is never closed, so what follows
        // its '<' is dropped and the text before it stays.
        QTest::newRow("a quoted '>' and a tag left open")
            << "<p title=\"a>b\">Kept</p><b>cut <i title=\"x" << "<p>Kept</p><p><b>cut </b></p>";
        QTest::newRow("unbalanced closings") << "</b></ul></li></p>text</i>" << "<p>text</p>";
        QTest::newRow("a '<' of text") << "<b>1 < 2</b>" << "<p><b>1 &lt; 2</b></p>";
        // Only a letter after the '<' begins a tag; before a digit, or as "</" and a digit in the
        // next row, it is text and gets escaped.
        QTest::newRow("a '<' before a digit") << "<p>x<5 and y>3</p>" << "<p>x&lt;5 and y&gt;3</p>";
        QTest::newRow("a '</' before no letter") << "<p>a</5 b</p>" << "<p>a&lt;/5 b</p>";
        // Entities are resolved once: an escaped ampersand followed by "eacute;" stays readable as
        // that text and does not turn into the letter.
        QTest::newRow("named entities beyond the basic six")
            << "<p>caf&eacute; &copy; 2026 &mdash; &Uuml;ber&hellip; &notanentity; &amp;eacute;</p>"
            << QString::fromUtf8("<p>caf\u00e9 \u00a9 2026 \u2014 \u00dcber\u2026 &amp;notanentity; &amp;eacute;</p>");
        // Two items more than allowed come out as two paragraphs inside the list, so their text is
        // kept while the number of list items stays bounded.
        QTest::newRow("items past the bound are paragraphs")
            << "<ul>" + QString("<li>x").repeated(ReleaseNote::MaxListItems + 2) + "</ul>"
            << "<ul>" + QString("<li>x</li>").repeated(ReleaseNote::MaxListItems) + "<p>x</p><p>x</p></ul>";
    }

    // The note's markup is reduced to a subset that nests only lists, and
    // no deeper than four.
    void releaseNoteSubset()
    {
        QFETCH(QString, note);
        QTEST(ReleaseNote::toSafeHtml(note), "html");
    }

    // Markup anywhere in the note is read as markup; plain text with a '<'
    // stays plain, and the dialog shows what each gives.
    void releaseNoteKind_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Faster saving. x<5 and y>3" << false << "Faster saving. x<5 and y>3";
        // The line end after the plain first line counts as a space of the markup, which explains
        // the space before the line break in the expected text.
        QTest::newRow("first line plain") << "Version 7\n<ul><li>Faster</li></ul>" << true << "Version 7 \nFaster";
        QTest::newRow("unknown tag first") << "<note>Hi</note><p>Faster <b>saving</b></p>" << true << "Hi\nFaster saving";
        QTest::newRow("comment first") << "<!-- x --><p>Faster</p>" << true << "Faster";
        // Words in angle brackets that are no tags of HTML do not turn the note into markup, and
        // are shown with their brackets.
        QTest::newRow("a tag-like word") << "Use <Ctrl> and <5>" << false << "Use <Ctrl> and <5>";
    }

    void releaseNoteKind()
    {
        QFETCH(QString, note);
        QFETCH(bool, markup);
        QFETCH(QString, shown);
        QCOMPARE(ReleaseNote::looksLikeMarkup(note), markup);
        UpdateAvailableDialog dialog;
        dialog.setReleaseNotes(note);
        auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("txtReleaseNotes"));
        QVERIFY(edit);
        // Paragraph separators are turned into line ends, so that the expected texts can be
        // written with one kind of line break.
        QCOMPARE(edit->toPlainText().replace(QChar(0x2029), QLatin1Char('\n')), shown);
    }

    // A long note is cut at a word, and marked as cut.
    void releaseNoteShortened()
    {
        // A text within the limit comes back unchanged. The repeated words are up to 500
        // characters too long, so they have to be cut.
        const int max = UpdateCheck::MaxReleaseNoteLength;
        QCOMPARE(ReleaseNote::shortened(QStringLiteral("short note"), max), QStringLiteral("short note"));
        const QString words = QStringLiteral("word ").repeated(max / 5 + 100);
        const QString cut = ReleaseNote::shortened(words, max);
        QVERIFY(cut.size() <= max);
        // The cut ends right behind a whole word, with no space before the mark. Without its last
        // character, the mark, the result has to be the beginning of the original.
        QVERIFY(cut.endsWith(QStringLiteral("word") + QChar(0x2026)));
        QVERIFY(words.startsWith(cut.chopped(1)));
        // One endless word offers no place to cut, so it is cut hard: max - 1 letters and the
        // mark, exactly max characters.
        const QString one = ReleaseNote::shortened(QString(max * 2, QLatin1Char('n')), max);
        QCOMPARE(one.size(), max);
        QVERIFY(one.endsWith(QChar(0x2026)));
    }

    void releaseNoteInBoundedTime_data()
    {
        QTest::addColumn<QString>("note");
        // One level of nesting takes 15 characters to open and 18 to close, 33 together. A row
        // below divides the longest note by this number to fill it with tables, and cuts off what
        // the inner word adds.
        auto nestedTables = [](int depth) {
            return QStringLiteral("<table><tr><td>").repeated(depth) + QStringLiteral("deep")
                + QStringLiteral("</td></tr></table>").repeated(depth);
        };
        QTest::newRow("16 nested tables") << nestedTables(16);
        QTest::newRow("40 nested tables") << nestedTables(40);
        QTest::newRow("nested tables filling the note")
            << nestedTables(UpdateCheck::MaxReleaseNoteLength / 33).left(UpdateCheck::MaxReleaseNoteLength);
        QTest::newRow("one cell padded a billion pixels") << "<table cellpadding=\"1000000000\"><tr><td>x</td></tr></table>";
        QTest::newRow("huge font") << "<p style=\"font-size:1000000000px\">big</p><font size=\"1000000000\">x</font>";
        QTest::newRow("huge picture") << "<img width=\"1000000000\" height=\"1000000000\">";
        // The divisors in these rows are the lengths of the repeated pieces, 9, 5, 8 and 4
        // characters, so each note comes out about as long as a note may be.
        QTest::newRow("lists filling the note") << QStringLiteral("<ul><li>x").repeated(UpdateCheck::MaxReleaseNoteLength / 9);
        QTest::newRow("items filling the note") << QStringLiteral("<ol>") + QStringLiteral("<li>x").repeated(UpdateCheck::MaxReleaseNoteLength / 5);
        QTest::newRow("line breaks filling the note") << QStringLiteral("<b>x<br>").repeated(UpdateCheck::MaxReleaseNoteLength / 8);
        QTest::newRow("bold filling the note") << QStringLiteral("<b>x").repeated(UpdateCheck::MaxReleaseNoteLength / 4);
    }

    // Whatever its markup, a note shows its dialog about as fast as a plain
    // note, and the event loop keeps running meanwhile.
    void releaseNoteInBoundedTime()
    {
        QFETCH(QString, note);
        // The time to show the dialog and the longest stretch without a tick
        // of a 10 ms timer, from the note set until the dialog is drawn.
        auto show = [](const QString &text, qint64 *longestGap) {
            // The first clock measures the whole showing, the second the time since the timer last
            // ticked. While the layout blocks the event loop no tick comes, and the next one finds
            // a large gap.
            QElapsedTimer clock;
            QElapsedTimer sinceTick;
            qint64 gap = 0;
            QTimer ticker;
            ticker.setInterval(10);
            connect(&ticker, &QTimer::timeout, [&] {
                gap = qMax(gap, sinceTick.restart());
            });
            UpdateAvailableDialog dialog;
            dialog.resize(460, 300);
            clock.start();
            sinceTick.start();
            ticker.start();
            dialog.setReleaseNotes(text);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return qint64(-1);
            // Drawing makes the dialog lay out the whole note, which is the work being measured.
            dialog.grab();
            // Lets the timer tick again, so that a block during the drawing is counted; the line
            // after it also counts the time since the last tick.
            QTest::qWait(50);
            gap = qMax(gap, sinceTick.elapsed());
            *longestGap = gap;
            return clock.elapsed();
        };
        qint64 plainGap = 0;
        // The plain note measured on the same machine is the yardstick, so a slow machine shifts
        // both figures. If it takes 150 ms, a note with markup may take up to 1150 ms.
        const qint64 plain = show(QStringLiteral("Faster saving and a new look.\nSmaller fixes."), &plainGap);
        QVERIFY(plain >= 0);
        qint64 gap = 0;
        const qint64 marked = show(note, &gap);
        QVERIFY(marked >= 0);
        QVERIFY2(marked <= plain + 1000, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(marked).arg(plain)));
        QVERIFY2(gap <= plainGap + 1000, qPrintable(QStringLiteral("%1 ms without events").arg(gap)));
    }

    // The dialog with a note of every kind of the subset, left to right and
    // right to left.
    void releaseNoteRendered_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void releaseNoteRendered()
    {
        QFETCH(bool, rightToLeft);
        // The direction holds for the whole application and has to be set before the dialog is
        // made. It is put back at the end, or later tests would run mirrored.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        UpdateAvailableDialog dialog;
        dialog.setWindowTitle(AppInfo::productName() + QStringLiteral(" - New Version Available"));
        dialog.setReleaseNotes(QStringLiteral(
            "<h2 style=\"font-size:80px\">Version 6.3</h2><p>Faster <b>saving</b> and <i>opening</i>.</p>"
            "<table border=1 cellpadding=100><tr><td>Cell one</td><td>Cell two</td></tr></table>"
            "<ul><li>First fix<ul><li>Detail</li></ul></li><li>Second fix</li></ul>"));
        dialog.resize(460, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(RenderCheck::clippedTexts(&dialog).isEmpty());
        auto *edit = dialog.findChild<QTextEdit *>(QStringLiteral("txtReleaseNotes"));
        // The two cells stand in one line of text with a space between them, as the table is
        // reduced to paragraphs.
        QVERIFY(edit->toPlainText().contains(QStringLiteral("Cell one Cell two")));
        QVERIFY(edit->toPlainText().contains(QStringLiteral("Second fix")));
        RenderCheck::saveScreenshot(&dialog, rightToLeft ? QStringLiteral("releasenote-subset-rtl")
                                                         : QStringLiteral("releasenote-subset-ltr"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // ---- downloads ----

    void packageDownloadedCheckedAndUnpacked()
    {
        const QByteArray package = goodPackage();
        // Signed as the package of the running version, which is what downloadPackage() asks for.
        servePackage(QStringLiteral("/pkg/app.pkg"), package, &m_vendor);
        auto h = harness(freshFolder(QStringLiteral("work-good")));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        QStringList presentWhenCopied;
        QStringList workWhenCopied;
        // Both listings are taken while copyAppToFlash is being emitted, the moment at which the
        // application would be copied to the drive. Hidden and system entries are listed too, so a
        // leftover under a hidden name would also be found.
        connect(&h->downloader, &UpdateDownloader::copyAppToFlash, this, [&] {
            presentWhenCopied = QDir(h->downloader.updaterFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
            workWhenCopied = QDir(h->downloader.workFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                        | QDir::NoDotAndDotDot);
        });
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/app.pkg")));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(h->boxes.isEmpty());
        // The copy runs on the unpacked files; the package itself has no
        // name anybody could open.
        QVERIFY(presentWhenCopied.contains(QStringLiteral("vyrbrendle.exe")));
        QCOMPARE(workWhenCopied, QStringList{QStringLiteral("liteUpdater")});
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        QCOMPARE(readBytes(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")),
                 QByteArray("#!/bin/sh\necho app\n"));
        struct stat st;
        // lstat() does not follow a link, so the mode is that of the work folder itself. It must
        // be open to its owner alone.
        QCOMPARE(::lstat(QFile::encodeName(h->downloader.workFolder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void refusedPackages_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("signer"); // 0 none, 1 vendor, 2 stranger, 3 vendor as an installer,
                                         // 4 vendor as the package of 6.2.35
        QTest::addColumn<QString>("message");
        // The two messages tell the stages apart: files whose signature does not fit are refused
        // before they are unpacked, and the others pass the signature and fail while they are
        // unpacked.
        const QString signature = QStringLiteral("Download signature failed.");
        const QString install = QStringLiteral("The process failed to install.");
        QTest::newRow("unsigned") << goodPackage() << 0 << signature;
        QTest::newRow("signed by another key") << goodPackage() << 2 << signature;
        // Genuine files of the vendor, but not the package of this version.
        QTest::newRow("an installer") << goodPackage() << 3 << signature;
        QTest::newRow("the package of an older version") << goodPackage() << 4 << signature;
        // Correctly signed, yet its application is a link to another entry of the package, which
        // the unpacking must refuse.
        QTest::newRow("carries a link")
            << TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), "x", {}},
                                   {QStringLiteral("vyrbrendle.exe"), {}, "vyrbrendleliteupgrade.exe"}})
            << 1 << install;
        // Two steps up from the updater's folder lead out of the work folder, into the folder of
        // the test. The test looks there and also one level lower.
        QTest::newRow("climbs out")
            << TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), "x", {}},
                                   {QStringLiteral("../../escaped"), "x", {}},
                                   {QStringLiteral("vyrbrendle.exe"), "x", {}}})
            << 1 << install;
        QTest::newRow("lacks the updater")
            << TestPackage::build({{QStringLiteral("vyrbrendle.exe"), "x", {}}}) << 1 << install;
        // The signature is made over the shortened bytes and is valid for them, so this package
        // gets as far as the unpacking.
        QTest::newRow("cut short") << goodPackage().left(40) << 1 << install;
    }

    void refusedPackages()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, signer);
        QFETCH(QString, message);
        // The number of the row chooses three things: 0 serves no signature, 2 signs with the
        // other key, 3 names the file an installer and 4 names an older version. Apart from the
        // named change the signature is a genuine one.
        servePackage(QStringLiteral("/pkg/bad.pkg"), package,
                     signer == 0 ? nullptr : signer == 2 ? &m_stranger : &m_vendor,
                     signer == 3 ? QStringLiteral("installer") : QStringLiteral("package"),
                     signer == 4 ? QStringLiteral("6.2.35") : AppInfo::versionNumber());
        const QString work = freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        auto h = harness(work);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/bad.pkg")));
        // The end is signalled for a refused package too, so the wait is the same as for a good
        // one.
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), message);
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, message);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("escaped"))));
        QVERIFY(!QFile::exists(work + QStringLiteral("/escaped")));
        // With a signature that does not fit, the updater's folder must not even have been made.
        // In the rows with signer 1 the unpacking had begun, so nothing is said about the folder
        // there.
        if (signer != 1)
            QVERIFY(!QFileInfo::exists(h->downloader.updaterFolder()));
    }

    void redirects_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("relative") << QByteArray("/pkg/target.pkg");
        // Empty stands for the full address of the target. The test puts it together, because the
        // server's port is not known when the rows are made.
        QTest::newRow("absolute") << QByteArray();
    }

    void redirects()
    {
        QFETCH(QByteArray, location);
        const QByteArray package = goodPackage("#!/bin/sh\necho redirected\n");
        servePackage(QStringLiteral("/pkg/target.pkg"), package, &m_vendor);
        m_server->setRoute(QStringLiteral("/pkg/moved.pkg"),
                           redirect(location.isEmpty() ? m_server->url(QStringLiteral("/pkg/target.pkg")).toEncoded() : location));
        // The signature is asked for at the original address with ".sig" added, and follows a
        // redirect of its own. The two files use different status codes, so 302 and 301 are both
        // covered.
        m_server->setRoute(QStringLiteral("/pkg/moved.pkg.sig"), redirect("/pkg/target.pkg.sig", 301));
        auto h = harness(freshFolder(QStringLiteral("work-redirect-") + QString::fromLatin1(QTest::currentDataTag())));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/moved.pkg")));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 1);
        // The echo text differs from that of other packages, which shows that the file at the end
        // of the redirect was unpacked.
        QCOMPARE(readBytes(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendleliteupgrade.exe")),
                 QByteArray("#!/bin/sh\necho redirected\n"));
    }

    void redirectLoopAndNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("loop") << QStringLiteral("/loop.pkg");
        QTest::newRow("not found") << QStringLiteral("/missing.pkg");
    }

    void redirectLoopAndNotFound()
    {
        QFETCH(QString, path);
        // The address points to itself, so only a limit on the redirects ends the download.
        m_server->setRoute(QStringLiteral("/loop.pkg"), redirect("/loop.pkg"));
        auto h = harness(freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(m_server->url(path));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Failed: ")));
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().title, QStringLiteral("Download failed"));
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        // The first request and one for each allowed redirect make MaxRedirects + 1 at most.
        QVERIFY(m_server->requests().count(QStringLiteral("/loop.pkg")) <= UpdateDownloader::MaxRedirects + 1);
    }

    void cancelMidway()
    {
        // 64 chunks of 1 KiB with 50 ms between them take about 3 seconds, which leaves time to
        // cancel after the first bytes.
        HttpsServer::Route slow = answer(QByteArray(64 * 1024, 'x'));
        slow.chunkSize = 1024;
        slow.chunkDelayMs = 50;
        m_server->setRoute(QStringLiteral("/slow.pkg"), slow);
        auto h = harness(freshFolder(QStringLiteral("work-cancel")));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        connect(&h->downloader, &UpdateDownloader::updateDownloadProgress, &h->downloader,
                [&](qint64 received, qint64) {
                    // The cancel comes from inside the signal the download itself emits, so the
                    // downloader has to cope with being stopped in the middle of its own reading.
                    if (received > 0)
                        h->downloader.cancelDownload();
                });
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/slow.pkg")));
        // A cancelled download still signals its end, but neither the failure nor a box: the user
        // asked for it.
        QVERIFY(waitEnd(h->downloader));
        QVERIFY(!h->downloader.isRunning());
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 0);
        QVERIFY(h->boxes.isEmpty());
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        // A second cancel touches no freed reply.
        h->downloader.cancelDownload();
    }

    // The first-run wizard cancels the downloader when it ends, also when
    // nothing was ever downloaded: that says nothing.
    void cancelWithoutDownloadIsQuiet()
    {
        // The message handler is a plain function pointer, so its lambda can capture nothing and
        // has to reach the list as a static variable. It is emptied for that reason as well, since
        // it would keep its content between calls.
        static QStringList warnings;
        warnings.clear();
        auto h = harness(freshFolder(QStringLiteral("work-idle")));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });
        h->downloader.cancelDownload();
        // The earlier handler is put back before the comparison, so that a failure is reported in
        // the usual way.
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        QVERIFY(h->boxes.isEmpty());
    }

    void updateFromFlashStartsTheCheckedUpdater()
    {
        const QString marker = m_dir.filePath(QStringLiteral("updater-ran"));
        // The script writes its working folder first and its arguments second. Once the marker has
        // content, the other file is therefore complete and can be read without waiting.
        const QByteArray updater = "#!/bin/sh\npwd > '" + QFile::encodeName(marker) + ".dir'\necho \"$@\" > '"
                                   + QFile::encodeName(marker) + "'\n";
        servePackage(QStringLiteral("/pkg/update.pkg"), goodPackage(updater), &m_vendor, QStringLiteral("package"),
                     QStringLiteral("6.3.0"));
        // The true leaves the start to the downloader's own code, so the script runs as a real
        // process.
        auto h = harness(freshFolder(QStringLiteral("work-flash")), true);
        const QString drive = m_dir.filePath(QStringLiteral("my stick"));
        h->downloader.setRunningFromFlash(true, drive);
        QTimer::singleShot(0, [] {}); // the progress window's loop runs the download
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/pkg/update.pkg")).toString(),
                                               QStringLiteral("6.3.0"));
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, QStringLiteral("The application will now apply the update and restart."));
        // The program announces the update in one box, starts the updater and then quits once.
        QCOMPARE(h->quits, 1);
        // The shell creates the file before echo writes into it, so the existence of the marker is
        // not enough; the test waits until it has content. The updater is a separate process,
        // hence the wait at all.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && !readBytes(marker).isEmpty(), 10000);
        QCOMPARE(readBytes(marker), QFile::encodeName(drive) + '\n');
        // It works in its folder, beside the unpacked application, which
        // stays for it after this instance has ended.
        QCOMPARE(readBytes(marker + QStringLiteral(".dir")).trimmed(),
                 QFile::encodeName(QFileInfo(h->downloader.updaterFolder()).canonicalFilePath()));
        QVERIFY(QFile::exists(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")));
    }

    void updaterThatCannotStartKeepsTheApplication()
    {
        servePackage(QStringLiteral("/pkg/update2.pkg"), goodPackage(), &m_vendor, QStringLiteral("package"),
                     QStringLiteral("6.3.0"));
        auto h = harness(freshFolder(QStringLiteral("work-nostart")));
        // Makes the recorded start report a failure. The box that announced the update is then
        // followed by a warning, and the program must not quit, or the user would be left with
        // neither the old nor the new one.
        h->startResult = false;
        h->downloader.setRunningFromFlash(true, QStringLiteral("/media/stick"));
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/pkg/update2.pkg")).toString(),
                                               QStringLiteral("6.3.0"));
        QCOMPARE(h->started.size(), 1);
        // The updater gets one argument, the path of the drive.
        QCOMPARE(h->started.first().second, QStringList{QStringLiteral("/media/stick")});
        QCOMPARE(h->quits, 0);
        QCOMPARE(h->boxes.size(), 2);
        QCOMPARE(h->boxes.last().icon, QMessageBox::Warning);
    }

    void installerOfAnInstalledCopy_data()
    {
        QTest::addColumn<int>("signer"); // 1 vendor, 2 stranger
        // Two words, the kind and the version that the signature names; the test splits them at
        // the space.
        QTest::addColumn<QString>("signedAs"); // kind and version the signature names
        QTest::addColumn<QString>("offered");  // the version the check offered
        QTest::addColumn<QString>("message");  // empty: the installer runs
        const QString signature = QStringLiteral("Download signature failed.");
        QTest::newRow("the offered newer installer") << 1 << "installer 6.3.0" << "6.3.0" << "";
        QTest::newRow("signed by another key") << 2 << "installer 6.3.0" << "6.3.0" << signature;
        QTest::newRow("an older installer served as the newer") << 1 << "installer 6.2.30" << "6.3.0" << signature;
        QTest::newRow("the package served as the installer") << 1 << "package 6.3.0" << "6.3.0" << signature;
        // These offers are refused by comparing versions, before anything is fetched, although
        // their signatures would pass. An offer without a version gives the same text with an
        // empty place in it.
        const QString notNewer = QStringLiteral("The offered version %1 is not newer than this version (6.2.36). "
                                                "Nothing was downloaded.");
        QTest::newRow("an offer of the running version") << 1 << "installer 6.2.36" << "6.2.36" << notNewer.arg("6.2.36");
        QTest::newRow("an offer of an older version") << 1 << "installer 1.0.0" << "1.0.0" << notNewer.arg("1.0.0");
        QTest::newRow("an offer without a version") << 1 << "installer 6.3.0" << "" << notNewer.arg("");
    }

    // The signature proves who made a file; what it names proves which file:
    // only the installer of the offered version runs, and only when that
    // version is newer than the running one.
    void installerOfAnInstalledCopy()
    {
        QFETCH(int, signer);
        QFETCH(QString, signedAs);
        QFETCH(QString, offered);
        QFETCH(QString, message);
        const QStringList as = signedAs.split(QLatin1Char(' '));
        servePackage(QStringLiteral("/setup.deb"), "installer bytes", signer == 1 ? &m_vendor : &m_stranger, as.at(0),
                     as.at(1));
        m_server->clearRequests();
        auto h = harness(freshFolder(QStringLiteral("work-installer-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        // downloadAndInstallUpdate() returns after its progress window has closed, so the spy has
        // to exist before the call, and there is nothing to wait for afterwards. The end is also
        // signalled when the offer is refused without a download.
        QSignalSpy ended(&h->downloader, &UpdateDownloader::downloadEnded);
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/setup.deb")).toString(), offered);
        QCOMPARE(ended.count(), 1);
        if (message.isEmpty()) {
            // For an installed copy the file is handed to the desktop, not started by the program
            // itself, and the program quits after that without a box.
            QCOMPARE(h->opened, QStringList{h->downloader.downloadPath()});
            QCOMPARE(h->quits, 1);
            QVERIFY(h->boxes.isEmpty());
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(h->downloader.downloadPath()).constData(), &st), 0);
            // Runnable, and not to be changed without a chmod that shows.
            QCOMPARE(int(st.st_mode & 0777), 0500);
            return;
        }
        QVERIFY(h->opened.isEmpty());
        QVERIFY(h->started.isEmpty());
        QCOMPARE(h->quits, 0);
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, message);
        // Nothing refused stays behind to be run by somebody else.
        QVERIFY(h->downloader.downloadPath().isEmpty() || !QFile::exists(h->downloader.downloadPath()));
        // An offer that is not newer has to be refused without a single request, the one for the
        // signature included.
        if (!UpdateCheck::isNewer(offered, AppInfo::versionNumber()))
            QVERIFY(m_server->requests().isEmpty());
    }

    void swappedAfterTheCheck_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("package for a new drive") << "package";
        QTest::newRow("update of a flash-drive copy") << "flash";
        QTest::newRow("installer of an installed copy") << "installer";
    }

    // Another process of the user puts an unsigned file in the download's
    // place right after the check (and, on a flash drive, an updater of its
    // own in the unpacked folder while the last box is up): what is
    // unpacked, run or handed to the desktop is still what was checked.
    void swappedAfterTheCheck()
    {
        QFETCH(QString, mode);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString marker = m_dir.filePath(QStringLiteral("swap-ran-") + tag);
        // Makes an updater that writes one word into the marker, so that the marker tells which of
        // the scripts was run.
        auto updaterSaying = [&marker](const QByteArray &word) {
            return "#!/bin/sh\necho " + word + " > '" + QFile::encodeName(marker) + "'\n";
        };
        const bool installer = mode == QLatin1String("installer");
        const QByteArray genuine = installer ? QByteArray("the signed installer") : goodPackage(updaterSaying("genuine"));
        QByteArray planted("an unsigned installer");
        if (!installer)
            planted = TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), updaterSaying("planted"), {}},
                                          {QStringLiteral("vyrbrendle.exe"), "planted app", {}}});
        const bool package = mode == QLatin1String("package");
        const QString path = QStringLiteral("/swap/") + tag + QStringLiteral(".bin");
        // A package for a new drive has to name the running version, and the two kinds of update
        // the offered one. The original file has to pass the check, or the swap would not be
        // reached.
        servePackage(path, genuine, &m_vendor, installer ? QStringLiteral("installer") : QStringLiteral("package"),
                     package ? AppInfo::versionNumber() : QStringLiteral("6.3.0"));
        // Only the flash-drive row really starts the updater, since there the proof is which
        // script ran.
        auto h = harness(freshFolder(QStringLiteral("work-swap-") + tag), mode == QLatin1String("flash"));
        // In one rename, as a swap is done: there is never no file there.
        auto swapIn = [](const QString &target, const QByteArray &bytes) {
            // The new file is prepared beside the target, with content and mode complete, and the
            // rename puts it in place in a single step.
            const QString prepared = target + QStringLiteral(".planted");
            return TestFiles::writeAll(prepared, bytes) && ::chmod(QFile::encodeName(prepared).constData(), 0700) == 0
                   && ::rename(QFile::encodeName(prepared).constData(), QFile::encodeName(target).constData()) == 0;
        };
        int swaps = 0;
        // Runs in the hook that follows the signature check. Each successful swap adds one to the
        // counter.
        h->checked = [&] { swaps += swapIn(h->downloader.downloadPath(), planted); };
        // The box is the last moment before the updater starts. In the flash-drive row the
        // unpacked updater is replaced here, after the download itself was already replaced once.
        h->onMessage = [&](const QString &) {
            if (mode == QLatin1String("flash"))
                swaps += swapIn(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendleliteupgrade.exe"),
                                updaterSaying("planted after unpacking"));
        };
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        if (package) {
            h->downloader.downloadPackage(m_server->url(path));
            QVERIFY(waitEnd(h->downloader));
        } else {
            h->downloader.setRunningFromFlash(!installer, m_dir.filePath(QStringLiteral("stick")));
            h->downloader.downloadAndInstallUpdate(m_server->url(path).toString(), QStringLiteral("6.3.0"));
        }
        // Makes sure that the swaps took place. Without this the test would pass if a path had
        // changed and no file had been replaced.
        QCOMPARE(swaps, mode == QLatin1String("flash") ? 2 : 1);
        if (package) {
            QCOMPARE(copy.count(), 1);
            QCOMPARE(readBytes(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")),
                     QByteArray("#!/bin/sh\necho app\n"));
        } else if (installer) {
            QCOMPARE(h->opened, QStringList{h->downloader.downloadPath()});
            // The name handed to the desktop has to lead to the signed bytes again, although
            // another file had been moved there after the check.
            QCOMPARE(readBytes(h->downloader.downloadPath()), genuine);
        } else {
            QCOMPARE(h->quits, 1);
            QTRY_VERIFY_WITH_TIMEOUT(!readBytes(marker).isEmpty(), 10000);
            QCOMPARE(readBytes(marker), QByteArray("genuine\n"));
        }
    }

    // Two copies of the program of one user (the installed one and a flash
    // drive's) download at once, and the program starts once more meanwhile:
    // each download stays its own copy's, and the start removes only the
    // folder of an instance that no longer runs.
    void twoInstancesDownloadAtOnce()
    {
        const Home home = freshHome(QStringLiteral("two-instances"));
        // The base follows the environment that freshHome() has just set, so it has to be asked
        // for after that call and must lie inside the test's home.
        const QString base = UpdateDownloader::defaultWorkBase();
        QVERIFY(base.startsWith(home.base));
        const QStringList paths{QStringLiteral("/pkg/first.pkg"), QStringLiteral("/pkg/second.pkg")};
        // The vectors run side by side: index 0 in each belongs to the first copy, and index 1 to
        // the second.
        std::vector<std::unique_ptr<Harness>> copies;
        std::vector<std::unique_ptr<QSignalSpy>> copied, ended, progress;
        for (const QString &path : paths) {
            const QByteArray package = goodPackage("#!/bin/sh\necho " + path.toUtf8() + "\n");
            servePackage(path, package, &m_vendor);
            HttpsServer::Route slow = answer(package);
            // A tenth of the package plus one byte gives at most 10 chunks, which at 150 ms each
            // take up to about 1.5 seconds. That is the time in which the program's further start
            // has to fall.
            slow.chunkSize = package.size() / 10 + 1;
            slow.chunkDelayMs = 150;
            // Replaces the route that servePackage() has just set; the signature it set beside it
            // stays and is sent without delay.
            m_server->setRoute(path, slow);
            // Without a work folder the downloader takes one below the common base, as two real
            // copies of the program would.
            copies.push_back(harness(QString()));
            UpdateDownloader *downloader = &copies.back()->downloader;
            copied.push_back(std::make_unique<QSignalSpy>(downloader, &UpdateDownloader::copyAppToFlash));
            ended.push_back(std::make_unique<QSignalSpy>(downloader, &UpdateDownloader::downloadEnded));
            progress.push_back(std::make_unique<QSignalSpy>(downloader, &UpdateDownloader::updateDownloadProgress));
            downloader->downloadPackage(m_server->url(path));
        }
        const QString first = copies[0]->downloader.workFolder();
        const QString second = copies[1]->downloader.workFolder();
        QVERIFY(first.startsWith(base + QLatin1Char('/')));
        QVERIFY(second.startsWith(base + QLatin1Char('/')));
        QVERIFY(first != second);
        // Left by an instance that no longer runs.
        const QString abandoned = base + QStringLiteral("/run-0123456789abcdef");
        QVERIFY(TestFiles::makeTree(abandoned, {QStringLiteral("liteUpdater/vyrbrendle.exe=old")}));
        // Both downloads have received data and neither has ended, so the start that follows meets
        // two folders in use.
        QTRY_VERIFY_WITH_TIMEOUT(!progress[0]->isEmpty() && !progress[1]->isEmpty(), 10000);
        QVERIFY(ended[0]->isEmpty() && ended[1]->isEmpty());

        QVERIFY(QDir().mkpath(home.settings()));
        MainWindow::setDelayFunction([](int) { QCoreApplication::processEvents(); });
        MainWindow::setMessageAnswerer([](QMessageBox *box) { box->reject(); });
        MainWindow::setFirstRunWizard([](VYRRegister *) { return int(QDialog::Rejected); });
        std::unique_ptr<MainWindow> w = window(home, QString());
        // The rejected wizard makes the start return 1. By then the folder of the instance that no
        // longer runs has been removed, as the check after the window's end shows.
        QCOMPARE(w->init(), 1);
        endWindow(w, true);
        QVERIFY(!QFileInfo::exists(abandoned));

        // Both downloads have to come to a good end after that start, which shows that their
        // folders were left alone.
        QTRY_VERIFY_WITH_TIMEOUT(ended[0]->count() == 1 && ended[1]->count() == 1, 20000);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(copies[i]->boxes.isEmpty(), qPrintable(copies[i]->boxes.value(0).text));
            QCOMPARE(copied[i]->count(), 1);
            // The script in each package contains the path it was served at, so a mix-up of the
            // two folders would show here.
            QCOMPARE(readBytes(copies[i]->downloader.updaterFolder() + QStringLiteral("/vyrbrendleliteupgrade.exe")),
                     "#!/bin/sh\necho " + paths[i].toUtf8() + "\n");
        }
        // An instance that ends takes its folder, and only its own.
        copies[0].reset();
        // Ending the first copy removes its folder at once, while the unpacked files of the second
        // one are still there.
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second + QStringLiteral("/liteUpdater/vyrbrendle.exe")));
    }

    void handedOverFilesStay_data()
    {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("starts");
        QTest::newRow("installer opened by the desktop") << false << true;
        QTest::newRow("updater started") << true << true;
        QTest::newRow("updater that cannot start") << true << false;
    }

    // What is handed to another program stays for it after this instance
    // has ended, until a later start; what was not handed over goes with
    // the instance.
    void handedOverFilesStay()
    {
        QFETCH(bool, flash);
        QFETCH(bool, starts);
        const Home home = freshHome(QStringLiteral("handed-over-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        const QString path = flash ? QStringLiteral("/pkg/handed.pkg") : QStringLiteral("/handed-setup.run");
        servePackage(path, flash ? goodPackage() : QByteArray("installer bytes"), &m_vendor,
                     flash ? QStringLiteral("package") : QStringLiteral("installer"), QStringLiteral("6.3.0"));
        // The default folder is used on purpose, because that is the one the program removes by
        // itself at its end or at a later start.
        auto h = harness(QString());
        h->startResult = starts;
        h->downloader.setRunningFromFlash(flash, QStringLiteral("/media/stick"));
        h->downloader.downloadAndInstallUpdate(m_server->url(path).toString(), QStringLiteral("6.3.0"));
        QCOMPARE(h->quits, starts ? 1 : 0);
        // An updater works beside the unpacked application, so that file stands for its folder; an
        // installer is the downloaded file itself.
        const QString handed = flash ? h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")
                                     : h->downloader.downloadPath();
        const QString folder = h->downloader.workFolder();
        QVERIFY(QFileInfo::exists(handed));
        // Destroying the harness ends the instance. Files that another program was given survive
        // this, and files whose updater did not start go with it.
        h.reset();
        QCOMPARE(QFileInfo::exists(handed), starts);
        // Does the part of a later start that matters here. The instance has ended, so its folder
        // now counts as a leftover and goes, handed over or not.
        Brendle::InstanceFolder::removeLeftovers(UpdateDownloader::defaultWorkBase());
        QVERIFY(!QFileInfo::exists(folder));
    }

    void downloadFolderCorners_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("whileDownloading");
        QTest::newRow("removed between downloads") << "remove" << false;
        QTest::newRow("made a link to another folder") << "link" << false;
        QTest::newRow("made unwritable") << "unwritable" << false;
        QTest::newRow("removed while downloading") << "remove" << true;
    }

    // The held download folder is changed from outside: the next download
    // still lands in a private folder of its own, and nothing outside it
    // changes.
    void downloadFolderCorners()
    {
        QFETCH(QString, change);
        QFETCH(bool, whileDownloading);
        const Home home = freshHome(QStringLiteral("corners-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        const QString outside = home.base + QStringLiteral("/outside");
        // Stands for other files of the user. The row with the link points the work folder here,
        // and the tree must be the same at the end.
        QVERIFY(TestFiles::makeTree(outside, {QStringLiteral("kept.txt=kept")}));
        const QByteArray package = goodPackage();
        servePackage(QStringLiteral("/pkg/corner.pkg"), package, &m_vendor);
        HttpsServer::Route slow = answer(package);
        // At most 5 chunks with 100 ms between them, so that the folder can be removed while the
        // download still runs.
        slow.chunkSize = package.size() / 5 + 1;
        slow.chunkDelayMs = 100;
        m_server->setRoute(QStringLiteral("/pkg/corner.pkg"), slow);
        auto h = harness(QString());
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy progress(&h->downloader, &UpdateDownloader::updateDownloadProgress);
        QSignalSpy ended(&h->downloader, &UpdateDownloader::downloadEnded);
        // Asks for the work folder when it is called, as the downloader may have chosen another
        // one since. It returns whether the change succeeded, so a row cannot pass without its
        // change.
        auto alter = [&] {
            const QByteArray folder = QFile::encodeName(h->downloader.workFolder());
            if (change == QLatin1String("remove"))
                return Brendle::FileUtils::removePath(h->downloader.workFolder(), false);
            if (change == QLatin1String("link"))
                return Brendle::FileUtils::removePath(h->downloader.workFolder(), false)
                       && ::symlink(QFile::encodeName(outside).constData(), folder.constData()) == 0;
            // Without the write permission, the owner can still enter and list the folder but can
            // create nothing in it.
            return ::chmod(folder.constData(), 0500) == 0;
        };
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/corner.pkg")));
        if (whileDownloading) {
            QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 10000);
            // The data has begun to arrive and the folder vanishes under it. The one running
            // download must still end well, so no second one is started in this row.
            QVERIFY(alter());
        }
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        if (!whileDownloading) {
            QCOMPARE(copy.count(), 1);
            QVERIFY(alter());
            // The same downloader is used again, because the point is the folder it still
            // remembers from the first download.
            h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/corner.pkg")));
            QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
        }
        QVERIFY2(h->boxes.isEmpty(), qPrintable(h->boxes.value(0).text));
        QCOMPARE(copy.count(), whileDownloading ? 1 : 2);
        QCOMPARE(readBytes(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")),
                 QByteArray("#!/bin/sh\necho app\n"));
        struct stat st;
        // With lstat() a link in the place of the folder is seen as a link and fails the next
        // check, even if it leads to a proper folder.
        QCOMPARE(::lstat(QFile::encodeName(h->downloader.workFolder()).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(TestFiles::readTree(outside), QStringList{QStringLiteral("kept.txt=kept")});
    }

    void signatureTrickle_data()
    {
        QTest::addColumn<bool>("redirected");
        QTest::newRow("at its address") << false;
        QTest::newRow("after a redirect") << true;
    }

    // A signature that trickles in, each byte well within the idle wait
    // (one every 20 s against 30 s, here scaled down), is given up once the
    // whole time a signature is given has passed, redirects included.
    void signatureTrickle()
    {
        QFETCH(bool, redirected);
        const QByteArray package = goodPackage();
        servePackage(QStringLiteral("/pkg/trickle.pkg"), package, &m_vendor);
        HttpsServer::Route trickle = answer(m_vendor.signRelease(package, QStringLiteral("package"), AppInfo::versionNumber()));
        trickle.chunkSize = 1;
        // One byte each 400 ms stays inside the idle wait of 600 ms that is set below, so that
        // wait does not end the transfer. The limit of 2000 ms for the whole signature does, after
        // about five bytes.
        trickle.chunkDelayMs = 400;
        if (redirected) {
            // The redirect itself takes a while.
            HttpsServer::Route moved = redirect("/pkg/trickle.sig.moved");
            moved.body = "moved";
            // The five bytes of this body take up to 1.5 seconds, which counts towards the same 2
            // seconds as the signature behind the redirect.
            moved.chunkSize = 1;
            moved.chunkDelayMs = 300;
            m_server->setRoute(QStringLiteral("/pkg/trickle.pkg.sig"), moved);
            m_server->setRoute(QStringLiteral("/pkg/trickle.sig.moved"), trickle);
        } else {
            m_server->setRoute(QStringLiteral("/pkg/trickle.pkg.sig"), trickle);
        }
        auto h = harness(freshFolder(QStringLiteral("work-trickle-%1").arg(redirected)));
        h->downloader.setIdleTimeout(600);
        h->downloader.setSignatureTimeout(2000);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        QElapsedTimer clock;
        clock.start();
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/trickle.pkg")));
        QVERIFY(waitEnd(h->downloader));
        // The bounds are wide on purpose: timers may fire a little early, and a busy machine may
        // take much longer than 2 seconds.
        QVERIFY(clock.elapsed() >= 1900);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 1);
        // The user reads that the signature failed, as with a wrong one, and not the text for a
        // connection that timed out.
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Download signature failed."));
        QCOMPARE(h->boxes.size(), 1);
    }

    // Far larger than what a download holds in memory at a time: it comes
    // whole all the same.
    void downloadLargerThanTheReadBuffer()
    {
        // Six full buffers and 123 bytes more, so the last read is a partial one and a lost
        // remainder would show.
        const QByteArray installer = TestFiles::pattern(int(6 * UpdateDownloader::ReadBufferSize + 123), 5);
        servePackage(QStringLiteral("/large-setup.run"), installer, &m_vendor, QStringLiteral("installer"),
                     QStringLiteral("6.3.0"));
        auto h = harness(freshFolder(QStringLiteral("work-large-installer")));
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/large-setup.run")).toString(),
                                               QStringLiteral("6.3.0"));
        QVERIFY2(h->boxes.isEmpty(), h->boxes.isEmpty() ? "" : qPrintable(h->boxes.first().text));
        QCOMPARE(h->opened, QStringList{h->downloader.downloadPath()});
        QVERIFY(readBytes(h->downloader.downloadPath()) == installer);
    }

    // Versions are compared part by part as numbers. 6.10.0 is newer than 6.2.36 because 10 is
    // more than 2, although it sorts lower as text, and 6.3 wins at its second part.
    void versions_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("newer"); // than 6.2.36
        QTest::newRow("next patch") << "6.2.37" << true;
        QTest::newRow("next minor, shorter") << "6.3" << true;
        QTest::newRow("next major") << "7.0.0" << true;
        QTest::newRow("two-digit part") << "6.10.0" << true;
        QTest::newRow("same") << "6.2.36" << false;
        // Missing parts count as zero, so the longer spelling is equal and not newer.
        QTest::newRow("same, trailing zero") << "6.2.36.0" << false;
        QTest::newRow("older") << "1.0.0" << false;
        // The third part decides, 35 against 36; the 99 behind it is no longer looked at.
        QTest::newRow("older, longer") << "6.2.35.99" << false;
        QTest::newRow("empty") << "" << false;
        // Whatever is not plain numbers joined by single dots is not newer, even where its
        // beginning would be. The rows below add other ways to break that form.
        QTest::newRow("letters") << "7.0beta" << false;
        QTest::newRow("build letter") << "7.0.0L" << false;
        QTest::newRow("leading dot") << ".7" << false;
        QTest::newRow("empty part") << "7..0" << false;
        QTest::newRow("signed") << "+7.0" << false;
        QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa7.0") << false;
    }

    void versions()
    {
        QFETCH(QString, offered);
        QTEST(UpdateCheck::isNewer(offered, AppInfo::versionNumber()), "newer");
    }

    void tooLargeDownloads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("signature"); // empty: a good one
        QTest::addColumn<QString>("text");
        // The two texts show at which point the refusal came: before the data, because the header
        // named too much, or while reading, because more arrived than allowed.
        const QString onServer = QStringLiteral("Failed: the file on the server is larger than 64 KiB");
        const QString received = QStringLiteral("Failed: the received data passed the limit of 64 KiB");
        QTest::newRow("larger than the bound, length named") << "/big-named.pkg" << QByteArray() << onServer;
        QTest::newRow("larger than the bound, no length") << "/big-unnamed.pkg" << QByteArray() << received;
        QTest::newRow("a length above the bound announced") << "/big-claimed.pkg" << QByteArray() << onServer;
        // Asked for as it is, a download that comes compressed (it would
        // inflate past the bound) is refused at its headers.
        QTest::newRow("compressed, inflates past the bound") << "/big-inflating.pkg" << QByteArray()
                                                             << QStringLiteral("Failed: the server sent the file encoded (deflate)");
        QTest::newRow("signature larger than one") << "/big-signature.pkg" << QByteArray(8192, 's')
                                                   << QStringLiteral("Download signature failed.");
    }

    void tooLargeDownloads()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, signature);
        const qint64 bound = 64 * 1024;
        m_server->setRoute(QStringLiteral("/big-named.pkg"), sized(int(bound) + 1, true));
        m_server->setRoute(QStringLiteral("/big-unnamed.pkg"), sized(int(bound) + 1, false));
        // 65537 bytes are announced and 100 are sent, so the refusal must come from the header.
        m_server->setRoute(QStringLiteral("/big-claimed.pkg"), sized(100, false, QByteArray::number(bound + 1)));
        // qCompress() puts four bytes with the length in front of the zlib stream. Without them
        // the rest is what the content encoding "deflate" stands for.
        HttpsServer::Route inflating = answer(qCompress(QByteArray(int(bound) * 4, 'x')).mid(4));
        inflating.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
        // The 256 KiB of one letter have to shrink below the bound of 64 KiB, or the row would be
        // refused for its size and not for its encoding.
        QVERIFY(inflating.body.size() < bound);
        m_server->setRoute(QStringLiteral("/big-inflating.pkg"), inflating);
        // Only the row about the signature needs a package that passes. Its route for the
        // signature is then replaced by 8192 bytes, far more than a signature has.
        if (!signature.isEmpty()) {
            servePackage(path, goodPackage(), &m_vendor);
            m_server->setRoute(path + QStringLiteral(".sig"), answer(signature));
        }
        auto h = harness(freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        // Lowers the bound to 64 KiB, so that the bodies can stay small.
        h->downloader.setMaxDownloadSize(bound);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(m_server->url(path));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 1);
        QTEST(failed.first().first().toString(), "text");
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
    }

    void inflatingAnswersStayOutOfMemory_data()
    {
        QTest::addColumn<bool>("package"); // else the update check's request
        QTest::newRow("package download") << true;
        QTest::newRow("update check") << false;
    }

    // An answer of one or two MB that inflates to 1 or 2 GiB: refused, and the
    // process grows by no more than a few tens of MiB meanwhile.
    void inflatingAnswersStayOutOfMemory()
    {
        QFETCH(bool, package);
        // Static, so that 1 GiB is compressed once for both rows. Zeros shrink about a thousand
        // times, to roughly 1 MiB.
        static const QByteArray bomb = deflatedZeros(1024LL * 1024 * 1024);
        QVERIFY(bomb.size() < 2 * 1024 * 1024);
        HttpsServer::Route inflating = answer(bomb);
        inflating.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        m_server->setRoute(QStringLiteral("/bomb.pkg"), inflating);
        // Two members, 2 GiB inflated: past the update answer's bound too.
        QVERIFY(2 * bomb.size() > UpdateCheck::MaxAnswerSize);
        // Gzip allows several members one after the other, so the doubled bytes are still one
        // valid answer. The check before it makes sure that their compressed size alone passes the
        // bound of the update check.
        inflating.body = bomb + bomb;
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), inflating);
        auto h = harness(freshFolder(QStringLiteral("work-bomb-%1").arg(package)));
        // Only the growth from here on counts.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Writing 5 to this file sets the peak in VmHWM back to the memory in use now. Without it,
        // a peak from an earlier test would count as growth here.
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            QSKIP("the peak memory of the process cannot be reset here");
        // Closing writes out the buffered byte, so the reset takes effect here and has to come
        // before the starting figure is read.
        clear.close();
        const qint64 before = memoryKiB("VmRSS:");
        QVERIFY(before > 0);
        // The window is busy for a while (a slow disk, a slow screen): what
        // the network brings meanwhile must not pile up in memory.
        bool busy = false;
        // The first call blocks the thread for 3 seconds while the server keeps sending; later
        // calls return at once. Without a bound on buffered data, the network layer would go on
        // filling memory as soon as events run again.
        auto busyOnce = [&busy] {
            if (!busy)
                QThread::msleep(3000);
            busy = true;
        };
        if (package) {
            // For a package the pause hangs on the progress signal, and for the update check it is
            // the function getAndWait() calls. A download refused at its headers may end without
            // reaching it.
            connect(&h->downloader, &UpdateDownloader::updateDownloadProgress, &h->downloader, busyOnce);
            QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
            h->downloader.downloadPackage(m_server->url(QStringLiteral("/bomb.pkg")));
            QVERIFY(waitEnd(h->downloader));
            QCOMPARE(failed.count(), 1);
            QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        } else {
            HttpHelper http;
            http.setMaxBodySize(UpdateCheck::MaxAnswerSize);
            http.getAndWait(m_server->url(QStringLiteral("/cfu_brendle.php")), busyOnce);
            QVERIFY(http.error() != 0);
        }
        // The peak is compared, not the memory in use at the end, so a large buffer that was
        // already given back still shows. The limit is 48 MiB, 49152 KiB, far from the 1 or 2 GiB
        // of the inflated data.
        const qint64 grown = memoryKiB("VmHWM:") - before;
        QVERIFY2(grown < 48 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
    }

    // The installer fits on the disk, its signature does not: the user reads
    // that the disk is full, and nothing is run.
    void signatureOnAFullDisk()
    {
        QTemporaryDir disk(m_dir.filePath(QStringLiteral("small-disk-XXXXXX")));
        QVERIFY(disk.isValid());
        // Mounting needs rights that a normal user often lacks, so the test is skipped where it
        // fails.
        if (::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Local objects end in reverse order: the harness first, then this one, which takes the
        // small disk away, and then the temporary folder, which can remove its directory only when
        // nothing is mounted on it. It works on an early return from a failed check as well.
        struct Unmount {
            QByteArray path;
            ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
        } unmount{QFile::encodeName(disk.path())};
        // The installer takes every block the disk has.
        const QByteArray installer = TestFiles::pattern(1024 * 1024, 3);
        // 1 MiB of data on a disk of 1 MiB leaves no block for the signature that is fetched next.
        servePackage(QStringLiteral("/fills-the-disk.run"), installer, &m_vendor, QStringLiteral("installer"),
                     QStringLiteral("6.3.0"));
        auto h = harness(disk.path() + QStringLiteral("/work"));
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/fills-the-disk.run")).toString(),
                                               QStringLiteral("6.3.0"));
        QCOMPARE(h->boxes.size(), 1);
        // The text is the system's own for a full disk, so the test also fits a system set to
        // another language.
        QCOMPARE(h->boxes.first().text, QStringLiteral("Failed: ") + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QVERIFY(h->opened.isEmpty());
        QCOMPARE(h->quits, 0);
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        // Neither the installer nor a started signature file may stay on the full disk.
        QVERIFY(!QFile::exists(h->downloader.downloadPath() + QStringLiteral(".sig")));
    }

    void stalledDownloads_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("firstBytes"); // some bytes come before the silence
        QTest::newRow("package, bytes then nothing") << true << true;
        QTest::newRow("package, nothing at all") << true << false;
        QTest::newRow("update, bytes then nothing") << false << true;
    }

    // A server that stops sending fails the download once nothing came for
    // the idle time, with the check's own words for it.
    void stalledDownloads()
    {
        QFETCH(bool, package);
        QFETCH(bool, firstBytes);
        HttpsServer::Route silent;
        if (firstBytes) {
            silent = answer(QByteArray(64 * 1024, 'x'));
            silent.chunkSize = 4096;
            // The first chunk of 4096 bytes comes at once and the second would come after 10
            // minutes, so to the downloader the server has gone silent.
            silent.chunkDelayMs = 10 * 60 * 1000; // the second chunk never comes in time
        } else {
            silent.stall = true;
        }
        m_server->setRoute(QStringLiteral("/silent.pkg"), silent);
        auto h = harness(freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));
        // Half a second in place of the normal wait keeps the rows short.
        h->downloader.setIdleTimeout(500);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        QSignalSpy progress(&h->downloader, &UpdateDownloader::updateDownloadProgress);
        QElapsedTimer clock;
        clock.start();
        if (package) {
            h->downloader.downloadPackage(m_server->url(QStringLiteral("/silent.pkg")));
            QVERIFY(waitEnd(h->downloader));
        } else {
            // Returns when the progress window's loop has ended.
            h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/silent.pkg")).toString(),
                                                   QStringLiteral("6.3.0"));
        }
        QVERIFY(clock.elapsed() >= 400); // a coarse timer may fire a little early
        QVERIFY(!h->downloader.isRunning());
        const QString expected = QStringLiteral("Failed: The connection to the remote server is timed out");
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, expected);
        // An update shows its failure in a box and does not emit downloadFail, whereas a package
        // does both.
        QCOMPARE(failed.count(), package ? 1 : 0);
        if (package)
            QCOMPARE(failed.first().first().toString(), expected);
        // Shows that the row did what its name says and that data had arrived before the silence.
        if (package && firstBytes)
            QVERIFY(!progress.isEmpty() && progress.last().first().toLongLong() > 0);
        QVERIFY(h->opened.isEmpty());
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
    }

    // A download that keeps coming, slowly, is not given up: every chunk
    // restarts the wait.
    void slowDownloadIsNotGivenUp()
    {
        const QByteArray package = goodPackage();
        servePackage(QStringLiteral("/pkg/slow-steady.pkg"), package, &m_vendor);
        HttpsServer::Route slow = answer(package);
        // At most 30 chunks with 100 ms between them, about 3 seconds in all. That is twice the
        // idle time of 1500 ms set below, while each single gap is far shorter than it.
        slow.chunkSize = package.size() / 30 + 1;
        slow.chunkDelayMs = 100;
        m_server->setRoute(QStringLiteral("/pkg/slow-steady.pkg"), slow);
        auto h = harness(freshFolder(QStringLiteral("work-slow-steady")));
        h->downloader.setIdleTimeout(1500);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        QElapsedTimer clock;
        clock.start();
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/slow-steady.pkg")));
        QVERIFY(waitEnd(h->downloader));
        // The download has to outlast the idle time. If it ended sooner, the test would say
        // nothing about the wait being restarted.
        QVERIFY(clock.elapsed() > 1500);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(copy.count(), 1);
    }

    void failedWritesNameTheirCause_data()
    {
        QTest::addColumn<bool>("package");
        QTest::newRow("package") << true;
        QTest::newRow("installer") << false;
    }

    void failedWritesNameTheirCause()
    {
        QFETCH(bool, package);
        // 300 KiB do not fit under the limit of 102523 bytes set below, so the write is stopped in
        // the middle of the file and not at a round position.
        servePackage(QStringLiteral("/full.pkg"), TestFiles::pattern(300 * 1024, 7), &m_vendor,
                     package ? QStringLiteral("package") : QStringLiteral("installer"),
                     package ? AppInfo::versionNumber() : QStringLiteral("6.3.0"));
        auto h = harness(freshFolder(QStringLiteral("work-full-%1").arg(package)));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        // A limit on file sizes stands in for a full disk: the write that
        // meets it stores part of its bytes, the next one fails with a reason.
        struct rlimit original;
        // The original is kept whole and only the current limit is lowered. The upper limit stays
        // as it was, so the process may raise its own limit again.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
        struct rlimit small = original;
        small.rlim_cur = 100 * 1024 + 123;
        // A write past the limit sends SIGXFSZ, which ends a process by default. Ignored, it turns
        // into a failed write with EFBIG, so this has to come before the limit is set.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        if (package) {
            h->downloader.downloadPackage(m_server->url(QStringLiteral("/full.pkg")));
            // The result is not checked here, because a failed check would return before the limit
            // and the signal are put back.
            waitEnd(h->downloader);
        } else {
            h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/full.pkg")).toString(),
                                                   QStringLiteral("6.3.0"));
        }
        ::setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previous);
        const QString expected = QStringLiteral("Failed: ") + QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, expected);
        // A package reports its failure by signal and box, and an installer through the box alone.
        QCOMPARE(failed.count(), package ? 1 : 0);
        QVERIFY(h->opened.isEmpty());
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
    }

    void packageWithoutServer()
    {
        // An empty server address, as in a build without one, makes the package's address
        // unusable.
        const PackageAppCopier copier(QString(), AppInfo::versionNumber());
        auto h = harness(freshFolder(QStringLiteral("work-noserver")));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(copier.packageUrl());
        // The refusal comes inside the call, before any connection, so the signal is counted
        // without waiting.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Failed: no update server is configured for this build"));
        QVERIFY(!h->downloader.isRunning());
    }

    void plainAddressesAreRefused()
    {
        auto h = harness(freshFolder(QStringLiteral("work-plain")));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        // The port is real, but the scheme is http. The downloader has to refuse it by the
        // address, before it asks for anything.
        h->downloader.downloadPackage(QUrl(QStringLiteral("http://127.0.0.1:%1/pkg/app.pkg").arg(m_server->port())));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!h->downloader.isRunning());
    }

    // ---- problem report ----

    void reportAddress()
    {
        ProblemReport::Failure failure;
        // A path in the style of Windows, with a space in the name. The report must name the file
        // alone, even on a system where the backslash is no separator.
        failure.sourceFile = QStringLiteral("C:\\build\\src\\main window.cpp");
        failure.line = 42;
        failure.function = QStringLiteral("MainWindow::on_actionAdd_Files_triggered");
        // Each of these signs has a meaning of its own in an address: & and = separate values, #
        // starts the fragment and + may be read as a space. They have to come back unchanged after
        // decoding.
        failure.condition = QStringLiteral("a&b=c#d+e");
        const QUrl url = ProblemReport::reportUrl(QStringLiteral("https://report.test"), failure, QString(),
                                                  QStringLiteral("vyrbrendle"));
        QCOMPARE(url.path(), QStringLiteral("/software/reportproblem.php"));
        const QUrlQuery query(url);
        // An ampersand that was not encoded would split the condition and raise this number.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 8);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("app"));
        // No language was given, and the report then names "default" instead of leaving the value
        // empty.
        QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("default"));
        QCOMPARE(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("6.2.36L"));
        QCOMPARE(query.queryItemValue(QStringLiteral("condition"), QUrl::FullyDecoded), failure.condition);
        QCOMPARE(query.queryItemValue(QStringLiteral("sourceFile"), QUrl::FullyDecoded), QStringLiteral("main window.cpp"));
        QCOMPARE(query.queryItemValue(QStringLiteral("line")), QStringLiteral("42"));
        // A '#' that was not encoded would have moved the rest of the address into the fragment.
        QVERIFY(url.fragment().isEmpty());
    }

    void reportSentOnlyWhenAgreed()
    {
        // The function that answers captures nothing, so what it records and what it replies are
        // static. Both keep their values between calls and are set anew where the test needs them.
        static QStringList seen;
        static bool agree = false;
        seen.clear();
        ProblemReport::Failure failure{QStringLiteral("vyrfolder.cpp"), 7, QStringLiteral("f"), QStringLiteral("container")};
        m_server->setRoute(QStringLiteral("/software/reportproblem.php"), answer("ok"));
        m_server->clearRequests();
        auto answerer = [](const QString &title, const QString &text) {
            seen << title + QLatin1Char('|') + text;
            return agree;
        };
        // With the answer no, the user sees one box, which names file and line, and nothing is
        // sent.
        ProblemReport::report(failure, QStringLiteral("de_DE"), answerer, m_server->base());
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().contains(QStringLiteral("Filename: vyrfolder.cpp (7)")));

        agree = true;
        ProblemReport::report(failure, QStringLiteral("de_DE"), answerer, m_server->base());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(seen.last(), QStringLiteral("Send Report|Report was sent successful!"));

        // Opens and closes a port to get an address that refuses connections, as deadServer()
        // does.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString down = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        ProblemReport::report(failure, QString(), answerer, down);
        // The number in brackets is the network error, 1 for a refused connection.
        QVERIFY(seen.last().startsWith(QStringLiteral("Send Report|Error sending report!\nConnection refused (1)")));

        // A refusal of the server names the page, not the report's data.
        m_server->setRoute(QStringLiteral("/software/reportproblem.php"), answer("broken", 500));
        ProblemReport::report(failure, QString(), answerer, m_server->base());
        QVERIFY2(seen.last().startsWith(QStringLiteral("Send Report|Error sending report!\n")), qPrintable(seen.last()));
        QVERIFY2(seen.last().contains(QStringLiteral("/software/reportproblem.php")), qPrintable(seen.last()));
        // These words appear only in the query of the report's address. They must not turn up in
        // the box, although Qt's own error text may contain the whole address.
        for (const QString &part : {QStringLiteral("condition"), QStringLiteral("container"), QStringLiteral("vyrfolder")})
            QVERIFY2(!seen.last().contains(part), qPrintable(seen.last()));
    }

    // A connection reset after the request fails the report, and the server
    // has it once: no second connection carries it again.
    void reportGoesOnceOverAResetConnection_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("https") << true;
        QTest::newRow("plain") << false;
    }

    void reportGoesOnceOverAResetConnection()
    {
        QFETCH(bool, secure);
        // Static for the same reason as in the test before it: the lambda captures nothing.
        static QString outcome;
        outcome.clear();
        auto answerer = [](const QString &title, const QString &text) {
            // The question whether to send has another title and is just answered with yes; the
            // box with the result is the one to keep.
            if (title == QLatin1String("Send Report"))
                outcome = text;
            return true;
        };
        const ProblemReport::Failure failure{QStringLiteral("vyrfolder.cpp"), 7, QStringLiteral("f"),
                                             QStringLiteral("container")};
        int received = 0;
        // For plain http a bare socket server takes the place of the HTTPS one and counts the
        // requests itself.
        QTcpServer plain;
        QString server;
        if (secure) {
            HttpsServer::Route reset;
            reset.reset = true;
            m_server->setRoute(QStringLiteral("/software/reportproblem.php"), reset);
            m_server->clearRequests();
            server = m_server->base();
        } else {
            QVERIFY(plain.listen(QHostAddress::LocalHost));
            connect(&plain, &QTcpServer::newConnection, &plain, [&plain, &received] {
                while (QTcpSocket *socket = plain.nextPendingConnection()) {
                    connect(socket, &QTcpSocket::readyRead, socket, [socket, &received] {
                        // peek() leaves the data in the socket, so a request that arrives in
                        // pieces is looked at again from its start, and it counts once its empty
                        // line is there. The header alone is enough.
                        if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
                            return;
                        ++received;
                        // Lingering for 0 seconds makes the close send a reset instead of an
                        // orderly end, with whatever is still unsent thrown away.
                        const struct linger now{1, 0};
                        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                        socket->abort();
                        socket->deleteLater();
                    });
                }
            });
            server = QStringLiteral("http://127.0.0.1:%1").arg(plain.serverPort());
        }
        ProblemReport::report(failure, QString(), answerer, server);
        // Time for an attempt that would follow.
        QTest::qWait(300);
        // The HTTPS server keeps the count in its log; the plain one has counted in received
        // already.
        if (secure)
            received = m_server->requests().size();
        // Exactly one: a network layer that quietly repeats a request after a lost connection
        // would send the report twice.
        QCOMPARE(received, 1);
        QVERIFY2(outcome.startsWith(QStringLiteral("Error sending report!\n")), qPrintable(outcome));
        // The failure has to be the closed connection, shown by its number at the end of the text,
        // and not some other error.
        QVERIFY2(outcome.endsWith(QStringLiteral(" (%1)").arg(int(QNetworkReply::RemoteHostClosedError))),
                 qPrintable(outcome));
    }
};

// Makes the main function with a QApplication for the widgets. The moc output is included after it
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"
