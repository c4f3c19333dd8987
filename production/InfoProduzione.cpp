// The production-information form: initial update, fill and switch-off,
// the display options, the commands and the hints of the drawing's context
// menu.
#include "production/InfoProduzione.h"

#include "offer/Offer.h"

namespace zan {

double CMyGridWnd::Numero(int riga, int colonna) const {
    bool ok = false;
    const double v = griglia.value(riga, colonna).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void CMyGridWnd::OnCellaModificata(int, int) {
    modificata = true;
    cellaCambiata = true;
}

void CMyGridWnd::OnPulsanteCella(int, int) {
    if (numero == 2) modificata = true;
}

CProduzioneInfoModel::CProduzioneInfoModel(Host host) : m_host(std::move(host)) {
    m_wndGridSezioni.numero = 1;
    m_wndGridOmega.numero = 2;
}

CProduzioneInfoModel::~CProduzioneInfoModel() = default;

COffer* CProduzioneInfoModel::Offerta() const {
    return m_host.offerta ? m_host.offerta() : nullptr;
}

void CProduzioneInfoModel::Invia(long hint, bool conPayload) {
    if (conPayload) {
        CHintObj obj(DisplayPayload());
        updateHints().UpdateAllViews(this, hint, &obj);
    } else
        updateHints().UpdateAllViews(this, hint, nullptr);
}

void CProduzioneInfoModel::InviaValore(long hint, int valore) {
    CHintObj obj(valore);
    updateHints().UpdateAllViews(this, hint, &obj);
}

void CProduzioneInfoModel::AlFrame(unsigned messaggio, long wParam, long lParam) {
    if (m_host.inviaAlFrame) m_host.inviaAlFrame(messaggio, wParam, lParam);
}

void CProduzioneInfoModel::Attesa(bool on) {
    if (m_host.attesa) m_host.attesa(on);
}

bool CProduzioneInfoModel::Interattivo() const {
    return m_host.interattivo ? m_host.interattivo() : true;
}

void CProduzioneInfoModel::Aggiorna() {
    if (m_host.aggiornaControlli) m_host.aggiornaControlli();
}

void CProduzioneInfoModel::OnInitialUpdate(int) {}
QString CProduzioneInfoModel::TestoControllo(int) const {
    return {};
}
long CProduzioneInfoModel::OnFill(long) {
    return 0;
}
long CProduzioneInfoModel::OnViewHidden(long) {
    return 0;
}
void CProduzioneInfoModel::ResetDisplayOptions() {}
int CProduzioneInfoModel::RefreshDrawing() {
    return 0;
}
int CProduzioneInfoModel::GetDisplayFlags() const {
    return 0;
}
int CProduzioneInfoModel::DisplayPayload() const {
    return (GetDisplayFlags() << 16) | m_controlli.parete;
}
bool CProduzioneInfoModel::OnCommand(int) {
    return false;
}
bool CProduzioneInfoModel::IsCommandEnabled(int) const {
    return false;
}
void CProduzioneInfoModel::AggiornaPulsanteUguale() {}
void CProduzioneInfoModel::OnUpdate(CHintObserver*, long, CHintObj*) {}
void CProduzioneInfoModel::OnMostraCartiglio() {}
void CProduzioneInfoModel::RimuoviRipristinaPannello(bool) {}
void CProduzioneInfoModel::LavorazionePannello() {}
void CProduzioneInfoModel::EliminaLavorazione() {}
void CProduzioneInfoModel::AggiungiRinforzo(bool) {}

} // namespace zan
