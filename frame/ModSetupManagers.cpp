// The hundred computer managers: fixed names known by their numbers.
#include "frame/GameState.h"
#include "frame/ModSetup.h"

#include "platform/ErrorTrail.h"

namespace ModSetup {

namespace {
// Stored exactly as written (number 42 has two blanks).
const char* const kManagers[100] = {
    "ACE Ltd",           "Allsport Gym",      "Apex Management",     "Atlas Co",
    "Buddy Baker",       "Blue Baron",        "Bishops Boxing",      "Body Shoppe",
    "Capella Fights",    "Cascade Co",        "City Co",             "Cooler Management",
    "Davies Gym",        "DC Ltd",            "Drummer Boxing",      "Dynamo Stable",
    "Eclipse Fights",    "Easy Co",           "Elite Fights",        "Express Gym",
    "Fairweather",       "Federal Stable",    "Future Unltd",        "Gala Boxing",
    "Global Boxing Co",  "Goodfellow Gym",    "Grand Fights",        "Hall Stable",
    "Hampshire Boxing",  "HardHead Matchmakers", "Heritage Fights",  "Holmes Boxing",
    "Iceman Management", "Image Ltd",         "InTech Company",      "Jackson",
    "JoJos Co",          "Keepsafe Management", "King",              "Knight Fights",
    "LaForge Boxing",    "Leisure  Ltd",      "Liquid Stable",       "McGillian Matchmakers",
    "ManPower Management", "Mega Boxing Company", "Mission Co",      "National Gym",
    "NewVille",          "Oasis Management",  "Omega",               "Panther Fights",
    "PowerHouse Boxing", "Phoenix Stable",    "Podium Ltd",          "Prolab Boxing",
    "Quality Co",        "Quantum Matchmakers", "Rainbow Management", "Rank Boxing",
    "Ratcliffe",         "Reflex Stable",     "Rock Gym",            "Savage Boxing",
    "SilverRing",        "Strongman",         "Solo Ltd",            "Speedy Fights",
    "Specialist",        "Superstar",         "Storm Stable",        "Swift Co",
    "Talisman",          "Target Stable",     "Taylor Management",   "Thor Gym",
    "Tech Boxing",       "Travis",            "U-Box Gym",           "Ultimate Fights Ltd",
    "Unison Matchmakers", "Urban Ltd",        "Valiant Boxing",      "VanGuard Co",
    "Vegas Ltd",         "Victory Stable",    "Vision Management",   "Walkers",
    "Washington Gym",    "Warlord Boxing",    "Winchester Boxing Ltd", "Xenosis",
    "Xtreme Co",         "York Fights Co",    "Zenden Management",   "Zero G",
    "Chang Chan",        "Reynolds Fights",   "Alhab Stable",        "Hilton Boxing",
};
}  // namespace

// Sets gs().managername to the fixed name stored for managerno, counting from 1, so 1 gives "ACE
// Ltd" and 100 gives "Hilton Boxing". Numbers outside 1 to 100 leave managername as it was, so a
// caller that passes one reads the previous manager's name. World generation passes the row
// number, so row n of every class gets the same manager.
void getmanager(int managerno)
{
    TRAIL_BEGIN
    ERL(1);
    // The list is 0-based while manager numbers start at 1: number 42 reads kManagers[41],
    // "Leisure  Ltd". It is converted byte for byte, so the two blanks stay in the name.
    if (managerno >= 1 && managerno <= 100) gs().managername = QString::fromLatin1(kManagers[managerno - 1]);
    TRAIL_END("ModSetup.getmanager")
}

}  // namespace ModSetup
