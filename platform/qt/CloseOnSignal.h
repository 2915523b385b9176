#pragma once
class QWidget;

// A termination request from the system (SIGTERM, as a desktop logging out
// sends, or SIGHUP) closes the window as its close box does. The signal only
// writes a byte to a pipe; the window is closed from the event loop.
void CloseOnSignals(QWidget* window);
