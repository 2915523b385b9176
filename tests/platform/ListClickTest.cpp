#include "platform/qt/CloseOnSignal.h"
#include "platform/qt/ListClick.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include <csignal>

namespace {

// A window with a button and a list, shown and active, as a player has it.
struct ListWindow {
    ListWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Go"), &window);
        list = new QListWidget(&window);
        layout->addWidget(button);
        layout->addWidget(list);
        for (const char* name : {"Apple", "Banana", "Cherry", "Damson", "Elder", "Fig", "Grape", "Hazel"})
            list->addItem(QString::fromLatin1(name));
        onRowClick(list, [this] { runs << list->currentRow(); });
        window.resize(200, 300);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        button->setFocus(Qt::OtherFocusReason);
    }
    void click(int row) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    QWidget window;
    QPushButton* button;
    QListWidget* list;
    QList<int> runs;
};

// What the player does to a list decides whether its handler runs: clicks
// always, keys as they move the selection, the focus never.
TEST(PlatformListClick, TheHandlerRunsForWhatThePlayerDidAndNothingElse)
{
    ListWindow w;
    ASSERT_TRUE(w.button->hasFocus());

    QTest::keyClick(w.button, Qt::Key_Tab);  // into the list
    ASSERT_TRUE(w.list->hasFocus());
    EXPECT_TRUE(w.runs.isEmpty()) << w.runs.size() << " runs";
    EXPECT_EQ(w.list->currentRow(), -1);
    EXPECT_TRUE(w.list->selectedItems().isEmpty());

    w.window.hide();
    w.window.show();
    QApplication::processEvents();
    QTest::keyClick(w.list, Qt::Key_Backtab);
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_TRUE(w.runs.isEmpty()) << w.runs.size() << " runs";

    // The keyboard: each move of the selection runs the handler once.
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_End);
    QTest::keyClick(w.list, Qt::Key_Home);
    QTest::keyClick(w.list, Qt::Key_Up);  // at the top already: nothing moves
    QTest::keyClick(w.list, Qt::Key_F);
    EXPECT_EQ(w.runs, (QList<int>{0, 1, 7, 0, 5}));

    // The mouse: a click runs it, on the selected entry too.
    w.runs.clear();
    w.click(2);
    w.click(2);
    w.click(3);
    EXPECT_EQ(w.runs, (QList<int>{2, 2, 3}));

    // Leaving the list and coming back by Tab selects nothing new.
    w.runs.clear();
    QTest::keyClick(w.list, Qt::Key_Backtab);
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_TRUE(w.runs.isEmpty()) << w.runs.size() << " runs";
    EXPECT_EQ(w.list->currentRow(), 3);

    // Code selects through the helper: once, also on the selected row, and -1
    // for none; a list's new handler takes the old one's place.
    clickRow(w.list, 4);
    clickRow(w.list, 4);
    clickRow(w.list, -1);
    EXPECT_EQ(w.runs, (QList<int>{4, 4, -1}));
    EXPECT_TRUE(w.list->selectedItems().isEmpty());
    QList<int> second;
    onRowClick(w.list, [&] { second << w.list->currentRow(); });
    w.click(1);
    EXPECT_EQ(second, QList<int>{1});
    EXPECT_EQ(w.runs.size(), 3);

    // Emptied, the list takes the focus without a row of its own, by Tab or
    // by a click below its rows.
    w.list->clear();
    w.list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    QTest::keyClick(w.list, Qt::Key_Backtab);
    QTest::keyClick(w.button, Qt::Key_Tab);
    EXPECT_EQ(w.list->currentRow(), -1);
    w.button->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.list->viewport()->rect().bottomLeft() + QPoint(4, -4));
    EXPECT_EQ(w.list->currentRow(), -1);
    EXPECT_EQ(second, QList<int>{1});
}

// A list set to act on confirmation: the keyboard only moves the highlight,
// Return and a click run the handler once for the highlighted entry.
TEST(PlatformListClick, AListThatActsOnConfirmationWaitsForAClickOrReturn)
{
    ListWindow w;
    actOnConfirm(w.list, true);
    QTest::keyClick(w.button, Qt::Key_Tab);
    QTest::keyClick(w.list, Qt::Key_Return);  // nothing highlighted yet
    QTest::keyClicks(w.list, QStringLiteral("ch"));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(w.list, k);
    EXPECT_TRUE(w.runs.isEmpty()) << w.runs.size() << " runs";
    EXPECT_EQ(w.list->currentRow(), 2);
    QTest::keyClick(w.list, Qt::Key_Return);
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Enter);
    w.click(6);
    w.click(6);
    clickRow(w.list, 1);
    EXPECT_EQ(w.runs, (QList<int>{2, 3, 6, 6, 1}));

    // Set back, the list follows the keyboard again.
    w.runs.clear();
    actOnConfirm(w.list, false);
    QTest::keyClick(w.list, Qt::Key_Down);
    EXPECT_EQ(w.runs, QList<int>{2});
}

// A list filled anew starts at its top, also when it was filled while hidden.
TEST(PlatformListClick, AListFilledAnewStartsAtItsTop)
{
    ListWindow w;
    for (int i = 0; i < 40; ++i) w.list->addItem(QStringLiteral("More %1").arg(i));
    w.list->scrollToBottom();
    ASSERT_GT(w.list->verticalScrollBar()->value(), 0);

    w.window.hide();
    w.list->clear();
    for (int i = 0; i < 48; ++i) w.list->addItem(QStringLiteral("Again %1").arg(i));
    w.window.show();
    QApplication::processEvents();
    EXPECT_EQ(w.list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.list->indexAt(QPoint(4, 4)).row(), 0);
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
