#pragma once
// A crafted world with the magazine's table, and bouts set up on it by hand:
// boxer n of a class is ranked n by the UBC and 101 - n by the DOD, named
// "First<n> LAST<n>", worth 1000 n, with 3 fights left at 20 per cent.
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "fightnight/ModFightNight.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "platform/EventScope.h"

#include <ostream>

// Texts print as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fightnight {

using crafted::Fields;

inline QString full(int n) { return QStringLiteral("First%1 LAST%1").arg(n); }

class BoutFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build(QStringLiteral("Test Manager"), 2);
        EventScope(QStringLiteral("test.boxmag")).run([] { ModSetup::BoxMag(); });
        ModFightNight::state() = BoutState{};
    }

    // A fresh world for the next case of a table.
    void restart()
    {
        TearDown();
        dao::removeDatabaseFiles(path(kGameFile));
        SetUp();
    }

    // Books rows `red` and `blue` (crafted numbers) of class 1 into `slot` and
    // sets the bout up as the night's set-up does, in week `week` of the cycle.
    BoutState& bout(int red, int blue, int week = 1, int slot = 1)
    {
        crafted::edit(1, red, {{"booked", 1}, {"fightno", slot}});
        crafted::edit(1, blue, {{"booked", 1}, {"fightno", slot}});
        gs().currentweight = 1;
        BoutState& b = ModFightNight::state();
        b.weekcount = week;
        const bool ubc = week == 1 || week == 3;
        b.org = ubc ? QStringLiteral("UBC") : QStringLiteral("DOD");
        b.datecount = QDate(2007, 1, 6);
        b.fightslot = slot;
        b.scheduledrounds = ModFightNight::scheduledroundsof(slot);
        b.currentround = 1;
        b.unwatched = true;
        b.weight1 = QStringLiteral("Heavyweight");
        const int n[2] = {red, blue};
        for (int c = 0; c < 2; ++c) {
            const int r = n[c];
            const QString first = QStringLiteral("First%1").arg(r);
            const QString sur = QStringLiteral("LAST%1").arg(r);
            const int nightrank = ubc ? r : 101 - r;
            if (c == 0) {
                b.row1 = rowid(r);
                b.name1 = sur + QLatin1Char(' ') + first;
                b.fullname1 = full(r);
                b.firstname1 = first;
                b.surname1 = sur;
                b.rank1 = nightrank;
                b.contractpercent1 = 20;
                b.endurance1 = 700;
            } else {
                b.row2 = rowid(r);
                b.name2 = sur + QLatin1Char(' ') + first;
                b.fullname2 = full(r);
                b.firstname2 = first;
                b.surname2 = sur;
                b.rank2 = nightrank;
                b.otherrank2 = ubc ? 101 - r : r;
                b.contractpercent2 = 20;
                b.endurance2 = 600;
            }
        }
        return b;
    }

    // The table row of crafted number `n` of class 1.
    static std::int64_t rowid(int n)
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(crafted::table(1), dao::dbOpenDynaset);
        for (int i = 1; i < n; ++i) rs->MoveNext();
        return rs->rowId();
    }

    // Row `n` of class 1 (the crafted number is its place in stored order).
    static Fields row(int n) { return crafted::rows(1).at(n - 1); }
    static int field(int n, const char* f) { return row(n).at(QString::fromLatin1(f)).toInt(); }
    static QString text(int n, const char* f) { return row(n).at(QString::fromLatin1(f)).toString(); }
};

}  // namespace fightnight
