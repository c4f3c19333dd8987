// The fan's figures for the unit's ErP, SFP and Eurovent calculations: its
// pressures, the ErP year of its data, the two input powers and the air flow
// of the SFP figures, and the efficiency factors of the fan-efficiency check.
// A fan that is not chosen gives no year and no power, so the unit counts
// no SFP and no ErP tier for it; no figure is ever NaN.
#include "sections/fans/VentErP.h"
#include "foundation/util/Numbers.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"

#include <cmath>

namespace zan {

namespace {

// A motor, drive or inverter efficiency of the motor record as a factor:
// 0 (none given) counts as 100 %.
double fattore(double rendimento) {
    return rendimento > 0 && std::isfinite(rendimento) ? rendimento : 1;
}

} // namespace

double CVentMandata::GetPressioneTotale() const {
    return FinitoOZero(pressioneTotale);
}

// The fan pressure of the unit's ErP record: the useful static pressure
// asked of the fan plus the extra pressure (PRESSSTA + PRESSAGG).
double CVentMandata::GetPressioneParte1() const {
    return FinitoOZero(staticautile);
}
double CVentMandata::GetPressioneParte2() const {
    return extrapress;
}

int CVentMandata::GetAnnoDati() const {
    return IsVentilatoreScelto() ? datiFunzionamento.maxqui() : 0;
}

// The filter drops of the fan's line with clean and with mean filters: the
// SFP figures take the share of the pressure without them.
double CVentMandata::GetPressioneSFP1() const {
    return FinitoOZero(perditaFiltriPuliti);
}
double CVentMandata::GetPressioneSFP2() const {
    return FinitoOZero(perditaFiltriMedi);
}

// The input powers (kW) at the pressure asked (mean filters) and with clean
// filters; a power in kW over a flow in m3/s is an SFP in W/(l/s).
double CVentMandata::GetPotenzaSFP1() const {
    return IsVentilatoreScelto() ? FinitoOZero(GetPotenzaAssorbita()) : 0;
}
double CVentMandata::GetPotenzaSFP2() const {
    return IsVentilatoreScelto() ? FinitoOZero(potenzaFiltriPuliti) : 0;
}

// The air flow at the fan's position (m3/h): both fans of a twin pair, the
// whole of a fan wall, as the input powers are.
double CVentMandata::GetPortataVentilatore() const {
    return FinitoOZero(portata);
}

// The efficiency check: motor (k1), drive (k2) and inverter (kd) efficiency,
// fractions; the inverter's 0 leaves it out of the product.
double CVentMandata::GetFattoreK1() const {
    return fattore(motore.rendimentoMotore);
}
double CVentMandata::GetFattoreK2() const {
    return fattore(motore.rendimentoTrasmissione);
}
double CVentMandata::GetFattoreKd() const {
    return motore.rendimentoInverter > 0 && std::isfinite(motore.rendimentoInverter)
               ? motore.rendimentoInverter
               : 0;
}

// The drive kind is the chosen fan's kind code (478 a plug fan, driven
// directly); the check's older codes 3 and 4 never occur.
int CVentMandata::GetTipoAzionamento() const {
    return tipoVentSel;
}

// The fan's data carry none of the check's two markers.
int CVentMandata::GetMarcatore1() const {
    return 0;
}
int CVentMandata::GetMarcatore2() const {
    return 0;
}

double CVentMandata::GetPerditaInterna() const {
    return perditeInterne;
}

QString TestoEnergiaVentilatore(CVentMandata& v) {
    COffer* o = v.Offerta;
    const double d = o ? o->CalcolaSFP(0, v.GetPosizione()) : 0;
    const double e = o ? o->CalcolaSFP(3, v.GetPosizione()) : 0;
    const QString l1 = theTextTable.Text(20015), l2 = theTextTable.Text(20025);
    const auto wls = [](double x) { return QString::asprintf("%.2f W/l/s", x); };
    QString t = QStringLiteral("%1 %2 - %3 %4").arg(l1, d > 0 ? wls(d) : QStringLiteral("N.A."), l2, wls(e));
    if (v.datiFunzionamento.maxqui() > 0) t += QString::asprintf(" - ERP %d", v.datiFunzionamento.maxqui());
    return t;
}

} // namespace zan
