#pragma once
// The binary contract of libcalcdll.so, our stand-in for the outside coil
// calculation component: the exported calls, their blocks and the result
// value. The binding of the program redeclares exactly this in its own file;
// nothing outside this folder includes it but the tests and benchmarks.
#include <cstdint>

// One result value: 16 bytes, laid out as an OLE Automation VARIANT.
struct CalcDllValore {
    std::uint16_t tag;          // 0 empty, 1 null, 5 double, 8 text, 10 error
    std::uint16_t riservato[3]; // 0
    union {
        double numero;       // tag 5
        char* testo;         // tag 8: UTF-8, NUL-terminated, allocated by the library; the
                             // caller owns it and frees it with calcdll_libera_testo
        std::int32_t codice; // tag 10: an error code (DISP_E_PARAMNOTFOUND 0x80020004 = missing)
        std::uint64_t bits;
    };
};
static_assert(sizeof(CalcDllValore) == 16);

#define CALCDLL_EXPORT __attribute__((visibility("default")))

extern "C" {
// Call 2: request 100 doubles, results 100 values, error block 12 bytes (never read).
// 0 = failure (error code as the double of result 24); anything else = success.
CALCDLL_EXPORT int calcdll_2(const double* richiesta, CalcDllValore* risultati, unsigned char* errore);
// Calls 6, 7 and 11 of the run-around recovery pair (not built yet: 6 answers -1, 7 and 11
// answer 0).
CALCDLL_EXPORT int calcdll_6(const double* richiesta /* 80 */);
CALCDLL_EXPORT int calcdll_7(double* zero, CalcDllValore* risultati /* 200 */);
CALCDLL_EXPORT int calcdll_11(double* zero, CalcDllValore* risultati /* 200 */);
// The price entry: the folder of its price tables (UTF-8, absolute), result ignored; then the
// price of the request of 100 doubles (results 100 values, work block 1200 bytes).
CALCDLL_EXPORT int SetPricePath(const char* cartella);
CALCDLL_EXPORT double GetPriceDBMCoilExt(const double* richiesta, CalcDllValore* risultati,
                                         unsigned char* lavoro);
// Frees a text the library returned in a result value.
CALCDLL_EXPORT void calcdll_libera_testo(char* testo);
}
