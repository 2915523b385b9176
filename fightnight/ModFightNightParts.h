#pragma once
// What the fight-night module's files share among themselves.
#include "fightnight/BoutState.h"
#include "frame/modDatabase.h"

#include <QString>

namespace ModFightNight::detail {

inline const QString kCrLf = QStringLiteral("\r\n");

// The class table of gs().weighttable in tonight's ranking order: by `rank` in
// weeks 1 and 3, by `gbfrank` in weeks 2 and 4, in stored order otherwise.
QString classsource(int weekcount);
// Moves to the `nth` record (0 = the first) booked tonight (`booked` 1) into
// card slot `slot`, in the record set's order; false when there is none.
bool findbooked(dao::Recordset& rs, int slot, int nth);
// True when the current record is booked tonight into card slot `slot`.
bool isbooked(const dao::Recordset& rs, int slot);
// Moves to the first record whose `name` is exactly `name`, letter case
// included; false when there is none.
bool findname(dao::Recordset& rs, const QString& name);
// The quick simulation without the report store and the next set-up.
void simulate();
// Writes the class's field of BoxMag for the night's week from the four slot
// stores, main event first, into the open BoxMag record.
void storeclassfield(dao::Recordset& boxmag);

}  // namespace ModFightNight::detail
