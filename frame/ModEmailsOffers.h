#pragma once
#include "frame/screens/ModEmailsDisplay.h"

#include <QString>

// Contract offers: the way into the offer composer, and dropping an offer.
namespace ModEmails {

// Checks that an offer may be made to the boxer of class `weight` (1-15) who
// holds UBC rank `rank`, and opens the offer composer for him. `source` is the
// mail the offer is made from (none from the files screen): a refusal deletes it,
// and so does a sent offer.
void writeemail(int weight, int rank, const MailRef& source = MailRef());
// Clears the boxer's pending offer and deletes the mail it came from.
void removeoffer(int weight, int rank, const MailRef& source = MailRef());
// Stores the composer's four terms on the boxer it was opened for.
void sendoffer();

// The offer text of the composer, addressed to the boxer.
QString offertext(const QString& fname, const QString& sname);

}  // namespace ModEmails
