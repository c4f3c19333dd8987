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
    for (int k : {9, 11, 12, 13, 14, 15, 17, 18, 19})
        EXPECT_EQ(a.rows[k], b.rows[k]) << k;
    // Water letter: 0 none separated, G with frost, W without.
    for (const wheeldump::SelectionOutput* o : {&a, &b}) {
        const double expected = o->records[13] > 0 ? (o->records[21] == 1 ? 1 : 2) : 0;
        EXPECT_EQ(o->rows[16], expected);
    }
    EXPECT_EQ(b.rows[9], '2');  // 230 V single phase
    EXPECT_EQ(b.rows[11], 'R'); // speed control 110
    EXPECT_EQ(b.rows[12], 2);   // purge sector
    EXPECT_EQ(b.rows[15], '2'); // wheel type 2 of the component
    EXPECT_EQ(b.rows[18], 1);   // winter and summer
    EXPECT_GE(b.rows[10], 1);   // energy class letter A to E
    EXPECT_LE(b.rows[10], 5);
}

TEST(WendrixStandIn, SummerFlowZeroLeavesTheSummerFieldsZeroOnBothSidesOf2500) {
    // The library leaves the summer fields 0 for a summer flow it cannot rate;
    // the stand-in does the same and marks the key's seasons 'P'.
    for (double d : {2000.0, 3000.0}) {
        SCOPED_TRACE(d);
        SelectionInput in = Given(d, 0, 1);
        in.flowExtractSummer = 0;
        const wheeldump::SelectionOutput out = wheeldump::Run(Api(), in);
        ASSERT_EQ(out.result, 1);
        for (int i = 28; i <= 44; ++i)
            EXPECT_EQ(out.records[i], 0) << i;
        EXPECT_EQ(out.records[45], out.records[14]);
        EXPECT_GT(out.records[2], 0); // the winter figures are there
        if (d > 2500) {
            EXPECT_EQ(out.rows[18], 2);
        }
    }
}

TEST(WendrixStandIn, MoistureFiguresSitBesideTheLibrarysAt2500) {
    // One wheel, 30000/28000 m3/h, winter -10 deg C 80 % against 22 deg C 50 %:
    // the library at 2500 mm and the stand-in at 2600 mm. The hygroscopic
    // matrix (type 3) of the stand-in also condenses, so its humidity
    // efficiency lies above the library's, near the sorption wheel's.
    struct Pair {
        int type, code;
        double effH, separated; // largest differences, points and kg/h
    };
    const Pair pairs[] = {{1, 1, 8, 12},  {1, 3, 8, 12},  {1, 5, 8, 12},  {5, 1, 8, 12}, {5, 4, 8, 12},
                          {4, 2, 10, 20}, {4, 4, 10, 20}, {3, 1, 25, 60}, {3, 5, 25, 60}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(testing::Message() << "type " << p.type << " code " << p.code);
        SelectionInput in = Given(2500, 0, p.type);
        in.channelCode = p.code;
        in.purgeFlag = 0;
        in.summerFlag = 0;
        const wheeldump::SelectionOutput lib = wheeldump::Run(Api(), in);
        in.diameter = 2600;
        const wheeldump::SelectionOutput standIn = wheeldump::Run(Api(), in);
        ASSERT_EQ(lib.result, 1);
        ASSERT_EQ(standIn.result, 1);
        EXPECT_NEAR(standIn.records[3], lib.records[3], p.effH);
        EXPECT_NEAR(standIn.records[13], lib.records[13], p.separated);
        EXPECT_GT(standIn.records[13], 0); // the extract condenses more than the supply takes up
        EXPECT_NEAR(standIn.records[2], lib.records[2], 6); // temperature efficiency
    }
}

} // namespace
