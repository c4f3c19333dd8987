#pragma once
// The chart cells in their window role: a child window that paints the
// psychrometric chart of an external point list, or the fan chart of its
// curves. Erasing fills the client area, 3 pixels in from each side, white.
#include "airprops/charts/FanGraphControl.h"
#include "airprops/charts/MollierControl.h"

#include <QWidget>

class CMollierWnd : public QWidget {
    Q_OBJECT
public:
    explicit CMollierWnd(QWidget* parent = nullptr);

    CGXMollierControl& Chart() { return m_chart; }
    // The list drawn on every paint; the window only observes it.
    void SetExternalPoints(std::weak_ptr<const PuntiDiagramma> points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGXMollierControl m_chart;
};

class CFanGraphWnd : public QWidget {
    Q_OBJECT
public:
    explicit CFanGraphWnd(QWidget* parent = nullptr);

    CGXFanGraphControl& Chart() { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGXFanGraphControl m_chart;
};
