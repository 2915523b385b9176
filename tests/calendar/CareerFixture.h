#pragma once
// A crafted world for the career rules: every class of 100 plain boxers (see
// CraftedWorld.h), a career record with a balance, and spies on what the rules
// tell the office.
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/ModCalendar.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/EventScope.h"
#include "platform/Rnd.h"

#include <QObject>

#include <functional>
#include <memory>

class CareerFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        setCareer({{QStringLiteral("playerscore"), 50000.0}, {QStringLiteral("currentexpense"), 0.0}});
        spy = std::make_unique<QObject>();
        OfficeEvents* e = &OfficeEvents::instance();
        QObject::connect(e, &OfficeEvents::noticePosted, spy.get(), [this](const QString& t) { notices << t; });
        QObject::connect(e, &OfficeEvents::autoAdvanceStopped, spy.get(), [this] { ++stops; });
        QObject::connect(e, &OfficeEvents::phoneRinging, spy.get(), [this] { ++rings; });
        QObject::connect(e, &OfficeEvents::kudosChanged, spy.get(), [this](const QString& t) { kudos << t; });
    }

    void TearDown() override
    {
        // No handler met a failure (the error report would have been shown).
        EXPECT_EQ(dlg->texts(), QStringList());
        spy.reset();
        GameFixture::TearDown();
    }

    // A fresh world and fresh spies, for the next case of a table.
    void rebuild()
    {
        dao::closeConnection(path(kGameFile));
        dao::removeDatabaseFiles(path(kGameFile));
        resetGameState();
        SetTestSeed(20070101);
        crafted::build();
        setCareer({{QStringLiteral("playerscore"), 50000.0}, {QStringLiteral("currentexpense"), 0.0}});
        notices.clear();
        kudos.clear();
        stops = rings = 0;
    }

    // Runs a pass as the day step would, in a unit of work of its own.
    static void run(const std::function<void()>& pass)
    {
        ASSERT_TRUE(EventScope(QStringLiteral("test.pass")).run([&] { pass(); }));
    }

    // The career record's fields, as a test sets them.
    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }

    static dao::Value career(const char* field)
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        return rs->get(QString::fromLatin1(field));
    }

    // The boxer of the class whom the UBC ranks `rank`.
    static crafted::Fields boxer(int weight, int rank)
    {
        for (const crafted::Fields& r : crafted::rows(weight))
            if (r.at(QStringLiteral("rank")).toInt() == rank) return r;
        ADD_FAILURE() << "no boxer ranked " << rank;
        return {};
    }

    static int field(int weight, int rank, const char* name)
    {
        return boxer(weight, rank).at(QString::fromLatin1(name)).toInt();
    }

    // A boxer of the player's stable, under contract.
    static void sign(int weight, int rank, const crafted::Fields& more = {})
    {
        crafted::Fields f = {{QStringLiteral("player"), true},
                             {QStringLiteral("manager"), QStringLiteral("Test Manager")},
                             {QStringLiteral("sparemanager"), QStringLiteral("Old Manager")}};
        for (const auto& [k, v] : more) f[k] = v;
        crafted::edit(weight, rank, f);
    }

    QStringList notices;
    QStringList kudos;
    int stops = 0;
    int rings = 0;
    std::unique_ptr<QObject> spy;
};
