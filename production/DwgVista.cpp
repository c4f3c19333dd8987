// The production drawing's engine: the server started once, the template of
// the product line opened and kept for the same unit row, the refresh and
// redraw on the document's messages and hints, the dimension layer switches,
// the zoom steps, the temporary drawings of the report pictures and the end
// of printing.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/TraceLog.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cfenv>

namespace zan {

namespace {

// The wait cursor for the length of an operation (only with a window system).
class CursoreAttesa {
public:
    // The cast gives null when there is no application object or only a console one, and then no
    // cursor is touched.
    CursoreAttesa() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    // Qt keeps override cursors on a stack, so each one set must be taken off once. The remembered
    // flag keeps the pair matched, also on early returns and exceptions.
    ~CursoreAttesa() {
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_on;
};

// A number in the value type a property already has.
CadValue StessoTipo(const CadValue& attuale, std::int64_t v) {
    // Only the low 16 bits are kept: white, 0xFFFFFF, becomes 0xFFFF and is stored as -1.
    if (std::holds_alternative<std::int16_t>(attuale)) return std::int16_t(std::uint16_t(v & 0xFFFF));
    if (std::holds_alternative<std::int32_t>(attuale)) return std::int32_t(v);
    if (std::holds_alternative<QString>(attuale)) return QString::number(v);
    return double(v);
}

// The present value is read first only to learn its type; the new number is then written in that
// same type.
void ImpostaStessoTipo(CadApplication& app, const QString& nome, std::int64_t v) {
    const CadValue attuale = Verifica(app.Property(nome), "Application.GetProperty");
    Verifica(app.SetProperty(nome, StessoTipo(attuale, v)), "Application.SetProperty");
}

// The paper colour of the options: all three parts given, else white. Our
// server takes colours as 0xRRGGBB.
std::int64_t ColoreCarta() {
    const double r = GetConfigNumber(QStringLiteral("SETCOLORDWGR"));
    const double g = GetConfigNumber(QStringLiteral("SETCOLORDWGG"));
    const double b = GetConfigNumber(QStringLiteral("SETCOLORDWGB"));
    if (r == -1 || g == -1 || b == -1) return 0xFFFFFF;
    // Each part is cut to its low byte so that it cannot spill into its neighbour: 256 becomes 0.
    // Parts 255, 128 and 0 give 0xFF8000.
    auto basso = [](double v) { return std::int64_t(std::int64_t(v) & 0xFF); };
    return (basso(r) << 16) | (basso(g) << 8) | basso(b);
}

// A template named "X.dwg" is read from the file as given, or from the
// ".dxf" beside it when that one is missing.
QString FileTemplate(const QString& percorso) {
    // Cutting three characters keeps the dot. Whether the ".dxf" exists is not checked here;
    // opening it will tell.
    if (QFileInfo(percorso).isFile() || !percorso.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive))
        return percorso;
    return percorso.left(percorso.size() - 3) + QStringLiteral("dxf");
}

// Null stands for both no layer table and no such layer, so callers can skip a layer the drawing
// does not have instead of failing.
CadLayer* LayerSePresente(CadLayers* layers, const QString& nome) {
    if (!layers) return nullptr;
    auto r = layers->Item(nome);
    return r ? *r : nullptr;
}

} // namespace

QString CDisegnoProduzione::PercorsoTemplate(int mode, int productLine) const {
    QString nome;
    if (mode != 0)
        nome = QStringLiteral("Empty.dwg");
    else if (productLine == 2)
        nome = QStringLiteral("EsecutivoJov.dwg");
    else if (productLine == 1 || productLine == 3)
        nome = QStringLiteral("Esecutivo.dwg");
    return CartellaDwg() + nome;
}

// Forgets the document and all pointers into it, but closes nothing and leaves the view alone.
// Clearing the template path makes the next StartCadEngine open the template again.
void CDisegnoProduzione::LasciaDisegno() {
    m_pDoc = nullptr;
    m_pGraphics = nullptr;
    m_pLayers = nullptr;
    m_pLayerQuote = m_pLayerProfili = nullptr;
    m_pCartiglio = nullptr;
    m_pCartiglioRef = nullptr;
    m_strTemplateAperto.clear();
}

// Every pointer to the document is dropped before it is closed: the view first, then the loaded
// drawing and the current one. Another document shown on screen keeps its view.
void CDisegnoProduzione::ChiudiDisegno(CadDoc* d) {
    if (!d || !m_pDocs) return;
    if (m_pDocVista == d) {
        if (m_pView) m_pView->Detach();
        m_pView = nullptr;
        m_pDocVista = nullptr;
    }
    if (m_pDocCaricato == d) m_pDocCaricato = nullptr;
    if (m_pDoc == d) LasciaDisegno();
    m_pDocs->Close(d);
}

void CDisegnoProduzione::VistaSu(CadDoc* d, CadViewTarget* target) {
    // The new view is obtained before the old one is detached, so a failure here leaves the screen
    // with the view it had.
    CadView* v = Verifica(Riferimento(d, "Document")->Views().Add(target), "Views.Add");
    if (m_pView) m_pView->Detach();
    v->on = true;
    m_pView = v;
    m_pDocVista = d;
}

void CDisegnoProduzione::MostraDisegno(CadViewTarget* target) {
    // Only fills a gap: with a view already in place nothing changes, even for another target.
    if (!m_pDoc || m_pView || !target) return;
    try {
        VistaSu(m_pDoc, target);
        FitViewToWindow();
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

// Can be called again at any time: the server is created only once, and a template already open
// for the same row and path is kept as it is. False means that there is no usable document.
bool CDisegnoProduzione::StartCadEngine(int mode) {
    CursoreAttesa attesa;
    m_nModoEngine = mode;
    if (!m_pApp) {
        try {
            // A factory given from outside takes precedence over the built-in server.
            m_pApp = m_creaServer ? m_creaServer()
                                  : std::make_unique<CadApplication>(m_ctx.versioneServer.isEmpty()
                                                                         ? QStringLiteral("25.0")
                                                                         : m_ctx.versioneServer);
            m_pDocs = m_pApp ? &m_pApp->Drawings() : nullptr;
        } catch (const CadErrore&) {
            MessageBox(QStringLiteral("Unable to find CAD Engine-1"), {}, MsgButtons::Ok, MsgIcon::Error);
            LasciaDisegno();
            return false;
        } catch (...) {
            MessageBox(QStringLiteral("Unable to find CAD Engine-2"), {}, MsgButtons::Ok, MsgIcon::Error);
            m_pApp.reset();
            m_pDocs = nullptr;
            LasciaDisegno();
            return false;
        }
        if (!m_pApp) return false;
    }
    const QString percorso = PercorsoTemplate(mode, GetLineaProdotto());
    const COffer* o = Offerta();
    const int riga = o ? o->IDOfferRighe : 0;
    // Both must match: another unit row opens the template afresh even when the file is the same,
    // so one unit's drawing is not carried over to the next.
    if (m_pDoc && riga == m_nRigaTemplate && m_strTemplateAperto == percorso) return true;
    try {
        if (m_pDoc) ChiudiDisegno(m_pDoc);
        m_pDoc = Verifica(Riferimento(m_pDocs, "Documents")->Open(FileTemplate(percorso)), "Documents.Open");
        // The row is recorded only for the product line templates; opening the empty drawing
        // leaves the earlier number standing.
        if (mode == 0) m_nRigaTemplate = riga;
        const CadValue tile = Verifica(m_pDoc->Property(QStringLiteral("TileMode")), "Document.GetProperty");
        Verifica(m_pDoc->SetProperty(QStringLiteral("TileMode"), StessoTipo(tile, 1)),
                 "Document.SetProperty");
        const std::int64_t colore = ColoreCarta();
        for (const QString& nome : {QStringLiteral("PaperColor"), QStringLiteral("BackgroundColor"),
                                    QStringLiteral("$BACKGROUNDRENDER")})
            ImpostaStessoTipo(*m_pApp, nome, colore);
        // The layers "quote" and "profili" must exist in the template; without them the opening
        // fails as a whole and the document is closed below.
        m_pLayers = &m_pDoc->Layers();
        m_pLayerQuote = Verifica(m_pLayers->Item(QStringLiteral("quote")), "Layers.Item");
        m_pLayerProfili = Verifica(m_pLayers->Item(QStringLiteral("profili")), "Layers.Item");
        CreaBloccoCartiglio();
        // Recorded only after every step has succeeded, because the test for an open template
        // trusts this path.
        m_strTemplateAperto = percorso;
        return true;
    } catch (const CadErrore&) {
        // A template opened but not usable does not stay open half-way.
        if (m_pDoc) ChiudiDisegno(m_pDoc);
        LasciaDisegno();
        MessageBox(percorso, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
}

// The height grows with the number of sections and with the length, and both length steps can add
// up: 6 sections at 5000 give 55 + 10 = 65, 8 sections at 7500 give 60 + 20 = 80. A length of
// exactly 4000 adds nothing.
double CDisegnoProduzione::AltezzaTesto(int sezioni, double lunghezza) {
    double h = sezioni < 5 ? 50 : (sezioni < 8 ? 55 : 60);
    if (lunghezza > 4000) h += 10;
    if (lunghezza > 7000) h += 10;
    return h;
}

// Returns 1 when a document is ready and 0 when the engine or the template failed. The graphics
// pointer is taken again here, since a newly opened template has left it null.
long CDisegnoProduzione::OnRefreshDrawing() {
    if (!StartCadEngine(0)) return 0;
    if (const COffer* o = Offerta()) m_dAltezzaTesto = AltezzaTesto(o->GetNumSezioni(), o->GetLunghezzaUta());
    if (m_pDoc) m_pGraphics = &m_pDoc->Graphics();
    return 1;
}

void CDisegnoProduzione::OnRecreateDrawing(CadViewTarget* target) {
    m_dZoom = 1.0;
    CursoreAttesa attesa;
    try {
        if (m_pDoc) {
            // The server may leave floating-point exceptions unmasked.
            std::fenv_t ambiente;
            // Saves the environment and switches to non-stop mode, so that a division by zero
            // during drawing gives infinity instead of a trap.
            std::feholdexcept(&ambiente);
            // A target moves the view to this document; without one the present view is given up
            // and the drawing is rebuilt with nothing on screen.
            if (target) {
                VistaSu(m_pDoc, target);
            } else if (m_pView) {
                m_pView->Detach();
                m_pView = nullptr;
                m_pDocVista = nullptr;
            }
            m_pGraphics = &m_pDoc->Graphics();
        }
        m_bFoglioPannelli = false;
        if (!m_pDoc) return;
        m_pDoc->Reset();
        CadGraphics& g = m_pDoc->Graphics();
        // Removes from the end so that the index stays valid while the list shrinks. Whatever was
        // drawn before, the title block included, has to be added again after this call.
        while (g.Count() > 0)
            Verifica(g.Remove(g.Count() - 1), "Graphics.Remove");
        m_dOrigineX = m_dOrigineY = 0;
        // The drawing itself is done by the callback from the context; without it the document
        // stays empty.
        if (m_ctx.disegnaUnita) m_ctx.disegnaUnita(*this, m_nVista, 0, 0);
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

// Codes combine two choices: 1 adds the plan to the view, 1000 adds the title block, 1001 does
// both. A missing view means the current one. The order matters: heights first, then the
// rebuilding, then the additions, and last the fit to the window.
void CDisegnoProduzione::OnRedraw(std::optional<int> vista, std::optional<int> codice,
                                  CadViewTarget* target) {
    if (m_bPane) return;
    m_nDisegnoEsportato = -1;
    const int tipoVista = vista.value_or(m_nVista);
    const bool completo = codice && (*codice == 1 || *codice == 1001);
    const bool cartiglio = codice && (*codice == 1000 || *codice == 1001);
    if (!m_pDoc) OnRefreshDrawing();
    if (!m_pApp) return;
    if (COffer* o = Offerta(); o && m_ctx.preparaUnita) m_ctx.preparaUnita(*o);
    if (m_pView) m_pView->refresh = false;
    // The old height must be read before the next call, which overwrites the same global. The
    // module dimensions are worked out again only when the two differ.
    const double prima = theAltezzaDisegno;
    const double altezza = CalcAltezzaDisegno();
    if (COffer* o = Offerta(); o && altezza != prima && m_calcolaQuoteModuli) {
        CBaseSect* ripresa = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
        const int tipo = ripresa ? ripresa->GetTipo() : -1;
        const bool pianta =
            (tipoVista == 4 || tipoVista == 5) && (tipo == 22 || tipo == 23 || (tipo == 8 && o->Verticale));
        if (completo || pianta) m_calcolaQuoteModuli(*o, ripresa);
    }
    m_bDisegnoCompleto = completo;
    m_nVista = m_nVistaHint = tipoVista;
    OnRecreateDrawing(target);
    if (completo && m_pDoc && m_ctx.disegnaUnita) {
        // The plan below the elevation.
        const int corrente = m_nVista;
        // The callback receives the plan as view 4, placed below by its y position. The current
        // view is kept aside and put back, so that drawing the plan cannot change it.
        m_ctx.disegnaUnita(*this, 4, 0, PosizionePiantaCompleta());
        m_nVista = corrente;
    }
    // Must follow OnRecreateDrawing, which empties the document, and come before the fit, so that
    // the title block counts in the extents.
    if (cartiglio) InserisciCartiglio();
    FitViewToWindow();
    if (m_pView) m_pView->Repaint();
}

void CDisegnoProduzione::OnDimensionLayers(std::optional<int> vista, std::optional<int> codice,
                                           CadViewTarget* target) {
    if (!m_pApp) return;
    if (COffer* o = Offerta()) o->DisegnoImmagine = m_bQuoteNascoste;
    // Exchanges the layer's state with the remembered one: a visible layer with false remembered
    // is hidden and true is kept, so the next call shows it again. While dimensions are hidden the
    // layer is just switched off and the remembered state stays untouched.
    auto scambia = [this](const QString& nome, bool& ricordata) {
        CadLayer* l = LayerSePresente(m_pLayers, nome);
        if (!l) return;
        if (m_bQuoteNascoste) {
            l->SetVisible(false);
            return;
        }
        const bool era = l->Visible();
        l->SetVisible(ricordata);
        ricordata = era;
    };
    scambia(QStringLiteral("QUOTEPANNELLI"), m_bVisibilePannelli);
    scambia(QStringLiteral("QUOTEESECUTIVO"), m_bVisibileEsecutivo);
    // The redraw comes after the switches because CalcAltezzaDisegno looks at the panel dimension
    // layer to find the height.
    OnRedraw(vista, codice, target);
}

// Changes visibility and repaints without rebuilding the drawing, so the drawing height is not
// worked out again here.
void CDisegnoProduzione::OnShowHideDimensions() {
    if (!m_pLayers) return;
    for (const QString& nome : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("QUOTEESECUTIVO")}) {
        if (CadLayer* l = LayerSePresente(m_pLayers, nome)) l->SetVisible(!m_bQuoteNascoste);
        if (m_pView) m_pView->Repaint();
    }
}

bool CDisegnoProduzione::OnLayerVisibility(int code) {
    // Any code other than 1, 2 or 3 means the "OMEGA" layer.
    const QString nome = code == 1   ? QStringLiteral("QUOTEPANNELLI")
                         : code == 2 ? QStringLiteral("QUOTEESECUTIVO")
                         : code == 3 ? GetLayerProfiliOmega()
                                     : QStringLiteral("OMEGA");
    CadLayer* l = LayerSePresente(m_pLayers, nome);
    if (!l) return false;
    l->SetVisible(!l->Visible());
    if (m_pView) m_pView->Repaint();
    return true;
}

// When the panel dimensions are not shown, the room for three dimension steps is taken off: 3000
// with a step of 100 becomes 2700. The result goes to both the offer and the global, which must
// agree. Without an offer the last height is returned.
double CDisegnoProduzione::CalcAltezzaDisegno() {
    COffer* o = Offerta();
    if (!o) return theAltezzaDisegno;
    double h = o->CalcAltezzaDisegno();
    const CadLayer* pannelli = LayerSePresente(m_pLayers, QStringLiteral("QUOTEPANNELLI"));
    if (m_bQuoteNascoste || (pannelli && !pannelli->Visible())) h -= 3 * o->PassoQuote;
    o->AltezzaDisegnoProduzione() = h;
    theAltezzaDisegno = h;
    return h;
}

// Starting from 1 the factors are 0.75, 0.5625, 0.42 and 0.32; the next would fall below 0.31, so
// it goes back to 1 and asks for the full extents. A factor above 1 is first brought down to 1, so
// the first step out after zooming in is 0.75.
CDisegnoProduzione::PassoZoom CDisegnoProduzione::ZoomOut(double fattore) {
    const double f = std::min(fattore, 1.0) * 0.75;
    if (f < 0.31) return {1.0, true};
    return {f, false};
}

// The mirror of ZoomOut: 1.33, 1.78 and 2.37 from 1, then 3.16 would pass 2.5 and the factor
// returns to 1 with the extents. Factors below 1 start from 1.
CDisegnoProduzione::PassoZoom CDisegnoProduzione::ZoomIn(double fattore) {
    const double f = std::max(fattore, 1.0) / 0.75;
    if (f > 2.5) return {1.0, true};
    return {f, false};
}

void CDisegnoProduzione::OnZoomOut() {
    if (!m_pView) return;
    const PassoZoom p = ZoomOut(m_dZoom);
    m_dZoom = p.fattore;
    if (p.estensione) {
        m_pView->ZoomExtents();
        m_pView->Repaint();
        return;
    }
    m_pView->Zoom(m_dZoom);
    m_pView->Repaint();
}

void CDisegnoProduzione::OnZoomIn() {
    if (!m_pView) return;
    const PassoZoom p = ZoomIn(m_dZoom);
    m_dZoom = p.fattore;
    if (p.estensione) m_pView->ZoomExtents();
    m_pView->Zoom(m_dZoom);
    m_pView->Repaint();
}

// One file for each offer row: row 42 gives "dwg42.tcw" in the temporary folder.
QString CDisegnoProduzione::FileTemporaneo(int idRiga) const {
    return QDir(m_ctx.cartellaTemporanea).filePath(QStringLiteral("dwg%1.tcw").arg(idRiga));
}

// The loaded drawing is kept apart from the production one: m_pDoc is not changed, only the view
// may move over to it. Server errors are written to the trace and returned as false, without a
// message box.
bool CDisegnoProduzione::LoadDrawing(const QString& path, CadViewTarget* target) {
    const COffer* o = Offerta();
    const QString file = path.isEmpty() ? FileTemporaneo(o ? o->IDOfferRighe : 0) : path;
    if (!m_pDocs) return false;
    try {
        // A file already open is used again instead of being opened a second time.
        auto aperto = m_pDocs->Item(file);
        CadDoc* d = aperto ? *aperto : Verifica(m_pDocs->Open(file), "Documents.Open");
        m_pDocCaricato = d;
        if (m_pView) m_pView->refresh = false;
        // Without a window (a report picture) the view on screen stays as it is.
        if (!target) return true;
        VistaSu(d, target);
        FitViewToWindow();
        m_pView->Repaint();
        return true;
    } catch (const CadErrore& e) {
        TraceLog(QStringLiteral("LoadDrawing %1:%2").arg(file, e.Testo()));
        return false;
    }
}

void CDisegnoProduzione::OnEndPrinting() {
    if (m_pDocs && !m_ctx.cartellaTemporanea.isEmpty()) {
        QString cartella = QDir::cleanPath(QFileInfo(m_ctx.cartellaTemporanea).absoluteFilePath());
        // The closing slash keeps the match to whole folder names: "/tmp/a/" does not match a file
        // in "/tmp/ab".
        if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
        bool corrente = false;
        // Counts down because closing a document takes it out of the list and would shift the ones
        // after it.
        for (int i = m_pDocs->Count() - 1; i >= 0; --i) {
            CadDoc* d = *m_pDocs->Item(i);
            if (!QDir::cleanPath(d->FullName()).startsWith(cartella)) continue;
            // Noted before closing, since ChiudiDisegno clears m_pDoc and the comparison would no
            // longer hold.
            corrente = corrente || d == m_pDoc;
            ChiudiDisegno(d);
        }
        if (corrente) {
            LasciaDisegno();
            if (m_pView) m_pView->Detach();
            m_pView = nullptr;
            m_pDocVista = nullptr;
            // The production document was itself a temporary one, so the template is opened again.
            // This also sets the layers anew for the step below.
            StartCadEngine(0);
        }
    }
    if (!m_pLayers) return;
    try {
        ShowDimensionLayers();
    } catch (const CadErrore& e) {
        TraceLog(QStringLiteral("OnEndPrinting:%1").arg(e.Testo()));
    }
}

void CDisegnoProduzione::FitViewToWindow() {
    if (!m_pView) return;
    const QSize s = m_pView->Target() ? m_pView->Target()->DeviceSize() : QSize();
    m_pView->left = m_pView->top = 0;
    m_pView->width = s.width();
    m_pView->height = s.height();
    m_pView->refresh = false;
    m_pView->ZoomExtents(); // an empty drawing keeps the view where it was
}

void CDisegnoProduzione::RefreshCadView() {
    if (m_pView) m_pView->ZoomExtents();
}

// True only when neither the offer nor this drawing is marked as a picture; without an offer the
// drawing's own flag decides.
bool CDisegnoProduzione::IsNotPicture() const {
    const COffer* o = Offerta();
    return !(o && o->DisegnoImmagine) && !m_bImmagine;
}

bool CDisegnoProduzione::DisegnaVista(QPainter& p, const QRectF& finestra) const {
    // The document on screen comes first, which may be a loaded drawing and not the production
    // one.
    const CadDoc* d = m_pDocVista ? m_pDocVista : m_pDoc;
    if (!d || !m_pView || finestra.isEmpty()) return false;
    // The view shows the server's paper colour behind the drawing.
    if (m_pApp) p.fillRect(finestra, m_pApp->PaperColour());
    const CadDrawing disegno = d->Flatten();
    const auto e = disegno.Extents();
    const QRectF v = m_pView->Extents();
    if (!e || !(v.width() > 0)) return false;
    // The drawing's extents placed where the view's area puts them.
    const double k = finestra.width() / v.width();
    // One scale, taken from the width, serves both directions. Drawing y runs upwards and painter
    // y downwards, so the top is measured from the upper edge of the view. With a view 2000 wide
    // in a 1000 window, k is 0.5: a drawing starting 200 inside the left edge lands 100 in. The
    // tiny minimum keeps a single level or upright line from giving an empty rectangle.
    const QRectF dove(finestra.left() + (e->left() - v.left()) * k,
                      finestra.top() + (v.bottom() - e->bottom()) * k, std::max(e->width(), 1e-6) * k,
                      std::max(e->height(), 1e-6) * k);
    p.save();
    // The drawing can be larger than the view when zoomed in, so the clip keeps it inside the
    // window.
    p.setClipRect(finestra);
    const bool ok = RenderCad(disegno, p, dove);
    p.restore();
    return ok;
}

// Fits the whole production drawing to the page, whatever the zoom or the document on screen. The
// print flag is set even when there is no document and stays set afterwards.
bool CDisegnoProduzione::Print(QPainter& p, const QRectF& pagina) {
    m_nStampa = 1;
    if (!m_pDoc) return false;
    return RenderCad(m_pDoc->Flatten(), p, pagina);
}

} // namespace zan
