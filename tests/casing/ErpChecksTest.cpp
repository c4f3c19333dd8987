// The ErP figures and the Ecodesign tiers, checked against the formulas of
// Annex III of Regulation (EU) 1253/2014 on fake units: a 10,000 m3/h unit
// with plate exchanger and two fans, run-around coils, a supply-only unit.
#include "casing/ErpData.h"
#include "platform/ui/Clock.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zantest {
namespace {

// A fan with the figures of a plug fan of the size.
class Ventola : public Fissa, public IVentilatoreErP {
public:
    Ventola(double potenza, double pressione, bool ripresa)
        : Fissa(SezVentilatore, 1400), P(potenza), pt(pressione) {
        VentilatoreRipresa = ripresa ? 1 : 0;
        IsSezRipresa = ripresa ? 1 : 0;
    }
    double GetPotenzaAssorbita() const override { return P; }
    double GetPressioneTotale() const override { return pt; }
    double GetPressioneParte1() const override { return pt * 0.7; }
    double GetPressioneParte2() const override { return pt * 0.3; }
    int GetAnnoDati() const override { return anno; }
    double GetPressioneSFP1() const override { return pSfp1; }
    double GetPressioneSFP2() const override { return pSfp2; }
    double GetPotenzaSFP1() const override { return w1; }
    double GetPotenzaSFP2() const override { return w2; }
    double GetPortataVentilatore() const override { return portata; }
    double GetRendimentoVentilatore() const override { return rendimento; }
    double GetFattoreK1() const override { return k1; }
    double GetFattoreK2() const override { return k2; }
    double GetFattoreKd() const override { return kd; }
    int GetTipoAzionamento() const override { return azionamento; }
    int GetMarcatore1() const override { return 0; }
    int GetMarcatore2() const override { return 0; }
    bool IsZiehlSerie2() const override { return false; }
    bool HasRendimentoSistema() const override { return sistema; }
    double P, pt;
    int anno = 2016;
    double pSfp1 = 0, pSfp2 = 0, w1 = 0, w2 = 0, portata = 0;
    double rendimento = 60, k1 = 0.95, k2 = 0.92, kd = 0.96;
    int azionamento = 1;
    bool sistema = false;
};

class Scambiatore : public Fissa, public IRecuperatoreErP {
public:
    explicit Scambiatore(double e) : Fissa(SezRecuperatoreStatico, 1800), eff(e) {}
    double GetPerditaCaricoErP(int kind, int) const override { return kind == 2 ? 140 : 135; }
    double GetRendimento() const override { return eff; }
    bool HasFiltroProprio(bool) const override { return false; }
    double eff;
};

class BatteriaRecupero : public Fissa, public IBatteriaRecuperoErP {
public:
    BatteriaRecupero(double e, bool ripresa) : Fissa(SezBatteriaRecupero, 600), eff(e) {
        IsSezRipresa = ripresa;
    }
    bool IsRecuperoCalore() const override { return true; }
    double GetPerditaRecuperoLato(int lato) const override { return lato == 0 ? 110 : 105; }
    double GetEfficienzaRecupero() const override { return eff; }
    double GetEfficienzaLato(int lato) const override { return lato == 0 ? lato0 : lato1; }
    double eff;
    double lato0 = 0, lato1 = 0; // the pair's efficiency of each air stream, fractions
};

// A section that heats its air by the given power (kW).
class Riscaldatore : public Fissa, public IRiscaldamentoErP {
public:
    explicit Riscaldatore(double kw, bool valida = true)
        : Fissa(SezBatteriaCalda, 500), potenza(kw), valida_(valida) {}
    bool IsValida() override { return valida_; }
    double GetPotenzaRiscaldamento() const override { return potenza; }
    double potenza;
    bool valida_;
};

class Impostazioni : public IImpostazioniOfferta {
public:
    explicit Impostazioni(int v) : valid(v) {}
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return {}; }
    int Version() const override { return -1; }
    QString Release() const override { return QStringLiteral("N.A."); }
    QString ExportPath() const override { return {}; }
    QString ExportPathJov() const override { return {}; }
    int Erp2016Valid() const override { return valid; }
    int valid;
};

QDateTime giorno(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Annex III: the SFPint limit of a bidirectional unit with heat recovery.
double limiteAnnex(bool tier2018, bool runAround, double eta, double q, double F) {
    const double base = runAround ? (tier2018 ? 0.68 : 0.63) : (tier2018 ? 0.73 : 0.67);
    const double E = (eta / 100 - base) * 3000;
    const double sotto = runAround ? (tier2018 ? 1600 : 1700) : (tier2018 ? 1100 : 1200);
    return q < 2 ? sotto + E - 300 * q / 2 - F : sotto - 300 + E - F;
}

class ErpChecks : public ::testing::Test {
protected:
    explicit ErpChecks(int erp2016Valid = 0) : o(std::make_shared<Impostazioni>(erp2016Valid)) {}
    template <class T> T* add(std::unique_ptr<T> s) {
        T* p = s.get();
        s->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        return p;
    }
    // Supply fan, plate exchanger, return fan; 10,000 m3/h on both sides.
    void unitaConScambiatore(double eff, int portata = 10000) {
        o.Portata = o.Portatarip = portata;
        mandata = add(std::make_unique<Ventola>(3.2, 850, false));
        add(std::make_unique<Scambiatore>(eff));
        ripresa = add(std::make_unique<Ventola>(2.6, 600, true));
        o.PosRipresa = 1;
    }
    COffer o;
    Ventola* mandata = nullptr;
    Ventola* ripresa = nullptr;
};

class ErpChecksProroga : public ErpChecks {
protected:
    ErpChecksProroga() : ErpChecks(1) {}
};

// SFPint = dp_int / eta_fan on each side: the exchanger's drops over the
// fans' system efficiencies (q x pt / P).
TEST_F(ErpChecks, SfpIntIsTheInternalDropOverTheFanSystemEfficiency) {
    unitaConScambiatore(75);
    const double q = 10000 / 3600.0;
    const double etaM = q * 850 / 3200, etaR = q * 600 / 2600;
    const double sfp = o.CalcolaDatiErP(0, 0);
    EXPECT_NEAR(o.DatiErP[5], etaM, 1e-9);
    EXPECT_NEAR(o.DatiErP[9], etaR, 1e-9);
    EXPECT_NEAR(o.DatiErP[0], 140 / etaM, 1e-9);
    EXPECT_NEAR(o.DatiErP[1], 135 / etaR, 1e-9);
    EXPECT_NEAR(sfp, 140 / etaM + 135 / etaR, 1e-9);
    EXPECT_EQ(o.DatiErP[12], sfp);
    EXPECT_NEAR(o.DatiErP[7], 850, 1e-9);
    // Given corrections enter the internal drops.
    EXPECT_NEAR(o.CalcolaDatiErP(60, 40), 200 / etaM + 175 / etaR, 1e-9);
}

// The limits of both tiers with the E and F terms (no filter correction:
// F = 200 + 160 in 2016, 190 + 150 in 2018), below, at and above 2 m3/s.
TEST_F(ErpChecks, LimitsFollowAnnexThree) {
    const struct {
        double eff;
        int portata; // each side, m3/h
        bool met2016, met2018;
    } cases[] = {
        {75, 10000, true, true},  // q 2.78: constant form
        {75, 7200, true, false},  // q exactly 2: constant form, SFPint 556 over 520
        {75, 5000, true, false},  // q 1.39: the flow term, SFPint 801 over 612
        {70, 10000, true, false}, // below the 2018 minimum of 73 %
        {66.9, 10000, false, false},
    };
    for (const auto& c : cases) {
        o.ClearSezioni();
        unitaConScambiatore(c.eff, c.portata);
        const double q = c.portata / 3600.0;
        EXPECT_EQ(o.CheckErP2016(), c.met2016) << c.eff << " " << c.portata;
        EXPECT_NEAR(o.LimiteSFP2016, c.eff >= 67 ? limiteAnnex(false, false, c.eff, q, 360) : 0, 1e-9);
        EXPECT_EQ(o.CheckErP2018(), c.met2018) << c.eff << " " << c.portata;
        EXPECT_NEAR(o.LimiteSFP2018, c.eff >= 73 ? limiteAnnex(true, false, c.eff, q, 340) : 0, 1e-9);
        EXPECT_NEAR(o.EfficienzaErP, c.eff, 1e-12);
    }
}

// A SFPint that rounds to the limit meets it (the regulation: at or below),
// in both tiers.
TEST_F(ErpChecks, SfpIntAtTheLimitMeetsBothTiers) {
    const double q = 10000 / 3600.0;
    for (bool tier2018 : {false, true}) {
        o.ClearSezioni();
        unitaConScambiatore(80);
        const double limite = limiteAnnex(tier2018, false, 80, q, tier2018 ? 340 : 360);
        // The supply fan's power that puts SFPint 0.001 above the limit.
        const double etaR = q * 600 / 2600;
        mandata->P = (limite + 0.001 - 135 / etaR) * q * 850 / (140 * 1000);
        EXPECT_NEAR(o.CalcolaDatiErP(0, 0), limite + 0.001, 1e-9);
        EXPECT_TRUE(tier2018 ? o.CheckErP2018() : o.CheckErP2016()) << tier2018;
        mandata->P *= 1.001;
        EXPECT_FALSE(tier2018 ? o.CheckErP2018() : o.CheckErP2016()) << tier2018;
    }
}

TEST_F(ErpChecks, RunAroundCoilsUseTheirOwnTerms) {
    o.Portata = o.Portatarip = 10000;
    add(std::make_unique<Ventola>(3.2, 850, false));
    add(std::make_unique<BatteriaRecupero>(70, false));
    add(std::make_unique<BatteriaRecupero>(70, true));
    add(std::make_unique<Ventola>(2.6, 600, true));
    o.PosRipresa = 1;
    ASSERT_EQ(o.IsUnitaConRecupero(), 1);
    EXPECT_EQ(o.NumBatterieRecuperoErP, 2);
    const double q = 10000 / 3600.0;
    EXPECT_TRUE(o.CheckErP2016());
    EXPECT_NEAR(o.LimiteSFP2016, limiteAnnex(false, true, 70, q, 360), 1e-9);
    EXPECT_TRUE(o.CheckErP2018());
    EXPECT_NEAR(o.LimiteSFP2018, limiteAnnex(true, true, 70, q, 340), 1e-9);
    // Below the run-around minimum of 68 % the 2018 tier fails.
    o.ClearSezioni();
    add(std::make_unique<BatteriaRecupero>(65, false));
    add(std::make_unique<BatteriaRecupero>(65, true));
    EXPECT_FALSE(o.CheckErP2018());
    EXPECT_EQ(o.LimiteSFP2018, 0);
}

// The figures beside the block: each line's heating power (the sections
// before the return split are the return line; an invalid section and a
// figure that is no number count nothing) and each air stream's recovery
// efficiency, from the first pair section that knows it, or from the
// exchanger. A unit that does not recover heat has no efficiency, and each
// fill starts from nothing.
TEST_F(ErpChecks, HeatingPowersByLineAndRecoveryEfficienciesBySide) {
    o.Portata = o.Portatarip = 10000;
    add(std::make_unique<Ventola>(2.6, 600, true));
    add(std::make_unique<Riscaldatore>(2.5));
    auto* coppiaRipresa = add(std::make_unique<BatteriaRecupero>(70, true));
    auto* coppiaMandata = add(std::make_unique<BatteriaRecupero>(70, false));
    add(std::make_unique<Riscaldatore>(20));
    add(std::make_unique<Riscaldatore>(15.5));
    add(std::make_unique<Riscaldatore>(7, false));
    add(std::make_unique<Riscaldatore>(std::nan("")));
    add(std::make_unique<Ventola>(3.2, 850, false));
    o.PosRipresa = 3;
    coppiaRipresa->lato1 = 0.58; // the first knows the return side only
    coppiaMandata->lato0 = 0.62;
    coppiaMandata->lato1 = 0.57;
    ASSERT_EQ(o.IsUnitaConRecupero(), 1);
    o.CalcolaDatiErP(0, 0);
    EXPECT_DOUBLE_EQ(o.PotenzaRiscaldamentoMandata, 35.5);
    EXPECT_DOUBLE_EQ(o.PotenzaRiscaldamentoRipresa, 2.5);
    EXPECT_DOUBLE_EQ(o.EfficienzaRecuperoMandata, 0.62);
    EXPECT_DOUBLE_EQ(o.EfficienzaRecuperoRipresa, 0.58);

    // One pair section alone recovers nothing in this layout.
    o.RemoveSezione(2);
    ASSERT_EQ(o.IsUnitaConRecupero(), 0);
    o.CalcolaDatiErP(0, 0);
    EXPECT_EQ(o.EfficienzaRecuperoMandata, 0);
    EXPECT_EQ(o.EfficienzaRecuperoRipresa, 0);

    // An exchanger gives its one efficiency as the supply side's.
    o.ClearSezioni();
    unitaConScambiatore(75);
    o.CalcolaDatiErP(0, 0);
    EXPECT_DOUBLE_EQ(o.EfficienzaRecuperoMandata, 0.75);
    EXPECT_EQ(o.EfficienzaRecuperoRipresa, 0);
    EXPECT_EQ(o.PotenzaRiscaldamentoMandata, 0);
    EXPECT_EQ(o.PotenzaRiscaldamentoRipresa, 0);
}

// Run-around coils below, at and above 2 m3/s: their own E bases (0.63,
// 0.68) and constants (1700/1400, 1600/1300).
TEST_F(ErpChecks, RunAroundLimitsByFlow) {
    for (int portata : {5000, 7200, 10000}) {
        o.ClearSezioni();
        o.Portata = o.Portatarip = portata;
        add(std::make_unique<Ventola>(3.2, 850, false));
        add(std::make_unique<BatteriaRecupero>(72, false));
        add(std::make_unique<BatteriaRecupero>(72, true));
        add(std::make_unique<Ventola>(2.6, 600, true));
        o.PosRipresa = 1;
        const double q = portata / 3600.0;
        o.CheckErP2016();
        EXPECT_NEAR(o.LimiteSFP2016, limiteAnnex(false, true, 72, q, 360), 1e-9) << portata;
        o.CheckErP2018();
        EXPECT_NEAR(o.LimiteSFP2018, limiteAnnex(true, true, 72, q, 340), 1e-9) << portata;
    }
}

// A supply-only unit: limits 250 and 230; without a filter correction its
// SFPint does not apply (-1), which counts as met.
TEST_F(ErpChecks, UnidirectionalUnitLimits) {
    o.Portata = 6000;
    add(std::make_unique<Ventola>(3.2, 850, false));
    EXPECT_EQ(o.IsUnitaConRecupero(), 0);
    EXPECT_TRUE(o.CheckErP2016());
    EXPECT_EQ(o.LimiteSFP2016, 250);
    EXPECT_TRUE(o.CheckErP2018());
    EXPECT_EQ(o.LimiteSFP2018, 230);
    EXPECT_EQ(o.DatiErP[12], -1);
}

// Annex III fan efficiency: 6.2 ln P + 35 (2016) and + 42 (2018) up to
// 30 kW, 56.1 and 63.1 above.
TEST_F(ErpChecks, FanEfficiencyTargets) {
    const struct {
        double P, rendimento;
        short atteso;
    } cases[] = {
        {3.2, 60, 2},              // 60 x 0.95 x 0.92 x 0.96 = 50.3 >= 49.2
        {3.2, 52, 1},              // 43.6: only the 2016 target of 42.2
        {3.2, 45, 0}, {45, 75, 2}, // above 30 kW the targets are fixed: 75.4 >= 63.1
        {45, 60, 1},               // 60.3
        {0, 90, 0},                // no absorbed power
    };
    for (const auto& c : cases) {
        Ventola v(c.P, 800, false);
        v.rendimento = c.rendimento;
        v.kd = c.P > 30 ? 1.15 : 0.96;
        EXPECT_EQ(o.CheckRendimentoVentilatoreErP(&v), c.atteso) << c.P << " " << c.rendimento;
        if (c.P > 0) {
            const double target = c.P <= 30 ? 6.2 * std::log(c.P) + 42 : 63.1;
            EXPECT_NEAR(o.RendimentoTargetErP, target, 1e-9);
            EXPECT_NEAR(o.RendimentoVentilatoreErP, 0.95 * c.rendimento * 0.92 * v.kd, 1e-9);
        }
    }
    // Drive kinds 3, 4 and 478 take the stored efficiency with a system efficiency.
    Ventola v(3.2, 800, false);
    v.azionamento = 478;
    v.sistema = true;
    v.rendimento = 55;
    EXPECT_EQ(o.CheckRendimentoVentilatoreErP(&v), 2);
    EXPECT_NEAR(o.RendimentoVentilatoreErP, 55, 1e-12);
}

// The date switch: 2016 tier until 10 November 2017, both tiers from 11
// November; with ERP2016VALID the 2016 tier keeps applying until 2099.
TEST_F(ErpChecks, TierByDate) {
    unitaConScambiatore(70);
    {
        ScopedFixedClock clock(QDateTime(QDate(2017, 11, 10), QTime(23, 59)));
        EXPECT_FALSE(o.IsErP2016Valido());
        EXPECT_EQ(o.GetLivelloErP(), 1);
    }
    {
        ScopedFixedClock clock(giorno(2017, 11, 11));
        EXPECT_TRUE(o.IsErP2016Valido());
        EXPECT_EQ(o.GetLivelloErP(), 0);
    }
    o.ClearSezioni();
    unitaConScambiatore(75);
    ScopedFixedClock clock(giorno(2024, 3, 1));
    EXPECT_EQ(o.GetLivelloErP(), 2);
    o.ECO = 0;
    EXPECT_EQ(o.GetLivelloErP(), 0);
    o.ECO = 1;
    mandata->anno = 2014; // fan data before 2015
    EXPECT_EQ(o.GetLivelloErP(), 0);
}

TEST_F(ErpChecksProroga, Erp2016ValidKeepsThe2016TierUntil2099) {
    unitaConScambiatore(70);
    {
        ScopedFixedClock clock(giorno(2024, 3, 1));
        EXPECT_FALSE(o.IsErP2016Valido());
        EXPECT_EQ(o.GetLivelloErP(), 1);
    }
    ScopedFixedClock clock(giorno(2099, 1, 1));
    EXPECT_TRUE(o.IsErP2016Valido());
    EXPECT_EQ(o.GetLivelloErP(), 0);
}

TEST_F(ErpChecks, SupplyOnlyUnitTierByFanEfficiency) {
    o.Portata = 6000;
    Ventola* v = add(std::make_unique<Ventola>(3.2, 850, false));
    ScopedFixedClock prima(giorno(2017, 6, 1));
    v->rendimento = 52; // meets only the 2016 fan target
    EXPECT_EQ(o.GetLivelloErP(), 1);
    v->rendimento = 60;
    EXPECT_EQ(o.GetLivelloErP(), 2);
    v->rendimento = 45;
    EXPECT_EQ(o.GetLivelloErP(), 0);
}

// The SFP kinds: plain sums of the fans' powers over the supply flow, the
// corrected sum, a fan's own figure; zero flows and a zero x give finite figures.
TEST_F(ErpChecks, SfpKinds) {
    o.Portata = 9000;
    o.Portatarip = 12000;
    Ventola* a = add(std::make_unique<Ventola>(3.2, 850, false));
    Ventola* b = add(std::make_unique<Ventola>(2.6, 600, true));
    a->w1 = a->w2 = 3200.004;
    b->w1 = 2600;
    b->w2 = 2500;
    a->pSfp1 = 120;
    a->pSfp2 = 300;
    a->SetPosizione(1);
    b->SetPosizione(2);
    b->portata = 12000;
    const double q = 9000 / 3600.0;
    EXPECT_NEAR(o.CalcolaSFP(0, -1), (3200 + 2500) / q, 1e-9);
    EXPECT_NEAR(o.CalcolaSFP(2, -1), (3200 + 2600) / q, 1e-9);
    EXPECT_NEAR(o.CalcolaSFP(4, -1), (3200 + 2600) / (12000 / 3600.0), 1e-9);
    EXPECT_NEAR(o.CalcolaSFP(0, 2), 2500 / (12000 / 3600.0), 1e-9);
    const double x = 850 - 300 + 120, r = (x - 120) / x, c = 1.9518 * std::exp(-0.707 * r);
    EXPECT_NEAR(o.CalcolaSFP(1, -1), (3200 * r * c + 2500) / q, 1e-9);
    // x = 0: the correction stays 1.
    a->pt = 300 - 120;
    EXPECT_NEAR(o.CalcolaSFP(1, -1), (3200 + 2500) / q, 1e-9);
    o.Portata = 0;
    o.Portatarip = 0;
    for (int kind : {0, 1, 2, 3, 4, 10, 11})
        EXPECT_EQ(o.CalcolaSFP(kind, -1), 0) << kind;
}

// A mixing box of type 8 that takes no air of its own.
class CameraMiscela : public Fissa, public IPortataSezioneErP {
public:
    CameraMiscela() : Fissa(SezCameraMiscela3, 900) {}
    double GetPortataAria() const override { return 0; }
};

// A return fan working through a type-8 box at the return split makes one
// system with the supply fan; without a split no section is at the split.
TEST_F(ErpChecks, ReturnFanCombinesOnlyThroughTheBoxAtTheReturnSplit) {
    o.Portata = o.Portatarip = 10000;
    add(std::make_unique<Ventola>(2.6, 600, true));
    add(std::make_unique<Ventola>(3.2, 850, false));
    add(std::make_unique<CameraMiscela>());
    const double q = 10000 / 3600.0;
    const struct {
        int split;
        double potenza, rendimento, somma;
    } cases[] = {
        {-1, 3.2, q * 850 / 3200, 850},
        {2, 5.8, (850 + 600) * q / 5800, 1450},
    };
    for (const auto& c : cases) {
        o.PosRipresa = c.split;
        o.CalcolaDatiErP(0, 0);
        EXPECT_NEAR(o.DatiErP[6], c.potenza, 1e-12) << c.split;
        EXPECT_NEAR(o.DatiErP[5], c.rendimento, 1e-12) << c.split;
        EXPECT_NEAR(o.DatiErP[7], c.somma, 1e-9) << c.split;
    }
}

// Zero flows and powers: neutral figures, never NaN or infinity.
TEST_F(ErpChecks, ZeroFlowAndPowerGiveNeutralFigures) {
    unitaConScambiatore(75, 0);
    mandata->P = 0;
    const double sfp = o.CalcolaDatiErP(0, 0);
    EXPECT_TRUE(std::isfinite(sfp));
    EXPECT_EQ(o.DatiErP[5], 0);
    EXPECT_EQ(o.DatiErP[1], 9999); // the return fan has no efficiency at zero flow
    ripresa->P = 0;
    o.CalcolaDatiErP(0, 0);
    EXPECT_EQ(o.DatiErP[1], 9999);
    EXPECT_FALSE(o.CheckErP2016());
    for (double v : o.DatiErP)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(o.LimiteSFP2016));
}

// A filter whose options the test sets.
class Filtro : public Fissa {
public:
    Filtro(int tipo, bool ripresa, std::map<int, int> valori = {})
        : Fissa(tipo, 600), opzioni(std::move(valori)) {
        IsSezRipresa = ripresa;
    }
    int GetValoreAccessorio(int opzione) const override {
        auto it = opzioni.find(opzione);
        return it == opzioni.end() ? -1 : it->second;
    }
    std::map<int, int> opzioni;
};

// A plate exchanger with filters of its own; option 15 the supply filter's.
class ScambiatoreFiltri : public Scambiatore {
public:
    ScambiatoreFiltri(bool mandata, bool ripresa, int opzione15)
        : Scambiatore(75), filtroMandata(mandata), filtroRipresa(ripresa), opzione(opzione15) {}
    bool HasFiltroProprio(bool lato) const override { return lato ? filtroRipresa : filtroMandata; }
    int GetValoreAccessorio(int o) const override { return o == 15 ? opzione : -1; }
    bool filtroMandata, filtroRipresa;
    int opzione;
};

// The temporary filter: a bank of 2.5 m2 for the flow of its side.
class BancoProva : public CBaseSect, public IBancoFiltriErP {
public:
    explicit BancoProva(int tipo) { IdSezione = tipo; }
    void SetCodiceFiltro(int c) override { codice = c; }
    void CalcBancoFiltrante() override { area = 2.5; }
    double GetAreaFiltrante() const override { return area; }
    double GetPortataCalcolo() const override {
        return Posizione == 99 ? Offerta->Portata : Offerta->Portatarip;
    }
    int codice = 0;
    double area = 0;
};

// The filter corrections read the demo catalogue's reference drops.
class ErpFilterCorrections : public ModelFixture {};

// With both corrections F is 0: the 2016 limit is E + 900.
TEST_F(ErpFilterCorrections, CorrectionsRemoveTheFilterTerm) {
    COffer o;
    o.Portata = o.Portatarip = 10000;
    o.IDMacchina = 3;
    o.IDAhuRip = 4;
    o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoProva>(tipo); };
    auto add = [&](std::unique_ptr<CBaseSect> s) {
        s->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    };
    add(std::make_unique<Filtro>(SezFiltroCellaTasca, false, std::map<int, int>{{11, 27}}));
    add(std::make_unique<Ventola>(3.2, 850, false));
    add(std::make_unique<Scambiatore>(75));
    add(std::make_unique<Filtro>(SezFiltroCella, true));
    add(std::make_unique<Ventola>(2.6, 600, true));
    o.PosRipresa = 2;
    EXPECT_TRUE(o.CheckErP2016());
    EXPECT_NEAR(o.LimiteSFP2016, 240 + 900, 1e-9);
    EXPECT_TRUE(o.CheckErP2018());
    EXPECT_NEAR(o.LimiteSFP2018, 60 + 800, 1e-9);
    // The corrections enter the internal drops.
    const double q = 10000 / 3600.0, v = 10000 / 2.5 / 3600;
    const double a = 135 - (1.5 - v) * 90, b = 62 - (1.5 - v) * 44;
    EXPECT_NEAR(o.DatiErP[12], (140 + a) / (q * 850 / 3200) + (135 + b) / (q * 600 / 2600), 1e-9);
}

// Annex III's F: 200 [190] without the supply (fine) filter, 160 [150]
// without the return (medium) filter, on the 75 % plate unit at 2.78 m3/s.
TEST_F(ErpFilterCorrections, FilterTermByMissingFilter) {
    const struct {
        bool filtroMandata, filtroRipresa;
        double F2016, F2018;
    } cases[] = {
        {true, true, 0, 0}, {true, false, 160, 150}, {false, true, 200, 190}, {false, false, 360, 340}};
    for (const auto& c : cases) {
        COffer o;
        o.Portata = o.Portatarip = 10000;
        o.IDMacchina = 3;
        o.IDAhuRip = 4;
        o.PosRipresa = 2;
        o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoProva>(tipo); };
        auto add = [&](std::unique_ptr<CBaseSect> s) {
            s->Offerta = &o;
            ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        };
        const auto filtroO = [](bool filtro, int tipo, bool ripresa) -> std::unique_ptr<CBaseSect> {
            if (filtro) return std::make_unique<Filtro>(tipo, ripresa);
            return std::make_unique<Fissa>(SezPlenum, 600);
        };
        add(filtroO(c.filtroMandata, SezFiltroAssoluto, false));
        add(std::make_unique<Ventola>(3.2, 850, false));
        add(std::make_unique<Scambiatore>(75));
        add(filtroO(c.filtroRipresa, SezFiltroCella, true));
        add(std::make_unique<Ventola>(2.6, 600, true));
        o.CheckErP2016();
        EXPECT_NEAR(o.LimiteSFP2016, 240 + 900 - c.F2016, 1e-9) << c.filtroMandata << c.filtroRipresa;
        o.CheckErP2018();
        EXPECT_NEAR(o.LimiteSFP2018, 60 + 800 - c.F2018, 1e-9) << c.filtroMandata << c.filtroRipresa;
    }
}

TEST_F(ErpFilterCorrections, QualifyingFiltersAndTheirDrops) {
    COffer o;
    o.Portata = o.Portatarip = 10000;
    o.IDMacchina = 3;
    o.IDAhuRip = 4;
    o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoProva>(tipo); };
    // v = 10000 / 2.5 / 3600 = 1.11 m/s: between the 1 and 1.5 m/s columns.
    const double v = 10000 / 2.5 / 3600;
    const double mandata = 135 - (1.5 - v) * 2 * (135 - 90), ripresa = 62 - (1.5 - v) * 2 * (62 - 40);
    const struct {
        int tipo;
        bool lineaRipresa;
        std::map<int, int> valori;
        double attesaMandata, attesaRipresa;
    } cases[] = {
        {SezFiltroCella, false, {{1, 659}}, mandata, 0}, {SezFiltroCella, false, {{1, 602}}, 0, 0},
        {SezFiltroTasca, false, {{6, 494}}, mandata, 0}, {SezFiltroCellaTasca, false, {{11, 27}}, mandata, 0},
        {SezFiltroCellaTasca, false, {{11, 26}}, 0, 0},  {SezFiltroCarbone, false, {}, mandata, 0},
        {SezFiltroAssoluto, false, {}, mandata, 0},      {SezFiltroRotativo, false, {}, 0, 0},
        {SezFiltroRotativo, true, {}, 0, ripresa},       {SezFiltroCella, true, {{1, 659}}, 0, ripresa},
    };
    for (const auto& c : cases) {
        o.ClearSezioni();
        auto f = std::make_unique<Filtro>(c.tipo, c.lineaRipresa, c.valori);
        f->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(f)));
        EXPECT_NEAR(o.GetPerditaFiltroMandataErP(), c.attesaMandata, 1e-9) << c.tipo;
        EXPECT_NEAR(o.GetPerditaFiltroRipresaErP(), c.attesaRipresa, 1e-9) << c.tipo;
    }
    // An exchanger's own filters stand for the filters of both sides, on
    // whichever line the exchanger is drawn; the supply one with option 15 set.
    const struct {
        bool lineaRipresa, filtroMandata, filtroRipresa;
        int opzione15;
        double attesaMandata, attesaRipresa;
    } scambiatori[] = {
        {false, true, false, 1, mandata, 0}, {true, true, false, 1, mandata, 0},
        {true, true, false, -1, 0, 0},       {true, false, true, -1, 0, ripresa},
        {false, false, true, 1, 0, ripresa},
    };
    for (const auto& c : scambiatori) {
        o.ClearSezioni();
        auto s = std::make_unique<ScambiatoreFiltri>(c.filtroMandata, c.filtroRipresa, c.opzione15);
        s->IsSezRipresa = c.lineaRipresa;
        s->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(s)));
        EXPECT_NEAR(o.GetPerditaFiltroMandataErP(), c.attesaMandata, 1e-9) << c.lineaRipresa << c.opzione15;
        EXPECT_NEAR(o.GetPerditaFiltroRipresaErP(), c.attesaRipresa, 1e-9) << c.lineaRipresa << c.opzione15;
    }
    // No return machine: no return correction.
    o.IDAhuRip = -1;
    EXPECT_EQ(o.GetPerditaFiltroRipresaErP(), 0);
    // Without a bank the correction is 0.
    o.CreaFiltroErP = [](int) { return std::make_unique<Fissa>(SezFiltroCellaTasca, 600); };
    o.ClearSezioni();
    ASSERT_TRUE(o.InsertSezione(0, std::make_unique<Filtro>(SezFiltroAssoluto, false)));
    EXPECT_EQ(o.GetPerditaFiltroMandataErP(), 0);
}

// A filter on a side whose reference filter gives no drop leaves the figures
// without it, whatever the filter's class; a reference filter that sizes its
// bank, or a side without filters or without a machine, does not.
TEST_F(ErpFilterCorrections, MissingReferenceDropOfAFilteredSide) {
    const struct {
        int tipo;
        bool ripresa;
        std::map<int, int> valori;
        bool banco;
        int macchinaRipresa;
        bool mancante;
    } casi[] = {
        {SezFiltroCellaTasca, false, {{11, 27}}, true, 4, false},
        {SezFiltroCellaTasca, false, {{11, 27}}, false, 4, true},
        {SezFiltroTasca, false, {{6, 812}}, false, 4, true},
        {SezFiltroTasca, false, {{6, 812}}, true, 4, false},
        {SezFiltroAssoluto, false, {}, false, 4, true},
        {SezFiltroCella, true, {}, false, 4, true},
        {SezFiltroCella, true, {}, true, 4, false},
        {SezFiltroCella, true, {}, false, -1, false},
        {SezPlenum, false, {}, false, 4, false},
    };
    for (const auto& c : casi) {
        COffer o;
        o.Portata = o.Portatarip = 10000;
        o.IDMacchina = 3;
        o.IDAhuRip = c.macchinaRipresa;
        if (c.banco)
            o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoProva>(tipo); };
        else
            o.CreaFiltroErP = [](int tipo) { return std::make_unique<Fissa>(tipo, 600); };
        auto f = std::make_unique<Filtro>(c.tipo, c.ripresa, c.valori);
        f->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(f)));
        EXPECT_EQ(IsPerditaFiltriErPMancante(o), c.mancante) << c.tipo << " " << c.ripresa << " " << c.banco;
    }
}

// An exchanger's own filters are filters of their side for the check, as
// the filter corrections count them: with no filter section, the supply
// filter (option 15 set) or the return filter of a plate exchanger whose
// reference drop is missing is told; none, or a drop that sizes, is not.
TEST_F(ErpFilterCorrections, MissingReferenceDropOfAnExchangersOwnFilter) {
    const struct {
        bool mandata, ripresa;
        int opzione15;
        bool banco, mancante;
    } casi[] = {
        {true, false, 1, false, true},   {false, true, -1, false, true}, {true, false, -1, false, false},
        {false, false, 1, false, false}, {true, true, 1, true, false},
    };
    for (const auto& c : casi) {
        COffer o;
        o.Portata = o.Portatarip = 10000;
        o.IDMacchina = 3;
        o.IDAhuRip = 4;
        if (c.banco)
            o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoProva>(tipo); };
        else
            o.CreaFiltroErP = [](int tipo) { return std::make_unique<Fissa>(tipo, 600); };
        auto r = std::make_unique<ScambiatoreFiltri>(c.mandata, c.ripresa, c.opzione15);
        r->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(r)));
        EXPECT_EQ(IsPerditaFiltriErPMancante(o), c.mancante)
            << c.mandata << " " << c.ripresa << " " << c.banco;
    }
}

} // namespace
} // namespace zantest
