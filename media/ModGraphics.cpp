/*
 * Records the primary screen's pixel size into screenwidth and screenheight, leaving both
 * unchanged when Qt reports no primary screen.
 */
#include "media/ModGraphics.h"

#include "frame/ModSystem.h"
#include "platform/ErrorTrail.h"

#include <QGuiApplication>
#include <QScreen>

namespace ModGraphics {

void Loadgraphics()
{
    TRAIL_BEGIN
    ERL(1);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screenwidth = static_cast<float>(screen->size().width());
        screenheight = static_cast<float>(screen->size().height());
    }
    TRAIL_END("ModGraphics.Loadgraphics")
}

}  // namespace ModGraphics
