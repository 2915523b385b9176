#pragma once
#include "frame/ModSetup.h"

// The boxer record: one row of a weight-class table. All fifteen tables share
// one layout of 62 fields; every table holds exactly 100 rows for the whole
// career (a retiring boxer's row is reused for a newcomer).
namespace ModSetup {
// The record's fields, in the order they are created.
const std::vector<FieldSpec>& boxerFields();
// Appends a weight-class table with the record's fields (no keys, no indexes).
void createBoxerTable(dao::EngineDb& db, const QString& table);
}  // namespace ModSetup
