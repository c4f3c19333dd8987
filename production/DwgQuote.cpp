// Dimensions of the production drawing (horizontal, vertical, leader) with
// their common style, and the labels that number the unit's sections.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

using Flag = std::array<bool, 6>;
// The vertex flags of the dimension entities: none, a measured point, the
// dimension line, the text.
constexpr Flag kNessuno{}, kMisura{false, true, false, true, true, false},
    kLinea{false, true, false, true, false, false}, kTesto{false, true, false, true, false, true};

// The six points are matched to their flags by index: 1 and 2 are the measured points, 3 sets the
// dimension line and 4 the text, while 0 and 5 carry no flag. Every caller must keep this order,
// or the entity measures one thing and writes its text at another.
void vertici(CadGraphic& g, const std::array<QPointF, 6>& punti) {
    const Flag flag[6] = {kNessuno, kMisura, kMisura, kLinea, kTesto, kNessuno};
    for (size_t i = 0; i < 6; ++i)
        g.AddVertex(punti[i].x(), punti[i].y(), 0, flag[i]);
}

} // namespace

// Sets the properties the three kinds of dimension share. The callers run it before their own
// settings, because several of them replace a value given here, such as $DIMTXT on a short measure
// or $DIMASZ on a leader.
void CDisegnoProduzione::ApplicaStileQuota(CadGraphic& q) {
    // Bound by reference, so the fallback below is written back to the document's height and not
    // just used for this one dimension.
    double& altezza = AltezzaTestoQuoteDoc();
    // Before the production form has set it, the document takes the view's.
    if (altezza == 0) altezza = m_dAltezzaTesto;
    q.SetProperty(QStringLiteral("$DIMTXT"), 1.2 * altezza);
    // With both switches off the text follows the direction of its dimension line, inside or
    // outside the arrows.
    q.SetProperty(QStringLiteral("$DIMTIH"), std::int32_t(0));
    q.SetProperty(QStringLiteral("$DIMTOH"), std::int32_t(0));
    q.SetProperty(QStringLiteral("TextFont"), QStringLiteral("Arial"));
    q.SetProperty(QStringLiteral("$DIMASZ"), 16.0);
    q.SetProperty(QStringLiteral("$DIMGAP"), 5.0);
    q.SetProperty(QStringLiteral("$DIMTAD"), std::int16_t(1));
    q.SetProperty(QStringLiteral("$DIMZIN"), std::int16_t(12));
    q.SetProperty(QStringLiteral("$DIMAUN"), std::int16_t(0));
    q.SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" "));
    q.SetProperty(QStringLiteral("$DIMTIX"), std::int16_t(1));
    q.SetProperty(QStringLiteral("PenColor"), std::int32_t(-3));
}

// Adds a dimension of the distance from x1 to x2. The measured points stand 100 above the given y,
// and the line goes to y2 for side 3 or to y2 + 200 for other values: with y1 = y2 = 500 the
// points are at 600 and the line at 500 or 700. The unnamed parameters have no effect. The
// returned graphic can still be altered by the caller.
CadGraphic* CDisegnoProduzione::AddQuotaOrizzontale(double x1, double y1, double x2, double y2, int side,
                                                    double, const QString& layer, const QString& prefix,
                                                    const QString& suffix, double, int) {
    CadGraphic* q =
        Verifica(Riferimento(m_pGraphics, "Graphics")->Add(QStringLiteral("TCW25DimLin")), "Graphics.Add");
    ApplicaStileQuota(*q);
    // A short dimension's text fits between its arrows.
    const double d = std::abs(x1 - x2);
    // With a view height of 50 the limit is 60: a measure of 40 gets text of height 36, and one of
    // 60 or more keeps the height from the common style.
    if (1.2 * m_dAltezzaTesto > d) q->SetProperty(QStringLiteral("$DIMTXT"), 0.9 * d);
    if (!prefix.isEmpty()) q->SetProperty(QStringLiteral("$DIMPREFIX"), prefix);
    if (!suffix.isEmpty()) q->SetProperty(QStringLiteral("$DIMSUFFIX"), suffix);
    Verifica(q->SetLayer(layer.isEmpty() ? QStringLiteral("quote") : layer), "Graphic.Layer");
    vertici(*q, {QPointF(x2, y1 + 100), QPointF(x1, y1 + 100), QPointF(x2, y2 + 100),
                 QPointF(x2, side == 3 ? y2 : y2 + 200), QPointF(x2, y1 + 100), QPointF(x2, y1 + 100)});
    return q;
}

// The upright counterpart, measuring y1 to y2 with the points moved 50 to the right. Side 2 puts
// the line at x2 + 100, other values at x2, so for x = 1000 the points are at 1050 and the line at
// 1100 or 1000. The caller adds a prefix or suffix on the returned graphic, as QuotaModulo does.
CadGraphic* CDisegnoProduzione::AddQuotaVerticale(double x1, double y1, double x2, double y2, int side,
                                                  double, const QString& layer) {
    CadGraphic* q =
        Verifica(Riferimento(m_pGraphics, "Graphics")->Add(QStringLiteral("TCW25DimLin")), "Graphics.Add");
    ApplicaStileQuota(*q);
    const double d = std::abs(y1 - y2);
    if (1.2 * m_dAltezzaTesto > d) q->SetProperty(QStringLiteral("$DIMTXT"), 0.9 * d);
    Verifica(q->SetLayer(layer.isEmpty() ? QStringLiteral("quote") : layer), "Graphic.Layer");
    vertici(*q, {QPointF(x1 + 50, y2), QPointF(x1 + 50, y1), QPointF(x2 + 50, y2),
                 QPointF(side == 2 ? x2 + 100 : x2, y2), QPointF(x1 + 50, y2), QPointF(x1 + 50, y2)});
    return q;
}

// Adds a leader from (x1, y1) to its text at (x2, y2), with both ends raised by 75. The result is
// null when there is no text, so a caller that uses the graphic has to test it.
CadGraphic* CDisegnoProduzione::AddQuotaRichiamo(double x1, double y1, double x2, double y2,
                                                 const QString& text, double arrowSize, short arrowKind,
                                                 const QString& layer) {
    // Leaves before anything enters the drawing. DrawEtichetteSezioni relies on this, since it
    // passes an empty text for a section that already has its number.
    if (text.isEmpty()) return nullptr;
    CadGraphic* q =
        Verifica(Riferimento(m_pGraphics, "Graphics")->Add(QStringLiteral("TCW25DimLead")), "Graphics.Add");
    ApplicaStileQuota(*q);
    QString nome = layer;
    CadLayers* layers = Riferimento(m_pLayers, "Layers");
    // An empty name is resolved through the layer collection. With no layers at all the name stays
    // empty and goes to SetLayer as it is.
    if (layer.isEmpty() && layers->Count() > 0)
        nome = Verifica(layers->Item(QStringLiteral("quote")), "Layers.Item")->Name();
    // A layer the drawing refuses leaves the leader on its own layer.
    if (!q->SetLayer(nome)) MessageBox(QStringLiteral("Problema con layer %1").arg(layer));
    SetPenColor(q, -3);
    vertici(*q, {QPointF(x2, y2 + 75), QPointF(x2, y2 + 75), QPointF(x1, y1 + 75), QPointF(x1, y2 + 75),
                 QPointF(x2, y2 + 75), QPointF(x2, y2 + 75)});
    // From here on the leader's values replace those of the common style, so they must stay after
    // ApplicaStileQuota.
    q->SetProperty(QStringLiteral("$DIMASZ"), arrowSize);
    q->SetProperty(QStringLiteral("$DIMTBST"), std::int16_t(arrowKind != 2 ? 1 : 0));
    q->SetProperty(QStringLiteral("$DIMFIT"), std::int16_t(3));
    q->SetProperty(QStringLiteral("$DIMSHO"), std::int16_t(1));
    q->SetProperty(QStringLiteral("$DIMUNIT"), std::int16_t(0));
    // Kind 1, the one used for the section labels, has its own end blocks and reverses the style's
    // $DIMTIH and $DIMTIX.
    if (arrowKind == 1) {
        q->SetProperty(QStringLiteral("$DIMBLK1"), 11.0);
        q->SetProperty(QStringLiteral("$DIMBLK2"), 11.0);
        q->SetProperty(QStringLiteral("$DIMALTZ"), 8.0);
        q->SetProperty(QStringLiteral("$DIMTIH"), std::int16_t(1));
        q->SetProperty(QStringLiteral("$DIMTIX"), std::int16_t(0));
        q->SetProperty(QStringLiteral("$DIMTBSZ"), std::int16_t(0));
    }
    q->SetProperty(QStringLiteral("$DIMCLRD"), -3.0);
    q->SetProperty(QStringLiteral("$DIMCLRE"), -3.0);
    q->SetProperty(QStringLiteral("$DIMVALUE"), text);
    q->SetProperty(QStringLiteral("Info"), text);
    return q;
}

// Walks the modules in list order with two running positions, one along the lower line and one
// along the return line, and puts a label at each drawable section. startX counts only for a
// vertical unit, returnX is the end from which return labels are measured backwards, and
// stackOffset lifts the labels of modules on top. The sections' numbers are stored even when no
// label is drawn.
void CDisegnoProduzione::DrawEtichetteSezioni(double startX, double returnX, double stackOffset) {
    COffer* o = Offerta();
    if (!o) return;
    const double p = o->GetProfiloSerie(-1);
    // The current module is set per module and put back however the labels end.
    struct Ripristina {
        COffer* o;
        short valore;
        ~Ripristina() { o->ModuloCorrente = valore; }
    } ripristina{o, o->ModuloCorrente};
    int contatore = 1;
    const bool verticale = o->Verticale;
    const bool affiancata = o->IsAffiancataDaPos();
    const int continua = o->PosSovrapposta; // 0-based index of the continuation
    const bool ripresa = o->PosRipresa != -1 || o->HasRipresa();
    const double xIniziale = verticale ? startX : p;
    double xBasso = xIniziale, xRitorno = xIniziale;
    const double altezza = o->AltezzaMacchina;
    const double altezzaSplit = o->PosRipresa != -1 ? o->GetAltezzaConPareti(o->PosRipresa + 1) : altezza;
    bool pannelliVisibili = false;
    if (m_pLayers)
        if (const auto l = m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))
            pannelliVisibili = (*l)->Visible();
    const double extraPannelli = pannelliVisibili ? 100 : 0;

    // Only the drawing is suppressed here. The loop below still assigns indices and drawn numbers,
    // which is what a numbers-only run is for.
    auto etichetta = [&](double ax, double ay, double tx, double ty, const QString& testo) {
        if (m_bSoloNumeriEtichette) return;
        AddQuotaRichiamo(ax, ay, tx, ty, testo, 30.0, 1, QStringLiteral("SEZIONI"));
    };

    for (size_t mi = 0; mi < o->Moduli.size(); ++mi) {
        infoPannelliSezione& m = o->Moduli[mi];
        o->ModuloCorrente = short(mi);
        const double passo = 2 * p + m.LunghezzaInterna;
        // A module of this type takes up room on both lines, but its sections get neither label
        // nor number.
        if (m.TipoModulo == 2) {
            xBasso += passo;
            xRitorno += passo;
            continue;
        }
        if (m.TipoModulo == 0)
            for (CBaseSect* s : m.Sezioni)
                if (s) s->IndiceEtichetta = -1;
        const bool sopraModulo = m.OnTopModulo != 0;
        const bool latoA = m.LatoRipresa != 0;
        double offset = 0;
        for (CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            // Positions count from 1, while PosRipresa and PosSovrapposta are compared as 0-based
            // indices.
            const int indice = s->GetPosizione() - 1;
            const bool miscela = s->GetTipo() == SezCameraMiscela3;
            // The ordinary path, below or above the unit along the lower line; else the upper path.
            bool ordinario = false;
            if (!verticale && !affiancata)
                ordinario = (!s->OnTop && m.TipoModulo == 0) || miscela || s->IsDoppio();
            else if (verticale)
                ordinario = indice >= o->PosRipresa && (m.TipoModulo == 0 || !m.Impilato);
            else
                ordinario = indice <= continua + 1;
            if (sopraModulo) ordinario = false;

            double h = s->GetMetaLunghezza();
            // In these cases the label moves from the middle of the section to a whole module
            // length past its start. A limit of 0 switches the length test off.
            if (s->IsDoppio() || (miscela && ((o->LunghezzaLimiteMiscela > 0 &&
                                               s->GetLunghezza() > o->LunghezzaLimiteMiscela) ||
                                              o->GetBaseConPareti(s->GetPosizione()) >= 2400)))
                h = 2 * p + m.LunghezzaInterna;
            // A section without length is passed over unless it is a SezCameraMiscela.
            if (h == 0 && s->GetTipo() != SezCameraMiscela) {
                offset += s->GetLunghezza();
                continue;
            }

            double ax = 0, ay = 0, ty = 0;
            if (ordinario) {
                ax = xBasso + offset + h;
                const bool sotto = (ripresa && !affiancata) || (affiancata && indice < continua);
                if (sotto) {
                    ay = -p - 30;
                    ty = -p - 260;
                } else {
                    const double esterna = o->PosRipresa != -1 && !verticale ? altezzaSplit : altezza;
                    ty = esterna + 130 + extraPannelli;
                    // The first term equals esterna + extraPannelli - 2p - 30. With p = 50 and the
                    // panel row visible it is esterna - 30, so esterna wins; with p = 30 it is
                    // esterna + 10 and is used.
                    ay = std::max(ty - 130 - 2 * p - 30, esterna);
                }
            } else {
                const bool indietro = sopraModulo || latoA || (affiancata && indice > continua);
                // Return labels count back from the far end: returnX 5000, 1100 already passed on
                // the return line, offset 300 and h 200 give 3400.
                ax = indietro ? returnX - (xRitorno - xIniziale) - offset - h : xBasso + offset + h;
                ty = altezza + 130 + extraPannelli;
                ay = altezza - 2 * p - 30;
                if (sopraModulo && stackOffset != 0) {
                    ty += stackOffset;
                    ay += stackOffset;
                }
            }

            QString testo;
            // A section met again with its index already set gets an empty text and so no second
            // leader. A named section keeps -1 and uses up no index.
            if (s->IndiceEtichetta == -1) {
                if (s->NomeDisegno.isEmpty()) {
                    s->IndiceEtichetta = contatore++;
                    testo = QString::asprintf("%d", s->GetNumero());
                } else {
                    testo = s->NomeDisegno;
                }
            }
            if (s->IsDisegnabile()) {
                etichetta(ax, ay, ax + 2, ty, testo);
                s->NumeroDisegnato = s->GetNumero();
                double sax = ax, say = ay, stx = ax + 2, sty = ty;
                QString altro = testo;
                bool piazza = false;
                int extra = 0;
                // The section is asked again until it answers false, so its implementation has to
                // end the loop. Each label placed here also uses up an index, which the next
                // numbered section then skips.
                while (s->HasDisegnoSpeciale(&m, sax, say, stx, sty, altro, piazza, extra)) {
                    if (piazza) {
                        etichetta(sax, say, stx, sty, altro);
                        ++contatore;
                        ++extra;
                    }
                    piazza = false;
                }
            }
            offset += s->GetLunghezza();
        }
        // Lower-line modules advance the lower line, return-side ones the
        // return line, a module holding the return split both.
        if (latoA || m.ConSezioneRipresa) xRitorno += passo;
        if (!latoA || m.ConSezioneRipresa) xBasso += passo;
    }
}

} // namespace zan
