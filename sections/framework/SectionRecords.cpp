/*
 * Computes a price item's amount and fills or copies bill-of-materials elements, keeping their
 * link and flag fields consistent.
 */
#include "sections/framework/SectionRecords.h"

#include "foundation/util/Numbers.h"

namespace zan {

COleCurrency priceInfo::Importo() const {
    // Exactly one unit returns the unit price as it stands, without going through ScaleCurrency.
    if (quantita == 1.0) return prezzoUnitario;
    COleCurrency out;
    return ScaleCurrency(out, quantita, prezzoUnitario);
}

priceInfo& priceInfo::SetPrezzo(const COleCurrency& prezzo) {
    prezzoUnitario = prezzo;
    linkDiBa = -1;
    short18 = 0;
    if (quantita == 0) quantita = 1;
    return *this;
}

void elemdistbase::Set(int tipoPrezzo_, int categoria_, const QString& testo10_, int tipoSezione_,
                       int idOfferRighe_, const QString& descrizione_, double quantita_,
                       const QString& unitaMisura_, const COleCurrency& prezzo_,
                       const QString& codiceArticolo_, const QString& nomeSezione_,
                       const QString& codicePrezzo_, short posizione_, double pesoUnitario_) {
    // Clears fields that have no parameter, such as testo16 and currency27, when an element is
    // reused. The text and price arguments are references, so they must not refer to this
    // element's own fields, which are emptied here before being read.
    Reset();
    tipoPrezzo = tipoPrezzo_;
    categoria = categoria_;
    testo10 = testo10_;
    tipoSezione = tipoSezione_;
    idOfferRighe = idOfferRighe_;
    descrizione = descrizione_;
    quantita = quantita_;
    unitaMisura = unitaMisura_;
    prezzoUnitario = prezzo_;
    codiceArticolo = codiceArticolo_;
    nomeSezione = nomeSezione_;
    codicePrezzo = codicePrezzo_;
    posizione = posizione_;
    pesoUnitario = pesoUnitario_;
    // Set leaves intero11 at -1, whereas a default element has 0.
    intero3 = intero11 = intero17 = -1;
    short25 = -1;
    usato = false;
    byte21 = true;
    byte22 = false;
    double23 = 1.0;
}

elemdistbase elemdistbase::Copia() const {
    elemdistbase c = *this;
    c.byte21 = true;
    c.byte22 = false;
    return c;
}

} // namespace zan
