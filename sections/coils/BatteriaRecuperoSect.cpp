// The run-around pair: construction and defaults, the partner, validity,
// machine change, formula variables, the recovery efficiency, the Eurovent
// scaling and the figures the unit's energy class and Ecodesign checks read.
#include "sections/coils/BatteriaRecuperoSect.h"

#include "airprops/gas/Gas.h"
#include "casing/EuroventCoefficients.h"
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

int PassoTubiRecupero(int tipoBatt) {
    switch (tipoBatt) {
    case 1:
        return 60;
    case 2:
    case 13:
        return 30;
    default:
        return 40;
    }
}

CBatteriaRecuperoSect::~CBatteriaRecuperoSect() = default;

CBatteriaRecuperoSect::CBatteriaRecuperoSect() {
    Azzera();
    PercLarghezzaSimbolo = 60;
    CaricaImmagine(QStringLiteral("fredda.emf"));
    NomeFileGriglia = QStringLiteral("BRecupero.ogl");
    IdSezione = SezBatteriaRecupero;
    IdDescrizione = 10440;
    const QString nome = theTextTable.Text(10440);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;

    TipoBatt = 94;
    Tgin = -5;
    TipoAletta = 0;
    Umgin = 80;
    TipoTubo = 1;
    Ranghi = 8;
    TipoRecupero = kRuoloNonScelto;
    CalcoloValido = 0;
    ModoBatteria = 1;
    TIPOSELEZIONE = 0;

    DpMaxDefault = CIRCUITIDPMAX = 80;
    RanghiDefault = 8;
    PercGlicoleDefault = 25;
    PercGlicole = 25;
    EfficienzaErP = DpAirLato0 = DpAirLato1 = 0;
    EFFMIN = 68;
    CoeffValvola = KvB = DnB = KvA = DnA = 0;
    TestoPerditaValvola.clear();
    TestoValvola.clear();

    TIPOCALCOLO = 2;
    TolleranzaDefault = 2;
    TOLLERANZA = 2;
}

// The pair's reset: the second coil and the loop's results as a new pair has
// them, the base section's data, no face and the first coil maker.
void CBatteriaRecuperoSect::Azzera() {
    TipoBattRec = 1;
    TginRec = UmginRec = 0;
    BaseRec = AltezzaRec = 0;
    TgoutPartner = 0;
    PotenzaRecupero = 0;
    RisultatiEstivi = {};
    CONVASCA = 1;
    DpAirRec = 0;
    ValoreARec = ValoreBRec = SpessoreRec = VolumeRec = PortataLiqRec = VelliqRec = CondensaRec = -99;
    EfficienzaEstiva = 0;
    EfficienzaPartner = 0;
    CollMandata = CollRipresa = 0;
    VelocitaMax = 1000;
    RanghiDefault = 12;
    VelocitaForzata = 0;
    TgoutRec = UmgoutRec = -99;
    DpAirStdRec = DpLiqRec = -99;
    CircuitiRec = -99;
    TermostatoRec = 0;
    InitDati();
    Base1 = 0;
    marca = 1;
    Fuoritutto = 0;
}

// ---- Partner ---------------------------------------------------------------------------

CBatteriaRecuperoSect* CBatteriaRecuperoSect::TrovaPartner() const {
    if (!Offerta) return nullptr;
    for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
        CBaseSect* s = Offerta->GetSezione(i);
        if (!s || s == this || s->IdSezione != SezBatteriaRecupero || i + 1 == Posizione) continue;
        if (auto* p = dynamic_cast<CBatteriaRecuperoSect*>(s)) return p;
    }
    return nullptr;
}

// ---- Validity and machine change ---------------------------------------------------------

double CBatteriaRecuperoSect::LimiteDpLiq() const {
    const double p = GetConfigNumber(QStringLiteral("PERCLIMITEDPMAXCOILREC"));
    return CIRCUITIDPMAX * (1 + p / 100);
}

bool CBatteriaRecuperoSect::ControlloCoppia() {
    if (TipoCircuiti == 0 && DpLiq > LimiteDpLiq()) return false;
    if (!CheckVelocita(false)) return false;
    if (Ranghi < 1 || Ranghi > 14) return false;
    for (short g : {TipoBatt, TipoBattRec})
        if (g == 1 || g == -1) return false;
    return true;
}

bool CBatteriaRecuperoSect::IsValida() {
    if (!Valida || CalcoloValido == 0) return false;
    if (!ControlloCoppia()) return false;
    if (TipoRecupero == kRuoloNonScelto) return false;
    if (Velgas > VelocitaMax && VelocitaForzata == 0) return false;
    return PrezzoBatteria > 0;
}

void CBatteriaRecuperoSect::SetMacchina(int machineId) {
    COffer* o = Offerta;
    if (o && !o->InCaricamento && (o->DimensioniModificate[4] || o->DimensioniModificate[5])) {
        PortataAria = o->GetPortata(Posizione);
        Ranghi = 0;
        CalcoloValido = 0;
    }
    if (machineId == IdMacchinaDati && Valida) {
        if (o && o->ALTITUDINE != o->AltitudinePrecedente) CalcoloValido = Ranghi = 0;
        if (o && CBatteriaEvapSect::UsoInterno() >= 10 && !o->InCaricamento) {
            const int base = o->GetBase1(Posizione), alt = o->GetAlt1(Posizione);
            if (base != Base1) Base1 = short(base), CalcoloValido = 0;
            if (alt != Alt1) Alt1 = short(alt), CalcoloValido = 0;
            if (double(Base1) * double(Alt1) < 1) Valida = 0;
        }
        return;
    }
    if (o) o->LoadLamierati(this, -1, true, QString(), nullptr);
    // The type row's length, the times, the machine kept and the section valid.
    CBaseSect::SetMacchina(machineId);
    if (o) {
        PortataAria = o->GetPortata(Posizione);
        Base1 = short(o->GetBase1(Posizione));
        Alt1 = short(o->GetAlt1(Posizione));
    }
    if (double(Base1) * double(Alt1) < 1) Valida = 0;
    CalcoloValido = 0;
}

// ---- Recovery figures ------------------------------------------------------------------

int CBatteriaRecuperoSect::VersioneComponente() {
    return coilcalc::NumeroVersione(coilcalc::theCoilComponent().Versione().trimmed());
}

double CBatteriaRecuperoSect::EfficienzaRecuperoEsatta() const {
    double e = (TipoRecupero == kRuoloRipresa ? EfficienzaPartner : Efficienza) * 100;
    if (VersioneComponente() > 2001 && EfficienzaErP > 0) e = EfficienzaErP * 100;
    return e;
}

double CBatteriaRecuperoSect::GetEfficienzaRecupero() {
    const double e = EfficienzaRecuperoEsatta();
    return e >= 67.5 && e <= 68 ? RoundTo(e, 0) : e;
}

double CBatteriaRecuperoSect::GetEfficienzaRecupero() const {
    return EfficienzaRecuperoEsatta();
}

double CBatteriaRecuperoSect::GetFattoreEfficienza(bool estate, int tipo) const {
    double riferimento = 0;
    if (Offerta) {
        riferimento = Offerta->GetPortata(-1);
        for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
            const auto* s = dynamic_cast<const CBatteriaRecuperoSect*>(Offerta->GetSezione(i));
            if (s && s->IdSezione == SezBatteriaRecupero && s->TipoRecupero == kRuoloRipresa)
                riferimento = s->PortataAria;
        }
    }
    double fattore = 1;
    if (riferimento > 0 && PortataAria > 0) {
        const double r = riferimento / PortataAria;
        const double x = r < 0.6 ? 1 / 0.6 : r > 1.2 ? 1 / 1.2 : 1 / r;
        fattore = std::sqrt(x);
    }
    if (tipo == 1) return fattore * EfficienzaEstiva;
    return fattore * (estate ? EfficienzaVerifica : Efficienza);
}

double CBatteriaRecuperoSect::DpAriaCorretta(double dp, double tIn, double tOut, double umidita) const {
    const double pressione = Offerta ? Offerta->PressioneAria : 101325;
    const double d = CGas().GetDensity((tIn + tOut) / 2, umidita, coilcalc::PressioneBar(pressione));
    if (!(d > 0) || !std::isfinite(d)) return dp;
    return dp / (d / coilcalc::kDensitaAriaStandard);
}

double CBatteriaRecuperoSect::GetDpAirCorrettoRec() const {
    return DpAriaCorretta(DpAirStdRec, TginRec, TgoutRec, UmginRec);
}

bool CBatteriaRecuperoSect::IsErP() const {
    return Offerta && Offerta->ECO != 0;
}

double CBatteriaRecuperoSect::GetPerditaRecuperoLato(int lato) const {
    if (VersioneComponente() <= 2001) return DpAir;
    const double v = lato != 0 ? DpAirLato1 : DpAirLato0;
    return v > 0 ? v : DpAir;
}

double CBatteriaRecuperoSect::GetRendimentoStagione(int stagione, int lato) const {
    const double e = std::abs(GetFattoreEfficienza(stagione == 1, 0));
    return lato == 0 ? e : e * 100;
}

bool CBatteriaRecuperoSect::ControlloDisposizione() const {
    const COffer* o = Offerta;
    if (!o) return false;
    if (o->PosRipresa == -1 && !o->HasRipresa()) return false;
    const CBaseSect* divisione = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
    if (!divisione) return true;
    switch (divisione->IdSezione) {
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
        return false;
    case SezCameraMiscela3: {
        bool prima = false, dopo = false;
        for (int i = 0; i < o->GetNumSezioni(); ++i) {
            const CBaseSect* s = o->GetSezione(i);
            if (!s || s->IdSezione != SezBatteriaRecupero) continue;
            (i <= o->PosRipresa ? prima : dopo) = true;
        }
        return prima && dopo;
    }
    default:
        return true;
    }
}

bool CBatteriaRecuperoSect::IsRecuperoCalore() const {
    return ControlloDisposizione() && (TipoRecupero == kRuoloEsterna || TipoRecupero == kRuoloRipresa);
}

namespace {

// A whole number of kcal/h: truncated toward zero, with room for the last
// bit of a product (1200 x 0.815 is 977.9999999999999 and stays 978).
int TroncaPotenza(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::trunc(v + (v >= 0 ? 1e-9 : -1e-9) * std::max(1.0, std::abs(v))));
}

void Scala(CBatteriaRecuperoSect& s, const infoCfgCoeffEurovent& c, bool conSecondaBatteria) {
    s.DpAir *= c.DPAIR_BR;
    s.DpAirSecco *= c.DPAIR_BR;
    s.DpLiq *= c.DPLIQ_BR;
    s.Potenza = TroncaPotenza(s.Potenza * c.POT_BR);
    s.PotenzaRecupero *= c.POT_BR;
    // Efficiencies are fractions: at most the whole (100 %).
    s.Efficienza = std::min(s.Efficienza * c.POT_BR, 1.0);
    s.EfficienzaErP = std::min(s.EfficienzaErP * c.POT_BR, 1.0);
    s.EfficienzaEstiva = std::min(s.EfficienzaEstiva * c.POT_BR, 1.0);
    s.Tgout = s.Tgin + (s.Tgout - s.Tgin) * c.POT_BR;
    s.Umgout = s.Umgin + (s.Umgout - s.Umgin) * c.POT_BR;
    if (s.PORTATALIQVER == 0) {
        s.PortataLiq *= c.PORTLIQ_BR;
    } else if (c.POT_BR != 1 && s.PortataLiq > 0) {
        // The loop flow is imposed: the liquid outlet follows the scaled
        // capacity (kcal/h over l/h is K), whatever sign the capacity
        // carries. A coil that warms its air cools the loop and the other way
        // round; with no change of the air, the outdoor coil is the one
        // that gives heat to its air.
        const double salto = std::abs(double(s.Potenza)) / s.PortataLiq;
        const bool riscaldaAria =
            s.Tgout != s.Tgin ? s.Tgout > s.Tgin : s.TipoRecupero != CBatteriaRecuperoSect::kRuoloRipresa;
        s.Tlout = s.TLOUT1 = riscaldaAria ? s.Tlin - salto : s.Tlin + salto;
    }
    if (conSecondaBatteria) {
        s.DpAirRec *= c.DPAIR_BR;
        if (s.TgoutRec != -99) s.TgoutRec = s.TginRec + (s.TgoutRec - s.TginRec) * c.POT_BR;
        if (s.UmgoutRec != -99) s.UmgoutRec = s.UmginRec + (s.UmgoutRec - s.UmginRec) * c.POT_BR;
    }
}

} // namespace

bool CBatteriaRecuperoSect::ApplyCoeffEurovent(bool, CBaseSect* prima, CBaseSect* seconda) {
    infoCfgCoeffEurovent c;
    if (!Offerta || !Offerta->GetCoeffEurovent(c)) return false;
    auto* a = dynamic_cast<CBatteriaRecuperoSect*>(prima);
    auto* b = dynamic_cast<CBatteriaRecuperoSect*>(seconda);
    if (b == a) b = nullptr;
    if (a) Scala(*a, c, b == nullptr);
    if (b) Scala(*b, c, false);
    return true;
}

// ---- Formula variables -----------------------------------------------------------------

int CBatteriaRecuperoSect::ClasseTubo(int tipoTubo, int tipoBatt) {
    if (tipoBatt == 2) return tipoTubo <= 3 ? 1 : 2;
    if (tipoTubo <= 3) return 1;
    if (tipoTubo <= 6) return 2;
    if (tipoTubo == 7) return 3;
    if (tipoTubo <= 9) return 4;
    return 5;
}

double CBatteriaRecuperoSect::GetVariabile(const QString& name) {
    if (name.compare(QLatin1String("TIPOBATTRECUPERO"), Qt::CaseInsensitive) == 0) return TipoRecupero;
    if (name.compare(QLatin1String("TIPOTUBO"), Qt::CaseInsensitive) == 0)
        return ClasseTubo(TipoTubo, TipoBatt);
    if (name.compare(QLatin1String("TIPOTUBOREC"), Qt::CaseInsensitive) == 0)
        return TrovaPartner() ? ClasseTubo(TipoTuboRec, TipoBatt) : -1;
    return CBatteriaSect::GetVariabile(name);
}

// ---- Legacy tube codes -----------------------------------------------------------------

namespace {

void CorreggiTubo(short& tipoTubo) {
    switch (tipoTubo) {
    case 4:
        tipoTubo = 7;
        break;
    case 5:
        tipoTubo = 9;
        break;
    case 6:
        tipoTubo = 11;
        break;
    default:
        break;
    }
}

} // namespace

void CBatteriaRecuperoSect::CorreggiTuboLegacy() {
    const bool senzaAletta = SelAletta == -1 && TipoAl == -1;
    if (SELTUBO == 0xFFFFFFFFu && senzaAletta && FlagCatalogo == 1) CorreggiTubo(TipoTubo);
}

void CBatteriaRecuperoSect::CorreggiTuboLegacyRec() {
    if (SELTUBOREC == 0xFFFFFFFFu && SELALETTAREC == 0xFFFFFFFFu && FlagCatalogo == 1)
        CorreggiTubo(TipoTuboRec);
}

} // namespace zan
