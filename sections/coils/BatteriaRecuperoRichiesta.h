#pragma once
// The run-around pair's request to the coil component (call 6): 80 doubles
// describing both coils, the loop and the calculation options, built from
// the calculating section and its partner. Coil A is the calculating
// section's coil; coil B its partner's, or its own second coil in a
// one-section pair (exchanged for a one-section pair of role 1, so that the
// outdoor coil is always coil A there too).
//
// Building the request keeps a two-section pair in step: each section's
// second-coil fields take the other's coil, and the partner takes the
// loop's glycol and drop limit. The tube choice may force a frame material
// (stainless tubes a stainless frame), written into the coil that has it.
#include "components/coilcalc/CoilComponent.h"

namespace zan {

class CBatteriaRecuperoSect;

// What the request takes from the unit and from the view besides the two
// sections.
struct OpzioniRichiestaRecupero {
    // Full-face mode: the coils take the unit's inner size (with
    // FlagCatalogo 1).
    bool facciaPiena = false;
    // Minimum-efficiency mode: rows chosen from 4 up to reach EFFMIN (with
    // FlagCatalogo 1).
    bool efficienzaMinima = false;
    // The second coil's size in full-face mode (the chosen unit model's,
    // GetDimUnitaRec); 0 takes the unit's own.
    double larghezzaUnitaRec = 0, altezzaUnitaRec = 0;

    // The modes the unit gives the section: the minimum efficiency follows
    // the unit's Ecodesign flag; the unit keeps no full-face setting, so it
    // is off.
    static OpzioniRichiestaRecupero DellaSezione(const CBatteriaRecuperoSect& s);
};

// The request of the pair for the calculating section s and its partner
// (null in a one-section pair). Clears s.SiglaRec; writes the second-coil
// fields of both sections (two sections) and the frames the tubes force.
coilcalc::RichiestaCoppia RichiestaRecupero(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner,
                                            const OpzioniRichiestaRecupero& opzioni);

// The unit's air pressure over the standard (101325 Pa gives 0.9999984,
// 84134 Pa 0.8303); every air flow of the request is multiplied by it.
double RapportoPressioneRecupero(double pressionePa);

// Coil A's tube material (32) and wall (33) from s.TipoTubo and geometry
// 29; a stainless tube sets s.MATTELAIO (1 for 304, 2 for 316L). True.
bool GetTuboA(coilcalc::RichiestaCoppia& r, CBatteriaRecuperoSect& s);
// Coil B's (42, 43) from the partner's TipoTubo, or s.TipoTuboRec without
// one, and geometry 39; the frame goes to the partner's MATTELAIO, or to
// s.telaioRec. True.
bool GetTuboB(coilcalc::RichiestaCoppia& r, CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner);
// Coil A's fins (30, 31) from the section's fin item; coil B's (40, 41)
// from the partner's fin item, or s.SELALETTAREC without one. A P40 coil
// takes 0.25 mm with aluminium fins above 7 mm pitch and with pre-painted
// fins of 0.2 mm or more or above 4 mm pitch.
void GetAletteA(coilcalc::RichiestaCoppia& r, const CBatteriaRecuperoSect& s);
void GetAletteB(coilcalc::RichiestaCoppia& r, const CBatteriaRecuperoSect& s,
                const CBatteriaRecuperoSect* partner);
// The fin material and thickness a request carries for a fin entry of the
// pair's lists without catalogue (entries 0 to 3 the four materials at the
// default thickness, 4 on the thicker fins of the same materials):
// position of the material, position of the thickness.
void AletteDaEntrata(coilcalc::RichiestaCoppia& r, int posMateriale, int posSpessore, int tipoAletta,
                     double passo, int geometria, double spessoreBase);
// The safety factor (52) of the unit's Eurovent row when it gives one above 0.
void GetSafetyEurovent(coilcalc::RichiestaCoppia& r, const CBatteriaRecuperoSect& s);

// The second coil's size in full-face mode: the chosen unit model's outer
// size (its BMacchina and HMacchina plus the unit's wall allowance), or,
// without a model or a size, the unit's at the section's position.
struct DimUnitaRec {
    double larghezza = 0, altezza = 0;
};
struct ModelloUnitaRec {
    double BMacchina = 0, HMacchina = 0;
};
DimUnitaRec GetDimUnitaRec(const CBatteriaRecuperoSect& s, const ModelloUnitaRec* modello);

// The face height the calculation keeps: a whole number of tube pitches of
// the geometry (1190 mm is 1160 on P40, 1140 on P60).
int AltezzaInTubi(double altezza, int tipoBatt);

} // namespace zan
