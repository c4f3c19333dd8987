#pragma once
// The unit preview of the offer information sheet: the offer draws its unit
// into a picture recorded in memory, and the preview fits that picture into
// its client area with the offer's drawing ratio and size percentage.
#include "foundation/pictures/EMF.h"

#include <QRect>
#include <QSize>

namespace zan {

class CDC;

// What the preview needs of the offer whose unit it shows.
class CDisegnoSource {
public:
    virtual ~CDisegnoSource() = default;
    // The unit drawing's vertical ratio and size percentage (read and stored back).
    virtual double drawingRatio() const = 0;
    virtual void setDrawingRatio(double ratio) = 0;
    virtual int sizePercent() const = 0;
    virtual void setSizePercent(int percent) = 0;
    virtual bool printToScale() const = 0;
    virtual void setPrintToScale(bool on) = 0;
    // The two unit-drawing switches: drawing to scale, keeping the
    // proportions of the section pictures.
    virtual bool drawToScale() const = 0;
    virtual void setDrawToScale(bool on) = 0;
    virtual bool keepProportions() const = 0;
    virtual void setKeepProportions(bool on) = 0;
    virtual void CalcAltezzaMacchina() = 0;
    virtual void DrawMacchina(CDC& dc, const QRect& rect, int first, int second, int mode) = 0;
};

// Where the preview draws a picture of `picture` pixels in a control whose
// client area is `client`. A ratio not above 0 becomes 1 and a percentage
// above 100 or not above 0 becomes 100; both are stored back through the
// references. Empty when nothing can be drawn.
QRect FitDisegnoRect(const QRect& client, QSize picture, double& ratio, int& percent);

// Records the source's unit into `picture` (in memory: no file is written)
// with the switches the preview uses, restoring them afterwards. False when
// there is no source or nothing was drawn; the picture shown so far stays.
bool RecordDisegno(CDisegnoSource* source, CEMF& picture, int dpi = 96);

} // namespace zan
