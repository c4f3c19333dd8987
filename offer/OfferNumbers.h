#pragma once
// The numbers (PROGR) of the offers of a year: the largest one stored, the
// number a new offer takes at its save and the one proposed for an imported
// offer.
#include "platform/db/ErrorInfo.h"

#include <QVariant>

namespace zan {

namespace db {
class Database;
}

// The largest number of a year's offers, as stored.
struct ProgrMassimo {
    enum Stato {
        NonLetto, // the offers could not be read (risultato holds the code)
        Nessuno,  // the year has no offer
        Letto,    // valore holds it
        NonIntero // a stored value that is no 64-bit whole number (memorizzato holds it)
    };
    Stato stato = NonLetto;
    qint64 valore = 0;
    QVariant memorizzato;
    db::HResult risultato = db::kOk;
};
ProgrMassimo LeggiProgrMassimo(const db::Database& offerte, int anno);

// The number a new offer takes at its save: one above the year's largest,
// 1 for a year without offers or offers that cannot be read.
qint64 ProgrNuovaOfferta(const ProgrMassimo& massimo);
// The number proposed for an offer imported in the year: one above the
// year's largest, a largest below 0 or above 10000 (or one that is no whole
// number) counting as 0; 1 for a year without offers, 0 when the offers
// cannot be read.
short ProgrOffertaImportata(const ProgrMassimo& massimo);
short ProgrOffertaImportata(const db::Database& offerte, int anno);

} // namespace zan
