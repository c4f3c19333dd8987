// The run-around pair of the staged coil stand-in through the program's own
// binding: the request filled by the named positions, the results read by
// them (texts copied into the values), and every code the stand-in refuses
// a pair with found in the pair's code table.
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilBlocks.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan::coilcalc;

namespace {

// A complete request that the library accepts once the test adds its own changes, so a refusal
// further down can be put down to the position that was altered.
RichiestaCoppia Predefinita() {
    RichiestaCoppia q{};
    // The ones come first because the named assignments below must win wherever they touch the
    // same position.
    for (int i : ricCoppia::kPosizioniAUno)
        q[size_t(i)] = 1;
    q[ricCoppia::Glicole02] = 25;
    q[ricCoppia::TipoGlicole] = 1;
    q[ricCoppia::DpFluidoMaxA] = 80;
    q[ricCoppia::MoltiplicatorePrezzo] = 1.0001;
    q[ricCoppia::Tolleranza] = 2;
    // Coil B repeats the positions of coil A shifted by kScartoB, so an offset of 0 fills A and
    // the second round fills B with equal geometry and flow.
    for (int b : {0, ricCoppia::kScartoB}) {
        q[size_t(ricCoppia::PortataAriaA + b)] = PortataAriaComponente(9000, 101325);
        q[size_t(ricCoppia::LarghezzaA + b)] = 1000;
        q[size_t(ricCoppia::AltezzaA + b)] = 1000;
        q[size_t(ricCoppia::RanghiA + b)] = 8;
        q[size_t(ricCoppia::PassoAletteA + b)] = 2.5;
        q[size_t(ricCoppia::GeometriaA + b)] = 94;
        q[size_t(ricCoppia::MaterialeAletteA + b)] = 1;
        q[size_t(ricCoppia::TelaioA + b)] = 11;
    }
    // The coils differ only in their air: -5 at A against 20 at B. The gap is needed, since a
    // request with A at 20 as well is refused with 41150.
    q[ricCoppia::TempAriaA] = -5;
    q[ricCoppia::UmiditaA] = 80;
    q[ricCoppia::TempAriaA + ricCoppia::kScartoB] = 20;
    q[ricCoppia::UmiditaA + ricCoppia::kScartoB] = 50;
    return q;
}

std::unique_ptr<CCalcDllComponent> StandIn() {
    QString errore;
    auto c = CCalcDllComponent::Carica(zantest::stage(QString()), errore);
    EXPECT_TRUE(c) << errore.toStdString();
    return c;
}

} // namespace

TEST(CoppiaStandIn, DesignAndSummerThroughTheBinding) {
    auto c = StandIn();
    ASSERT_TRUE(c);
    RichiestaCoppia q = Predefinita();
    // The summer conditions are filled in together with this flag, before the one request that
    // serves both result calls.
    q[ricCoppia::VerificaEstiva] = 1;
    q[ricCoppia::EstateTempAriaA] = 32;
    q[ricCoppia::EstateUmiditaA] = 40;
    q[ricCoppia::EstateTempAriaB] = 26;
    q[ricCoppia::EstateUmiditaB] = 50;
    RisultatiCoppia r, e;
    PresetMancanti(r);
    PresetMancanti(e);
    const int codice = c->CalcolaCoppia(q);
    EXPECT_EQ(EsitoDellaCoppia(codice), EsitoCoppia::Riuscita) << codice;
    double zero = 0;
    // The results come from the pair calculated just before, so CalcolaCoppia has to run first.
    ASSERT_EQ(c->RisultatiDellaCoppia(zero, r), 1);
    ASSERT_EQ(c->CasoEstivoCoppia(zero, e), 1);
    // The fallback of value_or is chosen to fail its comparison: 0 is not above 0.4, and the 99
    // used below is not under 32. A missing result is thus a failed check and not a read of an
    // empty optional.
    EXPECT_GT(r[risCoppia::Efficienza].Numero().value_or(0), 0.4);
    EXPECT_GT(r[risCoppia::EfficienzaErP].Numero().value_or(0), 0.4);
    EXPECT_TRUE(r[risCoppia::SiglaA].Testo().startsWith(QStringLiteral("BC P40 8R")));
    // The results have their own distance between the coils, kScartoB1, which is not the kScartoB
    // of the request.
    EXPECT_TRUE(r[risCoppia::SiglaA + risCoppia::kScartoB1].Testo().startsWith(QStringLiteral("BF P40 8R")));
    EXPECT_FALSE(r[risCoppia::AttaccoTestoA].Testo().isEmpty());
    EXPECT_DOUBLE_EQ(r[risCoppia::RanghiA].Numero().value_or(0), 8);
    EXPECT_DOUBLE_EQ(r[risCoppia::AltezzaAlettataA].Numero().value_or(0), 1000);
    EXPECT_LT(e[risCoppia::Efficienza].Numero().value_or(0), 0); // summer: kept negated by the section
    // In summer the heat goes the other way: A must leave cooler than its 32 and B warmer than its
    // 26.
    EXPECT_LT(e[risCoppia::EstateTempAriaA].Numero().value_or(99), 32);
    EXPECT_GT(e[risCoppia::EstateTempAriaB].Numero().value_or(0), 26);
    // Positions beyond 71 are left as preset.
    EXPECT_TRUE(r[72].IsMancante());
}

// A refused pair: the failure the callers show (a text of the pair's table
// for every positive code), and call 7 answers 0.
TEST(CoppiaStandIn, EveryRefusalHasItsText) {
    auto c = StandIn();
    ASSERT_TRUE(c);
    struct Caso {
        int posizione;
        double valore;
        int codice;
    };
    // Each case starts from Predefinita and changes one position to a value the library refuses,
    // paired with the code expected for it.
    for (const Caso k : {Caso{ricCoppia::GeometriaA + ricCoppia::kScartoB, 0, 41190},
                         Caso{ricCoppia::PortataFluidoA, -1, 40000}, Caso{ricCoppia::TempAriaA, 20, 41150},
                         Caso{ricCoppia::EfficienzaMinima, 99, 41160}, Caso{ricCoppia::RanghiA, 13, 10310},
                         Caso{ricCoppia::Glicole02, 70, 11010}}) {
        RichiestaCoppia q = Predefinita();
        q[size_t(k.posizione)] = k.valore;
        // The case of the minimum efficiency also lowers both coils from 8 rows to 4; the others
        // keep the rows of Predefinita or set their own.
        if (k.posizione == ricCoppia::EfficienzaMinima)
            q[ricCoppia::RanghiA] = q[ricCoppia::RanghiA + ricCoppia::kScartoB] = 4;
        const int codice = c->CalcolaCoppia(q);
        EXPECT_EQ(codice, k.codice) << k.posizione;
        EXPECT_EQ(EsitoDellaCoppia(codice), EsitoCoppia::Fallita) << codice;
        // The pair flag is set because some codes have a row for the pair only; 0 would mean that
        // callers have no text to show.
        EXPECT_NE(TestoDelCodice(codice, true), 0) << codice;
        RisultatiCoppia r;
        PresetMancanti(r);
        double zero = 0;
        EXPECT_EQ(c->RisultatiDellaCoppia(zero, r), 0) << codice;
    }
}
