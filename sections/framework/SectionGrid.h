#pragma once
// The rules of the section option grid, without widgets: one row per option
// of the section type, its chosen value in a drop-down list or a check box,
// the row locks that other options' values set with their owners, and the
// writing of the rows back into the section's option maps. The option grid
// widget shows the grid this model fills and forwards the user's choices.
//
// Columns (from 1): 1 chosen value id, 2 option id, 3 option kind (1 check
// box), 4 lock ("1"/"0"), 5 VAL1 of the default value, 6 unused, 7 the
// option whose value locked the row ("0" none). Row 0 is the caption.
//
// The grid shows the section's maps as they stand: a section whose maps are
// empty gets them from the catalogue (CBaseSect::CaricaAccessoriCatalogo,
// each option at its default); a section already loaded keeps its choices.
#include "platform/grid/GridModel.h"
#include "platform/ui/MessageBus.h"

#include <QString>
#include <functional>
#include <map>
#include <set>

namespace zan {

class CBaseSect;

class CSectionGridModel {
public:
    enum Colonna { ColValore = 1, ColAccessorio, ColTipo, ColBlocco, ColVal1, ColLibera, ColProprietario };
    static constexpr int kColonne = 7;
    // The message the grid's parent gets after the user changed an option
    // (wParam row, lParam column).
    static constexpr unsigned kMsgValoreCambiato = 1030;

    explicit CSectionGridModel(grid::GridParam& grid) : grid_(grid) {}

    bool loaded = false;          // rows built: the per-cell styles apply
    bool loadEnabled = true;      // LoadAccessori does nothing while false
    CBaseSect* section = nullptr; // not owned
    CMessageTarget* parent = nullptr;
    // Set by the widget: commit the cell being edited; redraw a value cell.
    std::function<void()> commitEdit;
    std::function<void(int row)> redrawCell;

    grid::GridParam& grid() { return grid_; }
    const grid::GridParam& grid() const { return grid_; }

    // Columns, standard style, sizes for the scale factor, the caption, then
    // the rows (LoadAccessori(false)).
    void Imposta(int columnWidth, double scale);
    void LoadAccessori(bool mapsOnly);
    void UpdateValoriAccessori();
    void ApplicaRiga(int row, bool notify);
    // Writes every row back into the section. A row the user left alone
    // whose option the model has changed since takes the section's value
    // first: the write-back never puts back a value the section no longer holds.
    int ApplicaRighe();
    void SetTitolo(const QString& text);
    void BloccaAccessorio(int optionId, int owner);
    void SbloccaAccessorio(int optionId, int owner);
    // 0 when the option has a row, else the row count.
    int SetValoreAccessorio(int optionId, int valueId);
    QString GetTestoCella(int row, int column) const;
    // A cell read as a whole number; a non-numeric cell reads 0.
    int GetValoreCella(int row, int column) const;
    // The row of an option; 0 when none.
    int TrovaRiga(int optionId) const;
    bool IsRigaNascosta(int row) const { return hidden_.count(row) != 0; }
    bool IsBloccata(int row) const { return GetValoreCella(row, ColBlocco) == 1; }

    // The three looks of a value row.
    enum class Stile { Bloccata, Default, Cambiata };
    Stile StileRiga(int row) const;
    // Lays the row's look over a cell's style (rows 1 and up, once loaded).
    void StileCella(int row, int col, grid::CellStyle& style) const;

    // The user chose an entry of a drop-down list, or ticked a check box.
    void OnSceltaLista(int row, int col);
    void OnCheckCambiato(int row, int col);

    // The rows as text, one line per row: columns 1 to 7 separated by " | ",
    // hidden rows marked.
    QString Dump() const;

private:
    void SetCella(int row, int col, const QString& v) { grid_.SetValue(row, col, v); }
    void Redraw(int row) {
        if (redrawCell) redrawCell(row);
    }
    // The option ids of a ";"-separated list, up to the first 0 or empty
    // item; none unless the first item is above 0.
    static std::vector<int> Ids(const QString& list);

    grid::GridParam& grid_;
    std::set<int> hidden_;
    std::map<int, bool> printAlways_; // by row
    std::set<int> applying_;          // rows being applied (a lock cycle stops here)
    // By row: the value the row and the section last agreed on (read from
    // the section or written into it).
    std::map<int, int> concordi_;
    void CommitEdit();
};

} // namespace zan
