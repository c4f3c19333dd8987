/*
 * Turns named text values into one SeleRota call and its result into text. SetValue finds the name
 * in a table of member pointers and parses the text by the type of the member, Run hands the
 * struct over as positional arguments with two arrays to fill, and Print reads those arrays by
 * fixed index. The values have to be set before Run, and the api loaded. The name table is the
 * only state kept between calls, and it is constant.
 */
#include "tools/wheeldump/WheelDump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace wheeldump {

namespace {

using Field = std::variant<int SelectionInput::*, double SelectionInput::*, std::string SelectionInput::*>;

// The entries follow the argument order of Run, which is the order ValueNames promises. notRead
// has no entry, so it cannot be set by name.
const std::vector<std::pair<std::string, Field>>& Fields() {
    using S = SelectionInput;
    // Built once, at the first call, so the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::pair<std::string, Field>> table = {
        {"deltaP", &S::deltaP},
        {"customerCode", &S::customerCode},
        {"keyText", &S::keyText},
        {"optionCodeA", &S::optionCodeA},
        {"optionB", &S::optionB},
        {"optionC", &S::optionC},
        {"variantFlag", &S::variantFlag},
        {"accessoryCode", &S::accessoryCode},
        {"optionD", &S::optionD},
        {"installation", &S::installation},
        {"summerFlag", &S::summerFlag},
        {"criterion", &S::criterion},
        {"driveCode", &S::driveCode},
        {"casingFlag", &S::casingFlag},
        {"openingFlag", &S::openingFlag},
        {"channelCode", &S::channelCode},
        {"wheelType", &S::wheelType},
        {"purgeFlag", &S::purgeFlag},
        {"optionE", &S::optionE},
        {"optionCodeF", &S::optionCodeF},
        {"diameter", &S::diameter},
        {"rpm", &S::rpm},
        {"flowSupply", &S::flowSupply},
        {"tSupply", &S::tSupply},
        {"rhSupply", &S::rhSupply},
        {"flowExtract", &S::flowExtract},
        {"tExtract", &S::tExtract},
        {"rhExtract", &S::rhExtract},
        {"pressure", &S::pressure},
        {"minEfficiency", &S::minEfficiency},
        {"maxPressureDrop", &S::maxPressureDrop},
        {"flowSupplySummer", &S::flowSupplySummer},
        {"tSupplySummer", &S::tSupplySummer},
        {"rhSupplySummer", &S::rhSupplySummer},
        {"flowExtractSummer", &S::flowExtractSummer},
        {"tExtractSummer", &S::tExtractSummer},
        {"rhExtractSummer", &S::rhExtractSummer},
        {"minWidth", &S::minWidth},
        {"minHeight", &S::minHeight},
        {"maxWidth", &S::maxWidth},
        {"maxHeight", &S::maxHeight},
        {"openingB", &S::openingB},
        {"openingC", &S::openingC},
        {"efficiencyFactor", &S::efficiencyFactor},
    };
    return table;
}

bool ParseDouble(const std::string& s, double* v) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, *v);
    // The second test refuses trailing text: "12x" parses as 12 but stops at the x, short of the
    // end. Empty text fails the first test.
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseInt(const std::string& s, int* v) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, *v);
    // A fraction is refused, not rounded: "12.5" stops at the point. A number too large for int
    // fails with an error code.
    return r.ec == std::errc() && r.ptr == end;
}

} // namespace

std::vector<std::string> ValueNames() {
    std::vector<std::string> names;
    for (const auto& f : Fields())
        names.push_back(f.first);
    return names;
}

bool SetValue(SelectionInput& in, const std::string& name, const std::string& value) {
    for (const auto& [n, field] : Fields()) {
        if (n != name) continue;
        // i points at the member pointer held in the variant, so *i is the member pointer and
        // in.**i the member itself.
        if (auto* i = std::get_if<int SelectionInput::*>(&field)) return ParseInt(value, &(in.**i));
        if (auto* d = std::get_if<double SelectionInput::*>(&field)) return ParseDouble(value, &(in.**d));
        // Text is taken as it is, even when empty, so a string value cannot fail.
        in.*std::get<std::string SelectionInput::*>(field) = value;
        return true;
    }
    return false;
}

SelectionOutput Run(const WendrixApi& api, const SelectionInput& in) {
    SelectionOutput out;
    // Many neighbouring arguments share a type, so two swapped ones would still compile; check the
    // order against SeleRotaFn. notRead fills the place between flowSupply and tSupply.
    out.result = api.SeleRota(
        in.deltaP, in.customerCode, in.keyText.c_str(), in.optionCodeA, in.optionB, in.optionC,
        in.variantFlag, in.accessoryCode, in.optionD, in.installation, in.summerFlag, in.criterion,
        in.driveCode, in.casingFlag, in.openingFlag, in.channelCode, in.wheelType, in.purgeFlag, in.optionE,
        in.optionCodeF, in.diameter, in.rpm, in.flowSupply, in.notRead, in.tSupply, in.rhSupply,
        in.flowExtract, in.tExtract, in.rhExtract, in.pressure, in.minEfficiency, in.maxPressureDrop,
        in.flowSupplySummer, in.tSupplySummer, in.rhSupplySummer, in.flowExtractSummer, in.tExtractSummer,
        in.rhExtractSummer, in.minWidth, in.minHeight, in.maxWidth, in.maxHeight, in.openingB, in.openingC,
        in.efficiencyFactor, out.records.data(), out.rows.data());
    return out;
}

std::string Fixed(double v, int decimals) {
    // -0.0 compares equal to 0, so this replaces it by a plain zero.
    if (v == 0) v = 0; // no "-0.000"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // A value too long for the buffer gives "?": 1e100 would need 101 digits.
    if (r.ec != std::errc()) return "?";
    std::string s(buf, r.ptr);
    // Small negatives can round to zero: -0.0004 with 3 decimals gives "-0.000", which becomes
    // "0.000". "-0.05" keeps its sign because of the 5.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return s;
}

std::string Print(const SelectionOutput& out) {
    std::string t = "result " + std::to_string(out.result) + "\n";
    for (int i = 0; i < 100; ++i) {
        // Records lie end to end, 68 doubles each: record 3 starts at element 204, and its slot 25
        // is element 229.
        const double* r = out.records.data() + i * 68;
        // A zero diameter marks an empty slot. Its row is skipped too, but the loop goes on, so
        // later records still print.
        if (r[25] == 0) continue;
        auto f = [&](int k, int dec) { return Fixed(r[k], dec); };
        t += "record " + std::to_string(i) + ": D " + f(25, 0) + " code " + f(26, 0) + " n " + f(27, 0);
        t += " | effT " + f(2, 3) + " effH " + f(3, 3) + " dp " + f(10, 2) + "/" + f(11, 2) + " out " +
             f(4, 3) + "C " + f(5, 2) + "% / " + f(6, 3) + "C " + f(7, 2) + "% power " + f(0, 3) + "/" +
             f(1, 3) + " water " + f(12, 4) + "/" + f(13, 4) + " sep " + f(21, 0);
        t += " | summer effT " + f(30, 3) + " effH " + f(31, 3) + " out " + f(32, 3) + "/" + f(34, 3) +
             " dp " + f(38, 2) + "/" + f(39, 2);
        t += " | rating " + f(14, 3) + " weight " + f(46, 2) + " casing " + f(47, 0) + "x" + f(48, 0) + "x" +
             f(49, 0) + " price " + f(50, 2) + " motor " + f(51, 0) + "W " + f(52, 2) + "A " + f(53, 0) +
             "V " + f(54, 0) + "ph";
        t += " | class " + f(59, 0) + " eff " + f(57, 3) + " elec " + f(55, 2) + " ratio " + f(56, 3) +
             " dry " + f(61, 3) + "/" + f(63, 3) + " hum " + f(62, 3) + "/" + f(64, 3);
        t += " | OACF " + f(15, 4) + "/" + f(16, 4) + " EATR " + f(17, 4) + "/" + f(18, 4) + " dP " +
             f(67, 4) + "/" + f(66, 4) + "\n";
        // Row i belongs to record i and has 20 doubles.
        const double* w = out.rows.data() + i * 20;
        bool any = false;
        for (int k = 0; k < 20; ++k)
            any = any || w[k] != 0;
        // A row of zeros is left out; one value other than zero prints all 20, so that a column
        // keeps its position.
        if (any) {
            t += "row " + std::to_string(i) + ":";
            for (int k = 0; k < 20; ++k)
                t += " " + Fixed(w[k], 2);
            t += "\n";
        }
    }
    return t;
}

} // namespace wheeldump
