#pragma once
// The run-around pair's calculation as a controller over its two sections,
// and the rules its views keep each other in step with.
//
// The calculate command (CalcolaCoppia) checks the inputs, finds the
// partner, and either calculates the pair (the outdoor coil, role 0, or a
// section without partner) through the coil component's calls 6, 7 and 11,
// or, for the return coil of a two-section pair, hands its coil to the
// partner and asks the partner's view to calculate (hint 1097).
//
// The results are written into both sections only once the component gave
// them: a refused calculation leaves the partner as it was (the request's
// exchange of the two coils included).
//
// What the command asks of a view goes through IVistaRecupero; every
// operation has a default that is what a run without a view needs (the
// section's own fields stand for the view's lists). The hint rules below
// (1095, 1097, 1125, 1135, 1229, 1308) are model functions that a view calls
// from its hint handler and a headless run can call directly.
#include "components/coilcalc/CoilComponent.h"
#include "platform/ui/Hints.h"
#include "sections/coils/BatteriaRecuperoRichiesta.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zan {

class CBatteriaRecuperoSect;
class COffer;

// ---- Hints of the pair ------------------------------------------------------------------

inline constexpr long kHintCoppiaCalcolata = 1095;   // the H coil calculated the pair: the C coil shows it
inline constexpr long kHintCoppiaDaCalcolare = 1097; // the C coil handed its coil over: the H coil calculates
inline constexpr long kHintCoppiaOpzioni = 1125;     // overall-size and Eurovent-exclusion flags (payload)
inline constexpr long kHintCoppiaGeometria = 1229;   // geometry, rows, fin pitch, catalogue coil (payload)
inline constexpr long kHintCoppiaRuolo = 1308;       // refill and run the role rules
inline constexpr long kHintEfficienzaMinima = 1135;  // the size wizard changed the Ecodesign setting

// The payload of hints 1125 and 1229.
class CBattRecHint : public CHintObj {
public:
    explicit CBattRecHint(bool fuoritutto = false) : fuoritutto(fuoritutto ? 1 : 0) {}
    std::int16_t posizione = -1;  // the section the hint is for (1229)
    std::int16_t geometria = -1;  // geometry id
    std::uint8_t riga = 1;        // 1: the receiver's row 2 takes the values; 0: its row 1
    std::uint8_t fuoritutto = 0;  // overall-size flag (1125)
    std::uint8_t nonEurovent = 0; // Eurovent-exclusion flag (1125)
    std::int16_t ranghi = -1;     // rows; -1 none
    double passo = -1;            // fin pitch, mm; -1 none
    std::int32_t catalogo = 0;    // catalogue coil id; -1 none
};

// ---- What the command asks of a view -----------------------------------------------------

class IVistaRecupero {
public:
    virtual ~IVistaRecupero() = default;
    // Reads the controls into the section (data exchange with save).
    // Default: nothing, the fields are the inputs.
    virtual void LeggiControlli(CBatteriaRecuperoSect&) {}
    // Shows the section in the controls (data exchange towards them).
    virtual void AggiornaControlli(const CBatteriaRecuperoSect&) {}
    // The view's enable rules (AbilitaControlli at their end).
    virtual void RegoleAbilitazione() {}
    // Controls 10480, 10170, 10440, 10320 and 1563: enabled for the
    // calculating coil, disabled for the C coil of a two-section pair.
    virtual void AbilitaComandiCoppia(bool /*abilita*/) {}
    // Label 10174: the section's message text, bold or not.
    virtual void MostraMessaggi(const QString& /*testo*/, bool /*grassetto*/) {}
    // Status text 10500.
    virtual void TestoStato(const QString&) {}
    // The geometry list of row 1 (or row 2) changed to the section's
    // geometry: rebuild the row's lists. Default: nothing.
    virtual void CambioGeometria(bool /*riga2*/) {}
    // The role list's id (0, 1, 2). Default: TipoRecupero.
    virtual int Ruolo(const CBatteriaRecuperoSect& s) const;
    // True when the geometry list of row 1 has a selection. Default:
    // TipoBatt names a geometry (above 0).
    virtual bool GeometriaScelta(const CBatteriaRecuperoSect& s) const;
    // The result labels (after a calculation, both sections written).
    virtual void MostraRisultati() {}
    // The second coil of a one-section pair: labels 10580, 10610, 11470, 10760.
    virtual void MostraSecondaBatteria(double /*circuiti*/, double /*tgout*/, double /*umgout*/,
                                       double /*dpAria*/) {}
    // CZanDoc::UpdateSezioni(flag, value, 1).
    virtual void AggiornaSezioni(bool /*ripresa*/, int /*valore*/) {}
    // A document hint to all views. Default: the program's broadcaster.
    virtual void InviaHint(long hint, CHintObj* payload);
    // Message 1036 to the main frame (wParam). Default: the message bus.
    virtual void AvvisaFinestra(int wParam);
    // Message 1043 to the main frame: the unit recalculated, so that its
    // length and height (the dialog bar's sizes) follow the pair's new
    // depth. Default: the message bus.
    virtual void RicalcolaUnita();
};

// ---- The command -------------------------------------------------------------------------

struct OpzioniCalcoloRecupero {
    // The unit recalculated without views (loaded, all units recalculated):
    // no boxes, no hints, no message 1036; the batch rules of the command.
    bool ricalcoloMassivo = false;
    // The request's modes (full face, minimum efficiency, second coil's
    // size); unset: those the unit gives the section.
    std::optional<OpzioniRichiestaRecupero> richiesta;
    // When given, the code of call 6 (0 when it was not called or accepted).
    int* codice = nullptr;
    // When given, the text id of the refusal (a check's box, the pair's
    // status text, the face velocity; 0 when there was none).
    int* testo = nullptr;
};

enum class EsitoCalcoloRecupero {
    Calcolata,        // both sections written, CalcoloValido 1
    ControlliFalliti, // a check refused the input (its box), nothing calculated
    CoppiaNonValida,  // partner of the same role, not valid, or inlets within 5 K (166980)
    SenzaRuolo,       // the role list shows no role: nothing done
    PassataAlPartner, // the C coil of a two-section pair: coil handed over (hint 1097) or kept
    SenzaComponente,  // a coil maker not calculated through the component: nothing calculated
    FacciaNulla,      // coil A without a face: stop without a message
    VelocitaBassa,    // a face velocity of 0.5 m/s or less (1000003)
    ErroreComponente, // call 6 refused the request (its box)
    SenzaRisultati,   // call 7 gave nothing (silent)
};

// The calculate command (10450). The section is the one of the view; its
// partner is found as the pair finds it (TrovaPartner).
EsitoCalcoloRecupero CalcolaCoppia(CBatteriaRecuperoSect& s, IVistaRecupero* vista = nullptr,
                                   const OpzioniCalcoloRecupero& opzioni = {});

// The checks before a calculation; the first failing one shows its box and
// answers false (a refused pair: 166980 in the status text, no box). May
// change TipoTubo, TipoAletta (liquid temperature rules) and Messaggi (the
// limit warnings).
bool CheckDatiCalcolo(CBatteriaRecuperoSect& s, IVistaRecupero* vista = nullptr, bool silenzioso = false);
// The limit checks (inlet temperature warnings, tubes, height, circuits).
bool CheckLimiti(CBatteriaRecuperoSect& s, IVistaRecupero* vista = nullptr, bool silenzioso = false);

// The component calculation of the pair: calls 6, 7 and 11 and the
// write-back into s and its partner (null: a one-section pair).
EsitoCalcoloRecupero CalcolaRecupero(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner,
                                     IVistaRecupero* vista = nullptr,
                                     const OpzioniCalcoloRecupero& opzioni = {});

// The face velocities, m/s, of coil A and coil B of a request (0 for a face
// without area).
struct VelocitaFacce {
    double a = 0, b = 0;
};
VelocitaFacce VelocitaRichiesta(const coilcalc::RichiestaCoppia& r);

// One-section pair of role 1: the result block's coil groups exchanged back
// (0..16 with 19..35, 17 with 37, 18 with 38, 39..48 with 49..58).
void ScambiaGruppiRisultato(coilcalc::RisultatiCoppia& r);

// The inlet air of the calculating section as it was before the call.
struct IngressoRicordato {
    double tgin = 0, umgin = 0;
};
// The write-back of a result block (already exchanged for role 1) and of
// the summer block into s and its partner; the summer block is valid when
// estivaValida. Ends with CompletaCalcolo.
void ScriviRisultatiCoppia(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner,
                           const coilcalc::RisultatiCoppia& r, bool estivaValida,
                           const IngressoRicordato& ingresso, const OpzioniRichiestaRecupero& modi,
                           bool massivo, IVistaRecupero* vista = nullptr);

// The finish of a calculation: depths from the connections, the Eurovent
// scaling of the section and its partner.
void CompletaCalcolo(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner);

// The C coil's coil into its partner's second-coil fields (only when the
// partner has role 0 and a role is chosen).
void CopiaInPartner(CBatteriaRecuperoSect& s, int ruolo);

// The standard geometry of selection kind 1: P40, or P3012 when the face
// height is no whole number of 40 mm; the first pitch, tube, fin and frame,
// and the tube and fin items of those entries (the second coil's too
// without a partner). The outdoor coil's calculation gives it to a partner
// of selection kind 1 as well, as the partner's own command would.
void ImpostaGeometriaStandard(CBatteriaRecuperoSect& s);

// The warning of a face velocity above VelocitaMax (148090), only with
// VelocitaForzata; empty otherwise.
QString AvvisoVelocita(const CBatteriaRecuperoSect& s, bool conPartner);

// The box of a component error of the pair (the first argument is not
// used), as the coil maker and the catalogue flag of s give it; nothing in
// the unit's test mode. True when a box was shown.
bool MostraErroreCalcolo(int, int categoria, int codice, const CBatteriaRecuperoSect& s);

// ---- List rules the command reads ---------------------------------------------------------

// The tube list of a coil row as item data (kind << 16 | wall x 1000): the
// list the page shows for the maker and geometry (ListeRigaCoppia), which
// the liquid temperature rules take their tube from with or without a page.
std::vector<unsigned> VociTuboRecupero(int marca, int geometria);
// The fin-pitch list of a coil row, mm: the list the page shows for the
// maker and geometry (ListeRigaCoppia), which the standard geometry and the
// partner's 1229 take their pitch from.
std::vector<double> PassiAletteRecupero(int marca, int geometria);

// ---- Rules the views keep in step with ------------------------------------------------------

// 1135 and the list fill: the minimum efficiency as the unit's Ecodesign
// setting and tier give it (63 %, 68 % once the later tier applies; 0
// without the setting, with another coil maker or in line 2). Clears
// CalcoloValido. The label text 1154 (empty when hidden).
struct EfficienzaMinimaCoppia {
    bool mostrata = false;
    QString testo;
};
EfficienzaMinimaCoppia AggiornaEfficienzaMinima(CBatteriaRecuperoSect& s);
// The tier's minimum efficiency, % (63 or 68).
double MinimoEfficienzaTier(const CBatteriaRecuperoSect& s);
// A typed minimum efficiency x (focus lost on 10572): above 100 is 100,
// below the tier's minimum the minimum; 0 without the setting or in line 2.
// Writes EFFMIN; true when it changed x.
bool CorreggiEfficienzaMinima(CBatteriaRecuperoSect& s, double x);
// The glycol share within 0 and PERC_MAX_GLICOLE (100 without it). True
// when it changed.
bool LimitaGlicole(CBatteriaRecuperoSect& s);

// 1229: the payload a geometry (riga2 false: row 1, true: row 2) or rows
// (daRanghi) change of s sends to its partner; row 1 of a section whose
// partner is not valid, of role 0, also sends its rows, and row 2 takes row
// 1's geometry (a geometry change) or its rows (a rows change).
CBattRecHint HintGeometria(CBatteriaRecuperoSect& s, bool riga2, bool daRanghi = false);
// What a receiver of 1229 did.
enum class EsitoHintGeometria {
    Ignorato, // not for this section
    Riga2,    // row 2 took the values (the view rebuilds row 2's lists)
    Riga1,    // row 1 took them (the view rebuilds row 1's lists)
    Adottato, // the section took the sender's coil: both rows; the role went
              // from 2 to 1 when ruoloCambiato (the view runs its role rules)
};
EsitoHintGeometria RiceviHintGeometria(CBatteriaRecuperoSect& s, const CBattRecHint& h, int ruolo,
                                       bool* ruoloCambiato = nullptr);
// 1125: the payload of s's overall-size and Eurovent flags; the receiver
// takes them.
CBattRecHint HintOpzioni(const CBatteriaRecuperoSect& s);
void RiceviHintOpzioni(CBatteriaRecuperoSect& s, const CBattRecHint& h);
// 1095: true when the receiver (role 1) shows the pair's results.
bool RiceviHintCalcolata(const CBatteriaRecuperoSect& s, int ruolo);
// 1097: the H coil (role 0) calculates the pair; nothing for another role.
std::optional<EsitoCalcoloRecupero> RiceviHintDaCalcolare(CBatteriaRecuperoSect& s, int ruolo,
                                                          IVistaRecupero* vista = nullptr,
                                                          const OpzioniCalcoloRecupero& opzioni = {});

// ---- Without views ---------------------------------------------------------------------------

// The pairs of a unit calculated once each, from the outdoor coil (role 0)
// or a section without partner; the C coil takes its results from it. A
// pair whose coils have no role is left. True when every pair calculated.
bool CalcolaCoppieDellUnita(COffer& unita, QStringList* motivi = nullptr);

} // namespace zan
