/*
 * Tests ModNames, which maps a weight class and a percentage to a band of nation codes, parses
 * name lists and holds the built-in nation table. It also tests ModSetup::namesets, which draws a
 * nation and a line of its lists into GameState. The table tests need no fixture. The draw test
 * uses GameFixture's game state and repeats the draw 600 times so that each band's whole run is
 * reached.
 */
#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "frame/ModNames.h"
#include "frame/ModSetup.h"
#include "platform/ErrorTrail.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ModNames::Pick;

// Band edges are inclusive on both sides; a group yields a run of codes.
TEST(FrameNations, BandEdgesOfTheClassTables)
{
    // A Pick is a first code and a count. A lone nation has count 1, and a group such as G2_7 runs
    // from code 2 through 7, which gives count 6.
    const Pick USA{1, 1}, England{6, 1}, Argentina{29, 1}, Mexico{28, 1}, SouthAfrica{41, 1}, Philippines{55, 1};
    const Pick G2_7{2, 6}, G9_15{9, 7}, G9_23{9, 15}, G17_23{17, 7}, G25_37{25, 13}, G39_50{39, 12}, G52_55{52, 4};
    const struct {
        int weight, percent;
        Pick pick;
    } cases[] = {
        {1, 1, USA},           {1, 50, USA},         {1, 51, England}, {1, 87, G17_23},  {1, 88, G39_50},
        {1, 100, G9_15},       {2, 75, G2_7},        {2, 76, G39_50},  {2, 86, G39_50},  {2, 87, G39_50},
        {2, 88, G17_23},       {3, 90, SouthAfrica}, {3, 91, G9_15},   {4, 100, G9_23},  {6, 41, Argentina},
        {6, 55, Argentina},    {6, 56, England},     {9, 21, Mexico},  {11, 25, Mexico}, {11, 26, G25_37},
        {12, 80, Philippines}, {15, 1, G52_55},      {15, 40, G52_55}, {15, 41, Mexico}, {15, 100, G9_23},
    };
    // Neighbouring percentages, such as 50 and 51 in class 1, show where one band ends and the
    // next begins, with both edges counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.weight << ", percent " << c.percent);
        const Pick got = ModNames::band(c.weight, c.percent);
        EXPECT_EQ(got.first, c.pick.first);
        EXPECT_EQ(got.count, c.pick.count);
    }
}

// Every percentage of every class names nations of the table, and only those.
TEST(FrameNations, EveryPercentageOfEveryClassYieldsKnownNations)
{
    for (int w = 1; w <= 15; ++w)
        for (int p = 1; p <= 100; ++p) {
            const Pick pick = ModNames::band(w, p);
            ASSERT_GE(pick.count, 1);
            // A band covers codes from first through first plus count minus one, and each of them
            // must be a key of the nation table.
            for (int code = pick.first; code < pick.first + pick.count; ++code)
                ASSERT_NE(ModNames::nation(code), nullptr) << "class " << w << ", percent " << p << ", code " << code;
        }
    // These codes are gaps in the table. A percentage of 0 or a class of 16 throws GameError.
    for (int code : {0, 24, 38, 51, 56}) EXPECT_EQ(ModNames::nation(code), nullptr) << code;
    EXPECT_THROW(ModNames::band(1, 0), GameError);
    EXPECT_THROW(ModNames::band(16, 50), GameError);
}

TEST(FrameNations, ListTextsParseWhateverTheLineEnds)
{
    const struct {
        QByteArray text;
        QStringList names;
    } cases[] = {
        {"Aaron\nBrady\n", {"Aaron", "Brady"}},     {"Aaron\r\nBrady", {"Aaron", "Brady"}},
        {"Aaron\r\nBrady\r\n", {"Aaron", "Brady"}}, {QByteArray("DE LEO\nO'NEILL\n\0\0\0", 19), {"DE LEO", "O'NEILL"}},
        {"Aaron\n\nBrady\n\n", {"Aaron", "Brady"}}, {"", {}},
    };
    // Lines split on LF, with or without CR, and empty lines and trailing NUL bytes leave no
    // entry.
    for (const auto& c : cases) EXPECT_EQ(ModNames::parseList(c.text), c.names) << c.text.toStdString();
}

// The built-in lists: every key of the nation table has both lists, of equal
// length, in the form the boxer record and the screens expect.
TEST(FrameNations, EveryNationHasItsTwoBuiltInLists)
{
    const std::set<int> large = {1, 28, 6, 41, 53, 29, 2, 55};  // USA, Mexico, England, ... the Philippines
    for (const ModNames::Nation& n : ModNames::nations()) {
        SCOPED_TRACE(n.display);
        QStringList first, sur;
        ASSERT_NO_THROW(first = ModNames::names(ModNames::firstNameList(n)));
        ASSERT_NO_THROW(sur = ModNames::names(ModNames::surnameList(n)));
        EXPECT_EQ(first.size(), sur.size());
        EXPECT_EQ(ModNames::nameCount(n), first.size());
        // The eight large nations need at least 200 names per list, the others at least 40.
        EXPECT_GE(first.size(), large.count(n.code) ? 200 : 40);
        for (const QStringList* list : {&first, &sur})
            for (const QString& name : *list) {
                // Names are at most 20 characters of ASCII letters, space, apostrophe or hyphen.
                EXPECT_LE(name.size(), 20) << name.toStdString();
                for (QChar ch : name)
                    EXPECT_TRUE((ch.isLetter() && ch.unicode() < 128) || ch == u' ' || ch == u'\'' || ch == u'-')
                        << name.toStdString();
            }
        // First names contain lower case and surnames are all capitals, so a swap of the two lists
        // would fail here.
        for (const QString& name : first)
            EXPECT_NE(name, name.toUpper()) << "first name in capitals: " << name.toStdString();
        for (const QString& name : sur)
            EXPECT_EQ(name, name.toUpper()) << "surname not in capitals: " << name.toStdString();
    }
}

class FrameNameDraw : public GameFixture {};

// A group draw reaches both ends of its run; the four texts agree with the
// drawn nation and lines; the last line of a list is never drawn.
TEST_F(FrameNameDraw, DrawsStayInsideTheBandsAndTheLists)
{
    std::set<int> codes;
    for (int i = 0; i < 600; ++i) {
        ModSetup::namesets(15);
        codes.insert(gs().nationcode);
        const ModNames::Nation* n = ModNames::nation(gs().nationcode);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(gs().nationname, QString::fromLatin1(n->display));
        EXPECT_EQ(gs().namecount, ModNames::nameCount(*n));
        ASSERT_GE(gs().nameline, 1);
        // nameline is 1-based and stops one short of namecount, so index nameline - 1 is in range
        // and the list's last line is never drawn.
        ASSERT_LE(gs().nameline, gs().namecount - 1);
        EXPECT_EQ(gs().surname, ModNames::names(ModNames::surnameList(*n))[gs().nameline - 1]);
        // The full name is the surname, a space, then the first name.
        EXPECT_EQ(gs().fullname, gs().surname + QLatin1Char(' ') + gs().firstname);
    }
    // In 600 class-15 draws each listed code must appear at least once, while code 8 and the gap
    // codes never appear.
    for (int code : {52, 53, 54, 55, 28, 1}) EXPECT_TRUE(codes.count(code)) << code;
    for (int code : {8, 24, 38, 51, 56}) EXPECT_FALSE(codes.count(code)) << code;  // Flyweights: no Australia
}

}  // namespace
