#pragma once
#include <QPixmap>
#include <QWidget>

// The ring seen from above: the ring picture, the boxers' sprite and the
// second sprite, each turned by the view's angle about its own centre and
// centred on its point. Redraw requests go through QWidget::update, so many
// in one tick become one paint at the next screen refresh.
class RingView : public QWidget {
    Q_OBJECT
public:
    explicit RingView(QWidget* parent);

    QPixmap ring, sprite, special;
    QPoint spriteAt, specialAt;
    int angle = 0;

    // Draws the view onto a painter whose origin is the ring's top left corner.
    static void paint(QPainter& p, const QPixmap& ring, const QPixmap& sprite, QPoint spriteAt, const QPixmap& special,
                      QPoint specialAt, int angle);

protected:
    void paintEvent(QPaintEvent* event) override;
};
