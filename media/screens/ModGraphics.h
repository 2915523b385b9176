#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QString>

class QWidget;

// The screens' pictures, taken from the built-in resources.
namespace ModGraphics {

// Measures the desktop into screenwidth/screenheight and shows the start-up logo.
void Loadgraphics();
// The start-up logo for a desktop of that many pixels: the large one only when
// both sides exceed 1024 x 768.
QString logoName(int width, int height);

// The screen loaders: each puts the pictures of its screen's picture set on
// the screen's controls (0 is the screen's standard set). A selector that
// names no set does nothing.

// The office's pictures: 0 the background, the gym arrow, the four desktop icons
// and the mouse-over cursor of the hot spots; 1 the ringing telephone; 2 the
// idle telephone.
void Officegraphics(int selector);
// The e-mail pictures: 0 the inbox's header picture, 2 the composer's, 1 the
// new-mail icon on the office (its visibility left as it was).
void Emailgraphics(int selector);
// The quick guide's picture (the selector is not examined).
void GuideGraphics(int selector);
// 0 the calendar's background.
void Calendargraphics(int selector);
// 0 the UBC title on the fight bill, 1 the DOD title, 2 the poster behind the cards.
void Fightbillgraphics(int selector);
// The boxer file card has no pictures: nothing, whatever the selector.
void Filegraphics(int selector);
// 0 the files screen's background.
void Filesgraphics(int selector);
// 0 the DOD site's banner and title.
void GBFgraphics(int selector);
// 0 the gym's background and its arrow back to the office.
void Gymgraphics(int selector);
// 0 the telephone's background.
void Telephonegraphics(int selector);
// 0 the magazine's banner and masthead.
void Boxmaggraphics(int selector);
// 0 the UBC site's banner and title.
void UBCgraphics(int selector);
// 0 the magazine's masthead on the ceremony; 1, 2, 3 the bronze, silver and gold
// medal; 4 the three medals together.
void AwardsGraphics(int selector);

// The cursor shown over the screens' clickable objects: the "OVER" icon,
// pointing from its middle.
QCursor mouseOverCursor();

// Reading pictures. A picture ("JPG" or "GIF") is read into memory and
// recognised by its content; an icon is read straight from the resources.
QByteArray LoadResDataSub(const QString& name, const QString& type);
QPixmap picture(const QString& name, const QString& type);
QPixmap icon(const QString& name);

// A screen's own picture, drawn from its top left corner at the picture's own
// size behind all its controls; an empty picture takes it away.
void setScreenPicture(QWidget* screen, const QPixmap& picture);
QPixmap screenPicture(const QWidget* screen);

}  // namespace ModGraphics
