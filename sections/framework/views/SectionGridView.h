#pragma once
// CSectionGrid: the option grid of the section form views, a one-column
// grid of the section's options with their values in drop-down lists and
// check boxes. The rules live in CSectionGridModel; the window shows its
// grid, routes the user's choices to it and sizes itself for the screen.
#include "foundation/grid/views/GenGridWnd.h"
#include "platform/grid/views/CellTips.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionGrid.h"

namespace zan {

class CBaseSect;

// The grid's cell tips: the whole text of a cell too narrow for it.
class CCustomCellTipPlugin : public grid::CellTipPlugin {
    Q_OBJECT
public:
    explicit CCustomCellTipPlugin(grid::GridTableView* view) : grid::CellTipPlugin(view, 500) {}
    bool NeedShowTip(int row, int col) override;
    QRect CalcTipRect(int row, int col) override;
    bool OnShowTip(int row, int col) override;
};

class CSectionGrid : public CGenGridWnd, public IGrigliaPagina {
    Q_OBJECT
public:
    explicit CSectionGrid(QWidget* parent = nullptr);

    CSectionGridModel& model() { return model_; }
    const CSectionGridModel& model() const { return model_; }
    // The section shown (not owned); set before ImpostaGriglia.
    void SetSection(CBaseSect* section) { model_.section = section; }
    CBaseSect* section() const { return model_.section; }
    // Where message 1030 goes (the hosting view); the parent widget when it
    // is a message target and nothing else was set.
    void SetDestinatario(CMessageTarget* target) { model_.parent = target; }

    // Sets the grid up for the screen (the views pass 400) and loads the
    // rows; a section type without options hides the grid.
    void ImpostaGriglia(int columnWidth);
    // The screen scale factor of this window, from its screen's pixels per
    // inch or from the value given here (0: the screen's again).
    double Scala() const;
    void SetPixelPerPollice(int dpi) { dpi_ = dpi; }

    void LoadAccessori(bool mapsOnly);
    void UpdateValoriAccessori() override;
    void ApplicaRiga(int row, bool notify);
    int ApplicaRighe() override;
    void SetTitolo(const QString& text);
    void BloccaAccessorio(int optionId, int owner) override;
    void SbloccaAccessorio(int optionId, int owner) override;
    int SetValoreAccessorio(int optionId, int valueId) override;
    QString GetTestoCella(int row, int column) const override { return model_.GetTestoCella(row, column); }
    void Ridisegna() override { Redraw(); }

    CCustomCellTipPlugin* tips() const { return tips_; }

    // Column sorting is off in this grid.
    bool OnLButtonDblClkRowCol(int row, int col) override;

private:
    void mostraRighe();
    // The window's size for its rows; once the rows are known, hidden while
    // there are none.
    void adatta(bool righeNote);

    CSectionGridModel model_;
    CCustomCellTipPlugin* tips_ = nullptr;
    int dpi_ = 0;
    int larghezza_ = -1; // the column width given to ImpostaGriglia
    bool vuota_ = false; // hidden for having no rows
};

} // namespace zan
