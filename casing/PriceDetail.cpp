// The price-detail grid of a detailed pricing and its dump files.
#include "foundation/grid/CoreGrid.h"
#include "offer/Offer.h"

namespace zan {

std::unique_ptr<CCoreGrid> COffer::CreaGrigliaPrezzi() {
    return std::make_unique<CCoreGrid>();
}

void COffer::ChiudiGrigliaPrezzi(CCoreGrid&) {}

QString COffer::GetNomeFileDump(bool gridFile) const {
    return (IDOffer == -1 ? QStringLiteral("offerdmp") : QString::number(IDOffer)) +
           (gridFile ? QStringLiteral(".ogl") : QStringLiteral(".txt"));
}

QString COffer::GetCartellaDump() const {
    return QString();
}

bool COffer::SaveDettaglioDump(CCoreGrid&) {
    return false;
}

bool COffer::SaveDettaglioPrezzi(int) {
    return false;
}

} // namespace zan
