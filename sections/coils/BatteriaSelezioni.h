#pragma once
// What the water coil's calculation reads of its form view, and the
// calculation's public entry points.
//
// The form view keeps some of the coil's design in its lists (geometry,
// fins, fin pitch, tubes and the kinds of the design values). The
// calculation reads them from a small record, SelezioniBatteria, and writes
// back to it what it selects in those lists (a catalogue candidate's
// geometry, the calculation kind it raises, ...), so the view shows them
// after the run. Without a view (a unit recalculated while it loads, the
// headless run) the record is taken from the section's own fields.
//
// What the view does around a run (reading its controls, refreshing them,
// its labels, its caption, its lists after a geometry change) goes through
// IVistaBatteria; every operation has a default that does what a run
// without a view needs.
#include "components/coilcalc/CoilComponent.h"

#include <QString>
#include <QStringList>

namespace zan {

class CBatteriaSect;
struct ListaVoci;
namespace db {
class Database;
}

// The selections of the water coil's form view.
struct SelezioniBatteria {
    int geometria = -1;        // geometry list: the selected geometry id (2, 94, 113, 1); -1 none
    int voceAletta = 0;        // fin list: the selected item's data (material << 16 | thickness x 1000)
    QString testoPasso;        // fin-pitch list: the selected text ("2.5 mm")
    int indiceTubo = 0;        // tube list: the selected index (0 to 10)
    int tipoUmidita = 0;       // humidity kind: 0 relative humidity, 1, 2 wet bulb
    int tipoProgetto = 2;      // design kind: 0 kcal/h, 1 kW, 2 outlet temperature, 3 rows
    int tipoSecondoFluido = 0; // second fluid value kind: 0 to 4
    int tipoCircuiti = 0;      // circuit kind: 0 maximum fluid drop given, 1 circuits given
    int tipoSelezione = 1;     // selection kind: 0 direct, 1 automatic
    int tipoCalcolo = 2;       // calculation kind: 0 to 2, coarse to fine

    bool operator==(const SelezioniBatteria&) const = default;
};

// The selections the view would show for the section's fields: the fin item
// from SelAletta/TipoAl (the first fin of the geometry's list when none is
// stored), the pitch as "%.1f mm".
SelezioniBatteria SelezioniDaSezione(const CBatteriaSect& sezione);
// The view's reading of its lists into the section (the list part of its
// data exchange): TipoBatt, PassoAlette, TipoTubo, SelAletta/TipoAl,
// TipoUmgin, TipoPotenza, TipoPortLiq, TipoCircuiti, TIPOSELEZIONE,
// TIPOCALCOLO.
void ApplicaSelezioni(const SelezioniBatteria& selezioni, CBatteriaSect& sezione);
// The other way (the list part of the exchange towards the controls): the
// record follows the section's geometry, pitch, tube, fin index and kinds.
void RiportaSelezioni(const CBatteriaSect& sezione, SelezioniBatteria& selezioni);

// What a calculation asks of the view. The defaults are those of a run
// without a view.
class IVistaBatteria {
public:
    virtual ~IVistaBatteria() = default;
    // Reads the controls into the section and the record (data exchange
    // with save). Default: ApplicaSelezioni.
    virtual void LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione);
    // Shows the section and the record in the controls (data exchange
    // towards the controls) with the result labels. Default: nothing.
    virtual void AggiornaControlli(const SelezioniBatteria&, const CBatteriaSect&) {}
    // The geometry list selected a new geometry (already in the record and
    // in TipoBatt; prima the one it replaced): refill the tube, fin and
    // fin-pitch lists keeping the selected texts, then the fin-kind rule.
    // Default: the same on the record and the section (SeguiCambioGeometria).
    virtual void CambioGeometria(int prima, SelezioniBatteria& selezioni, CBatteriaSect& sezione);
    // The fin-kind rule, run before each request is filled. Default: the
    // rule on the record and the section (RegolaAletteSelezioni).
    virtual void RegolaAlette(SelezioniBatteria& selezioni, CBatteriaSect& sezione);
    // The design-limit warning label (1380).
    virtual void MostraMessaggioLimiti(const QString&) {}
    // The model-code label (1046) is cleared.
    virtual void PulisciSigla() {}
    // The view's caption follows the section's warning.
    virtual void AggiornaTitolo() {}
    // The view's tube and fin lists as item data, which the calculation
    // aligns with the thicknesses the component used; null without a view.
    virtual ListaVoci* ListaTubi() { return nullptr; }
    virtual ListaVoci* ListaAlette() { return nullptr; }
    // True when the view is a page of a coil tab view with more than one
    // page (the check page follows the calculation through hint 1094).
    virtual bool InVistaConVerifica() const { return false; }
    // The document's fan refresh for the section's position.
    virtual void AggiornaVentilatore(int /*posizione*/) {}
};

// How a calculation ended.
enum class EsitoCalcoloBatteria {
    Calcolata,          // a result stored (the coil may still have been invalidated by the tail: Ranghi 0)
    ControlliFalliti,   // an input check failed: its box, nothing stored
    ErroreComponente,   // the component failed: its box (or none for the silent codes), nothing stored
    GeometriaNonValida, // automatic geometry: the face height fits no geometry (1141080)
    NessunCandidato,    // catalogue: no candidate met the design (147410)
    SenzaCatalogo,      // catalogue: the machine has no coils of this type; only the common tail ran
    Invalidata,         // stored, then refused (header 102915): Ranghi 0
    ErroreDatabase,     // catalogue: the query could not run (reported)
};

// What a run may be told besides the view.
struct OpzioniCalcoloBatteria {
    // The offer's bulk recalculation (a unit recalculated as it loads): no
    // hint 1137, no fan refresh, no hint 1094.
    bool ricalcoloMassivo = false;
    // The machines database of the catalogue queries; null: the catalogue's.
    const db::Database* macchine = nullptr;
    // When given, one line per step of the run: candidates tried, accepted
    // or rejected and why, rescales, retries, the stored fields.
    QStringList* traccia = nullptr;
    // When given, the error code of the component's last call (0 when it
    // succeeded).
    int* codiceErrore = nullptr;
};

// The calculate command of the water coil view: catalogue selection (line 2,
// automatic), geometry selection (line 1, automatic) or direct calculation,
// the result stored and the common tail. Sends 1036 on every way out that
// changed the coil.
EsitoCalcoloBatteria CalcolaBatteria(CBatteriaSect& sezione, SelezioniBatteria& selezioni,
                                     IVistaBatteria* vista = nullptr,
                                     const OpzioniCalcoloBatteria& opzioni = {});

// The input checks before a calculation: the first failing check shows its
// box (not in TestMode) and answers false. May change TipoTubo (fluid
// temperature rules) and MessaggioLimiti.
bool CheckDatiCalcolo(CBatteriaSect& sezione, SelezioniBatteria& selezioni, IVistaBatteria* vista = nullptr);

// Fills the request of the coil component from the section and the
// selections into a zeroed request. Also writes TipoUmgin, NBatt, MATTELAIO
// (some tube choices) and caps a heating coil's outlet target at 60.
void FillDatiCalcolo(CBatteriaSect& sezione, const SelezioniBatteria& selezioni,
                     coilcalc::Richiesta& richiesta, IVistaBatteria* vista = nullptr);

} // namespace zan
