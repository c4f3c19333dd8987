// The run-around section's four check coils of the summer check: the loop
// coils as heating coils (pre-heating on coil RE; partial, winter and
// summer post-heating on coil RM), the partial coil's outlet mixed with the
// bypassed air.
#include "airprops/gas/Gas.h"
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/util/Numbers.h"
#include "sections/framework/ConfigRecords.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/CalcoloRigenerativo.h"

#include <cmath>

namespace zan {

namespace ric = coilcalc::ric;
namespace ris = coilcalc::ris;
namespace rc = coilcalc::risCoppia;
using coilcalc::Richiesta;
using coilcalc::Risultati;

namespace {

double Numero(const coilcalc::Valore& v) {
    const std::optional<double> n = v.Numero();
    return n && std::isfinite(*n) ? *n : 0;
}

// The second liquid value into the slot its kind index chooses, the other
// four slots zeroed.
void SecondoValore(Richiesta& r, double valore, int indice) {
    for (int i = 27; i <= 31; ++i)
        r[size_t(i)] = 0;
    if (const int pos = PosizioneSecondoValore(indice); pos >= 0) r[size_t(pos)] = valore;
}

} // namespace

void MiscelaPostParziale(Risultati& blocco, const coilcalc::RisultatiCoppia& coppia, double portata,
                         double parziale, double pressionePa) {
    const double f = coilcalc::PortataAriaComponente(1.0, pressionePa);
    const double gt = portata * f;
    if (!(gt > 0) || !std::isfinite(gt)) return;
    const double gc = parziale * f;
    const double gb = (portata - parziale) * f;
    const double p = coilcalc::PressioneBar(pressionePa);
    const CGas gas;
    const double tBypass = Numero(coppia[rc::TempUscitaAriaA + rc::kScartoB1]); // 28
    const double uBypass = Numero(coppia[rc::UmiditaUscitaA + rc::kScartoB1]);  // 29
    const double dpBypass = Numero(coppia[rc::DpAriaA + rc::kScartoB1]);        // 30
    const double dp2Bypass = Numero(coppia[rc::DpAriaSeccoB]);                  // 67
    const double tc = Numero(blocco[ris::TempUscitaAria]);
    const double xc = gas.GetHumidityRatio(tc, Numero(blocco[ris::UmiditaUscita]), p);
    const double xb = gas.GetHumidityRatio(tBypass, uBypass, p);
    const double t = (tBypass * gb + tc * gc) / gt;
    const double x = (xb * gb + xc * gc) / gt;
    blocco[ris::TempUscitaAria] = coilcalc::Valore::DiNumero(t);
    const double u = gas.GetRelativeHumidity(t, x, p);
    blocco[ris::UmiditaUscita] = coilcalc::Valore::DiNumero(std::isfinite(u) ? u : 0);
    blocco[ris::DpAria] = coilcalc::Valore::DiNumero((dpBypass * gb + Numero(blocco[ris::DpAria]) * gc) / gt);
    blocco[ris::DpAriaSecco] =
        coilcalc::Valore::DiNumero((dp2Bypass * gb + Numero(blocco[ris::DpAriaSecco]) * gc) / gt);
}

bool CCalcoloRigenerativo::ControllaLimitiVerifica() {
    struct Dovere {
        int tipo, intestazione;
        double aria, liquido;
    };
    const Dovere doveri[] = {
        {1, kIntestazionePre, s_.tginPre, s_.tlinPre},
        {2, kIntestazionePostPr, s_.tginPostPr, s_.tlinPostPr},
        {2, kIntestazionePostInv, s_.tginPostInv, s_.tlinPostInv},
        {2, kIntestazionePostEst, s_.tginPostEst, s_.tlinPostEst},
    };
    for (const Dovere& d : doveri) {
        if (const infoCfgLimiteCoil* l = Limite(d.tipo))
            AccodaLimiti(d.intestazione, {{d.aria < l->TAMIN, kTestoLimiteAriaMin, l->TAMIN},
                                          {d.aria > l->TAMAX, kTestoLimiteAriaMax, l->TAMAX},
                                          {d.liquido < l->TFINMIN, kTestoLimiteLiquidoMin, l->TFINMIN},
                                          {d.liquido > l->TFINMAX, kTestoLimiteLiquidoMax, l->TFINMAX}});
        if (!s_.MessaggioLimiti.isEmpty()) Vista().MessaggioLimiti(s_.MessaggioLimiti);
    }
    return true;
}

void CCalcoloRigenerativo::CalcolaVerifica() {
    // 1: the four blocks and rows at nothing.
    for (Risultati* r : {&s_.RisultatiPre, &s_.RisultatiPostPr, &s_.RisultatiPostInv, &s_.RisultatiPostEst})
        coilcalc::PresetMancanti(*r);
    Vista().MostraVerifica();
    // 2: only for a calculated section with the summer check.
    if (!s_.Calcolata || !s_.Verifica) return;
    ControllaLimitiVerifica();
    coilcalc::ICoilComponent& c = coilcalc::theCoilComponent();
    coilcalc::BloccoErrore errore{};

    // 3, 4: pre-heating on coil RE.
    Richiesta r = PreparaDatiBatteria(s_.BattRE.Riga);
    r[ric::TempAria] = s_.tginPre;
    r[ric::UmiditaRelativa] = s_.umginPre;
    r[ric::TempIngressoFluido] = s_.tlinPre;
    SecondoValore(r, s_.tloutPre, s_.tipoPortLPre);
    c.Calcola(r, s_.RisultatiPre, errore);

    // 5, 6: partial post-heating on coil RM, its height and circuits when the row gives them.
    r = PreparaDatiBatteria(s_.BattRM.Riga);
    const infoBattRecupero& rm = s_.BattRM.Riga;
    const double altezzaIntera = r[ric::Altezza], portataIntera = r[ric::PortataAria],
                 circuitiInteri = r[ric::Circuiti];
    r[ric::TempAria] = s_.tginPostPr;
    r[ric::UmiditaRelativa] = s_.umginPostPr;
    r[ric::TempIngressoFluido] = s_.tlinPostPr;
    // A partial height needs the whole coil's height to share the air flow.
    const bool parziale = rm.AltezzaParziale >= 0 && rm.AltezzaAlettata > 0;
    double q = 0;
    if (parziale) {
        r[ric::Altezza] = rm.AltezzaParziale;
        q = rm.AltezzaParziale / rm.AltezzaAlettata * s_.portata;
        r[ric::PortataAria] = coilcalc::PortataAriaComponente(RoundTo(q, 2), Pressione());
    }
    if (rm.CircuitiParziali >= 0) r[ric::Circuiti] = rm.CircuitiParziali;
    SecondoValore(r, s_.tloutPostPr, s_.tipoPortLPostPar);
    // 7: the partial coil's outlet mixed with the bypassed air.
    if (c.Calcola(r, s_.RisultatiPostPr, errore) != 0 && parziale)
        MiscelaPostParziale(s_.RisultatiPostPr, s_.RisultatiCoppia, s_.portata, q, Pressione());
    // 8: the whole coil again.
    r[ric::Altezza] = altezzaIntera;
    r[ric::PortataAria] = portataIntera;
    r[ric::Circuiti] = circuitiInteri;

    // 9: winter post-heating.
    r[ric::TempAria] = s_.tginPostInv;
    r[ric::UmiditaRelativa] = s_.umginPostInv;
    r[ric::TempIngressoFluido] = s_.tlinPostInv;
    SecondoValore(r, s_.tloutPostInv, s_.tipoPortLPostInv);
    c.Calcola(r, s_.RisultatiPostInv, errore);

    // 10: summer post-heating.
    r[ric::TempAria] = s_.tginPostEst;
    r[ric::UmiditaRelativa] = s_.umginPostEst;
    r[ric::TempIngressoFluido] = s_.tlinPostEst;
    SecondoValore(r, s_.tloutPostEst, s_.tipoPortLPostEst);
    c.Calcola(r, s_.RisultatiPostEst, errore);

    // 11: the controls and the four rows.
    Vista().SezioneAControlli();
    Vista().MostraVerifica();
}

} // namespace zan
