#pragma once
#include "frame/GameState.h"

#include <QString>

// Contract offers: the way into the offer composer, and dropping an offer.
namespace ModEmails {

// Checks that an offer may be made to the boxer of class `weight` (1-15) who
// holds UBC rank `rank`, and opens the offer composer for him (composerOpened). `source` is the
// mail the offer is made from (none from the files screen): a refusal deletes it,
// and so does a sent offer.
void writeemail(int weight, int rank, const MailRef& source = MailRef());
// Clears the boxer's pending offer and deletes the mail it came from.
void removeoffer(int weight, int rank, const MailRef& source = MailRef());
// The composer's four boxes as the player left them.
struct OfferTerms {
    QString fights;
    QString rank;
    QString value;
    QString percent;
};
// Stores the four terms on the boxer the composer was opened for (his class and
// his row's place in the class table's stored order) and deletes the mail the
// offer was made from. An empty box stands for its default (0 fights, rank 200,
// value 0, 100 percent); a combined rank of 1 is taken as 2, and the value's
// first 15 characters count. A box holding anything but a whole number within
// its range (fights 0-10, rank up to 200, value up to 15 digits, percent
// 0-100) refuses the offer with a message: nothing is stored and false answered.
bool sendoffer(int offerclass, int offerrow, const OfferTerms& terms, const MailRef& source = MailRef());

// The offer text of the composer, addressed to the boxer.
QString offertext(const QString& fname, const QString& sname);

}  // namespace ModEmails
