#pragma once
// CEMF: the picture every section and several views draw (section symbols,
// door and hood pictures, the unit preview). It remembers the name it loaded
// last and does not read the same name again.
#include "foundation/pictures/PictureImage.h"

#include <QRect>
#include <QString>

namespace zan {

class CEMF {
public:
    CEMF() = default;
    virtual ~CEMF() = default;

    // Loads the picture file (see CPictureImage::ResolvePictureFile). The same
    // name as the last successful load is not read again; an empty name or a
    // failed load clears the loaded flag and keeps the picture held so far.
    bool Load(const QString& fileName);
    // Holds a picture recorded in memory (the unit preview); the loaded name
    // is forgotten, so that a later Load of any name reads its file.
    bool SetRecorded(const QPicture& picture, const QRect& frame, int dpi = 96);
    // Makes the next Load read its file even under the last name.
    void ForgetLoadedName() { m_strLoaded.clear(); }

    // Renders whatever picture is held into the rectangle (also the bounds).
    // A rectangle of negative width, QRect(x, y, -w, h), whose left lies right
    // of its right, draws the picture mirrored into QRect(x - w, y, w, h).
    bool Draw(CDC& dc, const QRect& rect, int offsetX = 0, int offsetY = 0) const;
    int GetWidth(const CDC* dc = nullptr) const { return m_picture.GetSize(dc).width(); }
    int GetHeight(const CDC* dc = nullptr) const { return m_picture.GetSize(dc).height(); }
    // Height over width on the screen; 0 when no picture is held (a value the
    // caller must test: a picture always has a positive ratio).
    double GetAspectRatio() const;

    bool isLoaded() const { return m_bLoaded; }
    const QString& loadedName() const { return m_strLoaded; }
    const CPictureImage& picture() const { return m_picture; }

private:
    CPictureImage m_picture;
    bool m_bLoaded = false;
    QString m_strLoaded;
};

} // namespace zan
