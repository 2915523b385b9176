#pragma once
#include <QString>

// The calendar's contract rules: the boxer's unmet demands, one sentence each
// followed by "$", put together just before they ask for a counter-demands mail.
inline QString contractreasons;
