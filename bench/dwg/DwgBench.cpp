// The production drawing: the engine started with the shipped production
// template and its title block (target below 100 ms), 10,000 CAD object
// records drawn into the drawing by kind (lines, rectangles, hatched
// rectangles, circles; target below 50 ms), and the same drawing rendered
// into a window-sized picture. The full production drawing of the
// twelve-section demo unit (target below 300 ms), its save as DXF (below
// 200 ms), and the drawings folder of the three-unit demo offer: every unit
// drawn and saved under the folder's names (below 2 s; building the units
// is not timed).
#include "bench/support/BenchDemoUnit.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "casing/DrawingRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgCartellaOfferta.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

const char* const kLayer[] = {"PROFILI", "SEZIONI", "int", "PANNELLIP"};

// A drawing on an in-memory server with the layers the records name.
struct Disegno {
    COffer offerta;
    CDisegnoProduzione d{contesto()};
    Disegno() {
        zanbench::ServerInMemoria(d, QStringLiteral("bench"));
        for (const char* l : kLayer)
            d.m_pLayers->Add(QLatin1String(l));
    }
    ContestoDisegno contesto() {
        ContestoDisegno c;
        c.offerta = [this] { return &offerta; };
        return c;
    }
};

std::vector<infoOggettiCad> Records(int n) {
    static const int kTipi[] = {1, 2, 9, 3};
    std::vector<infoOggettiCad> r(n);
    for (int i = 0; i < n; ++i) {
        infoOggettiCad& o = r[i];
        o.tipo = kTipi[i % 4];
        o.layer = QLatin1String(kLayer[i % 4]);
        const double x = (i % 100) * 50.0, y = (i / 100) * 50.0;
        o.X1 = x;
        o.Y1 = y;
        o.X2 = o.tipo == 3 ? x + 20 : (o.tipo == 1 ? x + 40 : 40);
        o.Y2 = o.tipo == 3 ? y : y + 30;
        o.attributo = o.tipo == 9 ? 31 : 0;
    }
    return r;
}

// A new engine opening the production template of product line 1 from the
// shipped drawing folder, as the first showing of the view does.
void BM_AvvioMotore(benchmark::State& state) {
    SetLineaProdotto(1);
    COffer offerta;
    for (auto _ : state) {
        ContestoDisegno c;
        c.offerta = [&offerta] { return &offerta; };
        c.cartellaProgramma = zanbench::source(QStringLiteral("data/templates"));
        CDisegnoProduzione d(std::move(c));
        if (d.OnRefreshDrawing() != 1) state.SkipWithError("the template does not open");
        benchmark::DoNotOptimize(d.m_pGraphics);
    }
}
BENCHMARK(BM_AvvioMotore)->Unit(benchmark::kMillisecond);

void BM_Disegna10000Record(benchmark::State& state) {
    const std::vector<infoOggettiCad> records = Records(10000);
    for (auto _ : state) {
        Disegno d;
        for (const infoOggettiCad& o : records)
            d.d.DrawCadObject(o, 100, 200);
        benchmark::DoNotOptimize(d.d.m_pGraphics->Count());
    }
}
BENCHMARK(BM_Disegna10000Record)->Unit(benchmark::kMillisecond);

void BM_Mostra10000Record(benchmark::State& state) {
    Disegno d;
    for (const infoOggettiCad& o : Records(10000))
        d.d.DrawCadObject(o, 0, 0);
    QImage img(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        const CadDrawing disegno = d.d.m_pDoc->Flatten();
        img.fill(Qt::white);
        QPainter p(&img);
        RenderCad(disegno, p, QRectF(0, 0, 1600, 1000));
    }
}
BENCHMARK(BM_Mostra10000Record)->Unit(benchmark::kMillisecond);

ContestoDisegno ContestoUnita(COffer& offerta, const QString& temporanea) {
    ContestoDisegno c;
    c.offerta = [&offerta] { return &offerta; };
    c.cartellaProgramma = zanbench::source(QStringLiteral("data/templates"));
    c.cartellaTemporanea = temporanea;
    c.preparaUnita = ContestoDisegno::PreparazioneUnita();
    return c;
}

// The whole drawing with its title block, off screen, as before a save.
bool DisegnaTutto(CDisegnoProduzione& d, COffer& offerta) {
    if (d.OnRefreshDrawing() != 1) return false;
    d.m_bDisegnoVideo = false;
    offerta.DisegnoProduzione = true;
    d.OnRedraw(std::nullopt, 1001, nullptr);
    offerta.DisegnoProduzione = false;
    return d.m_pDoc != nullptr;
}

void BM_DisegnoUnitaDodiciSezioni(benchmark::State& state) {
    SetLineaProdotto(1);
    if (!zanbench::avvioDemo().ok) return state.SkipWithError("the demo catalogue does not open");
    COffer offerta;
    offerta.TestMode = true;
    QString why;
    if (!BuildDemoUnitDodiciSezioni(offerta, 1, &why))
        return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    QTemporaryDir tmp;
    long grafiche = 0;
    for (auto _ : state) {
        CDisegnoProduzione d(ContestoUnita(offerta, tmp.path()));
        if (!DisegnaTutto(d, offerta)) return state.SkipWithError("the template does not open");
        grafiche = d.m_pDoc->Graphics().Count();
    }
    state.counters["graphics"] = double(grafiche);
}
BENCHMARK(BM_DisegnoUnitaDodiciSezioni)->Unit(benchmark::kMillisecond);

void BM_SalvaDxfDodiciSezioni(benchmark::State& state) {
    SetLineaProdotto(1);
    if (!zanbench::avvioDemo().ok) return state.SkipWithError("the demo catalogue does not open");
    COffer offerta;
    offerta.TestMode = true;
    QString why;
    if (!BuildDemoUnitDodiciSezioni(offerta, 1, &why))
        return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    QTemporaryDir tmp;
    CDisegnoProduzione d(ContestoUnita(offerta, tmp.path()));
    if (!DisegnaTutto(d, offerta)) return state.SkipWithError("the template does not open");
    offerta.DwgForzato = true;
    offerta.PercorsoDwgForzato = QDir(tmp.path()).filePath(QStringLiteral("unita"));
    for (auto _ : state) {
        d.OnSaveDwg(0);
        if (d.m_strFileSalvato.isEmpty()) return state.SkipWithError("not written");
    }
    state.counters["bytes"] = double(QFileInfo(d.m_strFileSalvato).size());
}
BENCHMARK(BM_SalvaDxfDodiciSezioni)->Unit(benchmark::kMillisecond);

void BM_CartellaDisegniTreUnita(benchmark::State& state) {
    SetLineaProdotto(1);
    if (!zanbench::avvioDemo().ok) return state.SkipWithError("the demo catalogue does not open");
    QTemporaryDir tmp;
    const QString base = QDir(tmp.path()).filePath(QStringLiteral("DWG"));
    QDir().mkpath(base);
    int file = 0;
    for (auto _ : state) {
        file = 0;
        for (int i = 0; i < 3; ++i) {
            state.PauseTiming();
            COffer offerta;
            offerta.TestMode = true;
            const bool ok = BuildDemoOffertaUnita(offerta, i, 3);
            state.ResumeTiming();
            if (!ok) return state.SkipWithError("a demo unit cannot be built");
            const QString cartella = CartellaDwgOfferta(base, 1, offerta);
            if (!QFileInfo(cartella).isDir()) QDir().mkdir(cartella);
            CDisegnoProduzione d(ContestoUnita(offerta, tmp.path()));
            if (!DisegnaTutto(d, offerta)) return state.SkipWithError("the template does not open");
            offerta.DwgForzato = true;
            offerta.PercorsoDwgForzato = cartella + QLatin1Char('/') + NomeDwgUnitaCartella(offerta);
            d.OnSaveDwg(0);
            file += !d.m_strFileSalvato.isEmpty();
        }
    }
    state.counters["files"] = file;
}
BENCHMARK(BM_CartellaDisegniTreUnita)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
