// The module weights: each part of the casing from its component, made
// again from the split's weight on every run; the technical compartment's
// weight; the panel driver run twice on the demo units gives the same
// weights, minutes and bill of materials.
#include "casing/ModuleRecords.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/casing/FixedSections.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class ModuleWeights : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Componi(o_, {{10, 500}});
        o_.Costruzione = 0;
        o_.ESECUZIONE = 1;
        o_.IMBALLAGGIO = 1;
        o_.AccorciaOmega = true;
        o_.CodiceOmega = QStringLiteral("P2-4025");
        const std::pair<int, double> pesi[] = {{0, 1.5},  {1, 0.5},  {2, 0.2},  {3, 0.1},  {5, 2.0},
                                               {6, 1.0},  {7, 0.3},  {8, 0.05}, {11, 0.4}, {15, 3.0},
                                               {16, 0.5}, {17, 0.2}, {18, 0.1}};
        for (const auto& [k, peso] : pesi)
            o_.ComponentiStruttura[std::size_t(k)].Peso = peso;
        infoPannelliSezione m;
        m.BaseModulo = 1000;
        m.AltezzaModulo = 1500;
        m.LunghezzaInterna = 1200;
        m.PesoModulo = 100;
        infoOmega omega;
        omega.LUNGHEZZA = 1000;
        m.Pareti[0].Omega.FindOrAdd(omega);
        omega.POSXOMEGA = 300;
        omega.ESCLUDI = true; // left out of the bill of materials, and of the weight
        m.Pareti[0].Omega.FindOrAdd(omega);
        o_.Moduli = {m, m};
        o_.Moduli[1].ProfiloAlternativo = 1;
        o_.Moduli[1].OnTopModulo = 1;
        for (int i = 0; i < 2; ++i) {
            o_.AggiungiPezzoBasamento(100, 1000, i, 0);
            o_.AggiungiPezzoBasamento(100, 500, i, 1);
        }
    }
    COffer o_;
};

// Frame 14 m, the omega shortened to 960 mm with its two brackets, the
// gasket of 28 m (metres only), eight corners, the feet of a module on the
// floor, the base frame and its corner for the cross member, the packing;
// the flagged upper module takes the alternative set and no feet.
TEST_F(ModuleWeights, EachPartFromItsComponent) {
    o_.OrdinaPannelliPerDimensione();
    const double W = 80 + 1000 - o_.GetSpessorePareti(-1);
    const double imballo = (1200 * W + 2 * (1200 + W) * 1500) / 1e6 * 0.4;
    const double comune = 0.5 * 0.96 + 0.1 * 2 + 0.05 * 28 + 0.2 * 8 + 0.3 * 2 + imballo;
    const infoPannelliSezione& m0 = o_.Moduli[0];
    EXPECT_NEAR(m0.PesoProfili, 1.5 * 14 + comune + 1.0 * 4, 1e-9);
    EXPECT_NEAR(m0.PesoBasamento, 2.0 * 1.5, 1e-9);
    EXPECT_NEAR(m0.PesoModulo, 100 + m0.PesoProfili + m0.PesoBasamento, 1e-9);
    const infoPannelliSezione& m1 = o_.Moduli[1];
    EXPECT_NEAR(m1.PesoProfili, 3.0 * 14 + comune, 1e-9);
    EXPECT_EQ(o_.PesoVanoTecnico, 0);
}

// Each run starts from the split's weight: the weights and the sheet-only
// panels' share stay as they are however often and in whatever order the
// two steps run.
TEST_F(ModuleWeights, RunningTwiceGivesTheSame) {
    o_.Moduli[0].Pareti[1].Sviluppi.resize(2);
    o_.SetPannelliSoloLamiera();
    o_.OrdinaPannelliPerDimensione();
    const double p0 = o_.Moduli[0].PesoModulo, p1 = o_.Moduli[1].PesoModulo;
    o_.OrdinaPannelliPerDimensione();
    o_.SetPannelliSoloLamiera();
    o_.OrdinaPannelliPerDimensione();
    EXPECT_EQ(o_.Moduli[0].PesoModulo, p0);
    EXPECT_EQ(o_.Moduli[1].PesoModulo, p1);
    EXPECT_GT(o_.Moduli[0].PesoViti, 0);
}

// The technical compartment weighs what its modules weigh, whole.
TEST_F(ModuleWeights, TechnicalCompartment) {
    o_.VanoTecnico = 1;
    o_.NumModuliVanoTecnico = 1;
    o_.OrdinaPannelliPerDimensione();
    EXPECT_EQ(o_.PesoVanoTecnico, std::round(o_.Moduli[1].PesoModulo));
}

// What a driver run leaves per module, as text.
QString Figure(const COffer& o) {
    QString out;
    for (const infoPannelliSezione& m : o.Moduli) {
        out += QStringLiteral("peso %1 profili %2 basamento %3\n")
                   .arg(m.PesoModulo, 0, 'f', 6)
                   .arg(m.PesoProfili, 0, 'f', 6)
                   .arg(m.Basamento.size());
        for (double v : m.MinutiCentroCosto)
            out += QString::number(v, 'f', 6) + u' ';
        out += u'\n';
        for (const infoCompStrut& c : m.ComponentiStruttura)
            if (!c.Descrizione.isEmpty() || c.Quantita != 0)
                out += QStringLiteral("  %1 %2 %3 %4\n")
                           .arg(c.Descrizione)
                           .arg(c.Quantita, 0, 'f', 6)
                           .arg(c.Valore1, 0, 'f', 6)
                           .arg(CurrencyToDouble(c.Prezzo2), 0, 'f', 4);
    }
    for (const ProfiliDim& p : o.RiepilogoProfili)
        out += QStringLiteral("profilo %1 %2 %3\n").arg(p.Tipo).arg(p.Valore).arg(p.Conta);
    for (const ProfiliDim& p : o.ProfiliDimensioni)
        out += QStringLiteral("area %1 %2 %3\n").arg(p.Codice).arg(p.Valore, 0, 'f', 6).arg(p.Conta);
    return out;
}

class PanelDriverTwice : public ModelFixture {};

TEST_F(PanelDriverTwice, OnTheDemoUnitsGivesTheSame) {
    ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    for (const DemoUnitForma& f : DemoUnitForme()) {
        SCOPED_TRACE(f.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(f.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
        const char* codici[] = {"P1-4025", "P2-4025", "A-4025", "G-4025", "5-1-1-1"};
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(
                o.LoadPrezzoProfilo(o.ComponentiStruttura[std::size_t(k)], QString::fromLatin1(codici[k])));
        o.IMBALLAGGIO = 1;
        o.CalcolaPannelli(true);
        ASSERT_FALSE(o.Moduli.empty());
        EXPECT_GT(o.Moduli[0].PesoProfili, 0);
        EXPECT_GT(o.Moduli[0].ComponentiStruttura[0].Prezzo2, COleCurrency());
        const QString prima = Figure(o);
        o.CalcolaPannelli(false);
        EXPECT_EQ(Figure(o), prima);
        o.CalcolaPannelli(false);
        EXPECT_EQ(Figure(o), prima);
    }
}

} // namespace
