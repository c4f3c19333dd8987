#pragma once
// CGXGridWndRec: the result grid of the heat-exchanger forms (the rotary
// wheel's, later the plate's). Column 1 holds a check box per row; ticking
// one ticks that row alone, remembers it and tells the grid's form which
// candidate the row shows (message 1042, wParam the integer of column 8 of
// that row, lParam 0). A click on any other column changes nothing.
//
// The widths of the columns are kept in the profile under a section of the
// form's own ("RecuperatoreRot" for the wheel): "ZVER" 1 says they are
// stored, "C<i>" holds column i. Widths are pixels at 96 dots per inch and
// are scaled by the screen's pixels per inch / 96.
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/MessageBus.h"

#include <memory>
#include <set>
#include <vector>

namespace zan {

class Profile;

class CGXGridWndRec : public grid::GridTableView {
    Q_OBJECT
public:
    static constexpr int kColSpunta = 1, kColCandidato = 8;

    explicit CGXGridWndRec(QWidget* parent = nullptr);
    ~CGXGridWndRec() override;

    grid::GridParam& param() { return *param_; }
    // Where message 1042 goes (the form).
    void SetDestinatario(CMessageTarget* target) { destinatario_ = target; }

    // The click on the control of cell (row, col) in grid numbers: column 1
    // ticks that row alone and sends 1042; false (nothing changed) elsewhere
    // or on a row that is not there.
    bool OnClickedButtonRowCol(int row, int col);
    // The candidate index of the row last ticked (0 before any).
    int RigaSpuntata() const { return spuntata_; }

    // The scale of the widths: the screen's pixels per inch / 96, or the
    // value given here (0: the screen's again).
    void SetPixelPerPollice(int dpi) { dpi_ = dpi; }
    double Scala() const;
    int Scalato(int larghezza) const;

    // Hidden columns (shown with no width).
    void NascondiColonna(int col, bool nascosta = true);
    bool IsColonnaNascosta(int col) const { return nascoste_.count(col) != 0; }
    // The grid's content, sizes and hidden columns shown again.
    void Aggiorna();

    // The widths at set-up (cols columns after column 0): stored ones from the
    // profile section when its "ZVER" is 1 (column `minima` at least 50
    // scaled; -1 none), else 50 scaled for every column, written to the
    // profile with "ZVER" 1. A null profile gives 50 scaled.
    static std::vector<int> LarghezzeIniziali(Profile* profilo, const QString& sezione, int colonne,
                                              double scala, int minima);
    void ApplicaLarghezze(const std::vector<int>& larghezze);
    // The widths back to the profile ("C0" .. "C<cols>").
    void SalvaLarghezze(Profile* profilo, const QString& sezione) const;

private:
    std::unique_ptr<grid::GridParam> param_;
    CMessageTarget* destinatario_ = nullptr;
    std::set<int> nascoste_;
    int spuntata_ = 0;
    int dpi_ = 0;
    bool occupata_ = false;
};

} // namespace zan
