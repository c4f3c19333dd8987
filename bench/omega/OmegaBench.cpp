// One propagation of a moved omega around a transport module of the
// twelve-section demo unit, its modules prepared as the production drawing
// prepares them (target below 1 ms). The first side-wall post whose move
// reaches another wall is moved by 50 mm and back again in turn, the caller
// moving the post itself as the form does. Building the unit is not timed.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"
#include "production/OmegaAdiacenti.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// What the demo units are built from, as start-up loads it: the shipped
// brand configuration and the print texts, the demo catalogue's fan
// libraries, the section catalogue and start-up tables of the staged
// databases (every kind of the range), the staged coil component and the
// exchanger makers' libraries, the drawings' and reports' folders.
struct Mondo {
    zanbench::DemoCatalogue catalogo;
    zanbench::StagedCoilComponent coil;
    db::Database macchine, prezzi;
    bool ok = false;
    Mondo() {
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = zanbench::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        ok = catalogo.ok && coil.ok &&
             ReadBrandConfiguration(zanbench::source(QStringLiteral("data/config/ZanTavioAhu.ini"))) &&
             thePrintTextTable.Open(QStringLiteral("English"), 0) &&
             macchine.open(zanbench::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) &&
             prezzi.open(zanbench::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) &&
             (theCatalogoSezioni().Svuota(), theCatalogoSezioni().Carica(macchine, prezzi));
        if (!ok) return;
        CPrezzi::SetDatabases(prezzi, macchine);
        // The start-up tables (the casing's and the modules' among them) of the same databases.
        ok = theTabelleAvvio().Carica(DatabasiAvvio{macchine, {}, prezzi, {}}, 1);
        theCartellaProgramma() = zanbench::stage(QString());
        hxselect::ImpostaRegistroClassi(zanbench::stage(QString()));
    }
};

Mondo& mondo() {
    static Mondo m;
    return m;
}

// The twelve-section unit built, calculated and its panels prepared as the
// production drawing prepares them; empty with the reason when not.
std::unique_ptr<COffer> Unita(QString* why) {
    SetLineaProdotto(1);
    if (!mondo().ok) {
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

void BM_SpostaOmegaAdiacenti(benchmark::State& state) {
    QString why;
    auto o = Unita(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    int modulo = -1, indice = -1;
    double d = 50;
    for (int m = 0; m < int(o->Moduli.size()) && modulo < 0; ++m) {
        auto& lista = o->Moduli[size_t(m)].Pareti[1].Omega;
        for (int k = 0; k < lista.GetSize() && modulo < 0; ++k) {
            if (lista[k].ORIZZONTALE) continue;
            if (!SpostaOmegaAdiacenti(*o, m, 1, k, d, 0, true).spostati.empty()) {
                modulo = m, indice = k;
                lista[k].POSXOMEGA += d;
                d = -d;
            }
        }
    }
    if (modulo < 0) return state.SkipWithError("no side-wall post meets another wall");
    infoOmega& post = o->Moduli[size_t(modulo)].Pareti[1].Omega[indice];
    size_t spostati = 0;
    for (auto _ : state) {
        spostati = SpostaOmegaAdiacenti(*o, modulo, 1, indice, d, 0, true).spostati.size();
        post.POSXOMEGA += d;
        d = -d;
    }
    state.counters["moved"] = double(spostati);
}
BENCHMARK(BM_SpostaOmegaAdiacenti)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
