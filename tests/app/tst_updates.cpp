#include "appinfo.h"
#include "foldercompressor.h"
#include "httphelper.h"
#include "httpsserver.h"
#include "modalanswerer.h"
#include "packageappcopier.h"
#include "problemreport.h"
#include "rendercheck.h"
#include "testfiles.h"
#include "testkey.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfigdialog.h"
#include "updatedownloader.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    if (!claimed.isEmpty())
        route.headers.append({"Content-Length", claimed});
    return route;
}

HttpsServer::Route redirect(const QByteArray &location, int status = 302)
{
    HttpsServer::Route route;
    route.status = status;
    route.headers.append({"Location", location});
    return route;
}

struct Box {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

} // namespace

class TestUpdates : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_certs;
    std::unique_ptr<HttpsServer> m_server;
    TestKey m_vendor;
    TestKey m_stranger;

    // A downloader whose boxes, starts and quit are recorded.
    struct Harness {
        UpdateDownloader downloader{nullptr};
        QList<Box> boxes;
        QList<QPair<QString, QStringList>> started;
        QStringList opened;
        int quits = 0;
        bool startResult = true;
    };

    std::unique_ptr<Harness> harness(const QString &work, bool realStart = false)
    {
        auto h = std::make_unique<Harness>();
        Harness *raw = h.get();
        UpdateDownloader::Hooks hooks;
        hooks.message = [raw](QMessageBox::Icon icon, const QString &title, const QString &text) {
            raw->boxes.append({icon, title, text});
        };
        if (!realStart)
            hooks.startDetached = [raw](const QString &program, const QStringList &arguments) {
                raw->started.append({program, arguments});
                return raw->startResult;
            };
        hooks.openWithShell = [raw](const QString &path) {
            raw->opened.append(path);
            return true;
        };
        hooks.quit = [raw] { ++raw->quits; };
        h->downloader.setHooks(hooks);
        h->downloader.setTrustedKeys({m_vendor.publicPem()});
        h->downloader.setWorkFolder(work);
        return h;
    }

    // Serves a package (and, when signer is set, its signature) at path.
    void servePackage(const QString &path, const QByteArray &package, const TestKey *signer)
    {
        m_server->setRoute(path, answer(package));
        if (signer)
            m_server->setRoute(path + QStringLiteral(".sig"), answer(signer->sign(package)));
        else
            m_server->setRoute(path + QStringLiteral(".sig"), answer("no", 404));
    }

    static QByteArray goodPackage(const QByteArray &updater = "#!/bin/sh\necho updater\n")
    {
        return TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), updater, {}},
                                   {QStringLiteral("vyrbrendle.exe"), "#!/bin/sh\necho app\n", {}},
                                   {QStringLiteral("VYRBrendle.app/Contents/info.txt"), "bundle", {}}});
    }

    static bool waitEnd(UpdateDownloader &downloader)
    {
        QSignalSpy ended(&downloader, &UpdateDownloader::downloadEnded);
        return ended.wait(20000);
    }

    QString freshFolder(const QString &name) { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(name);
        qputenv("no_proxy", "127.0.0.1,localhost");
        m_certs = m_dir.filePath(QStringLiteral("certs"));
        QVERIFY(QDir().mkpath(m_certs));
        QString error;
        if (!HttpsServer::makeCertificates(m_certs, &error))
            QSKIP(qPrintable(QStringLiteral("no test certificates: ") + error));
        QVERIFY(HttpsServer::trustAuthority(m_certs + QStringLiteral("/ca.pem")));
        m_server = std::make_unique<HttpsServer>(m_certs + QStringLiteral("/server.pem"),
                                                 m_certs + QStringLiteral("/server.key"));
        QVERIFY(m_server->start());
    }

    // ---- HTTP requests ----

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("body");
        QTest::newRow("utf-8") << QByteArray("gr\xc3\xbc\xc3\x9f dich") << 200 << 0 << QStringLiteral("grüß dich");
        QTest::newRow("nul inside") << QByteArray("abc\0def", 7) << 200 << 0 << QStringLiteral("abc");
        QTest::newRow("nul first") << QByteArray("\0abc", 4) << 200 << 0 << QString();
        QTest::newRow("not found") << QByteArray("gone") << 404 << int(QNetworkReply::ContentNotFoundError) << QString();
    }

    void bodies()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        m_server->setRoute(QStringLiteral("/body"), answer(served, status));
        HttpHelper http;
        http.getAndWait(m_server->url(QStringLiteral("/body")), [] {});
        QTEST(http.error(), "error");
        QTEST(http.body(), "body");
        QCOMPARE(http.errorText().isEmpty(), http.error() == 0);
    }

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
        QCOMPARE(http.body().size(), error == 0 ? size : 0);
        QCOMPARE(http.errorText().isEmpty(), error == 0);
    }

    void certificatesThatDoNotVerify_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("self-signed") << QStringLiteral("self");
        QTest::newRow("other host name") << QStringLiteral("wrong");
    }

    void certificatesThatDoNotVerify()
    {
        QFETCH(QString, name);
        HttpsServer other(m_certs + QLatin1Char('/') + name + QStringLiteral(".pem"),
                          m_certs + QLatin1Char('/') + name + QStringLiteral(".key"));
        QVERIFY(other.start());
        other.setRoute(QStringLiteral("/x"), answer("secret"));

        const QString log = m_dir.filePath(QStringLiteral("tls-%1.log").arg(name));
        VYRLogger::setLogFileName(log);
        VYRLogger::startFileLogging();
        HttpHelper http;
        http.getAndWait(other.url(QStringLiteral("/x")), [] {});
        VYRLogger::stopFileLogging();

        QCOMPARE(http.error(), int(QNetworkReply::SslHandshakeFailedError));
        QVERIFY(http.body().isEmpty());
        QVERIFY2(readBytes(log).contains(" E httphelper.cpp "), readBytes(log).constData());
    }

    void timeOut()
    {
        HttpsServer::Route stall;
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
        http.setTimeout(400);
        http.getAndWait(m_server->url(QStringLiteral("/quick")), [] {});
        QTest::qWait(600);
        QCOMPARE(http.error(), 0);
        QCOMPARE(http.body(), QStringLiteral("quick"));
    }

    // ---- update check ----

    void checkAddress()
    {
        UpdateCheck::Context context;
        context.server = QStringLiteral("https://updates.test");
        context.language = QStringLiteral("de_DE");
        context.runningFromFlash = true;
        const QUrl url = UpdateCheck::checkUrl(context);
        QCOMPARE(url.path(), QStringLiteral("/cfu_brendle.php"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("6.2.36"));
        QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("de_DE"));
        QCOMPARE(query.queryItemValue(QStringLiteral("con")), QStringLiteral("base"));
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
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("noteLength");
        const QString offer = "<update><info><ReleaseNote>New</ReleaseNote><version>7.0</version></info>"
                              "<url>https://x/p.pkg</url></update>";
        QTest::newRow("offer") << 0 << 200 << offer << 0 << "7.0" << 3;
        QTest::newRow("xml without values") << 0 << 200 << "<nothing/>" << 0 << "" << 0;
        QTest::newRow("plain text") << 0 << 200 << "no update" << 3 << "" << 0;
        QTest::newRow("server has none") << int(QNetworkReply::ContentNotFoundError) << 404 << "" << 2 << "" << 0;
        QTest::newRow("proxy refused") << int(QNetworkReply::ProxyConnectionRefusedError) << 0 << "" << 1 << "" << 0;
        QTest::newRow("certificate failure") << int(QNetworkReply::SslHandshakeFailedError) << 0 << "" << 4 << "" << 0;
        QTest::newRow("refused connection") << int(QNetworkReply::ConnectionRefusedError) << 0 << "" << 4 << "" << 0;
        QTest::newRow("redirect holding an offer") << 0 << 302 << offer << 4 << "" << 0;
        QTest::newRow("other status holding an offer") << 0 << 203 << offer << 4 << "" << 0;
        const int depth = UpdateCheck::MaxAnswerDepth;
        QTest::newRow("nested as deep as allowed")
            << 0 << 200 << QString("<a>").repeated(depth - 1) + "<version>8</version>" + QString("</a>").repeated(depth - 1)
            << 0 << "8" << 0;
        QTest::newRow("nested one level deeper")
            << 0 << 200 << QString("<a>").repeated(depth) + "<version>8</version>" + QString("</a>").repeated(depth)
            << 3 << "" << 0;
        QTest::newRow("nested 100000 deep")
            << 0 << 200 << QString("<a>").repeated(100000) + QString("</a>").repeated(100000) << 3 << "" << 0;
        QTest::newRow("long release note")
            << 0 << 200 << "<r><ReleaseNote>" + QString(200000, 'n') + "</ReleaseNote></r>" << 0 << ""
            << UpdateCheck::MaxReleaseNoteLength;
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

    void manualCheckMessages()
    {
        QCOMPARE(UpdateCheck::manualCheckMessage(UpdateCheck::NoUpdate, QString()),
                 QStringLiteral("Thank you for using VYR Brendle\u2122\nYou are using VYR Brendle\u2122 6.2.36L. "
                                "There are currently no updates available.\nPlease try again later."));
        // A failure is never passed off as "no updates".
        const QString failed = UpdateCheck::manualCheckMessage(UpdateCheck::CheckFailed, QStringLiteral("refused"));
        QVERIFY(failed.contains(QStringLiteral("refused")));
        QVERIFY(!failed.contains(QStringLiteral("no updates")));
        QVERIFY(UpdateCheck::manualCheckMessage(UpdateCheck::NotXml, QString()).isEmpty());
        QCOMPARE(UpdateCheck::manualCheckMessage(UpdateCheck::NoServer, QString()),
                 QStringLiteral("No update server is configured for this build, so it cannot check for updates."));
    }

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
        QTest::newRow("monthly, never checked") << 3 << -1 << false;
        QTest::newRow("monthly, 31 days") << 3 << 31 << true;
        QTest::newRow("never") << 4 << 400 << false;
        QTest::newRow("date in the future") << 1 << -30 << true;
        QTest::newRow("never, date in the future") << 4 << -30 << false;
    }

    void intervals()
    {
        QFETCH(int, interval);
        QFETCH(int, daysAgo);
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
        QVERIFY(UpdateCheck::takeDueCheck(&settings, today));
        VYRSettings stored;
        stored.setFileName(settings.fileName());
        QCOMPARE(stored.read(), 0);
        QCOMPARE(stored.value(QStringLiteral("CheckUpdate")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("DateCheckUpdate")).toDate(), today);
        QVERIFY(!UpdateCheck::takeDueCheck(&stored, today.addDays(3)));
    }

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
        QVERIFY(m_server->requests().first().startsWith(QStringLiteral("/cfu_brendle.php?ver=6.2.36&os=linux&lang=fr_FR&con=base&installed=1")));

        // A server that has nothing to offer answers "not found".
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), answer("none", 404));
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::NoUpdate);

        // A redirect is not followed, and its body offers nothing.
        HttpsServer::Route moved = redirect("/elsewhere");
        moved.body = "<r><version>9.9</version><url>https://x/z</url></r>";
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), moved);
        m_server->clearRequests();
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::CheckFailed);
        QVERIFY2(errorText.contains(QStringLiteral("302")), qPrintable(errorText));
        QCOMPARE(m_server->requests().size(), 1);

        // An answer above the bound fails the check.
        m_server->setRoute(QStringLiteral("/cfu_brendle.php"), sized(int(UpdateCheck::MaxAnswerSize) + 1, false));
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::CheckFailed);
        QVERIFY(!errorText.isEmpty());

        // A build without an update server asks nobody.
        context.server.clear();
        m_server->clearRequests();
        QCOMPARE(UpdateCheck::check(context, &offer, &errorText), UpdateCheck::NoServer);
        QVERIFY(m_server->requests().isEmpty());
    }

    void manualCheckWithoutServer()
    {
        VYRSettings settings;
        settings.setFileName(m_dir.filePath(QStringLiteral("manual-config.dat")));
        UpdateConfigDialog dialog(nullptr, &settings);
        dialog.setCheckContext(UpdateCheck::Context());
        ModalAnswerer answerer;
        dialog.findChild<QPushButton *>(QStringLiteral("btnCheckUpdateNow"))->click();
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("No update server is configured for this build, so it cannot check for updates.")});
    }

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
        if (stored.isValid())
            settings.setValue(QStringLiteral("CheckUpdate"), stored);
        UpdateConfigDialog dialog(nullptr, &settings);
        auto *radio = dialog.findChild<QRadioButton *>(checked);
        QVERIFY(radio && radio->isChecked());
        QVERIFY2(RenderCheck::clippedTexts(&dialog).isEmpty(), qPrintable(RenderCheck::clippedTexts(&dialog).join('\n')));
        RenderCheck::saveScreenshot(&dialog, QStringLiteral("updateconfigdialog"));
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
        dialog.findChild<QPushButton *>(QStringLiteral("btnUpdate"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(update.count(), 1);

        // The longest note an answer can bring is laid out and drawn.
        UpdateCheck::Offer offer;
        QCOMPARE(UpdateCheck::interpret(0, 200, "<r><ReleaseNote>" + QString(UpdateCheck::MaxAnswerSize - 64, 'n')
                                                    + "</ReleaseNote></r>", &offer),
                 UpdateCheck::UpdateOffered);
        UpdateAvailableDialog longNote;
        longNote.setReleaseNotes(offer.releaseNote);
        QVERIFY(!longNote.grab().isNull());
    }

    // ---- downloads ----

    void packageDownloadedCheckedAndUnpacked()
    {
        const QByteArray package = goodPackage();
        servePackage(QStringLiteral("/pkg/app.pkg"), package, &m_vendor);
        auto h = harness(freshFolder(QStringLiteral("work-good")));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        QStringList presentWhenCopied;
        connect(&h->downloader, &UpdateDownloader::copyAppToFlash, this, [&] {
            presentWhenCopied = QDir(h->downloader.updaterFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
            presentWhenCopied << (QFile::exists(h->downloader.downloadPath()) ? "package" : "");
        });
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/app.pkg")));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(h->boxes.isEmpty());
        // The copy runs while the package is still there; it goes afterwards.
        QVERIFY(presentWhenCopied.contains(QStringLiteral("vyrbrendle.exe")));
        QVERIFY(presentWhenCopied.contains(QStringLiteral("package")));
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
        QCOMPARE(readBytes(h->downloader.updaterFolder() + QStringLiteral("/vyrbrendle.exe")),
                 QByteArray("#!/bin/sh\necho app\n"));
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(h->downloader.workFolder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void refusedPackages_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("signer"); // 0 none, 1 vendor, 2 stranger
        QTest::addColumn<QString>("message");
        const QString signature = QStringLiteral("Download signature failed.");
        const QString install = QStringLiteral("The process failed to install.");
        QTest::newRow("unsigned") << goodPackage() << 0 << signature;
        QTest::newRow("signed by another key") << goodPackage() << 2 << signature;
        QTest::newRow("carries a link")
            << TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), "x", {}},
                                   {QStringLiteral("vyrbrendle.exe"), {}, "vyrbrendleliteupgrade.exe"}})
            << 1 << install;
        QTest::newRow("climbs out")
            << TestPackage::build({{QStringLiteral("vyrbrendleliteupgrade.exe"), "x", {}},
                                   {QStringLiteral("../../escaped"), "x", {}},
                                   {QStringLiteral("vyrbrendle.exe"), "x", {}}})
            << 1 << install;
        QTest::newRow("lacks the updater")
            << TestPackage::build({{QStringLiteral("vyrbrendle.exe"), "x", {}}}) << 1 << install;
        QTest::newRow("cut short") << goodPackage().left(40) << 1 << install;
    }

    void refusedPackages()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, signer);
        QFETCH(QString, message);
        servePackage(QStringLiteral("/pkg/bad.pkg"), package,
                     signer == 0 ? nullptr : signer == 1 ? &m_vendor : &m_stranger);
        const QString work = freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        auto h = harness(work);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/bad.pkg")));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), message);
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, message);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("escaped"))));
        QVERIFY(!QFile::exists(work + QStringLiteral("/escaped")));
        if (signer != 1)
            QVERIFY(!QFileInfo::exists(h->downloader.updaterFolder()));
    }

    void redirects_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("relative") << QByteArray("/pkg/target.pkg");
        QTest::newRow("absolute") << QByteArray();
    }

    void redirects()
    {
        QFETCH(QByteArray, location);
        const QByteArray package = goodPackage("#!/bin/sh\necho redirected\n");
        servePackage(QStringLiteral("/pkg/target.pkg"), package, &m_vendor);
        m_server->setRoute(QStringLiteral("/pkg/moved.pkg"),
                           redirect(location.isEmpty() ? m_server->url(QStringLiteral("/pkg/target.pkg")).toEncoded() : location));
        m_server->setRoute(QStringLiteral("/pkg/moved.pkg.sig"), redirect("/pkg/target.pkg.sig", 301));
        auto h = harness(freshFolder(QStringLiteral("work-redirect-") + QString::fromLatin1(QTest::currentDataTag())));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/pkg/moved.pkg")));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 1);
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
        QVERIFY(m_server->requests().count(QStringLiteral("/loop.pkg")) <= UpdateDownloader::MaxRedirects + 1);
    }

    void cancelMidway()
    {
        HttpsServer::Route slow = answer(QByteArray(64 * 1024, 'x'));
        slow.chunkSize = 1024;
        slow.chunkDelayMs = 50;
        m_server->setRoute(QStringLiteral("/slow.pkg"), slow);
        auto h = harness(freshFolder(QStringLiteral("work-cancel")));
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        connect(&h->downloader, &UpdateDownloader::updateDownloadProgress, &h->downloader,
                [&](qint64 received, qint64) {
                    if (received > 0)
                        h->downloader.cancelDownload();
                });
        h->downloader.downloadPackage(m_server->url(QStringLiteral("/slow.pkg")));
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
        static QStringList warnings;
        warnings.clear();
        auto h = harness(freshFolder(QStringLiteral("work-idle")));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });
        h->downloader.cancelDownload();
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        QVERIFY(h->boxes.isEmpty());
    }

    void updateFromFlashStartsTheCheckedUpdater()
    {
        const QString marker = m_dir.filePath(QStringLiteral("updater-ran"));
        const QByteArray updater = "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(marker) + "'\n";
        servePackage(QStringLiteral("/pkg/update.pkg"), goodPackage(updater), &m_vendor);
        auto h = harness(freshFolder(QStringLiteral("work-flash")), true);
        const QString drive = m_dir.filePath(QStringLiteral("my stick"));
        h->downloader.setRunningFromFlash(true, drive);
        QTimer::singleShot(0, [] {}); // the progress window's loop runs the download
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/pkg/update.pkg")).toString());
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, QStringLiteral("The application will now apply the update and restart."));
        QCOMPARE(h->quits, 1);
        const QString started = h->downloader.updaterFolder() + QStringLiteral("/vyrbrendleliteupgrade.exe");
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(started).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && !readBytes(marker).isEmpty(), 10000);
        QCOMPARE(readBytes(marker), QFile::encodeName(drive) + '\n');
    }

    void updaterThatCannotStartKeepsTheApplication()
    {
        servePackage(QStringLiteral("/pkg/update2.pkg"), goodPackage(), &m_vendor);
        auto h = harness(freshFolder(QStringLiteral("work-nostart")));
        h->startResult = false;
        h->downloader.setRunningFromFlash(true, QStringLiteral("/media/stick"));
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/pkg/update2.pkg")).toString());
        QCOMPARE(h->started.size(), 1);
        QCOMPARE(h->started.first().second, QStringList{QStringLiteral("/media/stick")});
        QCOMPARE(h->quits, 0);
        QCOMPARE(h->boxes.size(), 2);
        QCOMPARE(h->boxes.last().icon, QMessageBox::Warning);
    }

    void installerOfAnInstalledCopy_data()
    {
        QTest::addColumn<bool>("signedByVendor");
        QTest::newRow("signed") << true;
        QTest::newRow("signed by another key") << false;
    }

    void installerOfAnInstalledCopy()
    {
        QFETCH(bool, signedByVendor);
        servePackage(QStringLiteral("/setup.deb"), "installer bytes", signedByVendor ? &m_vendor : &m_stranger);
        auto h = harness(freshFolder(QStringLiteral("work-installer-%1").arg(signedByVendor)));
        h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/setup.deb")).toString());
        if (signedByVendor) {
            QCOMPARE(h->opened, QStringList{h->downloader.downloadPath()});
            QCOMPARE(h->quits, 1);
        } else {
            QVERIFY(h->opened.isEmpty());
            QCOMPARE(h->quits, 0);
            QCOMPARE(h->boxes.size(), 1);
            QCOMPARE(h->boxes.first().text, QStringLiteral("Download signature failed."));
        }
    }

    void tooLargeDownloads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("signature"); // empty: a good one
        QTest::newRow("larger than the bound, length named") << "/big-named.pkg" << QByteArray();
        QTest::newRow("larger than the bound, no length") << "/big-unnamed.pkg" << QByteArray();
        QTest::newRow("a length above the bound announced") << "/big-claimed.pkg" << QByteArray();
        QTest::newRow("signature larger than one") << "/big-signature.pkg" << QByteArray(8192, 's');
    }

    void tooLargeDownloads()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, signature);
        const qint64 bound = 64 * 1024;
        m_server->setRoute(QStringLiteral("/big-named.pkg"), sized(int(bound) + 1, true));
        m_server->setRoute(QStringLiteral("/big-unnamed.pkg"), sized(int(bound) + 1, false));
        m_server->setRoute(QStringLiteral("/big-claimed.pkg"), sized(100, false, QByteArray::number(bound + 1)));
        if (!signature.isEmpty()) {
            servePackage(path, goodPackage(), &m_vendor);
            m_server->setRoute(path + QStringLiteral(".sig"), answer(signature));
        }
        auto h = harness(freshFolder(QStringLiteral("work-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        h->downloader.setMaxDownloadSize(bound);
        QSignalSpy copy(&h->downloader, &UpdateDownloader::copyAppToFlash);
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(m_server->url(path));
        QVERIFY(waitEnd(h->downloader));
        QCOMPARE(copy.count(), 0);
        QCOMPARE(failed.count(), 1);
        if (signature.isEmpty())
            QCOMPARE(failed.first().first().toString(), QStringLiteral("Failed: the file on the server is larger than 64 KiB"));
        else
            QCOMPARE(failed.first().first().toString(), QStringLiteral("Download signature failed."));
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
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
        servePackage(QStringLiteral("/full.pkg"), TestFiles::pattern(300 * 1024, 7), &m_vendor);
        auto h = harness(freshFolder(QStringLiteral("work-full-%1").arg(package)));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        // A limit on file sizes stands in for a full disk: the write that
        // meets it stores part of its bytes, the next one fails with a reason.
        struct rlimit original;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
        struct rlimit small = original;
        small.rlim_cur = 100 * 1024 + 123;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        if (package) {
            h->downloader.downloadPackage(m_server->url(QStringLiteral("/full.pkg")));
            waitEnd(h->downloader);
        } else {
            h->downloader.downloadAndInstallUpdate(m_server->url(QStringLiteral("/full.pkg")).toString());
        }
        ::setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previous);
        const QString expected = QStringLiteral("Failed: ") + QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(h->boxes.size(), 1);
        QCOMPARE(h->boxes.first().text, expected);
        QCOMPARE(failed.count(), package ? 1 : 0);
        QVERIFY(h->opened.isEmpty());
        QVERIFY(!QFile::exists(h->downloader.downloadPath()));
    }

    void packageWithoutServer()
    {
        const PackageAppCopier copier(QString(), AppInfo::versionNumber());
        auto h = harness(freshFolder(QStringLiteral("work-noserver")));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(copier.packageUrl());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Failed: no update server is configured for this build"));
        QVERIFY(!h->downloader.isRunning());
    }

    void plainAddressesAreRefused()
    {
        auto h = harness(freshFolder(QStringLiteral("work-plain")));
        QSignalSpy failed(&h->downloader, &UpdateDownloader::downloadFail);
        h->downloader.downloadPackage(QUrl(QStringLiteral("http://127.0.0.1:%1/pkg/app.pkg").arg(m_server->port())));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!h->downloader.isRunning());
    }

    // ---- problem report ----

    void reportAddress()
    {
        ProblemReport::Failure failure;
        failure.sourceFile = QStringLiteral("C:\\build\\src\\main window.cpp");
        failure.line = 42;
        failure.function = QStringLiteral("MainWindow::on_actionAdd_Files_triggered");
        failure.condition = QStringLiteral("a&b=c#d+e");
        const QUrl url = ProblemReport::reportUrl(QStringLiteral("https://report.test"), failure, QString(),
                                                  QStringLiteral("vyrbrendle"));
        QCOMPARE(url.path(), QStringLiteral("/software/reportproblem.php"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 8);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("app"));
        QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("default"));
        QCOMPARE(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("6.2.36L"));
        QCOMPARE(query.queryItemValue(QStringLiteral("condition"), QUrl::FullyDecoded), failure.condition);
        QCOMPARE(query.queryItemValue(QStringLiteral("sourceFile"), QUrl::FullyDecoded), QStringLiteral("main window.cpp"));
        QCOMPARE(query.queryItemValue(QStringLiteral("line")), QStringLiteral("42"));
        QVERIFY(url.fragment().isEmpty());
    }

    void reportSentOnlyWhenAgreed()
    {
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
        ProblemReport::report(failure, QStringLiteral("de_DE"), answerer, m_server->base());
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().contains(QStringLiteral("Filename: vyrfolder.cpp (7)")));

        agree = true;
        ProblemReport::report(failure, QStringLiteral("de_DE"), answerer, m_server->base());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(seen.last(), QStringLiteral("Send Report|Report was sent successful!"));

        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString down = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        ProblemReport::report(failure, QString(), answerer, down);
        QVERIFY(seen.last().startsWith(QStringLiteral("Send Report|Error sending report!\nConnection refused (1)")));
    }
};

QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"
