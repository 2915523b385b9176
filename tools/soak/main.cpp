// The soak and the crash test of a career.
//
//   ringwright_soak soak  [--years N] [--seed N] [--folder DIR]
//       plays N game years headless from a new career in DIR (a temporary
//       folder by default), checking the game file after every event; one
//       line per game year, then
//       "soak years <n> days <n> bouts <n> invariants-checked <n> broken <0|1>".
//   ringwright_soak crash [--kills N] [--seed N] [--folder DIR]
//       runs the soak in a child process and kills it (SIGKILL) N times at a
//       random moment of a day step, then once between the two steps of a
//       backup copy and once between each two steps of the start's rollback
//       onto that backup. Each child starts on exactly what the kill before
//       left; after each kill a copy of the files is checked (the game file
//       holds a whole day, the backup a whole career, a rollback the
//       backup's career), then "crash kills <n> whole-days <n> broken <n>".
//   --die-at STEP (soak) stops the child (SIGKILL) when that step of a
//       backup copy or rollback has just been made.
#include "tools/soak/SoakCheck.h"
#include "tools/soak/SoakDriver.h"

#include "platform/Dao.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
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
    SoakDriver driver({folder, args.seed, args.years, args.announce});
    const SoakDriver::Figures f = driver.run([](const SoakDriver::Figures& so_far, int year) {
        std::printf("soak year %d days %lld bouts %lld invariants-checked %lld\n", year, so_far.days, so_far.bouts,
                    so_far.checks);
        std::fflush(stdout);
    });
    std::printf(
        "soak player calls %lld bookings %lld offers %lld programmes %lld bills %lld ceremonies %lld boxes %lld\n",
        f.calls, f.bookings, f.offers, f.programmes, f.bills, f.ceremonies, f.boxes);
    if (f.broken) printBroken(f.brokenday, *f.broken);
    std::printf("soak years %d days %lld bouts %lld invariants-checked %lld broken %d\n", f.years, f.days, f.bouts,
                f.checks, f.broken ? 1 : 0);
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
};

Child runChild(const Args& args, std::uint64_t seed, const QString& folder, QStringList extra,
               std::optional<unsigned> killAfter)
{
    Child c;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    (void)args;
    for (const QByteArray& line : c.out.split('\n'))
        if (line.startsWith("step ")) c.from = QDate::fromString(QString::fromLatin1(line.mid(5)), Qt::ISODate);
    return c;
}

int crash(const Args& args)
{
    QTemporaryDir temp;
    const QString folder = args.folder.isEmpty() ? temp.path() : args.folder;
    const QString file = folder + QStringLiteral("/zarvo.mdb");
    const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
    std::mt19937_64 rng(args.seed);
    int whole = 0, broken = 0, kills = 0;
    auto fault = [&](const QDate& day, const SoakCheck::Broken& b) {
        printBroken(day, b);
        ++broken;
    };
    const QStringList longRun = {QStringLiteral("--years"), QStringLiteral("1000")};
    // An aimed child that never meets its step ends by itself instead.
    const QStringList aimed = {QStringLiteral("--years"), QStringLiteral("2")};
    for (int k = 0; k < args.kills && broken == 0; ++k) {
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

    // A kill between the backup's two steps: copied whole, not yet renamed.
    if (broken == 0) {
        const Child c =
            runChild(args, args.seed + 1000, folder,
                     aimed + QStringList{QStringLiteral("--die-at"), QStringLiteral("backup-written")}, std::nullopt);
        ++kills;
        if (!c.killed) {
            std::printf("crash: no backup was made\n%s", c.out.constData());
            return 1;
        }
        if (auto b = checkCopy(folder, {c.from, c.from.addDays(1)}, nullptr, true))
            fault(c.from, *b);
        else
            ++whole;
        std::printf("crash kill %d inside the backup copy from %s\n", kills, qPrintable(c.from.toString(Qt::ISODate)));
        std::fflush(stdout);
    }

    // Kills between the steps of the start's rollback: the game file damaged
    // beside a whole backup, the player agreeing to the rollback, the start
    // stopped; the next start must play the backup's career.
    const char* const steps[] = {"rollback-copied", "rollback-chosen", "rollback-kept", "rollback-companions"};
    for (const char* step : steps) {
        if (broken != 0) break;
        if (!QFile::exists(backup)) {
            // A backup is made by the first booking.
            runChild(args, args.seed + 2000, folder,
                     aimed + QStringList{QStringLiteral("--die-at"), QStringLiteral("backup-renamed")}, std::nullopt);
        }
        const QDate backupDate = SoakCheck::gamedate(backup);
        {
            // No longer a database, its log gone with it.
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
            f.write(QByteArray(8192, 'z'));
            QFile::remove(file + QStringLiteral("-wal"));
            QFile::remove(file + QStringLiteral("-shm"));
        }
        const Child c =
            runChild(args, args.seed + 3000, folder,
                     aimed + QStringList{QStringLiteral("--die-at"), QString::fromLatin1(step)}, std::nullopt);
        ++kills;
        if (!c.killed) {
            std::printf("crash: the rollback did not reach %s\n%s", step, c.out.constData());
            return 1;
        }
        // The next start, on what the kill left.
        const Child next =
            runChild(args, args.seed + 4000, folder, {QStringLiteral("--years"), QStringLiteral("0")}, std::nullopt);
        QDate held;
        if (!next.out.contains("broken 0")) {
            std::printf("%s", next.out.constData());
            ++broken;
        } else if (auto b = checkCopy(folder, {backupDate}, &held, true)) {
            fault(backupDate, *b);
        } else if (!QFile::exists(file + QStringLiteral(".damaged"))) {
            fault(backupDate, {QStringLiteral("the damaged file is kept"), file + QStringLiteral(".damaged")});
        } else {
            ++whole;
            std::printf("crash kill %d at %s of the rollback: the next start plays %s\n", kills, step,
                        qPrintable(held.toString(Qt::ISODate)));
        }
        std::fflush(stdout);
    }
    std::printf("crash kills %d whole-days %d broken %d\n", kills, whole, broken);
    return broken == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Args args;
    if (!parse(app.arguments(), args)) {
        std::fprintf(stderr,
                     "usage: ringwright_soak soak [--years N] [--seed N] [--folder DIR]\n"
                     "       ringwright_soak crash [--kills N] [--seed N] [--folder DIR]\n");
        return 2;
    }
    return args.mode == QLatin1String("soak") ? soak(args) : crash(args);
}
