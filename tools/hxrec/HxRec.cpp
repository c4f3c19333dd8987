/*
 * Turns named settings into the numeric input record of the selection component, runs the
 * component once and renders its answer as text. A record starts in DefaultRecord, which writes
 * the product code into slot 0; SetValue reads that slot back to choose the name table, so the
 * defaults have to be in place before the first value is set. RunAndPrint hands the finished
 * record to the component and then fetches the results from it by number. The tables and functions
 * keep no changing state of their own, so two records never influence each other here.
 */
#include "tools/hxrec/HxRec.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace hxrec {

using zan::hxselect::InputRecord;
using zan::hxselect::OutputRecord;

namespace {

constexpr double kSeaLevelBar = 1.01325;

// Index 9 is "series" here but "diameter" in kWheels, and 11 is "pitch" here but "wave" there, so
// a name has a meaning only together with its product code. Slots without a name, such as 62 or
// 87, can still be set by number.
const std::vector<SlotName> kPlates = {
    {"product", 0},
    {"flowExhaust", 1},
    {"bar", 2},
    {"tReturn", 3},
    {"rhReturn", 4},
    {"flowOutdoor", 5},
    {"tOutdoor", 7},
    {"rhOutdoor", 8},
    {"series", 9},
    {"pitch", 11},
    {"maxDrop", 16},
    {"minEfficiency", 17},
    {"mode", 18},
    {"material", 19},
    {"length", 30},
    {"height", 31},
    {"optionSC", 34},
    {"bypass", 36},
    {"flowOutdoorCheck", 40},
    {"tOutdoorCheck", 41},
    {"rhOutdoorCheck", 42},
    {"flowExhaustCheck", 43},
    {"tReturnCheck", 44},
    {"rhReturnCheck", 45},
    {"extendedPitches", 54},
    {"bypassSide", 60},
    {"dampers", 61},
    {"pressureDifference", 63},
    {"efficiencyKind", 76},
    {"calculationMode", 78},
    {"optionAZ", 81},
    {"optionNS", 82},
    {"optionRF", 83},
    {"optionAF", 89},
    {"optionCD", 90},
    {"group", 91},
    {"priceFactor", 98},
    {"allowedDifference", 99},
};

const std::vector<SlotName> kWheels = {
    {"product", 0},
    {"flowExhaust", 1},
    {"bar", 2},
    {"tReturn", 3},
    {"rhReturn", 4},
    {"flowOutdoor", 5},
    {"tOutdoor", 7},
    {"rhOutdoor", 8},
    {"diameter", 9},
    {"rpm", 10},
    {"wave", 11},
    {"purge", 15},
    {"maxDrop", 16},
    {"minEfficiency", 17},
    {"efficiencyFactor", 18},
    {"wheelType", 19},
    {"drive", 25},
    {"arrangement", 26},
    {"casing", 27},
    {"maxWidth", 30},
    {"maxHeight", 31},
    {"flowOutdoorCheck", 40},
    {"tOutdoorCheck", 41},
    {"rhOutdoorCheck", 42},
    {"flowExhaustCheck", 43},
    {"tReturnCheck", 44},
    {"rhReturnCheck", 45},
    {"deltaP", 63},
    {"criterion", 76},
    {"installation", 77},
    {"driveOption", 96},
};

// The Hoval and ERI records: the winter set always, the summer set apart.
const std::vector<SlotName> kHovalPlates = {
    {"product", 0},        {"flowExhaust", 1},     {"bar", 2},
    {"tReturn", 3},        {"rhReturn", 4},        {"flowOutdoor", 5},
    {"tOutdoor", 7},       {"rhOutdoor", 8},       {"height", 14},
    {"length", 15},        {"maxDrop", 16},        {"minEfficiency", 17},
    {"code248", 32},       {"code87", 33},         {"code88", 34},
    {"code265", 35},       {"bypass", 36},         {"efficiencyKind", 59},
    {"orientation", 64},   {"tOutdoorSummer", 80}, {"rhOutdoorSummer", 81},
    {"tReturnSummer", 82}, {"rhReturnSummer", 83},
};

// Close to kHovalPlates but not interchangeable with it: "orientation" is slot 87 here and 64
// there, and slot 32 goes by "code266" instead of "code248".
const std::vector<SlotName> kEriPlates = {
    {"product", 0},         {"flowExhaust", 1},     {"bar", 2},
    {"tReturn", 3},         {"rhReturn", 4},        {"flowOutdoor", 5},
    {"tOutdoor", 7},        {"rhOutdoor", 8},       {"run", 13},
    {"height", 14},         {"length", 15},         {"maxDrop", 16},
    {"minEfficiency", 17},  {"code266", 32},        {"code87", 33},
    {"code88", 34},         {"code89", 37},         {"flowSetting", 38},
    {"efficiencyKind", 59}, {"tOutdoorSummer", 80}, {"rhOutdoorSummer", 81},
    {"tReturnSummer", 82},  {"rhReturnSummer", 83}, {"orientation", 87},
};

// Some names shared with kWheels sit elsewhere: "drive" is 27 here and 25 there, "casing" is 39
// here and 27 there.
const std::vector<SlotName> kHovalWheels = {
    {"product", 0},
    {"flowExhaust", 1},
    {"bar", 2},
    {"tReturn", 3},
    {"rhReturn", 4},
    {"flowOutdoor", 5},
    {"tOutdoor", 7},
    {"rhOutdoor", 8},
    {"diameter", 9},
    {"rpm", 10},
    {"wave", 11},
    {"maxDrop", 16},
    {"minEfficiency", 17},
    {"wheelType", 19},
    {"inspection", 22},
    {"wheelCode", 26},
    {"drive", 27},
    {"casing", 39},
    {"transport", 52},
    {"efficiencyKind", 76},
    {"tOutdoorSummer", 80},
    {"rhOutdoorSummer", 81},
    {"tReturnSummer", 82},
    {"rhReturnSummer", 83},
    {"casingCode", 84},
    {"arrangement", 85},
    {"efficiency1", 87},
    {"efficiency2", 88},
};

// The whole string has to be the number: "1,5" stops at the comma and fails the end check, and
// from_chars takes neither a leading blank nor a plus sign. An empty string and a value beyond a
// double, such as "1e999", are refused as well.
bool ParseDouble(const std::string& s, double& v) {
    if (s == "nan") {
        v = std::nan("");
        return true;
    }
    // These are the spellings Fixed writes, so a printed value can be given back as input.
    if (s == "inf" || s == "-inf") {
        v = s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

} // namespace

// The reference stays valid for the rest of the program, because the tables and the empty fallback
// are both static.
const std::vector<SlotName>& SlotNames(int productCode) {
    static const std::vector<SlotName> none;
    if (productCode == zan::hxselect::kPiastreOmbrivex) return kPlates;
    if (productCode == zan::hxselect::kRotoriOmbrivex) return kWheels;
    if (productCode == zan::hxselect::kPiastreHoval) return kHovalPlates;
    if (productCode == zan::hxselect::kPiastreERI) return kEriPlates;
    if (productCode == zan::hxselect::kRotoriHoval) return kHovalWheels;
    return none;
}

InputRecord DefaultRecord(int productCode) {
    InputRecord in{};
    in[0] = productCode;
    // Slots 6 and 20 repeat the pressure of slot 2; SetValue keeps the three equal when slot 2 is
    // set.
    in[2] = in[6] = in[20] = kSeaLevelBar;
    if (productCode == zan::hxselect::kPiastreOmbrivex) {
        in[16] = 250;
        in[17] = 50;
        in[18] = 1;
        in[19] = 1;
        in[60] = in[62] = 1;
        in[63] = 250;
        in[76] = 1;
        in[87] = 5;
        in[88] = 1;
        in[91] = in[98] = 1;
        in[99] = 2000;
    } else if (productCode == zan::hxselect::kRotoriOmbrivex) {
        in[10] = 15;
        in[16] = 200;
        in[17] = 70;
        in[18] = in[27] = in[29] = in[97] = 1;
        in[19] = 1;
        in[25] = 1;
        in[26] = 231;
        in[50] = 50;
        in[63] = 250;
        in[76] = 1;
        in[99] = 1000;
    } else if (productCode == zan::hxselect::kPiastreHoval) {
        // Unlike the two Ombrivex codes, this one and the two below leave slots 16 and 17
        // ("maxDrop" and "minEfficiency") at 0 until a caller sets them.
        in[18] = 1;
        in[41] = -1;
        in[50] = 50;
        in[62] = in[63] = 250;
        in[64] = 2;
    } else if (productCode == zan::hxselect::kPiastreERI) {
        in[18] = 1;
        in[38] = -1;
        in[50] = 50;
        in[53] = 100;
    } else if (productCode == zan::hxselect::kRotoriHoval) {
        in[10] = 10;
        in[13] = in[50] = 50;
        in[18] = in[23] = in[77] = 1;
        in[19] = 1;
        in[21] = in[38] = in[84] = 2;
        in[26] = 1;
        in[27] = 6;
        in[52] = 2500;
        in[62] = in[63] = 250;
        in[87] = in[88] = -1;
    }
    return in;
}

bool SetValue(InputRecord& in, const std::string& name, const std::string& value, std::string& error) {
    double v = 0;
    // The value is checked before the name, and the record is written only after both have passed,
    // so a failed call leaves it as it was.
    if (!ParseDouble(value, v)) {
        error = "not a number in the C form: " + name + "=" + value;
        return false;
    }
    int index = -1;
    // Only an "s" followed by nothing but digits counts as a number: "s007" gives slot 7, while
    // "series" and a lone "s" go on to the name table.
    if (name.size() > 1 && name[0] == 's' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
        // A number past the record, however long, names no slot.
        const char* first = name.data() + 1;
        const char* last = name.data() + name.size();
        const auto r = std::from_chars(first, last, index);
        if (r.ec != std::errc() || r.ptr != last || index < 0 || index >= zan::hxselect::kInputSize)
            index = -1;
    } else {
        // The table follows the current slot 0, so setting "product" changes which names later
        // calls accept; the defaults of the earlier code stay in the record.
        for (const SlotName& s : SlotNames(int(in[0]))) {
            if (name == s.name) index = s.index;
        }
    }
    if (index < 0) {
        error = "not a slot of product code " + Fixed(in[0], 0) + ": " + name;
        return false;
    }
    in[std::size_t(index)] = v;
    // A later "bar" or "s2" overwrites values given to s6 and s20, so different pressures in those
    // slots have to be set after it.
    if (index == 2) in[6] = in[20] = v;
    return true;
}

std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // The buffer holds 64 characters; a number whose fixed form is longer, such as 1e100, comes
    // out as "?".
    if (r.ec != std::errc()) return "?";
    std::string s(buf, r.ptr);
    // Drops the sign when rounding has left only zeros: -0.00001 with 4 decimals becomes "-0.0000"
    // and then "0.0000", while "-0.0100" keeps its sign because of the 1.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

namespace {

// Works on UTF-8 bytes. The bytes of a multi-byte character are all 0x80 or above, so none of them
// can be mistaken for a quote or a backslash.
std::string Quoted(const QString& text) {
    std::string s = "\"";
    for (char c : text.toUtf8().toStdString()) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    return s + "\"";
}

} // namespace

std::string RunAndPrint(zan::hxselect::IHxSelect& component, const InputRecord& in) {
    std::string t = "product " + Fixed(in[0], 0) + "\n";
    const int n = component.SelectRec(in);
    t += (n >= 0 ? "count " : "code ") + std::to_string(n) + "\n";
    // Results are numbered from 1. A negative return skips the loop, so the text then ends after
    // the "code" line.
    for (int i = 1; i <= n; ++i) {
        // Cleared for each result, so a slot the component does not write cannot show the figure
        // of the result before.
        OutputRecord out{};
        component.GetRecResults(i, out);
        t += "result " + std::to_string(i) + "\n";
        t += "  model " + Quoted(component.RecModelInfo(i)) + "\n";
        t += "  motor " + Quoted(component.RecMotorModelInfo(i)) + "\n";
        // Zero-filled, because fromUtf16 reads up to the first zero character: a buffer left
        // untouched gives an empty text.
        char16_t buffer[zan::hxselect::kWarningChars] = {};
        component.RecWarningInfo(i, buffer, zan::hxselect::kWarningChars);
        t += "  warning " + Quoted(QString::fromUtf16(buffer)) + "\n";
        int onLine = 0;
        for (int k = 0; k < zan::hxselect::kOutputSize; ++k) {
            // The test is on the unrounded value: 0.00001 is still listed, as 0.0000, and so is a
            // NaN, which never equals 0.
            if (out[std::size_t(k)] == 0) continue;
            t += (onLine == 0 ? "  " : " ") + std::string("[") + std::to_string(k) + "] " +
                 Fixed(out[std::size_t(k)], 4);
            if (++onLine == 6) {
                t += "\n";
                onLine = 0;
            }
        }
        // Ends a line that is not full. After exactly 6 or 12 values the loop has already written
        // the line break and onLine is 0.
        if (onLine != 0) t += "\n";
    }
    return t;
}

} // namespace hxrec
