#pragma once
// CCustGridView: prints or previews a prepared grid (the internal price
// detail of the current unit). With a printer name it prints without a
// dialog; on the PDF printer it writes the PDF named after the offer.
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridPrint.h"

#include <QObject>
#include <QWidget>

namespace zan {

class CCustGridView : public QWidget {
    Q_OBJECT
public:
    explicit CCustGridView(QWidget* mainWindow = nullptr);

    static constexpr int kPrintCommand = 57607;
    static constexpr int kPrintPreviewCommand = 57609;

    CCoreGrid& grid() { return grid_; }
    void SetPrinterName(const QString& name) { m_strPrinterName = name; }
    const QString& printerName() const { return m_strPrinterName; }
    // What the PDF name is built from (the offer's data and print flags).
    void SetPdfNameInput(const PdfNameInput& in) { pdfName_ = in; }

    // Print settings: no headers, no grid lines, a frame around the page.
    void InitForPrint();
    // Runs a command id (print or preview); false for other ids or failure.
    bool OnCommand(int id);
    // Prints: the print dialog when no printer is named. False when nothing
    // was printed.
    bool OnFilePrint();
    void OnFilePrintPreview();
    const QString& lastPdfPath() const { return lastPdf_; }

private:
    CCoreGrid grid_;
    QString m_strPrinterName;
    PdfNameInput pdfName_;
    QString lastPdf_;
};

} // namespace zan
