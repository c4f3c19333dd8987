/*
 * Groups the flat list of bill rows by module and group for display, and decides which bill
 * commands are enabled. The grouping returns row indexes and leaves the rows where they are, so
 * its result holds only as long as the row list is unchanged.
 */
#include "reports/BillOfMaterials.h"

#include "offer/Offer.h"

#include <algorithm>
#include <numeric>

namespace zan {

std::vector<ModuloDistinta> CDistintaBase::Raggruppa() const {
    std::vector<int> ordine(m_righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    auto testo = [this](int r, int c) { return m_righe[size_t(r)][c].toString(); };
    // Compares labels as text; the stable sort keeps rows of one group in the order they were
    // added.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int m = testo(a, ColModulo).compare(testo(b, ColModulo));
        if (m != 0) return m < 0;
        return testo(a, ColGruppo).compare(testo(b, ColGruppo)) < 0;
    });
    std::vector<ModuloDistinta> out;
    for (int r : ordine) {
        const QString modulo = testo(r, ColModulo), gruppo = testo(r, ColGruppo);
        // Sorting has brought equal labels together, so comparing with the last entry is enough.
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

bool CondizioneDistinta(const COffer* o) {
    return o && o->IsSezioniCalcolate() && !o->RigheOfferta.empty() && o->IDOffer != -1 &&
           !o->BloccoProduzione && !o->ModoTemplate;
}

bool ComandoDistintaAbilitato(int id, const COffer* offerta, bool mastroAperto) {
    switch (id) {
    case CmdCreaDistinta:
    case CmdEsportaSAP:
    case CmdImportaCodiciSAP:
    case CmdDistintaExcel:
    case CmdTempiExcel:
        // These commands also need the article master open.
        return CondizioneDistinta(offerta) && mastroAperto;
    case CmdAvvisoGestionale:
        return CondizioneDistinta(offerta);
    case CmdEsportaNuoviArticoli:
    case CmdImportaNuoviArticoli:
        // Enabled even without an offer.
        return true;
    default:
        return false;
    }
}

} // namespace zan
