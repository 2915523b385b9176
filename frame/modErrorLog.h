#pragma once
#include "platform/ErrorTrail.h"

#include <QString>

// The error report: failures are not logged, they travel up the trail to the
// event handler, which hands them here.
namespace modErrorLog {

// The pending error, as the runtime's error object held it.
struct ErrObject {
    long Number = 0;
    QString Source;
    QString Description;
    int Erl = 0;
    void Clear() { *this = ErrObject(); }
};
ErrObject& Err();

// Puts the report in place: every failure that reaches an event stops
// automatic advance and is reported.
void install();

// Shows the report for the pending error under the handler's name (or, when a
// backup exists and the player agrees, restores the backup instead). Never fails.
void ReportError(const QString& handlerName);
// Makes the failure pending and reports it.
void RaiseToReport(const QString& handlerName, const GameError& error);
// The report's text for a failure (what goes on the clipboard).
QString ReportText(const QString& handlerName, const ErrObject& error);

void SaveError();
void RestoreError();
// Every occurrence of `find` replaced, left to right; compare 1 ignores case, 0 exact.
QString ReplaceChars(const QString& text, const QString& find, const QString& replacement, int compare);

}  // namespace modErrorLog
