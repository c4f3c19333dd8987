// The price items of a calculated cooling coil (separator, coil with its
// codes and the component's price entry, sheet parts) on the demo
// catalogue: with a price entry that answers at once (what the coil's own
// code costs on every price run), and with the staged coil calculation
// library's price entry reading its price list.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilComponent.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/coils/BatteriaSect.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

class PrezzoFisso : public coilcalc::ICoilComponent {
public:
    int Calcola(const coilcalc::Richiesta&, coilcalc::Risultati&, coilcalc::BloccoErrore&) override {
        return 0;
    }
    int CalcolaCoppia(const coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const coilcalc::Richiesta& r, coilcalc::Risultati&,
                          coilcalc::BloccoLavoroPrezzo&) override {
        return 800 + r[16] * r[17] / 10000;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }
};

struct World {
    zanbench::DemoCatalogue catalogo;
    World() {
        if (catalogo.ok) CPrezzi::SetDatabases(catalogo.prezzi, catalogo.macchine);
        coilcalc::SetCoilComponent(std::make_unique<PrezzoFisso>());
    }
};

World& world() {
    static World w;
    return w;
}

void Riempi(CBatteriaSect& c, COffer& o, int separatore) {
    o.Base1 = 1340;
    o.Alt1 = 840;
    c.SetTipoBatteria(3);
    c.Offerta = &o;
    c.Posizione = 1;
    c.Ranghi = 4;
    c.TipoAl = 1;
    c.SpessoreAletta = 0.12;
    c.SpessoreTubo = 0.4;
    c.SpessoreTelaio = 1.5;
    c.NCircuiti = 12;
    c.Spessore = 200;
    c.LunghezzaAlettata = 1300;
    c.AltezzaAlettata = 800;
    c.ProfonditaPacco = 90;
    c.QuotaY = 35;
    c.Collin = QStringLiteral("1 1/2\"");
    c.PrezzoBatteria = 1850.5;
    c.PesoBatteria = 96.4;
    c.Separatore = separatore;
    c.SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
}

// The price items of the filled coil built once per iteration; the state
// argument is the separator kind. A coil left without a priced element is an error.
void MisuraPrezzi(benchmark::State& state) {
    COffer o;
    o.TestMode = true;
    CBatteriaSect c;
    Riempi(c, o, int(state.range(0)));
    for (auto _ : state) {
        c.DistintaBase.clear();
        c.BuildPrezzi();
        benchmark::DoNotOptimize(c.Prezzi.data());
    }
    if (c.DistintaBase.empty())
        state.SkipWithError("no coil element");
    else if (c.GetStatoPrezzoBatteria() != StatoPrezzoBatteria::Calcolato)
        state.SkipWithError(c.GetMotivoPrezzoBatteria().toStdString().c_str());
}

// Argument: the separator kind (0 none, 4 aluminium from the separator price list).
void BM_BuildPrezziBatteria(benchmark::State& state) {
    if (!world().catalogo.ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    MisuraPrezzi(state);
}
BENCHMARK(BM_BuildPrezziBatteria)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same with the staged library bound, its price list below the program folder.
void BM_BuildPrezziBatteriaLibreria(benchmark::State& state) {
    if (!world().catalogo.ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    QString errore;
    std::unique_ptr<coilcalc::CCalcDllComponent> libreria =
        coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
    if (!libreria) {
        state.SkipWithError(errore.toStdString().c_str());
        return;
    }
    coilcalc::SetCoilComponent(std::move(libreria));
    // The price list lies below the program folder, the current folder of a run.
    const QString corrente = QDir::currentPath();
    QDir::setCurrent(zanbench::stage(QString()));
    MisuraPrezzi(state);
    QDir::setCurrent(corrente);
    coilcalc::SetCoilComponent(std::make_unique<PrezzoFisso>());
}
BENCHMARK(BM_BuildPrezziBatteriaLibreria)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
