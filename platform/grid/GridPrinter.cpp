/*
 * Splits a grid into pages, draws its cells in layout units and sends the pages to a paged device,
 * a PDF file or an image. Paginate stores the page list, PrintTo and RenderPage take pages from
 * it, and DrawPage composes one page out of DrawCells calls plus header and footer text. The
 * preparation hook works on the caller's own grid, so it runs during layout and once more before a
 * page is drawn; otherwise the page would show what the last band left behind. PrintTo lays out
 * afresh on each call, while RenderPage reuses a stored layout that has pages.
 */
#include "platform/grid/GridPrinter.h"

#include "platform/gdi/Printing.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace zan::grid {

namespace {

// The text area inside a cell's rectangle.
QRect textArea(const QRect& cell) {
    // FitCellText measures in this area and drawText draws in it, so both must keep using the same
    // inset. A cell of 64 x 19 leaves 60 x 17 for text.
    return cell.adjusted(2, 1, -2, -1);
}

// Text metrics in layout units (a device of kLayoutDpi).
const QPaintDevice& layoutDevice() {
    // Built once per thread and kept, because font metrics need a device whose resolution turns
    // points into layout units. 96 / 0.0254 rounds to 3780 dots per metre.
    thread_local QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(int(std::lround(kLayoutDpi / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(kLayoutDpi / 0.0254)));
        return img;
    }();
    return device;
}

// Unset alignments count as left and middle. Wrapping asked for by the style is set here; drawText
// adds it as well when only the fit calls for it.
unsigned textFlags(const CellStyle& s) {
    unsigned f = 0;
    switch (s.hAlign.value_or(HAlign::Left)) {
    case HAlign::Left:
        f |= DT_LEFT;
        break;
    case HAlign::Center:
        f |= DT_CENTER;
        break;
    case HAlign::Right:
        f |= DT_RIGHT;
        break;
    }
    switch (s.vAlign.value_or(VAlign::Middle)) {
    case VAlign::Top:
        f |= DT_TOP;
        break;
    case VAlign::Middle:
        f |= DT_VCENTER;
        break;
    case VAlign::Bottom:
        f |= DT_BOTTOM;
        break;
    }
    if (s.wrap.value_or(false)) f |= DT_WORDBREAK;
    return f;
}

// Measuring and drawing both go through this, so a carriage return neither adds width to a line
// nor makes the drawn text differ from the measured one.
QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

// The font comes from the fit rather than straight from the style, since the text may have been
// shrunk to stay inside its cell.
void drawText(CDC& dc, const QString& text, const QRect& r, const CellStyle& s) {
    if (text.isEmpty()) return;
    const QString shown = shownText(text);
    const TextFit fit = FitCellText(shown, r, s);
    dc.SelectFont(fit.font);
    dc.SetTextColor(s.textColor.value_or(QColor(Qt::black)));
    unsigned flags = textFlags(s);
    if (fit.wrap) flags |= DT_WORDBREAK;
    dc.DrawText(shown, textArea(r), flags);
}

} // namespace

// Weights fall into three bands: 700 and up is bold, 600 to 699 demi-bold, and anything lower
// normal, so 500 prints like 400.
QFont CellFont(const CellStyle& s) {
    QFont f(s.fontFace.value_or(QStringLiteral("Arial")));
    f.setPointSizeF(s.fontSize.value_or(8));
    const int w = s.fontWeight.value_or(400);
    f.setWeight(w >= 700 ? QFont::Bold : w >= 600 ? QFont::DemiBold : QFont::Normal);
    f.setItalic(s.italic.value_or(false));
    f.setUnderline(s.underline.value_or(false));
    return f;
}

// Tries sizes from the full one downwards and takes the first that fits; at each size the text's
// own lines come before wrapping. Wrapping at full size therefore wins over shrinking. The style's
// wrap flag plays no part in the choice. With no room inside the cell, a non-empty text comes back
// at full size with fits false.
TextFit FitCellText(const QString& text, const QRect& cell, const CellStyle& style) {
    TextFit fit;
    fit.font = CellFont(style);
    const QString shown = shownText(text);
    const QRectF area = textArea(cell);
    if (shown.isEmpty() || area.width() <= 0 || area.height() <= 0) {
        fit.fits = shown.isEmpty();
        return fit;
    }
    // Empty lines are kept, so a blank line or a trailing line break counts towards the height
    // needed.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const double size = fit.font.pointSizeF();
    // Rounding and the devices' hinting differ by a little: a text that
    // fits measures within a small margin of the width.
    const double width = area.width() - 0.5;
    // Changes fit only on success. A failed attempt leaves the font as it was, and the scale
    // applies to the size saved above, so reductions do not multiply from step to step.
    const auto tryAt = [&](double scale) {
        QFont f = fit.font;
        f.setPointSizeF(size * scale);
        const QFontMetricsF fm(f, &layoutDevice());
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        // One line is drawn centred in its row whatever the row's height (the
        // font's line height holds more than its glyphs); several lines need
        // their height.
        if (widest <= width && (lines.size() == 1 || fm.height() * lines.size() <= area.height() + 0.5)) {
            fit = {f, false, true, scale};
            return true;
        }
        // The huge height leaves the width as the only limit while wrapping. Word wrap does not
        // split a word, so one that is too long makes the result wider than the cell and this size
        // is refused.
        const QRectF wrapped =
            fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);
        if (wrapped.width() <= width && wrapped.height() <= area.height() + 0.5) {
            fit = {f, true, true, scale};
            return true;
        }
        return false;
    };
    // Sizes in steps of a twentieth, down to the smallest.
    for (int k = 20; k >= int(std::lround(kMinScalaTesto * 20)); --k)
        if (tryAt(k / 20.0)) return fit;
    // Reached when no step from 20 down to 12 twentieths fitted. For a 10-point style those are
    // 10, 9.5 and so on to 6 points.
    fit.font.setPointSizeF(size * kMinScalaTesto);
    fit.wrap = true;
    fit.fits = false;
    fit.scale = kMinScalaTesto;
    return fit;
}

// Fractions are dropped so that the layout never exceeds the paper. A4 gives 793.7 x 1122.5, hence
// 793 x 1122 in portrait; landscape swaps the two whole numbers.
QSize PageFormat::pageSize(QPageLayout::Orientation o) const {
    const double w = paperMm.width() / 25.4 * kLayoutDpi, h = paperMm.height() / 25.4 * kLayoutDpi;
    const int iw = int(std::floor(w)), ih = int(std::floor(h));
    return o == QPageLayout::Landscape ? QSize(ih, iw) : QSize(iw, ih);
}

// Clamps the range to the grid and draws nothing when it is empty, which is how a page without
// rows or columns gets through. A covered block cut by the range is drawn as the part inside it,
// with the value and style of its top-left cell even if that cell is on another page.
QSize DrawCells(CDC& dc, const GridParam& g, int r1, int r2, int c1, int c2, QPoint origin, bool horzLines,
                bool vertLines) {
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, g.rowCount());
    c2 = std::min(c2, g.colCount());
    if (r2 < r1 || c2 < c1) return {0, 0};
    // These hold cell edges, one more than there are columns or rows. Two columns of 64 from x =
    // 30 give 30, 94 and 158.
    std::vector<int> xs(std::size_t(c2 - c1 + 2)), ys(std::size_t(r2 - r1 + 2));
    xs[0] = origin.x();
    for (int c = c1; c <= c2; ++c)
        xs[std::size_t(c - c1 + 1)] = xs[std::size_t(c - c1)] + g.colWidth(c);
    ys[0] = origin.y();
    for (int r = r1; r <= r2; ++r)
        ys[std::size_t(r - r1 + 1)] = ys[std::size_t(r - r1)] + g.rowHeight(r);
    auto xOf = [&](int c) { return xs[std::size_t(std::clamp(c, c1, c2 + 1) - c1)]; };
    auto yOf = [&](int r) { return ys[std::size_t(std::clamp(r, r1, r2 + 1) - r1)]; };

    // The covered blocks of this range, by cell: one pass over the blocks
    // of its rows.
    const int bandCols = c2 - c1 + 1;
    // Row by row, the index into blocks of the block over each cell, or -1. It spares a search
    // through the blocks for every cell drawn.
    std::vector<int> blockAt(std::size_t(r2 - r1 + 1) * std::size_t(bandCols), -1);
    const std::vector<CoveredRange> blocks = g.coveredInRows(r1, r2);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const CoveredRange& b = blocks[i];
        // The blocks were picked by row only, so some may lie wholly to the left or right of the
        // printed columns.
        if (b.bottom < r1 || b.top > r2 || b.right < c1 || b.left > c2) continue;
        for (int r = std::max(b.top, r1); r <= std::min(b.bottom, r2); ++r)
            for (int c = std::max(b.left, c1); c <= std::min(b.right, c2); ++c)
                blockAt[std::size_t(r - r1) * std::size_t(bandCols) + std::size_t(c - c1)] = int(i);
    }
    dc.SaveDC();
    for (int r = r1; r <= r2; ++r) {
        if (g.rowHeight(r) <= 0) continue;
        for (int c = c1; c <= c2; ++c) {
            if (g.colWidth(c) <= 0) continue;
            int br = r, bc = c;
            const int bi = blockAt[std::size_t(r - r1) * std::size_t(bandCols) + std::size_t(c - c1)];
            const std::optional<CoveredRange> block =
                bi >= 0 ? std::optional<CoveredRange>(blocks[std::size_t(bi)]) : std::nullopt;
            if (block) {
                // Drawn once, from the first of its cells on this band.
                if (r != std::max(block->top, r1) || c != std::max(block->left, c1)) continue;
                // A block over rows 3 to 8 on a page of rows 5 to 20 is drawn at row 5, reaches
                // down to row 8 and shows the value of row 3.
                br = std::min(block->bottom, r2);
                bc = std::min(block->right, c2);
            }
            const int tr = block ? block->top : r, tc = block ? block->left : c;
            // QRect corners are inclusive, hence the -1: edges 30 and 94 give pixels 30 to 93, a
            // width of 64.
            const QRect rect(QPoint(xOf(c), yOf(r)), QPoint(xOf(bc + 1) - 1, yOf(br + 1) - 1));
            if (rect.width() <= 0 || rect.height() <= 0) continue;
            const CellStyle s = g.composedStyle(tr, tc);
            // The page is white: only a coloured interior is painted (a
            // cell's text, control and borders stay inside the cell, so
            // nothing beneath needs covering).
            const QColor interior = s.interior.value_or(QColor(Qt::white));
            if (interior != QColor(Qt::white)) dc.FillSolidRect(rect, interior);
            const QColor line(0xC0, 0xC0, 0xC0);
            // Grid lines take the last pixel row and column inside the cell. They come after the
            // interior, which would hide them, and before the borders, which may cover them.
            if (horzLines) dc.FillSolidRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
            if (vertLines) dc.FillSolidRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
            const QString value = g.value(tr, tc);
            const int ctl = s.control.value_or(0);
            // A control id for which the grid returns no control falls back to printing the value
            // as text. The control receives the block's top-left address, not that of the cell
            // where drawing starts, and its clip is undone afterwards.
            if (CellControl* control = ctl ? g.control(ctl) : nullptr) {
                dc.SaveDC();
                dc.IntersectClipRect(rect);
                control->Draw(dc, rect, tr, tc, s, value);
                dc.RestoreDC();
            } else {
                drawText(dc, value, rect, s);
            }
            // Borders lie on the cell's edges, inside the cell.
            for (int side = 0; side < 4; ++side) {
                // The loop index must match the BorderSide values, since it selects both the
                // stored border and the edge.
                const auto& b = s.borders[std::size_t(side)];
                if (!b || b->style == Qt::NoPen || b->width <= 0) continue;
                const int w = b->width;
                QRect e;
                switch (side) {
                case Left:
                    e = QRect(rect.left(), rect.top(), w, rect.height());
                    break;
                case Top:
                    e = QRect(rect.left(), rect.top(), rect.width(), w);
                    break;
                case Right:
                    // The right edge is inclusive, so a border of width 3 on a cell ending at
                    // pixel 93 starts at 91 and covers 91 to 93. The bottom border works the same
                    // way.
                    e = QRect(rect.right() - w + 1, rect.top(), w, rect.height());
                    break;
                default:
                    e = QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w);
                    break;
                }
                if (b->style == Qt::SolidLine) {
                    dc.FillSolidRect(e, b->color);
                } else {
                    // Other line styles need a pen, which spreads its width around the line;
                    // running it along the middle of the strip keeps it within the cell.
                    QPen pen(b->color, w, b->style);
                    dc.SelectPen(pen);
                    const bool vertical = side == Left || side == Right;
                    const QPoint a =
                        vertical ? QPoint(e.center().x(), e.top()) : QPoint(e.left(), e.center().y());
                    const QPoint z =
                        vertical ? QPoint(e.center().x(), e.bottom()) : QPoint(e.right(), e.center().y());
                    dc.MoveTo(a);
                    dc.LineTo(z);
                }
            }
        }
    }
    dc.RestoreDC();
    return QSize(xs.back() - xs.front(), ys.back() - ys.front());
}

// The grid is held by reference: it must outlive the printer, and what the hooks change in it
// stays changed for the caller.
GridPrinter::GridPrinter(GridParam& grid, PageFormat format, PrintHooks hooks)
    : grid_(grid), format_(format), hooks_(std::move(hooks)) {}

// The highest row number decides, not the number of cells: a single cell in row 3 reserves 48
// units. It is worked out on each call, so header cells changed by a hook count from then on.
int GridPrinter::headerHeight() const {
    int rows = 0;
    for (const auto& [pos, cell] : grid_.print().header)
        rows = std::max(rows, pos.first);
    return rows * 16;
}

int GridPrinter::footerHeight() const {
    int rows = 0;
    for (const auto& [pos, cell] : grid_.print().footer)
        rows = std::max(rows, pos.first);
    return rows * 16;
}

// The outer loop forms bands of rows, the inner one cuts each band into pages by columns, and page
// numbers run on through both. A4 portrait with default margins and no headers or footers leaves
// 1042 units of height, so 54 rows of 19 fit and the next band starts at row 55.
Pagination GridPrinter::Paginate() {
    Pagination out;
    const PrintProperties& pp = grid_.print();
    const int n = grid_.rowCount(), m = grid_.colCount();
    int row = 1, number = 1;
    while (row <= n) {
        QPageLayout::Orientation o = pp.orientation;
        // Runs before anything is measured, so changes to margins, row heights or column widths
        // count for this band. The orientation starts again from the grid's setting for each band.
        if (hooks_.preparePage) hooks_.preparePage(grid_, number, row, o);
        const QSize ps = format_.pageSize(o);
        int availH = ps.height() - pp.marginTop - pp.marginBottom - headerHeight() - footerHeight();
        if (pp.printColHeaders) availH -= grid_.rowHeight(0);
        int availW = ps.width() - pp.marginLeft - pp.marginRight;
        if (pp.printRowHeaders) availW -= grid_.colWidth(0);
        int end = row, h = 0;
        while (end <= n) {
            const int rh = grid_.rowHeight(end);
            // The first row of a band is accepted whatever its height or break. Without that, a
            // row taller than the page, or a break at the band's own start, would keep the loop
            // from advancing.
            if (end > row && (h + rh > availH || pp.rowBreaks.count(end))) break;
            h += rh;
            ++end;
        }
        out.pageFirstRows.push_back(row);
        int col = 1;
        do {
            int cend = col, w = 0;
            while (cend <= m) {
                const int cw = grid_.colWidth(cend);
                if (cend > col && w + cw > availW) break;
                w += cw;
                ++cend;
            }
            // A grid without columns still gets one page per band, with a last column of 1 that
            // DrawCells clamps away.
            out.pages.push_back(Page{number++, row, end - 1, col, std::max(col, cend - 1), o});
            col = cend;
        } while (col <= m);
        row = end;
    }
    // The closing entry lets band i be read as running from entry i to the row before entry i + 1.
    // An empty grid yields just the entry 1.
    out.pageFirstRows.push_back(n + 1);
    pagination_ = out;
    return out;
}

void GridPrinter::drawPageCells(CDC& dc, const std::map<std::pair<int, int>, PageCell>& cells,
                                const QRect& area, int page, int pageCount) {
    for (const auto& [pos, cell] : cells) {
        QString text = cell.value;
        text.replace(QLatin1String("$p"), QString::number(page));
        text.replace(QLatin1String("$n"), QString::number(pageCount));
        CellStyle s = CellStyle::defaults();
        s.overlay(grid_.standardStyle());
        s.interior.reset();
        // Set after the standard style and before the cell's own, so the column decides the
        // alignment unless the cell sets one. Each cell spans the full width of the area.
        s.hAlign = pos.second == 1 ? HAlign::Left : pos.second == 2 ? HAlign::Center : HAlign::Right;
        s.overlay(cell.style);
        const QRect r(area.left(), area.top() + (pos.first - 1) * 16, area.width(), 16);
        drawText(dc, text, r, s);
    }
}

int GridPrinter::contentWidth(const Page& page) const {
    int w = grid_.print().printRowHeaders ? grid_.colWidth(0) : 0;
    for (int c = page.firstCol; c <= page.lastCol; ++c)
        w += grid_.colWidth(c);
    return w;
}

// Paints the white page first, then calls the hook, then draws the cells, the frame and finally
// the header and footer. The hook must follow the fill, which would wipe out its drawing, and
// precede the footer, whose cells it may change.
void GridPrinter::DrawPage(CDC& dc, const Page& page, int pageCount) {
    const PrintProperties& pp = grid_.print();
    const QSize ps = format_.pageSize(page.orientation);
    const QRect pageRect(0, 0, ps.width(), ps.height());
    const QRect inner(pp.marginLeft, pp.marginTop, ps.width() - pp.marginLeft - pp.marginRight,
                      ps.height() - pp.marginTop - pp.marginBottom);
    // Header and footer line up with the printed columns.
    const int cw = contentWidth(page);
    const int width = cw > 0 ? std::min(inner.width(), cw) : inner.width();
    const QRect headerArea(inner.left(), inner.top(), width, headerHeight());
    // The bottom of a QRect is inclusive, hence the +1. With an inner area ending at 1081 and two
    // footer rows, the footer covers 1050 to 1081.
    const QRect footerArea(inner.left(), inner.bottom() + 1 - footerHeight(), width, footerHeight());
    dc.FillSolidRect(pageRect, Qt::white);
    bool standard = true;
    if (hooks_.headerFooter)
        standard = hooks_.headerFooter(grid_, dc, page.number, pageCount, pageRect, footerArea);
    int y = inner.top() + headerHeight();
    int x = inner.left();
    QSize drawn(0, 0);
    if (pp.printColHeaders) {
        // The corner cell belongs to both header strips, so it is drawn only when both are
        // printed.
        if (pp.printRowHeaders)
            DrawCells(dc, grid_, 0, 0, 0, 0, QPoint(x, y), pp.printHorzLines, pp.printVertLines);
        DrawCells(dc, grid_, 0, 0, page.firstCol, page.lastCol,
                  QPoint(x + (pp.printRowHeaders ? grid_.colWidth(0) : 0), y), pp.printHorzLines,
                  pp.printVertLines);
        y += grid_.rowHeight(0);
        drawn.rheight() += grid_.rowHeight(0);
    }
    if (pp.printRowHeaders) {
        DrawCells(dc, grid_, page.firstRow, page.lastRow, 0, 0, QPoint(x, y), pp.printHorzLines,
                  pp.printVertLines);
        x += grid_.colWidth(0);
        drawn.rwidth() += grid_.colWidth(0);
    }
    const QSize body = DrawCells(dc, grid_, page.firstRow, page.lastRow, page.firstCol, page.lastCol,
                                 QPoint(x, y), pp.printHorzLines, pp.printVertLines);
    // By now drawn holds the header strips' sizes as well, so the frame encloses them together
    // with the body.
    drawn += body;
    if (pp.printFrame && drawn.width() > 0 && drawn.height() > 0) {
        dc.SelectPen(QColor(Qt::black), 1);
        // Without the null brush the rectangle would be filled and cover the cells already drawn.
        dc.SelectStockNullBrush();
        dc.Rectangle(
            QRect(inner.left(), inner.top() + headerHeight(), drawn.width() + 1, drawn.height() + 1));
    }
    if (standard) {
        drawPageCells(dc, pp.header, headerArea, page.number, pageCount);
        drawPageCells(dc, pp.footer, footerArea, page.number, pageCount);
    }
}

// After pagination the grid is as the last band's preparation left it, so the settings for this
// page's band have to be applied again. When a band consists of pages 3 and 4, drawing page 4
// still passes 3, the number used during layout.
void GridPrinter::preparePageForDrawing(const Page& page) {
    if (!hooks_.preparePage) return;
    // The band's first page carries the number the layout used.
    int number = page.number;
    for (const Page& p : pagination_.pages)
        if (p.firstRow == page.firstRow) {
            number = p.number;
            break;
        }
    // A copy, so an orientation the hook sets here is dropped; the one stored at layout time
    // stands.
    QPageLayout::Orientation o = page.orientation;
    hooks_.preparePage(grid_, number, page.firstRow, o);
}

// The page count passed on is that of the whole layout, so pages 2 to 3 out of 5 still print as
// "of 5" where a cell uses "$n".
bool GridPrinter::PrintTo(QPagedPaintDevice& device, DcKind kind, QString* error, int fromPage, int toPage) {
    Paginate();
    std::vector<Page> pages = pagination_.pages;
    // A grid without rows prints one page whose row range is empty: no body cells, but header and
    // footer still appear.
    if (pages.empty()) pages.push_back(Page{1, 1, 0, 1, 0, grid_.print().orientation});
    const int count = int(pages.size());
    std::vector<Page> chosen;
    for (const Page& p : pages)
        if ((fromPage <= 0 || p.number >= fromPage) && (toPage <= 0 || p.number <= toPage))
            chosen.push_back(p);
    if (chosen.empty()) {
        if (error) *error = QStringLiteral("No page lies in the range %1 to %2").arg(fromPage).arg(toPage);
        return false;
    }
    // Must come before the context is opened, because the first page takes its shape when painting
    // begins. Later pages are turned before NewPage for the same reason.
    device.setPageOrientation(chosen.front().orientation);
    CPagedDC dc(&device, kind, kLayoutDpi);
    if (!dc.isValid()) {
        if (error) *error = QStringLiteral("Unable to start printing");
        return false;
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0) {
            device.setPageOrientation(chosen[i].orientation);
            if (!dc.NewPage()) {
                if (error) *error = QStringLiteral("Unable to start page %1").arg(chosen[i].number);
                return false;
            }
        }
        preparePageForDrawing(chosen[i]);
        DrawPage(dc, chosen[i], count);
    }
    return true;
}

bool GridPrinter::PrintPdf(const QString& path, QString* error, int resolution) {
    auto out = OpenPdfOutput(path, grid_.print().orientation, resolution, error);
    if (!out) return false;
    QPdfWriter& writer = out->writer();
    writer.setPageSize(QPageSize(format_.paperMm, QPageSize::Millimeter));
    // The layout already includes the margins from the print properties, so margins on the writer
    // would be added on top of them.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The file replaces an existing one only when every page was drawn.
    return PrintTo(writer, DcKind::Pdf, error) && out->Commit(error);
}

// Lays out only when no pages are stored, so call Paginate again after changing the grid. An index
// out of range gives a null image, as does any index for a grid without rows.
QImage GridPrinter::RenderPage(int pageIndex, int dpi) {
    if (pagination_.pages.empty()) Paginate();
    if (pageIndex < 0 || pageIndex >= int(pagination_.pages.size())) return {};
    const Page& page = pagination_.pages[std::size_t(pageIndex)];
    const QSize ps = format_.pageSize(page.orientation);
    // Rounded up so that a partly covered last pixel is kept. At 192 dpi an A4 portrait page
    // becomes 1586 x 2244 pixels.
    QImage img(int(std::ceil(ps.width() * double(dpi) / kLayoutDpi)),
               int(std::ceil(ps.height() * double(dpi) / kLayoutDpi)), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    {
        // The inner scope ends painting before the image is returned. The context is declared
        // after the painter so that it is destroyed first.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.scale(double(dpi) / kLayoutDpi, double(dpi) / kLayoutDpi);
        CDC dc(&p, DcKind::Image, kLayoutDpi);
        preparePageForDrawing(page);
        DrawPage(dc, page, int(pagination_.pages.size()));
    }
    return img;
}

} // namespace zan::grid
