/*
 * Tests the contract offer flow. The inbox's offer buttons open the composer for the boxer named
 * by the clicked mail, and the composer fills from any pending offer. Send stores the four terms
 * on the boxer record and deletes the mail the offer came from, while Remove Offer resets the
 * terms. The four input boxes filter keys, pastes and drops to their ranges. FrameOffers adds
 * helpers on top of MailFixture, and offer() reads a boxer's four stored fields, where -1 is the
 * cleared state. FrameOfferKeys opens the composer for class 1, boxer 1 before each test and types
 * with real key events.
 */
#include "support/MailFixture.h"

#include "files/screens/frmFile.h"
#include "frame/GameState.h"
#include "frame/ModEmailsOffers.h"
#include "frame/screens/frmWriteEmail.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// Class names as setBoxer and offer take them: in these tests class 1 is Heavyweights and class 5
// Middleweights.
const QString HW = QStringLiteral("Heavyweights");
const QString MW = QStringLiteral("Middleweights");

class FrameOffers : public MailFixture {
protected:
    // Shows the inbox with one offer mail per header and clicks the first.
    frmEmail* showOfferMail(const QStringList& headers)
    {
        for (const QString& h : headers) addMail(h, QStringLiteral("About ") + h);
        frmEmail* inbox = openInbox();
        // The click sets offerweight and offerrank from the first header, which the offer buttons
        // then act on.
        click(0);
        return inbox;
    }
    frmWriteEmail* composer() { return Screens::get<frmWriteEmail>(); }
    void fill(const QString& fights, const QString& rank, const QString& value, const QString& percent)
    {
        composer()->txtContractFights->setText(fights);
        composer()->txtContractRank->setText(rank);
        composer()->txtContractValue->setText(value);
        composer()->txtContractPercent->setText(percent);
    }
};

TEST_F(FrameOffers, OfferContractOpensTheComposerAddressedToTheBoxer)
{
    frmEmail* inbox = showOfferMail({QStringLiteral("OFF01003")});
    inbox->cmdContractOffer_Click();
    ASSERT_TRUE(Screens::isLoaded<frmWriteEmail>());
    frmWriteEmail* w = composer();
    EXPECT_TRUE(Screens::isShown(w));
    EXPECT_EQ(w->lblTo->text(), QStringLiteral(" To: First3 LAST3"));
    EXPECT_EQ(w->lblFrom->text(), QStringLiteral(" From: Test Manager"));
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral(" Subject: Contract Offer Email"));
    const QStringList lines = {
        QStringLiteral("Hello First3 LAST3,"),
        QStringLiteral("I hereby offer you the following contract:"),
        QString(),
        QStringLiteral("Number Of Fights:"),
        QStringLiteral("This is the minimum number of fights to take place within this contract. [1-10]"),
        QString(),
        QStringLiteral("Combined Rank:"),
        QStringLiteral("This is the minimum UBC + DOD rank you will achieve within this contract. [2-200]"),
        QString(),
        QStringLiteral("Total Kudos Value:"),
        QStringLiteral("This is the amount of Kudos your will earn within this contract. [0-999999999999999]"),
        QString(),
        QStringLiteral("Manager Percent:"),
        QStringLiteral("This is the Kudos percentage taken from your earnings within this contract. [0-100]"),
        QString(),
        QStringLiteral("Contract expires when minimum number of fights OR 12 Months have been completed."),
    };
    // offertext joins the lines with CR LF, while the plain-text box shows them with single
    // newlines.
    EXPECT_EQ(ModEmails::offertext(QStringLiteral("First3"), QStringLiteral("LAST3")),
              lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(w->txtFileMsg->toPlainText(), lines.join(QLatin1Char('\n')));
    for (QWidget* box : {static_cast<QWidget*>(w->txtFileMsg), static_cast<QWidget*>(w->txtContractFights),
                         static_cast<QWidget*>(w->txtContractRank), static_cast<QWidget*>(w->txtContractValue),
                         static_cast<QWidget*>(w->txtContractPercent)})
        EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(w->txtContractFights->text().isEmpty());
    EXPECT_TRUE(subjects().contains(QStringLiteral("About OFF01003")));  // nothing deleted yet

    // X hides the composer with what was typed in it.
    w->txtContractFights->setText(QStringLiteral("4"));
    // Closing hides the composer without unloading it, so the next lookup finds the same one,
    // still holding the typed 4.
    w->cmdClose_Click();
    EXPECT_FALSE(Screens::isShown(w));
    EXPECT_EQ(composer()->txtContractFights->text(), QStringLiteral("4"));
}

TEST_F(FrameOffers, APendingOfferAboveZeroFillsItsBox)
{
    // Positive pending fields fill the matching boxes when the composer opens, and a stored
    // 20000.0 shows as 20000.
    setBoxer(HW, 3, QStringLiteral("contractfightsoffer"), 3);
    setBoxer(HW, 3, QStringLiteral("contractrankoffer"), 50);
    setBoxer(HW, 3, QStringLiteral("contractvalueoffer"), 20000.0);
    setBoxer(HW, 3, QStringLiteral("contractpercentoffer"), 40);
    ModEmails::writeemail(1, 3);
    frmWriteEmail* w = composer();
    EXPECT_EQ(w->txtContractFights->text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtContractRank->text(), QStringLiteral("50"));
    EXPECT_EQ(w->txtContractValue->text(), QStringLiteral("20000"));
    EXPECT_EQ(w->txtContractPercent->text(), QStringLiteral("40"));

    // Offer fields of -1 or 0 leave the boxes of a hidden composer as they were.
    w->cmdClose_Click();
    fill(QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("13"));
    // Boxer 4's fields are 0 or left at -1, so writeemail changes only the address line and keeps
    // the typed 7, 9, 11 and 13.
    setBoxer(HW, 4, QStringLiteral("contractfightsoffer"), 0);
    setBoxer(HW, 4, QStringLiteral("contractvalueoffer"), 0.0);
    ModEmails::writeemail(1, 4);
    EXPECT_EQ(w->lblTo->text(), QStringLiteral(" To: First4 LAST4"));
    EXPECT_EQ(w->txtContractFights->text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtContractRank->text(), QStringLiteral("9"));
    EXPECT_EQ(w->txtContractValue->text(), QStringLiteral("11"));
    EXPECT_EQ(w->txtContractPercent->text(), QStringLiteral("13"));
}

TEST_F(FrameOffers, SendStoresTheTermsWithTheirDefaults)
{
    const struct {
        const char* fights;
        const char* rank;
        const char* value;
        const char* percent;
        QList<double> stored;
    } cases[] = {
        {"", "", "", "", {0, 200, 0, 100}},
        {"5", "1", "123456789012345", "40", {5, 2, 123456789012345.0, 40}},
        {"10", "0", "0", "0", {10, 0, 0, 0}},
        {"01", "200", "999999999999999", "100", {1, 200, 999999999999999.0, 100}},
    };
    int n = 1;
    // Empty boxes store 0 fights, rank 200, value 0 and percent 100. A rank of 1 is raised to 2,
    // while 0 in any box is kept, and a leading zero such as 01 is read as the number 1.
    for (const auto& c : cases) {
        ModEmails::writeemail(1, n);
        fill(QString::fromLatin1(c.fights), QString::fromLatin1(c.rank), QString::fromLatin1(c.value),
             QString::fromLatin1(c.percent));
        composer()->cmdSend_Click();
        EXPECT_EQ(offer(HW, n), c.stored) << n;
        // Only the boxer the composer was opened for changes, and the next one stays at -1 in all
        // four fields.
        EXPECT_EQ(offer(HW, n + 1), (QList<double>{-1, -1, -1, -1}));
        ++n;
    }
}

TEST_F(FrameOffers, SendStoresOnTheBoxerItWasOpenedForAndDeletesOnlyItsMail)
{
    frmEmail* inbox =
        showOfferMail({QStringLiteral("OFF01003"), QStringLiteral("OFF05006"), QStringLiteral("000000009")});
    inbox->cmdContractOffer_Click();
    frmWriteEmail* w = composer();
    // Meanwhile another offer mail is shown, and First3 drops to rank 4.
    click(1);
    EXPECT_EQ(gs().offerweight, 5);
    // The shown mail now points at class 5 and the two boxers' ranks are swapped. The terms still
    // land on the boxer the composer was opened for, and only that offer's mail is deleted.
    setBoxer(HW, 4, QStringLiteral("rank"), 3);
    setBoxer(HW, 3, QStringLiteral("rank"), 4);
    fill(QStringLiteral("4"), QStringLiteral("30"), QStringLiteral("5000"), QStringLiteral("25"));
    w->cmdSend_Click();
    EXPECT_EQ(offer(HW, 3), (QList<double>{4, 30, 5000, 25}));
    EXPECT_EQ(offer(HW, 4), (QList<double>{-1, -1, -1, -1}));
    EXPECT_EQ(offer(MW, 6), (QList<double>{-1, -1, -1, -1}));
    EXPECT_EQ(subjects(), (QStringList{"About OFF05006", "About 000000009"}));
    EXPECT_EQ(inbox->lstEmails->count(), 2);

    // "Sending..." with empty boxes; a second press does nothing.
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Sending..."));
    EXPECT_TRUE(w->txtContractFights->text().isEmpty());
    EXPECT_TRUE(w->tmrSend->isActive());
    fill(QStringLiteral("9"), QString(), QString(), QString());
    w->cmdSend_Click();
    EXPECT_EQ(offer(HW, 3), (QList<double>{4, 30, 5000, 25}));
    EXPECT_EQ(subjects().size(), 2);

    // Its timer closes it; the next use makes it afresh.
    w->tmrSend_Timer();
    // Posted events are flushed so that the close the timer asked for takes effect before the
    // check.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(Screens::isLoaded<frmWriteEmail>());
    ModEmails::writeemail(1, 7);
    EXPECT_TRUE(composer()->txtContractFights->text().isEmpty());
    EXPECT_FALSE(composer()->sending);
    // Sent from the files screen (no mail): nothing is deleted.
    composer()->cmdSend_Click();
    EXPECT_EQ(subjects().size(), 2);
}

// The mail the offer came from is gone and the inbox is empty: the offer is
// still stored, nothing else is deleted, and the composer closes.
TEST_F(FrameOffers, SendWithItsMailGoneAndTheInboxEmptyStillStoresTheOffer)
{
    frmEmail* inbox = showOfferMail({QStringLiteral("OFF01003")});
    inbox->cmdContractOffer_Click();
    // Delete All empties the table while the composer is open, so Send finds neither its own mail
    // nor any other.
    inbox->cmdDeleteAllemail_Click();
    ASSERT_TRUE(subjects().isEmpty());
    fill(QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("900"), QStringLiteral("20"));
    frmWriteEmail* w = composer();
    w->cmdSend_Click();
    // The missing mail raises no error dialog.
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_EQ(offer(HW, 3), (QList<double>{3, 40, 900, 20}));
    EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Sending..."));
    w->tmrSend_Timer();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(Screens::isLoaded<frmWriteEmail>());
}

TEST_F(FrameOffers, AClassWithABoxerUnderContractRefusesBothButtons)
{
    // Boxer 9 belongs to the player and is under contract in class 1, which blocks both offer
    // buttons in that class.
    setBoxer(HW, 9, QStringLiteral("player"), true);
    setBoxer(HW, 9, QStringLiteral("contractfights"), 2);
    setBoxer(HW, 3, QStringLiteral("contractfightsoffer"), 5);
    frmEmail* inbox =
        showOfferMail({QStringLiteral("OFF01003"), QStringLiteral("NEG01003"), QStringLiteral("OFF05002")});
    // The files screen is shown so that the test can check the refusal hides it.
    Screens::show<frmFile>();

    inbox->cmdContractOffer_Click();
    // The refusal writes its notice to the office's lblAhem label, hides the files screen and
    // opens no composer. It still deletes the clicked offer mail.
    EXPECT_EQ(notice(), QStringLiteral("2 Heavyweights not allowed! A"));
    EXPECT_FALSE(Screens::get<frmOffice>()->lblAhem->isHidden());
    EXPECT_FALSE(Screens::isShown(Screens::get<frmFile>()));
    EXPECT_FALSE(Screens::isLoaded<frmWriteEmail>());
    EXPECT_EQ(subjects(), (QStringList{"About NEG01003", "About OFF05002"}));

    Screens::get<frmOffice>()->lblAhem->clear();
    click(0);
    inbox->cmdRemoveOffer_Click();
    EXPECT_EQ(notice(), QStringLiteral("2 Heavyweights not allowed! A"));
    // Remove Offer is refused in the same way: the pending 5 fights stay, and the NEG mail goes.
    EXPECT_EQ(offer(HW, 3)[0], 5);  // left as it was
    EXPECT_EQ(subjects(), (QStringList{"About OFF05002"}));

    // From the files screen no mail goes with the refusal.
    ModEmails::writeemail(1, 4);
    EXPECT_EQ(subjects(), (QStringList{"About OFF05002"}));

    // Another class is open; so is the player's own boxer once his contract ends.
    ModEmails::writeemail(5, 2);
    EXPECT_TRUE(Screens::isShown(composer()));
    setBoxer(HW, 9, QStringLiteral("contractfights"), 0);
    ModEmails::writeemail(1, 9);
    EXPECT_EQ(composer()->lblTo->text(), QStringLiteral(" To: First9 LAST9"));
}

TEST_F(FrameOffers, ABoxerWhoHasSignedGetsNoComposer)
{
    // A nonzero contractfights means the boxer has signed. Offer Contract then shows a notice,
    // opens no composer and deletes only the offer mail.
    setBoxer(HW, 3, QStringLiteral("contractfights"), 4);
    frmEmail* inbox = showOfferMail({QStringLiteral("OFF01003"), QStringLiteral("000000001")});
    inbox->cmdContractOffer_Click();
    EXPECT_EQ(notice(), QStringLiteral("Boxer now has a contract! A"));
    EXPECT_FALSE(Screens::isLoaded<frmWriteEmail>());
    EXPECT_EQ(subjects(), (QStringList{"About 000000001"}));
}

TEST_F(FrameOffers, RemoveOfferClearsTheOfferInBothBranches)
{
    const struct {
        int contractfights;
        int pendingFights;
        const char* notice;
        bool inboxHidden;
    } cases[] = {
        {0, 3, "Offer has been removed! A", true},    {0, -1, "Offer has been removed! A", true},
        {4, 3, "Boxer now has a contract! A", false}, {4, 0, "Boxer now has a contract! A", false},
        {4, -1, "Offer has been removed! A", true},
    };
    // Remove Offer resets all four fields to -1 and deletes the clicked mail in every case. Only a
    // contracted boxer whose pending fights field is not -1 gets the contract notice, and the
    // inbox then stays shown. Otherwise the removal notice appears and the inbox is hidden.
    for (const auto& c : cases) {
        setBoxer(HW, 2, QStringLiteral("contractfights"), c.contractfights);
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            setBoxer(HW, 2, QString::fromLatin1(f), c.pendingFights);
        addMail(QStringLiteral("000000001"), QStringLiteral("Keep"));
        addMail(QStringLiteral("NEG01002"), QStringLiteral("Drop"));
        frmEmail* inbox = openInbox();
        // The NEG mail is added last in each round, while Keep mails pile up across rounds, so the
        // last line is the one to drop.
        click(inbox->lstEmails->count() - 1);
        inbox->cmdRemoveOffer_Click();
        EXPECT_EQ(notice().toStdString(), c.notice);
        EXPECT_EQ(offer(HW, 2), (QList<double>{-1, -1, -1, -1}));
        EXPECT_FALSE(subjects().contains(QStringLiteral("Drop")));
        EXPECT_TRUE(subjects().contains(QStringLiteral("Keep")));
        EXPECT_EQ(Screens::isShown(inbox), !c.inboxHidden) << c.notice;
    }
}

TEST_F(FrameOffers, AnOfferToNoOneIsAnError)
{
    // Class 0 and rank 101 name no boxer, so writeemail fails, and the handler reports the failure
    // as one dialog per click.
    gs().offerweight = 0;
    gs().offerrank = 3;
    Screens::get<frmEmail>()->cmdContractOffer_Click();
    gs().offerweight = 1;
    gs().offerrank = 101;
    Screens::get<frmEmail>()->cmdContractOffer_Click();
    ASSERT_EQ(dlg->shown.size(), 2u);
    for (const auto& s : dlg->shown) EXPECT_TRUE(s.text.contains(QStringLiteral("ModEmails.writeemail(")));
    EXPECT_FALSE(Screens::isLoaded<frmWriteEmail>());
}

// --- the composer's input boxes ----------------------------------------------

class FrameOfferKeys : public FrameOffers {
protected:
    void SetUp() override
    {
        FrameOffers::SetUp();
        // Every key test works on the composer opened for class 1, boxer 1.
        ModEmails::writeemail(1, 1);
    }
    QLineEdit* box(char which)
    {
        switch (which) {
            case 'F': return composer()->txtContractFights;
            case 'R': return composer()->txtContractRank;
            case 'V': return composer()->txtContractValue;
            default: return composer()->txtContractPercent;
        }
    }
    static void type(QLineEdit* b, QChar c)
    {
        // Backspace, Enter and Tab map to their Qt keys, and any other character maps to its
        // upper-case code point, which equals the Qt key value for digits and letters. The
        // character itself becomes the event text.
        const int key = c == QLatin1Char('\b')   ? int(Qt::Key_Backspace)
                        : c == QLatin1Char('\r') ? int(Qt::Key_Return)
                        : c == QLatin1Char('\t') ? int(Qt::Key_Tab)
                                                 : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(b, &press);
    }
};

TEST_F(FrameOfferKeys, TheFilterKeepsEachBoxInItsRange)
{
    const struct {
        char box;
        const char* start;
        int caret;  // -1: at the end
        const char* keys;
        const char* result;
    } cases[] = {
        {'F', "", -1, "15", "5"},                                   // 15 is above 10: starts afresh
        {'F', "", -1, "10", "10"},     {'F', "", -1, "100", "10"},  // beyond two characters
        {'F', "", -1, "a-\r+ .", ""},                               // letters, signs and Enter are discarded
        {'F', "12", -1, "\b", "1"},                                 // Backspace works
        {'F', "1", 0, "9", "9"},                                    // tested as 19 wherever the caret stands
        {'F', "1", 0, "0", "01"},      {'R', "", -1, "1", "1"},     // a lone 0 or 1 may stand in the rank box
        {'R', "", -1, "0", "0"},       {'R', "", -1, "201", "1"},
        {'R', "", -1, "200", "200"},   {'R', "", -1, "2005", "200"},
        {'R', "19", 0, "3", "19"},  // 319 would be past 200 at the caret
        {'R', "19", 0, "1", "119"},    {'V', "", -1, "9999999999999999", "999999999999999"},
        {'V', "", -1, "0012", "0012"}, {'P', "", -1, "1005", "100"},
        {'P', "", -1, "101", "1"},     {'P', "5", 0, "9", "95"},
        {'P', "5", 0, "x", "5"},
    };
    // Each row types its keys one by one into a box. A digit that would take the box past its
    // range or length is either refused or starts the box afresh, and letters, signs, spaces and
    // Enter are dropped.
    for (const auto& c : cases) {
        QLineEdit* b = box(c.box);
        b->setText(QString::fromLatin1(c.start));
        b->setCursorPosition(c.caret < 0 ? b->text().size() : c.caret);
        for (const char* k = c.keys; *k; ++k) type(b, QLatin1Char(*k));
        EXPECT_EQ(b->text().toStdString(), c.result) << c.box << " '" << c.start << "' + '" << c.keys << "'";
    }

    // A selected text is replaced: the new length counts without it.
    QLineEdit* fights = box('F');
    fights->setText(QStringLiteral("10"));
    fights->selectAll();
    type(fights, QLatin1Char('7'));
    EXPECT_EQ(fights->text(), QStringLiteral("7"));

    // Tab and Backspace pass the filter unchanged.
    for (int key : {9, 8}) {
        int k = key;
        composer()->txtContractRank_KeyPress(k);
        EXPECT_EQ(k, key);
    }
}

TEST_F(FrameOfferKeys, PasteAndDropOnlyWhatTheRulesAllow)
{
    const struct {
        char box;
        const char* start;
        const char* pasted;
        const char* result;
    } cases[] = {
        {'R', "", "150", "150"}, {'R', "", "250", ""},    {'R', "", "12a", ""},  {'R', "", "-5", ""},
        {'F', "5", "0", "5"},  // 50 fights
        {'F', "", "10", "10"},   {'P', "1", "00", "100"}, {'P', "", "1000", ""}, {'V', "", "1234567890123456", ""},
        {'V', "", " 12", ""},
    };
    // An inserted string is judged as the text it would make, and it goes in only whole. For
    // example, 0 after 5 makes 50 fights, which is over 10, so it is refused, and a space or a
    // sign refuses the whole string.
    for (const auto& c : cases) {
        QLineEdit* b = box(c.box);
        b->setText(QString::fromLatin1(c.start));
        b->end(false);
        b->insert(QString::fromLatin1(c.pasted));  // the way a paste and a drop come in
        EXPECT_EQ(b->text().toStdString(), c.result) << c.box << " '" << c.start << "' + '" << c.pasted << "'";
    }
    // The paste key goes the same way.
    QLineEdit* rank = box('R');
    rank->clear();
    QApplication::clipboard()->setText(QStringLiteral("999"));
    // Ctrl+V goes through the same check: 999 is over the rank limit and leaves the box empty,
    // while 99 goes in.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(rank, &paste);
    EXPECT_EQ(rank->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QApplication::sendEvent(rank, &paste);
    EXPECT_EQ(rank->text(), QStringLiteral("99"));
}

}  // namespace
