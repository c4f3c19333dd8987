/*
 * Gives the dialogs and the printout their derived values; no state is kept between calls. The fan
 * functions accept a null section and then give an empty chart, zeros for year and number, or an
 * empty text.
 */
#include "airprops/treatment/HumidifierSection.h"
#include "airprops/treatment/VentGraphReport.h"

#include "foundation/grid/PdfNaming.h"
#include "foundation/util/Numbers.h"

double WaterFlowFromIncrease(double deltaX, int airFlow) {
    // Dividing by 1000 turns g/kg into kg/kg and 1.2 turns m³/h of air into kg/h: 5 g/kg at 10000
    // m³/h gives 60 kg/h.
    return zan::RoundTo(deltaX / 1000.0 * airFlow * 1.2, 0);
}

void FillVentGraph(IFanChartSection* section, CGXFanGraphControl& chart) {
    chart.RemoveAllCurves();
    if (section) section->DrawGrafico(chart);
}

QString VentGraphTitle(IFanChartSection* section, const QString& userName, int productLine) {
    const bool ripresa = section && section->IsRipresa();
    QString name = userName + QString::number(section ? section->OfferYear() : 0) + u'-' +
                   QString::number(section ? section->OfferNumber() : 0) +
                   (ripresa ? QStringLiteral("VENT2") : QStringLiteral("VENT1"));
    name += productLine == 1   ? QStringLiteral("-Vellit.PDF")
            : productLine == 2 ? QStringLiteral("-Jov.PDF")
                               : QStringLiteral(".PDF");
    name = zan::CleanNomeFile(name);
    const QString folder = productLine == 2 ? QStringLiteral("\\PDF\\Jov") : QStringLiteral("\\PDF");
    return folder + u'\\' + name;
}

std::optional<QString> VentGraphField(IFanChartSection* section, int number) {
    if (number < 1000) return std::nullopt;
    // Number 1005 asks for "/v5".
    return section ? section->GetDescrizioneTecnica(QStringLiteral("/v%1").arg(number - 1000)) : QString();
}
