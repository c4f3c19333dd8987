// A scripted fan library for the start-up's binding tests: every entry point
// of the binding table, exported under its ELF name. It keeps the data folder
// it was given (fakefanlib_cartella) and the calls made to it, in order
// (fakefanlib_chiamate). Variants: FAKE_SENZA_INVERTER lacks
// "_get_inverter_data@8"; FAKE_SENZA_ARCHIVIO takes the folder but cannot
// open its catalogue.
#include "components/fanlib/api/FanLib.h"

#include <cstdint>
#include <string>

// Offers a loader the symbols of a fan library with fixed answers behind them. The three opening
// and closing functions add their names to a list kept while the library is loaded, the first also
// keeps its folder, and two accessors let a test read both back. The functions made by the second
// macro answer that they are not supported and leave no trace in the list. Every export is
// declared before it is defined, because GCC accepts the asm label that sets the symbol name only
// on a declaration.
#define FAKE_EXPORT(simbolo) __asm__(simbolo) __attribute__((visibility("default")))

namespace {

std::string cartella;
// Only appended to, and not cleared by CloseODBC: a full session reads "SETDLLPATH InitODBC
// CloseODBC".
std::string chiamate;

void chiamata(const char* nome) {
    if (!chiamate.empty()) chiamate += ' ';
    chiamate += nome;
}

} // namespace

extern "C" {

const char* fakefanlib_cartella() __attribute__((visibility("default")));
const char* fakefanlib_cartella() {
    // The pointer belongs to the string and may become invalid at the next SETDLLPATH, so a caller
    // that needs the text longer has to copy it.
    return cartella.c_str();
}
const char* fakefanlib_chiamate() __attribute__((visibility("default")));
const char* fakefanlib_chiamate() {
    return chiamate.c_str();
}

std::int32_t fake_SetDllPath(const char* c) FAKE_EXPORT("_SETDLLPATH$4");
std::int32_t fake_SetDllPath(const char* c) {
    chiamata("SETDLLPATH");
    // A null folder is kept as an empty one, since a std::string must not be assigned a null
    // pointer.
    cartella = c ? c : "";
    return fanlib::kOk;
}
std::int32_t fake_InitODBC() FAKE_EXPORT("_InitODBC$0");
std::int32_t fake_InitODBC() {
    chiamata("InitODBC");
#ifdef FAKE_SENZA_ARCHIVIO
    // The call is already in the list by now, so a test can tell a failed opening from one that
    // was not attempted.
    return fanlib::kErrNonAperto;
#else
    return 3;
#endif
}
std::int32_t fake_CloseODBC() FAKE_EXPORT("_CloseODBC$0");
std::int32_t fake_CloseODBC() {
    chiamata("CloseODBC");
    return fanlib::kOk;
}

#define FAKE_NON_SERVITA(funzione, simbolo)                                                                  \
    std::int32_t funzione() FAKE_EXPORT(simbolo);                                                            \
    std::int32_t funzione() {                                                                                \
        return fanlib::kNonSupportato;                                                                       \
    }
FAKE_NON_SERVITA(fake_calc_fan, "_calc_fan$4")
FAKE_NON_SERVITA(fake_get_working_data, "_get_working_data$8")
FAKE_NON_SERVITA(fake_get_drawing, "_get_drawing$8")
FAKE_NON_SERVITA(fake_calc_motors, "_calc_motors$4")
FAKE_NON_SERVITA(fake_get_motor_data, "_get_motor_data$8")
FAKE_NON_SERVITA(fake_get_erp, "_get_erp$84")
#ifndef FAKE_SENZA_INVERTER
FAKE_NON_SERVITA(fake_get_inverter_data, "_get_inverter_data$8")
#endif
FAKE_NON_SERVITA(fake_get_configuration, "_get_configuration$8")
FAKE_NON_SERVITA(fake_call_catalogue, "_call_catalogue$4")
FAKE_NON_SERVITA(fake_get_catalogue, "_get_catalogue$8")
FAKE_NON_SERVITA(fake_calc_trans, "_calc_trans$8")
FAKE_NON_SERVITA(fake_get_trans_data, "_get_trans_data$8")
FAKE_NON_SERVITA(fake_calc_fan_wi, "_calc_fan_wi$8")
FAKE_NON_SERVITA(fake_calc_eff_performance, "_calc_eff_performance$8")
FAKE_NON_SERVITA(fake_get_fan_cometer_data, "_get_fan_cometer_data$36")
FAKE_NON_SERVITA(fake_calc_fan_w, "_calc_fan_w$8")
FAKE_NON_SERVITA(fake_graph_rpm, "_GET_GRAPH_RPM$16")
FAKE_NON_SERVITA(fake_graph_eta, "_GET_GRAPH_ETA$16")
FAKE_NON_SERVITA(fake_graph_sound, "_GET_GRAPH_SOUND$28")
FAKE_NON_SERVITA(fake_graph_power, "_GET_GRAPH_POWER$16")
FAKE_NON_SERVITA(fake_graph_area, "_GET_GRAPH_AREA$16")

} // extern "C"
