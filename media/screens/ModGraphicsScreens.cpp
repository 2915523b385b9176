/*
 * Loaders that put the pictures of each game screen onto its controls, one loader per screen, with
 * a selector number that picks which set to load. Each loader gets its screen from Screens::get
 * and reads every picture through picture() or icon(), both of which throw on data that is not a
 * picture. It then places the picture with one of three helpers: setScreenPicture for the
 * backdrop, intoImage for controls that take the picture's size, and intoPictureBox for controls
 * that keep their own size. Every step carries an ERL mark inside the loader's
 * TRAIL_BEGIN/TRAIL_END pair, and that pair is named after the loader.
 */
#include "media/screens/ModGraphics.h"

#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "files/screens/frmFile.h"
#include "files/screens/frmFiles.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "frame/screens/frmWriteEmail.h"
#include "magazine/screens/frmAwards.h"
#include "magazine/screens/frmBoxmag.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "platform/ErrorTrail.h"
#include "platform/qt/Twips.h"
#include "scheduling/screens/frmFightbill.h"
#include "scheduling/screens/frmTelephone.h"

#include <QLabel>

#include <algorithm>

// The screens' picture sets. Pictures go onto three kinds of place: a screen's
// own picture (drawn behind its controls), an image (which takes the size of
// its picture) and a picture box (which keeps its size and shows the picture
// from its top left corner).

namespace ModGraphics {

namespace {

// Resource type names handed to picture(). The type only chooses which resource is read, because
// picture() tells the format from the bytes.
const QString JPG = QStringLiteral("JPG");
const QString GIF = QStringLiteral("GIF");

// The label's top left corner stays where it is, and its size becomes exactly the picture's size.
void intoImage(QLabel* image, const QPixmap& pm)
{
    image->setPixmap(pm);
    image->resize(pm.size());
}

// Only the pixmap changes; the box keeps the geometry it already had.
void intoPictureBox(QLabel* box, const QPixmap& pm) { box->setPixmap(pm); }

// The arrows' pictures are taller than their places at the foot of the office
// and the gym: they stand on the screen's foot instead of hanging over it.
void standOnFoot(QLabel* image)
{
    const QWidget* screen = image->parentWidget();
    // The new y is the smaller of the current y and the screen height minus the image height. For
    // example, a 60-pixel arrow at y 560 on a 600-high screen moves up to 540, while an arrow
    // already clear of the foot stays put. Because this uses the image's current height, it must
    // run after intoImage.
    image->move(image->x(), std::min(image->y(), screen->height() - image->height()));
}

}  // namespace

void Officegraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    // Selector 0 is the full office set-up. Selectors 1 and 2 swap only the telephone image, which
    // lets the ringing state change without reloading the rest.
    if (selector == 0) {
        ERL(2);
        frmOffice* office = Screens::get<frmOffice>();
        Screens::hideScreen(office);
        ERL(3);
        setScreenPicture(office, picture(QStringLiteral("OFFICE-NEW"), JPG));
        ERL(4);
        Screens::hideScreen(office);
        ERL(5);
        // The arrow is loaded first and then lifted onto the foot, because standOnFoot reads the
        // arrow's new height.
        intoImage(office->imgRight, picture(QStringLiteral("RIGHT"), GIF));
        standOnFoot(office->imgRight);
        ERL(6);
        intoImage(office->imgUBCPC, icon(QStringLiteral("UBCPC")));
        ERL(7);
        intoImage(office->imgGBFPC, icon(QStringLiteral("GBFPC")));
        ERL(8);
        intoImage(office->imgNewEmail, icon(QStringLiteral("EMAILPC")));
        ERL(9);
        intoImage(office->imgBoxmag, icon(QStringLiteral("BOXMAG")));
        ERL(10);
        // Each of the nine hot spots gets its own cursor, and mouseOverCursor reads the OVER icon
        // again for every one of them.
        for (QWidget* spot : {static_cast<QWidget*>(office->imgRight), static_cast<QWidget*>(office->imgUBCPC),
                              static_cast<QWidget*>(office->imgGBFPC), static_cast<QWidget*>(office->imgCalendar),
                              static_cast<QWidget*>(office->imgNewEmail), static_cast<QWidget*>(office->imgFiles),
                              static_cast<QWidget*>(office->imgTelephone), static_cast<QWidget*>(office->imgBoxmag),
                              static_cast<QWidget*>(office->imgGymDoor)})
            spot->setCursor(mouseOverCursor());
    } else if (selector == 1) {
        ERL(11);
        intoImage(Screens::get<frmOffice>()->imgTelephone, picture(QStringLiteral("TELRING-ON"), JPG));
    } else if (selector == 2) {
        ERL(12);
        intoImage(Screens::get<frmOffice>()->imgTelephone, picture(QStringLiteral("TELRING-OFF"), JPG));
    }
    TRAIL_END("ModGraphics.Officegraphics")
}

void Emailgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        QLabel* image = Screens::get<frmEmail>()->imgEmail;
        intoImage(image, picture(QStringLiteral("EMAIL"), JPG));
        ERL(3);
        // The header goes to a fixed x of Twips(250), and its y stays as it was. Selector 2 does
        // the same for the composer.
        image->move(Twips(250), image->y());
    } else if (selector == 1) {
        ERL(4);
        // Only the icon is replaced; whether it shows is left to whoever set its visibility.
        intoImage(Screens::get<frmOffice>()->imgNewEmail, icon(QStringLiteral("NEWEMAILPC")));
    } else if (selector == 2) {
        ERL(5);
        QLabel* image = Screens::get<frmWriteEmail>()->imgEmail;
        intoImage(image, picture(QStringLiteral("EMAIL"), JPG));
        ERL(6);
        image->move(Twips(250), image->y());
    }
    TRAIL_END("ModGraphics.Emailgraphics")
}

void Fightbillgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    // Both federations' titles stand in the poster's top left corner, clear
    // of its frame, its key and its date line.
    if (selector == 0) {
        ERL(2);
        QLabel* title = Screens::get<frmFightbill>()->imgBillTitle;
        intoImage(title, picture(QStringLiteral("VELK-UBCWEBSITE-TITLE"), GIF));
        ERL(3);
        // titlePlace gives one spot for both titles, so switching federations replaces the picture
        // in place.
        title->move(frmFightbill::titlePlace());
    } else if (selector == 1) {
        ERL(5);
        QLabel* title = Screens::get<frmFightbill>()->imgBillTitle;
        intoImage(title, picture(QStringLiteral("VELK-GBFWEBSITE-TITLE"), GIF));
        ERL(6);
        title->move(frmFightbill::titlePlace());
    } else if (selector == 2) {
        ERL(8);
        // The poster becomes the fight bill's own picture, so it is drawn behind the cards.
        setScreenPicture(Screens::get<frmFightbill>(), picture(QStringLiteral("FIGHTPOSTER2"), JPG));
    }
    TRAIL_END("ModGraphics.Fightbillgraphics")
}

void Filegraphics(int)
{
    // The boxer file card has no pictures of its own.
}

void Filesgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        // Selector 0 sets the screen's backdrop; any other selector leaves the screen as it was.
        setScreenPicture(Screens::get<frmFiles>(), picture(QStringLiteral("FILE-NEW"), JPG));
    }
    TRAIL_END("ModGraphics.Filesgraphics")
}

void Calendargraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        setScreenPicture(Screens::get<frmCalendar>(), picture(QStringLiteral("CALENDAR-NEW"), JPG));
    }
    TRAIL_END("ModGraphics.Calendargraphics")
}

void GBFgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        frmDOD* page = Screens::get<frmDOD>();
        setScreenPicture(page, picture(QStringLiteral("WEB-TITLE"), JPG));
        ERL(3);
        intoImage(page->imgDOD, picture(QStringLiteral("VELK-GBFWEBSITE-TITLE"), GIF));
    }
    TRAIL_END("ModGraphics.GBFgraphics")
}

void UBCgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        frmUBC* page = Screens::get<frmUBC>();
        setScreenPicture(page, picture(QStringLiteral("WEB-TITLE"), JPG));
        ERL(3);
        intoImage(page->imgUBC, picture(QStringLiteral("VELK-UBCWEBSITE-TITLE"), GIF));
    }
    TRAIL_END("ModGraphics.UBCgraphics")
}

void Gymgraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        frmGym* gym = Screens::get<frmGym>();
        Screens::hideScreen(gym);
        ERL(3);
        // The same sequence as the office: hide, set the backdrop, load the arrow, stand it on the
        // foot, then give it the hover cursor.
        setScreenPicture(gym, picture(QStringLiteral("GYM"), JPG));
        ERL(4);
        Screens::hideScreen(gym);
        ERL(5);
        intoImage(gym->imgLeft, picture(QStringLiteral("LEFT"), GIF));
        standOnFoot(gym->imgLeft);
        ERL(6);
        gym->imgLeft->setCursor(mouseOverCursor());
    }
    TRAIL_END("ModGraphics.Gymgraphics")
}

void Telephonegraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        setScreenPicture(Screens::get<frmTelephone>(), picture(QStringLiteral("TELEPHONE-NEW"), JPG));
    }
    TRAIL_END("ModGraphics.Telephonegraphics")
}

void Boxmaggraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    if (selector == 0) {
        ERL(2);
        frmBoxmag* mag = Screens::get<frmBoxmag>();
        // The same web title backdrop is shared with the UBC and DOD pages; only the picture over
        // it differs.
        setScreenPicture(mag, picture(QStringLiteral("WEB-TITLE"), JPG));
        ERL(3);
        intoImage(mag->imgIndex, picture(QStringLiteral("GLOVELINE"), JPG));
    }
    TRAIL_END("ModGraphics.Boxmaggraphics")
}

void AwardsGraphics(int selector)
{
    TRAIL_BEGIN
    ERL(1);
    // Selectors 1 to 4 index this table at selector - 1. For example, 3 gives AWARD-GOLD and 4
    // gives the combined picture.
    static const char* const medals[] = {"AWARD-BRONZE", "AWARD-SILVER", "AWARD-GOLD", "AWARD-COMBO"};
    if (selector == 0) {
        ERL(2);
        intoImage(Screens::get<frmAwards>()->imgBoxmag, picture(QStringLiteral("GLOVELINE"), JPG));
    } else if (selector >= 1 && selector <= 4) {
        ERL(3);
        intoPictureBox(Screens::get<frmAwards>()->picAwards, picture(QString::fromLatin1(medals[selector - 1]), JPG));
    }
    TRAIL_END("ModGraphics.AwardsGraphics")
}

void GuideGraphics(int)
{
    TRAIL_BEGIN
    ERL(1);
    // The selector is ignored, so every call reloads QUICKGUIDE into the box at the box's fixed
    // size.
    intoPictureBox(Screens::get<frmGuide>()->picGuide, picture(QStringLiteral("QUICKGUIDE"), JPG));
    TRAIL_END("ModGraphics.GuideGraphics")
}

}  // namespace ModGraphics
