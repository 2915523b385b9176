#pragma once
// A real new career, started once per test and copied aside, so that each case
// of a table takes the same career up again with nothing on screen.
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"
#include "scheduling/ModFightbill.h"

#include <QFile>
#include <QObject>
#include <QPushButton>

class NewCareerFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ModCalendar::resetdayrules();
        ModFightbill::resetbill();
        ModFightNight::state() = BoutState{};
        startGame();
        dao::closeConnection(path(kGameFile));
        ASSERT_TRUE(QFile::copy(path(kGameFile), path(QStringLiteral("career.mdb"))));
    }

    // The career as it was started, its backup gone, every screen and every
    // value kept between events gone with the one before.
    void takeCareerBack()
    {
        Screens::unloadAll();
        resetGameState();
        ModFightNight::state() = BoutState{};
        ModFightbill::resetbill();
        for (const QString& f : {kGameFile, kBackupFile}) {
            dao::closeConnection(path(f));
            dao::removeDatabaseFiles(path(f));
        }
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("career.mdb")), path(kGameFile)));
        dlg->shown.clear();
    }

    // Next on the ring, and the bout it would introduce fails.
    static void failAtNextBout(frmFights* ring)
    {
        QObject failing;
        QObject::connect(&OfficeEvents::instance(), &OfficeEvents::fightIntroduced, &failing,
                         [] { throw GameError(5, QStringLiteral("test.night"), QStringLiteral("Night failed")); });
        ring->cmdNext->click();
    }

    // The game is closed and started again on the same folder.
    void restart()
    {
        Screens::unloadAll();
        resetGameState();
        ModFightNight::state() = BoutState{};
        ModFightbill::resetbill();
        dao::closeConnection(path(kGameFile));
        ModSetup::releasefolder();
        MDIForm1::setDataFolder(dir.path());
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
    }
};
