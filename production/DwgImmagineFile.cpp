/*
 * Borrows the drawing engine to print another file: the current document pointer and two flags are
 * saved, swapped and put back on both the normal and the throwing way out.
 */
#include "production/DwgImmagineFile.h"

#include "production/DisegnoProduzione.h"

#include <QPainter>

namespace zan {

bool DisegnaFileCad(CDisegnoProduzione& d, QPainter& p, const QString& file, const QRectF& rect) {
    if ((!d.m_pApp || !d.m_pDoc) && !d.StartCadEngine(0)) return false;
    // Saved after the engine start has succeeded, so the early return has nothing to restore.
    const bool nascoste = d.m_bQuoteNascoste, immagine = d.m_bImmagine;
    CadDoc* corrente = d.m_pDoc;
    d.m_bQuoteNascoste = d.m_bImmagine = true;
    bool disegnato = false;
    try {
        if (d.LoadDrawing(file, nullptr) && d.m_pDocCaricato) {
            d.m_pDoc = d.m_pDocCaricato;
            disegnato = d.Print(p, rect);
        }
    } catch (...) {
        d.m_pDoc = corrente;
        d.m_bQuoteNascoste = nascoste;
        d.m_bImmagine = immagine;
        throw;
    }
    d.m_pDoc = corrente;
    d.m_bQuoteNascoste = nascoste;
    d.m_bImmagine = immagine;
    return disegnato;
}

} // namespace zan
