// The carpentry bill of materials: frame bars and the unit's profile list,
// the entries of each module with their prices, the base frame, the wall
// omegas, the drain pans and the cover sheet; a second run gives the same.
#include "casing/ModuleRecords.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using namespace zantest;

namespace {

struct Misure {
    double base, altezza, lunghezza;
};

class CarpentryBom : public ModelFixture {
protected:
    // A unit of `sezioni` sections (type 10, 500 mm) and one module per
    // size, each holding the section at its own position when there is one.
    void Prepara(const std::vector<Misure>& moduli, int sezioni = -1) {
        if (sezioni < 0) sezioni = int(moduli.size());
        o_ = std::make_unique<COffer>();
        std::vector<Tipo> tipi(std::size_t(sezioni), Tipo{10, 500});
        Componi(*o_, tipi);
        o_->Basamento = 0;
        o_->IMBALLAGGIO = 0;
        o_->Costruzione = 0;
        o_->ESECUZIONE = 1;
        o_->ComponentiStruttura[0].Codice = QStringLiteral("PROFILO");
        o_->ComponentiStruttura[0].Descrizione = QStringLiteral("P1-4025");
        o_->ComponentiStruttura[0].Peso = 1.5;
        o_->ComponentiStruttura[0].Prezzo = DoubleToCurrency(2.0);
        for (int k : {1, 2, 3, 5, 6, 7, 8}) {
            o_->ComponentiStruttura[std::size_t(k)].Codice = QStringLiteral("C%1").arg(k);
            o_->ComponentiStruttura[std::size_t(k)].Peso = 0.5;
            o_->ComponentiStruttura[std::size_t(k)].Prezzo = DoubleToCurrency(1.0);
        }
        o_->ComponentiStruttura[4].Valore2 = 1200; // the maximum omega span
        o_->Moduli.clear();
        for (std::size_t i = 0; i < moduli.size(); ++i) {
            infoPannelliSezione m;
            m.BaseModulo = moduli[i].base;
            m.AltezzaModulo = moduli[i].altezza;
            m.LunghezzaInterna = moduli[i].lunghezza;
            m.PrimaPos = m.UltimaPos = short(i + 1);
            if (CBaseSect* s = o_->GetSezione(int(i))) m.Sezioni.push_back(s);
            o_->Moduli.push_back(m);
        }
    }
    const infoCompStrut& Voce(int modulo, int k) const {
        return o_->Moduli[std::size_t(modulo)].ComponentiStruttura[std::size_t(k)];
    }
    std::unique_ptr<COffer> o_ = std::make_unique<COffer>();
};

// The frame bars of each module, merged into the unit's profile list:
// width and length bars within 0.2 mm share a record, height bars only
// when equal, a length bar of 0 is not listed; a module of the alternative
// set whose frame profile has the same text shares the records.
TEST_F(CarpentryBom, FrameBarsAndTheProfileList) {
    struct Caso {
        const char* nome;
        std::vector<Misure> moduli;
        std::vector<std::pair<double, int>> profili; // length, quantity, in list order
        bool secondoAlternativo = false;
    };
    const std::vector<Caso> casi = {
        {"one module", {{1000, 1500, 1200}}, {{960, 4}, {1380, 4}, {1160, 4}}},
        {"close bars",
         {{1000, 1500, 1200}, {1000.1, 1500.1, 1200.1}},
         {{960, 8}, {1380, 4}, {1160, 8}, {1380.1, 4}}},
        {"no length bar", {{1000, 1500, 40}}, {{960, 4}, {1380, 4}}},
        {"alternative set, same profile",
         {{1000, 1500, 1200}, {1000, 1500, 1200}},
         {{960, 8}, {1380, 8}, {1160, 8}},
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(c.moduli);
        o_->ComponentiStruttura[15] = o_->ComponentiStruttura[0];
        if (c.secondoAlternativo) o_->Moduli[1].ProfiloAlternativo = 1;
        o_->CalcolaDistintaCarpenteria();
        ASSERT_EQ(o_->RiepilogoProfili.size(), c.profili.size());
        for (std::size_t i = 0; i < c.profili.size(); ++i) {
            const ProfiliDim& p = o_->RiepilogoProfili[i];
            EXPECT_EQ(p.Tipo, 1);
            EXPECT_EQ(p.Codice, QStringLiteral("P1-4025"));
            EXPECT_NEAR(p.Valore, c.profili[i].first, 1e-9);
            EXPECT_EQ(p.Conta, c.profili[i].second);
        }
    }
}

// The technical compartment's frame bars and omegas carry the compartment
// marker and never share an entry with the unit's, even of equal length:
// the price items price them with their own rows.
TEST_F(CarpentryBom, CompartmentProfilesAreMarkedAndKeptApart) {
    Prepara({{1000, 1500, 1200}, {1000, 1500, 600}});
    o_->Moduli[1].IsVanoTecnico = 1;
    for (int i = 0; i < 2; ++i) {
        infoOmega o;
        o.LUNGHEZZA = 1000;
        o.POSXOMEGA = 480;
        o_->Moduli[std::size_t(i)].Pareti[0].Omega.FindOrAdd(o);
    }
    o_->CalcolaDistintaCarpenteria();
    double unita = 0, vano = 0;
    int omegaUnita = 0, omegaVano = 0;
    for (const ProfiliDim& p : o_->RiepilogoProfili) {
        const double metri = p.Conta * p.Valore / 1000;
        if (p.Tipo == 1) (p.Vano == 1.0 ? vano : unita) += metri;
        if (p.Tipo == 3) (p.Vano == 1.0 ? omegaVano : omegaUnita) += p.Conta;
        EXPECT_TRUE(p.Vano == 0.0 || p.Vano == 1.0);
    }
    EXPECT_NEAR(unita, 4 * (0.96 + 1.38 + 1.16), 1e-9);
    EXPECT_NEAR(vano, 4 * (0.96 + 1.38 + 0.56), 1e-9);
    EXPECT_EQ(omegaUnita, 1);
    EXPECT_EQ(omegaVano, 1);
}

// M = 14 m for the 1000 x 1500 x 1200 module: the frame entry weighs and
// prices it, the gasket holds 28 m, the corners eight pieces; the minutes
// of the frame code go to its cost centre.
TEST_F(CarpentryBom, FrameGasketAndCornerEntries) {
    Prepara({{1000, 1500, 1200}});
    o_->CalcolaDistintaCarpenteria();
    const infoCompStrut& telaio = Voce(0, 0);
    EXPECT_NEAR(telaio.Quantita, 14.0, 1e-9);
    EXPECT_NEAR(telaio.Valore1, 21.0, 1e-9);
    EXPECT_EQ(telaio.UnitaMisura, QStringLiteral("KG"));
    EXPECT_EQ(telaio.Tipo, 1);
    EXPECT_EQ(telaio.Prezzo2, DoubleToCurrency(42.0));
    EXPECT_NEAR(Voce(0, 8).Quantita, 28.0, 1e-9);
    EXPECT_EQ(Voce(0, 8).UnitaMisura, QStringLiteral("MT"));
    EXPECT_EQ(Voce(0, 2).Valore1, 8);
    EXPECT_EQ(Voce(0, 2).Prezzo2, DoubleToCurrency(8.0));
    // PROFILO: cost centre 2, 3 min at 500 mm to 6 at 1500 mm, four bars each.
    const double atteso = 4 * ((3 + 3 * (960 - 500) / 1000.0) + (3 + 3 * (1380 - 500) / 1000.0) +
                               (3 + 3 * (1160 - 500) / 1000.0));
    EXPECT_NEAR(o_->Moduli[0].MinutiCentroCosto[1], atteso, 1e-9);
}

// Without packing, cover sheet or drain pan their entries hold nothing; a
// horizontal module at an odd position gets no cover sheet.
TEST_F(CarpentryBom, EntriesWithoutTheirPart) {
    Prepara({{1000, 1500, 1200}, {1000, 1500, 1200}});
    o_->CalcolaDistintaCarpenteria();
    for (int k : {9, 10, 11}) {
        EXPECT_EQ(Voce(0, k).Quantita, 0) << k;
        EXPECT_EQ(Voce(0, k).Prezzo2, COleCurrency()) << k;
    }
    o_->Moduli[1].TipoModulo = 1;
    double corsa = 0;
    EXPECT_GT(o_->GetAreaCoperturaModulo(0, corsa), 0);
    EXPECT_EQ(o_->GetAreaCoperturaModulo(1, corsa), 0);
    // Module 0 takes the 50 mm allowance of the first module.
    EXPECT_NEAR(o_->GetAreaCoperturaModulo(0, corsa), (1200 + 80 + 50) * (80 + 1000 + 100) / 1e6, 1e-12);
}

// A cover-sheet material code below 0 (a material list without a choice)
// is priced and timed as the zinc-coated sheet of code 1.
TEST_F(CarpentryBom, CoverSheetMaterialBelowZero) {
    Prepara({{1000, 1500, 1200}, {1000, 1500, 1200}});
    o_->Costruzione = 1;
    o_->CalcolaDistintaCarpenteria();
    const infoCompStrut zinco = Voce(0, 9);
    const auto minuti = o_->Moduli[0].MinutiCentroCosto;
    o_->Costruzione = -1;
    o_->CalcolaDistintaCarpenteria();
    EXPECT_GT(Voce(0, 9).Quantita, 0);
    EXPECT_EQ(Voce(0, 9).Quantita, zinco.Quantita);
    EXPECT_EQ(Voce(0, 9).Valore1, zinco.Valore1);
    EXPECT_EQ(o_->Moduli[0].MinutiCentroCosto, minuti);
}

// D = 3200 with pieces of at most 1500 mm: three pieces of 1066 mm across,
// for every piece length of the module's sections.
TEST_F(CarpentryBom, DrainPanPiecesAcrossTheDepth) {
    Prepara({{0, 1500, 1200}});
    o_->Moduli[0].BaseModulo = 3200 - 80 + o_->GetSpessorePareti(-1);
    o_->LarghezzaMaxBacinella = 1500;
    o_->RiepilogoBacinelle = {{0, {1000, 0, 500}}};
    int pezzi = 0;
    double lunghezza = 0;
    const double H = o_->GetAltezzaBacinella();
    const double area = o_->GetAreaBacinellaModulo(o_->Moduli[0], &pezzi, &lunghezza);
    const double a = 1066;
    const double atteso =
        3 * ((2 * a * H + 1000 * a + 2 * 1000 * H) + (2 * a * H + 500 * a + 2 * 500 * H)) / 1e6;
    EXPECT_NEAR(area, atteso, 1e-9);
    EXPECT_EQ(pezzi, 6);
    EXPECT_EQ(lunghezza, 1500);
}

// The base frame: none with Basamento 1; a module whose positions lack a
// section is left out alone; the cross member under a fan only in the
// module that holds the fan.
TEST_F(CarpentryBom, BaseFramePerModule) {
    Prepara({{1800, 1500, 1200}, {1800, 1500, 1200}, {1800, 1500, 1200}}, 3);
    o_->Base = 1800;
    static_cast<Fissa*>(o_->GetSezione(0))->IdSezione = SezVentilatore;
    o_->Moduli[1].UltimaPos = 5; // positions 4 and 5 hold no section
    o_->Basamento = 1;
    o_->CalcolaDistintaCarpenteria();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(o_->Moduli[std::size_t(i)].Basamento.empty());
        EXPECT_EQ(Voce(i, 5).Valore1, 0);
    }
    o_->Basamento = 0;
    o_->CalcolaDistintaCarpenteria();
    const auto traverse = [&](int i) {
        int n = 0;
        for (const infoBasamento& b : o_->Moduli[std::size_t(i)].Basamento)
            n += b.BRINFORZO;
        return n;
    };
    // 1800 - 40 is above the 1200 mm span: one cross member; the fan adds one.
    EXPECT_EQ(o_->Moduli[0].Basamento.size(), 6u);
    EXPECT_EQ(traverse(0), 2);
    EXPECT_TRUE(o_->Moduli[1].Basamento.empty());
    EXPECT_EQ(o_->Moduli[2].Basamento.size(), 5u);
    EXPECT_EQ(traverse(2), 1);
    EXPECT_EQ(Voce(2, 6).Valore1, 4);
    EXPECT_EQ(Voce(2, 7).Valore1, 2);
    const double S = o_->GetAltezzaBasamento(0);
    EXPECT_EQ(o_->Moduli[2].Basamento[0].ATELAIO, 80 + 30 + S);
    EXPECT_EQ(o_->Moduli[2].Basamento[0].BTELAIO, 80 + 1200 - 125);
    EXPECT_EQ(o_->Moduli[2].Basamento[2].BTELAIO, 1800 + o_->GetSpessorePareti(-1) - 125);
    double Mb = 0;
    for (const infoBasamento& b : o_->Moduli[2].Basamento)
        Mb += b.LunghezzaM;
    EXPECT_NEAR(Voce(2, 5).Quantita, Mb, 1e-9);
    // An upper-deck module has none.
    o_->Moduli[2].OnTopModulo = 1;
    o_->Moduli[2].Basamento.clear();
    o_->CalcolaDistintaCarpenteria();
    EXPECT_TRUE(o_->Moduli[2].Basamento.empty());
}

// The omegas of the walls: skipped ones are left out, equal ones counted
// in one profile record with their module, shortened by 40 mm when the
// unit shortens them; entries 1, 13 and 3 from their metres and count.
TEST_F(CarpentryBom, WallOmegas) {
    Prepara({{1000, 1500, 1200}, {1000, 1500, 1200}});
    o_->ComponentiStruttura[1].Descrizione = QStringLiteral("P2-4025");
    for (int i = 0; i < 2; ++i) {
        auto& omega = o_->Moduli[std::size_t(i)].Pareti[0].Omega;
        infoOmega o;
        o.LUNGHEZZA = 1000;
        o.POSXOMEGA = 480;
        omega.FindOrAdd(o);
        o.POSXOMEGA = 200;
        o.ESCLUDI = true;
        omega.FindOrAdd(o);
    }
    o_->AccorciaOmega = true;
    o_->CalcolaDistintaCarpenteria();
    int omega = 0;
    for (const ProfiliDim& p : o_->RiepilogoProfili) {
        if (p.Tipo != 3) continue;
        ++omega;
        EXPECT_EQ(p.Valore, 960);
        EXPECT_EQ(p.Conta, 2);
        ASSERT_EQ(p.Moduli.size(), 2u);
        EXPECT_EQ(p.Moduli[1].modulo, 1);
    }
    EXPECT_EQ(omega, 1);
    EXPECT_NEAR(Voce(0, 1).Quantita, 0.96, 1e-12);
    EXPECT_NEAR(Voce(0, 1).Valore1, 0.48, 1e-12);
    EXPECT_NEAR(Voce(0, 13).Quantita, 1.92, 1e-12);
    EXPECT_EQ(Voce(0, 3).Valore1, 2);
    EXPECT_EQ(Voce(0, 3).Prezzo2, DoubleToCurrency(2.0));
}

// A second run gives the same entries, profile list and minutes.
TEST_F(CarpentryBom, RunningTwiceGivesTheSame) {
    Prepara({{1800, 1500, 1200}, {1000, 1400, 900}});
    o_->IMBALLAGGIO = 1;
    infoOmega om;
    om.LUNGHEZZA = 1300;
    o_->Moduli[0].Pareti[2].Omega.FindOrAdd(om);
    o_->CalcolaDistintaCarpenteria();
    const std::vector<infoPannelliSezione> prima = o_->Moduli;
    const std::vector<ProfiliDim> profili = o_->RiepilogoProfili;
    o_->CalcolaDistintaCarpenteria();
    ASSERT_EQ(o_->RiepilogoProfili.size(), profili.size());
    for (std::size_t i = 0; i < profili.size(); ++i)
        EXPECT_EQ(o_->RiepilogoProfili[i].Conta, profili[i].Conta);
    for (std::size_t i = 0; i < prima.size(); ++i) {
        const infoPannelliSezione& m = o_->Moduli[i];
        EXPECT_EQ(m.MinutiCentroCosto, prima[i].MinutiCentroCosto);
        EXPECT_EQ(m.Basamento.size(), prima[i].Basamento.size());
        ASSERT_EQ(m.ComponentiStruttura.size(), prima[i].ComponentiStruttura.size());
        for (std::size_t k = 0; k < 15; ++k) {
            EXPECT_EQ(m.ComponentiStruttura[k].Quantita, prima[i].ComponentiStruttura[k].Quantita) << k;
            EXPECT_EQ(m.ComponentiStruttura[k].Prezzo2, prima[i].ComponentiStruttura[k].Prezzo2) << k;
        }
    }
}

// A component the unit lacks is noted once among the missing components.
TEST_F(CarpentryBom, AMissingComponentIsReported) {
    Prepara({{1000, 1500, 1200}});
    o_->ComponentiStruttura[8].Codice.clear();
    o_->ComponentiStruttura[5].Mancante = true;
    o_->CalcolaDistintaCarpenteria();
    o_->CalcolaDistintaCarpenteria();
    EXPECT_EQ(o_->GetComponentiMancanti(), (QStringList{QStringLiteral("C5"), QStringLiteral("#8")}));
    // The frame is still listed and priced.
    EXPECT_NEAR(Voce(0, 0).Quantita, 14.0, 1e-9);
}

} // namespace
