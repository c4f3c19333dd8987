// The second maker's requests and replies, and the catalogue completion of
// a chosen fan.
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

const infoFunzionamento* CVentilSelezione::CercaModelloZiehl(double, const QString&) {
    return nullptr;
}

bool CVentilSelezione::CercaVentilatoriZiehl(double, const QString&) {
    return false;
}

bool CVentilSelezione::LeggiDatiZiehl(infoFunzionamento&, const QString&) {
    return false;
}

bool CVentilSelezione::CompletaDatiZiehl() {
    return false;
}

bool CVentMandata::GetGraficoZiehl(QString& file) {
    file.clear();
    return false;
}

} // namespace zan
