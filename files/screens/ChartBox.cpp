#include "files/screens/ChartBox.h"

#include "platform/qt/Twips.h"

#include <QPainter>

#include <algorithm>

namespace {
// The image is drawn at twice the widget's pixels and shown scaled down, so
// slanting lines come out smooth.
constexpr double kDetail = 2.0;

QColor fromBgr(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
}  // namespace

ChartBox::ChartBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    ScaleReset();
}

void ChartBox::makeImage()
{
    const QSize size(std::max(1, width()), std::max(1, height()));
    image_ = QImage(size * kDetail, QImage::Format_RGB32);
    image_.setDevicePixelRatio(kDetail);
    image_.fill(Qt::white);
}

void ChartBox::Cls()
{
    CurrentX = 0;
    CurrentY = 0;
    makeImage();
    update();
}

void ChartBox::Scale(double left, double top, double right, double bottom)
{
    twips_ = false;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void ChartBox::ScaleReset() { twips_ = true; }

QPointF ChartBox::toPixels(double x, double y) const
{
    // The right and bottom edges are the last pixel's far side; a line on
    // them stays inside the picture by half a pen.
    const double w = width(), h = height();
    if (twips_) return {std::clamp(x / TwipsPerPixel, 0.75, w - 0.75), std::clamp(y / TwipsPerPixel, 0.75, h - 0.75)};
    const double px = right_ == left_ ? 0 : (x - left_) / (right_ - left_) * w;
    const double py = bottom_ == top_ ? 0 : (y - top_) / (bottom_ - top_) * h;
    return {std::clamp(px, 0.75, w - 0.75), std::clamp(py, 0.75, h - 0.75)};
}

void ChartBox::Line(double x1, double y1, double x2, double y2, int colour)
{
    if (image_.isNull() || image_.size() != size() * kDetail) makeImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fromBgr(colour), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void ChartBox::LineTo(double x, double y, int colour) { Line(CurrentX, CurrentY, x, y, colour); }

QImage ChartBox::image() const
{
    if (image_.isNull()) {
        QImage blank(size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    return image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ChartBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(rect(), image_);
    // The picture box's thin edge, drawn over the picture and not into it.
    p.setPen(QColor(0xA0, 0xA4, 0xA8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ChartBox::resizeEvent(QResizeEvent*)
{
    if (image_.isNull() || image_.size() != size() * kDetail) makeImage();
}
