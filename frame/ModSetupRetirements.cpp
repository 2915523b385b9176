// The yearly retirements: on 1 January every unbooked boxer aged 36 or more
// retires and his row is taken over by a rookie, who enters both rankings at
// 100 while everybody ranked below the retiree moves up one place.
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/Rankings.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <algorithm>
#include <array>

namespace ModSetup {

namespace {

bool retires(int age, int booked) { return age >= 36 && booked == 0; }

struct Retiree {
    int rank = 0;
    int gbfrank = 0;
    bool player = false;
    int position = -1;  // in stored order; looked up only for the player's boxers
};

// Moves to a row by its position in the recordset's order.
void moveTo(dao::Recordset& rs, int position)
{
    rs.MoveFirst();
    for (int p = 0; p < position; ++p) rs.MoveNext();
}

// How many of the sorted places lie above `place`.
int above(const std::vector<int>& places, int place)
{
    return static_cast<int>(std::lower_bound(places.begin(), places.end(), place) - places.begin());
}

// The retirees of the class: sorted by age, the boxers of 36 or more stand at the end.
std::vector<Retiree> findRetirees(const QString& table, int rows)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto byAge = db->OpenRecordset(QStringLiteral("SELECT * From ") + table + QStringLiteral(" ORDER BY [age]"));
    int first = 0, past = rows;  // the first row aged 36 or more
    while (first < past) {
        const int mid = (first + past) / 2;
        moveTo(*byAge, mid);
        if (byAge->get(QStringLiteral("age")).toInt() >= 36)
            past = mid;
        else
            first = mid + 1;
    }
    std::vector<Retiree> found;
    if (first < rows) moveTo(*byAge, first);
    for (int p = first; p < rows; ++p, byAge->MoveNext()) {
        if (!retires(byAge->get(QStringLiteral("age")).toInt(), byAge->get(QStringLiteral("booked")).toInt())) continue;
        found.push_back({byAge->get(QStringLiteral("rank")).toInt(), byAge->get(QStringLiteral("gbfrank")).toInt(),
                         byAge->get(QStringLiteral("player")).toBool()});
    }
    return found;
}

// The player hears of each of his boxers who retires, while the boxer's row
// still describes him, with the places he holds once the retirees before him
// in stored order have left; automatic advance stops.
void tellThePlayer(std::vector<Retiree>& retirees, dao::Recordset& rs, int rows, int weight, const QString& table)
{
    if (std::none_of(retirees.begin(), retirees.end(), [](const Retiree& r) { return r.player; })) return;
    for (Retiree& r : retirees) {
        rs.FindFirst(QStringLiteral("rank=") + CStr(r.rank));
        if (rs.NoMatch()) Rankings::nobodyHolds(QStringLiteral("rank"), r.rank, table);
        int after = 0;
        for (; !rs.eof(); rs.MoveNext()) ++after;
        r.position = rows - after;
    }
    std::sort(retirees.begin(), retirees.end(),
              [](const Retiree& a, const Retiree& b) { return a.position < b.position; });
    for (std::size_t i = 0; i < retirees.size(); ++i) {
        if (!retirees[i].player) continue;
        int upUBC = 0, upDOD = 0;
        for (std::size_t j = 0; j < i; ++j) {
            upUBC += retirees[j].rank < retirees[i].rank;
            upDOD += retirees[j].gbfrank < retirees[i].gbfrank;
        }
        ModEmails::retirementEmail(weight, retirees[i].rank, retirees[i].rank - upUBC, retirees[i].gbfrank - upDOD);
        stopauto();
    }
}

// One class. A retiree leaves a gap that everybody below him closes, and his
// rookie enters at the foot: so a boxer ends as many places higher as there
// were retirees above him, and the rookies take the last places in the order
// of their rows. The retirees are found first; then every row is written once.
void retireClass(int weight, int& erl)
{
    erl = 3;
    const QString table = QString::fromLatin1(ModWeightCount::names(weight).table);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(table, dao::dbOpenDynaset);
    const int rows = rs->RecordCount();
    Randomize();
    const int x = IntRnd(49, 1);  // the rookies' base, shared by the class this year

    erl = 4;
    std::vector<Retiree> retirees = findRetirees(table, rows);
    const int count = static_cast<int>(retirees.size());
    std::vector<int> ubcAbove, dodAbove;
    for (const Retiree& r : retirees) {
        ubcAbove.push_back(r.rank);
        dodAbove.push_back(r.gbfrank);
    }
    std::sort(ubcAbove.begin(), ubcAbove.end());
    std::sort(dodAbove.begin(), dodAbove.end());

    erl = 5;
    tellThePlayer(retirees, *rs, rows, weight, table);

    erl = 6;
    std::array<bool, Rankings::TempRank> seenUBC{}, seenDOD{};
    int k = 0;  // the rookies so far
    if (rows > 0) rs->MoveFirst();
    for (int p = 0; p < rows; ++p, rs->MoveNext()) {
        rs->Edit();
        auto get = [&](const char* field) { return rs->get(QString::fromLatin1(field)); };
        auto set = [&](const char* field, const dao::Value& v) { rs->set(QString::fromLatin1(field), v); };
        const int rank = get("rank").toInt();
        const int gbfrank = get("gbfrank").toInt();
        const int age = get("age").toInt();
        if (rank >= 1 && rank <= 100) seenUBC[rank] = true;
        if (gbfrank >= 1 && gbfrank <= 100) seenDOD[gbfrank] = true;
        if (!retires(age, get("booked").toInt())) {
            set("age", age + 1);
            if (count) {
                set("rank", rank - above(ubcAbove, rank));
                set("gbfrank", gbfrank - above(dodAbove, gbfrank));
            }
            rs->Update();
            continue;
        }
        if (++k > count) break;  // a retiree nobody found: reported below
        const QString manager = get("player").toBool() ? get("sparemanager").toString() : get("manager").toString();
        set("rank", 100 - count + k);
        set("gbfrank", 100 - count + k);
        set("lastaction", 0);
        Randomize();
        namesets(weight);
        set("Fname", gs().firstname);
        set("sName", gs().surname);
        set("Name", gs().fullname);
        set("nation", gs().nationname);
        set("age", IntRnd(4, 16));
        for (const char* f :
             {"wins", "losses", "draws", "kos", "fights", "rwins", "rlosses", "rdraws", "rkos", "rfights"})
            set(f, 0);
        set("endurance", IntRnd(1000));
        set("power", IntRnd(25, 75));
        for (const char* f : {"defence", "speed", "accuracy", "resistance"})
            set(f, x + static_cast<int>(Int(x * Rnd())));
        set("booked", 0);
        set("fightno", 0);
        set("viewed", true);
        set("ubcfightoffer", false);
        set("gbffightoffer", false);
        for (const char* f : {"trainendurance", "trainpower", "traindefence", "trainspeed", "trainaccuracy",
                              "trainresistance", "traindays", "traininjury", "traincost"})
            set(f, 0);
        // A newcomer starts without the retiree's injury and its message.
        set("injurymessage", QStringLiteral(" "));
        set("injurytext", QStringLiteral(" "));
        set("rhistory", QStringLiteral(" "));
        set("history", QStringLiteral(" "));
        set("Value", 0);
        set("previousvalue", 0);
        set("contractfights", 0);
        set("contractrank", 0);
        set("contractvalue", 0.0);
        set("contractpercent", 0);
        set("contractexpiry", DateFromSerial(0));
        set("wantfights", IntRnd(7, 1));
        // Drawn while both places hold 101: 102 to 202.
        set("wantrank", Rankings::TempRank + Rankings::TempRank - static_cast<int>(Int(Rnd() * Rankings::TempRank)));
        set("wantvalue", IntRnd(90, 10));
        set("wantpercent", IntRnd(40, 10));
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            set(f, -1);
        set("manager", manager);
        set("player", false);
        set("sparemanager", QStringLiteral(" "));
        rs->Update();
    }

    erl = 7;
    // Closing the gaps needs every place from 1 to 100 held: a place that nobody
    // holds is an error (and the event's work is undone), never a silent move.
    if (count) {
        for (int place = 1; place <= 100; ++place) {
            if (!seenUBC[place]) Rankings::nobodyHolds(QStringLiteral("rank"), place, table);
            if (!seenDOD[place]) Rankings::nobodyHolds(QStringLiteral("gbfrank"), place, table);
        }
    }
    if (k != count)
        throw GameError(dao::err::NoCurrentRecord, QStringLiteral("DAO.Recordset"),
                        QStringLiteral("The retirees of %1 changed while they were counted.").arg(table));
}

}  // namespace

void retirements()
{
    TRAIL_BEGIN
    ERL(1);
    Progress::start(QStringLiteral("Retirements...Please Wait"));
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(2);
        Progress::step(gs().currentweight, ModWeightCount::ClassCount);
        retireClass(gs().currentweight, erl_);
    }
    ERL(8);
    Progress::finish();
    ERL(9);
    ModEmails::email(11, 0, 0);
    TRAIL_END("ModSetup.retirements")
}

}  // namespace ModSetup
