#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

// What a player sees of a laid-out screen, and the checks that nothing on it
// overlaps and nothing is cut.
namespace geometry {

// Shows the screen's window, as a player sees it, until the guard goes.
class OnScreen {
public:
    explicit OnScreen(QWidget* screen) : window_(screen->window())
    {
        window_->show();
        QCoreApplication::processEvents();
    }
    ~OnScreen() { window_->hide(); }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;

private:
    QWidget* window_;
};

// Where a widget lies in the screen's coordinates.
inline QRect placed(const QWidget* w, const QWidget* screen)
{
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// The part of a picture that is painted: its pixels that are not transparent.
inline QRect paintedPart(const QLabel* image)
{
    const QImage pic = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qAlpha(pic.pixel(x, y)) > 0) r |= QRect(x, y, 1, 1);
    return r;
}

// Where a label's text is drawn, in the label's own coordinates.
inline QRect textRect(const QLabel* label)
{
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text());
}

// Something shown on the screen: its name and where it lies.
struct Shown {
    QString name;
    QRect rect;
};

// The texts and pictures a player sees on the screen: every visible label
// with text (where its text lies) and every visible picture (its painted part)
// but the screen's own picture behind them all.
inline std::vector<Shown> shownItems(const QWidget* screen)
{
    std::vector<Shown> out;
    for (const QLabel* l : screen->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(screen)) continue;
        // The screen's own picture lies behind everything.
        if (l->objectName() == QLatin1String("screenPicture") || placed(l, screen).contains(screen->rect())) continue;
        const QPoint at = l->mapTo(screen, QPoint(0, 0));
        if (!l->pixmap().isNull()) {
            const QRect painted = paintedPart(l);
            if (!painted.isEmpty()) out.push_back({l->objectName(), painted.translated(at)});
        } else if (!l->text().isEmpty()) {
            out.push_back({l->objectName(), textRect(l).translated(at)});
        }
    }
    return out;
}

// No two texts or pictures of the screen overlap, and every label's text lies
// inside the label and inside `frame` (the screen when empty). A backdrop is a
// picture drawn for texts to stand on (a banner with the date on it).
inline void expectNothingOverlaps(const QWidget* screen, QRect frame = QRect(), const QStringList& backdrops = {})
{
    if (frame.isEmpty()) frame = screen->rect();
    std::vector<Shown> items = shownItems(screen);
    std::erase_if(items, [&](const Shown& item) { return backdrops.contains(item.name); });
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(frame.contains(items[i].rect)) << items[i].name.toStdString() << " leaves its frame";
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(items[i].rect.intersects(items[j].rect))
                << items[i].name.toStdString() << " overlaps " << items[j].name.toStdString();
    }
    for (const QLabel* l : screen->findChildren<QLabel*>()) {
        if (l->isVisibleTo(screen) && l->pixmap().isNull() && !l->text().isEmpty()) {
            EXPECT_TRUE(l->contentsRect().contains(textRect(l))) << l->objectName().toStdString() << " cuts its text";
        }
    }
}

// The list shows whole rows: its viewport holds a whole number of rows, with
// no more than a pixel per row to spare and no part of a row in it, it scrolls
// by whole rows, and no horizontal scroll bar takes a row's room.
inline void expectWholeRows(const QListWidget* list)
{
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_GT(list->count(), 0);
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    const int room = list->viewport()->height();
    const int rows = room / row;
    EXPECT_GE(rows, 1);
    if (list->flow() == QListView::TopToBottom && list->isWrapping()) return;  // columns of links: no rows to cut
    EXPECT_LE(room - rows * row, rows) << "a row of " << row << " px in " << room << " px";
    // Under the last whole row no sliver of the next one shows.
    if (list->isVisible() && room > rows * row) {
        const QImage shown = list->viewport()->grab().toImage();
        const QRgb ground = shown.pixel(shown.width() / 2, shown.height() - 1);
        for (int y = rows * row; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != ground) {
                    ADD_FAILURE() << "part of a row shows at y " << y;
                    return;
                }
    }
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
}

// Every visible list of the screen shows whole rows.
inline void expectListsShowWholeRows(const QWidget* screen)
{
    for (const QListWidget* l : screen->findChildren<QListWidget*>())
        if (l->isVisibleTo(screen) && l->count() > 0) expectWholeRows(l);
}

// A widget's name for a message: its object name, or its class and the name of
// the nearest parent that has one.
inline std::string named(const QWidget* w)
{
    if (!w) return "nothing";
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    const QWidget* p = w->parentWidget();
    while (p && p->objectName().isEmpty()) p = p->parentWidget();
    return std::string(w->metaObject()->className()) + " in " + (p ? p->objectName().toStdString() : "nothing");
}

// The widget under the player's pointer at a point of the desktop, over the
// window that holds `inWindow`. The window may reach past the test platform's
// screen: there the window's own answer stands for the desktop's.
inline QWidget* underPointer(const QWidget* inWindow, QPoint global)
{
    const QWidget* window = inWindow->window();
    return QGuiApplication::screenAt(global) ? QApplication::widgetAt(global)
                                             : window->childAt(window->mapFromGlobal(global));
}

// Whether the widget under the pointer at `at` (in the control's coordinates)
// is the control or a part of it.
inline bool takesPointer(const QWidget* control, QPoint at)
{
    const QWidget* hit = underPointer(control, control->mapToGlobal(at));
    return hit && (hit == control || control->isAncestorOf(hit));
}

// The player's pointer at sample points of `rect` (in `control`'s coordinates,
// cut to what of the control is in sight): its centre and 2 px inside each
// edge. At each, the widget under the pointer is the control or a part of it.
inline void expectUnderPointer(const QWidget* control, QRect rect, const std::string& what)
{
    rect &= control->visibleRegion().boundingRect();
    if (rect.isEmpty()) {
        ADD_FAILURE() << what << " is out of sight";
        return;
    }
    const QPoint c = rect.center();
    std::vector<QPoint> points = {c};
    if (rect.width() > 6)
        points.insert(points.end(), {QPoint(rect.left() + 2, c.y()), QPoint(rect.right() - 2, c.y())});
    if (rect.height() > 6)
        points.insert(points.end(), {QPoint(c.x(), rect.top() + 2), QPoint(c.x(), rect.bottom() - 2)});
    for (const QPoint& p : points) {
        EXPECT_TRUE(takesPointer(control, p)) << what << " at (" << p.x() << ", " << p.y() << ") is under "
                                              << named(underPointer(control, control->mapToGlobal(p)));
    }
}

// Every control a player can see and reach on the screen takes the pointer at
// its own points: buttons, option buttons, hot spots (clickable pictures),
// text boxes, sliders and scroll bars, and each row of a list in sight, with
// the list at its top and scrolled to its end. The screen's window is shown.
inline void expectEveryControlUnderItsPointer(QWidget* screen)
{
    QCoreApplication::processEvents();
    const auto reachable = [screen](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && w->window() == screen->window();
    };
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        if (!reachable(w)) continue;
        const bool clickable = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
                               qobject_cast<const QLineEdit*>(w) || w->inherits("HotSpot");
        if (clickable) expectUnderPointer(w, w->rect(), named(w));
    }
    for (QListWidget* list : screen->findChildren<QListWidget*>()) {
        if (!reachable(list)) continue;
        QScrollBar* bar = list->verticalScrollBar();
        const int was = bar->value();
        for (const int at : {bar->minimum(), bar->maximum()}) {
            bar->setValue(at);
            QCoreApplication::processEvents();
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                if (item->isHidden()) continue;
                const QRect rect = list->visualItemRect(item) & list->viewport()->rect();
                if (rect.isEmpty()) continue;
                expectUnderPointer(
                    list->viewport(), rect,
                    named(list) + " row " + std::to_string(row) + " \"" + item->text().toStdString() + "\"");
            }
            if (bar->minimum() == bar->maximum()) break;
        }
        bar->setValue(was);
    }
}

// With RINGWRIGHT_SHOTS set to a folder, keeps a picture of the screen there.
inline void keepShot(QWidget* screen, const QString& name)
{
    const QString folder = qEnvironmentVariable("RINGWRIGHT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    screen->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace geometry
