/*
 * Writes the game's e-mails as rows of the game file's Email table, and supports the inbox in
 * finding, showing and deleting them. write checks the mail kind and weight class, then reads the
 * date, week and player name from GameData. For kinds 2 to 10 it also reads the boxer's stored
 * row. It then builds the sender, subject, "$"-separated message and Header for that kind and adds
 * the row. For kinds 3, 7 and 9 it also appends a dated line to the career history, then emits
 * newMail. lineOf, locate and messagetext serve the inbox: a listed mail is found again by its
 * place and then by search. emailsetup creates the Email table when it is missing.
 */
#include "frame/ModEmails.h"

#include "frame/ModSetup.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <optional>

namespace ModEmails {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// What a mail may show of its boxer, read from his stored row.
struct Boxer {
    QString fname, sname, nation, weight, manager;
    QString age, value, wins, losses, draws, kos, contractexpiry;
    int rank = 0;
    int gbfrank = 0;
};

// weightcounter first sets gs().weighttable and the other class names for this class, and the
// query text and the Out Of Contract subject both use them. Weeks 1 and 3 sort by UBC rank, weeks
// 2 and 4 by DOD rank, and any other week opens the table unsorted. The search that follows is on
// the UBC rank in every case.
Boxer lookUp(int weight, int rank, int weekcount)
{
    TRAIL_BEGIN
    ERL(1);
    ModWeightCount::weightcounter(weight);
    auto db = modDatabase::OpenDatabase(kGameFile);
    ERL(2);
    std::shared_ptr<dao::Recordset> rs;
    if (weekcount == 1 || weekcount == 3)
        rs =
            db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [rank]"));
    else if (weekcount == 2 || weekcount == 4)
        rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable +
                               QStringLiteral(" ORDER BY [gbfrank]"));
    else
        rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    ERL(3);
    rs->MoveFirst();
    rs->FindFirst(QStringLiteral("rank=") + CStr(rank));
    // Every class holds each rank once; a rank nobody holds is no boxer to write about.
    if (rs->NoMatch())
        throw GameError(dao::err::NoCurrentRecord, QStringLiteral("DAO.Recordset"),
                        QStringLiteral("No boxer holds rank %1 in %2.").arg(rank).arg(gs().weighttable));
    ERL(4);
    Boxer b;
    // Reads a field as text, so numbers such as age, value and the record counts reach the mail as
    // strings.
    auto text = [&](const char* field) { return rs->get(QString::fromLatin1(field)).toString(); };
    b.fname = text("Fname");
    b.sname = text("sName");
    b.nation = text("nation");
    b.weight = text("Weight");
    b.manager = text("manager");
    b.age = text("age");
    b.value = text("Value");
    b.wins = text("wins");
    b.losses = text("losses");
    b.draws = text("draws");
    b.kos = text("kos");
    b.contractexpiry = text("contractexpiry");
    // The two ranks stay numbers because kind 2 adds them up for the Combined Rank, and
    // retirementEmail can replace them.
    b.rank = rs->get(QStringLiteral("rank")).toInt();
    b.gbfrank = rs->get(QStringLiteral("gbfrank")).toInt();
    return b;
    TRAIL_END("ModEmails.lookUp")
}

// A Header that carries no boxer. Int of Rnd times 100000000 is padded with zeros to nine digits,
// so for example 1230000 becomes "001230000".
QString plainHeader() { return QStringLiteral("%1").arg(Int(Rnd() * 100000000.0), 9, 10, QLatin1Char('0')); }

// Tag, then the class in two digits, then the rank in three. For example, "OFF", 7 and 12 give
// "OFF07012". The fixed widths let the class code and rank be read back from the Header by
// position.
QString offerHeader(const char* tag, int weight, int rank)
{
    return QString::fromLatin1(tag) + QStringLiteral("%1").arg(weight, 2, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(rank, 3, 10, QLatin1Char('0'));
}

void write(int emailtype, int weight, int rank, std::optional<std::pair<int, int>> ranksNow, const QString& awardtext)
{
    TRAIL_BEGIN
    ERL(1);
    // An unknown kind is rejected before the game file is opened.
    if (emailtype < 1 || emailtype > 12)
        throw GameError(vberr::InvalidProcedureCall, QStringLiteral("ModEmails"),
                        QStringLiteral("There is no e-mail of kind %1.").arg(emailtype));
    // Only kinds 2 to 10 name a boxer and need a real class. For kinds 1, 11 and 12 the boxer
    // stays empty, so boxerName is a single blank.
    const bool aboutBoxer = emailtype >= 2 && emailtype <= 10;
    if (aboutBoxer && (weight < 1 || weight > ModWeightCount::ClassCount))
        throw GameError(vberr::InvalidProcedureCall, QStringLiteral("ModEmails"),
                        QStringLiteral("There is no weight class %1.").arg(weight));

    QDate datecount;
    int weekcount = 0;
    QString playername;
    {
        // The GameData handle lives only inside this block, so it is dropped before lookUp opens
        // the file again.
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        datecount = rs->get(QStringLiteral("datecount")).toDate();
        weekcount = rs->get(QStringLiteral("weekcount")).toInt();
        playername = rs->get(QStringLiteral("playername")).toString();
    }

    ERL(2);
    Boxer b;
    if (aboutBoxer) b = lookUp(weight, rank, weekcount);
    // retirementEmail finds the row by the stored rank but shows the ranks held now; these replace
    // both ranks in the message and in the history line.
    if (ranksNow) {
        b.rank = ranksNow->first;
        b.gbfrank = ranksNow->second;
    }
    const QString boxerName = b.fname + QLatin1Char(' ') + b.sname;
    const QString heyBoss = QStringLiteral("Hey Boss,$");
    const QString negotiations = QStringLiteral("Contract Negotiations.");
    const QString assistant = QStringLiteral("Assistant");

    // The sender is the assistant unless a kind below names the boxer instead, as kinds 3, 4 and 5
    // do.
    QString from = assistant, subject, message, header, ending;
    switch (emailtype) {
        case 1:
            subject = QStringLiteral("Welcome to your office.");
            message = welcometext();
            header = plainHeader();
            break;
        case 2:
            subject = QStringLiteral("Out Of Contract ") + gs().weighttable + QStringLiteral(": ") + boxerName;
            message = heyBoss + QStringLiteral("Name: ") + boxerName + QStringLiteral("$Nationality: ") + b.nation +
                      QStringLiteral("$Age: ") + b.age + QStringLiteral("$Kudos Value: ") + b.value +
                      QStringLiteral("$$UBC Rank: ") + CStr(b.rank) + QStringLiteral("$DOD Rank: ") + CStr(b.gbfrank) +
                      QStringLiteral("$Combined Rank: ") + CStr(b.rank + b.gbfrank) +
                      QStringLiteral("$$More information is now available on file.") + signoff();
            // The OFF Header carries the class and the stored UBC rank, the values an offer reads
            // back later.
            header = offerHeader("OFF", weight, b.rank);
            break;
        case 3:
            from = boxerName;
            subject = negotiations;
            message = QStringLiteral("Hi ") + playername +
                      QStringLiteral("$$I have decided to accept your contract offer.$$My contract will expire ") +
                      b.contractexpiry + QStringLiteral("$");
            header = plainHeader();
            ending = QStringLiteral(" joins.");
            break;
        case 4:
            from = boxerName;
            subject = negotiations;
            // gs().contractreasons must already hold the unmet demands, one sentence each ending
            // in "$", when kind 4 is asked for.
            message = QStringLiteral("Hello ") + playername + QStringLiteral("$$I am not happy with my contract. $$") +
                      gs().contractreasons;
            header = offerHeader("NEG", weight, b.rank);
            break;
        case 5:
            from = boxerName;
            subject = negotiations;
            message = QStringLiteral("Hello ") + playername +
                      QStringLiteral("$$I am not happy with my contract and no longer want to negotiate. $$");
            header = offerHeader("REF", weight, b.rank);
            break;
        case 6:
            subject = QStringLiteral("Current Contract Status.");
            message = heyBoss + QStringLiteral("Your ") + b.weight +
                      QStringLiteral(
                          " is now out of contract.$$Maybe you should negotiate a new deal before another "
                          "manager does.$Remember, he is not available for training, until he has some "
                          "fights to train for!") +
                      signoff();
            // Kind 6 uses the same NEG tag as kind 4, so both lead to the same handling of the
            // Header.
            header = offerHeader("NEG", weight, b.rank);
            break;
        case 7:
            subject = QStringLiteral("Boxer Contract Terminated.");
            message = heyBoss + boxerName + QStringLiteral(" has left your stable.") + signoff();
            header = plainHeader();
            ending = QStringLiteral(" leaves.");
            break;
        case 8:
            subject = negotiations;
            message = heyBoss + boxerName + QStringLiteral(" has now got a contract with ") + b.manager +
                      QStringLiteral(".") + signoff();
            header = plainHeader();
            break;
        case 9:
            subject = QStringLiteral("Boxer Retirement Notice.");
            message = heyBoss + boxerName + QStringLiteral(" has decided to retire at the age of ") + b.age +
                      QStringLiteral(".") + signoff();
            header = plainHeader();
            ending = QStringLiteral(" retires.");
            break;
        case 10:
            subject = negotiations;
            message = heyBoss + boxerName +
                      QStringLiteral(" thinks you need more experience before he will join you.") + signoff();
            header = plainHeader();
            break;
        case 11:
            subject = QStringLiteral("New rookie Boxers.");
            message = heyBoss + QStringLiteral("I have added the files of all new rookie Boxers.") + signoff();
            header = plainHeader();
            break;
        case 12:
            subject = QStringLiteral("Gloveline Award Results.");
            message = heyBoss + awardtext + signoff();
            header = plainHeader();
            break;
    }

    ERL(3);
    // The history entry: one dated line naming the boxer, then his standing.
    QString entry;
    // Only the kinds that set an ending (joins, leaves, retires) make an entry. For example: "Al
    // Ray joins.\r\nUBC: 5 / DOD: 8 - Record: 10 / 2 / 0 (6)\r\n".
    if (!ending.isEmpty())
        entry = boxerName + ending + kCrLf + QStringLiteral("UBC: ") + CStr(b.rank) + QStringLiteral(" / DOD: ") +
                CStr(b.gbfrank) + QStringLiteral(" - Record: ") + b.wins + QStringLiteral(" / ") + b.losses +
                QStringLiteral(" / ") + b.draws + QStringLiteral(" (") + b.kos + QStringLiteral(")") + kCrLf;

    ERL(4);
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
        rs->AddNew();
        Randomize();
        rs->set(QStringLiteral("Header"), header);
        // The mail's date is the career date read at the start, stored as text.
        rs->set(QStringLiteral("Date"), DateText(datecount));
        rs->set(QStringLiteral("From"), from);
        rs->set(QStringLiteral("Subject"), subject);
        rs->set(QStringLiteral("Saved"), false);
        rs->set(QStringLiteral("message"), message);
        rs->Update();
    }

    ERL(5);
    // The history is read again from GameData and extended, with a fresh date prefix and " - "
    // before the entry.
    if (!entry.isEmpty()) {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->Edit();
        rs->set(QStringLiteral("history"), rs->get(QStringLiteral("history")).toString() +
                                               DateText(rs->get(QStringLiteral("datecount")).toDate()) +
                                               QStringLiteral(" - ") + entry);
        rs->Update();
    }

    ERL(6);
    // The signal goes out only after the mail row, and any history line, have been stored.
    emit OfficeEvents::instance().newMail();
    TRAIL_END("ModEmails.email")
}

}  // namespace

void emailsetup()
{
    TRAIL_BEGIN
    ERL(1);
    // The file is opened directly through the engine here rather than through
    // modDatabase::OpenDatabase.
    auto db = dao::EngineDb::open(GamePath(kGameFile));
    ERL(2);
    // An existing Email table is left as it is; only a missing one is built from
    // ModSetup::emailFields and committed.
    if (!modDatabase::TableExists(*db, QStringLiteral("Email"))) {
        ERL(3);
        dao::TableDef def(QStringLiteral("Email"));
        for (const auto& f : ModSetup::emailFields()) def.CreateField(QString::fromLatin1(f.name), f.type);
        ERL(4);
        db->append(def);
        dao::unit::commitRunning();
    }
    ERL(5);
    db->Close();
    TRAIL_END("ModEmails.emailsetup")
}

void email(int emailtype, int weight, int rank, const QString& awardtext)
{
    // Ranks come from the boxer's stored row; awardtext is used only by kind 12.
    write(emailtype, weight, rank, std::nullopt, awardtext);
}

void retirementEmail(int weight, int storedRank, int rankNow, int gbfrankNow)
{
    // Kind 9: the stored rank finds the boxer's row, while the ranks now held are the ones shown.
    write(9, weight, storedRank, std::make_pair(rankNow, gbfrankNow), QString());
}

void emaildisplay()
{
    TRAIL_BEGIN
    ERL(1);
    // Only emits the mail-icon reset; the listeners decide what that shows.
    emit OfficeEvents::instance().mailIconReset();
    TRAIL_END("ModEmails.emaildisplay")
}

// Each "$" becomes a line break in messagetext, and the closing "$" keeps the last line from being
// dropped there.
QString signoff() { return QStringLiteral("$$$All the best.$---$A. (Assistant)$"); }

QString welcometext()
{
    static const char* const lines[] = {
        "Hey Boss,",
        "I have setup your office just how you like it:",
        "",
        "- Calendar:",
        "This is used to progress day to day. Using 'Auto' will make the days fly by.",
        "",
        "- Files:",
        "These are used to look at Boxer information, Management history, financial data and available options.",
        "",
        "- Computer:",
        "I have added shortcuts on the desktop to the UBC & DOD Websites as well as a link to the Gloveline Website "
        "which you may find useful. Also on the computer is your Email system. Use to read emails regarding "
        "contracts, results and more.",
        "",
        "- Telephone:",
        "I have added my number and the number of all other managers to your phonebook. To book a fight, find the "
        "Boxers manager name via your files or the websites, select the name in the phonebook and 'Call' them. You "
        "can then make the arrangements for the fight.",
        " Phone me and you can send me out to find out of contract boxers, scout a boxer or watch a weight of "
        "fights every week.",
        "",
        "- Gym:",
        "Go right to visit the Gym. Here you can train your boxers, view injuries etc.",
        "",
        "Friday night is fightnight. Select the weight for you & I to watch. Once watching you can work the Boxers "
        "corner of the fight you are watching.",
        "",
        " We do not have any fighters at the moment but I have added the files of all new 'Rookie' boxers to your "
        "files.",
        " To view, goto the files and select 'Boxer Information' then select a weight and click 'Out Of Contract "
        "Only. Once you select a boxer click 'Offer Contract'. The rest is upto you.",
        "",
        "Remember:",
        " 1) The boxers gain Kudos by fighting. The fight Kudos purse depends on the Boxers rank with the greater "
        "amount going to the winner. Higher the rank, better the purse.",
        " 2) You gain Kudos by taking a percentage from the Boxers purse.",
        "",
        " I will be around to help by leaving messages on the notice board about injuries, boxers fighting and "
        "provide general help.",
    };
    QString text;
    // Each line gets a "$" after it, so an empty entry leaves "$$", a blank line when shown.
    for (const char* line : lines) text += QString::fromLatin1(line) + QLatin1Char('$');
    text.chop(1);  // line 29 runs straight into the sign-off
    return text + signoff();
}

// The inbox's visible line, "Date - From - Subject"; matches compares against it.
QString lineOf(const dao::Recordset& rs)
{
    return rs.get(QStringLiteral("Date")).toString() + QStringLiteral(" - ") +
           rs.get(QStringLiteral("From")).toString() + QStringLiteral(" - ") +
           rs.get(QStringLiteral("Subject")).toString();
}

namespace {
bool matches(const dao::Recordset& rs, const MailRef& mail)
{
    // A mail matches only when both its Header and its line are the same, since Headers alone can
    // repeat.
    return rs.get(QStringLiteral("Header")).toString() == mail.header && lineOf(rs) == mail.line;
}

}  // namespace

// First checks the row at the remembered place and accepts it only if it still matches. Otherwise
// it scans from the top and returns the first matching row, for example place 2 after an earlier
// mail was deleted. On success the recordset is left on that row for the caller. It returns -1
// when no row matches.
int locate(dao::Recordset& rs, const MailRef& mail)
{
    // An empty table holds no mail to find (and has no first row to move to).
    if (!mail.valid() || rs.RecordCount() == 0) return -1;
    int i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i)
        if (i == mail.index) {
            if (matches(rs, mail)) return i;
            // Stops the first pass at the remembered place whether or not that row matched.
            break;
        }
    i = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i)
        if (matches(rs, mail)) return i;
    return -1;
}

// Each piece before a "$" becomes one line ending in CRLF, and text after the last "$" is not
// kept. For example, "a$b$c" gives "a\r\nb\r\n"; mails ending in signoff lose nothing.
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

bool deletemail(const MailRef& mail)
{
    bool deleted = false;
    TRAIL_BEGIN
    ERL(1);
    // An invalid reference returns false without opening the game file.
    if (!mail.valid()) return false;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    ERL(2);
    // locate leaves the cursor on the found row, so Delete removes exactly that mail.
    if (locate(*rs, mail) >= 0) {
        rs->Delete();
        deleted = true;
    }
    TRAIL_END("ModEmails.deletemail")
    return deleted;
}

}  // namespace ModEmails
