#pragma once
// Paginating a grid and printing it onto a device context: pages run down the
// rows (forced row breaks start a new page), then across the columns when the
// grid is wider than the page. Layout units are pixels of 96 per inch; a
// printer or PDF context is scaled to them.
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridModel.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace zan::grid {

inline constexpr int kLayoutDpi = 96;

struct PageFormat {
    QSizeF paperMm{210, 297}; // portrait width and height
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Page size in layout units for an orientation.
    QSize pageSize(QPageLayout::Orientation o) const;
};

struct Page {
    int number = 0; // from 1
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

struct Pagination {
    std::vector<Page> pages;
    // First row of each band of rows, closed by rowCount() + 1.
    std::vector<int> pageFirstRows;
};

struct PrintHooks {
    // Before a page is laid out, and again before it is drawn (so that what
    // it changes holds for that page): may change the grid (column widths)
    // and the orientation of that page. `page` and `firstRow` are those of
    // the first page of the band of rows.
    std::function<void(GridParam& grid, int page, int firstRow, QPageLayout::Orientation& orientation)>
        preparePage;
    // While a page prints, before its header and footer: may change the
    // footer cells or draw on the page (footerArea is where the footer
    // goes); false leaves out the standard header and footer of that page.
    std::function<bool(GridParam& grid, CDC& dc, int page, int pageCount, const QRect& pageRect,
                       const QRect& footerArea)>
        headerFooter;
};

// How a cell's text is drawn within its cell (layout units): as it stands
// when every line fits the cell's width (and several lines its height); else
// wrapped at blanks when the cell is tall enough for the wrapped lines; else in the largest smaller
// size (down to kMinScalaTesto of the style's size) at which it fits on its
// lines or wrapped. A text that fits in no way gets the smallest size,
// wrapped, and is clipped to the cell: no text is drawn beyond its cell.
inline constexpr double kMinScalaTesto = 0.6;
struct TextFit {
    QFont font;         // the font to draw with
    bool wrap = false;  // wrapped at blanks
    bool fits = false;  // the whole text lies within the cell
    double scale = 1.0; // the font's size against the style's
};
TextFit FitCellText(const QString& text, const QRect& cell, const CellStyle& style);
// The font of a cell style (face, size in points, weight, italic, underline).
QFont CellFont(const CellStyle& style);

// Draws the cells rows r1..r2, columns c1..c2 with their top-left corner at
// `origin`; returns the size drawn.
QSize DrawCells(CDC& dc, const GridParam& grid, int r1, int r2, int c1, int c2, QPoint origin,
                bool horzLines = true, bool vertLines = true);

class GridPrinter {
public:
    explicit GridPrinter(GridParam& grid, PageFormat format = {}, PrintHooks hooks = {});

    Pagination Paginate();
    // Draws one page on a context whose logical units are layout units.
    void DrawPage(CDC& dc, const Page& page, int pageCount);
    // Prints every page to a PDF file (at least one page). False with a reason.
    bool PrintPdf(const QString& path, QString* error = nullptr, int resolution = 300);
    // Prints every page on a printer or another paged device; with a range,
    // only the pages numbered fromPage to toPage (0: no bound on that side).
    bool PrintTo(QPagedPaintDevice& device, DcKind kind, QString* error = nullptr, int fromPage = 0,
                 int toPage = 0);
    // One page as an image of `dpi` pixels per inch (white where nothing is drawn).
    QImage RenderPage(int pageIndex, int dpi = kLayoutDpi);

    const Pagination& pagination() const { return pagination_; }

private:
    // Runs the page preparation of the page's band again before it is drawn.
    void preparePageForDrawing(const Page& page);
    int headerHeight() const;
    int footerHeight() const;
    int contentWidth(const Page& page) const;
    void drawPageCells(CDC& dc, const std::map<std::pair<int, int>, PageCell>& cells, const QRect& area,
                       int page, int pageCount);

    GridParam& grid_;
    PageFormat format_;
    PrintHooks hooks_;
    Pagination pagination_;
};

} // namespace zan::grid
