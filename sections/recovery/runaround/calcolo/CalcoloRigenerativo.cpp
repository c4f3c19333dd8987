// The run-around calculation: the command, its checks and coil-limit
// warnings, the two input blocks and the component's codes.
#include "sections/recovery/runaround/calcolo/CalcoloRigenerativo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/ConfigRecords.h"
#include "sections/framework/FanRefresh.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include <cmath>

namespace zan {

namespace q = coilcalc::ricCoppia;
namespace ric = coilcalc::ric;
using coilcalc::Richiesta;
using coilcalc::RichiestaCoppia;

// Checks the run-around section's inputs, builds the component's request blocks and carries out
// the calculation command. OnCalcola runs the steps: it resets the section, lets ControllaDati
// judge the pair and then the cold coil, builds both blocks, calls the component, and pushes the
// outcome to the view. State lives in the section, which holds inputs, results, Calcolata and
// MessaggioLimiti; this class itself keeps just the last box's text id. Refusals go through
// Rifiuta and component codes through MostraErrore, both ending in Box. Without a form, the
// interface defaults below stand in for the view.
bool IsMacchinaEsclusaRigenerativo(int idMacchina) {
    return idMacchina >= 137 && idMacchina <= 141;
}

// The indices do not follow the block's order (0 goes to 27 but 3 to 28), so each is mapped by
// hand. BloccoBatteria tests for -1 before it writes, because the answer is used as an array
// index.
int PosizioneSecondoValore(int indice) {
    switch (indice) {
    case 0:
        return ric::TempUscitaFluido; // 27
    case 1:
        return ric::Fluido1; // 30
    case 2:
        return ric::Fluido2; // 31
    case 3:
        return ric::Fluido3; // 28
    case 4:
        return ric::PortataFluido; // 29
    default:
        return -1;
    }
}

// ---- View defaults ---------------------------------------------------------------------------

void IVistaRigenerativo::Messaggio(const QString& testo) {
    MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Warning);
}

void IVistaRigenerativo::AvvisaFinestra() {
    SendMessage(msg::RefreshUnitView, 0, 0);
}

void IVistaRigenerativo::InviaHint(long hint) {
    updateHints().UpdateAllViews(nullptr, hint, nullptr);
}

// The position is ignored: the default hint carries the side alone.
void IVistaRigenerativo::AggiornaVentilatore(int, bool ripresa) {
    // What the document's UpdateVentilatore sends.
    if (!theFanRefresh) return;
    // The payload lives on the stack, so its address is valid during this call and no longer.
    CVentHint payload(ripresa);
    updateHints().UpdateAllViews(nullptr, hint::RecalcFan, &payload);
}

// ---- The calculation -------------------------------------------------------------------------

CCalcoloRigenerativo::CCalcoloRigenerativo(CRecupRigenerativoSect& sezione, IVistaRigenerativo* vista,
                                           OpzioniRigenerativo opzioni)
    : s_(sezione), vista_(vista), o_(std::move(opzioni)) {}

// The fallback object has no fields, so one static instance can serve every calculation that was
// given no view. Callers therefore never test for null.
IVistaRigenerativo& CCalcoloRigenerativo::Vista() const {
    static IVistaRigenerativo senzaVista;
    return vista_ ? *vista_ : senzaVista;
}

QString CCalcoloRigenerativo::Testo(int id) const {
    return o_.testi ? o_.testi(id) : theTextTable.Text(id);
}

bool CCalcoloRigenerativo::ModoTest() const {
    return s_.Offerta && s_.Offerta->TestMode;
}

// The text id is stored before the test-mode check, so UltimoTesto still tells which message a run
// ended on when no box is shown.
void CCalcoloRigenerativo::Box(int testo, const QString& messaggio) {
    ultimoTesto_ = testo;
    // No boxes while the regression test runs: it would wait on them.
    if (!ModoTest()) Vista().Messaggio(messaggio);
}

// Answers false so that a check can end with "return Rifiuta(...)" and stop at the first failure.
bool CCalcoloRigenerativo::Rifiuta(int testo) {
    Box(testo, Testo(testo));
    return false;
}

// With no offer the pressure is 101325 Pa.
double CCalcoloRigenerativo::Pressione() const {
    // A pressure that is no figure counts as 0: the air flows sent are then
    // 0, which the component refuses, rather than NaN.
    const double p = s_.Offerta ? s_.Offerta->PressioneAria : 101325;
    return std::isfinite(p) && p > 0 ? p : 0;
}

const std::vector<infoCfgLimiteCoil>& CCalcoloRigenerativo::Limiti() const {
    return o_.limiti ? *o_.limiti : theTabelleAvvio().LimitiCoil();
}

// The first row for this section and kind wins. Kind 1 is used for coil RE, 2 for RM and 3 for FR.
// Null means no limits are set, and the caller then gives no warning.
const infoCfgLimiteCoil* CCalcoloRigenerativo::Limite(int tipo) const {
    for (const infoCfgLimiteCoil& l : Limiti())
        if (l.SEZIONE == s_.IdSezione && l.TIPO == tipo) return &l;
    return nullptr;
}

// Builds one paragraph per coil: the heading, then ": " and a message for each failed comparison.
// A limit of 45 replaces (V1) as "45.00". These are warnings and never refuse the input.
void CCalcoloRigenerativo::AccodaLimiti(int intestazione, std::initializer_list<Confronto> confronti) {
    QString testo = Testo(intestazione);
    bool uno = false;
    for (const Confronto& c : confronti) {
        if (!c.fallito) continue;
        QString m = Testo(c.testo);
        ReplaceText(QStringLiteral("(V1)"), m, QString::asprintf("%.2f", c.limite));
        testo += QStringLiteral(": ") + m;
        uno = true;
    }
    // With no failed comparison the heading is dropped too, so a coil within its limits leaves no
    // trace in the message.
    if (!uno) return;
    // A blank line parts this coil from the one before. The text accumulates across calls, which
    // is why OnCalcola clears it at the start.
    if (!s_.MessaggioLimiti.isEmpty()) s_.MessaggioLimiti += QStringLiteral(" \n\n");
    s_.MessaggioLimiti += testo;
}

double CCalcoloRigenerativo::AltezzaControllo(double altezzaAlettata) const {
    // The section has no coil height that follows the unit's: the finned
    // height of the catalogue row is the coil's.
    return altezzaAlettata;
}

// The order matters: the limit warnings are added before the later refusals, so OnCalcola can
// still show them when a check fails afterwards. Each refusal returns at once, so one call raises
// at most one box.
bool CCalcoloRigenerativo::ControllaDati(bool coppia) {
    if (coppia) {
        const infoBattRecupero& re = s_.BattRE.Riga;
        const infoBattRecupero& rm = s_.BattRM.Riga;
        // 1: the geometries.
        if (rm.Geometria < 0 || re.Geometria < 0) return Rifiuta(kTestoGeometriaNegativa);
        if (rm.Geometria == 13 || re.Geometria == 13) return Rifiuta(kTestoGeometria13);
        // 2: the coil-limit warnings, with both rows only.
        const infoCfgLimiteCoil* l1 = Limite(1);
        // Kind 2 is looked up only if kind 1 exists, and a single row gives no warning for either
        // coil.
        const infoCfgLimiteCoil* l2 = l1 ? Limite(2) : nullptr;
        if (l1 && l2) {
            AccodaLimiti(kIntestazioneRE, {{l1->TAMIN > s_.tgin, kTestoLimiteAriaMin, l1->TAMIN},
                                           {s_.tgin > l1->TAMAX, kTestoLimiteAriaMax, l1->TAMAX}});
            AccodaLimiti(kIntestazioneRM, {{l2->TAMIN > s_.tginRec, kTestoLimiteAriaMin, l2->TAMIN},
                                           {s_.tginRec > l2->TAMAX, kTestoLimiteAriaMax, l2->TAMAX}});
        }
        // 3: the heights.
        const double h1 = AltezzaControllo(rm.AltezzaAlettata);
        const double h2 = re.AltezzaAlettata;
        // A height of exactly 2400 mm passes; 2401 is refused.
        if (h1 > kAltezzaMassima || h2 > kAltezzaMassima) return Rifiuta(kTestoAltezzaMassima);
        // 4, 5: validity and the inputs.
        if (!s_.Valida) return Rifiuta(kTestoNonValida);
        // Brings the form's values into the members before the checks below read them. The limit
        // comparisons above ran on the earlier exchange made by OnCalcola.
        Vista().ControlliASezione();
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values; the air flow below is tested the same way.
        if (!(s_.dpmax > 0)) return Rifiuta(kTestoDpMax);
        if (!(s_.portata > 0)) return Rifiuta(kTestoPortata);
        const bool senzaVentilatore = s_.NessunVentilatorePrima();
        // Air at 60 degrees or more is refused only when no fan stands before the section: 59.9
        // passes in either case, 60 passes only with a fan ahead.
        if (s_.tgin >= kTemperaturaAriaMassima && senzaVentilatore) return Rifiuta(kTestoAriaCalda);
        if (s_.tginRec >= kTemperaturaAriaMassima && senzaVentilatore) return Rifiuta(kTestoAriaCalda);
        // Exactly -40 is still accepted.
        if (s_.tgin < kTemperaturaMinima || s_.tginRec < kTemperaturaMinima)
            return Rifiuta(kTestoTemperature);
        // 6: whole tube counts.
        if (!rm.IsAltezzaIntera() || !re.IsAltezzaIntera()) return Rifiuta(kTestoTubiNonInteri);
        return true;
    }
    // From here on the cold coil is checked. OnCalcola gets here only when the pair has passed.
    const infoBattRecupero& fr = s_.BattFR.Riga;
    if (fr.Geometria < 0) return Rifiuta(kTestoGeometriaNegativa);
    if (fr.Geometria == 13) return Rifiuta(kTestoGeometria13);
    if (const infoCfgLimiteCoil* l3 = Limite(3))
        AccodaLimiti(kIntestazioneFR, {{l3->TAMIN > s_.tginFredda, kTestoLimiteAriaMin, l3->TAMIN},
                                       {s_.tginFredda > l3->TAMAX, kTestoLimiteAriaMax, l3->TAMAX},
                                       {l3->TFINMIN > s_.tlinFredda, kTestoLimiteLiquidoMin, l3->TFINMIN},
                                       {s_.tlinFredda > l3->TFINMAX, kTestoLimiteLiquidoMax, l3->TFINMAX}});
    if (AltezzaControllo(fr.AltezzaAlettata) > kAltezzaMassima) return Rifiuta(kTestoAltezzaMassima);
    if (!s_.Valida) return Rifiuta(kTestoNonValida);
    Vista().ControlliASezione();
    if (!(s_.portata > 0)) return Rifiuta(kTestoPortata);
    // Air as cold as the entering liquid is still accepted; only colder air is refused.
    if (s_.tginFredda < s_.tlinFredda) return Rifiuta(kTestoAriaSottoLiquido);
    if (s_.tginFredda >= kTemperaturaAriaMassima && s_.NessunVentilatorePrima())
        return Rifiuta(kTestoAriaCalda);
    // The outlet must be above the inlet only for kind 0, where tloutFredda is a temperature; for
    // the other kinds it goes to another position and the comparison would mean nothing. With kind
    // 0, 7 in and 12 out passes, while 12 and 12 is refused.
    if ((!(s_.tlinFredda < s_.tloutFredda) && s_.tipoportliqFredda == 0) ||
        s_.tlinFredda > kTemperaturaLiquidoMassima || s_.tginFredda < kTemperaturaMinima)
        return Rifiuta(kTestoTemperature);
    return true;
}

// Coil A is the section's RE row and coil B its RM row. Both receive the same air flow, while
// temperature and humidity are each coil's own. Elements not written here keep the value the empty
// block starts with.
RichiestaCoppia CCalcoloRigenerativo::PreparaDatiCoppia() const {
    RichiestaCoppia r{};
    const double aria = coilcalc::PortataAriaComponente(s_.portata, Pressione());
    const infoBattRecupero& re = s_.BattRE.Riga;
    const infoBattRecupero& rm = s_.BattRM.Riga;
    r[0] = 0;
    // The glycol kind is split over two settings: the percentage goes to one of two positions, and
    // TipoGlicole groups the kinds below 2 as 1 and the rest as 2. Kind 3 at 30 percent thus
    // writes 30 to Glicole13 and 2 to TipoGlicole; kind 2 writes 30 to Glicole02 and also 2.
    const bool glicole02 = s_.tipoglic == 0 || s_.tipoglic == 2;
    if (!glicole02) r[q::Glicole13] = s_.percGlicole;
    r[5] = 1;
    if (glicole02) r[q::Glicole02] = s_.percGlicole;
    if (s_.percGlicole > 0) r[q::TipoGlicole] = s_.tipoglic >= 2 ? 2 : 1;
    r[q::DpFluidoMaxA] = s_.dpmax;
    r[q::PortataAriaA] = aria;
    r[q::TempAriaA] = s_.tgin;
    r[q::UmiditaA] = s_.umgin;
    r[q::LarghezzaA] = re.LunghezzaAlettata;
    r[q::AltezzaA] = re.AltezzaAlettata;
    r[q::RanghiA] = re.Ranghi;
    r[q::CircuitiA] = re.Circuiti;
    r[q::PassoAletteA] = re.PassoAlette;
    r[q::PortataAriaB] = aria;
    r[q::TempAriaA + q::kScartoB] = s_.tginRec;
    r[q::UmiditaA + q::kScartoB] = s_.umginRec;
    r[q::LarghezzaA + q::kScartoB] = rm.LunghezzaAlettata;
    r[q::AltezzaA + q::kScartoB] = rm.AltezzaAlettata;
    r[q::RanghiA + q::kScartoB] = rm.Ranghi;
    r[q::CircuitiA + q::kScartoB] = rm.Circuiti;
    r[q::PassoAletteA + q::kScartoB] = rm.PassoAlette;
    r[q::GeometriaA] = re.Geometria;
    r[q::MaterialeAletteA] = re.Aletta;
    r[q::SpessoreAletteA] = RoundTo(re.Valore30, 2);
    r[q::MaterialeTuboA] = re.TipoTubo;
    r[q::SpessoreTuboA] = RoundTo(re.Valore31, 2);
    r[q::TelaioA] = re.Valore32Componente();
    // Coil RM at coil RE's positions + 10, as the component takes coil B
    // (its tube kind at 42 and value 31, the tube wall, at 43).
    constexpr int b = q::kScartoB;
    r[q::GeometriaA + b] = rm.Geometria;
    r[q::MaterialeAletteA + b] = rm.Aletta;
    r[q::SpessoreAletteA + b] = RoundTo(rm.Valore30, 2);
    r[q::MaterialeTuboA + b] = rm.TipoTubo;
    r[q::SpessoreTuboA + b] = RoundTo(rm.Valore31, 2);
    r[q::TelaioA + b] = rm.Valore32Componente();
    r[q::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[q::Tolleranza] = s_.Tolleranza;
    r[q::EfficienzaMinima] = 0;
    r[77] = 1;
    return r;
}

Richiesta CCalcoloRigenerativo::PreparaDatiFredda() const {
    return BloccoBatteria(s_.BattFR.Riga);
}

// Shared by the cold coil and the check coils: the geometry comes from the row passed in, but air,
// liquid and glycol are those of the cold coil. A change here therefore affects both.
Richiesta CCalcoloRigenerativo::BloccoBatteria(const infoBattRecupero& b) const {
    Richiesta r{};
    r[ric::Geometria] = b.Geometria;
    r[ric::TempAria] = s_.tginFredda;
    r[ric::UmiditaRelativa] = s_.umginFredda;
    r[ric::PortataAria] = coilcalc::PortataAriaComponente(s_.portata, Pressione());
    r[ric::CodiceTubo] = b.Valore10;
    r[ric::Ranghi] = b.Ranghi;
    r[ric::PassoAlette] = b.PassoAlette;
    r[ric::Circuiti] = b.Circuiti;
    r[ric::Larghezza] = b.LunghezzaAlettata;
    r[ric::Altezza] = b.AltezzaAlettata;
    r[ric::TempIngressoFluido] = s_.tlinFredda;
    // With no valid kind selected the second liquid value is left out of the block.
    if (const int pos = PosizioneSecondoValore(s_.tipoportliqFredda); pos >= 0)
        r[size_t(pos)] = s_.tloutFredda;
    // Same split of kinds as in the pair's block, but here a zero percentage leaves the glycol
    // elements untouched.
    if (s_.percGlicoleFredda != 0) {
        r[ric::TipoGlicole] = s_.tipoglicFredda >= 2 ? 2 : 1;
        const bool glicole02 = s_.tipoglicFredda == 0 || s_.tipoglicFredda == 2;
        r[glicole02 ? ric::Glicole02 : ric::Glicole13] = s_.percGlicoleFredda;
    }
    r[ric::ParametroCalcolo] = s_.ParametroCalcolo(1);
    r[ric::Fluido] = 1;
    r[ric::Famiglia] = 1;
    r[ric::Telaio] = b.Valore32Componente();
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::MaterialeAlette] = b.Aletta;
    r[ric::SpessoreAlette] = RoundTo(b.Valore30, 2);
    r[ric::SpessoreTubo] = b.Valore31;
    r[ric::MaterialeTubo] = b.TipoTubo;
    r[ric::DpFluidoMax] = 0;
    r[ric::ParitaRanghi] = 0;
    r[ric::TubiLisci] = 0;
    r[ric::TipoCalcolo] = 0;
    return r;
}

Richiesta CCalcoloRigenerativo::PreparaDatiBatteria(const infoBattRecupero& riga) const {
    // The cold coil's block with the coil row given: its geometry, the
    // cold coil's air, liquid and glycol; the duty's values replace them.
    Richiesta r = BloccoBatteria(riga);
    // The one element that differs from the cold coil's block, where it is 0.
    r[ric::TipoCalcolo] = s_.Tolleranza;
    return r;
}

void CCalcoloRigenerativo::MostraErrore(int tipo, int codice) {
    // The kind is the code's category: the reporter finds it from the code.
    if (tipo == 8) return;
    const coilcalc::MessaggioErrore m =
        coilcalc::MessaggioDelCodice(codice, coilcalc::RegoleRecuperoRigenerativo(), o_.testi);
    // A code that the rules keep silent also leaves UltimoTesto as it was.
    if (!m.mostrato) return;
    Box(m.idTesto, m.testo);
}

EsitoRigenerativo CCalcoloRigenerativo::OnCalcola() {
    IVistaRigenerativo& v = Vista();
    ultimoTesto_ = 0;
    // 1, 2: a fresh start.
    s_.Calcolata = false;
    s_.MessaggioLimiti.clear();
    v.MessaggioLimiti(s_.MessaggioLimiti);
    v.ControlliASezione();
    s_.PresetRisultati();

    EsitoRigenerativo esito = EsitoRigenerativo::SoloRidisegno;
    // Captures by reference, so it returns the value esito has when called, not the one it has
    // here. In batch recalculation the fans are left alone.
    const auto fine = [&] {
        // 12: the unit view, and the fans of the line.
        v.AvvisaFinestra();
        if (!o_.ricalcoloMassivo)
            v.AggiornaVentilatore(s_.Posizione,
                                  s_.Offerta && s_.Offerta->GetValoreMandataRipresa(5, s_.Posizione) != 0);
        return esito;
    };
    // 3: product line 1 only redraws.
    if (GetLineaProdotto() != 2) return fine();

    // 4: the unit conditions.
    v.AvvisoRosso(QString());
    if (!s_.IsMacchinaAmmessa() || !s_.IsGemellaImpostata()) {
        // When both conditions fail, the machine is the one reported. This exit goes to the notice
        // and the window message without refreshing the fans.
        const bool macchina = !s_.IsMacchinaAmmessa();
        v.AvvisoRosso(Testo(macchina ? kTestoMacchinaEsclusa : kTestoSenzaGemella));
        v.AvvisaFinestra();
        return macchina ? EsitoRigenerativo::MacchinaEsclusa : EsitoRigenerativo::SenzaGemella;
    }
    // 5: three coils.
    if (!s_.BattRE.Scelta || !s_.BattRM.Scelta || !s_.BattFR.Scelta) {
        esito = EsitoRigenerativo::SenzaBatterie;
        return fine();
    }
    // 6: the checks.
    const bool coppia = ControllaDati(true);
    // The cold coil is not checked once the pair is refused, so the user sees one box and not two.
    if (!coppia || !ControllaDati(false)) {
        if (!s_.MessaggioLimiti.isEmpty()) v.MessaggioLimiti(s_.MessaggioLimiti);
        v.SvuotaDescrizioni(true);
        v.AvvisaFinestra();
        return EsitoRigenerativo::DatiRifiutati;
    }
    if (!s_.MessaggioLimiti.isEmpty()) v.MessaggioLimiti(s_.MessaggioLimiti);

    // 7: the blocks.
    const RichiestaCoppia richiestaCoppia = PreparaDatiCoppia();
    Richiesta richiestaFredda = PreparaDatiFredda();
    coilcalc::ICoilComponent& c = coilcalc::theCoilComponent();

    // 8: the pair.
    const int codice = c.CalcolaCoppia(richiestaCoppia);
    bool riuscita = false;
    // These three codes count as a completed pair calculation just as 0 does; any other code goes
    // to the error branch below.
    if (codice == 0 || codice == 41100 || codice == 41110 || codice == 41120) {
        // 9: its list, then the cold coil.
        double zero = 0;
        if (c.RisultatiDellaCoppia(zero, s_.RisultatiCoppia) == 0) {
            riuscita = true;
        } else {
            coilcalc::BloccoErrore errore{};
            // Calcola answers nonzero for success, the reverse of CalcolaCoppia above, where 0 is
            // the success code.
            if (c.Calcola(richiestaFredda, s_.RisultatiFR, errore) != 0) {
                riuscita = true;
            } else {
                esito = EsitoRigenerativo::ErroreFredda;
                const infoBattRecupero& fr = s_.BattFR.Riga;
                // Tubes at 40 mm each: a height of 1000 gives 25, while 1010 gives 25.25 and, for
                // geometry 94, the tube-count message. It is tested first, so it takes precedence
                // over the component's own code.
                const double tubi = fr.AltezzaAlettata / 40;
                const int c24 = coilcalc::CodiceErrore(s_.RisultatiFR);
                if (fr.Geometria == 94 && tubi != std::floor(tubi)) {
                    Box(kTestoTubiNonInteri, Testo(kTestoTubiNonInteri));
                } else if (s_.RisultatiFR[coilcalc::ris::Potenza].tag != coilcalc::Tag::Vuoto && c24 == 0) {
                    // A result without a code: nothing to say.
                } else if (c24 == coilcalc::kCodiceFineSilenziosa) {
                } else if (c24 == coilcalc::kCodiceAvvisoCategoria2) {
                    MostraErrore(2, c24);
                } else {
                    const int mostrato = coilcalc::CodiceDaMostrare(c24);
                    // The code shown may differ from the one received; it is written back so that
                    // the stored results agree with the message.
                    if (mostrato != c24)
                        s_.RisultatiFR[coilcalc::ris::CodiceErrore] = coilcalc::Valore::DiNumero(mostrato);
                    MostraErrore(coilcalc::Categoria(mostrato), mostrato);
                }
            }
        }
    } else {
        esito = EsitoRigenerativo::ErroreCoppia;
        // Ends as ErroreCoppia but without a box.
        if (codice == coilcalc::kCodiceFineSilenziosa) {
        } else if (codice == coilcalc::kCodiceAvvisoCategoria2) {
            MostraErrore(2, codice);
        } else {
            const int mostrato = coilcalc::CodiceDaMostrare(codice);
            MostraErrore(coilcalc::Categoria(mostrato), mostrato);
        }
    }

    // 10: success.
    if (riuscita) {
        // Must be set before the results are shown: RisultatiCoppiaMostrati gives zeros while it
        // is false.
        s_.Calcolata = true;
        esito = EsitoRigenerativo::Calcolata;
        if (!o_.ricalcoloMassivo) v.InviaHint(hint::CoilOrRegenerativeCommand);
        // The face velocity the results show and the texts read.
        s_.VelocitaFrontale = s_.Offerta ? RoundTo(s_.Offerta->GetVelocita(s_.Posizione), 2) : 0;
        if (!std::isfinite(s_.VelocitaFrontale)) s_.VelocitaFrontale = 0;
    }
    // 11: the controls, the results and the check coils.
    v.SezioneAControlli();
    v.MostraRisultati();
    CalcolaVerifica();
    return fine();
}

} // namespace zan
