// The pictures of the game, one function each. Every function returns the finished
// picture at its catalogue size.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pg {

// Flags: hoist on the left; the generator mirrors them for the right-facing set.
QStringList flagNations();
QImage drawFlag(const QString& nation, QSize size);

// Logos, titles, medals and other emblems.
QImage drawStudioLogo(QSize size);
QImage drawMedal(int kind);  // 0 bronze, 1 silver, 2 gold, 3 the three together
QImage drawBloodDrop();
QImage drawMagazineTitle();
QImage drawRing();
QImage drawEmailBanner();
QImage drawBelt(bool ubc);
QImage drawWebTitle();
QImage drawArrow(bool right);
QImage drawFederationTitle(bool ubc);

// Screens.
QImage drawOffice(bool phoneLit);
QRect officeTelephoneRect();
QImage drawCalendar();
QImage drawFiles();
QImage drawGym();
QImage drawFightPoster();
QImage drawTelephone();
QImage drawQuickGuide();

// The fight-night sprites: 160 x 160 with alpha, the boxers seen from above.
QStringList fighterNames();
QImage drawFighters(const QString& name);

// Icons: drawn at the given square size with alpha.
QImage drawIcon(const QString& name, int size);

}  // namespace pg
