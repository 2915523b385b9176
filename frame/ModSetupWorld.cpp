// World generation: the fifteen weight-class tables, each filled with 100
// computer boxers, built at every start for whichever class is missing.
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

namespace ModSetup {

namespace {

// Row n (1-100) of the class being built.
void generateBoxer(dao::Recordset& rs, int weightcode, int n)
{
    // The band of the row: A sets the attributes and the upper end of the wins, B bounds the losses.
    static const int kA[5] = {50, 40, 30, 20, 10};
    static const int kB[5] = {10, 20, 30, 40, 50};
    int A = kA[(n - 1) / 20];
    int B = kB[(n - 1) / 20];
    const bool prospect = n >= 95;
    if (prospect) {
        Randomize();
        A = IntRnd(39) + 1;
        B = IntRnd(4) + 1;
    }
    Randomize();
    if (IntRnd(9) + 1 == 1) {  // an outlier, one row in nine
        A = IntRnd(49) + 1;
        B = IntRnd(9) + 1;
    }

    namesets(weightcode);
    const int idno = IntRnd(10000);
    rs.AddNew();
    rs.set(QStringLiteral("IDno"), CStr(idno));
    rs.set(QStringLiteral("Fname"), gs().firstname);
    rs.set(QStringLiteral("Sname"), gs().surname);
    rs.set(QStringLiteral("name"), gs().fullname);
    rs.set(QStringLiteral("nation"), gs().nationname);
    getmanager(n);
    rs.set(QStringLiteral("manager"), gs().managername);
    rs.set(QStringLiteral("sparemanager"), QStringLiteral(" "));
    rs.set(QStringLiteral("rank"), n);
    rs.set(QStringLiteral("gbfrank"), n);
    rs.set(QStringLiteral("weight"), gs().weightsingular);

    const int age = prospect ? IntRnd(4) + 16 : IntRnd(20) + 20;
    rs.set(QStringLiteral("age"), age);

    int wins = 0, losses = 0, draws = 0, kos = 0;
    if (!prospect) {
        // Half of a whole number: an exact half goes to the even neighbour.
        wins = static_cast<int>(CRound(static_cast<double>(Int(age + Rnd() * (A - age))) / 2));
        losses = IntRnd(B);
        draws = IntRnd(3);
        kos = wins - static_cast<int>(Int(wins * Rnd()));
    }
    rs.set(QStringLiteral("wins"), wins);
    rs.set(QStringLiteral("losses"), losses);
    rs.set(QStringLiteral("draws"), draws);
    rs.set(QStringLiteral("kos"), kos);
    rs.set(QStringLiteral("fights"), wins + losses + draws);
    for (const QString& f : {QStringLiteral("rwins"), QStringLiteral("rlosses"), QStringLiteral("rdraws"),
                             QStringLiteral("rkos"), QStringLiteral("rfights")})
        rs.set(f, 0);

    rs.set(QStringLiteral("endurance"), IntRnd(1000));
    // A puncher (every prospect too) hits hard whatever his band.
    const bool puncher = static_cast<double>(wins) / (kos + 1) <= 1.5;
    rs.set(QStringLiteral("power"), puncher ? IntRnd(50) + 50 : IntRnd(A));
    for (const QString& f :
         {QStringLiteral("defence"), QStringLiteral("speed"), QStringLiteral("accuracy"), QStringLiteral("resistance")})
        rs.set(f, IntRnd(A) + A);

    rs.set(QStringLiteral("booked"), 0);
    rs.set(QStringLiteral("viewed"), prospect);
    rs.set(QStringLiteral("fightno"), 0);
    rs.set(QStringLiteral("player"), false);
    rs.set(QStringLiteral("ubcfightoffer"), false);
    rs.set(QStringLiteral("gbffightoffer"), false);
    for (const QString& f :
         {QStringLiteral("trainendurance"), QStringLiteral("trainpower"), QStringLiteral("traindefence"),
          QStringLiteral("trainspeed"), QStringLiteral("trainaccuracy"), QStringLiteral("trainresistance"),
          QStringLiteral("traindays"), QStringLiteral("traincost"), QStringLiteral("traininjury"),
          QStringLiteral("lastaction")})
        rs.set(f, 0);
    for (const QString& f : {QStringLiteral("injurymessage"), QStringLiteral("injurytext"), QStringLiteral("rhistory"),
                             QStringLiteral("history")})
        rs.set(f, QStringLiteral(" "));

    if (prospect) {
        // A free agent with his demands.
        for (const QString& f :
             {QStringLiteral("value"), QStringLiteral("previousvalue"), QStringLiteral("contractfights"),
              QStringLiteral("contractrank"), QStringLiteral("contractvalue"), QStringLiteral("contractpercent")})
            rs.set(f, 0);
        rs.set(QStringLiteral("wantfights"), IntRnd(7) + 1);
        rs.set(QStringLiteral("wantrank"), 2 * n - IntRnd(n));
        rs.set(QStringLiteral("wantvalue"), IntRnd(90) + 10);
        rs.set(QStringLiteral("wantpercent"), IntRnd(40) + 10);
    } else {
        // Under contract with his computer manager.
        const int value = IntRnd((100 - n) * 10.0);
        rs.set(QStringLiteral("value"), value);
        rs.set(QStringLiteral("previousvalue"), IntRnd((100 - n) * 10.0));
        rs.set(QStringLiteral("contractfights"), IntRnd(7) + 1);
        rs.set(QStringLiteral("contractrank"), 2 * n - IntRnd(n));
        rs.set(QStringLiteral("contractvalue"), value + IntRnd(value));
        rs.set(QStringLiteral("contractpercent"), IntRnd(40) + 10);
        for (const QString& f : {QStringLiteral("wantfights"), QStringLiteral("wantrank"), QStringLiteral("wantvalue"),
                                 QStringLiteral("wantpercent")})
            rs.set(f, 0);
    }
    for (const QString& f : {QStringLiteral("contractfightsoffer"), QStringLiteral("contractrankoffer"),
                             QStringLiteral("contractvalueoffer"), QStringLiteral("contractpercentoffer")})
        rs.set(f, -1);
    rs.set(QStringLiteral("contractexpiry"), -1);
    rs.Update();
}

}  // namespace

void loadboxers()
{
    TRAIL_BEGIN
    ERL(1);
    // The bar starts empty at every pass of generation.
    Progress::clear();
    ERL(2);
    Progress::start(QStringLiteral("Loading...Please Wait"));
    // One reference to the file for the whole pass: the connection stays up between classes.
    std::shared_ptr<dao::EngineDb> db;
    for (gs().currentweight = 1; gs().currentweight <= ModWeightCount::ClassCount; ++gs().currentweight) {
        ERL(3);
        Progress::step(gs().currentweight, ModWeightCount::ClassCount);
        ERL(4);
        credits(gs().currentweight);
        emit OfficeEvents::instance().boardVisible(true);
        ERL(5);
        ModWeightCount::weightcounter(gs().currentweight);
        ERL(6);
        db = dao::EngineDb::open(GamePath(kGameFile));
        ERL(7);
        if (!modDatabase::TableExists(*db, gs().weighttable)) {
            if (gs().currentweight == 1) playsound(0);
            createBoxerTable(*db, gs().weighttable);
            ERL(8);
            auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
            for (int n = 1; n <= 100; ++n) generateBoxer(*rs, gs().currentweight, n);
            rs->Close();
            // The class is whole or absent: it is committed the moment it is complete.
            dao::unit::commitRunning();
        }
    }
    ERL(9);
    db->Close();
    Progress::finish();
    TRAIL_END("ModSetup.loadboxers")
}

}  // namespace ModSetup
