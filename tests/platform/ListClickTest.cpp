#include "platform/qt/CloseOnSignal.h"
#include "platform/qt/ListClick.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include <csignal>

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

// A termination request from the system closes the window as its close box
// does: the window hears a close event and hides.
TEST(PlatformCloseOnSignal, TermAndHangupCloseTheWindowLikeItsCloseBox)
{
    class Window : public QWidget {
    public:
        int closes = 0;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++closes;
            event->accept();
        }
    };
    for (const int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        Window window;
        CloseOnSignals(&window);
        window.show();
        ::raise(sig);
        while (window.closes == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_EQ(window.closes, 1);
        EXPECT_FALSE(window.isVisible());
    }
}
