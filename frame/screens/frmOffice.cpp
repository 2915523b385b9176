/*
 * Builds the office, the hub screen. Hot spots over a drawn or pictured room open the calendar,
 * files, magazine, two sites, email, telephone and gym, and three timers drive the day step, the
 * new-mail blink and the phone's ring. Each handler runs inside an EventScope named after it.
 * Until setPicture gets a non-null picture, paintEvent draws a plain room whose furniture is
 * placed from the hot spots' geometry, and the spots use their plain look. Timers are only made
 * and wired here: OfficeView starts and stops them on the office events.
 */
#include "frame/screens/frmOffice.h"

#include "BuildSettings.h"
#include "calendar/ModCalendar.h"
#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/ModEmails.h"
#include "frame/screens/ModEmailsDisplay.h"
#include "frame/screens/frmEmail.h"
#include "magazine/screens/frmBoxmag.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/ModSounds.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/Twips.h"
#include "scheduling/screens/frmTelephone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The whole setting is what the sequence typed into cheat is compared against.
const QString kCodeSetting = QString::fromUtf8(BuildSettings::DeveloperCode);

// The access code's first character (the digit) and second (the letter).
QString codeDigit() { return kCodeSetting.left(1); }
QString codeLetter() { return kCodeSetting.mid(1, 1); }

}  // namespace

frmOffice::frmOffice()
{
    setObjectName(QStringLiteral("frmOffice"));
    setWindowTitle(QStringLiteral("Office"));
    // 12000 by 9000 twips, fixed. Every twip position below lies within it.
    setTwipsSize(12000, 9000);

    // Each hot spot is made a direct child of the office, which lets setPicture find them all with
    // findChildren.
    auto spot = [this](const char* name, const QString& caption, QColor accent, QRect geometry) {
        auto* s = new HotSpot(this, caption, accent);
        s->setObjectName(QString::fromLatin1(name));
        s->setGeometry(geometry);
        return s;
    };
    // Desktop icons are sized by their icons; until they come, a tile that
    // fits the icon grid on the computer's screen.
    const int iconW = 780, iconH = 540;
    // The calendar, files, telephone, arrow and door spots keep fixed tiles and no accent colour.
    imgCalendar = spot("imgCalendar", QStringLiteral("Calendar"), QColor(), TwipsRect(1440, 4560, 855, 1335));
    imgFiles = spot("imgFiles", QStringLiteral("Files"), QColor(), TwipsRect(1560, 6000, 1455, 1935));
    imgBoxmag =
        spot("imgBoxmag", QStringLiteral("Magazine"), QColor(0xb0, 0x7f, 0x2a), TwipsRect(6240, 6615, iconW, iconH));
    imgUBCPC = spot("imgUBCPC", QStringLiteral("UBC"), QColor(0x2f, 0x6c, 0xae), TwipsRect(5280, 6600, iconW, iconH));
    imgGBFPC = spot("imgGBFPC", QStringLiteral("DOD"), QColor(0x9e, 0x3a, 0x3a), TwipsRect(5280, 7200, iconW, iconH));
    imgNewEmail =
        spot("imgNewEmail", QStringLiteral("E-mail"), QColor(0x3c, 0x8a, 0x5e), TwipsRect(6240, 7200, iconW, iconH));
    imgTelephone = spot("imgTelephone", QStringLiteral("Telephone"), QColor(), TwipsRect(7935, 7815, 1185, 945));
    imgRight = spot("imgRight", QStringLiteral("Gym"), QColor(), TwipsRect(10440, 8040, 615, 495));
    // The office picture shows the gym's door at its right edge; it leads
    // where the arrow does.
    imgGymDoor = spot("imgGymDoor", QStringLiteral("Gym"), QColor(), TwipsRect(10740, 2250, 1260, 5670));
    // A 240-twip spot with no caption and with hover turned off, so it shows no hover effect.
    imgCheat = spot("imgCheat", QString(), QColor(), TwipsRect(3525, 4680, 240, 240));
    imgCheat->setAttribute(Qt::WA_Hover, false);
    // imgGymDoor and imgCheat are left out and keep their default alignment.
    for (HotSpot* s : {imgCalendar, imgFiles, imgBoxmag, imgUBCPC, imgGBFPC, imgNewEmail, imgTelephone, imgRight})
        s->setAlignment(Qt::AlignCenter);

    // cmdTest starts hidden and never takes focus. Clicks on imgCheat show and hide it.
    cmdTest = new QPushButton(this);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    cmdTest->setGeometry(TwipsRect(4350, 1260, 3300, 195));
    cmdTest->setFocusPolicy(Qt::NoFocus);
    cmdTest->hide();

    lblPoints = new QLabel(this);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    lblPoints->setTextFormat(Qt::PlainText);
    lblPoints->setGeometry(TwipsRect(120, 120, 6255, 375));
    lblPoints->setStyleSheet(
        QStringLiteral("color: white; font: bold 12pt 'Liberation Sans'; background: transparent;"));

    // The notice board's text. The plain room draws the board around this label's geometry, so
    // moving the label moves the board.
    lblAhem = new QLabel(this);
    lblAhem->setObjectName(QStringLiteral("lblAhem"));
    lblAhem->setTextFormat(Qt::PlainText);
    lblAhem->setWordWrap(true);
    lblAhem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAhem->setGeometry(TwipsRect(8475, 4350, 1770, 1200));
    lblAhem->setStyleSheet(QStringLiteral("color: #1d150c; font: 9pt 'Liberation Sans'; background: transparent;"));
    lblAhem->hide();

    // This caption is only the initial text; OfficeView's progressStarted replaces it.
    lblLoad = new QLabel(QStringLiteral("Loading Boxers"), this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    lblLoad->setTextFormat(Qt::PlainText);
    lblLoad->setAlignment(Qt::AlignCenter);
    lblLoad->setGeometry(TwipsRect(4440, 8520, 3135, 255));
    lblLoad->setStyleSheet(QStringLiteral("color: black; font: 9pt 'Liberation Sans'; background: #efe7d4;"));
    lblLoad->hide();

    // Holds the picture that OfficeView paints the progress on. It stays hidden until a progress
    // run starts.
    picProgressBar = new QLabel(this);
    picProgressBar->setObjectName(QStringLiteral("picProgressBar"));
    picProgressBar->setGeometry(TwipsRect(4560, 8760, 2880, 180));
    picProgressBar->setStyleSheet(QStringLiteral("background: white;"));
    picProgressBar->hide();

    // The day step ticks every 100 ms, the mail blink every 200 ms and the phone every 1000 ms.
    // None of them is started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    timerNewEmail = new QTimer(this);
    timerNewEmail->setObjectName(QStringLiteral("timerNewEmail"));
    timerNewEmail->setInterval(200);
    tmrPhone = new QTimer(this);
    tmrPhone->setObjectName(QStringLiteral("tmrPhone"));
    tmrPhone->setInterval(1000);

    connect(imgCalendar, &HotSpot::clicked, this, &frmOffice::imgCalendar_Click);
    connect(imgFiles, &HotSpot::clicked, this, &frmOffice::imgFiles_Click);
    connect(imgBoxmag, &HotSpot::clicked, this, &frmOffice::imgBoxmag_Click);
    connect(imgUBCPC, &HotSpot::clicked, this, &frmOffice::imgUBCPC_Click);
    connect(imgGBFPC, &HotSpot::clicked, this, &frmOffice::imgGBFPC_Click);
    connect(imgNewEmail, &HotSpot::clicked, this, &frmOffice::imgNewEmail_Click);
    connect(imgRight, &HotSpot::clicked, this, &frmOffice::imgRight_Click);
    // The door and the arrow share one handler.
    connect(imgGymDoor, &HotSpot::clicked, this, &frmOffice::imgRight_Click);
    connect(imgTelephone, &HotSpot::clicked, this, &frmOffice::imgTelephone_Click);
    connect(imgCheat, &HotSpot::clicked, this, &frmOffice::imgCheat_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmOffice::cmdTest_Click);
    connect(Timer1, &QTimer::timeout, this, &frmOffice::Timer1_Timer);
    connect(timerNewEmail, &QTimer::timeout, this, &frmOffice::timerNewEmail_Timer);
    connect(tmrPhone, &QTimer::timeout, this, &frmOffice::tmrPhone_Timer);
}

void frmOffice::Form_Load()
{
    // The hub stays open for the whole run: its window has no close button.
    Screens::withoutCloseBox(this);
    EventScope(QStringLiteral("frmOffice.Form_Load")).run([] { ModGraphics::Officegraphics(0); });
}

// Stores the picture and updates every direct HotSpot child: each uses its plain look only while
// no picture is set. Passing a null pixmap brings the drawn room back.
void frmOffice::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    for (HotSpot* s : findChildren<HotSpot*>(Qt::FindDirectChildrenOnly)) s->setPlainLook(picture_.isNull());
    update();
}

void frmOffice::imgCalendar_Click()
{
    EventScope(QStringLiteral("frmOffice.imgCalendar_Click")).run([] {
        // The hot spot brings the calendar to the front, Advance Day first in
        // its tab order and holding the focus.
        frmCalendar* calendar = Screens::show<frmCalendar>();
        calendar->cmdAdvance->setFocus();
        ModSounds::setsounds(23);
        ModCalendar::displaycalendar();
    });
}

void frmOffice::imgFiles_Click()
{
    EventScope(QStringLiteral("frmOffice.imgFiles_Click")).run([] {
        frmFiles* files = Screens::show<frmFiles>();
        ModSounds::setsounds(22);
        // clickRow acts as if the first row of the files list was clicked, so the screen opens on
        // that entry.
        clickRow(files->lstFiles, 0);
    });
}

void frmOffice::imgBoxmag_Click()
{
    EventScope(QStringLiteral("frmOffice.imgBoxmag_Click")).run([] {
        frmBoxmag* mag = Screens::get<frmBoxmag>();
        // setdisplay runs before showScreen, so the magazine is prepared before it appears.
        mag->setdisplay();
        Screens::showScreen(mag);
        ModSounds::setsounds(24);
    });
}

void frmOffice::imgUBCPC_Click()
{
    EventScope(QStringLiteral("frmOffice.imgUBCPC_Click")).run([] {
        Screens::show<frmUBC>();
        ModSounds::setsounds(24);
    });
}

void frmOffice::imgGBFPC_Click()
{
    EventScope(QStringLiteral("frmOffice.imgGBFPC_Click")).run([] {
        Screens::show<frmDOD>();
        ModSounds::setsounds(24);
    });
}

void frmOffice::imgNewEmail_Click()
{
    EventScope(QStringLiteral("frmOffice.imgNewEmail_Click")).run([] {
        // Showing first creates the screen if needed, before reademail refills both of its lists.
        Screens::show<frmEmail>();
        ModSounds::setsounds(24);
        ModEmails::reademail();
    });
}

void frmOffice::imgRight_Click()
{
    EventScope(QStringLiteral("frmOffice.imgRight_Click")).run([] {
        frmGym* gym = Screens::get<frmGym>();
        // showstable(true) runs before the gym appears.
        gym->showstable(true);
        Screens::showScreen(gym);
    });
}

void frmOffice::imgTelephone_Click()
{
    EventScope(QStringLiteral("frmOffice.imgTelephone_Click")).run([this] {
        // Stops the ringing timer without resetting ringcounter.
        tmrPhone->stop();
        frmTelephone* phone = Screens::get<frmTelephone>();
        // The phone is reset and answered before it is shown.
        phone->reset();
        phone->answerphone();
        Screens::showScreen(phone);
        ModSounds::setsounds(26);
    });
}

void frmOffice::imgCheat_Click()
{
    EventScope(QStringLiteral("frmOffice.imgCheat_Click")).run([this] {
        // Each click shows or hides cmdTest and adds the setting's first character to cheat. When
        // cheat equals the whole setting, the test screen opens. Once cheat is longer than 3
        // characters it is cleared, so an unmatched sequence starts over.
        cmdTest->setVisible(cmdTest->isHidden());
        cheat += codeDigit();
        if (cheat == kCodeSetting) Screens::show<frmTest>();
        if (cheat.length() > 3) cheat.clear();
    });
}

void frmOffice::cmdTest_Click()
{
    // Adds the setting's second character. It can only be reached while imgCheat has left cmdTest
    // visible.
    EventScope(QStringLiteral("frmOffice.cmdTest_Click")).run([this] { cheat += codeLetter(); });
}

// Every 100 ms tick while the timer runs is one day step. The autoAdvanceStopped handler in
// OfficeView stops it and resets the calendar's caption.
void frmOffice::Timer1_Timer()
{
    // A day step touches the game: it waits while another event's work is open
    // (a message box of an earlier step, for one).
    if (EventScope::busy()) return;
    EventScope(QStringLiteral("frmOffice.Timer1_Timer")).run([] {
        ModCalendar::displaycalendar();
        ModCalendar::updatecalendar(true);
    });
}

void frmOffice::timerNewEmail_Timer()
{
    EventScope(QStringLiteral("frmOffice.timerNewEmail_Timer")).run([this] {
        // Ticks alternate: one shows the icon, the next hides it, plays a sound and redraws the
        // email graphic. emailblink records which one comes next.
        if (emailblink) {
            imgNewEmail->show();
            emailblink = false;
        } else {
            imgNewEmail->hide();
            emailblink = true;
            ModSounds::setsounds(1);
            ModGraphics::Emailgraphics(1);
        }
        emailcounter += 100;
        // emailcounter grows by 100 each tick, so it reaches 1000 on the tenth tick, two seconds
        // in. The counter then resets, the icon is left showing and the blink stops.
        if (emailcounter >= 1000) {
            emailcounter = 0;
            imgNewEmail->show();
            timerNewEmail->stop();
        }
    });
}

// Counts one-second ticks. On even counts from 2 to 10 the ringing picture shows and the ring
// sounds; on other counts the other picture shows. Starting from 0, the rings fall on counts 2, 4,
// 6, 8 and 10, five in all. At 10 the count resets and the timer stops.
void frmOffice::tmrPhone_Timer()
{
    EventScope(QStringLiteral("frmOffice.tmrPhone_Timer")).run([this] {
        ++ringcounter;
        if (ringcounter % 2 == 0 && ringcounter >= 2 && ringcounter <= 10) {
            ModGraphics::Officegraphics(1);
            ModSounds::setsounds(25);
        } else {
            ModGraphics::Officegraphics(2);
        }
        if (ringcounter == 10) {
            ringcounter = 0;
            tmrPhone->stop();
        }
    });
}

// ---------------------------------------------------------------------------
// The plain room, drawn until the office picture is set.

void frmOffice::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A set picture is stretched over the whole office, and nothing else is drawn.
    if (!picture_.isNull()) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    drawRoom(p);
}

// Positions come from twip constants and from the hot spots' geometry, so the furniture follows
// the spots: moving imgCalendar moves the drawn calendar.
void frmOffice::drawRoom(QPainter& p)
{
    const int w = width(), h = height();
    // The floor starts at 7050 twips; everything above it is wall.
    const int floorTop = Twips(7050);

    // Wall and floor.
    QLinearGradient wall(0, 0, 0, floorTop);
    wall.setColorAt(0, QColor(0x3b, 0x46, 0x52));
    wall.setColorAt(1, QColor(0x2c, 0x35, 0x3f));
    p.fillRect(QRect(0, 0, w, floorTop), wall);
    QLinearGradient floor(0, floorTop, 0, h);
    floor.setColorAt(0, QColor(0x3a, 0x2d, 0x22));
    floor.setColorAt(1, QColor(0x24, 0x1b, 0x14));
    p.fillRect(QRect(0, floorTop, w, h - floorTop), floor);
    // A 4-pixel dark strip marks the line where wall meets floor.
    p.fillRect(QRect(0, floorTop - 4, w, 4), QColor(0x1d, 0x17, 0x12));

    // The window on the back wall.
    const QRectF window(Twips(3900), Twips(1800), Twips(3600), Twips(2400));
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(0x5d, 0x7f, 0x9f));
    sky.setColorAt(1, QColor(0x9c, 0xb4, 0xc6));
    p.setPen(QPen(QColor(0x1f, 0x25, 0x2b), 6));
    p.setBrush(sky);
    p.drawRect(window);
    p.setPen(QPen(QColor(0x1f, 0x25, 0x2b), 4));
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));

    // The wall calendar.
    const QRectF cal = QRectF(imgCalendar->geometry()).adjusted(4, 4, -4, -18);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20, 120), 1));
    p.setBrush(QColor(0xf1, 0xec, 0xe1));
    p.drawRect(cal);
    p.fillRect(QRectF(cal.left(), cal.top(), cal.width(), 14), QColor(0xa8, 0x32, 0x2d));
    p.setPen(QColor(0x9a, 0x92, 0x84));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(cal.left() + 5 + col * 8.6, cal.top() + 20 + row * 11, 6, 7));

    // The filing cabinet.
    const QRectF cab = QRectF(imgFiles->geometry()).adjusted(3, 0, -3, 0);
    QLinearGradient steel(cab.topLeft(), cab.topRight());
    steel.setColorAt(0, QColor(0x6c, 0x75, 0x7e));
    steel.setColorAt(1, QColor(0x4d, 0x55, 0x5d));
    p.setPen(QPen(QColor(0x26, 0x2b, 0x30), 1.5));
    p.setBrush(steel);
    p.drawRoundedRect(cab, 3, 3);
    // The three drawers share the cabinet's height less 12 pixels of margin. In a 100-pixel
    // cabinet each slot is 88/3, about 29.3 pixels; each drawer is drawn 6 pixels shorter to leave
    // a gap, with a handle 8 pixels below its top.
    for (int d = 0; d < 3; ++d) {
        const QRectF drawer(cab.left() + 6, cab.top() + 6 + d * (cab.height() - 12) / 3, cab.width() - 12,
                            (cab.height() - 12) / 3 - 6);
        p.setBrush(QColor(0x5f, 0x68, 0x71));
        p.drawRoundedRect(drawer, 2, 2);
        p.setBrush(QColor(0xc9, 0xcd, 0xd1));
        p.drawRoundedRect(QRectF(drawer.center().x() - 12, drawer.top() + 8, 24, 5), 2, 2);
    }

    // The notice board.
    const QRectF board = QRectF(lblAhem->geometry()).adjusted(-10, -10, 10, 10);
    p.setPen(QPen(QColor(0x4a, 0x31, 0x1a), 5));
    p.setBrush(QColor(0xb8, 0x8c, 0x58));
    p.drawRect(board);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x2b, 0x2b));
    p.drawEllipse(QPointF(board.center().x(), board.top() + 6), 3, 3);

    // The desk.
    const QRectF desk(Twips(4200), Twips(8040), Twips(6000), h - Twips(8040) + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4e, 0x37, 0x25));
    p.drawRect(desk);
    p.setBrush(QColor(0x74, 0x55, 0x3a));
    p.drawRect(QRectF(desk.left() - 6, desk.top(), desk.width() + 12, 9));

    // The computer: the four desktop icons sit on its screen.
    const QRect icons =
        imgUBCPC->geometry().united(imgGBFPC->geometry()).united(imgBoxmag->geometry()).united(imgNewEmail->geometry());
    const QRectF screen = QRectF(icons).adjusted(-10, -10, 10, 10);
    const QRectF bezel = screen.adjusted(-7, -7, 7, 7);
    p.setBrush(QColor(0x17, 0x1a, 0x1e));
    p.drawRect(QRectF(bezel.center().x() - 14, bezel.bottom(), 28, desk.top() - bezel.bottom()));
    p.drawRoundedRect(QRectF(bezel.center().x() - 34, desk.top() - 3, 68, 5), 2, 2);
    p.drawRoundedRect(bezel, 5, 5);
    QLinearGradient desktop(screen.topLeft(), screen.bottomRight());
    desktop.setColorAt(0, QColor(0x23, 0x4a, 0x6e));
    desktop.setColorAt(1, QColor(0x15, 0x30, 0x4a));
    p.setBrush(desktop);
    p.drawRect(screen);

    // The telephone on the desk.
    const QRectF phone = QRectF(imgTelephone->geometry()).adjusted(6, 8, -6, -18);
    p.setBrush(QColor(0x1e, 0x21, 0x24));
    p.drawRoundedRect(phone, 8, 8);
    p.setBrush(QColor(0x2d, 0x31, 0x35));
    p.drawRoundedRect(QRectF(phone.left() - 3, phone.top() - 6, phone.width() + 6, 12), 6, 6);
    p.setBrush(QColor(0x8d, 0x93, 0x99));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QPointF(phone.center().x() - 12 + col * 12, phone.top() + 14 + row * 8), 2.5, 2.5);

    // The way to the gym.
    const QRectF arrow = QRectF(imgRight->geometry()).adjusted(4, 2, -4, -16);
    QPainterPath path;
    path.moveTo(arrow.left(), arrow.center().y() - 3);
    path.lineTo(arrow.center().x() + 2, arrow.center().y() - 3);
    path.lineTo(arrow.center().x() + 2, arrow.top());
    path.lineTo(arrow.right(), arrow.center().y());
    path.lineTo(arrow.center().x() + 2, arrow.bottom());
    path.lineTo(arrow.center().x() + 2, arrow.center().y() + 3);
    path.lineTo(arrow.left(), arrow.center().y() + 3);
    path.closeSubpath();
    p.setBrush(QColor(0xe0, 0xb0, 0x3c));
    p.drawPath(path);
}
