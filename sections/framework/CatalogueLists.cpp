#include "sections/framework/CatalogueLists.h"

namespace zan {

namespace {
QString ordinata(const QString& sql, OrdineTemplate ordine) {
    return ordine == OrdineTemplate::Id ? sql + QStringLiteral(" ORDER BY ID") : sql;
}
} // namespace

QString QueryAgenzie() {
    return QStringLiteral("SELECT * FROM [AGENZIE]");
}

QString QueryTipiTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_TIPO]"), ordine);
}

QString QueryDisposizioniTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_DISPOSIZIONE] WHERE TIPO = ?"), ordine);
}

QString QueryTrattamentiTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_TRATTAMENTO]"), ordine);
}

} // namespace zan
