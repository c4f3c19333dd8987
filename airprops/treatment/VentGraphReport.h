#pragma once
// CStampaVentGraphRpt: the printout of the fan chart, a report grid laid out
// by "skventilatore.ogl". Before printing, every chart cell of the layout
// (cell control 59148) gets the fan's curves as its text, and layout codes
// of 1000 and above are filled with the fan's technical descriptions.
#include "airprops/charts/FanGraphControl.h"
#include "airprops/treatment/FanChartSection.h"
#include "foundation/grid/CoreGrid.h"

#include <QString>
#include <memory>

class QPagedPaintDevice;

class CStampaVentGraphRpt {
public:
    explicit CStampaVentGraphRpt(IFanChartSection* section);

    QString m_strLayout = QStringLiteral("skventilatore.ogl");

    // The PDF file name below the documents folder: "\PDF\" (product line 2
    // "\PDF\Jov\") and user, year, number, "VENT1" (supply) or "VENT2"
    // (return), "-Vellit.PDF", "-Jov.PDF" or ".PDF" by product line.
    QString GetTitle(const QString& userName, int productLine) const;

    // Loads the layout from the report folder and fills it (refresh hook
    // and fields). False with a reason when the layout cannot be loaded.
    bool StartReport(const QString& reportFolder, QString* error = nullptr);
    // The refresh hook: the fan's curves into every chart cell.
    void OnRefresh();
    // A layout code ("/v1012"): numbers of 1000 and above become the fan's
    // technical description of "/v<number - 1000>"; others stay as they are.
    void FillField(int row, int col, const QString& code);

    bool PrintPdf(const QString& path, QString* error = nullptr);
    bool PrintTo(QPagedPaintDevice& device, QString* error = nullptr);

    zan::CCoreGrid& Grid() { return m_grid; }
    CGXFanGraphControl& Chart() { return *m_chart; }

private:
    IFanChartSection* m_section;
    zan::CCoreGrid m_grid;
    std::shared_ptr<CGXFanGraphControl> m_chart;
};
