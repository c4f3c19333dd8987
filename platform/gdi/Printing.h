#pragma once
// Printers and PDF output. The system's PDF printer is a name the printing
// code compares with; output to it goes to a PDF file written by QPdfWriter.
#include <QPageLayout>
#include <QString>
#include <memory>

class QPdfWriter;

namespace zan {

// The name under which the program's PDF printer is known.
extern const QString thePdfPrinterName; // "Morva PDF PRINTER 400"

// True when a printer of that name is installed (the PDF printer always is).
bool PrinterExists(const QString& name);

// A PDF writer on the file (its folder is created), A4 in the orientation
// given, at `resolution` dots per inch, margins zero (the caller lays out the
// page). Null with a reason in `error` when the file cannot be written.
std::unique_ptr<QPdfWriter> OpenPdfWriter(const QString& path, QPageLayout::Orientation orientation,
                                          int resolution, QString* error);

} // namespace zan
