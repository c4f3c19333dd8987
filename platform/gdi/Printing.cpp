#include "platform/gdi/Printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace zan {

const QString thePdfPrinterName = QStringLiteral("Morva PDF PRINTER 400");

bool PrinterExists(const QString& name) {
    if (name.isEmpty())
        return false;
    if (name == thePdfPrinterName)
        return true;
    return !QPrinterInfo::printerInfo(name).isNull();
}

std::unique_ptr<QPdfWriter> OpenPdfWriter(const QString& path, QPageLayout::Orientation orientation,
                                          int resolution, QString* error) {
    const QFileInfo fi(path);
    if (path.isEmpty() || fi.fileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("No PDF file name");
        return nullptr;
    }
    if (!QDir().mkpath(fi.absolutePath())) {
        if (error)
            *error = QStringLiteral("Unable to create the folder %1").arg(fi.absolutePath());
        return nullptr;
    }
    // Probe the file first: QPdfWriter reports a file it cannot open only
    // when painting begins, without a reason.
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (error)
                *error = QStringLiteral("Unable to write %1: %2").arg(path, probe.errorString());
            return nullptr;
        }
    }
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(resolution > 0 ? resolution : 600);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Zan"));
    return writer;
}

} // namespace zan
