// The water coil's input checks and its request to the coil component.
#include "sections/coils/BatteriaRichiesta.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <cmath>

namespace zan {

namespace {

using coilcalc::CodiceVoce;

// The fin-pitch list of the form view (the geometry adds its larger pitches).
constexpr double kPassi[] = {2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0};

int IndicePasso(const QString& testo) {
    const double p = PassoDaTesto(testo);
    for (int i = 0; i < int(std::size(kPassi)); ++i)
        if (std::abs(kPassi[i] - p) < 1e-9) return i;
    return 1;
}

// A box of the checks (not in the offer's TestMode).
void Avviso(const CBatteriaSect& s, int testo) {
    if (s.Offerta && s.Offerta->TestMode) return;
    MessageBox(theTextTable.Text(testo), {}, MsgButtons::Ok, MsgIcon::Warning);
}

void Aggiorna(CBatteriaSect& s, SelezioniBatteria& sel, IVistaBatteria* vista) {
    RiportaSelezioni(s, sel);
    if (vista) vista->AggiornaControlli(sel, s);
}

// Appends a design-limit warning with its limit in place of "(V1)".
void AggiungiLimite(QString& messaggio, int testo, double limite) {
    QString t = theTextTable.Text(testo);
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.2f", limite));
    if (!messaggio.isEmpty()) messaggio += QStringLiteral(" \n\n");
    messaggio += t;
}

} // namespace

double PassoDaTesto(const QString& testo) {
    return NumeroDaTesto(testo);
}

QString TestoPasso(double passo) {
    return QString::asprintf("%.1f mm", passo);
}

AletteRichiesta AletteDellaRichiesta(int geometria, int voceAletta, double passo) {
    AletteRichiesta a;
    a.materiale = coilcalc::MaterialeVoce(voceAletta);
    a.spessore = RoundTo(coilcalc::SpessoreVoceMm(voceAletta), 2);
    if (geometria == 94 &&
        ((a.materiale == 1 && passo > 7) || (a.materiale == 2 && (a.spessore >= 0.2 || passo > 4))))
        a.spessore = 0.25;
    return a;
}

TuboRichiesta TuboDellaRichiesta(int geometria, int s) {
    TuboRichiesta t;
    t.spessore = 0;
    t.materiale = 0;
    if (s == 1 || s == 4) t.spessore = geometria == 113 ? 0.5 : geometria == 2 ? 0.4 : 0.75;
    if (s == 2 || s == 5) t.spessore = geometria == 2 ? 0.6 : 1.0;
    if (s >= 3 && s <= 5) t.materiale = 1;
    if (s == 6) {
        t.spessore = 1.5;
        t.materiale = 4;
    }
    if (s == 7 || s == 8) {
        t.materiale = 2;
        t.spessore = s == 7 ? 0.6 : 1.0;
        t.telaio = 1;
    }
    if (s == 9 || s == 10) {
        t.materiale = 3;
        t.spessore = s == 9 ? 0.6 : 1.0;
        t.telaio = 2;
    }
    t.codice = s < 6 ? 1 : s == 6 ? 6 : s <= 8 ? 3 : 17;
    return t;
}

int CodiceTelaioRichiesta(int mattelaio) {
    switch (mattelaio) {
    case 0:
        return 11;
    case 1:
        return 16;
    case 2:
        return 25;
    default:
        return 15;
    }
}

std::vector<int> VociAletteGeometria(int geometria, int indicePasso, int lineaProdotto) {
    if (geometria == 113)
        return {CodiceVoce(1, 100), CodiceVoce(2, 100), CodiceVoce(3, 100), CodiceVoce(1, 200)};
    const bool p40 = geometria == 94;
    std::vector<int> voci{CodiceVoce(1, 110),
                          CodiceVoce(2, 110),
                          CodiceVoce(3, 100),
                          CodiceVoce(4, 100),
                          CodiceVoce(1, p40 && indicePasso > 6 ? 250 : 200),
                          CodiceVoce(2, p40 ? 250 : 200),
                          CodiceVoce(3, 200),
                          CodiceVoce(4, 200)};
    if (lineaProdotto == 2) voci.resize(3);
    return voci;
}

int TipoTuboPerTemperatura(int geometria, double tlin, int t) {
    switch (geometria) {
    case 2:
        if (tlin > 100 && tlin <= 120 && (t == 1 || t == 4)) t = t == 4 ? 5 : 2;
        if (tlin > 110 && tlin <= 140 && (t == 1 || t == 2 || t == 4 || t == 5)) t = t >= 4 ? 6 : 3;
        return t;
    case 113:
        if (tlin > 110 && tlin <= 140 && t == 1) t = 2;
        return t;
    case 1:
    case 94:
        if (tlin > 160 && tlin <= 260) {
            if (t < 7)
                t = 7;
            else if (t > 7 && tlin > 230)
                t = 7;
            return t;
        }
        if (tlin > 120 && tlin <= 140 && (t == 1 || t == 4)) t = t == 4 ? 5 : 2;
        if (tlin > 140 && tlin <= 160 && (t == 1 || t == 2 || t == 4 || t == 5)) t = t >= 4 ? 6 : 3;
        return t;
    default:
        return t;
    }
}

SelezioniBatteria SelezioniDaSezione(const CBatteriaSect& s) {
    SelezioniBatteria sel;
    sel.geometria = s.TipoBatt;
    sel.testoPasso = TestoPasso(s.PassoAlette);
    sel.indiceTubo = std::max(0, s.TipoTubo - 1);
    sel.tipoUmidita = std::clamp(s.TipoUmgin - 1, 0, 2);
    sel.tipoProgetto = std::clamp(s.TipoPotenza - 1, 0, 3);
    sel.tipoSecondoFluido = std::clamp(int(s.TipoPortLiq), 0, 4);
    sel.tipoCircuiti = s.TipoCircuiti != 0 ? 1 : 0;
    sel.tipoSelezione = s.TIPOSELEZIONE != 0 ? 1 : 0;
    sel.tipoCalcolo = std::clamp(int(s.TIPOCALCOLO), 0, 2);
    if (s.TipoAl > 0 && s.SelAletta >= 0) {
        sel.voceAletta = CodiceVoce(s.TipoAl, s.SelAletta);
    } else {
        const std::vector<int> voci =
            VociAletteGeometria(s.TipoBatt, IndicePasso(sel.testoPasso), GetLineaProdotto());
        const int i = s.TipoAletta >= 0 && s.TipoAletta < int(voci.size()) ? s.TipoAletta : 0;
        sel.voceAletta = voci[size_t(i)];
    }
    return sel;
}

void ApplicaSelezioni(const SelezioniBatteria& sel, CBatteriaSect& s) {
    s.TipoBatt = short(sel.geometria);
    s.PassoAlette = PassoDaTesto(sel.testoPasso);
    s.TipoTubo = short(sel.indiceTubo + 1);
    s.SelAletta = short(coilcalc::SpessoreVoceMillesimi(sel.voceAletta));
    s.TipoAl = short(coilcalc::MaterialeVoce(sel.voceAletta));
    const std::vector<int> voci =
        VociAletteGeometria(sel.geometria, IndicePasso(sel.testoPasso), GetLineaProdotto());
    for (int i = 0; i < int(voci.size()); ++i)
        if (voci[size_t(i)] == sel.voceAletta) {
            s.TipoAletta = short(i);
            break;
        }
    s.TipoUmgin = short(sel.tipoUmidita + 1);
    s.TipoPotenza = short(sel.tipoProgetto + 1);
    s.TipoPortLiq = short(sel.tipoSecondoFluido);
    s.TipoCircuiti = short(sel.tipoCircuiti);
    s.TIPOSELEZIONE = sel.tipoSelezione;
    s.TIPOCALCOLO = short(sel.tipoCalcolo);
}

void RiportaSelezioni(const CBatteriaSect& s, SelezioniBatteria& sel) {
    sel.geometria = s.TipoBatt;
    sel.testoPasso = TestoPasso(s.PassoAlette);
    sel.indiceTubo = std::max(0, s.TipoTubo - 1);
    const std::vector<int> voci =
        VociAletteGeometria(s.TipoBatt, IndicePasso(sel.testoPasso), GetLineaProdotto());
    if (s.TipoAletta >= 0 && s.TipoAletta < int(voci.size())) sel.voceAletta = voci[size_t(s.TipoAletta)];
    sel.tipoUmidita = std::clamp(s.TipoUmgin - 1, 0, 2);
    sel.tipoProgetto = std::clamp(s.TipoPotenza - 1, 0, 3);
    sel.tipoSecondoFluido = std::clamp(int(s.TipoPortLiq), 0, 4);
    sel.tipoCircuiti = s.TipoCircuiti != 0 ? 1 : 0;
    sel.tipoSelezione = s.TIPOSELEZIONE != 0 ? 1 : 0;
    sel.tipoCalcolo = std::clamp(int(s.TIPOCALCOLO), 0, 2);
}

void IVistaBatteria::LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione) {
    ApplicaSelezioni(selezioni, sezione);
}

void IVistaBatteria::CambioGeometria(int prima, SelezioniBatteria& selezioni, CBatteriaSect& sezione) {
    SeguiCambioGeometria(prima, selezioni, sezione);
}

void IVistaBatteria::RegolaAlette(SelezioniBatteria& selezioni, CBatteriaSect& sezione) {
    RegolaAletteSelezioni(selezioni, sezione);
}

bool CheckDatiCalcolo(CBatteriaSect& s, SelezioniBatteria& sel, IVistaBatteria* vista) {
    IVistaBatteria senzaVista;
    IVistaBatteria& v = vista ? *vista : senzaVista;
    // 1 to 3.
    if (sel.geometria < 0) return Avviso(s, 1100000), false;
    if (s.TipoBatt == 13) return Avviso(s, 1000001), false;
    if (!s.Valida) return Avviso(s, 47480), false;
    // 4.
    v.LeggiControlli(sel, s);
    // 5. Design limits: warnings only.
    for (const infoCfgLimiteCoil& l : theTabelleAvvio().LimitiCoil()) {
        if (l.SEZIONE != s.IdSezione) continue;
        if (s.Tgin < l.TAMIN) AggiungiLimite(s.MessaggioLimiti, 102900, l.TAMIN);
        if (s.Tgin > l.TAMAX) AggiungiLimite(s.MessaggioLimiti, 102901, l.TAMAX);
        if (s.Tlin < l.TFINMIN) AggiungiLimite(s.MessaggioLimiti, 102902, l.TFINMIN);
        if (s.Tlin > l.TFINMAX) AggiungiLimite(s.MessaggioLimiti, 102903, l.TFINMAX);
        break;
    }
    if (!s.MessaggioLimiti.isEmpty()) v.MostraMessaggioLimiti(s.MessaggioLimiti);
    // 6, 7. A coil of types 3 and 4 is never full size: its own face counts.
    if (!(s.CIRCUITIDPMAX > 0)) return Avviso(s, 47560), false;
    if (!(s.PortataAria > 0)) return Avviso(s, 47620), false;
    if (s.Alt1 > kAltezzaMassimaBatteria) return Avviso(s, 1000002), false;
    // 8.
    if (sel.tipoCircuiti == 1 && sel.tipoProgetto == 3 && s.ValoreRichiesto > 0 &&
        s.CIRCUITIDPMAX > std::floor(double(s.Alt1) / PassoTubi(s.TipoBatt) * s.ValoreRichiesto * 0.5))
        return Avviso(s, 102916), false;
    const bool tempUscita = s.TipoPotenza == 3;
    if (s.ModoBatteria == 2) {
        // 9. Cooling coil.
        if (tempUscita && s.ValoreRichiesto >= s.Tgin) return Avviso(s, 47470), false;
        if (s.Tlin > s.Tgin) return Avviso(s, 47470), false;
        if (s.Tgin >= 60 && s.NoVentilatorePrima()) return Avviso(s, 30130), false;
        if (tempUscita && s.Tlin >= s.ValoreRichiesto) return Avviso(s, 47470), false;
        if (s.Tlin >= s.Tlout && s.TipoPortLiq == 0) return Avviso(s, 47490), false;
    } else {
        // 10. Heating coil.
        if (tempUscita && s.Tgin >= s.ValoreRichiesto) return Avviso(s, 47470), false;
        if (tempUscita && s.ValoreRichiesto >= 60 && s.NoVentilatorePrima()) return Avviso(s, 30120), false;
        if (s.Tgin > s.Tlin) return Avviso(s, 47470), false;
        if (tempUscita && s.ValoreRichiesto >= s.Tlin) return Avviso(s, 47470), false;
        if (s.Tlout >= s.Tlin && s.TipoPortLiq == 0) return Avviso(s, 47490), false;
    }
    // 11, 12.
    if (s.marca != 1) return true;
    if (GetLineaProdotto() == 2) {
        if (s.Tlin > 140 || s.Tgin < -40) return Avviso(s, 47490), false;
        return true;
    }
    // 13. Line 1: the tube kind follows the fluid temperature, up to the
    // geometry's limit.
    const int g = sel.geometria;
    const int tubo = TipoTuboPerTemperatura(g, s.Tlin, s.TipoTubo);
    if (tubo != s.TipoTubo) {
        s.TipoTubo = short(tubo);
        Aggiorna(s, sel, vista);
    }
    if ((g == 2 || g == 113) && s.Tlin > 140) return Avviso(s, 47490), false;
    if ((g == 1 || g == 94) && s.Tlin > 260) return Avviso(s, 47490), false;
    if (s.Tgin < -40) return Avviso(s, 47490), false;
    return true;
}

void FillDatiCalcolo(CBatteriaSect& s, const SelezioniBatteria& sel, coilcalc::Richiesta& r,
                     IVistaBatteria* vista) {
    namespace ric = coilcalc::ric;
    // 1, 2.
    r[ric::Geometria] = s.TipoBatt;
    r[ric::PassoAlette] = s.PassoAlette;
    const AletteRichiesta a = AletteDellaRichiesta(s.TipoBatt, sel.voceAletta, s.PassoAlette);
    r[ric::MaterialeAlette] = s.TUBOLISCIO ? 0 : a.materiale;
    r[ric::SpessoreAlette] = s.TUBOLISCIO ? 0 : a.spessore;
    // 3, 4.
    r[ric::ParitaRanghi] = 0;
    r[ric::Fluido] = 1.0;
    r[ric::Famiglia] = 1.0;
    r[ric::TempAria] = s.Tgin;
    const int umidita = std::clamp(sel.tipoUmidita, 0, 2);
    r[size_t(ric::UmiditaRelativa + umidita)] = s.Umgin;
    s.TipoUmgin = short(umidita + 1);
    // 5, 6. Above 2400 mm two coils of half the flow; P40 and P25 send whole
    // tube pitches of the height they are given.
    r[ric::Larghezza] = s.Base1;
    double portata = s.PortataAria, altezza = s.Alt1;
    s.NBatt = 1;
    if (s.Alt1 > kAltezzaMassimaBatteria) {
        altezza = std::trunc(double(s.Alt1) / 2);
        portata = s.PortataAria * 0.5;
        s.NBatt = 2;
    }
    if (s.TipoBatt == 94) altezza = std::trunc(altezza / 40) * 40;
    if (s.TipoBatt == 113) altezza = std::trunc(altezza / 25) * 25;
    r[ric::Altezza] = altezza;
    const double pressione = s.Offerta ? s.Offerta->PressioneAria : 101325;
    r[ric::PortataAria] = coilcalc::PortataAriaComponente(portata, pressione);
    // 7. The design value.
    if (sel.tipoProgetto == 2 && s.ModoBatteria == 1 && s.ValoreRichiesto > 60 && s.NoVentilatorePrima())
        s.ValoreRichiesto = 60;
    constexpr int kPosizioneProgetto[] = {ric::PotenzaKcalh, ric::PotenzaKw, ric::TempUscitaAria,
                                          ric::Ranghi};
    r[size_t(kPosizioneProgetto[std::clamp(sel.tipoProgetto, 0, 3)])] = s.ValoreRichiesto;
    // 8. The fluid.
    r[ric::TempIngressoFluido] = s.Tlin;
    constexpr int kPosizioneFluido[] = {ric::TempUscitaFluido, ric::Fluido1, ric::Fluido2, ric::Fluido3,
                                        ric::PortataFluido};
    r[size_t(kPosizioneFluido[std::clamp(sel.tipoSecondoFluido, 0, 4)])] = s.Tlout;
    // 9.
    if (s.PercGlicole != 0) {
        r[ric::TipoGlicole] = s.TipoGlic >= 2 ? 2 : 1;
        r[s.TipoGlic == 0 || s.TipoGlic == 2 ? ric::Glicole02 : ric::Glicole13] = s.PercGlicole;
    }
    // 10.
    if (s.TipoCircuiti == 0) {
        r[ric::Circuiti] = 0;
        r[ric::DpFluidoMax] = s.CIRCUITIDPMAX;
    } else {
        r[ric::Circuiti] = s.CIRCUITIDPMAX;
        r[ric::DpFluidoMax] = 0;
    }
    // 11, 12. The tubes; some force the frame material.
    const TuboRichiesta t = TuboDellaRichiesta(s.TipoBatt, sel.indiceTubo);
    r[ric::SpessoreTubo] = t.spessore;
    r[ric::MaterialeTubo] = t.materiale;
    r[ric::CodiceTubo] = t.codice;
    if (t.telaio >= 0) {
        s.MATTELAIO = t.telaio;
        if (vista) vista->AggiornaControlli(sel, s);
    }
    r[ric::Telaio] = CodiceTelaioRichiesta(s.MATTELAIO);
    // 13 to 15.
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::TubiLisci] = s.TUBOLISCIO ? 1 : 0;
    r[ric::TipoCalcolo] = s.TIPOCALCOLO;
    if (s.CodiceCatalogo > 0) r[ric::Catalogo1] = r[ric::Catalogo2] = s.CodiceCatalogo;
    r[ric::ParametroCalcolo] =
        s.Offerta && !s.Offerta->ParametriCalcolo.empty() ? s.Offerta->ParametriCalcolo[0] : 100;
}

} // namespace zan
