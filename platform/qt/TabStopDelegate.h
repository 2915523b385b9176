#pragma once
#include <QFontMetrics>
#include <QList>
#include <QListWidget>
#include <QStyledItemDelegate>

// Lays out the tab-separated columns of a list's entries at tab stops given in
// dialog units of the list's font (a quarter of its average character width
// over A-Z and a-z). Beyond the last stop there is a stop every 32 units.
//
// Column k (counting from 0) starts at the k-th stop, or, when the text before
// it runs past that stop, at the first stop after that text. An empty column
// takes no room, so a header "Name<TAB><TAB>Weight" and an entry
// "<name><TAB>Weight" put Weight at the same stop whenever the name runs past
// the second stop. A column with columns after it reaches at most two stops
// past its start: a wider text drops its trailing blanks and, if still too
// wide, is drawn narrower, so that no text is cut and the columns after it
// stay under their headings. A list without stops draws its entries plainly.
//
// How tall a row is, the screen chooses: the height of its text, or a share of
// the list's height, so that the list shows only whole rows and none is cut at
// its foot.
class TabStopDelegate : public QStyledItemDelegate {
public:
    enum class RowHeight {
        Natural,  // the height of the row's text
        Share,    // the list's height shared evenly among as many whole rows as fit
    };

    TabStopDelegate(QList<int> stopsInDialogUnits, RowHeight rows, QObject* parent);

    // Installs a delegate with these stops and this row height on the list.
    static TabStopDelegate* install(QListWidget* list, QList<int> stopsInDialogUnits,
                                    RowHeight rows = RowHeight::Natural);
    // Installs a delegate on the list that shares its height among whole rows
    // and draws its entries plainly; the list scrolls only up and down.
    static TabStopDelegate* wholeRows(QListWidget* list);

    // How a text's columns are laid out: each column's text, where it starts
    // and how wide it is drawn (in pixels from the text's left edge), and how
    // much it is narrowed to fit (1 = not at all).
    struct Column {
        QString text;
        int start = 0;
        int width = 0;
        double squeeze = 1.0;
    };
    QList<Column> layout(const QString& text, const QFontMetrics& metrics) const;
    // Where each column of `text` starts.
    QList<int> columnStarts(const QString& text, const QFontMetrics& metrics) const;
    // Pixels per dialog unit of a font.
    static double dialogUnit(const QFontMetrics& metrics);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> stops_;
    RowHeight rows_;
};
