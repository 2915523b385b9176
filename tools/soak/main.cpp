// The soak and the crash test of a career.
//
//   ringwright_soak soak  [--years N] [--seed N] [--folder DIR] [--answer-no]
//       plays N game years headless from a new career in DIR (a temporary
//       folder by default), checking the game file after every event; one
//       line per game year, then "soak years <n> days <n> bouts <n>
//       invariants-checked <n> player-nights <n> broken <0|1>", where
//       player-nights counts the nights on which a boxer of the player's fought.
//   ringwright_soak crash [--kills N] [--seed N] [--folder DIR] [--answer-no]
//       runs the soak in a child process and kills it (SIGKILL) N times at a
//       random moment of a day step, then once between the two steps of a
//       backup copy and once between each two steps of the start's rollback
//       onto that backup. Each child starts on exactly what the kill before
//       left; after each kill a copy of the files is checked (the game file
//       holds a whole day, the backup a whole career, a rollback the
//       backup's career), and the boxes of each child's start are counted: a
//       box its start had no cause to show is a fault. Then "crash kills <n>
//       whole-days <n> start-boxes <n> broken <n>".
//   --answer-no answers No whenever the start offers the backup. The crash
//       test then, in place of the rollback's kills, damages the game file
//       (No leaves it and the backup as they were) and removes it (No keeps
//       the backup under a name of its own and starts a new career; a kill
//       once the backup is kept, then the next start).
//   --die-at STEP (soak) stops the child (SIGKILL) when that step of a
//       backup copy, a rollback or a keeping of the game file has just been
//       made.
//   --report (soak): once the career is up, one failure reaches the error
//       report, and its rollback is answered Yes.
//   Every crash test also kills the keeping of the game file at each of its
//   steps: inside the error report's rollback (a start after the kill plays
//   the career as it was) and, with --answer-no, inside the copy kept before
//   a lost table is built again (the next start keeps one whole copy). Then
//   no kept file may be cut short and no working copy may be left.
#include "tools/soak/SoakCheck.h"
#include "tools/soak/SoakDriver.h"

#include "platform/Dao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>

namespace {

struct Args {
    QString mode;
    int years = 2;
    int kills = 10;
    std::uint64_t seed = 20070101;
    QString folder;
    bool announce = false;
    bool answerNo = false;
    bool report = false;
    QString dieAt;
};

bool parse(const QStringList& a, Args& out)
{
    if (a.size() < 2) return false;
    out.mode = a.at(1);
    for (int i = 2; i < a.size(); ++i) {
        const QString k = a.at(i);
        if (k == QLatin1String("--announce")) {
            out.announce = true;
            continue;
        }
        if (k == QLatin1String("--answer-no")) {
            out.answerNo = true;
            continue;
        }
        if (k == QLatin1String("--report")) {
            out.report = true;
            continue;
        }
        if (i + 1 >= a.size()) return false;
        const QString v = a.at(++i);
        bool ok = true;
        if (k == QLatin1String("--years"))
            out.years = v.toInt(&ok);
        else if (k == QLatin1String("--kills"))
            out.kills = v.toInt(&ok);
        else if (k == QLatin1String("--seed"))
            out.seed = v.toULongLong(&ok);
        else if (k == QLatin1String("--folder"))
            out.folder = v;
        else if (k == QLatin1String("--die-at"))
            out.dieAt = v;
        else
            return false;
        if (!ok) return false;
    }
    return out.mode == QLatin1String("soak") || out.mode == QLatin1String("crash");
}

void printBroken(const QDate& day, const SoakCheck::Broken& b)
{
    std::printf("broken day %s rule %s rows %s\n", qPrintable(day.toString(Qt::ISODate)), qPrintable(b.rule),
                qPrintable(b.rows));
}

QByteArray g_dieAt;

int soak(const Args& args)
{
    if (!args.dieAt.isEmpty()) {
        g_dieAt = args.dieAt.toLatin1();
        dao::setStepHook([](const char* step) {
            if (g_dieAt == step) ::raise(SIGKILL);
        });
    }
    QTemporaryDir temp;
    const QString folder = args.folder.isEmpty() ? temp.path() : args.folder;
    SoakDriver driver({folder, args.seed, args.years, args.announce, args.answerNo, args.report});
    const SoakDriver::Figures f = driver.run([](const SoakDriver::Figures& so_far, int year) {
        std::printf("soak year %d days %lld bouts %lld invariants-checked %lld player-nights %lld\n", year, so_far.days,
                    so_far.bouts, so_far.checks, so_far.nights);
        std::fflush(stdout);
    });
    std::printf(
        "soak player calls %lld bookings %lld offers %lld programmes %lld bills %lld ceremonies %lld boxes %lld "
        "months-in-debt %lld\n",
        f.calls, f.bookings, f.offers, f.programmes, f.bills, f.ceremonies, f.boxes, f.debts);
    if (f.broken) printBroken(f.brokenday, *f.broken);
    std::printf("soak years %d days %lld bouts %lld invariants-checked %lld player-nights %lld broken %d\n", f.years,
                f.days, f.bouts, f.checks, f.nights, f.broken ? 1 : 0);
    return f.broken ? 1 : 0;
}

// The files as the kill left them, copied aside and checked there: the
// engine's own recovery of a cut-off commit runs on the copy, never on the
// files the next start gets.
std::optional<SoakCheck::Broken> checkCopy(const QString& folder, const std::vector<QDate>& dates, QDate* date,
                                           bool backupToo)
{
    QTemporaryDir scratch;
    for (const char* name : {"zarvo.mdb", "zarvo.mdb-journal", "zarvo.mdb-wal", "zarvoBUP.mdb"})
        QFile::copy(folder + QLatin1Char('/') + QLatin1String(name), scratch.filePath(QLatin1String(name)));
    const QString game = scratch.filePath(QStringLiteral("zarvo.mdb"));
    if (auto b = SoakCheck::check(game, dates)) return b;
    if (date) *date = SoakCheck::gamedate(game);
    const QString backup = scratch.filePath(QStringLiteral("zarvoBUP.mdb"));
    if (backupToo && QFile::exists(backup))
        if (auto b = SoakCheck::check(backup, {}))
            return SoakCheck::Broken{QStringLiteral("backup: ") + b->rule, b->rows};
    return std::nullopt;
}

// One child soak on the folder; its output once it has ended (or been killed
// by the parent after `killAfter` milliseconds of day steps, when given).
struct Child {
    QByteArray out;
    bool killed = false;  // ended by SIGKILL, its own or the parent's
    QDate from;           // the day being stepped when it ended
    // The boxes its start showed ("<title>: <first line>"), before its first
    // day step.
    QStringList startBoxes;
};

Child runChild(const Args& args, std::uint64_t seed, const QString& folder, QStringList extra,
               std::optional<unsigned> killAfter)
{
    Child c;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (args.answerNo) extra << QStringLiteral("--answer-no");
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("soak"), QStringLiteral("--seed"), QString::number(seed),
                            QStringLiteral("--folder"), folder, QStringLiteral("--announce")} +
                    extra);
    if (!child.waitForStarted(-1)) return c;
    if (killAfter) {
        // The career is up once the first day step is announced; the kill
        // comes at a random moment of the steps after it.
        while (!c.out.contains("step ") && child.state() == QProcess::Running) {
            child.waitForReadyRead(-1);
            c.out += child.readAllStandardOutput();
        }
        if (child.state() == QProcess::Running) {
            QThread::msleep(*killAfter);
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        }
    }
    child.waitForFinished(-1);
    c.out += child.readAllStandardOutput();
    c.killed = child.exitStatus() == QProcess::CrashExit;
    bool started = false;
    for (const QByteArray& line : c.out.split('\n')) {
        if (line.startsWith("step ")) {
            started = true;
            c.from = QDate::fromString(QString::fromLatin1(line.mid(5)), Qt::ISODate);
        } else if (line.startsWith("box ") && !started) {
            c.startBoxes << QString::fromUtf8(line.mid(4));
        }
    }
    return c;
}

// The boxes a start may show, by what was done to the folder before it.
namespace expect {
// A career taken up as it was left: no box at all.
const QStringList none;
// A new career: the manager's name and the offer of the guide.
const QStringList newCareer = {QStringLiteral("Management Name Entry:"), QStringLiteral("Welcome New Manager:")};
// A damaged or missing game file, or a rollback cut short: the start's
// question and messages about the game file and its backup.
const QStringList rollback = {QStringLiteral("Database Rollback:")};
}  // namespace expect

// The first box of the child's start that none of the lists allows.
std::optional<QString> unexpectedBox(const Child& c, const std::vector<QStringList>& allowed)
{
    for (const QString& box : c.startBoxes) {
        bool known = false;
        for (const QStringList& list : allowed)
            for (const QString& prefix : list) known = known || box.startsWith(prefix);
        if (!known) return box;
    }
    return std::nullopt;
}

// Replaces the game file by one that is no longer a database, its log gone
// with it; each `fill` makes other bytes.
bool damage(const QString& file, char fill = 'z')
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write(QByteArray(8192, fill));
    f.close();
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    return true;
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The game files kept beside the game file (zarvo.mdb.damaged, -2 ...), by
// name, and what keepings cut short left (their working copies).
QStringList keptNames(const QString& folder)
{
    QStringList kept;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("zarvo.mdb.damaged*")}, QDir::Files))
        if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm")) &&
            !name.endsWith(QLatin1String("-journal")) && !name.contains(QLatin1String(".keeping")))
            kept << name;
    return kept;
}
// What the kept files hold, in the order they were kept.
std::vector<QByteArray> keptContents(const QString& folder)
{
    std::vector<QByteArray> kept;
    QStringList names = keptNames(folder);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QStringView(a).mid(18).toInt() < QStringView(b).mid(18).toInt();
    });
    for (const QString& name : names) kept.push_back(contents(QDir(folder).filePath(name)));
    return kept;
}
QStringList workingCopies(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.keeping*")}, QDir::Files);
}

// Drops a weight-class table from the game file, as damage from outside
// would: the start keeps a copy of the file before it builds the table again.
bool dropTable(const QString& file, const char* table)
{
    sqlite3* db = nullptr;
    bool done =
        sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, (QByteArray("DROP TABLE ") + table).constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

int crash(const Args& args)
{
    QTemporaryDir temp;
    const QString folder = args.folder.isEmpty() ? temp.path() : args.folder;
    const QString file = folder + QStringLiteral("/zarvo.mdb");
    const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
    std::mt19937_64 rng(args.seed);
    int whole = 0, broken = 0, kills = 0, boxes = 0;
    auto fault = [&](const QDate& day, const SoakCheck::Broken& b) {
        printBroken(day, b);
        ++broken;
    };
    // Every box of a child's start is counted; one that its start had no
    // cause to show is a fault (a career taken up again after a kill that
    // asks about its file has lost something).
    auto boxesExpected = [&](const Child& c, const std::vector<QStringList>& allowed) {
        boxes += static_cast<int>(c.startBoxes.size());
        if (const auto box = unexpectedBox(c, allowed)) {
            fault(c.from, {QStringLiteral("no box at the start but those expected"), *box});
            return false;
        }
        return true;
    };
    // The start after a kill aimed at a step of `what`: it plays on, shows
    // only the boxes allowed, its file holds the day `at`, and `keptFault`
    // finds nothing wrong with the files kept beside it.
    auto judgeNext = [&](const Child& cut, const Child& next, const QStringList& nextBoxes, const QDate& at,
                         bool backupToo, const char* what, const char* step,
                         const std::function<std::optional<SoakCheck::Broken>()>& keptFault) {
        QDate held;
        if (!next.out.contains("broken 0")) {
            std::printf("%s", next.out.constData());
            ++broken;
        } else if (!boxesExpected(cut, {expect::rollback}) || !boxesExpected(next, {nextBoxes})) {
        } else if (auto b = checkCopy(folder, {at}, &held, backupToo)) {
            fault(at, *b);
        } else if (auto k = keptFault()) {
            fault(at, *k);
        } else {
            ++whole;
            std::printf("crash kill %d at %s of %s: the next start plays %s\n", kills, step, what,
                        qPrintable(held.toString(Qt::ISODate)));
        }
        std::fflush(stdout);
    };
    const QStringList longRun = {QStringLiteral("--years"), QStringLiteral("1000")};
    // An aimed child that never meets its step ends by itself instead.
    const QStringList aimed = {QStringLiteral("--years"), QStringLiteral("2")};
    // A child aimed at `step` of `what`, killed there; none (told) when it
    // never got there.
    auto killedAt = [&](std::uint64_t seed, const char* step, const char* what,
                        const QStringList& extra = {}) -> std::optional<Child> {
        Child c =
            runChild(args, seed, folder,
                     aimed + extra + QStringList{QStringLiteral("--die-at"), QString::fromLatin1(step)}, std::nullopt);
        ++kills;
        if (c.killed) return c;
        std::printf("crash: %s did not reach %s\n%s", what, step, c.out.constData());
        return std::nullopt;
    };
    for (int k = 0; k < args.kills && broken == 0; ++k) {
        const bool fresh = !QFile::exists(file);
        const Child c = runChild(args, args.seed + static_cast<std::uint64_t>(k), folder, longRun,
                                 std::uniform_int_distribution<unsigned>(0, 1500)(rng));
        if (!c.killed) {
            std::printf("crash: the soak ended by itself\n%s", c.out.constData());
            return 1;
        }
        ++kills;
        if (c.out.contains("broken 1")) {
            std::printf("%s", c.out.constData());
            ++broken;
            break;
        }
        if (!boxesExpected(c, {fresh ? expect::newCareer : expect::none})) break;
        QDate held;
        if (auto b = checkCopy(folder, {c.from, c.from.addDays(1)}, &held, true)) {
            fault(c.from, *b);
            break;
        }
        ++whole;
        std::printf("crash kill %d in the step from %s: file holds %s\n", kills,
                    qPrintable(c.from.toString(Qt::ISODate)), qPrintable(held.toString(Qt::ISODate)));
        std::fflush(stdout);
    }

    // A kill between the backup's two steps: copied whole, not yet renamed
    // (on the first day, before any step, the file holds the day it held).
    if (broken == 0) {
        const QDate at = SoakCheck::gamedate(file);
        const Child c =
            runChild(args, args.seed + 1000, folder,
                     aimed + QStringList{QStringLiteral("--die-at"), QStringLiteral("backup-written")}, std::nullopt);
        ++kills;
        if (!c.killed) {
            std::printf("crash: no backup was made\n%s", c.out.constData());
            return 1;
        }
        const QDate from = c.from.isValid() ? c.from : at;
        if (!boxesExpected(c, {expect::none})) {
        } else if (auto b = checkCopy(folder, {from, from.addDays(1)}, nullptr, true)) {
            fault(from, *b);
        } else {
            ++whole;
        }
        std::printf("crash kill %d inside the backup copy from %s\n", kills, qPrintable(from.toString(Qt::ISODate)));
        std::fflush(stdout);
    }
    // A backup is made by the first booking.
    if (broken == 0 && !QFile::exists(backup)) {
        const Child c =
            runChild(args, args.seed + 2000, folder,
                     aimed + QStringList{QStringLiteral("--die-at"), QStringLiteral("backup-renamed")}, std::nullopt);
        boxesExpected(c, {expect::none});
    }

    if (!args.answerNo) {
        // Kills between the steps of the start's rollback: the game file
        // damaged beside a whole backup, the player agreeing to the rollback,
        // the start stopped; the next start must play the backup's career.
        const char* const steps[] = {"copy-under-way", "rollback-copied", "rollback-chosen",
                                     "keep-written",   "keep-named",      "rollback-kept"};
        // Each damaged file is kept once, whole: its bytes, by the order kept.
        std::vector<QByteArray> damagedFiles;
        for (const char* step : steps) {
            if (broken != 0) break;
            const QDate backupDate = SoakCheck::gamedate(backup);
            if (!damage(file, static_cast<char>('a' + damagedFiles.size()))) return 1;
            damagedFiles.push_back(contents(file));
            const auto c = killedAt(args.seed + 3000, step, "the rollback");
            if (!c) return 1;
            // The next start, on what the kill left.
            const Child next = runChild(args, args.seed + 4000, folder,
                                        {QStringLiteral("--years"), QStringLiteral("0")}, std::nullopt);
            judgeNext(*c, next, expect::rollback, backupDate, true, "the rollback", step,
                      [&]() -> std::optional<SoakCheck::Broken> {
                          if (keptContents(folder) != damagedFiles)
                              return SoakCheck::Broken{QStringLiteral("each damaged file is kept once, whole"),
                                                       keptNames(folder).join(QStringLiteral(", "))};
                          if (!workingCopies(folder).isEmpty())
                              return SoakCheck::Broken{QStringLiteral("no working copy is left"),
                                                       workingCopies(folder).join(QStringLiteral(", "))};
                          return std::nullopt;
                      });
        }
        // Kills inside the error report's rollback, at each step of keeping
        // the file it replaces: the next start plays the career as it was,
        // beside the backup, and nothing is kept of a rollback that never
        // took place.
        for (const char* step : {"keep-written", "keep-named", "replaced-kept"}) {
            if (broken != 0) break;
            const QDate at = SoakCheck::gamedate(file);
            const QByteArray backupBytes = contents(backup);
            const QStringList keptBefore = keptNames(folder);
            const auto c = killedAt(args.seed + 8000, step, "the report's rollback", {QStringLiteral("--report")});
            if (!c) return 1;
            const Child next = runChild(args, args.seed + 9000, folder,
                                        {QStringLiteral("--years"), QStringLiteral("0")}, std::nullopt);
            judgeNext(*c, next, expect::none, at, true, "the report's rollback", step,
                      [&]() -> std::optional<SoakCheck::Broken> {
                          if (contents(backup) != backupBytes)
                              return SoakCheck::Broken{
                                  QStringLiteral("the backup stays until it takes the game file's place"), backup};
                          if (keptNames(folder) != keptBefore || !workingCopies(folder).isEmpty())
                              return SoakCheck::Broken{
                                  QStringLiteral("nothing is kept of a rollback that never took place"),
                                  (keptNames(folder) + workingCopies(folder)).join(QStringLiteral(", "))};
                          return std::nullopt;
                      });
        }
    } else if (broken == 0) {
        // The No path: the player refuses the backup each time it is offered.
        const QStringList once = {QStringLiteral("--years"), QStringLiteral("0")};
        const QDate backupDate = SoakCheck::gamedate(backup);
        const QByteArray backupBytes = contents(backup);
        if (!backupDate.isValid()) {
            std::printf("crash: no backup was made\n");
            return 1;
        }
        // A damaged game file: No leaves it and the backup as they were, the
        // start refused with the damage named; or, where the start goes on,
        // the damaged file is kept beside the new career.
        if (!damage(file)) return 1;
        const QByteArray damaged = contents(file);
        const Child c = runChild(args, args.seed + 5000, folder, once, std::nullopt);
        QDate held;
        if (!boxesExpected(c, {expect::rollback, expect::newCareer})) {
        } else if (!c.startBoxes.filter(QStringLiteral("Database Rollback:")).size()) {
            fault(backupDate, {QStringLiteral("the backup is offered for a damaged file"), file});
        } else if (contents(backup) != backupBytes) {
            fault(backupDate, {QStringLiteral("No leaves the backup as it was"), backup});
        } else if (c.out.contains("broken 0")) {
            if (contents(file + QStringLiteral(".damaged")) != damaged)
                fault(backupDate, {QStringLiteral("the damaged file is kept"), file + QStringLiteral(".damaged")});
            else if (auto b = checkCopy(folder, {}, &held, false))
                fault(backupDate, *b);
            else
                ++whole;
        } else if (!c.out.contains("rule game folder usable") || contents(file) != damaged) {
            std::printf("%s", c.out.constData());
            fault(backupDate, {QStringLiteral("No refuses the start and leaves the damaged file"), file});
        } else {
            ++whole;
        }
        std::printf("crash: No to the backup of a damaged game file (backup of %s)\n",
                    qPrintable(backupDate.toString(Qt::ISODate)));

        // The game file gone: No keeps the backup under a name of its own and
        // starts a new career; a kill once the backup is kept, and the next
        // start makes the new career and says where the backup lies.
        if (broken == 0) {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(file + QString::fromLatin1(suffix));
            const Child aside =
                runChild(args, args.seed + 6000, folder,
                         aimed + QStringList{QStringLiteral("--die-at"), QStringLiteral("backup-kept")}, std::nullopt);
            ++kills;
            if (!aside.killed) {
                std::printf("crash: No did not keep the backup\n%s", aside.out.constData());
                return 1;
            }
            const Child next = runChild(args, args.seed + 7000, folder, once, std::nullopt);
            const QStringList keptNames =
                QDir(folder).entryList({QStringLiteral("zarvoBUP.mdb.kept*")}, QDir::Files, QDir::Name);
            bool keptWhole = false;
            for (const QString& name : keptNames) {
                const QString path = QDir(folder).filePath(name);
                if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm")) &&
                    !name.endsWith(QLatin1String("-journal")) && SoakCheck::gamedate(path) == backupDate &&
                    !SoakCheck::check(path, {backupDate}))
                    keptWhole = true;
            }
            if (!boxesExpected(aside, {expect::rollback}) ||
                !boxesExpected(next, {expect::rollback, expect::newCareer})) {
            } else if (!keptWhole) {
                fault(backupDate, {QStringLiteral("No keeps the backup whole beside the new career"),
                                   keptNames.join(QStringLiteral(", "))});
            } else if (!next.out.contains("broken 0")) {
                std::printf("%s", next.out.constData());
                ++broken;
            } else if (auto b = checkCopy(folder, {QDate(2007, 1, 1)}, &held, false)) {
                fault(QDate(2007, 1, 1), *b);
            } else if (next.startBoxes.filter(QStringLiteral("Database Rollback:")).isEmpty()) {
                fault(QDate(2007, 1, 1), {QStringLiteral("the new career says where the backup is kept"),
                                          next.startBoxes.join(QStringLiteral("; "))});
            } else {
                ++whole;
                std::printf("crash kill %d once No kept the backup of %s: the next start plays a new career\n", kills,
                            qPrintable(backupDate.toString(Qt::ISODate)));
            }
        }
        std::fflush(stdout);

        // Kills while the start keeps a copy of a file that lost a table:
        // the next start keeps one whole copy and builds the table again.
        std::vector<QByteArray> copies = keptContents(folder);
        for (const char* step : {"copy-under-way", "keep-written", "keep-named", "copy-kept"}) {
            if (broken != 0) break;
            const QDate at = SoakCheck::gamedate(file);
            if (!dropTable(file, "Welterweights")) return 1;
            copies.push_back(contents(file));
            const auto cut = killedAt(args.seed + 10000, step, "the copy before the rebuild");
            if (!cut) return 1;
            const Child next = runChild(args, args.seed + 11000, folder, once, std::nullopt);
            judgeNext(*cut, next, expect::rollback, at, false, "the copy before a rebuild", step,
                      [&]() -> std::optional<SoakCheck::Broken> {
                          std::vector<QByteArray> kept = keptContents(folder);
                          std::sort(kept.begin(), kept.end());
                          // A file kept before with the same bytes is that file's copy.
                          std::vector<QByteArray> expected = copies;
                          std::sort(expected.begin(), expected.end());
                          expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
                          if (kept != expected || !workingCopies(folder).isEmpty())
                              return SoakCheck::Broken{
                                  QStringLiteral("each file that lost a table is kept once, whole"),
                                  (keptNames(folder) + workingCopies(folder)).join(QStringLiteral(", "))};
                          return std::nullopt;
                      });
        }
    }
    std::printf("crash kills %d whole-days %d start-boxes %d broken %d\n", kills, whole, boxes, broken);
    return broken == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Args args;
    if (!parse(app.arguments(), args)) {
        std::fprintf(stderr,
                     "usage: ringwright_soak soak [--years N] [--seed N] [--folder DIR] [--answer-no]\n"
                     "       ringwright_soak crash [--kills N] [--seed N] [--folder DIR] [--answer-no]\n");
        return 2;
    }
    return args.mode == QLatin1String("soak") ? soak(args) : crash(args);
}
