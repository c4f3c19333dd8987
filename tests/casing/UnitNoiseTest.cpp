// The unit's noise against hand calculations on small units of fixed
// sections and fake fans (the demo attenuation rows: plenum 16, plate
// exchanger 22, silencer 24, heating coil 4; minimum levels 390), and the
// noise lines of the price detail. The language database is not open:
// numbered texts are empty.
#include "casing/UnitNoise.h"
#include "foundation/grid/CoreGrid.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace zantest {
namespace {

// A fan with its sound power at side A (inlet) and side B (outlet), its
// radiated spectrum and its four overall levels.
class Ventilatore : public Fissa, public IRumoreVentilatore {
public:
    Ventilatore(bool ripresa, BandeOttava latoA, BandeOttava latoB, BandeOttava irradiato, double livello)
        : Fissa(SezVentilatore, 1200), potenza_{latoA, latoB}, irradiato_(irradiato), livello_(livello) {
        VentilatoreRipresa = ripresa ? 1 : 0;
        IsSezRipresa = VentilatoreRipresa;
    }
    void LoadAttenuazione(double lato, double) override {
        lunghezzeViste.push_back(accumulo_.Lunghezza[lato != 0 ? 1 : 0]);
        for (size_t k = 0; k < 8; ++k)
            Attenuazioni[k] = -potenza_[lato != 0 ? 1 : 0][k];
    }
    AccumuloRumore& GetAccumuloRumore() override { return accumulo_; }
    BandeOttava GetSpettroIrradiato() const override { return irradiato_; }
    std::array<double, 4> GetLivelliSonori() const override {
        return {livello_ - 6, livello_, livello_ - 3, 0};
    }

    std::array<BandeOttava, 2> potenza_;
    BandeOttava irradiato_;
    double livello_;
    AccumuloRumore accumulo_;
    std::vector<double> lunghezzeViste; // the side length the fan saw at each load
};

// Sound power of the two fans of a 10,000 m3/h unit at about 800 Pa, dB.
constexpr BandeOttava kMandataA = {85, 88, 90, 87, 84, 80, 76, 70};
constexpr BandeOttava kMandataB = {88, 91, 93, 90, 87, 83, 79, 73};
constexpr BandeOttava kRipresaA = {80, 83, 85, 82, 79, 75, 71, 65};
constexpr BandeOttava kRipresaB = {82, 85, 87, 84, 81, 77, 73, 67};
constexpr BandeOttava kIrradiatoMandata = {70, 60, 50, 40, 30, 20, 15, 10};
constexpr BandeOttava kIrradiatoRipresa = {66, 58, 48, 38, 28, 18, 12, 8};

BandeOttava Riga(const COffer& o, int r) {
    BandeOttava b{};
    std::copy_n(o.TabellaRumore[size_t(r)].begin(), 8, b.begin());
    return b;
}

class UnitNoise : public ModelFixture {
protected:
    template <class T> T* aggiungi(std::unique_ptr<T> s, unsigned char lineaRipresa = 0) {
        T* p = s.get();
        s->IsSezRipresa = lineaRipresa;
        s->Offerta = &o;
        s->SetPosizione(o.GetNumSezioni() + 1);
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        return p;
    }
    Fissa* sezione(int tipo, int lunghezza, unsigned char lineaRipresa = 0) {
        return aggiungi(std::make_unique<Fissa>(tipo, lunghezza), lineaRipresa);
    }
    Ventilatore* mandata() {
        return aggiungi(std::make_unique<Ventilatore>(false, kMandataA, kMandataB, kIrradiatoMandata, 97), 0);
    }
    Ventilatore* ripresa() {
        return aggiungi(std::make_unique<Ventilatore>(true, kRipresaA, kRipresaB, kIrradiatoRipresa, 91), 1);
    }
    // Return plenum, return fan, plate exchanger at the split, supply fan, a
    // 40 mm silencer and a heating coil: 10,000 m3/h side by side.
    void UnitaConRecupero() {
        sezione(SezPlenum, 600, 1);
        R = ripresa();
        sezione(SezRecuperatoreStatico, 1500);
        S = mandata();
        sezione(24, 40);
        sezione(4, 300);
        o.PosRipresa = 2;
        o.Portata = 10000;
    }
    COffer o;
    Ventilatore *S = nullptr, *R = nullptr;
};

TEST_F(UnitNoise, PlateExchangerUnitWithTwoFansByHand) {
    UnitaConRecupero();
    o.CalcolaRumore();
    // Supply side A: the exchanger (1 2 2 3 3 4 4 4); side B: the coil
    // (0 1 1 2 2 2 2 2), the 40 mm silencer before it below the threshold.
    EXPECT_EQ(Riga(o, 0), (BandeOttava{84, 86, 88, 84, 81, 76, 72, 66}));
    EXPECT_EQ(Riga(o, 1), (BandeOttava{88, 90, 92, 88, 85, 81, 77, 71}));
    // Return side A: the plenum (1 2 3 4 5 5 4 3); side B: the exchanger,
    // the section at the split.
    EXPECT_EQ(Riga(o, 2), (BandeOttava{79, 81, 82, 78, 74, 70, 67, 62}));
    EXPECT_EQ(Riga(o, 3), (BandeOttava{81, 83, 85, 81, 78, 73, 69, 63}));
    // Radiated: the supply fan's (97 dB against 91), raised from 2 kHz up to
    // the minimum levels (25 23 22).
    EXPECT_EQ(Riga(o, 4), (BandeOttava{70, 60, 50, 40, 30, 25, 23, 22}));
    // Totals worked by hand (A-weighted energetic sums).
    const double totali[] = {86.2, 90.4, 80.1, 83.2, 48.4};
    for (int r = 0; r < 5; ++r)
        EXPECT_NEAR(o.TabellaRumore[size_t(r)][8], totali[r], 0.05) << "row " << r;
    for (int r = 5; r < 12; ++r)
        for (int k = 0; k <= 8; ++k)
            EXPECT_EQ(o.TabellaRumore[size_t(r)][size_t(k)], 0.0) << r << " " << k;
    EXPECT_EQ(S->accumulo_.Lunghezza, (std::array<double, 2>{1500, 340}));
    EXPECT_EQ(R->accumulo_.Lunghezza, (std::array<double, 2>{600, 1500}));
    EXPECT_EQ(S->lunghezzeViste, (std::vector<double>{1500, 340})) << "the fan reads its side lengths";

    // A second run starts from zero.
    o.CalcolaRumore();
    EXPECT_EQ(Riga(o, 0), (BandeOttava{84, 86, 88, 84, 81, 76, 72, 66}));
    EXPECT_EQ(S->accumulo_.Lunghezza, (std::array<double, 2>{1500, 340}));
}

TEST_F(UnitNoise, TheAWeightedTotalKeepsThePlusOnePointOneAt4kHz) {
    const struct {
        BandeOttava bande;
        double totale;
    } casi[] = {
        {{0, 0, 0, 0, 0, 0, 60, 0}, 61.1}, // +1.1 dB at 4 kHz, not +1.0
        {{0, 0, 0, 0, 0, 60, 0, 0}, 61.2}, // +1.2 dB at 2 kHz
        {{0, 0, 0, 0, 60, 0, 0, 0}, 60.0}, // 1 kHz unweighted
        {{80, 80, 80, 80, 80, 80, 80, 80}, 87.01},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},  // about 7 dB(A): at or below 10
        {{12, 0, 0, 0, 0, 0, 0, 0}, 0}, // still below 10
        {{-200, -200, -200, -200, -200, -200, -200, -200}, 0},
        {{NAN, 80, 80, 80, 80, 80, 80, 80}, 0},
        {{INFINITY, 80, 80, 80, 80, 80, 80, 80}, 0},
    };
    for (const auto& c : casi) {
        const double t = TotalePesatoA(c.bande.data());
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_NEAR(t, c.totale, 0.01) << c.bande[0] << " " << c.bande[6];
    }
}

TEST_F(UnitNoise, AUnitWithoutFansHasNoNoise) {
    sezione(SezPlenum, 600);
    sezione(SezRecuperatoreStatico, 1500);
    sezione(4, 300);
    o.TabellaRumore[3][2] = 55; // an earlier run's figure
    o.CalcolaRumore();
    for (const auto& riga : o.TabellaRumore)
        for (int k = 0; k <= 8; ++k)
            EXPECT_EQ(riga[size_t(k)], 0.0);
}

TEST_F(UnitNoise, ASupplyFanAloneLeavesTheReturnRowsWithoutMinimumLevels) {
    sezione(SezPlenum, 600);
    S = mandata();
    sezione(4, 300);
    o.CalcolaRumore();
    for (int r : {2, 3}) {
        EXPECT_EQ(Riga(o, r), BandeOttava{}) << r;
        EXPECT_EQ(o.TabellaRumore[size_t(r)][8], 0.0);
    }
    EXPECT_EQ(Riga(o, 0), (BandeOttava{84, 86, 87, 83, 79, 75, 72, 67}));
    EXPECT_EQ(Riga(o, 1), (BandeOttava{88, 90, 92, 88, 85, 81, 77, 71}));

    // With a return split, the return rows get the minimum levels.
    o.PosRipresa = 0;
    o.CalcolaRumore();
    EXPECT_EQ(Riga(o, 2), (BandeOttava{48, 40, 34, 30, 27, 25, 23, 22}));
}

TEST_F(UnitNoise, SideBCountsOnlyAbove50mm) {
    const struct {
        int silenziatore;    // a silencer (1 1 2 3 3 3 3 2) right after the fan, mm
        int tipo, lunghezza; // the section after it
        BandeOttava riga1;
    } casi[] = {
        // 50 mm: not above; the coil after it brings 350 and counts.
        {50, 4, 300, {88, 90, 92, 88, 85, 81, 77, 71}},
        // 51 mm: the silencer counts too.
        {51, 4, 300, {87, 89, 90, 85, 82, 78, 74, 69}},
        // 30 + 20 mm of silencers: 50 in all, neither counts.
        {30, 24, 20, {88, 91, 93, 90, 87, 83, 79, 73}},
    };
    for (const auto& c : casi) {
        o.ClearSezioni();
        S = mandata();
        sezione(24, c.silenziatore);
        sezione(c.tipo, c.lunghezza);
        o.CalcolaRumore();
        EXPECT_EQ(Riga(o, 1), c.riga1) << c.silenziatore << " + " << c.lunghezza;
    }
}

TEST_F(UnitNoise, AReversedFanSwapsItsSidesExceptInAVerticalUnit) {
    sezione(SezPlenum, 600);
    S = mandata();
    sezione(4, 300);
    S->FlussoInverso = 1;
    o.CalcolaRumore();
    // Reversed: the coil (after the fan) is side A, the plenum side B.
    EXPECT_EQ(Riga(o, 0), (BandeOttava{85, 87, 89, 85, 82, 78, 74, 68}));
    EXPECT_EQ(Riga(o, 1), (BandeOttava{87, 89, 90, 86, 82, 78, 75, 70}));
    o.Verticale = true;
    o.CalcolaRumore();
    EXPECT_EQ(Riga(o, 0), (BandeOttava{84, 86, 87, 83, 79, 75, 72, 67}));
    EXPECT_EQ(Riga(o, 1), (BandeOttava{88, 90, 92, 88, 85, 81, 77, 71}));
}

TEST_F(UnitNoise, TheLoudestFanRadiatesTheEarlierOnEqualLevels) {
    UnitaConRecupero();
    R->livello_ = 99;
    o.CalcolaRumore();
    EXPECT_EQ(Riga(o, 4)[0], kIrradiatoRipresa[0]);
    R->livello_ = S->livello_;
    o.CalcolaRumore();
    EXPECT_EQ(Riga(o, 4)[0], kIrradiatoRipresa[0]) << "the return fan comes first in the list";
    // Bad fan data never reaches the table as a number that is not finite.
    S->potenza_[1][3] = NAN;
    S->irradiato_[0] = INFINITY;
    R->livello_ = 0;
    o.CalcolaRumore();
    for (const auto& riga : o.TabellaRumore)
        for (double v : riga)
            EXPECT_TRUE(std::isfinite(v));
}

TEST_F(UnitNoise, AFanWithoutSoundDataMakesNoNoiseOfItsOwn) {
    sezione(SezPlenum, 600);
    sezione(SezVentilatore, 1200);
    sezione(4, 300);
    o.CalcolaRumore();
    // Its band array stays 0: the rows are the attenuations, raised to the
    // minimum levels.
    EXPECT_EQ(Riga(o, 0), (BandeOttava{48, 40, 34, 30, 27, 25, 23, 22}));
    EXPECT_EQ(Riga(o, 4), (BandeOttava{48, 40, 34, 30, 27, 25, 23, 22}));
}

// The noise lines: the table, the casing row by panel code, the face-area
// class and the sections of a unit without module lists and split.
TEST_F(UnitNoise, TheNoiseLinesOfThePriceDetail) {
    sezione(SezPlenum, 600);
    S = mandata();
    sezione(4, 300);
    o.ComponentiStruttura[4].Codice = QStringLiteral("5-1-2-1");
    o.Base = 1200;
    o.Altezza = 1000;
    o.CalcolaRumore();
    infoPannelliSezione modulo;
    modulo.Sezioni = {o.GetSezione(0), o.GetSezione(1), o.GetSezione(2)};
    o.Moduli = {modulo};

    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 45));
    int riga = 1;
    o.FillGrigliaRumore(&g, riga);
    // Title, headings, five table lines, casing, face area, supply heading
    // and the three sections.
    EXPECT_EQ(riga, 1 + 2 + 5 + 1 + 1 + 1 + 3);
    EXPECT_EQ(g.GetStyleRowCol(2, 3).fontSize, 8.0);
    EXPECT_EQ(g.GetStyleRowCol(2, 3).fontWeight, 700);
    EXPECT_EQ(g.GetValueRowCol(6, 18), QStringLiteral("84.0")) << "row 0 is the third table line";
    EXPECT_EQ(g.GetValueRowCol(6, 42), QStringLiteral("85.1"));
    EXPECT_EQ(g.GetStyleRowCol(6, 42).fontWeight, 700);
    EXPECT_EQ(g.GetValueRowCol(4, 18), QStringLiteral("0.0")) << "no return fan";
    // The 42 mm panel's insulation, then class 902 (1.2 m2).
    EXPECT_EQ(g.GetValueRowCol(9, 18), QStringLiteral("10.0"));
    EXPECT_EQ(g.GetValueRowCol(9, 39), QStringLiteral("37.0"));
    EXPECT_EQ(g.GetValueRowCol(10, 18), QStringLiteral("7.0"));
    EXPECT_EQ(g.GetValueRowCol(10, 21), QStringLiteral("3.0"));
    // The sections of the unit's module: the plenum's attenuation, the fan's
    // band array of side B (its last load), the coil's.
    EXPECT_EQ(g.GetValueRowCol(12, 18), QStringLiteral("1.0"));
    EXPECT_EQ(g.GetValueRowCol(13, 18), QStringLiteral("88.0"));
    EXPECT_EQ(g.GetValueRowCol(14, 18), QStringLiteral("0.0"));

    // A panel code without a row prints no casing line.
    o.ComponentiStruttura[4].Codice = QStringLiteral("NO-SUCH");
    CCoreGrid h;
    h.SetParam(std::make_unique<grid::GridParam>(1, 45));
    riga = 1;
    o.FillGrigliaRumore(&h, riga);
    EXPECT_EQ(riga, 14 - 1);
}

TEST_F(UnitNoise, FaceAreaClassesTakeTheLowerClassAtTheirLimits) {
    const struct {
        int base, altezza;
        double primo; // 63 Hz of the class row
    } casi[] = {
        {1000, 1000, 10}, {1001, 1000, 7}, {1500, 2000, 7}, {2000, 3000, 5}, {2000, 3001, 3}, {0, 0, 10},
    };
    for (const auto& c : casi) {
        o.Base = c.base;
        o.Altezza = c.altezza;
        CCoreGrid g;
        g.SetParam(std::make_unique<grid::GridParam>(1, 45));
        int riga = 1;
        o.FillGrigliaRumore(&g, riga);
        ASSERT_EQ(riga, 10) << "table, no casing row, face area, the supply heading";
        EXPECT_EQ(g.GetValueRowCol(9, 18), QString::number(c.primo, 'f', 1)) << c.base << "x" << c.altezza;
    }
}

// A class found at the table's first place counts as not found.
TEST_F(UnitNoise, AFaceAreaClassAtTheTablesFirstPlacePrintsNoLine) {
    const QString copia = path("macchine-prima.mdb");
    ASSERT_TRUE(QFile::copy(path("macchine.mdb"), copia));
    QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        db::Database m;
        ASSERT_TRUE(m.open(copia, db::Access::ReadWrite));
        ASSERT_TRUE(
            m.execScript(QStringLiteral("UPDATE ATTENUAZIONI_SEZ SET IDATT = -1 WHERE IDSEZIONE = 901")));
    }
    db::Database m;
    ASSERT_TRUE(m.open(copia, db::Access::ReadOnly));
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(m, prezzi_, &error)) << error.toStdString();
    ASSERT_EQ(theCatalogoSezioni().Attenuazioni().front()[0], 901.0);

    o.Base = 1000;
    o.Altezza = 800;
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 45));
    int riga = 1;
    o.FillGrigliaRumore(&g, riga);
    EXPECT_EQ(riga, 9) << "the table and the supply heading";
    o.Base = 2000;
    riga = 1;
    o.FillGrigliaRumore(&g, riga);
    EXPECT_EQ(riga, 10) << "class 902 elsewhere prints";
}

// The section lines follow the return split: the return group 0 to p, the
// supply group p to the last (the split section in both).
TEST_F(UnitNoise, SectionLinesByReturnSplitAndModuleLists) {
    UnitaConRecupero();
    o.CalcolaRumore();
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 45));
    int riga = 1;
    o.FillGrigliaRumore(&g, riga);
    const int inizio = 1 + 2 + 5 + 1; // no casing code, no casing line; an empty passage is class 901
    // Heading, sections 0..2 (the fans print one line each as base sections
    // do), heading, sections 2..5.
    EXPECT_EQ(riga, inizio + 1 + 3 + 1 + 4);

    // Module lists: the return group reversed.
    infoPannelliSezione ritorno, mandataM, vano;
    ritorno.Sezioni = {o.GetSezione(0), o.GetSezione(1)};
    mandataM.Sezioni = {o.GetSezione(2), o.GetSezione(3), o.GetSezione(4), nullptr, o.GetSezione(5)};
    vano.TipoModulo = 1;
    vano.Sezioni = {o.GetSezione(5)};
    o.ModuliRumoreRipresa = {ritorno};
    o.ModuliMandata = {mandataM, vano};
    o.InvertiRipresa = 1;
    CCoreGrid h;
    h.SetParam(std::make_unique<grid::GridParam>(1, 45));
    riga = 1;
    o.FillGrigliaRumore(&h, riga);
    EXPECT_EQ(riga, inizio + 1 + 2 + 1 + 4) << "no null section, no module of kind 1";
    EXPECT_EQ(h.GetValueRowCol(inizio + 2, 18), QStringLiteral("82.0"))
        << "the return fan first when reversed";
}

} // namespace
} // namespace zantest
