// The technical description, the sheet-metal text, the data sheet and the
// damper captions of a heat-recovery section.
#include "sections/recovery/RecuperatoreSect.h"

namespace zan {

void CRecuperatoreSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    CBaseSect::GetDescrizioneTecnica(id, cell, out);
}

void CRecuperatoreSect::GetTestoLamiere(CCoreGrid* grid) {
    CBaseSect::GetTestoLamiere(grid);
}

bool CRecuperatoreSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

QString CRecuperatoreSect::GetCodiceExtra(int n) const {
    return CBaseSect::GetCodiceExtra(n);
}

} // namespace zan
