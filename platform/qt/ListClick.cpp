#include "platform/qt/ListClick.h"

namespace {
// Holds a list's handler; a child of the list, so it goes with it.
class RowClick : public QObject {
public:
    RowClick(QListWidget* list, std::function<void()> h) : QObject(list), handler(std::move(h))
    {
        setObjectName(QStringLiteral("rwRowClick"));
        connect(list, &QListWidget::currentRowChanged, this, [this] { handler(); });
    }
    std::function<void()> handler;
};

RowClick* rowClickOf(QListWidget* list) { return list->findChild<RowClick*>(QStringLiteral("rwRowClick")); }
}  // namespace

void onRowClick(QListWidget* list, std::function<void()> handler)
{
    if (RowClick* existing = rowClickOf(list))
        existing->handler = std::move(handler);
    else
        new RowClick(list, std::move(handler));
}

void clickRow(QListWidget* list, int row)
{
    if (list->currentRow() != row) {
        list->setCurrentRow(row);  // the handler runs with the change
        return;
    }
    if (row >= 0 && !list->item(row)->isSelected()) list->item(row)->setSelected(true);
    if (RowClick* click = rowClickOf(list)) click->handler();
}
