// The game's folder at start: usable, ours alone, its file writable.
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "platform/Dao.h"
#include "platform/GameFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace ModSetup {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

std::unique_ptr<QLockFile>& lock()
{
    static std::unique_ptr<QLockFile> l;
    return l;
}

bool writableFolder(const QDir& dir)
{
    if (!dir.mkpath(QStringLiteral("."))) return false;
    QFile probe(dir.filePath(QStringLiteral(".ringwright-write-test")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

// A file the player made read-only stays read-only, also for a user the
// system would let write it anyway.
bool writableFile(const QString& path)
{
    const QFileInfo info(path);
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

}  // namespace

QString preparefolder(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QDir dir(folder);
    if (!writableFolder(dir))
        return QStringLiteral("The game folder cannot be created or written:") + kCrLf + shown + kCrLf + kCrLf +
               QStringLiteral("Please check that this folder can be written, then start the game again.");

    auto held = std::make_unique<QLockFile>(dir.filePath(QStringLiteral("ringwright.lock")));
    held->setStaleLockTime(0);  // a lock is stale only when its copy of the game is gone
    if (!held->tryLock(0)) {
        if (held->error() == QLockFile::LockFailedError)
            return QStringLiteral("Ringwright is already running with this game folder:") + kCrLf + shown + kCrLf +
                   kCrLf + QStringLiteral("Please use the game that is running, or close it and start again.");
        return QStringLiteral("The game folder cannot be locked for this game:") + kCrLf + shown + kCrLf + kCrLf +
               QStringLiteral("Please check that this folder can be written, then start the game again.");
    }

    const QString game = dir.filePath(kGameFile);
    if (QFileInfo::exists(game) && !writableFile(game))
        return QStringLiteral("The game file cannot be written:") + kCrLf + QDir::toNativeSeparators(game) + kCrLf +
               kCrLf + QStringLiteral("Please make the file writable, then start the game again.");

    lock() = std::move(held);
    SetGameFolder(folder);
    return QString();
}

void releasefolder() { lock().reset(); }

bool isgamefile(const QString& path)
{
    QStringList tables = {QStringLiteral("GameData")};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) tables << QString::fromLatin1(ModWeightCount::names(c).table);
    return dao::isWholeDatabase(path, tables);
}

}  // namespace ModSetup
