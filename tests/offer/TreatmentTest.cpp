// The unit's air-treatment chain: design defaults and their reset, the ASHRAE
// lookup on the demo catalogue, the treatment kinds of the supply sections,
// the mixed air against a hand calculation, and the chart points.
#include "airprops/gas/Gas.h"
#include "offer/Offer.h"
#include "offer/OfferTreatment.h"
#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace zan;
namespace demo = zantest::demo;

namespace {

constexpr double kBar = 1.013;

// A heating coil whose flags are set by the test. The refresh call only counts itself and leaves
// the flags alone, so a test can tell that the unit asked for the refresh without the answer
// changing.
class Batteria : public CBaseSect, public IBatteriaTrattamento {
public:
    bool post = false, post2 = false;
    int controlli = 0;
    void CheckPostRiscaldamento() override { ++controlli; }
    bool IsPostRiscaldamento() const override { return post; }
    bool IsSecondoPostRiscaldamento() const override { return post2; }
};

// A heat recovery section with two fixed outlets. The main result belongs to the season named by
// the estate flag and the check result to the other one; with the defaults, 18.456 °C is the
// summer outlet and 12.3 °C the winter one.
class Recuperatore : public CBaseSect, public IRecuperatoreTrattamento {
public:
    bool estate = true, valida = true;
    // The third decimal shows whether a temperature was rounded: 18.456 would turn into 18.46.
    StatoAria calcolo{18.456, 41}, verifica{12.3, 63};
    bool IsValida() override { return valida; }
    bool IsCalcoloEstate() const override { return estate; }
    StatoAria GetUscitaCalcolo() const override { return calcolo; }
    StatoAria GetUscitaVerifica() const override { return verifica; }
};

// A section that hands the unit one inlet and one outlet point.
class ConPunti : public CBaseSect {
public:
    // Writes into the unit's own list, so Offerta has to be set beforehand, as aggiungi does.
    void SalvaStato() override {
        Offerta->PuntiLavoro.push_back({10, 50, true, true, QStringLiteral("in")});
        Offerta->PuntiLavoro.push_back({25, 20, true, false, QStringLiteral("out")});
    }
};

// Appends a section of the given type and returns a plain pointer to it. The unit takes the
// ownership, so the pointer is good only as long as the unit keeps the section. The back pointer
// and the type are set before the insertion, the position after it.
template <class S = CBaseSect> S* aggiungi(COffer& o, int type) {
    auto s = std::make_unique<S>();
    S* p = s.get();
    p->IdSezione = type;
    p->Offerta = &o;
    EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    // Positions count from 1: the first section added gets 1. PosRipresa, in contrast, is an index
    // from 0.
    p->SetPosizione(o.GetNumSezioni());
    return p;
}

} // namespace

// ---- Defaults and reset ----------------------------------------------------------------

TEST(Treatment, DefaultsSetEveryFieldOfTheBlock) {
    COffer o;
    // The unit's flow becomes the outdoor flow of both seasons in the defaults, and recirculation
    // starts at 0.
    o.Portata = 5200;
    o.PuntiLavoro.push_back({});
    // Values other than the defaults go in first; without them an expected 0 could be left over
    // from the construction.
    o.TEMPINVMISCELA = o.TEMPESTUSCITA = o.POTFREDDA = o.TEMPPOST2 = 7;
    o.CALCOLOREC = o.VERIFICAFREDDA = 1;
    o.SetCondizioniProgettoDefault();
    const std::map<std::string, double> expected = {
        {"TEMPINVESTERNA", -5},     {"UMINVESTERNA", 80},  {"PORTINVESTERNA", 5200},
        {"TEMPINVRICIR", 20},       {"UMINVRICIR", 50},    {"PORTINVRICIR", 0},
        {"TEMPESTESTERNA", 32},     {"UMESTESTERNA", 50},  {"PORTESTESTERNA", 5200},
        {"TEMPESTRICIR", 26},       {"UMESTRICIR", 50},    {"PORTESTRICIR", 0},
        {"UMIDIFICAZIONE", 5},      {"TLINFREDDAVER", 45}, {"TLINCALDAVER", 45},
        {"TEMPUSCITAFREDDAVER", 0}, {"TEMPINVMISCELA", 0}, {"TEMPESTUSCITA", 0},
        {"POTFREDDA", 0},           {"TEMPPOST2", 0},      {"CALCOLATRATTAMENTI", 1},
        {"CALCOLOPOST", 1},         {"CALCOLOREC", 0},     {"CALCOLOPOST2", 0},
        {"VERIFICAPOST", 0},        {"VERIFICAFREDDA", 0}, {"TEMPESTRICIR2", 26},
        {"TEMPESTESTERNA2", 32},    {"TEMPINVRICIR2", 20},
    };
    // Pairs the names with the members by hand. A field added to the defaults needs an entry in
    // both maps to be checked.
    const std::map<std::string, double> actual = {
        {"TEMPINVESTERNA", o.TEMPINVESTERNA},
        {"UMINVESTERNA", o.UMINVESTERNA},
        {"PORTINVESTERNA", o.PORTINVESTERNA},
        {"TEMPINVRICIR", o.TEMPINVRICIR},
        {"UMINVRICIR", o.UMINVRICIR},
        {"PORTINVRICIR", o.PORTINVRICIR},
        {"TEMPESTESTERNA", o.TEMPESTESTERNA},
        {"UMESTESTERNA", o.UMESTESTERNA},
        {"PORTESTESTERNA", o.PORTESTESTERNA},
        {"TEMPESTRICIR", o.TEMPESTRICIR},
        {"UMESTRICIR", o.UMESTRICIR},
        {"PORTESTRICIR", o.PORTESTRICIR},
        {"UMIDIFICAZIONE", o.UMIDIFICAZIONE},
        {"TLINFREDDAVER", o.TLINFREDDAVER},
        {"TLINCALDAVER", o.TLINCALDAVER},
        {"TEMPUSCITAFREDDAVER", o.TEMPUSCITAFREDDAVER},
        {"TEMPINVMISCELA", o.TEMPINVMISCELA},
        {"TEMPESTUSCITA", o.TEMPESTUSCITA},
        {"POTFREDDA", o.POTFREDDA},
        {"TEMPPOST2", o.TEMPPOST2},
        {"CALCOLATRATTAMENTI", o.CALCOLATRATTAMENTI},
        {"CALCOLOPOST", o.CALCOLOPOST},
        {"CALCOLOREC", o.CALCOLOREC},
        {"CALCOLOPOST2", o.CALCOLOPOST2},
        {"VERIFICAPOST", o.VERIFICAPOST},
        {"VERIFICAFREDDA", o.VERIFICAFREDDA},
        {"TEMPESTRICIR2", o.TEMPESTRICIR2},
        {"TEMPESTESTERNA2", o.TEMPESTESTERNA2},
        {"TEMPINVRICIR2", o.TEMPINVRICIR2},
    };
    // Walks the expected names only. The assertion catches a name missing from the second map
    // before at() would throw; an entry present only in the second map is not compared.
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(actual.count(name)) << name;
        EXPECT_DOUBLE_EQ(actual.at(name), value) << name;
    }
    EXPECT_TRUE(o.PuntiLavoro.empty());
}

// A reset of the unit brings the design defaults back.
TEST(Treatment, ResetOfTheUnitSetsTheDesignDefaults) {
    COffer o;
    // The three values differ from what the reset has to leave: 1, 50 and 0.
    o.CALCOLATRATTAMENTI = 0;
    o.UMESTESTERNA = 99;
    o.TEMPESTMISCELA = 3;
    o.InitMacchina(false);
    EXPECT_EQ(o.CALCOLATRATTAMENTI, 1);
    EXPECT_EQ(o.UMESTESTERNA, 50);
    EXPECT_EQ(o.TEMPESTMISCELA, 0);
    EXPECT_EQ(o.TEMPINVESTERNA, -5);
}

TEST(Treatment, ResetOfTheResultsKeepsTheInputs) {
    COffer o;
    o.CALCOLATRATTAMENTI = 0;
    o.TEMPESTESTERNA = 35;
    o.PORTINVRICIR = 800;
    o.TEMPINVMISCELA = o.UMINVMISCELA = o.PORTINVMISCELA = 1;
    o.TEMPESTMISCELA = o.UMESTMISCELA = o.PORTESTMISCELA = 1;
    o.TEMPINVUSCITA = o.UMINVUSCITA = o.TEMPESTUSCITA = o.UMESTUSCITA = 1;
    o.PuntiLavoro.push_back({});
    // Narrower than the design defaults: the mixed and outlet air and the points are cleared and
    // the calculation is switched on again, but the inputs stay. The full defaults would turn the
    // 35 into 32 and the 800 into 0.
    o.ResetTrattamenti();
    EXPECT_EQ(o.CALCOLATRATTAMENTI, 1);
    EXPECT_EQ(o.TEMPESTESTERNA, 35);
    EXPECT_EQ(o.PORTINVRICIR, 800);
    for (double v : {o.TEMPINVMISCELA, o.UMINVMISCELA, o.PORTINVMISCELA, o.TEMPESTMISCELA, o.UMESTMISCELA,
                     o.PORTESTMISCELA, o.TEMPINVUSCITA, o.UMINVUSCITA, o.TEMPESTUSCITA, o.UMESTUSCITA})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(o.PuntiLavoro.empty());
}

// ---- ASHRAE lookup ------------------------------------------------------------------------

TEST(Treatment, AshraeLookupByTheCountryParameter) {
    // Declared ahead of the units, which are handed only its address, so that it outlives them.
    db::Database macchine;
    ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
    // Stays unopened; the lookup has to treat it like a table without the row.
    db::Database chiuso;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Three outcomes. A country that is absent, not a number or too large for an int, such as
    // 1e12, sets both ids to -1 and the dry temperature to -99, even though the place 4 is usable.
    // A usable country without a row keeps the ids and gives zeros. A found row gives its four
    // temperatures.
    struct Case {
        const char* what;
        double country, place;
        bool open;
        int expCountry, expPlace;
        double dry, wet, dew, winter;
    } cases[] = {
        {"absent", -1, 4, true, -1, -1, -99, 0, 0, 0},
        {"Milano", 1, 4, true, 1, 4, demo::kMilano.tdrys, demo::kMilano.twes, demo::kMilano.tdwps,
         demo::kMilano.tdryw},
        {"no such row", 99, 4, true, 99, 4, 0, 0, 0, 0},
        {"database closed", 1, 4, false, 1, 4, 0, 0, 0, 0},
        {"not a number", kNaN, 4, true, -1, -1, -99, 0, 0, 0},
        {"beyond an int", 1e12, 4, true, -1, -1, -99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        COffer o;
        // An absent parameter is not in the configuration.
        zantest::ScopedConfigNumbers config;
        // In the table -1 stands for a parameter to leave out. NaN differs from -1, so that row
        // does insert its value and tests the conversion.
        if (c.country != -1) theConfigNumbers.insert(QStringLiteral("COUNTRYASHRAE"), c.country);
        theConfigNumbers.insert(QStringLiteral("PLACEASHRAE"), c.place);
        o.DatabaseAshrae = c.open ? &macchine : &chiuso;
        // Old values that the lookup has to overwrite in the unsuccessful cases too.
        o.TEMPWETSUM = o.TEMPDEWSUM = o.TEMPWDRYSUM = 7;
        o.LoadCondizioniASHRAE();
        EXPECT_EQ(o.COUNTRY, c.expCountry) << c.what;
        EXPECT_EQ(o.PLACE, c.expPlace) << c.what;
        EXPECT_DOUBLE_EQ(o.TEMPDRYSUM, c.dry) << c.what;
        EXPECT_DOUBLE_EQ(o.TEMPWETSUM, c.wet) << c.what;
        EXPECT_DOUBLE_EQ(o.TEMPDEWSUM, c.dew) << c.what;
        EXPECT_DOUBLE_EQ(o.TEMPWDRYSUM, c.winter) << c.what;
        // The location text names the row that was found, nothing else.
        QString localita = QStringLiteral("old");
        o.GetLocalitaProgetto(localita);
        // Only the row that is found has a dry temperature above 0; -99 and 0 mark the failures,
        // and these have to empty the old text.
        EXPECT_EQ(localita, c.dry > 0 ? QStringLiteral("Milano, Italia") : QString()) << c.what;
    }
}

// Without the parameters in the configuration no place is known.
TEST(Treatment, AshraeLookupWithoutParameters) {
    zantest::ScopedConfigNumbers config;
    COffer o;
    // A country left from before has to give way to -1 when the parameter is missing.
    o.COUNTRY = 3;
    o.LoadCondizioniASHRAE();
    EXPECT_EQ(o.COUNTRY, -1);
    EXPECT_EQ(o.TEMPDRYSUM, -99);
}

TEST(Treatment, ResetOfTheUnitLooksThePlaceUp) {
    db::Database macchine;
    ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
    // Place 2 leads to the same temperatures as place 4 above: the row follows the country number,
    // and the place is just carried into PLACE.
    zantest::ScopedConfigNumbers config({{"COUNTRYASHRAE", 1}, {"PLACEASHRAE", 2}});
    COffer o;
    // Has to be set before InitMacchina, which does the lookup itself.
    o.DatabaseAshrae = &macchine;
    o.InitMacchina(false);
    EXPECT_EQ(o.COUNTRY, 1);
    EXPECT_EQ(o.PLACE, 2);
    EXPECT_DOUBLE_EQ(o.TEMPDRYSUM, demo::kMilano.tdrys);
    EXPECT_DOUBLE_EQ(o.TEMPWDRYSUM, demo::kMilano.tdryw);
}

// The demo catalogue's table has the columns the wizard reads.
TEST(Treatment, AshraeTableHasTheWizardColumns) {
    db::Database macchine;
    ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
    // In this table the city stands in the column COUNTRY, not in PLACE. Result columns count from
    // 1 in the order of the SELECT, so 1 is ID, 4 is TDRYS and 7 is TDRYW.
    db::Statement st = macchine.prepare(
        QStringLiteral("SELECT ID, PLACE, COUNTRY, TDRYS, TWES, TDWPS, TDRYW FROM ASHRAE2017 "
                       "WHERE COUNTRY = 'Milano'"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 1);
    EXPECT_FALSE(st.toText(2).isEmpty());
    EXPECT_DOUBLE_EQ(st.toDouble(4), 33.5);
    EXPECT_DOUBLE_EQ(st.toDouble(5), 23.5);
    EXPECT_DOUBLE_EQ(st.toDouble(6), 22.5);
    EXPECT_DOUBLE_EQ(st.toDouble(7), -5);
}

// ---- Treatment kinds ------------------------------------------------------------------------

TEST(Treatment, KindsOfTheSupplySections) {
    // Kind 1 tells the humidifier, 2 for steam and 1 for pack or nozzles, and the first one in the
    // row decides. Kind 4 is cooling and kind 5 mixing or recovery. Kind 6 places the recovery: 1
    // at the split, 2 after it, 0 when there is no split.
    struct Case {
        const char* what;
        std::vector<int> types;
        // Index from 0 of the section at the split, -1 for none. Sections ahead of it do not
        // count: with the split at 1, the mixing box at index 0 gives 0 for kind 5.
        int split;
        int kind, expected;
    } cases[] = {
        {"steam humidifier", {SezFiltroCella, SezUmidifVapore, SezUmidifPacco}, -1, 1, 2},
        {"pack humidifier first", {SezUmidifPacco, SezUmidifVapore}, -1, 1, 1},
        {"nozzle humidifier", {SezUmidifUgelli}, -1, 1, 1},
        {"no humidifier", {SezFiltroCella, SezVentilatore}, -1, 1, 0},
        {"cooling water coil", {SezBatteriaFredda}, -1, 4, 1},
        {"DX evaporator", {SezBatteriaEvap}, -1, 4, 1},
        {"heating is no cooling", {SezBatteriaCalda}, -1, 4, 0},
        {"mixing box 7", {SezCameraMiscela2}, -1, 5, 1},
        {"mixing box 8", {SezCameraMiscela3}, -1, 5, 1},
        {"plate", {SezRecuperatoreStatico}, -1, 5, 1},
        {"wheel", {SezRecuperatoreRotativo}, -1, 5, 1},
        {"plain mixing box 6", {SezCameraMiscela}, -1, 5, 0},
        {"before the split", {SezCameraMiscela2, SezFiltroCella, SezVentilatore}, 1, 5, 0},
        {"plate without split", {SezRecuperatoreStatico}, -1, 6, 0},
        {"plate at the split", {SezFiltroCella, SezRecuperatoreStatico, SezVentilatore}, 1, 6, 1},
        {"wheel after the split", {SezCameraMiscela3, SezRecuperatoreRotativo}, 0, 6, 2},
        {"undefined kind", {SezUmidifVapore, SezRecuperatoreRotativo}, 0, 9, 0},
        {"negative kind", {SezUmidifVapore}, -1, -1, 0},
    };
    for (const Case& c : cases) {
        COffer o;
        for (int t : c.types)
            aggiungi(o, t);
        // Set once the sections are in place, since it is an index into them.
        o.PosRipresa = c.split;
        EXPECT_EQ(o.GetTipoTrattamento(c.kind), c.expected) << c.what;
        // The yes-or-no question with argument 0 has to agree with kind 5.
        if (c.kind == 5) {
            EXPECT_EQ(o.HasMiscelaORecupero(0), c.expected == 1) << c.what;
        }
        // With argument 1 the answer is no in these rows, even for those with a mixing box or a
        // recovery.
        EXPECT_FALSE(o.HasMiscelaORecupero(1)) << c.what;
    }
}

TEST(Treatment, HeatingCoilsAreAskedForTheirFlags) {
    // Kinds 2 and 3 read the same flag in opposite ways: with post set they give 1 and 0, without
    // it 0 and 1. Kinds 7 and 8 need two heating coils next to each other; 7 accepts the pair
    // without flags, and 8 gives 2 for the second post-heating flag.
    struct Case {
        bool post, post2;
        int kind, expected;
    } cases[] = {
        {true, false, 2, 1}, {false, false, 2, 0}, {false, false, 3, 1},
        {true, false, 3, 0}, {false, false, 7, 1}, {false, true, 8, 2},
    };
    for (const Case& c : cases) {
        COffer o;
        Batteria* a = aggiungi<Batteria>(o, SezBatteriaCalda);
        Batteria* b = aggiungi<Batteria>(o, SezBatteriaElettrica);
        // Both coils get the same flags, so the answer does not hang on which of them is asked.
        a->post = b->post = c.post;
        a->post2 = b->post2 = c.post2;
        EXPECT_EQ(o.GetTipoTrattamento(c.kind), c.expected) << c.kind;
        // At least once, because a repeated refresh does no harm here.
        EXPECT_GE(a->controlli, 1) << "the coil refreshes its flags first, kind " << c.kind;
        if (c.kind >= 7) {
            EXPECT_GE(b->controlli, 1) << "and so does the following coil";
        }
    }
    // Two coils apart are not in a row.
    COffer o;
    aggiungi<Batteria>(o, SezBatteriaCalda);
    aggiungi(o, SezFiltroCella);
    aggiungi<Batteria>(o, SezBatteriaCalda);
    EXPECT_EQ(o.GetTipoTrattamento(7), 0);
}

// ---- Mixed air ---------------------------------------------------------------------------

namespace {
// A filter, a mixing box and a fan, without a split being set. The air conditions are those of a
// new unit, winter -5 °C / 80 % with 20 °C / 50 % and summer 32 °C / 50 % with 26 °C / 50 %; the
// tests add the flows.
struct Mixing : ::testing::Test {
    COffer o;
    void SetUp() override {
        aggiungi(o, SezFiltroCella);
        aggiungi(o, SezCameraMiscela2);
        aggiungi(o, SezVentilatore);
    }
};
} // namespace

TEST(Treatment, WithoutMixingTheTreatmentsStartFromOutdoorAir) {
    COffer o;
    aggiungi(o, SezFiltroCella);
    aggiungi(o, SezBatteriaCalda);
    o.TEMPINVESTERNA = -7;
    o.UMINVESTERNA = 85;
    // Differs from the summer flow below, and both are kept. Only with a mixing section does the
    // summer flow replace the winter one.
    o.PORTINVESTERNA = 4000;
    o.TEMPESTESTERNA = 34;
    o.UMESTESTERNA = 45;
    o.PORTESTESTERNA = 4100;
    // Recirculation values without a mixing section mean nothing and have to be zeroed by the
    // calculation.
    o.TEMPINVRICIR = o.UMINVRICIR = o.PORTINVRICIR = 9;
    o.TEMPESTRICIR = o.UMESTRICIR = o.PORTESTRICIR = 9;
    EXPECT_TRUE(o.CalcTrattamenti());
    EXPECT_EQ(o.TEMPINVMISCELA, -7);
    EXPECT_EQ(o.UMINVMISCELA, 85);
    EXPECT_EQ(o.PORTINVMISCELA, 4000);
    EXPECT_EQ(o.TEMPESTMISCELA, 34);
    EXPECT_EQ(o.UMESTMISCELA, 45);
    EXPECT_EQ(o.PORTESTMISCELA, 4100);
    for (double v :
         {o.TEMPINVRICIR, o.UMINVRICIR, o.PORTINVRICIR, o.TEMPESTRICIR, o.UMESTRICIR, o.PORTESTRICIR})
        EXPECT_EQ(v, 0);
}

TEST_F(Mixing, WinterFlowsFollowTheSummerOnes) {
    // Both winter flows are overwritten by the summer ones, so the mixed flow is 3000 + 0 and not
    // 1111 + 2222.
    o.PORTINVESTERNA = 1111;
    o.PORTINVRICIR = 2222;
    o.PORTESTESTERNA = 3000;
    o.PORTESTRICIR = 0;
    o.CalcTrattamenti();
    EXPECT_EQ(o.PORTINVESTERNA, 3000);
    EXPECT_EQ(o.PORTINVRICIR, 0);
    EXPECT_EQ(o.PORTINVMISCELA, 3000);
}

TEST_F(Mixing, NoRecirculationGivesTheOutdoorAir) {
    o.PORTESTESTERNA = 5000;
    o.PORTESTRICIR = 0;
    o.CalcTrattamenti();
    // With a single air stream the conditions pass through as they are, which allows an exact
    // comparison.
    EXPECT_EQ(o.TEMPINVMISCELA, -5);
    EXPECT_EQ(o.UMINVMISCELA, 80);
    EXPECT_EQ(o.PORTINVMISCELA, 5000);
    EXPECT_EQ(o.TEMPESTMISCELA, 32);
    EXPECT_EQ(o.UMESTMISCELA, 50);
    EXPECT_EQ(o.PORTESTMISCELA, 5000);
}

TEST_F(Mixing, NoOutdoorAirGivesTheRecirculationAir) {
    o.PORTESTESTERNA = 0;
    o.PORTESTRICIR = 2500;
    // The default of 50 would look the same rounded or not; three decimals bring out the
    // difference between the seasons.
    o.UMINVRICIR = 47.256;
    o.UMESTRICIR = 51.256;
    o.CalcTrattamenti();
    EXPECT_EQ(o.TEMPINVMISCELA, 20);
    EXPECT_DOUBLE_EQ(o.UMINVMISCELA, 47.26) << "winter rounds the humidity to two decimals";
    EXPECT_EQ(o.PORTINVMISCELA, 2500);
    EXPECT_EQ(o.TEMPESTMISCELA, 26);
    EXPECT_DOUBLE_EQ(o.UMESTMISCELA, 51.256) << "summer takes it unchanged";
    EXPECT_EQ(o.PORTESTMISCELA, 2500);
}

// Equal flows of -5 °C / 80 % and 20 °C / 50 %, and 3000 m³/h of 32 °C / 50 %
// with 7000 m³/h of 26 °C / 50 %. Worked by hand from the property formulas:
//   x(-5, 80) = 2.05179 g/kg, x(20, 50) = 7.28682 g/kg, x_M = 4.66930 g/kg
//   (their mean); h_M = 19304.9 J/kg; T_M = 7.5366 °C with the specific heat
//   at 7.5 °C, 65 %; 72.775 % at the unrounded 7.5366 °C (72.758 % at 7.54).
//   Summer: x_M = 11.89266 g/kg, h_M = 58244.3 J/kg, T_M = 27.8100 °C,
//   50.578 %.
TEST_F(Mixing, MixedAirAgainstAHandCalculation) {
    struct Case {
        const char* what;
        bool estate;
        double qF, qR;
        // Temperature and humidity are the rounded values that the unit stores; x in g/kg and h in
        // J/kg are the unrounded balances.
        double t, ur, x, h;
    } cases[] = {
        {"winter", false, 5000, 5000, 7.54, 72.77, 4.669301, 19304.92},
        {"summer", true, 3000, 7000, 27.81, 50.58, 11.892662, 58244.28},
    };
    const CGas gas;
    for (const Case& c : cases) {
        // Brings the conditions back for each round. It also resets the flows, so they have to be
        // set after it.
        o.SetCondizioniProgettoDefault();
        // The winter flows come from the summer ones.
        o.PORTESTESTERNA = c.qF;
        o.PORTESTRICIR = c.qR;
        o.CalcTrattamenti();
        // One run yields both seasons; the case picks the one to look at.
        const double t = c.estate ? o.TEMPESTMISCELA : o.TEMPINVMISCELA;
        const double ur = c.estate ? o.UMESTMISCELA : o.UMINVMISCELA;
        const double q = c.estate ? o.PORTESTMISCELA : o.PORTINVMISCELA;
        // The stored result already has two decimals, so it can be compared with 7.54 directly.
        EXPECT_DOUBLE_EQ(t, c.t) << c.what;
        EXPECT_DOUBLE_EQ(ur, c.ur) << c.what;
        EXPECT_EQ(q, c.qF + c.qR) << c.what;
        EXPECT_LE(ur, 100) << c.what;
        // The humidity ratio and the enthalpy balance by flow.
        EXPECT_NEAR(gas.GetHumidityRatio(t, ur, kBar), c.x, 0.002) << c.what;
        // The enthalpy takes the humidity ratio in kg/kg, hence the division: 4.669301 becomes
        // 0.004669301. The tolerance allows for the rounded temperature, where half a hundredth of
        // a degree is about 5 J/kg.
        EXPECT_NEAR(gas.GetEnthalpy(t, c.x / 1000, kBar), c.h, 30) << c.what;
    }
    // x_M is the flow-weighted mean of the two humidity ratios.
    EXPECT_NEAR((gas.GetHumidityRatio(-5, 80, kBar) + gas.GetHumidityRatio(20, 50, kBar)) / 2, 4.669301,
                1e-6);
}

TEST_F(Mixing, SaturatedMixIsCappedAtOneHundredPercent) {
    // Mixing two saturated streams this far apart gives more water than the mix can hold: roughly
    // 27 g/kg at about 23 °C, where saturation is near 18 g/kg. Without the cap the humidity would
    // come out well above 100 %.
    o.TEMPESTESTERNA = 40;
    o.UMESTESTERNA = 100;
    o.TEMPESTRICIR = 5;
    o.UMESTRICIR = 100;
    o.PORTESTESTERNA = o.PORTESTRICIR = 1000;
    o.CalcTrattamenti();
    EXPECT_EQ(o.UMESTMISCELA, 100);
}

// ---- Heat recovery as the fresh air --------------------------------------------------------

namespace {
// A plate exchanger at index 1 with the split on it and the recovery asked for, the conditions for
// its outlet to serve as fresh air. Recirculation is 0, so the outlet shows up unmixed in the
// MISCELA fields. The pointer r belongs to the unit.
struct Recovery : ::testing::Test {
    COffer o;
    Recuperatore* r = nullptr;
    void SetUp() override {
        aggiungi(o, SezFiltroCella);
        r = aggiungi<Recuperatore>(o, SezRecuperatoreStatico);
        aggiungi(o, SezVentilatore);
        o.PosRipresa = 1;
        o.CALCOLOREC = 1;
        o.PORTESTESTERNA = 3000;
        o.PORTESTRICIR = 0;
    }
};
} // namespace

// A plate exchanger calculated for summer: its main result in summer, its
// check result in winter.
TEST_F(Recovery, PlateCalculatedForSummerOnly) {
    o.CalcTrattamenti();
    // The plate's main result keeps its third decimal; the wheel's is rounded, as the next test
    // shows.
    EXPECT_DOUBLE_EQ(o.TEMPESTMISCELA, 18.456);
    EXPECT_DOUBLE_EQ(o.UMESTMISCELA, 41);
    EXPECT_DOUBLE_EQ(o.TEMPINVMISCELA, 12.3);
    EXPECT_DOUBLE_EQ(o.UMINVMISCELA, 63);
    EXPECT_EQ(o.PORTINVMISCELA, 3000);
}

TEST_F(Recovery, WheelRoundsItsMainResult) {
    // The type is read during the calculation, so changing it on the inserted section is enough to
    // turn the plate into a wheel.
    r->IdSezione = SezRecuperatoreRotativo;
    r->estate = false;
    // With the summer flag off these are the winter values: 14.2468 is stored as 14.25 and 55.556
    // as 55.56.
    r->calcolo = {14.2468, 55.556};
    o.CalcTrattamenti();
    EXPECT_DOUBLE_EQ(o.TEMPINVMISCELA, 14.25);
    EXPECT_DOUBLE_EQ(o.UMINVMISCELA, 55.56);
    EXPECT_DOUBLE_EQ(o.TEMPESTMISCELA, 12.3) << "the check result as stored";
}

// The outdoor air stays the fresh air when the recovery cannot supply it.
TEST_F(Recovery, OutdoorAirWhenTheRecoveryIsNotUsable) {
    struct Case {
        // Each row breaks one condition of the fixture and leaves the others as they were.
        const char* what;
        int calcoloRec, split;
        bool valida;
        int type;
    } cases[] = {
        {"recovery not asked", 0, 1, true, SezRecuperatoreStatico},
        {"invalid section", 1, 1, false, SezRecuperatoreStatico},
        {"split elsewhere", 1, 0, true, SezRecuperatoreStatico},
        {"no split", 1, -1, true, SezRecuperatoreStatico},
    };
    for (const Case& c : cases) {
        // The unit is shared by the rounds, so the conditions are written anew and nothing of the
        // previous row remains.
        o.CALCOLOREC = c.calcoloRec;
        o.PosRipresa = c.split;
        r->valida = c.valida;
        r->IdSezione = c.type;
        o.TEMPESTESTERNA = 32;
        o.UMESTESTERNA = 50;
        o.CalcTrattamenti();
        EXPECT_EQ(o.TEMPESTMISCELA, 32) << c.what;
        EXPECT_EQ(o.UMESTMISCELA, 50) << c.what;
        // Winter falls back as well: the check result would have given 12.3.
        EXPECT_EQ(o.TEMPINVMISCELA, -5) << c.what;
    }
}

// With recirculation the recovery outlet is mixed as the fresh air.
TEST_F(Recovery, RecoveryOutletEntersTheMix) {
    o.PORTESTRICIR = 3000;
    o.CalcTrattamenti();
    // A second unit without recovery gets the plate's summer outlet as its outdoor air. The
    // recirculation conditions are the defaults in both, so equal results show that only the fresh
    // air was exchanged.
    COffer plain;
    aggiungi(plain, SezCameraMiscela2);
    plain.TEMPESTESTERNA = 18.456;
    plain.UMESTESTERNA = 41;
    plain.PORTESTESTERNA = plain.PORTESTRICIR = 3000;
    plain.CalcTrattamenti();
    EXPECT_DOUBLE_EQ(o.TEMPESTMISCELA, plain.TEMPESTMISCELA);
    EXPECT_DOUBLE_EQ(o.UMESTMISCELA, plain.UMESTMISCELA);
}

// ---- Chart points ----------------------------------------------------------------------------

TEST(Treatment, ChartPointsOfTheSectionsAndTheTwoLines) {
    // The two section points are there in each case; the winter and summer lines add two points
    // each, 2 + 4 = 6. The lines need a recirculation flow and either no recovery asked or a
    // mixing box 8 at the split.
    struct Case {
        const char* what;
        double portInvRicir;
        int calcoloRec;
        int splitType;
        size_t expected;
    } cases[] = {
        {"recirculation, no recovery", 500, 0, SezFiltroCella, 6},
        {"no recirculation", 0, 0, SezFiltroCella, 2},
        {"recovery asked", 500, 1, SezFiltroCella, 2},
        {"recovery asked, mixing box 8 at the split", 500, 1, SezCameraMiscela3, 6},
    };
    for (const Case& c : cases) {
        COffer o;
        aggiungi(o, c.splitType);
        aggiungi<ConPunti>(o, SezBatteriaCalda);
        // Puts the split on the section added first, the one whose type varies.
        o.PosRipresa = 0;
        o.PORTINVRICIR = c.portInvRicir;
        o.CALCOLOREC = c.calcoloRec;
        // Differs from the default of 20, so the point is seen to come from the field.
        o.TEMPINVRICIR = 21;
        // Taken before the filling: whoever already holds the list has to see the new points,
        // which a newly allocated list would prevent. It also keeps the list alive for the
        // reference taken below.
        const std::shared_ptr<const PuntiDiagramma> held = o.GetPuntiDiagramma();
        o.FillPuntiDiagramma();
        const PuntiDiagramma& p = *o.GetPuntiDiagramma();
        EXPECT_EQ(held.get(), &p) << "the list is rebuilt in place";
        ASSERT_EQ(p.size(), c.expected) << c.what;
        // The points of the sections come first, in the order in which SalvaStato added them.
        EXPECT_EQ(p[0].label, QStringLiteral("in"));
        EXPECT_EQ(p[1].temperature, 25);
        // Winter runs from the recirculation air at 21 to the outdoor air at -5, summer from the
        // outdoor air at 32 to the recirculation air at 26. The series flag is set for winter
        // only, and interrompi marks the first point of each line.
        if (c.expected == 6) {
            EXPECT_EQ(p[2].temperature, 21);
            EXPECT_TRUE(p[2].series && p[2].interrompi);
            EXPECT_EQ(p[3].temperature, -5);
            EXPECT_TRUE(p[3].series && !p[3].interrompi);
            EXPECT_EQ(p[4].temperature, 32);
            EXPECT_TRUE(!p[4].series && p[4].interrompi);
            EXPECT_EQ(p[5].temperature, 26);
            EXPECT_TRUE(!p[5].series && !p[5].interrompi);
            EXPECT_TRUE(p[5].label.isEmpty());
        }
    }
}
