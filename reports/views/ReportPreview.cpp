#include "reports/views/ReportPreview.h"

#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"
#include "reports/PrnGridView.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace zan {

namespace {

ReportDialogRunner& runner() {
    static ReportDialogRunner r;
    return r;
}

bool withoutDisplay() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

// Prints the report on a device the dialogs prepared: every page, or the
// pages fromPage to toPage (0: no bound).
bool printOn(CPrnGridView& view, QPrinter& printer, QString* error, int fromPage = 0, int toPage = 0) {
    grid::GridParam* g = view.Report().GetParam();
    if (!g) {
        if (error) *error = theTextTable.TextOr(37521, QStringLiteral("The report is empty"));
        return false;
    }
    const grid::PrintHooks hooks = view.PrintHooks();
    grid::GridPrinter pages(*g, {}, hooks);
    view.OnBeginPrinting(pages.Paginate());
    printer.setFullPage(true);
    return pages.PrintTo(printer, DcKind::Printer, error, fromPage, toPage);
}

} // namespace

void SetReportDialogRunner(ReportDialogRunner r) {
    runner() = std::move(r);
}

int RunReportDialog(QDialog& dialog, const QString& name) {
    if (runner()) return runner()(dialog, name);
    if (withoutDisplay()) return QDialog::Rejected;
    return dialog.exec();
}

// The report's pages one below the other on a grey ground, each drawn
// when it comes into view, at the preview's zoom.
class CPreviewPages : public QWidget {
public:
    CPreviewPages(CReportPreview& preview, grid::GridPrinter* printer, QWidget* parent)
        : QWidget(parent), m_preview(preview), m_printer(printer) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(160, 160, 164));
        setPalette(pal);
        Relayout();
    }
    int PageCount() const { return m_printer ? int(m_printer->pagination().pages.size()) : 0; }
    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom) {
        m_zoom = std::clamp(zoom, 0.25, 4.0);
        m_cache.clear();
        Relayout();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int dpi = int(std::lround(grid::kLayoutDpi * m_zoom * devicePixelRatioF()));
        for (int i = 0; i < PageCount(); ++i) {
            const QRect r = m_rects[std::size_t(i)];
            if (!r.intersects(event->rect())) continue;
            auto it = m_cache.find(i);
            if (it == m_cache.end()) {
                if (m_cache.size() > 8) m_cache.clear();
                QImage img = m_preview.PageImage(i, dpi);
                img.setDevicePixelRatio(devicePixelRatioF());
                it = m_cache.emplace(i, std::move(img)).first;
            }
            painter.fillRect(r.translated(4, 4), QColor(60, 60, 60));
            painter.drawImage(r.topLeft(), it->second);
        }
    }

private:
    void Relayout() {
        constexpr int gap = 16;
        m_rects.clear();
        int width = 0, y = gap;
        for (int i = 0; i < PageCount(); ++i) {
            const grid::Page& page = m_printer->pagination().pages[std::size_t(i)];
            const QSize size = grid::PageFormat{}.pageSize(page.orientation) * m_zoom;
            m_rects.emplace_back(QPoint(0, y), size);
            width = std::max(width, size.width());
            y += size.height() + gap;
        }
        for (QRect& r : m_rects)
            r.moveLeft(gap + (width - r.width()) / 2);
        setMinimumSize(width + 2 * gap, y);
        resize(minimumSize());
    }

    CReportPreview& m_preview;
    grid::GridPrinter* m_printer;
    double m_zoom = 0.75; // an A4 page on its side fits the preview's width
    std::vector<QRect> m_rects;
    std::map<int, QImage> m_cache;
};

CReportPreview::CReportPreview(CPrnGridView& view, QWidget* parent) : QDialog(parent), m_view(view) {
    setWindowTitle(QStringLiteral("Tavio Report"));
    if (grid::GridParam* g = view.Report().GetParam()) {
        m_printer = std::make_unique<grid::GridPrinter>(*g, grid::PageFormat{}, view.PrintHooks());
        view.OnBeginPrinting(m_printer->Paginate());
        // Run the footers once in page order, as printing does.
        const grid::PrintHooks hooks = view.PrintHooks();
        const std::vector<grid::Page>& pages = m_printer->pagination().pages;
        QImage scratch(4, 4, QImage::Format_RGB32);
        QPainter painter(&scratch);
        CDC dc(&painter, DcKind::Image, grid::kLayoutDpi);
        for (const grid::Page& page : pages) {
            m_letterIndexBefore.push_back(view.m_nUnitLetterIndex);
            QPageLayout::Orientation o = page.orientation;
            if (hooks.preparePage) hooks.preparePage(*g, page.number, page.firstRow, o);
            if (hooks.headerFooter)
                hooks.headerFooter(*g, dc, page.number, int(pages.size()),
                                   QRect(QPoint(0, 0), grid::PageFormat{}.pageSize(page.orientation)),
                                   QRect());
        }
    }
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_pages = new CPreviewPages(*this, m_printer.get(), m_scroll);
    m_scroll->setWidget(m_pages);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(theTextTable.TextOr(37522, QStringLiteral("Print...")),
                                            QDialogButtonBox::ActionRole);
    QPushButton* zoomIn = buttons->addButton(theTextTable.TextOr(37519, QStringLiteral("Zoom In")),
                                             QDialogButtonBox::ActionRole);
    QPushButton* zoomOut = buttons->addButton(theTextTable.TextOr(37518, QStringLiteral("Zoom Out")),
                                              QDialogButtonBox::ActionRole);
    connect(print, &QPushButton::clicked, this, [this] {
        if (PrintReport()) accept();
    });
    connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomIn(); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomOut(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(buttons);
    resize(900, 1000);
}

CReportPreview::~CReportPreview() = default;

int CReportPreview::PageCount() const {
    return m_pages->PageCount();
}

QImage CReportPreview::PageImage(int index, int dpi) const {
    if (!m_printer || index < 0 || index >= int(m_letterIndexBefore.size())) return {};
    m_view.m_nUnitLetterIndex = m_letterIndexBefore[std::size_t(index)];
    return m_printer->RenderPage(index, dpi);
}

void CReportPreview::ZoomIn() {
    m_pages->SetZoom(m_pages->Zoom() * 1.25);
}

void CReportPreview::ZoomOut() {
    m_pages->SetZoom(m_pages->Zoom() / 1.25);
}

double CReportPreview::Zoom() const {
    return m_pages->Zoom();
}

bool CReportPreview::PrintReport() {
    return m_view.Print();
}

int ShowPrintPreview(CPrnGridView& view, QWidget* parent) {
    CReportPreview preview(view, parent);
    const int result = RunReportDialog(preview, QStringLiteral("ReportPreview"));
    view.OnEndPrinting();
    return result;
}

bool PrintWithDialog(CPrnGridView& view, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // The pages the user may choose from.
    if (grid::GridParam* g = view.Report().GetParam()) {
        grid::GridPrinter pages(*g, {}, view.PrintHooks());
        dialog.setMinMax(1, std::max(1, int(pages.Paginate().pages.size())));
    }
    if (RunReportDialog(dialog, QStringLiteral("ReportPrint")) != QDialog::Accepted) return false;
    const bool range = printer.printRange() == QPrinter::PageRange;
    QString error;
    if (!printOn(view, printer, &error, range ? printer.fromPage() : 0, range ? printer.toPage() : 0)) {
        MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

void InstallReportPrintDialog() {
    CPrnGridView::SetPrintDialogHook([](CPrnGridView& view) { return PrintWithDialog(view); });
}

} // namespace zan
