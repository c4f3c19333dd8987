#pragma once
// The selection engines of the makers whose exchangers the component models
// from catalogue tables of its own: Hoval plates (17) and wheels (19) from the
// tables of the Hoval data folder, ERI plates (20) from the ERI price file.
// Physics in MotoriCatalogoFisica.h, table formats in MotoriCatalogoTabelle.h;
// the figures and their sources in the tables' headers.
//
// Input slots the plate engine reads (17 and 20):
//   [1] exhaust flow, [5] outdoor flow (m3/h); [2] pressure (bar);
//   [3], [4] winter return air °C, %; [7], [8] winter outdoor air;
//   [80], [81] summer outdoor air; [82], [83] summer return air;
//   [14] free height (mm; negative: the pack side asked), [15] free length
//   (mm; negative: the total length asked); 0 sets no limit;
//   [16] largest drop (Pa, both sides), [17] smallest winter supply-side
//   temperature efficiency (%; 0 none); [50] frame width (mm, default 50);
//   Hoval: [32] series (-1 or 0 every series), [33] finish, [34] condensate
//   tray (> 0), [35] pressure class, [36] bypass (>= 1), [59] 2018: the
//   ecodesign 73 % dry efficiency besides;
//   ERI: [13] series, [33] finish, [34] tray, [36] bypass (> 1: its length in
//   mm), [59] 1: the minimum applies to the dry balanced efficiency, 2018 as
//   for Hoval. The other slots of the records are not read.
// Output slots (both plates): [0] 0; [2]/[9] outdoor/exhaust drop at
//   1.2 kg/m3 (Pa); [3]/[4] outdoor outlet °C/%, [10]/[11] exhaust outlet;
//   [5] = [17] = [59] winter supply-side temperature efficiency (%);
//   [6]/[13] face velocities (m/s); [15] heat (W, exhaust to outdoor);
//   [18] the outdoor temperature below which the pack starts to freeze (-99:
//   not above -40 °C); [19] kg; [21] price; [22] = [33] dry temperature ratio
//   (%); [24] = [53] total length (mm); [25] = [35] = [86] summer supply-side
//   efficiency, [28] = [40] its dry ratio; [27] packs side by side; [29]
//   bypass length; [36]/[37] = [62]/[63] drops at the inlet density, [64]/[65]
//   at the mean density, [70]/[71] at the summer inlet density; [41] warnings
//   (Hoval); [42]/[43] summer drops; [44]-[47] summer outlets; [48] summer heat
//   (W); [50] frame; [51] side; [52] diagonal; [54] plate length of one pack;
//   [55] extra height (ERI: two frames); [56] second plate dimension; [57] =
//   [83] = [84] installed height on the diagonal; [58] dry balanced efficiency
//   at 25/5 °C (%); [68] winter condensate (kg/h); [69] winter enthalpy
//   efficiency (%); [108]/[115] drops through the open bypass; [121]/[123]
//   summer face velocities.
// Input slots the wheel engine reads (19): [1]-[8], [80]-[83] as above; [9]
//   the diameter asked (0 any); [10] rotor speed (rpm; 0 the drive's);
//   [11] wave height of the matrix (mm; <= 0 the first of the table that
//   fits); [16] largest drop; [17] smallest winter temperature efficiency;
//   [19] wheel type (1 condensation, 2 hygroscopic, 3 sorption); [27] drive
//   (6 constant speed, 10 converter); [39] > 0 allows a casing above the
//   transport limit split in [84] parts; [52] transport limit of the casing
//   (mm); [76] 2018: ecodesign 73 %; [87] >= 0 smallest temperature
//   efficiency, [88] >= 0 smallest humidity efficiency (instead of [17]).
// Output slots (19): [0] 0; [2]/[9], [3]/[4], [10]/[11], [6]/[13] as for
//   plates; [5] = [33] = [59] winter supply-side temperature efficiency,
//   [38] = [85] exhaust side; [15] total heat, [16] sensible heat (W); [17]
//   enthalpy efficiency; [19] kg; [20] casing depth; [21] price; [22] winter
//   humidity efficiency, [35] summer; [24] casing side; [25] diameter; [27] 1;
//   [32] rotor speed; [41] warnings; [42]-[49] summer drops, outlets, heats;
//   [52] motor current (A); [58] dry balanced efficiency; [62]-[65], [70],
//   [71] drops at the densities as for plates; [69] outdoor air correction
//   factor; [81] motor kW; [84] casing parts; [86] = [87] = [89] summer
//   supply-side efficiency, [88] = [91] exhaust side; [104] exhaust air
//   transfer (%); [121]/[123] summer face velocities.
// Texts: a plate designation "<series>-<side>-<plate length>[x<packs>]
//   [-BP<bypass>][-<finish>]"; a wheel "R<type>-<diameter>-<wave x 10>-<drive>;
//   <casing> mm", its motor text within 38 characters; Hoval warnings joined by
//   "; " within 99 characters.
// Refusals (negative counts) are listed in MotoriCatalogoMotori.h.
#include "components/hxselect/HxSelect.h"

#include <memory>

namespace zan::hxselect {

// Null when the folder does not hold the tables the engine needs.
std::unique_ptr<IMotoreSelezione> CreaMotoreHoval(const QString& folder, int productCode);
// Null when the file cannot be read.
std::unique_ptr<IMotoreSelezione> CreaMotoreERI(const QString& pricePath);

} // namespace zan::hxselect
