// The coil's length, module split, pressure drop, sound attenuation,
// connection rules, depth, tube alignment and valve texts.
#include "foundation/text/Language.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/coils/CoilTestSections.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zan {
namespace {

using zantest::BatteriaIn;
using zantest::ComponiBatterie;
using zantest::Pezzo;

// Adds nothing to the model fixture; it names the group of tests and serves as the base of
// CoilValve, which adds the print texts.
class CoilGeometry : public zantest::ModelFixture {};

constexpr int Fan = SezVentilatore, Cool = SezBatteriaFredda, Heat = SezBatteriaCalda, Pack = SezUmidifPacco;
// Fed to the length and depth rules, which must still return a plain number for it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The length rule on the demo catalogue's panel divisions: a coil has a
// division at both ends, which a fan's own divisions spare it upstream; a
// plenum has none.
TEST_F(CoilGeometry, LengthOfTheCoilInItsUnit) {
    // One unit per case, listed from upstream to downstream, with the index of the coil that is
    // asked. prepara changes the offer or the coil after the unit is composed; distVT tells
    // whether the extra spacing must have been applied.
    struct Caso {
        const char* nome;
        std::vector<Pezzo> unita;
        int indice; // the coil asked
        int attesa;
        std::function<void(COffer&, CBatteriaSect&)> prepara = nullptr;
        bool distVT = false;
    };
    constexpr int Plenum = SezPlenum;
    // Traces that the cases leave out: separator 5 gives 200 + 20 + 160 = 380, + 160, + 60 = 600.
    // Without a separator it is 200 + 20 + 150 = 370, + 60 = 430, and with no division at the
    // downstream end the profile of 40 drops out, giving 390. Before a humidifier the second 100
    // is not added, so 480 becomes 380. A heating coil after a cooling coil loses 20 of its 280,
    // and as a post-heater another 100: 160.
    const Caso casi[] = {
        // (200 + 20 + 100) brought to 320, + 100 again, + profile 40 + 20
        {"cooling, separator 1, between two fans", {{Fan, 800}, {Cool, 200, 1}, {Fan, 800}}, 1, 480},
        // kinds 6 to 8 take 165 + 5: 220 + 170 = 390, + 170, + 60
        {"cooling, separator 6", {{Fan, 800}, {Cool, 200, 6}, {Fan, 800}}, 1, 620},
        {"cooling, separator 8", {{Fan, 800}, {Cool, 200, 8}, {Fan, 800}}, 1, 620},
        // 155 + 5
        {"cooling, separator 5", {{Fan, 800}, {Cool, 200, 5}, {Fan, 800}}, 1, 600},
        {"cooling, no separator: 150", {{Fan, 800}, {Cool, 200}, {Fan, 800}}, 1, 430},
        // the profile of the upstream division that the plenum lacks
        {"cooling after a plenum", {{Plenum, 500}, {Cool, 200}, {Fan, 800}}, 1, 470},
        {"cooling after two plenums: the profile again",
         {{Plenum, 500}, {Plenum, 500}, {Cool, 200}, {Fan, 800}},
         2,
         510},
        // a heating coil after it that no humidifier follows still needs the room
        {"cooling before heating", {{Fan, 800}, {Cool, 200, 1}, {Heat, 100}, {Fan, 800}}, 1, 480},
        {"cooling before heating and humidifier",
         {{Fan, 800}, {Cool, 200, 1}, {Heat, 100}, {Pack, 600}, {Fan, 800}},
         1,
         380},
        {"cooling before a humidifier", {{Fan, 800}, {Cool, 200, 1}, {Pack, 600}, {Fan, 800}}, 1, 380},
        {"cooling at position 1", {{Cool, 200}, {Fan, 800}}, 0, 430},
        {"cooling ending the run", {{Fan, 800}, {Cool, 200}}, 1, 390},
        {"cooling before a junction", {{Fan, 800}, {Cool, 200}, {SezGiunzione, 100}, {Fan, 800}}, 1, 390},
        // from -1, which the rounding makes 0: the separator and the end allowance
        {"cooling not valid",
         {{Fan, 800}, {Cool, 200, 1}, {Fan, 800}},
         1,
         160,
         [](COffer&, CBatteriaSect& b) { b.Valida = 0; }},
        {"spacer not a number",
         {{Fan, 800}, {Cool, 200}, {Fan, 800}},
         1,
         430,
         [](COffer&, CBatteriaSect& b) { b.LENDISTANZIALE = NaN; }},
        {"custom length",
         {{Fan, 800}, {Cool, 200}, {Fan, 800}},
         1,
         777,
         [](COffer& o, CBatteriaSect& b) {
             // Both are needed: the offer's switch and the coil's own length. The figure replaces
             // the whole calculation and is cut, not rounded: 777.9 gives 777.
             o.LunghezzeCustom = true;
             b.LunghezzaCustom = 777.9;
         }},
        {"spacing at the heat recovery",
         {{Fan, 800}, {Cool, 200}, {Fan, 800}},
         1,
         630,
         [](COffer& o, CBatteriaSect&) {
             // With the spacing switched on and the return position at 0, the plain 430 grows by
             // 200 to 630.
             o.DistanziaRecupero = true;
             o.PosRipresa = 0;
         },
         true},
        {"spacing before a humidifier",
         {{Fan, 800}, {Cool, 200, 1}, {Pack, 600}, {Fan, 800}},
         1,
         480,
         [](COffer& o, CBatteriaSect&) {
             // Ahead of a humidifier the same setting adds 100 instead of 200: 380 becomes 480.
             o.DistanziaRecupero = true;
             o.PosRipresa = 0;
         },
         true},
        // 100 + 20, + 100, + 60
        {"heating between two fans", {{Fan, 800}, {Heat, 100}, {Fan, 800}}, 1, 280},
        // no 100 after it; the spacer before a coil is at least 100
        {"heating before cooling", {{Fan, 800}, {Heat, 100}, {Cool, 200}, {Fan, 800}}, 1, 280},
        {"heating before cooling, spacer 150",
         {{Fan, 800}, {Heat, 100}, {Cool, 200}, {Fan, 800}},
         1,
         330,
         [](COffer&, CBatteriaSect& b) { b.LENDISTANZIALE = 150; }},
        // the post-heater shares the cooling coil's division: nothing after it
        {"post-heater after cooling",
         {{Fan, 800}, {Cool, 200}, {Heat, 100}, {Fan, 800}},
         2,
         160,
         [](COffer&, CBatteriaSect& b) { b.PostRiscaldamento = 1; }},
        {"heating after cooling", {{Fan, 800}, {Cool, 200}, {Heat, 100}, {Fan, 800}}, 2, 260},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new offer for each case, so switches set by one prepara do not reach the next.
        COffer o;
        ASSERT_TRUE(ComponiBatterie(o, c.unita));
        // The coil belongs to the offer, so this pointer is good only while o lives.
        CBatteriaSect* b = BatteriaIn(o, c.indice);
        ASSERT_TRUE(b);
        // Most cases leave this empty, and calling an empty std::function throws.
        if (c.prepara) c.prepara(o, *b);
        EXPECT_EQ(b->GetLunghezza(), c.attesa);
        // The second call must not build on what the first one left in the coil; a spacing added
        // to a stored length, for example, would grow with every call.
        EXPECT_EQ(b->GetLunghezza(), c.attesa) << "asked again";
        EXPECT_EQ(b->DistVT != 0, c.distVT);
    }
}

TEST_F(CoilGeometry, SeparatorLengthAndFold) {
    // These are bare separator lengths. The coil's length rule adds 5 for kinds 5 to 8 (155
    // becomes 160, 165 becomes 170), and for a cooling coil without a separator it uses 150, not
    // the 100 returned here.
    struct Caso {
        int separatore;
        double lunghezza;
    };
    for (const Caso& c :
         {Caso{0, 100}, Caso{1, 100}, Caso{4, 100}, Caso{5, 155}, Caso{6, 165}, Caso{7, 165}, Caso{8, 165}}) {
        CBatteriaSect b;
        b.Separatore = c.separatore;
        EXPECT_EQ(b.GetLunghezzaSeparatore(), c.lunghezza) << c.separatore;
    }
    CBatteriaSect b;
    // A fold of 3 is kept, while the 2 tried next is reported as 1.
    b.PiegaSeparatore = 3;
    EXPECT_EQ(b.GetTipoPiega(), 3);
    b.PiegaSeparatore = 2;
    EXPECT_EQ(b.GetTipoPiega(), 1);
}

// Before a humidifier the coil ends a module only for reason 10 and a length
// beyond the limit; before a cooling coil that no coil precedes, for reasons
// above 6.
TEST_F(CoilGeometry, ModuleSplitBeforeHumidifiersAndCoolingCoils) {
    struct Caso {
        const char* nome;
        std::vector<Pezzo> unita;
        int indice;
        double lunghezza;
        int motivo;
        bool attesa;
    };
    // With the limit of 2000 set below, 2500 is too long and 1500 is not. The cases come close to
    // each edge: reason 7 splits before a cooling coil and 6 does not, and with another coil ahead
    // even 7 does not.
    const Caso casi[] = {
        {"humidifier, reason 5", {{Cool, 200}, {Pack, 600}}, 0, 2500, 5, false},
        {"humidifier, reason 10, too long", {{Cool, 200}, {Pack, 600}}, 0, 2500, 10, true},
        {"cooling next, reason 7", {{Heat, 100}, {Cool, 200}}, 0, 2500, 7, true},
        {"cooling next, reason 6", {{Heat, 100}, {Cool, 200}}, 0, 2500, 6, false},
        {"cooling next, short", {{Heat, 100}, {Cool, 200}}, 0, 1500, 7, false},
        {"cooling next, a coil before", {{Cool, 200}, {Heat, 100}, {Cool, 200}}, 1, 2500, 7, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        ASSERT_TRUE(ComponiBatterie(o, c.unita));
        // Set after the unit is composed and before the question, which compares the given length
        // with it.
        o.LunghezzaMaxModulo = 2000;
        EXPECT_EQ(BatteriaIn(o, c.indice)->CanSplitModulo(c.lunghezza, c.motivo), c.attesa);
    }
}

// The unit's allowance (its second entry) scales the coil's drop; a cooling
// coil adds its separator's drop at the separator's velocity (2.5 m/s on
// 1200 x 800 mm at 8640 m3/h): 25 Pa single fold, 35 Pa triple fold.
TEST_F(CoilGeometry, PressureDropWithSeparatorAndAllowance) {
    // An empty list of percentages means no scaling. predisposta marks a coil that is only
    // provided for, which causes no drop at all; a coil that is not valid answers -1 instead of a
    // pressure.
    struct Caso {
        const char* nome;
        int tipo, separatore;
        std::vector<double> percentuali;
        double attesa, separatoreAtteso;
        bool predisposta = false, valida = true;
    };
    // 8640 m3/h is 2.4 m3/s, and through 0.96 m2 that is 2.5 m/s. The allowance covers the
    // separator too: (100 + 25) x 1.10 = 137.5, while the separator's own figure stays at the
    // unscaled 25. Separator 6 without an allowance gives 100 + 35 = 135.
    const Caso casi[] = {
        {"heating", Heat, 0, {}, 100, 0},
        {"heating, allowance 110", Heat, 0, {100, 110}, 110, 0},
        {"cooling, no separator", Cool, 0, {100, 110}, 110, 0},
        {"cooling, separator 1", Cool, 1, {100, 110}, 137.5, 25},
        {"cooling, separator 6", Cool, 6, {}, 135, 35},
        {"provision only", Cool, 1, {}, 0, 0, true},
        {"not valid", Cool, 1, {}, -1, 0, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        // The coil sits at index 1 between two fans, and only its kind and separator change from
        // case to case.
        ASSERT_TRUE(ComponiBatterie(o, {{Fan, 800}, {c.tipo, 200, c.separatore}, {Fan, 800}}));
        o.PercentualiCorrezione = c.percentuali;
        CBatteriaSect* b = BatteriaIn(o, 1);
        // A drop of 100 Pa lets the expected figures be read as percentages.
        b->DpAir = 100;
        b->PREDISP = c.predisposta;
        b->Valida = c.valida;
        // The total is asked first and the separator's share is read from the coil afterwards. The
        // small tolerance is there because a product such as 125 x 1.1 need not be exact in
        // floating point.
        EXPECT_NEAR(b->GetPerditaCarico(0), c.attesa, 1e-9);
        EXPECT_NEAR(b->PerditaSeparatore, c.separatoreAtteso, 1e-9);
    }
}

// The attenuation of the first row covering the coil's rows, plus the
// separator's; without a row the bands are 0 (set) or unchanged (add).
TEST_F(CoilGeometry, AttenuationByRowsPlusTheSeparator) {
    using B = std::array<double, 8>;
    struct Caso {
        const char* nome;
        int tipo, ranghi, separatore;
        double add;
        B attese;
    };
    // Both the starting content of the bands and the expected result where nothing may change.
    // Starting from ones instead of zeros separates setting from adding: set, the 4-row figures
    // replace them (1, 1, 2, ...); added, each band is one higher (2, 2, 3, ...).
    const B uno{1, 1, 1, 1, 1, 1, 1, 1};
    // The separator's share is the difference from the plain 4-row case: 0, 0, 1, 1, 1, 2, 2, 2
    // for the single fold and 0, 1, 1, 1, 2, 2, 2, 2 for the triple fold. A coil of 13 rows is
    // beyond the last row of figures, so it gets zeros when setting and keeps the ones when
    // adding.
    const Caso casi[] = {
        {"4 rows", Cool, 4, 0, 0, {1, 1, 2, 3, 4, 4, 4, 3}},
        {"5 rows take the 6-row figures", Cool, 5, 0, 0, {1, 2, 3, 4, 5, 5, 5, 4}},
        {"2 rows, heating", Heat, 2, 0, 0, {0, 1, 1, 2, 2, 2, 2, 2}},
        {"12 rows", Heat, 12, 0, 0, {2, 3, 4, 6, 8, 8, 8, 7}},
        {"13 rows: no row", Cool, 13, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"13 rows, adding: unchanged", Cool, 13, 0, 1, uno},
        {"4 rows, adding", Cool, 4, 0, 1, {2, 2, 3, 4, 5, 5, 5, 4}},
        {"4 rows and a single-fold separator", Cool, 4, 1, 0, {1, 1, 3, 4, 5, 6, 6, 5}},
        {"4 rows and a triple-fold separator", Cool, 4, 6, 0, {1, 2, 3, 4, 6, 6, 6, 5}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CBatteriaSect b;
        b.SetTipoBatteria(c.tipo);
        b.Ranghi = short(c.ranghi);
        b.Separatore = c.separatore;
        // The fold is given by hand, because assigning Separatore directly does not derive it.
        b.PiegaSeparatore = c.separatore >= 5 ? 3 : 1;
        b.Attenuazioni = uno;
        b.LoadAttenuazione(c.tipo, c.add);
        EXPECT_EQ(b.Attenuazioni, c.attese);
    }
}

// The connection allowance of the unit: 190 for a largest connection
// offset of 100; none when the unit's sizes are fixed.
TEST_F(CoilGeometry, LargestConnectionOffsetOfTheUnit) {
    // a and b are the offsets of the two coils, and quotaD is what the second coil must hold after
    // the call.
    struct Caso {
        short a, b;
        bool fisse;
        int attesa;
        short quotaD;
    };
    // The allowance is the largest offset plus 90, brought to the nearest ten: 104 gives 194 and
    // so 190, 105 gives 195 and so 200, and 0 gives 90.
    for (const Caso& c :
         {Caso{100, 60, false, 190, 100}, Caso{60, 100, false, 190, 100}, Caso{0, 0, false, 90, 0},
          Caso{104, 0, false, 190, 104}, Caso{105, 0, false, 200, 105}, Caso{100, 60, true, 0, 60}}) {
        COffer o;
        ASSERT_TRUE(ComponiBatterie(o, {{Cool, 200}, {Heat, 100}}));
        BatteriaIn(o, 0)->QuotaD = c.a;
        BatteriaIn(o, 1)->QuotaD = c.b;
        o.DimensioniFisse = c.fisse;
        // The call also writes: the second coil is asked, and its own offset is replaced by the
        // largest in the unit, 60 becoming 100 in the first case. With fixed sizes it returns 0
        // and leaves the 60 alone, so the order of this check and the next one matters.
        EXPECT_EQ(BatteriaIn(o, 1)->GetAttributoMaxBatterie(), c.attesa) << c.a << " " << c.b;
        EXPECT_EQ(BatteriaIn(o, 1)->QuotaD, c.quotaD);
    }
}

TEST_F(CoilGeometry, ConnectionSideMarginAndHeight) {
    COffer o;
    ASSERT_TRUE(ComponiBatterie(o, {{Cool, 200}}));
    CBatteriaSect* b = BatteriaIn(o, 0);
    b->QuotaD = 100;
    // 100 + 10 + profile 40 - walls 50 / 2
    EXPECT_EQ(b->GetMargineLaterale(), 125);
    // The margin follows the offer's panel thickness at each call: 100 + 10 + 40 - 84 / 2 = 108.
    o.SpessorePannelli = 2; // walls 84
    EXPECT_EQ(b->GetMargineLaterale(), 108);
    EXPECT_EQ(b->GetQuotaAttacchi(), -20);
}

TEST_F(CoilGeometry, HandlesTakeTheUnitsDrainPanMaterial) {
    COffer o;
    ASSERT_TRUE(ComponiBatterie(o, {{Cool, 200}}));
    o.matBacinella = 3;
    CBatteriaSect* b = BatteriaIn(o, 0);
    // Besides its result, the call copies the offer's material into the coil, so the offer must
    // have it beforehand.
    EXPECT_TRUE(b->CalcManiglie(false));
    EXPECT_EQ(b->MATBAC, 3);
}

// A coil takes part in the ordinary module only; an invalid one adds nothing.
TEST_F(CoilGeometry, StructureComponentsOnlyInTheOrdinaryModule) {
    COffer o;
    ASSERT_TRUE(ComponiBatterie(o, {{Fan, 800}, {Cool, 200}, {Fan, 800}}));
    CBatteriaSect* b = BatteriaIn(o, 1);
    // A new slot describes the ordinary module; the type 1 set next is what makes the coil mark it
    // as not valid.
    infoPannelliSezione slot;
    slot.TipoModulo = 1;
    b->BuildComponentiStruttura(&slot);
    EXPECT_EQ(slot.Valido, 0);
    infoPannelliSezione ordinario;
    // An arbitrary non-zero length. The coil's start in the module must equal it, which happens
    // only if the base class's operation is carried out.
    ordinario.LunghezzaInterna = 1234;
    b->BuildComponentiStruttura(&ordinario);
    EXPECT_EQ(ordinario.Valido, 1);
    EXPECT_EQ(b->InizioNelModulo, 1234) << "the base operation ran";
    b->Valida = 0;
    // The same type 1 as the first slot, but the coil is now invalid and returns without touching
    // it, so Valido stays 1.
    infoPannelliSezione altro;
    altro.TipoModulo = 1;
    // Cleared, because the 1234 of the previous call is still there and would hide whether this
    // call writes.
    b->InizioNelModulo = 0;
    b->BuildComponentiStruttura(&altro);
    EXPECT_EQ(altro.Valido, 1);
    EXPECT_EQ(b->InizioNelModulo, 0);
}

// The depth for the connections: e = 45.15 for 42 and 48.3 takes the row
// of 45.1 (the row before the first larger diameter).
TEST_F(CoilGeometry, DepthRoomForTheConnections) {
    // Pairs of header diameter and minimum distance, in rising order of diameter. The first two
    // rows lie closely around 45.15, so a lookup that picked the nearest or the next row would
    // give another result.
    const std::vector<infoCfgDistanzaMinCollTel> tabella{{45.1, 10}, {45.2, 50}, {60, 90}};
    struct Caso {
        const char* nome;
        double minimo, pacco, dIn, dOut, attesa;
    };
    // The depth is the pack plus e plus twice the distance, cut down to a multiple of ten, and at
    // least the given minimum. e is the mean of the two diameters, or the one that is known. So
    // 100 + 45.15 + 2 x 10 = 165.15 gives 160, 70 and 70 give 100 + 70 + 2 x 90 = 350, and with no
    // diameter a pack of 95 gives 90.
    const Caso casi[] = {
        {"42 and 48.3: e 45.15, distance 10", 0, 100, 42, 48.3, 160},
        {"the minimum is larger", 300, 100, 42, 48.3, 300},
        {"no inlet: e is the outlet", 0, 100, 0, 45.15, 160},
        {"an unknown outlet counts as none", 0, 100, 45.15, -1, 160},
        {"below the first row: no distance", 0, 100, 40, 40, 140},
        {"beyond the last row: the last row's", 0, 100, 70, 70, 350},
        {"no diameter", 0, 95, -1, -1, 90},
        {"not a number", NaN, NaN, NaN, NaN, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double s = CBatteriaSect::SpessoreMinimoAttacchi(c.minimo, c.pacco, c.dIn, c.dOut, tabella);
        EXPECT_EQ(s, c.attesa);
    }
    // With no rows the distance counts as 0, leaving 100 + 70, where the table above gave 350.
    EXPECT_EQ(CBatteriaSect::SpessoreMinimoAttacchi(0, 100, 70, 70, {}), 170) << "an empty table";
}

// The shipped rows, ordered by diameter, as start-up reads them.
TEST_F(CoilGeometry, ShippedMinimumDistancesCoverTheConnections) {
    // The ordering is part of the rule: the lookup stops at the first larger diameter and takes
    // the row before it, so unsorted rows would give a wrong distance.
    db::Statement st = macchine_.prepare(
        QStringLiteral("SELECT DIAMCOLL,DMIN FROM [DISTANZA_MIN_TELCOL] ORDER BY DIAMCOLL"));
    ASSERT_TRUE(st.isValid());
    std::vector<infoCfgDistanzaMinCollTel> tabella;
    while (st.next())
        tabella.push_back({st.toDouble(1), int(st.toDouble(2))});
    // Fatal, since with an empty table the loop below would pass without comparing anything.
    ASSERT_GE(tabella.size(), 10u);
    // Starts at 1 because each row is compared with the one before it. Equal distances are
    // allowed.
    for (size_t i = 1; i < tabella.size(); ++i)
        EXPECT_GE(tabella[i].DMIN, tabella[i - 1].DMIN) << "a larger header needs no less room";
    // DN50 (60.3) in and out, a 4-row pack of 90: 2 x 35 + 60.3 + 90
    EXPECT_EQ(CBatteriaSect::SpessoreMinimoAttacchi(0, 90, 60.3, 60.3, tabella), 220);
    // 42 and 48.3: the 42 row
    EXPECT_EQ(CBatteriaSect::SpessoreMinimoAttacchi(0, 90, 42, 48.3, tabella), 190);
}

TEST_F(CoilGeometry, DepthRuleOnlyForWaterAndRecoveryCoilsOfLineOne) {
    // For these kinds the first argument comes back as it is, although 500 in second place is
    // larger, so the connection rule was not applied.
    for (int tipo : {SezBatteriaEvap, SezBatteriaCond, SezBatteriaElettrica}) {
        CBatteriaSect b;
        b.SetTipoBatteria(tipo);
        EXPECT_EQ(b.CalcolaSpessore(123, 500, QStringLiteral("DN50"), {}), 123) << tipo;
    }
    SetLineaProdotto(2);
    CBatteriaSect b;
    b.SetTipoBatteria(Cool);
    EXPECT_EQ(b.CalcolaSpessore(123, 500, QStringLiteral("DN50"), {}), 123);
    // Also restores the line for later tests; the check before it is non-fatal, so this is always
    // reached.
    SetLineaProdotto(1);
    EXPECT_GE(b.CalcolaSpessore(123, 500, QStringLiteral("DN50"), {}), 500);
}

// The tube and fin choices follow the thicknesses a calculation returned:
// the chosen material where it has that thickness, else the first that has.
TEST_F(CoilGeometry, TubeAndFinChoicesFollowTheCalculatedThickness) {
    // An entry holds the material in the upper 16 bits and the thickness in thousandths in the
    // lower 16: voce(1, 350) is material 1 with 0.350. The shift binds tighter than the bitwise
    // or, so no brackets are needed.
    const auto voce = [](int materiale, int millesimi) {
        return VoceTuboAletta{unsigned(materiale << 16 | millesimi)};
    };
    struct Caso {
        const char* nome;
        int sceltaTubo;
        double tt, tf;
        int tubo, aletta; // the choices after
        short tipoTubo, tipoAletta;
        int esito = 1;
        int modo = 1;
    };
    // The tube type follows the choice plus one, the fin type is the choice itself: 0.40 picks
    // tube entry 2 and type 3, fin 0.15 picks entry 3 and type 3. A difference of exactly 0.005
    // counts as a match for fins (0.115 takes 0.12) but not when searching tubes (0.405 does not
    // take 0.400). A thickness of 0 changes nothing. Result 0 means that there was no usable tube
    // choice, and then the fins are left alone too.
    const Caso casi[] = {
        {"the chosen material has it", 0, 0.40, 0, 2, 0, 3, 0},
        {"another material has it", 0, 0.50, 0, 3, 0, 4, 0},
        {"within 0.005: no change", 0, 0.352, 0, 0, 0, 1, 0},
        {"exactly 0.005 off: no change", 0, 0.345, 0, 0, 0, 1, 0},
        {"the tube pass leaves out exactly 0.005", 0, 0.405, 0, 0, 0, 1, 0},
        {"fin pass: 0.115 takes the 0.12 of the chosen material", 0, 0, 0.115, 0, 1, 1, 1},
        {"fin pass: 0.15", 0, 0, 0.15, 0, 3, 1, 3},
        {"no thickness found", 0, 0.9, 0.9, 0, 0, 1, 0},
        {"mode 2: nothing", 0, 0.40, 0.15, 0, 0, 1, 0, 1, 2},
        {"a tube choice carrying 0", 4, 0.40, 0.15, 4, 0, 1, 0, 0},
        {"no tube choice", -1, 0.40, 0.15, -1, 0, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Entries 0 and 1 share a thickness but not a material. The last entry carries 0, for the
        // case whose choice points at it.
        ListaVoci tubi{{voce(1, 350), voce(2, 350), voce(1, 400), voce(3, 500), VoceTuboAletta{0}},
                       c.sceltaTubo};
        // Material 1 and material 2 both offer 0.12, so the fin case can show that the chosen
        // material goes first.
        ListaVoci alette{{voce(1, 100), voce(1, 120), voce(2, 120), voce(1, 150)}, 0};
        CBatteriaSect b;
        // Agrees with a choice at entry 0, so a type of 1 afterwards means that nothing was
        // changed.
        b.TipoTubo = 1;
        b.TipoAletta = 0;
        EXPECT_EQ(b.AllineaTubo(c.modo, &tubi, &alette, c.tt, c.tf), c.esito);
        EXPECT_EQ(tubi.scelta, c.tubo);
        EXPECT_EQ(alette.scelta, c.aletta);
        EXPECT_EQ(b.TipoTubo, c.tipoTubo);
        EXPECT_EQ(b.TipoAletta, c.tipoAletta);
    }
    CBatteriaSect b;
    ListaVoci tubi{{voce(1, 350)}, 0};
    // A missing list is not an error: the call returns 1, as it does in mode 2. The existing list
    // stands in for the other one.
    EXPECT_EQ(b.AllineaTubo(1, nullptr, &tubi, 0.4, 0.1), 1) << "no tube list: nothing done";
    EXPECT_EQ(b.AllineaTubo(1, &tubi, nullptr, 0.4, 0.1), 1);
}

// The valve texts of options 227 and 229, in the print language.
class CoilValve : public CoilGeometry {
protected:
    void SetUp() override {
        CoilGeometry::SetUp();
        // The folder is set before the table is opened. It is a setting of the whole process, so
        // TearDown resets it after closing the table.
        text::SetArchiveFolder(zantest::stage("archivi"));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        CoilGeometry::TearDown();
    }
};

TEST_F(CoilValve, TextsOfTheChosenValve) {
    // The drop is (Q / kv) squared x 100 kPa plus the coil's 20: for 702, 25 + 20 + 6 = 51, and
    // for 747 the control set is left out, 45. Family B in 708 gives (2 / 8) squared x 100 = 6.25,
    // + 20 = 26.25, printed as 26, with no control set although the coefficient is 1.5. A kv of 0
    // or a negative coefficient gives the text for an unavailable valve; value 7 or an invalid
    // coil empties both texts.
    struct Caso {
        const char* nome;
        int opzione, valore;
        double kvA, dnA, kvB, dnB, coeff;
        const char *perdita, *valvola;
        bool valida = true;
    };
    // 2000 l/h: Q 2 m3/h; kv 4: 25 kPa; the coil's own 20 kPa; the control
    // set 2 x 2 x 1.5 = 6 kPa.
    const Caso casi[] = {
        {"702 with its control set", 227, 702, 4, 25, 0, 0, 1.5, "Valve pressure drop 51 KPa",
         "Valve DN25 kv4"},
        {"707 the same on the heating option", 229, 707, 4, 25, 0, 0, 1.5, "Valve pressure drop 51 KPa",
         "Valve DN25 kv4"},
        {"747: family A without extra", 227, 747, 4, 25, 0, 0, 1.5, "Valve pressure drop 45 KPa",
         "Valve DN25 kv4"},
        {"708: family B", 229, 708, 4, 25, 8, 32, 1.5, "Valve pressure drop 26 KPa", "Valve DN32 kv8"},
        {"702 with kvA 0", 227, 702, 0, 25, 0, 0, 1.5, "Valve pressure drop 0 Pa", "Valve not available"},
        {"702 with a negative coefficient", 227, 702, 4, 25, 0, 0, -1, "Valve pressure drop 0 Pa",
         "Valve not available"},
        {"703 without its family", 227, 703, 4, 25, 0, 0, 0, "Valve pressure drop 0 Pa",
         "Valve not available"},
        {"no valve", 227, 7, 4, 25, 8, 32, 0, "", ""},
        {"a coil not valid", 227, 702, 4, 25, 0, 0, 1.5, "", "", false},
        {"another option", 840, 702, 4, 25, 0, 0, 1.5, "old", "old"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        ASSERT_TRUE(ComponiBatterie(o, {{Cool, 200}}));
        CBatteriaSect* b = BatteriaIn(o, 0);
        b->Valida = c.valida;
        // All figures must be in place before the option changes, because the texts are made
        // during that call and not when they are read.
        b->PortataLiq = 2000;
        b->DpLiq = 20;
        b->KvA = c.kvA;
        b->DnA = c.dnA;
        b->KvB = c.kvB;
        b->DnB = c.dnB;
        b->CoeffValvola = c.coeff;
        // The preset tells an emptied text from an untouched one: an option that is not a valve
        // option, such as 840, must leave "old" in both.
        b->TestoPerditaValvola = b->TestoValvola = QStringLiteral("old");
        // Called directly with the option and its value, so the result does not depend on what the
        // catalogue offers.
        b->OnAccessorioCambiato(c.opzione, c.valore);
        EXPECT_EQ(b->TestoPerditaValvola, QString::fromUtf8(c.perdita));
        EXPECT_EQ(b->TestoValvola, QString::fromUtf8(c.valvola));
    }
}

// The valve options of the demo catalogue, with their values.
TEST_F(CoilGeometry, ValveOptionsOfTheDemoCatalogue) {
    struct Caso {
        int tipo, opzione;
        std::vector<int> valori;
    };
    // The valve option differs by kind: 227 for the cooling coil and 229 for the heating coil,
    // each with its own values beside the common 7.
    for (const Caso& c : {Caso{Cool, 227, {7, 702, 703, 747}}, Caso{Heat, 229, {7, 707, 708, 748}}}) {
        CBatteriaSect b;
        // The kind is set before the catalogue is loaded, so that the options loaded are those of
        // this coil.
        b.SetTipoBatteria(c.tipo);
        ASSERT_TRUE(b.CaricaAccessoriCatalogo());
        // Read before the loop below, which changes the value.
        EXPECT_EQ(b.GetValoreAccessorio(c.opzione), 7) << "no valve by default";
        for (int v : c.valori)
            EXPECT_TRUE(b.SetValoreAccessorio(c.opzione, v)) << c.opzione << " " << v;
    }
}

} // namespace
} // namespace zan
