#include "tests/components/calcdll/CalcDllClient.h"

#include "tests/support/TestSupport.h"

#include <cmath>
#include <dlfcn.h>

namespace calcdlltest {

namespace {

Libreria Carica(const std::string& percorso) {
    Libreria l;
    l.handle = dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) return l;
    l.calcola = reinterpret_cast<Calcolo2>(dlsym(l.handle, "calcdll_2"));
    l.percorso = reinterpret_cast<ImpostaPercorso>(dlsym(l.handle, "SetPricePath"));
    l.prezzo = reinterpret_cast<Prezzo>(dlsym(l.handle, "GetPriceDBMCoilExt"));
    l.libera = reinterpret_cast<Libera>(dlsym(l.handle, "calcdll_libera_testo"));
    return l;
}

} // namespace

std::string Stage(const std::string& relativo) {
    return zantest::stage(QString::fromStdString(relativo)).toStdString();
}

const Libreria& Principale() {
    static const Libreria l = Carica(Stage("libcalcdll.so"));
    return l;
}

const Libreria& CopiaPrezzi() {
    static const Libreria l = Carica(Stage("DBM DLL PREZZI/libcalcdll.so"));
    return l;
}

Risposta Chiama(const Richiesta& r, const Libreria& l) {
    Risposta out;
    std::vector<double> q(100, 0.0);
    for (const auto& [i, v] : r)
        q[size_t(i)] = v;
    std::vector<CalcDllValore> v(100);
    for (CalcDllValore& x : v) {
        x = {};
        x.tag = 10;
        x.codice = std::int32_t(0x80020004u);
    }
    std::vector<unsigned char> errore(12, 0);
    out.ritorno = l.calcola(q.data(), v.data(), errore.data());
    for (size_t i = 0; i < 100; ++i) {
        out.tag[i] = v[i].tag;
        if (v[i].tag == 5) out.numero[i] = v[i].numero;
        if (v[i].tag == 8) {
            out.testo[i] = v[i].testo;
            l.libera(v[i].testo);
        }
    }
    return out;
}

Richiesta Raffreddamento() {
    return {{0, 94},  {1, 30},  {2, 50}, {5, 9000}, {14, 4},      {16, 2.5}, {18, 1000}, {19, 1000}, {26, 7},
            {27, 12}, {32, 50}, {45, 1}, {50, 11},  {51, 1.0001}, {59, 1},   {60, 1},    {44, 100}};
}

Richiesta Riscaldamento() {
    return {{0, 94},  {1, -5},  {2, 80},  {5, 9000}, {14, 2},  {16, 2.5}, {18, 1000}, {19, 1000},
            {26, 80}, {27, 70}, {32, 30}, {45, 1},   {50, 11}, {59, 1},   {60, 1}};
}

Richiesta VaporeBase() {
    return {{0, 94}, {1, -5}, {2, 80}, {5, 9000}, {14, 2}, {16, 2.5}, {18, 1000}, {19, 1000},
            {53, 6}, {45, 9}, {8, 6},  {62, 1.5}, {64, 4}, {50, 11},  {59, 3},    {60, 1}};
}

Richiesta Espansione() {
    return {{0, 2},   {1, 30}, {2, 50}, {5, 9000}, {14, 4}, {16, 2.5}, {18, 1000}, {19, 990}, {45, 16},
            {54, 45}, {56, 7}, {57, 2}, {58, 5},   {8, 1},  {50, 11},  {59, 2},    {60, 1}};
}

double UmiditaDaUR(double t, double ur) {
    const double T = t + 273.15;
    const double ps =
        t < 0 ? std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                         2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T))
              : std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                         1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
    const double pv = ur / 100 * ps;
    return 0.621945 * pv / (101325 - pv);
}

double Entalpia(double t, double x) {
    return 1006 * t + x * (2501e3 + 1860 * t);
}

} // namespace calcdlltest
