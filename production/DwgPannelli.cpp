// The wall panels of a module face: omega profiles, joint lines and the
// panel dimension chains.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QPointF>
#include <algorithm>
#include <optional>

namespace zan {

namespace {

// A division element of a wall as the panel drawing reads it.
struct Elemento {
    // For a boundary element s runs along the face (a + s is compared with the face's end); for
    // the others it runs across (b + s is compared with the roof height).
    double a, b, s, t; // along, across, size, profile position (0 none)
    bool bordo;        // a panel boundary stands at this element
    int link1, link2;  // other elements of the wall (-1 none)
    bool linea;        // the joint is drawn as a line, not as an omega block
    bool porta;        // door element
    int sottoPorta;    // door sub-flag
    int tipo;          // element kind
    bool legato;       // link flag: the elements linked to it get no dimension
};

// The initialiser fills Elemento by position, and the names cross over: bordo comes from
// ORIZZONTALE, while linea comes from the record's own bordo. Reordering the fields of Elemento
// would mix them up without a compile error.
Elemento Leggi(const infoOmega& o) {
    // The boundary elements are the profiles along the face; an edge element
    // (no profile width) has its joint drawn as a line.
    return {o.POSXOMEGA,    o.POSYOMEGA, o.LUNGHEZZA, o.offset,       o.ORIZZONTALE, o.pannelloPrima,
            o.pannelloDopo, o.bordo,     o.ESCLUDI,   int(o.VISIBLE), o.TIPOPROFILO, o.Marcato != 0};
}

// The values 0 and 2 of k belong to neither this group nor Pianta; the boundary pass handles them
// in branches of their own.
bool Alzato(int k) {
    return k == 1 || k == 3;
}
bool Pianta(int k) {
    return k == 4 || k == 5;
}

} // namespace

// With a 60 and spessore 2 the name is OM6045, with spessore 1 it is OM6025; serie 6 and linea 2
// turn the first into OM6045TTQZA.
QString CDisegnoProduzione::ComponiNomeBloccoOmega(int a, int spessore, int serie, int linea) {
    const int b = a == 60 && spessore != 1 ? 45 : 25;
    QString nome = QStringLiteral("OM%1%2").arg(a).arg(b);
    if (serie == 6 || serie == 7) nome += QStringLiteral("TT");
    if (linea == 2) nome += QStringLiteral("QZA");
    return nome;
}

QString CDisegnoProduzione::GetNomeBloccoOmega(int, int, double profilo, int spessore, short serie) {
    // A profile of -1 gives the number 0 here, whereas NomeBloccoOmega replaces -1 with the unit's
    // series profile. Fractions are cut off in both.
    return ComponiNomeBloccoOmega(profilo != -1 ? int(profilo) : 0, spessore, serie, GetLineaProdotto());
}

QString CDisegnoProduzione::NomeBloccoOmega(double profilo) const {
    const COffer* o = Offerta();
    if (!o) return GetNomeBloccoOmega(0, 0, profilo, 0, 0);
    const int a = profilo != -1 ? int(profilo) : o->GetProfiloSerie();
    return ComponiNomeBloccoOmega(a, o->SpessorePannelli, o->Serie, GetLineaProdotto());
}

void CDisegnoProduzione::DrawPannelliParete(int w, unsigned char passata, double x0, infoPannelliSezione& M,
                                            double angolo, double Y, int k, double X2, double Y2) {
    // A failing server call (a layer the drawing lacks, ...) ends this face
    // only; the user is told and the view goes on with the next one.
    try {
        // What the face had drawn before the error stays in the drawing. Exceptions of other types
        // pass through to the caller.
        DisegnaPannelliParete(w, passata, x0, M, angolo, Y, k, X2, Y2);
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), e.chiamata);
    }
}

// The face is drawn in two passes over the same list: passata 1 draws the boundary elements, any
// other value draws the remaining elements, the dimension chain and its closing piece. The chain
// hangs on marca, the point where the next dimension starts, so the elements must be visited in
// list order.
void CDisegnoProduzione::DisegnaPannelliParete(int w, unsigned char passata, double x0,
                                               infoPannelliSezione& M, double angolo, double Y, int k,
                                               double X2, double Y2) {
    COffer* o = Offerta();
    if (!o) return;
    const infoPareteSezione* parete = M.GetParete(w);
    if (!parete) return;

    const double P = o->GetProfiloSerie();
    // A module value above -1 wins, 0 included; otherwise the unit's profile P is used. Both sizes
    // stay in play below: the chain starts from p, the elements are placed from P.
    const double p = M.OffsetTelaio > -1 ? M.OffsetTelaio : P;
    const double om = M.LarghezzaOmega > -1 ? M.LarghezzaOmega : P;
    const double L = M.LunghezzaInterna, H = M.AltezzaModulo, W = M.BaseModulo;
    const double Yp = Y + Y2, S0 = x0 + p;
    const bool girata = o->VisteScambiate != 0;
    const bool verticale = o->Verticale != 0;
    const bool sopraUnita = verticale || o->HasSezioniSopra();
    const bool onTop = M.OnTopModulo != 0, latoA = M.LatoRipresa != 0, latoB = M.ConSezioneRipresa != 0;
    const double A = o->TolleranzaQuoteDisegno;
    const double spessore = o->GetSpessorePareti(-1);
    const bool costruzione20 = o->Costruzione == 20;
    const bool affiancata = o->IsAffiancataDaPos();
    const bool video = m_bDisegnoVideo;
    auto pannelliPar = [this] {
        return m_ctx.profile
                   ? m_ctx.profile->GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0)
                   : 0;
    };

    // On a mirrored module the chain runs backwards, except on faces 0 and 2. With x0 0, p 60 and
    // L 1000 it starts at 1060 and the closing dimension ends at 60.
    const bool specchiato = o->CheckModuloMiscelaVerticale(M, w <= 3 ? 4 : 1);
    double marca = specchiato && w != 0 && w != 2 ? S0 + L : S0;

    // The compartment module is the first of the compartment modules at the
    // end of the list; the widest of them is noted for the connection side.
    bool vano = false;
    // At most one of the two is filled, largo0 when the connection side is 0 and largo1 otherwise.
    // An empty one means that the chain on its side is not moved.
    std::optional<double> largo0, largo1;
    const int nVano = o->GetNumModuliVanoTecnico();
    if (o->VanoTecnico != 0 && nVano > 0) {
        const size_t primo = o->Moduli.size() - size_t(nVano);
        // The test compares addresses, so M has to be the element of the offer's own module list;
        // a copy would never count as the compartment.
        vano = &M == &o->Moduli[primo];
        std::optional<double>& largo = o->GetLatoAttacchi() == 0 ? largo0 : largo1;
        for (size_t i = primo; i < o->Moduli.size(); ++i)
            largo = std::max(largo.value_or(o->Moduli[i].BaseModulo), o->Moduli[i].BaseModulo);
    }

    // The sections' drawing marks.
    double M1 = 0, M2 = 0, m = 0;
    // M1 and M2 take the largest mark of all sections. For m a vertical unit counts less: the
    // sections before PosRipresa (all when it is negative) if the module is on top or has latoA,
    // otherwise just the module's own sections, added by the next loop.
    for (int i = 0; i < o->GetNumSezioni(); ++i)
        if (const CBaseSect* s = o->GetSezione(i)) {
            M1 = std::max(M1, s->GetQuotaDisegno());
            M2 = std::max(M2, s->GetQuotaDisegnoExtra());
            if (!verticale || ((onTop || latoA) && (o->PosRipresa < 0 || i < o->PosRipresa)))
                m = std::max(m, s->GetQuotaDisegno());
        }
    if (verticale && !onTop && !latoA)
        for (const CBaseSect* s : M.Sezioni)
            if (s) m = std::max(m, s->GetQuotaDisegno());
    // Without marks m stays 0 and the chain gets no tolerance either.
    if (m > 0) m += A;

    // The panel height limit, when not set (0 or less), is the tallest
    // transport module: every split module then gets its roof chain.
    const double limite = o->LimiteAltezzaPannelli > 0 ? o->LimiteAltezzaPannelli : o->AltezzaMaxMonoblocco;
    // Both switches must be true for a dimension to be drawn, but they do not stop the profiles,
    // the joints or the moves of marca.
    bool D1 = true, D2 = true;
    if (w == 4 && Alzato(k)) D1 = onTop || (verticale && latoB && M.TipoModulo == 0 && H <= limite);
    if (w == 5 && Alzato(k) && sopraUnita) D2 = !(onTop || (latoA && verticale));

    // The module's profile size, already falling back to the unit's.
    const QString blocco = NomeBloccoOmega(p);
    // If the drawing has neither layer the pointer stays null and giunto draws nothing, while
    // omega still names the layer OMEGA for its blocks.
    CadLayer* layerGiunti = nullptr;
    if (m_pLayers) {
        if (auto l = m_pLayers->Item(QStringLiteral("OMEGA")))
            layerGiunti = *l;
        else if (auto l2 = m_pLayers->Item(QStringLiteral("profili")))
            layerGiunti = *l2;
    }
    const QString layerQuote = QStringLiteral("QUOTEPANNELLI");

    auto omega = [&](double x, double y) {
        Inserimento ins;
        ins.blocco = blocco;
        ins.x = x;
        ins.y = y;
        ins.rotazione = angolo;
        ins.layer = QStringLiteral("OMEGA");
        InsertBlockAnchored(ins, w);
    };
    auto giunto = [&](double x1, double y1, double x2, double y2) {
        if (!layerGiunti) return;
        SetPenColor(layerGiunti->AddLine(QPointF(x1, y1), QPointF(x2, y2)), -3);
    };
    // Draws from marca to x2 at one height and leaves marca where it is: each caller moves the
    // mark itself, because some elements move it without getting a dimension.
    auto quota = [&](double x2, double h, int lato) {
        AddQuotaOrizzontale(marca, h, x2, h, lato, 0, layerQuote);
    };
    // The base-frame allowance below the floor face's dimensions.
    const double d = onTop && !girata ? 0 : o->GetAltezzaBasamento(0) + 200;
    const double altezzaUnita = o->GetAltezzaDouble(99);
    // The 300 rise of the roof face's dimensions on the screen drawing.
    auto alzaTetto = [&](double h) {
        if (w == 4 && Alzato(k) && video &&
            (onTop || (latoB && (!girata || Yp > 0) && (M.Sezioni.size() <= 1 || onTop) && sopraUnita)))
            return h + 300;
        return h;
    };
    // The gap between the compartment and the chains moved past it: four
    // mark allowances, and never less than one dimension pitch (with no
    // allowance the chain would lie on the compartment's outer edge).
    const double spazioVano = std::max(4 * A, o->PassoQuote);
    // The lowering of face 1 and raising of face 3 in the plan chains.
    auto correggiPianta = [&](double y) {
        // When the chain moves past the compartment, c1 is subtracted once and given back, so the
        // section marks do not count twice. With A 50, M1 100, p 60, widest module 800 and gap
        // 200, y 0 becomes -150 and then -150 - 1020 = -1170. Face 3 does the same upwards with
        // M2.
        const double c1 = Pianta(k) && !vano ? M1 : 0;
        const bool spostaVano = o->VanoTecnico != 0 && !onTop && !vano && Yp == 0 && !(verticale && latoA);
        if (w == 1) {
            y -= A + c1;
            if (o->ImpostazioneTolleranza == 1) y -= A;
            if (girata && k != 4) y -= A;
            if (spostaVano && largo1) y -= 2 * p + *largo1 + spazioVano - c1;
        } else if (w == 3) {
            if (Pianta(k)) y += M2;
            if (spostaVano && largo0) y += 2 * p + *largo0 + spazioVano - (Pianta(k) ? M2 : 0);
        }
        return y;
    };

    const CSortingArray<infoOmega>& lista = parete->Omega;
    const int n = lista.GetSize();
    for (int i = 0; i < n; ++i) {
        const Elemento e = Leggi(lista[i]);
        // An offset of 0 means no profile position, so P is added just to a real one. Face 2 then
        // takes the position back by the module's length.
        double tp = e.t != 0 ? e.t + P : 0;
        if (w == 2 && tp > 0) tp -= 2 * P + L - p;
        // Skipped elements do not move marca, so the next dimension spans them.
        if (e.tipo == 2 || (e.porta && e.sottoPorta == 0 && e.tipo < 3)) continue;
        // The flag is read from the element that link1 points to, not from this one. An index
        // outside the list counts as no link.
        const bool legato = e.link1 >= 0 && e.link1 < n && Leggi(lista[e.link1]).legato;

        if (passata == 1) {
            if (!e.bordo) continue;
            double x = x0 + tp + (w == 2 ? P : 0), y = e.b + p + om / 2;
            if (k == 0 || k == 2) {
                const double esterna = o->GetBaseEsterna(99);
                // c centres the module on the unit in view 0: W 800 in an outer width of 1000
                // gives c -100, and faces 1 and 3 both shift right by 100.
                const double Wm = W > 0 ? W : esterna, c = (W - esterna) / 2;
                if (w == 1) {
                    if (k == 0) x = p + Wm + X2 - c;
                    y = e.linea ? e.b + p + om / 2 : e.b + p - 20;
                } else if (w == 3) {
                    x = k == 0 ? X2 - c : W + x0 + p + X2;
                    y = e.linea ? e.b + p + om / 2 : e.b + 2 * p;
                } else {
                    // View 2 measures the across position from the left and view 0 from the right,
                    // so the same element appears mirrored between them.
                    if (k == 2)
                        x = x0 + e.b + P - 20 - c;
                    else
                        x = W - e.b + P - 20 - om + X2 - (girata ? 0 : c);
                    if (e.linea) x += 20;
                    y = w == 5 ? 0 : H;
                }
            }
            // In these views the boundaries run along the line of sight or repeat over the face,
            // so a block is inserted just for the element at one end: at 0, or ending exactly at L
            // or W. Other combinations insert every block.
            if (!e.linea) {
                bool inserisci = true;
                if ((w == 4 || w == 5) && k == 0)
                    inserisci = e.a == 0;
                else if (w == 1 && k == 2)
                    inserisci = e.a + e.s == L;
                else if (w == 2 && k == 1)
                    inserisci = e.a == 0;
                else if (w == 2 && k == 3)
                    inserisci = e.a + e.s == W;
                else if (w == 0 && k == 3)
                    inserisci = e.a == 0;
                if (inserisci) omega(x, y + Yp);
            } else if (pannelliPar() == 0) {
                if ((k == 0 || k == 2) && w > 3) {
                    if (w == 4) {
                        if (k != 0 || e.a == 0) giunto(x, H + Yp, x, H - P + Yp);
                    } else {
                        giunto(x, y + P + Yp, x, y + Yp);
                    }
                } else {
                    // Takes back the P that was added to x for face 2, which is meant for blocks
                    // and not for lines.
                    if (w == 2 && k != 0 && k != 2) x -= P;
                    bool traccia = true;
                    // At Yp 0 just the boundaries reaching the far end of the unit's width are
                    // traced, above it just those starting at 0 or before.
                    if (k == 1 && girata && w == 0) {
                        if (Yp == 0)
                            traccia = e.a + e.s >= o->GetLarghezzaUta() - 2 * P;
                        else if (Yp > 0)
                            traccia = e.a <= 0;
                    }
                    if (traccia) giunto(x, y + Yp - om / 2, x + P, y + Yp - om / 2);
                }
            }
            continue;
        }

        // Dimension pass.
        if (e.bordo) {
            const double xb = e.a + x0 + P;
            // In plan a boundary gets no dimension; on faces above 3 it still becomes the start of
            // the next one.
            if (D2 && Pianta(k)) {
                if (w > 3) marca = xb;
                continue;
            }
            // On the roof and floor in views 1 and 3 a boundary neither gets a dimension nor moves
            // the mark, so the chain runs across it. Elsewhere a linked boundary loses its
            // dimension but still moves the mark.
            const bool fermo = (w == 4 || w == 5) && Alzato(k);
            if (D1 && D2 && !legato && !fermo) {
                double h = w <= 4 ? H + Yp + m + 350 : w == 5 ? Yp - P - 50 - d : Yp;
                if (e.linea) {
                    if (Alzato(k) && w != 4) h += P;
                    if (w == 5) h -= P;
                }
                quota(xb, h, w == 4 || w > 5 ? 4 : 3);
            }
            if (!fermo) marca = xb;
            continue;
        }

        const double tipo7 = e.tipo == 7 ? 25 : 0;
        if (w >= 4) {
            double y = w == 5 ? Yp : H + Yp;
            // Floor elements of kind 1 and up, and those of faces above 5, stand at their own
            // height b. Kinds 15, 16 and 19 are held at the base line in views 1 and 3.
            if ((w == 5 && e.tipo >= 1) || w > 5)
                y = Alzato(k) && (e.tipo == 15 || e.tipo == 16 || e.tipo == 19) ? Yp : e.b + Yp;
            if (w == 5 && k == 1 && e.tipo == 9) {
                if (girata) y = Yp;
                y -= 15;
            }
            // The block's insertion point lies 20 before the profile. With L 1000, x0 0, P and om
            // 60 and a 400, x is 440 and the profile covers 460 to 520; mirrored, x is 580 and it
            // covers 600 to 660. The offset tp counts only when not mirrored.
            double x = specchiato ? L + x0 - e.a - om - 20 + P - tipo7 + (e.linea ? om : 0)
                                  : e.a + x0 - 20 + P + tp - tipo7;
            if ((w == 4 || w == 5) && e.b > 0 && e.tipo == 0) continue;

            double yq = y; // the joint line's start, the dimension's base
            bool laterale = false;
            // A line element of kind 3 or more is still inserted as a block. For the lines,
            // construction 20 on the roof draws from spessore / 2 - 5 above y down to y: with
            // spessore 50, from y + 20 to y.
            if (e.linea) {
                if (e.tipo < 3) {
                    double q = P;
                    yq = w != 4 ? y + P : y;
                    if (costruzione20 && w == 4) {
                        q = spessore / 2 - 5;
                        yq = y + q;
                    }
                    giunto(x + 20, yq, x + 20, yq - q);
                } else {
                    omega(x, y);
                }
            } else {
                if (e.porta && e.sottoPorta == 1 && e.tipo == 0) x -= om - 20;
                if (affiancata) {
                    // Inserted across the face; its dimension and mark are not drawn.
                    omega(w == 4 ? 0 : H, x);
                    // Keeps this element out of the chain: no dimension is drawn and marca stays.
                    laterale = true;
                } else {
                    omega(x, y);
                }
            }

            const bool quotabile = e.tipo < 3 || e.tipo == 12;
            if (!laterale && D1 && D2 && quotabile && (e.sottoPorta == 0 || (e.sottoPorta > 0 && !e.porta)) &&
                !legato) {
                double c = yq;
                if (w == 4 && costruzione20) c += spessore / 2 - 5;
                double h = w == 5 ? c - P - 50 - d : c + m + 350;
                // The 350 clearance holds while the chain stays within 350 of the unit's height.
                // For a unit of 2000 and c 2000, m 0 gives 2350 and is kept; m 100 gives 2450, so
                // h falls back to c + m = 2100.
                if (w == 4 && Alzato(k) && !(Yp <= 0 && h <= altezzaUnita + 350)) h = c + m;
                if (w > 5) h = Yp;
                if (e.linea) {
                    if (Alzato(k) && w != 4) h += P;
                    if (w == 5) h -= P;
                }
                h = alzaTetto(h);
                if (specchiato) x += om;
                if (w == 4 && Alzato(k)) {
                    // A unit continued side by side has no roof chain here.
                    if (!affiancata) quota(x + 20, h, 4);
                } else {
                    // On the floor face, where d includes 200, the raise cancels that 200 and
                    // brings the chain nearer to the unit. It is left out when the dimensions are
                    // hidden.
                    if (Alzato(k) && video) {
                        if (o->PosRipresa != -1)
                            h -= 200;
                        else if (!m_bQuoteNascoste)
                            h += 200;
                    }
                    quota(x + 20, h, w == 4 || w == 6 ? 4 : 3);
                }
            }
            // The next dimension starts behind the profile, so its width is left out of the chain:
            // in the unmirrored example above one dimension ends at 460 and the next starts at
            // 520. A line has no width and the mark stays on it.
            if (!laterale && quotabile && !(e.porta && e.sottoPorta != 0))
                marca = e.linea ? x + 20 : specchiato ? x + 20 - om : x + 20 + om;
            continue;
        }

        // Faces 0 to 3, seen from above or below.
        double y = w == 1 ? Yp : W + Yp + 2 * P;
        if (w == 3 && girata && Yp > 0 && k < 4) y = H + Yp + 2 * P;
        double x = specchiato ? L + x0 - e.a - om - 20 + P + (e.linea ? om : 0) : e.a + x0 - 20 + P + tp;
        // Faces 0 and 2 run across the width in plan, so a becomes a y position. Face 0 counts
        // from the far side: with W 1000, P and om 60 and a 300, v is 730 on either branch,
        // against 390 on face 2. A module without a width uses the unit's.
        const bool testata = (w == 0 || w == 2) && Pianta(k);
        if (testata) {
            double v = e.a + P + om / 2;
            if (w == 0 && girata)
                v = W + 2 * P - v;
            else if (w == 0) {
                const double Wb = W > 0 ? W + P : o->GetBaseConPareti(99) - P;
                v = Wb - e.a - om / 2;
            }
            if (e.linea) {
                x = x0;
                v += om + P;
            } else {
                x = x0 + tp + (w == 2 ? P : 0);
            }
            y = v + Yp;
        }
        // From above an element shows if it reaches the roof: with H 2000 and P 60 the limit is
        // 1880, so one from 0 to 1900 is drawn and one from 0 to 900 is not. From below it must
        // start at 0.
        double cD = H - 2 * P;
        bool F = true;
        if ((k == 4 || o->ModoContorno == 1) && Yp == 0) {
            // With something above the module the limit is the unit's outer height, and F also
            // asks that the element starts below it.
            if (sopraUnita || latoB || o->ModoContorno == 1) cD = o->GetAltezzaEsterna(99);
            F = cD > e.b;
        }
        const bool visibile =
            D1 && D2 && (((k == 4 || (Alzato(k) && girata)) && e.b + e.s >= cD && F) || (k == 5 && e.b == 0));
        if (!visibile) continue;

        if (e.linea) {
            if (Alzato(k) || ((w == 1 || w == 3) && Pianta(k))) {
                double z;
                if (w == 1)
                    z = y;
                else if (vano)
                    z = y - P;
                else if (girata)
                    z = (k > 3 ? o->GetBaseConPareti(99) : o->GetAltezzaConPareti(99)) - P + Yp;
                else
                    z = o->GetBaseConPareti(99) - P + Yp;
                giunto(x + 20, z, x + 20, z + P);
            } else if (testata && pannelliPar() == 0) {
                // Removes the om + P added to v for lines and goes to the profile's edge: in the
                // example above z is 760 on face 0 and 360 on face 2, before Yp.
                const double z = w == 0 ? y - om - P + om / 2 : y - om - P - om / 2;
                giunto(x, z, x + P, z);
            }
        } else {
            omega(x, y);
        }

        // From here on y serves only the dimension; the profile or joint is already drawn.
        if (e.linea && w != 1) y += P;
        y = correggiPianta(y);
        if (testata) continue;
        if (!legato) {
            if (specchiato) x += om;
            quota(x + 20, y, w == 3 ? 4 : 3);
        }
        if (w == 1 || w == 3) marca = e.linea ? x + 20 : specchiato ? x + 20 - om : x + 20 + om;
    }
    if (passata == 1) return;

    // The closing dimension from the last mark to the face's end.
    std::optional<Elemento> u, v;
    if (n > 0) {
        // Looks for the last element that is not a boundary; if the list holds nothing but
        // boundaries, the first one is taken. An empty list leaves u and v empty, and the closing
        // dimension can still span the whole face.
        int iu = n - 1;
        if (Leggi(lista[iu]).bordo) {
            iu = 0;
            for (int j = n - 2; j >= 0; --j)
                if (!Leggi(lista[j]).bordo) {
                    iu = j;
                    break;
                }
        }
        u = Leggi(lista[iu]);
        // A missing or out-of-range link falls back to the first element, whose flag then decides
        // whether the closing dimension is dropped.
        v = u->link2 >= 0 && u->link2 < n ? Leggi(lista[u->link2]) : Leggi(lista[0]);
    }
    const bool vLegato = v && v->legato;
    // Faces above 5 count as closed without a lookup, so LatiChiusi is indexed by 0 to 5 at most.
    const bool chiusa = w > 5 || M.LatiChiusi[w] != 0;

    if (w >= 4 && (Alzato(k) || (girata && Pianta(k)))) {
        // Repeats the height rules of the element loop with u as the reference, so that the
        // closing piece lies in line with the chain. A change to one has to be made in the other.
        double g = Yp;
        if (w == 4)
            g = H + Yp;
        else if (w == 5)
            g = u && u->tipo >= 1 && !u->bordo && !girata ? u->b + Yp : Yp;
        else
            g = (u ? u->b : 0) + Yp;
        const bool lineaU = u && u->linea;
        if (w != 4 && lineaU && !u->bordo && u->tipo < 3) g += P;
        if (costruzione20 && w == 4) g += spessore / 2 - 5;
        double h = w == 5 ? g - P - 50 - d : g + m + 350;
        if (Alzato(k) && lineaU && w != 4) h += P;
        if (w == 4 && Alzato(k) && !(Yp <= 0 && h <= altezzaUnita + 350)) h = g + m;
        if (w > 5) h = Yp;
        if (w == 5 && lineaU) h -= P;
        h = alzaTetto(h);
        const double xe = specchiato ? S0 : S0 + (w > 5 ? parete->LunghezzaParete : L);
        if (D1 && D2 && chiusa) {
            if (Pianta(k)) {
                // In plan the closing piece is left out once PosRipresa or one of the extra
                // dimension positions is set. The link flag counts here only for faces above 5.
                if ((!vLegato || w == 4 || w == 5) && o->PosRipresa == -1 && o->PosizioneQuoteExtra1 < 0 &&
                    o->PosizioneQuoteExtra2 < 0) {
                    const double x2 = xe;
                    quota(x2, h, w == 4 ? 4 : 3);
                }
            } else {
                if (w == 5 && video) {
                    if (o->PosRipresa != -1)
                        h -= 200;
                    else if (!m_bQuoteNascoste)
                        h += 200;
                }
                if (!vLegato && !affiancata) quota(xe, h, w == 4 || w == 6 ? 4 : 3);
            }
        }
    }

    if ((w == 1 || w == 3) && (k == 4 || (k == 5 && !(girata && onTop)) || (Alzato(k) && onTop && girata)) &&
        D1 && D2 && !vLegato) {
        const double xe = specchiato ? S0 : S0 + L;
        const double Bw = o->GetBaseConPareti(99);
        double h = Yp;
        if (w == 3) {
            // A single part or a module with a width closes at its own far side, otherwise at the
            // unit's. The correction applied below is the one the elements got, which keeps both
            // on one line.
            h = o->DisegnoParteSingola || W > 0 ? 2 * P + W + Yp : Bw + Yp;
            if (girata && Yp > 0 && k < 4) h = o->GetAltezzaConPareti(99) - P + Yp;
            if (girata && onTop && !o->DisegnoParteSingola && h <= Bw) h += Bw;
        }
        quota(xe, correggiPianta(h), w == 3 ? 4 : 3);
    }

    // With the option set, the separate joint lines of faces 0 and 2 are not drawn in this view,
    // and the compartment gets one line of length W + p instead.
    if (pannelliPar() != 0 && vano && (w == 0 || w == 2) && k == 4 && m_pGraphics) {
        const double X = x0 + (w == 2 ? 2 * p : p), Bw = o->GetBaseConPareti(99);
        m_pGraphics->AddLine(X, Bw + Y2, X, Bw + Y2 + W + p);
    }
}

} // namespace zan
