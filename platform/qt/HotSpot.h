#pragma once
#include <QColor>
#include <QLabel>

// A clickable picture on a screen. Until it is given a picture it draws itself
// as a plain tile: an optional colour, a thin frame and its caption.
class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent, const QString& caption = QString(), QColor accent = QColor());
    const QString& caption() const { return caption_; }
    // Whether it draws its plain tile while it has no picture (the office
    // turns this off once its own picture shows the objects).
    void setPlainLook(bool plain);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption_;
    QColor accent_;
    bool plain_ = true;
    bool hover_ = false;
    bool pressed_ = false;
};
