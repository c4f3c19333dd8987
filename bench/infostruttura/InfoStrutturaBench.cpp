// The structure recalculation after an edit of the twelve-section demo
// unit, its modules prepared as the production drawing prepares them
// (target below 50 ms): a section length of the first module is changed in
// the sections grid by 10 mm and back again in turn, the module-length check
// and the structure recalculation run, and the module's length change is
// applied (its sections rebuild their structure, the following modules
// move, the module's panels are calculated again). Building the unit is not
// timed.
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
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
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

void BM_RicalcoloStruttura(benchmark::State& state) {
    QString why;
    auto o = Unita(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    if (o->Moduli.empty() || o->Moduli[0].Sezioni.empty()) return state.SkipWithError("no module to edit");
    ScopedRecordingNotifier silenzio;
    CProduzioneInfoModel form;
    form.host().offerta = [&o] { return o.get(); };
    // The sections grid as the form shows the unit: its lengths in column 4.
    const int n = o->GetNumSezioni();
    auto& g = form.grigliaSezioni().griglia;
    g.SetColCount(19);
    g.SetRowCount(n);
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = o->GetSezione(i);
        s->LunghezzaProduzione = s->GetLunghezza();
        s->AltezzaProduzione = s->GetAltezza();
        g.SetValue(i + 1, 4, QString::number(s->LunghezzaProduzione));
        g.SetValue(i + 1, 5, QString::number(s->AltezzaProduzione));
    }
    o->LunghezzeCustom = true;
    CBaseSect* sezione = o->Moduli[0].Sezioni.front();
    int riga = 0;
    for (int i = 0; i < n && !riga; ++i)
        if (o->GetSezione(i) == sezione) riga = i + 1;
    double d = -10;
    size_t rifiuti = 0;
    for (auto _ : state) {
        g.SetValue(riga, 4, QString::number(sezione->LunghezzaProduzione + d));
        form.grigliaSezioni().modificata = true;
        form.RecalcStructure();
        o->ModuloScelto = 0;
        form.OnApplicaLunghezze();
        d = -d;
        rifiuti = silenzio->messages().size();
    }
    state.counters["refused"] = double(rifiuti);
    state.counters["modules"] = double(o->Moduli.size());
}
BENCHMARK(BM_RicalcoloStruttura)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
