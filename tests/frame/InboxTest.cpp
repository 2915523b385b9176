/*
 * Exercises the inbox screen and its email helpers against a game database prepared by
 * MailFixture. messagetext turns the stored $-marked text into CR LF lines, and the list fills
 * only on Read Email. A click shows the mail and sets the offer state in GameState, Delete and
 * Delete All remove rows from the Email table, and a failure becomes an error dialog naming the
 * handler. The fixture helpers openInbox, addMail, click, listed and subjects are shared by every
 * fixture test here, and the last test measures the laid-out widgets.
 */
#include "support/MailFixture.h"
#include "support/ScreenGeometry.h"

#include "frame/GameState.h"
#include "frame/screens/ModEmailsDisplay.h"
#include "frame/screens/frmEmail.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"

namespace {

class FrameInbox : public MailFixture {};

TEST(FrameInboxText, EachDollarEndsALineAndTheTailIsHidden)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Hello$", "Hello\r\n"},
        {"a$$b$", "a\r\n\r\nb\r\n"},
        {"a$b$tail not shown", "a\r\nb\r\n"},
        {"no mark at all", ""},
        {"$", "\r\n"},
        {"", ""},
    };
    // Text after the last $ is dropped, so a message with no $ shows nothing. Each $ gives one CR
    // LF, so "a$$b$" gives a, an empty line, then b.
    for (const auto& c : cases)
        EXPECT_EQ(ModEmails::messagetext(QString::fromLatin1(c.message)).toStdString(), c.shown) << c.message;
}

TEST_F(FrameInbox, ListsEveryMailAndShowsTheClickedOne)
{
    frmEmail* inbox = openInbox();
    EXPECT_TRUE(Screens::isShown(inbox));
    EXPECT_EQ(inbox->lstEmails->count(), 0);
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().isEmpty());
    EXPECT_TRUE(inbox->cmdContractOffer->isHidden());
    EXPECT_TRUE(inbox->cmdRemoveOffer->isHidden());

    addMail(QStringLiteral("000000001"), QStringLiteral("Welcome to your office."),
            QStringLiteral("Hey Boss,$$Line$tail"));
    addMail(QStringLiteral("OFF01003"), QStringLiteral("Out Of Contract Heavyweights: First3 LAST3"));
    // New mails appear only when the list is refilled.
    EXPECT_EQ(inbox->lstEmails->count(), 0);
    inbox->cmdReademail_Click();
    EXPECT_EQ(listed(), (QStringList{"01/01/2007 - Assistant - Welcome to your office.",
                                     "01/01/2007 - Assistant - Out Of Contract Heavyweights: First3 LAST3"}));
    ASSERT_EQ(inbox->lstEmails2->count(), 2);
    EXPECT_TRUE(inbox->lstEmails2->isHidden());
    // The hidden second list holds each mail's header at the same row as its visible line.
    EXPECT_EQ(inbox->lstEmails2->item(1)->text(), QStringLiteral("OFF01003"));

    click(0);
    // The plain-text pane shows each CR LF as one newline, and the text after the final $ is gone.
    EXPECT_EQ(inbox->txtEmailMsg->toPlainText(), QStringLiteral("Hey Boss,\n\nLine\n"));
    EXPECT_EQ(gs().selectedheader, QStringLiteral("000000001"));

    // Read Email refills, empties the message and hides the offer buttons.
    click(1);
    EXPECT_FALSE(inbox->cmdContractOffer->isHidden());
    inbox->cmdReademail_Click();
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().isEmpty());
    EXPECT_TRUE(inbox->cmdContractOffer->isHidden());
    EXPECT_EQ(inbox->lstEmails->count(), 2);

    // X puts the plain icon on the office and hides the inbox, which stays loaded.
    inbox->cmdEmailclose_Click();
    EXPECT_FALSE(Screens::isShown(inbox));
    EXPECT_TRUE(Screens::isLoaded<frmEmail>());
    const QImage plain = ModGraphics::icon(QStringLiteral("EMAILPC")).toImage();
    EXPECT_FALSE(plain.isNull());
    EXPECT_EQ(Screens::get<frmOffice>()->imgNewEmail->pixmap().toImage(), plain);
}

TEST_F(FrameInbox, OfferButtonsFollowTheHeaderKind)
{
    const struct {
        const char* header;
        bool buttons;
        int weight;
        int rank;
    } cases[] = {
        {"NEG12005", true, 12, 5},
        {"REF03004", false, 12, 5},  // keeps the last offer's boxer
        {"OFF01100", true, 1, 100},
        {"000123456", false, 1, 100},
    };
    // The cases are clicked in insertion order and share the offer state. NEG and OFF headers set
    // offerweight and offerrank from their digits, so NEG12005 gives 12 and 5. REF and plain
    // headers leave the previous values in place.
    for (const auto& c : cases) addMail(QString::fromLatin1(c.header));
    frmEmail* inbox = openInbox();
    // Zeroed first, so that the first case shows its values come from the clicked header.
    gs().offerweight = gs().offerrank = 0;
    for (int i = 0; i < 4; ++i) {
        click(i);
        EXPECT_EQ(!inbox->cmdContractOffer->isHidden(), cases[i].buttons) << cases[i].header;
        EXPECT_EQ(!inbox->cmdRemoveOffer->isHidden(), cases[i].buttons) << cases[i].header;
        EXPECT_EQ(gs().offerweight, cases[i].weight) << cases[i].header;
        EXPECT_EQ(gs().offerrank, cases[i].rank) << cases[i].header;
    }
}

TEST_F(FrameInbox, TheClickedMailIsShownAndDeletedEvenWhenHeadersRepeat)
{
    // Two mails share a header, so the checks below show that deletion follows the clicked line,
    // not the first row with that header.
    addMail(QStringLiteral("NEG01002"), QStringLiteral("First"), QStringLiteral("one$"));
    addMail(QStringLiteral("NEG01002"), QStringLiteral("Second"), QStringLiteral("two$"));
    addMail(QStringLiteral("000000007"), QStringLiteral("Third"), QStringLiteral("three$"));
    frmEmail* inbox = openInbox();

    // Delete with nothing shown deletes nothing and refills the list.
    inbox->cmdDeleteemail_Click();
    EXPECT_EQ(subjects(), (QStringList{"First", "Second", "Third"}));

    click(1);
    EXPECT_EQ(inbox->txtEmailMsg->toPlainText(), QStringLiteral("two\n"));
    inbox->cmdDeleteemail_Click();
    EXPECT_EQ(subjects(), (QStringList{"First", "Third"}));
    EXPECT_EQ(inbox->lstEmails->count(), 2);
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().isEmpty());

    // A second press deletes nothing more, though a mail with that Header remains.
    inbox->cmdDeleteemail_Click();
    EXPECT_EQ(subjects(), (QStringList{"First", "Third"}));

    // The table changed under the list (a mail went elsewhere): the line still
    // finds its own mail.
    inbox->cmdReademail_Click();
    {
        auto rs = open()->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
        rs->Delete();
    }
    click(1);
    EXPECT_EQ(inbox->txtEmailMsg->toPlainText(), QStringLiteral("three\n"));
    inbox->cmdDeleteemail_Click();
    EXPECT_TRUE(subjects().isEmpty());
}

TEST_F(FrameInbox, DeleteAllEmptiesTheTableAlsoOfMailsNotYetListed)
{
    addMail(QStringLiteral("OFF02004"), QStringLiteral("A"));
    addMail(QStringLiteral("000000002"), QStringLiteral("B"));
    frmEmail* inbox = openInbox();
    addMail(QStringLiteral("000000003"), QStringLiteral("C"));  // after the list was filled
    inbox->cmdDeleteAllemail_Click();
    EXPECT_TRUE(subjects().isEmpty());
    EXPECT_EQ(inbox->lstEmails->count(), 0);
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().isEmpty());
    EXPECT_TRUE(inbox->cmdContractOffer->isHidden());
    // selectedheader ends at the header of the last mail Delete All went over, here the one added
    // after the list was filled.
    EXPECT_EQ(gs().selectedheader, QStringLiteral("000000003"));

    // An empty list over a table that has mails: they are listed and deleted.
    addMail(QStringLiteral("000000004"), QStringLiteral("D"));
    inbox->cmdDeleteAllemail_Click();
    EXPECT_TRUE(subjects().isEmpty());
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(FrameInbox, AFailureIsReportedUnderTheHandlersName)
{
    frmEmail* inbox = openInbox();
    {
        auto db = open();
        // The connection is closed so the file can be removed. The next handler then has to reopen
        // a missing game file.
        dao::closeConnection(path(kGameFile));
    }
    QFile::remove(path(kGameFile));
    inbox->cmdReademail_Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    // The single dialog names both the click handler and the ModEmails.reademail call made inside
    // it.
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("frmEmail.cmdReademail_Click")));
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("ModEmails.reademail(")));
}

// Ten mails and a long one: the list shows three whole lines of mails with no
// scroll bar across, the message pane nine lines of the mail.
TEST_F(FrameInbox, TheListAndTheMessageShowTheirRoom)
{
    QString longMail;
    // Twenty $-ended lines make the first mail taller than the pane, so the nine-line check
    // measures the visible room, not the content.
    for (int i = 1; i <= 20; ++i) longMail += QStringLiteral("Line %1 of a long letter from the assistant.$").arg(i);
    for (int i = 1; i <= 10; ++i)
        addMail(QStringLiteral("00000000%1").arg(i),
                QStringLiteral("Out Of Contract Super Middleweights: Jean-Philippe VANDERSTRAETEN %1").arg(i),
                i == 1 ? longMail : QStringLiteral("Hello$"));
    frmEmail* inbox = openInbox();
    ASSERT_EQ(inbox->lstEmails->count(), 10);
    click(0);
    const geometry::OnScreen shown(inbox);
    geometry::keepShot(inbox, QStringLiteral("inbox"));
    geometry::expectNothingOverlaps(inbox);
    geometry::expectListsShowWholeRows(inbox);
    // The rows that fit are the viewport height divided by one row's size hint, and integer
    // division drops a partly shown row. For example, a 60-pixel viewport with 18-pixel rows gives
    // 3.
    EXPECT_GE(inbox->lstEmails->viewport()->height() / inbox->lstEmails->sizeHintForRow(0), 3);
    QPlainTextEdit* pane = inbox->txtEmailMsg;
    const int margin = int(pane->document()->documentMargin());
    // The document margin is removed at top and bottom before dividing by the line spacing, so
    // only whole text lines count.
    EXPECT_GE((pane->viewport()->height() - 2 * margin) / pane->fontMetrics().lineSpacing(), 9);
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
}

}  // namespace
