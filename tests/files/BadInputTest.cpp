#include "support/GameFixture.h"

#include "files/ModFiles.h"
#include "frame/GameState.h"
#include "frame/ModEmailsOffers.h"
#include "frame/ModSetup.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <QDir>

namespace {

// Whatever the player types into a box is stored exactly or refused with a
// message: never run as SQL, never a failure report, never a broken file.
class FilesBadInput : public GameFixture {
protected:
    QString careerText(const QString& field)
    {
        QString value;
        EventScope(QStringLiteral("test.read")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            value = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset)->get(field).toString();
        });
        return value;
    }
    bool reported() const
    {
        for (const auto& s : dlg->shown)
            if (s.text.startsWith(QStringLiteral("An error has occurred"))) {
                ADD_FAILURE() << s.text.toStdString();
                return true;
            }
        return false;
    }
};

const QString kBad[] = {
    QStringLiteral("O'Brien \"the Fist\""), QStringLiteral("'); DROP TABLE GameData;--"),
    QStringLiteral("Cash $ Man"),           QStringLiteral("Tab\tMan"),
    QStringLiteral("Two\r\nLines"),         QString(10000, QLatin1Char('x')),
    QStringLiteral("Zoë Łukasz Ñandú"),     QStringLiteral("   "),
};

TEST_F(FilesBadInput, TheManagersNameIsStoredExactlyOrRefused)
{
    int n = 0;
    for (const QString& typed : kBad) {
        SCOPED_TRACE(typed.left(40).toStdString());
        dao::closeConnection(path(kGameFile));
        SetGameFolder(path(QStringLiteral("case%1").arg(++n)));
        QDir().mkpath(GameFolder());
        dlg->shown.clear();
        dlg->inputAnswers.clear();
        dlg->answerInput(typed);
        dlg->answerInput(QStringLiteral("Plain Name"));  // after a refusal
        EXPECT_TRUE(EventScope(QStringLiteral("test.start")).run([] { ModSetup::setup2(); }));
        EXPECT_FALSE(reported());
        EXPECT_TRUE(ModSetup::isgamefile(GamePath(kGameFile)));
        const QString stored = careerText(QStringLiteral("playername"));
        EXPECT_TRUE(stored == typed || stored == QLatin1String("Plain Name")) << stored.left(40).toStdString();
        // The history shows the name as it was stored.
        EXPECT_TRUE(careerText(QStringLiteral("history"))
                        .contains(QStringLiteral(" - ") + stored + QStringLiteral(" became a professional")));
        if (stored != typed) {
            EXPECT_GE(dlg->shown.size(), 2u);  // the refusal said why
        }
    }
}

TEST_F(FilesBadInput, TheComposersBoxesAndTheKudosBoxNeverFail)
{
    startGame();
    for (const QString& typed : kBad) {
        SCOPED_TRACE(typed.left(40).toStdString());
        dlg->shown.clear();
        bool sent = false;
        EventScope(QStringLiteral("frmWriteEmail.cmdSend_Click")).run([&] {
            sent = ModEmails::sendoffer(1, 5, {typed, typed, typed, typed});
        });
        // Blanks stand for the defaults; anything else here is no number.
        EXPECT_EQ(sent, typed.trimmed().isEmpty());
        if (!sent) {
            ASSERT_FALSE(dlg->shown.empty());
            EXPECT_EQ(dlg->shown.back().title, QStringLiteral("Contract Offer"));
        }
        EXPECT_FALSE(reported());
        // The developer panel's Kudos box takes a plain number only; anything
        // else is refused with its one report and the balance stays.
        const QString before = careerText(QStringLiteral("playerscore"));
        dlg->shown.clear();
        EventScope(QStringLiteral("frmTest.Command6_Click")).run([&] { ModFiles::changekudos(typed); });
        EXPECT_EQ(careerText(QStringLiteral("playerscore")), before);
        EXPECT_EQ(dlg->shown.size(), 1u);
        EXPECT_TRUE(ModSetup::isgamefile(path(kGameFile)));
        EXPECT_FALSE(careerText(QStringLiteral("playername")).isEmpty());
    }
}

}  // namespace
