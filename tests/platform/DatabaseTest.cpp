/*
 * Exercises the game's DAO-style database layer over SQLite. It covers opening through
 * modDatabase, walking and sorting recordsets, FindFirst/FindNext criteria, conversions on set,
 * how held rows follow writes made elsewhere, and how EventScope units commit or roll back. SetUp
 * creates zarvo.mdb with a six-field Boxers table and four rows stored in this order: smith 3,
 * ADAMS 1, O'NEIL 2 (player), Baker 2; most expectations rest on that order. Some tests write
 * through a raw sqlite3 connection behind the layer's back. The last tests hold find, ORDER BY and
 * the CaseLess, CaseEqual and CaseCompare helpers to one case-insensitive rule.
 */
#include "support/GameFixture.h"

#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Every test starts from the same four-row Boxers table in the fixture's game folder.
class PlatformDatabase : public GameFixture {
protected:
    // Builds the table through dao::EngineDb rather than modDatabase and adds the rows one
    // AddNew/set/Update cycle at a time; born, history and value stay Null in every row.
    void SetUp() override
    {
        GameFixture::SetUp();
        auto db = dao::EngineDb::create(GamePath(QStringLiteral("zarvo.mdb")));
        dao::TableDef def(QStringLiteral("Boxers"));
        def.CreateField(QStringLiteral("Sname"), dao::dbText);
        def.CreateField(QStringLiteral("rank"), dao::dbInteger);
        def.CreateField(QStringLiteral("player"), dao::dbBoolean);
        def.CreateField(QStringLiteral("born"), dao::dbDate);
        def.CreateField(QStringLiteral("history"), dao::dbMemo);
        def.CreateField(QStringLiteral("value"), dao::dbDouble);
        db->append(def);
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        const struct {
            const char* name;
            int rank;
            bool player;
        } rows[] = {{"smith", 3, false}, {"ADAMS", 1, false}, {"O'NEIL", 2, true}, {"Baker", 2, false}};
        // This order is the stored order that unsorted recordsets and finds walk.
        for (const auto& r : rows) {
            rs->AddNew();
            rs->set(QStringLiteral("Sname"), QString::fromLatin1(r.name));
            rs->set(QStringLiteral("rank"), r.rank);
            rs->set(QStringLiteral("player"), r.player);
            rs->Update();
        }
    }

    // The first boxer's rank, written through the game's wrapper.
    static void setRank(int rank)
    {
        // Goes through modDatabase so the write falls under any enclosing EventScope, as the
        // rollback tests require; Edit with no move changes the first stored row, smith.
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        rs->Edit();
        rs->set(QStringLiteral("rank"), rank);
        rs->Update();
    }

    // Moves to the first row and collects Sname until eof, leaving the recordset past its last
    // row.
    static QStringList names(dao::Recordset& rs)
    {
        QStringList out;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) out << rs.get(QStringLiteral("Sname")).toString();
        return out;
    }
};

TEST_F(PlatformDatabase, OpeningAMissingFileFailsWithTheTrailEntry)
{
    try {
        // A missing name must throw rather than create the file, which the check after the catch
        // confirms.
        modDatabase::OpenDatabase(QStringLiteral("missing.mdb"));
        FAIL() << "opened a missing file";
    } catch (const GameError& e) {
        EXPECT_EQ(e.number, dao::err::FileNotFound);
        // The source must begin with the modDatabase procedure and its marker before any inner
        // source.
        EXPECT_TRUE(e.source.startsWith(QStringLiteral("modDatabase.OpenDatabase(1):"))) << e.source.toStdString();
    }
    EXPECT_FALSE(QFile::exists(GamePath(QStringLiteral("missing.mdb"))));
}

TEST_F(PlatformDatabase, RecordsetWalksInStoredOrSortedOrderWithTheFirstRowCurrent)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    // Table and field names match without regard to case ("boxers", "sname"), and a new recordset
    // is already on its first row.
    auto rs = db->OpenRecordset(QStringLiteral("boxers"), dao::dbOpenDynaset);
    EXPECT_EQ(rs->get(QStringLiteral("sname")).toString(), QStringLiteral("smith"));  // no move needed
    EXPECT_EQ(names(*rs), (QStringList{"smith", "ADAMS", "O'NEIL", "Baker"}));

    // Text sorts without regard to case; ties keep stored order.
    rs = db->OpenRecordset(QStringLiteral("SELECT * From Boxers ORDER BY [Sname]"));
    EXPECT_EQ(names(*rs), (QStringList{"ADAMS", "Baker", "O'NEIL", "smith"}));
    // ADAMS (1) comes first, then the two rank-2 rows in stored order, O'NEIL before Baker, then
    // smith (3).
    rs = db->OpenRecordset(QStringLiteral("SELECT * From Boxers ORDER BY [rank]"));
    EXPECT_EQ(names(*rs), (QStringList{"ADAMS", "O'NEIL", "Baker", "smith"}));
}

TEST_F(PlatformDatabase, FindFirstMovesToTheFirstMatchAndAFailedFindKeepsTheRow)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * From Boxers ORDER BY [Sname]"));
    // In the sorted order ADAMS, Baker, O'NEIL, smith, the first rank-2 row is Baker; FindNext
    // then searches on from the current row and reaches O'NEIL.
    rs->FindFirst(QStringLiteral("rank=2"));
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("Baker"));
    rs->FindNext(QStringLiteral("rank=2"));
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("O'NEIL"));
    // FindFirst starts again from the top whatever the current row is.
    rs->FindFirst(QStringLiteral("player=true"));
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("O'NEIL"));

    // A failed find sets NoMatch but leaves the current row on O'NEIL, whose fields stay readable.
    rs->FindFirst(QStringLiteral("rank=99"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("O'NEIL"));
    EXPECT_TRUE(rs->get(QStringLiteral("player")).toBool());

    // A text criterion is a bound value: quotes in it cannot change the query.
    rs->FindFirst(QStringLiteral("Sname='o''neil'"));
    EXPECT_FALSE(rs->NoMatch());
    rs->FindFirst(QStringLiteral("Sname='x'' OR 1=1 --'"));
    EXPECT_TRUE(rs->NoMatch());
}

TEST_F(PlatformDatabase, CriteriaCompareAndJoinConditions)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    // Collects each match by FindFirst, then FindNext until NoMatch, in stored order because this
    // recordset is unsorted.
    auto found = [&](const char* criteria) {
        QStringList out;
        for (rs->FindFirst(QString::fromLatin1(criteria)); !rs->NoMatch(); rs->FindNext(QString::fromLatin1(criteria)))
            out << rs->get(QStringLiteral("Sname")).toString();
        return out;
    };
    EXPECT_EQ(found("rank>=2"), (QStringList{"smith", "O'NEIL", "Baker"}));
    EXPECT_EQ(found("rank<2"), QStringList{"ADAMS"});
    EXPECT_EQ(found("rank<>2"), (QStringList{"smith", "ADAMS"}));
    EXPECT_EQ(found("player<>true"), (QStringList{"smith", "ADAMS", "Baker"}));
    // O'NEIL matches as the player and smith by rank 3 > 2.
    EXPECT_EQ(found("player=true OR rank>2"), (QStringList{"smith", "O'NEIL"}));
    EXPECT_EQ(found("rank=2 and player=false"), QStringList{"Baker"});
    // Everything after "or Sname=" is a single quoted literal, so only Sname>'b' adds rows; ADAMS
    // fails because case is ignored and "adams" sorts below "b".
    EXPECT_EQ(found("Sname>'b' or Sname='x'' OR 1=1 --'"), (QStringList{"smith", "O'NEIL", "Baker"}));
    // An ordering comparison on a boolean field throws GameError instead of being evaluated.
    EXPECT_THROW(rs->FindFirst(QStringLiteral("player>true")), GameError);
}

// Searches on numbers, flags and names are judged on the rows the connection
// holds; a value the engine would compare by its own rules (text in a number
// field, written by another program) leaves the search to the engine. Both
// give the same rows.
TEST_F(PlatformDatabase, SearchesFindWhatTheEngineFinds)
{
    {
        // Adds an all-Null row and a row Émile with rank -4 and value 2.5 after the four stored
        // rows, so the cases cover Nulls, negatives, doubles and non-ASCII text.
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        rs->AddNew();  // a row of Nulls
        rs->Update();
        rs->AddNew();
        rs->set(QStringLiteral("Sname"), QStringLiteral("Émile"));
        rs->set(QStringLiteral("rank"), -4);
        rs->set(QStringLiteral("value"), 2.5);
        rs->Update();
    }
    // Each call opens a fresh wrapper and recordset, so every case starts from the first row and
    // sees all six rows.
    auto found = [](const char* criteria) {
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        QStringList out;
        for (rs->FindFirst(QString::fromUtf8(criteria)); !rs->NoMatch(); rs->FindNext(QString::fromUtf8(criteria)))
            out << rs->get(QStringLiteral("Sname")).toString();
        return out;
    };
    // A Null field matches neither = nor <>, so "rank<>2" leaves out the Null row; É and é compare
    // equal; AND binds tighter than OR, so "rank=1 OR rank=3 AND player=false" finds smith (3, not
    // a player) and ADAMS (1).
    const struct {
        const char* criteria;
        QStringList expected;
    } cases[] = {
        {"player=true", {"O'NEIL"}},
        {"player=false", {"smith", "ADAMS", "Baker"}},  // a Null is neither
        {"rank<>2", {"smith", "ADAMS", "Émile"}},
        {"rank<0", {"Émile"}},
        {"value>=2.5", {"Émile"}},
        {"value<3", {"Émile"}},
        {"Sname='baker'", {"Baker"}},
        {"Sname='ÉMILE'", {"Émile"}},
        {"Sname<>'smith'", {"ADAMS", "O'NEIL", "Baker", "Émile"}},
        {"Sname<'b'", {"ADAMS"}},
        {"rank=1 OR rank=3 AND player=false", {"smith", "ADAMS"}},
        {"rank=2 AND player=true OR Sname='smith'", {"smith", "O'NEIL"}},
    };
    // A failing case prints its criteria string.
    for (const auto& c : cases) EXPECT_EQ(found(c.criteria), c.expected) << c.criteria;

    // Text in a number field: the engine ranks it above every number.
    sqlite3* raw = nullptr;
    // A raw sqlite3 connection stores the text 'x' in Baker's integer rank, a value set() would
    // refuse, as the field-type test shows.
    ASSERT_EQ(sqlite3_open(GamePath(QStringLiteral("zarvo.mdb")).toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE Boxers SET rank='x' WHERE Sname='Baker'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // SQLite ranks any text above every number, so 'x' > 2 holds and Baker joins smith; for <> the
    // text differs from 2, while the Null row still matches nothing.
    EXPECT_EQ(found("rank>2"), (QStringList{"smith", "Baker"}));
    EXPECT_EQ(found("rank<>2"), (QStringList{"smith", "ADAMS", "Baker", "Émile"}));
}

// The connection stays open between events and holds the rows it read: what
// another program writes in between, work undone and a file put in the place
// of the old one are all seen.
TEST_F(PlatformDatabase, TheRowsHeldNeverOutliveTheFile)
{
    // Opens a new wrapper on each call and reads rank from the first stored row, so every call
    // shows what the layer serves at that moment.
    auto rankNow = [] {
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        return db->OpenRecordset(QStringLiteral("Boxers"), 2)->get(QStringLiteral("rank")).toInt();
    };
    EXPECT_EQ(rankNow(), 3);

    const QByteArray file = GamePath(QStringLiteral("zarvo.mdb")).toUtf8();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.constData(), &raw), SQLITE_OK);
    // A separate sqlite3 connection changes smith between events, and the next read must show 8.
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE Boxers SET rank=8 WHERE Sname='smith'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(rankNow(), 8);

    // Queues the OK answer for the error report the failing event shows.
    dlg->answerMsg(vb::vbOK);
    // Inside the event the write of 60 is visible at once; the throw makes run return false and
    // undoes it, so rank reads 8 again afterwards.
    EXPECT_FALSE(EventScope(QStringLiteral("test.undone")).run([&] {
        setRank(60);
        EXPECT_EQ(rankNow(), 60);
        throw GameError(5, QStringLiteral("test"), QStringLiteral("halfway"));
    }));
    EXPECT_EQ(rankNow(), 8);

    // Another file under the same name, made behind the connection's back.
    ASSERT_TRUE(QFile::remove(QString::fromUtf8(file)));
    // The side files may not exist, so their removal results are not asserted.
    QFile::remove(QString::fromUtf8(file + "-wal"));
    QFile::remove(QString::fromUtf8(file + "-shm"));
    ASSERT_EQ(sqlite3_open(file.constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE Boxers (Sname TEXT, rank SMALLINT);"
                           "INSERT INTO Boxers VALUES ('jones', 41)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(rankNow(), 41);
}

// Edit works on the row as it found it: a write to the same row by another
// recordset meanwhile is neither read back nor undone by the Update.
TEST_F(PlatformDatabase, AnEditKeepsTheRowItFound)
{
    // editing holds a pending Edit on smith while a second wrapper renames the same row and
    // commits.
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto editing = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    editing->Edit();
    editing->set(QStringLiteral("rank"), 9);
    {
        auto other = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = other->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        rs->Edit();
        rs->set(QStringLiteral("Sname"), QStringLiteral("Smythe"));
        rs->Update();
    }
    // The pending edit still shows the name it found and its own staged rank.
    EXPECT_EQ(editing->get(QStringLiteral("Sname")).toString(), QStringLiteral("smith"));
    EXPECT_EQ(editing->get(QStringLiteral("rank")).toInt(), 9);
    // The Update keeps the other wrapper's "Smythe", so it does not write back the stale name, and
    // rank 9 is stored beside it.
    editing->Update();
    auto fresh = db->OpenRecordset(QStringLiteral("Boxers"), 2);
    EXPECT_EQ(fresh->get(QStringLiteral("Sname")).toString(), QStringLiteral("Smythe"));
    EXPECT_EQ(fresh->get(QStringLiteral("rank")).toInt(), 9);
}

// Opening a second recordset on the same wrapper closes the first, and reading from the closed one
// throws GameError.
TEST_F(PlatformDatabase, ASecondRecordsetClosesTheFirst)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto first = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    auto second = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    EXPECT_FALSE(first->isOpen());
    EXPECT_THROW(first->get(QStringLiteral("rank")), GameError);
    EXPECT_EQ(second->get(QStringLiteral("rank")).toInt(), 3);
}

TEST_F(PlatformDatabase, WritesAreSeenAtOnceThroughOtherWrappers)
{
    auto reader = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto seen = reader->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    // seen stays on its first row and is not moved or reopened before the later read.
    EXPECT_EQ(seen->get(QStringLiteral("rank")).toInt(), 3);
    {
        auto writer = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = writer->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        rs->Edit();
        // Field names match without regard to case ("RANK", "sName") on writes as well.
        rs->set(QStringLiteral("RANK"), 7);
        rs->Update();
        rs->AddNew();
        rs->set(QStringLiteral("sName"), QStringLiteral("NEW"));
        rs->Update();
        EXPECT_EQ(rs->get(QStringLiteral("rank")).toInt(), 7);  // the current row stays
    }
    // The earlier recordset shows the new rank on its current row without moving, and a fresh
    // count includes the added row, making 5.
    EXPECT_EQ(seen->get(QStringLiteral("rank")).toInt(), 7);
    EXPECT_EQ(reader->OpenRecordset(QStringLiteral("Boxers"), 2)->RecordCount(), 5);
}

TEST_F(PlatformDatabase, TheWritingRecordsetReadsItsRowAsStored)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    rs->Edit();
    // Conversions happen at set: 2.5 into an integer field is stored as 2, text into a date field
    // is read day first, and a non-zero number becomes True in a boolean field.
    rs->set(QStringLiteral("rank"), 2.5);                           // a half rounds to even
    rs->set(QStringLiteral("born"), QStringLiteral("03/02/1980"));  // text becomes a date
    rs->set(QStringLiteral("player"), 5);                           // any non-zero is True
    rs->set(QStringLiteral("value"), 1.25);
    rs->Update();
    auto other = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto fresh = other->OpenRecordset(QStringLiteral("Boxers"));
    for (const char* f : {"Sname", "rank", "born", "player", "value", "history"}) {
        const QString field = QString::fromLatin1(f);
        // Compares each field, including history left Null, with a fresh read through a second
        // wrapper, so what the writing recordset holds is what was stored.
        EXPECT_EQ(rs->get(field).variant(), fresh->get(field).variant()) << f;
    }
    EXPECT_EQ(rs->get(QStringLiteral("rank")).toInt(), 2);
    EXPECT_EQ(rs->get(QStringLiteral("born")).toDate(), QDate(1980, 2, 3));
}

TEST_F(PlatformDatabase, DeleteLeavesTheRecordsetOnTheGoneRowUntilTheNextMove)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    // After Delete the recordset stays on the removed row, so reading a field throws until
    // MoveNext reaches ADAMS; a fresh walk then shows three rows.
    rs->Delete();
    EXPECT_THROW(rs->get(QStringLiteral("Sname")), GameError);
    rs->MoveNext();
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("ADAMS"));
    EXPECT_EQ(names(*db->OpenRecordset(QStringLiteral("Boxers"), 2)), (QStringList{"ADAMS", "O'NEIL", "Baker"}));
}

TEST_F(PlatformDatabase, FieldsKeepTheirDeclaredTypes)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    rs->Edit();
    rs->set(QStringLiteral("Sname"), QStringLiteral("007"));
    // A date set into a memo field is stored as text in the form 01/01/2007.
    rs->set(QStringLiteral("history"), QDate(2007, 1, 1));
    rs->set(QStringLiteral("born"), QDate(2007, 3, 4));
    rs->set(QStringLiteral("value"), 0.1 + 0.2);
    rs->Update();
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("007"));  // text stays text
    EXPECT_EQ(rs->get(QStringLiteral("history")).toString(), QStringLiteral("01/01/2007"));
    EXPECT_EQ(rs->get(QStringLiteral("born")).toDate(), QDate(2007, 3, 4));
    // 0.1 + 0.2 as a double is not exactly 0.3, yet the stored value reads back as the text "0.3".
    EXPECT_EQ(rs->get(QStringLiteral("value")).toString(), QStringLiteral("0.3"));

    rs->Edit();
    // A number set into a date field counts days from 1899-12-30, so -1 gives 1899-12-29.
    rs->set(QStringLiteral("born"), -1);
    rs->Update();
    EXPECT_EQ(rs->get(QStringLiteral("born")).toDate(), QDate(1899, 12, 29));

    rs->Edit();
    // 40000 exceeds the 16-bit maximum of 32767; text that is not a number and an unknown field
    // name also throw, and the edit stays pending until CancelUpdate.
    EXPECT_THROW(rs->set(QStringLiteral("rank"), 40000), GameError);  // a 16-bit field
    EXPECT_THROW(rs->set(QStringLiteral("rank"), QStringLiteral("abc")), GameError);
    EXPECT_THROW(rs->set(QStringLiteral("nosuchfield"), 1), GameError);
    rs->CancelUpdate();
    EXPECT_THROW(rs->set(QStringLiteral("rank"), 1), GameError);  // no Edit pending
}

TEST_F(PlatformDatabase, ReleasingAWrapperKeepsATravellingErrorIntact)
{
    // TRAIL_BEGIN, ERL(4) and TRAIL_END wrap the body, so the error's source gains the
    // "ModTest.failing(4):" prefix.
    auto failingProcedure = [] {
        TRAIL_BEGIN
        ERL(4);
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
        // Thrown while rs and db are still live, so their destructors run during unwinding and
        // must leave the number, description and source as thrown.
        throw GameError(3021, QStringLiteral("DAO.Recordset"), QStringLiteral("No current record."));
        TRAIL_END("ModTest.failing")
    };
    try {
        failingProcedure();
        FAIL();
    } catch (const GameError& e) {
        EXPECT_EQ(e.number, 3021);
        EXPECT_EQ(e.description, QStringLiteral("No current record."));
        EXPECT_EQ(e.source, QStringLiteral("ModTest.failing(4):DAO.Recordset"));
    }
}

TEST_F(PlatformDatabase, AFailingEventRollsBackItsOwnWritesOnly)
{
    dlg->answerMsg(vb::vbOK);
    // The first event commits rank 50.
    EXPECT_TRUE(EventScope(QStringLiteral("test.first")).run([&] { setRank(50); }));
    // The second event writes 101 and then throws, so only its own write is undone and one error
    // report is shown.
    EXPECT_FALSE(EventScope(QStringLiteral("test.second")).run([&] {
        setRank(101);
        throw GameError(5, QStringLiteral("test"), QStringLiteral("halfway"));
    }));
    EXPECT_EQ(dlg->shown.size(), 1u);  // the error report

    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Boxers"), 2)->get(QStringLiteral("rank")).toInt(), 50);
}

// An event whose own unit cannot open (its savepoint fails) runs nothing and
// leaves the enclosing event's unit open: that event can still undo all it wrote.
TEST_F(PlatformDatabase, AnEventThatCannotOpenItsUnitLeavesTheEnclosingOneOpen)
{
    // Stays false because the inner scope fails before it runs its body.
    bool innerRan = false;
    EXPECT_FALSE(EventScope(QStringLiteral("test.outer")).run([&] {
        setRank(60);
        // Makes the next SAVEPOINT fail, so the inner event cannot open its unit; it reports and
        // returns false without running.
        dao::unit::failNext("SAVEPOINT");
        EXPECT_FALSE(EventScope(QStringLiteral("test.inner")).run([&] { innerRan = true; }));
        // The outer event writes again after the inner failure and then throws, and rank returns
        // to the stored 3, so its unit stayed open throughout.
        setRank(70);
        throw GameError(5, QStringLiteral("test"), QStringLiteral("later"));
    }));
    EXPECT_FALSE(innerRan);
    ASSERT_EQ(dlg->shown.size(), 2u);  // the inner event's report, then the outer's
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("Function: test.inner")));
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Boxers"), 2)->get(QStringLiteral("rank")).toInt(), 3);
}

// A nested unit that cannot be released or rolled back is a failure, never
// passed over: the enclosing event can no longer commit and undoes all of it.
TEST_F(PlatformDatabase, AUnitThatCannotEndUndoesTheWholeEvent)
{
    // With RELEASE failing, the inner event succeeds but cannot release its unit; with ROLLBACK TO
    // failing, the inner event throws and cannot undo its write. Either way the outer event must
    // fail and undo both writes.
    for (const char* statement : {"RELEASE", "ROLLBACK TO"}) {
        SCOPED_TRACE(statement);
        dlg->shown.clear();
        const bool innerFails = QByteArray(statement) == "ROLLBACK TO";
        EXPECT_FALSE(EventScope(QStringLiteral("test.outer")).run([&] {
            setRank(40);
            dao::unit::failNext(statement);
            // The inner run's own result is not checked; the outer run's false result and rank
            // back at 3 are what count.
            EventScope(QStringLiteral("test.inner")).run([&] {
                setRank(90);
                if (innerFails) throw GameError(5, QStringLiteral("test"), QStringLiteral("undo me"));
            });
        }));
        // The report texts are joined because more than one report may be shown; only the outer
        // event's report is required.
        EXPECT_TRUE(dlg->texts().join(QString()).contains(QStringLiteral("Function: test.outer")));
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        EXPECT_EQ(db->OpenRecordset(QStringLiteral("Boxers"), 2)->get(QStringLiteral("rank")).toInt(), 3);
    }
}

TEST_F(PlatformDatabase, ACopyThatCannotBeWrittenIsAWriteFailure)
{
    // A folder with a subfolder occupies the destination path, so the copy cannot write its file
    // there.
    QDir(GameFolder()).mkpath(QStringLiteral("taken/inside"));
    try {
        dao::copyDatabase(GamePath(QStringLiteral("zarvo.mdb")), GamePath(QStringLiteral("taken")));
        FAIL() << "copied over a folder";
    } catch (const GameError& e) {
        // The failure is a GameError with PathFileAccessError and a "Could not write" description,
        // and the folder is left as it was.
        EXPECT_EQ(e.number, vberr::PathFileAccessError);
        EXPECT_TRUE(e.description.startsWith(QStringLiteral("Could not write"))) << e.description.toStdString();
    }
    EXPECT_TRUE(QFileInfo(GamePath(QStringLiteral("taken"))).isDir());
}

TEST_F(PlatformDatabase, TableExistsNeverFails)
{
    // Opens the engine directly rather than through modDatabase. Table names match without regard
    // to case, and a name holding quotes and a statement only yields false, after which Boxers is
    // still found.
    auto db = dao::EngineDb::open(GamePath(QStringLiteral("zarvo.mdb")));
    EXPECT_TRUE(modDatabase::TableExists(*db, QStringLiteral("BOXERS")));
    EXPECT_FALSE(modDatabase::TableExists(*db, QStringLiteral("Email")));
    EXPECT_FALSE(modDatabase::TableExists(*db, QStringLiteral("x\"; DROP TABLE Boxers; --")));
    EXPECT_TRUE(modDatabase::TableExists(*db, QStringLiteral("Boxers")));
}

TEST_F(PlatformDatabase, AFileThatIsNotADatabaseFailsToOpen)
{
    QFile f(GamePath(QStringLiteral("junk.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' carry no SQLite header, so the open fails with NotADatabase rather than
    // FileNotFound.
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        modDatabase::OpenDatabase(QStringLiteral("junk.mdb"));
        FAIL();
    } catch (const GameError& e) {
        EXPECT_EQ(e.number, dao::err::NotADatabase);
    }
}

TEST_F(PlatformDatabase, BackupCopyIsWholeAndRenameReplaces)
{
    const QString game = GamePath(QStringLiteral("zarvo.mdb"));
    const QString backup = GamePath(QStringLiteral("zarvoBUP.mdb"));
    // Copies the four-row file before the first row is deleted.
    dao::copyDatabase(game, backup);
    {
        auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
        auto rs = db->OpenRecordset(QStringLiteral("Boxers"), 2);
        rs->Delete();
    }
    // The game file's connection is closed before the rename replaces that file.
    dao::closeConnection(game);
    // Renaming the backup over the game file leaves no file under the backup name and brings back
    // all four rows.
    ASSERT_TRUE(dao::renameDatabase(backup, game));
    EXPECT_FALSE(QFile::exists(backup));
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("Boxers"), 2)->RecordCount(), 4);
}

}  // namespace

// Every letter compares without regard to case, not only A to Z: in a find, in
// the database's order and in the comparator the screens sort with.
TEST_F(PlatformDatabase, TextIgnoresTheCaseOfEveryLetter)
{
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Boxers"), dao::dbOpenDynaset);
    // Four non-ASCII names are added after the four stored rows.
    for (const char* name : {"ÉLAN", "zoë", "émile", "Øster"}) {
        rs->AddNew();
        rs->set(QStringLiteral("Sname"), QString::fromUtf8(name));
        rs->Update();
    }
    // 'élan' finds ÉLAN, so case folding covers letters beyond A to Z.
    rs->FindFirst(QStringLiteral("Sname='élan'"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->get(QStringLiteral("Sname")).toString(), QStringLiteral("ÉLAN"));
    rs->FindFirst(QStringLiteral("Sname='ZOË'"));
    EXPECT_FALSE(rs->NoMatch());

    auto sorted = db->OpenRecordset(QStringLiteral("SELECT * From Boxers ORDER BY [Sname]"));
    // The ASCII names come first, then zoë, ÉLAN, émile and Øster; É and é compare equal, so ÉLAN
    // precedes émile by its second letter.
    const QStringList expected = {QStringLiteral("ADAMS"), QStringLiteral("Baker"), QStringLiteral("O'NEIL"),
                                  QStringLiteral("smith"), QStringLiteral("zoë"),   QStringLiteral("ÉLAN"),
                                  QStringLiteral("émile"), QStringLiteral("Øster")};
    EXPECT_EQ(names(*sorted), expected);

    QStringList byComparator = expected;
    std::reverse(byComparator.begin(), byComparator.end());
    // Sorting the reversed list with CaseLess must give the same order the database gave.
    std::sort(byComparator.begin(), byComparator.end(), CaseLess());
    EXPECT_EQ(byComparator, expected);
    EXPECT_TRUE(CaseEqual(QStringLiteral("élan"), QStringLiteral("ÉLAN")));
    // With case ignored, O'NEIL is a prefix of o'neill, so it sorts first and the result is
    // negative.
    EXPECT_LT(CaseCompare(QStringLiteral("O'NEIL"), QStringLiteral("o'neill")), 0);
}

// The database's own form of the rule (UTF-8, with a path for plain ASCII)
// orders every pair as the rule on strings does.
TEST(PlatformTextCompare, TheDatabaseFormAgreesWithTheRule)
{
    // Holds an empty string, ASCII pairs that differ only in case, and '[' and '_', which lie
    // between 'Z' and 'a' in ASCII. Non-ASCII letters are included too, so both the ASCII path and
    // the general UTF-8 path are compared.
    const QStringList texts = {QString(),
                               QStringLiteral("a"),
                               QStringLiteral("A"),
                               QStringLiteral("ab"),
                               QStringLiteral("aB["),
                               QStringLiteral("a_"),
                               QStringLiteral("Z"),
                               QStringLiteral("zoë"),
                               QStringLiteral("ZOË"),
                               QStringLiteral("zoe"),
                               QStringLiteral("ÉLAN"),
                               QStringLiteral("elan"),
                               QStringLiteral("O'NEIL"),
                               QStringLiteral("o'neill"),
                               QStringLiteral("Øster")};
    // Only signs are compared, because the two functions need not return the same magnitudes.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    // Every ordered pair, each text with itself included, is checked: 15 × 15 = 225 comparisons.
    for (const QString& a : texts)
        for (const QString& b : texts) {
            const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
            // CaseCompareUtf8 takes byte pointers and lengths, so ua and ub must stay alive until
            // the call returns.
            EXPECT_EQ(sign(CaseCompareUtf8(ua.constData(), static_cast<int>(ua.size()), ub.constData(),
                                           static_cast<int>(ub.size()))),
                      sign(CaseCompare(a, b)))
                << a.toStdString() << " / " << b.toStdString();
        }
}
