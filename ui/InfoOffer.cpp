/*
 * Holds the window-free logic of the offer information sheet. Some functions set the save flags,
 * pick the opening date and fill in the terms directly in the caller's offer; InfoOfferCopia has
 * to be built before such changes, because its Ripristina writes back the values taken at
 * construction. CDisegnoOfferta connects the preview to the same offer through a reference, so its
 * print setters change the offer at once and the offer must outlive it.
 */
#include "ui/InfoOffer.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"

#include <QPainter>

namespace zan {

void ApplicaSceltaSalvataggio(COffer& offer, int scelta) {
    switch (scelta) {
    case NuovaOffertaScelta:
        offer.NuovaOfferta = offer.NuovaRiga = true;
        break;
    case ModificaRigaScelta:
        offer.NuovaOfferta = offer.NuovaRiga = false;
        break;
    case NuovaRigaScelta:
        offer.NuovaOfferta = false;
        offer.NuovaRiga = true;
        break;
    // An unknown choice leaves both flags as they were.
    default:
        break;
    }
}

QDate DataInizialeOfferta(const COffer& offer, const QDate& oggi) {
    const QDate stored = offer.DataOfferta.date();
    // IDOffer 0 counts as saved; an invalid stored date falls back to oggi even for a saved offer.
    if (offer.IDOffer >= 0 && !offer.NuovaOfferta && stored.isValid()) return stored;
    return oggi;
}

bool ImpostaCondizioniLingua(COffer& offer, CLanguage& lingua) {
    // Checked before the first assignment, so a closed language never leaves a mix of old and new
    // terms.
    if (!lingua.IsOpen()) return false;
    offer.VALIDITA = lingua.Text(25060);
    offer.GARANZIA = lingua.Text(25070);
    offer.CONSEGNA = lingua.Text(25090);
    offer.TRASPORTO = lingua.Text(25080);
    offer.PAGAMENTO = lingua.Text(25100);
    return true;
}

InfoOfferCopia::InfoOfferCopia(const COffer& o)
    : m_data(o.DataOfferta), m_cliente(o.CLIENTE), m_localita(o.Localita), m_rifCliente(o.RiferimentoCliente),
      m_attenzione(o.Attenzione), m_rifSpv(o.RiferimentoSpv), m_inCopia(o.InCopiaA),
      m_riferimento(o.RIFERIMENTO), m_validita(o.VALIDITA), m_garanzia(o.GARANZIA), m_consegna(o.CONSEGNA),
      m_pagamento(o.PAGAMENTO), m_trasporto(o.TRASPORTO), m_note(o.NOTE), m_nMacchine(o.NMACCHINE),
      m_stampaPrezzi(o.StampaPrezzi), m_stampaTavolaCad(o.StampaTavolaCad), m_salvaFileDwg(o.SalvaFileDwg),
      m_stampaDiagramma(o.StampaDiagramma), m_tipo(o.TIPO_MACCHINA), m_disposizione(o.DISPOSIZIONE_MACCHINA),
      m_trattamento(o.TRATTAMENTO_MACCHINA), m_nuovaOfferta(o.NuovaOfferta), m_nuovaRiga(o.NuovaRiga),
      m_condizioniDefault(o.CondizioniDefault), m_zoom(o.Zoomfactor), m_rappyx(o.Rappyx),
      m_printScaled(o.PrintScaledPrn), m_drawScaled(o.DrawXScaledPrn) {}

// A field the sheet newly changes needs a member, a constructor entry and a line here, or Cancel
// will not undo it.
void InfoOfferCopia::Ripristina(COffer& o) const {
    o.DataOfferta = m_data;
    o.CLIENTE = m_cliente;
    o.Localita = m_localita;
    o.RiferimentoCliente = m_rifCliente;
    o.Attenzione = m_attenzione;
    o.RiferimentoSpv = m_rifSpv;
    o.InCopiaA = m_inCopia;
    o.RIFERIMENTO = m_riferimento;
    o.VALIDITA = m_validita;
    o.GARANZIA = m_garanzia;
    o.CONSEGNA = m_consegna;
    o.PAGAMENTO = m_pagamento;
    o.TRASPORTO = m_trasporto;
    o.NOTE = m_note;
    o.NMACCHINE = m_nMacchine;
    o.StampaPrezzi = m_stampaPrezzi;
    o.StampaTavolaCad = m_stampaTavolaCad;
    o.SalvaFileDwg = m_salvaFileDwg;
    o.StampaDiagramma = m_stampaDiagramma;
    o.TIPO_MACCHINA = m_tipo;
    o.DISPOSIZIONE_MACCHINA = m_disposizione;
    o.TRATTAMENTO_MACCHINA = m_trattamento;
    o.NuovaOfferta = m_nuovaOfferta;
    o.NuovaRiga = m_nuovaRiga;
    o.CondizioniDefault = m_condizioniDefault;
    o.Zoomfactor = m_zoom;
    o.Rappyx = m_rappyx;
    o.PrintScaledPrn = m_printScaled;
    o.DrawXScaledPrn = m_drawScaled;
}

// ---- Preview source -------------------------------------------------------------------

CDisegnoOfferta::CDisegnoOfferta(COffer& offer, Disegnatore disegnatore)
    : m_offer(offer), m_disegnatore(std::move(disegnatore)) {}

double CDisegnoOfferta::drawingRatio() const {
    return m_offer.Rappyx;
}
void CDisegnoOfferta::setDrawingRatio(double ratio) {
    m_offer.Rappyx = ratio;
}
int CDisegnoOfferta::sizePercent() const {
    return m_offer.Zoomfactor;
}
void CDisegnoOfferta::setSizePercent(int percent) {
    m_offer.Zoomfactor = percent;
}
bool CDisegnoOfferta::printToScale() const {
    return m_offer.PrintScaledPrn;
}
void CDisegnoOfferta::setPrintToScale(bool on) {
    m_offer.PrintScaledPrn = on;
}
// The two symbol switches live in a shared object outside the offer, so InfoOfferCopia neither
// records nor restores them.
bool CDisegnoOfferta::drawToScale() const {
    return theSwitchSimboli().inScala;
}
void CDisegnoOfferta::setDrawToScale(bool on) {
    theSwitchSimboli().inScala = on;
}
bool CDisegnoOfferta::keepProportions() const {
    return theSwitchSimboli().proporzioni;
}
void CDisegnoOfferta::setKeepProportions(bool on) {
    theSwitchSimboli().proporzioni = on;
}
void CDisegnoOfferta::CalcAltezzaMacchina() {
    m_offer.CalcAltezzaMacchina();
}

void CDisegnoOfferta::DrawMacchina(CDC& dc, const QRect& rect, int first, int second, int mode) {
    // A supplied drawing replaces everything below, including the marking of the symbol boxes, and
    // does not receive first, second and mode.
    if (m_disegnatore) {
        m_disegnatore(m_offer, dc, rect);
        return;
    }
    // Left plus width is used because QRect::right() is one less: for left 10 and width 100 this
    // passes 110, not 109.
    m_offer.DrawMacchina(&dc, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                         first != 0, second != 0, mode != 0);
    // A recording takes its frame from what was drawn, but a symbol drawn
    // clipped under a transformation may not count towards it: the boxes the
    // symbols took are marked too, invisibly.
    QPainter* p = dc.painter();
    if (!p) return;
    QRect extent;
    // Boxes with a negative width or height are turned the right way round before they are united;
    // null sections are skipped.
    for (int i = 0; i < m_offer.GetNumSezioni(); ++i)
        if (const CBaseSect* s = m_offer.GetSezione(i)) extent |= s->RettSimbolo.normalized();
    if (extent.isEmpty()) return;
    // The painter belongs to dc, so its pen and brush are put back afterwards.
    p->save();
    // Alpha 0 keeps the frame invisible, and width 0 makes the pen cosmetic, so no transformation
    // widens it.
    p->setPen(QPen(QColor(0, 0, 0, 0), 0));
    p->setBrush(Qt::NoBrush);
    p->drawRect(dc.toDevice(extent));
    p->restore();
}

} // namespace zan
