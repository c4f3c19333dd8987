#include "production/DisegnoProduzione.h"

#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"

#include <QDir>

namespace zan {

double theAltezzaDisegno = 0;

CadErrore::CadErrore(long c, QString ch, QString d)
    : std::runtime_error(QString(ch + QStringLiteral(": ") + d).toStdString()), codice(c),
      chiamata(std::move(ch)), descrizione(std::move(d)) {}

QString CadErrore::Testo() const {
    return QStringLiteral(" Error: %1 Msg: %2 Description: %3")
        .arg(QStringLiteral("0x%1").arg(quint32(codice), 8, 16, QLatin1Char('0')), chiamata, descrizione);
}

void Verifica(const CadStatus& s, const char* chiamata) {
    if (!s) throw CadErrore(CadErrore::kChiamata, QString::fromLatin1(chiamata), s.error());
}

std::function<bool(COffer&)> ContestoDisegno::PreparazioneUnita() {
    return [](COffer& o) {
        // While the production form shows the unit its modules carry the
        // production edits, and the form's commands keep them calculated:
        // splitting the unit again would lay the calculated ones out instead.
        if (o.ModoEsecutivo && !o.Moduli.empty()) return true;
        QString perche;
        if (PreparaModuliDisegno(o, &perche)) return true;
        MessageBox(perche, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    };
}

std::mutex& BloccoMutex() {
    static std::mutex m;
    return m;
}

CDisegnoProduzione::CDisegnoProduzione(ContestoDisegno contesto) : m_ctx(std::move(contesto)) {
    // The unit drawing is composed from the offer's modules unless the
    // program gives its own composition.
    if (!m_ctx.disegnaUnita)
        m_ctx.disegnaUnita = [](CDisegnoProduzione& d, int vista, double x, double y) {
            d.DrawUnit(vista, x, y);
        };
    // The module dimensions are rebuilt from the offer before a redraw.
    m_calcolaQuoteModuli = [](COffer& o, CBaseSect*) { o.CalcolaQuoteModuli(); };
}

CDisegnoProduzione::~CDisegnoProduzione() {
    // The references go first, then the server closes its drawings.
    m_pDocCaricato = nullptr;
    m_pCartiglio = nullptr;
    m_pCartiglioRef = nullptr;
    m_pLayerProfili = m_pLayerQuote = nullptr;
    m_pLayers = nullptr;
    if (m_pView) m_pView->Detach();
    m_pView = nullptr;
    m_pGraphics = nullptr;
    m_pDocs = nullptr;
    m_pDoc = nullptr;
    if (m_pApp) m_pApp->Close();
    m_pApp.reset();
}

QString CDisegnoProduzione::CartellaDwg() const {
    QString cartella =
        m_ctx.profile ? m_ctx.profile->GetProfileString(QStringLiteral("PATH"), QStringLiteral("DWGPATH"),
                                                        QStringLiteral("dwg\\"))
                      : QStringLiteral("dwg\\");
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(cartella) && !m_ctx.cartellaProgramma.isEmpty())
        cartella = QDir(m_ctx.cartellaProgramma).filePath(cartella);
    if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
    return cartella;
}

double& CDisegnoProduzione::AltezzaTestoQuoteDoc() {
    return m_ctx.altezzaTestoQuoteDoc ? *m_ctx.altezzaTestoQuoteDoc : m_dAltezzaTestoQuoteProprio;
}

} // namespace zan
