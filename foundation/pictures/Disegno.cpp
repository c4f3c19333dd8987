/*
 * Fits a picture's rectangle into a client area, and records what a CDisegnoSource draws into a
 * CEMF. The two functions share no state.
 */
#include "foundation/pictures/Disegno.h"

#include "platform/gdi/DeviceContext.h"

#include <QPicture>
#include <algorithm>

namespace zan {

// Example: client 420x320 at the origin, picture 200x75, ratio 1, percent 50. The available area
// is 400x300; width is the tighter side, giving 400x150, halved to 200x75 and centred at (105,
// 117).
QRect FitDisegnoRect(const QRect& client, QSize picture, double& ratio, int& percent) {
    // Edges as left/top/right/bottom with exclusive right and bottom.
    const int cl = client.left() + 5, ct = client.top() + 5;
    const int cr = client.left() + client.width() - 5, cb = client.top() + client.height() - 5;
    const int rl = cl, rt = ct, rr = cr - 10, rb = cb - 10;
    const int aw = rr - rl, ah = rb - rt;
    // Corrected values go back to the caller, even when the result is empty.
    if (!(ratio > 0)) ratio = 1;
    if (percent > 100 || percent <= 0) percent = 100;
    if (aw <= 0 || ah <= 0 || picture.width() <= 0 || picture.height() <= 0) return {};
    const double pw = picture.width(), ph = picture.height() / ratio;
    const double rw = pw / aw, rh = ph / ah;
    int left = rl, top = rt, right, bottom;
    if (rh > rw) {
        right = rl + int(pw / rh);
        bottom = rb;
    } else {
        bottom = rt + int(ph / rw);
        right = rr;
    }
    right = rl + int(double(right - rl) * percent / 100.0);
    bottom = rt + int(double(bottom - rt) * percent / 100.0);
    if (right - left < aw) {
        const int shift = (aw - (right - left)) / 2;
        left += shift;
        right += shift;
    }
    if (bottom - top < ah) {
        const int shift = (ah - (bottom - top)) / 2;
        top += shift;
        bottom += shift;
    }
    right = std::min(right, cr - 3);
    bottom = std::min(bottom, cb - 3);
    // Truncation can leave no width: a 1x1000 picture in a 400x300 area gets 0 pixels.
    if (right <= left || bottom <= top) return {};
    return QRect(left, top, right - left, bottom - top);
}

bool RecordDisegno(CDisegnoSource* source, CEMF& picture, int dpi) {
    if (!source) return false;
    QPicture rec;
    const bool oldScale = source->drawToScale();
    const bool oldKeep = source->keepProportions();
    source->setDrawToScale(source->printToScale());
    source->setKeepProportions(true);
    {
        // The block destroys the DC, ending the recording, before the picture is measured.
        CPictureDC dc(&rec, dpi);
        source->CalcAltezzaMacchina();
        source->DrawMacchina(dc, QRect(0, 0, 0, 50), 0, 0, 1);
    }
    // Restored before the size check, so a failed recording also leaves the source's settings as
    // they were.
    source->setDrawToScale(oldScale);
    source->setKeepProportions(oldKeep);
    const QRect frame = rec.boundingRect();
    if (frame.width() <= 0 || frame.height() <= 0) return false;
    return picture.SetRecorded(rec, frame, dpi);
}

} // namespace zan
