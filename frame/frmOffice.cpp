/*
 * Builds the office screen: a dark brown backdrop, the Kudos label, the notice board, the hidden
 * caption and bar of long passes, and two timers.
 */
#include "frame/frmOffice.h"

#include "platform/EventScope.h"
#include "platform/Twips.h"

frmOffice::frmOffice()
{
    setObjectName(QStringLiteral("frmOffice"));
    setWindowTitle(QStringLiteral("Office"));
    setTwipsSize(12000, 9000);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window colour only shows because auto-fill background is switched on above.
    pal.setColor(QPalette::Window, QColor(0x3a, 0x2e, 0x24));
    setPalette(pal);

    lblPoints = new QLabel(this);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    lblPoints->setTextFormat(Qt::PlainText);
    lblPoints->setGeometry(Twips(240), Twips(8280), Twips(3600), Twips(420));
    lblPoints->setStyleSheet(QStringLiteral("color: white; font: bold 12pt 'Liberation Sans';"));

    lblAhem = new QLabel(this);
    lblAhem->setObjectName(QStringLiteral("lblAhem"));
    lblAhem->setTextFormat(Qt::PlainText);
    lblAhem->setWordWrap(true);
    lblAhem->setGeometry(Twips(4200), Twips(360), Twips(3600), Twips(1800));

    lblLoad = new QLabel(this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    lblLoad->setTextFormat(Qt::PlainText);
    lblLoad->setGeometry(Twips(3000), Twips(4080), Twips(6000), Twips(300));
    lblLoad->setStyleSheet(QStringLiteral("color: white; font: bold 10pt 'Liberation Sans';"));
    // The caption and the bar below it start hidden; they share a left edge and width, so the bar
    // lines up under its caption.
    lblLoad->hide();

    picProgressBar = new QLabel(this);
    picProgressBar->setObjectName(QStringLiteral("picProgressBar"));
    picProgressBar->setGeometry(Twips(3000), Twips(4440), Twips(6000), Twips(300));
    picProgressBar->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    picProgressBar->hide();

    Timer1 = new QTimer(this);
    // A 100 ms tick that is not started here; the telephone timer gets no interval here.
    Timer1->setInterval(100);
    tmrPhone = new QTimer(this);
}

// Nothing to load: the constructor builds everything.
void frmOffice::Form_Load() {}
