#include "sections/recovery/RegoleSerrande.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"

namespace zan {

namespace {

using namespace opzserr;

// The fans the recirculation rule reads: the last supply fan and the last
// other fan of the unit, in unit order.
struct Ventilatori {
    const CBaseSect* mandata = nullptr;
    const CBaseSect* ripresa = nullptr;
};

Ventilatori ultimiVentilatori(const COffer& unit) {
    Ventilatori v;
    for (const CBaseSect* s : unit.ListaSezioni) {
        if (!s || s->IdSezione != SezVentilatore) continue;
        (s->VentilatoreRipresa ? v.ripresa : v.mandata) = s;
    }
    return v;
}

// The rules read each damper's values with the ones already set in this
// answer laid over them: a later step sees what an earlier one set.
class Lettura {
public:
    Lettura(const SerrandePagina& s, EsitoSerrande& e) : s_(s), e_(e) {}
    int valore(int griglia, int opzione) const {
        for (auto it = e_.imposta.rbegin(); it != e_.imposta.rend(); ++it)
            if (it->griglia == griglia && it->opzione == opzione) return it->valore;
        const CBaseSect* d = s_[griglia];
        return d ? d->GetValoreAccessorio(opzione) : -1;
    }
    bool inAlto(int griglia) const {
        const CBaseSect* d = s_[griglia];
        return d && d->OnTop != 0;
    }
    void imposta(int griglia, int opzione, int valore) { e_.imposta.push_back({griglia, opzione, valore}); }

private:
    const SerrandePagina& s_;
    EsitoSerrande& e_;
};

void aggiungi(EsitoSerrande& a, const EsitoSerrande& b) {
    a.sblocca.insert(a.sblocca.end(), b.sblocca.begin(), b.sblocca.end());
    a.imposta.insert(a.imposta.end(), b.imposta.begin(), b.imposta.end());
    a.ridisegna = a.ridisegna || b.ridisegna;
}

// Steps 1 and 6: a damper whose section part lies on the upper deck has
// no damper there, no grille, no joint and no control.
void serrandaInAlto(Lettura& l, EsitoSerrande& e, int griglia) {
    if (!l.inAlto(griglia)) return;
    l.imposta(griglia, ModelloSerranda, Nessuna);
    l.imposta(griglia, Giunto, GiuntoNo);
    l.imposta(griglia, GrigliaProtezione, GrigliaNo);
    l.imposta(griglia, Comando, ComandoNessuno);
    e.ridisegna = true;
}

// Steps 2 and 7: the control follows the damper (none without a damper, an
// actuator once a damper is chosen again), and a unit that is not stacked
// takes no grille. True when a value was set (the handler then ends).
bool comandoSerranda(Lettura& l, const COffer& unit, int griglia) {
    const int modello = l.valore(griglia, ModelloSerranda), comando = l.valore(griglia, Comando);
    // Damper 1 tests "no damper" first and damper 3 "a damper" first: the
    // two cannot both hold, so one order serves both.
    if (modello == Nessuna && comando != ComandoNessuno) {
        l.imposta(griglia, Comando, ComandoNessuno);
        return true;
    }
    if (modello != Nessuna && comando == ComandoNessuno) {
        l.imposta(griglia, Comando, ComandoServo);
        return true;
    }
    if (!unit.Verticale && l.valore(griglia, GrigliaProtezione) == GrigliaSi) {
        l.imposta(griglia, GrigliaProtezione, GrigliaNo);
        return true;
    }
    return false;
}

EsitoSerrande fine(EsitoSerrande e) {
    e.ridisegna = true;
    return e;
}

} // namespace

bool IsRicircoloEscluso(const COffer& unit) {
    const CBaseSect* Q = unit.GetSezione(unit.PosRipresa);
    if (!Q) return false;
    const Ventilatori v = ultimiVentilatori(unit);
    if (!v.mandata || !v.ripresa) return false;
    const CBaseSect& S = *v.mandata;
    const CBaseSect& R = *v.ripresa;
    const bool TS = S.OnTop != 0, FS = S.FlagLivello != 0;
    const bool TR = R.OnTop != 0, FR = R.FlagLivello != 0;
    if (Q->IdSezione == SezRecuperatoreStatico) return !unit.Verticale && !FR && (TR || TS != FS);
    if (Q->GetValoreAccessorio(opzrec::Disposizione) != 539) return false;
    if (!(TS && FS && !TR && !FR)) return false;
    const int pS = S.Posizione, pR = R.Posizione, pQ = Q->Posizione;
    return (pS < pQ && pR != pQ) || (pS > pQ && pR < pQ);
}

EsitoSerrande RegolaRicircolo(const COffer& unit) {
    EsitoSerrande e;
    if (!IsRicircoloEscluso(unit)) return e;
    e.imposta = {
        {2, ComandoRicircolo, ComandoRicircoloNessuno}, {2, Ricircolo, RicircoloNo}, {2, Opzione120, 312}};
    e.ridisegna = true;
    return e;
}

EsitoSerrande OnAccessorioCambiato(const COffer& unit, const SerrandePagina& serrande, int lineaProdotto) {
    EsitoSerrande e;
    e.azzeraPrezzo = true;
    Lettura l(serrande, e);

    // 1-2: damper 1.
    serrandaInAlto(l, e, 1);
    if (comandoSerranda(l, unit, 1)) return fine(e);

    // 3: the recirculation rule.
    if (l.valore(2, Ricircolo) != RicircoloNo) aggiungi(e, RegolaRicircolo(unit));

    // 4: a change of the recirculation damper changes the exchanger's duty.
    const CBaseSect* Q = unit.GetSezione(unit.PosRipresa);
    const bool piastre = Q && Q->IdSezione == SezRecuperatoreStatico && !unit.Verticale;
    const bool ruota = Q && Q->IdSezione == SezRecuperatoreRotativo && lineaProdotto == 2;
    if ((piastre || ruota) && l.valore(2, Ricircolo) != serrande.ultimoValoreRicircolo)
        e.hintScambiatore = true;

    // 5: damper 2's control follows the damper.
    const int ricircolo = l.valore(2, Ricircolo), comando = l.valore(2, ComandoRicircolo);
    if (ricircolo == RicircoloNo && comando != ComandoRicircoloNessuno) {
        l.imposta(2, ComandoRicircolo, ComandoRicircoloNessuno);
        return fine(e);
    }
    if (ricircolo != RicircoloNo && comando == ComandoRicircoloNessuno && !l.inAlto(1) && !l.inAlto(3)) {
        l.imposta(2, ComandoRicircolo, ComandoRicircoloServo);
        return fine(e);
    }

    // 6-7: damper 3.
    serrandaInAlto(l, e, 3);
    if (comandoSerranda(l, unit, 3)) return fine(e);
    // 8: nothing more (a repaint asked by an upper-deck step stays asked).
    return e;
}

EsitoSerrande OnAccoppiamento(const COffer& unit, const SerrandePagina& serrande) {
    EsitoSerrande e;
    e.sblocca.push_back({2, 152, 0});
    const CBaseSect* d2 = serrande[2];
    if (!d2 || d2->GetValoreAccessorio(Ricircolo) != RicircoloNo) aggiungi(e, RegolaRicircolo(unit));
    e.aggiornaVentilatori = true;
    e.ridisegna = true;
    return e;
}

EsitoSerrande FormattazioneSerrande::OnHint(long hint) {
    EsitoSerrande e;
    switch (hint) {
    case 4:
        e.aggiornaValori = true;
        break;
    case 5:
        e.aggiornaValori = true;
        salta_ = true;
        break;
    case 3:
        if (salta_)
            salta_ = false;
        else
            e.riformatta = true;
        break;
    default:
        break;
    }
    return e;
}

SerrandePagina SerrandeDi(const CRecuperatoreSect& sezione) {
    SerrandePagina p;
    for (int n = 1; n <= 3; ++n)
        p.serranda[size_t(n - 1)] = sezione.Serrande.Serranda(n);
    if (const CSerrandeSect* d2 = sezione.Serrande.Serranda(2)) p.ultimoValoreRicircolo = d2->UltimoValore;
    return p;
}

void ApplicaGriglie(const EsitoSerrande& esito, const std::array<IGrigliaPagina*, 3>& griglie) {
    auto griglia = [&](int n) { return n >= 1 && n <= 3 ? griglie[size_t(n - 1)] : nullptr; };
    for (const ImpostaSerranda& s : esito.sblocca)
        if (IGrigliaPagina* g = griglia(s.griglia)) g->SbloccaAccessorio(s.opzione, 0);
    for (const ImpostaSerranda& s : esito.imposta)
        if (IGrigliaPagina* g = griglia(s.griglia)) g->SetValoreAccessorio(s.opzione, s.valore);
}

} // namespace zan
