/*
 * Keeps the wheel's options, seasons, efficiency, diameter, flows and dampers consistent when one
 * of them or the unit changes. Section fields and option rows are written at once, while damper
 * values, hints and the request for a selection are only collected in the returned EsitoRotativo
 * for the caller to carry out. Options 171 and 207 link many of the rules: the fan position rules
 * can lock them at their no-filter values, and when both hold those values six further options are
 * locked too. Rules mostly unlock first and then decide, so running one again settles on the
 * current state.
 */
#include "sections/recovery/rotary/RegoleRotativo.h"

#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <algorithm>

namespace zan::regolerot {

namespace {

using namespace opzrot;

// The filter-related options a wheel without both filters locks, with the
// values they take then.
constexpr std::pair<int, int> kAccessoriFiltri[] = {{172, 461}, {173, 465}, {174, 468},
                                                    {175, 471}, {196, 531}, {203, 564}};

// The options whose change asks for a new selection.
constexpr int kOpzioniSelezione[] = {167, 168, 169, 170, 171, 207, 219, 220, 221, 222, 449};

// Locks an option's row at a value (a lock alone puts the row's default back).
void bloccaA(IGrigliaPagina& griglia, int opzione, int valore) {
    griglia.BloccaAccessorio(opzione, 0);
    // Written after the lock, because the lock would otherwise replace the value with the row's
    // default.
    griglia.SetValoreAccessorio(opzione, valore);
}

// Reads both filters from the section; AccessorioModificato instead takes the changed option's
// value from its argument.
bool senzaFiltri(const CRecupRotativoSect& s) {
    return s.GetValoreAccessorio(FiltroEspulsione) == SenzaFiltroEspulsione &&
           s.GetValoreAccessorio(FiltroEsterno) == SenzaFiltroEsterno;
}

void damperValore(EsitoRotativo& e, int griglia, int opzione, int valore) {
    // Only queued: until the caller applies the list, the damper still holds its former value.
    e.serrande.imposta.push_back({griglia, opzione, valore});
}

void segnaInAlto(CRecupRotativoSect& s, bool inAlto) {
    // Takes effect at once, unlike the queued damper values; a damper the section lacks is
    // skipped.
    for (int n : {1, 3})
        if (CSerrandeSect* d = s.GetSerranda(n)) d->OnTop = inAlto ? 1 : 0;
}

// The section at the unit's return split (null without one).
const CBaseSect* sezioneRipresa(const COffer& o) {
    return o.PosRipresa == -1 ? nullptr : o.GetSezione(o.PosRipresa);
}

// Options 168 and 170 of either maker: a wheel of kind 452 or 453 takes no
// value 457 of option 170.
void regola170(CRecupRotativoSect& s, IGrigliaPagina& griglia, int opzione, int valore) {
    if (s.Ditta != 1 && s.Ditta != 3) return;
    const int v168 = s.GetValoreAccessorio(GenereRuota), v170 = s.GetValoreAccessorio(Opzione170);
    // The conflict can arise from either side, so the changed option is judged by its new value
    // and the other by what the section holds. Choosing 457 while option 168 is 452, or choosing
    // 453 there while option 170 is 457, both end with option 170 at 456; kind 451 leaves 457
    // alone.
    const bool ruota = opzione == Opzione170 && valore == 457 && (v168 == 453 || v168 == 452);
    const bool tipo = opzione == GenereRuota && (valore == 453 || valore == 452) && v170 == 457;
    if (ruota || tipo) griglia.SetValoreAccessorio(Opzione170, 456);
}

} // namespace

EsitoRotativo Stagione(CRecupRotativoSect& s, bool estate, bool spuntata) {
    EsitoRotativo e;
    int& questa = estate ? s.CALCOLOESTATE : s.CALCOLOINVERNO;
    int& altra = estate ? s.CALCOLOINVERNO : s.CALCOLOESTATE;
    questa = spuntata ? 1 : 0;
    // Needed in both cases: after a refused clearing the box on screen must be shown ticked again.
    e.controlli = true;
    if (spuntata) {
        altra = 0;
        e.calcola = e.azzeraPrezzo = e.prezzoDopoCalcolo = true;
    } else {
        // The only ticked box cannot be cleared: one season is always chosen.
        questa = 1;
    }
    return e;
}

EsitoRotativo TipoRendimento(CRecupRotativoSect& s, int tipo) {
    EsitoRotativo e;
    s.TIPOREND = tipo;
    const bool fisso = tipo == GenereRendimentoFisso;
    e.abilitaRendimento = !fisso;
    // The controls are refreshed only if the value really changes. From 60, kind 3 gives 73; going
    // back to another kind enables the edit but keeps 73.
    if (fisso && s.RENDIMENTO != RendimentoFisso) {
        s.RENDIMENTO = RendimentoFisso;
        e.controlli = true;
    }
    e.calcola = true;
    return e;
}

// Asks for no selection, so the wheel already chosen stays while the edit is empty.
EsitoRotativo RendimentoVuoto(CRecupRotativoSect& s) {
    EsitoRotativo e;
    s.RENDIMENTO = 0;
    e.controlli = true;
    return e;
}

EsitoRotativo RendimentoLasciato(CRecupRotativoSect& s) {
    EsitoRotativo e;
    if (s.TIPOREND == GenereRendimentoFisso && s.RENDIMENTO != RendimentoFisso)
        s.RENDIMENTO = RendimentoFisso;
    e.controlli = true;
    return e;
}

EsitoRotativo DiametroEffettivo(CRecupRotativoSect& s, bool spuntato) {
    EsitoRotativo e;
    s.DIAMEFF = spuntato ? 1 : 0;
    // Clearing drops the stored diameter, which the controls must then show; ticking keeps it, so
    // no refresh is needed.
    if (!spuntato) {
        s.DIAMRUOTA = 0;
        e.controlli = true;
    }
    e.calcola = true;
    return e;
}

bool ControlliDitta(CRecupRotativoSect& s, IGrigliaPagina& griglia, EsitoRotativo* esito) {
    for (int o : {Opzione221, Opzione222}) {
        if (s.Ditta == 3)
            griglia.SbloccaAccessorio(o, 0);
        else
            griglia.BloccaAccessorio(o, 0);
    }
    const bool fisso = s.TIPOREND == GenereRendimentoFisso;
    // The result is optional and receives only the edit's state; a changed RENDIMENTO is reported
    // through the return value.
    if (esito) esito->abilitaRendimento = !fisso;
    if (fisso && s.RENDIMENTO != RendimentoFisso) {
        s.RENDIMENTO = RendimentoFisso;
        return true;
    }
    return false;
}

void BloccaAccessoriFiltri(IGrigliaPagina& griglia, bool blocca) {
    // All six rows are unlocked even when they are about to be locked, so the outcome depends on
    // `blocca` alone.
    for (const auto& [o, v] : kAccessoriFiltri)
        griglia.SbloccaAccessorio(o, 0);
    if (!blocca) return;
    for (const auto& [o, v] : kAccessoriFiltri) {
        bloccaA(griglia, o, v);
    }
}

EsitoRotativo AccessorioModificato(CRecupRotativoSect& s, IGrigliaPagina& griglia, int opzione, int valore) {
    EsitoRotativo e;
    if (opzione == Disposizione) {
        if (valore == InLinea) {
            damperValore(e, 1, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
            damperValore(e, 3, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
            bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
            s.ConFiltroRecEsp = false;
        }
        // Sent for any new value of option 167, since both fan position rules depend on it.
        e.hints.push_back({hint::ReturnFanPlacement, std::nullopt});
        e.hints.push_back({hint::SupplyFanPlacement, std::nullopt});
    }
    regola170(s, griglia, opzione, valore);
    if (opzione == FiltroEsterno || opzione == FiltroEspulsione) {
        // Both filters must be absent. With option 207 at 576, setting option 171 to 551 locks the
        // six rows; any other value of option 171 unlocks them.
        const bool blocca = (opzione == FiltroEsterno && valore == SenzaFiltroEsterno &&
                             s.GetValoreAccessorio(FiltroEspulsione) == SenzaFiltroEspulsione) ||
                            (opzione == FiltroEspulsione && valore == SenzaFiltroEspulsione &&
                             s.GetValoreAccessorio(FiltroEsterno) == SenzaFiltroEsterno);
        BloccaAccessoriFiltri(griglia, blocca);
    }
    if (opzione == Regolazione && s.Offerta && s.Offerta->REGOLAZIONE != 0)
        e.hints.push_back({hint::RotaryRecoveryNotice, valore});
    bool seleziona = false;
    for (int o : kOpzioniSelezione)
        seleziona = seleziona || o == opzione;
    e.hintModificata = true;
    e.azzeraPrezzo = true;
    if (seleziona) {
        // The old result is dropped before the new run. Options outside the list, such as 172,
        // reset the price but keep the chosen wheel.
        s.Risultato.rMODELLO.clear();
        s.Risultato.rVALIDO = -1;
        e.calcola = true;
    }
    return e;
}

EsitoRotativo UnitaRicalcolata(CRecupRotativoSect& s, IGrigliaPagina& griglia, int valore) {
    EsitoRotativo e;
    BloccaAccessoriFiltri(griglia, senzaFiltri(s));
    ControlliDitta(s, griglia, &e);
    e.controlli = true;
    segnaInAlto(s, s.GetValoreAccessorio(Disposizione) == Sovrapposta);
    if (valore != 2) return e;
    // PORTESPULSA alone decides whether the flows are missing; both are then taken from the unit
    // together.
    if (s.PORTESPULSA == 0 && s.Offerta) {
        s.PORTESPULSA = s.Offerta->GetPortata(-1);
        s.PORTESTERNA = s.Offerta->GetPortata(99);
    }
    // POSIZIONE -1 means no wheel was chosen, so a changed machine alone starts no selection here.
    if (s.MacchinaCambiata && s.POSIZIONE != -1) e.calcola = true;
    return e;
}

EsitoRotativo LayoutSerrande(CRecupRotativoSect& s) {
    EsitoRotativo e;
    if (s.GetValoreAccessorio(Disposizione) == Sovrapposta) {
        // Stacked, dampers 1 and 3 lose model, command, grille and joint together.
        for (int n : {1, 3}) {
            damperValore(e, n, opzserr::ModelloSerranda, opzserr::Nessuna);
            damperValore(e, n, opzserr::Comando, opzserr::ComandoNessuno);
            damperValore(e, n, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
            damperValore(e, n, opzserr::Giunto, opzserr::GiuntoNo);
        }
        segnaInAlto(s, true);
    } else {
        for (int n : {1, 3}) {
            const CSerrandeSect* d = s.GetSerranda(n);
            // Only a damper without a model gets the upper one with servo command, so a model
            // already chosen survives the change of layout.
            if (d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Nessuna) {
                damperValore(e, n, opzserr::ModelloSerranda, opzserr::Superiore);
                damperValore(e, n, opzserr::Comando, opzserr::ComandoServo);
            }
        }
        segnaInAlto(s, false);
    }
    e.ventilatoriRipresa = e.ventilatoriMandata = true;
    return e;
}

EsitoRotativo PosizioneVentilatoreMandata(CRecupRotativoSect& s, IGrigliaPagina& griglia) {
    EsitoRotativo e;
    // Unlocked before any early return, so a lock set for an earlier fan position does not remain.
    griglia.SbloccaAccessorio(FiltroEsterno, 0);
    e.ventilatoriMandata = true;
    if (!s.Offerta || s.GetValoreAccessorio(Disposizione) != Sovrapposta) return e;
    const COffer& o = *s.Offerta;
    const CBaseSect* q = sezioneRipresa(o);
    if (!q) return e;
    bool blocca = false;
    for (int i = 0; i < o.GetNumSezioni() && !blocca; ++i) {
        const CBaseSect* f = o.GetSezione(i);
        // Only a supply fan with neither OnTop nor FlagLivello set counts, and it must come before
        // the split: with the split at position 5, a fan at 3 locks the filter and one at 7 does
        // not.
        blocca = f && f->IdSezione == SezVentilatore && !f->VentilatoreRipresa && !f->OnTop &&
                 !f->FlagLivello && f->Posizione < q->Posizione;
    }
    if (blocca) {
        bloccaA(griglia, FiltroEsterno, SenzaFiltroEsterno);
        s.ConFiltroRec = false;
    }
    return e;
}

EsitoRotativo PosizioneVentilatoreRipresa(CRecupRotativoSect& s, IGrigliaPagina& griglia) {
    EsitoRotativo e;
    griglia.SbloccaAccessorio(FiltroEspulsione, 0);
    e.ventilatoriRipresa = true;
    if (!s.Offerta) return e;
    const COffer& o = *s.Offerta;
    const bool sovrapposta = s.GetValoreAccessorio(Disposizione) == Sovrapposta;
    const CBaseSect* q = sezioneRipresa(o);
    bool blocca = false;
    for (int i = 0; i < o.GetNumSezioni() && !blocca; ++i) {
        const CBaseSect* f = o.GetSezione(i);
        if (!f || f->IdSezione != SezVentilatore || !f->VentilatoreRipresa) continue;
        // When not stacked, any return fan is enough and the split is not consulted, which is why
        // a null `q` is no reason to return early. Stacked, the fan must have both level flags and
        // lie after the split: split 5, fan 7 locks; fan 3 does not.
        blocca = !sovrapposta || (f->OnTop && f->FlagLivello && q && f->Posizione > q->Posizione);
    }
    if (blocca) {
        bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
        s.ConFiltroRecEsp = false;
    }
    return e;
}

bool IsSezioneNuova(const CRecupRotativoSect& s) {
    if (s.Offerta && s.Offerta->InCaricamento) return false;
    // Both marks must be -1. AccessorioModificato resets only rVALIDO, so a section with a
    // POSIZIONE is not taken for new after an option change.
    return s.POSIZIONE == -1 && s.Risultato.rVALIDO == -1;
}

EsitoRotativo ValoriIniziali(CRecupRotativoSect& s, IGrigliaPagina& griglia) {
    EsitoRotativo e;
    e.abilitaRendimento = s.TIPOREND != GenereRendimentoFisso;
    if (!IsSezioneNuova(s)) {
        // A loaded section keeps its lock of option 207 and its values.
        if (s.GetValoreAccessorio(FiltroEspulsione) == SenzaFiltroEspulsione)
            bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
        e.controlli = true;
        return e;
    }
    bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
    s.ConFiltroRecEsp = false;
    const COffer* o = s.Offerta;
    // Without a unit the value is 60; kind 3 overrides either value on the next line.
    s.RENDIMENTO = o && o->ECO != 0 && o->IsErP2016Valido() ? 67 : 60;
    if (s.TIPOREND == GenereRendimentoFisso) s.RENDIMENTO = RendimentoFisso;
    // The winter box's handler: winter alone, and the first selection.
    e = Stagione(s, false, true);
    // Set again because the assignment from Stagione replaced the whole result, including the
    // value stored at the top.
    e.abilitaRendimento = s.TIPOREND != GenereRendimentoFisso;
    return e;
}

ControlliDiametro Diametro(int usoInterno, int lineaProdotto, unsigned ff) {
    ControlliDiametro c;
    if (lineaProdotto == 2) {
        c.visibili = ff > 2;
        c.abilitati = false;
    } else {
        c.visibili = usoInterno >= 10 && ff > 3;
    }
    return c;
}

int RigheAccessoriVisibili(int lineaProdotto, unsigned ff, int righe) {
    return lineaProdotto == 2 && ff <= 2 ? std::min(righe, 3) : righe;
}

} // namespace zan::regolerot
