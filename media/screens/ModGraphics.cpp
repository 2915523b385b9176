#include "media/screens/ModGraphics.h"
#include "frame/GameState.h"

#include "frame/ModSystem.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "media/ResourceData.h"
#include "media/screens/frmLogo.h"
#include "platform/ErrorTrail.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace ModGraphics {

namespace {

constexpr long kInvalidPicture = 481;
const char* const kScreenPictureName = "screenPicture";

// The layer that carries a screen's own picture: the lowest child, blind to the mouse.
QLabel* pictureLayer(const QWidget* screen)
{
    return screen->findChild<QLabel*>(QLatin1String(kScreenPictureName), Qt::FindDirectChildrenOnly);
}

}  // namespace

QString logoName(int width, int height)
{
    return width > 1024 && height > 768 ? QStringLiteral("VELK-LOGO-LARGE") : QStringLiteral("VELK-LOGO-SMALL");
}

void Loadgraphics()
{
    TRAIL_BEGIN
    ERL(1);
    // The desktop in pixels: its size in twips over the twips per pixel, each
    // rounded to a whole number first, the quotient's whole part kept. Qt gives
    // the desktop in device-independent pixels already.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->size();
        gs().screenwidth = static_cast<float>(desktop.width());
        gs().screenheight = static_cast<float>(desktop.height());
    }
    ERL(2);
    const QString logo = logoName(static_cast<int>(gs().screenwidth), static_cast<int>(gs().screenheight));
    ERL(3);
    frmLogo* screen = Screens::get<frmLogo>();
    const QPixmap pm = picture(logo, QStringLiteral("JPG"));
    screen->picLogo->setPixmap(pm);
    screen->picLogo->setGeometry(QRect(QPoint(0, 0), pm.size()));
    // The panel is the picture alone, on the main window's own colour.
    screen->setFixedSize(pm.size());
    QPalette pal = screen->palette();
    pal.setColor(QPalette::Window, Screens::area()->background().color());
    screen->setPalette(pal);
    ERL(4);
    // Centred across the main window; it keeps its place at the top, under
    // every screen.
    Screens::showScreen(screen);
    if (QMdiSubWindow* window = Screens::subWindow(screen)) {
        window->adjustSize();
        const int room = Screens::area()->viewport()->width();
        window->move((room - window->width()) / 2, 0);
        window->lower();
    }
    TRAIL_END("ModGraphics.Loadgraphics")
}

QByteArray LoadResDataSub(const QString& name, const QString& type)
{
    TRAIL_BEGIN
    ERL(6);
    return ResourceData::read(name, type);
    TRAIL_END("ModGraphics.LoadResDataSub")
}

QPixmap picture(const QString& name, const QString& type)
{
    const QByteArray data = LoadResDataSub(name, type);
    QPixmap pm;
    // No format is named: the reader tells the picture's kind from its bytes.
    if (!pm.loadFromData(data))
        throw GameError(kInvalidPicture, QStringLiteral("ModGraphics.picture"), QStringLiteral("Invalid picture"));
    return pm;
}

QPixmap icon(const QString& name)
{
    QPixmap pm;
    if (!pm.loadFromData(ResourceData::read(name, QStringLiteral("ICON"))))
        throw GameError(kInvalidPicture, QStringLiteral("ModGraphics.icon"), QStringLiteral("Invalid picture"));
    return pm;
}

QCursor mouseOverCursor()
{
    // Read afresh each time it is set; the pointer's hot spot is the icon's middle.
    const QPixmap pm = icon(QStringLiteral("OVER"));
    return QCursor(pm, pm.width() / 2, pm.height() / 2);
}

void setScreenPicture(QWidget* screen, const QPixmap& pm)
{
    if (auto* office = qobject_cast<frmOffice*>(screen)) {
        office->setPicture(pm);
        return;
    }
    QLabel* layer = pictureLayer(screen);
    if (!layer) {
        layer = new QLabel(screen);
        layer->setObjectName(QLatin1String(kScreenPictureName));
        layer->setAttribute(Qt::WA_TransparentForMouseEvents);
        layer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    layer->setPixmap(pm);
    layer->setGeometry(QRect(QPoint(0, 0), pm.size()));
    layer->setVisible(!pm.isNull());
    layer->lower();
}

QPixmap screenPicture(const QWidget* screen)
{
    if (auto* office = qobject_cast<const frmOffice*>(screen)) return office->picture();
    const QLabel* layer = pictureLayer(screen);
    return layer ? layer->pixmap() : QPixmap();
}

}  // namespace ModGraphics
