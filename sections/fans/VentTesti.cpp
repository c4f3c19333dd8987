// The fan section's report texts: value tokens, short description,
// component and price-detail rows, and the specification text.
#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::GetDescrizioneBreve(QStringList& lines) {
    CBaseSect::GetDescrizioneBreve(lines);
}
void CVentMandata::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    CBaseSect::GetDescrizioneTecnica(id, cell, out);
}
void CVentMandata::FillDatiComponenti(CCoreGrid* grid) {
    CBaseSect::FillDatiComponenti(grid);
}
bool CVentMandata::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
