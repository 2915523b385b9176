/*
 * Builds the gym screen, where the player picks a boxer of his stable and chooses a training
 * programme for him. showstable fills the stable list from ModGym::stablelist under a header row,
 * so list row k stands for stablelines[k-1]. Clicking a row reads that boxer through
 * ModGym::showboxer, draws his ability chart and offers six level lists, four all-level presets
 * and three programme lengths. Each level change keeps trainingcost equal to the sum of
 * ModGym::contribution over the six abilities. A length click reveals Confirm, which asks ModGym
 * for a refusal, stores the programme and rebuilds the screen on the same row. Selections the
 * screen makes itself go through selectLevel and selectStable, which run the same rules as a
 * player's click.
 */
#include "calendar/screens/frmGym.h"

#include "frame/OfficeEvents.h"
#include "media/screens/ModGraphics.h"
#include "platform/ErrorTrail.h"
#include "platform/EventScope.h"
#include "platform/qt/HotSpot.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

// Indexed by ability in ModGym's order. The level names are in level order, so a level list's row
// number is the level itself (row 2 is Intermediate).
const char* const kAbilityNames[ModGym::Abilities] = {"Endurance", "Power",    "Defence",
                                                      "Speed",     "Accuracy", "Resistance"};
const char* const kLevelNames[4] = {"None", "Basic", "Intermediate", "Advanced"};

double ToPixels(double twips) { return twips / TwipsPerPixel; }

// A plain-text label whose colour and font come only from the style sheet passed in.
QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& style, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setAlignment(align);
    l->setStyleSheet(style);
    return l;
}

// Radio buttons start hidden and appear only once a boxer who may train is shown.
QRadioButton* option(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* o = new QRadioButton(QString::fromLatin1(caption), parent);
    o->setObjectName(QString::fromLatin1(name));
    o->setGeometry(geometry);
    o->hide();
    return o;
}

QListWidget* list(QWidget* parent, const char* name, QRect geometry)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    TabStopDelegate::wholeRows(l);
    return l;
}

}  // namespace

frmGym::frmGym()
{
    setObjectName(QStringLiteral("frmGym"));
    setWindowTitle(QStringLiteral("Gym"));
    // The screen is 12000 by 9000 twips; every geometry below is given in twips and converted by
    // TwipsRect.
    setTwipsSize(12000, 9000);

    const QString plain = QStringLiteral("font: 8pt 'Liberation Sans';");
    lblPoints = label(this, "lblPoints", TwipsRect(120, 120, 6000, 375),
                      QStringLiteral("color: white; font: bold 12pt 'Liberation Sans'; background: transparent;"),
                      Qt::AlignLeft | Qt::AlignVCenter);
    lstFiles = list(this, "lstFiles", TwipsRect(840, 840, 4575, 2050));
    picGraph = label(this, "picGraph", TwipsRect(6600, 840, 4560, 2050), QStringLiteral("background: white;"),
                     Qt::AlignLeft | Qt::AlignTop);

    // One value label under the chart for each ability; their colours repeat black, blue, red, as
    // the chart's segments do.
    const int lefts[ModGym::Abilities] = {6600, 7365, 8115, 8880, 9645, 10395};
    const char* const colours[ModGym::Abilities] = {"black", "blue", "red", "black", "blue", "red"};
    const char* const names[ModGym::Abilities] = {"lblStm", "lblPow", "lblDef", "lblSpd", "lblAcc", "lblChn"};
    QLabel** values[ModGym::Abilities] = {&lblStm, &lblPow, &lblDef, &lblSpd, &lblAcc, &lblChn};
    for (int i = 0; i < ModGym::Abilities; ++i)
        *values[i] =
            label(this, names[i], TwipsRect(lefts[i], 2880, 765, 255),
                  QStringLiteral("color: %1; background: transparent; ").arg(QLatin1String(colours[i])) + plain,
                  Qt::AlignCenter);

    lblDetails = label(this, "lblDetails", TwipsRect(840, 2880, 4575, 255), plain, Qt::AlignCenter);
    lblDetails->hide();
    lblStatus = label(this, "lblStatus", TwipsRect(840, 3480, 10335, 255), plain, Qt::AlignCenter);
    lblStatus->hide();

    // The presets are in the order of levels 0 to 3, which their handlers pass.
    optNone = option(this, "optNone", "All None", TwipsRect(2040, 4200, 1695, 315));
    optBasic = option(this, "optBasic", "All Basic (+1s)", TwipsRect(3960, 4200, 1695, 315));
    optInter = option(this, "optInter", "All Intermediate (+2s)", TwipsRect(5880, 4200, 2175, 315));
    optIntense = option(this, "optIntense", "All Advanced (+3s)", TwipsRect(8280, 4200, 1935, 315));

    const int listLefts[3] = {840, 4320, 7920};
    const char* const listNames[ModGym::Abilities] = {"lstendurance", "lstPower",    "lstDefence",
                                                      "lstSpeed",     "lstAccuracy", "lstresistance"};
    QListWidget** lists[ModGym::Abilities] = {&lstendurance, &lstPower,    &lstDefence,
                                              &lstSpeed,     &lstAccuracy, &lstresistance};
    // The lists form two rows of three. Ability i goes to column i % 3, with the first three at
    // 4800 twips and the rest at 6000, so accuracy (4) lands at 4320, 6000.
    for (int i = 0; i < ModGym::Abilities; ++i) {
        *lists[i] = list(this, listNames[i], TwipsRect(listLefts[i % 3], i < 3 ? 4800 : 6000, 3255, 930));
        (*lists[i])->hide();
    }

    lblCost = label(this, "lblCost", TwipsRect(4080, 7200, 3855, 255), plain, Qt::AlignCenter);
    opt7Days = option(this, "opt7Days", "7 Day Program", TwipsRect(3240, 7800, 1695, 315));
    opt14Days = option(this, "opt14Days", "14 Day Program", TwipsRect(5160, 7800, 1695, 315));
    opt21Days = option(this, "opt21Days", "21 Day Program", TwipsRect(7080, 7800, 1695, 315));
    // One exclusive group holds all seven radio buttons, presets and lengths alike, so checking
    // any one of them unchecks whichever other one was checked.
    options = new QButtonGroup(this);
    for (QRadioButton* o : optionButtons()) options->addButton(o);
    options->setExclusive(true);

    cmdConfirm = new QPushButton(QStringLiteral("Confirm"), this);
    cmdConfirm->setObjectName(QStringLiteral("cmdConfirm"));
    cmdConfirm->setGeometry(TwipsRect(5400, 8400, 1215, 375));
    cmdConfirm->setStyleSheet(QStringLiteral("background: white;"));
    cmdConfirm->hide();

    imgLeft = new HotSpot(this);
    imgLeft->setObjectName(QStringLiteral("imgLeft"));
    imgLeft->setGeometry(TwipsRect(120, 8040, 615, 495));

    connect(imgLeft, &HotSpot::clicked, this, &frmGym::imgLeft_Click);
    onRowClick(lstFiles, [this] { lstFiles_Click(); });
    // The handlers are in the level lists' order, so list i calls the handler for ability i.
    void (frmGym::*levelHandlers[ModGym::Abilities])() = {&frmGym::lstendurance_Click, &frmGym::lstPower_Click,
                                                          &frmGym::lstDefence_Click,   &frmGym::lstSpeed_Click,
                                                          &frmGym::lstAccuracy_Click,  &frmGym::lstresistance_Click};
    for (int i = 0; i < ModGym::Abilities; ++i)
        onRowClick(levelLists()[i], [this, handler = levelHandlers[i]] { (this->*handler)(); });
    connect(optNone, &QRadioButton::clicked, this, &frmGym::optNone_Click);
    connect(optBasic, &QRadioButton::clicked, this, &frmGym::optBasic_Click);
    connect(optInter, &QRadioButton::clicked, this, &frmGym::optInter_Click);
    connect(optIntense, &QRadioButton::clicked, this, &frmGym::optIntense_Click);
    connect(opt7Days, &QRadioButton::clicked, this, &frmGym::opt7Days_Click);
    connect(opt14Days, &QRadioButton::clicked, this, &frmGym::opt14Days_Click);
    connect(opt21Days, &QRadioButton::clicked, this, &frmGym::opt21Days_Click);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmGym::cmdConfirm_Click);
}

void frmGym::Form_Load()
{
    EventScope(QStringLiteral("frmGym.Form_Load")).run([] { ModGraphics::Gymgraphics(0); });
}

// The blocker keeps the list from signalling while the row is set. The cost rule then runs once,
// directly, under the default event name for that ability.
void frmGym::selectLevel(int ability, int line)
{
    {
        const QSignalBlocker quiet(levelLists()[ability]);
        levelLists()[ability]->setCurrentRow(line);
    }
    levelClick(ability, nullptr);
}

void frmGym::selectStable(int line)
{
    {
        const QSignalBlocker quiet(lstFiles);
        lstFiles->setCurrentRow(line);
    }
    lstFiles_Click();
}

void frmGym::clearOptions()
{
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while all seven are cleared and restored afterwards.
    options->setExclusive(false);
    for (QRadioButton* o : optionButtons()) o->setChecked(false);
    options->setExclusive(true);
}

void frmGym::showstable(bool bReset)
{
    TRAIL_BEGIN
    ERL(1);
    // Without a reset the previous selectedindex is kept, so the same line is shown again after
    // the rebuild.
    if (bReset) selectedindex = 0;
    stablecost = 0;
    ERL(2);
    {
        const QSignalBlocker quiet(lstFiles);
        lstFiles->clear();
    }
    lblDetails->clear();
    lblDetails->hide();
    lblStatus->clear();
    lblStatus->hide();
    picGraph->clear();
    picGraph->hide();
    for (QLabel* l : {lblStm, lblPow, lblDef, lblSpd, lblAcc, lblChn}) l->hide();
    ERL(3);
    // Each level list is refilled with four rows in kLevelNames order, such as "Power Training -
    // Basic" at row 1, and left with no row selected.
    for (int i = 0; i < ModGym::Abilities; ++i) {
        QListWidget* l = levelLists()[i];
        const QSignalBlocker quiet(l);
        l->clear();
        l->hide();
        for (const char* level : kLevelNames)
            l->addItem(QStringLiteral("%1 Training - %2").arg(QLatin1String(kAbilityNames[i]), QLatin1String(level)));
        l->setEnabled(true);
        l->setCurrentRow(-1);
    }
    for (QRadioButton* o : optionButtons()) o->hide();
    lblCost->hide();
    cmdConfirm->hide();
    ERL(4);
    {
        const QSignalBlocker quiet(lstFiles);
        // The header takes row 0, which is why stable line k sits at list row k + 1 and
        // lstFiles_Click subtracts one.
        lstFiles->addItem(QStringLiteral("Select Weight:"));
    }
    const ModGym::Stable stable = ModGym::stablelist();
    stablelines = stable.lines;
    stablecost = stable.stablecost;
    playerkudos = stable.playerkudos;
    {
        const QSignalBlocker quiet(lstFiles);
        for (const ModGym::StableLine& line : stablelines) lstFiles->addItem(line.text);
    }
    // Row 0 is the header, so this click shows nothing; it only moves the list's current row to
    // the header before the kept index is selected.
    selectStable(0);
    ERL(5);
    lblPoints->setText(ModGym::stablecaption(stablecost));
    // A position the rebuilt list no longer holds falls back to the header.
    if (stablelines.empty() || selectedindex > static_cast<int>(stablelines.size())) selectedindex = 0;
    selectStable(selectedindex);
    TRAIL_END("frmGym.showstable")
}

void frmGym::drawChart()
{
    // The chart is painted on a fresh white pixmap the size of picGraph, which replaces the
    // label's picture each time.
    QPixmap chart(picGraph->size());
    chart.fill(Qt::white);
    {
        QPainter p(&chart);
        const ModGym::Six y = ModGym::charty(selectedattributes);
        const QColor colours[ModGym::Abilities] = {Qt::black, QColor(0, 0, 255), QColor(255, 0, 0),
                                                   Qt::black, QColor(0, 0, 255), QColor(255, 0, 0)};
        // The line starts at the left edge at 2000 twips, the chart's bottom, and then runs
        // through one point per ability at x = 760, 1520 ... 4560 twips. Each segment takes the
        // colour of the ability it ends at.
        QPointF pen(0, ToPixels(2000));
        for (int i = 0; i < ModGym::Abilities; ++i) {
            const QPointF point(ToPixels(760.0 * (i + 1)), ToPixels(y[i]));
            p.setPen(colours[i]);
            p.drawLine(pen, point);
            pen = point;
        }
    }
    picGraph->setPixmap(chart);
}

void frmGym::lstFiles_Click()
{
    EventScope(QStringLiteral("frmGym.lstFiles_Click")).run([this] {
        const int row = lstFiles->currentRow();
        // Row 0 is the header, and rows past the list belong to no line. Both leave the screen
        // unchanged, as does a boxer who is no longer found.
        if (row <= 0 || row > static_cast<int>(stablelines.size())) return;
        const ModGym::StableLine& line = stablelines[static_cast<std::size_t>(row - 1)];
        const ModGym::Boxer b = ModGym::showboxer(line);
        if (!b.found) return;
        selectedweight = line.weight;
        selectedrank = b.rank;
        // selectedindex changes only for a boxer who was found, so Confirm stores the programme
        // for the last boxer actually shown.
        selectedindex = row;
        selectedattributes = b.attributes;
        drawChart();
        const char* const prefixes[ModGym::Abilities] = {"End: ", "Pow: ", "Def: ", "Spd: ", "Acc: ", "Res: "};
        QLabel* const values[ModGym::Abilities] = {lblStm, lblPow, lblDef, lblSpd, lblAcc, lblChn};
        for (int i = 0; i < ModGym::Abilities; ++i) {
            values[i]->setText(QLatin1String(prefixes[i]) + ModGym::padded(selectedattributes[i]));
            values[i]->show();
        }
        lblDetails->setText(b.details);
        picGraph->show();
        lblDetails->show();
        lblStatus->hide();

        // A new programme is offered.
        trainingcost = 0;
        // Each level is zeroed before selectLevel, so the rule subtracts and adds the same level-0
        // contribution. trainingcost therefore ends at 0 instead of carrying the previous boxer's
        // levels.
        for (int i = 0; i < ModGym::Abilities; ++i) {
            selectedlevels[i] = 0;
            selectLevel(i, 0);
            levelLists()[i]->setEnabled(true);
            levelLists()[i]->show();
        }
        clearOptions();
        for (QRadioButton* o : optionButtons()) o->show();
        lblCost->setText(ModGym::costcaption(trainingcost));
        lblCost->show();
        cmdConfirm->hide();

        auto noChoice = [this] {
            for (QListWidget* l : levelLists()) l->setEnabled(false);
            for (QRadioButton* o : optionButtons()) o->hide();
            lblCost->hide();
            cmdConfirm->hide();
            lblStatus->show();
        };
        // An injured or training boxer gets no choice: the lists are disabled and the options,
        // cost and Confirm are hidden. When both hold, the training text is written last and is
        // the one shown.
        if (b.traininjury > 0) {
            lblStatus->setText(ModGym::injuredtext(b.injurytext, b.traininjury));
            noChoice();
        }
        if (b.traindays > 0) {
            lblStatus->setText(ModGym::trainingtext(b.traindays, b.traincost));
            // The stored levels are selected through the normal rule, so the lists show them and
            // trainingcost is recomputed from them, though the cost caption stays hidden.
            for (int i = 0; i < ModGym::Abilities; ++i) selectLevel(i, b.levels[i]);
            noChoice();
        }
    });
}

void frmGym::levelClick(int ability, const char* handler)
{
    // trainingcost is a running sum: the ability's old contribution comes out and the new one goes
    // in. For example, moving accuracy from Basic to Advanced takes off contribution(4, value, 1)
    // and adds contribution(4, value, 3). A current row of -1 counts as None.
    auto rule = [this, ability] {
        const int value = selectedattributes[ability];
        trainingcost -= ModGym::contribution(ability, value, selectedlevels[ability]);
        selectedlevels[ability] = std::max(0, levelLists()[ability]->currentRow());
        trainingcost += ModGym::contribution(ability, value, selectedlevels[ability]);
        lblCost->setText(ModGym::costcaption(trainingcost));
    };
    static const char* const names[ModGym::Abilities] = {"frmGym.lstendurance_Click", "frmGym.lstPower_Click",
                                                         "frmGym.lstDefence_Click",   "frmGym.lstSpeed_Click",
                                                         "frmGym.lstAccuracy_Click",  "frmGym.lstresistance_Click"};
    // A null handler comes from selectLevel; the event is then named after the list's own click
    // handler.
    EventScope(QString::fromLatin1(handler ? handler : names[ability])).run(rule);
}

void frmGym::preset(int level, const char* handler)
{
    EventScope(QString::fromLatin1(handler)).run([this, level] {
        // Each ability goes through selectLevel, so the cost sum is updated one ability at a time,
        // as for six single clicks.
        for (int i = 0; i < ModGym::Abilities; ++i) selectLevel(i, level);
    });
}

void frmGym::length(int days, const char* handler)
{
    EventScope(QString::fromLatin1(handler)).run([this, days] {
        trainingdays = days;
        cmdConfirm->show();
    });
}

void frmGym::cmdConfirm_Click()
{
    EventScope(QStringLiteral("frmGym.cmdConfirm_Click")).run([this] {
        const QString refusal = ModGym::confirmrefusal(selectedlevels, playerkudos, trainingcost);
        if (!refusal.isEmpty()) {
            lblStatus->setText(refusal);
            lblStatus->show();
            return;
        }
        // The kept row must still be a stable line, and storeprogramme must accept it. If either
        // fails, kUnavailable is shown and nothing is written.
        const int row = selectedindex;
        if (row <= 0 || row > static_cast<int>(stablelines.size()) ||
            !ModGym::storeprogramme(stablelines[static_cast<std::size_t>(row - 1)], selectedlevels, trainingdays,
                                    trainingcost)) {
            lblStatus->setText(ModGym::kUnavailable);
            lblStatus->show();
            return;
        }
        cmdConfirm->hide();
        // The rebuild keeps selectedindex, so the same list row is selected again and shows the
        // boxer as he is now stored.
        showstable(false);
    });
}

void frmGym::imgLeft_Click()
{
    EventScope(QStringLiteral("frmGym.imgLeft_Click")).run([] { showscreen(ScreenId::Office); });
}
