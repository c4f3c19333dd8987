#include "sections/framework/CatalogueLists.h"

namespace zan {

QString QueryAgenzie() {
    return QStringLiteral("SELECT * FROM [AGENZIE]");
}

} // namespace zan
