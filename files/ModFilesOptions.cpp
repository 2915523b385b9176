/*
 * Carries out the game-options actions: starting a career afresh and renaming a boxer.
 * startnewgame can ask first. It then stops automatic day stepping and runs the new-game build,
 * the setup and the career load in that order, stopping early when the build reports a message.
 * renameboxer checks that the chosen list entry still holds its row, then prompts until checkname
 * accepts or leaves the name unchanged. splitname turns an accepted answer into the surname and
 * first name written back to that row.
 */
#include "files/ModFiles.h"

#include "calendar/ModCalendar.h"
#include "files/ModFilesRows.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"
#include "platform/NameText.h"

namespace ModFiles {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// True for an empty string as well as for one made only of spaces; tabs and other whitespace count
// as content.
bool blanksonly(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

// Strips spaces from the right end only; leading spaces stay, so "  AB  " becomes "  AB".
QString trimright(const QString& s)
{
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

void tryagain(const QString& text) { MsgBox(text, vb::vbOKOnly, QStringLiteral("Please Try Again")); }

}  // namespace

bool startnewgame(bool ask)
{
    TRAIL_BEGIN
    ERL(1);
    // With ask false the question is skipped; any answer but Yes, including the default No button,
    // leaves the game untouched and returns false.
    if (ask &&
        MsgBox(
            QStringLiteral("Are You Sure?") + kCrLf + QStringLiteral("Note: This will delete all existing game data"),
            vb::vbYesNo + vb::vbDefaultButton2 + vb::vbCritical, QStringLiteral("Start New Game")) != vb::vbYes)
        return false;
    ERL(2);
    // Nothing may step a day of the old career while the new one is made.
    stopauto();
    ERL(3);
    const QString told = ModSetup::newgame();
    // A non-empty text from newgame means the new game was not made: it is shown, and neither
    // setup nor the career load runs.
    if (!told.isEmpty()) {
        MsgBox(told, vb::vbExclamation, QStringLiteral("Start New Game"));
        return false;
    }
    ERL(4);
    ModSetup::setup();
    ERL(5);
    ModCalendar::loadcareer();
    TRAIL_END("ModFiles.startnewgame")
    return true;
}

// The checks run in a fixed order, so a blank answer is Empty first, and an answer equal to the
// current name is Unchanged even if a later check would refuse it. NoBlank looks after the right
// trim, so "SMITH " has no inner blank and is refused.
NameAnswer checkname(const QString& answer, const QString& current)
{
    if (blanksonly(answer)) return NameAnswer::Empty;
    if (answer == current) return NameAnswer::Unchanged;
    if (NameHasRefusedCharacter(answer)) return NameAnswer::BadCharacters;
    if (!trimright(answer).contains(QLatin1Char(' '))) return NameAnswer::NoBlank;
    return NameAnswer::Accepted;
}

// Only called for answers checkname accepted, so the trimmed text holds a blank and p is never -1.
// Example: "SMITH  John  " trims to "SMITH  John", p is 5, sname is "SMITH", rest is " John" and
// fname is "John".
void splitname(const QString& answer, QString& sname, QString& fname)
{
    // The surname is what comes before the first blank; the first name is the
    // rest, without the blanks at either end.
    const QString t = trimright(answer);
    const int p = t.indexOf(QLatin1Char(' '));
    sname = t.left(p);
    QString rest = t.mid(p + 1);
    int lead = 0;
    while (lead < rest.size() && rest.at(lead) == QLatin1Char(' ')) ++lead;
    fname = rest.mid(lead);
}

bool renameboxer(const BoxerEntry& entry)
{
    TRAIL_BEGIN
    ERL(1);
    // When stillholds refuses the entry, staletext is shown and nothing is prompted or written.
    if (!stillholds(entry, true)) {
        MsgBox(staletext());
        return false;
    }
    ERL(2);
    const QString prompt = QStringLiteral("Please Enter New Name.") + kCrLf + kCrLf +
                           QStringLiteral("SURNAME Firstname format.") + kCrLf +
                           QStringLiteral("(Surname should be UPPERCASE)");
    for (;;) {
        // The current name is the prompt's default, so OK without editing gives Unchanged.
        const QString answer = InputBox(prompt, QStringLiteral("Boxer Name Entry"), entry.text);
        switch (checkname(answer, entry.text)) {
            case NameAnswer::Empty: tryagain(QStringLiteral("Please Enter New Name or Press OK.")); continue;
            case NameAnswer::BadCharacters: tryagain(kNameRefusal); continue;
            case NameAnswer::NoBlank:
                tryagain(QStringLiteral("Please Enter New Name in SURNAME Firstname format."));
                continue;
            case NameAnswer::Unchanged: return true;
            case NameAnswer::Accepted: {
                ERL(3);
                QString sname, fname;
                splitname(answer, sname, fname);
                // The row is reached by its stored position in the entry's weight class. The name
                // field is rebuilt with one blank between the parts, so extra blanks typed between
                // surname and first name are not kept.
                auto t = rows::open(entry.weight);
                rows::moveto(*t.rs, entry.row);
                t.rs->Edit();
                t.rs->set(QStringLiteral("Sname"), sname);
                t.rs->set(QStringLiteral("Fname"), fname);
                t.rs->set(QStringLiteral("name"), sname + QLatin1Char(' ') + fname);
                t.rs->Update();
                return true;
            }
        }
    }
    TRAIL_END("ModFiles.renameboxer")
}

}  // namespace ModFiles
