// Drawing a new boxer's nation and name from the built-in lists.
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
    return static_cast<int>(Int((namecount - 1) * Rnd())) + 1;
}
}  // namespace

void namesets(int weightcode)
{
    TRAIL_BEGIN
    ERL(1);
    Randomize();
    const int percent = static_cast<int>(Int(Rnd() * 100)) + 1;
    ERL(2);
    const ModNames::Pick pick = ModNames::band(weightcode, percent);
    nationcode = pick.count == 1 ? pick.first : pick.first + static_cast<int>(Int(Rnd() * pick.count));
    ERL(3);
    const ModNames::Nation* nation = ModNames::nation(nationcode);
    if (!nation) throw GameError(vberr::SubscriptOutOfRange, QString(), QStringLiteral("Subscript out of range"));
    ERL(4);
    const QStringList& firstNames = ModNames::names(ModNames::firstNameList(*nation));
    const QStringList& surnames = ModNames::names(ModNames::surnameList(*nation));
    namecount = ModNames::nameCount(*nation);
    ERL(5);
    nameline = drawLine();
    firstname = firstNames[nameline - 1];
    ERL(6);
    nameline = drawLine();
    surname = surnames[nameline - 1];
    ERL(7);
    fullname = surname + QLatin1Char(' ') + firstname;
    nationname = QString::fromLatin1(nation->display);
    TRAIL_END("ModSetup.namesets")
}

}  // namespace ModSetup
