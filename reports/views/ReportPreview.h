#pragma once
// The report's print preview and print dialog. Both are modal and run
// through the runner the window layer installs, so that a script answers
// them under test and nothing waits for a person.
#include <QDialog>
#include <functional>

class QPrintPreviewWidget;
class QPrinter;

namespace zan {

class CPrnGridView;

// Runs a modal dialog of the report views and returns its result code.
using ReportDialogRunner = std::function<int(QDialog& dialog, const QString& name)>;
void SetReportDialogRunner(ReportDialogRunner runner);
// Through the installed runner; without one the dialog runs modally, or
// counts as cancelled on a platform without a display.
int RunReportDialog(QDialog& dialog, const QString& name);

// The print preview of a finished report ("ReportPreview"): the pages as
// they print, with orientation and page footer; Print prints the report
// as CPrnGridView::Print does and closes the preview.
class CReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit CReportPreview(CPrnGridView& view, QWidget* parent = nullptr);
    ~CReportPreview() override;

    QPrintPreviewWidget* Preview() const { return m_preview; }
    // The pages drawn so far (the preview draws them when it is shown or updated).
    int PageCount() const;
    bool PrintReport();

private:
    void paint(QPrinter* printer);

    CPrnGridView& m_view;
    QPrinter* m_printer;
    QPrintPreviewWidget* m_preview;
};

// Opens the preview on the report (the view's ShowPrintPreview); the
// dialog's result code. The caller destroys the view afterwards.
int ShowPrintPreview(CPrnGridView& view, QWidget* parent = nullptr);

// Prints through the print dialog ("ReportPrint"); true when printed.
bool PrintWithDialog(CPrnGridView& view, QWidget* parent = nullptr);

// Makes CPrnGridView::Print use PrintWithDialog when no printer is named.
void InstallReportPrintDialog();

} // namespace zan
