#include "cad3d/Integrator.h"

namespace zan::cad3d {} // namespace zan::cad3d
