#include "components/calcdll/Proprieta.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>

namespace calcdll {

// ---------------------------------------------------------------- moist air

double PressioneSatura(double t) {
    const double T = t + 273.15;
    if (t < 0)
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double UmiditaSatura(double t, double p) {
    const double pv = std::min(PressioneSatura(t), 0.99 * p);
    return 0.621945 * pv / (p - pv);
}

double UmiditaDaUR(double t, double ur, double p) {
    const double pv = std::min(std::clamp(ur, 0.0, 100.0) / 100 * PressioneSatura(t), 0.99 * p);
    return 0.621945 * pv / (p - pv);
}

double URDaUmidita(double t, double x, double p) {
    const double pv = p * x / (0.621945 + x);
    return 100 * pv / PressioneSatura(t);
}

double UmiditaDaBulboUmido(double t, double tbu, double p) {
    // ASHRAE Handbook - Fundamentals (2017), chapter 1, equation 33 (above freezing).
    const double ws = UmiditaSatura(tbu, p);
    return ((2501 - 2.326 * tbu) * ws - 1.006 * (t - tbu)) / (2501 + 1.86 * t - 4.186 * tbu);
}

double Entalpia(double t, double x) {
    return 1006 * t + x * (2501e3 + 1860 * t);
}

double TemperaturaDaEntalpia(double h, double x) {
    return (h - 2501e3 * x) / (1006 + 1860 * x);
}

double EntalpiaSatura(double t, double p) {
    return Entalpia(t, UmiditaSatura(t, p));
}

double TemperaturaSaturaDaEntalpia(double h, double p) {
    // A first guess from the saturation enthalpies at 1 K steps (at the
    // standard pressure), then Newton.
    static const std::array<double, 161> tabella = [] {
        std::array<double, 161> v{};
        for (int i = 0; i <= 160; ++i)
            v[size_t(i)] = EntalpiaSatura(i - 60.0, kPressioneNormale);
        return v;
    }();
    double t;
    if (h <= tabella.front()) {
        t = -60;
    } else if (h >= tabella.back()) {
        t = 100;
    } else {
        const size_t i = size_t(std::upper_bound(tabella.begin(), tabella.end(), h) - tabella.begin()) - 1;
        t = double(i) - 60 + (h - tabella[i]) / (tabella[i + 1] - tabella[i]);
    }
    for (int i = 0; i < 20; ++i) {
        const double f = EntalpiaSatura(t, p) - h;
        const double d = (EntalpiaSatura(t + 0.01, p) - f - h) / 0.01;
        const double nuovo = std::clamp(t - f / d, -60.0, 100.0);
        if (std::abs(nuovo - t) < 1e-6) return nuovo;
        t = nuovo;
    }
    return t;
}

double PuntoRugiada(double x, double p) {
    const double pv = p * x / (0.621945 + x);
    double lo = -80, hi = 100;
    for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (lo + hi);
        (PressioneSatura(m) < pv ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

double CalorespecificoAria(double x) {
    return 1006 + 1860 * x;
}

double ViscositaAria(double t) {
    const double T = t + 273.15;
    return 1.458e-6 * T * std::sqrt(T) / (T + 110.4);
}

double ConduttivitaAria(double t) {
    return 0.0241 * std::pow((t + 273.15) / 273.15, 0.81);
}

// ---------------------------------------------------------------- steam

namespace {
constexpr double n[11] = {0,
                          0.11670521452767e4,
                          -0.72421316598902e6,
                          -0.17073846940092e2,
                          0.12020824702470e5,
                          -0.32325550322333e7,
                          0.14915108613530e2,
                          -0.48232657361591e4,
                          0.40511340542057e6,
                          -0.23855557567849,
                          0.65017534844798e3};
} // namespace

double PressioneVaporeSaturo(double t) {
    const double T = t + 273.15;
    const double th = T + n[9] / (T - n[10]);
    const double A = th * th + n[1] * th + n[2];
    const double B = n[3] * th * th + n[4] * th + n[5];
    const double C = n[6] * th * th + n[7] * th + n[8];
    const double v = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
    return v * v * v * v * 1e6;
}

double TemperaturaVaporeSaturo(double p) {
    const double beta = std::pow(p / 1e6, 0.25);
    const double E = beta * beta + n[3] * beta + n[6];
    const double F = n[1] * beta * beta + n[4] * beta + n[7];
    const double G = n[2] * beta * beta + n[5] * beta + n[8];
    const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
    const double T = 0.5 * (n[10] + D - std::sqrt((n[10] + D) * (n[10] + D) - 4 * (n[9] + n[10] * D)));
    return T - 273.15;
}

// ---------------------------------------------------------------- tables

namespace {

// Linear interpolation in a table whose column 0 is increasing; clamped.
template <size_t N>
std::array<double, N> Interpola(const std::vector<std::array<double, N>>& righe, double x) {
    if (righe.empty()) return {};
    if (x <= righe.front()[0]) return righe.front();
    if (x >= righe.back()[0]) return righe.back();
    const auto it = std::upper_bound(righe.begin(), righe.end(), x,
                                     [](double v, const std::array<double, N>& r) { return v < r[0]; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    const double f = (x - a[0]) / (b[0] - a[0]);
    std::array<double, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = a[i] + f * (b[i] - a[i]);
    return out;
}

Liquido DaRiga(const std::array<double, 5>& r) {
    return {r[1], r[2], r[3], r[4]};
}

Liquido Mescola(const Liquido& a, const Liquido& b, double f) {
    return {a.rho + f * (b.rho - a.rho), a.cp + f * (b.cp - a.cp), a.k + f * (b.k - a.k),
            std::exp(std::log(a.mu) + f * (std::log(b.mu) - std::log(a.mu)))};
}

// Numbers of a line (C locale whatever the process's locale).
std::vector<double> Numeri(const std::string& riga, size_t da, bool* ok) {
    std::vector<double> out;
    const char* p = riga.data() + da;
    const char* fine = riga.data() + riga.size();
    *ok = true;
    while (p < fine) {
        while (p < fine && (*p == ' ' || *p == '\t' || *p == '\r'))
            ++p;
        if (p >= fine || *p == '#') break;
        if (*p == '+') ++p;
        double v = 0;
        const auto r = std::from_chars(p, fine, v);
        if (r.ec != std::errc() || !std::isfinite(v)) {
            *ok = false;
            return out;
        }
        out.push_back(v);
        p = r.ptr;
    }
    return out;
}

// The lines of a file without comments and blank lines.
bool Righe(const std::string& file, std::vector<std::string>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string riga;
    while (std::getline(in, riga)) {
        const size_t a = riga.find_first_not_of(" \t\r");
        if (a == std::string::npos || riga[a] == '#') continue;
        out.push_back(riga.substr(a));
    }
    return true;
}

bool Fallisce(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

bool LeggiRefrigerante(const std::string& file, Refrigerante& r, std::string* errore) {
    std::vector<std::string> righe;
    if (!Righe(file, righe)) return Fallisce(errore, file + ": cannot be read");
    for (const std::string& s : righe) {
        bool ok = true;
        if (s.rfind("fluido ", 0) == 0) {
            r.nome = s.substr(7);
            while (!r.nome.empty() && (r.nome.back() == ' ' || r.nome.back() == '\r'))
                r.nome.pop_back();
            continue;
        }
        if (s.rfind("codice ", 0) == 0) {
            const auto v = Numeri(s, 7, &ok);
            if (!ok || v.size() != 1) return Fallisce(errore, file + ": bad line " + s);
            r.codice = int(v[0]);
            continue;
        }
        if (s.rfind("critico ", 0) == 0) {
            const auto v = Numeri(s, 8, &ok);
            if (!ok || v.size() != 2) return Fallisce(errore, file + ": bad line " + s);
            r.tCritica = v[0], r.pCritica = v[1] * 1000;
            continue;
        }
        if (s.rfind("trasporto ", 0) == 0) {
            const auto v = Numeri(s, 10, &ok);
            if (!ok || v.size() != 4) return Fallisce(errore, file + ": bad line " + s);
            r.muL = v[0], r.kL = v[1], r.muV = v[2], r.kV = v[3];
            continue;
        }
        const auto v = Numeri(s, 0, &ok);
        if (!ok || v.size() != 8) return Fallisce(errore, file + ": bad line " + s);
        r.righe.push_back(
            {v[0], v[1] * 1000, v[2] * 1000, v[3], v[4], v[5] * 1000, v[6] * 1000, v[7] * 1000});
        if (r.righe.size() > 1 && !(r.righe.back().t > r.righe[r.righe.size() - 2].t))
            return Fallisce(errore, file + ": temperatures not increasing");
    }
    if (r.codice <= 0 || r.righe.size() < 2 || r.tCritica <= 0 || r.muL <= 0)
        return Fallisce(errore, file + ": incomplete");
    return true;
}

} // namespace

RigaRefrigerante Refrigerante::A(double t) const {
    t = std::clamp(t, TMin(), TMax());
    size_t i = 0;
    while (i + 2 < righe.size() && righe[i + 1].t < t)
        ++i;
    const RigaRefrigerante& a = righe[i];
    const RigaRefrigerante& b = righe[i + 1];
    const double f = (t - a.t) / (b.t - a.t);
    auto lin = [f](double x, double y) { return x + f * (y - x); };
    // Pressures interpolate as log p against the temperature.
    auto log = [f](double x, double y) { return std::exp(std::log(x) + f * (std::log(y) - std::log(x))); };
    return {t,
            log(a.pBolla, b.pBolla),
            log(a.pRugiada, b.pRugiada),
            lin(a.rhoL, b.rhoL),
            log(a.rhoV, b.rhoV),
            lin(a.hL, b.hL),
            lin(a.hV, b.hV),
            lin(a.cpV, b.cpV)};
}

double Refrigerante::TRugiadaDaP(double p) const {
    double lo = TMin(), hi = TMax();
    for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (lo + hi);
        (A(m).pRugiada < p ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

double Refrigerante::TBollaDaP(double p) const {
    double lo = TMin() - 10, hi = TMax();
    for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (lo + hi);
        // Below the table the bubble line is taken parallel to its first interval.
        double pb;
        if (m >= TMin()) {
            pb = A(m).pBolla;
        } else {
            const RigaRefrigerante& a = righe[0];
            const RigaRefrigerante& b = righe[1];
            pb = std::exp(std::log(a.pBolla) +
                          (m - a.t) / (b.t - a.t) * (std::log(b.pBolla) - std::log(a.pBolla)));
        }
        (pb < p ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

const Refrigerante* Tabelle::RefrigeranteDiCodice(int codice) const {
    for (const Refrigerante& r : refrigeranti)
        if (r.codice == codice) return &r;
    return nullptr;
}

Liquido Tabelle::Fluido(int glicole, double frazione, double t) const {
    const Liquido acqua = DaRiga(Interpola(this->acqua, std::max(t, 0.0)));
    if (glicole < 1 || glicole > 2 || frazione <= 0) return acqua;
    const auto& g = this->glicole[size_t(glicole - 1)];
    const double w = std::clamp(frazione * 10, 0.0, 6.0); // in tens of per cent
    const int i = std::clamp(int(std::floor(w)), 0, 5);
    auto riga = [&](int c) { // c = 1..6: 10..60 %
        const auto& tab = g[size_t(c - 1)];
        return DaRiga(Interpola(tab, t));
    };
    if (i == 0) return Mescola(acqua, riga(1), w);
    if (i >= 6 || w >= 6) return riga(6);
    return Mescola(riga(i), riga(i + 1), w - i);
}

double Tabelle::PuntoCongelamento(int glicole, double frazione) const {
    if (glicole < 1 || glicole > 2 || frazione <= 0) return 0;
    const auto& c = congelamento[size_t(glicole - 1)];
    const double w = std::clamp(frazione * 10, 0.0, 6.0);
    const int i = std::clamp(int(std::floor(w)), 0, 5);
    const double a = i == 0 ? 0.0 : c[size_t(i - 1)];
    const double b = c[size_t(std::min(i, 5))];
    return i >= 6 ? c[5] : a + (w - i) * (b - a);
}

RigaVapore Tabelle::Vapore(double t) const {
    if (vapore.empty()) return {};
    if (t <= vapore.front().t) return vapore.front();
    if (t >= vapore.back().t) return vapore.back();
    size_t i = 0;
    while (vapore[i + 1].t < t)
        ++i;
    const RigaVapore& a = vapore[i];
    const RigaVapore& b = vapore[i + 1];
    const double f = (t - a.t) / (b.t - a.t);
    return {t, a.hl + f * (b.hl - a.hl), a.hv + f * (b.hv - a.hv),
            std::exp(std::log(a.rhov) + f * (std::log(b.rhov) - std::log(a.rhov)))};
}

const std::vector<double>* Tabelle::Prezzo(const std::string& chiave) const {
    for (const auto& [k, v] : prezzi)
        if (k == chiave) return &v;
    return nullptr;
}

bool LeggiTabelleCalcolo(const std::string& cartella, Tabelle& out, std::string* errore) {
    std::vector<std::string> righe;
    const std::string acqua = cartella + "/acqua.txt";
    if (!Righe(acqua, righe)) return Fallisce(errore, acqua + ": cannot be read");
    for (const std::string& s : righe) {
        bool ok = true;
        const auto v = Numeri(s, 0, &ok);
        if (!ok || v.size() != 5) return Fallisce(errore, acqua + ": bad line " + s);
        out.acqua.push_back({v[0], v[1], v[2] * 1000, v[3], v[4] * 1e-3});
    }
    righe.clear();
    const std::string glicole = cartella + "/glicole.txt";
    if (!Righe(glicole, righe)) return Fallisce(errore, glicole + ": cannot be read");
    for (const std::string& s : righe) {
        bool ok = true;
        if (s.rfind("congelamento ", 0) == 0) {
            const auto v = Numeri(s, 13, &ok);
            if (!ok || v.size() != 3 || (v[0] != 1 && v[0] != 2) || int(v[1]) % 10 != 0 || v[1] < 10 ||
                v[1] > 60)
                return Fallisce(errore, glicole + ": bad line " + s);
            out.congelamento[size_t(v[0] - 1)][size_t(v[1] / 10 - 1)] = v[2];
            continue;
        }
        const auto v = Numeri(s, 0, &ok);
        if (!ok || v.size() != 7 || (v[0] != 1 && v[0] != 2) || int(v[1]) % 10 != 0 || v[1] < 10 || v[1] > 60)
            return Fallisce(errore, glicole + ": bad line " + s);
        out.glicole[size_t(v[0] - 1)][size_t(v[1] / 10 - 1)].push_back(
            {v[2], v[3], v[4] * 1000, v[5], v[6] * 1e-3});
    }
    for (const auto& g : out.glicole)
        for (const auto& c : g)
            if (c.size() < 2) return Fallisce(errore, glicole + ": incomplete");
    righe.clear();
    const std::string vapore = cartella + "/vapore.txt";
    if (!Righe(vapore, righe)) return Fallisce(errore, vapore + ": cannot be read");
    for (const std::string& s : righe) {
        bool ok = true;
        const auto v = Numeri(s, 0, &ok);
        if (!ok || v.size() != 4) return Fallisce(errore, vapore + ": bad line " + s);
        out.vapore.push_back({v[0], v[1] * 1000, v[2] * 1000, v[3]});
    }
    for (const char* nome : {"R134a", "R22", "R407C", "R404A", "R507A", "R410A"}) {
        Refrigerante r;
        if (!LeggiRefrigerante(cartella + "/" + nome + ".txt", r, errore)) return false;
        out.refrigeranti.push_back(std::move(r));
    }
    if (out.acqua.size() < 2 || out.vapore.size() < 2)
        return Fallisce(errore, cartella + ": incomplete tables");
    return LeggiPrezzi(cartella, out, errore);
}

bool LeggiPrezzi(const std::string& cartella, Tabelle& out, std::string* errore) {
    std::vector<std::string> righe;
    const std::string file = cartella + "/prezzi.txt";
    if (!Righe(file, righe)) return Fallisce(errore, file + ": cannot be read");
    out.prezzi.clear();
    for (const std::string& s : righe) {
        // The key is the words before the first number, the values the numbers after it.
        std::string chiave;
        size_t p = 0;
        while (p < s.size()) {
            while (p < s.size() && (s[p] == ' ' || s[p] == '\t'))
                ++p;
            if (p >= s.size() || s[p] == '#') break;
            const char c = s[p];
            if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+') break;
            const size_t q = s.find_first_of(" \t\r", p);
            chiave +=
                (chiave.empty() ? "" : " ") + s.substr(p, q == std::string::npos ? std::string::npos : q - p);
            p = q == std::string::npos ? s.size() : q;
        }
        bool ok = true;
        auto v = Numeri(s, p, &ok);
        if (!ok || v.empty() || chiave.empty()) return Fallisce(errore, file + ": bad line " + s);
        // Rows of a material or frame code: the code is part of the key ("tubo 0").
        if (chiave == "tubo" || chiave == "aletta" || chiave == "telaio" || chiave == "collettore") {
            if (v.size() < 2 || v[0] != std::floor(v[0])) return Fallisce(errore, file + ": bad line " + s);
            chiave += " " + std::to_string(int(v[0]));
            v.erase(v.begin());
        }
        out.prezzi.emplace_back(chiave, std::move(v));
    }
    return true;
}

std::string CartellaLibreria() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&CartellaLibreria), &info) || !info.dli_fname) return {};
    // The folder of the file itself: a library reached through a symbolic
    // link keeps its tables beside the file it links to.
    std::string f = info.dli_fname;
    if (char* vero = ::realpath(info.dli_fname, nullptr)) {
        f = vero;
        std::free(vero);
    }
    const size_t slash = f.rfind('/');
    return slash == std::string::npos ? std::string(".") : f.substr(0, slash);
}

const Tabelle* TabelleLibreria() {
    static const Tabelle* tabelle = [] {
        static Tabelle t;
        const std::string cartella = CartellaLibreria();
        if (cartella.empty() || !LeggiTabelleCalcolo(cartella + "/calcdll", t))
            return static_cast<Tabelle*>(nullptr);
        return &t;
    }();
    return tabelle;
}

} // namespace calcdll
