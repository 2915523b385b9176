#include "platform/qt/TabStopDelegate.h"
#include "support/ScreenGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Columns stand at the stops; past the last stop there is one every 32 units;
// an empty column takes no room; a column that runs past its stop pushes the
// next to the first stop after it, and never more than two stops on.
TEST(PlatformTabStops, ColumnsStandAtTheirStops)
{
    QListWidget list;
    list.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    TabStopDelegate* delegate = TabStopDelegate::install(&list, {90, 130, 185});
    ASSERT_EQ(list.itemDelegate(), delegate);
    const QFontMetrics metrics(list.font());
    const double unit = TabStopDelegate::dialogUnit(metrics);
    auto px = [&](int units) { return static_cast<int>(std::lround(units * unit)); };

    EXPECT_EQ(delegate->columnStarts(QStringLiteral("a\tb\tc\td\te"), metrics),
              (QList<int>{0, px(90), px(130), px(185), px(217)}));
    EXPECT_EQ(delegate->columnStarts(QStringLiteral("a\t\tc"), metrics), (QList<int>{0, px(90), px(130)}));
    // "x" is short, so the name after it stands at the first stop; the name
    // runs past the second stop, so the weight after one tab stands at the third.
    const QString name = QStringLiteral("x").repeated(static_cast<int>(45 * unit / metrics.horizontalAdvance('x')) + 1);
    EXPECT_EQ(delegate->columnStarts(QStringLiteral("29\t") + name + QStringLiteral("\tWeight"), metrics),
              (QList<int>{0, px(90), px(185)}));
    // A text too wide for two stops is narrowed to end before the second.
    const QString wide = QStringLiteral("W").repeated(60);
    const QList<TabStopDelegate::Column> columns = delegate->layout(QStringLiteral("SOU\t") + wide + "\t\tX", metrics);
    ASSERT_EQ(columns.size(), 4);
    EXPECT_EQ(columns[1].start, px(90));
    EXPECT_LT(columns[1].squeeze, 1.0);
    EXPECT_LT(columns[1].start + columns[1].width, px(185));
    EXPECT_EQ(columns[3].start, px(185));
    EXPECT_EQ(columns[1].text, wide);  // nothing is cut
}

// A list that shares its height shows whole rows at any height, and a long
// entry brings no scroll bar across.
TEST(PlatformTabStops, ASharedHeightShowsOnlyWholeRows)
{
    for (int height : {47, 100, 137, 242}) {
        SCOPED_TRACE(height);
        QListWidget list;
        list.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        TabStopDelegate::wholeRows(&list);
        for (int i = 0; i < 30; ++i) list.addItem(QStringLiteral("Entry %1 ").arg(i).repeated(i == 3 ? 20 : 1));
        list.resize(200, height);
        const geometry::OnScreen shown(&list);
        geometry::expectWholeRows(&list);
    }
}

}  // namespace
