// The humidifier component's stand-in: its catalogue table, the model
// search with its lances, the atomiser sizing and their result codes, the
// hand calculations behind them, and the catalogue rows every code it
// answers has in the machines and prices databases.
#include "components/humidifier/HumidifierComponent.h"

#include "airprops/gas/Gas.h"
#include "foundation/util/FileSystem.h"
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan::humidifier;

namespace {

// The demo sizes' net passages (mm) and nominal air flows (m³/h).
struct Size {
    const char* name;
    double width, height, airFlow;
};
constexpr Size k025{"025", 640, 440, 2500}, k050{"050", 940, 600, 5000}, k100{"100", 1340, 840, 10000},
    k200{"200", 1840, 1210, 20000};

SearchInput searchInput(double steam, bool firstPass, const Size& s = k050, double supply = 0,
                        double water = 0) {
    SearchInput in{};
    in[search::InWidth] = s.width + 160;
    in[search::InHeight] = s.height + 160;
    in[search::InConst2] = 1000;
    in[search::InPressure] = 1.01325;
    in[search::InAirFlow] = s.airFlow;
    in[search::InSupply5] = supply == 1 ? 1 : 0;
    in[search::InSupply6] = supply == 1 ? 1 : 6;
    in[search::InFirstPass] = firstPass ? 1 : 0;
    in[search::InWater] = water == 1 ? 1 : 0;
    in[search::InConst10] = 4;
    in[search::InSteamFlow] = steam;
    return in;
}

AtomiserInput atomiserInput() {
    AtomiserInput in{};
    in[atomiser::InWidth] = k100.width;
    in[atomiser::InHeight] = k100.height;
    in[atomiser::InAirFlow] = k100.airFlow;
    in[atomiser::InChamber] = 900;
    in[atomiser::InPressure] = 1.01325;
    in[atomiser::InFlowIndex] = 1;
    in[atomiser::InCircuits] = 4;
    in[atomiser::InPumpMaterial] = 400;
    in[atomiser::InConnectionSide] = 1;
    in[atomiser::InTempIn] = 30;
    in[atomiser::InRhIn] = 20;
    in[atomiser::InTempOut] = 20;
    in[atomiser::InRhOut] = 63.5;
    in[atomiser::InReserved15] = -1;
    in[atomiser::InPumpDamper] = 1;
    return in;
}

struct Found {
    QString code, lance, hose, fitting;
    int producers = 0, lances = 0, hoses = 0, fittings = 0;
    double capacity = 0, power = 0, hoseMetres = 0;
};

std::vector<Found> models(CHumidifierStandIn& c, int n) {
    std::vector<Found> out;
    for (int j = 0; j < n; ++j) {
        ModelData d;
        Preset(d);
        d[0] = qint16(j);
        EXPECT_EQ(c.GetModelData(d), 1);
        EXPECT_EQ(d[search::DataSkip].toDouble(), 0);
        out.push_back({d[search::DataCode].toString(), d[search::DataLance].toString(),
                       d[search::DataHose].toString(), d[search::DataFitting].toString(),
                       int(d[search::DataProducers].toDouble()), int(d[search::DataLances].toDouble()),
                       int(d[search::DataHoses].toDouble()), int(d[search::DataFittingQty].toDouble()),
                       d[search::DataCapacity].toDouble(), d[search::DataPower].toDouble(),
                       d[search::DataHoseLength].toDouble()});
    }
    ModelData past;
    Preset(past);
    past[0] = qint16(n);
    EXPECT_EQ(c.GetModelData(past), 0);
    return out;
}

// The model the callers keep: the fewest producers (then the first found).
Found best(const std::vector<Found>& f) {
    return *std::min_element(f.begin(), f.end(),
                             [](const Found& a, const Found& b) { return a.producers < b.producers; });
}

std::shared_ptr<const HumidifierCatalogue> staged() {
    QString error;
    auto c = HumidifierCatalogue::Read(HumidifierCatalogue::FileIn(zantest::stage(QString())), &error);
    EXPECT_TRUE(c) << error.toStdString();
    return c ? std::make_shared<const HumidifierCatalogue>(*c) : nullptr;
}

} // namespace

TEST(HumidifierStandIn, TheStagedCatalogueIsTheSourceTableAndRefusesMalformedRows) {
    EXPECT_EQ(zantest::readAll(HumidifierCatalogue::FileIn(zantest::stage(QString()))),
              zantest::readAll(zantest::source("data/humidifier/catalogo.txt")));
    const auto c = staged();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->families.size(), 3u);
    EXPECT_EQ(c->LanceCodes().front(), "DP035");
    EXPECT_EQ(c->LanceCodes().back(), "DP245");
    EXPECT_EQ(c->LanceCodes().size(), 43u);

    const QString good = zantest::readAll(zantest::source("data/humidifier/catalogo.txt"));
    ASSERT_TRUE(HumidifierCatalogue::Parse(good));
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"aria 1.2", "aria 0"},                                            // no density
        {"aria 1.2", "aria x"},                                            // not a number
        {"vapore 2257 4.186 15 100 0.97", "vapore 2257 4.186 15 100 1.5"}, // efficiency above 1
        {"famiglia UG 3 0 3", "famiglia UG 4 0 3"},                        // no such kind
        {"famiglia UE 1 1 3 5 8", "famiglia UE 1 1 5 3 8"},                // capacities out of order
        {"lance DP 350 2450 50 100 18 100 600", "lance DP 350 2450 50 100 18 700 600"}, // pitches
        {"produttori 4", "produttori 4 5"},                                             // two counts
        {"circuiti 1 4", "circuito 1 4"},                                               // unknown table
        {"materiale 401 B", "materiale 401 BR"},                                        // a letter
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.to);
        QString text = good;
        ASSERT_TRUE(text.contains(QLatin1String(k.from)));
        text.replace(QLatin1String(k.from), QLatin1String(k.to));
        QString error;
        EXPECT_FALSE(HumidifierCatalogue::Parse(text, &error));
        EXPECT_TRUE(error.startsWith("line ")) << error.toStdString();
    }
    // A table left out.
    QString withoutHoses = good;
    withoutHoses.replace(QLatin1String("tubo TV22"), QLatin1String("# tubo TV22"))
        .replace(QLatin1String("tubo TV40"), QLatin1String("# tubo TV40"));
    EXPECT_FALSE(HumidifierCatalogue::Parse(withoutHoses));
}

TEST(HumidifierStandIn, WithoutItsCatalogueEveryCallAnswers900) {
    CHumidifierStandIn c{std::shared_ptr<const HumidifierCatalogue>()};
    EXPECT_EQ(c.SearchModels(searchInput(24, true)), -900);
    AtomiserOutput out;
    c.SizeAtomiser(atomiserInput(), out, nullptr);
    EXPECT_EQ(out[atomiser::OutResult].toDouble(), 900);

    // Read from the program folder: a folder without it answers 900 until
    // the program folder is one with the catalogue.
    const QString programma = zan::theCartellaProgramma();
    QTemporaryDir empty;
    zan::theCartellaProgramma() = empty.path();
    CHumidifierStandIn fromFolder;
    EXPECT_EQ(fromFolder.SearchModels(searchInput(24, true)), -900);
    EXPECT_EQ(fromFolder.Catalogue(), nullptr);
    zan::theCartellaProgramma() = programma;
    EXPECT_GT(fromFolder.SearchModels(searchInput(24, true)), 0);
    EXPECT_EQ(SearchErrorText(900), 1140495);
    EXPECT_EQ(AtomiserResultText(900), 1140495);
}

// Steam for 5,000 m³/h and 4 g/kg, worked by hand. The air flow is rated at
// standard air, 1.2 kg/m³: 5,000 x 1.2 = 6,000 kg/h of dry air, and each kg
// takes 4 g: 6,000 x 0.004 = 24 kg/h of steam. The smallest producer of at
// least 24 kg/h is the 25 kg/h one: a single producer. Its power: raising
// 1 kg of steam takes the latent heat, 2,257 kJ, plus the feed water heated
// from 15 to 100 °C, 4.186 x 85 = 355.8 kJ, over the producer's efficiency
// 0.97: 2,693.6 kJ/kg = 0.7482 kWh/kg; 25 kg/h take 18.71 kW. Its lances in
// the 940 x 600 mm passage: the longest lance within 940 - 100 mm of wall
// clearance is 800 mm (DP080), rated 18 kg/h per metre = 14.4 kg/h; the
// producer's 25 kg/h need 2 lances; one lance covers 600 mm of height at
// the largest pitch, and 6 fit at the smallest (100 mm): 2 lances.
TEST(HumidifierStandIn, SteamForFiveThousandCubicMetresAndFourGramsIsTwentyFourKilograms) {
    CHumidifierStandIn c(staged());
    const CGas gas;
    const double p = 1.01325;
    const double xIn = gas.GetHumidityRatio(22, 30, p);
    const double rhOut = gas.GetRelativeHumidity(22, xIn + 4, p);
    for (bool fromStates : {false, true}) {
        SCOPED_TRACE(fromStates);
        SearchInput in = searchInput(fromStates ? 0 : 24, true);
        in[search::InTempIn] = 22;
        in[search::InRhIn] = 30;
        in[search::InTempOut] = 22;
        in[search::InRhOut] = rhOut;
        const int n = c.SearchModels(in);
        ASSERT_GT(n, 0);
        const std::vector<Found> f = models(c, n);
        const Found m = best(f);
        EXPECT_EQ(m.code, "UE025YL001");
        EXPECT_EQ(m.producers, 1);
        EXPECT_EQ(m.capacity, 25);
        EXPECT_NEAR(m.power, 18.71, 0.005);
        EXPECT_EQ(m.lance, "DP080");
        EXPECT_EQ(m.lances, 2);
        EXPECT_EQ(m.hose, "TV40");
        EXPECT_EQ(m.hoseMetres, 2);
        EXPECT_EQ(m.fitting, "RC40");
        EXPECT_EQ(m.fittings, 2);
        // 24 kg/h exactly: three 8 kg/h producers are offered too.
        EXPECT_TRUE(std::any_of(f.begin(), f.end(),
                                [](const Found& x) { return x.code == "UE008YL001" && x.producers == 3; }));
    }
    // A slightly larger flow takes a fourth.
    const std::vector<Found> more = models(c, c.SearchModels(searchInput(24.1, true)));
    EXPECT_TRUE(std::any_of(more.begin(), more.end(),
                            [](const Found& x) { return x.code == "UE008YL001" && x.producers == 4; }));
}

// The four demo sizes at 4 g/kg (1.2 kg/m³): steam = 0.0048 x air flow.
//   025: 640 x 440, 12 kg/h: one 15 kg/h producer; lance 500 mm (640 - 100
//        = 540, in 50 mm steps), 9 kg/h: 15 / 9 -> 2 lances; the height
//        takes 4.
//   050: 940 x 600, 24 kg/h: 25 kg/h, lance 800 mm, 14.4 kg/h -> 2.
//   100: 1340 x 840, 48 kg/h: 65 kg/h (45 is short), lance 1200 mm,
//        21.6 kg/h: 65 / 21.6 = 3.01 -> 4; the height needs 2, takes 8.
//   200: 1840 x 1210, 96 kg/h: 130 kg/h, lance 1700 mm, 30.6 kg/h:
//        130 / 30.6 = 4.25 -> 5; the height needs 3, takes 12.
// Hoses: a 22 mm hose carries 15 kg/h, a 40 mm one 45 kg/h (2 m each):
// 15 kg/h one TV22, 25 kg/h one TV40, 65 kg/h two, 130 kg/h three.
TEST(HumidifierStandIn, LancesFromTheWidthTheHeightAndTheirRating) {
    CHumidifierStandIn c(staged());
    struct Case {
        Size size;
        const char* code;
        const char* lance;
        int lances;
        const char* hose;
        int hoses;
        const char* fitting;
    };
    for (const Case& k : {Case{k025, "UE015YL001", "DP050", 2, "TV22", 1, "RC22"},
                          Case{k050, "UE025YL001", "DP080", 2, "TV40", 1, "RC40"},
                          Case{k100, "UE065YL001", "DP120", 4, "TV40", 2, "RC40"},
                          Case{k200, "UE130YL001", "DP170", 5, "TV40", 3, "RC40"}}) {
        SCOPED_TRACE(k.size.name);
        const Found m = best(models(c, c.SearchModels(searchInput(0.0048 * k.size.airFlow, true, k.size))));
        EXPECT_EQ(m.code, k.code);
        EXPECT_EQ(m.producers, 1);
        EXPECT_EQ(m.lance, k.lance);
        EXPECT_EQ(m.lances, k.lances);
        EXPECT_EQ(m.hose, k.hose);
        EXPECT_EQ(m.hoses, k.hoses);
        EXPECT_EQ(m.hoseMetres, 2 * k.hoses);
        EXPECT_EQ(m.fitting, k.fitting);
        EXPECT_EQ(m.fittings, m.lances);
    }
    // 130 kg/h in the 050 passage (lances of 14.4 kg/h, 6 fit the height):
    // one 130 kg/h producer needs 10 lances, two 65 or 90 kg/h 5 or 7 each,
    // three 45 kg/h 4 each, four 35 kg/h 3 each: none fits, no passage.
    EXPECT_EQ(c.SearchModels(searchInput(130, true)), -3);
    // In the 200 passage (30.6 kg/h a lance, 12 fit) they do: one 130 kg/h
    // producer with 5 lances, or two 65 kg/h producers of 3 lances each.
    const std::vector<Found> f = models(c, c.SearchModels(searchInput(130, true, k200)));
    const Found m = best(f);
    EXPECT_EQ(m.producers, 1);
    EXPECT_EQ(m.code, "UE130YL001");
    EXPECT_TRUE(std::any_of(f.begin(), f.end(),
                            [](const Found& x) { return x.code == "UE065YL001" && x.lances == 6; }));
}

TEST(HumidifierStandIn, CodeRulesByPassAndKind) {
    CHumidifierStandIn c(staged());
    EXPECT_TRUE(c.Bind("  DEMO01 "));
    EXPECT_EQ(c.CustomerCode(), "DEMO01");
    EXPECT_FALSE(c.Bind(""));
    struct Case {
        double supply, water;
        const char* family;
        bool electric;
    };
    for (const Case& k : {Case{0, 0, "UE", true}, Case{0, 1, "UR", true}, Case{1, 0, "UG", false}}) {
        for (bool first : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.family).arg(first).toStdString());
            const std::vector<Found> f =
                models(c, c.SearchModels(searchInput(60, first, k200, k.supply, k.water)));
            ASSERT_FALSE(f.empty());
            for (const Found& m : f) {
                EXPECT_EQ(m.code.size(), 10);
                EXPECT_TRUE(m.code.startsWith(k.family));
                EXPECT_EQ(m.code.at(5), first ? u'Y' : u'X');
                EXPECT_EQ(m.code.mid(6), "L001");
                EXPECT_LE(m.producers, 4);
                EXPECT_GE(m.producers * m.capacity, 60);
                EXPECT_LT((m.producers - 1) * m.capacity, 60);
                EXPECT_EQ(m.power > 0, k.electric);
            }
        }
    }
}

// Beyond four 130 kg/h producers (520 kg/h) the maker's "contact us" model,
// in both passes, with no producer data; up to it the models themselves.
TEST(HumidifierStandIn, BeyondTheLargestSetOfProducersTheContactModel) {
    CHumidifierStandIn c(staged());
    const Size hall{"hall", 3000, 3000, 60000};
    for (bool first : {true, false}) {
        const std::vector<Found> f = models(c, c.SearchModels(searchInput(521, first, hall)));
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].code, kContactModel);
        EXPECT_EQ(f[0].producers, 0);
        EXPECT_TRUE(f[0].lance.isEmpty());
    }
    const std::vector<Found> f = models(c, c.SearchModels(searchInput(520, true, hall)));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].code, "UE130YL001");
    EXPECT_EQ(f[0].producers, 4);
    // The largest set is the caller's input 10.
    SearchInput two = searchInput(261, true, hall);
    two[search::InConst10] = 2;
    EXPECT_EQ(models(c, c.SearchModels(two)).at(0).code, kContactModel);
}

TEST(HumidifierStandIn, ModelSearchErrors) {
    CHumidifierStandIn c(staged());
    const CGas gas;
    auto with = [](SearchInput in, std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [i, v] : values)
            in[size_t(i)] = v;
        return in;
    };
    const SearchInput base = searchInput(24, true);
    struct Case {
        const char* what;
        SearchInput in;
        int result;
    };
    using namespace search;
    const Case cases[] = {
        {"no steam, no states", searchInput(0, true), -1},
        {"states without an increase",
         with(searchInput(0, true), {{InTempIn, 22}, {InRhIn, 30}, {InTempOut, 22}, {InRhOut, 30}}), -1},
        {"no air flow", with(base, {{InAirFlow, 0}}), -2},
        {"air flow not a number", with(base, {{InAirFlow, NAN}}), -2},
        {"no passage", with(base, {{InWidth, 160}}), -3},
        {"no lance within the width", with(base, {{InWidth, 160 + 440}}), -3},
        {"no lance fits the height", with(base, {{InHeight, 160 + 90}}), -3},
        {"inlet beyond 100 %", with(base, {{InTempIn, 22}, {InRhIn, 120}, {InTempOut, 22}, {InRhOut, 100}}),
         -4},
        {"outlet beyond 100 %", with(base, {{InTempIn, 22}, {InRhIn, 30}, {InTempOut, 22}, {InRhOut, 101}}),
         -7},
        // 100 kg/h into 6,000 kg/h of air at 22 °C and 80 %: +16.7 g/kg
        // where saturation is some 3.3 g/kg away.
        {"steam beyond saturation",
         with(searchInput(100, true), {{InTempIn, 22}, {InRhIn, 80}, {InTempOut, 22}, {InRhOut, 95}}), -7},
        {"the same, the outlet unset", with(searchInput(100, true), {{InTempIn, 22}, {InRhIn, 80}}), -7},
        // Within saturation, a state left unset: the seven models of 24 kg/h
        // in the 050 passage (3 x 8, 3 x 10, 2 x 15, 25, 35, 45 and 65 kg/h).
        {"the outlet unset", with(base, {{InTempIn, 22}, {InRhIn, 30}}), 7},
        {"the inlet unset", with(base, {{InTempOut, 22}, {InRhOut, 60}}), 7},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.SearchModels(k.in), k.result) << k.what;
    EXPECT_LT(gas.GetHumidityRatio(22, 100, 1.01325) - gas.GetHumidityRatio(22, 80, 1.01325), 16.7);

    // A catalogue without gas-fired producers has no family for gas.
    QString text = zantest::readAll(zantest::source("data/humidifier/catalogo.txt"));
    text.replace(QLatin1String("famiglia UG"), QLatin1String("# famiglia UG"));
    auto noGas = HumidifierCatalogue::Parse(text);
    ASSERT_TRUE(noGas);
    CHumidifierStandIn g(std::make_shared<const HumidifierCatalogue>(*noGas));
    EXPECT_EQ(g.SearchModels(searchInput(24, true, k050, 1)), -31);
    EXPECT_GT(g.SearchModels(searchInput(24, true)), 0);

    for (const auto& [k, text] : {std::pair{1, 1140440},
                                  {2, 1140450},
                                  {3, 1140460},
                                  {4, 1140470},
                                  {7, 1140480},
                                  {31, 1140490},
                                  {5, 1140220}})
        EXPECT_EQ(SearchErrorText(k), text) << k;
}

// An atomiser sizing worked by hand. Inlet 30 °C, 20 %, standard pressure:
// saturation pressure at 30 °C 4.247 kPa (steam tables), vapour 0.849 kPa,
// x = 0.622 x 0.849 / (101.325 - 0.849) = 5.26 g/kg; enthalpy 1.006 x 30 +
// 0.00526 x (2501 + 1.86 x 30) = 43.62 kJ/kg. Adiabatic to 20 °C on that
// enthalpy line: x = (43.62 - 1.006 x 20) / (2501 + 1.86 x 20) = 9.26 g/kg,
// an increase of 4.00 g/kg (63.5 % at 20 °C, within saturation). In the
// 1340 x 840 mm passage at 10,000 m³/h (12,000 kg/h of dry air): 48.0 kg/h
// to evaporate, at 10,000 / 3,600 / (1.34 x 0.84) = 2.468 m/s. A 900 mm
// chamber with standard heads (300 mm per m/s): 1 - exp(-900 / (300 x
// 2.468)) = 0.7035 of the spray evaporates; the spray is 48.0 / 0.7035 =
// 68.3 kg/h, the 100 kg/h model, and 68.3 / 3.2 kg/h = 21.3 -> 22 heads.
// With a curve overlap of 50 % the model must cover 102.4 kg/h: the 160.
TEST(HumidifierStandIn, AtomiserSizingWorkedByHand) {
    CHumidifierStandIn c(staged());
    AtomiserOutput out;
    double third = 5;
    c.SizeAtomiser(atomiserInput(), out, &third);
    EXPECT_EQ(third, 0);
    ASSERT_EQ(out[atomiser::OutResult].toDouble(), 0);
    EXPECT_NEAR(out[atomiser::OutEfficiency].toDouble(), 0.7035, 0.001);
    EXPECT_NEAR(out[atomiser::OutSprayed].toDouble(), 68.3, 0.7); // within 1 % of the hand figures
    EXPECT_EQ(out[atomiser::OutCapacity].toDouble(), 100);
    EXPECT_EQ(out[atomiser::OutNozzles].toDouble(), 22);
    EXPECT_EQ(out[atomiser::OutPumpPressure].toDouble(), 70);
    EXPECT_EQ(out[atomiser::OutModel].toString(), "UA0100HD4IRS");
    EXPECT_EQ(out[7].toDouble(), -1); // untouched outputs stay preset

    // Pump material, connection side and damper reach the model text; the
    // overlap and the finer heads reach the model and the heads.
    struct Case {
        std::vector<std::pair<int, double>> in;
        const char* model;
        double nozzles;
    };
    const Case cases[] = {
        {{{atomiser::InPumpMaterial, 401}}, "UA0100HD4BRS", 22},
        {{{atomiser::InConnectionSide, 2}, {atomiser::InPumpDamper, 0}}, "UA0100HD4ILN", 22},
        {{{atomiser::InCircuits, 2}}, "UA0100HD2IRS", 22},
        {{{atomiser::InSelection, 50}}, "UA0160HD4IRS", 22},
        // Fine heads (240 mm per m/s): 1 - exp(-900 / (240 x 2.468)) =
        // 0.781; 48.0 / 0.781 = 61.5 kg/h, 2.0 kg/h a head: 31.
        {{{atomiser::InFlowIndex, 2}}, "UA0100HD4IRS", 31},
    };
    for (const Case& k : cases) {
        AtomiserInput in = atomiserInput();
        for (const auto& [i, v] : k.in)
            in[size_t(i)] = v;
        AtomiserOutput o;
        c.SizeAtomiser(in, o, nullptr);
        ASSERT_EQ(o[atomiser::OutResult].toDouble(), 0) << k.model;
        EXPECT_EQ(o[atomiser::OutModel].toString(), k.model);
        EXPECT_EQ(o[atomiser::OutNozzles].toDouble(), k.nozzles) << k.model;
    }

    // The outlet is taken on the inlet's enthalpy line whatever outlet
    // humidity the caller rounded: the same spray.
    AtomiserInput rounded = atomiserInput();
    rounded[atomiser::InRhOut] = 63.0;
    AtomiserOutput o;
    c.SizeAtomiser(rounded, o, nullptr);
    EXPECT_EQ(o[atomiser::OutSprayed], out[atomiser::OutSprayed]);
    // A longer chamber evaporates more of the spray.
    AtomiserInput longer = atomiserInput();
    longer[atomiser::InChamber] = 1500;
    c.SizeAtomiser(longer, o, nullptr);
    EXPECT_GT(o[atomiser::OutEfficiency].toDouble(), out[atomiser::OutEfficiency].toDouble());
}

TEST(HumidifierStandIn, AtomiserResultCodes) {
    CHumidifierStandIn c(staged());
    struct Case {
        std::vector<std::pair<int, double>> in;
        int code;
    };
    using namespace atomiser;
    const Case cases[] = {
        {{{InAirFlow, 0}}, 1},
        {{{InAirFlow, NAN}}, 1},
        {{{InWidth, 0}}, 2},
        {{{InChamber, 0}}, 3},
        {{{InCircuits, 5}}, 5},
        {{{InCircuits, 0}}, 5},
        {{{InTempOut, 30}}, 6}, // no cooling along the line, no water
        {{{InTempOut, 35}}, 6}, // warmer than the inlet
        {{{InRhOut, 120}}, 7},  // outlet beyond 100 %
        {{{InTempOut, 5}}, 7},  // below the line's saturation (about 15.5 °C)
        {{{InRhIn, 101}}, 7},   // inlet beyond saturation
        {{{InPumpMaterial, 402}}, 8},
        {{{InAirFlow, 400000}, {InWidth, 6000}, {InHeight, 6000}}, 9}, // 1,920 kg/h to evaporate
        {{{InFlowIndex, 3}}, 4},
    };
    for (const Case& k : cases) {
        AtomiserInput in = atomiserInput();
        for (const auto& [i, v] : k.in)
            in[size_t(i)] = v;
        AtomiserOutput out;
        c.SizeAtomiser(in, out, nullptr);
        EXPECT_EQ(out[OutResult].toDouble(), k.code) << k.in.front().first;
        EXPECT_EQ(out[OutEfficiency].toDouble(), -1);
        EXPECT_EQ(out[OutModel].toDouble(), -1);
    }
    EXPECT_EQ(AtomiserResultText(0), 0);
    EXPECT_EQ(AtomiserResultText(8), 1140580);
    EXPECT_EQ(AtomiserResultText(9), 1140590);
    EXPECT_EQ(AtomiserResultText(4), 1140500);
    EXPECT_EQ(AtomiserResultText(4010), 1140630);
}

// Every code the component can answer, and every code a search over the
// demo sizes and a range of flows answers, has its catalogue rows: the
// model its producer row (capacity and kind) and its price, the lance its
// row (a producer lance of the length the component assumed) and the
// price of its article, the hose and the fitting their prices.
TEST(HumidifierStandIn, EveryCodeItAnswersHasItsCatalogueRows) {
    auto cat = staged();
    ASSERT_TRUE(cat);
    zan::db::Database macchine, prezzi;
    ASSERT_TRUE(
        macchine.open(zantest::stage(QStringLiteral("archivi/macchine.mdb")), zan::db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(zantest::stage(QStringLiteral("archivi/prezzi.mdb")), zan::db::Access::ReadOnly));
    auto priced = [&](const QString& code) {
        zan::db::Statement st =
            prezzi.prepare(QStringLiteral("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = ?"));
        return st.isValid() && st.bind(1, code) && st.next() && st.toDouble(1) > 0;
    };

    QSet<QString> modelCodes, lances, hoses, fittings;
    for (const QString& m : cat->ModelCodes())
        modelCodes.insert(m);
    for (const QString& l : cat->LanceCodes())
        lances.insert(l);
    for (const auto& b : cat->hoses)
        hoses.insert(b.code);
    for (const auto& b : cat->fittings)
        fittings.insert(b.code);

    // What the searches answer lies within those sets.
    CHumidifierStandIn c(cat);
    int answered = 0;
    for (const Size& s : {k025, k050, k100, k200})
        for (double steam = 2; steam <= 400; steam *= 1.3)
            for (double supply : {0, 1})
                for (double water : {0, 1})
                    for (bool first : {true, false}) {
                        const int n = c.SearchModels(searchInput(steam, first, s, supply, water));
                        if (n < 0) continue;
                        for (const Found& m : models(c, n)) {
                            ++answered;
                            if (m.code == kContactModel) continue;
                            EXPECT_TRUE(modelCodes.contains(m.code)) << m.code.toStdString();
                            EXPECT_TRUE(lances.contains(m.lance)) << m.lance.toStdString();
                            EXPECT_TRUE(hoses.contains(m.hose)) << m.hose.toStdString();
                            EXPECT_TRUE(fittings.contains(m.fitting)) << m.fitting.toStdString();
                        }
                    }
    EXPECT_GT(answered, 100);

    for (const auto& f : cat->families)
        for (int cap : f.capacities) {
            zan::db::Statement st = macchine.prepare(QStringLiteral(
                "SELECT PESO FROM PRODUTTORI WHERE ABS(POTENZA - ?) < 0.005 AND TIPOPRODUTTORE = ?"));
            ASSERT_TRUE(st.isValid() && st.bindAll({double(cap), f.kind}));
            EXPECT_TRUE(st.next() && st.toDouble(1) > 0) << f.code.toStdString() << " " << cap;
        }
    for (const QString& m : modelCodes)
        EXPECT_TRUE(priced(m)) << m.toStdString();
    for (int length = cat->lanceShortest; length <= cat->lanceLongest; length += cat->lanceStep) {
        const QString code = cat->LanceCode(length);
        zan::db::Statement st = macchine.prepare(
            QStringLiteral("SELECT NUMERO, LUNG, DIAM, PESO FROM LANCE_UMIDIFICAZIONE WHERE CODICE = ?"));
        ASSERT_TRUE(st.isValid() && st.bind(1, code));
        ASSERT_TRUE(st.next()) << code.toStdString();
        EXPECT_EQ(st.toInt(2), length) << code.toStdString();
        EXPECT_EQ(st.toInt(3), 2) << code.toStdString();
        EXPECT_GT(st.toDouble(4), 0) << code.toStdString();
        EXPECT_TRUE(priced(QStringLiteral("LANCIAPROD_%1").arg(st.toInt(1)))) << code.toStdString();
    }
    for (const QString& h : hoses)
        EXPECT_TRUE(priced(h)) << h.toStdString();
    for (const QString& f : fittings)
        EXPECT_TRUE(priced(f)) << f.toStdString();
}

TEST(HumidifierStandIn, TheBoundComponentCanBeReplaced) {
    class Fake : public CHumidifierStandIn {
        int SearchModels(const SearchInput&) override { return -7; }
    };
    auto previous = SetHumidifierComponent(std::make_unique<Fake>());
    EXPECT_EQ(theHumidifierComponent().SearchModels(SearchInput{}), -7);
    SetHumidifierComponent(nullptr);
    // The stand-in again, its catalogue from the program folder.
    EXPECT_EQ(theHumidifierComponent().SearchModels(SearchInput{}), -2);
    EXPECT_GT(theHumidifierComponent().SearchModels(searchInput(24, true)), 0);
}
