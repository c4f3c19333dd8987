#include "production/DisegnoProduzione.h"

namespace zan {} // namespace zan
