#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The telephone's rules: the phone book, placing a call, booking a fight with
// another manager, the assistant's orders and the calls that come in. The
// telephone screen keeps one Conversation and hands it to every step, so a day
// step that runs between two clicks never changes what the conversation holds.
namespace ModTelephone {

// What one conversation carries from one click to the next.
struct Conversation {
    // Who answered: 0 the assistant, above 0 a manager (his phone-book entry).
    int contactindex = 0;
    QString contactname;
    // The first menu's choice: the mission 1-3, or the weight class 1-15.
    int menuchoice = 0;

    // The career as it stood when the telephone was reset.
    QDate gamedate;
    int cycleweek = 0;
    QString playermanager;

    // The two boxers of a booking, and the offered boxer of an incoming call.
    QString oppfname;
    int oppubcrank = 0;
    int oppgbfrank = 0;
    int oppbooked = 0;
    QString oppmanager;
    int playerubcrank = 0;
    int playergbfrank = 0;
    int playerbooked = 0;
    int weeksahead = 0;
    // Rows of the class table (places in stored order) of the opponent and of
    // the player's boxer; -1 for none. Held from the step that found them.
    int opprow = -1;
    int playerrow = -1;
    // The federation of the terms last quoted.
    bool useUBC = false;

    // The class of the boxers offered for scouting.
    int scoutweight = 0;
    QString subjectname;

    // The incoming call on screen.
    bool ubcoffer = false;
    bool gbfoffer = false;
    bool mandatorycall = false;
    bool stripdecision = false;
    int callweight = 0;
    QString playerboxername;
    int playerfedrank = 0;

    // The rings of the call being placed.
    int ringcount = 0;
    int ringtarget = 0;
};

// The texts of the opening menus: position = weight-class code, or mission.
QStringList weightMenu();
QStringList missionMenu();
inline const QString kAssistant = QStringLiteral("- Assistant");

// Clears the conversation and reads the date, the week and the player's name.
void reset(Conversation& c);
// The phone book in its sorted order: the manager of every heavyweight (a boxer
// of the player's under the manager he came from) and the assistant.
QStringList phonebook();

// Call: the rings before the answer (1 or 2) are drawn afresh and counted from 0.
void placeCall(Conversation& c);
// One ring tick; true when the call is answered now.
bool ringTick(Conversation& c);
// The called party answers: the entry at `index` of the phone book.
void answered(Conversation& c, int index, const QString& entry);

// The purse a bout would bring: base 201 (DOD) or 200 (UBC) for a booking, 200
// for an incoming offer; p and o the two ranks in the federation.
struct Purse {
    long long win = 0;
    long long lose = 0;
    long long total = 0;
};
Purse purse(int base, int p, int o);
QString purseText(const Purse& money, int p, int o);
// Weeks to the first date of a federation's week at least eight weeks ahead.
int firstWeeks(bool useUBC, int cycleweek, int current);

// Booking. The weight step: true when both boxers are free, with the answer.
struct StepAnswer {
    bool ok = false;
    QString text;
    QStringList menu;  // the next menu's entries, in their order
};
StepAnswer weightStep(Conversation& c, int weight);
// The terms under the DOD (0) or the UBC (1): a refusal, or the terms and dates.
StepAnswer termsStep(Conversation& c, int federation);
// A date chosen (1-4): checks the booking again and books it; the answer.
QString confirmBooking(Conversation& c, int date);

// The assistant: the class chosen for a mission (1 search, 3 watch: the
// answer; 2 scouting: the boxers of the class in the menu) and the boxer.
StepAnswer missionClass(Conversation& c, int weight);
QString orderScout(Conversation& c, const QString& boxer);

// Incoming calls: the first item waiting in classes 1-15, if any.
struct Incoming {
    enum Kind { None, Message, Offer } kind = None;
    QString lines[3];
};
Incoming answerphone(Conversation& c);
// The answer to the call on screen (also the "No" of a booking): the fourth line.
QString answerCall(Conversation& c, bool yes);
// The offers of the call's class are cleared; a strip moves the title.
void clearOffers(Conversation& c);

}  // namespace ModTelephone
