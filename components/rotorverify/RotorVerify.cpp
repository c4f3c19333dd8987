// The export of librotorverify: checks the four areas, rates the wheel for the
// winter (and summer) states with the model of RotorModel.cpp, and writes the
// output numbers and the type key only when everything succeeded.
#include "components/rotorverify/RotorVerify.h"

#include "components/rotorverify/RotorModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace rotorverify {

namespace {

using model::Air;
using model::Matrix;

// Compares doubles exactly, which works because the codes are small whole numbers that a double
// holds without error. A channel value of 14.5 therefore matches nothing instead of being rounded
// to a neighbour.
bool IsOneOf(double v, std::initializer_list<double> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Both ends count as inside, so a diameter of exactly 800 or 6000 passes.
bool InRange(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}

// The lower flow bound of 1e-6 shuts out zero and negative flows, so a winter flow of 0 ends as
// InputRefused and does not get as far as VelocityTooLow.
bool ValidAir(double flow, double t, double rh) {
    return InRange(flow, 1e-6, 1e7) && InRange(t, -50.0, 60.0) && InRange(rh, 0.0, 100.0);
}

// A summer flow of 0 is accepted: like any summer face velocity outside the
// range, it leaves the summer block 0 ("P" in the key).
bool ValidSummerAir(double flow, double t, double rh) {
    return InRange(flow, 0.0, 1e7) && InRange(t, -50.0, 60.0) && InRange(rh, 0.0, 100.0);
}

// Both sides are held against the upper limit before either is held against the lower one: with 9
// m/s on one side and 0.3 m/s on the other the code is VelocityTooHigh. Exactly 0.5 and 8.0 pass.
// On success *code is left as the caller set it.
bool VelocityOk(const model::Geometry& g, double flowA, double flowB, int* code) {
    const double va = model::StandardVelocity(g, flowA), vb = model::StandardVelocity(g, flowB);
    if (va > 8.0 || vb > 8.0) {
        *code = VelocityTooHigh;
        return false;
    }
    if (va < 0.5 || vb < 0.5) {
        *code = VelocityTooLow;
        return false;
    }
    return true;
}

// The last return serves wheel type 1. Verify admits only 1, 2, 3 and 6 before calling, so a new
// type must be added both there and here, or it would be rated as aluminium.
Matrix MatrixOf(double wheelType) {
    if (wheelType == 2) return Matrix::Hygroscopic;
    if (wheelType == 3) return Matrix::Coated;
    if (wheelType == 6) return Matrix::Sorption;
    return Matrix::Aluminium;
}

char MatrixLetter(Matrix m) {
    switch (m) {
    case Matrix::Aluminium:
        return 'U';
    case Matrix::Hygroscopic:
        return 'H';
    case Matrix::Coated:
        return 'E';
    case Matrix::Sorption:
        return 'S';
    }
    return 'U';
}

char DriveLetter(double drive) {
    if (drive == 1100) return '4';
    if (drive == 1111) return '2';
    if (drive == 1101) return '3';
    if (drive == 1141) return 'E';
    return '0';
}

// Picks one decimal digit: a finish of 37 with divisor 10 gives '3', and 120 gives 12 % 10, so
// '2'. Negative, fractional or larger values than 999 become 'X', which keeps the field one
// character wide.
char DigitOf(double v, int divisor) {
    if (!InRange(v, 0.0, 999.0) || v != std::floor(v)) return 'X';
    return char('0' + (int(v) / divisor) % 10);
}

// Whole casing, rotor segments, or neither through the installation opening.
char OpeningLetter(double b, double c, const model::Geometry& g, double sideMm, double depthMm) {
    if (b <= 0 && c <= 0) return '0';
    // A single given dimension is taken as a square opening.
    if (b <= 0) b = c;
    if (c <= 0) c = b;
    const double lo = std::min(b, c), hi = std::max(b, c);
    // The casing passes edge on: its depth must fit the smaller side of the opening and its side
    // length the larger. A casing 3000 wide and 400 deep fits an opening of 500 x 3000.
    if (depthMm <= lo && sideMm <= hi) return 'C';
    const double dMm = g.diameter * 1000.0, hubMm = g.hub * 1000.0;
    // The three extents of one segment: radial length, chord at the rim and depth along the flow.
    // With 8 segments and a diameter of 3000 mm the chord is 3000 * sin(22.5 deg), about 1148 mm.
    std::array<double, 3> seg = {(dMm - hubMm) / 2.0, dMm * std::sin(3.14159265358979323846 / g.segments),
                                 g.depth * 1000.0};
    // After sorting, the two smaller extents are compared with the opening and the longest is
    // free, since a segment can be pushed through lengthwise.
    std::sort(seg.begin(), seg.end());
    if (seg[0] <= lo && seg[1] <= hi) return 'V';
    return 'X';
}

// Each limit belongs to the better class: 70 gives 2, while 69.9 gives 3. Verify turns the number
// into a letter with 'A' + class - 1, so the classes must stay consecutive from 1.
int EnergyClass(double efficiency) {
    if (efficiency >= 74) return 1;
    if (efficiency >= 70) return 2;
    if (efficiency >= 65) return 3;
    if (efficiency >= 60) return 4;
    return 5;
}

// Holds positions in the output array, not values, so that one Store serves winter and summer
// alike.
struct SeasonSlots {
    int supplyT, supplyRh, supplyV, supplyDp, supplyDpStd;
    int extractT, extractRh, extractV, extractDp, extractDpStd;
    int total, sensible, tempEff, humEff, water, separated, frost;
};

// Filled by position, and every member is an int: two entries in the wrong order still compile and
// would swap two outputs. Keep both tables in the order of the struct's declaration.
constexpr SeasonSlots WinterSlots = {
    out::SupplyOutTemp,  out::SupplyOutRh,   out::SupplyVelocity,  out::SupplyDp,      out::SupplyDpStd,
    out::ExtractOutTemp, out::ExtractOutRh,  out::ExtractVelocity, out::ExtractDp,     out::ExtractDpStd,
    out::TotalPower,     out::SensiblePower, out::TempEfficiency,  out::HumEfficiency, out::WaterTransferred,
    out::WaterSeparated, out::FrostFlag};
constexpr SeasonSlots SummerSlots = {out::SSupplyOutTemp,  out::SSupplyOutRh,     out::SSupplyVelocity,
                                     out::SSupplyDp,       out::SSupplyDpStd,     out::SExtractOutTemp,
                                     out::SExtractOutRh,   out::SExtractVelocity, out::SExtractDp,
                                     out::SExtractDpStd,   out::STotalPower,      out::SSensiblePower,
                                     out::STempEfficiency, out::SHumEfficiency,   out::SWaterTransferred,
                                     out::SWaterSeparated, out::SFrostFlag};

void Store(std::array<double, OutputNumberCount>& o, const SeasonSlots& at, const model::Rating& r) {
    o[at.supplyT] = r.supply.tOut;
    o[at.supplyRh] = r.supply.rhOut;
    o[at.supplyV] = r.supply.velocity;
    o[at.supplyDp] = r.supply.dp;
    o[at.supplyDpStd] = r.supply.dpStd;
    o[at.extractT] = r.extract.tOut;
    o[at.extractRh] = r.extract.rhOut;
    o[at.extractV] = r.extract.velocity;
    o[at.extractDp] = r.extract.dp;
    o[at.extractDpStd] = r.extract.dpStd;
    o[at.total] = r.totalPower;
    o[at.sensible] = r.sensiblePower;
    o[at.tempEff] = r.tempEfficiency;
    o[at.humEff] = r.humEfficiency;
    o[at.water] = r.waterTransferred;
    o[at.separated] = r.waterSeparated;
    o[at.frost] = r.frost ? 1.0 : 0.0;
}

// Checks first, then rates, then writes. All results are gathered in the local o and key and
// copied out at the very end, so every earlier return leaves the caller's areas untouched. A new
// output must go through o as well to keep that promise.
int Verify(const char* keyIn, const double* in, double* outNumbers, char* keyOut) {
    // Only the terminator within the 50 bytes is checked; the content of the text has no influence
    // on the result.
    if (std::memchr(keyIn, 0, InputTextSize) == nullptr) return InputRefused;
    // Covers all 70 numbers, including positions that are not used. It has to come before the
    // casts to int further down, which are undefined for NaN and infinity.
    for (int i = 0; i < InputNumberCount; ++i)
        if (!std::isfinite(in[i])) return InputRefused;

    const double d = in[in::Diameter];
    // From hPa to Pa: 1013 becomes 101300. The range check below still works on the hPa value.
    const double p = in[in::Pressure] * 100.0;
    const double rpm = in[in::RotorSpeed];
    const bool summer = in[in::Summer] == 1;
    const Air supply{in[in::FlowSupply], in[in::TempSupply], in[in::RhSupply]};
    const Air extract{in[in::FlowExtract], in[in::TempExtract], in[in::RhExtract]};
    const Air supplyS{in[in::FlowSupplySummer], in[in::TempSupplySummer], in[in::RhSupplySummer]};
    const Air extractS{in[in::FlowExtractSummer], in[in::TempExtractSummer], in[in::RhExtractSummer]};
    if (!InRange(d, 800.0, 6000.0) || !InRange(in[in::Pressure], 500.0, 1200.0) || !InRange(rpm, 1.0, 40.0) ||
        !ValidAir(supply.flow, supply.t, supply.rh) || !ValidAir(extract.flow, extract.t, extract.rh) ||
        !IsOneOf(in[in::CasingKind], {1, 2}) || in[in::OpeningB] < 0 || in[in::OpeningC] < 0)
        return InputRefused;
    // Summer states are checked only when summer is asked for, so out-of-range leftovers in those
    // positions do not refuse a winter-only call.
    if (summer && (!ValidSummerAir(supplyS.flow, supplyS.t, supplyS.rh) ||
                   !ValidSummerAir(extractS.flow, extractS.t, extractS.rh)))
        return InputRefused;
    // From here on each table has its own result code. With several faults the first check
    // decides: a bad wheel type hides a bad channel, and an input out of range hides both.
    if (!IsOneOf(in[in::WheelType], {1, 2, 3, 6})) return TypeNotOffered;
    if (!IsOneOf(in[in::ChannelValue], {14, 16, 18, 20, 22, 24})) return ChannelNotOffered;
    if (!IsOneOf(in[in::Drive], {0, 1100, 1111, 1101, 1141}) || !IsOneOf(in[in::DriveOption], {0, 110, 120}))
        return DriveRefused;

    const Matrix matrix = MatrixOf(in[in::WheelType]);
    // Channel values are tenths of a millimetre: 14 becomes 1.4 mm.
    const model::Geometry g = model::MakeGeometry(d, in[in::ChannelValue] / 10.0, matrix);
    int code = Success;
    if (!VelocityOk(g, supply.flow, extract.flow, &code)) return code;

    // Starts with zeros, so a position that no step below fills goes out as 0.
    std::array<double, OutputNumberCount> o{};
    const model::Rating winter = model::Rate(g, matrix, supply, extract, p, rpm);
    if (!winter.balanced) return InputRefused;
    Store(o, WinterSlots, winter);
    o[out::TempEfficiency2] = winter.tempEfficiency;
    o[out::HumEfficiency2] = winter.humEfficiency;

    // Rating at 5 and 25 deg C, dry, equal flows; and the design efficiencies at equal flows.
    const double q = supply.flow;
    const model::Rating rating = model::Rate(g, matrix, {q, 5, 0}, {q, 25, 0}, p, rpm);
    o[out::RatingEfficiency] = rating.tempEfficiency;
    o[out::DesignDryEfficiency] =
        model::Rate(g, matrix, {q, supply.t, 0}, {q, extract.t, 0}, p, rpm).tempEfficiency;
    o[out::DesignHumEfficiency] =
        model::Rate(g, matrix, {q, supply.t, supply.rh}, {q, extract.t, extract.rh}, p, rpm).humEfficiency;

    char season = '0';
    if (summer) {
        // The rating does not depend on the summer states: given whenever summer is asked.
        o[out::SRatingEfficiency] = rating.tempEfficiency;
        // The summer code is thrown away: a summer velocity out of range only changes the season
        // letter and must not fail a valid winter rating.
        int ignored = 0;
        if (VelocityOk(g, supplyS.flow, extractS.flow, &ignored)) {
            const model::Rating s = model::Rate(g, matrix, supplyS, extractS, p, rpm);
            // Unlike the velocity, an unbalanced summer rating refuses the whole call, although
            // the winter figures are already complete.
            if (!s.balanced) return InputRefused;
            Store(o, SummerSlots, s);
            const double qs = supplyS.flow;
            o[out::SDesignDryEfficiency] =
                model::Rate(g, matrix, {qs, supplyS.t, 0}, {qs, extractS.t, 0}, p, rpm).tempEfficiency;
            o[out::SDesignHumEfficiency] =
                model::Rate(g, matrix, {qs, supplyS.t, supplyS.rh}, {qs, extractS.t, extractS.rh}, p, rpm)
                    .humEfficiency;
            season = '1';
        } else {
            season = 'P'; // summer flows of 0 or outside the face-velocity range: their figures left 0
        }
    }

    // Geometry, motor, weight and price.
    const bool reinforced = in[in::CasingOption] == 1;
    const bool purge = in[in::Purge] == 1;
    const double side = model::CasingSide(d), depth = model::CasingDepth(d);
    const model::Motor motor = model::MotorFor(d, int(in[in::Drive]));
    o[out::CasingWidth] = side;
    o[out::CasingHeight] = side;
    o[out::CasingDepth] = depth;
    const double weight =
        g.matrixMass + g.frameMass + model::CasingMass(side, depth, reinforced) + model::DriveMass(motor);
    // Rounded to one decimal: 1234.56 becomes 1234.6.
    o[out::Weight] = std::round(weight * 10.0) / 10.0;
    model::PriceItems items;
    items.reinforced = reinforced;
    items.siteBuilt = in[in::CasingKind] == 1;
    items.finish = in[in::Finish] != 0;
    items.speedControl = in[in::DriveOption] != 0;
    items.purge = purge;
    o[out::Price] = model::PriceOf(g, matrix, side, motor, items);
    o[out::MotorPower] = motor.power;
    o[out::MotorCurrent] = motor.current;
    o[out::MotorVoltage] = motor.voltage;
    o[out::MotorPhases] = motor.phases;
    o[out::Diameter] = d;
    // Maps the channel values 14, 16, ..., 24 to 1, 2, ..., 6.
    o[out::ChannelCode] = (in[in::ChannelValue] - 12.0) / 2.0;
    o[out::Segments] = g.segments;

    // Energy efficiency: the rated sensible power against the fan power of the
    // two rated drops (fans at 0.6) and the motor.
    const double electrical = q / 3600.0 * (rating.supply.dp + rating.extract.dp) / 0.6 + motor.power;
    // The sensible power is in kW, hence the factor 1000: 10 kW against 500 W is a ratio of 20.
    // With a temperature efficiency of 75 the next line gives 0.95 * 75 = 71.25, which is class 2
    // and letter 'B'. A ratio of 1 or less gives 0 and so class 5.
    const double ratio = rating.sensiblePower * 1000.0 / electrical;
    const double energyEff = ratio > 1.0 ? (1.0 - 1.0 / ratio) * rating.tempEfficiency : 0.0;
    const int energyClass = EnergyClass(energyEff);
    o[out::EnergyEfficiency] = energyEff;
    o[out::EnergyClass] = energyClass;

    // Leakage at 250 Pa and at the caller's pressure difference (model valid within 500 Pa).
    const model::Leakage at250 = model::LeakageAt(g, q, 250.0, rpm, purge);
    o[out::Eatr250] = at250.eatr;
    o[out::Oacf250] = at250.oacf;
    // The plain 250 Pa positions carry the wheel as ordered, with or without purge; these two
    // repeat the figures only when a purge sector is present.
    o[out::Eatr250Purge] = purge ? at250.eatr : 0.0;
    o[out::Oacf250Purge] = purge ? at250.oacf : 0.0;
    const double deltaP = in[in::DeltaP];
    // Stays 'L' when the pressure difference lies beyond 500 Pa either way; both leakage outputs
    // are then left at 0 and the call still succeeds.
    char leakage = 'L';
    if (std::fabs(deltaP) <= 500.0) {
        const model::Leakage atDp = model::LeakageAt(g, q, deltaP, rpm, purge);
        o[out::EatrDeltaP] = atDp.eatr;
        o[out::OacfDeltaP] = atDp.oacf;
        leakage = '0';
    }

    char control = '0';
    if (in[in::DriveOption] == 110) control = 'R';
    if (in[in::DriveOption] == 120) control = 'T';
    char casing = in[in::CasingKind] == 2 ? (reinforced ? 'K' : 'P') : (reinforced ? 'E' : 'B');
    // The frost letter needs separated water: frost without any still gives '0' here, while the
    // frost output is set on its own.
    char water = winter.waterSeparated > 0 ? (winter.frost ? 'G' : 'W') : '0';
    char key[OutputTextSize] = {};
    // Zero padding keeps the fields at fixed positions, for example 0800 for a diameter of 800.
    // Only the segment count may vary in width and shift what follows.
    const int n = std::snprintf(
        key, sizeof key, "RV%c-%c-%04d-%03d-%03d-%04d-%02d-S%d-MD%c-K%c%c-P%c-F%c-O%c-T%c-W%c%c-Z%c%c",
        MatrixLetter(matrix), casing, int(std::lround(d)), int(std::lround(in[in::ChannelValue])),
        int(std::lround(g.depth * 1000.0)), int(std::lround(g.hub * 1000.0)), int(std::lround(rpm)),
        g.segments, DriveLetter(in[in::Drive]), char('A' + energyClass - 1), control, purge ? 'S' : 'N',
        DigitOf(in[in::Finish], 10), DigitOf(in[in::OptionD], 1), char('0' + int(in[in::WheelType])), water,
        OpeningLetter(in[in::OpeningB], in[in::OpeningC], g, side, depth), season, leakage);
    // snprintf returns the length the full text needs, so a value of 70 or more means that the key
    // was cut.
    if (n <= 0 || n >= OutputTextSize) return InputRefused;

    // Starts at 1: position 0 keeps whatever the caller put there.
    for (int i = 1; i < OutputNumberCount; ++i)
        outNumbers[i] = o[i];
    // Copies the whole 70 bytes, zeros behind the key included, so no rest of an earlier text
    // survives.
    std::memcpy(keyOut, key, OutputTextSize);
    return Success;
}

} // namespace

} // namespace rotorverify

extern "C" int ROTOR_CPQ_CALCULATION_VERIFICATION(const char* const* inputTexts, const double* inputNumbers,
                                                  double* outputNumbers, char* const* outputTexts) {
    // Only entry 0 of each pointer array is tested, because only that entry is used.
    if (!inputTexts || !inputNumbers || !outputNumbers || !outputTexts || !inputTexts[0] || !outputTexts[0])
        return rotorverify::InputRefused;
    return rotorverify::Verify(inputTexts[0], inputNumbers, outputNumbers, outputTexts[0]);
}
