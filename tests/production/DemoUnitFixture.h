#pragma once
// The drawing fixture of the production tests on the priced demo unit: the
// production drawing's machine seeds added (and with them, where asked, the
// sheet-metal seeds), the start-up tables loaded, the Italian texts opened,
// then the demo unit 7 of line 1 built, calculated and its transport
// modules prepared as the production drawing prepares them.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "production/DisegnoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DrawingScenarios.h"

#include <QStringList>
#include <memory>

namespace zantest {

class DemoUnitFixture : public DrawingFixture {
protected:
    struct Impostazione {
        // The sheet-metal seeds too: the panels' holes and sheets, and with
        // the texts their languages' rows.
        bool lamiere = false;
        // The Italian language archive built and opened.
        bool testi = true;
        // Further language seeds of the archive.
        QStringList altriTesti = {};
    };
    DemoUnitFixture() = default;
    explicit DemoUnitFixture(Impostazione i) : imp_(std::move(i)) {}

    void SetUp() override {
        DrawingFixture::SetUp();
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-dwg54.seed.sql"));
        if (imp_.lamiere) {
            aggiungiSeedMacchine(QStringLiteral("data/db/macchine-forilamiere56.seed.sql"));
            aggiungiSeedMacchine(QStringLiteral("data/db/macchine-lamiere56t.seed.sql"));
        }
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(avvio_, 1));
        if (!imp_.testi) return;
        QStringList seed{"data/db/language.schema.sql", "data/db/language.seed.sql"};
        if (imp_.lamiere)
            seed << "data/db/language-panes20.seed.sql"
                 << "data/db/language-lamiere56t.seed.sql";
        seed << imp_.altriTesti;
        QString e;
        ASSERT_TRUE(buildDatabase(path("language.mdb"), seed, &e)) << e.toStdString();
        zan::text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    void TearDown() override {
        if (imp_.testi) {
            theTextTable.Close();
            zan::text::SetArchiveFolder(QString());
        }
        DrawingFixture::TearDown();
    }

    // The demo unit built into o and calculated.
    static void CostruisciDemo(zan::COffer& o) {
        o.TestMode = true;
        QString e;
        ASSERT_TRUE(zan::BuildDemoUnit(o, 1, 7, &e)) << e.toStdString();
        zan::ComputeDemoFigure(o);
    }
    // The unit's panels and transport modules prepared as the production
    // drawing prepares them.
    static void PreparaModuli(zan::COffer& o) {
        QString e;
        ASSERT_TRUE(zan::PreparaModuliDisegno(o, &e)) << e.toStdString();
        ASSERT_FALSE(o.Moduli.empty());
    }
    // Both: the demo unit built, calculated and its modules prepared.
    static void DemoPronta(zan::COffer& o) {
        ASSERT_NO_FATAL_FAILURE(CostruisciDemo(o));
        ASSERT_NO_FATAL_FAILURE(PreparaModuli(o));
    }

    // The drawing on an in-memory CAD server, with one document of the name.
    static void ServerInMemoria(zan::CDisegnoProduzione& d, const QString& documento) {
        d.m_pApp = std::make_unique<zan::CadApplication>(QStringLiteral("25.0"));
        d.m_pDocs = &d.m_pApp->Drawings();
        d.m_pDoc = d.m_pDocs->Add(documento);
        d.m_pGraphics = &d.m_pDoc->Graphics();
        d.m_pLayers = &d.m_pDoc->Layers();
    }
    // A drawing of the offer on an in-memory CAD server.
    static std::unique_ptr<zan::CDisegnoProduzione> DisegnoInMemoria(zan::COffer& o,
                                                                     const QString& documento) {
        zan::ContestoDisegno c;
        c.offerta = [&o] { return &o; };
        auto d = std::make_unique<zan::CDisegnoProduzione>(std::move(c));
        ServerInMemoria(*d, documento);
        return d;
    }

private:
    Impostazione imp_{};
};

} // namespace zantest
