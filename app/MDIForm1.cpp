#include "app/MDIForm1.h"

#include "calendar/ModCalendar.h"
#include "frame/GameState.h"

#include "BuildSettings.h"
#include "app/OfficeView.h"
#include "frame/ModSetup.h"
#include "frame/ModSystem.h"
#include "frame/modErrorLog.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/ModSounds.h"
#include "media/screens/frmLogo.h"
#include "platform/Dialogs.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>

namespace {
MDIForm1* g_main = nullptr;
QString g_dataFolder;

const QString kCrLf = QStringLiteral("\r\n");

QString versionText()
{
    return QString::number(BuildSettings::VersionMajor) + QLatin1Char('.') +
           QString::number(BuildSettings::VersionMinor) + QLatin1Char('.') +
           QString::number(BuildSettings::VersionRevision);
}
}  // namespace

QMdiArea* Screens::area() { return MDIForm1::instance()->area(); }

MDIForm1* MDIForm1::instance()
{
    if (!g_main) g_main = new MDIForm1;
    return g_main;
}

bool MDIForm1::exists() { return g_main != nullptr; }

void MDIForm1::setDataFolder(const QString& folder) { g_dataFolder = folder; }

std::function<bool(const QUrl&)>& MDIForm1::urlOpener()
{
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

QString MDIForm1::manualPath(const QString& fileName)
{
    return manualPath(fileName, QCoreApplication::applicationDirPath());
}

QString MDIForm1::manualPath(const QString& fileName, const QString& programFolder)
{
    const QDir program(programFolder);
    const QString beside = program.filePath(fileName);
    if (QFile::exists(beside)) return beside;
    const QString installed = QDir::cleanPath(
        program.filePath(QString::fromUtf8(BuildSettings::ManualsFromProgram) + QLatin1Char('/') + fileName));
    return QFile::exists(installed) ? installed : beside;
}

MDIForm1::MDIForm1()
{
    // The rules reach the screens through their events, and their failures the report.
    OfficeView::connect();
    modErrorLog::install();
    setObjectName(QStringLiteral("MDIForm1"));
    area_ = new QMdiArea(this);
    area_->setBackground(QColor(0x20, 0x20, 0x28));
    // A window smaller than its screens scrolls to them.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    setWindowIcon(Screens::gameIcon());
    // The start-up logo is a backdrop: it never comes in front of a screen.
    // When closing a screen would bring it forward, the office comes instead.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (!window || !Screens::isLoaded<frmLogo>() || window != Screens::subWindow(Screens::get<frmLogo>())) return;
        window->lower();
        if (Screens::isLoaded<frmOffice>() && Screens::isShown(Screens::get<frmOffice>()))
            area_->setActiveSubWindow(Screens::subWindow(Screens::get<frmOffice>()));
    });
    resize(1024, 768);

    QMenuBar* bar = menuBar();
    about = bar->addAction(QStringLiteral("About"));
    QMenu* manual = bar->addMenu(QStringLiteral("Manual"));
    manual->setObjectName(QStringLiteral("manual"));
    quickguide = manual->addAction(QStringLiteral("Quick Start Guide"));
    webmanual = manual->addAction(QStringLiteral("Web Version (IE Required)"));
    txtmanual = manual->addAction(QStringLiteral("Text Version (Notepad Required)"));
    web = bar->addAction(QStringLiteral("Website"));
    email = bar->addAction(QStringLiteral("Email"));
    glevinweb = bar->addAction(QStringLiteral("Visit Gloveline Website"));

    about->setObjectName(QStringLiteral("about"));
    quickguide->setObjectName(QStringLiteral("quickguide"));
    webmanual->setObjectName(QStringLiteral("webmanual"));
    txtmanual->setObjectName(QStringLiteral("txtmanual"));
    web->setObjectName(QStringLiteral("web"));
    email->setObjectName(QStringLiteral("email"));
    glevinweb->setObjectName(QStringLiteral("glevinweb"));

    connect(about, &QAction::triggered, this, &MDIForm1::about_Click);
    connect(quickguide, &QAction::triggered, this, &MDIForm1::quickguide_Click);
    connect(webmanual, &QAction::triggered, this, &MDIForm1::webmanual_Click);
    connect(txtmanual, &QAction::triggered, this, &MDIForm1::txtmanual_Click);
    connect(web, &QAction::triggered, this, &MDIForm1::web_Click);
    connect(email, &QAction::triggered, this, &MDIForm1::email_Click);
    connect(glevinweb, &QAction::triggered, this, &MDIForm1::glevinweb_Click);
}

bool MDIForm1::MDIForm_Load()
{
    setWindowTitle(QString::fromUtf8(BuildSettings::ProductTitle) + QStringLiteral(": V") + versionText());

    // Each step is its own unit of work; a failing step is reported and the
    // start-up goes on with the next one. Only a game folder that cannot be
    // used ends the game at once.
    const QString handler = QStringLiteral("MDIForm1.MDIForm_Load");
    QString refusal;
    EventScope(handler).run([&] {
        if (!g_dataFolder.isEmpty()) refusal = ModSetup::preparefolder(g_dataFolder);
    });
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vb::vbCritical, defaultMsgTitle());
        return false;
    }
    EventScope(handler).run([] { ModSounds::loadsounds(); });
    EventScope(handler).run([] { ModGraphics::Loadgraphics(); });
    if (ModSetup::hascareer()) {
        EventScope(handler).run([] { ModSetup::setup(); });
    } else if (const auto failure = EventScope(handler).attempt([] { ModSetup::setup(); })) {
        // A new career that could not be made leaves nothing to play: the
        // player reads why and where the kept files lie, and the start ends
        // as a refused start does. Never an office on no career.
        if (!ModSetup::hascareer()) {
            MsgBox(ModSetup::careernotmade(*failure), vb::vbCritical, defaultMsgTitle());
            return false;
        }
        modErrorLog::RaiseToReport(handler, *failure);
    }
    // Start-up is over: the logo stays as the backdrop, behind every screen,
    // and the office is the screen in front.
    if (Screens::isLoaded<frmLogo>())
        if (QMdiSubWindow* logo = Screens::subWindow(Screens::get<frmLogo>())) logo->lower();
    Screens::showScreen(Screens::get<frmOffice>());
    // The game takes up the career on file: a Saturday left with its card
    // unfought brings its fight bill back in front, 31 December its awards.
    if (ModSetup::hascareer()) EventScope(handler).run([] { ModCalendar::loadcareer(); });
    // The quick guide the player asked for when his career began stays in
    // front of the office.
    if (Screens::isLoaded<frmGuide>() && Screens::isShown(Screens::get<frmGuide>()))
        Screens::showScreen(Screens::get<frmGuide>());
    return true;
}

void MDIForm1::MDIForm_Unload()
{
    EventScope(QStringLiteral("MDIForm1.MDIForm_Unload")).run([] {
        if (gs().screenwidth > 0 || gs().screenheight > 0) ModSystem::ChangeRes(gs().screenwidth, gs().screenheight);
    });
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    MDIForm_Unload();
    event->accept();
}

QString MDIForm1::EmailLink(const QString& address, const QString& subject, const QString& body)
{
    QString link = address;
    if (link.left(7).toLower() != QLatin1String("mailto:")) link = QStringLiteral("mailto:") + link;
    if (!subject.isEmpty()) link += QStringLiteral("?subject=") + subject;
    if (!body.isEmpty())
        link += (subject.isEmpty() ? QStringLiteral("?") : QStringLiteral("&")) + QStringLiteral("body=") + body;
    return link;
}

bool MDIForm1::OpenEmail(const QString& address, const QString& subject, const QString& body)
{
    return urlOpener()(QUrl(EmailLink(address, subject, body)));
}

void MDIForm1::readmanual()
{
    // As with the text manual, the player is told the folder the manual lies
    // in: beside the program, or where the install put it.
    const QString path = manualPath(QStringLiteral("manual.htm"));
    if (!QFile::exists(path) || !urlOpener()(QUrl::fromLocalFile(path)))
        MsgBox(QStringLiteral("Error opening Manual. Browse to '") +
                   QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                   QStringLiteral("' and double-click 'manual.htm' file."),
               vb::vbExclamation, defaultMsgTitle());
}

void MDIForm1::about_Click()
{
    EventScope(QStringLiteral("MDIForm1.about_Click")).run([] {
        MsgBox(QString::fromUtf8(BuildSettings::ProductTitle) + kCrLf + QStringLiteral("Version: ") + versionText(),
               vb::vbInformation + vb::vbOKOnly, QStringLiteral("About"));
    });
}

void MDIForm1::quickguide_Click()
{
    EventScope(QStringLiteral("MDIForm1.quickguide_Click")).run([] {
        Screens::unload<frmGuide>();
        Screens::show<frmGuide>();
    });
}

void MDIForm1::webmanual_Click()
{
    EventScope(QStringLiteral("MDIForm1.webmanual_Click")).run([this] { readmanual(); });
}

void MDIForm1::txtmanual_Click()
{
    EventScope(QStringLiteral("MDIForm1.txtmanual_Click")).run([] {
        // A manual that cannot be opened is no failure of the game: the player is
        // told where the file lies, and nothing of the career is at stake.
        const QString path = manualPath(QStringLiteral("manual.txt"));
        if (!QFile::exists(path) || !urlOpener()(QUrl::fromLocalFile(path)))
            MsgBox(QStringLiteral("Error opening the text manual. Open '") + QDir::toNativeSeparators(path) +
                       QStringLiteral("' with a text viewer."),
                   vb::vbExclamation, defaultMsgTitle());
    });
}

void MDIForm1::web_Click()
{
    EventScope(QStringLiteral("MDIForm1.web_Click")).run([] {
        const QString address = QString::fromUtf8(BuildSettings::MakerWeb);
        if (!urlOpener()(QUrl(address)))
            MsgBox(QStringLiteral("Error opening default webbrowser. Browse to ") + address, vb::vbExclamation,
                   defaultMsgTitle());
    });
}

void MDIForm1::glevinweb_Click()
{
    EventScope(QStringLiteral("MDIForm1.glevinweb_Click")).run([] {
        const QString address = QString::fromUtf8(BuildSettings::MagazineWeb);
        if (!urlOpener()(QUrl(address)))
            MsgBox(QStringLiteral("Error opening default webbrowser. Browse to ") + address, vb::vbExclamation,
                   defaultMsgTitle());
    });
}

void MDIForm1::email_Click()
{
    EventScope(QStringLiteral("MDIForm1.email_Click")).run([this] {
        const QString address = QString::fromUtf8(BuildSettings::SupportMail);
        if (!OpenEmail(address, QString(), QString()))
            MsgBox(QStringLiteral("Error opening default Email Program. Send Email manually to '") + address +
                       QLatin1Char('\''),
                   vb::vbExclamation, defaultMsgTitle());
    });
}
