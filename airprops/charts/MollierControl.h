#pragma once
// CGXMollierControl: the psychrometric chart of moist air at 1.013 bar with
// the air states of a unit's treatment. Two roles:
//  - a report-grid cell control (id 59150): the chart is drawn from the cell
//    text "%d;" + "%.2f;%.2f;%d;%d;%s;" per point, with the logo and legend;
//  - the chart of a window (CMollierWnd), drawn from an external point list
//    without logo and legend.
// The external list belongs to someone else (the offer). The control only
// observes it: when the owner lets the list go, the chart draws no points.
#include "airprops/charts/ChartPoints.h"
#include "airprops/gas/Gas.h"
#include "platform/grid/GridModel.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace zan {
class CDC;
}

class CGXMollierControl : public zan::grid::CellControl {
public:
    static constexpr int kControlId = 59150;
    static constexpr int kBufferSize = 10000;

    // A control of a grid (the cell it formats is given by SetCurrentCell) or
    // of a plain window (grid null).
    explicit CGXMollierControl(zan::grid::GridParam* grid = nullptr);

    // The window role's list; the control keeps only a weak reference.
    void SetExternalPoints(std::weak_ptr<const PuntiDiagramma> points) { m_external = std::move(points); }
    bool HasExternalPoints() const { return !m_external.expired(); }
    std::shared_ptr<const PuntiDiagramma> ExternalPoints() const { return m_external.lock(); }

    // The cell FormatCellValue writes into (grid role).
    void SetCurrentCell(int row, int col) {
        m_row = row;
        m_col = col;
    }

    // The cell text of the external list, stored in the current cell when
    // the control belongs to a grid; the external list is forgotten. Empty
    // without an external list.
    QString FormatCellValue();

    // The cell text of a point list (numbers in the C locale).
    static QString FormatPoints(const PuntiDiagramma& points);
    // Reads a cell text; false for an empty text. Points missing after the
    // count read as zero values with empty labels.
    static bool ParsePoints(const QString& value, PuntiDiagramma& points);

    // Grid role: the chart of the cell text, with logo and legend.
    void Draw(zan::CDC& dc, const QRect& rect, int row, int col, const zan::grid::CellStyle& style,
              const QString& value) override;
    // Window role: the chart of the external list into the client area.
    void DrawWindow(zan::CDC& dc, const QRect& client);
    // The chart of a point list into an area; withDecorations adds logo and legend.
    void DrawChart(zan::CDC& dc, const QRect& area, const PuntiDiagramma& points, bool withDecorations);

    // Folder of the program's bitmaps, where the logo "logoprnPSICRO.bmp" is.
    static void SetBitmapFolder(const QString& folder);
    static QString BitmapFolder();

    // Chart coordinates of the last draw (device pixels).
    double X(double t) const;
    double Y(double u) const; // u in 1/500 g/kg
    double ScaleU() const { return m_U; }
    double tmin() const { return m_tmin; }
    double tmax() const { return m_tmax; }
    double EnthalpySlope() const { return m_slope; }
    // Humidity ratio (g/kg) of saturation, or of fraction phi of it, at t.
    double SaturationX(double t, double phi = 1.0) const;
    // The device points of the last saturation curve drawn.
    const std::vector<QPoint>& LastSaturation() const { return m_lastSaturation; }

    // The texts of the last draw, each with its box in logical pixels.
    enum class TextKind { DryBulbScale, HumidityScale, Title, RelativeHumidity, Enthalpy, Marker, Legend };
    struct DrawnText {
        QString text;
        QRectF box;
        TextKind kind;
    };
    const std::vector<DrawnText>& LastTexts() const { return m_texts; }
    // The plot area of the last draw: tmin to tmax, 0 to the top of the scale.
    QRectF PlotArea() const { return QRectF(QPointF(X(m_tmin), Y(m_U)), QPointF(X(m_tmax), Y(0))); }

private:
    void ComputeScale();
    void DrawAxes(zan::CDC& dc);
    void DrawSaturation(zan::CDC& dc);
    void DrawDryBulbLines(zan::CDC& dc);
    void DrawRelativeHumidity(zan::CDC& dc, double phi);
    void DrawScaleLabels(zan::CDC& dc);
    void DrawHumidityRatioLines(zan::CDC& dc);
    void DrawEnthalpyLines(zan::CDC& dc);
    void DrawPoints(zan::CDC& dc, const PuntiDiagramma& points);
    void DrawLogo(zan::CDC& dc);
    void DrawLegend(zan::CDC& dc);
    // The legend's first line (its bottom) and the distance of its lines,
    // in logical pixels.
    double LegendTop(zan::CDC& dc);
    double LegendStep(zan::CDC& dc);
    void DrawMarker(zan::CDC& dc, double t, double x, const QString& label, double pointSize);
    void DrawBezier(zan::CDC& dc, int count);
    void DrawPolylineF(zan::CDC& dc, const std::vector<QPointF>& points);
    // The box a text takes at (x, y) with the context's font and alignment.
    static QRectF TextBox(const zan::CDC& dc, int x, int y, const QString& text);
    // TextOut, keeping the text and its box.
    void Text(zan::CDC& dc, int x, int y, const QString& text, TextKind kind);
    QPoint P(double t, double u) const;
    // The unrounded device point: curves keep their sub-pixel course, which
    // a printed or PDF chart at the logical resolution would otherwise show
    // as steps.
    QPointF PF(double t, double u) const { return QPointF(X(t), Y(u)); }

    zan::grid::GridParam* m_grid;
    int m_row = 0, m_col = 0;
    CGas m_gas;

    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    double m_tmin = -20.0;
    double m_tmax = 50.0;
    double m_U = 14000.0;
    std::weak_ptr<const PuntiDiagramma> m_external;
    PuntiDiagramma m_internal;
    double m_marginV = 20, m_marginL = 20, m_marginR = 50;
    double m_slope = 0;
    std::vector<QPointF> m_buffer;
    std::vector<QPoint> m_lastSaturation;
    std::vector<DrawnText> m_texts;
    std::vector<QRect> m_marks; // the point markers of the last draw
};
