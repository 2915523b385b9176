#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The year-end awards: the standings of the seventeen awards and the
// ceremony that reveals them one step at a time.
namespace ModAwards {

// A standings key: at least eight digits, filled with leading zeros.
QString awardkey(long long value);
// The boxer score: record, both rankings and the five attributes (never below 0).
long long boxerscore(int wins, int kos, int draws, int losses, int rank, int gbfrank, int attributes);

// An award's standings: the sorted entries (lowest first), the display names
// best first, and the full ranking "1) <entry>", best first.
struct Standings {
    QStringList entries;
    QStringList details;
    QStringList results;
};
// The boxer of the year of a class (1-15).
Standings classstandings(int weight);
// Pound for pound: every boxer of every class.
Standings poundforpound();
// The manager of the year: the 100 computer managers and the player.
Standings managerstandings();

// The welcome caption and the first line of the result text.
QString welcometext(long long year);
QString resultheader(long long year);

// The ceremony, step by step. What the awards window shows is kept in
// `Display`; the window copies it onto its controls whenever `changed` runs.
class Ceremony {
public:
    enum class State { Hidden, Welcome, Running, Ending };

    struct Display {
        QString message;  // lblMsgDisplay
        bool messagevisible = true;
        QString name = QStringLiteral("Label1");  // lblName
        bool namevisible = true;
        int namefontsize = 12;
        bool framevisible = false;  // fmeMsgDisplay
        bool logovisible = true;    // imgBoxmag
        bool nextvisible = true;
        bool watchvisible = false;
        bool skipvisible = false;
        bool picturevisible = false;  // picAwards
        bool resultsvisible = false;  // lstResults
        bool windowvisible = false;
        bool timerenabled = false;
        int timerinterval = 1500;
    };

    // What the ceremony asks of the window and of the game.
    struct Hooks {
        std::function<void()> changed;       // copy the display onto the controls now
        std::function<void(int)> medal;      // load a medal picture (1-4)
        std::function<void(bool&)> daystep;  // one day step (the calendar's)
        std::function<void()> front;         // bring the window to the front
    };

    Ceremony();
    void setHooks(Hooks hooks);

    // A new ceremony's welcome; while one runs nothing changes.
    void open(long long year);
    // Next: the whole ceremony from the welcome, run by the timer; in the
    // watched presentation, the award after the one waiting.
    void next();
    // The next award, unwatched, started at the end of the one before.
    void gonext();
    // View Awards (true): the watched presentation from the welcome, award by
    // award. Skip Awards (false): the rest of the presentation runs to the end.
    void watch(bool watched);
    // One timer step.
    void tick();
    // A step failed: the ceremony ends where it is, without mail or day step.
    // The ceremony the file owed today no longer holds the calendar on its
    // day; one opened at any other time (the developer panel's) marks nothing.
    void abandon();

    State state() const { return state_; }
    int awardno() const { return awardno_; }
    // The year of the ceremony opened last (0 before any).
    long long year() const { return year_; }
    int awardstep() const { return awardstep_; }
    bool watching() const { return watching_; }
    // A watched award has been revealed and waits for Next.
    bool waiting() const;
    const Display& display() const { return display_; }
    // txtAwards: the result text so far.
    const QString& awardtext() const { return awardtext_; }
    // Set only while the results mail is written.
    const QString& resulttext() const { return resulttext_; }
    const QStringList& details() const { return standings_.details; }
    const QStringList& results() const { return standings_.results; }

private:
    // Every change of state goes through here: the game knows whether a
    // ceremony is under way (GameState::awardsrunning).
    void setstate(State state);
    void startaward(bool fromtimer);
    void announce();
    void standings();
    void reveal(int position, const QString& caption);
    void ending();
    void changed();

    State state_ = State::Hidden;
    int awardno_ = 0;
    long long year_ = 0;
    int awardstep_ = 0;
    bool watching_ = false;
    bool presenting_ = false;
    // Opened on the 31 December that owes it.
    bool owed_ = false;
    QString awardtext_;
    QString resulttext_;
    Standings standings_;
    Display display_;
    Hooks hooks_;
};

}  // namespace ModAwards
