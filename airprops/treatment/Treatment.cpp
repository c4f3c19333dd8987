#include "airprops/treatment/HumidifierSection.h"
#include "airprops/treatment/VentGraphReport.h"

#include "foundation/grid/PdfNaming.h"
#include "foundation/util/Numbers.h"
#include "platform/grid/GridPrinter.h"

#include <QRegularExpression>

double WaterFlowFromIncrease(double deltaX, int airFlow) {
    return zan::RoundTo(deltaX / 1000.0 * airFlow * 1.2, 0);
}

CStampaVentGraphRpt::CStampaVentGraphRpt(IFanChartSection* section) : m_section(section) {}

QString CStampaVentGraphRpt::GetTitle(const QString& userName, int productLine) const {
    const bool ripresa = m_section && m_section->IsRipresa();
    QString name = userName + QString::number(m_section ? m_section->OfferYear() : 0) + u'-' +
                   QString::number(m_section ? m_section->OfferNumber() : 0) +
                   (ripresa ? QStringLiteral("VENT2") : QStringLiteral("VENT1"));
    name += productLine == 1   ? QStringLiteral("-Vellit.PDF")
            : productLine == 2 ? QStringLiteral("-Jov.PDF")
                               : QStringLiteral(".PDF");
    name = zan::CleanNomeFile(name);
    const QString folder = productLine == 2 ? QStringLiteral("\\PDF\\Jov") : QStringLiteral("\\PDF");
    return folder + u'\\' + name;
}

bool CStampaVentGraphRpt::StartReport(const QString& reportFolder, QString* error) {
    if (!m_grid.LoadLayout(reportFolder, m_strLayout, error)) return false;
    zan::grid::GridParam* grid = m_grid.GetParam();
    m_chart = std::make_shared<CGXFanGraphControl>(grid);
    grid->RegisterControl(CGXFanGraphControl::kControlId, m_chart);
    OnRefresh();
    static const QRegularExpression code(QStringLiteral("^/[A-Za-z](\\d+)$"));
    for (int r = 1; r <= grid->rowCount(); ++r)
        for (int c = 1; c <= grid->colCount(); ++c)
            if (code.match(grid->value(r, c)).hasMatch()) FillField(r, c, grid->value(r, c));
    return true;
}

void CStampaVentGraphRpt::OnRefresh() {
    zan::grid::GridParam* grid = m_grid.GetParam();
    if (!grid || !m_chart) return;
    for (int r = 1; r <= grid->rowCount(); ++r)
        for (int c = 1; c <= grid->colCount(); ++c) {
            if (grid->composedStyle(r, c).control.value_or(0) != CGXFanGraphControl::kControlId) continue;
            m_chart->RemoveAllCurves();
            if (m_section) m_section->DrawGrafico(*m_chart);
            m_chart->SetCurrentCell(r, c);
            m_chart->FormatCellValue();
        }
}

void CStampaVentGraphRpt::FillField(int row, int col, const QString& code) {
    const int number = code.mid(2).toInt();
    if (number < 1000 || !m_section) return;
    m_grid.SetValueRange(row, col,
                         m_section->GetDescrizioneTecnica(QStringLiteral("/v%1").arg(number - 1000)));
}

bool CStampaVentGraphRpt::PrintPdf(const QString& path, QString* error) {
    if (!m_grid.hasParam()) {
        if (error) *error = QStringLiteral("The report has no layout");
        return false;
    }
    zan::grid::GridPrinter printer(*m_grid.GetParam());
    return printer.PrintPdf(path, error);
}

bool CStampaVentGraphRpt::PrintTo(QPagedPaintDevice& device, QString* error) {
    if (!m_grid.hasParam()) {
        if (error) *error = QStringLiteral("The report has no layout");
        return false;
    }
    zan::grid::GridPrinter printer(*m_grid.GetParam());
    return printer.PrintTo(device, zan::DcKind::Printer, error);
}
