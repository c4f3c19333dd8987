#include "ui/TemplateTree.h"

namespace zan {

QString TestoRadiceLinea(int lineaProdotto) {
    return lineaProdotto == 2 ? QStringLiteral("Tavio Sarnik AIR") : QStringLiteral("Tavio Vellit");
}

} // namespace zan
