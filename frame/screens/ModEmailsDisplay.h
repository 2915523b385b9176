#pragma once
#include <QString>

// The inbox: listing, showing and deleting the player's mails.
namespace ModEmails {

// One mail as the inbox listed it: its line in the list (and so its place in the
// table's stored order at the last refill), its Header and its visible line.
// Headers are not unique, so a mail is found again by its place, checked
// against the Header and the line.
struct MailRef {
    int index = -1;
    QString header;
    QString line;
    bool valid() const { return index >= 0; }
};

// The Header of the mail last shown; empty until a mail is shown.
inline QString selectedheader;
// The mail shown now; none after a refill of the list.
inline MailRef selectedmail;

// Refills both lists from the table; empties the message; hides the offer buttons.
void reademail();
// Shows the mail on the selected line of the list; an offer mail's Header sets
// offerweight and offerrank and shows the offer buttons.
void showemail();
// Deletes the mail shown, then refills the list.
void deleteemail();
// Deletes every mail, showing and refilling the list after each.
void deleteallemail();
// Puts the plain e-mail icon on the office.
void emaildisplay();

// Deletes the mail when it is still in the table; true when it was. The list is
// not refilled.
bool deletemail(const MailRef& mail);
// A message as the inbox shows it: each "$" ends a line; what follows the last
// "$" is not shown.
QString messagetext(const QString& message);

}  // namespace ModEmails
