/*
 * Paints a label that has no picture in one of two ways: as a coloured gradient tile, or, with no
 * colour, as a frame with a caption strip. It tracks hover and press so that both looks and the
 * click respond to the mouse. A click is emitted only when a left press is released inside the
 * widget.
 */
#include "platform/qt/HotSpot.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

HotSpot::HotSpot(QWidget* parent, const QString& caption, QColor accent)
    : QLabel(parent), caption_(caption), accent_(accent)
{
    setAttribute(Qt::WA_Hover);
}

void HotSpot::paintEvent(QPaintEvent* event)
{
    // Any picture, an empty caption or setPlainLook(false) hands drawing back to QLabel, so the
    // tile never covers an image that has been set.
    if (!pixmap().isNull() || caption_.isEmpty() || !plain_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the one-pixel pen on whole pixels, so the antialiased frame
    // stays sharp and inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (accent_.isValid()) {
        QColor fill = accent_;
        if (hover_) fill = fill.lighter(118);
        // Hover lightens and a press darkens the same fill, so a pressed tile under the mouse
        // shows both steps.
        if (pressed_) fill = fill.darker(115);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, fill.lighter(112));
        g.setColorAt(1, fill.darker(112));
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 255, 255, hover_ ? 200 : 110), 1));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QColor(0xfa, 0xf7, 0xf0));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption_);
        return;
    }
    // Over a drawn object: a thin frame when the mouse is over it, and the
    // caption on a dark strip along the bottom edge.
    p.setPen(QPen(QColor(255, 255, 255, hover_ ? 170 : 45), 1, hover_ ? Qt::SolidLine : Qt::DotLine));
    p.setBrush(hover_ ? QBrush(QColor(255, 255, 255, 22)) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(r, 3, 3);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    const int h = 14;
    const QRectF strip(r.left() + 2, r.bottom() - h - 2, r.width() - 4, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, hover_ ? 170 : 120));
    p.drawRoundedRect(strip, 3, 3);
    p.setPen(QColor(0xf2, 0xec, 0xdf));
    p.drawText(strip, Qt::AlignCenter, caption_);
}

void HotSpot::setPlainLook(bool plain)
{
    plain_ = plain;
    update();
}

void HotSpot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    event->accept();
    // The release must follow a press on this widget and land inside it; dragging out before
    // letting go cancels the click.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void HotSpot::enterEvent(QEnterEvent* event)
{
    hover_ = true;
    update();
    QLabel::enterEvent(event);
}

void HotSpot::leaveEvent(QEvent* event)
{
    hover_ = false;
    update();
    QLabel::leaveEvent(event);
}
