#pragma once
// The report's print preview and print dialog. Both are modal and run
// through the runner the window layer installs, so that a script answers
// them under test and nothing waits for a person.
#include "platform/grid/GridPrinter.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class QScrollArea;

namespace zan {

class CPrnGridView;
class CPreviewPages;

// Runs a modal dialog of the report views and returns its result code.
using ReportDialogRunner = std::function<int(QDialog& dialog, const QString& name)>;
void SetReportDialogRunner(ReportDialogRunner runner);
// Through the installed runner; without one the dialog runs modally, or
// counts as cancelled on a platform without a display.
int RunReportDialog(QDialog& dialog, const QString& name);

// The print preview of a finished report ("ReportPreview"): the pages as
// they print, one below the other, each in its own orientation (a landscape
// drawing page among portrait pages) and with its page footer; Print prints
// the report as CPrnGridView::Print does and closes the preview.
class CReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit CReportPreview(CPrnGridView& view, QWidget* parent = nullptr);
    ~CReportPreview() override;

    int PageCount() const;
    // The report shown.
    CPrnGridView& View() const { return m_view; }
    // Page `index` (from 0) as the preview draws it, at `dpi` pixels per inch.
    QImage PageImage(int index, int dpi) const;
    void ZoomIn();
    void ZoomOut();
    double Zoom() const;
    bool PrintReport();

private:
    CPrnGridView& m_view;
    std::unique_ptr<grid::GridPrinter> m_printer;
    // The footer's unit letter index before each page, as printing in
    // order leaves it: a page drawn out of order shows what it prints.
    std::vector<int> m_letterIndexBefore;
    CPreviewPages* m_pages = nullptr;
    QScrollArea* m_scroll = nullptr;
};

// Opens the preview on the report (the view's ShowPrintPreview); the
// dialog's result code. The caller destroys the view afterwards.
int ShowPrintPreview(CPrnGridView& view, QWidget* parent = nullptr);

// Prints through the print dialog ("ReportPrint"); true when printed.
bool PrintWithDialog(CPrnGridView& view, QWidget* parent = nullptr);

// Makes CPrnGridView::Print use PrintWithDialog when no printer is named.
void InstallReportPrintDialog();

} // namespace zan
