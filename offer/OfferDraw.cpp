// The unit's layout drawing: the sections' symbols placed one after another
// on one row, on two levels or as a stacked unit, with their status marks,
// and a saved unit picture fitted into a report box.
#include "foundation/pictures/Dib.h"
#include "foundation/pictures/EMF.h"
#include "foundation/pictures/PictureImage.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zan {

namespace {

// The three status bitmaps, read once from the bitmap folder; a missing one
// draws nothing.
const CDib* bitmapStato(const QString& name) {
    // The key holds the folder as well as the name, so after a change through theCartellaBmp() the
    // next call loads from the new folder instead of reusing the old bitmap.
    static std::map<QString, std::unique_ptr<CDib>> cache;
    const QString key = theCartellaBmp() + name;
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto dib = std::make_unique<CDib>();
        const QString path = CPictureImage::ResolvePictureFile(key);
        // A failed load is stored as a null pointer, so the disk is not tried again for that key
        // at each redraw.
        if (path.isEmpty() || !dib->Load(path)) dib.reset();
        it = cache.emplace(key, std::move(dib)).first;
    }
    return it->second.get();
}

void disegnaBitmap(CDC& dc, const QString& name, int left, int right, int top) {
    const CDib* dib = bitmapStato(name);
    if (!dib) return;
    // Half of the 12 pixel width is taken off the middle: edges 100 and 140 give x = 114, and the
    // mark covers 114 to 126.
    const int x = (left + right) / 2 - 6;
    const QRect dest(x, top, 12, 13);
    dib->Draw(dc, &dest);
}

int larghezza(const QRect& r) {
    // The stored edges are subtracted, not QRect::width(), which counts one more: edges 30 and 90
    // give 60 here and 61 there.
    return std::abs(r.right() - r.left());
}

// The box a symbol leaves, left edge first.
QRect ordinato(const QRect& r) {
    // RettSimbolo may have its left edge greater than its right. setCoords keeps the edge values
    // exact, so 90 and 30 become 30 and 90; top and bottom are not sorted.
    QRect o;
    o.setCoords(std::min(r.left(), r.right()), r.top(), std::max(r.left(), r.right()), r.bottom());
    return o;
}

} // namespace

// Returned by reference so that a caller can set the folder. File names are appended directly, so
// the value must end with a separator.
QString& theCartellaBmp() {
    static QString folder = QStringLiteral("bmp/");
    return folder;
}

void COffer::DrawStatoSezione(CDC& dc, int left, int right, int y, CBaseSect* s, int pos, const QRect&) {
    if (!s || !s->MostraStato) return;
    // The mark goes above the symbol for the upper level and for the return half of a stacked
    // unit. DrawMacchina's marca uses the same test to choose which edge it passes as y, so the
    // two must stay alike.
    const bool sopra = s->OnTop || (Verticale && PosRipresa != -1 && pos < PosRipresa);
    const bool avviso = s->ErroreCalcolo || s->VelocitaAlta;
    QString name;
    // A valid section with a calculation error or a high velocity shares its bitmap with an
    // invalid one whose calculation error has a text; other invalid sections get sectko.bmp.
    if (s->IsValida())
        name = avviso ? QStringLiteral("sectkol.bmp") : QStringLiteral("sectok.bmp");
    else
        name = s->ErroreCalcolo && !s->TestoInfo.isEmpty() ? QStringLiteral("sectkol.bmp")
                                                           : QStringLiteral("sectko.bmp");
    // The bitmap is 13 high, so both offsets leave a gap of 3: with y = 100 it covers 84 to 97
    // above, or starts at 103 below.
    disegnaBitmap(dc, name, left, right, sopra ? y - 16 : y + 3);
}

// Lays out the sections and, when dc is given, paints them; a null dc still runs all the placing,
// so it serves to measure. The positions are kept in Disegno while the cursors advance, and the
// result is the final right extent together with x0.
std::pair<int, int> COffer::DrawMacchina(CDC* dc, int x0, int top, int right, int bottom, bool stato, bool,
                                         bool registra) {
    StatoDisegno& d = Disegno;
    d.contorno = {};
    const int n = GetNumSezioni();
    if (n == 0) {
        d.altezza = 0;
        return {0, 0};
    }
    (void)right;
    d.xRiga = x0 + 20;
    d.xRipresa = d.xMandata = x0 + 10;
    d.offSopraRip = d.offSopraMand = 0;
    d.estensione1 = d.estensione2 = 0;
    d.altezza = 0;
    d.rettDivisione = QRect();
    DisegnoVersoSinistra = false;
    d.registra = registra;
    const int topDato = top, bottomDato = bottom;
    // Top and bottom move down by the same sum, so the room for the symbols keeps its height.
    if (dc && !dc->hasAttribDC()) {
        int extra = 0;
        for (int i = 0; i < n; ++i)
            extra += GetSezione(i)->GetSpessoreExtra();
        top += extra;
        bottom += extra;
    }
    // The two lengths are divisors in scalato, hence the tests above zero. scalato is called just
    // in the stacked branch below.
    const bool scala = registra && PrintScaledPrn && LUNGHEZZA_UTA > 0 && AltezzaMacchina > 0;
    const auto scalato = [&](CBaseSect* s, int& l, int& t, int& r, int b) {
        if (!scala) return;
        // The full unit maps to 1000 by 500: a section 1000 long in a unit of 4000 gets a width of
        // 250, and one 1000 high in a unit of 2000 starts 250 above b.
        r = l + int(double(s->GetLunghezza()) / LUNGHEZZA_UTA * 1000);
        t = b - int(double(s->GetAltezza()) / AltezzaMacchina * 500);
    };
    const auto simbolo = [&](CBaseSect* s, int l, int t, int r, int b, bool visibile) {
        // The call is made for invisible symbols too, since the returned width moves the cursors
        // and RettSimbolo is read for the height, the contour and the split box.
        const int w = s->DrawSimbolo(dc, l, t, r, b, visibile && dc);
        d.altezza = std::max(d.altezza, std::abs(s->RettSimbolo.bottom() - s->RettSimbolo.top()));
        return w;
    };
    const auto marca = [&](CBaseSect* s, int i) {
        // Must run after simbolo for the same section, because the mark is placed on the box in
        // RettSimbolo.
        if (!stato || !dc || s->IdSezione == SezGiunzione) return;
        const QRect r = ordinato(s->RettSimbolo);
        const bool sopra = s->OnTop || (Verticale && PosRipresa != -1 && i < PosRipresa);
        DrawStatoSezione(*dc, r.left(), r.right(), sopra ? r.top() : r.bottom(), s, i,
                         QRect(QPoint(x0, top), QPoint(right, bottom)));
    };
    const int middle = (top + bottom) / 2;

    if (Verticale && PosRipresa != -1) {
        d.rettDivisione = QRect();
        // Supply part: the split spans the full height, the later sections
        // fill the lower half beside it.
        for (int i = PosRipresa; i < n; ++i) {
            CBaseSect* s = GetSezione(i);
            int l = i == PosRipresa ? d.xRipresa : d.xMandata, t = i == PosRipresa ? top : middle, r = 0;
            scalato(s, l, t, r, bottom);
            const int w = simbolo(s, l, t, r, bottom, true);
            // The row position before this symbol is kept because xRiga advances first. With x0 =
            // 0 and a split 60 wide, the split starts at 10, xRipresa becomes 20 + 60 + 10 = 90
            // and xMandata 70. The return half subtracts 20 again, so both halves start at 70,
            // beside the split.
            const int rigaPrima = d.xRiga;
            d.xRiga += w;
            if (i == PosRipresa) {
                d.xRipresa = rigaPrima + w + 10;
                d.rettDivisione = ordinato(s->RettSimbolo);
            }
            d.xMandata += w;
            marca(s, i);
        }
        // Return part: the upper half, from the split backwards.
        for (int i = PosRipresa - 1; i >= 0; --i) {
            CBaseSect* s = GetSezione(i);
            int l = d.xRipresa - 20, t = top, r = 0;
            scalato(s, l, t, r, middle);
            const int w = simbolo(s, l, t, r, middle, true);
            d.xRipresa += w;
            marca(s, i);
        }
        d.xRiga = std::max(d.xRipresa, d.xMandata);
    } else {
        // With an upper level the row is run twice: the first pass paints nothing and gives the
        // extents and the split's box, the second paints with them.
        const bool sopra = PrimaSopraRipresa != -1 || PrimaSopraMandata != -1;
        const int passi = sopra ? 2 : 1;
        const bool sovrapposta = IsSovrappostaDaPos();
        const bool affiancata = PosSovrapposta != -1 && !Sovrapposta;
        int fondo = top;
        for (int passo = 0; passo < passi; ++passo) {
            const bool misura = passi == 2 && passo == 0;
            if (passo == 1) {
                // Taken before the cursors are reset. With x0 = 0, lower widths of 90 before the
                // split, 60 for it and 80 after it, xMandata is 100 and xRipresa 240, so the
                // extents are 90 and 240 - 60 - 100 = 80.
                d.estensione1 = d.xMandata - x0 - 10;
                d.estensione2 = d.xRipresa + d.rettDivisione.left() - d.rettDivisione.right() - d.xMandata;
                d.offSopraRip0 = d.offSopraRip;
                d.offSopraMand0 = d.offSopraMand;
                d.xRiga = d.xRipresa = d.xMandata = x0 + 10;
                d.offSopraRip = d.offSopraMand = 0;
                d.altezza = 0;
                d.contorno = {};
                top = topDato;
                bottom = bottomDato;
                DisegnoVersoSinistra = false;
            }
            fondo = top;
            int inizioLinea = 0;
            for (int i = 0; i < n; ++i) {
                CBaseSect* s = GetSezione(i);
                int l = d.xRiga, t = top, r = 0, b = bottom;
                if (PosRipresa != -1 && IDAhuRip != -1 && IDMacchina != -1) {
                    // The lower of the two parts gets a lower top, so both stand on the same
                    // bottom line: heights 2000 and 1500 in a box from 0 to 200 put the smaller at
                    // 500 * 200 / 2000 = 50.
                    const int H = std::max(AltezzaRip, Altezza);
                    const int h = i < PosRipresa ? AltezzaRip : Altezza;
                    if (H > 0) t = top + (H - h) * (bottom - top) / H;
                }
                if (sovrapposta) {
                    if (i > PosSovrapposta) {
                        l = 0;
                        // The symbols after PosSovrapposta run back leftwards in the upper half:
                        // xRiga is passed as the right edge and then reduced by each width.
                        r = d.xRiga;
                        b = (top + bottom) / 2;
                        DisegnoVersoSinistra = true;
                    } else {
                        t = (top + bottom) / 2;
                        DisegnoVersoSinistra = false;
                    }
                } else if (PosSovrapposta == -1) {
                    if (s->OnTop) {
                        // Upper sections take their place from the box of the section at this
                        // position, beyond its right edge or before its left one. Without such a
                        // section they stay at the row cursor.
                        const int p = GetPosDivisioneSotto();
                        const CBaseSect* rif = p >= 0 && p < n ? GetSezione(p) : nullptr;
                        if (rif) {
                            const QRect rr = ordinato(rif->RettSimbolo);
                            l = GetPosDivisioneSotto() < i ? rr.right() + d.offSopraMand
                                                           : rr.left() - d.offSopraRip;
                        }
                    }
                } else if (i > PosSovrapposta) {
                    // These sections pile up above the one at PosSovrapposta: they share its left
                    // edge, and fondo goes up by the returned w after each. inizioLinea is already
                    // set, as that section comes earlier in the loop.
                    l = inizioLinea;
                    t = 0;
                    r = d.xMandata;
                    b = fondo;
                }
                // Upper sections up to GetPosDivisione() are measured here but painted by the
                // leftward loop further down; painting them here as well would draw them twice.
                const bool visibile = !misura && (!s->OnTop || i > GetPosDivisione());
                const int w = simbolo(s, l, t, r, b, visibile);
                const QRect box = ordinato(s->RettSimbolo);
                if (i == 0) d.contorno[0] = box.left();
                if (i == PosRipresa) d.contorno[1] = box.right();
                // The test on PosRipresa is needed: with -1 the sum would be 0 and match the first
                // section.
                if (PosRipresa != -1 && i == PosRipresa + 1) d.contorno[2] = box.right();
                if (i == n - 1) d.contorno[3] = box.left() != 0 ? box.left() : std::max(r, l);
                if (i == PosSovrapposta) inizioLinea = box.left();
                // Upper sections advance just their own side's offset and leave the row cursors
                // alone, so the lower row closes up as if they were not there.
                if (s->OnTop) {
                    if (i > GetPosDivisione())
                        d.offSopraMand += w;
                    else
                        d.offSopraRip += w;
                } else if (sovrapposta) {
                    d.xRiga += DisegnoVersoSinistra ? -w : w;
                } else if (affiancata && i > PosSovrapposta) {
                    fondo -= w;
                } else {
                    d.xRiga += w;
                    d.xRipresa += w;
                    // Stops before the split, so that xMandata ends up measuring the lower
                    // sections of the return side.
                    if (PosRipresa == -1 || i < PosRipresa) d.xMandata += w;
                    if (i == PosRipresa) d.rettDivisione = box;
                }
                if (visibile) marca(s, i);
            }
        }
        DisegnoVersoSinistra = false;
        // The return side of the upper level, drawn leftwards up to the split:
        // each symbol ends where the one after it starts, so that the run
        // closes on the split whatever room the door pictures take.
        if (d.offSopraRip > 0) {
            const bool divisione = PosRipresa != -1;
            int x = divisione ? d.rettDivisione.left() : HasRipresa() ? x0 + 10 : x0;
            // Without a split the run starts at its far end and comes back: an offset of 120 from
            // x = 0 with widths 70 and 50 goes 120, 50, 0.
            if (!divisione) x += d.offSopraRip;
            // Limited to the last index, as GetPosDivisione() is used here to index the sections.
            const int ultimo = std::min(GetPosDivisione(), n - 1);
            for (int i = ultimo; i >= 0; --i) {
                CBaseSect* s = GetSezione(i);
                if (!s->OnTop) continue;
                const int w = s->DrawSimbolo(dc, x, top, 0, bottom, dc != nullptr);
                const QRect box = ordinato(s->RettSimbolo);
                x = box.left();
                // marca was skipped for these sections in the row loop, so their mark is drawn
                // here, raised by the label height as well.
                if (stato && dc && w > 0 && s->MostraStato) {
                    const int y = box.top() - int(s->AltezzaEtichetta);
                    disegnaBitmap(*dc,
                                  s->IsValida() ? QStringLiteral("sectok.bmp") : QStringLiteral("sectko.bmp"),
                                  box.left(), box.right(), y - 16);
                }
            }
        }
        d.xRiga = std::max(d.xRipresa, d.xMandata);
        if (sopra) {
            const int split = PosRipresa != -1 ? larghezza(d.rettDivisione) : 0;
            // Each side is as wide as the longer of its two levels. Upper 120 over lower 90 on the
            // return side, upper 40 over lower 80 on the other, and a split of 60 give 120 + 80 +
            // 60 + 10 = 270 from x0 = 0.
            d.xRiga = x0 + std::max(d.offSopraMand, d.estensione2) + std::max(d.offSopraRip, d.estensione1) +
                      split + 10;
        }
        if (affiancata && !sovrapposta) d.altezza = fondo;
    }
    // Comes after the symbols because it paints over the bottom 12 pixels of the box.
    if (RipresaAffiancata && dc) dc->FillSolidRect(QRect(0, bottom - 12, right, 12), Qt::white);
    UpdateIspezioni();
    d.ultimoX = x0;
    d.ultimaEstensione = d.xRiga;
    return {d.xRiga, x0};
}

// Fits the saved picture into the area and returns the extent left by the last DrawMacchina,
// whether or not the picture could be drawn.
std::pair<int, int> COffer::DrawMacchinaEmf(CDC& dc, QRect area, const QString& file) {
    CalcAltezzaMacchina();
    dc.SaveDC();
    SwitchSimboli& sw = theSwitchSimboli();
    const SwitchSimboli vecchi = sw;
    sw.proporzioni = true;
    sw.inScala = false;
    PrintScaledPrn = false;
    // Each return below goes through this, so that SaveDC is paired with RestoreDC and the global
    // symbol switches get their old values back.
    const auto fine = [&] {
        sw = vecchi;
        dc.RestoreDC(-1);
        return std::pair<int, int>{Disegno.ultimaEstensione, 0};
    };
    // Left plus width is used because QRect::right() is one less.
    int left = area.left(), top = area.top(), right = area.left() + area.width(),
        bottom = area.top() + area.height() - 5;
    if (Altezza != AltezzaMacchina || PosRipresa != -1) right -= 30;
    CEMF pic;
    if (!pic.Load(file) || pic.GetWidth() <= 0 || pic.GetHeight() <= 0) return fine();
    if (Rappyx <= 0) Rappyx = 1;
    // Rappyx corrects the picture's height: 800 by 400 with Rappyx 2 counts as 800 by 200.
    const double W = pic.GetWidth(), Hp = pic.GetHeight() / Rappyx;
    const double w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return fine();
    // The side with the larger ratio limits the size. For 800 by 200 in a box of 400 by 300 the
    // ratios are 0.67 in height and 2 in width, so the width is kept and the height becomes 200 /
    // 2 = 100.
    if (Hp / h > W / w)
        right = left + int(W / (Hp / h));
    else
        bottom = top + int(Hp / (W / w));
    // The fitted box is centred in the area it leaves spare, then zoomed
    // about its own centre.
    const int wFit = right - left, hFit = bottom - top;
    if (Zoomfactor < 1 || Zoomfactor > 100) Zoomfactor = 100;
    const int wZoom = wFit * Zoomfactor / 100, hZoom = hFit * Zoomfactor / 100;
    // w and h are still the full box, taken before the fit. A fit of 400 by 100 at zoom 50 gives
    // 200 by 50, leaving 200 and 250 spare, so the picture moves in by 100 and 125.
    const int spareX = int(w) - wZoom, spareY = int(h) - hZoom;
    left += spareX / 2;
    top += spareY / 2;
    const QRect dest(left, top, wZoom, hZoom);
    if (!pic.Draw(dc, dest)) return fine();
    Disegno.registra = false;
    return fine();
}

} // namespace zan
