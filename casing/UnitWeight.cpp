// The unit's section weight, the price multiplier by face area, the total of
// the extra-price lines, the order-number text and the price state.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"

#include <cmath>

namespace zan {

double COffer::ComputePeso(bool dividiModuli) {
    PESO_UTA = 0;
    PesoSezioni = 0;
    if (IDMacchina < 0 || InCaricamento) return 0;
    double totale = 0;
    for (CBaseSect* s : ListaSezioni) {
        double w = s->GetPeso();
        // A section without a valid weight leaves the unit without one: a
        // partial sum would pass for the unit's weight.
        if (!(w >= 0) || !std::isfinite(w)) return -1;
        if (REGOLAZIONE && s->Gemella && s->Gemella->IdSezione != -1) {
            const double g = s->Gemella->GetPeso();
            if (g >= 0 && std::isfinite(g)) w += g;
        }
        totale += w;
    }
    PESO_UTA = totale;
    PesoSezioni = totale;
    // The panels need the new modules; the split is not run a second time.
    if (dividiModuli && !ModoEsecutivo && DividiInModuli()) CalcolaPannelli(false, 0);
    return PESO_UTA;
}

namespace {

// The MOLTIPLICATORI_PREZZO column of a profile series and panel code; 0 none.
int colonnaMoltiplicatore(int serie, int spessore) {
    switch (serie) {
    case 1:
        return spessore == 1 ? 1 : spessore == 2 ? 2 : 0;
    case 2:
    case 5:
    case 7:
        return 4;
    case 3:
    case 6:
        return 3;
    case 4:
        switch (spessore) {
        case 3:
            return 1;
        case 4:
            return 2;
        case 5:
        case 6:
            return 3;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

} // namespace

double COffer::GetMoltiplicatorePrezzo(QString* perche) {
    auto manca = [perche](const QString& motivo) {
        if (perche) *perche = motivo;
        return -1.0;
    };
    if (perche) perche->clear();
    if (IDMacchina < 0) return manca(theTextTable.TextOr(37585, QStringLiteral("The unit has no size.")));
    const int colonna = colonnaMoltiplicatore(Serie, SpessorePannelli);
    if (colonna == 0)
        return manca(theTextTable
                         .TextOr(37586, QStringLiteral(
                                            "No price multiplier for profile series %1 with panel code %2."))
                         .arg(Serie)
                         .arg(SpessorePannelli));
    CPrezzi prezzi;
    // rowid: the table's own order, which the face-area classes follow.
    if (!prezzi.Open(QStringLiteral("SELECT * FROM MOLTIPLICATORI_PREZZO ORDER BY rowid"), 1))
        return manca(theTextTable.TextOr(37587, QStringLiteral("The price multipliers cannot be read.")));
    const double area = double(Alt1) * double(Base1) / 1e6;
    const int riga = area > 2.92 ? 3 : area > 0.825 ? 2 : 1;
    bool ok = prezzi.MoveFirst() == db::kOk;
    for (int r = 1; ok && r < riga; ++r)
        ok = prezzi.MoveNext() == db::kOk;
    if (!ok)
        return manca(
            theTextTable.TextOr(37588, QStringLiteral("The price multipliers have no row %1.")).arg(riga));
    const double m = prezzi.GetString(colonna).isEmpty() ? 0 : prezzi.GetDouble(colonna);
    if (!(m > 0) || !std::isfinite(m))
        return manca(
            theTextTable
                .TextOr(37589,
                        QStringLiteral("The price multiplier of row %1, column %2 is not a positive number."))
                .arg(riga)
                .arg(colonna));
    return m;
}

COleCurrency COffer::GetTotaleExtraPrezzi(COleCurrency& totale, bool* vanoSenzaPrezzo) const {
    if (vanoSenzaPrezzo) *vanoSenzaPrezzo = false;
    totale = COleCurrency();
    for (const PrezzoExtra& e : PrezziExtra)
        totale += e.prezzo;
    if (VanoTecnico != 0) {
        if (!PrezzoVanoTecnico.IsValid() || PrezzoVanoTecnico < COleCurrency()) {
            if (vanoSenzaPrezzo) *vanoSenzaPrezzo = true;
        } else {
            totale += PrezzoVanoTecnico;
        }
    }
    return totale;
}

QString COffer::FormatNumeroOrdine(int numero, int, int anno) const {
    if (anno == -1) anno = now().date().year();
    // 2001 is A; after Z (2026) the letters start again.
    const int lettera = ((anno - 2001) % 26 + 26) % 26;
    return QString::asprintf("D%c%04d", char('A' + lettera), numero) + QStringLiteral("00000000");
}

bool OffertaSezioni::IsSezioniCalcolate() const {
    if (ListaSezioni.empty()) return false;
    for (CBaseSect* s : ListaSezioni)
        if (!s->IsValida()) return false;
    return true;
}

} // namespace zan
