// The production-information form's structure commands: the module-length
// check and structure recalculation, standard omegas and lengths, the unit
// and module size changes and the length changes of a module.
#include "production/InfoProduzione.h"

#include "offer/Offer.h"

namespace zan {

void CProduzioneInfoModel::RecalcStructure() {}
bool CProduzioneInfoModel::ApplyStructureChanges(bool, bool) {
    return false;
}
void CProduzioneInfoModel::CopyModuleLayout() {}
void CProduzioneInfoModel::RefreshSectionHeights() {}
void CProduzioneInfoModel::OnRicalcoloStruttura() {}
void CProduzioneInfoModel::OnOmegaStandard() {}
void CProduzioneInfoModel::OnLunghezzeStandard() {}
void CProduzioneInfoModel::OnModificaDimensioni() {}
void CProduzioneInfoModel::OnApplicaLunghezze() {}
void CProduzioneInfoModel::OnDimModulo() {}

} // namespace zan
