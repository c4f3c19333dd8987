#include "components/calcdll/Batteria.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace calcdll {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The conductances of one segment.
struct Segmento {
    double hoAo = 0; // ho x outside surface, W/K
    double hiAi = 0; // W/K
    double rw = 0;   // K/W
    double etaSecca = 1;
    double cAria = 0; // dry-air flow, kg/s
    const Pacco* p = nullptr;
    double ho = 0;
};

struct Passo {
    double q = 0;      // W, air to fluid
    double tEntra = 0; // fluid entering the segment, C
    StatoAria uscita;
    bool bagnato = false;
    double ua = 0;
    double tSuperficie = 0;
};

double Efficienza(double cMin, double cMax, bool ariaMinima, double ntu) {
    if (cMax <= 0 || !std::isfinite(cMax)) return 1 - std::exp(-ntu);
    const double cr = cMin / cMax;
    if (cr < 1e-9) return 1 - std::exp(-ntu);
    if (ariaMinima) // the unmixed stream has the smaller capacity
        return (1 - std::exp(-cr * (1 - std::exp(-ntu)))) / cr;
    return 1 - std::exp(-(1 - std::exp(-cr * ntu)) / cr);
}

double DerivataSatura(double t) {
    return (EntalpiaSatura(t + 0.05) - EntalpiaSatura(t - 0.05)) / 0.1;
}

// A segment whose fluid leaves at tEsce (single phase: cFluido = m cp; the
// isothermal fluid: cFluido 0 and tEsce its temperature).
Passo Calcola(const Segmento& s, const StatoAria& a, double tEsce, double cFluido) {
    const double cpa = CalorespecificoAria(a.x);
    const double ca = s.cAria * cpa;
    const bool isotermo = cFluido <= 0;
    Passo secco;
    const double ua = 1 / (1 / (s.etaSecca * s.hoAo) + s.rw + 1 / s.hiAi);
    secco.ua = ua;
    if (isotermo) {
        const double eps = 1 - std::exp(-ua / ca);
        secco.q = eps * ca * (a.t - tEsce);
        secco.tEntra = tEsce;
    } else {
        const bool ariaMin = ca <= cFluido;
        const double cMin = std::min(ca, cFluido), cMax = std::max(ca, cFluido);
        const double eps = Efficienza(cMin, cMax, ariaMin, ua / cMin);
        // A fluid of tiny capacity would reach the air's temperature: keep 1 - r above 0.
        const double r = std::min(eps * cMin / cFluido, 1 - 1e-9);
        secco.tEntra = std::clamp((tEsce - r * a.t) / (1 - r), -150.0, 450.0);
        secco.q = cFluido * (tEsce - secco.tEntra);
    }
    secco.uscita = {a.t - secco.q / ca, a.x};
    // Surface temperature at the air's entry to the segment (outside resistance share).
    const double ri = s.rw + 1 / s.hiAi;
    const double tf = isotermo ? tEsce : 0.5 * (tEsce + secco.tEntra);
    secco.tSuperficie = tf + (a.t - tf) * ri / (ri + 1 / (s.etaSecca * s.hoAo));
    if (secco.q <= 0 || a.x <= UmiditaSatura(secco.tSuperficie - 2.0))
        return secco; // surface well above the dew point

    // Wet: Braun, Mitchell and Klein's enthalpy-potential effectiveness.
    const double ha = Entalpia(a.t, a.x);
    const double hsEsce = EntalpiaSatura(tEsce);
    Passo umido;
    double tEntra = secco.tEntra;
    double q = 0, etaU = 1, cs = 0;
    for (int k = 0; k < (isotermo ? 1 : 3); ++k) {
        cs = (isotermo || std::abs(tEsce - tEntra) < 1e-4)
                 ? DerivataSatura(tEsce)
                 : (hsEsce - EntalpiaSatura(tEntra)) / (tEsce - tEntra);
        cs = std::max(cs, 1.0);
        etaU = EfficienzaSuperficie(*s.p, s.ho, cs / cpa);
        const double uaU = 1 / (cs * ri + cpa / (etaU * s.hoAo)); // kg/s
        if (isotermo) {
            q = (1 - std::exp(-uaU / s.cAria)) * s.cAria * (ha - hsEsce);
            tEntra = tEsce;
        } else {
            const double cfU = cFluido / cs;
            const bool ariaMin = s.cAria <= cfU;
            const double cMin = std::min(s.cAria, cfU), cMax = std::max(s.cAria, cfU);
            const double e = Efficienza(cMin, cMax, ariaMin, uaU / cMin) * cMin;
            q = e * (ha - hsEsce) / std::max(1 - e * cs / cFluido, 1e-9);
            tEntra = std::clamp(tEsce - q / cFluido, -150.0, 450.0);
        }
    }
    if (!(q > secco.q)) return secco;
    const double hOut = ha - q / s.cAria;
    const double ntuO = etaU * s.hoAo / (s.cAria * cpa);
    const double hsEff = ha - (ha - hOut) / (1 - std::exp(-ntuO));
    const double tsEff = TemperaturaSaturaDaEntalpia(hsEff);
    double tOut = tsEff + (a.t - tsEff) * std::exp(-ntuO);
    double xOut = (hOut - 1006 * tOut) / (2501e3 + 1860 * tOut);
    if (xOut > UmiditaSatura(tOut)) { // at most saturated: the excess condenses (mist)
        tOut = TemperaturaSaturaDaEntalpia(hOut);
        xOut = UmiditaSatura(tOut);
    }
    if (!(xOut <= a.x + 1e-9)) return secco; // the surface would not dehumidify: dry
    umido.q = q;
    umido.tEntra = tEntra;
    umido.uscita = {tOut, xOut};
    umido.bagnato = true;
    umido.ua = ua;
    umido.tSuperficie = tsEff;
    return umido;
}

struct Marcia {
    double tEntra = 0; // fluid entering the group (computed)
    double q = 0, condensa = 0, bagnata = 0, ua = 0, tSupMin = 1e9;
    std::vector<StatoAria> aria; // leaving, by segment column
};

// Marches one group of rows from the fluid's exit backwards: rows in the air's
// order, each row's segments against the fluid's direction in it.
Marcia MarciaGruppo(const Segmento& s, int righe, int segmenti, const std::vector<StatoAria>& ingresso,
                    double tEsce, double cFluido) {
    Marcia m;
    m.aria = ingresso;
    double tf = tEsce;
    // A segment like the one before (the same air and fluid: the segments of
    // an isothermal row) has its figures.
    Passo ps;
    StatoAria prima{std::numeric_limits<double>::quiet_NaN(), 0};
    double tfPrima = 0;
    for (int i = 0; i < righe; ++i) {
        // The fluid enters the group at its last row and runs forward there.
        const bool avanti = (righe - 1 - i) % 2 == 0;
        for (int k = 0; k < segmenti; ++k) {
            const int c = avanti ? segmenti - 1 - k : k;
            const StatoAria& a = m.aria[size_t(c)];
            if (!(a.t == prima.t && a.x == prima.x && tf == tfPrima)) {
                ps = Calcola(s, a, tf, cFluido);
                prima = a, tfPrima = tf;
            }
            m.q += ps.q;
            m.condensa += s.cAria * (m.aria[size_t(c)].x - ps.uscita.x);
            if (ps.bagnato) m.bagnata += 1;
            m.ua += ps.ua;
            m.tSupMin = std::min(m.tSupMin, ps.tSuperficie);
            m.aria[size_t(c)] = ps.uscita;
            if (cFluido > 0) tf = ps.tEntra;
        }
    }
    m.tEntra = tf;
    return m;
}

// Illinois false position on [a, b] with f(a), f(b) of opposite signs.
template <typename F>
bool Radice(F f, double a, double fa, double b, double fb, double tol, int iterazioni, double* x) {
    if (fa == 0) return *x = a, true;
    if (fb == 0) return *x = b, true;
    if ((fa < 0) == (fb < 0)) return false;
    int lato = 0;
    for (int i = 0; i < iterazioni; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (std::abs(fc) < tol || std::abs(b - a) < tol * 1e-3) return *x = c, true;
        if ((fc < 0) == (fb < 0)) {
            b = c, fb = fc;
            if (lato == -1) fa *= 0.5;
            lato = -1;
        } else {
            a = c, fa = fc;
            if (lato == 1) fb *= 0.5;
            lato = 1;
        }
    }
    return false;
}

Segmento SegmentoDi(const Pacco& p, double ho, double frazione, double portataAriaSecca, double hiAiFila,
                    int segmenti) {
    Segmento s;
    const double q = frazione / segmenti;
    s.p = &p;
    s.ho = ho;
    s.hoAo = ho * p.areaEsterna * q;
    s.hiAi = hiAiFila * q;
    s.rw = p.resistenzaParete / q;
    s.etaSecca = EfficienzaSuperficie(p, ho);
    s.cAria = portataAriaSecca / segmenti;
    return s;
}

// The air leaving a zone: its segment columns mixed (at most saturated).
void AriaMista(const std::vector<StatoAria>& aria, Esito& e) {
    const int n = int(aria.size());
    double h = 0, x = 0;
    for (const StatoAria& a : aria)
        h += Entalpia(a.t, a.x), x += a.x;
    h /= n, x /= n;
    double t = TemperaturaDaEntalpia(h, x);
    if (x > UmiditaSatura(t)) {
        t = TemperaturaSaturaDaEntalpia(h);
        x = UmiditaSatura(t);
    }
    e.uscita = {t, x};
    e.ok = std::isfinite(e.q) && std::isfinite(t);
}

} // namespace

double EfficienzaFila(double cAria, double cFluido, double ua) {
    const double cMin = std::min(cAria, cFluido), cMax = std::max(cAria, cFluido);
    return Efficienza(cMin, cMax, cAria <= cFluido, ua / cMin);
}

Tubi CalcolaTubi(const Pacco& p, int file, const Liquido& l, double portata, int circuiti) {
    Tubi t;
    const double area = kPi * p.di * p.di / 4;
    t.velocita = portata / (l.rho * area * circuiti);
    t.re = l.rho * t.velocita * p.di / l.mu;
    const double pr = l.mu * l.cp / l.k;
    const LatoTubo lt = CalcolaLatoTubo(std::max(t.re, 1.0), pr, p.di / p.lunghezza);
    t.hiAi = lt.nu * l.k / p.di * p.areaInterna;
    // One circuit: its tubes (the rows' tubes shared among the circuits), the
    // return bends between them (K = 0.8 each, Idelchik's figure for close
    // 180-degree returns) and the header branches (K = 1.5 in all).
    const double tubi = double(file) * p.tubiPerFila / circuiti;
    const double dinamica = l.rho * t.velocita * t.velocita / 2;
    t.perdita = (lt.f * tubi * p.lunghezza / p.di + 0.8 * std::max(tubi - 1, 0.0) + 1.5) * dinamica;
    return t;
}

Esito RisolviZona(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                  const StatoAria& ingresso, const LatoFluido& fluido, const Calcolo& calcolo) {
    Esito e;
    const int n = std::max(calcolo.segmenti, 1);
    std::vector<StatoAria> aria(size_t(n), ingresso);
    if (fluido.isotermo) {
        Segmento s = SegmentoDi(p, ho, frazione, portataAriaSecca, fluido.hiAi, n);
        const Marcia m = MarciaGruppo(s, file, n, aria, fluido.t, 0);
        e.q = m.q, e.condensa = m.condensa, e.ua = m.ua, e.tSuperficieMin = m.tSupMin;
        e.frazioneBagnata = m.bagnata / (file * n);
        aria = m.aria;
        e.tFluido = fluido.t;
    } else {
        const int perGruppo = std::clamp(fluido.righePerGruppo > 0 ? fluido.righePerGruppo : file, 1, file);
        double tMista = 0, bagnata = 0;
        double tMin = ingresso.t, tMax = ingresso.t;
        for (int r0 = 0; r0 < file; r0 += perGruppo) {
            const int righe = std::min(perGruppo, file - r0);
            // The groups share the flow by their rows.
            const double portata = fluido.portata * righe / file;
            const Tubi t = CalcolaTubi(p, file, fluido.prop, fluido.portata, fluido.circuiti);
            const Segmento s = SegmentoDi(p, ho, frazione, portataAriaSecca, t.hiAi, n);
            const double cf = portata * fluido.prop.cp;
            for (const StatoAria& a : aria)
                tMin = std::min(tMin, a.t), tMax = std::max(tMax, a.t);
            auto residuo = [&](double tEsce) {
                return MarciaGruppo(s, righe, n, aria, tEsce, cf).tEntra - fluido.t;
            };
            // The fluid leaves between its inlet temperature and the air's.
            const double lo = std::min(fluido.t, tMin), hi = std::max(fluido.t, tMax);
            const double a = fluido.t < tMax ? fluido.t : lo;
            const double b = fluido.t < tMax ? hi : fluido.t;
            double tEsce = 0;
            if (a == b) {
                tEsce = a;
            } else if (!Radice(residuo, a, residuo(a), b, residuo(b), calcolo.tolleranza, 100, &tEsce)) {
                return e;
            }
            const Marcia m = MarciaGruppo(s, righe, n, aria, tEsce, cf);
            e.q += m.q, e.condensa += m.condensa, e.ua += m.ua;
            e.tSuperficieMin = r0 == 0 ? m.tSupMin : std::min(e.tSuperficieMin, m.tSupMin);
            bagnata += m.bagnata;
            tMista += tEsce * portata;
            aria = m.aria;
        }
        e.tFluido = tMista / fluido.portata;
        e.frazioneBagnata = bagnata / (file * n);
    }
    AriaMista(aria, e);
    return e;
}

Esito PortataPerUscita(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                       const StatoAria& ingresso, LatoFluido fluido, double tUscita, const Calcolo& calcolo,
                       double* portata) {
    Esito e;
    const int n = std::max(calcolo.segmenti, 1);
    const std::vector<StatoAria> aria(size_t(n), ingresso);
    const bool unGruppo = fluido.righePerGruppo <= 0 || fluido.righePerGruppo >= file;
    // The temperature the fluid leaves at, for a flow (log of kg/s).
    auto uscita = [&](double lm) {
        fluido.portata = std::exp(lm);
        if (unGruppo) {
            // One group: the exit temperature is known, one march gives the inlet.
            const Tubi t = CalcolaTubi(p, file, fluido.prop, fluido.portata, fluido.circuiti);
            const Segmento s = SegmentoDi(p, ho, frazione, portataAriaSecca, t.hiAi, n);
            return MarciaGruppo(s, file, n, aria, tUscita, fluido.portata * fluido.prop.cp).tEntra - fluido.t;
        }
        const Esito r = RisolviZona(p, file, ho, frazione, portataAriaSecca, ingresso, fluido, calcolo);
        // A flow too small to solve leaves at the air's temperature.
        return tUscita - (r.ok ? r.tFluido : ingresso.t);
    };
    // For one group the residual is the computed inlet minus the real one; for
    // several, the computed outlet's distance from the target (sign alike: it
    // grows with the flow in both).
    double lo = std::log(1e-4), hi = std::log(1e3);
    const double fLo = uscita(lo), fHi = uscita(hi);
    double lm = 0;
    if (!Radice(uscita, lo, fLo, hi, fHi, calcolo.tolleranza * 0.1, 200, &lm)) return e;
    fluido.portata = std::exp(lm);
    *portata = fluido.portata;
    return RisolviZona(p, file, ho, frazione, portataAriaSecca, ingresso, fluido, calcolo);
}

Esito ZonaDallUscita(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                     const StatoAria& ingresso, const LatoFluido& fluido, double tUscita,
                     const Calcolo& calcolo, double* tIngresso) {
    Esito e;
    const int n = std::max(calcolo.segmenti, 1);
    const std::vector<StatoAria> aria(size_t(n), ingresso);
    const Tubi t = CalcolaTubi(p, file, fluido.prop, fluido.portata, fluido.circuiti);
    const Segmento s = SegmentoDi(p, ho, frazione, portataAriaSecca, t.hiAi, n);
    const Marcia m = MarciaGruppo(s, file, n, aria, tUscita, fluido.portata * fluido.prop.cp);
    *tIngresso = m.tEntra;
    e.q = m.q, e.condensa = m.condensa, e.ua = m.ua, e.tSuperficieMin = m.tSupMin;
    e.frazioneBagnata = m.bagnata / (file * n);
    e.tFluido = tUscita;
    AriaMista(m.aria, e);
    e.ok = e.ok && std::isfinite(m.tEntra);
    return e;
}

} // namespace calcdll
