#pragma once
#include <QDate>
#include <QString>

// One e-mail as the inbox listed it: its line in the list (and so its place in
// the table's stored order at the last refill), its Header and its visible line.
// Headers are not unique, so a mail is found again by its place, checked
// against the Header and the line.
struct MailRef {
    int index = -1;
    QString header;
    QString line;
    bool valid() const { return index >= 0; }
};

// The values that cross the game's modules, in one place. Everything else a
// module needs it reads from the game file or takes as a parameter.
struct GameState {
    // The weight class being worked on; the loop variable of most passes over
    // the fifteen classes (16 after a full pass). 0 = none.
    int currentweight = 0;
    // Set by ModWeightCount::weightcounter from a class code.
    QString weighttable;
    QString weightshort;
    QString weightsingular;

    // The boxer whose contract offer is being handled: class code and UBC rank.
    int offerweight = 0;
    int offerrank = 0;
    // The manager's name found by getmanager.
    QString managername;
    // A short note any procedure may leave before a risky step; the error report prints it.
    QString errorinfo;
    // The boxer's unmet demands, one sentence each followed by "$", put
    // together just before they ask for a counter-demands mail.
    QString contractreasons;
    // The player's stable as the day's contract pass found it: the classes
    // holding one of his boxers, and the best UBC or DOD place among them
    // (never above 90), the bar a boxer's average rank must reach before he
    // talks terms.
    int stablecount = 0;
    int beststablerank = 90;

    // The desktop size in pixels as measured at start-up; 0 until then.
    float screenwidth = 0;
    float screenheight = 0;
    // The sound voice made last.
    int soundindex = 0;

    // The last draw of namesets: first name (as listed), surname (capitals),
    // full name (surname, one blank, first name) and the nation's display name;
    // the nation code, its name count and the list line.
    QString firstname;
    QString surname;
    QString fullname;
    QString nationname;
    int nationcode = 0;
    int namecount = 0;
    int nameline = 0;

    // The office notice board's text as last written.
    QString noticeboard;
    // The day step: the new date's day of the month, weekday (Sunday = 1) and
    // month, and the week of the four-week cycle (1 to 4) that the day's rules
    // copy from the career record's `weekcount`.
    int dayofmonth = 0;
    int weekday = 0;
    int monthofyear = 0;
    int cycleweek = 0;
    // The fight bill: the week previewed (1 = this week's fight night) and the
    // date of that fight night. Whether a bill or a night holds the calendar
    // is read from the game file (ModCalendar::nightpending), never kept here.
    int billweek = 1;
    QDate billdate;

    // The inbox: the Header of the mail last shown (empty until one is shown)
    // and the mail shown now (none after a refill of the list).
    QString selectedheader;
    MailRef selectedmail;
};

// The game's one state.
GameState& gs();
// Back to the state of a fresh start (tests).
void resetGameState();

// The game file and its backup, in the game's folder.
inline const QString kGameFile = QStringLiteral("zarvo.mdb");
inline const QString kBackupFile = QStringLiteral("zarvoBUP.mdb");
