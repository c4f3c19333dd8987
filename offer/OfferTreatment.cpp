// The unit's air-treatment chain: design defaults, the ASHRAE design
// temperatures of the place, the treatments the supply sections perform, the
// mixed air entering them and the points of the psychrometric chart.
#include "offer/OfferTreatment.h"

#include "airprops/gas/Gas.h"
#include "foundation/db/DataSource.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/CatalogueLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zan {

namespace {

// The one pressure for the gas calls in miscela, so that the humidity ratios, enthalpies and mixed
// humidity belong together.
constexpr double kPressione = 1.013; // bar

bool isBatteriaCalda(int type) {
    return type == SezBatteriaCond || type == SezBatteriaCalda || type == SezBatteriaElettrica;
}

// A calculation parameter as a whole number; -1 when it is absent or no
// whole number can hold it.
int parametroIntero(const QString& name) {
    const double v = COffer::GetParametro(name);
    // Converting a double outside the range of int is undefined, so the range is checked first.
    // The bounds lie one beyond the limits because the cast drops the fraction: 2147483647.9 still
    // fits, 2147483648 gives -1.
    if (!std::isfinite(v) || v <= double(std::numeric_limits<int>::min()) - 1.0 ||
        v >= double(std::numeric_limits<int>::max()) + 1.0)
        return -1;
    // Truncates toward zero: 12.9 becomes 12.
    return int(v);
}

// An air state with its flow: temperature, relative humidity in % and flow.
struct Aria {
    double t = 0, ur = 0, q = 0;
};

// Fresh air F and recirculation air R mixed by mass flow: humidity ratio and
// enthalpy balanced by flow, the temperature from the sensible part of the
// mixed enthalpy. Winter takes the specific heat at the mean humidity,
// summer at 0 %. Both flows are above 0.
Aria miscela(const Aria& f, const Aria& r, bool inverno) {
    const CGas gas;
    const double q = r.q + f.q;
    const double xF = gas.GetHumidityRatio(f.t, f.ur, kPressione);
    const double xR = gas.GetHumidityRatio(r.t, r.ur, kPressione);
    // Weighted by flow: 3000 of recirculation at 8 g/kg and 1000 of fresh air at 4 g/kg give
    // (24000 + 4000) / 4000 = 7 g/kg.
    const double xM = (r.q * xR + f.q * xF) / q;
    const double hF = gas.GetEnthalpyFromRH(f.t, f.ur, kPressione);
    const double hR = gas.GetEnthalpyFromRH(r.t, r.ur, kPressione);
    // 2490075 = 595 x 4185: the latent term of the enthalpy per g/kg x 1000.
    const double hS = (r.q * hR + f.q * hF) / q - xM * 2490075.0 / 1000.0;
    const double c = gas.GetSpecificHeat((r.t + f.t) / 2.0, inverno ? (r.ur + f.ur) / 2.0 : 0.0, kPressione);
    // Solves the sensible enthalpy for the temperature. The divisor adds the vapour's share to the
    // specific heat: at 7 g/kg, 7 x 0.46 x 4.185 = about 13.5.
    const double tM = hS / (c + xM * 0.46 * 4185.0 / 1000.0);
    // Rounded first and capped afterwards, so a mix beyond saturation is stored as exactly 100.
    const double urM = std::min(RoundTo(gas.GetRelativeHumidity(tM, xM, kPressione), 2), 100.0);
    return {RoundTo(tM, 2), urM, q};
}

} // namespace

// Both seasons start with outdoor air at the full unit flow and no recirculation, and with heat
// recovery switched off for the mixing. The results of an earlier calculation are cleared as well,
// so none of them outlives the conditions it came from.
void COffer::SetCondizioniProgettoDefault() {
    PuntiLavoro.clear();
    TEMPINVESTERNA = -5;
    UMINVESTERNA = 80;
    CALCOLATRATTAMENTI = 1;
    PORTINVESTERNA = GetPortata(99);
    TEMPINVRICIR = TEMPINVRICIR2 = 20;
    UMINVRICIR = 50;
    PORTINVRICIR = 0;
    TEMPESTESTERNA = TEMPESTESTERNA2 = 32;
    UMESTESTERNA = 50;
    PORTESTESTERNA = GetPortata(99);
    CALCOLOPOST = 1;
    CALCOLOREC = CALCOLOPOST2 = VERIFICAPOST = VERIFICAFREDDA = 0;
    TEMPESTRICIR = TEMPESTRICIR2 = 26;
    UMESTRICIR = 50;
    PORTESTRICIR = 0;
    UMIDIFICAZIONE = 5;
    TEMPINVMISCELA = UMINVMISCELA = PORTINVMISCELA = 0;
    TEMPESTMISCELA = UMESTMISCELA = PORTESTMISCELA = 0;
    TEMPINVUSCITA = UMINVUSCITA = TEMPESTUSCITA = UMESTUSCITA = 0;
    TEMPCALDA = POTCALDA = TEMPCALDA2 = POTCALDA2 = TEMPFREDDA = POTFREDDA = 0;
    TEMPPOST = POTPOST = TEMPPOST2 = POTPOST2 = 0;
    TLINFREDDAVER = TLINCALDAVER = 45;
    TEMPUSCITAFREDDAVER = 0;
}

// Clears the mixed-air and outlet results and the working points, but leaves the design conditions
// and the coil values as they are.
void OffertaTrattamenti::ResetTrattamenti() {
    PuntiLavoro.clear();
    CALCOLATRATTAMENTI = 1;
    TEMPESTMISCELA = UMESTMISCELA = PORTESTMISCELA = 0;
    TEMPINVMISCELA = UMINVMISCELA = PORTINVMISCELA = 0;
    TEMPESTUSCITA = UMESTUSCITA = TEMPINVUSCITA = UMINVUSCITA = 0;
}

// TEMPDRYSUM tells the outcomes apart: -99 when no country is set, 0 when a country is set but no
// temperatures were found, otherwise the value read.
void OffertaTrattamenti::LoadCondizioniASHRAE() {
    COUNTRY = PLACE = -1;
    TEMPDRYSUM = -99;
    TEMPWETSUM = TEMPDEWSUM = TEMPWDRYSUM = 0;
    COUNTRY = parametroIntero(QStringLiteral("COUNTRYASHRAE"));
    if (COUNTRY == -1) return; // no place: TEMPDRYSUM stays -99
    PLACE = parametroIntero(QStringLiteral("PLACEASHRAE"));
    TEMPDRYSUM = 0;
    const db::Database& dbase = DatabaseAshrae ? *DatabaseAshrae : dsMacchine.Database();
    // The row is looked up by COUNTRY alone; PLACE is stored but takes no part in the lookup.
    const std::optional<TemperatureAshrae> t = LeggiTemperatureAshrae(dbase, COUNTRY);
    if (!t) return;
    TEMPDRYSUM = t->seccoEstate;
    TEMPWETSUM = t->umidoEstate;
    TEMPDEWSUM = t->rugiadaEstate;
    TEMPWDRYSUM = t->seccoInverno;
}

// The row whose ID equals COUNTRY gives the text: its COUNTRY column, then a comma and its PLACE
// column unless that is blank. Without a place, an open database or a matching row the text stays
// empty.
void OffertaTrattamenti::GetLocalitaProgetto(QString& testo, int) const {
    testo.clear();
    if (COUNTRY == -1) return;
    const db::Database& dbase = DatabaseAshrae ? *DatabaseAshrae : dsMacchine.Database();
    if (!dbase.isOpen()) return;
    db::Statement st = dbase.prepare(QStringLiteral("SELECT COUNTRY,PLACE FROM ASHRAE2017 WHERE ID = ?"));
    if (!st.isValid() || !st.bind(1, COUNTRY) || !st.next()) return;
    const QString citta = st.toText(1).trimmed(), paese = st.toText(2).trimmed();
    testo = paese.isEmpty() ? citta : citta + QStringLiteral(", ") + paese;
}

// Looks for one kind of treatment from the return split onwards, or from the first section when
// there is no split; sections before the split do not count. The first section that matches
// decides, and 0 means none was found.
int COffer::GetTipoTrattamento(int kind) {
    if (kind == 6 && PosRipresa == -1) return 0;
    auto batteria = [](CBaseSect* s) { return dynamic_cast<IBatteriaTrattamento*>(s); };
    const int n = GetNumSezioni();
    for (int i = PosRipresa == -1 ? 0 : PosRipresa; i < n; ++i) {
        CBaseSect* s = GetSezione(i);
        const int type = s->IdSezione;
        switch (kind) {
        case 1:
            if (type == SezUmidifVapore) return 2;
            if (type == SezUmidifPacco || type == SezUmidifUgelli) return 1;
            break;
        case 2:
        case 3:
            if (isBatteriaCalda(type)) {
                // A coil that cannot tell is a plain heating coil.
                bool post = false;
                if (IBatteriaTrattamento* b = batteria(s)) {
                    // The flag is refreshed before it is read, since it depends on the sections
                    // that now precede the coil.
                    b->CheckPostRiscaldamento();
                    post = b->IsPostRiscaldamento();
                }
                // One test serves both kinds: kind 2 accepts a post-heating coil, kind 3 a plain
                // heating coil.
                if (post == (kind == 2)) return 1;
            }
            break;
        case 4:
            if (type == SezBatteriaEvap || type == SezBatteriaFredda) return 1;
            break;
        case 5:
            if (type == SezCameraMiscela2 || type == SezCameraMiscela3 || type == SezRecuperatoreStatico ||
                type == SezRecuperatoreRotativo)
                return 1;
            break;
        case 6:
            if (type == SezRecuperatoreStatico) return 1;
            if (type == SezRecuperatoreRotativo) return 2;
            break;
        case 7:
        case 8:
            // Kinds 7 and 8 get the same answer, from the first pair of adjacent heating coils: 2
            // when the second is also a second post-heater, otherwise 1. The bound on i + 1 keeps
            // the last section from looking past the end.
            if (isBatteriaCalda(type) && i + 1 < n && isBatteriaCalda(GetSezione(i + 1)->IdSezione)) {
                IBatteriaTrattamento* seconda = batteria(GetSezione(i + 1));
                if (IBatteriaTrattamento* b = batteria(s)) b->CheckPostRiscaldamento();
                if (seconda) seconda->CheckPostRiscaldamento();
                return seconda && seconda->IsSecondoPostRiscaldamento() ? 2 : 1;
            }
            break;
        default:
            return 0;
        }
    }
    return 0;
}

bool COffer::HasMiscelaORecupero(int flag) {
    return flag == 0 && GetTipoTrattamento(5) == 1;
}

// The air leaving the heat-recovery section at the return split for a season,
// when that section is a valid plate exchanger or heat wheel.
static bool uscitaRecuperatore(const COffer& o, bool estate, double& t, double& ur) {
    // On every false return t and ur are untouched, so the caller keeps the outdoor air it put
    // there.
    if (o.PosRipresa == -1) return false;
    CBaseSect* s = o.GetSezione(o.PosRipresa);
    if (!s || (s->IdSezione != SezRecuperatoreStatico && s->IdSezione != SezRecuperatoreRotativo))
        return false;
    const auto* r = dynamic_cast<const IRecuperatoreTrattamento*>(s);
    if (!r || !s->IsValida()) return false;
    // The section holds one calculated season and one checked season. If it was calculated for
    // winter, the winter pass takes the calculated outlet and the summer pass the check. A wheel's
    // values are rounded in the calculated season only.
    if (r->IsCalcoloEstate() == estate) {
        const StatoAria a = r->GetUscitaCalcolo();
        const bool ruota = s->IdSezione == SezRecuperatoreRotativo;
        t = ruota ? RoundTo(a.temperatura, 2) : a.temperatura;
        ur = ruota ? RoundTo(a.umidita, 2) : a.umidita;
    } else {
        const StatoAria a = r->GetUscitaVerifica();
        t = a.temperatura;
        ur = a.umidita;
    }
    return true;
}

// Sets the mixed-air state of both seasons, from which the treatments start. The result is true on
// both paths.
bool COffer::CalcTrattamenti() {
    if (GetTipoTrattamento(5) != 1) {
        // Nothing mixes on the supply side: the treatments start from outdoor air.
        TEMPINVMISCELA = TEMPINVESTERNA;
        UMINVMISCELA = UMINVESTERNA;
        PORTINVMISCELA = PORTINVESTERNA;
        TEMPESTMISCELA = TEMPESTESTERNA;
        UMESTMISCELA = UMESTESTERNA;
        PORTESTMISCELA = PORTESTESTERNA;
        // Without mixing the recirculation conditions are overwritten with 0, so the values
        // entered before are gone.
        TEMPINVRICIR = UMINVRICIR = PORTINVRICIR = 0;
        TEMPESTRICIR = UMESTRICIR = PORTESTRICIR = 0;
        return true;
    }
    // Must come before the loop: winter takes over the summer flows, so both seasons mix in the
    // same proportion.
    PORTINVESTERNA = PORTESTESTERNA;
    PORTINVRICIR = PORTESTRICIR;

    for (const bool estate : {false, true}) {
        // References to the season's members, so the assignments at the end of the pass store the
        // result in the unit.
        double& tM = estate ? TEMPESTMISCELA : TEMPINVMISCELA;
        double& urM = estate ? UMESTMISCELA : UMINVMISCELA;
        double& qM = estate ? PORTESTMISCELA : PORTINVMISCELA;
        Aria fresca{estate ? TEMPESTESTERNA : TEMPINVESTERNA, estate ? UMESTESTERNA : UMINVESTERNA,
                    estate ? PORTESTESTERNA : PORTINVESTERNA};
        const Aria ricircolo{estate ? TEMPESTRICIR : TEMPINVRICIR, estate ? UMESTRICIR : UMINVRICIR,
                             estate ? PORTESTRICIR : PORTINVRICIR};
        // Heat recovery replaces the temperature and humidity of the fresh air, not its flow. The
        // return value can be ignored because a failure leaves the outdoor air in place.
        if (CALCOLOREC) uscitaRecuperatore(*this, estate, fresca.t, fresca.ur);
        Aria m;
        // Zero flows are settled here because miscela divides by their sum. With both at 0 this
        // branch gives the fresh air's state with flow 0.
        if (ricircolo.q == 0)
            m = {fresca.t, fresca.ur, fresca.q + ricircolo.q};
        else if (fresca.q == 0)
            m = {ricircolo.t, estate ? ricircolo.ur : RoundTo(ricircolo.ur, 2), ricircolo.q};
        else
            m = miscela(fresca, ricircolo, !estate);
        tM = m.t;
        urM = m.ur;
        qM = m.q;
    }
    return true;
}

void COffer::FillPuntiDiagramma() {
    PuntiGrafico->clear();
    for (CBaseSect* s : ListaSezioni) {
        // Emptied before each SalvaStato, so that the points copied afterwards are those of this
        // section and none is drawn twice.
        PuntiLavoro.clear();
        s->SalvaStato();
        PuntiGrafico->insert(PuntiGrafico->end(), PuntiLavoro.begin(), PuntiLavoro.end());
    }
    const CBaseSect* split = PosRipresa == -1 ? nullptr : GetSezione(PosRipresa);
    if (PORTINVRICIR > 0 && ((split && split->IdSezione == SezCameraMiscela3) || !CALCOLOREC)) {
        // Each season's line between recirculation and outdoor air.
        PuntiGrafico->push_back({TEMPINVRICIR, UMINVRICIR, true, true, {}});
        // The third field marks winter and the fourth the first point of a pair: winter runs from
        // recirculation to outdoor air, summer the other way.
        PuntiGrafico->push_back({TEMPINVESTERNA, UMINVESTERNA, true, false, {}});
        PuntiGrafico->push_back({TEMPESTESTERNA, UMESTESTERNA, false, true, {}});
        PuntiGrafico->push_back({TEMPESTRICIR, UMESTRICIR, false, false, {}});
    }
}

} // namespace zan
