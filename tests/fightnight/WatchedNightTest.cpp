#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "fightnight/screens/RingView.h"
#include "fightnight/screens/frmFights.h"
#include "frame/GameState.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"
#include "media/screens/ModGraphics.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

using ModFightNight::state;

class FightnightWatched : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startGame();
        ModFightNight::state() = BoutState{};
    }

    static void setCareer(const crafted::Fields& fields)
    {
        EventScope(QStringLiteral("test.career")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            rs->Edit();
            for (const auto& [f, v] : fields) rs->set(f, v);
            rs->Update();
        });
    }
    static dao::Value career(const char* field)
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset)->get(QString::fromLatin1(field));
    }

    // Starts a night that watches `weight`.
    frmFights* night(int weight)
    {
        setCareer({{"watchweight", weight}});
        EXPECT_TRUE(
            EventScope(QStringLiteral("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(false); }));
        return Screens::get<frmFights>();
    }

    // The two boxers of a card slot given one name; their stored places and
    // their rows as they were.
    struct Pair {
        int weight = 0;
        std::vector<int> places;
        std::vector<crafted::Fields> before;
    };
    static Pair namesakes(int weight, int slot)
    {
        Pair p{weight, {}, {}};
        const auto rows = crafted::rows(weight);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].at(QStringLiteral("booked")).toInt() == 1 &&
                rows[i].at(QStringLiteral("fightno")).toInt() == slot) {
                p.places.push_back(static_cast<int>(i));
                p.before.push_back(rows[i]);
            }
        EXPECT_EQ(p.places.size(), 2u) << weight << " " << slot;
        if (p.places.size() != 2) return p;
        const crafted::Fields& first = p.before[0];
        EventScope(QStringLiteral("test.namesakes")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(weight), dao::dbOpenDynaset);
            for (int i = 0; i <= p.places[1]; ++i, rs->MoveNext()) {
                if (i != p.places[1]) continue;
                rs->Edit();
                for (const char* f : {"name", "Fname", "Sname"})
                    rs->set(QString::fromLatin1(f), first.at(QString::fromLatin1(f).toLower()));
                rs->Update();
                break;
            }
        });
        return p;
    }
    // Each of the pair fought once, against the other; the class's ranks are whole.
    static void expectBookedApart(const Pair& p)
    {
        ASSERT_EQ(p.places.size(), 2u);
        const auto rows = crafted::rows(p.weight);
        auto delta = [&](int k, const char* f) {
            const QString field = QString::fromLatin1(f);
            return rows[p.places[k]].at(field).toInt() - p.before[k].at(field).toInt();
        };
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(rows[p.places[k]].at(QStringLiteral("booked")).toInt(), 0) << k;
            EXPECT_EQ(delta(k, "fights"), 1) << k;
            EXPECT_EQ(delta(k, "wins") + delta(k, "losses") + delta(k, "draws"), 1) << k;
        }
        EXPECT_EQ(delta(0, "wins"), delta(1, "losses"));
        EXPECT_EQ(delta(0, "draws"), delta(1, "draws"));
        std::set<int> ubc, dod;
        for (const crafted::Fields& r : rows) {
            ubc.insert(r.at(QStringLiteral("rank")).toInt());
            dod.insert(r.at(QStringLiteral("gbfrank")).toInt());
        }
        const int n = static_cast<int>(rows.size());
        EXPECT_TRUE(static_cast<int>(ubc.size()) == n && *ubc.begin() == 1 && *ubc.rbegin() == n) << p.weight;
        EXPECT_TRUE(static_cast<int>(dod.size()) == n && *dod.begin() == 1 && *dod.rbegin() == n) << p.weight;
    }

    // Plays as a player would: the buttons that are up, else the clocks that run.
    static void step(frmFights* s)
    {
        if (s->cmdWatch->isVisibleTo(s)) return s->cmdWatch_Click();
        if (s->cmdNext->isVisibleTo(s)) return s->cmdNext_Click();
        if (s->fmeStrategy->isVisibleTo(s)) {
            s->Option[1]->click();
            return s->cmdStrategy1ok->click();
        }
        if (s->tmrMsg->isActive()) s->tmrMsg_Timer();
        if (!Screens::isLoaded<frmFights>()) return;
        if (s->tmrCountAnim->isActive()) s->tmrCountAnim_Timer();
        if (s->tmrCount->isActive()) s->tmrCount_Timer();
        if (s->TimerAnim->isActive()) s->TimerAnim_Timer();
        if (s->Timer1->isActive()) s->Timer1_Timer();
    }
};

TEST_F(FightnightWatched, AWatchedNightPlaysThroughItsHandlersToTheEnd)
{
    const double score = career("playerscore").toDouble();
    frmFights* s = night(15);
    s->HScrollSpeed->setValue(s->HScrollSpeed->maximum());
    EXPECT_EQ(s->Timer1->interval(), 1);
    // The first bout is the player's: his corner gets the panel between rounds.
    BoutState& b = state();
    b.player1 = b.playercontrol1 = true;
    bool sawPanel = false, sawStats = false;
    long steps = 0;
    while (Screens::isLoaded<frmFights>() && steps < 200000) {
        sawPanel = sawPanel || s->fmeStrategy->isVisibleTo(s);
        sawStats = sawStats || state().msgstate == QLatin1String("STATS");
        step(s);
        ++steps;
    }
    ASSERT_FALSE(Screens::isLoaded<frmFights>()) << steps;
    EXPECT_TRUE(sawPanel);
    EXPECT_TRUE(sawStats);
    EXPECT_EQ(gs().currentweight, 16);
    EXPECT_EQ(career("watchweight").toInt(), 0);
    EXPECT_GE(career("playerscore").toDouble(), score);
    for (int c = 1; c <= 15; ++c)
        for (const crafted::Fields& r : crafted::rows(c)) EXPECT_NE(r.at(QStringLiteral("booked")).toInt(), 1) << c;
    // The watched class's four reports are stored, each with its result line.
    auto db = modDatabase::OpenDatabase(kGameFile);
    const QString field =
        db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset)->get(QStringLiteral("Flyweight1")).toString();
    const QStringList reports = field.split(QStringLiteral("\r\n--------------------\r\n\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(reports.size(), 4) << field.toStdString();
    for (const QString& r : reports)
        EXPECT_TRUE(r.contains(QStringLiteral(" W ")) || r.contains(QStringLiteral(" Draw ")) ||
                    r.contains(QStringLiteral(" DRAW ")))
            << r.toStdString();
}

// Names are not unique in a class: two boxers of one slot who share a name are
// each booked in his own record, whether the bout is watched or not.
class FightnightNamesakes : public FightnightWatched {
protected:
    void night(bool watched)
    {
        const struct {
            int weight, slot;
        } spots[] = {{1, 1}, {7, 4}, {14, 2}, {15, 4}, {15, 1}};
        std::vector<Pair> pairs;
        for (const auto& spot : spots) pairs.push_back(namesakes(spot.weight, spot.slot));
        if (watched) {
            frmFights* s = FightnightWatched::night(15);
            long steps = 0;
            while (Screens::isLoaded<frmFights>() && steps < 400000) {
                step(s);
                ++steps;
            }
            ASSERT_FALSE(Screens::isLoaded<frmFights>()) << steps;
        } else {
            ASSERT_TRUE(EventScope(QStringLiteral("test.day")).run([] { ModFightNight::init(true); }));
        }
        for (const Pair& p : pairs) {
            SCOPED_TRACE(p.weight);
            expectBookedApart(p);
        }
    }
};

TEST_F(FightnightNamesakes, AnAutomaticNight) { night(false); }

TEST_F(FightnightNamesakes, ANightWatchingTheirClass) { night(true); }

// From the bell on nothing is drawn: every statistics page adds up, and a bout
// that went the distance shows no clock under the judges' cards. The even
// slots are the player's bouts, the odd ones the computer's.
TEST_F(FightnightWatched, TheStatisticsAddUpOverWholeClassesOfWatchedBouts)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^[A-Za-z ]+: (\d+) - Landed: (\d+) - Missed: (\d+) \((\d+)%\))"));
    int pages = 0, lines = 0, decisions = 0;
    for (int weight : {15, 9, 3}) {
        SCOPED_TRACE(weight);
        if (weight != 15) {
            TearDown();
            dao::removeDatabaseFiles(path(kGameFile));
            SetUp();
        }
        frmFights* s = night(weight);
        int slot = 0;
        long steps = 0;
        while (Screens::isLoaded<frmFights>() && steps < 400000) {
            BoutState& b = state();
            if (b.fightslot != slot) {
                slot = b.fightslot;
                b.player1 = b.playercontrol1 = slot % 2 == 0;
            }
            step(s);
            ++steps;
            if (!Screens::isLoaded<frmFights>()) break;
            const BoutState& after = state();
            if (after.msgstate == QLatin1String("STATS") && after.msgtext.contains(QStringLiteral("Landed: "))) {
                ++pages;
                for (const QString& l : after.msgtext.split(QStringLiteral("\r\n"))) {
                    const auto m = line.match(l);
                    if (!m.hasMatch()) continue;
                    ++lines;
                    const int thrown = m.captured(1).toInt(), landed = m.captured(2).toInt();
                    ASSERT_EQ(thrown, landed + m.captured(3).toInt()) << l.toStdString();
                    if (thrown > 0) {
                        ASSERT_EQ(m.captured(4).toInt(), ModFightNight::landedpercent(landed, thrown))
                            << l.toStdString();
                    }
                }
            }
            if (after.msgstate == QLatin1String("JUDGES")) {
                ++decisions;
                ASSERT_TRUE(s->lblTimer->text().isEmpty());
                for (int c = 1; c <= 2; ++c)
                    for (int category = 0; category <= 4; ++category) {
                        const auto g = ModFightNight::detail::statgroup(state(), c, category);
                        ASSERT_EQ(g.thrown, g.landed + g.missed) << c << " " << category;
                    }
            }
        }
        ASSERT_FALSE(Screens::isLoaded<frmFights>()) << steps;
    }
    EXPECT_GT(pages, 10);
    EXPECT_GT(lines, 100);
    EXPECT_GT(decisions, 0);
}

// The message frame's pages at their 12 points, each as long as the game makes
// it: the welcome and rules of either federation, a title bout's introduction
// and result between the longest names of the name lists, the three pages of a
// round's statistics at the most a bout can hold, and the judges' decision of
// a title bout. Each page shows whole on its label with the buttons below it,
// and the frame covers nothing else of the screen.
class FightnightMessagePages : public FightnightWatched {
protected:
    static constexpr int kWeight = 10;  // the Super Featherweights, the longest name of a class

    // The main event of `weight` becomes a title bout of tonight's federation
    // between the longest names of the lists, each with a record of three figures.
    static void titleBoutOfLongNames(int weight, bool ubc)
    {
        const QString rankfield = ubc ? QStringLiteral("rank") : QStringLiteral("gbfrank");
        EventScope(QStringLiteral("test.titlebout")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(weight), dao::dbOpenDynaset);
            auto mainEvent = [&] {
                return rs->get(QStringLiteral("booked")).toInt() == 1 &&
                       rs->get(QStringLiteral("fightno")).toInt() == 1;
            };
            int best = 101;
            for (; !rs->eof(); rs->MoveNext())
                if (mainEvent()) best = std::min(best, rs->get(rankfield).toInt());
            ASSERT_LE(best, 100);
            for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
                const int rank = rs->get(rankfield).toInt();
                const bool fighting = mainEvent();
                if (!fighting && rank != 1) continue;
                rs->Edit();
                if (!fighting) {
                    rs->set(rankfield, best);
                } else {
                    if (rank == best) rs->set(rankfield, 1);
                    rs->set(QStringLiteral("Fname"), QStringLiteral("Jean-Philippe"));
                    rs->set(QStringLiteral("Sname"), QStringLiteral("VANDERSTRAETEN"));
                    rs->set(QStringLiteral("name"), QStringLiteral("VANDERSTRAETEN Jean-Philippe"));
                    rs->set(QStringLiteral("nation"), QStringLiteral("Trinidad And Tobago"));
                    for (const char* f : {"fights", "wins", "losses", "draws", "kos"})
                        rs->set(QString::fromLatin1(f), 188);
                }
                rs->Update();
            }
        });
    }

    // Runs the ring's clocks, as the screen's timers do, until `until` holds.
    static void play(frmFights* s, const std::function<bool()>& until)
    {
        for (long n = 0; n < 500000 && Screens::isLoaded<frmFights>() && !until(); ++n) {
            if (s->tmrMsg->isActive()) s->tmrMsg_Timer();
            if (s->tmrCountAnim->isActive()) s->tmrCountAnim_Timer();
            if (s->tmrCount->isActive()) s->tmrCount_Timer();
            if (s->TimerAnim->isActive()) s->TimerAnim_Timer();
            if (s->Timer1->isActive()) s->Timer1_Timer();
        }
        ASSERT_TRUE(Screens::isLoaded<frmFights>() && until());
    }
    // The message has come to a stop offering `button`.
    static void playUntilOffered(frmFights* s, QPushButton* button)
    {
        play(s, [s, button] { return button->isVisibleTo(s) && !s->tmrMsg->isActive(); });
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    static void nextPage(frmFights* s)
    {
        click(s->cmdNext);
        playUntilOffered(s, s->cmdNext);
    }

    // From the welcome to the main event's introduction, the bouts before it skipped.
    static void toMainEvent(frmFights* s)
    {
        click(s->cmdNext);
        playUntilOffered(s, s->cmdWatch);
        while (state().fightslot != 1) {
            click(s->cmdSkip);
            playUntilOffered(s, s->cmdNext);
            click(s->cmdNext);
            playUntilOffered(s, s->cmdWatch);
        }
    }

    // The last second of round `round`: its bell comes with the next tick.
    static void bellAfter(frmFights* s, int round)
    {
        BoutState& b = state();
        b.roundstartanim = false;
        b.currentround = round;
        b.roundclock = 1;
        s->Timer1_Timer();
    }

    // The most a bout holds when round 11 of 12 ends: every second of the
    // round a punch, and the bout's totals of ten such rounds before it, each
    // percentage down from the previous round's.
    static void busiestRound()
    {
        BoutState& b = state();
        for (int c = 1; c <= 2; ++c)
            for (int category = 0; category <= 4; ++category) {
                auto g = ModFightNight::detail::statgroup(b, c, category);
                g.landed = 110;
                g.missed = 70;
                g.landedbout = 1100;
                g.missedbout = 700;
                g.thrownbout = 1800;
                g.lastpct = g.lastpctbout = 100;
            }
        b.timeinside = 100;
        b.timeinrange = 50;
        b.timeoutside = 29;
        b.timeinsidebout = 1000;
        b.timeinrangebout = 500;
        b.timeoutsidebout = 300;
        b.roundknockdowns1 = b.roundknockdowns2 = 2;
        b.knockdowns1 = b.knockdowns2 = 10;
    }

    // The page on screen shows whole at 12 points, and its frame covers nothing.
    static void expectWhole(frmFights* s, const char* page)
    {
        geometry::keepShot(s, QStringLiteral("message, ") + QString::fromLatin1(page));
        QLabel* l = s->lblMsgDisplay;
        ASSERT_TRUE(l->isVisible());
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_EQ(l->font().pointSize(), 12);
        const QString face = QFontInfo(l->font()).family();
        EXPECT_TRUE(face == QLatin1String("Arial") || face == QLatin1String("Liberation Sans")) << face.toStdString();
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        geometry::expectNothingOverlaps(s);
        // The text, and the buttons below it, inside the frame.
        const QRect frame = geometry::placed(s->fmeMsgDisplay, s);
        const QRect text = geometry::textRect(l).translated(geometry::placed(l, s).topLeft());
        EXPECT_TRUE(frame.contains(geometry::placed(l, s)));
        for (QPushButton* b : {s->cmdWatch, s->cmdNext, s->cmdSkip}) {
            if (!b->isVisible()) continue;
            EXPECT_TRUE(frame.contains(geometry::placed(b, s))) << b->objectName().toStdString();
            EXPECT_FALSE(geometry::placed(b, s).intersects(text)) << b->objectName().toStdString();
        }
        // Nothing else of the screen lies under the frame, shown or not.
        EXPECT_TRUE(s->rect().contains(frame));
        for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == s->fmeMsgDisplay) continue;
            EXPECT_FALSE(geometry::placed(w, s).intersects(frame)) << geometry::named(w);
        }
        geometry::expectEveryControlUnderItsPointer(s);
        // The screen fits the main window at its usual size.
        EXPECT_TRUE(Screens::area()->viewport()->rect().contains(Screens::subWindow(s)->geometry()));
    }
};

TEST_F(FightnightMessagePages, EveryPageShowsWholeAtItsSize)
{
    const struct {
        const char* page;
        bool ubc;  // the night's federation: a new night begins where it changes
        std::function<void(frmFights*)> reach;
    } pages[] = {
        {"the UBC welcome and rules", true, [](frmFights* s) { playUntilOffered(s, s->cmdNext); }},
        {"a UBC title bout's result", true,
         [](frmFights* s) {
             toMainEvent(s);
             click(s->cmdSkip);
             playUntilOffered(s, s->cmdNext);
         }},
        {"the DOD welcome and rules", false, [](frmFights* s) { playUntilOffered(s, s->cmdNext); }},
        {"a DOD title bout's introduction", false, toMainEvent},
        {"a round's times", false,
         [](frmFights* s) {
             state().player1 = state().playercontrol1 = true;
             click(s->cmdWatch);
             click(s->cmdStrategy1ok);
             busiestRound();
             bellAfter(s, state().scheduledrounds - 2);
             playUntilOffered(s, s->cmdNext);
         }},
        {"a round's punches", false, nextPage},
        {"the bout's punches", false, nextPage},
        {"the judges' decision of a title bout", false,
         [](frmFights* s) {
             click(s->cmdNext);
             play(s, [s] { return s->fmeStrategy->isVisibleTo(s); });
             click(s->cmdStrategy1ok);
             BoutState& b = state();
             b.judgeonepoints1 = b.judgetwopoints1 = b.judgethreepoints1 = 110;
             b.judgeonepoints2 = b.judgetwopoints2 = b.judgethreepoints2 = 100;
             bellAfter(s, b.scheduledrounds - 1);
             playUntilOffered(s, s->cmdNext);
         }},
    };
    // The main window at its usual size, as the player sees it.
    geometry::OnScreen shown(Screens::area());
    std::optional<bool> ubc;
    frmFights* s = nullptr;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (ubc != p.ubc) {
            if (ubc) {
                TearDown();
                dao::removeDatabaseFiles(path(kGameFile));
                SetUp();
            }
            ubc = p.ubc;
            titleBoutOfLongNames(kWeight, p.ubc);
            setCareer({{"weekcount", p.ubc ? 1 : 2}});
            s = night(kWeight);
        }
        p.reach(s);
        ASSERT_FALSE(HasFatalFailure());
        expectWhole(s, p.page);
    }
}

// "(Slower)" on the left, "(Faster)" on the right: a click, an arrow, a key or
// a drag moves the handle towards the side acted on, and the clock with it.
TEST_F(FightnightWatched, TheSpeedBarMovesTowardsTheSideActedOn)
{
    frmFights* s = night(1);
    QScrollBar* bar = s->HScrollSpeed;
    auto at = [bar](QStyle::SubControl part) {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_All;
        opt.orientation = bar->orientation();
        opt.state |= QStyle::State_Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
    };
    auto mouse = [bar](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(type, p, bar->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    auto click = [&](QStyle::SubControl part) {
        const QPoint p = at(part);
        mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
    };
    auto key = [bar](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    };
    auto drag = [&](int by) {
        const QPoint from = at(QStyle::SC_ScrollBarSlider);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + QPoint(by / 2, 0), Qt::LeftButton);
        mouse(QEvent::MouseMove, from + QPoint(by, 0), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, from + QPoint(by, 0), Qt::NoButton);
    };
    enum Way { Slower, Faster };
    const struct {
        const char* what;
        std::function<void()> act;
        Way way;
        int interval;  // the end reached, 0 for none
    } cases[] = {
        {"the groove on the right", [&] { click(QStyle::SC_ScrollBarAddPage); }, Faster, 0},
        {"the groove on the left", [&] { click(QStyle::SC_ScrollBarSubPage); }, Slower, 0},
        {"the right arrow", [&] { click(QStyle::SC_ScrollBarAddLine); }, Faster, 0},
        {"the left arrow", [&] { click(QStyle::SC_ScrollBarSubLine); }, Slower, 0},
        {"the right key", [&] { key(Qt::Key_Right); }, Faster, 0},
        {"the left key", [&] { key(Qt::Key_Left); }, Slower, 0},
        {"the end key", [&] { key(Qt::Key_End); }, Faster, 1},
        {"the home key", [&] { key(Qt::Key_Home); }, Slower, 1000},
        {"a drag to the right", [&] { drag(60); }, Faster, 0},
        {"a drag to the left", [&] { drag(-60); }, Slower, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bar->setValue(501);
        ASSERT_EQ(state().timer1interval, 500);
        const int x = at(QStyle::SC_ScrollBarSlider).x();
        c.act();
        const int interval = state().timer1interval;
        EXPECT_EQ(s->Timer1->interval(), interval);
        if (c.way == Faster) {
            EXPECT_LT(interval, 500);
            EXPECT_GT(at(QStyle::SC_ScrollBarSlider).x(), x);
        } else {
            EXPECT_GT(interval, 500);
            EXPECT_LT(at(QStyle::SC_ScrollBarSlider).x(), x);
        }
        if (c.interval) {
            EXPECT_EQ(interval, c.interval);
        }
    }

    // The handle keeps its place, and the clock its pace, into the next bout.
    bar->setValue(501);
    key(Qt::Key_Right);
    const int value = bar->value();
    const int interval = state().timer1interval;
    s->cmdSkip_Click();
    s->cmdNext_Click();
    ASSERT_EQ(state().fightslot, 3);
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(state().timer1interval, interval);
    EXPECT_EQ(state().countinterval, interval * 2);
}

TEST_F(FightnightWatched, ACutDrawsTheBloodOverTheBoxersAtOnce)
{
    frmFights* s = night(1);
    s->cmdWatch_Click();
    BoutState& b = state();
    b.headstreak1 = 4;
    b.boxerx = 200;
    b.boxery = 150;
    ASSERT_TRUE(EventScope(QStringLiteral("test.cut")).run([] {
        ModFightNight::damage(QStringLiteral("red"), QStringLiteral("points"));
    }));
    ASSERT_GE(b.cutlevel2, 1);
    const QImage blood = ModGraphics::picture(QStringLiteral("BLUEBLOOD"), QStringLiteral("GIF")).toImage();
    EXPECT_EQ(s->picRing->special.toImage(), blood);
    EXPECT_EQ(s->picRing->specialAt, QPoint(200, 150));
}

TEST_F(FightnightWatched, EachBoutStartsWithItsBeltsAndTheDefaultOptions)
{
    frmFights* s = night(1);
    s->Option[5]->setChecked(true);
    s->Option[19]->setChecked(true);
    BoutState& b = state();
    const bool champion = b.rank1 == 1;
    EXPECT_EQ(b.redbelt, champion ? 1 : 0);
    EXPECT_TRUE(b.bluebelt == 0 || b.bluebelt == 3);
    // Skip and Next: the next bout of the class resets the panel.
    s->cmdSkip_Click();
    s->cmdNext_Click();
    EXPECT_EQ(state().fightslot, 3);
    EXPECT_TRUE(s->Option[3]->isChecked());
    EXPECT_TRUE(s->Option[17]->isChecked());
    EXPECT_EQ(state().redbelt, state().rank1 == 1 ? 1 : 0);
}

TEST_F(FightnightWatched, AFailedTickLeavesTheBoutAsItWasAndTheClocksPauseForTheReport)
{
    frmFights* s = night(1);
    s->cmdWatch_Click();
    BoutState& b = state();
    ASSERT_TRUE(s->Timer1->isActive());
    // The last second of the last round: the judges' result is booked, and its
    // commit fails.
    b.roundstartanim = false;
    b.currentround = b.scheduledrounds - 1;
    b.roundclock = 1;
    const BoutState before = b;
    bool pausedDuringReport = false;
    QObject receiver;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::errorReport, &receiver,
                     [&](bool shown) { pausedDuringReport = pausedDuringReport || (shown && !s->Timer1->isActive()); });
    dlg->answerMsg(vb::vbNo);
    dao::unit::failNext("COMMIT");
    s->Timer1_Timer();
    EXPECT_TRUE(pausedDuringReport);
    EXPECT_EQ(state().roundclock, 1);
    EXPECT_EQ(state().currentround, before.currentround);
    EXPECT_EQ(state().msgstate, before.msgstate);
    EXPECT_EQ(state().fightreport, before.fightreport);
    EXPECT_EQ(state().nightincome, before.nightincome);
    EXPECT_TRUE(s->Timer1->isActive());
}

// A tick that fails on every tick would bring the report back for ever: the
// second failure in a row gives the night up, and the night no longer holds
// the calendar today.
TEST_F(FightnightWatched, ATickThatFailsAgainGivesTheNightUp)
{
    frmFights* s = night(1);
    s->cmdWatch_Click();
    const QDate today = career("datecount").toDate();
    // The last second of the last round: the judges' result is booked, and its
    // commit fails, twice.
    BoutState& b = state();
    b.roundstartanim = false;
    b.currentround = b.scheduledrounds - 1;
    b.roundclock = 1;
    dlg->answerMsg(vb::vbNo);
    dao::unit::failNext("COMMIT");
    s->Timer1_Timer();
    ASSERT_TRUE(Screens::isLoaded<frmFights>());
    EXPECT_FALSE(gs().nightfailed.isValid());

    dlg->answerMsg(vb::vbNo);
    dao::unit::failNext("COMMIT");
    s->Timer1_Timer();
    EXPECT_FALSE(Screens::isLoaded<frmFights>());
    EXPECT_EQ(gs().nightfailed, today);
    EXPECT_EQ(state().fightslot, 0);
}

// A night given up when the game date on file cannot be read closes its
// screen and says that it could not be called off: by its own report when it
// is given up after a failure, in the report of the failure it met otherwise.
TEST_F(FightnightWatched, ANightWhoseDateCannotBeReadSaysItCouldNotBeCalledOff)
{
    const QString said = QStringLiteral("the game date on file cannot be read");
    const struct {
        const char* what;
        std::function<void()> giveup;
        const char* failure;  // the failure the report names
    } rows[] = {
        {"given up after a failure",
         [] { EventScope(QStringLiteral("frmFights.tmrMsg_Timer")).run([] { ModFightNight::abandonnight(); }); },
         "ModFightNight.abandonnight"},
        {"its next bout failing",
         [] {
             QObject failing;
             QObject::connect(&OfficeEvents::instance(), &OfficeEvents::fightIntroduced, &failing,
                              [] { throw GameError(5, QStringLiteral("test.night"), QStringLiteral("Night failed")); });
             EventScope(QStringLiteral("frmFights.cmdNext_Click")).run([] { ModFightNight::nextclicked(); });
         },
         "test.night"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        dlg->shown.clear();
        frmFights* s = night(1);
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        s->cmdSkip_Click();
        // The date the night read is gone, and the one on file is empty.
        state().datecount = QDate();
        setCareer({{"datecount", dao::Value()}});
        gs().nightfailed = QDate();
        dlg->answerMsg(vb::vbNo);
        r.giveup();
        EXPECT_FALSE(Screens::isLoaded<frmFights>());
        EXPECT_EQ(state().fightslot, 0);
        EXPECT_FALSE(gs().nightfailed.isValid());
        const QStringList reports = dlg->texts().filter(QStringLiteral("An error has occurred."));
        EXPECT_EQ(reports.size(), 1) << dlg->texts().join(QLatin1Char('|')).toStdString();
        const QString report = reports.value(0);
        EXPECT_TRUE(report.contains(QString::fromLatin1(r.failure))) << report.toStdString();
        EXPECT_TRUE(report.contains(said)) << report.toStdString();
        // The player goes on with a readable date: the next night starts.
        setCareer({{"datecount", QDate(2007, 1, 6)}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FightnightWatched, ARollbackToTheBackupClosesTheRing)
{
    frmFights* s = night(1);
    s->cmdWatch_Click();
    ASSERT_TRUE(EventScope(QStringLiteral("test.backup")).run([] {
        dao::copyDatabase(GamePath(kGameFile), GamePath(kBackupFile));
    }));
    BoutState& b = state();
    b.roundstartanim = false;
    b.currentround = b.scheduledrounds - 1;
    b.roundclock = 1;
    dlg->answerMsg(vb::vbYes);
    dao::unit::failNext("COMMIT");
    s->Timer1_Timer();
    EXPECT_FALSE(Screens::isLoaded<frmFights>());
    EXPECT_EQ(state().fightslot, 0);
}

TEST_F(FightnightWatched, ASpriteIsCentredOnItsPointAtAnyAngle)
{
    // A 20 x 10 sprite: red at its centre, green in its upper left (7 left, 3 up).
    QPixmap sprite(20, 10);
    sprite.fill(Qt::transparent);
    {
        QPainter p(&sprite);
        p.fillRect(9, 4, 2, 2, Qt::red);
        p.fillRect(2, 1, 2, 2, Qt::green);
    }
    struct Case {
        int angle;
        QPoint green;
    };
    for (const Case& c : {Case{0, {32, 56}}, Case{90, {42, 52}}}) {
        QImage out(100, 100, QImage::Format_ARGB32);
        out.fill(Qt::black);
        QPainter p(&out);
        RingView::paint(p, QPixmap(), sprite, QPoint(40, 60), QPixmap(), QPoint(), c.angle);
        p.end();
        EXPECT_GT(qRed(out.pixel(39, 59)), 150) << c.angle;
        EXPECT_GT(qRed(out.pixel(40, 60)), 150) << c.angle;
        EXPECT_GT(qGreen(out.pixel(c.green)), 150) << c.angle;
    }
}

}  // namespace
