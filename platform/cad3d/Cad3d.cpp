#include "platform/cad3d/Cad3d.h"

namespace zan::solid {

Error::Error(const QString& text) : std::runtime_error(text.toStdString()) {}

} // namespace zan::solid
