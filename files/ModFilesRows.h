#pragma once
#include "frame/modDatabase.h"

#include <QString>
#include <memory>

// The files' way to a class table and its rows, shared by their rule files.
namespace ModFiles::rows {

struct ClassTable {
    std::unique_ptr<Database> db;
    std::shared_ptr<dao::Recordset> rs;
};
// Opens the class table in stored order; currentweight and the class names
// are set to the class.
ClassTable open(int weight);
// Moves to the row at its place in stored order; false when there is none.
bool moveto(dao::Recordset& rs, int row);
// A boxer's list text: surname, one blank, first name.
QString entrytext(const dao::Recordset& rs);

}  // namespace ModFiles::rows
