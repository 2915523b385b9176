/*
 * Ties the office's event signals to the widgets that show them. connect() subscribes once to the
 * OfficeEvents singleton, and most handlers reach the office or another screen through
 * Screens::get, so a screen not yet made is created and loaded the first time a signal needs it.
 * Progress signals draw a red bar over a white pixmap on picProgressBar, and board signals set the
 * notice label. Other signals start or stop the office's timers, and screen signals map a ScreenId
 * to its singleton to show or hide it. The events object is also the context of every connection,
 * so the handlers stop when it is destroyed.
 */
#include "frame/screens/OfficeView.h"

#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "files/screens/frmFile.h"
#include "files/screens/frmFiles.h"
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
#include "scheduling/screens/frmFightbill.h"
#include "scheduling/screens/frmTelephone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace OfficeView {

namespace {

// Screens::get creates and loads the office on its first call, so any handler below may be the one
// that makes it.
frmOffice* office() { return Screens::get<frmOffice>(); }

// Paints at once instead of waiting for the event loop, so a label or bar changed during long work
// shows before that work returns. A hidden widget is left alone.
void repaintNow(QWidget* w)
{
    if (w->isVisible()) w->repaint();
}

// Maps an id to its singleton, creating and loading it if needed. Fights has no screen here and
// gives nullptr, which the screenShown handler skips.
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
        case ScreenId::Fights: break;
    }
    return nullptr;
}

// Asks without creating the screen, so the hide handler never makes a screen only to hide it.
// Fights counts as not loaded.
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
        case ScreenId::Fights: break;
    }
    return false;
}

// Shows the caption and the bar. A bar with no picture gets a white one of its own size, so the
// first step has something to draw on.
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
    // A missing picture, or one kept from another bar size, is replaced by a white one of the
    // current size, so fraction is always measured against the bar as it is now.
    if (picture.isNull() || picture.size() != bar->size()) {
        picture = QPixmap(bar->size());
        picture.fill(Qt::white);
    }
    {
        // The painter lives in its own block so it ends before the pixmap is handed back to the
        // label.
        QPainter p(&picture);
        p.fillRect(QRectF(0, 0, picture.width() * fraction, picture.height()), QColor(0xFF, 0, 0));
    }
    bar->setPixmap(picture);
    repaintNow(bar);
}

// Repaints the whole office, not only the two widgets, so the area they covered is drawn again at
// once.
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
    // Without this guard a second call would connect every handler again, and each signal would
    // then run its handler twice.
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
    // Unlike noticePosted, this only changes the text and leaves the board's visibility as it is.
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
    // Dropping the picture makes the next start or step build a fresh white one.
    QObject::connect(events, &OfficeEvents::progressCleared, ctx,
                     [] { office()->picProgressBar->setPixmap(QPixmap()); });
    QObject::connect(events, &OfficeEvents::progressFinished, ctx, &progressFinished);

    // The calendar's caption and the office's timer always change together.
    QObject::connect(events, &OfficeEvents::autoAdvanceStopped, ctx, [] {
        Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Advance Auto"));
        office()->Timer1->stop();
    });
    QObject::connect(events, &OfficeEvents::kudosChanged, ctx,
                     [](const QString& caption) { office()->lblPoints->setText(caption); });

    // A new mail starts the office's signal; one already running goes on unchanged.
    QObject::connect(events, &OfficeEvents::newMail, ctx, [] {
        QTimer* t = office()->timerNewEmail;
        // Calling QTimer::start on a running timer would restart its interval, so it is skipped
        // while the timer is active.
        if (!t->isActive()) t->start();
    });
    // Refills both inbox lists from the table and empties the message.
    QObject::connect(events, &OfficeEvents::inboxChanged, ctx, [] { ModEmails::reademail(); });
    QObject::connect(events, &OfficeEvents::mailIconReset, ctx, [] {
        HotSpot* icon = office()->imgNewEmail;
        // The plain icon replaces whatever the blink left. The hot spot is resized to it because
        // desktop icons are sized by their icons.
        const QPixmap plain = ModGraphics::icon(QStringLiteral("EMAILPC"));
        icon->setPixmap(plain);
        icon->resize(plain.size());
    });

    QObject::connect(events, &OfficeEvents::screenShown, ctx, [](ScreenId id) {
        // An id with no screen gives nullptr, and nothing is shown.
        if (GameScreen* s = screenOf(id)) Screens::showScreen(s);
    });
    QObject::connect(events, &OfficeEvents::screenHidden, ctx, [](ScreenId id) {
        // isLoaded comes first, so screenOf here only returns a screen that already exists.
        if (isLoaded(id)) Screens::hideScreen(screenOf(id));
    });
    QObject::connect(events, &OfficeEvents::composerOpened, ctx, [](const OfferDraft& draft) {
        // A composer still closing after its Send is made afresh.
        if (Screens::isLoaded<frmWriteEmail>() && Screens::get<frmWriteEmail>()->sending)
            Screens::unload<frmWriteEmail>();
        // When the old composer was unloaded, get makes and loads a new one before open fills in
        // the draft.
        Screens::get<frmWriteEmail>()->open(draft);
    });

    QObject::connect(events, &OfficeEvents::phoneRinging, ctx, [] {
        QTimer* t = office()->tmrPhone;
        // A ring already under way keeps going; starting is skipped while the timer is active.
        if (!t->isActive()) t->start();
    });
    QObject::connect(events, &OfficeEvents::phoneSilenced, ctx, [] {
        frmOffice* o = office();
        o->tmrPhone->stop();
        // The empty pixmap clears any ringing picture the phone timer left behind.
        o->imgTelephone->setPixmap(QPixmap());
    });

    QObject::connect(events, &OfficeEvents::soundRequested, ctx, [](int id) { ModSounds::setsounds(id); });
    QObject::connect(events, &OfficeEvents::clipboardText, ctx, [](const QString& text) {
        // The cast fails when the application is not a QGuiApplication, and the text is then
        // dropped.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            app->clipboard()->clear();
            app->clipboard()->setText(text);
        }
    });
}

}  // namespace OfficeView
