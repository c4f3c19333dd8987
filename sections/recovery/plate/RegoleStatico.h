#pragma once
// The rules of the plate exchanger's form, without widgets: what the season
// boxes, the efficiency rule and its edit, the humidifier efficiency, the
// usage combo, the maker, an option change, the damper layout and fan
// placement hints and the form's set-up do to the section, its option grid,
// its dampers and the unit. Each rule changes the section (and the grid it is
// given) and answers what is left to the caller: run the selection, reset the
// unit's price, show the section again, send hints, tell the fan views, show
// a message. The form calls these with its own grids; a headless run and the
// tests call them with windowless grids.
#include "sections/recovery/RegoleSerrande.h"

#include <optional>
#include <utility>
#include <vector>

namespace zan {

class COffer;
class CRecupStaticoSect;
class IGrigliaPagina;

// The options and values of the plate the rules read and set.
namespace opzstat {
inline constexpr int Disposizione = 86; // 230 not stacked, 231 stacked
inline constexpr int NonSovrapposto = 230, Sovrapposto = 231;
inline constexpr int Opzione87 = 87, Opzione88 = 88;
inline constexpr int Bypass = 89; // 236 no bypass, 237 with bypass
inline constexpr int SenzaBypass = 236;
inline constexpr int Opzione123 = 123, Opzione179 = 179, Opzione194 = 194, Opzione205 = 205;
inline constexpr int Opzione248 = 248, Opzione265 = 265, Opzione266 = 266, Opzione267 = 267, Opzione268 = 268;
inline constexpr int FiltroEsterno = 152; // 550: no outdoor-side filter
inline constexpr int SenzaFiltroEsterno = 550;
inline constexpr int FiltroEspulsione = 206; // 572: no exhaust-side filter
inline constexpr int SenzaFiltroEspulsione = 572;
inline constexpr int CelleEsterno = 213, CelleEspulsione = 218;
} // namespace opzstat

// The makers of the maker combo (its item data).
inline constexpr int CostruttoreOmbrivex = 1, CostruttoreHoval = 3, CostruttoreERI = 4;
// The efficiency rule that fixes the smallest efficiency at 73 % (Ecodesign 2018).
inline constexpr int RegolaEcodesign = 5;
inline constexpr double RendimentoEcodesign = 73;
// Above this installed height (mm) the exchanger takes no filter bank.
inline constexpr double AltezzaMassimaFiltri = 1300;

// What the form reads of the unit and the program for its rules.
struct ContestoStatico {
    int lineaProdotto = 1;
    bool ecodesign = false;         // the unit's ECO flag
    bool erp2018 = false;           // the unit's 2018 Ecodesign date test
    bool flagInstallazione = false; // the unit's installation flag (refuses a stacked exchanger)
};
// The context of the section's unit and the program's product line.
ContestoStatico ContestoDi(const CRecupStaticoSect& s);

// What a rule leaves to its caller, done in this order: the damper values,
// the enabling of edit 1032 and combo 1268, section -> controls, the hints
// (sent with the fan views' refresh held back when `hintsSenzaVentilatori`),
// the message box, the results dropped; with a selection the price reset,
// the run (a season box resets the price after its run instead); the
// repaint (message 1036) and the price reset; last the fan views.
struct EsitoStatico {
    bool controlli = false; // section -> controls
    bool azzeraPrezzo = false;
    bool prezzoDopoCalcolo = false;        // the price reset follows the run
    bool calcola = false;                  // the selection runs (OnCalcola)
    bool ridisegna = false;                // message 1036 to the main window
    bool svuotaRisultati = false;          // every result dropped, the grid emptied
    std::optional<bool> abilitaRendimento; // edit 1032 enabled (or not); unset: unchanged
    std::optional<bool> abilitaTipoRend;   // combo 1268 enabled (or not); unset: unchanged
    int didascaliaAltezza = 0;             // text of label 1076 (0: unchanged)
    std::vector<long> hints;               // to every view of the unit, in order
    bool hintsSenzaVentilatori = false;    // the fan views are not refreshed during the hints
    int messaggio = 0;                     // a message box with this text (OK button)
    bool ventilatoriMandata = false;       // UpdateVentViewsEx, supply side
    bool ventilatoriRipresa = false;       // UpdateVentViewsEx, return side
    bool cambiato = false;                 // the maker rules changed something to show
    EsitoSerrande serrande;                // values for the damper grids
};

namespace regolestat {

// ---- The form's controls --------------------------------------------------------------
// Season box "Inverno" (estate false) or "Estate" (estate true) set to
// `spuntata`. Ticked: the other season is cleared, the selection runs and
// the price is reset after it. Cleared: the box is ticked again.
EsitoStatico Stagione(CRecupStaticoSect& s, bool estate, bool spuntata);

// Combo 1268: efficiency rule `tipo` chosen. Rule 5 disables edit 1032 and
// fixes MINREND at 73; another rule enables it, Hoval keeps rule 1 and ERI
// keeps rule 3 or 4 (else 4). The selection runs.
EsitoStatico TipoRendimento(CRecupStaticoSect& s, int tipo);
// Edit 1032 emptied: MINREND := 0 at once.
EsitoStatico RendimentoVuoto(CRecupStaticoSect& s);
// Edit 1032 left (its value already in MINREND): rule 5 puts 73 back.
EsitoStatico RendimentoLasciato(CRecupStaticoSect& s);

// Edit 1497 changed (its value already in EFFADIABATICO; `vuota` when the
// text is empty: EFFADIABATICO := 0 and the edit shows "0"), kept within 0
// to 100 (the edit then shows the figure kept). Every result is then dropped (the selection's
// ScartaRisultati, the caller's) and the main window repaints.
EsitoStatico EfficienzaUmidificatore(CRecupStaticoSect& s, bool vuota);

// Boxes 1192 "Lato Effettivo" and 1496 "Altezza Effettiva": the field and a
// new selection (1496 also enables the side combo, the caller's). The side
// combo's choice is the selection's OnLatoScelto.
EsitoStatico LatoEffettivo(CRecupStaticoSect& s, bool spuntato);
EsitoStatico AltezzaEffettiva(CRecupStaticoSect& s, bool spuntato);

// Combo 1255: usage `indice` (0 to 3) sets options 194, 88, 87 and 179 of
// its row, locked or not; the adiabatic exchanger then locks 87 at 233. The
// selection runs. An index outside the list changes nothing.
EsitoStatico Utilizzo(CRecupStaticoSect& s, IGrigliaPagina& griglia, int indice);

// ---- Option rules ---------------------------------------------------------------------
// Options 153 to 156, 195 and 202 unlocked, and locked again at 395, 398,
// 401, 403, 529 and 562 when both filters are off (v152 550, v206 572).
void BloccaFiltri(IGrigliaPagina& griglia, int v152, int v206);
// The same judged on the section's own values.
void BloccaFiltri(const CRecupStaticoSect& s, IGrigliaPagina& griglia);

// The maker rules for the section's COSTRUTTORE (hint 4 and a maker change):
// the option locks, the efficiency combo and rule, and rule 5's 73 %.
EsitoStatico ApplicaCostruttore(CRecupStaticoSect& s, IGrigliaPagina& griglia);

// An option of the grid changed to `valore` (message 1030 after the row was
// applied and the section's picture updated).
EsitoStatico AccessorioModificato(CRecupStaticoSect& s, IGrigliaPagina& griglia, int opzione, int valore);
// The options whose change selects again (205 only with the Ombrivex maker).
bool SelezionaDopo(int opzione, int costruttore);

// ---- Document hints -------------------------------------------------------------------
// Hint 20 (ripresa false: damper 1 and the supply part's upper deck) or 21
// (ripresa true: damper 3 and the return part's); product line 1 only.
EsitoStatico LayoutSerrande(CRecupStaticoSect& s, bool ripresa);
// Hint 1111: option 152 locked at 550 while a return fan stands on the upper
// deck without its deck flag.
EsitoStatico PosizioneVentilatoreRipresa(CRecupStaticoSect& s, IGrigliaPagina& griglia);
// Hint 1112: FILTROESPBASSOSX from the supply fans; option 206 locked at 572
// while a supply fan's upper-deck flag equals its deck flag, or the unit is stacked.
EsitoStatico PosizioneVentilatoreMandata(CRecupStaticoSect& s, IGrigliaPagina& griglia);
// Hint 4: the filter locks, the maker rules and the dampers' upper-deck
// marks (what follows, the reselection after a load or the unit-change test
// of value 2, is the selection's).
EsitoStatico UnitaRicalcolata(CRecupStaticoSect& s, IGrigliaPagina& griglia);
// Hint 4 with value 2: the unit's change flags that ask for a new
// selection (4 and 5 the flows, 7, 8, 9 and 10).
bool UnitaCambiata(const CRecupStaticoSect& s);
// The filter options after a load (the first hint 4): ConFiltroRec and
// ConFiltroRecEsp from options 152 and 206.
void FiltriDaOpzioni(CRecupStaticoSect& s);

// ---- Set-up ---------------------------------------------------------------------------
// A section the unit is loading or has stored or loaded, one that holds a
// chosen exchanger, or one a selection has run for keeps what it holds; a
// new section takes the form's defaults.
bool IsSezioneNuova(const CRecupStaticoSect& s);
// The smallest efficiency of a new form: 50, with the unit's Ecodesign flag
// 67, or 80 by the 2018 date test; 73 with rule 5.
double RendimentoIniziale(const CRecupStaticoSect& s);
// The form's initial update on a section. A new section: the Ombrivex locks,
// option 206 locked at 572 without the exhaust filter, MINREND as
// RendimentoIniziale, the winter season with its first selection; the
// adiabatic exchanger locks 87 at 233. A loaded one keeps its values: the
// locks of its own maker and filters, no selection.
EsitoStatico ValoriIniziali(CRecupStaticoSect& s, IGrigliaPagina& griglia);

// The makers of combo 1265 as (text, item data): Ombrivex; in product line
// 1 Hoval; ERI unless product line 2 with the adiabatic exchanger.
std::vector<std::pair<int, int>> Costruttori(int lineaProdotto, bool adiabatico);
// The efficiency rules of combo 1268 as (text, item data).
std::vector<std::pair<int, int>> RegoleRendimento();
// The usage texts of combo 1255 (index 0 to 3).
std::vector<int> TestiUtilizzo();

// The side block (1075, 1076, 1192, 1496, 1261, 1260, 1267): shown for
// internal use ("Uso Interno" 10 or more) with "FF" above 3 in product line
// 1, or in product line 2 with "FF" above 2, there with its edits and boxes
// disabled. The side combo 1269 and its label 1080 show with the block
// outside product line 2.
struct ControlliLato {
    bool visibili = false, abilitati = true, combo = false;
};
ControlliLato Lati(int usoInterno, int lineaProdotto, unsigned ff);
// Product line 2 with "FF" 2 or less hides every option row and the usage combo.
bool AccessoriNascosti(int lineaProdotto, unsigned ff);
// The humidifier controls (1497, 1545, 1466, 1296, 1160): shown for the
// adiabatic exchanger; after a load edit 1497 is disabled in product line 2
// with "FF" 3 or less.
struct ControlliUmidificatore {
    bool visibili = false, abilitato = true;
};
ControlliUmidificatore Umidificatore(bool adiabatico, int lineaProdotto, unsigned ff, bool dopoCaricamento);
// Hint 5 and the set-up: the adiabatic exchanger's option 87 locked at 233.
void BloccaAdiabatico(const CRecupStaticoSect& s, IGrigliaPagina& griglia);

} // namespace regolestat

} // namespace zan
