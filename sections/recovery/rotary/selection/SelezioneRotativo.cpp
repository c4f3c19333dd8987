#include "sections/recovery/rotary/selection/SelezioneRotativo.h"

#include "components/hxselect/HxSelect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

namespace zan {

int IVistaSelezioneRotativo::Messaggio(const QString& testo, const QString& titolo, MsgIcon icona) {
    return MessageBox(testo, titolo, MsgButtons::Ok, icona);
}

void IVistaSelezioneRotativo::SetValoreAccessorio(int, int) {}

void CRecupRotativoSect::EliminaSelezione::operator()(CSelezioneRotativo* p) const {
    delete p;
}

CSelezioneRotativo& CRecupRotativoSect::Selezione() {
    if (!SelezioneRot) SelezioneRot.reset(new CSelezioneRotativo(*this));
    return *SelezioneRot;
}

CSelezioneRotativo::CSelezioneRotativo(CRecupRotativoSect& sezione) : sezione_(sezione) {}
CSelezioneRotativo::~CSelezioneRotativo() = default;

void CSelezioneRotativo::SetVista(IVistaSelezioneRotativo* vista) {
    vista_ = vista;
}

IVistaSelezioneRotativo& CSelezioneRotativo::Vista() {
    static IVistaSelezioneRotativo senzaFinestre;
    return vista_ ? *vista_ : senzaFinestre;
}

void CSelezioneRotativo::SetComponente(hxselect::IHxSelect* componente) {
    componente_ = componente;
}

void CSelezioneRotativo::OnCalcola() {}
bool CSelezioneRotativo::CheckDatiCalcolo() {
    return false;
}
bool CSelezioneRotativo::PreparaDatiSelezione(hxselect::InputRecord& in, int) {
    in.fill(0);
    return false;
}
DatiSelezioneRecupero CSelezioneRotativo::DatiSelezione(int) const {
    return {};
}
bool CSelezioneRotativo::LeggiRisultato(const hxselect::OutputRecord&, const SRecuResult&, int, int) {
    return false;
}
void CSelezioneRotativo::MostraErroreSelezione(int) {}
int CSelezioneRotativo::TestoErrore(int, int, bool* segnala) {
    if (segnala) *segnala = false;
    return 0;
}
void CSelezioneRotativo::ApplicaCoeffEurovent() {}
void CSelezioneRotativo::SvuotaRisultati() {
    candidati_.clear();
}
int CSelezioneRotativo::SelezionaPrimaRiga(int) {
    return -1;
}
void CSelezioneRotativo::FillGrigliaRisultati() {}
int CSelezioneRotativo::ClickCella(int, int) {
    return -1;
}
bool CSelezioneRotativo::SpuntaRiga(int) {
    return false;
}
int CSelezioneRotativo::OnRisultatoScelto(int, int) {
    return 1;
}
void CSelezioneRotativo::ApplicaRisultato(int) {}
void CSelezioneRotativo::AggiornaDatiMotore() {}
QString CSelezioneRotativo::AggiornaAvvisi(SRecuResult) {
    return avvisi_;
}
void CSelezioneRotativo::AggiornaColoriEAvvisi() {}
void CSelezioneRotativo::AzzeraScelta(bool) {}
bool CSelezioneRotativo::RiprendiPosizione() {
    return false;
}
double CSelezioneRotativo::LimiteErP() const {
    return 73;
}
bool CSelezioneRotativo::SottoLimiteErP(const SRecuResult&) const {
    return false;
}
double CSelezioneRotativo::EfficienzaEco(const SRecuResult& r) {
    return r.rRENDERP > 0 ? r.rRENDERP : r.rRENDLATO1;
}
int CSelezioneRotativo::OpzioneBanco(int, int) {
    return 0;
}
void CSelezioneRotativo::DimensionaBanco(int) {}
const SRecuResult* CSelezioneRotativo::Candidato(int indice) const {
    return indice >= 0 && indice < NumeroCandidati() ? candidati_[std::size_t(indice)].get() : nullptr;
}
QString CSelezioneRotativo::DumpCandidati() const {
    return {};
}

void RiprendiSelezioneCaricata(CBaseSect&) {}

} // namespace zan
