#include "reports/PrnGridView.h"

#include "offer/Offer.h"

namespace zan {

CPrnGridView::CPrnGridView(ReportSettings settings) : m_settings(std::move(settings)) {}
CPrnGridView::CPrnGridView() : CPrnGridView(ReportSettings::FromProfile()) {}
CPrnGridView::~CPrnGridView() = default;

void CPrnGridView::OnInitialUpdate() {
    InitPrintSettings();
}
void CPrnGridView::ClearReport() {}
void CPrnGridView::StartReport(COffer* offer, IStatusProgress*) {
    m_pOffer = offer;
}
void CPrnGridView::AddModuleHeader(COffer* offer, IStatusProgress*) {
    m_pOffer = offer;
}
void CPrnGridView::AddReportFooter() {}
void CPrnGridView::AddPageBreak() {
    m_nRowsOnPage = 0;
}
void CPrnGridView::AddPriceSummary() {}
void CPrnGridView::AppendGrid(const CCoreGrid&, bool) {}
bool CPrnGridView::LoadLayout(const QString&) {
    return false;
}
bool CPrnGridView::AppendLayout(const QString&) {
    return false;
}
void CPrnGridView::FillLayoutFields(CCoreGrid&) {}
void CPrnGridView::WrapDescriptionRow(CCoreGrid&, int, int, int, bool) {}
void CPrnGridView::AddEcodesignPage() {}
void CPrnGridView::AddModuleList() {}
int CPrnGridView::AltezzaTesto(int row) const {
    return GetRowHeight(row);
}

QString CPrnGridView::GetTitleText() {
    return {};
}
void CPrnGridView::Refresh(CGXFanGraphControl&) {}
void CPrnGridView::GetFieldValue(int, const QString&, QString& value) {
    value.clear();
}
void CPrnGridView::FillField(int position, const QString& text, QString& value) {
    value.clear();
    if (m_pOffer) m_pOffer->FillStampaOfferta(position, text, value);
}

} // namespace zan
