#pragma once
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

// The offer composer: an e-mail to the boxer with the four terms of the
// contract offer in input boxes over its text.
class frmWriteEmail : public GameScreen {
    Q_OBJECT
public:
    frmWriteEmail();
    QString screenName() const override { return QStringLiteral("frmWriteEmail"); }
    void Form_Load() override;
    void closeBox() override { cmdClose_Click(); }

    QLabel* imgEmail;
    QLabel* lblTo;
    QLabel* lblFrom;
    QLabel* lblTitle;
    QTextEdit* txtFileMsg;
    QLineEdit* txtContractFights;
    QLineEdit* txtContractRank;
    QLineEdit* txtContractValue;
    QLineEdit* txtContractPercent;
    QPushButton* cmdSend;
    QPushButton* cmdClose;
    QTimer* tmrSend;

    void cmdSend_Click();
    void cmdClose_Click();
    void tmrSend_Timer();
    // The input filters: a key (its character code) before it reaches the box;
    // a filter sets it to 0 to discard it.
    void txtContractFights_KeyPress(int& KeyAscii);
    void txtContractRank_KeyPress(int& KeyAscii);
    void txtContractValue_KeyPress(int& KeyAscii);
    void txtContractPercent_KeyPress(int& KeyAscii);

    // Opens for a boxer: the offer text, the addresses and the pending terms.
    void open(const OfferDraft& draft);

    // Puts the offer text into txtFileMsg, one line to each 15 pixels so that the
    // input boxes lie over their lines.
    void setOfferText(const QString& text);

    // The boxer the composer was opened for (class code and his row's place in
    // the class table's stored order), and the mail the offer is made from.
    int offerclass = 0;
    int offerrow = -1;
    MailRef offermail;
    // True from Send until the composer closes.
    bool sending = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
