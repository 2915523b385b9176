#include "app/OfficeView.h"

#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "fightnight/screens/frmFights.h"
#include "files/screens/frmFile.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/ModEmailsDisplay.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "frame/screens/frmWriteEmail.h"
#include "magazine/screens/frmAwards.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/ModSounds.h"
#include "media/screens/frmLogo.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/screens/frmFightbill.h"
#include "scheduling/screens/frmTelephone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <typeindex>
#include <vector>

namespace OfficeView {

namespace {

frmOffice* office() { return Screens::get<frmOffice>(); }

void repaintNow(QWidget* w)
{
    if (w->isVisible()) w->repaint();
}

GameScreen* screenOf(ScreenId id)
{
    switch (id) {
        case ScreenId::Office: return Screens::get<frmOffice>();
        case ScreenId::Email: return Screens::get<frmEmail>();
        case ScreenId::WriteEmail: return Screens::get<frmWriteEmail>();
        case ScreenId::Guide: return Screens::get<frmGuide>();
        case ScreenId::Files: return Screens::get<frmFiles>();
        case ScreenId::File: return Screens::get<frmFile>();
        case ScreenId::Calendar: return Screens::get<frmCalendar>();
        case ScreenId::Fightbill: return Screens::get<frmFightbill>();
        case ScreenId::Awards: return Screens::get<frmAwards>();
        case ScreenId::Telephone: return Screens::get<frmTelephone>();
        case ScreenId::Gym: return Screens::get<frmGym>();
        case ScreenId::Fights: return Screens::get<frmFights>();
    }
    return nullptr;
}

bool isLoaded(ScreenId id)
{
    switch (id) {
        case ScreenId::Office: return Screens::isLoaded<frmOffice>();
        case ScreenId::Email: return Screens::isLoaded<frmEmail>();
        case ScreenId::WriteEmail: return Screens::isLoaded<frmWriteEmail>();
        case ScreenId::Guide: return Screens::isLoaded<frmGuide>();
        case ScreenId::Files: return Screens::isLoaded<frmFiles>();
        case ScreenId::File: return Screens::isLoaded<frmFile>();
        case ScreenId::Calendar: return Screens::isLoaded<frmCalendar>();
        case ScreenId::Fightbill: return Screens::isLoaded<frmFightbill>();
        case ScreenId::Awards: return Screens::isLoaded<frmAwards>();
        case ScreenId::Telephone: return Screens::isLoaded<frmTelephone>();
        case ScreenId::Gym: return Screens::isLoaded<frmGym>();
        case ScreenId::Fights: return Screens::isLoaded<frmFights>();
    }
    return false;
}

// A screen a rule closes for good: it is gone for every later use at once,
// and destroyed when control returns to the event loop, since the rule may be
// running inside one of the screen's own handlers.
template <class T>
void unloadSafely()
{
    if (!Screens::isLoaded<T>()) return;
    QPointer<GameScreen> screen = Screens::get<T>();
    QWidget* holder = Screens::subWindow(screen);
    Screens::detail::registry().erase(typeid(T));
    QWidget* w = holder ? holder : static_cast<QWidget*>(screen.data());
    w->hide();
    w->deleteLater();
}

void unloadScreen(ScreenId id)
{
    switch (id) {
        case ScreenId::Office: unloadSafely<frmOffice>(); break;
        case ScreenId::Email: unloadSafely<frmEmail>(); break;
        case ScreenId::WriteEmail: unloadSafely<frmWriteEmail>(); break;
        case ScreenId::Guide: unloadSafely<frmGuide>(); break;
        case ScreenId::Files: unloadSafely<frmFiles>(); break;
        case ScreenId::File: unloadSafely<frmFile>(); break;
        case ScreenId::Calendar: unloadSafely<frmCalendar>(); break;
        case ScreenId::Fightbill: unloadSafely<frmFightbill>(); break;
        case ScreenId::Awards: unloadSafely<frmAwards>(); break;
        case ScreenId::Telephone: unloadSafely<frmTelephone>(); break;
        case ScreenId::Gym: unloadSafely<frmGym>(); break;
        case ScreenId::Fights: unloadSafely<frmFights>(); break;
    }
}

// A new or restored career: every screen of the one before closes for good,
// its clocks stopped at once. What holds nothing of a career stays.
void closeCareerScreens()
{
    const std::type_index stay[] = {typeid(frmOffice), typeid(frmLogo), typeid(frmGuide), typeid(frmTest)};
    auto& registry = Screens::detail::registry();
    std::vector<QPointer<GameScreen>> closing;
    for (auto it = registry.begin(); it != registry.end();) {
        if (std::find(std::begin(stay), std::end(stay), it->first) != std::end(stay)) {
            ++it;
            continue;
        }
        closing.push_back(it->second);
        it = registry.erase(it);
    }
    for (const QPointer<GameScreen>& screen : closing) {
        if (!screen) continue;
        for (QTimer* t : screen->findChildren<QTimer*>()) t->stop();
        QWidget* holder = Screens::subWindow(screen);
        QWidget* w = holder ? holder : static_cast<QWidget*>(screen.data());
        w->hide();
        w->deleteLater();
    }
}

// The screens the calendar always stands over: the office and the start-up
// logo behind everything, and the fight-night screen, which goes when the
// night that hid the calendar ends.
bool underCalendar(QMdiSubWindow* window)
{
    auto* screen = qobject_cast<GameScreen*>(window->widget());
    return qobject_cast<frmOffice*>(screen) || qobject_cast<frmLogo*>(screen) || qobject_cast<frmFights*>(screen);
}

// The calendar shows again where it stood when it was hidden: over the office,
// and under every screen that stood over it then or was opened since, which
// keeps the player's clicks and keys. A calendar that never stood anywhere
// comes under every screen open. Automatic advance thus never brings it over
// the screen in use, and never leaves it hidden behind the office.
void showCalendar(const QString& caption)
{
    frmCalendar* calendar = Screens::get<frmCalendar>();
    calendar->Label1->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (Screens::isShown(calendar)) return;
    QMdiSubWindow* window = Screens::subWindow(calendar);
    if (!window) return;
    QList<QMdiSubWindow*> over;
    bool above = !Screens::everShown(calendar);
    for (QMdiSubWindow* w : Screens::area()->subWindowList(QMdiArea::StackingOrder)) {
        if (w == window)
            above = true;
        else if (above && !w->isHidden() && !underCalendar(w))
            over << w;
    }
    Screens::showScreen(calendar);
    for (QMdiSubWindow* w : over) w->raise();
    if (!over.isEmpty()) Screens::area()->setActiveSubWindow(over.last());
}

void progressStarted(const QString& caption)
{
    frmOffice* o = office();
    o->lblLoad->setText(caption);
    o->lblLoad->show();
    o->picProgressBar->show();
    if (o->picProgressBar->pixmap().isNull()) {
        QPixmap blank(o->picProgressBar->size());
        blank.fill(Qt::white);
        o->picProgressBar->setPixmap(blank);
    }
    repaintNow(o->lblLoad);
    repaintNow(o->picProgressBar);
}

void progressStepped(double fraction)
{
    QLabel* bar = office()->picProgressBar;
    QPixmap picture = bar->pixmap();
    if (picture.isNull() || picture.size() != bar->size()) {
        picture = QPixmap(bar->size());
        picture.fill(Qt::white);
    }
    {
        QPainter p(&picture);
        p.fillRect(QRectF(0, 0, picture.width() * fraction, picture.height()), QColor(0xFF, 0, 0));
    }
    bar->setPixmap(picture);
    repaintNow(bar);
}

void progressFinished()
{
    frmOffice* o = office();
    o->lblLoad->hide();
    o->picProgressBar->hide();
    repaintNow(o);
}

}  // namespace

void connect()
{
    static bool connected = false;
    if (connected) return;
    connected = true;
    OfficeEvents* events = &OfficeEvents::instance();
    QObject* ctx = events;  // the connections live as long as the events do

    QObject::connect(events, &OfficeEvents::noticePosted, ctx, [](const QString& text) {
        QLabel* board = office()->lblAhem;
        board->setText(text);
        board->show();
    });
    QObject::connect(events, &OfficeEvents::boardText, ctx,
                     [](const QString& text) { office()->lblAhem->setText(text); });
    QObject::connect(events, &OfficeEvents::boardVisible, ctx, [](bool visible) {
        frmOffice* o = office();
        repaintNow(o->lblLoad);
        o->lblAhem->setVisible(visible);
        if (visible) repaintNow(o->lblAhem);
    });

    QObject::connect(events, &OfficeEvents::progressStarted, ctx, &progressStarted);
    QObject::connect(events, &OfficeEvents::progressStepped, ctx, &progressStepped);
    QObject::connect(events, &OfficeEvents::progressCleared, ctx,
                     [] { office()->picProgressBar->setPixmap(QPixmap()); });
    QObject::connect(events, &OfficeEvents::progressFinished, ctx, &progressFinished);

    // The calendar's caption and the office's timer always change together.
    QObject::connect(events, &OfficeEvents::autoAdvanceStopped, ctx, [] {
        if (Screens::isLoaded<frmCalendar>())
            Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Advance Auto"));
        office()->Timer1->stop();
    });
    QObject::connect(events, &OfficeEvents::kudosChanged, ctx,
                     [](const QString& caption) { office()->lblPoints->setText(caption); });

    // A new mail starts the office's signal; one already running goes on unchanged.
    QObject::connect(events, &OfficeEvents::newMail, ctx, [] {
        QTimer* t = office()->timerNewEmail;
        if (!t->isActive()) t->start();
    });
    QObject::connect(events, &OfficeEvents::inboxChanged, ctx, [] { ModEmails::reademail(); });
    QObject::connect(events, &OfficeEvents::mailIconReset, ctx, [] {
        HotSpot* icon = office()->imgNewEmail;
        const QPixmap plain = ModGraphics::icon(QStringLiteral("EMAILPC"));
        icon->setPixmap(plain);
        icon->resize(plain.size());
    });

    QObject::connect(events, &OfficeEvents::screenShown, ctx, [](ScreenId id) {
        if (GameScreen* s = screenOf(id)) Screens::showScreen(s);
    });
    QObject::connect(events, &OfficeEvents::screenHidden, ctx, [](ScreenId id) {
        if (isLoaded(id)) Screens::hideScreen(screenOf(id));
    });
    QObject::connect(events, &OfficeEvents::screenUnloaded, ctx, &unloadScreen);
    QObject::connect(events, &OfficeEvents::careerReplaced, ctx, &closeCareerScreens);

    // The fight-night screen follows the night's set-up and its timers.
    QObject::connect(events, &OfficeEvents::fightIntroduced, ctx, [] { Screens::get<frmFights>()->showintro(); });
    QObject::connect(events, &OfficeEvents::fightMsgTimer, ctx, [](bool enabled, int interval) {
        if (!Screens::isLoaded<frmFights>()) return;
        QTimer* t = Screens::get<frmFights>()->tmrMsg;
        t->setInterval(interval);
        if (enabled)
            t->start();
        else
            t->stop();
    });
    QObject::connect(events, &OfficeEvents::fightFrame, ctx, [](int framecode, int subcode) {
        // Asking for a picture set creates the screen, as the night's set-up does.
        Screens::get<frmFights>()->Fightsgraphics(framecode, subcode);
    });
    QObject::connect(events, &OfficeEvents::fightRedraw, ctx, [] {
        if (Screens::isLoaded<frmFights>()) Screens::get<frmFights>()->refresh();
    });
    QObject::connect(events, &OfficeEvents::fightDisplay, ctx, [] {
        if (Screens::isLoaded<frmFights>()) Screens::get<frmFights>()->refresh();
    });
    QObject::connect(events, &OfficeEvents::fightTimers, ctx, [] {
        if (Screens::isLoaded<frmFights>()) Screens::get<frmFights>()->synctimers();
    });
    // The fight's clocks wait while an error report is up. (A rollback to the
    // backup takes the restored career up afresh, which ends the night.)
    QObject::connect(events, &OfficeEvents::errorReport, ctx, [](bool shown) {
        if (Screens::isLoaded<frmFights>()) Screens::get<frmFights>()->pause(shown);
    });
    QObject::connect(events, &OfficeEvents::fightAmbience, ctx, [](bool enabled) {
        if (!Screens::isLoaded<frmFights>()) return;
        QTimer* t = Screens::get<frmFights>()->TimerAmbience;
        if (enabled)
            t->start();
        else
            t->stop();
    });

    QObject::connect(events, &OfficeEvents::composerOpened, ctx, [](const OfferDraft& draft) {
        // A composer still closing after its Send is made afresh.
        if (Screens::isLoaded<frmWriteEmail>() && Screens::get<frmWriteEmail>()->sending)
            Screens::unload<frmWriteEmail>();
        Screens::get<frmWriteEmail>()->open(draft);
    });

    // The ringing telephone: its timer and picture, or quiet.
    QObject::connect(events, &OfficeEvents::phoneRinging, ctx, [](bool ringing) {
        frmOffice* o = office();
        if (ringing) {
            if (!o->tmrPhone->isActive()) o->tmrPhone->start();
            ModGraphics::Officegraphics(1);
        } else {
            o->imgTelephone->setPixmap(QPixmap());
            o->tmrPhone->stop();
        }
    });
    QObject::connect(events, &OfficeEvents::loadCaption, ctx, [](const QString& text) {
        // An empty caption shows nothing until a long pass writes into it.
        QLabel* caption = office()->lblLoad;
        caption->setText(text);
        caption->setVisible(!text.isEmpty());
    });
    QObject::connect(events, &OfficeEvents::calendarShown, ctx, &showCalendar);
    QObject::connect(events, &OfficeEvents::fightbillChanged, ctx, [] { Screens::get<frmFightbill>()->render(); });
    QObject::connect(events, &OfficeEvents::awardsStarted, ctx, [](int year) {
        frmAwards* awards = Screens::get<frmAwards>();
        Screens::showScreen(awards);
        awards->runawards(year);
    });

    QObject::connect(events, &OfficeEvents::soundRequested, ctx, [](int id) { ModSounds::setsounds(id); });
    QObject::connect(events, &OfficeEvents::soundStopped, ctx, [](int index) {
        const int shown = gs().soundindex;
        gs().soundindex = index;
        ModSounds::stopsounds(1);
        gs().soundindex = shown;
    });
    QObject::connect(events, &OfficeEvents::clipboardText, ctx, [](const QString& text) {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            app->clipboard()->clear();
            app->clipboard()->setText(text);
        }
    });
}

}  // namespace OfficeView
