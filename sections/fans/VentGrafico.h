#pragma once
// The chart of a first-maker fan: the speed curves, iso-efficiency lines,
// power lines and sound lines that the fan library's four chart calls answer
// as polynomial records, sampled into the chart's curves, and the working
// point. The section's DrawGrafico (VentGrafico.cpp) asks the library; the
// sampling rules live here, apart from the library, so that any reply can be
// tried on them.
#include <cstdint>
#include <functional>

class CGXFanGraphControl;

namespace zan {

// One chart call: fills a reply of fanlib::kValoriCurve doubles (zeroed
// before the call) and answers the library's code. A call that is not there
// counts as failed.
using ChiamataCurve = std::function<std::int32_t(double* risposta)>;

// The four chart calls, made in this order.
struct ChiamateGrafico {
    ChiamataCurve giri, rendimento, potenza, suono;
};

// What the families are drawn for: the working point (flow in m3/h, total
// pressure in Pa) and the highest power line (kW) the chart shows.
struct PuntoGrafico {
    double portata = 0, pressione = 0;
    float limitePotenza = 0;
};

// Adds the curves to the chart, family by family; a reply that fails (a
// code below 0, or its first value not 0) ends the drawing there, and so
// does a speed reply of which no curve is drawn (no field for the other
// lines). The working point is added only when all four replies came. Samples that are
// not finite numbers make no point, a curve whose figures are not finite is
// not added, and every move along a line towards a reference curve stops
// after kPassiSpostamento steps. Answers the number of replies that came (0
// to 4).
int DisegnaCurveVentilatore(const ChiamateGrafico& chiamate, const PuntoGrafico& punto,
                            CGXFanGraphControl& chart);

// The longest move along a line towards a reference curve, in steps of 100 m3/h.
inline constexpr int kPassiSpostamento = 10000;

} // namespace zan
