// The section symbol of the unit drawing: its size from the height given and
// the picture's proportions, its place, whether it is drawn mirrored (the
// section's air runs against the list order), the door-opening and
// door-closing pictures at the ends of the runs, and the pictures stacked on
// a mixing box. A picture that failed to load draws nothing; its symbol takes
// the percentage width (at least 1).
#include "foundation/pictures/EMF.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

bool isFan(const CBaseSect* s) {
    return s && s->IdSezione == SezVentilatore;
}

// The section at a 0-based index, null outside the list (GetSezione reads
// -1 and -2 as the last and the first).
CBaseSect* sezione(const COffer& o, int index) {
    if (index < 0 || index >= o.GetNumSezioni()) return nullptr;
    return o.GetSezione(index);
}

int tipo(const COffer& o, int index) {
    const CBaseSect* s = sezione(o, index);
    return s ? s->IdSezione : -1;
}

// A box of the drawing (right and bottom exclusive) as the rectangle CEMF
// draws into; a left edge right of the right edge gives a negative width,
// which CEMF draws mirrored.
QRect rettangolo(int l, int t, int r, int b) {
    return QRect(l, t, r - l, b - t);
}

// A picture of the drawings folder, for one call; null when it did not load
// or has no size (its proportions are then undefined).
std::unique_ptr<CEMF> immagine(const QString& name) {
    auto pic = std::make_unique<CEMF>();
    if (!pic->Load(theCartellaDisegni() + name) || pic->GetWidth() <= 0 || pic->GetHeight() <= 0) {
        qWarning("Section symbol: the picture %s did not load; nothing drawn for it", qPrintable(name));
        return nullptr;
    }
    return pic;
}

int trunc(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

} // namespace

SwitchSimboli& theSwitchSimboli() {
    static SwitchSimboli s;
    return s;
}

QString& theCartellaDisegni() {
    static QString folder = QStringLiteral("disegni/");
    return folder;
}

QString NomeImmagineBase(int type) {
    switch (type) {
    case SezPlenum:
    case SezPlenumVuoto:
        // The plenum's picture by length, its equalisers and the door picture
        // in its place depend on its length and neighbours and stay with its
        // kind; the base takes the middle picture of the range.
        return QStringLiteral("vuota.emf");
    case SezCameraMiscela:
        return QStringLiteral("1Serr.emf");
    case SezFiltroCella:
        return QStringLiteral("sintetico.emf");
    case SezFiltroTasca: // with its pre-filter, the demo's choice
        return QStringLiteral("flosciapre.emf");
    case SezBatteriaFredda:
        return QStringLiteral("fredda.emf");
    case SezBatteriaCalda:
        return QStringLiteral("calda.emf");
    case SezVentilatore:
        return QStringLiteral("Vent1A.emf");
    case SezSilenziatore:
        return QStringLiteral("sl.emf");
    // The kinds whose own sections are not built yet draw the picture their
    // kind's rule gives a section without options: no drop eliminator, no
    // pump; the panel and bag filter shows its pre-filter (the plain bags
    // only when its pre-filter option says none).
    case SezBatteriaEvap:
        return QStringLiteral("ed.emf");
    case SezBatteriaCond:
        return QStringLiteral("battcond.emf");
    case SezBatteriaElettrica:
        return QStringLiteral("battElet.emf");
    case SezBatteriaRecupero:
        return QStringLiteral("freddarec.emf");
    case SezFiltroCarbone:
        return QStringLiteral("carboni.emf");
    case SezFiltroCellaTasca:
        return QStringLiteral("rigidapre.emf");
    case SezFiltroAssoluto:
        return QStringLiteral("assoluto.emf");
    case SezFiltroRotativo:
        return QStringLiteral("rotativo.emf");
    case SezMultizona:
        return QStringLiteral("multizona2.emf");
    case SezUmidifVapore:
        return QStringLiteral("vapore1000.emf");
    case SezUmidifPacco:
        return QStringLiteral("paccoperdere.emf");
    case SezUmidifUgelli:
        return QStringLiteral("ugelliperdere.emf");
    case SezIspezione:
        return QStringLiteral("ispezione.emf");
    case SezRecuperatoreStatico:
        return QStringLiteral("stat1.emf");
    case SezRecuperatoreRotativo:
        return QStringLiteral("rot1.emf");
    default:
        return {};
    }
}

bool CBaseSect::CaricaImmagine(const QString& name) {
    if (!Immagine) Immagine = std::make_shared<CEMF>();
    if (name.isEmpty()) {
        Immagine = std::make_shared<CEMF>();
        return false;
    }
    if (Immagine->Load(theCartellaDisegni() + name)) return true;
    qWarning("Section %d: the picture %s did not load", IdSezione, qPrintable(name));
    Immagine = std::make_shared<CEMF>(); // a failed picture draws nothing
    return false;
}

int CBaseSect::DrawSimbolo(CDC* dc, int L, int T, int R, int B, bool draw) {
    FlussoInverso = 0;
    const SwitchSimboli& sw = theSwitchSimboli();
    const double scale = double(ScreenDpi()) / 96.0;
    const COffer* o = Offerta;
    const int P = Posizione;
    const int split = o ? o->PosRipresa : -1; // return-split index, 0-based
    const bool stacked = o && o->Verticale;
    const bool fan = isFan(this);

    // 2. Deck: an upper-deck symbol stands above the top given.
    if (OnTop) {
        const CBaseSect* ref = o ? sezione(*o, o->GetPosDivisione()) : nullptr;
        B = T;
        const int t0 = T;
        if (ref) T = trunc(T - ref->EstensioneSopra);
        if (T == t0) T = trunc(T - 89 * scale);
        if (dc) OffsetImmagineY = dc->hasAttribDC() ? 10 : 265;
    } else if (P <= split && stacked) {
        FlussoInverso = 1;
        OffsetImmagineY = 11;
    } else {
        OffsetImmagineY = 0;
    }

    // 3. Beside: the unit's lines stand side by side from a section before this one.
    bool beside = false;
    if (o && o->PosSovrapposta != -1 && o->IsAffiancataDaPos() && o->PosSovrapposta < P - 1) {
        const CBaseSect* g = sezione(*o, o->PosSovrapposta);
        beside = g && (g->OnTop != 0) == (OnTop != 0);
    }

    // 4. Own extensions.
    T = trunc(T - EstensioneSopra);
    B = trunc(B + EstensioneSotto);

    // 5. Width. A picture that failed (aspect ratio 0) takes the percentage width.
    const double a = Immagine ? Immagine->GetAspectRatio() : 0.0;
    int w = 0;
    if (!beside && sw.inScala && R != 0) {
        w = R - L;
    } else {
        const int h = B - T + (OnTop ? 12 : 0);
        if (!sw.proporzioni) {
            w = trunc(double(PercLarghezzaSimbolo) * h / 100.0);
        } else {
            if (a > 0)
                w = beside ? trunc(h * a) : trunc(h / a);
            else
                w = trunc(double(PercLarghezzaSimbolo) * h / 100.0);
            if (w <= 0) w = 1;
        }
    }
    if (P <= split && stacked && a > 0) w = trunc((B - T) / a);

    // 6. Placement.
    if (o && o->DisegnoVersoSinistra) {
        L = R - w;
    } else if (beside) {
        T = B - w;
    } else {
        R = L + w;
        if (OnTop && o && o->GetPosDivisione() + 1 >= P) {
            R = L;
            L = L - w;
        }
    }

    // 7. Mirror rules, each overwriting the flag.
    bool flag = FlussoInverso != 0;
    if (o) {
        const int n = o->GetNumSezioni();
        if (o->HasSezioniSopra() && split != -1) {
            const int k = tipo(*o, split);
            const bool K = k == SezRecuperatoreRotativo || k == SezCameraMiscela3;
            for (int i = 0; i <= n; ++i) {
                const CBaseSect* x = sezione(*o, i);
                if (!x || !x->OnTop || !isFan(x)) continue;
                const bool rev = x->InvertiVentilatore != 0 && !fan;
                if (K) {
                    if (OnTop) flag = !rev;
                } else {
                    const int px = x->Posizione;
                    if (px < split && ((OnTop && P < split) || (!OnTop && P > split))) flag = rev;
                    if (px > split && ((OnTop && P > split) || (!OnTop && P < split))) flag = !rev;
                }
            }
        }
        const bool K2 = split != -1 && tipo(*o, split) == SezRecuperatoreStatico;
        for (int i = 0; i < n && !fan; ++i) {
            const CBaseSect* x = sezione(*o, i);
            if (!x || x->OnTop || !isFan(x) || x->InvertiVentilatore == 0) continue;
            if (K2) {
                const int px = x->Posizione;
                if (px < split && ((!OnTop && P < split) || (OnTop && P > split))) flag = true;
                if (px > split && ((OnTop && P < split) || (!OnTop && P > split))) flag = true;
            } else if (!OnTop) {
                flag = true;
            }
        }
        if (o->HasSezioniSopra() && o->HasRipresa()) flag = OnTop != 0;
        if (OnTop && split == -1 && !fan) {
            for (int i = 0; i <= n; ++i) {
                const CBaseSect* x = sezione(*o, i);
                if (x && x->OnTop && isFan(x) && x->InvertiVentilatore != 0) {
                    flag = true;
                    break;
                }
            }
        }
    }
    // 8. The kinds have the last word.
    FlussoInverso = GetValoreFlag(flag ? 1 : 0) ? 1 : 0;

    // 9. The section at the return split is never mirrored.
    const bool mirrored = P != split + 1 && FlussoInverso;
    if (P == split + 1) FlussoInverso = 0;
    if (mirrored) {
        const int l = L;
        L = l + w;
        R = l - 1;
    }
    // 10. Draw.
    if (draw && dc && Immagine && Immagine->isLoaded())
        Immagine->Draw(*dc, rettangolo(L, T, R, B), 0, OffsetImmagineY);
    // 11. The recorded box is the plain one.
    if (mirrored) {
        const int l = L;
        L = R + 1;
        R = l;
    }
    RettSimbolo.setCoords(L, T, R, B);
    // 12. Door pictures.
    if (draw) {
        DrawApertura(dc, L, T, R, B, true);
        DrawChiusura(dc, L, T, R, B, true);
    }
    // 13. Width used.
    if (mirrored && OnTop && P <= split) return R - RettSimbolo.left();
    return RettSimbolo.right() - L;
}

bool CBaseSect::DrawApertura(CDC* dc, int L, int T, int R, int B, bool draw) {
    if (!DisegnaApertura || !Offerta || Offerta->GetNumSezioni() == 0) return false;
    const COffer& o = *Offerta;
    const int P = Posizione, N = o.GetNumSezioni();
    const bool stacked = o.Verticale;
    bool applies = (P == 1 && !stacked) || (P == o.GetPrimaSottoRipresa() + 1 && !stacked) ||
                   (P > 1 && tipo(o, P - 2) == SezRecuperatoreRotativo && stacked) ||
                   (P < N && tipo(o, P) == SezRecuperatoreRotativo && stacked);
    if (OnTop && (P <= o.GetPosDivisione() || o.PosRipresa == -1))
        applies = P == o.GetPrimaSopraRipresa() + 1;
    if (!dc || !applies) return applies;
    const auto pic = immagine(QStringLiteral("apre.emf"));
    if (!pic) return applies;
    R = L;
    T = trunc(T + EstensioneSopra);
    L = trunc(L - double(pic->GetWidth()) * (B - T) / pic->GetHeight());
    RettSimbolo.setLeft(L);
    if (draw) pic->Draw(*dc, rettangolo(L, T, R, B), 0, OffsetImmagineY);
    return applies;
}

void CBaseSect::DrawChiusura(CDC* dc, int L, int T, int R, int B, bool draw) {
    if (!Offerta) return;
    const COffer& o = *Offerta;
    const int P = Posizione, N = o.GetNumSezioni();
    const bool stacked = o.Verticale, fan = isFan(this);
    const int upAfter = o.GetUltimaSopraMandata(), lowAfter = o.GetUltimaSottoMandata();
    bool applies = P == N || (P == N - 1 && fan) || (P == 1 && stacked);
    applies = applies || P == upAfter + 1 || P == lowAfter + 1;
    applies = applies || (fan && (P == upAfter || P == lowAfter));
    applies = applies || (fan && P == o.GetUltimaSopraRipresa() && o.HasRipresa());
    applies = applies || IsUltimaSezione();
    applies =
        applies ||
        (P < N && (IdSezione == SezRecuperatoreStatico || IdSezione == SezRecuperatoreRotativo) && !stacked);
    if (o.PosRipresa == -1)
        applies = applies || P == o.GetUltimaSottoRipresa() + 1 || P == o.GetUltimaSopraRipresa() + 1;
    if (OnTop) {
        if (o.PosRipresa != -1) applies = applies && P > o.GetPosDivisione();
        EstensioneSopra = 0;
    }
    if (!DisegnaChiusura || !applies || !dc) return;
    const auto pic = immagine(QStringLiteral("chiude.emf"));
    if (!pic) return;
    L = R;
    T = trunc(T + EstensioneSopra);
    R = trunc(L + double(pic->GetWidth()) * 1.1 * (B - T) / pic->GetHeight());
    RettSimbolo.setRight(R);
    if (draw) pic->Draw(*dc, rettangolo(L, T, R, B), 0, OffsetImmagineY);
}

void CBaseSect::DrawCuffie(double x1, double x2, double bottom, double top, CDC* dc, CBaseSect* deciding,
                           bool raised, bool noRise, bool junction, bool grille) {
    if (!dc) return;
    const double w0 = std::abs(x2 - x1);
    const int m = trunc(w0);
    x1 += 0.1 * w0;
    const bool shorter =
        IsUltimaSezione() || (Posizione == 1 && Offerta && Offerta->PosRipresa >= 1 && Offerta->Verticale);
    x2 = x1 + (shorter ? 0.68 : 0.78) * m;
    double t = top, b = bottom;
    (void)b;
    if (!noRise && deciding) {
        bool rise = false;
        switch (deciding->IdSezione) {
        case SezCameraMiscela3:
        case SezCameraMiscela2:
            rise = deciding->GetValoreAccessorio(37) != 535;
            break;
        case SezCameraMiscela:
            rise = deciding->GetValoreAccessorio(21) != 52 || deciding->GetValoreAccessorio(37) != 535;
            break;
        case SezSerrandaRecupero:
            rise = deciding->GetValoreAccessorio(197) != 541;
            break;
        default:
            break;
        }
        if (rise) {
            if (const auto pic = immagine(QStringLiteral("salverticale.emf"))) {
                const double w = x2 - x1;
                const bool lowerUnstacked = !OnTop && !(Offerta && Offerta->Verticale);
                const double y = raised ? top + w * (lowerUnstacked ? 0.39 : 0.405) : top + w * 0.0325;
                const double hh = double(pic->GetHeight()) * w / pic->GetWidth();
                pic->Draw(*dc, rettangolo(trunc(x1), trunc(y - hh), trunc(x2), trunc(y)), 0, 0);
                t = y - hh;
                b = y;
            }
        }
    }
    if (raised) {
        t = top;
        b = bottom;
    }
    const auto stack = [&](const char* name) {
        if (const auto pic = immagine(QString::fromLatin1(name))) {
            const double hh = double(pic->GetHeight()) * m / pic->GetWidth();
            pic->Draw(*dc, rettangolo(trunc(x1), trunc(t - hh), trunc(x2), trunc(t)), 0, 0);
            t -= hh;
        }
    };
    if (grille) stack("grigliae.emf");
    if (junction) stack("giuntoh.emf");
}

QRect DisegnaSimboliUnita(COffer& offer, CDC* dc, int left, int top, int bottom, bool draw) {
    const int n = offer.GetNumSezioni();
    if (n == 0) return {};
    // The return part of the upper deck is drawn leftwards: it starts at the
    // right end of its run, found by a measuring pass. With a context the
    // door pictures beside its symbols take their room in the run too.
    int upperLeftward = 0;
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = offer.GetSezione(i);
        if (!s->OnTop || offer.GetPosDivisione() + 1 < s->GetPosizione()) continue;
        upperLeftward += s->DrawSimbolo(nullptr, 0, top, 0, bottom, false);
        if (!dc) continue;
        const QRect m = s->RettSimbolo;
        s->DrawApertura(dc, m.left(), m.top(), m.right(), m.bottom(), false);
        s->DrawChiusura(dc, m.left(), m.top(), m.right(), m.bottom(), false);
        upperLeftward += (m.left() - s->RettSimbolo.left()) + (s->RettSimbolo.right() - m.right());
    }
    int xLower = left, xUpperLeft = left + upperLeftward, xUpper = left + upperLeftward;
    QRect bounds;
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = offer.GetSezione(i);
        const bool leftward = s->OnTop && offer.GetPosDivisione() + 1 >= s->GetPosizione();
        int& x = !s->OnTop ? xLower : leftward ? xUpperLeft : xUpper;
        // A door picture placed beside the symbol must not cover the
        // section before it: the box moves by the picture's width.
        if (dc) {
            s->DrawSimbolo(nullptr, x, top, 0, bottom, false);
            const QRect m = s->RettSimbolo;
            if (leftward) {
                s->DrawChiusura(dc, m.left(), m.top(), m.right(), m.bottom(), false);
                x -= s->RettSimbolo.right() - m.right();
            } else {
                s->DrawApertura(dc, m.left(), m.top(), m.right(), m.bottom(), false);
                x += m.left() - s->RettSimbolo.left();
            }
        }
        s->DrawSimbolo(dc, x, top, 0, bottom, draw);
        const QRect& r = s->RettSimbolo;
        x = leftward ? r.left() : r.right();
        const QRect box = QRect(QPoint(std::min(r.left(), r.right()), r.top()),
                                QPoint(std::max(r.left(), r.right()), r.bottom()));
        bounds = bounds.isNull() ? box : bounds.united(box);
    }
    return bounds;
}

} // namespace zan
