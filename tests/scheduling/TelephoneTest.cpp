/*
 * Exercises the ModTelephone rules directly on the crafted world, without the screen. The tests
 * cover the phone book, the booking steps weightStep, termsStep and confirmBooking, the
 * assistant's missions, and incoming calls from answerphone with answerCall's replies. They also
 * cover purse text, the mandatory challenge that ends in a strip or a side-step, and a failed
 * title transfer. A Conversation carries what one step found to the next, so the steps of one call
 * share it and run in order: reset, answered, weightStep, termsStep, confirmBooking. Each rule
 * runs inside its own EventScope through event, and the crafted rows are read afterwards to see
 * what was written.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "frame/GameState.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "scheduling/ModTelephone.h"

#include <sqlite3.h>

namespace {

using crafted::Fields;
using namespace ModTelephone;

const QString kCrLf = QStringLiteral("\r\n");

// A crafted world in which the player manages one boxer per class; the
// opponent under test belongs to "Rival". In the crafted world boxer n holds
// UBC rank n and DOD rank 101 - n.
class SchedulingTelephone : public GameFixture {
protected:
    // Every test starts from a fresh crafted world.
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
    }

    // The crafted boxer (by his UBC rank) who holds `rank` in the federation.
    static int boxer(bool useUBC, int rank) { return useUBC ? rank : 101 - rank; }

    // The player's row also gets a spare manager; the phone book lists that name instead of the
    // row's manager.
    static void makePlayer(int weight, int n)
    {
        crafted::edit(weight, n,
                      {{QStringLiteral("player"), true},
                       {QStringLiteral("manager"), QStringLiteral("Test Manager")},
                       {QStringLiteral("sparemanager"), QStringLiteral("Old Boss")}});
    }
    // Calls to the contact "Rival" reach this row through callRival.
    static void makeRival(int weight, int n)
    {
        crafted::edit(weight, n, {{QStringLiteral("manager"), QStringLiteral("Rival")}});
    }

    // The career record's fields, as a test sets them.
    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }

    // A rule run as an event of its own, which must succeed.
    template <class F>
    static void event(F&& body)
    {
        // A gtest ASSERT inside a helper returns only from the helper, so the calling test carries
        // on after a failed event.
        ASSERT_TRUE(EventScope(QStringLiteral("test.telephone")).run(std::forward<F>(body)));
    }

    // A call to "Rival" that reaches the chosen class.
    Conversation callRival(int weight)
    {
        Conversation c;
        event([&] {
            // The conversation is reset before the contact answers, so nothing from an earlier
            // call carries over.
            ModTelephone::reset(c);
            answered(c, 1, QStringLiteral("Rival"));
        });
        // Cleared first, so a failed weight step cannot leave the previous call's answer behind
        // for the test to read.
        lastAnswer = {};
        event([&] { lastAnswer = weightStep(c, weight); });
        return c;
    }

    // Crafted rows are numbered from 1, while the list is indexed from 0.
    static Fields row(int weight, int n) { return crafted::rows(weight).at(n - 1); }
    static int field(int weight, int n, const char* f) { return row(weight, n).at(QString::fromLatin1(f)).toInt(); }

    StepAnswer lastAnswer;
};

// ---------------------------------------------------------------------------
// The phone book

TEST_F(SchedulingTelephone, PhoneBookListsEveryHeavyweightsManagerAndTheAssistantFirst)
{
    // Row 40 of class 1 becomes the player's. Its manager and the row's default manager name must
    // both stay out of the book, while the spare manager appears.
    makePlayer(1, 40);
    QStringList book;
    event([&] { book = phonebook(); });
    // The assistant plus one name per heavyweight row.
    ASSERT_EQ(book.size(), 101);
    EXPECT_EQ(book.at(0), kAssistant);
    EXPECT_TRUE(book.contains(QStringLiteral("Old Boss")));
    EXPECT_FALSE(book.contains(QStringLiteral("Test Manager")));
    EXPECT_FALSE(book.contains(QStringLiteral("Manager 40")));
    // Sorted without regard to case: "Manager 10" before "Manager 2".
    EXPECT_LT(book.indexOf(QStringLiteral("Manager 10")), book.indexOf(QStringLiteral("Manager 2")));
}

// ---------------------------------------------------------------------------
// Booking

TEST_F(SchedulingTelephone, TermsByFederationRanksAndWeek)
{
    // p and o are the federation ranks of the player and the rival; dates are the week offsets
    // listed after the leading "No".
    struct Case {
        bool useUBC;
        int p, o, week;
        QString refusal;  // empty: terms quoted
        long long win, lose, total;
        std::vector<int> dates;
    };
    // The ranks must lie within 10 of each other. Under the DOD, 15 against 5 is quoted and 16
    // against 5 is refused. Under the UBC, 5 against 15 is quoted and 4 against 15 is refused with
    // a different text. From week 1 the DOD offers 8, 10, 12 and 14 weeks and the UBC 9 to 15; in
    // week 2 the two swap.
    const Case cases[] = {
        {false, 15, 5, 1, {}, 5430, 3620, 9050, {8, 10, 12, 14}},
        {false, 16, 5, 1, QStringLiteral("No Chance, your Boxer is not ranked high enough."), 0, 0, 0, {}},
        {true, 5, 15, 1, {}, 5400, 3600, 9000, {9, 11, 13, 15}},
        {true, 4, 15, 1, QStringLiteral("No Thanks."), 0, 0, 0, {}},
        {false, 12, 5, 1, {}, 5520, 3680, 9200, {8, 10, 12, 14}},
        {true, 12, 5, 1, {}, 5490, 3660, 9150, {9, 11, 13, 15}},
        {false, 5, 1, 1, {}, 8775, 4875, 13650, {8, 10, 12, 14}},
        {true, 99, 100, 1, {}, 15, 5, 20, {9, 11, 13, 15}},
        {false, 99, 100, 1, {}, 30, 10, 40, {8, 10, 12, 14}},
        {false, 12, 5, 2, {}, 5520, 3680, 9200, {9, 11, 13, 15}},
        {true, 12, 5, 2, {}, 5490, 3660, 9150, {8, 10, 12, 14}},
    };
    int weight = 0;
    for (const Case& k : cases) {
        ++weight;  // a fresh class for each case
        SCOPED_TRACE(weight);
        // boxer turns a federation rank into a crafted row; DOD rank 15 is row 86.
        makePlayer(weight, boxer(k.useUBC, k.p));
        makeRival(weight, boxer(k.useUBC, k.o));
        setCareer({{QStringLiteral("weekcount"), k.week}});
        Conversation c = callRival(weight);
        ASSERT_TRUE(lastAnswer.ok) << lastAnswer.text.toStdString();
        // The federation menu lists the DOD first, so choice 0 is the DOD and choice 1 the UBC.
        EXPECT_EQ(lastAnswer.menu,
                  (QStringList{QStringLiteral("Global Boxing Federation"), QStringLiteral("Unified Boxing Council")}));
        StepAnswer terms;
        event([&] { terms = termsStep(c, k.useUBC ? 1 : 0); });
        if (!k.refusal.isEmpty()) {
            EXPECT_FALSE(terms.ok);
            EXPECT_EQ(terms.text, k.refusal);
            continue;
        }
        ASSERT_TRUE(terms.ok) << terms.text.toStdString();
        EXPECT_EQ(terms.text, QStringLiteral("Total Purse: %1 Kudos. \r\nWin: %2 / Lose: %3 Kudos (approx)\r\n"
                                             "Your rank %4 Vs my %5. Confirm booking? ")
                                  .arg(k.total)
                                  .arg(k.win)
                                  .arg(k.lose)
                                  .arg(k.p)
                                  .arg(k.o));
        QStringList dates{QStringLiteral("No")};
        // Counts below 10 get an extra space after "Yes - ", as in "Yes -  9 weeks time.", which
        // lines them up with two-digit counts.
        for (int d : k.dates)
            dates << QStringLiteral("Yes - ") + (d < 10 ? QStringLiteral(" ") : QString()) +
                         QStringLiteral("%1 weeks time.").arg(d);
        dates[1] = QStringLiteral("Yes -  %1 weeks time.").arg(k.dates[0]);
        EXPECT_EQ(terms.menu, dates);
    }
}

TEST_F(SchedulingTelephone, WeightStepRefusesInItsOrder)
{
    struct Case {
        const char* contact;
        Fields rival, player;
        bool noPlayer;
        QString text;
    };
    // The refusals come in order: calling one's own manager, no player's boxer in the class, and a
    // contact with no boxer there. Next come the rival booked (reported even when the player is
    // booked too) and the rival out of contract. Last come the player booked and the player out of
    // contract.
    const Case cases[] = {
        {"Test Manager", {}, {}, false, QStringLiteral("Telephone is engaged for some reason...!")},
        {"Rival", {}, {}, true, QStringLiteral("You do not have a boxer at this weight!")},
        {"Nobody", {}, {}, false, QStringLiteral("I have no boxer at this weight.")},
        {"Rival",
         {{QStringLiteral("booked"), 5}},
         {{QStringLiteral("booked"), 3}},
         false,
         QStringLiteral("First20 is unavailable.")},
        {"Rival", {{QStringLiteral("contractfights"), 0}}, {}, false, QStringLiteral("First20 is not available.")},
        {"Rival", {}, {{QStringLiteral("booked"), 3}}, false, QStringLiteral("Your Boxer is already booked!")},
        {"Rival", {}, {{QStringLiteral("contractfights"), 0}}, false, QStringLiteral("Your Boxer is not available!")},
    };
    int weight = 0;
    for (const Case& k : cases) {
        ++weight;
        SCOPED_TRACE(weight);
        // Each case uses its own class, with player row 15 against the rival's row 20.
        if (!k.noPlayer) makePlayer(weight, 15);
        makeRival(weight, 20);
        if (!k.rival.empty()) crafted::edit(weight, 20, k.rival);
        if (!k.player.empty()) crafted::edit(weight, 15, k.player);
        Conversation c;
        StepAnswer a;
        event([&] {
            ModTelephone::reset(c);
            // An earlier lookup in another class found a boxer: nothing of it survives.
            answered(c, 1, QStringLiteral("Manager 50"));
            weightStep(c, 15);
            answered(c, 1, QString::fromLatin1(k.contact));
            a = weightStep(c, weight);
        });
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.text, k.text);
    }
}

TEST_F(SchedulingTelephone, ConfirmationBooksBothInThePlayersSlotAfterTheBackup)
{
    makePlayer(2, 30);  // UBC 30: the second slot
    makeRival(2, 35);
    // The booking must clear both the rival's open GBF offer and his lastaction.
    crafted::edit(2, 35, {{QStringLiteral("gbffightoffer"), true}, {QStringLiteral("lastaction"), 7}});
    Conversation c = callRival(2);
    QString answer;
    // UBC terms; confirmation choice 3 is the third date from week 1, 13 weeks.
    event([&] { termsStep(c, 1); });
    event([&] { answer = confirmBooking(c, 3); });
    EXPECT_EQ(answer, QStringLiteral("Ok, i'll set it up for 13 weeks time."));
    // Both boxers share the week and slot 2, and both have lastaction reset.
    for (int n : {30, 35}) {
        EXPECT_EQ(field(2, n, "booked"), 13);
        EXPECT_EQ(field(2, n, "fightno"), 2);
        EXPECT_EQ(field(2, n, "lastaction"), 0);
    }
    EXPECT_FALSE(row(2, 35).at(QStringLiteral("gbffightoffer")).toBool());
    // The backup holds the class as it was before the booking.
    auto backup = dao::EngineDb::open(GamePath(kBackupFile));
    auto rs = backup->OpenRecordset(QStringLiteral("Cruiserweights"), dao::dbOpenDynaset);
    int bookedInBackup = 0;
    for (; !rs->eof(); rs->MoveNext()) bookedInBackup += rs->get(QStringLiteral("booked")).toInt() != 0;
    EXPECT_EQ(bookedInBackup, 0);
}

TEST_F(SchedulingTelephone, DayStepsBetweenTermsAndConfirmationAreSeen)
{
    // A Monday moves the week: the bout still lands in a UBC week.
    makePlayer(1, 10);
    makeRival(1, 14);
    {
        Conversation c = callRival(1);
        event([&] { termsStep(c, 1); });  // week 1: 9 weeks
        // After the move to week 2, the same target week is 8 weeks away. confirmBooking therefore
        // counts from the current week instead of keeping the quoted 9.
        setCareer({{QStringLiteral("weekcount"), 2}});
        QString answer;
        event([&] { answer = confirmBooking(c, 1); });
        EXPECT_EQ(answer, QStringLiteral("Ok, i'll set it up for 8 weeks time."));
        EXPECT_EQ(field(1, 14, "booked"), 8);
    }
    // A fight night swaps ranks: the chosen boxer is booked at his new rank,
    // or the bout is refused when the ranks have drifted apart.
    setCareer({{QStringLiteral("weekcount"), 1}});
    makePlayer(3, 10);
    makeRival(3, 14);
    makePlayer(4, 10);
    makeRival(4, 14);
    // Both calls quote their terms while the rivals are still ranked 14.
    Conversation near = callRival(3);
    Conversation far = callRival(4);
    event([&] {
        termsStep(near, 1);
        termsStep(far, 1);
    });
    // Through the spare rank 102, class 3's rival moves to 12, two from the player's 10, and class
    // 4's rival moves to 40, 30 away.
    crafted::edit(3, 14, {{QStringLiteral("rank"), 102}});
    crafted::edit(3, 12, {{QStringLiteral("rank"), 14}});
    crafted::edit(3, 102, {{QStringLiteral("rank"), 12}});
    crafted::edit(4, 14, {{QStringLiteral("rank"), 102}});
    crafted::edit(4, 40, {{QStringLiteral("rank"), 14}});
    crafted::edit(4, 102, {{QStringLiteral("rank"), 40}});
    QString nearAnswer, farAnswer;
    event([&] { nearAnswer = confirmBooking(near, 1); });
    event([&] { farAnswer = confirmBooking(far, 1); });
    EXPECT_EQ(nearAnswer, QStringLiteral("Ok, i'll set it up for 9 weeks time."));
    EXPECT_EQ(row(3, 14).at(QStringLiteral("booked")).toInt(), 9);  // the rival, now ranked 12
    EXPECT_EQ(row(3, 14).at(QStringLiteral("rank")).toInt(), 12);
    EXPECT_EQ(farAnswer, QStringLiteral("No Thanks."));
    // The refused bout leaves every class-4 row unbooked.
    for (const Fields& r : crafted::rows(4)) EXPECT_EQ(r.at(QStringLiteral("booked")).toInt(), 0);
}

TEST_F(SchedulingTelephone, AFullCardBooksNothing)
{
    makePlayer(5, 10);
    makeRival(5, 14);
    // Two rows already fill slot 3 of week 9, which is the first UBC date from week 1.
    for (int n : {60, 62}) crafted::edit(5, n, {{QStringLiteral("booked"), 9}, {QStringLiteral("fightno"), 3}});
    Conversation c = callRival(5);
    QString answer;
    event([&] { termsStep(c, 1); });
    event([&] { answer = confirmBooking(c, 1); });
    EXPECT_EQ(answer, QStringLiteral("Sorry, the card for that week is already full."));
    int booked = 0;
    for (const Fields& r : crafted::rows(5)) booked += r.at(QStringLiteral("booked")).toInt() != 0;
    // Only the two pre-booked rows stay booked, and their slot is unchanged.
    EXPECT_EQ(booked, 2);
    EXPECT_EQ(field(5, 60, "fightno"), 3);
}

TEST_F(SchedulingTelephone, AnOfferMadeDuringABookingCallIsRefusedAfterIt)
{
    makePlayer(6, 10);
    makeRival(6, 14);
    Conversation c = callRival(6);
    event([&] { termsStep(c, 1); });
    crafted::edit(6, 16, {{QStringLiteral("ubcfightoffer"), true}});  // a day step's offer
    QString answer;
    // This books the player's boxer 10 against 14 for week 9.
    event([&] { answer = confirmBooking(c, 1); });
    event([&] { answer = answerCall(c, false); });  // "No" on the booking call: the offer stays
    EXPECT_TRUE(row(6, 16).at(QStringLiteral("ubcfightoffer")).toBool());

    Conversation incoming;
    Incoming call;
    event([&] {
        ModTelephone::reset(incoming);
        // The answerphone finds row 16's offer after the booking call has ended.
        call = ModTelephone::answerphone(incoming);
    });
    ASSERT_EQ(call.kind, Incoming::Offer);
    event([&] { answer = answerCall(incoming, true); });
    // Acceptance is refused because the player's boxer is now booked. The offer is cleared anyway,
    // and boxer 16 stays unbooked.
    EXPECT_EQ(answer, QStringLiteral("Your Boxer is already booked!"));
    EXPECT_EQ(field(6, 10, "booked"), 9);
    EXPECT_EQ(field(6, 14, "booked"), 9);
    EXPECT_EQ(field(6, 16, "booked"), 0);
    EXPECT_FALSE(row(6, 16).at(QStringLiteral("ubcfightoffer")).toBool());
}

// ---------------------------------------------------------------------------
// The assistant

TEST_F(SchedulingTelephone, TheAssistantsThreeOrders)
{
    Conversation c;
    StepAnswer a;
    event([&] { ModTelephone::reset(c); });
    // menuchoice is set directly, as a click on the mission list would set it.
    c.menuchoice = 1;
    event([&] { a = missionClass(c, 14); });
    // The completion date is checked against a window rather than one day, so it may vary between
    // runs.
    const QDate ooc = DateFromText(crafted::careerText("aOOCmissioncomplete"));
    EXPECT_GE(ooc, QDate(2007, 1, 2));
    EXPECT_LE(ooc, QDate(2007, 1, 7));
    EXPECT_EQ(crafted::careerText("aOOCmissionweight"), QStringLiteral("14"));
    EXPECT_EQ(crafted::careerText("aOOCmissionname"), QStringLiteral("OOC"));
    EXPECT_EQ(a.text, QStringLiteral("I will watch them and Email their details.\r\nI should have it completed by ") +
                          DateText(ooc));

    c.menuchoice = 2;
    // Scouting first lists the class's 100 boxers by name, best rank first.
    event([&] { a = missionClass(c, 3); });
    ASSERT_EQ(a.menu.size(), 100);
    EXPECT_EQ(a.menu.at(0), QStringLiteral("LAST1 First1"));
    EXPECT_EQ(a.text, QStringLiteral("Which boxer do you want me to watch?"));
    gs().currentweight = 9;  // a day step's pass between the two clicks
    event([&] { a.text = orderScout(c, QStringLiteral("LAST7 First7")); });
    const QDate scout = DateFromText(crafted::careerText("aSCOUTmissioncomplete"));
    EXPECT_GE(scout, QDate(2007, 1, 2));
    EXPECT_LE(scout, QDate(2007, 1, 3));
    // The scout order keeps class 3 from missionClass, not the current weight changed between the
    // clicks.
    EXPECT_EQ(crafted::careerText("aSCOUTmissionweight"), QStringLiteral("3"));
    EXPECT_EQ(crafted::careerText("aSCOUTmissionname"), QStringLiteral("LAST7 First7"));
    EXPECT_EQ(a.text, QStringLiteral("Ok, I will take a look at him.\r\nI should have it completed by ") +
                          DateText(scout) + QStringLiteral("\r\n(Remember I can only scout one boxer at a time)"));

    c.menuchoice = 3;
    event([&] { a = missionClass(c, 4); });
    // Choice 3 only stores the class to watch; class 4 is named SuperMiddleweights.
    EXPECT_EQ(crafted::careerText("awatchweight"), QStringLiteral("4"));
    EXPECT_EQ(a.text, QStringLiteral("I will watch the SuperMiddleweights and File the details until further notice."));
}

// ---------------------------------------------------------------------------
// Incoming calls

TEST_F(SchedulingTelephone, WaitingItemsComeInClassOrderMessageFirst)
{
    // Class 3 holds a message and two offers for the player's row 12, and class 7 holds a second
    // message.
    makePlayer(3, 12);
    makePlayer(7, 12);
    crafted::edit(3, 12, {{QStringLiteral("injurymessage"), QStringLiteral("LAST12's injury has cleared!")}});
    crafted::edit(3, 20, {{QStringLiteral("ubcfightoffer"), true}});
    crafted::edit(3, 5, {{QStringLiteral("gbffightoffer"), true}});
    crafted::edit(7, 12, {{QStringLiteral("injurymessage"), QStringLiteral("LAST12 has finished his training!")}});
    Conversation c;
    // Each call resets the conversation and answers the phone again, taking the next waiting item.
    auto next = [&] {
        Incoming call;
        event([&] {
            ModTelephone::reset(c);
            call = ModTelephone::answerphone(c);
        });
        return call;
    };
    Incoming call = next();
    EXPECT_EQ(call.kind, Incoming::Message);
    EXPECT_EQ(call.lines[0], QStringLiteral("LightHeavyweight LAST12's injury has cleared!"));
    // Delivering the message sets the field to a single space.
    EXPECT_EQ(row(3, 12).at(QStringLiteral("injurymessage")).toString(), QStringLiteral(" "));

    call = next();
    ASSERT_EQ(call.kind, Incoming::Offer);
    EXPECT_TRUE(c.ubcoffer);
    // The offer moves the current weight to the class it concerns.
    EXPECT_EQ(gs().currentweight, 3);
    EXPECT_EQ(call.lines[0],
              QStringLiteral("Hello, Manager 20 here.\r\nLightHeavyweight LAST20 First20 is available."));
    // The purse for 12 against 20 is 8400 in total, split 5040 for a win and 3360 for a loss.
    EXPECT_EQ(call.lines[1], QStringLiteral("Total Purse: 8400 Kudos. \r\nWin: 5040 / Lose: 3360 Kudos (approx)\r\n"
                                            "Your rank 12 Vs my 20. Confirm booking? "));
    EXPECT_EQ(call.lines[2], QStringLiteral("Do you want this fight under UBC rules?"));
    QString answer;
    // Refusing clears the UBC flag and changes no rank.
    event([&] { answer = answerCall(c, false); });
    EXPECT_EQ(answer, QStringLiteral("Fine, suit yourself."));
    EXPECT_FALSE(row(3, 20).at(QStringLiteral("ubcfightoffer")).toBool());
    EXPECT_EQ(field(3, 20, "rank"), 20);

    call = next();
    ASSERT_EQ(call.kind, Incoming::Offer);
    EXPECT_TRUE(c.gbfoffer);
    EXPECT_EQ(call.lines[2], QStringLiteral("Do you want this fight under DOD rules?"));
    event([&] { answerCall(c, false); });

    // With class 3 done, the next item is class 7's message. After that nothing waits, and the
    // current weight ends at 16.
    call = next();
    EXPECT_EQ(call.kind, Incoming::Message);
    EXPECT_EQ(gs().currentweight, 7);
    call = next();
    EXPECT_EQ(call.kind, Incoming::None);
    EXPECT_EQ(gs().currentweight, 16);
}

TEST_F(SchedulingTelephone, OfferPursesUseBase200)
{
    const struct {
        int p, o;
        const char* line;
    } cases[] = {
        {12, 20,
         "Total Purse: 8400 Kudos. \r\nWin: 5040 / Lose: 3360 Kudos (approx)\r\nYour rank 12 Vs my 20. Confirm "
         "booking? "},
        {12, 21,
         "Total Purse: 8350 Kudos. \r\nWin: 5010 / Lose: 3340 Kudos (approx)\r\nYour rank 12 Vs my 21. Confirm "
         "booking? "},
        {3, 1,
         "Total Purse: 13720 Kudos. \r\nWin: 8820 / Lose: 4900 Kudos (approx)\r\nYour rank 3 Vs my 1. Confirm "
         "booking? "},
    };
    // With base 200, one rank more between the boxers costs 50: 8400 for 12 against 20 and 8350
    // against 21. A better-ranked rival raises it, to 13720 for 3 against 1.
    for (const auto& k : cases) EXPECT_EQ(purseText(purse(200, k.p, k.o), k.p, k.o), QString::fromLatin1(k.line));
}

TEST_F(SchedulingTelephone, YesBooksTheOfferInTheFederationsWeek)
{
    // From week 2 a UBC bout is offered 8 weeks ahead and a DOD bout 9 weeks ahead.
    setCareer({{QStringLiteral("weekcount"), 2}});
    makePlayer(2, 12);
    crafted::edit(2, 18, {{QStringLiteral("ubcfightoffer"), true}});
    makePlayer(4, 12);                                                // DOD rank 89
    crafted::edit(4, 15, {{QStringLiteral("gbffightoffer"), true}});  // DOD rank 86
    // Class order brings class 2's UBC offer first and class 4's DOD offer second; callweight
    // names the class each call concerned.
    for (int expectWeeks : {8, 9}) {
        Conversation c;
        QString answer;
        event([&] {
            ModTelephone::reset(c);
            ModTelephone::answerphone(c);
        });
        event([&] { answer = answerCall(c, true); });
        EXPECT_EQ(answer, QStringLiteral("Ok, i'll set it up for %1 weeks time.").arg(expectWeeks));
        EXPECT_EQ(field(c.callweight, 12, "booked"), expectWeeks);
    }
    EXPECT_EQ(field(2, 18, "booked"), 8);
    EXPECT_EQ(field(4, 15, "booked"), 9);
    EXPECT_FALSE(row(2, 18).at(QStringLiteral("ubcfightoffer")).toBool());
}

TEST_F(SchedulingTelephone, RefusedChallengeStripsOrSideSteps)
{
    // The player's boxer 1 holds UBC rank 1, so an offer from boxer 6 arrives as a mandatory
    // challenge.
    makePlayer(1, 1);
    bool sawStrip = false, sawSideStep = false;
    // Seeds are tried until both outcomes have been seen, up to 40.
    for (int seed = 1; seed <= 40 && !(sawStrip && sawSideStep); ++seed) {
        SCOPED_TRACE(seed);
        // Fresh ranks: the player's boxer holds the UBC title, boxer 6 challenges.
        crafted::edit(1, 1, {{QStringLiteral("history"), QStringLiteral(" ")}});
        crafted::edit(1, 6,
                      {{QStringLiteral("ubcfightoffer"), true}, {QStringLiteral("history"), QStringLiteral(" ")}});
        Conversation c;
        Incoming call;
        event([&] {
            ModTelephone::reset(c);
            call = ModTelephone::answerphone(c);
        });
        ASSERT_TRUE(c.mandatorycall);
        EXPECT_EQ(call.lines[0], QStringLiteral("Hello, this is the Unified Boxing Council.\r\nLAST6 First6 is the "
                                                "mandatory challenger for the UBC Heavyweight title currently held "
                                                "by First1 LAST1."));
        // The seed is set after the call is answered and before the refusal, so varying it changes
        // whether answerCall strips or side-steps.
        SetTestSeed(seed);
        QString answer;
        event([&] { answer = answerCall(c, false); });
        const auto rows = crafted::rows(1);
        const Fields& champ = rows.at(0);
        const Fields& challenger = rows.at(5);
        EXPECT_FALSE(challenger.at(QStringLiteral("ubcfightoffer")).toBool());
        if (c.stripdecision) {
            sawStrip = true;
            EXPECT_EQ(answer, QStringLiteral("Then we have no choice but to strip your boxer of his Heavyweight "
                                             "title.\r\nHe has also been re-ranked as per our rules."));
            // Stripping swaps the two UBC ranks, sending the challenger to 1 and the champion to
            // 6.
            EXPECT_EQ(challenger.at(QStringLiteral("rank")).toInt(), 1);
            EXPECT_EQ(champ.at(QStringLiteral("rank")).toInt(), 6);
            EXPECT_EQ(challenger.at(QStringLiteral("rhistory")).toString(),
                      QStringLiteral("01/01/2007 - Handed UBC Heavyweights title."));
            EXPECT_EQ(challenger.at(QStringLiteral("history")).toString(),
                      QStringLiteral(" 01/01/2007 - Handed UBC Heavyweights title.\r\n"));
            EXPECT_EQ(champ.at(QStringLiteral("history")).toString(),
                      QStringLiteral(" 01/01/2007 - Stripped of UBC Heavyweights title.\r\n"));
            EXPECT_EQ(champ.at(QStringLiteral("gbfrank")).toInt(), 100);  // the other ranking stays
            // Back to the start for the next try.
            crafted::edit(1, 1, {{QStringLiteral("rank"), 101}});
            crafted::edit(1, 6, {{QStringLiteral("rank"), 1}});
            crafted::edit(1, 101, {{QStringLiteral("rank"), 6}});
        } else {
            sawSideStep = true;
            EXPECT_EQ(answer, QStringLiteral("OK. You are permitted to side-step this challenger."));
            EXPECT_EQ(challenger.at(QStringLiteral("rank")).toInt(), 6);
            EXPECT_EQ(champ.at(QStringLiteral("rank")).toInt(), 1);
        }
    }
    EXPECT_TRUE(sawStrip);
    EXPECT_TRUE(sawSideStep);
}

TEST_F(SchedulingTelephone, AFailedTitleTransferChangesNothing)
{
    makePlayer(1, 1);
    crafted::edit(1, 6, {{QStringLiteral("ubcfightoffer"), true}});
    Conversation c;
    event([&] {
        ModTelephone::reset(c);
        ModTelephone::answerphone(c);
    });
    // Forcing the strip decision makes clearOffers write the "Stripped" history that the trigger
    // watches for.
    c.stripdecision = true;
    // The game's connection is closed before a raw SQLite handle adds the trigger, and the raw
    // handle is closed again before the rule runs.
    dao::closeConnection(GamePath(kGameFile));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(GamePath(kGameFile).toUtf8().constData(), &raw), SQLITE_OK);
    // The trigger aborts any Heavyweights update whose new rhistory mentions "Stripped", so the
    // transfer fails partway through.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER stripfails BEFORE UPDATE ON \"Heavyweights\" "
                           "WHEN NEW.rhistory LIKE '%Stripped%' BEGIN SELECT RAISE(ABORT, 'injected'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // The event reports failure. The unchanged ranks and the challenger's remaining offer show
    // that none of its writes were kept.
    EXPECT_FALSE(EventScope(QStringLiteral("test.answer")).run([&] { clearOffers(c); }));
    EXPECT_EQ(field(1, 1, "rank"), 1);
    EXPECT_EQ(field(1, 6, "rank"), 6);
    EXPECT_TRUE(row(1, 6).at(QStringLiteral("ubcfightoffer")).toBool());
}

}  // namespace
