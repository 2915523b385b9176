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
//
// One owner, one reset: ModCalendar::loadcareer starts every value again when a
// career is taken up from the file (at the start, after a new game, a rollback
// and a failed night, bill or ceremony), keeping only the values of this
// machine and of this career in this session. The groups below say where each
// value comes from and how long it is meant to live.
struct GameState {
    // --- Of this machine: measured or made once, kept for the whole run.

    // The desktop size in pixels as measured at start-up; 0 until then.
    float screenwidth = 0;
    float screenheight = 0;
    // The sound voice made last.
    int soundindex = 0;

    // --- Of this career in this session: kept by the reset, dropped when
    // another career is taken up (forgetgivenup), lost with the run.

    // The day whose fight night, and the year whose awards ceremony, failed
    // and went to the error report: they no longer hold the calendar on that
    // day (ModCalendar::nightfailed, ModCalendar::awardsfailed).
    QDate nightfailed;
    long long awardsfailed = 0;
    // A new game, a rollback or the start takes a career up through the
    // set-up: what another career gave up is owed again in this one.
    void forgetgivenup()
    {
        nightfailed = QDate();
        awardsfailed = 0;
    }

    // --- Taken from the game file: set by the reset and by each day step.

    // The day step: the date's day of the month, weekday (Sunday = 1) and
    // month, and the week of the four-week cycle (1 to 4) that the day's rules
    // copy from the career record's `weekcount`.
    int dayofmonth = 0;
    int weekday = 0;
    int monthofyear = 0;
    int cycleweek = 0;

    // --- Kept from one event to the next while the player works a screen;
    // not on file. The reset empties them.

    // The fight bill: the week previewed (1 = this week's fight night) and the
    // date of that fight night, worked out from the file with each bill.
    // Whether a bill or a night holds the calendar is read from the game file
    // (ModCalendar::nightpending), never kept here.
    int billweek = 1;
    QDate billdate;
    // The inbox: the Header of the mail last shown (empty until one is shown)
    // and the mail shown now (none after a refill of the list).
    QString selectedheader;
    MailRef selectedmail;
    // The boxer whose contract offer is being handled: class code and UBC rank,
    // read from the offer mail's Header when it is shown (or set by the files
    // screen's offer) and used by the answer to it.
    int offerweight = 0;
    int offerrank = 0;
    // The office notice board's text as last written.
    QString noticeboard;
    // The awards ceremony is under way: Next or View Awards has started its
    // awards, and it has neither ended nor failed. Set by the ceremony itself;
    // the day step reads it (a ceremony under way holds the calendar).
    bool awardsrunning = false;
    // The best UBC or DOD place among the player's boxers (never above 90), the
    // bar a boxer's average rank must reach before he talks terms. The day's
    // contract pass sets it to 90 as it starts and lowers it to each place of
    // the player's boxers it reads; the reset puts it back to 90.
    int beststablerank = 90;

    // --- Held for one event or one pass: each pass sets them before it reads
    // them. The reset empties them.

    // The weight class being worked on; the loop variable of most passes over
    // the fifteen classes (16 after a full pass). 0 = none. A fight night
    // carries it from one clock tick to the next: the class now in the ring.
    int currentweight = 0;
    // Set by ModWeightCount::weightcounter from a class code.
    QString weighttable;
    QString weightshort;
    QString weightsingular;
    // The manager's name found by getmanager.
    QString managername;
    // A short note any procedure may leave before a risky step; the error report prints it.
    QString errorinfo;
    // The boxer's unmet demands, one sentence each followed by "$", put
    // together just before they ask for a counter-demands mail.
    QString contractreasons;
    // The classes holding one of the player's boxers, as the day's contract
    // pass found them; the day's random events read it in the same step.
    int stablecount = 0;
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
};

// The game's one state.
GameState& gs();
// Back to the state of a fresh start, the machine's values included (tests).
void resetGameState();

// The game file and its backup, in the game's folder.
inline const QString kGameFile = QStringLiteral("zarvo.mdb");
inline const QString kBackupFile = QStringLiteral("zarvoBUP.mdb");
