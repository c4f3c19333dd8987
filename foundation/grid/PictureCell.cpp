#include "foundation/grid/PictureCell.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ShippedFiles.h"

#include <QFileInfo>

namespace zan {

void CPictureCell::Draw(CDC& dc, const QRect& rect, int, int, const grid::CellStyle&, const QString& value) {
    if (rect.width() <= 1 || rect.height() <= 1 || value.trimmed().isEmpty())
        return;
    QString name = NormalizeSeparators(value.trimmed());
    const bool natural = name.endsWith(QLatin1String("#N"));
    if (natural)
        name.chop(2);
    if (!folder_.isEmpty() && QFileInfo(name).isRelative())
        name = WithTrailingSlash(folder_) + name;
    if (!picture_.Load(name))
        return;
    if (natural) {
        const int w = picture_.GetWidth(&dc), h = picture_.GetHeight(&dc);
        picture_.Draw(dc, QRect(rect.left(), rect.top(), w, h));
    } else {
        picture_.Draw(dc, rect);
    }
}

} // namespace zan
