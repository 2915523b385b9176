#pragma once
#include "platform/Dao.h"

#include <QString>
#include <memory>

namespace ModSetup {
// Start-up: the database step, then the Kudos label and the e-mail icon.
void setup();
// Opens or creates zarvo.mdb, builds every missing table, and starts a new
// career when the career record is empty.
void setup2();
// The magazine reports table with its one row of blanks, when missing.
void BoxMag();
// The fifteen weight-class tables with their generated boxers, when missing.
void loadboxers();
// A new career on the empty career record (the open GameData recordset).
void newcareer(dao::Recordset& gamedata);

// The career record's fields, in the order they are created.
struct FieldSpec {
    const char* name;
    dao::FieldType type;
};
const std::vector<FieldSpec>& gameDataFields();
}  // namespace ModSetup
