// Golden text dumps of SeleRota through the harness's printer, with the staged
// libwendrix bound the way it is shipped: to the stand-in rotor component
// librotorverify.so beside it, so that large wheels carry the stand-in's
// figures next to the library's own up to 2500 mm.
#include "tests/support/TestSupport.h"
#include "tools/wheeldump/WheelDump.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using wheeldump::SelectionInput;

const wheeldump::WendrixApi& Api() {
    static wheeldump::WendrixApi api;
    static bool loaded = false;
    if (!loaded) {
        // No setting: the component file in libwendrix.so's own folder.
        unsetenv("WENDRIX_ROTOR_LIBRARY");
        std::string error;
        loaded = api.load(zantest::stage("libwendrix.so").toStdString(), &error);
        if (!loaded) ADD_FAILURE() << error;
    }
    return api;
}

struct Dump {
    const char* name;
    SelectionInput in;
};

SelectionInput Sweep(int summer, double minEff, double maxDp) {
    SelectionInput in;
    in.flowSupply = 40000;
    in.flowExtract = 36000;
    in.flowSupplySummer = 38000;
    in.flowExtractSummer = 36000;
    in.summerFlag = summer;
    in.minEfficiency = minEff;
    in.maxPressureDrop = maxDp;
    return in;
}

SelectionInput Given(double d, int installation, int type) {
    SelectionInput in;
    in.diameter = d;
    in.installation = installation;
    in.wheelType = type;
    in.channelCode = 3;
    in.flowSupply = installation == 1 ? 60000 : 30000;
    in.flowExtract = installation == 1 ? 56000 : 28000;
    in.flowSupplySummer = in.flowSupply;
    in.flowExtractSummer = in.flowExtract;
    in.purgeFlag = 1;
    return in;
}

TEST(WendrixDump, GoldenThroughTheStandIn) {
    const Dump dumps[] = {
        {"sweep_summer", Sweep(1, 75, 350)},        {"sweep_winter", Sweep(0, 75, 350)},
        {"sweep_refused", Sweep(1, 99, 20)},        {"given_single_2000", Given(2000, 0, 1)},
        {"given_single_3000", Given(3000, 0, 1)},   {"given_parallel_2000", Given(2000, 1, 3)},
        {"given_parallel_3000", Given(3000, 1, 3)}, {"given_series_2000", Given(2000, 2, 4)},
        {"given_series_3000", Given(3000, 2, 4)},
    };
    for (const Dump& d : dumps) {
        const std::string text = wheeldump::Print(wheeldump::Run(Api(), d.in));
        EXPECT_TRUE(zantest::matchesGolden(QByteArray::fromStdString(text),
                                           QStringLiteral("tests/wheelsel/golden/%1.txt").arg(d.name)))
            << d.name;
    }
}

TEST(WendrixStandIn, RefusalsAreReportedWithTheComponentsCode) {
    struct Case {
        const char* name;
        SelectionInput in;
        int result;
    };
    auto with = [](SelectionInput in, auto change) {
        change(in);
        return in;
    };
    const SelectionInput large = Given(3000, 0, 1);
    const Case cases[] = {
        {"verified", large, 1},
        {"temperature outside its range", with(large, [](SelectionInput& i) { i.tSupply = -60; }), 1001},
        {"summer flow 0 with summer on", with(large, [](SelectionInput& i) { i.flowExtractSummer = 0; }),
         1001},
        {"face velocity above 8 m/s", with(large, [](SelectionInput& i) { i.flowSupply = 110000; }), 1105},
        {"channel without a value", with(large, [](SelectionInput& i) { i.channelCode = 7; }), 1207},
    };
    for (const Case& c : cases) {
        const wheeldump::SelectionOutput out = wheeldump::Run(Api(), c.in);
        EXPECT_EQ(out.result, c.result) << c.name;
        if (c.result != 1) {
            EXPECT_EQ(out.records[25], 0) << c.name;
        }
    }
}

TEST(WendrixStandIn, TypeKeyDecodesAcrossTheSegmentShift) {
    // Up to 3600 mm the stand-in builds 8 segments or fewer, above 3600 mm ten:
    // from position 29 on the key moves by one character.
    SelectionInput in = Given(3500, 0, 3);
    in.flowSupply = 60000;
    in.flowExtract = 56000;
    in.driveCode = 2;
    in.optionC = 1;
    const wheeldump::SelectionOutput a = wheeldump::Run(Api(), in);
    in.diameter = 3700;
    const wheeldump::SelectionOutput b = wheeldump::Run(Api(), in);
    ASSERT_EQ(a.result, 1);
    ASSERT_EQ(b.result, 1);
    EXPECT_EQ(a.rows[8], 8);
    EXPECT_EQ(b.rows[8], 10);
    EXPECT_EQ(a.records[65], a.rows[8]);
    for (int k : {9, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_EQ(a.rows[k], b.rows[k]) << k;
    EXPECT_EQ(b.rows[9], '2');  // 230 V single phase
    EXPECT_EQ(b.rows[11], 'R'); // speed control 110
    EXPECT_EQ(b.rows[12], 2);   // purge sector
    EXPECT_EQ(b.rows[15], '2'); // wheel type 2 of the component
    EXPECT_EQ(b.rows[18], 1);   // winter and summer
    EXPECT_GE(b.rows[10], 1);   // energy class letter A to E
    EXPECT_LE(b.rows[10], 5);
}

} // namespace
