// The 160 mm damper figures of the module drawing: the damper across an end
// face and the damper lying on an upper or side face, each a frame, two
// flanges and the zigzag of its blades on the damper layer.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace zan {

namespace {

// Builds damper drawings out of plain lines and rectangles and appends them to a module's
// OggettiCad list. Two local builders fix the layer, view, owner and group of a shape, and the
// member functions supply the coordinates, frequently placing one figure in a pair of views: 1 and
// 3, 4 and 5, or 0 and 2. Where view 2 is derived from view 0, the shape passes through
// SpecchiaOggettoCad, which needs the module's width. Group numbers come from the offer and the
// owner is normally the section's Posizione, so a section without an offer or a module draws
// nothing here.
const QString kLayerSerrande = QStringLiteral("SERRANDE");

// The most blade pitches one figure draws: a pattern that would need more
// is not a damper.
constexpr int MaxPassi = 500;

// The blade count and pitch of a damper d long: half a pitch rounds up, and
// an odd count becomes even (1 and 2 upwards, others downwards). False when
// d gives no positive pitch.
bool passoAlette(double d, double& passo) {
    // For d = 104 the quotient is about 4.90, plus 0.5 gives 5.40, which rounds to 5; the odd
    // count drops to 4 and the pitch is 26. An even count matters because the zigzag is drawn in
    // pairs of pitches, out from the edges and back, so it closes on the edges.
    int n = int(RoundTo(d / 21.21 + 0.5, 0));
    if (n > 0 && n % 2 == 1) n = n <= 2 ? n + 1 : n - 1;
    // A negative d would give a count below 1; forcing 1 avoids a division by zero, and the
    // negative pitch that follows is then refused by the return test.
    if (n < 1) n = 1;
    passo = d / n;
    return std::isfinite(passo) && passo > 0;
}

// Takes two end points in drawing coordinates; the rectangle builder reuses it and changes only
// the type and the meaning of X2.
infoOggettiCad linea(double x1, double y1, double x2, double y2, short vista, short proprietario,
                     int gruppo) {
    return LineaCad(x1, y1, x2, y2, vista, proprietario, gruppo, kLayerSerrande);
}

// The second argument is a width, not a right edge: X2 holds the extent from X1, while Y1 and Y2
// are both absolute. A negative width is used on purpose for a strip lying to the left of x, as in
// the flange at xFine with width -3.
infoOggettiCad rettangolo(double x, double larghezza, double y1, double y2, short vista, short proprietario,
                          int gruppo) {
    infoOggettiCad o = linea(x, y1, larghezza, y2, vista, proprietario, gruppo);
    o.tipo = 2;
    return o;
}

} // namespace

// An owner of -1 stands for no section. Methods that take an owner argument or a flag repeat the
// SenzaProprietario test themselves instead of calling this.
short CBaseSect::GetProprietarioCad() const {
    return SenzaProprietario ? short(-1) : short(Posizione);
}

// Without an offer there is no counter to draw from, so -1 comes back and the shapes of such a
// section share that value.
int CBaseSect::GetNuovoGruppoCad() {
    return Offerta ? Offerta->GetNuovoGruppoCad() : -1;
}

// Flips the shape left to right inside the width Wm and leaves Y, view and group alone, so the
// caller must set the target view and group before or after the call. With neither a module width
// nor an offer, Wm stays 0 and the flip is about X = 0.
infoOggettiCad CBaseSect::SpecchiaOggettoCad(const infoPannelliSezione& modulo,
                                             const infoOggettiCad& o) const {
    // The module's width with its frame (the unit's profile size when the
    // module has no frame size of its own), or the width with walls.
    double Wm = 0;
    if (modulo.BaseModulo > 0) {
        const double P = Offerta ? Offerta->GetProfiloSerieUnita() : 0;
        Wm = modulo.BaseModulo + 2 * (modulo.OffsetTelaio < 0 ? P : modulo.OffsetTelaio);
    } else if (Offerta)
        Wm = Offerta->GetBaseConPareti(Posizione);
    infoOggettiCad m = o;
    // A rectangle keeps its width in X2, so only its left edge moves: with Wm = 1000, X1 = 100 and
    // X2 = 200 it covers 100 to 300 and lands at X1 = 700, covering 700 to 900. A line from 100 to
    // 300 has both ends flipped and runs from 900 to 700.
    if (o.tipo == 2) {
        m.X1 = Wm - o.X1 - o.X2;
    } else {
        m.X1 = Wm - o.X1;
        m.X2 = Wm - o.X2;
    }
    return m;
}

// The damper occupies H along X, ending at xFine, and w along Y, from y - w to y. Each end takes
// 28: a 3 thick flange and 25 of plain edge. The blades fill the H - 56 between them.
void CBaseSect::AddSerrandaCadBase(short vista, double y, double w, infoPannelliSezione* modulo, double xFine,
                                   int /*lato*/, CBaseSect* /*sezione*/) {
    if (!modulo) return;
    // Runs before the height is read, so that H reflects any adjustment it makes.
    AdattaSerranda160();
    const double H = GetAltezzaSerranda();
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    CArrayCad& cad = modulo->OggettiCad;
    auto add = [&](double x1, double y1, double x2, double y2) {
        cad.Add(linea(x1, y1, x2, y2, vista, own, g));
    };

    const double X0 = xFine - H;
    double p = 0;
    // With H = 160 the pitch is 26 and x goes from X0 + 28 through 54, 80 and 106 to 132, which
    // equals stop, so two passes of two pitches fill the length and no tail is drawn.
    if (passoAlette(H - 56, p)) {
        double x = X0 + 28;
        const double stop = xFine - 28, last = xFine - 25;
        for (int i = 0; i < MaxPassi && stop > x; ++i) {
            // last lies 3 beyond stop, so a full pitch that ends on stop, or overshoots it by less
            // than 3, is still drawn whole. Otherwise the tail covers exactly what remains up to
            // stop, q long in X and in Y.
            if (p >= last - x) {
                const double q = xFine - x - 28;
                add(x, y - w, x + q, y - w + q);
                add(x, y, x + q, y - q);
                break;
            }
            add(x, y, x + p, y - p);
            add(x, y - w, x + p, y - w + p);
            // Joins the two inner points reached by the first half, closing it before the second
            // half runs back to the edges.
            add(x + p, y - w + p, x + p, y - p);
            x += p;
            // The same test is needed between the halves, because the figure may run out here;
            // this tail starts from the inner points, where the first half ended.
            if (p >= last - x) {
                const double q = xFine - x - 28;
                add(x, y - w + p, x + q, y - w + p - q);
                add(x, y - p, x + q, y - p + q);
                break;
            }
            add(x, y - p, x + p, y);
            add(x, y - w + p, x + p, y - w);
            x += p;
        }
    } else {
        qWarning("160 mm damper of section %d: a length of %g leaves no blade pitch", Posizione, H);
    }
    // When the near flange is hidden, its rectangle is left out and the edge lines start at X0
    // instead of X0 + 3, so no gap remains where the flange would have been.
    const bool nascosta = IsSerrandaNascosta(0);
    add(xFine - 28, y, xFine - 3, y);
    add(xFine - 28, y - w, xFine - 3, y - w);
    add(nascosta ? X0 : X0 + 3, y, X0 + 28, y);
    add(nascosta ? X0 : X0 + 3, y - w, X0 + 28, y - w);
    if (!nascosta) cad.Add(rettangolo(X0, 3, y - w - 25, y + 25, vista, own, g));
    cad.Add(rettangolo(xFine, -3, y - w - 25, y + 25, vista, own, g));
}

// The damper runs along Y from y to lim, with its long edges at x and x - w. The shapes are
// collected first, because the tail must look at the last line drawn and the second view is a copy
// of the finished set.
void CBaseSect::AddSerrandaCadBase2(double x, double y, infoPannelliSezione* modulo, double larghezza,
                                    double yFine, bool pianta, bool vistaTesta, bool /*nonLetto*/,
                                    bool conProprietario) {
    if (!modulo || !Offerta) return;
    const bool ventilatore = GetTipo() == SezVentilatore;
    // VA receives the figure as computed and VB its companion: 4 and 5 for the plan, 0 and 2 for
    // the end views, 1 and 3 for the elevations.
    const short VA = pianta ? 4 : vistaTesta ? 0 : 1;
    const short VB = pianta ? 5 : vistaTesta ? 2 : 3;
    const int g1 = GetNuovoGruppoCad(), g2 = GetNuovoGruppoCad();
    const short own = conProprietario && !SenzaProprietario ? short(Posizione) : short(-1);
    if (!vistaTesta) AdattaSerranda160();
    // The width is cut to whole units, so 600.8 is drawn as 600.
    const int w = int(larghezza);

    // Outside the plan a yFine of 0 means that no end was given, and lim then comes from the
    // section's outer height plus the unit's profile. In the plan 0 is a real coordinate.
    const bool conFine = yFine != 0 || pianta;
    double len = std::abs(yFine - y);
    // A fan section's damper is no longer than its own height; the remainder up to yFine is filled
    // by the plain rectangle added at the end of the method.
    if (ventilatore && conFine) len = std::min(GetAltezzaSerranda(), len);
    const double d = len - 56 > 0 ? len - 56 : len;
    double lim = 0;
    if (conFine) {
        lim = double(int(yFine));
        if (ventilatore) lim = std::min(double(int(GetAltezzaSerranda() + y)), yFine);
    } else {
        lim = Offerta->GetAltezzaEsterna(Posizione) + Offerta->GetProfiloSerieUnita();
    }

    std::vector<infoOggettiCad> oggetti;
    auto add = [&](double x1, double y1, double x2, double y2) {
        oggetti.push_back(linea(x1, y1, x2, y2, VA, own, g1));
    };

    // yc is the start of the next pitch and ye its end. Both must advance together, since ye is
    // also where the closing edge lines begin after the loop.
    double yc = y + 28, p = 0;
    double ye = yc;
    if (passoAlette(d, p)) {
        ye = yc + p;
        const size_t primo = oggetti.size();
        // The tail goes on from where the zigzag stands: from the edges when
        // the last line drawn ran towards smaller X (after a second half),
        // else from the points a pitch inside them.
        auto coda = [&]() {
            // q is what remains from yc to 28 before lim. For y = 0 and yFine = 160 the pitch is
            // 26; after three pitches yc is 106, ye is 132, and q = 54 - 28 = 26, so the tail
            // itself is the fourth pitch and brings the zigzag back to the edges.
            const double q = double(int(lim - yc)) - 28;
            // The comparison with primo keeps back() from being read when no blade line has been
            // stored yet.
            if (oggetti.size() > primo && oggetti.back().X1 > oggetti.back().X2) {
                add(x, yc, x - q, yc + q);
                add(x - w, yc, x - w + q, yc + q);
            } else {
                add(x - p, yc, x - p + q, yc + q);
                add(x - w + p, yc, x - w + p - q, yc + q);
            }
        };
        for (int i = 0; i < MaxPassi && lim - 28 > ye; ++i) {
            // ye is already the end of the coming pitch, so this asks whether another pitch would
            // still fit after it; if not, the tail draws the last one. Leaving yc and ye unchanged
            // keeps ye at the end of the zigzag, 132 in the example above.
            if (p >= (lim - 25) - ye) {
                coda();
                break;
            }
            add(x, yc, x - p, ye);
            add(x - w, yc, x - w + p, ye);
            add(x - w + p, ye, x - p, ye);
            yc = ye;
            ye = yc + p;
            if (p >= (lim - 25) - ye) {
                coda();
                break;
            }
            add(x - p, yc, x, ye);
            add(x - w + p, yc, x - w, ye);
            yc = ye;
            ye = yc + p;
        }
    } else {
        qWarning("Lying 160 mm damper of section %d: a length of %g leaves no blade pitch", Posizione, len);
    }
    for (double X : {x, x - w}) {
        add(X, y + 3, X, y + 28);
        // Starts at ye so that the plain edge joins the zigzag to the far flange: 132 to 157 in
        // the example, with the flange from 157 to 160.
        add(X, ye, X, ye + 25);
    }
    // Each flange stands 32.5 beyond both long edges, hence the width of w + 65.
    oggetti.push_back(rettangolo(x - w - 32.5, w + 65, y + 3, y, VA, own, g1));
    oggetti.push_back(rettangolo(x - w - 32.5, w + 65, lim, lim - 3, VA, own, g1));

    CArrayCad& cad = modulo->OggettiCad;
    for (const infoOggettiCad& o : oggetti) {
        cad.Add(o);
        infoOggettiCad b = o;
        b.vista = VB;
        b.gruppo = g2;
        // Only view 2 is mirrored, as it looks from the opposite end; views 3 and 5 reuse the same
        // coordinates. A fan section gets its view 2 copy only as the last section, and no copy in
        // views 3 and 5.
        if (VB == 2) {
            if (!ventilatore || IsUltimaSezione()) cad.Add(SpecchiaOggettoCad(*modulo, b));
        } else if (!ventilatore) {
            cad.Add(b);
        }
    }
    if (ventilatore) cad.Add(rettangolo(x - w, w, lim, yFine, VA, own, g1));
}

// Draws a strip 70 wide, from x - 70 to x and from y - n to y, with an L-shaped bracket at each
// corner. TelaioSerranda1 is how far a bracket stands out and TelaioSerranda2 the length of its
// return.
void CBaseSect::AddElemento70Cad(short faccia, double y, double n, infoPannelliSezione* modulo, double x,
                                 CBaseSect* /*sezione*/) {
    if (!modulo) return;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    const double X0 = x - 70, t0 = TelaioSerranda1, t1 = TelaioSerranda2;
    std::vector<infoOggettiCad> v;
    auto add = [&](double x1, double y1, double x2, double y2) {
        v.push_back(linea(x1, y1, x2, y2, faccia, own, g));
    };
    v.push_back(rettangolo(X0, 70, y - n, y, faccia, own, g));
    add(X0, y, X0, y + t0);
    add(X0, y + t0, X0 + t1, y + t0);
    add(X0, y - n - t0, X0, y - n);
    add(X0, y - n - t0, X0 + t1, y - n - t0);
    add(x, y - n - t0, x, y - n);
    add(x - t1, y - n - t0, x, y - n - t0);
    add(x, y, x, y + t0);
    add(x - t1, y + t0, x, y + t0);
    double yc = y;
    // One diagonal per 70 step down from y. The comparison is strict, so a step that would end
    // exactly on y - n is not drawn: n = 200 gives two diagonals and n = 140 gives one.
    for (int i = 0; i < MaxPassi && yc - 70 > y - n; ++i, yc -= 70)
        add(X0, yc - 70, x, yc);
    for (const infoOggettiCad& o : v) {
        modulo->OggettiCad.Add(o);
        // View 3 gets the same coordinates and the same group as view 1; other faces are drawn
        // once, in the view passed in.
        if (faccia == 1) {
            infoOggettiCad b = o;
            b.vista = 3;
            modulo->OggettiCad.Add(b);
        }
    }
}

// The same element turned by a quarter: n now runs along X from x - n to x, and the 70 lies along
// Y, below y.
void CBaseSect::AddElemento70Cad2(short faccia, double y, double n, infoPannelliSezione* modulo, double x) {
    if (!modulo) return;
    const int g1 = GetNuovoGruppoCad(), g2 = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    const double t0 = TelaioSerranda1, t1 = TelaioSerranda2;
    std::vector<infoOggettiCad> v;
    auto add = [&](double x1, double y1, double x2, double y2) {
        v.push_back(linea(x1, y1, x2, y2, faccia, own, g1));
    };
    v.push_back(rettangolo(x - n, n, y - 70, y, faccia, own, g1));
    add(x - n - t0, y, x - n, y);
    add(x - n - t0, y - t1, x - n - t0, y);
    add(x - n - t0, y - 70, x - n, y - 70);
    add(x - n - t0, y - 70, x - n - t0, y - 70 + t1);
    add(x, y - 70, x + t0, y - 70);
    add(x + t0, y - 70, x + t0, y - 70 + t1);
    add(x, y, x + t0, y);
    add(x + t0, y - t1, x + t0, y);
    double xc = x;
    for (int i = 0; i < MaxPassi && xc - 70 > x - n; ++i, xc -= 70)
        add(xc - 70, y - 70, xc, y);
    for (const infoOggettiCad& o : v) {
        modulo->OggettiCad.Add(o);
        // The end view is the one that needs its opposite: the copy goes to view 2, mirrored and
        // under its own group, so the two can be told apart by group.
        if (faccia == 0) {
            infoOggettiCad b = o;
            b.vista = 2;
            b.gruppo = g2;
            modulo->OggettiCad.Add(SpecchiaOggettoCad(*modulo, b));
        }
    }
}

// The profile is 200 wide at y and 50 wide at y - n, with one upright and one sloping side.
// specchio 1 puts the upright at x - 200, any other value at x. Face 4 shows the plain 200 by n
// outline, and faces other than 0, 1, 2 and 4 add no shapes.
void CBaseSect::AddCuffiaCad(short faccia, double y, double n, infoPannelliSezione* modulo, double x,
                             int specchio, double /*larghezza*/, bool /*nascosta*/) {
    if (!modulo) return;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    CArrayCad& cad = modulo->OggettiCad;
    const bool m = specchio == 1;
    // Draws the base, the short edge and the slope. The upright is left to the caller, since the
    // end views 0 and 2 are drawn without it.
    auto bordi = [&](short vista) {
        cad.Add(linea(x - 200, y, x, y, vista, own, g));
        if (m) {
            cad.Add(linea(x - 200, y - n, x - 150, y - n, vista, own, g));
            cad.Add(linea(x - 150, y - n, x, y, vista, own, g));
        } else {
            cad.Add(linea(x - 50, y - n, x, y - n, vista, own, g));
            cad.Add(linea(x - 50, y - n, x - 200, y, vista, own, g));
        }
    };
    if (faccia == 1) {
        for (short vista : {short(1), short(3)}) {
            // The upright: a rectangle of width 0, appended as it is.
            cad.Add(rettangolo(m ? x - 200 : x, 0, y - n, y, vista, own, g));
            bordi(vista);
        }
    } else if (faccia == 4) {
        cad.Add(rettangolo(x - 200, 200, y - n, y, 4, own, g));
    } else if (faccia == 0 || faccia == 2) {
        bordi(faccia);
    }
}

// Only face 4 has a figure, and other faces return before a group is taken. specchio decides on
// which side of y the 200 deep rectangle lies: below y for 1, above it otherwise.
void CBaseSect::AddCuffiaCad3(short faccia, double y, double n, infoPannelliSezione* modulo, double x,
                              int specchio, CBaseSect* /*sezione*/) {
    if (!modulo || faccia != 4) return;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    CArrayCad& cad = modulo->OggettiCad;
    // The base line: a rectangle of no height, appended as it is.
    cad.Add(rettangolo(x - n, n, y, y, 4, own, g));
    if (specchio == 1)
        cad.Add(rettangolo(x - n, n, y - 200, y, 4, own, g));
    else
        cad.Add(rettangolo(x - n, n, y, y + 200, 4, own, g));
}

void CBaseSect::AddCuffiaCad2() {
    GetNuovoGruppoCad(); // the figure of this face draws nothing
}

// A strip 40 wide along X whose two long edges continue 20 beyond each end.
void CBaseSect::AddElemento40Cad(short faccia, double y, double n, infoPannelliSezione* modulo, double x) {
    if (!modulo) return;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    CArrayCad& cad = modulo->OggettiCad;
    cad.Add(rettangolo(x - 40, 40, y - n, y, faccia, own, g));
    cad.Add(linea(x, y, x, y + 20, faccia, own, g));
    cad.Add(linea(x - 40, y, x - 40, y + 20, faccia, own, g));
    cad.Add(linea(x - 40, y - n - 20, x - 40, y - n, faccia, own, g));
    cad.Add(linea(x, y - n - 20, x, y - n, faccia, own, g));
}

// Here the 20 long extensions run sideways, along X, from the four corners. Both views of the
// pair, 4 and 5 or 1 and 3, get identical coordinates and one group.
void CBaseSect::AddElemento40Cad2(double x, double y1, infoPannelliSezione* modulo, double w, double y2,
                                  bool visteBasse) {
    if (!modulo) return;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    for (short vista : {short(visteBasse ? 4 : 1), short(visteBasse ? 5 : 3)}) {
        CArrayCad& cad = modulo->OggettiCad;
        cad.Add(rettangolo(x - w, w, y1, y2, vista, own, g));
        cad.Add(linea(x - w - 20, y2, x - w, y2, vista, own, g));
        cad.Add(linea(x, y2, x + 20, y2, vista, own, g));
        cad.Add(linea(x, y1, x + 20, y1, vista, own, g));
        cad.Add(linea(x - w - 20, y1, x - w, y1, vista, own, g));
    }
}

namespace {

// Rejects NaN as well as infinities. One such coordinate would spread through the sums below into
// nearly every shape, so the callers test their inputs before appending anything.
bool finiti(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

} // namespace

void CBaseSect::AddSerrandaCadA(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2,
                                short faccia, double misura, int /*numero*/, bool tratteggiata, bool ruotata,
                                int proprietario, CBaseSect* sezione, int /*riserva*/) {
    if (!modulo || !Offerta) return;
    if (!finiti({X1, W, Y1, Y2, misura})) {
        qWarning("End-face damper of section %d: a value that is not finite, nothing drawn", Posizione);
        return;
    }
    // Reset only once the arguments have been accepted; a refused call leaves the previous value
    // in place.
    AltezzaExtraCad = 0;
    const int g = GetNuovoGruppoCad();
    short own = short(proprietario);
    // The order matters. A fan section replaces whatever owner was passed, a section with OnTop
    // keeps an owner of -1, and SenzaProprietario, tested last, overrides both.
    if (GetTipo() == SezVentilatore || (own == -1 && !OnTop)) own = short(Posizione);
    if (SenzaProprietario) own = -1;
    // The frame sizes come from the given section when there is one, while owner, dash scale and
    // messages still come from this one.
    CBaseSect* s = sezione ? sezione : this;
    const double t0 = s->GetTelaioSerranda(false), t1 = s->GetTelaioSerranda(true);
    const double DEPTH = Offerta->DampDepth;
    CArrayCad& cad = modulo->OggettiCad;
    // The dashed style is applied to shapes passing through here; the blades added through the
    // offer bypass it.
    auto add = [&](infoOggettiCad o) {
        if (tratteggiata) {
            o.attributo = 2.0;
            o.scala = GetScalaTratteggio();
        }
        cad.Add(o);
    };
    if (faccia == 1) {
        add(rettangolo(X1, W, Y1, Y2, 1, own, g));
        add(rettangolo(X1, W, Y1, Y2, 3, own, g));
        if (!ruotata)
            for (short vista : {short(1), short(3)})
                Offerta->AddDwgAletteSerranda(X1, Y1, vista, std::abs(Y2 - Y1), modulo, own, g,
                                              kLayerSerrande);
        // Each row is one segment as x1, y1, x2, y2. Together they form four corner brackets
        // standing t0 beyond Y1 and Y2, with returns of t1 pointing inwards.
        const double l[8][4] = {{X1, Y2, X1, Y2 + t0},
                                {X1, Y2 + t0, X1 + t1, Y2 + t0},
                                {X1 + W - t1, Y2 + t0, X1 + W, Y2 + t0},
                                {X1 + W - t1, Y1 - t0, X1 + W, Y1 - t0},
                                {X1, Y1 - t0, X1 + t1, Y1 - t0},
                                {X1, Y1 - t0, X1, Y1},
                                {X1 + W, Y1 - t0, X1 + W, Y1},
                                {X1 + W, Y2, X1 + W, Y2 + t0}};
        for (const auto& r : l)
            for (short vista : {short(1), short(3)})
                add(linea(r[0], r[1], r[2], r[3], vista, own, g));
    } else if (faccia == 4) {
        // In the plan the passed Y2 is ignored and the extent is misura from Y1. The blades are
        // drawn when ruotata is set, the reverse of the elevations, so a damper shows them in one
        // kind of view or the other.
        Y2 = Y1 + misura;
        add(rettangolo(X1, DEPTH, Y1, Y2, 4, own, g));
        if (ruotata)
            for (short vista : {short(4), short(5)})
                Offerta->AddDwgAletteSerranda(X1, Y1, vista, std::abs(Y2 - Y1), modulo, own, g,
                                              QStringLiteral("0"));
        // The frame corners of the elevations, the lower uprights crossing the bottom edge.
        const double l[8][4] = {{X1, Y2, X1, Y2 + t0},
                                {X1, Y2 + t0, X1 + t1, Y2 + t0},
                                {X1 + W - t1, Y2 + t0, X1 + W, Y2 + t0},
                                {X1 + W - t1, Y1 - t0, X1 + W, Y1 - t0},
                                {X1, Y1 - t0, X1 + t1, Y1 - t0},
                                {X1, Y1 - t0, X1, Y1 + t0},
                                {X1 + W, Y1 - t0, X1 + W, Y1 + t0},
                                {X1 + W, Y2, X1 + W, Y2 + t0}};
        for (const auto& r : l)
            add(linea(r[0], r[1], r[2], r[3], 4, own, g));
    }
}

void CBaseSect::AddSerrandaCadB(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2,
                                short faccia, bool vicina, bool tratteggiata, double misura, int /*numero*/,
                                int proprietario, CBaseSect* sezione, int /*riserva*/) {
    if (!modulo || !Offerta) return;
    if (!finiti({X1, W, Y1, Y2, misura})) {
        qWarning("Upper-face damper of section %d: a value that is not finite, nothing drawn", Posizione);
        return;
    }
    const int g = GetNuovoGruppoCad();
    // An owner of -1 means this section here, whatever OnTop says, unlike in AddSerrandaCadA.
    short own = proprietario == -1 ? short(Posizione) : short(proprietario);
    if (SenzaProprietario) own = -1;
    const bool recupero = GetTipo() == SezRecuperatoreStatico || GetTipo() == SezRecuperatoreRotativo;
    // A dashed damper on either recuperatore type loses its owner in the elevations and the plan,
    // while the end views below keep using own.
    const short ownVista = tratteggiata && recupero ? short(-1) : own; // elevations and plan
    CBaseSect* s = sezione ? sezione : this;
    const double t0 = s->GetTelaioSerranda(false), t1 = s->GetTelaioSerranda(true);
    const double DEPTH = Offerta->DampDepth;
    CArrayCad& cad = modulo->OggettiCad;
    auto segna = [&](infoOggettiCad o) {
        if (tratteggiata) {
            o.attributo = 2.0;
            o.scala = GetScalaTratteggio();
        }
        return o;
    };
    if (faccia == 1) {
        std::vector<infoOggettiCad> v;
        v.push_back(rettangolo(X1, W, Y1, Y2, 1, ownVista, g));
        // The inner flange lines sit DEPTH below Y2 but their returns start at Y1, so those
        // corners meet when Y2 - Y1 equals DampDepth.
        const double l[8][4] = {{X1 - t0, Y2, X1, Y2},
                                {X1 + W, Y2, X1 + W + t0, Y2},
                                {X1 - t0, Y2 - DEPTH, X1, Y2 - DEPTH},
                                {X1 + W, Y2 - DEPTH, X1 + W + t0, Y2 - DEPTH},
                                {X1 - t0, Y2 - t1, X1 - t0, Y2},
                                {X1 + W + t0, Y2 - t1, X1 + W + t0, Y2},
                                {X1 - t0, Y1, X1 - t0, Y1 + t1},
                                {X1 + W + t0, Y1, X1 + W + t0, Y1 + t1}};
        for (const auto& r : l)
            v.push_back(linea(r[0], r[1], r[2], r[3], 1, ownVista, g));
        // The loop variable is a copy, so changing its view to 3 does not touch the stored shape.
        for (infoOggettiCad o : v) {
            cad.Add(segna(o));
            o.vista = 3;
            cad.Add(segna(o));
        }
        for (short vista : {short(1), short(3)})
            Offerta->AddDwgAletteSerrandaInclinate(X1, Y1, vista, misura, modulo, ownVista, g,
                                                   QStringLiteral("0"), 0);
    } else if (faccia == 4 || faccia == 5) {
        cad.Add(segna(rettangolo(X1, W, Y1, Y2, faccia, ownVista, g)));
        // The outer frame, t0 larger on every side, is left out for a neighbouring damper unless
        // the option is active for the section that supplies the frame.
        if (!vicina || IsOpzioneAttiva(s))
            cad.Add(segna(rettangolo(X1 - t0, W + 2 * t0, Y1 - t0, Y2 + t0, faccia, ownVista, g)));
    } else if (faccia == 0 || faccia == 2) {
        const int g2 = GetNuovoGruppoCad(); // the mirror view's group
        std::vector<infoOggettiCad> v;
        v.push_back(rettangolo(X1, W, Y1, Y2, 0, own, g));
        const double l[8][4] = {{X1 - t0, Y2, X1 - t0, Y2 - t1},
                                {X1 - t0, Y2, X1, Y2},
                                {X1 + W + t0, Y2, X1 + W, Y2},
                                {X1 + W, Y1, X1 + W + t0, Y1},
                                {X1 + W + t0, Y1, X1 + W + t0, Y1 + t1},
                                {X1 - t0, Y1, X1 - t0, Y1 + t1},
                                {X1, Y1, X1 - t0, Y1},
                                {X1 + W + t0, Y2, X1 + W + t0, Y2 - t1}};
        for (const auto& r : l)
            v.push_back(linea(r[0], r[1], r[2], r[3], 0, own, g));
        // Faces 0 and 2 both lead to the same pair of views, so one call covers both. A dashed
        // damper appears in view 0 only from the first section and in view 2 only from the last.
        const bool vista0 = !tratteggiata || IsPrimaSezione(), vista2 = !tratteggiata || IsUltimaSezione();
        for (infoOggettiCad o : v) {
            o.vistaRistretta = true;
            o = segna(o);
            if (vista0) cad.Add(o);
            o.vista = 2;
            o.gruppo = g2;
            if (vista2) cad.Add(SpecchiaOggettoCad(*modulo, o));
        }
    }
}

void CBaseSect::AddSerrandaCadC(infoPannelliSezione* modulo, double X1, double W, double Y1, double Y2,
                                short faccia, bool /*vicina*/, bool tratteggiata, double lato, double misura,
                                bool ruotata, CBaseSect* sezione) {
    if (!modulo || !Offerta) return;
    if (!finiti({X1, W, Y1, Y2, misura, lato})) {
        qWarning("Side-face damper of section %d: a value that is not finite, nothing drawn", Posizione);
        return;
    }
    AltezzaExtraCad = 0;
    const int g = GetNuovoGruppoCad();
    const short own = GetProprietarioCad();
    CBaseSect* s = sezione ? sezione : this;
    const double t0 = s->GetTelaioSerranda(false), t1 = s->GetTelaioSerranda(true);
    const double DEPTH = Offerta->DampDepth;
    const bool latoZero = lato == 0;
    // True when the damper's side and the inspection side agree: latoispezione 1 with lato 0, or
    // another latoispezione with a lato other than 0. It selects the single elevation, 1 or 3, and
    // the direction of the plan details.
    const bool V = (Offerta->latoispezione == 1) == latoZero;
    CArrayCad& cad = modulo->OggettiCad;
    auto add = [&](infoOggettiCad o) {
        if (tratteggiata) {
            o.attributo = 2.0;
            o.scala = GetScalaTratteggio();
        }
        cad.Add(o);
    };
    if (faccia == 1) {
        const short vista = V ? 1 : 3;
        add(rettangolo(X1, W, Y1, Y2, vista, own, g));
        add(rettangolo(X1 - t0, W + 2 * t0, Y1 - t0, Y2 + t0, vista, own, g));
    } else if (faccia == 4) {
        add(rettangolo(X1, W, Y1, Y2, 4, own, g));
        if (!ruotata && !tratteggiata)
            Offerta->AddDwgAletteSerrandaInclinate(X1, Y2 - (V ? DEPTH : 0), 4, misura, modulo, own, g,
                                                   QStringLiteral("0"), 0);
        // Stubs pointing away from the damper, or into it.
        const double sp = V == tratteggiata ? 0 : -t0;
        const double l[8][4] = {{X1, Y2, X1 - t1, Y2},
                                {X1 + W, Y2, X1 + W + t1, Y2},
                                {X1 + W, Y1, X1 + W + t1, Y1},
                                {X1, Y1, X1 - t1, Y1},
                                {X1 - t1, Y2 + sp, X1 - t1, Y2 + sp + t0},
                                {X1 + W + t1, Y2 + sp, X1 + W + t1, Y2 + sp + t0},
                                {X1 - t1, Y1 - sp - t0, X1 - t1, Y1 - sp},
                                {X1 + W + t1, Y1 - sp - t0, X1 + W + t1, Y1 - sp}};
        for (const auto& r : l)
            add(linea(r[0], r[1], r[2], r[3], 4, own, g));
    } else if (faccia == 0 || faccia == 2) {
        add(rettangolo(X1, W, Y1, Y2, faccia, own, g));
        if (ruotata && !tratteggiata) {
            // The two end views look from opposite ends, so the side test flips between them: with
            // latoispezione 1 and lato 0 the blades start at X1 in view 0 and at X1 - DEPTH in
            // view 2.
            const bool v = faccia == 0 ? Offerta->latoispezione == 1 : Offerta->latoispezione != 1;
            const bool VF = v == latoZero;
            Offerta->AddDwgAletteSerranda(VF ? X1 : X1 - DEPTH, Y1, faccia, misura, modulo, Posizione, -1,
                                          QStringLiteral("0"));
        }
        const double l[4][4] = {{X1, Y2, X1, Y2 + t1},
                                {X1, Y1 - t1, X1, Y1},
                                {X1 + W, Y2, X1 + W, Y2 + t1},
                                {X1 + W, Y1 - t1, X1 + W, Y1}};
        for (const auto& r : l)
            add(linea(r[0], r[1], r[2], r[3], faccia, own, g));
    }
}

} // namespace zan
