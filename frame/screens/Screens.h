#pragma once
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <typeindex>

// Every game screen is a singleton child window of the main window: created on
// first use (its load step runs then), shown by bringing it to the front, closed
// by hiding it. A screen the game unloads is destroyed and made afresh next time.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(QWidget* parent = nullptr) : QWidget(parent) {}
    // The screen's name, as the error report names its handlers ("frmOffice").
    virtual QString screenName() const = 0;
    // Runs once after the screen is created (the screen's own load step).
    virtual void Form_Load() {}
    // The player closed the screen by its window's close box: a screen with a
    // close button of its own runs that button's handler; others hide.
    virtual void closeBox();
    // Size in twips of the window's client area, as the screen was designed.
    void setTwipsSize(int widthTwips, int heightTwips);
};

namespace Screens {

// The main window's area that every screen opens in. The shell that puts the
// game together provides it (making its main window on first use).
QMdiArea* area();
// The game's own icon, on the main window and every screen.
QIcon gameIcon();
QMdiSubWindow* subWindow(QWidget* screen);
// The screen's window shows no close box and ignores a close: the player
// leaves it by the screen's own buttons.
void withoutCloseBox(GameScreen* screen);

namespace detail {
std::map<std::type_index, QPointer<GameScreen>>& registry();
void adopt(GameScreen* screen);
}  // namespace detail

// The screen, created (and loaded) on first reference.
template <class T>
T* get()
{
    auto& reg = detail::registry();
    auto it = reg.find(typeid(T));
    if (it != reg.end() && it->second) return static_cast<T*>(it->second.data());
    T* screen = new T();
    reg[typeid(T)] = screen;
    detail::adopt(screen);
    screen->Form_Load();
    return screen;
}

template <class T>
bool isLoaded()
{
    auto& reg = detail::registry();
    auto it = reg.find(typeid(T));
    return it != reg.end() && it->second;
}

// Brings the screen to the front and shows it.
void showScreen(GameScreen* screen);
void hideScreen(GameScreen* screen);
bool isShown(GameScreen* screen);
// Whether the screen has been shown since it was made.
bool everShown(GameScreen* screen);

template <class T>
T* show()
{
    T* s = get<T>();
    showScreen(s);
    return s;
}

template <class T>
void hide()
{
    if (isLoaded<T>()) hideScreen(get<T>());
}

// Destroys the screen; its next use creates and loads it afresh.
template <class T>
void unload()
{
    auto& reg = detail::registry();
    auto it = reg.find(typeid(T));
    if (it == reg.end()) return;
    QPointer<GameScreen> s = it->second;
    reg.erase(it);
    if (s) {
        QWidget* holder = subWindow(s);
        if (holder)
            delete holder;
        else
            delete s.data();
    }
}

// Destroys every screen (tests start from nothing).
void unloadAll();

}  // namespace Screens
