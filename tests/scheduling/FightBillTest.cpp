/*
 * Tests the fight bill screen of the first Saturday of a crafted career by calling its handlers
 * directly and reading its labels and the bill's card. Each test calls prepare, which writes the
 * assistant's and the player's watched class into the career and opens the bill as the calendar's
 * advance button would. The screen is then found through Screens and read back. The week buttons,
 * the two watch lists and the confirm button are driven in turn. The card view and poster tests
 * first rebook class 1 by hand through crafted::edit, so the bouts, ranks and texts on show are
 * known.
 */
#include "support/CalendarFixture.h"

#include "support/ScreenGeometry.h"

#include "platform/EventScope.h"

namespace {

using ModFightbill::BillColour;

// The bill of the first Saturday of a crafted career, worked through its
// screen's handlers.
class SchedulingFightBill : public CalendarFixture {
protected:
    // The crafted career is built first, then BoxMag and firstfightsetup run on it inside the
    // "test.cards" event scope, so every test starts from the same cards.
    void SetUp() override
    {
        CalendarFixture::SetUp();
        crafted::build();
        EventScope(QStringLiteral("test.cards")).run([] {
            ModSetup::BoxMag();
            ModSetup::firstfightsetup();
        });
    }
    // awatchweight picks the assistant list's starting row, while watchweight is reset to 0 so the
    // player list starts on row 0; fightbill(1) runs under the calendar advance button's event
    // scope, as if that button were pressed.
    void prepare(int awatchweight)
    {
        setCareer({{QStringLiteral("awatchweight"), awatchweight}, {QStringLiteral("watchweight"), 0}});
        EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModFightbill::fightbill(1); });
    }
    static frmFightbill* screen() { return Screens::get<frmFightbill>(); }
    // The class line of the card on show, or "" for a blank bill.
    static QString showing()
    {
        frmFightbill* s = screen();
        // isVisibleTo(s) answers for the label within its screen, so the result does not depend on
        // whether the screen itself is shown.
        return s->lblDate2->isVisibleTo(s) ? s->lblDate2->text() : QString();
    }
    // Setting the current row is enough for the bill to follow, as the steps of the list test
    // show.
    static void click(QListWidget* list, int row) { list->setCurrentRow(row); }
};

TEST_F(SchedulingFightBill, TheWeekButtonsStepWithinTheFiveWeeks)
{
    prepare(0);
    struct Press {
        bool later;
        const char* caption;
        int week;
    };
    // The table traces both bounds: week 1 is captioned "+/-" and week n "+(n-1)"; a sixth press
    // of the later button keeps week 5 and "+4", and the earlier button walks back down to week 1.
    const Press presses[] = {{false, "+/-", 1}, {true, "+1", 2},  {true, "+2", 3},  {true, "+3", 4},
                             {true, "+4", 5},   {true, "+4", 5},  {false, "+3", 4}, {false, "+2", 3},
                             {false, "+1", 2},  {false, "+/-", 1}};
    EXPECT_EQ(screen()->lblWeek->text(), QStringLiteral("Week:\n+/-"));
    for (const Press& p : presses) {
        if (p.later)
            screen()->cmdWeekplus_Click();
        else
            screen()->cmdWeekMinus_Click();
        EXPECT_EQ(screen()->lblWeek->text(), QStringLiteral("Week:\n") + QString::fromLatin1(p.caption));
        EXPECT_EQ(gs().billweek, p.week);
        EXPECT_EQ(showing(), QString());  // both lists on None: only the caption changes
    }
}

TEST_F(SchedulingFightBill, TheBillShowsTheListClickedLastOrTheOtherOne)
{
    enum Act { Player, Assistant, Later };
    struct Step {
        Act act;
        int row;
        const char* shows;
    };
    struct Case {
        int awatchweight;
        std::vector<Step> steps;
    };
    // The bill shows the class of the list set last; when that list is on row 0 it falls back to
    // the other list's class, or blanks if both are on 0. With awatchweight 15, player row 0
    // brings back Flyweight, the assistant's class, and assistant row 0 then blanks the bill. Each
    // Later press moves the date a week: 01/01, 08/01, 15/01/2007.
    const Case cases[] = {
        {0, {}},
        {5, {{Player, 0, "Middleweight Boxing - 01/01/2007"}}},
        {15,
         {{Player, 1, "Heavyweight Boxing - 01/01/2007"},
          {Player, 0, "Flyweight Boxing - 01/01/2007"},
          {Assistant, 0, ""}}},
        {0, {{Player, 3, "LightHeavyweight Boxing - 01/01/2007"}, {Player, 0, ""}, {Later, 0, ""}}},
        {4,
         {{Later, 0, "SuperMiddleweight Boxing - 08/01/2007"},
          {Player, 2, "Cruiserweight Boxing - 08/01/2007"},
          {Later, 0, "Cruiserweight Boxing - 15/01/2007"},
          {Assistant, 9, "Lightweight Boxing - 15/01/2007"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awatchweight);
        prepare(c.awatchweight);
        EXPECT_EQ(screen()->lstPlayerwatch->currentRow(), 0);
        EXPECT_EQ(screen()->lstAssistantwatch->currentRow(), c.awatchweight);
        // Sixteen rows, row 3 named in the plural, while the bill's title for that class uses the
        // singular.
        EXPECT_EQ(screen()->lstAssistantwatch->count(), 16);
        EXPECT_EQ(screen()->lstAssistantwatch->item(3)->text(), QStringLiteral("Light Heavyweights"));
        // The opening bill shows the assistant's class, since the player list starts on row 0;
        // with awatchweight 0 the bill is blank.
        const QString first = c.awatchweight == 0
                                  ? QString()
                                  : QString::fromLatin1(ModWeightCount::names(c.awatchweight).singular) +
                                        QStringLiteral(" Boxing - 01/01/2007");
        EXPECT_EQ(showing(), first);
        for (const Step& s : c.steps) {
            if (s.act == Player) click(screen()->lstPlayerwatch, s.row);
            if (s.act == Assistant) click(screen()->lstAssistantwatch, s.row);
            if (s.act == Later) screen()->cmdWeekplus_Click();
            EXPECT_EQ(showing(), QString::fromLatin1(s.shows)) << s.act << " " << s.row;
        }
    }
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(SchedulingFightBill, ConfirmStoresBothChoicesAndStartsTheNight)
{
    // The first pass confirms without touching the lists, so the stored choices are the starting
    // rows 0 and 5; confirming unloads the screen and records exactly one fightnight(0).
    prepare(5);
    screen()->cmdAdvance_Click();
    EXPECT_EQ(career("watchweight").toInt(), 0);
    EXPECT_EQ(career("awatchweight").toInt(), 5);
    EXPECT_FALSE(Screens::isLoaded<frmFightbill>());
    EXPECT_EQ(ran, QStringList{QStringLiteral("fightnight(0)")});

    // Clearing ran makes the single entry checked below belong to this second confirm only.
    ran.clear();
    prepare(5);
    click(screen()->lstPlayerwatch, 7);
    click(screen()->lstAssistantwatch, 9);
    screen()->cmdAdvance_Click();
    EXPECT_EQ(career("watchweight").toInt(), 7);
    EXPECT_EQ(career("awatchweight").toInt(), 9);
    EXPECT_EQ(ran, QStringList{QStringLiteral("fightnight(0)")});
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(SchedulingFightBill, TheCardViewNamesColoursAndMarksEachBout)
{
    // This week's Heavyweights card, made by hand: boxer n is ranked n by the
    // UBC and 101 - n by the DOD; slot 3 holds one boxer, slot 4 none.
    for (const auto& row : crafted::rows(1))
        if (row.at(QStringLiteral("booked")).toInt() == 1)
            crafted::edit(1, row.at(QStringLiteral("rank")).toInt(),
                          {{QStringLiteral("booked"), 0}, {QStringLiteral("fightno"), 0}});
    // book(n, slot) marks the boxer ranked n in class 1 as booked in fight number slot.
    auto book = [](int n, int slot) {
        crafted::edit(1, n, {{QStringLiteral("booked"), 1}, {QStringLiteral("fightno"), slot}});
    };
    // Two boxers each in fights 1 and 2 and one in fight 3 fill positions 0 to 4; positions 5 to 7
    // stay empty.
    book(3, 1);
    book(8, 1);
    book(30, 2);
    book(35, 2);
    book(60, 3);
    // The nation is stored with spaces around it, yet the detail shows "Ghana" without them;
    // viewed adds "*v" and player adds "*p" to the detail.
    crafted::edit(1, 3, {{QStringLiteral("viewed"), true}, {QStringLiteral("nation"), QStringLiteral("  Ghana ")}});
    crafted::edit(1, 8, {{QStringLiteral("viewed"), true}, {QStringLiteral("player"), true}});

    struct Shown {
        const char* name;
        const char* detail;
        BillColour colour;
    };
    // In the tables, even positions are Red and odd positions DarkBlue, with the player's boxer
    // Black wherever he stands; empty positions are listed as Red but never checked.
    const BillColour R = BillColour::Red, B = BillColour::DarkBlue, K = BillColour::Black;
    struct Case {
        int weekcount;  // week 1 is a UBC week when weekcount is odd
        int title;
        Shown boxers[8];
    };
    // A UBC week orders each pair by UBC rank, so boxer 3 precedes 8; a DOD week ranks boxer n at
    // 101 - n, so 8 (93) precedes 3 (98) and 35 (66) precedes 30 (71), and the card's title turns
    // from 0 to 1.
    const Case cases[] = {
        {1,
         0,
         {{"First3 LAST3", "Rank: 3 - Nationality: Ghana - Record: 13 / 2 / 1 ( 5 ) *v", R},
          {"First8 LAST8", "Rank: 8 - Nationality: Testland - Record: 18 / 2 / 1 ( 5 ) *v*p", K},
          {"First30 LAST30", "Rank: 30 - Nationality: Testland - Record: 40 / 2 / 1 ( 5 ) ", R},
          {"First35 LAST35", "Rank: 35 - Nationality: Testland - Record: 45 / 2 / 1 ( 5 ) ", B},
          {"First60 LAST60", "Rank: 60 - Nationality: Testland - Record: 70 / 2 / 1 ( 5 ) ", R},
          {"", "", R},
          {"", "", R},
          {"", "", R}}},
        {2,
         1,
         {{"First8 LAST8", "Rank: 93 - Nationality: Testland - Record: 18 / 2 / 1 ( 5 ) *v*p", K},
          {"First3 LAST3", "Rank: 98 - Nationality: Ghana - Record: 13 / 2 / 1 ( 5 ) *v", B},
          {"First35 LAST35", "Rank: 66 - Nationality: Testland - Record: 45 / 2 / 1 ( 5 ) ", R},
          {"First30 LAST30", "Rank: 71 - Nationality: Testland - Record: 40 / 2 / 1 ( 5 ) ", B},
          {"First60 LAST60", "Rank: 41 - Nationality: Testland - Record: 70 / 2 / 1 ( 5 ) ", R},
          {"", "", R},
          {"", "", R},
          {"", "", R}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekcount);
        setCareer({{QStringLiteral("weekcount"), c.weekcount}});
        // A full card of another class first: none of its text may stay.
        prepare(2);
        // Player row 1 switches the bill to the Heavyweights card built above; every label, the
        // empty ones included, must then match the table.
        click(screen()->lstPlayerwatch, 1);
        const ModFightbill::BillCard& card = ModFightbill::bill().card;
        EXPECT_EQ(card.title, c.title);
        EXPECT_EQ(showing(), QStringLiteral("Heavyweight Boxing - 01/01/2007"));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(screen()->lblBoxer[i]->text(), QString::fromLatin1(c.boxers[i].name));
            EXPECT_EQ(screen()->lblBoxerd[i]->text(), QString::fromLatin1(c.boxers[i].detail));
            if (*c.boxers[i].name) {
                EXPECT_EQ(card.nameColours[i], c.boxers[i].colour);
                EXPECT_EQ(card.detailColours[i], c.boxers[i].colour);
            }
        }
    }
    // The DOD case is on show last, so label 0 holds the player's boxer in black and label 1 the
    // dark blue boxer after him.
    EXPECT_TRUE(screen()->lblBoxer[0]->styleSheet().contains(QStringLiteral("rgb(0, 0, 0)")));
    EXPECT_TRUE(screen()->lblBoxer[1]->styleSheet().contains(QStringLiteral("rgb(0, 0, 192)")));
}

// The poster as a player sees it with the longest names and nations of the
// game and with short ones, his own boxer on the warm-up bout: in a UBC and in
// a DOD week no two texts overlap, none covers the title picture or runs onto
// the poster's frame.
TEST_F(SchedulingFightBill, ThePosterShowsEveryTextWholeAndApart)
{
    // Unbooking every boxer of class 1 leaves only the eight below on the card.
    for (const auto& row : crafted::rows(1))
        if (row.at(QStringLiteral("booked")).toInt() == 1)
            crafted::edit(1, row.at(QStringLiteral("rank")).toInt(),
                          {{QStringLiteral("booked"), 0}, {QStringLiteral("fightno"), 0}});
    // The ranks are paired into fights 1 to 4 by i / 2 + 1; rank 100 is the player's boxer, on the
    // last fight.
    const int card[8] = {1, 2, 10, 12, 40, 45, 96, 100};
    crafted::edit(1, 100, {{QStringLiteral("player"), true}});
    const char* const names[2][2] = {{"Jean-Philippe", "VANDERSTRAETEN"}, {"Al", "OH"}};
    // Passes 0 and 1 use the longest names, 2 and 3 the shortest; even passes are UBC weeks
    // (weekcount 1), odd ones DOD weeks (weekcount 2). The long nation and three-digit records
    // make every detail line as wide as the game allows.
    for (int pass = 0; pass < 4; ++pass) {
        const int weekcount = 1 + pass % 2;
        SCOPED_TRACE(pass);
        for (int i = 0; i < 8; ++i)
            crafted::edit(1, card[i],
                          {{QStringLiteral("booked"), 1},
                           {QStringLiteral("fightno"), i / 2 + 1},
                           {QStringLiteral("Fname"), QString::fromLatin1(names[pass / 2][0])},
                           {QStringLiteral("Sname"), QString::fromLatin1(names[pass / 2][1])},
                           {QStringLiteral("nation"), QStringLiteral("Trinidad And Tobago")},
                           {QStringLiteral("wins"), 148},
                           {QStringLiteral("losses"), 148},
                           {QStringLiteral("draws"), 48},
                           {QStringLiteral("kos"), 148},
                           {QStringLiteral("viewed"), true}});
        setCareer({{QStringLiteral("weekcount"), weekcount}});
        prepare(1);
        frmFightbill* s = screen();
        Screens::showScreen(s);
        const geometry::OnScreen shown(s);
        // Index 7 when weekcount is 1, since rank 100 follows rank 96 in fight 4; index 6 when it
        // is 2, where his DOD rank of 1 puts him before the other.
        ASSERT_TRUE(s->lblBoxerd[6 + weekcount % 2]->text().endsWith(QStringLiteral("*v*p")));  // DOD ranks him first
        // Each pass keeps its own shot, pass 3 for example as "fightbill-dod-1".
        geometry::keepShot(s, QStringLiteral("fightbill-%1-%2").arg(weekcount == 1 ? "ubc" : "dod").arg(pass / 2));
        geometry::expectNothingOverlaps(s);
        // Everything on the poster stands inside its frame.
        for (const geometry::Shown& item : geometry::shownItems(s)) {
            if (item.rect.left() < frmFightbill::posterInside().left() - 20) continue;  // the dark column
            EXPECT_TRUE(frmFightbill::posterInside().contains(item.rect)) << item.name.toStdString();
        }
        // No list on the poster may show a row only in part.
        geometry::expectListsShowWholeRows(s);
    }
}

}  // namespace
