#include "components/calcdll/Pacco.h"

#include "components/calcdll/Proprieta.h"

#include <algorithm>
#include <cmath>

namespace calcdll {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The geometries as their codes name them: tube pitch across the air / tube
// diameter in mm, rows staggered in equilateral triangles (the row pitch is
// the tube pitch x sin 60, rounded). The louvres of the fins grow with the
// row pitch, their height 0.3 of their pitch.
constexpr Geometria kGeometrie[] = {
    {1, "P60", 0.060, 0.052, 0.016, 0.0020, 0.0120, 0.00015, 0.00040, true, true, true, 0.0038, 0.0011},
    {2, "P3012", 0.030, 0.026, 0.012, 0.0016, 0.0060, 0.00011, 0.00035, false, false, true, 0.0024, 0.0007},
    {13, "P30", 0.030, 0.026, 0.016, 0.0018, 0.0120, 0.00012, 0.00040, true, true, true, 0.0024, 0.0007},
    {94, "P40", 0.040, 0.03464, 0.016, 0.0018, 0.0120, 0.00012, 0.00040, true, true, true, 0.0030, 0.0009},
    {113, "P25", 0.025, 0.02165, 0.010, 0.0014, 0.0060, 0.00010, 0.00030, false, false, false, 0.0020,
     0.0006},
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
    // Louvred fins: Wang, Lee, Chang and Lin, "Heat transfer and friction
    // correlation for compact louvered fin-and-tube heat exchangers", Int. J.
    // Heat Mass Transfer 42 (1999) 1945-1956, j and f on the collar Reynolds
    // number. Their data cover 1 to 6 rows; deeper coils take the 6-row
    // figures. The 16 mm tubes lie beyond the tube sizes of their data while
    // the ratios of the pack (fin pitch over collar, row and tube pitch) lie
    // within them: the correlation is extrapolated on the tube size.
    const double re = G * p.dc / mu;
    // Far below the data (a face velocity of a few cm/s) the fits have poles:
    // such a trickle is rated at Re 100.
    const double lnr = std::log(std::max(re, 100.0));
    const double n = std::min(file, 6);
    const double dh = p.diametroIdraulico;
    const double fp = p.passoAlette;
    const double lhlp = g.altezzaFeritoia / g.passoFeritoia;
    const double lnlh = std::log(lhlp);
    const double plpt = g.passoL / g.passoT;
    // Their two fits for j, below and from Re 1000, meet with a step of a
    // few per cent: between Re 800 and 1250 the coefficient passes from one
    // to the other (linear in ln Re), so that more air never rates less.
    const auto jAlto = [&] {
        const double j5 = -0.6027 + 0.02593 * std::pow(g.passoL / dh, 0.52) / std::sqrt(n) * lnlh;
        const double j6 = -0.4776 + 0.40774 * std::pow(n, 0.7) / (lnr - 4.4);
        const double j7 = -0.58655 * std::pow(fp / dh, 2.3) * std::pow(plpt, -1.6) * std::pow(n, -0.65);
        const double j8 = 0.0814 * (lnr - 3);
        return 1.1373 * std::exp(j5 * lnr) * std::pow(fp / g.passoL, j6) * std::pow(lhlp, j7) *
               std::pow(plpt, j8) * std::pow(n, 0.3545);
    };
    const auto jBasso = [&] {
        const double j1 = -0.991 - 0.1055 * std::pow(plpt, 3.1) * lnlh;
        const double j2 = -0.7344 + 2.1059 * std::pow(n, 0.55) / (lnr - 3.2);
        const double j3 = 0.08485 * std::pow(plpt, -4.4) * std::pow(n, -0.68);
        const double j4 = -0.1741 * std::log(n);
        return 14.3117 * std::exp(j1 * lnr) * std::pow(fp / p.dc, j2) * std::pow(lhlp, j3) *
               std::pow(fp / g.passoL, j4) * std::pow(plpt, -1.724);
    };
    const double quota = std::clamp((lnr - std::log(800.0)) / (std::log(1250.0) - std::log(800.0)), 0.0, 1.0);
    const double j = quota >= 1 ? jAlto() : quota <= 0 ? jBasso() : (1 - quota) * jBasso() + quota * jAlto();
    // The surface over the bare tubes' outside, both of one row.
    const double lnat = std::log(p.areaEsterna / (p.tubiPerFila * kPi * g.diametro * p.lunghezza));
    double f;
    if (n == 1) {
        const double f1 = 0.1691 + 4.4118 * std::pow(fp / g.passoL, -0.3) * std::pow(lhlp, -2.0) *
                                       std::log(plpt) * std::pow(fp / g.passoT, 3);
        const double f2 = -2.6642 - 14.3809 / lnr;
        const double f3 = -0.6816 * std::log(fp / g.passoL);
        const double f4 = 6.4668 * std::pow(fp / g.passoT, 1.7) * lnat;
        f = 0.00317 * std::exp(f1 * lnr) * std::pow(fp / g.passoL, f2) * std::pow(dh / p.dc, f3) *
            std::pow(lhlp, f4) * std::pow(lnat, -6.0483);
    } else {
        const double f5 = 0.1395 - 0.0101 * std::pow(fp / g.passoL, 0.58) * std::pow(lhlp, -2.0) * lnat *
                                       std::pow(plpt, 1.9);
        const double f6 = -6.4367 / lnr;
        const double f7 = 0.07191 * lnr;
        const double f8 = -2.0585 * std::pow(fp / g.passoT, 1.67) * lnr;
        const double f9 = 0.1036 * std::log(plpt);
        f = 0.06393 * std::exp(f5 * lnr) * std::pow(fp / p.dc, f6) * std::pow(dh / p.dc, f7) *
            std::pow(lhlp, f8) * std::pow(n, f9) * std::pow(lnr - 4.0, -1.093);
    }
    a.re = re;
    a.j = j;
    a.f = f;
    a.h = j * G * cp / std::pow(pr, 2.0 / 3.0);
    a.dpSecco = f * (p.areaEsterna * file / p.areaMinima) * G * G / (2 * rho);
    a.fuoriCampo = re < 300 || re > 8000;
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
