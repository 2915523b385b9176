#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// The inbox: the list of mails, the text of the one clicked, and the buttons to
// refresh, delete, and answer a mail about a boxer who can be signed.
class frmEmail : public GameScreen {
    Q_OBJECT
public:
    frmEmail();
    QString screenName() const override { return QStringLiteral("frmEmail"); }
    void Form_Load() override;
    void closeBox() override { cmdEmailclose_Click(); }

    QLabel* imgEmail;
    QLabel* lblEmail;
    QListWidget* lstEmails;   // one line per mail
    QListWidget* lstEmails2;  // hidden: the Header of each mail, line for line
    QPlainTextEdit* txtEmailMsg;
    QPushButton* cmdReademail;
    QPushButton* cmdDeleteemail;
    QPushButton* cmdDeleteAllemail;
    QPushButton* cmdContractOffer;
    QPushButton* cmdRemoveOffer;
    QPushButton* cmdEmailclose;

    void cmdReademail_Click();
    void lstEmails_Click();
    void cmdDeleteemail_Click();
    void cmdDeleteAllemail_Click();
    void cmdContractOffer_Click();
    void cmdRemoveOffer_Click();
    void cmdEmailclose_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};
