// The humidifier calculations: the steam flow of a moisture increase worked
// by hand, the adiabatic outlet on the inlet's enthalpy line, the safety
// percentage's one meaning, the bad inputs (no NaN, no silent success), the
// pack efficiency curve, the base's geometry figures and the machine change.
#include "airprops/gas/Gas.h"
#include "airprops/treatment/HumidifierSection.h"
#include "foundation/util/Numbers.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"

#include <cmath>

namespace zantest {
namespace {

using namespace zan;

constexpr double P = 1.013; // bar

class UmidificatoreCalcolo : public UmidificatoreFixture {};

// A steam humidifier of 5,000 m³/h asked for 4 g/kg.
//
// By hand: the air's mass flow is its density times its volume flow,
// 1.2 kg/m³ x 5,000 m³/h = 6,000 kg/h; each kilogram takes 4 g of water,
// so the steam is 6,000 kg/h x 0.004 kg/kg = 24 kg/h. Back again, 24 kg/h
// spread over 6,000 kg/h is 0.004 kg/kg = 4.0 g/kg. The steam adds water
// at the air's temperature (isothermal): the outlet is the inlet's dry bulb
// with the humidity ratio raised by 4 g/kg.
TEST_F(UmidificatoreCalcolo, SteamForFiveThousandCubicMetresAndFourGramsIsTwentyFourKilograms) {
    const double massaAria = 1.2 * 5000; // kg/h
    const double acqua = massaAria * 4.0 / 1000;
    ASSERT_DOUBLE_EQ(acqua, 24.0);

    EXPECT_NEAR(WaterFlowFromIncrease(4, 5000), acqua, 1e-9);
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetPortataSezione(), 5000);
    s->DeltaX = 4;
    EXPECT_NEAR(s->GetPortataRichiesta(), acqua, 1e-9);
    EXPECT_DOUBLE_EQ(s->GetIncrementoDaPortata(24), 4.0);

    // The network-steam selection for 24 kg/h: the increase, the lances
    // (the longest lance that fits, each carrying 9 kg/h per metre) and the
    // outlet state.
    s->TempIngresso = 22;
    s->UmRelIngresso = 30;
    s->PortataVapore = 24;
    EXPECT_EQ(s->Seleziona(), 10525);
    EXPECT_DOUBLE_EQ(s->DeltaXCalcolato, 4.0);
    EXPECT_DOUBLE_EQ(s->DeltaX, 4.0);
    ASSERT_GT(s->LunghezzaLancia, 0);
    EXPECT_LE(s->LunghezzaLancia, s->LunghezzaMaxLancia);
    EXPECT_GT(s->LunghezzaLancia + 300, s->LunghezzaMaxLancia) << "the longest lance that fits";
    const double q = 9.0 * s->LunghezzaLancia / 1000;
    EXPECT_EQ(s->NumeroLance, int(24 / q) + 1);
    EXPECT_TRUE(s->CalcoloOk);

    const CGas gas;
    const double xIn = gas.GetHumidityRatio(22, 30, P);
    EXPECT_DOUBLE_EQ(s->TempUscita, 22);
    EXPECT_NEAR(s->UmRelUscita, gas.GetRelativeHumidity(22, xIn + 4, P), 0.006);
    EXPECT_NEAR(gas.GetHumidityRatio(s->TempUscita, s->UmRelUscita, P) - xIn, 4.0, 0.01);
}

// The adiabatic outlet lies on the inlet's enthalpy; the efficiency is the
// increase over the room to saturation along that line, whose end T_s is
// where saturated air has the inlet's enthalpy.
TEST_F(UmidificatoreCalcolo, AdiabaticOutletOnTheInletEnthalpyWithTheEfficiencyOfTheIncrease) {
    const CGas gas;
    struct Caso {
        const char* nome;
        double t, ur, dx, sicurezza;
    };
    const Caso casi[] = {
        {"defaults 30 °C / 10 %, 5 g/kg", 30, 10, 5, 0},
        {"20 % safety", 30, 10, 5, 20},
        {"winter air after a heater", 25, 15, 2, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = c.t;
        s->UmRelIngresso = c.ur;
        s->DeltaX = c.dx;
        s->FattoreSicurezza = c.sicurezza;
        ASSERT_TRUE(s->CalcUmidificazione(true));
        const double f = 1 - c.sicurezza / 100;
        const double hIn = gas.GetEnthalpyFromRH(c.t, c.ur, P);
        const double xIn = gas.GetHumidityRatio(c.t, c.ur, P);
        const double xOut = gas.GetHumidityRatio(s->TempUscita, s->UmRelUscita, P);
        EXPECT_NEAR(xOut - xIn, c.dx * f, 0.02) << "the air receives the increase scaled by the safety";
        EXPECT_NEAR(gas.GetEnthalpy(s->TempUscita, xOut / 1000, P), hIn, 60) << "J/kg";
        EXPECT_LT(s->TempUscita, c.t);
        // The saturation end of the line from the efficiency: x_s = x_in +
        // (increase / f) / efficiency; saturated air of that humidity ratio
        // (at its dew point) has the inlet's enthalpy.
        ASSERT_GT(s->RendimentoSaturazione, 0);
        ASSERT_LT(s->RendimentoSaturazione, 1);
        const double xS = xIn + (c.dx / f) / s->RendimentoSaturazione;
        const double tS = gas.GetDewPoint(xS, P);
        EXPECT_NEAR(gas.GetEnthalpyFromRH(tS, 100, P), hIn, 30) << "T_s " << tS;
        o_.RemoveSezione(s->Posizione - 1);
    }
}

TEST_F(UmidificatoreCalcolo, TheSafetyPercentageScalesTheSteamIncreaseAsItScalesTheAdiabaticOne) {
    const CGas gas;
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    s->TempIngresso = 20;
    s->UmRelIngresso = 20;
    s->DeltaX = 5;
    s->FattoreSicurezza = 20;
    ASSERT_TRUE(s->CalcUmidificazioneIsoterma());
    const double xIn = gas.GetHumidityRatio(20, 20, P);
    EXPECT_DOUBLE_EQ(s->TempUscita, 20);
    EXPECT_NEAR(s->UmRelUscita, gas.GetRelativeHumidity(20, xIn + 0.8 * 5, P), 0.006)
        << "x_in + 0.8 x 5, not 5 + 0.8 x x_in";
}

// Bad inputs: the calculation says so, the outlet is as the rules leave it,
// and no figure becomes NaN or infinite.
TEST_F(UmidificatoreCalcolo, BadInputsFailWithoutNaN) {
    struct Caso {
        const char* nome;
        double t, ur, dx, sicurezza;
        bool vapore;         // the steam outlet, else the adiabatic one
        bool uscitaAzzerata; // the outlet set to 0 / 0, else left as it was
    };
    const Caso casi[] = {
        {"saturated inlet, adiabatic", 20, 100, 2, 0, false, false},
        {"safety 100 %, adiabatic", 30, 10, 5, 100, false, false},
        {"safety above 100 %, adiabatic", 30, 10, 5, 150, false, false},
        {"inlet at -10 °C", -10, 50, 1, 0, false, false},
        {"inlet below -10 °C", -15, 50, 1, 0, false, false},
        {"increase beyond saturation, adiabatic", 30, 10, 20, 0, false, false},
        {"inlet not set", 0, 0, 5, 0, false, true},
        {"increase beyond saturation, steam", 20, 50, 30, 0, true, true},
        {"saturated inlet, steam", 20, 100, 2, 0, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = c.t;
        s->UmRelIngresso = c.ur;
        s->DeltaX = c.dx;
        s->FattoreSicurezza = c.sicurezza;
        s->TempUscita = 12.5;
        s->UmRelUscita = 55.5;
        s->RendimentoSaturazione = 0.5;
        const bool ok = c.vapore ? s->CalcUmidificazioneIsoterma() : s->CalcUmidificazione(true);
        EXPECT_FALSE(ok);
        EXPECT_DOUBLE_EQ(s->TempUscita, c.uscitaAzzerata ? 0 : 12.5);
        EXPECT_DOUBLE_EQ(s->UmRelUscita, c.uscitaAzzerata ? 0 : 55.5);
        EXPECT_TRUE(std::isfinite(s->RendimentoSaturazione));
        EXPECT_TRUE(std::isfinite(s->DeltaX));
        o_.RemoveSezione(s->Posizione - 1);
    }
}

TEST_F(UmidificatoreCalcolo, ASelectionWithoutAirFlowOrSteamFlowLeavesTheSectionInvalid) {
    struct Caso {
        const char* nome;
        int portataAria;
        double vapore;
    };
    for (const Caso& c : {Caso{"no air flow", 0, 24}, Caso{"no steam flow", 5000, 0}}) {
        SCOPED_TRACE(c.nome);
        o_.Portata = c.portataAria;
        CUmidifVapore* s = vapore({{78, VaporeRete}});
        ASSERT_NE(s, nullptr);
        s->PortataVapore = c.vapore;
        EXPECT_EQ(s->Seleziona(), 30240);
        EXPECT_FALSE(s->Valida);
        EXPECT_FALSE(s->CalcoloOk);
        EXPECT_TRUE(std::isfinite(s->DeltaXCalcolato));
        EXPECT_DOUBLE_EQ(s->GetIncrementoDaPortata(24), c.portataAria ? 4.0 : 0.0);
        EXPECT_FALSE(s->IsValida());
        o_.RemoveSezione(s->Posizione - 1);
    }
}

// The pack's curve A at 2 m/s: 102.8 - 64.78 + 40.46 - 8.53 = 69.94 %.
TEST_F(UmidificatoreCalcolo, PackCurvesAndTheSteamKindsZeroEfficiency) {
    EXPECT_NEAR(CurvaRendimentoA(2), 69.94, 0.01);
    EXPECT_NEAR(CurvaRendimentoB(2), 111.02 - 46.58 + 33.26 - 8.53, 0.01);
    EXPECT_DOUBLE_EQ(RoundTo(CurvaRendimentoA(2) / 100, 2), 0.70);
    CUmidifVapore* s = vapore();
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->GetRendimentoSaturazione(2), 0);
}

TEST_F(UmidificatoreCalcolo, AUnitWithoutCoilsGivesTheBaseFigures) {
    CUmidifVapore* s = vapore();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 190);
    EXPECT_DOUBLE_EQ(s->GetVariabile(QStringLiteral("quotad")), 100);
    EXPECT_TRUE(s->IsPortaRichiesta(true));
    EXPECT_EQ(s->GetUscitaUmidificatore().temperatura, s->TempUscita);
}

TEST_F(UmidificatoreCalcolo, TheSameMachineKeepsTheSelectionAChangedAirFlowClearsIt) {
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NumeroLanciaRete, 28);
    EXPECT_EQ(s->LunghezzaMaxLancia, o_.GetBase(s->Posizione) - 50);
    s->CalcoloOk = 1;
    s->SetMacchina(o_.IDMacchina);
    EXPECT_TRUE(s->CalcoloOk) << "the same machine on a valid section changes nothing";
    o_.DimensioniModificate[4] = true;
    s->SetMacchina(o_.IDMacchina);
    EXPECT_FALSE(s->CalcoloOk) << "a changed supply air flow asks for a new selection";
}

} // namespace
} // namespace zantest

namespace zantest {
namespace {

// The steam humidifier's drop is its own (the type row's) plus its droplet
// separator's at the separator velocity, corrected to the unit's air
// pressure; finite in every variant, -1 once the section is not valid.
TEST_F(UmidificatoreCalcolo, TheDropAddsTheSeparatorsAndIsMinusOneWhenNotValid) {
    for (int variante : {VaporePredisposizione, VaporeRete}) {
        SCOPED_TRACE(variante);
        CUmidifVapore* s = vapore({{78, variante}});
        ASSERT_NE(s, nullptr);
        s->CalcoloOk = 1;
        const double p = s->GetPerditaCarico(0);
        EXPECT_TRUE(std::isfinite(p));
        EXPECT_GE(p, s->PerditaSeparatore);
        EXPECT_GE(s->PerditaSeparatore, 0);
        EXPECT_LT(p, 200) << "separator " << s->PerditaSeparatore;
        s->Valida = 0;
        EXPECT_EQ(s->GetPerditaCarico(0), -1);
        EXPECT_EQ(s->GetLunghezza(), -1);
        o_.RemoveSezione(s->Posizione - 1);
    }
}

} // namespace
} // namespace zantest
