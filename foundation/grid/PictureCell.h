#pragma once
// A grid cell that shows a picture file named by its value: stretched over
// the cell, or at its own size from the cell's top-left corner when the
// value ends in "#N". A missing or undecodable file draws nothing.
//
// The value names a file inside the cell's picture folder only: a relative
// name is taken below the folder, an absolute one must lie inside it, and a
// name that leaves it (through "..", or a symbolic link pointing out) is
// refused: nothing is drawn and the refusal is noted once per value in the
// "zan.pictures" log.
#include "foundation/pictures/EMF.h"
#include "platform/grid/GridModel.h"

#include <QSet>

namespace zan {

class CPictureCell : public grid::CellControl {
public:
    // `folder` is the picture folder (the current folder when empty).
    explicit CPictureCell(QString folder = {}) : folder_(std::move(folder)) {}
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;

    // The file a value (without its "#N") names inside `folder`, found as the
    // picture loader finds it (without case, ".emf" read as ".svg"). Empty
    // when there is no such file; empty with a reason in `refusal` when the
    // value names a place outside the folder.
    static QString ResolveInFolder(const QString& folder, const QString& name, QString* refusal = nullptr);

private:
    QString folder_;
    CEMF picture_;
    QSet<QString> refused_; // values already noted
};

} // namespace zan
