// The run-around section's coil choice and what a loaded unit does with
// its stored coils.
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include <algorithm>

namespace zan {

int RuoloDelloSlot(int slot) {
    switch (slot) {
    case kSlotRE:
        return 2;
    case kSlotRM:
        return 1;
    default:
        return 3;
    }
}

SlotBatteria& SlotDi(CRecupRigenerativoSect& s, int slot) {
    return slot == kSlotRE ? s.BattRE : slot == kSlotRM ? s.BattRM : s.BattFR;
}

int& IdDelloSlot(CRecupRigenerativoSect& s, int slot) {
    return slot == kSlotRE   ? s.selectedBattTabella
           : slot == kSlotRM ? s.selectedBattRecTabella
                             : s.selectedBattFreddaTabella;
}

ListaBatterie ListaBatterieRigenerativo(const db::Database& macchine, int numeroMacchina, int ruolo) {
    ListaBatterie out;
    if (numeroMacchina <= 0) return out;
    db::Statement st = macchine.prepare(QStringLiteral(
        "SELECT IDBATTERIA, DESCRBATT, RANGHI, CIRCUITI FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND "
        "IDMACCHINA = ? AND TIPOBATTRECUPERO = ? ORDER BY RANGHI, CIRCUITI, PASSOALETTE, MATALETTA, "
        "MATTUBI"));
    if (!st.isValid() || !st.bindAll({int(SezRecuperatoreRigenerativo), numeroMacchina, ruolo})) return out;
    while (st.next())
        out.push_back({st.toInt(1), st.toText(2)});
    return out;
}

namespace {

bool Contiene(const ListaBatterie& l, int id) {
    return id >= 0 && std::any_of(l.begin(), l.end(), [id](const VoceBatteria& v) { return v.id == id; });
}

} // namespace

CSceltaBatterie::CSceltaBatterie(CRecupRigenerativoSect& sezione, IVistaSceltaBatterie* vista,
                                 OpzioniSceltaBatterie opzioni)
    : s_(sezione), vista_(vista), o_(std::move(opzioni)) {}

IVistaSceltaBatterie& CSceltaBatterie::Vista() const {
    static IVistaSceltaBatterie senzaVista;
    return vista_ ? *vista_ : senzaVista;
}

const db::Database& CSceltaBatterie::Macchine() const {
    return o_.macchine ? *o_.macchine : theCatalogoSezioni().Macchine();
}

int CSceltaBatterie::NumeroMacchina() const {
    return s_.Offerta ? s_.Offerta->GetNumeroMacchina(99) : 0;
}

void CSceltaBatterie::Messaggio(int testo) {
    if (s_.Offerta && s_.Offerta->TestMode) return;
    Vista().Messaggio(o_.testi ? o_.testi(testo) : theTextTable.Text(testo));
}

bool CSceltaBatterie::CaricaBatterie() {
    if (s_.Calcolata || o_.ricalcoloMassivo) return false;
    if (GetLineaProdotto() != 2) {
        for (int slot = 0; slot < 3; ++slot) {
            liste_[size_t(slot)].clear();
            Vista().RiempiLista(slot, liste_[size_t(slot)], -1);
        }
        return true;
    }
    const int macchina = NumeroMacchina();
    // The three lists first, then the handlers: each handler takes every
    // combo into the section, so a list not yet refilled would lose its
    // stored id.
    for (int slot = 0; slot < 3; ++slot) {
        ListaBatterie& l = liste_[size_t(slot)];
        l = ListaBatterieRigenerativo(Macchine(), macchina, RuoloDelloSlot(slot));
        int& id = IdDelloSlot(s_, slot);
        if (!Contiene(l, id)) id = l.empty() ? -1 : l.front().id;
        Vista().RiempiLista(slot, l, id);
    }
    for (int slot = 0; slot < 3; ++slot)
        if (IdDelloSlot(s_, slot) >= 0) OnSelchangeBatt(slot);
    return true;
}

void CSceltaBatterie::RiempiDopoCaricamento() {
    if (GetLineaProdotto() != 2) return;
    const int macchina = NumeroMacchina();
    for (int slot = 0; slot < 3; ++slot) {
        ListaBatterie& l = liste_[size_t(slot)];
        l = ListaBatterieRigenerativo(Macchine(), macchina, RuoloDelloSlot(slot));
        int& id = IdDelloSlot(s_, slot);
        if (!Contiene(l, id)) id = -1;
        Vista().RiempiLista(slot, l, id);
    }
    Vista().SezioneAControlli();
    for (int slot = 0; slot < 3; ++slot)
        if (IdDelloSlot(s_, slot) >= 0) OnSelchangeBatt(slot);
}

void CSceltaBatterie::OnSelchangeBatt(int slot) {
    Vista().ControlliASezione();
    if (GetLineaProdotto() == 2) {
        s_.Calcolata = false;
        if (!CaricaBatteria(slot, IdDelloSlot(s_, slot))) {
            s_.Calcolata = false;
            Messaggio(kTestoRigaNonLetta);
        }
    }
    Vista().AvvisaFinestra();
}

bool CSceltaBatterie::CaricaBatteria(int slot, int id) {
    const db::Database& macchine = Macchine();
    infoBattRecupero riga;
    if (infoBattRecupero::CaricaDaCatalogo(macchine, SezRecuperatoreRigenerativo, id, riga)) {
        riga.Valore19 = 4;
        riga.Valore20 = 1;
        SlotBatteria& b = SlotDi(s_, slot);
        b.Riga = riga;
        b.Scelta = true;
        Vista().SezioneAControlli();
        return true;
    }
    // Not a row of the catalogue: when the machine has coils of the kind,
    // the chosen id is not one of them.
    db::Statement tipo = macchine.prepare(QStringLiteral(
        "SELECT IDMACCHINA, SECTTYPE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?"));
    if (tipo.isValid() && tipo.bindAll({int(SezRecuperatoreRigenerativo), NumeroMacchina()}) && tipo.next()) {
        Vista().SvuotaDescrizioni(false);
        Vista().SezioneAControlli();
        s_.SetIdMessaggio(kAvvisoBatteriaNonValida);
        Vista().AggiornaEtichetta();
        s_.Calcolata = false;
        Vista().AvvisaFinestra();
    }
    return false;
}

// ---- After a load ------------------------------------------------------------------------------------

void RiprendiRigenerativoCaricato(CBaseSect& sezione, const OpzioniSceltaBatterie& opzioni) {
    if (sezione.IdSezione != SezRecuperatoreRigenerativo || GetLineaProdotto() != 2) return;
    auto* s = dynamic_cast<CRecupRigenerativoSect*>(&sezione);
    if (!s || !s->Offerta) return;
    // Hint 5, then hint 4 of the form.
    CSceltaBatterie scelta(*s, nullptr, opzioni);
    if (opzioni.ricalcoloMassivo)
        scelta.RiempiDopoCaricamento();
    else
        scelta.CaricaBatterie();
    const bool calcola = opzioni.ricalcoloMassivo ? opzioni.ricalcolaSezioni : s->Offerta->TestMode;
    if (!calcola || (s->Calcolata && !opzioni.ricalcoloMassivo)) return;
    // Within the load: no hint 1137 and no fan update, the load takes the
    // fans again once the unit is complete.
    OpzioniRigenerativo calcolo = opzioni;
    calcolo.ricalcoloMassivo = true;
    CCalcoloRigenerativo(*s, nullptr, calcolo).OnCalcola();
}

} // namespace zan

namespace zan {

void DatiCambiatiRigenerativo(CRecupRigenerativoSect& s) {
    s.Calcolata = false;
    if (s.Offerta) s.Offerta->ResetPrezzo();
}

EsitoSeparatore CambioSeparatoreRigenerativo(CRecupRigenerativoSect& s, int separatore) {
    EsitoSeparatore e;
    s.separatore = short(separatore);
    s.TipoPiega = CRecupRigenerativoSect::TipoPiegaDi(separatore);
    if (s.Offerta) {
        s.Offerta->ResetPrezzo();
        s.Offerta->UpdateVentViews(s.Posizione);
    }
    const CBaseSect* dopo = s.Offerta ? s.Offerta->GetSezioneSuccessiva(s.Posizione, 1) : nullptr;
    const bool umidificatore =
        dopo && (dopo->IdSezione == SezUmidifVapore || dopo->IdSezione == SezUmidifPacco ||
                 dopo->IdSezione == SezUmidifUgelli);
    const double v = s.VelocitaFrontale;
    const auto azzera = [&s] {
        if (!s.Predisp) s.SetIdMessaggio(0);
    };
    if (s.separatore == 0 && v > 2.5 && v <= 3) {
        if (umidificatore)
            azzera();
        else
            s.SetIdMessaggio(102750);
    } else {
        azzera();
    }
    if (s.separatore == 0 && v > 3 && !umidificatore) {
        s.SetIdMessaggio(102755);
        if (s.Offerta) s.Offerta->ResetPrezzo();
        s.Calcolata = false;
        e.nonCalcolata = true;
    }
    e.avviso = s.IdMessaggio;
    return e;
}

} // namespace zan

namespace zan {

bool CalcolaRigenerativiDellUnita(COffer& unita, QStringList* motivi) {
    bool tutte = true;
    for (CBaseSect* b : unita.ListaSezioni) {
        auto* s = b && b->IdSezione == SezRecuperatoreRigenerativo ? dynamic_cast<CRecupRigenerativoSect*>(b)
                                                                   : nullptr;
        if (!s) continue;
        s->Calcolata = false;
        OpzioniSceltaBatterie o;
        CSceltaBatterie(*s, nullptr, o).CaricaBatterie();
        o.ricalcoloMassivo = true;
        CCalcoloRigenerativo c(*s, nullptr, o);
        const EsitoRigenerativo e = c.OnCalcola();
        if (e == EsitoRigenerativo::Calcolata) continue;
        tutte = false;
        if (motivi)
            *motivi << QStringLiteral("section %1: not calculated (%2, text %3)")
                           .arg(s->Posizione)
                           .arg(int(e))
                           .arg(c.UltimoTesto());
    }
    return tutte;
}

} // namespace zan
