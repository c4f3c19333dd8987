// The module frames of the unit views: corners, profiles, omegas and the
// opening symbols; the face sheet of the whole unit and the sheet of the
// faces of one module.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

// The wait cursor for the length of an operation (only with a window system).
class Attesa {
public:
    // The cast gives null when there is no application object or it is not a GUI one, and the
    // cursor is then left alone.
    Attesa() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Attesa() {
        // Tests the stored flag, so each override set is taken off exactly once, also when the
        // operation leaves by an exception.
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    bool m_on;
};

} // namespace

// Places one corner block; specchio 0 leaves it as inserted, a positive value mirrors it
// left-right, a negative one top-bottom.
void CDisegnoProduzione::InserisciAngolo(const QString& blocco, double x, double y, double rotazione,
                                         int specchio) {
    Inserimento ins;
    ins.blocco = blocco;
    ins.x = x;
    ins.y = y;
    ins.rotazione = rotazione;
    // The library from the block table, the layer always "Struttura".
    QString layerTabella;
    // Only the file is taken from the table; the layer it returns is ignored.
    FindBlockFile(blocco, ins.file, layerTabella);
    ins.layer = QStringLiteral("Struttura");
    CadGraphic* g = InsertBlock(ins);
    if (!g || specchio == 0) return;
    CadGraphics* gs = Riferimento(m_pGraphics, "Graphics");
    // The mirror acts on the whole selection, so it must hold this block alone. Whatever the
    // caller had selected is lost.
    gs->ClearSelection();
    g->Select();
    MirrorSelection(specchio > 0);
    gs->ClearSelection();
}

CadGraphic* CDisegnoProduzione::AddLineaProfili(double x1, double y1, double x2, double y2) {
    CadLayer* l = Verifica(Riferimento(m_pLayers, "Layers")->Item(QStringLiteral("profili")), "Layers.Item");
    return l->AddLine({x1, y1}, {x2, y2});
}

// Draws one module in one view. l and y are the lower left outer corner and t the profile width;
// the inner field runs from l + t to r + t and from y + t to y + h + t. With l 0, r 2000, h 1000
// and t 50 the frame measures 2100 by 1100.
void CDisegnoProduzione::DrawModuleFrame(double r, double h, double l, infoPannelliSezione& modulo, double y,
                                         int vista, bool senzaBlocchi, bool soloTelaio, bool senzaOmega,
                                         bool aperture, double dx, double dy) {
    COffer* o = Offerta();
    if (!o) return;
    // Swapped views are resolved once here; all that follows uses the resulting number.
    vista = VistaScambiata(*o, vista);
    // The records are drawn before the frame, so the selections that centre them cannot pick up
    // lines of this module's own frame.
    if (!soloTelaio) DrawOggettiModulo(modulo, y, l, 0, false, short(vista), 0);
    const double P = o->GetProfiloSerie(-1);
    const double t = modulo.OffsetTelaio != -1 ? modulo.OffsetTelaio : P;
    const bool linea2 = GetLineaProdotto() == 2;

    try {
        if (!senzaBlocchi && !(linea2 && r - l <= 0)) {
            const QString angolo = QString::asprintf("ANG%.0f", t);
            if (linea2) {
                if (vista == 4 || vista == 5) {
                    const QString qza = angolo + QStringLiteral("QZA");
                    if (o->latoispezione == 1) {
                        InserisciAngolo(qza, l, y, 0, 0);
                        InserisciAngolo(qza, r + t - 15, y, 0, 1);
                    } else {
                        InserisciAngolo(qza, r + t - 15, y + h + t, -std::numbers::pi, 0);
                        InserisciAngolo(qza, l, y + h + t, 0, -1);
                    }
                }
            } else {
                // With t 50 the name is AL5045, with t 40 it is AL4025; the series 2, 5 and 7
                // append R.
                QString profilo = QString::asprintf("AL%.0f%d", t, t > 40 ? 45 : 25);
                if (o->Serie == 2 || o->Serie == 5 || o->Serie == 7) profilo += QStringLiteral("R");
                struct Angolo {
                    double x, y, rotazione;
                    int specchio; // 1 left-right, -1 top-bottom
                };
                // One drawing of each block serves all four corners: as it is at lower left,
                // mirrored at lower right, turned by half at upper right and mirrored top-bottom
                // at upper left.
                const Angolo angoli[] = {{l, y, 0, 0},
                                         {r + t - 20, y, 0, 1},
                                         {r + t - 20, y + h + t - 20, -std::numbers::pi, 0},
                                         {l, y + h + t - 20, 0, -1}};
                for (const Angolo& a : angoli) {
                    InserisciAngolo(angolo, a.x, a.y, a.rotazione, a.specchio);
                    InserisciAngolo(profilo, a.x, a.y, a.rotazione, a.specchio);
                }
            }

            // The frame profiles.
            const QString profili = QStringLiteral("profili");
            if (linea2) {
                AddLineaProfili(r + 2 * t, y, r + 2 * t, y + h + 2 * t);
                AddLineaProfili(l, y, l, y + h + 2 * t);
                // The inner edges of the uprights appear in the face views only.
                if (vista >= 0 && vista <= 3) {
                    AddLineaProfili(r + t, y + t, r + t, y + h + t);
                    AddLineaProfili(l + t, y + t, l + t, y + h + t);
                }
                // The axis runs through the middle of the profile: with y 0 and t 50 it lies at 25
                // and the band fills 0 to 50.
                AddDoppiaLinea(l, y + t / 2, r + 2 * t, y + t / 2, t, profili);
                AddDoppiaLinea(l, y + h + 1.5 * t, r + 2 * t, y + h + 1.5 * t, t, profili);
            } else {
                // The profiles stop 20 short of the inner field's ends, leaving that length to the
                // corner pieces.
                AddDoppiaLinea(r + 1.5 * t, y + t + 20, r + 1.5 * t, y + h + t - 20, t, profili);
                AddDoppiaLinea(l + t / 2, y + t + 20, l + t / 2, y + h + t - 20, t, profili);
                AddDoppiaLinea(l + t + 20, y + t / 2, r + t - 20, y + t / 2, t, profili);
                AddDoppiaLinea(l + t + 20, y + h + 1.5 * t, r + t - 20, y + h + 1.5 * t, t, profili);
            }

            if (!m_bSenzaQuoteModulo) QuotaModulo(r, h, l, modulo, y, vista, dx, dy, false, 0, 0, 0);
        }

        // The opening symbols.
        bool tagli = vista != 4;
        // In the plan the openings depend on the module type: 1 and 2 show them always, 0 only
        // when the frame alone is drawn and either the caller asks for them or the module is
        // shorter than 2400 and within the transport height. Other types show none.
        if (vista == 4) {
            if (modulo.TipoModulo == 1 || modulo.TipoModulo == 2)
                tagli = true;
            else if (modulo.TipoModulo == 0 && soloTelaio)
                tagli = aperture ||
                        (modulo.LunghezzaInterna < 2400 && modulo.AltezzaModulo <= o->AltezzaMaxTrasporto);
        }
        if (tagli) DrawCutOuts(modulo, l, y, vista);

        // The omega profiles of the wall of the view.
        if (senzaOmega || (linea2 && (vista == 4 || vista == 5))) return;
        const infoPareteSezione* parete = modulo.GetParete(vista);
        if (!parete) return;
        const double L = modulo.LunghezzaInterna;
        const double t2 = modulo.OffsetTelaio != -1 ? modulo.ProfiloFinale : P;
        // In these modules the omega positions count from the far end, so x is mirrored about the
        // middle of the frame.
        const bool daFondo =
            o->Verticale && modulo.OnTopModulo && !modulo.ConSezioneRipresa && vista != 0 && vista != 2;
        const QString omega = GetLayerProfiliOmega();
        for (int i = 0; i < parete->Omega.GetSize(); ++i) {
            const infoOmega& e = parete->Omega[i];
            const double a = e.POSXOMEGA, b = e.POSYOMEGA, s = e.LUNGHEZZA;
            double x = l + t + a;
            // A horizontal omega also takes off its own length, since x is its left end. With l 0,
            // t and t2 50, L 2000, a 300 and s 400 it runs from 1350 to 1750, instead of 350 to
            // 750. An upright one with the same a starts at 1700.
            if (daFondo) x = e.ORIZZONTALE ? l + t2 + L - a - s : l + L - a;
            CadGraphic* linea = nullptr;
            if (e.ORIZZONTALE) {
                // An omega on the border is a single line, any other a band of width t.
                if (!e.bordo)
                    AddDoppiaLinea(x, y + b + 1.5 * t, x + s, y + b + 1.5 * t, t, omega);
                else
                    linea = AddLineaProfili(x, y + b + t, x + s, y + b + t);
            } else {
                if (!e.bordo)
                    AddDoppiaLinea(x + t / 2, y + b + t, x + t / 2, y + b + t + s, t, omega);
                else
                    linea = AddLineaProfili(x, y + b + t, x, y + b + t + s);
            }
            // The single lines were made on the profile layer and have to be moved to the omega
            // layer; the bands received it as an argument.
            if (linea) {
                Verifica(linea->SetLayer(omega), "Graphic.Layer");
                SetPenColor(linea, -3);
            }
        }
    } catch (const CadErrore& e) {
        // A failed call ends this frame with a message and is not passed on, so the caller can go
        // on with its other modules.
        MessageBox(e.Testo(), e.chiamata);
    }
}

// Fits a ready-made symbol to an opening of W by H. Sides that differ by more than 50 take the
// oblong block along the longer side, others the square one: 300 by 260 is square, 500 by 201
// oblong. Both sizes must be positive, as DrawCutOuts checks.
void CDisegnoProduzione::InserisciSquarcio(double x, double y, double W, double H) {
    Inserimento ins;
    ins.x = x;
    ins.y = y;
    double sx, sy, mx, my;
    if (std::abs(W - H) > 50) {
        if (W > H) {
            ins.blocco = QStringLiteral("SQUARCIO_RETT_Y");
            // Scaling about the centre leaves half the lost size free on each side, which mx and
            // my take back. W 500 and H 201 give factors of 0.5 and moves of -250 and -100.5.
            sx = W / 1000, sy = H / 402, mx = -(1000 - W) / 2, my = -(402 - H) / 2;
        } else {
            ins.blocco = QStringLiteral("SQUARCIO_RETT_X");
            sx = W / 402, sy = H / 1000, mx = -(402 - W) / 2, my = -(1000 - H) / 2;
        }
    } else {
        ins.blocco = QStringLiteral("SQUARCIO_QUAD");
        sx = W / 1000, sy = H / 1000, mx = -(1000 - W) / 2, my = -(1000 - H) / 2;
    }
    CadGraphic* g = InsertBlock(ins);
    if (!g) return;
    // Scaled about its centre, then moved back so that it fills the opening
    // from (x, y).
    const QRectF e = Verifica(g->Extents(), "Graphic.GetExtents");
    const QPointF c = e.center();
    g->Move(-c.x(), -c.y());
    g->Scale(sx, sy);
    g->Move(c.x(), c.y());
    g->Move(mx, my);
}

// Marks the openings of one wall: empty panels with a clear opening, and workings of type 2 on any
// panel. Errors are reported here, so DrawModuleFrame still goes on to the omegas.
void CDisegnoProduzione::DrawCutOuts(const infoPannelliSezione& modulo, double X, double Y, int vista) {
    COffer* o = Offerta();
    if (!o) return;
    const infoPareteSezione* parete = modulo.GetParete(vista);
    if (!parete) return;
    const double t = modulo.OffsetTelaio != -1 ? modulo.OffsetTelaio : o->GetProfiloSerie(-1);
    // Panel positions count from the inner corner of the frame and workings from their panel: X 0,
    // t 50, posx 600 and lv.x 100 put the working at 750.
    const double ox = X + t, oy = Y + t;
    try {
        CadLayer* interno =
            Verifica(Riferimento(m_pLayers, "Layers")->Item(QStringLiteral("int")), "Layers.Item");
        for (const svilPann& p : parete->Sviluppi) {
            // A panel that is sheet metal only gets no symbol for its empty field, but its
            // workings are still examined.
            if (p.bEmpty && !p.bSoloLamiera && p.lucex > 0 && p.lucey > 0)
                InserisciSquarcio(ox + p.posx, oy + p.posy, p.lucex, p.lucey);
            for (const lavPann& lv : p.lavorazioni) {
                if (lv.tipo != 2 || lv.sx <= 0 || lv.sy <= 0) continue;
                const double x = ox + p.posx + lv.x, y = oy + p.posy + lv.y;
                // A working also gets its outline on the inner layer; an empty panel gets the
                // symbol alone.
                interno->AddRectangle({x, y}, {x + lv.sx, y + lv.sy});
                InserisciSquarcio(x, y, lv.sx, lv.sy);
            }
        }
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), e.chiamata);
    }
}

// Lays the faces of the whole unit in one row, in the order 0, 2, 1, 3, 4, 5. With a height of
// 1000 and a base of 1200 the first five stand at 0, 1300, 2600, 3900 and 5200, the last at 6700,
// or at 8200 for a vertical unit.
void CDisegnoProduzione::OnDrawPanelSheet() {
    COffer* o = Offerta();
    if (!o || !m_pDoc) return;
    m_dZoom = 1.0;
    Attesa attesa;
    try {
        m_pDoc->Reset();
        // Taken after the reset, since the drawing methods reach the document's graphics through
        // this pointer.
        m_pGraphics = &m_pDoc->Graphics();
        CadGraphics& g = *m_pGraphics;
        // Removing from the end keeps the remaining indices valid.
        while (g.Count() > 0)
            Verifica(g.Remove(g.Count() - 1), "Graphics.Remove");
        const double passo = o->AltezzaMacchina + 300;
        double x = 0;
        DrawFacciata(0, x);
        for (int faccia : {2, 1, 3, 4}) {
            x += passo;
            DrawFacciata(faccia, x);
        }
        x += o->GetBase(99) + 300;
        if (o->Verticale) x += o->GetBase(99) + 300;
        DrawFacciata(5, x);
        if (m_pView) {
            m_pView->ZoomExtents();
            Verifica(m_pView->Zoom(1.1), "View.Camera.ZoomFactor");
        }
        // Set only once the faces are drawn; an error before this point leaves the flag as it was.
        m_bFoglioPannelli = true;
        if (m_pView) m_pView->Repaint();
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

// Lays out the faces for the selected module, or for the whole unit when none is selected, with
// spacing that makes room for compartment and upper parts. The document is emptied first.
void CDisegnoProduzione::DrawFacciateModulo(double, double) {
    COffer* o = Offerta();
    if (!o || !m_pDoc) return;
    m_nDisegnoEsportato = -1;
    m_dZoom = 1.0;
    Attesa attesa;
    try {
        m_pDoc->Reset();
        m_pGraphics = &m_pDoc->Graphics();
        CadGraphics& g = *m_pGraphics;
        while (g.Count() > 0)
            Verifica(g.Remove(g.Count() - 1), "Graphics.Remove");
        GetLineOffsets();
        m_bFoglioPannelli = true;

        const int n = int(o->Moduli.size());
        // An index out of range counts as no selection; the null pointer then stands for the whole
        // unit below.
        const infoPannelliSezione* sel = m_nModuloSelezionato >= 0 && m_nModuloSelezionato < n
                                             ? &o->Moduli[size_t(m_nModuloSelezionato)]
                                             : nullptr;
        const double U = o->AltezzaMacchina;
        const double alto = sel ? std::max(sel->AltezzaModulo, o->GetAltezzaConPareti(99)) : U;
        const double S = alto + 300;
        const double P = o->GetProfiloSerie(-1);
        const bool linea2 = GetLineaProdotto() == 2;
        const infoPannelliSezione* ultimo = n > 0 ? &o->Moduli.back() : nullptr;
        // The full width of the last module, profiles included: a profile of 50 and a base of 800
        // give 900. An offset of 0 or less falls back on the unit's profile.
        const double ingombroUltimo =
            ultimo ? 2 * (ultimo->OffsetTelaio > 0 ? ultimo->OffsetTelaio : P) + ultimo->BaseModulo : 0;

        DrawFacciata(0, 0);
        DrawFacciata(2, S);
        DrawFacciata(1, 2 * S);
        double x4;
        // With swapped views face 3 is not drawn in this row, and the place of face 4 follows from
        // the heights and the plan spacing. With alto 1000 and InterlineaPianta 200 it stands at
        // 5300, otherwise at 5200.
        if (!o->VisteScambiate) {
            DrawFacciata(3, 3 * S);
            x4 = 4 * S;
        } else {
            x4 = 2 * S + 2 * alto + o->InterlineaPianta + 500;
        }
        // The compartment on side 1 is drawn below the plan, at negative ordinates, so the plan
        // moves on by its width.
        if (o->IsLatoVanoTecnico(1) && !o->HasBatterieInModuloSopra() && !linea2 && !sel)
            x4 += ingombroUltimo;
        DrawFacciata(4, x4);

        double x5 = x4 + o->GetBaseConPareti(99) + 300;
        if (o->VanoTecnico != 0 && !linea2 && !sel) x5 += ingombroUltimo;
        if (!sel) {
            const bool sopra = o->GetPrimaSopraRipresa() >= 0 || o->GetPrimaSopraMandata() >= 0;
            CBaseSect* ripresa = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
            const int tipo = ripresa ? ripresa->GetTipo() : -1;
            // A heat recuperator at the split standing on its own base frame adds nothing.
            const bool recuperatore = (tipo == 22 || tipo == 23) && ripresa->GetTipoBasamento() == 0;
            if (o->Verticale || sopra || recuperatore)
                x5 += o->GetBaseConPareti(99) + o->InterlineaPianta + 300;
        }
        DrawFacciata(5, x5);

        if (o->RichiestaCartiglio) InserisciCartiglio();
        const short vista = o->VistaCorrente;
        // View 1 is current only while the listener is called; the user's view is put back right
        // after.
        o->VistaCorrente = 1;
        if (m_avvisaViste) m_avvisaViste(1106);
        o->VistaCorrente = vista;
        if (m_pView) {
            m_pView->ZoomExtents();
            m_pView->Repaint();
        }
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

} // namespace zan
