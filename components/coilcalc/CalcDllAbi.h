#pragma once
// The binary contract of the coil calculation library (libcalcdll.so), as the
// program binds it: the 16-byte result value and the exported entries.
// The library declares the same on its side; only this file of the program
// knows the layout. Plain C++ (no Qt), so that test libraries can share it.
#include <cstdint>

namespace zan::coilcalc::abi {

// One result value, laid out as an OLE Automation VARIANT.
struct CalcDllValore {
    std::uint16_t tag;          // 0 empty, 1 null, 5 double, 8 text, 10 error
    std::uint16_t riservato[3]; // 0
    union {
        double numero;       // tag 5
        char* testo;         // tag 8: UTF-8, NUL-terminated; a text the library returns is
                             // the caller's, freed with the library's calcdll_libera_testo
        std::int32_t codice; // tag 10: an error code
        std::uint64_t bits;
    };
};
static_assert(sizeof(CalcDllValore) == 16);

inline constexpr std::uint16_t kTagVuoto = 0, kTagNullo = 1, kTagDoppio = 5, kTagTesto = 8, kTagErrore = 10;

using FnCalcola = int (*)(const double* richiesta, CalcDllValore* risultati, unsigned char* errore);
using FnCalcolaCoppia = int (*)(const double* richiesta);
using FnRisultatiCoppia = int (*)(double* zero, CalcDllValore* risultati);
using FnSetPricePath = int (*)(const char* cartella);
using FnPrezzo = double (*)(const double* richiesta, CalcDllValore* risultati, unsigned char* lavoro);
using FnLiberaTesto = void (*)(char* testo);

// The library's file name, in the program folder and in its price folder.
inline constexpr const char* kFileLibreria = "libcalcdll.so";

// Exported names.
inline constexpr const char* kCalcola = "calcdll_2";
inline constexpr const char* kCalcolaCoppia = "calcdll_6";
inline constexpr const char* kRisultatiCoppia = "calcdll_7";
inline constexpr const char* kCasoEstivoCoppia = "calcdll_11";
inline constexpr const char* kSetPricePath = "SetPricePath";
inline constexpr const char* kPrezzo = "GetPriceDBMCoilExt";
inline constexpr const char* kLiberaTesto = "calcdll_libera_testo";

} // namespace zan::coilcalc::abi
