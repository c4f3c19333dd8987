/*
 * Forwards loading, recording and drawing to the held CPictureImage, adding a remembered file name
 * that skips repeated loads and a mirrored draw for rectangles of negative width.
 */
#include "foundation/pictures/EMF.h"

#include "platform/gdi/DeviceContext.h"

#include <QPainter>

namespace zan {

bool CEMF::Load(const QString& fileName) {
    // A failed load of another name leaves both this name and its picture in place, so asking for
    // it again only has to set the flag.
    if (!m_strLoaded.isEmpty() && fileName == m_strLoaded) {
        m_bLoaded = true;
        return true;
    }
    if (fileName.isEmpty()) {
        m_bLoaded = false;
        return false;
    }
    m_bLoaded = m_picture.LoadFile(fileName);
    if (m_bLoaded) m_strLoaded = fileName;
    return m_bLoaded;
}

bool CEMF::SetRecorded(const QPicture& picture, const QRect& frame, int dpi) {
    m_strLoaded.clear();
    m_bLoaded = m_picture.SetRecorded(picture, frame, dpi);
    return m_bLoaded;
}

bool CEMF::Draw(CDC& dc, const QRect& rect, int offsetX, int offsetY) const {
    if (rect.width() >= 0 || rect.height() <= 0) return m_picture.Render(dc, rect, offsetX, offsetY, rect);
    // A box whose left lies right of its right: the picture is drawn into the
    // box between the two edges, mirrored about its vertical centre line.
    const QRect box(rect.left() + rect.width(), rect.top(), -rect.width(), rect.height());
    if (!dc.isValid()) return m_picture.Render(dc, box, offsetX, offsetY, box);
    QPainter* p = dc.painter();
    const QRectF d = dc.toDevice(box);
    const double axis = d.left() + d.width() / 2.0;
    p->save();
    // The last call acts on points first: shift the axis to 0, flip, shift back, so x lands on 2 *
    // axis - x. With one device unit per pixel, QRect(100, 0, -40, 20) gives axis 80, and 60 lands
    // on 100.
    p->translate(axis, 0);
    p->scale(-1, 1);
    p->translate(-axis, 0);
    const bool drawn = m_picture.Render(dc, box, offsetX, offsetY, box);
    p->restore();
    return drawn;
}

double CEMF::GetAspectRatio() const {
    const QSize s = m_picture.GetSize(nullptr);
    if (s.width() <= 0 || s.height() <= 0) return 0.0;
    return double(s.height()) / double(s.width());
}

} // namespace zan
