// Values to and from storage. What a field holds follows its declared type:
// text stays text, a Boolean is stored as 1 or 0, a date as ISO text (and as
// dd/MM/yyyy wherever it becomes text), and a value the type cannot take is a
// conversion error or an overflow, never a silent change. A written value, as
// the rows held keep it, is what the file gives back.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <cmath>
#include <limits>

namespace dao {

using namespace detail;

namespace detail {

// Binds by the Qt type: null or invalid becomes SQL NULL, Bool becomes 1 or 0, the four integer
// types become a 64-bit integer, Double and Float become a real, and anything else becomes its
// text in UTF-8.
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
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this
            // block ends.
            sqlite3_bind_text(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
    }
}

// Copies the column by its storage class. Text and blob bytes go into cell.bytes, because SQLite's
// pointers last only until the statement moves on. A NULL sets only the type.
void readCell(sqlite3_stmt* stmt, int i, Recordset::Cell& cell)
{
    cell.type = sqlite3_column_type(stmt, i);
    switch (cell.type) {
        case SQLITE_INTEGER: cell.i = sqlite3_column_int64(stmt, i); break;
        case SQLITE_FLOAT: cell.d = sqlite3_column_double(stmt, i); break;
        case SQLITE_TEXT:
            // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that
            // of the UTF-8 text.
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
    switch (cell.type) {
        case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(cell.i));
        case SQLITE_FLOAT: return QVariant(cell.d);
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
        case SQLITE_NULL: return QVariant();
        // Anything else, a blob, comes back as raw bytes.
        default: return QVariant(QByteArray(cell.bytes.data(), static_cast<qsizetype>(cell.bytes.size())));
    }
}

// What a written value (see toStorage) reads back as.
void storeCell(const QVariant& v, Recordset::Cell& cell)
{
    // toStorage gives qlonglong for Booleans and integers, double for Currency, Single and Double,
    // and QString for text and dates. So only LongLong and Double become numbers here, and any
    // other type is kept as its text.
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

// Reads one column straight into a variant, using a temporary cell.
QVariant column(sqlite3_stmt* stmt, int i)
{
    Recordset::Cell cell;
    readCell(stmt, i, cell);
    return cellVariant(cell);
}

// The names used when declaring columns. Both text types carry NOCASE, and a type outside the
// switch falls back to text.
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
    // The empty result for other types lets a caller append the clause without checking the type.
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
    // Only the first word, upper-cased, is looked up, so "text collate nocase" gives dbText. An
    // unknown word such as "VARCHAR" also gives dbText.
    return map.value(declared.section(QLatin1Char(' '), 0, 0).toUpper(), dbText);
}

}  // namespace detail

// For example, dbText gives "TEXT COLLATE NOCASE", which is cut to "TEXT".
QString declaredTypeName(FieldType type)
{
    // The collation the game declares after a text type is not part of it.
    return QString::fromLatin1(declaredType(type)).section(QLatin1Char(' '), 0, 0);
}

namespace {
[[noreturn]] void conversionError(const QString& field)
{
    fail(err::ConversionError, "DAO.Field", QStringLiteral("Data type conversion error in field '%1'.").arg(field));
}

[[noreturn]] void typeMismatch()
{
    throw GameError(vberr::TypeMismatch, QStringLiteral("DAO.Field"), QStringLiteral("Type mismatch"));
}
}  // namespace

namespace detail {

std::optional<double> numberOf(const QVariant& v)
{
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
    // Null is stored as null whatever the column's type.
    if (value.isNull()) return QVariant();
    switch (col.type) {
        case dbText:
        // Text takes Value::toString's form, so a Boolean is stored as "True" or "False".
        case dbMemo: return value.toString();
        case dbBoolean: {
            auto n = numberOf(v);
            if (!n) conversionError(col.name);
            // Any nonzero number, including -1 for True, is stored as 1.
            return QVariant(qlonglong(*n != 0 ? 1 : 0));
        }
        case dbByte:
        case dbInteger:
        case dbLong: {
            auto n = numberOf(v);
            // NaN is refused here, because it would pass both range comparisons below.
            if (!n || std::isnan(*n)) conversionError(col.name);
            const double lo = col.type == dbByte ? 0 : col.type == dbInteger ? -32768.0 : -2147483648.0;
            const double hi = col.type == dbByte ? 255 : col.type == dbInteger ? 32767.0 : 2147483647.0;
            // nearbyint uses the current rounding mode, which by default rounds halves to even:
            // 2.5 gives 2 and 3.5 gives 4. For a Byte column, 255.4 gives 255, while 255.6 gives
            // 256 and overflows.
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
            // The number is stored as it is; a Single column does not round it to single
            // precision.
            return QVariant(*n);
        }
        case dbDate: {
            QDate d;
            // A date may come as a QDate, as text DateFromText can read, or as a serial number.
            // Any other value leaves d invalid.
            if (v.typeId() == QMetaType::QDate)
                d = v.toDate();
            else if (v.typeId() == QMetaType::QString)
                d = DateFromText(v.toString());
            else if (auto n = numberOf(v))
                d = DateFromSerial(*n);
            if (!d.isValid()) conversionError(col.name);
            // Stored as ISO text, yyyy-MM-dd.
            return QVariant(d.toString(Qt::ISODate));
        }
    }
    // Reached only for a type outside the cases above; the value is passed through unchanged.
    return v;
}

QVariant fromStorage(FieldType type, const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull()) return QVariant();
    switch (type) {
        // Any nonzero stored number reads as true.
        case dbBoolean: return QVariant(stored.toLongLong() != 0);
        case dbByte:
        case dbInteger:
        case dbLong: return QVariant(static_cast<int>(stored.toLongLong()));
        case dbCurrency:
        case dbSingle:
        case dbDouble: return QVariant(stored.toDouble());
        case dbDate: {
            // Text that is not an ISO date reads back as null, not as an error.
            const QDate d = QDate::fromString(stored.toString(), Qt::ISODate);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case dbText:
        case dbMemo:
            // A real number found in a text column is turned into text by CStr, not by QVariant's
            // own conversion.
            if (stored.typeId() == QMetaType::Double) return QVariant(CStr(stored.toDouble()));
            return QVariant(stored.toString());
    }
    return stored;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Value
// ---------------------------------------------------------------------------

double Value::toDouble() const
{
    // Null, and text that is empty or only spaces, read as 0. Any other value that is not a number
    // is a type mismatch.
    if (isNull()) return 0;
    if (v_.typeId() == QMetaType::QString && v_.toString().trimmed().isEmpty()) return 0;
    if (auto n = numberOf(v_)) return *n;
    typeMismatch();
}

// The double is rounded by CRound.
long long Value::toLong() const { return CRound(toDouble()); }

int Value::toInt() const
{
    const long long n = toLong();
    // A result outside the range of int raises the runtime's Overflow error.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw GameError(vberr::Overflow, QStringLiteral("DAO.Field"), QStringLiteral("Overflow"));
    return static_cast<int>(n);
}

bool Value::toBool() const
{
    // Null reads as false. Text "true" or "false" and numbers go through numberOf, where any
    // nonzero number is true.
    if (isNull()) return false;
    if (v_.typeId() == QMetaType::Bool) return v_.toBool();
    if (auto n = numberOf(v_)) return *n != 0;
    typeMismatch();
}

QString Value::toString() const
{
    if (isNull()) return QString();
    switch (v_.typeId()) {
        case QMetaType::Bool: return v_.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Int:
        case QMetaType::LongLong: return QString::number(v_.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: return CStr(v_.toDouble());
        // Dates go through DateText, and doubles through CStr, so the text matches the runtime's
        // forms.
        case QMetaType::QDate: return DateText(v_.toDate());
        default: return v_.toString();
    }
}

QDate Value::toDate() const
{
    if (isNull()) return QDate();
    if (v_.typeId() == QMetaType::QDate) return v_.toDate();
    // Text that DateFromText rejects is a type mismatch, even if it holds a number, because the
    // numeric branch below is never reached for text.
    if (v_.typeId() == QMetaType::QString) {
        const QDate d = DateFromText(v_.toString());
        if (d.isValid()) return d;
        typeMismatch();
    }
    // Numbers and Booleans are read as serial dates.
    if (auto n = numberOf(v_)) return DateFromSerial(*n);
    typeMismatch();
}

}  // namespace dao
