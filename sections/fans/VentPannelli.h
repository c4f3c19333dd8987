#pragma once
// The rules the fan's panels, structure and module drawing share: the
// module's return-line test, the walls of the outlet and of the outlet
// damper, the unit values they read, and the report of a module that lacks
// the walls the rules address.
#include "sections/fans/VentMandata.h"

namespace zan {
namespace ventcad {

// The fan stands after the unit's return split position (a unit without
// one: every position).
bool IsDopoRipresa(const CVentMandata& f);
// The module lies in the return line and the fan stands after the split.
bool IsRipresaDopo(const CVentMandata& f, const infoPannelliSezione& m);
// Two fans side by side, two fans in one casing, or the B variant.
bool IsGemellare(const CVentMandata& f);
// The end wall (0 or 2) the outlet goes through.
int PareteBocca(const CVentMandata& f, const infoPannelliSezione& m);
// The end wall (0, 2) or the roof (4) of the outlet damper's opening in the
// panels; -1 when the panels take no damper opening (a plug fan inside its
// run with one fan).
int PareteSerrandaPannelli(const CVentMandata& f, const infoPannelliSezione& m);
// The end wall of the outlet damper's framing profiles.
int PareteSerrandaStruttura(const CVentMandata& f, const infoPannelliSezione& m);
// The width above which one panel cannot close the casing: the panel
// component row's largest width once the casing has read it; without one,
// none.
double LarghezzaPannelloSingolo(const COffer& o);
// The shortest distance an omega profile keeps from the casing's edge, mm.
double DistanzaMinimaOmega(const COffer& o);
// A type-16 plenum with its flag set (one the program placed at a fan).
bool IsPlenumConFlag(const CBaseSect* s);
// The module holds the six walls the fan's rules address; without them the
// fan reports a casing failure of its unit (the panel calculation then
// stops with the text) and leaves the module as it is.
bool ControllaPareti(CVentMandata& f, const infoPannelliSezione& m);

} // namespace ventcad
} // namespace zan
