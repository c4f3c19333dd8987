// The coil's length, module split, pressure drop, sound attenuation, connection rules, depth, tube alignment
// and valve texts.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zan {

namespace {

// The pseudo-sections of the droplet separators in the pressure-drop and
// attenuation tables: single fold (kinds 1 to 4) and triple fold (5 to 8).
constexpr int kSeparatorePiegaSingola = 1001;
constexpr int kSeparatorePiegaTripla = 1003;

// The valve options of the cooling and the heating coil.
constexpr int kOpzioneValvolaFredda = 227, kOpzioneValvolaCalda = 229;

bool isBattOUmid(const CBaseSect* s) {
    return COffer::IsBatteriaOUmidificatore(s);
}

// A coil or humidifier other than the electric heater: the sections that
// share the coil's frame allowance instead of leaving 20 mm to it.
bool isBattOUmidNonElettrica(const CBaseSect* s) {
    return isBattOUmid(s) && s->IdSezione != SezBatteriaElettrica;
}

// A figure of a text to the nearest whole number, within the range of an int.
long long intero(double v) {
    return std::llround(std::clamp(v, -2.0e9, 2.0e9));
}

} // namespace

int CBatteriaSect::GetLunghezza() {
    // 1. Custom lengths.
    if (Offerta && Offerta->LunghezzeCustom) return CBaseSect::GetLunghezza();
    // 2. The separator's room: 100, or its length plus 5 (160, 170).
    double S = 0;
    if (Separatore != 0) {
        S = GetLunghezzaSeparatore();
        if (S != 100) S += 5;
    }
    const bool raffreddamento = IsRaffreddamento();
    COffer* u = Offerta;
    const double P = u ? u->GetProfiloSerie(-1) : 0;
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    double L = 0;
    if (!IsValida()) {
        // 3. Not valid: from -1, which the rounding makes 0.
        L = -1;
    } else if (GetLineaProdotto() == 2) {
        // 4. Product line 2: the catalogue length.
        return CBaseSect::GetLunghezza();
    } else {
        // The neighbours' division rules pass over sections of length 0: a
        // coil not measured yet takes its depth first, so that the first
        // answer is the one every later call gives.
        if (Lunghezza <= 0) Lunghezza = std::max<int>(1, Spessore);
        // 5. The depth and the allowance towards the previous section.
        L = Spessore;
        if (Posizione > 1) {
            if (CBaseSect* prima = GetSezionePrecedente(1, false)) {
                if (!isBattOUmidNonElettrica(prima)) L += 20;
                if (HasDivisionePannelli(1) != 0 && prima->HasDivisionePannelli(2) == 0) L += P;
            }
        } else {
            L = Spessore + 20;
        }
        if (raffreddamento) {
            // 6. After a cooling coil: the separator's room, or 150, unless
            // a coil or humidifier follows; a heating coil or an electric
            // heater that no humidifier follows still needs it.
            bool spazio = true;
            if (isBattOUmid(N)) {
                const bool riscaldatore =
                    N->IdSezione == SezBatteriaElettrica || N->IdSezione == SezBatteriaCalda;
                spazio = riscaldatore && !COffer::IsUmidificatore(GetSezioneSuccessiva(2, false));
            }
            if (spazio) L += Separatore != 0 ? S : 150;
        } else if (IsRiscaldamento()) {
            // 7. After a heating coil: 100 unless a coil or humidifier
            // follows, or a post-heater that needs no upstream division (or
            // is an electric heater) is followed by anything.
            if (N && isBattOUmid(N)) {
                // nothing
            } else if (N && PostRiscaldamento &&
                       (IdSezione == SezBatteriaElettrica || HasDivisionePannelli(1) == 0)) {
                // nothing
            } else {
                L += 100;
            }
        }
    }
    // 8. To the nearest 10 mm; the separator itself after a cooling coil.
    L = std::trunc(std::round(FinitoOZero(L) / 10.0) * 10.0);
    if (raffreddamento && Separatore != 0) L += S;
    // 9. The profile towards a section two places before that has no
    // division of its own (a fan section has one).
    if (Posizione > 1) {
        CBaseSect* P2 = GetSezionePrecedente(2, false);
        if (P2 && P2->IdSezione != SezVentilatore && HasDivisionePannelli(1) != 0 &&
            (P2->HasDivisionePannelli(2) == 0 || (P2->IdSezione == SezPlenumVuoto && P2->Lunghezza == 0)))
            L += P;
    }
    // 10. The end allowance towards the next section.
    if ((N && N->IdSezione == SezGiunzione) || IsUltimaSezione()) {
        L += 20;
    } else if (FlagLivello == 0 || (u && u->Verticale)) {
        if (HasDivisionePannelli(2) != 0) L += P + 20;
    } else {
        const bool miscelaVuotaFinale =
            N && N->IdSezione == SezCameraMiscela && N->Lunghezza == 0 && N->IsUltimaSezione();
        if (!(miscelaVuotaFinale || IsFineModulo() || IsSezioneIsolata())) L += P + 20;
    }
    // 11. The spacing at the heat recovery.
    DistVT = 0;
    if (u && u->DistanziaRecupero && u->PosRipresa != -1 && Posizione - 1 >= u->PosRipresa) {
        CBaseSect* prima = GetSezionePrecedente(1, false);
        const bool pBatt = isBattOUmid(prima), nBatt = isBattOUmid(N);
        if (IdSezione == SezBatteriaRecupero) {
            if (pBatt != nBatt) {
                L += 100;
                DistVT = 1;
            }
        } else {
            if (!pBatt) {
                L += 100;
                DistVT = 1;
            }
            if (!nBatt) {
                L += 100;
                DistVT = 1;
            }
        }
    }
    Lunghezza = int(L);
    // 12. The spacer: at least 100 mm where a heating coil meets another
    // coil or a pack or nozzle humidifier.
    double E = FinitoOZero(LENDISTANZIALE);
    if (IsRiscaldamento() && IdSezione != SezBatteriaRecupero) {
        CBaseSect* vicina = (!(u && u->Verticale) && FlagLivello != 0) ? GetSezionePrecedente(1, false) : N;
        if (vicina && (COffer::IsBatteria(vicina, 1) || vicina->IdSezione == SezUmidifPacco ||
                       vicina->IdSezione == SezUmidifUgelli))
            E = std::max(100.0, E);
    }
    // 13.
    return int(std::trunc(L + E));
}

bool CBatteriaSect::CanSplitModulo(double length, int level) {
    if (GetLineaProdotto() != 2 && Offerta) {
        const double limite = Offerta->LunghezzaMaxModulo;
        CBaseSect* N = GetSezioneSuccessiva(1, false);
        CBaseSect* P = GetSezionePrecedente(1, false);
        if (COffer::IsUmidificatore(N)) {
            if (level != 10) return false;
            if (length > limite) return true;
        }
        if (N && level > 6 && length > limite && N->IdSezione == SezBatteriaFredda && !isBattOUmid(P))
            return true;
    }
    return CBaseSect::CanSplitModulo(length, level);
}

double CBatteriaSect::GetPerditaCarico(int mode) {
    if (!IsValida()) return -1;
    if (PREDISP) return 0;
    double f = 100;
    if (Offerta && !Offerta->PercentualiCorrezione.empty()) {
        // The unit's allowance is the list's second entry; a list of one
        // entry corrects by that one, as the base sections read it.
        const auto& lista = Offerta->PercentualiCorrezione;
        f = lista.size() > 1 ? lista[1] : lista[0];
    }
    if (!IsRaffreddamento()) return FinitoOZero(DpAir * f / 100);
    PerditaSeparatore = 0;
    if (Separatore != 0 && Offerta) {
        const double v = Offerta->GetVelocitaSeparatore(this);
        const int riga = GetTipoPiega() == 3 ? kSeparatorePiegaTripla : kSeparatorePiegaSingola;
        const double d = GetPerditaCaricoTabella(riga, v, mode);
        const double densita = RoundTo(Offerta->PressioneAria / 84134.05, 3);
        PerditaSeparatore = FinitoOZero(d / 1.204 * densita);
    }
    return FinitoOZero((DpAir + PerditaSeparatore) * f / 100);
}

void CBatteriaSect::LoadAttenuazione(double key, double add) {
    // The row of the smallest row count that covers the coil's rows.
    CPrezzi rs;
    const bool riga =
        rs.Open(QStringLiteral(
                    "SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = ? AND EXTRA >= ? ORDER BY EXTRA"),
                0, {int(key), int(Ranghi)}) &&
        rs.HasRow();
    if (riga) {
        for (int j = 0; j < 8; ++j) {
            const double v = FinitoOZero(rs.GetDouble(3 + j));
            Attenuazioni[size_t(j)] = add == 0 ? v : Attenuazioni[size_t(j)] + v;
        }
    } else if (add == 0) {
        Attenuazioni.fill(0);
    }
    // The separator adds its own.
    if (Separatore != 0)
        CBaseSect::LoadAttenuazione(GetTipoPiega() == 3 ? kSeparatorePiegaTripla : kSeparatorePiegaSingola,
                                    1);
}

int CBatteriaSect::GetAttributoMaxBatterie() {
    if (!Offerta || Offerta->DimensioniFisse) return 0;
    double massimo = 0;
    for (CBaseSect* s : Offerta->Sezioni())
        if (COffer::IsBatteria(s, 0)) massimo = std::max(massimo, FinitoOZero(s->GetAttributoBatteria()));
    if (IdSezione == SezBatteriaElettrica) massimo = std::max(massimo, 100.0);
    QuotaD = short(massimo);
    if (IdSezione == SezBatteriaElettrica) QuotaD2 = QuotaD;
    return ((int(QuotaD) + 85) / 10 + 1) * 10;
}

double CBatteriaSect::GetQuotaAttacchi() {
    // The connections sit 20 mm inside the profile: the profile size less
    // 20 less the profile's own size (the unit's profile size).
    const double profilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const double spessoreProfilo = profilo;
    return profilo - 20 - spessoreProfilo + GetOffsetAttacchi();
}

double CBatteriaSect::GetMargineLaterale() const {
    if (!Offerta) return QuotaD + 10;
    return QuotaD + 10 + Offerta->GetProfiloSerie(-1) - Offerta->GetSpessorePareti(-1) / 2;
}

double CBatteriaSect::GetLunghezzaSeparatore() const {
    if (Separatore == 5) return 155;
    if (Separatore >= 6 && Separatore <= 8) return 165;
    return 100;
}

bool CBatteriaSect::CalcManiglie(bool flag) {
    if (Offerta) MATBAC = Offerta->matBacinella;
    return CBaseSect::CalcManiglie(flag);
}

void CBatteriaSect::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !IsValida()) return;
    // A coil takes part in no further slot of the split.
    if (module->TipoModulo > 0) {
        module->Valido = 0;
        return;
    }
    CBaseSect::BuildComponentiStruttura(module);
}

void CBatteriaSect::OnAccessorioCambiato(int optionId, int valueId) {
    if (optionId == kOpzioneValvolaFredda || optionId == kOpzioneValvolaCalda) AggiornaValvola(valueId);
}

double CBatteriaSect::SpessoreMinimoAttacchi(double minimo, double pacco, double dIn, double dOut,
                                             const std::vector<infoCfgDistanzaMinCollTel>& tabella) {
    // A diameter no table holds (-1), or none, counts as missing.
    dIn = std::isfinite(dIn) && dIn > 0 ? dIn : 0;
    dOut = std::isfinite(dOut) && dOut > 0 ? dOut : 0;
    double e = (dIn + dOut) / 2;
    if (dIn == 0) e = dOut;
    if (dOut == 0) e = dIn;
    // The distance of the row before the first larger diameter; below the
    // first row none; beyond the last row the last row's.
    double f = 0;
    const auto oltre = std::find_if(tabella.begin(), tabella.end(),
                                    [e](const infoCfgDistanzaMinCollTel& r) { return r.DIAMCOLL > e; });
    if (oltre == tabella.end()) {
        if (!tabella.empty()) f = tabella.back().DMIN;
    } else if (oltre != tabella.begin()) {
        f = std::prev(oltre)->DMIN;
    }
    const double spessore = std::trunc((2 * f + e + FinitoOZero(pacco)) / 10) * 10;
    return std::max(FinitoOZero(minimo), spessore);
}

double CBatteriaSect::CalcolaSpessore(double minimo, double pacco, const QString& ingresso,
                                      const QString& uscita) {
    if (GetLineaProdotto() == 2 ||
        (IdSezione != SezBatteriaFredda && IdSezione != SezBatteriaCalda && IdSezione != SezBatteriaRecupero))
        return minimo;
    const double dIn = DiametroAttacco(true, ingresso);
    const double dOut = DiametroAttacco(false, uscita);
    return SpessoreMinimoAttacchi(minimo, pacco, dIn, dOut, theTabelleAvvio().DistanzaMinCollTel());
}

namespace {

// One pass of the alignment: the list's choice moved to the item of the
// thickness t (in thousandths of a millimetre, compared within 5), keeping
// the chosen material where it has that thickness. The new choice, or -1
// when the pass changes nothing.
int allinea(ListaVoci& lista, double t, bool includiLimite, int minimoMillesimi) {
    if (!(t > 0) || !std::isfinite(t)) return -1;
    const double tm = t * 1000;
    const auto scelta = [&]() -> const VoceTuboAletta* {
        return lista.scelta >= 0 && lista.scelta < int(lista.voci.size()) ? &lista.voci[size_t(lista.scelta)]
                                                                          : nullptr;
    }();
    constexpr double eps = 1e-6;
    const auto scarto = [&](const VoceTuboAletta& v) { return std::fabs(double(v.id & 0xFFFF) - tm); };
    if (scelta && scarto(*scelta) <= 5 + eps) return -1;
    std::vector<int> materiali;
    for (const VoceTuboAletta& v : lista.voci) {
        const double d = scarto(v);
        if (includiLimite ? d <= 5 + eps : d < 5 - eps) materiali.push_back(v.Materiale());
    }
    if (materiali.empty()) return -1;
    int materiale = materiali.front();
    if (scelta && std::find(materiali.begin(), materiali.end(), scelta->Materiale()) != materiali.end())
        materiale = scelta->Materiale();
    const long spessore = std::max<long>(minimoMillesimi, std::lround(tm));
    const unsigned int id = (unsigned(materiale) << 16) | unsigned(spessore & 0xFFFF);
    for (size_t i = 0; i < lista.voci.size(); ++i) {
        if (lista.voci[i].id == id) {
            lista.scelta = int(i);
            return int(i);
        }
    }
    return -1;
}

} // namespace

int CBatteriaSect::AllineaTubo(int modo, ListaVoci* tubi, ListaVoci* alette, double spessoreTubo,
                               double spessoreAletta) {
    // A tube choice that carries nothing answers 0; otherwise 1, even when
    // nothing is done (no list, or a mode other than 1).
    if (!tubi) return 1;
    if (tubi->scelta < 0 || tubi->scelta >= int(tubi->voci.size()) ||
        tubi->voci[size_t(tubi->scelta)].id == 0)
        return 0;
    if (!alette || modo != 1) return 1;
    const int tubo = allinea(*tubi, spessoreTubo, false, 0);
    if (tubo >= 0) TipoTubo = short(tubo + 1);
    const int aletta = allinea(*alette, spessoreAletta, true, 120);
    if (aletta >= 0) TipoAletta = short(aletta);
    return 1;
}

void CBatteriaSect::AggiornaValvola(int valueId) {
    // 1.
    TestoPerditaValvola.clear();
    TestoValvola.clear();
    if (!IsValida() || valueId <= 0) return;
    // 2. The valve family and its extra drop.
    const double Q = PortataLiq / 1000; // m3/h
    double kv = 0, dn = 0, extra = 0;
    bool cattiva = false;
    switch (valueId) {
    case 707:
    case 702:
        kv = KvA;
        dn = DnA;
        extra = Q * Q * CoeffValvola;
        cattiva = DnA <= 0 || KvA <= 0 || CoeffValvola < 0;
        break;
    case 748:
    case 747:
        kv = KvA;
        dn = DnA;
        cattiva = DnA <= 0 || KvA <= 0;
        break;
    case 708:
    case 703:
        kv = KvB;
        dn = DnB;
        cattiva = DnB <= 0 || KvB <= 0;
        break;
    default:
        return;
    }
    const QString valvola = COffer::GetTestoStampa(80530), perdita = COffer::GetTestoStampa(80540);
    // 3. The valve's own drop, kPa.
    const double p = kv > 0 ? Q * Q / (kv * kv) * 100 : 0;
    const double totale = DpLiq + p + extra;
    if (!cattiva && std::isfinite(totale) && std::isfinite(dn) && std::isfinite(kv)) {
        // 4.
        TestoPerditaValvola = perdita + QStringLiteral(" %1 KPa").arg(intero(totale));
        TestoValvola = valvola + QStringLiteral(" DN%1 kv%2").arg(intero(dn)).arg(intero(kv));
    } else {
        // 5.
        TestoPerditaValvola = perdita + QStringLiteral(" 0 Pa");
        TestoValvola = valvola + QLatin1Char(' ') + COffer::GetTestoStampa(80550);
    }
}

} // namespace zan
