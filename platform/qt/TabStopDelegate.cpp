#include "platform/qt/TabStopDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

#include <cmath>

namespace {
constexpr int kStopsBeyond = 32;  // dialog units between stops after the last one
}  // namespace

double TabStopDelegate::dialogUnit(const QFontMetrics& metrics)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = metrics.horizontalAdvance(letters) / double(letters.size());
    return average / 4.0;
}

TabStopDelegate::TabStopDelegate(QList<int> stopsInDialogUnits, RowHeight rows, QObject* parent)
    : QStyledItemDelegate(parent), stops_(std::move(stopsInDialogUnits)), rows_(rows)
{}

TabStopDelegate* TabStopDelegate::install(QListWidget* list, QList<int> stopsInDialogUnits, RowHeight rows)
{
    auto* delegate = new TabStopDelegate(std::move(stopsInDialogUnits), rows, list);
    list->setItemDelegate(delegate);
    if (rows == RowHeight::Share) {
        // A scroll bar across would take a row's room, and scrolling by the
        // pixel would leave a row cut at the top or the foot.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setUniformItemSizes(true);
        // The room under the last whole row is left blank, so the pixels a
        // scroll would shift up from it are no part of any row: the rows are
        // painted whole again instead.
        QWidget* viewport = list->viewport();
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, viewport,
                         [viewport] { viewport->update(); });
    }
    return delegate;
}

TabStopDelegate* TabStopDelegate::wholeRows(QListWidget* list) { return install(list, {}, RowHeight::Share); }

QList<TabStopDelegate::Column> TabStopDelegate::layout(const QString& text, const QFontMetrics& metrics) const
{
    const double unit = dialogUnit(metrics);
    const int given = static_cast<int>(stops_.size());
    const int last = given > 0 ? stops_.last() : 0;
    // The k-th stop (from 0) in pixels.
    auto stop = [&](int k) {
        const int units = k < given ? stops_[k] : last + kStopsBeyond * (k - given + 1);
        return static_cast<int>(std::lround(units * unit));
    };
    auto firstStopAfter = [&](int x) {
        int k = 0;
        while (stop(k) <= x) ++k;
        return k;
    };

    const QStringList cells = text.split(QLatin1Char('\t'));
    QList<Column> columns;
    int end = 0;  // where the text so far ends
    for (int k = 0; k < cells.size(); ++k) {
        Column c;
        if (k > 0) {
            int s = k - 1;
            while (stop(s) < end) ++s;  // past the text before it
            c.start = stop(s);
        }
        c.text = cells[k];
        c.width = metrics.horizontalAdvance(c.text);
        if (!c.text.isEmpty() && k + 1 < cells.size()) {
            // A column with columns after it runs at most two stops on; wider
            // text loses its trailing blanks, then is drawn narrower.
            const int room = stop(firstStopAfter(c.start) + 1) - c.start - 2;
            if (c.width > room) {
                c.text.remove(QRegularExpression(QStringLiteral(" +$")));
                const int natural = metrics.horizontalAdvance(c.text);
                c.squeeze = natural > room ? double(room) / natural : 1.0;
                c.width = room;
            }
        }
        if (!c.text.isEmpty()) end = c.start + c.width + 1;
        columns << c;
    }
    return columns;
}

QList<int> TabStopDelegate::columnStarts(const QString& text, const QFontMetrics& metrics) const
{
    QList<int> starts;
    for (const Column& c : layout(text, metrics)) starts << c.start;
    return starts;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (rows_ == RowHeight::Share) {
        // The sliver of room under the last whole row shows no part of the next.
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && option.rect.bottom() >= view->viewport()->height()) return;
    }
    if (stops_.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QFontMetrics metrics(opt.font);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                      opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (const Column& c : layout(text, metrics)) {
        if (c.text.isEmpty()) continue;
        painter->save();
        painter->translate(area.left() + c.start, area.top());
        painter->scale(c.squeeze, 1.0);
        const QRect cell(0, 0, metrics.horizontalAdvance(c.text) + 1, area.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.text);
        painter->restore();
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!stops_.isEmpty()) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QList<Column> columns = layout(opt.text, QFontMetrics(opt.font));
        size.setWidth(std::max(size.width(), columns.last().start + columns.last().width + 8));
    }
    if (rows_ == RowHeight::Share) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && size.height() > 0) {
            const int room = view->viewport()->height();
            const int rows = std::max(1, room / size.height());
            if (room / rows >= size.height()) size.setHeight(room / rows);
        }
    }
    return size;
}
