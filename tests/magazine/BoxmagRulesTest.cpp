/*
 * Checks the magazine rules of ModBoxmag against fixed data: the score and its sort key, the
 * case-insensitive SortBuffer, the ratings page of a class, the nine index lists, profile text,
 * fight-bill entries and the masthead date. Tests that need boxers run on the BoxmagWorld fixture,
 * which gives a `mag` state, crafted::edit to change crafted boxers before a call, stored reports
 * and a dialog recorder `dlg`. indexlist and details write into `mag` (indexmode, magweight,
 * boxers), and detailclick reads that state back. So each click must follow the list call whose
 * rows it is given.
 */
#include "magazine/BoxmagWorld.h"

#include "frame/GameState.h"
#include "frame/modErrorLog.h"
#include "magazine/ModBoxmag.h"

#include "platform/TextCompare.h"

#include <QRegularExpression>
#include <algorithm>

using namespace ModBoxmag;

namespace {

// Left-justifies text to a column width with blanks. leftJustified does not truncate by default,
// so longer text comes back whole. The widths used match the list columns: 25 for names, 20 for
// nations, 12 for records and 18 for titles.
QString padded(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width, QLatin1Char(' ')); }

// ---------------------------------------------------------------------------
// Score and key

TEST(MagazineScore, ScoreAndKeyFollowTheRoundedTotal)
{
    // One score case: the fields given to boxerscore, the expected rounded score, and the keys
    // scorekey should build at widths 4 and 8.
    struct Case {
        const char* what;
        ScoreFields f;
        int score;
        const char* key4;
        const char* key8;
    };
    // The expected values fit these rules. The last five fields are averaged: 252/5 = 50.4 gives
    // 50, and 253/5 = 50.6 gives 51. Each of the two ranks adds 100 minus the rank, so rank 1 in
    // both adds 198. A negative total gives 0, not -1. For "a whole career": 20-3+2+10 = 29, plus
    // 95+93 = 188, plus 354/5 = 70.8, gives 287.8, which rounds to 288.
    const Case cases[] = {
        {"attributes 252 give 50.4", {0, 0, 0, 0, 100, 100, 52, 50, 50, 50, 50}, 50, "0050", "00000050"},
        {"attributes 253 give 50.6", {0, 0, 0, 0, 100, 100, 53, 50, 50, 50, 50}, 51, "0051", "00000051"},
        {"total -0.4", {0, 1, 0, 0, 100, 100, 3, 0, 0, 0, 0}, 0, "0000", "00000000"},
        {"total -0.6", {0, 1, 0, 0, 100, 100, 2, 0, 0, 0, 0}, 0, "0000", "00000000"},
        {"many losses", {1, 60, 0, 0, 100, 100, 10, 10, 10, 10, 10}, 0, "0000", "00000000"},
        {"champion of both", {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 198, "0198", "00000198"},
        {"100th in both", {10, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0}, 10, "0010", "00000010"},
        {"a whole career", {20, 3, 2, 10, 5, 7, 60, 70, 80, 90, 54}, 288, "0288", "00000288"},
        {"five digits", {9900, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 10098, "10098", "00010098"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(boxerscore(c.f), c.score);
        // scorekey zero-pads to the width it is given. The "five digits" case shows that a
        // five-digit score keeps all its digits at width 4.
        EXPECT_EQ(scorekey(boxerscore(c.f), 4), QString::fromLatin1(c.key4));
        EXPECT_EQ(scorekey(boxerscore(c.f), 8), QString::fromLatin1(c.key8));
    }
}

TEST(MagazineScore, TheSortingBufferKeepsCaseInsensitiveOrderAndEqualLinesInArrival)
{
    // add takes a line and an integer tag. line(i) and tag(i) read back the i-th entry in sorted
    // order, not in order of arrival.
    SortBuffer b;
    b.add(QStringLiteral("02\tbeta"), 1);
    b.add(QStringLiteral("02\tALPHA"), 2);
    b.add(QStringLiteral("10\tx"), 3);
    b.add(QStringLiteral("02\tAlpha"), 4);  // equal to line 2 without regard to case
    ASSERT_EQ(b.count(), 4);
    EXPECT_EQ(b.line(0), QStringLiteral("02\tALPHA"));
    // Tag 4 sits right after tag 2 because ALPHA and Alpha compare equal and the first one added
    // stays first. "beta" follows both, and "02" sorts before "10".
    EXPECT_EQ(b.tag(1), 4);
    EXPECT_EQ(b.tag(2), 1);
    EXPECT_EQ(b.line(3), QStringLiteral("10\tx"));
    b.clear();
    EXPECT_EQ(b.count(), 0);

    // The buffer's order is the game's case rule, for tabs, blanks, punctuation and accents too.
    QStringList lines = {QStringLiteral("O'NEIL\tx"), QStringLiteral("o neil"), QStringLiteral("O-NEIL"),
                         QStringLiteral("Ölsen"),     QStringLiteral("olsen"),  QStringLiteral("ÉLAN"),
                         QStringLiteral("élan b"),    QStringLiteral("Zz"),     QStringLiteral("o\tneil")};
    // The buffer was cleared above, so these lines fill positions from 0. They are added without a
    // tag.
    for (const QString& l : lines) b.add(l);
    // std::stable_sort with CaseLess is the reference. Matching it line for line shows the buffer
    // uses the same comparison and keeps equal lines in arrival order.
    std::stable_sort(lines.begin(), lines.end(), CaseLess());
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(b.line(i), lines[i]) << i;
}

// ---------------------------------------------------------------------------
// Ratings

using MagazineRatings = BoxmagWorld;

TEST_F(MagazineRatings, TheTopTwentyOfACraftedClass)
{
    // Crafted boxer n scores 113 + n. Boxer 96 is lifted to boxer 97's score.
    crafted::edit(2, 96, {{"Fname", "Zed"}, {"wins", 107}});
    crafted::edit(2, 98, {{"gbfrank", 1}});
    crafted::edit(2, 99, {{"rank", 1}});
    crafted::edit(2, 100,
                  {{"Fname", "Maximilianus"},
                   {"Sname", "VANDERWESTHUIZEN-SMITH"},
                   {"nation", "Central African Republic"},
                   {"rank", 1},
                   {"gbfrank", 1},
                   {"wins", 1000},
                   {"losses", 20},
                   {"draws", 10},
                   {"kos", 500}});
    mag.magweight = 2;
    // weightrankings joins its lines with CRLF. magweight 2 picks the cruiserweight class, and the
    // call leaves that class name in gs().weighttable.
    const QStringList lines = weightrankings(mag).split(QStringLiteral("\r\n"));
    EXPECT_EQ(gs().weighttable, QStringLiteral("Cruiserweights"));
    // A title line, a blank line and twenty ranked rows.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], QStringLiteral("Gloveline World Cruiserweight Ratings:"));
    EXPECT_EQ(lines[1], QString());
    // Fields that are too long are cut to their column instead of running past it. "Maximilianus
    // VANDERWESTHU" is 25 characters, "(Central African Rep" is 20, "1000-20-10(5" is 12 and "*
    // UBC/DOD Champion" is 18. So this row has no blanks between its fields, and rank 1 with
    // gbfrank 1 gives the combined title.
    EXPECT_EQ(lines[2],
              QStringLiteral("1) Maximilianus VANDERWESTHU(Central African Rep1000-20-10(5* UBC/DOD Champion"));
    EXPECT_EQ(lines[3], QStringLiteral("2) ") + padded("First99 LAST99", 25) + padded("(Testland)", 20) +
                            padded("109-2-1(5)", 12) + padded("* UBC Champion", 18));
    EXPECT_EQ(lines[4], QStringLiteral("3) ") + padded("First98 LAST98", 25) + padded("(Testland)", 20) +
                            padded("108-2-1(5)", 12) + padded("* DOD Champion", 18));
    // Equal scores: the later name in the alphabet comes first.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("4) Zed LAST96 ")));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("5) First97 LAST97 ")));
    // Row 6 has a one-digit rank. "6) " is 3 characters, and the four padded columns add
    // 25+20+12+18 = 75.
    EXPECT_EQ(lines[7].size(), 3 + 75);
    // A boxer with no title still gets the 18-character title column, all blanks. The two-digit
    // rank makes the prefix 4 characters wide.
    EXPECT_EQ(lines[11], QStringLiteral("10) ") + padded("First91 LAST91", 25) + padded("(Testland)", 20) +
                             padded("101-2-1(5)", 12) + QString(18, QLatin1Char(' ')));
    EXPECT_TRUE(lines[21].startsWith(QStringLiteral("20) First81 LAST81 ")));
}

// ---------------------------------------------------------------------------
// Index lists

using MagazineIndex = BoxmagWorld;

// Every mode lists all 1500 crafted boxers under one header row, so each list has 1501 rows. The
// call stores the mode in indexmode, sets magweight to 16, and fills mag.boxers in row order.
TEST_F(MagazineIndex, EveryListHoldsEveryBoxerInItsKeyOrder)
{
    const QString n1 = padded("LAST1 First1", 25), n10 = padded("LAST10 First10", 25);
    const QString n89 = padded("LAST89 First89", 25), n90 = padded("LAST90 First90", 25);
    const QString n99 = padded("LAST99 First99", 25), n100 = padded("LAST100 First100", 25);
    struct Case {
        int mode;
        QString header, first, last;
        const char* key;  // what every entry starts with
    };
    // The name and nationality modes put a double tab after the 25-wide name. The other modes give
    // the key, a tab, the name, a tab and the weight. In mode 1, "LAST1 " sorts before "LAST10"
    // because the blank comes before the digit. In mode 9, crafted boxer n scores 113+n, so boxer
    // 100 leads at 0213 and boxer 1 ends at 0114.
    const Case cases[] = {
        {1, "- Name\t\tNationality\tWeight", n1 + "\t\tTES\tBantamweights", n99 + "\t\tTES\tWelterweights",
         "^LAST\\d+ First\\d+ *\t\tTES\t"},
        {2, "- Nationality\tName\t\tWeight", "TES\t" + n1 + "\t\tBantamweights", "TES\t" + n99 + "\t\tWelterweights",
         "^TES\t"},
        // Descending lists: among equal keys the names run backwards.
        {3, "- Age\tName\t\tWeight", "29\t" + n99 + "\tWelterweights", "20\t" + n10 + "\tBantamweights", "^2\\d\t"},
        {4, "- Combined Rank\tName\t\tWeight", "101\t" + n1 + "\tBantamweights", "101\t" + n99 + "\tWelterweights",
         "^101\t"},
        // Counts of 100 or more compare as text: "99" tops, "100" ends the list.
        {5, "- Wins\tName\t\tWeight", "99\t" + n89 + "\tWelterweights", "100\t" + n90 + "\tBantamweights",
         "^\\d{2,3}\t"},
        {6, "- Losses\tName\t\tWeight", "02\t" + n99 + "\tWelterweights", "02\t" + n1 + "\tBantamweights", "^02\t"},
        {7, "- Draws\tName\t\tWeight", "01\t" + n99 + "\tWelterweights", "01\t" + n1 + "\tBantamweights", "^01\t"},
        {8, "- KOs\tName\t\tWeight", "05\t" + n99 + "\tWelterweights", "05\t" + n1 + "\tBantamweights", "^05\t"},
        {9, "- Score\tName\t\tWeight", "0213\t" + n100 + "\tWelterweights", "0114\t" + n1 + "\tBantamweights",
         "^0[12]\\d\\d\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QStringList rows = indexlist(mag, c.mode);
        EXPECT_EQ(mag.indexmode, c.mode);
        EXPECT_EQ(mag.magweight, 16);
        ASSERT_EQ(rows.size(), 1501);
        ASSERT_EQ(mag.boxers.size(), 1500u);
        EXPECT_EQ(rows[0], c.header);
        EXPECT_EQ(rows[1], c.first);
        EXPECT_EQ(rows[1500], c.last);
        const QRegularExpression key(QString::fromLatin1(c.key));
        // Every entry must start with its mode's key pattern. ASSERT stops at the first row that
        // does not and prints that row.
        for (int r = 1; r <= 1500; ++r) ASSERT_TRUE(key.match(rows[r]).hasMatch()) << rows[r].toStdString();
        // The entries remember their boxers in list order.
        for (int r : {1, 1500}) {
            // Row r belongs to mag.boxers[r-1] because row 0 is the header.
            const auto& boxer = mag.boxers[static_cast<std::size_t>(r - 1)];
            // The stored weight is a 1-based index into weightlinks(), found from the class name
            // in the row's last tab field.
            EXPECT_EQ(boxer.weight, weightlinks().indexOf(rows[r].section(QLatin1Char('\t'), -1)) + 1);
            // The blank after the name makes the match end where the name ends. Without it, a name
            // could match as the start of a longer one.
            EXPECT_TRUE(rows[r].contains(boxer.name + QStringLiteral(" "))) << boxer.name.toStdString();
        }
    }
    // Mode 0 gives no list. It returns nothing, stores 0 and empties mag.boxers.
    EXPECT_TRUE(indexlist(mag, 0).isEmpty());
    EXPECT_EQ(mag.indexmode, 0);
    EXPECT_TRUE(mag.boxers.empty());
}

// The nationality key is the first three letters, upper-cased, after trimming. So "South Korea"
// and "  south africa " both give SOU. A name longer than 25 characters is cut to exactly 25.
TEST_F(MagazineIndex, NationsShareTheirFirstThreeLettersAndLongNamesAreCut)
{
    crafted::edit(3, 7, {{"nation", "South Korea"}});
    crafted::edit(1, 8, {{"nation", "  south africa "}, {"name", "ABERCROMBIE-FITZWILLIAM Jonathan"}});
    const QStringList rows = indexlist(mag, 2);
    const QStringList sou = rows.filter(QRegularExpression(QStringLiteral("^SOU\t")));
    ASSERT_EQ(sou.size(), 2);
    // The 32-character name is cut to "ABERCROMBIE-FITZWILLIAM J", which fills the column with no
    // padding. Within SOU it sorts before LAST7.
    EXPECT_EQ(sou[0], QStringLiteral("SOU\tABERCROMBIE-FITZWILLIAM J\t\tHeavyweights"));
    EXPECT_EQ(sou[1], QStringLiteral("SOU\t") + padded("LAST7 First7", 25) + QStringLiteral("\t\tLightHeavyweights"));
    // SOU sorts before the crafted TES, so the two open the list.
    EXPECT_EQ(rows[1], sou[0]);
}

// ---------------------------------------------------------------------------
// Profiles

TEST(MagazineProfile, RatingNotesAndTheirEdges)
{
    // Builds a profile with ten fights, five wins, five losses and one KO, the same in both
    // records. Only the five attributes vary, and the expected strings show the rating is then the
    // last CRLF-separated line.
    auto rated = [](int power, int defence, int speed, int accuracy, int resistance) {
        Profile p;
        p.fights = p.rfights = 10;
        p.wins = p.rwins = 5;
        p.losses = p.rlosses = 5;
        p.kos = p.rkos = 1;
        p.power = power;
        p.defence = defence;
        p.speed = speed;
        p.accuracy = accuracy;
        p.resistance = resistance;
        return profiletext(p).split(QStringLiteral("\r\n")).last();
    };
    struct Case {
        int values[5];
        const char* line;
    };
    // Attribute phrases move in bands of 20. A value of 20 reads "very poor" or "very bad" and 21
    // reads "poor". 40 is weak and 41 average, 60 is average and 61 good, 80 is good and 81 very
    // quick. A value of 0 drops its phrase, and all five at 0 leave only the prefix. The second
    // and third cases differ by one point of power, and that point also moves the label from
    // Journeyman to Solid.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, "Gloveline Rating: "},
        {{20, 20, 20, 20, 20},
         "Gloveline Rating: Journeyman fighter, very poor power, very bad defence, very slow speed, very bad accuracy, "
         "very weak resistance"},
        {{21, 20, 20, 20, 20},
         "Gloveline Rating: Solid fighter, poor power, very bad defence, very slow speed, very bad accuracy, very weak "
         "resistance"},
        {{80, 21, 60, 61, 0},
         "Gloveline Rating: Good Professional, good power, bad defence, average speed, good accuracy"},
        {{100, 100, 100, 100, 100},
         "Gloveline Rating: World Class fighter, very good power, very tight defence, very quick speed, very good "
         "accuracy, very tough resistance"},
        {{41, 61, 81, 80, 40},
         "Gloveline Rating: Top Flight boxer, average power, tight defence, very quick speed, good accuracy, weak "
         "resistance"},
        {{100, 100, 100, 100, 1},
         "Gloveline Rating: World Class fighter, very good power, very tight defence, very "
         "quick speed, very good accuracy, very weak resistance"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rated(c.values[0], c.values[1], c.values[2], c.values[3], c.values[4]), QString::fromLatin1(c.line));
}

TEST(MagazineProfile, ChampionAndRecordNotes)
{
    struct Record {
        int fights, wins, losses, kos;
    };
    struct Case {
        const char* what;
        int rank, gbfrank;
        Record pro, recent;
        const char* notes;  // empty: no notes line
    };
    // Twelve fights, six wins and five losses set off none of the record notes. So in the first
    // four cases only the two ranks decide the notes.
    const Record plain{12, 6, 5, 2};
    // rank 1 names the UBC title and gbfrank 1 the DOD title, and both together read UNDISPUTED.
    // The title note comes first. Each record note is written once for the professional record and
    // once for the recent one. With zero wins the note is "Yet to win" even when there are losses.
    // With zero fights the note is "Yet to fight", not undefeated or all-KO.
    const Case cases[] = {
        {"no notes", 5, 9, plain, plain, ""},
        {"UBC champion", 1, 9, plain, plain, " Current UBC World Middleweight Champion."},
        {"DOD champion", 5, 1, plain, plain, " Current DOD World Middleweight Champion."},
        {"undisputed", 1, 1, plain, plain, " Current UNDISPUTED World Middleweight Champion."},
        {"undefeated",
         5,
         9,
         {3, 2, 0, 1},
         {3, 2, 0, 1},
         " Undefeated as a professional. Undefeated in recent history."},
        {"lost more",
         5,
         9,
         {9, 3, 5, 1},
         {9, 3, 5, 1},
         " Has lost more fights than won as a professional. Has lost more fights than won in recent history."},
        {"only draws", 5, 9, {4, 0, 0, 0}, plain, " Yet to win as a professional."},
        {"no wins, some losses", 5, 9, plain, {4, 0, 2, 0}, " Yet to win in recent history."},
        {"all by KO",
         5,
         9,
         {10, 10, 0, 10},
         {10, 10, 0, 10},
         " Has won every fight by KO as a professional. Has won every fight by KO in recent history."},
        {"no fights",
         1,
         1,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         " Current UNDISPUTED World Middleweight Champion. Yet to fight as a professional. Yet to fight in recent "
         "history."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.weight = QStringLiteral("Middleweight");
        p.rank = c.rank;
        p.gbfrank = c.gbfrank;
        p.fights = c.pro.fights, p.wins = c.pro.wins, p.losses = c.pro.losses, p.kos = c.pro.kos;
        p.rfights = c.recent.fights, p.rwins = c.recent.wins, p.rlosses = c.recent.losses, p.rkos = c.recent.kos;
        const QStringList lines = profiletext(p).split(QStringLiteral("\r\n"));
        // With no notes, the profile has 17 lines ending in the rating. Otherwise a blank line and
        // the notes line make 19.
        if (*c.notes == 0) {
            EXPECT_EQ(lines.size(), 17);
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Gloveline Rating: ")));
        } else {
            ASSERT_EQ(lines.size(), 19);
            EXPECT_EQ(lines[17], QString());
            EXPECT_EQ(lines[18], QStringLiteral("Gloveline Notes: ") + QString::fromLatin1(c.notes));
        }
    }
}

using MagazineProfileClick = BoxmagWorld;

// The 33-character name is cut in every list, yet the entry must still lead back to this boxer in
// all nine modes. The profile prints the full first name and surname.
TEST_F(MagazineProfileClick, AnEntryOpensItsOwnBoxer)
{
    const QString longName = QStringLiteral("ABERCROMBIE-FITZWILLIAMS Jonathan");  // 33 characters
    crafted::edit(4, 30,
                  {{"Fname", "Jonathan"},
                   {"Sname", "ABERCROMBIE-FITZWILLIAMS"},
                   {"name", longName},
                   {"manager", "Dee Cooper"},
                   {"fights", 20},
                   {"wins", 100},
                   {"rhistory", "05/01/2007 - Won on points"}});
    for (int mode = 1; mode <= 9; ++mode) {
        SCOPED_TRACE(mode);
        const QStringList rows = indexlist(mag, mode);
        // The pattern matches the whole row holding the cut name. Row 0 is the header, so a match
        // must lie above 0.
        const int row = static_cast<int>(rows.indexOf(QRegularExpression(QStringLiteral(".*ABERCROMBIE.*"))));
        ASSERT_GT(row, 0);
        const std::optional<QString> text = detailclick(mag, row, rows[row]);
        ASSERT_TRUE(text);
        // The rating line is bare. The only note concerns recent history because the recent record
        // is all zeros.
        EXPECT_EQ(*text, QStringLiteral("Name: Jonathan ABERCROMBIE-FITZWILLIAMS\r\nNationality: Testland\r\n"
                                        "Weight: SuperMiddleweight\r\nAge: 20\r\n\r\nUBC Rank: 30\r\nDOD Rank: 71\r\n"
                                        "\r\nManager: Dee Cooper\r\n\r\nProfessional Record: Fights: 20 - Wins: 100 - "
                                        "Losses: 2 - Draws: 1 - KOs: 5\r\n\r\nRecent fight history: Fights: 0 - "
                                        "Wins: 0 - Losses: 0 - Draws: 0 - KOs: 0\r\n\r\nLast Action: 05/01/2007 - "
                                        "Won on points\r\n\r\nGloveline Rating: \r\n\r\nGloveline Notes:  Yet to "
                                        "fight in recent history."));
        // Opening a profile leaves magweight at the 16 the index list set.
        EXPECT_EQ(mag.magweight, 16);
        // The header row does nothing.
        EXPECT_FALSE(detailclick(mag, 0, rows[0]));
    }
    // Namesakes: every class has a LAST5 First5; each entry opens its own.
    const QStringList rows = indexlist(mag, 1);
    // With the double tab, a row splits into name, empty, nation and weight, so section 3 is the
    // class. chopped(1) drops its final "s" to match the singular shown in the profile.
    for (int row = 1; row < rows.size(); ++row) {
        if (!rows[row].startsWith(QStringLiteral("LAST5 "))) continue;
        const QString weight = rows[row].section(QLatin1Char('\t'), 3);
        const QString text = detailclick(mag, row, rows[row]).value_or(QString());
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nWeight: ") + weight.chopped(1) + QStringLiteral("\r\n")))
            << weight.toStdString();
    }
    // No dialog may appear while every entry still matches its boxer.
    EXPECT_TRUE(dlg->shown.empty());
}

// An entry remembers its boxer. Renaming that boxer after the list was built makes the click
// return nothing and show one message, and no error is logged.
TEST_F(MagazineProfileClick, AStaleEntrySaysTheListIsOutOfDate)
{
    const QStringList rows = indexlist(mag, 8);
    // Every crafted boxer has 5 KOs, so in mode 8 this row is found by its exact name and class.
    const int row = static_cast<int>(
        rows.indexOf(QStringLiteral("05\t") + padded("LAST3 First3", 25) + QStringLiteral("\tFlyweights")));
    ASSERT_GT(row, 0);
    ASSERT_TRUE(detailclick(mag, row, rows[row]));
    crafted::edit(15, 3, {{"name", "NEWMAN Fred"}});
    EXPECT_FALSE(detailclick(mag, row, rows[row]));
    ASSERT_EQ(dlg->texts(), QStringList{QStringLiteral("This list is out of date. Please select it again.")});
    EXPECT_EQ(modErrorLog::Err().Number, 0);
}

// ---------------------------------------------------------------------------
// Fight bills and reports

using MagazineReports = BoxmagWorld;

// Fight-bill entries are the first lines of the class's reports, in ascending text order. Of the
// two equal "05/02/2007 UBC" lines, row 1 opens d, the report given last.
TEST_F(MagazineReports, FightBillEntriesAndTheirReports)
{
    mag.magweight = 5;
    // With no reports for the class, only the header row comes back.
    EXPECT_EQ(details(mag), QStringList{QStringLiteral("- Select Fightbill to view details:")});

    const QString a = QStringLiteral("19/01/2007 DOD\r\nFirst report");
    const QString b = QStringLiteral("05/02/2007 UBC\r\nSecond report");
    const QString c = QStringLiteral("12/01/2007 UBC\r\nThird");
    const QString d = QStringLiteral("05/02/2007 UBC\r\nA later week, same start");
    reports(5, {a, b, c, d});
    mag.indexmode = 3;
    const QStringList rows = details(mag);
    // details clears the indexmode that an index list would otherwise leave set.
    EXPECT_EQ(mag.indexmode, 0);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("- Select Fightbill to view details:"),
                                 QStringLiteral("05/02/2007 UBC"), QStringLiteral("05/02/2007 UBC"),
                                 QStringLiteral("12/01/2007 UBC"), QStringLiteral("19/01/2007 DOD")}));
    EXPECT_EQ(detailclick(mag, 1, rows[1]), d);
    EXPECT_EQ(detailclick(mag, 4, rows[4]), a);
    EXPECT_FALSE(detailclick(mag, 0, rows[0]));
    // A text that matches no report opens nothing, even on a valid row.
    EXPECT_FALSE(detailclick(mag, 1, QStringLiteral("01/01/2000 UBC")));

    // Short reports are listed whole; an empty one or a single blank is not.
    reports(5, {QStringLiteral("Short"), QString(), QStringLiteral(" "), QStringLiteral("  ")});
    // "  " sorts before "Short" because a blank comes before a letter. A report with no CRLF is
    // listed as its own entry and opens as itself.
    EXPECT_EQ(details(mag), (QStringList{QStringLiteral("- Select Fightbill to view details:"), QStringLiteral("  "),
                                         QStringLiteral("Short")}));
    EXPECT_EQ(detailclick(mag, 2, QStringLiteral("Short")), QStringLiteral("Short"));
}

TEST(MagazineMasthead, TheIssueDate)
{
    // The date lines are the weekday, the month with its day, and the year. The issue gives only
    // the month and year. Both are joined with CRLF.
    const Masthead m = masthead(QDate(2007, 1, 1));
    EXPECT_EQ(m.date, QStringLiteral("Monday\r\nJanuary 1\r\n2007"));
    EXPECT_EQ(m.issue, QStringLiteral("Current Issue:\r\nJanuary\r\n2007"));
    EXPECT_EQ(masthead(QDate(2008, 12, 27)).date, QStringLiteral("Saturday\r\nDecember 27\r\n2008"));
}

}  // namespace
