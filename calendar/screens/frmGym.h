#pragma once
#include "calendar/ModGym.h"
#include "frame/screens/Screens.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <vector>

class HotSpot;

// The gym: training the player's stable.
class frmGym : public GameScreen {
    Q_OBJECT
public:
    frmGym();
    QString screenName() const override { return QStringLiteral("frmGym"); }
    void Form_Load() override;

    // The weekly cost of the programme being chosen.
    int trainingcost = 0;
    // Rebuilds the screen from the stable; true starts again from the header line.
    void showstable(bool bReset);

    QLabel* lblPoints;
    QListWidget* lstFiles;
    QLabel* picGraph;
    QLabel *lblStm, *lblPow, *lblDef, *lblSpd, *lblAcc, *lblChn;
    QLabel* lblDetails;
    QLabel* lblStatus;
    QRadioButton *optNone, *optBasic, *optInter, *optIntense;
    QListWidget *lstendurance, *lstPower, *lstDefence, *lstSpeed, *lstAccuracy, *lstresistance;
    QLabel* lblCost;
    QRadioButton *opt7Days, *opt14Days, *opt21Days;
    QPushButton* cmdConfirm;
    // The arrow back to the office.
    HotSpot* imgLeft;

    void imgLeft_Click();
    void lstFiles_Click();
    void lstendurance_Click() { levelClick(0, "frmGym.lstendurance_Click"); }
    void lstPower_Click() { levelClick(1, "frmGym.lstPower_Click"); }
    void lstDefence_Click() { levelClick(2, "frmGym.lstDefence_Click"); }
    void lstSpeed_Click() { levelClick(3, "frmGym.lstSpeed_Click"); }
    void lstAccuracy_Click() { levelClick(4, "frmGym.lstAccuracy_Click"); }
    void lstresistance_Click() { levelClick(5, "frmGym.lstresistance_Click"); }
    void optNone_Click() { preset(0, "frmGym.optNone_Click"); }
    void optBasic_Click() { preset(1, "frmGym.optBasic_Click"); }
    void optInter_Click() { preset(2, "frmGym.optInter_Click"); }
    void optIntense_Click() { preset(3, "frmGym.optIntense_Click"); }
    void opt7Days_Click() { length(7, "frmGym.opt7Days_Click"); }
    void opt14Days_Click() { length(14, "frmGym.opt14Days_Click"); }
    void opt21Days_Click() { length(21, "frmGym.opt21Days_Click"); }
    void cmdConfirm_Click();

    // The screen's state between its events.
    int stablecost = 0;
    double playerkudos = 0;
    int selectedindex = 0;
    int selectedweight = 0;
    int selectedrank = 0;
    ModGym::Six selectedattributes{};
    ModGym::Six selectedlevels{};
    int trainingdays = 0;
    std::vector<ModGym::StableLine> stablelines;  // the boxer lines, after the header

    std::array<QListWidget*, ModGym::Abilities> levelLists() const
    {
        return {lstendurance, lstPower, lstDefence, lstSpeed, lstAccuracy, lstresistance};
    }
    std::array<QRadioButton*, 7> optionButtons() const
    {
        return {optNone, optBasic, optInter, optIntense, opt7Days, opt14Days, opt21Days};
    }

private:
    void levelClick(int ability, const char* handler);
    void preset(int level, const char* handler);
    void length(int days, const char* handler);
    // The screen's own selection of a line: the list's click rule runs as for the player's click.
    void selectLevel(int ability, int line);
    void selectStable(int line);
    void clearOptions();
    void drawChart();

    QButtonGroup* options;
};
