// The fan section's price items, bill of materials and production sheet.
#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::OnCodiceDiBa(Worksheet* foglio) {
    CBaseSect::OnCodiceDiBa(foglio);
}
void CVentMandata::BuildPrezzi() {
    CBaseSect::BuildPrezzi();
}

} // namespace zan
