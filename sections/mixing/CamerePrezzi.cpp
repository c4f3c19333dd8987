// The damper box's price items, labour, component rows of the price detail
// and the production worksheet's cells.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

void CCamereMiscela::BuildPrezzi() {}

void CCamereMiscela::AddPrezziSerranda(CCamereMiscela*, const std::vector<priceInfo>&) {}

void CCamereMiscela::AddPrezziGiuntoGriglia(CCamereMiscela*, const std::vector<priceInfo>&) {}

double CCamereMiscela::GetOre() {
    return CBaseSectGrid::GetOre();
}

void CCamereMiscela::OnCodiceDiBa(Worksheet* foglio) {
    CBaseSectGrid::OnCodiceDiBa(foglio);
}

void CCamereMiscela::FillDatiComponenti(CCoreGrid* grid) {
    FillDatiComponentiBase(grid);
}

void CCamereMiscela::FillAccessoriSerranda(CCamereMiscela*, CCoreGrid*, int&) {}

void CCamereMiscela::FillAccessoriCamera(CCamereMiscela*, CCoreGrid*, int&) {}

} // namespace zan
