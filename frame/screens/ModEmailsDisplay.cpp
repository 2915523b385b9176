/*
 * Fills and drives the inbox screen from the game file's Email table. reademail refills two
 * parallel lists, headers in lstEmails2 and display lines in lstEmails, so a row index names the
 * same mail in both. showemail reads the clicked row back into the game state and reveals the
 * offer buttons for offer mails. The delete calls remove mails and refill the lists. Each call
 * opens its own database wrapper, which is closed when the call returns.
 */
#include "frame/screens/ModEmailsDisplay.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/modDatabase.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "platform/ErrorTrail.h"

namespace ModEmails {

void reademail()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    frmEmail* inbox = Screens::get<frmEmail>();
    inbox->lstEmails->clear();
    inbox->lstEmails2->clear();
    inbox->txtEmailMsg->setPlainText(QString());
    inbox->cmdContractOffer->hide();
    inbox->cmdRemoveOffer->hide();
    gs().selectedmail = MailRef();
    ERL(3);
    // Rows are added in the recordset's order, one to each list per record, which keeps the two
    // lists the same length.
    for (; !rs->eof(); rs->MoveNext()) {
        inbox->lstEmails2->addItem(rs->get(QStringLiteral("Header")).toString());
        inbox->lstEmails->addItem(lineOf(*rs));
    }
    TRAIL_END("ModEmails.reademail")
}

void showemail()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    frmEmail* inbox = Screens::get<frmEmail>();
    inbox->txtEmailMsg->setPlainText(QString());
    ERL(2);
    const int row = inbox->lstEmails->currentRow();
    // With no selection, or a row past the header list, nothing more is shown.
    if (row < 0 || row >= inbox->lstEmails2->count()) return;
    inbox->lstEmails2->setCurrentRow(row);
    const MailRef clicked{row, inbox->lstEmails2->item(row)->text(), inbox->lstEmails->item(row)->text()};
    ERL(3);
    const int found = locate(*rs, clicked);
    ERL(4);
    inbox->cmdContractOffer->hide();
    inbox->cmdRemoveOffer->hide();
    if (found < 0) {
        gs().selectedmail = MailRef();
        return;
    }
    inbox->txtEmailMsg->setPlainText(messagetext(rs->get(QStringLiteral("Message")).toString()));
    gs().selectedheader = clicked.header;
    gs().selectedmail = MailRef{found, clicked.header, clicked.line};
    ERL(5);
    const QString kind = clicked.header.left(3);
    if (kind == QLatin1String("OFF") || kind == QLatin1String("NEG")) {
        // A header such as OFF05012 gives weight class 5 from characters 3-4 and rank 12 from
        // characters 5-7.
        gs().offerweight = clicked.header.mid(3, 2).toInt();
        gs().offerrank = clicked.header.mid(5, 3).toInt();
        inbox->cmdContractOffer->show();
        inbox->cmdRemoveOffer->show();
    }
    TRAIL_END("ModEmails.showemail")
}

void deleteemail()
{
    TRAIL_BEGIN
    ERL(1);
    deletemail(gs().selectedmail);
    gs().selectedmail = MailRef();
    ERL(2);
    reademail();
    TRAIL_END("ModEmails.deleteemail")
}

void deleteallemail()
{
    TRAIL_BEGIN
    ERL(1);
    frmEmail* inbox = Screens::get<frmEmail>();
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    // Mails written since the list was last filled are listed first, so that
    // line 0 and the current row are always the same mail.
    if (inbox->lstEmails->count() == 0 && !rs->eof()) reademail();
    ERL(3);
    // Each pass deletes the record under the recordset's cursor, steps on, and refills the lists
    // so row 0 is again the first mail left.
    while (!rs->eof()) {
        inbox->lstEmails->setCurrentRow(0);
        rs->Delete();
        rs->MoveNext();
        reademail();
    }
    TRAIL_END("ModEmails.deleteallemail")
}

}  // namespace ModEmails
