/*
 * Builds GameError values and turns any exception being handled into one, so that the trail macros
 * can add each procedure's entry and rethrow. current and rethrow work only inside a catch block.
 */
#include "platform/ErrorTrail.h"

#include <new>
#include <stdexcept>

GameError::GameError(long number_, QString source_, QString description_, int line_)
    : number(number_),
      source(std::move(source_)),
      description(std::move(description_)),
      line(line_),
      whatText(description.toStdString())
{}

namespace trail {

GameError current()
{
    try {
        // Rethrows the exception in flight so the clauses below can sort it by type.
        throw;
    } catch (const GameError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return GameError(7, QStringLiteral("Runtime"), QStringLiteral("Out of memory"));
    } catch (const std::out_of_range& e) {
        return GameError(vberr::SubscriptOutOfRange, QStringLiteral("Runtime"), QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        return GameError(vberr::UserError, QStringLiteral("Runtime"), QString::fromStdString(e.what()));
    } catch (...) {
        return GameError(vberr::UserError, QStringLiteral("Runtime"), QStringLiteral("Unknown failure"));
    }
}

void rethrow(const char* entry, int line)
{
    GameError e = current();
    e.source = QString::fromUtf8(entry) + QLatin1Char('(') + QString::number(line) + QStringLiteral("):") + e.source;
    e.line = line;
    throw e;
}

}  // namespace trail
