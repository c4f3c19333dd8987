/*
 * Keeps a grid's cells, styles, row and column sizes, page breaks and covered blocks in step while
 * rows and columns are inserted or removed. Row 0 and column 0 exist from the start and lie
 * outside the counts, so row and column numbers index the vectors directly. A covered block sits
 * in a slot of covered_, and the slot's index is its id; coveredRows_ lists per row the ids of the
 * blocks crossing it, sorted by left column. Lookups search those lists and then read the slots,
 * so a change to the blocks must keep both in agreement.
 */
#include "platform/grid/GridModel.h"

#include <algorithm>

namespace zan::grid {

namespace {
// An unset source field leaves the target alone, so laying one style over another can set or
// change a field but never unset it.
template <class T> void lay(std::optional<T>& dst, const std::optional<T>& src) {
    if (src) dst = src;
}
} // namespace

// SetStyle and composedStyle both merge through this method. A field added to CellStyle needs a
// line here too, or setting it on a cell has no effect.
void CellStyle::overlay(const CellStyle& o) {
    lay(fontFace, o.fontFace);
    lay(fontSize, o.fontSize);
    lay(fontWeight, o.fontWeight);
    lay(italic, o.italic);
    lay(underline, o.underline);
    lay(textColor, o.textColor);
    lay(interior, o.interior);
    lay(hAlign, o.hAlign);
    lay(vAlign, o.vAlign);
    lay(wrap, o.wrap);
    lay(readOnly, o.readOnly);
    lay(control, o.control);
    lay(choiceList, o.choiceList);
    lay(checkedValue, o.checkedValue);
    lay(uncheckedValue, o.uncheckedValue);
    for (std::size_t i = 0; i < borders.size(); ++i)
        lay(borders[i], o.borders[i]);
}

// SetStyle stores a null pointer in place of such a style, and sameCell treats the two as equal.
bool CellStyle::isEmpty() const {
    return *this == CellStyle{};
}

// Choice list, checked and unchecked values and borders stay unset here, so a composed style may
// lack them. The fields that are set have a value in every composed style, because overlay never
// clears one.
CellStyle CellStyle::defaults() {
    CellStyle s;
    s.fontFace = QStringLiteral("Arial");
    s.fontSize = 8;
    s.fontWeight = 400;
    s.italic = false;
    s.underline = false;
    s.textColor = QColor(Qt::black);
    s.interior = QColor(Qt::white);
    s.hAlign = HAlign::Left;
    s.vAlign = VAlign::Middle;
    s.wrap = false;
    s.readOnly = false;
    s.control = 0;
    return s;
}

// A line holding "1", a tab and "Yes" gives the pair "1" and "Yes"; a line "Yes" without a tab
// gives "Yes" twice. Only the first tab splits, later ones stay in the second part, and empty
// lines give no choice.
std::vector<Choice> ParseChoiceList(const QString& list) {
    std::vector<Choice> out;
    for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            out.push_back({line, line});
        else
            out.push_back({line.left(tab), line.mid(tab + 1)});
    }
    return out;
}

bool sameCell(const Cell& a, const Cell& b) {
    if (a.value != b.value) return false;
    // A missing style and a style with nothing set count as the same. Two real styles are compared
    // by content, since equal cells need not share one style object.
    const bool ea = !a.style || a.style->isEmpty(), eb = !b.style || b.style->isEmpty();
    if (ea || eb) return ea == eb;
    return *a.style == *b.style;
}

// Columns come first, while row 0 is the only row to widen; the rows added afterwards are created
// at full width. A count out of range is refused and leaves that direction as set up here.
GridParam::GridParam(int rows, int cols) {
    rows_.assign(1, std::vector<Cell>(1));
    coveredRows_.assign(1, {});
    rowHeights_.assign(1, -1);
    colWidths_.assign(1, -1);
    SetColCount(cols);
    SetRowCount(rows);
}

// Rows are added or taken at the end: going from 10 rows to 7 removes rows 8 to 10. An unchanged
// count ends in an insertion of 0 rows, which succeeds without changing anything.
bool GridParam::SetRowCount(int rows) {
    if (rows < 0 || rows > kMaxRows) return false;
    if (rows < rowCount()) return RemoveRows(rows + 1, rowCount());
    return InsertRows(rowCount() + 1, rows - rowCount());
}

bool GridParam::SetColCount(int cols) {
    if (cols < 0 || cols > kMaxCols) return false;
    if (cols < cols_) return RemoveCols(cols + 1, cols_);
    return InsertCols(cols_ + 1, cols - cols_);
}

bool GridParam::InsertRows(int before, int count) {
    // Inserting nothing still reports whether the position is valid, which includes the place just
    // after the last row.
    if (count == 0) return before >= 1 && before <= rowCount() + 1;
    if (count < 0 || before < 1 || before > rowCount() + 1 || rowCount() + count > kMaxRows) return false;
    rows_.insert(rows_.begin() + before, std::size_t(count), std::vector<Cell>(std::size_t(cols_) + 1));
    rowHeights_.insert(rowHeights_.begin() + before, std::size_t(count), -1);
    // The row lists move with their rows; rows appended below every block
    // (a report growing at its end) change no block.
    coveredRows_.insert(coveredRows_.begin() + before, std::size_t(count), std::vector<int>());
    if (before <= coveredBottom_) {
        for (int id = 0; id < int(covered_.size()); ++id) {
            if (!covered_[std::size_t(id)]) continue;
            CoveredRange& c = *covered_[std::size_t(id)];
            // With a block on rows 3 to 5, two rows inserted before row 3 move it to 5 to 7,
            // before row 4 stretch it to 3 to 7, and before row 6 leave it alone.
            if (c.top >= before) {
                c.top += count;
                c.bottom += count;
            } else if (c.bottom >= before) {
                c.bottom += count; // a block the rows go into grows
                for (int r = before; r < before + count; ++r)
                    insertById(coveredRows_[std::size_t(r)], id);
            }
        }
        coveredBottom_ += count; // the lowest block moved down or grew
    }
    // A break at the insertion point stays there: the inserted rows start
    // that page (a report forces a break at row count + 1 and then appends).
    if (!print_.rowBreaks.empty() && *print_.rowBreaks.rbegin() > before) {
        // With breaks at 4, 10 and 12, five rows inserted before row 10 give breaks at 4, 10 and
        // 17.
        std::set<int> breaks;
        for (int b : print_.rowBreaks)
            breaks.insert(b > before ? b + count : b);
        print_.rowBreaks = std::move(breaks);
    }
    return true;
}

bool GridParam::RemoveRows(int from, int to) {
    if (from < 1 || to < from || to > rowCount()) return false;
    const int n = to - from + 1;
    rows_.erase(rows_.begin() + from, rows_.begin() + to + 1);
    rowHeights_.erase(rowHeights_.begin() + from, rowHeights_.begin() + to + 1);
    coveredRows_.erase(coveredRows_.begin() + from, coveredRows_.begin() + to + 1);
    // When the removed rows all lie below the blocks, no slot changes and the row lists need no
    // rebuilding.
    if (from <= coveredBottom_) {
        for (std::optional<CoveredRange>& slot : covered_) {
            if (!slot || slot->bottom < from) continue;
            CoveredRange& c = *slot;
            if (c.top > to) {
                c.top -= n;
                c.bottom -= n;
                continue;
            }
            // The block loses the removed rows and keeps the others.
            const int overlap = std::min(c.bottom, to) - std::max(c.top, from) + 1;
            // For a block on rows 5 to 9 with rows 3 to 6 removed, the overlap is 2 and 3 rows
            // remain; the top becomes 3 and the bottom 5. A block wholly inside the removed rows
            // has 0 left and its slot is emptied, as is one shrunk to a single cell.
            const int remaining = c.bottom - c.top + 1 - overlap;
            c.top = std::min(c.top, from);
            c.bottom = c.top + remaining - 1;
            if (remaining <= 0 || (c.bottom == c.top && c.right == c.left)) slot.reset();
        }
        // The rebuild also closes up emptied slots, so ids taken before this call no longer hold.
        ReindexCovered(true);
    }
    // Breaks on removed rows vanish with them; those further down move up by the number of rows
    // removed.
    std::set<int> breaks;
    for (int b : print_.rowBreaks) {
        if (b < from)
            breaks.insert(b);
        else if (b > to)
            breaks.insert(b - n);
    }
    print_.rowBreaks = std::move(breaks);
    return true;
}

bool GridParam::InsertCols(int before, int count) {
    if (count == 0) return before >= 1 && before <= cols_ + 1;
    if (count < 0 || before < 1 || before > cols_ + 1 || cols_ + count > kMaxCols) return false;
    for (auto& row : rows_)
        row.insert(row.begin() + before, std::size_t(count), Cell{});
    colWidths_.insert(colWidths_.begin() + before, std::size_t(count), -1);
    cols_ += count;
    // Column moves keep each row's blocks in their order: the lists stay.
    for (std::optional<CoveredRange>& slot : covered_) {
        if (!slot) continue;
        CoveredRange& c = *slot;
        // Insertion at a block's left column moves the whole block, insertion further inside
        // widens it, and insertion just after its right column leaves it as it is.
        if (c.left >= before) {
            c.left += count;
            c.right += count;
        } else if (c.right >= before) {
            c.right += count;
        }
    }
    return true;
}

bool GridParam::RemoveCols(int from, int to) {
    if (from < 1 || to < from || to > cols_) return false;
    const int n = to - from + 1;
    for (auto& row : rows_)
        row.erase(row.begin() + from, row.begin() + to + 1);
    colWidths_.erase(colWidths_.begin() + from, colWidths_.begin() + to + 1);
    cols_ -= n;
    bool dropped = false;
    for (std::optional<CoveredRange>& slot : covered_) {
        // Slots emptied in this loop are still named in the row lists until the rebuild at the
        // end, so no lookup may run in between.
        if (!slot) continue;
        CoveredRange& c = *slot;
        if (c.right < from) {
        } else if (c.left > to) {
            c.left -= n;
            c.right -= n;
        } else {
            // A block on columns 4 to 7 with columns 3 to 5 removed becomes 3 to 4, its old
            // columns 6 and 7. When the removal reaches past its right side, the block ends at
            // from - 1; if nothing is left, right falls below left and the block is dropped.
            const int left = std::min(c.left, from);
            const int right = c.right > to ? c.right - n : from - 1;
            c.left = left;
            c.right = right;
        }
        if (c.right < c.left || (c.bottom == c.top && c.right == c.left)) {
            slot.reset();
            dropped = true;
        }
    }
    // Without a dropped block the lists stay valid: the ids are unchanged, and the surviving
    // blocks of a row keep their order from left to right.
    if (dropped) ReindexCovered(true);
    return true;
}

// An empty result means either an empty cell or a position outside the grid; cell() tells them
// apart by returning null for the latter.
QString GridParam::value(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->value : QString();
}

bool GridParam::SetValue(int row, int col, const QString& value) {
    if (!isValid(row, col)) return false;
    rows_[std::size_t(row)][std::size_t(col)].value = value;
    return true;
}

// The pointer leads into the row storage, so inserting or removing rows or columns can invalidate
// it.
const Cell* GridParam::cell(int row, int col) const {
    if (!isValid(row, col)) return nullptr;
    return &rows_[std::size_t(row)][std::size_t(col)];
}

bool GridParam::SetCell(int row, int col, const Cell& c) {
    if (!isValid(row, col)) return false;
    rows_[std::size_t(row)][std::size_t(col)] = c;
    return true;
}

CellStyle GridParam::style(int row, int col) const {
    const Cell* c = cell(row, col);
    return c && c->style ? *c->style : CellStyle{};
}

bool GridParam::SetStyle(int row, int col, const CellStyle& s, bool replace) {
    if (!isValid(row, col)) return false;
    Cell& c = rows_[std::size_t(row)][std::size_t(col)];
    // The merge works on a copy, because the stored style is const and may be shared with other
    // cells, which must not change along with this one.
    CellStyle merged = replace || !c.style ? CellStyle{} : *c.style;
    merged.overlay(s);
    c.style = merged.isEmpty() ? nullptr : std::make_shared<const CellStyle>(std::move(merged));
    return true;
}

bool GridParam::SetStyleRange(int top, int left, int bottom, int right, const CellStyle& s, bool replace) {
    if (!isValid(top, left) || !isValid(bottom, right) || bottom < top || right < left) return false;
    // Cells that shared one style before share the composed one afterwards.
    std::map<const CellStyle*, std::shared_ptr<const CellStyle>> done;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            Cell& cell = rows_[std::size_t(r)][std::size_t(c)];
            auto it = done.find(cell.style.get());
            if (it != done.end()) {
                cell.style = it->second;
                continue;
            }
            // The old pointer is read before SetStyle replaces it. SetStyle may free that style,
            // but a cell still to be visited keeps its own old style alive, so a reused address
            // cannot be mistaken for it. Cells without a style share the null key.
            const CellStyle* key = cell.style.get();
            SetStyle(r, c, s, replace);
            done[key] = cell.style;
        }
    return true;
}

// Later layers win: a cell that sets only its text colour takes its font size from the standard
// style, or 8 when that has none.
CellStyle GridParam::composedStyle(int row, int col) const {
    CellStyle s = CellStyle::defaults();
    s.overlay(standard_);
    if (const Cell* c = cell(row, col); c && c->style) s.overlay(*c->style);
    return s;
}

// Clears values and the cells' own styles; covered blocks, sizes and page breaks stay.
bool GridParam::ClearCells(int top, int left, int bottom, int right) {
    if (!isValid(top, left) || !isValid(bottom, right) || bottom < top || right < left) return false;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            rows_[std::size_t(r)][std::size_t(c)] = Cell{};
    return true;
}

int GridParam::rowHeight(int row) const {
    if (row < 0 || row > rowCount()) return 0;
    // A stored -1 stands for the default height, so such rows follow a change of the default. An
    // own height of 0 is kept as 0.
    const int h = rowHeights_[std::size_t(row)];
    return h >= 0 ? h : defaultRowHeight_;
}

bool GridParam::SetRowHeight(int row, int height) {
    if (row < 0 || row > rowCount() || height < 0) return false;
    rowHeights_[std::size_t(row)] = height;
    return true;
}

bool GridParam::hasOwnRowHeight(int row) const {
    return row >= 0 && row <= rowCount() && rowHeights_[std::size_t(row)] >= 0;
}

int GridParam::colWidth(int col) const {
    if (col < 0 || col > cols_) return 0;
    const int w = colWidths_[std::size_t(col)];
    return w >= 0 ? w : defaultColWidth_;
}

bool GridParam::SetColWidth(int col, int width) {
    if (col < 0 || col > cols_ || width < 0) return false;
    colWidths_[std::size_t(col)] = width;
    return true;
}

bool GridParam::hasOwnColWidth(int col) const {
    return col >= 0 && col <= cols_ && colWidths_[std::size_t(col)] >= 0;
}

// Blocks in a row never overlap, so only the last one starting at or left of the column can
// contain it. With blocks on columns 2 to 3 and 6 to 8, column 4 finds the first block, whose
// right side 3 falls short, and the result is -1.
int GridParam::coveredIdAt(int row, int col) const {
    if (row < 1 || row > rowCount() || col < 1 || col > cols_) return -1;
    const std::vector<int>& list = coveredRows_[std::size_t(row)];
    auto it = std::upper_bound(list.begin(), list.end(), col,
                               [this](int c, int id) { return c < covered_[std::size_t(id)]->left; });
    if (it == list.begin()) return -1;
    const int id = *std::prev(it);
    return covered_[std::size_t(id)]->right >= col ? id : -1;
}

// The slot must already be filled, since the place in the list depends on its left column and not
// on the id.
void GridParam::insertById(std::vector<int>& list, int id) const {
    const int left = covered_[std::size_t(id)]->left;
    list.insert(std::upper_bound(list.begin(), list.end(), left,
                                 [this](int l, int other) { return l < covered_[std::size_t(other)]->left; }),
                id);
}

// Only adds to the lists, so the block must not be listed yet. The caller counts it in
// coveredLive_.
void GridParam::IndexCovered(int id) {
    const CoveredRange& c = *covered_[std::size_t(id)];
    for (int r = c.top; r <= c.bottom; ++r)
        insertById(coveredRows_[std::size_t(r)], id);
    coveredBottom_ = std::max(coveredBottom_, c.bottom);
}

void GridParam::RemoveCovered(int id) {
    // A copy, because the slot is emptied below.
    const CoveredRange c = *covered_[std::size_t(id)];
    for (int r = c.top; r <= c.bottom; ++r)
        std::erase(coveredRows_[std::size_t(r)], id);
    // The slot stays as a gap so that the other ids keep their meaning. coveredBottom_ is not
    // lowered, so it is an upper limit for the lowest block and not always its exact row.
    covered_[std::size_t(id)].reset();
    // With 10 blocks left, the slots are closed up once there are more than 36 of them. This
    // renumbers the blocks, so an id must not be kept across a call.
    --coveredLive_;
    // The empty slots are given up once they outnumber the blocks.
    if (covered_.size() > 2 * std::size_t(coveredLive_) + 16) ReindexCovered(true);
}

void GridParam::ReindexCovered(bool compact) {
    // Uses the old coveredBottom_ before it is reset below, as no list beyond that row can hold an
    // id. The row count limits it too, because RemoveRows has already shortened the vector.
    const std::size_t stale = std::min(coveredRows_.size(), std::size_t(coveredBottom_) + 1);
    for (std::size_t r = 0; r < stale; ++r)
        coveredRows_[r].clear();
    if (compact) std::erase_if(covered_, [](const std::optional<CoveredRange>& c) { return !c; });
    coveredBottom_ = 0;
    coveredLive_ = 0;
    for (int id = 0; id < int(covered_.size()); ++id)
        if (covered_[std::size_t(id)]) {
            IndexCovered(id);
            ++coveredLive_;
        }
}

bool GridParam::SetCovered(int top, int left, int bottom, int right) {
    if (top < 1 || left < 1 || bottom < top || right < left || bottom > rowCount() || right > cols_)
        return false;
    // A block with the same top left cell is taken off first, so that its own cells do not count
    // as an overlap when it gets a new size.
    if (const int old = coveredIdAt(top, left); old >= 0) {
        const CoveredRange& c = *covered_[std::size_t(old)];
        if (c.top == top && c.left == left) RemoveCovered(old);
    }
    // A single cell is never stored as a block; passing one uncovers a block that starts there and
    // succeeds even when there is none.
    if (top == bottom && left == right) return true;
    // The blocks of a row lie side by side: the last one starting at or left
    // of `right` is the only one that can reach into the new block.
    for (int r = top; r <= bottom; ++r) {
        const std::vector<int>& list = coveredRows_[std::size_t(r)];
        auto it = std::upper_bound(list.begin(), list.end(), right,
                                   [this](int c, int id) { return c < covered_[std::size_t(id)]->left; });
        // For new columns 4 to 6 beside blocks on 1 to 2 and 6 to 9, the last block starting by
        // column 6 ends at 9, which reaches 4 or beyond, so the new one is refused.
        if (it != list.begin() && covered_[std::size_t(*std::prev(it))]->right >= left) return false;
    }
    covered_.push_back(CoveredRange{top, left, bottom, right});
    ++coveredLive_;
    IndexCovered(int(covered_.size()) - 1);
    return true;
}

std::optional<CoveredRange> GridParam::coveredAt(int row, int col) const {
    const int id = coveredIdAt(row, col);
    if (id < 0) return std::nullopt;
    return covered_[std::size_t(id)];
}

std::vector<CoveredRange> GridParam::coveredRanges() const {
    std::vector<CoveredRange> out;
    out.reserve(std::size_t(coveredLive_));
    for (const std::optional<CoveredRange>& c : covered_)
        if (c) out.push_back(*c);
    return out;
}

// Blocks that only partly lie in the rows are returned whole. For a block on rows 3 to 6, the
// range 5 to 9 picks it up at row 5 and the range 1 to 9 at row 3.
std::vector<CoveredRange> GridParam::coveredInRows(int top, int bottom) const {
    top = std::max(top, 1);
    bottom = std::min(bottom, std::min(rowCount(), coveredBottom_));
    std::vector<int> ids;
    for (int r = top; r <= bottom; ++r)
        for (int id : coveredRows_[std::size_t(r)])
            // A block is listed in each of its rows: taken at its first one here.
            if (covered_[std::size_t(id)]->top >= r || r == top) ids.push_back(id);
    // Sorting by id gives the same order as coveredRanges().
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<CoveredRange> out;
    out.reserve(ids.size());
    for (int id : ids)
        out.push_back(*covered_[std::size_t(id)]);
    return out;
}

void GridParam::ClearCovered() {
    // coveredBottom_ must keep its value here, since the rebuild needs it to find the lists that
    // still hold old ids.
    covered_.clear();
    ReindexCovered(false);
}

// A null control removes the registration; a new one under the same id replaces the old.
void GridParam::RegisterControl(int id, std::shared_ptr<CellControl> control) {
    if (control)
        controls_[id] = std::move(control);
    else
        controls_.erase(id);
}

// The grid keeps its share of the control, so the caller must not delete it.
CellControl* GridParam::control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second.get();
}

// Registered controls are not compared. Sizes are compared as stored, so an own height equal to
// the default differs from a row that follows the default.
bool GridParam::sameContent(const GridParam& o) const {
    if (rowCount() != o.rowCount() || cols_ != o.cols_ || !(standard_ == o.standard_) ||
        defaultRowHeight_ != o.defaultRowHeight_ || defaultColWidth_ != o.defaultColWidth_ ||
        rowHeights_ != o.rowHeights_ || colWidths_ != o.colWidths_ || !(print_ == o.print_))
        return false;
    // Slot order depends on the order in which blocks were made, so both sides are sorted by top
    // left cell, which no two blocks share.
    auto sorted = [](std::vector<CoveredRange> v) {
        std::sort(v.begin(), v.end(), [](const CoveredRange& a, const CoveredRange& b) {
            return std::tie(a.top, a.left) < std::tie(b.top, b.left);
        });
        return v;
    };
    if (sorted(coveredRanges()) != sorted(o.coveredRanges())) return false;
    // The other grid is indexed without a check, which relies on the row and column counts having
    // been compared above.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (std::size_t c = 0; c < rows_[r].size(); ++c)
            if (!sameCell(rows_[r][c], o.rows_[r][c])) return false;
    return true;
}

} // namespace zan::grid
