#pragma once
// Loading a stored unit row with its sections, without a window
// (COffer::CaricaRigaConSezioni, COffer::CaricaSezioniUnita): the sections
// made by the factory in the stored order, each set up as its option pages
// set it up (COffer::PreparaSezioneNuova), then given its deck, machine and
// options, and its machine again over those options; then the unit's
// derived data in the main window's order: the inspections, the pages'
// rules once the sections are loaded, the return-part flags, the fans or
// the section preparation, the length, the extra junctions and
// inspections, the air treatment, the upper-deck flags and the section
// groups.
//
// The main window loads through the same operation and follows it
// (ISeguitoCaricamento): a view for each section as it joins the unit, the
// progress, and its views told at each step. A walk over the units of an
// offer (the complete-offer print) loads them without views.
#include "offer/UnitCheck.h"

namespace zan {

class CBaseSect;

// The steps of a unit's load that a window follows; each does nothing here.
class ISeguitoCaricamento {
public:
    enum class Passo {
        Inizio,             // the rows are open: the sections are made from here on
        RigheLette,         // every section row read
        SezioniCaricate,    // the sections loaded and the inspections placed
        UnitaRicalcolata,   // a unit with a machine: the sections' values hold
        UnitaPronta,        // the unit may be recalculated again
        VentilatoriAttivi,  // the fans may be refreshed again
        RecuperoDivisione,  // a plate or rotary heat exchanger at the return split
        LunghezzaCalcolata, // the unit's length is known
        TrattamentiMandata, // the air treatment computed: the supply side ...
        TrattamentiRipresa, // ... and the return side of a unit with a return split
    };
    virtual ~ISeguitoCaricamento() = default;
    // The number of section rows the load reads.
    virtual void RigheDaLeggere(int) {}
    // A section made at the end of the unit and set up as its pages set it
    // up, before its row is read; false ends the load there (the section
    // leaves the unit again).
    virtual bool SezioneAggiunta(CBaseSect&) { return true; }
    // The section whose own row is read next.
    virtual void SezioneInLettura(const CBaseSect&) {}
    // One more section row read (made, skipped or refused).
    virtual void RigaContata() {}
    virtual void Passaggio(Passo) {}
    // The fans of one part of the unit changed (value: what the fan views take).
    virtual void VentilatoriCambiati(bool ripresa, int valore) {}
};

// How the load of a unit row ended.
enum class EsitoCaricamentoRiga : int {
    Caricata,           // the row and its sections
    RigaNonLetta,       // the unit row could not be read: no section was made
    SezioniNonCaricate, // a section row, its options or the unit's derived data failed
};

// The check's edits on a unit loaded without a window: as on the unit
// itself, and an inserted section is set up as its pages would set it up
// (the main window's insertion makes its view), which drops the unit's price.
class CModificaSezioniCaricate : public CModificaSezioniUnita {
public:
    CModificaSezioniCaricate(COffer& offer, int lineaProdotto)
        : CModificaSezioniUnita(offer, lineaProdotto), offerta_(offer) {}
    CBaseSect* InserisciSezione(int tipo, int index) override;

private:
    COffer& offerta_;
};

} // namespace zan
