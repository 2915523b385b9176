/*
 * Carries a contract offer from the inbox or the files screen through to the boxer's record.
 * writeemail and removeoffer both open the boxer's class table through openoffer, which stops the
 * whole step when the player already has a boxer under contract there, and then find the boxer by
 * UBC rank. writeemail hands the composer an OfferDraft with the class and the boxer's row place.
 * sendoffer later uses that class and place to store the four terms, so the class table must keep
 * its stored order between the two calls. Every path that ends an offer, whether refused, removed
 * or sent, deletes the source mail and signals the inbox to refill.
 */
#include "frame/ModEmailsOffers.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModEmails {

namespace {

// The four pending-offer columns in the order fights, combined rank, value, percent; the draft's
// terms and sendoffer's boxes and limits use the same indexes.
const QString kOfferFields[] = {QStringLiteral("contractfightsoffer"), QStringLiteral("contractrankoffer"),
                                QStringLiteral("contractvalueoffer"), QStringLiteral("contractpercentoffer")};

// The class table of a weight-class code, in stored order (each row keeps its
// place there for the whole career); the class names are set for it.
struct OfferClass {
    // Held with the recordset so the database lives exactly as long as the OfferClass that uses
    // it.
    std::unique_ptr<Database> db;
    std::shared_ptr<dao::Recordset> rs;
};

// A weight outside 1..ClassCount throws before anything is opened; weightcounter runs before
// gs().weighttable is read, because that name picks the table the recordset opens.
OfferClass openclass(int weight)
{
    if (weight < 1 || weight > ModWeightCount::ClassCount)
        throw GameError(vberr::SubscriptOutOfRange, QStringLiteral("ModEmails"),
                        QStringLiteral("There is no weight class ") + QString::number(weight) + QLatin1Char('.'));
    ModWeightCount::weightcounter(weight);
    OfferClass t;
    t.db = modDatabase::OpenDatabase(kGameFile);
    t.rs = t.db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    return t;
}

// The player has a boxer under contract in the class.
bool classtaken(dao::Recordset& rs)
{
    // Only the first row marked player is checked, and it counts as taken only while its
    // contractfights is above 0.
    rs.MoveFirst();
    rs.FindFirst(QStringLiteral("player=true"));
    return !rs.NoMatch() && rs.get(QStringLiteral("player")).toBool() &&
           rs.get(QStringLiteral("contractfights")).toInt() > 0;
}

// Moves to the boxer who holds the UBC rank; answers his row's place.
int findboxer(dao::Recordset& rs, int rank)
{
    // Place counts rows from 0 in stored order and becomes the offerrow that sendoffer hands to
    // moveto. On return the recordset stays on the boxer's row, so callers read his fields
    // straight after; a rank nobody holds throws NoCurrentRecord.
    int place = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++place)
        if (rs.get(QStringLiteral("rank")).toInt() == rank) return place;
    throw GameError(dao::err::NoCurrentRecord, QStringLiteral("ModEmails"),
                    QStringLiteral("No boxer holds rank ") + QString::number(rank) + QStringLiteral(" of the ") +
                        gs().weighttable + QLatin1Char('.'));
}

void moveto(dao::Recordset& rs, int place)
{
    // Place 0 is the first row; a place at or past the row count ends on eof and throws before any
    // field is touched.
    rs.MoveFirst();
    for (int i = 0; i < place && !rs.eof(); ++i) rs.MoveNext();
    if (rs.eof())
        throw GameError(dao::err::NoCurrentRecord, QStringLiteral("ModEmails"), QStringLiteral("No current record."));
}

void clearoffer(dao::Recordset& rs)
{
    // -1 marks no pending offer: writeemail copies only values above 0 into the composer, and
    // removeoffer treats a contractfightsoffer of 0 or more as an offer on record.
    rs.Edit();
    for (const QString& f : kOfferFields) rs.set(f, -1);
    rs.Update();
}

// Deletes the mail the offer was made from and refills the inbox.
void dropmail(const MailRef& source)
{
    deletemail(source);
    // The inbox signal goes out whether or not the mail was still in the table, so the list is
    // refilled either way.
    emit OfficeEvents::instance().inboxChanged();
}

// The class notice: the player already has a boxer under contract here.
void refuseclass(const MailRef& source)
{
    shownotice(QStringLiteral("2 ") + gs().weighttable + QStringLiteral(" not allowed! A"));
    hidescreen(ScreenId::File);
    dropmail(source);
}

// Opens the class for an offer to one of its boxers. When the player already
// has a boxer under contract in the class the offer is refused (its notice,
// the mail dropped) and false comes back.
bool openoffer(int weight, const MailRef& source, OfferClass& cls)
{
    // The class is opened into the caller's cls even when the offer is then refused.
    cls = openclass(weight);
    if (!classtaken(*cls.rs)) return true;
    refuseclass(source);
    return false;
}

}  // namespace

// Sixteen lines joined with CR LF and no break after the last; the upper bounds in brackets are
// the ones sendoffer checks the boxes against.
QString offertext(const QString& fname, const QString& sname)
{
    const QStringList lines = {
        QStringLiteral("Hello ") + fname + QLatin1Char(' ') + sname + QLatin1Char(','),
        QStringLiteral("I hereby offer you the following contract:"),
        QString(),
        QStringLiteral("Number Of Fights:"),
        QStringLiteral("This is the minimum number of fights to take place within this contract. [1-10]"),
        QString(),
        QStringLiteral("Combined Rank:"),
        QStringLiteral("This is the minimum UBC + DOD rank you will achieve within this contract. [2-200]"),
        QString(),
        QStringLiteral("Total Kudos Value:"),
        QStringLiteral("This is the amount of Kudos your will earn within this contract. [0-999999999999999]"),
        QString(),
        QStringLiteral("Manager Percent:"),
        QStringLiteral("This is the Kudos percentage taken from your earnings within this contract. [0-100]"),
        QString(),
        QStringLiteral("Contract expires when minimum number of fights OR 12 Months have been completed."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void writeemail(int weight, int rank, const MailRef& source)
{
    TRAIL_BEGIN
    ERL(1);
    // The player's name is read in its own scope, so that connection is released before the class
    // table opens; an empty GameData leaves From without a name.
    QString playername;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        if (!career->eof()) playername = career->get(QStringLiteral("playername")).toString();
    }
    OfferClass cls;
    if (!openoffer(weight, source, cls)) return;
    dao::Recordset& rs = *cls.rs;
    ERL(3);
    const int place = findboxer(rs, rank);
    // A boxer already under contract can't take a new offer: the mail is dropped and no composer
    // opens.
    if (rs.get(QStringLiteral("contractfights")).toInt() > 0) {
        shownotice(QStringLiteral("Boxer now has a contract! A"));
        dropmail(source);
        return;
    }
    ERL(4);
    const QString fname = rs.get(QStringLiteral("Fname")).toString();
    const QString sname = rs.get(QStringLiteral("sName")).toString();
    OfferDraft draft;
    draft.offertext = offertext(fname, sname);
    ERL(5);
    // A box is prefilled only from a pending value above 0, so a cleared offer (-1) or a stored 0
    // leaves it empty.
    for (int i = 0; i < 4; ++i) {
        const double pending = rs.get(kOfferFields[i]).toDouble();
        if (pending > 0) draft.terms[i] = CStr(pending);
    }
    ERL(6);
    draft.to = QStringLiteral(" To: ") + fname + QLatin1Char(' ') + sname;
    draft.from = QStringLiteral(" From: ") + playername;
    draft.offerclass = weight;
    // sendoffer finds the boxer again by class and place, not by rank.
    draft.offerrow = place;
    draft.offermail = source;
    ERL(7);
    emit OfficeEvents::instance().composerOpened(draft);
    TRAIL_END("ModEmails.writeemail")
}

void removeoffer(int weight, int rank, const MailRef& source)
{
    TRAIL_BEGIN
    ERL(1);
    OfferClass cls;
    if (!openoffer(weight, source, cls)) return;
    dao::Recordset& rs = *cls.rs;
    ERL(3);
    findboxer(rs, rank);
    ERL(4);
    // The boxer signed while an offer was still recorded: the offer is cleared, but the Email
    // screen stays open, unlike the plain removal below.
    if (rs.get(QStringLiteral("contractfights")).toInt() > 0 &&
        rs.get(QStringLiteral("contractfightsoffer")).toInt() >= 0) {
        clearoffer(rs);
        shownotice(QStringLiteral("Boxer now has a contract! A"));
        dropmail(source);
        return;
    }
    ERL(5);
    // The four fields are set to -1 even when no offer was pending.
    clearoffer(rs);
    shownotice(QStringLiteral("Offer has been removed! A"));
    dropmail(source);
    hidescreen(ScreenId::Email);
    TRAIL_END("ModEmails.removeoffer")
}

bool sendoffer(int offerclass, int offerrow, const OfferTerms& terms, const MailRef& source)
{
    TRAIL_BEGIN
    ERL(1);
    // The boxes take digits alone, but a paste or a drop can bring anything:
    // a term that is not a whole number within its range is refused whole.
    const QString texts[4] = {terms.fights.trimmed(), terms.rank.trimmed(), terms.value.trimmed(),
                              terms.percent.trimmed()};
    const double highest[4] = {10, 200, 999999999999999.0, 100};
    // Each trimmed box must be at most 15 characters, all of them 0-9; an empty box passes and
    // takes its default below. Example: fights "12" is all digits but 12 > 10, so the whole offer
    // is refused and nothing is written; " 7 " trims to "7" and passes.
    for (int i = 0; i < 4; ++i) {
        bool digits = texts[i].size() <= 15;
        for (const QChar c : texts[i]) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digits || (!texts[i].isEmpty() && texts[i].toDouble() > highest[i])) {
            MsgBox(QStringLiteral("The terms of an offer are whole numbers: fights 0 to 10, combined rank 2 to 200, "
                                  "value 0 to 999999999999999 and percent 0 to 100. Please correct the offer."),
                   vb::vbExclamation, QStringLiteral("Contract Offer"));
            return false;
        }
    }
    // The class and row come from the draft that writeemail built; a place past the table's end
    // throws before any field is edited.
    OfferClass cls = openclass(offerclass);
    dao::Recordset& rs = *cls.rs;
    moveto(rs, offerrow);
    ERL(2);
    const dao::Value fights = texts[0].isEmpty() ? dao::Value(0) : dao::Value(texts[0]);
    ERL(3);
    // A combined rank of 1 becomes 2, and an empty box stands for 200.
    const QString rankText = texts[1] == QLatin1String("1") ? QStringLiteral("2") : texts[1];
    const dao::Value rank = rankText.isEmpty() ? dao::Value(200) : dao::Value(rankText);
    ERL(4);
    const QString valueText = texts[2].left(15);
    // The value is stored as a number; the other three terms are stored as their text.
    const double value = valueText.isEmpty() ? 0.0 : valueText.toDouble();
    ERL(5);
    const dao::Value percent = texts[3].isEmpty() ? dao::Value(100) : dao::Value(texts[3]);
    ERL(6);
    // All four fields change within one Edit and Update.
    rs.Edit();
    rs.set(kOfferFields[0], fights);
    rs.set(kOfferFields[1], rank);
    rs.set(kOfferFields[2], value);
    rs.set(kOfferFields[3], percent);
    rs.Update();
    ERL(8);
    // The source mail is deleted only after the terms are stored; a refused offer keeps it.
    dropmail(source);
    return true;
    TRAIL_END("ModEmails.sendoffer")
}

}  // namespace ModEmails
