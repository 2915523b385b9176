/*
 * Drives the files screen. Three stacked lists lead from a menu (lstFiles) to a sub-list
 * (lstFiles2) to boxer entries (lstFiles3), and each click hands the choice to ModFiles and shows
 * the result in the card window. filechoice and datachoice hold the rows picked in the first two
 * lists. entries holds the BoxerEntry behind each row of lstFiles3, header included, so list rows
 * and entries share indices. Lists are filled through setentries with their signals blocked, so
 * only a real click moves the flow on, and reset and Form_LostFocus bring the screen back to the
 * menu.
 */
#include "files/screens/frmFiles.h"
#include "frame/screens/ScreenStyle.h"

#include "files/screens/frmFile.h"
#include "frame/GameState.h"
#include "frame/screens/frmOffice.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QMdiSubWindow>
#include <QSignalBlocker>

namespace {
// The three lists share left edge, size and font, and differ only in their top.
QListWidget* menuList(QWidget* parent, const char* name, int top)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(120, top, 6495, 1155));
    l->setFont(arial(9));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    TabStopDelegate::wholeRows(l);
    return l;
}

QPushButton* whiteButton(QWidget* parent, const char* name, const QString& text, QRect geometry, double points)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(arial(points));
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 1px solid #7a7f86; }"
                       "QPushButton:pressed { background: #dfe7ef; }"));
    return b;
}

frmFile* card() { return Screens::get<frmFile>(); }
}  // namespace

frmFiles::frmFiles()
{
    setObjectName(QStringLiteral("frmFiles"));
    setWindowTitle(QStringLiteral("Management Files"));
    setTwipsSize(6765, 4800);

    lblFiles = new QLabel(QStringLiteral("Management Files"), this);
    lblFiles->setObjectName(QStringLiteral("lblFiles"));
    lblFiles->setGeometry(TwipsRect(480, 120, 2055, 255));
    lblFiles->setFont(arial(9));

    cmdFilesClose = whiteButton(this, "cmdFilesClose", QStringLiteral("X"), TwipsRect(2640, 120, 255, 255), 8.25);
    lstFiles = menuList(this, "lstFiles", 600);
    lstFiles2 = menuList(this, "lstFiles2", 1920);
    lstFiles3 = menuList(this, "lstFiles3", 3240);
    cmdOOC = whiteButton(this, "cmdOOC", QStringLiteral("Out Of Contract Only"), TwipsRect(720, 4440, 2175, 255), 9);
    cmdOfferContract =
        whiteButton(this, "cmdOfferContract", QStringLiteral("Offer Contract"), TwipsRect(3840, 4440, 2175, 255), 9);

    onRowClick(lstFiles, [this] { lstFiles_Click(); });
    onRowClick(lstFiles2, [this] { lstFiles2_Click(); });
    onRowClick(lstFiles3, [this] { lstFiles3_Click(); });
    connect(cmdOOC, &QPushButton::clicked, this, &frmFiles::cmdOOC_Click);
    connect(cmdOfferContract, &QPushButton::clicked, this, &frmFiles::cmdOfferContract_Click);
    connect(cmdFilesClose, &QPushButton::clicked, this, &frmFiles::cmdFilesClose_Click);
}

void frmFiles::Form_Load()
{
    EventScope(QStringLiteral("frmFiles.Form_Load")).run([this] {
        // At the office's left edge, half-way down the main window.
        if (QMdiSubWindow* window = Screens::subWindow(this)) {
            int left = 0;
            if (Screens::isLoaded<frmOffice>())
                if (QMdiSubWindow* office = Screens::subWindow(Screens::get<frmOffice>())) left = office->x();
            const int room = Screens::area()->viewport()->height();
            window->move(left, std::max(0, (room - window->sizeHint().height()) / 2));
            window->setProperty("rwPlaced", true);
        }
        ModGraphics::Filesgraphics(0);
        // Both choices go back to 0 and the lower lists and buttons are emptied and hidden, so a
        // reopened screen starts from the menu alone.
        filechoice = 0;
        datachoice = 0;
        setentries(lstFiles2, {});
        setentries(lstFiles3, {});
        lstFiles2->hide();
        lstFiles3->hide();
        cmdOOC->hide();
        cmdOfferContract->hide();
        setentries(lstFiles, ModFiles::filemenu());
    });
}

void frmFiles::setentries(QListWidget* list, const QStringList& items)
{
    // Filling a list is not a click on it.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    // Row -1 leaves no row current; the click handlers return early on -1.
    list->setCurrentRow(-1);
}

void frmFiles::listboxers(std::vector<ModFiles::BoxerEntry> boxers, const QString& header)
{
    QStringList items;
    entries.clear();
    // A null header adds no row, but an empty non-null one still takes row 0. The header gets an
    // entry of its own, so entries stays aligned with the list rows.
    if (!header.isNull()) {
        items << header;
        entries.push_back({header, 0, -1});
    }
    for (auto& e : boxers) {
        items << e.text;
        // The boxers were taken by value, so their entries can be moved in.
        entries.push_back(std::move(e));
    }
    setentries(lstFiles3, items);
}

void frmFiles::reset()
{
    setentries(lstFiles2, {});
    lstFiles2->hide();
    setentries(lstFiles3, {});
    entries.clear();
    lstFiles3->hide();
    cmdOOC->hide();
    cmdOfferContract->hide();
    // The card's scale and bounds are reset only when it is loaded.
    if (Screens::isLoaded<frmFile>()) {
        card()->picGraph->ScaleReset();
        card()->hidebounds();
    }
    Screens::hide<frmFile>();
}

void frmFiles::lstFiles_Click()
{
    const int row = lstFiles->currentRow();
    if (row < 0) return;
    EventScope(QStringLiteral("frmFiles.lstFiles_Click")).run([&] {
        reset();
        filechoice = row;
        // Game Options starts a new game behind a question: its entries act
        // on a click or Return, never as the player types or arrows to them.
        actOnConfirm(lstFiles2, row == 4);
        // Rows 1, 3 and 4 open a sub-list from datalist, and row 2 shows the history at once; row
        // 0 and any other row stop after the reset.
        switch (row) {
            case 1:
            case 3:
            case 4:
                setentries(lstFiles2, ModFiles::datalist(row));
                lstFiles2->show();
                break;
            case 2: {
                frmFile* f = card();
                f->clearcard(QStringLiteral("Management History"));
                f->showview(ModFiles::history());
                Screens::showScreen(f);
                break;
            }
            default: break;
        }
    });
}

void frmFiles::lstFiles2_Click()
{
    const int row = lstFiles2->currentRow();
    if (row < 0) return;
    EventScope(QStringLiteral("frmFiles.lstFiles2_Click")).run([&] {
        setentries(lstFiles3, {});
        entries.clear();
        lstFiles3->hide();
        cmdOOC->hide();
        cmdOfferContract->hide();
        frmFile* f = card();
        f->picGraph->ScaleReset();
        f->hidebounds();
        datachoice = row;
        // currentweight takes the sub-list row for every menu choice, so in the boxer lists row 1
        // is class 1, while row 0 is the stable.
        gs().currentweight = row;
        // The rename list opens the name prompt for the boxer chosen.
        actOnConfirm(lstFiles3, filechoice == 4 && row == 1);
        if (filechoice == 1) {
            if (row == 0) {
                listboxers(ModFiles::stablelist());
            } else {
                shownclass = row;
                listboxers(ModFiles::classlist(row));
                cmdOOC->show();
            }
            lstFiles3->show();
        } else if (filechoice == 3 && row >= 1 && row <= 7) {
            f->clearcard(QString());
            f->showview(ModFiles::financechart(row));
            Screens::showScreen(f);
        } else if (filechoice == 4 && row == 0) {
            // The true argument makes startnewgame ask before any game data is deleted.
            ModFiles::startnewgame(true);
        } else if (filechoice == 4 && row == 1) {
            listboxers(ModFiles::renamelist(), ModFiles::renameheader());
            lstFiles3->show();
        }
    });
}

void frmFiles::showcard(const ModFiles::BoxerEntry& entry)
{
    frmFile* f = card();
    f->clearcard(QStringLiteral("Boxer Information"));
    f->hidebounds();
    cmdOfferContract->hide();
    // With no card, the function returns after the window is cleared, leaving the offer button
    // hidden and cardshown as it was.
    auto c = ModFiles::card(entry);
    if (!c) return;
    cmdOfferContract->setVisible(c->offer);
    // cardshown is kept so that cmdOfferContract_Click acts on the boxer whose card is shown.
    cardshown = *c;
    f->showview(c->view);
    Screens::showScreen(f);
}

void frmFiles::lstFiles3_Click()
{
    const int row = lstFiles3->currentRow();
    // Rows past the end of entries are ignored; listboxers fills the list and entries together to
    // keep them matched.
    if (row < 0 || row >= static_cast<int>(entries.size())) return;
    EventScope(QStringLiteral("frmFiles.lstFiles3_Click")).run([&] {
        // A copy, so nothing depends on entries once the click on the menu row below clears it.
        const ModFiles::BoxerEntry entry = entries[static_cast<std::size_t>(row)];
        if (filechoice == 1) {
            showcard(entry);
        } else if (filechoice == 4 && datachoice >= 1) {
            if (row == 0) return;  // the header
            // A true return (renamed or unchanged) clicks the menu's first row, which resets the
            // lists so no listed name is left out of date.
            if (ModFiles::renameboxer(entry)) clickRow(lstFiles, 0);
        }
    });
}

void frmFiles::cmdOOC_Click()
{
    EventScope(QStringLiteral("frmFiles.cmdOOC_Click")).run([&] {
        // shownclass is the class last listed through the boxer sub-list, so the filter applies to
        // that class even after other clicks.
        listboxers(ModFiles::outofcontract(shownclass));
        lstFiles3->setCurrentRow(-1);
    });
}

void frmFiles::cmdOfferContract_Click()
{
    EventScope(QStringLiteral("frmFiles.cmdOfferContract_Click")).run([&] {
        // The weight, row and text come from the last card shown, not from the current selection
        // in any list.
        ModFiles::offercontract(cardshown.weight, cardshown.row, cardshown.entrytext);
    });
}

void frmFiles::cmdFilesClose_Click()
{
    EventScope(QStringLiteral("frmFiles.cmdFilesClose_Click")).run([&] {
        // The card window is hidden before this screen.
        Screens::hide<frmFile>();
        Screens::hideScreen(this);
    });
}

void frmFiles::Form_LostFocus()
{
    EventScope(QStringLiteral("frmFiles.Form_LostFocus")).run([&] {
        filechoice = 0;
        datachoice = 0;
        setentries(lstFiles2, {});
        setentries(lstFiles3, {});
        entries.clear();
        // Clicking menu row 0 runs lstFiles_Click, which resets the screen and leaves filechoice
        // at 0.
        clickRow(lstFiles, 0);
        Screens::hide<frmFile>();
    });
}

void frmFiles::maxmin()
{
    // The bounds come from datachoice, the finance row last chosen; only the bound labels change,
    // not the chart's scale.
    const ModFiles::Scale s = ModFiles::maxmin(datachoice);
    card()->showbounds(s.maxtext, s.mintext);
}
