#pragma once
// librotorverify: our stand-in for the outside rotor-verification component that
// libwendrix calls for wheels above 2500 mm. It is loaded at run time by file
// path and reached through its one export; libwendrix relies only on that call,
// so the real component can replace this file. The model, the outputs it fills
// and the layout of its type key are described in README.md beside this file.
//
// The call takes four areas owned by the caller:
//   inputTexts    10 pointers to 50-byte zero-terminated texts (only text 0 is read)
//   inputNumbers  70 doubles (positions below)
//   outputNumbers 100 doubles, cleared by the caller; 1 to 99 are written on success
//   outputTexts   10 pointers to 70-byte texts; text 0 receives the type key
// It returns 1 on success, otherwise one of the codes below, and then writes
// nothing. It keeps no state: calls with their own areas may run on several
// threads at once.
//
// Standard library only; the header is self-contained for callers that want
// the positions and codes by name.

#if defined(__GNUC__)
#define ROTORVERIFY_EXPORT __attribute__((visibility("default")))
#else
#define ROTORVERIFY_EXPORT
#endif

extern "C" ROTORVERIFY_EXPORT int ROTOR_CPQ_CALCULATION_VERIFICATION(const char* const* inputTexts,
                                                                     const double* inputNumbers,
                                                                     double* outputNumbers,
                                                                     char* const* outputTexts);

namespace rotorverify {

inline constexpr int InputTextCount = 10, InputTextSize = 50;
inline constexpr int InputNumberCount = 70;
inline constexpr int OutputNumberCount = 100;
inline constexpr int OutputTextCount = 10, OutputTextSize = 70;

// Result codes. Where the reason is the same as one of libwendrix's, the code is its code.
inline constexpr int Success = 1;
inline constexpr int InputRefused = 1001;      // a missing area or text, an unterminated text 0, a number
                                               // that is not finite or lies outside its range
inline constexpr int VelocityTooHigh = 1105;   // winter face velocity above 8 m/s on either side
inline constexpr int VelocityTooLow = 1106;    // winter face velocity below 0.5 m/s on either side
inline constexpr int TypeNotOffered = 1201;    // wheel type (input 23) not 1, 2, 3 or 6
inline constexpr int DriveRefused = 1203;      // drive value (34) or drive option (35) not in the table
inline constexpr int ChannelNotOffered = 1207; // channel value (28) not 14, 16, ..., 24

// Input numbers.
namespace in {
inline constexpr int Mode = 0; // 2.0 from libwendrix; not used
inline constexpr int FlowSupply = 1, TempSupply = 2, RhSupply = 3;
inline constexpr int FlowSupplySummer = 4, TempSupplySummer = 5, RhSupplySummer = 6;
inline constexpr int FlowExtract = 7, TempExtract = 8, RhExtract = 9;
inline constexpr int FlowExtractSummer = 10, TempExtractSummer = 11, RhExtractSummer = 12;
inline constexpr int Pressure = 19; // hPa
inline constexpr int Diameter = 21; // mm
inline constexpr int Reserved22 = 22;
inline constexpr int WheelType = 23;    // 1 aluminium, 2 hygroscopic, 3 coated aluminium, 6 sorption
inline constexpr int ChannelValue = 28; // channel height in 0.1 mm: 14, 16, 18, 20, 22, 24
inline constexpr int CasingKind = 29;   // 2 casing shipped in parts, 1 casing built on site
inline constexpr int CasingOption = 31; // 1: reinforced casing
inline constexpr int Purge = 33;        // 1: purge sector
inline constexpr int Drive = 34;        // 0 none, 1100, 1111, 1101, 1141
inline constexpr int DriveOption = 35;  // 0, 110 or 120: speed control
inline constexpr int RotorSpeed = 36;   // rpm
inline constexpr int Finish = 37;       // finish code, 0 for none
inline constexpr int Summer = 38;       // 1: also rate the summer states
inline constexpr int OpeningB = 39, OpeningC = 40; // installation opening, mm (0: none)
inline constexpr int OptionD = 41;
inline constexpr int Reserved42 = 42;
inline constexpr int DeltaP = 50; // supply side minus extract side, Pa
} // namespace in

// Output numbers (per wheel; "supply" is air 1, "extract" air 2).
namespace out {
inline constexpr int SupplyOutTemp = 1, SupplyOutRh = 2, SupplyVelocity = 3, SupplyDp = 4, SupplyDpStd = 5;
inline constexpr int ExtractOutTemp = 8, ExtractOutRh = 9, ExtractVelocity = 10, ExtractDp = 11,
                     ExtractDpStd = 12;
inline constexpr int TotalPower = 15, SensiblePower = 16, TempEfficiency = 17, HumEfficiency = 18;
inline constexpr int TempEfficiency2 = 19, HumEfficiency2 = 20;
inline constexpr int WaterTransferred = 21, WaterSeparated = 22, FrostFlag = 23;
inline constexpr int Eatr250 = 24, Eatr250Purge = 25, Oacf250 = 27, Oacf250Purge = 28;
inline constexpr int Reserved29 = 29, Reserved30 = 30;
inline constexpr int CasingWidth = 31, CasingHeight = 32, CasingDepth = 33, Price = 34, Weight = 35;
inline constexpr int RatingEfficiency = 36, Diameter = 37, ChannelCode = 38, EnergyClass = 39,
                     EnergyEfficiency = 40;
inline constexpr int DesignDryEfficiency = 44, DesignHumEfficiency = 45;
inline constexpr int MotorPower = 46, MotorCurrent = 47, MotorVoltage = 48, MotorPhases = 49;
inline constexpr int Segments = 51;
inline constexpr int EatrDeltaP = 55, OacfDeltaP = 56;
// Summer block, filled only when input 38 is 1.
inline constexpr int SSupplyOutTemp = 70, SSupplyOutRh = 71, SSupplyVelocity = 72, SSupplyDp = 73,
                     SSupplyDpStd = 74;
inline constexpr int SExtractOutTemp = 76, SExtractOutRh = 77, SExtractVelocity = 78, SExtractDp = 79,
                     SExtractDpStd = 80;
inline constexpr int STotalPower = 82, SSensiblePower = 83, STempEfficiency = 84, SHumEfficiency = 85;
inline constexpr int SDesignDryEfficiency = 88, SDesignHumEfficiency = 89;
inline constexpr int SWaterTransferred = 90, SWaterSeparated = 91, SFrostFlag = 92, SRatingEfficiency = 93;
} // namespace out

// Positions of the type key (output text 0) before the shift s (s = 1 when the
// segment count, output 51, has two digits): fields from position 29 lie at
// position + s. README.md gives the whole layout.
namespace key {
inline constexpr int Matrix = 2, Casing = 4, Diameter = 6, ChannelHeight = 11, Depth = 15, Hub = 19,
                     Speed = 24, Segments = 28;
inline constexpr int DriveLetter = 32, ClassLetter = 35, DriveControl = 36, PurgeLetter = 39,
                     FinishDigit = 42, OptionDigit = 45, TypeDigit = 48, WaterLetter = 51, OpeningLetter = 52,
                     SeasonLetter = 55, LeakageLetter = 56, Length = 57;
} // namespace key

} // namespace rotorverify
