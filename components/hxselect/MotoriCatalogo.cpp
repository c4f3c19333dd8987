#include "components/hxselect/MotoriCatalogo.h"

namespace zan::hxselect {

std::unique_ptr<IMotoreSelezione> CreaMotoreHoval(const QString&, int) {
    return nullptr;
}
std::unique_ptr<IMotoreSelezione> CreaMotoreERI(const QString&) {
    return nullptr;
}

} // namespace zan::hxselect
