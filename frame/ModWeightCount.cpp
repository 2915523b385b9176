/*
 * Maps the fifteen weight-class codes to their plural, short and singular names. names() hands
 * back one row, and weightcounter copies a row into the game state's three weight fields.
 */
#include "frame/ModWeightCount.h"
#include "frame/GameState.h"

#include "platform/ErrorTrail.h"

namespace ModWeightCount {

namespace {
// Row code-1 holds class code, ordered heaviest first, so code 1 is Heavyweights and code 15
// Flyweights.
const Names kNames[ClassCount] = {
    {"Heavyweights", "Heavy", "Heavyweight"},
    {"Cruiserweights", "Cruiser", "Cruiserweight"},
    {"LightHeavyweights", "LightHeavy", "LightHeavyweight"},
    {"SuperMiddleweights", "SuperMiddle", "SuperMiddleweight"},
    {"Middleweights", "Middle", "Middleweight"},
    {"SuperWelterweights", "SuperWelter", "SuperWelterweight"},
    {"Welterweights", "Welter", "Welterweight"},
    {"SuperLightweights", "SuperLight", "SuperLightweight"},
    {"Lightweights", "HLight", "Lightweight"},
    {"SuperFeatherweights", "SuperFeather", "SuperFeatherweight"},
    {"Featherweights", "Feather", "Featherweight"},
    {"SuperBantamweights", "SuperBantam", "SuperBantamweight"},
    {"Bantamweights", "Bantam", "Bantamweight"},
    {"SuperFlyweights", "SuperFly", "SuperFlyweight"},
    {"Flyweights", "Fly", "Flyweight"},
};
}  // namespace

const Names& names(int code)
{
    if (code < 1 || code > ClassCount)
        throw GameError(vberr::SubscriptOutOfRange, QStringLiteral("ModWeightCount.names"),
                        QStringLiteral("Subscript out of range"));
    return kNames[code - 1];
}

void weightcounter(double code)
{
    TRAIL_BEGIN
    for (int c = 1; c <= ClassCount; ++c) {
        // The double is compared to each whole code: 9.0 picks row 8 (Lightweight), while 9.5 or 0
        // matches none and the loop ends with the fields untouched.
        if (code == c) {
            gs().weighttable = QString::fromLatin1(kNames[c - 1].table);
            gs().weightshort = QString::fromLatin1(kNames[c - 1].shortName);
            gs().weightsingular = QString::fromLatin1(kNames[c - 1].singular);
            return;
        }
    }
    TRAIL_END("ModWeightCount.weightcounter")
}

}  // namespace ModWeightCount
