#include "frame/modErrorLog.h"

#include "BuildSettings.h"
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "platform/Dao.h"
#include "platform/Dialogs.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace modErrorLog {

namespace {
ErrObject g_saved;

// The rollback did not take place; the report goes on.
struct NotRestored {};

const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

ErrObject& Err()
{
    static ErrObject e;
    return e;
}

void SaveError() { g_saved = Err(); }

void RestoreError()
{
    Err().Clear();
    Err().Description = g_saved.Description;
    Err().Number = g_saved.Number;
    Err().Source = g_saved.Source;
}

QString ReplaceChars(const QString& text, const QString& find, const QString& replacement, int compare)
{
    if (find.isEmpty()) return text;
    const Qt::CaseSensitivity cs = compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result;
    QString rest = text;
    qsizetype p = rest.indexOf(find, 0, cs);
    while (p >= 0) {
        result += rest.left(p) + replacement;
        rest = rest.mid(p + find.size());
        p = rest.indexOf(find, 0, cs);
    }
    return result + rest;
}

QString ReportText(const QString& handlerName, const ErrObject& e)
{
    const QString gap = kCrLf + kCrLf + QLatin1Char('\t');
    QString text = QStringLiteral("An error has occurred.  Contact ") + QString::fromUtf8(BuildSettings::SupportMail) +
                   QStringLiteral(" with the following information:");
    text += gap + QStringLiteral("Version: ") + QString::number(BuildSettings::VersionMajor) + QLatin1Char('.') +
            QString::number(BuildSettings::VersionMinor) + QLatin1Char('.') +
            QString::number(BuildSettings::VersionRevision);
    text += gap + QStringLiteral("Function: ") + handlerName;
    // One procedure a line; a trail whose innermost source is empty would
    // otherwise end the block in a blank line.
    QString source = e.Source;
    while (source.endsWith(QLatin1Char(':'))) source.chop(1);
    text += gap + QStringLiteral("Error Source: ") + kCrLf + QStringLiteral("\t\t") +
            ReplaceChars(source, QStringLiteral(":"), kCrLf + QStringLiteral("\t\t"), 1);
    text += gap + QStringLiteral("Error Number: ") + QString::number(e.Number);
    text += gap + QStringLiteral("Error Description: ") + e.Description;
    text += gap + QStringLiteral("Additional Information: ") + gs().errorinfo + kCrLf + kCrLf;
    if (e.Erl != 0) text += QStringLiteral("\tLast known line number: ") + QString::number(e.Erl);
    text += kCrLf + kCrLf +
            QStringLiteral("THIS INFORMATION HAS BEEN COPIED TO THE CLIPBOARD. PASTE IT INTO A SUPPORT REQUEST EMAIL.");
    return text;
}

void ReportError(const QString& handlerName)
{
    const ErrObject e = Err();
    g_saved = ErrObject();

    // A file another program holds, or a full disk, is not a fault of the
    // career: the player reads what to do, and no backup is offered.
    if (e.Number == dao::err::FileBusy || e.Number == dao::err::FileLocked || e.Number == dao::err::DiskFull) {
        try {
            const QString shown = QDir::toNativeSeparators(GamePath(kGameFile));
            const QString said =
                e.Number == dao::err::DiskFull
                    ? QStringLiteral("The game file cannot be written because the disk is full:") + kCrLf + shown +
                          kCrLf + kCrLf +
                          QStringLiteral(
                              "What you just did was not saved. Please make room on the disk, then try "
                              "again.")
                    : QStringLiteral("The game file is in use by another program:") + kCrLf + shown + kCrLf + kCrLf +
                          QStringLiteral(
                              "What you just did was not saved. Please close the other program, then try "
                              "again.");
            MsgBox(said, vb::vbExclamation + vb::vbOKOnly, defaultMsgTitle());
        } catch (...) {
        }
        Err().Clear();
        return;
    }

    // Nothing below may fail the report.
    try {
        const QString backup = GamePath(kBackupFile);
        if (QFileInfo::exists(backup)) {
            const QString game = GamePath(kGameFile);
            // Where the file the backup replaces will lie.
            const QString question =
                QStringLiteral("An error has occurred. ") + kCrLf + kCrLf +
                QStringLiteral("A backup of the database was created before you last booked a fight.") + kCrLf + kCrLf +
                QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf +
                QStringLiteral("Note: This may not solve the error. If not skip this step next time.") + kCrLf + kCrLf +
                QStringLiteral("Yes keeps the present game file as ") +
                QDir::toNativeSeparators(ModSetup::keptgamename(game)) + QStringLiteral(".");
            if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes) {
                // Only a whole backup may replace the game file; anything else
                // would lose the career for good.
                if (!ModSetup::isgamefile(backup)) {
                    MsgBox(QStringLiteral("The backup could not be used: it is damaged or incomplete.") + kCrLf +
                               kCrLf + QStringLiteral("Your game file has not been changed."),
                           vb::vbExclamation, QStringLiteral("Database Rollback"));
                } else {
                    // The game file is kept under a name of its own, then the
                    // backup takes its place in one rename: the game is never
                    // left without a file, and the file replaced is never lost.
                    int why = 0;
                    bool swapped = false;
                    try {
                        // A file kept earlier that holds the game file as it
                        // is stays, whatever the swap does.
                        const bool fresh = !QFileInfo::exists(ModSetup::keptgamename(game));
                        const QString kept = ModSetup::keepreplaced(game, &why);
                        if (!kept.isEmpty()) {
                            swapped = dao::renameDatabase(backup, game);
                            if (!swapped) {
                                why = errno;
                                if (fresh) dao::removeDatabaseFiles(kept);
                            }
                        }
                    } catch (...) {
                    }
                    if (!swapped) {
                        // Nothing was replaced: the player is told so, and the
                        // report follows.
                        MsgBox(QStringLiteral("The backup could not be put in place of the game file") +
                                   (why == ENOSPC || why == EDQUOT ? QStringLiteral(" because the disk is full:")
                                                                   : QStringLiteral(":")) +
                                   kCrLf + QDir::toNativeSeparators(game) + kCrLf + kCrLf +
                                   QStringLiteral("Your game file has not been changed."),
                               vb::vbExclamation, QStringLiteral("Database Rollback"));
                        throw NotRestored{};
                    }
                    try {
                        dao::unit::begin();
                        ModSetup::setup();
                        ModCalendar::loadcareer();
                        dao::unit::end(true);
                    } catch (...) {
                        try {
                            dao::unit::end(false);
                        } catch (...) {
                        }
                    }
                    Err().Clear();
                    emit OfficeEvents::instance().databaseRestored();
                    return;
                }
            }
        }
    } catch (...) {
    }

    QString text;
    try {
        text = ReportText(handlerName, e);
    } catch (...) {
    }
    try {
        emit OfficeEvents::instance().clipboardText(text);
    } catch (...) {
    }
    try {
        MsgBox(text, vb::vbCritical + vb::vbOKOnly, defaultMsgTitle());
    } catch (...) {
    }
    Err().Clear();
}

void install()
{
    EventScope::setFailureHandler([](const QString& handlerName, const GameError& error) {
        try {
            stopauto();
        } catch (...) {
        }
        // The screens' clocks wait while the report is up.
        emit OfficeEvents::instance().errorReport(true);
        RaiseToReport(handlerName, error);
        emit OfficeEvents::instance().errorReport(false);
    });
}

void RaiseToReport(const QString& handlerName, const GameError& error)
{
    Err().Number = error.number;
    Err().Source = error.source;
    Err().Description = error.description;
    Err().Erl = error.line;
    ReportError(handlerName);
}

}  // namespace modErrorLog
