// Double lines, pens, texts, face sheets and the dimension layer switches of
// the production drawing.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

// Scales about the point (sx, sy) and puts that point on (ox, oy). With scala 2, sx 100 and ox 10,
// x 100 becomes 200 + 10 - 200 = 10 and x 150 becomes 110. An inactive transform hands the point
// back untouched, so callers need not test it first.
QPointF TrasformazioneTesto::Punto(QPointF p) const {
    if (!attiva) return p;
    return QPointF(p.x() * scala + ox - scala * sx, p.y() * scala + oy - scala * sy);
}

// The scaled height is cut to a whole number, not rounded: 55 at scale 0.5 gives 27.
int TrasformazioneTesto::Altezza(int h) const {
    return attiva ? int(h * scala) : h;
}

// Both branches hand back one graphic standing for the whole double line, a group or a single
// object, so the caller need not know which way the server drew it.
CadGraphic* CDisegnoProduzione::AddDoppiaLinea(double x1, double y1, double x2, double y2, double width,
                                               const QString& layer) {
    CadGraphics* gs = Riferimento(m_pGraphics, "Graphics");
    const QString versione = m_ctx.versioneServer.isEmpty()
                                 ? Riferimento(m_pApp.get(), "Application")->Version()
                                 : m_ctx.versioneServer;
    // Only the first two characters count: "25.0" gives 25 and takes the grouped lines. Text that
    // is not a number gives 0 and falls to the single object below.
    if (versione.left(2).toInt() > 16) {
        // Two lines, grouped; only level and upright segments are drawn this way.
        gs->ClearSelection();
        std::vector<CadGraphic*> linee;
        if (const auto l = Riferimento(m_pLayers, "Layers")->Item(layer)) {
            // The given coordinates are the centre line, so each line stands half the width away:
            // width 50 at y 100 gives lines at 75 and 125.
            const double h = width / 2;
            // The comparison is exact. A segment that is neither level nor upright leaves the list
            // empty, as does a layer that is not found.
            if (y1 == y2) {
                linee = {(*l)->AddLine({x1, y1 - h}, {x2, y1 - h}),
                         (*l)->AddLine({x1, y1 + h}, {x2, y1 + h})};
            } else if (x1 == x2) {
                linee = {(*l)->AddLine({x1 - h, y1}, {x1 - h, y2}),
                         (*l)->AddLine({x1 + h, y1}, {x1 + h, y2})};
            }
        }
        // The coordinates are written without decimals or separators: (0, 100) to (500, 100) gives
        // "dblline0100500100".
        const QString nome = QString::asprintf("dblline%.0f%.0f%.0f%.0f", x1, y1, x2, y2);
        CadGraphic* gruppo = nullptr;
        // With no lines to group, an empty graphic carrying the name is returned, so the result
        // can still be used like a group.
        if (linee.empty()) {
            gruppo = Verifica(gs->Add(), "Graphics.Add");
            gruppo->text = nome;
        } else {
            for (CadGraphic* g : linee) {
                SetPenColor(g, -3);
                g->Select();
            }
            // The group is made from the document's selection, which is why it was cleared at the
            // start and holds just the lines selected in the loop. It is cleared again afterwards
            // so that the next group does not take these lines in.
            gruppo =
                Verifica(Riferimento(m_pDoc, "Document")->Selection().MakeGroup(nome), "Selection.MakeGroup");
        }
        gs->ClearSelection();
        return gruppo;
    }
    CadGraphic* g = Verifica(gs->Add(QStringLiteral("TCW25DblLine")), "Graphics.Add");
    g->SetProperty(QStringLiteral("$DLINEWID"), width);
    g->SetProperty(QStringLiteral("$DLINEALG"), std::int16_t(0));
    g->AddVertex(x1, y1, 0);
    g->AddVertex(x2, y2, 0);
    SetPenColor(g, -3);
    // An empty layer name leaves the object on the layer it was added to.
    if (!layer.isEmpty()) Verifica(g->SetLayer(layer), "Graphic.Layer");
    return g;
}

// The cast fixes the type held by the property value: a 32-bit integer, not a double or a 16-bit
// one.
void CDisegnoProduzione::SetPenColor(CadGraphic* g, int value) {
    Riferimento(g, "Graphic")->SetProperty(QStringLiteral("PenColor"), std::int32_t(value));
}

// Position and height go through the transform, while o1 to o4 are passed on as they are; the text
// always lands on the dimension layer.
CadGraphic* CDisegnoProduzione::AddTesto(double x, double y, double o1, double o2, double o3, int o4,
                                         const QString& text, int height, const TrasformazioneTesto& t) {
    const QPointF p = t.Punto(QPointF(x, y));
    CadGraphic* g = Riferimento(m_pLayerQuote, "Layer quote")
                        ->AddText(text, p, t.Altezza(height), {o1, o2, o3, double(o4)});
    g->SetProperty(QStringLiteral("TextFont"), QStringLiteral("Arial"));
    return g;
}

CadGraphic* CDisegnoProduzione::AddTestoPannello(double x, double y, double o1, double o2, double o3, int o4,
                                                 const QString& text) {
    CadGraphic* g =
        Riferimento(m_pLayerQuote, "Layer quote")->AddText(text, {x, y}, 50.0, {o1, o2, o3, double(o4)});
    g->SetProperty(QStringLiteral("TextFont"), QStringLiteral("Arial"));
    return g;
}

// Walks the modules in order, keeping a running offset along the unit, and writes the code and the
// size at the middle of each panel of one face. Without an offer, or with a face outside 0 to 5,
// nothing is written.
void CDisegnoProduzione::DrawTestiPannelli(int face, double faceOffset) {
    COffer* o = Offerta();
    if (!o || face < 0 || face > 5) return;
    const double p = o->GetProfiloSerie(-1);
    const double hz = o->GetAltezza(99) + 2 * p;
    const bool impilata = o->Verticale;
    double lr = 0;
    if (impilata)
        if (CBaseSect* s = o->GetSezione(o->PosRipresa); s && o->PosRipresa >= 0) lr = s->GetLunghezza();
    // The deck change of a stacked unit: the first module holding the return split.
    int cambio = -1;
    if (impilata)
        for (size_t i = 0; i < o->Moduli.size() && cambio < 0; ++i)
            if (o->Moduli[i].ConSezioneRipresa) cambio = int(i);
    // On these faces the panels run along the unit, so the module's offset is added to x. On faces
    // 0 and 2 the modules share the same x.
    const bool lungo = face == 1 || face == 3 || face == 4 || face == 5;
    double a = 0;
    for (size_t i = 0; i < o->Moduli.size(); ++i) {
        const infoPannelliSezione& m = o->Moduli[i];
        // The offset grows by the inner length of the module before plus a profile at both ends,
        // and starts again at the deck change. With p 50 and inner lengths 1000 and 800, the first
        // three modules start at 0, 1100 and 2000. This comes before the wall test, so a module
        // without this face still moves the ones after it.
        if (i == 0 || int(i) == cambio)
            a = 0;
        else
            a += o->Moduli[i - 1].LunghezzaInterna + 2 * p;
        const infoPareteSezione* parete = m.GetParete(face);
        if (!parete) continue;
        const std::vector<svilPann>& pannelli = parete->Sviluppi;
        const int n = int(pannelli.size());
        const bool ritorno = impilata && m.LatoRipresa;
        for (int j = 0; j < n; ++j) {
            const svilPann& pn = pannelli[size_t(j)];
            if (pn.lucex == 0 || pn.lucey == 0) continue;
            if (pn.bEmpty && !pn.bSoloLamiera) continue;
            // On the return side the panels are counted from the other end: with four panels, j 0
            // takes the size of panel index 3. The skip tests above and the height v still use the
            // panel at j.
            const svilPann& misura = ritorno ? pannelli[size_t(n - 1 - j)] : pn;
            double u = pn.posx + pn.lucex / 2 + p + (lungo ? a : 0);
            double v = pn.posy + faceOffset + pn.lucey / 2 + p;
            if (ritorno) {
                // Texts of the return deck move up by one unit height with its profiles, or on
                // faces 4 and 5 by the base with its profiles plus a gap of 200.
                v += face == 4 || face == 5 ? o->GetBase(99) + 2 * p + 200 : hz;
                if (lungo) {
                    // The position is replaced, not shifted: it starts from the mirrored panel and
                    // lies beyond the length of the return section. The running offset comes back
                    // in only through the condition below.
                    u = misura.posx + misura.lucex / 2 + p + lr + 2 * p;
                    // Before the deck change the next module's offset is added.
                    if (cambio >= 0 && int(i) < cambio && int(i) + 1 != cambio)
                        u += a + m.LunghezzaInterna + 2 * p;
                }
            }
            // Module number from 1, face letter, panel number from 1: the second module, face 2,
            // first panel gives "2C1", or "2C4" on a return side with four panels.
            const QString codice =
                QString::asprintf("%d%c%d", int(i) + 1, char('A' + face), ritorno ? n - j : j + 1);
            const QString dimensione = QString::asprintf("%.1f x %.1f mm ", misura.lucex, misura.lucey);
            // The lines stand 50 apart, the same as the text height set in AddTestoPannello,
            // around the panel's middle; the third one is written only for sheet-only panels.
            AddTestoPannello(u, v + 25, 0, 0, 0, 2, codice);
            AddTestoPannello(u, v - 25, 0, 0, 0, 2, dimensione);
            if (pn.bSoloLamiera) AddTestoPannello(u, v - 75, 0, 0, 0, 2, QStringLiteral("Solo lamiera"));
        }
    }
}

void CDisegnoProduzione::DrawFacciata(int face, double faceOffset) {
    // The unit's view of the face from the drawing origin, moved by the face
    // offset, in view mode 1 (the module weights shown); then its panel texts.
    if (COffer* o = Offerta()) {
        const short modo = m_nModoDisegno;
        m_nModoDisegno = 1;
        m_bFacciataInCorso = true;
        // The destructor puts back the mode and the flag when the block ends, also when the
        // drawing throws. The panel texts at the end therefore run with the earlier mode again.
        struct Ripristino {
            CDisegnoProduzione& d;
            short modo;
            ~Ripristino() {
                d.m_nModoDisegno = modo;
                d.m_bFacciataInCorso = false;
            }
        } ripristino{*this, modo};
        // The face stands its offset above the others: the modules' base
        // height carries it, so frames, panels and blocks move together.
        if (m_osservaComposizione) {
            PassoComposizione passo;
            passo.cosa = 'S';
            passo.vista = face;
            passo.y = faceOffset;
            m_osservaComposizione(passo);
        }
        // The offset goes into both the base height and the y origin; DrawTestiPannelli adds the
        // same offset to its texts, so all three must change together.
        DrawUnitView(face, o->AltezzaBaseModuli + faceOffset, false, m_dOrigineY + faceOffset, m_dOrigineX,
                     0);
    }
    DrawTestiPannelli(face, faceOffset);
}

// Gives an empty text outside modes 1 and 3. The leading line break lets the result be appended to
// another text: 123.6 gives "(kg 124)" on a line of its own.
QString CDisegnoProduzione::GetTestoPeso(const infoPannelliSezione& module) const {
    if (m_nModoDisegno != 1 && m_nModoDisegno != 3) return QString();
    return QString::asprintf(" \n(kg %.0f)", module.PesoModulo);
}

// Sets the layers visible whatever their state was, without touching the remembered states that
// OnDimensionLayers swaps. OnEndPrinting relies on this to bring the dimensions back.
void CDisegnoProduzione::ShowDimensionLayers() {
    CadLayers* layers = Riferimento(m_pLayers, "Layers");
    for (const QString& nome : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                                GetLayerProfiliOmega(), QStringLiteral("QUOTEESECUTIVO")})
        Verifica(layers->Item(nome), "Layers.Item")->SetVisible(true);
}

bool CDisegnoProduzione::MostraVanoTecnicoInVista(int vista) const {
    return GetLineaProdotto() != 2 && (vista == 4 || vista == 5);
}

double CDisegnoProduzione::GetLunghezzaLinea() const {
    const COffer* o = Offerta();
    return o ? o->GetLunghezzaLinea(false) : 0;
}

void CDisegnoProduzione::DrawFoglioModulo(double x, double y) {
    DrawFacciateModulo(x, y);
}

} // namespace zan
