/*
 * Checks that ModWeightCount::weightcounter turns a numeric class code into three names held in
 * the shared game state (table, short and singular form), and that a code it does not recognise
 * leaves the names it last set in place.
 */
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"

#include <gtest/gtest.h>

TEST(FrameWeightCount, CodesNameTheirClass)
{
    const struct {
        double code;
        const char* table;
        const char* shortName;
        const char* singular;
    } cases[] = {
        {1, "Heavyweights", "Heavy", "Heavyweight"},
        {3.0, "LightHeavyweights", "LightHeavy", "LightHeavyweight"},
        {9, "Lightweights", "HLight", "Lightweight"},
        {15, "Flyweights", "Fly", "Flyweight"},
    };
    for (const auto& c : cases) {
        ModWeightCount::weightcounter(c.code);
        EXPECT_EQ(gs().weighttable.toStdString(), c.table);
        EXPECT_EQ(gs().weightshort.toStdString(), c.shortName);
        EXPECT_EQ(gs().weightsingular.toStdString(), c.singular);
    }
}

TEST(FrameWeightCount, CodesOutsideTheTableChangeNothing)
{
    // Code 12 sets a known starting point, SuperBantamweights. None of the codes below writes the
    // names, so the same three values must survive every iteration, including the fractional 2.5
    // and the negative -1.
    ModWeightCount::weightcounter(12);
    for (double code : {0.0, 16.0, 2.5, -1.0}) {
        ModWeightCount::weightcounter(code);
        EXPECT_EQ(gs().weighttable, QStringLiteral("SuperBantamweights")) << code;
        EXPECT_EQ(gs().weightshort, QStringLiteral("SuperBantam"));
        EXPECT_EQ(gs().weightsingular, QStringLiteral("SuperBantamweight"));
    }
}
