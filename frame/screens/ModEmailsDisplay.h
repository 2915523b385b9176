#pragma once
#include <QString>

// The inbox: listing, showing and deleting the player's mails.
namespace ModEmails {

// Refills both lists from the table; empties the message; hides the offer buttons.
void reademail();
// Shows the mail on the selected line of the list; an offer mail's Header sets
// offerweight and offerrank and shows the offer buttons.
void showemail();
// Deletes the mail shown, then refills the list.
void deleteemail();
// Deletes every mail, showing and refilling the list after each.
void deleteallemail();
}  // namespace ModEmails
