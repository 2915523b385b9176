// The criteria of FindFirst and FindNext: taken apart once per text, then
// judged on the rows the connection holds wherever that is possible.
//
// The judge's contract: on every condition it accepts it agrees with SQLite
// (the same rows match, in the same order), and whatever it cannot judge alike
// (a value the engine would compare by its own rules, such as text in a number
// field) it hands to SQLite as the criterion's SQL. The test
// PlatformDatabase.SearchesFindWhatTheEngineFinds (tests/platform/DatabaseTest.cpp)
// holds the two to the same answers.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"

#include <QRegularExpression>

namespace dao {

using namespace detail;

void Recordset::FindFirst(const QString& criteria) { find(criteria, 0); }

void Recordset::FindNext(const QString& criteria)
{
    check();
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
        if (cell.type != SQLITE_TEXT) return std::nullopt;
        order = CaseCompareUtf8(cell.bytes.data(), static_cast<int>(cell.bytes.size()), c.text.constData(),
                                static_cast<int>(c.text.size()));
    } else {
        if (cell.type != SQLITE_INTEGER && cell.type != SQLITE_FLOAT) return std::nullopt;
        const long double value = cell.type == SQLITE_INTEGER ? static_cast<long double>(cell.i) : cell.d;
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

const Recordset::Criteria& Recordset::criteriaOf(const QString& criteria) const
{
    if (const auto known = table_->criteria.find(criteria); known != table_->criteria.end()) return known->second;

    // Conditions "field op literal" (op one of = <> < > <= >=), joined by AND or OR.
    static const QRegularExpression form(QStringLiteral(R"(^\s*\[?(\w+)\]?\s*(<>|<=|>=|=|<|>)\s*(.*?)\s*$)"));
    Criteria parsed;
    bool alone = true;  // every condition can be judged on the rows held
    const std::vector<QString> parts = splitCriteria(criteria);
    for (std::size_t p = 0; p < parts.size(); ++p) {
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
            const bool nonZero = isTrue == (op == QLatin1String("="));
            parsed.where += nonZero ? QStringLiteral("<>0") : QStringLiteral("=0");
            condition.kind = Criteria::Truth;
            condition.op = nonZero ? Criteria::Ne : Criteria::Eq;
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
            text.replace(QString(2, literal.front()), QString(literal.front()));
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

    if (c.alone) {
        // Judged on the rows the connection holds, in this recordset's order.
        const Rows& rows = rowsOf(*conn_, *table_);
        bool judged = true;
        std::size_t next = 0;  // where the next key is likely held: keys mostly follow stored order
        for (std::size_t i = from; i < keys_.size() && judged; ++i) {
            std::size_t index = next;
            if (index >= rows.rowids.size() || rows.rowids[index] != keys_[i]) {
                const auto found = rows.indexOf(keys_[i]);
                if (!found) continue;  // deleted
                index = *found;
            }
            next = index + 1;
            const std::vector<Cell>& row = *rows.cells[index];
            // OR of groups of AND: `orBefore` lists where each new group starts.
            bool any = false;
            std::size_t g = 0;
            for (std::size_t start = 0; start < c.conditions.size() && !any && judged;) {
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

    const std::string sql = ("SELECT rowid FROM " + quoteIdent(table_->name) + " WHERE " + c.where).toStdString();
    sqlite3_stmt* stmt = prepare(*conn_, sql, "DAO.Recordset");
    for (std::size_t i = 0; i < c.parameters.size(); ++i) bind(stmt, static_cast<int>(i) + 1, c.parameters[i]);
    std::vector<std::int64_t> matches;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) matches.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) failSqlite(conn_->db, rc, "DAO.Recordset");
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

}  // namespace dao
