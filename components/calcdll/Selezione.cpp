#include "components/calcdll/Selezione.h"

#include "components/calcdll/Batteria.h"
#include "components/calcdll/Codici.h"
#include "components/calcdll/Costi.h"
#include "components/calcdll/Pacco.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace calcdll {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRhoAriaStandard = 1.20433; // kg/m3: the request's air flow is of standard air

enum Famiglia { Acqua = 1, Evaporatore = 2, Vapore = 3 };
enum class Obiettivo { Ranghi, Potenza, UscitaAria };
enum class Secondo { Uscita, Portata };

// The request as read and checked.
struct Dati {
    const Geometria* g = nullptr;
    int famiglia = 0;
    StatoAria aria;
    double urIngresso = 0;
    double portataMassa = 0, portataSecca = 0; // kg/s
    double lunghezza = 0, altezza = 0;         // m
    int ranghi = 0;
    Obiettivo obiettivo = Obiettivo::Ranghi;
    double valore = 0; // W (capacity) or C (air outlet)
    int circuiti = 0;
    double dpMax = 0; // Pa
    double passoAlette = 0, spessoreAletta = 0;
    int matAletta = 1;
    bool liscio = false;
    int matTubo = 0;
    double parete = 0;
    int materialeCollettori = 1;
    int materialeTelaio = 0;
    int tipoCalcolo = 0;
    bool soloPari = false;
    double fattore = 1;
    double moltiplicatore = 1;
    int codiceAttacco = 0;
    bool raffredda = true;
    // water and glycols
    int glicole = 0;
    double frazione = 0;
    double tFluido = 0;
    Secondo secondo = Secondo::Portata;
    double tUscitaFluido = 0;
    double portataFluido = 0; // kg/s
    // steam
    double tVapore = 0, pVapore = 0, sottoraff = 0, surrisc = 0;
    // direct expansion
    const Refrigerante* ref = nullptr;
    double tEvap = 0, tCond = 0;
    double tBolla = 0; // bubble temperature at the evaporating pressure, C
};

struct Prova {
    int codice = 0;
    int ranghi = 0, circuiti = 0;
    Pacco p;
    LatoAria aria;
    Esito e;
    double portata = 0; // fluid, kg/s
    double tUscitaFluido = 0;
    double rhoFluido = 1000;
    double dpFluido = 0; // Pa
    double velocita = 0; // m/s
    double dpAria = 0, dpSecca = 0;
    // steam and refrigerant
    double calore = 0;    // J/kg of fluid
    double dpLiquido = 0; // Pa
    double hIngresso = 0; // refrigerant entering, J/kg
    double rhoV = 0;
    int ugello = 0;
    bool raggiunge = false;
};

bool Intero(double v) {
    return std::abs(v - std::round(v)) < 1e-9;
}

// A position read as a whole number (truncated); a value beyond any code or
// count stays beyond them without leaving the range of int.
int ComeIntero(double v) {
    return int(std::clamp(v, -1e9, 1e9));
}

Calcolo CalcoloDi(int tipo) {
    switch (tipo) {
    case 1:
        return {3, 0.002};
    case 2:
        return {8, 0.0005};
    default:
        return {1, 0.01};
    }
}

// The air-side coefficient of the pack for a number of rows (scaled by the
// request's calculation percentage).
LatoAria Aria(const Dati& d, const Pacco& p, int ranghi, double tMedia) {
    LatoAria a = CalcolaLatoAria(p, ranghi, d.portataMassa, tMedia, d.aria.x);
    a.h *= d.fattore;
    return a;
}

// Air drops: dry by the correlation; wet coils hold condensate on the fins,
// which adds to the drop by the wet share of the surface (our estimate of the
// wet/dry ratio of plain-fin catalogues: about 1.6 for a fully wet coil).
void PerditeAria(Prova& r) {
    r.dpSecca = r.aria.dpSecco;
    r.dpAria = r.aria.dpSecco * (1 + 0.6 * r.e.frazioneBagnata);
}

bool Raggiunto(const Dati& d, const Prova& r) {
    if (d.obiettivo == Obiettivo::Potenza) return std::abs(r.e.q) >= d.valore * (1 - 1e-9);
    if (d.obiettivo == Obiettivo::UscitaAria)
        return d.raffredda ? r.e.uscita.t <= d.valore + 1e-9 : r.e.uscita.t >= d.valore - 1e-9;
    return true;
}

int CircuitiMassimi(const Pacco& p, int ranghi) {
    return std::max(1, p.tubiPerFila * ranghi / 2);
}

int RighePerGruppo(const Pacco& p, int ranghi, int circuiti) {
    const double tubi = double(p.tubiPerFila) * ranghi / circuiti;
    return tubi >= ranghi ? ranghi : std::max(1, int(std::floor(tubi)));
}

// ---------------------------------------------------------------- water

Prova AcquaFissa(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi, int circuiti, double portata) {
    Prova r;
    r.ranghi = ranghi, r.circuiti = circuiti, r.p = p;
    const Calcolo calc = CalcoloDi(d.tipoCalcolo);
    double tMediaFluido = d.secondo == Secondo::Uscita ? 0.5 * (d.tFluido + d.tUscitaFluido) : d.tFluido;
    double tMediaAria = 0.5 * (d.aria.t + tMediaFluido);
    Liquido l;
    for (int passo = 0; passo < 2; ++passo) {
        l = t.Fluido(d.glicole, d.frazione, tMediaFluido);
        r.aria = Aria(d, p, ranghi, tMediaAria);
        LatoFluido f;
        f.t = d.tFluido;
        f.prop = l;
        f.circuiti = circuiti;
        f.righePerGruppo = RighePerGruppo(p, ranghi, circuiti);
        if (d.secondo == Secondo::Uscita && portata <= 0) {
            double m = 0;
            r.e = PortataPerUscita(p, ranghi, r.aria.h, 1.0, d.portataSecca, d.aria, f, d.tUscitaFluido, calc,
                                   &m);
            r.portata = m;
        } else {
            f.portata = portata > 0 ? portata : d.portataFluido;
            r.portata = f.portata;
            r.e = RisolviZona(p, ranghi, r.aria.h, 1.0, d.portataSecca, d.aria, f, calc);
        }
        if (!r.e.ok) {
            r.codice = codice::NonConverge;
            return r;
        }
        tMediaFluido = 0.5 * (d.tFluido + r.e.tFluido);
        tMediaAria = 0.5 * (d.aria.t + r.e.uscita.t);
    }
    r.tUscitaFluido = r.e.tFluido;
    r.rhoFluido = t.Fluido(d.glicole, d.frazione, d.tFluido).rho;
    const Tubi tb = CalcolaTubi(p, ranghi, l, r.portata, circuiti);
    r.dpFluido = tb.perdita;
    r.velocita = tb.velocita;
    PerditeAria(r);
    return r;
}

// The fewest circuits (the fastest fluid, the best heat transfer) whose drop
// stays under the maximum, for a flow (kg/s) at a fluid temperature.
int CircuitiPerPerdita(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi, double portata,
                       double tMedia) {
    const Liquido l = t.Fluido(d.glicole, d.frazione, tMedia);
    const int massimo = CircuitiMassimi(p, ranghi);
    if (CalcolaTubi(p, ranghi, l, portata, massimo).perdita > d.dpMax) return 0;
    int lo = 1, hi = massimo;
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (CalcolaTubi(p, ranghi, l, portata, m).perdita <= d.dpMax)
            hi = m;
        else
            lo = m + 1;
    }
    return lo;
}

Prova AcquaRanghi(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi) {
    if (d.circuiti > 0) {
        if (d.circuiti > CircuitiMassimi(p, ranghi)) {
            Prova r;
            r.codice = codice::Circuiti;
            return r;
        }
        return AcquaFissa(d, t, p, ranghi, d.circuiti, 0);
    }
    // Circuits under the maximum drop.
    if (d.secondo == Secondo::Portata) {
        const int c = CircuitiPerPerdita(d, t, p, ranghi, d.portataFluido, d.tFluido);
        if (c == 0) {
            Prova r;
            r.codice = codice::NessunCircuito;
            return r;
        }
        Prova r = AcquaFissa(d, t, p, ranghi, c, 0);
        // The drop at the rated mean temperature; one more circuit when it
        // passes the maximum after all.
        while (r.codice == 0 && r.dpFluido > d.dpMax && r.circuiti < CircuitiMassimi(p, ranghi))
            r = AcquaFissa(d, t, p, ranghi, r.circuiti + 1, 0);
        if (r.codice == 0 && r.dpFluido > d.dpMax) r.codice = codice::NessunCircuito;
        return r;
    }
    // Outlet temperature given: the flow follows the duty, the circuits the flow.
    int c = std::max(1, std::min(p.tubiPerFila, CircuitiMassimi(p, ranghi)) / 2);
    Prova r;
    for (int giro = 0; giro < 4; ++giro) {
        r = AcquaFissa(d, t, p, ranghi, c, 0);
        if (r.codice != 0) return r;
        const int nuovo = CircuitiPerPerdita(d, t, p, ranghi, r.portata, 0.5 * (d.tFluido + d.tUscitaFluido));
        if (nuovo == 0) {
            r.codice = codice::NessunCircuito;
            return r;
        }
        if (nuovo == c) break;
        c = nuovo;
    }
    while (r.codice == 0 && r.dpFluido > d.dpMax && r.circuiti < CircuitiMassimi(p, ranghi))
        r = AcquaFissa(d, t, p, ranghi, r.circuiti + 1, 0);
    if (r.codice == 0 && r.dpFluido > d.dpMax) r.codice = codice::NessunCircuito;
    return r;
}

// ---------------------------------------------------------------- steam

Prova VaporeRanghi(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi) {
    Prova r;
    r.ranghi = ranghi, r.p = p;
    const Calcolo calc = CalcoloDi(d.tipoCalcolo);
    const RigaVapore v = t.Vapore(d.tVapore);
    const double hfg = v.hv - v.hl;
    const Liquido cond = t.Fluido(0, 0, d.tVapore);
    // Film condensation inside horizontal tubes, Chato (1962):
    // h = 0.555 [g rho_l (rho_l - rho_v) k^3 h'fg / (mu dT d)]^(1/4).
    double hi = 10000, tMediaAria = d.aria.t;
    for (int passo = 0; passo < 3; ++passo) {
        r.aria = Aria(d, p, ranghi, tMediaAria);
        LatoFluido f;
        f.isotermo = true;
        f.t = d.tVapore;
        f.hiAi = hi * p.areaInterna * d.fattore;
        r.e = RisolviZona(p, ranghi, r.aria.h, 1.0, d.portataSecca, d.aria, f, calc);
        if (!r.e.ok) {
            r.codice = codice::NonConverge;
            return r;
        }
        const double flusso = std::abs(r.e.q) / (p.areaInterna * ranghi);
        const double dT = std::clamp(flusso / hi, 0.1, 50.0);
        const double hfgc = hfg + 0.375 * cond.cp * dT;
        hi = 0.555 * std::pow(9.81 * cond.rho * (cond.rho - v.rhov) * cond.k * cond.k * cond.k * hfgc /
                                  (cond.mu * dT * p.di),
                              0.25);
        tMediaAria = 0.5 * (d.aria.t + r.e.uscita.t);
    }
    const double cpV = 2100; // steam near saturation, J/(kg K)
    r.calore = hfg + cpV * d.surrisc + cond.cp * d.sottoraff;
    r.portata = std::abs(r.e.q) / r.calore;
    r.rhoFluido = cond.rho;
    r.rhoV = v.rhov;
    r.tUscitaFluido = d.tVapore - d.sottoraff;
    // Circuits: the fewest that keep the steam entering the tubes at 25 m/s at most.
    const double area = kPi * p.di * p.di / 4;
    const int massimo = CircuitiMassimi(p, ranghi);
    int c = d.circuiti;
    if (c > massimo) {
        r.codice = codice::Circuiti;
        return r;
    }
    if (c <= 0) c = int(std::clamp(std::ceil(r.portata / (v.rhov * area * 25.0)), 1.0, double(massimo)));
    r.circuiti = c;
    r.velocita = r.portata / (v.rhov * area * c);
    // The steam's drop: its friction falls with the vapour left along the
    // circuit (a third of the all-vapour drop), plus the entry and the header.
    const double muV = 1.2e-5 + 4e-8 * (d.tVapore - 100);
    const double re = v.rhov * r.velocita * p.di / muV;
    const LatoTubo lt = CalcolaLatoTubo(std::max(re, 1.0), 1.0, p.di / p.lunghezza);
    const double tubi = double(p.tubiPerFila) * ranghi / c;
    r.dpFluido = (lt.f * tubi * p.lunghezza / p.di / 3 + 1.5) * v.rhov * r.velocita * r.velocita / 2;
    const double vl = r.portata / (cond.rho * area * c);
    r.dpLiquido = 1.5 * cond.rho * vl * vl / 2;
    PerditeAria(r);
    return r;
}

// ---------------------------------------------------------------- direct expansion

// Evaporation inside tubes, Gungor and Winterton (1986): h = E h_l, h_l by
// Dittus-Boelter on the liquid fraction, E = 1 + 24000 Bo^1.16 + 1.37 (1/Xtt)^0.86,
// at the mean quality.
double CoefficienteEvaporazione(const Refrigerante& ref, const Pacco& p, double portata, int circuiti,
                                double titolo, double flusso, double hfg, double cpL,
                                const RigaRefrigerante& s) {
    const double area = kPi * p.di * p.di / 4;
    const double G = portata / (area * circuiti);
    const double x = std::clamp(titolo, 0.05, 0.95);
    const double reL = G * (1 - x) * p.di / ref.muL;
    const double prL = ref.muL * cpL / ref.kL;
    const double hL = 0.023 * std::pow(std::max(reL, 100.0), 0.8) * std::pow(prL, 0.4) * ref.kL / p.di;
    const double xtt =
        std::pow((1 - x) / x, 0.9) * std::sqrt(s.rhoV / s.rhoL) * std::pow(ref.muL / ref.muV, 0.1);
    const double bo = flusso / std::max(G * hfg, 1e-9);
    const double E = 1 + 24000 * std::pow(std::max(bo, 0.0), 1.16) + 1.37 * std::pow(1 / xtt, 0.86);
    return E * hL;
}

// Two-phase drop of a circuit, Mueller-Steinhagen and Heck (1986), averaged
// over the quality from the inlet to dry vapour.
double PerditaBifase(const Refrigerante& ref, const Pacco& p, double portata, int circuiti, double titolo,
                     double lunghezza, const RigaRefrigerante& s) {
    const double area = kPi * p.di * p.di / 4;
    const double G = portata / (area * circuiti);
    auto gradiente = [&](double mu, double rho) {
        const double re = std::max(G * p.di / mu, 100.0);
        const double f = re < 2300 ? 64 / re : 0.3164 * std::pow(re, -0.25);
        return f * G * G / (2 * rho * p.di);
    };
    const double A = gradiente(ref.muL, s.rhoL), B = gradiente(ref.muV, s.rhoV);
    double somma = 0;
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
        const double x = titolo + (1 - titolo) * i / n;
        const double w = (i == 0 || i == n) ? 0.5 : 1.0;
        somma += w * ((A + 2 * (B - A) * x) * std::cbrt(1 - x) + B * x * x * x);
    }
    return somma / n * lunghezza;
}

// The root of a residual on [a, b] whose ends differ in sign: false
// position (Illinois), with a bisection whenever three steps together have
// not halved the bracket, to a share within 1e-9 or a residual within `tol`.
template <typename F> bool RadiceQuota(F g, double a, double ga, double b, double gb, double tol, double* x) {
    if (!std::isfinite(ga) || !std::isfinite(gb)) return false;
    if (ga == 0) return *x = a, true;
    if (gb == 0) return *x = b, true;
    if ((ga < 0) == (gb < 0)) return false;
    int lato = 0;
    double larghezza = b - a;
    for (int i = 1; i <= 200; ++i) {
        const bool dimezza = i % 3 == 0 && b - a > 0.5 * larghezza;
        if (i % 3 == 0) larghezza = b - a;
        double c = dimezza ? 0.5 * (a + b) : (a * gb - b * ga) / (gb - ga);
        if (!(c > a && c < b)) c = 0.5 * (a + b);
        const double gc = g(c);
        if (!std::isfinite(gc)) return false;
        if (std::abs(gc) < tol) return *x = c, true;
        if ((gc < 0) == (gb < 0)) {
            b = c, gb = gc;
            if (lato == -1 && !dimezza) ga *= 0.5;
            lato = -1;
        } else {
            a = c, ga = gc;
            if (lato == 1 && !dimezza) gb *= 0.5;
            lato = 1;
        }
        if (b - a < 1e-9) return *x = 0.5 * (a + b), true;
    }
    return false;
}

// The superheating share last found and the residual's slope there (K per
// unit of share): where the next search starts. A share of 0: none yet.
struct Quota {
    double phi = 0, pendenza = 0;
};

// The superheating share: the root of the residual g (falling as the share
// grows) on [lo, hi]. From the last share found, secant steps (the first on
// the last slope) until the root is bracketed, then false position in the
// bracket; without a last share, or when the steps leave the range or do
// not close in, the whole range, its ends of opposite signs.
template <typename F>
bool QuotaSurriscaldamento(F residuo, double lo, double hi, Quota& quota, double tol, double* x) {
    // The last two residuals evaluated give the slope at the root.
    double x1 = 0, g1 = 0, x2 = 0, g2 = 0;
    int valutate = 0;
    auto g = [&](double phi) {
        const double v = residuo(phi);
        x2 = x1, g2 = g1, x1 = phi, g1 = v, ++valutate;
        return v;
    };
    auto fatto = [&](bool ok) {
        if (ok && valutate >= 2 && x1 != x2 && std::isfinite(g1 - g2)) quota.pendenza = (g1 - g2) / (x1 - x2);
        if (ok) quota.phi = *x;
        return ok;
    };
    if (quota.phi > lo && quota.phi < hi) {
        double a = quota.phi, ga = g(a);
        if (!std::isfinite(ga)) return false;
        if (std::abs(ga) < tol) return *x = a, fatto(true);
        double b = quota.pendenza < 0 ? a - ga / quota.pendenza : a + (ga > 0 ? 0.02 : -0.02) * a;
        for (int i = 0; i < 8 && b > lo && b < hi; ++i) {
            const double gb = g(b);
            if (!std::isfinite(gb)) return false;
            if (std::abs(gb) < tol) return *x = b, fatto(true);
            if ((gb < 0) != (ga < 0))
                return fatto(a < b ? RadiceQuota(g, a, ga, b, gb, tol, x)
                                   : RadiceQuota(g, b, gb, a, ga, tol, x));
            const double c = b - gb * (b - a) / (gb - ga);
            if (!std::isfinite(c) || std::abs(c - b) > std::abs(b - a)) break; // not closing in
            a = b, ga = gb, b = c;
        }
    }
    const double gLo = g(lo), gHi = g(hi);
    return fatto(RadiceQuota(g, lo, gLo, hi, gHi, tol, x));
}

// `quota`: where the search of the superheating share starts, the share found on return.
Prova EvaporatoreCircuiti(const Dati& d, const Tabelle&, const Pacco& p, int ranghi, int circuiti,
                          Quota* quota) {
    Prova r;
    r.ranghi = ranghi, r.circuiti = circuiti, r.p = p;
    const Calcolo calc = CalcoloDi(d.tipoCalcolo);
    const Refrigerante& ref = *d.ref;
    const RigaRefrigerante s = ref.A(d.tEvap); // dew at the evaporating temperature
    const double tBolla = d.tBolla;
    const RigaRefrigerante sb = ref.A(tBolla);
    const double hIn = ref.A(d.tCond - d.sottoraff).hL;
    const double hDew = s.hV;
    const double hBolla = sb.hL;
    const double titolo = std::clamp((hIn - hBolla) / (hDew - hBolla), 0.0, 1.0);
    // The mixture's temperature rises along the glide (linear in the enthalpy).
    const double tIn = tBolla + titolo * (d.tEvap - tBolla);
    const double tBifase = 0.5 * (tIn + d.tEvap);
    const double hfg = hDew - hIn;
    const double cpL = (ref.A(d.tEvap + 1).hL - ref.A(d.tEvap - 1).hL) / 2;
    r.hIngresso = hIn;
    r.calore = hDew + s.cpV * d.surrisc - hIn;
    r.rhoV = s.rhoV;
    r.rhoFluido = ref.A(d.tCond - d.sottoraff).rhoL;
    Liquido vapore{s.rhoV, s.cpV, ref.kV, ref.muV};

    double hi = 3000, portataStima = 0;
    double tMediaAria = d.aria.t;
    Esito bifase, surr;
    double fi = 0;
    const double tUscitaVapore = d.tEvap + d.surrisc;
    for (int passo = 0; passo < 3; ++passo) {
        r.aria = Aria(d, p, ranghi, tMediaAria);
        LatoFluido f;
        f.isotermo = true;
        f.t = tBifase;
        f.hiAi = hi * p.areaInterna * d.fattore;
        // A two-phase segment's conductances and air flow all scale with its
        // face share, so the two-phase zone of a share 1 - phi leaves its air
        // as the whole face does, with (1 - phi) of its duty: one rating of
        // the whole face gives the vapour flow of every share.
        const Esito intera = RisolviZona(p, ranghi, r.aria.h, 1.0, d.portataSecca, d.aria, f, calc);
        if (!intera.ok) {
            r.codice = codice::NonConverge;
            return r;
        }
        LatoFluido v;
        v.t = d.tEvap;
        v.prop = vapore;
        v.circuiti = circuiti;
        v.righePerGruppo = ranghi;
        // The face share phi whose tubes superheat the vapour: marched back
        // from its exit at the evaporating temperature plus the superheat, the
        // vapour enters at the evaporating temperature (the residual falls
        // as phi grows: more surface for less vapour).
        double ultima = -1; // the share of the last zone marched
        auto scarto = [&](double phi) {
            v.portata = std::max(std::max(intera.q, 0.0) * (1 - phi) / hfg, 1e-9);
            double tIngresso = 0;
            surr = ZonaDallUscita(p, ranghi, r.aria.h, phi, d.portataSecca * phi, d.aria, v, tUscitaVapore,
                                  calc, &tIngresso);
            ultima = phi;
            return surr.ok ? tIngresso - d.tEvap : std::numeric_limits<double>::quiet_NaN();
        };
        // The vapour's inlet to the calculation's temperature tolerance in the
        // passes that only give the next one its coefficient (the share
        // reaches it through the vapour flow alone), to a thousandth of it in
        // the last.
        const double tolleranza = passo < 2 ? calc.tolleranza : calc.tolleranza * 1e-3;
        if (!QuotaSurriscaldamento(scarto, 1e-4, 0.95, *quota, tolleranza, &fi)) {
            r.codice = codice::NonConverge;
            return r;
        }
        if (ultima != fi) scarto(fi);
        bifase = intera;
        bifase.q *= 1 - fi, bifase.condensa *= 1 - fi, bifase.ua *= 1 - fi;
        if (!surr.ok) {
            r.codice = codice::NonConverge;
            return r;
        }
        portataStima = std::max(bifase.q, 0.0) / hfg;
        const double flusso = bifase.q / (p.areaInterna * ranghi * (1 - fi));
        hi =
            CoefficienteEvaporazione(ref, p, portataStima, circuiti, 0.5 * (titolo + 1), flusso, hfg, cpL, s);
        tMediaAria = 0.5 * (d.aria.t + bifase.uscita.t);
    }
    // The two zones' air mixed.
    Esito e;
    e.ok = true;
    e.q = bifase.q + surr.q;
    const double h =
        (1 - fi) * Entalpia(bifase.uscita.t, bifase.uscita.x) + fi * Entalpia(surr.uscita.t, surr.uscita.x);
    const double x = (1 - fi) * bifase.uscita.x + fi * surr.uscita.x;
    double tOut = TemperaturaDaEntalpia(h, x), xOut = x;
    if (xOut > UmiditaSatura(tOut)) tOut = TemperaturaSaturaDaEntalpia(h), xOut = UmiditaSatura(tOut);
    e.uscita = {tOut, xOut};
    e.condensa = bifase.condensa + surr.condensa;
    e.frazioneBagnata = (1 - fi) * bifase.frazioneBagnata + fi * surr.frazioneBagnata;
    e.ua = bifase.ua + surr.ua;
    e.tSuperficieMin = std::min(bifase.tSuperficieMin, surr.tSuperficieMin);
    e.tFluido = surr.tFluido;
    r.e = e;
    r.portata = portataStima;
    r.tUscitaFluido = surr.tFluido;
    const double area = kPi * p.di * p.di / 4;
    r.velocita = r.portata / (s.rhoV * area * circuiti);
    const double tubi = double(p.tubiPerFila) * ranghi / circuiti;
    r.dpFluido = PerditaBifase(ref, p, r.portata, circuiti, titolo, tubi * p.lunghezza, s) +
                 0.8 * std::max(tubi - 1, 0.0) * s.rhoV * r.velocita * r.velocita / 2;
    PerditeAria(r);
    return r;
}

// The saturation temperature's fall along a circuit for its drop.
double CadutaTemperatura(const Refrigerante& ref, double tEvap, double dp) {
    const double dpdt = (ref.A(tEvap + 0.5).pRugiada - ref.A(tEvap - 0.5).pRugiada);
    return dp / std::max(dpdt, 1.0);
}

// `quota`: the superheating share of the last rating, to start from.
Prova EvaporatoreRanghi(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi, Quota* quota) {
    const int massimo = CircuitiMassimi(p, ranghi);
    if (d.circuiti > 0) {
        if (d.circuiti > massimo) {
            Prova r;
            r.codice = codice::Circuiti;
            return r;
        }
        return EvaporatoreCircuiti(d, t, p, ranghi, d.circuiti, quota);
    }
    // Circuits: the fewest whose drop costs at most 1 K of evaporating temperature.
    int c = std::max(1, p.tubiPerFila / 2);
    c = std::min(c, massimo);
    Prova r;
    for (int giro = 0; giro < 3; ++giro) {
        r = EvaporatoreCircuiti(d, t, p, ranghi, c, quota);
        if (r.codice != 0) return r;
        const RigaRefrigerante s = d.ref->A(d.tEvap);
        const double hBolla = d.ref->A(d.tBolla).hL;
        const double titolo = std::clamp((r.hIngresso - hBolla) / (s.hV - hBolla), 0.0, 1.0);
        auto caduta = [&](int k) {
            const double tubi = double(p.tubiPerFila) * ranghi / k;
            return CadutaTemperatura(*d.ref, d.tEvap,
                                     PerditaBifase(*d.ref, p, r.portata, k, titolo, tubi * p.lunghezza, s));
        };
        int lo = 1, hi = massimo;
        if (caduta(massimo) > 1.0) {
            lo = hi = massimo;
        } else {
            while (lo < hi) {
                const int m = (lo + hi) / 2;
                if (caduta(m) <= 1.0)
                    hi = m;
                else
                    lo = m + 1;
            }
        }
        if (lo == c) break;
        c = lo;
    }
    return r;
}

// ---------------------------------------------------------------- rows

// `quota`: the evaporator's superheating share, carried from one rating to the next.
Prova ValutaRanghi(const Dati& d, const Tabelle& t, const Pacco& p, int ranghi, Quota* quota) {
    switch (d.famiglia) {
    case Vapore:
        return VaporeRanghi(d, t, p, ranghi);
    case Evaporatore:
        return EvaporatoreRanghi(d, t, p, ranghi, quota);
    default:
        return AcquaRanghi(d, t, p, ranghi);
    }
}

Prova Seleziona(const Dati& d, const Tabelle& t, const Pacco& p) {
    Quota quota;
    if (d.ranghi > 0) {
        int n = d.ranghi;
        if (d.soloPari && n > 6 && n % 2 == 1) n = std::min(n + 1, 12);
        Prova r = ValutaRanghi(d, t, p, n, &quota);
        if (r.codice == 0 && d.obiettivo != Obiettivo::Ranghi && !Raggiunto(d, r))
            r.codice =
                d.obiettivo == Obiettivo::Potenza ? codice::PotenzaNonRaggiunta : codice::UscitaNonRaggiunta;
        return r;
    }
    // The fewest rows that meet the target (the duty grows with the rows).
    std::vector<int> ammessi;
    for (int n = 1; n <= 12; ++n)
        if (!(d.soloPari && n > 6 && n % 2 == 1)) ammessi.push_back(n);
    std::vector<Prova> prove(ammessi.size());
    std::vector<bool> fatte(ammessi.size(), false);
    auto prova = [&](size_t i) -> const Prova& {
        if (!fatte[i]) prove[i] = ValutaRanghi(d, t, p, ammessi[i], &quota), fatte[i] = true;
        return prove[i];
    };
    auto buona = [&](size_t i) { return prova(i).codice == 0 && Raggiunto(d, prova(i)); };
    size_t lo = 0, hi = ammessi.size() - 1;
    while (lo < hi) {
        const size_t m = (lo + hi) / 2;
        if (buona(m))
            hi = m;
        else
            lo = m + 1;
    }
    if (!buona(lo)) {
        Prova r = prova(lo);
        if (r.codice == 0) r.codice = codice::ObiettivoNonRaggiunto;
        return r;
    }
    return prova(lo);
}

// ---------------------------------------------------------------- request

int Leggi(const double* q, const Tabelle& t, Dati& d) {
    for (int i = 0; i < 100; ++i)
        if (!std::isfinite(q[i])) return codice::SenzaGeometriaOFamiglia;
    bool tutto0 = true;
    for (int i = 0; i < 100; ++i)
        tutto0 = tutto0 && q[i] == 0;
    if (tutto0) return codice::NienteDaCalcolare;
    if (q[0] == 0 || q[59] == 0) return codice::SenzaGeometriaOFamiglia;
    if (!Intero(q[59]) || q[59] < 1 || q[59] > 3) return codice::SenzaGeometriaOFamiglia;
    d.famiglia = ComeIntero(q[59]);
    if (!Intero(q[0]) || !(d.g = GeometriaDiCodice(ComeIntero(q[0])))) return codice::Geometria;
    const Geometria& g = *d.g;

    // Air entering.
    d.aria.t = q[1];
    if (d.aria.t < -40 || d.aria.t > 60) return codice::TemperaturaAria;
    if (q[4] != 0) { // wet bulb
        if (q[4] > d.aria.t + 1e-9 || q[4] < -40) return codice::UmiditaAria;
        d.aria.x = std::max(UmiditaDaBulboUmido(d.aria.t, q[4]), 0.0);
    } else if (q[3] != 0) { // humidity ratio, g/kg
        d.aria.x = q[3] / 1000;
        if (d.aria.x < 0 || d.aria.x > UmiditaSatura(d.aria.t) * 1.0001) return codice::UmiditaAria;
    } else {
        if (q[2] < 0 || q[2] > 100) return codice::UmiditaAria;
        d.aria.x = UmiditaDaUR(d.aria.t, q[2]);
    }
    d.aria.x = std::min(d.aria.x, UmiditaSatura(d.aria.t));
    d.urIngresso = std::min(URDaUmidita(d.aria.t, d.aria.x), 100.0);
    if (q[5] <= 0) return codice::NienteDaCalcolare;
    d.portataMassa = q[5] * kRhoAriaStandard / 3600;
    d.portataSecca = d.portataMassa / (1 + d.aria.x);

    // Sizes: the face, or the unit's section for a full-size coil.
    // A full-size coil sends no finned length (the evaporator still sends its
    // face height, the water coil none) and the unit's width and height.
    double L = q[18], H = q[19];
    const bool fuoriTutto = L == 0 && (H == 0 || (q[69] > 0 && q[74] > 0));
    if (fuoriTutto) {
        if (q[69] <= 0 || q[74] <= 0) return codice::FuoriTuttoSenzaMisure;
        // The coil fills the section less its frame and headers (100 mm in
        // width and height), in whole tube pitches.
        L = q[69] - 100;
        H = std::floor((q[74] - 100) / (g.passoT * 1000) + 1e-9) * g.passoT * 1000;
    }
    if (L < 200 || L > 4000) return codice::Lunghezza;
    if (H <= 0) return codice::Altezza;
    if (H < 2 * g.passoT * 1000 - 1e-6) return codice::AltezzaSotto2Passi;
    if (H > 2400 + 1e-6) return codice::AltezzaOltre2400;
    const double tubi = H / (g.passoT * 1000);
    if (std::abs(tubi - std::round(tubi)) > 0.5 / (g.passoT * 1000)) return codice::AltezzaNonMultipla;
    d.lunghezza = L / 1000, d.altezza = std::round(tubi) * g.passoT;

    // Rows, target, circuits.
    if (q[14] != 0) {
        if (!Intero(q[14]) || q[14] < 1 || q[14] > 12) return codice::Ranghi;
        d.ranghi = ComeIntero(q[14]);
    }
    if (q[20] > 0) {
        d.obiettivo = Obiettivo::Potenza, d.valore = q[20] / 860 * 1000;
    } else if (q[21] > 0) {
        d.obiettivo = Obiettivo::Potenza, d.valore = q[21] * 1000;
    } else if (q[22] != 0) {
        d.obiettivo = Obiettivo::UscitaAria, d.valore = q[22];
    } else if (d.ranghi == 0) {
        return codice::Ranghi;
    }
    if (q[17] < 0 || !Intero(q[17])) return codice::Circuiti;
    d.circuiti = ComeIntero(q[17]);
    d.dpMax = q[32] * 1000;

    // Fins and tubes.
    d.liscio = q[71] == 1;
    if (d.liscio) {
        if (!g.tuboLiscio) return codice::TuboLiscio;
        d.matAletta = 0;
    } else {
        d.passoAlette = q[16] / 1000;
        if (d.passoAlette < g.alettaMin - 1e-9 || d.passoAlette > g.alettaMax + 1e-9)
            return codice::PassoAlette;
        if (!Intero(q[60]) || q[60] < 1 || q[60] > 4) return codice::Aletta;
        d.matAletta = ComeIntero(q[60]);
        d.spessoreAletta = q[61] == 0 ? g.spessoreAletta : q[61] / 1000;
        if (d.spessoreAletta < 0.00008 - 1e-12 || d.spessoreAletta > 0.0005 + 1e-12 ||
            d.spessoreAletta >= d.passoAlette / 2)
            return codice::Aletta;
    }
    if (q[8] != 0 && q[8] != 1 && q[8] != 3 && q[8] != 6 && q[8] != 17) return codice::Tubo;
    if (!Intero(q[64]) || q[64] < 0 || q[64] > 4) return codice::Tubo;
    d.matTubo = ComeIntero(q[64]);
    if (d.famiglia == Vapore) {
        if (d.matTubo == 0 || d.matTubo == 1) d.matTubo = 4; // steam coils have steel or stainless tubes
    }
    if (d.matTubo == 4 && !g.acciaio) return codice::Tubo;
    if ((d.matTubo == 2 || d.matTubo == 3) && !g.inox) return codice::Tubo;
    double parete = q[62] / 1000;
    if (parete == 0) parete = d.matTubo == 4 ? 0.0015 : (d.matTubo >= 2 ? 0.0006 : g.paretePredefinita);
    const double pMin = d.matTubo == 4 ? 0.001 : d.matTubo >= 2 ? 0.0004 : 0.00025;
    const double pMax = d.matTubo == 4 ? 0.0025 : d.matTubo >= 2 ? 0.0015 : 0.0012;
    if (parete < pMin - 1e-12 || parete > pMax + 1e-12 || parete >= g.diametro / 4) return codice::ParetTubo;
    d.parete = parete;
    d.materialeCollettori = d.matTubo == 4 ? 6 : d.matTubo == 2 ? 3 : d.matTubo == 3 ? 17 : 1;
    if (q[8] != 0) d.materialeCollettori = ComeIntero(q[8]);

    // Frame, calculation kind, row parity, calculation percentage, price multiplier.
    const double telaio = q[50] == 0 ? 11 : q[50];
    if (telaio == 11)
        d.materialeTelaio = 0;
    else if (telaio == 16)
        d.materialeTelaio = 1;
    else if (telaio == 25)
        d.materialeTelaio = 2;
    else if (telaio == 15)
        d.materialeTelaio = 3;
    else
        return codice::Telaio;
    // Water coils of copper tubes have steel headers (threaded connections) in a
    // galvanised frame, stainless ones in any other.
    if (d.famiglia == Acqua && d.matTubo <= 1) d.materialeCollettori = d.materialeTelaio == 0 ? 6 : 17;
    if (!Intero(q[77]) || q[77] < 0 || q[77] > 2) return codice::TipoCalcolo;
    d.tipoCalcolo = ComeIntero(q[77]);
    d.soloPari = q[43] >= 5;
    d.fattore = q[44] > 0 ? std::clamp(q[44], 50.0, 150.0) / 100 : 1.0;
    d.moltiplicatore = q[51] > 0 ? q[51] : 1.0;
    if (q[78] >= 200 && q[78] < 300) d.codiceAttacco = ComeIntero(q[78]) - 200;

    if (d.famiglia == Acqua) {
        if (q[45] != 0 && q[45] != 1) return codice::SenzaGeometriaOFamiglia;
        const double perc = q[42] != 0 ? q[42] : q[41];
        if (perc < 0 || perc > 60) return codice::PercentualeGlicole;
        if (perc > 0) {
            if (q[40] != 1 && q[40] != 2) return codice::TipoGlicole;
            d.glicole = ComeIntero(q[40]);
            if (q[42] != 0) {
                d.frazione = perc / 100;
            } else { // by volume: the pure glycol's density at 20 C (1113 and 1036 kg/m3)
                const double rg = d.glicole == 1 ? 1113.0 : 1036.0;
                const double f = perc / 100;
                d.frazione = f * rg / (f * rg + (1 - f) * 998.2);
            }
        }
        d.tFluido = q[26];
        const double gelo = t.PuntoCongelamento(d.glicole, d.frazione);
        if (d.tFluido > 200) return codice::TemperaturaFluido;
        if (d.tFluido < gelo + 0.5) return codice::Congelamento;
        if (d.tFluido == d.aria.t) return codice::ObiettivoImpossibile;
        d.raffredda = d.tFluido < d.aria.t;
        // The second fluid value: a flow (l/h, m3/h, kg/h), the outlet temperature or the difference.
        const Liquido l = t.Fluido(d.glicole, d.frazione, d.tFluido);
        double uscita = 0;
        bool haUscita = false;
        if (q[29] != 0 || q[28] != 0 || q[31] != 0) {
            const double m = q[29] != 0   ? q[29] / 3.6e6 * l.rho
                             : q[28] != 0 ? q[28] / 3600 * l.rho
                                          : q[31] / 3600;
            if (m <= 0) return codice::PortataFluido;
            d.secondo = Secondo::Portata, d.portataFluido = m;
        } else if (q[27] != 0) {
            uscita = q[27], haUscita = true;
        } else if (q[30] != 0) {
            if (q[30] < 0) return codice::UscitaFluido;
            uscita = d.raffredda ? d.tFluido + q[30] : d.tFluido - q[30], haUscita = true;
        } else {
            return codice::PortataFluido;
        }
        if (haUscita) {
            if (d.raffredda ? uscita <= d.tFluido : uscita >= d.tFluido) return codice::UscitaFluido;
            if (d.raffredda ? uscita >= d.aria.t : uscita <= d.aria.t) return codice::ObiettivoImpossibile;
            if (uscita < gelo + 0.5) return codice::Congelamento;
            d.secondo = Secondo::Uscita, d.tUscitaFluido = uscita;
        }
        if (d.circuiti == 0 && d.dpMax <= 0) return codice::Circuiti;
    } else if (d.famiglia == Vapore) {
        if (q[45] != 0 && q[45] != 9) return codice::SenzaGeometriaOFamiglia;
        if (q[53] != 0) {
            if (q[53] < 0.2 || q[53] > 85.88 + 1e-9) return codice::PressioneVapore;
            d.pVapore = q[53] * 1e5;
            d.tVapore = TemperaturaVaporeSaturo(d.pVapore);
        } else if (q[54] != 0) {
            if (q[54] < 100 || q[54] > 300) return codice::TemperaturaVapore;
            d.tVapore = q[54];
            d.pVapore = PressioneVaporeSaturo(d.tVapore);
        } else {
            return codice::PressioneVapore;
        }
        if (d.aria.t >= d.tVapore) return codice::AriaNonSottoVapore;
        d.sottoraff = q[57];
        if (d.sottoraff == 0 && q[31] > 0 && q[31] < d.tVapore) d.sottoraff = d.tVapore - q[31];
        if (d.sottoraff < 0 || d.sottoraff > 20) return codice::Sottoraffreddamento;
        d.surrisc = q[58];
        if (d.surrisc < 0 || d.surrisc > 100) return codice::Surriscaldamento;
        d.raffredda = false;
        d.tFluido = d.tVapore;
    } else {
        if (!Intero(q[45]) || !(d.ref = t.RefrigeranteDiCodice(ComeIntero(q[45]))))
            return codice::Refrigerante;
        d.tEvap = q[56];
        if (d.tEvap < d.ref->TMin() || d.tEvap > 20) return codice::Evaporazione;
        d.tCond = q[54];
        if (d.tCond < d.tEvap + 10 || d.tCond > std::min(d.ref->TMax(), d.ref->tCritica - 10))
            return codice::Condensazione;
        d.surrisc = q[58];
        if (d.surrisc < 2 || d.surrisc > 15) return codice::Surriscaldamento;
        d.sottoraff = q[57];
        if (d.sottoraff < 0 || d.sottoraff > 20) return codice::Sottoraffreddamento;
        if (d.tEvap >= d.aria.t) return codice::EvaporazioneNonSottoAria;
        d.raffredda = true;
        d.tFluido = d.tEvap;
        d.tBolla = d.ref->TBollaDaP(d.ref->A(d.tEvap).pRugiada);
    }
    // An air outlet target on the wrong side of the air or beyond the fluid.
    if (d.obiettivo == Obiettivo::UscitaAria) {
        if (d.raffredda ? (d.valore >= d.aria.t || d.valore <= d.tFluido)
                        : (d.valore <= d.aria.t || d.valore >= d.tFluido))
            return codice::ObiettivoImpossibile;
    }
    return 0;
}

double ArrotondaSu(double v, double passo) {
    return std::ceil(v / passo - 1e-9) * passo;
}

// ---------------------------------------------------------------- results

int Scrivi(const Dati& d, const Tabelle& t, const Prova& r, Uscite& u) {
    const Pacco& p = r.p;
    const Geometria& g = *p.g;
    const double kw = std::abs(r.e.q) / 1000;
    const double tOut = r.e.uscita.t;
    const double urOut = std::min(URDaUmidita(tOut, r.e.uscita.x), 100.0);
    const double mm = 1000;
    const double faccia = d.portataMassa / kRhoAriaStandard / p.areaFrontale;
    const double profondita = r.ranghi * g.passoL * mm;

    // Connections.
    Attacco ingresso, uscita;
    int coppie = 1;
    if (d.famiglia == Acqua) {
        const Forma f = d.matTubo >= 2 ? Forma::DN : Forma::Pollici;
        ingresso = d.codiceAttacco > 0 ? AttaccoDiCodice(f, d.codiceAttacco)
                                       : ScegliAttacco(f, r.portata / r.rhoFluido, 2.0);
        uscita = ingresso;
    } else if (d.famiglia == Vapore) {
        ingresso = d.codiceAttacco > 0 ? AttaccoDiCodice(Forma::DN, d.codiceAttacco)
                                       : ScegliAttacco(Forma::DN, r.portata / r.rhoV, 30.0);
        uscita = ScegliAttacco(Forma::DN, r.portata / r.rhoFluido, 0.3);
    } else {
        ingresso = ScegliAttacco(Forma::Millimetri, r.portata / r.rhoFluido, 1.0);
        uscita = ScegliAttacco(Forma::Millimetri, r.portata / r.rhoV, 15.0);
        coppie = (r.circuiti + 23) / 24;
    }
    if (!ingresso.ok || !uscita.ok) return codice::NessunAttacco;
    if (ingresso.testo.rfind("2x", 0) == 0 || uscita.testo.rfind("2x", 0) == 0) coppie = std::max(coppie, 2);

    // Frame sheet by the face size.
    const double spessoreTelaio =
        d.materialeTelaio == 3 ? 2.0 : (p.altezza > 1.5 || p.lunghezza > 2.5 ? 2.0 : 1.5);
    Costruzione c;
    c.geometria = g.codice;
    c.materialeAletta = d.liscio ? 0 : d.matAletta;
    c.spessoreAletta = p.spessoreAletta * mm;
    c.materialeTubo = d.matTubo;
    c.parete = p.parete * mm;
    c.codiceTelaio = CodiceTelaio(d.materialeTelaio, spessoreTelaio);
    c.materialeCollettori = d.materialeCollettori;
    c.indiceIngresso = ingresso.indice, c.indiceUscita = uscita.indice;
    c.coppieCollettori = coppie;
    c.lunghezza = p.lunghezza * mm, c.altezza = p.altezza * mm;
    c.passoAlette = p.passoAlette * mm;
    c.circuiti = r.circuiti, c.ranghi = r.ranghi;
    const double spessore = std::max(100.0, ArrotondaSu(profondita + 40, 10));
    c.profondita = spessore;
    c.moltiplicatore = d.moltiplicatore;
    if (d.famiglia == Evaporatore) c.distributori = coppie, c.usciteDistributori = r.circuiti;
    const Prezzo prezzo = PrezzoBatteria(t, c);
    if (!prezzo.ok) return codice::Guasto;

    // Warnings, the first that applies.
    int avviso = 0;
    const double sensibile = d.portataSecca * CalorespecificoAria(d.aria.x) * (d.aria.t - tOut);
    if (d.famiglia != Vapore && d.raffredda && r.e.tSuperficieMin < 0 && r.e.condensa > 0)
        avviso = codice::Brina;
    else if (d.famiglia == Acqua && r.velocita > 3.0)
        avviso = codice::VelocitaAlta;
    else if (d.famiglia == Acqua && d.circuiti > 0 && d.dpMax > 0 && r.dpFluido > d.dpMax)
        avviso = codice::PerditaOltreMassimo;
    else if (d.famiglia == Acqua && r.velocita < 0.2)
        avviso = codice::VelocitaBassa;
    else if (d.famiglia == Evaporatore && CadutaTemperatura(*d.ref, d.tEvap, r.dpFluido) > 1.5)
        avviso = codice::PerditaRefrigerante;
    else if (d.famiglia == Evaporatore && r.velocita < 2.5)
        avviso = codice::VelocitaRefrigeranteBassa;
    else if (d.famiglia == Evaporatore && r.velocita > 20)
        avviso = codice::VelocitaRefrigeranteAlta;
    else if (d.famiglia == Evaporatore && d.sottoraff < 1)
        avviso = codice::SottoraffreddamentoBasso;
    else if (r.e.condensa > 0 && faccia > 2.505)
        avviso = codice::VelocitaFrontale;
    else if (r.ranghi >= 3 && r.ranghi % 2 == 1)
        avviso = codice::RanghiDispari;

    u.N(1, kw * 860);
    u.N(2, tOut);
    u.N(3, urOut);
    u.N(5, r.tUscitaFluido);
    u.N(6, r.portata / r.rhoFluido * 3.6e6);
    u.N(8, r.portata * 3600);
    u.N(10, r.dpAria);
    u.N(11, r.dpFluido / 1000);
    u.N(13, p.altezza * mm);
    u.N(14, spessore);
    u.N(15, ArrotondaSu(std::max(ingresso.diametro, uscita.diametro) + 100, 5));
    u.N(17, r.velocita);
    u.N(22, kw > 0 ? std::clamp(std::abs(sensibile) / (kw * 1000), 0.0, 1.0) : 1.0);
    u.N(23, std::max(r.e.condensa, 0.0) * 3600);
    u.N(24, 0);
    u.N(25, r.ranghi);
    u.N(26, r.circuiti);
    u.N(27, prezzo.prezzo);
    u.N(28, prezzo.peso);
    // The model code: family and duty, geometry, rows, tubes per row, finned
    // length x height, fin pitch (TL: smooth tubes), circuits.
    const char* sigla = d.famiglia == Vapore        ? "BV"
                        : d.famiglia == Evaporatore ? "BE"
                        : d.raffredda               ? "BF"
                                                    : "BC";
    u.T(29, std::string(sigla) + " " + g.nome + " " + std::to_string(r.ranghi) + "R " +
                std::to_string(p.tubiPerFila) + "T " + Numero(p.lunghezza * mm, 0) + "x" +
                Numero(p.altezza * mm, 0) + " " +
                (d.liscio ? std::string("TL") : Numero(p.passoAlette * mm, 1)) + " " +
                std::to_string(r.circuiti) + "C");
    u.T(33, ingresso.testo);
    u.T(34, uscita.testo);
    const double superficieFila = p.areaEsterna;
    u.N(49, d.famiglia == Acqua ? superficieFila : superficieFila * r.ranghi);
    u.N(51, d.urIngresso);
    u.N(52, r.aria.h / 1000);
    u.N(55, p.lunghezza * mm);
    u.N(57, p.parete * mm);
    u.N(58, r.e.ua);
    u.N(59, std::abs(d.aria.t - tOut) / std::max(std::abs(d.aria.t - d.tFluido), 1e-9));
    u.N(65, profondita);
    u.N(66, profondita + ArrotondaSu(std::max(ingresso.diametro, uscita.diametro) / 2 + 10, 1));
    u.N(69, spessoreTelaio);
    u.N(70, avviso);
    u.N(71, p.spessoreAletta * mm);
    u.N(73, r.dpSecca);
    u.N(78, 0);
    // Design values: pressure (bar), highest and lowest temperature (C).
    const double tMin = d.aria.t > -5 ? -10 : -ArrotondaSu(std::abs(d.aria.t) + 0.00001, 5);
    if (d.famiglia == Vapore) {
        u.N(79, std::round((d.pVapore / 1e5 + 2) * 10) / 10);
        u.N(80, ArrotondaSu(d.tVapore + 5, 5));
    } else if (d.famiglia == Evaporatore) {
        u.N(79, std::ceil(d.ref->A(std::min(d.tCond + 5, d.ref->TMax())).pBolla / 1e5));
        u.N(80, ArrotondaSu(d.tCond + 5, 5));
    } else {
        u.N(79, (g.codice == 2 || g.codice == 113) ? 10 : 16);
        u.N(80, ArrotondaSu(std::max(d.tFluido, d.aria.t) + 5, 5));
    }
    u.N(81, std::min(tMin, d.famiglia == Evaporatore ? std::floor((d.tEvap - 5) / 5) * 5 : tMin));

    if (d.famiglia == Vapore) {
        u.N(30, d.sottoraff);
        u.N(31, d.surrisc);
        u.N(41, 0);
        u.N(45, d.tVapore);
        u.N(46, d.pVapore / 1e5);
        u.N(50, r.dpLiquido / 1000);
    } else if (d.famiglia == Evaporatore) {
        const Refrigerante& ref = *d.ref;
        // Distributors: one per header pair, its nozzle sized for about 200 kPa
        // (orifice discharge coefficient 0.65; nozzles 1 to 9 of 2 to 10 mm).
        const double perDistr = r.portata / coppie;
        int ugello = 1;
        double dpUgello = 0, migliore = 1e18;
        for (int k = 1; k <= 9; ++k) {
            const double dia = (1.0 + 1.0 * k) / 1000;
            const double a = kPi * dia * dia / 4 * 0.65;
            const double dp = (perDistr / a) * (perDistr / a) / (2 * r.rhoFluido);
            if (std::abs(std::log(dp / 2e5)) < migliore)
                migliore = std::abs(std::log(dp / 2e5)), ugello = k, dpUgello = dp;
        }
        if (avviso == 0 && (dpUgello < 0.5e5 || dpUgello > 5e5)) u.N(70, codice::Distributore);
        const int base = r.circuiti / coppie, resto = r.circuiti % coppie;
        std::string circ = resto == 0 ? std::to_string(coppie) + "x" + std::to_string(base)
                                      : std::to_string(coppie - resto) + "x" + std::to_string(base) + "+" +
                                            std::to_string(resto) + "x" + std::to_string(base + 1);
        if (resto != 0 && coppie - resto == 0) circ = std::to_string(resto) + "x" + std::to_string(base + 1);
        u.N(21, d.tCond);
        u.N(30, d.sottoraff);
        u.N(31, d.surrisc);
        u.N(39, coppie);
        u.T(40, circ);
        u.N(41, ugello * 10);
        const int corpo = base + (resto ? 1 : 0);
        u.N(44, corpo <= 6 ? 22 : corpo <= 12 ? 28 : corpo <= 18 ? 35 : 42);
        u.N(46, ref.A(d.tCond).pBolla / 1e5);
        u.N(48, ref.A(d.tEvap).pRugiada / 1e5);
        // Nozzle plus the feeder tubes (about 30 kPa more).
        u.N(50, (dpUgello + 0.3e5) / 1000);
    }
    for (int i = 0; i < 100; ++i)
        if (u.haNumero[size_t(i)] && !std::isfinite(u.numero[size_t(i)])) return codice::NonConverge;
    return 0;
}

} // namespace

void Uscite::N(int i, double v) {
    numero[size_t(i)] = v;
    haNumero[size_t(i)] = true;
}

void Uscite::T(int i, std::string s) {
    testo[size_t(i)] = std::move(s);
    haTesto[size_t(i)] = true;
}

double EffettoFrigorifero(const Refrigerante& r, double tEvaporazione, double tCondensazione,
                          double surriscaldamento, double sottoraffreddamento) {
    const RigaRefrigerante s = r.A(tEvaporazione);
    return s.hV + s.cpV * surriscaldamento - r.A(tCondensazione - sottoraffreddamento).hL;
}

int CalcolaBatteria(const double* richiesta, const Tabelle& t, Uscite& u) {
    Dati d;
    if (const int c = Leggi(richiesta, t, d)) return c;
    Pacco p;
    if (!CostruisciPacco(*d.g, d.lunghezza, d.altezza, d.passoAlette, d.spessoreAletta, d.parete, d.liscio,
                         d.matTubo, d.matAletta, p))
        return codice::Altezza;
    const Prova r = Seleziona(d, t, p);
    if (r.codice != 0) return r.codice;
    return Scrivi(d, t, r, u);
}

double PrezzoDaRichiesta(const double* q, const Tabelle& t, Uscite& u) {
    for (int i = 0; i < 100; ++i)
        if (!std::isfinite(q[i])) {
            u.N(24, codice::SenzaGeometriaOFamiglia);
            return 0;
        }
    Costruzione c;
    c.geometria = ComeIntero(q[0]);
    if (!GeometriaDiCodice(c.geometria) || !Intero(q[0])) {
        u.N(24, codice::Geometria);
        return 0;
    }
    c.materialeAletta = ComeIntero(q[1]);
    if (!Intero(q[1]) || c.materialeAletta < 0 || c.materialeAletta > 4) {
        u.N(24, codice::Aletta);
        return 0;
    }
    c.spessoreAletta = q[2] > 0 ? q[2] : GeometriaDiCodice(c.geometria)->spessoreAletta * 1000;
    c.materialeTubo = ComeIntero(q[3]);
    if (!Intero(q[3]) || c.materialeTubo < 0 || c.materialeTubo > 4) {
        u.N(24, codice::Tubo);
        return 0;
    }
    c.parete = q[4] > 0 ? q[4] : GeometriaDiCodice(c.geometria)->paretePredefinita * 1000;
    c.codiceTelaio = ComeIntero(q[5]);
    if (!t.Prezzo("telaio " + std::to_string(c.codiceTelaio)) || !Intero(q[5])) {
        u.N(24, codice::Telaio);
        return 0;
    }
    c.indiceIngresso = q[6] >= 0 ? ComeIntero(q[6]) + 1 : 0;
    c.indiceUscita = q[10] >= 0 ? ComeIntero(q[10]) + 1 : 0;
    c.materialeCollettori = ComeIntero(q[9]);
    if (!t.Prezzo("collettore " + std::to_string(c.materialeCollettori))) c.materialeCollettori = 1;
    c.coppieCollettori = q[15] >= 2 ? 2 : 1;
    c.lunghezza = q[16], c.altezza = q[17], c.passoAlette = q[18];
    c.circuiti = ComeIntero(q[19]), c.ranghi = ComeIntero(q[20]);
    c.profondita = q[21];
    c.moltiplicatore = q[22] > 0 ? q[22] : 1.0;
    if (q[23] == 2) {
        c.coppieCollettori = std::max(1, ComeIntero(q[29]));
        c.distributori = c.coppieCollettori;
        c.usciteDistributori = c.circuiti;
    }
    if (c.lunghezza <= 0 || c.altezza <= 0) {
        u.N(24, c.lunghezza <= 0 ? codice::Lunghezza : codice::Altezza);
        return 0;
    }
    if (c.ranghi <= 0 || c.ranghi > 12) {
        u.N(24, codice::Ranghi);
        return 0;
    }
    if (c.circuiti <= 0) {
        u.N(24, codice::Circuiti);
        return 0;
    }
    if (c.materialeAletta > 0 && (c.passoAlette <= 0 || c.passoAlette <= c.spessoreAletta)) {
        u.N(24, codice::PassoAlette);
        return 0;
    }
    const Prezzo p = PrezzoBatteria(t, c);
    if (!p.ok) {
        u.N(24, codice::Interno);
        return 0;
    }
    u.N(24, 0);
    u.N(27, p.prezzo);
    u.N(28, p.peso);
    return p.prezzo;
}

} // namespace calcdll
