#include "reports/BillOfMaterials.h"

#include <algorithm>
#include <numeric>

namespace zan {

std::vector<ModuloDistinta> CDistintaBase::Raggruppa() const {
    std::vector<int> ordine(m_righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    auto testo = [this](int r, int c) { return m_righe[size_t(r)][c].toString(); };
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int m = testo(a, ColModulo).compare(testo(b, ColModulo));
        if (m != 0) return m < 0;
        return testo(a, ColGruppo).compare(testo(b, ColGruppo)) < 0;
    });
    std::vector<ModuloDistinta> out;
    for (int r : ordine) {
        const QString modulo = testo(r, ColModulo), gruppo = testo(r, ColGruppo);
        if (out.empty() || out.back().etichetta != modulo) out.push_back({modulo, {}});
        auto& gruppi = out.back().gruppi;
        if (gruppi.empty() || gruppi.back().didascalia != gruppo) gruppi.push_back({gruppo, {}});
        gruppi.back().righe.push_back(r);
    }
    return out;
}

QString DidascaliaGruppo(const QString& intestazione, const QString& valore) {
    return intestazione + QStringLiteral(": ") + valore;
}

} // namespace zan
