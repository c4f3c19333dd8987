// The damper sub-section of a heat-recovery section and the holder of the
// section's three dampers.
#include "sections/recovery/SerrandeSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"

namespace zan {

CSerrandeSect::CSerrandeSect() = default;
CSerrandeSect::~CSerrandeSect() = default;

// Runs again for each option it sets itself, if the grid reports those changes back, so both
// remembered fields can be overwritten midway. Changing option 94 from 254 to 253 sets 93 to 247
// in between, yet ends with UltimoAccessorio 94 and UltimoValore 254.
void CSerrandeSect::UpdateImmagine(int optionId, int valueId) {
    // The damper's grid calls this before it stores the new value; nothing
    // until the page has made the grid.
    if (!GrigliaSerranda) return;
    const int prima = GetValoreAccessorio(optionId);
    UltimoAccessorio = optionId;
    UltimoValore = prima;
    using namespace opzserr;
    if (valueId == GiuntoSi && GetValoreAccessorio(GrigliaProtezione) == GrigliaSi)
        GrigliaSerranda->SetValoreAccessorio(Giunto, GiuntoNo);
    if (valueId == Valore246 && GetValoreAccessorio(Materiale) == Zincata)
        GrigliaSerranda->SetValoreAccessorio(Opzione93, Valore247);
    // Tests the incoming value, because option 94 still holds the old material here. The nested
    // call stops at once, since 247 matches none of the three tests.
    if (valueId == Zincata) GrigliaSerranda->SetValoreAccessorio(Opzione93, Valore247);
    // The options set here come back through this operation: the change
    // remembered is the user's.
    UltimoAccessorio = optionId;
    UltimoValore = prima;
    FlagRidisegno = true;
}

void CSerrandeSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    const int row = grid->GetRowCount() + 1;
    grid->InsertRows(row, 1);
    grid->SetValueRange(row, 3, FormatoUnNumero(testi::P(70820), CalcLamierati()));
    // The list is empty until BuildPrezzi has run, and front() on an empty vector is undefined, so
    // a default amount stands in.
    const COleCurrency prezzo = Prezzi.empty() ? COleCurrency() : Prezzi.front().prezzoUnitario;
    grid->SetValueRange(row, 18, testi::euro(prezzo));
}

double CSerrandeSect::GetVariabile(const QString& name) {
    if (name.compare(QLatin1String("HSERR1"), Qt::CaseInsensitive) == 0) return Serranda.H;
    if (name.compare(QLatin1String("LSERR1"), Qt::CaseInsensitive) == 0) return Serranda.B;
    return CBaseSect::GetVariabile(name);
}

void CSerrandeSect::BuildPrezzi() {
    Prezzi.clear();
    if (GetLineaProdotto() == 2) return;
    priceInfo voce;
    voce.SetPrezzo(Offerta ? GetPrezzoAccessori(Offerta->Viteria) : COleCurrency::FailedPrice());
    Prezzi.push_back(voce);
}

// ---- The three dampers -----------------------------------------------------------------------

CRecupSerrande::CRecupSerrande() {
    for (auto& s : m_serrande)
        s = std::make_unique<CSerrandeSect>();
    m_serrande[0]->IdSezione = SezSerrandaRecupero;
    m_serrande[1]->IdSezione = SezSerrandaRicircolo;
    m_serrande[2]->IdSezione = SezSerrandaRecupero;
    // Damper 2 gets no code here and keeps the default 1.
    m_serrande[0]->CodicePosizione = 3;
    m_serrande[2]->CodicePosizione = 2;
}

CRecupSerrande::~CRecupSerrande() = default;

CSerrandeSect* CRecupSerrande::Serranda(int n) const {
    // Checked before the cast: n = 0 would otherwise become a huge unsigned index.
    if (n < 1 || n > 3) return nullptr;
    return m_serrande[size_t(n - 1)].get();
}

void CRecupSerrande::Collega(COffer* offerta) {
    m_offerta = offerta;
    for (auto& s : m_serrande)
        s->Offerta = offerta;
    // The options load once, after the unit is linked. A null unit leaves the load pending, and a
    // later relink keeps the options already set.
    if (offerta && !m_opzioniCaricate) {
        m_opzioniCaricate = true;
        for (auto& s : m_serrande)
            s->CaricaAccessoriCatalogo();
    }
}

} // namespace zan
