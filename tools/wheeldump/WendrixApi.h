/*
 * Gives client code a typed table of the library's functions. The aliases fix the order and width
 * of the arguments, and WendrixApi keeps one pointer of each alias beside the library handle.
 * load() has to return true before a pointer is called, as they start out null. A symbol looked up
 * by name carries no type, so an alias that differs from the real function still compiles and
 * loads.
 */
#pragma once
// libwendrix seen from a client: loaded by path at run time, its exports
// looked up by name and called through function pointers (standard library
// and the dynamic loader only).
#include <cstdint>
#include <string>

namespace wheeldump {

using SeleRotaFn = std::int32_t (*)(double, std::int32_t, const char*, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                    double, double, double, std::int32_t, double, double, double, double,
                                    double, double, double, double, double, double, double, double, double,
                                    double, double, double, double, double, double, double, double, double*,
                                    double*);
using GeoRotaNewFn = std::int32_t (*)(std::int32_t, std::int32_t, double, std::int32_t, std::int32_t,
                                      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                      std::int32_t, double, double, std::int32_t, double*, double*, double*,
                                      double*, double*, double*, double*, std::int16_t*, std::int16_t*);
using DiaToDimeFn = std::int32_t (*)(double, std::int32_t, double, double, double*);
using SiglaFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, double, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t, std::int32_t, double, double, std::int32_t,
                                 std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t, std::int16_t*, char**);
using SiglaSizedFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, double, std::int32_t,
                                      std::int32_t, std::int32_t, std::int32_t, std::int32_t, double, double,
                                      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                      std::int32_t, std::int32_t, std::int32_t, std::int16_t*, char*,
                                      std::int32_t);
using ClasseEnergeticaFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                            std::int32_t, std::int32_t, double, double, double, double,
                                            double, double, double, double, double, double, double, double,
                                            double, double*, double*, double*, double*, double*, double*,
                                            double*, double*, double*, double*);
using OacfEatrFn = std::int32_t (*)(double, double, double, std::int32_t, std::int32_t, double*, double*);

// There is no destructor, so copies share one handle and copied pointers stay usable after the
// object is gone.
struct WendrixApi {
    // Stays set when the file opened but an export was missing, so a handle that is not null does
    // not mean the table is complete; go by the result of load().
    void* handle = nullptr;
    // The last two pointers are output arrays; Run() passes room for 100 x 68 and 100 x 20
    // doubles.
    SeleRotaFn SeleRota = nullptr;
    GeoRotaNewFn GeoRotaNew = nullptr;
    DiaToDimeFn DiaToDime = nullptr;
    SiglaFn Sigla = nullptr;
    // Ends in a char* and an int32 where Sigla ends in a char**; the arguments before them are the
    // same.
    SiglaSizedFn SiglaSized = nullptr;
    ClasseEnergeticaFn Torna_ClasseEnergetica = nullptr;
    // Looked up last by load(), so a new export has to be added here and to that chain.
    OacfEatrFn Torna_OACF_EATR = nullptr;

    // Loads the library file at path (never unloaded); false with a reason.
    bool load(const std::string& path, std::string* error);
};

} // namespace wheeldump
