// The production-information form's save and load of the unit row's stored
// production data: the form's steps around the offer's save and load.
#include "production/InfoProduzione.h"

#include "offer/Offer.h"

namespace zan {

bool CProduzioneInfoModel::SaveEsecutivo() {
    return false;
}
bool CProduzioneInfoModel::LoadEsecutivo() {
    return false;
}

} // namespace zan
