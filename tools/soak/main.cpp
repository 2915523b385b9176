// The soak and the crash test of a career.
//
//   ringwright_soak soak  [--years N] [--seed N] [--folder DIR]
//       plays N game years headless from a new career in DIR (a temporary
//       folder by default), checking the game file after every event; one
//       line per game year, then
//       "soak years <n> days <n> bouts <n> invariants-checked <n> broken <0|1>".
//   ringwright_soak crash [--kills N] [--seed N] [--folder DIR]
//       runs the soak in a child process and kills it (SIGKILL) N times at a
//       random moment of a day step, each time checking that the file holds a
//       whole day, then "crash kills <n> whole-days <n> broken <n>".
#include "tools/soak/SoakCheck.h"
#include "tools/soak/SoakDriver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

struct Args {
    QString mode;
    int years = 2;
    int kills = 10;
    std::uint64_t seed = 20070101;
    QString folder;
    bool announce = false;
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

int soak(const Args& args)
{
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

int crash(const Args& args)
{
    QTemporaryDir temp;
    const QString folder = args.folder.isEmpty() ? temp.path() : args.folder;
    const QString file = folder + QStringLiteral("/zarvo.mdb");
    std::mt19937_64 rng(args.seed);
    int whole = 0, broken = 0, kills = 0;
    for (int k = 0; k < args.kills; ++k) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("soak"), QStringLiteral("--years"), QStringLiteral("1000"),
                     QStringLiteral("--seed"), QString::number(args.seed + static_cast<std::uint64_t>(k)),
                     QStringLiteral("--folder"), folder, QStringLiteral("--announce")});
        if (!child.waitForStarted(-1)) {
            std::printf("crash: the soak could not be started\n");
            return 1;
        }
        // The career is up once the first day step is announced; the kill
        // comes at a random moment of the steps after it.
        QByteArray out;
        while (!out.contains("step ") && child.state() == QProcess::Running) {
            child.waitForReadyRead(-1);
            out += child.readAllStandardOutput();
        }
        if (child.state() != QProcess::Running) {
            std::printf("crash: the soak ended by itself\n%s", out.constData());
            return 1;
        }
        QThread::msleep(std::uniform_int_distribution<unsigned>(0, 1500)(rng));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished(-1);
        ++kills;
        out += child.readAllStandardOutput();
        // The day being stepped when the kill came.
        QDate from;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("step ")) from = QDate::fromString(QString::fromLatin1(line.mid(5)), Qt::ISODate);
        if (out.contains("broken 1")) {
            std::printf("%s", out.constData());
            ++broken;
            break;
        }
        if (auto b = SoakCheck::check(file, {from, from.addDays(1)})) {
            printBroken(from, *b);
            ++broken;
            break;
        }
        ++whole;
        std::printf("crash kill %d in the step from %s: file holds %s\n", kills, qPrintable(from.toString(Qt::ISODate)),
                    qPrintable(SoakCheck::gamedate(file).toString(Qt::ISODate)));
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
