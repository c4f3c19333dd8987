#include "production/DemoUnitFiles.h"

#include "foundation/grid/CoreGrid.h"
#include "offer/Offer.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/gdi/DeviceContext.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <algorithm>

namespace zan {

namespace {

bool scriviSimboli(COffer& o, const QString& path, QString& why) {
    // The rows measured first on a device context (door pictures move the
    // boxes only there), then drawn with a margin of 60 pixels.
    constexpr int kTop = 150, kBottom = 250, kMargine = 60;
    QRect measured;
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        CImageDC dc(&scratch);
        measured = DisegnaSimboliUnita(o, &dc, 0, kTop, kBottom, false);
    }
    if (measured.isNull() || measured.isEmpty()) {
        why = QStringLiteral("the unit has no symbols");
        return false;
    }
    // The door and hood pictures beside the symbols lie outside their boxes:
    // the rows are drawn on a wider sheet, then cut to what was drawn.
    const int top = std::min(0, measured.top() - kMargine);
    const int height = std::max(400, measured.bottom() + kMargine) - top;
    QImage sheet(2 * measured.width() + 4 * kMargine, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        CImageDC dc(&sheet);
        DisegnaSimboliUnita(o, &dc, 2 * kMargine - measured.left(), kTop - top, kBottom - top, true);
    }
    int left = sheet.width(), right = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            if (line[x] != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    if (right < left) {
        why = QStringLiteral("no symbol was drawn");
        return false;
    }
    const int from = std::max(0, left - kMargine);
    const QImage img = sheet.copy(from, 0, std::min(sheet.width(), right + 1 + kMargine) - from, height);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG")) {
        why = QStringLiteral("the picture cannot be encoded");
        return false;
    }
    return WriteFileAtomically(path, bytes, &why);
}

// Every cell of a filled sheet with a value, row by row, with its control.
void dumpGriglia(const CCoreGrid& g, QTextStream& s) {
    s << "rows " << g.GetRowCount() << "\n";
    for (int r = 1; r <= g.GetRowCount(); ++r)
        for (int c = 1; c <= g.GetColCount(); ++c) {
            const QString v = g.GetValueRowCol(r, c);
            const auto control = g.GetStyleRowCol(r, c).control;
            if (v.isEmpty() && !control) continue;
            s << r << "," << c << ": \"" << v << "\"";
            if (control) s << " control " << *control;
            s << "\n";
        }
}

} // namespace

int ScriviFileUnita(COffer& o, const QString& folder, QTextStream& out) {
    const QDir dir(folder);
    if (!QDir().mkpath(folder)) {
        out << "The folder " << folder << " cannot be created\n";
        return 1;
    }
    int rc = 0;
    QString why;

    const QString simboli = dir.absoluteFilePath(QStringLiteral("simboli.png"));
    if (scriviSimboli(o, simboli, why)) {
        out << "Symbols: " << simboli << "\n";
    } else {
        out << "Symbols not written: " << why << "\n";
        rc = 1;
    }

    if (!CostruisciRecordModuli(o, &why)) {
        out << "Module drawing not written: no transport modules: " << why << "\n";
        rc = 1;
    } else {
        // A copy: the drawing writes the placed entries back into its modules.
        std::vector<infoPannelliSezione> moduli = o.Moduli;
        int viste = 0;
        for (short vista = 0; vista <= 5; ++vista) {
            const bool contenuto =
                std::any_of(moduli.begin(), moduli.end(), [vista](const infoPannelliSezione& m) {
                    return std::any_of(m.OggettiCad.begin(), m.OggettiCad.end(),
                                       [vista](const infoOggettiCad& c) { return c.vista == vista; }) ||
                           std::any_of(m.Disegni.begin(), m.Disegni.end(),
                                       [vista](const infoDwg& e) { return e.vista == vista; });
                });
            if (!contenuto) continue;
            ++viste;
            const CadDrawing d = DisegnaVistaModuli(moduli, vista);
            const QString base = dir.absoluteFilePath(QStringLiteral("moduli_vista%1").arg(vista));
            if (SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 800))) {
                out << "Module drawing, view " << vista << ": " << base << ".png\n";
            } else {
                out << "Module drawing, view " << vista << ": the picture was not written\n";
                rc = 1;
            }
            QString err;
            if (WriteDxf(d, base + QStringLiteral(".dxf"), &err)) {
                out << "Module drawing, view " << vista << ": " << base << ".dxf\n";
            } else {
                out << "Module drawing, view " << vista << ": the DXF was not written: " << err << "\n";
                rc = 1;
            }
        }
        if (viste == 0) {
            out << "Module drawing not written: the " << moduli.size()
                << " transport modules hold no CAD objects or drawing entries\n";
            rc = 1;
        }
    }

    QString testo;
    QTextStream s(&testo);
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* sez = o.GetSezione(i);
        s << "Section " << sez->Posizione << " (type " << sez->IdSezione << ", " << sez->NomeFileGriglia
          << ")\n";
        if (!sez->LoadGriglia()) {
            s << "no data sheet\n";
            continue;
        }
        sez->FillGriglia(nullptr);
        dumpGriglia(*sez->Griglia, s);
    }
    s.flush();
    const QString schede = dir.absoluteFilePath(QStringLiteral("schede.txt"));
    if (WriteFileAtomically(schede, testo.toUtf8(), &why)) {
        out << "Data sheets: " << schede << "\n";
    } else {
        out << "Data sheets not written: " << why << "\n";
        rc = 1;
    }
    return rc;
}

} // namespace zan
