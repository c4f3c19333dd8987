#pragma once
// libcalcdll as the program reaches it: loaded by path, its calls looked up by
// name, blocks of exactly the sizes the calls define.
#include "components/calcdll/CalcDll.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace calcdlltest {

using Calcolo2 = int (*)(const double*, CalcDllValore*, unsigned char*);
using ImpostaPercorso = int (*)(const char*);
using Prezzo = double (*)(const double*, CalcDllValore*, unsigned char*);
using Libera = void (*)(char*);

struct Libreria {
    void* handle = nullptr;
    Calcolo2 calcola = nullptr;
    ImpostaPercorso percorso = nullptr;
    Prezzo prezzo = nullptr;
    Libera libera = nullptr;
};
// The staged library (and the price copy), loaded once.
const Libreria& Principale();
const Libreria& CopiaPrezzi();
std::string Stage(const std::string& relativo);

// A request by position.
using Richiesta = std::map<int, double>;

// One call's outcome: the return value and the values by position.
struct Risposta {
    int ritorno = 0;
    std::array<int, 100> tag{};
    std::array<double, 100> numero{};
    std::array<std::string, 100> testo{};
    double N(int i) const { return tag[size_t(i)] == 5 ? numero[size_t(i)] : -12345.678; }
    double codice() const { return N(24); }
};
// Calls 2 with the results preset to missing, as the callers do.
Risposta Chiama(const Richiesta& r, const Libreria& l = Principale());

// The requests of the cases below.
Richiesta Raffreddamento(); // P40 1000 x 1000, 4 rows, 2.5 m/s, 30 C 50 %, water 7/12, 50 kPa
Richiesta Riscaldamento();  // P40, 2 rows, -5 C, water 80/70
Richiesta VaporeBase();     // P40, 2 rows, steam at 6 bar
Richiesta Espansione();     // P3012, 4 rows, R410A 7/45, 5 K superheat, 2 K subcooling

// Moist air as the library documents it.
double UmiditaDaUR(double t, double ur);
double Entalpia(double t, double x);

} // namespace calcdlltest
