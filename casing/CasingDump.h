#pragma once
// The readable text of a unit's casing: the module list (each module's
// kind, deck and return-side flags, place, sizes, end profiles, positions,
// sections, drain-pan lengths, closed walls, dividing profiles, base-frame
// pieces and weight), then the unit's merged base-frame pieces and the
// split list; the panel list, every wall's panels and the profiles' panel
// indices, the casing detail grid as text; the bill of materials, the
// times, the weights and the feet of the casing. Numbers are written in the
// C locale with fixed decimals, so that the text is the same on every
// machine and can be compared byte for byte. Nothing is recalculated: each
// dump shows the records as they stand.
#include <QString>

class QTextStream;

namespace zan {

class COffer;

// The module list of the unit.
QString DumpModuli(const COffer& offer);

// The unit's panel list (Pannelli), one kind of panel per entry: code,
// panel kind, clear and net sizes, door kind and type, quantity, marker,
// number, price and description, then its faces and references.
QString DumpPannelli(const COffer& offer);

// Every wall of every module (walls 1 to 6, the extra walls, the roof
// wall): its panels with their identifier (module letter, wall letter,
// panel number, as the casing detail grid names them), place, clear and net
// sizes, empty, door and sheet-only flags, code and running number and
// name; then its dividing
// profiles with the panels each one counts and the panels before and after it.
QString DumpPannelliPareti(const COffer& offer);

// The casing detail grid of the unit (quantities for one unit) as a text
// dump of its cells.
QString DumpDettaglioCasing(const COffer& offer);

// The bill of materials of the casing: per module its structure-component
// entries 0 to 14 (and the filled ones after), the unit's profile summary,
// the second profile list (the panel areas by code) and the unit's merged
// base-frame pieces with their codes and prices.
QString DumpDistintaCarpenteria(const COffer& offer);

// The labour figures: per module the sections' labour rows summed per
// production phase and the module's minutes per cost centre (with the
// panels' share); each section's summary by phase and by cost centre; the
// print hours and the unit's hour and minute totals.
QString DumpTempiCarpenteria(const COffer& offer);

// The weights: per module its weight, partial weights and named casing
// weights (profiles, base frame, roof, drain pan, sheet-only panels,
// screws), the technical compartment's weight and the unit's casing weights.
QString DumpPesiCarpenteria(const COffer& offer);

// The unit's list of extra feet: module, value and position.
QString DumpPiedini(const COffer& offer);

// Every panel and second-share section above, in this order.
QString DumpCasing(const COffer& offer);

// For the headless run: runs the panel calculation of the unit (split
// included) and prints its panel list, then the number of wall panels, the
// summed module weights and the casing weight and hours.
// Returns 0, or 1 when the unit has no transport modules.
int PrintPannelliUnita(COffer& offer, QTextStream& out);

// The casing's own figures that the panel calculation leaves in the
// modules: the casing weight (profiles, base frame, roof, drain pans,
// sheet-only panels and screws, kg) and the labour minutes of its bill of
// materials and panels (cost centres 1 to 10).
struct FiguraCarpenteria {
    double peso = 0, minuti = 0;
};
FiguraCarpenteria GetFiguraCarpenteria(const COffer& offer);

} // namespace zan
