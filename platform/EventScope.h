#pragma once
#include "platform/ErrorTrail.h"

#include <QString>
#include <functional>
#include <optional>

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
        if (!begun_) return refuse();
        try {
            body();
        } catch (...) {
            failed(trail::current());
            return false;
        }
        return finish();
    }

    // As run(), for a caller that tells the player himself: the work is
    // committed or rolled back the same way, but a failure is handed back
    // instead of going to the report.
    template <class F>
    std::optional<GameError> attempt(F&& body)
    {
        if (!begun_) {
            ended_ = true;
            return beginError_;
        }
        try {
            body();
        } catch (...) {
            return rollback(trail::current());
        }
        return commit();
    }

    // True while any event's unit of work is open (timers that touch the game skip their tick).
    static bool busy();
    // What becomes of a failure that reaches an event: the game installs its
    // error report here (which stops automatic advance first). With nothing
    // installed a failure is only rolled back.
    using FailureHandler = std::function<void(const QString& handlerName, const GameError& error)>;
    static void setFailureHandler(FailureHandler handler);

private:
    bool refuse();
    bool finish();
    void failed(const GameError& error);
    // The unit ended: committed (a failed commit is handed back), or rolled back.
    std::optional<GameError> commit();
    GameError rollback(const GameError& error);

    QString name_;
    bool begun_ = false;  // its own unit opened
    GameError beginError_{0, QString(), QString()};
    bool ended_ = false;
};
