/*
 * Turns an event on the plate exchanger's form, or a document hint, into direct writes on the
 * section, its option grid and the unit, plus an EsitoStatico listing the work left to the caller.
 * No rule runs the selection or touches a damper's grid itself: it raises flags and queues damper
 * values. Several rules write option 87, so BloccaAdiabatico has to come after them, and regola5
 * has to come after TIPOREND is settled. ValoriIniziali sets up the form, then single controls,
 * option changes and hints arrive through their own functions. Filter locks are opened first and
 * closed again from the current state, so that an outdated lock does not linger.
 */
#include "sections/recovery/plate/RegoleStatico.h"

#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include <algorithm>

namespace zan {

// Gathers what the rules ask of the unit and the program. A section without a unit keeps both
// Ecodesign flags false, while the product line and the installation flag are still read, as
// neither goes through the unit pointer here.
ContestoStatico ContestoDi(const CRecupStaticoSect& s) {
    ContestoStatico c;
    c.lineaProdotto = GetLineaProdotto();
    if (const COffer* o = s.Offerta) {
        c.ecodesign = o->ECO != 0;
        c.erp2018 = o->IsErP2016Valido();
    }
    c.flagInstallazione = s.IsFlagInstallazione();
    return c;
}

namespace regolestat {

namespace {

using namespace opzstat;

// The filter-dependent options fixed while both filters are off, with their values.
constexpr std::pair<int, int> kAccessoriFiltri[] = {{153, 395}, {154, 398}, {155, 401},
                                                    {156, 403}, {195, 529}, {202, 562}};

// The options whose change selects again (205 only with the Ombrivex maker).
constexpr int kOpzioniSelezione[] = {86,  87,  88,  89,  123, 152, 179, 194,
                                     206, 213, 218, 248, 265, 266, 267, 268};

// The usage rows: options 194, 88, 87 and 179.
constexpr int kUtilizzo[4][4] = {
    {527, 234, 232, 484}, {527, 235, 232, 484}, {526, 234, 233, 484}, {527, 235, 233, 489}};

// Sets and locks an option's row (the lock first: a lock alone puts the
// row's default back).
void bloccaA(IGrigliaPagina& griglia, int opzione, int valore) {
    griglia.BloccaAccessorio(opzione, 0);
    griglia.SetValoreAccessorio(opzione, valore);
}

bool hoval(const CRecupStaticoSect& s) {
    return s.COSTRUTTORE == CostruttoreHoval;
}
bool eri(const CRecupStaticoSect& s) {
    return s.COSTRUTTORE == CostruttoreERI;
}

// Queues a value for damper 1 (supply) or 3 (return) in the result; the caller applies the queue
// before its other work.
void damperValore(EsitoStatico& e, int griglia, int opzione, int valore) {
    e.serrande.imposta.push_back({griglia, opzione, valore});
}

// Option 87's values 920, 921 and 922.
bool valore87Speciale(int v) {
    return v == 920 || v == 921 || v == 922;
}

// The Ombrivex locks of options 248 and 265 to 268 (also Hoval's for 266 to 268).
void blocchi266(IGrigliaPagina& griglia) {
    bloccaA(griglia, Opzione266, 777);
    bloccaA(griglia, Opzione267, 778);
    bloccaA(griglia, Opzione268, 782);
}

// Rule 5 fixes the smallest efficiency: edit 1032 disabled, MINREND 73.
bool regola5(CRecupStaticoSect& s, EsitoStatico& e) {
    const bool fissa = s.TIPOREND == RegolaEcodesign;
    e.abilitaRendimento = !fissa;
    if (fissa && s.MINREND != RendimentoEcodesign) {
        s.MINREND = RendimentoEcodesign;
        return true;
    }
    return false;
}

void segnaInAlto(CRecupStaticoSect& s, int n, bool inAlto) {
    if (CSerrandeSect* d = s.GetSerranda(n)) d->OnTop = inAlto ? 1 : 0;
}

// Accepts a null section, so the loops over the unit's sections can read the fan fields right
// after this test.
bool isVentilatore(const CBaseSect* f) {
    return f && f->IdSezione == SezVentilatore;
}

} // namespace

// ---- The form's controls ------------------------------------------------------------------

EsitoStatico Stagione(CRecupStaticoSect& s, bool estate, bool spuntata) {
    EsitoStatico e;
    int& questa = estate ? s.CALCOLOESTATE : s.CALCOLOINVERNO;
    int& altra = estate ? s.CALCOLOINVERNO : s.CALCOLOESTATE;
    questa = spuntata ? 1 : 0;
    e.controlli = true;
    if (spuntata) {
        altra = 0;
        e.calcola = e.azzeraPrezzo = e.prezzoDopoCalcolo = true;
    } else {
        // A season box cannot be cleared by clicking it, only by choosing the other season.
        questa = 1;
    }
    return e;
}

// Rule 5 is taken for every maker; the other rules are bent to what the maker allows. ERI asked
// for rule 2 ends at 4, and since 4 differs from 2 `controlli` makes the combo show the rule
// actually kept.
EsitoStatico TipoRendimento(CRecupStaticoSect& s, int tipo) {
    EsitoStatico e;
    s.TIPOREND = short(tipo);
    if (tipo == RegolaEcodesign) {
        e.controlli = regola5(s, e);
    } else {
        e.abilitaRendimento = true;
        if (hoval(s))
            s.TIPOREND = 1;
        else if (eri(s) && s.TIPOREND != 3 && s.TIPOREND != 4)
            s.TIPOREND = 4;
        e.controlli = s.TIPOREND != tipo;
    }
    e.calcola = true;
    return e;
}

// Runs no selection, as the user may still be typing. Under rule 5 the zero stays until
// RendimentoLasciato restores the fixed figure.
EsitoStatico RendimentoVuoto(CRecupStaticoSect& s) {
    EsitoStatico e;
    s.MINREND = 0;
    e.controlli = true;
    return e;
}

EsitoStatico RendimentoLasciato(CRecupStaticoSect& s) {
    EsitoStatico e;
    if (s.TIPOREND == RegolaEcodesign && s.MINREND != RendimentoEcodesign) s.MINREND = RendimentoEcodesign;
    e.controlli = true;
    return e;
}

EsitoStatico EfficienzaUmidificatore(CRecupStaticoSect& s, bool vuota) {
    EsitoStatico e;
    if (vuota) {
        s.EFFADIABATICO = 0;
        e.controlli = true;
    }
    // An emptied edit has just become 0, which passes the clamp unchanged. A typed 120 becomes 100
    // and raises `controlli`; 85 stays and the edit is not rewritten.
    const double entro = std::clamp(s.EFFADIABATICO, 0.0, 100.0);
    if (entro != s.EFFADIABATICO) {
        // The edit shows the figure kept, so that no read-back of the form brings the other back.
        s.EFFADIABATICO = entro;
        e.controlli = true;
    }
    e.svuotaRisultati = true;
    e.ridisegna = true;
    return e;
}

EsitoStatico LatoEffettivo(CRecupStaticoSect& s, bool spuntato) {
    EsitoStatico e;
    // The field names cross over: the "Lato Effettivo" box is kept in LENEFFETTIVA, and the
    // "Altezza Effettiva" box below in LATOEFFETTIVO.
    s.LENEFFETTIVA = spuntato ? 1 : 0;
    e.calcola = true;
    return e;
}

EsitoStatico AltezzaEffettiva(CRecupStaticoSect& s, bool spuntato) {
    EsitoStatico e;
    s.LATOEFFETTIVO = spuntato ? 1 : 0;
    e.calcola = true;
    return e;
}

EsitoStatico Utilizzo(CRecupStaticoSect& s, IGrigliaPagina& griglia, int indice) {
    EsitoStatico e;
    // Guards the table lookup: kUtilizzo has four rows, and a combo without a choice may hand over
    // a negative index.
    if (indice < 0 || indice > 3) return e;
    s.UTILIZZO = short(indice);
    const int* riga = kUtilizzo[indice];
    griglia.SetValoreAccessorio(Opzione194, riga[0]);
    griglia.SetValoreAccessorio(Opzione88, riga[1]);
    griglia.SetValoreAccessorio(Opzione87, riga[2]);
    griglia.SetValoreAccessorio(Opzione179, riga[3]);
    // Must follow the row's values. Usage 0 puts 232 in option 87, and for an adiabatic exchanger
    // this call then locks it at 233.
    BloccaAdiabatico(s, griglia);
    e.calcola = true;
    return e;
}

// ---- Option rules ---------------------------------------------------------------------------

void BloccaFiltri(IGrigliaPagina& griglia, int v152, int v206) {
    for (const auto& [o, v] : kAccessoriFiltri)
        griglia.SbloccaAccessorio(o, 0);
    // One filter present is enough to leave the six options open: with 152 at 550 but 206 at
    // something other than 572, the function ends here.
    if (v206 != SenzaFiltroEspulsione || v152 != SenzaFiltroEsterno) return;
    for (const auto& [o, v] : kAccessoriFiltri)
        bloccaA(griglia, o, v);
}

void BloccaFiltri(const CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    BloccaFiltri(griglia, s.GetValoreAccessorio(FiltroEsterno), s.GetValoreAccessorio(FiltroEspulsione));
}

// Works from COSTRUTTORE, which the caller must have set already. Makers other than Hoval and ERI
// take the Ombrivex branch, where TIPOREND is left as it is and `cambiato` depends on regola5
// alone.
EsitoStatico ApplicaCostruttore(CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    EsitoStatico e;
    e.didascaliaAltezza = eri(s) ? 155781 : 155780;
    e.abilitaTipoRend = true;
    const bool eco = ContestoDi(s).ecodesign;
    const int v87 = s.GetValoreAccessorio(Opzione87);
    if (hoval(s) || eri(s)) {
        bloccaA(griglia, Opzione123, 319);
        bloccaA(griglia, Opzione179, 484);
        // Option 87 falls back to 232 when the maker does not offer its value. Hoval loses 902 and
        // 920 to 922, ERI loses just 902; the Ombrivex branch keeps 902 but drops 920 to 922.
        if (v87 == 902 || (hoval(s) && valore87Speciale(v87))) griglia.SetValoreAccessorio(Opzione87, 232);
        if (hoval(s)) {
            griglia.SbloccaAccessorio(Opzione248, 0);
            e.abilitaTipoRend = false;
            // An Ecodesign unit forces rule 5, otherwise Hoval has the single rule 1; either way
            // the combo has no choice left and is disabled.
            s.TIPOREND = eco ? RegolaEcodesign : 1;
            griglia.SbloccaAccessorio(Opzione265, 0);
            blocchi266(griglia);
            griglia.SbloccaAccessorio(Opzione194, 0);
        } else {
            bloccaA(griglia, Opzione248, 757);
            if (eco) {
                e.abilitaTipoRend = false;
                // ERI on an Ecodesign unit is held at rule 5 with the combo disabled. Without the
                // flag the combo stays enabled, rules 3 and 4 survive and others become 4, so a
                // rule 5 left by an earlier maker turns into 4.
                s.TIPOREND = RegolaEcodesign;
            } else if (s.TIPOREND != 3 && s.TIPOREND != 4) {
                s.TIPOREND = 4;
            }
            // Locked without a value of its own, so the row goes back to its default.
            griglia.BloccaAccessorio(Opzione265, 0);
            for (int o : {Opzione266, Opzione267, Opzione268})
                griglia.SbloccaAccessorio(o, 0);
            bloccaA(griglia, Opzione194, 527);
        }
        bloccaA(griglia, Opzione205, 567);
        e.cambiato = true;
    } else {
        griglia.SbloccaAccessorio(Opzione123, 0);
        griglia.SbloccaAccessorio(Opzione179, 0);
        bloccaA(griglia, Opzione248, 757);
        griglia.BloccaAccessorio(Opzione265, 0);
        blocchi266(griglia);
        griglia.SbloccaAccessorio(Opzione205, 0);
        griglia.SbloccaAccessorio(Opzione194, 0);
        if (valore87Speciale(s.GetValoreAccessorio(Opzione87))) griglia.SetValoreAccessorio(Opzione87, 232);
    }
    // Has to run after the branches above, which may have changed TIPOREND. A Hoval exchanger on
    // an Ecodesign unit reaches this with rule 5, so a MINREND of 50 becomes 73 and the edit is
    // disabled.
    if (regola5(s, e)) e.cambiato = true;
    e.controlli = e.cambiato;
    return e;
}

bool SelezionaDopo(int opzione, int costruttore) {
    // Option 205 is missing from the list because its effect depends on the maker: Hoval and ERI
    // have it locked at 567.
    if (opzione == Opzione205) return costruttore == CostruttoreOmbrivex;
    return std::find(std::begin(kOpzioniSelezione), std::end(kOpzioniSelezione), opzione) !=
           std::end(kOpzioniSelezione);
}

// Later rules see what earlier ones wrote. Each block may put an option back to a permitted value,
// while `valore` keeps the figure originally asked for.
EsitoStatico AccessorioModificato(CRecupStaticoSect& s, IGrigliaPagina& griglia, int opzione, int valore) {
    EsitoStatico e;
    COffer* o = s.Offerta;
    const ContestoStatico c = ContestoDi(s);
    const bool hovalEri = hoval(s) || eri(s);
    if (opzione == Disposizione) {
        if (valore == NonSovrapposto) {
            damperValore(e, 1, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
            damperValore(e, 3, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
        } else if (valore == Sovrapposto && c.flagInstallazione) {
            // A stacked exchanger is refused on a unit with the installation flag.
            griglia.SetValoreAccessorio(Disposizione, NonSovrapposto);
            // Leaves before the unit is marked as stacked: the grid is back at 230, and no
            // selection, repaint, price reset or hint follows.
            return e;
        }
    }
    if (opzione == FiltroEsterno || opzione == FiltroEspulsione) {
        // The changed option is taken from `valore`, the other one from the section.
        int v152 = opzione == FiltroEsterno ? valore : s.GetValoreAccessorio(FiltroEsterno);
        int v206 = opzione == FiltroEspulsione ? valore : s.GetValoreAccessorio(FiltroEspulsione);
        // The limit itself is still allowed: 1300 mm keeps its filters, 1301 mm loses both. The
        // two local values are overwritten as well, so that BloccaFiltri sees both filters off and
        // locks the dependent options.
        if (s.GetAltezzaRecuperatore() > AltezzaMassimaFiltri) {
            // So tall an exchanger takes no filter on either side.
            griglia.SetValoreAccessorio(FiltroEsterno, SenzaFiltroEsterno);
            griglia.SetValoreAccessorio(FiltroEspulsione, SenzaFiltroEspulsione);
            s.ConFiltroRec = s.ConFiltroRecEsp = false;
            v152 = SenzaFiltroEsterno;
            v206 = SenzaFiltroEspulsione;
        }
        BloccaFiltri(griglia, v152, v206);
    }
    // Value 568 of option 205 is refused for Hoval and ERI, which return to 567; for Ombrivex it
    // is accepted and takes option 88 to 235 with it.
    if (opzione == Opzione205 && valore == 568) {
        if (hovalEri)
            griglia.SetValoreAccessorio(Opzione205, 567);
        else
            griglia.SetValoreAccessorio(Opzione88, 235);
    }
    if (opzione == Opzione88 && hovalEri) griglia.SetValoreAccessorio(Opzione205, 567);
    if (opzione == Opzione87) {
        const bool v268 = s.GetValoreAccessorio(Opzione268) == 783;
        // Cases where option 87 returns to 232: 233 for ERI while option 268 is 783; 902 for
        // makers other than Ombrivex; 920 to 922 unless the maker is ERI and option 268 is not
        // 783.
        const bool a232 = (valore == 233 && eri(s) && v268) ||
                          (valore == 902 && s.COSTRUTTORE != CostruttoreOmbrivex) ||
                          (valore87Speciale(valore) && (!eri(s) || v268));
        if (a232) griglia.SetValoreAccessorio(Opzione87, 232);
    }
    // The same pairing seen from the other side: ERI may take 783 in option 268 only while option
    // 87 is 232, otherwise it goes back to 782.
    if (opzione == Opzione268 && valore == 783 && eri(s) && s.GetValoreAccessorio(Opzione87) != 232)
        griglia.SetValoreAccessorio(Opzione268, 782);

    // Matched on the value without looking at `opzione`, so this relies on 230 and 231 belonging
    // to option 86 alone. The same holds for 236 in the message test further down.
    if (valore == NonSovrapposto && o) o->Verticale = false;
    if (valore == Sovrapposto && o) {
        o->Verticale = true;
        o->ResetMoveOnTop();
    }
    // A change of stacking moves sections between decks, so the hints go out in this order, with
    // the fan views held still until they are all sent.
    if (opzione == Disposizione) {
        e.hints = {hint::DeckBeforeReturnSplit, hint::DeckAfterReturnSplit, hint::ReturnFanPlacement,
                   hint::SupplyFanPlacement, hint::SectionPairing};
        e.hintsSenzaVentilatori = true;
    }
    // The message informs and no more: the choice without bypass stands and the rest of the rule
    // goes on.
    if (valore == SenzaBypass && c.ecodesign) e.messaggio = 148061;
    if (eri(s) && opzione == Bypass && s.LATOEFFETTIVO != 0) {
        // Zero drops the side limit held so far, and `controlli` makes the form show it.
        s.LATOMAX = 0;
        e.controlli = true;
    }
    // Judged on the option that was touched, even if a rule above put its value back.
    e.calcola = SelezionaDopo(opzione, s.COSTRUTTORE);
    e.ridisegna = true;
    e.azzeraPrezzo = true;
    return e;
}

// ---- Document hints -----------------------------------------------------------------------

EsitoStatico LayoutSerrande(CRecupStaticoSect& s, bool ripresa) {
    EsitoStatico e;
    const int n = ripresa ? 3 : 1;
    const COffer* o = s.Offerta;
    const bool sopra =
        o && !o->Verticale && (ripresa ? o->GetPrimaSopraRipresa() : o->GetPrimaSopraMandata()) != -1;
    // The unit is not stacked and has a section on the upper deck of this air path (-1 means
    // none), so the damper is emptied: no model, drive, protection grille or joint.
    if (sopra) {
        damperValore(e, n, opzserr::ModelloSerranda, opzserr::Nessuna);
        damperValore(e, n, opzserr::Comando, opzserr::ComandoNessuno);
        damperValore(e, n, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
        damperValore(e, n, opzserr::Giunto, opzserr::GiuntoNo);
        segnaInAlto(s, n, true);
    } else {
        const CSerrandeSect* d = s.GetSerranda(n);
        // A damper is given the upper model and a servo drive only if it has no model, so one the
        // user chose is kept. Grille and joint are not restored here.
        if (d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Nessuna) {
            damperValore(e, n, opzserr::ModelloSerranda, opzserr::Superiore);
            damperValore(e, n, opzserr::Comando, opzserr::ComandoServo);
        }
        segnaInAlto(s, n, false);
    }
    e.ventilatoriMandata = e.ventilatoriRipresa = true;
    return e;
}

EsitoStatico PosizioneVentilatoreRipresa(CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    EsitoStatico e;
    griglia.SbloccaAccessorio(FiltroEsterno, 0);
    e.ventilatoriRipresa = true;
    if (!s.Offerta) return e;
    const COffer& o = *s.Offerta;
    bool blocca = false;
    // One matching fan settles the question, so the loop stops there.
    for (int i = 0; i < o.GetNumSezioni() && !blocca; ++i) {
        const CBaseSect* f = o.GetSezione(i);
        blocca = isVentilatore(f) && f->VentilatoreRipresa && f->OnTop && !f->FlagLivello;
    }
    if (blocca) {
        bloccaA(griglia, FiltroEsterno, SenzaFiltroEsterno);
        // The flag is cleared together with the lock; unlocking does not set it again.
        s.ConFiltroRec = false;
    }
    return e;
}

EsitoStatico PosizioneVentilatoreMandata(CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    EsitoStatico e;
    griglia.SbloccaAccessorio(FiltroEspulsione, 0);
    e.ventilatoriMandata = true;
    if (!s.Offerta) return e;
    const COffer& o = *s.Offerta;
    // A stacked unit takes no exhaust-side filter wherever its fans stand.
    bool blocca = o.Verticale;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* f = o.GetSezione(i);
        if (!isVentilatore(f) || f->VentilatoreRipresa) continue;
        // Written for each supply fan, so the last one decides, and the loop must run to the end
        // even once `blocca` is true. Without a supply fan the field keeps its former value.
        s.FILTROESPBASSOSX = f->OnTop && !f->FlagLivello;
        // Compared as yes or no. A fan with both flags 0, or both set, blocks the filter; one with
        // OnTop 1 and FlagLivello 0 does not, and sets FILTROESPBASSOSX instead.
        blocca = blocca || (f->OnTop != 0) == (f->FlagLivello != 0);
    }
    if (blocca) {
        bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
        s.ConFiltroRecEsp = false;
    }
    return e;
}

// Refreshes the dampers' marks but, unlike LayoutSerrande, leaves their models and drives alone.
// `controlli` is forced on because ApplicaCostruttore raises it only for its own changes.
EsitoStatico UnitaRicalcolata(CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    BloccaFiltri(s, griglia);
    EsitoStatico e = ApplicaCostruttore(s, griglia);
    e.controlli = true;
    const COffer* o = s.Offerta;
    segnaInAlto(s, 1, o && !o->Verticale && o->GetPrimaSopraMandata() != -1);
    segnaInAlto(s, 3, o && !o->Verticale && o->GetPrimaSopraRipresa() != -1);
    return e;
}

bool UnitaCambiata(const CRecupStaticoSect& s) {
    const COffer* o = s.Offerta;
    if (!o) return false;
    for (std::size_t f : {4u, 5u, 7u, 8u, 9u, 10u})
        if (f < o->DimensioniModificate.size() && o->DimensioniModificate[f]) return true;
    return false;
}

// Needed because the locking rules can clear these flags but do not set them: 152 at 550 gives
// ConFiltroRec false, another value true.
void FiltriDaOpzioni(CRecupStaticoSect& s) {
    s.ConFiltroRec = s.GetValoreAccessorio(FiltroEsterno) != SenzaFiltroEsterno;
    s.ConFiltroRecEsp = s.GetValoreAccessorio(FiltroEspulsione) != SenzaFiltroEspulsione;
}

// ---- Set-up ---------------------------------------------------------------------------------

bool IsSezioneNuova(const CRecupStaticoSect& s) {
    // Tested before the fields below, since a section being loaded may still look untouched.
    if (s.Offerta && s.Offerta->InCaricamento) return false;
    // Stored or loaded once (it has the unit's row key), or selected for
    // already (a run that found nothing included): the user's own values.
    if (s.IdSezOfferta != 0) return false;
    if (s.SelezioneStat && s.SelezioneStat->Fine() != FineSelezioneStatico::Nessuna) return false;
    // All three marks must be unset; a position, a code or a validity figure is enough to treat
    // the contents as the user's.
    return s.POS == -1 && s.Risultato.Codice().isEmpty() && s.Risultato.rVALIDO == -1;
}

// The order of the tests matters: rule 5 wins over the unit's flags, and the 2018 date test counts
// only with the Ecodesign flag. A unit that passes the date test without that flag still starts at
// 50.
double RendimentoIniziale(const CRecupStaticoSect& s) {
    if (s.TIPOREND == RegolaEcodesign) return RendimentoEcodesign;
    const ContestoStatico c = ContestoDi(s);
    if (!c.ecodesign) return 50;
    return c.erp2018 ? 80 : 67;
}

EsitoStatico ValoriIniziali(CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    EsitoStatico e;
    if (!IsSezioneNuova(s)) {
        // A loaded section keeps its maker, its filters and its limits: the
        // locks follow what it holds.
        e = ApplicaCostruttore(s, griglia);
        BloccaFiltri(s, griglia);
        if (s.GetValoreAccessorio(FiltroEspulsione) == SenzaFiltroEspulsione)
            bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
        // Comes after ApplicaCostruttore, which may have put option 87 at 232.
        BloccaAdiabatico(s, griglia);
        e.calcola = false;
        e.controlli = true;
        return e;
    }
    // The maker is set before the locks, which are the Ombrivex ones, and before
    // RendimentoIniziale.
    s.COSTRUTTORE = CostruttoreOmbrivex;
    griglia.SbloccaAccessorio(Opzione123, 0);
    griglia.SbloccaAccessorio(Opzione179, 0);
    bloccaA(griglia, Opzione248, 757);
    griglia.BloccaAccessorio(Opzione265, 0);
    blocchi266(griglia);
    if (valore87Speciale(s.GetValoreAccessorio(Opzione87))) griglia.SetValoreAccessorio(Opzione87, 232);
    bloccaA(griglia, FiltroEspulsione, SenzaFiltroEspulsione);
    s.ConFiltroRecEsp = false;
    // Follows the reset of option 87 above, which would otherwise undo the adiabatic 233.
    BloccaAdiabatico(s, griglia);
    // The smallest efficiency before the first selection, so that the
    // first list answers the limit the form shows.
    s.MINREND = RendimentoIniziale(s);
    // Replaces the whole result, so anything to be kept in it has to be added afterwards, as the
    // next line does. Ticking winter also asks for the first selection and the price reset after
    // it.
    e = Stagione(s, false, true);
    e.abilitaRendimento = s.TIPOREND != RegolaEcodesign;
    return e;
}

std::vector<std::pair<int, int>> Costruttori(int lineaProdotto, bool adiabatico) {
    std::vector<std::pair<int, int>> v{{148190, CostruttoreOmbrivex}};
    if (lineaProdotto != 2) v.push_back({148200, CostruttoreHoval});
    if (!(lineaProdotto == 2 && adiabatico)) v.push_back({148205, CostruttoreERI});
    return v;
}

// The second number is the value TipoRendimento receives and stores in TIPOREND; 5 is
// RegolaEcodesign.
std::vector<std::pair<int, int>> RegoleRendimento() {
    return {{18683, 1}, {18684, 2}, {18685, 3}, {18686, 4}, {18687, 5}};
}

// Kept in the same order as the rows of kUtilizzo, because the combo's index goes straight to
// Utilizzo.
std::vector<int> TestiUtilizzo() {
    return {150400, 150401, 150402, 150403};
}

ControlliLato Lati(int usoInterno, int lineaProdotto, unsigned ff) {
    ControlliLato c;
    if (lineaProdotto == 2) {
        c.visibili = ff > 2;
        c.abilitati = false;
        c.combo = false;
    } else {
        c.visibili = usoInterno >= 10 && ff > 3;
        c.combo = c.visibili;
    }
    return c;
}

bool AccessoriNascosti(int lineaProdotto, unsigned ff) {
    return lineaProdotto == 2 && ff <= 2;
}

ControlliUmidificatore Umidificatore(bool adiabatico, int lineaProdotto, unsigned ff, bool dopoCaricamento) {
    ControlliUmidificatore c;
    c.visibili = adiabatico;
    c.abilitato = !(adiabatico && dopoCaricamento && lineaProdotto == 2 && ff <= 3);
    return c;
}

// Does nothing for other exchangers: it does not release a lock set earlier.
void BloccaAdiabatico(const CRecupStaticoSect& s, IGrigliaPagina& griglia) {
    if (s.IsRecAdiabatico) bloccaA(griglia, Opzione87, 233);
}

} // namespace regolestat

} // namespace zan
