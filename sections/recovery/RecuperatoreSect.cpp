// Construction, seasons, efficiencies, pressure drops, the adiabatic outlet
// and the validity of a heat-recovery section.
#include "sections/recovery/RecuperatoreSect.h"

#include "airprops/gas/Gas.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace zan {

Q_LOGGING_CATEGORY(lcRecuperoModelli, "zan.sections.recovery.models")

CRecuperatoreSect::CRecuperatoreSect() = default;
CRecuperatoreSect::~CRecuperatoreSect() = default;

// Every access checks that the damper still points at this section's unit and relinks the whole
// damper set when it does not, so callers need no linking step after Offerta changes. The
// const_cast lets const queries such as IsSerrandaPresente do this. The result is null when the
// set has no damper n.
CSerrandeSect* CRecuperatoreSect::GetSerranda(int n) const {
    CSerrandeSect* s = Serrande.Serranda(n);
    if (s && s->Offerta != Offerta) const_cast<CRecupSerrande&>(Serrande).Collega(Offerta);
    return s;
}

bool CRecuperatoreSect::IsSerrandaPresente(int n) const {
    const CSerrandeSect* s = GetSerranda(n);
    if (!s) return false;
    // Damper 2 has no model choice of its own that counts here: its recirculation option decides,
    // while dampers 1 and 3 go by the damper model.
    if (n == 2) return s->GetValoreAccessorio(opzserr::Ricircolo) != opzserr::RicircoloNo;
    return s->GetValoreAccessorio(opzserr::ModelloSerranda) != opzserr::Nessuna;
}

CBaseSect* CRecuperatoreSect::GetParteSerranda(int n) const {
    return GetSerranda(n);
}

CBaseSect* CRecuperatoreSect::GetDatiRecupero() {
    return GetSerranda(1);
}

// ---- Seasons, efficiencies, pressure drops ---------------------------------------------------

bool CRecuperatoreSect::IsCalcoloEstate() const {
    // Winter wins when both flags are set, and a kind that rules out the summer calculation is
    // treated as winter whatever the flags say. This answer decides which season Risultato stands
    // for; RisultatoVerifica then holds the other one.
    return CALCOLOINVERNO == 0 && CALCOLOESTATE != 0 && !HasNoCalcoloEstate();
}

// Season 0 is winter and 1 is summer. With a summer design, season 1 reads Risultato and season 0
// reads RisultatoVerifica; with a winter design it is the reverse. Side 1 is the exhaust side, and
// other values give the outdoor-air side. The figure is a percentage.
double CRecuperatoreSect::GetRendimentoStagione(int stagione, int lato) const {
    const bool estate = IsCalcoloEstate();
    const bool principale = (stagione == 0 && !estate) || (stagione == 1 && estate);
    const SRecuResult& r = principale ? Risultato : RisultatoVerifica;
    return lato == 1 ? r.rRENDLATO2 : r.rRENDLATO1;
}

// Types 0 and 1 are the outdoor and exhaust drops at the unit's air density for the season asked.
// Types 2 and 3 are the selection's own drops of the design result and ignore the season, as do 4
// and 5, which start from season 0.
double CRecuperatoreSect::GetPerditaCarico(int tipo, int stagione) const {
    const bool estate = IsCalcoloEstate();
    auto record = [&](int s) -> const SRecuResult& {
        return ((s == 1 && !estate) || (s == 0 && estate)) ? RisultatoVerifica : Risultato;
    };
    switch (tipo) {
    case 0:
        return record(stagione).rDPESTERNAREALE;
    case 1:
        return record(stagione).rDPESPULSAREALE;
    case 2:
        return Risultato.rDPESTERNA;
    case 3:
        return Risultato.rDPESPULSA;
    case 4:
    case 5: {
        // The bypass figure limits the season-0 drop when the brand asks for it
        // (one option for both sides); a negative figure does not limit.
        const double dp = GetPerditaCarico(tipo - 4, 0);
        const double bypass = tipo == 4 ? Risultato.rDPBYPASS1 : Risultato.rDPBYPASS2;
        // With a drop of 180 Pa, a bypass figure of 120 gives 120, while the initial -1 leaves
        // 180. A figure of 0 does count as a limit and gives 0.
        if (GetConfigNumber(QStringLiteral("CONSIDERABYPASSPDEUROVENT2024")) == 1 && bypass >= 0)
            return std::min(bypass, dp);
        return dp;
    }
    default:
        break;
    }
    // An unknown type gives this large figure, not 0, so it cannot pass for a section without
    // resistance.
    return 100000;
}

double CRecuperatoreSect::GetRendimento() const {
    return Risultato.rRENDERP > 0 ? Risultato.rRENDERP : Risultato.rRENDLATO1;
}

// Turns the percentages of the record into fractions, so 73 becomes 0.73. A side other than 0 or 1
// gives 0.
double CRecuperatoreSect::GetEfficienzaLato(int lato) const {
    // The supply air is the outdoor-air side (the ErP figure when known); the
    // return air leaves through the exhaust side of the design result.
    if (lato == 0) return GetRendimento() / 100;
    if (lato == 1) return Risultato.rRENDLATO2 / 100;
    return 0;
}

StatoAria CRecuperatoreSect::GetUscitaCalcolo() const {
    return {Risultato.rTESTERNA, double(Risultato.rURESTERNA)};
}

StatoAria CRecuperatoreSect::GetUscitaVerifica() const {
    return {RisultatoVerifica.rTESTERNA, double(RisultatoVerifica.rURESTERNA)};
}

// ---- The adiabatic outlet ------------------------------------------------------------------------

bool CRecuperatoreSect::CalcolaUscitaAdiabatica(bool senzaUmidificazione, bool calcola, double t, double rh,
                                                double* tOut, double* rhOut) {
    // A state that is not a number has no outlet (nothing written).
    if (!std::isfinite(t) || !std::isfinite(rh) || !tOut || !rhOut) return false;
    const double e = GetEfficienzaAdiabatica(0);
    // Humidification with zero efficiency changes nothing, so the inlet state is the outlet and
    // none of the later checks apply.
    if (!senzaUmidificazione && e == 0) {
        *tOut = t;
        *rhOut = rh;
        return true;
    }
    // A state of 0 and 0 counts as no state and is passed on as such, with success.
    if (t == 0 && rh == 0) {
        *tOut = 0;
        *rhOut = 0;
        return true;
    }
    // Without a calculation request the call succeeds but leaves both outputs as the caller had
    // them.
    if (!calcola) return true;
    // An inlet warmer than the summer return air is refused. This is the one failure that clears
    // the outputs; the others leave them untouched, so a caller must look at the result before
    // using them.
    if (t > GetTempRipresaEstate()) {
        *tOut = 0;
        *rhOut = 0;
        return false;
    }
    const double tMin = GetTempMinimaAdiabatica();
    if (!std::isfinite(tMin) || !std::isfinite(e)) return false;
    const CGas gas;
    constexpr double p = 1.013;
    const double h = gas.GetEnthalpyFromRH(t, rh, p);
    double x = gas.GetHumidityRatio(t, rh, p); // g/kg
    if (!std::isfinite(h) || !std::isfinite(x)) return false;
    // Bisection of [lo, hi] on an enthalpy that grows with the temperature:
    // stops within `tolleranza` of h or on a bracket narrower than `passo`.
    auto bisezione = [&](double lo, double hi, double tolleranza, double passo, auto entalpia) {
        // m stays the middle of the current bracket. A bracket 20 degrees wide falls below 0.0001
        // after 18 halvings, so the cap of 200 only guards against input that never converges. A
        // target outside the bracket is not reported: the search settles at the nearer end.
        double m = (lo + hi) / 2;
        for (int i = 0; i < 200; ++i) {
            const double hm = entalpia(m);
            if (std::fabs(hm - h) <= tolleranza || hi - lo < passo) break;
            if (hm > h)
                hi = m;
            else
                lo = m;
            m = (lo + hi) / 2;
        }
        return m;
    };
    if (!senzaUmidificazione) {
        // The search below needs a bracket with its lower end under its upper end; otherwise it
        // would stop at once on a meaningless midpoint.
        if (tMin >= t) return false;
        // Finds the saturated state with the inlet's enthalpy, the furthest point that adiabatic
        // humidification can reach.
        const double ts =
            bisezione(tMin, t, 20.0, 0.0001, [&](double m) { return gas.GetEnthalpyFromRH(m, 100, p); });
        const double xs = gas.GetHumidityRatio(ts, 100, p);
        // The humidity ratio moves the fraction e of the way to saturation: from 8 g/kg towards 12
        // with e = 0.9 it becomes 8 + 0.9 * 4 = 11.6.
        x = x + e * (xs - x);
    }
    // Enthalpy is held at the inlet's value, so added moisture shows as a lower temperature.
    // Without humidification x is unchanged and the search heads back towards t. GetEnthalpy takes
    // kg/kg, hence the division by 1000.
    const double tu =
        bisezione(tMin, t, 50.0, 0.001, [&](double m) { return gas.GetEnthalpy(m, x / 1000, p); });
    const double ur = gas.GetRelativeHumidity(tu, x, p);
    // Checked before anything is written, so a result outside 0 to 100 % never reaches the caller.
    if (!std::isfinite(tu) || !std::isfinite(ur) || ur < 0 || ur > 100) return false;
    *tOut = RoundTo(tu, 2);
    *rhOut = RoundTo(ur, 2);
    return true;
}

// ---- Validity --------------------------------------------------------------------------------

bool CRecuperatoreSect::IsValida() {
    const bool banchi = FiltroRec.IsValida() && FiltroRecEsp.IsValida();
    // The velocity check comes last and runs only when the section and both filter banks are
    // valid. Valida is also cleared by LoadModelli when catalogue data is absent.
    return Valida && banchi && CheckVelocita(false);
}

// ---- Model list and chart points ---------------------------------------------------------------

void CRecuperatoreSect::LoadModelli(int idMacchina) {
    const int ditta = int(GetVariabile(QStringLiteral("DITTA")));
    const int tipo = GetTipoRecuperatore();
    const int macchina = Offerta ? Offerta->GetNumeroMacchina(99) : 0;
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    Modelli.clear();
    // Each column into the field of its name.
    db::Statement st = macchine.prepare(QStringLiteral(
        "SELECT Descrizione, tiporec, passoaletta, altezza, lunghezza, codice, Ricircolo, BYPASS, PORTATA, "
        "COSTRUTTORE, BYPASSTYPE, BYPASSTYPE1, BYPASSDIM FROM [RECUPERATORI STD]  WHERE IDMAcchina = ? AND "
        "tipo = ? AND COSTRUTTORE = ?"));
    bool letti = st.isValid() && st.bindAll({macchina, tipo, ditta});
    while (letti && st.next()) {
        RecupModelInfo m;
        // Columns count from 1 in the order of the SELECT, so a change to that list must be
        // repeated in these numbers.
        m.Descrizione = st.toText(1);
        m.tiporec = st.toInt(2);
        m.passoaletta = st.toInt(3);
        m.altezza = st.toInt(4);
        m.lunghezza = st.toInt(5);
        m.codice = st.toText(6);
        m.Ricircolo = st.toInt(7);
        m.BYPASS = st.toInt(8);
        m.PORTATA = st.toInt(9);
        m.COSTRUTTORE = st.toInt(10);
        m.BYPASSTYPE = st.toInt(11);
        m.BYPASSTYPE1 = st.toInt(12);
        m.BYPASSDIM = st.toInt(13);
        Modelli.push_back(m);
    }
    // The loop ends the same way on the last row and on a read error; only failed() tells them
    // apart.
    letti = letti && !st.failed();
    if (!letti || Modelli.empty()) {
        Valida = 0;
        qCWarning(lcRecuperoModelli) << "[RECUPERATORI STD] gives no model of machine" << macchina << "kind"
                                     << tipo << "maker" << ditta;
    }
    const bool ruota = IdSezione == SezRecuperatoreRotativo;
    db::Statement sr = macchine.prepare(
        ruota
            ? QStringLiteral(
                  "SELECT SERR_FRONTALE,SERR_SUPERIORE,SERR_RIC_3SERR FROM [SERRANDE]  WHERE IDMacchina = ?")
            : QStringLiteral("SELECT SERR_FRONTALE,SERR_SUPERIORE,SERR_RIC_RECS_100,SERR_RIC_RECS_100V,"
                             "SERR_RIC_RECS_50,SERR_RIC_RECS_50V FROM [SERRANDE]  WHERE IDMacchina = ?"));
    const bool serrande = sr.isValid() && sr.bindAll({idMacchina}) && sr.next();
    if (!serrande) {
        Valida = 0;
        qCWarning(lcRecuperoModelli) << "[SERRANDE] gives no damper codes of machine" << idMacchina;
        if (!Offerta || !Offerta->TestMode)
            MessageBox(QStringLiteral("Recuperator Damper: Info unavailable"));
    } else {
        // A wheel fills the first three codes and leaves the other three as they were; the other
        // kinds fill all six.
        for (int i = 0; i < (ruota ? 3 : 6); ++i)
            CodiciSerrande[size_t(i)] = sr.toText(i + 1);
    }
    // This records whether the tables could be read. A query that runs but finds no model still
    // leaves it true, although Valida is then 0.
    StatoDatabase = letti && serrande;
}

// Appends the section's air states to the unit's working points, and only while the unit
// calculates treatments. Nothing is removed first, so a second call adds the points again.
void CRecuperatoreSect::SalvaStato() {
    if (!Offerta || !Offerta->CALCOLATRATTAMENTI) return;
    COffer& u = *Offerta;
    const bool estate = IsCalcoloEstate();
    const bool ruota = IdSezione == SezRecuperatoreRotativo;
    const auto punto = [&](double t, double ur, bool progetto, const char* etichetta) {
        u.PuntiLavoro.push_back(
            {FinitoOZero(t), FinitoOZero(ur), progetto, false, QString::fromLatin1(etichetta)});
    };
    // The exchanger outlet of a record: the wheel's own outlet fields, else the plain ones.
    const auto uscita = [&](const SRecuResult& r, bool propria, bool progetto) {
        // Only the design result of a wheel uses the wheel's own outlet fields; the check record
        // is read from the plain ones even for a wheel.
        if (propria && ruota)
            punto(r.rTESTERNAR, r.rURESTERNAR, progetto, "");
        else
            punto(r.rTESTERNA, r.rURESTERNA, progetto, "");
    };
    punto(TEMPESTERNA, URESTERNA, true, "E");
    punto(TEMPESPULSA, URESPULSA, true, "R");
    // The first group takes the winter outlet, which lies in the check record when the design
    // season is summer. The group under VERIFICA takes the opposite record.
    if (!estate)
        uscita(Risultato, true, true);
    else
        uscita(RisultatoVerifica, false, true);
    if (u.PORTINVRICIR > 0) {
        if (estate)
            punto(u.TEMPINVMISCELA, u.UMINVMISCELA, true, "M");
        else
            punto(u.TEMPESTMISCELA, u.UMESTMISCELA, true, "M");
    }
    if (VERIFICA) {
        punto(u.TEMPESTESTERNA, u.UMESTESTERNA, false, "E");
        punto(u.TEMPESTRICIR, u.UMESTRICIR, false, "R");
        if (estate)
            uscita(Risultato, true, false);
        else
            uscita(RisultatoVerifica, false, false);
        if (u.PORTESTRICIR > 0) {
            if (estate)
                punto(u.TEMPESTMISCELA, u.UMESTMISCELA, false, "M");
            else
                punto(u.TEMPINVMISCELA, u.UMINVMISCELA, false, "M");
        }
    }
}

} // namespace zan
