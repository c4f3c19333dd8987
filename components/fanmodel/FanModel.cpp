/*
 * Computes fan performance and sound, chart curves, motor data and catalogue files from two
 * constant tables. Series rows hold dimensionless curves, and catalogue rows add a diameter, best
 * efficiency and speed limit. Most calculations first turn a flow and a speed into a flow
 * coefficient phi, read pressure and efficiency from the series at that phi, and scale back with
 * the tip speed. The chart builders sample such points along a locus and pass them to the
 * polynomial fit. The catalogue is built from the tables on first use and stays unchanged
 * afterwards, so the functions share no mutable state.
 */
#include "components/fanmodel/FanModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

namespace fanmodel {

namespace {

// Entries follow the order of kBande, 63 Hz first. PotenzaSonora pairs the two arrays by index, so
// they must keep the same length and order.
constexpr std::array<double, 8> kKwsCassa = {30, 31, 30, 28, 26, 23, 19, 14};
constexpr std::array<double, 8> kKwsPlug = {29, 30, 30, 28, 25, 22, 18, 13};

// code, maker, plug, phiOpt, psiOpt, beta, gamma, phiMin, phiMax, blades, uMax, Kws, BFI, outlet
const std::vector<Serie> kSerie = {
    {"TLZ", 0, false, 0.44, 1.15, 0.30, 0.80, 0.45, 1.60, 12, 43, kKwsCassa, 3, 1},
    {"TLB", 0, false, 0.44, 1.15, 0.30, 0.80, 0.45, 1.60, 12, 43, kKwsCassa, 3, 1},
    {"TPF", 0, false, 0.35, 1.15, 0.30, 0.80, 0.45, 1.60, 10, 43, kKwsCassa, 3, 1},
    {"THB", 0, false, 0.35, 1.15, 0.30, 0.80, 0.45, 1.60, 10, 43, kKwsCassa, 3, 1},
    {"NTH", 0, false, 0.40, 1.10, 0.30, 0.80, 0.45, 1.60, 12, 45, kKwsCassa, 3, 1},
    {"NTB", 0, false, 0.40, 1.10, 0.30, 0.80, 0.45, 1.60, 12, 45, kKwsCassa, 3, 1},
    {"TZF", 0, false, 0.38, 1.20, 0.30, 0.80, 0.45, 1.60, 10, 45, kKwsCassa, 3, 1},
    {"TZB", 0, false, 0.38, 1.20, 0.30, 0.80, 0.45, 1.60, 10, 45, kKwsCassa, 3, 1},
    {"NPA", 0, true, 0.30, 1.00, 0.35, 0.70, 0.40, 1.60, 7, 46, kKwsPlug, 3, 0},
    {"ZAAC", 3, true, 0.30, 1.00, 0.35, 0.70, 0.40, 1.60, 6, 45, kKwsPlug, 2, 0},
    {"ZAEC", 3, true, 0.30, 1.00, 0.35, 0.70, 0.40, 1.60, 6, 45, kKwsPlug, 2, 0},
};

// The rows are filled by position, so a new field or a changed order here has to be carried
// through every row of kRighe. The serie text must match a code in kSerie, because costruisci uses
// the series it finds without a null check.
struct Riga {
    const char* designazione;
    const char* nome;
    const char* telaio;
    const char* famiglia;
    const char* serie;
    int diametro;
    double etaMax;
    int giriMax;        // 0: from the series' highest tip speed
    double fattorePeso; // weight relative to a single-inlet housed fan
};

// The catalogue. Fans a selection drops: THLZ-200-T1 has a low highest
// speed (too fast at the small demo size); THLZ-450-T1 is the code the demo
// filter table excludes; THLZ-600-T2 has a diameter of no housing outlet;
// THLZ-1120-T2 is above the housed fans' diameter limit and wider than every
// demo unit; the 710 mm fans on frame T2 are left out by their frame. The
// first maker's plug fans stand on frame S4, which a plug-fan search asks.
const Riga kRighe[] = {
    {"THLZ-200-T1", "THLZ 200", "T1", "AFE", "TLZ", 200, 0.66, 3000, 1},
    {"THLZ-250-T1", "THLZ 250", "T1", "AFE", "TLZ", 250, 0.68, 0, 1},
    {"THLZ-280-T1", "THLZ 280", "T1", "AFE", "TLZ", 280, 0.685, 0, 1},
    {"THLZ-355-T1", "THLZ 355", "T1", "AFE", "TLZ", 355, 0.70, 0, 1},
    {"THLZ-400-T1", "THLZ 400", "T1", "AFE", "TLZ", 400, 0.705, 0, 1},
    {"THLZ-450-T1", "THLZ 450", "T1", "AFE", "TLZ", 450, 0.705, 0, 1},
    {"THLZ-450-T2", "THLZ 450", "T2", "AFE", "TLZ", 450, 0.71, 0, 1},
    {"THLZ-500-T2", "THLZ 500", "T2", "AFE", "TLZ", 500, 0.72, 0, 1},
    {"THLZ-560-T2", "THLZ 560", "T2", "AFE", "TLZ", 560, 0.73, 0, 1},
    {"THLZ-600-T2", "THLZ 600", "T2", "AFE", "TLZ", 600, 0.735, 0, 1},
    {"THLZ-630-T2", "THLZ 630", "T2", "AFE", "TLZ", 630, 0.74, 0, 1},
    {"THLZ-710-T2", "THLZ 710", "T2", "AFE", "TLZ", 710, 0.745, 0, 1},
    {"THLZ-1120-T2", "THLZ 1120", "T2", "AFE", "TLZ", 1120, 0.76, 0, 1},
    {"TLB-355-T1", "TLB 355", "T1", "AFE", "TLB", 355, 0.69, 0, 1.5},
    {"TLB-450-T2", "TLB 450", "T2", "AFE", "TLB", 450, 0.70, 0, 1.5},
    {"TLB-560-T2", "TLB 560", "T2", "AFE", "TLB", 560, 0.72, 0, 1.5},
    {"TLB-710-T2", "TLB 710", "T2", "AFE", "TLB", 710, 0.74, 0, 1.5},
    {"TPF-250-T1", "TPF 250", "T1", "AFE", "TPF", 250, 0.73, 0, 1},
    {"TPF-280-T1", "TPF 280", "T1", "AFE", "TPF", 280, 0.74, 0, 1},
    {"TPF-355-T1", "TPF 355", "T1", "AFE", "TPF", 355, 0.76, 0, 1},
    {"TPF-400-T1", "TPF 400", "T1", "AFE", "TPF", 400, 0.77, 0, 1},
    {"TPF-500-T2", "TPF 500", "T2", "AFE", "TPF", 500, 0.785, 0, 1},
    {"TPF-630-T2", "TPF 630", "T2", "AFE", "TPF", 630, 0.80, 0, 1},
    {"TPF-710-T2", "TPF 710", "T2", "AFE", "TPF", 710, 0.805, 0, 1},
    {"THB-400-T1", "THB 400", "T1", "AFE", "THB", 400, 0.76, 0, 1.5},
    {"THB-500-T2", "THB 500", "T2", "AFE", "THB", 500, 0.775, 0, 1.5},
    {"THB-630-T2", "THB 630", "T2", "AFE", "THB", 630, 0.79, 0, 1.5},
    {"NTH-355-T1", "NTH 355", "T1", "AFE", "NTH", 355, 0.72, 0, 1.1},
    {"NTH-450-T2", "NTH 450", "T2", "AFE", "NTH", 450, 0.73, 0, 1.1},
    {"NTH-560-T2", "NTH 560", "T2", "AFE", "NTH", 560, 0.745, 0, 1.1},
    {"NTB-450-T2", "NTB 450", "T2", "AFE", "NTB", 450, 0.72, 0, 1.6},
    {"NTB-560-T2", "NTB 560", "T2", "AFE", "NTB", 560, 0.735, 0, 1.6},
    {"TZF-400-T1", "TZF 400", "T1", "AFE", "TZF", 400, 0.75, 0, 1.2},
    {"TZF-500-T2", "TZF 500", "T2", "AFE", "TZF", 500, 0.76, 0, 1.2},
    {"TZF-630-T2", "TZF 630", "T2", "AFE", "TZF", 630, 0.775, 0, 1.2},
    {"TZB-500-T2", "TZB 500", "T2", "AFE", "TZB", 500, 0.75, 0, 1.7},
    {"TZB-630-T2", "TZB 630", "T2", "AFE", "TZB", 630, 0.765, 0, 1.7},
    {"NPA-315", "NPA 315", "S4", "NPA", "NPA", 315, 0.67, 0, 1.2},
    {"NPA-355", "NPA 355", "S4", "NPA", "NPA", 355, 0.66, 0, 1.2},
    {"NPA-400", "NPA 400", "S4", "NPA", "NPA", 400, 0.67, 0, 1.2},
    {"NPL-450", "NPL 450", "S4", "NPL", "NPA", 450, 0.69, 0, 1.2},
    {"NPA-500", "NPA 500", "S4", "NPA", "NPA", 500, 0.70, 0, 1.2},
    {"NPA-560", "NPA 560", "S4", "NPA", "NPA", 560, 0.71, 0, 1.2},
    {"NPL-560", "NPL 560", "S4", "NPL", "NPA", 560, 0.715, 0, 1.2},
    {"PTE-630", "PTE 630", "S4", "PTE", "NPA", 630, 0.72, 0, 1.3},
    {"NPA-710", "NPA 710", "S4", "NPA", "NPA", 710, 0.73, 0, 1.2},
    {"ZP31-4D-AC", "ZP 315", "AC", "ZP", "ZAAC", 315, 0.67, 0, 1.2},
    {"ZP45-4D-AC", "ZP 450", "AC", "ZP", "ZAAC", 450, 0.67, 0, 1.2},
    {"ZP56-4D-AC", "ZP 560", "AC", "ZP", "ZAAC", 560, 0.70, 0, 1.2},
    {"ZP71-4D-AC", "ZP 710", "AC", "ZP", "ZAAC", 710, 0.72, 0, 1.2},
    {"ZP35-3E-EC", "ZP 355.E", "EC", "ZP", "ZAEC", 355, 0.68, 0, 1.1},
    {"ZP45-3E-EC", "ZP 450.E", "EC", "ZP", "ZAEC", 450, 0.67, 0, 1.1},
    {"ZP56-3E-EC", "ZP 560.E", "EC", "ZP", "ZAEC", 560, 0.70, 0, 1.1},
};

// The housing outlet width (= height) by impeller diameter, mm.
constexpr std::pair<int, int> kBocche[] = {
    {160, 205}, {180, 229}, {200, 256},  {225, 288},  {250, 322},   {280, 361},
    {315, 404}, {355, 453}, {400, 507},  {450, 569},  {500, 638},   {560, 715},
    {630, 801}, {710, 898}, {800, 1007}, {900, 1130}, {1000, 1267},
};

// Replaces NaN and both infinities by 0, so that a failed division does not spread into
// coefficients or grades.
double finito(double x) {
    return std::isfinite(x) ? x : 0.0;
}

// Turns the table rows into catalogue entries in the same order, filling in the highest speed and
// the weight, which the table gives only indirectly.
std::vector<Ventilatore> costruisci() {
    std::vector<Ventilatore> out;
    for (const Riga& r : kRighe) {
        Ventilatore v;
        v.designazione = r.designazione;
        v.nome = r.nome;
        v.telaio = r.telaio;
        v.famiglia = r.famiglia;
        v.serie = r.serie;
        v.diametro = r.diametro;
        v.etaMax = r.etaMax;
        const Serie* s = TrovaSerie(r.serie);
        // An explicit limit wins; otherwise the speed comes from the series' tip speed and is
        // rounded down to a multiple of 10, so the tip speed limit is never exceeded. For
        // THLZ-250-T1, 43 * 60 / (pi * 0.25) = 3284.96 rpm, which gives 3280.
        v.giriMax =
            r.giriMax > 0
                ? r.giriMax
                : int(std::floor(s->uMax * 60.0 / (std::numbers::pi * r.diametro / 1000.0) / 10.0) * 10);
        // Weight grows with the square of the diameter from 18 kg at 250 mm, to one decimal.
        // TLB-355-T1 gives 18 * 1.42^2 * 1.5 = 54.44, stored as 54.4.
        v.peso = std::round(18.0 * std::pow(r.diametro / 250.0, 2) * r.fattorePeso * 10.0) / 10.0;
        out.push_back(v);
    }
    return out;
}

// The usable phi range of a series.
std::pair<double, double> gamma(const Serie& s) {
    // The table limits are multiples of phiOpt and become absolute here: for TLZ, 0.45 * 0.44 =
    // 0.198 up to 1.60 * 0.44 = 0.704. Not to be confused with the field Serie::gamma, which
    // shapes the efficiency curve.
    return {s.phiMin * s.phiOpt, s.phiMax * s.phiOpt};
}

// Pressure and flow of the fan at tip speed u and flow coefficient phi.
Punto puntoA(const Serie& s, const Ventilatore& v, double u, double phi, double rho) {
    // Takes any phi without a range check; callers decide how far along the characteristic they
    // go. CurveGiri goes past the usable range on purpose.
    Punto p;
    const double q = phi * Area(v) * u; // m3/s
    p.portata = q * 3600.0;
    p.pressione = Psi(s, phi) * rho * u * u / 2.0;
    p.rendimento = Eta(s, v, phi);
    // Flow in m3/s times pressure in Pa is the air power in W; dividing by efficiency gives shaft
    // power and by 1000 gives kW.
    p.potenza = p.rendimento > 0 ? q * p.pressione / p.rendimento / 1000.0 : 0.0;
    return p;
}

// Expands a point into the full working state. The flow is derived from u and phi, so a caller
// that starts from a known flow must pass the phi belonging to that same u, as PuntoDiLavoro does.
Funzionamento funzionamento(const Serie& s, const Ventilatore& v, double u, double phi, double rho) {
    const Punto p = puntoA(s, v, u, phi, rho);
    Funzionamento f;
    f.portata = p.portata;
    f.u = u;
    // Inverse of VelocitaPeriferica: the diameter is in mm and the speed in rpm.
    f.giri = u * 60.0 / (std::numbers::pi * v.diametro / 1000.0);
    f.phi = phi;
    f.psi = Psi(s, phi);
    f.eta = p.rendimento;
    f.pressioneTotale = p.pressione;
    f.velocitaBocca = p.portata / 3600.0 / AreaBocca(v);
    // The dynamic share is capped at half the total pressure, so the static pressure on the next
    // line stays at least half of the total even at large flows.
    f.pressioneDinamica = std::min(rho / 2.0 * f.velocitaBocca * f.velocitaBocca, f.pressioneTotale / 2.0);
    f.pressioneStatica = f.pressioneTotale - f.pressioneDinamica;
    f.potenza = p.potenza;
    return f;
}

// The tip speed at which the fan, at flow coefficient phi, gives sound level l.
double uPerSuono(const Ventilatore& v, const Serie& s, double phi, double rho, bool mandata, bool pesataA,
                 double l) {
    // At a fixed phi the level rises by 50 log u (flow ~ u, pressure ~ u^2)
    // but for the blade-frequency band, which moves with u: a few steps of
    // that law reach the level; on a band edge the level jumps and the edge
    // is taken.
    double u = s.uMax;
    // Starts from the series' highest tip speed. A level 5 dB too low multiplies u by 10^(5/50) =
    // 1.26. Without band changes the first correction already lands on the target, and the limit
    // of eight ends the loop when u keeps jumping across a band edge.
    for (int i = 0; i < 8; ++i) {
        const double lu = SommaBande(PotenzaSonora(v, funzionamento(s, v, u, phi, rho), mandata), pesataA);
        // A level that is not finite cannot steer the next step, so the current speed is kept.
        if (!std::isfinite(lu) || std::fabs(lu - l) < 1e-9) break;
        u *= std::pow(10.0, (l - lu) / 50.0);
    }
    return u;
}

// Stores the fit together with the smallest and largest flow sampled, since the polynomial only
// describes the locus between them. The samples need not be sorted; empty input gives a zero curve
// over 0 to 0.
Curva fitCurva(double valore, const std::vector<double>& x, const std::vector<double>& y) {
    Curva c;
    c.valore = valore;
    c.c = Fit5(x, y);
    c.x0 = x.empty() ? 0 : *std::min_element(x.begin(), x.end());
    c.x1 = x.empty() ? 0 : *std::max_element(x.begin(), x.end());
    return c;
}

// 41 samples make 40 equal steps with both ends included, well above the six points a degree 5 fit
// needs.
constexpr int kCampioni = 41;

bool finitoPositivo(double x) {
    return std::isfinite(x) && x > 0;
}

// A fan the model can compute: of a known series, with a diameter, a best
// efficiency and a highest speed.
bool valido(const Ventilatore& v) {
    // Callers rely on this check before they dereference TrovaSerie or divide by area, speed or
    // efficiency. A Ventilatore may be built by hand, so it is not assumed to come from the
    // catalogue.
    return TrovaSerie(v.serie) && v.diametro > 0 && v.etaMax > 0 && v.etaMax <= 1 && v.giriMax > 0;
}

} // namespace

const std::vector<Serie>& TutteLeSerie() {
    return kSerie;
}

// Exact, case-sensitive search. The returned pointer refers to an element of the constant table,
// so the caller does not own it; an unknown code gives nullptr.
const Serie* TrovaSerie(const std::string& codice) {
    for (const Serie& s : kSerie)
        if (codice == s.codice) return &s;
    return nullptr;
}

const std::vector<Ventilatore>& Catalogo() {
    // Built once on the first call, and C++ makes that initialisation thread-safe. As the vector
    // never changes later, the pointers TrovaVentilatore returns stay valid until the static
    // objects are destroyed.
    static const std::vector<Ventilatore> c = costruisci();
    return c;
}

const Ventilatore* TrovaVentilatore(const std::string& designazione) {
    for (const Ventilatore& v : Catalogo())
        if (v.designazione == designazione) return &v;
    return nullptr;
}

// The set both sorts the folder names and merges duplicates: all THLZ fans share the folder THL.
// Second-maker fans are left out, as they are in FacXml.
std::vector<std::string> Cartelle() {
    std::set<std::string> s;
    for (const Ventilatore& v : Catalogo())
        if (TrovaSerie(v.serie)->costruttore == 0) s.insert(v.Cartella());
    return {s.begin(), s.end()};
}

// A parabola falling with phi. It equals psiOpt at phiOpt and psiOpt * (1 + beta) at zero flow,
// and turns negative far beyond the usable range, for beta 0.30 at about 2.08 times phiOpt.
double Psi(const Serie& s, double phi) {
    const double r = phi / s.phiOpt;
    return s.psiOpt * (1.0 + s.beta * (1.0 - r * r));
}

// Efficiency falls by the square of the relative distance from phiOpt, equally on both sides. The
// floor of 0.05 keeps later divisions and the logarithm in PotenzaSonora finite for a phi far off
// the range.
double Eta(const Serie& s, const Ventilatore& v, double phi) {
    const double r = (phi - s.phiOpt) / s.phiOpt;
    return std::max(0.05, v.etaMax * (1.0 - s.gamma * r * r));
}

double Area(const Ventilatore& v) {
    const double d = v.diametro / 1000.0;
    return std::numbers::pi * d * d / 4.0;
}

double VelocitaPeriferica(const Ventilatore& v, double giri) {
    return std::numbers::pi * v.diametro / 1000.0 * giri / 60.0;
}

// Only exact diameters match, without interpolation; 0 tells AreaBocca to use its proportional
// estimate.
int LarghezzaBocca(int diametro) {
    for (const auto& [d, a] : kBocche)
        if (d == diametro) return a;
    return 0;
}

double AreaBocca(const Ventilatore& v) {
    const double d = v.diametro / 1000.0;
    const Serie* s = TrovaSerie(v.serie);
    // A plug fan blows from its impeller's rim into the plenum: its outlet is
    // the rim, pi D b with the blade width b = D / 4.
    if (s && s->plug) return std::numbers::pi * d * (d / 4.0);
    const int a = LarghezzaBocca(v.diametro);
    // The housing outlet is square. A diameter missing from the table gets 1.27 times the impeller
    // diameter, so 600 mm gives a side of 0.762 m.
    const double lato = a > 0 ? a / 1000.0 : 1.27 * d;
    return lato * lato;
}

// Flow scales with speed, pressure with its square and power with its cube, the last two also with
// density. Doubling the speed at equal density gives 2, 4 and 8 times the values. Efficiency is
// kept because phi does not change. n0 and rho0 must not be zero.
Punto LeggiVentilatori(const Punto& p, double n0, double rho0, double n, double rho) {
    const double k = n / n0, r = rho / rho0;
    return {p.portata * k, p.pressione * r * k * k, p.potenza * r * k * k * k, p.rendimento};
}

// For THLZ-250-T1 at 3280 rpm the tip speed is 42.94 m/s. A flow of about 3338 m3/h gives phi
// 0.44, the best point, with 1272 Pa and 1.73 kW.
std::optional<Punto> PuntoNominale(const Ventilatore& v, double q) {
    if (!valido(v)) return std::nullopt;
    const Serie& s = *TrovaSerie(v.serie);
    const double u = VelocitaPeriferica(v, v.giriMax);
    const double phi = q / 3600.0 / (Area(v) * u);
    const auto [lo, hi] = gamma(s);
    // Written as a negated range test so that a NaN flow, for which every comparison is false, is
    // rejected too.
    if (!(phi >= lo && phi <= hi)) return std::nullopt;
    return puntoA(s, v, u, phi, kDensitaNominale);
}

// Solves for the tip speed by bisection, as flow and pressure are fixed and phi depends on the
// speed. The result is not compared with giriMax.
std::optional<Funzionamento> PuntoDiLavoro(const Ventilatore& v, double q, double pt, double rho) {
    if (!(std::isfinite(q) && std::isfinite(pt) && std::isfinite(rho)) || q <= 0 || pt <= 0 || rho <= 0)
        return std::nullopt;
    if (!valido(v)) return std::nullopt;
    const Serie& s = *TrovaSerie(v.serie);
    const auto [phiLo, phiHi] = gamma(s);
    const double qs = q / 3600.0;
    // Along a fixed flow, pressure rises with the speed: u from the highest
    // phi (lowest speed) to the lowest phi.
    double uLo = qs / (Area(v) * phiHi), uHi = qs / (Area(v) * phiLo);
    // With the flow fixed, psi * u^2 is a constant times u^2 minus a term that does not depend on
    // u, so pressure rises strictly with u. The end checks and the bisection depend on this.
    auto pressione = [&](double u) { return Psi(s, qs / (Area(v) * u)) * rho * u * u / 2.0; };
    if (pt < pressione(uLo) || pt > pressione(uHi)) return std::nullopt;
    // Stops at a relative width of 1e-12; the cap of 200 halvings guarantees an end if rounding
    // stops the interval from shrinking.
    for (int i = 0; i < 200 && uHi - uLo > 1e-12 * uHi; ++i) {
        const double m = (uLo + uHi) / 2;
        (pressione(m) < pt ? uLo : uHi) = m;
    }
    const double u = (uLo + uHi) / 2;
    // phi is recomputed from the speed found, so that the state's flow comes back to the requested
    // one.
    return funzionamento(s, v, u, qs / (Area(v) * u), rho);
}

// An invalid fan or a state without positive flow, pressure and efficiency returns eight zeros,
// which keeps the logarithms below defined.
std::array<double, 8> PotenzaSonora(const Ventilatore& v, const Funzionamento& f, bool mandata) {
    std::array<double, 8> out{};
    if (!valido(v)) return out;
    const Serie& s = *TrovaSerie(v.serie);
    const double q = f.portata / 3600.0;
    if (!(q > 0 && f.pressioneTotale > 0 && f.eta > 0)) return out;
    // The efficiency term is 0 at the best point and grows off it: at 80 % of etaMax it adds 20
    // log(1.25) = 1.9 dB.
    const double base = 10.0 * std::log10(q) + 20.0 * std::log10(f.pressioneTotale) +
                        20.0 * std::log10(v.etaMax / f.eta) + (mandata ? s.mandataPiuAspirazione : 0.0);
    const double fp = f.giri * s.pale / 60.0; // blade-passing frequency, Hz
    for (size_t k = 0; k < 8; ++k) {
        out[k] = s.kws[k] + base;
        // A band reaches from its centre divided by sqrt 2 up to its centre times sqrt 2, the
        // lower edge included. Twelve blades at 3280 rpm give 656 Hz, inside 353.6 to 707.1, so
        // the 500 Hz band is raised. A frequency below about 44.5 Hz or above 11314 Hz raises no
        // band.
        if (fp >= kBande[k] / std::numbers::sqrt2 && fp < kBande[k] * std::numbers::sqrt2)
            out[k] += s.incrementoPale;
    }
    return out;
}

// Adds the bands as energies, not as decibels: eight bands of 70 dB make 79 dB. The weights follow
// the order of kBande. If the energy sum is zero or NaN, the result is 0.
double SommaBande(const std::array<double, 8>& b, bool pesataA) {
    static constexpr std::array<double, 8> kA = {-26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};
    double e = 0;
    for (size_t k = 0; k < 8; ++k)
        e += std::pow(10.0, (b[k] + (pesataA ? kA[k] : 0.0)) / 10.0);
    return e > 0 ? 10.0 * std::log10(e) : 0.0;
}

Polinomio Fit5(const std::vector<double>& x, const std::vector<double>& y) {
    Polinomio c{};
    // Surplus entries of the longer vector are ignored, and no points give the zero polynomial.
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return c;
    // n points fix at most degree n - 1; the higher coefficients stay zero.
    const int g = int(std::min<size_t>(5, n - 1));
    double scala = 0;
    for (size_t i = 0; i < n; ++i)
        scala = std::max(scala, std::fabs(x[i]));
    // Flows in the thousands raised to the tenth power would ruin the accuracy of the equations,
    // so x is scaled into -1 to 1. When all x are zero, a scale of 1 avoids dividing by zero.
    if (!(scala > 0) || !std::isfinite(scala)) scala = 1;
    // Normal equations on x / scala, solved by elimination with pivoting.
    const int m = g + 1;
    // Up to six rows, with the right-hand side in column m. The sums need powers up to 5 + 5 = 10,
    // hence the eleven entries of pw.
    double a[6][7] = {};
    for (size_t i = 0; i < n; ++i) {
        double pw[11];
        pw[0] = 1;
        for (int k = 1; k < 11; ++k)
            pw[k] = pw[k - 1] * (x[i] / scala);
        for (int r = 0; r < m; ++r) {
            for (int k = 0; k < m; ++k)
                a[r][k] += pw[r + k];
            a[r][m] += pw[r] * y[i];
        }
    }
    for (int col = 0; col < m; ++col) {
        int piv = col;
        for (int r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
        if (piv != col)
            for (int k = 0; k <= m; ++k)
                std::swap(a[col][k], a[piv][k]);
        // An exactly zero pivot means the points do not determine the degree, and the whole fit is
        // given up. Two points at x = 2 do this: both scale to 1, the matrix is all 2s, and the
        // second pivot becomes 0.
        if (a[col][col] == 0) return Polinomio{};
        // Clears the column above and below the pivot, so the matrix ends up diagonal and needs no
        // back substitution.
        for (int r = 0; r < m; ++r) {
            if (r == col) continue;
            const double f = a[r][col] / a[col][col];
            for (int k = col; k <= m; ++k)
                a[r][k] -= f * a[col][k];
        }
    }
    // Terms that move the curve by less than 1e-7 of its largest value over
    // the points are the fit's rounding noise: they are dropped, so that a
    // polynomial of a lower degree comes back with zeros above it.
    double ymax = 0;
    for (size_t i = 0; i < n; ++i)
        ymax = std::max(ymax, std::fabs(y[i]));
    // The noise test uses the coefficient before the scale is undone: there the scaled x is at
    // most 1 in size, so the coefficient bounds what its term can add. Dividing by scala^k then
    // returns it to the caller's units. The constant term is kept however small.
    for (int k = 0; k < m; ++k) {
        const double a0 = a[k][m] / a[k][k];
        c[size_t(k)] = k > 0 && std::fabs(a0) < 1e-7 * ymax ? 0.0 : finito(a0 / std::pow(scala, k));
    }
    return c;
}

// Takes x in the units given to Fit5, as the scale is already undone. At x = 0 the result is c[0],
// because std::pow(0, 0) is 1.
double Valuta(const Polinomio& c, double x) {
    double y = 0;
    for (size_t k = 0; k < 6; ++k)
        y += c[k] * std::pow(x, double(k));
    return y;
}

// Inverts pt = psi * rho * u^2 / 2. The rated density is returned when the inputs cannot yield a
// value, or when the result is outside 0.1 to 5 kg/m3.
double DensitaDelPunto(const Ventilatore& v, double q, double pt, double giri) {
    if (!valido(v)) return kDensitaNominale;
    const Serie& s = *TrovaSerie(v.serie);
    const double u = VelocitaPeriferica(v, giri);
    if (!(u > 0 && q > 0 && pt > 0)) return kDensitaNominale;
    const double psi = Psi(s, q / 3600.0 / (Area(v) * u));
    const double rho = psi > 0 ? 2.0 * pt / (psi * u * u) : 0.0;
    return std::isfinite(rho) && rho > 0.1 && rho < 5 ? rho : kDensitaNominale;
}

std::vector<Curva> CurveGiri(const Ventilatore& v, double rho) {
    if (!valido(v) || !finitoPositivo(rho)) return {};
    const Serie& s = *TrovaSerie(v.serie);
    const auto [lo, hi] = gamma(s);
    std::vector<Curva> out;
    for (int j = 0; j < 15; ++j) {
        // At the whole speed its label gives, so that the fan laws move a
        // point onto the curve by its label.
        const double giri = std::round(v.giriMax * (0.3 + 0.7 * j / 14.0));
        const double u = VelocitaPeriferica(v, giri);
        // The chart draws the first nine tenths of a speed curve's flow
        // range: the range reaches a ninth of the usable range beyond its
        // end, so that the drawn curve ends where the fan can still be
        // selected (the locus, pressure against flow at a fixed speed, goes
        // on past it as the same polynomial).
        const double fine = lo + (hi - lo) / kFrazioneDisegnata;
        std::vector<double> x, y;
        for (int i = 0; i < kCampioni; ++i) {
            const Punto p = puntoA(s, v, u, lo + (fine - lo) * i / (kCampioni - 1), rho);
            x.push_back(p.portata);
            y.push_back(p.pressione);
        }
        out.push_back(fitCurva(giri, x, y));
    }
    return out;
}

// Efficiency depends only on phi, so a line of equal efficiency is a fixed phi sampled over 30 %
// to 100 % of the highest speed. Flow then grows with u and pressure with u^2, giving a parabola
// through the origin.
std::vector<Curva> CurveRendimento(const Ventilatore& v, double rho) {
    if (!valido(v) || !finitoPositivo(rho)) return {};
    const Serie& s = *TrovaSerie(v.serie);
    const double uMin = VelocitaPeriferica(v, v.giriMax * 0.3), uMax = VelocitaPeriferica(v, v.giriMax);
    // Four lines left of the best point, five right of it, spread between
    // 97 % of the best efficiency and the efficiency at the range's ends.
    const double sinistra = 1.0 - s.gamma * std::pow(1.0 - s.phiMin, 2);
    const double destra = 1.0 - s.gamma * std::pow(s.phiMax - 1.0, 2);
    std::vector<Curva> out;
    for (int i = 0; i < 9; ++i) {
        // The shares sit at the middle of equal steps, so no line falls on the 97 % mark or on a
        // range end. For TLZ the left end is 0.758, and the first line lies at 0.758 + 0.212 *
        // 0.125 = 0.7845 of etaMax.
        const double quota = i < 4 ? sinistra + (0.97 - sinistra) * (i + 0.5) / 4.0
                                   : 0.97 - (0.97 - destra) * (i - 4 + 0.5) / 5.0;
        const double valore = std::round(v.etaMax * quota * 1000.0) / 10.0; // %
        // phi is worked back from the rounded label, not from quota, so that the line lies exactly
        // where its label says. With etaMax 0.68, the first TLZ line reads 53.3 %, which gives d =
        // 0.52 and phi = 0.211. The max guards the root against a negative value from rounding.
        const double d = std::sqrt(std::max(0.0, (1.0 - valore / 100.0 / v.etaMax) / s.gamma));
        const double phi = s.phiOpt * (i < 4 ? 1.0 - d : 1.0 + d);
        std::vector<double> x, y;
        for (int k = 0; k < kCampioni; ++k) {
            const Punto p = puntoA(s, v, uMin + (uMax - uMin) * k / (kCampioni - 1), phi, rho);
            x.push_back(p.portata);
            y.push_back(p.pressione);
        }
        out.push_back(fitCurva(valore, x, y));
    }
    return out;
}

// For each motor step, the samples run over the usable phi range and the tip speed is solved for
// that shaft power. The speed is not limited to giriMax, so large steps lie above a small fan's
// highest speed curve.
std::vector<Curva> CurvePotenza(const Ventilatore& v, double rho) {
    if (!valido(v) || !finitoPositivo(rho)) return {};
    const Serie& s = *TrovaSerie(v.serie);
    const auto [lo, hi] = gamma(s);
    std::vector<Curva> out;
    for (double kw : kGradiniPotenza) {
        std::vector<double> x, y;
        for (int i = 0; i < kCampioni; ++i) {
            const double phi = lo + (hi - lo) * i / (kCampioni - 1);
            // P = phi A psi rho u^3 / (2 eta)
            const double u =
                std::cbrt(2.0 * Eta(s, v, phi) * kw * 1000.0 / (phi * Area(v) * Psi(s, phi) * rho));
            const Punto p = puntoA(s, v, u, phi, rho);
            x.push_back(p.portata);
            y.push_back(p.pressione);
        }
        out.push_back(fitCurva(kw, x, y));
    }
    return out;
}

std::vector<Curva> CurveSuono(const Ventilatore& v, double rho, bool mandata, bool pesataA) {
    if (!valido(v) || !finitoPositivo(rho)) return {};
    const Serie& s = *TrovaSerie(v.serie);
    const auto [lo, hi] = gamma(s);
    auto livello = [&](double giri, double phi) {
        return SommaBande(
            PotenzaSonora(v, funzionamento(s, v, VelocitaPeriferica(v, giri), phi, rho), mandata), pesataA);
    };
    const double lMin = std::min(livello(v.giriMax * 0.3, lo), livello(v.giriMax * 0.3, hi));
    const double lMax = std::max(livello(v.giriMax, lo), livello(v.giriMax, hi));
    // Whole-decibel steps of at least 3 dB, so the 32 lines span at least 93 dB starting just
    // below lMin. The step widens only when the levels found at the range ends lie more than 93 dB
    // apart.
    const double passo = std::max(3.0, std::ceil((lMax - lMin) / 31.0));
    std::vector<Curva> out;
    for (int k = 0; k < 32; ++k) {
        const double valore = std::floor(lMin) + k * passo;
        std::vector<double> x, y;
        for (int i = 0; i < kCampioni; ++i) {
            const double phi = lo + (hi - lo) * i / (kCampioni - 1);
            // Along one sound line the speed differs at every phi, so it is solved afresh for each
            // sample.
            const Punto p = puntoA(s, v, uPerSuono(v, s, phi, rho, mandata, pesataA, valore), phi, rho);
            x.push_back(p.portata);
            y.push_back(p.pressione);
        }
        out.push_back(fitCurva(valore, x, y));
    }
    return out;
}

std::vector<Motore> Motori(int poli) {
    // Efficiencies of 4-pole motors at 50 Hz, %: IE2 and IE3.
    struct Gradino {
        double kw, ie2, ie3, peso;
        int grandezza;
    };
    // Rows must stay sorted by power: the output order and the frame shift for 6 and 8 poles both
    // go by row position.
    static constexpr Gradino kGradini[] = {
        {0.37, 72.7, 77.3, 7, 71},    {0.55, 77.1, 80.8, 9, 80},  {0.75, 79.6, 82.5, 11, 80},
        {1.1, 81.4, 84.1, 14, 90},    {1.5, 82.8, 85.3, 17, 90},  {2.2, 84.3, 86.7, 22, 100},
        {3, 85.5, 87.7, 27, 100},     {4, 86.6, 88.6, 36, 112},   {5.5, 87.7, 89.6, 52, 132},
        {7.5, 88.7, 90.4, 63, 132},   {11, 89.8, 91.4, 95, 160},  {15, 90.6, 92.1, 115, 160},
        {18.5, 91.2, 92.6, 160, 180}, {22, 91.6, 93.0, 180, 180}, {30, 92.3, 93.6, 240, 200},
        {37, 92.7, 93.9, 300, 225},   {45, 93.1, 94.2, 330, 225}, {55, 93.5, 94.6, 400, 250},
        {75, 94.0, 95.0, 510, 280},   {90, 94.2, 95.2, 590, 280},
    };
    // Shaft diameter by frame size in mm. Frame 280 has no case of its own and takes the default,
    // so a new larger frame would also get 75 unless it is added.
    auto albero = [](int g) {
        switch (g) {
        case 71:
            return 14;
        case 80:
            return 19;
        case 90:
            return 24;
        case 100:
        case 112:
            return 28;
        case 132:
            return 38;
        case 160:
            return 42;
        case 180:
            return 48;
        case 200:
            return 55;
        case 225:
            return 60;
        case 250:
            return 65;
        default:
            return 75;
        }
    };
    if (poli != 2 && poli != 4 && poli != 6 && poli != 8) return {};
    const double correzione = poli == 2 ? -0.5 : poli == 4 ? 0.0 : poli == 6 ? -1.5 : -3.0;
    // Synchronous speed at 50 Hz, 120 * 50 / poles: 1500 rpm for 4 poles.
    const int sincrono = 6000 / poli;
    std::vector<Motore> out;
    for (size_t i = 0; i < std::size(kGradini); ++i) {
        const Gradino& g = kGradini[i];
        // A 6- or 8-pole motor takes the frame of a larger 4-pole one.
        const size_t telaio = std::min(std::size(kGradini) - 1, i + (poli == 6 ? 1 : poli == 8 ? 2 : 0));
        for (int ie = 2; ie <= 3; ++ie) {
            Motore m;
            m.poli = poli;
            m.kw = g.kw;
            m.classe = ie == 2 ? "IE2" : "IE3";
            m.grandezza = kGradini[telaio].grandezza;
            m.albero = albero(m.grandezza);
            m.rendimento = (ie == 2 ? g.ie2 : g.ie3) + correzione;
            // The estimated power factor rises slowly with power and reaches its cap of 0.88 from
            // the 55 kW step on.
            const double cosfi = std::min(0.88, 0.72 + 0.04 * std::log(1.0 + g.kw));
            // Three-phase current at 400 V, to two decimals. A 4-pole 4 kW IE3 motor with 88.6 %
            // efficiency and power factor 0.784 draws 8.31 A.
            m.corrente =
                std::round(g.kw * 1000.0 / (std::sqrt(3.0) * 400.0 * m.rendimento / 100.0 * cosfi) * 100.0) /
                100.0;
            m.peso = std::round(kGradini[telaio].peso * (ie == 2 ? 0.92 : 1.0) * 10.0) / 10.0;
            // Slip falls as power rises: at 4 kW it is 0.0489, so a 4-pole motor is rated at 1427
            // rpm.
            const double scorrimento = std::clamp(0.06 - 0.008 * std::log(g.kw), 0.015, 0.07);
            m.giri = int(std::lround(sincrono * (1.0 - scorrimento)));
            m.larghezza = std::round(m.grandezza * 2.2);
            m.lunghezza = std::round(m.grandezza * 2.6);
            out.push_back(m);
        }
    }
    return out;
}

double RendimentoObiettivo(bool plug, double kw, int anno) {
    const double n = plug ? (anno >= 2015 ? 61 : 58) : (anno >= 2015 ? 64 : 61);
    const double p = std::clamp(finito(kw), 0.125, 500.0);
    return p <= 10 ? 4.56 * std::log(p) - 10.5 + n : 1.1 * std::log(p) - 2.6 + n;
}

// Only first-maker fans are written; a folder that matches none still gives a complete document
// with an empty data section. LeggiFacXml looks for the same row tag and attribute names, so a
// change here must be made there too.
std::string FacXml(const std::string& cartella) {
    std::string t =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
        "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
        "\txmlns:rs='urn:schemas-microsoft-com:rowset'\n"
        "\txmlns:z='#RowsetSchema'>\n"
        "<s:Schema id='RowsetSchema'>\n"
        "\t<s:ElementType name='row' content='eltOnly'>\n"
        "\t\t<s:AttributeType name='t_carfig' rs:number='1' rs:nullable='true'>\n"
        "\t\t\t<s:datatype dt:type='string' dt:maxLength='31'/>\n"
        "\t\t</s:AttributeType>\n"
        "\t\t<s:AttributeType name='t_pesnet' rs:number='2' rs:nullable='true'>\n"
        "\t\t\t<s:datatype dt:type='float' dt:maxLength='8' rs:precision='15' rs:fixedlength='true'/>\n"
        "\t\t</s:AttributeType>\n"
        "\t\t<s:extends type='rs:rowbase'/>\n"
        "\t</s:ElementType>\n"
        "</s:Schema>\n"
        "<rs:data>\n";
    for (const Ventilatore& v : Catalogo()) {
        if (TrovaSerie(v.serie)->costruttore != 0 || v.Cartella() != cartella) continue;
        char peso[32];
        // std::to_chars writes the shortest text that reads back to the same double and ignores
        // the locale, so the decimal separator is a point. It adds no terminating zero, hence the
        // length is taken from r.ptr.
        const auto r = std::to_chars(peso, peso + sizeof peso, v.peso);
        // Designations go in without escaping, which holds as long as the catalogue uses only
        // letters, digits and hyphens. One with a quote or an ampersand would need entities.
        t += "\t<z:row t_carfig='" + v.designazione + "' t_pesnet='" + std::string(peso, r.ptr) + "'/>\n";
    }
    t += "</rs:data>\n</xml>\n";
    return t;
}

namespace {

// The value of attribute `nome` inside one element's text; nothing when absent.
std::optional<std::string> attributo(const std::string& elemento, const std::string& nome) {
    size_t p = 0;
    while ((p = elemento.find(nome, p)) != std::string::npos) {
        const bool inizio =
            p > 0 && (elemento[p - 1] == ' ' || elemento[p - 1] == '\t' || elemento[p - 1] == '\n');
        size_t q = p + nome.size();
        while (q < elemento.size() && (elemento[q] == ' ' || elemento[q] == '\t'))
            ++q;
        // The name counts only with white space before it and an equals sign after it; a match
        // inside a longer name or a value is passed over and the search goes on from q, which is
        // always past p.
        if (inizio && q < elemento.size() && elemento[q] == '=') {
            ++q;
            while (q < elemento.size() && (elemento[q] == ' ' || elemento[q] == '\t'))
                ++q;
            // A value without quotes, or with no closing quote, counts as absent. Either quote
            // character is accepted, and the value ends at the next one of the same kind.
            if (q >= elemento.size() || (elemento[q] != '\'' && elemento[q] != '"')) return std::nullopt;
            const char virgolette = elemento[q];
            const size_t fine = elemento.find(virgolette, q + 1);
            if (fine == std::string::npos) return std::nullopt;
            std::string v = elemento.substr(q + 1, fine - q - 1), out;
            static const std::pair<const char*, char> kEntita[] = {
                {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
            // Entities are decoded in a single pass, so decoded text is not decoded again:
            // &amp;lt; becomes &lt; and not a bare less-than sign. An unknown entity is copied as
            // it stands.
            for (size_t i = 0; i < v.size();) {
                bool fatto = false;
                for (const auto& [e, c] : kEntita) {
                    const std::string s(e);
                    if (v.compare(i, s.size(), s) == 0) {
                        out += c;
                        i += s.size();
                        fatto = true;
                        break;
                    }
                }
                if (!fatto) out += v[i++];
            }
            return out;
        }
        p = q;
    }
    return std::nullopt;
}

} // namespace

// Scans for row elements instead of parsing the XML as a whole, so the schema is ignored and a
// truncated file still yields the rows completed before the cut.
std::vector<std::pair<std::string, double>> LeggiFacXml(const std::string& testo) {
    std::vector<std::pair<std::string, double>> out;
    size_t p = 0;
    while ((p = testo.find("<z:row", p)) != std::string::npos) {
        const size_t fine = testo.find('>', p);
        if (fine == std::string::npos) break; // cut short
        const std::string elemento = testo.substr(p + 6, fine - p - 6) + ' ';
        p = fine + 1;
        const auto nome = attributo(" " + elemento, "t_carfig");
        // A row without a designation cannot be assigned to a fan and is skipped, while a row
        // without a usable weight is kept with weight 0.
        if (!nome) continue;
        double peso = 0;
        if (const auto t = attributo(" " + elemento, "t_pesnet")) {
            const auto r = std::from_chars(t->data(), t->data() + t->size(), peso);
            // A parse failure, a non-finite number or a negative one resets the weight to 0. Text
            // following a valid number is ignored, since only the error code is checked.
            if (r.ec != std::errc() || !std::isfinite(peso) || peso < 0) peso = 0;
        }
        out.emplace_back(*nome, peso);
    }
    return out;
}

} // namespace fanmodel
