// The drawing primitives: CAD object records drawn by kind, the selection of
// the structure layers, its move and mirror, section rectangles, sheet parts
// placed by their bends.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::MirrorSelection(bool leftRight) {
    CadSelection& sel = Riferimento(m_pDoc, "Document")->Selection();
    const QRectF box = Verifica(sel.Extents(), "Selection.Extents");
    CadMatrix m = CadIdentity();
    const double s = leftRight ? -1 : 1;
    m[0][0] = s;
    m[1][1] = -s;
    if (leftRight)
        m[3][0] = box.left() + box.right();
    else
        m[3][1] = box.top() + box.bottom();
    for (int i = 0; i < sel.Count(); ++i)
        Verifica(sel.Item(i), "Selection.Item")->Transform(m);
}

} // namespace zan
