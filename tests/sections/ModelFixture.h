#pragma once
// Fixture databases of the model tests: the demo machines and prices
// catalogue built from the scripts in data/db/ as the program's are, and an
// empty offers database, in a private temporary folder.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/FanStandIns.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zantest {

// A copy of the database the scripts build, made once per build.
inline bool buildDatabase(const QString& path, const QStringList& scripts, QString* error = nullptr) {
    return copyOfMadeFile(
        path, scripts,
        [&scripts](const QString& out, QString* why) {
            zan::db::Database db;
            if (!db.open(out, zan::db::Access::Create)) {
                if (why) *why = out + QStringLiteral(": cannot be created");
                return false;
            }
            for (const QString& s : scripts) {
                const QByteArray sql = readAll(source(s));
                if (sql.isEmpty() || !db.execScript(QString::fromUtf8(sql))) {
                    if (why) *why = s + QStringLiteral(": ") + db.lastError().message;
                    return false;
                }
            }
            return true;
        },
        error);
}

// The demo catalogue loaded into theCatalogoSezioni(), and an offers
// database with its command object.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zan::SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        QString error;
        // The seed scripts of the shipped databases (data/db/CMakeLists.txt).
        ASSERT_TRUE(
            buildDatabase(path("macchine.mdb"),
                          {"data/db/macchine.schema.sql",           "data/db/macchine.seed.sql",
                           "data/db/macchine-tempi.seed.sql",       "data/db/macchine-lamiere.seed.sql",
                           "data/db/macchine-regolazione.seed.sql", "data/db/macchine-erp.seed.sql",
                           "data/db/macchine-rumore.seed.sql",      "data/db/macchine-griglia17.seed.sql",
                           "data/db/macchine-viste17.seed.sql",     "data/db/macchine-avvio18.seed.sql",
                           "data/db/macchine-dialogs20.seed.sql",   "data/db/macchine-wizard20.seed.sql",
                           "data/db/macchine-report21.seed.sql",    "data/db/macchine-dialogs22a.seed.sql",
                           "data/db/macchine-decks37.seed.sql",     "data/db/macchine-coilgeom38.seed.sql",
                           "data/db/macchine-calc39.seed.sql",      "data/db/macchine-dx40.seed.sql",
                           "data/db/macchine-heater40.seed.sql",    "data/db/macchine-rec41.seed.sql",
                           "data/db/macchine-fancore.seed.sql",     "data/db/macchine-fanprice.seed.sql",
                           "data/db/macchine-fangeom.seed.sql",     "data/db/macchine-fanricerca.seed.sql",
                           "data/db/macchine-fangriglia.seed.sql",  "data/db/macchine-fanmotori.seed.sql",
                           "data/db/macchine-fanziehl.seed.sql",    "data/db/macchine-camere.seed.sql",
                           "data/db/macchine-camdis.seed.sql",      "data/db/macchine-camprezzi.seed.sql",
                           "data/db/macchine-filtri.seed.sql",      "data/db/macchine-filtritipi.seed.sql",
                           "data/db/macchine-silenz.seed.sql",      "data/db/macchine-plenum.seed.sql",
                           "data/db/macchine-umid46.seed.sql",      "data/db/macchine-umidpac46.seed.sql",
                           "data/db/macchine-standin46.seed.sql",   "data/db/macchine-recbase47.seed.sql",
                           "data/db/macchine-recsel47.seed.sql",    "data/db/macchine-rot48.seed.sql",
                           "data/db/macchine-rottxt48.seed.sql",    "data/db/macchine-stat49.seed.sql",
                           "data/db/macchine-statgeo49.seed.sql",   "data/db/macchine-statdis49.seed.sql",
                           "data/db/macchine-stattxt49.seed.sql",   "data/db/macchine-statsel49.seed.sql"},
                          &error))
            << error.toStdString();
        ASSERT_TRUE(
            buildDatabase(path("prezzi.mdb"),
                          {"data/db/prezzi.schema.sql",           "data/db/prezzi.seed.sql",
                           "data/db/prezzi-lamiere.seed.sql",     "data/db/prezzi-separatori.seed.sql",
                           "data/db/prezzi-regolazione.seed.sql", "data/db/prezzi-moltiplicatori.seed.sql",
                           "data/db/prezzi-voci16.seed.sql",      "data/db/prezzi-avvio18.seed.sql",
                           "data/db/prezzi-fancore.seed.sql",     "data/db/prezzi-fancad.seed.sql",
                           "data/db/prezzi-fanprice.seed.sql",    "data/db/prezzi-fangriglia.seed.sql",
                           "data/db/prezzi-fanmotori.seed.sql",   "data/db/prezzi-camere.seed.sql",
                           "data/db/prezzi-camdis.seed.sql",      "data/db/prezzi-camprezzi.seed.sql",
                           "data/db/prezzi-filtri.seed.sql",      "data/db/prezzi-filtritipi.seed.sql",
                           "data/db/prezzi-silenz.seed.sql",      "data/db/prezzi-plenum.seed.sql",
                           "data/db/prezzi-umid46.seed.sql",      "data/db/prezzi-umidpac46.seed.sql",
                           "data/db/prezzi-standin46.seed.sql",   "data/db/prezzi-recbase47.seed.sql",
                           "data/db/prezzi-rot48.seed.sql",       "data/db/prezzi-stat49.seed.sql"},
                          &error))
            << error.toStdString();
        ASSERT_TRUE(buildDatabase(path("offerte.mdb"),
                                  {"data/db/offerte.schema.sql", "data/db/offerte-print21.seed.sql"}, &error))
            << error.toStdString();
        ASSERT_TRUE(macchine_.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(prezzi_.open(path("prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        zan::CPrezzi::SetDatabases(prezzi_, macchine_);
        ASSERT_TRUE(zan::OpenDataSource(path("offerte.mdb"), offerteDs_, {}, {}));
        ASSERT_TRUE(offerte_.OpenConnection(offerteDs_));
        // The fan sections choose their fans through the staged stand-ins.
        ASSERT_TRUE(avvio_.macchine.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(avvio_.macchineJov.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(avvio_.prezzi.open(path("prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(avvio_.prezziJov.open(path("prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(LegaVentilatori(avvio_));
    }
    void TearDown() override {
        SciogliVentilatori();
        offerteDs_.Close();
        zan::theCatalogoSezioni().Svuota();
        zan::CPrezzi::SetDatabases(std::nullopt, std::nullopt);
        zan::SetLineaProdotto(1);
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    // Runs one more seed script of the shipped catalogue into the fixture's
    // machines database and loads the section catalogue again from it.
    void aggiungiSeedMacchine(const QString& seed) {
        zan::theCatalogoSezioni().Svuota();
        macchine_.close();
        {
            zan::db::Database d;
            ASSERT_TRUE(d.open(path("macchine.mdb"), zan::db::Access::ReadWrite));
            const QByteArray sql = readAll(source(seed));
            ASSERT_TRUE(d.execScript(QString::fromUtf8(sql))) << d.lastError().message.toStdString();
        }
        ASSERT_TRUE(macchine_.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        QString error;
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        zan::CPrezzi::SetDatabases(prezzi_, macchine_);
    }
    // A second session on the offers database, for checks and for damage.
    zan::db::Database offersDb() {
        zan::db::Database db;
        db.open(path("offerte.mdb"), zan::db::Access::ReadWrite);
        return db;
    }

    QTemporaryDir dir_;
    zan::db::Database macchine_, prezzi_;
    zan::DatabasiAvvio avvio_;
    zan::CDataSource offerteDs_{QStringLiteral("dsOfferteFixture"), QStringLiteral("offerte.mdb"),
                                zan::db::Access::ReadWrite};
    zan::CDBOfferte offerte_;
    zan::ScopedRecordingNotifier notes_;
};

} // namespace zantest
