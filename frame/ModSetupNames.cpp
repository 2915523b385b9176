// Drawing a new boxer's nation and name from the built-in lists.
#include "frame/GameState.h"
#include "frame/ModNames.h"
#include "frame/ModSetup.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

namespace ModSetup {

namespace {
// A line from 1 to namecount - 1: the last name of a list is never drawn.
int drawLine()
{
    Randomize();
    return static_cast<int>(Int((gs().namecount - 1) * Rnd())) + 1;
}
}  // namespace

void namesets(int weightcode)
{
    TRAIL_BEGIN
    ERL(1);
    Randomize();
    // A percent from 1 to 100, which band() turns into a range of nation codes for the weight.
    const int percent = static_cast<int>(Int(Rnd() * 100)) + 1;
    ERL(2);
    const ModNames::Pick pick = ModNames::band(weightcode, percent);
    // A range of one code is taken as it is; a wider one adds from 0 to count - 1 to its first
    // code.
    gs().nationcode = pick.count == 1 ? pick.first : pick.first + static_cast<int>(Int(Rnd() * pick.count));
    ERL(3);
    const ModNames::Nation* nation = ModNames::nation(gs().nationcode);
    if (!nation)
        throw GameError(vberr::SubscriptOutOfRange, QStringLiteral("ModNames.nation"),
                        QStringLiteral("Subscript out of range"));
    ERL(4);
    const QStringList& firstNames = ModNames::names(ModNames::firstNameList(*nation));
    const QStringList& surnames = ModNames::names(ModNames::surnameList(*nation));
    // drawLine reads namecount, so it must be set for this nation before either name is drawn.
    gs().namecount = ModNames::nameCount(*nation);
    ERL(5);
    gs().nameline = drawLine();
    // nameline counts from 1 and the list from 0.
    gs().firstname = firstNames[gs().nameline - 1];
    ERL(6);
    // nameline is drawn again, so it ends holding the surname's line.
    gs().nameline = drawLine();
    gs().surname = surnames[gs().nameline - 1];
    ERL(7);
    gs().fullname = gs().surname + QLatin1Char(' ') + gs().firstname;
    gs().nationname = QString::fromLatin1(nation->display);
    TRAIL_END("ModSetup.namesets")
}

}  // namespace ModSetup
