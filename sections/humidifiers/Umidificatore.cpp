// The humidifier base: calculations, inlet state, machine change, module
// split, geometry, drawing, chart points and tender text.
#include "sections/humidifiers/Umidificatore.h"

#include "airprops/gas/Gas.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcUmidificatore, "zan.umidificatore")

namespace zan {

namespace {
constexpr double P = kPressioneUmidificatore;
} // namespace

double CurvaRendimentoA(double v) {
    return 102.799999999999 - 32.3904761904751 * v + 10.1142857142851 * v * v - 1.06666666666657 * v * v * v;
}
double CurvaRendimentoB(double v) {
    return 111.019999999999 - 23.2904761904751 * v + 8.31428571428514 * v * v - 1.06666666666657 * v * v * v;
}

CUmidificatore::CUmidificatore(int type) : CBaseSectGrid(type) {}

// ---- Calculations ---------------------------------------------------------------------------------

bool CUmidificatore::CalcUmidificazione(bool fromIncrease) {
    if (TempIngresso == 0 && UmRelIngresso == 0) {
        TempUscita = 0;
        UmRelUscita = 0;
        return false;
    }
    if (!CalcoloAdiabatico) return true;
    if (TempIngresso > 10000) {
        TempUscita = 0;
        UmRelUscita = 0;
        return false;
    }
    const CGas gas;
    const double hIn = gas.GetEnthalpyFromRH(TempIngresso, UmRelIngresso, P);
    const double xIn = gas.GetHumidityRatio(TempIngresso, UmRelIngresso, P);
    if (TempIngresso <= -10) return false;
    if (!std::isfinite(hIn) || !std::isfinite(xIn) || xIn < 0) return false;

    // Adiabatic saturation temperature: saturated air of the inlet's enthalpy.
    double low = -10, high = TempIngresso, mid = (low + high) * 0.5;
    for (;;) {
        mid = (low + high) * 0.5;
        const double h = gas.GetEnthalpyFromRH(mid, 100, P);
        if (std::fabs(h - hIn) < 20 || std::fabs(high - low) < 0.0001) break;
        (h > hIn ? high : low) = mid;
    }
    const double xS = gas.GetHumidityRatio(mid, 100, P);
    const double f = 1 - FattoreSicurezza / 100;
    const double spazio = xS - xIn;
    // A saturated inlet leaves no room to humidify; a safety percentage of
    // 100 or more leaves nothing to add: both would divide by zero.
    if (!(spazio > 0) || !(f > 0)) {
        qCWarning(lcUmidificatore) << "humidifier at position" << Posizione
                                   << ": no adiabatic humidification (saturation margin" << spazio
                                   << "g/kg, safety factor" << f << ")";
        return false;
    }
    double aggiunta = 0;
    if (fromIncrease) {
        const double rendimento = (DeltaX / f) / spazio;
        if (!std::isfinite(rendimento)) return false;
        RendimentoSaturazione = rendimento;
        aggiunta = DeltaX * f;
    } else {
        DeltaX = f * RendimentoSaturazione * spazio;
        aggiunta = DeltaX;
    }
    const double xOut = xIn + aggiunta;

    // Outlet temperature on the inlet's enthalpy at the outlet humidity ratio.
    low = -10;
    high = TempIngresso;
    for (;;) {
        mid = (low + high) * 0.5;
        const double h = gas.GetEnthalpy(mid, xOut / 1000, P);
        if (std::fabs(h - hIn) < 50 || std::fabs(high - low) < 0.001) break;
        (h > hIn ? high : low) = mid;
    }
    const double rhOut = gas.GetRelativeHumidity(mid, xOut, P);
    if (!std::isfinite(rhOut) || rhOut < 0 || rhOut > 100) return false;
    TempUscita = RoundTo(mid, 2);
    UmRelUscita = RoundTo(rhOut, 2);
    return true;
}

bool CUmidificatore::CalcUmidificazioneIsoterma() {
    const CGas gas;
    const double xIn = gas.GetHumidityRatio(TempIngresso, UmRelIngresso, P);
    // The air receives the increase scaled by the safety percentage (the
    // same quantity the adiabatic calculation adds).
    const double xOut = xIn + (1 - FattoreSicurezza / 100) * DeltaX;
    const double rh = gas.GetRelativeHumidity(TempIngresso, xOut, P);
    if (!std::isfinite(rh) || rh < 0 || rh > 100 || xIn < 0) {
        TempUscita = 0;
        UmRelUscita = 0;
        return false;
    }
    TempUscita = TempIngresso;
    UmRelUscita = RoundTo(rh, 2);
    return true;
}

double CUmidificatore::GetRendimentoSaturazione(double v) {
    double e = 0;
    if (IdSezione == SezUmidifPacco) {
        switch (GetValoreAccessorio(118)) {
        case 308:
            e = CurvaRendimentoA(v);
            break;
        case 309:
            e = CurvaRendimentoB(v);
            break;
        case 999999:
            e = CurvaRendimentoA(v) - 2.5;
            break;
        case 9999999:
            e = CurvaRendimentoA(v) + 2.5;
            break;
        case 9999:
            e = CurvaRendimentoA(v) + 5;
            break;
        default:
            e = 0;
            break;
        }
    }
    if (!std::isfinite(e)) e = 0;
    return RoundTo(e / 100, 2);
}

// ---- Inlet state from upstream ---------------------------------------------------------------------

namespace {

// The outlet of a section that may heat the air before the humidifier: a
// heating coil, a recovery coil that warms the air, a cooling coil with its
// second calculation (its outlet state of that calculation).
bool uscitaRiscaldante(CBaseSect* s, double& t, double& ur) {
    const auto* b = dynamic_cast<const CBatteriaSect*>(s);
    if (!b) return false;
    switch (s->IdSezione) {
    case SezBatteriaCond:
    case SezBatteriaCalda:
    case SezBatteriaElettrica:
        t = b->Tgout;
        ur = b->Umgout;
        return true;
    case SezBatteriaRecupero:
        if (!(b->Tgout > b->Tgin)) return false;
        t = b->Tgout;
        ur = b->Umgout;
        return true;
    case SezBatteriaFredda:
        if (!b->VERIFICA) return false;
        t = b->TGOUTVER;
        ur = b->UMGOUTVER;
        return true;
    default:
        return false;
    }
}

} // namespace

void CUmidificatore::LeggiCondizioniIngresso() {
    if (!Offerta) return;
    COffer& u = *Offerta;
    enum class Modo { Nessuno, Ripresa, Recupero, Esterna };
    const int s = u.PosRipresa;
    int inizio = Posizione, basso = 0;
    Modo modo = Modo::Nessuno;
    const bool lineaRipresa = u.HasSezioniSopra();
    if (s != -1 && !u.HasRipresa()) {
        if (Posizione > s + 1 && IsSezRipresa && lineaRipresa) {
            inizio = u.GetUltimaSopraMandata() + 2;
            basso = Posizione;
            modo = Modo::Ripresa;
        } else if (Posizione < s + 1 && IsSezRipresa) {
            inizio = u.GetUltimaSottoRipresa() + 2;
            basso = Posizione;
            modo = Modo::Recupero;
        } else if (Posizione < s + 1 && !IsSezRipresa && lineaRipresa) {
            inizio = Posizione;
            basso = u.GetPrimaSopraRipresa();
            modo = Modo::Esterna;
        }
    }
    basso = std::max(basso, 0);
    for (int i = std::min(inizio - 2, u.GetNumSezioni() - 1); i >= basso; --i) {
        CBaseSect* c = u.GetSezione(i);
        if (!c || c == this || c->IsSezRipresa != IsSezRipresa || !c->IsValida()) continue;
        double t = 0, ur = 0;
        if (!uscitaRiscaldante(c, t, ur)) continue;
        TempIngresso = RoundTo(t, 2);
        UmRelIngresso = RoundTo(ur, 2);
        return;
    }
    // No section heats the air before it: the unit's winter state.
    TempIngresso = u.TEMPINVMISCELA;
    UmRelIngresso = u.UMINVMISCELA;
    switch (modo) {
    case Modo::Ripresa:
        TempIngresso = u.TEMPINVRICIR;
        UmRelIngresso = u.UMINVRICIR;
        break;
    case Modo::Recupero: {
        CBaseSect* r = u.GetSezione(s);
        const auto* rec = dynamic_cast<const IRecuperatoreTrattamento*>(r);
        if (r && rec && (r->IdSezione == SezRecuperatoreStatico || r->IdSezione == SezRecuperatoreRotativo)) {
            // The season it is calculated for: summer when it is calculated
            // for summer only, winter otherwise. Its humidity is stored whole.
            const StatoAria a = rec->GetUscitaCalcolo();
            TempIngresso = a.temperatura;
            UmRelIngresso = std::trunc(a.umidita);
        }
        break;
    }
    case Modo::Esterna:
        TempIngresso = u.TEMPINVESTERNA;
        UmRelIngresso = u.UMINVESTERNA;
        break;
    case Modo::Nessuno:
        break;
    }
}

// ---- Machine change, split, geometry ---------------------------------------------------------------

void CUmidificatore::SetMacchina(int idMacchina) {
    COffer* o = Offerta;
    if (o && !o->InCaricamento && (o->DimensioniModificate[4] || o->DimensioniModificate[5])) CalcoloOk = 0;
    if (idMacchina == m_idMacchina && Valida) return;
    m_idMacchina = idMacchina;
    IdMacchinaDati = idMacchina;
    // Product line 2: a machine without producer rows leaves the section
    // invalid (loading the rows clears `Valida` then), whatever follows.
    bool senzaProduttori = false;
    if (GetLineaProdotto() == 2) {
        Valida = 1;
        CaricaProduttori(idMacchina);
        senzaProduttori = !Valida;
    }
    CalcoloOk = 0;
    NumeroLanciaRete = 28;
    LunghezzaMaxLancia = o ? o->GetBase(Posizione) - 50 : 0;
    if (o) o->LoadLamierati(this, -1, true, QString(), nullptr);
    AddTempi(-1);
    // A type the catalogue does not list makes no valid section.
    if (!theCatalogoSezioni().GetCfgSezione(IdSezione)) {
        qCWarning(lcUmidificatore) << "humidifier type" << IdSezione << "has no catalogue row";
        Valida = 0;
        return;
    }
    if (senzaProduttori) {
        Valida = 0;
        return;
    }
    Valida = 1;
    // The length field holds the section's length from now on (the formula
    // variable LEN of its sheet-metal parts reads it).
    GetLunghezza();
}

double CUmidificatore::GetAttributoMaxBatterieValide() const {
    double m = 0;
    if (!Offerta) return m;
    for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
        CBaseSect* s = Offerta->GetSezione(i);
        if (s && COffer::IsBatteria(s, 1) && s->IsValida()) m = std::max(m, s->GetAttributoBatteria());
    }
    return m;
}

int CUmidificatore::GetAttributoMaxBatterie() {
    if (Offerta && Offerta->DimensioniFisse) return 0;
    double m = GetAttributoMaxBatterieValide();
    if (m <= 100) m = 100;
    const int n = int(std::trunc(m + 85)) / 10;
    return (int(RoundTo(n, 0)) + 1) * 10;
}

double CUmidificatore::GetVariabile(const QString& name) {
    if (name.compare(QLatin1String("QUOTAD"), Qt::CaseInsensitive) == 0)
        return std::max(100.0, GetAttributoMaxBatterieValide());
    return CBaseSect::GetVariabile(name);
}

double CUmidificatore::GetMargineLaterale() const {
    double a = GetAttributoMaxBatterieValide();
    if (!(a > 0)) a = 100;
    if (!Offerta) return a + 10;
    return Offerta->GetProfiloSerie(-1) - Offerta->GetSpessorePareti(-1) * 0.5 + a + 10;
}

double CUmidificatore::GetQuotaAttacchi() {
    // The profile size less 20 less the profile's own size, which is the
    // unit's profile size too (the one profile value the unit keeps, as the
    // coils read it): the connections sit 20 mm inside the profile's inner
    // face whatever the profile series, plus the kind's offset.
    const double profilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const double spessoreProfilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    return profilo - 20 - spessoreProfilo + GetOffsetAttacchi();
}

bool CUmidificatore::HasPannelloSpeciale(bool) const {
    switch (IdSezione) {
    case SezUmidifVapore:
        return GetValoreAccessorio(198) == 553;
    case SezUmidifPacco:
        return GetValoreAccessorio(101) == 273;
    case SezUmidifUgelli:
        return GetValoreAccessorio(99) == 269;
    default:
        return false;
    }
}

bool CUmidificatore::CanSplitModulo(double length, int reason) {
    if (GetLineaProdotto() == 2 || !Offerta) return CBaseSect::CanSplitModulo(length, reason);
    CBaseSect* next = IsUltimaSezione() ? nullptr : Offerta->GetSezioneSuccessiva(Posizione, 1);
    const double maxModulo = GetLunghezzaMaxModulo();
    if (next && COffer::IsUmidificatore(next)) {
        if (reason != 10) return false;
        return length > maxModulo;
    }
    if (next && reason > 7 && length > maxModulo && COffer::IsBatteriaCalda(next)) return true;
    return CBaseSect::CanSplitModulo(length, reason);
}

bool CUmidificatore::HasBacinellaPropria() const {
    if (!Offerta) return false;
    if (!Offerta->NeedsBacinella(this)) return false;
    const CBaseSect* prima = Offerta->GetSezionePrecedente(Posizione, 1);
    return !(prima && Offerta->NeedsBacinella(prima));
}

double CUmidificatore::GetPosizioneSeparatore(infoPannelliSezione*) {
    const double p = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const CBaseSect* next = Offerta ? Offerta->GetSezioneSuccessiva(Posizione, 1) : nullptr;
    const double e = COffer::IsBatteria(next, 1) ? 0 : p + 20;
    const double l = GetLunghezza() - GetLunghezzaSeparatore() - e;
    double r = l + p;
    if (!(next && next->IdSezione != SezGiunzione)) r += p;
    return r;
}

// ---- Chart points, calculation flag, labels ---------------------------------------------------------

void CUmidificatore::SalvaStato() {
    if (!Offerta) return;
    const bool mandata = !IsSezRipresa;
    Offerta->PuntiLavoro.push_back({TempIngresso, UmRelIngresso, mandata, false, {}});
    Offerta->PuntiLavoro.push_back({TempUscita, UmRelUscita, mandata, false, {}});
}

void CUmidificatore::SetFlagCalcolo(bool on) {
    if (!on) {
        TempIngresso = 0;
        UmRelIngresso = 0;
    }
}

void CUmidificatore::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSect::GetEtichetta(id, cell, out);
}

// ---- Drawing, structure, tender text ----------------------------------------------------------------

bool CUmidificatore::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module) return false;
    if (module->TipoModulo > 0) return false; // a further slot of a split: nothing of the section
    if (HasBacinellaPropria()) BuildBacinelle(module, 0.0, this);
    const double L = GetLunghezzaSeparatore();
    const double x = GetPosizioneSeparatore(module) + module->InizioSezione;
    if (L > 0) BuildPieghe(module, x, L, false, -1.0);
    // The section's door objects; a kind that draws its own door after the
    // base drawing (the steam kind's atomiser) adds them there instead, once.
    if (!HasPortaPropria()) AddOggettiModulo(module, -2, false);
    CompletaDisegnoModulo(module);
    return CBaseSect::BuildDisegnoModulo(module);
}

void CUmidificatore::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (module && module->TipoModulo > 0) {
        module->Valido = 0;
        return;
    }
    CBaseSect::BuildComponentiStruttura(module);
}

bool CUmidificatore::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IdSezione);
        if (!documento) return false;
    }
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    auto P = [](int id) { return thePrintTextTable.Text(id); };
    const int materiale = Offerta ? Offerta->MatInterno : 0;
    documento->SostituisciSegnaposto(164, materiale == 1   ? P(103660)
                                          : materiale == 2 ? P(103670)
                                          : materiale == 3 ? P(103680)
                                                           : QString());
    const int variante = GetValoreAccessorio(78);
    const bool vapore = variante == 210 || variante == 306;
    documento->SostituisciSegnaposto(180, vapore ? QString() : P(103840));
    documento->SostituisciSegnaposto(181, variante == 210   ? P(103860)
                                          : variante == 306 ? P(103850)
                                                            : QString());
    documento->SostituisciSegnaposto(182, vapore ? QStringLiteral("kg/h") : QString());
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
