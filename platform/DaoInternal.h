#pragma once
// What the files of the database layer share, and nothing outside platform/
// includes: the connection a file is reached through, the table definitions and
// rows it holds, and the helpers every part of the layer calls. The small ones
// on the hot paths (a field read, a search over the rows held) are inline here,
// so that the layer's split into files costs no call.

#include "platform/Dao.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <sqlite3.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dao {

namespace detail {
// Bumped when work is undone (a rollback): every row read before is stale.
extern std::uint64_t g_generation;
}  // namespace detail

// Every row of a table as the connection holds it: read once in stored order,
// then kept equal to the file by the recordsets' own writes. Work undone, a
// change of the table's fields or a write by another connection makes it read
// again.
struct Recordset::Rows {
    bool loaded = false;
    std::uint64_t epoch = 0;           // g_generation when read
    std::uint64_t version = 1;         // changes whenever a row comes, goes or all are read again
    std::size_t width = 0;             // fields per row
    std::vector<std::int64_t> rowids;  // ascending
    // A row being edited shares its fields with the recordset that edits it;
    // a write to a shared row copies it first.
    std::vector<std::shared_ptr<std::vector<Cell>>> cells;

    std::vector<Cell>& writable(std::size_t index)
    {
        auto& row = cells[index];
        if (row.use_count() > 1) row = std::make_shared<std::vector<Cell>>(*row);
        return *row;
    }

    bool current() const { return loaded && epoch == detail::g_generation; }
    std::optional<std::size_t> indexOf(std::int64_t rowid) const
    {
        const auto at = std::lower_bound(rowids.begin(), rowids.end(), rowid);
        if (at == rowids.end() || *at != rowid) return std::nullopt;
        return static_cast<std::size_t>(at - rowids.begin());
    }
};

struct Recordset::Table {
    QString name;  // as stored
    struct Column {
        QString name;
        FieldType type;
    };
    std::vector<Column> columns;
    QHash<QString, int> index;  // lower-case name -> column
    // Names as the code spelt them, learnt on first use: most lookups skip the lower-casing.
    mutable QHash<QString, int> spelt;
    // Names written as literals in the code, by the address of their text: the
    // commonest lookup needs no hashing of the name at all.
    mutable std::unordered_map<const void*, std::pair<qsizetype, int>> literal;
    // The rows, shared by every definition of the table the connection makes.
    std::shared_ptr<Recordset::Rows> rows;
    std::string selectAll;  // SELECT rowid, * FROM "T" ORDER BY rowid
    // Searches taken apart, by their text.
    mutable std::unordered_map<QString, Recordset::Criteria> criteria;
    // The statements of Update, by kind and set of changed columns.
    mutable std::unordered_map<std::string, std::string> updates;
};

struct Connection {
    sqlite3* db = nullptr;
    QString path;
    // The file the connection was opened on: a file deleted or replaced behind
    // its back is not the file of that name any more.
    dev_t device = 0;
    ino_t inode = 0;
    bool inTxn = false;
    // A nested event's work could not be undone or released: the unit may no
    // longer be committed, only rolled back whole.
    bool broken = false;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    std::map<QString, std::shared_ptr<const Recordset::Table>> tables;  // by lower-case name
    std::map<QString, std::shared_ptr<Recordset::Rows>> rows;           // by lower-case name
    // What the file's data version was when last looked at: another
    // connection's commit changes it.
    std::int64_t dataVersion = -1;

    ~Connection() { close(); }

    void close()
    {
        for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
        statements.clear();
        tables.clear();
        rows.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        inTxn = false;
    }
};

namespace detail {

// --- the connections (DaoConnection.cpp) -----------------------------------

std::map<QString, std::weak_ptr<Connection>>& registry();
QString canonical(const QString& path);
// The connection last used, kept open between events.
std::shared_ptr<Connection>& resident();
bool identify(const QString& path, dev_t& device, ino_t& inode);
std::shared_ptr<Connection> connect(const QString& path, bool create);
// Between units: nothing held is trusted once another connection wrote the file.
void refresh(Connection& c);
// A file about to be removed or replaced: a connection no event is using lets go of it.
void releaseIdle(const QString& path);
std::shared_ptr<const Recordset::Table> tableInfo(Connection& c, const QString& name, const char* source);

[[noreturn]] void fail(long number, const char* source, const QString& description);
[[noreturn]] void failSqlite(sqlite3* db, int rc, const char* source);

inline void checkOpen(const std::shared_ptr<Connection>& c, const char* source)
{
    if (!c || !c->db) fail(err::ObjectClosed, source, QStringLiteral("Object invalid or no longer set."));
}

sqlite3_stmt* prepare(Connection& c, const std::string& sql, const char* source);
void execRaw(Connection& c, const char* sql, const char* source);
QString quoteIdent(const QString& name);

// --- the rows held (DaoRows.cpp) -------------------------------------------

// Reads the table's rows from the file.
Recordset::Rows& readRows(Connection& c, const Recordset::Table& t);

// The table's rows, read now unless the connection holds them already.
inline Recordset::Rows& rowsOf(Connection& c, const Recordset::Table& t)
{
    Recordset::Rows& rows = *t.rows;
    if (rows.current()) return rows;
    return readRows(c, t);
}

inline const Recordset::Cell& cellAt(const std::vector<Recordset::Cell>& row, int idx)
{
    static const Recordset::Cell null;
    return static_cast<std::size_t>(idx) < row.size() ? row[static_cast<std::size_t>(idx)] : null;
}

// --- values to and from storage (DaoValues.cpp) ----------------------------

void bind(sqlite3_stmt* stmt, int index, const QVariant& v);
void readCell(sqlite3_stmt* stmt, int i, Recordset::Cell& cell);
// A cell as the value the engine hands out before the field's type is applied.
QVariant cellVariant(const Recordset::Cell& cell);
// What a written value (see toStorage) reads back as.
void storeCell(const QVariant& v, Recordset::Cell& cell);
QVariant column(sqlite3_stmt* stmt, int i);
const char* declaredType(FieldType t);
// Text columns order and match by the game's own case rule.
QString textCollation(const Recordset::Table::Column& column);
FieldType typeFromDeclared(const QString& declared);
std::optional<double> numberOf(const QVariant& v);
QVariant toStorage(const Recordset::Table::Column& col, const Value& value);
QVariant fromStorage(FieldType type, const QVariant& stored);

// The game's value of a cell: the common cases straight from the cell, the
// rest as fromStorage has them.
inline QVariant fromCell(FieldType type, const Recordset::Cell& cell)
{
    switch (cell.type) {
        case SQLITE_NULL: return QVariant();
        case SQLITE_INTEGER:
            switch (type) {
                case dbBoolean: return QVariant(cell.i != 0);
                case dbByte:
                case dbInteger:
                case dbLong: return QVariant(static_cast<int>(cell.i));
                case dbCurrency:
                case dbSingle:
                case dbDouble: return QVariant(static_cast<double>(cell.i));
                default: break;
            }
            break;
        case SQLITE_FLOAT:
            if (type == dbCurrency || type == dbSingle || type == dbDouble) return QVariant(cell.d);
            break;
        case SQLITE_TEXT:
            if (type == dbText || type == dbMemo)
                return QVariant(QString::fromUtf8(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
            if (type == dbDate && cell.bytes.size() == 10 && cell.bytes[4] == '-' && cell.bytes[7] == '-') {
                const auto digits = [&](int from, int count) {
                    int n = 0;
                    for (int k = from; k < from + count; ++k) {
                        const char ch = cell.bytes[static_cast<std::size_t>(k)];
                        if (ch < '0' || ch > '9') return -1;
                        n = n * 10 + (ch - '0');
                    }
                    return n;
                };
                const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
                if (y >= 0 && m >= 0 && d >= 0) {
                    const QDate date(y, m, d);
                    return date.isValid() ? QVariant(date) : QVariant();
                }
            }
            break;
        default: break;
    }
    return fromStorage(type, cellVariant(cell));
}

// --- the units of work (DaoUnits.cpp) --------------------------------------

extern std::shared_ptr<Connection> g_txnConn;  // the connection the running unit has begun on

// An event running: whether it began the unit, or the savepoint it opened in it.
struct Frame {
    bool ownsTxn = false;
    std::string savepoint;
};
inline std::vector<Frame>& frames()
{
    static std::vector<Frame> f;
    return f;
}

// Begins the running event's unit on the connection (a second file goes on in
// plain autocommit).
void beginUnit(const std::shared_ptr<Connection>& c);

// Every statement goes through here: inside an event the first one begins the unit.
inline void touch(const std::shared_ptr<Connection>& c)
{
    if (frames().empty() || c->inTxn) return;
    beginUnit(c);
}

}  // namespace detail
}  // namespace dao
