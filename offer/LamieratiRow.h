#pragma once
// One sheet-metal part from the current row of [LAMIERATI] (columns by
// number): the offer's loader and the start-up index read rows alike.
#include "platform/db/Recordset.h"
#include "sections/framework/SectionRecords.h"

namespace zan {

// linea 2 also reads the columns of the Jov line's conditions.
CQuotaLamiera LeggiParteLamierato(const db::Recordset& rs, int linea);

} // namespace zan
