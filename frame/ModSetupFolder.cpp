// The game's folder at start: usable, ours alone, its file writable.
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "platform/Dao.h"
#include "platform/Dialogs.h"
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

const auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A folder the player made read-only stays read-only, also for a user the
// system would let write it anyway.
bool writableFolder(const QDir& dir)
{
    if (!dir.mkpath(QStringLiteral("."))) return false;
    if (!(QFileInfo(dir.absolutePath()).permissions() & kAnyWrite)) return false;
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
    return info.isWritable() && (info.permissions() & kAnyWrite);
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

    QString damage = damagedfile(game);
    const QString backup = dir.filePath(kBackupFile);
    if (!damage.isEmpty() && isgamefile(backup)) {
        // The rollback offer: the whole backup takes the damaged file's place,
        // which is kept aside (with its companions) as zarvo.mdb.damaged.
        const QString question = damage.left(damage.indexOf(kCrLf + kCrLf)) + kCrLf + kCrLf +
                                 QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf +
                                 QStringLiteral("The damaged file is kept beside it as ") + kGameFile +
                                 QStringLiteral(".damaged.");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes) {
            const QString aside = game + QStringLiteral(".damaged");
            bool moved = true;
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
                const QString from = game + QString::fromLatin1(suffix);
                const QString to = aside + QString::fromLatin1(suffix);
                QFile::remove(to);
                if (QFileInfo::exists(from)) moved = QFile::rename(from, to) && moved;
            }
            if (moved && dao::renameDatabase(backup, game))
                damage = damagedfile(game);
            else
                damage = QStringLiteral("The backup could not be put in place of the game file:") + kCrLf +
                         QDir::toNativeSeparators(game) + kCrLf + kCrLf +
                         QStringLiteral("Please check that the game folder can be written, then start the game again.");
        }
    }
    if (!damage.isEmpty()) return damage;

    lock() = std::move(held);
    SetGameFolder(folder);
    return QString();
}

QString damagedfile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) return QString();
    const QString shown = QDir::toNativeSeparators(path);
    const QString backup = info.dir().filePath(kBackupFile);
    QString advice = QStringLiteral(
        "Please move it out of the game folder to start a new career, or put an undamaged "
        "copy in its place, then start the game again.");
    if (isgamefile(backup))
        advice += QStringLiteral(" Its backup ") + QDir::toNativeSeparators(backup) +
                  QStringLiteral(" is whole: renamed to ") + kGameFile +
                  QStringLiteral(", it takes the damaged file's place.");
    const auto tables = dao::tableColumns(path);
    if (!tables)
        return QStringLiteral("The game file is damaged and cannot be read:") + kCrLf + shown + kCrLf + kCrLf + advice;
    auto lost = [&](const QString& table, const std::vector<FieldSpec>& fields) -> QString {
        for (const auto& [name, columns] : *tables) {
            if (name.compare(table, Qt::CaseInsensitive) != 0) continue;
            for (const FieldSpec& f : fields)
                if (!columns.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive))
                    return QStringLiteral("The game file is damaged: the table ") + table +
                           QStringLiteral(" has lost its field ") + QString::fromLatin1(f.name) + QStringLiteral(":") +
                           kCrLf + shown + kCrLf + kCrLf + advice;
        }
        return QString();
    };
    const auto& career = gameDataFields();
    const std::vector<FieldSpec> first(career.begin(),
                                       career.begin() + static_cast<std::ptrdiff_t>(kFirstLaterGameDataField));
    QString damage = lost(QStringLiteral("GameData"), first);
    for (int c = 1; c <= ModWeightCount::ClassCount && damage.isEmpty(); ++c)
        damage = lost(QString::fromLatin1(ModWeightCount::names(c).table), boxerFields());
    return damage;
}

void releasefolder() { lock().reset(); }

bool isgamefile(const QString& path)
{
    QStringList tables = {QStringLiteral("GameData")};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) tables << QString::fromLatin1(ModWeightCount::names(c).table);
    return dao::isWholeDatabase(path, tables);
}

}  // namespace ModSetup
