/*
 * Supplies the nations and names from which computer boxers are drawn. A draw passes a weight
 * class and a percentage 1-100 to band, which answers a Pick, a run of nation codes. nation turns
 * a code into its Nation, whose key names the two resource lists that names loads. names parses
 * each list once with parseList and keeps it in a cache for the rest of the run, so the references
 * it returns stay valid.
 */
#include "frame/ModNames.h"

#include "frame/ModSetup.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace ModNames {

namespace {

// The error number names raises both for a missing resource and for one that holds no names.
constexpr long kResourceNotFound = 326;

// Codes 24, 38 and 51 have no nation; the Pick runs below begin and end around them, so every code
// a band can yield is in this table.
const std::vector<Nation> kNations = {
    {1, "USA", "US"},
    {2, "France", "FRANCE"},
    {3, "Scotland", "SCOTLAND"},
    {4, "Wales", "WALES"},
    {5, "Ireland", "IRELAND"},
    {6, "England", "ENGLAND"},
    {7, "Canada", "CANADA"},
    {8, "Australia", "AUSTRALIA"},
    {9, "Finland", "FINLAND"},
    {10, "Sweden", "SWEDEN"},
    {11, "Denmark", "DENMARK"},
    {12, "Norway", "NORWAY"},
    {13, "Belgium", "BELGIUM"},
    {14, "Switzerland", "SWITZERLAND"},
    {15, "Yugoslavia", "YUGOSLAVIA"},
    {16, "Germany", "GERMANY"},
    {17, "Italy", "ITALY"},
    {18, "Russia", "RUSSIA"},
    {19, "Barbados", "BARBADOS"},
    {20, "Jamaica", "JAMAICA"},
    {21, "Trinidad And Tobago", "TRINIDAD"},
    {22, "Turkey", "TURKEY"},
    {23, "Tunisia", "TUNISIA"},
    {25, "Brazil", "BRAZIL"},
    {26, "Colombia", "COLOMBIA"},
    {27, "Puerto Rico", "PUERTORICO"},
    {28, "Mexico", "MEXICO"},
    {29, "Argentina", "ARGENTINA"},
    {30, "Ecuador", "ECUADOR"},
    {31, "Uruguay", "URUGUAY"},
    {32, "Peru", "PERU"},
    {33, "Chile", "CHILE"},
    {34, "Cameroon", "CAMEROON"},
    {35, "Panama", "PANAMA"},
    {36, "Venezuela", "VENEZUELA"},
    {37, "Paraguay", "PARAGUAY"},
    {39, "Zimbabwe", "ZIMBABWE"},
    {40, "Bahamas", "BAHAMAS"},
    {41, "South Africa", "SOUTHAFRICA"},
    {42, "Nigeria", "NIGERIA"},
    {43, "Uganda", "UGANDA"},
    {44, "Kenya", "KENYA"},
    {45, "Zambia", "ZAMBIA"},
    {46, "Ghana", "GHANA"},
    {47, "Zaire", "ZAIRE"},
    {48, "Guyana", "GUYANA"},
    {49, "Tanzania", "TANZANIA"},
    {50, "Ivory Coast", "IVORYCOAST"},
    {52, "South Korea", "KOREA"},
    {53, "Japan", "JAPAN"},
    {54, "Indonesia", "INDONESIA"},
    {55, "Philippines", "PHILIPPINES"},
};

// One band: the percentages up to `upto` (from the previous band's end + 1).
struct Band {
    // Bands are tried in order, so each upto must exceed the one before it.
    int upto;
    Pick pick;
};

// A single nation, as a run of one code.
constexpr Pick N(int code) { return {code, 1}; }
constexpr Pick USA = N(1), ENGLAND = N(6), AUSTRALIA = N(8), MEXICO = N(28), ARGENTINA = N(29), SOUTHAFRICA = N(41),
               PHILIPPINES = N(55);
// Runs given as first code and count: G25_37 is {25, 13}, codes 25 to 37.
constexpr Pick G2_7{2, 6}, G9_15{9, 7}, G9_23{9, 15}, G17_23{17, 7}, G25_37{25, 13}, G39_50{39, 12}, G52_55{52, 4};

// Indexed by weight code minus 1. Example, Heavyweights: percent 55 passes the band ending at 50
// and lands in the one ending at 60, England; percent 85 falls in the band ending at 87, one of
// codes 17 to 23 with equal chance.
const std::vector<Band> kBands[15] = {
    // Heavyweights
    {{50, USA}, {60, ENGLAND}, {70, AUSTRALIA}, {80, G25_37}, {87, G17_23}, {92, G39_50}, {97, G2_7}, {100, G9_15}},
    // Cruiserweights (76-87 one band: no percentage is left without a nation)
    {{35, USA}, {55, ENGLAND}, {65, G25_37}, {75, G2_7}, {87, G39_50}, {95, G17_23}, {100, G9_15}},
    // LightHeavyweights
    {{30, USA}, {50, G2_7}, {70, G25_37}, {80, G39_50}, {90, SOUTHAFRICA}, {95, G9_15}, {100, G17_23}},
    // SuperMiddleweights
    {{30, G2_7}, {55, USA}, {75, ENGLAND}, {85, G25_37}, {95, G39_50}, {100, G9_23}},
    // Middleweights
    {{30, G2_7}, {60, USA}, {75, G25_37}, {85, G17_23}, {90, G39_50}, {95, G52_55}, {100, G9_15}},
    // SuperWelterweights
    {{20, USA}, {40, G2_7}, {55, ARGENTINA}, {65, ENGLAND}, {75, G25_37}, {85, G9_23}, {95, G52_55}, {100, G39_50}},
    // Welterweights
    {{25, USA}, {45, G2_7}, {65, G25_37}, {75, MEXICO}, {85, G52_55}, {95, G39_50}, {100, G9_15}},
    // SuperLightweights
    {{20, G52_55}, {40, USA}, {55, G25_37}, {65, G39_50}, {75, MEXICO}, {85, ENGLAND}, {95, G2_7}, {100, G9_23}},
    // Lightweights
    {{20, G25_37}, {40, MEXICO}, {60, USA}, {75, G2_7}, {85, G52_55}, {90, G17_23}, {95, G39_50}, {100, G9_15}},
    // SuperFeatherweights
    {{25, G25_37}, {45, G52_55}, {60, USA}, {70, MEXICO}, {80, G2_7}, {90, G39_50}, {100, G9_23}},
    // Featherweights
    {{25, MEXICO}, {45, G25_37}, {65, G52_55}, {80, USA}, {95, G2_7}, {100, G9_23}},
    // SuperBantamweights
    {{30, G25_37}, {50, G52_55}, {65, MEXICO}, {80, PHILIPPINES}, {90, G2_7}, {100, G9_23}},
    // Bantamweights
    {{30, G52_55}, {50, MEXICO}, {65, G25_37}, {75, USA}, {85, G2_7}, {95, G9_23}, {100, G39_50}},
    // SuperFlyweights
    {{35, G52_55}, {65, G25_37}, {85, MEXICO}, {90, USA}, {95, G2_7}, {100, G39_50}},
    // Flyweights
    {{40, G52_55}, {60, MEXICO}, {80, G25_37}, {85, G39_50}, {90, USA}, {95, G2_7}, {100, G9_23}},
};

// A std::map never moves its entries, so references handed out by names stay valid as later lists
// are added.
std::map<QString, QStringList>& cache()
{
    static std::map<QString, QStringList> lists;
    return lists;
}

}  // namespace

const std::vector<Nation>& nations() { return kNations; }

const Nation* nation(int code)
{
    // Linear search; a code without a nation, such as 24, gives nullptr.
    for (const Nation& n : kNations)
        if (n.code == code) return &n;
    return nullptr;
}

QString firstNameList(const Nation& n) { return QString::fromLatin1(n.key) + QStringLiteral("FNAMES"); }
QString surnameList(const Nation& n) { return QString::fromLatin1(n.key) + QStringLiteral("SNAMES"); }

Pick band(int weightcode, int percent)
{
    // Both the class and the percentage are checked before the table is indexed.
    if (weightcode < 1 || weightcode > 15 || percent < 1 || percent > 100)
        throw GameError(vberr::SubscriptOutOfRange, QStringLiteral("ModNames.band"),
                        QStringLiteral("Subscript out of range"));
    for (const Band& b : kBands[weightcode - 1])
        if (percent <= b.upto) return b.pick;
    // Reached only if a class's bands stop short of the percentage; each class's table ends at
    // 100.
    throw GameError(vberr::SubscriptOutOfRange, QStringLiteral("ModNames.band"),
                    QStringLiteral("Subscript out of range"));
}

QStringList parseList(const QByteArray& text)
{
    QStringList result;
    // Splitting on LF leaves a CR at the end of CR LF lines, and trimmed removes it along with any
    // spaces; NUL bytes are dropped first. Example: "Bob\r\n\r\n Al" gives Bob and Al.
    for (QByteArray line : text.split('\n')) {
        line.replace('\0', QByteArray());
        const QString name = QString::fromLatin1(line).trimmed();
        if (!name.isEmpty()) result << name;
    }
    return result;
}

const QStringList& names(const QString& listName)
{
    auto& lists = cache();
    if (auto it = lists.find(listName); it != lists.end()) return it->second;
    QFile file(QStringLiteral(":/names/") + listName + QStringLiteral(".txt"));
    // A list is cached only once it has opened and yielded names, so a failed lookup is tried
    // again on the next call.
    if (!file.open(QIODevice::ReadOnly))
        throw GameError(kResourceNotFound, QStringLiteral("ModNames.names"),
                        QStringLiteral("Resource with identifier '%1' not found").arg(listName));
    QStringList parsed = parseList(file.readAll());
    if (parsed.isEmpty())
        throw GameError(kResourceNotFound, QStringLiteral("ModNames.names"),
                        QStringLiteral("Resource '%1' holds no names").arg(listName));
    return lists.emplace(listName, std::move(parsed)).first->second;
}

int nameCount(const Nation& n)
{
    // Both lists hold the same number of names; the shorter one bounds the draw all the same.
    return static_cast<int>(std::min(names(firstNameList(n)).size(), names(surnameList(n)).size()));
}

}  // namespace ModNames
