#pragma once
#include <QImage>
#include <QWidget>

// A picture box for line charts: it can be cleared, given a scale by the
// values at its four edges (or put back to twips from its upper left corner),
// and draws straight lines in a colour written &HBBGGRR. What it draws is kept
// in an image, so a covered chart comes back whole.
class ChartBox : public QWidget {
    Q_OBJECT
public:
    explicit ChartBox(QWidget* parent = nullptr);

    void Cls();
    void Scale(double left, double top, double right, double bottom);
    void ScaleReset();
    void Line(double x1, double y1, double x2, double y2, int colour);
    // A line from the last point drawn (the upper left corner after a clear).
    void LineTo(double x, double y, int colour);
    double CurrentX = 0;
    double CurrentY = 0;

    // The drawing at the widget's size in pixels.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toPixels(double x, double y) const;
    void makeImage();

    QImage image_;
    bool twips_ = true;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};
