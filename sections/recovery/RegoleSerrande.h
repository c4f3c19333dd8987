#pragma once
// The rules of a heat-recovery section's damper page, without widgets: the
// recirculation rule, what a change in one of the three damper grids sets
// in the others, and the page's answer to the update hints. Each rule reads
// the section, its unit and its three dampers and answers what is to be
// done (the option values to set in each damper grid, a repaint of the
// unit, hint 10, the fan-view refresh); Applica does it through the
// grids. The page calls the rules with its grids; a headless run and the
// tests call them with the dampers alone.
//
// Dampers and grids are numbered 1 to 3: 1 and 3 are the dampers of the
// exchanger's two air paths (type 27), 2 the recirculation damper (type 30).
#include <array>
#include <vector>

namespace zan {

class CBaseSect;
class COffer;
class CRecuperatoreSect;
class IGrigliaPagina;

// One option value to set in a damper grid (and so in its damper).
struct ImpostaSerranda {
    int griglia = 0; // 1 to 3
    int opzione = 0;
    int valore = 0;
    bool operator==(const ImpostaSerranda&) const = default;
};

// What a rule asks for, in order: first the unlocks, then the values.
struct EsitoSerrande {
    std::vector<ImpostaSerranda> sblocca; // valore unused
    std::vector<ImpostaSerranda> imposta;
    bool azzeraPrezzo = false;        // the unit's list price is reset first
    bool ridisegna = false;           // the main window repaints the unit (message 1036)
    bool hintScambiatore = false;     // hint 10 with a hint object of kind 1: the exchanger reselects
    bool aggiornaVentilatori = false; // the fan views: supply side, then return side
    bool riformatta = false;          // the three grids are laid out again
    bool aggiornaValori = false;      // the three grids show their dampers' values again
};

// The three dampers of the page (not owned) and damper 2's value of its
// last changed option before the change (UltimoValore).
struct SerrandePagina {
    std::array<CBaseSect*, 3> serranda{}; // damper 1..3
    int ultimoValoreRicircolo = -1;
    CBaseSect* operator[](int n) const { return n >= 1 && n <= 3 ? serranda[size_t(n - 1)] : nullptr; }
};

// The section's three dampers (its Serrande) as the rules read them.
SerrandePagina SerrandeDi(const CRecuperatoreSect& sezione);

// The recirculation rule: true when the unit's layout leaves no room for a
// recirculation damper (the plate at the return split with its fans on the
// decks named by the rule, or another exchanger of option 167 = 539 with
// the supply fan on the upper deck and the return fan below it).
bool IsRicircoloEscluso(const COffer& unit);
// What the rule sets when it fires: in grid 2 158 = 543, 121 = 316 and
// 120 = 312, and a repaint. Nothing when it does not fire.
EsitoSerrande RegolaRicircolo(const COffer& unit);

// A cell of a damper grid changed (message 1030).
EsitoSerrande OnAccessorioCambiato(const COffer& unit, const SerrandePagina& serrande, int lineaProdotto);

// Hint 1113 (a section pairing changed): option 152 unlocked in grid 2,
// the recirculation rule unless damper 2's option 121 is 316, the fan views
// told, a repaint.
EsitoSerrande OnAccoppiamento(const COffer& unit, const SerrandePagina& serrande);

// The page's hints 3, 4 and 5: 4 and 5 show the dampers' values again, 5
// also makes the next hint 3 skip the reformatting (the flag is cleared
// instead); a hint 3 without the flag reformats.
class FormattazioneSerrande {
public:
    EsitoSerrande OnHint(long hint);
    bool SaltaFormattazione() const { return salta_; }

private:
    bool salta_ = false;
};

// Does what the answer asks that the grids do: the unlocks and the values
// in order (a missing grid is passed over). The other requests are the
// caller's (price, repaint, hints).
void ApplicaGriglie(const EsitoSerrande& esito, const std::array<IGrigliaPagina*, 3>& griglie);

} // namespace zan
