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
        begun_ = true;
    } catch (...) {
        // A unit that cannot open (a savepoint inside another event's unit)
        // keeps its handler from running: its writes could not be undone apart
        // from the enclosing event's, and ending it must not end that one.
        beginError_ = trail::current();
    }
}

EventScope::~EventScope()
{
    if (!ended_ && begun_) {
        try {
            dao::unit::end(true);
        } catch (...) {
        }
    }
}

bool EventScope::busy() { return dao::unit::depth() > 0; }

void EventScope::setFailureHandler(FailureHandler handler) { failureHandler() = std::move(handler); }

bool EventScope::refuse()
{
    ended_ = true;
    report(name_, beginError_);
    return false;
}

bool EventScope::finish()
{
    if (const auto error = commit()) {
        report(name_, *error);
        return false;
    }
    return true;
}

void EventScope::failed(const GameError& error) { report(name_, rollback(error)); }

std::optional<GameError> EventScope::commit()
{
    ended_ = true;
    try {
        dao::unit::end(true);
        return std::nullopt;
    } catch (...) {
        return trail::current();
    }
}

GameError EventScope::rollback(const GameError& error)
{
    ended_ = true;
    try {
        dao::unit::end(false);
    } catch (...) {
    }
    return error;
}
