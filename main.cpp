/*
 * Starts the Qt application and prepares it, then gives the main window the per-user app-data
 * folder before creating it. The window is shown maximized and loaded, the office screen is
 * opened, and the event loop runs.
 */
#include "frame/MDIForm1.h"
#include "frame/Screens.h"
#include "frame/frmOffice.h"
#include "platform/AppSetup.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication();

    MDIForm1::setDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    MDIForm1* main = MDIForm1::instance();
    main->showMaximized();
    main->MDIForm_Load();
    Screens::show<frmOffice>();
    return app.exec();
}
