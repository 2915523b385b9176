// The screens' background pictures: the office, the gym, the calendar, the files, the
// fight poster, the telephone and the quick guide.
//
// The office's objects are drawn exactly where the office screen's hot spots lie
// (positions in pixels of the 800 x 600 picture):
//   calendar 96,304 57x89    files 104,400 97x129    telephone 529,521 79x63
//   desktop icons 352..448 x 440..512    Kudos label (white text) 8,8 417x25
//   notice board label 565,290 118x80    loading caption 296,568 209x17, bar 304,584 192x12
//   gym arrow 696,536    gym door (the gym's hot spot too) 716,150 84x378
#include "pictures.h"

#include "draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace pg {
namespace {

// Paints the game's full-screen background pictures with QPainter. drawOffice calls
// drawOfficeScene, which paints the office back to front: the wall and what hangs on it, then the
// floor, furniture and desk items, and dims the corners last. Each furniture routine saves and
// restores the painter, so its pens, clips and transforms stay out of the next one. The file-scope
// rects kCalendar, kFiles, kTelephone, kNotice and kScreen place the objects the office screen
// makes clickable, and officeTelephoneRect hands kTelephone to the generator for cropping. The
// other screens are drawn on their own black canvas, except drawQuickGuide, which reuses
// drawOffice and drawIcon.
QPainterPath quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    // The corners are joined in the order given, so a, b, c and d must run round the shape; given
    // across it, the path crosses itself into a bow tie.
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

// ---- office furniture -----------------------------------------------------------------

const QRect kTelephone(529, 521, 79, 63);
// These rects repeat the hot-spot positions listed at the top, and the routines below draw into
// them, so changing one here moves only the drawing and the list must change with it.
const QRect kCalendar(96, 304, 57, 89);
const QRect kFiles(104, 400, 97, 129);
const QRectF kScreen(336, 426, 128, 98);  // the monitor's picture area, round the desktop icons
// kNotice is the notice label's own area; noticeBoard builds the board and the paper sheet around
// it.
const QRectF kNotice(565, 290, 118, 80);

// Paints the wall back to front: plaster, stripes, window light, wainscot with panels, rail, then
// the crown band. The stripes run from y 46, under the crown, to 426, and the wainscot begun at
// 412 covers their last 14 pixels.
void officeWall(QPainter& p)
{
    // wall: warm plaster, lit from the window and the desk lamp
    verticalGradient(p, QRectF(0, 0, 800, 540), QColor(0xb8, 0xa6, 0x88), QColor(0x98, 0x84, 0x66));
    // wallpaper stripes
    for (int x = 0; x < 800; x += 22) p.fillRect(QRectF(x, 46, 9, 380), QColor(255, 255, 255, 9));
    // light pool of the window
    QRadialGradient wl(400, 260, 330);
    wl.setColorAt(0, QColor(255, 236, 200, 60));
    wl.setColorAt(1, QColor(255, 236, 200, 0));
    // Filling the wall with a radial gradient brush lays the light pool over stripes and plaster
    // alike; its alpha falls to zero at radius 330.
    p.fillRect(QRectF(0, 0, 800, 540), wl);
    // wainscot below the dado rail
    QRectF wains(0, 412, 800, 128);
    // The wainscot spans y 412..540 and the panels below sit inside it at y 426..522; the dark
    // outer frame with a lighter inset frame gives each panel a raised edge.
    woodFill(p, wains, QColor(0x5c, 0x39, 0x1f), 11, true, 0.8);
    verticalGradient(p, wains, QColor(0, 0, 0, 0), QColor(0, 0, 0, 70));
    // Panels start every 112 pixels from x 14, each 96 square.
    for (int x = 14; x < 800; x += 112) {
        QRectF panel(x, 426, 96, 96);
        p.setPen(QPen(QColor(0x2e, 0x1a, 0x0c, 200), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(panel);
        p.setPen(QPen(QColor(0xa0, 0x70, 0x48, 90), 1));
        p.drawRect(panel.adjusted(2, 2, -2, -2));
    }
    // dado rail
    verticalGradient(p, QRectF(0, 406, 800, 8), QColor(0x8a, 0x5e, 0x38), QColor(0x3e, 0x24, 0x10));
    // the crown: a dark band under the ceiling (the Kudos line is written on it in white)
    QRectF crown(0, 0, 800, 46);
    // The crown is 46 tall and the Kudos label at 8,8 417x25 lies on it, so the band must stay
    // dark under white text; the gradients after the wood darken its top, add a lip at y 40..46
    // and cast a shadow below.
    woodFill(p, crown, QColor(0x2d, 0x1d, 0x12), 12, true, 0.7);
    verticalGradient(p, crown, QColor(0, 0, 0, 110), QColor(0, 0, 0, 20));
    verticalGradient(p, QRectF(0, 40, 800, 6), QColor(0x6e, 0x4a, 0x2c), QColor(0x24, 0x16, 0x0c));
    verticalGradient(p, QRectF(0, 46, 800, 16), QColor(0, 0, 0, 70), QColor(0, 0, 0, 0));
}

void officeFloor(QPainter& p)
{
    // The floor begins at y 530 and covers the wall's last 10 pixels; the skirting at 526..534
    // then hides the seam.
    QRectF floor(0, 530, 800, 70);
    woodFill(p, floor, QColor(0x4a, 0x2e, 0x1a), 13, true, 1.0);
    verticalGradient(p, floor, QColor(0, 0, 0, 90), QColor(0, 0, 0, 10));
    // skirting board
    verticalGradient(p, QRectF(0, 526, 800, 8), QColor(0x3a, 0x22, 0x10), QColor(0x22, 0x12, 0x08));
    // a rug under the desk
    QPainterPath rug = quad({210, 546}, {720, 546}, {790, 600}, {140, 600});
    // The rug is a trapezoid wider at the image's foot, a floor seen in perspective; its border is
    // a slightly inset copy stroked without a brush.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x30, 0x4a));
    p.drawPath(rug);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x4a, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(quad({222, 551}, {708, 551}, {772, 600}, {158, 600}));
}

// Called with r = 258,84 262x230. The frame, sill and shadow reach past r on every side.
void cityWindow(QPainter& p, const QRectF& r)
{
    p.save();
    setup(p);
    // outer frame shadow
    softShadow(
        p,
        [&] {
            // The shadow comes from r grown by 8 and is painted first, so the frame drawn later
            // covers all but its offset edge.
            QPainterPath s;
            s.addRect(r.adjusted(-8, -8, 8, 8));
            return s;
        }(),
        QPointF(3, 4), 5, 90);
    // Clipping to r keeps the sky, the buildings and the reflection on the glass. Buildings start
    // 10 pixels left of r and the last one may run past its right edge.
    p.setClipRect(r);
    // dusk sky
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x1c, 0x2a, 0x55));
    sky.setColorAt(0.45, QColor(0x4a, 0x4f, 0x8a));
    sky.setColorAt(0.75, QColor(0xc8, 0x74, 0x6a));
    sky.setColorAt(1, QColor(0xf2, 0xb0, 0x6a));
    p.fillRect(r, sky);
    Rng rng(21);
    // far buildings, then near ones, with lit windows
    for (int layer = 0; layer < 2; ++layer) {
        double x = r.left() - 10;
        // Layer 0 is the lighter far skyline, layer 1 the darker near row painted over it.
        const QColor body = layer == 0 ? QColor(0x3c, 0x3a, 0x5c) : QColor(0x1e, 0x1d, 0x2e);
        // Buildings are laid left to right, each advanced by its width plus a gap, until x passes
        // r's right edge.
        while (x < r.right()) {
            const double bw = rng.range(22, 48);
            const double bh = layer == 0 ? rng.range(60, 150) : rng.range(40, 120);
            // The rectangle runs 2 pixels below r's bottom so no sky shows under the buildings at
            // sub-pixel positions.
            QRectF b(x, r.bottom() - bh, bw, bh + 2);
            p.fillRect(b, body);
            // Near buildings sometimes get a mast 2 wide and 12 tall on the roof centre.
            if (layer == 1 && rng.uniform() < 0.3) p.fillRect(QRectF(b.center().x() - 1, b.top() - 12, 2, 12), body);
            // Window slots lie on an 8-pixel vertical and 7-pixel horizontal pitch, kept 4 pixels
            // from the sides and the bottom; each lights at random, far windows less often and
            // dimmer.
            for (double wy = b.top() + 6; wy < r.bottom() - 4; wy += 8) {
                for (double wx = b.left() + 4; wx < b.right() - 4; wx += 7) {
                    if (rng.uniform() < (layer == 0 ? 0.25 : 0.35))
                        p.fillRect(QRectF(wx, wy, 3, 4), QColor(0xff, 0xd8, 0x8a, layer == 0 ? 110 : 200));
                }
            }
            x += bw + rng.range(0, 6);
        }
    }
    // glass reflection
    QLinearGradient refl(r.topLeft(), r.bottomRight());
    refl.setColorAt(0, QColor(255, 255, 255, 40));
    refl.setColorAt(0.4, QColor(255, 255, 255, 0));
    refl.setColorAt(0.55, QColor(255, 255, 255, 18));
    refl.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillRect(r, refl);
    // Clipping ends here because the frame and sill drawn next must reach outside r.
    p.setClipping(false);
    // blinds drawn up at the top
    QRectF blinds(r.left(), r.top(), r.width(), 46);
    // Slats every 5 pixels, each 4.2 tall, across the top 46 pixels: ten slats with 0.8-pixel gaps
    // between them.
    for (double y = blinds.top(); y < blinds.bottom(); y += 5) {
        verticalGradient(p, QRectF(blinds.left(), y, blinds.width(), 4.2), QColor(0xf2, 0xee, 0xe4),
                         QColor(0xb8, 0xb0, 0xa0));
    }
    p.fillRect(QRectF(blinds.left(), blinds.bottom(), blinds.width(), 5), QColor(0xd8, 0xd2, 0xc4));
    p.setPen(QPen(QColor(0xe8, 0xe2, 0xd4), 1.2));
    // The vertical line below the blinds is the pull cord, 30 pixels in from the right.
    p.drawLine(QPointF(r.right() - 30, blinds.bottom() + 5), QPointF(r.right() - 30, blinds.bottom() + 70));
    // frame: mullions and sash
    const QColor frame(0xee, 0xea, 0xe0), frameDark(0x9a, 0x94, 0x88);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    // The central mullion is 8 wide with a dark left 2 pixels. The cross bar sits at 58% of the
    // height, which for r's 230 is 133.4 pixels down, at y 217.4.
    p.fillRect(QRectF(r.center().x() - 4, r.top(), 8, r.height()), frame);
    p.fillRect(QRectF(r.center().x() - 4, r.top(), 2, r.height()), frameDark);
    p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.58, r.width(), 7), frame);
    QPainterPath fr;
    fr.addRect(r.adjusted(-9, -9, 9, 9));
    QPainterPath in;
    in.addRect(r);
    QLinearGradient fg(r.topLeft(), r.bottomRight());
    fg.setColorAt(0, Qt::white);
    fg.setColorAt(1, QColor(0xc8, 0xc2, 0xb4));
    p.setBrush(fg);
    // Subtracting r from r grown by 9 leaves a 9-pixel ring, so the gradient frame is painted
    // without covering the glass.
    p.drawPath(fr.subtracted(in));
    // sill
    verticalGradient(p, QRectF(r.left() - 16, r.bottom() + 9, r.width() + 32, 8), QColor(0xf6, 0xf2, 0xea),
                     QColor(0xa8, 0xa2, 0x94));
    p.restore();
}

void framedPoster(QPainter& p, const QRectF& r)
{
    p.save();
    setup(p);
    QPainterPath outer;
    outer.addRect(r);
    softShadow(p, outer, QPointF(3, 4), 4, 110);
    p.fillRect(r, QColor(0x1c, 0x14, 0x0e));
    // Called with r = 40,96 118x184: the dark frame fills r, the mat is inset 6 and the art 6
    // more, so the art is 52,108 94x160, and every row below is placed from the art's top.
    const QRectF mat = r.adjusted(6, 6, -6, -6);
    p.fillRect(mat, QColor(0xf0, 0xe6, 0xcc));
    const QRectF art = mat.adjusted(6, 6, -6, -6);
    verticalGradient(p, art, QColor(0xe8, 0xd6, 0xae), QColor(0xd4, 0xbc, 0x8c));
    // an old bill: headline, two names, a crossed pair of gloves
    p.fillRect(QRectF(art.left(), art.top(), art.width(), 24), pal::redDark);
    QFont hf = font(13, QFont::Black);
    hf.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(hf);
    p.setPen(QColor(0xf6, 0xe8, 0xc8));
    // The red band and the headline share one 24-tall rect, so the text centres in the band.
    p.drawText(QRectF(art.left(), art.top(), art.width(), 24), Qt::AlignCenter, QStringLiteral("BOXING"));
    // two gloves
    auto glove = [&](QPointF c, double ang, QColor col) {
        p.save();
        // Each glove is drawn about its own centre, translated then rotated and restored
        // afterwards, so the two calls differ only by offset and angle.
        p.translate(c);
        p.rotate(ang);
        QRadialGradient g(QPointF(-4, -6), 22);
        g.setColorAt(0, shade(col, 1.5));
        g.setColorAt(1, shade(col, 0.6));
        p.setPen(QPen(shade(col, 0.4), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-13, -16, 26, 28), 12, 12);
        p.drawEllipse(QPointF(-12, -1), 6, 8);
        p.setBrush(QColor(0xf2, 0xf0, 0xe8));
        p.drawRoundedRect(QRectF(-10, 11, 20, 10), 2, 2);
        p.restore();
    };
    // The pair is centred on the art's middle, 66 below its top; 12 pixels either side and tilted
    // 20 degrees either way, the gloves cross.
    const QPointF gc(art.center().x(), art.top() + 66);
    glove(gc + QPointF(-12, 0), -20, QColor(0xb0, 0x1a, 0x20));
    glove(gc + QPointF(12, 0), 20, QColor(0xb0, 0x1a, 0x20));
    QFont nf = font(10, QFont::Bold);
    p.setFont(nf);
    p.setPen(QColor(0x3a, 0x22, 0x10));
    p.drawText(QRectF(art.left(), art.top() + 100, art.width(), 14), Qt::AlignCenter, QStringLiteral("CHAMPIONSHIP"));
    p.drawText(QRectF(art.left(), art.top() + 114, art.width(), 14), Qt::AlignCenter, QStringLiteral("FIGHT NIGHT"));
    p.fillRect(QRectF(art.left() + 14, art.top() + 132, art.width() - 28, 2), pal::redDark);
    QFont sf = font(8, QFont::Normal);
    p.setFont(sf);
    p.drawText(QRectF(art.left(), art.top() + 135, art.width(), 12), Qt::AlignCenter, QStringLiteral("15 ROUNDS"));
    // glass sheen
    QLinearGradient gl(r.topLeft(), r.bottomRight());
    gl.setColorAt(0, QColor(255, 255, 255, 50));
    gl.setColorAt(0.35, QColor(255, 255, 255, 0));
    // The sheen covers the mat and the art only, not the dark frame.
    p.fillRect(mat, gl);
    p.restore();
}

void wallCalendar(QPainter& p, const QRect& rc)
{
    // Draws into kCalendar, 96,304 57x89, though the nail sits 8 pixels above it at y 296 and the
    // page starts 2 pixels down.
    const QRectF r(rc);
    p.save();
    setup(p);
    // nail and string
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
    p.drawLine(QPointF(r.center().x(), r.top() - 8), QPointF(r.left() + 10, r.top() + 2));
    p.drawLine(QPointF(r.center().x(), r.top() - 8), QPointF(r.right() - 10, r.top() + 2));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawEllipse(QPointF(r.center().x(), r.top() - 8), 2, 2);
    QPainterPath page;
    page.addRect(r.adjusted(0, 2, 0, 0));
    // Shadow first, then the page over it, both from the same rect moved down 2.
    softShadow(p, page, QPointF(2, 3), 3, 110);
    p.fillRect(r.adjusted(0, 2, 0, 0), pal::paper);
    // header with the binding
    verticalGradient(p, QRectF(r.left(), r.top() + 2, r.width(), 16), QColor(0xd0, 0x2a, 0x30), pal::redDark);
    // Five binding rings spread across width minus 16: for 57 wide the step is 41 / 4 = 10.25,
    // from x 104 to 145.
    for (int i = 0; i < 5; ++i) {
        const double x = r.left() + 8 + i * (r.width() - 16) / 4;
        p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, r.top() + 3), 1.8, 3);
    }
    // a picture on the upper half: a ring under lights
    const QRectF pic(r.left() + 4, r.top() + 21, r.width() - 8, 26);
    // The picture strip spans y top+21..top+47, below the header and above the day grid at top+51.
    verticalGradient(p, pic, QColor(0x1c, 0x24, 0x3a), QColor(0x3a, 0x3e, 0x5a));
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 180), 0.8));
    p.drawLine(QPointF(pic.left() + 6, pic.bottom() - 8), QPointF(pic.right() - 6, pic.bottom() - 8));
    p.drawLine(QPointF(pic.left() + 6, pic.bottom() - 5), QPointF(pic.right() - 6, pic.bottom() - 5));
    p.fillRect(QRectF(pic.left() + 5, pic.bottom() - 11, 2, 9), QColor(0xd0, 0x30, 0x30));
    p.fillRect(QRectF(pic.right() - 7, pic.bottom() - 11, 2, 9), QColor(0x30, 0x50, 0xd0));
    radialGlow(p, QPointF(pic.center().x(), pic.top()), 16, QColor(255, 240, 200, 120), QColor(255, 240, 200, 0));
    // the grid of days
    const double gx = r.left() + 4, gy = r.top() + 51, cw = (r.width() - 8) / 7.0, ch = 6.0;
    // Seven columns over width minus 8: (57 - 8) / 7 = 7 pixels wide, 6 tall, so six rows reach
    // top+87, inside the 89-pixel rect.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Each cell shrinks by 0.6 on every side, leaving 1.2-pixel gaps.
            const QRectF cell(gx + col * cw + 0.6, gy + row * ch + 0.6, cw - 1.2, ch - 1.2);
            // The first column gets a pink tint and only the cell at row 2, column 5 is red.
            QColor c = col == 0 ? QColor(0xe8, 0xc8, 0xc8) : QColor(0xdc, 0xd8, 0xcc);
            if (row == 2 && col == 5) c = QColor(0xd0, 0x30, 0x30);
            p.fillRect(cell, c);
        }
    }
    p.restore();
}

void filingCabinet(QPainter& p, const QRect& rc)
{
    // Draws into kFiles, 104,400 97x129.
    const QRectF r(rc);
    p.save();
    setup(p);
    // shadow on the floor and the wall
    radialGlow(p, QPointF(r.center().x(), r.bottom()), 70, QColor(0, 0, 0, 110), QColor(0, 0, 0, 0));
    // The floor shadow is a dark glow centred on the bottom edge, laid before the body so the
    // cabinet covers its upper half.
    QPainterPath body;
    body.addRect(r.adjusted(0, 4, 0, -4));
    softShadow(p, body, QPointF(4, 2), 4, 100);
    const QColor metal(0x74, 0x7e, 0x7a);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, shade(metal, 1.25));
    g.setColorAt(0.5, metal);
    g.setColorAt(1, shade(metal, 0.7));
    p.setPen(QPen(shade(metal, 0.45), 1));
    p.setBrush(g);
    p.drawRect(r.adjusted(0.5, 6, -0.5, -4));
    // top, seen slightly from above
    p.setBrush(shade(metal, 1.35));
    // The top face is a trapezoid 3 pixels narrower on each side at its back edge and 6 tall, so
    // the lid reads as seen from above.
    p.drawPath(quad(r.topLeft() + QPointF(3, 0), r.topRight() + QPointF(-3, 0), r.topRight() + QPointF(0, 6),
                    r.topLeft() + QPointF(0, 6)));
    // folders standing on the top
    const QColor folders[] = {QColor(0xe2, 0xc2, 0x7a), QColor(0xc8, 0x4a, 0x3a), QColor(0xe8, 0xcc, 0x88),
                              QColor(0x4a, 0x6a, 0x9a), QColor(0xe2, 0xc2, 0x7a)};
    // two drawers
    const double dh = (r.height() - 20) / 2.0;
    // Each drawer takes half the height less 20: (129 - 20) / 2 = 54.5, so drawer i starts at
    // top+12+i*56.5 and is 50.5 tall.
    for (int i = 0; i < 2; ++i) {
        QRectF d(r.left() + 6, r.top() + 12 + i * (dh + 2), r.width() - 12, dh - 4);
        // The upper drawer's tabs are drawn before its face; the drawer is then moved 2 down, and
        // its face hides all but the tabs' top 10 pixels.
        if (i == 0) {
            // the upper drawer stands open a little: the folders' tabs show
            for (int k = 0; k < 5; ++k) {
                // Tabs step 17 pixels but are 22 wide, so each overlaps the next, and odd ones sit
                // 2 lower; k runs to 4, which needs all five entries of folders.
                QRectF tab(d.left() + 4 + k * 17, d.top() - 8 + (k % 2) * 2, 22, 12);
                p.setPen(QPen(shade(folders[k], 0.6), 0.8));
                p.setBrush(folders[k]);
                p.drawRoundedRect(tab, 2, 2);
            }
            d.translate(0, 2);
        }
        QLinearGradient dg(d.topLeft(), d.bottomLeft());
        dg.setColorAt(0, shade(metal, 1.3));
        dg.setColorAt(1, shade(metal, 0.85));
        p.setPen(QPen(shade(metal, 0.5), 1));
        p.setBrush(dg);
        p.drawRect(d);
        // label holder with a card
        QRectF label(d.center().x() - 20, d.top() + 8, 40, 13);
        p.setPen(QPen(QColor(0x50, 0x54, 0x52), 1));
        p.setBrush(QColor(0xc8, 0xcc, 0xc8));
        p.drawRect(label);
        p.setBrush(pal::paper);
        p.drawRect(label.adjusted(2, 2, -2, -2));
        p.setFont(font(7.5, QFont::Bold));
        p.setPen(QColor(0x30, 0x30, 0x38));
        p.drawText(label, Qt::AlignCenter, i == 0 ? QStringLiteral("FILES") : QStringLiteral("RECORDS"));
        // handle
        QRectF handle(d.center().x() - 14, d.top() + 28, 28, 7);
        p.setPen(QPen(QColor(0x30, 0x32, 0x30), 1));
        // The handle's gradient runs from its own top to bottom, so it follows each drawer.
        p.setBrush(metalGradient(handle.topLeft(), handle.bottomLeft(), QColor(0xb8, 0xbc, 0xc0)));
        p.drawRoundedRect(handle, 3, 3);
    }
    // feet
    p.fillRect(QRectF(r.left() + 4, r.bottom() - 4, 10, 4), QColor(0x22, 0x22, 0x22));
    p.fillRect(QRectF(r.right() - 14, r.bottom() - 4, 10, 4), QColor(0x22, 0x22, 0x22));
    p.restore();
}

void noticeBoard(QPainter& p, const QRectF& label)
{
    p.save();
    setup(p);
    // label is kNotice, 565,290 118x80; the frame grows it by 12 on every side to 553,278 142x104,
    // and the cork sits 5 inside the frame.
    const QRectF frame = label.adjusted(-12, -12, 12, 12);
    QPainterPath fp;
    fp.addRect(frame);
    softShadow(p, fp, QPointF(3, 4), 4, 110);
    woodFill(p, frame, QColor(0x6e, 0x44, 0x22), 31, true, 1.0);
    const QRectF cork = frame.adjusted(5, 5, -5, -5);
    p.fillRect(cork, QColor(0xb9, 0x8a, 0x55));
    Rng rng(32);
    // 500 specks of 1.2 pixels at random points on the cork, about half darker and half lighter,
    // give it a grain.
    for (int i = 0; i < 500; ++i) {
        p.fillRect(
            QRectF(cork.left() + rng.uniform() * cork.width(), cork.top() + rng.uniform() * cork.height(), 1.2, 1.2),
            rng.uniform() < 0.5 ? QColor(0x7a, 0x52, 0x28, 120) : QColor(0xe0, 0xb8, 0x80, 120));
    }
    // a sheet of paper under the notice text
    const QRectF sheet = label.adjusted(-3, -9, 3, 3);
    // The sheet reaches 9 pixels above the label but only 3 on the other sides, which leaves room
    // at the top for the pins.
    QPainterPath sp;
    sp.addRect(sheet);
    softShadow(p, sp, QPointF(1.5, 2), 2, 90);
    p.fillRect(sheet, QColor(0xfd, 0xfb, 0xf4));
    // pins
    for (QPointF pin : {sheet.topLeft() + QPointF(7, 4.5), sheet.topRight() + QPointF(-7, 4.5)}) {
        // One pin near each upper corner of the sheet, 7 in and 4.5 down; each gets a small shadow
        // offset down and right before its head is drawn.
        radialGlow(p, pin + QPointF(1.5, 2), 4, QColor(0, 0, 0, 120), QColor(0, 0, 0, 0));
        QRadialGradient g(pin - QPointF(1, 1), 4);
        g.setColorAt(0, QColor(0xff, 0x80, 0x80));
        g.setColorAt(1, QColor(0xa0, 0x10, 0x10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(pin, 3.2, 3.2);
    }
    // a small yellow note peeking from behind
    p.save();
    // The note is turned 8 degrees about a point 20 in from the frame's right edge and 12 up from
    // its bottom; the inner restore undoes that before the outer one.
    p.translate(frame.right() - 20, frame.bottom() - 12);
    p.rotate(8);
    p.fillRect(QRectF(-8, -8, 16, 14), QColor(0xf6, 0xe2, 0x6a));
    p.restore();
    p.restore();
}

void trophyShelf(QPainter& p)
{
    p.save();
    setup(p);
    // Uses fixed office coordinates: the shelf board at 548,206 160x9, the belt above it centred
    // on x 628, and the cups and photograph standing on the board's top edge.
    const QRectF shelf(548, 206, 160, 9);
    // a belt hung on the wall above the shelf
    {
        const QPointF c(628, 126);
        // The strap is a band 124 wide: its upper edge bows down from the ends at c.y-6 through a
        // control point at c.y+14, and its lower edge does the same 16 pixels lower, so it hangs
        // like a belt.
        QPainterPath strap;
        strap.moveTo(c.x() - 62, c.y() - 6);
        strap.quadTo(c.x(), c.y() + 14, c.x() + 62, c.y() - 6);
        strap.lineTo(c.x() + 62, c.y() + 10);
        strap.quadTo(c.x(), c.y() + 30, c.x() - 62, c.y() + 10);
        strap.closeSubpath();
        softShadow(p, strap, QPointF(2, 3), 3, 100);
        QLinearGradient sg(0, c.y() - 6, 0, c.y() + 30);
        sg.setColorAt(0, QColor(0x2a, 0x2a, 0x2e));
        sg.setColorAt(1, QColor(0x0e, 0x0e, 0x10));
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(sg);
        p.drawPath(strap);
        QPainterPath plate;
        // The centre plate, 48 by 40, overlaps the strap; the red oval and star sit at its centre,
        // and two smaller square plates sit 40 pixels to each side.
        plate.addEllipse(QPointF(c.x(), c.y() + 10), 24, 20);
        softShadow(p, plate, QPointF(1, 2), 2, 120);
        p.setPen(QPen(pal::goldDark, 1));
        p.setBrush(metalGradient(QPointF(c.x() - 24, c.y() - 10), QPointF(c.x() + 24, c.y() + 30), pal::gold));
        p.drawPath(plate);
        p.setBrush(QColor(0x8a, 0x12, 0x18));
        p.drawEllipse(QPointF(c.x(), c.y() + 10), 11, 9);
        fillStar(p, QPointF(c.x(), c.y() + 10), 6, pal::goldLight);
        for (int side : {-1, 1}) {
            QRectF sp(c.x() + side * 40 - 8, c.y() + 1, 16, 16);
            p.setPen(QPen(pal::goldDark, 0.8));
            p.setBrush(metalGradient(sp.topLeft(), sp.bottomRight(), pal::gold));
            p.drawRoundedRect(sp, 3, 3);
        }
    }
    // shelf board with brackets
    QPainterPath sb;
    sb.addRect(shelf);
    softShadow(p, sb, QPointF(0, 4), 4, 110);
    verticalGradient(p, shelf, QColor(0x8a, 0x5a, 0x32), QColor(0x4a, 0x2a, 0x12));
    // trophies
    auto cup = [&](double x, double hgt, const QColor& metalCol) {
        // A cup stands on the shelf's top: a 10-tall base, a stem 30% of hgt, and a bowl whose rim
        // is hgt above the base and whose depth is 72% of hgt. For cup(572, 30): base 196..206,
        // stem 187..196, rim at 166, bowl bottom at 187.6.
        const double base = shelf.top();
        p.setPen(QPen(QColor(0x20, 0x18, 0x10), 0.8));
        p.setBrush(QColor(0x2a, 0x1c, 0x12));
        p.drawRect(QRectF(x - 9, base - 10, 18, 10));
        p.setBrush(metalGradient(QPointF(x - 10, 0), QPointF(x + 10, 0), metalCol));
        p.drawRect(QRectF(x - 2, base - 10 - hgt * 0.3, 4, hgt * 0.3));
        QPainterPath bowl;
        const double top = base - 10 - hgt;
        bowl.moveTo(x - 11, top);
        bowl.lineTo(x + 11, top);
        bowl.cubicTo(x + 11, top + hgt * 0.45, x + 4, top + hgt * 0.7, x, top + hgt * 0.72);
        bowl.cubicTo(x - 4, top + hgt * 0.7, x - 11, top + hgt * 0.45, x - 11, top);
        p.drawPath(bowl);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(shade(metalCol, 0.8), 2));
        // drawArc angles are in sixteenths of a degree: a start of 90 with a sweep of 180 draws
        // the left half of the ellipse, a start of 270 the right half, one handle on each side of
        // the bowl.
        p.drawArc(QRectF(x - 17, top + 3, 9, 12), 90 * 16, 180 * 16);
        p.drawArc(QRectF(x + 8, top + 3, 9, 12), 270 * 16, 180 * 16);
    };
    cup(572, 30, pal::gold);
    cup(686, 24, QColor(0xb8, 0xbe, 0xc6));
    // a framed photograph between the cups
    QRectF photo(610, 168, 36, 38);
    // The photograph's bottom, 168 + 38 = 206, is the shelf's top, so it stands on the board.
    p.fillRect(photo, QColor(0x1a, 0x12, 0x0c));
    verticalGradient(p, photo.adjusted(3, 3, -3, -3), QColor(0x9a, 0x8a, 0x78), QColor(0x5a, 0x4a, 0x3a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x20, 0x18));
    p.drawEllipse(QPointF(photo.center().x(), photo.top() + 15), 5, 6);
    p.drawRoundedRect(QRectF(photo.center().x() - 9, photo.top() + 21, 18, 14), 5, 5);
    p.restore();
}

void gymDoor(QPainter& p)
{
    p.save();
    setup(p);
    // The door rect 716,150 84x378 is the gym hot spot from the list at the top; its right edge is
    // the image's edge at x 800 and its foot at 528 meets the skirting. The casing grows it by 10
    // to the left and upward only.
    const QRectF door(716, 150, 84, 378);
    // casing
    p.fillRect(door.adjusted(-10, -10, 0, 0), QColor(0xe8, 0xe2, 0xd4));
    p.fillRect(QRectF(door.left() - 10, door.top() - 10, 3, door.height() + 10), QColor(0xb0, 0xa8, 0x98));
    woodFill(p, door, QColor(0x6a, 0x40, 0x22), 41, false, 1.0);
    verticalGradient(p, door, QColor(0, 0, 0, 10), QColor(0, 0, 0, 80));
    // panels and a frosted glass pane with the gym's name
    p.setPen(QPen(QColor(0x30, 0x1a, 0x0a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(door.left() + 12, door.top() + 210, 72, 140));
    // The frosted pane covers y top+16..top+186 and the lower panel top+210..top+350, so the
    // handle at top+200 sits between them.
    QRectF glass(door.left() + 12, door.top() + 16, 72, 170);
    QLinearGradient gg(glass.topLeft(), glass.bottomRight());
    gg.setColorAt(0, QColor(0xe8, 0xee, 0xf0));
    gg.setColorAt(1, QColor(0xb8, 0xc4, 0xcc));
    p.setPen(QPen(QColor(0x30, 0x1a, 0x0a), 3));
    p.setBrush(gg);
    p.drawRect(glass);
    p.setFont(font(17, QFont::Black));
    p.setPen(QColor(0x40, 0x48, 0x58, 200));
    // GYM is written from 30 pixels below the pane's top and underlined at 58.
    p.drawText(glass.adjusted(0, 30, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("GYM"));
    p.setPen(QPen(QColor(0x40, 0x48, 0x58, 150), 1.5));
    p.drawLine(QPointF(glass.left() + 14, glass.top() + 58), QPointF(glass.right() - 6, glass.top() + 58));
    // handle
    p.setPen(QPen(QColor(0x40, 0x30, 0x10), 1));
    p.setBrush(metalGradient(QPointF(0, door.top() + 196), QPointF(0, door.top() + 206), pal::gold));
    p.drawEllipse(QPointF(door.left() + 10, door.top() + 200), 6, 6);
    p.restore();
}

void pottedPlant(QPainter& p)
{
    p.save();
    setup(p);
    // The pot's foot stands on the floor in the lower left corner.
    const QPointF base(44, 560);
    radialGlow(p, base + QPointF(6, 2), 44, QColor(0, 0, 0, 110), QColor(0, 0, 0, 0));
    Rng rng(51);
    // leaves: long blades fanning out from the pot
    for (int i = 0; i < 26; ++i) {
        // 26 leaves from roots 46 above the base, inside the pot that is painted afterwards over
        // their lower ends. Angles between -150 and -30 degrees have negative sines, and y grows
        // downward, so the leaves point up.
        const double ang = rng.range(-150, -30) * M_PI / 180.0;
        const double len = rng.range(70, 170);
        const QPointF root = base + QPointF(rng.range(-8, 8), -46);
        // The tip's sideways reach is 0.7 of len while its rise is the full len, so the fan is
        // taller than wide; the control point at 0.2 across and 0.8 up makes each blade rise
        // steeply before leaning out.
        const QPointF tip = root + QPointF(std::cos(ang) * len * 0.7, std::sin(ang) * len);
        const QPointF ctrl = root + QPointF(std::cos(ang) * len * 0.2, std::sin(ang) * len * 0.8);
        QPainterPath leaf;
        // Each leaf is two quadratic curves from either side of the root, pushed wdt to either
        // side of the control point, meeting at the tip.
        const double wdt = rng.range(4, 8);
        leaf.moveTo(root + QPointF(-wdt / 2, 0));
        leaf.quadTo(ctrl + QPointF(-wdt, 0), tip);
        leaf.quadTo(ctrl + QPointF(wdt, 0), root + QPointF(wdt / 2, 0));
        leaf.closeSubpath();
        const QColor c = mix(QColor(0x1e, 0x4a, 0x22), QColor(0x5a, 0x9a, 0x3a), rng.uniform());
        p.setPen(QPen(shade(c, 0.6), 0.8));
        p.setBrush(c);
        p.drawPath(leaf);
    }
    // pot
    QPainterPath pot =
        quad(base + QPointF(-30, -50), base + QPointF(30, -50), base + QPointF(22, 0), base + QPointF(-22, 0));
    QLinearGradient pg2(base.x() - 30, 0, base.x() + 30, 0);
    pg2.setColorAt(0, QColor(0xa8, 0x50, 0x30));
    pg2.setColorAt(0.4, QColor(0xd0, 0x78, 0x50));
    pg2.setColorAt(1, QColor(0x6a, 0x2a, 0x16));
    p.setPen(QPen(QColor(0x4a, 0x1a, 0x0a), 1));
    p.setBrush(pg2);
    p.drawPath(pot);
    // The rim, 66 wide at y -56..-48 from the base, overhangs the pot's 60-wide top by 3 on each
    // side.
    p.fillRect(QRectF(base.x() - 33, base.y() - 56, 66, 8), QColor(0xb8, 0x60, 0x3c));
    p.restore();
}

void desk(QPainter& p)
{
    p.save();
    setup(p);
    // the desk top, seen from the manager's chair: its far edge against the wall
    const QPainterPath top = quad({262, 500}, {682, 500}, {724, 600}, {220, 600});
    // The shadow is offset upward by 3, so it falls on the wall behind the far edge.
    softShadow(p, top, QPointF(0, -3), 4, 80);
    p.save();
    // The wood and its gradient are filled as rectangles; the clip gives them the trapezoid's
    // shape, and the inner restore lifts it before the lip lines.
    p.setClipPath(top);
    woodFill(p, QRectF(200, 496, 540, 110), QColor(0x7a, 0x48, 0x24), 61, true, 1.2);
    verticalGradient(p, QRectF(200, 496, 540, 110), QColor(0, 0, 0, 60), QColor(255, 220, 180, 20));
    p.restore();
    // the far edge's lip
    p.setPen(QPen(QColor(0x3a, 0x1e, 0x0c), 2));
    p.drawLine(QPointF(262, 500), QPointF(682, 500));
    p.setPen(QPen(QColor(0xc8, 0x92, 0x5a, 120), 1));
    p.drawLine(QPointF(263, 502), QPointF(681, 502));
    // a leather writing pad: light, so the loading line written on it reads well
    const QPainterPath pad = quad({290, 552}, {512, 552}, {520, 600}, {282, 600});
    // The pad spans 282..520 x 552..600 and holds the loading caption at 296,568 209x17 and the
    // bar at 304,584 192x12 from the list at the top; the dark strips at each end are its leather
    // ends.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x20), 1.5));
    QLinearGradient padG(0, 552, 0, 600);
    padG.setColorAt(0, QColor(0xe6, 0xd8, 0xbc));
    padG.setColorAt(1, QColor(0xf2, 0xe8, 0xd2));
    p.setBrush(padG);
    p.drawPath(pad);
    p.fillRect(QRectF(282, 552, 10, 48), QColor(0x5a, 0x2a, 0x14));
    p.fillRect(QRectF(510, 552, 12, 48), QColor(0x5a, 0x2a, 0x14));
    p.restore();
}

void deskLamp(QPainter& p)
{
    p.save();
    setup(p);
    // warm pool of light on the desk and the wall
    radialGlow(p, QPointF(296, 520), 110, QColor(255, 214, 140, 70), QColor(255, 214, 140, 0));
    // The lamp stands at x 296 on the desk; its light pool is laid first, so the lamp and
    // everything drawn later sit over it.
    const QPointF foot(296, 540);
    radialGlow(p, foot + QPointF(4, 2), 26, QColor(0, 0, 0, 120), QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(0x3a, 0x28, 0x08), 1));
    p.setBrush(metalGradient(QPointF(276, 0), QPointF(316, 0), pal::gold));
    p.drawEllipse(QRectF(276, 532, 40, 12));
    // The stem runs from y 470 into the base ellipse at 532..544, and the shade's rim at 478
    // covers its top.
    p.drawRect(QRectF(293, 470, 6, 66));
    // green banker's shade
    QPainterPath shadeP;
    // The shade is a half dome: a quadratic curve from (268, 478) over a control point at y 446 to
    // (324, 478), closed along the rim; the light strip at y 477 is its lit underside.
    shadeP.moveTo(268, 478);
    shadeP.quadTo(296, 446, 324, 478);
    shadeP.lineTo(268, 478);
    shadeP.closeSubpath();
    QLinearGradient sg(268, 0, 324, 0);
    sg.setColorAt(0, QColor(0x0e, 0x4a, 0x2a));
    sg.setColorAt(0.35, QColor(0x3a, 0x9a, 0x5a));
    sg.setColorAt(1, QColor(0x0a, 0x32, 0x1c));
    p.setBrush(sg);
    p.drawPath(shadeP);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawRect(QRectF(270, 477, 52, 3));
    p.restore();
}

void monitor(QPainter& p)
{
    p.save();
    setup(p);
    // bezel is kScreen grown by 10 at the top and sides and 12 at the bottom: 326,416 148x120,
    // with its bottom at 536.
    const QRectF bezel = kScreen.adjusted(-10, -10, 10, 12);
    // stand
    radialGlow(p, QPointF(400, 556), 50, QColor(0, 0, 0, 100), QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
    p.setBrush(QColor(0x2a, 0x2c, 0x30));
    // The neck runs from 2 above the bezel's bottom down to 550, and the casing drawn after it
    // hides its top.
    p.drawPath(quad({390, bezel.bottom() - 2}, {410, bezel.bottom() - 2}, {414, 550}, {386, 550}));
    p.setBrush(metalGradient(QPointF(0, 546), QPointF(0, 556), QColor(0x4a, 0x4c, 0x52)));
    p.drawRoundedRect(QRectF(362, 546, 76, 9), 4, 4);
    // casing
    QPainterPath cas;
    cas.addRoundedRect(bezel, 6, 6);
    softShadow(p, cas, QPointF(2, 4), 5, 120);
    QLinearGradient cg(bezel.topLeft(), bezel.bottomLeft());
    cg.setColorAt(0, QColor(0x3c, 0x3e, 0x44));
    cg.setColorAt(1, QColor(0x18, 0x19, 0x1c));
    p.setBrush(cg);
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 1));
    p.drawPath(cas);
    // power light
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0xe0, 0x70));
    p.drawEllipse(QPointF(bezel.right() - 10, bezel.bottom() - 6), 1.6, 1.6);
    // the desktop: a blue wallpaper with a soft light, and a task bar
    QLinearGradient wp(kScreen.topLeft(), kScreen.bottomRight());
    // The desktop fills exactly kScreen, where the icons go; the taskbar is its bottom 9 pixels, y
    // 515..524, below the icons' lowest edge at 512.
    wp.setColorAt(0, QColor(0x2c, 0x6c, 0xb8));
    wp.setColorAt(1, QColor(0x10, 0x2a, 0x5a));
    p.fillRect(kScreen, wp);
    radialGlow(p, QPointF(kScreen.center().x() + 20, kScreen.top() + 20), 70, QColor(0x9a, 0xd0, 0xff, 80),
               QColor(0x9a, 0xd0, 0xff, 0));
    p.save();
    // The large faint ring, centred off the screen's lower right, would spill onto the bezel, so
    // it is clipped to kScreen for that one draw.
    p.setClipRect(kScreen);
    p.setPen(QPen(QColor(255, 255, 255, 28), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kScreen.right() + 10, kScreen.bottom() + 30), 90, 70);
    p.restore();
    p.fillRect(QRectF(kScreen.left(), kScreen.bottom() - 9, kScreen.width(), 9), QColor(0x0c, 0x16, 0x2c, 220));
    p.fillRect(QRectF(kScreen.left() + 2, kScreen.bottom() - 7, 16, 5), QColor(0x3c, 0xa0, 0x50));
    p.setPen(QColor(0xd0, 0xdc, 0xf0));
    p.setFont(font(6, QFont::Bold));
    p.drawText(QRectF(kScreen.right() - 30, kScreen.bottom() - 9, 28, 9), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("9:00"));
    // screen glass
    QLinearGradient gl(kScreen.topLeft(), kScreen.bottomRight());
    gl.setColorAt(0, QColor(255, 255, 255, 36));
    gl.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(kScreen, gl);
    // keyboard and mouse in front of the monitor
    const QPainterPath kb = quad({326, 556}, {474, 556}, {478, 567}, {322, 567});
    radialGlow(p, QPointF(400, 568), 70, QColor(0, 0, 0, 60), QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
    p.setBrush(QColor(0x2e, 0x30, 0x34));
    p.drawPath(kb);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x56, 0x5a, 0x60));
    // Three rows of 20 keys, each row 3 lower. The step is (140 + row) / 20, giving 7, 7.05 and
    // 7.1, and the start moves 0.5 left per row, so lower rows are wider, following the keyboard's
    // trapezoid.
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 20; ++k) {
            const double y = 558 + row * 3;
            const double x0 = 330 - row * 0.5, step = (140.0 + row) / 20.0;
            p.drawRect(QRectF(x0 + k * step, y, step - 1.5, 2));
        }
    }
    p.setBrush(QColor(0x2e, 0x30, 0x34));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1));
    // The mouse sits right of the keyboard, whose widest edge ends at x 478.
    p.drawEllipse(QRectF(488, 556, 12, 15));
    p.restore();
}

void papersAndMug(QPainter& p)
{
    p.save();
    setup(p);
    // a stack of contracts between the monitor and the telephone
    for (int i = 0; i < 4; ++i) {
        // Four sheets stacked upward 2.2 pixels each and shifted 2 sideways on alternate ones; the
        // last, i = 3, is the lighter top sheet, and the text lines and the pen are drawn on it.
        const double y = 530 - i * 2.2, x = 480 + (i % 2) * 2;
        const QPainterPath sheet = quad({x, y}, {x + 40, y - 1}, {x + 42, y + 12}, {x + 1, y + 13});
        p.setPen(QPen(QColor(0x9a, 0x94, 0x86), 0.8));
        p.setBrush(i == 3 ? QColor(0xfa, 0xf6, 0xea) : QColor(0xe8, 0xe2, 0xd2));
        p.drawPath(sheet);
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x90), 0.8));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(486, 526 + i * 2.5), QPointF(514, 525.5 + i * 2.5));
    // pen
    p.setPen(QPen(QColor(0x12, 0x22, 0x50), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(488, 540), QPointF(516, 533));
    // coffee mug right of the telephone
    const QRectF mug(626, 516, 22, 24);
    // The mug at 626..648 stands right of kTelephone, which ends at x 608.
    radialGlow(p, QPointF(mug.center().x() + 3, mug.bottom()), 18, QColor(0, 0, 0, 110), QColor(0, 0, 0, 0));
    QLinearGradient mg(mug.topLeft(), mug.topRight());
    mg.setColorAt(0, QColor(0xf4, 0xf4, 0xf0));
    mg.setColorAt(1, QColor(0xb0, 0xae, 0xa8));
    p.setPen(QPen(QColor(0x70, 0x6e, 0x68), 1));
    p.setBrush(mg);
    p.drawRoundedRect(mug, 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb0, 0xae, 0xa8), 3));
    // From -90 degrees sweeping 180, in sixteenths of a degree, the arc is the right half of the
    // ellipse: the handle, starting just inside the mug's right edge.
    p.drawArc(QRectF(mug.right() - 4, mug.top() + 5, 11, 12), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x20, 0x10));
    p.drawEllipse(QRectF(mug.left() + 2, mug.top() + 1, mug.width() - 4, 4));
    p.fillRect(QRectF(mug.left() + 5, mug.top() + 9, 12, 8), pal::red);
    p.restore();
}

// The desk telephone in its hot spot; `lit` shows its line keys lit and the ring lamp on.
void deskTelephone(QPainter& p, const QRect& rc, bool lit)
{
    const QRectF r(rc);
    // P turns positions on the telephone's own 79 x 63 grid into image positions, so the whole
    // drawing follows rc, the same rect the TELRING pictures are cropped from.
    auto P = [&](double x, double y) { return QPointF(r.left() + x, r.top() + y); };
    p.save();
    setup(p);
    radialGlow(p, P(42, 58), 46, QColor(0, 0, 0, 120), QColor(0, 0, 0, 0));
    // The lit glow is laid before the body, so it shows around the body's edges rather than over
    // it.
    if (lit) radialGlow(p, P(40, 34), 44, QColor(255, 120, 40, 70), QColor(255, 120, 40, 0));
    // body: a low wedge seen from above the front
    const QPainterPath body = quad(P(9, 20), P(70, 20), P(76, 58), P(3, 58));
    // The body is 61 wide at its top edge y 20 and 73 at its foot y 58, so its front leans toward
    // the viewer.
    QLinearGradient bg(P(0, 20), P(0, 58));
    bg.setColorAt(0, QColor(0x4a, 0x4e, 0x56));
    bg.setColorAt(1, QColor(0x1c, 0x1e, 0x22));
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 1));
    p.setBrush(bg);
    p.drawPath(body);
    // A dark strip along the foot, y 57..61, is the body's front edge.
    p.fillRect(QRectF(P(4, 57), P(75, 61)), QColor(0x12, 0x12, 0x14));
    // handset in its cradle
    QPainterPath hs;
    // The handset outline: a bar from x 20 to 59 at y 10..18, with round earpiece and mouthpiece
    // ends built from cubic curves, closed back at (6, 14).
    hs.moveTo(P(6, 14));
    hs.cubicTo(P(6, 6), P(18, 5), P(20, 10));
    hs.lineTo(P(59, 10));
    hs.cubicTo(P(61, 5), P(73, 6), P(73, 14));
    hs.cubicTo(P(73, 22), P(60, 23), P(58, 18));
    hs.lineTo(P(21, 18));
    hs.cubicTo(P(19, 23), P(6, 22), P(6, 14));
    hs.closeSubpath();
    QLinearGradient hg(P(0, 5), P(0, 23));
    hg.setColorAt(0, QColor(0x5c, 0x60, 0x68));
    hg.setColorAt(0.5, QColor(0x30, 0x33, 0x38));
    hg.setColorAt(1, QColor(0x16, 0x17, 0x1a));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 1));
    p.setBrush(hg);
    p.drawPath(hs);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(P(22, 11.5), P(57, 11.5));
    // display
    QRectF disp(P(30, 24), P(58, 30));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 0.8));
    p.setBrush(lit ? QColor(0x9a, 0xe0, 0x9a) : QColor(0x4a, 0x5c, 0x4a));
    p.drawRect(disp);
    // keypad: 3 x 4
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // 4 rows of 3 keys, 8.5 apart across and 5.6 down; each row shifts 0.4 left, matching
            // the body's lean.
            const double x = 33 + col * 8.5 - row * 0.4, y = 33 + row * 5.6;
            QRectF key(P(x, y), QSizeF(6.5, 4.2));
            p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 0.6));
            p.setBrush(QColor(0xc8, 0xcc, 0xd2));
            p.drawRoundedRect(key, 1, 1);
        }
    }
    // line keys on the left: they light when a call waits
    for (int i = 0; i < 4; ++i) {
        // Four line keys down the left, 7.5 apart and each 0.5 further left; when lit, only the
        // first two glow orange.
        QRectF key(P(10 - i * 0.5, 25 + i * 7.5), QSizeF(15, 5));
        p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 0.6));
        if (lit && i < 2) {
            radialGlow(p, key.center(), 9, QColor(255, 150, 40, 150), QColor(255, 150, 40, 0));
            p.setBrush(QColor(0xff, 0xb0, 0x3a));
        } else {
            p.setBrush(QColor(0x6a, 0x6e, 0x76));
        }
        p.drawRoundedRect(key, 1, 1);
    }
    // the ring lamp, top right of the body
    const QPointF lamp = P(66, 27);
    // The ring lamp's red glow appears only when lit; its head is drawn either way, bright or dark
    // red.
    if (lit) radialGlow(p, lamp, 11, QColor(255, 40, 30, 220), QColor(255, 40, 30, 0));
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 0.8));
    p.setBrush(lit ? QColor(0xff, 0x50, 0x40) : QColor(0x5a, 0x14, 0x14));
    p.drawEllipse(lamp, 2.8, 2.8);
    // the handset's cord, curling down the side
    p.setPen(QPen(QColor(0x18, 0x18, 0x1a), 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(P(7, 19));
    // Six curls: each quadratic steps 5 pixels down, its control point swinging between x 3 and
    // 7.5 on alternate steps.
    for (int i = 0; i < 6; ++i) cord.quadTo(P(i % 2 ? 3 : 7.5, 22.5 + i * 5), P(5, 25 + i * 5));
    p.drawPath(cord);
    p.restore();
}

// Call order is paint order, each routine painting over the earlier ones: the door is drawn before
// the floor, whose skirting at y 526 overlaps the door's foot at 528, and the plant and cabinet
// after the floor they stand on.
void drawOfficeScene(QPainter& p, bool lit)
{
    officeWall(p);
    // The window and poster rects are given here directly; neither is among the hot spots listed
    // at the top.
    cityWindow(p, QRectF(258, 84, 262, 230));
    framedPoster(p, QRectF(40, 96, 118, 184));
    wallCalendar(p, kCalendar);
    trophyShelf(p);
    noticeBoard(p, kNotice);
    gymDoor(p);
    officeFloor(p);
    pottedPlant(p);
    filingCabinet(p, kFiles);
    desk(p);
    deskLamp(p);
    monitor(p);
    papersAndMug(p);
    // The telephone is painted last among the objects, so nothing else covers its rect; the
    // vignette after it still dims the whole picture's corners.
    deskTelephone(p, kTelephone, lit);
    // the room's light: dim the corners a little
    vignette(p, QRectF(0, 0, 800, 600), 110);
}

}  // namespace

// The generator crops this rect from drawOffice to make the telephone's two pictures, so it must
// stay the rect deskTelephone draws into.
QRect officeTelephoneRect() { return kTelephone; }

QImage drawOffice(bool phoneLit)
{
    // The wall spans y 0..540 and the floor 530..600, so the scene covers the black canvas
    // everywhere.
    QImage img = canvas(800, 600, Qt::black);
    QPainter p(&img);
    setup(p);
    drawOfficeScene(p, phoneLit);
    // Painting must end before the image is returned.
    p.end();
    return img;
}

QImage drawCalendar()
{
    // A desk diary's page: a bound red header and cream paper. The date is written in the
    // middle (24..249 x 48..105), the buttons stand at y 144..177, a note at the foot.
    const int w = 275, h = 200;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    QLinearGradient paper(0, 0, 0, h);
    paper.setColorAt(0, QColor(0xfb, 0xf8, 0xef));
    paper.setColorAt(1, QColor(0xec, 0xe4, 0xd0));
    p.fillRect(QRectF(0, 0, w, h), paper);
    // faint ruling and a red margin
    for (double y = 46; y < h; y += 12) p.fillRect(QRectF(0, y, w, 1), QColor(0x7a, 0x9a, 0xc8, 40));
    // Rules start at y 46, below the header, and repeat every 12 pixels to the foot; the red
    // margin at x 14 starts at 30, under the header.
    p.fillRect(QRectF(14, 30, 1, h), QColor(0xd0, 0x40, 0x40, 70));
    // header with the spiral binding
    QRectF head(0, 0, w, 30);
    verticalGradient(p, head, QColor(0xc8, 0x26, 0x2e), QColor(0x7a, 0x10, 0x16));
    p.fillRect(QRectF(0, 30, w, 2), QColor(0x4a, 0x08, 0x0c));
    verticalGradient(p, QRectF(0, 32, w, 6), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0));
    // Binding rings every 17 pixels from x 14; each is a dark hole at y 22 and a metal arc, the
    // left half of a 6 x 19 ellipse, rising from the hole to the header's top.
    for (int i = 0; i < 14; ++i) {
        const double x = 14 + i * 17.0;
        if (x > 238) break;  // leave the corner for the close button
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x06, 0x08));
        p.drawEllipse(QPointF(x, 22), 2.6, 2.6);
        p.setPen(QPen(metalGradient(QPointF(x - 3, 0), QPointF(x + 3, 0), QColor(0xb8, 0xbc, 0xc4)), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 3, 4, 6, 19), 90 * 16, 180 * 16);
    }
    p.setFont(font(11, QFont::Bold));
    QFont hf = font(10, QFont::Bold);
    hf.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // the date panel: a soft frame round the written date
    QRectF datePanel(20, 44, 235, 66);
    // The panel, 20..255 x 44..110, frames the date area 24..249 x 48..105 with 4 pixels free at
    // the top and sides and 5 below.
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x88), 1));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(datePanel, 6, 6);
    // a printed flourish under the date: two fine rules meeting at a small diamond
    {
        // The flourish is centred at x 137.5; the outer rules stop 12 pixels from the centre and
        // the paler inner ones 16, leaving room for the 12-wide diamond.
        const double y = 124, cx = w / 2.0;
        const QColor ink(0x9a, 0x84, 0x5c, 150);
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(44, y), QPointF(cx - 12, y));
        p.drawLine(QPointF(cx + 12, y), QPointF(w - 44, y));
        p.setPen(QPen(QColor(0x9a, 0x84, 0x5c, 70), 1));
        p.drawLine(QPointF(64, y + 3), QPointF(cx - 16, y + 3));
        p.drawLine(QPointF(cx + 16, y + 3), QPointF(w - 64, y + 3));
        QPainterPath diamond;
        diamond.moveTo(cx, y - 5);
        diamond.lineTo(cx + 6, y);
        diamond.lineTo(cx, y + 5);
        diamond.lineTo(cx - 6, y);
        diamond.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(diamond);
    }
    // a light band under the buttons
    verticalGradient(p, QRectF(0, 138, w, 46), QColor(0x7a, 0x6a, 0x50, 0), QColor(0x7a, 0x6a, 0x50, 28));
    // the page's edge and a curl at the lower right
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x5a), 1));
    p.setBrush(Qt::NoBrush);
    // The border is drawn half a pixel in so its 1-pixel pen lies wholly on the image.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    QPainterPath curl;
    // The curl fills the corner between the right and bottom edges, from 20 pixels up to 20 pixels
    // in, bounded by a curve bowing toward the corner.
    curl.moveTo(w, h - 20);
    curl.quadTo(w - 8, h - 8, w - 20, h);
    curl.lineTo(w, h);
    curl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xcc, 0xb0));
    p.drawPath(curl);
    p.end();
    return img;
}

QImage drawFiles()
{
    // A manila folder lying open on the desk: the title sits in its tab (32..169 x 8..25),
    // the close button at the tab's end; the lists cover the folder's inside.
    const int w = 451, h = 320;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    woodFill(p, QRectF(0, 0, w, h), QColor(0x4a, 0x2c, 0x16), 71, true, 1.2);
    const QColor manila(0xe9, 0xd3, 0x9c);
    QPainterPath folder;
    // The outline climbs the tab's slanted side from x 12 to 20 up to y 2, runs along to x 196,
    // drops to y 30 at x 206, then goes round the body; the title area 32..169 x 8..25 lies inside
    // the tab.
    folder.moveTo(2, 34);
    folder.lineTo(12, 34);
    folder.lineTo(20, 2);
    folder.lineTo(196, 2);
    folder.lineTo(206, 30);
    folder.lineTo(w - 3, 30);
    folder.lineTo(w - 3, h - 2);
    folder.lineTo(2, h - 2);
    folder.closeSubpath();
    softShadow(p, folder, QPointF(2, 3), 4, 120);
    QLinearGradient fg(0, 0, 0, h);
    fg.setColorAt(0, shade(manila, 1.06));
    fg.setColorAt(1, shade(manila, 0.9));
    p.setPen(QPen(QColor(0xa8, 0x8a, 0x50), 1));
    p.setBrush(fg);
    p.drawPath(folder);
    // the tab's label strip
    QRectF strip(28, 6, 146, 22);
    // The label strip, 28..174 x 6..28, frames the title area with a few pixels to spare on each
    // side.
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x80), 1));
    p.setBrush(QColor(0xfd, 0xfa, 0xf0));
    p.drawRoundedRect(strip, 2, 2);
    // inside: a second sheet edge and a red "CONFIDENTIAL" stamp peeking out at the foot
    p.setPen(QPen(QColor(0xb0, 0x94, 0x5c, 160), 1));
    p.drawLine(QPointF(6, 36), QPointF(w - 7, 36));
    p.save();
    // The stamp is placed by moving the origin to (359, 306) and turning -4 degrees; its rect and
    // text are given about that origin.
    p.translate(w - 92, h - 14);
    p.rotate(-4);
    p.setPen(QPen(QColor(0xb8, 0x20, 0x20, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-2, -12, 86, 16));
    p.setFont(font(10, QFont::Black));
    p.setPen(QColor(0xb8, 0x20, 0x20, 130));
    p.drawText(QRectF(-2, -12, 86, 16), Qt::AlignCenter, QStringLiteral("CONFIDENTIAL"));
    p.restore();
    // a paper clip on the folder's edge
    p.setPen(QPen(QColor(0x90, 0x98, 0xa4), 1.8));
    p.setBrush(Qt::NoBrush);
    // Two nested rounded rects make the clip; at y 24..50 it straddles the folder's top edge at
    // 30.
    p.drawRoundedRect(QRectF(w - 40, 24, 10, 26), 5, 5);
    p.drawRoundedRect(QRectF(w - 38, 28, 6, 18), 3, 3);
    p.end();
    return img;
}

QImage drawGym()
{
    // The gym: a whitewashed brick hall. The controls cover the middle (56..745 x 56..585),
    // the Kudos line is written in white on the dark beam at the top, the way back to the
    // office is the arrow at the lower left.
    const int w = 800, h = 600;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    // brick wall
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0xe6, 0xe0, 0xd4), QColor(0xcc, 0xc4, 0xb4));
    Rng rng(81);
    // Brick rows 16 high from y 46 while row * 16 < 560: 35 rows, the last at 590. Alternate rows
    // shift left by 26, half a 52-wide brick, so the joints stagger.
    for (int row = 0; row * 16 < 560; ++row) {
        const double y = 46 + row * 16;
        const double off = (row % 2) * 26;
        for (double x = -off; x < w; x += 52) {
            // Each brick's tint t is added to all three channels at alpha 14, so bricks differ
            // only faintly.
            const int t = int(rng.range(-10, 10));
            p.fillRect(QRectF(x + 1, y + 1, 50, 14), QColor(128 + t, 110 + t, 90 + t, 14));
        }
        p.fillRect(QRectF(0, y, w, 1.5), QColor(0x90, 0x84, 0x70, 60));
        for (double x = -off; x < w; x += 52) p.fillRect(QRectF(x, y, 1.5, 16), QColor(0x90, 0x84, 0x70, 60));
    }
    // overhead light
    QRadialGradient light(w / 2.0, 40, 520);
    light.setColorAt(0, QColor(255, 250, 235, 90));
    light.setColorAt(1, QColor(255, 250, 235, 0));
    p.fillRect(QRectF(0, 0, w, h), light);
    // a red stripe painted along the wall
    p.fillRect(QRectF(0, 300, w, 10), QColor(0xb8, 0x1d, 0x24, 150));
    p.fillRect(QRectF(0, 312, w, 3), QColor(0x1f, 0x3a, 0x68, 150));
    // the steel beam under the roof (the Kudos line stands on it)
    QRectF beam(0, 0, w, 44);
    // The beam covers y 0..44, above the first brick row at 46; bolt heads sit every 40 pixels on
    // its lower lip.
    verticalGradient(p, beam, QColor(0x24, 0x28, 0x30), QColor(0x34, 0x3a, 0x44));
    p.fillRect(QRectF(0, 38, w, 6), QColor(0x18, 0x1a, 0x20));
    for (double x = 10; x < w; x += 40) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x62, 0x70));
        p.drawEllipse(QPointF(x, 41), 1.6, 1.6);
    }
    verticalGradient(p, QRectF(0, 44, w, 14), QColor(0, 0, 0, 70), QColor(0, 0, 0, 0));
    // heavy bags at both sides
    auto bag = [&](double cx, double top, double bottom, const QColor& leather) {
        // Three chains fan from (cx, 44) to the bag's top; the gradient across the bag is
        // brightest at 35%, which makes it look round.
        p.setPen(QPen(QColor(0x50, 0x54, 0x5a), 1.6));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(cx, 44), QPointF(cx - 12 + i * 12, top + 4));
        QRectF b(cx - 22, top, 44, bottom - top);
        QPainterPath bp;
        bp.addRoundedRect(b, 14, 14);
        softShadow(p, bp, QPointF(5, 4), 5, 90);
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, shade(leather, 0.6));
        g.setColorAt(0.35, shade(leather, 1.3));
        g.setColorAt(1, shade(leather, 0.45));
        p.setPen(QPen(shade(leather, 0.35), 1));
        p.setBrush(g);
        p.drawPath(bp);
        for (double y : {top + 30, bottom - 40}) {
            p.fillRect(QRectF(b.left() + 1, y, b.width() - 2, 8), QColor(0x20, 0x20, 0x24, 200));
        }
        fillStar(p, QPointF(cx, (top + bottom) / 2.0), 8, QColor(255, 255, 255, 170));
    };
    // The bags span x 4..48 and 752..796, outside the controls' 56..745.
    bag(26, 96, 330, pal::red);
    bag(774, 110, 344, QColor(0x2a, 0x44, 0x7a));
    // the gym's emblem painted on the wall between the stable list and the chart
    {
        // A navy disc of radius 33 with a gold ring at 29, GYM above the centre and a red star
        // below.
        const QPointF c(400.5, 122);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x3a, 0x68, 200));
        p.drawEllipse(c, 33, 33);
        p.setPen(QPen(QColor(0xd9, 0xa4, 0x32, 220), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 29, 29);
        QFont gf = font(11, QFont::Black);
        p.setFont(gf);
        p.setPen(QColor(0xf6, 0xdc, 0x8a));
        p.drawText(QRectF(c.x() - 30, c.y() - 16, 60, 14), Qt::AlignCenter, QStringLiteral("GYM"));
        fillStar(p, QPointF(c.x(), c.y() + 8), 10, pal::red);
    }
    // floor: black rubber mats
    QRectF floor(0, 548, w, 52);
    // The mats start at y 548; a 3-pixel dark line at 546 marks the wall's foot, and seams every
    // 100 pixels split the mats.
    verticalGradient(p, floor, QColor(0x2a, 0x2c, 0x30), QColor(0x16, 0x17, 0x1a));
    p.fillRect(QRectF(0, 546, w, 3), QColor(0x10, 0x10, 0x12));
    for (double x = 0; x < w; x += 100) p.fillRect(QRectF(x, 548, 1.5, 52), QColor(0, 0, 0, 120));
    // dumbbells on the floor, right
    auto dumbbell = [&](double x, double y) {
        // x is the bar's left end: a 40-long bar with a 9-wide plate just outside each end.
        p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 1));
        p.setBrush(metalGradient(QPointF(0, y - 4), QPointF(0, y + 4), QColor(0xa0, 0xa4, 0xaa)));
        p.drawRect(QRectF(x, y - 2, 40, 4));
        p.setBrush(QColor(0x22, 0x22, 0x26));
        p.drawRoundedRect(QRectF(x - 6, y - 9, 9, 18), 2, 2);
        p.drawRoundedRect(QRectF(x + 37, y - 9, 9, 18), 2, 2);
    };
    dumbbell(640, 572);
    dumbbell(700, 584);
    // a pair of gloves left on the floor, centre-left
    auto glove = [&](QPointF c, double ang) {
        // Each glove is drawn about its own centre and rotated, with its cuff on the right at x
        // 10..19.
        p.save();
        p.translate(c);
        p.rotate(ang);
        QRadialGradient g(QPointF(-4, -5), 18);
        g.setColorAt(0, QColor(0xe8, 0x50, 0x50));
        g.setColorAt(1, QColor(0x6a, 0x08, 0x0c));
        p.setPen(QPen(QColor(0x40, 0x04, 0x06), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-12, -10, 24, 20), 9, 9);
        p.drawEllipse(QPointF(-10, 4), 5, 5);
        p.setBrush(QColor(0xf0, 0xf0, 0xe8));
        p.drawRoundedRect(QRectF(10, -7, 9, 14), 2, 2);
        p.restore();
    };
    glove(QPointF(200, 574), -10);
    glove(QPointF(236, 580), 15);
    // The vignette comes last, over the whole picture.
    vignette(p, QRectF(0, 0, w, h), 90);
    p.end();
    return img;
}

QImage drawFightPoster()
{
    // The fight bill: a dark column on the left for the prompts and lists (white text,
    // up to x 290) and a light card on the right for the bouts, the key and the title.
    const int w = 800, h = 600;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    // dark column: a night-blue wall under a spot
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x1a, 0x20, 0x2e), QColor(0x0a, 0x0c, 0x12));
    QRadialGradient spot(150, -60, 520);
    spot.setColorAt(0, QColor(0x50, 0x60, 0x88, 80));
    spot.setColorAt(1, QColor(0x50, 0x60, 0x88, 0));
    p.fillRect(QRectF(0, 0, w, h), spot);
    // A gold rule at x 300 divides the dark column, whose text runs to 290, from the card starting
    // at 316.
    p.fillRect(QRectF(300, 0, 2, h), QColor(0xd9, 0xa4, 0x32, 120));
    // the card
    const QRectF card(316, 6, 478, 588);
    // The card spans 316..794 x 6..594, leaving 6 pixels of dark wall on three sides.
    QPainterPath cp;
    cp.addRect(card);
    softShadow(p, cp, QPointF(4, 5), 7, 170);
    QLinearGradient cg(card.topLeft(), card.bottomLeft());
    cg.setColorAt(0, QColor(0xfb, 0xf5, 0xe4));
    cg.setColorAt(1, QColor(0xee, 0xe2, 0xc4));
    p.fillRect(card, cg);
    // aged paper: a warm edge
    QRadialGradient age(card.center(), 420);
    // The age gradient is clear out to 60% of its 420 radius, so it browns only the card's edges
    // and corners.
    age.setColorAt(0.6, QColor(0xc0, 0x98, 0x50, 0));
    age.setColorAt(1, QColor(0xc0, 0x98, 0x50, 70));
    p.fillRect(card, age);
    // borders: red and navy rules
    p.setPen(QPen(pal::red, 4));
    p.setBrush(Qt::NoBrush);
    // Two rules: red 4 wide inset 8, navy 1.5 wide inset 14.
    p.drawRect(card.adjusted(8, 8, -8, -8));
    p.setPen(QPen(pal::navy, 1.5));
    p.drawRect(card.adjusted(14, 14, -14, -14));
    // stars in the corners
    for (QPointF c : {card.topLeft() + QPointF(14, 14), card.topRight() + QPointF(-14, 14),
                      card.bottomLeft() + QPointF(14, -14), card.bottomRight() + QPointF(-14, -14)}) {
        // Each star sits on a card-coloured disc of radius 9 centred on the navy rule's corner,
        // which covers the rule there.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfb, 0xf5, 0xe4));
        p.drawEllipse(c, 9, 9);
        fillStar(p, c, 8, pal::red);
    }
    // a soft sunburst behind the title picture
    const QPointF sun(card.center().x() + 0, 66);
    // The sun is at the card's centre x, 555, and y 66.
    p.save();
    // Clipped to 16 inside the card, just inside the navy rule, so rays stop short of the borders.
    p.setClipRect(card.adjusted(16, 16, -16, -16));
    // 36 wedges, each 5 degrees wide and starting every 10, so wedges and gaps alternate round the
    // whole circle; each is a 400-long triangle from the sun, filled with a gradient that fades
    // out by radius 260.
    for (int i = 0; i < 36; ++i) {
        const double a0 = i * 10 * M_PI / 180, a1 = (i * 10 + 5) * M_PI / 180;
        QPainterPath ray;
        ray.moveTo(sun);
        ray.lineTo(sun.x() + 400 * std::cos(a0), sun.y() + 400 * std::sin(a0));
        ray.lineTo(sun.x() + 400 * std::cos(a1), sun.y() + 400 * std::sin(a1));
        ray.closeSubpath();
        QRadialGradient rg(sun, 260);
        rg.setColorAt(0, QColor(0xd9, 0xa4, 0x32, 60));
        rg.setColorAt(1, QColor(0xd9, 0xa4, 0x32, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawPath(ray);
    }
    p.restore();
    p.end();
    return img;
}

QImage drawTelephone()
{
    // The telephone: an open address book on the left (the phone book, 48..289 x 8..312,
    // with the Call button below) and a notepad on the right for the conversation
    // (344..617 x 8..329, the Hang Up button below).
    const int w = 648, h = 370;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    // The wood under the book and pad is darkened by the gradient after it, more toward the foot.
    woodFill(p, QRectF(0, 0, w, h), QColor(0x5a, 0x34, 0x1a), 91, true, 1.2);
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0, 0, 0, 30), QColor(0, 0, 0, 80));
    // the address book: leather cover with a light page
    const QRectF cover(30, -6, 278, h + 12);
    // The cover runs from y -6 to h + 6, past both image edges, so its top and bottom never show.
    QPainterPath coverP;
    coverP.addRoundedRect(cover, 8, 8);
    softShadow(p, coverP, QPointF(4, 4), 6, 140);
    QLinearGradient lg(cover.topLeft(), cover.topRight());
    lg.setColorAt(0, QColor(0x5a, 0x10, 0x14));
    lg.setColorAt(0.5, QColor(0x86, 0x1c, 0x22));
    lg.setColorAt(1, QColor(0x4a, 0x0c, 0x10));
    p.setPen(QPen(QColor(0x30, 0x06, 0x08), 1));
    p.setBrush(lg);
    p.drawPath(coverP);
    // The page, 40..298 x 2..368, holds the phone-book area 48..289 x 8..312 and the Call button
    // below it.
    const QRectF page(40, 2, 258, h - 4);
    QLinearGradient pg2(page.topLeft(), page.topRight());
    pg2.setColorAt(0, QColor(0xe6, 0xdc, 0xc4));
    pg2.setColorAt(0.08, QColor(0xfb, 0xf7, 0xec));
    pg2.setColorAt(1, QColor(0xf2, 0xea, 0xd6));
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x88), 1));
    p.setBrush(pg2);
    p.drawRect(page);
    // the edges of the pages below, stacked along the book's side
    for (int i = 0; i < 4; ++i) {
        // Four lines right of the page, 1.6 apart and one pixel shorter at both ends each time,
        // alternate light and dark like stacked page edges.
        const double x = page.right() + 1 + i * 1.6;
        p.setPen(QPen(i % 2 ? QColor(0xc8, 0xba, 0x9a) : QColor(0xf0, 0xe8, 0xd4), 1.2));
        p.drawLine(QPointF(x, page.top() + 2 + i), QPointF(x, page.bottom() - 2 - i));
    }
    // ruled lines and the title strip
    p.fillRect(QRectF(page.left(), 30, page.width(), 1.5), QColor(0xc8, 0x30, 0x30, 120));
    for (double y = 44; y < h - 10; y += 15)
        p.fillRect(QRectF(page.left() + 4, y, page.width() - 8, 1), QColor(0x6a, 0x8a, 0xb8, 45));
    // a spiral between the book and the pad: the telephone's cord
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1c), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    // The cord starts above the image at y -4 and curls down in 30 steps of 12.5, the last ending
    // at 376.5, past the bottom at 370, so it runs off both edges.
    cord.moveTo(318, -4);
    for (int i = 0; i < 30; ++i) cord.quadTo(QPointF(i % 2 ? 312 : 326, 8 + i * 12.5), QPointF(319, 14 + i * 12.5));
    p.drawPath(cord);
    // the notepad: cream, with a dark header band bound at the top
    const QRectF pad(332, 2, 298, h - 6);
    // The pad, 332..630 x 2..366, holds the conversation area 344..617 x 8..329 and the Hang Up
    // button below it.
    QPainterPath padP;
    padP.addRect(pad);
    softShadow(p, padP, QPointF(4, 4), 6, 140);
    verticalGradient(p, pad, QColor(0xfd, 0xfb, 0xf2), QColor(0xf2, 0xec, 0xd8));
    for (double y = 30; y < h - 10; y += 16)
        p.fillRect(QRectF(pad.left() + 2, y, pad.width() - 4, 1), QColor(0x6a, 0x8a, 0xb8, 50));
    p.fillRect(QRectF(pad.left() + 6, pad.top(), 1.2, pad.height()), QColor(0xc8, 0x30, 0x30, 90));
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x88), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pad);
    // a band along the pad's foot behind the Hang Up button, and the book's behind Call
    verticalGradient(p, QRectF(pad.left() + 1, 330, pad.width() - 2, h - 336), QColor(0x1f, 0x3a, 0x68, 0),
                     QColor(0x1f, 0x3a, 0x68, 40));
    verticalGradient(p, QRectF(page.left() + 1, 328, page.width() - 2, h - 332), QColor(0x1f, 0x3a, 0x68, 0),
                     QColor(0x1f, 0x3a, 0x68, 40));
    p.end();
    return img;
}

QImage drawQuickGuide()
{
    // The guide's banner: the office's desk corner with numbered tags on the four main
    // controls, and their names beside it.
    const int w = 800, h = 300;
    QImage img = canvas(w, h, Qt::black);
    QPainter p(&img);
    setup(p);
    verticalGradient(p, QRectF(0, 0, w, h), QColor(0x1a, 0x20, 0x2e), QColor(0x06, 0x07, 0x0a));
    // the office, cropped to the desk and the wall beside it
    const QRectF src(60, 250, 600, 350);
    // src, 60..660 x 250..600 of the office, is scaled by 0.78 into dst at 14,14, which is 468 x
    // 273 and ends at x 482 and y 287.
    const double scale = 0.78;
    const QRectF dst(14, 14, src.width() * scale, src.height() * scale);
    // drawOffice paints an empty desktop, so a fresh office picture gets the four desktop icons
    // pasted onto it inside the desktop area 352..448 x 440..512.
    QImage office = drawOffice(false);
    {
        // the desktop icons as the office screen shows them
        QPainter ip(&office);
        // ip lives only in this block, so its painting on office ends before office is drawn onto
        // the banner.
        ip.drawImage(352, 440, drawIcon(QStringLiteral("UBCPC"), 32));
        ip.drawImage(352, 480, drawIcon(QStringLiteral("GBFPC"), 32));
        ip.drawImage(416, 441, drawIcon(QStringLiteral("BOXMAG"), 32));
        ip.drawImage(416, 480, drawIcon(QStringLiteral("EMAILPC"), 32));
    }
    QPainterPath frame;
    frame.addRoundedRect(dst, 8, 8);
    softShadow(p, frame, QPointF(3, 4), 6, 160);
    p.save();
    // The clip rounds the picture's corners; the gold outline is stroked after the restore, so it
    // is not clipped.
    p.setClipPath(frame);
    p.drawImage(dst, office, src);
    p.restore();
    p.setPen(QPen(pal::gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    // map turns an office position into its place on the banner: the calendar tag at (124, 348)
    // goes to (14 + 64 * 0.78, 14 + 98 * 0.78) = (63.92, 90.44).
    auto map = [&](QPointF pt) {
        return QPointF(dst.left() + (pt.x() - src.left()) * scale, dst.top() + (pt.y() - src.top()) * scale);
    };
    struct Tag {
        QPointF at;
        const char* name;
        const char* hint;
    };
    const Tag tags[] = {{{124, 348}, "CALENDAR", "Advance the days"},
                        {{152, 466}, "FILES", "Boxers, history, finances"},
                        {{400, 476}, "COMPUTER", "Websites, magazine, e-mail"},
                        {{568, 552}, "TELEPHONE", "Assistant and managers"}};
    // The number on each tag and in the legend line comes from the same index i, so tags[i] and
    // its legend line share a number.
    for (int i = 0; i < 4; ++i) {
        const QPointF c = map(tags[i].at);
        radialGlow(p, c, 24, QColor(0xd9, 0xa4, 0x32, 120), QColor(0xd9, 0xa4, 0x32, 0));
        p.setPen(QPen(QColor(0x40, 0x06, 0x0a), 1.5));
        p.setBrush(pal::red);
        p.drawEllipse(c, 12, 12);
        p.setFont(font(14, QFont::Black));
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 12, c.y() - 12, 24, 24), Qt::AlignCenter, QString::number(i + 1));
    }
    // the legend
    const double lx = dst.right() + 34;
    // The legend starts 34 pixels right of dst, at 482 + 34 = 516; the title centres in the 264
    // pixels from there to 20 short of the right edge, at x 648.
    QFont title = font(26, QFont::Black);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    fancyText(p, QStringLiteral("QUICK GUIDE"), title, QPointF(lx + (w - lx - 20) / 2.0, 52), pal::goldLight, pal::gold,
              QColor(0, 0, 0), 1.0);
    p.fillRect(QRectF(lx, 64, w - lx - 20, 2), pal::red);
    for (int i = 0; i < 4; ++i) {
        // Legend rows every 50 pixels from y 92; the fourth, at 242, ends its hint at 278, inside
        // the 300-pixel banner.
        const double y = 92 + i * 50;
        const QPointF c(lx + 14, y + 12);
        p.setPen(QPen(QColor(0x40, 0x06, 0x0a), 1.5));
        p.setBrush(pal::red);
        p.drawEllipse(c, 13, 13);
        p.setFont(font(15, QFont::Black));
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 13, c.y() - 13, 26, 26), Qt::AlignCenter, QString::number(i + 1));
        p.setFont(font(17, QFont::Bold));
        p.setPen(QColor(0xf2, 0xf2, 0xf2));
        p.drawText(QRectF(lx + 38, y - 2, 200, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(tags[i].name));
        p.setFont(font(12));
        p.setPen(QColor(0xa8, 0xb4, 0xc8));
        p.drawText(QRectF(lx + 38, y + 18, 220, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(tags[i].hint));
    }
    p.end();
    return img;
}

}  // namespace pg
