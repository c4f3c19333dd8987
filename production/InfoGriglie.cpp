// The production-information form's two grids: the sections grid with its
// lengths, heights and button cells, and the omega grid of every wall with
// the edits written back into the unit and the profiles that follow a move.
#include "production/InfoProduzione.h"

#include "offer/Offer.h"

namespace zan {

void CProduzioneInfoModel::LayoutGriglie(double scala) {
    m_dScala = scala;
}
void CProduzioneInfoModel::FillSezioniGrid() {}
void CProduzioneInfoModel::ReadSezioniGrid(bool, bool) {}
void CProduzioneInfoModel::FillOmegaGrid(int) {}
void CProduzioneInfoModel::ReadOmegaGrid() {}
void CProduzioneInfoModel::ApplyOmegaGrid(bool) {}
void CProduzioneInfoModel::SortAndApplyOmegas() {}
void CProduzioneInfoModel::MoveOmega(infoOmega&, int, int, double, double, bool) {}
bool CProduzioneInfoModel::AdjustPanelsForOmega(const infoOmega&, int, int, double, double) {
    return false;
}
void CProduzioneInfoModel::RefreshOmegaRow(const infoOmega&, int, int) {}
void CProduzioneInfoModel::AddOmegaOnPanel(bool, bool) {}
void CProduzioneInfoModel::AddOmegaRing() {}
void CProduzioneInfoModel::OnAggiungiOmegaVerticale() {}
void CProduzioneInfoModel::OnEliminaOmega() {}
long CProduzioneInfoModel::OnFineModificaCella(long, long) {
    return 0;
}
long CProduzioneInfoModel::OnClickCella(long, long) {
    return 1;
}
void CProduzioneInfoModel::FillValoriFiltri() {}

} // namespace zan
