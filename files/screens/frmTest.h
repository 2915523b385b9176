#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The developer panel: test situations set up in the running career.
class frmTest : public GameScreen {
    Q_OBJECT
public:
    frmTest();
    QString screenName() const override { return QStringLiteral("frmTest"); }
    void Form_Load() override;
    void closeBox() override { cmdClose_Click(); }

    QPushButton* cmdClose;
    QLineEdit* Text1;
    QPushButton* Command6;  // Change Kudos
    QPushButton* Command5;  // Start New Game
    QPushButton* Command9;  // Test Email
    QPushButton* cmdReset;
    QPushButton* Command4;  // Create Year of Balance Data
    QPushButton* Command2;  // Create Year of Financial Data
    QPushButton* Command3;  // Create History Year of Financial Data
    QLabel* Label2;
    QListWidget* lstNo;
    QListWidget* lstRanges;
    QPushButton* cmdGo;      // Add Boxers
    QPushButton* Command1;   // Remove Stable Boxers
    QPushButton* Command7;   // Add all Boxers to Files
    QLabel* Label1;          // the status line
    QPushButton* Command8;   // Goto Ultimate Boxer Awards
    QPushButton* Command11;  // Create Database Backup
    QPushButton* Command10;  // Force Error Scenario

    void removestable();
    void cmdClose_Click();
    void cmdGo_Click();
    void Command1_Click();
    void cmdReset_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};
