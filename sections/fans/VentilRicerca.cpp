// The selection run, the first maker's search and its filter table, the ErP
// figure and the recalculation with clean filters.
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

void CVentilSelezione::OnCalcola() {}

bool CVentilSelezione::IsEsclusoVentilatore(const QString&) const {
    return false;
}

QString CVentilSelezione::GetSerieComefri(const QString&) const {
    return {};
}

void CVentilSelezione::CalcolaErP(infoFunzionamento*, bool) {}

void CVentilSelezione::RicalcolaPotenza() {}

} // namespace zan
