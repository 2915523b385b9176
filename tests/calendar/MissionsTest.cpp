/*
 * Checks missionupdate, which runs the out-of-contract search and the scouting mission stored on
 * the career record. SetUp builds a crafted world and routes every noticePosted signal into
 * notices through the fixture-owned context object, so the connection is removed when the fixture
 * goes. run() wraps one call in an EventScope and asserts that the scope succeeded. The tests then
 * read the mails, the notices, the viewed flags and the career's mission fields, which must be
 * reset to weight "0" and name " " once a mission is reported.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/ModCalendar.h"
#include "frame/OfficeEvents.h"

namespace {

using crafted::Fields;

class CalendarMissions : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        // The context object owns the connection, so the lambda capturing this cannot outlive the
        // fixture.
        QObject::connect(&OfficeEvents::instance(), &OfficeEvents::noticePosted, &context,
                         [this](const QString& text) { notices << text; });
    }

    // The career record's fields, as a test sets them.
    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }

    static void run(bool ooc, bool scout)
    {
        ASSERT_TRUE(EventScope(QStringLiteral("test.day")).run([&] { ModCalendar::missionupdate(ooc, scout); }));
    }

    static bool viewed(int weight, int n)
    {
        // n is a 1-based position in the stored row order that crafted::rows returns.
        return crafted::rows(weight).at(n - 1).at(QStringLiteral("viewed")).toBool();
    }

    QObject context;
    QStringList notices;
};

TEST_F(CalendarMissions, SearchMailsEveryFreeBoxerInTheWeeksRankingOrder)
{
    // A DOD week: the rows go by DOD rank, which runs against the UBC's here.
    setCareer({{QStringLiteral("weekcount"), 2},
               {QStringLiteral("aOOCmissionweight"), 14},
               {QStringLiteral("aOOCmissionname"), QStringLiteral("OOC")},
               {QStringLiteral("aOOCmissioncomplete"), QDate(2007, 1, 3)}});
    // The three ranks are edited out of order, so the mail order cannot come from the edit order.
    for (int n : {10, 30, 20}) crafted::edit(14, n, {{QStringLiteral("contractfights"), 0}});
    run(true, false);
    QStringList headers;
    for (const auto& m : crafted::mails())
        if (m.header.startsWith(QStringLiteral("OFF"))) headers << m.header;
    EXPECT_EQ(headers,
              (QStringList{QStringLiteral("OFF14030"), QStringLiteral("OFF14020"), QStringLiteral("OFF14010")}));
    for (int n : {10, 20, 30}) EXPECT_TRUE(viewed(14, n)) << n;
    // Rank 11 is still under contract, so the search does not view it.
    EXPECT_FALSE(viewed(14, 11));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(crafted::careerText("aOOCmissionweight"), QStringLiteral("0"));
    EXPECT_EQ(crafted::careerText("aOOCmissionname"), QStringLiteral(" "));
    // The completion date is kept, read back day first.
    EXPECT_EQ(crafted::careerText("aOOCmissioncomplete"), QStringLiteral("03/01/2007"));
}

TEST_F(CalendarMissions, BothMissionsOnOneDayReportSearchThenScouting)
{
    setCareer({{QStringLiteral("aOOCmissionweight"), 14},
               {QStringLiteral("aOOCmissionname"), QStringLiteral("OOC")},
               {QStringLiteral("aSCOUTmissionweight"), 3},
               {QStringLiteral("aSCOUTmissionname"), QStringLiteral("LAST7 First7")}});
    run(true, true);
    // No row of weight 14 is out of contract here, so the search reports none available, and its
    // notice comes before the scouting report.
    EXPECT_EQ(notices, (QStringList{QStringLiteral("No available SuperFlyweights! A"),
                                    QStringLiteral("I have filed LAST7 info! A")}));
    EXPECT_TRUE(viewed(3, 7));
    EXPECT_EQ(crafted::careerText("aSCOUTmissionweight"), QStringLiteral("0"));
    EXPECT_EQ(crafted::careerText("aSCOUTmissionname"), QStringLiteral(" "));
    EXPECT_EQ(crafted::careerText("aOOCmissionweight"), QStringLiteral("0"));
}

TEST_F(CalendarMissions, AVanishedBoxerIsNoFailure)
{
    setCareer({{QStringLiteral("aSCOUTmissionweight"), 3},
               {QStringLiteral("aSCOUTmissionname"), QStringLiteral("GONE Someone")}});
    // The scouting name matches no row, so a notice reports it, and the mission is cleared rather
    // than failing.
    run(false, true);
    EXPECT_EQ(notices, QStringList{QStringLiteral("I could not find GONE Someone! A")});
    EXPECT_EQ(crafted::careerText("aSCOUTmissionweight"), QStringLiteral("0"));
    EXPECT_EQ(crafted::careerText("aSCOUTmissionname"), QStringLiteral(" "));
    // A mission already reported has no class left: nothing more is said.
    run(true, true);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(crafted::mails().empty());
}

}  // namespace
