#include "platform/grid/views/GridTableView.h"

#include <QFont>
#include <QHeaderView>

namespace zan::grid {

GridTableModel::GridTableModel(GridParam* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

void GridTableModel::setGrid(GridParam* grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void GridTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

void GridTableModel::refreshCell(int row, int col) {
    if (row >= 1 && col >= 1) {
        const QModelIndex i = index(row - 1, col - 1);
        Q_EMIT dataChanged(i, i);
    }
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return grid_ && !parent.isValid() ? grid_->rowCount() : 0;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return grid_ && !parent.isValid() ? grid_->colCount() : 0;
}

QVariant GridTableModel::styleData(int row, int col, int role) const {
    const CellStyle s = grid_->composedStyle(row, col);
    switch (role) {
    case Qt::FontRole: {
        QFont f(s.fontFace.value_or(QStringLiteral("Arial")));
        f.setPointSizeF(s.fontSize.value_or(8));
        f.setBold(s.fontWeight.value_or(400) >= 700);
        f.setItalic(s.italic.value_or(false));
        f.setUnderline(s.underline.value_or(false));
        return f;
    }
    case Qt::BackgroundRole:
        return s.interior ? QVariant(*s.interior) : QVariant();
    case Qt::ForegroundRole:
        return s.textColor ? QVariant(*s.textColor) : QVariant();
    case Qt::TextAlignmentRole: {
        int a = s.hAlign == HAlign::Center  ? Qt::AlignHCenter
                : s.hAlign == HAlign::Right ? Qt::AlignRight
                                            : Qt::AlignLeft;
        a |= s.vAlign == VAlign::Top      ? Qt::AlignTop
             : s.vAlign == VAlign::Bottom ? Qt::AlignBottom
                                          : Qt::AlignVCenter;
        return a;
    }
    default:
        return {};
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) return {};
    const int r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return grid_->value(r, c);
    return styleData(r, c, role);
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!grid_ || !index.isValid() || role != Qt::EditRole) return false;
    if (!grid_->SetValue(index.row() + 1, index.column() + 1, value.toString())) return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (!grid_) return {};
    const int r = o == Qt::Horizontal ? 0 : section + 1, c = o == Qt::Horizontal ? section + 1 : 0;
    if (role == Qt::DisplayRole) {
        const QString v = grid_->value(r, c);
        if (!v.isEmpty()) return v;
        if (o == Qt::Vertical) return QString::number(section + 1);
        // Columns are lettered A, B, ..., Z, AA, ... by default.
        QString letters;
        for (int n = section + 1; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(u'A' + (n - 1) % 26));
        return letters;
    }
    if (role == Qt::FontRole || role == Qt::TextAlignmentRole)
        return grid_->cell(r, c) && grid_->cell(r, c)->style ? styleData(r, c, role) : QVariant();
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!readOnly_ && !grid_->composedStyle(index.row() + 1, index.column() + 1).readOnly.value_or(false))
        f |= Qt::ItemIsEditable;
    return f;
}

GridTableView::GridTableView(QWidget* parent)
    : QTableView(parent), model_(new GridTableModel(nullptr, this)) {
    setModel(model_);
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Q_EMIT gridDoubleClicked(i.row() + 1, i.column() + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { Q_EMIT gridDoubleClicked(0, section + 1); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { Q_EMIT gridDoubleClicked(section + 1, 0); });
}

void GridTableView::setGrid(GridParam* grid) {
    model_->setGrid(grid);
    Redraw();
}

void GridTableView::Redraw() {
    model_->refresh();
    clearSpans();
    GridParam* g = model_->grid();
    if (!g) return;
    for (const CoveredRange& c : g->coveredRanges())
        setSpan(c.top - 1, c.left - 1, c.bottom - c.top + 1, c.right - c.left + 1);
    for (int r = 1; r <= g->rowCount(); ++r)
        setRowHeight(r - 1, g->rowHeight(r));
    for (int c = 1; c <= g->colCount(); ++c)
        setColumnWidth(c - 1, g->colWidth(c));
    viewport()->update();
}

void GridTableView::SetReadOnly(bool on) {
    model_->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

int GridTableView::currentRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int GridTableView::currentCol() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void GridTableView::SetCurrentCell(int row, int col) {
    const QModelIndex i = model_->index(row - 1, col - 1);
    if (i.isValid()) setCurrentIndex(i);
}

void GridTableView::SelectRow(int row) {
    if (row >= 1 && row <= model_->rowCount()) selectRow(row - 1);
}

} // namespace zan::grid
