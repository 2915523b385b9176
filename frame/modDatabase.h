#pragma once
#include "platform/Dao.h"

#include <memory>
#include <optional>

// The access wrapper through which the game reads and writes during play: one
// open database and at most one open recordset. Opening the next recordset
// closes the previous one; releasing the wrapper closes both.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::shared_ptr<dao::Recordset> OpenRecordset(const QString& sName, std::optional<int> vType = std::nullopt);

private:
    friend std::unique_ptr<Database> makeDatabase(std::shared_ptr<dao::EngineDb> db);
    Database() = default;
    void Create(std::shared_ptr<dao::EngineDb> db);

    std::shared_ptr<dao::EngineDb> db_;
    std::shared_ptr<dao::Recordset> rs_;
};

namespace modDatabase {
// Opens a game file by its name in the game's folder ("zarvo.mdb").
std::unique_ptr<Database> OpenDatabase(const QString& fileName);
// True when the table exists in the open database; never fails.
bool TableExists(dao::EngineDb& db, const QString& tableName);
}  // namespace modDatabase
