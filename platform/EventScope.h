#pragma once
#include "platform/ErrorTrail.h"

#include <QString>
#include <functional>

// The guard every event handler (click, menu, timer tick, screen load) starts
// with. It owns the event's unit of work: what the handler writes is committed
// when it returns; on a failure the unit is rolled back, automatic advance stops,
// and the failure goes to the error report under the handler's name.
//
//   void frmX::cmdGo_Click() {
//       EventScope("frmX.cmdGo_Click").run([&] { ... });
//   }
class EventScope {
public:
    explicit EventScope(QString handlerName);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    template <class F>
    bool run(F&& body)
    {
        try {
            body();
        } catch (...) {
            failed(trail::current());
            return false;
        }
        return finish();
    }

    // True while any event's unit of work is open (timers that touch the game skip their tick).
    static bool busy();
    // What stops automatic advance (installed by the screens that run it).
    static void setStopAuto(std::function<void()> stop);

private:
    bool finish();
    void failed(const GameError& error);

    QString name_;
    bool ended_ = false;
};
