// The six filter kinds and the heat-recovery filter bank: titles,
// pictures, default family and efficiency, the options that choose them and
// the kinds' own rules of validity, length, pre-filter and drawing.
#include "sections/filters/Filtri.h"

namespace zan {

CFiltriCarboneAttivo::CFiltriCarboneAttivo() : CFiltri(SezFiltroCarbone) {
    Tipo = 7;
    Efficienza = 2;
}
void CFiltriCarboneAttivo::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriCarboneAttivo::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriCarboneAttivo::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriCarboneAttivo::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
int CFiltriCarboneAttivo::GetLunghezza() {
    return CFiltri::GetLunghezza();
}
bool CFiltriCarboneAttivo::IsValida() {
    return CFiltri::IsValida();
}

CFiltriACella::CFiltriACella() : CFiltri(SezFiltroCella) {
    Tipo = 1;
    Efficienza = 6;
}
void CFiltriACella::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriACella::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriACella::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriACella::SetMacchina(int machineId) {
    CFiltri::SetMacchina(machineId);
}
void CFiltriACella::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
int CFiltriACella::GetLunghezza() {
    return CFiltri::GetLunghezza();
}
bool CFiltriACella::IsValida() {
    return CFiltri::IsValida();
}
bool CFiltriACella::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CFiltri::LoadSezione(rowset, ignored, sectionRowId);
}
QString CFiltriACella::GetTestoClasse(bool preFilter) const {
    return CFiltri::GetTestoClasse(preFilter);
}

CFiltriATasca::CFiltriATasca() : CFiltri(SezFiltroTasca) {
    Tipo = 3;
    Efficienza = 3;
}
void CFiltriATasca::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriATasca::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriATasca::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriATasca::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
int CFiltriATasca::GetLunghezza() {
    return CFiltri::GetLunghezza();
}
bool CFiltriATasca::IsValida() {
    return CFiltri::IsValida();
}
double CFiltriATasca::GetPerditaCarico(int mode) {
    return CFiltri::GetPerditaCarico(mode);
}
QString CFiltriATasca::GetTestoClasse(bool preFilter) const {
    return CFiltri::GetTestoClasse(preFilter);
}

CFiltriACellaTasca::CFiltriACellaTasca() : CFiltri(SezFiltroCellaTasca) {
    Tipo = 4;
    Efficienza = 18;
}
void CFiltriACellaTasca::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriACellaTasca::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriACellaTasca::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriACellaTasca::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
bool CFiltriACellaTasca::IsValida() {
    return CFiltri::IsValida();
}
bool CFiltriACellaTasca::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CFiltri::LoadSezione(rowset, ignored, sectionRowId);
}
double CFiltriACellaTasca::GetPerditaCarico(int mode) {
    return CFiltri::GetPerditaCarico(mode);
}
QString CFiltriACellaTasca::GetTestoClasse(bool preFilter) const {
    return CFiltri::GetTestoClasse(preFilter);
}

CFiltriAssoluti::CFiltriAssoluti() : CFiltri(SezFiltroAssoluto) {
    Tipo = 5;
    Efficienza = 10;
}
void CFiltriAssoluti::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriAssoluti::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriAssoluti::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriAssoluti::SetMacchina(int machineId) {
    CFiltri::SetMacchina(machineId);
}
void CFiltriAssoluti::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
bool CFiltriAssoluti::IsValida() {
    return CFiltri::IsValida();
}
double CFiltriAssoluti::GetPesoItems() {
    return CFiltri::GetPesoItems();
}
bool CFiltriAssoluti::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    return CFiltri::FillSchedaTecnica(documento, word, tipo);
}
QString CFiltriAssoluti::GetTestoClasse(bool preFilter) const {
    return CFiltri::GetTestoClasse(preFilter);
}
void CFiltriAssoluti::CheckIspezione() {
    FiltroSenzaIspezione = 0;
}

CFiltriRotativi::CFiltriRotativi() : CFiltri(SezFiltroRotativo) {
    Tipo = 6;
    Efficienza = 6;
}
void CFiltriRotativi::LoadAttenuazione(double key, double add) {
    CFiltri::LoadAttenuazione(key, add);
}
void CFiltriRotativi::UpdateImmagine(int optionId, int valueId) {
    CFiltri::UpdateImmagine(optionId, valueId);
}
int CFiltriRotativi::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CFiltri::DrawSimbolo(dc, l, t, r, b, draw);
}
void CFiltriRotativi::GetDescrizioneBreve(QStringList& lines) {
    CFiltri::GetDescrizioneBreve(lines);
}
bool CFiltriRotativi::IsValida() {
    return CFiltri::IsValida();
}

CFiltriACellaRec::CFiltriACellaRec() = default;
bool CFiltriACellaRec::IsValida() {
    return CFiltriACella::IsValida();
}
double CFiltriACellaRec::GetPortata() const {
    return PortataRec * GetFattorePortata();
}
int CFiltriACellaRec::GetMaxAllargamento() const {
    return Tipo == 1 ? -1 : 1;
}
short CFiltriACellaRec::GetAltezzaPassaggio() const {
    return short(AltezzaBancoRec + 100);
}
int CFiltriACellaRec::GetLarghezzaPassaggio() const {
    return int(LarghezzaBancoRec + 100);
}
double CFiltriACellaRec::GetPortataCalcolo() const {
    return PortataRec * GetFattorePortata();
}
int CFiltriACellaRec::GetAllargamentoIniziale() const {
    return 0;
}
int CFiltriACellaRec::GetAltezzaUtileBanco() const {
    return int(AltezzaBancoRec + 100);
}
int CFiltriACellaRec::GetLarghezzaUtileBanco() const {
    return int(LarghezzaBancoRec);
}

} // namespace zan
