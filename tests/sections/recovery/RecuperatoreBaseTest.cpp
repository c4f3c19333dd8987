// The heat-recovery base without a unit: defaults, the three dampers, the
// design season, efficiencies, pressure drops and the adiabatic outlet.
#include "foundation/config/BrandConfiguration.h"
#include "tests/sections/recovery/RecuperatoreProva.h"

#include <QMap>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using zan::CRecuperatoreSect;
using zantest::RecuperatoreProva;

namespace {

// The brand option the bypass figures follow, set for one test.
class OpzioneBypass {
public:
    // The whole map is copied before the insert, since members are initialised ahead of the
    // constructor body. Putting the copy back also removes the key again if it was absent before,
    // which resetting it to a number would not do.
    explicit OpzioneBypass(double valore) : salvato_(::theConfigNumbers) {
        ::theConfigNumbers.insert(QStringLiteral("CONSIDERABYPASSPDEUROVENT2024"), valore);
    }
    ~OpzioneBypass() { ::theConfigNumbers = salvato_; }

private:
    QMap<QString, double> salvato_;
};

} // namespace

TEST(RecuperatoreBase, DefaultsAndDampers) {
    RecuperatoreProva s;
    EXPECT_EQ(s.TEMPESTERNA, -5);
    EXPECT_EQ(s.TEMPESPULSA, 20);
    EXPECT_EQ(s.URESTERNA, 80);
    EXPECT_EQ(s.URESPULSA, 50);
    EXPECT_EQ(s.TEMPESTEST, 32);
    EXPECT_EQ(s.UMESTEST, 50);
    EXPECT_EQ(s.TEMPESTRIC, 26);
    EXPECT_EQ(s.UMESTRIC, 50);
    EXPECT_EQ(s.Risultato.rRENDLATO1, 0.5);
    // -1 means no bypass figure: the bypass test below shows that such a value does not limit the
    // drop, while 0 does.
    EXPECT_EQ(s.Risultato.rDPBYPASS1, -1);
    EXPECT_EQ(s.RisultatoVerifica.rVALIDO, -1);
    // The qualified call skips virtual dispatch, so the base's own answer is checked even if the
    // test kind overrides the method.
    EXPECT_EQ(s.CRecuperatoreSect::GetFattoreDisegno(), -1);
    EXPECT_EQ(s.GetTempMinimaAdiabatica(), -10);
    EXPECT_EQ(s.CRecuperatoreSect::GetRisultatoSelezione(), 0);
    EXPECT_FALSE(s.IsRecuperatoreDiviso());
    // 7 is a marker: the base must return false and leave the caller's number alone.
    double v = 7;
    EXPECT_FALSE(s.AdattaDatiErP(&s, v));
    EXPECT_EQ(v, 7);
    ASSERT_NE(s.GetSerranda(1), nullptr);
    EXPECT_EQ(s.GetSerranda(1)->IdSezione, 27);
    EXPECT_EQ(s.GetSerranda(2)->IdSezione, 30);
    EXPECT_EQ(s.GetSerranda(3)->IdSezione, 27);
    // Dampers 1 and 3 share type 27, so their position codes, 3 and 2, tell them apart.
    EXPECT_EQ(s.GetSerranda(1)->CodicePosizione, 3);
    EXPECT_EQ(s.GetSerranda(3)->CodicePosizione, 2);
    // Damper numbers run from 1 to 3; a number outside gives null.
    EXPECT_EQ(s.GetSerranda(0), nullptr);
    EXPECT_EQ(s.GetSerranda(4), nullptr);
    EXPECT_EQ(s.GetParteSerranda(2), s.GetSerranda(2));
    EXPECT_EQ(s.GetDatiRecupero(), s.GetSerranda(1));
    EXPECT_EQ(s.GetFiltroRec(), &s.FiltroRec);
    EXPECT_EQ(s.GetFiltroRecEsp(), &s.FiltroRecEsp);
}

TEST(RecuperatoreBase, SummerOnlyNeedsWinterOffSummerOnAndAKindThatTakesSummer) {
    struct Caso {
        int inverno, estate;
        bool senzaEstate, atteso;
    };
    // One case holds all three conditions, the next four break one or two of them, and the last
    // shows that a summer switch of 2 counts as on.
    const Caso casi[] = {
        {0, 1, false, true},  {1, 1, false, false}, {0, 0, false, false},
        {1, 0, false, false}, {0, 1, true, false},  {0, 2, false, true},
    };
    for (const Caso& c : casi) {
        RecuperatoreProva s;
        s.CALCOLOINVERNO = c.inverno;
        s.CALCOLOESTATE = c.estate;
        s.senzaEstate = c.senzaEstate;
        EXPECT_EQ(s.IsCalcoloEstate(), c.atteso) << c.inverno << c.estate << c.senzaEstate;
    }
}

// The design season's figures sit in Risultato and the other season's in RisultatoVerifica. With
// winter as design, season 0 gives efficiency 71 and season 1 gives 61; with summer only, the two
// swap. Season 2 shows a difference: efficiencies then come from the check record, but drops of
// kinds 0 and 1 from the design record. Kinds 2 and 3 give the design record's 111 and 121 even
// when the other season is asked for. A side other than 1 reads side 1's field, rRENDLATO1, and an
// unknown kind gives 100000.
TEST(RecuperatoreBase, SeasonEfficienciesAndDropsReadTheRecordOfTheSeason) {
    RecuperatoreProva s;
    s.Risultato.rRENDLATO1 = 71;
    s.Risultato.rRENDLATO2 = 72;
    s.RisultatoVerifica.rRENDLATO1 = 61;
    s.RisultatoVerifica.rRENDLATO2 = 62;
    s.Risultato.rDPESTERNAREALE = 110.5;
    s.Risultato.rDPESPULSAREALE = 120.5;
    s.RisultatoVerifica.rDPESTERNAREALE = 210.5;
    s.RisultatoVerifica.rDPESPULSAREALE = 220.5;
    s.Risultato.rDPESTERNA = 111;
    s.Risultato.rDPESPULSA = 121;
    // Differs from the design record's 111, so kind 2 reading the wrong record would be noticed.
    s.RisultatoVerifica.rDPESTERNA = 211;
    struct Caso {
        bool estate;
        int stagione, lato;
        double rendimento;
        int tipo;
        double perdita;
    };
    // Winter design season, then summer only; seasons 0, 1 and another.
    const Caso casi[] = {
        {false, 0, 0, 71, 0, 110.5},  {false, 0, 1, 72, 1, 120.5},  {false, 1, 0, 61, 0, 210.5},
        {false, 1, 1, 62, 1, 220.5},  {false, 2, 0, 61, 0, 110.5},  {false, 1, 5, 61, 2, 111},
        {true, 0, 0, 61, 0, 210.5},   {true, 0, 1, 62, 1, 220.5},   {true, 1, 0, 71, 0, 110.5},
        {true, 1, 1, 72, 1, 120.5},   {true, 2, 1, 62, 1, 120.5},   {true, 0, 0, 61, 3, 121},
        {false, 0, 0, 71, 6, 100000}, {true, 1, 0, 71, -1, 100000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << c.estate << " season " << c.stagione << " side " << c.lato << " kind " << c.tipo);
        // The summer switch stays on, so the winter switch alone decides the design season; the
        // assertion below confirms it before any figure is compared.
        s.CALCOLOINVERNO = c.estate ? 0 : 1;
        s.CALCOLOESTATE = 1;
        ASSERT_EQ(s.IsCalcoloEstate(), c.estate);
        EXPECT_EQ(s.GetRendimentoStagione(c.stagione, c.lato), c.rendimento);
        EXPECT_EQ(s.GetPerditaCarico(c.tipo, c.stagione), c.perdita);
    }
}

// Kinds 4 and 5 give the smaller of the season 0 drop and the bypass figure, provided the option
// is 1 and the figure is not negative. In the first case min(150, 100) is 100 and min(140, 130) is
// 130. The check record's 90 and 80 must not appear, even when season 1 is asked for.
TEST(RecuperatoreBase, BypassFiguresLimitTheSeasonZeroDropOnlyWhenTheBrandAsks) {
    RecuperatoreProva s;
    s.Risultato.rDPESTERNAREALE = 150;
    s.Risultato.rDPESPULSAREALE = 140;
    s.RisultatoVerifica.rDPESTERNAREALE = 90;
    s.RisultatoVerifica.rDPESPULSAREALE = 80;
    struct Caso {
        double opzione, bypass1, bypass2;
        int stagione;
        double tipo4, tipo5;
    };
    const Caso casi[] = {
        {1, 100, 130, 1, 100, 130}, // season 1 still limits season 0's figure
        {1, 200, 200, 0, 150, 140}, // a larger bypass figure does not raise the drop
        {1, -1, -1, 0, 150, 140},   // a fresh record's figures do not limit
        {1, 0, 10, 0, 0, 10},       // zero is a figure
        {0, 100, 100, 0, 150, 140}, // the option off
        {-1, 100, 100, 1, 150, 140},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "option " << c.opzione << " bypass " << c.bypass1);
        // Lives for one pass of the loop, so each case starts from the configuration as it was
        // before the test.
        OpzioneBypass opzione(c.opzione);
        s.Risultato.rDPBYPASS1 = c.bypass1;
        s.Risultato.rDPBYPASS2 = c.bypass2;
        EXPECT_EQ(s.GetPerditaCarico(4, c.stagione), c.tipo4);
        EXPECT_EQ(s.GetPerditaCarico(5, c.stagione), c.tipo5);
    }
}

TEST(RecuperatoreBase, EfficiencyIsTheErPFigureWhenPositiveElseTheOutdoorSide) {
    RecuperatoreProva s;
    s.Risultato.rRENDLATO1 = 68.5;
    for (double erp : {0.0, -3.0}) {
        s.Risultato.rRENDERP = erp;
        EXPECT_EQ(s.GetRendimento(), 68.5);
    }
    s.Risultato.rRENDERP = 73.25;
    EXPECT_EQ(s.GetRendimento(), 73.25);
    // Sides give fractions where GetRendimento gives percent: 73.25 becomes 0.7325, so side 0
    // follows the ErP figure too.
    EXPECT_DOUBLE_EQ(s.GetEfficienzaLato(0), 0.7325);
    s.Risultato.rRENDLATO2 = 70.4;
    // A decoy: reading the check record would give 0.55 instead of 0.704.
    s.RisultatoVerifica.rRENDLATO2 = 55;
    EXPECT_DOUBLE_EQ(s.GetEfficienzaLato(1), 0.704) << "the return air: the design result's exhaust side";
    EXPECT_EQ(s.GetEfficienzaLato(2), 0);
    s.Risultato.rTESTERNA = 12.5;
    s.Risultato.rURESTERNA = 41;
    EXPECT_EQ(s.GetUscitaCalcolo().temperatura, 12.5);
    EXPECT_EQ(s.GetUscitaCalcolo().umidita, 41);
    EXPECT_EQ(s.GetTempEsternaInverno(), -5);
    EXPECT_EQ(s.GetTempRipresaEstate(), 26);
}

namespace {

// Moist air by the Magnus formula over water (Pa) and the usual enthalpy of
// moist air, worked by hand apart from the program's model.
double pressioneVapore(double t) {
    // Takes degrees Celsius. At 0 the exponent vanishes and 610.94 Pa remains; 26 C gives about
    // 3355 Pa.
    return 610.94 * std::exp(17.625 * t / (t + 243.04));
}
// Relative humidity comes in percent. 26 C and 50 % at 101300 Pa give a vapour pressure of about
// 1678 Pa and a ratio of about 0.0105.
double titolo(double t, double ur, double p) { // kg/kg
    const double pv = ur / 100 * pressioneVapore(t);
    return 0.622 * pv / (p - pv);
}
// For 26 C and a ratio of 0.0105 this is about 52900 J/kg.
double entalpia(double t, double x) { // J/kg of dry air
    return 1006 * t + x * (2501000 + 1860 * t);
}

} // namespace

// Works out the expected outlet in three steps: bisect for the wet bulb, move the humidity ratio
// by the efficiency's share towards saturation there, then bisect for the temperature that has the
// inlet's enthalpy at that ratio.
TEST(RecuperatoreBase, AdiabaticOutletKeepsTheEnthalpyAndMovesTowardsSaturation) {
    constexpr double p = 101300;
    struct Caso {
        double t, ur, e;
    };
    const Caso casi[] = {{26, 50, 0.8}, {30, 40, 0.9}, {22, 60, 0.5}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.t << " C " << c.ur << " % e " << c.e);
        RecuperatoreProva s;
        // An inlet hotter than the summer return air is refused, and the default of 26 would turn
        // away the 30 C case.
        s.TEMPESTRIC = 35;
        s.efficienzaAdiabatica = c.e;
        double tu = -100, uu = -100;
        ASSERT_TRUE(s.CalcolaUscitaAdiabatica(false, true, c.t, c.ur, &tu, &uu));
        // The wet bulb of the inlet: the saturated state of the same enthalpy.
        const double h = entalpia(c.t, titolo(c.t, c.ur, p));
        double lo = -10, hi = c.t;
        // Enthalpy rises with temperature, so a midpoint above the target becomes the upper bound.
        // Sixty halvings shrink a range of at most 40 K to the limit of double precision.
        for (int i = 0; i < 60; ++i) {
            const double m = (lo + hi) / 2;
            (entalpia(m, titolo(m, 100, p)) > h ? hi : lo) = m;
        }
        const double ts = (lo + hi) / 2;
        // For 26 C, 50 % and 0.8 the ratio goes from about 0.0105 to 0.0129, four fifths of the
        // way to the saturated value.
        const double x = titolo(c.t, c.ur, p) + c.e * (titolo(ts, 100, p) - titolo(c.t, c.ur, p));
        // The outlet lies on the inlet's enthalpy at the humidified ratio.
        lo = -10;
        hi = c.t;
        for (int i = 0; i < 60; ++i) {
            const double m = (lo + hi) / 2;
            (entalpia(m, x) > h ? hi : lo) = m;
        }
        const double tAtteso = (lo + hi) / 2;
        // The inverse of titolo: solves the ratio for the vapour pressure, which then gives the
        // relative humidity.
        const double pv = x * p / (0.622 + x);
        const double urAttesa = 100 * pv / pressioneVapore(tAtteso);
        EXPECT_NEAR(tu, tAtteso, 0.1);
        EXPECT_NEAR(uu, urAttesa, 1.0);
        // Strict comparisons, so an outlet that merely repeats the inlet fails.
        EXPECT_LT(tu, c.t);
        EXPECT_GT(uu, c.ur);
        // Rounded to two decimals.
        EXPECT_EQ(std::round(tu * 100) / 100, tu);
    }
    // 26 C and 50 % with e = 0.8: about 20.2 C (wet bulb about 18.7 C).
    RecuperatoreProva s;
    // The return air keeps its default of 26 here, so an inlet exactly as warm must still be
    // accepted.
    s.efficienzaAdiabatica = 0.8;
    double tu = 0, uu = 0;
    ASSERT_TRUE(s.CalcolaUscitaAdiabatica(false, true, 26, 50, &tu, &uu));
    EXPECT_NEAR(tu, 20.2, 0.2);
}

TEST(RecuperatoreBase, AdiabaticOutletEdgeCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        bool senza, calcola;
        double e, t, ur;
        bool esito;
        double tAttesa, urAttesa; // -77: untouched
    };
    // Failures differ in what they leave behind: an inlet above the return air writes zeros, while
    // the other refusals leave the outputs untouched. Success does not imply a result either: with
    // an efficiency of 0.8 and no calculation asked for, the call returns true and writes nothing.
    // With an efficiency of 0 the inlet state is copied out even then. The -10 C inlet equals the
    // adiabatic minimum, which leaves no range to search.
    const Caso casi[] = {
        {"no efficiency: the inlet state", false, true, 0, 24.3, 47, true, 24.3, 47},
        {"no efficiency, not calculated: the inlet state", false, false, 0, 24.3, 47, true, 24.3, 47},
        {"a zero state", false, true, 0.8, 0, 0, true, 0, 0},
        {"not calculated: untouched", false, false, 0.8, 24, 50, true, -77, -77},
        {"hotter than the summer return air: zeros", false, true, 0.8, 27, 50, false, 0, 0},
        {"minimum not below the inlet", false, true, 0.8, -10, 50, false, -77, -77},
        {"not a number", false, true, 0.8, nan, 50, false, -77, -77},
        {"infinite humidity", false, true, 0.8, 20, inf, false, -77, -77},
        {"without humidification: the inlet again", true, true, 0, 24, 50, true, 24, 50},
        {"relative humidity above 100", true, true, 0, 20, 180, false, -77, -77},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh section has the default return air of 26 C, which is what makes the 27 C inlet
        // too hot.
        RecuperatoreProva s;
        s.efficienzaAdiabatica = c.e;
        double tu = -77, uu = -77;
        EXPECT_EQ(s.CalcolaUscitaAdiabatica(c.senza, c.calcola, c.t, c.ur, &tu, &uu), c.esito);
        // The search stops within 50 J/kg: some 0.05 K.
        EXPECT_NEAR(tu, c.tAttesa, 0.06);
        EXPECT_NEAR(uu, c.urAttesa, 0.3);
    }
    RecuperatoreProva s;
    // Valid air but nowhere to write the result: the call must return false instead of
    // dereferencing null.
    EXPECT_FALSE(s.CalcolaUscitaAdiabatica(false, true, 20, 50, nullptr, nullptr));
}

// The module drawing asks the section's CheckModello with each damper's own
// name: the recirculation damper's frame is drawn beside a wheel only.
TEST(RecuperatoreBase, ModelCheckAnswersTheRecirculationDamperByItsOwnName) {
    struct Caso {
        int tipo, serranda;
        bool atteso;
    };
    // Both conditions count: damper 2 is accepted on type 23 but not on type 22, and dampers 1 and
    // 3 are refused on type 23 as well.
    const Caso casi[] = {
        {23, 2, true}, {23, 1, false}, {23, 3, false}, {22, 2, false}, {22, 1, false},
    };
    for (const Caso& c : casi) {
        RecuperatoreProva s(c.tipo);
        EXPECT_EQ(s.CheckModello(s.GetSerranda(c.serranda)->GetNomeModello()), c.atteso)
            << c.tipo << " " << c.serranda;
    }
}
