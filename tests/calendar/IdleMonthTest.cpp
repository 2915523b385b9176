/*
 * Checks the calendar's daily idle-count rule, the daily clearing of telephone items, the closing
 * of a month and the error trail of each calendar pass. CalendarIdle builds on CareerFixture:
 * sign() writes fields onto one weight-and-rank row, run() executes a pass, and the notices and
 * stops it collects are read back with field() and boxer(). CalendarMonth reuses the same fixture,
 * calling rebuild() before each case so every case starts from a fresh career. CalendarPasses runs
 * on a bare GameFixture whose career file lacks its career record, so every pass must throw a
 * GameError whose source names that pass.
 */
#include "CareerFixture.h"

#include "frame/GameState.h"
#include "platform/VbText.h"

namespace {

using crafted::Fields;

// Latin-1 conversion, so each byte of a literal becomes one character of the QString.
QString s(const char* text) { return QString::fromLatin1(text); }

// Every idle case works on the single row at weight 6, UBC rank 30.
class CalendarIdle : public CareerFixture {
protected:
    // The complaints of 25 days that each start from the same idle count.
    int complaintsFrom(int lastaction, int contractfights)
    {
        // Both collectors are emptied, so the result counts only this call's 25 days.
        notices.clear();
        stops = 0;
        // The row is signed again before each day, so every day starts from the same count. The
        // complaint is drawn by chance, and the 25 days sample how often that one day complains.
        for (int day = 0; day < 25; ++day) {
            sign(6, 30, {{s("lastaction"), lastaction}, {s("contractfights"), contractfights}});
            run([] { ModCalendar::dayupdate(); });
        }
        // Each complaint must be a notice that begins with the row's "LAST30 " text.
        for (const QString& n : notices) EXPECT_TRUE(n.startsWith(s("LAST30 "))) << n.toStdString();
        // Each complaint also stops the day exactly once, so the stop count must equal the notice
        // count.
        EXPECT_EQ(stops, static_cast<int>(notices.size()));
        return static_cast<int>(notices.size());
    }
};

TEST_F(CalendarIdle, ComplaintsComeFromTheTwentyFirstToTheThirtiethIdleDay)
{
    // dayupdate adds one to lastaction before it checks, so a start of 19 is the 20th idle day.
    EXPECT_EQ(complaintsFrom(19, 3), 0);  // 20 idle days: content
    EXPECT_GT(complaintsFrom(20, 3), 0);  // 21: restless
    EXPECT_GT(complaintsFrom(29, 3), 0);  // 30: still restless
    // The last call signed 29, and the day raised it to 30.
    EXPECT_EQ(field(6, 30, "lastaction"), 30);
    EXPECT_EQ(complaintsFrom(25, 0), 0);  // out of contract: never a complaint
    // Fewer than 25 complaints from 25 equal days shows the complaint is drawn, not certain.
    EXPECT_LT(complaintsFrom(25, 3), 25);
    // Training and injury stop the count.
    sign(6, 30, {{s("lastaction"), 25}, {s("traindays"), 3}});
    // With traindays set, the day must leave lastaction at 25 rather than raise it to 26.
    run([] { ModCalendar::dayupdate(); });
    EXPECT_EQ(field(6, 30, "lastaction"), 25);
}

TEST_F(CalendarIdle, TheThirtyFirstIdleDayReturnsTheBoxerToHisManager)
{
    // A lastaction of 30 becomes 31 during the pass, which ends the contract. Every other field
    // here holds a value that the termination must overwrite or keep.
    sign(6, 30,
         {{s("lastaction"), 30},
          {s("value"), 4000},
          {s("ubcfightoffer"), true},
          {s("wantfights"), 4},
          {s("contractfightsoffer"), 3},
          {s("trainpower"), 2},
          {s("traincost"), 99}});
    run([] { ModCalendar::dayupdate(); });
    // The termination posts no notice, yet it still stops the day once.
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(stops, 1);
    const Fields b = boxer(6, 30);
    // The boxer leaves the player but stays marked viewed, and his pending UBC offer is withdrawn.
    EXPECT_FALSE(b.at(s("player")).toBool());
    EXPECT_TRUE(b.at(s("viewed")).toBool());
    EXPECT_FALSE(b.at(s("ubcfightoffer")).toBool());
    EXPECT_EQ(b.at(s("manager")).toString(), s("Old Manager"));
    EXPECT_EQ(b.at(s("sparemanager")).toString(), s(" "));
    EXPECT_EQ(b.at(s("lastaction")).toInt(), 0);
    // value is kept; the fresh contract below is drawn around it.
    EXPECT_EQ(b.at(s("value")).toInt(), 4000);
    const int fights = b.at(s("contractfights")).toInt();
    EXPECT_GE(fights, 1);
    EXPECT_LE(fights, 9);
    EXPECT_GE(b.at(s("contractrank")).toInt(), 72);  // DOD 71 + 1 to 30 + 71
    EXPECT_LE(b.at(s("contractrank")).toInt(), 101);
    // The contract value is drawn from value up to twice value less one: 4000 to 7999.
    EXPECT_GE(b.at(s("contractvalue")).toDouble(), 4000);
    EXPECT_LE(b.at(s("contractvalue")).toDouble(), 7999);
    EXPECT_GE(b.at(s("contractpercent")).toInt(), 10);
    EXPECT_LE(b.at(s("contractpercent")).toInt(), 49);
    // The expiry is set to the date of serial 0.
    EXPECT_EQ(b.at(s("contractexpiry")).toDate(), DateFromSerial(0));
    EXPECT_EQ(b.at(s("wantfights")).toInt(), 0);
    // The offer field goes to -1, while wantfights and the training plan go to 0.
    EXPECT_EQ(b.at(s("contractfightsoffer")).toInt(), -1);
    EXPECT_EQ(b.at(s("trainpower")).toInt(), 0);
    EXPECT_EQ(b.at(s("traincost")).toInt(), 0);
    // The history line is dated with the game's current date.
    EXPECT_EQ(b.at(s("history")).toString(), s(" 01/01/2007 - Joined Old Manager\r\n"));
    const auto mail = crafted::mails();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].subject, s("Boxer Contract Terminated."));
    // After the pass, the game's current weight reads 16.
    EXPECT_EQ(gs().currentweight, 16);
}

TEST_F(CalendarIdle, TheDaysTelephoneItemsAreCleared)
{
    // A computer boxer's offer and message go; a flag alone on the player's boxer stays.
    crafted::edit(
        7, 50, {{s("gbffightoffer"), true}, {s("injurymessage"), s("Call me")}, {s("injurytext"), s("Cold illness.")}});
    // Only a flag sits on this player's boxer, and it must survive the day.
    sign(8, 60, {{s("ubcfightoffer"), true}, {s("traininjury"), 4}});
    // The player's boxer at 7/60 has his message and text cleared to " ", while traininjury stays
    // 4.
    sign(7, 60,
         {{s("traininjury"), 4}, {s("injurymessage"), s("LAST60's news")}, {s("injurytext"), s("Eye problem.")}});
    // An empty message stays empty; the pass does not turn it into " ".
    crafted::edit(7, 70, {{s("injurymessage"), s("")}});
    run([] { ModCalendar::dayupdate(); });
    const Fields computer = boxer(7, 50), mine = boxer(7, 60);
    EXPECT_FALSE(computer.at(s("gbffightoffer")).toBool());
    EXPECT_EQ(computer.at(s("injurymessage")).toString(), s(" "));
    EXPECT_EQ(computer.at(s("injurytext")).toString(), s(" "));
    EXPECT_TRUE(boxer(8, 60).at(s("ubcfightoffer")).toBool());
    EXPECT_EQ(mine.at(s("injurymessage")).toString(), s(" "));
    EXPECT_EQ(mine.at(s("injurytext")).toString(), s(" "));
    EXPECT_EQ(mine.at(s("traininjury")).toInt(), 4);
    EXPECT_EQ(boxer(7, 70).at(s("injurymessage")).toString(), s(""));
}

class CalendarMonth : public CareerFixture {};

TEST_F(CalendarMonth, AMonthClosesAndDecemberTurnsTheYear)
{
    struct Case {
        int monthended;
        int filled;  // the month whose fields take the figures; 0 = none
        bool turnsYear;
    };
    // Each case gives the month passed in, the month whose fields take the current figures, and
    // whether the year turns. monthupdate(0) closes month 12 and turns the year, while
    // monthupdate(12) changes nothing.
    for (const Case c : {Case{1, 1, false}, Case{11, 11, false}, Case{0, 12, true}, Case{12, 0, false}}) {
        SCOPED_TRACE(c.monthended);
        rebuild();
        Fields figures = {{s("playerscore"), 7777.0}, {s("currentincome"), 1200.0}, {s("currentexpense"), 300.0}};
        for (int m = 1; m <= 12; ++m) {
            figures[s("income%1").arg(m)] = 100.0 * m;
            figures[s("expense%1").arg(m)] = 10.0 * m;
            figures[s("balance%1").arg(m)] = 1000.0 * m;
            // A history value of -1 marks a field the pass has not touched.
            figures[s("historyincome%1").arg(m)] = -1.0;
            figures[s("historyexpense%1").arg(m)] = -1.0;
        }
        setCareer(figures);
        run([&] { ModCalendar::monthupdate(c.monthended); });
        auto value = [](const QString& f) { return career(f.toLatin1().constData()).toDouble(); };
        const bool changed = c.filled != 0;
        EXPECT_EQ(value(s("currentincome")), changed ? 0 : 1200);
        EXPECT_EQ(value(s("currentexpense")), changed ? 0 : 300);
        EXPECT_EQ(value(s("playerscore")), 7777);
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const bool closed = m == c.filled;
            // The closed month takes currentincome 1200 and currentexpense 300; every other month
            // keeps its 100·m and 10·m.
            const double income = closed ? 1200 : 100.0 * m, expense = closed ? 300 : 10.0 * m;
            // On a year turn, every month's figures move into history (for example historyincome12
            // = 1200 and historyincome3 = 300), and each month field is reset to -1.
            if (c.turnsYear) {
                EXPECT_EQ(value(s("historyincome%1").arg(m)), income);
                EXPECT_EQ(value(s("historyexpense%1").arg(m)), expense);
                EXPECT_EQ(value(s("income%1").arg(m)), -1);
                EXPECT_EQ(value(s("expense%1").arg(m)), -1);
                EXPECT_EQ(value(s("balance%1").arg(m)), -1);
            } else {
                EXPECT_EQ(value(s("income%1").arg(m)), income);
                EXPECT_EQ(value(s("expense%1").arg(m)), expense);
                // The closed month's balance takes the playerscore, 7777.
                EXPECT_EQ(value(s("balance%1").arg(m)), closed ? 7777 : 1000.0 * m);
                EXPECT_EQ(value(s("historyincome%1").arg(m)), -1);
            }
        }
    }
}

}  // namespace

namespace {

class CalendarPasses : public GameFixture {};

TEST_F(CalendarPasses, AFailureCarriesThePassNameOnItsTrail)
{
    // With the career record missing, each pass fails on its first read of it.
    crafted::build(QString());  // a career file whose career record is missing
    // Each pass is paired with the prefix its error source must start with.
    const struct {
        const char* entry;
        std::function<void()> pass;
    } passes[] = {
        {"ModCalendar.contracts(1):", [] { ModCalendar::contracts(); }},
        {"ModCalendar.dayupdate(1):", [] { ModCalendar::dayupdate(); }},
        {"ModCalendar.trainingupdate(1):", [] { ModCalendar::trainingupdate(); }},
        {"ModCalendar.monthupdate(2):", [] { ModCalendar::monthupdate(3); }},
    };
    for (const auto& p : passes) {
        try {
            // Reaching the next line means the pass returned without throwing.
            p.pass();
            ADD_FAILURE() << p.entry << " did not fail";
        } catch (const GameError& e) {
            EXPECT_TRUE(e.source.startsWith(QString::fromLatin1(p.entry))) << e.source.toStdString();
            // The error number is the data layer's no-current-record code.
            EXPECT_EQ(e.number, dao::err::NoCurrentRecord);
        }
    }
}

}  // namespace
