// The coil calculation component of the program folder, bound at start-up.
#include "app/ZanApp.h"
#include "components/coilcalc/CalcDllComponent.h"

#include <QDir>

namespace zan {

bool BindCoilComponent(const QString& folder, QString& reason) {
    std::unique_ptr<coilcalc::CCalcDllComponent> component =
        coilcalc::CCalcDllComponent::Carica(QDir(folder).absolutePath(), reason);
    if (!component) return false;
    coilcalc::SetCoilComponent(std::move(component));
    return true;
}

} // namespace zan
