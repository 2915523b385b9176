// A new career: the manager's name, the career record, both ranking shuffles,
// the first five weeks of fight cards, the welcome mail and the quick guide.
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/Rankings.h"
#include "frame/modDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"
#include "platform/NameText.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"

#include <array>

namespace ModSetup {

namespace {

constexpr double kOpeningBalance = 50000;

// A walk of local swaps down one class's ranking: the walk moves one or two
// places at a time and swaps its place with one of the four below, so nobody is
// lifted more than four places, while a boxer taken down can be carried further
// each time the walk meets him again. The result: moved[old place] = new place.
using Walk = std::array<int, 101>;

Walk drawWalk()
{
    Walk holder;  // holder[place] = the place its boxer held before the walk
    for (int r = 0; r <= 100; ++r) holder[r] = r;
    long a = 0;
    for (int step = 0; step < 100; ++step) {
        Randomize();
        a += static_cast<long>(Int(Rnd() * 2 + 1));
        const long b = a + static_cast<long>(Int(Rnd() * 4 + 1));
        if (a > 100 || b > 100) break;
        std::swap(holder[a], holder[b]);
    }
    Walk moved;
    moved[0] = 0;
    for (int r = 1; r <= 100; ++r) moved[holder[r]] = r;
    return moved;
}

bool acceptableName(const QString& name) { return !NameHasRefusedCharacter(name); }

[[noreturn]] void nobodyHolds(const QString& field, int place)
{
    Rankings::nobodyHolds(field, place, gs().weighttable);
}

// One ranking of the class in `weighttable`: sorted by it, the row at position
// p holds place p + 1; only the boxers whose place changed are written.
void writeWalk(const QString& field, const Walk& moved)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [") +
                                field + QStringLiteral("]"));
    for (int r = 1; r <= 100; ++r, rs->MoveNext()) {
        if (rs->eof()) nobodyHolds(field, r);
        if (moved[r] == r) continue;
        if (rs->get(field).toInt() != r) nobodyHolds(field, r);
        rs->Edit();
        rs->set(field, moved[r]);
        rs->Update();
    }
}

// Both rankings of the class in `weighttable`, every boxer written once.
void writeWalks(const Walk& ubc, const Walk& dod)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    std::array<bool, 101> seenUBC{}, seenDOD{};
    for (; !rs->eof(); rs->MoveNext()) {
        rs->Edit();
        const int r = rs->get(QStringLiteral("rank")).toInt();
        const int g = rs->get(QStringLiteral("gbfrank")).toInt();
        // Each place once: a second holder means another place has none.
        if (r < 1 || r > 100 || seenUBC[r]) nobodyHolds(QStringLiteral("rank"), r);
        if (g < 1 || g > 100 || seenDOD[g]) nobodyHolds(QStringLiteral("gbfrank"), g);
        seenUBC[r] = seenDOD[g] = true;
        if (ubc[r] != r) rs->set(QStringLiteral("rank"), ubc[r]);
        if (dod[g] != g) rs->set(QStringLiteral("gbfrank"), dod[g]);
        rs->Update();
    }
    for (int p = 1; p <= 100; ++p) {
        if (!seenUBC[p]) nobodyHolds(QStringLiteral("rank"), p);
        if (!seenDOD[p]) nobodyHolds(QStringLiteral("gbfrank"), p);
    }
}

void shuffleRanking(const QString& field, const QString& caption, int& erl)
{
    erl = 1;
    Progress::start(caption);
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        erl = 2;
        Progress::step(gs().currentweight, ModWeightCount::ClassCount);
        ModWeightCount::weightcounter(gs().currentweight);
        erl = 3;
        writeWalk(field, drawWalk());
    }
}

}  // namespace

void newcareer(dao::Recordset& gamedata)
{
    TRAIL_BEGIN
    ERL(1);
    QString name;
    while (name.isEmpty()) {
        name = InputBox(QStringLiteral("Please Enter your Management Name.\r\n"),
                        QStringLiteral("Management Name Entry"), QString());
        if (name.isEmpty()) {
            MsgBox(QStringLiteral("Please Enter your Management name."), vb::vbOKOnly,
                   QStringLiteral("Please Try Again"));
        } else if (!acceptableName(name)) {
            // "$" breaks the lines of every e-mail that names him, and control
            // or invisible characters have no place in a name shown on the screens.
            MsgBox(kNameRefusal, vb::vbOKOnly, QStringLiteral("Please Try Again"));
            name.clear();
        }
    }

    ERL(2);
    gamedata.AddNew();
    gamedata.set(QStringLiteral("playername"), name);
    gamedata.set(QStringLiteral("playerscore"), kOpeningBalance);
    gamedata.set(QStringLiteral("playerboxers"), 0);
    gamedata.set(QStringLiteral("datecount"), QDate(2007, 1, 1));
    gamedata.set(QStringLiteral("weekcount"), 1);
    gamedata.set(QStringLiteral("watchweight"), 0);
    gamedata.set(QStringLiteral("awatchweight"), 0);
    gamedata.set(QStringLiteral("mandatoryorg"), QStringLiteral(" "));
    gamedata.set(QStringLiteral("mandatoryweight"), 0);
    gamedata.set(QStringLiteral("mandatorychamp"), 0);
    gamedata.set(QStringLiteral("currentincome"), kOpeningBalance);
    gamedata.set(QStringLiteral("currentexpense"), 0.0);
    gamedata.set(QStringLiteral("nightincome"), 0.0);
    for (int m = 1; m <= 12; ++m) {
        for (const char* monthly : {"balance", "income", "expense", "historyincome", "historyexpense"})
            gamedata.set(QString::fromLatin1(monthly) + QString::number(m), -1.0);
    }
    gamedata.set(QStringLiteral("history"), DateText(gamedata.get(QStringLiteral("datecount")).toDate()) +
                                                QStringLiteral(" - ") + name +
                                                QStringLiteral(" became a professional Ringwright.\r\n"));
    ERL(3);
    gamedata.Update();

    ERL(4);
    randomrounds();
    ERL(5);
    firstfightsetup();
    ERL(6);
    ModEmails::email(1, 0, 0);
    ERL(7);
    emit OfficeEvents::instance().kudosChanged(QStringLiteral("Kudos: ") + CStr(kOpeningBalance));
    // The career is whole: it is on disk before anything is said of it.
    dao::unit::commitRunning();
    tellkept();
    ERL(8);
    if (MsgBox(QStringLiteral("Would you like to view the Quick Start Guide?"), vb::vbYesNo + vb::vbInformation,
               QStringLiteral("Welcome New Manager")) == vb::vbYes)
        showscreen(ScreenId::Guide);
    TRAIL_END("ModSetup.newcareer")
}

void ubcrandomround()
{
    TRAIL_BEGIN
    shuffleRanking(QStringLiteral("rank"), QStringLiteral("Randomise UBC"), erl_);
    TRAIL_END("ModSetup.ubcrandomround")
}

void gbfrandomround()
{
    TRAIL_BEGIN
    shuffleRanking(QStringLiteral("gbfrank"), QStringLiteral("Randomise DOD"), erl_);
    TRAIL_END("ModSetup.gbfrandomround")
}

void randomrounds()
{
    TRAIL_BEGIN
    ERL(1);
    std::array<Walk, ModWeightCount::ClassCount + 1> ubc;
    Progress::start(QStringLiteral("Randomise UBC"));
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(2);
        Progress::step(gs().currentweight, ModWeightCount::ClassCount);
        ModWeightCount::weightcounter(gs().currentweight);
        ubc[gs().currentweight] = drawWalk();
    }
    ERL(3);
    Progress::start(QStringLiteral("Randomise DOD"));
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(4);
        Progress::step(gs().currentweight, ModWeightCount::ClassCount);
        ModWeightCount::weightcounter(gs().currentweight);
        const Walk dod = drawWalk();
        ERL(5);
        writeWalks(ubc[gs().currentweight], dod);
    }
    TRAIL_END("ModSetup.randomrounds")
}

void firstfightsetup()
{
    TRAIL_BEGIN
    ERL(1);
    Progress::start(QStringLiteral("Setup Fights"));
    // A career starts in week 1 of the cycle: weeks 1, 3 and 5 are UBC weeks, 2 and 4 DOD weeks.
    ERL(2);
    ModFightbill::CardDrawer cards;
    const ModFightbill::Week weeks[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, true}};
    for (int w = 0; w < 5; ++w) {
        // The bar ends at five sixths, drawn to the whole pixel.
        constexpr int width = Progress::BarWidth;
        Progress::step(static_cast<double>(CRound(width * (w + 1) / 6.0)), width);
        cards.draw(weeks[w]);
    }
    ERL(3);
    Progress::finish();
    TRAIL_END("ModSetup.firstfightsetup")
}

}  // namespace ModSetup
