#pragma once
// The lookups of the application on the filters and filter-frames
// recordsets (m_rsFiltri with its CFiltriADOAccessor, m_rsTelai with its
// CTelaiADOAccessor): the application forwards CZanApp::FindFiltro and
// CZanApp::FindTelaio here.
#include "foundation/db/AdoAccessors.h"
#include "platform/db/Criterion.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace zan {

enum FindFiltroMode {
    FindFiltroFind = 1,   // any mode other than 2: move first, find forward
    FindFiltroFilter = 2, // set the filter
};

// criterion: a filter or find expression such as "TIPO = 3 and EFFICIENZA = 5".
// In the filter mode a ";" after the first character splits it: the first
// part selects a filter, the second picks, among the filters with the same
// TIPO, DIMA, DIMB and DIMC as that first match, the wanted variant.
// True when a row matched. A bad criterion shows the recordset's error,
// removes the filter, moves to the first row and gives false.
bool FindFiltro(db::Recordset& rsFiltri, const QString& criterion, int mode);

// The same with typed criteria (no text is built or parsed); variant, when
// not empty, is the second part of the ";" form (filter mode only).
bool FindFiltro(db::Recordset& rsFiltri, const db::Criterion& criterion, int mode,
                const db::Criterion& variant = {});

// Filters the frames to the frame of the current filter row (its DIMATEL and
// DIMBTEL, as bound in the accessor) with the given depth; false when no
// frame has those sizes (the filter stays). A size whose status is null
// matches no frame.
bool FindTelaio(db::Recordset& rsTelai, const CFiltriADOAccessor& filtro, int depth);

} // namespace zan
