#include "fightnight/ModFightNight.h"

#include "calendar/ModCalendar.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <vector>

namespace ModFightNight {

using detail::kCrLf;

namespace {

BoutState g_state;

enum class Setup { Unwatched, Watched, Skipped, NightOver };

// Tonight's card of the class being staged: the booked boxers' rows and
// slots in tonight's ranking order, read once at the class's first bout. Only
// the bouts already fought change ranks, so the order of the pairs still to
// come holds; each boxer is checked again when his bout is set up.
struct Booking {
    std::int64_t row = 0;
    int fightno = 0;
};
std::vector<Booking> g_card;
int g_cardweight = 0;

void readcard(dao::Recordset& rs)
{
    g_card.clear();
    const QString booked = QStringLiteral("booked=1");
    for (rs.FindFirst(booked); !rs.NoMatch(); rs.FindNext(booked))
        g_card.push_back({rs.rowId(), rs.get(QStringLiteral("fightno")).toInt()});
    g_cardweight = gs().currentweight;
}

// Moves to the card's boxer `nth` (0 or 1) of the slot, by his row.
bool findcarded(dao::Recordset& rs, int slot, int nth)
{
    for (const Booking& k : g_card)
        if (k.fightno == slot && nth-- == 0) return detail::findrow(rs, k.row) && detail::isbooked(rs, slot);
    return false;
}

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

// Copies a booked boxer's record into the corner fields of corner 1 or 2.
void copycorner(BoutState& b, const dao::Recordset& rs, int corner)
{
    const bool ubc = b.org == QLatin1String("UBC");
    auto i = [&](const char* f) { return rs.get(QString::fromLatin1(f)).toInt(); };
    auto t = [&](const char* f) { return rs.get(QString::fromLatin1(f)).toString(); };
    const QString first = t("Fname");
    const QString sur = t("Sname");
    const int nightrank = ubc ? i("rank") : i("gbfrank");
    if (corner == 1) {
        b.row1 = rs.rowId();
        b.name1 = t("name");
        b.fullname1 = first + QLatin1Char(' ') + sur;
        b.firstname1 = first;
        b.surname1 = sur;
        b.nation1 = rtrim(t("nation"));
        b.manager1 = rtrim(t("manager"));
        b.weight1 = t("weight");
        b.rank1 = nightrank;
        b.wins1 = i("wins");
        b.losses1 = i("losses");
        b.draws1 = i("draws");
        b.kos1 = i("kos");
        b.fights1 = i("fights");
        b.endurance1 = i("endurance");
        b.power1 = i("power");
        b.defence1 = i("defence");
        b.speed1 = i("speed");
        b.accuracy1 = i("accuracy");
        b.resistance1 = i("resistance");
        b.viewed1 = rs.get(QStringLiteral("viewed")).toBool();
        b.player1 = rs.get(QStringLiteral("player")).toBool();
        b.contractpercent1 = i("contractpercent");
        if (b.player1) b.playercontrol1 = true;
    } else {
        b.row2 = rs.rowId();
        b.name2 = t("name");
        b.fullname2 = first + QLatin1Char(' ') + sur;
        b.firstname2 = first;
        b.surname2 = sur;
        b.nation2 = rtrim(t("nation"));
        b.manager2 = rtrim(t("manager"));
        b.rank2 = nightrank;
        b.otherrank2 = ubc ? i("gbfrank") : i("rank");
        b.wins2 = i("wins");
        b.losses2 = i("losses");
        b.draws2 = i("draws");
        b.kos2 = i("kos");
        b.fights2 = i("fights");
        b.endurance2 = i("endurance");
        b.power2 = i("power");
        b.defence2 = i("defence");
        b.speed2 = i("speed");
        b.accuracy2 = i("accuracy");
        b.resistance2 = i("resistance");
        b.viewed2 = rs.get(QStringLiteral("viewed")).toBool();
        b.player2 = rs.get(QStringLiteral("player")).toBool();
        b.contractpercent2 = i("contractpercent");
        if (b.player2) b.playercontrol2 = true;
    }
}

QString infotext(const QString& first, const QString& sur, const QString& nation, const QString& org, int rank,
                 int fights, int wins, int losses, int draws, int kos)
{
    return first + QLatin1Char(' ') + sur + kCrLf + nation + kCrLf + org + QStringLiteral(" Rank ") + CStr(rank) +
           kCrLf + kCrLf + QStringLiteral(" Fights ") + CStr(fights) + kCrLf + QStringLiteral(" Wins ") + CStr(wins) +
           kCrLf + QStringLiteral(" Losses ") + CStr(losses) + kCrLf + QStringLiteral(" Draws ") + CStr(draws) + kCrLf +
           QStringLiteral(" Kos ") + QStringLiteral(" ( ") + CStr(kos) + QStringLiteral(" ) ");
}

QString introtext(const QString& corner, const QString& first, const QString& sur, const QString& nation, int rank,
                  int fights, int wins, int losses, int draws, int kos)
{
    const QString dash = QStringLiteral(" - ");
    return corner + kCrLf + first + QLatin1Char(' ') + sur + QStringLiteral(" From ") + nation +
           QStringLiteral(" Rank ") + CStr(rank) + kCrLf + QStringLiteral(" Fights ") + CStr(fights) + dash +
           QStringLiteral(" Wins ") + CStr(wins) + dash + QStringLiteral(" Losses ") + CStr(losses) + dash +
           QStringLiteral(" Draws ") + CStr(draws) + dash + QStringLiteral(" Kos ") + QStringLiteral(" ( ") +
           CStr(kos) + QStringLiteral(" ) ");
}

// A bout of the watched class: its texts, and the screen shows it.
void introduce(BoutState& b)
{
    b.unwatched = false;
    b.viewed1 = true;
    b.viewed2 = true;
    b.stratpower1 = b.power1;
    b.stratdefence1 = b.defence1;
    b.stratspeed1 = b.speed1;
    b.strataccuracy1 = b.accuracy1;
    b.stratpower2 = b.power2;
    b.stratdefence2 = b.defence2;
    b.stratspeed2 = b.speed2;
    b.strataccuracy2 = b.accuracy2;
    playsound(4);
    b.TimerAmbience = true;
    emit OfficeEvents::instance().fightAmbience(true);
    b.msgvisible = true;
    detail::showframe(0, 0);
    detail::showframe(51, 1);
    const bool ubcnight = b.org == QLatin1String("UBC");
    b.RedFlag = b.nation1.toUpper() + QStringLiteral("-L");
    detail::showframe(1, 0);
    // A champion shows his belt: the red corner this federation's, the blue
    // corner the other federation's.
    if (b.rank1 == 1) {
        detail::showframe(54, ubcnight ? 1 : 2);
    }
    b.BlueFlag = b.nation2.toUpper() + QStringLiteral("-R");
    detail::showframe(2, 0);
    if (b.otherrank2 == 1) {
        detail::showframe(54, ubcnight ? 3 : 4);
    }
    b.roundcaption = QStringLiteral("Round") + kCrLf + CStr(b.currentround);
    b.timercaption = QStringLiteral("3:00");
    b.timervisible = true;
    b.redinfo =
        infotext(b.firstname1, b.surname1, b.nation1, b.org, b.rank1, b.fights1, b.wins1, b.losses1, b.draws1, b.kos1);
    b.introtext1 = introtext(QStringLiteral("In the Red Corner..."), b.firstname1, b.surname1, b.nation1, b.rank1,
                             b.fights1, b.wins1, b.losses1, b.draws1, b.kos1);
    b.blueinfo =
        infotext(b.firstname2, b.surname2, b.nation2, b.org, b.rank2, b.fights2, b.wins2, b.losses2, b.draws2, b.kos2);
    b.introtext2 = introtext(QStringLiteral("In the Blue Corner..."), b.firstname2, b.surname2, b.nation2, b.rank2,
                             b.fights2, b.wins2, b.losses2, b.draws2, b.kos2);
    b.welcometext = QStringLiteral("Welcome") + kCrLf + QStringLiteral("to a night of ") + kCrLf + b.org +
                    QLatin1Char(' ') + kCrLf + b.weight1 + kCrLf + QStringLiteral(" Boxing");
    b.introvs = QStringLiteral("VS");
    const bool ubc = b.org == QLatin1String("UBC");
    b.rulestext = b.org + QStringLiteral(" Rules: ") +
                  (ubc ? QStringLiteral("Fight can be stopped: YES - 3 Knockdowns: NO - Bell saves boxer: YES - "
                                        "Standing 8 count: NO")
                       : QStringLiteral("Fight can be stopped: NO - 3 Knockdowns: YES - Bell saves boxer: NO - "
                                        "Standing 8 count: YES"));
    b.headertext = b.org + QLatin1Char(' ') + gs().weightsingular + QStringLiteral(" - ") +
                   CStr(b.scheduledrounds - 1) + QStringLiteral(" Rounds");
    // The welcome and the rules come before the class's first bout fought.
    b.msgstep = b.welcomed ? 0 : -1;
    b.welcomed = true;
    b.msgstate = QStringLiteral("INTRO");
    showscreen(ScreenId::Fights);
    emit OfficeEvents::instance().fightIntroduced();
    settmrmsg(true);
}

// The night's end: the player's share credited, the office's Kudos and the
// calendar back, the fight-night screen closed.
void endnight(BoutState& b)
{
    b.TimerAmbience = false;
    emit OfficeEvents::instance().fightAmbience(false);
    do {
        emit OfficeEvents::instance().soundStopped(gs().soundindex);
        --gs().soundindex;
    } while (gs().soundindex > 0);

    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->Edit();
        const double income = static_cast<double>(b.nightincome);
        rs->set(QStringLiteral("playerscore"), rs->get(QStringLiteral("playerscore")).toDouble() + income);
        rs->set(QStringLiteral("currentincome"), rs->get(QStringLiteral("currentincome")).toDouble() + income);
        rs->set(QStringLiteral("watchweight"), 0);
        rs->set(QStringLiteral("nightincome"), 0.0);
        rs->Update();
    }
    b.nightincome = 0;
    settmrmsg(false);
    Progress::finish();
    // The share paid shows on the office; the calendar comes back without
    // being raised above the screen in use.
    ModCalendar::displaykudos();
    ModCalendar::displaycalendar();
    unloadscreen(ScreenId::Fights);
    // The state goes with the screen: the next night starts from nothing.
    b = BoutState{};
}

// A slot without two booked boxers: a lone boxer's booking is cleared. What
// the magazine holds of tonight stays (a night taken up again finds the bouts
// fought before the cut no longer booked); at the main event an earlier
// night's reports give way to tonight's.
void skipslot(BoutState& b, dao::Recordset& rs)
{
    if (detail::findbooked(rs, b.fightslot, 0)) {
        rs.Edit();
        rs.set(QStringLiteral("booked"), 0);
        rs.set(QStringLiteral("fightno"), 0);
        rs.Update();
    }
    if (b.fightslot == 1) {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto mag = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
        mag->Edit();
        detail::storeclassfield(*mag, 0, nullptr);
        mag->Update();
    }
}

// One step of the set-up: the next bout set up, or the night ended.
Setup setupbout()
{
    BoutState& b = g_state;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        b.weekcount = rs->get(QStringLiteral("weekcount")).toInt();
        b.datecount = rs->get(QStringLiteral("datecount")).toDate();
        const bool ubc = b.weekcount == 1 || b.weekcount == 3;
        b.org = ubc ? QStringLiteral("UBC") : QStringLiteral("DOD");
        b.canstop = ubc;
        b.threeknockdowns = !ubc;
        b.bellsaves = ubc;
        b.standingeight = !ubc;
        b.watchweight = rs->get(QStringLiteral("watchweight")).toInt();
        b.awatchweight = rs->get(QStringLiteral("awatchweight")).toInt();
    }
    reset();

    --b.fightslot;
    if (b.fightslot <= 0) {
        b.fightslot = 4;
        b.fightreport.clear();
        ++gs().currentweight;
        if (gs().currentweight >= 16) {
            endnight(b);
            return Setup::NightOver;
        }
    }
    b.scheduledrounds = scheduledroundsof(b.fightslot);
    b.slottitle = slottitleof(b.fightslot);

    ModWeightCount::weightcounter(gs().currentweight);
    Progress::step(gs().currentweight, 15);
    Progress::start(QStringLiteral("Autofights: ") + gs().weighttable);

    // The two booked boxers of the slot, in tonight's ranking order: the
    // better ranked is the red corner. The card read at the class's first
    // bout names them; a card that no longer matches is walked again.
    auto db = modDatabase::OpenDatabase(kGameFile);
    const bool fresh = b.fightslot == 4 || g_cardweight != gs().currentweight;
    auto rs = db->OpenRecordset(fresh ? detail::classsource(b.weekcount) : gs().weighttable);
    if (fresh) readcard(*rs);
    const bool carded = findcarded(*rs, b.fightslot, 1) && findcarded(*rs, b.fightslot, 0);
    if (!carded) {
        rs = db->OpenRecordset(detail::classsource(b.weekcount));
        if (!detail::findbooked(*rs, b.fightslot, 1)) {
            skipslot(b, *rs);
            return Setup::Skipped;
        }
        detail::findbooked(*rs, b.fightslot, 0);
    }
    copycorner(b, *rs, 1);
    if (b.rank1 == 1)
        b.titletext = QStringLiteral("For The ") + b.org + QLatin1Char(' ') + b.weight1 + kCrLf +
                      QStringLiteral(" Championship of the World!");
    if (carded)
        findcarded(*rs, b.fightslot, 1);
    else
        detail::findbooked(*rs, b.fightslot, 1);
    copycorner(b, *rs, 2);

    b.unwatched = true;
    if (b.awatchweight == gs().currentweight) {
        b.viewed1 = true;
        b.viewed2 = true;
    }
    highlights(QStringLiteral("highheader"), b.fullname1, b.fullname2);
    if (!b.automaticnight && b.watchweight == gs().currentweight) {
        introduce(b);
        return Setup::Watched;
    }
    hidescreen(ScreenId::Fights);
    return Setup::Unwatched;
}

}  // namespace

// The night on screen is given up after a failure: the office's progress and
// the calendar come back and the fight-night screen closes. (The screen's
// handler then takes the career up afresh from the file, once the failed
// event's work is undone.)
void abandonnight()
{
    const QDate night = g_state.datecount;
    try {
        settmrmsg(false);
        Progress::finish();
        unloadscreen(ScreenId::Fights);
        ModCalendar::displaycalendar();
    } catch (...) {
    }
    g_state = BoutState{};
    TRAIL_BEGIN
    // The night that failed no longer holds the calendar today: its date is
    // the one the night read, or else the one on file.
    ERL(1);
    QDate day = night;
    if (!day.isValid()) {
        auto db = modDatabase::OpenDatabase(kGameFile);
        day = db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("datecount")).toDate();
    }
    ERL(2);
    if (!day.isValid())
        throw GameError(vberr::TypeMismatch, QStringLiteral("ModFightNight.abandonnight"),
                        QStringLiteral("The fight night could not be called off: the game date on file cannot be "
                                       "read, so the night still holds the calendar."));
    ModCalendar::nightfailed(day);
    TRAIL_END("ModFightNight.abandonnight")
}

namespace {

// A night given up inside a failure: that failure goes on to the report, which
// also says why the night could not be called off, when it could not.
void abandonfailing()
{
    try {
        abandonnight();
    } catch (...) {
        const GameError e = trail::current();
        if (!gs().errorinfo.isEmpty()) gs().errorinfo += QLatin1Char(' ');
        gs().errorinfo += e.description;
    }
}

}  // namespace

namespace detail {

QString classsource(int weekcount)
{
    if (weekcount == 1 || weekcount == 3)
        return QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [rank]");
    if (weekcount == 2 || weekcount == 4)
        return QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [gbfrank]");
    return gs().weighttable;
}

bool isbooked(const dao::Recordset& rs, int slot)
{
    return rs.get(QStringLiteral("booked")).toInt() == 1 && rs.get(QStringLiteral("fightno")).toInt() == slot;
}

bool findbooked(dao::Recordset& rs, int slot, int nth)
{
    const QString booked = QStringLiteral("booked=1");
    for (rs.FindFirst(booked); !rs.NoMatch(); rs.FindNext(booked))
        if (rs.get(QStringLiteral("fightno")).toInt() == slot && nth-- == 0) return true;
    return false;
}

bool findrow(dao::Recordset& rs, std::int64_t row)
{
    if (row == 0 || rs.RecordCount() == 0) return false;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        if (rs.rowId() == row) return true;
    return false;
}

}  // namespace detail

BoutState& state() { return g_state; }

QString slottitleof(int slot)
{
    switch (slot) {
        case 4: return QStringLiteral("6 Round Warmup fight of the evening...");
        case 3: return QStringLiteral("8 Round Undercard fight of the evening...");
        case 2: return QStringLiteral("10 Round Underline fight of the evening...");
        default: return QStringLiteral("12 Round Main event fight of the evening...");
    }
}

int scheduledroundsof(int slot)
{
    switch (slot) {
        case 4: return 7;
        case 3: return 9;
        case 2: return 11;
        default: return 13;
    }
}

void settmrmsg(bool enabled)
{
    g_state.tmrMsg = enabled;
    emit OfficeEvents::instance().fightMsgTimer(enabled, g_state.tmrMsgInterval);
}

void reset()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = g_state;
    static_cast<BoutFightFields&>(b) = BoutFightFields{};
    b.currentround = 1;
    b.roundclock = 300;
    b.playercontrol1 = false;
    b.playercontrol2 = false;
    b.stratpower1 = b.stratpower2 = b.stratdefence1 = b.stratdefence2 = 0;
    b.stratspeed1 = b.stratspeed2 = b.strataccuracy1 = b.strataccuracy2 = 0;
    b.titletext.clear();
    b.frame = 0;
    // A new bout starts with bare stat labels, no cut marks, no belts, no
    // panel and the ring empty of sprites.
    b.powsuffix1.clear(), b.defsuffix1.clear(), b.spdsuffix1.clear(), b.accsuffix1.clear();
    b.powsuffix2.clear(), b.defsuffix2.clear(), b.spdsuffix2.clear(), b.accsuffix2.clear();
    b.redmarks = b.bluemarks = 0;
    b.redbelt = b.bluebelt = 0;
    b.strategyvisible = false;
    b.Timer1 = b.TimerAnim = b.tmrCount = b.tmrCountAnim = false;
    TRAIL_END("frmFights.reset")
}

void init(bool automatic)
{
    TRAIL_BEGIN
    try {
        ERL(1);
        hidescreen(ScreenId::Calendar);
        ERL(2);
        g_state = BoutState{};
        g_state.automaticnight = automatic;
        {
            // The share of bouts a night cut short had settled already.
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            g_state.nightincome = CRound(rs->get(QStringLiteral("nightincome")).toDouble());
        }
        g_cardweight = 0;
        ERL(3);
        gs().currentweight = 1;
        g_state.fightslot = 5;
        ERL(4);
        Progress::clear();
        Progress::start(QStringLiteral("Autofights...Please Wait"));
        ERL(6);
        fightsetup();
    } catch (...) {
        abandonfailing();
        throw;
    }
    TRAIL_END("frmFights.init")
}

void fightsetup()
{
    TRAIL_BEGIN
    for (;;) {
        ERL(1);
        const Setup s = setupbout();
        if (s == Setup::NightOver || s == Setup::Watched) return;
        if (s == Setup::Skipped) continue;
        ERL(2);
        detail::simulate();
        if (g_state.tmrMsg) return;
        ERL(3);
        highlights(QStringLiteral("writedata"), QString(), QString());
    }
    TRAIL_END("frmFights.fightsetup")
}

void nextclicked()
{
    TRAIL_BEGIN
    BoutState& b = g_state;
    b.showwatch = b.shownext = b.showskip = false;
    if (b.msgstate == QLatin1String("RESULT") || b.msgstate == QLatin1String("JUDGES")) b.msgtext.clear();
    detail::display();
    if (b.msgstate == QLatin1String("RESULT") || b.msgstate == QLatin1String("JUDGES")) {
        ERL(1);
        b.tmrMsgInterval = 1500;
        settmrmsg(false);
        ERL(2);
        highlights(QStringLiteral("writedata"), QString(), QString());
        ERL(3);
        try {
            fightsetup();
        } catch (...) {
            abandonfailing();
            throw;
        }
    } else {
        settmrmsg(true);
    }
    TRAIL_END("ModFightNight.nextclicked")
}

void skipclicked()
{
    TRAIL_BEGIN
    ERL(1);
    g_state.tmrMsgInterval = 1;
    settmrmsg(g_state.tmrMsg);
    ERL(2);
    autofight();
    TRAIL_END("ModFightNight.skipclicked")
}

}  // namespace ModFightNight
