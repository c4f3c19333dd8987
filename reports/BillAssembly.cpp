#include "reports/BillAssembly.h"

namespace zan {

QStringList IntestazioniDistinta() {
    QStringList out;
    for (int c = 0; c < kColonneDistinta; ++c)
        out << QString();
    return out;
}

bool RiempiDistinta(COffer&, CDBCmdBase*, CDistintaBase& distinta, QString*) {
    distinta.Clear();
    return true;
}

CGridModel GrigliaDistinta(const CDistintaBase&, const QStringList&) {
    return {};
}

} // namespace zan
