/*
 * Backs the test panel's commands, which rewrite career and class-table data directly. The single
 * GameData row is reached through career. Each weight class is reached through classtable, which
 * calls weightcounter for gs().currentweight and then opens the table named by gs().weighttable,
 * so currentweight must be set before the call. removestable hands each stable boxer back to his
 * former manager, and addboxers signs a chosen number of boxers from a rank band; both draw fresh
 * contract terms. The finance commands fill or reset the twelve monthly figures, and each command
 * returns the status text for the panel.
 */
#include "files/ModFiles.h"

#include "calendar/ModCalendar.h"
#include "files/ModFilesRows.h"
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "frame/modErrorLog.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <QRegularExpression>

namespace ModFiles {

namespace {

// One band of the rank list: the item text shown and the inclusive range of ranks drawn from.
struct Band {
    const char* item;
    int first, last;
};
// Listed in the order rankbands gives them; addboxers indexes this array by the list row, so the
// two stay in step.
const Band kBands[6] = {{"Rank: UBC Champion", 1, 1}, {"Rank: 2 - 10", 2, 10},   {"Rank: 11 - 25", 11, 25},
                        {"Rank: 26 - 50", 26, 50},    {"Rank: 51 - 75", 51, 75}, {"Rank: 76 - 100", 76, 100}};

// Keeps the database together with the GameData recordset, so both stay open for as long as the
// caller holds the struct.
struct Career {
    std::unique_ptr<Database> db;
    std::shared_ptr<dao::Recordset> rs;
};
Career career()
{
    Career c;
    c.db = modDatabase::OpenDatabase(kGameFile);
    c.rs = c.db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    return c;
}

// The recordset comes back through rs and the database as the return value; callers keep both
// alive while they edit.
std::unique_ptr<Database> classtable(std::shared_ptr<dao::Recordset>& rs)
{
    ModWeightCount::weightcounter(gs().currentweight);
    auto db = modDatabase::OpenDatabase(kGameFile);
    rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable);
    return db;
}

void set(dao::Recordset& rs, const char* field, const dao::Value& v) { rs.set(QString::fromLatin1(field), v); }
dao::Value get(dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)); }

// The contract a boxer gets when he changes hands, drawn after his fights.
void contractterms(dao::Recordset& rs)
{
    // Example: rank 30 and gbfrank 5 give a contractrank of 35 minus a whole number from 0 to 29,
    // so 6 to 35. contractvalue adds 0 up to contractfights-1 to previousvalue, so callers write
    // previousvalue and contractfights before this call.
    const double rank = get(rs, "rank").toDouble();
    set(rs, "contractrank", rank + get(rs, "gbfrank").toDouble() - Int(Rnd() * rank));
    set(rs, "contractvalue", get(rs, "previousvalue").toDouble() + Int(Rnd() * get(rs, "contractfights").toDouble()));
    set(rs, "contractpercent", IntRnd(40, 10));
}

// The wants go to 0, but the four offer fields go to -1 rather than 0.
void nodemands(dao::Recordset& rs)
{
    set(rs, "contractexpiry", 0);
    for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) set(rs, f, 0);
    for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
        set(rs, f, -1);
}

// Ends with CRLF, so each appended history entry sits on its own line.
QString historyline(const QDate& date, const QString& manager)
{
    return DateText(date) + QStringLiteral(" - Joined ") + manager + QStringLiteral("\r\n");
}

// Writes every month field of the series with a fresh draw each.
void fill(dao::Recordset& rs, const QStringList& series, double scale, double offset)
{
    // Each of the 12 months of each named series gets its own draw. Scale 9999 with offset 0 gives
    // whole numbers from 0 to 9998; scale 19998 with offset -9999 gives -9999 to 9998.
    for (int m = 1; m <= 12; ++m)
        for (const QString& f : series)
            rs.set(f + QString::number(m), static_cast<double>(Int(Rnd() * scale + offset)));
}

// One Edit and Update of the GameData row covers every month of every series; the status text
// passed in is returned as it is.
QString finance(const QStringList& series, double scale, double offset, const QString& done)
{
    auto c = career();
    c.rs->Edit();
    fill(*c.rs, series, scale, offset);
    c.rs->Update();
    return done;
}

}  // namespace

QStringList quantities()
{
    QStringList l;
    // addboxers takes the row index of this list, so row 0 means one boxer and row 14 means
    // fifteen.
    for (int i = 1; i <= 15; ++i) l << QString::number(i);
    return l;
}

QStringList rankbands()
{
    QStringList l;
    for (const Band& b : kBands) l << QString::fromLatin1(b.item);
    return l;
}

QString removestable()
{
    TRAIL_BEGIN
    ERL(1);
    // The date is read once, before the loop, and stamps every history line written below.
    const QDate today = get(*career().rs, "datecount").toDate();
    // The loop leaves gs().currentweight one past ClassCount when it ends.
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(2);
        std::shared_ptr<dao::Recordset> rs;
        auto db = classtable(rs);
        // Every boxer of the stable goes, should a class hold more than one.
        for (rs->FindFirst(QStringLiteral("player=true")); !rs->NoMatch();
             rs->FindNext(QStringLiteral("player=true"))) {
            ERL(3);
            rs->Edit();
            set(*rs, "player", false);
            set(*rs, "viewed", true);
            set(*rs, "ubcfightoffer", false);
            set(*rs, "gbffightoffer", false);
            // The former manager is read before sparemanager is blanked; he becomes the manager
            // again and is named in the history line.
            const QString former = get(*rs, "sparemanager").toString();
            set(*rs, "manager", former);
            set(*rs, "sparemanager", QStringLiteral(" "));
            set(*rs, "lastaction", 0);
            set(*rs, "previousvalue", get(*rs, "value"));
            set(*rs, "value", 0);
            set(*rs, "contractfights", IntRnd(9, 1));
            // contractterms reads the previousvalue and contractfights just written above.
            contractterms(*rs);
            nodemands(*rs);
            set(*rs, "history", get(*rs, "history").toString() + historyline(today, former));
            rs->Update();
        }
    }
    TRAIL_END("frmTest.removestable")
    return QStringLiteral("Boxers Removed!");
}

QString addboxers(int quantityrow, int bandrow, const std::function<void(const QString&)>& done)
{
    // The stable is emptied first, whatever is selected.
    removestable();
    // The two rows are list indices, -1 when nothing is chosen; either one out of range returns a
    // prompt text instead of a count.
    if (quantityrow < 0 || quantityrow >= 15) return QStringLiteral("Select # boxers & Rank!");
    if (bandrow < 0 || bandrow >= 6) return QStringLiteral("Select Rank & # boxers!");
    // Example: quantity row 2 and band row 2 mean three boxers ranked 11 to 25.
    const int n = quantityrow + 1;
    const Band& band = kBands[bandrow];
    QString status;
    TRAIL_BEGIN
    ERL(1);
    QDate today;
    QString playername;
    {
        auto c = career();
        today = get(*c.rs, "datecount").toDate();
        playername = get(*c.rs, "playername").toString();
    }
    // k advances only past a class without a stable boxer; a class that already has one is drawn
    // again without counting.
    for (int k = 1; k <= n;) {
        ERL(2);
        // Uniform over the band's inclusive ranks: for 11 to 25 it is 11 + Int(Rnd()*15), which
        // gives 11 to 25.
        const int r = band.first + Int(Rnd() * (band.last - band.first + 1));
        // With fifteen boxers each k takes class k in turn; otherwise the class is drawn with
        // IntRnd(14, 1) on each pass.
        gs().currentweight = n == 15 ? k : IntRnd(14, 1);
        std::shared_ptr<dao::Recordset> rs;
        auto db = classtable(rs);
        rs->FindFirst(QStringLiteral("player=true"));
        if (!rs->NoMatch() && get(*rs, "player").toBool()) continue;  // this class has one: draw again
        rs->FindFirst(QStringLiteral("rank=") + QString::number(r));
        // When no boxer holds rank r, the class is left as it is, but k still counts it and the
        // status is still reported.
        if (!rs->NoMatch()) {
            ERL(3);
            rs->Edit();
            set(*rs, "player", true);
            set(*rs, "viewed", true);
            set(*rs, "ubcfightoffer", false);
            set(*rs, "gbffightoffer", false);
            set(*rs, "sparemanager", get(*rs, "manager"));
            set(*rs, "manager", playername);
            set(*rs, "lastaction", 0);
            set(*rs, "previousvalue", get(*rs, "value"));
            set(*rs, "value", 0);
            set(*rs, "injurymessage", QStringLiteral(" "));
            set(*rs, "contractfights", 1);
            // As in removestable, previousvalue and contractfights are written before
            // contractterms reads them.
            contractterms(*rs);
            nodemands(*rs);
            set(*rs, "history", get(*rs, "history").toString() + historyline(today, playername));
            rs->Update();
        }
        // status keeps the last count reached; done, when given, hears each count as it happens.
        status = QStringLiteral("Done: ") + QString::number(k);
        if (done) done(status);
        ++k;
    }
    TRAIL_END("ModFiles.addboxers")
    return status;
}

QString resetfinance()
{
    QString done;
    TRAIL_BEGIN
    ERL(1);
    auto c = career();
    c.rs->Edit();
    // Every month of all five series is set to -1.
    for (const char* f : {"historyincome", "historyexpense", "income", "expense", "balance"})
        for (int m = 1; m <= 12; ++m) c.rs->set(QString::fromLatin1(f) + QString::number(m), -1.0);
    c.rs->Update();
    done = QStringLiteral("Financial Data Reset!");
    TRAIL_END("ModFiles.resetfinance")
    return done;
}

QString createfinance()
{
    // Each income and expense month gets a whole number from 0 to 9998.
    return finance({QStringLiteral("income"), QStringLiteral("expense")}, 9999, 0,
                   QStringLiteral("Financial Data Created!"));
}

QString createhistory()
{
    return finance({QStringLiteral("historyincome"), QStringLiteral("historyexpense")}, 9999, 0,
                   QStringLiteral("History Financial Data Created!"));
}

QString createbalance()
{
    return finance({QStringLiteral("balance")}, 19998, -9999, QStringLiteral("Balance Data Created!"));
}

// Only the first 15 characters count; changekudos tests and converts this cut text, not the whole
// entry.
QString kudostext(const QString& text) { return text.left(15); }

QString changekudos(const QString& text)
{
    TRAIL_BEGIN
    ERL(1);
    // A plain number in the C locale: a sign, digits, a decimal part, blanks around.
    static const QRegularExpression number(QStringLiteral("^ *[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+) *$"));
    const QString t = kudostext(text);
    // Text that is not a plain number throws the conversion error before anything is written:
    // "12.5 " passes, while "1e3", "12a" and an empty text fail.
    if (!number.match(t).hasMatch())
        throw GameError(dao::err::ConversionError, QStringLiteral("ModFiles"),
                        QStringLiteral("Data type conversion error."));
    const double kudos = t.trimmed().toDouble();
    ERL(2);
    auto c = career();
    c.rs->Edit();
    c.rs->set(QStringLiteral("playerscore"), kudos);
    c.rs->Update();
    // The label text uses the value read back from the row after Update.
    emit OfficeEvents::instance().kudosChanged(QStringLiteral("Kudos: ") + get(*c.rs, "playerscore").toString());
    TRAIL_END("ModFiles.changekudos")
    return QStringLiteral("Kudos Changed!");
}

QString allonfile()
{
    TRAIL_BEGIN
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(1);
        std::shared_ptr<dao::Recordset> rs;
        auto db = classtable(rs);
        // Every row of every class is marked viewed, with one Edit and Update per row.
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
            rs->Edit();
            set(*rs, "viewed", true);
            rs->Update();
        }
    }
    TRAIL_END("ModFiles.allonfile")
    return QStringLiteral("Boxer Files Added!");
}

QString backup()
{
    ModCalendar::databasebackup();
    return QStringLiteral("Database BackUp Created!");
}

void testemail() { ModEmails::email(1, 0, 0); }

void forceerror()
{
    gs().errorinfo = QStringLiteral("Something Happened!");
    // errorinfo is set and Err is cleared before ReportError runs under the given source name.
    modErrorLog::Err().Clear();
    modErrorLog::ReportError(QStringLiteral("frmTest.Command10_Click"));
}

void awards()
{
    // The year is read once and sent with awardsStarted to whatever is connected to it.
    const int year = gameyear();
    emit OfficeEvents::instance().awardsStarted(year);
}

}  // namespace ModFiles
