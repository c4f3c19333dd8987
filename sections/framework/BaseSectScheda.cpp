// The section's specification text for the word processor's offer document.
#include "sections/framework/BaseSect.h"
#include "sections/framework/OfferDocument.h"

namespace zan {

bool CBaseSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!word) return false;
    word->FiltraCapitolati(QString());
    word->FiltraCapitolati(QStringLiteral("IDSEZIONE = %1").arg(tipo));
    if (!documento) documento = word->InsertCapitolato(IdSezione);
    if (!documento) return false;
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    word->ReplaceTesto(*documento, IdSezione, this);
    documento->CopiaTutto();
    documento->ChiudiSenzaSalvare();
    return true;
}

} // namespace zan
