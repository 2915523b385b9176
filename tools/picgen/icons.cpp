// The icons: the office computer's desktop icons, the mouse-over cursor and the program's
// own icon. Each is drawn on a 32-unit grid and scaled to the size asked for.
#include "pictures.h"

#include "draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace pg {
namespace {

// Draws the small square pictures that the generator saves as icons. drawIcon makes a transparent
// square image, scales the painter so a 32-unit grid fills it, and passes the painter to one
// drawing routine chosen by name. Every routine works in those 32 units only, so one design serves
// 16, 32, 48 or 256 pixels. envelope, federationTile and magazine first lay a soft offset shadow
// of their outline with dropShadow, then paint the body over it; gloveCursor, programMark and
// smallGlove draw without one. An unknown name yields a null image.
void dropShadow(QPainter& p, const QPainterPath& shape)
{
    // save and restore keep the caller's pen and brush, which the loop replaces.
    p.save();
    p.setPen(Qt::NoPen);
    // Three copies at alpha 40, offset by (0.6, 0.8) times 3, 2 and 1. Where they overlap, next to
    // the shape, the shadow is darkest, so it fades outward. It must be drawn before the shape,
    // which then covers its inner part.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(shape.translated(0.6 * i, 0.8 * i));
    }
    p.restore();
}

void envelope(QPainter& p, bool fresh)
{
    QPainterPath body;
    // The body spans x 3..29 and y 8..26 of the grid; the gradient below runs over the same y
    // range, so its end colours land on the body's top and bottom edges.
    body.addRoundedRect(QRectF(3, 8, 26, 18), 2, 2);
    dropShadow(p, body);
    QLinearGradient g(0, 8, 0, 26);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xd8, 0xdc, 0xe4));
    p.setPen(QPen(QColor(0x50, 0x5a, 0x6e), 1));
    p.setBrush(g);
    p.drawPath(body);
    // An open path stroked with no brush: the flap is a V from near the upper corners down to the
    // centre at (16, 18).
    QPainterPath flap;
    flap.moveTo(3.5, 8.8);
    flap.lineTo(16, 18);
    flap.lineTo(28.5, 8.8);
    p.setPen(QPen(QColor(0x6a, 0x74, 0x88), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.setPen(QPen(QColor(0xa0, 0xa8, 0xb8), 0.8));
    // Two fainter lines from the lower corners toward the middle give the back folds.
    p.drawLine(QPointF(4, 25), QPointF(12.5, 17.5));
    p.drawLine(QPointF(28, 25), QPointF(19.5, 17.5));
    // The badge is centred at (25, 8) with radius 6, so it overhangs the body's top edge; its glow
    // is painted before the disc so the disc covers the glow's centre.
    if (fresh) {
        // a red badge with a white mark: new mail waiting
        radialGlow(p, QPointF(25, 8), 9, QColor(255, 220, 80, 200), QColor(255, 220, 80, 0));
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(QColor(0xd8, 0x1e, 0x26));
        p.drawEllipse(QPointF(25, 8), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A rounded bar and a dot beneath it make the white mark inside the badge.
        p.drawRoundedRect(QRectF(24.1, 4.2, 1.8, 5), 0.8, 0.8);
        p.drawEllipse(QPointF(25, 11), 1, 1);
    }
}

void federationTile(QPainter& p, bool ubc)
{
    // ubc picks the navy palette colour, otherwise a fixed green; the gradient then lightens and
    // darkens that one colour, so both tiles share a shape and differ only in hue and letters.
    const QColor body = ubc ? pal::navy : QColor(0x1a, 0x6a, 0x3e);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(3, 3, 26, 26), 6, 6);
    dropShadow(p, tile);
    QLinearGradient g(0, 3, 0, 29);
    g.setColorAt(0, shade(body, 1.5));
    g.setColorAt(1, shade(body, 0.7));
    p.setPen(QPen(pal::gold, 1.4));
    p.setBrush(g);
    p.drawPath(tile);
    // the federation's letters between its stars
    const QString letters = ubc ? QStringLiteral("UBC") : QStringLiteral("DOD");
    QFont f = font(10, QFont::Black);
    p.setFont(f);
    // The letters are drawn twice: first in translucent black shifted by 0.6 units, then in white
    // over it, which leaves a drop shadow under the text.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(3.6, 9.6, 26, 14), Qt::AlignCenter, letters);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 9, 26, 14), Qt::AlignCenter, letters);
    fillStar(p, QPointF(16, 7.5), 2.4, pal::goldLight);
    fillStar(p, QPointF(11, 24.5), 2, pal::goldLight);
    fillStar(p, QPointF(16, 24.5), 2, pal::goldLight);
    fillStar(p, QPointF(21, 24.5), 2, pal::goldLight);
    // gloss
    QPainterPath top;
    // A translucent white rounded rectangle over the upper part, painted last so the gloss lies
    // over the text and the top star too.
    top.addRoundedRect(QRectF(4, 4, 24, 11), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(top);
}

void magazine(QPainter& p)
{
    QPainterPath cover;
    // The cover rectangle is used for the shadow at once but is painted only after the page stack,
    // so the pages at x 8..29 show to its right and below it.
    cover.addRect(QRectF(6, 2, 21, 28));
    dropShadow(p, cover);
    // pages behind the cover
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.8));
    p.setBrush(QColor(0xf0, 0xf0, 0xea));
    p.drawRect(QRectF(8, 3.5, 21, 27.5));
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, QColor(0xfa, 0xf6, 0xea));
    g.setColorAt(1, QColor(0xe0, 0xd8, 0xc4));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.8));
    p.setBrush(g);
    p.drawPath(cover);
    // masthead
    p.fillRect(QRectF(6.5, 2.5, 20, 7.5), QColor(0x8a, 0x10, 0x18));
    QFont f = narrowFont(6.2, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(6.5, 2.5, 20, 7.5), Qt::AlignCenter, QStringLiteral("GLOVE"));
    // the cover picture: a glove
    QRadialGradient gl(QPointF(14.5, 16), 8);
    gl.setColorAt(0, QColor(0xf0, 0x50, 0x50));
    gl.setColorAt(1, QColor(0x8a, 0x0a, 0x10));
    p.setPen(QPen(QColor(0x40, 0x04, 0x06), 0.8));
    p.setBrush(gl);
    // The rounded square and the ellipse at its left edge share one gradient brush; the white
    // rectangle drawn after them is the cuff.
    p.drawRoundedRect(QRectF(11, 12, 12, 11), 5, 5);
    p.drawEllipse(QPointF(11.5, 19), 2.5, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12.5, 22.5, 9, 3.5));
    // lines of text
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawLine(QPointF(9, 28), QPointF(20, 28));
}

// A red glove, cuff down: the cursor over the screens' objects.
void gloveCursor(QPainter& p)
{
    p.save();
    // Moving the origin to the grid's centre before rotating turns the glove about the icon's
    // middle, so the tilted shape stays inside the 32 units.
    p.translate(16, 16);
    p.rotate(-35);
    QPainterPath glove;
    glove.addRoundedRect(QRectF(-8, -12, 17, 18), 8, 8);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(-8, 0), 3.6, 5);
    // Merging the thumb into the hand gives a single outline, so the white halo and the dark
    // stroke follow the joint without a seam.
    glove = glove.united(thumb);
    QPainterPath outline = glove;
    // The 3.2-wide white stroke goes first; the filled glove with its 1-unit dark pen then covers
    // the inner half, leaving a white rim of about 1.6 units outside the edge, which keeps the
    // cursor visible over dark backgrounds.
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    QRadialGradient g(QPointF(-3, -7), 16);
    g.setColorAt(0, QColor(0xff, 0x6a, 0x60));
    g.setColorAt(0.6, QColor(0xc0, 0x18, 0x20));
    g.setColorAt(1, QColor(0x6a, 0x06, 0x0c));
    p.setPen(QPen(QColor(0x30, 0x02, 0x04), 1));
    p.setBrush(g);
    p.drawPath(glove);
    // cuff
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xf4, 0xf2, 0xea));
    // The cuff is drawn after the glove, so it covers the glove's lower end.
    p.drawRoundedRect(QRectF(-6, 5, 13, 7), 1.5, 1.5);
    p.setPen(QPen(QColor(0x30, 0x02, 0x04, 150), 0.8));
    p.drawLine(QPointF(-4.5, -4), QPointF(3, -4));
    p.restore();
}

void programMark(QPainter& p)
{
    // the ring from the corner: four posts, red ropes, and the R
    QPainterPath d;
    // A diamond whose points lie 1.5 units inside the grid's edge midpoints, so the 2-wide red pen
    // is not cut off at the image border.
    d.moveTo(16, 1.5);
    d.lineTo(30.5, 16);
    d.lineTo(16, 30.5);
    d.lineTo(1.5, 16);
    d.closeSubpath();
    QRadialGradient cg(QPointF(16, 16), 16);
    cg.setColorAt(0, QColor(0x34, 0x44, 0x64));
    cg.setColorAt(1, QColor(0x12, 0x18, 0x28));
    p.setPen(QPen(pal::red, 2));
    p.setBrush(cg);
    p.drawPath(d);
    p.setPen(QPen(QColor(0xee, 0xee, 0xee), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath d2;
    d2.moveTo(16, 5);
    d2.lineTo(27, 16);
    d2.lineTo(16, 27);
    d2.lineTo(5, 16);
    d2.closeSubpath();
    p.drawPath(d2);
    QFont f = font(15, QFont::Black);
    fancyText(p, QStringLiteral("R"), f, QPointF(16, 21.5), pal::goldLight, pal::gold, pal::goldDark, 0.4);
}

void smallGlove(QPainter& p)
{
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, QColor(0xff, 0x6a, 0x60));
    g.setColorAt(1, QColor(0x8a, 0x08, 0x0e));
    p.setPen(QPen(QColor(0x30, 0x02, 0x04), 1.6));
    p.setBrush(g);
    // The pen is 1.6 units; at the 16-pixel GAME size the scale of 0.5 makes it 0.8 pixels.
    p.drawRoundedRect(QRectF(7, 3, 20, 20), 9, 9);
    p.drawEllipse(QPointF(7.5, 15), 4.5, 6);
    p.setBrush(QColor(0xf4, 0xf2, 0xea));
    p.drawRoundedRect(QRectF(9, 22, 16, 8), 2, 2);
}

}  // namespace

QImage drawIcon(const QString& name, int size)
{
    // A new QImage's pixels are not initialised, so the fill to transparent is needed before
    // painting.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    setup(p);
    // The scale factor is size / 32: 48 gives 1.5, 16 gives 0.5, 256 gives 8.
    p.scale(size / 32.0, size / 32.0);
    // An unrecognised name returns a null, 0 x 0 image; the painter on the discarded image is
    // ended by its destructor.
    if (name == QLatin1String("OVER"))
        gloveCursor(p);
    else if (name == QLatin1String("EMAILPC"))
        envelope(p, false);
    else if (name == QLatin1String("NEWEMAILPC"))
        envelope(p, true);
    else if (name == QLatin1String("UBCPC"))
        federationTile(p, true);
    else if (name == QLatin1String("GBFPC"))
        federationTile(p, false);
    else if (name == QLatin1String("BOXMAG"))
        magazine(p);
    else if (name == QLatin1String("VELK"))
        programMark(p);
    else if (name == QLatin1String("GAME"))
        smallGlove(p);
    else
        return {};
    // Painting must end before the image is returned and used.
    p.end();
    return img;
}

}  // namespace pg
