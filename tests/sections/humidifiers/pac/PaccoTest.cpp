// The evaporative pack humidifier: the factory's class and its extra-length
// slot, the length rules, the pack and separator drops and bands, the
// efficiency curves against published media figures, a 200 mm pack at the
// demo velocity worked by hand, and the pump data following option 66.
#include "airprops/gas/Gas.h"
#include "foundation/util/Numbers.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/humidifiers/pac/AdiabaticiFixture.h"

#include <cmath>

namespace zantest {
namespace {

using namespace zan;
using Pacco = AdiabaticiFixture;

TEST_F(Pacco, TheFactoryMakesTheKindsAndThePackAnswersItsExtraLength) {
    CUmidifPacco* p = pacco();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPercentualeExtra(), 240);
    EXPECT_EQ(p->NomeSezione, QStringLiteral("Evaporative pack humidifier"));
    EXPECT_EQ(p->GetNomeFileGriglia(), QStringLiteral("umidifpacco.ogl"));
    EXPECT_EQ(p->GetValoreAccessorio(118), 308) << "a new pack takes the 100 mm pack";
    EXPECT_EQ(p->IdPacco(), 1810);
    ASSERT_TRUE(p->SetValoreAccessorio(118, 309));
    p->Valida = 0;
    p->SetMacchina(o_.IDMacchina);
    EXPECT_EQ(p->GetValoreAccessorio(118), 309) << "a chosen pack is kept";
    CUmidifUgelli* u = ugelli();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetPercentualeExtra(), 100) << "the nozzle kind keeps the base's answer";
    EXPECT_EQ(u->NomeSezione, QStringLiteral("Spray humidifier")) << "with or without its pump";
    CUmidifPacco libero;
    EXPECT_EQ(libero.GetPercentualeExtra(), 0) << "outside an offer";
}

// The separator kind (option 249) offers the pack's two separators, the
// single fold (774, the default) and the triple fold (775), and nothing else:
// the page seed's earlier values 250 ("None") and 251 made a separator
// kind that priced a triple fold under another name.
TEST_F(Pacco, TheSeparatorKindOffersTheSingleAndTheTripleFold) {
    std::vector<int> valori;
    int predefinito = -1;
    for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(SezUmidifPacco))
        if (r.IDAccessorio == 249) {
            valori.push_back(r.IDValAccessorio);
            if (r.Default) predefinito = r.IDValAccessorio;
        }
    EXPECT_EQ(valori, (std::vector<int>{774, 775}));
    EXPECT_EQ(predefinito, 774);
    CUmidifPacco* p = pacco();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetValoreAccessorio(249), 774) << "a new pack";
    EXPECT_EQ(p->GetTipoPiega(), 1);
}

// Lengths against the pack alone (a 100 mm pack, single-fold separator):
// the 200 mm pack adds 100 mm, the triple-fold separator (775) 50 mm.
TEST_F(Pacco, LengthByPackAndSeparator) {
    CUmidifPacco* p = pacco({{118, 308}, {249, 774}});
    ASSERT_NE(p, nullptr);
    const int P = o_.GetProfiloSerie(-1);
    int atteso = P + 160 + 600;
    if (p->HasDivisionePannelli(2) != 0) atteso += P;
    EXPECT_EQ(p->GetLunghezza(), atteso);
    struct Caso {
        int pacco, separatore, piu;
        double lunghezzaSeparatore;
        short pieghe;
    };
    // Separator 0: option 249 absent from the section (put back after).
    const CAccessorioInfo separatore = p->Accessori.value(249);
    for (const Caso& c : {Caso{308, 774, 0, 100, 1}, Caso{309, 774, 100, 100, 1}, Caso{309, 775, 150, 165, 3},
                          Caso{308, 0, 0, 100, 3}}) {
        ASSERT_TRUE(p->SetValoreAccessorio(118, c.pacco));
        if (c.separatore == 0)
            p->Accessori.remove(249);
        else
            ASSERT_TRUE(p->SetValoreAccessorio(249, c.separatore));
        EXPECT_EQ(p->GetLunghezza(), atteso + c.piu) << c.pacco << "/" << c.separatore;
        EXPECT_EQ(p->GetLunghezzaSeparatore(), c.lunghezzaSeparatore);
        EXPECT_EQ(p->GetTipoPiega(), c.pieghe);
        EXPECT_EQ(p->GetVariabile(QStringLiteral("LPACCO")), c.pacco == 309 ? 200 : 100);
    }
    p->Accessori.insert(249, separatore);
    ASSERT_TRUE(p->SetValoreAccessorio(249, 775));
    ASSERT_TRUE(p->SetValoreAccessorio(68, 187));
    EXPECT_EQ(p->GetLunghezzaSeparatore(), 155) << "polypropylene, triple fold";
    p->CalcoloOk = 0;
    EXPECT_EQ(p->GetLunghezza(), -1) << "not calculated: not valid";
    EXPECT_EQ(p->GetPerditaCarico(0), -1);
}

// The separator drop row at the separator velocity, interpolated as the
// drop table is read (the 2.5 m/s column and the one before it).
double tabella(double v, const double d[8]) {
    const double vs[] = {0, 1, 1.5, 2, 2.5, 3, 3.5, 6};
    if (v < 1) return d[1];
    for (int j = 2; j <= 6; ++j)
        if (v < vs[j]) return d[j] - (vs[j] - v) * 2 * (d[j] - d[j - 1]);
    if (v < 6) return d[7] - (6 - v) / 2.5 * (d[7] - d[6]);
    return d[7];
}

// A 200 mm pack at the 050 size's 5000 m3/h: face velocity 5000 / (0.94 x
// 0.60 x 3600) = 2.46 m/s; the 200 mm row (1820) gives 67 - 0.04 x 2 x (67
// - 46) = 65.32 Pa; at 101325 Pa the density is 1.204 and the drops stand.
TEST_F(Pacco, PackAndSeparatorDropsAndBands) {
    CUmidifPacco* p = pacco({{118, 309}});
    ASSERT_NE(p, nullptr);
    o_.PressioneAria = 101325;
    EXPECT_EQ(p->IdPacco(), 1820);
    const double vSep = o_.GetVelocitaSeparatore(p);
    const double uno[8] = {0, 4, 9, 16, 25, 36, 49, 144}, tre[8] = {0, 6, 13, 22, 35, 50, 69, 200};
    struct Caso {
        int separatore;
        const double* riga;
        std::array<double, 8> bande;
    };
    // Bands: the pack's (0 1 1 2 3 4 4 4) plus the single-fold separator's
    // (0 0 1 1 1 2 2 2) with 774, the triple fold's (0 1 1 1 2 2 2 2) otherwise;
    // the drop takes the triple fold only with 775.
    const Caso casi[] = {{774, uno, {0, 1, 2, 3, 4, 6, 6, 6}},
                         {775, tre, {0, 2, 2, 3, 5, 6, 6, 6}},
                         {0, uno, {0, 2, 2, 3, 5, 6, 6, 6}}};
    const CAccessorioInfo separatore = p->Accessori.value(249);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.separatore);
        // 0: option 249 absent from the section.
        if (c.separatore == 0)
            p->Accessori.remove(249);
        else
            ASSERT_TRUE(p->SetValoreAccessorio(249, c.separatore));
        const double dp = p->GetPerditaCarico(0);
        EXPECT_NEAR(p->PerditaPacco, 65.32, 1e-9);
        EXPECT_NEAR(p->PerditaSeparatore, tabella(vSep, c.riga), 1e-9);
        EXPECT_NEAR(dp, p->PerditaPacco + p->PerditaSeparatore, 1e-9);
        p->LoadAttenuazione();
        EXPECT_EQ(p->Attenuazioni, c.bande);
    }
    // Another air pressure scales both drops by its density; a unit
    // pressure-drop percentage of 90 % scales both, once.
    o_.PressioneAria = 90000;
    o_.PercentualiCorrezione = {100, 90};
    p->Accessori.insert(249, separatore);
    ASSERT_TRUE(p->SetValoreAccessorio(249, 774));
    const double rho = RoundTo(90000 / (287 * 293.15), 3);
    const double dp = p->GetPerditaCarico(0);
    EXPECT_NEAR(p->PerditaSeparatore, tabella(vSep, uno) / 1.204 * rho, 1e-9);
    EXPECT_NEAR(p->PerditaPacco, 65.32 / 1.204 * rho * 0.9, 1e-9) << "the base rule applies the percentage";
    EXPECT_NEAR(dp, 0.9 * p->PerditaSeparatore + p->PerditaPacco, 1e-9);
}

// The curves of options 308 (100 mm) and 309 (200 mm) against the
// saturation efficiencies makers publish for cross-fluted cellulose media
// (45/15 degree flutes), as read from their curves: 100 mm about 74 % at
// 1.5 m/s, 71 % at 2 m/s and 68 % at 2.5 m/s; 200 mm about 92 %, 90 % and
// 88 %. The curves stay within 3 points of them over the working range.
TEST_F(Pacco, EfficiencyCurvesAgainstPublishedMediaFigures) {
    CUmidifPacco* p = pacco({{118, 308}});
    ASSERT_NE(p, nullptr);
    struct Caso {
        int valore;
        double v, pubblicato;
    };
    const Caso casi[] = {{308, 1.5, 0.74}, {308, 2.0, 0.71}, {308, 2.5, 0.68},
                         {309, 1.5, 0.92}, {309, 2.0, 0.90}, {309, 2.5, 0.88}};
    for (const Caso& c : casi) {
        ASSERT_TRUE(p->SetValoreAccessorio(118, c.valore));
        EXPECT_NEAR(p->GetRendimentoSaturazione(c.v), c.pubblicato, 0.03) << c.valore << " at " << c.v;
    }
}

// Saturated air at t by Magnus' formula (Alduchov and Eskridge) at
// 1.013 bar: water vapour pressure, humidity ratio (g/kg) and enthalpy (kJ/kg).
double pSat(double t) {
    return 610.94 * std::exp(17.625 * t / (t + 243.04));
}
double xDaPw(double pw) {
    return 622 * pw / (101300 - pw);
}
double entalpia(double t, double x) {
    return 1.006 * t + x / 1000 * (2501 + 1.86 * t);
}

// A 200 mm pack at the 050 size's face velocity, 2.46 m/s, inlet 30 °C and
// 10 %, by hand:
//   efficiency B(2.46) = 111.02 - 23.2905 x 2.46 + 8.31429 x 2.46² - 1.06667 x 2.46³ = 88.16 % -> 0.88
//   inlet: p_ws(30) = 4237 Pa, p_w = 423.7 Pa, x = 622 x 423.7 / (101300 - 423.7) = 2.61 g/kg,
//          h = 1.006 x 30 + 2.61 / 1000 x (2501 + 1.86 x 30) = 36.86 kJ/kg
//   saturation on that enthalpy: 13.1 °C, x_s = 9.38 g/kg
//   increase 0.88 x (9.38 - 2.61) = 5.96 g/kg, x_out = 8.57 g/kg
//   outlet on h = 36.86: t = (36.86 - 8.57 / 1000 x 2501) / (1.006 + 8.57 / 1000 x 1.86) = 15.1 °C, RH 80 %
//   water evaporated: 5000 m3/h x 1.2 kg/m3 x 5.96 g/kg = 35.8 kg/h
TEST_F(Pacco, TwoHundredMillimetrePackAtTheDemoVelocityByHand) {
    CUmidifPacco* p = pacco({{118, 309}});
    ASSERT_NE(p, nullptr);
    const double v = RoundTo(5000 / (0.94 * 0.60 * 3600), 2);
    ASSERT_DOUBLE_EQ(v, 2.46);
    p->RendimentoSaturazione = p->GetRendimentoSaturazione(v);
    EXPECT_DOUBLE_EQ(p->RendimentoSaturazione, 0.88);
    ASSERT_TRUE(p->CalcUmidificazione(false));

    const double xIn = xDaPw(0.10 * pSat(30)), hIn = entalpia(30, xIn);
    double lo = -10, hi = 30;
    while (hi - lo > 1e-6) {
        const double m = (lo + hi) / 2;
        (entalpia(m, xDaPw(pSat(m))) > hIn ? hi : lo) = m;
    }
    const double xS = xDaPw(pSat(lo));
    EXPECT_NEAR(lo, 13.1, 0.05);
    const double dx = 0.88 * (xS - xIn), xOut = xIn + dx;
    const double tOut = (hIn - xOut / 1000 * 2501) / (1.006 + xOut / 1000 * 1.86);
    const double rhOut = 100 * (xOut * 101300 / (622 + xOut)) / pSat(tOut);
    EXPECT_NEAR(dx, 5.96, 0.01);
    EXPECT_NEAR(p->DeltaX, dx, 0.1);
    EXPECT_NEAR(p->TempUscita, tOut, 0.2);
    EXPECT_NEAR(p->UmRelUscita, rhOut, 1.5);

    // The mass balance: what the outlet state carries over the inlet's.
    const CGas gas;
    const double xUscita = gas.GetHumidityRatio(p->TempUscita, p->UmRelUscita, 1.013);
    const double acqua = 5000 * 1.2 * (xUscita - xIn) / 1000;
    EXPECT_NEAR(acqua, 5000 * 1.2 * dx / 1000, 0.6);
    EXPECT_NEAR(acqua, 35.8, 0.6);
}

TEST_F(Pacco, PumpDataFollowTheWaterCircuit) {
    CUmidifPacco* p = pacco();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SetValoreAccessorio(66, 180));
    p->UpdateImmagine(66, 180);
    EXPECT_EQ(p->DescrPompa, QStringLiteral("Pompa di ricircolo sommersa 230 V"));
    EXPECT_DOUBLE_EQ(p->DatoPompa1, 0.12);
    EXPECT_DOUBLE_EQ(p->DatoPompa2, 1.5);
    ASSERT_TRUE(p->SetValoreAccessorio(66, 179));
    p->UpdateImmagine(66, 179);
    EXPECT_TRUE(p->DescrPompa.isEmpty());
    EXPECT_EQ(p->DatoPompa1, 0);
    EXPECT_EQ(p->DatoPompa2, 0);
}

// The option grid tells the section of a change before it stores the new
// value: the pack's row id comes from the value given, not the stored one.
TEST_F(Pacco, OptionChangeTakesTheRowIdOfTheNewValue) {
    CUmidifPacco* p = pacco({{118, 308}});
    ASSERT_NE(p, nullptr);
    struct Caso {
        const char* nome;
        int opzione, valore, id;
    };
    const Caso casi[] = {
        {"200 mm pack chosen, 100 mm still stored", 118, 309, 1820},
        {"100 mm pack chosen again", 118, 308, 1810},
        {"execution 639 chosen: the stored pack's row + 2", 216, 639, 1812},
        {"another execution", 216, 638, 1810},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        p->UpdateImmagine(c.opzione, c.valore);
        EXPECT_EQ(p->IdPerdite, c.id);
    }
}

} // namespace
} // namespace zantest
