// The fan section's module drawing: outlines, blocks, dimensions and damper symbols.
#include "sections/fans/VentMandata.h"

namespace zan {

bool CVentMandata::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSect::BuildDisegnoModulo(module);
}

} // namespace zan
