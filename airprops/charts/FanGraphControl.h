#pragma once
// CGXFanGraphControl: the characteristic curves of a fan over the air flow
// (pressure curves at several speeds, the system curve, power and sound
// curves, the operating point). Two roles:
//  - a report-grid cell control (id 59148): the curves are read from the
//    cell text that FormatCellValue wrote, logarithmic axes by default;
//  - the chart of the fan chart dialog's window (CFanGraphWnd), linear axes.
#include "airprops/charts/ChartPoints.h"
#include "platform/grid/GridModel.h"

#include <QRect>
#include <QString>
#include <vector>

namespace zan {
class CDC;
}

class CGXFanGraphControl : public zan::grid::CellControl {
public:
    static constexpr int kControlId = 59148;

    // A control of a grid (the grid passed) or of a window (grid null); the
    // margins and the axis kind follow the role.
    explicit CGXFanGraphControl(zan::grid::GridParam* grid = nullptr);

    // Appends a copy of a curve with at least one point; others are ignored.
    void AddCurve(const linea& curve);
    void RemoveAllCurves() { m_curves.clear(); }
    const std::vector<linea>& Curves() const { return m_curves; }

    // The cell FormatCellValue writes into (grid role).
    void SetCurrentCell(int row, int col) {
        m_row = row;
        m_col = col;
    }
    // The cell text of the curves (numbers in the C locale), stored in the
    // current cell when the control belongs to a grid.
    QString FormatCellValue();
    // Reads a cell text into the curves and the axis kind; false (and no
    // curves) for an empty text or a count of 0 or less. Curves without
    // points are skipped.
    bool ParseCellValue(const QString& value);

    // Grid role: the chart of the cell text.
    void Draw(zan::CDC& dc, const QRect& rect, int row, int col, const zan::grid::CellStyle& style,
              const QString& value) override;
    // Window role: the picture file when one is set, else the curves.
    void DrawWindow(zan::CDC& dc, const QRect& client);
    // The chart of the curves into an area.
    void DrawChart(zan::CDC& dc, const QRect& area);

    int m_nLeftMargin, m_nBottomMargin, m_nTopMargin, m_nRightMargin;
    int m_nFlowDivisions = 6, m_nValueDivisions = 6;
    QString m_strPicture;
    bool m_bLogarithmic;

    // Axis ends of the last draw (logarithms on logarithmic axes).
    struct Axes {
        double flo = 0, fhi = 0, vlo = 0, vhi = 0;
        bool valid = false;
    };
    Axes ComputeAxes() const;
    // Where the last draw put the unit labels (null point: not written).
    QPoint RpmLabelPlace() const { return m_rpm; }
    QPoint KwLabelPlace() const { return m_kw; }
    QPoint DbLabelPlace() const { return m_db; }
    // Curve labels written by the last draw, in order.
    const QStringList& WrittenLabels() const { return m_written; }
    // Leader lines drawn by the last draw.
    int LeaderLines() const { return m_leaders; }

private:
    zan::grid::GridParam* m_grid;
    int m_row = 0, m_col = 0;
    std::vector<linea> m_curves;
    QPoint m_rpm, m_kw, m_db;
    QStringList m_written;
    int m_leaders = 0;
};
