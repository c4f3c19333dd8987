#pragma once
// The list rules of the steam coil page: the tube, fin and fin-pitch lists
// of a geometry, the fin rule (aluminium fins at least 0.2 mm, the other
// materials from a pitch above 4 mm; P40 thicker still at wide pitches),
// the rule of the steam fluid, the tubes that cannot be chosen, which
// choices an automatic selection hides and the fin index of a coil stored
// before the fin items carried data. The page only shows what these give;
// the calculation runs the fin rule itself before every request, so a run
// without the page reaches the same choices.
#include "sections/coils/BatteriaListe.h"

namespace zan {

class CBatteriaSect;
struct SelezioniBatteria;

// The lists of geometry tipoBatt in product line linea: five tubes (steel
// 1.5, stainless 304 0.6 and 1.0, stainless 316 0.6 and 1.0), the fins of
// VociAletteGeometria (eight, three in line 2) and the pitches 2 to 6 mm,
// P40 also 7 to 12 mm. passoMostrato: the fin-pitch list's index (from 7,
// 8 mm, P40's aluminium fin is 0.25 mm thick).
ListeGeometria ListeBatteriaCond(int tipoBatt, int linea, int passoMostrato);

// The fin-pitch list's index of a pitch (its text "%.1f mm"; 1 "2.5 mm"
// when the list lacks it), as the fin list's thick-fin entry reads it.
int IndicePassoCond(int tipoBatt, double passo);

// The fin rule on the fin list: the index chosen after it, or -1 when the
// rule asks for a fin the list lacks (line 2 has no aluminium fin of
// 0.2 mm). passo: the chosen pitch, mm.
int RegolaAlettaCond(int tipoBatt, const ListaBatteria& alette, int aletta, double passo);

// The rule of the steam fluid (after the page is filled and a geometry
// change): an aluminium fin below 0.2 mm becomes the first aluminium fin
// of 0.2 mm or more, the tubes steel 1.5 mm (index 0), then the fin rule.
struct SceltaFluidoCond {
    int aletta = -1; // -1: no fin the rule allows
    int tubo = 0;
};
SceltaFluidoCond RegolaFluidoCond(int tipoBatt, const ListaBatteria& alette, int aletta, double passo);

// The tube chosen: the stainless tubes of 0.6 mm cannot be chosen, their
// 1.0 mm tube of the same steel is taken (index 1 -> 2, 3 -> 4).
int TuboAmmessoCond(int indiceTubo);

// What ShowControlliSelezione shows on the steam page: the automatic
// selection hides geometry, tube, fin, frame and pitch; the spacer length
// is shown for internal use with a spacer.
ControlliSelezione ShowControlliSelezioneCond(bool automatica, bool usoInterno, bool distanziale);

// The fin index of a coil stored before the fin items carried data
// (SelAletta -1): P40 takes the thick-fin entry four places on; P60 and
// P3012 too, at pitches above 4 mm or unless the coil is P60 with a fin
// other than the first or P3012 with the second.
int ConvertiIndiceAlettaCond(int tipoBatt, int tipoAletta, double passoAlette);

// The tube kind of a coil of a unit of an older format recalculated in
// bulk: the 0.6 mm stainless tubes become the 1.0 mm ones (2 -> 3, 4 -> 5).
int ConvertiTuboCond(int tipoTubo);

// The fin rule on the calculation's selections: the fin list of the
// geometry and pitch chosen, the rule applied, the fin chosen written into
// the record and the coil (TipoAletta, SelAletta, TipoAl). False, the
// coil unchanged, when the rule finds no fin to take.
bool ApplicaRegolaAletteCond(CBatteriaSect& sezione, SelezioniBatteria& selezioni);

} // namespace zan
