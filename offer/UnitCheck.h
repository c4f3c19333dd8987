#pragma once
// The inspection, junction and module check of the current unit. It removes
// the sections the program placed by itself (inspections behind absolute
// filters, junctions, the plenums in front of fans) and places them again
// from the section list, then divides each deck into transport modules no
// longer than the unit's module limit, with a junction where a module is too
// long.
//
// The check edits the section list only through IModificaSezioni: the main
// window inserts and deletes through its own section editing, so that its
// section views follow the list; a run without a window edits the unit
// itself through CModificaSezioniUnita.

namespace zan {

class CBaseSect;
class COffer;

// How the check inserts and deletes sections.
class IModificaSezioni {
public:
    virtual ~IModificaSezioni() = default;
    // A new section of the type at a 0-based index (-1 appends), inserted
    // without recalculating the unit; null when none was inserted.
    virtual CBaseSect* InserisciSezione(int tipo, int index) = 0;
    // Deletes the section at a 0-based index.
    virtual void EliminaSezione(int index) = 0;
};

// The edits made on the unit itself, for a run without a window: the
// section inserted through the factory and the positions renumbered; a
// deletion renumbers too, clears the return line when it was the split and
// drops the unit's price.
class CModificaSezioniUnita : public IModificaSezioni {
public:
    CModificaSezioniUnita(COffer& offer, int lineaProdotto) : offer_(offer), linea_(lineaProdotto) {}
    CBaseSect* InserisciSezione(int tipo, int index) override;
    void EliminaSezione(int index) override;

private:
    COffer& offer_;
    int linea_;
};

// Product line 2: a section of most kinds inserted into a unit with a
// controls template drops the template (the unit's controls no longer match
// it). True when it was dropped.
bool LasciaTemplateRegolazione(COffer& offer, int tipo, int lineaProdotto);

enum class EsitoControllo {
    NonEseguito,   // no section, or one not calculated and no filter asking for an inspection
    SoloIspezioni, // a section not calculated: only the inspections and junctions the
                   // absolute filters ask for were placed
    Interrotto,    // the preparation of the sections failed, or a section was not valid
    Completato,    // the unit's length is computed again
};

// While it lives, the absolute filters of the unit do not test for the
// inspection section beside them (the check places it, and a filter without
// one would stop the check as not valid): the unit's flag is set and the
// filters' test is run. At its end, however the check ended, the flag gets
// back its value and the filters test again.
class SospensioneTestIspezione {
public:
    explicit SospensioneTestIspezione(COffer& offer);
    ~SospensioneTestIspezione();
    SospensioneTestIspezione(const SospensioneTestIspezione&) = delete;
    SospensioneTestIspezione& operator=(const SospensioneTestIspezione&) = delete;

private:
    COffer& offer_;
    bool prima_;
};

// A unit the check runs on: it has sections and every one is calculated
// (coils without a selection are calculated first), the absolute filters
// without their inspection test. A unit with a section not yet calculated
// (a fan not chosen) is still checked for the inspections its absolute
// filters ask for: a filter's inspection does not wait for an unrelated
// section.
bool DaControllare(COffer& offer);

// The check of the current unit (the caller keeps automatic recalculation
// off while it runs), the absolute filters' inspection test suspended.
EsitoControllo ControllaIspezioni(COffer& offer, IModificaSezioni& modifica, int lineaProdotto);

// An automatic junction at a 0-based index (0 appends, as the junction's
// insertion has always read it): not draggable, without a context menu, not
// hit in the unit view, with the unit's machine. It takes the deck of the
// section before it; asked for the upper deck it goes there, and the search
// for an upper-deck section before it goes back past lower-deck ones.
CBaseSect* InserisciGiunzione(COffer& offer, IModificaSezioni& modifica, int index, bool onTop);
// An automatic inspection section at a 0-based index, on the deck asked for,
// with the unit's machine; its placement marks are cleared.
CBaseSect* InserisciIspezione(COffer& offer, IModificaSezioni& modifica, int index, bool onTop);

} // namespace zan
