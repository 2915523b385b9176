#include "files/screens/frmFiles.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmFiles::frmFiles()
{
    setObjectName(QStringLiteral("frmFiles"));
    setWindowTitle(QStringLiteral("Files"));
    setTwipsSize(9000, 6000);

    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setGeometry(Twips(120), Twips(120), Twips(2400), Twips(5700));
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstFiles->currentRow() >= 0) lstFiles_Click();
    });
}

void frmFiles::lstFiles_Click() {}

void frmFiles::Form_Load()
{
    EventScope(QStringLiteral("frmFiles.Form_Load")).run([] { ModGraphics::Filesgraphics(0); });
}
