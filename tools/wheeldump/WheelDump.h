#pragma once
// One SeleRota call from named values, and the text that shows its result:
// the code, one line per record and the rows of large wheels, with numbers
// written in the C form whatever locale the process has.
#include "tools/wheeldump/WendrixApi.h"

#include <map>
#include <string>
#include <vector>

namespace wheeldump {

struct SelectionInput {
    double deltaP = 250;
    int customerCode = 0;
    std::string keyText = "RW-TEST";
    int optionCodeA = 101, optionB = 0, optionC = 0, variantFlag = 0, accessoryCode = 0, optionD = 0;
    int installation = 0, summerFlag = 1, criterion = 1, driveCode = 1, casingFlag = 1, openingFlag = 0;
    int channelCode = 1, wheelType = 1, purgeFlag = 0, optionE = 0, optionCodeF = 101;
    double diameter = 0, rpm = 0;
    double flowSupply = 10000, tSupply = -10, rhSupply = 80;
    double flowExtract = 10000, tExtract = 22, rhExtract = 50;
    double pressure = 1013.25, minEfficiency = 70, maxPressureDrop = 200;
    double flowSupplySummer = 10000, tSupplySummer = 32, rhSupplySummer = 40;
    double flowExtractSummer = 10000, tExtractSummer = 26, rhExtractSummer = 50;
    double minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0, openingB = 0, openingC = 0;
    double efficiencyFactor = 1;
    std::int32_t notRead = 0;
};

// Sets a value by its name ("flowSupply", "installation", ...); false for an
// unknown name or a value that is not a number.
bool SetValue(SelectionInput& in, const std::string& name, const std::string& value);
// The names SetValue knows, in argument order.
std::vector<std::string> ValueNames();

struct SelectionOutput {
    std::int32_t result = 0;
    std::vector<double> records = std::vector<double>(100 * 68);
    std::vector<double> rows = std::vector<double>(100 * 20);
};

SelectionOutput Run(const WendrixApi& api, const SelectionInput& in);
std::string Print(const SelectionOutput& out);
// A number in the C form with the given decimals.
std::string Fixed(double v, int decimals);

} // namespace wheeldump
