// The damper box: construction with its linked boxes, options, formula
// variables, machine change, validity and its SEZIONE_CAMEREMISCELA rows.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

CCamereMiscela::CCamereMiscela(int type, bool linked) : CBaseSectGrid(type) {
    (void)linked;
}

CCamereMiscela::~CCamereMiscela() = default;

CCamereMiscela* CCamereMiscela::GetCamera(int n) const {
    switch (n) {
    case 1:
        return const_cast<CCamereMiscela*>(this);
    case 2:
        return Camera2.get();
    case 3:
        return Camera3.get();
    default:
        return nullptr;
    }
}

void CCamereMiscela::SetVerticale(bool) {}
void CCamereMiscela::SetOnTop(bool onTop) {
    CBaseSectGrid::SetOnTop(onTop);
}
void CCamereMiscela::LoadAttenuazione(double key, double add) {
    CBaseSectGrid::LoadAttenuazione(key, add);
}
void CCamereMiscela::UpdateImmagine(int optionId, int valueId) {
    CBaseSectGrid::UpdateImmagine(optionId, valueId);
}
void CCamereMiscela::SetMacchina(int machineId) {
    CBaseSectGrid::SetMacchina(machineId);
}
void CCamereMiscela::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSectGrid::GetEtichetta(id, cell, out);
}
void CCamereMiscela::GetTestoLamiere(CCoreGrid* grid) {
    CBaseSectGrid::GetTestoLamiere(grid);
}
bool CCamereMiscela::IsValida() {
    return CBaseSectGrid::IsValida();
}
bool CCamereMiscela::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CBaseSectGrid::LoadSezione(rowset, ignored, sectionRowId);
}
bool CCamereMiscela::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    return CBaseSectGrid::SaveSezione(unitRowId, sectionRowId, index, command);
}
double CCamereMiscela::GetVariabile(const QString& name) {
    return CBaseSectGrid::GetVariabile(name);
}
CBaseSect* CCamereMiscela::GetOffsetDisegno(int n) const {
    return GetCamera(n);
}
bool CCamereMiscela::CheckModello(const QString& name) {
    return CBaseSectGrid::CheckModello(name);
}
bool CCamereMiscela::CheckModelloSezione(const CBaseSect*) const {
    return false;
}
QString CCamereMiscela::GetCodiceExtra(int) const {
    return {};
}
CBaseSect* CCamereMiscela::GetParteSerranda(int) const {
    return nullptr;
}
void CCamereMiscela::SetPortataCamera(double portata) {
    Portata = portata;
}
CBaseSect* CCamereMiscela::GetPrimaSottosezione() const {
    return Camera2.get();
}
CBaseSect* CCamereMiscela::GetSecondaSottosezione() const {
    return Camera3.get();
}
CBaseSect* CCamereMiscela::GetCameraMadre() const {
    return CameraPrincipale;
}
int CCamereMiscela::GetRuoloCamera() const {
    return 0;
}
bool CCamereMiscela::GetPortataMiscelaCollegata(double&) const {
    return false;
}
const KindRowTable<CCamereMiscela>& CCamereMiscela::TabellaRiga() {
    static const KindRowTable<CCamereMiscela> t("SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", {});
    return t;
}

} // namespace zan
