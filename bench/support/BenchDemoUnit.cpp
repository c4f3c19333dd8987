/*
 * Prepares the process once for the production benchmarks, then builds demo units on that state.
 * AvvioDemo first lets its DemoCatalogue member load the global catalogue from temporary
 * databases, then replaces that content with the staged databases. UnitaDodiciSezioniModuli goes
 * through avvioDemo(), so the first request for a unit pays for the whole start-up.
 */
#include "bench/support/BenchDemoUnit.h"

#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Prezzi.h"
#include "platform/cad/CadServer.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

using namespace zan;

namespace zanbench {

AvvioDemo::AvvioDemo() {
    // The folder strings end in a slash, which stage() does not add.
    theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
    theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    text::SetArchiveFolder(stage(QStringLiteral("archivi")));
    // The comma expression empties the catalogue that `catalogo` filled before loading the staged
    // one; its value is the result of Carica alone.
    ok = catalogo.ok && coil.ok &&
         ReadBrandConfiguration(source(QStringLiteral("data/config/ZanTavioAhu.ini"))) &&
         thePrintTextTable.Open(QStringLiteral("English"), 0) &&
         macchine.open(stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) &&
         prezzi.open(stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) &&
         (theCatalogoSezioni().Svuota(), theCatalogoSezioni().Carica(macchine, prezzi));
    if (!ok) return;
    CPrezzi::SetDatabases(prezzi, macchine);
    // The start-up tables (the casing's and the modules' among them) of the same databases.
    ok = theTabelleAvvio().Carica(DatabasiAvvio{macchine, {}, prezzi, {}}, 1);
    theCartellaProgramma() = stage(QString());
    hxselect::ImpostaRegistroClassi(stage(QString()));
}

AvvioDemo& avvioDemo() {
    static AvvioDemo m;
    return m;
}

// `why` must not be null, as it is written without a test. The steps depend on each other: the
// unit is built, then calculated, then its modules are prepared.
std::unique_ptr<COffer> UnitaDodiciSezioniModuli(QString* why) {
    SetLineaProdotto(1);
    if (!avvioDemo().ok) {
        *why = QStringLiteral("the demo catalogue does not open");
        return nullptr;
    }
    auto o = std::make_unique<COffer>();
    o->TestMode = true;
    if (!BuildDemoUnitDodiciSezioni(*o, 1, why)) return nullptr;
    ComputeDemoFigure(*o);
    if (!PreparaModuliDisegno(*o, why)) return nullptr;
    return o;
}

// m_pApp owns the application; the other pointers are addresses reached through it, so they are
// set in this order and renewed together.
void ServerInMemoria(CDisegnoProduzione& d, const QString& documento) {
    d.m_pApp = std::make_unique<CadApplication>();
    d.m_pDocs = &d.m_pApp->Drawings();
    d.m_pDoc = d.m_pDocs->Add(documento);
    d.m_pGraphics = &d.m_pDoc->Graphics();
    d.m_pLayers = &d.m_pDoc->Layers();
}

} // namespace zanbench
