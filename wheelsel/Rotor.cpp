// Wheels above 2500 mm: the outside rotor-verification component, bound once
// at load from a configured absolute path, and the four areas of its call.
#include "wheelsel/Internal.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace wendrix {

namespace {

// The one value kept for the life of the process: set before any export can
// be called and only read afterwards.
void* g_rotorHandle = nullptr;

std::string DefaultRotorPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DefaultRotorPath), &info) == 0 || info.dli_fname == nullptr)
        return {};
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) == nullptr) return {};
    std::string path = resolved;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1) + WENDRIX_ROTOR_DEFAULT_FILE;
}

__attribute__((constructor)) void BindRotorComponent() {
    const char* configured = std::getenv(WENDRIX_ROTOR_ENV);
    std::string path =
        configured != nullptr && configured[0] != '\0' ? std::string(configured) : DefaultRotorPath();
    // Only an absolute file: never a name looked for along the search path.
    if (path.empty() || path[0] != '/') return;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    if (dlsym(handle, WENDRIX_ROTOR_ENTRY) == nullptr) {
        dlclose(handle);
        return;
    }
    g_rotorHandle = handle;
}

double LibraryWheelType(int wheelType) {
    switch (wheelType) {
    case 1:
        return 1;
    case 2:
    case 4:
        return 6;
    case 3:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

double ChannelValue(int code) {
    return code >= 1 && code <= 6 ? 12 + 2 * code : 0;
}

double DriveValue(int driveCode) {
    switch (driveCode) {
    case 1:
        return 1100;
    case 2:
        return 1111;
    case 3:
        return 1101;
    case 6:
        return 1141;
    default:
        return 0;
    }
}

double OptionAValue(int code) {
    switch (code) {
    case 101:
        return 151;
    case 111:
        return 172;
    case 121:
        return 154;
    case 131:
        return 184;
    case 141:
        return 162;
    case 151:
        return 111;
    case 161:
        return 124;
    case 171:
        return 143;
    case 181:
        return 132;
    case 191:
        return 111;
    default:
        return 0;
    }
}

double CharCode(const char* key, int p) {
    return static_cast<double>(static_cast<signed char>(key[p]));
}

} // namespace

WendrixRotorEntry RotorEntry() {
    if (g_rotorHandle == nullptr) return nullptr;
    return reinterpret_cast<WendrixRotorEntry>(dlsym(g_rotorHandle, WENDRIX_ROTOR_ENTRY));
}

void BuildVerificationNumbers(const VerificationInput& in, double* n) {
    std::memset(n, 0, sizeof(double) * WENDRIX_ROTOR_IN_NUMBERS);
    const bool summer = in.summerFlag == 1;
    n[0] = 2.0;
    n[1] = in.q1;
    n[2] = in.t1;
    n[3] = in.rh1;
    n[7] = in.q2;
    n[8] = in.t2;
    n[9] = in.rh2;
    if (summer) {
        n[4] = in.q1s;
        n[5] = in.t1s;
        n[6] = in.rh1s;
        n[10] = in.q2s;
        n[11] = in.t2s;
        n[12] = in.rh2s;
    }
    n[19] = in.pressure;
    n[21] = in.d;
    n[22] = 5.0;
    n[23] = LibraryWheelType(in.wheelType);
    n[28] = ChannelValue(in.channelCode);
    n[29] = in.d > 4000 ? 1.0 : 2.0;
    n[31] = in.optionB;
    n[33] = in.purgeFlag;
    n[34] = DriveValue(in.driveCode);
    if (in.optionC == 1) {
        if (in.driveCode == 1 || in.driveCode == 3) n[35] = 120;
        if (in.driveCode == 2 || in.driveCode == 6) n[35] = 110;
    }
    n[36] = n[23] == 6 ? 20.0 : 10.0;
    n[37] = OptionAValue(in.optionCodeA);
    n[38] = in.summerFlag;
    n[39] = in.openingB;
    n[40] = in.openingC;
    n[41] = in.optionD;
    n[42] = 1.0;
    n[50] = in.deltaP;
}

void DecodeTypeKey(const char* key, const double* out, double* row) {
    const char c2 = key[2];
    row[0] = c2 == 'U' ? 1 : c2 == 'S' ? 2 : 3;
    const char c4 = key[4];
    row[1] = c4 == 'P' ? 1 : c4 == 'K' ? 2 : c4 == 'E' ? 3 : 4;
    row[2] = c4 == 'B' ? 1 : 2;
    row[3] = out[38];
    row[4] = out[31];
    row[5] = out[32];
    row[6] = out[33];
    row[7] = out[37];
    row[8] = out[51];
    const int s = out[51] > 9 ? 1 : 0;
    row[9] = CharCode(key, 32 + s);
    const char c35 = key[35 + s];
    row[10] = c35 >= 'A' && c35 <= 'G' ? c35 - 'A' + 1 : 8;
    row[11] = CharCode(key, 36 + s);
    const char c39 = key[39 + s];
    row[12] = c39 == 'N' ? 1 : c39 == 'S' ? 2 : 3;
    row[13] = CharCode(key, 42 + s);
    row[14] = CharCode(key, 45 + s);
    row[15] = CharCode(key, 48 + s);
    const char c51 = key[51 + s];
    row[16] = c51 == '0' ? 0 : c51 == 'G' ? 1 : 2;
    const char c52 = key[52 + s];
    row[17] = c52 == '0' ? 0 : c52 == 'C' ? 1 : c52 == 'V' ? 2 : c52 == 'R' ? 3 : 4;
    const char c55 = key[55 + s];
    row[18] = c55 == '0' ? 0 : c55 == '1' ? 1 : c55 == 'P' ? 2 : 3;
    row[19] = key[56 + s] == '0' ? 0 : 1;
}

void CallKlingenburgVerification(const VerificationInput& in, double* out, double* row) {
    const WendrixRotorEntry entry = RotorEntry();
    if (entry == nullptr) {
        out[0] = WENDRIX_ERR_NO_ROTOR_LIBRARY;
        return;
    }
    // The key goes whole into its 50 bytes, or the wheel is not verified: a
    // cut key would name another rotor.
    if (in.keyText == nullptr ||
        strnlen(in.keyText, WENDRIX_ROTOR_IN_TEXT_BYTES) >= WENDRIX_ROTOR_IN_TEXT_BYTES) {
        out[0] = WENDRIX_ERR_KEY_TEXT;
        return;
    }
    char inTexts[WENDRIX_ROTOR_IN_TEXTS][WENDRIX_ROTOR_IN_TEXT_BYTES] = {};
    char outTexts[WENDRIX_ROTOR_OUT_TEXTS][WENDRIX_ROTOR_OUT_TEXT_BYTES] = {};
    char* inPtrs[WENDRIX_ROTOR_IN_TEXTS];
    char* outPtrs[WENDRIX_ROTOR_OUT_TEXTS];
    for (int i = 0; i < WENDRIX_ROTOR_IN_TEXTS; ++i)
        inPtrs[i] = inTexts[i];
    for (int i = 0; i < WENDRIX_ROTOR_OUT_TEXTS; ++i)
        outPtrs[i] = outTexts[i];
    std::memcpy(inTexts[0], in.keyText, std::strlen(in.keyText) + 1);
    double numbers[WENDRIX_ROTOR_IN_NUMBERS];
    BuildVerificationNumbers(in, numbers);
    double outputs[WENDRIX_ROTOR_OUT_NUMBERS] = {};

    const std::int32_t result = entry(inPtrs, numbers, outputs, outPtrs);
    out[0] = result;
    if (result != WENDRIX_ROTOR_SUCCESS) return;
    for (int i = 1; i < WENDRIX_ROTOR_OUT_NUMBERS; ++i)
        out[i] = outputs[i];
    DecodeTypeKey(outTexts[0], out, row);
}

} // namespace wendrix
