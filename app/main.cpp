#include "app/MDIForm1.h"
#include "frame/GameState.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"
#include "platform/GameFolder.h"
#include "platform/qt/AppSetup.h"
#include "platform/qt/CloseOnSignal.h"
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication();
    setDialogs(std::make_shared<QtDialogs>());

    MDIForm1::setDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    MDIForm1* main = MDIForm1::instance();
    // Never larger than the desktop, even where nothing maximizes the window.
    if (const QScreen* screen = main->screen())
        main->resize(main->size().boundedTo(screen->availableGeometry().size()));
    CloseOnSignals(main);
    main->showMaximized();
    Screens::show<frmOffice>();
    // Let the window reach the screen first: the start-up draws its progress on the office.
    QElapsedTimer waited;
    waited.start();
    while (!(main->windowHandle() && main->windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    if (!main->MDIForm_Load()) return 1;
    const int code = app.exec();
    // The game file is closed whole, its log folded back, before the program ends.
    dao::closeConnection(GamePath(kGameFile));
    return code;
}
