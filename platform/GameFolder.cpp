#include "platform/GameFolder.h"

#include <QDir>

namespace {
QString& folder()
{
    static QString f = QDir::currentPath();
    return f;
}
}  // namespace

void SetGameFolder(const QString& f) { folder() = QDir(f).absolutePath(); }
QString GameFolder() { return folder(); }
QString GamePath(const QString& fileName) { return QDir(folder()).filePath(fileName); }
