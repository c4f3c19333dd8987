// The mixing box in the drawings: its symbol in the unit drawing (the main
// picture by kind and damper positions, the side dampers, hoods, grilles and
// joints laid over it, the end-wall accessories of a front damper) and its
// share of the module drawing (the dampers as CAD objects with their
// executive dimensions, the doors and the drain pans).
#include "foundation/pictures/EMF.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/mixing/CamereCad.h"
#include "sections/mixing/CamereSimbolo.h"

#include <QtGlobal>
#include <cmath>
#include <memory>

namespace zan {

using namespace camcad;

namespace camsimbolo {

// Works from the PostoCamera snapshot alone, so the picture and its flags can be traced without a
// section object. The case fills the bare name and the extension is added at the end.
Simbolo Scegli(const PostoCamera& p) {
    Simbolo s;
    s.chiusura = true;
    s.apertura = false;
    s.testata = false;
    switch (p.tipo) {
    case SezCameraMiscela: {
        // The end-wall flag goes to the section that ends its run, except one on the upper deck
        // standing at that deck's last position.
        s.testata = p.ultimaRun && !(p.sopra && p.ultimaSopra);
        if (p.v26 != opzcam::Fronte) {
            s.nome = QStringLiteral("1Serr");
            s.apertura = p.posizione == 1 || p.primaSopra;
        } else if (p.k21 == 52) {
            // For model 52 the deck ends of the return part do not count, unlike the branch below,
            // which tests fineDeckR. At an end "apre" is the first choice and "chiude" replaces it
            // at a closing end or inside the return part. In a vertical unit with posRipresa 3, a
            // box at position 1 is a deck end, 1 <= 3 holds, and the result is "chiude".
            if (p.fineDeck) {
                s.nome = QStringLiteral("apre");
                if (p.chiusura || (p.posizione <= p.posRipresa && p.verticale))
                    s.nome = QStringLiteral("chiude");
            } else {
                s.nome = QStringLiteral("1Serrint");
            }
        } else {
            if (p.verticale) s.chiusura = false;
            if (p.fineDeckR) {
                s.nome = QStringLiteral("apre");
                if (p.chiusuraR || (p.posizione == 1 && p.posRipresa >= 1 && p.verticale))
                    s.nome = QStringLiteral("chiude");
            } else {
                s.nome = QStringLiteral("1FrontaleCentro");
            }
            // Model 544 overrides whatever name was chosen just above and switches the closing
            // picture back on, even in a vertical unit where it had been cleared. This test
            // therefore has to stay after the deck-end choice.
            if (p.k21 == 544) {
                s.nome = QStringLiteral("1Serrint");
                s.chiusura = true;
                s.apertura = (p.posizione == 1 || p.primaSopra) && !(p.posizione == 1 && p.verticale);
            }
        }
        break;
    }
    case SezCameraMiscela2: {
        s.nome = QStringLiteral("2Serr");
        if (p.verticale) s.chiusura = false;
        // A deck end here counts the return part's ends.
        if (p.fineDeck || p.fineDeckR) {
            // The first section of a horizontal unit gets the opening picture, provided it is not
            // also the last; so does the first on the upper deck. Any other end sets the closing
            // flag, which matters in a vertical unit because it was cleared two steps earlier.
            if ((p.posizione == 1 && p.posizione != p.numero && !p.verticale) || p.primaSopra)
                s.apertura = true;
            else
                s.chiusura = true;
        } else if ((p.k21 != 52 && p.v26 == opzcam::Fronte) || (p.j37 != 535 && p.c41 == opzcam::FronteL)) {
            // Reached away from the deck ends, when one of the two dampers is in the end wall and
            // its model is not the plain opening (52 for the first box, 535 for the second).
            s.nome = QStringLiteral("2FrontaleCentro");
            s.fronte = true;
        }
        // Tells the overlay step that a side damper would cover a front one, so it must be moved
        // off centre. The first condition needs the centre picture chosen above; the other two
        // cover an internal front damper (544 or 546) paired with a side damper and hold at deck
        // ends too.
        s.sovrapposizione = (s.fronte && (IsLato(p.v26) || IsLatoL(p.c41))) ||
                            (p.k21 == 544 && p.v26 == opzcam::Fronte && IsLatoL(p.c41)) ||
                            (IsLato(p.v26) && p.j37 == 546 && p.c41 == opzcam::FronteL);
        break;
    }
    case SezCameraMiscela3:
        // The suffix is built in steps: a vertical unit whose second box has recirculation value
        // 537 gives "3SerrandeVR.emf".
        s.nome = p.verticale ? QStringLiteral("3SerrandeV") : QStringLiteral("3SerrandeO");
        s.chiusura = !p.verticale;
        if (p.r43 == 537) s.nome += QLatin1Char('R');
        break;
    default:
        // Another section type leaves here before the extension is added, so it does not end up
        // asking for a picture called just ".emf".
        return s;
    }
    s.nome += QStringLiteral(".emf");
    return s;
}

// The grille takes precedence over the plain opening when both are set. Opposite side with an
// opening and no grille gives "SallateraleOppForo.emf"; with a grille as well it gives
// "SallateraleOppGriglia.emf".
QString NomeLaterale(bool opposto, bool apertura, bool griglia) {
    QString n = opposto ? QStringLiteral("SallateraleOpp") : QStringLiteral("Sallaterale");
    if (griglia)
        n += QStringLiteral("Griglia");
    else if (apertura)
        n += QStringLiteral("Foro");
    return n + QStringLiteral(".emf");
}

// Decides two separate things: whether the picture is mirrored and whether the closing picture is
// dropped. The tests run from the deck ends inwards, and each return relies on the earlier ones
// having failed.
Specchio Specchiato(const PostoCamera& p) {
    Specchio s;
    const bool ripresa = p.posizione <= p.posRipresa && p.verticale;
    if (p.tipo == SezCameraMiscela2) {
        s.specchiato = p.posizione == p.numero || ripresa;
        return s;
    }
    if (p.tipo != SezCameraMiscela || p.v26 != opzcam::Fronte || p.k21 == 544) return s;
    const bool estremo = p.posizione == 1 || p.posizione == p.numero || p.primaSotto ||
                         p.ultimaSottoMandata || p.primaSopra || p.ultimaSopra;
    // Ends inside the return part of a vertical unit are settled first, because there even a
    // starting position loses its closing picture. The next test would otherwise return it
    // unchanged.
    if (estremo && ripresa) {
        s.togliChiusura = true;
        return s;
    }
    if (p.posizione == 1 || p.primaSotto || p.primaSopra) return s;
    if (p.ultimaSottoMandata || p.posizione == p.numero || p.ultimaSopra || p.ultimaSottoRipresa) {
        s.togliChiusura = true;
        return s;
    }
    // Away from the ends the picture is mirrored when exactly one of two facts holds: a fan stands
    // before the box, or the box is in the return part. With posRipresa 4, a box at position 3 and
    // no fan before it is mirrored; with a fan before it, it is not.
    s.specchiato = p.ventilatorePrima != ripresa;
    return s;
}

// Gathers the options and the place in the unit once, so that Scegli, Specchiato and the overlays
// judge the same facts. Options of a linked box that is absent keep the defaults of PostoCamera.
PostoCamera PostoDi(CCamereMiscela& c) {
    PostoCamera p;
    p.tipo = c.IdSezione;
    p.v26 = c.GetValoreAccessorio(opzcam::Posizione);
    p.k21 = c.GetValoreAccessorio(opzcam::ModelloSerranda);
    p.g22 = c.GetValoreAccessorio(opzcam::Griglia);
    p.e41 = c.GetValoreAccessorio(opzcam::PosizioneL);
    p.e37 = c.GetValoreAccessorio(opzcam::ModelloSerrandaL);
    if (CCamereMiscela* c2 = Seconda(c)) {
        p.c41 = c2->GetValoreAccessorio(opzcam::PosizioneL);
        p.j37 = c2->GetValoreAccessorio(opzcam::ModelloSerrandaL);
        p.g38 = c2->GetValoreAccessorio(opzcam::GrigliaL);
        p.r43 = c2->GetValoreAccessorio(opzcam::Ricircolo);
    }
    if (CCamereMiscela* c3 = Terza(c)) {
        p.o41 = c3->GetValoreAccessorio(opzcam::PosizioneL);
        p.o37 = c3->GetValoreAccessorio(opzcam::ModelloSerrandaL);
    }
    p.posizione = c.Posizione;
    p.ultimaRun = c.IsUltimaSezione();
    p.sopra = c.OnTop != 0;
    // Without an offer the box has no neighbours to compare with: the options above are filled,
    // and the deck fields keep their defaults.
    if (!c.Offerta) return p;
    const COffer& o = *c.Offerta;
    const int P = c.Posizione;
    p.numero = o.GetNumSezioni();
    p.verticale = o.Verticale;
    p.posRipresa = o.PosRipresa;
    p.primaSotto = P == o.GetPrimaPosSotto();
    p.ultimaSottoMandata = P == o.GetUltimaPosSotto();
    p.primaSopra = P == o.GetPrimaPosSopra();
    p.ultimaSopra = P == o.GetUltimaPosSopra();
    const bool ripresa = o.HasRipresa();
    // The return part's last positions are compared only if the unit has a return. They enter
    // fineDeckR and chiusuraR but not fineDeck and chiusura, and Scegli depends on that
    // difference.
    const bool ultimeRipresa =
        ripresa && (P == o.GetUltimaPosRipresaSopra() || P == o.GetUltimaPosRipresaSotto());
    p.ultimaSottoRipresa = ripresa && P == o.GetUltimaPosRipresaSotto();
    p.fineDeck =
        P == 1 || P == p.numero || p.primaSotto || p.ultimaSottoMandata || p.primaSopra || p.ultimaSopra;
    p.chiusura = P == p.numero || p.ultimaSottoMandata || p.ultimaSopra;
    p.fineDeckR = p.fineDeck || ultimeRipresa;
    p.chiusuraR = p.chiusura || ultimeRipresa;
    // Positions count from 1 and GetSezione from 0, so the loop stops before this box's own index.
    // For position 4 it looks at indices 0, 1 and 2, which are positions 1 to 3.
    for (int i = 0; i < P - 1 && i < p.numero; ++i)
        if (const CBaseSect* s = o.GetSezione(i); s && s->IdSezione == SezVentilatore)
            p.ventilatorePrima = true;
    return p;
}

} // namespace camsimbolo

namespace {

using camsimbolo::PostoCamera;

// Cuts towards zero (12.9 gives 12, -3.7 gives -3). Infinity and NaN become 0, because converting
// them to int is undefined in C++.
int tronca(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

// Returns a picture with positive width and height, or null after logging a warning. Callers
// divide by the picture's height to keep its proportions, so the size check here is what protects
// those divisions.
std::unique_ptr<CEMF> figura(const QString& nome) {
    auto pic = std::make_unique<CEMF>();
    if (!pic->Load(theCartellaDisegni() + nome) || pic->GetWidth() <= 0 || pic->GetHeight() <= 0) {
        qWarning("Mixing box symbol: the picture %s did not load; nothing drawn for it", qPrintable(nome));
        return nullptr;
    }
    return pic;
}

// Draws a picture into the box given by its edges (in drawing units).
void disegna(CDC& dc, const QString& nome, double l, double t, double r, double b) {
    // The size is cut from the difference of the edges, not from the cut edges: 10.6 to 20.4 gives
    // left 10 and width 9.
    if (const auto pic = figura(nome))
        pic->Draw(dc, QRect(tronca(l), tronca(t), tronca(r - l), tronca(b - t)));
}

// A side damper's picture over the symbol: from x0 to x1 and y0 to y1 in
// fractions of the symbol's width and height.
void laterale(CDC& dc, const QRect& s, const QString& nome, double x0, double x1, double y0, double y1) {
    // With a symbol starting at 200 and 100 wide, the fractions 0.2 to 0.8 place the picture from
    // 220 to 280. Fractions above 1 reach past the symbol's edge.
    const double w = s.width(), h = s.height();
    disegna(dc, nome, s.left() + x0 * w, s.top() + y0 * h, s.left() + x1 * w, s.top() + y1 * h);
}

} // namespace

namespace {

// The pictures laid over the symbol: hoods, side dampers and end-wall
// accessories of each damper.
void sovrapposizioni(CCamereMiscela& c, CDC& dc, const QRect& simbolo, const camsimbolo::PostoCamera& p,
                     const camsimbolo::Simbolo& s) {
    // Works on a copy, since the box is moved below for the upper deck while the caller's
    // rectangle must stay put. Normalizing turns swapped edges round, and an empty symbol gets no
    // overlays.
    QRect q = simbolo.normalized();
    if (q.width() <= 0 || q.height() <= 0) return;
    const bool ripresa = p.posizione <= p.posRipresa && p.verticale;
    if (p.sopra) {
        const int prima = q.top();
        // An upper-deck box shifts its overlays by the extension stored on the section at the deck
        // division. If that leaves the top where it was, a fixed 80 is used: top 300 with
        // extension 120 becomes 180, and with extension 0 or no such section it becomes 220.
        const CBaseSect* ref = c.Offerta ? c.Offerta->GetSezione(c.Offerta->GetPosDivisione()) : nullptr;
        if (ref) q.moveTop(tronca(q.top() - ref->EstensioneSopra));
        if (q.top() == prima) q.moveTop(q.top() - 80);
        c.OffsetImmagineY = 265;
        if (c.Offerta && c.Posizione <= c.Offerta->GetPosDivisione() + 1) q.moveLeft(q.left() - q.width());
    }
    const double W = q.width(), H = q.height();
    // The side placement of types 7 and 8.
    auto lato78 = [&](const QString& nome) {
        // The horizontal place depends on what else is drawn: right of centre in the return part,
        // centred when nothing collides, otherwise pushed to one side so that the front damper
        // stays visible.
        if (p.posizione != 1 && ripresa) {
            laterale(dc, q, nome, 0.35, 1.0, 0.2, 0.8);
        } else if (!s.sovrapposizione) {
            laterale(dc, q, nome, 0.2, 0.8, 0.2, 0.8);
        } else {
            // With a collision, the side picture goes to the left part (0.0 to 0.6) where the
            // front damper is taken to be on the right, and to the right part (0.4 to 1.0)
            // elsewhere.
            const bool fine = p.chiusura || p.chiusuraR || p.posizione == p.numero || p.ultimaSottoMandata ||
                              (p.verticale && p.tipo != SezCameraMiscela3) || (s.fronte && !p.verticale);
            if (fine)
                laterale(dc, q, nome, 0.0, 0.6, 0.2, 0.8);
            else
                laterale(dc, q, nome, 0.4, 1.0, 0.2, 0.8);
        }
    };
    // A roof damper's hood, grille and joint between x1 and x2; the box
    // whose options decide the rise.
    auto tetto = [&](CCamereMiscela* box, double x1, double x2, bool interno, bool apertura, bool giunto,
                     bool griglia) {
        // The call is made on the main box even when the damper belongs to a linked one; the
        // linked box is passed as an argument. The bottom edge goes before the top.
        c.DrawCuffie(x1, x2, q.bottom(), q.top(), &dc, box, interno, apertura, giunto, griglia);
    };

    if (p.tipo == SezCameraMiscela || p.tipo == SezCameraMiscela2) {
        // The first damper and the linked ones use different option ids and value codes for the
        // same facts: internal is 544 here and 546 on a linked box, opening 52 and 535, joint 55
        // and 89, grille 53 and 87. Mixing the two sets would make these tests fail silently.
        const bool interno = p.k21 == 544, apertura = p.k21 == 52;
        const bool giunto = c.GetValoreAccessorio(opzcam::Giunto) == 55, griglia = p.g22 == 53;
        if (p.v26 == opzcam::Sopra) {
            tetto(&c, q.left(), q.left() + 1.1 * W, interno, apertura, giunto, griglia);
        } else if (IsLato(p.v26)) {
            const QString nome = camsimbolo::NomeLaterale(p.v26 == opzcam::LatoOpposto, apertura, griglia);
            if (p.tipo == SezCameraMiscela)
                laterale(dc, q, nome, 0.02, 0.82, 0.2, 0.8);
            else
                lato78(nome);
        } else if (p.v26 == opzcam::Fronte && (p.fineDeck || p.fineDeckR)) {
            // The band is cut in two steps, and the second uses the height left by the first. A
            // symbol with top 0 and height 100 gets top 20, leaving 80; the bottom then rises by
            // 32, so the band runs from 20 to 67.
            QRect f = q;
            f.setTop(tronca(q.top() + 0.2 * H));
            f.setBottom(tronca(f.bottom() - 0.4 * f.height()));
            c.DisegnaAccessoriFrontali(f, &dc, &c, interno, apertura, giunto, griglia, false);
        }
    }
    if (p.tipo == SezCameraMiscela2) {
        if (CCamereMiscela* c2 = Seconda(c)) {
            const bool interno = p.j37 == 546, apertura = p.j37 == 535;
            const bool giunto = c2->GetValoreAccessorio(opzcam::GiuntoL) == 89, griglia = p.g38 == 87;
            if (p.c41 == opzcam::SopraL)
                tetto(c2, q.left(), q.left() + 1.1 * W, interno, apertura, giunto, griglia);
            else if (IsLatoL(p.c41))
                lato78(camsimbolo::NomeLaterale(p.c41 == opzcam::LatoOppostoL, apertura, griglia));
            else if (p.c41 == opzcam::FronteL && (p.fineDeck || p.fineDeckR))
                c.DisegnaAccessoriFrontali(q, &dc, c2, interno, apertura, giunto, griglia, false);
        }
    }
    if (p.tipo == SezCameraMiscela3) {
        // Scegli leaves the opening flag off for this type, so the opening picture is drawn here.
        // It is scaled to the symbol's height (50 by 200 at height 100 becomes 25 wide), set
        // against the left edge, and the recorded rectangle is widened to include it.
        if (p.posizione == 1 && !p.verticale) {
            if (const auto pic = figura(QStringLiteral("apre.emf"))) {
                const double pw = double(pic->GetWidth()) * H / pic->GetHeight();
                pic->Draw(dc, QRect(tronca(q.left() - pw), q.top(), tronca(pw), q.height()));
                c.RettSimbolo.setLeft(tronca(c.RettSimbolo.left() - pw));
            }
        }
        // Share of the width each roof damper of a horizontal unit takes from its own end. At
        // width 200 that is 94 for the last section and 84 elsewhere, so the two do not meet in
        // the middle.
        const double quota = c.IsUltimaSezione() ? 0.47 : 0.42;
        // Draws one of the two outer dampers of the three-damper box. Both are read through the
        // linked option ids, including the one held by the main box itself. The second box has no
        // overlay here; its recirculation value has already shaped the main picture's name.
        auto damper = [&](CCamereMiscela* box, bool esterna) {
            if (!box) return;
            const int v = box->GetValoreAccessorio(opzcam::PosizioneL),
                      k = box->GetValoreAccessorio(opzcam::ModelloSerrandaL);
            const bool interno = k == 546, apertura = k == 535;
            const bool giunto = box->GetValoreAccessorio(opzcam::GiuntoL) == 89;
            const bool griglia = box->GetValoreAccessorio(opzcam::GrigliaL) == 87;
            if (v == opzcam::SopraL) {
                // In a vertical unit a roof damper is drawn for the main box only; the third box
                // adds nothing to the roof.
                if (esterna && p.verticale) return;
                if (p.verticale)
                    tetto(box, q.left() + 0.15 * W, q.left() + 0.95 * W, interno, apertura, giunto, griglia);
                else if (!esterna)
                    tetto(box, q.left(), q.left() + quota * W, interno, apertura, giunto, griglia);
                else
                    tetto(box, q.right() - quota * W, q.right(), interno, apertura, giunto, griglia);
            } else if (v == opzcam::FronteL) {
                if (!p.verticale) return;
                QRect f = q;
                // As above, the bottom is cut from the height that remains. With top 0 and height
                // 100 the main box's band runs from 14 to 35 and the third box's from 62 to 84,
                // one below the other.
                f.setTop(tronca(q.top() + (esterna ? 0.62 : 0.14) * H));
                f.setBottom(tronca(f.bottom() - (esterna ? 0.39 : 0.74) * f.height()));
                c.DisegnaAccessoriFrontali(f, &dc, box, interno, apertura, giunto, griglia, false);
            } else if (IsLatoL(v)) {
                const QString nome = camsimbolo::NomeLaterale(v == opzcam::LatoOppostoL, apertura, griglia);
                if (!esterna) {
                    if (p.verticale)
                        laterale(dc, q, nome, 0.2, 0.8, 0.08, 0.59);
                    else
                        laterale(dc, q, nome, 0.0, 0.35, 0.2, 0.8);
                } else {
                    if (p.verticale)
                        laterale(dc, q, nome, 0.2, 0.8, 0.425, 0.932);
                    else
                        laterale(dc, q, nome, 0.64, 0.99, 0.2, 0.8);
                }
            }
        };
        // The main box goes first. In a vertical unit the side pictures share the strip from 0.425
        // to 0.59 of the height, and there the third box's picture lies on top.
        damper(&c, false);
        damper(Terza(c), true);
    }
}

} // namespace

// Sets the drawing flags and the picture before the base draws with them, then lays the overlays
// on top. The flags are written in a measuring pass too, so both passes work with the same closing
// and opening choice.
int CCamereMiscela::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    DisegnaChiusura = 1;
    // Without options there is no damper position to choose a picture by: nothing is drawn and the
    // width is 0.
    if (Accessori.isEmpty()) return 0;
    PortaTestata = 0;
    DisegnaApertura = 0;
    EstensioneSopra = 0;
    const PostoCamera p = camsimbolo::PostoDi(*this);
    const camsimbolo::Simbolo s = camsimbolo::Scegli(p);
    DisegnaChiusura = s.chiusura ? 1 : 0;
    DisegnaApertura = s.apertura ? 1 : 0;
    PortaTestata = s.testata ? 1 : 0;
    CaricaImmagine(s.nome);
    if (!(draw && dc)) return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
    // The overlays lie on the symbol's own box, without the door pictures
    // the drawing puts beside it: a measuring pass gives that box.
    CBaseSect::DrawSimbolo(dc, l, t, r, b, false);
    // Copied now because the real drawing below goes through the base again, and the overlays
    // themselves widen RettSimbolo.
    const QRect simbolo = RettSimbolo;
    const int w = CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
    sovrapposizioni(*this, *dc, simbolo, p, s);
    // This is the base's width. Whatever the overlays add shows in RettSimbolo, not in the
    // returned value.
    return w;
}

// Builds a row of pictures outwards from one edge of the rectangle: the damper, then a grille or
// hood, then the joint. Each is scaled to the rectangle's height, which is why an empty height is
// refused. The flags must already be translated from the damper's own codes by the caller.
void CCamereMiscela::DisegnaAccessoriFrontali(const QRect& rect, CDC* pdc, CCamereMiscela* box, bool interno,
                                              bool apertura, bool giunto, bool griglia, bool cuffiaGriglia) {
    if (!pdc || !box || !Offerta || rect.height() <= 0) return;
    CDC& dc = *pdc;
    const COffer& o = *Offerta;
    const int P = Posizione;
    // Chooses the edge the row grows from. It grows to the right at the last section of the unit
    // or of a deck, and in a vertical unit for the boxes with one or two dampers; otherwise to the
    // left.
    const bool destra = P == o.GetNumSezioni() || P == o.GetUltimaPosSopra() || P == o.GetUltimaPosSotto() ||
                        (IdSezione != SezCameraMiscela3 && o.Verticale);
    const double H = rect.height(), W = rect.width();
    double xMin = destra ? rect.right() : rect.left(), xMax = xMin;
    // Each picture keeps its proportions and stands against the one before.
    double x = destra ? rect.right() : rect.left();
    // Moves x to the outer edge of the picture just drawn. Growing right from 500 at height 100, a
    // 30 by 60 picture is 50 wide, covers 500 to 550 and leaves x at 550. A picture that fails to
    // load leaves x alone, so the next one closes the gap.
    auto accoda = [&](const QString& nome) {
        const auto pic = figura(nome);
        if (!pic) return;
        const double pw = double(pic->GetWidth()) * H / pic->GetHeight();
        const double a = destra ? x : x - pw;
        pic->Draw(dc, QRect(tronca(a), rect.top(), tronca(pw), rect.height()));
        x = destra ? x + pw : x - pw;
        xMin = std::min(xMin, a);
        xMax = std::max(xMax, a + pw);
    };
    if (!apertura) {
        const auto pic = figura(QStringLiteral("salorizzontale.emf"));
        if (pic) {
            const double pw = double(pic->GetWidth()) * H / pic->GetHeight();
            const bool sinistraSempre = IdSezione == SezCameraMiscela3 && o.Verticale;
            // An internal damper stands inside the rectangle and does not move x, so the grille or
            // hood still starts at the edge. For a single-damper box growing right, with right
            // edge 500, width 200 and a picture 40 wide, it starts at 500 - 30 - 40 = 430.
            if (interno) {
                double rientro;
                if (destra && !sinistraSempre)
                    rientro = IdSezione == SezCameraMiscela ? 0.15 : 0.06;
                else if (IdSezione == SezCameraMiscela)
                    rientro = 0.06;
                else if (IdSezione == SezCameraMiscela2 && P == 1)
                    rientro = 0.1;
                else
                    rientro = o.Verticale ? 0.045 : 0.15;
                const double a =
                    destra && !sinistraSempre ? rect.right() - rientro * W - pw : rect.left() + rientro * W;
                pic->Draw(dc, QRect(tronca(a), rect.top(), tronca(pw), rect.height()));
                xMin = std::min(xMin, a);
                xMax = std::max(xMax, a + pw);
            } else if (sinistraSempre && destra) {
                // The damper goes on the left although the row grows right. x is not touched, so
                // the accessories that follow start from the right edge.
                const double a = rect.left() - pw;
                pic->Draw(dc, QRect(tronca(a), rect.top(), tronca(pw), rect.height()));
                xMin = std::min(xMin, a);
            } else {
                accoda(QStringLiteral("salorizzontale.emf"));
            }
        }
    }
    // The order of these calls is the order of the pictures from the wall outwards. No grille
    // gives a hood, a grille alone gives the grille, and a grille with cuffiaGriglia gives the
    // combined picture instead of both; the joint comes last.
    if (griglia && !cuffiaGriglia) accoda(QStringLiteral("grigliav.emf"));
    if (!griglia)
        accoda(QStringLiteral("cuffiae.emf"));
    else if (cuffiaGriglia)
        accoda(QStringLiteral("CuffiaGrige.emf"));
    if (giunto) accoda(QStringLiteral("giuntov.emf"));
    // Widens the recorded rectangle to cover the row and never narrows it. If nothing was drawn,
    // xMin and xMax are still the starting edge.
    RettSimbolo.setLeft(std::min(RettSimbolo.left(), tronca(xMin)));
    RettSimbolo.setRight(std::max(RettSimbolo.right(), tronca(xMax)));
}

// Answers 1 when the picture is to be mirrored, whatever the argument. Although const, it can also
// clear DisegnaChiusura; DrawSimbolo writes that flag again from Scegli, so the clearing lasts
// until the flag is next set there.
int CCamereMiscela::GetValoreFlag(int) const {
    const camsimbolo::Specchio s =
        camsimbolo::Specchiato(camsimbolo::PostoDi(const_cast<CCamereMiscela&>(*this)));
    if (s.togliChiusura) const_cast<CCamereMiscela*>(this)->DisegnaChiusura = 0;
    return s.specchiato ? 1 : 0;
}

// ---- Module drawing ----------------------------------------------------------------------

void CCamereMiscela::AddQuotaModulo(double x1, double x2, double y, double y2, int mode, CBaseSect* S,
                                    infoPannelliSezione* module) {
    if (!module || !S || !Offerta) return;
    // In a vertical three-damper box the dimensions go through DrawQuote and cover the linked
    // boxes alone; a call for the box's own damper adds none.
    if (IdSezione == SezCameraMiscela3 && Offerta->Verticale) {
        if (S != this) DrawQuote(x1, x2, y, y2, mode, this, S, module, false);
        return;
    }
    BuildQuoteEsecutive(x1, x2, y, y2, mode, 0, 0, S, false, module, true, false);
}

namespace {

// A damper in an end wall at x along the module: its opening from the
// damper's height place above the profile (raised by dy), its CAD object,
// and its executive dimensions in the elevation (across the height) and in
// the plan (across the width), each measured to the inner wall faces.
void DisegnaSerrandaFrontale(CCamereMiscela& c, CCamereMiscela* box, infoPannelliSezione* module, double x,
                             double dy) {
    // Needs an offer on c, which both callers check. The opening is stored as start and end along
    // the module, then start and end in height: with profile 50, height place 100, dy 0 and H 400
    // the height runs from 150 to 550.
    infoSerranda& r = box->Serranda;
    COffer& o = *c.Offerta;
    const double P = o.GetProfiloSerieUnita();
    const double y = P + TestataY(r) + dy;
    r.apertura = {x, x + o.DampDepth, y, y + r.H};
    c.AddSerrandeCad(module, box, x, false, c.Posizione);
    c.AddQuotaModulo(x, x + o.DampDepth, y, y + r.H, 1, box, module);
    const double z = P + TestataX(r);
    c.AddQuotaModulo(x, x + o.DampDepth, z, z + r.B, 4, box, module);
}

} // namespace

void CCamereMiscela::AddSerrandaModulo(CCamereMiscela* box, infoPannelliSezione* module) {
    if (!box || !module || !Offerta) return;
    infoSerranda& r = box->Serranda;
    // A damper that has not been placed yet has empty lists. It is reported and skipped, while the
    // rest of the module is still drawn.
    if (!HaPosizioni(r)) {
        qWarning("Mixing box %d: damper without positions; not drawn", Posizione);
        return;
    }
    COffer& o = *Offerta;
    const double P = o.GetProfiloSerie(-1), X = module->InizioSezione;
    const int v = box->GetValoreAccessorio(opzcam::Posizione);
    std::array<double, 4> telaio{};
    switch (v) {
    case opzcam::Sopra: {
        r.apertura[2] = 0;
        // The start along the module is the module's start plus a profile plus the damper's own
        // start: 1000 + 50 + 100 = 1150. The dimensions and the panel frame below read r.apertura
        // after this call, so the order matters.
        AddSerrandeCadRecupero(module, box, X + P + Inizio(r), false, -1, 0, Posizione);
        BuildQuoteEsecutive2(r.apertura[0], r.apertura[1], 0, 0, 1, 0, 0, box, module, false, true);
        telaio = {r.apertura[0], r.apertura[1], 0, 0};
        BuildSviluppoPannello(box, 4, telaio, 1, 0, Posizione);
        BuildQuoteEsecutive2(r.apertura[0], r.apertura[1], 0, 0, 4, 0, 0, box, module, false, true);
        break;
    }
    case opzcam::Lato:
    case opzcam::LatoOpposto: {
        // The CAD and dimension calls for a side wall run with these two lists exchanged. They are
        // exchanged back before the break; leaving in between would hand later readers a record
        // with its lists swapped.
        std::swap(QuoteRiferimento(r), QuoteLaterali(r));
        AddSerrandeCadMiscela(module, box, X + P, false, v == opzcam::LatoOpposto);
        BuildQuoteEsecutive3(r.apertura[0], 0, r.apertura[2], r.apertura[3], 1, 0, 0, box,
                             v == opzcam::LatoOpposto, false, module);
        // True for wall 3 in the numbering of ParetePerLinkata: the opposite side when the
        // inspection side is 1, the near side otherwise. The dimension line then lies outside the
        // section: with offset 100 and base 1200 it is at -100 for that wall and at 1300 for the
        // other.
        const bool lontano = (o.latoispezione == 1) == (v == opzcam::LatoOpposto);
        const double y =
            lontano ? -o.GetOffsetQuota(0, 0, 0) : o.GetBaseEsterna(Posizione) + o.GetOffsetQuota(0, 0, 0);
        BuildQuoteEsecutive3(r.apertura[0], 0, y, y, 2, 0, 0, box, v == opzcam::LatoOpposto, false, module);
        std::swap(QuoteRiferimento(r), QuoteLaterali(r));
        break;
    }
    case opzcam::Fronte: {
        double x = X;
        if (IsUltimaSezione() && Posizione != 1) x += GetLunghezza() + (GetLineaProdotto() == 2 ? 0 : 2 * P);
        DisegnaSerrandaFrontale(*this, box, module, x, 0);
        break;
    }
    default:
        break;
    }
}

// The counterpart of AddSerrandaModulo for dampers described by the linked option ids. In the
// three-damper box it also draws the main box's own damper. The offsets move the damper from the
// module's start and base, and an unplaced or unlabelled damper is skipped without a warning.
void CCamereMiscela::AddSerrandaModuloLinkata(CCamereMiscela* box, infoPannelliSezione* module,
                                              double offsetX, double offsetY) {
    if (!box || !module || !Offerta) return;
    infoSerranda& r = box->Serranda;
    if (!HaPosizioni(r) || r.testo.isEmpty()) return;
    const COffer& o = *Offerta;
    const double P = o.GetProfiloSerie(-1), X = module->InizioSezione;
    const bool verticale8 = IdSezione == SezCameraMiscela3 && o.Verticale && module->TipoModulo == 0;
    const int v = box->GetValoreAccessorio(opzcam::PosizioneL);
    std::array<double, 4> telaio{};
    switch (v) {
    case opzcam::SopraL:
        r.apertura[2] = 0;
        AddSerrandeCadRecupero(module, box, X + P + offsetX + Inizio(r), false, -1, 0, Posizione);
        BuildQuoteEsecutive2(r.apertura[0], r.apertura[1], 0, 0, 1, 0, 0, box, module, false, true);
        telaio = {r.apertura[0], r.apertura[1], 0, 0};
        BuildSviluppoPannello(box, 4, telaio, 1, 0, Posizione);
        BuildQuoteEsecutive2(r.apertura[0], r.apertura[1], 0, 0, 4, 0, 0, box, module, false, true);
        break;
    case opzcam::LatoL:
    case opzcam::LatoOppostoL: {
        // Set before the lists are exchanged and left in the record afterwards, unlike the
        // exchange, which is undone below.
        Disposizione(r) = 1;
        std::swap(QuoteRiferimento(r), QuoteLaterali(r));
        AddSerrandeCadMiscela(module, box, X + P + offsetX, false, v == opzcam::LatoOppostoL);
        // The opening is raised after the CAD object is made, so the shift reaches the dimensions
        // below and later readers of r.apertura. With offsetY 1300 and profile 50 both heights
        // rise by 1250, or by the full 1300 for arrangement 3.
        if (verticale8) {
            r.apertura[2] += offsetY;
            r.apertura[3] += offsetY;
            if (Disposizione(r) != 3) {
                r.apertura[2] -= P;
                r.apertura[3] -= P;
            }
        }
        BuildQuoteEsecutive3(r.apertura[0], 0, r.apertura[2], r.apertura[3], 1, 0, 0, box,
                             v == opzcam::LatoOppostoL, false, module);
        std::swap(QuoteRiferimento(r), QuoteLaterali(r));
        break;
    }
    case opzcam::FronteL: {
        double x = X + offsetX;
        if (IsUltimaSezione() && Posizione != 1) x += GetLunghezza() + (GetLineaProdotto() == 2 ? 0 : 2 * P);
        double dy = offsetY;
        // DisegnaSerrandaFrontale adds one profile to the height itself; taking one off here
        // cancels it, so in a vertical unit within the module height limit the damper sits at its
        // own place plus offsetY. The third box is raised further by the outer height.
        if (verticale8 && GetAltezza() <= ValoriUnita(*this).hMax) dy -= o.GetProfiloSerieUnita();
        if (box == Terza(*this) && IdSezione == SezCameraMiscela3) dy += o.GetAltezzaEsterna(99);
        DisegnaSerrandaFrontale(*this, box, module, x, dy);
        break;
    }
    default:
        break;
    }
}

// Draws this box's share of one module; a three-damper box can be split over several, and
// TipoModulo tells which part is being asked for. The dampers come first and the base completes
// the module and gives the result.
bool CCamereMiscela::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return false;
    COffer& o = *Offerta;
    const Unita u = ValoriUnita(*this);
    const double P = u.P;
    const int L = std::max(0, GetLunghezza());
    // The extents the damper figures and face accessories accumulate start
    // afresh on every drawing.
    LunghezzaAccInizio = LunghezzaAccFine = 0;
    AltezzaExtraCad = 0;
    LarghezzaExtraCad = {0, 0};
    // The pans stop a profile short where a panel division follows: length 800 with profile 50
    // gives 750.
    if (o.ESECUZIONE == 1) BuildBacinelle(module, HasDivisionePannelli(2) != 0 ? L - P : L, this);
    CCamereMiscela* c2 = Seconda(*this);
    CCamereMiscela* c3 = Terza(*this);
    switch (IdSezione) {
    case SezCameraMiscela:
        AddSerrandaModulo(this, module);
        AddOggettiModulo(module, 1, false);
        break;
    case SezCameraMiscela2:
        AddSerrandaModulo(this, module);
        if (c2) {
            // DrawSimbolo sets the end-wall flag on the main box, so the linked box takes it over
            // before its damper is drawn.
            c2->PortaTestata = PortaTestata;
            AddSerrandaModuloLinkata(c2, module, 0, 0);
        }
        AddOggettiModulo(module, 1, false);
        break;
    case SezCameraMiscela3: {
        const int parte = module->TipoModulo;
        const bool alta = GetAltezza() > u.hMax;
        if (parte == 0) {
            const double dx = L > 2400 && Posizione != 1 && !u.verticale ? -GetLunghezzaReale() : 0;
            // The first damper of slot 0. In a vertical unit within the height limit it is the
            // third box's, and the main box's follows above it further down; in a taller unit slot
            // 0 takes the main box's and the other slot the third's.
            CCamereMiscela* b = u.verticale && !alta && c3 ? c3 : this;
            AddSerrandaModuloLinkata(b, module, dx, 0);
            AddOggettiModulo(module, 1, false);
            if (c2 && c2->GetValoreAccessorio(opzcam::Ricircolo) != 538 && HaPosizioni(c2->Serranda)) {
                infoSerranda& r2 = c2->Serranda;
                if (u.verticale) {
                    const bool interna =
                        (GetValoreAccessorio(opzcam::PosizioneL) == opzcam::FronteL &&
                         GetValoreAccessorio(opzcam::ModelloSerrandaL) == 546) ||
                        (c3 && c3->GetValoreAccessorio(opzcam::PosizioneL) == opzcam::FronteL &&
                         c3->GetValoreAccessorio(opzcam::ModelloSerrandaL) == 546);
                    // Centres the recirculation damper but keeps a minimum start, larger when a
                    // front damper is internal. Length 1000 and H 400 give 300; length 500 gives
                    // 50, which is raised to 100 or 140. The result is written back into the
                    // damper record.
                    QuoteInizio(r2)[0] = std::max(interna ? 140.0 : 100.0, (L - r2.H) / 2);
                    double y = o.GetAltezzaEsterna(Posizione) + 2 * P;
                    if (!alta && u.linea == 2) y += P;
                    if (alta) y = P;
                    r2.apertura[2] = y;
                    AddSerrandeCadRecupero(module, c2, module->InizioSezione + QuoteInizio(r2)[0], false, y,
                                           0, Posizione);
                    EstensioneSopra = 0;
                } else {
                    r2.apertura[0] = 0;
                    r2.apertura[2] = Inizio(r2) + o.GetProfiloSerieUnita();
                    const double lat = o.GetOffsetQuota(0, 0, 0);
                    // Up to 2400 the damper follows the main box's own damper; beyond that it is
                    // placed from the module's start. With start 0, damper start 100, H 400,
                    // offset 100 and profile 50, x is 590 here and 620 after the next step.
                    double x = L > 2400 ? module->InizioSezione - lat
                                        : Inizio(Serranda) + module->InizioSezione + Serranda.H +
                                              (u.linea == 2 ? 0 : 190) - lat;
                    x += P - 20;
                    // The end-wall flag is put to 0 for the CAD object, the frame and the
                    // dimensions of this inner damper, then restored. An exit added before the
                    // restoring line would lose the value.
                    const unsigned char testata = c2->PortaTestata;
                    c2->PortaTestata = 0;
                    AddSerrandeCad(module, c2, x, false, Posizione);
                    r2.apertura[1] = r2.apertura[0] + r2.H;
                    AddQuotaModulo(r2.apertura[0], r2.apertura[1], r2.apertura[2], r2.apertura[3], 1, c2,
                                   module);
                    std::array<double, 4> telaio{r2.apertura[0], r2.apertura[1], 0, 0};
                    BuildSviluppoPannello(c2, 1, telaio, 1, 0, Posizione);
                    AddQuotaModulo(r2.apertura[0], r2.apertura[1], r2.apertura[2], r2.apertura[3], 4, c2,
                                   module);
                    c2->PortaTestata = testata;
                }
            }
        }
        // Draws the other outer damper. Slot 0 leaves it out when the box is too long or too high
        // for one module, since another slot then carries it.
        if (!(parte == 0 && (GetLunghezzaCustom() > 2400 || alta))) {
            CCamereMiscela* b = u.verticale && !alta ? this : c3;
            if (b && HaPosizioni(b->Serranda)) {
                const infoSerranda& rb = b->Serranda;
                double dx = u.linea == 2 ? 2 * Inizio(rb) + rb.H + P : Inizio(rb) + rb.H + 190 + P;
                if (parte == 1 && !u.verticale) dx = -module->InizioSezione;
                if (u.verticale) dx = 0;
                const double dy = parte == 0 && u.verticale ? o.GetAltezzaEsterna(Posizione) + 2 * P : 0;
                AddSerrandaModuloLinkata(b, module, dx, dy);
                const int v = b->GetValoreAccessorio(opzcam::PosizioneL);
                // A side damper that ends before the section does gets one more dimension, from
                // its end to the section's end. rb refers to the live record, so it sees the
                // opening the call above has just placed.
                const double fine = L + module->InizioSezione + (parte == 0 ? P : 0);
                if (IsLatoL(v) && rb.apertura[1] < fine) {
                    const bool lontano = (v == opzcam::LatoL && u.latoIspezione == 0) ||
                                         (v == opzcam::LatoOppostoL && u.latoIspezione == 1);
                    module->OggettiCad.AddQuotaOrizzontale(rb.apertura[3] + 50, rb.apertura[1], fine, 0,
                                                           short(Posizione), short(lontano ? 3 : 1), 0,
                                                           QString(), -1);
                }
            }
        }
        break;
    }
    default:
        break;
    }
    // The base runs last, for every section type, and its answer is the method's.
    return CBaseSect::BuildDisegnoModulo(module);
}

} // namespace zan
