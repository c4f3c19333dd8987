// A scripted rotor-verification component for the tests of libwendrix: it
// records the four areas of every call and answers with the outputs, type key
// and result value the test chose.
#include "tests/wheelsel/fakerotor/FakeRotor.h"

#include <cstring>
#include <mutex>

namespace {

std::mutex g_mutex;
FakeRotorScript g_script{};
FakeRotorCall g_last{};
int g_calls = 0;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void FakeRotorSetScript(const FakeRotorScript* script) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_script = *script;
    g_calls = 0;
    g_last = FakeRotorCall{};
}

__attribute__((visibility("default"))) int FakeRotorLastCall(FakeRotorCall* call) {
    std::lock_guard<std::mutex> lock(g_mutex);
    *call = g_last;
    return g_calls;
}

__attribute__((visibility("default"))) std::int32_t ROTOR_CPQ_CALCULATION_VERIFICATION(char** inputTexts,
                                                                                       double* inputNumbers,
                                                                                       double* outputNumbers,
                                                                                       char** outputTexts) {
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_calls;
    for (int i = 0; i < 10; ++i)
        std::memcpy(g_last.inputTexts[i], inputTexts[i], 50);
    std::memcpy(g_last.inputNumbers, inputNumbers, sizeof g_last.inputNumbers);
    std::memcpy(g_last.outputNumbersAtEntry, outputNumbers, sizeof g_last.outputNumbersAtEntry);
    for (int i = 0; i < 10; ++i)
        std::memcpy(g_last.outputTextsAtEntry[i], outputTexts[i], 70);
    // Outputs are written even when the script fails the call: the library
    // must not copy them then.
    std::memcpy(outputNumbers, g_script.outputs, sizeof g_script.outputs);
    // Outputs 8 and 9 may follow the extract inlet (a series pass settles).
    if (g_script.extractOutletFromInlet) {
        outputNumbers[1] = inputNumbers[2] + 0.5 * (inputNumbers[8] - inputNumbers[2]);
        outputNumbers[2] = 40;
        outputNumbers[8] = inputNumbers[8] - 0.5 * (inputNumbers[8] - inputNumbers[2]);
        outputNumbers[9] = 60;
    }
    std::memcpy(outputTexts[0], g_script.key, 70);
    return g_script.result;
}

} // extern "C"
