/*
 * Sizes a spray-nozzle set from a net passage in millimetres, finds a pump for its flow and
 * derives the hoses, pipes, fittings and pump frame. The functions share no state: SetUgelli and
 * infoPompaUgelli carry the results from one to the next. Check valido before going on, because a
 * set without it keeps a flow of 0, which the pump query could still match with a row.
 */
#include "sections/humidifiers/InfoPompaUgelli.h"

#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace zan {

Q_LOGGING_CATEGORY(lcUgelli, "zan.umidificatore.ugelli")

const std::array<const char*, 4> kMisureManicotti{"38", "34", "1", "114"};

// For 1000 x 1000 mm the area is 1 m2 and the design flow 1291 l/h, so nozzles of 210: 6.15 gives
// 6. The height gives 1000 / 450 = 2.2, so 2 ramps of 3 nozzles, 500 mm apart, with a flow of 2 x
// 3 x 210 = 1260 l/h and float valve 2.
SetUgelli DimensionaUgelli(int B, int H) {
    SetUgelli s;
    s.area = double(H) * double(B) / 1000 / 1000;
    // Design water flow: the passage's air at 2.78 m/s, 1.2 kg/m3, sprayed
    // at 21.5 times the 5 g/kg the set is sized for.
    s.portataProgetto = s.area * 3600 * 2.78 * 1.2 * 21.5 * 5 / 1000;
    s.tipoUgello = s.area < 0.43 ? 70 : 210;
    s.numeroUgelli = int(RoundTo(s.portataProgetto / s.tipoUgello, 0));
    s.nRampe = int(H < 1000 ? RoundTo(H / 410.0, 0) : RoundTo(H / 450.0, 0));
    if (s.nRampe <= 0 || s.numeroUgelli <= 0) {
        s.nRampe = std::max(s.nRampe, 0);
        return s; // no ramp or no nozzle: nothing to divide by
    }
    // Several ramps share the nozzles evenly, and rounding may change the total: 7 on 3 ramps
    // gives 2 each, 6 in all. A single ramp with less than 140 mm per nozzle is refilled by width:
    // 500 mm with 5 nozzles gives 500 / 140 - 1 = 2.57, so 3.
    if (s.nRampe != 1)
        s.nUgelli = int(RoundTo(double(s.numeroUgelli) / s.nRampe, 0));
    else if (double(B) / s.numeroUgelli < 140)
        s.nUgelli = int(RoundTo(B / 140.0 - 1, 0));
    else
        s.nUgelli = s.numeroUgelli;
    if (s.nUgelli <= 0) {
        s.nUgelli = 0;
        return s;
    }
    // The flow of the nozzles really fitted, not the design flow, so it can lie above or below
    // portataProgetto.
    s.portata = double(s.nRampe) * s.nUgelli * s.tipoUgello;
    s.distRampe = int(std::trunc(double(H) / s.nRampe));
    s.tipoGall = s.portata < 1100 ? 1 : 2;
    s.valido = true;
    return s;
}

bool LeggiPompaUgelli(const db::Database& macchine, double portata, infoPompaUgelli& pompa) {
    if (!std::isfinite(portata) || portata > kPortataMaxUgelli) return false;
    if (!macchine.isOpen()) return false;
    // The order is by IDPOMPA, so the pump chosen is the first that suffices, not necessarily the
    // one with the smallest flow.
    db::Statement st =
        macchine.prepare(QStringLiteral("SELECT * FROM POMPE WHERE PORTATA >= ? ORDER BY IDPOMPA"));
    // The flow is bound as the whole number the sizing prints ("%.0f").
    if (!st.isValid() || !st.bind(1, RoundTo(portata, 0))) {
        qCWarning(lcUgelli) << "nozzle pumps: table POMPE cannot be read";
        return false;
    }
    // No row can mean that no pump is large enough or that reading failed; only the failure is
    // logged.
    if (!st.next()) {
        if (st.failed()) qCWarning(lcUgelli) << "nozzle pumps: table POMPE cannot be read";
        return false;
    }
    // The columns are read by position from a SELECT *, so the column order of POMPE matters. The
    // caller's record is assigned only once the whole row has been read.
    infoPompaUgelli p;
    p.IdPompa = st.toInt(1);
    p.Codice = st.toText(2);
    p.Portata = st.toDouble(3);
    p.Prevalenza = st.toDouble(4);
    p.Descrizione = st.toText(5).trimmed();
    p.Motore = st.toText(6).trimmed();
    p.Mandata = st.toText(7).trimmed();
    p.Rampe = st.toText(8).trimmed();
    p.Collettore = st.toText(9).trimmed();
    p.Potenza = st.toDouble(10);
    p.Note = st.toText(11).trimmed();
    pompa = p;
    return true;
}

QuantitaUgelli CalcolaQuantitaUgelli(const SetUgelli& set, const infoPompaUgelli& pompa, int B,
                                     bool conPompa) {
    QuantitaUgelli q;
    const int id = pompa.IdPompa;
    const bool mandata1 = pompa.Mandata == QLatin1String("1");
    const bool mandata114 = pompa.Mandata == QLatin1String("1 1/4");
    const bool rampe34 = pompa.Rampe == QLatin1String("3/4");
    const bool rampe1 = pompa.Rampe == QLatin1String("1");
    const bool rampe114 = pompa.Rampe == QLatin1String("1 1/4");
    // Taken as real numbers for the divisions below. The set needs at least one ramp, or the R - 1
    // counts turn negative.
    const double R = set.nRampe;
    const double D = set.distRampe;

    // Hoses: the float valve's and the pump outlet's.
    q.manicotti[0] = set.tipoGall == 1 ? 1 : 0;
    q.manicotti[1] = set.tipoGall == 2 ? 1 : 0;
    q.manicotti[2] = mandata1 ? 1 : 0;
    q.manicotti[3] = 1 + (mandata114 ? 1 : 0);

    // Pipes, kg: the suction pipe, the ramp feed (by the pump's feed size)
    // and the ramps themselves (by the nozzle size).
    if (id != 4)
        q.tubi[0] = 0.669;
    else
        q.tubi[1] = 0.669;
    // Half the spacing for a single ramp, taken as a real number (whole
    // millimetres would drop up to 1 mm of pipe).
    const double alimentazione = (set.nRampe == 1 ? D / 2000 : (R - 0.5) * D / 1000) + 0.15;
    // Two ramps 500 mm apart need 1.5 x 0.5 + 0.15 = 0.9 m of feed, which is 1.278 kg for pump 1.
    // An id outside 1 to 4 adds no feed pipe.
    if (id == 1) q.tubi[2] = alimentazione * 1.42;
    if (id == 2 || id == 3) q.tubi[3] = alimentazione * 2.23;
    if (id == 4) q.tubi[4] = alimentazione * 2.87;
    if (set.tipoUgello == 70)
        q.tubi[5] = (B / 1000.0 + 0.27) * R * 1.42;
    else
        q.tubi[6] = (B / 1000.0 + 0.29) * R * 2.23;

    // Fittings by index.
    auto& f = q.raccordi;
    // conPompa governs only fittings 0 to 3; the rest follow the pump row and the ramps even
    // without it.
    if (conPompa && (id == 2 || id == 3)) f[0] = f[2] = 1;
    if (conPompa && id == 4) f[1] = f[3] = 1;
    if (mandata1) f[4] = 1;
    if (mandata114) f[5] = 1;
    if (id == 1) {
        f[6] = 1;
        f[7] = 2;
    }
    if (id == 2 || id == 3) f[8] = 1;
    if (rampe34) f[9] = 1;
    if (rampe1) f[10] = 1;
    if (rampe114) f[11] = 1;
    // One per ramp here, and R - 1, the gaps between ramps, further down: 2 ramps give 2 and 1.
    if (pompa.Collettore == QLatin1String("3/4")) f[12] = R;
    if (pompa.Collettore == QLatin1String("1")) f[13] = R;
    if (rampe34) f[14] = R - 1;
    if (rampe1) f[15] = R - 1 + (mandata1 ? 1 : 0);
    if (rampe114) {
        f[16] = 1;
        f[17] = R - 1;
    }
    if (set.nRampe == 1) {
        if (rampe34) f[18] = R;
        f[19] = (rampe1 ? R : 0) + (id == 1 ? 1 : 0);
    }
    if (set.nRampe > 1) {
        if (rampe34) f[20] = f[23] = 1;
        if (rampe1) f[21] = f[24] = 1;
        if (rampe114) f[22] = f[25] = 1;
    }
    return q;
}

TelaioPompa TelaioPompaUgelli(double portata) {
    struct Classe {
        double limite;
        int lunghezza, larghezza;
    };
    static constexpr Classe kClassi[] = {{420, 300, 400},  {1100, 400, 500},  {2100, 500, 750},
                                         {5100, 750, 950}, {9500, 950, 1400}, {90000, 1000, 2500}};
    // Written as a negation so that a NaN flow also gives the empty frame.
    if (!(portata > 0)) return {};
    // The limits must stay in ascending order, as the first that fits wins: 1100 still gives 400 x
    // 500, while 1260 gives 500 x 750.
    for (const Classe& c : kClassi)
        if (c.limite >= portata) return {c.lunghezza, c.larghezza};
    return {};
}

} // namespace zan
