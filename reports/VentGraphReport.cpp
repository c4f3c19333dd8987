/*
 * Prints a fan section's chart through the general report view. The title, the curves and the
 * fan's own field codes come from the shared VentGraph functions; a code they give no value for
 * goes on to the base class.
 */
#include "reports/VentGraphReport.h"

#include "airprops/treatment/VentGraphReport.h"

CStampaVentGraphRpt::CStampaVentGraphRpt(IFanChartSection* section, zan::ReportSettings settings,
                                         int productLine)
    : CPrnGridView(std::move(settings)), m_section(section), m_nProductLine(productLine) {
    m_strCover1 = QStringLiteral("skventilatore.ogl");
    m_strCover2.clear();
    m_strCover3.clear();
    m_strReportFooter.clear();
    m_strModuleHeader.clear();
}

QString CStampaVentGraphRpt::GetTitleText() {
    return VentGraphTitle(m_section, m_settings.userName, m_nProductLine);
}

void CStampaVentGraphRpt::Refresh(CGXFanGraphControl& chart) {
    FillVentGraph(m_section, chart);
}

void CStampaVentGraphRpt::GetFieldValue(int position, const QString& text, QString& value) {
    CPrnGridView::GetFieldValue(position, text, value);
}

void CStampaVentGraphRpt::FillField(int position, const QString& text, QString& value) {
    // The number that follows the code's two characters.
    int end = position + 2;
    // With position 5 and the digits 1003 at 7 to 10, end stops at 11 and mid takes 4 characters.
    // A code without digits gives number 0.
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    const int number = text.mid(position + 2, end - position - 2).toInt();
    if (const auto own = VentGraphField(m_section, number)) {
        value = *own;
        return;
    }
    CPrnGridView::FillField(position, text, value);
}
