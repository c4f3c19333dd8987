// Grid layout files: a layout that reads must write a layout that reads to
// the same grid (the written bytes are the same the second time), and it
// paginates into pages that cover its rows in order; its first and last
// pages are drawn.
#include "fuzz/FuzzSupport.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/LayoutFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = zanfuzz::bytesOf(data, size);
    const zan::grid::LayoutLoad first = zan::grid::ParseLayout(bytes, QStringLiteral("fuzz.ogl"));
    if (!first) {
        zanfuzz::check(!first.error.isEmpty(), "a refused layout gives no reason");
        return 0;
    }
    const QByteArray written = zan::grid::SerializeLayout(*first.param);
    const zan::grid::LayoutLoad second = zan::grid::ParseLayout(written, QStringLiteral("written.ogl"));
    zanfuzz::check(bool(second), "a written layout cannot be read back",
                   second.error + QStringLiteral("\n") + QString::fromUtf8(written));
    const QByteArray again = zan::grid::SerializeLayout(*second.param);
    zan::grid::GridParam& grid = *first.param;
    zan::grid::GridPrinter printer(grid);
    const zan::grid::Pagination pages = printer.Paginate();
    const int n = grid.rowCount();
    zanfuzz::check(!pages.pageFirstRows.empty() && pages.pageFirstRows.back() == n + 1,
                   "the bands of rows do not close after the last row");
    for (size_t i = 1; i < pages.pageFirstRows.size(); ++i)
        zanfuzz::check(pages.pageFirstRows[i] > pages.pageFirstRows[i - 1],
                       "the bands of rows do not move on");
    for (const zan::grid::Page& p : pages.pages)
        zanfuzz::check(p.firstRow >= 1 && p.firstRow <= p.lastRow && p.lastRow <= n && p.firstCol >= 1 &&
                           p.firstCol <= p.lastCol && p.lastCol <= std::max(1, grid.colCount()),
                       "a page lies outside the grid");
    if (!pages.pages.empty()) {
        printer.RenderPage(0, 12);
        printer.RenderPage(int(pages.pages.size()) - 1, 12);
    }
    zanfuzz::check(again == written, "a layout read back writes other bytes",
                   QString::fromUtf8(written) + QStringLiteral("\n--- again ---\n") +
                       QString::fromUtf8(again));
    return 0;
}
