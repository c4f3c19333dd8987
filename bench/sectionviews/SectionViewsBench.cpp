// The section views offscreen on the demo catalogue: creating the tab view
// of a type-8 mixing box with its three pages (the box and its two linked
// sub-sections), each with its option grid, and the cooling coil's tab view
// with its coil page and check page, and the recovery coil pair's page.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/framework/views/TabFormView.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace zan;

namespace zan {
// Declared here for the two coil benchmarks, which call it before they ask the registry for their
// views.
void RegistraViste_coils(CRegistroViste&);
}

namespace {

zanbench::DemoCatalogue& catalogue() {
    static zanbench::DemoCatalogue c;
    return c;
}

// A mixing box or sub-section with its links and flow, as the box kind gives them.
class Camera : public CBaseSect, public IServiziVista {
public:
    explicit Camera(int tipo) { IdSezione = tipo; }
    double GetPortataCamera() const override { return portata; }
    void SetPortataCamera(double p) override { portata = p; }
    CBaseSect* GetPrimaSottosezione() const override { return prima; }
    CBaseSect* GetSecondaSottosezione() const override { return seconda; }
    CBaseSect* GetCameraMadre() const override { return madre; }
    double portata = 3000;
    // Plain links without ownership: the linked objects live on the benchmark's stack, and null
    // stands for no link.
    CBaseSect *prima = nullptr, *seconda = nullptr, *madre = nullptr;
};

void BM_MixingBoxType8TabView(benchmark::State& state) {
    // The test stops at an unbuilt demo, so Carica runs only on a catalogue that was built. It
    // stands before the loop, so loading is not timed.
    if (!catalogue().ok || !theCatalogoSezioni().Carica(catalogue().macchine, catalogue().prezzi)) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    COffer o;
    Camera box(8), f(28), s(8);
    // The links go both ways: box names f and s as its sub-sections, and both name box as their
    // mother. That gives the 1 + 2 = 3 pages the loop checks for.
    box.prima = &f;
    box.seconda = &s;
    f.madre = s.madre = &box;
    for (Camera* c : {&box, &f, &s})
        c->Offerta = &o;
    for (auto _ : state) {
        std::unique_ptr<CTabFormView> v(CRegistroViste::Istanza().CreaContenitore(box.IdSezione, nullptr));
        // A dynamic_cast of a null pointer gives null, so !c covers both a view that was not
        // created and one without the page interface; v is dereferenced only after that test.
        auto* c = dynamic_cast<IContenitorePagine*>(v.get());
        if (!c || !c->InitialUpdate(&box, &o) || v->GetNumViste() != 3) {
            state.SkipWithError("the tab view has not three pages");
            return;
        }
        benchmark::DoNotOptimize(v.get());
        // The view is destroyed at the end of this pass while box lives on, so the pointer is
        // cleared to keep a dead view out of the next pass.
        box.Vista = nullptr;
    }
}
BENCHMARK(BM_MixingBoxType8TabView)->Unit(benchmark::kMillisecond);

void BM_CoolingCoilTabView(benchmark::State& state) {
    if (!catalogue().ok || !theCatalogoSezioni().Carica(catalogue().macchine, catalogue().prezzi)) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    RegistraViste_coils(CRegistroViste::Istanza());
    COffer o;
    o.TestMode = true;
    CBatteriaSect coil;
    coil.SetTipoBatteria(SezBatteriaFredda);
    coil.Offerta = &o;
    for (auto _ : state) {
        std::unique_ptr<CTabFormView> v(CRegistroViste::Istanza().CreaContenitore(coil.IdSezione, nullptr));
        auto* c = dynamic_cast<IContenitorePagine*>(v.get());
        // The order matters: the pages are counted only once InitialUpdate has succeeded on an
        // existing view.
        if (!c || !c->InitialUpdate(&coil, &o) || v->GetNumViste() != 2) {
            state.SkipWithError("the coil's tab view has not two pages");
            return;
        }
        benchmark::DoNotOptimize(v.get());
        coil.Vista = nullptr;
    }
}
BENCHMARK(BM_CoolingCoilTabView)->Unit(benchmark::kMillisecond);

void BM_RecoveryPairView(benchmark::State& state) {
    if (!catalogue().ok || !theCatalogoSezioni().Carica(catalogue().macchine, catalogue().prezzi)) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    RegistraViste_coils(CRegistroViste::Istanza());
    COffer o;
    o.TestMode = true;
    CBatteriaRecuperoSect pair;
    pair.Offerta = &o;
    for (auto _ : state) {
        // Unlike in the two benchmarks above, the container gets no InitialUpdate: a single page
        // is added by hand, made by the registry from its section type. A missing container also
        // gives a null p, so one check covers both failures.
        std::unique_ptr<CTabFormView> v(CRegistroViste::Istanza().CreaContenitore(pair.IdSezione, nullptr));
        CPaginaSezione* p = v ? v->AddVista(
                                    QStringLiteral("pair"),
                                    [] { return CRegistroViste::Istanza().CreaPagina(SezBatteriaRecupero); },
                                    &o, QString(), false)
                              : nullptr;
        if (!p) {
            state.SkipWithError("the pair has no page");
            return;
        }
        // The page must have its section before the initial update is sent, as nothing else here
        // gives it one.
        p->section = &pair;
        p->InviaInitialUpdate();
        benchmark::DoNotOptimize(p);
        pair.Vista = nullptr;
    }
}
BENCHMARK(BM_RecoveryPairView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt widgets need a QApplication before the first one is created, so the benchmarks run
    // through this helper and not through BENCHMARK_MAIN().
    return zanbench::EseguiBenchmark<QApplication>(argc, argv);
}
