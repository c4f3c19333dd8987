// SeleRota: bad input, the given-diameter modes, the sweep, caller buffers and
// calls on several threads.
#include "tests/wheelsel/WendrixClient.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using wendrixtest::Record;
const auto Call = [](const wheeldump::SelectionInput& in) { return wendrixtest::Run(in); };
using wheeldump::SelectionInput;

namespace {

// A nonzero diameter picks the given-diameter modes, 0 the sweep. Installation 0 is one wheel, 1
// two in parallel, 2 two in series; the other inputs keep their defaults.
SelectionInput Given(double d, int installation = 0, int code = 1) {
    SelectionInput in;
    in.diameter = d;
    in.installation = installation;
    in.channelCode = code;
    return in;
}

class WendrixSelection : public ::testing::Test {
protected:
    // Setting the script also zeroes the fake's call count and last call, so a test does not see
    // the answers or calls of the one before it.
    void SetUp() override { wendrixtest::SetFakeScript(wendrixtest::DefaultScript()); }
};

TEST_F(WendrixSelection, BadInputDoesNothingAndClearsTheBuffers) {
    struct Case {
        const char* name;
        void (*change)(SelectionInput&);
    };
    const Case cases[] = {
        {"NaN flow", [](SelectionInput& in) { in.flowSupply = std::nan(""); }},
        {"infinite temperature", [](SelectionInput& in) { in.tExtract = INFINITY; }},
        {"negative flow", [](SelectionInput& in) { in.flowExtract = -1; }},
        {"negative diameter", [](SelectionInput& in) { in.diameter = -1000; }},
        {"pressure 0", [](SelectionInput& in) { in.pressure = 0; }},
        {"humidity above 100", [](SelectionInput& in) { in.rhSupply = 120; }},
        {"temperature out of range", [](SelectionInput& in) { in.tSupply = 1e6; }},
        {"unknown installation",
         [](SelectionInput& in) {
             // A diameter is given as well, so that the installation is judged in the
             // given-diameter modes and not in the sweep.
             in.diameter = 1500;
             in.installation = 3;
         }},
        {"NaN summer value with summer on", [](SelectionInput& in) { in.tSupplySummer = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SelectionInput in;
        c.change(in);
        const auto o = Call(in);
        EXPECT_EQ(o.result, -1) << c.name;
        EXPECT_TRUE(wendrixtest::AllZero(o.records)) << c.name;
        EXPECT_TRUE(wendrixtest::AllZero(o.rows)) << c.name;
    }
    // Null buffers: nothing done, the other buffer cleared.
    std::vector<double> rows(2000, 7.0);
    const SelectionInput in;
    // Calls the export itself, because Run takes no buffers. rows has room for 100 rows of 20
    // values, all 7 beforehand, so zeros can only come from the library.
    EXPECT_EQ(wendrixtest::Api().SeleRota(in.deltaP, 0, "K", 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0,
                                          101, 0, 0, 10000, 0, -10, 80, 10000, 22, 50, 1013.25, 70, 200, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, nullptr, rows.data()),
              -1);
    EXPECT_TRUE(wendrixtest::AllZero(rows));
}

TEST_F(WendrixSelection, ArgumentTwentyFourAndTheHighCodeBitsAreNotRead) {
    SelectionInput in = Given(1500);
    const auto a = Call(in);
    in.notRead = 0x7FFFFFFF;
    in.wheelType = 0x10001; // low 16 bits: 1
    // 0x30001 also leaves 1 in its low 16 bits, so the two runs can match only while the default
    // wheelType and driveCode act as 1.
    in.driveCode = 0x30001;
    const auto b = Call(in);
    ASSERT_EQ(a.result, 1);
    EXPECT_EQ(a.result, b.result);
    // Compares the bits of all records, where == would take 0 and -0 as equal; 8 is the size of a
    // double.
    EXPECT_EQ(0, std::memcmp(a.records.data(), b.records.data(), a.records.size() * 8));
}

TEST_F(WendrixSelection, GivenDiameterCodes) {
    struct Case {
        const char* name;
        SelectionInput in;
        int result;
    };
    // Takes the input by value, so each case changes its own copy.
    auto with = [](SelectionInput in, auto change) {
        change(in);
        return in;
    };
    // The area is half the ring between hub and rim: 3.14 * 0.5 * (0.5^2 - 0.05^2) = 0.388575 m2.
    // The limit of 8 m/s is then 3.1086 m3/s or 11190.96 m3/h, which falls between the flows of
    // the first two cases.
    const Case cases[] = {
        // 1000 mm with a 100 mm hub: A = 0.388575 m2.
        {"7.9993 m/s passes",
         with(Given(1000), [](SelectionInput& i) { i.flowSupply = i.flowExtract = 11190; }), 1},
        {"8.0001 m/s fails",
         with(Given(1000), [](SelectionInput& i) { i.flowSupply = i.flowExtract = 11191; }), 1105},
        {"below 0.5 m/s", with(Given(2000), [](SelectionInput& i) { i.flowSupply = 100; }), 1106},
        {"zero flow", with(Given(2000), [](SelectionInput& i) { i.flowSupply = 0; }), 1106},
        {"channel 6 up to 2500", Given(2000, 0, 6), 1207},
        {"channel 7 up to 2500", Given(2000, 0, 7), 1207},
        {"channel 0 up to 2500", Given(2000, 0, 0), 1207},
        {"type 2 above 2500", with(Given(2550), [](SelectionInput& i) { i.wheelType = 2; }), 1201},
        {"type 6", with(Given(1500), [](SelectionInput& i) { i.wheelType = 6; }), 1201},
        {"no casing above 2500", with(Given(2600), [](SelectionInput& i) { i.casingFlag = 0; }), 1202},
        {"optionE above 2500", with(Given(2600), [](SelectionInput& i) { i.optionE = 1; }), 1119},
        {"drive 5", with(Given(1500), [](SelectionInput& i) { i.driveCode = 5; }), 1203},
        {"accessory 1 at 1199.9", with(Given(1199.9), [](SelectionInput& i) { i.accessoryCode = 1; }), 1122},
        {"accessory 1 at 1200", with(Given(1200), [](SelectionInput& i) { i.accessoryCode = 1; }), 1},
        {"optionCodeF 151 at 3000", with(Given(3000), [](SelectionInput& i) { i.optionCodeF = 151; }), 1},
        {"optionCodeF 150 at 3000", with(Given(3000), [](SelectionInput& i) { i.optionCodeF = 150; }), 1121},
        {"optionCodeF 150 at 2000", with(Given(2000), [](SelectionInput& i) { i.optionCodeF = 150; }), 1},
        {"two 1400 in 3000 x 1500",
         with(Given(1400, 1),
              [](SelectionInput& i) {
                  // Side by side the pair takes 2800 of the 3000 and 1400 of the 1500.
                  i.maxWidth = 3000;
                  i.maxHeight = 1500;
              }),
         1},
        {"two 1450 in 3000 x 1500",
         with(Given(1450, 1),
              [](SelectionInput& i) {
                  // 2 * 1450 = 2900 and 1450 would still fit as bare diameters; 1104 is expected
                  // because a wheel needs more room than its diameter.
                  i.maxWidth = 3000;
                  i.maxHeight = 1500;
              }),
         1104},
        {"two 1400 in 1500 x any", with(Given(1400, 1), [](SelectionInput& i) { i.maxWidth = 1500; }), 1},
        {"opening too small",
         with(Given(1100),
              [](SelectionInput& i) {
                  // The case after this one has the same wheel and openingB but no flag, and
                  // passes: the flag alone turns the check on.
                  i.openingFlag = 1;
                  i.openingB = 1100;
              }),
         1998},
        {"opening ignored without the flag", with(Given(1100), [](SelectionInput& i) { i.openingB = 1100; }),
         1},
        {"series", Given(1500, 2), 1},
        {"parallel large", Given(3000, 1), 1},
    };
    // Cases above 2500 mm that expect 1 also rely on the fake answering with success; with no
    // component bound, a given large wheel reports 2200.
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.in).result, c.result) << c.name;
}

TEST_F(WendrixSelection, TwoWheelsInParallelCarryHalfTheFlowsEach) {
    SelectionInput in = Given(2000, 1);
    in.flowSupply = in.flowExtract = 24000;
    const auto pair = Call(in);
    SelectionInput half = Given(2000, 0);
    half.flowSupply = half.flowExtract = 12000;
    // The pair keeps the default summer flows, so 5000 has to be half of that default for the two
    // runs to match in summer too.
    half.flowSupplySummer = half.flowExtractSummer = 5000;
    const auto one = Call(half);
    ASSERT_EQ(pair.result, 1);
    ASSERT_EQ(one.result, 1);
    // Powers add up over the two wheels, while the efficiency in field 2 is a ratio and stays that
    // of one wheel.
    EXPECT_DOUBLE_EQ(Record(pair, 0)[0], 2 * Record(one, 0)[0]);
    EXPECT_DOUBLE_EQ(Record(pair, 0)[1], 2 * Record(one, 0)[1]);
    EXPECT_DOUBLE_EQ(Record(pair, 0)[2], Record(one, 0)[2]);
    // Field 27 does not tell the installations apart: it is also 1 for the single wheel and the
    // series below.
    EXPECT_EQ(Record(pair, 0)[27], 1);
    // Energy class figures of one wheel; the electrical power of both.
    EXPECT_DOUBLE_EQ(Record(pair, 0)[57], Record(one, 0)[57]);
    EXPECT_DOUBLE_EQ(Record(pair, 0)[55], 2 * Record(one, 0)[55]);
}

// One input goes through three runs: winter only, then purge and summer switched on, then dry
// supply air on top. At 1500 mm the figures are the library's own, not the fake's.
TEST_F(WendrixSelection, RecordOfASmallWheel) {
    SelectionInput in = Given(1500);
    in.summerFlag = 0;
    auto o = Call(in);
    ASSERT_EQ(o.result, 1);
    const double* r = Record(o, 0);
    // Fields 28 to 45 belong to summer and stay 0 while summerFlag is 0.
    for (int k = 28; k <= 45; ++k)
        EXPECT_EQ(r[k], 0) << k;
    // Fields 16 and 18 are filled only with the purge on; the second run expects them to repeat 15
    // and 17.
    EXPECT_EQ(r[16], 0);
    EXPECT_EQ(r[18], 0);
    EXPECT_GT(r[15], 1);
    EXPECT_GT(r[17], 0);
    EXPECT_EQ(r[25], 1500);
    EXPECT_EQ(r[26], 1);
    EXPECT_EQ(r[27], 1);
    EXPECT_GT(r[2], 50);
    // 96.5 is the cap of the wheel's efficiency, so the strict comparison also says that this
    // wheel does not reach it.
    EXPECT_LT(r[2], 96.5);
    EXPECT_GT(r[4], -10); // supply warmed
    EXPECT_LT(r[6], 22);  // extract cooled
    EXPECT_GT(r[46], 0);
    EXPECT_GT(r[50], 0);
    // The rows hold what is decoded from the component's type key, and a wheel of this size has
    // none.
    EXPECT_TRUE(wendrixtest::AllZero(o.rows));
    double oacf = 0, eatr = 0;
    wendrixtest::Api().Torna_OACF_EATR(1500, in.flowSupply, in.deltaP, 15, 0, &oacf, &eatr);
    // Compared exactly, not nearly: the record has to carry the very figures the export gives for
    // the same wheel, flow and deltaP.
    EXPECT_EQ(r[67], oacf);
    EXPECT_EQ(r[66], eatr);

    in.purgeFlag = 1;
    in.summerFlag = 1;
    o = Call(in);
    // The assignment to o may free the old records, so r has to be fetched again after each call.
    r = Record(o, 0);
    EXPECT_EQ(r[16], r[15]);
    EXPECT_EQ(r[18], r[17]);
    EXPECT_EQ(r[45], r[14]);
    EXPECT_NE(r[30], 0);

    // Dry supply air: no moisture figures, total power equal to the sensible one.
    in.rhSupply = 0;
    o = Call(in);
    r = Record(o, 0);
    EXPECT_EQ(r[3], 0);
    EXPECT_EQ(r[5], 0);
    EXPECT_EQ(r[7], 0);
    EXPECT_EQ(r[0], r[1]);
}

TEST_F(WendrixSelection, EqualInletTemperaturesGiveTheWheelsEfficiency) {
    // With both inlets at 20 the temperature efficiency, a rise divided by the inlet difference,
    // would be 0 / 0. A NaN would fail both comparisons below.
    SelectionInput in = Given(1500);
    in.tSupply = in.tExtract = 20;
    const auto o = Call(in);
    ASSERT_EQ(o.result, 1);
    EXPECT_GT(Record(o, 0)[2], 50);
    EXPECT_LT(Record(o, 0)[2], 96.5);
}

TEST_F(WendrixSelection, SeriesReportsWheelOneSupplyAndWheelTwoExhaust) {
    SelectionInput in = Given(1500, 2);
    const auto o = Call(in);
    ASSERT_EQ(o.result, 1);
    const double* r = Record(o, 0);
    SelectionInput single = Given(1500, 0);
    const auto s = Call(single);
    // Two wheels in series move more heat than one.
    EXPECT_GT(r[4], Record(s, 0)[4]);
    EXPECT_LT(r[6], Record(s, 0)[6]);
    EXPECT_GT(r[10], Record(s, 0)[10]);
    EXPECT_EQ(r[27], 1);
    // In series field 66 depends on the season: set with summer on, 0 with it off, as the last
    // check shows. A single wheel carries the eatr figure there even without summer.
    EXPECT_NE(r[66], 0); // summer on
    EXPECT_NE(r[30], 0);
    EXPECT_NE(r[14], 0);
    EXPECT_EQ(r[45], 0); // the series fills summer fields 28 to 44 only
    in.summerFlag = 0;
    // The temporary output lives until the end of this statement, so the pointer from Record must
    // not be kept beyond it.
    EXPECT_EQ(Record(Call(in), 0)[66], 0);
}

TEST_F(WendrixSelection, SweepOrderAndFirstCandidate) {
    SelectionInput in;
    // Limits this loose let enough candidates through to reach the maximum of 100 results.
    in.minEfficiency = 0;
    in.maxPressureDrop = 1000;
    const auto o = Call(in);
    ASSERT_EQ(o.result, 100); // stops at 100 at once
    // D0: the first diameter with a velocity below 8 m/s on the area of the sweep.
    double d0 = 450;
    // The sweep's area differs from that of a given wheel: no hub, and a divisor of 1.06. For
    // 10000 m3/h the velocity is 8.31 m/s at 950 mm and 7.50 m/s at 1000 mm, so d0 ends at 1000.
    while (true) {
        d0 += 50;
        const double a = (d0 / 1000 * 0.5) * (d0 / 1000 * 0.5) * 3.14159 * 0.5 / 1.06;
        if (10000 / 3600.0 / a < 8) break;
    }
    // The first stored wheel is one step above D0, here 1050 mm.
    EXPECT_EQ(Record(o, 0)[25], d0 + 50);
    EXPECT_EQ(Record(o, 0)[26], 1);
    for (int i = 1; i < 100; ++i) {
        const double* p = Record(o, i - 1);
        const double* q = Record(o, i);
        // Sorted by field 27, then diameter, then field 26. The last comparison is strict, so no
        // combination may appear twice.
        const bool ordered =
            p[27] < q[27] || (p[27] == q[27] && (p[25] < q[25] || (p[25] == q[25] && p[26] < q[26])));
        EXPECT_TRUE(ordered) << i;
    }
}

TEST_F(WendrixSelection, SweepLimitsAndCodes) {
    struct Case {
        const char* name;
        double minEff, maxDp;
        int criterion;
        int result; // > 0: at least that many results
    };
    // An efficiency of 200 % is out of reach, so it refuses every wheel wherever the criterion
    // looks at an efficiency. Pressure and efficiency refusals have codes of their own, and 2503
    // stands for both together.
    const Case cases[] = {
        {"all pass", 0, 1000, 1, 100},
        {"pressure refuses all", 0, 1, 1, 2501},
        {"efficiency refuses all", 200, 1000, 1, 2502},
        {"both refuse all", 200, 1, 1, 2503},
        {"criterion 3 ignores minEfficiency", 200, 1000, 3, 1},
        {"criterion 2 uses the humidity efficiency", 200, 1000, 2, 2502},
    };
    for (const Case& c : cases) {
        SelectionInput in;
        in.minEfficiency = c.minEff;
        in.maxPressureDrop = c.maxDp;
        in.criterion = c.criterion;
        in.maxWidth = 2700; // no large wheels: the codes are those of the calculation
        in.maxHeight = 2700;
        const int r = Call(in).result;
        // The table mixes counts and codes: 100 and 1 are lower limits, the other values must
        // match exactly. A new case with another count would be compared exactly too.
        if (c.result == 100 || c.result == 1)
            EXPECT_GE(r, c.result) << c.name;
        else
            EXPECT_EQ(r, c.result) << c.name;
    }
    // Flows too small for any wheel: the face velocity is too low everywhere.
    SelectionInput none;
    // A flow of 0 is valid input, unlike a negative one, and ends with the same code as a flow
    // that is merely too small.
    none.flowSupply = none.flowExtract = 0;
    EXPECT_EQ(Call(none).result, 1106);
    none.flowSupply = none.flowExtract = 100;
    EXPECT_EQ(Call(none).result, 1106);
    // Flows too large for every diameter below 4000 mm: no candidate is
    // tried, not even two wheels, and nothing is stored.
    for (double flow : {200000.0, 400000.0}) {
        // At 4000 mm the sweep's area is 5.93 m2, so 200000 m3/h gives 9.4 m/s. Shared by two
        // wheels it would be 4.7 m/s, yet the result is 0, because the starting diameter is sought
        // with the whole flow.
        none.flowSupply = none.flowExtract = flow;
        EXPECT_EQ(Call(none).result, 0) << flow; // the header's WENDRIX_NO_CANDIDATE
    }
}

TEST_F(WendrixSelection, SweepRaisesTheSpeedGivenDiameterKeepsIt) {
    SelectionInput a, b;
    a.rpm = 12;
    b.rpm = 15;
    EXPECT_EQ(Call(a).records, Call(b).records);
    SelectionInput c = Given(1500), d = Given(1500);
    // One speed has to lie below 15 rpm to show a difference: for wheel type 1 the efficiency at
    // 15 and at 25 rpm is the same.
    c.rpm = 12;
    d.rpm = 15;
    EXPECT_NE(Call(c).records[2], Call(d).records[2]);
}

TEST_F(WendrixSelection, ExactSizeBuffers) {
    // Under ASan a write past either buffer stops the test.
    auto records = std::make_unique<double[]>(100 * 68);
    auto rows = std::make_unique<double[]>(100 * 20);
    const SelectionInput in;
    // 49 characters and the terminator fill the 50 bytes that the fake copies for each input text.
    const std::string key(49, 'K');
    const int r =
        wendrixtest::Api().SeleRota(in.deltaP, 0, key.c_str(), 101, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0,
                                    0, 101, 0, 0, 40000, 0, -10, 80, 40000, 22, 50, 1013.25, 0, 1000, 40000,
                                    32, 40, 40000, 26, 50, 0, 0, 0, 0, 0, 0, 1, records.get(), rows.get());
    // Only a full 100 results make the library write up to the end of both buffers.
    EXPECT_EQ(r, 100);
    FakeRotorCall call;
    // The fake is called for wheels above 2500 mm only. With 40000 m3/h the sweep starts near 1950
    // mm and gets that far.
    ASSERT_GT(wendrixtest::LastFakeCall(&call), 0);
    EXPECT_EQ(std::string(call.inputTexts[0]), key);
}

TEST_F(WendrixSelection, FourThreadsGiveTheSerialResults) {
    std::vector<SelectionInput> inputs(4);
    inputs[1].wheelType = 3;
    inputs[2].flowSupply = 25000;
    inputs[2].flowExtract = 22000;
    inputs[3].wheelType = 4;
    inputs[3].tSupply = 30;
    inputs[3].tExtract = 24;
    // parallel has its full size before the threads start, so each one writes its own element and
    // nothing is moved.
    std::vector<wheeldump::SelectionOutput> serial, parallel(4);
    for (const auto& in : inputs)
        serial.push_back(Call(in));
    std::vector<std::thread> threads;
    // i is captured by value, since the loop changes it while the threads run. SetUp has already
    // loaded the library, so the threads find it ready.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { parallel[i] = Call(inputs[i]); });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(serial[i].result, 0) << i;
        EXPECT_EQ(serial[i].result, parallel[i].result) << i;
        // Covers all 100 records, including those past the result count.
        EXPECT_EQ(0, std::memcmp(serial[i].records.data(), parallel[i].records.data(), 100 * 68 * 8)) << i;
        EXPECT_EQ(0, std::memcmp(serial[i].rows.data(), parallel[i].rows.data(), 100 * 20 * 8)) << i;
    }
}

} // namespace
