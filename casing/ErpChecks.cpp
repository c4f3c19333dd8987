// The figures of the European Ecodesign rules for ventilation units: the
// internal specific fan power with its parts, the heat-recovery efficiency,
// the filter corrections, the SFPint limits of the 2016 and 2018 tiers and the
// tier the unit meets. Every ratio is guarded: a zero flow, area or power
// gives the neutral figure, never a division by zero.
#include "casing/ErpData.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zan {

namespace {

bool isScambiatore(const CBaseSect* s) {
    return s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo;
}
bool isVentilatore(const CBaseSect* s) {
    return s->IdSezione == SezVentilatore;
}
bool in(int v, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}
// A section without the interface counts as 0 %, which then fails the minimum efficiency of both
// tiers.
double rendimentoScambiatore(const CBaseSect* s) {
    const auto* r = dynamic_cast<const IRecuperatoreErP*>(s);
    return r ? r->GetRendimento() : 0;
}
double efficienzaBatteria(const CBaseSect* s) {
    const auto* b = dynamic_cast<const IBatteriaRecuperoErP*>(s);
    return b ? b->GetEfficienzaRecupero() : 0;
}
// A fan that gives no data year answers 0, which GetLivelloErP treats as data too old.
int annoDati(const CBaseSect* s) {
    const auto* f = dynamic_cast<const IVentilatoreErP*>(s);
    return f ? f->GetAnnoDati() : 0;
}
// The section at the return split; none without a split (GetSezione(-1)
// would answer the last section).
const CBaseSect* sezioneDivisione(const COffer& o) {
    return o.PosRipresa >= 0 ? o.GetSezione(o.PosRipresa) : nullptr;
}
// The numbers of one Ecodesign tier.
struct Livello {
    // Each efficiency base is the matching minimum divided by 100, so the E term is zero for a
    // recovery exactly at its minimum and grows from there. A change to one needs the same change
    // to the other.
    double minScambiatore, minBatterie; // minimum recovery efficiencies, %
    double baseE, baseEBatterie;        // efficiency bases of the E term
    double filtroMandata, filtroRipresa;
    double variabile, costante;                 // limits with heat recovery
    double variabileBatterie, costanteBatterie; // run-around coils
    double unidirezionale;
};
// In both tiers the variable limit less 300 equals the constant one (1200 and 900, 1700 and 1400
// here), so the limit does not jump where the formula changes at 2 m³/s.
constexpr Livello k2016{67, 63, 0.67, 0.63, 200, 160, 1200, 900, 1700, 1400, 250};
constexpr Livello k2018{73, 68, 0.73, 0.68, 190, 150, 1100, 800, 1600, 1300, 230};

// SFPint meets the limit when it does not exceed it (both rounded to two
// decimals), or when it does not apply (-1).
bool sfpEntroLimite(double sfp, double limite) {
    // A figure of exactly 0 fails: it means that nothing was calculated. Rounding comes first, so
    // 1200.004 still meets a limit of 1200.
    return RoundTo(sfp, 2) <= RoundTo(limite, 2) && (sfp > 0 || sfp == -1);
}

} // namespace

// Returns 1 for an exchanger, for exactly two recovery coils or for a SezCameraMiscela3 section.
// It also recounts NumBatterieRecuperoErP, which the callers read afterwards to tell coil pairs
// from other recovery.
short COffer::IsUnitaConRecupero() {
    NumBatterieRecuperoErP = 0;
    bool camera8 = false;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        const CBaseSect* s = GetSezione(i);
        if (!s) continue;
        // The early return leaves the coil count at the coils found before the exchanger.
        if (isScambiatore(s)) return 1;
        if (s->IsRecuperoCalore()) ++NumBatterieRecuperoErP;
        if (s->IdSezione == SezCameraMiscela3) camera8 = true;
    }
    return (NumBatterieRecuperoErP == 2 || camera8) ? 1 : 0;
}

namespace {

// A supply-side section that the reference filter stands for: a filter on
// the supply line, or an exchanger's own supply filter wherever it is drawn.
bool filtroMandataQualificato(CBaseSect* s) {
    // This test must stay ahead of the line test below, which would otherwise drop an exchanger
    // placed on the return line.
    if (isScambiatore(s)) {
        const auto* r = dynamic_cast<const IRecuperatoreErP*>(s);
        return r && r->HasFiltroProprio(false) && s->GetValoreAccessorio(15) > 0;
    }
    if (s->IsSezRipresa != 0) return false;
    switch (s->IdSezione) {
    case SezFiltroCarbone:
        return true;
    case SezFiltroCella:
        // Cell, bag and combined filters qualify only with one of the listed accessory values;
        // with another value the side counts as having no filter, and the tier limit is lowered
        // for it.
        return in(s->GetValoreAccessorio(1), {604, 605, 659});
    case SezFiltroTasca:
        return in(s->GetValoreAccessorio(6), {15, 16, 494});
    case SezFiltroCellaTasca:
        return in(s->GetValoreAccessorio(11), {27, 28, 29, 753, 754, 755, 811, 812, 900});
    case SezFiltroAssoluto:
        return true;
    default:
        return false;
    }
}

bool filtroRipresaQualificato(CBaseSect* s) {
    // The range test relies on the filter kinds being numbered together between SezFiltroCarbone
    // and SezFiltroRotativo; a kind numbered inside that range counts as a return filter.
    // Accessories are not looked at here, unlike on the supply side.
    if (s->IsSezRipresa != 0 && s->IdSezione >= SezFiltroCarbone && s->IdSezione <= SezFiltroRotativo)
        return true;
    if (!isScambiatore(s)) return false;
    const auto* r = dynamic_cast<const IRecuperatoreErP*>(s);
    return r && r->HasFiltroProprio(true);
}

} // namespace

namespace {

// The drop of a reference filter of type `tipo` (code `codice`) sized for the
// machine at the position, read from pressure-drop row `idPerdite`; 0 when
// the filter kind cannot size a bank or the bank has no area.
double perditaFiltroRiferimento(COffer* offerta, int tipo, int macchina, int posizione, int codice,
                                int idPerdite) {
    // The filter is a temporary section, owned here and never added to the unit. A factory set in
    // CreaFiltroErP takes the place of the section registry.
    std::unique_ptr<CBaseSect> filtro =
        offerta->CreaFiltroErP ? offerta->CreaFiltroErP(tipo) : CRegistroSezioni::Istanza().Crea(tipo);
    auto* banco = dynamic_cast<IBancoFiltriErP*>(filtro.get());
    if (!banco) return 0;
    // Unit, machine, position and filter code are set before the bank is calculated; area and flow
    // are read only after it.
    filtro->Offerta = offerta;
    filtro->SetMacchina(macchina);
    filtro->SetPosizione(posizione);
    banco->SetCodiceFiltro(codice);
    banco->CalcBancoFiltrante();
    const double area = banco->GetAreaFiltrante();
    // Written as a negation so that a NaN area is turned away too.
    if (!(area > 0)) return 0;
    // Face velocity in m/s from a flow in m³/h: 3600 m³/h through 2 m² gives 0.5.
    const double v = FinitoOZero(banco->GetPortataCalcolo() / area / 3600.0);
    return FinitoOZero(filtro->GetPerditaCaricoTabella(idPerdite, v, 0));
}

// The reference filter of each side: a bag filter on the supply machine, a
// panel filter on the return machine.
double perditaRiferimentoMandata(COffer& o) {
    return perditaFiltroRiferimento(&o, SezFiltroCellaTasca, o.IDMacchina, 99, 2, 112);
}

double perditaRiferimentoRipresa(COffer& o) {
    return perditaFiltroRiferimento(&o, SezFiltroCella, o.IDAhuRip, 1, 15, 111);
}

} // namespace

// The unit's own filters decide only whether there is a drop at all; its value comes from the
// reference filter, so one or several qualifying filters give the same figure.
double COffer::GetPerditaFiltroMandataErP() {
    bool trovato = false;
    for (int i = 0; i < GetNumSezioni() && !trovato; ++i)
        if (CBaseSect* s = GetSezione(i)) trovato = filtroMandataQualificato(s);
    if (!trovato) return 0;
    return perditaRiferimentoMandata(*this);
}

double COffer::GetPerditaFiltroRipresaErP() {
    // Without a return machine there is nothing to size the reference filter for.
    if (IDAhuRip < 0) return 0;
    bool trovato = false;
    for (int i = 0; i < GetNumSezioni() && !trovato; ++i)
        if (CBaseSect* s = GetSezione(i)) trovato = filtroRipresaQualificato(s);
    if (!trovato) return 0;
    return perditaRiferimentoRipresa(*this);
}

// Tells whether a side has a filter but its reference drop could not be found. The correction
// functions return 0 both for that and for no filter, so their result alone cannot separate the
// two.
bool IsPerditaFiltriErPMancante(COffer& o) {
    bool mandata = false, ripresa = false;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* s = o.GetSezione(i);
        if (!s) continue;
        // Wider than the qualifying tests: a filter whose accessory value does not qualify still
        // marks its side here.
        if (o.IsFiltro(s) || s->IdSezione == SezFiltroAssoluto)
            (s->IsSezRipresa != 0 ? ripresa : mandata) = true;
        // An exchanger's own filters count as the corrections count them.
        if (filtroMandataQualificato(s)) mandata = true;
        if (filtroRipresaQualificato(s)) ripresa = true;
    }
    // GetPerditaFiltroRipresaErP answers 0 without a return machine, so that 0 is not reported as
    // missing data.
    if (o.IDAhuRip < 0) ripresa = false;
    return (mandata && !(perditaRiferimentoMandata(o) > 0)) ||
           (ripresa && !(perditaRiferimentoRipresa(o) > 0));
}

// Fills DatiErP and returns SFPint, the sum of the supply part d[0] and the return part d[1]. Each
// part is the side's filter and recovery drop (d[4], d[8]) divided by its fan efficiency (d[5],
// d[9]). The arguments are the supply and return filter drops; one that is not positive is looked
// up here.
double COffer::CalcolaDatiErP(double a, double b) {
    auto& d = DatiErP;
    d.fill(0);
    EfficienzaRecuperoMandata = EfficienzaRecuperoRipresa = 0;
    const short r = IsUnitaConRecupero();

    // Recovery pressure drops and efficiencies: the first exchanger, else
    // the recovery coils (each section of a pair answers for the pair; the
    // first that knows a side gives it).
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s || !s->IsValida()) continue;
        if (isScambiatore(s)) {
            if (const auto* rec = dynamic_cast<const IRecuperatoreErP*>(s)) {
                // The numbering crosses over: drop 2 goes to d[3], used by the supply fan, and
                // drop 3 to d[2], used by the return fan.
                d[3] = FinitoOZero(rec->GetPerditaCaricoErP(2, 0));
                d[2] = FinitoOZero(rec->GetPerditaCaricoErP(3, 0));
                EfficienzaRecuperoMandata = std::max(0.0, FinitoOZero(rec->GetEfficienzaLato(0)));
                EfficienzaRecuperoRipresa = std::max(0.0, FinitoOZero(rec->GetEfficienzaLato(1)));
            }
            // The search ends at the first valid exchanger, so coils placed after it do not
            // overwrite its figures.
            break;
        }
        if (s->IsRecuperoCalore() && r == 1) {
            const double mandata = s->GetPerditaRecuperoLato(0), ripresa = s->GetPerditaRecuperoLato(1);
            // A coil that answers 0 for a side leaves what its partner stored.
            if (mandata > 0) d[3] = FinitoOZero(mandata);
            if (ripresa > 0) d[2] = FinitoOZero(ripresa);
            if (const auto* coppia = dynamic_cast<const IBatteriaRecuperoErP*>(s)) {
                if (EfficienzaRecuperoMandata <= 0)
                    EfficienzaRecuperoMandata = std::max(0.0, FinitoOZero(coppia->GetEfficienzaLato(0)));
                if (EfficienzaRecuperoRipresa <= 0)
                    EfficienzaRecuperoRipresa = std::max(0.0, FinitoOZero(coppia->GetEfficienzaLato(1)));
            }
        }
    }

    // The heating powers of the two lines: every valid section that heats
    // its air, the sections before the return split on the return line (the
    // rule the load gives the sections' fan-line flags).
    PotenzaRiscaldamentoMandata = PotenzaRiscaldamentoRipresa = 0;
    // The cast gives null for an empty slot as well, so the test on h also protects the call on s.
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        const auto* h = dynamic_cast<const IRiscaldamentoErP*>(s);
        if (!h || !s->IsValida()) continue;
        const double p = FinitoOZero(h->GetPotenzaRiscaldamento());
        if (p <= 0) continue;
        (PosRipresa != -1 && i < PosRipresa ? PotenzaRiscaldamentoRipresa : PotenzaRiscaldamentoMandata) += p;
    }
    if (a <= 0) a = GetPerditaFiltroMandataErP();

    // Flows are kept in m³/h and used in m³/s; ScambioPortateErP exchanges the two sides.
    const double qMandata = (ScambioPortateErP ? Portatarip : Portata) / 3600.0;
    const double qRipresa = (ScambioPortateErP ? Portata : Portatarip) / 3600.0;
    double potenzaRipresa = 0;
    // These carry what the return fan branch finds over to the supply fan branch, so the merged
    // figures arise only when the return fan comes first in section order.
    bool combina = false, filtroVisto = false, ripresaCalcolata = false;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s) continue;
        const auto* f = dynamic_cast<const IVentilatoreErP*>(s);
        if (isVentilatore(s) && s->IsValida() && !s->VentilatoreRipresa) {
            d[4] = d[3] + a;
            const double P = f ? f->GetPotenzaAssorbita() : 0;
            const double pt = f ? f->GetPressioneTotale() : 0;
            const double somma = f ? f->GetPressioneParte1() + f->GetPressioneParte2() : 0;
            if (P > 0) {
                // Air power over absorbed power, with power in kW: 2 m³/s at 600 Pa and 2 kW give
                // 1200 / 2000 = 0.6. A filter and recovery drop of 300 Pa then makes d[0] 300 /
                // 0.6 = 500.
                d[5] = FinitoOZero(qMandata * pt / (P * 1000));
                d[6] = P;
                d[7] = somma;
            }
            if (combina && P + potenzaRipresa > 0) {
                // The return fan works through the supply fan: one system.
                d[5] = FinitoOZero((pt + d[11]) * qMandata / ((P + potenzaRipresa) * 1000));
                d[6] = P + potenzaRipresa;
                d[7] = somma + d[11];
            }
            if (d[5] > 0) d[0] = FinitoOZero(d[4] / d[5]);
        } else if (isVentilatore(s) && s->IsValida()) {
            // The flag keeps a second return fan from repeating the filter search when the first
            // one found 0.
            if (b <= 0 && !ripresaCalcolata) {
                b = GetPerditaFiltroRipresaErP();
                ripresaCalcolata = true;
            }
            d[8] = b + d[2];
            const CBaseSect* divisione = sezioneDivisione(*this);
            const auto* portata = dynamic_cast<const IPortataSezioneErP*>(divisione);
            // The two fans are merged only when the section at the return split is a
            // SezCameraMiscela3 with no air flow of its own.
            combina = divisione && divisione->IdSezione == SezCameraMiscela3 && portata &&
                      portata->GetPortataAria() == 0;
            potenzaRipresa = f ? f->GetPotenzaAssorbita() : 0;
            const double pt = f ? f->GetPressioneTotale() : 0;
            // Stays in place when the return fan has no power or efficiency, and puts the total
            // far above the limits of both tiers instead of letting the side pass as 0.
            d[1] = 9999;
            if (potenzaRipresa > 0) {
                d[9] = FinitoOZero(qRipresa * pt / (potenzaRipresa * 1000));
                if (d[9] > 0) d[1] = FinitoOZero(d[8] / d[9]);
            }
            d[10] = potenzaRipresa;
            d[11] = f ? f->GetPressioneParte1() + f->GetPressioneParte2() : 0;
        }
        if ((IsFiltro(s) || s->IdSezione == SezFiltroAssoluto) && a > 0) filtroVisto = true;
    }
    // The limit does not apply to a unit with a working supply fan, no filter counted and no
    // return fan power; sfpEntroLimite accepts this -1.
    const double sfp = (d[6] > 0 && !filtroVisto && d[10] <= 0) ? -1 : d[1] + d[0];
    d[12] = sfp;
    return sfp;
}

namespace {

// The SFPint limit of a tier; false (limit 0) when the recovery efficiency
// is below the tier's minimum.
bool controllaLivello(COffer& o, const Livello& L, bool primo, double& limite) {
    // Besides the limit, this rewrites EfficienzaErP and DatiErP in the offer, so after both
    // checks they hold the figures of the last one run.
    o.EfficienzaErP = 0;
    const short r = o.IsUnitaConRecupero();
    double minimo = 0;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* s = o.GetSezione(i);
        if (!s) continue;
        if (isScambiatore(s)) {
            o.EfficienzaErP = rendimentoScambiatore(s);
            minimo = L.minScambiatore;
            break;
        }
        if (s->IsRecuperoCalore()) {
            o.EfficienzaErP = efficienzaBatteria(s);
            minimo = L.minBatterie;
            break;
        }
    }
    const double eff = o.EfficienzaErP;
    // A unit that counts as recovery only through its mixing section has efficiency 0 and a
    // minimum of 0, so the first test is the one that rejects it.
    if (r == 1 && (eff <= 0 || eff < minimo)) {
        limite = 0;
        if (primo) o.DatiErP[12] = 0;
        return false;
    }
    const double q = (o.Portata / 3600.0 + o.Portatarip / 3600.0) / 2;
    const double mandata = o.GetPerditaFiltroMandataErP();
    const double ripresa = o.GetPerditaFiltroRipresaErP();
    // A side without a qualifying filter lowers the limit: with both missing, the 2018 tier takes
    // off 190 + 150 = 340. The return side counts only if the unit has one.
    double F = mandata != 0 ? 0 : L.filtroMandata;
    if (ripresa == 0 && (o.PosRipresa != -1 || o.HasRipresa())) F += L.filtroRipresa;
    if (r == 1 && o.NumBatterieRecuperoErP != 2) {
        // Example for the 2016 tier: 75 % efficiency gives E = 0.08 x 3000 = 240; at a mean flow
        // of 1 m³/s with both filters present the limit is 240 + 1200 - 150 = 1290.
        const double E = (eff / 100 - L.baseE) * 3000;
        limite = q < 2 ? E + L.variabile - q * 0.5 * 300 - F : E + L.costante - F;
    } else if (r == 1) {
        const double E = (eff / 100 - L.baseEBatterie) * 3000;
        limite = q < 2 ? E + L.variabileBatterie - q * 0.5 * 300 - F : E + L.costanteBatterie - F;
    } else {
        // A unit without recovery has a fixed limit; neither flow nor missing filters change it.
        limite = L.unidirezionale;
    }
    const double sfp = o.CalcolaDatiErP(mandata, ripresa);
    o.DatiErP[12] = sfp;
    return sfpEntroLimite(sfp, limite);
}

} // namespace

bool COffer::CheckErP2016() {
    return controllaLivello(*this, k2016, true, LimiteSFP2016);
}

bool COffer::CheckErP2018() {
    return controllaLivello(*this, k2018, false, LimiteSFP2018);
}

// Returns 2 when the fan reaches the 2018 target, 1 for the 2016 target and 0 otherwise.
// RendimentoTargetErP holds the 2018 target even when the result is 1 or 0.
short OffertaRumoreEnergia::CheckRendimentoVentilatoreErP(CBaseSect* fan) {
    RendimentoTargetErP = 0;
    RendimentoVentilatoreErP = 0;
    const auto* f = dynamic_cast<const IVentilatoreErP*>(fan);
    const double P = f ? f->GetPotenzaAssorbita() : 0;
    if (!(P > 0)) return 0;
    // At 10 kW the targets are about 56.3 and 49.3. The logarithm reaches about 63.1 and 56.1 at
    // 30 kW, so the fixed values carry on without a step.
    const double target2018 = P <= 30 ? 6.2 * std::log(P) + 42 : 63.1;
    const double target2016 = P <= 30 ? 6.2 * std::log(P) + 35 : 56.1;
    const double stored = f->GetRendimentoVentilatore();
    const double k1 = f->GetFattoreK1(), k2 = f->GetFattoreK2(), kd = f->GetFattoreKd();
    const int azionamento = f->GetTipoAzionamento();
    double e;
    // Only this case applies k2. The others use the stored efficiency as it is when the fan has a
    // system efficiency, or with k1 alone.
    if (!in(azionamento, {3, 4, 478}) && !f->IsZiehlSerie2() &&
        !(f->GetMarcatore1() == 1 && f->GetMarcatore2() == 9999)) {
        e = k1 * stored * k2;
        // A kd of 0 means no factor; multiplying by it would wipe out the efficiency.
        if (kd > 0) e *= kd;
    } else if (f->HasRendimentoSistema()) {
        e = stored;
    } else {
        e = k1 * stored;
        if (kd > 0) e *= kd;
    }
    RendimentoTargetErP = target2018;
    RendimentoVentilatoreErP = FinitoOZero(e);
    if (RendimentoVentilatoreErP >= target2018) return 2;
    return RendimentoVentilatoreErP >= target2016 ? 1 : 0;
}

// True from the start date on, when the 2016 tier no longer counts: GetLivelloErP negates the
// result to get vale2016. The setting moves that date far ahead and so keeps the 2016 tier in use.
bool COffer::IsErP2016Valido() const {
    const bool proroga = m_impostazioni && m_impostazioni->Erp2016Valid() == 1;
    const QDateTime inizio(proroga ? QDate(2099, 1, 1) : QDate(2017, 11, 11), QTime(0, 0));
    return now() >= inizio;
}

// Returns 2 or 1 for the 2018 or 2016 tier and 0 for none. Units with recovery are judged on
// recovery efficiency and SFPint, the others on fan efficiency and SFPint.
short COffer::GetLivelloErP() {
    // Leaves before the resets below, so the figures of an earlier calculation stay in the offer.
    if (!ECO) return 0;
    NumBatterieRecuperoErP = 0;
    DatiErP[12] = 0;
    LimiteSFP2016 = LimiteSFP2018 = 0;
    const bool vale2016 = !IsErP2016Valido();
    const CBaseSect* divisione = sezioneDivisione(*this);
    if (IsUnitaConRecupero() == 1) {
        bool camera8 = false, sotto2018 = false;
        for (int i = 0; i < GetNumSezioni(); ++i) {
            const CBaseSect* s = GetSezione(i);
            if (!s) continue;
            if (s->IdSezione == SezCameraMiscela3) camera8 = true;
        }
        if (camera8 && NumBatterieRecuperoErP != 2) {
            DatiErP[12] = -1;
            return 0;
        }
        for (int i = 0; i < GetNumSezioni(); ++i) {
            const CBaseSect* s = GetSezione(i);
            if (!s) continue;
            if (isVentilatore(s) && annoDati(s) < 2015) return 0;
            if (isScambiatore(s)) {
                const double e = rendimentoScambiatore(s);
                // These thresholds repeat the minima of k2016 and k2018 and must change with them.
                // An exchanger at 70 % passes 67 but not 73, so the unit can reach tier 1 at best.
                if (e < 67) return 0;
                if (e < 73) sotto2018 = true;
            } else if (s->IsRecuperoCalore()) {
                const double e = efficienzaBatteria(s);
                if (e < 63) return 0;
                if (e < 68) sotto2018 = true;
            }
        }
        // While the 2016 tier counts, a unit must pass it before the 2018 check is tried. Later
        // the check is skipped and LimiteSFP2016 stays 0.
        if (!IsErP2016Valido() && !CheckErP2016()) return 0;
        if (sotto2018) return vale2016 ? 1 : 0;
        if (CheckErP2018()) return 2;
        return vale2016 ? 1 : 0;
    }
    if (HasRipresa()) return 0;
    if (divisione && divisione->IdSezione == SezCameraMiscela3 && NumBatterieRecuperoErP != 2) return 0;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s || !isVentilatore(s)) continue;
        if (annoDati(s) < 2015) return 0;
        const short c = CheckRendimentoVentilatoreErP(s);
        if (c == 0) return 0;
        // A fan at the 2018 target in a unit that misses the 2018 SFPint limit can still earn tier
        // 1 on the next line. If neither applies, the loop goes on to the next fan.
        if (c == 2 && CheckErP2018()) return 2;
        if (c > 0 && vale2016 && CheckErP2016()) return 1;
    }
    return 0;
}

// Specific fan power: the fans' power over the air flow in m³/s. Kinds 0 and 3 with a position
// give the figure of the fan there; otherwise the powers of up to two fans are added and divided
// by a unit flow.
double COffer::CalcolaSFP(int kind, int position) {
    bool forzata = false;
    if (kind == 10 || kind == 11) {
        // Kinds 10 and 11 become 1 and 2, with the pressure correction worked out whatever the two
        // powers are.
        kind -= 9;
        forzata = true;
    }
    const bool propria = kind == 0 || kind == 3;
    double somma = 0, sommaCorretta = 0;
    int sommati = 0;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s || !isVentilatore(s)) continue;
        const bool inPosizione = s->GetPosizione() == position;
        if (!s->IsValida() || sommati >= 2) {
            if (position < 0 || !propria || inPosizione) {
                somma = 0;
                break;
            }
            // For one fan's own figure, an unusable fan at another position does not matter.
            continue;
        }
        const auto* f = dynamic_cast<const IVentilatoreErP*>(s);
        if (!f) return 0;
        const double A = kind < 2 ? f->GetPressioneSFP1() : f->GetPressioneSFP2();
        const double B = f->GetPressioneSFP2();
        double c = 1, r = 1;
        if (A > 0 && (forzata || f->GetPotenzaSFP2() == 0 || f->GetPotenzaSFP2() == f->GetPotenzaSFP1())) {
            // A total pressure equal to B - A leaves the factor at 1.
            const double x = f->GetPressioneTotale() - B + A;
            if (x != 0) {
                // With a total pressure of 1000 and both A and B at 200, x is 1000, r is 0.8 and c
                // about 1.109, so the corrected power is about 0.887 of W.
                r = (x - A) / x;
                c = 1.9518 * std::exp(-0.707 * r);
            }
        }
        const double W = RoundTo(kind < 2 ? f->GetPotenzaSFP2() : f->GetPotenzaSFP1(), 2);
        if (position >= 0 && propria && inPosizione && f->GetPortataVentilatore() > 0)
            return FinitoOZero(W / (f->GetPortataVentilatore() / 3600.0));
        // One fan without power makes the whole result 0, so that a partial sum is not taken for
        // the unit's figure.
        if (W <= 0) return 0;
        somma += W;
        sommaCorretta += W * r * c;
        ++sommati;
    }
    double portata = Portata;
    // Kind 4 divides by the larger of the two flows, the other kinds by the supply flow.
    if (kind == 4) portata = std::max<double>(Portata, Portatarip);
    const bool piana = kind == 0 || kind == 2 || kind == 3 || kind == 4;
    if (piana) return portata > 0 ? FinitoOZero(somma / (portata / 3600.0)) : 0;
    return Portata > 0 ? FinitoOZero(sommaCorretta / (Portata / 3600.0)) : 0;
}

} // namespace zan
