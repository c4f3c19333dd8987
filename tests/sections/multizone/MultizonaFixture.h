#pragma once
// The multizone tests' unit: the seven-section demo unit of the 050 size on
// the fixture databases with the multizone rows of the demo catalogue, the
// English texts, and helpers that insert a multizone section, give its
// coils a selection by hand and reopen the unit from any of the three
// offers databases (offers, template, test).
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/support/DemoCatalogue.h"

#include <memory>

namespace zantest {

class MultizonaFixture : public ModelTestiFixture {
protected:
    void SetUp() override {
        ModelTestiFixture::SetUp();
        if (HasFatalFailure()) return;
        // The multizone rows on the fixture's copies, and the catalogue again.
        for (const auto& [db, seed] :
             {std::pair{QStringLiteral("macchine.mdb"), "data/db/macchine-multiz.seed.sql"},
              std::pair{QStringLiteral("prezzi.mdb"), "data/db/prezzi-multiz.seed.sql"}}) {
            zan::db::Database rw;
            ASSERT_TRUE(rw.open(path(db), zan::db::Access::ReadWrite));
            ASSERT_TRUE(rw.execScript(QString::fromUtf8(readAll(source(QString::fromLatin1(seed))))))
                << seed << ": " << rw.lastError().message.toStdString();
        }
        QString error;
        zan::theCatalogoSezioni().Svuota();
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        // The template and test offers databases, empty.
        for (const char* name : {"template.mdb", "test.mdb"})
            ASSERT_TRUE(buildDatabase(path(QString::fromLatin1(name)),
                                      {"data/db/offerte.schema.sql", "data/db/offerte-print21.seed.sql"},
                                      &error))
                << error.toStdString();
        ASSERT_TRUE(zan::OpenDataSource(path(QStringLiteral("template.mdb")), templateDs_, {}, {}));
        ASSERT_TRUE(template_.OpenConnection(templateDs_));
        ASSERT_TRUE(zan::OpenDataSource(path(QStringLiteral("test.mdb")), testDs_, {}, {}));
        ASSERT_TRUE(test_.OpenConnection(testDs_));
        zan::theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        zan::theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        offer_.SetDatabases(&offerte_, &template_, &test_);
        offer_.TestMode = true;
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
        // The unit's price multiplier, as the unit's load reads it.
        offer_.LoadMoltiplicatore();
    }
    void TearDown() override {
        templateDs_.Close();
        testDs_.Close();
        zan::theCartellaReport() = report_;
        zan::theCartellaDisegni() = disegni_;
        ModelTestiFixture::TearDown();
    }

    // A multizone section inserted at the 0-based index with its options and
    // the unit's machine.
    zan::CMultizonaSect* aggiungi(zan::COffer& o, int index) {
        zan::CBaseSect* s = o.AddSezione(unsigned(zan::SezMultizona), index);
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        s->SetMacchina(o.IDMacchina);
        return dynamic_cast<zan::CMultizonaSect*>(s);
    }
    static zan::CMultizonaSect* multizona(const zan::COffer& o) {
        for (zan::CBaseSect* s : o.ListaSezioni)
            if (auto* m = dynamic_cast<zan::CMultizonaSect*>(s)) return m;
        return nullptr;
    }
    // A coil as a calculation would leave it, by hand: rows, geometry, air drop.
    static void selezione(zan::CBatteriaSect& b, short ranghi, double dpAria) {
        b.Ranghi = ranghi;
        b.TipoBatt = 94;
        b.DpAir = dpAria;
        b.SetErroreCalcolo(false);
    }
    int conta(const QString& sql, const QVariantList& params = {},
              const QString& db = QStringLiteral("offerte.mdb")) {
        zan::db::Database d;
        d.open(path(db), zan::db::Access::ReadWrite);
        zan::db::Statement st = d.prepare(sql);
        st.bindAll(params);
        return st.next() ? st.toInt(1) : -1;
    }
    bool exec(const QString& sql, const QVariantList& params = {},
              const QString& db = QStringLiteral("offerte.mdb")) {
        zan::db::Database d;
        d.open(path(db), zan::db::Access::ReadWrite);
        return d.exec(sql, params);
    }
    // The three offers databases a unit is saved to: the offers, the
    // template and the test database.
    struct CasoDatabase {
        const char* nome;
        bool modello, prova;
    };
    static constexpr CasoDatabase kDatabasi[] = {
        {"offers", false, false}, {"template", true, false}, {"test unit", false, true}};
    // The offer saved next as a new offer and unit to the case's database.
    void nuovaNelDatabase(const CasoDatabase& c) {
        offer_.ModoTemplate = c.modello;
        offer_.DatabaseTest = c.prova;
        offer_.NuovaOfferta = true;
        offer_.NuovaRiga = true;
        offer_.IDOffer = -1;
    }
    // The offer's unit loaded again into a fresh offer with the same
    // database choice (template or test unit).
    std::unique_ptr<zan::COffer> riapri() {
        auto letta = std::make_unique<zan::COffer>();
        letta->SetDatabases(&offerte_, &template_, &test_);
        letta->TestMode = true;
        letta->ModoTemplate = offer_.ModoTemplate;
        letta->DatabaseTest = offer_.DatabaseTest;
        EXPECT_TRUE(letta->LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        EXPECT_TRUE(letta->LoadSezioniRiga());
        return letta;
    }

    zan::CDataSource templateDs_{QStringLiteral("dsTemplateMz"), QStringLiteral("template.mdb"),
                                 zan::db::Access::ReadWrite};
    zan::CDataSource testDs_{QStringLiteral("dsTestMz"), QStringLiteral("test.mdb"),
                             zan::db::Access::ReadWrite};
    zan::CDBOfferte template_, test_;
    zan::COffer offer_;
    QString report_ = zan::theCartellaReport(), disegni_ = zan::theCartellaDisegni();
};

} // namespace zantest
