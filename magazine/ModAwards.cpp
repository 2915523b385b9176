#include "magazine/ModAwards.h"

#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "magazine/ModBoxmag.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <algorithm>
#include <map>

namespace ModAwards {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The boxer entry: his key, a blank and his name.
QString boxerentry(const dao::Recordset& rs)
{
    return awardkey(ModBoxmag::boxerscore(ModBoxmag::scorefields(rs))) + QStringLiteral(" ") +
           rs.get(QStringLiteral("fname")).toString() + QStringLiteral(" ") +
           rs.get(QStringLiteral("sname")).toString();
}

// Every boxer entry of the class, in the order the class is read.
void readclass(int weight, QStringList& entries, const QString& suffix)
{
    ModWeightCount::weightcounter(weight);
    auto db = modDatabase::OpenDatabase(kGameFile);
    // The standings sort the entries themselves: the class is read in stored order.
    auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    for (; !rs->eof(); rs->MoveNext()) entries << boxerentry(*rs) + suffix;
}

// The entries sorted as the standings buffer keeps them, then read from the
// highest position down: `count` places, the best first.
Standings rank(QStringList entries, int count, const std::function<QString(const QString&)>& displayname)
{
    // The buffer's order: without regard to case (the folded texts compared by
    // character codes, as CaseLess does), each text folded once.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(entries.size());
    for (const QString& e : entries) keyed.emplace_back(e.toCaseFolded(), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < entries.size(); ++i) entries[i] = keyed[i].second;
    if (entries.size() < count)
        throw GameError(381, QStringLiteral("ModAwards.rank"), QStringLiteral("Invalid property array index"));
    Standings out;
    for (int i = 1; i <= count; ++i) {
        const QString& entry = entries.at(count - i);
        out.details << displayname(entry);
        out.results << CStr(i) + QStringLiteral(") ") + entry;
    }
    out.entries = std::move(entries);
    return out;
}

QString rtrim(QString s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// The title an award is announced with: 15 down to 1 the weight classes, 0
// pound for pound, -1 the managers; empty for anything else.
QString awardtitle(int awardno)
{
    QString name;
    if (awardno >= 1 && awardno <= ModWeightCount::ClassCount)
        name = QString::fromLatin1(ModWeightCount::names(awardno).table);
    else if (awardno == 0)
        name = QStringLiteral("Pound For Pound");
    else if (awardno == -1)
        return QStringLiteral("The Ultimate Ringwright of the Year...");
    else
        return QString();
    return QStringLiteral("The ") + name + QStringLiteral(" Award for Boxer of the Year...");
}

// The ceremony of the day on file is held: on 31 December the calendar goes
// on past it.
void markheld()
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    career->Edit();
    career->set(QStringLiteral("awardsheld"), career->get(QStringLiteral("datecount")));
    career->Update();
}

// Whether the file owes the ceremony of `year` today: its 31 December, the
// awards not yet held.
bool owes(long long year)
{
    if (!ModCalendar::awardspending()) return false;
    auto db = modDatabase::OpenDatabase(kGameFile);
    return db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("datecount")).toDate().year() == year;
}

}  // namespace

// The standings share the magazine's score and its zero-filled key.
QString awardkey(long long value) { return ModBoxmag::zerofilled(value, 8); }

long long boxerscore(int wins, int kos, int draws, int losses, int rank, int gbfrank, int attributes)
{
    ModBoxmag::ScoreFields f;
    f.wins = wins;
    f.kos = kos;
    f.draws = draws;
    f.losses = losses;
    f.rank = rank;
    f.gbfrank = gbfrank;
    f.power = attributes;  // the five attributes count only as their total
    return ModBoxmag::boxerscore(f);
}

Standings classstandings(int weight)
{
    Standings out;
    TRAIL_BEGIN
    ERL(1);
    QStringList entries;
    readclass(weight, entries, QString());
    ERL(2);
    out = rank(entries, 100, [](const QString& e) { return e.mid(8); });
    TRAIL_END("ModAwards.classstandings")
    return out;
}

Standings poundforpound()
{
    Standings out;
    TRAIL_BEGIN
    ERL(1);
    QStringList entries;
    for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
        const QString awardclass =
            QString::fromLatin1(ModWeightCount::names(weight).table).left(30).leftJustified(30, QLatin1Char(' '));
        readclass(weight, entries, QStringLiteral(" - ") + awardclass);
    }
    ERL(2);
    out = rank(entries, 1500, [](const QString& e) { return e.mid(8, e.size() - 8 - 33); });
    TRAIL_END("ModAwards.poundforpound")
    return out;
}

Standings managerstandings()
{
    Standings out;
    TRAIL_BEGIN
    ERL(1);
    QString playername;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        playername = rs->get(QStringLiteral("playername")).toString();
    }
    ERL(2);
    // Per class, the value of each manager's first boxer (names matched
    // exactly, case included); a manager is credited with one boxer per class
    // at most.
    std::vector<std::map<QString, long long>> firstvalue(ModWeightCount::ClassCount);
    for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
        ModWeightCount::weightcounter(weight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        // Stored order finds the same first boxer as the order of the managers'
        // names: rows of one exact name keep their stored order there.
        auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
        auto& values = firstvalue[weight - 1];
        for (int n = 1; n <= 100 && !rs->eof(); ++n, rs->MoveNext())
            values.try_emplace(rs->get(QStringLiteral("manager")).toString(),
                               rs->get(QStringLiteral("value")).toLong());
    }
    ERL(3);
    QStringList entries;
    for (int m = 1; m <= 101; ++m) {
        QString name;
        if (m <= 100) {
            ModSetup::getmanager(m);
            name = gs().managername;
        } else {
            name = playername;
        }
        long long managertotal = 0;
        for (const auto& values : firstvalue) {
            auto it = values.find(name);
            if (it != values.end()) managertotal += it->second;
        }
        entries << awardkey(managertotal) + QStringLiteral(" ") + name;
    }
    ERL(4);
    out = rank(entries, 101, [](const QString& e) { return e.mid(9); });
    TRAIL_END("ModAwards.managerstandings")
    return out;
}

QString welcometext(long long year)
{
    return CRLF + CRLF + QStringLiteral("Welcome to the ") + CStr(year) + QStringLiteral(" Revoviri Vivuza Awards") +
           CRLF + CRLF + CRLF + QStringLiteral("In Association with:");
}

QString resultheader(long long year) { return CStr(year) + QStringLiteral(" Revoviri Vivuza Award Results:") + CRLF; }

Ceremony::Ceremony()
{
    hooks_.daystep = [](bool& autoadvance) { ModCalendar::updatecalendar(autoadvance); };
}

void Ceremony::setHooks(Hooks hooks)
{
    if (!hooks.daystep) hooks.daystep = hooks_.daystep;
    hooks_ = std::move(hooks);
}

void Ceremony::setstate(State state)
{
    state_ = state;
    gs().awardsrunning = state == State::Running || state == State::Ending;
}

void Ceremony::changed()
{
    if (hooks_.changed) hooks_.changed();
}

void Ceremony::open(long long year)
{
    TRAIL_BEGIN
    ERL(1);
    // A ceremony under way goes on undisturbed.
    if (state_ == State::Running || state_ == State::Ending) return;
    year_ = year;
    awardstep_ = 6;
    awardno_ = 16;
    ERL(2);
    owed_ = owes(year);
    ERL(3);
    display_.message = welcometext(year);
    awardtext_ = resultheader(year);
    ERL(4);
    display_.framevisible = true;
    display_.logovisible = true;
    display_.picturevisible = false;
    // Next runs the whole ceremony; View Awards presents it award by award.
    display_.nextvisible = true;
    display_.watchvisible = true;
    display_.skipvisible = false;
    display_.windowvisible = true;
    presenting_ = false;
    setstate(State::Welcome);
    changed();
    TRAIL_END("ModAwards.open")
}

void Ceremony::startaward(bool fromtimer)
{
    display_.timerinterval = 1;
    watching_ = false;
    display_.logovisible = false;
    display_.nextvisible = false;
    display_.watchvisible = false;
    display_.skipvisible = false;
    standings_ = Standings();
    display_.resultsvisible = false;
    if (hooks_.medal) hooks_.medal(4);
    display_.picturevisible = true;
    display_.message.clear();
    display_.name.clear();
    if (fromtimer) {
        display_.messagevisible = false;
        display_.namevisible = false;
    }
    awardno_ -= 1;
    awardstep_ = 6;
    setstate(State::Running);
    // The presentation watches every award, and the rest can be skipped at
    // any point of it.
    if (presenting_ && awardno_ >= -1) {
        watching_ = true;
        display_.skipvisible = true;
    }
    display_.timerenabled = true;
}

bool Ceremony::waiting() const { return state_ == State::Running && awardstep_ == 0 && !display_.timerenabled; }

void Ceremony::next()
{
    TRAIL_BEGIN
    ERL(1);
    // From the welcome, the whole ceremony on the timer; after a watched
    // award, the following one, watched in its turn.
    if (state_ == State::Welcome) {
        presenting_ = false;
    } else if (!waiting()) {
        return;
    }
    startaward(false);
    changed();
    TRAIL_END("ModAwards.next")
}

void Ceremony::gonext()
{
    TRAIL_BEGIN
    ERL(1);
    startaward(true);
    changed();
    TRAIL_END("ModAwards.gonext")
}

void Ceremony::watch(bool watched)
{
    TRAIL_BEGIN
    ERL(1);
    if (watched) {
        // View Awards: the presentation starts from the welcome.
        if (state_ != State::Welcome) return;
        presenting_ = true;
        startaward(false);
        changed();
        return;
    }
    // Skip Awards: what is left of the presentation runs on the timer to the end.
    if (state_ != State::Running || !presenting_) return;
    presenting_ = false;
    watching_ = false;
    display_.skipvisible = false;
    display_.nextvisible = false;
    display_.resultsvisible = false;
    display_.messagevisible = false;
    display_.namevisible = false;
    ERL(2);
    if (awardstep_ == 0) {
        // The award revealed was waiting for Next: the following one starts.
        gonext();
        return;
    }
    if (hooks_.medal) hooks_.medal(4);
    display_.picturevisible = true;
    display_.timerinterval = 1;
    display_.timerenabled = true;
    changed();
    TRAIL_END("ModAwards.watch")
}

void Ceremony::announce()
{
    if (awardno_ == -2) {
        ending();
        return;
    }
    if (awardno_ >= 1 && awardno_ <= 15) {
        ModWeightCount::weightcounter(awardno_);
    } else if (awardno_ == 0) {
        gs().weighttable = QStringLiteral("Pound For Pound");
    } else if (awardno_ == -1) {
        gs().weighttable = QStringLiteral("Ultimate Ringwright");
    } else {
        return;
    }
    display_.message = awardtitle(awardno_);
    awardtext_ += display_.message + QStringLiteral("$");
}

void Ceremony::standings()
{
    if (awardno_ >= 1 && awardno_ <= 15)
        standings_ = classstandings(awardno_);
    else if (awardno_ == 0)
        standings_ = poundforpound();
    else if (awardno_ == -1)
        standings_ = managerstandings();
    if (watching_) playsound(29);
}

void Ceremony::reveal(int position, const QString& caption)
{
    if (position >= standings_.details.size())
        throw GameError(381, QStringLiteral("ModAwards.reveal"), QStringLiteral("Invalid property array index"));
    display_.message = caption;
    display_.name = rtrim(standings_.details.at(position));
    awardtext_ += display_.message + display_.name + QStringLiteral("$");
}

void Ceremony::tick()
{
    TRAIL_BEGIN
    ERL(1);
    if (watching_) display_.timerinterval = 2700;
    awardstep_ -= 1;
    ERL(2);
    switch (awardstep_) {
        case 5: announce(); break;
        case 4: standings(); break;
        case 3:
            reveal(2, QStringLiteral("In third place..."));
            if (watching_) {
                if (hooks_.medal) hooks_.medal(1);
                display_.picturevisible = true;
                display_.namefontsize = 10;
                playsound(2);
                playsound(29);
                display_.messagevisible = display_.namevisible = true;
            }
            break;
        case 2:
        case 1:
            reveal(awardstep_ == 2 ? 1 : 0,
                   awardstep_ == 2 ? QStringLiteral("In second place...") : QStringLiteral("The winner is..."));
            display_.messagevisible = display_.namevisible = false;
            if (watching_) {
                if (hooks_.medal) hooks_.medal(awardstep_ == 2 ? 2 : 3);
                display_.picturevisible = true;
                display_.namefontsize = awardstep_ == 2 ? 12 : 14;
                playsound(2);
                if (awardstep_ == 2) playsound(29);
                display_.messagevisible = display_.namevisible = true;
            }
            break;
        case 0:
            display_.messagevisible = display_.namevisible = false;
            if (watching_) {
                // A watched award waits with its full ranking for Next.
                display_.timerenabled = false;
                display_.resultsvisible = true;
                display_.nextvisible = true;
                awardtext_ += QStringLiteral("$");
            } else {
                awardtext_ += QStringLiteral("$");
                ERL(3);
                gonext();
                return;
            }
            break;
        default: break;
    }
    if (state_ == State::Running) changed();
    TRAIL_END("ModAwards.tick")
}

void Ceremony::ending()
{
    setstate(State::Ending);
    presenting_ = false;
    resulttext_ = awardtext_;
    ModEmails::email(12, 0, 0, resulttext_);
    markheld();
    // The ceremony is over before its own day step: a step onto 31 December
    // may open the next one.
    display_.timerenabled = false;
    setstate(State::Hidden);
    changed();
    bool autoadvance = false;
    hooks_.daystep(autoadvance);
    stopauto();
    showscreen(ScreenId::Office);
    resulttext_.clear();
    display_.messagevisible = true;
    if (state_ == State::Hidden) {
        display_.windowvisible = false;
        display_.timerenabled = false;
        display_.watchvisible = true;
        display_.skipvisible = true;
    }
    changed();
    // A welcome the day step opened stays in front of the office.
    if (state_ == State::Welcome && hooks_.front) hooks_.front();
}

void Ceremony::abandon()
{
    // The year's own ceremony that failed no longer holds the calendar on its
    // day; one opened at any other time gives no year up.
    if (owed_) ModCalendar::awardsfailed(year_);
    presenting_ = false;
    display_.timerenabled = false;
    display_.windowvisible = false;
    setstate(State::Hidden);
    resulttext_.clear();
    changed();
}

}  // namespace ModAwards
