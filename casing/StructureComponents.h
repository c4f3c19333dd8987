#pragma once
// One structure component of the casing (a row of [COMPONENTI STRUTTURA]:
// profiles, panels, corners, gaskets, base-frame parts, sheets), as the
// unit and each module keep it. The readers of the table are COffer's
// ReadComponenteStruttura and LoadPrezzoProfilo (StructureComponents.cpp).
#include "foundation/util/Currency.h"

#include <QString>
#include <array>

namespace zan {

struct infoCompStrut {
    QString Descrizione;                 // column 16
    QString Codice;                      // column 3 (CODICE)
    QString UnitaMisura, Testo2, Testo3; // the third is emptied by the structure load of product line 2
    QString Testo4;
    double Peso = 0;                 // column 7: kg per metre, per square metre or per piece
    double Valore1 = 0, Valore2 = 0; // columns 12 and 13
    double Quantita = 0;
    std::array<double, 24> Tempi{}; // labour times, copied into the unit's component-time table
    COleCurrency Prezzo;            // column 15
    COleCurrency Prezzo2;           // column 17
    int Intero1 = 0;
    int Intero2 = 0;             // -1 for product line 2
    std::array<int, 3> Figure{}; // columns 4, 5 and 6
    short Tipo = 0;              // column 2 (TIPOCOMP)
    short TipoExtra = 0;         // column 14
    unsigned char Flag1 = 0;
    int Intero3 = 0;
    short Valore3 = 0;
    QString Testo5;
    unsigned char Flag2 = 0;
    short Valore4 = 0;
    int Intero4 = 0;
    // The code has no row: no price (both prices the not-calculated amount)
    // and none of the row's figures. Set by LoadPrezzoProfilo, cleared by a
    // row read.
    bool Mancante = false;
};

} // namespace zan
