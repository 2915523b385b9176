#pragma once
// The game's database engine over SQLite: a database is opened by its file, its
// tables are made and read from table definitions, and its rows are walked and
// changed through recordsets (FindFirst/MoveNext to find and move, Edit/AddNew
// then Update to write a row, Delete to remove one).
//
// One SQLite connection per file is shared by every open database object in the
// process, so every reader sees every write at once. The connection last used
// stays open between events until the file is closed, removed or replaced.
// Values always reach SQL as bound parameters; identifiers are quoted.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

enum FieldType {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};
constexpr int dbOpenDynaset = 2;

// The type name the game declares a field of the type with, as a file's
// schema gives it back.
QString declaredTypeName(FieldType type);

// Engine error numbers the game may see.
namespace err {
constexpr long FileNotFound = 3024;  // "Could not find file"
constexpr long NoCurrentRecord = 3021;
constexpr long UpdateWithoutEdit = 3020;
constexpr long RecordDeleted = 3167;
constexpr long ObjectClosed = 3420;
constexpr long ConversionError = 3421;
constexpr long NumericOverflow = 3349;
constexpr long UnknownTable = 3078;
constexpr long UnknownField = 3265;
constexpr long BadCriteria = 3077;
constexpr long TableExists = 3010;
constexpr long DatabaseExists = 3204;
constexpr long NotADatabase = 3343;
constexpr long EngineFailure = 3000;          // plus SQLite's primary result code
constexpr long FileBusy = EngineFailure + 5;  // another program holds the file past the lock wait
constexpr long FileLocked = EngineFailure + 6;
constexpr long DiskFull = EngineFailure + 13;
}  // namespace err

// A field's value, as the old variant type carried it: empty (Null), Boolean,
// whole number, double, date or text.
class Value {
public:
    Value() = default;
    Value(const QVariant& v) : v_(v) {}
    Value(int i) : v_(i) {}
    Value(long long i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(bool b) : v_(b) {}
    Value(const QString& s) : v_(s) {}
    Value(const char* s) : v_(QString::fromUtf8(s)) {}
    Value(const QDate& d) : v_(d) {}

    bool isNull() const { return !v_.isValid() || v_.isNull(); }
    // Whole number; a half rounds to even; True is -1; Null and "" are 0.
    int toInt() const;
    long long toLong() const;
    double toDouble() const;
    bool toBool() const;
    // Numbers as the game writes them, dates as dd/MM/yyyy, Null as "".
    QString toString() const;
    QDate toDate() const;
    const QVariant& variant() const { return v_; }

private:
    QVariant v_;
};

struct Connection;
class Recordset;

// A table definition under construction (CreateTableDef / CreateField / Append).
class TableDef {
public:
    explicit TableDef(QString name) : name_(std::move(name)) {}
    void CreateField(const QString& name, FieldType type) { fields_.push_back({name, type}); }
    const QString& name() const { return name_; }
    struct Field {
        QString name;
        FieldType type;
    };
    const std::vector<Field>& fields() const { return fields_; }

private:
    QString name_;
    std::vector<Field> fields_;
};

// An open engine database: one reference to the file's shared connection.
class EngineDb : public std::enable_shared_from_this<EngineDb> {
public:
    // Opens an existing file; fails when it is missing (only start-up creates it).
    static std::shared_ptr<EngineDb> open(const QString& path);
    // Creates a new, empty file; fails when one exists.
    static std::shared_ptr<EngineDb> create(const QString& path);
    ~EngineDb();

    // True when the table exists; never fails.
    bool tableExists(const QString& name) noexcept;
    // Creates the table with its typed fields (no keys, no indexes).
    void append(const TableDef& def);
    // Adds a field at the end of an existing table (its rows hold Null there).
    void appendField(const QString& table, const QString& field, FieldType type);
    // Whether the table has the field (names without regard to case).
    bool hasField(const QString& table, const QString& field);
    // A table name (type 2, all rows in stored order), or
    // "SELECT * From <table> ORDER BY [<field>]" (sorted, ties by stored order).
    std::shared_ptr<Recordset> OpenRecordset(const QString& source, std::optional<int> type = std::nullopt);
    void Close();
    bool isOpen() const;
    const QString& path() const { return path_; }

private:
    EngineDb() = default;
    std::shared_ptr<Connection> conn_;
    QString path_;
    friend class Recordset;
};

class Recordset {
public:
    struct Table;
    struct Rows;
    // A stored value as the engine gave it; turned into the game's value only
    // when a field is read.
    struct Cell {
        int type = 5;  // the engine's storage class (5: Null)
        std::int64_t i = 0;
        double d = 0;
        std::string bytes;  // text (UTF-8) or blob
    };
    // A search criterion taken apart once: the conditions, the SQL that asks
    // the engine, and whether the conditions can be judged on the rows held.
    struct Criteria {
        enum Kind { Truth, Number, Text };
        enum Op { Eq, Ne, Lt, Gt, Le, Ge };
        struct Condition {
            int field = 0;
            Kind kind = Number;
            Op op = Eq;
            double number = 0;
            QByteArray text;  // UTF-8
        };
        std::vector<Condition> conditions;
        std::vector<std::size_t> orBefore;  // conditions that start a new OR group
        QString where;
        std::vector<QVariant> parameters;
        bool alone = false;
    };

    ~Recordset();

    Value get(const QString& field) const;
    Value operator[](const QString& field) const { return get(field); }
    void set(const QString& field, const Value& value);

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();

    void MoveFirst();
    void MoveNext();
    bool eof() const;

    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    bool NoMatch() const { return noMatch_; }

    int RecordCount() const;
    // The current row's key in its table; it stays the row's own while the row exists.
    std::int64_t rowId() const;
    void Close();
    bool isOpen() const { return open_; }
    QString tableName() const;
    // The table's field names, in the order they were created.
    QStringList fieldNames() const;

private:
    friend class EngineDb;
    Recordset() = default;
    void check() const;
    void checkCurrent() const;
    int fieldIndex(const QString& field) const;
    int spelledIndex(const QString& field) const;
    // The current row as the connection holds it.
    const std::vector<Cell>& currentRow() const;
    void find(const QString& criteria, std::size_t from);
    const Criteria& criteriaOf(const QString& criteria) const;

    std::shared_ptr<Connection> conn_;
    std::shared_ptr<const Table> table_;
    std::vector<std::int64_t> keys_;
    std::size_t pos_ = 0;
    bool open_ = true;
    bool noMatch_ = false;
    enum class Mode { None, Edit, AddNew } mode_ = Mode::None;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
    std::shared_ptr<std::vector<Cell>> editRow_;  // the row as Edit found it
    // Where the current row was last found among the table's rows.
    mutable std::int64_t rowKey_ = 0;
    mutable std::size_t rowIndex_ = 0;
    mutable std::uint64_t rowVersion_ = 0;
};

// Units of work. A unit is opened by the event guard; the first statement of the
// unit begins a transaction on the connection it touches, and the guard ends it.
namespace unit {
// Called by the event guard.
void begin();            // an event starts (nests)
void end(bool success);  // the innermost event ends: commit, or roll back its own work
int depth();             // events running
// Commits what the running unit has written and goes on in a new unit.
void commitRunning();
// The program ends inside an event: what the running events wrote is undone,
// and no event is open any more.
void abandon();
// Tests: the next unit statement that starts with `statement` ("SAVEPOINT",
// "RELEASE", "ROLLBACK", "COMMIT") fails as the engine would fail it.
void failNext(const char* statement);
}  // namespace unit

// Closes the shared connection of the file (ending the running unit by commit),
// so that the file can be renamed or deleted. Open databases and recordsets on it
// fail from now on; the next open makes a new connection.
void closeConnection(const QString& path);
// Closes the file's connection with its log folded back first, so that the
// file alone is the whole database (it can then be moved on its own). Fails
// as the engine failed when the log cannot be folded (a full disk).
void closeWhole(const QString& path);
// Closes every connection (the end of the program): each file is left whole,
// its log folded back.
void closeAllConnections();
// Copies a database file whole, through SQLite's online backup, into a temporary
// file renamed over the destination. Commits the running unit first.
void copyDatabase(const QString& sourcePath, const QString& destinationPath);
// Removes a database file with its companion files.
bool removeDatabaseFiles(const QString& path);
// Whether a file is a whole database holding every one of the tables: it
// opens, passes the engine's integrity check and has them all. Read only; the
// shared connections are not touched.
bool isWholeDatabase(const QString& path, const QStringList& tables);

// What a look at a database file found. The engine's answer decides: a file
// busy or locked is in use by another program, a full disk is a full disk, a
// file that does not read as a database or fails the engine's quick check is
// damaged, and any other failure leaves it unreadable for now.
enum class FileState { Sound, Damaged, InUse, DiskFull, Unreadable };
FileState fileStateOf(int resultCode, int systemError);

// A read-only look at a database file through a connection of its own (the
// shared connections are not touched). It waits for a lock as the game does.
class FileLook {
public:
    // Opens the file and runs the engine's quick check.
    explicit FileLook(const QString& path);
    ~FileLook();
    FileLook(const FileLook&) = delete;
    FileLook& operator=(const FileLook&) = delete;

    FileState state() const { return state_; }
    // The engine's words for a state other than Sound.
    const QString& detail() const { return detail_; }
    // Every table's columns, by table name (empty unless sound).
    const std::map<QString, QStringList>& columns() const { return columns_; }
    // Their declared types, in the same order (empty where none is declared).
    const std::map<QString, QStringList>& declaredTypes() const { return types_; }
    // Everything else the file's schema names (views, indexes, triggers): its
    // kind, by name (empty unless sound).
    const std::map<QString, QString>& others() const { return others_; }
    // The first row of a query, as numbers (NaN where it holds no value);
    // nullopt when the file fails it (the state then says why).
    std::optional<std::vector<double>> numbers(const QString& sql);

private:
    void failed(int rc);
    sqlite3* db_ = nullptr;
    FileState state_ = FileState::Sound;
    QString detail_;
    std::map<QString, QStringList> columns_;
    std::map<QString, QStringList> types_;
    std::map<QString, QString> others_;
};

// Whether a write could begin on the file now, waiting for a lock as the game
// does; Sound when it could. Nothing is written.
FileState probeWrite(const QString& path, QString* detail = nullptr);

// How long the game's connections wait for a lock another program holds
// before the statement fails as busy (milliseconds; tests shorten it).
void setLockWait(int milliseconds);
int lockWait();

// Renames a database file over another (companion files of the target go
// first), and makes the new name last.
bool renameDatabase(const QString& from, const QString& to);

// Plain files, each step made to last before the next one begins.
// Copies a file byte for byte to a new name (replacing what was there). On
// failure `systemError`, when given, gets the system's reason (errno).
bool copyFileDurably(const QString& from, const QString& to, int* systemError = nullptr);
// Gives a file a second name (a hard link, or a copy where the disk has none).
bool keepFileAs(const QString& from, const QString& to, int* systemError = nullptr);
// Makes the renames and removals in a file's folder last.
void syncFolderOf(const QString& path);
// Whether two names are one file.
bool sameFile(const QString& a, const QString& b);

// A game file held by one running copy of the game. The hold goes with the
// file itself, whatever name or folder it is reached by, and ends with the
// program; no lock file is involved.
class FileHold {
public:
    enum Result { Held, HeldElsewhere, Failed };
    FileHold() = default;
    ~FileHold() { release(); }
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;
    // Holds the file (created empty when missing).
    Result take(const QString& path);
    void release();
    // Moves the hold to the file that now has the name, if it was replaced.
    void follow();
    const QString& path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};
// The game's own hold: taken at the start, moved along when the game file is
// replaced (rollback, new career), given up at the end.
FileHold& gameHold();

// Each finished step of the backup copy, of the rollback swap and of keeping a
// file is told here by name, and so is a plain copy once part of it is written
// ("copy-under-way"): the crash test stops the program between two of them.
using StepHook = void (*)(const char* step);
void setStepHook(StepHook hook);
void stepDone(const char* step);

}  // namespace dao
