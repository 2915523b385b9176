#pragma once
// The magazine's tests work on a crafted world with its (empty) report row.
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "frame/ModSetup.h"
#include "magazine/ModBoxmag.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class BoxmagWorld : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        EventScope(QStringLiteral("test.boxmag")).run([] { ModSetup::BoxMag(); });
    }

    // Writes the report fields of a class: week 1 to 4.
    static void reports(int weight, const QStringList& weeks)
    {
        EventScope(QStringLiteral("test.reports")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
            rs->Edit();
            for (int w = 1; w <= weeks.size(); ++w)
                rs->set(QString::fromLatin1(ModWeightCount::names(weight).singular) + QString::number(w), weeks[w - 1]);
            rs->Update();
        });
    }

    ModBoxmag::Magazine mag;
};
