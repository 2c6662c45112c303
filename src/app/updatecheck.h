#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

class VYRSettings;

// Asks the update server whether a newer version exists. An XML answer
// offers an update when the version it names is newer than the running one;
// a "not found" answer, or an offer of this or an older version, means there
// is none.
namespace UpdateCheck {

enum UpdateCheckResult {
    UpdateOffered = 0,  // an XML answer: the offer is filled
    ProxyRefused = 1,   // the proxy refused the connection
    NoUpdate = 2,       // the server answered that it has nothing (not found),
                        // or offered a version that is not newer
    NotXml = 3,         // an answer that is no XML document
    CheckFailed = 4,    // the request failed (network, certificate, server error,
                        // an answer other than 200 or one too large)
    NoServer = 5,       // the build names no update server
};

// Bounds on what the server may send: the answer's size, its element
// nesting (the answer needs a few levels; a deep one would exhaust the
// stack of the XML reader) and the length of the release note shown. The
// answer has room for a long note (256 KiB even with its markup written
// as entities), which is cut to the shown length with a mark: a long note
// never costs the offer.
constexpr qint64 MaxAnswerSize = 1024 * 1024;
constexpr int MaxAnswerDepth = 32;
constexpr int MaxReleaseNoteLength = 32 * 1024;

struct Offer {
    QString releaseNote;
    QString version;
    QString url;
};

// What the request needs to know of the running application.
struct Context {
    QString server;            // scheme and host of the update server
    QString language;          // interface language, e.g. "de_DE"
    bool runningFromFlash = false;
    quint64 timeout = 30000;   // milliseconds
};

QUrl checkUrl(const Context &context);
// Interprets a finished request: its network error code, HTTP status and
// body. Only a 200 answer can offer an update, and only of a version newer
// than the running one; offer is filled for an offer only.
UpdateCheckResult interpret(int networkError, int httpStatus, const QString &body, Offer *offer);

// Whether offered is a version number (digits separated by dots) above
// running; "6.3" is newer than "6.2.36", "6.2.36.0" is not.
bool isNewer(const QString &offered, const QString &running);
// Runs the request behind a small progress window and waits for it;
// NoServer at once when the context names no server.
UpdateCheckResult check(const Context &context, Offer *offer, QString *errorText);

// Whether the automatic check is due: interval 1, 2, 3 = every 7, 14, 30
// days, 4 = never, anything else = now. A last check dated in the future (a
// clock that was set back) counts as due.
bool isDue(int interval, const QDate &lastCheck, const QDate &today);
// Reads CheckUpdate and DateCheckUpdate, and when the check is due records
// today and (for interval 0) switches to weekly; true when due. The store is
// written at once, before the check runs: a check that ends the process
// must not be repeated at every start.
bool takeDueCheck(VYRSettings *settings, const QDate &today);

// The text a manual check shows for a result other than an offer; empty
// when it shows nothing.
QString manualCheckMessage(UpdateCheckResult result, const QString &errorText);

} // namespace UpdateCheck
