#pragma once
#include "frame/screens/Screens.h"
#include "magazine/ModFederation.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>

// The design both federations' web sites share: fifteen weight links, the
// federation's rankings of the class picked, its next fixtures and latest
// results, and the details of a boxer picked in the rankings. Each site places
// and colours the controls its own way.
class FederationPage : public GameScreen {
    Q_OBJECT
public:
    // The weight-class code of the weight link clicked last (0 before any).
    int webweight = 0;

    QListWidget* lstWeights;
    QListWidget* lstWebrankings;
    QListWidget* lstResults;
    QListWidget* lstFixtures;
    QLabel* lblResults;
    QLabel* lblFixtures;
    QLabel* lblboxerdetails;
    QPushButton* cmdClose;

    // Lists the rankings of class `webweight`.
    void rankings();
    // Lists the next fixtures of class `webweight`; nothing while it is 0.
    void webdetails();
    // Lists the latest results of the class; nothing for 0.
    void results(int weightcount);

    void lstWeights_Click();
    void lstWebrankings_Click();

    // Where a site puts the controls and how it colours them.
    struct Layout {
        QColor page;         // the page's background
        QColor text;         // the lists' text
        QColor weightsBase;  // the weight links' background
        QColor listBase;     // the other lists' background
        QRect weights, results, resultsLabel, fixtures, fixturesLabel, rankings, details;
        int weightColumns;
    };

protected:
    FederationPage(ModFederation::Fed fed, const Layout& layout);
    // A caption label in the page's colours.
    QLabel* heading(const char* name, const QString& caption, QRect geometry);
    void closePage(const char* handler);

private:
    QByteArray entry(const char* procedure) const;
    ModFederation::Fed fed_;
    Layout layout_;
};
