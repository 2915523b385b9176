// Shared drawing helpers of the picture generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>

namespace pg {

// The house palette: every screen draws from it so the game looks all of a kind.
namespace pal {
inline const QColor ink{0x16, 0x1a, 0x22};    // near-black blue
inline const QColor night{0x1d, 0x27, 0x3a};  // dark navy
inline const QColor navy{0x1f, 0x3a, 0x68};   // federation navy
inline const QColor red{0xb8, 0x1d, 0x24};    // boxing red
inline const QColor redDark{0x72, 0x10, 0x16};
inline const QColor gold{0xd9, 0xa4, 0x32};
inline const QColor goldLight{0xf6, 0xdc, 0x8a};
inline const QColor goldDark{0x8a, 0x5f, 0x12};
inline const QColor cream{0xf4, 0xec, 0xd8};
inline const QColor paper{0xfb, 0xf8, 0xf0};
inline const QColor steel{0x8d, 0x99, 0xa6};
inline const QColor green{0x1f, 0x6e, 0x43};
inline const QColor wood{0x8a, 0x57, 0x2e};
inline const QColor woodDark{0x4e, 0x2e, 0x17};
inline const QColor woodLight{0xc9, 0x95, 0x5e};
}  // namespace pal

// Deterministic pseudo-random numbers, so every run makes identical files.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double uniform() { return (next() & 0xffffff) / double(0x1000000); }
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    std::uint32_t s_;
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);  // <1 darker, >1 lighter

// Liberation Sans at a size in pixels.
QFont font(double pixelSize, int weight = QFont::Normal, bool italic = false);
QFont serifFont(double pixelSize, int weight = QFont::Normal, bool italic = false);
QFont narrowFont(double pixelSize, int weight = QFont::Normal);

QPainterPath starPath(QPointF centre, double outer, double innerRatio = 0.382, int points = 5,
                      double rotationDeg = -90.0);
void fillStar(QPainter& p, QPointF centre, double outer, const QColor& c, int points = 5, double innerRatio = 0.382,
              double rotationDeg = -90.0);

// A path of text whose baseline is centred on `at` horizontally.
QPainterPath textPath(const QString& text, const QFont& f, QPointF at, Qt::Alignment align = Qt::AlignHCenter);
// Text drawn with a soft drop shadow.
void shadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f, const QColor& c,
                const QColor& shadow = QColor(0, 0, 0, 150), double off = 1.5);
// Text filled with a vertical gradient and outlined.
void fancyText(QPainter& p, const QString& text, const QFont& f, QPointF baselineCentre, const QColor& top,
               const QColor& bottom, const QColor& outline, double outlineWidth,
               const QColor& shadow = QColor(0, 0, 0, 0), QPointF shadowOffset = {2, 2});

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
void horizontalGradient(QPainter& p, const QRectF& r, const QColor& left, const QColor& right);
void radialGlow(QPainter& p, QPointF c, double radius, const QColor& inner, const QColor& outer);
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha);
void roundedBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
                const QColor& edge = Qt::transparent, double edgeWidth = 1.0);

// Wood: planks or a board with a fine grain.
void woodFill(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed, bool horizontalGrain = true,
              double grainStrength = 1.0);
// Gentle film grain, to take the flatness off big gradients.
void grain(QImage& img, int amount, std::uint32_t seed);
void vignette(QPainter& p, const QRectF& r, int alpha);

// Brushed metal plates, medals and buckles.
QLinearGradient metalGradient(QPointF a, QPointF b, const QColor& base);

// Convert to an opaque image (pictures of the "JPG" kind carry no alpha).
QImage opaque(const QImage& img);

// A fresh picture filled with one colour.
QImage canvas(int w, int h, const QColor& fill);
// Smooth lines, text and scaled pictures.
void setup(QPainter& p);

}  // namespace pg
