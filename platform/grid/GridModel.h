#pragma once
// The grid behind every printable sheet: cells with a value and a style, the
// standard style they compose with, covered (merged) blocks, row heights and
// column widths, cell-control ids with their registered controls, and the
// print properties (margins, decorations, forced row breaks, header and
// footer cells). Row 0 holds the column headers and column 0 the row headers;
// data cells are numbered from 1. Sizes are pixels of a 96-per-inch layout.
//
// An address outside the grid is never an error that crashes: reads give an
// empty result and writes return false.
#include <QColor>
#include <QPageLayout>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zan {
class CDC;
}

namespace zan::grid {

inline constexpr int kMaxRows = 1000000;
inline constexpr int kMaxCols = 4096;

// The interactive cell controls of the grid kit (the drawing controls a
// grid registers use small positive ids).
inline constexpr int kControlTabbedDropList = 0x7F000001;
inline constexpr int kControlCheckBox = 0x7F000002;

// The screen scale of grid sizes given for a 110-per-inch layout: pixels per
// inch / 110, except exactly 1.0 at 96 pixels per inch.
inline double ScaleFactor(int pixelsPerInch) {
    return pixelsPerInch == 96 ? 1.0 : pixelsPerInch / 110.0;
}

// One choice of a drop-down list: the text shown and the key stored.
struct Choice {
    QString text, key;
};
// Splits a choice list ("text\tkey\n" per line; a line without a tab is
// its own key).
std::vector<Choice> ParseChoiceList(const QString& list);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Border {
    Qt::PenStyle style = Qt::SolidLine;
    int width = 1;
    QColor color = Qt::black;
    bool operator==(const Border&) const = default;
};

enum BorderSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// A style in which every attribute may be unset; composing lays the set
// attributes of one style over another.
struct CellStyle {
    std::optional<QString> fontFace;
    std::optional<double> fontSize; // points
    std::optional<int> fontWeight;  // 400 normal, 700 bold
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QColor> textColor;
    std::optional<QColor> interior;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;
    std::optional<bool> wrap;
    std::optional<bool> readOnly;
    std::optional<int> control; // cell-control id; unset or 0 is static text
    // Drop-down list cells (kControlTabbedDropList): one choice per line,
    // "text\tkey\n"; the cell's value is the key, its text is shown. Check-box
    // cells (kControlCheckBox): the choice list is the text shown beside the
    // box, and the cell holds the checked or the unchecked value.
    std::optional<QString> choiceList;
    std::optional<QString> checkedValue, uncheckedValue;
    std::array<std::optional<Border>, 4> borders;

    // Sets every attribute that `over` sets.
    void overlay(const CellStyle& over);
    bool isEmpty() const;
    bool operator==(const CellStyle&) const = default;

    // The built-in defaults every composed style starts from.
    static CellStyle defaults();
};

struct Cell {
    QString value;
    std::shared_ptr<const CellStyle> style; // null: no style of its own
};

struct CoveredRange {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
    bool operator==(const CoveredRange&) const = default;
};

// A header or footer cell: row (from 1) and column (1 left, 2 centre, 3 right).
struct PageCell {
    QString value; // "$p" is the page number, "$n" the page count
    CellStyle style;
    bool operator==(const PageCell&) const = default;
};

struct PrintProperties {
    int marginTop = 40, marginLeft = 30, marginBottom = 40, marginRight = 0;
    bool printColHeaders = false;
    bool printRowHeaders = false;
    bool printHorzLines = true;
    bool printVertLines = true;
    bool printFrame = false;
    bool printBlackWhite = false;
    bool centerHorizontally = false;
    bool centerVertically = false;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::set<int> rowBreaks; // a new page starts at each of these rows
    std::map<std::pair<int, int>, PageCell> header, footer;
    bool operator==(const PrintProperties&) const = default;
};

// Draws cells of one kind (pictures, charts, drawings). Registered in a grid
// under its control id.
class CellControl {
public:
    virtual ~CellControl() = default;
    virtual void Draw(CDC& dc, const QRect& rect, int row, int col, const CellStyle& style,
                      const QString& value) = 0;
};

class GridParam {
public:
    GridParam(int rows = 0, int cols = 0);

    int rowCount() const { return int(rows_.size()) - 1; }
    int colCount() const { return cols_; }
    bool SetRowCount(int rows);
    bool SetColCount(int cols);
    // Inserts `count` empty rows before row `before` (rowCount()+1 appends).
    // Forced breaks below `before` move down with their rows; a break at
    // `before` stays, so the inserted rows begin its page.
    bool InsertRows(int before, int count);
    // Removes rows from..to (inclusive, from >= 1).
    bool RemoveRows(int from, int to);
    bool InsertCols(int before, int count);
    bool RemoveCols(int from, int to);

    bool isValid(int row, int col) const { return row >= 0 && col >= 0 && row <= rowCount() && col <= cols_; }

    QString value(int row, int col) const;
    bool SetValue(int row, int col, const QString& value);
    // Null outside the grid.
    const Cell* cell(int row, int col) const;
    bool SetCell(int row, int col, const Cell& cell);
    // The cell's own style (empty when it has none or lies outside).
    CellStyle style(int row, int col) const;
    // Lays `style` over the cell's own style (replace = true: replaces it).
    bool SetStyle(int row, int col, const CellStyle& style, bool replace = false);
    bool SetStyleRange(int top, int left, int bottom, int right, const CellStyle& style,
                       bool replace = false);
    // Defaults, then the standard style, then the cell's own style.
    CellStyle composedStyle(int row, int col) const;
    CellStyle& standardStyle() { return standard_; }
    const CellStyle& standardStyle() const { return standard_; }
    // Clears values and styles of a range.
    bool ClearCells(int top, int left, int bottom, int right);

    int defaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h) { defaultRowHeight_ = h > 0 ? h : defaultRowHeight_; }
    int defaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int w) { defaultColWidth_ = w > 0 ? w : defaultColWidth_; }
    int rowHeight(int row) const;
    bool SetRowHeight(int row, int height);
    bool hasOwnRowHeight(int row) const;
    int colWidth(int col) const;
    bool SetColWidth(int col, int width);
    bool hasOwnColWidth(int col) const;

    // Covers a block (it must lie inside the grid and not overlap another;
    // a 1x1 block removes the covering at that cell). A block already
    // starting at (top, left) is removed first, also when the new one is
    // then refused.
    bool SetCovered(int top, int left, int bottom, int right);
    // The block that covers the cell; found among the blocks of the cell's
    // row, so a report of thousands of blocks answers as fast as a sheet.
    std::optional<CoveredRange> coveredAt(int row, int col) const;
    // Every block, in the order they were covered.
    std::vector<CoveredRange> coveredRanges() const;
    // The blocks that cross one of the rows top..bottom, in the order they
    // were covered (a page of a long report, without a walk over all).
    std::vector<CoveredRange> coveredInRows(int top, int bottom) const;
    void ClearCovered();

    PrintProperties& print() { return print_; }
    const PrintProperties& print() const { return print_; }

    // Cell controls by id. Controls are shared, not copied, with the grid.
    void RegisterControl(int id, std::shared_ptr<CellControl> control);
    CellControl* control(int id) const;

    // Same content (cells, sizes, covering, print properties); controls are not compared.
    bool sameContent(const GridParam& other) const;

private:
    std::vector<std::vector<Cell>> rows_; // rowCount()+1 rows of cols_+1 cells
    int cols_ = 0;
    CellStyle standard_;
    int defaultRowHeight_ = 19;
    int defaultColWidth_ = 64;
    std::vector<int> rowHeights_; // -1: default
    std::vector<int> colWidths_;
    // The covered blocks by id, in the order they were covered (an empty
    // slot for a block removed since), and for each row the ids of the
    // blocks that cross it, by their left column: the blocks of a row never
    // overlap, so a cell's block is the last one starting at or left of it.
    std::vector<std::optional<CoveredRange>> covered_;
    int coveredLive_ = 0;
    std::vector<std::vector<int>> coveredRows_; // rowCount()+1 lists
    int coveredBottom_ = 0;                     // no block reaches below this row
    int coveredIdAt(int row, int col) const;    // -1: none
    void insertById(std::vector<int>& list, int id) const;
    void IndexCovered(int id);
    void RemoveCovered(int id);
    void ReindexCovered(bool compact); // rebuilds the row lists (dropping empty slots)
    PrintProperties print_;
    std::map<int, std::shared_ptr<CellControl>> controls_;
};

// Compare two cells' values and styles.
bool sameCell(const Cell& a, const Cell& b);

} // namespace zan::grid
