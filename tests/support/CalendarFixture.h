/*
 * A test fixture on top of GameFixture that replaces each of the calendar's day rules with a
 * wrapper. Each wrapper appends a label to `ran` and, for six of the rules, then calls the game's
 * own rule. SetUp resets the rules and the fight bill before wrapping them, and TearDown resets
 * the rules again, so no wrapper outlives its test. The static helpers read the career record from
 * the game file, press the calendar's buttons, ask which screens are up, and take text snapshots
 * of every table.
 */
#pragma once
// A crafted world with the calendar's rules watched: every rule the day step
// calls is recorded before it runs, and a test can make one of them fail.
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/ModCalendar.h"
#include "calendar/screens/frmCalendar.h"
#include "frame/GameState.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "magazine/screens/frmAwards.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/screens/frmFightbill.h"

#include <QStringList>

class CalendarFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Resetting first means the copy that watchRules takes starts from the reset rules, not
        // from wrappers set up for an earlier test.
        ModCalendar::resetdayrules();
        ModFightbill::resetbill();
        watchRules();
    }
    void TearDown() override
    {
        ModCalendar::resetdayrules();
        GameFixture::TearDown();
    }

    // Each rule records its name (with its argument) and then runs, or fails
    // when it is the one named in `failing`.
    void watchRules()
    {
        ModCalendar::DayRules& r = ModCalendar::dayrules();
        // The copy is taken before any member of `r` is reassigned. Each wrapper calls through
        // this copy, so a wrapper never ends up calling itself.
        const ModCalendar::DayRules game = r;
        auto note = [this](const QString& name) {
            ran << name;
            // The name is recorded before the throw, so a failing rule still shows in `ran`, and
            // its game body is skipped.
            if (name == failing) throw GameError(5, QStringLiteral("test.rule"), QStringLiteral("Rule failed"));
        };
        r.missionupdate = [note, game](bool ooc, bool scout) {
            note(QStringLiteral("missionupdate(%1,%2)").arg(int(ooc)).arg(int(scout)));
            game.missionupdate(ooc, scout);
        };
        r.weekupdate = [note, game] {
            note(QStringLiteral("weekupdate"));
            game.weekupdate();
        };
        r.fightbill = [note, game](int week) {
            note(QStringLiteral("fightbill(%1)").arg(week));
            game.fightbill(week);
        };
        // This wrapper does not call the game's fight night. When nightFightsCard is set, it only
        // clears this week's bookings, standing in for what a real night leaves behind.
        r.fightnight = [note, this](bool automatic) {
            note(QStringLiteral("fightnight(%1)").arg(int(automatic)));
            if (nightFightsCard) unbookWeek();
        };
        r.monthupdate = [note, game](int month) {
            note(QStringLiteral("monthupdate(%1)").arg(month));
            game.monthupdate(month);
        };
        r.retirements = [note, game] {
            note(QStringLiteral("retirements"));
            game.retirements();
        };
        // These four rules only record their names; nothing of the game's runs for them.
        r.contracts = [note] { note(QStringLiteral("contracts")); };
        r.dayupdate = [note] { note(QStringLiteral("dayupdate")); };
        r.randomevent = [note] { note(QStringLiteral("randomevent")); };
        r.trainingupdate = [note] { note(QStringLiteral("trainingupdate")); };
    }

    // What a whole night leaves: this week's bouts are fought.
    static void unbookWeek()
    {
        // Covers classes 1 to 15 and opens the game file again for each class.
        for (int c = 1; c <= 15; ++c) {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(c), dao::dbOpenDynaset);
            for (; !rs->eof(); rs->MoveNext()) {
                // Only rows with booked equal to 1 change; both booked and fightno go back to 0.
                if (rs->get(QStringLiteral("booked")).toInt() != 1) continue;
                rs->Edit();
                rs->set(QStringLiteral("booked"), 0);
                rs->set(QStringLiteral("fightno"), 0);
                rs->Update();
            }
        }
    }

    // The career record's fields, as a test sets them.
    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }
    static dao::Value career(const char* field)
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("GameData"))->get(QString::fromLatin1(field));
    }
    static QDate today() { return career("datecount").toDate(); }

    // The player's buttons and the office's tick.
    static frmCalendar* calendar() { return Screens::get<frmCalendar>(); }
    static frmOffice* office() { return Screens::get<frmOffice>(); }
    static void advanceDay() { calendar()->cmdAdvance_Click(); }
    static void startAuto()
    {
        // Clicks only when the button doesn't already read "Stop Auto", so a second call leaves
        // auto running instead of toggling it off.
        if (calendar()->cmdAdvanceAuto->text() != QLatin1String("Stop Auto")) calendar()->cmdAdvanceAuto_Click();
    }
    static bool autoOn() { return office()->Timer1->isActive(); }
    static bool autoOff()
    {
        // Off requires both that the office timer has stopped and that the button caption has gone
        // back to "Advance Auto".
        return !office()->Timer1->isActive() && calendar()->cmdAdvanceAuto->text() == QLatin1String("Advance Auto");
    }
    static bool shown(GameScreen* s) { return Screens::isShown(s); }
    template <class T>
    static bool shown()
    {
        return Screens::isLoaded<T>() && Screens::isShown(Screens::get<T>());
    }
    template <class T>
    static bool inFront()
    {
        // The screen must be shown and its subwindow must be the active one in the screen area.
        return shown<T>() && Screens::area()->activeSubWindow() == Screens::subWindow(Screens::get<T>());
    }

    // Every table's every field as text, for "nothing changed".
    static QStringList snapshot()
    {
        QStringList out;
        auto db = modDatabase::OpenDatabase(kGameFile);
        QStringList tables = {QStringLiteral("GameData"), QStringLiteral("Email")};
        for (int c = 1; c <= 15; ++c) tables << crafted::table(c);
        for (const QString& t : tables) {
            auto rs = db->OpenRecordset(t);
            const QStringList names = rs->fieldNames();
            for (; !rs->eof(); rs->MoveNext()) {
                QString row = t;
                // Each row becomes a line such as "GameData|x|y|…". Comparing two lists shows any
                // field that changed and any row that was added or removed.
                for (const QString& f : names) row += QLatin1Char('|') + rs->get(f).toString();
                out << row;
            }
        }
        return out;
    }

    // Labels of the rules run so far, in call order, with arguments, e.g. "fightbill(3)".
    QStringList ran;
    // The label whose rule throws. When it matches no label, nothing fails.
    QString failing;
    bool nightFightsCard = true;
};
