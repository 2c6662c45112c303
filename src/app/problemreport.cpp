/*
 * Turns a Failure into a question for the user and, on agreement, into a single GET whose query
 * carries the whole report. report() drives it: questionText() builds the prompt, reportUrl() the
 * address, and OneShotRequest sends it while a progress dialog moves. The call blocks until the
 * outcome has been shown; declining returns before a request is made.
 */
#include "problemreport.h"
#include "vyrdialog.h"

#include "appinfo.h"
#include "buildconfig.h"
#include "httphelper.h"
#include "oneshotrequest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

namespace {

// Backslashes become slashes first, because QFileInfo splits on a backslash only on Windows:
// "C:\src\a.cpp" gives "a.cpp" on every platform.
QString baseName(const QString &sourceFile)
{
    QString name = sourceFile;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(name).fileName();
}

} // namespace

QUrl ProblemReport::reportUrl(const QString &server, const Failure &failure, const QString &language,
                              const QString &application)
{
    // An empty language is sent as "default", so the lang field always has a value.
    return HttpHelper::buildUrl(
        server, QStringLiteral("/software/reportproblem.php"),
        {{QStringLiteral("app"), application},
         {QStringLiteral("ver"), AppInfo::versionText()},
         {QStringLiteral("os"), AppInfo::platformName()},
         {QStringLiteral("lang"), language.isEmpty() ? QStringLiteral("default") : language},
         {QStringLiteral("condition"), failure.condition},
         {QStringLiteral("sourceFile"), baseName(failure.sourceFile)},
         {QStringLiteral("line"), QString::number(failure.line)},
         {QStringLiteral("function"), failure.function}});
}

QString ProblemReport::questionText(const Failure &failure)
{
    // The user sees the full source path here, while the report carries only the base name. In the
    // last line the two-argument arg() fills the lowest place numbers first: the function goes to
    // %3 and the condition to %4.
    return QStringList{
        QStringLiteral("A problem occured during the execution of this application."),
        QStringLiteral("Please click Ok to report this problem or Cancel to quit."),
        QString(),
        QStringLiteral("If you have this same problem more often and can tell us"),
        QStringLiteral("how to reproduce it, please contact ") + QStringLiteral(VYR_SUPPORT_EMAIL),
        QStringLiteral("Please download the latest beta from our download page and verify"),
        QStringLiteral("if the problem is still in the latest beta. The download link for"),
        QStringLiteral("beta releases is at the bottom of the download page."),
        QString(),
        QStringLiteral("Problem data:"),
        QStringLiteral("Filename: %1 (%2)").arg(failure.sourceFile).arg(failure.line),
        QStringLiteral("Function: %3 condition %4").arg(failure.function, failure.condition),
    }.join(QLatin1Char('\n'));
}

void ProblemReport::report(const Failure &failure, const QString &language, Answerer answerer,
                           const QString &server)
{
    const QString question = questionText(failure);
    bool send;
    if (answerer) {
        send = answerer(QStringLiteral("A problem occured"), question);
    } else {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("A problem occured"), question,
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        // Escape or closing the box counts as Cancel, so dismissing the question sends nothing.
        box.setEscapeButton(QMessageBox::Cancel);
        send = execModal(&box) == QMessageBox::Ok;
    }
    if (!send)
        return;

    const QString application = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The server counts every report it gets: a connection reset before
    // its answer must not make it count this one again.
    OneShotRequest http;
    // A timeout of 0 would mean none, and a silent server could then keep the wait below looping.
    http.setTimeout(HttpHelper::DefaultTimeout);

    QProgressDialog progress;
    progress.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setMinimumSize(300, 80);
    progress.setLabelText(QStringLiteral("Sending Report. . ."));
    progress.setCancelButton(nullptr);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    // The bar gains one step per 100 ms poll, so it shows time passed, not bytes sent: about 30
    // after three seconds.
    http.getAndWait(reportUrl(server.isEmpty() ? AppInfo::reportServer() : server, failure, language, application),
                    [&progress] { progress.setValue(progress.value() + 1); });
    progress.setValue(100);
    progress.repaint();
    QThread::msleep(100);
    progress.close();

    // The number goes in before the error text, so a percent sign in that text is not taken for a
    // place to fill.
    const QString outcome = http.error() == 0
        ? QStringLiteral("Report was sent successful!")
        : QStringLiteral("Error sending report!\n%2 (%1)").arg(http.error()).arg(http.errorText());
    if (answerer) {
        // The hook's return value matters only for the question; here it is ignored.
        answerer(QStringLiteral("Send Report"), outcome);
    } else {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Send Report"), outcome, QMessageBox::Ok);
        execModal(&box);
    }
}
