#include "foundation/pictures/EMF.h"

namespace zan {

bool CEMF::Load(const QString& fileName) {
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
    return m_picture.Render(dc, rect, offsetX, offsetY, rect);
}

double CEMF::GetAspectRatio() const {
    const QSize s = m_picture.GetSize(nullptr);
    if (s.width() <= 0 || s.height() <= 0) return 0.0;
    return double(s.height()) / double(s.width());
}

} // namespace zan
