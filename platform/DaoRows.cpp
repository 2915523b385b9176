// The rows held per table, and the recordsets that walk and write them. A
// connection reads a table's rows once, in stored order; every write through a
// recordset (Update, AddNew, Delete) makes the same change to the rows held, so
// they stay equal to the file. Work undone, a change of the table's fields or a
// write by another connection makes them read again. A recordset is a keyset:
// its rowids are read when it opens, its fields when they are asked for.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <QRegularExpression>

namespace dao {

using namespace detail;

namespace detail {

// The table's rows, read from the file.
Recordset::Rows& readRows(Connection& c, const Recordset::Table& t)
{
    // Refills the shared Rows in place, so every definition of the table sees the new read. loaded
    // stays false during the read, so a failure leaves the rows not current.
    Recordset::Rows& rows = *t.rows;
    rows.loaded = false;
    rows.rowids.clear();
    rows.cells.clear();
    sqlite3_stmt* stmt = prepare(c, t.selectAll, "DAO.Recordset");
    // Column 0 of selectAll is the rowid, so the fields are the rest; max keeps a statement with
    // no columns from giving a negative width.
    rows.width = static_cast<std::size_t>(std::max(0, sqlite3_column_count(stmt) - 1));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.rowids.push_back(sqlite3_column_int64(stmt, 0));
        // Each row gets its own shared vector, which is what lets writable copy a row that an Edit
        // still holds.
        std::vector<Recordset::Cell>& row =
            *rows.cells.emplace_back(std::make_shared<std::vector<Recordset::Cell>>(rows.width));
        for (std::size_t i = 0; i < rows.width; ++i) readCell(stmt, static_cast<int>(i) + 1, row[i]);
    }
    sqlite3_reset(stmt);
    // On error the rows are emptied and left not loaded, so the next rowsOf reads them again.
    if (rc != SQLITE_DONE) {
        rows.rowids.clear();
        rows.cells.clear();
        failSqlite(c.db, rc, "DAO.Recordset");
    }
    rows.loaded = true;
    rows.epoch = g_generation;
    // Bumping version makes every recordset that cached a row index search again.
    ++rows.version;
    return rows;
}

}  // namespace detail

// Accepts a bare table name or SELECT * FROM T with an optional ORDER BY F, brackets optional and
// case ignored; e.g. select * from [Hero] order by Name gives table Hero and order field Name. Any
// other text with a space fails as an unknown table. Only dynaset, or no type given, is allowed.
std::shared_ptr<Recordset> EngineDb::OpenRecordset(const QString& source, std::optional<int> type)
{
    checkOpen(conn_, "DAO.Database");
    if (type && *type != dbOpenDynaset)
        fail(vberr::InvalidProcedureCall, "DAO.Database", QStringLiteral("Invalid argument."));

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

    // Outside a unit, held data is checked against the file before touch may begin one.
    if (!conn_->inTxn) refresh(*conn_);
    touch(conn_);
    std::shared_ptr<Recordset> rs(new Recordset);
    rs->conn_ = conn_;
    rs->table_ = tableInfo(*conn_, tableName, "DAO.Database");
    if (orderField.isEmpty()) {
        // The keys are a copy, so later inserts and deletes in the held rows do not change this
        // recordset's keyset.
        rs->keys_ = rowsOf(*conn_, *rs->table_).rowids;
        return rs;
    }
    // fieldIndex fails on an unknown field, so idx can index columns.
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
    if (pos_ >= keys_.size()) fail(err::NoCurrentRecord, "DAO.Recordset", QStringLiteral("No current record."));
}

// A string whose data is not mutable is looked up by the address of its text, with its length
// stored beside it; an entry is used only when the length matches too. Other strings go through
// spelledIndex.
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

// The exact spelling is tried first, then the lower-case name. A spelling is cached only after it
// is found, so an unknown name fails on every call.
int Recordset::spelledIndex(const QString& field) const
{
    if (const auto known = table_->spelt.constFind(field); known != table_->spelt.constEnd()) return known.value();
    const auto it = table_->index.constFind(field.toLower());
    if (it == table_->index.constEnd())
        fail(err::UnknownField, "DAO.Fields", QStringLiteral("Item not found in this collection. (%1)").arg(field));
    table_->spelt.insert(field, it.value());
    return it.value();
}

// The cached index is reused while the key and the rows' version are unchanged; a version bump
// from a read, insert or delete forces a new search. A key no longer in the rows raises
// RecordDeleted.
const std::vector<Recordset::Cell>& Recordset::currentRow() const
{
    const std::int64_t key = keys_[pos_];
    touch(conn_);
    const Rows& rows = rowsOf(*conn_, *table_);
    if (rowVersion_ != rows.version || rowKey_ != key) {
        const auto index = rows.indexOf(key);
        if (!index) fail(err::RecordDeleted, "DAO.Recordset", QStringLiteral("Record is deleted."));
        rowKey_ = key;
        rowIndex_ = *index;
        rowVersion_ = rows.version;
    }
    return *rows.cells[rowIndex_];
}

// A field set during Edit or AddNew reads from the buffer. An unset field reads Null under AddNew
// and from the row taken at Edit under Edit; otherwise the value comes from the current row.
Value Recordset::get(const QString& field) const
{
    check();
    const int idx = fieldIndex(field);
    const FieldType type = table_->columns[idx].type;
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
    buffer_[idx] = toStorage(table_->columns[idx], value);
    dirty_[idx] = true;
}

void Recordset::Edit()
{
    checkCurrent();
    currentRow();
    // editRow_ shares the row. A later write through writable copies it first, so this Edit keeps
    // reading the row as it was at Edit.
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
    mode_ = Mode::AddNew;
}

void Recordset::CancelUpdate()
{
    check();
    mode_ = Mode::None;
}

// Edit updates only the changed columns by rowid; AddNew inserts the changed columns, or DEFAULT
// VALUES when none changed. The text is cached per table by mode and changed indices, e.g. an Edit
// of columns 0 and 3 has key E0,3, and binds two values, then the rowid.
void Recordset::Update()
{
    check();
    if (mode_ == Mode::None)
        fail(err::UpdateWithoutEdit, "DAO.Recordset", QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    std::vector<int> changed;
    std::string key(1, mode_ == Mode::Edit ? 'E' : 'A');
    for (std::size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]) {
            changed.push_back(static_cast<int>(i));
            key += std::to_string(i) + ',';
        }

    touch(conn_);
    // An Edit with nothing changed ends without any statement.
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
    if (mode_ == Mode::Edit) sqlite3_bind_int64(stmt, param, keys_[pos_]);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    // failSqlite raises before mode_ is reset, so the buffer stays for another Update or a
    // CancelUpdate.
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Recordset");

    // The rows the connection holds take the same change.
    Rows& rows = *table_->rows;
    // Rows that are not current are left alone; they are read again on next use.
    const bool held = rows.current();
    if (mode_ == Mode::AddNew) {
        const std::int64_t added = sqlite3_last_insert_rowid(conn_->db);
        // The new key goes at the end of this recordset's keys, whatever its order. In the held
        // rows it is inserted at its sorted place, so rowids stay ascending.
        keys_.push_back(added);
        if (held) {
            std::vector<Cell> row(rows.width);
            for (int idx : changed)
                if (static_cast<std::size_t>(idx) < row.size()) storeCell(buffer_[idx], row[idx]);
            const auto at = std::lower_bound(rows.rowids.begin(), rows.rowids.end(), added);
            rows.cells.insert(rows.cells.begin() + (at - rows.rowids.begin()),
                              std::make_shared<std::vector<Cell>>(std::move(row)));
            rows.rowids.insert(at, added);
            // Rows after the insertion point moved, so cached indices must be searched again.
            ++rows.version;
        }
    } else if (held) {
        // Dropping editRow_ first leaves this recordset no longer sharing the row, so writable
        // does not copy it needlessly.
        editRow_.reset();
        if (const auto index = rows.indexOf(keys_[pos_])) {
            std::vector<Cell>& row = rows.writable(*index);
            for (int idx : changed)
                if (static_cast<std::size_t>(idx) < row.size()) storeCell(buffer_[idx], row[idx]);
        }
    }
    mode_ = Mode::None;
}

// Deletes the current row by rowid. Zero changes means another write removed it already. The key
// stays in keys_, so reading at this position afterwards raises RecordDeleted until the recordset
// moves on.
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
    if (sqlite3_changes(conn_->db) == 0)
        fail(err::RecordDeleted, "DAO.Recordset", QStringLiteral("Record is deleted."));
    Rows& rows = *table_->rows;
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
    // Moving drops any pending Edit or AddNew without writing it.
    if (keys_.empty()) fail(err::NoCurrentRecord, "DAO.Recordset", QStringLiteral("No current record."));
    mode_ = Mode::None;
    pos_ = 0;
}

void Recordset::MoveNext()
{
    checkCurrent();
    mode_ = Mode::None;
    // May step one past the last key, where eof becomes true and checkCurrent fails.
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
    // Counts keys, including those of rows deleted since the recordset opened.
    return static_cast<int>(keys_.size());
}

void Recordset::Close()
{
    open_ = false;
    editRow_.reset();
    // Dropping the connection makes every later call fail in check.
    conn_.reset();
}

}  // namespace dao
