#include "frame/Progress.h"

#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"

#include <QPainter>
#include <QPixmap>

namespace Progress {

namespace {
double g_fraction = 0;

void repaintNow(QWidget* w)
{
    if (w->isVisible()) w->repaint();
}
}  // namespace

void start(const QString& caption)
{
    frmOffice* office = Screens::get<frmOffice>();
    office->lblLoad->setText(caption);
    office->lblLoad->show();
    office->picProgressBar->show();
    if (office->picProgressBar->pixmap().isNull()) {
        QPixmap blank(office->picProgressBar->size());
        blank.fill(Qt::white);
        office->picProgressBar->setPixmap(blank);
    }
    repaintNow(office->lblLoad);
    repaintNow(office->picProgressBar);
}

void step(double done, double total)
{
    frmOffice* office = Screens::get<frmOffice>();
    QLabel* bar = office->picProgressBar;
    QPixmap picture = bar->pixmap();
    if (picture.isNull() || picture.size() != bar->size()) {
        picture = QPixmap(bar->size());
        picture.fill(Qt::white);
    }
    g_fraction = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
    {
        QPainter p(&picture);
        p.fillRect(QRectF(0, 0, picture.width() * g_fraction, picture.height()), QColor(0xFF, 0, 0));
    }
    bar->setPixmap(picture);
    repaintNow(bar);
}

void finish()
{
    frmOffice* office = Screens::get<frmOffice>();
    office->lblLoad->hide();
    office->picProgressBar->hide();
    repaintNow(office);
}

double shownFraction() { return g_fraction; }

}  // namespace Progress
