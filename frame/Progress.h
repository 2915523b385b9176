#pragma once
#include <QString>

// The progress display of long passes on the office: a caption and a red bar.
// The office draws each step at once (the pass does not return to the
// message loop until it ends).
namespace Progress {
// The bar's width in pixels, as the office was designed.
constexpr int BarWidth = 2880 / 15;
// Shows the caption and the bar.
void start(const QString& caption);
// Fills the bar from the left edge to done/total of its width over what is
// already drawn (the bar is never cleared by a step).
void step(double done, double total);
// Empties the bar.
void clear();
// Hides both (the pass that ends a sequence).
void finish();
// What the bar shows now, as a fraction of its width (tests).
double shownFraction();
}  // namespace Progress
