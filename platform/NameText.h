#pragma once
#include <QString>

// The characters a name may not hold, wherever the player types one (his own
// name at a new career, a boxer's new name): a "$" breaks the lines of a mail,
// a tab or another control character the columns of a list, and an invisible
// format character (a direction override or isolate, a zero-width mark, a
// byte order mark) turns round or hides the text around it in every line the
// name is shown in. Line and paragraph separators break lines as a control
// character does. Half of a surrogate pair on its own is no character at all.
bool NameHasRefusedCharacter(const QString& name);

// What the player is told when a name he typed is refused for its characters.
inline const QString kNameRefusal = QStringLiteral("A name cannot contain $, tabs, control or invisible characters.");
