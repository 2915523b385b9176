/*
 * Turns game-file records into the magazine screen's texts: the boxer score and its zero-filled
 * key, the fixed texts and masthead, the list of a class's fight bills, and its top-twenty
 * ratings. A boxer's record goes through scorefields and boxerscore into a ratingrow line that
 * starts with his score key. These lines are added to the Magazine's SortBuffer, whose text order
 * then puts the best boxers last. The buffer sorts lazily, on the first read after any add, and
 * weightrankings reads it from the end.
 */
#include "magazine/ModBoxmag.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <algorithm>
#include <array>

namespace ModBoxmag {

// ---------------------------------------------------------------------------
// Sorting buffer

void SortBuffer::clear()
{
    lines_.clear();
    sorted_ = true;
}

void SortBuffer::add(const QString& line, int tag)
{
    // The line is case-folded once here, so sorting compares the stored folded text; marking the
    // buffer unsorted makes the next read sort it.
    lines_.push_back({line, line.toCaseFolded(), tag});
    sorted_ = false;
}

void SortBuffer::sort() const
{
    // After the first read that follows an add, later reads reuse the order; clear sets this flag
    // because an empty buffer is already in order.
    if (sorted_) return;
    // Stable, so lines that compare equal stay in the order they came in, as
    // they would when each is inserted behind its equals. The order is the
    // game's one case rule (CaseLess): character codes after case folding,
    // with each line folded once instead of at every comparison.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
        return QString::compare(a.folded, b.folded, Qt::CaseSensitive) < 0;
    });
    sorted_ = true;
}

const QString& SortBuffer::line(int position) const
{
    sort();
    // at() throws std::out_of_range for a position outside 0 to count()-1.
    return lines_.at(static_cast<std::size_t>(position)).text;
}

int SortBuffer::tag(int position) const
{
    sort();
    return lines_.at(static_cast<std::size_t>(position)).tag;
}

// ---------------------------------------------------------------------------
// Boxer score

namespace {
int field(const dao::Recordset& rs, const char* name) { return rs.get(QString::fromLatin1(name)).toInt(); }

// Floor division for whole numbers of either sign.
long long floordiv(long long a, long long b)
{
    long long q = a / b;
    // Division truncates toward zero, so a nonzero remainder with mixed signs needs one step down:
    // floordiv(-3, 5) gives q = 0, then -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

ScoreFields scorefields(const dao::Recordset& rs)
{
    ScoreFields f;
    f.wins = field(rs, "wins");
    f.losses = field(rs, "losses");
    f.draws = field(rs, "draws");
    f.kos = field(rs, "kos");
    f.rank = field(rs, "rank");
    f.gbfrank = field(rs, "gbfrank");
    f.power = field(rs, "power");
    f.defence = field(rs, "defence");
    f.speed = field(rs, "speed");
    f.accuracy = field(rs, "accuracy");
    f.resistance = field(rs, "resistance");
    return f;
}

int boxerscore(const ScoreFields& f)
{
    // Five times the total in whole numbers: the attributes count a fifth each.
    const long long record = static_cast<long long>(f.wins) + f.kos + f.draws - f.losses;
    // The default ranks of 100 each add nothing; ranks of 1 and 1 add 198.
    const long long ranks = 200 - (static_cast<long long>(f.rank) + f.gbfrank);
    const long long attributes = static_cast<long long>(f.power) + f.defence + f.speed + f.accuracy + f.resistance;
    const long long total5 = 5 * (record + ranks) + attributes;
    // Nearest whole number: fifths of .2 and .4 go down, .6 and .8 go up.
    const long long score = floordiv(total5 + 2, 5);
    // A negative total is clamped to 0, so a score key never carries a minus sign.
    return score < 0 ? 0 : static_cast<int>(score);
}

QString zerofilled(long long value, int width)
{
    // The sign is taken off first so the zeros go between the sign and the digits: -42 at width 4
    // gives "-0042". A number longer than the width keeps all its digits.
    const QString digits = CStr(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(width, QLatin1Char('0'));
}

// The last argument makes longer text be cut to exactly `width`.
QString column(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

// ---------------------------------------------------------------------------
// Fixed texts and the masthead

const QStringList& weightlinks()
{
    static const QStringList links = [] {
        QStringList l;
        // There is one link for each class from 1 to ClassCount, built on the first call and
        // reused after that.
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c) l << QString::fromLatin1(ModWeightCount::names(c).table);
        return l;
    }();
    return links;
}

const QStringList& indexlinks()
{
    static const QStringList links = {
        QStringLiteral("Name"),          QStringLiteral("Nationality"), QStringLiteral("Age"),
        QStringLiteral("Combined Rank"), QStringLiteral("Wins"),        QStringLiteral("Losses"),
        QStringLiteral("Draws"),         QStringLiteral("KOs"),         QStringLiteral("Best Pound For Pound")};
    return links;
}

QString welcometext()
{
    static const char* const lines[] = {
        "Welcome to the Gloveline Online Magazine.",
        "We are your 'one-stop' Online magazine for all the information you need in the world of Boxing.",
        "",
        "",
        "Never miss a fight again!",
        "Clicking on the Weight Links will show you the last four Fightbills in a list above.",
        "Simply click the Fighbill and the highlights will be displayed here.",
        "",
        "",
        "If you need information we have it covered!",
        "Clicking on any of the Index Links will show you details in a list above.",
        "Select the Boxer you want to view and their details will be displayed here.",
        "",
    };
    QString text;
    // Every line, empty ones included, ends in CR LF, so the empty entries show as blank lines.
    for (const char* line : lines) text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

Masthead masthead(const QDate& date)
{
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // An invalid date raises the type-mismatch error instead of indexing the tables.
    if (!date.isValid())
        throw GameError(vberr::TypeMismatch, QStringLiteral("frmBoxmag"), QStringLiteral("Type mismatch"));
    // The table starts at Sunday, so Weekday's value 1 selects Sunday and 7 selects Saturday.
    const QString weekday = QString::fromLatin1(weekdays[Weekday(date) - 1]);
    const QString month = QString::fromLatin1(months[date.month() - 1]);
    const QString crlf = QStringLiteral("\r\n");
    Masthead m;
    m.date = weekday + crlf + month + QStringLiteral(" ") + CStr(date.day()) + crlf + CStr(date.year());
    m.issue = QStringLiteral("Current Issue:") + crlf + month + crlf + CStr(date.year());
    return m;
}

Masthead currentissue()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    ERL(2);
    return masthead(rs->get(QStringLiteral("datecount")).toDate());
    TRAIL_END("frmBoxmag.setdisplay")
}

// ---------------------------------------------------------------------------
// Fight bills

namespace {
QString reportfield(int weight, int week)
{
    // The field name is the class's singular name followed by the week number, for weeks 1 to 4.
    return QString::fromLatin1(ModWeightCount::names(weight).singular) + CStr(week);
}

// A stored report counts when its text is greater than a single blank.
bool stored(const QString& report) { return QString::compare(report, QStringLiteral(" "), Qt::CaseSensitive) > 0; }

// The report fields of class `weight` that hold a report, in week order.
QStringList reports(int weight)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
    QStringList out;
    for (int week = 1; week <= 4; ++week) {
        const QString report = rs->get(reportfield(weight, week)).toString();
        // Reports that are empty or only a single blank are skipped, so the result can hold fewer
        // than four.
        if (stored(report)) out << report;
    }
    return out;
}

constexpr int kEntryWidth = 14;
}  // namespace

QStringList details(Magazine& mag)
{
    TRAIL_BEGIN
    ERL(1);
    mag.lstTemp.clear();
    mag.boxers.clear();
    mag.indexmode = 0;
    ERL(2);
    // Only the first 14 characters are kept, and the buffer orders them by text rather than by
    // week. The header is row 0, so buffer position i becomes list row i+1.
    for (const QString& report : reports(mag.magweight)) mag.lstTemp.add(report.left(kEntryWidth));
    ERL(3);
    QStringList rows{QStringLiteral("- Select Fightbill to view details:")};
    for (int i = 0; i < mag.lstTemp.count(); ++i) rows << mag.lstTemp.line(i);
    return rows;
    TRAIL_END("frmBoxmag.details")
}

// ---------------------------------------------------------------------------
// Ratings

namespace {
// The widths of a rating's name, nation, record and champion mark, each filled
// with blanks (or cut) to its width.
constexpr std::array<int, 4> kRatingWidths = {25, 20, 12, 18};
}  // namespace

QString championmark(int rank, int gbfrank)
{
    // Both titles are checked first; otherwise a double champion would get only the UBC mark.
    if (rank == 1 && gbfrank == 1) return QStringLiteral("* UBC/DOD Champion");
    if (rank == 1) return QStringLiteral("* UBC Champion");
    if (gbfrank == 1) return QStringLiteral("* DOD Champion");
    return QString();
}

QString ratingrow(const dao::Recordset& rs)
{
    const ScoreFields f = scorefields(rs);
    const QString name =
        rs.get(QStringLiteral("Fname")).toString() + QStringLiteral(" ") + rs.get(QStringLiteral("sName")).toString();
    const QString nation = QStringLiteral("(") + rs.get(QStringLiteral("nation")).toString() + QStringLiteral(")");
    const QString record = CStr(f.wins) + QStringLiteral("-") + CStr(f.losses) + QStringLiteral("-") + CStr(f.draws) +
                           QStringLiteral("(") + CStr(f.kos) + QStringLiteral(")");
    // The score key comes first so the text sort orders lines by score. Four zero-filled digits
    // keep that order right for scores below 10000. The tab marks where the shown part begins.
    return scorekey(boxerscore(f), 4) + QStringLiteral("\t") + column(name, kRatingWidths[0]) +
           column(nation, kRatingWidths[1]) + column(record, kRatingWidths[2]) +
           column(championmark(f.rank, f.gbfrank), kRatingWidths[3]);
}

QStringList ratingcolumns(const QString& line)
{
    // A line counts as numbered only when the text before the first ") " is not empty and is all
    // digits.
    const qsizetype close = line.indexOf(QStringLiteral(") "));
    bool numbered = close > 0;
    for (qsizetype i = 0; numbered && i < close; ++i) numbered = line.at(i).isDigit();
    if (!numbered) return {line};
    const auto trimmed = [](QString t) {
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return t;
    };
    const QString rest = line.mid(close + 2);
    // The first column keeps the number with its parenthesis, for example "12)". The rest starts
    // after the ") ".
    QStringList columns{line.left(close + 1)};
    qsizetype at = 0;
    // The name, the nation and the record at their widths; the mark is the rest.
    for (std::size_t k = 0; k + 1 < kRatingWidths.size(); ++k) {
        columns << trimmed(rest.mid(at, kRatingWidths[k]));
        at += kRatingWidths[k];
    }
    columns << trimmed(rest.mid(at));
    return columns;
}

QString weightrankings(Magazine& mag)
{
    TRAIL_BEGIN
    ERL(1);
    mag.lstTemp.clear();
    // The class is passed to weightcounter before the query, which then reads gs().weighttable and
    // gs().weightsingular.
    ModWeightCount::weightcounter(mag.magweight);
    ERL(2);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs =
        db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [name]"));
    ERL(3);
    // Rows come in name order, but the buffer re-sorts them by score key. Boxers with equal scores
    // keep ascending name order, so reading from the end lists them in reverse name order.
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) mag.lstTemp.add(ratingrow(*rs));
    ERL(4);
    QString text = QStringLiteral("Gloveline World ") + gs().weightsingular + QStringLiteral(" Ratings:\r\n");
    // The best twenty are the last twenty lines, best first. The key (four
    // digits and the tab) is not shown.
    const int last = mag.lstTemp.count() - 1;
    // The i-th best is at position last-(i-1). The loop stops at twenty or at the first line, so a
    // class with fewer boxers gives fewer rows.
    for (int i = 1; i <= 20 && last - (i - 1) >= 0; ++i) {
        const QString row = mag.lstTemp.line(last - (i - 1));
        // Skipping past the tab drops the score key, so the ratings show the name, nation, record
        // and mark columns only.
        text += QStringLiteral("\r\n") + CStr(i) + QStringLiteral(") ") + row.mid(row.indexOf(QLatin1Char('\t')) + 1);
    }
    return text;
    TRAIL_END("frmBoxmag.weightrankings")
}

}  // namespace ModBoxmag
