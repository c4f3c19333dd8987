// The plate exchanger's selection: first bodies that keep every caller
// compiling; the runs, the grid and the choice follow.
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include "offer/Offer.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

namespace zan {

int IVistaSelezioneStatico::Messaggio(const QString& testo, const QString& titolo, MsgIcon icona) {
    return MessageBox(testo, titolo, MsgButtons::Ok, icona);
}

CBaseSect* IVistaSelezioneStatico::InserisciSezioneInTesta(COffer&, int) {
    return nullptr;
}

void IVistaSelezioneStatico::EliminaSezione(COffer&, int) {}

void CRecupStaticoSect::EliminaSelezione::operator()(CSelezioneStatico* p) const {
    delete p;
}

CSelezioneStatico& CRecupStaticoSect::Selezione() {
    if (!SelezioneStat) SelezioneStat.reset(new CSelezioneStatico(*this));
    return *SelezioneStat;
}

double CRecupStaticoSect::GetDifferenzaPressione() const {
    return DiffPressioni;
}

double CRecupStaticoSect::GetLimiteDifferenzaPressione() const {
    return Risultato.rDPAMMISSIBILE;
}

CSelezioneStatico::CSelezioneStatico(CRecupStaticoSect& sezione) : sezione_(sezione) {}
CSelezioneStatico::~CSelezioneStatico() = default;

void CSelezioneStatico::SetVista(IVistaSelezioneStatico* vista) {
    vista_ = vista;
}

IVistaSelezioneStatico& CSelezioneStatico::Vista() {
    static IVistaSelezioneStatico senzaFinestre;
    return vista_ ? *vista_ : senzaFinestre;
}

void CSelezioneStatico::SetComponente(hxselect::IHxSelect* componente) {
    componente_ = componente;
}

void CSelezioneStatico::OnCalcola() {}
bool CSelezioneStatico::ControllaDati() {
    return false;
}
bool CSelezioneStatico::PreparaDatiSelezione(hxselect::InputRecord& in, int) {
    in.fill(0);
    return true;
}
DatiSelezioneRecupero CSelezioneStatico::DatiSelezione(int) const {
    return {};
}
void CSelezioneStatico::StatoRipresaEstate(double& t, double& ur) const {
    t = sezione_.TEMPESTRIC;
    ur = sezione_.UMESTRIC;
}
int CSelezioneStatico::GetCodiceSelettore(int) const {
    return 0;
}
bool CSelezioneStatico::LeggiRisultato(const hxselect::OutputRecord&, const SRecuResult&, int, int) {
    return false;
}
void CSelezioneStatico::MostraErroreSelezione(int) {}
int CSelezioneStatico::TestoErrore(int, int, bool* segnala) {
    if (segnala) *segnala = false;
    return 0;
}
QString CSelezioneStatico::TitoloErrore(int) {
    return {};
}
bool CSelezioneStatico::CalcolaModuli(hxselect::InputRecord&, hxselect::OutputRecord&) {
    return false;
}
void CSelezioneStatico::ApplicaCoeffEurovent() {}
void CSelezioneStatico::AzzeraRisultati() {}
void CSelezioneStatico::ScartaRisultati() {}
int CSelezioneStatico::SelezionaPrimoRisultato(int) {
    return -1;
}
void CSelezioneStatico::RiempiGrigliaRisultati() {}
bool CSelezioneStatico::MostratoInGriglia(const SRecuResult&) const {
    return false;
}
int CSelezioneStatico::ClickCella(int, int) {
    return -1;
}
bool CSelezioneStatico::SpuntaRiga(int) {
    return false;
}
QString CSelezioneStatico::ComponiNote(const SRecuResult&) {
    return {};
}
const QString& CSelezioneStatico::Note() const {
    return sezione_.NoteRisultato;
}
int CSelezioneStatico::OnRisultatoScelto(int) {
    return 1;
}
int CSelezioneStatico::ScegliRisultato(int) {
    return -1;
}
void CSelezioneStatico::AggiornaRisultatoVerifica() {}
void CSelezioneStatico::AdattaSezioniUnita(bool) {}
bool CSelezioneStatico::ControllaPressioni(bool) {
    return true;
}
void CSelezioneStatico::OnVentilatoreCambiato() {}
int CSelezioneStatico::OpzioneBanco(int, int) {
    return 0;
}
void CSelezioneStatico::DimensionaBanco(int) {}
double CSelezioneStatico::LimiteErP() const {
    return 73;
}
bool CSelezioneStatico::SottoLimiteErP(const SRecuResult&) const {
    return false;
}
double CSelezioneStatico::EfficienzaEco(const SRecuResult& r) {
    return r.rRENDERP > 0 ? r.rRENDERP : r.rRENDLATO1;
}
std::vector<infoCfgRecuperoLato> CSelezioneStatico::LeggiLati(int) {
    return {};
}
void CSelezioneStatico::CaricaLati(bool) {}
const infoCfgRecuperoLato* CSelezioneStatico::Lato(int) const {
    return nullptr;
}
int CSelezioneStatico::LatoPerOpzioni(const infoCfgRecuperoLato& lato) const {
    return lato.LATO_BYPASS;
}
void CSelezioneStatico::OnLatoScelto(int) {}
void CSelezioneStatico::TrovaLatoERI(int) {}
bool CSelezioneStatico::RiprendiPosizione() {
    return false;
}
void CSelezioneStatico::OnUnitaCambiata() {}
const SRecuResult* CSelezioneStatico::RisultatoLista(int indice) const {
    return indice >= 0 && indice < NumeroRisultati() ? risultati_[std::size_t(indice)].get() : nullptr;
}
QString CSelezioneStatico::DumpRisultati() const {
    return {};
}
bool CSelezioneStatico::Jov() const {
    return false;
}
int CSelezioneStatico::IdLatoSceltoSezione() const {
    return sezione_.IdLatoScelto;
}
bool CSelezioneStatico::Silenzio() const {
    return true;
}
void CSelezioneStatico::Mostra(const QString&, const QString&, MsgIcon) {}
void CSelezioneStatico::ImpostaAvvisoEco(const QString& testo) {
    avvisoEco_ = testo;
}
void CSelezioneStatico::ImpostaNote(const QString& testo) {
    sezione_.NoteRisultato = testo;
}
void CSelezioneStatico::FineSenzaRisultati(FineSelezioneStatico fine, bool) {
    fine_ = fine;
}
void CSelezioneStatico::FineRiuscita() {}

void RiprendiSelezioneStaticoCaricata(CBaseSect&) {}

} // namespace zan
