// The printing side of the report view: print settings, page preparation,
// the page footer and the output on a printer or as a PDF.
#include "reports/PrnGridView.h"

namespace zan {

ReportSettings ReportSettings::FromProfile() {
    return {};
}

void CPrnGridView::InitPrintSettings() {}

grid::PrintHooks CPrnGridView::PrintHooks() {
    return {};
}

void CPrnGridView::OnBeginPrinting(const grid::Pagination&) {}

bool CPrnGridView::Print() {
    return false;
}

} // namespace zan
