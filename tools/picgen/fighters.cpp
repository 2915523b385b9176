// The fight-night sprites: the two boxers seen from above, 160 x 160 with alpha.
// The red corner's boxer stands in the lower-left half, the blue corner's in the
// upper-right half, facing each other along the diagonal; every figure stays
// inside the inscribed circle so that the sprite turns cleanly. Each boxer's
// shoulders are rimmed in his corner's colour, and only a punching glove
// crosses over the other boxer, so the two are told apart at any angle.
#include "draw.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

namespace pg {

namespace {

const QColor skin(0xc9, 0x8e, 0x63);
const QColor skinDark(0x8e, 0x5c, 0x3a);
const QColor hair(0x2a, 0x1e, 0x16);
const QColor redGlove(0xd0, 0x1c, 0x22);
const QColor blueGlove(0x1e, 0x4c, 0xc8);

QColor cornerColour(bool red) { return red ? redGlove : blueGlove; }

struct Boxer {
    bool red;
    QPointF at;      // centre of the shoulders
    QPointF facing;  // unit vector towards the other boxer
    QPointF left() const { return {facing.y(), -facing.x()}; }
    QPointF leftGlove, rightGlove;
};

QPointF unit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : v;
}

double angleOf(QPointF d) { return qRadiansToDegrees(std::atan2(d.y(), d.x())); }

// A glove seen from above: a padded round fist with a cuff.
void glove(QPainter& p, QPointF at, QPointF towards, bool red, double size = 8.5)
{
    const QColor c = cornerColour(red);
    p.save();
    p.translate(at);
    p.rotate(angleOf(towards));
    QRadialGradient g(QPointF(-2, -2), size * 1.4);
    g.setColorAt(0, shade(c, 1.45));
    g.setColorAt(0.6, c);
    g.setColorAt(1, shade(c, 0.55));
    p.setPen(QPen(shade(c, 0.4), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), size, size * 0.92);
    p.setBrush(QColor(0xf2, 0xf2, 0xf2));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
    p.drawRoundedRect(QRectF(-size - 4, -size * 0.55, 5, size * 1.1), 2, 2);
    p.restore();
}

// An arm from the shoulder to the glove.
void arm(QPainter& p, QPointF shoulder, QPointF hand)
{
    p.setPen(QPen(skinDark, 7.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(skin, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
}

// The trunks, shoulders and head.
void drawBody(QPainter& p, const Boxer& b)
{
    const QColor c = cornerColour(b.red);
    // trunks behind the shoulders, in the corner's colour
    p.save();
    p.translate(b.at - b.facing * 7);
    p.rotate(angleOf(b.facing));
    p.setPen(QPen(shade(c, 0.45), 1));
    p.setBrush(c);
    p.drawEllipse(QPointF(0, 0), 8, 13);
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(2, -13, 2.2, 26));
    p.restore();
    p.save();
    p.translate(b.at);
    p.rotate(angleOf(b.facing));
    QRadialGradient body(QPointF(1, 0), 18);
    body.setColorAt(0, shade(skin, 1.15));
    body.setColorAt(1, skinDark);
    p.setPen(QPen(shade(c, 0.8), 2.4));
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 8.5, 17);
    p.setBrush(hair);
    p.setPen(QPen(QColor(0x10, 0x0c, 0x08), 1));
    p.drawEllipse(QPointF(1.5, 0), 6.5, 6);
    p.setBrush(skin);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(5.5, 0), 2.2, 3);  // the brow, facing forward
    p.restore();
}

// The arms from the shoulders, the gloves on top.
void drawArms(QPainter& p, const Boxer& b)
{
    const QPointF l = b.left();
    const QPointF ls = b.at + l * 13, rs = b.at - l * 13;
    arm(p, ls, b.leftGlove);
    arm(p, rs, b.rightGlove);
    glove(p, b.leftGlove, b.leftGlove - ls, b.red);
    glove(p, b.rightGlove, b.rightGlove - rs, b.red);
}

void drawBoxer(QPainter& p, const Boxer& b)
{
    drawBody(p, b);
    drawArms(p, b);
}

// The guard: both gloves up in front of the face; tight against the chin
// when the other boxer is close.
void guard(Boxer& b, bool tight = false)
{
    b.leftGlove = b.at + b.facing * (tight ? 10 : 13) + b.left() * (tight ? 9 : 8);
    b.rightGlove = b.at + b.facing * (tight ? 9 : 11) - b.left() * (tight ? 9 : 8);
}

// Half the distance between the two boxers at each range.
constexpr double kInside = 19, kMedium = 22, kOutside = 30, kClinch = 12;

// The two boxers at a spacing along the diagonal.
std::pair<Boxer, Boxer> pair(double spacing)
{
    const QPointF d = unit(QPointF(1, -1));
    Boxer r{true, QPointF(80, 80) - d * spacing, d, {}, {}};
    Boxer b{false, QPointF(80, 80) + d * spacing, -d, {}, {}};
    const bool tight = spacing < kMedium;
    guard(r, tight);
    guard(b, tight);
    return {r, b};
}

void impact(QPainter& p, QPointF at)
{
    p.save();
    fillStar(p, at, 7, QColor(0xff, 0xf2, 0x8a, 230), 8, 0.45);
    fillStar(p, at, 3.5, QColor(255, 255, 255, 240), 8, 0.5);
    p.restore();
}

void stars(QPainter& p, QPointF head, double turn)
{
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(turn + i * 120.0);
        const QPointF at = head + QPointF(std::cos(a) * 15, std::sin(a) * 9);
        fillStar(p, at, 4.5, QColor(0xff, 0xe0, 0x40), 5, 0.45);
    }
}

// The figures are drawn at ring scale about the sprite's centre, a little
// larger than life so that the punches read at a glance.
void zoom(QPainter& p)
{
    setup(p);
    p.translate(80, 80);
    p.scale(1.25, 1.25);
    p.translate(-80, -80);
}

QImage blank()
{
    QImage img(160, 160, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// One frame of the exchange: `name` without the leading "18".
QImage exchange(const QString& name)
{
    static const QRegularExpression rx(QStringLiteral("^(IN|OUT)?([RB])([LR])(J|H)(.*)$"));
    double spacing = kMedium;
    if (name == QLatin1String("IN")) spacing = kInside;
    if (name == QLatin1String("OUT")) spacing = kOutside;
    if (name == QLatin1String("INCLINCH")) spacing = kClinch;
    const auto m = rx.match(name);
    if (m.hasMatch())
        spacing = m.captured(1) == QLatin1String("IN") ? kInside
                                                       : (m.captured(1) == QLatin1String("OUT") ? kOutside : kMedium);
    auto [red, blue] = pair(spacing);

    QImage img = blank();
    QPainter p(&img);
    zoom(p);
    if (name == QLatin1String("INCLINCH")) {
        // Tied up: each boxer's arms wrapped round the other's shoulders, the
        // gloves behind them, clear of both heads.
        for (Boxer* b : {&red, &blue}) {
            const Boxer& o = b == &red ? blue : red;
            b->leftGlove = o.at - o.left() * 19 - o.facing * 5;
            b->rightGlove = o.at + o.left() * 19 - o.facing * 5;
        }
    }
    bool landed = false;
    QPointF hit;
    bool redOnTop = false;  // whose arms are drawn last
    if (m.hasMatch()) {
        const bool isRed = m.captured(2) == QLatin1String("R");
        redOnTop = isRed;
        Boxer& a = isRed ? red : blue;
        Boxer& d = isRed ? blue : red;
        const bool leftHand = m.captured(3) == QLatin1String("L");
        QPointF& g = leftHand ? a.leftGlove : a.rightGlove;
        const QPointF side = leftHand ? a.left() : -a.left();
        const QString end = m.captured(5);
        const bool inside = m.captured(1) == QLatin1String("IN");
        const QPointF head = d.at + d.facing * 1.5;
        const QPointF body = d.at + d.facing * 6 - side * 11;  // the ribs on the attacker's side
        if (m.captured(4) == QLatin1String("J")) {
            if (end.isEmpty()) {
                // At the face: inside, the glove stops short of covering it.
                g = head - a.facing * (inside ? 12 : 8) + side * 2;
                landed = true, hit = head - a.facing * (inside ? 7 : 4);
            } else if (end == QLatin1String("BODY")) {
                g = body - a.facing * 7;
                landed = true, hit = body - a.facing * 3;
            } else if (end == QLatin1String("BLOCKED")) {
                // the defender's glove meets it in front of his face
                QPointF& block = leftHand ? d.rightGlove : d.leftGlove;
                block = d.at + d.facing * 15 - side * 1;
                g = block - a.facing * 14;
            } else {  // MISSED: short at long range
                g = a.at + a.facing * 34 + side * 3;
            }
        } else {
            const int step = end.right(1).toInt();
            const bool toBody = end.startsWith(QLatin1Char('B')) && end != QLatin1String("BLOCKED3");
            if (step == 1) {
                g = a.at + side * 24 + a.facing * 4;  // wound up wide
            } else if (step == 2) {
                g = a.at + side * 24 + a.facing * 22;  // swinging in
            } else if (step == 3 && end == QLatin1String("BLOCKED3")) {
                QPointF& block = leftHand ? d.rightGlove : d.leftGlove;
                block = d.at + d.facing * 6 - side * 14;
                g = block + side * 14 - a.facing * 2;
            } else if (step == 3 && toBody) {
                g = body + side * 9;
                landed = true, hit = body + side * 4;
            } else if (step == 3) {
                g = head + side * 12 - a.facing * 3;
                landed = true, hit = head + side * 6;
            } else {  // 4: the follow-through across his face
                g = head - side * 6 - a.facing * 8;
            }
        }
    }
    drawBody(p, red);
    drawBody(p, blue);
    drawArms(p, redOnTop ? blue : red);
    drawArms(p, redOnTop ? red : blue);
    if (landed) impact(p, hit);
    return img;
}

// A boxer on the canvas: 0 just hit, 10 flat out, turning and shrinking as he
// falls, with three stars circling his head.
QImage down(bool red, int step)
{
    auto [r, b] = pair(kMedium);
    Boxer& boxer = red ? r : b;
    QImage img = blank();
    QPainter p(&img);
    zoom(p);
    const double t = step / 10.0;
    p.save();
    p.translate(boxer.at);
    p.rotate((red ? 1 : -1) * step * 9.0);
    p.scale(1.0 - 0.2 * t, 1.0 - 0.2 * t);
    p.translate(-boxer.at);
    // his legs show as he goes over, stretched out behind him
    if (step > 0) {
        const QPointF back = -boxer.facing;
        for (double s : {-5.0, 5.0}) {
            const QPointF hip = boxer.at + back * 8 + boxer.left() * s;
            const QPointF foot = hip + back * (6 + 22 * t) + boxer.left() * s * 0.6;
            p.setPen(QPen(skinDark, 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hip, foot);
            p.setPen(QPen(skin, 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hip, foot);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x20, 0x20));
            p.drawEllipse(foot, 4, 4);
        }
    }
    // arms fall open as he goes down
    boxer.leftGlove = boxer.at + boxer.facing * (13 - 6 * t) + boxer.left() * (8 + 16 * t);
    boxer.rightGlove = boxer.at + boxer.facing * (11 - 6 * t) - boxer.left() * (8 + 16 * t);
    drawBoxer(p, boxer);
    p.restore();
    stars(p, boxer.at + QPointF(0, -4), step * 36.0);
    return img;
}

// One boxer alone at the middle of the sprite, facing the middle of the ring.
QImage waiting(bool red)
{
    QImage img = blank();
    QPainter p(&img);
    zoom(p);
    // red waits in the upper-left corner, blue in the lower-right: both face the centre
    const QPointF facing = red ? unit(QPointF(1, 1)) : unit(QPointF(-1, -1));
    Boxer b{red, QPointF(80, 80), facing, {}, {}};
    guard(b);
    drawBoxer(p, b);
    return img;
}

// One half of the neutral stance: the boxer where the stance puts him.
QImage intro(bool red)
{
    auto [r, b] = pair(kMedium);
    QImage img = blank();
    QPainter p(&img);
    zoom(p);
    drawBoxer(p, red ? r : b);
    return img;
}

QImage blood(bool red)
{
    auto [r, b] = pair(kMedium);
    const Boxer& boxer = red ? r : b;
    QImage img = blank();
    QPainter p(&img);
    zoom(p);
    const QPointF head = boxer.at + boxer.facing * 2;
    p.setPen(Qt::NoPen);
    const QPointF drops[] = {{0, 0}, {5, -3}, {-4, 4}, {8, 5}, {-7, -5}, {2, 8}, {10, -1}};
    const double sizes[] = {3.4, 2.2, 2.6, 1.7, 1.9, 1.5, 1.3};
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(0x9a, 0x08, 0x10, 235));
        p.drawEllipse(head + drops[i] + boxer.facing * 4, sizes[i], sizes[i]);
    }
    p.setBrush(QColor(0xd0, 0x20, 0x28, 200));
    p.drawEllipse(head + boxer.facing * 4, 1.6, 1.6);
    return img;
}

}  // namespace

QStringList fighterNames()
{
    QStringList names;
    const char* corners[] = {"R", "B"};
    const char* hands[] = {"L", "R"};
    QStringList bases;
    for (const char* h : hands)
        for (const char* c : corners) {
            const QString ch = QString::fromLatin1(c) + QString::fromLatin1(h);
            bases << ch;
        }
    for (const QString& ch : bases) {
        names << "18" + ch + "J";
        for (int i = 1; i <= 4; ++i) names << "18" + ch + "H" + QString::number(i);
        names << "18" + ch + "HB3"
              << "18" + ch + "HBLOCKED3";
        names << "18IN" + ch + "J"
              << "18IN" + ch + "JBLOCKED"
              << "18IN" + ch + "JBODY";
        names << "18OUT" + ch + "JMISSED"
              << "18" + ch + "JBODY"
              << "18" + ch + "JBLOCKED";
    }
    names << "18IN"
          << "18OUT"
          << "18INCLINCH";
    names << "RESET";
    for (int i = 0; i <= 10; ++i) names << "REDDOWN" + QString::number(i) << "BLUEDOWN" + QString::number(i);
    names << "REDWAIT"
          << "BLUEWAIT"
          << "REDINTRO"
          << "BLUEINTRO"
          << "REDBLOOD"
          << "BLUEBLOOD";
    return names;
}

QImage drawFighters(const QString& name)
{
    if (name == QLatin1String("RESET")) return exchange(QString());
    if (name.startsWith(QLatin1String("18"))) return exchange(name.mid(2));
    if (name.startsWith(QLatin1String("REDDOWN"))) return down(true, name.mid(7).toInt());
    if (name.startsWith(QLatin1String("BLUEDOWN"))) return down(false, name.mid(8).toInt());
    if (name == QLatin1String("REDWAIT")) return waiting(true);
    if (name == QLatin1String("BLUEWAIT")) return waiting(false);
    if (name == QLatin1String("REDINTRO")) return intro(true);
    if (name == QLatin1String("BLUEINTRO")) return intro(false);
    if (name == QLatin1String("REDBLOOD")) return blood(true);
    return blood(false);
}

}  // namespace pg
