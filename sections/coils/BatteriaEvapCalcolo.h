#pragma once
// The evaporator's calculation: the catalogue selection of line 2, the
// geometry selection of the other lines (P3012 against P25 on price) and
// the direct calculation, each ending in the stored result and the common
// tail. It reads the page's lists from the water coil's record
// (SelezioniBatteria) and asks the page what IVistaBatteria offers; without
// a page the record is taken from the section's own fields.
#include "components/coilcalc/CoilComponent.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaSelezioni.h"

namespace zan {

class CBatteriaEvapSect;

// The calculate command of the evaporator page. Sends 1036 on every way out
// that changed the coil.
EsitoCalcoloBatteria CalcolaBatteriaEvap(CBatteriaEvapSect& sezione, SelezioniBatteria& selezioni,
                                         IVistaBatteria* vista = nullptr,
                                         const OpzioniCalcoloBatteria& opzioni = {});

// The input checks: the first failing check shows its box (not in the
// offer's TestMode) and answers false. The design limits only add lines
// to MessaggioLimiti. Sets or clears the calculation-warning flag (air
// entering at 60 C or more).
bool CheckDatiCalcoloEvap(CBatteriaEvapSect& sezione, SelezioniBatteria& selezioni,
                          IVistaBatteria* vista = nullptr);

// Fills the evaporator's request into a zeroed request. Also writes
// TipoUmgin, NBatt and, with an evaporating temperature below 0, a fin
// pitch of at least 3.0 mm.
void FillDatiCalcoloEvap(CBatteriaEvapSect& sezione, SelezioniBatteria& selezioni,
                         coilcalc::Richiesta& richiesta, IVistaBatteria* vista = nullptr);

// Stores a result of the component (catalogo: a catalogue candidate): the
// coil base's figures, then the evaporator's (refrigerant mass flow,
// surface of the whole coil, ratio, pressures, distributor, circuiting).
// A result that lacks a number the coil keeps is refused whole.
bool MemorizzaRisultatoEvap(CBatteriaEvapSect& sezione, const coilcalc::Risultati& risultati, bool catalogo);

// The evaporator's design record of a catalogue run, and a candidate
// copied into the section (the design target is ValoreRichiestoEvap).
DatiBatteria DatiDaSezioneEvap(const CBatteriaEvapSect& sezione, const SelezioniBatteria& selezioni);
void DatiInSezioneEvap(const DatiBatteria& dati, CBatteriaEvapSect& sezione, SelezioniBatteria& selezioni);

// The treatment command: with the unit row stored and the offer's
// treatment switch on, the evaporator takes its inlet air from the
// treatment chain; it is not calculated. False when nothing was done.
bool AggiornaTrattamentoEvap(CBatteriaEvapSect& sezione);

// The text of the refusal when no fin of the geometry fits the pitch.
inline constexpr int kTestoNessunaAletta = 40500;

} // namespace zan
