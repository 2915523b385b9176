/*
 * Builds the calendar screen and answers its three buttons. The constructor lays out the date
 * label, the note and the buttons in twips and connects each button to its handler. Form_Load then
 * draws the screen's graphics and fills the date label from ModCalendar. Advance Day hands one
 * step to ModCalendar::updatecalendar, while Advance Auto starts the office screen's Timer1 and
 * uses its own caption as the record of whether automatic advance is running. Each handler does
 * its work inside an EventScope named after it.
 */
#include "calendar/screens/frmCalendar.h"
#include "frame/screens/ScreenStyle.h"

#include "calendar/ModCalendar.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/frmOffice.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

namespace {

// Makes a named white push button with a grey border that darkens while pressed; the font is
// non-bold Arial at the given point size, and callers pass the geometry as a TwipsRect.
QPushButton* whiteButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, double points)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(arial(points, false));
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #7a7a7a; }"
                       "QPushButton:pressed { background: #dcdcdc; }"));
    return b;
}

}  // namespace

frmCalendar::frmCalendar()
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendar"));
    setTwipsSize(4125, 3000);

    // The placeholder caption stays until Form_Load finds a caption on file.
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(TwipsRect(360, 720, 3375, 855));
    Label1->setFont(arial(18, true));
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Label2 = new QLabel(QStringLiteral("Note: Auto Advance will skip Friday Fight-Nights"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setGeometry(TwipsRect(120, 2805, 3855, 195));
    Label2->setFont(arial(6.75, true));
    Label2->setAttribute(Qt::WA_TranslucentBackground);

    cmdAdvance = whiteButton(this, "cmdAdvance", QStringLiteral("Advance Day"), TwipsRect(240, 2160, 1455, 495), 9);
    cmdAdvanceAuto =
        whiteButton(this, "cmdAdvanceAuto", QStringLiteral("Advance Auto"), TwipsRect(2400, 2160, 1455, 495), 9);
    cmdCalendarClose = whiteButton(this, "cmdCalendarClose", QStringLiteral("X"), TwipsRect(3830, 50, 255, 255), 8.25);

    connect(cmdAdvance, &QPushButton::clicked, this, &frmCalendar::cmdAdvance_Click);
    connect(cmdAdvanceAuto, &QPushButton::clicked, this, &frmCalendar::cmdAdvanceAuto_Click);
    connect(cmdCalendarClose, &QPushButton::clicked, this, &frmCalendar::cmdCalendarClose_Click);
}

void frmCalendar::Form_Load()
{
    EventScope(QStringLiteral("frmCalendar.Form_Load")).run([this] {
        ModGraphics::Calendargraphics(0);
        // However the calendar comes up, it shows the day and date on file.
        const QString caption = ModCalendar::todaycaption();
        // The caption may break its lines with \r\n; the label shows plain text, so each pair
        // becomes a bare \n. An empty caption leaves the label as it was.
        if (!caption.isEmpty()) Label1->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
}

void frmCalendar::cmdAdvance_Click()
{
    EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); });
}

void frmCalendar::cmdAdvanceAuto_Click()
{
    EventScope(QStringLiteral("frmCalendar.cmdAdvanceAuto_Click")).run([this] {
        // The caption is the only state read here. "Stop Auto" means automatic advance is on, so a
        // click turns it off; any other caption starts the office timer and switches the caption
        // to "Stop Auto".
        if (cmdAdvanceAuto->text() == QLatin1String("Stop Auto")) {
            stopauto();
        } else {
            Screens::get<frmOffice>()->Timer1->start();
            cmdAdvanceAuto->setText(QStringLiteral("Stop Auto"));
        }
    });
}

void frmCalendar::cmdCalendarClose_Click()
{
    EventScope(QStringLiteral("frmCalendar.cmdCalendarClose_Click")).run([this] { Screens::hideScreen(this); });
}
