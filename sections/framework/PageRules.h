#pragma once
// The option rules of the section pages, without widgets: what the option
// grid page of a filter, a plenum, a humidifier and a controls section does
// after an option change or an update hint, and whether the tab view may
// leave a page for the controls page. The pages call these with their own
// option grid behind IGrigliaPagina; the tests call them with a fake grid.
//
// The values compared are those of the changed row, whatever option it is.
#include "sections/framework/SectionTypes.h"

#include <QString>
#include <functional>

namespace zan {

class CBaseSect;
class COffer;
class CHintObj;
class CHintObserver;

// The option grid of a page as the rules use it (the section accessory grid
// implements it). Cells are read as whole numbers: column 1 the chosen value,
// column 2 the option id.
class IGrigliaPagina {
public:
    virtual ~IGrigliaPagina() = default;
    // Sets an option's value in the grid and applies the row to the section
    // (the lock is not consulted); 0 when the row was found, else the row count.
    virtual int SetValoreAccessorio(int optionId, int valueId) = 0;
    // Locks (unlocks) an option's row for an owner option (0: no owner).
    virtual void BloccaAccessorio(int optionId, int owner) = 0;
    virtual void SbloccaAccessorio(int optionId, int owner) = 0;
    // Section values into the grid; grid into the section (the row count).
    virtual void UpdateValoriAccessori() = 0;
    virtual int ApplicaRighe() = 0;
    virtual QString GetTestoCella(int row, int column) const = 0;
    virtual void Ridisegna() {}
};

// The changed row: value (column 1) and option (column 2), non-numeric cells as 0.
struct RigaAccessorio {
    int valore = 0;
    int accessorio = 0;
};
RigaAccessorio LeggiRiga(const IGrigliaPagina& griglia, int row);

// Sets a section's type for the lifetime of the object and restores it
// (the pages load and initialise under the type whose options they show).
class TipoTemporaneo {
public:
    TipoTemporaneo(CBaseSect* section, int tipo);
    ~TipoTemporaneo();
    TipoTemporaneo(const TipoTemporaneo&) = delete;
    TipoTemporaneo& operator=(const TipoTemporaneo&) = delete;

private:
    CBaseSect* section_;
    int tipo_;
};

// ---- The option grid page (filters) -------------------------------------------------
bool IsSezioneFiltro(const CBaseSect* S); // types 9 to 14
// After an option change: the filter rules (fan refresh, the type-12
// coupling, warnings 47850 and 47851, refreshing the label through
// aggiorna(mode, highlight) and 1036), hint 2 when the section's redraw flag
// is set, the unit's list price reset. Result 0.
int RegoleGriglia(CBaseSect* S, IGrigliaPagina& griglia, int row, CHintObserver* vista,
                  const std::function<void(int mode, bool highlight)>& aggiorna);
// Hint 5 on a type-9 filter whose option 17 is 45 (activated carbon).
void RegolaCarboniAttivi(CBaseSect* S, IGrigliaPagina& griglia);

// ---- Plenum -------------------------------------------------------------------------
// Plenums of both types show the options of type 16.
inline constexpr int TipoOpzioniPlenum = SezPlenum;
// After the rows are loaded: a type-24 plenum locks option 210.
void PlenumDopoCaricamento(CBaseSect* S, IGrigliaPagina& griglia);
// After the option grid page's rules: 1036 when option 210 changed.
void RegolePlenum(int accessorio);
// Hints 1122 (values into the grid, redrawn) and 1123 (option 210 locked
// while the inspection flag is set).
void AggiornaPlenum(CBaseSect* S, IGrigliaPagina& griglia, long hint);

// ---- Humidifiers (types 18 and 19) --------------------------------------------------
// The page's own rules (not the option grid page's): list price reset, the
// type's couplings, the fan refresh, the outlet calculation and 1036. Result 0.
int RegoleUmidificatore(CBaseSect* S, IGrigliaPagina& griglia, int row);

// ---- Controls page ------------------------------------------------------------------
// The controls section's type is valid: not -1 and with a [SEZIONI] row.
bool IsTipoRegolazioneValido(const CBaseSect* S);
// After an option change: the wheel coupling of option 242 and the owner's
// option hook; the grid then shows the section again. Result 0.
int RegoleRegolazione(CBaseSect* S, IGrigliaPagina& griglia, int row);
// Option 169 of a rotary-wheel owner steers option 242 of the page (a
// wheel value above 0 given by the caller takes the place of option 169).
void RegolaRuota(CBaseSect* owner, IGrigliaPagina& griglia, int valoreRuota = 0);
// Labels 1083 and 1084 of the controls page.
struct TestiRegolazione {
    bool visibili = false;
    QString testo1, testo2;
};
// The owner's texts when it is a coil or a run-around recovery (else empty).
TestiRegolazione TestiProprietario(const CBaseSect* S);
// At initial update: shown when the unit has controls and the owner has texts.
bool TestiRegolazioneVisibili(const CBaseSect* S);
// Hints 5, 1133, 1137 and 1309 (before the option grid page's handling);
// the answer says how the labels are to be left for the controls hints.
TestiRegolazione AggiornaRegolazione(CBaseSect* S, IGrigliaPagina& griglia, long hint,
                                     const CHintObj* payload);

// ---- Tab view -----------------------------------------------------------------------
// The answer to a tab view that is about to activate a page: 99 refuses the
// change (the controls page of a unit without controls), 0 allows it.
int EsitoCambioPagina(bool paginaRegolazione, const COffer* offer);

} // namespace zan
