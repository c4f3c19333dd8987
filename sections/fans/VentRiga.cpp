// The fan section's row of SEZIONE_VENTILATORI: save, load and the repairs
// of older rows.
#include "sections/fans/VentMandata.h"

namespace zan {

bool CVentMandata::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    return CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command);
}
bool CVentMandata::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
}

} // namespace zan
