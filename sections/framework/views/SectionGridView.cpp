#include "sections/framework/views/SectionGridView.h"

#include <QApplication>
#include <QHeaderView>

namespace zan {

bool CCustomCellTipPlugin::NeedShowTip(int row, int col) {
    return grid::CellTipPlugin::NeedShowTip(row, col);
}

QRect CCustomCellTipPlugin::CalcTipRect(int row, int col) {
    return grid::CellTipPlugin::CalcTipRect(row, col);
}

bool CCustomCellTipPlugin::OnShowTip(int row, int col) {
    grid::CellTipPlugin::OnShowTip(row, col);
    return true;
}

CSectionGrid::CSectionGrid(QWidget* parent) : CGenGridWnd(parent), model_(param()) {
    model_.parent = dynamic_cast<CMessageTarget*>(parent);
    gridModel()->setStyleHook([this](int r, int c, grid::CellStyle& s) { model_.StileCella(r, c, s); });
    model_.redrawCell = [this](int row) { gridModel()->refreshCell(row, CSectionGridModel::ColValore); };
    model_.commitEdit = [this] {
        // The editor of the current cell, if any, writes its value first.
        QWidget* editor = QApplication::focusWidget();
        if (state() == QAbstractItemView::EditingState && editor && editor->parentWidget() == viewport())
            commitData(editor);
    };
    connect(this, &grid::GridTableView::dropListChanged, this,
            [this](int row, int col) { model_.OnSceltaLista(row, col); });
    connect(this, &grid::GridTableView::checkBoxChanged, this,
            [this](int row, int col) { model_.OnCheckCambiato(row, col); });
    connect(gridModel(), &QAbstractItemModel::modelReset, this, [this] { mostraRighe(); });
    // A click on a value opens its list (a check box toggles by itself).
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (gridModel()->flags(i) & Qt::ItemIsEditable) edit(i);
    });
}

double CSectionGrid::Scala() const {
    return grid::ScaleFactor(dpi_ > 0 ? dpi_ : logicalDpiY());
}

bool CSectionGrid::OnLButtonDblClkRowCol(int, int) {
    return true;
}

void CSectionGrid::mostraRighe() {
    // Only the value column shows, and not the hidden options; a reset of the
    // view's model (every redraw) shows all again, so this follows each one.
    for (int c = 2; c <= CSectionGridModel::kColonne; ++c)
        setColumnHidden(c - 1, true);
    for (int r = 1; r <= param().rowCount(); ++r)
        setRowHidden(r - 1, model_.IsRigaNascosta(r));
}

void CSectionGrid::ImpostaGriglia(int columnWidth) {
    const double f = Scala();
    if (!tips_) tips_ = new CCustomCellTipPlugin(this);
    model_.Imposta(columnWidth, f);
    verticalHeader()->hide();
    horizontalHeader()->setFixedHeight(param().rowHeight(0));
    horizontalHeader()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Redraw();
    larghezza_ = columnWidth;
    // With loading off (the page loads the rows itself later) the rows are
    // not known yet: the grid is fitted to them when they come.
    adatta(model_.loaded);
}

void CSectionGrid::adatta(bool righeNote) {
    if (larghezza_ < 0) return;
    int height = 0;
    for (int r = 0; r <= param().rowCount(); ++r)
        height += param().rowHeight(r);
    // Fixed, so that the page's layout keeps the size rather than stretching the grid.
    setFixedSize(int((larghezza_ + 1) * Scala()), height + 4);
    if (!righeNote) return;
    if (param().rowCount() == 0 || param().colCount() == 0) {
        hide();
        vuota_ = true;
    } else if (vuota_) {
        show();
        vuota_ = false;
    }
}

void CSectionGrid::LoadAccessori(bool mapsOnly) {
    model_.LoadAccessori(mapsOnly);
    if (mapsOnly) return;
    Redraw();
    if (model_.loaded) adatta(true);
}

void CSectionGrid::UpdateValoriAccessori() {
    model_.UpdateValoriAccessori();
    viewport()->update();
}

void CSectionGrid::ApplicaRiga(int row, bool notify) {
    model_.ApplicaRiga(row, notify);
}

int CSectionGrid::ApplicaRighe() {
    return model_.ApplicaRighe();
}

void CSectionGrid::SetTitolo(const QString& text) {
    model_.SetTitolo(text);
    horizontalHeader()->viewport()->update();
}

void CSectionGrid::BloccaAccessorio(int optionId, int owner) {
    model_.BloccaAccessorio(optionId, owner);
}

void CSectionGrid::SbloccaAccessorio(int optionId, int owner) {
    model_.SbloccaAccessorio(optionId, owner);
}

int CSectionGrid::SetValoreAccessorio(int optionId, int valueId) {
    return model_.SetValoreAccessorio(optionId, valueId);
}

} // namespace zan
