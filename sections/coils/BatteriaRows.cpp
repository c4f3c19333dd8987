// The coil's row of SEZIONE_BATTERIE.
#include "sections/coils/BatteriaSect.h"

namespace zan {

bool CBatteriaSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
}

bool CBatteriaSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    return CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command);
}

} // namespace zan
