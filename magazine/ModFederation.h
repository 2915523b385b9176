#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The two federations' web pages: what their lists and labels show. The pages
// only read the game file.
namespace ModFederation {

// The federation whose page asks: the UBC ranks by `rank`, the DOD by `gbfrank`.
enum class Fed { UBC, DOD };
QString rankfield(Fed fed);

// The texts a page shows over the weekend in place of fixtures and results.
inline const QString kResultsWeekend = QStringLiteral("Results to be updated Monday");
inline const QString kFixturesWeekend = QStringLiteral("Fixtures to be updated Monday");

// The rankings list: the header row and one row per rank from 1 to 100, and the
// row of the player's boxer (0 when he has none in the class).
struct RankingList {
    QStringList rows;
    int playerrow = 0;
};
QString rankingheader();
RankingList rankings(Fed fed, int weight);

// True on the Saturday after fight night and on the Sunday (game date read).
bool weekendtoday();
bool weekend(const QDate& date);

// The fight night whose card a page lists as its next fixtures (1 = this
// week's, 2 = next week's): each federation's own coming night.
int fixturenight(Fed fed, int weekcount);
// The date of the federation's most recent fight night, seen from `date`.
QDate resultnight(Fed fed, const QDate& date, int weekcount);

// The four bouts of the federation's coming night in the class, main event
// first: "A  VS  B" (a name left empty where nobody is found).
QStringList fixtures(Fed fed, int weight);
// One line per bout of the federation's most recent night in the class (at
// most four): the first boxer's name and his result.
QStringList results(Fed fed, int weight);

// The details of the boxer holding place `place` in the federation's ranking of
// the class, his next fight included.
QString details(Fed fed, int weight, int place);

}  // namespace ModFederation
