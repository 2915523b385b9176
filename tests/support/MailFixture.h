/*
 * Builds a small hand-made game file on top of GameFixture's empty folder, and offers helpers that
 * read and change it and drive the mail screens. SetUp runs the base SetUp first, so the temporary
 * folder and the scripted dialogs exist before the file is written. It then writes the career row,
 * sets up mail, fills both boxer classes and closes its connection. Every helper opens the file
 * again through open(), so what one helper writes is what the next one reads. The screen helpers
 * reach the office and e-mail screens through Screens::get and read their widgets directly.
 */
#pragma once
#include "support/GameFixture.h"

#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/screens/ModEmailsDisplay.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"

#include <QDate>

// A small game file made by hand: the career record, the mail table and two
// weight classes of ten boxers each (UBC rank = row number, all out of contract,
// no pending offers). Boxer r of a class is "First<r> LAST<r>".
class MailFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        auto db = dao::EngineDb::create(path(kGameFile));
        dao::TableDef career(QStringLiteral("GameData"));
        // The career table takes its fields from ModSetup::gameDataFields, the same list a real
        // start would use, so code under test finds every column it reads.
        for (const auto& f : ModSetup::gameDataFields()) career.CreateField(QString::fromLatin1(f.name), f.type);
        db->append(career);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->AddNew();
        rs->set(QStringLiteral("playername"), QStringLiteral("Test Manager"));
        rs->set(QStringLiteral("playerscore"), 50000.0);
        // The career starts on 1 January 2007, the same day addMail stamps on every mail.
        rs->set(QStringLiteral("datecount"), QDate(2007, 1, 1));
        rs->set(QStringLiteral("weekcount"), 0);
        rs->set(QStringLiteral("history"), QStringLiteral(" "));
        rs->Update();

        ModEmails::emailsetup();

        for (const QString& table : {QStringLiteral("Heavyweights"), QStringLiteral("Middleweights")}) {
            ModSetup::createBoxerTable(*db, table);
            auto b = db->OpenRecordset(table, dao::dbOpenDynaset);
            for (int r = 1; r <= 10; ++r) {
                b->AddNew();
                b->set(QStringLiteral("Fname"), QStringLiteral("First%1").arg(r));
                b->set(QStringLiteral("Sname"), QStringLiteral("LAST%1").arg(r));
                // The combined name is surname first, so boxer 3 is stored as "LAST3 First3".
                b->set(QStringLiteral("name"), QStringLiteral("LAST%1 First%1").arg(r));
                b->set(QStringLiteral("rank"), r);
                b->set(QStringLiteral("gbfrank"), r);
                b->set(QStringLiteral("contractfights"), 0);
                // Each offer field is set to -1, which is how this fixture marks a boxer with no
                // pending offer.
                for (const char* f :
                     {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
                    b->set(QString::fromLatin1(f), -1);
                b->set(QStringLiteral("player"), false);
                b->Update();
            }
        }
        // The setup connection is closed here; helpers open their own connections through open().
        db->Close();
        // The selection in the shared game state is cleared, so each test starts with no header or
        // mail chosen.
        gs().selectedheader.clear();
        gs().selectedmail = MailRef();
    }

    std::shared_ptr<dao::EngineDb> open() { return dao::EngineDb::open(path(kGameFile)); }

    void addMail(const QString& header, const QString& subject = QStringLiteral("Subject"),
                 const QString& message = QStringLiteral("Hello$"), const QString& from = QStringLiteral("Assistant"))
    {
        auto rs = open()->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
        rs->AddNew();
        rs->set(QStringLiteral("Header"), header);
        rs->set(QStringLiteral("Date"), QStringLiteral("01/01/2007"));
        rs->set(QStringLiteral("From"), from);
        rs->set(QStringLiteral("Subject"), subject);
        rs->set(QStringLiteral("Saved"), false);
        rs->set(QStringLiteral("Message"), message);
        rs->Update();
    }

    // Subjects of the stored mails, in stored order.
    QStringList subjects()
    {
        QStringList out;
        auto rs = open()->OpenRecordset(QStringLiteral("Email"), dao::dbOpenDynaset);
        // Reads from the first record until eof, so an empty mail table gives an empty list.
        for (; !rs->eof(); rs->MoveNext()) out << rs->get(QStringLiteral("Subject")).toString();
        return out;
    }

    // The row of the boxer called First<n> in a class.
    std::shared_ptr<dao::Recordset> boxer(const QString& table, int n)
    {
        auto rs = open()->OpenRecordset(table, dao::dbOpenDynaset);
        rs->FindFirst(QStringLiteral("Fname='First%1'").arg(n));
        // EXPECT rather than ASSERT records a missing boxer as a failure but still returns the
        // recordset, which is then not on a matching row.
        EXPECT_FALSE(rs->NoMatch());
        return rs;
    }

    void setBoxer(const QString& table, int n, const QString& field, const dao::Value& value)
    {
        auto rs = boxer(table, n);
        // Edit must come before set, and Update writes the change back to the file.
        rs->Edit();
        rs->set(field, value);
        rs->Update();
    }

    QList<double> offer(const QString& table, int n)
    {
        auto rs = boxer(table, n);
        QList<double> out;
        // Returns the four offer values in order: fights, rank, value, percent. For a boxer
        // untouched since SetUp this is {-1, -1, -1, -1}.
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            out << rs->get(QString::fromLatin1(f)).toDouble();
        return out;
    }

    // The office's e-mail icon opens the inbox and fills it.
    frmEmail* openInbox()
    {
        // Goes through the office's e-mail icon rather than opening frmEmail directly, so the
        // inbox is filled the way the game fills it.
        Screens::get<frmOffice>()->imgNewEmail_Click();
        return Screens::get<frmEmail>();
    }

    // Setting the current row emits the list's row-change signal, the same way a player's click
    // selects a row.
    void click(int line) { Screens::get<frmEmail>()->lstEmails->setCurrentRow(line); }

    QStringList listed()
    {
        QStringList out;
        QListWidget* list = Screens::get<frmEmail>()->lstEmails;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

    QString notice() { return Screens::get<frmOffice>()->lblAhem->text(); }
};
