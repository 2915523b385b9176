#include "frame/screens/ModEmailsDisplay.h"

#include "frame/Globals.h"
#include "frame/ModEmails.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmOffice.h"
#include "frame/modDatabase.h"
#include "media/screens/ModGraphics.h"
#include "platform/ErrorTrail.h"


namespace ModEmails {

namespace {

// The line the inbox lists for the current row.
QString lineOf(const dao::Recordset& rs)
{
    return rs.get(QStringLiteral("Date")).toString() + QStringLiteral(" - ") + rs.get(QStringLiteral("From")).toString() +
           QStringLiteral(" - ") + rs.get(QStringLiteral("Subject")).toString();
}

bool matches(const dao::Recordset& rs, const MailRef& mail)
{
    return rs.get(QStringLiteral("Header")).toString() == mail.header && lineOf(rs) == mail.line;
}

// Moves to the mail's row: the row at its listed place when that row is still
// the mail, otherwise the first row that carries the same Header and line (the
// table changed since the list was filled). Answers the row's place, or -1.
int locate(dao::Recordset& rs, const MailRef& mail)
{
    if (!mail.valid()) return -1;
    int i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i)
        if (i == mail.index) {
            if (matches(rs, mail)) return i;
            break;
        }
    i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i)
        if (matches(rs, mail)) return i;
    return -1;
}

}  // namespace

QString messagetext(const QString& message)
{
    QString shown;
    int last = 0;  // just after the last "$" met
    for (int i = 0; i < message.size(); ++i)
        if (message.at(i) == QLatin1Char('$')) {
            shown += message.mid(last, i - last) + QStringLiteral("\r\n");
            last = i + 1;
        }
    return shown;
}

void reademail()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    frmEmail* inbox = Screens::get<frmEmail>();
    inbox->lstEmails->clear();
    inbox->lstEmails2->clear();
    inbox->txtEmailMsg->setPlainText(QString());
    inbox->cmdContractOffer->hide();
    inbox->cmdRemoveOffer->hide();
    selectedmail = MailRef();
    ERL(3);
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
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    frmEmail* inbox = Screens::get<frmEmail>();
    inbox->txtEmailMsg->setPlainText(QString());
    ERL(2);
    const int row = inbox->lstEmails->currentRow();
    if (row < 0 || row >= inbox->lstEmails2->count()) return;
    inbox->lstEmails2->setCurrentRow(row);
    const MailRef clicked{row, inbox->lstEmails2->item(row)->text(), inbox->lstEmails->item(row)->text()};
    ERL(3);
    const int found = locate(*rs, clicked);
    ERL(4);
    inbox->cmdContractOffer->hide();
    inbox->cmdRemoveOffer->hide();
    if (found < 0) {
        selectedmail = MailRef();
        return;
    }
    inbox->txtEmailMsg->setPlainText(messagetext(rs->get(QStringLiteral("Message")).toString()));
    selectedheader = clicked.header;
    selectedmail = MailRef{found, clicked.header, clicked.line};
    ERL(5);
    const QString kind = clicked.header.left(3);
    if (kind == QLatin1String("OFF") || kind == QLatin1String("NEG")) {
        offerweight = clicked.header.mid(3, 2).toInt();
        offerrank = clicked.header.mid(5, 3).toInt();
        inbox->cmdContractOffer->show();
        inbox->cmdRemoveOffer->show();
    }
    TRAIL_END("ModEmails.showemail")
}

bool deletemail(const MailRef& mail)
{
    bool deleted = false;
    TRAIL_BEGIN
    ERL(1);
    if (!mail.valid()) return false;
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    if (locate(*rs, mail) >= 0) {
        rs->Delete();
        deleted = true;
    }
    TRAIL_END("ModEmails.deletemail")
    return deleted;
}

void deleteemail()
{
    TRAIL_BEGIN
    ERL(1);
    deletemail(selectedmail);
    selectedmail = MailRef();
    ERL(2);
    reademail();
    TRAIL_END("ModEmails.deleteemail")
}

void deleteallemail()
{
    TRAIL_BEGIN
    ERL(1);
    frmEmail* inbox = Screens::get<frmEmail>();
    auto db = modDatabase::OpenDatabase(QStringLiteral("zarvo.mdb"));
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    // Mails written since the list was last filled are listed first, so that
    // line 0 and the current row are always the same mail.
    if (inbox->lstEmails->count() == 0 && !rs->eof()) reademail();
    ERL(3);
    while (!rs->eof()) {
        inbox->lstEmails->setCurrentRow(0);
        rs->Delete();
        rs->MoveNext();
        reademail();
    }
    TRAIL_END("ModEmails.deleteallemail")
}

void emaildisplay()
{
    TRAIL_BEGIN
    ERL(1);
    HotSpot* icon = Screens::get<frmOffice>()->imgNewEmail;
    ERL(2);
    const QPixmap plain = ModGraphics::icon(QStringLiteral("EMAILPC"));
    icon->setPixmap(plain);
    icon->resize(plain.size());
    TRAIL_END("ModEmails.emaildisplay")
}

}  // namespace ModEmails
