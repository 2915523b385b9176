#pragma once
#include <QByteArray>
#include <QString>

// The game's built-in resources, compiled into the program: pictures, icons,
// sound effects and name lists. A resource is found by its name and its type
// ("JPG" and "GIF" pictures, "ICON" icons, "WAV" sounds, "TXT" name lists) and
// read straight into memory; nothing is written to disk.
namespace ResourceData {

// The error number of a resource that is not there.
constexpr long ResourceNotFound = 326;

// Where a resource of that name and type lies in the resource system (empty
// for a type the game does not have).
QString path(const QString& name, const QString& type);
// The resource's bytes exactly as stored. A name that matches no resource of
// the type fails with ResourceNotFound.
QByteArray read(const QString& name, const QString& type);

}  // namespace ResourceData
