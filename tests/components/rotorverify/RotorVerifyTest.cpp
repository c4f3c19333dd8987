// librotorverify as libwendrix reaches it: loaded by path, its one entry looked
// up by name and called with four areas of exactly the sizes the call defines.
#include "components/rotorverify/RotorVerify.h"
#include "tests/support/TestSupport.h"

#include <array>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

namespace rv = rotorverify;
namespace in = rotorverify::in;
namespace out = rotorverify::out;

using Entry = int (*)(const char* const*, const double*, double*, char* const*);

Entry entry() {
    static Entry f = [] {
        const std::string path = zantest::stage(QStringLiteral("librotorverify.so")).toStdString();
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) return Entry(nullptr);
        return reinterpret_cast<Entry>(dlsym(h, "ROTOR_CPQ_CALCULATION_VERIFICATION"));
    }();
    return f;
}

// The four areas, each its own heap block of exactly the size of the call, so
// that the sanitizer catches a write past any of them.
struct Areas {
    std::array<std::unique_ptr<char[]>, rv::InputTextCount> inText;
    std::unique_ptr<double[]> in{new double[rv::InputNumberCount]()};
    std::unique_ptr<double[]> out{new double[rv::OutputNumberCount]()};
    std::array<std::unique_ptr<char[]>, rv::OutputTextCount> outText;
    std::array<const char*, rv::InputTextCount> inPtr{};
    std::array<char*, rv::OutputTextCount> outPtr{};

    Areas() {
        for (int i = 0; i < rv::InputTextCount; ++i) {
            inText[i].reset(new char[rv::InputTextSize]());
            inPtr[i] = inText[i].get();
        }
        for (int i = 0; i < rv::OutputTextCount; ++i) {
            outText[i].reset(new char[rv::OutputTextSize]());
            outPtr[i] = outText[i].get();
        }
        std::strcpy(inText[0].get(), "CUSTOMER-KEY");
        // Winter design of a large wheel, as libwendrix fills the inputs.
        double* v = in.get();
        v[in::Mode] = 2;
        v[in::FlowSupply] = 40000, v[in::TempSupply] = -10, v[in::RhSupply] = 80;
        v[in::FlowExtract] = 40000, v[in::TempExtract] = 22, v[in::RhExtract] = 50;
        v[in::Pressure] = 1013.25;
        v[in::Diameter] = 2600;
        v[in::Reserved22] = 5;
        v[in::WheelType] = 1;
        v[in::ChannelValue] = 14;
        v[in::CasingKind] = 2;
        v[in::Drive] = 1100;
        v[in::RotorSpeed] = 10;
        v[in::Reserved42] = 1;
        v[in::DeltaP] = 250;
    }
    void summer(double flowS, double tS, double rhS, double flowE, double tE, double rhE) {
        double* v = in.get();
        v[in::Summer] = 1;
        v[in::FlowSupplySummer] = flowS, v[in::TempSupplySummer] = tS, v[in::RhSupplySummer] = rhS;
        v[in::FlowExtractSummer] = flowE, v[in::TempExtractSummer] = tE, v[in::RhExtractSummer] = rhE;
    }
    int call() { return entry()(inPtr.data(), in.get(), out.get(), outPtr.data()); }
    double operator[](int i) const { return out[i]; }
    std::string key() const { return std::string(outText[0].get()); }
};

// Moist air as the component's documentation states it (SI, kJ per kg dry air).
double saturationPressure(double t) {
    const double T = t + 273.15;
    if (t < 0)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}
double humidityRatio(double p, double rh, double t) {
    const double pv = rh / 100 * saturationPressure(t);
    return 0.621945 * pv / (p - pv);
}
double enthalpy(double t, double x) {
    return 1.006 * t + x * (2501 + 1.86 * t);
}

struct Case {
    const char* name;
    double diameter, channel, type;
    double qS, tS, rhS, qE, tE, rhE;
};

// Winter and summer states, balanced and unbalanced, every matrix and several channels.
const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"aluminium winter", 2600, 14, 1, 40000, -10, 80, 40000, 22, 50},
        {"aluminium deep frost", 2600, 14, 1, 50000, -25, 90, 50000, 22, 60},
        {"aluminium dry extract", 3000, 18, 1, 40000, -5, 50, 40000, 20, 20},
        {"aluminium more supply", 2800, 16, 1, 60000, -10, 80, 40000, 22, 50},
        {"aluminium more extract", 2800, 16, 1, 35000, -10, 80, 55000, 22, 50},
        {"aluminium, separated water partly freezing", 2600, 14, 1, 40000, -10, 80, 36000, 22, 50},
        {"coated winter", 4100, 24, 3, 150000, -20, 80, 150000, 22, 40},
        {"hygroscopic winter", 2600, 22, 2, 50000, -10, 80, 50000, 22, 50},
        {"sorption winter", 3400, 20, 6, 80000, 0, 70, 70000, 24, 45},
        {"sorption summer", 2600, 14, 6, 50000, 32, 40, 50000, 26, 50},
        {"aluminium summer humid", 3200, 18, 1, 60000, 34, 70, 60000, 24, 50},
        {"sorption humid extract in summer", 2700, 14, 6, 40000, 30, 20, 40000, 25, 70},
        {"hygroscopic hot dry", 3600, 20, 2, 70000, 38, 15, 90000, 26, 45},
    };
    return list;
}

void apply(Areas& a, const Case& c) {
    double* v = a.in.get();
    v[in::Diameter] = c.diameter, v[in::ChannelValue] = c.channel, v[in::WheelType] = c.type;
    v[in::RotorSpeed] = c.type == 6 ? 20 : 10;
    v[in::FlowSupply] = c.qS, v[in::TempSupply] = c.tS, v[in::RhSupply] = c.rhS;
    v[in::FlowExtract] = c.qE, v[in::TempExtract] = c.tE, v[in::RhExtract] = c.rhE;
}

class RotorVerify : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(entry(), nullptr) << "librotorverify.so not staged or entry missing"; }
};

TEST_F(RotorVerify, OutletsLieBetweenTheInlets) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Areas a;
        apply(a, c);
        ASSERT_EQ(a.call(), rv::Success);
        const double p = 101325;
        const double lo = std::min(c.tS, c.tE) - 1e-9, hi = std::max(c.tS, c.tE) + 1e-9;
        EXPECT_GE(a[out::SupplyOutTemp], lo);
        EXPECT_LE(a[out::SupplyOutTemp], hi);
        EXPECT_GE(a[out::ExtractOutTemp], lo);
        EXPECT_LE(a[out::ExtractOutTemp], hi);
        const double x1 = humidityRatio(p, c.rhS, c.tS), x2 = humidityRatio(p, c.rhE, c.tE);
        const double x1o = humidityRatio(p, a[out::SupplyOutRh], a[out::SupplyOutTemp]);
        const double x2o = humidityRatio(p, a[out::ExtractOutRh], a[out::ExtractOutTemp]);
        const double xlo = std::min(x1, x2) - 1e-7, xhi = std::max(x1, x2) + 1e-7;
        EXPECT_GE(x1o, xlo);
        EXPECT_LE(x1o, xhi);
        EXPECT_GE(x2o, xlo);
        EXPECT_LE(x2o, xhi);
        for (int i : {out::SupplyOutRh, out::ExtractOutRh}) {
            EXPECT_GE(a[i], 0);
            EXPECT_LE(a[i], 100);
        }
        for (int i : {out::TempEfficiency, out::HumEfficiency, out::RatingEfficiency}) {
            EXPECT_GE(a[i], 0);
            EXPECT_LT(a[i], 100);
        }
        EXPECT_EQ(a[out::TempEfficiency2], a[out::TempEfficiency]);
        EXPECT_EQ(a[out::HumEfficiency2], a[out::HumEfficiency]);
    }
}

TEST_F(RotorVerify, EnergyAndWaterBalanceOfBothSides) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Areas a;
        apply(a, c);
        ASSERT_EQ(a.call(), rv::Success);
        const double p = 101325;
        const double x1 = humidityRatio(p, c.rhS, c.tS), x2 = humidityRatio(p, c.rhE, c.tE);
        const double x1o = humidityRatio(p, a[out::SupplyOutRh], a[out::SupplyOutTemp]);
        const double x2o = humidityRatio(p, a[out::ExtractOutRh], a[out::ExtractOutTemp]);
        // Standard-air flows: 1.2 kg of moist air per m3.
        const double m1 = 1.2 * c.qS / 3600 / (1 + x1), m2 = 1.2 * c.qE / 3600 / (1 + x2);
        const double q1 = m1 * (enthalpy(a[out::SupplyOutTemp], x1o) - enthalpy(c.tS, x1));
        const double q2 = m2 * (enthalpy(c.tE, x2) - enthalpy(a[out::ExtractOutTemp], x2o));
        const double left = a[out::WaterSeparated] / 3600; // kg/s left on the matrix
        const double tLeft = std::max(c.tS, c.tE) == c.tE ? a[out::ExtractOutTemp] : a[out::SupplyOutTemp];
        const double hLeft = tLeft >= 0 ? 4.186 * tLeft : -333.4 + 2.09 * tLeft;
        const double scale = std::max(1.0, std::fabs(q1));
        // What the extract gives up is what the supply takes, plus the water left behind.
        if (tLeft == 0 && left > 0) {
            // Separated at the freezing point: the share that closes the balance is ice.
            const double hMixed = (q2 - q1) / left;
            EXPECT_GE(hMixed, -333.4 - 1e-6 * scale);
            EXPECT_LE(hMixed, 1e-6 * scale);
        } else {
            EXPECT_NEAR(q2, q1 + left * hLeft, 2e-3 * scale);
        }
        EXPECT_NEAR(std::fabs(q1), a[out::TotalPower], 2e-3 * scale);
        EXPECT_NEAR(m2 * (x2 - x2o), m1 * (x1o - x1) + left, 1e-6 * m1);
        EXPECT_GE(a[out::WaterSeparated], 0);
        const double sensible = m1 * (1.006 + 1.86 * x1) * std::fabs(a[out::SupplyOutTemp] - c.tS);
        EXPECT_NEAR(a[out::SensiblePower], sensible, 1e-6 * scale);
    }
}

TEST_F(RotorVerify, EfficiencyFallsAndPressureDropRisesWithFaceVelocity) {
    for (double diameter : {2600.0, 3400.0, 4000.0}) {
        for (double channel : {14.0, 18.0, 24.0}) {
            for (double type : {1.0, 6.0}) {
                SCOPED_TRACE(diameter);
                SCOPED_TRACE(channel);
                double lastEff = 101, lastDp = 0, lastVelocity = 0;
                int rated = 0;
                for (double flow = 10000; flow <= 300000; flow += 5000) {
                    Areas a;
                    apply(a, {"", diameter, channel, type, flow, -5, 80, flow, 22, 40});
                    const int rc = a.call();
                    if (rc != rv::Success) {
                        EXPECT_TRUE(rc == rv::VelocityTooLow || rc == rv::VelocityTooHigh) << rc;
                        continue;
                    }
                    ++rated;
                    EXPECT_GT(a[out::SupplyVelocity], lastVelocity);
                    EXPECT_LT(a[out::TempEfficiency], lastEff) << flow;
                    EXPECT_LT(a[out::RatingEfficiency], 100);
                    EXPECT_GT(a[out::SupplyDp], lastDp) << flow;
                    EXPECT_GT(a[out::ExtractDp], 0);
                    lastEff = a[out::TempEfficiency], lastDp = a[out::SupplyDp];
                    lastVelocity = a[out::SupplyVelocity];
                }
                EXPECT_GT(rated, 5);
            }
        }
    }
}

// A slower rotor stores less heat per pass: the efficiency rises with the speed
// and flattens out at the usual speeds.
TEST_F(RotorVerify, EfficiencyRisesWithRotorSpeed) {
    std::vector<double> eff;
    for (double rpm : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0}) {
        Areas a;
        a.in[in::RotorSpeed] = rpm;
        ASSERT_EQ(a.call(), rv::Success) << rpm;
        EXPECT_GT(a[out::TempEfficiency], eff.empty() ? 0.0 : eff.back()) << rpm;
        eff.push_back(a[out::TempEfficiency]);
    }
    EXPECT_LT(eff[5] - eff[4], 2.0);
    EXPECT_GT(eff[1] - eff[0], 5.0);
}

// Every refusal returns its code and writes nothing: numbers, key and the other texts stay as they were.
TEST_F(RotorVerify, RefusedInputsWriteNothing) {
    struct Refusal {
        const char* name;
        std::function<void(Areas&)> spoil;
        int code;
    };
    const double nan = std::nan("");
    const std::vector<Refusal> refusals = {
        {"unterminated text 0", [](Areas& a) { std::memset(a.inText[0].get(), 'K', rv::InputTextSize); },
         rv::InputRefused},
        {"non-finite number", [&](Areas& a) { a.in[60] = nan; }, rv::InputRefused},
        {"infinite flow", [](Areas& a) { a.in[in::FlowSupply] = INFINITY; }, rv::InputRefused},
        {"negative flow", [](Areas& a) { a.in[in::FlowExtract] = -40000; }, rv::InputRefused},
        {"zero pressure", [](Areas& a) { a.in[in::Pressure] = 0; }, rv::InputRefused},
        {"humidity above 100", [](Areas& a) { a.in[in::RhExtract] = 120; }, rv::InputRefused},
        {"temperature out of range", [](Areas& a) { a.in[in::TempSupply] = -80; }, rv::InputRefused},
        {"diameter too small", [](Areas& a) { a.in[in::Diameter] = 700; }, rv::InputRefused},
        {"diameter too large", [](Areas& a) { a.in[in::Diameter] = 6500; }, rv::InputRefused},
        {"rotor speed 0", [](Areas& a) { a.in[in::RotorSpeed] = 0; }, rv::InputRefused},
        {"casing kind 3", [](Areas& a) { a.in[in::CasingKind] = 3; }, rv::InputRefused},
        {"negative opening", [](Areas& a) { a.in[in::OpeningB] = -1; }, rv::InputRefused},
        {"negative summer flow", [](Areas& a) { a.summer(-1, 30, 40, 40000, 26, 50); }, rv::InputRefused},
        {"wheel type 0", [](Areas& a) { a.in[in::WheelType] = 0; }, rv::TypeNotOffered},
        {"wheel type 4", [](Areas& a) { a.in[in::WheelType] = 4; }, rv::TypeNotOffered},
        {"channel value 0", [](Areas& a) { a.in[in::ChannelValue] = 0; }, rv::ChannelNotOffered},
        {"channel value 15", [](Areas& a) { a.in[in::ChannelValue] = 15; }, rv::ChannelNotOffered},
        {"drive value 1234", [](Areas& a) { a.in[in::Drive] = 1234; }, rv::DriveRefused},
        {"drive option 100", [](Areas& a) { a.in[in::DriveOption] = 100; }, rv::DriveRefused},
        {"face velocity above 8", [](Areas& a) { a.in[in::FlowSupply] = 200000; }, rv::VelocityTooHigh},
        {"face velocity below 0.5", [](Areas& a) { a.in[in::FlowExtract] = 4000; }, rv::VelocityTooLow},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        Areas a;
        r.spoil(a);
        for (int i = 0; i < rv::OutputNumberCount; ++i)
            a.out[i] = -7.5;
        for (auto& t : a.outText)
            std::memset(t.get(), '#', rv::OutputTextSize);
        EXPECT_EQ(a.call(), r.code);
        for (int i = 0; i < rv::OutputNumberCount; ++i)
            ASSERT_EQ(a.out[i], -7.5) << i;
        for (auto& t : a.outText)
            for (int i = 0; i < rv::OutputTextSize; ++i)
                ASSERT_EQ(t[i], '#');
    }
}

TEST_F(RotorVerify, MissingAreasAreRefused) {
    Areas a;
    Entry f = entry();
    EXPECT_EQ(f(nullptr, a.in.get(), a.out.get(), a.outPtr.data()), rv::InputRefused);
    EXPECT_EQ(f(a.inPtr.data(), nullptr, a.out.get(), a.outPtr.data()), rv::InputRefused);
    EXPECT_EQ(f(a.inPtr.data(), a.in.get(), nullptr, a.outPtr.data()), rv::InputRefused);
    EXPECT_EQ(f(a.inPtr.data(), a.in.get(), a.out.get(), nullptr), rv::InputRefused);
    a.inPtr[0] = nullptr;
    EXPECT_EQ(a.call(), rv::InputRefused);
    a.inPtr[0] = a.inText[0].get();
    a.outPtr[0] = nullptr;
    EXPECT_EQ(a.call(), rv::InputRefused);
    a.outPtr[0] = a.outText[0].get();
    EXPECT_EQ(a.call(), rv::Success);
}

// Output 0, texts 1 to 9 and the bytes after the key's terminator are left alone.
TEST_F(RotorVerify, WritesOnlyOutputs1To99AndText0) {
    Areas a;
    a.summer(40000, 30, 40, 40000, 26, 50);
    a.out[0] = 42;
    for (int t = 1; t < rv::OutputTextCount; ++t)
        std::memset(a.outText[t].get(), '#', rv::OutputTextSize);
    ASSERT_EQ(a.call(), rv::Success);
    EXPECT_EQ(a[0], 42);
    for (int t = 1; t < rv::OutputTextCount; ++t)
        for (int i = 0; i < rv::OutputTextSize; ++i)
            ASSERT_EQ(a.outText[t][i], '#');
    const std::string key = a.key();
    ASSERT_LT(key.size(), size_t(rv::OutputTextSize));
    for (size_t i = key.size(); i < size_t(rv::OutputTextSize); ++i)
        EXPECT_EQ(a.outText[0][i], 0);
    for (int i = 1; i < rv::OutputNumberCount; ++i)
        EXPECT_TRUE(std::isfinite(a[i])) << i;
}

// The row decoding of the type key, by position within the 70 bytes.
std::array<double, 20> decodeRow(const char* k, double output51, const double* v) {
    const int s = output51 > 9 ? 1 : 0;
    const auto code = [&](int pos) { return double(static_cast<signed char>(k[pos])); };
    std::array<double, 20> r{};
    r[0] = k[2] == 'U' ? 1 : k[2] == 'S' ? 2 : 3;
    r[1] = k[4] == 'P' ? 1 : k[4] == 'K' ? 2 : k[4] == 'E' ? 3 : 4;
    r[2] = k[4] == 'B' ? 1 : 2;
    r[3] = v[38], r[4] = v[31], r[5] = v[32], r[6] = v[33], r[7] = v[37], r[8] = v[51];
    r[9] = code(32 + s);
    const char c10 = k[35 + s];
    r[10] = c10 >= 'A' && c10 <= 'G' ? c10 - 'A' + 1 : 8;
    r[11] = code(36 + s);
    r[12] = k[39 + s] == 'N' ? 1 : k[39 + s] == 'S' ? 2 : 3;
    r[13] = code(42 + s), r[14] = code(45 + s), r[15] = code(48 + s);
    const char c16 = k[51 + s], c17 = k[52 + s], c18 = k[55 + s], c19 = k[56 + s];
    r[16] = c16 == '0' ? 0 : c16 == 'G' ? 1 : 2;
    r[17] = c17 == '0' ? 0 : c17 == 'C' ? 1 : c17 == 'V' ? 2 : c17 == 'R' ? 3 : 4;
    r[18] = c18 == '0' ? 0 : c18 == '1' ? 1 : c18 == 'P' ? 2 : 3;
    r[19] = c19 == '0' ? 0 : 1;
    return r;
}

TEST_F(RotorVerify, TypeKeyDecodesByPosition) {
    struct KeyCase {
        const char* name;
        std::function<void(Areas&)> set;
        const char* key;
        std::array<double, 20> row; // 3 to 8 are outputs, checked apart
    };
    const std::vector<KeyCase> keyCases = {
        {"one-digit segments",
         [](Areas&) {},
         "RVU-P-2600-014-200-0500-10-S6-MD4-KB0-PN-F0-O0-T1-WW0-Z00",
         {1, 1, 2, 0, 0, 0, 0, 0, 0, '4', 2, '0', 1, '0', '0', '1', 2, 0, 0, 0}},
        {"two-digit segments, site-built casing, all options",
         [](Areas& a) {
             a.in[in::Diameter] = 4100, a.in[in::WheelType] = 6, a.in[in::ChannelValue] = 24;
             a.in[in::FlowSupply] = a.in[in::FlowExtract] = 150000;
             a.in[in::CasingKind] = 1, a.in[in::CasingOption] = 1, a.in[in::Purge] = 1;
             a.in[in::Drive] = 1141, a.in[in::DriveOption] = 110, a.in[in::Finish] = 172,
             a.in[in::OptionD] = 3;
             a.in[in::OpeningB] = 2000, a.in[in::OpeningC] = 2400, a.in[in::DeltaP] = 650;
             a.in[in::RotorSpeed] = 20;
             a.summer(150000, 30, 40, 150000, 26, 50);
         },
         "RVS-E-4100-024-200-0600-20-S10-MDE-KER-PS-F7-O3-T6-W0V-Z1L",
         {2, 3, 2, 0, 0, 0, 0, 0, 0, 'E', 5, 'R', 2, '7', '3', '6', 0, 2, 1, 1}},
        {"frost, casing through the opening, summer outside the velocity range",
         [](Areas& a) {
             a.in[in::TempSupply] = -25, a.in[in::RhSupply] = 90, a.in[in::RhExtract] = 60;
             a.in[in::CasingKind] = 1, a.in[in::Drive] = 0;
             a.in[in::OpeningB] = 3000;
             a.summer(2000, 30, 40, 40000, 26, 50);
         },
         "RVU-B-2600-014-200-0500-10-S6-MD0-KB0-PN-F0-O0-T1-WGC-ZP0",
         {1, 4, 1, 0, 0, 0, 0, 0, 0, '0', 2, '0', 1, '0', '0', '1', 1, 1, 2, 0}},
    };
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.name);
        Areas a;
        c.set(a);
        ASSERT_EQ(a.call(), rv::Success);
        EXPECT_EQ(a.key(), c.key);
        const std::array<double, 20> row = decodeRow(a.outText[0].get(), a[out::Segments], a.out.get());
        for (int i : {0, 1, 2, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            EXPECT_EQ(row[i], c.row[i]) << "row value " << i;
        EXPECT_EQ(row[10], a[out::EnergyClass]);
        EXPECT_EQ(row[3], a[out::ChannelCode]);
        EXPECT_EQ(row[7], a.in[in::Diameter]);
        EXPECT_EQ(row[8], a[out::Segments]);
    }
}

TEST_F(RotorVerify, SummerBlockOnlyWhenAsked) {
    Areas winter;
    ASSERT_EQ(winter.call(), rv::Success);
    for (int i = 70; i <= 93; ++i)
        EXPECT_EQ(winter[i], 0) << i;
    Areas both;
    both.summer(40000, 32, 40, 40000, 26, 50);
    ASSERT_EQ(both.call(), rv::Success);
    for (int i = 1; i < 70; ++i)
        EXPECT_EQ(both[i], winter[i]) << i; // the winter figures do not depend on the summer ones
    EXPECT_LT(both[out::SSupplyOutTemp], 32);
    EXPECT_GT(both[out::SSupplyOutTemp], 26);
    EXPECT_GT(both[out::STempEfficiency], 0);
    EXPECT_GT(both[out::SSupplyDp], 0);
    EXPECT_EQ(both[out::SRatingEfficiency], both[out::RatingEfficiency]);
    EXPECT_GT(both[out::SDesignDryEfficiency], 0);

    // A summer flow of 0 (or one outside the face-velocity range) is no refusal:
    // the summer figures stay 0 and the key says so; the rating is still given.
    for (double flow : {0.0, 2000.0}) {
        SCOPED_TRACE(flow);
        Areas none;
        none.summer(40000, 32, 40, flow, 26, 50);
        ASSERT_EQ(none.call(), rv::Success);
        for (int i = 1; i < 70; ++i)
            EXPECT_EQ(none[i], winter[i]) << i;
        for (int i = 70; i < out::SRatingEfficiency; ++i)
            EXPECT_EQ(none[i], 0) << i;
        EXPECT_EQ(none[out::SRatingEfficiency], none[out::RatingEfficiency]);
        EXPECT_EQ(none.key()[rv::key::SeasonLetter], 'P');
    }
}

TEST_F(RotorVerify, ColdAirTakesItsShareOfTheCondensate) {
    // Winter states where the extract condenses on a matrix without sorption:
    // the supply takes up the condensate at its own temperature efficiency, the
    // rest is separated; below -5 deg C on the mean it is frost.
    struct Wet {
        const char* name;
        Case c;
        bool frost, atFreezing;
    };
    const Wet wet[] = {
        {"aluminium, balanced", {"", 2600, 14, 1, 40000, -10, 80, 40000, 22, 50}, false, false},
        {"aluminium, more supply", {"", 2800, 16, 1, 60000, -10, 80, 40000, 22, 50}, false, false},
        {"aluminium, partly freezing", {"", 2600, 14, 1, 40000, -10, 80, 36000, 22, 50}, false, true},
        {"coated, deep frost", {"", 4100, 24, 3, 150000, -25, 90, 150000, 22, 60}, true, false},
    };
    for (const Wet& w : wet) {
        SCOPED_TRACE(w.name);
        Areas a;
        apply(a, w.c);
        ASSERT_EQ(a.call(), rv::Success);
        const double taken = a[out::WaterTransferred], left = a[out::WaterSeparated];
        ASSERT_GT(taken, 0);
        ASSERT_GT(left, 0);
        EXPECT_NEAR(taken / (taken + left), a[out::TempEfficiency] / 100, 0.01);
        EXPECT_EQ(a[out::FrostFlag], w.frost ? 1 : 0);
        EXPECT_EQ(a[out::ExtractOutTemp] == 0, w.atFreezing) << a[out::ExtractOutTemp];
    }
}

TEST_F(RotorVerify, LeakageFollowsPurgeAndPressureDifference) {
    Areas plain;
    ASSERT_EQ(plain.call(), rv::Success);
    EXPECT_GT(plain[out::Oacf250], 1);
    EXPECT_GT(plain[out::Eatr250], 0);
    EXPECT_EQ(plain[out::Oacf250Purge], 0);
    EXPECT_EQ(plain[out::Eatr250Purge], 0);
    EXPECT_EQ(plain[out::OacfDeltaP], plain[out::Oacf250]); // deltaP is 250 here
    EXPECT_EQ(plain[out::EatrDeltaP], plain[out::Eatr250]);

    Areas purge;
    purge.in[in::Purge] = 1;
    ASSERT_EQ(purge.call(), rv::Success);
    EXPECT_LT(purge[out::Eatr250], plain[out::Eatr250]);
    EXPECT_GT(purge[out::Oacf250], plain[out::Oacf250]);
    EXPECT_EQ(purge[out::Oacf250Purge], purge[out::Oacf250]);
    EXPECT_EQ(purge[out::Eatr250Purge], purge[out::Eatr250]);

    Areas reverse;
    reverse.in[in::DeltaP] = -250;
    ASSERT_EQ(reverse.call(), rv::Success);
    EXPECT_LT(reverse[out::OacfDeltaP], 1);
    EXPECT_GT(reverse[out::EatrDeltaP], plain[out::Eatr250]);

    Areas outside;
    outside.in[in::DeltaP] = 500.01;
    ASSERT_EQ(outside.call(), rv::Success);
    EXPECT_EQ(outside[out::OacfDeltaP], 0);
    EXPECT_EQ(outside[out::EatrDeltaP], 0);
    EXPECT_EQ(outside[out::Oacf250], plain[out::Oacf250]);
}

TEST_F(RotorVerify, GeometryWeightPriceAndMotor) {
    Areas small, large, bare;
    large.in[in::Diameter] = 3800, large.in[in::FlowSupply] = large.in[in::FlowExtract] = 90000;
    bare.in[in::Drive] = 0;
    ASSERT_EQ(small.call(), rv::Success);
    ASSERT_EQ(large.call(), rv::Success);
    ASSERT_EQ(bare.call(), rv::Success);
    EXPECT_EQ(small[out::Diameter], 2600);
    EXPECT_EQ(small[out::ChannelCode], 1);
    EXPECT_GT(small[out::CasingWidth], 2600);
    EXPECT_EQ(small[out::CasingWidth], small[out::CasingHeight]);
    EXPECT_GT(small[out::CasingDepth], 200);
    EXPECT_GT(large[out::Weight], small[out::Weight]);
    EXPECT_GT(large[out::Price], small[out::Price]);
    EXPECT_GT(large[out::MotorPower], small[out::MotorPower]);
    EXPECT_EQ(small[out::MotorVoltage], 400);
    EXPECT_EQ(small[out::MotorPhases], 3);
    EXPECT_GT(small[out::MotorCurrent], 0);
    EXPECT_EQ(bare[out::MotorPower], 0);
    EXPECT_EQ(bare[out::MotorCurrent], 0);
    EXPECT_LT(bare[out::Price], small[out::Price]);
    EXPECT_LT(bare[out::Weight], small[out::Weight]);
    EXPECT_GE(small[out::EnergyClass], 1);
    EXPECT_LE(small[out::EnergyClass], 5);
    EXPECT_LT(small[out::EnergyEfficiency], small[out::RatingEfficiency]);
}

// Equal inlet temperatures and humidities leave nothing to transfer: the
// outlets equal the inlets and the efficiencies are the matrix's own.
TEST_F(RotorVerify, EqualInletsGiveDefinedFigures) {
    Areas a;
    a.in[in::TempSupply] = a.in[in::TempExtract] = 20;
    a.in[in::RhSupply] = a.in[in::RhExtract] = 50;
    ASSERT_EQ(a.call(), rv::Success);
    EXPECT_NEAR(a[out::SupplyOutTemp], 20, 1e-6);
    EXPECT_NEAR(a[out::ExtractOutTemp], 20, 1e-6);
    EXPECT_NEAR(a[out::TotalPower], 0, 1e-6);
    EXPECT_GT(a[out::TempEfficiency], 50);
    EXPECT_LT(a[out::TempEfficiency], 100);
    EXPECT_EQ(a[out::HumEfficiency], 0); // aluminium: no sorption
}

TEST_F(RotorVerify, ThreadsGiveTheSameOutputs) {
    const std::vector<Case>& list = cases();
    const auto run = [](const Case& c, std::vector<double>& numbers, std::string& key) {
        Areas a;
        apply(a, c);
        a.summer(c.qS, 30, 40, c.qE, 26, 50);
        const int rc = a.call();
        numbers.assign(a.out.get(), a.out.get() + rv::OutputNumberCount);
        numbers.push_back(rc);
        key.assign(a.outText[0].get(), rv::OutputTextSize);
    };
    std::vector<std::vector<double>> serial(list.size());
    std::vector<std::string> serialKeys(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        run(list[i], serial[i], serialKeys[i]);
    constexpr int threads = 6;
    std::vector<std::vector<std::vector<double>>> got(threads, std::vector<std::vector<double>>(list.size()));
    std::vector<std::vector<std::string>> keys(threads, std::vector<std::string>(list.size()));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round)
                for (size_t i = 0; i < list.size(); ++i)
                    run(list[(i + t) % list.size()], got[t][(i + t) % list.size()],
                        keys[t][(i + t) % list.size()]);
        });
    for (std::thread& th : pool)
        th.join();
    for (int t = 0; t < threads; ++t)
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(std::memcmp(got[t][i].data(), serial[i].data(), serial[i].size() * sizeof(double)), 0)
                << list[i].name;
            EXPECT_EQ(keys[t][i], serialKeys[i]);
        }
}

// The defined global symbols of the library's dynamic symbol table.
std::set<std::string> exportedSymbols(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (bytes.size() < sizeof(Elf64_Ehdr)) return names;
    Elf64_Ehdr eh;
    std::memcpy(&eh, bytes.data(), sizeof eh);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return names;
    const auto section = [&](size_t i) {
        Elf64_Shdr sh{};
        if (eh.e_shoff + (i + 1) * sizeof sh <= bytes.size())
            std::memcpy(&sh, bytes.data() + eh.e_shoff + i * sizeof sh, sizeof sh);
        return sh;
    };
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr sh = section(i);
        if (sh.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr str = section(sh.sh_link);
        for (size_t off = 0; off + sizeof(Elf64_Sym) <= sh.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, bytes.data() + sh.sh_offset + off, sizeof sym);
            const int bind = ELF64_ST_BIND(sym.st_info);
            if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            names.insert(std::string(bytes.c_str() + str.sh_offset + sym.st_name));
        }
    }
    return names;
}

TEST_F(RotorVerify, ExportsOnlyTheEntry) {
    const std::set<std::string> names =
        exportedSymbols(zantest::stage(QStringLiteral("librotorverify.so")).toStdString());
    EXPECT_EQ(names, std::set<std::string>{"ROTOR_CPQ_CALCULATION_VERIFICATION"});
}

// The same call twice gives the same bytes; a caller that leaves its areas
// dirty between calls gets the same figures as one that clears them.
TEST_F(RotorVerify, CallsAreDeterministic) {
    Areas a, b;
    a.summer(40000, 30, 40, 40000, 26, 50);
    b.summer(40000, 30, 40, 40000, 26, 50);
    ASSERT_EQ(a.call(), rv::Success);
    ASSERT_EQ(b.call(), rv::Success);
    ASSERT_EQ(b.call(), rv::Success);
    EXPECT_EQ(std::memcmp(a.out.get(), b.out.get(), rv::OutputNumberCount * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(a.outText[0].get(), b.outText[0].get(), rv::OutputTextSize), 0);
}

} // namespace
