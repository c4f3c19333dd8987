// The sheet-metal pane on the twelve-section demo unit: the refill of the
// panels tree and the parts tree (target below 50 ms), every part of both
// tabs drawn and saved as DXF (about 150 parts; target below 1 s), and one
// pick of a panel on the drawn elevation (target below 1 ms). Building the
// unit is not timed.
#include "bench/support/BenchDemoUnit.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/ui/Notifier.h"
#include "production/AlberoLamiere.h"
#include "production/DisegnoProduzione.h"
#include "production/EsportaLamiere.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// A drawing of the offer on an in-memory server, as the pane's parts are drawn.
std::unique_ptr<CDisegnoProduzione> Disegno(COffer& o) {
    ContestoDisegno c;
    c.offerta = [&o] { return &o; };
    auto d = std::make_unique<CDisegnoProduzione>(std::move(c));
    zanbench::ServerInMemoria(*d, QStringLiteral("lamiere"));
    return d;
}

void BM_RiempiAlberiDodiciSezioni(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    int voci = 0;
    for (auto _ : state) {
        const AlberoLamiere pannelli = RiempiAlberoLamiere(*o, 2);
        const AlberoLamiere parti = RiempiAlberoLamiere(*o, 1);
        voci = pannelli.conteggio + parti.conteggio;
    }
    state.counters["items"] = voci;
}
BENCHMARK(BM_RiempiAlberiDodiciSezioni)->Unit(benchmark::kMillisecond);

void BM_EsportaDxfDodiciSezioni(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    const AlberoLamiere alberi[] = {RiempiAlberoLamiere(*o, 1), RiempiAlberoLamiere(*o, 2)};
    QTemporaryDir tmp;
    auto d = Disegno(*o);
    int file = 0;
    for (auto _ : state) {
        file = 0;
        for (int scheda = 0; scheda < 2; ++scheda)
            file += int(EsportaDxfLamiere(*o, *d, alberi[scheda], scheda, tmp.path()).file.size());
    }
    state.counters["files"] = file;
}
BENCHMARK(BM_EsportaDxfDodiciSezioni)->Unit(benchmark::kMillisecond);

// A panel picked on the drawn elevation: the centre of the first panel of
// the middle module's face, in drawing units (the window's point is turned
// into drawing units by the bound view before this).
void BM_PickPannello(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    auto d = Disegno(*o);
    std::vector<std::pair<int, QPointF>> telai;
    d->m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
        if (p.cosa == 'F') telai.push_back({p.modulo, QPointF(p.a, p.y)});
    };
    // The elevation at the drawing's origin, as the pick inverts it, on the
    // layers of the production template it draws on.
    d->m_pLayerQuote = d->m_pLayers->Add(QStringLiteral("quote"));
    for (const char* l : {"int", "Struttura", "profili", "QUOTEPANNELLI", "OMEGA", "SEZIONI", "PANNELLIP"})
        d->m_pLayers->Add(QLatin1String(l));
    try {
        d->DrawUnitView(1, 0, false, 0, 0, 0);
    } catch (const CadErrore& e) {
        return state.SkipWithError(qPrintable(e.Testo()));
    }
    if (telai.empty()) return state.SkipWithError("the elevation is not drawn");
    // The first panel, from the middle module on, that the pick finds; how
    // many of the elevation's panels are found at their centres.
    QPointF centro;
    QString nome;
    int provati = 0, trovati = 0;
    for (size_t i = 0; i < telai.size(); ++i) {
        const auto& [modulo, angolo] = telai[i];
        const infoPannelliSezione& m = o->Moduli[size_t(modulo)];
        const infoPareteSezione* parete = m.GetParete(1);
        if (!parete) continue;
        const double t = o->GetProfiloSerie(-1);
        for (const svilPann& s : parete->Sviluppi) {
            const QPointF c(angolo.x() + t + s.posx + s.lucex / 2, angolo.y() + t + s.posy + s.lucey / 2);
            const auto scelto = d->PickPannelloDisegno(c, 1);
            ++provati;
            if (!scelto || scelto->nome != s.nome) continue;
            ++trovati;
            if (nome.isEmpty() && i >= telai.size() / 2) {
                centro = c;
                nome = s.nome;
            }
        }
    }
    if (nome.isEmpty()) return state.SkipWithError("no drawn panel is found by the pick");
    bool trovato = false;
    for (auto _ : state) {
        const auto scelto = d->PickPannelloDisegno(centro, 1);
        trovato = scelto && scelto->nome == nome;
        benchmark::DoNotOptimize(scelto.get());
    }
    state.counters["found"] = trovato;
    state.counters["panels"] = provati;
    state.counters["panels_found"] = trovati;
}
BENCHMARK(BM_PickPannello)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
