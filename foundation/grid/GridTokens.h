#pragma once
// The token language of data-sheet layouts: cells of a layout hold fixed
// texts and two-character tokens that a section replaces by its labels and
// values. FillTokens visits every cell, asks the source for each token's
// text and drops the rows that came out empty.
//
// Tokens, handled in this order in one cell ("id" is a decimal integer read
// as the C library reads it, right after the token):
//   /i     starts a compacted column at this cell
//   /e     ends the compacted column
//   /n     the cell may vanish: its row becomes removable
//   /v id  the cell's value becomes Valore (the row becomes removable)
//   /a id  the cell's value becomes ValoreA (the row becomes removable)
//   /d id  the cell's value becomes Etichetta
//   /t id  the cell's value becomes Titolo
//   /b name  the cell becomes a picture cell of that file
//   /G     the cell becomes the section's chart cell (Grafico)
// A row that became removable is deleted when no cell kept it: a cell keeps
// its row unless it may vanish and its new text is empty (left-trimmed for
// /v and /a). In a compacted column a cell with text moves up to the first
// free row of the column (the cell it left gets a single blank). A token
// without its id is passed over and logged.
#include "foundation/grid/CoreGrid.h"

#include <QString>

namespace zan {

// Cell control ids of the report's data sheets.
inline constexpr int kControlloImmagine = 59144; // picture
inline constexpr int kControlloDisegno = 59145;  // drawing
inline constexpr int kControlloGrafico = 59148;  // fan chart

class ITokenSorgente {
public:
    virtual ~ITokenSorgente() = default;
    virtual void Valore(int id, const QString& cell, QString& out) = 0;    // /v
    virtual void ValoreA(int id, const QString& cell, QString& out) = 0;   // /a
    virtual void Etichetta(int id, const QString& cell, QString& out) = 0; // /d
    virtual void Titolo(int id, const QString& cell, QString& out) = 0;    // /t
    // /G: the control and value the chart cell gets.
    virtual void Grafico(CCoreGrid& grid, int row, int col, int& control, QString& value) {
        control = kControlloGrafico;
        value.clear();
    }
};

// Replaces the tokens of every cell; answers the number of rows deleted
// (-1 for a grid without a layout).
int FillTokens(CCoreGrid& grid, ITokenSorgente& source);

} // namespace zan
