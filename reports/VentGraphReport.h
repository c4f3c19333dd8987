#pragma once
// CStampaVentGraphRpt: the printout of a fan section's chart, a report of
// the report view laid out by "skventilatore.ogl". Its chart cells get the
// fan's curves, codes of 1000 and above the fan's technical descriptions,
// the other codes the offer's fields.
#include "airprops/treatment/FanChartSection.h"
#include "reports/PrnGridView.h"

class CStampaVentGraphRpt : public zan::CPrnGridView {
public:
    CStampaVentGraphRpt(IFanChartSection* section, zan::ReportSettings settings, int productLine);

    QString GetTitleText() override;
    void Refresh(CGXFanGraphControl& chart) override;
    void GetFieldValue(int position, const QString& text, QString& value) override;
    void FillField(int position, const QString& text, QString& value) override;

private:
    IFanChartSection* m_section;
    int m_nProductLine;
};
