// Logos, titles, medals, belts, the ring and the other small pictures.
#include "pictures.h"

#include "draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace pg {
namespace {

// The studio mark: a ring seen from a corner, ropes and posts, with an R in the middle.
void ringMark(QPainter& p, QPointF c, double r)
{
    // Saving here and restoring at the end keeps the caller's pen, brush, opacity and transform;
    // drawRing relies on this because it sets a 0.1 opacity around the call.
    p.save();
    setup(p);
    // Builds a square turned 45 degrees with its corners on the axes, k times r from the centre;
    // for example r = 100 and k = 0.86 puts the corners 86 px above, right of, below and left of
    // c.
    auto diamond = [&](double k) {
        QPainterPath d;
        d.moveTo(c.x(), c.y() - r * k);
        d.lineTo(c.x() + r * k, c.y());
        d.lineTo(c.x(), c.y() + r * k);
        d.lineTo(c.x() - r * k, c.y());
        d.closeSubpath();
        return d;
    };
    // canvas
    QRadialGradient cg(c, r);
    cg.setColorAt(0, QColor(0x2c, 0x3a, 0x55));
    cg.setColorAt(1, QColor(0x14, 0x1c, 0x2c));
    p.setPen(Qt::NoPen);
    p.setBrush(cg);
    // The canvas fills the full diamond (k = 1), so the outer rope at 0.97 lies just inside its
    // edge.
    p.drawPath(diamond(1.0));
    // ropes: three nested diamonds
    const QColor ropes[] = {pal::red, QColor(0xee, 0xee, 0xee), pal::red};
    const double ks[] = {0.97, 0.86, 0.75};
    // Ropes are drawn from the outermost (0.97) inward; ropes[i] and ks[i] are paired by index.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(ropes[i], r * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(diamond(ks[i]));
    }
    // posts
    const QPointF posts[] = {
        {c.x(), c.y() - r * 0.97}, {c.x() + r * 0.97, c.y()}, {c.x(), c.y() + r * 0.97}, {c.x() - r * 0.97, c.y()}};
    // Colours pair with posts by index: top, right, bottom, left. The posts sit at 0.97 r, on the
    // corners of the outermost rope.
    const QColor postCol[] = {QColor(0x2a, 0x5d, 0xb0), Qt::white, pal::red, Qt::white};
    for (int i = 0; i < 4; ++i) {
        // The gradient centre is moved 0.03 r up and left to place a highlight, and its 0.1 r
        // radius is a little larger than the 0.085 r post.
        QRadialGradient pg2(posts[i] - QPointF(r * 0.03, r * 0.03), r * 0.1);
        pg2.setColorAt(0, shade(postCol[i], 1.4));
        pg2.setColorAt(1, shade(postCol[i], 0.7));
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(pg2);
        p.drawEllipse(posts[i], r * 0.085, r * 0.085);
    }
    // the monogram
    QFont f = font(r * 0.95, QFont::Black);
    // The baseline sits 0.34 r below the centre, so the letter, which rises above its baseline,
    // stands over the middle of the mark.
    fancyText(p, QStringLiteral("R"), f, QPointF(c.x(), c.y() + r * 0.34), pal::goldLight, pal::gold, pal::goldDark,
              r * 0.02, QColor(0, 0, 0, 140), QPointF(r * 0.03, r * 0.04));
    p.restore();
}

// Laurel branches around a medal face: leaves along an arc on each side, pointing upward.
void laurel(QPainter& p, QPointF c, double r, const QColor& leaf)
{
    // Nested save/restore pairs: the outer one protects the caller, and the inner one per leaf
    // undoes that leaf's translate and rotate before the next leaf.
    p.save();
    setup(p);
    // One leaf at the origin, pointing up: two quadratic curves from (0,0) to (0,-0.22 r) that
    // bulge 0.085 r to either side.
    QPainterPath lf;
    lf.moveTo(0, 0);
    lf.quadTo(r * 0.085, -r * 0.1, 0, -r * 0.22);
    lf.quadTo(-r * 0.085, -r * 0.1, 0, 0);
    // side -1 builds the left branch and side 1 the mirror-image right branch; each has 8 leaves.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 8; ++i) {
            // theta runs 105, 124, … 238 degrees.
            const double theta = 105 + i * 19.0;  // screen angle: 90 is straight down, 180 the left
            const double t = theta * M_PI / 180.0;
            // For side 1 and theta 105, cos is about -0.26 and sin about 0.97, so the leaf sits
            // 0.26 r right of and 0.97 r below c. At 180 it sits r to the right, and at 238 it
            // sits 0.53 r right and 0.85 r above. The branch climbs from the bottom up the side.
            const QPointF pt(c.x() - side * r * std::cos(t), c.y() + std::sin(t) * r);
            const double phi = theta + 180 + 28;  // along the arc, leaning outward
            p.save();
            p.translate(pt);
            // The rotation's sign flips with the side, so the two branches are mirror images about
            // the vertical axis.
            p.rotate(side < 0 ? phi : -phi);
            p.setPen(QPen(shade(leaf, 0.6), 0.8));
            p.setBrush(leaf);
            p.drawPath(lf);
            p.restore();
        }
    }
    p.restore();
}

// The four shades of one metal; medalFace uses base, light and dark for rim, face, dots, laurel
// and numeral.
struct MetalColours {
    QColor base, light, dark, ink;
};

// Kind 0 and 1 have their own cases; 2, and any other value including negatives, falls to the
// default. drawMedal pairs kind 0 with numeral 3, 1 with 2, and 2 with 1.
MetalColours metal(int kind)
{
    switch (kind) {
        case 0:
            return {QColor(0xb8, 0x73, 0x33), QColor(0xf1, 0xc0, 0x8a), QColor(0x5e, 0x32, 0x10),
                    QColor(0x4a, 0x26, 0x0a)};
        case 1:
            return {QColor(0xb8, 0xbe, 0xc6), QColor(0xf7, 0xf9, 0xfc), QColor(0x5d, 0x64, 0x6e),
                    QColor(0x3a, 0x40, 0x48)};
        default:
            return {QColor(0xe0, 0xab, 0x2c), QColor(0xff, 0xee, 0x9a), QColor(0x7c, 0x52, 0x08),
                    QColor(0x5a, 0x3a, 0x00)};
    }
}

// Draws a striped band in a frame moved to attach and turned by angleDeg. The band runs from the
// attach point upward (negative local y) and ends there, so it looks to hang the medal.
void ribbon(QPainter& p, QPointF attach, double width, double top, double angleDeg)
{
    p.save();
    setup(p);
    p.translate(attach);
    p.rotate(angleDeg);
    // The extra 30 px lets tilted ribbons still pass the top edge: for drawMedal's side ribbons
    // attach.y is 98, so len is 128, and turned 14 degrees it still rises 128 × cos 14 ≈ 124 px,
    // past y = 0.
    const double len = attach.y() - top + 30;
    QRectF band(-width / 2, -len, width, len);
    // stripes: red, white, navy, white, red
    const QColor cols[] = {pal::red, QColor(0xf2, 0xf2, 0xf2), pal::navy, QColor(0xf2, 0xf2, 0xf2), pal::red};
    // The widths add up to exactly 1.0 of the band.
    const double ws[] = {0.3, 0.1, 0.2, 0.1, 0.3};
    double x = band.left();
    for (int i = 0; i < 5; ++i) {
        // Each stripe is drawn 0.5 px wider than its share while x advances by the exact share, so
        // neighbours overlap and no background shows at an anti-aliased seam.
        p.fillRect(QRectF(x, band.top(), width * ws[i] + 0.5, band.height()), cols[i]);
        x += width * ws[i];
    }
    // folds and shading
    QLinearGradient sh(band.topLeft(), band.topRight());
    sh.setColorAt(0, QColor(0, 0, 0, 90));
    sh.setColorAt(0.35, QColor(255, 255, 255, 30));
    sh.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(band, sh);
    p.restore();
}

// Drawing order matters, as each layer covers the one before: shadow, hanging ring, rim (r), face
// (0.84 r), dotted border (0.76 r), laurel, numeral, star, then gloss clipped to the face.
void medalFace(QPainter& p, QPointF c, double r, int kind, const QString& numeral)
{
    const MetalColours m = metal(kind);
    p.save();
    setup(p);
    // shadow
    radialGlow(p, c + QPointF(r * 0.06, r * 0.1), r * 1.12, QColor(0, 0, 0, 160), QColor(0, 0, 0, 0));
    // the ring that holds the ribbon
    p.setPen(QPen(m.dark, r * 0.05));
    p.setBrush(Qt::NoBrush);
    // The ring's centre is 1.02 r above c, just over the rim's top. It is drawn before the rim, so
    // the rim hides its lower part.
    p.drawEllipse(QPointF(c.x(), c.y() - r * 1.02), r * 0.1, r * 0.1);
    // rim
    QLinearGradient rim(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
    rim.setColorAt(0, m.light);
    rim.setColorAt(0.45, m.base);
    rim.setColorAt(1, m.dark);
    p.setPen(QPen(shade(m.dark, 0.7), 1.2));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    // face, a touch recessed
    QRadialGradient face(c.x() - r * 0.35, c.y() - r * 0.4, r * 1.4);
    face.setColorAt(0, m.light);
    face.setColorAt(0.5, m.base);
    face.setColorAt(1, shade(m.base, 0.7));
    QLinearGradient inner(c.x() + r, c.y() + r, c.x() - r, c.y() - r);
    p.setPen(QPen(shade(m.dark, 0.9), r * 0.025));
    p.setBrush(face);
    p.drawEllipse(c, r * 0.84, r * 0.84);
    // a dotted inner border
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(m.dark.red(), m.dark.green(), m.dark.blue(), 120));
    // 48 dots, 7.5 degrees apart, on a circle of 0.76 r, which lies inside the 0.84 r face edge.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.76, c.y() + std::sin(a) * r * 0.76), r * 0.012, r * 0.012);
    }
    // The laurel arc has 0.6 r radius and is lowered by 0.02 r.
    laurel(p, QPointF(c.x(), c.y() + r * 0.02), r * 0.6, shade(m.base, 0.75));
    // numeral, embossed
    QFont f = serifFont(r * 0.62, QFont::Bold);
    const QPointF at(c.x(), c.y() + r * 0.2);
    // The first pass prints the numeral in plain light colour one pixel up and left. The main pass
    // covers it except along the top-left edges, which read as a raised highlight.
    fancyText(p, numeral, f, at + QPointF(-1, -1), m.light, m.light, m.light, 0);
    fancyText(p, numeral, f, at, shade(m.base, 0.85), m.dark, m.dark, 0.6, QColor(0, 0, 0, 0));
    // star over the numeral
    fillStar(p, QPointF(c.x(), c.y() - r * 0.47), r * 0.1, shade(m.base, 0.6));
    // gloss
    QPainterPath gloss;
    // The gloss ellipse covers the upper left of the face. The clip set below keeps it off the
    // rim, and the final restore removes the clip.
    gloss.addEllipse(QRectF(c.x() - r * 0.7, c.y() - r * 0.82, r * 1.2, r * 0.7));
    QLinearGradient gg(c.x(), c.y() - r * 0.82, c.x(), c.y() - r * 0.1);
    gg.setColorAt(0, QColor(255, 255, 255, 90));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath faceClip;
    faceClip.addEllipse(c, r * 0.84, r * 0.84);
    p.setClipPath(faceClip);
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawPath(gloss);
    p.restore();
}

}  // namespace

// Layout switches on height: 150 px and taller puts the strap line under the word, and anything
// lower puts it right of the word behind a vertical red rule.
QImage drawStudioLogo(QSize size)
{
    const int w = size.width(), h = size.height();
    QImage img = canvas(w, h, pal::ink);
    QPainter p(&img);
    setup(p);
    // background: a dark hall with a light falling from above the centre
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x1c, 0x24, 0x36), QColor(0x0b, 0x0e, 0x15));
    // The spotlight centre is 20% of the height above the top edge and a little left of middle, so
    // only its lower edge lights the image, fading to full transparency at 0.55 w.
    QRadialGradient spot(w * 0.42, -h * 0.2, w * 0.55);
    spot.setColorAt(0, QColor(0x6b, 0x7f, 0xa8, 90));
    spot.setColorAt(1, QColor(0x6b, 0x7f, 0xa8, 0));
    p.fillRect(QRectF(0, 0, w, h), spot);
    const bool large = h >= 150;
    const double markR = large ? h * 0.4 : h * 0.43;
    const double gap = large ? 44 : 22;
    const QString word = QStringLiteral("RINGWRIGHT");
    const QString strap = QStringLiteral("BOXING MANAGER");
    QFont wf = font(large ? 82 : 42, QFont::Black);
    wf.setLetterSpacing(QFont::AbsoluteSpacing, large ? 5 : 3);
    QFont sf = font(large ? 26 : 15, QFont::Bold);
    sf.setLetterSpacing(QFont::AbsoluteSpacing, large ? 14 : 7);
    // Metrics are taken after the letter spacing is set, so the measured widths include it.
    QFontMetricsF fm(wf), sfm(sf);
    const double wordW = fm.boundingRect(word).width();
    const double strapW = sfm.horizontalAdvance(strap);
    // lay the mark, the word (and, on the narrow logo, the strap line) out as one centred group
    const double groupW = 2 * markR + gap + wordW + (large ? 0 : 26 + 18 + strapW);
    const double left = (w - groupW) / 2.0;
    // The mark is centred vertically; the group is centred horizontally by left.
    const QPointF markC(left + markR, h / 2.0);
    ringMark(p, markC, markR);
    const double textLeft = markC.x() + markR + gap;
    // The large layout puts the baseline higher (0.58 h) to leave room for the rule and strap
    // beneath.
    const double base = large ? h * 0.58 : h * 0.66;
    QPainterPath wordPath;
    wordPath.addText(QPointF(textLeft, base), wf, word);
    // The shadow is drawn before the word so the fill covers it.
    softShadow(p, wordPath, QPointF(3, 4), large ? 6 : 3, 120);
    p.setPen(QPen(pal::goldDark, large ? 2.5 : 1.2));
    // The gradient spans cap top to baseline, so the quick light-to-gold change at 45–55% falls
    // across the middle of the capitals.
    QLinearGradient wg(0, base - fm.capHeight(), 0, base);
    wg.setColorAt(0, QColor(0xff, 0xf3, 0xc4));
    wg.setColorAt(0.45, pal::goldLight);
    wg.setColorAt(0.55, pal::gold);
    wg.setColorAt(1, QColor(0xb0, 0x78, 0x18));
    p.setBrush(wg);
    p.drawPath(wordPath);

    if (large) {
        // a red rule and the strap line under the word
        const double y = base + 24;
        // The rule is inset 2 px at each end. The strap box is 14 px wider than the word, the same
        // as the strap's letter spacing, so centring in it shifts the strap 7 px right.
        p.fillRect(QRectF(textLeft + 2, y, wordW - 4, 4), pal::red);
        p.setFont(sf);
        p.setPen(QColor(0xd8, 0xdd, 0xe6));
        p.drawText(QRectF(textLeft, y + 14, wordW + 14, 40), Qt::AlignHCenter | Qt::AlignTop, strap);
    } else {
        const double x = textLeft + wordW + 26;
        // The vertical rule is 3 px wide and runs from 28% to 72% of the height, centred.
        p.fillRect(QRectF(x, h * 0.28, 3, h * 0.44), pal::red);
        p.setFont(sf);
        p.setPen(QColor(0xd8, 0xdd, 0xe6));
        p.drawText(QRectF(x + 18, 0, strapW + 20, h), Qt::AlignVCenter | Qt::AlignLeft, strap);
    }
    // thin gold frame lines at the top and bottom edges
    p.fillRect(QRectF(0, 0, w, large ? 4 : 2), pal::gold);
    p.fillRect(QRectF(0, h - (large ? 4 : 2), w, large ? 4 : 2), pal::gold);
    p.end();
    return img;
}

// Kinds below 3 draw one medal with numeral 3 − kind (a negative kind gives a numeral above 3 in
// the default gold). Kind 3 and above draws all three medals.
QImage drawMedal(int kind)
{
    QImage img = canvas(320, 360, Qt::black);
    QPainter p(&img);
    setup(p);
    // a soft light behind the medals; the lower part stays black for the winner's name
    QRadialGradient glow(160, 120, 170);
    glow.setColorAt(0, QColor(0x3a, 0x34, 0x2a));
    glow.setColorAt(0.6, QColor(0x14, 0x12, 0x10));
    glow.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(QRectF(0, 0, 320, 360), glow);
    if (kind < 3) {
        const QPointF c(160, 138);
        // The ribbon attaches at 138 − 78 = 60, the medal's top, and runs up past the image's top
        // edge.
        ribbon(p, QPointF(160, c.y() - 78), 58, 0, 0);
        medalFace(p, c, 78, kind, QString::number(3 - kind));
    } else {
        const QPointF g(160, 112), s(72, 150), b(248, 150);
        // The side ribbons turn −14 and +14 degrees, so they fan outward toward the top.
        ribbon(p, QPointF(s.x(), s.y() - 52), 38, 0, -14);
        ribbon(p, QPointF(b.x(), b.y() - 52), 38, 0, 14);
        // All ribbons come before any face so no ribbon crosses a medal. The gold ribbon is last
        // so it lies over the side ones.
        ribbon(p, QPointF(g.x(), g.y() - 62), 46, 0, 0);
        medalFace(p, s, 52, 1, QStringLiteral("2"));
        medalFace(p, b, 52, 0, QStringLiteral("3"));
        // Gold is drawn last, larger and higher. It spans x 98–222 and so covers the inner edges
        // of silver (20–124) and bronze (196–300).
        medalFace(p, g, 62, 2, QStringLiteral("1"));
    }
    // a faint floor line far below the name
    QLinearGradient floor(0, 300, 0, 360);
    floor.setColorAt(0, QColor(0, 0, 0, 0));
    floor.setColorAt(1, QColor(0x20, 0x1c, 0x16));
    p.fillRect(QRectF(0, 300, 320, 60), floor);
    p.end();
    return img;
}

QImage drawBloodDrop()
{
    QImage img = canvas(25, 25, pal::ink);
    QPainter p(&img);
    setup(p);
    verticalGradient(p, QRectF(0, 0, 25, 25), QColor(0x24, 0x29, 0x33), QColor(0x14, 0x17, 0x1d));
    // The drop is symmetric about x = 12.5, with its point at y = 2.5 and its round bottom at y =
    // 22.5.
    QPainterPath drop;
    drop.moveTo(12.5, 2.5);
    drop.cubicTo(14, 7, 19.5, 11, 19.5, 15.5);
    drop.cubicTo(19.5, 19.5, 16.3, 22.5, 12.5, 22.5);
    drop.cubicTo(8.7, 22.5, 5.5, 19.5, 5.5, 15.5);
    drop.cubicTo(5.5, 11, 11, 7, 12.5, 2.5);
    // The gradient centre and the white highlight both sit left of the drop's axis, so light seems
    // to come from the left.
    QRadialGradient g(10.5, 13.5, 10);
    g.setColorAt(0, QColor(0xe8, 0x2a, 0x2a));
    g.setColorAt(0.6, QColor(0xa8, 0x0c, 0x12));
    g.setColorAt(1, QColor(0x5c, 0x04, 0x08));
    p.setPen(QPen(QColor(0x40, 0x02, 0x05), 0.8));
    p.setBrush(g);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(10, 15), 1.6, 2.6);
    p.end();
    return img;
}

QImage drawMagazineTitle()
{
    const int w = 661, h = 100;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0x2a, 0x08, 0x0c));
    bg.setColorAt(0.55, QColor(0x5a, 0x0d, 0x14));
    bg.setColorAt(1, QColor(0x22, 0x05, 0x08));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // darker ends, where the issue's date is written in light yellow
    QLinearGradient ends(0, 0, w, 0);
    ends.setColorAt(0, QColor(0, 0, 0, 150));
    ends.setColorAt(0.24, QColor(0, 0, 0, 0));
    ends.setColorAt(0.76, QColor(0, 0, 0, 0));
    ends.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, w, h), ends);
    // halftone dots in the middle, as printed
    p.setPen(Qt::NoPen);
    // A halftone grid: rows every 6 px from y 6, columns from 150 to 510, the ends being left to
    // the darkened margins.
    for (int y = 6; y < h; y += 6) {
        for (int x = 150; x < w - 150; x += 6) {
            // d is an elliptical distance from the middle (200 px wide, 60 px tall per unit), so
            // dots shrink toward an ellipse. At the centre r = 1.32. At x 150, y 50, d ≈ 0.90 and
            // r ≈ 0.33. At x 150, y 96, d ≈ 1.18 and r ≈ 0.02, under 0.1, so it is skipped.
            const double d = std::hypot((x - w / 2.0) / 200.0, (y - h / 2.0) / 60.0);
            const double r = std::max(0.0, 1.2 - d) * 1.1;
            if (r > 0.1) {
                p.setBrush(QColor(255, 120, 120, 26));
                // Rows where y / 6 is odd shift 3 px, half the pitch, which staggers the grid as
                // in print.
                p.drawEllipse(QPointF(x + (y / 6 % 2) * 3, y), r, r);
            }
        }
    }
    // Two 2 px gold lines, at y 3–5 and 95–97.
    p.fillRect(QRectF(0, 3, w, 2), pal::gold);
    p.fillRect(QRectF(0, h - 5, w, 2), pal::gold);
    // the title
    QFont tf = font(60, QFont::Black, true);
    tf.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPointF at(w / 2.0, 64);
    QPainterPath title = textPath(QStringLiteral("GLOVELINE"), tf, at);
    softShadow(p, title, QPointF(3, 3), 4, 150);
    // A 5 px dark stroke with no fill is drawn first. The fill drawn next covers its inner half,
    // leaving the outer half as a dark border under the thin red pen.
    p.setPen(QPen(QColor(0x1a, 0x02, 0x04), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    // The gradient has a sharp step from 50% to 52%, that is at about y 42–43 on its 18–66 span,
    // which gives the letters a horizon.
    QLinearGradient tg(0, 18, 0, 66);
    tg.setColorAt(0, Qt::white);
    tg.setColorAt(0.5, QColor(0xf6, 0xee, 0xdc));
    tg.setColorAt(0.52, QColor(0xe4, 0xd6, 0xb8));
    tg.setColorAt(1, QColor(0xc9, 0xb4, 0x8a));
    p.setPen(QPen(pal::red, 1.2));
    p.setBrush(tg);
    p.drawPath(title);
    QFont sf = font(11, QFont::Bold);
    sf.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(sf);
    p.setPen(pal::goldLight);
    // The subtitle line sits in the 18 px below the title's 64 px baseline, above the lower gold
    // line.
    p.drawText(QRectF(0, 71, w, 18), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("THE WORLD OF PROFESSIONAL BOXING"));
    p.end();
    return img;
}

QImage drawRing()
{
    const int w = 443, h = 368;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    // The centre is (222, 184). The ring square reaches 182 px each way, so the apron covers x
    // 40–404 and y 2–366.
    const QPointF c(222, 184);
    // the arena floor around the ring, in shadow
    QRadialGradient floor(c, 320);
    floor.setColorAt(0, QColor(0x30, 0x34, 0x3e));
    floor.setColorAt(1, QColor(0x0c, 0x0e, 0x12));
    p.fillRect(QRectF(0, 0, w, h), floor);
    // ringside: press tables along the left and right
    for (int side : {-1, 1}) {
        // The tables are 26 px wide at x 4 and x 413, outside the apron. Each holds 8 seats, 36 px
        // apart, from y 62.
        const double x = side < 0 ? 4 : w - 30;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x1d, 0x24));
        p.drawRoundedRect(QRectF(x, 40, 26, h - 80), 3, 3);
        for (int i = 0; i < 8; ++i) {
            p.setBrush(QColor(0x3a, 0x40, 0x4c));
            p.drawEllipse(QPointF(x + 13, 62 + i * 36), 5, 5);
        }
    }
    const double apron = 182, ropeR = 170;
    // apron with a blue skirt edge
    QRectF apronR(c.x() - apron, c.y() - apron, apron * 2, apron * 2);
    p.setBrush(QColor(0x1d, 0x3a, 0x6e));
    p.drawRect(apronR);
    // The canvas is inset 4 px, leaving a 4 px blue skirt showing around it.
    QRectF canvasR = apronR.adjusted(4, 4, -4, -4);
    QRadialGradient cg(c, apron * 1.25);
    cg.setColorAt(0, QColor(0xee, 0xea, 0xe0));
    cg.setColorAt(0.7, QColor(0xd8, 0xd2, 0xc4));
    cg.setColorAt(1, QColor(0xa8, 0xa2, 0x96));
    p.setBrush(cg);
    p.drawRect(canvasR);
    // canvas texture: a faint weave
    p.setPen(QPen(QColor(0, 0, 0, 10), 1));
    // Faint 1 px lines every 4 px in both directions, with alpha 10, make the weave.
    for (double x = canvasR.left(); x < canvasR.right(); x += 4)
        p.drawLine(QPointF(x, canvasR.top()), QPointF(x, canvasR.bottom()));
    for (double y = canvasR.top(); y < canvasR.bottom(); y += 4)
        p.drawLine(QPointF(canvasR.left(), y), QPointF(canvasR.right(), y));
    // the centre mark: our ring emblem printed faintly on the canvas
    p.save();
    // The whole emblem is drawn at 10% opacity; the restore brings opacity back to full for the
    // rest.
    p.setOpacity(0.1);
    ringMark(p, c, 70);
    p.restore();
    // the corners' canvas patches in the corner colours
    auto cornerTint = [&](QPointF corner, QColor col) {
        QRadialGradient t(corner, 70);
        col.setAlpha(70);
        t.setColorAt(0, col);
        col.setAlpha(0);
        t.setColorAt(1, col);
        p.fillRect(canvasR, t);
    };
    // With y growing downward, the red corner is bottom-left and blue top-right. n1 (top-left) and
    // n2 (bottom-right) are the neutral corners.
    const QPointF red(c.x() - ropeR, c.y() + ropeR), blue(c.x() + ropeR, c.y() - ropeR),
        n1(c.x() - ropeR, c.y() - ropeR), n2(c.x() + ropeR, c.y() + ropeR);
    cornerTint(red, QColor(0xc0, 0x20, 0x20));
    cornerTint(blue, QColor(0x20, 0x50, 0xc0));
    // ropes: three on each side, seen from above they lie almost on one line; the shadow falls inward
    const QColor ropeCols[] = {QColor(0xc8, 0x1e, 0x26), QColor(0xf4, 0xf4, 0xf4), QColor(0x1f, 0x4a, 0x9a)};
    QRectF rr(c.x() - ropeR, c.y() - ropeR, ropeR * 2, ropeR * 2);
    // Ropes go from i = 2 (6 px outside ropeR, blue) to i = 0 (at ropeR, red), so inner ropes are
    // painted over the outer ones' shadows. Each rope takes four passes: shadow offset (4, 5), a
    // dark 4.2 px core, a 2.6 px colour line, and a 0.8 px highlight.
    for (int i = 2; i >= 0; --i) {
        QRectF r = rr.adjusted(-i * 3.0, -i * 3.0, i * 3.0, i * 3.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 45), 4));
        p.drawRect(r.translated(4, 5));
        p.setPen(QPen(shade(ropeCols[i], 0.6), 4.2));
        p.drawRect(r);
        p.setPen(QPen(ropeCols[i], 2.6));
        p.drawRect(r);
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
        // Moving all four edges by −0.7 shifts the rectangle up-left without resizing it, putting
        // the highlight on the upper-left side of each rope.
        p.drawRect(r.adjusted(-0.7, -0.7, -0.7, -0.7));
    }
    // corner posts with their pads
    auto post = [&](QPointF pt, QColor col) {
        radialGlow(p, pt + QPointF(4, 5), 16, QColor(0, 0, 0, 110), QColor(0, 0, 0, 0));
        QRadialGradient g(pt - QPointF(3, 3), 13);
        g.setColorAt(0, shade(col, 1.5));
        g.setColorAt(0.7, col);
        g.setColorAt(1, shade(col, 0.55));
        p.setPen(QPen(shade(col, 0.4), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(pt.x() - 11, pt.y() - 11, 22, 22), 6, 6);
    };
    // Posts are drawn after the ropes so the pads cover the rope corners.
    post(red, QColor(0xc8, 0x1e, 0x26));
    post(blue, QColor(0x24, 0x55, 0xb8));
    post(n1, QColor(0xe8, 0xe8, 0xe8));
    post(n2, QColor(0xe8, 0xe8, 0xe8));
    // the light from above: brighter in the middle
    QRadialGradient light(c, 260);
    light.setColorAt(0, QColor(255, 250, 235, 30));
    light.setColorAt(0.6, QColor(255, 250, 235, 0));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 0, w, h), light);
    p.end();
    return img;
}

QImage drawEmailBanner()
{
    const int w = 79, h = 32;
    QImage img = canvas(w, h, pal::navy);
    QPainter p(&img);
    setup(p);
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x2f, 0x55, 0x94), QColor(0x16, 0x2b, 0x52));
    p.fillRect(QRectF(0, h - 2, w, 2), pal::gold);
    // envelope
    QRectF env(5, 8, 22, 15);
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb8), 1));
    p.setBrush(QColor(0xf6, 0xf4, 0xee));
    p.drawRoundedRect(env, 1.5, 1.5);
    QPainterPath flap;
    flap.moveTo(env.topLeft() + QPointF(0.5, 0.5));
    flap.lineTo(env.center().x(), env.top() + 8.5);
    flap.lineTo(env.topRight() + QPointF(-0.5, 0.5));
    p.setPen(QPen(QColor(0x7a, 0x86, 0x98), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    QFont f = font(13, QFont::Bold);
    p.setFont(f);
    // The word is drawn twice: a half-transparent dark copy 1 px right and down as a shadow, then
    // white, starting at x 30 just after the envelope.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRectF(31, 1, w - 31, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Mail"));
    p.setPen(Qt::white);
    p.drawText(QRectF(30, 0, w - 30, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Mail"));
    p.end();
    return img;
}

QImage drawBelt(bool ubc)
{
    const int w = 135, h = 60;
    QImage img = canvas(w, h, pal::ink);
    QPainter p(&img);
    setup(p);
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x22, 0x27, 0x31), QColor(0x10, 0x12, 0x17));
    // The ubc flag picks a red strap, navy centre, red jewels and the letters; otherwise it picks
    // green with a globe.
    const QColor strap = ubc ? QColor(0x9a, 0x12, 0x1a) : QColor(0x14, 0x5a, 0x36);
    // the strap curves slightly, as a belt laid on a table
    QPainterPath band;
    // Both edges are quadratic curves with the control 7 px above the ends. The curve's midpoint
    // rises half that, so the top edge goes 20 → 16.5 → 20 and the bottom 41 → 37.5 → 41, a 21 px
    // band arched 3.5 px.
    band.moveTo(0, 20);
    band.quadTo(w / 2.0, 13, w, 20);
    band.lineTo(w, 41);
    band.quadTo(w / 2.0, 34, 0, 41);
    band.closeSubpath();
    QLinearGradient sg(0, 14, 0, 42);
    sg.setColorAt(0, shade(strap, 1.35));
    sg.setColorAt(0.5, strap);
    sg.setColorAt(1, shade(strap, 0.55));
    p.setPen(QPen(shade(strap, 0.4), 1));
    p.setBrush(sg);
    p.drawPath(band);
    // stitching
    p.setPen(QPen(QColor(0xf0, 0xd8, 0x90, 160), 0.8, Qt::DashLine));
    QPainterPath st1, st2;
    // Each stitch line repeats its edge's curve 3 px inside the strap.
    st1.moveTo(0, 23);
    st1.quadTo(w / 2.0, 16, w, 23);
    st2.moveTo(0, 38);
    st2.quadTo(w / 2.0, 31, w, 38);
    p.setBrush(Qt::NoBrush);
    p.drawPath(st1);
    p.drawPath(st2);
    // side plates
    for (double x : {22.0, 113.0}) {
        QRectF sp(x - 9, 19, 18, 20);
        p.setPen(QPen(pal::goldDark, 0.8));
        p.setBrush(metalGradient(sp.topLeft(), sp.bottomRight(), pal::gold));
        p.drawRoundedRect(sp, 3, 3);
        fillStar(p, sp.center(), 5, shade(pal::gold, 0.6));
    }
    // the centre plate
    const QPointF c(w / 2.0, 28.5);
    QPainterPath plate;
    // Starting at 22.5 degrees and stepping 45 puts flat sides at top, bottom, left and right. The
    // 27 × 24 radii stretch the octagon sideways; its top and bottom are about 22 px from c.
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + i * 45) * M_PI / 180;
        const QPointF pt(c.x() + 27 * std::cos(a), c.y() + 24 * std::sin(a));
        if (i == 0)
            plate.moveTo(pt);
        else
            plate.lineTo(pt);
    }
    plate.closeSubpath();
    // The shadow is drawn before the plate so the plate covers it.
    softShadow(p, plate, QPointF(1, 2), 2, 120);
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(metalGradient(QPointF(c.x() - 25, c.y() - 24), QPointF(c.x() + 25, c.y() + 24), pal::gold));
    p.drawPath(plate);
    const QColor centre = ubc ? pal::navy : QColor(0x15, 0x5e, 0x38);
    QRadialGradient cg(c - QPointF(4, 4), 18);
    cg.setColorAt(0, shade(centre, 1.5));
    cg.setColorAt(1, shade(centre, 0.7));
    p.setPen(QPen(pal::goldLight, 1.2));
    p.setBrush(cg);
    p.drawEllipse(c, 15, 15);
    if (ubc) {
        QFont f = font(10.5, QFont::Black);
        p.setFont(f);
        p.setPen(pal::goldLight);
        // The letters fill a 30 × 16 box centred on c, with small stars 10 px above and 10.5 px
        // below.
        p.drawText(QRectF(c.x() - 15, c.y() - 8, 30, 16), Qt::AlignCenter, QStringLiteral("UBC"));
        fillStar(p, QPointF(c.x(), c.y() - 10), 2.6, pal::goldLight);
        fillStar(p, QPointF(c.x(), c.y() + 10.5), 2.6, pal::goldLight);
    } else {
        // a globe
        p.setPen(QPen(pal::goldLight, 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 10, 10);
        // The globe has a 10 px outline, a 9 × 20 meridian ellipse, an equator and an axis.
        p.drawEllipse(QRectF(c.x() - 4.5, c.y() - 10, 9, 20));
        p.drawLine(QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 10), QPointF(c.x(), c.y() + 10));
        // drawArc takes sixteenths of a degree: start 20 and span 140 degrees trace the upper part
        // of a flat ellipse in the top half, a latitude line.
        p.drawArc(QRectF(c.x() - 9, c.y() - 9, 18, 9), 20 * 16, 140 * 16);
    }
    // jewels around the centre
    for (int i = 0; i < 8; ++i) {
        // Eight jewels sit on a 20.5 × 18 ellipse between the 15 px disc and the plate edge. Even
        // indices (0, 90, 180, 270 degrees) take the colour, and odd ones (the diagonals) are
        // white.
        const double a = (i * 45) * M_PI / 180;
        const QPointF pt(c.x() + 20.5 * std::cos(a), c.y() + 18 * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(0xff, 0xff, 0xff, 220) : (ubc ? QColor(0xd0, 0x20, 0x30) : QColor(0x20, 0xb0, 0x60)));
        p.drawEllipse(pt, 1.8, 1.8);
    }
    p.end();
    return img;
}

QImage drawWebTitle()
{
    // The band over the web pages: the ropes of a ring on a dark ground, under a gold rule.
    const int w = 661, h = 41;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x2a, 0x2e, 0x36), QColor(0x12, 0x14, 0x1a));
    const QColor ropes[] = {QColor(0xc8, 0x26, 0x2e), QColor(0xee, 0xee, 0xee), QColor(0x24, 0x4c, 0x9a)};
    for (int i = 0; i < 3; ++i) {
        // The ropes are centred at y 9, 19 and 29, each a 5 px band.
        const double y = 9 + i * 10;
        QLinearGradient rg(0, y - 2.5, 0, y + 2.5);
        rg.setColorAt(0, shade(ropes[i], 1.3));
        rg.setColorAt(0.5, ropes[i]);
        rg.setColorAt(1, shade(ropes[i], 0.5));
        p.fillRect(QRectF(0, y - 2.5, w, 5), rg);
        // the twist of the rope
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        // Diagonal strokes every 8 px mark the twist. Only the middle rope (i = 1) starts 4 px
        // later, so the neighbouring ropes' twists are staggered.
        for (double x = (i % 2) * 4; x < w; x += 8) p.drawLine(QPointF(x, y + 2.5), QPointF(x + 4, y - 2.5));
    }
    // the rope ties, where the ropes meet a post
    for (double x : {110.0, 330.5, 551.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0d, 0x10, 200));
        p.drawRect(QRectF(x - 3, 4, 6, 31));
    }
    p.fillRect(QRectF(0, h - 2, w, 2), pal::gold);
    p.end();
    return img;
}

QImage drawArrow(bool right)
{
    const int w = 100, h = 67;
    QImage img = canvas(w, h, Qt::transparent);
    QPainter p(&img);
    setup(p);
    QPainterPath a;
    // pointing right; mirrored below for the left arrow
    a.moveTo(8, 24);
    a.lineTo(52, 24);
    a.lineTo(52, 9);
    a.lineTo(90, 33.5);
    a.lineTo(52, 58);
    a.lineTo(52, 43);
    a.lineTo(8, 43);
    a.closeSubpath();
    QPainterPathStroker rounder;
    rounder.setWidth(6);
    rounder.setJoinStyle(Qt::RoundJoin);
    // Uniting the shape with its 6 px round-joined stroke grows it by 3 px all round and rounds
    // the corners, giving x 5–93 and y 6–61, the span the fill gradient below uses.
    a = a.united(rounder.createStroke(a)).simplified();
    if (!right) {
        QTransform m;
        // Translate then scale maps each point x to w − x, so the tip at 90 lands at 10 and the
        // arrow points left.
        m.translate(w, 0);
        m.scale(-1, 1);
        a = m.map(a);
    }
    softShadow(p, a, QPointF(2, 3), 3, 130);
    QLinearGradient g(0, 6, 0, 61);
    g.setColorAt(0, QColor(0xf2, 0x5a, 0x4a));
    g.setColorAt(0.5, pal::red);
    g.setColorAt(1, pal::redDark);
    p.setPen(QPen(QColor(0x40, 0x06, 0x0a), 2));
    p.setBrush(g);
    p.drawPath(a);
    // gloss on the upper half
    p.save();
    // The gloss is clipped to the arrow and fills the top 33 px, about half the 67 px height. The
    // restore removes the clip before the outline.
    p.setClipPath(a);
    QLinearGradient gl(0, 6, 0, 34);
    gl.setColorAt(0, QColor(255, 255, 255, 120));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, 33), gl);
    p.restore();
    // A 1.2 px gold line on the centre of the 2 px dark edge leaves a dark fringe of about 0.4 px
    // on either side.
    p.setPen(QPen(pal::goldLight, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a.translated(0, 0));
    p.end();
    return img;
}

QImage drawFederationTitle(bool ubc)
{
    const int w = 320, h = 120;
    QImage img = canvas(w, h, Qt::transparent);
    QPainter p(&img);
    setup(p);
    // The ubc flag picks the navy body, "UBC" letters and a two-line name; otherwise a green body
    // and a letters-only wordmark.
    const QColor body = ubc ? pal::navy : QColor(0x1a, 0x5e, 0x3a);
    // kept narrow and low at the top of its box: on the fight bill the key stands to its
    // right and the date line below it, on the DOD page the headings below it
    QRectF plate(6, 4, 248, 66);
    QPainterPath shape;
    shape.addRoundedRect(plate, 14, 14);
    softShadow(p, shape, QPointF(3, 4), 5, 150);
    QLinearGradient bg(plate.topLeft(), plate.bottomLeft());
    bg.setColorAt(0, shade(body, 1.35));
    bg.setColorAt(0.5, body);
    bg.setColorAt(1, shade(body, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(shape);
    // gold frame, double line
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metalGradient(plate.topLeft(), plate.bottomRight(), pal::gold), 3.5));
    p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 13, 13);
    p.setPen(QPen(QColor(0xf6, 0xdc, 0x8a, 150), 1));
    p.drawRoundedRect(plate.adjusted(6, 6, -6, -6), 9, 9);
    // the seal
    const QPointF sc(plate.left() + 38, plate.center().y());
    const double sr = 27;
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(metalGradient(QPointF(sc.x() - sr, sc.y() - sr), QPointF(sc.x() + sr, sc.y() + sr), pal::gold));
    p.drawEllipse(sc, sr, sr);
    QRadialGradient sg(sc - QPointF(6, 8), sr);
    sg.setColorAt(0, shade(body, 1.6));
    sg.setColorAt(1, shade(body, 0.8));
    p.setBrush(sg);
    p.setPen(QPen(pal::goldLight, 1));
    p.drawEllipse(sc, sr - 6, sr - 6);
    // the seal carries the federation's letters under an arc of stars
    const QString letters = ubc ? QStringLiteral("UBC") : QStringLiteral("DOD");
    {
        QFont f = font(15, QFont::Black);
        p.setFont(f);
        // The letters are drawn twice: a dark copy 1 px down-right, then gold.
        p.setPen(QColor(0, 0, 0, 120));
        p.drawText(QRectF(sc.x() - 26, sc.y() - 11, 54, 24), Qt::AlignCenter, letters);
        p.setPen(pal::goldLight);
        p.drawText(QRectF(sc.x() - 27, sc.y() - 12, 54, 24), Qt::AlignCenter, letters);
        for (int i = 0; i < 5; ++i) {
            // The five stars sit at −142, −116, −90, −64 and −38 degrees, an arc over the letters
            // 14.5 px from the centre. One more star sits 14.5 px below the centre.
            const double a = (-90 + (i - 2) * 26) * M_PI / 180.0;
            fillStar(p, QPointF(sc.x() + std::cos(a) * 14.5, sc.y() + std::sin(a) * 14.5), 2.4, pal::goldLight);
        }
        fillStar(p, QPointF(sc.x(), sc.y() + 14.5), 2.4, pal::goldLight);
    }
    // the name
    const double tx = plate.left() + 76;
    // The name starts at x 82 and may use up to 254 − 16 − 82 = 156 px.
    const double room = plate.right() - 16 - tx;
    // Each line is drawn as a 3 px dark stroke of the path shifted (1.5, 2) for a shadow, then
    // filled with no pen. The gradient runs from 0.75 of the pixel size above the baseline down to
    // the baseline.
    auto line = [&](const QString& t, const QFont& f, double x, double y, const QColor& top, const QColor& bottom) {
        QPainterPath path;
        path.addText(QPointF(x, y), f, t);
        p.setPen(QPen(QColor(0, 0, 0, 130), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(1.5, 2));
        QLinearGradient g(0, y - f.pixelSize() * 0.75, 0, y);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(path);
    };
    if (ubc) {
        const QString l1 = QStringLiteral("UNIFIED BOXING");
        const QString l2 = QStringLiteral("COUNCIL");
        QFont f1 = font(17, QFont::Black);
        QFont f2 = font(23, QFont::Black);
        f2.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        // both lines must stay inside the frame
        for (QFont* f : {&f1, &f2}) {
            const QString& t = f == &f1 ? l1 : l2;
            while (QFontMetricsF(*f).horizontalAdvance(t) > room && f->pixelSize() > 8) {
                f->setPixelSize(f->pixelSize() - 1);
                if (f->letterSpacing() > 1) f->setLetterSpacing(QFont::AbsoluteSpacing, f->letterSpacing() - 0.5);
            }
        }
        // The baselines fall at y 33 and 59 inside the 4–70 plate.
        line(l1, f1, tx, plate.top() + 29, Qt::white, QColor(0xd8, 0xe0, 0xea));
        line(l2, f2, tx, plate.top() + 55, pal::goldLight, pal::gold);
    } else {
        // the letters alone, large: a wordmark in the gold of the UBC's second line,
        // between two thin white rules
        QFont f = font(40, QFont::Black);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 7);
        while (QFontMetricsF(f).horizontalAdvance(letters) > room && f.pixelSize() > 8)
            f.setPixelSize(f.pixelSize() - 1);
        const QFontMetricsF fm(f);
        // the last letter's spacing is not part of the mark
        const double width = fm.horizontalAdvance(letters) - f.letterSpacing();
        const double x = tx + (room - width) / 2;
        // Adding half the cap height to the plate's mid-line centres the capitals vertically.
        const double baseline = plate.center().y() + fm.capHeight() / 2;
        line(letters, f, x, baseline, pal::goldLight, pal::gold);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
        const double gap = 6;
        // The rules span the same width as the letters, 6 px above the cap tops and 6 px below the
        // baseline.
        p.drawLine(QPointF(x, baseline - fm.capHeight() - gap), QPointF(x + width, baseline - fm.capHeight() - gap));
        p.drawLine(QPointF(x, baseline + gap), QPointF(x + width, baseline + gap));
    }
    p.end();
    return img;
}

}  // namespace pg
