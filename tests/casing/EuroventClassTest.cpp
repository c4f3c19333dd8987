// The Eurovent energy class, against hand calculations on a 10,000 m3/h unit
// with a plate exchanger and two fans, the same unit without heat recovery,
// and one without fans.
#include "casing/EuroventClass.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zantest {
namespace {

// A fan whose three ratings come straight from the test. The fields are public so that a test can
// change a power or a pressure while the fan already sits in the unit, then calculate again.
class Ventilatore : public Fissa, public IDatiEuroventVentilatore {
public:
    Ventilatore(bool ripresa, double interna, double totale, double potenza)
        : Fissa(SezVentilatore, 1400), interna_(interna), totale_(totale), potenza_(potenza) {
        // The flag decides which line the fan counts for. The return fan's 330, 530 and 2.6 land
        // in input slots 1, 5 and 7, the supply fan's 420, 720 and 3.4 in slots 0, 4 and 6.
        VentilatoreRipresa = ripresa;
    }
    double GetPerditaInterna() const override { return interna_; }
    double GetPressioneTotale() const override { return totale_; }
    double GetPotenzaAssorbita() const override { return potenza_; }
    double interna_, totale_, potenza_;
};

// A plate exchanger: 75 % / 74 % in winter, 180 / 170 Pa, bypass 60 / 55 Pa.
class Piastre : public Fissa, public IDatiEuroventRecuperatore {
public:
    Piastre() : Fissa(SezRecuperatoreStatico, 1800) {}
    // The season is ignored. Side 0 gives the 75 expected in input slot 8, the other side the 74
    // expected in slot 18.
    double GetRendimentoStagione(int, int lato) const override { return lato == 0 ? 75 : 74; }
    double GetPerditaCarico(int tipo, int) const override {
        // Kinds 0 and 1 feed input slots 2 and 3. Kind 4 and the fallback of 55 feed slot 19, one
        // in each season's row.
        return tipo == 0 ? 180 : tipo == 1 ? 170 : tipo == 4 ? 60 : 55;
    }
    double GetPortataRipresaSelezione() const override { return ripresaSelezione; }
    double GetLarghezzaSpeciale() const override { return verifica; }
    // With verifica at 0 both recirculation shares stay 0, a negative value has them worked out
    // from the flows, and a positive one is itself the share. The 10000 equals the unit's flow, so
    // by default no flow has changed.
    double verifica = 0, ripresaSelezione = 10000;
};

class EuroventClass : public ::testing::Test {
protected:
    // Face area is 1.7 m x 1.1 m = 1.87 m2 on both lines. TEMPWDRYSUM carries the winter
    // temperature and TEMPDRYSUM the summer one, where -99 stands for a missing value, so a test
    // rates winter alone until it sets a summer condition.
    void SetUp() override {
        o.Portata = o.Portatarip = 10000;
        o.Base = o.Baserip = 1700;
        o.Altezza = o.AltezzaRip = 1100;
        o.COUNTRY = 1;
        o.TEMPWDRYSUM = -5;
        o.TEMPDRYSUM = -99;
    }
    template <class T> T* aggiungi(std::unique_ptr<T> s) {
        // The raw pointer is taken before the move, because the offer owns the section afterwards.
        // It stays usable as long as the section remains in the offer, which lets a test alter a
        // section between two calculations.
        T* p = s.get();
        s->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        return p;
    }
    // Return fan, plate exchanger, supply fan, split after the exchanger.
    Piastre* unitaConRecupero(double potenzaMandata, double potenzaRipresa) {
        ripresa = aggiungi(std::make_unique<Ventilatore>(true, 330, 530, potenzaRipresa));
        Piastre* p = aggiungi(std::make_unique<Piastre>());
        mandata = aggiungi(std::make_unique<Ventilatore>(false, 420, 720, potenzaMandata));
        // The split position counts sections from 0, so 1 is the exchanger, added second.
        o.PosRipresa = 1;
        return p;
    }
    // A supply line only: one fan, no recovery.
    void unitaSenzaRecupero() {
        // A return flow of 0 is what tells the calculation that there is no return line. The
        // ripresa pointer is left as it was.
        o.Portatarip = 0;
        mandata = aggiungi(std::make_unique<Ventilatore>(false, 240, 540, 2.2));
    }
    const double* ingressi(int s) const { return o.Eurovent.Ingressi[s]; }
    const double* risultati(int s) const { return o.Eurovent.Risultati[s]; }
    void tuttiFiniti() const {
        // Every slot of both seasons is checked, including those of a season that is not rated, so
        // a division by zero shows wherever it ends up.
        for (int s = 0; s < 2; ++s) {
            EXPECT_TRUE(std::isfinite(o.Eurovent.PotenzaRiferimento[s]));
            for (double v : o.Eurovent.Ingressi[s])
                EXPECT_TRUE(std::isfinite(v));
            for (double v : o.Eurovent.Risultati[s])
                EXPECT_TRUE(std::isfinite(v));
        }
    }
    COffer o;
    Ventilatore *mandata = nullptr, *ripresa = nullptr;
};

TEST_F(EuroventClass, PlateUnitInWinterIsTheFirstClassWhoseReferencePowerCoversItsFans) {
    unitaConRecupero(3.4, 2.6);
    // The fans take 3.4 + 2.6 = 6.0 kW. Class A+ allows 5.61, too little; class A allows 6.50, so
    // the search stops at index 1 with a ratio of 6.0 / 6.50 = 0.92.
    o.CalcolaClasseEurovent();
    // Inputs: face velocity 10000 / 1.87 / 3600, flow 2.78 m3/s.
    const double atteso[19] = {420,  330,  180,  170, 720, 530, 3.4, 2.6, 75, 1.49,
                               1.49, 2.78, 2.78, -5,  0,   0,   0,   0,   74};
    for (int i = 0; i < 19; ++i)
        EXPECT_DOUBLE_EQ(ingressi(0)[i], atteso[i]) << i;
    // A+ needs 5.61 kW (ratio 1.07); class A needs 3.68 + 2.82 kW.
    EXPECT_EQ(o.Eurovent.Classe[0], 1);
    EXPECT_EQ(o.Eurovent.Modo[0], 1);
    // Slot 0 is the reference power, 1 the mode, 2 the class and 3 fw. Slots 10 and 11 are the
    // supply and return parts, 3.68 + 2.82 = 6.50, and slot 12 is the ratio of absorbed to
    // reference power.
    const double r[13] = {6.5, 1, 1, 11.96, -26.31, -17.54, -60, -50, 35.89, 35.89, 3.68, 2.82, 0.92};
    for (int i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(risultati(0)[i], r[i]) << i;
    // The reference power is also kept unrounded; the 6.5 in result slot 0 is the same figure to
    // two decimals.
    EXPECT_NEAR(o.Eurovent.PotenzaRiferimento[0], 6.5013, 1e-3);
    EXPECT_EQ(o.Eurovent.Classe[1], -1) << "no summer condition";
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" A"));
    EXPECT_EQ(o.GetTestoClasseEurovent(1), QStringLiteral(" N.A."));
}

TEST_F(EuroventClass, LighterFansMakeAPlusAndAnElectricHeaterWidensTheEfficiencyGap) {
    unitaConRecupero(2.6, 1.9);
    // 2.6 + 1.9 = 4.5 kW against the 5.61 of A+ gives 0.80, so the first class tried is already
    // met.
    o.CalcolaClasseEurovent();
    EXPECT_EQ(o.Eurovent.Classe[0], 0);
    EXPECT_DOUBLE_EQ(risultati(0)[12], 0.8);
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" A+"));

    mandata->potenza_ = 3.4;
    ripresa->potenza_ = 2.6;
    // With the fans back at 6.0 kW the unit would be class A again; the electric heater alone
    // moves it to B. It adds 5 points to the efficiency gap on each side, in slots 15 and 16.
    aggiungi(std::make_unique<Fissa>(SezBatteriaElettrica, 400));
    o.CalcolaClasseEurovent();
    // 83 - 75 + 5 points at fw 11.96: A+ 1.18, A 1.01, B 0.87.
    EXPECT_EQ(o.Eurovent.Classe[0], 2);
    EXPECT_DOUBLE_EQ(ingressi(0)[15], 5);
    EXPECT_DOUBLE_EQ(ingressi(0)[16], 5);
    // Three points at fw 11.96, the same gap class A had without the heater: B's lower required
    // efficiency is offset by the 5 added points.
    EXPECT_DOUBLE_EQ(risultati(0)[8], 35.89);
    EXPECT_DOUBLE_EQ(risultati(0)[12], 0.87);
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" B"));
}

TEST_F(EuroventClass, SummerRatingWithTheBypassDrops) {
    unitaConRecupero(2.6, 1.9);
    o.TEMPDRYSUM = 32;
    o.TEMPDEWSUM = 20;
    o.CalcolaClasseEurovent();
    // Winter below -3: both the summer temperature and the dew point are high, so mode 1.
    EXPECT_EQ(o.Eurovent.Modo[1], 1);
    EXPECT_EQ(o.Eurovent.Classe[1], 0);
    // The two bypass drops belong to summer only but share slot 19: the supply one sits in the
    // winter row and the return one in the summer row.
    EXPECT_DOUBLE_EQ(ingressi(0)[19], 60);
    EXPECT_DOUBLE_EQ(ingressi(1)[19], 55);
    // 5.24 + 2.65 = 7.89 kW of reference power, and 4.5 / 7.89 = 0.57.
    const double r[13] = {7.89, 1, 0, 11.96, 19.1, 12.73, -132.25, -126.1, -323.57, 95.76, 5.24, 2.65, 0.57};
    for (int i = 0; i < 13; ++i)
        EXPECT_DOUBLE_EQ(risultati(1)[i], r[i]) << i;
    EXPECT_EQ(o.GetTestoClasseEurovent(1), QStringLiteral(" A+"));
    // Only the dew point falls, from 20 to 12. That is enough to move summer to mode 2 and add the
    // (N) to the text, while the class stays A+.
    o.TEMPDEWSUM = 12;
    o.CalcolaClasseEurovent();
    EXPECT_EQ(o.Eurovent.Modo[1], 2);
    EXPECT_EQ(o.GetTestoClasseEurovent(1), QStringLiteral(" A+(N)"));
    tuttiFiniti();
}

TEST_F(EuroventClass, WithoutHeatRecoveryAColdClimateMeetsNoClassAndAWarmOneNeedsNone) {
    unitaSenzaRecupero();
    o.CalcolaClasseEurovent();
    EXPECT_DOUBLE_EQ(ingressi(0)[12], 0) << "no return line";
    EXPECT_DOUBLE_EQ(ingressi(0)[10], 0);
    // A+ to B give no positive reference power; C 7.95 and D 2.45 times the power.
    EXPECT_EQ(o.Eurovent.Classe[0], 5);
    EXPECT_DOUBLE_EQ(risultati(0)[12], 1.0) << "capped";
    EXPECT_DOUBLE_EQ(risultati(0)[10], 0.9);
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" E"));

    // At 12 degrees the mode is 2 and the same fan meets A+: 2.2 / 2.51 = 0.88.
    o.TEMPWDRYSUM = 12;
    o.CalcolaClasseEurovent();
    EXPECT_EQ(o.Eurovent.Modo[0], 2);
    EXPECT_EQ(o.Eurovent.Classe[0], 0);
    EXPECT_DOUBLE_EQ(risultati(0)[10], 2.51);
    EXPECT_DOUBLE_EQ(risultati(0)[12], 0.88);
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" A+(N)"));
}

TEST_F(EuroventClass, AUnitWithoutFansIsNotRatedInEitherSeason) {
    aggiungi(std::make_unique<Piastre>());
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" N.A.")) << "not calculated yet";
    o.TEMPDRYSUM = 30;
    o.TEMPDEWSUM = 18;
    o.CalcolaClasseEurovent();
    // Index 6 marks a season that was calculated but has no fan to rate. It gives the same text as
    // -1, the value of a season without a condition.
    EXPECT_EQ(o.Eurovent.Classe[0], 6);
    EXPECT_EQ(o.Eurovent.Classe[1], 6);
    EXPECT_DOUBLE_EQ(risultati(0)[2], 6);
    EXPECT_DOUBLE_EQ(o.Eurovent.PotenzaRiferimento[0], 0);
    EXPECT_EQ(o.GetTestoClasseEurovent(0), QStringLiteral(" N.A."));
}

// The winter temperature is missing without a design place, with the 9999
// marker and with the -99 a stored row without it loads: mode 3, stored as 0.
TEST_F(EuroventClass, TheModeFollowsTheWinterTemperature) {
    unitaConRecupero(3.4, 2.6);
    // Mode 1 reaches up to and including 9 degrees, and 9.01 already gives mode 2. In the last row
    // a TIPOEUROVENT of 2 overrides the mode 1 that -5 degrees would give. Modes 2 and 3 add (N)
    // and (H) to the text.
    const struct {
        double tw;
        int country, forzato, modo;
        const char* testo;
    } casi[] = {{9, 1, 0, 1, " A+"},     {9.01, 1, 0, 2, " A(N)"}, {9999, 1, 0, 3, " A(H)"},
                {-99, 1, 0, 3, " A(H)"}, {0, -1, 0, 3, " A(H)"},   {0, 1, 0, 1, " A"},
                {-5, 1, 2, 2, " A(N)"}};
    for (const auto& c : casi) {
        o.TEMPWDRYSUM = c.tw;
        o.COUNTRY = c.country;
        o.TIPOEUROVENT = c.forzato;
        o.CalcolaClasseEurovent();
        EXPECT_EQ(o.Eurovent.Modo[0], c.modo) << c.tw << " " << c.country;
        EXPECT_EQ(o.GetTestoClasseEurovent(0), QString::fromLatin1(c.testo)) << c.tw << " " << c.country;
        if (c.modo == 3) {
            EXPECT_DOUBLE_EQ(ingressi(0)[13], 0);
            EXPECT_DOUBLE_EQ(risultati(0)[3], 8.1) << "fw of 0 degrees, never of -99";
            EXPECT_DOUBLE_EQ(ingressi(0)[2], 0) << "recovery drops count as 0";
        }
    }
}

TEST_F(EuroventClass, RecirculationSharesOfAnExchangerWhoseFlowsChanged) {
    Piastre* p = unitaConRecupero(3.4, 2.6);
    // A selection flow of 7000 against 10000 gives a share of 1 - 0.7 = 0.3 on both sides. A
    // selection flow of 0 gives 1, which the supply side limits to 0.85. A positive verifica is
    // taken directly, under the same supply limit.
    p->verifica = -1;
    p->ripresaSelezione = 7000;
    o.CalcolaClasseEurovent();
    EXPECT_DOUBLE_EQ(ingressi(0)[14], 0.3);
    EXPECT_DOUBLE_EQ(ingressi(0)[17], 0.3);
    p->ripresaSelezione = 0;
    o.CalcolaClasseEurovent();
    EXPECT_DOUBLE_EQ(ingressi(0)[14], 0.85) << "supply share capped";
    EXPECT_DOUBLE_EQ(ingressi(0)[17], 1);
    p->verifica = 0.9;
    o.CalcolaClasseEurovent();
    EXPECT_DOUBLE_EQ(ingressi(0)[14], 0.85);
    EXPECT_DOUBLE_EQ(ingressi(0)[17], 0.9);
}

TEST_F(EuroventClass, ZeroFlowsSizesAndPowersGiveFiniteFigures) {
    unitaConRecupero(0, 0);
    o.TEMPDRYSUM = 28;
    o.TEMPDEWSUM = 5;
    const struct {
        int portata;
        short base;
        double pressione;
    } casi[] = {{0, 1700, 720}, {10000, 0, 720}, {0, 0, 0}, {10000, 1700, 0}};
    for (const auto& c : casi) {
        o.Portata = o.Portatarip = c.portata;
        o.Base = o.Baserip = c.base;
        mandata->totale_ = ripresa->totale_ = c.pressione;
        o.CalcolaClasseEurovent();
        tuttiFiniti();
        // With fans present the class must stay between A+ and E even when every input is 0; index
        // 6 is kept for units without fans.
        EXPECT_GE(o.Eurovent.Classe[0], 0);
        EXPECT_LE(o.Eurovent.Classe[0], 5);
        if (c.portata == 0 || c.pressione == 0) {
            EXPECT_EQ(o.Eurovent.Classe[0], 5) << "no reference power: nothing met";
        }
    }
}

// The grid lines: a heading, the inputs, the results; the correction
// figures only for a season rated A+ to D, without fw in mode 3.
TEST_F(EuroventClass, TheDetailLinesOfBothSeasons) {
    unitaConRecupero(2.6, 1.9);
    o.TEMPDRYSUM = 32;
    o.TEMPDEWSUM = 20;
    o.CalcolaClasseEurovent();
    grid::GridParam g(2, 1);
    o.FillGrigliaEurovent(g, 1);
    // Title, season heading, input heading, 14 inputs, share, two heater
    // lines, return efficiency, two bypass lines, results heading, total,
    // mode, class, 10 corrections.
    ASSERT_EQ(g.rowCount(), 2 + 37);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.value(8, 2), QStringLiteral("180")) << "supply recovery drop";
    EXPECT_EQ(g.value(20, 2), QStringLiteral("0.00 (0%)"));
    EXPECT_EQ(g.value(21, 3), QStringLiteral("No"));
    EXPECT_EQ(g.value(24, 2), QString()) << "bypass lines in the summer column only";
    EXPECT_EQ(g.value(24, 3), QStringLiteral("60"));
    EXPECT_EQ(g.value(25, 3), QStringLiteral("55"));
    EXPECT_EQ(g.value(27, 3), QStringLiteral("7.89"));
    EXPECT_EQ(g.value(39, 2), QStringLiteral("0.8"));
    EXPECT_EQ(g.value(39, 3), QStringLiteral("0.57"));

    o.TEMPWDRYSUM = 9999;
    o.CalcolaClasseEurovent();
    grid::GridParam h(2, 1);
    // A second argument of 0 gives the winter column alone, though the summer condition is still
    // set.
    o.FillGrigliaEurovent(h, 0);
    EXPECT_EQ(h.colCount(), 2);
    // Counted from the end, because the bypass lines are absent here: fw is the first of the ten
    // correction lines.
    EXPECT_EQ(h.value(h.rowCount() - 9, 2), QStringLiteral("-")) << "no fw without a winter temperature";

    // This appends another supply fan to the unit already built, and mandata now points to the new
    // one. Its zero pressure leaves no class met, so of the 37 lines the two bypass and ten
    // correction lines drop out, leaving 25.
    unitaSenzaRecupero();
    mandata->totale_ = 0;
    o.CalcolaClasseEurovent();
    grid::GridParam k(2, 1);
    o.FillGrigliaEurovent(k, 0);
    EXPECT_EQ(k.rowCount(), 2 + 25) << "no correction lines without a class";
}

} // namespace
} // namespace zantest
