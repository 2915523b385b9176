#pragma once
#include "files/ModFiles.h"
#include "files/screens/ChartBox.h"
#include "frame/screens/Screens.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The card window beside the files screen: a boxer's file card, the manager's
// history or a financial chart.
class frmFile : public GameScreen {
    Q_OBJECT
public:
    frmFile();
    QString screenName() const override { return QStringLiteral("frmFile"); }
    void Form_Load() override;
    void closeBox() override { cmdFileClose_Click(); }

    QLabel* lblFile;
    QPushButton* cmdFileClose;
    QPlainTextEdit* txtFileMsg;
    ChartBox* picGraph;
    QFrame* frmMax;
    QLabel* lblmax;
    QFrame* frmMin;
    QLabel* lblMin;
    // The six labels under the picture, left to right.
    QLabel* lblStm;
    QLabel* lblPow;
    QLabel* lblDef;
    QLabel* lblSpd;
    QLabel* lblAcc;
    QLabel* lblChn;
    QList<QLabel*> valueLabels() const;

    // Empties the text, the picture and the six labels under it.
    void clearcard(const QString& title);
    // Shows what a rule made of a card, the history or a chart.
    void showview(const ModFiles::CardView& view);
    // The two bounds beside the picture.
    void showbounds(const QString& maxtext, const QString& mintext);
    void hidebounds();
    // The picture's scale for a chart whose bounds are shown beside it.
    void scalebetweenbounds(double left, double top, double right, double bottom);

    void cmdFileClose_Click();
};
