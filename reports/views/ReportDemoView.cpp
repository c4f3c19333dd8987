/*
 * Carries the bill of the current unit from the offer to the screen, to paper and to other
 * programs. OnInitialUpdate must succeed first, since filling, storing and the ERP exchange depend
 * on m_bMastroAperto and the session m_cmd. OnRiempiDistinta computes m_distinta, and
 * MostraDistinta turns it into formatted rows for the grid. The spreadsheet exports go back to
 * m_distinta, while printing reads the grid's rows, widths and Lines. OnComando routes command ids
 * to the handlers, and a stored bill is followed by a new fill.
 */
#include "reports/views/ReportDemoView.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/BillAssembly.h"
#include "reports/ErpDatabase.h"
#include "reports/ErpExchange.h"
#include "reports/views/ReportCtrl.h"
#include "reports/views/ReportPreview.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zan {

// ---- The view ---------------------------------------------------------------------

CReportDemoView::CReportDemoView(ContestoDistinta contesto, QWidget* parent)
    : QWidget(parent), m_ctx(std::move(contesto)),
      m_ds(QStringLiteral("dsDistintaBase"), QStringLiteral("macchine.mdb"), db::Access::ReadWrite) {
    setObjectName(QStringLiteral("DistBase"));
    m_grid = m_ctx.creaGriglia ? m_ctx.creaGriglia(this) : new CReportCtrl(this);
    m_grid->setParent(this);
    m_grid->setObjectName(QStringLiteral("DistBaseGrid"));
    // The view shows no context menu, nor does its grid.
    m_grid->setContextMenuPolicy(Qt::PreventContextMenu);
    setContextMenuPolicy(Qt::PreventContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // The columns with their widths and hidden columns from the start: a
    // view that never fills (no article master) shows them as a filled one.
    ImpostaColonne();
    m_grid->SetCheckColumns({ColNuovoCodice, ColNuovoArticolo});
    m_grid->GroupBy(QList<int>{ColModulo, ColGruppo});
}

// The profile option is read at every call, so a changed setting shows with the next fill. Widths
// go back to their defaults here, which is why MostraDistinta widens the descriptions afterwards.
void CReportDemoView::ImpostaColonne() {
    m_grid->SetColumns(Intestazioni());
    const int uso = UsoInterno();
    for (int c = 0; c < kColonneDistinta; ++c) {
        m_grid->SetColumnWidth(c, LarghezzaColonnaDistinta(c, uso));
        m_grid->SetColumnHidden(c, !ColonnaDistintaVisibile(c, uso));
    }
}

// The offer holds the view's grid only while an export runs.
CReportDemoView::~CReportDemoView() {
    m_ds.Close();
}

// Can run again: the flag is cleared first and set only if the source, the connection and both
// test queries succeed in that order, each step needing the one before it. An empty ARTICOLI
// passes without a look at its column count.
void CReportDemoView::OnInitialUpdate() {
    m_bMastroAperto = false;
    const QString erp =
        m_ctx.profile ? CartellaGestionale(*m_ctx.profile, m_ctx.cartellaArchivi, m_ctx.cartellaProgramma)
                      : m_ctx.cartellaArchivi;
    // Every step reports its own error records; the master counts as open
    // once the session reads the stored bills and ARTICOLI (with its fifteen
    // columns, when it holds a record). The attached tables are asked for
    // by a query: the session's table list names the machines file's own.
    if (OpenErpDataSource(m_ds, m_ctx.cartellaArchivi, erp) && m_cmd.OpenConnection(m_ds) &&
        m_cmd.OpenQuery(QStringLiteral("SELECT IDDIST FROM DISTINTE_BASI LIMIT 1")) &&
        m_cmd.OpenQuery(QStringLiteral("SELECT * FROM ARTICOLI LIMIT 1")))
        m_bMastroAperto = !m_cmd.HasRow() || m_cmd.GetColumnCount() >= CArticoliAccessor::kColumns;
    if (!m_bMastroAperto) MessageBox(theTextTable.Text(60002), {}, MsgButtons::Ok, MsgIcon::Warning);
}

QStringList CReportDemoView::Intestazioni() const {
    return IntestazioniDistinta();
}

int CReportDemoView::UsoInterno() const {
    return m_ctx.profile
               ? m_ctx.profile->GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0)
               : 0;
}

void CReportDemoView::OnRiempiDistinta() {
    if (!m_bMastroAperto) {
        MessageBox(theTextTable.Text(60002), {}, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    COffer* o = offerta();
    // Cleared even when there is no offer, so that the grid then shows an empty bill and not the
    // last unit's.
    m_distinta.Clear();
    if (o) {
        QString errore;
        // Product line 2 looks nothing up in the article master.
        if (!RiempiDistinta(*o, m_ctx.lineaProdotto == 1 ? &m_cmd : nullptr, m_distinta, &errore) &&
            !errore.isEmpty())
            MessageBox(errore, {}, MsgButtons::Ok, MsgIcon::Warning);
    }
    MostraDistinta(m_distinta);
}

namespace {
QVariant testoCella(int c, const QVariant& v) {
    const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
    if (!numero) return v;
    const double x = v.toDouble();
    switch (c) {
    case ColPesoUnitario:
    case ColPesoTotale:
        return QString::asprintf("%.3f", x);
    case ColPrezzo:
    case ColImporto:
    case ColPrezzoMastro:
        return QLocale().toString(x, 'f', 2);
    case ColQuantita:
        // Up to three decimals, as the weights: 10.337 m2, 180 screws.
        return QLocale().toString(std::round(x * 1000) / 1000, 'g', QLocale::FloatingPointShortest);
    default:
        return QLocale().toString(x, 'g', QLocale::FloatingPointShortest);
    }
}
} // namespace

void CReportDemoView::MostraDistinta(const CDistintaBase& distinta) {
    if (&distinta != &m_distinta) m_distinta = distinta;
    QList<CReportCtrl::Row> righe;
    QList<QColor> colori;
    righe.reserve(qsizetype(m_distinta.Righe().size()));
    for (const RigaDistinta& r : m_distinta.Righe()) {
        CReportCtrl::Row row;
        // The two check-box columns keep their raw values, because the grid reads them with
        // toBool. Floating-point cells of the others arrive as finished text, so screen and paper
        // show the same digits.
        for (int c = 0; c < kColonneDistinta; ++c)
            row << (c == ColNuovoCodice || c == ColNuovoArticolo ? r[c] : testoCella(c, r[c]));
        righe << row;
        // White is given outright and not left invalid, so the view's alternating shade does not
        // show through.
        colori << (r.rossa ? kColoreRigaRossa : QColor(Qt::white));
    }
    ImpostaColonne();
    m_grid->SetRows(righe, colori);
    // The description and its first line are narrow by default: they widen
    // to their longest text, so that a description can be read on screen
    // and on paper.
    const QFontMetrics fm(m_grid->font());
    // Starts again from the default width and only grows: a longest text of 300 pixels with an
    // average character of 7 asks for 314. SetColumnWidth also records the result, which Stampa
    // later scales to the page.
    for (int c : {ColDescrizione, ColDesc1}) {
        int w = LarghezzaColonnaDistinta(c, UsoInterno());
        for (const CReportCtrl::Row& row : righe)
            w = std::max(w, fm.horizontalAdvance(row.value(c).toString()) + 2 * fm.averageCharWidth());
        m_grid->SetColumnWidth(c, w);
    }
}

bool CReportDemoView::IsAbilitato(int id) const {
    return ComandoDistintaAbilitato(id, m_ctx.offerta ? m_ctx.offerta() : nullptr, m_bMastroAperto);
}

// True tells that a handler was called, not that it achieved anything: a job dialog the user
// cancels still gives true. Enabling is checked here, so a caller need not ask IsAbilitato first.
bool CReportDemoView::OnComando(int id) {
    if (!IsAbilitato(id)) return false;
    switch (id) {
    case CmdCreaDistinta:
        OnCreaDistinta();
        break;
    case CmdEsportaSAP:
        OnEsportaSAP();
        break;
    case CmdImportaCodiciSAP:
        OnImportaCodiciSAP();
        break;
    case CmdDistintaExcel:
        OnDistintaExcel();
        break;
    case CmdTempiExcel:
        OnTempiExcel();
        break;
    case CmdAvvisoGestionale:
        OnAvvisoGestionale();
        break;
    case CmdEsportaNuoviArticoli:
        OnEsportaNuoviArticoli();
        break;
    case CmdImportaNuoviArticoli:
        OnImportaNuoviArticoli();
        break;
    default:
        return false;
    }
    return true;
}

void CReportDemoView::OnCreaDistinta() {
    COffer* o = offerta();
    // All three are needed below: the offer is dereferenced, the session must be open, and calling
    // an empty std::function would throw.
    if (!o || !m_bMastroAperto || !m_ctx.chiediCommessa) return;
    DatiCommessa commessa;
    std::optional<int> sostituisci;
    if (!m_ctx.chiediCommessa(m_cmd, *o, commessa, sostituisci)) return;
    std::vector<FaseLavorazione> fasi;
    if (m_ctx.prezzi) CaricaFasiLavorazioni(*m_ctx.prezzi, fasi);
    CDistintaStore store(m_cmd, *o, std::move(fasi));
    store.SetEsportaExcel(m_ctx.profile && EsportaExcelDopoDistinta(*m_ctx.profile));
    const int id = store.CreaDistinta(commessa, m_distinta, sostituisci);
    // A creation that stored nothing leaves the grid as it was.
    if (id < 0) return;
    m_ultimaDistinta = id;
    OnRiempiDistinta();
}

// The exchange object lives only for this call, and its refill callback uses this view. Unlike the
// commands for new articles, a closed master ends this one without a message.
void CReportDemoView::OnEsportaSAP() {
    if (!m_bMastroAperto) return;
    CErpExchange erp(m_cmd, offerta(), m_ctx.cartellaScambio);
    if (m_ctx.pump) erp.SetPump(m_ctx.pump);
    erp.SetRefill([this] { OnRiempiDistinta(); });
    erp.OnEsportaSAP();
}

void CReportDemoView::OnImportaCodiciSAP() {
    if (!m_bMastroAperto) return;
    CErpExchange erp(m_cmd, offerta(), m_ctx.cartellaScambio);
    if (m_ctx.pump) erp.SetPump(m_ctx.pump);
    erp.SetRefill([this] { OnRiempiDistinta(); });
    erp.OnImportaCodiciSAP();
}

void CReportDemoView::OnEsportaNuoviArticoli() {
    if (!m_bMastroAperto) {
        MessageBox(theTextTable.Text(60002), {}, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    CErpExchange erp(m_cmd, offerta(), m_ctx.cartellaScambio);
    if (m_ctx.pump) erp.SetPump(m_ctx.pump);
    erp.OnEsportaNuoviArticoli();
}

void CReportDemoView::OnImportaNuoviArticoli() {
    if (!m_bMastroAperto) {
        MessageBox(theTextTable.Text(60002), {}, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    CErpExchange erp(m_cmd, offerta(), m_ctx.cartellaScambio);
    if (m_ctx.pump) erp.SetPump(m_ctx.pump);
    // The exchange fills the view again once the articles are in.
    erp.SetRefill([this] { OnRiempiDistinta(); });
    erp.OnImportaNuoviArticoli();
}

void CReportDemoView::esportaExcel(bool tempi) {
    COffer* o = offerta();
    if (!o) {
        MessageBox(QStringLiteral("Export Failed!"));
        return;
    }
    // Built afresh from m_distinta and not from the widget's formatted cells. A member holds it,
    // so the pointer lent to the offer stays valid throughout the export.
    m_griglia = GrigliaDistinta(m_distinta, Intestazioni(), UsoInterno());
    o->GrigliaDistintaBase = &m_griglia;
    if (tempi)
        o->ExportTempiExcel(false, {});
    else
        o->ExportDistintaBaseExcel(false, {});
    // Taken back at once, so that the offer keeps no pointer into a view that may close before it.
    o->GrigliaDistintaBase = nullptr;
}

void CReportDemoView::OnDistintaExcel() {
    esportaExcel(false);
}
void CReportDemoView::OnTempiExcel() {
    esportaExcel(true);
}

void CReportDemoView::OnAvvisoGestionale() {
    if (m_ctx.lineaProdotto != 1) return;
    MessageBox(theTextTable.Text(60140), QStringLiteral("Zan Vellit"), MsgButtons::Ok, MsgIcon::Warning);
}

// ---- Printing ---------------------------------------------------------------------

bool CReportDemoView::Stampa(QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    // Half an inch off every side of the page, in the device's own pixels.
    const int mx = device.logicalDpiX() / 2, my = device.logicalDpiY() / 2;
    // Counted from the corner of the paper, as StampaPdf and OnFilePrint switch the device's own
    // margins off. At 300 dots per inch mx and my are 150 pixels.
    const QRect pagina(0, 0, device.width(), device.height());
    const QRect area = pagina.adjusted(mx, my, -mx, -my);
    if (area.width() <= 0 || area.height() <= 0) return false;

    // The visible columns at their screen widths, scaled to the area.
    QList<int> colonne;
    int totale = 0;
    for (int c = 0; c < kColonneDistinta; ++c) {
        if (m_grid->ColumnHidden(c)) continue;
        // ColumnWidthOf gives -1 for a width never set; skipping such columns keeps totale above
        // zero, so the division for scala is defined.
        const int w = m_grid->ColumnWidthOf(c);
        if (w <= 0) continue;
        colonne << c;
        totale += w;
    }
    if (colonne.isEmpty()) return false;
    const double scala = double(area.width()) / totale;
    // Device pixels per typographic point: at 300 dots per inch 300 / 72 is about 4.17, so the
    // 7-point text gets 29 pixels. The lower bound of 1 below is for coarse devices, because a
    // font's pixel size must be positive.
    const double punti = device.logicalDpiY() / 72.0;
    QFont testo(QStringLiteral("Sans"));
    testo.setPixelSize(std::max(1, int(7 * punti)));
    QFont grassetto = testo;
    grassetto.setBold(true);
    const int alto = int(QFontMetrics(testo).height() * 1.5);
    const int rientro = int(12 * punti);
    const double margine = 2 * punti; // inside each cell
    // On paper the figures and codes keep their whole text: a column of
    // short texts takes what its longest needs, and the description columns
    // give up that room.
    QHash<int, double> larghezze;
    {
        const QFontMetrics fm(testo, &device);
        double fissi = 0, testi = 0;
        for (int c : colonne) {
            // A column starts from its scaled screen width and, if measured, can only grow to its
            // longest cell. The allowance is three margins where scrivi takes away two, which
            // leaves slack against eliding. Headings are not measured, so a long one may still be
            // cut short.
            double w = m_grid->ColumnWidthOf(c) * scala;
            if (c != ColDescrizione && c != ColDesc1 && c != ColDesc2 && !m_grid->IsCheckColumn(c)) {
                for (int r = 0; r < m_grid->RowCount(); ++r)
                    w = std::max(w, fm.horizontalAdvance(
                                        m_grid->DisplayValue(c, m_grid->RowAt(r).value(c)).toString()) +
                                        3 * margine);
                fissi += w;
            } else {
                testi += w;
            }
            larghezze[c] = w;
        }
        // The descriptions share one factor: with 1000 pixels left and 1250 asked for it is 0.8,
        // and a description of 500 pixels gets 400. If the measured columns already use up the
        // area, nothing is scaled. Hidden descriptions are not in larghezze and are passed over.
        const double resto = area.width() - fissi;
        if (testi > 0 && resto > 0)
            for (int c : {ColDescrizione, ColDesc1, ColDesc2})
                if (larghezze.contains(c)) larghezze[c] *= resto / testi;
    }
    // Elides with the metrics of the painter's current font, so p.setFont has to come before it.
    auto scrivi = [&](const QRectF& cella, int allinea, const QString& t) {
        const QRectF r = cella.adjusted(margine, 0, -margine, 0);
        p.drawText(r, Qt::AlignVCenter | Qt::TextSingleLine | allinea,
                   p.fontMetrics().elidedText(t, Qt::ElideRight, int(r.width())));
    };
    const QStringList intestazioni = m_grid->Columns();

    int y = area.top();
    auto intestazione = [&] {
        p.setFont(grassetto);
        double x = area.left();
        for (int c : colonne) {
            const double w = larghezze.value(c);
            const QRectF cella(x, y, w, alto);
            p.fillRect(cella, QColor(230, 230, 230));
            p.drawRect(cella);
            scrivi(cella, Qt::AlignLeft, intestazioni.value(c));
            x += w;
        }
        y += alto;
    };
    // Called before each line is drawn. When the line would cross the lower edge it starts a page
    // and repeats the headings, which leaves the bold font set; that is why each line sets its own
    // font afterwards.
    auto aCapo = [&] {
        if (y + alto <= area.bottom()) return true;
        if (!device.newPage()) return false;
        y = area.top();
        intestazione();
        return true;
    };
    intestazione();
    // Lines knows nothing of folding, so groups closed on screen are printed in full.
    for (const CReportCtrl::Line& l : m_grid->Lines()) {
        if (!aCapo()) return false;
        if (l.group) {
            p.setFont(grassetto);
            // Each level is indented by a further 12 points and loses the same width, so that
            // captions of every level end at the right edge.
            const QRectF r(area.left() + l.level * rientro, y, area.width() - l.level * rientro, alto);
            p.fillRect(r, l.level == 0 ? QColor(210, 220, 235) : QColor(235, 240, 245));
            scrivi(r, Qt::AlignLeft, l.caption);
            y += alto;
            continue;
        }
        p.setFont(testo);
        const CReportCtrl::Row& row = m_grid->RowAt(l.row);
        const QColor fondo = m_grid->BackgroundAt(l.row);
        double x = area.left();
        for (int c : colonne) {
            const double w = larghezze.value(c);
            const QRectF cella(x, y, w, alto);
            if (fondo.isValid()) p.fillRect(cella, fondo);
            p.setPen(QColor(180, 180, 180));
            p.drawRect(cella);
            p.setPen(Qt::black);
            const QVariant v = row.value(c);
            if (m_grid->IsCheckColumn(c)) {
                const double s = std::min(w, double(alto)) * 0.6;
                const QRectF box(cella.center().x() - s / 2, cella.center().y() - s / 2, s, s);
                p.drawRect(box);
                if (v.toBool()) {
                    p.drawLine(box.topLeft(), box.bottomRight());
                    p.drawLine(box.topRight(), box.bottomLeft());
                }
            } else {
                // Goes by the column, because the cells were already turned into text and their
                // type no longer tells a figure.
                const bool numero = c == ColQuantita || c == ColPrezzo || c == ColImporto ||
                                    c == ColPrezzoMastro || c == ColPesoUnitario || c == ColPesoTotale;
                scrivi(cella, numero ? Qt::AlignRight : Qt::AlignLeft, m_grid->DisplayValue(c, v).toString());
            }
            x += w;
        }
        y += alto;
    }
    return p.end();
}

bool CReportDemoView::StampaPdf(const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    // Stampa keeps its own half inch; margins set here would be added to it.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return Stampa(pdf);
}

bool CReportDemoView::OnFilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Puts the origin at the corner of the paper, from which Stampa counts its margins.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (RunReportDialog(dialog, QStringLiteral("DistintaPrint")) != QDialog::Accepted) return false;
    return Stampa(printer);
}

LResult CReportDemoView::OnMessage(unsigned code, WParam, LParam) {
    // The answer is 1 even if the fill only showed its warning; other messages get 0.
    if (code == msg::FillView) {
        OnRiempiDistinta();
        return 1;
    }
    return 0;
}

void CReportDemoView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept(); // taken: no menu
}

} // namespace zan
