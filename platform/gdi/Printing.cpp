#include "platform/gdi/Printing.h"

#include "platform/fileio/AtomicFile.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace zan {

const QString thePdfPrinterName = QStringLiteral("Morva PDF PRINTER 400");

bool PrinterExists(const QString& name) {
    if (name.isEmpty()) return false;
    if (name == thePdfPrinterName) return true;
    return !QPrinterInfo::printerInfo(name).isNull();
}

PdfOutput::~PdfOutput() {
    // The writer goes first: an unfinished drawing ends into the temporary
    // file, which the file's destructor then removes.
    writer_.reset();
}

bool PdfOutput::Commit(QString* error) {
    if (!writer_ || !file_) {
        if (error) *error = QStringLiteral("The PDF output was already closed");
        return false;
    }
    if (writer_->paintingActive()) {
        if (error) *error = QStringLiteral("The drawing on %1 has not ended").arg(file_->targetPath());
        return false;
    }
    writer_.reset();
    // A write that failed (a full disk) is named first: the pages were drawn
    // even when not one byte of them reached the file.
    if (file_->failed()) {
        if (error) *error = file_->failure();
        file_.reset();
        return false;
    }
    // A writer on which nothing was ever drawn wrote nothing: an empty file
    // must not replace a PDF.
    if (file_->written() == 0) {
        if (error) *error = QStringLiteral("Nothing was drawn on %1").arg(file_->targetPath());
        file_.reset();
        return false;
    }
    const bool ok = file_->commit();
    if (!ok && error) *error = file_->failure();
    file_.reset();
    return ok;
}

std::unique_ptr<PdfOutput> OpenPdfOutput(const QString& path, QPageLayout::Orientation orientation,
                                         int resolution, QString* error) {
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) {
        if (error) *error = QStringLiteral("No PDF file name");
        return nullptr;
    }
    std::unique_ptr<PdfOutput> out(new PdfOutput);
    // The temporary file is made now, so that a folder that cannot be
    // written is reported before anything is drawn (QPdfWriter would report
    // it only when painting begins, without a reason).
    out->file_ = std::make_unique<AtomicFile>(path);
    if (!out->file_->open(QIODevice::WriteOnly)) {
        if (error) *error = out->file_->failure();
        return nullptr;
    }
    out->writer_ = std::make_unique<QPdfWriter>(out->file_.get());
    out->writer_->setResolution(resolution > 0 ? resolution : 600);
    out->writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    out->writer_->setCreator(QStringLiteral("Zan"));
    return out;
}

} // namespace zan
