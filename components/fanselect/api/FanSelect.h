#pragma once
// The second fan maker's selection library as its callers see it: one
// request function that takes a JSON request and answers a JSON reply, both
// UTF-16 and NUL-terminated. The library (libfanselect.so,
// components/fanselect) and its callers include this header only; it
// includes nothing of the project.
//
// Binding: the program binds the function by the name kSimbolo (the maker's
// library exports it by ordinal 5 only). Calls use the platform's C calling
// convention.
//
// Contract:
// - The reply text belongs to the library and stays readable, unchanged,
//   until the next call of the function (from any thread); the caller copies
//   it at once and never writes or frees it. Calls are serialised inside the
//   library.
// - A null request, one that is not a JSON object, one without a non-empty
//   username and password, an unknown cmd, or a figure read as a number that
//   is not one (or a flow or pressure not above 0) is answered by one object
//   whose only member is ERROR_JSON (kErrore), a fixed reason text.
// - A search (cmd "search") answers a JSON array of flat objects, one per
//   fan, with the members of kMembriRicerca in that order; "[]" when no fan
//   qualifies.
// - A chart request (cmd "get_chart") answers one flat object with
//   ARTICLE_NO, TYPE and CHART_FILE: the full path of a PNG picture the
//   library drew, in its own folder under the system's temporary folder; "[]"
//   for an article that is no fan of the catalogue.
// - The library opens no network connection, writes no log and keeps nothing
//   of a request after the call but the reply.
#include <cstddef>

namespace fanselect {

using RichiestaFn = const char16_t* (*)(const char16_t* richiesta);

inline constexpr const char* kSimbolo = "FanSelectOrdinal5";
inline constexpr const char* kErrore = "ERROR_JSON";
// Requests longer than this (UTF-16 units before the NUL) are refused.
inline constexpr std::size_t kLunghezzaMassima = 65536;

// The members of one fan of a search reply, in their order. Numbers are JSON
// numbers; texts, and the octave-band lists (eight values, 63 Hz to 8 kHz,
// joined by commas), are JSON strings.
inline constexpr const char* kMembriRicerca[] = {
    "ARTICLE_NO",                  // the fan's designation
    "TYPE",                        // its type name
    "IS_VALID",                    // 1
    "CIRCUIT",                     // motor circuit: "D" delta (AC), "E" electronic (EC)
    "ZA_UN",                       // nominal voltage, V
    "ZA_BG",                       // size: impeller diameter, mm
    "ERP_CLASS",                   // "2015", "2013" or "nein": the grade the fan meets at its best point
    "ZA_N",                        // speed at the working point, rpm (one decimal)
    "ZA_NMAX",                     // highest allowed speed, rpm
    "ZA_PF",                       // total pressure, Pa
    "ZA_PD",                       // dynamic pressure, Pa
    "ZA_PL",                       // shaft power, W
    "ZA_PSYS",                     // electric input power of fan and motor, W
    "ZA_P1",                       // the same, W
    "ZA_ETASF_L",                  // static efficiency of the impeller, %
    "ZA_ETASF_L_MAINS_OPERATED",   // the same, %
    "ZA_ETAF_SYS",                 // total efficiency of fan and motor, %
    "ZA_ETAF_SYS_MAINS_OPERATED",  // the same, %
    "ZA_ETASF_SYS_MAINS_OPERATED", // static efficiency of fan and motor, %
    "ZA_FBP",                      // inverter frequency at the working point, Hz (EC: 0)
    "MAX_FREQUENCY",               // inverter frequency at the highest speed, Hz (EC: 0)
    "CALC_N_RATED",                // tip speed x 10, m/s
    "ZA_LWA5",                     // A-weighted sound power, inlet side, dB
    "ZA_LWA6",                     // A-weighted sound power, outlet side, dB
    "CALC_LW5_OKT",                // octave bands, inlet side, dB
    "CALC_LW6_OKT",                // octave bands, outlet side, dB
    "ZA_SFP",                      // specific fan power, kW/(m3/s)
    "ZA_U",                        // motor voltage at the working point, V
    "ZA_I",                        // motor current at the working point, A
    "POWER_INPUT_KW",              // rated motor power, kW (the motor step)
    "POWER_OUTPUT_KW",             // the same, kW
    "NOMINAL_SPEED",               // motor rated speed, rpm
    "NOMINAL_IECMOTOR_EFFICIENCY", // motor efficiency, %
    "NOMINAL_CURRENT",             // rated current, A
    "MIN_CURRENT",                 // the same, A
    "MAX_CURRENT",                 // the same, A
    "NOMINAL_VOLTAGE",             // V
    "NOMINAL_FREQUENCY",           // Hz
    "CURRENT_PHASE",               // 3
    "MOTOR_IE_CLASS",              // "IE3" (AC), "IE4" (EC)
    "MOTOR_SIZE",                  // motor frame size, mm
    "PROTECTION_CLASS_IP",         // "IP55"
    "KFACTOR",                     // inlet-nozzle factor: flow m3/h = KFACTOR x sqrt(pressure Pa)
    "CALC_NOZZLE_PRESSURE",        // inlet-nozzle pressure at the working point, Pa
    "MIN_TEMPERATURE_C",           // lowest air temperature, C
    "MAX_TEMPERATURE_C",           // highest air temperature, C
    "INSTALLATION_WIDTH_MM",       // installation width, mm
    "INSTALLATION_HEIGHT_MM",      // installation height, mm
    "INSTALLATION_LENGTH_MM",      // installation length, mm
    "ZA_WEIGHT",                   // fan and motor, kg
};
inline constexpr int kNumeroMembriRicerca = int(sizeof kMembriRicerca / sizeof kMembriRicerca[0]);

} // namespace fanselect
