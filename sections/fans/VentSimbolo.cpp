// The fan section's symbol in the unit drawing: the main picture by kind,
// maker and arrangement, and the outlet damper and joint overlays.
#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::UpdateImmagine(int optionId, int valueId) {
    CBaseSect::UpdateImmagine(optionId, valueId);
}
int CVentMandata::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

} // namespace zan
