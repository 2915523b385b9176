#pragma once
#include <QListWidget>

#include <functional>

// How every list of the game answers the player.
// - A mouse click on an entry runs the list's click handler, also when the
//   entry is selected already.
// - Moving the selection with the keyboard (arrows, Home/End, a letter) runs
//   it as the selection moves; so does code that selects a row.
// - Taking the focus (Tab, a window shown or hidden) runs nothing and selects
//   no row: a list with no current row keeps none.
// - A list emptied and filled anew starts again at its top.
// A list whose handler opens a box the player must answer (a question, a
// prompt) asks for a plainer rule, set with actOnConfirm: the keyboard only
// moves the highlight, and a click or Return runs the handler, once, for the
// highlighted entry. Otherwise a player typing to find an entry would answer
// a box about the first entry his first letter reached.
void onRowClick(QListWidget* list, std::function<void()> handler);
// Whether the list runs its handler only on a click or Return (true), or also
// as the keyboard moves the selection (false, every list's rule at first).
// A screen that fills one list with different entries sets it with each fill.
void actOnConfirm(QListWidget* list, bool confirm);
// The same rules for a list that has no click handler of its own.
void plainList(QListWidget* list);
// Selects the row (or none for -1) and runs the list's click handler once.
void clickRow(QListWidget* list, int row);
