#include "calendar/ModCalendar.h"

#include "fightnight/ModFightNight.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"

#include <QFileInfo>

#include <cmath>
#include <vector>

namespace ModCalendar {

namespace {

// What the day step writes into the error report's additional information
// before each stage, so that a failure names the stage it reached.
const char* const kStage[] = {
    "",
    "updatecalendar - Do offer before advancing calendar",
    "updatecalendar - Do add the day, setup kudos display",
    "updatecalendar - assistant mission",
    "updatecalendar - weekday is going to be Monday",
    "updatecalendar - weekday is going to be Friday",
    "updatecalendar - weekday is going to be Saturday",
    "updatecalendar - new month, update finances",
    "updatecalendar - awards night tomorrow, stop auto",
    "updatecalendar - last day of the year, stop auto",
    "updatecalendar - new year, do retirements and stop auto calendar",
    "updatecalendar - contracts",
    "updatecalendar - dayupdate",
    "updatecalendar - randomevent",
    "updatecalendar - trainingupdate",
    "updatecalendar - update display & show calendar",
};

const char* const kWeekdayName[] = {"",           "Sunday ",   "Monday ", "Tuesday ",
                                    "Wednesday ", "Thursday ", "Friday ", "Saturday "};

bool g_stepping = false;
// What the running day shows once it has committed: the screens it opens.
std::vector<std::function<void()>> g_afterDay;

struct Stepping {
    Stepping()
    {
        g_stepping = true;
        g_afterDay.clear();
    }
    ~Stepping()
    {
        g_stepping = false;
        g_afterDay.clear();
    }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;
};

void stage(int n) { gs().errorinfo = QString::fromLatin1(kStage[n]); }

std::shared_ptr<dao::Recordset> careerRecord(Database& db)
{
    return db.OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
}

// The Kudos label's text: the balance rounded to a whole number (a half to
// the even neighbour), beyond the 32-bit range as a 64-bit number.
QString kudosCaption(double balance)
{
    constexpr double kLimit = 9.2e18;
    long long whole = 0;
    if (std::isnan(balance))
        whole = 0;
    else if (balance >= kLimit)
        whole = static_cast<long long>(kLimit);
    else if (balance <= -kLimit)
        whole = -static_cast<long long>(kLimit);
    else
        whole = CRound(balance);
    return QStringLiteral("Kudos: ") + QString::number(whole);
}

DayRules gameRules()
{
    DayRules r;
    r.missionupdate = [](bool ooc, bool scout) { missionupdate(ooc, scout); };
    r.weekupdate = [] { weekupdate(); };
    r.fightbill = [](int week) { ModFightbill::fightbill(week); };
    r.fightnight = [](bool automatic) { ModFightNight::init(automatic); };
    r.monthupdate = [](int month) { monthupdate(month); };
    r.retirements = [] { ModSetup::retirements(); };
    r.contracts = [] { contracts(); };
    r.dayupdate = [] { dayupdate(); };
    r.randomevent = [] { randomevent(); };
    r.trainingupdate = [] { trainingupdate(); };
    return r;
}

// True when some boxer's fight offer waits on the telephone; the pass leaves
// `currentweight` at the class of the offer (16 without one).
bool offerWaiting()
{
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ModWeightCount::weightcounter(gs().currentweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
        rs->FindFirst(QStringLiteral("ubcfightoffer=true"));
        if (rs->NoMatch()) rs->FindFirst(QStringLiteral("gbffightoffer=true"));
        if (!rs->NoMatch()) return true;
    }
    return false;
}

// The Friday warning: the player's boxers booked on this week's fight night.
void fridayWarning()
{
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ModWeightCount::weightcounter(gs().currentweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
        for (; !rs->eof(); rs->MoveNext()) {
            if (!rs->get(QStringLiteral("player")).toBool() || rs->get(QStringLiteral("booked")).toInt() != 1) continue;
            if (gs().noticeboard.isEmpty())
                postnotice(QStringLiteral("Your ") + gs().weighttable + QStringLiteral(" fight is tomorrow!"));
            else
                postnotice(QStringLiteral("Your have boxers fighting tomorrow!"));
        }
    }
}

}  // namespace

DayRules& dayrules()
{
    static DayRules rules = gameRules();
    return rules;
}

void resetdayrules() { dayrules() = gameRules(); }

QString calendarcaption(const QDate& date)
{
    return QString::fromLatin1(kWeekdayName[Weekday(date)]) + QStringLiteral("\r\n") + DateText(date);
}

QString todaycaption()
{
    // Only a caption: a file that cannot be read shows none, and the failure
    // is left to the event that reads the file for the game.
    try {
        const QString file = GamePath(kGameFile);
        if (!QFileInfo::exists(file)) return QString();
        if (!modDatabase::TableExists(*dao::EngineDb::open(file), QStringLiteral("GameData"))) return QString();
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = careerRecord(*db);
        if (career->eof()) return QString();
        return calendarcaption(career->get(QStringLiteral("datecount")).toDate());
    } catch (...) {
        return QString();
    }
}

void displaykudos()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    const double balance = careerRecord(*db)->get(QStringLiteral("playerscore")).toDouble();
    emit OfficeEvents::instance().kudosChanged(kudosCaption(balance));
    TRAIL_END("ModCalendar.displaykudos")
}

void displaycalendar()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    ERL(2);
    const QDate date = careerRecord(*db)->get(QStringLiteral("datecount")).toDate();
    ERL(3);
    emit OfficeEvents::instance().calendarShown(calendarcaption(date));
    TRAIL_END("ModCalendar.displaycalendar")
}

bool daystepping() { return g_stepping; }

bool cardunfought()
{
    TRAIL_BEGIN
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(1);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QString::fromLatin1(ModWeightCount::names(c).table), dao::dbOpenDynaset);
        ERL(2);
        rs->FindFirst(QStringLiteral("booked=1"));
        if (!rs->NoMatch()) return true;
    }
    return false;
    TRAIL_END("ModCalendar.cardunfought")
}

bool nightpending()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    const QDate date = careerRecord(*db)->get(QStringLiteral("datecount")).toDate();
    db.reset();
    ERL(2);
    return date.isValid() && Weekday(date) == 7 && cardunfought();
    TRAIL_END("ModCalendar.nightpending")
}

void nightfailed(const QDate& night) { gs().nightfailed = night; }

void awardsfailed(long long year) { gs().awardsfailed = year; }

bool awardspending()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = careerRecord(*db);
    const QDate date = career->get(QStringLiteral("datecount")).toDate();
    return date.isValid() && date.month() == 12 && date.day() == 31 &&
           career->get(QStringLiteral("awardsheld")).toDate() != date;
    TRAIL_END("ModCalendar.awardspending")
}

namespace {

// The night that holds the calendar comes to the front: the night on screen,
// or else its bill, prepared afresh when none is ready.
void frontnight()
{
    if (ModFightNight::state().fightslot > 0) {
        showscreen(ScreenId::Fights);
        return;
    }
    if (ModFightbill::bill().playerlist < 0) dayrules().fightbill(1);
    showscreen(ScreenId::Fightbill);
}

// The year's awards ceremony comes to the front: its welcome, or the award
// that waits for the player.
void frontawards()
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    const QDate date = careerRecord(*db)->get(QStringLiteral("datecount")).toDate();
    db.reset();
    emit OfficeEvents::instance().awardsStarted(date.year());
}

}  // namespace

void loadcareer()
{
    TRAIL_BEGIN
    ERL(1);
    // Nothing of the career before goes on: no automatic advance, no screen,
    // no ringing, no notice, no progress.
    stopauto();
    emit OfficeEvents::instance().careerReplaced();
    silencephone();
    boardtext(QString());
    emit OfficeEvents::instance().boardVisible(false);
    Progress::finish();
    ERL(2);
    // The values kept between events start again; the day's from the file.
    GameState fresh;
    fresh.screenwidth = gs().screenwidth;
    fresh.screenheight = gs().screenheight;
    fresh.soundindex = gs().soundindex;
    fresh.nightfailed = gs().nightfailed;
    fresh.awardsfailed = gs().awardsfailed;
    gs() = fresh;
    ModFightNight::state() = BoutState{};
    ModFightbill::resetbill();
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = careerRecord(*db);
        const QDate date = career->get(QStringLiteral("datecount")).toDate();
        gs().dayofmonth = date.day();
        gs().weekday = Weekday(date);
        gs().monthofyear = date.month();
        gs().cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }
    ERL(3);
    displaykudos();
    showscreen(ScreenId::Office);
    // What the file owes comes back in front: the night before the awards.
    ERL(4);
    if (awardspending()) frontawards();
    ERL(5);
    if (nightpending()) frontnight();
    TRAIL_END("ModCalendar.loadcareer")
}

bool updatecalendar(bool autoadvance)
{
    // One day at a time: a call from inside a running step changes nothing.
    if (g_stepping) return false;
    TRAIL_BEGIN
    ERL(1);
    // This week's fight night, and then the year's awards, hold the calendar,
    // unless they failed today: the day then goes on without them. A night
    // or a ceremony tried again holds it all the same while it is under way
    // (a bout on screen, awards started), until it ends or fails.
    QDate today;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        today = careerRecord(*db)->get(QStringLiteral("datecount")).toDate();
    }
    const bool nightowed = nightpending();
    const bool nightonscreen = ModFightNight::state().fightslot > 0;
    const bool nightgivenup = nightowed && !nightonscreen && today.isValid() && gs().nightfailed == today;
    if (nightowed && !nightgivenup) {
        stopauto();
        frontnight();
        return false;
    }
    const bool awardsowed = awardspending();
    const bool awardsunderway = gs().awardsrunning;
    const bool awardsgivenup = awardsowed && !awardsunderway && today.isValid() && gs().awardsfailed == today.year();
    if (awardsowed && !awardsgivenup) {
        stopauto();
        frontawards();
        return false;
    }
    Stepping running;
    DayRules& rules = dayrules();

    // 1. The office reset.
    emit OfficeEvents::instance().loadCaption(QString());
    boardtext(QString());
    silencephone();
    gs().errorinfo.clear();
    stage(1);

    // 2. A fight offer waiting on the telephone holds the calendar.
    ERL(2);
    if (offerWaiting()) {
        postnotice(QStringLiteral("You have a phone call waiting! A"));
        return false;
    }

    // 3. The new date.
    ERL(3);
    stage(2);
    QDate date;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = careerRecord(*db);
        career->Edit();
        // A ceremony given up counts as held.
        if (awardsgivenup) career->set(QStringLiteral("awardsheld"), career->get(QStringLiteral("datecount")));
        career->set(QStringLiteral("datecount"), career->get(QStringLiteral("datecount")).toDate().addDays(1));
        career->Update();
        date = career->get(QStringLiteral("datecount")).toDate();
        gs().cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }
    // What was given up: the night's bouts not fought wait for Monday's
    // countdown, which drops them; its bill and the ceremony's window close.
    if (nightgivenup) {
        postnotice(QStringLiteral("This week's fight night was called off! A"));
        ModFightbill::resetbill();
        g_afterDay.push_back([] { unloadscreen(ScreenId::Fightbill); });
    }
    if (awardsgivenup) {
        postnotice(QStringLiteral("This year's awards ceremony was called off! A"));
        g_afterDay.push_back([] { unloadscreen(ScreenId::Awards); });
    }
    gs().dayofmonth = date.day();
    gs().weekday = Weekday(date);
    gs().monthofyear = date.month();
    const int year = date.year();

    // 4. The assistant's missions that finish today.
    ERL(4);
    stage(3);
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = careerRecord(*db);
        const QDate ooc = career->get(QStringLiteral("aOOCmissioncomplete")).toDate();
        const QDate scout = career->get(QStringLiteral("aSCOUTmissioncomplete")).toDate();
        db.reset();
        if (ooc == date && scout == date) {
            rules.missionupdate(true, true);
        } else {
            if (ooc == date) rules.missionupdate(true, false);
            if (scout == date) rules.missionupdate(false, true);
        }
    }

    // 5. Monday: the four-week cycle moves on and the fifth week is drawn.
    ERL(5);
    stage(4);
    if (gs().weekday == 2) {
        {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto career = careerRecord(*db);
            int week = career->get(QStringLiteral("weekcount")).toInt() + 1;
            if (week > 4) week = 1;
            career->Edit();
            career->set(QStringLiteral("weekcount"), week);
            career->Update();
        }
        rules.weekupdate();
    }

    // 6. Friday: the player's fights of tomorrow.
    ERL(6);
    stage(5);
    if (gs().weekday == 6) fridayWarning();

    // 7. The step onto a Saturday is fight night.
    ERL(7);
    stage(6);
    if (gs().weekday == 7) {
        if (!autoadvance) {
            rules.fightbill(1);
            g_afterDay.push_back([] { showscreen(ScreenId::Fightbill); });
        } else {
            unloadscreen(ScreenId::Fightbill);
            rules.fightnight(true);
        }
    }

    // 8. The first of a month closes the month before.
    ERL(8);
    stage(7);
    if (gs().dayofmonth == 1) rules.monthupdate(gs().monthofyear - 1);

    // 9. 30 December announces the awards.
    ERL(9);
    stage(8);
    if (gs().dayofmonth == 30 && gs().monthofyear == 12) postnotice(QStringLiteral("It's Awards Night Tomorrow! A"));

    // 10. 31 December: the awards ceremony.
    ERL(10);
    stage(9);
    if (gs().dayofmonth == 31 && gs().monthofyear == 12) {
        stopauto();
        g_afterDay.push_back([year] { emit OfficeEvents::instance().awardsStarted(year); });
    }

    // 11. 1 January: the retirements.
    ERL(11);
    stage(10);
    if (gs().dayofmonth == 1 && gs().monthofyear == 1) {
        rules.retirements();
        stopauto();
        g_afterDay.push_back([] { showscreen(ScreenId::Office); });
    }

    // 12-15. The daily rules.
    ERL(12);
    stage(11);
    rules.contracts();
    ERL(13);
    stage(12);
    rules.dayupdate();
    ERL(14);
    stage(13);
    rules.randomevent();
    ERL(15);
    stage(14);
    rules.trainingupdate();

    // 16. The Kudos label and the calendar.
    ERL(16);
    stage(15);
    displaykudos();
    displaycalendar();

    // The day is whole: it is stored before the screens it opened show.
    ERL(17);
    dao::unit::commitRunning();
    const std::vector<std::function<void()>> after = std::move(g_afterDay);
    g_afterDay.clear();
    for (const auto& show : after) show();
    return true;
    TRAIL_END("ModCalendar.updatecalendar")
}

}  // namespace ModCalendar
