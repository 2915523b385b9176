/*
 * Builds the quick guide: a black screen with a centred picture above a word-wrapped plain-text
 * page, plus a Close Guide button. When the screen first loads, ModGraphics::GuideGraphics sets
 * the picture and guidetext supplies the page. Closing only hides the screen, so the page is built
 * once each time the screen is created.
 */
#include "frame/screens/frmGuide.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmGuide::frmGuide()
{
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(QStringLiteral("Quick Start Guide"));
    setTwipsSize(12000, 9000);
    // Auto-fill with a black Window colour paints the gaps around the picture and the page black.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    picGuide = new QLabel(this);
    picGuide->setObjectName(QStringLiteral("picGuide"));
    // At 12030 twips the picture is a little wider than the 12000-twip client area; the excess is
    // clipped.
    picGuide->setGeometry(0, 0, Twips(12030), Twips(4530));
    picGuide->setAlignment(Qt::AlignCenter);

    lblGuide = new QLabel(this);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    // Plain text, so no character of the help is ever read as markup.
    lblGuide->setTextFormat(Qt::PlainText);
    lblGuide->setWordWrap(true);
    lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The page runs from just below the picture, at 4575 twips, down to 8460, which leaves room
    // for the button at 8520.
    lblGuide->setGeometry(Twips(60), Twips(4575), Twips(11880), Twips(8460 - 4575));
    lblGuide->setStyleSheet(QStringLiteral("color: white; background: black; font: 8.25pt 'Liberation Sans';"));

    cmdClose = new QPushButton(QStringLiteral("Close Guide"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(Twips(5280), Twips(8520), Twips(1455), Twips(375));
    cmdClose->setStyleSheet(
        QStringLiteral("QPushButton { background: #f2f2f2; color: black; border: 1px solid #9a9a9a; border-radius: 3px;"
                       " font: 8.25pt 'Liberation Sans'; }"
                       "QPushButton:hover { background: white; }"
                       "QPushButton:pressed { background: #d8d8d8; }"));
    connect(cmdClose, &QPushButton::clicked, this, &frmGuide::cmdClose_Click);
}

QString frmGuide::guidetext()
{
    // Each entry becomes one line, and an empty entry gives a blank line between sections.
    // Adjacent literals inside one entry join into a single line.
    static const char* const lines[] = {
        "MAIN CONTROLS:",
        "1) CALENDAR: This is used to progress day to day. Use 'Advance Auto' to advance days automatically to next "
        "event. Auto Advance will skip Friday Fight-Nights.",
        "2) FILES: These are used to look at Boxer information, Management history, financial data and available "
        "options.",
        "3) COMPUTER: Shortcuts on the desktop to the UBC and DOD Websites as well as a link to the Gloveline Website. "
        "Also on the computer is your Email system.",
        "4) TELEPHONE: Assistant number and the number of all other managers are in the phonebook.",
        "5) GYM: Go right to visit the Gym. Here you can train your boxers, view injuries etc.",
        "6) FIGHT-NIGHT: Select the weight for you and Assistant to watch. Only one weight of fights can be watched at "
        "one time. All other fights are run automatically.",
        "When watching your own Boxers fight, you can work the corner of your boxer between rounds. ",
        "",
        "QUICK GUIDE:",
        "A) KUDOS. Boxers gain Kudos by fighting. The fight Kudos purse depends on the Boxers rank with the greater "
        "amount going to the winner. ",
        "You gain Kudos by taking a percentage from the Boxers purse. Training costs you Kudos per week. Training "
        "costs "
        "depend on the boxers abilities and types chosen.",
        "",
        "B) GETTING BOXERS. Goto the files and select 'Boxer Information' then select a weight and click 'Out Of "
        "Contract Only. Once you select a Boxer click 'Offer Contract'.",
        "Enter Values and click 'Send'. The Boxer will respond via Email to your offer. Click 'Offer Contract' on the "
        "Email screen to 'Send' improved contract offers.",
        "",
        "C) BOOKING FIGHTS.  To book a fight, find the Boxers manager name via your files or the websites. Select the "
        "name in the phonebook and 'Call' them.",
        "Make the arrangements for the fight and 'Confirm'. The fight will take place in the arranged number of weeks "
        "time.",
    };
    QString text;
    // Each line, the last one included, is decoded as Latin-1 and ends with CR LF, so the text
    // ends with a line break.
    for (const char* line : lines) text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

void frmGuide::Form_Load()
{
    // Sets the picture, then the text; both happen once each time the screen is created.
    EventScope(QStringLiteral("frmGuide.Form_Load")).run([this] {
        ModGraphics::GuideGraphics(0);
        lblGuide->setText(guidetext());
    });
}

// Reached by the button and by the window's close box, since closeBox calls it. It only hides the
// screen, so the next show needs no reload.
void frmGuide::cmdClose_Click()
{
    EventScope(QStringLiteral("frmGuide.cmdClose_Click")).run([this] { Screens::hideScreen(this); });
}
