// The assistant's missions that fall due on the day step.
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"

namespace ModCalendar {

namespace {

// A class's rows in the ranking order of the week's federation.
std::shared_ptr<dao::Recordset> rowsInWeekOrder(Database& db, int cycleweek)
{
    // Cycle weeks 1 and 3 sort by rank and 2 and 4 by gbfrank; any other week value opens the
    // table unsorted as a dynaset.
    QString source = QStringLiteral("SELECT * From ") + gs().weighttable;
    if (cycleweek == 1 || cycleweek == 3)
        source += QStringLiteral(" ORDER BY [rank]");
    else if (cycleweek == 2 || cycleweek == 4)
        source += QStringLiteral(" ORDER BY [gbfrank]");
    else
        return db.OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    return db.OpenRecordset(source);
}

// Zeroing the weight field makes isClass fail on the next call, so each mission is reported once.
void endMission(const char* weightField, const char* nameField)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    career->Edit();
    career->set(QString::fromLatin1(weightField), 0);
    career->set(QString::fromLatin1(nameField), QStringLiteral(" "));
    career->Update();
}

}  // namespace

void missionupdate(bool ooc, bool scout)
{
    TRAIL_BEGIN
    ERL(1);
    int cycleweek = 0, oocweight = 0, scoutweight = 0;
    QString scoutname;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        cycleweek = career->get(QStringLiteral("weekcount")).toInt();
        oocweight = career->get(QStringLiteral("aOOCmissionweight")).toInt();
        scoutweight = career->get(QStringLiteral("aSCOUTmissionweight")).toInt();
        scoutname = career->get(QStringLiteral("aSCOUTmissionname")).toString();
    }

    // A mission without a class (already reported) has nothing left to do.
    const auto isClass = [](int weight) { return weight >= 1 && weight <= ModWeightCount::ClassCount; };

    if (ooc && isClass(oocweight)) {
        // Every boxer of the class out of contract is mailed and put on file.
        ERL(2);
        // weightcounter runs before rowsInWeekOrder, which reads gs().weighttable for the table
        // name.
        ModWeightCount::weightcounter(oocweight);
        int found = 0;
        std::vector<int> ranks;
        {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = rowsInWeekOrder(*db, cycleweek);
            // Each row with no contract fights left is counted and marked viewed, and its rank is
            // kept for the mails.
            for (; !rs->eof(); rs->MoveNext()) {
                if (rs->get(QStringLiteral("contractfights")).toInt() != 0) continue;
                ++found;
                ranks.push_back(rs->get(QStringLiteral("rank")).toInt());
                rs->Edit();
                rs->set(QStringLiteral("viewed"), true);
                rs->Update();
            }
        }
        ERL(3);
        // Mails are sent only after the recordset scope has closed: one kind-2 mail per boxer
        // found, in the week's ranking order, each followed by stopauto.
        for (int rank : ranks) {
            ModEmails::email(2, oocweight, rank);
            stopauto();
        }
        ERL(4);
        // weightcounter runs again before the notice reads gs().weighttable for the class name.
        ModWeightCount::weightcounter(oocweight);
        // An empty result still gets a notice that names the class table.
        if (found == 0) postnotice(QStringLiteral("No available ") + gs().weighttable + QStringLiteral("! A"));
        ERL(5);
        // The mission ends whether or not anyone was found.
        endMission("aOOCmissionweight", "aOOCmissionname");
    }

    if (scout && isClass(scoutweight)) {
        // The scouted boxer is put on file; one no longer in his class (renamed,
        // retired) cannot be.
        ERL(6);
        ModWeightCount::weightcounter(scoutweight);
        QString surname;
        bool found = false;
        {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = rowsInWeekOrder(*db, cycleweek);
            for (; !rs->eof(); rs->MoveNext()) {
                // The match is exact and case-sensitive on the name field; only the first matching
                // row is filed, because the loop breaks there.
                if (rs->get(QStringLiteral("name")).toString() != scoutname) continue;
                rs->Edit();
                rs->set(QStringLiteral("viewed"), true);
                rs->Update();
                surname = rs->get(QStringLiteral("Sname")).toString();
                found = true;
                break;
            }
        }
        ERL(7);
        // The notice gives the surname when the boxer was found and the stored mission name when
        // he was not.
        if (found)
            postnotice(QStringLiteral("I have filed ") + surname + QStringLiteral(" info! A"));
        else
            postnotice(QStringLiteral("I could not find ") + scoutname + QStringLiteral("! A"));
        ERL(8);
        // The scout mission ends in both cases.
        endMission("aSCOUTmissionweight", "aSCOUTmissionname");
    }
    TRAIL_END("ModCalendar.missionupdate")
}

}  // namespace ModCalendar
