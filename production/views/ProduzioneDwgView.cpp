/*
 * Wraps a widget around the production drawing in m_disegno and turns bus messages, view hints,
 * commands, right clicks, painting and printing into calls on it. Work that needs a dialog, a
 * printer or a menu loop goes through replaceable callbacks, of which the constructor sets the
 * save and the panel sheet. Popup commands that edit panels are not carried out here: they are
 * sent on as hints to the views, while 32899 triggers an action of the main window. The popup ends
 * in OnCommand as well, so a command behaves alike from either place.
 */
#include "production/views/ProduzioneDwgView.h"

#include "production/DwgImmagineFile.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zan {

namespace {

// The view kind and drawing code a hint object carries (none without one).
std::pair<std::optional<int>, std::optional<int>> DaHint(const CHintObj* h) {
    // Two empty values mean "not given", which the drawing can tell from a hint object that
    // carries zeros.
    if (!h) return {std::nullopt, std::nullopt};
    return {int(h->Low()), int(h->High())};
}

} // namespace

CProduzioneDwgView::CProduzioneDwgView(ContestoDisegno contesto, QWidget* parent)
    : QWidget(parent), m_disegno(std::move(contesto)) {
    setObjectName(QStringLiteral("ProduzioneDwgView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(300, 300);
    // The save as DWG or DXF: the server's save-file request answered by the
    // program's save-file chooser (the main window's file dialog).
    m_disegno.m_richiestaNomeFile = [](const QString& nome, const QString&) {
        SaveFileRequest r;
        r.proposedPath = nome;
        r.defaultExtension = QStringLiteral("dwg");
        // Both cases: the file dialog's patterns are exact on Linux.
        r.filter = QStringLiteral("Drawing files (*.dwg *.DWG *.dxf *.DXF)");
        // A chooser that returns nothing becomes an empty name, the request's only way to say that
        // no file was chosen.
        return ChooseSaveFile(r).value_or(QString());
    };
    // IsCommandAvailable tests whether this callback and the next are set, so clearing one also
    // makes its command unavailable. Both take the view as an argument and capture nothing.
    m_saveDrawingAs = [](CProduzioneDwgView& v) { v.Disegno().OnSaveDrawingAs(); };
    m_drawPanelSheet = [](CProduzioneDwgView& v) {
        v.Disegno().OnDrawPanelSheet();
        v.update();
    };
    m_disegno.m_avvisaViste = [this](int h) { updateHints().UpdateAllViews(nullptr, h); };
}

CProduzioneDwgView::~CProduzioneDwgView() {
    // Deregisters only when this view is the registered drawer: otherwise it would remove another
    // one, and without the call the global pointer would outlive the view.
    if (GetCadPictureDrawer() == this) SetCadPictureDrawer(nullptr);
}

// Any mode other than 1 gives the hidden view, with no engine started. m_bPane is set before
// StartCadEngine, so the flag is in place when the engine starts. A view made with a parent is
// deleted by it.
CProduzioneDwgView* CProduzioneDwgView::CreateViewWindow(QWidget* parent, ContestoDisegno contesto,
                                                         int mode) {
    auto* v = new CProduzioneDwgView(std::move(contesto), parent);
    v->m_disegno.m_bPane = mode == 1;
    v->setProperty("controlId", 59655 + 10 * mode);
    if (mode == 1) {
        // Shown once it has its parent (the pane takes a view made without one).
        if (parent) v->show();
        v->m_disegno.StartCadEngine(1);
    } else {
        v->hide();
    }
    return v;
}

// FillView and SaveDrawing hand the drawing's own result back to the sender; codes not listed here
// answer 0.
LResult CProduzioneDwgView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView: {
        const long r = m_disegno.OnRefreshDrawing();
        // Shown before any redraw: the open drawing as it is.
        if (r == 1) m_disegno.MostraDisegno(this);
        return r;
    }
    case msg::SaveDrawing:
        return m_disegno.OnSaveDwg(long(lParam));
    case msg::LayerVisibility:
        // The answer is 1 in either case; only the repaint depends on what OnLayerVisibility
        // returns.
        if (m_disegno.OnLayerVisibility(int(wParam))) update();
        return 1;
    case msg::ViewHidden:
        return 0;
    default:
        return 0;
    }
}

// A CadErrore raised by the drawing ends here in a message box and the window is still repainted,
// so it does not reach whoever sent the hint. A hint not listed returns before the repaint.
void CProduzioneDwgView::OnUpdate(CHintObserver*, long hint, CHintObj* payload) {
    const auto [vista, codice] = DaHint(payload);
    try {
        switch (hint) {
        case hint::ProductionView1104:
            // Nothing is shown while m_bImmagine is set or there are no layers to work on.
            if (!m_disegno.m_bImmagine && m_disegno.m_pLayers) m_disegno.ShowDimensionLayers();
            break;
        case hint::ProductionView1228:
            m_disegno.OnShowHideDimensions();
            break;
        case hint::ProductionView1091:
            m_disegno.OnDimensionLayers(vista, codice, this);
            break;
        case hint::ProductionDataChanged:
        case hint::ProductionRedraw:
            m_disegno.OnRedraw(vista, codice, this);
            break;
        default:
            return;
        }
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
    update();
}

// True means that the id was recognised, not that something happened: a command whose callback or
// offer is absent still returns true, and only unknown ids give false.
bool CProduzioneDwgView::OnCommand(int id) {
    if (const long h = CDisegnoProduzione::HintComandoMenu(id)) {
        // The drawing changes nothing: the view that edits the panels does,
        // on the offer's selected module and panel.
        const COffer* o = m_disegno.Offerta();
        // The null test comes first because the offer is dereferenced for its rule. A rule that
        // gives no verdict counts as permission.
        if (o && CDisegnoProduzione::StatoComandoMenu(*o, m_disegno.m_nVista, id).value_or(true))
            updateHints().UpdateAllViews(this, h);
        return true;
    }
    switch (id) {
    case 32899:
        // The per-offer drawings folder is the main window's command.
        if (QAction* a = ComandoFinestra(id)) a->trigger();
        return true;
    case 32842:
        if (m_disegno.m_pDoc && m_drawPanelSheet) m_drawPanelSheet(*this);
        return true;
    case 32843:
        m_disegno.OnZoomOut();
        update();
        return true;
    case 32858:
        m_disegno.OnZoomIn();
        update();
        return true;
    case 32844: {
        if (!m_runDialog) return true;
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog anteprima(&printer, this);
        anteprima.setObjectName(QStringLiteral("ProduzioneDwgPreview"));
        // The preview can ask for its page again, for instance after a change of page setup, so
        // PrintOn may run several times. OnEndPrinting waits until the dialog is over.
        connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintOn(*p); });
        m_runDialog(anteprima, QStringLiteral("ProduzioneDwgPreview"));
        m_disegno.OnEndPrinting();
        return true;
    }
    case 32845:
        if (m_saveDrawingAs) m_saveDrawingAs(*this);
        return true;
    case 32848:
        m_disegno.OnRecreateDrawing(this);
        update();
        return true;
    case 57607: {
        std::unique_ptr<QPrinter> proprio;
        QPrinter* p = m_printer ? m_printer() : nullptr;
        // An unset m_printer and one that returns null both lead to the default printer. That one
        // is owned by proprio and lives to the end of this case; a printer from the callback is
        // not deleted here.
        if (!p) {
            if (QPrinterInfo::availablePrinterNames().isEmpty()) {
                MessageBox(QStringLiteral("Sorry, can't use your printer."), {}, MsgButtons::Ok,
                           MsgIcon::Error);
                return true;
            }
            proprio = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
            p = proprio.get();
        }
        PrintOn(*p);
        m_disegno.OnEndPrinting();
        return true;
    }
    default:
        return false;
    }
}

// Orientation and page range are set before begin, which starts the job with them. If begin fails,
// the user is told and nothing is drawn.
bool CProduzioneDwgView::PrintOn(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFromTo(1, 1);
    QPainter p;
    if (!p.begin(&printer)) {
        MessageBox(QStringLiteral("Sorry, can't use your printer."), {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // The target is the page in printer pixels, so its width and height already follow the
    // landscape setting.
    const bool ok = m_disegno.Print(p, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    p.end();
    return ok;
}

void CProduzioneDwgView::NotificaSalvataggio() {
    updateHints().UpdateAllViews(nullptr, hint::ProductionView1093);
}

bool CProduzioneDwgView::IsCommandAvailable(int id) const {
    if (id == 32842) return bool(m_drawPanelSheet);
    if (id == 32845) return bool(m_saveDrawingAs);
    // The recreate empties the drawing to draw the unit again: not without
    // the unit's composition.
    if (id == 32848) return bool(m_disegno.Contesto().disegnaUnita);
    // Other ids count as available, even ones that OnCommand does not know.
    return true;
}

QString CProduzioneDwgView::FileTemporaneo(int idRiga) const {
    return m_disegno.FileTemporaneo(idRiga);
}

void CProduzioneDwgView::DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int) {
    // A device context without a painter gives nothing to draw on. The page number is not used.
    if (!dc.painter()) return;
    DisegnaFileCad(m_disegno, *dc.painter(), file, QRectF(rect));
}

bool CProduzioneDwgView::OnRButtonUp(QPoint punto) {
    const auto voci = m_disegno.MenuContestuale(QPointF(punto));
    if (!voci) return false;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ProduzioneDwgMenu"));
    for (const CDisegnoProduzione::VoceMenuDisegno& v : *voci) {
        // A command of 0 marks a separator line.
        if (!v.comando) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(v.testo);
        a->setData(v.comando);
        bool attivo = v.attivo;
        // The main window's command keeps the main window's state; without
        // that command it cannot be chosen.
        if (v.comando == 32899) {
            QAction* c = ComandoFinestra(v.comando);
            attivo = c && c->isEnabled();
        }
        a->setEnabled(attivo);
    }
    // The repaint is requested before the menu opens, so it can run in the menu's event loop while
    // the popup is still up.
    update();
    const QPoint schermo = mapToGlobal(punto);
    QAction* scelta = m_eseguiMenu ? m_eseguiMenu(menu, schermo) : menu.exec(schermo);
    // A closed menu gives null, and m_eseguiMenu may hand back a disabled line or one without an
    // id; none of these runs a command.
    if (scelta && scelta->isEnabled() && scelta->data().isValid()) OnCommand(scelta->data().toInt());
    return true;
}

void CProduzioneDwgView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        OnRButtonUp(event->position().toPoint());
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

QAction* CProduzioneDwgView::ComandoFinestra(int id) const {
    // The main window's commands are its actions, the command id as data.
    const QWidget* w = window();
    // A view that is its own top-level window has no main window to search.
    if (!w || w == this) return nullptr;
    // Actions whose parent is a QMenu are passed over. The popup built in OnRButtonUp is a child
    // of this view and its line for 32899 carries the same id, so without the test that line could
    // be found instead of the main window's action.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->data().isValid() && a->data().toInt() == id && !a->parent()->inherits("QMenu")) return a;
    return nullptr;
}

void CProduzioneDwgView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Filled first, so whatever the drawing leaves uncovered stays white.
    p.fillRect(rect(), Qt::white);
    m_disegno.DisegnaVista(p, QRectF(rect()));
}

} // namespace zan
