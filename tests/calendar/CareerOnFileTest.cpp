// Whatever replaces the career under the screens (a new game, a rollback, a
// failed night, a restart), what the game shows and what it will do next
// follow the career on file.
#include "NewCareerFixture.h"
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "calendar/screens/frmCalendar.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmOffice.h"
#include "magazine/screens/frmAwards.h"
#include "media/screens/ModGraphics.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"
#include "platform/qt/ListClick.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/screens/frmFightbill.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <array>

#include <functional>

namespace {

enum class Front { Office, Calendar, Bill, Awards, Inbox };

class CareerOnFile : public NewCareerFixture {
protected:
    // Every row starts from the same new career, with nothing on screen.
    void freshCareer()
    {
        takeCareerBack();
        Screens::show<frmOffice>();
    }

    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }
    static dao::Value career(const char* field)
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("GameData"))->get(QString::fromLatin1(field));
    }
    static QDate today() { return career("datecount").toDate(); }
    // This week's booked boxers, over every class.
    static int bookedtonight()
    {
        int n = 0;
        for (int c = 1; c <= 15; ++c)
            for (const auto& r : crafted::rows(c)) n += r.at(QStringLiteral("booked")).toInt() == 1;
        return n;
    }
    static bool held(bool (*pending)())
    {
        bool out = false;
        EventScope(QStringLiteral("test.held")).run([&] { out = pending(); });
        return out;
    }

    static frmOffice* office() { return Screens::get<frmOffice>(); }
    static GameScreen* front()
    {
        QMdiSubWindow* active = Screens::area()->activeSubWindow();
        return active ? qobject_cast<GameScreen*>(active->widget()) : nullptr;
    }
    static bool inFront(Front f)
    {
        GameScreen* s = front();
        switch (f) {
            case Front::Office: return qobject_cast<frmOffice*>(s);
            case Front::Calendar: return qobject_cast<frmCalendar*>(s);
            case Front::Bill: return qobject_cast<frmFightbill*>(s);
            case Front::Awards: return qobject_cast<frmAwards*>(s);
            case Front::Inbox: return qobject_cast<frmEmail*>(s);
        }
        return false;
    }
    // The player opens the calendar on the office and presses Advance Day.
    static void advanceDay()
    {
        office()->imgCalendar_Click();
        Screens::get<frmCalendar>()->cmdAdvance->click();
    }

    // The states a row starts from.
    // Saturday's fight bill waits: Advance Day from Friday 5 January.
    void billPending()
    {
        setCareer({{QStringLiteral("datecount"), QDate(2007, 1, 5)}});
        advanceDay();
        ASSERT_TRUE(inFront(Front::Bill));
    }
    // The night started from the bill is on screen, at its first watched bout.
    void nightRunning()
    {
        billPending();
        ModFightbill::bill().playerchoice = 1;
        Screens::get<frmFightbill>()->cmdAdvance->click();
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        ASSERT_EQ(ModFightNight::state().msgstate, QStringLiteral("INTRO"));
    }
    // A backup from Tuesday 2 January, then the state.
    void backupThen(const std::function<void()>& state)
    {
        setCareer({{QStringLiteral("datecount"), QDate(2007, 1, 2)}});
        EventScope(QStringLiteral("frmTest.Command11_Click")).run([] { ModCalendar::databasebackup(); });
        state();
    }
    // An event fails and the player takes the error report's rollback.
    void failAndRollBack()
    {
        dlg->answerMsg(vb::vbYes);
        EventScope(QStringLiteral("frmFiles.lstFiles2_Click")).run([] {
            throw GameError(3021, QStringLiteral("DAO.Recordset"), QStringLiteral("No current record."));
        });
    }
    // The Flyweights keep two boxers: the ceremony fails at the third place of
    // its first award. Answers the rows taken out.
    static std::vector<crafted::Fields> shortClassTable()
    {
        const std::vector<crafted::Fields> all = crafted::rows(15);
        EventScope(QStringLiteral("test.short")).run([] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(15), dao::dbOpenDynaset);
            for (int kept = 0; !rs->eof(); rs->MoveNext())
                if (++kept > 2) rs->Delete();
        });
        return {all.begin() + 2, all.end()};
    }
    // The rows taken out go back.
    static void mendClassTable(const std::vector<crafted::Fields>& taken)
    {
        ASSERT_TRUE(EventScope(QStringLiteral("test.mend")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(15), dao::dbOpenDynaset);
            for (const crafted::Fields& row : taken) {
                rs->AddNew();
                for (const auto& [name, value] : row) rs->set(name, value);
                rs->Update();
            }
        }));
    }
    // A Lightweight of Saturday's card, fought before the watched class, has
    // as many fights as a record holds: the night fails on him.
    static void unfightableBoxer()
    {
        EventScope(QStringLiteral("test.edit")).run([] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(9), dao::dbOpenDynaset);
            rs->FindFirst(QStringLiteral("booked=1"));
            rs->Edit();
            rs->set(QStringLiteral("fights"), 32767);
            rs->Update();
        });
    }
    // The player confirms the bill, watching the Flyweights.
    static void confirmBill(int watched = 15)
    {
        ASSERT_TRUE(inFront(Front::Bill));
        ModFightbill::bill().playerchoice = watched;
        Screens::get<frmFightbill>()->cmdAdvance->click();
    }
    // The ceremony in front is run on Next, the way the player may go on
    // through it, until it ends or fails.
    static void runCeremony(QPushButton* (*first)(frmAwards*) = [](frmAwards* a) { return a->cmdNext; })
    {
        frmAwards* awards = Screens::get<frmAwards>();
        ASSERT_TRUE(inFront(Front::Awards));
        first(awards)->click();
        carryOn();
    }
    // The ceremony under way goes on, on its timer and Next, until it ends or
    // fails.
    static void carryOn()
    {
        frmAwards* awards = Screens::get<frmAwards>();
        for (int steps = 0; steps < 200 && Screens::isLoaded<frmAwards>() && awards == Screens::get<frmAwards>() &&
                            awards->ceremony().state() == ModAwards::Ceremony::State::Running;
             ++steps) {
            if (awards->tmrMsg->isActive())
                awards->tmrMsg_Timer();
            else if (awards->cmdNext->isVisibleTo(awards))
                awards->cmdNext->click();
            else if (awards->cmdSkip->isVisibleTo(awards))
                awards->cmdSkip->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static int resultmails()
    {
        int n = 0;
        for (const auto& m : crafted::mails()) n += m.subject == QLatin1String("Gloveline Award Results.");
        return n;
    }
    // The error reports shown so far.
    int reports() const { return dlg->texts().filter(QStringLiteral("An error has occurred.")).size(); }

    void newGame(const QString& manager)
    {
        dlg->answerInput(manager);
        if (manager == QLatin1String("Files")) {
            office()->imgFiles_Click();
            frmFiles* files = Screens::get<frmFiles>();
            clickRow(files->lstFiles, 4);
            dlg->answerMsg(vb::vbYes);
            clickRow(files->lstFiles2, 0);
        } else {
            office()->cheat = QStringLiteral("7Q7");
            Screens::show<frmTest>()->Command5->click();
        }
    }
};

TEST_F(CareerOnFile, WhatIsShownAndWhatComesNextFollowTheFile)
{
    struct Row {
        const char* what;
        std::function<void()> state;
        std::function<void()> act;
        // What is on file and on screen after it, and whether a bill or the
        // awards hold the calendar.
        QDate date;
        int booked;
        Front front;
        bool night;
        // Advance Day at once: the date then and the screen in front.
        QDate next;
        Front nextFront;
    };
    const QDate monday(2007, 1, 1), tuesday(2007, 1, 2), saturday(2007, 1, 6);
    const Row rows[] = {
        {"new game from the files, a bill pending", [&] { billPending(); }, [&] { newGame(QStringLiteral("Files")); },
         monday, 120, Front::Office, false, tuesday, Front::Calendar},
        {"new game from the panel, a night running", [&] { nightRunning(); }, [&] { newGame(QStringLiteral("Panel")); },
         monday, 120, Front::Office, false, tuesday, Front::Calendar},
        {"rollback, a bill pending", [&] { backupThen([&] { billPending(); }); }, [&] { failAndRollBack(); }, tuesday,
         120, Front::Office, false, tuesday.addDays(1), Front::Calendar},
        {"rollback, a night running", [&] { backupThen([&] { nightRunning(); }); }, [&] { failAndRollBack(); }, tuesday,
         120, Front::Office, false, tuesday.addDays(1), Front::Calendar},
        {"a night that fails at its next bout", [&] { nightRunning(); },
         [&] {
             // The first bout is settled; setting up the next one fails.
             frmFights* ring = Screens::get<frmFights>();
             ring->cmdSkip->click();
             failAtNextBout(ring);
         },
         saturday, 118, Front::Bill, true, saturday.addDays(1), Front::Calendar},
        {"a restart, a bill pending", [&] { billPending(); }, [&] { restart(); }, saturday, 120, Front::Bill, true,
         saturday, Front::Bill},
        {"an automatic Saturday over the inbox",
         [&] {
             setCareer({{QStringLiteral("datecount"), QDate(2007, 1, 5)}});
             office()->imgNewEmail_Click();
             Screens::get<frmCalendar>()->cmdAdvanceAuto->click();
         },
         [&] { office()->Timer1_Timer(); }, saturday, 0, Front::Inbox, false, saturday.addDays(1), Front::Calendar},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        r.state();
        r.act();
        EXPECT_EQ(today(), r.date);
        EXPECT_EQ(bookedtonight(), r.booked);
        EXPECT_TRUE(inFront(r.front)) << (front() ? front()->screenName().toStdString() : "none");
        EXPECT_EQ(held(&ModCalendar::nightpending), r.night);
        EXPECT_FALSE(Screens::isLoaded<frmFights>());
        EXPECT_EQ(ModFightNight::state().fightslot, 0);
        // The calendar shows the day on file, wherever it comes up.
        EXPECT_EQ(Screens::get<frmCalendar>()->Label1->text(),
                  ModCalendar::calendarcaption(r.date).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        advanceDay();
        EXPECT_EQ(today(), r.next);
        EXPECT_TRUE(inFront(r.nextFront)) << (front() ? front()->screenName().toStdString() : "none");
        // No night is fought but on the Saturday it was set up for.
        if (r.next.dayOfWeek() != 6) {
            EXPECT_EQ(bookedtonight(), r.booked);
        }
    }
}

// A watched night cut short and taken up again from its bill: the classes
// fought before the cut keep their reports, and every class ends with its four
// bouts' reports, main event first, each once.
TEST_F(CareerOnFile, ANightTakenUpAgainKeepsEveryReportWrittenBeforeTheCut)
{
    const int watched = 3;
    const int week = 1;
    auto field = [week](int c) {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("BoxMag"))
            ->get(QString::fromLatin1(ModWeightCount::names(c).singular) + CStr(week))
            .toString();
    };
    const QString closing = QStringLiteral("\r\n--------------------\r\n\r\n");
    auto confirm = [] {
        ModFightbill::bill().playerchoice = watched;
        Screens::get<frmFightbill>()->cmdAdvance->click();
    };
    enum class Cut { Restart, Failure };
    const struct {
        const char* what;
        int closed;        // bouts of the watched class closed by Next before the cut
        bool resultshown;  // one more bout settled, its result waiting for Next
        Cut cut;
    } rows[] = {
        {"a restart after the unwatched classes", 0, false, Cut::Restart},
        {"a restart after the watched class's first bout", 1, false, Cut::Restart},
        {"a restart with the first bout's result on screen", 0, true, Cut::Restart},
        {"a failure setting up the watched class's third bout", 1, true, Cut::Failure},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        billPending();
        ASSERT_EQ(career("weekcount").toInt(), week);
        confirm();
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        ASSERT_EQ(gs().currentweight, watched);
        frmFights* ring = Screens::get<frmFights>();
        for (int i = 0; i < r.closed; ++i) {
            ring->cmdSkip->click();
            ring->cmdNext->click();
        }
        if (r.resultshown) ring->cmdSkip->click();
        std::vector<QString> before(16);
        for (int c = 1; c <= 15; ++c) before[c] = field(c);

        if (r.cut == Cut::Restart) {
            restart();
        } else {
            failAtNextBout(ring);
            EXPECT_EQ(dlg->shown.size(), 1u);
        }
        ASSERT_TRUE(inFront(Front::Bill));
        confirm();
        for (int bouts = 0; bouts < 8 && Screens::isLoaded<frmFights>(); ++bouts) {
            ring = Screens::get<frmFights>();
            ring->cmdSkip->click();
            ring->cmdNext->click();
        }
        ASSERT_FALSE(Screens::isLoaded<frmFights>());

        for (int c = 1; c <= 15; ++c) {
            SCOPED_TRACE(c);
            const QString after = field(c);
            if (c < watched) {
                EXPECT_EQ(after, before[c]);
            }
            // What the watched class held before the cut is still there.
            if (c == watched) {
                for (const QString& report : before[c].split(closing, Qt::SkipEmptyParts)) {
                    if (!report.trimmed().isEmpty()) {
                        EXPECT_TRUE(after.contains(report + closing)) << report.toStdString();
                    }
                }
            }
            const QStringList reports = after.split(closing, Qt::SkipEmptyParts);
            ASSERT_EQ(reports.size(), 4) << after.toStdString();
            EXPECT_TRUE(after.endsWith(closing));
            const char* rounds[] = {" (12 Rounds) ", " (10 Rounds) ", " (8 Rounds) ", " (6 Rounds) "};
            for (int i = 0; i < 4; ++i) {
                const QStringList lines = reports[i].split(QStringLiteral("\r\n"));
                ASSERT_GE(lines.size(), 3);
                EXPECT_EQ(lines[0], QStringLiteral("06/01/2007 UBC"));
                EXPECT_TRUE(lines[2].startsWith(QString::fromLatin1(rounds[i]))) << lines[2].toStdString();
            }
        }
    }
}

// A watched night cut short after two classes and a bout of the third were
// fought, and its bill shown again: the card of a bout fought tonight names its
// two corners and how each came out of it, as their records have it, where it
// showed two empty names; the bouts still to come show as before. The player
// then chooses his class again and the night runs to its end.
TEST_F(CareerOnFile, TheBillTakenUpAgainTellsWhatWasFoughtTonight)
{
    const int watched = 3;
    auto clickEntry = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    // Each boxer's record of tonight's bout: his result, round and opponent.
    auto tonight = [](int c) {
        QMap<QString, QString> out;
        for (const crafted::Fields& r : crafted::rows(c)) {
            const QString line = r.at(QStringLiteral("rhistory")).toString();
            if (line.startsWith(QStringLiteral("06/01/2007 - ")))
                out[r.at(QStringLiteral("fname")).toString() + QLatin1Char(' ') +
                    r.at(QStringLiteral("sname")).toString()] = line.mid(13).trimmed();
        }
        return out;
    };
    const QRegularExpression result(QStringLiteral("^Fought tonight: ((W|L) [A-Z]+|DRAW|Draw) [0-9]+$"));
    enum class Cut { Restart, Failure };
    for (Cut cut : {Cut::Restart, Cut::Failure}) {
        SCOPED_TRACE(cut == Cut::Restart ? "a restart" : "a failure setting up the next bout");
        freshCareer();
        billPending();
        frmFightbill* bill = Screens::get<frmFightbill>();
        clickEntry(bill->lstPlayerwatch, watched);
        QTest::mouseClick(bill->cmdAdvance, Qt::LeftButton);
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        frmFights* ring = Screens::get<frmFights>();
        ring->cmdSkip->click();
        if (cut == Cut::Restart) {
            ring->cmdNext->click();
            restart();
        } else {
            failAtNextBout(ring);
            EXPECT_EQ(dlg->shown.size(), 1u);
            dlg->shown.clear();
        }
        ASSERT_TRUE(inFront(Front::Bill));
        bill = Screens::get<frmFightbill>();

        // Which card slots (from the main event) were fought before the cut.
        const struct {
            int weight;
            std::array<bool, 4> fought;
        } classes[] = {{1, {true, true, true, true}},
                       {watched, {false, false, false, true}},
                       {watched + 2, {false, false, false, false}}};
        for (const auto& c : classes) {
            SCOPED_TRACE(c.weight);
            clickEntry(bill->lstPlayerwatch, c.weight);
            EXPECT_EQ(bill->lblDate2->text(), QString::fromLatin1(ModWeightCount::names(c.weight).singular) +
                                                  QStringLiteral(" Boxing - 06/01/2007"));
            geometry::keepShot(bill, QStringLiteral("bill-after-a-%1-class-%2")
                                         .arg(cut == Cut::Restart ? "restart" : "failure")
                                         .arg(c.weight));
            const QMap<QString, QString> records = tonight(c.weight);
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(k + 1);
                const QString names[2] = {bill->lblBoxer[2 * k]->text(), bill->lblBoxer[2 * k + 1]->text()};
                const QString details[2] = {bill->lblBoxerd[2 * k]->text(), bill->lblBoxerd[2 * k + 1]->text()};
                EXPECT_TRUE(bill->lblVs[k]->isVisibleTo(bill));
                for (int side = 0; side < 2; ++side) {
                    EXPECT_FALSE(names[side].isEmpty());
                    EXPECT_TRUE(bill->lblBoxer[2 * k + side]->isVisibleTo(bill));
                    if (!c.fought[static_cast<std::size_t>(k)]) {
                        EXPECT_TRUE(details[side].startsWith(QStringLiteral("Rank: "))) << details[side].toStdString();
                        continue;
                    }
                    // The card says what his record says of tonight's bout.
                    ASSERT_TRUE(result.match(details[side]).hasMatch()) << details[side].toStdString();
                    EXPECT_EQ(records.value(names[side]),
                              details[side].mid(16) + QStringLiteral("  ") + names[1 - side]);
                }
            }
        }

        clickEntry(bill->lstPlayerwatch, watched);
        QTest::mouseClick(bill->cmdAdvance, Qt::LeftButton);
        for (int bouts = 0; bouts < 8 && Screens::isLoaded<frmFights>(); ++bouts) {
            ring = Screens::get<frmFights>();
            ring->cmdSkip->click();
            ring->cmdNext->click();
        }
        EXPECT_FALSE(Screens::isLoaded<frmFights>());
        EXPECT_EQ(bookedtonight(), 0);
        EXPECT_FALSE(held(&ModCalendar::nightpending));
        EXPECT_EQ(career("watchweight").toInt(), 0);
    }
}

// A night or a year's ceremony that fails on the same rows every time holds
// the calendar no longer than its failure: the failures leave the file as it
// was, and the next Advance Day goes on without it and says so. A restart
// brings an owed night back in front, a failure the ceremony's welcome.
TEST_F(CareerOnFile, ANightOrACeremonyThatKeepsFailingIsGivenUpAtTheNextAdvanceDay)
{
    // Everything on file a failure could have half written.
    auto onfile = [] {
        QStringList out;
        auto add = [&out](const crafted::Fields& f) {
            for (const auto& [name, value] : f) out << name + QLatin1Char('=') + value.toString();
        };
        for (int c = 1; c <= 15; ++c)
            for (const crafted::Fields& row : crafted::rows(c)) add(row);
        for (const char* table : {"GameData", "BoxMag"}) {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QString::fromLatin1(table));
            for (const QString& f : rs->fieldNames()) out << f + QLatin1Char('=') + rs->get(f).toString();
        }
        out << QString::number(crafted::mails().size());
        return out;
    };
    const struct {
        const char* what;
        std::function<void()> state;
        std::function<void()> attempt;  // the player tries it; it fails
        std::function<void()> again;    // what brings it back in front
        QDate day;
        QString notice;
        Front after;  // the screen in front once the day has gone on
    } rows[] = {
        {"the ceremony, a class table short of rows",
         [&] {
             shortClassTable();
             setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
             advanceDay();
         },
         [] { runCeremony(); },
         [] {
             // The welcome is back in front.
             ASSERT_EQ(Screens::get<frmAwards>()->ceremony().state(), ModAwards::Ceremony::State::Welcome);
         },
         QDate(2007, 12, 31), QStringLiteral("This year's awards ceremony was called off! A"), Front::Office},
        {"the night, a boxer who cannot take one more fight",
         [&] {
             unfightableBoxer();
             billPending();
         },
         [] { confirmBill(); },
         [&] {
             // A restart brings the night back: Advance Day shows its bill.
             restart();
             advanceDay();
             EXPECT_EQ(today(), QDate(2007, 1, 6));
         },
         QDate(2007, 1, 6), QStringLiteral("This week's fight night was called off! A"), Front::Calendar},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        r.state();
        ASSERT_EQ(today(), r.day);
        const QStringList was = onfile();
        for (int failure = 1; failure <= 2; ++failure) {
            SCOPED_TRACE(failure);
            if (failure == 2) r.again();
            r.attempt();
            EXPECT_EQ(reports(), failure);
            EXPECT_EQ(onfile(), was);
            EXPECT_FALSE(Screens::isLoaded<frmFights>());
        }

        // A day that goes on without it and fails as it is stored leaves the
        // file as it was; the next press goes on all the same.
        {
            QObject failing;
            QObject::connect(&OfficeEvents::instance(), &OfficeEvents::noticePosted, &failing, [](const QString&) {
                throw GameError(5, QStringLiteral("test.day"), QStringLiteral("Day failed"));
            });
            advanceDay();
        }
        EXPECT_EQ(reports(), 3);
        EXPECT_EQ(today(), r.day);
        EXPECT_EQ(onfile(), was);

        advanceDay();
        EXPECT_EQ(today(), r.day.addDays(1));
        EXPECT_EQ(reports(), 3);
        EXPECT_EQ(office()->lblAhem->text(), r.notice);
        EXPECT_TRUE(inFront(r.after)) << (front() ? front()->screenName().toStdString() : "none");
        EXPECT_FALSE(Screens::isLoaded<frmFightbill>());
        EXPECT_FALSE(Screens::isLoaded<frmAwards>() && Screens::isShown(Screens::get<frmAwards>()));
        // A ceremony given up counts as held and sends no results.
        EXPECT_EQ(career("awardsheld").toDate() == QDate(2007, 12, 31), r.day.month() == 12);
        EXPECT_EQ(resultmails(), 0);
        EXPECT_FALSE(held(&ModCalendar::nightpending));
        EXPECT_FALSE(held(&ModCalendar::awardspending));
        // The player goes on: the next day steps as any other.
        advanceDay();
        EXPECT_EQ(today(), r.day.addDays(2));
        EXPECT_EQ(reports(), 3);
    }
}

// What one career gave up stays with it: after a new game from either place,
// or the error report's rollback, the new career's first Saturday and its 31
// December hold the calendar and are played through; so does the year whose
// ceremony failed only as the developer panel opened it in March.
TEST_F(CareerOnFile, WhatACareerGaveUpIsOwedAgainInTheNextCareer)
{
    enum class Given { Night, Ceremony };
    std::vector<crafted::Fields> taken;
    // The night, or the ceremony, fails in the career before.
    auto giveUp = [&](Given g) {
        if (g == Given::Night) {
            unfightableBoxer();
            billPending();
            confirmBill();
            ASSERT_EQ(gs().nightfailed, QDate(2007, 1, 6));
        } else {
            taken = shortClassTable();
            setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
            advanceDay();
            runCeremony();
            ASSERT_EQ(gs().awardsfailed, 2007);
        }
        ASSERT_GE(reports(), 1);
        dlg->shown.clear();
    };
    const struct {
        const char* what;
        Given given;
        std::function<void()> before;  // the career before, up to its failure
        std::function<void()> change;  // what comes between
    } rows[] = {
        {"a night, then a new game from the files", Given::Night, [&] { giveUp(Given::Night); },
         [&] { newGame(QStringLiteral("Files")); }},
        {"a night, then a new game from the panel", Given::Night, [&] { giveUp(Given::Night); },
         [&] { newGame(QStringLiteral("Panel")); }},
        {"a night, then the rollback", Given::Night, [&] { backupThen([&] { giveUp(Given::Night); }); },
         [&] { failAndRollBack(); }},
        {"a ceremony, then a new game from the files", Given::Ceremony, [&] { giveUp(Given::Ceremony); },
         [&] { newGame(QStringLiteral("Files")); }},
        {"a ceremony, then a new game from the panel", Given::Ceremony, [&] { giveUp(Given::Ceremony); },
         [&] { newGame(QStringLiteral("Panel")); }},
        {"a ceremony, then the rollback", Given::Ceremony, [&] { backupThen([&] { giveUp(Given::Ceremony); }); },
         [&] { failAndRollBack(); }},
        {"the panel's ceremony in March, mended", Given::Ceremony,
         [&] {
             taken = shortClassTable();
             setCareer({{QStringLiteral("datecount"), QDate(2007, 3, 5)}});
             office()->cheat = QStringLiteral("7Q7");
             Screens::show<frmTest>()->Command8->click();
             runCeremony();
             ASSERT_EQ(reports(), 1);
             dlg->shown.clear();
         },
         [&] { mendClassTable(taken); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        r.before();
        r.change();
        dlg->shown.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screens::show<frmOffice>();
        if (r.given == Given::Night) {
            // The first Saturday brings its bill, and holds the calendar.
            setCareer({{QStringLiteral("datecount"), QDate(2007, 1, 5)}});
            advanceDay();
            ASSERT_TRUE(inFront(Front::Bill));
            advanceDay();
            EXPECT_EQ(today(), QDate(2007, 1, 6));
            EXPECT_TRUE(inFront(Front::Bill));
            // The night is fought.
            confirmBill(1);
            for (int bouts = 0; bouts < 8 && Screens::isLoaded<frmFights>(); ++bouts) {
                frmFights* ring = Screens::get<frmFights>();
                ring->cmdSkip->click();
                ring->cmdNext->click();
            }
            EXPECT_FALSE(Screens::isLoaded<frmFights>());
            EXPECT_EQ(bookedtonight(), 0);
        } else {
            // 31 December brings the welcome, and holds the calendar.
            setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
            advanceDay();
            ASSERT_TRUE(inFront(Front::Awards));
            advanceDay();
            EXPECT_EQ(today(), QDate(2007, 12, 31));
            runCeremony();
            EXPECT_EQ(resultmails(), 1);
            EXPECT_EQ(career("awardsheld").toDate(), QDate(2007, 12, 31));
            EXPECT_EQ(today(), QDate(2008, 1, 1));
        }
        EXPECT_NE(office()->lblAhem->text(), QStringLiteral("This week's fight night was called off! A"));
        EXPECT_NE(office()->lblAhem->text(), QStringLiteral("This year's awards ceremony was called off! A"));
        EXPECT_EQ(reports(), 0);
        dlg->shown.clear();
    }
}

// A ceremony that fails comes back in front at its welcome, with nothing of
// it on file: once the fault is mended, Next runs it through once, even when
// only its closing day step had failed after all seventeen awards.
TEST_F(CareerOnFile, ACeremonyThatFailedComesBackAtItsWelcome)
{
    std::vector<crafted::Fields> taken;
    const struct {
        const char* what;
        std::function<void()> damage;
        std::function<void()> attempt;
        std::function<void()> mend;
    } rows[] = {
        {"an award that cannot be revealed, on Next", [&] { taken = shortClassTable(); }, [] { runCeremony(); },
         [&] { mendClassTable(taken); }},
        {"an award that cannot be revealed, watched", [&] { taken = shortClassTable(); },
         [] { runCeremony([](frmAwards* a) { return a->cmdWatch; }); }, [&] { mendClassTable(taken); }},
        {"the closing day step, after all seventeen awards",
         [] {
             ModCalendar::dayrules().retirements = [] {
                 throw GameError(5, QStringLiteral("test.retirements"), QStringLiteral("Retirements failed"));
             };
         },
         [] { runCeremony(); }, [] { ModCalendar::resetdayrules(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        r.damage();
        setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
        advanceDay();
        r.attempt();
        EXPECT_EQ(reports(), 1);
        EXPECT_EQ(resultmails(), 0);
        EXPECT_EQ(today(), QDate(2007, 12, 31));
        EXPECT_NE(career("awardsheld").toDate(), QDate(2007, 12, 31));
        EXPECT_TRUE(inFront(Front::Awards)) << (front() ? front()->screenName().toStdString() : "none");
        frmAwards* awards = Screens::get<frmAwards>();
        EXPECT_EQ(awards->ceremony().state(), ModAwards::Ceremony::State::Welcome);

        // The player mends it and clicks Next on the welcome.
        r.mend();
        Screens::area()->window()->show();
        EXPECT_TRUE(awards->cmdNext->isVisible());
        if (!awards->cmdNext->isVisible()) continue;
        QTest::mouseClick(awards->cmdNext, Qt::LeftButton);
        for (int ticks = 0; ticks < 200 && awards->tmrMsg->isActive(); ++ticks) awards->tmrMsg_Timer();
        EXPECT_EQ(resultmails(), 1);
        EXPECT_EQ(career("awardsheld").toDate(), QDate(2007, 12, 31));
        EXPECT_EQ(today(), QDate(2008, 1, 1));
        EXPECT_TRUE(inFront(Front::Office));
        EXPECT_EQ(reports(), 1);
        Screens::area()->window()->hide();
        dlg->shown.clear();
    }
}

// A ceremony that failed once and is tried again holds the calendar while it
// is under way, as any owed ceremony does: Advance Day, or automatic advance,
// leaves the date on 31 December and the ceremony in front where it stood,
// through its close box and a restart; Next to the end then sends the results
// once and steps onto 1 January. Should it fail again, the welcome that comes
// back no longer holds the calendar.
TEST_F(CareerOnFile, ACeremonyTriedAgainHoldsTheCalendarWhileItIsUnderWay)
{
    using State = ModAwards::Ceremony::State;
    const auto click = [](QWidget* w) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    };
    const auto awards = [] { return Screens::get<frmAwards>(); };
    const auto advance = [&](bool automatic) {
        click(office()->imgCalendar);
        if (automatic) {
            click(Screens::get<frmCalendar>()->cmdAdvanceAuto);
            office()->Timer1_Timer();
        } else {
            click(Screens::get<frmCalendar>()->cmdAdvance);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    enum class Then { GoesOn, Restart, FailsAgain };
    const struct {
        const char* what;
        const char* tryagain;  // the button the player tries it again with
        int ticks;             // ticks into it; -1: to the award that waits for Next
        bool closed;           // the window closed by its close box before the press
        bool automatic;        // Advance Auto and the office's tick, or Advance Day
        Then then;
    } rows[] = {
        {"watched, Advance Day during a reveal", "cmdWatch", 3, false, false, Then::GoesOn},
        {"watched, Advance Auto during a reveal", "cmdWatch", 3, false, true, Then::GoesOn},
        {"watched, Advance Auto on the award that waits", "cmdWatch", -1, false, true, Then::GoesOn},
        {"run on Next, Advance Day between its ticks", "cmdNext", 9, false, false, Then::GoesOn},
        {"watched, closed by its close box, Advance Day", "cmdWatch", -1, true, false, Then::GoesOn},
        {"watched, Advance Day, then a restart", "cmdWatch", 3, false, false, Then::Restart},
        {"watched, Advance Day, then it fails again", "cmdWatch", 3, false, false, Then::FailsAgain},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        freshCareer();
        Screens::area()->window()->show();
        // The ceremony fails once, and its welcome comes back in front.
        const std::vector<crafted::Fields> taken = shortClassTable();
        setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
        advanceDay();
        runCeremony();
        ASSERT_EQ(reports(), 1);
        ASSERT_EQ(gs().awardsfailed, 2007);
        ASSERT_TRUE(inFront(Front::Awards));
        ASSERT_EQ(awards()->ceremony().state(), State::Welcome);
        mendClassTable(taken);

        // The player tries it again, and presses Advance in the middle.
        click(awards()->findChild<QPushButton*>(QString::fromLatin1(r.tryagain)));
        for (int t = 0; r.ticks < 0 ? awards()->tmrMsg->isActive() && t < 10 : t < r.ticks; ++t)
            awards()->tmrMsg_Timer();
        frmAwards* const tried = awards();
        ASSERT_EQ(tried->ceremony().waiting(), r.ticks < 0);
        const int awardno = tried->ceremony().awardno(), awardstep = tried->ceremony().awardstep();
        const QString text = tried->ceremony().awardtext();
        if (r.closed) Screens::subWindow(tried)->close();
        advance(r.automatic);
        EXPECT_EQ(today(), QDate(2007, 12, 31));
        EXPECT_TRUE(inFront(Front::Awards)) << (front() ? front()->screenName().toStdString() : "none");
        ASSERT_TRUE(Screens::isLoaded<frmAwards>());
        ASSERT_EQ(awards(), tried);
        EXPECT_TRUE(Screens::isShown(tried));
        EXPECT_EQ(tried->ceremony().state(), State::Running);
        EXPECT_EQ(tried->ceremony().awardno(), awardno);
        EXPECT_EQ(tried->ceremony().awardstep(), awardstep);
        EXPECT_EQ(tried->ceremony().awardtext(), text);
        EXPECT_FALSE(office()->Timer1->isActive());
        EXPECT_EQ(Screens::get<frmCalendar>()->cmdAdvanceAuto->text(), QStringLiteral("Advance Auto"));
        EXPECT_NE(office()->lblAhem->text(), QStringLiteral("This year's awards ceremony was called off! A"));
        EXPECT_NE(career("awardsheld").toDate(), QDate(2007, 12, 31));
        EXPECT_EQ(resultmails(), 0);
        EXPECT_EQ(reports(), 1);

        // The player goes on to the end.
        switch (r.then) {
            case Then::GoesOn: carryOn(); break;
            case Then::Restart:
                // The ceremony comes back at its welcome, and Next runs it.
                restart();
                ASSERT_EQ(awards()->ceremony().state(), State::Welcome);
                runCeremony();
                break;
            case Then::FailsAgain:
                // Pound for pound fails; the welcome comes back, and with
                // nothing under way Advance Day passes it.
                shortClassTable();
                carryOn();
                EXPECT_EQ(reports(), 2);
                ASSERT_TRUE(inFront(Front::Awards));
                EXPECT_EQ(awards()->ceremony().state(), State::Welcome);
                advance(false);
                EXPECT_EQ(office()->lblAhem->text(), QStringLiteral("This year's awards ceremony was called off! A"));
                EXPECT_FALSE(Screens::isLoaded<frmAwards>() && Screens::isShown(awards()));
                break;
        }
        EXPECT_EQ(resultmails(), r.then == Then::FailsAgain ? 0 : 1);
        EXPECT_EQ(career("awardsheld").toDate(), QDate(2007, 12, 31));
        EXPECT_EQ(today(), QDate(2008, 1, 1));
        EXPECT_EQ(reports(), r.then == Then::FailsAgain ? 2 : 1);
        EXPECT_TRUE(inFront(Front::Office));
        Screens::area()->window()->hide();
        dlg->shown.clear();
    }
}

// A watched bout skipped and decided on points: its report is stored with
// the judges' line as soon as the result shows, so a restart before Next
// keeps it whole.
TEST_F(CareerOnFile, ASkippedBoutDecidedOnPointsKeepsItsJudgesLineThroughARestart)
{
    const int watched = 3;
    auto field = [] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("BoxMag"))
            ->get(QString::fromLatin1(ModWeightCount::names(watched).singular) + QStringLiteral("1"))
            .toString();
    };
    // The first of the watched bouts, over the first seeds, that the quick
    // simulation decides on points; its result waits for Next.
    QString report;
    for (std::uint64_t seed = 1; seed <= 20 && report.isEmpty(); ++seed) {
        freshCareer();
        billPending();
        confirmBill(watched);
        SetTestSeed(seed);
        for (int bout = 0; bout < 4 && report.isEmpty() && Screens::isLoaded<frmFights>(); ++bout) {
            frmFights* ring = Screens::get<frmFights>();
            ring->cmdSkip->click();
            if (ModFightNight::state().resultcode == QLatin1String(" W PTS "))
                report = ModFightNight::state().fightreport;
            else
                ring->cmdNext->click();
        }
    }
    ASSERT_FALSE(report.isEmpty());
    // The report ends in the three judges' cards.
    const QStringList lines = report.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    static const QRegularExpression cards(QStringLiteral("^(\\(\\d+/\\d+\\)){3}$"));
    ASSERT_TRUE(cards.match(lines.last()).hasMatch()) << lines.last().toStdString();

    restart();
    ASSERT_TRUE(inFront(Front::Bill));
    EXPECT_TRUE(field().contains(report + QStringLiteral("\r\n--------------------\r\n\r\n"))) << field().toStdString();
}

// The night's share, paid when the night ends in a handler of the fight
// screen, shows on the office at once.
TEST_F(CareerOnFile, TheSharePaidByANightShowsOnTheOffice)
{
    freshCareer();
    setCareer({{QStringLiteral("nightincome"), 1234.0}});
    const double before = career("playerscore").toDouble();
    nightRunning();
    for (int bouts = 0; bouts < 8 && Screens::isLoaded<frmFights>(); ++bouts) {
        frmFights* ring = Screens::get<frmFights>();
        ring->cmdSkip->click();
        ring->cmdNext->click();
    }
    ASSERT_FALSE(Screens::isLoaded<frmFights>());
    EXPECT_EQ(career("playerscore").toDouble(), before + 1234);
    EXPECT_EQ(office()->lblPoints->text(), QStringLiteral("Kudos: ") + CStr(before + 1234));
    EXPECT_EQ(Screens::get<frmCalendar>()->Label1->text(), QStringLiteral("Saturday \n06/01/2007"));
    EXPECT_FALSE(held(&ModCalendar::nightpending));
}

// 31 December: the year's ceremony holds the calendar through its close box
// and a restart, and is watched award by award to its end.
TEST_F(CareerOnFile, TheAwardsHoldTheCalendarUntilTheyAreWatchedToTheEnd)
{
    freshCareer();
    setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
    advanceDay();
    ASSERT_EQ(today(), QDate(2007, 12, 31));
    EXPECT_TRUE(inFront(Front::Awards));
    Screens::subWindow(Screens::get<frmAwards>())->close();
    EXPECT_FALSE(Screens::isShown(Screens::get<frmAwards>()));
    advanceDay();
    EXPECT_EQ(today(), QDate(2007, 12, 31));
    EXPECT_TRUE(inFront(Front::Awards));
    EXPECT_TRUE(held(&ModCalendar::awardspending));
    restart();
    EXPECT_TRUE(inFront(Front::Awards));
    frmAwards* awards = Screens::get<frmAwards>();
    EXPECT_EQ(awards->ceremony().state(), ModAwards::Ceremony::State::Welcome);

    QList<int> sounds;
    QObject listener;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::soundRequested, &listener,
                     [&sounds](int id) { sounds << id; });
    const auto medal = [](const char* name) {
        return ModGraphics::picture(QString::fromLatin1(name), QStringLiteral("JPG")).toImage();
    };
    const QImage bronze = medal("AWARD-BRONZE"), silver = medal("AWARD-SILVER"), gold = medal("AWARD-GOLD");
    QStringList titles;
    int ticks = 0;
    awards->cmdWatch->click();
    while (awards->ceremony().state() == ModAwards::Ceremony::State::Running && ticks < 200) {
        if (!awards->tmrMsg->isActive()) {
            // The award revealed waits with its full ranking for Next.
            EXPECT_EQ(sounds, QList<int>({29, 2, 29, 2, 29, 2})) << titles.last().toStdString();
            EXPECT_TRUE(awards->lstResults->isVisibleTo(awards));
            EXPECT_EQ(awards->lstResults->count(), awards->ceremony().results().size());
            EXPECT_TRUE(awards->cmdSkip->isVisibleTo(awards));
            sounds.clear();
            awards->cmdNext->click();
            continue;
        }
        EXPECT_EQ(awards->tmrMsg->interval(), awards->ceremony().awardstep() == 6 ? 1 : 2700);
        awards->tmrMsg_Timer();
        ++ticks;
        const int step = awards->ceremony().awardstep();
        if (step == 5 && awards->ceremony().awardno() >= -1) titles << awards->lblMsgDisplay->text();
        if (step >= 1 && step <= 3 && awards->ceremony().awardno() >= -1) {
            const QImage shown = awards->picAwards->pixmap().toImage();
            EXPECT_EQ(shown, step == 3 ? bronze : step == 2 ? silver : gold) << step;
            EXPECT_EQ(awards->lblName->font().pointSize(), step == 3 ? 10 : step == 2 ? 12 : 14);
            EXPECT_TRUE(awards->lblName->isVisibleTo(awards));
            EXPECT_EQ(awards->lblName->text().trimmed(), awards->ceremony().details().at(step - 1).trimmed());
        }
    }
    EXPECT_EQ(ticks, 17 * 6 + 1);
    ASSERT_EQ(titles.size(), 17);
    EXPECT_EQ(titles.first(), QStringLiteral("The Flyweights Award for Boxer of the Year..."));
    EXPECT_EQ(titles.at(15), QStringLiteral("The Pound For Pound Award for Boxer of the Year..."));
    EXPECT_EQ(titles.last(), QStringLiteral("The Ultimate Ringwright of the Year..."));

    // The results mail, and one step onto the new year.
    QStringList results;
    for (const auto& m : crafted::mails())
        if (m.subject == QLatin1String("Gloveline Award Results.")) results << m.message;
    ASSERT_EQ(results.size(), 1);
    for (const QString& t : titles) EXPECT_TRUE(results[0].contains(t + QStringLiteral("$In third place...")));
    EXPECT_EQ(today(), QDate(2008, 1, 1));
    EXPECT_EQ(career("awardsheld").toDate(), QDate(2007, 12, 31));
    EXPECT_FALSE(Screens::isShown(awards));
    EXPECT_TRUE(inFront(Front::Office));
}

// The ceremony run on Next is cut in the middle (the career taken up again
// from the file); its welcome comes back, and one Next ends the year once.
TEST_F(CareerOnFile, ACeremonyCutInTheMiddleEndsTheYearOnceOnTheNextNext)
{
    freshCareer();
    setCareer({{QStringLiteral("datecount"), QDate(2007, 12, 30)}});
    advanceDay();
    frmAwards* awards = Screens::get<frmAwards>();
    ASSERT_TRUE(inFront(Front::Awards));
    awards->cmdNext->click();
    for (int i = 0; i < 16 * 6 + 3; ++i) awards->tmrMsg_Timer();
    ASSERT_EQ(awards->ceremony().awardno(), -1);

    const auto resultmails = [] {
        int n = 0;
        for (const auto& m : crafted::mails()) n += m.subject == QLatin1String("Gloveline Award Results.");
        return n;
    };
    EventScope(QStringLiteral("test.takeup")).run([] { ModCalendar::loadcareer(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(resultmails(), 0);
    EXPECT_EQ(today(), QDate(2007, 12, 31));
    EXPECT_TRUE(inFront(Front::Awards)) << (front() ? front()->screenName().toStdString() : "none");
    awards = Screens::get<frmAwards>();
    ASSERT_EQ(awards->ceremony().state(), ModAwards::Ceremony::State::Welcome);

    Screens::area()->window()->show();
    ASSERT_TRUE(awards->cmdNext->isVisible());
    QTest::mouseClick(awards->cmdNext, Qt::LeftButton);
    int ticks = 0;
    while (awards->tmrMsg->isActive() && ticks < 200) {
        awards->tmrMsg_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 17 * 6 + 1);
    EXPECT_EQ(resultmails(), 1);
    EXPECT_EQ(today(), QDate(2008, 1, 1));
    EXPECT_EQ(career("awardsheld").toDate(), QDate(2007, 12, 31));
    EXPECT_TRUE(inFront(Front::Office));
    EXPECT_TRUE(dlg->shown.empty());
}

}  // namespace
