#include "frame/modDatabase.h"

#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"

std::unique_ptr<Database> makeDatabase(std::shared_ptr<dao::EngineDb> db)
{
    std::unique_ptr<Database> wrapper(new Database);
    wrapper->Create(std::move(db));
    return wrapper;
}

void Database::Create(std::shared_ptr<dao::EngineDb> db)
{
    TRAIL_BEGIN
    db_ = std::move(db);
    TRAIL_END("Database.Create")
}

std::shared_ptr<dao::Recordset> Database::OpenRecordset(const QString& sName, std::optional<int> vType)
{
    TRAIL_BEGIN
    if (rs_) rs_->Close();
    rs_.reset();
    rs_ = db_->OpenRecordset(sName, vType);
    return rs_;
    TRAIL_END("Database.OpenRecordset")
}

Database::~Database()
{
    // Release never fails, and a failure travelling past it keeps its number,
    // source and description (it is an exception in flight, untouched here).
    try {
        if (rs_) rs_->Close();
        rs_.reset();
        if (db_) db_->Close();
        db_.reset();
    } catch (...) {
    }
}

namespace modDatabase {

std::unique_ptr<Database> OpenDatabase(const QString& fileName)
{
    TRAIL_BEGIN
    ERL(1);
    auto db = dao::EngineDb::open(GamePath(fileName));
    ERL(2);
    return makeDatabase(std::move(db));
    TRAIL_END("modDatabase.OpenDatabase")
}

bool TableExists(dao::EngineDb& db, const QString& tableName) { return db.tableExists(tableName); }

}  // namespace modDatabase
