// The run-around section's data: construction, validity, machine change,
// its SEZIONE_RECRIGENERATIVO row and the catalogue rows of its coils.
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include "foundation/grid/CoreGrid.h"
#include "platform/db/Recordset.h"
#include "sections/framework/KindRows.h"

#include <cmath>

namespace zan {

bool infoBattRecupero::CaricaDaRiga(const db::Recordset&) { return false; }
int infoBattRecupero::PassoTubi() const { return Geometria == 1 ? 60 : Geometria == 94 ? 40 : 30; }
bool infoBattRecupero::IsAltezzaIntera() const { return false; }
int infoBattRecupero::Valore32Componente() const {
    switch (Valore32) {
    case 0: return 11;
    case 1: return 16;
    case 2: return 25;
    default: return 15;
    }
}

CRecupRigenerativoSect::CRecupRigenerativoSect() : CBaseSectGrid(SezRecuperatoreRigenerativo) { PresetRisultati(); }
CRecupRigenerativoSect::~CRecupRigenerativoSect() = default;

void CRecupRigenerativoSect::PresetRisultati() {
    coilcalc::PresetMancanti(RisultatiCoppia);
    for (auto* r : {&RisultatiFR, &RisultatiPre, &RisultatiPostPr, &RisultatiPostInv, &RisultatiPostEst})
        coilcalc::PresetMancanti(*r);
}

bool CRecupRigenerativoSect::IsValida() { return false; }
bool CRecupRigenerativoSect::IsMacchinaAmmessa() const { return false; }
bool CRecupRigenerativoSect::IsGemellaImpostata() const { return false; }
void CRecupRigenerativoSect::SetMacchina(int machineId) { CBaseSectGrid::SetMacchina(machineId); }
bool CRecupRigenerativoSect::LoadSezione(db::Recordset&, int, int) { return false; }
bool CRecupRigenerativoSect::SaveSezione(int, int, int, CDBCmdBase&) { return true; }
short CRecupRigenerativoSect::TipoPiegaDi(int separatore) { return separatore >= 5 && separatore <= 8 ? 3 : 1; }
bool CRecupRigenerativoSect::NessunVentilatorePrima() const { return true; }

double CRecupRigenerativoSect::GetVariabile(const QString& name) { return CBaseSectGrid::GetVariabile(name); }
double CRecupRigenerativoSect::GetPerditaCarico(int mode) { return CBaseSectGrid::GetPerditaCarico(mode); }
void CRecupRigenerativoSect::LoadAttenuazione(double key, double add) { CBaseSectGrid::LoadAttenuazione(key, add); }
double CRecupRigenerativoSect::GetPeso() { return CBaseSectGrid::GetPeso(); }
int CRecupRigenerativoSect::GetLunghezza() { return CBaseSectGrid::GetLunghezza(); }
int CRecupRigenerativoSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}
void CRecupRigenerativoSect::BuildPrezzi() {}
bool CRecupRigenerativoSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSectGrid::BuildDisegnoModulo(module);
}
QString CRecupRigenerativoSect::NomeSimbolo() const { return QStringLiteral("RecRigenerativo"); }

bool CRecupRigenerativoSect::LoadGriglia(bool sopra, int tipoModulo) { return CBaseSectGrid::LoadGriglia(sopra, tipoModulo); }
void CRecupRigenerativoSect::FillGriglia(CCoreGrid* grid) { CBaseSectGrid::FillGriglia(grid); }
void CRecupRigenerativoSect::GetDescrizioneBreve(QStringList& lines) { CBaseSectGrid::GetDescrizioneBreve(lines); }
void CRecupRigenerativoSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
}
void CRecupRigenerativoSect::FillDatiComponenti(CCoreGrid* grid) { CBaseSectGrid::FillDatiComponenti(grid); }
bool CRecupRigenerativoSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CBaseSectGrid::FillSchedaTecnica(documento, word, tipo);
}

const KindRowTable<CRecupRigenerativoSect>& CRecupRigenerativoSect::TabellaRiga() {
    static const KindRowTable<CRecupRigenerativoSect> t("SEZIONE_RECRIGENERATIVO", "IDOFFER", {});
    return t;
}

} // namespace zan
