#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QUrl>

#include <functional>

class QAction;

// The main window: every game screen opens inside it. Its load step runs the
// start-up; its menus carry the About box, the manuals, the quick guide and
// the web and mail links.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The one main window, created on first use.
    static MDIForm1* instance();
    static bool exists();
    // The folder the game keeps its files in (set before the load step).
    static void setDataFolder(const QString& folder);

    QMdiArea* area() const { return area_; }

    // The start-up; false when the game cannot go on (its message is shown).
    bool MDIForm_Load();
    void MDIForm_Unload();

    // Opens a mail link in the mail program; true when it opened.
    bool OpenEmail(const QString& address, const QString& subject, const QString& body);
    // The mail link of an address, subject and body.
    static QString EmailLink(const QString& address, const QString& subject, const QString& body);
    void readmanual();

    void about_Click();
    void quickguide_Click();
    void webmanual_Click();
    void txtmanual_Click();
    void web_Click();
    void email_Click();
    void glevinweb_Click();

    // How links are opened (the desktop's handler; tests put their own in).
    static std::function<bool(const QUrl&)>& urlOpener();
    // Where a manual lies: beside the program (as in the build folder), or
    // where an install puts it; beside the program when it is in neither.
    static QString manualPath(const QString& fileName);
    static QString manualPath(const QString& fileName, const QString& programFolder);

    QAction* about;
    QAction* quickguide;
    QAction* webmanual;
    QAction* txtmanual;
    QAction* web;
    QAction* email;
    QAction* glevinweb;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MDIForm1();
    QMdiArea* area_;
};
