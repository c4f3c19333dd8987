#include "sections/plenum/PlenumRegole.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentTesti.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/plenum/Plenum.h"

#include <cmath>

namespace zan {

int DimensionePlenum(const CVentMandata& fan) {
    const int D = GetLineaProdotto() == 2 ? fan.lunghezzaPlenum2 : fan.lunghezzaPlenum1;
    return D > 0 ? D : 0;
}

int LunghezzaPlenumAspirazione(const CVentMandata& fan) {
    return DimensionePlenum(fan);
}

int LunghezzaPlenumMandata(const CVentMandata& fan) {
    return DimensionePlenum(fan);
}

int LunghezzaDaDimensione(int D) {
    return D > 0 ? (D + 150) / 50 * 50 : 0;
}

QString TestoLunghezzaMancante(int richiesta) {
    return theTextTable
        .TextOr(45162, QStringLiteral("No plenum length of the list reaches the %1 mm the fan needs."))
        .arg(richiesta);
}

QString NomeImmagine(const CPlenum& plenum) {
    if (plenum.TipoPlenum == 2 && GetLineaProdotto() != 2) {
        const CBaseSect* F = plenum.GetSezionePrecedente(1, true);
        const bool ventilatore = F && F->IdSezione == SezVentilatore;
        const int disposizione = ventilatore ? F->GetValoreAccessorio(opzvent::Disposizione) : -1;
        if (disposizione == 176) return QStringLiteral("equil1.emf");
        if (disposizione == 148) return QStringLiteral("equil2.emf");
    }
    const int L = plenum.Lunghezza;
    if (L <= 200) return QStringLiteral("vuota200.emf");
    if (L <= 400) return QStringLiteral("vuota400.emf");
    if (L <= 600) return QStringLiteral("vuota.emf");
    if (L <= 800) return QStringLiteral("vuota800.emf");
    return QStringLiteral("vuota1000.emf");
}

void RigaLamiere(CCoreGrid& grid, double totaleLamiere, const COleCurrency& prezzo) {
    const int riga = grid.GetRowCount() + 1;
    grid.InsertRows(riga, 1);
    grid.SetValueRange(
        riga, 3,
        FormatoUnNumero(thePrintTextTable.Text(70820), std::isfinite(totaleLamiere) ? totaleLamiere : 0.0));
    grid.SetValueRange(riga, 18, QStringLiteral("€ ") + FormatCurrency(prezzo));
}

} // namespace zan
