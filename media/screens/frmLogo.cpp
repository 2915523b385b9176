/*
 * Builds the start-up logo panel: a dark-filled widget holding one top-left-aligned label,
 * picLogo. Loadgraphics later sizes the label to its picture, and Form_Load strips the panel's
 * sub-window of caption, border, focus and mouse input.
 */
#include "media/screens/frmLogo.h"

#include "platform/qt/Twips.h"

#include <QMdiSubWindow>

frmLogo::frmLogo()
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QString());
    setTwipsSize(16005, 3495);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x14, 0x18, 0x24));
    setPalette(pal);

    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    // This is a starting geometry only; Loadgraphics moves the label to 0,0 at the picture's own
    // size.
    picLogo->setGeometry(Twips(1200), 0, 900, 220);
    picLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmLogo::Form_Load()
{
    // A plain panel: no caption, no border.
    if (QMdiSubWindow* window = Screens::subWindow(this)) {
        window->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        window->setAttribute(Qt::WA_TransparentForMouseEvents);
        window->adjustSize();
    }
}
