// The plate exchanger's lengths, heights and module figures, its formula
// variables and the placement of its dampers and filter banks.
#include "sections/recovery/plate/RecupStaticoSect.h"

namespace zan {

double CRecupStaticoSect::GetAltezzaRecuperatore() const {
    return Risultato.rALTEZZA;
}

void CRecupStaticoSect::SetRisultato(const SRecuResult& risultato, int indice) {
    Risultato = risultato;
    POS = indice;
}

} // namespace zan
