#pragma once
// The word processor's offer document as the sections see it when they write
// their tender texts into it: the tender document of a
// section type, opened from the tender-text rows, its placeholders
// filled for a section, its whole text copied for the offer document and
// the document closed. The offer-document code implements both interfaces;
// the tests record the calls.
#include <QString>

namespace zan {

class CBaseSect;

// The tender document of one section type, open in the word processor.
class CDocumentoCapitolato {
public:
    virtual ~CDocumentoCapitolato() = default;
    // Makes the document the active one.
    virtual void Attiva() = 0;
    // Clears the formatting of the find object of the word processor's selection.
    virtual void AzzeraFormatoRicerca() = 0;
    // Selects the whole text and copies it to the clipboard.
    virtual void CopiaTutto() = 0;
    // Closes the document without saving it; the document is then gone.
    virtual void ChiudiSenzaSalvare() = 0;
    // Replaces the placeholder "[key]" of the document by the value (the
    // placeholders a section fills itself, beside those of the text rows).
    virtual void SostituisciSegnaposto(int chiave, const QString& valore) = 0;
};

// The word processor holding the offer document.
class CDocumentoWord {
public:
    virtual ~CDocumentoWord() = default;
    // Sets the filter of the tender-text rows ("" none); the rows
    // then start at the first row of the filter.
    virtual void FiltraCapitolati(const QString& filtro) = 0;
    // Opens the tender document of a section type; null when the
    // type has none. The document stays the word processor's.
    virtual CDocumentoCapitolato* InsertCapitolato(int idSezione) = 0;
    // Replaces the placeholders "[n]" of the document with the section's
    // texts, by the tender-text rows from the current one on; false
    // when a row needs a section that is missing.
    virtual bool ReplaceTesto(CDocumentoCapitolato& documento, int idSezione, CBaseSect* sezione) = 0;
};

} // namespace zan
