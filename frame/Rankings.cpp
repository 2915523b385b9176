/*
 * Raises a broken ranking as a no-current-record failure whose text names the field, place and
 * table searched.
 */
#include "frame/Rankings.h"

#include "platform/Dao.h"
#include "platform/ErrorTrail.h"

namespace Rankings {

void nobodyHolds(const QString& field, int place, const QString& table)
{
    throw GameError(dao::err::NoCurrentRecord, QStringLiteral("DAO.Recordset"),
                    QStringLiteral("No boxer holds %1 %2 in %3.").arg(field).arg(place).arg(table));
}

}  // namespace Rankings
