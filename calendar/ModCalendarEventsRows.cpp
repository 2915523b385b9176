// The row steps of the day's random events: accidents of the player's boxers,
// the form of the others, fight offers from their managers and free agents.
#include "calendar/ModCalendarEvents.h"

#include "frame/ModEmails.h"
#include "frame/OfficeEvents.h"
#include "platform/Dao.h"
#include "platform/VbText.h"

#include <algorithm>
#include <initializer_list>

namespace ModCalendar {

namespace {

// The whole part of r times scale plus offset: draw(6, 1) gives 1 to 6, and draw(n) gives 0 to n -
// 1 when r is in [0, 1).
int draw(double scale, double offset = 0) { return static_cast<int>(Int(eventdraws().r() * scale + offset)); }

int getInt(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toInt(); }

// The six attributes, in the order of the improvement and decline kinds.
const char* const kAttributes[] = {"endurance", "power", "defence", "speed", "accuracy", "resistance"};

struct Accident {
    const char* title;
    const char* sentences[3];
    int dayspread;  // days out: a whole number from daysmin to daysmin + dayspread - 1
    int daysmin;
    // Indexes into kAttributes; each one listed takes one draw of r, in this order.
    std::initializer_list<int> lowered;  // attribute indexes, in order
};

// Indexed by kind - 1. For example "Back fall." draws 14 to 29 days and lowers speed and accuracy,
// and "Traffic accident." draws 21 to 29 days and lowers all six attributes.
const Accident kAccidents[] = {
    {"Bar attack.",
     {" was involved in a bar fight!", " Bunch of guys really beat him up.", " He will be out of action for "},
     16,
     14,
     {0, 5}},
    {"Sprained wrist.",
     {" has sprained his wrist!", " He was playing sports and fell badly.", " No chance of any action for at least "},
     16,
     14,
     {1, 2}},
    {"Back fall.",
     {" has injured his back!", " He fell down some stairs.", " I doubt he will be better for another "},
     16,
     14,
     {3, 4}},
    {"Flu Virus.",
     {" has a serious Flu Virus!", " He should be ok though.", " Bedrest should see him back in "},
     16,
     14,
     {}},
    {"Blurred Vision.",
     {" has a problem with his eyes!", " He will need rest to fix the problem.", " Should be back in action in "},
     9,
     21,
     {}},
    {"Traffic accident.",
     {" has been involved in a traffic accident!", " He was hit pretty bad.", " He wont be available for "},
     9,
     21,
     {0, 1, 2, 3, 4, 5}},
};

}  // namespace

// For example x = 50 and r = 0.5 give Int(49 * 0.5 + 1), which is 25.
int accidentloss(int x, double r) { return static_cast<int>(Int((x - 1) * r + 1)); }

void accident(dao::Recordset& rs, int stablecount)
{
    EventDraws& d = eventdraws();
    d.reseed();
    // One chance in stablecount + 175, for example 1 in 177 with two boxers; randomevent calls
    // this only for boxers with no injury.
    if (draw(stablecount + 175) != 0) return;
    d.reseed();
    const int kind = draw(6, 1);
    const Accident& a = kAccidents[kind - 1];
    const int days = draw(a.dayspread, a.daysmin);

    rs.Edit();
    rs.set(QStringLiteral("traininjury"), days);
    // The running training programme is cancelled.
    rs.set(QStringLiteral("traindays"), 0);
    for (const char* f :
         {"trainendurance", "trainpower", "traindefence", "trainspeed", "trainaccuracy", "trainresistance"})
        rs.set(QString::fromLatin1(f), 0);
    rs.set(QStringLiteral("traincost"), 0);
    for (int i : a.lowered) {
        const QString f = QString::fromLatin1(kAttributes[i]);
        rs.set(f, accidentloss(rs.get(f).toInt(), d.r()));
    }
    // The full name, the three sentences, the days and " days." make the message.
    rs.set(QStringLiteral("injurymessage"),
           rs.get(QStringLiteral("Fname")).toString() + QStringLiteral(" ") +
               rs.get(QStringLiteral("Sname")).toString() + QString::fromLatin1(a.sentences[0]) +
               QString::fromLatin1(a.sentences[1]) + QString::fromLatin1(a.sentences[2]) + CStr(days) +
               QStringLiteral(" days."));
    rs.set(QStringLiteral("injurytext"), QString::fromLatin1(a.title));
    rs.Update();
    // The telephone rings and automatic advance stops, so the player sees the accident.
    ringphone();
    stopauto();
}

void form(dao::Recordset& rs)
{
    EventDraws& d = eventdraws();
    // Improvement: one chance in 50. Endurance runs to 1000, the others to 100.
    d.reseed();
    if (draw(50) == 0) {
        d.reseed();
        const int kind = draw(6, 1);
        const QString f = QString::fromLatin1(kAttributes[kind - 1]);
        const bool endurance = kind == 1;
        // Endurance gains 100 to 199, the other attributes 1 to 9.
        int v = rs.get(f).toInt() + (endurance ? draw(100, 100) : draw(9, 1));
        // A result of 0 or less, possible only when the stored endurance is -100 or lower, is
        // replaced by a fresh 100 to 199.
        if (endurance && v <= 0) v = draw(100, 100);
        v = std::min(v, endurance ? 1000 : 100);
        rs.Edit();
        rs.set(f, v);
        rs.Update();
    }
    // Decline: one chance in 75, on the value as it stands now. Kinds 1 to 6
    // take off a flat sum, kinds 7 to 12 a share of what lies above the base.
    d.reseed();
    if (draw(75) == 0) {
        d.reseed();
        const int kind = draw(12, 1);
        // Kinds 7 to 12 wrap onto the same six attributes: kind 7 is endurance and kind 12 is
        // resistance.
        const int attribute = (kind - 1) % 6;
        const QString f = QString::fromLatin1(kAttributes[attribute]);
        const bool endurance = attribute == 0;
        const int x = rs.get(f).toInt();
        int loss;
        if (kind <= 6) {
            loss = endurance ? draw(100, 100) : draw(9, 1);
        } else {
            const int base = endurance ? 100 : 1;
            // For example power 60 loses Int(59 * r + 1), so 1 to 59, and endurance 500 loses
            // Int(400 * r + 100), so 100 to 499.
            loss = static_cast<int>(Int((x - base) * d.r() + base));
        }
        rs.Edit();
        // The result is held at 0 when the loss is larger than the value.
        rs.set(f, std::max(x - loss, 0));
        rs.Update();
    }
}

void fightoffer(dao::Recordset& rs, ClassOffer& offer, int stablecount)
{
    EventDraws& d = eventdraws();
    d.reseed();
    // The chance is drawn on every row, whether or not the class can take an offer, so each row
    // uses the same number of draws before the checks.
    if (draw(stablecount + 50) != 0) return;
    // The class must be ready, and this boxer must have fights left on contract and no booking.
    if (!offer.ready || getInt(rs, "contractfights") <= 0 || getInt(rs, "booked") != 0) return;
    d.reseed();
    // Only the drawn federation is tried: its two ranks at most nine apart.
    const bool ubc = draw(2) == 0;
    const int diff = ubc ? offer.rank - getInt(rs, "rank") : offer.gbfrank - getInt(rs, "gbfrank");
    // The offer goes ahead only for ranks in the drawn federation from 9 apart to 9 apart.
    if (diff <= -10 || diff >= 10) return;
    rs.Edit();
    rs.set(QStringLiteral("ubcfightoffer"), ubc);
    // Exactly one of the two federation flags is set.
    rs.set(QStringLiteral("gbffightoffer"), !ubc);
    rs.Update();
    // offer is shared by every row of the class, so at most one offer is made per class a day.
    offer.ready = false;
    ringphone();
    stopauto();
}

void freeagent(dao::Recordset& rs, int weight, int stablecount)
{
    EventDraws& d = eventdraws();
    d.reseed();
    // One chance in 50 - stablecount, so each boxer in the stable makes it a little likelier.
    if (draw(50 - stablecount) != 0) return;
    if (getInt(rs, "contractfights") != 0) return;
    rs.Edit();
    rs.set(QStringLiteral("previousvalue"), rs.get(QStringLiteral("value")));
    rs.set(QStringLiteral("value"), 0);
    rs.set(QStringLiteral("contractfights"), rs.get(QStringLiteral("wantfights")));
    const int wantrank = getInt(rs, "wantrank");
    // A missing rank demand becomes 2, and a missing value demand becomes a fresh draw from 0 to
    // 99, which uses one more r.
    rs.set(QStringLiteral("contractrank"), wantrank <= 0 ? 2 : wantrank);
    const double wantvalue = rs.get(QStringLiteral("wantvalue")).toDouble();
    rs.set(QStringLiteral("contractvalue"), wantvalue <= 0 ? static_cast<double>(draw(100)) : wantvalue);
    rs.set(QStringLiteral("contractpercent"), rs.get(QStringLiteral("wantpercent")));
    for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) rs.set(QString::fromLatin1(f), 0);
    // A pending offer of the player's is withdrawn, and he hears of it.
    bool pending = false;
    for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
        pending = pending || rs.get(QString::fromLatin1(f)).toDouble() >= 0;
    if (pending) {
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            rs.set(QString::fromLatin1(f), -1);
        ModEmails::email(8, weight, getInt(rs, "rank"));
    }
    // lastaction starts again from 0, as it does whenever a contract is made.
    rs.set(QStringLiteral("lastaction"), 0);
    rs.Update();
}

}  // namespace ModCalendar
