#pragma once
#include <QString>

// The game's folder: where zarvo.mdb and its backup live. The old code named its
// files relative to the current directory; here the folder is set once at start
// (or per test) and every game file is resolved against it.
void SetGameFolder(const QString& folder);
QString GameFolder();
// A file name relative to the game's folder, as a full path.
QString GamePath(const QString& fileName);
