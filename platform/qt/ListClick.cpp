#include "platform/qt/ListClick.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Holds a list's handler and watches the list. It is a child of the list's
// viewport, so it goes with the list, and before the list's rows do (the rows
// are emptied as the list goes, when nothing must act on them any more).
class ListRules : public QObject {
public:
    explicit ListRules(QListWidget* list) : QObject(list->viewport()), list_(list)
    {
        setObjectName(QStringLiteral("rwListRules"));
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);

        // A row the player (or code) selects runs the handler once, whichever
        // of the two changes (current row, selection) comes last.
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& selected) {
            const QModelIndex current = list_->currentIndex();
            if (current.isValid() && selected.contains(current))
                chosen(current.row());
            else if (!current.isValid() || !list_->selectionModel()->isSelected(current))
                chosenRow_ = -1;
        });
        connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            if (!current.isValid() || !list_->selectionModel()->isSelected(current))
                chosenRow_ = -1;
            else if (current.row() != chosenRow_)
                chosen(current.row());
        });
        // A press on the entry that is selected already is a click all the same.
        connect(list, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
            const bool ranSincePress = runs_ != runsAtPress_;
            const bool leftPress = runsAtPress_ >= 0;
            runsAtPress_ = -1;
            if (leftPress && !ranSincePress && index.isValid() && list_->selectionModel()->isSelected(index)) run();
        });

        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::modelReset, this, &ListRules::fromTop);
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (list_->count() == 0) fromTop();
        });
    }

    std::function<void()> handler;
    bool confirm = false;
    int runs() const { return runs_; }

    void run()
    {
        ++runs_;
        if (handler) handler();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
            runsAtPress_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? runs_ : -1;
        if (confirm && watched == list_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const int row = list_->currentRow();
                if (row >= 0) {
                    if (!list_->item(row)->isSelected()) list_->item(row)->setSelected(true);
                    run();
                }
                return true;
            }
        }
        // A list view given the focus with no current row would make its first
        // row current by itself; it takes the focus without that.
        if (watched == list_ && event->type() == QEvent::FocusIn && list_->currentRow() < 0) {
            list_->update();
            list_->viewport()->update();
            return true;
        }
        return false;
    }

private:
    void chosen(int row)
    {
        chosenRow_ = row;
        if (!confirm && !list_->signalsBlocked()) run();
    }

    void fromTop()
    {
        list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->minimum());
        list_->horizontalScrollBar()->setValue(list_->horizontalScrollBar()->minimum());
    }

    QListWidget* list_;
    int chosenRow_ = -1;  // the selected row the handler last ran for
    int runs_ = 0;
    int runsAtPress_ = -1;
};

ListRules* rulesOf(QListWidget* list)
{
    if (auto* rules =
            list->viewport()->findChild<ListRules*>(QStringLiteral("rwListRules"), Qt::FindDirectChildrenOnly))
        return rules;
    return new ListRules(list);
}

}  // namespace

void onRowClick(QListWidget* list, std::function<void()> handler) { rulesOf(list)->handler = std::move(handler); }

void plainList(QListWidget* list) { rulesOf(list); }

void actOnConfirm(QListWidget* list, bool confirm) { rulesOf(list)->confirm = confirm; }

void clickRow(QListWidget* list, int row)
{
    ListRules* rules = rulesOf(list);
    const int before = rules->runs();
    list->setCurrentRow(row);
    if (row >= 0 && list->item(row) && !list->item(row)->isSelected()) list->item(row)->setSelected(true);
    if (rules->runs() == before) rules->run();
}
