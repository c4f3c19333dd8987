// The filter bank layout: candidates from the catalogue, the two rankings,
// the decision, the enlargement steps and the bank drawing.
#include "sections/filters/Filtri.h"

namespace zan {

bool CaricaCatalogoFiltri(const db::Database&, CatalogoFiltri& out, QString*) {
    out = {};
    return false;
}

const CatalogoFiltri& theCatalogoFiltri() {
    static const CatalogoFiltri vuoto;
    return vuoto;
}

void ImpostaCatalogoFiltri(std::shared_ptr<const CatalogoFiltri>) {}

void CFiltri::CalcBancoFiltrante() {}
int CFiltri::GetPercentualeExtra() const {
    return CBaseSect::GetPercentualeExtra();
}
int CFiltri::GetAttributoMaxBatterie() {
    return 0;
}
bool CFiltri::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSect::BuildDisegnoModulo(module);
}
int CFiltri::GetMaxAllargamento() const {
    return 10;
}
short CFiltri::GetAltezzaPassaggio() const {
    return 0;
}
int CFiltri::GetLarghezzaPassaggio() const {
    return 0;
}
bool CFiltri::IsLayoutValido(ResultFiltro) const {
    return false;
}
int CFiltri::GetAllargamentoIniziale() const {
    return 0;
}
void CFiltri::GeneraLayout(bool, std::vector<ResultFiltro>&) {}
int CFiltri::GetAltezzaUtileBanco() const {
    return 0;
}
int CFiltri::GetLarghezzaUtileBanco() const {
    return 0;
}
bool CFiltri::IsCellaAmmessa(int, int) const {
    return false;
}
void CFiltri::SetCellaRisultato(ResultFiltro&, const RigaCatalogoFiltro&, bool, int, int) const {}
int CFiltri::GetIdDimTelaioCorrente() const {
    return 0;
}

} // namespace zan
