#include "scheduling/screens/frmFightbill.h"
#include "frame/screens/ScreenStyle.h"

#include "calendar/ModCalendar.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/Twips.h"
#include "scheduling/ModFightbill.h"

#include <QMdiSubWindow>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect geometry, const QFont& font,
              const QString& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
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
    return QStringLiteral("rgb(0, 0, 0)");
}

QString lines(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

frmFightbill::frmFightbill()
{
    setObjectName(QStringLiteral("frmFightbill"));
    setWindowTitle(QStringLiteral("Fight Bill"));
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
    lblSelectAssistant = label(this, QStringLiteral("lblSelectAssistant"),
                               QStringLiteral("Select the Fightweight for your assistant to watch"),
                               TwipsRect(0, 4200, 4335, 375), arial(9, true), white);
    lstAssistantwatch = new QListWidget(this);
    lstAssistantwatch->setObjectName(QStringLiteral("lstAssistantwatch"));
    lstAssistantwatch->setGeometry(TwipsRect(240, 4440, 3135, 3630));
    lstAssistantwatch->setFont(arial(9, false));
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
    lblDate2 = label(this, QStringLiteral("lblDate2"), QString(), TwipsRect(5040, 1560, 6735, 495), arial(15.75, false),
                     QStringLiteral("black"), centred);
    lblDate2->hide();

    // The poster's column: per bout the first name's top, its detail's top,
    // the "Vs" top and size, the second name's top, its detail's top, and the
    // names' size and height.
    struct Bout {
        int name1, detail1, vs;
        double vsPoints;
        int name2, detail2;
        double namePoints;
        int nameHeight;
    };
    const Bout bouts[4] = {{2000, 2550, 2760, 14.25, 3000, 3550, 27.75, 735},
                           {4000, 4450, 4680, 14.25, 4870, 5350, 24, 615},
                           {5800, 6200, 6440, 12, 6600, 7000, 20.25, 495},
                           {7500, 7800, 8040, 12, 8250, 8520, 15.75, 495}};
    for (int k = 0; k < 4; ++k) {
        const Bout& b = bouts[k];
        for (int side = 0; side < 2; ++side) {
            const int i = k * 2 + side;
            const QString n = QString::number(i + 1);
            lblBoxer[i] = label(this, QStringLiteral("lblBoxer") + n, QString(),
                                TwipsRect(5040, side == 0 ? b.name1 : b.name2, 6735, b.nameHeight),
                                arial(b.namePoints, true), QStringLiteral("black"), centred);
            lblBoxerd[i] = label(this, QStringLiteral("lblBoxer") + n + QStringLiteral("d"), QString(),
                                 TwipsRect(5040, side == 0 ? b.detail1 : b.detail2, 6735, 255), arial(8.25, true),
                                 QStringLiteral("black"), centred);
            lblBoxer[i]->hide();
            lblBoxerd[i]->hide();
        }
        lblVs[k] = label(this, QStringLiteral("lblVs") + QString::number(k + 1), QStringLiteral("Vs"),
                         TwipsRect(5040, b.vs, 6735, 375), arial(b.vsPoints, true), QStringLiteral("black"), centred);
        lblVs[k]->hide();
    }

    onRowClick(lstPlayerwatch, [this] { lstPlayerwatch_Click(); });
    onRowClick(lstAssistantwatch, [this] { lstAssistantwatch_Click(); });
    connect(cmdWeekMinus, &QPushButton::clicked, this, &frmFightbill::cmdWeekMinus_Click);
    connect(cmdWeekplus, &QPushButton::clicked, this, &frmFightbill::cmdWeekplus_Click);
    connect(cmdAdvance, &QPushButton::clicked, this, &frmFightbill::cmdAdvance_Click);
}

void frmFightbill::Form_Load()
{
    // Confirm is the bill's only way out: its window has no close button.
    Screens::withoutCloseBox(this);
    EventScope(QStringLiteral("frmFightbill.Form_Load")).run([] { ModGraphics::Fightbillgraphics(0); });
}

void frmFightbill::render()
{
    const ModFightbill::FightBill& b = ModFightbill::bill();
    for (QListWidget* list : {lstPlayerwatch, lstAssistantwatch}) {
        const QSignalBlocker quiet(list);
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
    if (card.shown) {
        ModGraphics::Fightbillgraphics(card.title);
        ModGraphics::Fightbillgraphics(2);
    } else {
        ModGraphics::setScreenPicture(this, QPixmap());
    }
    imgBillTitle->setVisible(card.shown);
    lblDate2->setVisible(card.shown);
    for (QLabel* l : lblBoxer) l->setVisible(card.shown);
    for (QLabel* l : lblBoxerd) l->setVisible(card.shown);
    for (QLabel* l : lblVs) l->setVisible(card.shown);
    for (QLabel* l : {lblSelectplayer, lblSelectAssistant, lblConfirm}) l->show();
}

void frmFightbill::lstPlayerwatch_Click()
{
    EventScope(QStringLiteral("frmFightbill.lstPlayerwatch_Click")).run([this] {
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
