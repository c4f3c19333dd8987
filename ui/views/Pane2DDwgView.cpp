/*
 * Adapts a production drawing window to the interface the 2D pane uses. The constructor creates
 * the window without a parent; the pane then takes it over through Widget(). Zoom and save become
 * commands of that window, while a new side is only noted and appears at the next Redraw, which
 * starts the CAD engine if needed and builds the whole drawing again.
 */
#include "ui/views/Pane2DDwgView.h"

#include "offer/Offer.h"
#include "production/views/ProduzioneDwgView.h"

#include <QPointer>
#include <QTemporaryDir>

namespace zan {

namespace {

class CPane2DDwgView : public I2DDrawingView {
public:
    CPane2DDwgView(std::function<COffer*()> offer, Profile* profile, const QString& programFolder,
                   double* altezzaTestoDoc) {
        ContestoDisegno ctx;
        ctx.offerta = std::move(offer);
        ctx.profile = profile;
        ctx.cartellaProgramma = programFolder;
        ctx.cartellaTemporanea = m_temp.path();
        ctx.altezzaTestoQuoteDoc = altezzaTestoDoc;
        ctx.preparaUnita = ContestoDisegno::PreparazioneUnita();
        // All later calls test m_view, since the pane may delete the window before this object
        // goes.
        m_view = CProduzioneDwgView::CreateViewWindow(nullptr, std::move(ctx), 1);
    }
    ~CPane2DDwgView() override {
        // A view the pane never took is this object's.
        if (m_view && !m_view->parentWidget()) delete m_view.data();
    }
    QWidget* Widget() override { return m_view; }
    void SetViewKind(int kind) override {
        if (m_view) m_view->Disegno().m_nVista = kind;
    }
    void OnZoomOut() override {
        if (m_view) m_view->OnCommand(32843);
    }
    void OnZoomIn() override {
        if (m_view) m_view->OnCommand(32858);
    }
    void OnSaveDrawingAs() override {
        if (m_view) m_view->OnCommand(32845);
    }
    bool Redraw(COffer& o, int textHeight) override {
        if (!m_view) return false;
        CDisegnoProduzione& d = m_view->Disegno();
        // Checked at each redraw, so an engine that is not running gets another start; if that
        // fails nothing is drawn and the pane receives false.
        if ((!d.m_pApp || !d.m_pDoc) && !d.StartCadEngine(1)) return false;
        // The pane shows a picture of one side: not for the screen's
        // dimension rows, never the full drawing.
        d.m_bDisegnoVideo = false;
        d.m_bDisegnoCompleto = false;
        d.m_bQuoteNascoste = true;
        d.CalcAltezzaDisegno();
        // The document's dimension text height is optional and is set to 60 here, while the
        // drawing itself takes the height worked out by the pane.
        if (double* h = d.Contesto().altezzaTestoQuoteDoc) *h = 60;
        d.m_dAltezzaTesto = textHeight;
        // The callback is optional; a negative PosRipresa means there is no such section, and it
        // then receives null.
        if (d.m_calcolaQuoteModuli)
            d.m_calcolaQuoteModuli(o, o.PosRipresa >= 0 ? o.GetSezione(o.PosRipresa) : nullptr);
        for (const QString& nome : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("QUOTEESECUTIVO")})
            if (d.m_pLayers)
                if (auto l = d.m_pLayers->Item(nome)) (*l)->SetVisible(false);
        // The settings above come first because the drawing is rebuilt here; only then is the view
        // refreshed and fitted to the window.
        d.OnRecreateDrawing(m_view);
        d.RefreshCadView();
        d.FitViewToWindow();
        m_view->update();
        return true;
    }
    // Picking in the pane's drawing is later work.
    void OnMouse(int, const QPoint&) override {}

    CProduzioneDwgView* View() const { return m_view; }

private:
    QTemporaryDir m_temp;
    // A QPointer, not an owner: it turns null when the pane deletes the window, so the destructor
    // cannot delete it twice.
    QPointer<CProduzioneDwgView> m_view;
};

} // namespace

std::unique_ptr<I2DDrawingView> MakePane2DDwgView(std::function<COffer*()> offer, Profile* profile,
                                                  const QString& programFolder, double* altezzaTestoDoc) {
    return std::make_unique<CPane2DDwgView>(std::move(offer), profile, programFolder, altezzaTestoDoc);
}

// Gives null for a view of another class, so callers must test the result.
CProduzioneDwgView* Pane2DDwgWindow(I2DDrawingView& view) {
    auto* v = dynamic_cast<CPane2DDwgView*>(&view);
    return v ? v->View() : nullptr;
}

} // namespace zan
