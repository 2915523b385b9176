#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "BuildSettings.h"
#include "frame/ModSystem.h"
#include "frame/screens/MDIForm1.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "platform/GameFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>

namespace {

class FrameMainWindow : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        opened.clear();
        MDIForm1::urlOpener() = [this](const QUrl& url) {
            opened << url.toString();
            return opens;
        };
    }
    void TearDown() override
    {
        MDIForm1::urlOpener() = [](const QUrl&) { return false; };
        GameFixture::TearDown();
    }
    QStringList opened;
    bool opens = true;
};

TEST_F(FrameMainWindow, LoadSetsTheCaptionAndCreatesTheGameFile)
{
    MDIForm1::setDataFolder(path(QStringLiteral("data")));
    dlg->answerInput(QStringLiteral("Frank"));
    MDIForm1::instance()->MDIForm_Load();
    EXPECT_EQ(MDIForm1::instance()->windowTitle(),
              QString::fromUtf8(BuildSettings::ProductTitle) + QStringLiteral(": V1.0.0"));
    EXPECT_TRUE(MDIForm1::instance()->windowTitle().startsWith(QStringLiteral("Ringwright")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/zarvo.mdb"))));
    EXPECT_TRUE(Screens::isLoaded<frmOffice>());
}

TEST_F(FrameMainWindow, AnUnwritableFolderIsNamedInAClearMessage)
{
    QFile blocker(path(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = path(QStringLiteral("blocked/ringwright"));
    MDIForm1::setDataFolder(folder);
    MDIForm1::instance()->MDIForm_Load();
    ASSERT_FALSE(dlg->shown.empty());
    EXPECT_TRUE(dlg->shown[0].text.contains(folder));
    for (const QString& text : dlg->texts())  // no database failure on top of it
        EXPECT_FALSE(text.startsWith(QStringLiteral("An error has occurred."))) << text.toStdString();
}

TEST_F(FrameMainWindow, MenusInOrder)
{
    QStringList captions;
    for (QAction* a : MDIForm1::instance()->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"About", "Manual", "Website", "Email", "Visit Gloveline Website"}));
    QStringList manual;
    for (QAction* a : MDIForm1::instance()->menuBar()->actions()[1]->menu()->actions()) manual << a->text();
    EXPECT_EQ(manual,
              (QStringList{"Quick Start Guide", "Web Version (IE Required)", "Text Version (Notepad Required)"}));
}

TEST_F(FrameMainWindow, MailLinks)
{
    const struct {
        const char* address;
        const char* subject;
        const char* body;
        const char* link;
    } cases[] = {
        {"a@example.org", "", "", "mailto:a@example.org"},
        {"a@example.org", "Hi", "There", "mailto:a@example.org?subject=Hi&body=There"},
        {"a@example.org", "", "There", "mailto:a@example.org?body=There"},
        {"a@example.org", "Hi", "", "mailto:a@example.org?subject=Hi"},
        {"MAILTO:a@example.org", "", "", "MAILTO:a@example.org"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MDIForm1::EmailLink(QString::fromLatin1(c.address), QString::fromLatin1(c.subject),
                                      QString::fromLatin1(c.body))
                      .toStdString(),
                  c.link);
}

TEST_F(FrameMainWindow, AboutShowsTitleAndVersion)
{
    MDIForm1::instance()->about_Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text,
              QString::fromUtf8(BuildSettings::ProductTitle) + QStringLiteral("\r\nVersion: 1.0.0"));
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("About"));
    EXPECT_EQ(dlg->shown[0].style, vb::vbInformation);
}

TEST_F(FrameMainWindow, LinksThatCannotOpenSayWhereToGo)
{
    opens = false;
    MDIForm1* w = MDIForm1::instance();
    w->web_Click();
    w->glevinweb_Click();
    w->email_Click();
    w->webmanual_Click();
    w->txtmanual_Click();
    const QStringList texts = dlg->texts();
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("Error opening default webbrowser. Browse to ") +
                            QString::fromUtf8(BuildSettings::MakerWeb));
    EXPECT_EQ(texts[1], QStringLiteral("Error opening default webbrowser. Browse to ") +
                            QString::fromUtf8(BuildSettings::MagazineWeb));
    EXPECT_EQ(texts[2],
              QStringLiteral("Error opening default Email Program. Send Email manually to 'support@example.org'"));
    EXPECT_TRUE(texts[3].startsWith(QStringLiteral("Error opening Manual.")));
    // A plain message naming the file, never the error report with its rollback offer.
    EXPECT_EQ(texts[4], QStringLiteral("Error opening the text manual. Open '") +
                            QDir::toNativeSeparators(MDIForm1::manualPath(QStringLiteral("manual.txt"))) +
                            QStringLiteral("' with a text viewer."));
    EXPECT_EQ(opened[2], QStringLiteral("mailto:support@example.org"));
}

TEST_F(FrameMainWindow, QuickGuideIsMadeAfreshOnEveryClick)
{
    MDIForm1::instance()->quickguide_Click();
    frmGuide* first = Screens::get<frmGuide>();
    EXPECT_TRUE(Screens::isShown(first));
    QPointer<frmGuide> watch(first);
    MDIForm1::instance()->quickguide_Click();
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmGuide>()));
}

TEST_F(FrameMainWindow, UnloadPutsBackTheMeasuredDesktopOnly)
{
    gs().screenwidth = 0;
    gs().screenheight = 0;
    const int before = ModSystem::lastModeRequest().count;
    MDIForm1::instance()->MDIForm_Unload();
    EXPECT_EQ(ModSystem::lastModeRequest().count, before);
    gs().screenwidth = 1024;
    gs().screenheight = 768;
    MDIForm1::instance()->MDIForm_Unload();
    EXPECT_EQ(ModSystem::lastModeRequest().count, before + 1);
    EXPECT_EQ(ModSystem::lastModeRequest().width, 1024);
    EXPECT_EQ(ModSystem::lastModeRequest().height, 768);
    gs().screenwidth = gs().screenheight = 0;
}

}  // namespace
