#pragma once
#include <QListWidget>

#include <functional>

// A list's click handler runs whenever its selected row changes: by the mouse,
// by the keyboard, or by code through clickRow. clickRow also runs it when the
// row asked for is already selected, as a click on it would.
void onRowClick(QListWidget* list, std::function<void()> handler);
// Selects the row (or none for -1) and runs the list's click handler at once.
void clickRow(QListWidget* list, int row);
