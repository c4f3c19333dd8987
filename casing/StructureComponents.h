#pragma once
// One structure component of the casing (a row of [COMPONENTI STRUTTURA]:
// profiles, panels, corners, gaskets, base-frame parts, sheets), as the
// unit and each module keep it. The readers of the table are COffer's
// ReadComponenteStruttura and LoadPrezzoProfilo (StructureComponents.cpp).
#include "foundation/util/Currency.h"

#include <QString>
#include <array>
#include <cstdint>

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

// An automation argument as the automation layer passes it: its variant
// type and, for an error value, the error code.
struct VarianteAutomazione {
    std::uint16_t tipo = 0;
    std::int32_t codice = 0;
};
inline constexpr std::uint16_t kVtError = 10;                                  // VT_ERROR
inline constexpr std::int32_t kParametroNonTrovato = std::int32_t(0x80020004); // DISP_E_PARAMNOTFOUND
// The value that marks an omitted optional argument of an automation call.
VarianteAutomazione MakeVariantOmesso();
// 0 whatever the material and the three values (the production views test
// it for being above 0).
double GetValoreZero(int materiale, double valore1, double valore2, double valore3);

} // namespace zan
