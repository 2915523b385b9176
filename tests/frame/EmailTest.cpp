/*
 * Tests that ModEmails::email writes one mail row per call, raises OfficeEvents::newMail once per
 * written mail, and, for some kinds, appends a career history line and sets the game state's
 * weighttable. The fixture builds a crafted world and gives boxer 5 of weight 12 a contract
 * expiry, which kind 3's message quotes. MailSignals counts newMail signals between its
 * construction and destruction, so each test counts only its own mails. Calls that cannot be
 * written are checked to leave no row, history line or signal. A last test checks the Email
 * table's columns and that repeated headers are kept.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/OfficeEvents.h"
#include "platform/ErrorTrail.h"

#include <QRegularExpression>

namespace {

// The closing shared by the assistant's mails; the expected texts below append it so that each
// such mail must end with it.
const QString kSignoff = QStringLiteral("$$$All the best.$---$A. (Assistant)$");

class FrameEmail : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The manager name here is the one the boxer greets in kinds 3 to 5 ("Hi Test Manager").
        crafted::build(QStringLiteral("Test Manager"), 12);
        // Boxer 5 of the Super Bantamweights: 25 years old, 5000 Kudos, UBC 5, DOD 96, 15-2-1 (5).
        crafted::edit(12, 5, {{QStringLiteral("contractexpiry"), QDate(2008, 1, 1)}});
    }
    // Counts the new-mail signals while it lives.
    struct MailSignals {
        int started = 0;
        // The connection is made as the member is initialised, so counting starts at construction;
        // the destructor disconnects it so that later signals never reach a counter that is gone.
        QMetaObject::Connection connection =
            QObject::connect(&OfficeEvents::instance(), &OfficeEvents::newMail, [this] { ++started; });
        ~MailSignals() { QObject::disconnect(connection); }
    };
};

TEST_F(FrameEmail, EveryKindHasItsSenderSubjectHeaderAndMessage)
{
    // One expected mail per kind; start and end are a prefix and a suffix of the message, so only
    // those pieces are compared.
    struct Kind {
        int kind, weight, rank;
        const char* from;
        const char* subject;
        const char* header;  // a pattern
        QString start, end;
        const char* history;  // the entry's first line after the date, or nullptr
    };
    // Greeting and boxer 5's name, which open each assistant mail about that boxer.
    const QString boxer = QStringLiteral("Hey Boss,$First5 LAST5");
    // The kinds must stay in ascending order from 1 without gaps, because after each call the
    // table is expected to hold exactly k.kind rows.
    const std::vector<Kind> kinds = {
        {1, 0, 0, "Assistant", "Welcome to your office.", "0\\d{8}",
         QStringLiteral("Hey Boss,$I have setup your office"), QStringLiteral("provide general help.") + kSignoff,
         nullptr},
        {2, 1, 100, "Assistant", "Out Of Contract Heavyweights: First100 LAST100", "OFF01100",
         QStringLiteral("Hey Boss,$Name: First100 LAST100$Nationality: Testland$Age: 20$Kudos Value: 100000$$UBC Rank: "
                        "100$DOD Rank: 1$Combined Rank: 101$$More information is now available on file.") +
             kSignoff,
         kSignoff, nullptr},
        {3, 12, 5, "First5 LAST5", "Contract Negotiations.", "0\\d{8}",
         QStringLiteral("Hi Test Manager$$I have decided to accept your contract offer.$$My contract will expire "
                        "01/01/2008$"),
         QStringLiteral("2008$"), " - First5 LAST5 joins."},
        {4, 12, 5, "First5 LAST5", "Contract Negotiations.", "NEG12005",
         QStringLiteral("Hello Test Manager$$I am not happy with my contract. $$Too few fights.$"),
         QStringLiteral("fights.$"), nullptr},
        {5, 12, 5, "First5 LAST5", "Contract Negotiations.", "REF12005",
         QStringLiteral("Hello Test Manager$$I am not happy with my contract and no longer want to negotiate. $$"),
         QStringLiteral(". $$"), nullptr},
        {6, 12, 5, "Assistant", "Current Contract Status.", "NEG12005",
         QStringLiteral("Hey Boss,$Your SuperBantamweight is now out of contract.$$Maybe you should negotiate a new "
                        "deal before another manager does.$Remember, he is not available for training, until he has "
                        "some fights to train for!") +
             kSignoff,
         kSignoff, nullptr},
        {7, 12, 5, "Assistant", "Boxer Contract Terminated.", "0\\d{8}",
         boxer + QStringLiteral(" has left your stable.") + kSignoff, kSignoff, " - First5 LAST5 leaves."},
        {8, 12, 5, "Assistant", "Contract Negotiations.", "0\\d{8}",
         boxer + QStringLiteral(" has now got a contract with Manager 5.") + kSignoff, kSignoff, nullptr},
        {9, 12, 5, "Assistant", "Boxer Retirement Notice.", "0\\d{8}",
         boxer + QStringLiteral(" has decided to retire at the age of 25.") + kSignoff, kSignoff,
         " - First5 LAST5 retires."},
        {10, 12, 5, "Assistant", "Contract Negotiations.", "0\\d{8}",
         boxer + QStringLiteral(" thinks you need more experience before he will join you.") + kSignoff, kSignoff,
         nullptr},
        {11, 0, 0, "Assistant", "New rookie Boxers.", "0\\d{8}",
         QStringLiteral("Hey Boss,$I have added the files of all new rookie Boxers.") + kSignoff, kSignoff, nullptr},
        {12, 0, 0, "Assistant", "Gloveline Award Results.", "0\\d{8}",
         QStringLiteral("Hey Boss,$Boxer of the Year: First5 LAST5$") + kSignoff, kSignoff, nullptr},
    };
    gs().contractreasons = QStringLiteral("Too few fights.$");
    // Passed on every call, but only kind 12's message shows it.
    const QString awardtext = QStringLiteral("Boxer of the Year: First5 LAST5$");
    MailSignals signals_;
    int& started = signals_.started;

    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Reset to a marker on each pass, so the last check shows whether this kind set the table.
        gs().weighttable = QStringLiteral("unchanged");
        // Taken before the call, so the history check covers only what this call appended.
        const QString historyBefore = crafted::careerText("history");
        ModEmails::email(k.kind, k.weight, k.rank, awardtext);

        const auto all = crafted::mails();
        // Rows accumulate across passes: after kind 7 there are 7 mails, and the newest is the one
        // checked.
        ASSERT_EQ(all.size(), static_cast<std::size_t>(k.kind));
        const crafted::Mail& m = all.back();
        EXPECT_EQ(m.from, QString::fromUtf8(k.from));
        EXPECT_EQ(m.subject, QString::fromUtf8(k.subject));
        // Anchored with ^ and $, so the pattern must match the whole header; for example, kind 2
        // with weight 1 and rank 100 gives "OFF01100", and kind 4 with weight 12 and rank 5 gives
        // "NEG12005".
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^%1$").arg(QString::fromLatin1(k.header))).match(m.header).hasMatch())
            << m.header.toStdString();
        EXPECT_EQ(m.date, QStringLiteral("01/01/2007"));
        EXPECT_FALSE(m.saved);
        EXPECT_TRUE(m.message.startsWith(k.start)) << m.message.toStdString();
        EXPECT_TRUE(m.message.endsWith(k.end)) << m.message.toStdString();
        // One signal per mail written so far in this test.
        EXPECT_EQ(started, k.kind);

        const QString history = crafted::careerText("history");
        // A history entry is the date, the kind's line (for example " - First5 LAST5 joins."), a
        // CRLF, then the boxer's record as the fixture set it.
        if (k.history)
            EXPECT_EQ(history, historyBefore + QStringLiteral("01/01/2007") + QString::fromLatin1(k.history) +
                                   QStringLiteral("\r\nUBC: 5 / DOD: 96 - Record: 15 / 2 / 1 (5)\r\n"));
        else
            EXPECT_EQ(history, historyBefore);
        // Only the mails about a boxer name his class.
        const bool aboutBoxer = k.kind >= 2 && k.kind <= 10;
        // Kinds 2 to 10 must set the table for their weight; the others must leave the marker.
        EXPECT_EQ(gs().weighttable, aboutBoxer ? crafted::table(k.weight) : QStringLiteral("unchanged"));
    }
}

TEST_F(FrameEmail, AMailThatCannotBeWrittenLeavesNoRowAndNoSignal)
{
    MailSignals signals_;
    int& started = signals_.started;
    const QString history = crafted::careerText("history");
    struct Bad {
        int kind, weight, rank;
    };
    // Each call must throw: ranks 0 and 101 on either side of the ranks used above, weight 16, and
    // kinds 0 and 13 just outside the twelve tested kinds.
    for (const Bad& b : std::vector<Bad>{{3, 12, 0}, {3, 12, 101}, {2, 16, 5}, {13, 0, 0}, {0, 0, 0}}) {
        // Kind and rank in one number, for example 3101 for kind 3 with rank 101.
        SCOPED_TRACE(b.kind * 1000 + b.rank);
        try {
            ModEmails::email(b.kind, b.weight, b.rank);
            ADD_FAILURE() << "no failure";
        } catch (const GameError& e) {
            EXPECT_TRUE(e.source.startsWith(QStringLiteral("ModEmails.email("))) << e.source.toStdString();
        }
    }
    // A failing call leaves nothing behind: no row, no history line and no signal.
    EXPECT_TRUE(crafted::mails().empty());
    EXPECT_EQ(crafted::careerText("history"), history);
    EXPECT_EQ(started, 0);
}

TEST_F(FrameEmail, TheTableIsBuiltOnceAndKeepsItsMails)
{
    {
        // The block closes this connection before any mail is written.
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
        EXPECT_EQ(rs->fieldNames(),
                  (QStringList{QStringLiteral("Header"), QStringLiteral("Date"), QStringLiteral("From"),
                               QStringLiteral("Subject"), QStringLiteral("Saved"), QStringLiteral("Message")}));
    }
    ModEmails::email(11, 0, 0);
    ModEmails::email(4, 12, 5);
    ModEmails::email(4, 12, 5);
    // Run after mails exist, setup must neither rebuild nor empty the table.
    ModEmails::emailsetup();
    const auto all = crafted::mails();
    ASSERT_EQ(all.size(), 3u);
    // The same boxer's offer code twice: both mails stay.
    EXPECT_EQ(all[1].header, all[2].header);
}

}  // namespace
