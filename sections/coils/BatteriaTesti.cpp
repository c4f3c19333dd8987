// The coil's symbol, grids, descriptions, value tokens, component data, data sheet and spreadsheet cells.
#include "sections/coils/BatteriaSect.h"

namespace zan {

int CBatteriaSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

bool CBatteriaSect::LoadGriglia(bool sopra, int tipoModulo) {
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}

void CBatteriaSect::FillGriglia(CCoreGrid* grid) {
    CBaseSect::FillGriglia(grid);
}

void CBatteriaSect::AddToStampa(IStampaReport* report) {
    CBaseSect::AddToStampa(report);
}

void CBatteriaSect::GetDescrizioneBreve(QStringList& lines) {
    CBaseSect::GetDescrizioneBreve(lines);
}

void CBatteriaSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    CBaseSect::GetDescrizioneTecnica(id, cell, out);
}

void CBatteriaSect::FillDatiComponenti(CCoreGrid*) {}

bool CBatteriaSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

void CBatteriaSect::OnCodiceDiBa(CBaseSect* section) {
    CBaseSect::OnCodiceDiBa(section);
}

} // namespace zan
