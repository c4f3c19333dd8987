#pragma once
// hxrec: an input record of the exchanger selection component filled from
// named values, one run, and the text that shows it (the count or the code,
// every output record's non-zero values and the texts), written in the C
// form whatever the locale.
#include "components/hxselect/HxSelect.h"

#include <string>
#include <vector>

namespace hxrec {

struct SlotName {
    const char* name;
    int index;
};

// The named slots of a product code's input record (empty for a code
// without names: its slots are set as s<index>).
const std::vector<SlotName>& SlotNames(int productCode);

// The record a product code starts from: [0] and the constant slots of the
// record the program builds, the pressure of sea level.
zan::hxselect::InputRecord DefaultRecord(int productCode);

// Sets one value: a slot name of the record's product code or s<index>
// (0 to 99); "bar" also sets the two copies of the pressure. False, with the
// reason, for an unknown name or a value that is not a number in the C form.
bool SetValue(zan::hxselect::InputRecord& in, const std::string& name, const std::string& value,
              std::string& error);

// A number with the given decimals in the C form ("-0" written "0"; "nan",
// "inf", "-inf" for values that are not finite).
std::string Fixed(double v, int decimals);

// One run: SelectRec, then for each result its output record, model, motor
// and warning (the warning through a buffer of 100 characters).
std::string RunAndPrint(zan::hxselect::IHxSelect& component, const zan::hxselect::InputRecord& in);

} // namespace hxrec
