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

double CRecupStaticoSect::GetLarghezzaPortaFiltro(int) const {
    return 0;
}

double CRecupStaticoSect::GetQuotaPortaFiltro(int) {
    return 0;
}

} // namespace zan
