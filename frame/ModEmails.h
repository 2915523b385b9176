#pragma once
#include <QString>

#include <functional>

// The player's e-mail: the table Email and the twelve kinds of mail the game sends.
namespace ModEmails {

// Builds the table Email when it is missing; an existing table is left as it is.
void emailsetup();

// Writes one mail of the kind (1-12). Kinds 2-10 concern the boxer of class
// `weight` (1-15) who holds UBC rank `rank`, read as stored; kinds 1, 11 and 12
// take 0 and 0. Kinds 3, 7 and 9 also add an entry to the manager's history.
// When both writes have succeeded the office's new-mail signal starts.
void email(int emailtype, int weight, int rank);

// Kind 9 for a boxer whose ranks in the pass that retires him are `rankNow` and
// `gbfrankNow`, while his stored row still holds UBC rank `storedRank`: the
// history entry shows the ranks he holds at that moment.
void retirementEmail(int weight, int storedRank, int rankNow, int gbfrankNow);

// Puts the plain e-mail icon on the office (built with the inbox).
void emaildisplay();

// The office's new-mail signal (its blinking icon): the office installs what
// starts it. With nothing installed a new mail signals nothing.
void setNewEmailSignal(std::function<void()> start);

// The texts of the mails, as the kinds put them together.
QString signoff();
QString welcometext();

}  // namespace ModEmails
