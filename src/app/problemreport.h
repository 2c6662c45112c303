#pragma once

#include <QString>
#include <QUrl>

// What happens after a failed assertion: the user is told, and a problem
// report goes to the maker's service when the user agrees.
namespace ProblemReport {

struct Failure {
    QString sourceFile;
    int line = 0;
    QString function;
    QString condition;
};

// The report address: every value percent-encoded, the source file by its
// base name only (build paths stay on this machine).
QUrl reportUrl(const QString &server, const Failure &failure, const QString &language,
               const QString &application);

// The question shown before anything is sent.
QString questionText(const Failure &failure);

// Asks, sends when the user agrees and shows the outcome. The answer hook
// stands in for the two boxes in tests: it gets the box's title and text and
// returns true for OK.
using Answerer = bool (*)(const QString &title, const QString &text);
void report(const Failure &failure, const QString &language, Answerer answerer = nullptr,
            const QString &server = QString());

} // namespace ProblemReport
