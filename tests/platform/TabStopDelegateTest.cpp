#include "platform/qt/TabStopDelegate.h"
#include "support/ScreenGeometry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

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

// Scrolled by the wheel, a list that shares its height shows what a full
// repaint shows: no row keeps a strip of what stood under the last whole row
// before the scroll. Among the cases, the telephone's phone book.
TEST(PlatformTabStops, AListScrolledByTheWheelShowsWhatAFullRepaintShows)
{
    for (QSize size : {QSize(241, 272), QSize(200, 202), QSize(273, 132)}) {
        SCOPED_TRACE(size.height());
        QWidget window;
        window.resize(size + QSize(40, 40));
        QListWidget list(&window);
        list.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        TabStopDelegate::wholeRows(&list);
        for (int i = 0; i < 101; ++i) list.addItem(QStringLiteral("Manager %1").arg(i));
        list.setGeometry(QRect(QPoint(20, 20), size));
        const geometry::OnScreen shown(&list);
        QWidget* viewport = list.viewport();
        // What the window shows of the viewport, as it stands on the screen.
        auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPoint at = viewport->mapTo(&window, QPoint(0, 0));
            return window.windowHandle()
                ->screen()
                ->grabWindow(window.winId(), at.x(), at.y(), viewport->width(), viewport->height())
                .toImage();
        };
        ASSERT_GT(viewport->height() % list.sizeHintForRow(0), 0) << "no room under the last row to test with";
        onScreen();
        for (int notch = 0; notch < 3; ++notch) {
            const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            const QImage scrolled = onScreen();
            ASSERT_GT(list.verticalScrollBar()->value(), notch);
            viewport->update();
            EXPECT_EQ(scrolled, onScreen()) << "after notch " << notch + 1;
        }
    }
}

}  // namespace
