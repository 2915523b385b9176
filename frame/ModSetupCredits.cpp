// The loading texts: a welcome and the game's credits on the office's notice
// board, one step per weight class while the world is built.
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"

#include "platform/ErrorTrail.h"

#include <QStringList>

namespace ModSetup {

namespace {
// Joins the lines with CR LF into one board text; an empty list gives an empty string.
QString lines(const QStringList& l) { return l.join(QStringLiteral("\r\n")); }
}  // namespace

// Each step shows one board text. Codes 1 to 12 pair up on the same text, and 13 and 14 each have
// their own: codes 9 and 10 both show the testing credits, so the text changes at most every
// second step before 13.
void credits(int weightcode)
{
    TRAIL_BEGIN
    ERL(1);
    // Codes outside 1 to 15 return at once and send nothing.
    if (weightcode < 1 || weightcode > 15) return;
    ERL(2);
    // Every text goes out through the office events' boardText signal; nothing here touches the
    // board directly.
    auto board = [](const QString& text) { emit OfficeEvents::instance().boardText(text); };
    ERL(3);
    switch (weightcode) {
        case 1:
        case 2:
            board(lines({QStringLiteral("Welcome to"), QStringLiteral("Ringwright"),
                         QStringLiteral("Boxing Manager Edition")}));
            break;
        case 3:
        case 4:
            board(lines({QStringLiteral("Written / Created:"), QStringLiteral("The Ringwright Team"),
                         QStringLiteral("Design, rules and code")}));
            break;
        case 5:
        case 6: board(lines({QStringLiteral("Graphics:"), QStringLiteral("The Ringwright Picture Shop")})); break;
        case 7:
        case 8: board(lines({QStringLiteral("Music / Audio:"), QStringLiteral("The Ringwright Sound Bench")})); break;
        case 9:
        case 10:
            board(lines(
                {QStringLiteral("Testing / Support:"), QStringLiteral("Maren Holt"), QStringLiteral("Teo Vasquez")}));
            break;
        case 11:
        case 12:
            board(lines({QStringLiteral("Special Thanks:"), QStringLiteral("Ines Kowal"),
                         QStringLiteral("Rafe Dunmore"), QStringLiteral("Oona Pike")}));
            break;
        case 13:
            board(lines({QStringLiteral("Special Thanks:"), QStringLiteral("To all who support Ringwright...")}));
            break;
        case 14:
            board(lines({QStringLiteral("Special Thanks:"), QStringLiteral("...Could not have done it without you.")}));
            break;
        case 15:
            // The last step first clears the text, then hides the board, which ends the sequence.
            board(QString());
            emit OfficeEvents::instance().boardVisible(false);
            break;
    }
    TRAIL_END("ModSetup.credits")
}

}  // namespace ModSetup
