#pragma once
// libwendrix: selection of rotary heat wheels (regenerative air-to-air heat
// exchangers) of 500 to 4000 mm, with plain C exports.
//
// Air 1 is the outdoor air that becomes supply air, air 2 the extract air that
// becomes exhaust air. Units: deg C, percent, m3/h, mm, hPa for the pressure of
// the surroundings, Pa for pressure drops and differences, rpm.
//
// Calling conventions on x86-64 Linux (System V): doubles by value, codes in
// 4-byte integer slots of which only the low 16 bits are read, results through
// caller-owned memory. Nothing is kept between calls but the handle of the
// rotor-verification component, so calls with their own buffers may run on
// several threads at once.
//
// Wheels above 2500 mm are verified by the outside rotor-verification
// component, bound once when the library is loaded: the absolute file named by
// the environment variable WENDRIX_ROTOR_LIBRARY, or else librotorverify.so in
// the folder of libwendrix.so itself. A relative or missing path, a file that
// does not load or that lacks the entry ROTOR_CPQ_CALCULATION_VERIFICATION
// leave it unbound: such wheels then report WENDRIX_ERR_NO_ROTOR_LIBRARY.
#include <cstdint>

#if defined(WENDRIX_BUILDING)
#define WENDRIX_API __attribute__((visibility("default")))
#else
#define WENDRIX_API
#endif

// Caller buffers of SeleRota.
#define WENDRIX_MAX_RESULTS 100
#define WENDRIX_RECORD_FIELDS 68
#define WENDRIX_ROW_FIELDS 20
#define WENDRIX_RECORDS_BYTES (WENDRIX_MAX_RESULTS * WENDRIX_RECORD_FIELDS * 8) // 54 400
#define WENDRIX_ROWS_BYTES (WENDRIX_MAX_RESULTS * WENDRIX_ROW_FIELDS * 8)       // 16 000
// The designation text of Sigla, terminating zero included.
#define WENDRIX_SIGLA_BYTES 60

// The outside rotor-verification component: four areas and a 32-bit result.
#define WENDRIX_ROTOR_ENTRY "ROTOR_CPQ_CALCULATION_VERIFICATION"
#define WENDRIX_ROTOR_ENV "WENDRIX_ROTOR_LIBRARY"
#define WENDRIX_ROTOR_DEFAULT_FILE "librotorverify.so"
#define WENDRIX_ROTOR_IN_TEXTS 10
#define WENDRIX_ROTOR_IN_TEXT_BYTES 50
#define WENDRIX_ROTOR_IN_NUMBERS 70
#define WENDRIX_ROTOR_OUT_NUMBERS 100
#define WENDRIX_ROTOR_OUT_TEXTS 10
#define WENDRIX_ROTOR_OUT_TEXT_BYTES 70
#define WENDRIX_ROTOR_SUCCESS 1
typedef std::int32_t (*WendrixRotorEntry)(char** inputTexts, double* inputNumbers, double* outputNumbers,
                                          char** outputTexts);

// Codes of SeleRota and of the checks.
enum WendrixCode : std::int32_t {
    WENDRIX_NOTHING_DONE = -1,            // bad input or unknown installation; buffers cleared
    WENDRIX_NO_CANDIDATE = 0,             // sweep: no wheel tried, the flows too large for every
                                          // diameter (see SeleRota); buffers cleared
    WENDRIX_ERR_NOT_CONVERGED = 1001,     // a bounded search or the series iteration did not end;
                                          // from the stand-in rotor component: input it refuses
    WENDRIX_ERR_SPACE = 1104,             // casing does not fit; failed large-wheel verification
    WENDRIX_ERR_VELOCITY_HIGH = 1105,     // face velocity above 8 m/s
    WENDRIX_ERR_VELOCITY_LOW = 1106,      // face velocity below 0.5 m/s (sweep: at every diameter)
    WENDRIX_ERR_OPTION_E = 1119,          // over 2500 mm refused by optionE
    WENDRIX_ERR_OPTION_F = 1121,          // over 2500 mm refused for this optionCodeF
    WENDRIX_ERR_ACCESSORY = 1122,         // accessoryCode 1 needs at least 1200 mm
    WENDRIX_ERR_TYPE = 1201,              // wheel type not offered for this diameter
    WENDRIX_ERR_NO_CASING = 1202,         // over 2500 mm without casing
    WENDRIX_ERR_DRIVE = 1203,             // driveCode 5 refused
    WENDRIX_ERR_KEY_TEXT = 1204,          // key text missing or longer than 49 characters (large wheels)
    WENDRIX_ERR_CHANNEL = 1207,           // channel code other than 1 to 5 up to 2500 mm
    WENDRIX_ERR_OPENING_LARGE = 1997,     // opening larger than 2650 x 2600 mm
    WENDRIX_ERR_OPENING_SMALL = 1998,     // the wheel is larger than the opening allows
    WENDRIX_ERR_OPENING_WHEEL = 1999,     // wheel over 2500 mm (opening check)
    WENDRIX_ERR_OPENING_SIDES = 2000,     // opening sides differ by more than 750 mm
    WENDRIX_ERR_OPENING_MARGIN = 2001,    // opening more than 900 mm larger than the wheel
    WENDRIX_ERR_NO_ROTOR_LIBRARY = 2200,  // rotor-verification component not bound
    WENDRIX_REFUSED_PRESSURE_DROP = 2501, // sweep: pressure drop too high
    WENDRIX_REFUSED_EFFICIENCY = 2502,    // sweep: efficiency too low
    WENDRIX_REFUSED_BOTH = 2503,          // sweep: both
    WENDRIX_OACF_LOW_PRESSURE = 100,      // Torna_OACF_EATR: deltaP below -500 Pa
    WENDRIX_OACF_HIGH_PRESSURE = 101,     // Torna_OACF_EATR: deltaP above 500 Pa
    WENDRIX_OACF_BAD_INPUT = 102, // Torna_OACF_EATR: diameter or flow not positive, not finite or too far out
};

// Fields of a result record (68 doubles per record).
enum WendrixRecordField {
    WR_POWER_TOTAL = 0,
    WR_POWER_SENSIBLE = 1,
    WR_EFF_TEMPERATURE = 2, // up to 2500 mm, equal inlet temperatures: the effectiveness seen from the supply
    WR_EFF_HUMIDITY = 3,    // up to 2500 mm, 0 for equal inlet humidity ratios
    WR_SUPPLY_OUT_T = 4,
    WR_SUPPLY_OUT_RH = 5,
    WR_EXTRACT_OUT_T = 6,
    WR_EXTRACT_OUT_RH = 7,
    WR_SUPPLY_VELOCITY = 8,
    WR_EXTRACT_VELOCITY = 9,
    WR_SUPPLY_DP = 10,
    WR_EXTRACT_DP = 11,
    WR_WATER_TRANSFERRED = 12,
    WR_WATER_SEPARATED = 13,
    WR_RATING_EFF = 14,
    WR_OACF_250 = 15,
    WR_OACF_250_PURGE = 16,
    WR_EATR_250 = 17,
    WR_EATR_250_PURGE = 18,
    WR_RESERVED_19 = 19,
    WR_RESERVED_20 = 20,
    WR_SEPARATION_FLAG = 21,
    WR_RESERVED_22 = 22,
    WR_SUPPLY_DP_STD = 23,
    WR_EXTRACT_DP_STD = 24,
    WR_DIAMETER = 25,
    WR_CHANNEL = 26,
    WR_WHEELS = 27,
    WR_S_POWER_TOTAL = 28, // summer fields 28 to 45 follow fields 0 to 13, 21, 23, 24, 14
    WR_S_POWER_SENSIBLE = 29,
    WR_S_EFF_TEMPERATURE = 30,
    WR_S_EFF_HUMIDITY = 31,
    WR_S_SUPPLY_OUT_T = 32,
    WR_S_SUPPLY_OUT_RH = 33,
    WR_S_EXTRACT_OUT_T = 34,
    WR_S_EXTRACT_OUT_RH = 35,
    WR_S_SUPPLY_VELOCITY = 36,
    WR_S_EXTRACT_VELOCITY = 37,
    WR_S_SUPPLY_DP = 38,
    WR_S_EXTRACT_DP = 39,
    WR_S_WATER_TRANSFERRED = 40,
    WR_S_WATER_SEPARATED = 41,
    WR_S_SEPARATION_FLAG = 42,
    WR_S_SUPPLY_DP_STD = 43,
    WR_S_EXTRACT_DP_STD = 44,
    WR_S_RATING_EFF = 45,
    WR_WEIGHT = 46,
    WR_CASING_WIDTH = 47,
    WR_CASING_HEIGHT = 48,
    WR_CASING_DEPTH = 49,
    WR_PRICE = 50,
    WR_MOTOR_POWER = 51,
    WR_MOTOR_CURRENT = 52,
    WR_MOTOR_VOLTAGE = 53,
    WR_MOTOR_PHASES = 54,
    WR_ELECTRIC_POWER = 55,
    WR_POWER_RATIO = 56,
    WR_ENERGY_EFFICIENCY = 57,
    WR_RATED_DP_SUM = 58,
    WR_ENERGY_CLASS = 59,
    WR_RATED_SENSIBLE_POWER = 60,
    WR_DRY_EFF_WINTER = 61,
    WR_HUM_EFF_WINTER = 62,
    WR_DRY_EFF_SUMMER = 63,
    WR_HUM_EFF_SUMMER = 64,
    WR_ROTOR_VALUE_51 = 65,
    WR_EATR_DELTA_P = 66,
    WR_OACF_DELTA_P = 67,
};

// Fields of a result row (20 doubles): the decoded type key of a large wheel.
enum WendrixRowField {
    WW_KEY_2 = 0,  // character 2: 'U' 1, 'S' 2, else 3
    WW_KEY_4A = 1, // character 4: 'P' 1, 'K' 2, 'E' 3, else 4
    WW_KEY_4B = 2, // character 4: 'B' 1, else 2
    WW_OUT_38 = 3, // outputs 38, 31, 32, 33, 37, 51
    WW_OUT_31 = 4,
    WW_OUT_32 = 5,
    WW_OUT_33 = 6,
    WW_OUT_37 = 7,
    WW_OUT_51 = 8,
    WW_KEY_32 = 9,  // character code at 32 + s (s = 1 when output 51 is above 9)
    WW_KEY_35 = 10, // 'A' to 'G' 1 to 7, else 8
    WW_KEY_36 = 11, // character code
    WW_KEY_39 = 12, // 'N' 1, 'S' 2, else 3
    WW_KEY_42 = 13, // character codes
    WW_KEY_45 = 14,
    WW_KEY_48 = 15,
    WW_KEY_51 = 16, // '0' 0, 'G' 1, else 2
    WW_KEY_52 = 17, // '0' 0, 'C' 1, 'V' 2, 'R' 3, else 4
    WW_KEY_55 = 18, // '0' 0, '1' 1, 'P' 2, else 3
    WW_KEY_56 = 19, // '0' 0, else 1
};

// Fields of the wheel calculation's result block (26 doubles), first air first.
enum WendrixBlockField {
    WB_POWER_TOTAL = 0,
    WB_POWER_SENSIBLE = 1,
    WB_EFF_TEMPERATURE = 2,
    WB_EFF_HUMIDITY = 3,
    WB_FIRST_OUT_T = 4,
    WB_FIRST_OUT_RH = 5,
    WB_SECOND_OUT_T = 6,
    WB_SECOND_OUT_RH = 7,
    WB_FIRST_VELOCITY = 8,
    WB_SECOND_VELOCITY = 9,
    WB_FIRST_DP = 10,
    WB_SECOND_DP = 11,
    WB_WATER_TRANSFERRED = 12,
    WB_WATER_SEPARATED = 13,
    WB_SEPARATION_FLAG = 21,
    WB_RADIUS = 22,
    WB_FIRST_DP_STD = 23,
    WB_SECOND_DP_STD = 24,
    WB_ERROR = 25,
    WB_FIELDS = 26,
};

extern "C" {

// Sweep (diameter 0) or verification of a given diameter. Returns the number
// of results (1 to 100), or a code. A sweep answers 0 (WENDRIX_NO_CANDIDATE)
// when it tried no wheel at all: the sweep starts at the first diameter
// whose face velocity, with the larger flow through one wheel, lies between
// 0.5 and 8 m/s, and tries the diameters above it up to 4000 mm, for one
// wheel and for two in parallel; when no diameter below 4000 mm brings the
// velocity under 8 m/s (200 000 m3/h on both sides, say), there is none to
// try, two wheels included, and nothing is stored. -1 (buffers cleared) for
// bad input: null buffers, non-finite numbers, negative flows or diameter, a
// pressure of 0 or below, a temperature outside -100 to 150 deg C, a relative
// humidity outside 0 to 100, an installation other than 0, 1, 2 for a given
// diameter. A given diameter above 2500 mm that the rotor component does not
// verify returns the component's own result (1104 for 0); the stand-in's are
// codes of this header with the same reason (1001, 1105, 1106, 1201, 1203,
// 1207).
WENDRIX_API std::int32_t
SeleRota(double deltaP, std::int32_t customerCode, const char* keyText, std::int32_t optionCodeA,
         std::int32_t optionB, std::int32_t optionC, std::int32_t variantFlag, std::int32_t accessoryCode,
         std::int32_t optionD, std::int32_t installation, std::int32_t summerFlag, std::int32_t criterion,
         std::int32_t driveCode, std::int32_t casingFlag, std::int32_t openingFlag, std::int32_t channelCode,
         std::int32_t wheelType, std::int32_t purgeFlag, std::int32_t optionE, std::int32_t optionCodeF,
         double diameter, double rpm, double flowSupply, std::int32_t notRead, double tSupply,
         double rhSupply, double flowExtract, double tExtract, double rhExtract, double pressure,
         double minEfficiency, double maxPressureDrop, double flowSupplySummer, double tSupplySummer,
         double rhSupplySummer, double flowExtractSummer, double tExtractSummer, double rhExtractSummer,
         double minWidth, double minHeight, double maxWidth, double maxHeight, double openingB,
         double openingC, double efficiencyFactor, double* records, double* rows);

// Casing, weight, price and motor of one wheel. Always 0; with a null result
// pointer or a diameter that is not a positive finite number nothing is written.
WENDRIX_API std::int32_t GeoRotaNew(std::int32_t customerCode, std::int32_t accessoryCode, double diameter,
                                    std::int32_t wheelType, std::int32_t channelCode, std::int32_t casingFlag,
                                    std::int32_t optionE, std::int32_t optionB, std::int32_t driveCode,
                                    std::int32_t optionC, std::int32_t optionCodeF, double casingWidth,
                                    double casingHeight, std::int32_t ignored, double* weight, double* width,
                                    double* height, double* depth, double* price, double* motorPower,
                                    double* motorCurrent, std::int16_t* motorVoltage,
                                    std::int16_t* motorPhases);

// Fit of a wheel through an installation opening: 0 or 1997 to 2001; the
// largest diameter that fits (0 unless the wheel is too large, and 0 when no
// diameter fits the opening). Non-finite numbers and a negative diameter give
// 1998 with a largest diameter of 0.
WENDRIX_API std::int32_t DiaToDime(double diameter, std::int32_t driveCode, double openingB, double openingC,
                                   double* largest);

// Designation text, at most 60 bytes with its terminating zero, into the buffer
// *text points to; the size code through sizeCode. Always 0. A text that would
// not fit (only numbers of 10 000 or more, or numbers below 10 written with
// their decimals, make it that long) is written empty.
WENDRIX_API std::int32_t Sigla(std::int32_t sizeNumber, std::int32_t letterIndex, std::int32_t wheelType,
                               double diameter, std::int32_t execution, std::int32_t longForm,
                               std::int32_t step5Code, std::int32_t secondLetterSet, std::int32_t driveCode,
                               double number1, double number2, std::int32_t horizontal,
                               std::int32_t step9First, std::int32_t step9Second, std::int32_t suffixFlag,
                               std::int32_t step9Verbatim, std::int32_t step11Suffix, std::int32_t pairFlag,
                               std::int32_t sizeOption, std::int16_t* sizeCode, char** text);

// Sigla into a buffer of the given size: 0 when the text fits, otherwise the
// size the text needs (terminating zero included) with an empty text written
// (nothing when size is 0 or below).
WENDRIX_API std::int32_t SiglaSized(std::int32_t sizeNumber, std::int32_t letterIndex, std::int32_t wheelType,
                                    double diameter, std::int32_t execution, std::int32_t longForm,
                                    std::int32_t step5Code, std::int32_t secondLetterSet,
                                    std::int32_t driveCode, double number1, double number2,
                                    std::int32_t horizontal, std::int32_t step9First,
                                    std::int32_t step9Second, std::int32_t suffixFlag,
                                    std::int32_t step9Verbatim, std::int32_t step11Suffix,
                                    std::int32_t pairFlag, std::int32_t sizeOption, std::int16_t* sizeCode,
                                    char* buffer, std::int32_t bufferSize);

// Electrical power, power ratio, energy efficiency and class (1 to 5; 0 when no
// rating is possible: above 2500 mm or a failed rating calculation) and the
// design efficiencies. Always 0; bad input leaves every output 0.
WENDRIX_API std::int32_t Torna_ClasseEnergetica(
    std::int32_t variantFlag, std::int32_t summerFlag, std::int32_t rpm, std::int32_t channelCode,
    std::int32_t wheelType, std::int32_t wheels, double diameter, double flow, double pressure,
    double motorPower, double t1, double t2, double rh1, double rh2, double flowSummer, double t1Summer,
    double t2Summer, double rh1Summer, double rh2Summer, double* electricPower, double* powerRatio,
    double* energyEfficiency, double* ratedDropSum, double* energyClass, double* ratedSensiblePower,
    double* dryEffWinter, double* humEffWinter, double* dryEffSummer, double* humEffSummer);

// Outdoor air correction factor and exhaust air transfer ratio (percent):
// 0, or 100 / 101 for a pressure difference below -500 / above 500 Pa, or 102
// for a diameter or flow that is not a positive finite number, or so far out
// that the ratios overflow (outputs 0).
WENDRIX_API std::int32_t Torna_OACF_EATR(double diameter, double flow, double deltaP, std::int32_t rpm,
                                         std::int32_t purgeFlag, double* oacf, double* eatr);

} // extern "C"

// A class without data for callers that link against it; the library never
// uses an instance.
class WENDRIX_API CWendrixLib {
public:
    CWendrixLib();
    CWendrixLib& operator=(const CWendrixLib& other);
    CWendrixLib& operator=(CWendrixLib&& other);
};
