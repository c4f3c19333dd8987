// The option rules of the fan selection view, the maker and series changes,
// the arrangement controls and the document hints; the data exchange
// between the controls and the section.
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

void CVentilSelezione::LeggiControlli() {}

void CVentilSelezione::MostraValori() {}

void CVentilSelezione::OnInitialUpdate() {}

void CVentilSelezione::InitTesti() {}

void CVentilSelezione::RiempiProduttori(short) {}

void CVentilSelezione::RiempiSerie() {}

QString CVentilSelezione::GetTestoModello(const infoFunzionamento&) const {
    return {};
}

void CVentilSelezione::OnCambioOpzione(int, int) {}

void CVentilSelezione::OnCambioProduttore(bool) {}

void CVentilSelezione::OnKillFocusPercentuale() {}

void CVentilSelezione::OnCambioZWall() {}

void CVentilSelezione::OnInverti() {}

void CVentilSelezione::OnPMBlue() {}

void CVentilSelezione::OnGrafico() {}

void CVentilSelezione::OnUpdate(long, CHintObj*) {}

void CVentilSelezione::RegolaResetZWall() {}

void CVentilSelezione::RegolaVisibilitaZWall() {}

void CVentilSelezione::Regola217e211() {}

void CVentilSelezione::Regola209e186() {}

void CVentilSelezione::Regola176(int) {}

} // namespace zan
