/*
 * Rates coils at check conditions and keeps the outcome in their check fields, with VERIFICA
 * marking whether those figures may be used. DatiTrattamento is the treatment chain's way in: it
 * recalculates a heating coil after AggiornaTrattamentoBatteria has renewed its inlets, and sends
 * other coils to CalcolaVerificaCoil, which starts from the design inlet and fluid flow.
 * CVerificaBatteria is the page's way in and rates the coil as a heater from the check inputs
 * stored in it. Both checks fill a zeroed request, call the same component and sort its error
 * codes. VERIFICA is cleared before the call and set once results are stored, so an early return
 * leaves no check that looks valid.
 */
#include "sections/coils/BatteriaVerifica.h"

#include "airprops/gas/Gas.h"
#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <cmath>
#include <limits>

namespace zan {

using namespace coilcalc;

namespace {

// Compared with the coil's TipoBatt, where they select tube and fin thicknesses.
inline constexpr int kP3012 = 2, kP40 = 94, kP25 = 113;
inline constexpr int kTestoObiettivoNonRaggiunto = 39200;

// A number of the result block; 0 for a position the component left without one.
double Num(const Risultati& r, int pos) {
    // A missing number and a true 0 look the same here, so CalcolaVerificaCoil tests with HaNumeri
    // before it stores anything.
    return r[size_t(pos)].Numero().value_or(0);
}
bool HaNumeri(const Risultati& r, std::initializer_list<int> posizioni) {
    for (int p : posizioni)
        if (!r[size_t(p)].IsNumero()) return false;
    return true;
}

bool ModoTest(const CBatteriaSect& b) {
    // A coil without a unit is not in test mode, so its messages are shown.
    return b.Offerta && b.Offerta->TestMode;
}

// Fin material and thickness of the fin item; a P40 coil with fins the
// geometry cannot take that thin gets 0.25 mm.
void Alette(Richiesta& r, int geometria, double passo, unsigned int voce) {
    // The item packs two values: the material in the high 16 bits and the thickness in thousandths
    // in the low 16. For example 131222 is 2 * 65536 + 150, so material 2 and 0.15.
    const int materiale = int(voce >> 16);
    const double spessore = RoundTo(double(voce & 0xFFFF) / 1000.0, 2);
    r[ric::MaterialeAlette] = materiale;
    r[ric::SpessoreAlette] = spessore;
    if (geometria == kP40 &&
        ((materiale == 1 && passo > 7) || (materiale == 2 && (spessore >= 0.2 || passo > 4))))
        r[ric::SpessoreAlette] = 0.25;
}

void Glicole(Richiesta& r, double percentuale, int tipo) {
    // The type is split two ways. Types 0 and 1 are sent as glycol 1, types 2 and above as glycol
    // 2; the percentage goes to one position for 0 and 2 and to another for the rest. At 0 percent
    // neither is set.
    if (percentuale == 0) return;
    r[ric::TipoGlicole] = tipo >= 2 ? 2 : 1;
    r[tipo == 0 || tipo == 2 ? ric::Glicole02 : ric::Glicole13] = percentuale;
}

// The check's own design-limit lines: the bound of each failed test in
// its text, one paragraph each.
void AggiungiLimite(QString& messaggio, int testo, const char* inglese, double limite) {
    QString riga = theTextTable.TextOr(testo, QString::fromUtf8(inglese));
    ReplaceText(QStringLiteral("(V1)"), riga, QString::asprintf("%.2f", limite));
    if (!messaggio.isEmpty()) messaggio += QStringLiteral(" \n\n");
    messaggio += riga;
}

} // namespace

// ---- The treatment chain's check of a cooling coil --------------------------------------

Richiesta RichiestaVerificaCoil(CBatteriaSect& b, const SceltaVerifica& scelta) {
    // Builds the request from the design fields, so the design inlet must be in place when it is
    // called. It also writes NBatt on the coil.
    Richiesta r{};
    const int g = b.TipoBatt;
    r[ric::Geometria] = g;
    r[ric::PassoAlette] = b.PassoAlette;
    Alette(r, g, b.PassoAlette, scelta.aletta);
    r[ric::ParitaRanghi] = 0;
    r[ric::Famiglia] = 1.0;
    r[ric::TempAria] = b.Tgin;
    r[ric::UmiditaRelativa] = b.Umgin;
    r[ric::Larghezza] = b.Base1;
    // Above 2400 mm the coil is two coils, each of half the height and flow.
    double portata = b.PortataAria;
    if (b.Alt1 <= 2400) {
        r[ric::Altezza] = b.Alt1;
        b.NBatt = 1;
    } else {
        // A height of 3000 is sent as 1500 with half the air flow, and NBatt records that there
        // are two.
        r[ric::Altezza] = b.Alt1 / 2;
        portata *= 0.5;
        b.NBatt = 2;
    }
    r[ric::PortataAria] = PortataAriaComponente(portata, b.Offerta ? b.Offerta->PressioneAria : 101325);
    r[ric::Ranghi] = b.Ranghi;
    r[ric::TempIngressoFluido] = b.Tlin;
    r[ric::PortataFluido] = b.PortataLiq;
    Glicole(r, b.PercGlicole, b.TipoGlic);
    r[ric::Circuiti] = b.NCircuiti;
    // Choices 1 and 2 set only a thickness, 3 and 4 a material as well. Any other choice leaves
    // both at the 0 of the empty request.
    switch (scelta.tubo) {
    case 1:
        r[ric::SpessoreTubo] = g == kP25 ? 0.5 : g == kP3012 ? 0.4 : 0.75;
        break;
    case 2:
        r[ric::SpessoreTubo] = g == kP3012 ? 0.6 : 1.0;
        break;
    case 3:
        r[ric::SpessoreTubo] = 1.0;
        r[ric::MaterialeTubo] = 4;
        break;
    case 4:
        r[ric::MaterialeTubo] = 2;
        r[ric::SpessoreTubo] = g == kP3012 ? 0.6 : 1.0;
        break;
    default:
        break;
    }
    return r;
}

// Runs the check and reports in esito how it ended. With mantieniPortata the fluid flow stays as
// designed and the result goes to the unit's summer outlet. Without it, the flow of a cooling coil
// may be cut until the air outlet comes down to the unit's target, and the result goes to the
// winter outlet. On failure the earlier check figures stay in the coil, but VERIFICA is 0.
RisultatoVerificaCoil CalcolaVerificaCoil(CBatteriaSect& b, const SceltaVerifica& scelta,
                                          bool mantieniPortata) {
    RisultatoVerificaCoil esito;
    // The design inlet state comes back as it was, whatever the check does.
    b.TginSalvata = b.Tgin;
    b.UmginSalvata = b.Umgin;
    b.TlinSalvata = b.Tlin;
    const auto ripristina = [&b] {
        b.Tgin = b.TginSalvata;
        b.Umgin = b.UmginSalvata;
        b.Tlin = b.TlinSalvata;
    };
    b.VERIFICA = 0;
    Richiesta r = RichiestaVerificaCoil(b, scelta);
    Risultati ris;
    BloccoErrore errore{};
    bool riuscita = false;
    const auto chiama = [&] {
        // The result block is reused from pass to pass, so it is prepared again before each call.
        PresetMancanti(ris);
        riuscita = theCoilComponent().Calcola(r, ris, errore) != 0;
        PassoVerificaCoil p;
        p.portataFluido = r[ric::PortataFluido];
        p.riuscita = riuscita;
        p.tempUscitaAria = Num(ris, ris::TempUscitaAria);
        p.codice = riuscita ? 0 : CodiceErrore(ris);
        // The list of passes also serves as the counter that ends the flow search.
        esito.passi.push_back(p);
    };
    chiama();

    if (!mantieniPortata && b.IsRaffreddamento() && b.Offerta) {
        const double obiettivo = b.Offerta->TEMPUSCITAFREDDAVER;
        // Infinity lets the first gap through the comparison below; from then on each gap must be
        // smaller than the last.
        double scartoPrima = std::numeric_limits<double>::infinity();
        // The search goes one way only: an outlet at or below the target plus 0.05 is accepted at
        // once, and the flow is never raised. A failed call or a missing outlet also ends it and
        // is dealt with after the loop.
        while (riuscita && ris[ris::TempUscitaAria].IsNumero() &&
               Num(ris, ris::TempUscitaAria) > obiettivo + 0.05) {
            const double d = Num(ris, ris::TempUscitaAria) - obiettivo;
            // A cut that took the outlet away from the target (a chilled
            // fluid) or the last pass: the target cannot be reached.
            if (!(d < scartoPrima) || int(esito.passi.size()) >= kPassiVerificaMax) {
                if (!ModoTest(b)) {
                    QString t = theTextTable.TextOr(
                        kTestoObiettivoNonRaggiunto,
                        QStringLiteral("The check cannot bring the air outlet to (V1) C: the check "
                                       "values are kept as they were."));
                    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.2f", obiettivo));
                    MessageBox(t, {}, MsgButtons::Ok, MsgIcon::Warning);
                }
                esito.esito = EsitoVerificaCoil::ObiettivoNonRaggiunto;
                ripristina();
                return esito;
            }
            scartoPrima = d;
            // The cut shrinks as the target comes near, so as not to overshoot: a gap of 6 keeps
            // 80% of the flow, 3 keeps 90% and 0.5 keeps 99%. Only the request changes; the coil's
            // PortataLiq stays as designed.
            r[ric::PortataFluido] *= d > 5 ? 0.8 : d > 1 ? 0.9 : 0.99;
            chiama();
        }
    }

    if (!riuscita) {
        const int e = CodiceErrore(ris);
        esito.codice = e;
        // The category 2 warning and the two silent codes do not end the check. They go on to the
        // test for numbers below, which decides whether there is anything to store.
        if (e == kCodiceAvvisoCategoria2) {
            MostraErroreCalcolo(e, RegoleBatteriaAcqua(), ModoTest(b));
        } else if (e != kCodiceSenzaCodice && e != kCodiceFineSilenziosa) {
            // 150 is shown as 15000 (category 15), never by its row of the code table.
            MostraErroreCalcolo(CodiceDaMostrare(e), RegoleBatteriaAcqua(), ModoTest(b));
            esito.esito = EsitoVerificaCoil::ErroreComponente;
            ripristina();
            return esito;
        }
    }
    // A failed call passed over stores what it gave only when it gave the
    // figures of a check.
    if (!HaNumeri(ris, {ris::Potenza, ris::TempUscitaAria, ris::UmiditaUscita, ris::TempUscitaFluido})) {
        esito.esito = EsitoVerificaCoil::RisultatoMancante;
        ripristina();
        return esito;
    }
    esito.tempUscitaAria = Num(ris, ris::TempUscitaAria);
    esito.umiditaUscita = Num(ris, ris::UmiditaUscita);
    // The check's inlets are the design inlets the request was built from.
    b.TGINVER = b.Tgin;
    b.UMGINVER = b.Umgin;
    b.TGOUTVER = esito.tempUscitaAria;
    b.UMGOUTVER = esito.umiditaUscita;
    b.TLINVER = b.Tlin;
    b.TLOUTVER = Num(ris, ris::TempUscitaFluido);
    b.POTENZAVER = Num(ris, ris::Potenza);
    b.VERIFICA = 1;
    // The flow mode also names the season: a kept flow fills the summer outlet, an adapted one the
    // winter outlet.
    if (COffer* u = b.Offerta) {
        (mantieniPortata ? u->TEMPESTUSCITA : u->TEMPINVUSCITA) = esito.tempUscitaAria;
        (mantieniPortata ? u->UMESTUSCITA : u->UMINVUSCITA) = esito.umiditaUscita;
    }
    ripristina();
    esito.esito = EsitoVerificaCoil::Memorizzata;
    return esito;
}

// ---- The coil and the treatment chain ----------------------------------------------------

void AggiornaTrattamentoBatteria(CBatteriaSect& b) {
    // Prepares inlets and design season before a calculation. The order of the calls matters,
    // because each AggiornaIngresso refreshes the post-heating flags and TRATINVERNO is written
    // after it to have the last word.
    if (!b.Offerta || !b.Offerta->CALCOLATRATTAMENTI) return;
    const COffer& u = *b.Offerta;
    if (b.IdSezione == SezBatteriaFredda) {
        // A cooling coil is designed for summer and checked for winter. After a multizone section
        // the winter part is left out and TRATINVERNO is not changed.
        b.AggiornaIngresso(true, false);
        const CBaseSect* prima = b.GetSezionePrecedente(1, false);
        if (!prima || prima->IdSezione != SezMultizona) {
            b.AggiornaIngresso(false, true);
            b.TRATINVERNO = 0;
        }
        return;
    }
    b.CheckPostRiscaldamento();
    b.TRATINVERNO = 1;
    if (b.PostRiscaldamento) {
        // CALCOLOPOST set means a winter design, so estate is its opposite and TRATINVERNO its
        // copy.
        b.AggiornaIngresso(!u.CALCOLOPOST, false);
        b.TRATINVERNO = u.CALCOLOPOST;
    }
    if (b.DopoPostRiscaldamento) {
        b.AggiornaIngresso(true, false);
        b.TRATINVERNO = 0;
        // The flag is tested again because the call above has just recomputed it. If it has gone,
        // the coil can still be treated as a plain heater below.
        if (b.DopoPostRiscaldamento) return;
    }
    if (!b.PostRiscaldamento) {
        // A plain heater is designed for winter.
        b.AggiornaIngresso(false, false);
        b.TRATINVERNO = 1;
    }
}

RisultatoDatiTrattamento DatiTrattamento(CBatteriaSect& b, SelezioniBatteria& sel, IVistaBatteria* vista) {
    RisultatoDatiTrattamento esito;
    IVistaBatteria senzaVista;
    // Without a view an inert one stands in, so the calls below need no null test.
    IVistaBatteria& v = vista ? *vista : senzaVista;
    if (b.IdSezione == SezBatteriaCalda) {
        b.CheckPostRiscaldamento();
        const bool calcolo = b.Offerta && b.Offerta->CALCOLOPOST;
        // A post-heater whose design season is not winter is left alone, and esito goes back with
        // its initial values.
        if (b.DopoPostRiscaldamento || (b.PostRiscaldamento && !calcolo)) return esito;
        // The controls are read before the requested value is saved and cleared, so that reading
        // them cannot undo the clearing. They are written back once the chain has set its values
        // and before the calculation uses sel.
        v.LeggiControlli(sel, b);
        // Cleared, the requested value is the chain's target again: a
        // calculation against 0 would refuse the coil or size it for nothing.
        // A chain that gives none (its switch off, no target set) leaves the
        // value the coil had.
        const double richiesto = b.ValoreRichiesto;
        b.ValoreRichiesto = 0;
        AggiornaTrattamentoBatteria(b);
        if (b.ValoreRichiesto == 0) b.ValoreRichiesto = richiesto;
        v.AggiornaControlli(sel, b);
        esito.calcolo = CalcolaBatteria(b, sel, vista);
        if (esito.calcolo != EsitoCalcoloBatteria::Calcolata) {
            esito.esito = EsitoDatiTrattamento::NonCalcolata;
            return esito;
        }
        if (b.Offerta) {
            // The coil's outlet becomes the unit's winter outlet only after a successful
            // calculation.
            b.Offerta->TEMPINVUSCITA = b.Tgout;
            b.Offerta->UMINVUSCITA = b.Umgout;
        }
        esito.esito = EsitoDatiTrattamento::Calcolata;
        return esito;
    }
    if (!b.Offerta || !b.Offerta->VERIFICAFREDDA) {
        b.VERIFICA = 0;
        esito.esito = EsitoDatiTrattamento::VerificaSpenta;
        return esito;
    }
    esito.verifica = CalcolaVerificaCoil(b, {unsigned(sel.voceAletta), sel.indiceTubo}, false);
    // Says that the check was run, not that it succeeded; the outcome is in esito.verifica.
    esito.esito = EsitoDatiTrattamento::Verificata;
    return esito;
}

// ---- The check page's model --------------------------------------------------------------

const char* NomeEsitoPagina(EsitoPagina e) {
    switch (e) {
    case EsitoPagina::NonCalcolata:
        return "not calculated";
    case EsitoPagina::FluidoOltreLimite:
        return "fluid above the tube limit";
    case EsitoPagina::ErroreComponente:
        return "component error";
    case EsitoPagina::Valida:
        return "valid";
    case EsitoPagina::ObiettivoRaggiunto:
        return "target reached";
    case EsitoPagina::ObiettivoMancato:
        return "target missed";
    case EsitoPagina::PortataOltreProgetto:
        return "flow above design";
    case EsitoPagina::ObiettivoRaffreddamento:
        return "cooling target";
    case EsitoPagina::CalcoloImpossibile:
        return "no fluid specific heat";
    }
    return "?";
}

bool CVerificaBatteria::IsVelocitaFuoriCampo() const {
    // Both bounds themselves count as within the range.
    return velocitaFluido < kVelocitaFluidoMin || velocitaFluido > kVelocitaFluidoMax;
}

// To be applied after a calculation, since it judges the velocity that calculation left. Outside
// the range the check loses its validity, though its figures stay. Inside it, only the note is
// set, and VERIFICA is not raised.
bool CVerificaBatteria::ApplicaRegolaVelocita() {
    if (IsVelocitaFuoriCampo()) {
        notaTesto = kTestoVerificaNonValida;
        if (m_batteria) m_batteria->VERIFICA = 0;
        return false;
    }
    notaTesto = IsUsoInterno() ? kTestoNotaVerifica : 0;
    return true;
}

bool CVerificaBatteria::IsObiettivoRaffreddamento() const {
    // The coil is used without a null test, so callers must have made sure of it. Kind 2 is a
    // target for the air outlet temperature: with an inlet of 20 and a target of 15 the coil would
    // have to cool.
    const CBatteriaSect& b = *m_batteria;
    return b.TEMPUSCITAFREDDAVER != kNessunObiettivo && b.TIPOPOTENZAVER == 2 &&
           b.TGINVER > b.TEMPUSCITAFREDDAVER;
}

void CVerificaBatteria::AzzeraUscite() {
    CBatteriaSect& b = *m_batteria;
    b.TGOUTVER = b.UMGOUTVER = b.TLOUTVER = b.ValoreVer = b.POTENZAVER = 0;
}

// Returns false, with esito untouched, when there is no valid coil. True only says that the page
// handled the request; success or failure is told by esito.
bool CVerificaBatteria::OnCalcola(EsitoPagina* esito) {
    if (!m_batteria || !m_batteria->IsValida()) return false;
    CBatteriaSect& b = *m_batteria;
    // The check's inlet air is the unit's winter mixed air, where the
    // treatment chain takes the check's inlet from.
    if (b.Offerta) {
        b.Offerta->TEMPINVMISCELA = b.TGINVER;
        b.Offerta->UMINVMISCELA = b.UMGINVER;
    }
    EsitoPagina e;
    if (IsObiettivoRaffreddamento()) {
        // The page rates the coil as a heater: an outlet below the inlet is not its case.
        // Outputs of 0 are no check result: the check is not valid either.
        AzzeraUscite();
        b.VERIFICA = 0;
        e = EsitoPagina::ObiettivoRaffreddamento;
    } else {
        e = CalcolaVerifica();
    }
    if (esito) *esito = e;
    return true;
}

void CVerificaBatteria::ControllaLimiti() {
    CBatteriaSect& b = *m_batteria;
    const std::vector<infoCfgLimiteCoil>& righe = limiti ? *limiti : theTabelleAvvio().LimitiCoil();
    for (const infoCfgLimiteCoil& l : righe) {
        // The first row for section 4 is the one used, and the break ignores later ones. A value
        // equal to a bound passes. The lines are added to MessaggioLimiti2, which the caller has
        // cleared, and they do not stop the calculation.
        if (l.SEZIONE != 4) continue;
        if (b.TGINVER < l.TAMIN)
            AggiungiLimite(b.MessaggioLimiti2, 102900, "Air inlet temperature below (V1) °C", l.TAMIN);
        if (b.TGINVER > l.TAMAX)
            AggiungiLimite(b.MessaggioLimiti2, 102901, "Air inlet temperature above (V1) °C", l.TAMAX);
        if (b.TLINVER < l.TFINMIN)
            AggiungiLimite(b.MessaggioLimiti2, 102902, "Fluid inlet temperature below (V1) °C", l.TFINMIN);
        if (b.TLINVER > l.TFINMAX)
            AggiungiLimite(b.MessaggioLimiti2, 102903, "Fluid inlet temperature above (V1) °C", l.TFINMAX);
        break;
    }
}

Richiesta CVerificaBatteria::Richiesta() {
    CBatteriaSect& b = *m_batteria;
    // The namespace is needed because inside this class the plain name means the method.
    coilcalc::Richiesta r{};
    const int g = b.TipoBatt;
    const int t = b.TipoTubo;
    r[ric::Geometria] = g;
    r[ric::TempAria] = b.TGINVER;
    r[ric::UmiditaRelativa] = b.UMGINVER;
    r[ric::PortataAria] = PortataAriaComponente(b.PortataAria, b.Offerta ? b.Offerta->PressioneAria : 101325);
    // Tube types below 7 give code 1, 7 gives 6, 8 and 9 give 3, and higher ones 17.
    r[ric::CodiceTubo] = t < 7 ? 1.0 : t == 7 ? 6.0 : t <= 9 ? 3.0 : 17.0;
    r[ric::Ranghi] = b.Ranghi;
    r[ric::PassoAlette] = b.PassoAlette;
    r[ric::Circuiti] = b.NCircuiti;
    r[ric::Larghezza] = b.LunghezzaAlettata2;
    r[ric::Altezza] = b.AltezzaAlettata2;
    r[ric::TempIngressoFluido] = b.TLINVER;
    // PORTATALIQVER holds two kinds of value. With PortataVerKg at 0 it is sent as the fluid's
    // outlet temperature, otherwise as the fluid flow, so the two fields must change together.
    r[b.PortataVerKg == 0 ? ric::TempUscitaFluido : ric::PortataFluido] = b.PORTATALIQVER;
    Glicole(r, b.PercGlicole, b.TipoGlic);
    r[ric::ParitaRanghi] = 0;
    r[ric::ParametroCalcolo] =
        b.Offerta && !b.Offerta->ParametriCalcolo.empty() ? b.Offerta->ParametriCalcolo[0] : 100;
    r[ric::Fluido] = 1.0;
    r[ric::Telaio] = 11.0;
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::Famiglia] = 1.0;
    r[ric::MaterialeAlette] = b.TipoAl;
    // SelAletta is in thousandths: 150 gives 0.15.
    double spessore = RoundTo(b.SelAletta / 1000.0, 2);
    if (g == kP40 &&
        ((b.TipoAl == 1 && b.PassoAlette > 7) || (b.TipoAl == 2 && (spessore >= 0.2 || b.PassoAlette > 4))))
        spessore = 0.25;
    r[ric::SpessoreAlette] = spessore;
    // Types not listed keep the 0 of the empty request as their thickness.
    switch (t) {
    case 2:
    case 5:
        r[ric::SpessoreTubo] = g == kP25 ? 0.5 : g == kP3012 ? 0.4 : 0.75;
        break;
    case 3:
    case 6:
        r[ric::SpessoreTubo] = g == kP3012 ? 0.6 : 1.0;
        break;
    case 7:
        r[ric::SpessoreTubo] = 1.5;
        break;
    case 8:
    case 10:
        r[ric::SpessoreTubo] = 0.6;
        break;
    case 9:
    case 11:
        r[ric::SpessoreTubo] = 1.0;
        break;
    default:
        break;
    }
    r[ric::MaterialeTubo] = t >= 4 && t <= 6     ? 1.0
                            : t == 7             ? 4.0
                            : t == 8 || t == 9   ? 2.0
                            : t == 10 || t == 11 ? 3.0
                                                 : 0;
    r[ric::TipoCalcolo] = b.TIPOCALCOLO;
    // Building the request also sets the frame material on the coil for these tubes. With other
    // tubes the earlier value stays.
    if (t == 8 || t == 9) b.MATTELAIO = 1;
    if (t == 10 || t == 11) b.MATTELAIO = 2;
    return r;
}

// Rates the coil at the check inlets and then, if a target is set and reached, recomputes the
// outlet by an air balance so that it meets the target exactly. Each stage can end the check with
// its own outcome. The caller must have tested m_batteria.
EsitoPagina CVerificaBatteria::CalcolaVerifica() {
    CBatteriaSect& b = *m_batteria;
    // 1.
    velocitaFluido = tempUscitaFluido = tempUscitaAria = potenza = portataFluido = 0;
    // Cleared first, so that each early return below leaves the check marked as not valid.
    b.VERIFICA = 0;
    b.MessaggioLimiti2.clear();
    limitiEvidenziati = false;
    // 2. The coil is rated as a heater.
    if (!(b.TGINVER < b.TLINVER)) return EsitoPagina::NonCalcolata;
    // The refill runs the check without the button: a cooling target is
    // not calculated there either (a heater would "reach" it at once).
    if (IsObiettivoRaffreddamento()) {
        AzzeraUscite();
        return EsitoPagina::ObiettivoRaffreddamento;
    }
    // 3. and 4.
    limitiEvidenziati = true;
    ControllaLimiti();
    // 5. The hot fluid the tubes take.
    const double tl = b.TLINVER;
    // Up to 90 any tube passes. Above 90 and up to 140 the type must be at least 2, above 140 and
    // up to 180 it must be 4, and beyond 180 none is accepted. At 120, type 1 is refused and type
    // 2 goes on.
    if ((tl > 90 && tl <= 140 && b.TipoTubo < 2) || (tl > 140 && tl <= 180 && b.TipoTubo != 4) || tl > 180) {
        if (!ModoTest(b))
            MessageBox(theTextTable.TextOr(
                           kTestoFluidoOltreLimite,
                           QStringLiteral("Fluid temperature outside the limits of the coil's tubes")),
                       {}, MsgButtons::Ok, MsgIcon::Warning);
        b.SetErroreCalcolo(false);
        return EsitoPagina::FluidoOltreLimite;
    }
    // 6. and 7.
    b.NBatt = 1;
    const coilcalc::Richiesta r = Richiesta();
    // Cleared before the call, so that a failed one leaves zeros rather than the figures of an
    // earlier check.
    AzzeraUscite();
    // 8.
    Risultati ris;
    PresetMancanti(ris);
    BloccoErrore errore{};
    if (theCoilComponent().Calcola(r, ris, errore) == 0) {
        // 9.
        const int e = CodiceErrore(ris);
        // Of these three codes only the warning shows a message, and all of them refresh the unit
        // view. Other codes show their message without the refresh.
        if (e == kCodiceSenzaCodice || e == kCodiceFineSilenziosa || e == kCodiceAvvisoCategoria2) {
            if (e == kCodiceAvvisoCategoria2) MostraErroreCalcolo(e, RegolePaginaVerifica(), ModoTest(b));
            SendMessage(msg::RefreshUnitView);
        } else {
            MostraErroreCalcolo(CodiceDaMostrare(e), RegolePaginaVerifica(), ModoTest(b));
        }
        return EsitoPagina::ErroreComponente;
    }
    // 10.
    notaTesto = 0;
    b.ValoreVer = Num(ris, ris::PortataFluido);
    b.TGOUTVER = Num(ris, ris::TempUscitaAria);
    b.UMGOUTVER = Num(ris, ris::UmiditaUscita);
    b.TLOUTVER = Num(ris, ris::TempUscitaFluido);
    b.POTENZAVER = Num(ris, ris::Potenza);
    b.PressioneA = Num(ris, ris::DpAria);
    b.PressioneB = Num(ris, ris::DpFluido);
    velocitaFluido = Num(ris, ris::VelocitaFluido);
    // Valid for now: nonValida takes this back if the target fails later.
    b.VERIFICA = 1;
    tempUscitaAria = b.TGOUTVER;
    potenza = b.POTENZAVER;
    tempUscitaFluido = b.TLOUTVER;
    portataFluido = b.ValoreVer;
    const double m8 = Num(ris, ris::PortataMassaFluido);
    notaTesto = IsUsoInterno() ? kTestoNotaVerifica : 0;

    const double T = b.TEMPUSCITAFREDDAVER;
    // Without a target the figures stay as the component rated them.
    if (T == kNessunObiettivo) return EsitoPagina::Valida;
    const int k = b.TIPOPOTENZAVER;
    const auto nonValida = [&](EsitoPagina e) {
        b.VERIFICA = 0;
        notaTesto = kTestoVerificaNonValida;
        velocitaFluido = kVelocitaNonValida;
        return e;
    };
    // The target's unit depends on its kind: 2 is an air temperature, 0 a capacity in kcal/h like
    // potenza itself, and 1 a capacity in kW, hence the conversion. An unknown kind never counts
    // as reached.
    const bool raggiunto =
        (k == 2 && tempUscitaAria >= T) || (k == 0 && potenza >= T) || (k == 1 && KcalhInKw(potenza) >= T);
    if (!raggiunto) return nonValida(EsitoPagina::ObiettivoMancato);

    // The fluid's specific heat, kcal/(kg K), as the rating itself gives it.
    const double salto = b.TLINVER - tempUscitaFluido;
    // From capacity = mass flow * drop * specific heat: 20000 kcal/h at 1000 kg/h and a drop of 20
    // give 1. A zero flow or drop gives 0, which the next test refuses.
    const double cFluido = m8 > 0 && salto != 0 ? potenza / (m8 * salto) : 0;
    const double V = b.Offerta ? b.Offerta->GetPortata(99) : 0;
    // Both values are divisors further down. The negated comparisons also catch a NaN.
    if (!(cFluido > 0) || !std::isfinite(cFluido) || !(V > 0))
        return nonValida(EsitoPagina::CalcoloImpossibile);

    const CGas gas;
    const double p = 1.013;
    // Kept divided by 1000 for the balance, and multiplied back for GetRelativeHumidity.
    const double x = gas.GetHumidityRatio(b.TGINVER, b.UMGINVER, p) / 1000;
    const double hin = gas.GetEnthalpyFromRH(b.TGINVER, b.UMGINVER, p);
    const double c = gas.GetSpecificHeat(b.TGINVER, b.UMGINVER, p);
    b.UMGOUTVER = 0;
    if (k == 2) {
        b.TGOUTVER = T;
        if (b.UMGINVER > 0) {
            // Heating adds no water, so the humidity ratio of the inlet is kept and the relative
            // humidity is found again at the target temperature. The capacity is then the enthalpy
            // difference times the air mass.
            b.UMGOUTVER = gas.GetRelativeHumidity(T, x * 1000, p);
            const double hout = gas.GetEnthalpyFromRH(T, b.UMGOUTVER, p);
            b.POTENZAVER = V * kDensitaBilancio * std::abs(hin - hout) / kJoulePerKcal;
        } else {
            b.POTENZAVER = std::abs(b.TGINVER - T) * V * (c / kJoulePerKcal) * kDensitaBilancio;
        }
    } else {
        const double Q = k == 1 ? KwInKcalh(T) : T;
        if (b.UMGINVER > 0) {
            // Solves the enthalpy balance for the outlet temperature. The outlet enthalpy is
            // written as c * T + x * (595 + 0.46 * T) * kJoulePerKcal, so the constant part moves
            // to the numerator and the factors of T form the divisor.
            b.TGOUTVER = (Q / (V * kDensitaBilancio) * kJoulePerKcal + hin - x * 595 * kJoulePerKcal) /
                         (x * kJoulePerKcal * 0.46 + c);
            b.UMGOUTVER = gas.GetRelativeHumidity(b.TGOUTVER, x * 1000, p);
        } else {
            // With no humidity the vapour terms drop out, and the rise is simply the capacity over
            // air mass times specific heat.
            b.TGOUTVER = b.TGINVER + Q / (V * (c / kJoulePerKcal) * kDensitaBilancio);
        }
        b.POTENZAVER = Q;
    }
    if (b.PortataVerKg == 1) {
        // With the flow given, less capacity means a warmer fluid outlet: 70 - 20000 / 1000 / 1
        // gives 50.
        b.TLOUTVER = b.TLINVER - b.POTENZAVER / m8 / cFluido;
    } else {
        // With the outlet temperature given, the flow follows from the capacity. The balance
        // yields a mass flow, and portataFluido / m8 brings it back to the unit of the rated flow.
        // More than the design flow makes the check not valid.
        b.ValoreVer = b.POTENZAVER / ((b.TLINVER - b.TLOUTVER) * cFluido) * (portataFluido / m8);
        if (b.ValoreVer > b.PortataLiq) return nonValida(EsitoPagina::PortataOltreProgetto);
    }
    return EsitoPagina::ObiettivoRaggiunto;
}

void CVerificaBatteria::OnAttivazione() {
    if (!m_batteria) return;
    CBatteriaSect& b = *m_batteria;
    // A check without an input starts from the design flow. A value already entered is kept
    // together with its kind.
    if (b.PORTATALIQVER <= 0) {
        b.PORTATALIQVER = RoundTo(b.PortataLiq, 0);
        b.PortataVerKg = 1;
    }
}

void CVerificaBatteria::OnAggiornaUnita(bool caricando) {
    if (!m_batteria) return;
    CBatteriaSect& b = *m_batteria;
    // While a unit is being loaded its stored check inputs are taken as they are, with no default
    // flow put in and no target removed.
    if (!caricando) {
        // The design flow is a fluid flow: the kind follows it, else the
        // check would read it as a fluid outlet temperature.
        if (b.PORTATALIQVER <= 0) {
            b.PORTATALIQVER = RoundTo(b.PortataLiq, 0);
            b.PortataVerKg = 1;
        }
        // The target belongs to internal use, so other users get a plain rating.
        if (!IsUsoInterno()) b.TEMPUSCITAFREDDAVER = kNessunObiettivo;
    }
    // Runs while loading too, since the refill must show current figures; a coil with the check
    // switched off is not calculated.
    if (b.STAMPAVERIFICA) OnCalcola();
}

} // namespace zan
