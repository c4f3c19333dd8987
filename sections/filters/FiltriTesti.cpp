// Filter report texts and prices: the nine price items, the component
// grid, the technical texts, the production worksheet and labour hours.
#include "sections/filters/Filtri.h"

namespace zan {

void CFiltri::BuildPrezzi() {}
void CFiltri::FillDatiComponenti(CCoreGrid*) {}
void CFiltri::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
}
void CFiltri::OnCodiceDiBa(Worksheet*) {}
double CFiltri::GetOre() {
    return CBaseSect::GetOre();
}

} // namespace zan
