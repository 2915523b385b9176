#include "tools/soak/SoakDriver.h"

#include "calendar/ModCalendar.h"
#include "calendar/ModGym.h"
#include "files/ModFiles.h"
#include "frame/GameState.h"
#include "frame/ModEmailsOffers.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modErrorLog.h"
#include "magazine/ModAwards.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/ModTelephone.h"
#include "tools/soak/SoakDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

struct SoakDriver::State {
    Options opt;
    std::mt19937_64 rng;
    std::shared_ptr<SoakDialogs> dialogs;
    Figures fig;
    QString file;
    // What the rules asked of the screens.
    int awardsyear = 0;
    bool ringing = false;
    // The Friday warning of the player's fights tomorrow.
    bool warned = false;
    std::optional<OfferDraft> draft;
    std::optional<GameError> failure;
    QString failedHandler;
    QString backupstamp;
    std::vector<QMetaObject::Connection> links;

    explicit State(Options o) : opt(std::move(o)), rng(opt.seed ^ 0x5eedULL) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // The events run so far, and how many had run at the last check: only an
    // event writes to the game file.
    long long events = 0;
    long long checkedAt = -1;

    // One event, as a screen's handler runs it. False when it failed.
    template <class F>
    bool event(const char* handler, F&& body)
    {
        ++events;
        EventScope(QString::fromLatin1(handler)).run(std::forward<F>(body));
        return !failure;
    }

    // The game file checked, unless no event has run since it last was.
    bool checked(const QDate& day, const std::vector<QDate>& dates)
    {
        if (events == checkedAt) return true;
        checkedAt = events;
        ++fig.checks;
        fig.boxes = dialogs->boxes;
        if (auto b = SoakCheck::check(file, dates)) {
            fig.broken = b;
            fig.brokenday = day;
            return false;
        }
        // The backup, each time a booking has written it anew: any earlier day.
        const QFileInfo info(GamePath(kBackupFile));
        const QString stamp = info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch()) +
                                                  QLatin1Char('/') + QString::number(info.size()) + QLatin1Char('/') +
                                                  QString::number(info.birthTime().toMSecsSinceEpoch())
                                            : QString();
        if (stamp != backupstamp) {
            backupstamp = stamp;
            if (!stamp.isEmpty())
                if (auto b = SoakCheck::check(GamePath(kBackupFile), {})) {
                    fig.broken = SoakCheck::Broken{QStringLiteral("backup: ") + b->rule, b->rows};
                    fig.brokenday = day;
                    return false;
                }
        }
        if (failure) {
            fig.broken = SoakCheck::Broken{
                QStringLiteral("no error report"),
                failedHandler + QStringLiteral(": ") + failure->source + QStringLiteral(" ") + failure->description};
            fig.brokenday = day;
            return false;
        }
        return true;
    }

    void answerPhone();
    bool bookFight();
    void offerContract();
    void setTraining();
    void train(const ModGym::StableLine& line, double& kudos);
    bool bookFor(int weight, const QStringList& book);
    void keepBusy();
    void financeData();
    void confirmBill();
    void ceremony(int year);
};

SoakDriver::SoakDriver(Options options) : s_(std::make_unique<State>(std::move(options))) {}

SoakDriver::~SoakDriver()
{
    for (const auto& l : s_->links) QObject::disconnect(l);
    EventScope::setFailureHandler({});
    dao::closeConnection(s_->file);
    ModSetup::releasefolder();
}

// The telephone rings: every call waiting is taken, each offer answered yes or
// no, each message heard out (hanging up answers the next call).
void SoakDriver::State::answerPhone()
{
    for (int calls = 0; calls < 64; ++calls) {
        ModTelephone::Conversation c;
        ModTelephone::Incoming call;
        if (!event("frmOffice.imgPhone_Click", [&] {
                ModTelephone::reset(c);
                call = ModTelephone::answerphone(c);
            }))
            return;
        if (call.kind == ModTelephone::Incoming::None) break;
        if (call.kind == ModTelephone::Incoming::Offer) {
            ++fig.calls;
            const bool yes = chance(50);
            if (!event("frmTelephone.lstFiles4_Click", [&] { ModTelephone::answerCall(c, yes); })) return;
        }
    }
    ringing = false;
    event("frmTelephone.cmdTelephoneClose_Click", [] { silencephone(); });
}

// A call to a manager of the phone book to book a fight for one of the
// player's boxers, with a class, a federation and a date drawn at random, or
// a mission for the assistant. True when something was agreed.
bool SoakDriver::State::bookFight()
{
    ModTelephone::Conversation c;
    QStringList book;
    if (!event("frmTelephone.Form_Load", [&] {
            ModTelephone::reset(c);
            book = ModTelephone::phonebook();
        }))
        return false;
    if (book.size() < 2) return false;
    // Mostly a manager, now and then the assistant.
    const int assistant = static_cast<int>(book.indexOf(ModTelephone::kAssistant));
    int index = pick(0, static_cast<int>(book.size()) - 1);
    if (index == assistant && chance(50)) index = (index + 1) % static_cast<int>(book.size());
    if (!event("frmTelephone.cmdCall_Click", [&] { ModTelephone::placeCall(c); })) return false;
    for (int rings = 0; rings < 10; ++rings) {
        bool answered = false;
        if (!event("frmTelephone.tmrCall_Timer", [&] { answered = ModTelephone::ringTick(c); })) return false;
        if (answered) break;
    }
    if (!event("frmTelephone.tmrCall_Timer", [&] { ModTelephone::answered(c, index, book.at(index)); })) return false;
    if (c.contactindex == 0) {
        // The assistant: a mission in a class drawn at random.
        const int mission = pick(1, 3);
        const int weight = pick(1, ModWeightCount::ClassCount);
        ModTelephone::StepAnswer a;
        c.menuchoice = mission;
        gs().currentweight = mission;
        if (!event("frmTelephone.lstFiles3_Click", [&] { a = ModTelephone::missionClass(c, weight); })) return false;
        if (mission == 2 && a.ok && !a.menu.isEmpty()) {
            const QString boxer = a.menu.at(pick(0, static_cast<int>(a.menu.size()) - 1));
            ++fig.bookings;
            event("frmTelephone.lstFiles4_Click", [&] { ModTelephone::orderScout(c, boxer); });
        }
        return true;
    }
    // Mostly a class of the player's stable, now and then any class.
    ModGym::Stable stable;
    if (!event("frmTelephone.lstFiles2_Click", [&] { stable = ModGym::stablelist(); })) return false;
    int weight = pick(1, ModWeightCount::ClassCount);
    if (!stable.lines.empty() && chance(80))
        weight = stable.lines.at(pick(0, static_cast<int>(stable.lines.size()) - 1)).weight;
    ModTelephone::StepAnswer a;
    if (!event("frmTelephone.lstFiles2_Click", [&] { a = ModTelephone::weightStep(c, weight); })) return false;
    if (!a.ok) return false;
    const int federation = pick(0, 1);
    if (!event("frmTelephone.lstFiles3_Click", [&] { a = ModTelephone::termsStep(c, federation); }) || !a.ok)
        return false;
    if (a.menu.size() < 2) return false;
    const int date = pick(1, static_cast<int>(a.menu.size()) - 1);
    ++fig.bookings;
    event("frmTelephone.lstFiles4_Click", [&] { ModTelephone::confirmBooking(c, date); });
    return true;
}

// The composer opened for a boxer, sent with fair, generous or random terms.
void SoakDriver::State::offerContract()
{
    draft.reset();
    // Mostly a boxer who may sign, now and then anybody.
    const int weight = pick(1, ModWeightCount::ClassCount);
    SoakCheck::FreeBoxer boxer{pick(1, 100)};
    const std::vector<SoakCheck::FreeBoxer> free = SoakCheck::freeboxers(file, weight);
    if (!free.empty() && chance(80))
        boxer = free.at(static_cast<std::size_t>(pick(0, static_cast<int>(free.size()) - 1)));
    if (!event("frmFile.cmdOffer_Click", [&] { ModEmails::writeemail(weight, boxer.rank); }) || !draft) return;
    const OfferDraft d = *draft;
    ModEmails::OfferTerms terms;
    const int kind = pick(1, 10);
    if (kind <= 5) {
        // Fair: every demand of his file met, as far as the composer takes
        // it, and the cut he demands taken.
        terms = {QString::number(boxer.wantfights > 0 ? pick(std::min(boxer.wantfights, 10), 10) : pick(1, 10)),
                 QString::number(boxer.wantrank > 0 ? std::min(boxer.wantrank, 200) : 200),
                 QString::number(boxer.wantvalue), QString::number(boxer.wantpercent > 0 ? boxer.wantpercent : 30)};
    } else if (kind <= 7) {
        // Generous: more than any boxer asks, and no cut at all.
        terms = {QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("999999999"), QStringLiteral("0")};
    } else {
        terms = {QString::number(pick(1, 10)), QString::number(pick(2, 200)), QString::number(pick(0, 2000000)),
                 QString::number(pick(0, 100))};
    }
    ++fig.offers;
    event("frmWriteEmail.cmdSend_Click", [&] { ModEmails::sendoffer(d.offerclass, d.offerrow, terms, d.offermail); });
    draft.reset();
}

// The gym: a programme at random levels and length for a boxer of the stable.
void SoakDriver::State::setTraining()
{
    ModGym::Stable stable;
    if (!event("frmGym.Form_Activate", [&] { stable = ModGym::stablelist(); }) || stable.lines.empty()) return;
    train(stable.lines.at(pick(0, static_cast<int>(stable.lines.size()) - 1)), stable.playerkudos);
}

// A boxer chosen in the gym, given a programme unless he is training or
// injured. Well off, the player trains him one to three weeks at random levels
// (at least one ability trained). Short of Kudos he waits until the boxer has
// been idle for eighteen days (at thirty-one he would leave the stable) and
// trains him one week in his cheapest ability at the basic level. The balance
// shown must pay the week's fee.
void SoakDriver::State::train(const ModGym::StableLine& line, double& kudos)
{
    ModGym::Boxer b;
    if (!event("frmGym.lstFiles_Click", [&] { b = ModGym::showboxer(line); }) || !b.found) return;
    if (b.traininjury > 0 || b.traindays > 0) return;
    const bool welloff = kudos >= 5000;
    if (!welloff && SoakCheck::classview(file, line.weight, 0).player.lastaction < 18) return;
    ModGym::Six levels{};
    int days = 7;
    if (welloff) {
        levels[static_cast<std::size_t>(pick(0, ModGym::Abilities - 1))] = pick(1, 3);
        for (int i = 0; i < ModGym::Abilities; ++i)
            if (chance(40)) levels[i] = pick(0, 3);
        days = 7 * pick(1, 3);
    } else {
        int cheapest = 0;
        for (int i = 1; i < ModGym::Abilities; ++i)
            if (ModGym::contribution(i, b.attributes[i], 1) < ModGym::contribution(cheapest, b.attributes[cheapest], 1))
                cheapest = i;
        levels[static_cast<std::size_t>(cheapest)] = 1;
    }
    int cost = 0;
    for (int i = 0; i < ModGym::Abilities; ++i) cost += ModGym::contribution(i, b.attributes[i], levels[i]);
    event("frmGym.cmdConfirm_Click", [&] {
        if (!ModGym::confirmrefusal(levels, kudos, cost).isEmpty()) return;
        if (ModGym::storeprogramme(line, levels, days, cost)) {
            ++fig.programmes;
            kudos -= cost;
        }
    });
}

// A fight for the stable's boxer of a class who has none booked: the player
// reads the rankings for an opponent whose manager is in the phone book, who
// is free and under contract and within ten places of his boxer in one
// federation, calls that manager and books a date at random.
bool SoakDriver::State::bookFor(int weight, const QStringList& book)
{
    ModTelephone::Conversation c;
    if (!event("frmTelephone.cmdHangup_Click", [&] { ModTelephone::reset(c); })) return false;
    const SoakCheck::ClassView view = SoakCheck::classview(file, weight, c.cycleweek);
    if (!view.stable || view.player.booked > 0 || view.player.contractfights == 0) return false;
    struct Choice {
        int index;
        int federation;  // 0 the DOD, 1 the UBC
    };
    std::vector<Choice> choices;
    for (const SoakCheck::Ranked& opp : view.answered) {
        const int index = static_cast<int>(book.indexOf(opp.manager));
        if (index <= 0 || opp.manager == c.playermanager || opp.booked > 0 || opp.contractfights == 0) continue;
        if (std::abs(view.player.gbfrank - opp.gbfrank) <= 10) choices.push_back({index, 0});
        if (std::abs(view.player.rank - opp.rank) <= 10) choices.push_back({index, 1});
    }
    if (choices.empty()) return false;
    const Choice choice = choices.at(static_cast<std::size_t>(pick(0, static_cast<int>(choices.size()) - 1)));
    if (!event("frmTelephone.cmdCall_Click", [&] { ModTelephone::placeCall(c); })) return false;
    for (int rings = 0; rings < 10; ++rings) {
        bool answered = false;
        if (!event("frmTelephone.tmrCall_Timer", [&] { answered = ModTelephone::ringTick(c); })) return false;
        if (answered) break;
    }
    if (!event("frmTelephone.tmrCall_Timer", [&] { ModTelephone::answered(c, choice.index, book.at(choice.index)); }))
        return false;
    ModTelephone::StepAnswer a;
    if (!event("frmTelephone.lstFiles2_Click", [&] { a = ModTelephone::weightStep(c, weight); }) || !a.ok) return false;
    if (!event("frmTelephone.lstFiles3_Click", [&] { a = ModTelephone::termsStep(c, choice.federation); }) || !a.ok)
        return false;
    if (a.menu.size() < 2) return false;
    const int date = pick(1, static_cast<int>(a.menu.size()) - 1);
    ++fig.bookings;
    return event("frmTelephone.lstFiles4_Click", [&] { ModTelephone::confirmBooking(c, date); });
}

// The stable kept busy: in the gym every boxer neither training nor injured
// gets a programme, and on the telephone every boxer without a fight gets one.
void SoakDriver::State::keepBusy()
{
    ModGym::Stable stable;
    if (!event("frmGym.Form_Activate", [&] { stable = ModGym::stablelist(); }) || stable.lines.empty()) return;
    for (const ModGym::StableLine& line : stable.lines) train(line, stable.playerkudos);
    QStringList book;
    if (!event("frmTelephone.Form_Load", [&] { book = ModTelephone::phonebook(); })) return;
    for (const ModGym::StableLine& line : stable.lines) bookFor(line.weight, book);
}

// The developer panel's finance test data, one button at random: the month
// figures emptied, a year of income and expenses, a year of last year's, or a
// year of balances between -9999 and 9998.
void SoakDriver::State::financeData()
{
    switch (pick(1, 4)) {
        case 1: event("frmTest.cmdReset_Click", [] { ModFiles::resetfinance(); }); break;
        case 2: event("frmTest.Command2_Click", [] { ModFiles::createfinance(); }); break;
        case 3: event("frmTest.Command3_Click", [] { ModFiles::createhistory(); }); break;
        default: event("frmTest.Command4_Click", [] { ModFiles::createbalance(); }); break;
    }
}

// The fight bill: the player watches nothing (the nights stay unwatched), the
// assistant a class at random, then Confirm.
void SoakDriver::State::confirmBill()
{
    const int assistant = pick(0, ModWeightCount::ClassCount);
    if (!event("frmFightbill.lstPlayer_Click", [] { ModFightbill::playerwatch(0); })) return;
    if (!event("frmFightbill.lstAssistant_Click", [&] { ModFightbill::assistantwatch(assistant); })) return;
    ++fig.bills;
    event("frmFightbill.cmdAdvance_Click", [] { ModFightbill::confirmbill(); });
}

// The awards ceremony: run on Next, or presented award by award from View
// Awards, each revealed award going on with Next or skipping the rest at
// random; its timer ticks until the ceremony has ended (its end makes the
// next day step).
void SoakDriver::State::ceremony(int year)
{
    ModAwards::Ceremony c;
    ++fig.ceremonies;
    if (!event("frmAwards.runawards", [&] { c.open(year); })) return;
    if (chance(30)) {
        if (!event("frmAwards.cmdWatch_Click", [&] { c.watch(true); })) return;
    } else if (!event("frmAwards.cmdNext_Click", [&] { c.next(); })) {
        return;
    }
    for (int ticks = 0; ticks < 10000 && c.state() != ModAwards::Ceremony::State::Hidden; ++ticks) {
        if (c.waiting()) {
            if (chance(20)) {
                if (!event("frmAwards.cmdSkip_Click", [&] { c.watch(false); })) return;
            } else if (!event("frmAwards.cmdNext_Click", [&] { c.next(); })) {
                return;
            }
            continue;
        }
        if (!event("frmAwards.tmrMsg_Timer", [&] { c.tick(); })) {
            c.abandon();
            return;
        }
    }
}

SoakDriver::Figures SoakDriver::run(const std::function<void(const Figures&, int year)>& yearDone)
{
    State& s = *s_;
    QDir().mkpath(s.opt.folder);
    SetGameFolder(s.opt.folder);
    SetTestSeed(s.opt.seed);
    resetGameState();
    s.file = GamePath(kGameFile);
    // A name with quotes, SQL and letters beyond ASCII: every mail, history
    // line and list of the years shows it.
    s.dialogs = std::make_shared<SoakDialogs>(
        s.rng, SoakDialogs::Options{QStringLiteral("Séan O'Soak \"'); DROP TABLE GameData;--\""), s.opt.answerNo,
                                    s.opt.announce});
    setDialogs(s.dialogs);
    EventScope::setFailureHandler([&s](const QString& handler, const GameError& error) {
        if (!s.failure) {
            s.failure = error;
            s.failedHandler = handler;
        }
    });
    OfficeEvents& ev = OfficeEvents::instance();
    s.links.push_back(QObject::connect(&ev, &OfficeEvents::awardsStarted, [&s](int year) { s.awardsyear = year; }));
    s.links.push_back(QObject::connect(&ev, &OfficeEvents::phoneRinging, [&s](bool on) { s.ringing = on; }));
    s.links.push_back(QObject::connect(&ev, &OfficeEvents::noticePosted, [&s](const QString& text) {
        if (text.endsWith(QLatin1String("fight is tomorrow!")) || text.endsWith(QLatin1String("fighting tomorrow!")))
            s.warned = true;
    }));
    s.links.push_back(QObject::connect(&ev, &OfficeEvents::composerOpened, [&s](const OfferDraft& d) { s.draft = d; }));

    // The start, as the main window runs it.
    const QString refusal = ModSetup::preparefolder(s.opt.folder);
    if (!refusal.isEmpty()) {
        s.fig.broken = SoakCheck::Broken{QStringLiteral("game folder usable"), refusal};
        return s.fig;
    }
    s.event("MDIForm1.MDIForm_Load", [] { ModSetup::setup2(); });
    s.event("MDIForm1.MDIForm_Load", [] { ModCalendar::loadcareer(); });
    if (s.opt.report)
        modErrorLog::RaiseToReport(QStringLiteral("frmTelephone.cmdYes_Click"),
                                   GameError(dao::err::NoCurrentRecord, QStringLiteral("DAO.Recordset"),
                                             QStringLiteral("No current record.")));
    QDate date = SoakCheck::gamedate(s.file);
    if (!s.checked(date, {date})) return s.fig;
    const QDate end = date.addYears(s.opt.years);
    int year = date.year();

    int stalled = 0;
    while (date < end) {
        const QDate before = date;
        // What the player does in the office between two ticks; a day that
        // did not move sends him to the telephone.
        if (s.ringing || stalled > 0 || s.chance(5)) s.answerPhone();
        if (s.chance(20))
            for (int calls = 0; calls < 5 && !s.bookFight(); ++calls) {
            }
        if (s.chance(10)) s.offerContract();
        if (s.chance(3)) s.setTraining();
        if (s.chance(25)) s.keepBusy();
        if (s.pick(1, 1000) <= 5) s.financeData();
        if (!s.checked(before, {before})) return s.fig;

        // A night played: its bouts, and whether a boxer of the player's fought.
        const auto night = [&s](const std::function<void()>& play) {
            const int booked = SoakCheck::bookedtonight(s.file);
            const int mine = booked > 0 ? SoakCheck::playerbookedtonight(s.file) : 0;
            play();
            if (booked == 0) return;
            s.fig.bouts += (booked - SoakCheck::bookedtonight(s.file)) / 2;
            if (mine > SoakCheck::playerbookedtonight(s.file)) ++s.fig.nights;
        };
        bool billed = false;
        s.event("frmCalendar.cmdAdvance_Click", [&billed] { billed = ModCalendar::nightpending(); });
        if (billed) {
            night([&s] { s.confirmBill(); });
            if (!s.checked(before, {before})) return s.fig;
        }
        if (s.opt.announce) {
            std::printf("step %s\n", qPrintable(before.toString(Qt::ISODate)));
            std::fflush(stdout);
        }
        if (s.awardsyear != 0) {
            const int awards = s.awardsyear;
            s.awardsyear = 0;
            s.ceremony(awards);
        } else if ((s.warned && s.chance(90)) || s.chance(3)) {
            // Told that his boxers fight tomorrow, the player steps by hand
            // onto the night and confirms its bill himself; now and then he
            // steps by hand on any day.
            s.warned = false;
            s.event("frmCalendar.cmdAdvance_Click", [] { ModCalendar::updatecalendar(false); });
        } else {
            s.warned = false;
            const bool saturday = before.addDays(1).dayOfWeek() == 6;
            const auto tick = [&s] {
                s.event("frmOffice.Timer1_Timer", [] {
                    ModCalendar::displaycalendar();
                    ModCalendar::updatecalendar(true);
                });
            };
            if (saturday)
                night(tick);
            else
                tick();
        }
        if (!s.checked(before, {before, before.addDays(1)})) return s.fig;
        date = SoakCheck::gamedate(s.file);
        if (date > before) {
            ++s.fig.days;
            if (date.day() == 1 && SoakCheck::kudos(s.file) < 0) ++s.fig.debts;
            stalled = 0;
        } else if (++stalled > 50) {
            s.fig.broken = SoakCheck::Broken{QStringLiteral("the calendar moves on"),
                                             QStringLiteral("50 ticks refused on ") + before.toString(Qt::ISODate)};
            s.fig.brokenday = before;
            return s.fig;
        }
        if (date.year() != year) {
            ++s.fig.years;
            if (yearDone) yearDone(s.fig, year);
            year = date.year();
        }
    }
    s.fig.boxes = s.dialogs->boxes;
    return s.fig;
}
