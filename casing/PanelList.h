#pragma once
// The orders of the casing lists: a wall's dividing profiles and the unit's
// panel list. Both are total orders, so that a sort gives the same list
// whatever order the entries came in. The COffer operations that fill the
// panel list (clearances, compartment panel code, merging the wall panels,
// standard-part numbering) are in PanelList.cpp, declared in offer/Offer.h.
#include "casing/CasingRecords.h"
#include "casing/PanelRecords.h"

#include <vector>

namespace zan {

// The order of a wall's dividing profiles: vertical before horizontal, then
// by x, y, the third coordinate, the length, the edge flag, the two flags
// after it, the profile type, the value and the offset. -1, 0 or 1; 0 only
// for profiles equal in all of these. Vertical non-edge profiles of equal
// length are in ascending x, as the casing needs; everything else is a fixed
// tie-break.
int CompareOmega(const infoOmega& a, const infoOmega& b);
// CompareOmega as a less-than for std::sort.
inline bool OmegaPrima(const infoOmega& a, const infoOmega& b) {
    return CompareOmega(a, b) < 0;
}
// Sorts a wall's profile list with CompareOmega (stable: profiles the order
// calls equal keep their order); no entry is added or dropped.
void OrdinaOmega(CSortingArray<infoOmega>& lista);

// The order of the unit's panel list: by panel kind (tipopannello), then the
// marker (greater first), then the clear width, then, as fixed tie-breaks,
// the code, the clear height, the net width and height, the door kind, the
// door type and the link. -1, 0 or 1.
int ComparePannelliStd(const PannelliDim& a, const PannelliDim& b);
// Sorts the panel list with ComparePannelliStd (stable).
void SortPannelliDim(std::vector<PannelliDim>& lista);

} // namespace zan
