#pragma once
class QWidget;

// A termination request from the system (SIGTERM, as a desktop logging out
// sends, or SIGHUP) closes the window as its close box does. The signal only
// writes a byte to a pipe; the window is closed from the event loop. Should
// an event be running then (a question of it waiting), the game ends at once
// without that event's work, the rest of the career whole in its file.
void CloseOnSignals(QWidget* window);
