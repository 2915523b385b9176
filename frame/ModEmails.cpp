#include "frame/ModEmails.h"

namespace ModEmails {
void emailsetup() {}
void emaildisplay() {}
}  // namespace ModEmails
