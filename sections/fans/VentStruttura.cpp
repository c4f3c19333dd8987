// The fan section's structure components: uprights, cross pieces and base frame.
#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::BuildComponentiStruttura(infoPannelliSezione* module) {
    CBaseSect::BuildComponentiStruttura(module);
}

} // namespace zan
