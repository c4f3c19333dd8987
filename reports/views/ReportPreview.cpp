#include "reports/views/ReportPreview.h"

#include "platform/ui/Notifier.h"
#include "reports/PrnGridView.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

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

// Prints every page of the report on a device the dialogs prepared.
bool printOn(CPrnGridView& view, QPrinter& printer, QString* error) {
    grid::GridParam* g = view.Report().GetParam();
    if (!g) {
        if (error) *error = QStringLiteral("The report is empty");
        return false;
    }
    const grid::PrintHooks hooks = view.PrintHooks();
    grid::GridPrinter pages(*g, {}, hooks);
    view.OnBeginPrinting(pages.Paginate());
    printer.setFullPage(true);
    return pages.PrintTo(printer, DcKind::Printer, error);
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

CReportPreview::CReportPreview(CPrnGridView& view, QWidget* parent)
    : QDialog(parent), m_view(view), m_printer(new QPrinter(QPrinter::HighResolution)) {
    setWindowTitle(QStringLiteral("Tavio Report"));
    m_preview = new QPrintPreviewWidget(m_printer, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paint(p); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(QStringLiteral("Print..."), QDialogButtonBox::ActionRole);
    connect(print, &QPushButton::clicked, this, [this] {
        if (PrintReport()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    resize(900, 1000);
}

CReportPreview::~CReportPreview() {
    delete m_preview;
    delete m_printer;
}

int CReportPreview::PageCount() const {
    return m_preview->pageCount();
}

bool CReportPreview::PrintReport() {
    return m_view.Print();
}

void CReportPreview::paint(QPrinter* printer) {
    QString error;
    if (!printOn(m_view, *printer, &error)) MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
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
    if (RunReportDialog(dialog, QStringLiteral("ReportPrint")) != QDialog::Accepted) return false;
    QString error;
    if (!printOn(view, printer, &error)) {
        MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

void InstallReportPrintDialog() {
    CPrnGridView::SetPrintDialogHook([](CPrnGridView& view) { return PrintWithDialog(view); });
}

} // namespace zan
