/*
 * Puts a GridParam behind Qt's table classes: the model turns zero-based indexes into grid numbers
 * by adding 1, reads values and styles from the grid on request, and writes edits back through
 * SetValue. Delegate and header share the view's one model, so a grid swapped in through setGrid
 * reaches them together. User changes run from the editor or check box into the model, then the
 * grid, and come out as the view's signals. Spans and sizes are pushed to the view by Redraw, so a
 * later change of them in the grid needs another Redraw to show.
 */
#include "platform/grid/views/GridTableView.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QPainter>

namespace zan::grid {

GridTableModel::GridTableModel(GridParam* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

// The model keeps a plain pointer and does not delete the grid, which must outlive its use here.
// The swap sits between begin and end so that attached views drop the old indexes and ask for the
// new counts.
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
    // Row 0 and column 0 are headers without a model index, so a change there is not announced by
    // this method.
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

CellStyle GridTableModel::cellStyle(int row, int col) const {
    CellStyle s = grid_ ? grid_->composedStyle(row, col) : CellStyle::defaults();
    // The hook runs last and so can override the grid's style. It runs again at each request,
    // several times for one painted cell, and is not asked about header cells.
    if (hook_ && grid_ && row >= 1 && col >= 1) hook_(row, col, s);
    return s;
}

QString GridTableModel::displayText(int row, int col) const {
    if (!grid_) return {};
    const QString v = grid_->value(row, col);
    const CellStyle s = cellStyle(row, col);
    const int ctl = s.control.value_or(0);
    if (ctl == kControlCheckBox) return s.choiceList.value_or(QString());
    if (ctl == kControlTabbedDropList && s.choiceList) {
        for (const Choice& c : ParseChoiceList(*s.choiceList))
            if (c.key == v) return c.text;
    }
    return v;
}

// The caller must have tested grid_, as data and headerData do. Attributes the style leaves unset
// fall back to Arial, 8 points and weight 400; bold starts at 700, so a weight of 600 shows as
// regular.
QVariant GridTableModel::styleData(int row, int col, int role) const {
    const CellStyle s = row >= 1 && col >= 1 ? cellStyle(row, col) : grid_->composedStyle(row, col);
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
    if (role == Qt::DisplayRole) return displayText(r, c);
    if (role == Qt::EditRole) return grid_->value(r, c);
    if (role == Qt::CheckStateRole) {
        const CellStyle s = cellStyle(r, c);
        // A valid check state makes the standard delegate draw a box, so a cell of another kind
        // must return an invalid value, not Unchecked.
        if (s.control.value_or(0) != kControlCheckBox) return {};
        // Whatever differs from the checked value shows as cleared: with the default "1", an empty
        // cell, "0" and "x" look alike.
        return grid_->value(r, c) == s.checkedValue.value_or(QStringLiteral("1")) ? Qt::Checked
                                                                                  : Qt::Unchecked;
    }
    return styleData(r, c, role);
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!grid_ || !index.isValid()) return false;
    const int r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::CheckStateRole) {
        const CellStyle s = cellStyle(r, c);
        if (s.control.value_or(0) != kControlCheckBox || s.readOnly.value_or(false) || readOnly_)
            return false;
        const bool on = value.toInt() == Qt::Checked;
        if (!grid_->SetValue(r, c,
                             on ? s.checkedValue.value_or(QStringLiteral("1"))
                                : s.uncheckedValue.value_or(QStringLiteral("0"))))
            return false;
        Q_EMIT dataChanged(index, index);
        Q_EMIT checkBoxChanged(r, c);
        return true;
    }
    if (role != Qt::EditRole) return false;
    if (!grid_->SetValue(r, c, value.toString())) return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (!grid_) return {};
    // Section 2 of the horizontal header is grid cell (0, 3), section 2 of the vertical one is (3,
    // 0).
    const int r = o == Qt::Horizontal ? 0 : section + 1, c = o == Qt::Horizontal ? section + 1 : 0;
    if (role == Qt::DisplayRole) {
        const QString v = grid_->value(r, c);
        if (!v.isEmpty()) return v;
        if (o == Qt::Vertical) return QString::number(section + 1);
        // Columns are lettered A, B, ..., Z, AA, ... by default.
        QString letters;
        // Letters have no zero digit, hence the n - 1 in both places. Section 27 gives n = 28: 27
        // % 26 = 1 puts down B, n becomes 27 / 26 = 1, then A goes in front: AB.
        for (int n = section + 1; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(u'A' + (n - 1) % 26));
        return letters;
    }
    // A header cell without a style of its own returns nothing here, which keeps Qt's normal
    // header look.
    if (role == Qt::FontRole || role == Qt::TextAlignmentRole)
        return grid_->cell(r, c) && grid_->cell(r, c)->style ? styleData(r, c, role) : QVariant();
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const CellStyle s = cellStyle(index.row() + 1, index.column() + 1);
    const bool writable = !readOnly_ && !s.readOnly.value_or(false);
    if (s.control.value_or(0) == kControlCheckBox) {
        // A check-box cell is checkable but not editable, so no text editor opens over the box.
        if (writable) f |= Qt::ItemIsUserCheckable;
    } else if (writable) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

GridCellDelegate::GridCellDelegate(GridTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const CellStyle s = model_->cellStyle(index.row() + 1, index.column() + 1);
    if (s.control.value_or(0) != kControlTabbedDropList)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("gridDropList"));
    // The key rides along as the item's data: setEditorData finds the item by it and setModelData
    // writes it, while the user sees the text.
    for (const Choice& c : ParseChoiceList(s.choiceList.value_or(QString())))
        box->addItem(c.text, c.key);
    // A choice is committed at once, as the list's selection-change notice.
    connect(box, &QComboBox::activated, this, [this, box](int) {
        // Commit must come before close, since the view lets go of the box on closing. The cast is
        // needed because signals are non-const and this method is const.
        auto* self = const_cast<GridCellDelegate*>(this);
        Q_EMIT self->commitData(box);
        Q_EMIT self->closeEditor(box);
    });
    return box;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // EditRole gives the raw key, not the shown text. A key that is not in the list yields
        // index -1 and an empty box; setModelData then writes nothing, so the cell keeps its value
        // until a choice is made.
        box->setCurrentIndex(box->findData(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() < 0) return;
        model->setData(index, box->currentData().toString(), Qt::EditRole);
        Q_EMIT const_cast<GridCellDelegate*>(this)->choiceMade(index.row() + 1, index.column() + 1);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

GridHeaderView::GridHeaderView(GridTableModel* model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {
    // As the table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    GridParam* g = model_->grid();
    const int col = logicalIndex + 1;
    const Cell* cell = g ? g->cell(0, col) : nullptr;
    if (!cell || !cell->style) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const CellStyle s = g->composedStyle(0, col);
    // Qt paints the following sections with the same painter, so font and pen have to be put back
    // at the end.
    painter->save();
    painter->fillRect(rect, s.interior.value_or(Qt::white));
    QFont f(s.fontFace.value_or(QStringLiteral("Arial")));
    f.setPointSizeF(s.fontSize.value_or(8));
    f.setBold(s.fontWeight.value_or(400) >= 700);
    f.setItalic(s.italic.value_or(false));
    painter->setFont(f);
    painter->setPen(s.textColor.value_or(Qt::black));
    const int h = s.hAlign == HAlign::Center  ? Qt::AlignHCenter
                  : s.hAlign == HAlign::Right ? Qt::AlignRight
                                              : Qt::AlignLeft;
    const int v = s.vAlign == VAlign::Top      ? Qt::AlignTop
                  : s.vAlign == VAlign::Bottom ? Qt::AlignBottom
                                               : Qt::AlignVCenter;
    painter->drawText(rect.adjusted(3, 0, -3, 0), h | v, g->value(0, col));
    for (int side = 0; side < 4; ++side) {
        const auto& b = s.borders[size_t(side)];
        if (!b) continue;
        painter->setPen(QPen(b->color, b->width, b->style));
        const QRect r = rect.adjusted(0, 0, -1, -1);
        if (side == Left) painter->drawLine(r.topLeft(), r.bottomLeft());
        if (side == Top) painter->drawLine(r.topLeft(), r.topRight());
        if (side == Right) painter->drawLine(r.topRight(), r.bottomRight());
        if (side == Bottom) painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    painter->restore();
}

GridTableView::GridTableView(QWidget* parent)
    : QTableView(parent), model_(new GridTableModel(nullptr, this)),
      delegate_(new GridCellDelegate(model_, this)) {
    setModel(model_);
    // Replaces Qt's own header, so it must happen before the connection to horizontalHeader()
    // below, which would otherwise hang on the old one.
    setHorizontalHeader(new GridHeaderView(model_, this));
    setItemDelegate(delegate_);
    connect(delegate_, &GridCellDelegate::choiceMade, this, &GridTableView::dropListChanged);
    connect(model_, &GridTableModel::checkBoxChanged, this, &GridTableView::checkBoxChanged);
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

// The order matters: the reset gives the headers their new section counts before spans and sizes
// are set, and spans are cleared before the null check so that a view without a grid keeps none.
// The reset also drops the current cell and selection.
void GridTableView::Redraw() {
    model_->refresh();
    clearSpans();
    GridParam* g = model_->grid();
    if (!g) return;
    // A range over rows 2 to 3 and columns 1 to 4 becomes setSpan(1, 0, 2, 4).
    for (const CoveredRange& c : g->coveredRanges())
        setSpan(c.top - 1, c.left - 1, c.bottom - c.top + 1, c.right - c.left + 1);
    for (int r = 1; r <= g->rowCount(); ++r)
        setRowHeight(r - 1, g->rowHeight(r));
    for (int c = 1; c <= g->colCount(); ++c)
        setColumnWidth(c - 1, g->colWidth(c));
    viewport()->update();
}

// Both settings are needed: the model's flag stops check boxes, which toggle without an editor,
// and the triggers keep editors from opening. Switching off again sets these three triggers,
// whatever was there before.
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
    // Numbers outside the grid, 0 included, give an invalid index, and the current cell stays.
    const QModelIndex i = model_->index(row - 1, col - 1);
    if (i.isValid()) setCurrentIndex(i);
}

void GridTableView::SelectRow(int row) {
    if (row >= 1 && row <= model_->rowCount()) selectRow(row - 1);
}

} // namespace zan::grid
