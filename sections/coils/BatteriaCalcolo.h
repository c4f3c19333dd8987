#pragma once
// The water coil's calculation: the catalogue selection of line 2, the
// geometry selection of line 1 (P3012 against P40 on price) and the direct
// calculation, each ending in the stored result and the common tail. The
// entry point is CalcolaBatteria (BatteriaSelezioni.h); the pieces below are
// declared for the tests.
#include "components/coilcalc/CoilComponent.h"
#include "sections/coils/BatteriaSelezioni.h"

#include <QString>
#include <array>
#include <optional>

namespace zan {

class CBatteriaSect;
namespace db {
class Statement;
}

// The coil's design choices kept while catalogue candidates are tried, and a
// candidate row of [SEZIONE BATTERIA] in the same shape.
struct DatiBatteria {
    int geometria = 0;
    int tipoTubo = 0;
    int tipoAletta = 0; // 1-based
    double passoAlette = 0;
    double valore = 0; // design value (rows for a candidate)
    double circuitiDpMax = 0;
    double riserva = 0;
    int colonna10 = 0;
    double alt1 = 0, base1 = 0;
    QString testoCatalogo; // column 13
    double prezzo = 0;     // column 14
    int colonna15 = 0;
    double peso = 0; // column 16
    int colonna17 = 0;
    double codiceCatalogo = -1; // column 18
    int tipoPotenza = 0;
    int tipoCircuiti = 0;
    double profonditaPacco = 0, quotaY = 0;
    std::array<double, 5> valvola{}; // CoeffValvola, KvB, DnB, KvA, DnA
};

// Section to record (the design record).
DatiBatteria DatiDaSezione(const CBatteriaSect& sezione, const SelezioniBatteria& selezioni);
// Record to section: geometry, tube, fins, pitch, design value, circuits,
// catalogue code, face, kinds, depth, valve data; the record of selections
// follows (geometry, design kind, circuit kind, pitch).
void DatiInSezione(const DatiBatteria& dati, CBatteriaSect& sezione, SelezioniBatteria& selezioni);
// A candidate row read by column ordinal (4 to 27); a null number reads 0,
// a null text empty. False when the row lacks a column of those ordinals.
bool LeggiCandidato(const db::Statement& riga, DatiBatteria& dati);

// The acceptance of a catalogue candidate by the design kind of the design
// record (1 kcal/h, 2 kW, 3 outlet temperature, 4 rows) with the target T.
bool CandidatoAccettato(int tipoPotenza, double T, bool raffreddamento, double tgout, int potenza);

// The two rescales of an accepted candidate to the target exactly: by the
// outlet temperature T (kind 3) and by the capacity Q in kcal/h (kinds 1, 2).
// pressionePa: the unit's air pressure; tipoUmidita and tipoSecondoFluido
// the view's kinds. A result whose outlet is at the inlet temperature has
// nothing to rescale along and is kept.
void RiscalaTemperatura(CBatteriaSect& sezione, double T, double pressionePa, int tipoUmidita,
                        int tipoSecondoFluido);
void RiscalaPotenza(CBatteriaSect& sezione, double Q, double pressionePa, int tipoUmidita,
                    int tipoSecondoFluido);

// The automatic geometry of a face height: 2 (P3012) for a multiple of 30,
// else 94 (P40) for a multiple of 40; none for any other height.
std::optional<int> GeometriaAutomatica(int altezza);

// The box of a component error code (category, code) as the water coil
// shows it; nothing in category 8 or in the offer's TestMode.
void ShowErroreCalcolo(int categoria, int codice, bool modoTest);

// The bounds of the repeated passes.
inline constexpr int kMassimoRitentiRanghiDispari = 4;
inline constexpr int kMassimoPassiCollettori = 3;
inline constexpr int kMassimoPassiTipoCalcolo = 2;
inline constexpr int kMassimoPassiCalcolo = 16;

} // namespace zan
