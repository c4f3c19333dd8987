// The casing price items: profile, omega, joint and gasket quantities,
// weights and prices; unit and compartment corners; the drain pans cut
// across into equal pieces; packing off; the roof codes.
#include "casing/ModuleRecords.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

class CasingPriceItems : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Componi(o_, {{10, 500}});
        o_.Costruzione = 0;
        o_.ESECUZIONE = 1;
        o_.IMBALLAGGIO = 0;
        o_.Basamento = 1;
        o_.PIEDINIREG = 0;
        // kg per metre (profiles), per piece (corners, joints), per metre (gasket).
        const std::pair<int, double> pesi[] = {{0, 1.2},  {1, 0.6},  {2, 0.15}, {3, 0.05}, {8, 0.04},
                                               {15, 1.5}, {16, 0.7}, {17, 0.2}, {18, 0.06}};
        for (const auto& [k, peso] : pesi) {
            o_.ComponentiStruttura[std::size_t(k)].Peso = peso;
            o_.ComponentiStruttura[std::size_t(k)].Prezzo = DoubleToCurrency(2.0);
        }
        infoPannelliSezione m;
        m.BaseModulo = 1000;
        m.AltezzaModulo = 1200;
        m.LunghezzaInterna = 1500;
        o_.Moduli = {m, m, m};
        o_.PREZZO_LISTINO = COleCurrency();
    }
    static ProfiliDim Profilo(int tipo, double lunghezza, int conta, double vano = 0) {
        ProfiliDim p;
        p.Tipo = tipo;
        p.Valore = lunghezza;
        p.Conta = conta;
        p.Vano = vano;
        return p;
    }
    COffer o_;
};

// Frame bars 12 x 1000 mm and 4 x 500 mm of the compartment, omegas 2 x
// 960 mm: kg and prices per kg of each set, two joints an omega, the gasket
// on both sides of every metre, and 8 corners a module, the compartment's
// module apart.
TEST_F(CasingPriceItems, ProfilesOmegasGasketsAndCorners) {
    o_.RiepilogoProfili = {Profilo(1, 1000, 12), Profilo(1, 500, 4, 1.0), Profilo(3, 960, 2)};
    o_.NumModuliVanoTecnico = 1;
    o_.CalcolaVociPrezzoCarpenteria();
    const auto& C = o_.ComponentiStruttura;
    const auto& P = o_.PesiComponenti;
    EXPECT_NEAR(C[0].Quantita, 1.2 * 12, 1e-9);
    EXPECT_NEAR(P[0], 1.2 * 12 + 1.5 * 2, 1e-9);
    EXPECT_NEAR(P[1], 0.6 * 1.92, 1e-9);
    EXPECT_NEAR(C[3].Quantita, 4, 1e-9);
    EXPECT_NEAR(P[3], 0.05 * 4, 1e-9);
    EXPECT_NEAR(C[8].Quantita, 2 * (12 + 2 + 1.92), 1e-9);
    EXPECT_NEAR(o_.PesoGuarnizione, 2 * (12 + 2 + 1.92) * 0.04, 1e-9);
    EXPECT_EQ(C[2].Quantita, 16);
    EXPECT_EQ(C[17].Quantita, 8);
    EXPECT_NEAR(P[2], 16 * 0.15 + 8 * 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(o_.ML_PROFILI, 12);
    EXPECT_DOUBLE_EQ(o_.ML_OMEGA, 1.92);
    // 2.0 a unit: profiles by kg, joints and corners by piece, gasket by metre.
    const double atteso = 2.0 * (1.2 * 12 + 1.5 * 2 + 0.6 * 1.92 + 4 + 2 * 15.92 + 16 + 8);
    EXPECT_NEAR(CurrencyToDouble(o_.SommeVociCarpenteria.struttura), atteso, 0.01);
    // The documents and the modules' sheet parts come from the price list;
    // no panels, no screws.
    EXPECT_NEAR(CurrencyToDouble(o_.PREZZO_LISTINO),
                atteso + CurrencyToDouble(o_.SommeVociCarpenteria.documenti) +
                    CurrencyToDouble(o_.PrezzoLamiereModuli),
                0.01);
    EXPECT_EQ(o_.ComponentiStruttura[12].Quantita, 0);
    // The minutes the rows hold are those MinutiStruttura counted.
    double righe = 0;
    for (const auto& r : o_.TempiStruttura)
        for (double t : r)
            righe += t;
    EXPECT_NEAR(righe, o_.MinutiStruttura, 1e-6);
}

// One run of 2000 mm: the outer width cut into pieces no wider than the
// largest pan; the area holds the bottom and the four rims of each piece.
TEST_F(CasingPriceItems, DrainPanPiecesAcrossTheWidth) {
    struct Caso {
        int base, pezzi;
        double larghezza;
    };
    for (const Caso& c : {Caso{1400, 1, 1400}, Caso{2400, 2, 1200}, Caso{3100, 3, 1033}}) {
        SCOPED_TRACE(c.base);
        o_.ESECUZIONE = 0;
        o_.Base = c.base;
        o_.LarghezzaMaxBacinella = 1500;
        o_.CorseBacinelle = {2000};
        o_.CalcolaVociPrezzoCarpenteria();
        const double h = o_.GetAltezzaBacinella(), w = c.larghezza, L = 2000;
        EXPECT_NEAR(o_.AreaBacinelle, (L * w + 2 * w * h + 2 * L * h) / 1e6 * c.pezzi, 1e-9);
        EXPECT_TRUE(std::isfinite(o_.MinutiStruttura));
        // One production record per cost centre the pan's times hold, as
        // many minutes as its time row.
        ASSERT_EQ(o_.TempiBacinelle.size(), 1u);
        EXPECT_EQ(o_.TempiBacinelle[0].centroCosto, 1);
        EXPECT_GT(o_.TempiBacinelle[0].minuti, 0);
        EXPECT_DOUBLE_EQ(o_.TempiBacinelle[0].minuti, o_.TempiStruttura[10][0]);
        // The pan's minutes are read at the unit's outer width, per piece.
        ASSERT_NE(o_.GetBaseEsterna(99), c.base);
        EXPECT_NEAR(o_.TempiStruttura[10][0],
                    o_.GetTempoComponenteCC(QStringLiteral("H40297"), o_.GetBaseEsterna(99), 1) * c.pezzi,
                    1e-9);
    }
    // Without runs there is no pan, nothing to price.
    o_.CorseBacinelle.clear();
    o_.CalcolaVociPrezzoCarpenteria();
    EXPECT_EQ(o_.AreaBacinelle, 0);
    ASSERT_EQ(o_.TempiBacinelle.size(), 1u);
    EXPECT_EQ(o_.TempiBacinelle[0].minuti, 0);
    // A unit without pans keeps no production minutes of an earlier pricing.
    o_.ESECUZIONE = 1;
    o_.CalcolaVociPrezzoCarpenteria();
    EXPECT_TRUE(o_.TempiBacinelle.empty());
}

// The extras total taken with the items: the extra lines and the technical
// compartment's price; a compartment without a price is left out and
// flagged. The compartment's price is cleared after the roof.
TEST_F(CasingPriceItems, ExtrasTotal) {
    struct Caso {
        int vano;
        double prezzoVano, totale;
        bool senzaPrezzo;
    };
    for (const Caso& c : {Caso{0, 20, 15, false}, Caso{1, 20, 35, false}, Caso{1, -1, 15, true}}) {
        SCOPED_TRACE(testing::Message() << c.vano << " " << c.prezzoVano);
        o_.PrezziExtra = {{QStringLiteral("A"), DoubleToCurrency(10)},
                          {QStringLiteral("B"), DoubleToCurrency(5)}};
        o_.VanoTecnico = c.vano;
        o_.PrezzoVanoTecnico = DoubleToCurrency(c.prezzoVano);
        o_.VanoSenzaPrezzo = !c.senzaPrezzo;
        o_.CalcolaVociPrezzoCarpenteria();
        EXPECT_NEAR(CurrencyToDouble(o_.TotaleExtraPrezzi), c.totale, 1e-9);
        EXPECT_NEAR(o_.RipExtra, c.totale, 1e-9);
        EXPECT_EQ(o_.VanoSenzaPrezzo, c.senzaPrezzo);
        EXPECT_EQ(CurrencyToDouble(o_.PrezzoVanoTecnico), 0);
    }
}

// The lifting plates of every module (four a module in the demo rows) are
// priced by their code, merged into one entry of the unit's sheet list, and
// weigh on their modules and the unit; each module's own labour rows go to
// its minutes per cost centre and to the casing's cost centre 7.
TEST_F(CasingPriceItems, ModuleSheetPartsAndLabour) {
    o_.PESO_UTA = 100;
    o_.CalcolaVociPrezzoCarpenteria();
    ASSERT_EQ(o_.LamiereModuli.size(), 1u);
    const CQuotaLamiera& p = o_.LamiereModuli[0];
    EXPECT_EQ(p.codice, "PIASTRASOLLEV");
    EXPECT_DOUBLE_EQ(p.Quantita(), 12);
    EXPECT_NEAR(CurrencyToDouble(p.prezzo), 12 * 4.80, 1e-9);
    EXPECT_NEAR(CurrencyToDouble(o_.PrezzoLamiereModuli), 12 * 4.80, 1e-9);
    EXPECT_NEAR(o_.PESO_UTA, 100 + 12 * 0.45, 1e-9);
    int elementi = 0;
    for (const elemdistbase& e : o_.DistintaBase)
        elementi += e.codiceArticolo == QLatin1String("PSL-300");
    EXPECT_EQ(elementi, 3);
    double minutiModuli = 0;
    for (const infoPannelliSezione& m : o_.Moduli) {
        EXPECT_NEAR(m.PesoModulo, 4 * 0.45, 1e-9);
        for (double t : m.MinutiCentroCosto)
            minutiModuli += t;
    }
    EXPECT_GT(minutiModuli, 0);
    EXPECT_NEAR(o_.TempiStruttura[0][6], minutiModuli, 1e-6);
    // The list price holds the casing sums and the module sheet parts.
    EXPECT_NEAR(CurrencyToDouble(o_.PREZZO_LISTINO),
                CurrencyToDouble(o_.SommeVociCarpenteria.struttura) +
                    CurrencyToDouble(o_.SommeVociCarpenteria.documenti) + 12 * 4.80,
                0.01);
    double righe = 0;
    for (const auto& r : o_.TempiStruttura)
        for (double t : r)
            righe += t;
    EXPECT_NEAR(righe, o_.MinutiStruttura, 1e-6);
}

// With the unit's controls on, the accessories (controller, terminal, two
// probes) and the control panel are priced into the list price.
TEST_F(CasingPriceItems, ControlsOfTheUnit) {
    o_.CalcolaVociPrezzoCarpenteria();
    const double senza = CurrencyToDouble(o_.PREZZO_LISTINO);
    EXPECT_TRUE(o_.LamieratiAccessoriRegolazione.empty());
    o_.REGOLAZIONE = 1;
    o_.PREZZO_LISTINO = COleCurrency();
    o_.CalcolaVociPrezzoCarpenteria();
    EXPECT_NEAR(CurrencyToDouble(o_.PREZZO_LISTINO) - senza, 650 + 180 + 2 * 45 + 850, 0.01);
    EXPECT_FALSE(o_.LamieratiAccessoriRegolazione.empty());
    EXPECT_FALSE(o_.LamieratiQuadroRegolazione.empty());
}

// Packing off: no minutes, price or weight; on, the two sides and the top of
// each module at the packing price per m2.
TEST_F(CasingPriceItems, Packing) {
    o_.PrezzoImballoMq = DoubleToCurrency(3.0);
    o_.PesoImballoMq = 0.4;
    o_.CalcolaVociPrezzoCarpenteria();
    EXPECT_EQ(o_.MinutiImballo, 0);
    EXPECT_EQ(o_.PesiComponenti[11], 0);
    EXPECT_EQ(CurrencyToDouble(o_.SommeVociCarpenteria.imballo), 0);

    o_.IMBALLAGGIO = 1;
    o_.PREZZO_LISTINO = COleCurrency();
    o_.CalcolaVociPrezzoCarpenteria();
    const double wb = 2 * o_.GetProfiloSerie(-1) + 1000 - o_.GetSpessorePareti(-1);
    const double a = 3 * ((1500 + wb) * 1200 * 2 / 1e6 + 1500 * wb / 1e6);
    EXPECT_NEAR(o_.ComponentiStruttura[11].Quantita, a, 1e-9);
    EXPECT_NEAR(o_.PesiComponenti[11], a * 0.4, 1e-9);
    EXPECT_NEAR(CurrencyToDouble(o_.SommeVociCarpenteria.imballo), a * 3.0, 0.01);
    // Packing is not in the list price yet.
    EXPECT_NEAR(CurrencyToDouble(o_.PREZZO_LISTINO),
                CurrencyToDouble(o_.SommeVociCarpenteria.struttura) +
                    CurrencyToDouble(o_.SommeVociCarpenteria.documenti) +
                    CurrencyToDouble(o_.PrezzoLamiereModuli),
                0.01);
}

TEST(CasingPriceItemsCodes, RoofSheetByConstruction) {
    EXPECT_EQ(COffer::GetCodiceCopertura(1), "LAMZN");
    EXPECT_EQ(COffer::GetCodiceCopertura(2), "LAMALL");
    EXPECT_EQ(COffer::GetCodiceCopertura(3), "LAMINOX");
    EXPECT_EQ(COffer::GetCodiceCopertura(4), "LAMPREP");
    EXPECT_EQ(COffer::GetCodiceCopertura(7), "LAMPREP");
}

} // namespace

namespace {

class DrainPanRuns : public ModelFixture {};

// The runs of a unit's sections (type, length): a coil between sections
// without pans closes its own run; neighbouring coils share one until the
// largest pan length (2300 mm in the demo drain-pan row) is passed. These
// sections divide their panels towards both sides, so a run end beside a
// section without a pan loses the 40 mm profile. A stale limit left by an
// earlier pricing changes nothing.
TEST_F(DrainPanRuns, RunsOfTheSections) {
    struct Caso {
        std::vector<Tipo> sezioni;
        std::vector<double> corse;
    };
    const Caso casi[] = {
        {{{10, 500}, {3, 600}, {21, 1000}}, {520}},
        {{{3, 600}, {3, 700}, {21, 1000}}, {1260}},
        {{{10, 500}, {3, 1500}, {3, 1200}, {21, 1000}}, {1460, 1160}},
        {{{10, 500}, {21, 1000}}, {}},
    };
    for (const Caso& c : casi) {
        for (int limite : {2300, 5000}) {
            SCOPED_TRACE(testing::Message() << c.sezioni.size() << " sections, limit " << limite);
            COffer o;
            Componi(o, c.sezioni);
            o.LunghezzaMaxBacinella = limite;
            o.RiepilogoBacinelle.assign(std::size_t(o.GetNumSezioni()), BacinellaRiep());
            double corsa = 0;
            o.IniziaCorseBacinelle(corsa);
            for (int i = 0; i < o.GetNumSezioni(); ++i)
                o.AggiornaCorseBacinelle(i, corsa);
            EXPECT_EQ(o.CorseBacinelle, c.corse);
            EXPECT_EQ(o.LunghezzaMaxBacinella, 2300);
        }
    }
}

} // namespace
