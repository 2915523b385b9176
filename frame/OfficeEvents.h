#pragma once
#include "frame/GameState.h"

#include <QObject>
#include <QString>

// The screens a rule may ask to be shown, hidden or unloaded.
enum class ScreenId {
    Office,
    Email,
    WriteEmail,
    Guide,
    Files,
    File,
    Calendar,
    Fightbill,
    Fights,
    Awards,
    Telephone,
    Gym
};

// What the contract-offer composer shows when it opens for a boxer: the offer
// text, the addresses, the pending terms (empty where none is pending) and
// which boxer and mail the offer belongs to.
struct OfferDraft {
    QString offertext;
    QString to;
    QString from;
    QString terms[4];  // fights, combined rank, value, percent
    int offerclass = 0;
    int offerrow = -1;
    MailRef offermail;
};

// How the game's rules tell the screens what happened. The rules never touch a
// widget: they emit here, and the screens, connected when they load, act.
class OfficeEvents : public QObject {
    Q_OBJECT
public:
    static OfficeEvents& instance();

signals:
    // The notice board: a notice posted (shown, with its sound played apart),
    // its text alone, or its visibility.
    void noticePosted(const QString& text);
    void boardText(const QString& text);
    void boardVisible(bool visible);

    // The progress display of a long pass: its caption, the bar's filled
    // fraction (0 to 1, drawn over what is already there), the bar emptied, and
    // the end of the pass (both hidden).
    void progressStarted(const QString& caption);
    void progressStepped(double fraction);
    void progressCleared();
    void progressFinished();

    // Automatic advance has stopped.
    void autoAdvanceStopped();
    // The Kudos label's new text ("Kudos: 50000"; empty for none).
    void kudosChanged(const QString& caption);
    // A mail has arrived; the inbox's list no longer matches the table; the
    // plain e-mail icon goes back on the office.
    void newMail();
    void inboxChanged();
    void mailIconReset();

    // Screens to bring to the front, to hide, or to close for good.
    void screenShown(ScreenId screen);
    void screenHidden(ScreenId screen);
    // A screen closed for good: its next use creates it afresh.
    void screenUnloaded(ScreenId screen);
    // The career on file has been replaced or set up again: every screen that
    // shows or holds something of the career before closes for good (the
    // office, the start-up logo, the quick guide and the developer panel stay).
    void careerReplaced();
    // The offer composer opens for a boxer.
    void composerOpened(const OfferDraft& draft);

    // The office telephone rings (the ringing timer on, the ringing picture)
    // or is quiet (no picture, the timer off).
    void phoneRinging(bool ringing);
    // The office's loading caption: the text, shown.
    void loadCaption(const QString& text);
    // The calendar's weekday and date caption; the calendar is shown without
    // being raised above the screen the player is using.
    void calendarShown(const QString& caption);
    // The fight bill's lists, week caption or card have changed
    // (ModFightbill::bill() holds what to show).
    void fightbillChanged();
    // The awards ceremony of the year begins on the awards screen.
    void awardsStarted(int year);

    // A sound to play (a sound id, 0 to 29).
    void soundRequested(int id);
    // The sound voice `index` is to stop.
    void soundStopped(int index);

    // Fight night: a watched bout has been set up and is to be introduced on
    // the fight-night screen; the screen's message timer and crowd timer.
    void fightIntroduced();
    void fightMsgTimer(bool enabled, int interval);
    void fightAmbience(bool enabled);
    // The watched bout: a picture set of the ring view to load (frame code,
    // sub-code); the view to redraw at its angle and positions; the clocks'
    // running states or intervals changed; the captions, bars, marks, panel
    // or message changed (the night's state holds what to show).
    void fightFrame(int framecode, int subcode);
    void fightRedraw();
    void fightTimers();
    void fightDisplay();

    // The error report is shown (true) and closed again (false).
    void errorReport(bool shown);
    // The backup has replaced the game file after a failure.
    void databaseRestored();

    // Text for the clipboard (the error report).
    void clipboardText(const QString& text);

private:
    OfficeEvents() = default;
};

// The office idioms.
// Automatic advance ends: no further day is stepped until the player asks.
void stopauto();
// A notice on the office's notice board, then the "AHEM" sound.
void shownotice(const QString& text);
// The day's rules' notice: as shownotice, with automatic advance stopped
// between the board and the sound.
void postnotice(const QString& text);
// The office telephone rings: the ringing timer and picture, then sound 25.
void ringphone();
// The office telephone goes quiet: no picture, the ringing timer off.
void silencephone();
// The notice board's text alone (its visibility unchanged, no sound).
void boardtext(const QString& text);
// A sound to play.
void playsound(int id);
// A screen to show or hide.
void showscreen(ScreenId screen);
void hidescreen(ScreenId screen);
// A screen to close for good.
void unloadscreen(ScreenId screen);
