#include "tools/soak/SoakCheck.h"

#include "frame/ModWeightCount.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace SoakCheck {

namespace {

// Owns one sqlite3 handle for the life of a check or read; `db` is null when the open failed, and
// callers test that before querying. Opening without SQLITE_OPEN_CREATE makes a missing file fail
// rather than be created empty.
struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const QString& path)
    {
        // sqlite3_open_v2 can hand back a handle even when it fails, so it is closed before `db`
        // is cleared; the handle is then closed only here.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        } else {
            // Waits up to 5000 ms on a locked database instead of failing at once with
            // SQLITE_BUSY.
            sqlite3_busy_timeout(db, 5000);
        }
    }
    // sqlite3_close on a null handle does nothing, so a failed open is destroyed without harm.
    ~Connection() { sqlite3_close(db); }
    // Copying is deleted so that only one object ever closes the handle.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

using Row = std::function<void(sqlite3_stmt*)>;

// Runs a query and hands every row to `row`; false when the query fails.
bool query(sqlite3* db, const QString& sql, const Row& row)
{
    sqlite3_stmt* st = nullptr;
    // On a prepare failure `st` is null or unusable; finalizing it is harmless, and the caller
    // sees false.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    // True only when stepping ran to SQLITE_DONE, so an error partway through returns false even
    // after some rows reached `row`.
    return rc == SQLITE_DONE;
}

QString text(sqlite3_stmt* st, int col)
{
    // SQL NULL comes back as a null QString, which compares equal to an empty string in the checks
    // below.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? QString::fromUtf8(p) : QString();
}

// The SQL table name of class `c` as ModWeightCount gives it.
QString table(int c) { return QString::fromLatin1(ModWeightCount::names(c).table); }

// Qt's Other_Control category (Cc) covers tab, newline and the other C0 and C1 codes.
bool hasControl(const QString& s)
{
    for (const QChar ch : s)
        if (ch.category() == QChar::Other_Control) return true;
    return false;
}

std::optional<Broken> broken(const QString& rule, const QString& rows) { return Broken{rule, rows}; }

// Checks one class table; each step returns on the first failure, so a class reports at most one
// rule. The table name is wrapped in double quotes as an SQL identifier.
std::optional<Broken> classRules(sqlite3* db, int c)
{
    const QString t = table(c);
    const QString q = QStringLiteral("\"") + t + QStringLiteral("\"");
    // Stays -1 when the count query delivers no row.
    long long count = -1;
    if (!query(db, QStringLiteral("SELECT count(*) FROM ") + q,
               [&](sqlite3_stmt* st) { count = sqlite3_column_int64(st, 0); }))
        return broken(QStringLiteral("class table readable"), t);
    if (count != 100)
        return broken(QStringLiteral("100 rows per class"), t + QStringLiteral(": ") + QString::number(count));

    // With exactly 100 rows, no value outside 1..100 and no repeated value, the column is a
    // permutation of 1..100. Each row found is listed with its value.
    for (const char* field : {"rank", "gbfrank"}) {
        QStringList bad;
        // Every place 1-100 held exactly once.
        query(db,
              QStringLiteral("SELECT rowid, \"%1\" FROM %2 WHERE \"%1\" NOT BETWEEN 1 AND 100 OR \"%1\" IN "
                             "(SELECT \"%1\" FROM %2 GROUP BY \"%1\" HAVING count(*) > 1)")
                  .arg(QLatin1String(field), q),
              [&](sqlite3_stmt* st) {
                  bad << QStringLiteral("row %1 %2").arg(sqlite3_column_int64(st, 0)).arg(text(st, 1));
              });
        if (!bad.isEmpty())
            return broken(QStringLiteral("%1 a permutation of 1..100").arg(QLatin1String(field)),
                          t + QStringLiteral(": ") + bad.join(QStringLiteral(", ")));
    }

    QStringList players;
    query(db, QStringLiteral("SELECT rowid FROM ") + q + QStringLiteral(" WHERE player <> 0"),
          [&](sqlite3_stmt* st) { players << QStringLiteral("row %1").arg(sqlite3_column_int64(st, 0)); });
    // Only a second player row is reported; one or none passes.
    if (players.size() > 1)
        return broken(QStringLiteral("at most one player's boxer per class"),
                      t + QStringLiteral(": ") + players.join(QStringLiteral(", ")));

    // A booked boxer has exactly one opponent: his week and slot hold two boxers.
    QStringList cards;
    // Groups booked boxers by week and slot. Any group that is not a pair, or a slot outside 1..4,
    // is reported; for example a lone boxer with booked 2 and fightno 3 gives "week 2 slot 3 rows
    // 17".
    query(db,
          QStringLiteral("SELECT booked, fightno, count(*), group_concat(rowid) FROM ") + q +
              QStringLiteral(
                  " WHERE booked > 0 GROUP BY booked, fightno HAVING count(*) <> 2 OR fightno NOT BETWEEN 1 AND 4"),
          [&](sqlite3_stmt* st) {
              cards << QStringLiteral("week %1 slot %2 rows %3")
                           .arg(sqlite3_column_int(st, 0))
                           .arg(text(st, 1), text(st, 3));
          });
    if (!cards.isEmpty())
        return broken(QStringLiteral("one opponent per booked boxer, at most four bouts per card"),
                      t + QStringLiteral(": ") + cards.join(QStringLiteral("; ")));

    // The rules every row keeps, each a condition that names the rows breaking it.
    const struct {
        // The rule's text for the report, and a WHERE clause that selects the rows breaking it.
        // The multi-argument min and max are SQLite's scalar forms, and a comparison in
        // parentheses yields 0 or 1, so the offer rule counts how many of the four fields are -1.
        const char* rule;
        const char* where;
    } rowRules[] = {
        {"fights = wins + losses + draws, kos <= wins", "fights <> wins + losses + draws OR kos > wins"},
        {"recent fights = rwins + rlosses + rdraws, rkos <= rwins",
         "rfights <> rwins + rlosses + rdraws OR rkos > rwins"},
        {"no negative count", "min(wins, losses, draws, kos, fights, rwins, rlosses, rdraws, rkos, rfights) < 0"},
        {"booked and fightno set together",
         "(booked > 0) <> (fightno > 0) OR booked < 0 OR fightno NOT BETWEEN 0 AND 4"},
        {"the four offer fields all -1 or all an offer",
         "(contractfightsoffer = -1) + (contractrankoffer = -1) + (contractvalueoffer = -1) + "
         "(contractpercentoffer = -1) NOT IN (0, 4)"},
        // A boxer whose contract ends by its date still fights the bout booked
        // before: its purse goes to his value, so his value need not be 0.
        {"out of contract: contract terms 0",
         "contractfights = 0 AND (contractrank <> 0 OR contractvalue <> 0 OR contractpercent <> 0)"},
        {"value not negative", "value < 0 OR previousvalue < 0"},
        {"under contract: no demands",
         "contractfights > 0 AND (wantfights <> 0 OR wantrank <> 0 OR wantvalue <> 0 OR wantpercent <> 0)"},
        {"contract fields within their ranges",
         "contractfights < 0 OR contractpercent NOT BETWEEN 0 AND 100 OR contractrank < 0 OR contractvalue < 0"},
        {"attributes 0 to 100, endurance 0 to 1000",
         "min(power, defence, speed, accuracy, resistance) < 0 OR max(power, defence, speed, accuracy, resistance) > "
         "100 OR endurance NOT BETWEEN 0 AND 1000"},
        {"training levels 0 to 3, days and injury not negative",
         "min(trainendurance, trainpower, traindefence, trainspeed, trainaccuracy, trainresistance) < 0 OR "
         "max(trainendurance, trainpower, traindefence, trainspeed, trainaccuracy, trainresistance) > 3 OR "
         "traindays < 0 OR traininjury < 0"},
        {"an empty text is one space",
         "coalesce(sparemanager, '') = '' OR coalesce(injurymessage, '') = '' OR coalesce(injurytext, '') = '' OR "
         "coalesce(rhistory, '') = '' OR coalesce(history, '') = ''"},
        {"numbers where numbers are kept",
         "typeof(wins) = 'text' OR typeof(rank) <> 'integer' OR typeof(gbfrank) <> 'integer' OR typeof(value) = "
         "'text' OR typeof(contractvalue) = 'text' OR typeof(endurance) = 'text' OR typeof(booked) <> 'integer'"},
    };
    // Rules run in array order, and the first one with any offending rows is returned with all of
    // those rows.
    for (const auto& r : rowRules) {
        QStringList rows;
        query(db, QStringLiteral("SELECT rowid FROM ") + q + QStringLiteral(" WHERE ") + QLatin1String(r.where),
              [&](sqlite3_stmt* st) { rows << QStringLiteral("row %1").arg(sqlite3_column_int64(st, 0)); });
        if (!rows.isEmpty())
            return broken(QLatin1String(r.rule), t + QStringLiteral(": ") + rows.join(QStringLiteral(", ")));
    }

    // The player's boxer is managed under the player's name.
    QStringList stable;
    // Cross-joins each player row with GameData. IS NOT treats NULL as a value, so a NULL manager
    // against a set player name still counts as a mismatch.
    query(db,
          QStringLiteral("SELECT b.rowid FROM ") + q +
              QStringLiteral(" b, GameData g WHERE b.player <> 0 AND b.manager IS NOT g.playername"),
          [&](sqlite3_stmt* st) { stable << QStringLiteral("row %1").arg(sqlite3_column_int64(st, 0)); });
    if (!stable.isEmpty())
        return broken(QStringLiteral("the player's boxer has the player as manager"),
                      t + QStringLiteral(": ") + stable.join(QStringLiteral(", ")));

    QStringList names;
    // Columns 1 to 4 are Fname, Sname, name and manager, and the reported field number is that
    // column index; "field 4" means the manager.
    query(db, QStringLiteral("SELECT rowid, Fname, Sname, name, manager FROM ") + q, [&](sqlite3_stmt* st) {
        for (int i = 1; i <= 4; ++i)
            if (hasControl(text(st, i)))
                names << QStringLiteral("row %1 field %2").arg(sqlite3_column_int64(st, 0)).arg(i);
    });
    if (!names.isEmpty())
        return broken(QStringLiteral("no control character in a name"),
                      t + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
    return std::nullopt;
}

// Builds the 62 money columns of GameData: the two running-month figures, then balance, income,
// expense, historyincome and historyexpense for months 1 to 12. careerRules reads them at result
// column 3 + i, so the order here fixes the column numbers.
QStringList monthFields()
{
    QStringList f;
    f << QStringLiteral("currentincome") << QStringLiteral("currentexpense");
    for (int m = 1; m <= 12; ++m)
        f << QStringLiteral("balance%1").arg(m) << QStringLiteral("income%1").arg(m)
          << QStringLiteral("expense%1").arg(m) << QStringLiteral("historyincome%1").arg(m)
          << QStringLiteral("historyexpense%1").arg(m);
    return f;
}

// The least a month figure may hold. A balance is the Kudos at a month's
// close, and the Kudos may run below zero (a bill larger than the balance is
// charged all the same); income and expenses are never below zero, and -1
// marks a month without a figure. The running month always has figures.
double lowest(const QString& field)
{
    // For example, income5 = -1 passes and -2 fails, currentincome = -1 fails, and balance3 = -500
    // passes.
    if (field.startsWith(QLatin1String("balance"))) return -std::numeric_limits<double>::infinity();
    if (field.startsWith(QLatin1String("current"))) return 0;
    return -1;
}

// Reads the single GameData row; a second row would overwrite the first, but the row count is
// checked before any value is judged. The checks then run in a fixed order: the row count, a
// readable date, an expected date, the player's name, the score and the month figures.
std::optional<Broken> careerRules(sqlite3* db, const std::vector<QDate>& dates)
{
    long long rows = 0;
    QDate date;
    QString datecount;
    QString manager;
    double score = 0;
    QStringList figures;
    const QStringList fields = monthFields();
    const QString sql = QStringLiteral("SELECT datecount, playername, playerscore, \"") +
                        fields.join(QStringLiteral("\", \"")) + QStringLiteral("\" FROM GameData");
    if (!query(db, sql, [&](sqlite3_stmt* st) {
            ++rows;
            // A NULL datecount is shown as the word NULL in the report rather than as blank text.
            datecount = sqlite3_column_type(st, 0) == SQLITE_NULL ? QStringLiteral("NULL") : text(st, 0);
            date = QDate::fromString(datecount, Qt::ISODate);
            manager = text(st, 1);
            score = sqlite3_column_double(st, 2);
            // A NULL score becomes NaN, so the finiteness check below reports it.
            if (sqlite3_column_type(st, 2) == SQLITE_NULL) score = std::nan("");
            for (int i = 0; i < fields.size(); ++i) {
                const double v = sqlite3_column_double(st, 3 + i);
                // A figure is flagged when it is NULL, not finite, has a fraction (for example
                // 12.5), or lies below the floor given by `lowest`. Stored text is converted by
                // sqlite3_column_double first.
                if (sqlite3_column_type(st, 3 + i) == SQLITE_NULL || !std::isfinite(v) || v != std::floor(v) ||
                    v < lowest(fields[i]))
                    figures << fields[i] + QStringLiteral("=") + text(st, 3 + i);
            }
        }))
        return broken(QStringLiteral("career record readable"), QStringLiteral("GameData"));
    if (rows != 1) return broken(QStringLiteral("one career record"), QStringLiteral("GameData: %1 rows").arg(rows));
    if (!date.isValid())
        return broken(QStringLiteral("the game date readable"), QStringLiteral("GameData: datecount ") + datecount);
    // An empty `dates` accepts any valid date.
    if (!dates.empty() && std::find(dates.begin(), dates.end(), date) == dates.end()) {
        QStringList expected;
        for (const QDate& d : dates) expected << d.toString(Qt::ISODate);
        return broken(QStringLiteral("the date moved by one day or not at all"),
                      QStringLiteral("GameData: datecount %1, expected %2")
                          .arg(date.toString(Qt::ISODate), expected.join(QStringLiteral(" or "))));
    }
    if (hasControl(manager))
        return broken(QStringLiteral("no control character in a name"), QStringLiteral("GameData: playername"));
    if (!std::isfinite(score))
        return broken(QStringLiteral("playerscore finite"), QStringLiteral("GameData: playerscore %1").arg(score));
    if (!figures.isEmpty())
        return broken(QStringLiteral("month figures whole, income and expenses at least -1"),
                      QStringLiteral("GameData: ") + figures.join(QStringLiteral(", ")));
    return std::nullopt;
}

// Every mail: a plain nine-digit code or an offer code naming a class and a
// rank, a date no later than the game's, and never saved.
std::optional<Broken> mailRules(sqlite3* db)
{
    // Matches either 0 followed by eight digits, or OFF, NEG or REF followed by a class 01 to 15
    // and a rank 000 to 100.
    static const QRegularExpression header(QStringLiteral("^(0\\d{8}|(OFF|NEG|REF)(0[1-9]|1[0-5])(0\\d\\d|100))$"));
    // Stays invalid when the game date cannot be read; the future-date test is then skipped, and
    // careerRules reports the date itself.
    QDate today;
    query(db, QStringLiteral("SELECT datecount FROM GameData"),
          [&](sqlite3_stmt* st) { today = QDate::fromString(text(st, 0), Qt::ISODate); });
    QStringList bad;
    if (!query(db, QStringLiteral("SELECT rowid, Header, Date, Saved, typeof(Saved) FROM Email"),
               [&](sqlite3_stmt* st) {
                   const QString code = text(st, 1);
                   // Mail dates are stored as day/month/year, unlike the ISO datecount.
                   const QDate date = QDate::fromString(text(st, 2), QStringLiteral("dd/MM/yyyy"));
                   QString fault;
                   // An offer code with rank 000 is refused even though the regex admits it, so
                   // NEG07000 fails while OFF07100 passes. The else-if chain reports only the
                   // first fault of each row.
                   if (!header.match(code).hasMatch() || (code.endsWith(QLatin1String("000")) && !code.startsWith('0')))
                       fault = QStringLiteral("Header ") + code;
                   else if (!date.isValid() || (today.isValid() && date > today))
                       fault = QStringLiteral("Date ") + text(st, 2);
                   else if (text(st, 4) != QLatin1String("integer") || sqlite3_column_int(st, 3) != 0)
                       fault = QStringLiteral("Saved ") + text(st, 3);
                   // Saved must be stored as an integer and equal 0; typeof rejects a text '0'.
                   if (!fault.isEmpty()) bad << QStringLiteral("row %1 %2").arg(sqlite3_column_int64(st, 0)).arg(fault);
               }))
        return broken(QStringLiteral("mail table readable"), QStringLiteral("Email"));
    if (!bad.isEmpty())
        return broken(QStringLiteral("every mail has its code, its date and is not saved"),
                      QStringLiteral("Email: ") + bad.join(QStringLiteral(", ")));
    return std::nullopt;
}

}  // namespace

// An unopenable file and a failed integrity check are both reported before any table is read.
std::optional<Broken> check(const QString& path, const std::vector<QDate>& dates)
{
    Connection c(path);
    if (!c.db) return broken(QStringLiteral("file opens"), path);
    QString integrity;
    // A sound file yields one row, "ok"; otherwise every problem row is joined with "; " and
    // returned as the offending rows.
    if (!query(c.db, QStringLiteral("PRAGMA integrity_check"),
               [&](sqlite3_stmt* st) {
                   if (!integrity.isEmpty()) integrity += QStringLiteral("; ");
                   integrity += text(st, 0);
               }) ||
        integrity != QLatin1String("ok"))
        return broken(QStringLiteral("integrity_check ok"), integrity);
    // Classes are checked from 1 up, so the report names the first failing class.
    for (int cls = 1; cls <= ModWeightCount::ClassCount; ++cls)
        if (auto b = classRules(c.db, cls)) return b;
    if (auto b = mailRules(c.db)) return b;
    return careerRules(c.db, dates);
}

// Invalid when the file will not open or datecount does not parse as an ISO date.
QDate gamedate(const QString& path)
{
    Connection c(path);
    QDate date;
    if (c.db)
        query(c.db, QStringLiteral("SELECT datecount FROM GameData"),
              [&](sqlite3_stmt* st) { date = QDate::fromString(text(st, 0), Qt::ISODate); });
    return date;
}

// Returns playerscore, the value the header calls the Kudos balance.
double kudos(const QString& path)
{
    Connection c(path);
    double balance = 0;
    if (c.db)
        query(c.db, QStringLiteral("SELECT playerscore FROM GameData"),
              [&](sqlite3_stmt* st) { balance = sqlite3_column_double(st, 0); });
    return balance;
}

// Week 1 in `booked` is this week's card; the counts of every class are summed.
int bookedtonight(const QString& path)
{
    Connection c(path);
    int n = 0;
    if (!c.db) return 0;
    for (int cls = 1; cls <= ModWeightCount::ClassCount; ++cls)
        query(c.db, QStringLiteral("SELECT count(*) FROM \"") + table(cls) + QStringLiteral("\" WHERE booked = 1"),
              [&](sqlite3_stmt* st) { n += sqlite3_column_int(st, 0); });
    return n;
}

// Same count as bookedtonight, limited to rows marked as the player's.
int playerbookedtonight(const QString& path)
{
    Connection c(path);
    int n = 0;
    if (!c.db) return 0;
    for (int cls = 1; cls <= ModWeightCount::ClassCount; ++cls)
        query(c.db,
              QStringLiteral("SELECT count(*) FROM \"") + table(cls) +
                  QStringLiteral("\" WHERE booked = 1 AND player <> 0"),
              [&](sqlite3_stmt* st) { n += sqlite3_column_int(st, 0); });
    return n;
}

// `best` is the lowest of rank and gbfrank over the player's boxers in all classes, capped at 90.
// Boxers are listed when out of contract and either the player's own or averaging no better than
// `best`, ordered by UBC rank. For example, with the player's boxer at rank 40 and gbfrank 55,
// best is 40; a boxer at 30 and 60 averages 45 and is listed, while one at 20 and 30 averages 25
// and is left out.
std::vector<FreeBoxer> freeboxers(const QString& path, int weight)
{
    Connection c(path);
    std::vector<FreeBoxer> ranks;
    if (!c.db) return ranks;
    int best = 90;
    for (int cls = 1; cls <= ModWeightCount::ClassCount; ++cls)
        query(c.db,
              QStringLiteral("SELECT min(rank, gbfrank) FROM \"") + table(cls) + QStringLiteral("\" WHERE player <> 0"),
              [&](sqlite3_stmt* st) {
                  if (sqlite3_column_type(st, 0) != SQLITE_NULL) best = std::min(best, sqlite3_column_int(st, 0));
              });
    query(c.db,
          QStringLiteral("SELECT rank, wantfights, wantrank, wantvalue, wantpercent FROM \"") + table(weight) +
              QStringLiteral(
                  "\" WHERE contractfights = 0 AND (player <> 0 OR (rank + gbfrank) / 2.0 >= %1) ORDER BY rank")
                  .arg(best),
          [&](sqlite3_stmt* st) {
              // wantvalue is read as 64-bit to match FreeBoxer's long long.
              ranks.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                               sqlite3_column_int64(st, 3), sqlite3_column_int(st, 4)});
          });
    return ranks;
}

// Cycle weeks 1 and 3 order the class by rank, 2 and 4 by gbfrank, and any other value by rowid.
// If more than one row is marked as the player's, the last one read becomes `view.player`.
ClassView classview(const QString& path, int weight, int cycleweek)
{
    Connection c(path);
    ClassView view;
    if (!c.db) return view;
    const QString order = cycleweek == 1 || cycleweek == 3   ? QStringLiteral("rank")
                          : cycleweek == 2 || cycleweek == 4 ? QStringLiteral("gbfrank")
                                                             : QStringLiteral("rowid");
    std::vector<Ranked> rows;
    query(c.db,
          QStringLiteral("SELECT manager, rank, gbfrank, booked, contractfights, lastaction, player FROM \"") +
              table(weight) + QStringLiteral("\" ORDER BY ") + order,
          [&](sqlite3_stmt* st) {
              const Ranked r{text(st, 0),
                             sqlite3_column_int(st, 1),
                             sqlite3_column_int(st, 2),
                             sqlite3_column_int(st, 3),
                             sqlite3_column_int(st, 4),
                             sqlite3_column_int(st, 5)};
              if (sqlite3_column_int(st, 6) != 0) {
                  view.stable = true;
                  view.player = r;
              }
              rows.push_back(r);
          });
    // The last row of each manager is the one his answer is about.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (std::none_of(view.answered.begin(), view.answered.end(),
                         [&](const Ranked& r) { return r.manager == it->manager; }))
            view.answered.push_back(*it);
    return view;
}

}  // namespace SoakCheck
