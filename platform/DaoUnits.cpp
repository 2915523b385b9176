// The units of work: every event runs in one transaction on the connection
// its first statement touches, begun by that statement and ended by the event
// guard, committed whole or rolled back whole. A nested event is a savepoint
// and undoes only its own work. After a commit, once the program is idle, the
// log is folded back into the file, so that between events the file alone is
// the whole career.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"

#include <QCoreApplication>
#include <QTimer>

namespace dao {

using namespace detail;

namespace detail {

std::uint64_t g_generation = 1;
std::shared_ptr<Connection> g_txnConn;

void beginUnit(const std::shared_ptr<Connection>& c)
{
    if (g_txnConn && g_txnConn != c && g_txnConn->inTxn) return;  // a second file: plain autocommit
    execRaw(*c, "BEGIN", "DAO.Workspace");
    c->inTxn = true;
    c->broken = false;
    g_txnConn = c;
    frames().back().ownsTxn = true;
}

}  // namespace detail

namespace {
int g_savepointCounter = 0;
}  // namespace

namespace unit {

namespace {
std::string g_failNext;

// Runs one statement of the units; its failure is reported.
void unitExec(Connection& c, const std::string& sql)
{
    int rc = SQLITE_OK;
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
    if (g_foldPending || !QCoreApplication::instance()) return;
    g_foldPending = true;
    QTimer::singleShot(0, [] { foldNow(); });
}

// Commits the running transaction; a failed commit is rolled back and reported.
void commit(Connection& c)
{
    try {
        if (c.broken)
            fail(err::EngineFailure, "DAO.Workspace",
                 QStringLiteral("Part of the event's work could not be undone; all of it was undone."));
        unitExec(c, "COMMIT");
    } catch (...) {
        sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        ++g_generation;
        throw;
    }
    scheduleFold();
}
}  // namespace

void failNext(const char* statement) { g_failNext = statement; }

void begin()
{
    Frame f;
    if (g_txnConn && g_txnConn->inTxn && g_txnConn->db) {
        f.savepoint = "rw_unit_" + std::to_string(++g_savepointCounter);
        unitExec(*g_txnConn, "SAVEPOINT " + f.savepoint);
    }
    frames().push_back(f);
}

void end(bool success)
{
    if (frames().empty()) return;
    Frame f = frames().back();
    frames().pop_back();
    if (!g_txnConn || !g_txnConn->inTxn || !g_txnConn->db) {
        if (f.ownsTxn) g_txnConn.reset();
        return;
    }
    if (f.ownsTxn) {
        auto c = g_txnConn;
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
            g_txnConn->broken = true;
            throw;
        }
    }
}

int depth() { return static_cast<int>(frames().size()); }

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

}  // namespace dao
