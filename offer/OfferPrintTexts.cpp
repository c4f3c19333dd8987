// The texts of the report layouts' field codes.
#include "offer/Offer.h"

namespace zan {

void COffer::FillStampaOfferta(int, const QString&, QString& valore, int*) {
    valore.clear();
}

void COffer::GetRigaPrezzoExtra(QString& testo, int, const QString*) {
    testo.clear();
}

int COffer::GetExtraLunghezzaModulo() const {
    return 0;
}

double COffer::GetValoreRecuperoPosRipresa(bool, const QString&) {
    return 0;
}

} // namespace zan
