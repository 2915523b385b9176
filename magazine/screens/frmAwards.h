#pragma once
#include "frame/screens/Screens.h"
#include "magazine/ModAwards.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTimer>

// The year-end awards ceremony.
class frmAwards : public GameScreen {
    Q_OBJECT
public:
    frmAwards();
    QString screenName() const override { return QStringLiteral("frmAwards"); }
    void Form_Load() override;

    QFrame* fmeMsgDisplay;
    QLabel* lblMsgDisplay;
    // The magazine's masthead under the welcome text.
    QLabel* imgBoxmag;
    QPushButton* cmdNext;
    QPushButton* cmdWatch;
    QPushButton* cmdSkip;
    // An award's full ranking, shown only when an award is watched.
    QListWidget* lstResults;
    // The medal picture of the award being revealed (hidden until then).
    QLabel* picAwards;
    QLabel* lblName;
    QTimer* tmrMsg;

    // Opens the ceremony of the year: the welcome waits for Next.
    void runawards(long long year);
    // Starts the next award, unwatched.
    void gonext();
    // The award results while the results mail is written (empty otherwise).
    QString resulttext() const { return ceremony_.resulttext(); }
    const ModAwards::Ceremony& ceremony() const { return ceremony_; }
    // The day step the ceremony's end makes (the calendar's unless replaced).
    void setDaystep(std::function<void(bool&)> daystep);

    void cmdNext_Click();
    void cmdWatch_Click();
    void cmdSkip_Click();
    void tmrMsg_Timer();

private:
    // One event of the ceremony; a step that fails ends the ceremony before
    // the report shows, whichever button or tick ran it, and the career is
    // then taken up again (an owed ceremony comes back at its welcome).
    void ceremonyevent(const char* name, const std::function<void()>& step);
    void apply();
    void hooks(std::function<void(bool&)> daystep);
    ModAwards::Ceremony ceremony_;
    QStringList shownResults_;
};
