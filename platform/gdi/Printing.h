#pragma once
// Printers and PDF output. The system's PDF printer is a name the printing
// code compares with; output to it goes to a PDF file written by QPdfWriter.
#include <QPageLayout>
#include <QString>
#include <memory>

class QPdfWriter;

namespace zan {

class AtomicFile;

// The name under which the program's PDF printer is known.
extern const QString thePdfPrinterName; // "Morva PDF PRINTER 400"

// True when a printer of that name is installed (the PDF printer always is).
bool PrinterExists(const QString& name);

// A PDF file being drawn. The pages go to a temporary file with a unique name
// beside the target (platform/fileio's AtomicFile); Commit() renames it over
// the target once the drawing has ended. Until then, and whenever the drawing
// or the write fails, an existing file of that name stays as it was.
class PdfOutput {
public:
    ~PdfOutput(); // without a successful Commit() the temporary file is removed
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    // A4 in the given orientation, margins zero (the caller lays out the page).
    QPdfWriter& writer() { return *writer_; }
    // Replaces the target with the drawn file. False with a reason in `error`
    // when the painter on the writer is still active (the drawing has not
    // ended), nothing was drawn, or the file could not be written; the target
    // then stays as it was.
    bool Commit(QString* error);

private:
    friend std::unique_ptr<PdfOutput> OpenPdfOutput(const QString&, QPageLayout::Orientation, int, QString*);
    PdfOutput() = default;
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<QPdfWriter> writer_; // declared last: destroyed before the file
};

// A PDF output for the file (its folder is created) at `resolution` dots per
// inch (600 when not above 0). Null with a reason in `error` when no
// temporary file can be made beside it.
std::unique_ptr<PdfOutput> OpenPdfOutput(const QString& path, QPageLayout::Orientation orientation,
                                         int resolution, QString* error);

} // namespace zan
