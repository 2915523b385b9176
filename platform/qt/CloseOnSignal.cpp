#include "platform/qt/CloseOnSignal.h"

#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

namespace {
int g_pipe[2] = {-1, -1};

extern "C" void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}
}  // namespace

void CloseOnSignals(QWidget* window)
{
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGHUP, &sa, nullptr);
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, window);
    QPointer<QWidget> target(window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [target] {
        char bytes[16];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (!EventScope::busy() && !QApplication::activeModalWidget()) {
            if (target) target->close();
            return;
        }
        // An event is running, or its question waits for an answer the
        // player will not give: its half-done work is undone, everything
        // written before is left whole in the game file, and the game ends.
        dao::unit::abandon();
        dao::closeAllConnections();
        std::_Exit(0);
    });
}
