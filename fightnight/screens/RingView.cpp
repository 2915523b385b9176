/*
 * Paints the ring from above: the ring picture at the top left, then the boxers' sprite and the
 * second sprite, each rotated by angle; paintEvent clears to black and calls the static paint.
 */
#include "fightnight/screens/RingView.h"

#include <QPainter>

RingView::RingView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

namespace {

void turned(QPainter& p, const QPixmap& picture, QPoint at, int angle)
{
    if (picture.isNull()) return;
    // Save and restore keep one picture's turn from carrying over to the next.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.drawPixmap(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    p.restore();
}

}  // namespace

void RingView::paint(QPainter& p, const QPixmap& ring, const QPixmap& sprite, QPoint spriteAt, const QPixmap& special,
                     QPoint specialAt, int angle)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!ring.isNull()) p.drawPixmap(0, 0, ring);
    turned(p, sprite, spriteAt, angle);
    turned(p, special, specialAt, angle);
}

void RingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    paint(p, ring, sprite, spriteAt, special, specialAt, angle);
}
