#pragma once
// A small world that a test builds itself: the career record, the e-mail table
// and the fifteen weight-class tables with 100 plain boxers each. Boxer n of a
// class is ranked n by the UBC and 101 - n by the DOD, is 20 to 29 years old,
// under contract with "Manager n", unbooked and on nobody's file.
#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/VbText.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace crafted {

using Fields = std::map<QString, dao::Value>;

inline QString table(int weight) { return QString::fromLatin1(ModWeightCount::names(weight).table); }

inline void buildClass(dao::EngineDb& db, int weight)
{
    ModSetup::createBoxerTable(db, table(weight));
    auto rs = db.OpenRecordset(table(weight), dao::dbOpenDynaset);
    for (int n = 1; n <= 100; ++n) {
        rs->AddNew();
        for (const auto& f : ModSetup::boxerFields()) {
            const QString name = QString::fromLatin1(f.name);
            if (f.type == dao::dbText || f.type == dao::dbMemo)
                rs->set(name, QStringLiteral(" "));
            else if (f.type == dao::dbBoolean)
                rs->set(name, false);
            else
                rs->set(name, 0);
        }
        rs->set(QStringLiteral("IDno"), QString::number(n * 7));
        rs->set(QStringLiteral("Fname"), QStringLiteral("First%1").arg(n));
        rs->set(QStringLiteral("Sname"), QStringLiteral("LAST%1").arg(n));
        rs->set(QStringLiteral("name"), QStringLiteral("LAST%1 First%1").arg(n));
        rs->set(QStringLiteral("nation"), QStringLiteral("Testland"));
        rs->set(QStringLiteral("age"), 20 + n % 10);
        rs->set(QStringLiteral("weight"), QString::fromLatin1(ModWeightCount::names(weight).singular));
        rs->set(QStringLiteral("rank"), n);
        rs->set(QStringLiteral("gbfrank"), 101 - n);
        rs->set(QStringLiteral("manager"), QStringLiteral("Manager %1").arg(n));
        rs->set(QStringLiteral("wins"), 10 + n);
        rs->set(QStringLiteral("losses"), 2);
        rs->set(QStringLiteral("draws"), 1);
        rs->set(QStringLiteral("kos"), 5);
        rs->set(QStringLiteral("fights"), 13 + n);
        rs->set(QStringLiteral("value"), 1000 * n);
        rs->set(QStringLiteral("contractfights"), 3);
        rs->set(QStringLiteral("contractpercent"), 20);
        rs->set(QStringLiteral("contractexpiry"), DateFromSerial(-1));
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            rs->set(QString::fromLatin1(f), -1);
        rs->Update();
    }
}

// The whole world, committed; `classes` limits the weight-class tables built.
// Without a manager's name the career record is left without its row.
inline void build(const QString& manager = QStringLiteral("Test Manager"), int classes = ModWeightCount::ClassCount)
{
    EventScope(QStringLiteral("test.craft")).run([&] {
        auto db = dao::EngineDb::create(GamePath(kGameFile));
        dao::TableDef def(QStringLiteral("GameData"));
        for (const auto& f : ModSetup::gameDataFields()) def.CreateField(QString::fromLatin1(f.name), f.type);
        db->append(def);
        if (!manager.isEmpty()) {
            auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            career->AddNew();
            career->set(QStringLiteral("playername"), manager);
            career->set(QStringLiteral("datecount"), QDate(2007, 1, 1));
            career->set(QStringLiteral("weekcount"), 1);
            career->set(QStringLiteral("history"), QStringLiteral("01/01/2007 - started\r\n"));
            career->Update();
        }
        ModEmails::emailsetup();
        for (int c = 1; c <= classes; ++c) buildClass(*db, c);
    });
}

// Sets fields of the boxer whom the UBC ranks `rank` (the crafted row rank).
inline void edit(int weight, int rank, const Fields& fields)
{
    EventScope(QStringLiteral("test.edit")).run([&] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(table(weight), dao::dbOpenDynaset);
        rs->FindFirst(QStringLiteral("rank=%1").arg(rank));
        ASSERT_FALSE(rs->NoMatch()) << rank;
        rs->Edit();
        for (const auto& [f, v] : fields) rs->set(f, v);
        rs->Update();
    });
}

// Every row of a class table, in stored order, as field maps.
inline std::vector<Fields> rows(int weight)
{
    std::vector<Fields> out;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(table(weight), dao::dbOpenDynaset);
    const QStringList names = rs->fieldNames();
    while (!rs->eof()) {
        Fields row;
        for (const QString& f : names) row[f.toLower()] = rs->get(f);
        out.push_back(row);
        rs->MoveNext();
    }
    return out;
}

struct Mail {
    QString header, date, from, subject, message;
    bool saved;
};

// Sets fields of the career record, in a unit of work of its own.
inline void setCareer(const Fields& fields)
{
    EventScope(QStringLiteral("test.career")).run([&] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->Edit();
        for (const auto& [f, v] : fields) rs->set(f, v);
        rs->Update();
    });
}

inline std::vector<Mail> mails()
{
    std::vector<Mail> out;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
    while (!rs->eof()) {
        out.push_back({rs->get(QStringLiteral("Header")).toString(), rs->get(QStringLiteral("Date")).toString(),
                       rs->get(QStringLiteral("From")).toString(), rs->get(QStringLiteral("Subject")).toString(),
                       rs->get(QStringLiteral("Message")).toString(), rs->get(QStringLiteral("Saved")).toBool()});
        rs->MoveNext();
    }
    return out;
}

inline QString careerText(const char* field)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    return rs->get(QString::fromLatin1(field)).toString();
}

}  // namespace crafted
