// Wheels above 2500 mm through the rotor-verification component: the four
// areas libwendrix hands over, the outputs it takes back, the type key it
// decodes and the failures it reports.
#include "tests/wheelsel/WendrixClient.h"

#include <cstring>
#include <gtest/gtest.h>

using wendrixtest::Record;
using wendrixtest::Row;
using wheeldump::SelectionInput;

namespace {

const auto Call = [](const SelectionInput& in) { return wendrixtest::Run(in); };

SelectionInput Large(double d = 3000, int installation = 0) {
    SelectionInput in;
    in.diameter = d;
    in.installation = installation;
    in.keyText = "RW-KEY-7";
    in.optionCodeA = 131;
    in.optionB = 1;
    in.optionC = 1;
    in.driveCode = 3;
    in.optionD = 4;
    in.purgeFlag = 1;
    in.channelCode = 4;
    in.wheelType = 5;
    in.openingFlag = 2; // sides handed over, no opening check
    in.openingB = 3100;
    in.openingC = 3200;
    in.deltaP = 180;
    return in;
}

class WendrixRotor : public ::testing::Test {
protected:
    void SetUp() override { wendrixtest::SetFakeScript(wendrixtest::DefaultScript()); }
};

TEST_F(WendrixRotor, InputAreas) {
    const auto o = Call(Large());
    ASSERT_EQ(o.result, 1);
    FakeRotorCall c;
    ASSERT_EQ(wendrixtest::LastFakeCall(&c), 1);
    EXPECT_STREQ(c.inputTexts[0], "RW-KEY-7");
    for (int i = 1; i < 10; ++i)
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(c.inputTexts[i][k], 0);
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(c.outputNumbersAtEntry[k], 0) << k;
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 70; ++k)
            EXPECT_EQ(c.outputTextsAtEntry[i][k], 0) << i << " " << k;
    const SelectionInput in = Large();
    double expected[70] = {};
    expected[0] = 2;
    expected[1] = in.flowSupply;
    expected[2] = in.tSupply;
    expected[3] = in.rhSupply;
    expected[4] = in.flowSupplySummer;
    expected[5] = in.tSupplySummer;
    expected[6] = in.rhSupplySummer;
    expected[7] = in.flowExtract;
    expected[8] = in.tExtract;
    expected[9] = in.rhExtract;
    expected[10] = in.flowExtractSummer;
    expected[11] = in.tExtractSummer;
    expected[12] = in.rhExtractSummer;
    expected[19] = in.pressure;
    expected[21] = 3000;
    expected[22] = 5;
    expected[23] = 3;  // wheel type 5
    expected[28] = 20; // channel 4
    expected[29] = 2;
    expected[31] = 1;
    expected[33] = 1;
    expected[34] = 1101; // drive 3
    expected[35] = 120;  // optionC with drive 3
    expected[36] = 10;
    expected[37] = 184; // optionCodeA 131
    expected[38] = 1;
    expected[39] = 3100;
    expected[40] = 3200;
    expected[41] = 4;
    expected[42] = 1;
    expected[50] = 180;
    for (int k = 0; k < 70; ++k)
        EXPECT_EQ(c.inputNumbers[k], expected[k]) << k;

    // The value tables at their other entries; summer values only with summer on.
    struct Case {
        int wheelType, channel, drive, optionC, optionA, summer;
        double d;
        double t23, t28, t34, t35, t36, t37, t29, t4;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 101, 0, 4100, 1, 14, 1100, 120, 10, 151, 1, 0},
        {4, 6, 2, 1, 191, 1, 3000, 6, 24, 1111, 110, 20, 111, 2, 10000},
        {3, 9, 6, 0, 100, 1, 3000, 2, 0, 1141, 0, 10, 0, 2, 10000},
        {1, 2, 4, 1, 161, 1, 3000, 1, 16, 0, 0, 10, 124, 2, 10000},
    };
    for (const Case& k : cases) {
        SelectionInput v = Large(k.d);
        v.wheelType = k.wheelType;
        v.channelCode = k.channel;
        v.driveCode = k.drive;
        v.optionC = k.optionC;
        v.optionCodeA = k.optionA;
        v.summerFlag = k.summer;
        Call(v);
        wendrixtest::LastFakeCall(&c);
        EXPECT_EQ(c.inputNumbers[23], k.t23) << k.wheelType;
        EXPECT_EQ(c.inputNumbers[28], k.t28) << k.channel;
        EXPECT_EQ(c.inputNumbers[34], k.t34) << k.drive;
        EXPECT_EQ(c.inputNumbers[35], k.t35) << k.drive;
        EXPECT_EQ(c.inputNumbers[36], k.t36);
        EXPECT_EQ(c.inputNumbers[37], k.t37) << k.optionA;
        EXPECT_EQ(c.inputNumbers[29], k.t29) << k.d;
        EXPECT_EQ(c.inputNumbers[4], k.t4);
    }
}

TEST_F(WendrixRotor, RecordFromTheOutputs) {
    for (int n : {1, 2}) {
        const auto o = Call(Large(3000, n == 2 ? 1 : 0));
        ASSERT_EQ(o.result, 1) << n; // two large wheels in parallel are a success
        const double* r = Record(o, 0);
        auto V = [](int k) { return wendrixtest::DefaultScript().outputs[k]; };
        const int from[68] = {15, 16, 17, 18, 1,  2,  8,  9,  3,  10, 4,  11, 21, 22, 36, 27, 28,
                              24, 25, 29, 30, 23, -1, 5,  12, 37, 38, -1, 82, 83, 84, 85, 70, 71,
                              76, 77, 72, 78, 73, 79, 90, 91, 92, 74, 80, 93, 35, 31, 32, 33, 34,
                              46, 47, 48, 49, -1, -1, 40, -1, 39, -1, 44, 45, 88, 89, 51, 55, 56};
        for (int k = 0; k < 68; ++k) {
            double want = from[k] < 0 ? 0 : V(from[k]);
            if (k == 0 || k == 1 || k == 28 || k == 29) want *= n;
            if (k == 27) want = n;
            EXPECT_EQ(r[k], want) << "field " << k << " n " << n;
        }
    }
    SelectionInput winterOnly = Large();
    winterOnly.summerFlag = 0;
    const auto winter = Call(winterOnly);
    const double* r = Record(winter, 0);
    for (int k = 28; k <= 45; ++k)
        EXPECT_EQ(r[k], 0) << k;
    EXPECT_EQ(r[63], 0);
    EXPECT_EQ(r[64], 0);
}

TEST_F(WendrixRotor, TypeKeyDecoding) {
    // Positions 2 and 4, then 32 + s onwards (s = 1 when output 51 is above 9).
    auto key = [](int s, const char* c2, const char* c4, const char* tail) {
        std::string k(69, '-');
        k[2] = *c2;
        k[4] = *c4;
        const int at[] = {32, 35, 36, 39, 42, 45, 48, 51, 52, 55, 56};
        for (int i = 0; i < 11; ++i)
            k[at[i] + s] = tail[i];
        return k;
    };
    struct Case {
        std::string key;
        double out51;
        double row[20];
    };
    const Case cases[] = {
        {key(0, "U", "P", "7D9NabcGC1P"), 5, {1, 1,   2, 1038, 1031, 1032, 1033, 1037, 5, '7',
                                              4, '9', 1, 'a',  'b',  'c',  1,    1,    1, 1}},
        {key(1, "S", "B", "7A9Sabc0V00"), 12, {2, 4,   1, 1038, 1031, 1032, 1033, 1037, 12, '7',
                                               1, '9', 2, 'a',  'b',  'c',  0,    2,    0,  0}},
        {key(0, "Q", "K", "0H0X000xRQ0"), 0, {3, 2,   2, 1038, 1031, 1032, 1033, 1037, 0, '0',
                                              8, '0', 3, '0',  '0',  '0',  2,    3,    3, 0}},
        {key(0, "X", "E", "0G0N000XZ00"), 0, {3, 3,   2, 1038, 1031, 1032, 1033, 1037, 0, '0',
                                              7, '0', 1, '0',  '0',  '0',  2,    4,    0, 0}},
        {std::string(), 0, {3, 4, 2, 1038, 1031, 1032, 1033, 1037, 0, 0, 8, 0, 3, 0, 0, 0, 2, 4, 3, 1}},
    };
    for (const Case& c : cases) {
        FakeRotorScript s = wendrixtest::DefaultScript();
        std::memset(s.key, 0, sizeof s.key);
        std::memcpy(s.key, c.key.data(), c.key.size());
        s.outputs[51] = c.out51;
        wendrixtest::SetFakeScript(s);
        const auto o = Call(Large());
        ASSERT_EQ(o.result, 1);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(Row(o, 0)[k], c.row[k]) << c.key << " field " << k;
    }
    // Non-ASCII bytes are signed character codes.
    FakeRotorScript s = wendrixtest::DefaultScript();
    s.outputs[51] = 0;
    s.key[32] = char(0xE9);
    wendrixtest::SetFakeScript(s);
    EXPECT_EQ(Row(Call(Large()), 0)[9], -23);
}

TEST_F(WendrixRotor, Failures) {
    struct Case {
        int componentResult;
        int installation;
        int result;
    };
    const Case cases[] = {{0, 0, 1104}, {7, 0, 7}, {-3, 1, -3}, {0, 2, 1104}, {2200, 0, 2200}};
    for (const Case& c : cases) {
        FakeRotorScript s = wendrixtest::DefaultScript();
        s.result = c.componentResult;
        wendrixtest::SetFakeScript(s);
        const auto o = Call(Large(3000, c.installation));
        EXPECT_EQ(o.result, c.result) << c.componentResult;
        EXPECT_TRUE(wendrixtest::AllZero(o.records));
        EXPECT_TRUE(wendrixtest::AllZero(o.rows));
    }
    // The sweep skips the large wheels the component refuses.
    FakeRotorScript s = wendrixtest::DefaultScript();
    s.result = 0;
    wendrixtest::SetFakeScript(s);
    SelectionInput sweep;
    sweep.flowSupply = sweep.flowExtract = 50000;
    sweep.minEfficiency = 0;
    sweep.maxPressureDrop = 1000;
    auto o = Call(sweep);
    ASSERT_GT(o.result, 0);
    ASSERT_LE(o.result, 100);
    for (int i = 0; i < o.result; ++i)
        EXPECT_LE(Record(o, i)[25], 2500);
    EXPECT_TRUE(wendrixtest::AllZero(o.rows));
    // Only large candidates, all refused: the sweep reports 1104.
    sweep.flowSupply = sweep.flowExtract = 120000;
    EXPECT_EQ(Call(sweep).result, 1104);
    // No diameter up to 4000 mm slows the air below 8 m/s: nothing tried.
    sweep.flowSupply = sweep.flowExtract = 180000;
    EXPECT_EQ(Call(sweep).result, 0);

    // A key that does not fit its 50 bytes, or none: not verified, never cut.
    wendrixtest::SetFakeScript(wendrixtest::DefaultScript());
    SelectionInput longKey = Large();
    longKey.keyText = std::string(50, 'K');
    EXPECT_EQ(Call(longKey).result, 1204);
    FakeRotorCall c;
    EXPECT_EQ(wendrixtest::LastFakeCall(&c), 0);
    SelectionInput in = Large();
    std::vector<double> records(6800), rows(2000);
    EXPECT_EQ(wendrixtest::Api().SeleRota(180, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0,
                                          101, 3000, 0, 10000, 0, -10, 80, 10000, 22, 50, 1013.25, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, records.data(), rows.data()),
              1204);
    // Up to 2500 mm the key is not needed.
    EXPECT_EQ(wendrixtest::Api().SeleRota(180, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0,
                                          101, 2000, 0, 10000, 0, -10, 80, 10000, 22, 50, 1013.25, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, records.data(), rows.data()),
              1);
}

TEST_F(WendrixRotor, SweepStoresLargeWheelsWithTheirRows) {
    SelectionInput in;
    in.flowSupply = in.flowExtract = 60000;
    in.minEfficiency = 0;
    in.maxPressureDrop = 1000;
    const auto o = Call(in);
    ASSERT_GT(o.result, 0);
    ASSERT_LE(o.result, 100);
    int large = 0;
    for (int i = 0; i < o.result; ++i) {
        const double* r = Record(o, i);
        const bool anyRow = Row(o, i)[0] != 0;
        EXPECT_EQ(anyRow, r[25] == 1037) << i; // the fake's diameter output
        if (anyRow) ++large;
    }
    EXPECT_GT(large, 0);
}

TEST_F(WendrixRotor, SeriesAboveTwoAndAHalfMetresSettles) {
    FakeRotorScript s = wendrixtest::DefaultScript();
    s.extractOutletFromInlet = true;
    wendrixtest::SetFakeScript(s);
    const auto o = Call(Large(3000, 2));
    ASSERT_EQ(o.result, 1);
    const double* r = Record(o, 0);
    // The supply leaves after wheel I, the exhaust after wheel II.
    EXPECT_GT(r[4], -10);
    EXPECT_LT(r[4], 22);
    EXPECT_LT(r[6], 22);
    EXPECT_EQ(r[27], 1);
    EXPECT_EQ(r[10], 2 * 120);
    // A component whose states never settle: the iteration is bounded.
    s.extractOutletFromInlet = false;
    s.outputs[1] = 0;
    s.outputs[2] = 0;
    wendrixtest::SetFakeScript(s);
    EXPECT_EQ(Call(Large(3000, 2)).result, 1);
}

TEST_F(WendrixRotor, SeriesRecordFromBothWheels) {
    FakeRotorScript s = wendrixtest::DefaultScript();
    s.extractOutletFromInlet = true;
    wendrixtest::SetFakeScript(s);
    const auto o = Call(Large(3000, 2));
    ASSERT_EQ(o.result, 1);
    // Wheel II, called last, rates the summer too; wheel I never does.
    FakeRotorCall c;
    wendrixtest::LastFakeCall(&c);
    EXPECT_EQ(c.inputNumbers[38], 1);
    EXPECT_EQ(c.inputNumbers[4], Large().flowSupplySummer);
    // Output k of wheel II (k2: of both wheels added; the fake answers both
    // alike); -1: 0; fields 4 to 7, 25 and 27 are checked apart.
    struct From {
        int k, wheels;
    };
    const From from[68] = {{15, 2}, {16, 2}, {17, 1}, {18, 1}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {3, 1},
                           {10, 1}, {4, 2},  {11, 2}, {21, 2}, {22, 2}, {-1, 1}, {27, 1}, {28, 1}, {24, 2},
                           {25, 1}, {29, 1}, {30, 1}, {23, 2}, {-1, 1}, {5, 1},  {12, 1}, {0, 0},  {38, 1},
                           {0, 0},  {82, 2}, {83, 2}, {84, 1}, {85, 1}, {70, 1}, {71, 1}, {76, 1}, {77, 1},
                           {72, 1}, {78, 1}, {73, 1}, {79, 1}, {90, 1}, {91, 1}, {92, 1}, {74, 1}, {80, 1},
                           {93, 1}, {35, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {46, 1}, {47, 1}, {48, 1},
                           {49, 1}, {-1, 1}, {-1, 1}, {40, 1}, {-1, 1}, {39, 1}, {-1, 1}, {44, 1}, {45, 1},
                           {88, 1}, {89, 1}, {51, 1}, {55, 2}, {56, 2}};
    const double* r = Record(o, 0);
    for (int k = 0; k < 68; ++k) {
        if (from[k].wheels == 0) continue;
        const double want = from[k].k < 0 ? 0 : from[k].wheels * s.outputs[from[k].k];
        EXPECT_EQ(r[k], want) << "field " << k;
    }
    EXPECT_EQ(r[25], 3000);
    EXPECT_EQ(r[27], 1);
    EXPECT_TRUE(wendrixtest::AllZero(o.rows));
    // Winter only: the summer fields stay 0.
    SelectionInput winter = Large(3000, 2);
    winter.summerFlag = 0;
    const auto w = Call(winter);
    for (int k : {28, 29, 30, 45, 63, 64})
        EXPECT_EQ(Record(w, 0)[k], 0) << k;
}

} // namespace
