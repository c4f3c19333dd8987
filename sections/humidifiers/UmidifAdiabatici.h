#pragma once
// What the evaporative pack (type 18) and the spray-nozzle (type 19)
// humidifiers share beside their base: the air density their separator
// drops take, the unit's pressure-drop percentage, the separator
// materials (codes, texts, discount entries) and the separator's price item
// with its bill-of-materials element.
#include "sections/framework/SectionRecords.h"

#include <QString>

namespace zan {

class CBaseSect;
class COffer;

// The density the separator drops are corrected with: the unit's air
// pressure over 287 x 293.15, 3 decimals (1.204 at 101325 Pa).
double DensitaSeparatore(const COffer* o);
// The unit's pressure-drop percentage: the second entry of its correction
// percentages (the one the base drop rule applies), 100 when there is none.
double PercentualePerditeUmidificatore(const COffer* o);

// The largest coil attribute (GetAttributoBatteria) over the unit's coil
// sections, selected or not: the side margin of the pack's and the nozzle
// set's plan. 0 without coils.
double AttributoMaxBatterieUnita(const COffer* o);

// A separator material of the adiabatic kinds.
struct MaterialeSeparatore {
    int codice = -1;          // price material 1, 2, 3; -1 none (polypropylene)
    int testoMateriale = 0;   // screen text of the price item (506751..506753)
    int testoStampa = 0;      // print text of the data sheet (98160, 98170, 98150, 98180)
    int sconto = 0;           // [SCONTI] entry (13 to 16, 1-based)
    const char* formato = ""; // component-grid line
};
MaterialeSeparatore MaterialePacco(int valoreOpzione68);
MaterialeSeparatore MaterialeUgelli(int valoreOpzione73);
// The discount of a [SCONTI] entry (1-based) as a fraction; 0 outside 1..18.
double ScontoSeparatore(int entry);

// The price item of a droplet separator (kind = fold count 1 or 3) or of a
// splash guard (kind 6) of material 1 to 3: amount, piece count, weight,
// description (text 506680 or 506690) and its bill-of-materials element
// (texts testoDiBa2, testoDiBa3). W and H come back as the piece's size.
priceInfo VoceSeparatore(CBaseSect& s, int kind, int materiale, const QString& testoMateriale,
                         int testoDescrizione, int testoDiBa2, int testoDiBa3, int& W, int& H);

class CUmidificatore;
class CUmidifUgelli;

// The outlet of a pack or nozzle humidifier from its efficiency at the
// unit's face velocity (command 1080 of their page, after the page has put
// its inlet into the section): the efficiency, then the adiabatic outlet.
// The section counts as calculated only when the outlet could be made;
// false, logged, otherwise (the page then shows text 30240).
bool CalcolaUscitaAdiabatica(CUmidificatore& s);
// The inlet taken from the treatment chain, then the outlet (button 1144):
// only when the unit calculates its treatments; without, or when the outlet
// cannot be made, the section stays not calculated. False then.
bool IngressoDaTrattamento(CUmidificatore& s);
// The unit's treatment data changed (hint 1062): with the unit's treatment
// calculation on, the inlet from the chain and the outlet at the efficiency
// the section holds; calculated on success only, the outlet kept and false,
// logged, otherwise. Without the unit's treatment calculation nothing
// changes (true). The unit keeps no humidifier outlet of its own: a
// following coil reads this outlet through IUmidificatoreTrattamento.
bool UscitaDaTrattamento(CUmidificatore& s);
// A loaded section's outlet, made again from its stored inlet with its
// stored efficiency (the calculated flag is not stored): calculated when
// the outlet can be made, else not, logged, the stored outlet kept. The
// section's page makes it again at the unit's face velocity when it opens.
bool UscitaDopoCaricamento(CUmidificatore& s);
// The nozzle section behind a heating coil or a junction needs its splash
// guard (option 76 = 206): true when the page must switch it on.
bool RichiedeParaspruzzi(const CUmidifUgelli& s);
// The page's warning after a unit recalculation: the nozzle sizing's
// warning when the sizing was refused (46101, 46102), else 103335 (check
// the pump's water pressure) for a nozzle section with pump, else none (-1).
int AvvisoDopoRicalcolo(const CUmidificatore& s);

} // namespace zan
