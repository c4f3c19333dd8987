#pragma once
// The list rules of the evaporator page: the tube, fin and fin-pitch lists
// of its two geometries, the fin a geometry and pitch allow, the tube a
// P3012 coil allows, the design-target limits of ordinary users, the fin
// index of a coil stored before the fin items carried data and the
// face-velocity warnings. The page only shows what these give; a headless
// calculation applies the same rules to its record of the page's lists.
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaSelezioni.h"

namespace zan {

class CBatteriaEvapSect;

// The evaporator's lists for geometry tipoBatt (2 P3012, 113 P25) in
// product line linea: P25 one tube (0.5 mm), the others six (codes 0 and 1
// with walls 0.35, 0.4, 0.6 mm); the fins of VociAletteGeometria; the six
// fin pitches 2.0 to 6.0 mm.
ListeGeometria FillListeBatteriaEvap(int tipoBatt, int linea);

// The record of the lists after the geometry list selected geometria: the
// tube, fin and fin-pitch lists refilled, each selecting the first entry
// whose text begins with the text it showed before, else its default (tube
// 0 on P25, else 2; the first fin; "2.5 mm"); the P3012 tube rule then
// applies to the tube chosen.
void CambiaGeometriaEvap(SelezioniBatteria& selezioni, int geometria, int linea);

// The fin rule of the page (run after a change of geometry, fin pitch, tube
// or fin, and before each request): wide pitches take fins of 0.2 mm and
// more, pre-painted and copper fins are thin and bring the pitch back to
// 4.0 mm. aletta -1 when the search finds no entry (cambiata then true).
SceltaAletta RegolaAlettaEvap(int tipoBatt, const ListeGeometria& liste, int aletta, int passo);

// The fin rule on the calculation's record of the lists: the fin item
// (0 when none fits) and the pitch text it leads to. True when either changed.
bool RegolaAletteEvap(SelezioniBatteria& selezioni, int linea);

// The tube rule of P3012: only the 0.6 mm walls (index 0 and 1 become 2,
// 3 and 4 become 5); any other geometry keeps the index.
int RegolaTuboEvap(int tipoBatt, int indiceTubo);

// The design target an ordinary user (Options "Uso interno" 0 or 1) may
// ask for: an air outlet target (kind index 2) at least 13.5 C, a row count
// (index 3) at most 6. Larger "Uso interno" values set no limit.
double LimitaValoreRichiestoEvap(int usoInterno, int tipoProgetto, double valore);

// The face-velocity warnings of the evaporator after a calculation or a
// separator change (v = Velgas; a humidifier after the coil on its deck
// takes the water): without a calculation warning, 102750 between 2.5 and
// 3.0 m/s without separator, else cleared unless only the provision is
// sold; above 3.0 m/s without separator 102755, the unit price reset and
// the coil not valid (Ranghi 0). True when the coil was made not valid.
bool AvvisiVelocitaEvap(CBatteriaEvapSect& b);

// The drop eliminator choices of the page by product line: item data
// (Separatore) in list order, and their texts.
std::vector<int> SeparatoriEvap(int linea);
int TestoSeparatoreEvap(int separatore);

} // namespace zan
