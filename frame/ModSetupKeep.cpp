// One way to keep a game file under a name of its own: written whole under a
// working name first, named only once it lasts.
#include "frame/ModSetupKeep.h"

#include "platform/Dao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

namespace ModSetup {

namespace {

// The logs that belong to a database file: what is written to it but not yet
// in it. They go wherever the file goes.
const char* const kLogs[] = {"-wal", "-journal"};

const QString kKeeping = QStringLiteral(".keeping");

bool renamed(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool sameBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd())
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    return true;
}

// Whether `kept` holds what `file` holds: the file itself, or its bytes, with
// the same logs.
bool holds(const QString& kept, const QString& file)
{
    if (!dao::sameFile(file, kept) && !sameBytes(file, kept)) return false;
    for (const char* log : kLogs) {
        const QString a = file + QLatin1String(log), b = kept + QLatin1String(log);
        if (QFileInfo::exists(a) != QFileInfo::exists(b) || (QFileInfo::exists(a) && !sameBytes(a, b))) return false;
    }
    return true;
}

// The working name's logs take the kept name's; false when one cannot.
bool logsFollow(const QString& working, const QString& kept)
{
    for (const char* log : kLogs) {
        const QString from = working + QLatin1String(log);
        if (QFileInfo::exists(from) && !renamed(from, kept + QLatin1String(log))) return false;
    }
    dao::syncFolderOf(kept);
    return true;
}

}  // namespace

bool taken(const QString& name)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (QFileInfo::exists(name + QLatin1String(suffix)) || QFileInfo(name + QLatin1String(suffix)).isSymLink())
            return true;
    return false;
}

QString asideName(const QString& base)
{
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (!taken(name)) return name;
    }
}

QStringList keptFiles(const QString& base)
{
    const QFileInfo info(base);
    QStringList kept;
    const QStringList names = info.dir().entryList({info.fileName() + '*'}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString rest = name.mid(info.fileName().size());
        bool number = rest.isEmpty();
        if (rest.startsWith('-')) rest.mid(1).toInt(&number);
        if (number) kept << QDir::toNativeSeparators(info.dir().filePath(name));
    }
    return kept;
}

QString keptname(const QString& file, const QString& base)
{
    for (const QString& name : keptFiles(base))
        if (holds(QDir::fromNativeSeparators(name), file)) return QDir::fromNativeSeparators(name);
    return asideName(base);
}

QString keepfile(const QString& file, const QString& base, Keep how, int* systemError)
{
    dao::closeConnection(file);
    const QString kept = keptname(file, base);
    if (QFileInfo::exists(kept)) return kept;
    const QString working = kept + kKeeping;
    const auto undo = [&] {
        dao::removeDatabaseFiles(working);
        return QString();
    };
    undo();
    // The logs are always copies: where the file stays, they stay with it.
    for (const char* log : kLogs) {
        const QString from = file + QLatin1String(log);
        if (QFileInfo::exists(from) && !dao::copyFileDurably(from, working + QLatin1String(log), systemError))
            return undo();
    }
    if (!(how == Keep::Link ? dao::keepFileAs(file, working, systemError)
                            : dao::copyFileDurably(file, working, systemError)))
        return undo();
    dao::stepDone("keep-written");
    // The file takes the kept name first: from then on the name holds the
    // whole file, and logs a stop leaves at the working name follow it at the
    // next start.
    if (!renamed(working, kept)) {
        if (systemError) *systemError = errno;
        return undo();
    }
    dao::syncFolderOf(kept);
    dao::stepDone("keep-named");
    if (!logsFollow(working, kept)) {
        if (systemError) *systemError = errno;
        dao::removeDatabaseFiles(kept);
        return undo();
    }
    return kept;
}

void finishkeeping(const QString& file)
{
    const QFileInfo info(file);
    const QDir dir = info.dir();
    QStringList names;
    for (const QString& name : dir.entryList({info.fileName() + QStringLiteral(".*") + kKeeping,
                                              info.fileName() + QStringLiteral(".*") + kKeeping + QStringLiteral("-*")},
                                             QDir::Files, QDir::Name)) {
        const QString kept = dir.filePath(name.left(name.lastIndexOf(kKeeping)));
        if (!names.contains(kept)) names << kept;
    }
    for (const QString& kept : names) {
        const QString working = kept + kKeeping;
        if (QFileInfo::exists(working)) {
            // Not named yet. Until a keeping is done nothing changes or
            // replaces the file, so a working copy that holds less than the
            // file was cut short. Where the file is gone there is no telling,
            // and the copy may be all that is left of it: it is kept.
            if (info.size() > 0 && !holds(working, file)) {
                dao::removeDatabaseFiles(working);
                continue;
            }
            QString name = kept;
            if (taken(name)) name = asideName(QString(kept).remove(QRegularExpression(QStringLiteral("-\\d+$"))));
            if (renamed(working, name)) {
                dao::syncFolderOf(name);
                logsFollow(working, name);
            }
        } else if (QFileInfo::exists(kept)) {
            // Named; its logs follow it.
            logsFollow(working, kept);
        } else {
            // Logs written before their file was.
            dao::removeDatabaseFiles(working);
        }
    }
}

}  // namespace ModSetup
