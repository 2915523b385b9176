#include "frame/ModSetup.h"

namespace ModSetup {
// The career record is written by the new career; until then it stays empty.
void newcareer(dao::Recordset&) {}
}  // namespace ModSetup
