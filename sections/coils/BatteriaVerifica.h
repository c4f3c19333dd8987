#pragma once
// The checks of a water coil against a second set of conditions, with its
// selected rows, circuits, fins and tubes:
//
// - CalcolaVerificaCoil: the check the treatment chain asks of a cooling
//   coil (the unit's cooling-check target, fluid flow cut pass by pass until
//   the air leaves within 0.05 K of it); the result goes into the coil's
//   check fields.
// - CVerificaBatteria: the model of the coil check page. It rates the coil
//   as a heater fed with hot fluid under the page's conditions and, when a
//   target is given and reached, puts the state at exactly that target into
//   the check fields, with the fluid flow or fluid outlet temperature it
//   needs.
//
// - AggiornaTrattamentoBatteria and DatiTrattamento: the coil and the
//   unit's treatment chain (the treatment command, hint 1062).
//
// They run without windows: message boxes go through the notifier (none
// under the unit's TestMode), message 1036 through the message bus.
#include "components/coilcalc/CoilComponent.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/ConfigRecords.h"

#include <QString>
#include <vector>

namespace zan {

class CBatteriaSect;

// What the coil view's lists hold that the check request reads: the fin
// item (material << 16 | thickness x 1000) and the tube list index.
struct SceltaVerifica {
    unsigned int aletta = 0;
    int tubo = 0;
};

// ---- The treatment chain's check of a cooling coil --------------------------------------

// The passes of the check calculation are bounded: a target the flow cuts
// cannot reach within them is reported as not reached.
inline constexpr int kPassiVerificaMax = 60;

enum class EsitoVerificaCoil {
    Memorizzata,           // the check fields hold the result
    ObiettivoNonRaggiunto, // the outlet cannot be brought to the target: nothing stored
    ErroreComponente,      // a failed call shown by its code: nothing stored
    RisultatoMancante,     // a failed call passed over whose results hold no figures: nothing stored
};

// One call of the check: the fluid flow sent and what came back.
struct PassoVerificaCoil {
    double portataFluido = 0; // request position 29, l/h
    bool riuscita = false;
    double tempUscitaAria = 0; // result 2 (0 when not a number)
    int codice = 0;            // the error code of a failed call
};

struct RisultatoVerificaCoil {
    EsitoVerificaCoil esito = EsitoVerificaCoil::ErroreComponente;
    std::vector<PassoVerificaCoil> passi;
    int codice = 0; // the error code of the last call when it failed
    // The outlet air (result 2 and 3) of a stored check: the unit's
    // treatment values of the cooling check.
    double tempUscitaAria = 0, umiditaUscita = 0;
};

// The request of the check: the coil's geometry, rows, circuits, design
// fluid flow, fins and tubes, the inlet air and fluid temperature. A
// coil taller than 2400 mm is two coils of half the height and flow (NBatt
// 2). The coil needs its unit (air pressure).
coilcalc::Richiesta RichiestaVerificaCoil(CBatteriaSect& batteria, const SceltaVerifica& scelta);

// The check with the coil's present inlet air and fluid temperature. With
// mantieniPortata false a cooling coil's flow is cut (by 0.8 more than 5 K
// above the unit's TEMPUSCITAFREDDAVER, 0.9 above 1 K, else 0.99) until the
// outlet is within 0.05 K of the target; a pass that leaves the outlet
// farther from the target, or the pass bound, ends it as not reached,
// reported (text 39200) and nothing stored. The inlet air and fluid
// temperature are saved first and put back at the end. A stored check's
// outlet air goes into the unit's leaving air: the winter pair
// (TEMPINVUSCITA, UMINVUSCITA) with mantieniPortata false, the summer pair
// with true.
RisultatoVerificaCoil CalcolaVerificaCoil(CBatteriaSect& batteria, const SceltaVerifica& scelta,
                                          bool mantieniPortata);

// ---- The coil and the treatment chain ----------------------------------------------------

// The treatment command's inlet: the coil takes its inlet air (and the
// requested value while it is 0) from the unit's treatment chain, a cooling
// coil also its check inlet unless a multizone section carries it; a
// heating coil by its post-heating case. Nothing with the chain's switch
// (CALCOLATRATTAMENTI) off.
void AggiornaTrattamentoBatteria(CBatteriaSect& batteria);

enum class EsitoDatiTrattamento {
    Calcolata, // a heating coil calculated at the chain's target: its outlet is the unit's winter leaving air
    NonCalcolata,   // a heating coil whose calculation stored nothing: the leaving air is left as it was
    Esclusa,        // the coil after a post-heater, or a post-heater the unit does not size: nothing done
    Verificata,     // a cooling coil's check ran (its outcome in verifica)
    VerificaSpenta, // the unit checks no cooling coil (VERIFICAFREDDA off): VERIFICA 0
};

struct RisultatoDatiTrattamento {
    EsitoDatiTrattamento esito = EsitoDatiTrattamento::Esclusa;
    EsitoCalcoloBatteria calcolo = EsitoCalcoloBatteria::ControlliFalliti; // the heating coil's run
    RisultatoVerificaCoil verifica;                                        // the cooling coil's check
};

// Hint 1062, the unit's treatment data changed. A heating coil (type 4),
// unless it follows a post-heater or is a post-heater the unit does not
// size: the controls read, the requested value cleared so that the chain's
// target is taken again with the inlet (kept when the chain gives none), the
// controls refreshed, the coil calculated and its outlet stored as the
// unit's winter leaving air. Any
// other coil: with VERIFICAFREDDA on the check calculation (the flow cut to
// the unit's target), else VERIFICA 0. The view (null: none) is read and
// refreshed as by the calculation.
RisultatoDatiTrattamento DatiTrattamento(CBatteriaSect& batteria, SelezioniBatteria& selezioni,
                                         IVistaBatteria* vista = nullptr);

// ---- The check page's model --------------------------------------------------------------

// The texts of the page's note (label 1499) and of its design-limit label.
inline constexpr int kTestoNotaVerifica = 157290;   // the check's note for internal users
inline constexpr int kTestoLimitiVerifica = 157295; // the design-limit label's caption
inline constexpr int kTestoVerificaNonValida =
    157300; // target missed, flow above design, velocity out of range
inline constexpr int kTestoFluidoOltreLimite = 47490; // the fluid is too hot for the tubes
inline constexpr double kNessunObiettivo = -99;       // TEMPUSCITAFREDDAVER without a target
inline constexpr double kVelocitaFluidoMin = 0.5, kVelocitaFluidoMax = 2.0; // m/s
inline constexpr double kVelocitaNonValida = 99; // set so that the next display shows zeros

enum class EsitoPagina {
    NonCalcolata,            // the air is not colder than the fluid: nothing calculated
    FluidoOltreLimite,       // box 47490: nothing calculated
    ErroreComponente,        // the call failed (its box by category, none for 0 and 2101)
    Valida,                  // a rating without a target
    ObiettivoRaggiunto,      // the check fields hold the state at the target
    ObiettivoMancato,        // the coil cannot reach the target: not valid
    PortataOltreProgetto,    // the flow the target needs is above the design flow: not valid
    ObiettivoRaffreddamento, // an air outlet target below the inlet: the outputs 0, nothing calculated
    CalcoloImpossibile,      // the rating gives no fluid specific heat (no flow or no temperature drop)
};
const char* NomeEsitoPagina(EsitoPagina e);

class CVerificaBatteria {
public:
    explicit CVerificaBatteria(CBatteriaSect* batteria = nullptr) : m_batteria(batteria) {}
    void SetBatteria(CBatteriaSect* batteria) { m_batteria = batteria; }
    CBatteriaSect* Batteria() const { return m_batteria; }

    // Options "Uso Interno": 10 or more shows the target and the note.
    int usoInterno = 0;
    bool IsUsoInterno() const { return usoInterno >= 10; }
    // The design-limit rows ([LIMITI_BATTERIE]); null: those of start-up.
    const std::vector<infoCfgLimiteCoil>* limiti = nullptr;

    // The coil's real performance of the last check; all 0 before one.
    double velocitaFluido = 0;   // m/s
    double tempUscitaFluido = 0; // C
    double tempUscitaAria = 0;   // C
    double potenza = 0;          // kcal/h
    double portataFluido = 0;    // l/h

    // The text of label 1499 (0: empty) and whether label 1381 shows the
    // design-limit caption or lines.
    int notaTesto = 0;
    bool limitiEvidenziati = false;

    // The velocity rule of every display: a fluid velocity outside 0.5 to
    // 2.0 m/s shows zeros and text 157300 and makes the check not valid.
    bool IsVelocitaFuoriCampo() const;
    // Applies it (VERIFICA 0, note 157300) and answers whether the figures
    // are shown; inside the range the note is 157290 for internal users.
    bool ApplicaRegolaVelocita();

    // Button 1045: only for a valid coil (false otherwise). The unit's
    // winter mixed air takes TGINVER and UMGINVER; an air outlet target
    // below the inlet sets the outputs to 0; else the check.
    bool OnCalcola(EsitoPagina* esito = nullptr);
    // The check under the page's conditions (TGINVER, UMGINVER, TLINVER,
    // PORTATALIQVER of the kind PortataVerKg, the target of
    // TIPOPOTENZAVER and TEMPUSCITAFREDDAVER); an air outlet target below
    // the inlet is not calculated (the outputs 0).
    EsitoPagina CalcolaVerifica();
    // The request of the check.
    coilcalc::Richiesta Richiesta();

    // Page activation (1145): a check without a fluid value takes the
    // coil's design flow (kind 1, fluid flow).
    void OnAttivazione();
    // The unit was recalculated or the coil checked (hints 4 and 1094) with
    // the tab view ready: outside loading the design flow as above and, for
    // users not internal, no target; with STAMPAVERIFICA the check runs.
    // The design flow comes with its kind (PortataVerKg 1, fluid flow).
    void OnAggiornaUnita(bool caricando);

private:
    // An air outlet target below the check's inlet air.
    bool IsObiettivoRaffreddamento() const;
    void AzzeraUscite();
    void ControllaLimiti();
    CBatteriaSect* m_batteria;
};

} // namespace zan
