#pragma once
#include <QString>

// The two rankings of a class: every place from 1 to 100 held by one boxer.
namespace Rankings {
// The place a boxer holds for a moment while others move: never at rest.
constexpr int TempRank = 101;
// A place nobody holds is a broken ranking: the event's work is undone.
[[noreturn]] void nobodyHolds(const QString& field, int place, const QString& table);
}  // namespace Rankings
