#pragma once
// The rules of the rotary wheel's form, without widgets: what the season
// boxes, the efficiency kind and its edit, the effective diameter, the maker,
// an option change and the update hints do to the section, its option grid,
// its dampers and the unit. Each rule changes the section (and the grid it
// is given) and answers what is left to the caller: run the selection, reset
// the unit's price, show the section again, send hints, tell the fan views.
// The form calls these with its own grids; a headless run and the tests
// call them with windowless grids.
#include "sections/recovery/RegoleSerrande.h"

#include <optional>
#include <utility>
#include <vector>

namespace zan {

class COffer;
class CRecupRotativoSect;
class IGrigliaPagina;

// The options and values of the wheel the rules read and set.
namespace opzrot {
inline constexpr int Disposizione = 167; // 449 in line, 450, 539 stacked
inline constexpr int InLinea = 449, Sovrapposta = 539;
inline constexpr int GenereRuota = 168;   // 451, 452, 453
inline constexpr int Regolazione = 169;   // the wheel's drive, told to the controls page
inline constexpr int Opzione170 = 170;    // 456, 457
inline constexpr int FiltroEsterno = 171; // 551: no outdoor-side filter
inline constexpr int SenzaFiltroEsterno = 551;
inline constexpr int FiltroEspulsione = 207; // 576: no exhaust-side filter
inline constexpr int SenzaFiltroEspulsione = 576;
inline constexpr int CelleEsterno = 219, CelleEspulsione = 220;
inline constexpr int Opzione221 = 221, Opzione222 = 222;
inline constexpr int Opzione449 = 449; // an option of the wheel (not the value 449 of option 167)
} // namespace opzrot

// The efficiency kind that fixes the efficiency at 73 %.
inline constexpr int GenereRendimentoFisso = 3;
inline constexpr short RendimentoFisso = 73;

// What a rule leaves to its caller, done in this order: the damper values,
// section -> controls, the hints to all views (a value, or none); with a
// selection the price reset, the run, then hint 2 (a season box resets the
// price after its run instead); without one hint 2, then the price reset;
// last the fan views.
struct EsitoRotativo {
    bool controlli = false; // section -> controls
    bool azzeraPrezzo = false;
    bool prezzoDopoCalcolo = false;        // the price reset follows the run
    bool calcola = false;                  // the selection runs (OnCalcola)
    std::optional<bool> abilitaRendimento; // edit 1032 enabled (or not); unset: unchanged
    std::vector<std::pair<long, std::optional<int>>> hints;
    bool ventilatoriRipresa = false; // UpdateVentViewsEx(1, 0, 1)
    bool ventilatoriMandata = false; // UpdateVentViewsEx(0, 1, 1)
    bool hintModificata = false;     // hint 2 when the section's changed flag is set
    EsitoSerrande serrande;          // values for the damper grids
};

namespace regolerot {

// Season box "Inverno" (estate false) or "Estate" (estate true) set to
// `spuntata`. Ticked: the other season is cleared, the selection runs and
// the price is reset. Cleared: the box is ticked again and nothing runs.
EsitoRotativo Stagione(CRecupRotativoSect& s, bool estate, bool spuntata);

// Combo 1268: the efficiency kind chosen (TIPOREND := tipo). Kind 3 fixes
// RENDIMENTO at 73 and disables edit 1032; the selection runs.
EsitoRotativo TipoRendimento(CRecupRotativoSect& s, int tipo);
// Edit 1032 emptied: RENDIMENTO := 0 at once.
EsitoRotativo RendimentoVuoto(CRecupRotativoSect& s);
// Edit 1032 left (its value already in RENDIMENTO): kind 3 puts 73 back.
EsitoRotativo RendimentoLasciato(CRecupRotativoSect& s);

// Box 1384 "Diametro Effettivo": DIAMEFF := the box; cleared, DIAMRUOTA := 0.
// The selection runs.
EsitoRotativo DiametroEffettivo(CRecupRotativoSect& s, bool spuntato);

// The maker's controls: options 221 and 222 unlocked for Hoval (maker 3),
// locked for another maker; with kind 3, RENDIMENTO := 73 (true when it changed).
bool ControlliDitta(CRecupRotativoSect& s, IGrigliaPagina& griglia, EsitoRotativo* esito = nullptr);

// Options 172 to 175, 196 and 203 unlocked, and locked again at 461, 465,
// 468, 471, 531 and 564 when `blocca`.
void BloccaAccessoriFiltri(IGrigliaPagina& griglia, bool blocca);

// An option of the grid changed to `valore` (message 1030 after the row was
// applied and the section's picture updated). While the unit's twin-units
// flag (REGOLAZIONE) is set, option 169 tells the controls page (hint 1309).
EsitoRotativo AccessorioModificato(CRecupRotativoSect& s, IGrigliaPagina& griglia, int opzione, int valore);

// Hint 4 outside a load (steps 1 to 3 and 5 of the form's update): the
// filter locks, the maker's controls, the dampers' upper-deck marks; with
// value 2 the flows of a section without them, then a new selection when the
// machine changed and a wheel was chosen.
EsitoRotativo UnitaRicalcolata(CRecupRotativoSect& s, IGrigliaPagina& griglia, int valore);

// Hint 20 outside product line 2: the damper layout of option 167.
EsitoRotativo LayoutSerrande(CRecupRotativoSect& s);
// Hint 1111: option 171 locked at 551 when a supply fan below the return
// split feeds a stacked wheel.
EsitoRotativo PosizioneVentilatoreMandata(CRecupRotativoSect& s, IGrigliaPagina& griglia);
// Hint 1112: option 207 locked at 576 for a return fan of a wheel in line,
// or of a stacked wheel with the fan on the upper deck after the return split.
EsitoRotativo PosizioneVentilatoreRipresa(CRecupRotativoSect& s, IGrigliaPagina& griglia);

// The form's initial update on a section. A section the unit is loading
// (its row follows) or one that holds a chosen wheel keeps what it holds and
// runs no selection; a new section takes the defaults: option 207 locked at
// 576, no exhaust-side filter, RENDIMENTO 60 (67 with the unit's Ecodesign
// flag from 11 November 2017 on; 73 for kind 3) and the winter season, whose
// handler runs the first selection.
bool IsSezioneNuova(const CRecupRotativoSect& s);
EsitoRotativo ValoriIniziali(CRecupRotativoSect& s, IGrigliaPagina& griglia);

// The diameter controls 1382 to 1384: shown for internal use ("Uso
// Interno" 10 or more) with "FF" above 3 outside line 2; in line 2 shown,
// disabled, with "FF" above 2.
struct ControlliDiametro {
    bool visibili = false, abilitati = true;
};
ControlliDiametro Diametro(int usoInterno, int lineaProdotto, unsigned ff);
// The option rows the form shows: in line 2 with "FF" 2 or less the first
// three; otherwise all.
int RigheAccessoriVisibili(int lineaProdotto, unsigned ff, int righe);

} // namespace regolerot

} // namespace zan
