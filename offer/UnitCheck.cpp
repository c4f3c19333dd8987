#include "offer/UnitCheck.h"

#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zan {

namespace {

constexpr int kMaxRiavvii = 10;

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}
bool isUmidificatore(const CBaseSect* s) {
    return s && s->IdSezione >= SezUmidifVapore && s->IdSezione <= SezUmidifUgelli;
}
// An absolute filter that asks for an inspection section behind it.
bool isFiltroConIspezione(const CBaseSect* s) {
    return isTipo(s, SezFiltroAssoluto) && s->GetValoreAccessorio(14) == 37;
}
bool contiene(const std::vector<CBaseSect*>& v, const CBaseSect* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
// A plenum the check placed in front of a fan.
bool isPlenumAutomatico(const CBaseSect* s) {
    return isTipo(s, SezPlenum) && s->Aspirazione != 0;
}
// A housed fan or a plug fan (fan kinds 1 and 2; 3 is the B variant and the EC series).
bool isVentilatore12(const CBaseSect* s) {
    return isTipo(s, SezVentilatore) && (s->TipoVentilatore == 1 || s->TipoVentilatore == 2);
}
// A section in front of which a fan gets no plenum of its own: mixing
// boxes, multizone, plenum, recovery and inspection sections.
bool chiudePlenum(const CBaseSect* s) {
    switch (s->IdSezione) {
    case SezCameraMiscela2:
    case SezCameraMiscela3:
    case SezMultizona:
    case SezPlenum:
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
    case SezIspezione:
        return true;
    case SezCameraMiscela: {
        const int v = s->GetValoreAccessorio(26);
        return v == 62 || v == 473 || v == 61 || v == 9999;
    }
    default:
        return false;
    }
}

// One transport module of a deck.
struct infoMod {
    double lunghezza = 0;
    int sezioni = 0;
    bool sopra = false;
    int inizio = 0, fine = 0;
};

// How a deck pass of the module split ended.
enum class EsitoPiano {
    Chiuso,    // every module of the deck closed
    NonValida, // a section is not valid: the check ends
    Riavvia,   // a junction set the upper deck apart: the split starts again
};

// One run of the check on a unit.
class Controllo {
public:
    Controllo(COffer& offer, IModificaSezioni& modifica, int linea)
        : o_(offer), m_(modifica), linea2_(linea == 2) {}
    EsitoControllo Esegui();

private:
    // ---- helpers ----
    CBaseSect* sezione(int i) const { return i < 0 ? nullptr : o_.GetSezione(i); }
    // An automatic section goes when the return line allows it.
    void cancella(int i) {
        if (o_.RemoveRipresa(i, false)) m_.EliminaSezione(i);
    }
    // Not one of the junctions (inspections) the user placed.
    bool automatica(const CBaseSect* s, bool giunzione) const {
        return !contiene(giunzione ? o_.GiunzioniExtra : o_.IspezioniExtra, s);
    }
    // The heat recovery at the deck change that junctions keep apart from
    // its neighbours (a mixing box counts in a stacked unit).
    bool isRecupero(const CBaseSect* s) const {
        return isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo) ||
               (isTipo(s, SezCameraMiscela3) && o_.Verticale);
    }
    // A neighbour of the heat recovery that needs a junction between them.
    bool vuoleGiunzione(CBaseSect* s) const {
        if (!s || isTipo(s, SezGiunzione)) return false;
        return isTipo(s, SezPlenumVuoto) || s->GetLunghezza() > (linea2_ ? -1 : 20);
    }
    CBaseSect* giunzione(int index, bool onTop) { return InserisciGiunzione(o_, m_, index, onTop); }
    // A junction at the index whose deck (and its companion's) is set.
    void giunzioneSulPiano(int index, bool sopra) {
        if (CBaseSect* g = giunzione(index, sopra)) {
            g->SetOnTop(sopra);
            if (g->Gemella) g->Gemella->SetOnTop(sopra);
        }
        o_.UpdateIspezioni();
    }
    bool troppoLungo(double l) const { return linea2_ ? l >= maxModulo_ : l > maxModulo_; }

    // ---- the steps, in the order they run ----
    void RimuoviAutomatiche();
    void RicaricaGruppi();
    void LimiteModulo();
    void GiunzioniRecupero();
    void IspezioniFiltri(bool soloMancanti = false);
    void PlenumVentilatori();
    bool PlenumDavanti(CBaseSect* F);
    void GiunzioniPlenum();
    void GiunzioniGruppiVentilatori();
    bool DividiModuli();
    EsitoPiano PassoPiano(bool sopra, int k, std::vector<infoMod>& moduli);
    bool GiunzioneNelModulo(const infoMod& m, int k);

    COffer& o_;
    IModificaSezioni& m_;
    const bool linea2_;
    double maxModulo_ = 0, maxLargo_ = 0;
    bool plenumVoluto_ = false;
};

EsitoControllo Controllo::Esegui() {
    if (!DaControllare(o_)) return EsitoControllo::NonEseguito;
    o_.PuntoInserimento = -1;
    if (!o_.IsSezioniCalcolate()) {
        // Nothing else is placed or removed until every section is
        // calculated: lengths and module split need them all.
        IspezioniFiltri(true);
        o_.UpdateIspezioni();
        return EsitoControllo::SoloIspezioni;
    }
    RimuoviAutomatiche();
    RicaricaGruppi();
    if (!o_.DisegnoProduzione && o_.IsSezioniCalcolate() && !o_.PreparaSezioni())
        return EsitoControllo::Interrotto;
    LimiteModulo();
    GiunzioniRecupero();
    IspezioniFiltri();
    PlenumVentilatori();
    // Without junctions or a machine model the modules are not split.
    o_.UpdateIspezioni();
    if (o_.AUTOGIUNZIONE == 0 && o_.IDMacchina != -1) {
        if (plenumVoluto_) GiunzioniPlenum();
        GiunzioniGruppiVentilatori();
        if (!DividiModuli()) return EsitoControllo::Interrotto;
    }
    o_.CalcLunghezzaMacchina();
    return EsitoControllo::Completato;
}

// The automatic inspections and junctions go (an inspection behind a filter
// that asks for one stays), so do the plenums placed in front of fans and
// every automatic junction before a humidifier.
void Controllo::RimuoviAutomatiche() {
    o_.UpdateIspezioni();
    {
        const std::vector<cip> lista = o_.GetIspezioni();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
            const int i = it->indice;
            const CBaseSect* p = sezione(i - 1);
            if (isTipo(p, SezGiunzione)) p = sezione(i - 2);
            if (isFiltroConIspezione(p)) continue;
            if (it->standard && automatica(sezione(i), false)) cancella(i);
        }
    }
    o_.UpdateIspezioni();
    {
        const std::vector<cip> lista = o_.GetGiunzioni();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it)
            if (it->standard && automatica(sezione(it->indice), true)) cancella(it->indice);
    }
    for (int i = o_.GetNumSezioni() - 1; i >= 0; --i)
        if (isPlenumAutomatico(sezione(i))) cancella(i);
    // The user's junctions stay where the user put them.
    for (int i = o_.GetNumSezioni() - 1; i >= 0; --i) {
        const CBaseSect* s = sezione(i);
        if (isTipo(s, SezGiunzione) && automatica(s, true) && isUmidificatore(sezione(i + 1))) cancella(i);
    }
    o_.UpdateIspezioni();
}

// The section groups are loaded again.
void Controllo::RicaricaGruppi() {
    for (CBaseSect* s : o_.ListaSezioni) {
        s->IdGruppo = -1;
        s->IndiceGruppo = -1;
        s->FineGruppo = 0;
        s->FineGruppoInverso = 0;
        s->MembroGruppo = 0;
        s->LunghezzaGruppo = 0;
        s->QuotaLunghezzaGruppo = 0;
        s->ValoreGruppo = 0;
        s->TestoGruppo.clear();
    }
    for (CBaseSect* s : o_.ListaSezioni)
        if (s->IdGruppo <= 0) o_.LoadGruppiSezioni(s);
}

// The module limit for the unit's outer width.
void Controllo::LimiteModulo() {
    if (linea2_) o_.LunghezzaMaxModuloStretto = o_.LunghezzaMaxModuloLargo = 0;
    const int larghezza = o_.GetBase(99) + o_.GetSpessorePareti(-1);
    maxModulo_ =
        larghezza > o_.LarghezzaSogliaModulo ? o_.LunghezzaMaxModuloLargo : o_.LunghezzaMaxModuloStretto;
    o_.LunghezzaMaxModulo = int(maxModulo_);
    maxLargo_ = o_.LunghezzaMaxModuloLargo;
}

// Junctions around a plate or rotary recovery (or the mixing box of a
// stacked unit) at the deck change, and around a mixing box too long for
// one module on a single-deck unit.
void Controllo::GiunzioniRecupero() {
    if (isRecupero(sezione(o_.PosRipresa))) {
        // The first upper-deck section after it.
        if (int i = o_.GetPrimaSopraMandata(); i != -1) {
            CBaseSect* s = sezione(i);
            for (int k = 2; s && !s->OnTop; ++k)
                s = sezione(i + k);
            if (s && vuoleGiunzione(s)) {
                giunzione(s->GetPosizione() - 1, true);
                o_.UpdateIspezioni();
            }
        }
        // The section after it on its deck.
        if (CBaseSect* r = sezione(o_.PosRipresa);
            o_.PosRipresa < o_.GetNumSezioni() - 1 && vuoleGiunzione(r->GetSezioneSuccessiva(1, false)))
            giunzioneSulPiano(o_.PosRipresa + 1, false);
        // The last upper-deck section before it.
        if (int i = o_.GetUltimaSopraRipresa(); i != -1) {
            CBaseSect* s = sezione(i);
            for (int k = 2; s && !s->OnTop; ++k)
                s = sezione(i - k);
            if (s && vuoleGiunzione(s)) giunzioneSulPiano(s->GetPosizione(), true);
        }
        // The last lower-deck section before it.
        if (int i = o_.GetUltimaSottoRipresa(); i != -1 && vuoleGiunzione(sezione(i)))
            giunzioneSulPiano(i + 1, false);
        o_.UpdatePosizioniSezioni(false);
    } else if (CBaseSect* m = sezione(o_.PosRipresa);
               isTipo(m, SezCameraMiscela3) && !o_.Verticale && m->GetLunghezza() > maxLargo_) {
        if (vuoleGiunzione(m->GetSezioneSuccessiva(1, false))) giunzioneSulPiano(o_.PosRipresa + 1, false);
        if (int i = o_.GetUltimaSottoRipresa(); i != -1 && vuoleGiunzione(sezione(i)))
            giunzioneSulPiano(i + 1, false);
    }
}

// An inspection and a junction behind each filter that asks for them; with
// `soloMancanti` (the automatic junctions were not removed first) a filter
// already followed by a junction gets none.
void Controllo::IspezioniFiltri(bool soloMancanti) {
    std::vector<std::pair<int, bool>> nuove;
    for (int p = 1; p < o_.GetNumSezioni() + 1; ++p) {
        const CBaseSect* f = sezione(p - 1);
        if (!isFiltroConIspezione(f)) continue;
        const CBaseSect* s = sezione(p);
        if (isTipo(s, SezIspezione)) continue;
        if (isTipo(s, SezGiunzione) && isTipo(sezione(p + 1), SezIspezione)) continue;
        nuove.emplace_back(p, f->OnTop != 0);
    }
    for (auto it = nuove.rbegin(); it != nuove.rend(); ++it)
        InserisciIspezione(o_, m_, it->first, it->second);
    for (int i = 0; i < o_.GetNumSezioni(); ++i) {
        const CBaseSect* f = sezione(i);
        if (!isFiltroConIspezione(f)) continue;
        if (soloMancanti && isTipo(sezione(i + 1), SezGiunzione)) {
            ++i;
            continue;
        }
        giunzione(i + 1, f->OnTop != 0);
        o_.UpdateIspezioni();
        ++i;
    }
}

// A plenum in front of each fan that asks for one, in two passes; a pass
// ends with its first change.
void Controllo::PlenumVentilatori() {
    for (int passo = 0; passo < 2; ++passo) {
        for (int i = 0; i < o_.GetNumSezioni(); ++i)
            if (isTipo(sezione(i), SezVentilatore) && PlenumDavanti(sezione(i))) break;
        o_.UpdateIspezioni();
        o_.CalcLunghezzaMacchina();
    }
}

// The plenum in front of one fan placed, or an automatic one it no longer
// wants deleted: true when the unit changed.
bool Controllo::PlenumDavanti(CBaseSect* F) {
    const int rip = o_.PosRipresa;
    bool lato = F->Orientamento != 0;
    if (o_.Verticale && F->GetPosizione() - 1 <= rip) lato = !lato;
    const int o51 = F->GetValoreAccessorio(51), o209 = F->GetValoreAccessorio(209);
    CBaseSect* P = nullptr;
    bool inserisci = false;
    if (!((o51 == 478 || !lato || o_.Verticale) && o209 == 583)) {
        if (o209 != 583) plenumVoluto_ = true;
        P = F->GetSezionePrecedente(1, true);
        if (!P && F->GetPosizione() == o_.GetPrimaPosMandataSopra()) P = sezione(rip);
        if (P) {
            if (o209 != 583 && !F->IsPrimaSezione() && !isTipo(P, SezPlenum))
                inserisci = true;
            else
                inserisci = !chiudePlenum(P);
        }
    }
    if (inserisci) {
        const bool recupero = isRecupero(P);
        const int dopoP = P->GetPosizione();
        if (CBaseSect* pl = m_.InserisciSezione(SezPlenum, dopoP)) {
            if (o_.IDMacchina >= 0) pl->SetMacchina(o_.IDMacchina);
            pl->MarcheExtra = {false, false};
            pl->IsSezRipresa = F->IsSezRipresa;
            pl->VentilatoreRipresa = F->VentilatoreRipresa;
            pl->SetOnTop(F->OnTop != 0);
            pl->Aspirazione = 1;
            pl->GetLunghezza();
        }
        if (recupero) {
            o_.UpdateIspezioni();
            giunzione(dopoP, false);
        }
        return true;
    }
    // An automatic plenum the fan no longer wants goes.
    if (o51 == 478 || lato) return false;
    CBaseSect* Q = F->GetSezionePrecedente(1, true);
    if (isPlenumAutomatico(Q) && (!Q->GetSezionePrecedente(1, false) || o209 == 583)) {
        m_.EliminaSezione(Q->GetPosizione() - 1);
        return true;
    }
    return false;
}

// A plenum in front of a fan starts a module of its own, and a fan's
// discharge plenum ends the fan's module.
void Controllo::GiunzioniPlenum() {
    std::vector<CBaseSect*> plenum, vuoti;
    for (int i = 1; i < o_.GetNumSezioni(); ++i) {
        if (isPlenumAutomatico(sezione(i))) plenum.push_back(sezione(i));
        if (isTipo(sezione(i), SezPlenumVuoto)) vuoti.push_back(sezione(i));
    }
    for (CBaseSect* pl : plenum) {
        CBaseSect* dopo = pl->GetSezioneSuccessiva(1, true);
        if (dopo && !isVentilatore12(dopo)) continue;
        if (CBaseSect* prima = pl->GetSezionePrecedente(1, false)) {
            if (!isTipo(prima, SezGiunzione)) {
                giunzione(pl->GetPosizione() - 1, false);
                o_.UpdateIspezioni();
            }
        } else if (pl->GetPosizione() == o_.GetPrimaSottoMandata() + 1 &&
                   isRecupero(sezione(o_.PosRipresa))) {
            giunzioneSulPiano(o_.PosRipresa + 1, false);
        }
    }
    for (CBaseSect* pv : vuoti) {
        if (pv->IsUltimaSezione() || !isVentilatore12(pv->GetSezionePrecedente(1, true))) continue;
        CBaseSect* dopo = pv->GetSezioneSuccessiva(1, false);
        if (!dopo || isTipo(dopo, SezGiunzione)) continue;
        giunzione(pv->GetPosizione(), pv->OnTop != 0);
        o_.UpdateIspezioni();
    }
}

// A twin-fan group with its plenum longer than a module gets a junction
// beside the fan.
void Controllo::GiunzioniGruppiVentilatori() {
    bool inserita = false;
    double L = 0;
    for (int i = 0; i < o_.GetNumSezioni(); ++i) {
        CBaseSect* s = sezione(i);
        if (i > 0 && isPlenumAutomatico(s)) {
            L = s->GetLunghezza();
            continue;
        }
        if (isTipo(s, SezGiunzione)) {
            L = 0;
            continue;
        }
        if (!isTipo(s, SezVentilatore) || s->TipoVentilatore != 2 || L <= 0) continue;
        L += s->GetLunghezza();
        const bool indietro = s->CodiciLayout[0] == 3 || s->CodiciLayout[1] == 3;
        if (!indietro) {
            CBaseSect* dopo = s->GetSezioneSuccessiva(1, false);
            if (dopo && !isTipo(dopo, SezGiunzione) &&
                !(isTipo(dopo, SezPlenumVuoto) && dopo->GetLunghezza() == 0) &&
                dopo->GetLunghezza() + L > maxLargo_) {
                giunzione(i + 1, s->OnTop != 0);
                inserita = true;
                ++i;
            }
        } else if (CBaseSect* prima = s->GetSezionePrecedente(1, false);
                   prima && !isTipo(prima, SezGiunzione) && prima->GetLunghezza() + L > maxLargo_) {
            giunzione(i, s->OnTop != 0);
            inserita = true;
            ++i;
        }
    }
    if (inserita) {
        o_.UpdateIspezioni();
        o_.CalcLunghezzaMacchina();
    }
}

// The module split: a junction where a module is too long, at most ten
// restarts. False when a section is not valid.
bool Controllo::DividiModuli() {
    for (int k = 1;; ++k) {
        std::vector<infoMod> moduli;
        std::vector<bool> ponti{false};
        if (o_.HasSezioniSopra()) ponti.push_back(true);
        EsitoPiano esito = EsitoPiano::Chiuso;
        for (const bool sopra : ponti) {
            esito = PassoPiano(sopra, k, moduli);
            if (esito != EsitoPiano::Chiuso) break;
        }
        if (esito == EsitoPiano::NonValida) return false;
        if (esito == EsitoPiano::Riavvia) continue;
        bool riavvia = false, lungo = false;
        for (const infoMod& m : moduli) {
            if (!troppoLungo(m.lunghezza)) continue;
            lungo = true;
            if (m.sezioni <= 1) continue;
            if ((riavvia = GiunzioneNelModulo(m, k))) break;
        }
        // A junction placed starts the split again. A module still too long
        // without one is tried again (the sections allow more split points
        // on later runs), while fewer than ten restarts have happened.
        if (riavvia) continue;
        if (!lungo || k - 1 >= kMaxRiavvii) return true;
    }
}

// The modules of one deck on run k of the split.
EsitoPiano Controllo::PassoPiano(bool sopra, int k, std::vector<infoMod>& moduli) {
    const double profilo2 = 2.0 * o_.GetProfiloSerie(-1);
    const int rip = o_.PosRipresa;
    // A mixing box at the deck change of an unstacked unit: its upper part
    // may be a module of its own.
    CBaseSect* recupero = sezione(rip);
    const bool miscela = isTipo(recupero, SezCameraMiscela3) && !o_.Verticale;
    const int n = o_.GetNumSezioni();
    int i0 = 0;
    while (i0 < n && (sezione(i0)->OnTop != 0) != sopra)
        ++i0;
    if (i0 >= n) return EsitoPiano::Chiuso;
    const int primaSopra = o_.GetPrimaSopraMandata();
    bool sopraSeparata = false;
    infoMod m;
    m.sopra = sopra;
    m.inizio = i0;
    bool aperto = false;
    // Closes the module at i. On the first run an upper-deck module too long
    // gets a junction at the first upper-deck section after the deck change,
    // and the split starts again.
    auto chiudi = [&](int i) {
        m.fine = i;
        moduli.push_back(m);
        CBaseSect* primo = sezione(primaSopra);
        if (k == 1 && sopra && troppoLungo(m.lunghezza) && primo && primaSopra != i &&
            !isTipo(primo, SezGiunzione) && primo->GetLunghezza() > 40) {
            giunzione(primaSopra, true);
            o_.UpdateIspezioni();
            sopraSeparata = true;
        }
        m = infoMod{};
        m.sopra = sopra;
        m.inizio = i;
        aperto = false;
    };
    for (int i = i0; i < n; ++i) {
        CBaseSect* s = sezione(i);
        if (sopra && i == rip) {
            // The deck change ends the upper deck's module at once.
            chiudi(i);
            if (sopraSeparata) return EsitoPiano::Riavvia;
            continue;
        }
        if ((s->OnTop != 0) != sopra) continue;
        if (s->IsPrimaSezione() && i != primaSopra) m.inizio = i;
        if (!s->IsValida()) return EsitoPiano::NonValida;
        double l = s->GetLunghezza();
        bool forzata = (o_.Verticale && i == rip) ||
                       (o_.Sovrapposta && o_.PosSovrapposta != -1 && i == o_.PosSovrapposta);
        if (miscela && i == rip && l > maxLargo_) {
            l = recupero->GetLunghezzaPianoB();
            forzata = true;
        }
        m.lunghezza += l;
        aperto = true;
        if (miscela && i == rip + 1 &&
            recupero->GetLunghezza() - recupero->GetLunghezzaPianoB() - profilo2 > maxLargo_) {
            m.lunghezza += recupero->GetLunghezzaPianoA();
            ++m.sezioni;
        }
        if (!linea2_) {
            if (l > 0) ++m.sezioni;
        } else if (isTipo(s, SezPlenumVuoto) && l <= 0) {
            --m.sezioni;
        } else if (l >= 0) {
            ++m.sezioni;
        }
        if (isTipo(s, SezGiunzione) || forzata) {
            if (!linea2_ && !forzata) --m.sezioni;
            chiudi(i);
            if (sopraSeparata) return EsitoPiano::Riavvia;
            // A forced end of a stacked unit belongs to the next module as
            // well.
            if (forzata && o_.Verticale) {
                m.lunghezza = l;
                aperto = true;
            }
        }
    }
    if (aperto) {
        m.lunghezza += profilo2;
        chiudi(n - 1);
    }
    return sopraSeparata ? EsitoPiano::Riavvia : EsitoPiano::Chiuso;
}

// A junction where a section of a module too long allows the module to end
// on run k: true when one was placed.
bool Controllo::GiunzioneNelModulo(const infoMod& m, int k) {
    for (int i = m.inizio; i <= m.fine; ++i) {
        CBaseSect* s = sezione(i);
        // A junction never divides a module (a module may start on one).
        if ((s->OnTop != 0) != m.sopra || isTipo(s, SezGiunzione)) continue;
        int j = i + 1;
        while (j <= m.fine && (sezione(j)->OnTop != 0) != m.sopra)
            ++j;
        CBaseSect* dopo = j <= m.fine ? sezione(j) : nullptr;
        if (s->CanSplitModulo(m.lunghezza, k) && !isTipo(dopo, SezGiunzione)) {
            giunzione(dopo ? j : i + 1, m.sopra);
            o_.UpdateIspezioni();
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

// The inspection test of every absolute filter of the unit, run again.
void TestaIspezioni(COffer& offer) {
    for (CBaseSect* s : offer.ListaSezioni)
        if (auto* f = dynamic_cast<CFiltriAssoluti*>(s)) f->CheckIspezione();
}

} // namespace

SospensioneTestIspezione::SospensioneTestIspezione(COffer& offer)
    : offer_(offer), prima_(std::exchange(offer.SospendiTestIspezione, true)) {
    if (!prima_) TestaIspezioni(offer_);
}

SospensioneTestIspezione::~SospensioneTestIspezione() {
    offer_.SospendiTestIspezione = prima_;
    if (!prima_) TestaIspezioni(offer_);
}

bool DaControllare(COffer& offer) {
    const SospensioneTestIspezione sospesa(offer);
    // The check runs on a calculated unit: coils an edit (a move to the
    // other deck, a new size) left not calculated are calculated first.
    CalcolaBatterieDellUnita(offer);
    if (offer.GetNumSezioni() == 0) return false;
    return offer.IsSezioniCalcolate() ||
           std::any_of(offer.ListaSezioni.begin(), offer.ListaSezioni.end(), isFiltroConIspezione);
}

EsitoControllo ControllaIspezioni(COffer& offer, IModificaSezioni& modifica, int lineaProdotto) {
    const SospensioneTestIspezione sospesa(offer);
    return Controllo(offer, modifica, lineaProdotto).Esegui();
}

CBaseSect* InserisciGiunzione(COffer& offer, IModificaSezioni& modifica, int index, bool onTop) {
    // The section the junction takes its deck from.
    CBaseSect* prev = offer.GetSezionePrecedente(index + 1, 1);
    const int fineSopra = offer.GetUltimaSopraRipresa();
    if (onTop && prev && !prev->OnTop && fineSopra != -1 && index != fineSopra + 1) {
        for (int i = prev->GetPosizione() - 2; i >= 0 && prev && !prev->OnTop; --i)
            prev = offer.GetSezione(i);
        if (prev && !prev->OnTop) prev = nullptr;
    }
    CBaseSect* g = modifica.InserisciSezione(SezGiunzione, index == 0 ? -1 : index);
    if (g) {
        g->Trascinabile = 0;
        g->MenuContestuale = 0;
        g->Selezionabile = 0;
        if (offer.IDMacchina >= 0) g->SetMacchina(offer.IDMacchina);
        g->SetOnTop(prev && prev->OnTop);
        if (onTop) g->SetOnTop(true);
    }
    return g;
}

CBaseSect* InserisciIspezione(COffer& offer, IModificaSezioni& modifica, int index, bool onTop) {
    CBaseSect* s = modifica.InserisciSezione(SezIspezione, index);
    if (s) {
        // Unlike a junction, it stays a section the user can pick, drag and
        // delete in the unit view: only its placement marks it automatic.
        s->MarcheExtra = {false, false};
        s->SetOnTop(onTop);
        if (offer.IDMacchina >= 0) s->SetMacchina(offer.IDMacchina);
    }
    return s;
}

// ---- Edits on the unit itself ----------------------------------------------------------

bool LasciaTemplateRegolazione(COffer& offer, int tipo, int lineaProdotto) {
    const bool mantiene = tipo == SezCameraMiscela ||
                          (tipo >= SezFiltroCarbone && tipo <= SezFiltroRotativo) || tipo == SezPlenum ||
                          tipo == SezSilenziatore || tipo == SezGiunzione || tipo == SezRegolazioneExtra;
    if (lineaProdotto != 2 || mantiene || !offer.REGOLAZIONE) return false;
    offer.REGOLAZIONE = 0;
    offer.IDTEMPLATE = -1;
    offer.IDTEMPLATERIGA = -1;
    return true;
}

CBaseSect* CModificaSezioniUnita::InserisciSezione(int tipo, int index) {
    LasciaTemplateRegolazione(offer_, tipo, linea_);
    CBaseSect* s = offer_.AddSezione(unsigned(tipo), index);
    if (s) offer_.UpdatePosizioniSezioni(false);
    return s;
}

void CModificaSezioniUnita::EliminaSezione(int index) {
    if (index < 0 || index >= offer_.GetNumSezioni()) return;
    offer_.RemoveSezione(index);
    offer_.RemoveRipresa(index, true);
    offer_.ResetPrezzo();
}

} // namespace zan
