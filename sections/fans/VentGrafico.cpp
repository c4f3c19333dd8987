// The fan chart: the chosen fan's curves from the fan library's chart
// calls (first maker) or the chart picture of the second maker's fan, for
// the chart dialog, its printout and the "/G" cell of a data sheet.
#include "sections/fans/VentGrafico.h"

#include "airprops/charts/FanGraphControl.h"
#include "components/fanlib/api/FanLib.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentMandata.h"

#include <array>
#include <cmath>
#include <vector>

namespace zan {

namespace {

constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) {
    return r | (g << 8) | (b << 16);
}

constexpr double kPasso = 100;           // m3/h, a move along a line
constexpr double kPressioneMinima = 100; // Pa, the chart's lowest pressure

// The curve's pressure at flow x: c0 + c1 x + ... + c5 x^5.
double Polinomio(const double* c, double x) {
    double y = c[0];
    for (int i = 1; i < 6; ++i)
        y += c[i] * std::pow(x, double(i));
    return y;
}

// Record k of a reply: its value, coefficients and flow range.
struct Record {
    const double* v; // the 9 values
    double valore() const { return v[0]; }
    double x0() const { return v[7]; }
    double x1() const { return v[8]; }
    double y(double x) const { return Polinomio(v + 1, x); }
    // Sample i of n along the flow range.
    double x(int i, int n) const { return x0() + double(i) / double(n) * (x1() - x0()); }
};

// A reference copy: 10 values of a reply from one value before a record;
// values 2 to 7 the coefficients, 8 and 9 the flow range.
struct Riferimento {
    std::array<double, 10> v{};
    double x0() const { return v[8]; }
    double x1() const { return v[9]; }
    double Polinomio(double x) const { return zan::Polinomio(v.data() + 2, x); }
    // The curve inside its flow range, 0 outside.
    double operator()(double x) const { return x >= x0() && x <= x1() ? Polinomio(x) : 0; }
};

class Risposta {
public:
    // Makes the call; false when it fails or is not there.
    bool Chiedi(const ChiamataCurve& chiamata) {
        valori_.fill(0);
        if (!chiamata) return false;
        return chiamata(valori_.data()) >= 0 && valori_[0] == 0;
    }
    Record record(int k) const { return {valori_.data() + 1 + fanlib::kValoriRecord * k}; }
    Riferimento copia(int k) const {
        Riferimento r;
        for (int i = 0; i < 10; ++i)
            r.v[size_t(i)] = valori_[size_t(fanlib::kValoriRecord * k + i)];
        return r;
    }

private:
    std::array<double, fanlib::kValoriCurve> valori_{};
};

bool Finito(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

// A curve of a family, its value and flow range set when it is added.
linea Curva(int stile, unsigned colore) {
    linea c;
    c.kind = stile;
    c.colour = colore;
    return c;
}

// Adds the curve when it has points and finite figures; true when added.
bool Aggiungi(CGXFanGraphControl& chart, linea c, double valore, double inizio, double fine) {
    c.value = valore;
    c.lowestFlow = inizio;
    c.highestFlow = fine;
    if (c.points.empty() || !std::isfinite(c.value) || !std::isfinite(c.lowestFlow) ||
        !std::isfinite(c.highestFlow))
        return false;
    chart.AddCurve(c);
    return true;
}

class Disegno {
public:
    Disegno(const ChiamateGrafico& chiamate, const PuntoGrafico& punto, CGXFanGraphControl& chart)
        : chiamate_(chiamate), punto_(punto), chart_(chart) {}

    int Esegui() {
        if (!Giri()) return 0;
        // Without a speed curve there is no field to draw the other lines in.
        if (!refAPresa_) return 1;
        if (!Rendimento()) return 1;
        if (!Potenza()) return 2;
        if (!Suono()) return 3;
        PuntoDiLavoro();
        return 4;
    }

private:
    // A point joins a line of the field when it lies at the chart's lowest
    // pressure or above, the tenth sample not above the last speed curve's
    // pressure, and not left of the lowest speed curve's start.
    bool PuntoAmmesso(double x, double y, int s) const {
        return Finito(x, y) && y >= kPressioneMinima && (y <= yUltimo_ || s != 9) &&
               (refA_(x) != 0 || x >= refA_.x1());
    }

    // Speed curves: ten samples each, drawn when all ten lie at the lowest
    // pressure or above. The first drawn is reference A, the last record
    // (the highest speed) reference B.
    bool Giri() {
        Risposta r;
        if (!r.Chiedi(chiamate_.giri)) return false;
        refB_ = r.copia(fanlib::kCurveGiri - 1);
        for (int k = 0; k < fanlib::kCurveGiri; ++k) {
            const Record rec = r.record(k);
            linea c = Curva(0, Rgb(0, 0, 0));
            for (int j = 0; j < 10; ++j) {
                const double x = rec.x(j, 10), y = rec.y(x);
                if (!Finito(x, y) || !(y >= kPressioneMinima)) continue;
                c.points.push_back({x, y});
                yUltimo_ = y;
            }
            if (c.points.size() != 10) continue;
            if (Aggiungi(chart_, c, rec.valore(), rec.x0(), rec.x1()) && !refAPresa_) {
                refA_ = r.copia(k);
                refAPresa_ = true;
            }
        }
        xFine_ = r.record(fanlib::kCurveGiri - 1).x1();
        return true;
    }

    // Iso-efficiency lines: a line starting below the lowest speed curve is
    // moved along until it meets it. The last line with points is
    // reference C, where the power lines end.
    bool Rendimento() {
        Risposta r;
        if (!r.Chiedi(chiamate_.rendimento)) return false;
        for (int k = 0; k < fanlib::kCurveRendimento; ++k) {
            const Record rec = r.record(k);
            linea c = Curva(2, Rgb(0, 255, 0));
            double inizio = 0;
            bool spostata = false;
            for (int s = 0; s < 30; ++s) {
                double x = rec.x(s, 30);
                if (spostata && !(x >= inizio)) continue;
                double y = rec.y(x);
                if (refA_(x) > y) {
                    for (int n = 0; n < kPassiSpostamento && !(y >= refA_(x)); ++n) {
                        x += kPasso;
                        y = rec.y(x);
                    }
                    inizio = x;
                    spostata = true;
                } else if (c.points.empty() && y > kPressioneMinima) {
                    inizio = x;
                }
                if (PuntoAmmesso(x, y, s)) {
                    c.points.push_back({x, y});
                    refC_ = r.copia(k);
                }
            }
            Aggiungi(chart_, c, rec.valore(), inizio, rec.x1());
        }
        return true;
    }

    // Power lines up to the highest one the chart shows: the part above the
    // highest speed curve is dropped, the part beyond reference C cut off.
    bool Potenza() {
        Risposta r;
        if (!r.Chiedi(chiamate_.potenza)) return false;
        for (int k = 0; k < fanlib::kCurvePotenza; ++k) {
            const Record rec = r.record(k);
            if (rec.valore() > double(punto_.limitePotenza)) break;
            linea c = Curva(3, Rgb(255, 0, 0));
            double inizio = 0, fine = rec.x1();
            for (int s = 0; s < 40 && !(fine < rec.x1()); ++s) {
                double x = rec.x(s, 40);
                if (!(x <= xFine_)) continue;
                double y = rec.y(x);
                if (y > refB_.Polinomio(x)) continue;
                if (y < refC_(x)) {
                    for (int n = 0; n < kPassiSpostamento && !(y >= refC_(x)); ++n) {
                        x -= kPasso;
                        y = rec.y(x);
                    }
                    fine = x;
                }
                if (refA_(x) <= y) {
                    if (c.points.empty() && y > kPressioneMinima) inizio = x;
                    if (PuntoAmmesso(x, y, s)) c.points.push_back({x, y});
                }
            }
            if (c.points.size() > 1) Aggiungi(chart_, c, rec.valore(), inizio, fine);
        }
        return true;
    }

    // Sound lines: the pieces of each line inside the field below the
    // highest speed curve, each piece a curve of its own.
    bool Suono() {
        Risposta r;
        if (!r.Chiedi(chiamate_.suono)) return false;
        for (int k = 0; k < fanlib::kCurveSuono; ++k) {
            const Record rec = r.record(k);
            linea c = Curva(4, Rgb(0, 0, 128));
            c.text = QStringLiteral("[dB]");
            double inizio = 0, fine = 0;
            bool fuori = false; // the line left the field after a piece
            for (int s = 0; s < 20; ++s) {
                const double x = rec.x(s, 20);
                if (!(x <= xFine_)) continue;
                const double y = rec.y(x), b = refB_(x);
                if (y <= b || (b <= 0 && (y != 0 || x > refB_.x0()))) {
                    if (fuori || (s > 0 && c.points.empty() && refA_(x) <= y)) {
                        inizio = x;
                        fuori = false;
                    }
                    if (refA_(x) <= y) {
                        if (c.points.empty() && y > kPressioneMinima) inizio = x;
                        if (PuntoAmmesso(x, y, s)) c.points.push_back({x, y});
                    }
                } else if (!fuori && !c.points.empty()) {
                    fuori = true;
                    fine = c.points.back().x;
                    c.first = false;
                    if (c.points.size() > 1) Aggiungi(chart_, c, rec.valore(), inizio, fine);
                    c.first = true;
                    c.points.clear();
                }
            }
            if (c.points.size() > 1) Aggiungi(chart_, c, rec.valore(), inizio, fine);
        }
        return true;
    }

    void PuntoDiLavoro() {
        if (!Finito(punto_.portata, punto_.pressione)) return;
        linea c = Curva(3, Rgb(255, 0, 0));
        c.first = false;
        c.labelFlag = true;
        c.points.push_back({punto_.portata, punto_.pressione});
        Aggiungi(chart_, c, 0, 0, 0);
    }

    const ChiamateGrafico& chiamate_;
    const PuntoGrafico& punto_;
    CGXFanGraphControl& chart_;
    Riferimento refA_, refB_, refC_; // lowest and highest speed curve, last efficiency line
    bool refAPresa_ = false;         // a speed curve was drawn: reference A is taken
    double yUltimo_ = 0;             // pressure of the last speed-curve sample taken
    double xFine_ = 0;               // end of the highest speed curve
};

} // namespace

int DisegnaCurveVentilatore(const ChiamateGrafico& chiamate, const PuntoGrafico& punto,
                            CGXFanGraphControl& chart) {
    return Disegno(chiamate, punto, chart).Esegui();
}

// ---- The section's chart ----------------------------------------------------------------

void CVentMandata::DrawGrafico(CGXFanGraphControl* chart) {
    if (!chart) return;
    TipoGrafico = ditta == 3 ? 3 : 0;
    chart->m_strPicture.clear();
    // No fan chosen: no chart.
    if (datiFunzionamento.Designazione().trimmed().isEmpty()) return;

    if (ditta == 3) {
        QString file;
        if (!GetGraficoZiehl(file)) file.clear();
        chart->m_strPicture = file;
        return;
    }

    PuntoGrafico punto;
    const double portataPosizione = Offerta ? double(Offerta->GetPortata(Posizione)) : portata;
    punto.portata = std::trunc(percVentilatore / 100.0 * portataPosizione);
    punto.pressione = std::trunc(datiFunzionamento.Pstafu() + datiFunzionamento.Pdynfu());
    punto.limitePotenza = datiFunzionamento.EtichettaMaxPotenza();

    const unsigned char* record = datiFunzionamento.Dati();
    const CFanLibrary& lib = theFanLibrary;
    auto chiamata = [record](fanlib::GraphFn f) -> ChiamataCurve {
        if (!f) return {};
        return [f, record](double* risposta) {
            std::int32_t n = 0, k = 0;
            return f(record, &n, &k, risposta);
        };
    };
    ChiamateGrafico chiamate{
        chiamata(lib.GET_GRAPH_RPM), chiamata(lib.GET_GRAPH_ETA), chiamata(lib.GET_GRAPH_POWER), {}};
    if (fanlib::GraphSoundFn suono = lib.GET_GRAPH_SOUND) {
        const std::int32_t lato = datiFunzionamento.Famiglia().trimmed() == QLatin1String("AFE") ? 1 : 0;
        chiamate.suono = [suono, lato, record](double* risposta) {
            std::int32_t n = 0, k = 0;
            return suono(lato, 0, 1, record, &n, &k, risposta);
        };
    }
    DisegnaCurveVentilatore(chiamate, punto, *chart);
}

void CVentMandata::DrawGrafico(CGXFanGraphControl& chart) {
    DrawGrafico(&chart);
}

QString CVentMandata::GetDescrizioneTecnica(const QString& code) {
    QString out;
    const int at = int(code.indexOf(QLatin1String("/v")));
    if (at < 0) return out;
    GetDescrizioneTecnica(LeadingInt(QStringView(code).mid(at + 2)), code, out);
    return out;
}

int CVentMandata::OfferYear() const {
    return Offerta ? Offerta->ANNO : 0;
}

int CVentMandata::OfferNumber() const {
    return Offerta ? Offerta->PROGR : 0;
}

} // namespace zan
