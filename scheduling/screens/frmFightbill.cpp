/*
 * Shows the fight bill screen. The constructor builds two watch lists, week buttons, a Confirm
 * button, a key and a poster of date, eight name and detail labels and four "Vs" labels, all
 * placed in twips. render copies the state held by ModFightbill::bill() into these widgets, shows
 * or hides the poster, and calls layPoster to fit the card's texts into the poster frame by
 * shrinking fonts. Each click is passed to ModFightbill inside an EventScope. Confirm runs
 * confirmbill and reloads the career when that fails.
 */
#include "scheduling/screens/frmFightbill.h"
#include "frame/screens/ScreenStyle.h"

#include "calendar/ModCalendar.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"
#include "scheduling/ModFightbill.h"

#include <QMdiSubWindow>

#include <algorithm>
#include <vector>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
              const QString& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    // Plain text format keeps names from being read as markup. The style sheet sets the colour on
    // a transparent background, and render later replaces it using the same pattern.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

QString colourName(ModFightbill::BillColour c)
{
    switch (c) {
        case ModFightbill::BillColour::Red: return QStringLiteral("rgb(255, 0, 0)");
        case ModFightbill::BillColour::DarkBlue: return QStringLiteral("rgb(0, 0, 192)");
        case ModFightbill::BillColour::Black: break;
    }
    // Black, and any value not listed, is drawn in black.
    return QStringLiteral("rgb(0, 0, 0)");
}

// The poster's column as designed: per bout the first name's top, its
// detail's top, the "Vs" top and size, the second name's top, its detail's
// top, and the names' size and height (twips and points).
struct Bout {
    int name1, detail1, vs;
    double vsPoints;
    int name2, detail2;
    double namePoints;
    int nameHeight;
};
// The name sizes shrink down the card: 27.75, 24, 20.25 and 15.75 points for bouts 1 to 4.
constexpr Bout kBouts[4] = {{2000, 2550, 2760, 14.25, 3000, 3550, 27.75, 735},
                            {4000, 4450, 4680, 14.25, 4870, 5350, 24, 615},
                            {5800, 6200, 6440, 12, 6600, 7000, 20.25, 495},
                            {7500, 7800, 8040, 12, 8250, 8520, 15.75, 495}};
// Shared by every detail line; layPoster scales it along with the rest.
constexpr double kDetailPoints = 8.25;
constexpr double kDatePoints = 15.75;

// The lowest row of a picture that is painted (not transparent), plus one.
int paintedBottom(const QPixmap& picture)
{
    // Converting to ARGB32 makes every pixel's alpha readable. Rows are scanned from the bottom
    // up, and a fully transparent or empty picture returns 0. For example, a 100-row image whose
    // last painted row is 79 returns 80.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 0) return y + 1;
    }
    return 0;
}

// The height of a line of text in the font.
int lineHeight(const QFont& f)
{
    const QFontMetrics fm(f);
    const int drawn =
        fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Xg")).height();
    // Takes the largest of the font's height, its line spacing and the drawn box of "Xg", so both
    // the capital's top and the descender's tail fit in the label.
    return std::max({fm.height(), fm.lineSpacing(), drawn});
}

// The font, no larger than `points`, in which the label's text fits `width`.
QFont fitted(double points, bool bold, const QString& text, int width)
{
    QFont f = arial(points, bold);
    // Shrinks in steps of 0.25 point until the text fits or the size reaches 6. At 6 points a very
    // long text can still be wider than width.
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > width)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

QString lines(const QString& text)
{
    QString t = text;
    // QLabel breaks lines on \n, so each CRLF pair is turned into one.
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

frmFightbill::frmFightbill()
{
    setObjectName(QStringLiteral("frmFightbill"));
    setWindowTitle(QStringLiteral("Fight Bill"));
    // The window is 12000 by 9000 twips on a black background. The poster labels stay hidden until
    // render shows a card.
    setTwipsSize(12000, 9000);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    const QString white = QStringLiteral("white");
    lblSelectplayer =
        label(this, QStringLiteral("lblSelectplayer"), QStringLiteral("Select the Fightweight you want to watch"),
              TwipsRect(0, 240, 3615, 375), arial(9, true), white);
    lstPlayerwatch = new QListWidget(this);
    lstPlayerwatch->setObjectName(QStringLiteral("lstPlayerwatch"));
    lstPlayerwatch->setGeometry(TwipsRect(240, 480, 3135, 3630));
    lstPlayerwatch->setFont(arial(9, false));
    TabStopDelegate::wholeRows(lstPlayerwatch);
    lblSelectAssistant = label(this, QStringLiteral("lblSelectAssistant"),
                               QStringLiteral("Select the Fightweight for your assistant to watch"),
                               TwipsRect(0, 4200, 4335, 375), arial(9, true), white);
    lstAssistantwatch = new QListWidget(this);
    lstAssistantwatch->setObjectName(QStringLiteral("lstAssistantwatch"));
    lstAssistantwatch->setGeometry(TwipsRect(240, 4440, 3135, 3630));
    lstAssistantwatch->setFont(arial(9, false));
    TabStopDelegate::wholeRows(lstAssistantwatch);
    lblConfirm =
        label(this, QStringLiteral("lblConfirm"), QStringLiteral("Preview future Fightbills / Confirm Selections"),
              TwipsRect(15, 8160, 4080, 375), arial(9, true), white);

    QFont buttonFont = arial(9.75, true);
    cmdWeekMinus = new QPushButton(QStringLiteral("<"), this);
    cmdWeekMinus->setObjectName(QStringLiteral("cmdWeekMinus"));
    cmdWeekMinus->setGeometry(TwipsRect(240, 8400, 495, 495));
    cmdWeekMinus->setFont(buttonFont);
    lblWeek = label(this, QStringLiteral("lblWeek"), QString(), TwipsRect(840, 8400, 735, 495), arial(9.75, true),
                    white, Qt::AlignHCenter | Qt::AlignTop);
    cmdWeekplus = new QPushButton(QStringLiteral(">"), this);
    cmdWeekplus->setObjectName(QStringLiteral("cmdWeekplus"));
    cmdWeekplus->setGeometry(TwipsRect(1680, 8400, 495, 495));
    cmdWeekplus->setFont(buttonFont);
    cmdAdvance = new QPushButton(QStringLiteral("Confirm"), this);
    cmdAdvance->setObjectName(QStringLiteral("cmdAdvance"));
    cmdAdvance->setGeometry(TwipsRect(2280, 8400, 1095, 495));
    cmdAdvance->setFont(buttonFont);
    lblKey = label(this, QStringLiteral("lblKey"), QStringLiteral("*v = Boxer viewed *p = Player Boxer"),
                   TwipsRect(10200, 360, 1680, 495), arial(9, true), QStringLiteral("black"));
    lblKey->setWordWrap(true);

    imgBillTitle = new QLabel(this);
    imgBillTitle->setObjectName(QStringLiteral("imgBillTitle"));
    imgBillTitle->hide();
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    lblDate2 = label(this, QStringLiteral("lblDate2"), QString(), TwipsRect(5040, 1560, 6735, 495), arial(kDatePoints),
                     QStringLiteral("black"), centred);
    lblDate2->hide();

    for (int k = 0; k < 4; ++k) {
        const Bout& b = kBouts[k];
        for (int side = 0; side < 2; ++side) {
            // Bout k uses labels 2k and 2k+1, named lblBoxer1 to lblBoxer8, each with a matching
            // detail label ending in d.
            const int i = k * 2 + side;
            const QString n = QString::number(i + 1);
            lblBoxer[i] = label(this, QStringLiteral("lblBoxer") + n, QString(),
                                TwipsRect(5040, side == 0 ? b.name1 : b.name2, 6735, b.nameHeight),
                                arial(b.namePoints, true), QStringLiteral("black"), centred);
            lblBoxerd[i] = label(this, QStringLiteral("lblBoxer") + n + QStringLiteral("d"), QString(),
                                 TwipsRect(5040, side == 0 ? b.detail1 : b.detail2, 6735, 255),
                                 arial(kDetailPoints, true), QStringLiteral("black"), centred);
            lblBoxer[i]->hide();
            lblBoxerd[i]->hide();
        }
        lblVs[k] = label(this, QStringLiteral("lblVs") + QString::number(k + 1), QStringLiteral("Vs"),
                         TwipsRect(5040, b.vs, 6735, 375), arial(b.vsPoints, true), QStringLiteral("black"), centred);
        lblVs[k]->hide();
    }
    // Runs once lblKey exists with its font, since placeKey measures that font.
    placeKey();

    onRowClick(lstPlayerwatch, [this] { lstPlayerwatch_Click(); });
    onRowClick(lstAssistantwatch, [this] { lstAssistantwatch_Click(); });
    connect(cmdWeekMinus, &QPushButton::clicked, this, &frmFightbill::cmdWeekMinus_Click);
    connect(cmdWeekplus, &QPushButton::clicked, this, &frmFightbill::cmdWeekplus_Click);
    connect(cmdAdvance, &QPushButton::clicked, this, &frmFightbill::cmdAdvance_Click);
}

// The poster frame's fixed pixel rectangle, inside which the key, title and card are placed.
QRect frmFightbill::posterInside() { return QRect(334, 24, 442, 552); }

QPoint frmFightbill::titlePlace() { return posterInside().topLeft() + QPoint(4, 2); }

// The key stands in the poster's top right corner, in two lines.
void frmFightbill::placeKey()
{
    const QRect inside = posterInside();
    const QFontMetrics fm(lblKey->font());
    // Sized to the wider of the key's two halves plus 4. Wrapping the whole text at that width
    // then breaks it into exactly those two lines.
    const int width = std::max(fm.horizontalAdvance(QStringLiteral("*v = Boxer viewed")),
                               fm.horizontalAdvance(QStringLiteral("*p = Player Boxer"))) +
                      4;
    const int height = fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, lblKey->text()).height();
    // Stands 6 pixels in from the frame's top right corner.
    lblKey->setGeometry(inside.right() - 6 - width, inside.top() + 6, width, height);
}

// The card's texts keep their order and sizes down the poster, each on a line
// of its own height, between the title and the foot of the frame. Where the
// designed sizes do not fit the room, every text of the card is made smaller by
// the same measure; a name or line wider than the poster is made smaller
// still. What room is left goes between the bouts.
void frmFightbill::layPoster()
{
    const QRect inside = posterInside();
    const int left = inside.left() + 4;
    const int width = inside.width() - 8;
    // Uses the painted part of the title picture, so transparent rows at its foot add no space.
    const int titleBottom = imgBillTitle->y() + paintedBottom(imgBillTitle->pixmap());
    // The card starts below whichever is lower, the title or the key, plus 2 pixels.
    const int top = std::max(titleBottom, lblKey->geometry().bottom() + 1) + 2;

    struct Line {
        QLabel* label;
        double points;
        bool bold;
    };
    std::vector<Line> column;
    column.push_back({lblDate2, kDatePoints, false});
    std::vector<size_t> boutStarts;
    // The column holds 21 lines: the date, then each bout's name, detail, "Vs", name and detail.
    for (int k = 0; k < 4; ++k) {
        boutStarts.push_back(column.size());
        column.push_back({lblBoxer[k * 2], kBouts[k].namePoints, true});
        column.push_back({lblBoxerd[k * 2], kDetailPoints, true});
        column.push_back({lblVs[k], kBouts[k].vsPoints, true});
        column.push_back({lblBoxer[k * 2 + 1], kBouts[k].namePoints, true});
        column.push_back({lblBoxerd[k * 2 + 1], kDetailPoints, true});
    }
    const int room = inside.bottom() - 2 - top;
    auto fontsAt = [&](double scale) {
        std::vector<QFont> fonts;
        // Measures each label's current text, so render must set the texts before calling this.
        for (const Line& l : column) fonts.push_back(fitted(l.points * scale, l.bold, l.label->text(), width));
        return fonts;
    };
    auto heightOf = [](const std::vector<QFont>& fonts) {
        int h = 0;
        for (const QFont& f : fonts) h += lineHeight(f);
        return h;
    };
    double scale = 1.0;
    std::vector<QFont> fonts = fontsAt(scale);
    // The scale drops by 1% at a time, to no less than 0.5. Each step refits every line, so a long
    // name can end up smaller than the scale alone makes it.
    while (scale > 0.5 && heightOf(fonts) > room) {
        scale -= 0.01;
        fonts = fontsAt(scale);
    }
    const int spare = std::max(0, room - heightOf(fonts));
    // The spare room goes between the date line and the bouts, and between bouts.
    const int gap = std::min(spare / 4, 24);

    int y = top;
    for (size_t i = 0; i < column.size(); ++i) {
        if (std::find(boutStarts.begin(), boutStarts.end(), i) != boutStarts.end()) y += gap;
        const int h = lineHeight(fonts[i]);
        column[i].label->setFont(fonts[i]);
        column[i].label->setGeometry(left, y, width, h);
        y += h;
    }
}

void frmFightbill::Form_Load()
{
    // Confirm is the bill's only way out: its window has no close button.
    Screens::withoutCloseBox(this);
    // Draws picture 0 inside an EventScope.
    EventScope(QStringLiteral("frmFightbill.Form_Load")).run([] { ModGraphics::Fightbillgraphics(0); });
}

void frmFightbill::render()
{
    const ModFightbill::FightBill& b = ModFightbill::bill();
    for (QListWidget* list : {lstPlayerwatch, lstAssistantwatch}) {
        // Blocking the list's signals stops filling and selecting from running the click handlers.
        const QSignalBlocker quiet(list);
        // A list is filled only while empty and when playerlist is not negative; both lists get
        // the same watch-list entries.
        if (list->count() == 0 && b.playerlist >= 0)
            for (const QString& entry : ModFightbill::watchlist()) list->addItem(entry);
    }
    {
        const QSignalBlocker quiet(lstPlayerwatch);
        lstPlayerwatch->setCurrentRow(b.playerlist);
    }
    {
        const QSignalBlocker quiet(lstAssistantwatch);
        lstAssistantwatch->setCurrentRow(b.assistantlist);
    }
    // The week text may contain CRLF pairs, which lines turns into label line breaks.
    lblWeek->setText(lines(b.lblWeek));

    const ModFightbill::BillCard& card = b.card;
    lblDate2->setText(card.date2);
    for (int i = 0; i < 8; ++i) {
        lblBoxer[i]->setText(card.names[i]);
        lblBoxerd[i]->setText(card.details[i]);
        lblBoxer[i]->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(colourName(card.nameColours[i])));
        lblBoxerd[i]->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(colourName(card.detailColours[i])));
    }
    // A shown card draws its title picture and then picture 2; otherwise the screen picture is
    // cleared.
    if (card.shown) {
        ModGraphics::Fightbillgraphics(card.title);
        ModGraphics::Fightbillgraphics(2);
    } else {
        ModGraphics::setScreenPicture(this, QPixmap());
    }
    // Comes after the texts and pictures are set, since layPoster measures the texts and reads the
    // title picture's painted bottom.
    if (card.shown) layPoster();
    imgBillTitle->setVisible(card.shown);
    lblDate2->setVisible(card.shown);
    for (QLabel* l : lblBoxer) l->setVisible(card.shown);
    for (QLabel* l : lblBoxerd) l->setVisible(card.shown);
    for (QLabel* l : lblVs) l->setVisible(card.shown);
    // The three captions are shown whatever the card's state.
    for (QLabel* l : {lblSelectplayer, lblSelectAssistant, lblConfirm}) l->show();
}

void frmFightbill::lstPlayerwatch_Click()
{
    EventScope(QStringLiteral("frmFightbill.lstPlayerwatch_Click")).run([this] {
        // Passes the clicked row number; ModFightbill decides what it means.
        ModFightbill::playerwatch(lstPlayerwatch->currentRow());
    });
}

void frmFightbill::lstAssistantwatch_Click()
{
    EventScope(QStringLiteral("frmFightbill.lstAssistantwatch_Click")).run([this] {
        ModFightbill::assistantwatch(lstAssistantwatch->currentRow());
    });
}

void frmFightbill::cmdWeekMinus_Click()
{
    EventScope(QStringLiteral("frmFightbill.cmdWeekMinus_Click")).run([] {
        ModFightbill::FightBill& b = ModFightbill::bill();
        // The arrows step the bill using the choices and mode that bill() already holds.
        ModFightbill::billminus(b.playerchoice, b.assistantchoice, b.billmode);
    });
}

void frmFightbill::cmdWeekplus_Click()
{
    EventScope(QStringLiteral("frmFightbill.cmdWeekplus_Click")).run([] {
        ModFightbill::FightBill& b = ModFightbill::bill();
        ModFightbill::billplus(b.playerchoice, b.assistantchoice, b.billmode);
    });
}

void frmFightbill::cmdAdvance_Click()
{
    // Confirm closes this screen for good: nothing of it is touched afterwards.
    const bool confirmed =
        EventScope(QStringLiteral("frmFightbill.cmdAdvance_Click")).run([] { ModFightbill::confirmbill(); });
    // A night that failed left its card unfought: the career is taken up again
    // from the file, which brings the bill back for it.
    if (!confirmed) EventScope(QStringLiteral("frmFightbill.cmdAdvance_Click")).run([] { ModCalendar::loadcareer(); });
}
