#pragma once
// The coil stand-in's two requests: call 2 (rating or selection of a water,
// steam or direct-expansion coil by the request's positions) and the price
// entry. Results by position, as the export layer writes them.
#include "components/calcdll/Proprieta.h"

#include <array>
#include <string>

namespace calcdll {

struct Uscite {
    std::array<double, 100> numero{};
    std::array<bool, 100> haNumero{};
    std::array<std::string, 100> testo{};
    std::array<bool, 100> haTesto{};

    void N(int i, double v);
    void T(int i, std::string s);
};

// Call 2. 0 = success (results in `u`), else the failure code.
int CalcolaBatteria(const double* richiesta, const Tabelle& t, Uscite& u);

// The price entry: the price (above 0) of a coil described by its request, or
// 0 when it cannot be priced (the code then in result 24, as call 2 does).
double PrezzoDaRichiesta(const double* richiesta, const Tabelle& t, Uscite& u);

// The refrigerating effect of a cycle (J/kg): the vapour leaving the
// evaporator at the dew temperature plus the superheat, the liquid at the
// condensing (bubble) temperature less the subcooling.
double EffettoFrigorifero(const Refrigerante& r, double tEvaporazione, double tCondensazione,
                          double surriscaldamento, double sottoraffreddamento);

} // namespace calcdll
