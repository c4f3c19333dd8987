// What the unit's figures read of the coils: the heating power of each
// coil kind and the recovery pair's efficiency on each air stream, in both
// arrangements of the pair and either role.
#include "offer/Offer.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zan;

namespace {

// The heat given to the air, kW, by kind and state.
TEST(CoilHeatingPower, HeatingKindsGiveTheirCapacityOthersNothing) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<CBatteriaSect>()> crea;
        double kw;
    };
    auto acqua = [](int tipo, short ranghi, int kcalh) {
        return [=] {
            auto b = std::make_unique<CBatteriaSect>();
            b->SetTipoBatteria(tipo);
            b->Ranghi = ranghi;
            b->Potenza = kcalh;
            return std::unique_ptr<CBatteriaSect>(std::move(b));
        };
    };
    auto elettrica = [](double kw, bool calcolata) {
        return [=] {
            auto b = std::make_unique<CBatteriaElettricaSect>();
            b->PotenzaElettrica = kw;
            b->Calcolata = calcolata ? 1 : 0;
            return std::unique_ptr<CBatteriaSect>(std::move(b));
        };
    };
    const Caso casi[] = {
        {"water heating coil", acqua(4, 4, 86000), 100},
        {"water heating coil without a selection", acqua(4, 0, 86000), 0},
        {"water cooling coil", acqua(3, 6, 86000), 0},
        {"steam coil",
         [] {
             auto b = std::make_unique<CBatteriaCondSect>();
             b->Ranghi = 2;
             b->Potenza = 43000;
             return std::unique_ptr<CBatteriaSect>(std::move(b));
         },
         50},
        {"direct-expansion evaporator",
         [] {
             auto b = std::make_unique<CBatteriaEvapSect>();
             b->Ranghi = 4;
             b->Potenza = 43000;
             return std::unique_ptr<CBatteriaSect>(std::move(b));
         },
         0},
        {"electric heater", elettrica(12.5, true), 12.5},
        {"electric heater not calculated", elettrica(12.5, false), 0},
        {"recovery pair: its heat is recovered",
         [] {
             auto b = std::make_unique<CBatteriaRecuperoSect>();
             b->TipoRecupero = CBatteriaRecuperoSect::kRuoloEsterna;
             b->CalcoloValido = 1;
             b->Potenza = 86000;
             return std::unique_ptr<CBatteriaSect>(std::move(b));
         },
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<CBatteriaSect> b = c.crea();
        const IRiscaldamentoErP& h = *b;
        EXPECT_NEAR(h.GetPotenzaRiscaldamento(), c.kw, 1e-9);
    }
}

// One coil's air states: inlet and outlet temperatures.
struct Aria {
    double in, out;
};
// Outdoor air -5 -> 9.5 C, return air 20 -> 6 C: 14.5 / 25 on the supply
// side, 14 / 25 on the return side.
constexpr Aria kEsterna{-5, 9.5}, kRipresa{20, 6};
constexpr double kMandata = 0.58, kRitorno = 0.56;

// A pair section with its own coil's result and, for a one-section pair,
// the second coil's.
void calcolata(CBatteriaRecuperoSect& s, int ruolo, Aria propria, Aria seconda) {
    s.TipoRecupero = ruolo;
    s.CalcoloValido = 1;
    s.Tgin = propria.in;
    s.Tgout = propria.out;
    s.TginRec = seconda.in;
    s.TgoutRec = seconda.out;
}

TEST(PairSideEfficiency, OneSectionPairInEitherRole) {
    struct Caso {
        const char* nome;
        int ruolo;
        Aria propria, seconda;
        int calcolo;
        double mandata, ritorno;
    } casi[] = {
        {"outdoor-air coil", 0, kEsterna, kRipresa, 1, kMandata, kRitorno},
        {"return-air coil", 1, kRipresa, kEsterna, 1, kMandata, kRitorno},
        {"not calculated", 0, kEsterna, kRipresa, 0, 0, 0},
        {"no role chosen", 2, kEsterna, kRipresa, 1, 0, 0},
        {"second coil without a result", 0, kEsterna, {20, -99}, 1, 0, 0},
        {"both inlets alike", 0, {20, 20}, {20, 20}, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CBatteriaRecuperoSect s;
        calcolata(s, c.ruolo, c.propria, c.seconda);
        s.CalcoloValido = c.calcolo;
        const IBatteriaRecuperoErP& erp = s;
        EXPECT_NEAR(erp.GetEfficienzaLato(0), c.mandata, 1e-12);
        EXPECT_NEAR(erp.GetEfficienzaLato(1), c.ritorno, 1e-12);
    }
}

// Two sections, one per air stream: each answers for the pair from its own
// coil and its partner's, whichever of them was calculated; the second-coil
// fields of a section with a partner are not read.
TEST(PairSideEfficiency, TwoSectionPairAnswersTheSameFromEitherSection) {
    COffer o;
    auto aggiungi = [&o](int ruolo, Aria aria) {
        auto s = std::make_unique<CBatteriaRecuperoSect>();
        CBatteriaRecuperoSect* p = s.get();
        p->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        p->SetPosizione(o.GetNumSezioni());
        calcolata(*p, ruolo, aria, {0, -99});
        return p;
    };
    CBatteriaRecuperoSect* ripresa = aggiungi(1, kRipresa);
    CBatteriaRecuperoSect* esterna = aggiungi(0, kEsterna);
    ASSERT_EQ(esterna->TrovaPartner(), ripresa);
    for (const CBatteriaRecuperoSect* s : {esterna, ripresa}) {
        EXPECT_NEAR(s->GetEfficienzaLato(0), kMandata, 1e-12);
        EXPECT_NEAR(s->GetEfficienzaLato(1), kRitorno, 1e-12);
    }
    // A partner of the same role makes no pair.
    ripresa->TipoRecupero = 0;
    EXPECT_EQ(esterna->GetEfficienzaLato(0), 0);
    EXPECT_EQ(esterna->GetEfficienzaLato(1), 0);
}

} // namespace
