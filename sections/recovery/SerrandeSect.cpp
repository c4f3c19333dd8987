// The damper sub-section of a heat-recovery section and the holder of the
// section's three dampers.
#include "sections/recovery/SerrandeSect.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

CSerrandeSect::CSerrandeSect() = default;
CSerrandeSect::~CSerrandeSect() = default;

QString CSerrandeSect::TestoMisure() const {
    return QStringLiteral("%1x%2").arg(int(Serranda.B)).arg(int(Serranda.H));
}

void CSerrandeSect::UpdateImmagine(int optionId, int valueId) {
    (void)optionId;
    (void)valueId;
}

void CSerrandeSect::FillDatiComponenti(CCoreGrid* grid) {
    FillDatiComponentiBase(grid);
}

double CSerrandeSect::GetVariabile(const QString& name) {
    if (name.compare(QLatin1String("HSERR1"), Qt::CaseInsensitive) == 0) return Serranda.H;
    if (name.compare(QLatin1String("LSERR1"), Qt::CaseInsensitive) == 0) return Serranda.B;
    return CBaseSect::GetVariabile(name);
}

void CSerrandeSect::BuildPrezzi() {
    CBaseSect::BuildPrezzi();
}

// ---- The three dampers -----------------------------------------------------------------------

CRecupSerrande::CRecupSerrande() {
    for (auto& s : m_serrande)
        s = std::make_unique<CSerrandeSect>();
    m_serrande[0]->IdSezione = opzserr::TipoSerranda;
    m_serrande[1]->IdSezione = opzserr::TipoRicircolo;
    m_serrande[2]->IdSezione = opzserr::TipoSerranda;
    m_serrande[0]->CodicePosizione = 3;
    m_serrande[2]->CodicePosizione = 2;
}

CRecupSerrande::~CRecupSerrande() = default;

CSerrandeSect* CRecupSerrande::Serranda(int n) const {
    if (n < 1 || n > 3) return nullptr;
    return m_serrande[size_t(n - 1)].get();
}

void CRecupSerrande::Collega(COffer* offerta) {
    m_offerta = offerta;
    for (auto& s : m_serrande)
        s->Offerta = offerta;
    if (offerta && !m_opzioniCaricate) {
        m_opzioniCaricate = true;
        for (auto& s : m_serrande)
            s->CaricaAccessoriCatalogo();
    }
}

} // namespace zan
