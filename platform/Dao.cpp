/*
 * Data access over SQLite shaped like DAO. EngineDb opens a file through a Connection shared per
 * path; Recordset walks a table's rowids in stored or field order, reads and writes typed fields,
 * and finds rows by simple criteria. Each Connection caches prepared statements, table definitions
 * and every table's rows, and g_generation together with the file's data_version tells when those
 * rows are stale. The unit namespace brackets events: begin pushes a frame, touch opens the
 * transaction on the first statement, nested frames become savepoints, and end commits, releases
 * or rolls back. The remaining functions copy, check, rename, sync and lock database files.
 */
#include "platform/Dao.h"

#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTimer>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <unordered_map>

namespace dao {

// ---------------------------------------------------------------------------
// Shared connection
// ---------------------------------------------------------------------------

namespace {
// Bumped when work is undone (a rollback): every row read before is stale.
std::uint64_t g_generation = 1;
// A few seconds for another program to let go of the file.
int g_lockWait = 5000;
}  // namespace

// The busy timeout in milliseconds. connect, isWholeDatabase, FileLook and probeWrite each hand it
// to sqlite3_busy_timeout.
int lockWait() { return g_lockWait; }

// Every row of a table as the connection holds it: read once in stored order,
// then kept equal to the file by the recordsets' own writes. Work undone, a
// change of the table's fields or a write by another connection makes it read
// again.
struct Recordset::Rows {
    // False until rowsOf reads the table. refresh and appendField clear it to force the next read.
    bool loaded = false;
    std::uint64_t epoch = 0;           // g_generation when read
    std::uint64_t version = 1;         // changes whenever a row comes, goes or all are read again
    std::size_t width = 0;             // fields per row
    // Kept ascending so that indexOf can binary-search it; Update inserts new rowids at their
    // lower_bound to keep it that way.
    std::vector<std::int64_t> rowids;  // ascending
    // A row being edited shares its fields with the recordset that edits it;
    // a write to a shared row copies it first.
    std::vector<std::shared_ptr<std::vector<Cell>>> cells;

    // Copy-on-write: while a recordset's Edit snapshot shares a row, use_count is at least 2, so
    // the write goes to a fresh copy and the snapshot keeps the values Edit saw.
    std::vector<Cell>& writable(std::size_t index)
    {
        auto& row = cells[index];
        if (row.use_count() > 1) row = std::make_shared<std::vector<Cell>>(*row);
        return *row;
    }

    // Rows count as current only after they were read and only if no rollback has bumped
    // g_generation since; otherwise rowsOf reads them again.
    bool current() const { return loaded && epoch == g_generation; }
    // Binary search over rowids. For example, with {3, 7, 9} a rowid of 7 gives index 1, and 8
    // gives nullopt.
    std::optional<std::size_t> indexOf(std::int64_t rowid) const
    {
        const auto at = std::lower_bound(rowids.begin(), rowids.end(), rowid);
        if (at == rowids.end() || *at != rowid) return std::nullopt;
        return static_cast<std::size_t>(at - rowids.begin());
    }
};

// One table's definition as the connection read it. Recordsets share it as const, and the mutable
// caches are filled lazily from const methods.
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

// One SQLite handle per canonical path. EngineDb, Recordset, resident() and g_txnConn hold it
// through shared_ptr; the registry holds it only weakly.
struct Connection {
    sqlite3* db = nullptr;
    QString path;
    // The file the connection was opened on: a file deleted or replaced behind
    // its back is not the file of that name any more.
    dev_t device = 0;
    ino_t inode = 0;
    // True from touch's BEGIN until the owning frame ends. While it is set, connect and
    // OpenRecordset skip refresh.
    bool inTxn = false;
    // A nested event's work could not be undone or released: the unit may no
    // longer be committed, only rolled back whole.
    bool broken = false;
    // Prepared statements keyed by their SQL text. prepare resets and reuses them, and close
    // finalizes them all.
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    std::map<QString, std::shared_ptr<const Recordset::Table>> tables;  // by lower-case name
    std::map<QString, std::shared_ptr<Recordset::Rows>> rows;           // by lower-case name
    // What the file's data version was when last looked at: another
    // connection's commit changes it.
    std::int64_t dataVersion = -1;

    ~Connection() { close(); }

    // Statements are finalized before the handle is closed. The connection then forgets its tables
    // and rows, but recordsets may still hold those rows through Table::rows.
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

namespace {

// Weak pointers: a path's connection lives only while something else holds it, so a failed lock()
// means it is gone.
std::map<QString, std::weak_ptr<Connection>>& registry()
{
    static std::map<QString, std::weak_ptr<Connection>> r;
    return r;
}

// The absolute path serves as the registry key, so relative and absolute spellings from the same
// working directory share one connection.
QString canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The connection last used stays open between events, with its prepared
// statements and table definitions: the game works on one file all day long.
std::shared_ptr<Connection>& resident()
{
    static std::shared_ptr<Connection> c;
    return c;
}

// Reads the device and inode of whatever file the path names now. It returns false when stat
// fails, for example when the file has been removed.
bool identify(const QString& path, dev_t& device, ino_t& inode)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

// True only when the path still names the very file that was opened; a file put in its place by
// rename has a different inode.
bool sameFile(const Connection& c)
{
    dev_t device = 0;
    ino_t inode = 0;
    return identify(c.path, device, inode) && device == c.device && inode == c.inode;
}

[[noreturn]] void fail(long number, const char* source, const QString& description)
{
    throw GameError(number, QString::fromUtf8(source), description);
}

// rc & 0xff drops the extended bits, leaving the primary code; SQLITE_IOERR_READ, for example,
// masks to SQLITE_IOERR. NOTADB and CORRUPT become NotADatabase, and any other code becomes
// EngineFailure plus the primary code.
[[noreturn]] void failSqlite(sqlite3* db, int rc, const char* source)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        fail(err::NotADatabase, source, QStringLiteral("Unrecognized database format: ") + message);
    fail(err::EngineFailure + primary, source, message);
}

// A null connection and a connection whose handle was closed both raise ObjectClosed.
void checkOpen(const std::shared_ptr<Connection>& c, const char* source)
{
    if (!c || !c->db) fail(err::ObjectClosed, source, QStringLiteral("Object invalid or no longer set."));
}

// A cached statement is reset and its bindings cleared before reuse, so every caller starts with
// all parameters NULL. A statement that fails to prepare throws and is not cached.
sqlite3_stmt* prepare(Connection& c, const std::string& sql, const char* source)
{
    auto it = c.statements.find(sql);
    if (it != c.statements.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(c.db, sql.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) failSqlite(c.db, rc, source);
    c.statements.emplace(sql, stmt);
    return stmt;
}

// For SQL with no parameters and no rows wanted. The message that sqlite3_exec allocates is freed
// before the throw, and it is classified as failSqlite does.
void execRaw(Connection& c, const char* sql, const char* source)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
            fail(err::NotADatabase, source, QStringLiteral("Unrecognized database format: ") + text);
        fail(err::EngineFailure + (rc & 0xff), source, text);
    }
}

// Embedded double quotes are doubled: a name a"b becomes "a""b".
QString quoteIdent(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Invalid and null variants bind NULL, and booleans bind 1 or 0. Other whole numbers bind as
// int64, floating values as double, and anything else as UTF-8 text. SQLITE_TRANSIENT makes SQLite
// copy the text, because utf8 dies at the end of this block.
void bind(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool: sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: sqlite3_bind_int64(stmt, index, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: sqlite3_bind_double(stmt, index, v.toDouble()); break;
        default: {
            const QByteArray utf8 = v.toString().toUtf8();
            sqlite3_bind_text(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
    }
}

// The type is read first and only the matching member is filled. Text and blob bytes are copied
// because SQLite's pointers are valid only until the next step or reset.
void readCell(sqlite3_stmt* stmt, int i, Recordset::Cell& cell)
{
    cell.type = sqlite3_column_type(stmt, i);
    switch (cell.type) {
        case SQLITE_INTEGER: cell.i = sqlite3_column_int64(stmt, i); break;
        case SQLITE_FLOAT: cell.d = sqlite3_column_double(stmt, i); break;
        case SQLITE_TEXT:
            cell.bytes.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
            break;
        case SQLITE_BLOB:
            cell.bytes.assign(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
            break;
        default: break;
    }
}

// A cell as the value the engine hands out before the field's type is applied.
QVariant cellVariant(const Recordset::Cell& cell)
{
    // Integers come out as qlonglong and text as QString; blobs fall to the default branch and
    // come out as QByteArray.
    switch (cell.type) {
        case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(cell.i));
        case SQLITE_FLOAT: return QVariant(cell.d);
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
        case SQLITE_NULL: return QVariant();
        default: return QVariant(QByteArray(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
    }
}

// What a written value (see toStorage) reads back as.
void storeCell(const QVariant& v, Recordset::Cell& cell)
{
    // This matches what toStorage produces: LongLong becomes INTEGER, Double becomes FLOAT, and
    // everything else, including ISO date strings, becomes TEXT. That way a row held in memory
    // reads the same as the file would.
    if (!v.isValid() || v.isNull()) {
        cell.type = SQLITE_NULL;
        return;
    }
    switch (v.typeId()) {
        case QMetaType::LongLong:
            cell.type = SQLITE_INTEGER;
            cell.i = v.toLongLong();
            return;
        case QMetaType::Double:
            cell.type = SQLITE_FLOAT;
            cell.d = v.toDouble();
            return;
        default: cell.type = SQLITE_TEXT; cell.bytes = v.toString().toStdString();
    }
}

QVariant column(sqlite3_stmt* stmt, int i)
{
    Recordset::Cell cell;
    readCell(stmt, i, cell);
    return cellVariant(cell);
}

// Each name is chosen so that typeFromDeclared maps its first word back to the same FieldType;
// both text types also collate NOCASE in the schema.
const char* declaredType(FieldType t)
{
    switch (t) {
        case dbBoolean: return "BOOLEAN";
        case dbByte: return "TINYINT";
        case dbInteger: return "SMALLINT";
        case dbLong: return "INTEGER";
        case dbCurrency: return "CURRENCY";
        case dbSingle: return "FLOAT";
        case dbDouble: return "DOUBLE";
        case dbDate: return "DATE";
        case dbText: return "TEXT COLLATE NOCASE";
        case dbMemo: return "LONGTEXT COLLATE NOCASE";
    }
    return "TEXT COLLATE NOCASE";
}

// Text columns order and match by the game's own case rule.
QString textCollation(const Recordset::Table::Column& column)
{
    // Empty for non-text columns, so ordering and comparing numbers keeps the engine's default.
    // Text columns get kCaseCollation, which connect registers on every handle.
    return column.type == dbText || column.type == dbMemo ? QStringLiteral(" COLLATE ") + QLatin1String(kCaseCollation)
                                                          : QString();
}

FieldType typeFromDeclared(const QString& declared)
{
    static const QHash<QString, FieldType> map = {
        {"BOOLEAN", dbBoolean},   {"TINYINT", dbByte},  {"SMALLINT", dbInteger}, {"INTEGER", dbLong},
        {"CURRENCY", dbCurrency}, {"FLOAT", dbSingle},  {"DOUBLE", dbDouble},    {"DATE", dbDate},
        {"TEXT", dbText},         {"LONGTEXT", dbMemo},
    };
    // Only the first word counts, so "TEXT COLLATE NOCASE" reads as TEXT; an unknown or empty
    // declared type falls back to dbText.
    return map.value(declared.section(QLatin1Char(' '), 0, 0).toUpper(), dbText);
}

// --- conversions between the game's values and what is stored -------------

[[noreturn]] void conversionError(const QString& field)
{
    fail(err::ConversionError, "DAO.Field", QStringLiteral("Data type conversion error in field '%1'.").arg(field));
}

std::optional<double> numberOf(const QVariant& v)
{
    // True counts as -1 and false as 0, whether given as a bool or as the text "true" or "false"
    // in any case. Dates become serial numbers and text that parses as a double counts as that
    // number; anything else gives nullopt.
    switch (v.typeId()) {
        case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return static_cast<double>(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: return v.toDouble();
        case QMetaType::QDate: return SerialFromDate(v.toDate());
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return -1.0;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return 0.0;
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (ok) return d;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

QVariant toStorage(const Recordset::Table::Column& col, const Value& value)
{
    const QVariant& v = value.variant();
    // A Null value is stored as NULL whatever the column's type.
    if (value.isNull()) return QVariant();
    switch (col.type) {
        case dbText:
        case dbMemo: return value.toString();
        case dbBoolean: {
            auto n = numberOf(v);
            if (!n) conversionError(col.name);
            // Any nonzero number stores 1, so both -1 (True) and 5 store 1.
            return QVariant(qlonglong(*n != 0 ? 1 : 0));
        }
        case dbByte:
        case dbInteger:
        case dbLong: {
            auto n = numberOf(v);
            if (!n || std::isnan(*n)) conversionError(col.name);
            // Ranges by type: Byte 0 to 255, Integer -32768 to 32767, Long the 32-bit signed
            // range. nearbyint rounds in the current rounding mode, so 2.5 gives 2 under the
            // default round-half-even, and 255.6 rounds to 256 and overflows a Byte.
            const double lo = col.type == dbByte ? 0 : col.type == dbInteger ? -32768.0 : -2147483648.0;
            const double hi = col.type == dbByte ? 255 : col.type == dbInteger ? 32767.0 : 2147483647.0;
            const double r = std::nearbyint(*n);
            if (r < lo || r > hi)
                fail(err::NumericOverflow, "DAO.Field",
                     QStringLiteral("Numeric field overflow in field '%1'.").arg(col.name));
            return QVariant(qlonglong(r));
        }
        case dbCurrency:
        case dbSingle:
        case dbDouble: {
            auto n = numberOf(v);
            if (!n) conversionError(col.name);
            return QVariant(*n);
        }
        // Accepts a QDate, a date text that DateFromText understands, or a serial number; anything
        // else, or a date that comes out invalid, is a conversion error.
        case dbDate: {
            QDate d;
            if (v.typeId() == QMetaType::QDate)
                d = v.toDate();
            else if (v.typeId() == QMetaType::QString)
                d = DateFromText(v.toString());
            else if (auto n = numberOf(v))
                d = DateFromSerial(*n);
            if (!d.isValid()) conversionError(col.name);
            // Dates are stored as ISO text, which fromCell's fast path and fromStorage both parse
            // back.
            return QVariant(d.toString(Qt::ISODate));
        }
    }
    return v;
}

QVariant fromStorage(FieldType type, const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull()) return QVariant();
    switch (type) {
        // Integer types narrow to int, which the range checks in toStorage make lossless for
        // values this code wrote.
        case dbBoolean: return QVariant(stored.toLongLong() != 0);
        case dbByte:
        case dbInteger:
        case dbLong: return QVariant(static_cast<int>(stored.toLongLong()));
        case dbCurrency:
        case dbSingle:
        case dbDouble: return QVariant(stored.toDouble());
        case dbDate: {
            const QDate d = QDate::fromString(stored.toString(), Qt::ISODate);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case dbText:
        case dbMemo:
            // A double stored in a text column is shown through CStr, the way the game formats
            // numbers.
            if (stored.typeId() == QMetaType::Double) return QVariant(CStr(stored.toDouble()));
            return QVariant(stored.toString());
    }
    return stored;
}

// The game's value of a cell: the common cases straight from the cell, the
// rest as fromStorage has them.
QVariant fromCell(FieldType type, const Recordset::Cell& cell)
{
    // Fast paths read the common cases straight from the cell without a QVariant round trip; every
    // other pairing, such as an integer in a text column, goes through fromStorage.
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
            // The date fast path applies only to exactly four digits, dash, two digits, dash, two
            // digits. Digits that make an impossible day give an invalid QDate and therefore Null;
            // any other shape goes on to fromStorage.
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

std::shared_ptr<Connection> g_txnConn;  // the connection the running unit has begun on

// One frame per unit::begin. ownsTxn is set when touch issued BEGIN on this frame's behalf, and
// savepoint names the SAVEPOINT that begin opened for a nested frame.
struct Frame {
    bool ownsTxn = false;
    std::string savepoint;
};
std::vector<Frame>& frames()
{
    static std::vector<Frame> f;
    return f;
}
// A counter that only ever grows, so every savepoint name in a session is unique.
int g_savepointCounter = 0;

// Every statement goes through here: inside an event the first one begins the unit.
void touch(const std::shared_ptr<Connection>& c)
{
    // Outside any begin/end pair, or once the connection is already in a transaction, statements
    // simply run.
    if (frames().empty() || c->inTxn) return;
    if (g_txnConn && g_txnConn != c && g_txnConn->inTxn) return;  // a second file: plain autocommit
    execRaw(*c, "BEGIN", "DAO.Workspace");
    c->inTxn = true;
    c->broken = false;
    g_txnConn = c;
    // The innermost frame owns the transaction, so that frame's end commits or rolls it back.
    frames().back().ownsTxn = true;
}

void refresh(Connection& c);

// Reuses the live connection for a path while it still names the same file and refreshes its
// caches; otherwise opens a new one. create demands that the file not exist, and open demands that
// it does.
std::shared_ptr<Connection> connect(const QString& path, bool create)
{
    const QString key = canonical(path);
    if (auto existing = registry()[key].lock(); existing && existing->db) {
        // Inside a unit the file is the one the unit began on.
        if (existing->inTxn || sameFile(*existing)) {
            if (create)
                fail(err::DatabaseExists, "DAO.DBEngine", QStringLiteral("Database '%1' already exists.").arg(path));
            resident() = existing;
            if (!existing->inTxn) refresh(*existing);
            return existing;
        }
        // Deleted or replaced by someone else: what the connection holds is gone.
        if (existing != g_txnConn) existing->close();
        registry().erase(key);
        if (resident() == existing) resident().reset();
    }
    const bool exists = QFileInfo::exists(key);
    if (!create && !exists)
        fail(err::FileNotFound, "DAO.DBEngine", QStringLiteral("Could not find file '%1'.").arg(key));
    if (create && exists)
        fail(err::DatabaseExists, "DAO.DBEngine", QStringLiteral("Database '%1' already exists.").arg(key));

    auto c = std::make_shared<Connection>();
    c->path = key;
    // SQLITE_OPEN_CREATE is set only when creating, so opening a path that has vanished fails
    // rather than making an empty file.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray utf8 = key.toUtf8();
    int rc = sqlite3_open_v2(utf8.constData(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString::fromUtf8(sqlite3_errstr(rc));
        c->close();
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", message + QStringLiteral(" (") + key + QLatin1Char(')'));
    }
    // Primary result codes only, so the rc & 0xff checks see plain codes.
    sqlite3_extended_result_codes(c->db, 0);
    // Registers kCaseCollation on this handle, so text columns in ORDER BY and criteria compare
    // through CaseCompareUtf8.
    sqlite3_create_collation_v2(
        c->db, kCaseCollation, SQLITE_UTF8, nullptr,
        [](void*, int la, const void* a, int lb, const void* b) {
            return CaseCompareUtf8(static_cast<const char*>(a), la, static_cast<const char*>(b), lb);
        },
        nullptr);
    sqlite3_busy_timeout(c->db, lockWait());
    try {
        // Reading the schema tells a database from any other file.
        execRaw(*c, "PRAGMA schema_version", "DAO.DBEngine");
        // WAL keeps readers going during a write. With synchronous NORMAL a commit does not sync
        // the file, and the checkpoint that foldNow runs after idle does the syncing.
        execRaw(*c, "PRAGMA journal_mode=WAL", "DAO.DBEngine");
        execRaw(*c, "PRAGMA synchronous=NORMAL", "DAO.DBEngine");
    } catch (...) {
        c->close();
        throw;
    }
    // The identity recorded here is what sameFile compares against on later connects.
    identify(key, c->device, c->inode);
    // When the hold's file has been replaced, the hold moves to the file now at the path.
    if (gameHold().path() == key) gameHold().follow();
    registry()[key] = c;
    resident() = c;
    return c;
}

// Looks tables up case-insensitively and keeps the stored spelling for the SQL it builds. Rows are
// shared by lower-case name, so a definition reread after a schema change keeps the same row
// cache.
std::shared_ptr<const Recordset::Table> tableInfo(Connection& c, const QString& name, const char* source)
{
    const QString lower = name.toLower();
    if (auto it = c.tables.find(lower); it != c.tables.end()) return it->second;

    sqlite3_stmt* stmt =
        prepare(c, "SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", source);
    bind(stmt, 1, name);
    QString stored;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        stored = column(stmt, 0).toString();
    else if (rc != SQLITE_DONE)
        failSqlite(c.db, rc, source);
    sqlite3_reset(stmt);
    // A table name that finds no row in sqlite_master raises UnknownTable.
    if (stored.isEmpty())
        fail(err::UnknownTable, source, QStringLiteral("Cannot find the input table or query '%1'.").arg(name));

    auto t = std::make_shared<Recordset::Table>();
    t->name = stored;
    const std::string info = ("PRAGMA table_info(" + quoteIdent(stored) + ")").toStdString();
    sqlite3_stmt* cols = prepare(c, info, source);
    while ((rc = sqlite3_step(cols)) == SQLITE_ROW) {
        // In table_info, column 1 is the field name and column 2 its declared type; the field's
        // position is its index in columns.
        Recordset::Table::Column col{column(cols, 1).toString(), typeFromDeclared(column(cols, 2).toString())};
        t->index.insert(col.name.toLower(), static_cast<int>(t->columns.size()));
        t->columns.push_back(col);
    }
    if (rc != SQLITE_DONE) failSqlite(c.db, rc, source);
    sqlite3_reset(cols);
    t->selectAll = ("SELECT rowid, * FROM " + quoteIdent(stored) + " ORDER BY rowid").toStdString();
    auto& rows = c.rows[lower];
    // Made once per table name and kept across refresh; refresh only marks it unloaded.
    if (!rows) rows = std::make_shared<Recordset::Rows>();
    t->rows = rows;
    c.tables[lower] = t;
    return t;
}

// The table's rows, read now unless the connection holds them already.
Recordset::Rows& rowsOf(Connection& c, const Recordset::Table& t)
{
    Recordset::Rows& rows = *t.rows;
    if (rows.current()) return rows;
    rows.loaded = false;
    rows.rowids.clear();
    rows.cells.clear();
    sqlite3_stmt* stmt = prepare(c, t.selectAll, "DAO.Recordset");
    rows.width = static_cast<std::size_t>(std::max(0, sqlite3_column_count(stmt) - 1));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.rowids.push_back(sqlite3_column_int64(stmt, 0));
        std::vector<Recordset::Cell>& row =
            *rows.cells.emplace_back(std::make_shared<std::vector<Recordset::Cell>>(rows.width));
        for (std::size_t i = 0; i < rows.width; ++i) readCell(stmt, static_cast<int>(i) + 1, row[i]);
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        rows.rowids.clear();
        rows.cells.clear();
        failSqlite(c.db, rc, "DAO.Recordset");
    }
    rows.loaded = true;
    rows.epoch = g_generation;
    // Bumping version tells each recordset that its cached rowIndex_ may now point at the wrong
    // row.
    ++rows.version;
    return rows;
}

const Recordset::Cell& cellAt(const std::vector<Recordset::Cell>& row, int idx)
{
    static const Recordset::Cell null;
    // An index past the end of the row, for example a column added after the rows were read, gives
    // a static NULL cell.
    return static_cast<std::size_t>(idx) < row.size() ? row[static_cast<std::size_t>(idx)] : null;
}

// Between units: another connection may have written the file since it was
// last looked at; then nothing held from it is trusted.
void refresh(Connection& c)
{
    sqlite3_stmt* stmt = prepare(c, "PRAGMA data_version", "DAO.DBEngine");
    const int rc = sqlite3_step(stmt);
    const std::int64_t version = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -2;
    sqlite3_reset(stmt);
    if (version == c.dataVersion) return;
    c.dataVersion = version;
    // Definitions are dropped outright, but rows are only marked unloaded, because recordsets
    // share the same Rows objects through Table::rows.
    c.tables.clear();
    for (auto& [name, rows] : c.rows) rows->loaded = false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Value
// ---------------------------------------------------------------------------

namespace {
[[noreturn]] void typeMismatch()
{
    throw GameError(vberr::TypeMismatch, QStringLiteral("DAO.Field"), QStringLiteral("Type mismatch"));
}
}  // namespace

// Null and blank text count as 0; for example " 3.5 " gives 3.5, while "abc" raises Type mismatch.
double Value::toDouble() const
{
    if (isNull()) return 0;
    if (v_.typeId() == QMetaType::QString && v_.toString().trimmed().isEmpty()) return 0;
    if (auto n = numberOf(v_)) return *n;
    typeMismatch();
}

// The double is rounded to a whole number by CRound.
long long Value::toLong() const { return CRound(toDouble()); }

int Value::toInt() const
{
    const long long n = toLong();
    // The value is rounded first and then range-checked, so 2147483647.4 passes and 2147483648
    // raises Overflow.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw GameError(vberr::Overflow, QStringLiteral("DAO.Field"), QStringLiteral("Overflow"));
    return static_cast<int>(n);
}

bool Value::toBool() const
{
    // Null is false. Numbers and "true"/"false" text go through numberOf, with nonzero meaning
    // true; text that numberOf rejects, blank text included, raises Type mismatch.
    if (isNull()) return false;
    if (v_.typeId() == QMetaType::Bool) return v_.toBool();
    if (auto n = numberOf(v_)) return *n != 0;
    typeMismatch();
}

QString Value::toString() const
{
    if (isNull()) return QString();
    switch (v_.typeId()) {
        // Booleans read "True" or "False", doubles go through CStr, and dates through DateText.
        case QMetaType::Bool: return v_.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Int:
        case QMetaType::LongLong: return QString::number(v_.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: return CStr(v_.toDouble());
        case QMetaType::QDate: return DateText(v_.toDate());
        default: return v_.toString();
    }
}

QDate Value::toDate() const
{
    if (isNull()) return QDate();
    if (v_.typeId() == QMetaType::QDate) return v_.toDate();
    // Text must parse as a date, otherwise Type mismatch; numbers are taken as date serials.
    if (v_.typeId() == QMetaType::QString) {
        const QDate d = DateFromText(v_.toString());
        if (d.isValid()) return d;
        typeMismatch();
    }
    if (auto n = numberOf(v_)) return DateFromSerial(*n);
    typeMismatch();
}

// ---------------------------------------------------------------------------
// EngineDb
// ---------------------------------------------------------------------------

std::shared_ptr<EngineDb> EngineDb::open(const QString& path)
{
    std::shared_ptr<EngineDb> db(new EngineDb);
    db->conn_ = connect(path, false);
    // The canonical path the connection was keyed by, not the path as the caller spelt it.
    db->path_ = db->conn_->path;
    return db;
}

std::shared_ptr<EngineDb> EngineDb::create(const QString& path)
{
    std::shared_ptr<EngineDb> db(new EngineDb);
    db->conn_ = connect(path, true);
    db->path_ = db->conn_->path;
    return db;
}

EngineDb::~EngineDb() = default;

bool EngineDb::isOpen() const { return conn_ && conn_->db; }

// Drops only this object's share; the connection stays open while recordsets, resident() or a
// running unit still hold it.
void EngineDb::Close() { conn_.reset(); }

bool EngineDb::tableExists(const QString& name) noexcept
{
    // Any failure, a closed database included, reads as false.
    try {
        checkOpen(conn_, "DAO.TableDefs");
        tableInfo(*conn_, name, "DAO.TableDefs");
        return true;
    } catch (...) {
        return false;
    }
}

void EngineDb::append(const TableDef& def)
{
    checkOpen(conn_, "DAO.TableDefs");
    // An existing name of any case is refused, because tableInfo looks tables up
    // case-insensitively.
    if (tableExists(def.name()))
        fail(err::TableExists, "DAO.TableDefs", QStringLiteral("Table '%1' already exists.").arg(def.name()));
    QString sql = QStringLiteral("CREATE TABLE ") + quoteIdent(def.name()) + QStringLiteral(" (");
    for (std::size_t i = 0; i < def.fields().size(); ++i) {
        if (i) sql += QStringLiteral(", ");
        sql +=
            quoteIdent(def.fields()[i].name) + QLatin1Char(' ') + QString::fromUtf8(declaredType(def.fields()[i].type));
    }
    sql += QLatin1Char(')');
    // Inside an event, creating the table joins the running unit and is undone with it.
    touch(conn_);
    execRaw(*conn_, sql.toUtf8().constData(), "DAO.TableDefs");
    conn_->tables.erase(def.name().toLower());
}

void EngineDb::appendField(const QString& table, const QString& field, FieldType type)
{
    checkOpen(conn_, "DAO.TableDefs");
    const auto info = tableInfo(*conn_, table, "DAO.TableDefs");
    const QString sql = QStringLiteral("ALTER TABLE ") + quoteIdent(info->name) + QStringLiteral(" ADD COLUMN ") +
                        quoteIdent(field) + QLatin1Char(' ') + QString::fromUtf8(declaredType(type));
    touch(conn_);
    execRaw(*conn_, sql.toUtf8().constData(), "DAO.TableDefs");
    conn_->tables.erase(table.toLower());
    // The held rows are marked unloaded because their width no longer matches the new column
    // count.
    if (info->rows) info->rows->loaded = false;
}

bool EngineDb::hasField(const QString& table, const QString& field)
{
    checkOpen(conn_, "DAO.TableDefs");
    return tableInfo(*conn_, table, "DAO.TableDefs")->index.contains(field.toLower());
}

std::shared_ptr<Recordset> EngineDb::OpenRecordset(const QString& source, std::optional<int> type)
{
    checkOpen(conn_, "DAO.Database");
    // Only the dynaset type, or no type at all, is accepted.
    if (type && *type != dbOpenDynaset)
        fail(vberr::InvalidProcedureCall, "DAO.Database", QStringLiteral("Invalid argument."));

    // The source is either a bare table name or SELECT * FROM T with an optional ORDER BY F and
    // trailing semicolon; brackets around T and F are allowed. Any other text containing a space
    // fails as an unknown table.
    static const QRegularExpression select(
        QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+\[?(\w+)\]?(?:\s+ORDER\s+BY\s+\[?(\w+)\]?)?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    QString tableName = source.trimmed();
    QString orderField;
    if (const auto m = select.match(source); m.hasMatch()) {
        tableName = m.captured(1);
        orderField = m.captured(2);
    } else if (tableName.contains(QLatin1Char(' '))) {
        fail(err::UnknownTable, "DAO.Database",
             QStringLiteral("Cannot find the input table or query '%1'.").arg(source));
    }

    // Refresh happens only between units; inside a unit the connection's own writes are all that
    // has changed.
    if (!conn_->inTxn) refresh(*conn_);
    touch(conn_);
    std::shared_ptr<Recordset> rs(new Recordset);
    rs->conn_ = conn_;
    rs->table_ = tableInfo(*conn_, tableName, "DAO.Database");
    if (orderField.isEmpty()) {
        // The rowids are copied into the recordset's own key list. Rows added later by others do
        // not appear in it, while this recordset's own AddNew appends to it.
        rs->keys_ = rowsOf(*conn_, *rs->table_).rowids;
        return rs;
    }
    const int idx = rs->fieldIndex(orderField);
    const QString sql = QStringLiteral("SELECT rowid FROM ") + quoteIdent(rs->table_->name) +
                        QStringLiteral(" ORDER BY ") + quoteIdent(rs->table_->columns[idx].name) +
                        textCollation(rs->table_->columns[idx]) + QStringLiteral(", rowid");
    sqlite3_stmt* stmt = prepare(*conn_, sql.toStdString(), "DAO.Database");
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rs->keys_.push_back(sqlite3_column_int64(stmt, 0));
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Database");
    sqlite3_reset(stmt);
    return rs;
}

// ---------------------------------------------------------------------------
// Recordset
// ---------------------------------------------------------------------------

Recordset::~Recordset() = default;

QString Recordset::tableName() const { return table_ ? table_->name : QString(); }

QStringList Recordset::fieldNames() const
{
    QStringList names;
    if (table_)
        for (const auto& c : table_->columns) names << c.name;
    return names;
}

void Recordset::check() const
{
    if (!open_) fail(err::ObjectClosed, "DAO.Recordset", QStringLiteral("Object invalid or no longer set."));
    checkOpen(conn_, "DAO.Recordset");
}

void Recordset::checkCurrent() const
{
    check();
    // A position equal to the key count is EOF, which has no current record.
    if (pos_ >= keys_.size()) fail(err::NoCurrentRecord, "DAO.Recordset", QStringLiteral("No current record."));
}

int Recordset::fieldIndex(const QString& field) const
{
    // A literal's text never moves or changes: its address names it.
    const bool literal = !field.data_ptr().isMutable() && !field.isEmpty();
    if (literal) {
        if (const auto known = table_->literal.find(field.constData()); known != table_->literal.end())
            if (known->second.first == field.size()) return known->second.second;
    }
    const int idx = spelledIndex(field);
    if (literal) table_->literal[field.constData()] = {field.size(), idx};
    return idx;
}

int Recordset::spelledIndex(const QString& field) const
{
    // The exact spelling is tried first, then the lower-cased name. For example, "NAME" and "name"
    // each get their own spelt entry pointing at the same column; an unknown name raises
    // UnknownField.
    if (const auto known = table_->spelt.constFind(field); known != table_->spelt.constEnd()) return known.value();
    const auto it = table_->index.constFind(field.toLower());
    if (it == table_->index.constEnd())
        fail(err::UnknownField, "DAO.Fields", QStringLiteral("Item not found in this collection. (%1)").arg(field));
    table_->spelt.insert(field, it.value());
    return it.value();
}

const std::vector<Recordset::Cell>& Recordset::currentRow() const
{
    const std::int64_t key = keys_[pos_];
    // touch comes first, so inside an event even a read begins the unit.
    touch(conn_);
    const Rows& rows = rowsOf(*conn_, *table_);
    // The row index is looked up again only when the rows changed or the position moved; otherwise
    // the cached index is reused. A key whose row is gone raises RecordDeleted.
    if (rowVersion_ != rows.version || rowKey_ != key) {
        const auto index = rows.indexOf(key);
        if (!index) fail(err::RecordDeleted, "DAO.Recordset", QStringLiteral("Record is deleted."));
        rowKey_ = key;
        rowIndex_ = *index;
        rowVersion_ = rows.version;
    }
    return *rows.cells[rowIndex_];
}

Value Recordset::get(const QString& field) const
{
    check();
    const int idx = fieldIndex(field);
    const FieldType type = table_->columns[idx].type;
    // Order: a field set during Edit or AddNew reads its buffered value; an unset field on AddNew
    // reads Null; an unset field on Edit reads the snapshot Edit took; otherwise the current row.
    if (mode_ != Mode::None && dirty_[idx]) return Value(fromStorage(type, buffer_[idx]));
    if (mode_ == Mode::AddNew) return Value();
    if (mode_ == Mode::Edit) return Value(fromCell(type, cellAt(*editRow_, idx)));
    checkCurrent();
    return Value(fromCell(type, cellAt(currentRow(), idx)));
}

void Recordset::set(const QString& field, const Value& value)
{
    check();
    const int idx = fieldIndex(field);
    if (mode_ == Mode::None)
        fail(err::UpdateWithoutEdit, "DAO.Field", QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    // The value is converted now, so a bad value or an overflow fails at assignment rather than at
    // Update.
    buffer_[idx] = toStorage(table_->columns[idx], value);
    dirty_[idx] = true;
}

void Recordset::Edit()
{
    checkCurrent();
    currentRow();
    // Holding the row's shared_ptr pins a snapshot: a later write by another recordset copies the
    // row instead of changing what this edit reads.
    editRow_ = table_->rows->cells[rowIndex_];
    // Only the fields set are kept apart; the others read from the row.
    buffer_.resize(table_->columns.size());
    dirty_.assign(table_->columns.size(), false);
    mode_ = Mode::Edit;
}

void Recordset::AddNew()
{
    check();
    buffer_.resize(table_->columns.size());
    dirty_.assign(table_->columns.size(), false);
    // AddNew needs no current record; unset fields are left out of the insert.
    mode_ = Mode::AddNew;
}

void Recordset::CancelUpdate()
{
    check();
    // Leaving the mode drops the buffered values. dirty_ is reset by the next Edit or AddNew, so
    // stale buffer entries are never read.
    mode_ = Mode::None;
}

void Recordset::Update()
{
    check();
    if (mode_ == Mode::None)
        fail(err::UpdateWithoutEdit, "DAO.Recordset", QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    std::vector<int> changed;
    // The statement cache key is the mode letter plus the changed column indexes. For example, an
    // Edit of columns 1 and 3 gives "E1,3," and reuses UPDATE T SET "a"=?,"c"=? WHERE rowid=?.
    std::string key(1, mode_ == Mode::Edit ? 'E' : 'A');
    for (std::size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]) {
            changed.push_back(static_cast<int>(i));
            key += std::to_string(i) + ',';
        }

    touch(conn_);
    // An Edit that set nothing writes nothing, but touch has already begun the unit.
    if (mode_ == Mode::Edit && changed.empty()) {
        mode_ = Mode::None;
        return;
    }
    std::string& sql = table_->updates[key];
    if (sql.empty()) {
        const QString table = quoteIdent(table_->name);
        QString text;
        if (mode_ == Mode::Edit) {
            text = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
            for (std::size_t i = 0; i < changed.size(); ++i) {
                if (i) text += QLatin1Char(',');
                text += quoteIdent(table_->columns[changed[i]].name) + QStringLiteral("=?");
            }
            text += QStringLiteral(" WHERE rowid=?");
        } else if (changed.empty()) {
            // An AddNew that set nothing inserts a row of defaults.
            text = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES");
        } else {
            text = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (");
            QString marks;
            for (std::size_t i = 0; i < changed.size(); ++i) {
                if (i) {
                    text += QLatin1Char(',');
                    marks += QLatin1Char(',');
                }
                text += quoteIdent(table_->columns[changed[i]].name);
                marks += QLatin1Char('?');
            }
            text += QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
        }
        sql = text.toStdString();
    }
    sqlite3_stmt* stmt = prepare(*conn_, sql, "DAO.Recordset");
    int param = 1;
    for (int idx : changed) bind(stmt, param++, buffer_[idx]);
    // The rowid is bound last, after every SET value, matching the WHERE placed at the end of the
    // statement.
    if (mode_ == Mode::Edit) sqlite3_bind_int64(stmt, param, keys_[pos_]);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Recordset");

    // The rows the connection holds take the same change.
    Rows& rows = *table_->rows;
    const bool held = rows.current();
    if (mode_ == Mode::AddNew) {
        const std::int64_t added = sqlite3_last_insert_rowid(conn_->db);
        // The new key goes to the end of this recordset's keys whatever its order, so MoveNext
        // past the old last row reaches it.
        keys_.push_back(added);
        // The held rows take the new row at its sorted place, and only the fields that were set
        // are filled in the copy.
        if (held) {
            std::vector<Cell> row(rows.width);
            for (int idx : changed)
                if (static_cast<std::size_t>(idx) < row.size()) storeCell(buffer_[idx], row[idx]);
            const auto at = std::lower_bound(rows.rowids.begin(), rows.rowids.end(), added);
            rows.cells.insert(rows.cells.begin() + (at - rows.rowids.begin()),
                              std::make_shared<std::vector<Cell>>(std::move(row)));
            rows.rowids.insert(at, added);
            ++rows.version;
        }
    } else if (held) {
        // The snapshot is released first, so writable copies the row only when another recordset
        // still shares it.
        editRow_.reset();
        if (const auto index = rows.indexOf(keys_[pos_])) {
            std::vector<Cell>& row = rows.writable(*index);
            for (int idx : changed)
                if (static_cast<std::size_t>(idx) < row.size()) storeCell(buffer_[idx], row[idx]);
        }
    }
    mode_ = Mode::None;
}

void Recordset::Delete()
{
    checkCurrent();
    touch(conn_);
    const std::string sql = ("DELETE FROM " + quoteIdent(table_->name) + " WHERE rowid=?").toStdString();
    sqlite3_stmt* stmt = prepare(*conn_, sql, "DAO.Recordset");
    sqlite3_bind_int64(stmt, 1, keys_[pos_]);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Recordset");
    // No row changed means something else already removed it, so RecordDeleted is raised.
    if (sqlite3_changes(conn_->db) == 0)
        fail(err::RecordDeleted, "DAO.Recordset", QStringLiteral("Record is deleted."));
    Rows& rows = *table_->rows;
    // The position does not move and the key stays in keys_. Reading the row then raises
    // RecordDeleted until MoveNext passes it.
    if (rows.current()) {
        if (const auto index = rows.indexOf(keys_[pos_])) {
            rows.rowids.erase(rows.rowids.begin() + static_cast<std::ptrdiff_t>(*index));
            rows.cells.erase(rows.cells.begin() + static_cast<std::ptrdiff_t>(*index));
            ++rows.version;
        }
    }
    mode_ = Mode::None;
}

void Recordset::MoveFirst()
{
    check();
    // An empty recordset has no first record; MoveFirst also abandons any Edit or AddNew in
    // progress.
    if (keys_.empty()) fail(err::NoCurrentRecord, "DAO.Recordset", QStringLiteral("No current record."));
    mode_ = Mode::None;
    pos_ = 0;
}

void Recordset::MoveNext()
{
    // Needs a current record, so a MoveNext at EOF fails. A MoveNext from the last row lands on
    // EOF.
    checkCurrent();
    mode_ = Mode::None;
    ++pos_;
}

bool Recordset::eof() const
{
    check();
    return pos_ >= keys_.size();
}

std::int64_t Recordset::rowId() const
{
    checkCurrent();
    return keys_[pos_];
}

int Recordset::RecordCount() const
{
    check();
    return static_cast<int>(keys_.size());
}

void Recordset::Close()
{
    // After Close, every method that calls check raises ObjectClosed.
    open_ = false;
    editRow_.reset();
    conn_.reset();
}

void Recordset::FindFirst(const QString& criteria) { find(criteria, 0); }

void Recordset::FindNext(const QString& criteria)
{
    check();
    // The search starts after the current row; at EOF it starts at the end and finds nothing.
    find(criteria, pos_ >= keys_.size() ? keys_.size() : pos_ + 1);
}

namespace {

// A criterion's conditions and the words joining them (AND, OR), split
// outside quoted text.
std::vector<QString> splitCriteria(const QString& criteria)
{
    std::vector<QString> parts;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        const QChar c = criteria[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c.isSpace()) {
            static const QRegularExpression joiner(QStringLiteral(R"(^\s+(AND|OR)\s+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const auto m = joiner.match(criteria.mid(i));
            if (m.hasMatch()) {
                parts.push_back(current);
                parts.push_back(m.captured(1).toUpper());
                current.clear();
                // i moves to the last character of the match, and the loop's ++i steps past it.
                i += m.capturedLength() - 1;
                continue;
            }
        }
        current += c;
    }
    parts.push_back(current);
    return parts;
}

// Whether one condition holds for a cell, as the engine's comparison has it;
// nullopt for a cell the condition cannot judge without the engine.
std::optional<bool> holds(const Recordset::Criteria::Condition& c, const Recordset::Cell& cell)
{
    if (cell.type == SQLITE_NULL) return false;  // a comparison with Null is never true
    int order = 0;
    if (c.kind == Recordset::Criteria::Text) {
        // A text condition against a non-text cell, or a number condition against a non-number
        // cell, is left to SQLite and its type affinity.
        if (cell.type != SQLITE_TEXT) return std::nullopt;
        order = CaseCompareUtf8(cell.bytes.data(), static_cast<int>(cell.bytes.size()), c.text.constData(),
                                static_cast<int>(c.text.size()));
    } else {
        if (cell.type != SQLITE_INTEGER && cell.type != SQLITE_FLOAT) return std::nullopt;
        const long double value = cell.type == SQLITE_INTEGER ? static_cast<long double>(cell.i) : cell.d;
        // A truth condition compares with 0, and its op is already Ne for true and Eq for false.
        const long double against = c.kind == Recordset::Criteria::Truth ? 0.0L : c.number;
        order = value < against ? -1 : value > against ? 1 : 0;
    }
    switch (c.op) {
        case Recordset::Criteria::Eq: return order == 0;
        case Recordset::Criteria::Ne: return order != 0;
        case Recordset::Criteria::Lt: return order < 0;
        case Recordset::Criteria::Gt: return order > 0;
        case Recordset::Criteria::Le: return order <= 0;
        case Recordset::Criteria::Ge: return order >= 0;
    }
    return std::nullopt;
}

}  // namespace

// Each exact criteria text is parsed once per table and cached. At 512 entries the whole cache is
// emptied.
const Recordset::Criteria& Recordset::criteriaOf(const QString& criteria) const
{
    if (const auto known = table_->criteria.find(criteria); known != table_->criteria.end()) return known->second;

    // Conditions "field op literal" (op one of = <> < > <= >=), joined by AND or OR.
    static const QRegularExpression form(QStringLiteral(R"(^\s*\[?(\w+)\]?\s*(<>|<=|>=|=|<|>)\s*(.*?)\s*$)"));
    Criteria parsed;
    bool alone = true;  // every condition can be judged on the rows held
    const std::vector<QString> parts = splitCriteria(criteria);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // Odd parts are the joiners. For A=1 AND B=2 OR C=3 the conditions are 0, 1 and 2, and
        // orBefore holds {2}.
        if (p % 2 == 1) {
            parsed.where += QLatin1Char(' ') + parts[p] + QLatin1Char(' ');
            if (parts[p] == QLatin1String("OR")) parsed.orBefore.push_back(parsed.conditions.size());
            continue;
        }
        const auto m = form.match(parts[p]);
        if (!m.hasMatch())
            fail(err::BadCriteria, "DAO.Recordset", QStringLiteral("Syntax error in criteria '%1'.").arg(criteria));
        const int idx = fieldIndex(m.captured(1));
        const QString op = m.captured(2);
        const QString literal = m.captured(3);
        const Table::Column& column = table_->columns[idx];
        const bool textColumn = column.type == dbText || column.type == dbMemo;
        const bool numberColumn = !textColumn && column.type != dbDate;
        Criteria::Condition condition;
        condition.field = idx;
        condition.op = op == QLatin1String("=")    ? Criteria::Eq
                       : op == QLatin1String("<>") ? Criteria::Ne
                       : op == QLatin1String("<")  ? Criteria::Lt
                       : op == QLatin1String(">")  ? Criteria::Gt
                       : op == QLatin1String("<=") ? Criteria::Le
                                                   : Criteria::Ge;
        parsed.where += quoteIdent(column.name);
        bool ok = false;
        const double number = literal.toDouble(&ok);
        const bool isTrue = literal.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        if (isTrue || literal.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            // True is any value other than 0.
            if (op != QLatin1String("=") && op != QLatin1String("<>"))
                fail(err::BadCriteria, "DAO.Recordset", QStringLiteral("Syntax error in criteria '%1'.").arg(criteria));
            // "= True" and "<> False" both mean field <> 0, while "= False" and "<> True" both
            // mean = 0.
            const bool nonZero = isTrue == (op == QLatin1String("="));
            parsed.where += nonZero ? QStringLiteral("<>0") : QStringLiteral("=0");
            condition.kind = Criteria::Truth;
            condition.op = nonZero ? Criteria::Ne : Criteria::Eq;
            // Only number-like columns can be judged in memory; date columns are never
            // numberColumn, so any condition on a date sends the search to SQLite.
            alone = alone && numberColumn;
        } else if (ok) {
            parsed.where += op + QLatin1Char('?');
            parsed.parameters.push_back(number);
            condition.kind = Criteria::Number;
            condition.number = number;
            alone = alone && numberColumn;
        } else if (literal.size() >= 2 &&
                   (literal.front() == QLatin1Char('\'') || literal.front() == QLatin1Char('"')) &&
                   literal.back() == literal.front()) {
            QString text = literal.mid(1, literal.size() - 2);
            // The outer quotes are removed and doubled inner quotes undone: 'it''s' gives it's.
            text.replace(QString(2, literal.front()), QString(literal.front()));
            // Text comparisons in the WHERE clause use the game's collation, the same one holds
            // uses in memory.
            parsed.where += op + QLatin1Char('?') + textCollation(column);
            parsed.parameters.push_back(text);
            condition.kind = Criteria::Text;
            condition.text = text.toUtf8();
            alone = alone && textColumn;
        } else {
            fail(err::BadCriteria, "DAO.Recordset", QStringLiteral("Syntax error in criteria '%1'.").arg(criteria));
        }
        parsed.conditions.push_back(std::move(condition));
    }
    parsed.alone = alone;
    // Searches built from names and numbers come and go: the remembered ones stay few.
    if (table_->criteria.size() >= 512) table_->criteria.clear();
    return table_->criteria.emplace(criteria, std::move(parsed)).first->second;
}

void Recordset::find(const QString& criteria, std::size_t from)
{
    check();
    const Criteria& c = criteriaOf(criteria);
    touch(conn_);

    // When every condition is on a column of its own kind, the held rows are tested in memory. If
    // any cell cannot be judged, the WHERE clause runs in SQLite instead and its matches are
    // looked up in this recordset's order.
    if (c.alone) {
        // Judged on the rows the connection holds, in this recordset's order.
        const Rows& rows = rowsOf(*conn_, *table_);
        bool judged = true;
        std::size_t next = 0;  // where the next key is likely held: keys mostly follow stored order
        for (std::size_t i = from; i < keys_.size() && judged; ++i) {
            std::size_t index = next;
            // The guess next is checked first, and a binary search runs only when it misses.
            if (index >= rows.rowids.size() || rows.rowids[index] != keys_[i]) {
                const auto found = rows.indexOf(keys_[i]);
                // A key whose row is gone is skipped rather than failing the search.
                if (!found) continue;  // deleted
                index = *found;
            }
            next = index + 1;
            const std::vector<Cell>& row = *rows.cells[index];
            // OR of groups of AND: `orBefore` lists where each new group starts.
            bool any = false;
            std::size_t g = 0;
            for (std::size_t start = 0; start < c.conditions.size() && !any && judged;) {
                // Each AND group runs from start up to the next orBefore entry; with orBefore {2}
                // the groups are [0,2) and [2,3).
                const std::size_t end = g < c.orBefore.size() ? c.orBefore[g] : c.conditions.size();
                bool all = true;
                for (std::size_t k = start; k < end && all; ++k) {
                    const auto h = holds(c.conditions[k], cellAt(row, c.conditions[k].field));
                    if (!h) judged = false;
                    all = h.value_or(false);
                }
                any = all && judged;
                start = end;
                ++g;
            }
            if (!judged) break;
            if (any) {
                mode_ = Mode::None;
                pos_ = i;
                noMatch_ = false;
                return;
            }
        }
        if (judged) {
            noMatch_ = true;  // the current row stays where it was
            return;
        }
    }

    // A fresh query on each run, because the held rows either are not judgeable for these criteria
    // or were left behind.
    const std::string sql = ("SELECT rowid FROM " + quoteIdent(table_->name) + " WHERE " + c.where).toStdString();
    sqlite3_stmt* stmt = prepare(*conn_, sql, "DAO.Recordset");
    for (std::size_t i = 0; i < c.parameters.size(); ++i) bind(stmt, static_cast<int>(i) + 1, c.parameters[i]);
    std::vector<std::int64_t> matches;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) matches.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Recordset");
    // Sorted so that binary_search can test each key in the recordset's order.
    std::sort(matches.begin(), matches.end());

    for (std::size_t i = from; i < keys_.size(); ++i) {
        if (std::binary_search(matches.begin(), matches.end(), keys_[i])) {
            mode_ = Mode::None;
            pos_ = i;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;  // the current row stays where it was
}

// ---------------------------------------------------------------------------
// Units of work
// ---------------------------------------------------------------------------

namespace unit {

namespace {
// The prefix of a statement whose next run is made to fail with SQLITE_IOERR instead of running.
// failNext sets it, and it fires once.
std::string g_failNext;

// Runs one statement of the units; its failure is reported.
void unitExec(Connection& c, const std::string& sql)
{
    int rc = SQLITE_OK;
    // rfind at position 0 is a prefix test: "RELEASE" matches "RELEASE rw_unit_3".
    if (!g_failNext.empty() && sql.rfind(g_failNext, 0) == 0) {
        g_failNext.clear();
        rc = SQLITE_IOERR;
    } else {
        rc = sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
        fail(err::EngineFailure + (rc & 0xff), "DAO.Workspace",
             QString::fromStdString(sql) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(rc)));
}

// The log is folded back into the game file as soon as the program is idle
// after a commit: between two events the file alone is the whole career (a
// copy of it is the career), while the event itself never waits for the
// disk. The fold syncs the log and the file as a commit would. Until it has
// run, the log holds the work as safely as the file would.
bool g_foldPending = false;

// While an event is running it retries every 50 ms. Otherwise it runs a passive checkpoint on each
// open connection not in a transaction, which copies the log into the file without waiting on
// readers.
void foldNow()
{
    g_foldPending = false;
    if (depth() > 0) {
        // An event is still running (a question of it waiting): after it.
        g_foldPending = true;
        QTimer::singleShot(50, [] { foldNow(); });
        return;
    }
    for (const auto& [path, weak] : registry())
        if (auto c = weak.lock(); c && c->db && !c->inTxn)
            sqlite3_wal_checkpoint_v2(c->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void scheduleFold()
{
    // At most one fold is pending at a time. Without a Qt application nothing is scheduled.
    if (g_foldPending || !QCoreApplication::instance()) return;
    g_foldPending = true;
    QTimer::singleShot(0, [] { foldNow(); });
}

// Commits the running transaction; a failed commit is rolled back and reported.
void commit(Connection& c)
{
    try {
        // A broken unit is refused even when COMMIT would succeed, and the catch rolls all of it
        // back.
        if (c.broken)
            fail(err::EngineFailure, "DAO.Workspace",
                 QStringLiteral("Part of the event's work could not be undone; all of it was undone."));
        unitExec(c, "COMMIT");
    } catch (...) {
        sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Undone writes may sit in the held rows, so the generation bump marks every one of them
        // stale.
        ++g_generation;
        throw;
    }
    scheduleFold();
}
}  // namespace

void failNext(const char* statement) { g_failNext = statement; }

// A begin inside a running transaction opens a numbered savepoint, such as rw_unit_4, so this
// frame's work can be undone alone. Otherwise the frame waits for touch to issue BEGIN.
void begin()
{
    Frame f;
    if (g_txnConn && g_txnConn->inTxn && g_txnConn->db) {
        f.savepoint = "rw_unit_" + std::to_string(++g_savepointCounter);
        unitExec(*g_txnConn, "SAVEPOINT " + f.savepoint);
    }
    frames().push_back(f);
}

// Pairs with begin in last-in, first-out order. The owning frame commits or rolls back the whole
// unit; a savepoint frame rolls back to its savepoint on failure and then releases it; any other
// frame just pops.
void end(bool success)
{
    if (frames().empty()) return;
    Frame f = frames().back();
    frames().pop_back();
    // The transaction is already gone, ended by commitRunning or abandon, so popping the frame is
    // all that is left.
    if (!g_txnConn || !g_txnConn->inTxn || !g_txnConn->db) {
        if (f.ownsTxn) g_txnConn.reset();
        return;
    }
    if (f.ownsTxn) {
        auto c = g_txnConn;
        // g_txnConn and inTxn are cleared before COMMIT, so a commit that throws leaves no
        // half-open unit behind.
        g_txnConn.reset();
        c->inTxn = false;
        if (success) {
            commit(*c);
        } else {
            ++g_generation;
            unitExec(*c, "ROLLBACK");
        }
    } else if (!f.savepoint.empty()) {
        try {
            if (!success) {
                ++g_generation;
                unitExec(*g_txnConn, "ROLLBACK TO " + f.savepoint);
            }
            unitExec(*g_txnConn, "RELEASE " + f.savepoint);
        } catch (...) {
            // A failed ROLLBACK TO or RELEASE marks the unit broken, so the outer commit refuses
            // and rolls everything back.
            g_txnConn->broken = true;
            throw;
        }
    }
}

int depth() { return static_cast<int>(frames().size()); }

// Commits now and detaches every frame, so their ends find no transaction. A later statement in
// the same event begins a new unit owned by the innermost frame, through touch.
void commitRunning()
{
    if (g_txnConn && g_txnConn->inTxn && g_txnConn->db) {
        auto c = g_txnConn;
        g_txnConn.reset();
        c->inTxn = false;
        commit(*c);
    }
    g_txnConn.reset();
    for (auto& f : frames()) {
        f.ownsTxn = false;
        f.savepoint.clear();
    }
}

// Rolls back without throwing and forgets every frame, so any later end call returns at once.
void abandon()
{
    if (g_txnConn && g_txnConn->inTxn && g_txnConn->db) {
        ++g_generation;
        sqlite3_exec(g_txnConn->db, "ROLLBACK", nullptr, nullptr, nullptr);
        g_txnConn->inTxn = false;
    }
    g_txnConn.reset();
    frames().clear();
}

}  // namespace unit

void closeAllConnections()
{
    QStringList paths;
    // The paths are gathered first because closeConnection erases entries from the registry.
    for (const auto& [path, weak] : registry()) paths << path;
    for (const QString& path : paths) closeConnection(path);
}

void closeConnection(const QString& path)
{
    const QString key = canonical(path);
    auto it = registry().find(key);
    if (it == registry().end()) return;
    if (auto c = it->second.lock()) {
        // A connection that is running the unit commits it before closing.
        if (c == g_txnConn) unit::commitRunning();
        c->close();
        if (resident() == c) resident().reset();
    }
    registry().erase(it);
}

namespace {
// A file about to be removed or replaced: a connection that no event is using
// lets go of it.
void releaseIdle(const QString& path)
{
    const auto it = registry().find(canonical(path));
    if (it == registry().end()) return;
    auto c = it->second.lock();
    // The connection running the current unit is left alone; the event that owns it will end it.
    if (c && c == g_txnConn && c->inTxn) return;
    if (c) c->close();
    if (resident() == c) resident().reset();
    registry().erase(it);
}
}  // namespace

// Commits the running unit and copies the source with SQLite's online backup into the destination
// plus ".tmp". The copy is switched to DELETE journal mode, then renamed over the destination.
// stepDone marks each stage for the hook.
void copyDatabase(const QString& sourcePath, const QString& destinationPath)
{
    unit::commitRunning();
    auto source = connect(sourcePath, false);
    const QString temp = canonical(destinationPath) + QStringLiteral(".tmp");
    removeDatabaseFiles(temp);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(temp.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(dest);
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", message);
    }
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source->db, "main");
    if (!backup) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(dest));
        sqlite3_close_v2(dest);
        removeDatabaseFiles(temp);
        fail(err::EngineFailure, "DAO.DBEngine", message);
    }
    // -1 copies every page in one step.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    // The journal mode is changed only after a backup that completed; after it, both DONE and OK
    // count as success.
    if (rc == SQLITE_DONE) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        removeDatabaseFiles(temp);
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", QString::fromUtf8(sqlite3_errstr(rc)));
    }
    stepDone("backup-written");
    if (!renameDatabase(temp, destinationPath)) {
        removeDatabaseFiles(temp);
        fail(vberr::PathFileAccessError, "DAO.DBEngine", QStringLiteral("Could not write '%1'.").arg(destinationPath));
    }
    stepDone("backup-renamed");
}

// Read-only check. It passes only if integrity_check's first row is "ok" and every named table
// exists in any case; an empty list checks integrity alone.
bool isWholeDatabase(const QString& path, const QStringList& tables)
{
    if (!QFileInfo(path).isFile()) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, lockWait());
    bool whole = false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        whole = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    for (const QString& table : tables) {
        if (!whole) break;
        stmt = nullptr;
        whole = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", -1,
                                   &stmt, nullptr) == SQLITE_OK;
        if (whole) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            whole = sqlite3_step(stmt) == SQLITE_ROW;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return whole;
}

void setLockWait(int milliseconds)
{
    g_lockWait = milliseconds;
    // Applies to every live connection as well as to later opens.
    for (const auto& [path, weak] : registry())
        if (auto c = weak.lock(); c && c->db) sqlite3_busy_timeout(c->db, milliseconds);
}

FileState fileStateOf(int resultCode, int systemError)
{
    // Masks to the primary code, and SQLITE_ERROR counts as damage. A code not listed falls back
    // to the system error: no space or over quota gives DiskFull, and anything else Unreadable.
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return FileState::Sound;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FileState::InUse;
        case SQLITE_FULL: return FileState::DiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a schema the engine cannot make sense of
            return FileState::Damaged;
        default: break;
    }
    if (systemError == ENOSPC || systemError == EDQUOT) return FileState::DiskFull;
    return FileState::Unreadable;
}

FileLook::FileLook(const QString& path)
{
    // Read-write where the file allows it, so that what a crash left (a cut
    // off commit, a log without its index) is recovered as the game's own
    // connection would; nothing else is written.
    const int mode = QFileInfo(path).isWritable() ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, mode, nullptr);
    if (rc != SQLITE_OK) {
        failed(rc);
        return;
    }
    // Extended codes here; fileStateOf masks them anyway, while sqlite3_errmsg reads better with
    // them.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, lockWait());
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW &&
        QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != QByteArrayLiteral("ok")) {
        state_ = FileState::Damaged;
        detail_ = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    // Only a row from quick_check means the check ran; any other result is recorded through
    // failed.
    if (rc != SQLITE_ROW) failed(rc);
    if (state_ != FileState::Sound) return;
    stmt = nullptr;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                            "WHERE m.type = 'table'",
                            -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            columns_[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))]
                << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        columns_.clear();
        failed(rc);
    }
}

FileLook::~FileLook() { sqlite3_close_v2(db_); }

void FileLook::failed(int rc)
{
    // The first failure is kept. A code that maps to Sound, such as SQLITE_DONE where a row was
    // expected, counts as Unreadable.
    if (state_ != FileState::Sound) return;
    state_ = fileStateOf(rc, db_ ? sqlite3_system_errno(db_) : 0);
    if (state_ == FileState::Sound) state_ = FileState::Unreadable;
    detail_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// The first row's columns as doubles. A query with no rows gives an empty vector; an error gives
// nullopt and marks the look failed.
std::optional<std::vector<double>> FileLook::numbers(const QString& sql)
{
    if (state_ != FileState::Sound) return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr);
    std::vector<double> row;
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) row.push_back(sqlite3_column_double(stmt, i));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        failed(rc);
        return std::nullopt;
    }
    return row;
}

FileState probeWrite(const QString& path, QString* detail)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, lockWait());
        // BEGIN IMMEDIATE takes the write lock without changing anything and is then rolled back;
        // a lock still busy after lockWait reads as InUse.
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    const FileState state = fileStateOf(rc, db ? sqlite3_system_errno(db) : 0);
    if (detail && state != FileState::Sound)
        *detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return state;
}

bool removeDatabaseFiles(const QString& path)
{
    // Side files are removed regardless, and the result reflects only the main file; a file that
    // was never there counts as removed.
    releaseIdle(path);
    bool ok = true;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(path + QString::fromLatin1(suffix));
    if (QFileInfo::exists(path)) ok = QFile::remove(path);
    return ok;
}

bool renameDatabase(const QString& from, const QString& to)
{
    releaseIdle(from);
    releaseIdle(to);
    // The target's -wal, -shm and -journal belong to the file being replaced and are removed
    // before the rename.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(to + QString::fromLatin1(suffix));
    // rename(2) replaces the target in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return false;
    // The folder is synced so the rename itself survives a crash.
    syncFolderOf(to);
    if (gameHold().path() == canonical(to)) gameHold().follow();
    return true;
}

namespace {
bool syncFile(int fd) { return ::fsync(fd) == 0; }
StepHook g_stepHook = nullptr;
}  // namespace

bool copyFileDurably(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray chunk;
    // Copies in 1 MiB chunks and returns false at the first short write. The data is synced before
    // close, and the folder after it.
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size()) return false;
    if (in.error() != QFileDevice::NoError || !out.flush() || !syncFile(out.handle())) return false;
    out.close();
    syncFolderOf(to);
    return out.error() == QFileDevice::NoError;
}

bool keepFileAs(const QString& from, const QString& to)
{
    QFile::remove(to);
    // A hard link makes the copy at once; when linking fails, for example across file systems, the
    // bytes are copied instead.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        syncFolderOf(to);
        return true;
    }
    return copyFileDurably(from, to);
}

void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    syncFile(fd);
    ::close(fd);
}

bool sameFile(const QString& a, const QString& b)
{
    dev_t da = 0, db = 0;
    ino_t ia = 0, ib = 0;
    // True only when both paths exist and name the same device and inode.
    return identify(a, da, ia) && identify(b, db, ib) && da == db && ia == ib;
}

namespace {
// A byte far beyond what the engine locks in a file of its own.
constexpr off_t kHoldByte = 0x30000000;

// An open-file-description lock on one byte, taken without blocking. It belongs to this descriptor
// rather than the process, so two FileHolds in one process also exclude each other.
bool lockHoldByte(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHoldByte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
}  // namespace

FileHold::Result FileHold::take(const QString& path)
{
    // Any previous hold is dropped first. The file is created if it is missing.
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Failed;
    if (!lockHoldByte(fd)) {
        const int why = errno;
        ::close(fd);
        // EAGAIN or EACCES means another holder has the byte; any other error is a plain failure.
        return why == EAGAIN || why == EACCES ? HeldElsewhere : Failed;
    }
    fd_ = fd;
    path_ = canonical(path);
    return Held;
}

void FileHold::release()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

// When the path now names a different file, the new file is locked before the old descriptor is
// closed. Any failure keeps the old hold.
void FileHold::follow()
{
    if (fd_ < 0) return;
    struct stat held {};
    dev_t device = 0;
    ino_t inode = 0;
    if (::fstat(fd_, &held) != 0 || !identify(path_, device, inode)) return;
    if (held.st_dev == device && held.st_ino == inode) return;
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    if (!lockHoldByte(fd)) {
        ::close(fd);
        return;
    }
    ::close(fd_);
    fd_ = fd;
}

FileHold& gameHold()
{
    // The single hold that connect and renameDatabase move along when the game file is replaced.
    static FileHold hold;
    return hold;
}

void setStepHook(StepHook hook) { g_stepHook = hook; }

void stepDone(const char* step)
{
    // Without a hook, marking a step does nothing.
    if (g_stepHook) g_stepHook(step);
}

}  // namespace dao
