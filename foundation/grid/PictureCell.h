#pragma once
// A grid cell that shows a picture file named by its value: stretched over
// the cell, or at its own size from the cell's top-left corner when the
// value ends in "#N". A missing or undecodable file draws nothing.
#include "foundation/pictures/EMF.h"
#include "platform/grid/GridModel.h"

namespace zan {

class CPictureCell : public grid::CellControl {
public:
    // Relative names are taken from `folder` (the current folder when empty).
    explicit CPictureCell(QString folder = {}) : folder_(std::move(folder)) {}
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;

private:
    QString folder_;
    CEMF picture_;
};

} // namespace zan
