// The name of the unit loaded in an offer as the unit list shows it: what the
// delete questions name (the unit deleted), not the combo's entry, which the
// user may have moved. Its reference when the list has no row for it.
#pragma once

#include "offer/Offer.h"
#include "ui/views/MainFrame.h"

#include <QString>
#include <QStringList>

namespace zan {

inline QString LoadedUnitName(const COffer& o) {
    const QStringList names = CMainFrame::VociMacchine(o);
    int row = -1;
    for (size_t i = 0; i < o.RigheOfferta.size(); ++i)
        if (o.RigheOfferta[i].idOfferRighe == o.IDOfferRighe) row = int(i);
    return row >= 0 && row < names.size() ? names.at(row) : o.RIFERIMENTO;
}

} // namespace zan
