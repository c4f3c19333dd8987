// The physics of the catalogue engines against hand-worked figures, and the
// balances of one exchange.
#include "components/hxselect/MotoriCatalogoFisica.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan::hxselect::catalogo;

namespace {

constexpr double kP = 1.01325;

// Hand-worked: cross-flow NTU 2, Cr 1: 2^0.22 = 1.16472, 2^0.78 = 1.71713,
// exp(-1.71713) = 0.179590, 1.16472 * (0.179590 - 1) = -0.955547,
// 1 - exp(-0.955547) = 0.615407. Cross-flow NTU 1, Cr 0.5: 1^x = 1,
// exp(-0.5) = 0.606531, (0.606531 - 1) / 0.5 = -0.786939, 1 - exp(..) = 0.544764.
// Counter-flow NTU 2, Cr 0.5: e = exp(-1) = 0.367879, 0.632121 / 0.816060 =
// 0.774600; NTU 3, Cr 1: 3 / 4. Wheel NTU 4, Cr 1, Crr 2: 4 / 5 = 0.8 times
// 1 - 1 / (9 * 2^1.93) = 1 - 1 / (9 * 3.81063) = 0.970841: 0.776673.
TEST(CatalogoFisica, EffectivenessMatchesHandWorkedFigures) {
    struct Case {
        const char* what;
        double got, expected;
    } cases[] = {
        {"cross-flow NTU 2 Cr 1", EpsCrossFlow(2, 1), 0.615407},
        {"cross-flow NTU 1 Cr 0.5", EpsCrossFlow(1, 0.5), 0.544764},
        {"cross-flow Cr 0 is 1 - exp(-NTU)", EpsCrossFlow(1, 0), 1 - std::exp(-1.0)},
        {"counter-flow NTU 2 Cr 0.5", EpsCounterFlow(2, 0.5), 0.774600},
        {"counter-flow NTU 3 Cr 1", EpsCounterFlow(3, 1), 0.75},
        {"wheel NTU 4 Cr 1 Crr 2", EpsWheel(4, 1, 2), 0.776673},
        {"no NTU, no exchange", EpsCounterFlow(0, 1), 0},
        {"conductance of 10 m2 between 20 and 30", Conductance(10, 20, 30), 120},
        {"k v^n", PowerLaw(40, 2, 1.5), 40 * std::pow(2.0, 1.5)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.expected, 2e-6) << c.what;
    // Counter-flow beats cross-flow at the same NTU; both approach 1.
    EXPECT_GT(EpsCounterFlow(3, 1), EpsCrossFlow(3, 1));
    EXPECT_LT(EpsCrossFlow(50, 1), 1.0);
}

double Balance(const Flusso& a, const Aria& out, double p) {
    return a.massa * (Entalpia(out, p) - Entalpia(a.in, p));
}

// A winter exchange whose exhaust condenses: outlets between the inlets, the
// exhaust outlet at most saturated, the heat the exhaust gives (sensible and
// latent) the heat the outdoor air takes; a dry exchange stays at its ratio.
TEST(CatalogoFisica, PlateExchangeCondensesToSaturationAndKeepsTheEnergy) {
    for (auto d : {Disposizione::CrossFlow, Disposizione::CounterFlow}) {
        const Flusso esp{1.6, DaUmidita(22, 60, kP)}, est{1.7, DaUmidita(-10, 80, kP)};
        const auto r = ScambioPiastra(esp, est, 8000, d, kP);
        EXPECT_GT(r.condensa, 0);
        EXPECT_LE(UmiditaRelativa(r.out1, kP), 100.0 + 1e-6);
        EXPECT_NEAR(UmiditaRelativa(r.out1, kP), 100.0, 0.01) << "condensing outlet is saturated";
        EXPECT_GT(r.out1.t, est.in.t);
        EXPECT_LT(r.out1.t, esp.in.t);
        EXPECT_GT(r.out2.t, est.in.t);
        EXPECT_LT(r.out2.t, esp.in.t);
        EXPECT_DOUBLE_EQ(r.out2.x, est.in.x);
        EXPECT_NEAR(-Balance(esp, r.out1, kP), r.potenza, 1e-6 * r.potenza);
        EXPECT_NEAR(Balance(est, r.out2, kP), r.potenza, 1e-3 * r.potenza);
        // Latent heat makes the wet exchange carry more than the dry one.
        const Flusso dry{1.6, {22, 0}}, cold{1.7, {-10, 0}};
        const auto s = ScambioPiastra(dry, cold, 8000, d, kP);
        EXPECT_GT(r.potenza, s.potenza);
        EXPECT_DOUBLE_EQ(s.condensa, 0);
    }
    // The streams in the other order answer the mirrored exchange.
    const Flusso warm{1.0, DaUmidita(30, 40, kP)}, cool{1.0, DaUmidita(20, 50, kP)};
    const auto a = ScambioPiastra(warm, cool, 3000, Disposizione::CrossFlow, kP);
    const auto b = ScambioPiastra(cool, warm, 3000, Disposizione::CrossFlow, kP);
    EXPECT_DOUBLE_EQ(a.potenza, -b.potenza);
    EXPECT_DOUBLE_EQ(a.out1.t, b.out2.t);
}

// A wheel moves heat and water; neither outlet goes above saturation and the
// enthalpy one stream loses is what the other gains.
TEST(CatalogoFisica, WheelMovesMoistureAndKeepsTheEnergy) {
    const Flusso esp{1.5, DaUmidita(22, 45, kP)}, est{1.5, DaUmidita(-15, 90, kP)};
    const auto r = ScambioRuota(esp, est, 12000, 20000, 0.8, kP);
    EXPECT_GT(r.eps, 0.7);
    EXPECT_NEAR(r.epsUmidita, 0.8 * r.eps, 1e-12);
    EXPECT_GT(r.out2.x, est.in.x);
    EXPECT_LT(r.out1.x, esp.in.x);
    for (const auto& o : {r.out1, r.out2}) {
        EXPECT_LE(UmiditaRelativa(o, kP), 100.0 + 1e-6);
        EXPECT_GT(o.t, est.in.t);
        EXPECT_LT(o.t, esp.in.t);
    }
    EXPECT_NEAR(-Balance(esp, r.out1, kP), Balance(est, r.out2, kP), 1e-6 * std::fabs(r.potenza));
    EXPECT_NEAR(-Balance(esp, r.out1, kP), r.potenza, 1e-6 * std::fabs(r.potenza));
}

TEST(CatalogoFisica, SaturationLimitKeepsEnthalpy) {
    // 20 °C air holding 20 g/kg is above saturation (14.7 g/kg): it is put at
    // saturation at its own enthalpy, warmer and drier.
    const double h = Entalpia({20, 20}, kP);
    const auto s = StatoLimitato(h, 20, kP);
    EXPECT_NEAR(Entalpia(s, kP), h, 1e-3);
    EXPECT_NEAR(s.x, XSaturazione(s.t, kP), 1e-9);
    EXPECT_GT(s.t, 20);
    EXPECT_LT(s.x, 20);
    const auto below = StatoLimitato(Entalpia({20, 5}, kP), 5, kP);
    EXPECT_NEAR(below.t, 20, 1e-6);
    EXPECT_DOUBLE_EQ(below.x, 5);
}

} // namespace
