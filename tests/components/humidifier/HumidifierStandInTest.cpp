// The humidifier component's stand-in: model search, model data and the
// atomiser sizing through the records the callers exchange.
#include "components/humidifier/HumidifierComponent.h"

#include "airprops/gas/Gas.h"

#include <gtest/gtest.h>

using namespace zan::humidifier;

namespace {

SearchInput searchInput(double steam, bool firstPass, double supply = 0, double water = 0) {
    SearchInput in{};
    in[search::InWidth] = 1200 + 160;
    in[search::InHeight] = 900 + 160;
    in[search::InConst2] = 1000;
    in[search::InPressure] = 1.013;
    in[search::InAirFlow] = 10000;
    in[search::InSupply5] = supply == 1 ? 1 : 0;
    in[search::InSupply6] = supply == 1 ? 1 : 6;
    in[search::InFirstPass] = firstPass ? 1 : 0;
    in[search::InWater] = water == 1 ? 1 : 0;
    in[search::InConst10] = 4;
    in[search::InSteamFlow] = steam;
    return in;
}

AtomiserInput atomiserInput(double chamber = 1200) {
    AtomiserInput in{};
    in[atomiser::InWidth] = 1200;
    in[atomiser::InHeight] = 900;
    in[atomiser::InAirFlow] = 10000;
    in[atomiser::InChamber] = chamber;
    in[atomiser::InPressure] = 1.013;
    in[atomiser::InFlowIndex] = 1;
    in[atomiser::InCircuits] = 4;
    in[atomiser::InPumpMaterial] = 400;
    in[atomiser::InTempIn] = 30;
    in[atomiser::InRhIn] = 10;
    in[atomiser::InTempOut] = 18.5;
    in[atomiser::InRhOut] = 60;
    in[atomiser::InReserved15] = -1;
    in[atomiser::InPumpDamper] = 1;
    return in;
}

} // namespace

TEST(HumidifierStandIn, ModelSearchOffersModelsOfAtMostFourProducersWithTheCodeRules) {
    CHumidifierStandIn c;
    EXPECT_TRUE(c.Bind("  DEMO01 "));
    EXPECT_EQ(c.CustomerCode(), "DEMO01");
    EXPECT_FALSE(c.Bind(""));
    for (bool first : {true, false}) {
        const int n = c.SearchModels(searchInput(60, first));
        ASSERT_GT(n, 0);
        for (int j = 0; j < n; ++j) {
            ModelData d;
            Preset(d);
            d[0] = qint16(j);
            ASSERT_EQ(c.GetModelData(d), 1);
            const QString code = d[search::DataCode].toString();
            EXPECT_EQ(code.mid(7, 3), "001");
            EXPECT_EQ(code.at(5), first ? u'Y' : u'X');
            EXPECT_TRUE(code.startsWith("UE"));
            const double producers = d[search::DataProducers].toDouble();
            const double capacity = d[search::DataCapacity].toDouble();
            EXPECT_LE(producers, 4);
            EXPECT_GE(producers * capacity, 60);
            EXPECT_LT((producers - 1) * capacity, 60);
            EXPECT_EQ(d[search::DataSkip].toDouble(), 0);
        }
        ModelData past;
        Preset(past);
        past[0] = qint16(n);
        EXPECT_EQ(c.GetModelData(past), 0);
    }
    // Gas supply and resistive water kinds name their families.
    ASSERT_GT(c.SearchModels(searchInput(60, true, 1, 0)), 0);
    ModelData d;
    Preset(d);
    d[0] = qint16(0);
    c.GetModelData(d);
    EXPECT_TRUE(d[0].toString().startsWith("UG"));
    EXPECT_EQ(d[search::DataPower].toDouble(), 0);
}

TEST(HumidifierStandIn, ModelSearchErrors) {
    CHumidifierStandIn c;
    EXPECT_EQ(c.SearchModels(searchInput(0, true)), -1);
    SearchInput noFlow = searchInput(60, true);
    noFlow[search::InAirFlow] = 0;
    EXPECT_EQ(c.SearchModels(noFlow), -2);
    EXPECT_EQ(c.SearchModels(searchInput(10000, true)), -31);
    EXPECT_EQ(SearchErrorText(31), 1140490);
    EXPECT_EQ(SearchErrorText(5), 1140220);
}

TEST(HumidifierStandIn, AtomiserSizingFromTheAirStates) {
    CHumidifierStandIn c;
    AtomiserOutput out;
    double third = 5;
    c.SizeAtomiser(atomiserInput(), out, &third);
    EXPECT_EQ(third, 0);
    ASSERT_EQ(out[atomiser::OutResult].toDouble(), 0);
    const CGas gas;
    const double water =
        10000 * 1.2 * (gas.GetHumidityRatio(18.5, 60, 1.013) - gas.GetHumidityRatio(30, 10, 1.013)) / 1000;
    const double e = out[atomiser::OutEfficiency].toDouble();
    EXPECT_GT(e, 0.3);
    EXPECT_LT(e, 1.0);
    EXPECT_NEAR(out[atomiser::OutSprayed].toDouble(), water / e, 0.5);
    EXPECT_GE(out[atomiser::OutCapacity].toDouble(), out[atomiser::OutSprayed].toDouble());
    EXPECT_TRUE(out[atomiser::OutModel].toString().startsWith("UA"));
    EXPECT_GT(out[atomiser::OutNozzles].toDouble(), 0);
    EXPECT_EQ(out[7].toDouble(), -1); // untouched outputs stay preset

    // A longer chamber evaporates more of the spray.
    AtomiserOutput longer;
    c.SizeAtomiser(atomiserInput(1800), longer, nullptr);
    EXPECT_GT(longer[atomiser::OutEfficiency].toDouble(), e);
}

TEST(HumidifierStandIn, AtomiserResultCodes) {
    CHumidifierStandIn c;
    struct Case {
        int index;
        double value;
        int code;
    };
    const Case cases[] = {{atomiser::InAirFlow, 0, 1},     {atomiser::InWidth, 0, 2},
                          {atomiser::InChamber, 0, 3},     {atomiser::InCircuits, 5, 5},
                          {atomiser::InRhOut, 5, 6},       {atomiser::InRhOut, 120, 7},
                          {atomiser::InAirFlow, 400000, 9}};
    for (const Case& k : cases) {
        AtomiserInput in = atomiserInput();
        in[size_t(k.index)] = k.value;
        AtomiserOutput out;
        c.SizeAtomiser(in, out, nullptr);
        EXPECT_EQ(out[atomiser::OutResult].toDouble(), k.code) << k.index;
        EXPECT_EQ(out[atomiser::OutEfficiency].toDouble(), -1);
    }
    EXPECT_EQ(AtomiserResultText(0), 0);
    EXPECT_EQ(AtomiserResultText(9), 1140590);
    EXPECT_EQ(AtomiserResultText(4), 1140500);
    EXPECT_EQ(AtomiserResultText(4010), 1140630);
}

TEST(HumidifierStandIn, TheBoundComponentCanBeReplaced) {
    class Fake : public CHumidifierStandIn {
        int SearchModels(const SearchInput&) override { return -7; }
    };
    auto previous = SetHumidifierComponent(std::make_unique<Fake>());
    EXPECT_EQ(theHumidifierComponent().SearchModels(SearchInput{}), -7);
    SetHumidifierComponent(nullptr);
    EXPECT_EQ(theHumidifierComponent().SearchModels(SearchInput{}), -1);
}
