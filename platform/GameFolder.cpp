#include "platform/GameFolder.h"

#include "platform/ErrorTrail.h"

#include <QDir>

namespace {
QString& folder()
{
    static QString f;
    return f;
}
}  // namespace

void SetGameFolder(const QString& f) { folder() = QDir(f).absolutePath(); }
QString GameFolder() { return folder(); }
QString GamePath(const QString& fileName)
{
    // Until the game's folder is known no game file can be named: never one in
    // whatever folder the program happened to start from.
    if (folder().isEmpty())
        throw GameError(vberr::PathFileAccessError, QStringLiteral("GameFolder"),
                        QStringLiteral("The game's folder is not known."));
    return QDir(folder()).filePath(fileName);
}
