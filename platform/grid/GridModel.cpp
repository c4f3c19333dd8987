#include "platform/grid/GridModel.h"

#include <algorithm>

namespace zan::grid {

namespace {
template <class T> void lay(std::optional<T>& dst, const std::optional<T>& src) {
    if (src) dst = src;
}
} // namespace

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

bool CellStyle::isEmpty() const {
    return *this == CellStyle{};
}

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
    const bool ea = !a.style || a.style->isEmpty(), eb = !b.style || b.style->isEmpty();
    if (ea || eb) return ea == eb;
    return *a.style == *b.style;
}

GridParam::GridParam(int rows, int cols) {
    rows_.assign(1, std::vector<Cell>(1));
    rowHeights_.assign(1, -1);
    colWidths_.assign(1, -1);
    SetColCount(cols);
    SetRowCount(rows);
}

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
    if (count == 0) return before >= 1 && before <= rowCount() + 1;
    if (count < 0 || before < 1 || before > rowCount() + 1 || rowCount() + count > kMaxRows) return false;
    rows_.insert(rows_.begin() + before, std::size_t(count), std::vector<Cell>(std::size_t(cols_) + 1));
    rowHeights_.insert(rowHeights_.begin() + before, std::size_t(count), -1);
    for (CoveredRange& c : covered_) {
        if (c.top >= before) {
            c.top += count;
            c.bottom += count;
        } else if (c.bottom >= before) {
            c.bottom += count; // a block the rows go into grows
        }
    }
    // A break at the insertion point stays there: the inserted rows start
    // that page (a report forces a break at row count + 1 and then appends).
    std::set<int> breaks;
    for (int b : print_.rowBreaks)
        breaks.insert(b > before ? b + count : b);
    print_.rowBreaks = std::move(breaks);
    return true;
}

bool GridParam::RemoveRows(int from, int to) {
    if (from < 1 || to < from || to > rowCount()) return false;
    const int n = to - from + 1;
    rows_.erase(rows_.begin() + from, rows_.begin() + to + 1);
    rowHeights_.erase(rowHeights_.begin() + from, rowHeights_.begin() + to + 1);
    std::vector<CoveredRange> kept;
    for (CoveredRange c : covered_) {
        if (c.bottom < from) {
            kept.push_back(c);
            continue;
        }
        if (c.top > to) {
            c.top -= n;
            c.bottom -= n;
            kept.push_back(c);
            continue;
        }
        // The block loses the removed rows and keeps the others.
        const int overlap = std::min(c.bottom, to) - std::max(c.top, from) + 1;
        const int remaining = c.bottom - c.top + 1 - overlap;
        if (remaining <= 0) continue;
        c.top = std::min(c.top, from);
        c.bottom = c.top + remaining - 1;
        if (c.bottom > c.top || c.right > c.left) kept.push_back(c);
    }
    covered_ = std::move(kept);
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
    for (CoveredRange& c : covered_) {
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
    std::vector<CoveredRange> kept;
    for (CoveredRange c : covered_) {
        if (c.right < from) {
        } else if (c.left > to) {
            c.left -= n;
            c.right -= n;
        } else {
            const int left = std::min(c.left, from);
            const int right = c.right > to ? c.right - n : from - 1;
            c.left = left;
            c.right = right;
            if (c.right < c.left) continue;
        }
        if (c.bottom > c.top || c.right > c.left) kept.push_back(c);
    }
    covered_ = std::move(kept);
    return true;
}

QString GridParam::value(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->value : QString();
}

bool GridParam::SetValue(int row, int col, const QString& value) {
    if (!isValid(row, col)) return false;
    rows_[std::size_t(row)][std::size_t(col)].value = value;
    return true;
}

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
            const CellStyle* key = cell.style.get();
            SetStyle(r, c, s, replace);
            done[key] = cell.style;
        }
    return true;
}

CellStyle GridParam::composedStyle(int row, int col) const {
    CellStyle s = CellStyle::defaults();
    s.overlay(standard_);
    if (const Cell* c = cell(row, col); c && c->style) s.overlay(*c->style);
    return s;
}

bool GridParam::ClearCells(int top, int left, int bottom, int right) {
    if (!isValid(top, left) || !isValid(bottom, right) || bottom < top || right < left) return false;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            rows_[std::size_t(r)][std::size_t(c)] = Cell{};
    return true;
}

int GridParam::rowHeight(int row) const {
    if (row < 0 || row > rowCount()) return 0;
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

bool GridParam::SetCovered(int top, int left, int bottom, int right) {
    if (top < 1 || left < 1 || bottom < top || right < left || bottom > rowCount() || right > cols_)
        return false;
    const CoveredRange block{top, left, bottom, right};
    if (top == bottom && left == right) {
        std::erase_if(covered_, [&](const CoveredRange& c) { return c.top == top && c.left == left; });
        return true;
    }
    std::erase_if(covered_, [&](const CoveredRange& c) { return c.top == top && c.left == left; });
    for (const CoveredRange& c : covered_)
        if (c.left <= right && c.right >= left && c.top <= bottom && c.bottom >= top) return false;
    covered_.push_back(block);
    return true;
}

std::optional<CoveredRange> GridParam::coveredAt(int row, int col) const {
    for (const CoveredRange& c : covered_)
        if (c.contains(row, col)) return c;
    return std::nullopt;
}

void GridParam::RegisterControl(int id, std::shared_ptr<CellControl> control) {
    if (control)
        controls_[id] = std::move(control);
    else
        controls_.erase(id);
}

CellControl* GridParam::control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second.get();
}

bool GridParam::sameContent(const GridParam& o) const {
    if (rowCount() != o.rowCount() || cols_ != o.cols_ || !(standard_ == o.standard_) ||
        defaultRowHeight_ != o.defaultRowHeight_ || defaultColWidth_ != o.defaultColWidth_ ||
        rowHeights_ != o.rowHeights_ || colWidths_ != o.colWidths_ || !(print_ == o.print_))
        return false;
    auto sorted = [](std::vector<CoveredRange> v) {
        std::sort(v.begin(), v.end(), [](const CoveredRange& a, const CoveredRange& b) {
            return std::tie(a.top, a.left) < std::tie(b.top, b.left);
        });
        return v;
    };
    if (sorted(covered_) != sorted(o.covered_)) return false;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (std::size_t c = 0; c < rows_[r].size(); ++c)
            if (!sameCell(rows_[r][c], o.rows_[r][c])) return false;
    return true;
}

} // namespace zan::grid
