#pragma once

namespace ModEmails {
// Builds the e-mail table when it is missing.
void emailsetup();
// Puts the plain e-mail icon on the office.
void emaildisplay();
}  // namespace ModEmails
