/*
 * Builds and fills the card window: a title, a read-only text box, a chart picture with two bound
 * labels over its top and bottom, and six value labels beneath it, all placed in twips through
 * TwipsRect. showview is the path that fills the window from a CardView: text, then bounds, then
 * the chart scale and lines, then the value labels. The bounds come before the scale because
 * scalebetweenbounds measures where the bound labels sit. Form_Load places the window beside the
 * files screen and draws its graphics.
 */
#include "files/screens/frmFile.h"
#include "frame/screens/ScreenStyle.h"

#include "files/screens/frmFiles.h"
#include "frame/screens/frmOffice.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

#include <QMdiSubWindow>

namespace {
// All six share the row at 8520 twips, just under the picture's bottom edge at 8480, and one size;
// an invalid colour leaves the default text colour.
QLabel* valueLabel(QWidget* parent, const char* name, int left, const QString& text, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(left, 8520, 765, 255));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(arial(8.25));
    l->setTextFormat(Qt::PlainText);
    if (colour.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}

// The frame starts hidden, holding a "0" label and 135 twips wide; showbounds later sizes it to
// the label's text.
QFrame* boundFrame(QWidget* parent, const char* name, int top, QLabel*& label, const char* labelName)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setGeometry(TwipsRect(300, top, 135, 255));
    // No ground of its own: the digits stand on the picture's white, in the
    // band the chart leaves them (scalebetweenbounds).
    f->setAutoFillBackground(false);
    label = new QLabel(QStringLiteral("0"), f);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setFont(arial(7.5));
    label->move(0, 0);
    label->adjustSize();
    f->hide();
    return f;
}
}  // namespace

frmFile::frmFile()
{
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QStringLiteral("Management Files"));
    setTwipsSize(4995, 8805);
    setAutoFillBackground(true);

    lblFile = new QLabel(QStringLiteral("Management Files"), this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setGeometry(TwipsRect(240, 0, 4335, 255));
    lblFile->setFont(arial(9));
    lblFile->setTextFormat(Qt::PlainText);

    cmdFileClose = new QPushButton(QStringLiteral("X"), this);
    cmdFileClose->setObjectName(QStringLiteral("cmdFileClose"));
    cmdFileClose->setGeometry(TwipsRect(4680, 0, 255, 255));
    cmdFileClose->setFont(arial(8.25));
    cmdFileClose->setStyleSheet(QStringLiteral("background: white;"));
    connect(cmdFileClose, &QPushButton::clicked, this, &frmFile::cmdFileClose_Click);

    txtFileMsg = new QPlainTextEdit(this);
    txtFileMsg->setObjectName(QStringLiteral("txtFileMsg"));
    txtFileMsg->setGeometry(TwipsRect(240, 360, 4560, 6015));
    txtFileMsg->setReadOnly(true);
    txtFileMsg->setFont(arial(9));
    txtFileMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    picGraph = new ChartBox(this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    picGraph->setGeometry(TwipsRect(240, 6480, 4560, 2000));
    // Cls gives the picture a white image at its starting size before anything is drawn.
    picGraph->Cls();

    // frmMax sits at the picture's top edge and frmMin near its bottom. Both are created after
    // picGraph, so as later siblings they paint over it.
    frmMax = boundFrame(this, "frmMax", 6470, lblmax, "lblmax");
    frmMin = boundFrame(this, "frmMin", 8280, lblMin, "lblMin");

    lblStm = valueLabel(this, "lblStm", 240, QStringLiteral("End: 1000"), QColor());
    lblPow = valueLabel(this, "lblPow", 1005, QStringLiteral("Pow: 100"), QColor(0, 0, 0xFF));
    lblDef = valueLabel(this, "lblDef", 1755, QStringLiteral("Def: 100"), QColor(0xFF, 0, 0));
    lblSpd = valueLabel(this, "lblSpd", 2520, QStringLiteral("Spd: 100"), QColor());
    lblAcc = valueLabel(this, "lblAcc", 3285, QStringLiteral("Acc: 100"), QColor(0, 0, 0xFF));
    lblChn = valueLabel(this, "lblChn", 4035, QStringLiteral("Res: 100"), QColor(0xFF, 0, 0));
}

// view.labels is matched to this list by index, so the order is the on-screen order.
QList<QLabel*> frmFile::valueLabels() const { return {lblStm, lblPow, lblDef, lblSpd, lblAcc, lblChn}; }

void frmFile::Form_Load()
{
    EventScope(QStringLiteral("frmFile.Form_Load")).run([this] {
        // Beside the files screen, 150 twips to the right of it.
        if (QMdiSubWindow* window = Screens::subWindow(this)) {
            int left = 0;
            // The office's left edge is the fallback when the files screen is not loaded, and 0
            // when neither is loaded.
            if (Screens::isLoaded<frmOffice>())
                if (QMdiSubWindow* office = Screens::subWindow(Screens::get<frmOffice>())) left = office->x();
            if (Screens::isLoaded<frmFiles>())
                if (QMdiSubWindow* files = Screens::subWindow(Screens::get<frmFiles>()))
                    left = files->x() + files->width();
            const int room = Screens::area()->viewport()->height();
            // Centred on the viewport's height, but never above 0: a room of 600 and a window of
            // 500 give y = 50, and a taller window sits at the top.
            window->move(left + Twips(150), std::max(0, (room - window->sizeHint().height()) / 2));
            window->setProperty("rwPlaced", true);
        }
        ModGraphics::Filegraphics(0);
    });
}

void frmFile::clearcard(const QString& title)
{
    txtFileMsg->clear();
    picGraph->Cls();
    for (QLabel* l : valueLabels()) l->clear();
    lblFile->setText(title);
}

void frmFile::showview(const ModFiles::CardView& view)
{
    lblFile->setText(view.title);
    QString text = view.text;
    // CRLF pairs become single newlines, so each break counts once in the plain text box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtFileMsg->setPlainText(text);
    // The bounds first: their labels' size decides where the chart's range lies.
    if (view.bounds)
        showbounds(view.maxtext, view.mintext);
    else
        hidebounds();
    // Cls also puts CurrentX and CurrentY back to 0, so a first line starting at 0,0 goes through
    // LineTo.
    picGraph->Cls();
    if (view.scaled && view.bounds)
        scalebetweenbounds(view.left, view.top, view.right, view.bottom);
    else if (view.scaled)
        picGraph->Scale(view.left, view.top, view.right, view.bottom);
    else
        picGraph->ScaleReset();
    // The continuation test is an exact floating comparison; both branches draw the same segment,
    // and only the start point's source differs.
    for (const auto& l : view.lines) {
        // A line goes on from the last point, unless a new series starts afresh.
        if (l.x1 == picGraph->CurrentX && l.y1 == picGraph->CurrentY)
            picGraph->LineTo(l.x2, l.y2, l.colour);
        else
            picGraph->Line(l.x1, l.y1, l.x2, l.y2, l.colour);
    }
    const QList<QLabel*> labels = valueLabels();
    // Only as many labels are set as both lists hold; any others keep what clearcard or an earlier
    // view left in them.
    for (int i = 0; i < labels.size() && i < view.labels.size(); ++i) labels[i]->setText(view.labels[i]);
    txtFileMsg->show();
    picGraph->show();
}

void frmFile::showbounds(const QString& maxtext, const QString& mintext)
{
    // Each frame takes its label's width, and a height no smaller than its own, so the height
    // never shrinks; raise keeps the frame above the picture.
    for (auto [frame, label, text] : {std::tuple{frmMax, lblmax, maxtext}, std::tuple{frmMin, lblMin, mintext}}) {
        label->setText(text);
        label->adjustSize();
        frame->resize(label->width(), std::max(frame->height(), label->height()));
        frame->show();
        frame->raise();
    }
}

void frmFile::scalebetweenbounds(double left, double top, double right, double bottom)
{
    // Each bound's label keeps a band of the picture to itself, at the top and
    // at the bottom, and the chart's range runs between the two bands: a line
    // at either bound passes just clear of its label's text.
    constexpr int clearance = 2;  // half the pen and its soft edge, in pixels
    // Maps the label's top left corner into this window and subtracts the picture's position,
    // giving the label's rectangle in the picture's pixels.
    const auto inPicture = [this](const QLabel* label) {
        return QRect(label->mapTo(this, QPoint(0, 0)) - picGraph->pos(), label->size());
    };
    const double above = inPicture(lblmax).bottom() + 1 + clearance;
    const double below = picGraph->height() - inPicture(lblMin).top() + clearance;
    // Value per pixel in the band left between the labels; the max keeps it finite when that band
    // is zero or negative. Example: height 133, above 13, below 20, top 100, bottom 0 give
    // perPixel 1 and a scale of 113 to -20, so 100 lands at pixel 13 and 0 at pixel 113.
    const double perPixel = (top - bottom) / std::max(1.0, picGraph->height() - above - below);
    picGraph->Scale(left, top + above * perPixel, right, bottom - below * perPixel);
}

void frmFile::hidebounds()
{
    frmMax->hide();
    frmMin->hide();
}

void frmFile::cmdFileClose_Click()
{
    // Only hides the card window; the files screen stays as it is.
    EventScope(QStringLiteral("frmFile.cmdFileClose_Click")).run([this] { Screens::hideScreen(this); });
}
