// The structure recalculation after an edit of the twelve-section demo
// unit, its modules prepared as the production drawing prepares them
// (target below 50 ms): a section length of the first module is changed in
// the sections grid by 10 mm and back again in turn, the module-length check
// and the structure recalculation run, and the module's length change is
// applied (its sections rebuild their structure, the following modules
// move, the module's panels are calculated again). Building the unit is not
// timed.
#include "bench/support/BenchDemoUnit.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void BM_RicalcoloStruttura(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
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
