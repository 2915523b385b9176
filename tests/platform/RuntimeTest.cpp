#include "platform/NameText.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// A name holds letters of any script, marks and punctuation; no character
// that breaks a line or a column, or that turns or hides the text around it.
TEST(PlatformRuntime, NamesRefuseControlAndInvisibleFormatCharacters)
{
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {QStringLiteral("SMITH John"), false},
        {QStringLiteral("O'NEIL Seán-Óg"), false},
        {QString::fromUtf8("MU\u0308LLER Jo\u0308rg"), false},  // combining marks
        {QString::fromUtf8("\u674E \u5C0F\u9F8D"), false},
        {QString::fromUtf8("\U0001D4D0BEL Ann"), false},  // a letter beyond the first plane
        {QStringLiteral("Cash $"), true},
        {QStringLiteral("Tab\tby"), true},
        {QString(QChar(0x85)), true},
        {QString::fromUtf8("ABREGO \u202Eolleh"), true},                    // right-to-left override
        {QString::fromUtf8("A\u202Ab"), true},                              // embedding
        {QString::fromUtf8("A\u2066b\u2069"), true},                        // isolates
        {QString::fromUtf8("A\u200Bb"), true},                              // zero-width space
        {QString::fromUtf8("A\u200Db"), true},                              // zero-width joiner
        {QString::fromUtf8("A\u200Fb"), true},                              // right-to-left mark
        {QChar(0xFEFF) + QStringLiteral("SMITH John"), true},               // byte order mark
        {QString::fromUtf8("A\u00ADb"), true},                              // soft hyphen
        {QString::fromUtf8("A\u2028b"), true},                              // line separator
        {QString::fromUtf8("A\U000E0041b"), true},                          // a tag beyond the first plane
        {QStringLiteral("A") + QChar(0xD800) + QStringLiteral("b"), true},  // half a pair
        {QStringLiteral("Ab") + QChar(0xDC00), true},
    };
    for (const auto& c : cases) EXPECT_EQ(NameHasRefusedCharacter(c.name), c.refused) << c.name.toStdString();
}

TEST(PlatformRuntime, NumbersAsText)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {50000, "50000"},
        {0, "0"},
        {-3, "-3"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {-2.25, "-2.25"},
        {1e12, "1000000000000"},
        {1234567.891, "1234567.891"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value).toStdString(), c.text) << c.value;
}

TEST(PlatformRuntime, DatesAndWeekdays)
{
    EXPECT_EQ(DateText(QDate(2007, 1, 1)), QStringLiteral("01/01/2007"));
    EXPECT_EQ(DateFromText(QStringLiteral("31/12/2008")), QDate(2008, 12, 31));
    EXPECT_EQ(DateFromText(QStringLiteral("2008-12-31")), QDate(2008, 12, 31));
    EXPECT_FALSE(DateFromText(QStringLiteral("soon")).isValid());
    EXPECT_EQ(Weekday(QDate(2007, 1, 7)), 1);  // a Sunday
    EXPECT_EQ(Weekday(QDate(2007, 1, 6)), 7);  // a Saturday
    EXPECT_EQ(Weekday(QDate(2007, 1, 1)), 2);  // a Monday
    EXPECT_EQ(DateFromSerial(0), QDate(1899, 12, 30));
    EXPECT_EQ(DateFromSerial(-1), QDate(1899, 12, 29));
}

TEST(PlatformRuntime, RoundingFollowsTheOldRuntime)
{
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(CRound(2.5), 2);
    EXPECT_EQ(CRound(3.5), 4);
    EXPECT_EQ(CRound(-2.5), -2);
    EXPECT_EQ(IntDiv(7, 2), 3);
    EXPECT_EQ(IntDiv(7.5, 2), 4);  // 7.5 rounds to 8 first
}

TEST(PlatformRuntime, TestSeedReplaysEveryDrawAndReseedsNeverRestart)
{
    auto draw = [] {
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) {
            Randomize();
            out.push_back(Rnd());
        }
        return out;
    };
    SetTestSeed(7);
    const auto first = draw();
    SetTestSeed(7);
    EXPECT_EQ(draw(), first);

    for (double d : first) {
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());

    // Re-seeding from the clock many times in a row never repeats a sequence.
    ClearTestSeed();
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        Randomize();
        seen.insert(Rnd());
    }
    EXPECT_EQ(seen.size(), 1000u);
    SetTestSeed(1);
}
