#include "platform/qt/ListClick.h"

#include <gtest/gtest.h>

namespace {

// Selecting a row from code runs its click handler at once, also when the row
// is already selected; the player's own changes run it too.
TEST(PlatformListClick, SelectingFromCodeRunsTheHandlerEveryTime)
{
    QListWidget list;
    list.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    QList<int> runs;
    onRowClick(&list, [&] { runs << list.currentRow(); });

    clickRow(&list, 1);
    clickRow(&list, 1);
    list.setCurrentRow(2);  // as the keyboard or the mouse would
    clickRow(&list, -1);
    EXPECT_EQ(runs, (QList<int>{1, 1, 2, -1}));
    EXPECT_TRUE(list.selectedItems().isEmpty());

    QList<int> second;
    onRowClick(&list, [&] { second << list.currentRow(); });  // a handler replaces the one before
    clickRow(&list, 0);
    EXPECT_EQ(second, (QList<int>{0}));
    EXPECT_EQ(runs.size(), 4);
}

}  // namespace
