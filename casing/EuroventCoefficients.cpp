/*
 * Reads the coefficient rows of one year from the machines database and picks from the catalogue's
 * rows the one that fits a unit's air flow. A row that cannot be stored in its fields fails the
 * whole read, so a caller gets either the full year or an empty list. The lookup works on the rows
 * held by the section catalogue, not on the database. A unit without a matching row gets the reset
 * values, whose factors of 1 change nothing.
 */
#include "casing/EuroventCoefficients.h"

#include "offer/Offer.h"
#include "platform/db/ErrorInfo.h"
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/SectionCatalogue.h"

#include <array>

namespace zan {

bool LeggiCoeffEurovent(const db::Database& macchine, int anno, std::vector<infoCfgCoeffEurovent>& righe,
                        QString* why) {
    righe.clear();
    const QString tabella = QStringLiteral("COEFFICIENTI_EUROVENT");
    db::Recordset rs;
    if (!rs.open(
            macchine,
            QStringLiteral(
                "SELECT IDCOEFFEURO, ANNO, PORTATAMIN, PORTATAMAX, DPAIR_BC, DPLIQ_BC, POT_BC, PORTLIQ_BC, "
                "DPAIR_BF, DPLIQ_BF, POT_BF, PORTLIQ_BF, DPAIR_BR, DPLIQ_BR, POT_BR, PORTLIQ_BR, SAFETY_BR, "
                "DPAIR_EST_RECSTAT, DPAIR_ESP_RECSTAT, POT_RECSTAT, DPAIR_EST_RECROT, DPAIR_ESP_RECROT, "
                "POT_RECROT, POT_VENT, POTASS_VENT, ATT_ASP_VENT, ATT_MAN_VENT, ATT_EXTRAPANN_VENT "
                "FROM [COEFFICIENTI_EUROVENT] WHERE ANNO = ? ORDER BY ANNO, IDCOEFFEURO"),
            {anno})) {
        if (why) *why = tabella;
        return false;
    }
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        infoCfgCoeffEurovent r;
        const std::array<int*, 4> interi = {&r.IDCOEFFEURO, &r.ANNO, &r.PORTATAMIN, &r.PORTATAMAX};
        const std::array<double*, 21> reali = {&r.DPAIR_BC,
                                               &r.DPLIQ_BC,
                                               &r.POT_BC,
                                               &r.PORTLIQ_BC,
                                               &r.DPAIR_BF,
                                               &r.DPLIQ_BF,
                                               &r.POT_BF,
                                               &r.PORTLIQ_BF,
                                               &r.DPAIR_BR,
                                               &r.DPLIQ_BR,
                                               &r.POT_BR,
                                               &r.PORTLIQ_BR,
                                               &r.SAFETY_BR,
                                               &r.DPAIR_EST_RECSTAT,
                                               &r.DPAIR_ESP_RECSTAT,
                                               &r.POT_RECSTAT,
                                               &r.DPAIR_EST_RECROT,
                                               &r.DPAIR_ESP_RECROT,
                                               &r.POT_RECROT,
                                               &r.POT_VENT,
                                               &r.POTASS_VENT};
        const std::array<int*, 3> attenuazioni = {&r.ATT_ASP_VENT, &r.ATT_MAN_VENT, &r.ATT_EXTRAPANN_VENT};
        // Columns are read by position, so the three arrays, taken in turn, must follow the SELECT
        // list exactly: 4 + 21 + 3 = 28 columns. PORTATAMAX is column 4, DPAIR_BC column 5 and
        // ATT_ASP_VENT column 26.
        int colonna = 1;
        int fuori = 0; // the first column whose number its field cannot hold
        // The column number moves on after an overflow too, so the later fields still get their
        // own columns; the first overflow is the one reported.
        auto leggi = [&](auto* campo) {
            if (rs.read(colonna, *campo) == db::ColumnStatus::DataOverflow && fuori == 0) fuori = colonna;
            ++colonna;
        };
        for (int* v : interi)
            leggi(v);
        for (double* v : reali)
            leggi(v);
        for (int* v : attenuazioni)
            leggi(v);
        if (fuori != 0) {
            db::clearErrorInfo(); // the reason below names it
            if (why)
                *why = QStringLiteral("%1 (the stored value %2 of column %3 is out of range)")
                           .arg(tabella, db::storedText(rs.value(fuori)), rs.fieldName(fuori));
            // Rows already read from earlier records are dropped as well, so no partial year is
            // handed on.
            righe.clear();
            return false;
        }
        righe.push_back(r);
    }
    return true;
}

// Both ends of a range count as inside and the first match wins: with ranges 1 to 5000 and 5000 to
// 10000, a flow of 5000 takes whichever row comes first in the catalogue.
infoCfgCoeffEurovent& COffer::FindCoeffEurovent(infoCfgCoeffEurovent& r) const {
    r.Reset();
    const int portata = GetPortata(99);
    for (const infoCfgCoeffEurovent& c : theCatalogoSezioni().CoeffEurovent())
        if (c.PORTATAMIN <= portata && portata <= c.PORTATAMAX) {
            r = c;
            break;
        }
    return r;
}

// On false, r still holds the reset values rather than those of an earlier call.
bool COffer::GetCoeffEurovent(infoCfgCoeffEurovent& r) const {
    FindCoeffEurovent(r);
    return r.IDCOEFFEURO != -1;
}

} // namespace zan
