#pragma once
#include <QString>

// The progress display of long passes on the office: a caption on lblLoad and a
// red bar drawn on picProgressBar, repainted explicitly after each unit of work
// (the pass does not return to the message loop until it ends).
namespace Progress {
// Shows lblLoad with the caption and the bar, and repaints both.
void start(const QString& caption);
// Draws the red box from the left edge to done/total of the bar's width over
// what is already drawn (the bar is never cleared), and repaints it.
void step(double done, double total);
// Hides both and repaints the office (the pass that ends a sequence).
void finish();
// What the bar shows now, as a fraction of its width (tests).
double shownFraction();
}  // namespace Progress
