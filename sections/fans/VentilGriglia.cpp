// The result grid: set-up, filling, sorting and the release of the lists.
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

void CVentilSelezione::InitGriglia() {}

int CVentilSelezione::RiempiGriglia() {
    return 1;
}

void CVentilSelezione::SvuotaRisultati() {
    risultati.clear();
    risultatoSingolo.clear();
    motori.clear();
}

void CVentilSelezione::SalvaLarghezze() const {}

} // namespace zan
