// The C exports of libwendrix, each called with buffers of exactly the size the
// header gives (every output its own allocation, so that a write past it is
// caught) and arguments that run from the usual to the extreme: NaN,
// infinities, the largest and smallest doubles, negative values, codes that
// do not fit 16 bits, key texts empty, of 49 characters and longer. Besides
// the sanitizers, each call is held to the header's promises: the result is a
// count or one of the codes it lists, nothing but finite figures leaves the
// library, the records and rows past the count stay zero, the argument that
// SeleRota does not read changes nothing, and the designation fits its bytes.
//
// Input: the first byte picks the export; then one byte per argument picks an
// extreme value, the usual value of the argument, or a value of its usual
// range from the two bytes after it. When the input runs out every argument
// left takes its usual value, so a one-byte input is a sane call.
#include "fuzz/FuzzSupport.h"
#include "wheelsel/WendrixLib.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<double>;

// The array index is the pick byte itself, so byte 0 gives NaN and byte 3 the largest double.
// Moving an entry changes what every stored input means. The sign of zero counts here: -0.0 and
// 0.0 are separate entries, though both compare equal to 0.
constexpr double kExtremes[] = {
    Limits::quiet_NaN(),
    Limits::infinity(),
    -Limits::infinity(),
    Limits::max(),
    -Limits::max(),
    Limits::min(),
    Limits::denorm_min(),
    -0.0,
    0.0,
    1e300,
    -1e300,
    1e18,
    -1.0,
    -1e6,
    2500.0,
    2500.0000000000005,
};
// These values also test which half of a code is read. In its low 16 bits 65536 + 3 is 3, 65535 is
// -1 as a signed number, and the smallest 32-bit value is 0. That smallest value is written as a
// subtraction because its magnitude does not fit the type.
constexpr std::int32_t kExtremeCodes[] = {
    0, 1, -1, 2, 5, 6, 8, 32767, -32768, 65535, 65536 + 3, 0x7FFFFFFF, -0x7FFFFFFF - 1, 200, 101, 191};
// Both tables share this limit, because real() and code() compare their pick byte with it before
// indexing. The two assertions below stop the build when a table grows or shrinks alone, which
// would otherwise read past its end or leave entries that no byte reaches.
constexpr int kExtremeCount = 16;
static_assert(sizeof kExtremes / sizeof kExtremes[0] == kExtremeCount);
static_assert(sizeof kExtremeCodes / sizeof kExtremeCodes[0] == kExtremeCount);

// An argument's usual value and range.
struct Range {
    // The extremes are taken without regard to low and high, so a drawn value may lie far outside
    // them. No check may assume that an argument kept to its range.
    double usual, low, high;
};

// Every draw consumes input, so the order of the draws is the input format: adding, removing or
// reordering one shifts the meaning of all that follow in stored inputs. The provider takes
// integers from the back of the input and strings from its front. It is held by reference and must
// outlive this object.
class Args {
public:
    explicit Args(FuzzedDataProvider& p) : p_(p) {}

    // For the range {200, -1000, 1000}, pick 3 gives the largest double and pick 50 gives 200.
    // Pick 200 followed by two bytes of 0xFF gives 1000.
    double real(Range r) {
        if (p_.remaining_bytes() == 0) return r.usual;
        const std::uint8_t pick = p_.ConsumeIntegral<std::uint8_t>();
        if (pick < kExtremeCount) return kExtremes[pick];
        if (pick < 128) return r.usual;
        // The divisor is the largest 16-bit value, so the share runs from 0 to 1 with both ends
        // included. If the pick was the last byte, the provider yields 0 here and the result is
        // r.low, not the usual value.
        const double share = p_.ConsumeIntegral<std::uint16_t>() / 65535.0;
        return r.low + (r.high - r.low) * share;
    }
    std::int32_t code(int usual, int low, int high) {
        if (p_.remaining_bytes() == 0) return usual;
        const std::uint8_t pick = p_.ConsumeIntegral<std::uint8_t>();
        if (pick < kExtremeCount) return kExtremeCodes[pick];
        if (pick < 128) return usual;
        // Both bounds are included and low must not exceed high, or the provider aborts. It takes
        // only as many bytes as the range needs: one for -5 to 5, two for 0 to 400. With no byte
        // left it returns low.
        return p_.ConsumeIntegralInRange<std::int32_t>(low, high);
    }
    // Exhausted input reads as false, so a short input passes no null result pointer through a
    // flag and makes no second SeleRota call.
    bool flag() { return p_.remaining_bytes() > 0 && (p_.ConsumeIntegral<std::uint8_t>() & 1) != 0; }
    // A key text: null, empty, 49 or 50 characters, very long, or of the input.
    std::string key(bool& null) {
        // A std::string cannot stand for a null pointer, so that case travels in this parameter.
        // The caller has to test it before it uses c_str().
        null = false;
        // 255 stands in when the input has run out: 255 % 8 is 7, which falls to the default case
        // and gives the usual key.
        const std::uint8_t pick = p_.remaining_bytes() == 0 ? 255 : p_.ConsumeIntegral<std::uint8_t>();
        switch (pick % 8) {
        case 0:
            null = true;
            return {};
        case 1:
            return {};
        case 2:
            return std::string(49, 'K');
        case 3:
            return std::string(50, 'K');
        case 4:
            return std::string(100000, 'K');
        case 5:
            // The text has at most 80 characters and may end sooner at a backslash escape in the
            // input. It may also hold zero bytes; since the caller passes c_str(), a callee that
            // reads it as a C string sees only the part before the first one.
            return p_.ConsumeRandomLengthString(80);
        default:
            return "RRT-2800-0200-N";
        }
    }

private:
    FuzzedDataProvider& p_;
};

// One output value of its own allocation, preset to a sentinel.
template <class T> struct Out {
    // The value lives on the heap, not in this object, so a pointer from get() stays valid when
    // the Out itself is moved, as happens when a vector of them grows. For the same reason an Out
    // cannot be copied.
    std::unique_ptr<T> v = std::make_unique<T>();
    explicit Out(T sentinel) { *v = sentinel; }
    T* get() { return v.get(); }
};

// The value is exact in a double, so it can be compared with ==. It is neither zero, nor whole,
// nor a multiple of 50, so an output the library left alone fails those checks. It is finite,
// however, and passes a plain isfinite check.
constexpr double kSentinel = -4242.5;

bool Codes(std::int32_t r, std::initializer_list<std::int32_t> allowed) {
    for (std::int32_t a : allowed)
        if (r == a) return true;
    return false;
}

// The failure detail is the index in the flat array. For the records, dividing it by
// WENDRIX_RECORD_FIELDS gives the record, and the remainder gives the field.
void CheckFinite(const double* v, std::size_t n, const char* what) {
    for (std::size_t i = 0; i < n; ++i)
        zanfuzz::check(std::isfinite(v[i]), what, QString::number(i));
}

// -0.0 compares equal to 0, so only the sign bit tells it apart; NaN fails the first comparison.
// An empty range counts as zero, which suits a result that leaves no room behind it.
bool AllZero(const double* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (v[i] != 0 || std::signbit(v[i])) return false;
    return true;
}

// WENDRIX_NO_CANDIDATE is absent on purpose of the check below: FuzzSeleRota accepts it
// separately, and only for a sweep. A code that SeleRota may newly return must be added here, or
// the run stops on it.
const std::set<std::int32_t>& SelectionCodes() {
    static const std::set<std::int32_t> codes = {WENDRIX_NOTHING_DONE,
                                                 WENDRIX_ERR_NOT_CONVERGED,
                                                 WENDRIX_ERR_SPACE,
                                                 WENDRIX_ERR_VELOCITY_HIGH,
                                                 WENDRIX_ERR_VELOCITY_LOW,
                                                 WENDRIX_ERR_OPTION_E,
                                                 WENDRIX_ERR_OPTION_F,
                                                 WENDRIX_ERR_ACCESSORY,
                                                 WENDRIX_ERR_TYPE,
                                                 WENDRIX_ERR_NO_CASING,
                                                 WENDRIX_ERR_DRIVE,
                                                 WENDRIX_ERR_KEY_TEXT,
                                                 WENDRIX_ERR_CHANNEL,
                                                 WENDRIX_ERR_OPENING_LARGE,
                                                 WENDRIX_ERR_OPENING_SMALL,
                                                 WENDRIX_ERR_OPENING_WHEEL,
                                                 WENDRIX_ERR_OPENING_SIDES,
                                                 WENDRIX_ERR_OPENING_MARGIN,
                                                 WENDRIX_ERR_NO_ROTOR_LIBRARY,
                                                 WENDRIX_REFUSED_PRESSURE_DROP,
                                                 WENDRIX_REFUSED_EFFICIENCY,
                                                 WENDRIX_REFUSED_BOTH};
    return codes;
}

// The mode only sets the usual diameter. The input can still draw any other, so mode 1 may end up
// with a diameter of 0 and sweep. The checks therefore look at the diameter and not at the mode.
void FuzzSeleRota(Args& g, int mode) {
    // mode 0 sweeps, 1 a wheel up to 2500 mm, 2 a larger one (rotor component).
    const double usualDiameter = mode == 0 ? 0 : mode == 1 ? 1800 : 2800;
    // The arguments are drawn into named variables, not inside the call, because C++ leaves the
    // evaluation order of call arguments open. Declarations run in sequence, so one input gives
    // the same arguments with every compiler.
    const double deltaP = g.real({200, -1000, 1000});
    const std::int32_t customerCode = g.code(0, -5, 5);
    bool nullKey = false;
    const std::string key = g.key(nullKey);
    const std::int32_t optionCodeA = g.code(0, -3, 10), optionB = g.code(0, -1, 2),
                       optionC = g.code(0, -1, 2);
    const std::int32_t variantFlag = g.code(0, -1, 2), accessoryCode = g.code(0, -1, 3);
    const std::int32_t optionD = g.code(0, -1, 3), installation = g.code(0, -1, 3);
    const std::int32_t summerFlag = g.code(1, -1, 2), criterion = g.code(0, -1, 4);
    const std::int32_t driveCode = g.code(1, -1, 9), casingFlag = g.code(1, -1, 2);
    const std::int32_t openingFlag = g.code(0, -1, 2), channelCode = g.code(3, -1, 6);
    const std::int32_t wheelType = g.code(1, -1, 7), purgeFlag = g.code(1, -1, 2), optionE = g.code(0, -1, 2);
    const std::int32_t optionCodeF = g.code(0, 0, 250);
    // NaN is neither equal to 0 nor greater than 0, so it skips both the sweep checks and the
    // installation check further down. -0.0 equals 0 and counts as a sweep.
    const double diameter = g.real({usualDiameter, 0, 4500});
    const double rpm = g.real({15, -5, 30});
    const double flowSupply = g.real({30000, 0, 200000});
    const std::int32_t notRead = g.code(0, -100, 100);
    const double tSupply = g.real({-10, -120, 170}), rhSupply = g.real({80, -10, 110});
    const double flowExtract = g.real({28000, 0, 200000});
    const double tExtract = g.real({22, -120, 170}), rhExtract = g.real({40, -10, 110});
    const double pressure = g.real({1013.25, -10, 2000});
    const double minEfficiency = g.real({60, -10, 110}), maxPressureDrop = g.real({250, -10, 1000});
    const double flowSupplySummer = g.real({30000, 0, 200000}), tSupplySummer = g.real({32, -120, 170});
    const double rhSupplySummer = g.real({40, -10, 110}), flowExtractSummer = g.real({28000, 0, 200000});
    const double tExtractSummer = g.real({26, -120, 170}), rhExtractSummer = g.real({50, -10, 110});
    const double minWidth = g.real({0, -100, 5000}), minHeight = g.real({0, -100, 5000});
    const double maxWidth = g.real({0, -100, 5000}), maxHeight = g.real({0, -100, 5000});
    const double openingB = g.real({2400, -100, 5000}), openingC = g.real({2400, -100, 5000});
    const double efficiencyFactor = g.real({1, -2, 3});
    // This is drawn last, so the second call, which doubles the cost, happens only for inputs long
    // enough to ask for it.
    const bool twice = g.flag();

    // hi changes the high 16 bits of every code, which the library does not read.
    auto run = [&](std::int32_t unread, std::int32_t hi, std::vector<double>& records,
                   std::vector<double>& rows) {
        // Everything but the unread argument, the high bits and the two buffers is captured, so
        // two runs differ in nothing else. The low 16 bits of hi must be zero, or the xor would
        // change the codes that the library does read.
        return SeleRota(deltaP, customerCode ^ hi, nullKey ? nullptr : key.c_str(), optionCodeA ^ hi,
                        optionB ^ hi, optionC ^ hi, variantFlag ^ hi, accessoryCode ^ hi, optionD ^ hi,
                        installation ^ hi, summerFlag ^ hi, criterion ^ hi, driveCode ^ hi, casingFlag ^ hi,
                        openingFlag ^ hi, channelCode ^ hi, wheelType ^ hi, purgeFlag ^ hi, optionE ^ hi,
                        optionCodeF ^ hi, diameter, rpm, flowSupply, unread, tSupply, rhSupply, flowExtract,
                        tExtract, rhExtract, pressure, minEfficiency, maxPressureDrop, flowSupplySummer,
                        tSupplySummer, rhSupplySummer, flowExtractSummer, tExtractSummer, rhExtractSummer,
                        minWidth, minHeight, maxWidth, maxHeight, openingB, openingC, efficiencyFactor,
                        records.data(), rows.data());
    };
    // Exactly the documented sizes, filled with a pattern the call must clear.
    std::vector<double> records(WENDRIX_RECORDS_BYTES / sizeof(double), kSentinel);
    std::vector<double> rows(WENDRIX_ROWS_BYTES / sizeof(double), kSentinel);
    // This first run uses the codes as drawn. Its result and both buffers are the reference for
    // the second run.
    const std::int32_t r = run(notRead, 0, records, rows);
    // A sweep that tries no candidate (no diameter up to 4000 mm slow enough)
    // answers 0, with nothing stored.
    const bool count = r >= 1 && r <= WENDRIX_MAX_RESULTS;
    // WENDRIX_NO_CANDIDATE is accepted only when the diameter is 0. For a given diameter it is
    // neither a count nor a listed code, and the next check fails.
    const bool untried = r == WENDRIX_NO_CANDIDATE && diameter == 0;
    zanfuzz::check(count || untried || SelectionCodes().count(r) == 1,
                   "SeleRota answers neither a count nor a code", QString::number(r));
    // Both buffers are examined in full whatever the answer, so a refusal must not leave NaN or an
    // infinity behind either.
    CheckFinite(records.data(), records.size(), "SeleRota leaves a figure that is not finite in a record");
    CheckFinite(rows.data(), rows.size(), "SeleRota leaves a figure that is not finite in a row");
    // Only a count says how many records are filled. A negative code must not reach the conversion
    // to size_t, where it would become a huge offset.
    const std::size_t filled = count ? std::size_t(r) : 0;
    // For the other codes nothing is asked of the buffers beyond finite figures.
    if (count || untried || r == WENDRIX_NOTHING_DONE) {
        // With a result of 3 the check starts at 3 * WENDRIX_RECORD_FIELDS and runs to the end;
        // with 0 filled it covers the whole buffer. As the buffer was preset to the sentinel, it
        // passes only if the call really cleared the rest.
        zanfuzz::check(AllZero(records.data() + filled * WENDRIX_RECORD_FIELDS,
                               records.size() - filled * WENDRIX_RECORD_FIELDS),
                       "SeleRota leaves a record past its count", QString::number(r));
        zanfuzz::check(
            AllZero(rows.data() + filled * WENDRIX_ROW_FIELDS, rows.size() - filled * WENDRIX_ROW_FIELDS),
            "SeleRota leaves a row past its count", QString::number(r));
    }
    // The sweep offers wheels of 500 to 4000 mm.
    for (std::size_t i = 0; diameter == 0 && i < filled; ++i) {
        const double d = records[i * WENDRIX_RECORD_FIELDS + WR_DIAMETER];
        zanfuzz::check(d >= 500 && d <= 4000, "a wheel of the sweep lies outside 500 to 4000 mm",
                       QString::number(d));
    }
    // The installation is judged by its low 16 bits, as a signed number. 65536 + 3 becomes 3 and
    // 65535 becomes -1, both unknown, while the smallest 32-bit value becomes 0 and is a known
    // one.
    const std::int16_t given = static_cast<std::int16_t>(installation & 0xFFFF);
    if (diameter > 0 && given != 0 && given != 1 && given != 2)
        zanfuzz::check(r == WENDRIX_NOTHING_DONE, "SeleRota takes an unknown installation",
                       QString::number(r));
    if (twice) {
        // Neither the argument SeleRota does not read nor the high halves of
        // the codes change anything: a second call gives the same figures,
        // bit for bit.
        std::vector<double> records2(records.size(), -kSentinel), rows2(rows.size(), -kSentinel);
        // The second buffers start from the opposite sentinel. A slot that the library never
        // writes would hold -4242.5 in one and 4242.5 in the other, and the comparison below would
        // find it. The mask for the codes has a zero low half, while the unread argument changes
        // in both halves.
        zanfuzz::check(run(notRead ^ 0x5A5A5A5A, 0x5A5A0000, records2, rows2) == r,
                       "the unread argument or a code's high half changes the result");
        // Comparing bytes is stricter than comparing doubles: it also tells 0.0 from -0.0.
        zanfuzz::check(std::memcmp(records.data(), records2.data(), records.size() * sizeof(double)) == 0 &&
                           std::memcmp(rows.data(), rows2.data(), rows.size() * sizeof(double)) == 0,
                       "a second call with only unread bits changed gives other figures");
    }
}

// The answer must be 0 even when a result pointer is null, so a skipped write shows only in the
// sentinels.
void FuzzGeoRotaNew(Args& g) {
    const std::int32_t customerCode = g.code(0, -5, 5), accessoryCode = g.code(0, -1, 3);
    const double diameter = g.real({1800, -100, 4500});
    const std::int32_t wheelType = g.code(1, -1, 7), channelCode = g.code(3, -1, 6),
                       casingFlag = g.code(1, -1, 2);
    const std::int32_t optionE = g.code(0, -1, 2), optionB = g.code(0, -1, 2), driveCode = g.code(1, -1, 9);
    const std::int32_t optionC = g.code(0, -1, 2), optionCodeF = g.code(0, 0, 250);
    const double casingWidth = g.real({0, -100, 5000}), casingHeight = g.real({0, -100, 5000});
    const std::int32_t ignored = g.code(0, -100, 100);
    // Positions 0 to 6 are the double results and 7 and 8 the 16-bit ones, in the order of the
    // call. An extreme code such as 200 matches no position and has the same effect as -1.
    const int nullAt = g.code(-1, -1, 8); // one result pointer left null, or none
    Out<double> weight(kSentinel), width(kSentinel), height(kSentinel), depth(kSentinel), price(kSentinel),
        power(kSentinel), current(kSentinel);
    Out<std::int16_t> voltage(-4242), phases(-4242);
    // The order here must follow the result parameters of GeoRotaNew, since ptr() finds them by
    // position.
    double* d[] = {weight.get(), width.get(), height.get(), depth.get(),
                   price.get(),  power.get(), current.get()};
    std::int16_t* s[] = {voltage.get(), phases.get()};
    // Both kinds of pointer pass through void*, so one function can serve all nine positions.
    // Position 8 gives s[1], the phases. Each cast in the call must return to the type the pointer
    // came from.
    auto ptr = [&](int i) { return i == nullAt ? nullptr : (i < 7 ? static_cast<void*>(d[i]) : s[i - 7]); };
    const std::int32_t r = GeoRotaNew(
        customerCode, accessoryCode, diameter, wheelType, channelCode, casingFlag, optionE, optionB,
        driveCode, optionC, optionCodeF, casingWidth, casingHeight, ignored, static_cast<double*>(ptr(0)),
        static_cast<double*>(ptr(1)), static_cast<double*>(ptr(2)), static_cast<double*>(ptr(3)),
        static_cast<double*>(ptr(4)), static_cast<double*>(ptr(5)), static_cast<double*>(ptr(6)),
        static_cast<std::int16_t*>(ptr(7)), static_cast<std::int16_t*>(ptr(8)));
    zanfuzz::check(r == 0, "GeoRotaNew answers other than 0", QString::number(r));
    // When a pointer was null, the untouched values are still the finite sentinel and pass here.
    for (double* v : d)
        zanfuzz::check(std::isfinite(*v), "GeoRotaNew writes a figure that is not finite");
    // The arrays still hold the real addresses, including the one replaced by null in the call, so
    // all nine values are examined.
    if (nullAt >= 0 && nullAt <= 8) {
        // With a null result pointer nothing is written.
        for (double* v : d)
            zanfuzz::check(*v == kSentinel, "GeoRotaNew writes with a null result pointer");
        for (std::int16_t* v : s)
            zanfuzz::check(*v == -4242, "GeoRotaNew writes with a null result pointer");
    }
}

void FuzzDiaToDime(Args& g) {
    const double diameter = g.real({1800, -100, 4500});
    const std::int32_t driveCode = g.code(1, -1, 9);
    const double b = g.real({2200, -100, 5000}), c = g.real({2200, -100, 5000});
    const bool null = g.flag();
    Out<double> largest(kSentinel);
    const std::int32_t r = DiaToDime(diameter, driveCode, b, c, null ? nullptr : largest.get());
    // These are the five opening codes that SelectionCodes() lists too, plus 0.
    zanfuzz::check(
        Codes(r, {0, WENDRIX_ERR_OPENING_LARGE, WENDRIX_ERR_OPENING_SMALL, WENDRIX_ERR_OPENING_WHEEL,
                  WENDRIX_ERR_OPENING_SIDES, WENDRIX_ERR_OPENING_MARGIN}),
        "DiaToDime answers a code it does not list", QString::number(r));
    if (!null) {
        // The largest diameter that fits, on a 50 mm grid up to 2500 mm, only
        // for a wheel too large for the opening.
        const double largestFit = *largest.get();
        // 2450 passes, while 2475 leaves a remainder of 25 and fails. The sentinel leaves -42.5,
        // so the function must write this result on every answer, also when the wheel fits.
        zanfuzz::check(std::isfinite(largestFit) && largestFit <= 2500 && std::fmod(largestFit, 50) == 0,
                       "DiaToDime's largest diameter is not a finite multiple of 50 mm up to 2500 mm",
                       QString::number(largestFit));
        // Only these two answers may come with a diameter other than 0; with the rest, success
        // included, it has to be 0.
        zanfuzz::check(r == WENDRIX_ERR_OPENING_SMALL || r == WENDRIX_ERR_OPENING_WHEEL || largestFit == 0,
                       "DiaToDime gives a largest diameter while the wheel fits", QString::number(r));
    }
}

// The index in a is the position of the parameter in Sigla, counted from 1. Positions 4, 10 and 11
// are doubles and live in the three fields of their own.
struct SiglaCall {
    std::int32_t a[20];
    double diameter, number1, number2;
};

void FuzzSigla(Args& g) {
    SiglaCall c{};
    const int usual[20] = {0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 12, 3, 0, 0, 0, 1, 0};
    // One draw per position, in the order of the parameters. At position 4 the diameter is drawn,
    // at 5 the loop is back to a code with usual[5] as its usual value.
    for (int i = 1; i <= 19; ++i) {
        if (i == 4)
            c.diameter = g.real({1500, -100, 12000});
        else if (i == 10)
            c.number1 = g.real({200, -100, 12000});
        else if (i == 11)
            c.number2 = g.real({200, -100, 12000});
        else
            c.a[i] = g.code(usual[i], -40, 40);
    }
    const std::int32_t sized = g.code(WENDRIX_SIGLA_BYTES, 0, 400);
    const auto& a = c.a;
    // Sigla into exactly 60 bytes.
    auto text = std::make_unique<char[]>(WENDRIX_SIGLA_BYTES);
    // The fill holds no zero byte, so a terminator found after the call was written by the call.
    std::memset(text.get(), 'Z', WENDRIX_SIGLA_BYTES);
    // Sigla takes the address of the pointer. The later reads go through text, which owns the
    // buffer, so they do not depend on what p holds after the call.
    char* p = text.get();
    Out<std::int16_t> size(-4242);
    const std::int32_t r =
        Sigla(a[1], a[2], a[3], c.diameter, a[5], a[6], a[7], a[8], a[9], c.number1, c.number2, a[12], a[13],
              a[14], a[15], a[16], a[17], a[18], a[19], size.get(), &p);
    zanfuzz::check(r == 0, "Sigla answers other than 0", QString::number(r));
    // This must come before the buffer is turned into a std::string below, which reads on until it
    // meets a zero byte.
    zanfuzz::check(std::memchr(text.get(), '\0', WENDRIX_SIGLA_BYTES) != nullptr, "Sigla's text has no end");
    // The sized form into a buffer of the size asked, and into one large
    // enough for any text: Sigla's text is the full text when it fits, else empty.
    std::unique_ptr<char[]> small(sized > 0 ? new char[std::size_t(sized)] : nullptr);
    Out<std::int16_t> size2(-4242);
    const std::int32_t needed =
        SiglaSized(a[1], a[2], a[3], c.diameter, a[5], a[6], a[7], a[8], a[9], c.number1, c.number2, a[12],
                   a[13], a[14], a[15], a[16], a[17], a[18], a[19], size2.get(), small.get(), sized);
    // The comparison has to stand before the next SiglaSized call, which writes to size2 again.
    zanfuzz::check(*size.get() == *size2.get(), "Sigla and SiglaSized give other size codes");
    std::vector<char> big(4096);
    zanfuzz::check(SiglaSized(a[1], a[2], a[3], c.diameter, a[5], a[6], a[7], a[8], a[9], c.number1,
                              c.number2, a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], size2.get(),
                              big.data(), std::int32_t(big.size())) == 0,
                   "a designation does not fit 4096 bytes");
    const std::string full(big.data());
    // rfind with position 0 tests for a prefix only. An empty designation fails here too.
    zanfuzz::check(full.rfind("R", 0) == 0 || full.rfind("2 x R", 0) == 0,
                   "a designation does not open with R", QString::fromStdString(full));
    for (char ch : full)
        zanfuzz::check(ch >= ' ' && ch <= '~', "a designation holds a character that is not printable",
                       QString::fromStdString(full));
    // The extra byte is the terminator: in 60 bytes a designation of 59 characters fits and one of
    // 60 does not.
    const bool fits = full.size() + 1 <= WENDRIX_SIGLA_BYTES;
    zanfuzz::check(std::string(text.get()) == (fits ? full : std::string()),
                   "Sigla's text is neither the designation nor empty", QString::fromStdString(full));
    if (sized > 0) {
        // For a designation of 30 characters, a buffer of 31 bytes must give 0 and the text. One
        // of 20 bytes must give 31 and an empty text, so even a buffer of one byte has to receive
        // its terminator.
        const bool fitsSized = int(full.size()) + 1 <= sized;
        zanfuzz::check(needed == (fitsSized ? 0 : int(full.size()) + 1), "SiglaSized answers a wrong size",
                       QString::number(needed));
        zanfuzz::check(std::string(small.get()) == (fitsSized ? full : std::string()),
                       "SiglaSized's text is neither the designation nor empty");
    } else {
        // Here the buffer is null and the size zero or negative; the answer is the size to
        // allocate, terminator included.
        zanfuzz::check(needed == int(full.size()) + 1, "SiglaSized without a buffer answers a wrong size");
    }
}

void FuzzClasseEnergetica(Args& g) {
    const std::int32_t variantFlag = g.code(0, -1, 2), summerFlag = g.code(1, -1, 2),
                       rpm = g.code(15, -5, 30);
    const std::int32_t channelCode = g.code(3, -1, 6), wheelType = g.code(1, -1, 7),
                       wheels = g.code(1, -1, 3);
    const double diameter = g.real({1800, -100, 4500}), flow = g.real({30000, -100, 200000});
    const double pressure = g.real({1013.25, -10, 2000}), motorPower = g.real({0.37, -1, 10});
    const double t1 = g.real({-10, -120, 170}), t2 = g.real({22, -120, 170});
    const double rh1 = g.real({80, -10, 110}), rh2 = g.real({40, -10, 110});
    const double flowSummer = g.real({30000, -100, 200000}), t1s = g.real({32, -120, 170});
    const double t2s = g.real({26, -120, 170}), rh1s = g.real({40, -10, 110}), rh2s = g.real({50, -10, 110});
    // All ten are built before any address is taken, and their order is that of the result
    // parameters.
    std::vector<Out<double>> out;
    for (int i = 0; i < 10; ++i)
        out.emplace_back(kSentinel);
    const std::int32_t r = Torna_ClasseEnergetica(
        variantFlag, summerFlag, rpm, channelCode, wheelType, wheels, diameter, flow, pressure, motorPower,
        t1, t2, rh1, rh2, flowSummer, t1s, t2s, rh1s, rh2s, out[0].get(), out[1].get(), out[2].get(),
        out[3].get(), out[4].get(), out[5].get(), out[6].get(), out[7].get(), out[8].get(), out[9].get());
    zanfuzz::check(r == 0, "Torna_ClasseEnergetica answers other than 0", QString::number(r));
    for (auto& o : out)
        zanfuzz::check(std::isfinite(*o.get()), "Torna_ClasseEnergetica writes a figure that is not finite");
    const double energyClass = *out[4].get();
    // A class of 3 passes and 2.5 fails. The sentinel fails as well, so this result must have been
    // written.
    zanfuzz::check(energyClass == std::floor(energyClass) && energyClass >= 0 && energyClass <= 5,
                   "the energy class is not 0 to 5", QString::number(energyClass));
}

// The expected code is worked out here from the arguments and compared with the answer.
void FuzzOacfEatr(Args& g) {
    const double diameter = g.real({1800, -100, 4500}), flow = g.real({30000, -100, 200000});
    const double deltaP = g.real({200, -1000, 1000});
    const std::int32_t rpm = g.code(15, -5, 30), purgeFlag = g.code(1, -1, 2);
    const bool nullOacf = g.flag(), nullEatr = g.flag();
    Out<double> oacf(kSentinel), eatr(kSentinel);
    const std::int32_t r = Torna_OACF_EATR(diameter, flow, deltaP, rpm, purgeFlag,
                                           nullOacf ? nullptr : oacf.get(), nullEatr ? nullptr : eatr.get());
    // Zero and negative values are bad input as well as NaN and infinities. Bad input takes
    // precedence over the pressure limits, which are exclusive: exactly 500 or -500 is still
    // accepted.
    const bool bad = !std::isfinite(diameter) || !(diameter > 0) || !std::isfinite(flow) || !(flow > 0);
    std::int32_t expected = 0;
    if (bad)
        expected = WENDRIX_OACF_BAD_INPUT;
    else if (deltaP > 500)
        expected = WENDRIX_OACF_HIGH_PRESSURE;
    else if (deltaP < -500)
        expected = WENDRIX_OACF_LOW_PRESSURE;
    // This case must come first: NaN compares false with both limits, so the expected code would
    // wrongly be 0. In the next case, a diameter of 1800 with the smallest normal double as flow
    // divides to infinity, and the refusal is accepted.
    if (!bad && !std::isfinite(deltaP))
        zanfuzz::check(
            Codes(r, {WENDRIX_OACF_LOW_PRESSURE, WENDRIX_OACF_HIGH_PRESSURE, WENDRIX_OACF_BAD_INPUT}),
            "Torna_OACF_EATR takes a pressure difference that is not finite", QString::number(r));
    else if (r == WENDRIX_OACF_BAD_INPUT && expected == 0)
        // Refused only where the ratios would overflow.
        zanfuzz::check(diameter > 1e300 || diameter / flow > 1e300, "Torna_OACF_EATR refuses a sane wheel",
                       QString::number(r));
    else
        zanfuzz::check(r == expected, "Torna_OACF_EATR answers a wrong code", QString::number(r));
    for (Out<double>* o : {&oacf, &eatr}) {
        // A result whose pointer was null still holds its sentinel and says nothing about the
        // call.
        if ((o == &oacf && nullOacf) || (o == &eatr && nullEatr)) continue;
        zanfuzz::check(std::isfinite(*o->get()), "Torna_OACF_EATR writes a figure that is not finite");
        // Every refusal must write 0 over the sentinel, not just leave the result alone.
        if (r != 0) zanfuzz::check(*o->get() == 0, "Torna_OACF_EATR refuses and writes a figure");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    FuzzedDataProvider p(data, size);
    // Args only refers to p, so both draw from the same remaining input, and the pick below is
    // taken before any argument.
    Args g(p);
    // An empty input counts as 0 and runs a sweep with usual values throughout.
    const std::uint8_t pick = p.remaining_bytes() > 0 ? p.ConsumeIntegral<std::uint8_t>() : 0;
    switch (pick % 8) {
    case 0:
    case 1:
    case 2:
        // Three of the eight remainders go to SeleRota, and the remainder is also its mode. A pick
        // of 10 gives 2, the larger wheel.
        FuzzSeleRota(g, pick % 8);
        break;
    case 3:
        FuzzGeoRotaNew(g);
        break;
    case 4:
        FuzzDiaToDime(g);
        break;
    case 5:
        FuzzSigla(g);
        break;
    case 6:
        FuzzClasseEnergetica(g);
        break;
    default:
        FuzzOacfEatr(g);
        break;
    }
    return 0;
}
