#pragma once
#include "files/ModFiles.h"
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <vector>

// The "Management Files" screen: a menu of three lists (the files, the chosen
// file's entries, the boxers) and the card window beside it.
class frmFiles : public GameScreen {
    Q_OBJECT
public:
    frmFiles();
    QString screenName() const override { return QStringLiteral("frmFiles"); }
    void Form_Load() override;
    void closeBox() override { cmdFilesClose_Click(); }

    QLabel* lblFiles;
    QPushButton* cmdFilesClose;
    // The file menu. Selecting an entry runs lstFiles_Click, which shows that
    // entry's page.
    QListWidget* lstFiles;
    // The chosen file's entries.
    QListWidget* lstFiles2;
    // The boxers, by name in alphabetical order.
    QListWidget* lstFiles3;
    QPushButton* cmdOOC;
    QPushButton* cmdOfferContract;

    void lstFiles_Click();
    void lstFiles2_Click();
    void lstFiles3_Click();
    void cmdOOC_Click();
    void cmdOfferContract_Click();
    void cmdFilesClose_Click();
    void Form_LostFocus();
    // The bounds of the financial charts beside the picture.
    void maxmin();

    // The chosen file and the chosen entry.
    int filechoice = 0;
    int datachoice = 0;
    // What each line of the boxer list was read from.
    std::vector<ModFiles::BoxerEntry> entries;

private:
    void reset();
    void setentries(QListWidget* list, const QStringList& items);
    void listboxers(std::vector<ModFiles::BoxerEntry> boxers, const QString& header = QString());
    void showcard(const ModFiles::BoxerEntry& entry);

    // The class whose list is shown (for "Out Of Contract Only").
    int shownclass = 0;
    // The boxer on the card.
    ModFiles::Card cardshown;
};
