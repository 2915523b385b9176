/*
 * Lists the boxer record's fields in the order a weight-class table creates them, and builds such
 * a table from that list. The same list also drives the start's check of a saved file, so changing
 * an entry's name or type changes both what is built and what an existing save must hold.
 */
#include "frame/ModSetupBoxerRecord.h"

namespace ModSetup {

const std::vector<FieldSpec>& boxerFields()
{
    using namespace dao;
    // Built once, on the first call; every caller gets the same vector. No entry sets appended or
    // mayBeEmpty, so the start's check expects each field in every save and refuses a missing
    // value in any field that is not text or memo.
    static const std::vector<FieldSpec> fields = {
        {"IDno", dbText},
        {"Fname", dbText},
        {"Sname", dbText},
        {"name", dbText},
        {"nation", dbText},
        {"age", dbInteger},
        {"weight", dbText},
        {"rank", dbInteger},
        {"gbfrank", dbInteger},
        {"manager", dbText},
        {"sparemanager", dbText},
        {"wins", dbInteger},
        {"losses", dbInteger},
        {"draws", dbInteger},
        {"kos", dbInteger},
        {"fights", dbInteger},
        {"rwins", dbInteger},
        {"rlosses", dbInteger},
        {"rdraws", dbInteger},
        {"rkos", dbInteger},
        {"rfights", dbInteger},
        {"endurance", dbInteger},
        {"power", dbInteger},
        {"defence", dbInteger},
        {"speed", dbInteger},
        {"accuracy", dbInteger},
        {"resistance", dbInteger},
        {"trainendurance", dbInteger},
        {"trainpower", dbInteger},
        {"traindefence", dbInteger},
        {"trainspeed", dbInteger},
        {"trainaccuracy", dbInteger},
        {"trainresistance", dbInteger},
        {"traindays", dbInteger},
        {"traincost", dbInteger},
        {"traininjury", dbInteger},
        {"injurymessage", dbText},
        {"injurytext", dbText},
        {"booked", dbInteger},
        {"fightno", dbInteger},
        {"viewed", dbBoolean},
        {"player", dbBoolean},
        {"ubcfightoffer", dbBoolean},
        {"gbffightoffer", dbBoolean},
        {"value", dbLong},
        {"previousvalue", dbLong},
        {"rhistory", dbMemo},
        {"history", dbMemo},
        {"lastaction", dbInteger},
        {"contractfights", dbInteger},
        {"contractrank", dbInteger},
        {"contractvalue", dbDouble},
        {"contractpercent", dbInteger},
        {"contractexpiry", dbDate},
        {"wantfights", dbInteger},
        {"wantrank", dbInteger},
        {"wantvalue", dbDouble},
        {"wantpercent", dbInteger},
        {"contractfightsoffer", dbInteger},
        {"contractrankoffer", dbInteger},
        {"contractvalueoffer", dbDouble},
        {"contractpercentoffer", dbInteger},
    };
    return fields;
}

// The table's columns follow boxerFields() in order and carry only its types; rows are added
// elsewhere.
void createBoxerTable(dao::EngineDb& db, const QString& table)
{
    dao::TableDef def(table);
    // A field's name must stay plain Latin-1 text, since it is read with fromLatin1.
    for (const FieldSpec& f : boxerFields()) def.CreateField(QString::fromLatin1(f.name), f.type);
    db.append(def);
}

}  // namespace ModSetup
