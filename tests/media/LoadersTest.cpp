/*
 * Tests for the picture loaders: each selector call must put one named resource picture on a label
 * or on a screen's background, and the tests check this by comparing pixels with the image read
 * from the Qt resources. The screens come from Screens::get, so each one has already run its own
 * load before a selector is called. Selector values that name no picture set must leave every
 * place as it was. The logo tests check which logo size a desktop gets and where the logo window
 * ends up. Each test ends by checking that no dialog was recorded.
 */
#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "files/screens/frmFiles.h"
#include "frame/ModSystem.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "frame/screens/frmWriteEmail.h"
#include "magazine/screens/frmAwards.h"
#include "magazine/screens/frmBoxmag.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/frmLogo.h"
#include "platform/qt/Twips.h"
#include "scheduling/screens/frmFightbill.h"
#include "scheduling/screens/frmTelephone.h"

#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <functional>

namespace {

using namespace ModGraphics;

// Adds nothing to GameFixture; each test uses the fixture's dialog recorder, temporary folder and
// game state.
class MediaLoaders : public GameFixture {};

// Only the type ICON reads from :/icons/; JPG, GIF and any other type read from :/pictures/,
// always as .png. For example, ("LEFT", "GIF") loads :/pictures/LEFT.png.
QImage resourceImage(const QString& name, const QString& type)
{
    const QString folder = type == QLatin1String("ICON") ? QStringLiteral(":/icons/") : QStringLiteral(":/pictures/");
    return QImage(folder + name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A null pixmap never matches. Both sides are converted to premultiplied ARGB, so the comparison
// looks at the pixels and not at how each image was stored.
bool shows(const QPixmap& pm, const QString& name, const QString& type)
{
    return !pm.isNull() &&
           pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == resourceImage(name, type);
}

// All three checks must hold: a bitmap cursor (not a standard shape), its hot spot at (16, 16),
// and its pixmap equal to the OVER icon.
bool hasOverCursor(const QWidget* w)
{
    const QCursor c = w->cursor();
    return c.shape() == Qt::BitmapCursor && c.hotSpot() == QPoint(16, 16) &&
           c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == resourceImage("OVER", "ICON");
}

// Where a picture step puts its picture: an image (which takes the picture's
// size), a picture box (which keeps its own) or a screen's own picture.
struct Place {
    // Set for images and picture boxes. When it is null, the place is the screen's own picture.
    QLabel* label = nullptr;
    // True when the label must take the picture's size; false when a picture box keeps its own
    // size.
    bool image = false;
    // Used only when label is null.
    QWidget* screen = nullptr;

    QPixmap picture() const { return label ? label->pixmap() : screenPicture(screen); }
    void clear() const
    {
        // The place is emptied before its step runs, so a match afterwards proves the step put the
        // picture there.
        if (label)
            label->setPixmap(QPixmap());
        else
            setScreenPicture(screen, QPixmap());
    }
};
// Short builders for the three kinds of place, so each row of the table can name its place in one
// call.
Place image(QLabel* l) { return {l, true, nullptr}; }
Place box(QLabel* l) { return {l, false, nullptr}; }
Place background(QWidget* s) { return {nullptr, false, s}; }

// what labels the failures. place is a function, so the screen is fetched only when its row runs.
// resource and type are passed straight to shows().
struct Step {
    const char* what;
    std::function<void()> load;
    std::function<Place()> place;
    const char* resource;
    const char* type;
};

// Every row of the picture sets: the loader, with its selector, puts the
// resource onto its place.
TEST_F(MediaLoaders, EachSelectorPutsItsPictureOnItsPlace)
{
    // Captured by copy ([=]) into the rows that use the office or the awards screen.
    auto office = [] { return Screens::get<frmOffice>(); };
    auto awards = [] { return Screens::get<frmAwards>(); };
    // Some selectors fill several places, such as GBFgraphics(0) or Officegraphics(0). Each place
    // gets its own row, and every row calls the selector again.
    const Step steps[] = {
        {"Calendargraphics(0)", [] { Calendargraphics(0); }, [] { return background(Screens::get<frmCalendar>()); },
         "CALENDAR-NEW", "JPG"},
        {"Emailgraphics(0)", [] { Emailgraphics(0); }, [] { return image(Screens::get<frmEmail>()->imgEmail); },
         "EMAIL", "JPG"},
        {"Emailgraphics(1)", [] { Emailgraphics(1); }, [=] { return image(office()->imgNewEmail); }, "NEWEMAILPC",
         "ICON"},
        {"Emailgraphics(2)", [] { Emailgraphics(2); }, [] { return image(Screens::get<frmWriteEmail>()->imgEmail); },
         "EMAIL", "JPG"},
        {"Fightbillgraphics(0)", [] { Fightbillgraphics(0); },
         [] { return image(Screens::get<frmFightbill>()->imgBillTitle); }, "VELK-UBCWEBSITE-TITLE", "GIF"},
        {"Fightbillgraphics(1)", [] { Fightbillgraphics(1); },
         [] { return image(Screens::get<frmFightbill>()->imgBillTitle); }, "VELK-GBFWEBSITE-TITLE", "GIF"},
        {"Fightbillgraphics(2)", [] { Fightbillgraphics(2); }, [] { return background(Screens::get<frmFightbill>()); },
         "FIGHTPOSTER2", "JPG"},
        {"Filesgraphics(0)", [] { Filesgraphics(0); }, [] { return background(Screens::get<frmFiles>()); }, "FILE-NEW",
         "JPG"},
        {"GBFgraphics(0) background", [] { GBFgraphics(0); }, [] { return background(Screens::get<frmDOD>()); },
         "WEB-TITLE", "JPG"},
        {"GBFgraphics(0) title", [] { GBFgraphics(0); }, [] { return image(Screens::get<frmDOD>()->imgDOD); },
         "VELK-GBFWEBSITE-TITLE", "GIF"},
        {"Gymgraphics(0) background", [] { Gymgraphics(0); }, [] { return background(Screens::get<frmGym>()); }, "GYM",
         "JPG"},
        {"Gymgraphics(0) arrow", [] { Gymgraphics(0); }, [] { return image(Screens::get<frmGym>()->imgLeft); }, "LEFT",
         "GIF"},
        {"Officegraphics(0) background", [] { Officegraphics(0); }, [=] { return background(office()); }, "OFFICE-NEW",
         "JPG"},
        {"Officegraphics(0) arrow", [] { Officegraphics(0); }, [=] { return image(office()->imgRight); }, "RIGHT",
         "GIF"},
        {"Officegraphics(0) UBC", [] { Officegraphics(0); }, [=] { return image(office()->imgUBCPC); }, "UBCPC",
         "ICON"},
        {"Officegraphics(0) DOD", [] { Officegraphics(0); }, [=] { return image(office()->imgGBFPC); }, "GBFPC",
         "ICON"},
        {"Officegraphics(0) mail", [] { Officegraphics(0); }, [=] { return image(office()->imgNewEmail); }, "EMAILPC",
         "ICON"},
        {"Officegraphics(0) magazine", [] { Officegraphics(0); }, [=] { return image(office()->imgBoxmag); }, "BOXMAG",
         "ICON"},
        {"Officegraphics(1)", [] { Officegraphics(1); }, [=] { return image(office()->imgTelephone); }, "TELRING-ON",
         "JPG"},
        {"Officegraphics(2)", [] { Officegraphics(2); }, [=] { return image(office()->imgTelephone); }, "TELRING-OFF",
         "JPG"},
        {"Telephonegraphics(0)", [] { Telephonegraphics(0); }, [] { return background(Screens::get<frmTelephone>()); },
         "TELEPHONE-NEW", "JPG"},
        {"Boxmaggraphics(0) background", [] { Boxmaggraphics(0); },
         [] { return background(Screens::get<frmBoxmag>()); }, "WEB-TITLE", "JPG"},
        {"Boxmaggraphics(0) masthead", [] { Boxmaggraphics(0); },
         [] { return image(Screens::get<frmBoxmag>()->imgIndex); }, "GLOVELINE", "JPG"},
        {"UBCgraphics(0) background", [] { UBCgraphics(0); }, [] { return background(Screens::get<frmUBC>()); },
         "WEB-TITLE", "JPG"},
        {"UBCgraphics(0) title", [] { UBCgraphics(0); }, [] { return image(Screens::get<frmUBC>()->imgUBC); },
         "VELK-UBCWEBSITE-TITLE", "GIF"},
        {"AwardsGraphics(0)", [] { AwardsGraphics(0); }, [=] { return image(awards()->imgBoxmag); }, "GLOVELINE",
         "JPG"},
        {"AwardsGraphics(1)", [] { AwardsGraphics(1); }, [=] { return box(awards()->picAwards); }, "AWARD-BRONZE",
         "JPG"},
        {"AwardsGraphics(2)", [] { AwardsGraphics(2); }, [=] { return box(awards()->picAwards); }, "AWARD-SILVER",
         "JPG"},
        {"AwardsGraphics(3)", [] { AwardsGraphics(3); }, [=] { return box(awards()->picAwards); }, "AWARD-GOLD", "JPG"},
        {"AwardsGraphics(4)", [] { AwardsGraphics(4); }, [=] { return box(awards()->picAwards); }, "AWARD-COMBO",
         "JPG"},
        {"GuideGraphics(0)", [] { GuideGraphics(0); }, [] { return box(Screens::get<frmGuide>()->picGuide); },
         "QUICKGUIDE", "JPG"},
        {"GuideGraphics(7)", [] { GuideGraphics(7); }, [] { return box(Screens::get<frmGuide>()->picGuide); },
         "QUICKGUIDE", "JPG"},
    };
    for (const Step& s : steps) {
        // The screen exists (its own load has run); its place is emptied first.
        const Place place = s.place();
        place.clear();
        // Taken after clearing and before loading; it is checked only for picture boxes, which
        // must keep this size.
        const QSize boxSize = place.label ? place.label->size() : QSize();
        // An exception stops the whole test at the first step that throws, with the step named.
        ASSERT_NO_THROW(s.load()) << s.what;
        EXPECT_TRUE(shows(place.picture(), s.resource, s.type)) << s.what;
        // An image must resize to its picture, for example to the GIF's own width and height.
        if (place.label && place.image) {
            EXPECT_EQ(place.label->size(), place.picture().size()) << s.what;
        }
        // A picture box must keep the size it had before the load.
        if (place.label && !place.image) {
            EXPECT_EQ(place.label->size(), boxSize) << s.what;
        }
    }
    EXPECT_TRUE(dlg->shown.empty());
    // Pictures are read in memory: nothing lands in the game's folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// No selector is called here: these pictures must already be present because each screen loads
// them itself.
TEST_F(MediaLoaders, ScreensShowTheirPicturesWhenTheyLoad)
{
    EXPECT_TRUE(shows(screenPicture(Screens::get<frmOffice>()), "OFFICE-NEW", "JPG"));
    EXPECT_TRUE(shows(screenPicture(Screens::get<frmCalendar>()), "CALENDAR-NEW", "JPG"));
    EXPECT_TRUE(shows(screenPicture(Screens::get<frmGym>()), "GYM", "JPG"));
    EXPECT_TRUE(shows(screenPicture(Screens::get<frmFiles>()), "FILE-NEW", "JPG"));
    EXPECT_TRUE(shows(screenPicture(Screens::get<frmTelephone>()), "TELEPHONE-NEW", "JPG"));
    EXPECT_TRUE(shows(Screens::get<frmEmail>()->imgEmail->pixmap(), "EMAIL", "JPG"));
    EXPECT_TRUE(shows(Screens::get<frmWriteEmail>()->imgEmail->pixmap(), "EMAIL", "JPG"));
    EXPECT_TRUE(shows(Screens::get<frmGuide>()->picGuide->pixmap(), "QUICKGUIDE", "JPG"));
    EXPECT_TRUE(shows(Screens::get<frmBoxmag>()->imgIndex->pixmap(), "GLOVELINE", "JPG"));
    EXPECT_TRUE(shows(Screens::get<frmUBC>()->imgUBC->pixmap(), "VELK-UBCWEBSITE-TITLE", "GIF"));
    EXPECT_TRUE(shows(Screens::get<frmDOD>()->imgDOD->pixmap(), "VELK-GBFWEBSITE-TITLE", "GIF"));
    EXPECT_TRUE(shows(Screens::get<frmAwards>()->imgBoxmag->pixmap(), "GLOVELINE", "JPG"));
    // The fight bill loads with the UBC title, hidden, and no poster yet.
    frmFightbill* bill = Screens::get<frmFightbill>();
    EXPECT_TRUE(shows(bill->imgBillTitle->pixmap(), "VELK-UBCWEBSITE-TITLE", "GIF"));
    EXPECT_TRUE(bill->imgBillTitle->isHidden());
    EXPECT_TRUE(screenPicture(bill).isNull());
    // A screen's picture lies behind its controls and lets clicks through to the screen.
    EXPECT_EQ(Screens::get<frmCalendar>()->childAt(2, 2), nullptr);
    frmFiles* files = Screens::get<frmFiles>();
    // childAt can return a widget inside the list, such as its viewport, so a descendant of the
    // list also counts as a hit.
    QWidget* hit = files->childAt(files->lstFiles->geometry().center());
    EXPECT_TRUE(hit == files->lstFiles || files->lstFiles->isAncestorOf(hit));
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MediaLoaders, TheOfficeHotSpotsTakeTheMouseOverCursor)
{
    frmOffice* o = Screens::get<frmOffice>();
    // All eight office hot spots must carry the OVER cursor, even the ones that have no picture of
    // their own.
    for (QWidget* w : std::initializer_list<QWidget*>{o->imgRight, o->imgUBCPC, o->imgGBFPC, o->imgCalendar,
                                                      o->imgNewEmail, o->imgFiles, o->imgTelephone, o->imgBoxmag})
        EXPECT_TRUE(hasOverCursor(w)) << w->objectName().toStdString();
    // The calendar, the files and the idle telephone are parts of the office picture.
    EXPECT_TRUE(o->imgCalendar->pixmap().isNull());
    EXPECT_TRUE(o->imgFiles->pixmap().isNull());
    EXPECT_TRUE(o->imgTelephone->pixmap().isNull());
    // imgCheat is the exception and must not get the OVER cursor.
    EXPECT_FALSE(hasOverCursor(o->imgCheat));
    EXPECT_TRUE(hasOverCursor(Screens::get<frmGym>()->imgLeft));
    // Loading the office never shows it.
    EXPECT_FALSE(Screens::isShown(o));
}

// The order matters: 1 sets the GBF title; 2 changes only the poster, so the GBF title must still
// be there; 0 must keep the poster from 2. After each call the title must sit at titlePlace().
TEST_F(MediaLoaders, TitlesAndHeadersTakeTheirPlaces)
{
    frmFightbill* bill = Screens::get<frmFightbill>();
    Fightbillgraphics(1);
    EXPECT_EQ(bill->imgBillTitle->pos(), frmFightbill::titlePlace());
    Fightbillgraphics(2);  // only the poster changes
    EXPECT_EQ(bill->imgBillTitle->pos(), frmFightbill::titlePlace());
    EXPECT_TRUE(shows(bill->imgBillTitle->pixmap(), "VELK-GBFWEBSITE-TITLE", "GIF"));
    Fightbillgraphics(0);
    EXPECT_EQ(bill->imgBillTitle->pos(), frmFightbill::titlePlace());
    EXPECT_TRUE(shows(screenPicture(bill), "FIGHTPOSTER2", "JPG"));

    // Each header is first moved to x = 0 with its height kept. The selector (0 for frmEmail, 2
    // for frmWriteEmail) must move it back to x = Twips(250) without changing y.
    for (QLabel* header : {Screens::get<frmEmail>()->imgEmail, Screens::get<frmWriteEmail>()->imgEmail}) {
        const int top = header->y();
        header->move(0, top);
        Emailgraphics(header == Screens::get<frmEmail>()->imgEmail ? 0 : 2);
        EXPECT_EQ(header->pos(), QPoint(Twips(250), top));
    }
}

TEST_F(MediaLoaders, SelectorsThatNameNoSetChangeNothing)
{
    frmOffice* o = Screens::get<frmOffice>();
    frmAwards* a = Screens::get<frmAwards>();
    frmCalendar* c = Screens::get<frmCalendar>();
    frmFightbill* b = Screens::get<frmFightbill>();
    frmEmail* e = Screens::get<frmEmail>();
    // All places are emptied first, so any picture found afterwards was put there by an
    // out-of-range call.
    o->imgTelephone->setPixmap(QPixmap());
    o->imgNewEmail->setPixmap(QPixmap());
    setScreenPicture(o, QPixmap());
    a->picAwards->setPixmap(QPixmap());
    a->imgBoxmag->setPixmap(QPixmap());
    setScreenPicture(c, QPixmap());
    b->imgBillTitle->setPixmap(QPixmap());
    e->imgEmail->setPixmap(QPixmap());
    // The title's position is recorded so the test can check that no call moves it.
    const QPoint title = b->imgBillTitle->pos();

    // 3 is a real awards set in the table (AWARD-GOLD), so AwardsGraphics gets 5 instead.
    // Calendargraphics gets 1 instead of 3.
    for (int s : {-1, 3, 7}) {
        Officegraphics(s);
        Emailgraphics(s);
        Fightbillgraphics(s);
        Calendargraphics(s == 3 ? 1 : s);
        AwardsGraphics(s == 3 ? 5 : s);
        Filesgraphics(s);
        Gymgraphics(s);
        Telephonegraphics(s);
        Boxmaggraphics(s);
        UBCgraphics(s);
        GBFgraphics(s);
    }
    // Filegraphics (not Filesgraphics) is called with its own values; the checks below then must
    // still find every emptied place empty.
    for (int s : {0, 1, 9}) Filegraphics(s);

    EXPECT_TRUE(o->imgTelephone->pixmap().isNull());
    EXPECT_TRUE(o->imgNewEmail->pixmap().isNull());
    EXPECT_TRUE(screenPicture(o).isNull());
    EXPECT_TRUE(a->picAwards->pixmap().isNull());
    EXPECT_TRUE(a->imgBoxmag->pixmap().isNull());
    EXPECT_TRUE(screenPicture(c).isNull());
    EXPECT_TRUE(b->imgBillTitle->pixmap().isNull());
    EXPECT_EQ(b->imgBillTitle->pos(), title);
    EXPECT_TRUE(e->imgEmail->pixmap().isNull());
    EXPECT_TRUE(dlg->shown.empty());
}

// The large logo needs both sides above the limit. 1025×769 gets the large logo, while 1280×768
// (height not above 768) and 1024×1024 (width not above 1024) both stay small.
TEST_F(MediaLoaders, TheLargeLogoNeedsADesktopAbove1024By768)
{
    struct Case {
        int w, h;
        const char* logo;
    };
    const Case cases[] = {
        {1024, 768, "VELK-LOGO-SMALL"},  {1025, 769, "VELK-LOGO-LARGE"}, {1280, 768, "VELK-LOGO-SMALL"},
        {1024, 1024, "VELK-LOGO-SMALL"}, {800, 600, "VELK-LOGO-SMALL"},  {1920, 1080, "VELK-LOGO-LARGE"},
    };
    for (const Case& c : cases) EXPECT_EQ(logoName(c.w, c.h), QString::fromLatin1(c.logo)) << c.w << "x" << c.h;
}

TEST_F(MediaLoaders, StartUpMeasuresTheDesktopAndShowsTheLogoCentred)
{
    // The main window is given a fixed size so there is a known space to centre the logo in.
    MDIForm1::instance()->resize(1200, 800);
    Loadgraphics();
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    // Loadgraphics must store the primary screen's size in the game state as floats.
    EXPECT_EQ(gs().screenwidth, float(desktop.width()));
    EXPECT_EQ(gs().screenheight, float(desktop.height()));
    ASSERT_TRUE(Screens::isLoaded<frmLogo>());
    frmLogo* logo = Screens::get<frmLogo>();
    EXPECT_TRUE(shows(logo->picLogo->pixmap(), logoName(desktop.width(), desktop.height()), "JPG"));
    EXPECT_EQ(logo->picLogo->pos(), QPoint(0, 0));
    // The logo window is sized to its picture, which sits at its top-left corner.
    EXPECT_EQ(logo->size(), logo->picLogo->pixmap().size());
    EXPECT_TRUE(Screens::isShown(logo));
    QMdiSubWindow* window = Screens::subWindow(logo);
    const int room = Screens::area()->viewport()->width();
    // One pixel of slack allows for integer halving. For example, a viewport 1000 wide and a
    // window 601 wide give (1000 − 601) / 2 = 199.
    EXPECT_LE(std::abs(window->x() - (room - window->width()) / 2), 1);
    EXPECT_TRUE(dlg->shown.empty());
}

}  // namespace
