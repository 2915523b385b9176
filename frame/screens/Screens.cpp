#include "frame/screens/Screens.h"

#include "media/screens/ModGraphics.h"
#include "platform/qt/Twips.h"

#include <QCloseEvent>

namespace {
// A child window that hides when the player closes it, keeping its state.
class ScreenWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        // A window without a close box cannot be closed: the player leaves it
        // by the screen's own buttons.
        if (!windowFlags().testFlag(Qt::WindowCloseButtonHint)) return;
        if (auto* screen = qobject_cast<GameScreen*>(widget()))
            screen->closeBox();
        else
            hide();
    }
};
}  // namespace

void GameScreen::closeBox() { Screens::hideScreen(this); }

void GameScreen::setTwipsSize(int widthTwips, int heightTwips) { setFixedSize(Twips(widthTwips), Twips(heightTwips)); }

namespace Screens {

QIcon gameIcon()
{
    // Drawn for each size a desktop asks for: title bars, task bars, menus, docks.
    static const QIcon icon = [] {
        QIcon made;
        try {
            made.addPixmap(ModGraphics::icon(QStringLiteral("GAME")));
            for (int size : {32, 48, 64, 128, 256})
                made.addPixmap(ModGraphics::icon(QStringLiteral("GAME-%1").arg(size)));
        } catch (...) {
        }
        return made;
    }();
    return icon;
}

QMdiSubWindow* subWindow(QWidget* screen)
{
    return screen ? qobject_cast<QMdiSubWindow*>(screen->parentWidget()) : nullptr;
}

void withoutCloseBox(GameScreen* screen)
{
    QMdiSubWindow* window = subWindow(screen);
    if (!window || !window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) return;
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->update();  // the title bar is drawn again, without the box
}

namespace detail {
std::map<std::type_index, QPointer<GameScreen>>& registry()
{
    static std::map<std::type_index, QPointer<GameScreen>> r;
    return r;
}

void adopt(GameScreen* screen)
{
    auto* window = new ScreenWindow;
    window->setWidget(screen);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(screen->windowTitle());
    window->setWindowIcon(gameIcon());
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    area()->addSubWindow(window);
    window->adjustSize();
    window->hide();
}
}  // namespace detail

void showScreen(GameScreen* screen)
{
    QMdiSubWindow* window = subWindow(screen);
    if (!window) return;
    if (!window->property("rwPlaced").toBool()) {
        // Centred on the main window's area the first time it shows.
        window->setProperty("rwPlaced", true);
        const QSize outer = window->sizeHint();
        const QSize room = area()->viewport()->size();
        window->move(std::max(0, (room.width() - outer.width()) / 2),
                     std::max(0, (room.height() - outer.height()) / 2));
    }
    window->show();
    window->raise();
    area()->setActiveSubWindow(window);
}

void hideScreen(GameScreen* screen)
{
    QMdiSubWindow* window = subWindow(screen);
    if (!window) return;
    const bool wasActive = area()->activeSubWindow() == window;
    window->hide();
    // The screen that now lies on top takes the player's clicks and keys; a
    // backdrop that takes no focus (the logo) never does.
    if (!wasActive) return;
    const auto order = area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (!(*it)->isHidden() && !(*it)->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
            area()->setActiveSubWindow(*it);
            return;
        }
}

bool isShown(GameScreen* screen)
{
    QMdiSubWindow* window = subWindow(screen);
    return window && !window->isHidden();
}

bool everShown(GameScreen* screen)
{
    QMdiSubWindow* window = subWindow(screen);
    return window && window->property("rwPlaced").toBool();
}

void unloadAll()
{
    auto& reg = detail::registry();
    for (auto& [type, s] : reg) {
        if (!s) continue;
        QWidget* holder = subWindow(s);
        if (holder)
            delete holder;
        else
            delete s.data();
    }
    reg.clear();
}

}  // namespace Screens
