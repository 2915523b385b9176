// The connections: one per database file in the process, shared by every
// open database object on it, so that every reader sees every write at once.
// The connection last used stays open between events; a file deleted or
// replaced behind a connection's back is never read through it again. Here too
// the table definitions a connection learns, and the database objects' own
// operations on tables.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace dao {

using namespace detail;

namespace {
// A few seconds for another program to let go of the file.
int g_lockWait = 5000;
}  // namespace

int lockWait() { return g_lockWait; }

void setLockWait(int milliseconds)
{
    // The new wait is stored for connections opened later and applied at once to every live, open
    // connection in the registry; entries whose connection has expired or whose handle is null are
    // skipped.
    g_lockWait = milliseconds;
    for (const auto& [path, weak] : registry())
        if (auto c = weak.lock(); c && c->db) sqlite3_busy_timeout(c->db, milliseconds);
}

namespace detail {

// The registry holds only weak pointers, keyed by canonical path, so it never keeps a connection
// alive by itself; every lookup has to lock the entry and check it for null.
std::map<QString, std::weak_ptr<Connection>>& registry()
{
    static std::map<QString, std::weak_ptr<Connection>> r;
    return r;
}

// Relative and absolute spellings of one path resolve to the same registry key, so "game.db" and
// "/dir/game.db" share a connection.
QString canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The connection last used stays open between events, with its prepared
// statements and table definitions: the game works on one file all day long.
std::shared_ptr<Connection>& resident()
{
    // This strong reference keeps the last used connection alive even after every EngineDb on it
    // has gone.
    static std::shared_ptr<Connection> c;
    return c;
}

bool identify(const QString& path, dev_t& device, ino_t& inode)
{
    // Device and inode name the file itself rather than its path, so a file deleted and recreated
    // under the same name does not count as the same file. On a failed stat the outputs are left
    // untouched.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

[[noreturn]] void fail(long number, const char* source, const QString& description)
{
    throw GameError(number, QString::fromUtf8(source), description);
}

[[noreturn]] void failSqlite(sqlite3* db, int rc, const char* source)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Extended codes are cut down to their primary code: SQLITE_IOERR_READ (266) & 0xff is 10,
    // SQLITE_IOERR, so the error number becomes EngineFailure + 10.
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        fail(err::NotADatabase, source, QStringLiteral("Unrecognized database format: ") + message);
    fail(err::EngineFailure + primary, source, message);
}

sqlite3_stmt* prepare(Connection& c, const std::string& sql, const char* source)
{
    // Statements are cached per connection, keyed by the exact SQL text, and belong to the
    // connection. A cached one is reset and its bindings cleared so that each caller starts fresh.
    // A failed prepare throws and caches nothing.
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

void execRaw(Connection& c, const char* sql, const char* source)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message SQLite allocated is copied before sqlite3_free releases it; the error
        // mapping then matches failSqlite.
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
            fail(err::NotADatabase, source, QStringLiteral("Unrecognized database format: ") + text);
        fail(err::EngineFailure + (rc & 0xff), source, text);
    }
}

QString quoteIdent(const QString& name)
{
    // Embedded quotes are doubled, so a"b becomes "a""b".
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace detail

namespace {
bool sameFile(const Connection& c)
{
    dev_t device = 0;
    ino_t inode = 0;
    // A file that no longer stats, or now has a different device or inode, is not the connection's
    // file.
    return identify(c.path, device, inode) && device == c.device && inode == c.inode;
}
}  // namespace

namespace detail {

std::shared_ptr<Connection> connect(const QString& path, bool create)
{
    const QString key = canonical(path);
    // Only a live entry with an open handle is reused; otherwise a new connection is opened below.
    if (auto existing = registry()[key].lock(); existing && existing->db) {
        // Inside a unit the file is the one the unit began on.
        if (existing->inTxn || sameFile(*existing)) {
            // Creating a file that a live connection already holds is refused even before the file
            // system is checked.
            if (create)
                fail(err::DatabaseExists, "DAO.DBEngine", QStringLiteral("Database '%1' already exists.").arg(path));
            resident() = existing;
            // Outside a unit, refresh drops the cached definitions if another connection has
            // committed since.
            if (!existing->inTxn) refresh(*existing);
            return existing;
        }
        // Deleted or replaced by someone else: what the connection holds is gone.
        if (existing != g_txnConn) existing->close();
        registry().erase(key);
        if (resident() == existing) resident().reset();
    }
    // Existence is checked on the canonical path, after any stale entry has been dropped.
    const bool exists = QFileInfo::exists(key);
    if (!create && !exists)
        fail(err::FileNotFound, "DAO.DBEngine", QStringLiteral("Could not find file '%1'.").arg(key));
    if (create && exists)
        fail(err::DatabaseExists, "DAO.DBEngine", QStringLiteral("Database '%1' already exists.").arg(key));

    auto c = std::make_shared<Connection>();
    c->path = key;
    // CREATE is passed only when creating, so opening a missing file fails. NOMUTEX leaves the
    // handle without SQLite's own locking, so it must be used from one thread at a time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray utf8 = key.toUtf8();
    int rc = sqlite3_open_v2(utf8.constData(), &c->db, flags, nullptr);
    // sqlite3_open_v2 can hand back a handle even on failure, which is why it is closed before
    // throwing.
    if (rc != SQLITE_OK) {
        const QString message =
            c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString::fromUtf8(sqlite3_errstr(rc));
        c->close();
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", message + QStringLiteral(" (") + key + QLatin1Char(')'));
    }
    sqlite3_extended_result_codes(c->db, 0);
    // Registers the case collation over CaseCompareUtf8, the same comparison the criteria judge
    // uses on held rows, so SQL orderings and in-memory judgements agree.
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
        // WAL lets readers go on while one writer commits; NORMAL syncs less often than FULL in
        // that mode.
        execRaw(*c, "PRAGMA journal_mode=WAL", "DAO.DBEngine");
        execRaw(*c, "PRAGMA synchronous=NORMAL", "DAO.DBEngine");
    } catch (...) {
        // The handle is closed and nothing is registered, so a file that is not a database leaves
        // no connection behind.
        c->close();
        throw;
    }
    // The identity is taken once the file is open; sameFile later compares against it.
    identify(key, c->device, c->inode);
    if (gameHold().path() == key) gameHold().follow();
    // The registry gets the weak reference and resident the strong one.
    registry()[key] = c;
    resident() = c;
    return c;
}

// Between units: another connection may have written the file since it was
// last looked at; then nothing held from it is trusted.
void refresh(Connection& c)
{
    sqlite3_stmt* stmt = prepare(c, "PRAGMA data_version", "DAO.DBEngine");
    const int rc = sqlite3_step(stmt);
    // A step that yields no row gives -2. Unless dataVersion already holds -2, every cached
    // definition is then dropped.
    const std::int64_t version = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -2;
    sqlite3_reset(stmt);
    if (version == c.dataVersion) return;
    c.dataVersion = version;
    // Row sets are marked unloaded rather than erased, because tableInfo hands the same Rows
    // object to each new definition, and holders of the old one see the flag too.
    c.tables.clear();
    for (auto& [name, rows] : c.rows) rows->loaded = false;
}

std::shared_ptr<const Recordset::Table> tableInfo(Connection& c, const QString& name, const char* source)
{
    const QString lower = name.toLower();
    // Definitions are cached under the lowercased name, matching the NOCASE lookup below: "scores"
    // finds a table stored as "Scores", and the stored spelling is kept.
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
    // No row, or an empty name, means there is no such table.
    if (stored.isEmpty())
        fail(err::UnknownTable, source, QStringLiteral("Cannot find the input table or query '%1'.").arg(name));

    auto t = std::make_shared<Recordset::Table>();
    t->name = stored;
    const std::string info = ("PRAGMA table_info(" + quoteIdent(stored) + ")").toStdString();
    sqlite3_stmt* cols = prepare(c, info, source);
    // table_info rows carry the column name at index 1 and the declared type at index 2.
    while ((rc = sqlite3_step(cols)) == SQLITE_ROW) {
        Recordset::Table::Column col{column(cols, 1).toString(), typeFromDeclared(column(cols, 2).toString())};
        // The index maps each lowercased column name to its position in columns.
        t->index.insert(col.name.toLower(), static_cast<int>(t->columns.size()));
        t->columns.push_back(col);
    }
    if (rc != SQLITE_DONE) failSqlite(c.db, rc, source);
    sqlite3_reset(cols);
    // Rows are read in rowid order.
    t->selectAll = ("SELECT rowid, * FROM " + quoteIdent(stored) + " ORDER BY rowid").toStdString();
    // The Rows object is created once per lowercased name and outlives definition drops.
    auto& rows = c.rows[lower];
    if (!rows) rows = std::make_shared<Recordset::Rows>();
    t->rows = rows;
    c.tables[lower] = t;
    return t;
}

void releaseIdle(const QString& path)
{
    const auto it = registry().find(canonical(path));
    if (it == registry().end()) return;
    auto c = it->second.lock();
    // The connection running a unit is left open; any other is closed and forgotten, and an
    // expired entry is simply erased.
    if (c && c == g_txnConn && c->inTxn) return;
    if (c) c->close();
    if (resident() == c) resident().reset();
    registry().erase(it);
}

}  // namespace detail

void closeAllConnections()
{
    QStringList paths;
    // Keys are copied first because closeConnection erases from the registry while it runs.
    for (const auto& [path, weak] : registry()) paths << path;
    for (const QString& path : paths) closeConnection(path);
}

void closeConnection(const QString& path)
{
    const QString key = canonical(path);
    auto it = registry().find(key);
    if (it == registry().end()) return;
    if (auto c = it->second.lock()) {
        // The running unit is ended through unit::commitRunning before its connection's handle is
        // closed.
        if (c == g_txnConn) unit::commitRunning();
        c->close();
        if (resident() == c) resident().reset();
    }
    registry().erase(it);
}

void closeWhole(const QString& path)
{
    int rc = SQLITE_OK;
    {
        auto c = connect(path, false);
        if (c == g_txnConn) unit::commitRunning();
        rc = sqlite3_wal_checkpoint_v2(c->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    closeConnection(path);
    if (rc != SQLITE_OK)
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine",
             QString::fromUtf8(sqlite3_errstr(rc)) + QStringLiteral(" (") + path + QLatin1Char(')'));
    // A log file still present after the close means the fold did not complete.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        fail(err::EngineFailure + SQLITE_IOERR, "DAO.DBEngine",
             QStringLiteral("The log could not be folded back (") + path + QLatin1Char(')'));
}

// ---------------------------------------------------------------------------
// EngineDb
// ---------------------------------------------------------------------------

std::shared_ptr<EngineDb> EngineDb::open(const QString& path)
{
    std::shared_ptr<EngineDb> db(new EngineDb);
    db->conn_ = connect(path, false);
    // path_ holds the canonical path. Every EngineDb on the same file shares one connection.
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

// Only this object's reference is dropped; the handle stays open while others or resident hold it.
void EngineDb::Close() { conn_.reset(); }

bool EngineDb::tableExists(const QString& name) noexcept
{
    // Any failure, including a closed database, is reported as false.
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
    if (tableExists(def.name()))
        fail(err::TableExists, "DAO.TableDefs", QStringLiteral("Table '%1' already exists.").arg(def.name()));
    QString sql = QStringLiteral("CREATE TABLE ") + quoteIdent(def.name()) + QStringLiteral(" (");
    for (std::size_t i = 0; i < def.fields().size(); ++i) {
        if (i) sql += QStringLiteral(", ");
        sql +=
            quoteIdent(def.fields()[i].name) + QLatin1Char(' ') + QString::fromUtf8(declaredType(def.fields()[i].type));
    }
    sql += QLatin1Char(')');
    touch(conn_);
    execRaw(*conn_, sql.toUtf8().constData(), "DAO.TableDefs");
    // The cached definition is dropped under its lowercased name, so the next tableInfo rereads
    // the schema.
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
    // Held rows lack the new column, so they are reloaded on next use.
    if (info->rows) info->rows->loaded = false;
}

bool EngineDb::hasField(const QString& table, const QString& field)
{
    checkOpen(conn_, "DAO.TableDefs");
    // The match is case-insensitive; a missing table throws UnknownTable instead of returning
    // false.
    return tableInfo(*conn_, table, "DAO.TableDefs")->index.contains(field.toLower());
}

}  // namespace dao
