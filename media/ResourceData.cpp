/*
 * Maps a resource's name and type to a Qt resource path and reads the resource whole. Type
 * matching ignores case, so jpg and GIF both lead to :/pictures/name.png. An unknown type gives an
 * empty path, and read throws ResourceNotFound for that, for an empty name, or for a file that
 * will not open.
 */
#include "media/ResourceData.h"

#include "platform/ErrorTrail.h"

#include <QFile>

namespace ResourceData {

QString path(const QString& name, const QString& type)
{
    const QString t = type.toUpper();
    // Pictures of both types are kept as PNG; the reader tells them by content.
    if (t == QLatin1String("JPG") || t == QLatin1String("GIF"))
        return QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
    if (t == QLatin1String("ICON")) return QStringLiteral(":/icons/") + name + QStringLiteral(".png");
    if (t == QLatin1String("WAV")) return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
    if (t == QLatin1String("TXT")) return QStringLiteral(":/names/") + name + QStringLiteral(".txt");
    return QString();
}

QByteArray read(const QString& name, const QString& type)
{
    const QString p = path(name, type);
    QFile file(p);
    if (name.isEmpty() || p.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw GameError(ResourceNotFound, QStringLiteral("ResourceData.read"),
                        QStringLiteral("Resource with identifier '%1' not found").arg(name));
    return file.readAll();
}

}  // namespace ResourceData
