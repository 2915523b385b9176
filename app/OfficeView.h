#pragma once

// Where the screens hear what the rules did: every signal of OfficeEvents is
// connected here to the screen that shows it. A screen the signal needs is
// created on first use, as any other reference to it would.
namespace OfficeView {
// Connects once; later calls change nothing.
void connect();
}  // namespace OfficeView
