/*
 * Turns the office idioms into signals on one OfficeEvents object, which is created on first use
 * and held by a static pointer so every caller emits on the same sender.
 */
#include "frame/OfficeEvents.h"

OfficeEvents& OfficeEvents::instance()
{
    static OfficeEvents* events = new OfficeEvents;
    return *events;
}

void stopauto() { emit OfficeEvents::instance().autoAdvanceStopped(); }

void shownotice(const QString& text)
{
    emit OfficeEvents::instance().noticePosted(text);
    playsound(10);
}

void postnotice(const QString& text)
{
    emit OfficeEvents::instance().noticePosted(text);
    // Listeners see the board first, then automatic advance stopped, then sound 10.
    stopauto();
    playsound(10);
}

void playsound(int id) { emit OfficeEvents::instance().soundRequested(id); }

void showscreen(ScreenId screen) { emit OfficeEvents::instance().screenShown(screen); }

void hidescreen(ScreenId screen) { emit OfficeEvents::instance().screenHidden(screen); }

void ringphone() { emit OfficeEvents::instance().phoneRinging(); }

void silencephone() { emit OfficeEvents::instance().phoneSilenced(); }
