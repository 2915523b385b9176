/*
 * Drawing helpers for generating pictures: colour blending, fonts, stars, styled text, gradients,
 * wood and grain textures, and canvas setup. Each painter helper saves the painter's state before
 * changing pens, brushes, hints or clips, and restores it afterwards. woodFill and grain take
 * their randomness from an Rng built from a caller-given seed.
 */
#include "draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pg {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped to 0..1, so the result never goes past either colour. For example, black to
    // white at t = 0.25 gives 0.25 in each channel, and the alpha is blended the same way.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor& c, double factor)
{
    // A factor below 1 moves the colour toward black of the same alpha: 0.55 keeps 55% of the way
    // from black to c. A factor above 1 moves it toward white: 1.35 goes 35% of the way, and 2 or
    // more reaches white.
    if (factor < 1.0) return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1.0);
}

QFont font(double pixelSize, int weight, bool italic)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // The pixel size is rounded and kept at least 1, so 0.4 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serifFont(double pixelSize, int weight, bool italic)
{
    QFont f = font(pixelSize, weight, italic);
    f.setFamily(QStringLiteral("Liberation Serif"));
    return f;
}

QFont narrowFont(double pixelSize, int weight)
{
    QFont f = font(pixelSize, weight);
    f.setFamily(QStringLiteral("Liberation Sans Narrow"));
    return f;
}

QPainterPath starPath(QPointF c, double outer, double innerRatio, int points, double rotationDeg)
{
    QPainterPath path;
    const double inner = outer * innerRatio;
    // Builds 2 × points corners that alternate between the outer and inner radius, each 180/points
    // degrees apart. With 5 points that is 10 corners 36° apart, the first on the outer radius at
    // rotationDeg from the +x axis.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // With y pointing down, angles increase clockwise on screen, so a rotation of -90 puts the
        // first tip straight up.
        const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void fillStar(QPainter& p, QPointF c, double outer, const QColor& col, int points, double innerRatio,
              double rotationDeg)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(starPath(c, outer, innerRatio, points, rotationDeg));
    p.restore();
}

QPainterPath textPath(const QString& text, const QFont& f, QPointF at, Qt::Alignment align)
{
    QPainterPath path;
    QFontMetricsF fm(f);
    // Only horizontal alignment is applied: HCenter shifts left by half the advance width, Right
    // by the whole of it. at.y() is the baseline that addText uses.
    const double w = fm.horizontalAdvance(text);
    double x = at.x();
    if (align & Qt::AlignHCenter) x -= w / 2.0;
    if (align & Qt::AlignRight) x -= w;
    path.addText(QPointF(x, at.y()), f, text);
    return path;
}

void shadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f, const QColor& c,
                const QColor& shadow, double off)
{
    p.save();
    p.setFont(f);
    // A fully transparent shadow skips the offset pass. Otherwise the shadow is drawn off pixels
    // down and right, under the main text.
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(r.translated(off, off), flags, text);
    }
    p.setPen(c);
    p.drawText(r, flags, text);
    p.restore();
}

void fancyText(QPainter& p, const QString& text, const QFont& f, QPointF at, const QColor& top, const QColor& bottom,
               const QColor& outline, double outlineWidth, const QColor& shadow, QPointF shadowOffset)
{
    QPainterPath path = textPath(text, f, at);
    const QRectF b = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Draws in order: shadow, then outline, then gradient fill. The pen is doubled because half of
    // a stroke falls inside the glyph and the fill covers it, which leaves an outline about
    // outlineWidth wide. The shadow is stroked just as wide so it matches the outlined shape.
    if (shadow.alpha() > 0) {
        p.setPen(QPen(shadow, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shadow);
        p.drawPath(path.translated(shadowOffset));
    }
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The gradient runs from the top of the text's bounding box to its bottom, whatever the
    // glyphs' baseline.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void horizontalGradient(QPainter& p, const QRectF& r, const QColor& left, const QColor& right)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillRect(r, g);
}

void radialGlow(QPainter& p, QPointF c, double radius, const QColor& inner, const QColor& outer)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha)
{
    // A cheap blur: the shape stroked with widening, fading pens.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // blur sets the number of passes, at least 1. Every pass uses the same faint alpha, widest pen
    // first, so points near the shape are covered by more passes and come out darker than the
    // outer fringe.
    const int steps = std::max(1, int(blur));
    for (int i = steps; i >= 1; --i) {
        const int a = std::max(1, alpha / (steps + 1));
        p.setPen(QPen(QColor(0, 0, 0, a), i * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, a));
        p.drawPath(shape.translated(offset));
    }
    p.restore();
}

void roundedBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
                const QColor& edge, double edgeWidth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    if (edge.alpha() > 0)
        p.setPen(QPen(edge, edgeWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void woodFill(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed, bool horizontal, double strength)
{
    Rng rng(seed);
    p.save();
    // The clip keeps the grain lines, which start 4 px before r and end 4 px past it, inside r.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, base);
    p.setRenderHint(QPainter::Antialiasing);
    const double len = horizontal ? r.width() : r.height();
    const double across = horizontal ? r.height() : r.width();
    // About one grain line per 2.2 px across the grain, never fewer than 4. For example, 44 px
    // across gives 20 lines.
    const int lines = std::max(4, int(across / 2.2));
    for (int i = 0; i < lines; ++i) {
        const double pos = rng.uniform() * across;
        const bool dark = rng.uniform() < 0.6;
        // The alpha is scaled by strength and then clamped to 0..255, so a large strength cannot
        // overflow the colour.
        const int alpha = int((dark ? rng.range(10, 34) : rng.range(8, 22)) * strength);
        QColor c = dark ? shade(base, 0.55) : shade(base, 1.35);
        c.setAlpha(std::clamp(alpha, 0, 255));
        QPainterPath path;
        const double amp = rng.range(0.3, 2.2);
        const double freq = rng.range(0.004, 0.02);
        const double phase = rng.range(0, 6.28);
        // Samples the wavy line every 6 px along its length. freq × 6.28 turns freq into cycles
        // per pixel of the sine offset, and only the first sample, at t = -4, starts the path.
        for (double t = -4; t <= len + 4; t += 6) {
            const double off = pos + amp * std::sin(t * freq * 6.28 + phase);
            const QPointF pt = horizontal ? QPointF(r.left() + t, r.top() + off) : QPointF(r.left() + off, r.top() + t);
            if (t <= -4)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(c, rng.range(0.6, 1.8)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

void grain(QImage& img, int amount, std::uint32_t seed)
{
    Rng rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        // Each scan line is read as 32-bit QRgb pixels, so the image must be in a 32-bit-per-pixel
        // format.
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // d is a random offset in -amount..amount; amount 3 gives -3..3, and amount 0 leaves
            // the pixel unchanged. The same d is added to red, green and blue, then each channel
            // is clamped, and alpha is kept.
            const int d = int(rng.next() % (2 * amount + 1)) - amount;
            const QRgb c = line[x];
            auto cl = [](int v) { return std::clamp(v, 0, 255); };
            line[x] = qRgba(cl(qRed(c) + d), cl(qGreen(c) + d), cl(qBlue(c) + d), qAlpha(c));
        }
    }
}

void vignette(QPainter& p, const QRectF& r, int alpha)
{
    // The radius is half the diagonal, so the corners reach full alpha. Everything within 65% of
    // that radius stays clear: for 200 × 100 the radius is about 111.8 px and the clear disc about
    // 72.7 px.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2.0);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.65, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(r, g);
}

QLinearGradient metalGradient(QPointF a, QPointF b, const QColor& base)
{
    QLinearGradient g(a, b);
    // The stops alternate between light and dark bands along a to b, from 45% lighter down to 40%
    // darker.
    g.setColorAt(0.0, shade(base, 1.45));
    g.setColorAt(0.22, shade(base, 1.05));
    g.setColorAt(0.45, shade(base, 0.72));
    g.setColorAt(0.62, shade(base, 1.25));
    g.setColorAt(0.8, shade(base, 0.9));
    g.setColorAt(1.0, shade(base, 0.6));
    return g;
}

QImage opaque(const QImage& img)
{
    // Drawn over black into a format without alpha, so transparent parts come out black and
    // half-transparent parts come out darkened.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.end();
    return out;
}

QImage canvas(int w, int h, const QColor& fill)
{
    // A premultiplied ARGB canvas, so fill may be transparent and later drawing keeps the alpha.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void setup(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace pg
