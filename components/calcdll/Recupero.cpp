#include "components/calcdll/Recupero.h"

#include "components/calcdll/Codici.h"
#include "components/calcdll/Pacco.h"
#include "components/calcdll/Selezione.h"

#include <algorithm>
#include <cmath>

namespace calcdll {

namespace {

constexpr double kRhoAriaStandard = 1.20433;
// Coil B's request positions are coil A's + 10.
constexpr int kA = 0, kB = 10;

// The air entering one coil: temperature C, relative humidity %, flow m3/h
// of standard air.
struct Aria {
    double t = 0, ur = 0, portata = 0;
};

// The choices the two coils share, as read from the request.
struct Contesto {
    const double* q = nullptr;
    const Tabelle* t = nullptr;
    bool tuttaSezione = false; // 65: the faces are the unit's section
    double dpMax = 0;          // 8, kPa
    int tipoCalcolo = 0;       // 53
    double percentuale = 100;  // call 2's position 44 from the safety factor 52
    int glicole = 0;           // for the loop's properties
    double frazione = 0;       // mass fraction
};

// One coil rated by call 2.
struct Valutazione {
    int codice = 0;
    Uscite u;
    double tIngressoFluido = 0;
    double W() const { return u.numero[1] / 860 * 1000; }
    double TUscitaFluido() const { return u.numero[5]; }
    double TUscitaAria() const { return u.numero[2]; }
};

// A coil's fixed choices for one solution: rows and circuits (0: chosen
// under the maximum drop at the first rating, then kept).
struct Scelte {
    int ranghi = 0;
    int circuiti = 0;
};

Valutazione Valuta(const Contesto& c, int s, const Aria& aria, const Scelte& scelte, double tFluido,
                   double kgh) {
    const double* q = c.q;
    std::array<double, 100> r{};
    r[0] = q[29 + s];
    r[1] = aria.t;
    r[2] = aria.ur;
    r[5] = aria.portata;
    r[14] = scelte.ranghi;
    r[16] = q[16 + s];
    r[17] = scelte.circuiti;
    if (c.tuttaSezione) {
        // The unit's section: call 2's full-size coil.
        r[69] = q[12 + s];
        r[74] = q[13 + s];
    } else {
        // The face height in whole tube pitches, as the callers keep it.
        r[18] = q[12 + s];
        const Geometria* g = GeometriaDiCodice(int(std::clamp(q[29 + s], -1e9, 1e9)));
        const double passo = g ? g->passoT * 1000 : 0;
        r[19] = passo > 0 ? std::floor(q[13 + s] / passo + 1e-9) * passo : q[13 + s];
    }
    r[26] = tFluido;
    r[31] = kgh;
    if (scelte.circuiti == 0) r[32] = c.dpMax;
    r[40] = q[7];
    r[41] = q[4];
    r[42] = q[6];
    r[44] = c.percentuale;
    r[45] = 1;
    r[50] = q[35 + s] == 0 ? 11 : q[35 + s];
    r[51] = q[51];
    r[59] = 1;
    r[60] = q[30 + s];
    r[61] = q[31 + s];
    r[62] = q[33 + s];
    r[64] = q[32 + s];
    r[77] = c.tipoCalcolo;
    Valutazione v;
    v.tIngressoFluido = tFluido;
    v.codice = CalcolaBatteria(r.data(), *c.t, v.u);
    return v;
}

// The loop at balance: both coils at their fluid temperatures.
struct Anello {
    int codice = 0;
    Valutazione a, b;
    double theta = 0.8; // the fluid entering the colder stream's coil, as a share of the inlet difference
};

// The loop for two air states: the fluid leaves the coil of the warmer air,
// enters the coil of the colder air at tCaldo, leaves it at tFreddo and
// returns. tCaldo is found by secant and false position (Illinois) so that
// the two coils' duties agree within 0.1 %.
Anello Bilancia(const Contesto& c, const Aria& aA, const Aria& aB, Scelte& sA, Scelte& sB, double kgh,
                double theta0) {
    Anello out;
    const bool aFredda = aA.t < aB.t;
    const Aria& aF = aFredda ? aA : aB;
    const Aria& aC = aFredda ? aB : aA;
    Scelte& sF = aFredda ? sA : sB;
    Scelte& sC = aFredda ? sB : sA;
    const int oF = aFredda ? kA : kB, oC = aFredda ? kB : kA;
    const double dt = aC.t - aF.t;
    const double lo = aF.t + 1e-3 * dt, hi = aC.t - 1e-3 * dt;

    Valutazione vF, vC;
    // The difference of the two duties (warmer stream's coil less colder's), W.
    auto residuo = [&](double tCaldo, double& r) -> int {
        vF = Valuta(c, oF, aF, sF, tCaldo, kgh);
        if (vF.codice) return vF.codice;
        if (sF.circuiti == 0) sF.circuiti = int(vF.u.numero[26]);
        const double tFreddo = std::clamp(vF.TUscitaFluido(), lo, hi);
        vC = Valuta(c, oC, aC, sC, tFreddo, kgh);
        if (vC.codice) return vC.codice;
        if (sC.circuiti == 0) sC.circuiti = int(vC.u.numero[26]);
        r = vC.W() - vF.W();
        return 0;
    };
    auto finito = [&](double r) { return std::abs(r) <= 1e-3 * std::max(vF.W(), 1.0); };

    double x0 = std::clamp(aF.t + theta0 * dt, lo, hi), r0 = 0;
    if ((out.codice = residuo(x0, r0))) return out;
    if (!finito(r0)) {
        // The duty changes with tCaldo by about the loop's capacity rate.
        const double cLoop = std::max(vF.W() / std::max(x0 - vF.TUscitaFluido(), 1e-6), 1e-6);
        double x1 = std::clamp(x0 + r0 / (2 * cLoop), lo, hi), r1 = 0;
        if (x1 == x0) x1 = std::clamp(x0 + (r0 > 0 ? 1 : -1) * 0.01 * dt, lo, hi);
        if ((out.codice = residuo(x1, r1))) return out;
        bool chiuso = r0 * r1 < 0; // bracketed: keep it
        int lato = 0;
        int giri = 0;
        while (!finito(r1)) {
            if (++giri > 40 || x1 == x0) {
                // Within 0.5 % the loop counts as balanced.
                if (std::abs(r1) <= 5e-3 * std::max(vF.W(), 1.0)) break;
                out.codice = codice::NonConverge;
                return out;
            }
            double x2 = x1 - r1 * (x1 - x0) / (r1 - r0);
            if (!std::isfinite(x2)) x2 = 0.5 * (x0 + x1);
            x2 = std::clamp(x2, lo, hi);
            double r2 = 0;
            if ((out.codice = residuo(x2, r2))) return out;
            if (chiuso) {
                // False position, Illinois: keep the bracket.
                if (r2 * r1 < 0) {
                    x0 = x1, r0 = r1;
                    lato = 0;
                } else if (++lato >= 2) {
                    r0 *= 0.5;
                }
                x1 = x2, r1 = r2;
            } else {
                chiuso = r2 * r1 < 0;
                x0 = x1, r0 = r1;
                x1 = x2, r1 = r2;
            }
        }
    }
    // The last rating made is the balanced one.
    out.a = aFredda ? vF : vC;
    out.b = aFredda ? vC : vF;
    out.theta = (vF.tIngressoFluido - aF.t) / dt;
    return out;
}

// The loop's mass flow (kg/h) whose capacity rate is the smaller of the two
// air streams' (the best for two balanced coils).
double PortataAnello(const Contesto& c, const Aria& aA, const Aria& aB) {
    auto capacita = [](const Aria& a) {
        const double x = UmiditaDaUR(a.t, a.ur);
        return a.portata * kRhoAriaStandard / 3600 / (1 + x) * CalorespecificoAria(x);
    };
    const double cMin = std::min(capacita(aA), capacita(aB));
    const double cp = c.t->Fluido(c.glicole, c.frazione, 0.5 * (aA.t + aB.t)).cp;
    return cMin / cp * 3600;
}

double Efficienza(const Anello& s, const Aria& aA, const Aria& aB, bool latoB) {
    const double dt = std::abs(aB.t - aA.t);
    return latoB ? std::abs(aB.t - s.b.TUscitaAria()) / dt : std::abs(s.a.TUscitaAria() - aA.t) / dt;
}

// One coil's results: coil A at 1 to 18 and 39 to 48, coil B at 20 to 35,
// 37, 38 and 49 to 58.
void ScriviBatteria(BloccoCoppia& b, const Valutazione& v, bool latoB) {
    const Uscite& u = v.u;
    auto p1 = [&](int i) { return !latoB ? i : i <= 16 ? i + 19 : i + 20; };
    auto p2 = [&](int i) { return latoB ? i + 10 : i; };
    b.N(p1(1), u.numero[1] / 860);
    b.N(p1(2), u.numero[25]);
    b.N(p1(3), u.numero[26]);
    b.N(p1(4), u.numero[17]);
    b.N(p1(5), u.numero[11]);
    b.N(p1(6), u.numero[6]);
    b.N(p1(7), v.tIngressoFluido);
    b.N(p1(8), u.numero[5]);
    b.N(p1(9), u.numero[2]);
    b.N(p1(10), u.numero[3]);
    b.N(p1(11), u.numero[10]);
    b.N(p1(12), u.numero[27]);
    b.N(p1(13), u.numero[23]);
    b.N(p1(14), u.numero[49] * u.numero[25]); // the whole coil (call 2 gives one row)
    b.N(p1(15), u.numero[22]);
    b.T(p1(16), u.testo[29]);
    b.N(p1(17), u.numero[58]); // dry conductance UA, W/K
    b.N(p1(18), u.numero[59]); // the coil's own air temperature efficiency
    b.N(p2(39), u.numero[15]);
    b.N(p2(40), u.numero[65]);
    b.N(p2(41), u.numero[66]);
    b.N(p2(42), u.numero[14]);
    b.N(p2(43), u.numero[71]);
    b.N(p2(44), u.numero[57]);
    b.N(p2(45), u.numero[69]);
    b.N(p2(46), u.numero[28]);
    b.N(p2(47), u.numero[52]);
    b.T(p2(48), u.testo[33]);
}

void ScriviBlocco(BloccoCoppia& b, const Anello& s, double efficienzaA, double efficienzaB) {
    for (int i = 0; i <= 71; ++i)
        b.N(i, 0);
    b.N(0, efficienzaA);
    b.N(19, efficienzaB);
    ScriviBatteria(b, s.a, false);
    ScriviBatteria(b, s.b, true);
    b.N(62, s.b.u.numero[13]);
    b.N(63, s.a.u.numero[13]);
    b.N(64, s.b.u.numero[55]);
    b.N(65, s.a.u.numero[55]);
    b.N(66, s.a.u.numero[73]);
    b.N(67, s.b.u.numero[73]);
}

// A coil's failure as call 6 answers it: a coil the tables cannot price is
// the failure of the tables.
int Fallimento(int c) {
    return c == codice::Guasto ? codice::CoppiaSenzaTabelle : c;
}

bool Intero(double v) {
    return std::abs(v - std::round(v)) < 1e-9;
}

// The design case for given rows, with its reference (Ecodesign) case.
struct Progetto {
    int codice = 0;
    Anello anello;
    Anello erp;
    double efficienzaErP = 0;
    Scelte sA, sB;
};

Progetto Calcola(const Contesto& c, const Aria& aA, const Aria& aB, int ranghiA, int ranghiB, double kgh) {
    Progetto p;
    const double* q = c.q;
    p.sA = {ranghiA, q[15] > 0 ? int(q[15]) : 0};
    // Coil B without circuits and without a maximum drop takes coil A's.
    p.sB = {ranghiB, q[25] > 0 ? int(q[25]) : c.dpMax > 0 ? 0 : p.sA.circuiti};
    p.anello = Bilancia(c, aA, aB, p.sA, p.sB, kgh, 0.8);
    // Circuits chosen at the first rating: one more while the balanced loop
    // has a drop above the maximum (the mixture is more viscous where it is
    // colder than at the first guess).
    for (int giro = 0; giro < 3 && p.anello.codice == 0 && c.dpMax > 0; ++giro) {
        bool cambiato = false;
        if (q[15] <= 0 && p.anello.a.u.numero[11] > c.dpMax) ++p.sA.circuiti, cambiato = true;
        if (q[25] <= 0 && p.anello.b.u.numero[11] > c.dpMax) ++p.sB.circuiti, cambiato = true;
        if (!cambiato) break;
        p.anello = Bilancia(c, aA, aB, p.sA, p.sB, kgh, p.anello.theta);
    }
    if ((p.codice = p.anello.codice)) return p;
    // Dry, balanced at coil A's flow, 5 C outdoor and 25 C exhaust.
    const Aria eA{kTempEsternaErP, 0, aA.portata}, eB{kTempInternaErP, 0, aA.portata};
    Scelte rA = p.sA, rB = p.sB;
    p.erp = Bilancia(c, eA, eB, rA, rB, kgh, p.anello.theta);
    if ((p.codice = p.erp.codice)) return p;
    p.efficienzaErP = (p.erp.a.TUscitaAria() - kTempEsternaErP) / (kTempInternaErP - kTempEsternaErP);
    return p;
}

} // namespace

void BloccoCoppia::N(int i, double v) {
    numero[size_t(i)] = v;
    haNumero[size_t(i)] = true;
    haTesto[size_t(i)] = false;
}

void BloccoCoppia::T(int i, std::string s) {
    testo[size_t(i)] = std::move(s);
    haTesto[size_t(i)] = true;
    haNumero[size_t(i)] = false;
}

int CalcolaCoppia(const double* q, const Tabelle& t, Coppia& out) {
    out = Coppia{};
    for (int i = 0; i < kPosizioniCoppia; ++i)
        if (!std::isfinite(q[i])) return codice::SenzaGeometriaOFamiglia;
    if (q[29] == 0) return codice::SenzaGeometriaOFamiglia;
    if (q[39] == 0) return codice::CoppiaSenzaSecondaGeometria;
    const Aria aA{q[10], q[11], q[9]}, aB{q[20], q[21], q[19]};
    if (aA.portata <= 0 || aB.portata <= 0) return codice::NienteDaCalcolare;
    // The loop flow, l/h, the same in both coils; 0: chosen.
    if (q[17] < 0 || q[27] < 0 || (q[17] > 0 && q[27] > 0 && q[17] != q[27]))
        return codice::CoppiaPortataAnello;
    const double lh = std::max(q[17], q[27]);
    if (std::abs(aA.t - aB.t) < 0.01) return codice::CoppiaSenzaDifferenza;
    const bool minima = q[61] != 0;
    if (minima && (q[61] < 0 || q[61] > 100)) return codice::Ranghi;

    Contesto c;
    c.q = q;
    c.t = &t;
    c.tuttaSezione = q[65] == 1;
    c.dpMax = q[8];
    c.tipoCalcolo = Intero(q[53]) && q[53] >= 0 && q[53] <= 2 ? int(q[53]) : 0;
    c.percentuale = q[52] > 0 ? q[52] * 100 : 100;
    // The loop's mixture as call 2 reads it (mass share from 6, volume share from 4).
    const double perc = q[6] != 0 ? q[6] : q[4];
    if (perc > 0 && perc <= 60 && (q[7] == 1 || q[7] == 2)) {
        c.glicole = int(q[7]);
        const double f = perc / 100;
        const double rg = c.glicole == 1 ? 1113.0 : 1036.0;
        c.frazione = q[6] != 0 ? f : f * rg / (f * rg + (1 - f) * 998.2);
    }
    // A given flow at the loop's mean temperature (halfway between the air inlets).
    const double kgh = lh > 0 ? lh / 1000 * t.Fluido(c.glicole, c.frazione, 0.5 * (aA.t + aB.t)).rho
                              : PortataAnello(c, aA, aB);

    Progetto p;
    if (!minima) {
        if (!Intero(q[14]) || !Intero(q[24])) return codice::Ranghi;
        p = Calcola(c, aA, aB, int(std::clamp(q[14], -1e9, 1e9)), int(std::clamp(q[24], -1e9, 1e9)), kgh);
    } else {
        // The fewest rows (the same in both coils, from 4) whose reference
        // efficiency reaches the minimum: by bisection, the efficiency
        // rising with the rows.
        const double obiettivo = q[61] / 100;
        int lo = 4, hi = 12;
        Progetto migliore = Calcola(c, aA, aB, hi, hi, kgh);
        if (migliore.codice) return Fallimento(migliore.codice);
        if (migliore.efficienzaErP < obiettivo) return codice::CoppiaEfficienzaNonRaggiungibile;
        while (lo < hi) {
            const int m = (lo + hi) / 2;
            Progetto prova = Calcola(c, aA, aB, m, m, kgh);
            if (prova.codice == 0 && prova.efficienzaErP >= obiettivo) {
                hi = m;
                migliore = std::move(prova);
            } else {
                lo = m + 1;
            }
        }
        p = std::move(migliore);
    }
    if (p.codice) return Fallimento(p.codice);

    const Anello& s = p.anello;
    ScriviBlocco(out.progetto, s, Efficienza(s, aA, aB, false), Efficienza(s, aA, aB, true));
    out.progetto.N(69, p.efficienzaErP);
    out.progetto.N(70, p.erp.a.u.numero[73]);
    out.progetto.N(71, p.erp.b.u.numero[73]);

    // The summer case: the same coils, circuits and loop flow at the summer
    // inlets; efficiencies negative when the loop carries heat from coil A's
    // air to coil B's.
    const Aria eA{q[71], q[72], aA.portata}, eB{q[73], q[74], aB.portata};
    if (q[60] == 1 && std::abs(eA.t - eB.t) >= 0.01) {
        Scelte sA = p.sA, sB = p.sB;
        const Anello e = Bilancia(c, eA, eB, sA, sB, kgh, s.theta);
        if (e.codice == 0) {
            const double segno = eB.t > eA.t ? 1 : -1;
            ScriviBlocco(out.estate, e, segno * Efficienza(e, eA, eB, false),
                         segno * Efficienza(e, eA, eB, true));
            for (int i : {69, 70, 71})
                out.estate.N(i, out.progetto.numero[size_t(i)]);
            out.conEstate = true;
        }
    }

    // Accepted silently: frost on the coil of the warmer air while it
    // condenses, then an efficiency below the Ecodesign minimum.
    const Valutazione& calda = aA.t > aB.t ? s.a : s.b;
    if (int(calda.u.numero[70]) == codice::Brina) return codice::CoppiaBrina;
    if (p.efficienzaErP < kEfficienzaMinimaErP) return codice::CoppiaSottoMinimoErP;
    return 0;
}

} // namespace calcdll
