#include "components/hxselect/MotoriCatalogo.h"

#include "components/hxselect/MotoriCatalogoMotori.h"

#include <QDir>

namespace zan::hxselect {

namespace {

// The folder's own file name; the folder may end with either separator.
QString InCartella(QString folder, const QString& name) {
    folder.replace(u'\\', u'/');
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(name);
}

} // namespace

std::unique_ptr<IMotoreSelezione> CreaMotoreHoval(const QString& folder, int productCode) {
    if (productCode == kPiastreHoval) {
        auto t = catalogo::LeggiPiastre(InCartella(folder, QStringLiteral("PiastreHoval.tab")));
        return t ? catalogo::CreaMotorePiastre(std::move(*t), productCode) : nullptr;
    }
    if (productCode == kRotoriHoval) {
        auto t = catalogo::LeggiRuote(InCartella(folder, QStringLiteral("RuoteHoval.tab")));
        return t ? catalogo::CreaMotoreRuote(std::move(*t)) : nullptr;
    }
    return nullptr;
}

std::unique_ptr<IMotoreSelezione> CreaMotoreERI(const QString& pricePath) {
    if (pricePath.isEmpty()) return nullptr;
    auto t = catalogo::LeggiPiastre(pricePath);
    return t ? catalogo::CreaMotorePiastre(std::move(*t), kPiastreERI) : nullptr;
}

namespace catalogo {

const catalogo::Risultato* MotoreCatalogo::At(int i) const {
    if (i < 1 || i > int(m_risultati.size())) return nullptr;
    return &m_risultati[std::size_t(i - 1)];
}

bool MotoreCatalogo::Risultato(int i, OutputRecord& out) const {
    const auto* r = At(i);
    if (!r) return false;
    out = r->out;
    return true;
}

QString MotoreCatalogo::Modello(int i) const {
    const auto* r = At(i);
    return r ? r->modello : QString();
}

QString MotoreCatalogo::Motore(int i) const {
    const auto* r = At(i);
    return r ? r->motore : QString();
}

QString MotoreCatalogo::Avviso(int i) const {
    const auto* r = At(i);
    return r ? r->avviso : QString();
}

int CodiceRifiuto(int productCode, Motivo m) {
    const bool eri = productCode == kPiastreERI;
    switch (m) {
    case Motivo::Serie:
        return eri ? 10 : 7;
    case Motivo::Altezza:
        return eri ? 4 : 2;
    case Motivo::Lunghezza:
        return eri ? 5 : 3;
    case Motivo::Velocita:
        return eri ? 9 : 4;
    case Motivo::Perdita:
        return eri ? 6 : 5;
    case Motivo::Rendimento:
        return eri ? 8 : 6;
    case Motivo::Nessuno:
        break;
    }
    return eri ? 10 : 7;
}

int CodiceIngresso(int) {
    return 1;
}

int CodiceStato(int productCode) {
    return productCode == kPiastreERI ? 11 : 8;
}

QString UnisciAvvisi(const std::vector<QString>& avvisi) {
    QString all;
    for (const auto& a : avvisi) {
        if (!all.isEmpty()) all += QStringLiteral("; ");
        all += a;
    }
    if (all.size() <= kAvvisoMax) return all;
    qsizetype n = kAvvisoMax;
    // Never split a surrogate pair.
    if (all.at(n - 1).isHighSurrogate()) --n;
    return all.left(n);
}

} // namespace catalogo

} // namespace zan::hxselect
