#include "platform/EventScope.h"

#include "frame/modErrorLog.h"
#include "platform/Dao.h"

namespace {
std::function<void()>& stopAuto()
{
    static std::function<void()> f;
    return f;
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

void EventScope::setStopAuto(std::function<void()> stop) { stopAuto() = std::move(stop); }

bool EventScope::finish()
{
    ended_ = true;
    try {
        dao::unit::end(true);
        return true;
    } catch (...) {
        GameError e = trail::current();
        if (stopAuto()) stopAuto()();
        modErrorLog::RaiseToReport(name_, e);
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
    try {
        if (stopAuto()) stopAuto()();
    } catch (...) {
    }
    modErrorLog::RaiseToReport(name_, error);
}
