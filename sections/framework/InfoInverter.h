#pragma once
// One row of the machines database's INVERTER table: an inverter (TIPO 1)
// of a fan section or an isolator switch (TIPO 2) of a fan section or an
// electric heater. The rows are read by column number; KWMAX (the rated
// power limit) and TIPO are queried by name.
#include <QString>

namespace zan {

namespace db {
class Database;
}

struct infoInverter {
    int IdInverter = -1;     // column 1
    double KwInverter = 0;   // column 2
    double KwInverter2 = 0;  // column 3
    int ValoreInverter4 = 0; // columns 4 to 6: the fan section's
    int ValoreInverter5 = 0;
    int ValoreInverter6 = 0;
    QString CodiceInverter = QStringLiteral("-1"); // column 7: the price code
    int IdDescrInverter = 0;                       // column 8: text id of the description
    QString DescrInverter;                         // column 9
    int FlagInverter = 1;                          // not read from the table
    QString TestoInverter2;                        // the fan section's

    infoInverter() { Reset(); }
    // The values of no row: id -1, the numbers 0, the price code "-1", the
    // flag 1, the texts empty.
    void Reset();
};

// The kinds of INVERTER rows (column TIPO).
enum class GenereInverter : int { Inverter = 1, Sezionatore = 2 };

enum class EsitoInverter {
    Trovato,  // the record holds the row
    Nessuno,  // no row of the kind reaches the power
    ErroreDb, // the query could not run (the record stays reset)
};

// The row of the kind with the smallest KWMAX not below kw (columns 1, 2,
// 3, 7, 8 and 9 into the record, as the isolator switch reads them; the
// fan's inverter also reads 4 to 6). The record is reset first.
EsitoInverter CercaInverter(const db::Database& macchine, double kw, GenereInverter tipo,
                            infoInverter& record, bool conValoriVentilatore = false);

} // namespace zan
