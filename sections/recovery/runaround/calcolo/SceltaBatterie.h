#pragma once
// The coil choice of the run-around section: the three catalogue lists of
// the unit's machine ([SEZIONE BATTERIA] rows of section type 32 by role),
// the refill of the lists, the row of a chosen id loaded into its slot, and
// what a loaded unit does with its stored ids (with and without windows).
#include "sections/recovery/runaround/calcolo/CalcoloRigenerativo.h"

#include <QString>

#include <vector>

namespace zan {

class CBaseSect;
struct SlotBatteria;
namespace db {
class Database;
}

// Slots: 0 coil RE (combo 1300, role 2), 1 coil RM (1301, role 1), 2 coil
// FR (1310, role 3).
inline constexpr int kSlotRE = 0, kSlotRM = 1, kSlotFR = 2;
inline constexpr int kTestoRigaNonLetta = 47410; // a chosen row that cannot be read
inline constexpr int kAvvisoBatteriaNonValida = 147410;
int RuoloDelloSlot(int slot);
SlotBatteria& SlotDi(CRecupRigenerativoSect& s, int slot);
int& IdDelloSlot(CRecupRigenerativoSect& s, int slot);

// One item of a coil list: IDBATTERIA and DESCRBATT.
struct VoceBatteria {
    int id = -1;
    QString testo;
};
using ListaBatterie = std::vector<VoceBatteria>;

// The list of a role for a machine number (empty for a number of 0 or less),
// in the catalogue's order (rows, circuits, fin pitch, fin and tube).
ListaBatterie ListaBatterieRigenerativo(const db::Database& macchine, int numeroMacchina, int ruolo);

// What the choice asks of the form, besides the calculation's requests.
class IVistaSceltaBatterie : public IVistaRigenerativo {
public:
    // The combo of the slot shows the list with the item of `id` selected
    // (none for -1 or an id the list lacks).
    virtual void RiempiLista(int /*slot*/, const ListaBatterie& /*lista*/, int /*id*/) {}
};

struct OpzioniSceltaBatterie : OpzioniRigenerativo {
    // The machines database; null: the catalogue's.
    const db::Database* macchine = nullptr;
};

class CSceltaBatterie {
public:
    explicit CSceltaBatterie(CRecupRigenerativoSect& sezione, IVistaSceltaBatterie* vista = nullptr,
                             OpzioniSceltaBatterie opzioni = {});

    // Refills the three lists unless the section is calculated or the offer
    // is in batch recalculation. A stored id the refilled list holds stays
    // chosen and its row is loaded; a coil without a stored id, or with one
    // the list no longer holds, takes the list's first row. Line 1: the
    // lists are emptied. False when nothing was done.
    bool CaricaBatterie();
    // After a load in batch recalculation: the lists refilled, a stored id
    // the list holds chosen and its row loaded; one it lacks left without a
    // choice (the slot stays empty, the stored id becomes -1).
    void RiempiDopoCaricamento();
    // The selection-change handler of a combo: the controls into the
    // section, then (line 2) the row of the slot's stored id loaded; a row
    // that cannot be read shows 47410. Message 1036 in every case.
    void OnSelchangeBatt(int slot);
    // The row of id into the slot. False when there is none: with coils of
    // the kind on the machine the section is warned (147410) and not
    // calculated; the slot keeps its row either way.
    bool CaricaBatteria(int slot, int id);

    // The list last filled for a slot.
    const ListaBatterie& Lista(int slot) const { return liste_[size_t(slot)]; }

private:
    IVistaSceltaBatterie& Vista() const;
    const db::Database& Macchine() const;
    int NumeroMacchina() const;
    void Messaggio(int testo);

    CRecupRigenerativoSect& s_;
    IVistaSceltaBatterie* vista_;
    OpzioniSceltaBatterie o_;
    std::array<ListaBatterie, 3> liste_;
};

// After the unit's sections are loaded, with or without windows: a
// run-around section of line 2 takes its stored coils back as the form's
// hints 5 and 4 do (the lists refilled keeping the stored ids; in batch
// recalculation the ids the lists lack stay unchosen) and is calculated in
// the regression test, or in batch recalculation when the offer asks its
// sections to recalculate. Other sections: nothing.
void RiprendiRigenerativoCaricato(CBaseSect& sezione, const OpzioniSceltaBatterie& opzioni = {});

} // namespace zan

namespace zan {

// ---- The form's other rules -------------------------------------------------------------------------

// An input of the form changed (OnDatiCambiati, and the cold coil's glycol
// kind 1015, whose figures would otherwise belong to the old glycol): the
// section is no longer calculated and the unit's list price is reset. The
// form then redraws the unit (1036) and marks the document modified.
void DatiCambiatiRigenerativo(CRecupRigenerativoSect& s);

// The separator combo (1161) took `separatore`: the fold kind, the list
// price reset and the face-velocity warnings with the next section on the
// same level (a humidifier, types 17 to 19, takes up to 3 m/s without a
// separator). The form then tells the fan views about the position
// (COffer::UpdateVentViews), refreshes its label and its controls.
struct EsitoSeparatore {
    int avviso = 0;            // the warning id the section holds afterwards
    bool nonCalcolata = false; // above 3 m/s without a separator: the results dropped
};
EsitoSeparatore CambioSeparatoreRigenerativo(CRecupRigenerativoSect& s, int separatore);

} // namespace zan

namespace zan {

class COffer;

// Every run-around section of a unit without views (a demo unit, a unit
// recalculated as a whole): its coils chosen as the form's refill does
// (the stored ids kept), then calculated without boxes, hints or fan
// updates. True when each one was calculated; the reasons of the others
// (the section's position and the text of its refusal) in `motivi`.
bool CalcolaRigenerativiDellUnita(COffer& unita, QStringList* motivi = nullptr);

} // namespace zan
