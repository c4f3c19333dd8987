// The first maker's wheels through the staged libwendrix: the figures
// wheeldump's call gives for the same duty, outlets between the inlets, the
// supply air's heat against the library's power, and efficiency and drop
// against face velocity.
#include "components/hxselect/MotoreWendrix.h"
#include "tests/components/hxselect/HxFixture.h"
#include "tools/wheeldump/WheelDump.h"

#include "airprops/gas/Gas.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan::hxselect;

namespace {

// Runs wheel duties through CHxSelect and compares them with a direct call of the same library
// through wheeldump, then with physics and with the expected refusals. AsWheeldump carries the
// inputs the component derives from a record into the tool's own structure, with a few options
// fixed, so that both calls put the same question. Select gathers records, designations and motor
// texts for the tests. The closing test leaves single duties and sends far-out values for plates
// and wheels alike, which is why it needs a class registry too.
wheeldump::SelectionInput AsWheeldump(const WendrixInputs& w) {
    wheeldump::SelectionInput s;
    s.deltaP = w.deltaP;
    s.customerCode = w.customerCode;
    s.keyText = kWendrixKeyText;
    s.optionCodeA = 101;
    s.optionB = w.optionB;
    s.optionC = w.optionC;
    s.installation = w.installation;
    s.summerFlag = w.summerFlag;
    s.criterion = w.criterion;
    s.driveCode = w.driveCode;
    s.casingFlag = w.casingFlag;
    s.openingFlag = 0;
    s.channelCode = w.channelCode;
    s.wheelType = w.wheelType;
    s.purgeFlag = w.purgeFlag;
    s.optionE = 0;
    s.optionCodeF = w.optionCodeF;
    s.diameter = w.diameter;
    s.rpm = w.rpm;
    s.flowSupply = w.flowSupply;
    s.tSupply = w.tSupply;
    s.rhSupply = w.rhSupply;
    s.flowExtract = w.flowExtract;
    s.tExtract = w.tExtract;
    s.rhExtract = w.rhExtract;
    s.pressure = w.pressure;
    s.minEfficiency = w.minEfficiency;
    s.maxPressureDrop = w.maxPressureDrop;
    s.flowSupplySummer = w.flowSupplySummer;
    s.tSupplySummer = w.tSupplySummer;
    s.rhSupplySummer = w.rhSupplySummer;
    s.flowExtractSummer = w.flowExtractSummer;
    s.tExtractSummer = w.tExtractSummer;
    s.rhExtractSummer = w.rhExtractSummer;
    s.maxWidth = w.maxWidth;
    s.maxHeight = w.maxHeight;
    s.efficiencyFactor = w.efficiencyFactor;
    return s;
}

struct Selection {
    int n = 0;
    std::vector<OutputRecord> out;
    std::vector<QString> models, motors;
};

Selection Select(CHxSelect& hx, const InputRecord& in) {
    Selection r;
    r.n = hx.SelectRec(in);
    // Results count from 1. A negative code skips the loop, so the three vectors are either all
    // empty or all of length n.
    for (int i = 1; i <= r.n; ++i) {
        OutputRecord o{};
        hx.GetRecResults(i, o);
        r.out.push_back(o);
        r.models.push_back(hx.RecModelInfo(i));
        r.motors.push_back(hx.RecMotorModelInfo(i));
    }
    return r;
}

TEST(HxWheels, TheDutyGivesTheFiguresWheeldumpGives) {
    CHxSelect hx(hxtest::Settings());
    InputRecord in = hxtest::WinterWheels();
    hxtest::AddSummerCheck(in);
    const Selection r = Select(hx, in);
    ASSERT_GT(r.n, 0) << hx.UltimoErrore().toStdString();

    wheeldump::WendrixApi api;
    std::string error;
    // wheeldump loads the library by its own path, without the component, so agreement below shows
    // that the component changed nothing on the way beyond the units.
    ASSERT_TRUE(api.load(zantest::stage("libwendrix.so").toStdString(), &error)) << error;
    const wheeldump::SelectionOutput d = wheeldump::Run(api, AsWheeldump(WendrixInputsDa(in, 0)));
    ASSERT_EQ(d.result, r.n);
    for (int i = 0; i < r.n; ++i) {
        // The records lie one after another in a flat array, 68 values each: result 2 has i = 1
        // and starts at 68. The count was compared first, so no row past the tool's own is read.
        const double* w = d.records.data() + i * 68;
        const OutputRecord& o = r.out[std::size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(o[0], 0) << "a filled wheel result";
        EXPECT_DOUBLE_EQ(o[24], w[25]);
        EXPECT_DOUBLE_EQ(o[5], w[2]);
        EXPECT_DOUBLE_EQ(o[22], w[3]);
        EXPECT_DOUBLE_EQ(o[3], w[4]);
        EXPECT_DOUBLE_EQ(o[10], w[6]);
        EXPECT_DOUBLE_EQ(o[2], w[10]);
        EXPECT_DOUBLE_EQ(o[9], w[11]);
        // Power goes from kW to W, the unit the record uses.
        EXPECT_DOUBLE_EQ(o[15], w[0] * 1000);
        EXPECT_DOUBLE_EQ(o[44], w[32]);
        EXPECT_DOUBLE_EQ(o[46], w[34]);
        EXPECT_DOUBLE_EQ(o[19], w[46]);
        EXPECT_DOUBLE_EQ(o[21], w[50]);
        EXPECT_DOUBLE_EQ(o[81], w[51] / 1000);
        EXPECT_DOUBLE_EQ(o[112], w[27]);
        EXPECT_FALSE(r.models[std::size_t(i)].isEmpty());
        EXPECT_LE(r.models[std::size_t(i)].size(), 59);
        // Slot [112] is the number of wheels; a pair is marked in front of the designation, so a
        // reader of the text must allow for both beginnings.
        EXPECT_TRUE(r.models[std::size_t(i)].startsWith(o[112] == 2 ? "2 x RU " : "RU "))
            << r.models[std::size_t(i)].toStdString() << ", wheels " << o[112];
        EXPECT_LE(r.motors[std::size_t(i)].size(), 38);
    }
}

TEST(HxWheels, OutletsLieBetweenTheInletsAndTheSupplyHeatIsThePower) {
    CHxSelect hx(hxtest::Settings());
    InputRecord in = hxtest::WinterWheels();
    hxtest::AddSummerCheck(in);
    const Selection r = Select(hx, in);
    ASSERT_GT(r.n, 0);
    const CGas gas;
    const double bar = in[2];
    for (int i = 0; i < r.n; ++i) {
        const OutputRecord& o = r.out[std::size_t(i)];
        SCOPED_TRACE(r.models[std::size_t(i)].toStdString());
        // Slots 3 and 10 are the outlets of the two airs; both must lie strictly between -10 C
        // outdoors and 22 C return air.
        for (int k : {3, 10}) {
            EXPECT_GT(o[std::size_t(k)], in[7]);
            EXPECT_LT(o[std::size_t(k)], in[3]);
        }
        // In summer the return air at [44], 26 C, is the lower bound and the outdoor air at [41],
        // 32 C, the upper.
        for (int k : {44, 46}) {
            EXPECT_GT(o[std::size_t(k)], in[44]);
            EXPECT_LT(o[std::size_t(k)], in[41]);
        }
        // The supply air's enthalpy rise over the library's total power;
        // the record's flows are standard-air flows (1.20433 kg/m3).
        const double xIn = gas.GetHumidityRatio(in[7], in[8], bar);
        // Unlike the plate record's mass flows, these are volume flows, so the density is applied
        // here: 10000 * 1.20433 / 3600 is about 3.345 kg/s.
        const double mass = in[5] * 1.20433 / 3600;
        const double gained =
            mass * (gas.GetEnthalpy(o[3], o[4] / 1000, bar) - gas.GetEnthalpy(in[7], xIn / 1000, bar));
        // The ratio is tested, not the difference, so the 3 % tolerance holds for small and large
        // wheels alike.
        EXPECT_NEAR(o[15] / gained, 1, 0.03) << o[15] << " W against " << gained << " W";
    }
}

TEST(HxWheels, EfficiencyFallsAndDropRisesWithFaceVelocity) {
    CHxSelect hx(hxtest::Settings());
    std::vector<OutputRecord> given;
    for (double flow : {6000.0, 9000.0, 12000.0}) {
        InputRecord in = hxtest::WinterWheels();
        in[1] = in[5] = flow;
        // The selection would otherwise be free to answer a higher flow with a larger wheel, and
        // the face velocity need not rise.
        in[9] = 1800; // the same wheel at each flow
        in[30] = in[31] = 1900;
        const Selection r = Select(hx, in);
        // Exactly one result is required, because only r.out[0] is kept and compared across the
        // flows.
        ASSERT_EQ(r.n, 1) << flow << ": " << hx.UltimoErrore().toStdString();
        given.push_back(r.out[0]);
    }
    for (std::size_t k = 1; k < given.size(); ++k) {
        EXPECT_EQ(given[k][24], 1800);
        EXPECT_GT(given[k][6], given[k - 1][6]) << "face velocity";
        EXPECT_LT(given[k][5], given[k - 1][5]) << "efficiency";
        EXPECT_GT(given[k][2], given[k - 1][2]) << "supply-side drop";
        EXPECT_GT(given[k][9], given[k - 1][9]) << "exhaust-side drop";
    }
}

TEST(HxWheels, RefusalsAndEmptySweepsKeepTheLibrarysMeaning) {
    CHxSelect hx(hxtest::Settings());
    InputRecord in = hxtest::WinterWheels();
    in[17] = 99.5; // no wheel reaches it
    // Three outcomes must stay apart: a negative code specific to the cause, a count of 0 when
    // nothing was tried, and the component's own code for a refusal. A caller that treats 0 as an
    // error would lose the second.
    EXPECT_EQ(hx.SelectRec(in), -2502);
    // After a refusal there is no result 1, and asking for its designation gives an empty text.
    EXPECT_EQ(hx.RecModelInfo(1), "");
    in = hxtest::WinterWheels();
    in[1] = in[5] = 300000; // too much air for every diameter: no wheel tried
    EXPECT_EQ(hx.SelectRec(in), 0);
    in = hxtest::WinterWheels();
    in[3] = 200; // outside the library's temperatures
    EXPECT_EQ(hx.SelectRec(in), -kErrRifiutato);
}

} // namespace

namespace {

// Values far outside a duty: each ends in a count or a code, never a crash,
// a hang or a value that is not finite.
TEST(HxExtremes, FarOutValuesEndInACountOrACode) {
    // The plate rows need the registered class; the object must live until the loop is over.
    hxtest::TempRegistry reg;
    ASSERT_TRUE(reg.registered());
    struct Case {
        int product;
        int slot;
        double value;
        // A 1 here stands for any positive count, as for [8] = 1e6 on the plates. A 0 is meant
        // literally: the wheel flow of 1e12 must give exactly 0 results.
        int expected; // 1: some count, else the code
    } cases[] = {
        {23, 1, 1e12, -906},
        {23, 2, 1e-9, -kErrDatiNonValidi},
        {23, 11, 1e9, -kErrDatiNonValidi},
        {23, 7, -1e6, -906},
        {23, 8, 1e6, 1},
        {23, 9, 30000, -922},
        {31, 1, 1e12, 0},
        {31, 19, 1e9, -kErrDatiNonValidi},
        {31, 7, -1e6, -kErrRifiutato},
        {31, 9, 1e9, -1121},
        {31, 30, 100, -1104},
        {31, 10, 1e9, 1},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps one extreme value from affecting the next.
        CHxSelect hx(hxtest::Settings());
        InputRecord in = c.product == 23 ? hxtest::WinterPlates() : hxtest::WinterWheels();
        in[std::size_t(c.slot)] = c.value;
        // Slots 1 and 5 are the two air flows and are raised together, so the case tests the size
        // of the flow and not an imbalance between the sides. Slots 30 and 31 are paired in the
        // same way.
        if (c.slot == 1) in[5] = c.value;
        if (c.slot == 30) in[31] = c.value;
        const int n = hx.SelectRec(in);
        SCOPED_TRACE(testing::Message() << c.product << " [" << c.slot << "] = " << c.value);
        if (c.expected == 1) {
            EXPECT_GT(n, 0);
        } else {
            EXPECT_EQ(n, c.expected);
        }
        // For a code or a count of 0 this loop does nothing; otherwise each slot of each result is
        // checked, used or not.
        for (int i = 1; i <= n; ++i) {
            OutputRecord o{};
            hx.GetRecResults(i, o);
            for (double v : o)
                ASSERT_TRUE(std::isfinite(v));
        }
    }
}

} // namespace
