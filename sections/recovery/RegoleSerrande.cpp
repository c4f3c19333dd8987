#include "sections/recovery/RegoleSerrande.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {

// Option values the rules name.
constexpr int kAltoSi = 541;                          // option 197: damper on the upper deck
constexpr int kComandoAlto = 542, kComando = 406;     // option 157
constexpr int kSenzaRicircolo = 316;                  // option 121
constexpr int kMontaggio = 242, kMontaggioAlto = 243; // option 91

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

// Steps 1 and 6: a damper on the upper deck takes the upper-deck options.
void serrandaInAlto(Lettura& l, EsitoSerrande& e, int griglia) {
    if (!l.inAlto(griglia)) return;
    l.imposta(griglia, 197, kAltoSi);
    l.imposta(griglia, 92, 245);
    l.imposta(griglia, 91, kMontaggioAlto);
    l.imposta(griglia, 157, kComandoAlto);
    e.ridisegna = true;
}

// Steps 2 and 7: the control option follows the upper-deck option, and a
// unit that is not stacked cannot keep mounting 242. True when a value was
// set (the handler then ends).
bool comandoSerranda(Lettura& l, const COffer& unit, int griglia) {
    const int alto = l.valore(griglia, 197), comando = l.valore(griglia, 157);
    // Damper 1 checks "on the upper deck" first, damper 3 "not on it"; both
    // set the same values, so one order serves.
    if (alto == kAltoSi && comando != kComandoAlto) {
        l.imposta(griglia, 157, kComandoAlto);
        return true;
    }
    if (alto != kAltoSi && comando == kComandoAlto) {
        l.imposta(griglia, 157, kComando);
        return true;
    }
    if (!unit.Verticale && l.valore(griglia, 91) == kMontaggio) {
        l.imposta(griglia, 91, kMontaggioAlto);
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
    if (Q->GetValoreAccessorio(167) != 539) return false;
    if (!(TS && FS && !TR && !FR)) return false;
    const int pS = S.Posizione, pR = R.Posizione, pQ = Q->Posizione;
    return (pS < pQ && pR != pQ) || (pS > pQ && pR < pQ);
}

EsitoSerrande RegolaRicircolo(const COffer& unit) {
    EsitoSerrande e;
    if (!IsRicircoloEscluso(unit)) return e;
    e.imposta = {{2, 158, 543}, {2, 121, kSenzaRicircolo}, {2, 120, 312}};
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
    if (l.valore(2, 121) != kSenzaRicircolo) aggiungi(e, RegolaRicircolo(unit));

    // 4: a change of the recirculation damper changes the exchanger's duty.
    const CBaseSect* Q = unit.GetSezione(unit.PosRipresa);
    const bool piastre = Q && Q->IdSezione == SezRecuperatoreStatico && !unit.Verticale;
    const bool ruota = Q && Q->IdSezione == SezRecuperatoreRotativo && lineaProdotto == 2;
    if ((piastre || ruota) && l.valore(2, 121) != serrande.ultimoValoreRicircolo) e.hintScambiatore = true;

    // 5: damper 2's shut-off follows its recirculation option.
    const int ricircolo = l.valore(2, 121), chiusura = l.valore(2, 158);
    if (ricircolo == kSenzaRicircolo && chiusura != 543) {
        l.imposta(2, 158, 543);
        return fine(e);
    }
    if (ricircolo != kSenzaRicircolo && chiusura == 543 && !l.inAlto(1) && !l.inAlto(3)) {
        l.imposta(2, 158, 408);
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
    if (!d2 || d2->GetValoreAccessorio(121) != kSenzaRicircolo) aggiungi(e, RegolaRicircolo(unit));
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

void ApplicaGriglie(const EsitoSerrande& esito, const std::array<IGrigliaPagina*, 3>& griglie) {
    auto griglia = [&](int n) { return n >= 1 && n <= 3 ? griglie[size_t(n - 1)] : nullptr; };
    for (const ImpostaSerranda& s : esito.sblocca)
        if (IGrigliaPagina* g = griglia(s.griglia)) g->SbloccaAccessorio(s.opzione, 0);
    for (const ImpostaSerranda& s : esito.imposta)
        if (IGrigliaPagina* g = griglia(s.griglia)) g->SetValoreAccessorio(s.opzione, s.valore);
}

} // namespace zan
