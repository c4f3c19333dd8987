#include "components/calcdll/Pacco.h"

#include "components/calcdll/Proprieta.h"

#include <algorithm>
#include <cmath>

namespace calcdll {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The geometries as their codes name them: tube pitch across the air / tube
// diameter in mm, rows staggered in equilateral triangles (the row pitch is
// the tube pitch x sin 60, rounded).
constexpr Geometria kGeometrie[] = {
    {1, "P60", 0.060, 0.052, 0.016, 0.0020, 0.0120, 0.00015, 0.00040, true, true, true},
    {2, "P3012", 0.030, 0.026, 0.012, 0.0016, 0.0060, 0.00011, 0.00035, false, false, true},
    {13, "P30", 0.030, 0.026, 0.016, 0.0018, 0.0120, 0.00012, 0.00040, true, true, true},
    {94, "P40", 0.040, 0.03464, 0.016, 0.0018, 0.0120, 0.00012, 0.00040, true, true, true},
    {113, "P25", 0.025, 0.02165, 0.010, 0.0014, 0.0060, 0.00010, 0.00030, false, false, false},
};

} // namespace

const Geometria* GeometriaDiCodice(int codice) {
    for (const Geometria& g : kGeometrie)
        if (g.codice == codice) return &g;
    return nullptr;
}

double ConduttivitaTubo(int materiale) {
    switch (materiale) {
    case 1:
        return 370; // tinned copper (the tin layer is thin)
    case 2:
    case 3:
        return 16; // austenitic stainless steel
    case 4:
        return 50; // carbon steel
    default:
        return 390; // copper
    }
}

double ConduttivitaAletta(int materiale) {
    switch (materiale) {
    case 3:
        return 390; // copper
    case 4:
        return 370; // tinned copper
    default:
        return 204; // aluminium, bare or pre-painted (the lacquer is neglected)
    }
}

bool CostruisciPacco(const Geometria& g, double lunghezza, double altezza, double passoAlette,
                     double spessoreAletta, double parete, bool liscio, int materialeTubo,
                     int materialeAletta, Pacco& out) {
    Pacco p;
    p.g = &g;
    p.lunghezza = lunghezza;
    p.tubiPerFila = int(std::floor(altezza / g.passoT + 1e-6));
    p.altezza = p.tubiPerFila * g.passoT;
    p.liscio = liscio;
    p.passoAlette = liscio ? 0 : passoAlette;
    p.spessoreAletta = liscio ? 0 : spessoreAletta;
    p.parete = parete;
    p.materialeTubo = materialeTubo;
    p.materialeAletta = materialeAletta;
    if (p.tubiPerFila < 1 || lunghezza <= 0 || parete <= 0 || 2 * parete >= g.diametro) return false;
    if (!liscio && (passoAlette <= spessoreAletta || spessoreAletta <= 0)) return false;
    const double nt = p.tubiPerFila;
    p.dc = g.diametro + 2 * p.spessoreAletta;
    p.di = g.diametro - 2 * parete;
    p.areaFrontale = lunghezza * p.altezza;
    const double libero = liscio ? 1.0 : 1 - p.spessoreAletta / p.passoAlette;
    p.areaMinima = nt * (g.passoT - p.dc) * lunghezza * libero;
    p.sigma = p.areaMinima / p.areaFrontale;
    if (liscio) {
        p.areaAlette = 0;
        p.areaEsterna = nt * kPi * g.diametro * lunghezza;
    } else {
        const double alette = lunghezza / p.passoAlette;
        p.areaAlette = 2 * alette * (p.altezza * g.passoL - nt * kPi * p.dc * p.dc / 4);
        p.areaEsterna = p.areaAlette + nt * kPi * p.dc * lunghezza * libero;
    }
    p.areaInterna = nt * kPi * p.di * lunghezza;
    p.diametroIdraulico = 4 * p.areaMinima * g.passoL / p.areaEsterna;
    // Schmidt (1949): hexagonal fins of a staggered bank as circular fins of
    // an equivalent radius Re / r = 1.27 psi sqrt(beta - 0.3).
    const double xm = g.passoT / 2;
    const double xl = std::sqrt(xm * xm + g.passoL * g.passoL) / 2;
    const double r = p.dc / 2;
    p.raggioEquivalente = 1.27 * (xm / r) * std::sqrt(std::max(xl / xm - 0.3, 0.05));
    const double rr = p.raggioEquivalente;
    p.formaAletta = (rr - 1) * (1 + 0.35 * std::log(rr));
    p.conduttanzaAletta = ConduttivitaAletta(materialeAletta) * p.spessoreAletta;
    p.resistenzaParete =
        std::log(g.diametro / p.di) / (2 * kPi * ConduttivitaTubo(materialeTubo) * lunghezza * nt);
    if (p.areaMinima <= 0 || p.areaEsterna <= 0 || p.areaInterna <= 0) return false;
    out = p;
    return true;
}

LatoAria CalcolaLatoAria(const Pacco& p, int file, double portataMassa, double t, double x) {
    LatoAria a;
    const double mu = ViscositaAria(t);
    const double k = ConduttivitaAria(t);
    const double cp = CalorespecificoAria(x);
    const double pr = mu * cp / k;
    const double rho = kPressioneNormale / (287.055 * (t + 273.15)) * (1 + x) / (1 + 1.6078 * x);
    const double G = portataMassa / p.areaMinima;
    const Geometria& g = *p.g;
    if (p.liscio) {
        // Bare staggered bank: Zukauskas (1972) for the heat transfer, with his
        // row correction; Jakob (1938) for the friction.
        const double d = g.diametro;
        const double re = G * d / mu;
        double c = 0.35 * std::pow(g.passoT / g.passoL, 0.2), m = 0.6;
        if (re < 1000) c = 0.51, m = 0.5;
        if (re < 100) c = 0.90, m = 0.4;
        static const double correzione[] = {0,     0.64, 0.76,  0.84, 0.89, 0.92,  0.935, 0.95, 0.96,
                                            0.965, 0.97, 0.975, 0.98, 0.98, 0.985, 0.985, 0.99};
        const double fila = correzione[std::clamp(file, 1, 16)];
        const double nu = fila * c * std::pow(re, m) * std::pow(pr, 0.36);
        a.re = re;
        a.h = nu * k / d;
        const double vmax = G / rho;
        const double fj = (0.25 + 0.118 / std::pow((g.passoT - d) / d, 1.08)) * std::pow(re, -0.16);
        a.f = fj;
        a.dpSecco = 4 * fj * file * rho * vmax * vmax / 2;
        a.fuoriCampo = re < 10 || re > 2e5;
        a.j = nu / (re * std::cbrt(pr));
        return a;
    }
    // Plain fins: Wang, Chi and Chang, "Heat transfer and friction
    // characteristics of plain fin-and-tube heat exchangers, part II:
    // correlation", Int. J. Heat Mass Transfer 43 (2000) 2693-2700. Their data
    // cover 1 to 6 rows; deeper coils take the 6-row figures.
    const double re = G * p.dc / mu;
    const double lnr = std::log(re);
    const double n = std::min(file, 6);
    const double fpdc = p.passoAlette / p.dc;
    const double fpdh = p.passoAlette / p.diametroIdraulico;
    const double fppt = p.passoAlette / g.passoT;
    const double ptpl = g.passoT / g.passoL;
    double j;
    if (n == 1) {
        const double p1 = 1.9 - 0.23 * lnr;
        const double p2 = -0.236 + 0.126 * lnr;
        j = 0.108 * std::pow(re, -0.29) * std::pow(ptpl, p1) * std::pow(fpdc, -1.084) *
            std::pow(fpdh, -0.786) * std::pow(fppt, p2);
    } else {
        const double p3 = -0.361 - 0.042 * n / lnr + 0.158 * std::log(n * std::pow(fpdc, 0.41));
        const double p4 = -1.224 - 0.076 * std::pow(g.passoL / p.diametroIdraulico, 1.42) / lnr;
        const double p5 = -0.083 + 0.058 * n / lnr;
        const double p6 = -5.735 + 1.21 * std::log(re / n);
        j = 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(fpdc, p5) * std::pow(fpdh, p6) *
            std::pow(fppt, -0.93);
    }
    const double f1 = -0.764 + 0.739 * ptpl + 0.177 * fpdc - 0.00758 / n;
    const double f2 = -15.689 + 64.021 / lnr;
    const double f3 = 1.696 - 15.695 / lnr;
    const double f = 0.0267 * std::pow(re, f1) * std::pow(ptpl, f2) * std::pow(fpdc, f3);
    a.re = re;
    a.j = j;
    a.f = f;
    a.h = j * G * cp / std::pow(pr, 2.0 / 3.0);
    a.dpSecco = f * (p.areaEsterna * file / p.areaMinima) * G * G / (2 * rho);
    a.fuoriCampo = re < 300 || re > 20000;
    return a;
}

double EfficienzaAletta(const Pacco& p, double h, double fattore) {
    if (p.liscio || h <= 0) return 1.0;
    const double r = p.dc / 2;
    const double m = std::sqrt(2 * h * fattore / p.conduttanzaAletta);
    const double z = m * r * p.formaAletta;
    return z < 1e-9 ? 1.0 : std::tanh(z) / z;
}

double EfficienzaSuperficie(const Pacco& p, double h, double fattore) {
    if (p.liscio) return 1.0;
    return 1 - p.areaAlette / p.areaEsterna * (1 - EfficienzaAletta(p, h, fattore));
}

namespace {

double NuLaminare(double re, double pr, double dSuL) {
    // VDI Heat Atlas (Gnielinski), constant wall temperature, thermally developing flow.
    const double g = std::max(1.615 * std::cbrt(re * pr * dSuL) - 0.7, 0.0);
    return std::cbrt(3.66 * 3.66 * 3.66 + 0.7 * 0.7 * 0.7 + g * g * g);
}

double XiTurbolento(double re) {
    const double l = 1.8 * std::log10(re) - 1.5; // Konakov
    return 1 / (l * l);
}

double NuTurbolento(double re, double pr, double dSuL) {
    // Gnielinski (1976), with his entry-length factor.
    const double xi = XiTurbolento(re);
    return (xi / 8) * (re - 1000) * pr / (1 + 12.7 * std::sqrt(xi / 8) * (std::pow(pr, 2.0 / 3.0) - 1)) *
           (1 + std::pow(dSuL, 2.0 / 3.0));
}

} // namespace

LatoTubo CalcolaLatoTubo(double re, double pr, double dSuL) {
    LatoTubo t;
    t.re = re;
    if (re < 2300) {
        t.nu = NuLaminare(re, pr, dSuL);
        t.f = 64 / std::max(re, 1.0);
    } else if (re >= 1e4) {
        t.nu = NuTurbolento(re, pr, dSuL);
        t.f = XiTurbolento(re);
    } else {
        // Gnielinski's transition: linear between the laminar value at 2300
        // and the turbulent value at 10^4.
        const double g = (re - 2300) / (1e4 - 2300);
        t.nu = (1 - g) * NuLaminare(2300, pr, dSuL) + g * NuTurbolento(1e4, pr, dSuL);
        t.f = (1 - g) * 64 / 2300 + g * XiTurbolento(1e4);
    }
    return t;
}

} // namespace calcdll
