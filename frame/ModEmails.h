#pragma once
#include "frame/GameState.h"
#include "platform/Dao.h"

#include <QString>

// The player's e-mail: the table Email and the twelve kinds of mail the game sends.
namespace ModEmails {

// Builds the table Email when it is missing; an existing table is left as it is.
void emailsetup();

// Writes one mail of the kind (1-12). Kinds 2-10 concern the boxer of class
// `weight` (1-15) who holds UBC rank `rank`, read as stored; kinds 1, 11 and 12
// take 0 and 0. Kinds 3, 7 and 9 also add an entry to the manager's history.
// Kind 12 carries the award results, `awardtext`, which the ceremony
// put together. When both writes have succeeded the new-mail signal starts.
void email(int emailtype, int weight, int rank, const QString& awardtext = QString());

// Kind 9 for a boxer whose ranks in the pass that retires him are `rankNow` and
// `gbfrankNow`, while his stored row still holds UBC rank `storedRank`: the
// history entry shows the ranks he holds at that moment.
void retirementEmail(int weight, int storedRank, int rankNow, int gbfrankNow);

// Puts the plain e-mail icon on the office.
void emaildisplay();

// Deletes the mail when it is still in the table; true when it was. The
// inbox's list is not refilled.
bool deletemail(const MailRef& mail);
// Moves to the mail's row: the row at its listed place when that row is still
// the mail, otherwise the first row that carries the same Header and line (the
// table changed since the list was filled). Answers the row's place, or -1.
int locate(dao::Recordset& rs, const MailRef& mail);
// The line the inbox lists for the current row of the Email table.
QString lineOf(const dao::Recordset& rs);
// A message as the inbox shows it: each "$" ends a line; what follows the last
// "$" is not shown.
QString messagetext(const QString& message);

// The texts of the mails, as the kinds put them together.
QString signoff();
QString welcometext();

}  // namespace ModEmails
