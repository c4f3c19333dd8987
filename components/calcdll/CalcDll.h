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
// Calls 6, 7 and 11 of the run-around recovery pair: two coils of the water family on one glycol
// loop. Coil A is the outdoor-air (supply) coil, coil B the exhaust-air coil, as the callers fill
// the request (coil B's positions are coil A's + 10). Call 6 calculates the pair and keeps its
// results for the calling thread's calls 7 and 11 until its next call 6: 0, 41120 (frost on the
// coil of the warmer air while it condenses) or 41100 (reference efficiency below 68 %) are
// successes; 2101 (no air flow), any other positive code and the negative ones are failures,
// after which 7 and 11 answer 0. Call 7 writes positions 0 to 71 of the design case (1 = done).
// Call 11 writes the summer case in the same layout when the request asked for it (60 = 1) and
// it could be calculated; 0 otherwise.
// Signs: the capacities (1, 20, kW) are positive, the heat each coil exchanges with its air; the
// loop takes it in the coil of the warmer air and gives it in the other (the fluid temperatures
// 7/8 and 26/27 show the direction). The efficiencies of call 7 (0 coil A's, 19 coil B's: each
// stream's temperature change over the inlet difference) are positive; call 11's are negative
// when the loop carries heat from coil A's air to coil B's (coil A's air cooled: the summer
// recovery). Positions 69 to 71 are taken under the Ecodesign reference conditions: dry air,
// balanced flows (both coils at coil A's air flow), outdoor 5 C on coil A, exhaust 25 C on coil B
// (20 K apart), the design's rows, circuits and loop flow: 69 the supply-side efficiency, 70 and
// 71 the dry air drops of the supply (A) and exhaust (B) sides, Pa.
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
