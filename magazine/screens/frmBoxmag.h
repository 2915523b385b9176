#pragma once
#include "frame/screens/Screens.h"
#include "magazine/ModBoxmag.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// The Gloveline magazine: weight links with their fight bills and ratings,
// index links with the lists of all boxers, and a text box for the welcome
// text, the ratings, a report or a profile.
class frmBoxmag : public GameScreen {
    Q_OBJECT
public:
    frmBoxmag();
    QString screenName() const override { return QStringLiteral("frmBoxmag"); }
    void Form_Load() override;
    void closeBox() override { cmdClose_Click(); }

    QPushButton* cmdClose;
    // The magazine's masthead.
    QLabel* imgIndex;
    QLabel* lblDate;
    QLabel* lblIssue;
    QLabel* Label1;
    QListWidget* lstWeights;
    QLabel* lblIndex;
    QListWidget* lstIndex;
    QListWidget* lstDetails;
    QPlainTextEdit* txtDetails;
    // The ratings, in the text box's place while they are shown: their
    // columns stand at tab stops.
    QListWidget* lstRatings;

    // The weight link last clicked, what the detail list holds, and the sorting buffer.
    ModBoxmag::Magazine mag;

    // Fills the weight-class and index link lists, the issue date and the welcome text.
    void setdisplay();
    // The fight bills of the chosen class into the detail list.
    void details();
    // The magazine's top twenty of the chosen class into the text box.
    void weightrankings();

    void lstWeights_Click();
    void lstIndex_Click();
    void lstDetails_Click();
    void cmdClose_Click();

    // The text box's text (or the ratings shown in its place), with the
    // game's line breaks (CR LF).
    QString detailsText() const;

private:
    void setDetailsText(const QString& text);
    void showRatings(const QString& text);
    void fillDetails(const QStringList& rows);
};
