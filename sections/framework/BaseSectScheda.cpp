// The section's tender text for the word processor's offer document.
#include "sections/framework/BaseSect.h"
#include "sections/framework/OfferDocument.h"

namespace zan {

bool CBaseSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!word) return false;
    // The rows of the document's id: the id given (a fan's plug-fan document),
    // else the section's own type. The offer asks with 0, which names the
    // general part: a kind that opened its document itself would otherwise
    // get the general part's rows and keep its own placeholders.
    const int id = tipo > 0 ? tipo : IdSezione;
    word->FiltraCapitolati(QString());
    word->FiltraCapitolati(QStringLiteral("IDSEZIONE = %1").arg(id));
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
