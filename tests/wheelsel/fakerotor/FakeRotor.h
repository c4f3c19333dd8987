#pragma once
// The script and the record of the fake rotor-verification component.
#include <cstdint>

struct FakeRotorScript {
    std::int32_t result = 1;
    double outputs[100] = {};
    char key[70] = {};
    bool extractOutletFromInlet = false;
};

struct FakeRotorCall {
    char inputTexts[10][50] = {};
    double inputNumbers[70] = {};
    double outputNumbersAtEntry[100] = {};
    char outputTextsAtEntry[10][70] = {};
};

using FakeRotorSetScriptFn = void (*)(const FakeRotorScript*);
using FakeRotorLastCallFn = int (*)(FakeRotorCall*);
