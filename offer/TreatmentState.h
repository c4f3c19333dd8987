#pragma once
// The air-treatment chain: the design conditions of the unit (site, winter and
// summer outdoor and room air, the treatment switches, the ASHRAE design
// temperatures), the mixed and leaving air the chain computes and the chart
// point lists.
// Owned by offer/OfferTreatment.cpp (and offer/OfferParameters.cpp for the
// ASHRAE database); the treatment sections write their states back. COffer
// derives from it.
#include "airprops/charts/ChartPoints.h"

#include <QString>
#include <memory>

namespace zan {

namespace db {
class Database;
}

struct OffertaTrattamenti {
    // The machines database of the first product line, which holds the
    // ASHRAE table and the parameter sets (null: the application's).
    const db::Database* DatabaseAshrae = nullptr;

    // The working point list the sections' SalvaStato appends to (scratch
    // between a section and its reader), and the chart point list.
    PuntiDiagramma PuntiLavoro;
    std::shared_ptr<PuntiDiagramma> PuntiGrafico = std::make_shared<PuntiDiagramma>();
    // Mixed air entering the treatments and air leaving the unit (computed).
    double TEMPINVMISCELA = 0, UMINVMISCELA = 0, PORTINVMISCELA = 0;
    double TEMPESTMISCELA = 0, UMESTMISCELA = 0, PORTESTMISCELA = 0;
    double TEMPINVUSCITA = 0, UMINVUSCITA = 0, TEMPESTUSCITA = 0, UMESTUSCITA = 0;
    // Outlet temperature and power of the heating coil, of the second heating
    // stage and of the cooling coil (written by the coils).
    double TEMPCALDA = 0, POTCALDA = 0, TEMPCALDA2 = 0, POTCALDA2 = 0, TEMPFREDDA = 0, POTFREDDA = 0;
    // Humidification asked of the winter humidifier, g/kg.
    double UMIDIFICAZIONE = 5;
    // Second temperatures beside the winter recirculation and the summer
    // outdoor and recirculation ones (the run-around coil reads the last).
    double TEMPINVRICIR2 = 0, TEMPESTESTERNA2 = 0, TEMPESTRICIR2 = 0;

    // Design conditions
    double ALTITUDINE = 0, PressioneAria = 101325;
    double AltitudinePrecedente = 0; // the altitude before the size wizard's last OK
    // The upper section's height reduction, mm: kept by the size wizard's
    // treatments page (its edit is hidden there); not stored with the unit row.
    short RiduzioneAltezzaSopra = 0;
    int CALCOLATRATTAMENTI = 0, CALCOLOPOST = 0, CALCOLOREC = 0, VERIFICAPOST = 0, CALCOLOPOST2 = 0,
        VERIFICAFREDDA = 0;
    double TEMPINVESTERNA = -5.0, UMINVESTERNA = 0, PORTINVESTERNA = 0, TEMPINVRICIR = 0, UMINVRICIR = 0,
           PORTINVRICIR = 0;
    double TEMPESTESTERNA = 0, UMESTESTERNA = 0, PORTESTESTERNA = 0, TEMPESTRICIR = 0, UMESTRICIR = 0,
           PORTESTRICIR = 0;
    double TEMPPOST = 0, POTPOST = 0, TEMPPOST2 = 0, POTPOST2 = 0, TLINFREDDAVER = 0, TLINCALDAVER = 0,
           TEMPUSCITAFREDDAVER = 0;
    double TEMPDRYSUM = -99, TEMPWETSUM = 0, TEMPDEWSUM = 0, TEMPWDRYSUM = 0;
    int COUNTRY = -1, PLACE = -1;

    void ResetTrattamenti();
    // The ASHRAE design temperatures of the place named by the calculation
    // parameters COUNTRYASHRAE and PLACEASHRAE. TEMPDRYSUM stays -99 without
    // a place; all four are 0 when the row cannot be read.
    void LoadCondizioniASHRAE();
    // The design location text of the unit's ASHRAE row (its COUNTRY and
    // PLACE texts); empty without a row. The kind is the caller's and does
    // not change the text.
    void GetLocalitaProgetto(QString& testo, int kind = 0) const;
    // Whether the winter design temperature is missing (no design place, the
    // 9999 marker or the -99 of a stored row without it).
    bool IsTempInvernaleMancante() const;
    // The ASHRAE country (1), place (2) or "country (place)" (3) of COUNTRY.
    QString GetTestoAshrae(short tipo) const;
};

} // namespace zan
