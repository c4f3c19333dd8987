// The damper box's words in documents: the value tokens of its data grid,
// its short description and its tender text.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

void CCamereMiscela::GetDescrizioneTecnica(int, const QString&, QString& out) {
    out = QStringLiteral(" ");
}

void CCamereMiscela::GetDescrizioneBreve(QStringList& lines) {
    CBaseSectGrid::GetDescrizioneBreve(lines);
}

bool CCamereMiscela::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CBaseSectGrid::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
