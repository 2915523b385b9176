/*
 * Builds the game file's tables and starts a career. setup first calls forgetgivenup. setup2 then
 * opens or creates the file, creates or extends GameData, builds BoxMag with its single row, loads
 * the boxers and sets up Email, and writes a new career only when GameData holds no row. Each
 * table is committed as soon as it is complete. setup then sends the kudos label and puts up the
 * e-mail icon.
 */
#include "frame/ModSetup.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"

#include <QFileInfo>

namespace ModSetup {

const std::vector<FieldSpec>& gameDataFields()
{
    // Built once, on the first call. The fields come in this order: the named fields, the 12
    // balances, the 24 monthly amounts and the 24 history amounts, and last the fields marked
    // appended.
    static const std::vector<FieldSpec> fields = [] {
        using namespace dao;
        std::vector<FieldSpec> f = {
            {"playername", dbText},
            {"playerscore", dbDouble},
            {"playerboxers", dbInteger},
            {"datecount", dbDate},
            {"weekcount", dbInteger},
            {"history", dbMemo},
            {"watchweight", dbInteger},
            {"awatchweight", dbInteger},
            {"aOOCmissionweight", dbInteger, false, true},
            {"aOOCmissionname", dbText},
            {"aOOCmissioncomplete", dbDate, false, true},
            {"aSCOUTmissionweight", dbInteger, false, true},
            {"aSCOUTmissionname", dbText},
            {"aSCOUTmissioncomplete", dbDate, false, true},
            {"mandatoryorg", dbText},
            {"mandatoryweight", dbInteger},
            {"mandatorychamp", dbInteger},
            {"currentincome", dbDouble},
            {"currentexpense", dbDouble},
        };
        static const char* const balances[] = {"balance1", "balance2",  "balance3",  "balance4",
                                               "balance5", "balance6",  "balance7",  "balance8",
                                               "balance9", "balance10", "balance11", "balance12"};
        static const char* const monthly[] = {
            "income1", "expense1", "income2",  "expense2",  "income3",  "expense3",  "income4",  "expense4",
            "income5", "expense5", "income6",  "expense6",  "income7",  "expense7",  "income8",  "expense8",
            "income9", "expense9", "income10", "expense10", "income11", "expense11", "income12", "expense12"};
        static const char* const history[] = {
            "historyincome1",  "historyexpense1",  "historyincome2",  "historyexpense2", "historyincome3",
            "historyexpense3", "historyincome4",   "historyexpense4", "historyincome5",  "historyexpense5",
            "historyincome6",  "historyexpense6",  "historyincome7",  "historyexpense7", "historyincome8",
            "historyexpense8", "historyincome9",   "historyexpense9", "historyincome10", "historyexpense10",
            "historyincome11", "historyexpense11", "historyincome12", "historyexpense12"};
        for (const char* n : balances) f.push_back({n, dbDouble});
        for (const char* n : monthly) f.push_back({n, dbDouble});
        for (const char* n : history) f.push_back({n, dbDouble});
        // The player's share of the bouts settled so far in a fight night that
        // has not ended; credited with the rest of the night.
        f.push_back({"nightincome", dbDouble, true});
        // The game day on which the last awards ceremony ended: on 31 December
        // the year's ceremony holds the calendar until it has been held.
        f.push_back({"awardsheld", dbDate, true});
        return f;
    }();
    return fields;
}

const std::vector<FieldSpec>& emailFields()
{
    using namespace dao;
    // The six columns of the Email table, in order.
    static const std::vector<FieldSpec> fields = {{"Header", dbText},  {"Date", dbText},     {"From", dbText},
                                                  {"Subject", dbText}, {"Saved", dbBoolean}, {"Message", dbMemo}};
    return fields;
}

const std::vector<FieldSpec>& boxMagFields()
{
    static const std::vector<FieldSpec> fields = [] {
        // The names are kept in a static vector because each FieldSpec holds only a pointer to its
        // name's characters. The vector is filled completely before any pointer is taken, so no
        // later growth moves them.
        static std::vector<QByteArray> names;
        // One column per class and slot 1-4, named by the class's singular name followed by the
        // slot number; ClassCount times four columns in all.
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c)
            for (int slot = 1; slot <= 4; ++slot)
                names.push_back(QByteArray(ModWeightCount::names(c).singular) + QByteArray::number(slot));
        std::vector<FieldSpec> f;
        for (const QByteArray& n : names) f.push_back({n.constData(), dao::dbMemo});
        return f;
    }();
    return fields;
}

void setup2()
{
    TRAIL_BEGIN
    ERL(1);
    const QString file = GamePath(kGameFile);
    ERL(2);
    // A missing file is created empty, and every table below is then built from nothing.
    std::shared_ptr<dao::EngineDb> db =
        QFileInfo::exists(file) ? dao::EngineDb::open(file) : dao::EngineDb::create(file);
    ERL(3);
    if (!modDatabase::TableExists(*db, QStringLiteral("GameData"))) {
        dao::TableDef def(QStringLiteral("GameData"));
        // A new GameData gets every field, the appended ones included.
        for (const auto& f : gameDataFields()) def.CreateField(QString::fromLatin1(f.name), f.type);
        db->append(def);
        // Each table is whole or absent: it is committed the moment it is complete.
        dao::unit::commitRunning();
    } else {
        // A career saved before a field was added gets the field now.
        for (const auto& f : gameDataFields())
            if (f.appended && !db->hasField(QStringLiteral("GameData"), QString::fromLatin1(f.name))) {
                db->appendField(QStringLiteral("GameData"), QString::fromLatin1(f.name), f.type);
                dao::unit::commitRunning();
            }
    }
    ERL(4);
    // BoxMag and emailsetup each build their table only when it is missing.
    BoxMag();
    ERL(5);
    loadboxers();
    ERL(6);
    ModEmails::emailsetup();
    ERL(7);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    // An empty GameData means there is no career yet: newcareer fills it, and the commit follows
    // at once.
    if (rs->RecordCount() == 0) {
        ERL(8);
        newcareer(*rs);
        dao::unit::commitRunning();
    }
    ERL(9);
    rs->Close();
    db->Close();
    TRAIL_END("ModSetup.setup2")
}

void BoxMag()
{
    TRAIL_BEGIN
    ERL(1);
    auto db = dao::EngineDb::open(GamePath(kGameFile));
    ERL(2);
    // When the table already exists, nothing is written.
    if (!modDatabase::TableExists(*db, QStringLiteral("BoxMag"))) {
        ERL(3);
        dao::TableDef def(QStringLiteral("BoxMag"));
        for (const auto& f : boxMagFields()) def.CreateField(QString::fromLatin1(f.name), f.type);
        ERL(5);
        db->append(def);
        ERL(6);
        auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
        // Each column of the single row starts as one space.
        rs->AddNew();
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c)
            for (int slot = 1; slot <= 4; ++slot)
                rs->set(QString::fromLatin1(ModWeightCount::names(c).singular) + QString::number(slot),
                        QStringLiteral(" "));
        rs->Update();
        rs->Close();
        // The table and its row are committed together: never a table without its row.
        dao::unit::commitRunning();
    }
    ERL(7);
    db->Close();
    TRAIL_END("ModSetup.BoxMag")
}

void setup()
{
    TRAIL_BEGIN
    ERL(1);
    // Whatever the file now holds is taken up as a career of its own.
    gs().forgetgivenup();
    setup2();
    ERL(2);
    auto db = dao::EngineDb::open(GamePath(kGameFile));
    // A fresh connection, opened after setup2 has closed its own, reads the career row for the
    // kudos label.
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    ERL(3);
    // An empty career record leaves the label empty.
    emit OfficeEvents::instance().kudosChanged(
        rs->eof() ? QString() : QStringLiteral("Kudos: ") + rs->get(QStringLiteral("playerscore")).toString());
    ERL(4);
    rs->Close();
    db->Close();
    ERL(5);
    // The icon comes last, after the file is fully set up.
    ModEmails::emaildisplay();
    TRAIL_END("ModSetup.setup")
}

}  // namespace ModSetup
