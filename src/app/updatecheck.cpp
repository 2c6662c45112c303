/*
 * Builds the request for a newer version, waits for the answer and turns it into one result code,
 * and decides when the automatic check is due. check() gets its address from checkUrl(), fetches
 * it and hands error, status and body to interpret(), which does no network access itself.
 * interpret() sorts out failures first, then parses the XML and lets isNewer() decide whether
 * there is an offer. Separately, takeDueCheck() asks isDue() and stores the new date in the
 * settings.
 */
#include "updatecheck.h"

#include "appinfo.h"
#include "httphelper.h"
#include "releasenote.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QThread>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Walks the answer without recursion; false when it nests deeper than
// maxDepth or is not well-formed.
bool nestsWithin(const QString &body, int maxDepth)
{
    QXmlStreamReader reader(body);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // depth counts the open elements, the root being 1. With a limit of 32 the 33rd level
            // ends the walk at its start tag, before interpret() builds a document tree from the
            // body.
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after a parse error, so a truncated body leaves the loop normally and
    // is told apart only here.
    return !reader.hasError();
}

// A version number and nothing else ("6.3", "7.0.1"): its parts without
// trailing zeros; empty otherwise.
QVector<int> versionParts(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (text.size() > 64)
        return {};
    QVector<int> numbers;
    for (const QString &part : parts) {
        // Nine digits at most keep toInt() in range: 999999999 fits an int, ten digits might not.
        // An empty text splits into one empty part and ends here, as do "6." and "6..3".
        if (part.isEmpty() || part.size() > 9)
            return {};
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        numbers.append(part.toInt());
    }
    // "7.0.0" becomes {7} and so equals "7". The first number stays even when it is 0, because an
    // empty list means no version at all.
    while (numbers.size() > 1 && numbers.last() == 0)
        numbers.removeLast();
    return numbers;
}

QString firstText(const QDomDocument &document, const QString &tag)
{
    const QDomNodeList nodes = document.elementsByTagName(tag);
    return nodes.isEmpty() ? QString() : nodes.at(0).toElement().text();
}

} // namespace

QUrl UpdateCheck::checkUrl(const Context &context)
{
    return HttpHelper::buildUrl(context.server, QStringLiteral("/cfu_brendle.php"),
                                {{QStringLiteral("ver"), AppInfo::versionNumber()},
                                 {QStringLiteral("os"), AppInfo::platformName()},
                                 {QStringLiteral("lang"), context.language},
                                 {QStringLiteral("con"), QStringLiteral("base")},
                                 {QStringLiteral("installed"),
                                  context.runningFromFlash ? QStringLiteral("0") : QStringLiteral("1")}});
}

UpdateCheck::UpdateCheckResult UpdateCheck::interpret(int networkError, int httpStatus, const QString &body,
                                                      Offer *offer)
{
    if (networkError == QNetworkReply::ProxyConnectionRefusedError)
        return ProxyRefused;
    // Has to come before the general error test, which would turn a missing page into a failed
    // check.
    if (networkError == QNetworkReply::ContentNotFoundError)
        return NoUpdate;
    if (networkError != QNetworkReply::NoError)
        return CheckFailed;
    // A redirect or any other status is no offer, whatever its body holds.
    if (httpStatus != 200)
        return CheckFailed;
    if (!nestsWithin(body, MaxAnswerDepth)) {
        LOG_E << "the update answer is not well-formed or nests deeper than" << MaxAnswerDepth << "levels";
        qDebug() << "setContent returned" << false;
        return NotXml;
    }
    QDomDocument document;
    if (!document.setContent(body, false)) {
        qDebug() << "setContent returned" << false;
        return NotXml;
    }
    const QString version = firstText(document, QStringLiteral("version")).trimmed();
    // An answer without a version element gives an empty text here, which isNewer() rejects, so
    // well-formed XML of another kind ends as NoUpdate and not as NotXml.
    if (!isNewer(version, AppInfo::versionNumber())) {
        LOG_I << "the server offers version" << version.left(64) << "which is not newer than"
              << AppInfo::versionNumber();
        return NoUpdate;
    }
    if (offer) {
        offer->releaseNote = ReleaseNote::shortened(firstText(document, QStringLiteral("ReleaseNote")), MaxReleaseNoteLength);
        offer->version = version;
        offer->url = firstText(document, QStringLiteral("url"));
    }
    return UpdateOffered;
}

bool UpdateCheck::isNewer(const QString &offered, const QString &running)
{
    // One unreadable version on either side is enough for false. Running "6.2" and offered "6.2.1"
    // give {6,2} and {6,2,1}, which is newer; "7.0" against "7" gives {7} twice, which is not.
    const QVector<int> offer = versionParts(offered);
    const QVector<int> current = versionParts(running);
    if (offer.isEmpty() || current.isEmpty())
        return false;
    // Parts compared in order; a longer number with the same start is newer.
    return std::lexicographical_compare(current.begin(), current.end(), offer.begin(), offer.end());
}

UpdateCheck::UpdateCheckResult UpdateCheck::check(const Context &context, Offer *offer, QString *errorText)
{
    if (context.server.isEmpty()) {
        LOG_I << "no update server is configured";
        if (errorText)
            *errorText = QCoreApplication::translate("MainWindow", "no update server is configured for this build");
        return NoServer;
    }
    HttpHelper http;
    http.setTimeout(context.timeout);
    http.setMaxBodySize(MaxAnswerSize);

    QProgressDialog progress;
    progress.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setMinimumSize(380, 80);
    progress.setLabelText(QCoreApplication::translate("MainWindow", "Checking for updates... please wait"));
    progress.setCancelButton(nullptr);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();

    // The callback refers to the window on this stack frame, so it must not run after this
    // function returns. It counts calls, not bytes: the bar shows activity, no real share.
    http.getAndWait(checkUrl(context), [&progress] { progress.setValue(progress.value() + 1); });

    progress.setValue(100);
    progress.repaint();
    QThread::msleep(100);
    progress.close();

    QString failure = http.errorText();
    if (http.error() != 0) {
        LOG_E << "update check failed:" << http.error() << http.errorText();
    } else if (http.httpStatus() != 200) {
        LOG_E << "update check failed: the server answered with status" << http.httpStatus();
        // A status other than 200 can come without a network error, a redirect for example; the
        // text is made here so that CheckFailed has a reason to show.
        failure = QCoreApplication::translate("UpdateCheck", "the server answered with status %1")
                      .arg(http.httpStatus());
    }
    if (errorText)
        *errorText = failure;
    return interpret(http.error(), http.httpStatus(), http.body(), offer);
}

bool UpdateCheck::isDue(int interval, const QDate &lastCheck, const QDate &today)
{
    // Negative for a date in the past: a check 8 days ago gives -8, and -8 + 7 < 0 makes the
    // weekly one due, while 7 days ago gives 0 and is not yet due. Without a valid date it is 0,
    // which leaves intervals 1 to 3 waiting.
    const qint64 days = lastCheck.isValid() ? today.daysTo(lastCheck) : 0;
    LOG_I << "Update interval" << interval;
    LOG_I << "Last check for updates was on" << lastCheck.toString();
    LOG_I << "Days since last check for updates" << -days;
    if (days > 0)
        return interval != 4;
    switch (interval) {
    case 4:
        return false;
    case 3:
        return days + 30 < 0;
    case 2:
        return days + 14 < 0;
    case 1:
        return days + 7 < 0;
    default:
        return true;
    }
}

bool UpdateCheck::takeDueCheck(VYRSettings *settings, const QDate &today)
{
    const int interval = settings->value(QStringLiteral("CheckUpdate"), 0).toInt();
    const QDate last = settings->value(QStringLiteral("DateCheckUpdate")).toDate();
    if (!isDue(interval, last, today))
        return false;
    settings->setValue(QStringLiteral("DateCheckUpdate"), today);
    // A missing setting reads as 0, which is due at once; from then on the weekly rule and the
    // date just stored apply.
    if (interval == 0)
        settings->setValue(QStringLiteral("CheckUpdate"), 1);
    if (settings->write() != 0)
        LOG_E << "cannot write the settings after the update check";
    return true;
}

QString UpdateCheck::manualCheckMessage(UpdateCheckResult result, const QString &errorText)
{
    switch (result) {
    case NoUpdate:
        return QCoreApplication::translate("UpdateConfigDialog", "Thank you for using %1\nYou are using %1 %2. There are currently no updates available.\nPlease try again later.")
            .arg(AppInfo::productName(), AppInfo::versionText());
    case NoServer:
        return QCoreApplication::translate("UpdateConfigDialog", "No update server is configured for this build, so it cannot check for updates.");
    case ProxyRefused:
    case CheckFailed:
        return QCoreApplication::translate("UpdateConfigDialog", "The update check failed: %1").arg(errorText);
    // UpdateOffered and NotXml end here, so a manual check says nothing about an answer that is no
    // XML.
    default:
        return QString();
    }
}
