#include "platform/EventScope.h"

#include "platform/Dao.h"

namespace {
EventScope::FailureHandler& failureHandler()
{
    static EventScope::FailureHandler f;
    return f;
}

void report(const QString& name, const GameError& error)
{
    if (failureHandler()) failureHandler()(name, error);
}
}  // namespace

EventScope::EventScope(QString handlerName) : name_(std::move(handlerName))
{
    try {
        dao::unit::begin();
    } catch (...) {
        // A unit that cannot open still lets the handler run in plain mode.
    }
}

EventScope::~EventScope()
{
    if (!ended_) {
        try {
            dao::unit::end(true);
        } catch (...) {
        }
    }
}

bool EventScope::busy() { return dao::unit::depth() > 0; }

void EventScope::setFailureHandler(FailureHandler handler) { failureHandler() = std::move(handler); }

bool EventScope::finish()
{
    ended_ = true;
    try {
        dao::unit::end(true);
        return true;
    } catch (...) {
        report(name_, trail::current());
        return false;
    }
}

void EventScope::failed(const GameError& error)
{
    ended_ = true;
    try {
        dao::unit::end(false);
    } catch (...) {
    }
    report(name_, error);
}
