// One paint of the unit view showing an 11-section demo unit (section
// pictures of the staged drawings folder, status marks, the selection
// frame), and the unit's layout drawing alone.
#include "app/ZanApp.h"
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"
#include "ui/views/ZanView.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace zan;

namespace {

struct PaintWorld {
    zanbench::DemoCatalogue catalogue;
    zanbench::StagedCoilComponent batterie;
    std::unique_ptr<CZanStartup> app;
    std::unique_ptr<CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CZanView> view;
    bool ok = false;

    PaintWorld() {
        ok = catalogue.ok;
        if (!ok) return;
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        app = std::make_unique<CZanStartup>(zanbench::stage(QString()), QStringList());
        doc = std::make_unique<CZanDoc>();
        doc->OnNewDocument();
        frame = std::make_unique<CMainFrame>(*app, *doc);
        view = std::make_unique<CZanView>(*frame, *doc);
        view->resize(1200, 320);
        view->m_nDpi = 96;
        ok = BuildDemoUnit(*doc->GetOffer(), 2, 11);
        doc->GetOffer()->PuntoInserimento = 4;
    }
};

PaintWorld& world() {
    static PaintWorld w;
    return w;
}

// One paint of the view into an image (what a repaint of the window does).
void BM_PaintUnitView(benchmark::State& state) {
    PaintWorld& w = world();
    if (!w.ok) {
        state.SkipWithError("demo unit not built");
        return;
    }
    QWidget* port = w.view->viewport();
    QImage image(port->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        port->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // A paint that drew no symbols measures nothing.
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            inked += image.pixelColor(x, y) != QColor(Qt::white);
    state.counters["inked"] = inked;
    if (inked < 500) state.SkipWithError("the paint drew no symbols");
}
BENCHMARK(BM_PaintUnitView)->Unit(benchmark::kMillisecond);

// The layout drawing alone, with status marks, into an image.
void BM_DrawMacchina(benchmark::State& state) {
    PaintWorld& w = world();
    if (!w.ok) {
        state.SkipWithError("demo unit not built");
        return;
    }
    QImage image(1200, 320, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        CImageDC dc(&image);
        benchmark::DoNotOptimize(w.doc->GetOffer()->DrawMacchina(&dc, 60, 90, 1200, 190, true, true, false));
    }
}
BENCHMARK(BM_DrawMacchina)->Unit(benchmark::kMillisecond);

} // namespace
