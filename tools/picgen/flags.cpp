// The nations' flags, drawn from their designs on a 158 x 66 field.
// Emblems are placed relative to the flag's height so that round shapes stay round
// on this wide field; the hoist is on the left.
#include "pictures.h"

#include "draw.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace pg {
namespace {

using Painter = QPainter;

// Width and height of the drawing surface, copied from the requested image size in drawFlag and
// passed by value to every flag function. Emblem geometry is mostly scaled from h alone, so
// circles and stars keep their shape whatever the width.
struct Field {
    double w, h;
};

// Stacks bands from top to bottom, each band's height being its weight's share of the total. With
// no weights every band gets an equal share. When weights are given, the list must be at least as
// long as cols, because it is indexed alongside it. Example: weights {2, 1, 1} on h = 66 give
// heights 33, 16.5 and 16.5.
void hStripes(Painter& p, Field f, const std::vector<QColor>& cols, const std::vector<double>& weights = {})
{
    double total = 0;
    for (size_t i = 0; i < cols.size(); ++i) total += weights.empty() ? 1.0 : weights[i];
    double y = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const double hh = f.h * (weights.empty() ? 1.0 : weights[i]) / total;
        // The extra 0.6 pixel makes each band overlap the next. Fractional or antialiased edges
        // then leave no hairline of the white background between stripes; the next band paints
        // over the overlap, and the last band's extra falls off the field.
        p.fillRect(QRectF(0, y, f.w, hh + 0.6), cols[i]);
        // The position advances by the unpadded height, so the padding never accumulates and the
        // last band still ends at f.h.
        y += hh;
    }
}

// The vertical counterpart of hStripes: columns run from the hoist at x = 0 towards the fly, with
// the same weights rule and the same 0.6 pixel overlap. Example: three equal columns on w = 158
// are 52.67 pixels wide each.
void vStripes(Painter& p, Field f, const std::vector<QColor>& cols, const std::vector<double>& weights = {})
{
    double total = 0;
    for (size_t i = 0; i < cols.size(); ++i) total += weights.empty() ? 1.0 : weights[i];
    double x = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const double ww = f.w * (weights.empty() ? 1.0 : weights[i]) / total;
        p.fillRect(QRectF(x, 0, ww + 0.6, f.h), cols[i]);
        x += ww;
    }
}

// A Nordic cross; `unit` is the field height's share of one cross unit.
void nordicCross(Painter& p, Field f, double crossX, double crossW, const QColor& c)
{
    // The vertical arm starts crossX from the hoist, while the horizontal arm is always centred on
    // the height. The cross therefore sits towards the hoist whenever crossX is less than (w -
    // crossW) / 2. Example for Denmark: u = 66 / 28 ≈ 2.357, so the vertical arm spans x 28.3 to
    // 37.7 and the horizontal arm spans y (66 - 9.43) / 2 = 28.3 to 37.7.
    p.fillRect(QRectF(crossX, 0, crossW, f.h), c);
    p.fillRect(QRectF(0, (f.h - crossW) / 2, f.w, crossW), c);
}

// Moves to the first point, draws straight lines through the rest in order, then closes back to
// the first. Fewer than three points enclose no area.
QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Leaves the painter with NoPen and this brush. Later plain drawEllipse calls, such as the Brazil
// globe and the Philippines sun disc, are drawn without an outline because of that state.
void fillPath(Painter& p, const QPainterPath& path, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// A crescent: the outer disc minus an inner disc shifted toward the opening.
QPainterPath crescent(QPointF c, double rOuter, double rInner, double shift, double angleDeg = 0)
{
    // The crescent opens towards the side the inner disc is shifted to. An angle of 0 shifts it
    // towards the fly, and y grows downwards for other angles. Example for Algeria with g = 66: an
    // outer radius of 17.8 minus an inner radius of 14.2 whose centre lies 4.6 pixels to the
    // right.
    QPainterPath outer, inner;
    outer.addEllipse(c, rOuter, rOuter);
    const double a = angleDeg * M_PI / 180.0;
    inner.addEllipse(QPointF(c.x() + shift * std::cos(a), c.y() + shift * std::sin(a)), rInner, rInner);
    // Subtracting the paths yields one fill area, so the result can be filled in a single pass
    // with no even-odd fill artefacts.
    return outer.subtracted(inner);
}

// A band of width `width` along the line a-b, long enough to leave the field.
QPainterPath band(QPointF a, QPointF b, double width)
{
    QPainterPath line;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // a and b must differ, because the unit direction divides by this length.
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    // Each end is pushed 400 pixels past a and b, so the flat caps fall outside any field of the
    // sizes used here. Only the band's sides remain visible.
    const double ext = 400;
    line.moveTo(a.x() - ux * ext, a.y() - uy * ext);
    line.lineTo(b.x() + ux * ext, b.y() + uy * ext);
    QPainterPathStroker s;
    // The stroke width is centred on the line, so the band reaches width / 2 on either side of
    // a-b.
    s.setWidth(width);
    s.setCapStyle(Qt::FlatCap);
    return s.createStroke(line);
}

// The sun with a face-less disc and alternating straight and wavy rays (Argentina, Uruguay).
void sunOfMay(Painter& p, QPointF c, double r, const QColor& fill, const QColor& edge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sixteen rays are drawn before the disc, so the disc later covers their bases. Each ray is a
    // triangle from two points on a circle of 0.8 r to a tip at 2 r for even i or 1.8 r for odd i.
    for (int i = 0; i < 16; ++i) {
        // Steps of 22.5 degrees. The minus pi / 2 points ray 0 straight up, because screen y grows
        // downwards.
        const double a = i * M_PI / 8.0 - M_PI / 2;
        const bool straight = i % 2 == 0;
        const double len = straight ? r * 2.0 : r * 1.8;
        QPainterPath ray;
        // Half the base angle in radians. The longer, even rays get wider bases (0.16) than the
        // shorter, odd rays (0.11), so the two kinds differ in width as well as length.
        const double half = straight ? 0.16 : 0.11;
        ray.moveTo(c.x() + r * 0.8 * std::cos(a - half), c.y() + r * 0.8 * std::sin(a - half));
        ray.lineTo(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
        ray.lineTo(c.x() + r * 0.8 * std::cos(a + half), c.y() + r * 0.8 * std::sin(a + half));
        ray.closeSubpath();
        p.setPen(QPen(edge, 0.5));
        p.setBrush(fill);
        p.drawPath(ray);
    }
    p.setPen(QPen(edge, 0.8));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    // Restoring limits the antialiasing hint to the sun, whatever state the caller had.
    p.restore();
}

// Draws the canton inside rect r and scales every width from r's height. On Australia's 66 x 33
// canton, h = 33, so the white saltire is 6.6 wide and the red cross 6.6 wide.
void unionJack(Painter& p, QRectF r)
{
    const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
    p.save();
    // IntersectClip keeps any clip the caller already set. The bands from band() reach 400 pixels
    // beyond the canton and must be cut at its edges.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, blue);
    const double h = r.height();
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight(), c = r.center();
    // The white saltire follows both diagonals of r, each 0.2 h wide, and the red arms below are
    // drawn over it.
    fillPath(p, band(tl, br, h * 0.2), Qt::white);
    fillPath(p, band(bl, tr, h * 0.2), Qt::white);
    // St Patrick's saltire, counterchanged: each arm's red lies to one side of the diagonal.
    auto arm = [&](QPointF corner, QPointF offsetDir) {
        const double len = std::hypot(offsetDir.x(), offsetDir.y());
        const QPointF o(offsetDir.x() / len * h * 0.0333, offsetDir.y() / len * h * 0.0333);
        QPainterPath line;
        line.moveTo(c + o);
        line.lineTo(corner + o + (corner - c) * 0.2);
        QPainterPathStroker s;
        s.setWidth(h * 0.0667);
        s.setCapStyle(Qt::FlatCap);
        QPainterPath quad;
        quad.addRect(QRectF(std::min(c.x(), corner.x()), std::min(c.y(), corner.y()), std::abs(corner.x() - c.x()),
                            std::abs(corner.y() - c.y())));
        fillPath(p, s.createStroke(line).intersected(quad), red);
    };
    // Each offset lies on the same side of its arm's outward direction from the centre. For
    // example, (-1, 1) against (-1, -1) gives the same turn as (1, -1) against (1, 1), so the four
    // red arms form a rotational pattern.
    arm(tl, QPointF(-1, 1));
    arm(tr, QPointF(-1, -1));
    arm(br, QPointF(1, -1));
    arm(bl, QPointF(1, 1));
    // St George's cross with its white border.
    p.fillRect(QRectF(c.x() - h / 6, r.top(), h / 3, h), Qt::white);
    p.fillRect(QRectF(r.left(), c.y() - h / 6, r.width(), h / 3), Qt::white);
    // The red arms are h / 5 wide over white arms h / 3 wide, which leaves a white border of (h /
    // 3 - h / 5) / 2 = h / 15 on each side.
    p.fillRect(QRectF(c.x() - h / 10, r.top(), h / 5, h), red);
    p.fillRect(QRectF(r.left(), c.y() - h / 10, r.width(), h / 5), red);
    p.restore();
}

// ---- emblems drawn with simple shapes ------------------------------------------------

void mapleLeaf(Painter& p, QPointF c, double s, const QColor& col)
{
    // Half outline (right side) in units of the leaf's half height; mirrored for the left.
    static const double half[][2] = {{0.00, -1.00}, {0.13, -0.74}, {0.30, -0.82}, {0.24, -0.30}, {0.46, -0.56},
                                     {0.52, -0.43}, {0.80, -0.49}, {0.70, -0.20}, {0.82, -0.14}, {0.44, 0.20},
                                     {0.50, 0.34},  {0.05, 0.28},  {0.06, 0.78},  {0.00, 0.78}};
    // The static table traces the right half, from the top tip at (0, -1) down to the stem at y
    // 0.78, in units of s. The left half is traced by walking the same points backwards with x
    // negated. The outline is therefore symmetric and ends back on the centre line. On Canada, s =
    // 0.4 h = 26.4, so the leaf reaches 26.4 pixels above its centre and about 20.6 below.
    QPainterPath path;
    // The point count comes from the array's size, so rows can be added to the table without
    // changing the loops.
    const int n = int(sizeof(half) / sizeof(half[0]));
    path.moveTo(c.x() + half[0][0] * s, c.y() + half[0][1] * s);
    for (int i = 1; i < n; ++i) path.lineTo(c.x() + half[i][0] * s, c.y() + half[i][1] * s);
    // The backward walk repeats the centre-line points at x = 0. simplified() below turns the
    // resulting outline into one outline that fills evenly.
    for (int i = n - 1; i >= 0; --i) path.lineTo(c.x() - half[i][0] * s, c.y() + half[i][1] * s);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fillPath(p, path.simplified(), col);
    p.restore();
}

// A simple bird of prey in flight, wings raised; used small on several flags.
QPainterPath eagleSpread(QPointF c, double s)
{
    // Builds the outline in units of s around c and leaves the drawing to the caller. The wing
    // tips reach x ±1.0 s and the tail reaches 0.6 s below. The right side is traced from the head
    // over the wing, down the body, to the tail. The left side then mirrors it back up to the
    // head.
    QPainterPath path;
    auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
    path.moveTo(P(0, -0.55));
    path.cubicTo(P(0.12, -0.55), P(0.14, -0.4), P(0.12, -0.3));
    path.cubicTo(P(0.35, -0.45), P(0.7, -0.75), P(1.0, -0.7));
    path.lineTo(P(0.85, -0.55));
    path.lineTo(P(0.95, -0.45));
    path.lineTo(P(0.75, -0.35));
    path.lineTo(P(0.85, -0.25));
    path.cubicTo(P(0.55, -0.12), P(0.3, 0.0), P(0.16, 0.1));
    path.lineTo(P(0.3, 0.55));
    path.lineTo(P(0.08, 0.42));
    path.lineTo(P(0.0, 0.6));
    path.lineTo(P(-0.08, 0.42));
    path.lineTo(P(-0.3, 0.55));
    path.lineTo(P(-0.16, 0.1));
    path.cubicTo(P(-0.3, 0.0), P(-0.55, -0.12), P(-0.85, -0.25));
    path.lineTo(P(-0.75, -0.35));
    path.lineTo(P(-0.95, -0.45));
    path.lineTo(P(-0.85, -0.55));
    path.lineTo(P(-1.0, -0.7));
    path.cubicTo(P(-0.7, -0.75), P(-0.35, -0.45), P(-0.12, -0.3));
    path.cubicTo(P(-0.14, -0.4), P(-0.12, -0.55), P(0, -0.55));
    path.closeSubpath();
    return path;
}

// The dragon is made of separate paths (body, neck, head, horn, wing, tongue, legs, claws and
// tail), all in one red. They overlap at the joins rather than being merged. Coordinates are units
// of a 100 x 70 box whose top-left corner is o, multiplied by s. For Wales, s = 66 / 74 ≈ 0.89, so
// the box is about 89 x 62 pixels.
void welshDragon(Painter& p, QPointF o, double s)
{
    // Drawn in a 100 x 70 box at origin o, scaled by s; the dragon walks toward the hoist.
    const QColor red(0xd3, 0x0a, 0x11);
    // Maps design units to pixels. Pen widths below are multiplied by s in the same way, so the
    // strokes scale with the drawing.
    auto P = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(red);

    QPainterPath body;
    // back line from the neck to the tail root, belly back to the chest
    body.moveTo(P(26, 30));
    body.cubicTo(P(36, 30), P(50, 25), P(72, 30));
    body.cubicTo(P(80, 32), P(82, 38), P(78, 44));
    body.cubicTo(P(66, 48), P(46, 50), P(34, 46));
    body.cubicTo(P(28, 44), P(24, 38), P(26, 30));
    p.drawPath(body);

    // neck and head
    QPainterPath neck;
    neck.moveTo(P(27, 36));
    neck.cubicTo(P(20, 30), P(18, 22), P(16, 16));
    neck.lineTo(P(24, 14));
    neck.cubicTo(P(26, 22), P(30, 28), P(36, 31));
    neck.closeSubpath();
    p.drawPath(neck);
    QPainterPath head;
    head.moveTo(P(14, 10));
    head.cubicTo(P(18, 6), P(24, 8), P(25, 13));
    head.lineTo(P(24, 18));
    head.lineTo(P(14, 18));
    head.lineTo(P(5, 20));  // lower jaw
    head.lineTo(P(11, 15));
    head.lineTo(P(3, 13));  // upper jaw
    head.lineTo(P(10, 11));
    head.closeSubpath();
    p.drawPath(head);
    // ears / horns
    p.drawPath(polygon({P(20, 9), P(22, 2), P(24, 10)}));
    // tongue
    p.setPen(QPen(red, 0.9 * s, Qt::SolidLine, Qt::RoundCap));
    // The tongue is a stroke, not a fill, so the brush is removed. Otherwise the open path would
    // be closed and filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath tongue;
    tongue.moveTo(P(8, 16));
    tongue.lineTo(P(0, 16));
    p.drawPath(tongue);
    // First the forked tip is outlined with the pen, then filled below with the pen removed. The
    // tip then reads both as a line and as a solid arrowhead.
    p.drawPath(polygon({P(-1, 13.5), P(2, 16), P(-1, 18.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(polygon({P(-1.5, 13.5), P(1.5, 16), P(-1.5, 18.5), P(0, 16)}));

    // wing, raised behind the shoulder, with a scalloped trailing edge
    QPainterPath wing;
    wing.moveTo(P(40, 30));
    wing.cubicTo(P(38, 18), P(42, 8), P(50, 1));
    wing.lineTo(P(53, 8));
    wing.lineTo(P(58, 3));
    wing.lineTo(P(60, 10));
    wing.lineTo(P(66, 6));
    wing.lineTo(P(66, 13));
    wing.lineTo(P(73, 11));
    wing.lineTo(P(70, 18));
    wing.cubicTo(P(64, 20), P(60, 26), P(58, 29));
    wing.closeSubpath();
    p.drawPath(wing);

    // legs: right foreleg raised, the others planted
    p.setPen(QPen(red, 4.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath legs;
    legs.moveTo(P(32, 42));
    legs.lineTo(P(22, 44));
    legs.lineTo(P(18, 50));  // raised foreleg
    legs.moveTo(P(36, 45));
    legs.lineTo(P(34, 56));
    legs.lineTo(P(29, 60));  // planted foreleg
    legs.moveTo(P(70, 44));
    legs.lineTo(P(66, 54));
    legs.lineTo(P(60, 60));  // hind leg
    legs.moveTo(P(76, 42));
    legs.lineTo(P(79, 53));
    legs.lineTo(P(75, 60));  // far hind leg
    p.drawPath(legs);
    // claws
    p.setPen(QPen(red, 1.3 * s, Qt::SolidLine, Qt::RoundCap));
    // The four foot points repeat the legs' end points. Three short strokes fan out from each,
    // mostly towards negative x, the side the dragon faces.
    for (QPointF f : {P(18, 50), P(29, 60), P(60, 60), P(75, 60)}) {
        p.drawLine(f, f + QPointF(-3 * s, 1.5 * s));
        p.drawLine(f, f + QPointF(-3.2 * s, -0.6 * s));
        p.drawLine(f, f + QPointF(-1 * s, 3 * s));
    }

    // tail: curls from the rump over the back and ends in a spade
    p.setPen(QPen(red, 3.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tail is a stroke with the same pen state, curling from the rump up over the back. The
    // spade on its end is filled afterwards with the pen removed.
    QPainterPath tail;
    tail.moveTo(P(78, 38));
    tail.cubicTo(P(92, 40), P(98, 30), P(92, 22));
    tail.cubicTo(P(87, 16), P(80, 20), P(84, 26));
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(polygon({P(84, 26), P(80, 29), P(88, 32), P(87, 24)}));
    p.restore();
}

// ---- the flags -------------------------------------------------------------------------

using FlagFn = std::function<void(Painter&, Field)>;

// A function-local static, built on the first call and reused afterwards. std::map orders the
// nations by name, so flagNations lists them sorted. Each capture-free lambda paints one flag onto
// a painter whose origin is the flag's top-left corner. drawFlag has already turned antialiasing
// on and restores the painter's state after the lambda returns.
const std::map<QString, FlagFn>& flagTable()
{
    static const std::map<QString, FlagFn> table = {
        {"ALGERIA",
         [](Painter& p, Field f) {
             // Two equal columns split at the middle. The crescent and star are placed relative to
             // the height g, so they do not stretch on the wide field.
             vStripes(p, f, {QColor(0x00, 0x66, 0x33), Qt::white});
             const double g = f.h;
             // The emblem's centre sits 0.04 g towards the hoist. With g = 66 that is x = 76.4,
             // and the star lands at 76.4 + 10.9 = 87.3, inside the crescent's opening on the fly
             // side.
             const QPointF c(f.w / 2 - g * 0.04, f.h / 2);
             const QColor red(0xd2, 0x10, 0x34);
             p.setRenderHint(QPainter::Antialiasing);
             fillPath(p, crescent(c, g * 0.27, g * 0.215, g * 0.07), red);
             fillStar(p, QPointF(c.x() + g * 0.165, g / 2), g * 0.115, red, 5, 0.382, 180);
         }},
        {"ARGENTINA",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0x74, 0xac, 0xdf), Qt::white, QColor(0x74, 0xac, 0xdf)});
             // The sun radius is 0.075 h, about 5 pixels, so the long rays reach about 10 pixels
             // out and fit inside the 22-pixel white band.
             sunOfMay(p, QPointF(f.w / 2, f.h / 2), f.h * 0.075, QColor(0xf6, 0xb4, 0x0e), QColor(0x85, 0x34, 0x0a));
         }},
        {"AUSTRALIA",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x01, 0x21, 0x69));
             // The canton is h wide and h / 2 high, 66 x 33 on this field, so the Union flag keeps
             // a 2:1 shape. The stars below are placed from the height, and the fly group is
             // measured from x0 = w - 0.75 h.
             unionJack(p, QRectF(0, 0, f.h, f.h / 2));
             fillStar(p, QPointF(f.h / 2, f.h * 0.75), f.h * 0.15, Qt::white, 7, 0.45);
             const double x0 = f.w - f.h * 0.75;
             fillStar(p, QPointF(x0, f.h * 0.83), f.h * 0.07, Qt::white, 7, 0.45);
             fillStar(p, QPointF(x0, f.h * 0.17), f.h * 0.07, Qt::white, 7, 0.45);
             fillStar(p, QPointF(x0 - f.h * 0.25, f.h * 0.42), f.h * 0.07, Qt::white, 7, 0.45);
             fillStar(p, QPointF(x0 + f.h * 0.22, f.h * 0.37), f.h * 0.07, Qt::white, 7, 0.45);
             fillStar(p, QPointF(x0 + f.h * 0.12, f.h * 0.55), f.h * 0.04, Qt::white, 5, 0.45);
         }},
        {"BAHAMAS",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0x00, 0x77, 0x8b), QColor(0xff, 0xc7, 0x2c), QColor(0x00, 0x77, 0x8b)});
             // A tip at 0.87 h from the hoist makes the triangle almost equilateral, because
             // sqrt(3) / 2 ≈ 0.866.
             fillPath(p, polygon({{0, 0}, {f.h * 0.87, f.h / 2}, {0, f.h}}), Qt::black);
         }},
        {"BARBADOS",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x00, 0x26, 0x7f), QColor(0xff, 0xc7, 0x26), QColor(0x00, 0x26, 0x7f)});
             // Using s = h / 66 lets the trident be designed in pixels of a 66-pixel-high flag. P
             // takes x from the centre column and y from the top edge.
             const double cx = f.w / 2, s = f.h / 66.0;
             auto P = [&](double x, double y) { return QPointF(cx + x * s, y * s); };
             QPainterPath t;
             // the broken trident: shaft, cross-piece and three heads
             t.addRect(QRectF(P(-2, 30), P(2, 56)));
             t.addRect(QRectF(P(-12, 30), P(12, 34)));
             t.addPath(polygon({P(0, 10), P(4, 18), P(2.2, 18), P(2.2, 30), P(-2.2, 30), P(-2.2, 18), P(-4, 18)}));
             QPainterPath prong;
             prong.moveTo(P(-12, 34));
             prong.cubicTo(P(-15, 26), P(-15, 20), P(-17, 14));
             prong.lineTo(P(-11, 19));
             prong.cubicTo(P(-10, 24), P(-9, 28), P(-8, 30));
             prong.closeSubpath();
             t.addPath(prong);
             QTransform mirror;
             mirror.translate(cx, 0);
             mirror.scale(-1, 1);
             mirror.translate(-cx, 0);
             // Reflecting about the vertical line x = cx makes the right prong an exact copy of
             // the left.
             t.addPath(mirror.map(prong));
             p.setRenderHint(QPainter::Antialiasing);
             // The pieces overlap, and a QPainterPath fills with the odd-even rule by default, so
             // the overlaps would show as holes. simplified() merges them into one outline first.
             fillPath(p, t.simplified(), Qt::black);
         }},
        {"BELGIUM",
         [](Painter& p, Field f) {
             vStripes(p, f, {Qt::black, QColor(0xfa, 0xe0, 0x42), QColor(0xed, 0x29, 0x39)});
         }},
        {"BRAZIL",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x00, 0x9c, 0x3b));
             const double m = f.h * 0.12;
             // The diamond is inset m = 0.12 h from the top and bottom, and 1.6 m from the hoist
             // and fly.
             fillPath(p, polygon({{f.w / 2, m}, {f.w - m * 1.6, f.h / 2}, {f.w / 2, f.h - m}, {m * 1.6, f.h / 2}}),
                      QColor(0xff, 0xdf, 0x00));
             const QPointF c(f.w / 2, f.h / 2);
             const double r = f.h * 0.27;
             p.setBrush(QColor(0x00, 0x27, 0x76));
             // No pen is set here. The outline-free pen comes from the previous fillPath call, so
             // the disc has no edge.
             p.drawEllipse(c, r, r);
             QPainterPath disc;
             disc.addEllipse(c, r, r);
             QPainterPath arc;
             arc.moveTo(c.x() - r * 1.05, c.y() - r * 0.05);
             arc.quadTo(c.x(), c.y() - r * 0.62, c.x() + r * 1.05, c.y() + r * 0.3);
             QPainterPathStroker s;
             s.setWidth(r * 0.22);
             // The curved band is stroked 0.22 r wide and then clipped to the disc, so its ends
             // stop at the globe's edge.
             fillPath(p, s.createStroke(arc).intersected(disc), Qt::white);
             Rng rng(7);
             // The star offsets are in units of r from the disc's centre. Most have positive y,
             // which puts them below the band.
             const QPointF stars[] = {{-0.5, 0.3}, {-0.2, 0.45},  {0.1, 0.6}, {0.35, 0.35}, {0.55, 0.2},
                                      {0.0, 0.25}, {-0.35, 0.62}, {0.2, 0.8}, {0.62, 0.5},  {-0.62, 0.05}};
             for (QPointF st : stars) fillStar(p, QPointF(c.x() + st.x() * r, c.y() + st.y() * r), r * 0.07, Qt::white);
         }},
        {"CAMEROON",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x00, 0x7a, 0x5e), QColor(0xce, 0x11, 0x26), QColor(0xfc, 0xd1, 0x16)});
             // The star is nudged down 0.02 h from the exact centre.
             fillStar(p, QPointF(f.w / 2, f.h / 2 + f.h * 0.02), f.h * 0.2, QColor(0xfc, 0xd1, 0x16));
         }},
        {"CANADA",
         [](Painter& p, Field f) {
             const QColor red(0xd5, 0x2b, 0x1e);
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             // Each red side bar is (158 - 66) / 2 = 46 pixels wide here, which leaves the 66 x 66
             // white square between them.
             const double side = (f.w - f.h) / 2;  // the white square is as wide as the flag is high
             p.fillRect(QRectF(0, 0, side, f.h), red);
             p.fillRect(QRectF(f.w - side, 0, side, f.h), red);
             mapleLeaf(p, QPointF(f.w / 2, f.h * 0.47), f.h * 0.4, red);
         }},
        {"CHILE",
         [](Painter& p, Field f) {
             hStripes(p, f, {Qt::white, QColor(0xd5, 0x2b, 0x1e)});
             // The canton is an h / 2 square over the top-left of the white stripe. The star sits
             // at its centre, nudged 0.01 h down.
             p.fillRect(QRectF(0, 0, f.h / 2, f.h / 2), QColor(0x00, 0x39, 0xa6));
             fillStar(p, QPointF(f.h / 4, f.h / 4 + f.h * 0.01), f.h * 0.13, Qt::white);
         }},
        {"COLOMBIA",
         [](Painter& p, Field f) {
             // Weights {2, 1, 1} make the yellow band half the height, 33 of 66 pixels.
             hStripes(p, f, {QColor(0xfc, 0xd1, 0x16), QColor(0x00, 0x38, 0x93), QColor(0xce, 0x11, 0x26)}, {2, 1, 1});
         }},
        {"DENMARK",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0xc8, 0x10, 0x2e));
             const double u = f.h / 28.0;
             nordicCross(p, f, 12 * u, 4 * u, Qt::white);
         }},
        {"DOMREPUBLIC",
         [](Painter& p, Field f) {
             const QColor blue(0x00, 0x2d, 0x62), red(0xce, 0x11, 0x26);
             // The four quarters go blue and red in diagonal pairs. The white cross, cw = 0.16 h
             // wide and centred both ways, is then painted over their seams.
             const double cw = f.h * 0.16, cx = f.w / 2, cy = f.h / 2;
             p.fillRect(QRectF(0, 0, cx, cy), blue);
             p.fillRect(QRectF(cx, 0, cx, cy), red);
             p.fillRect(QRectF(0, cy, cx, cy), red);
             p.fillRect(QRectF(cx, cy, cx, cy), blue);
             p.fillRect(QRectF(cx - cw / 2, 0, cw, f.h), Qt::white);
             p.fillRect(QRectF(0, cy - cw / 2, f.w, cw), Qt::white);
             // the arms, small: a wreath around a quartered shield
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(QColor(0x2f, 0x8a, 0x3a), f.h * 0.03));
             p.setBrush(Qt::NoBrush);
             // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
             // A start of 200 degrees with a span of 140 draws the lower part of the circle, from
             // left of the bottom to right of it, as a wreath under the shield.
             p.drawArc(QRectF(cx - f.h * 0.13, cy - f.h * 0.12, f.h * 0.26, f.h * 0.26), 200 * 16, 140 * 16);
             const double sw = f.h * 0.075;
             // The shield's box is 2 sw wide and 2.2 sw high, shifted 0.05 sw above the centre.
             // Below 60% of its height, its sides curve in to a point at the bottom middle.
             QRectF sh(cx - sw, cy - sw * 1.05, sw * 2, sw * 2.2);
             QPainterPath shield;
             shield.moveTo(sh.topLeft());
             shield.lineTo(sh.topRight());
             shield.lineTo(sh.right(), sh.top() + sh.height() * 0.6);
             shield.quadTo(sh.right(), sh.bottom(), sh.center().x(), sh.bottom());
             shield.quadTo(sh.left(), sh.bottom(), sh.left(), sh.top() + sh.height() * 0.6);
             shield.closeSubpath();
             p.save();
             // The clip makes the quartering follow the shield's rounded lower edge. The restore
             // below removes the clip before the outline is drawn, so the outline is not cut off.
             p.setClipPath(shield);
             p.fillRect(QRectF(sh.left(), sh.top(), sw, sh.height() / 2), blue);
             p.fillRect(QRectF(sh.center().x(), sh.top(), sw, sh.height() / 2), red);
             p.fillRect(QRectF(sh.left(), sh.center().y(), sw, sh.height() / 2), red);
             p.fillRect(QRectF(sh.center().x(), sh.center().y(), sw, sh.height() / 2), blue);
             p.fillRect(QRectF(sh.center().x() - sw * 0.18, sh.top(), sw * 0.36, sh.height()), Qt::white);
             p.fillRect(QRectF(sh.left(), sh.center().y() - sw * 0.18, sh.width(), sw * 0.36), Qt::white);
             p.restore();
             p.setPen(QPen(QColor(0xc0, 0x9a, 0x2a), 0.8));
             p.drawPath(shield);
         }},
        {"ECUADOR",
         [](Painter& p, Field f) {
             // Weights {2, 1, 1} again give yellow the top half.
             hStripes(p, f, {QColor(0xff, 0xdd, 0x00), QColor(0x03, 0x4e, 0xa2), QColor(0xed, 0x1c, 0x24)}, {2, 1, 1});
             // the arms, simplified: an oval with sky and mountain under a condor
             const QPointF c(f.w / 2, f.h * 0.5);
             p.setRenderHint(QPainter::Antialiasing);
             const double rx = f.h * 0.12, ry = f.h * 0.16;
             p.setPen(QPen(QColor(0x8a, 0x6a, 0x1a), 1.0));
             p.setBrush(QColor(0x8f, 0xc6, 0xe8));
             p.drawEllipse(c, rx, ry);
             QPainterPath oval;
             oval.addEllipse(c, rx, ry);
             p.save();
             // Clipping to the oval keeps the green ground, the grey mountain and the sun glow
             // inside it. The oval's outline was drawn first, with the pen set above.
             p.setClipPath(oval);
             p.fillRect(QRectF(c.x() - rx, c.y() + ry * 0.3, rx * 2, ry), QColor(0x2f, 0x7d, 0x3a));
             fillPath(p,
                      polygon({{c.x() - rx, c.y() + ry * 0.4},
                               {c.x() - rx * 0.1, c.y() - ry * 0.3},
                               {c.x() + rx * 0.6, c.y() + ry * 0.4}}),
                      QColor(0xe8, 0xe8, 0xe8));
             radialGlow(p, QPointF(c.x(), c.y() - ry * 0.55), rx * 0.35, QColor(0xff, 0xd4, 0x00),
                        QColor(0xff, 0xd4, 0x00, 0));
             p.restore();
             // The bird sits above the oval, its centre 1.15 ry above the oval's centre, and is
             // drawn after the restore so the clip does not cut it.
             fillPath(p, eagleSpread(QPointF(c.x(), c.y() - ry * 1.15), f.h * 0.17), QColor(0x40, 0x30, 0x20));
             // flags at the sides of the oval
             p.setPen(QPen(QColor(0x40, 0x30, 0x20), 0.8));
             p.setBrush(QColor(0xff, 0xdd, 0x00));
             // The two side flags mirror each other about the oval's centre line. They use the pen
             // and brush set just above.
             p.drawPath(polygon({{c.x() - rx * 1.1, c.y() - ry * 0.6},
                                 {c.x() - rx * 1.9, c.y() - ry * 0.1},
                                 {c.x() - rx * 1.2, c.y() + ry * 0.8}}));
             p.drawPath(polygon({{c.x() + rx * 1.1, c.y() - ry * 0.6},
                                 {c.x() + rx * 1.9, c.y() - ry * 0.1},
                                 {c.x() + rx * 1.2, c.y() + ry * 0.8}}));
         }},
        {"ENGLAND",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             const double cw = f.h * 0.2;
             // Both arms are 0.2 h wide, 13.2 pixels here, and are centred on the field.
             p.fillRect(QRectF(f.w / 2 - cw / 2, 0, cw, f.h), QColor(0xce, 0x12, 0x24));
             p.fillRect(QRectF(0, f.h / 2 - cw / 2, f.w, cw), QColor(0xce, 0x12, 0x24));
         }},
        {"FINLAND",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             // With u = h / 11, the vertical arm starts at 5 u and is 3 u wide. The horizontal arm
             // is centred, starting at 4 u.
             const double u = f.h / 11.0;
             nordicCross(p, f, 5 * u, 3 * u, QColor(0x00, 0x2f, 0x6c));
         }},
        {"FRANCE",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)});
         }},
        {"GERMANY",
         [](Painter& p, Field f) {
             hStripes(p, f, {Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)});
         }},
        {"GHANA",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0xce, 0x11, 0x26), QColor(0xfc, 0xd1, 0x16), QColor(0x00, 0x6b, 0x3f)});
             fillStar(p, QPointF(f.w / 2, f.h / 2 + f.h * 0.015), f.h * 0.17, Qt::black);
         }},
        {"GUYANA",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x00, 0x9e, 0x49));
             p.setRenderHint(QPainter::Antialiasing);
             // The triangles are painted from largest to smallest. The white one reaches the fly,
             // yellow sits inside it, then the black half-length triangle, then red inside that.
             // Each earlier triangle shows as a border around the next. The 6- and 5-pixel tip
             // insets are fixed and do not scale with the field.
             fillPath(p, polygon({{0, 0}, {f.w, f.h / 2}, {0, f.h}}), Qt::white);
             fillPath(p, polygon({{0, f.h * 0.04}, {f.w - 6, f.h / 2}, {0, f.h * 0.96}}), QColor(0xfc, 0xd1, 0x16));
             fillPath(p, polygon({{0, 0}, {f.w * 0.5, f.h / 2}, {0, f.h}}), Qt::black);
             fillPath(p, polygon({{0, f.h * 0.05}, {f.w * 0.5 - 5, f.h / 2}, {0, f.h * 0.95}}),
                      QColor(0xce, 0x11, 0x26));
         }},
        {"INDONESIA",
         [](Painter& p, Field f) {
             // Two equal bands.
             hStripes(p, f, {QColor(0xce, 0x11, 0x26), Qt::white});
         }},
        {"IRELAND",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x16, 0x9b, 0x62), Qt::white, QColor(0xff, 0x88, 0x3e)});
         }},
        {"ITALY",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)});
         }},
        {"IVORY COAST",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0xf7, 0x7f, 0x00), Qt::white, QColor(0x00, 0x9e, 0x60)});
         }},
        {"JAMAICA",
         [](Painter& p, Field f) {
             // Two green triangles meet at the centre and leave black triangles at the hoist and
             // fly. The gold saltire bands are then painted over every seam.
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::black);
             p.setRenderHint(QPainter::Antialiasing);
             const QColor green(0x00, 0x9b, 0x3a);
             fillPath(p, polygon({{0, 0}, {f.w, 0}, {f.w / 2, f.h / 2}}), green);
             fillPath(p, polygon({{0, f.h}, {f.w, f.h}, {f.w / 2, f.h / 2}}), green);
             const double bw = f.h * 0.13;
             fillPath(p, band({0, 0}, {f.w, f.h}, bw), QColor(0xfe, 0xd1, 0x00));
             fillPath(p, band({0, f.h}, {f.w, 0}, bw), QColor(0xfe, 0xd1, 0x00));
         }},
        {"JAPAN",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xbc, 0x00, 0x2d));
             // The disc's radius is 0.3 h, and it is centred on the field.
             p.drawEllipse(QPointF(f.w / 2, f.h / 2), f.h * 0.3, f.h * 0.3);
         }},
        {"KENYA",
         [](Painter& p, Field f) {
             // The weights total 20, so on 66 pixels each colour band is 19.8 high and each white
             // fimbriation 3.3.
             hStripes(p, f, {Qt::black, Qt::white, QColor(0xbb, 0x00, 0x00), Qt::white, QColor(0x00, 0x66, 0x00)},
                      {6, 1, 6, 1, 6});
             const QPointF c(f.w / 2, f.h / 2);
             p.setRenderHint(QPainter::Antialiasing);
             // two crossed spears behind the shield
             p.setPen(QPen(Qt::white, f.h * 0.025));
             const double sl = f.h * 0.46;
             // For dir = -1 and +1, a spear runs from below the centre on one side to above it on
             // the other, crossing at the centre. a is the lower end and b the upper end.
             for (int dir : {-1, 1}) {
                 const QPointF a(c.x() - dir * sl * 0.45, c.y() + sl), b(c.x() + dir * sl * 0.45, c.y() - sl);
                 p.drawLine(a, b);
                 p.setBrush(Qt::white);
                 // The spear head is an ellipse placed 3% of the shaft's length beyond the top
                 // end.
                 const QPointF tip = b + (b - a) * 0.03;
                 p.drawEllipse(tip, f.h * 0.025, f.h * 0.05);
             }
             const double rx = f.h * 0.14, ry = f.h * 0.36;
             QPainterPath shield;
             shield.addEllipse(c, rx, ry);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xbb, 0x00, 0x00));
             p.drawPath(shield);
             p.save();
             // Clipping to the shield keeps the two black ellipses inside it. Their centres are
             // 1.25 rx out on each side, so only their inner parts show as dark edges, with red
             // between them.
             p.setClipPath(shield);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(c.x() - rx * 1.25, c.y()), rx * 0.6, ry * 1.05);
             p.drawEllipse(QPointF(c.x() + rx * 1.25, c.y()), rx * 0.6, ry * 1.05);
             p.restore();
             p.setBrush(Qt::white);
             // Three white marks run down the shield's centre line: an upper, a middle and a lower
             // one.
             p.drawEllipse(QPointF(c.x(), c.y() - ry * 0.45), rx * 0.16, ry * 0.2);
             p.drawEllipse(c, rx * 0.16, ry * 0.1);
             p.drawEllipse(QPointF(c.x(), c.y() + ry * 0.45), rx * 0.16, ry * 0.2);
         }},
        {"MEXICO",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0x00, 0x68, 0x47), Qt::white, QColor(0xce, 0x11, 0x26)});
             const QPointF c(f.w / 2, f.h / 2);
             p.setRenderHint(QPainter::Antialiasing);
             // Using s = h / 66 keeps the emblem in pixel units of a 66-pixel-high flag. P
             // measures from the field's centre.
             const double s = f.h / 66.0;
             // wreath
             p.setPen(QPen(QColor(0x3c, 0x7a, 0x2e), 2.2 * s));
             p.setBrush(Qt::NoBrush);
             // The same sixteenths-of-a-degree arc as on the other flags: 200 to 340 degrees, the
             // lower part of the circle.
             p.drawArc(QRectF(c.x() - 15 * s, c.y() - 13 * s, 30 * s, 30 * s), 200 * 16, 140 * 16);
             auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
             // cactus pads on a rock in the lake
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x5b, 0x8f, 0xc0));
             p.drawEllipse(P(0, 13), 7 * s, 2 * s);
             p.setBrush(QColor(0x3c, 0x7a, 0x2e));
             p.drawEllipse(P(0, 9), 4.5 * s, 3.5 * s);
             p.drawEllipse(P(-4.5, 6), 3 * s, 2.2 * s);
             p.drawEllipse(P(4.5, 6.5), 3 * s, 2.2 * s);
             p.setBrush(QColor(0xc8, 0x20, 0x30));
             // Three small red fruit are drawn on top of the cactus pads.
             for (QPointF q : {P(-5, 4), P(5, 4.5), P(1, 6)}) p.drawEllipse(q, 0.9 * s, 0.9 * s);
             // the eagle, in profile toward the hoist, wings raised
             const QColor brown(0x6a, 0x40, 0x1d), light(0x9a, 0x66, 0x30);
             QPainterPath wing;
             wing.moveTo(P(1, -2));
             wing.lineTo(P(5, -13));
             wing.lineTo(P(7, -9));
             wing.lineTo(P(10, -13));
             wing.lineTo(P(11, -7));
             wing.lineTo(P(14, -9));
             wing.cubicTo(P(13, -3), P(10, 1), P(4, 3));
             wing.closeSubpath();
             fillPath(p, wing, light);
             QPainterPath far;
             far.moveTo(P(-1, -3));
             far.lineTo(P(-5, -12));
             far.lineTo(P(-2, -10));
             far.lineTo(P(1, -4));
             far.closeSubpath();
             fillPath(p, far, brown);
             QPainterPath body;
             body.moveTo(P(-3, -5));
             body.cubicTo(P(-5, 0), P(-2, 5), P(2, 5));
             body.cubicTo(P(5, 5), P(6, 1), P(3, -3));
             body.cubicTo(P(1, -6), P(-2, -7), P(-3, -5));
             fillPath(p, body, brown);
             p.setBrush(brown);
             // The head ellipse uses the brown brush set just above. The pen is still NoPen from
             // the last fillPath call.
             p.drawEllipse(P(-3.2, -7.2), 2.4 * s, 2.2 * s);
             fillPath(p, polygon({P(-5, -8.2), P(-8, -6.6), P(-5, -6)}), QColor(0xd8, 0xa0, 0x20));
             // tail and legs
             fillPath(p, polygon({P(2, 4), P(7, 8), P(4, 8.5)}), brown);
             p.setPen(QPen(QColor(0xd8, 0xa0, 0x20), 0.9 * s));
             p.drawLine(P(0, 4), P(-1, 6.5));
             // the serpent in the beak
             p.setPen(QPen(QColor(0x2e, 0x6b, 0x22), 1.1 * s, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath snake;
             snake.moveTo(P(-7, -6.5));
             snake.cubicTo(P(-10, -4), P(-6, -2), P(-9, 1));
             p.drawPath(snake);
         }},
        {"NIGERIA",
         [](Painter& p, Field f) {
             // Three equal columns, green, white and green.
             vStripes(p, f, {QColor(0x00, 0x87, 0x51), Qt::white, QColor(0x00, 0x87, 0x51)});
         }},
        {"NORWAY",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0xba, 0x0c, 0x2f));
             // With u = h / 16, the white cross is 4 u wide at 6 u. The blue cross, 2 u wide at 7
             // u, is drawn over it, which leaves 1 u of white on each side. The horizontal arms,
             // both centred, give the same 1 u border.
             const double u = f.h / 16.0;
             nordicCross(p, f, 6 * u, 4 * u, Qt::white);
             nordicCross(p, f, 7 * u, 2 * u, QColor(0x00, 0x20, 0x5b));
         }},
        {"PANAMA",
         [](Painter& p, Field f) {
             const QColor blue(0x00, 0x52, 0x93), red(0xd2, 0x10, 0x34);
             const double cx = f.w / 2, cy = f.h / 2;
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             // The white fill shows through in the top-hoist and bottom-fly quarters. Red and blue
             // fill the other two.
             p.fillRect(QRectF(cx, 0, cx, cy), red);
             p.fillRect(QRectF(0, cy, cx, cy), blue);
             // Each star sits at the centre of a white quarter, half a pixel lower.
             fillStar(p, QPointF(cx / 2, cy / 2 + 0.5), f.h * 0.14, blue);
             fillStar(p, QPointF(cx * 1.5, cy * 1.5 + 0.5), f.h * 0.14, red);
         }},
        {"PARAGUAY",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0xd5, 0x2b, 0x1e), Qt::white, QColor(0x00, 0x38, 0xa8)});
             const QPointF c(f.w / 2, f.h / 2);
             p.setRenderHint(QPainter::Antialiasing);
             const double r = f.h * 0.16;
             p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
             p.setBrush(Qt::white);
             p.drawEllipse(c, r, r);
             // The wreath arc is drawn inside the white disc, and the star goes on top of it.
             p.setPen(QPen(QColor(0x2f, 0x8a, 0x3a), f.h * 0.03));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 200 * 16, 140 * 16);
             fillStar(p, QPointF(c.x(), c.y() - r * 0.05), r * 0.38, QColor(0xf0, 0xc0, 0x00));
         }},
        {"PERU",
         [](Painter& p, Field f) {
             vStripes(p, f, {QColor(0xd9, 0x10, 0x23), Qt::white, QColor(0xd9, 0x10, 0x23)});
         }},
        {"PHILIPPINES",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0x00, 0x38, 0xa8), QColor(0xce, 0x11, 0x26)});
             p.setRenderHint(QPainter::Antialiasing);
             // A triangle depth of 0.866 h is equilateral on the hoist.
             const double tw = f.h * 0.866;
             fillPath(p, polygon({{0, 0}, {tw, f.h / 2}, {0, f.h}}), Qt::white);
             const QColor gold(0xfc, 0xd1, 0x16);
             const QPointF sun(tw * 0.36, f.h / 2);
             const double r = f.h * 0.09;
             // Eight directions 45 degrees apart, each with three rays at -0.13, 0 and +0.13
             // radians. Each ray is a thin triangle from 1.1 r out to a tip at 1.95 r.
             for (int i = 0; i < 8; ++i) {
                 const double a = i * M_PI / 4;
                 for (double da : {-0.13, 0.0, 0.13}) {
                     const double aa = a + da;
                     fillPath(
                         p,
                         polygon({{sun.x() + r * 1.1 * std::cos(aa - 0.05), sun.y() + r * 1.1 * std::sin(aa - 0.05)},
                                  {sun.x() + r * 1.95 * std::cos(aa), sun.y() + r * 1.95 * std::sin(aa)},
                                  {sun.x() + r * 1.1 * std::cos(aa + 0.05), sun.y() + r * 1.1 * std::sin(aa + 0.05)}}),
                         gold);
                 }
             }
             // The disc covers the inner ends of the rays. It has no outline, because the pen is
             // still cleared from fillPath.
             p.setBrush(gold);
             p.drawEllipse(sun, r, r);
             // Two stars sit near the hoist corners, and a third near the triangle's tip at 0.86
             // of its depth.
             fillStar(p, QPointF(f.h * 0.09, f.h * 0.1), f.h * 0.05, gold);
             fillStar(p, QPointF(f.h * 0.09, f.h * 0.9), f.h * 0.05, gold);
             fillStar(p, QPointF(tw * 0.86, f.h * 0.5), f.h * 0.05, gold, 5, 0.382, 0);
         }},
        {"PUERTO RICO",
         [](Painter& p, Field f) {
             const QColor red(0xed, 0x00, 0x00);
             // Five equal stripes, red first.
             hStripes(p, f, {red, Qt::white, red, Qt::white, red});
             p.setRenderHint(QPainter::Antialiasing);
             const double tw = f.h * 0.866;
             fillPath(p, polygon({{0, 0}, {tw, f.h / 2}, {0, f.h}}), QColor(0x00, 0x50, 0xf0));
             // The star is centred at 0.36 of the triangle's depth, one pixel below the middle.
             fillStar(p, QPointF(tw * 0.36, f.h / 2 + 1), f.h * 0.16, Qt::white);
         }},
        {"RUSSIA",
         [](Painter& p, Field f) {
             hStripes(p, f, {Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)});
         }},
        {"SCOTLAND",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x00, 0x5e, 0xb8));
             p.setRenderHint(QPainter::Antialiasing);
             // The white saltire bands are 0.2 h wide and run corner to corner. band() extends
             // them past the field.
             const double bw = f.h * 0.2;
             fillPath(p, band({0, 0}, {f.w, f.h}, bw), Qt::white);
             fillPath(p, band({0, f.h}, {f.w, 0}, bw), Qt::white);
         }},
        {"SOUTH AFRICA",
         [](Painter& p, Field f) {
             const QColor red(0xe0, 0x3c, 0x31), blue(0x00, 0x23, 0x95), green(0x00, 0x77, 0x49),
                 gold(0xff, 0xb6, 0x12);
             hStripes(p, f, {red, blue});
             p.setRenderHint(QPainter::Antialiasing);
             // This value is not used again. The pall below sets its own widths from f.h.
             const double u = f.h / 6.0;  // the design's unit: the flag is six units high
             const double split = f.h * 0.5;
             // the white-bordered green pall
             QPainterPath white, greenPath;
             // Builds the Y-shaped pall, with half as half the width of its arms. The upper arm
             // starts 1.3 half above the field, runs to the join at joinX, then along the
             // horizontal band past the fly. It comes back, descends to 1.3 half below the bottom,
             // and returns along the inner notch through (joinX - 0.9 half, split). Drawing it
             // once wide and once narrow leaves a border.
             auto pall = [&](double half) {
                 QPainterPath path;
                 const double k = half;
                 const double joinX = f.h * 0.75;  // where the arms meet the horizontal band
                 path.moveTo(0, -k * 1.3);
                 path.lineTo(joinX + k * 0.4, split - k);
                 path.lineTo(f.w + 2, split - k);
                 path.lineTo(f.w + 2, split + k);
                 path.lineTo(joinX + k * 0.4, split + k);
                 path.lineTo(0, f.h + k * 1.3);
                 path.lineTo(0, f.h - k * 1.3);
                 path.lineTo(joinX - k * 0.9, split);
                 path.lineTo(0, k * 1.3);
                 path.closeSubpath();
                 return path;
             };
             (void)u;
             // The white pall's arm half-width is h / 6. The green pall's, h / 10, is drawn on
             // top, so a white edge shows around the green.
             fillPath(p, pall(f.h / 6.0), Qt::white);
             fillPath(p, pall(f.h / 10.0), green);
             // the black triangle at the hoist, parted from the green by a gold band
             const double kg = f.h / 10.0, joinX = f.h * 0.75;
             // The gold triangle uses exactly the green pall's inner notch points for kg = h / 10,
             // so it fills the notch flush. The black triangle is then inset by gw.
             fillPath(p, polygon({{0, kg * 1.3}, {joinX - 0.9 * kg, split}, {0, f.h - kg * 1.3}}), gold);
             const double gw = f.h / 15.0;
             fillPath(
                 p,
                 polygon(
                     {{0, kg * 1.3 + gw * 1.3}, {joinX - 0.9 * kg - gw * 1.5, split}, {0, f.h - kg * 1.3 - gw * 1.3}}),
                 Qt::black);
         }},
        {"SOUTH KOREA",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h / 2);
             const double r = f.h * 0.25;
             const QColor red(0xcd, 0x2e, 0x3a), blue(0x00, 0x47, 0xa0);
             // 33.69 degrees is the angle whose tangent is 2 / 3. The disc and trigrams are turned
             // by it.
             const double tilt = 33.69;  // the diagonal of a 3:2 field
             p.save();
             p.translate(c);
             p.rotate(tilt);
             p.setPen(Qt::NoPen);
             p.setBrush(blue);
             // The whole disc is painted blue first, and the red shape below covers its upper
             // part.
             p.drawEllipse(QPointF(0, 0), r, r);
             // The outline follows the upper half of the big circle, then a small upper
             // half-circle on the right back to the centre, then a small lower half-circle on the
             // left. The red region is thus the top half with a bite taken out on the right and a
             // bulge added on the left: the S-shaped divide. Rotation happens after this, through
             // the painter.
             QPainterPath top;
             top.moveTo(-r, 0);
             top.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, -180);
             top.arcTo(QRectF(0, -r / 2, r, r), 0, 180);
             top.arcTo(QRectF(-r, -r / 2, r, r), 0, -180);
             top.closeSubpath();
             p.setBrush(red);
             p.drawPath(top);
             p.restore();
             // the four trigrams, each three bars, some broken
             auto trigram = [&](double angleDeg, std::array<bool, 3> broken) {
                 p.save();
                 p.translate(c);
                 p.rotate(angleDeg);
                 const double d = r * 1.55, bh = r * 0.16, gap = r * 0.09, bl = r * 0.95;
                 for (int i = 0; i < 3; ++i) {
                     const double x = d + i * (bh + gap);
                     if (broken[i]) {
                         p.fillRect(QRectF(x, -bl / 2, bh, bl * 0.45), Qt::black);
                         p.fillRect(QRectF(x, bl * 0.05, bh, bl * 0.45), Qt::black);
                     } else {
                         p.fillRect(QRectF(x, -bl / 2, bh, bl), Qt::black);
                     }
                 }
                 p.restore();
             };
             trigram(180 + 33.69, {false, false, false});  // upper hoist: heaven
             trigram(33.69, {true, true, true});           // lower fly: earth
             trigram(180 - 33.69, {false, true, false});   // lower hoist: fire
             trigram(-33.69, {true, false, true});         // upper fly: water
         }},
        {"SWEDEN",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x00, 0x6a, 0xa7));
             // With u = h / 10, the cross is 2 u wide. The vertical arm starts at 5 u and the
             // centred horizontal arm at 4 u.
             const double u = f.h / 10.0;
             nordicCross(p, f, 5 * u, 2 * u, QColor(0xfe, 0xcc, 0x00));
         }},
        {"SWITZERLAND",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0xd5, 0x2b, 0x1e));
             const QPointF c(f.w / 2, f.h / 2);
             // Both arms are 0.19 h wide and 0.625 h long, centred, so the cross is square
             // whatever the field's width.
             const double arm = f.h * 0.19, len = f.h * 0.625;
             p.fillRect(QRectF(c.x() - arm / 2, c.y() - len / 2, arm, len), Qt::white);
             p.fillRect(QRectF(c.x() - len / 2, c.y() - arm / 2, len, arm), Qt::white);
         }},
        {"TANZANIA",
         [](Painter& p, Field f) {
             p.setRenderHint(QPainter::Antialiasing);
             // The field is split along the lower-hoist to upper-fly diagonal. Gold 0.42 h wide
             // and then black 0.30 h wide are stroked along that same diagonal, leaving 0.06 h of
             // gold on each side.
             fillPath(p, polygon({{0, 0}, {f.w, 0}, {0, f.h}}), QColor(0x1e, 0xb5, 0x3a));
             fillPath(p, polygon({{f.w, 0}, {f.w, f.h}, {0, f.h}}), QColor(0x00, 0xa3, 0xdd));
             fillPath(p, band({0, f.h}, {f.w, 0}, f.h * 0.42), QColor(0xfc, 0xd1, 0x16));
             fillPath(p, band({0, f.h}, {f.w, 0}, f.h * 0.30), Qt::black);
         }},
        {"THAILAND",
         [](Painter& p, Field f) {
             const QColor red(0xa5, 0x19, 0x31), blue(0x2d, 0x2a, 0x4a);
             // The weights total 6, so the central blue band is 22 of 66 pixels and the others 11
             // each.
             hStripes(p, f, {red, Qt::white, blue, Qt::white, red}, {1, 1, 2, 1, 1});
         }},
        {"TRINIDAD AND TOBAGO",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0xda, 0x1a, 0x35));
             p.setRenderHint(QPainter::Antialiasing);
             // The band runs from 0.1 h inside the top hoist to 0.1 h inside the bottom fly. The
             // narrower black band over the white leaves 0.06 h of white on each side.
             fillPath(p, band({f.h * 0.1, 0}, {f.w - f.h * 0.1, f.h}, f.h * 0.42), Qt::white);
             fillPath(p, band({f.h * 0.1, 0}, {f.w - f.h * 0.1, f.h}, f.h * 0.30), Qt::black);
         }},
        {"TUNISIA",
         [](Painter& p, Field f) {
             const QColor red(0xe7, 0x00, 0x13);
             p.fillRect(QRectF(0, 0, f.w, f.h), red);
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h / 2);
             const double r = f.h / 4;
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(c, r, r);
             // The crescent's centre sits 0.05 r towards the hoist, and its inner disc shifts 0.25
             // r towards the fly, so it opens towards the star.
             fillPath(p, crescent(QPointF(c.x() - r * 0.05, c.y()), r * 0.75, r * 0.6, r * 0.25), red);
             fillStar(p, QPointF(c.x() + r * 0.2, c.y()), r * 0.45, red, 5, 0.382, 180);
         }},
        {"TURKEY",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0xe3, 0x0a, 0x17));
             p.setRenderHint(QPainter::Antialiasing);
             const double g = f.h;
             // The crescent's centre sits 0.55 g from the hoist.
             const QPointF c(g * 0.55, g / 2);
             fillPath(p, crescent(c, g * 0.25, g * 0.2, g * 0.0625), Qt::white);
             // The star's centre lies 0.07 g past the inner disc's far edge (c.x + 0.0625 g + 0.2
             // g). With g = 66 that is x ≈ 58.2, against a crescent centre of 36.3.
             fillStar(p, QPointF(c.x() + g * 0.0625 + g * 0.2 + g * 0.07, g / 2), g * 0.125, Qt::white, 5, 0.382, 180);
         }},
        {"UGANDA",
         [](Painter& p, Field f) {
             const QColor yellow(0xfc, 0xdc, 0x04), red(0xd9, 0x00, 0x00);
             // Six equal stripes, 11 pixels each on a 66-pixel field.
             hStripes(p, f, {Qt::black, yellow, red, Qt::black, yellow, red});
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h / 2);
             const double r = f.h * 0.28;
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(c, r, r);
             // the grey crowned crane, facing the hoist, one leg raised
             const double s = r / 9.0;
             auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
             QPainterPath body;
             body.moveTo(P(-2, -1));
             body.cubicTo(P(2, -3), P(6, -1), P(6, 2));
             body.cubicTo(P(5, 4), P(1, 4), P(-1, 3));
             body.closeSubpath();
             fillPath(p, body, QColor(0x5a, 0x5a, 0x5a));
             fillPath(p, polygon({P(1, 0), P(7, 3), P(2, 3)}), Qt::white);
             p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1.4 * s, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(P(-1, 0), P(-3, -6));  // neck
             p.setPen(QPen(Qt::black, 0.8 * s, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(P(1, 3), P(1, 9));
             p.drawLine(P(3, 3), P(5, 6));
             p.drawLine(P(5, 6), P(3, 8));
             fillPath(p, polygon({P(-4.5, -7), P(-2, -7.5), P(-2, -5.5), P(-3.5, -5)}), Qt::black);
             fillPath(p, polygon({P(-4.5, -6.6), P(-7, -5.8), P(-4.5, -5.8)}), QColor(0x30, 0x30, 0x30));
             p.setPen(QPen(yellow, 0.7 * s));
             // Three yellow strokes fan up from one point to form the crest.
             for (double dx : {-1.0, 0.0, 1.0}) p.drawLine(P(-3, -7.3), P(-3 + dx * 1.3, -9.8));
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawEllipse(P(-3, -5.3), 0.6 * s, 0.6 * s);
         }},
        {"URUGUAY",
         [](Painter& p, Field f) {
             const QColor blue(0x00, 0x38, 0xa8);
             std::vector<QColor> cols;
             // Nine alternating stripes starting with white, so white is at the top and the
             // bottom.
             for (int i = 0; i < 9; ++i) cols.push_back(i % 2 == 0 ? Qt::white : blue);
             hStripes(p, f, cols);
             // The canton is 5 / 9 h square and covers the top five stripes. The sun is centred in
             // it.
             const double ch = f.h * 5.0 / 9.0;
             p.fillRect(QRectF(0, 0, ch, ch), Qt::white);
             sunOfMay(p, QPointF(ch / 2, ch / 2), ch * 0.15, QColor(0xfc, 0xd1, 0x16), QColor(0x7b, 0x3f, 0x00));
         }},
        {"USA",
         [](Painter& p, Field f) {
             const QColor red(0xb2, 0x22, 0x34), blue(0x3c, 0x3b, 0x6e);
             std::vector<QColor> cols;
             // Thirteen stripes starting and ending with red.
             for (int i = 0; i < 13; ++i) cols.push_back(i % 2 == 0 ? red : Qt::white);
             hStripes(p, f, cols);
             // The canton covers the top seven stripes (7 / 13 h) and is 0.76 h wide.
             const double ch = f.h * 7.0 / 13.0, cw = f.h * 0.76;
             p.fillRect(QRectF(0, 0, cw, ch), blue);
             p.setRenderHint(QPainter::Antialiasing);
             for (int row = 0; row < 9; ++row) {
                 // Nine rows alternate between six and five stars, 5 x 6 + 4 x 5 = 50. Even rows
                 // sit at odd twelfths of the canton's width (1, 3, ... 11), odd rows at even
                 // twelfths (2, ... 10). Rows are spaced at tenths of its height.
                 const int n = row % 2 == 0 ? 6 : 5;
                 for (int i = 0; i < n; ++i) {
                     const double x = cw / 12.0 * (row % 2 == 0 ? 1 + 2 * i : 2 + 2 * i);
                     const double y = ch / 10.0 * (row + 1);
                     fillStar(p, QPointF(x, y + 0.2), f.h * 0.028, Qt::white);
                 }
             }
         }},
        {"VENEZUELA",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0xff, 0xcc, 0x00), QColor(0x00, 0x24, 0x7d), QColor(0xcf, 0x14, 0x2b)});
             const QPointF c(f.w / 2, f.h * 0.64);
             const double r = f.h * 0.28;
             for (int i = 0; i < 8; ++i) {
                 // Eight stars on an arc from -160 to -20 degrees in 20-degree steps. The arc is
                 // centred below the field's middle and stretched to 1.05 r horizontally. The
                 // rotation passed to fillStar works out to the star's own arc angle in degrees.
                 const double a = (-160 + i * (140.0 / 7.0)) * M_PI / 180.0;
                 fillStar(p, QPointF(c.x() + r * 1.05 * std::cos(a), c.y() + r * std::sin(a)), f.h * 0.045, Qt::white,
                          5, 0.382, -90 + (-160 + i * 20.0) + 90);
             }
         }},
        {"VIRGIN ISLANDS",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), Qt::white);
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h * 0.48);
             const QColor gold(0xf0, 0xc0, 0x18), blue(0x16, 0x2e, 0x6e);
             // The same eagle path is built twice: once filled in gold, once outlined with a
             // darker pen and no brush.
             fillPath(p, eagleSpread(c, f.h * 0.36), gold);
             QPainterPath outline = eagleSpread(c, f.h * 0.36);
             p.setPen(QPen(QColor(0x80, 0x60, 0x10), 0.6));
             p.setBrush(Qt::NoBrush);
             p.drawPath(outline);
             // the shield on the eagle's breast
             const double sw = f.h * 0.09;
             QRectF sh(c.x() - sw, c.y() - sw * 0.7, sw * 2, sw * 2.3);
             p.setPen(Qt::NoPen);
             p.fillRect(QRectF(sh.left(), sh.top(), sh.width(), sh.height() * 0.3), blue);
             // Five red strips, each a tenth of the shield's width plus 0.3 pixel, start at every
             // fifth. Gaps of equal width between them show whatever lies beneath.
             for (int i = 0; i < 5; ++i) {
                 p.fillRect(QRectF(sh.left() + i * sh.width() / 5, sh.top() + sh.height() * 0.3, sh.width() / 10 + 0.3,
                                   sh.height() * 0.7),
                            QColor(0xc0, 0x10, 0x20));
             }
             // arrows in one claw, an olive branch in the other
             p.setPen(QPen(blue, 1.0));
             for (int i = 0; i < 3; ++i)
                 p.drawLine(QPointF(c.x() + f.h * 0.1, c.y() + f.h * 0.17 + i * 1.2),
                            QPointF(c.x() + f.h * 0.3, c.y() + f.h * 0.28 + i * 1.2));
             p.setPen(QPen(QColor(0x2f, 0x8a, 0x3a), 1.5));
             p.drawLine(QPointF(c.x() - f.h * 0.1, c.y() + f.h * 0.18), QPointF(c.x() - f.h * 0.3, c.y() + f.h * 0.28));
             // The letters are filled as paths from textPath, placed 0.55 h either side of the
             // emblem's centre.
             const QFont lf = font(f.h * 0.36, QFont::Bold);
             p.setPen(Qt::NoPen);
             fillPath(p, textPath(QStringLiteral("V"), lf, QPointF(c.x() - f.h * 0.55, c.y() + f.h * 0.14)), blue);
             fillPath(p, textPath(QStringLiteral("I"), lf, QPointF(c.x() + f.h * 0.55, c.y() + f.h * 0.14)), blue);
         }},
        {"WALES",
         [](Painter& p, Field f) {
             hStripes(p, f, {Qt::white, QColor(0x00, 0xb1, 0x40)});
             // With s = h / 74, the dragon's 70-unit-high box fits the height. Starting 50 s left
             // of the middle centres its 100-unit width.
             const double s = f.h / 74.0;
             welshDragon(p, QPointF(f.w / 2 - 50 * s, f.h * 0.06), s);
         }},
        {"YUGOSLAVIA",
         [](Painter& p, Field f) {
             hStripes(p, f, {QColor(0x00, 0x38, 0x93), Qt::white, QColor(0xde, 0x00, 0x00)});
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h / 2 + f.h * 0.02);
             // The star is filled red and outlined by a gold pen 0.035 h wide. The miter join
             // keeps the outline's points sharp.
             QPainterPath star = starPath(c, f.h * 0.33);
             p.setPen(QPen(QColor(0xf7, 0xd0, 0x17), f.h * 0.035, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.setBrush(QColor(0xde, 0x00, 0x00));
             p.drawPath(star);
         }},
        {"ZAIRE",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x00, 0x9a, 0x44));
             p.setRenderHint(QPainter::Antialiasing);
             const QPointF c(f.w / 2, f.h / 2);
             const double r = f.h * 0.32;
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xfc, 0xd1, 0x16));
             p.drawEllipse(c, r, r);
             // an arm holding a torch with a red flame
             const double s = r / 10.0;
             auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
             QPainterPath arm;
             arm.moveTo(P(-6, 8));
             arm.cubicTo(P(-5, 4), P(-3, 1), P(-2, -1));
             arm.lineTo(P(1.5, -1));
             arm.lineTo(P(2, 1.5));
             arm.cubicTo(P(0, 3), P(-1, 6), P(-1.5, 9));
             arm.closeSubpath();
             fillPath(p, arm, QColor(0x6b, 0x3a, 0x1e));
             fillPath(p, polygon({P(-0.8, -1), P(0.8, -1), P(1.6, -4), P(-1.6, -4)}), QColor(0x3a, 0x20, 0x10));
             QPainterPath flame;
             flame.moveTo(P(-2, -4));
             flame.cubicTo(P(-3.5, -6), P(-1.5, -7.5), P(-1, -9.5));
             flame.cubicTo(P(0, -8), P(0.3, -7.5), P(0.8, -8.5));
             flame.cubicTo(P(1.5, -7), P(3, -6), P(2, -4));
             flame.closeSubpath();
             fillPath(p, flame, QColor(0xd2, 0x10, 0x34));
         }},
        {"ZAMBIA",
         [](Painter& p, Field f) {
             p.fillRect(QRectF(0, 0, f.w, f.h), QColor(0x19, 0x8a, 0x00));
             // Three bars, each 0.14 h wide, fill the lower fly from 0.375 h to the bottom, ending
             // at the fly edge. The bird is centred over the middle bar.
             const double sw = f.h * 0.14, x0 = f.w - sw * 3, y0 = f.h * 0.375;
             p.fillRect(QRectF(x0, y0, sw, f.h - y0), QColor(0xde, 0x20, 0x10));
             p.fillRect(QRectF(x0 + sw, y0, sw, f.h - y0), Qt::black);
             p.fillRect(QRectF(x0 + 2 * sw, y0, sw, f.h - y0), QColor(0xef, 0x7d, 0x00));
             p.setRenderHint(QPainter::Antialiasing);
             fillPath(p, eagleSpread(QPointF(x0 + sw * 1.5, f.h * 0.2), f.h * 0.22), QColor(0xef, 0x7d, 0x00));
         }},
        {"ZIMBABWE",
         [](Painter& p, Field f) {
             const QColor green(0x31, 0x9b, 0x42), yellow(0xff, 0xd2, 0x00), red(0xd4, 0x00, 0x00);
             hStripes(p, f, {green, yellow, red, Qt::black, red, yellow, green});
             p.setRenderHint(QPainter::Antialiasing);
             // The black triangle runs from above the top to below the bottom and reaches 2.5
             // pixels further in. The white triangle drawn inside it leaves a black border.
             const double tw = f.h * 0.58;
             fillPath(p, polygon({{0, -1}, {tw + 2.5, f.h / 2}, {0, f.h + 1}}), Qt::black);
             fillPath(p, polygon({{0, 1.5}, {tw, f.h / 2}, {0, f.h - 1.5}}), Qt::white);
             const QPointF c(tw * 0.36, f.h / 2);
             fillStar(p, c, f.h * 0.15, red);
             // the soapstone bird, in yellow, perched on the star
             const double s = f.h / 66.0;
             auto P = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
             QPainterPath bird;
             bird.moveTo(P(-3, 6));
             bird.lineTo(P(-3, -2));
             bird.cubicTo(P(-3, -6), P(-1, -8), P(1, -8));
             bird.lineTo(P(3.5, -7));
             bird.lineTo(P(1.5, -6));
             bird.cubicTo(P(2, -3), P(3, 0), P(4, 4));
             bird.lineTo(P(2, 6));
             bird.closeSubpath();
             fillPath(p, bird, yellow);
             p.setPen(QPen(Qt::black, 0.5));
             p.setBrush(Qt::NoBrush);
             p.drawPath(bird);
         }},
    };
    return table;
}

// Light falling across cloth: a gentle ripple of light and shade, and a fine edge.
void clothShading(Painter& p, Field f)
{
    // A horizontal gradient with 29 stops, i from 0 to 28, following a sine of 1.6 cycles across
    // the width. Positive values add white at up to alpha 26; negative values add black at up to
    // alpha 31 (26 x 1.2, truncated). Example: at t = 0, sin(0.6) ≈ 0.56, giving white at alpha
    // 14.
    QLinearGradient g(0, 0, f.w, 0);
    const int stops = 7;
    for (int i = 0; i <= stops * 4; ++i) {
        const double t = double(i) / (stops * 4);
        const double v = std::sin(t * M_PI * 2 * 1.6 + 0.6);
        const int a = int(std::abs(v) * 26);
        g.setColorAt(t, v > 0 ? QColor(255, 255, 255, a) : QColor(0, 0, 0, int(a * 1.2)));
    }
    p.fillRect(QRectF(0, 0, f.w, f.h), g);
    // A second, vertical gradient lightens the top and darkens the bottom, and is clear at
    // mid-height.
    QLinearGradient vg(0, 0, 0, f.h);
    vg.setColorAt(0, QColor(255, 255, 255, 28));
    vg.setColorAt(0.5, QColor(255, 255, 255, 0));
    vg.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillRect(QRectF(0, 0, f.w, f.h), vg);
    // Antialiasing is turned off so the one-pixel border lands on whole pixels. The rectangle is
    // inset by one pixel so its right and bottom edges stay inside the image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, f.w - 1, f.h - 1));
}

}  // namespace

// The names come out in the map's key order, sorted by QString comparison.
QStringList flagNations()
{
    QStringList names;
    for (const auto& [name, fn] : flagTable()) names << name;
    return names;
}

// Paints the nation's flag at the given size and then lays the cloth shading over it. A name not
// in the table returns a null QImage, which the caller can detect with isNull(). The image has no
// alpha channel and starts white.
QImage drawFlag(const QString& nation, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    const auto& table = flagTable();
    auto it = table.find(nation);
    if (it == table.end()) return {};
    QPainter p(&img);
    const Field f{double(size.width()), double(size.height())};
    // save and restore fence the flag function's state (pen, brush, clip, transforms and render
    // hints). clothShading then starts from the painter's defaults, whatever the flag left behind.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p, f);
    p.restore();
    clothShading(p, f);
    // Ending the painter finishes all drawing before the image is returned by value.
    p.end();
    return img;
}

}  // namespace pg
