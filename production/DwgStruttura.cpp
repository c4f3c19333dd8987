// The structure of a module in one view: the blocks and entities its
// sections recorded, tagged by section, centred and grouped.
#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <map>

namespace zan {

namespace {

const QString kStruttura = QStringLiteral("Struttura");
// The margin across the unit a section's symbols may reach, mm.
constexpr double kMargine = 113;

} // namespace

// Draws in two passes: records with a positive proprietario come first and are then centred and
// aligned, the others follow and so are not moved along. Within a pass the blocks of Disegni come
// before OggettiCad. With soloMarcati the blocks are left out and only the OggettiCad marked
// vistaRistretta are drawn.
void CDisegnoProduzione::DrawOggettiModulo(infoPannelliSezione& modulo, double ym, double xm, double,
                                           bool soloMarcati, short vista, double) {
    COffer* o = Offerta();
    if (!o) return;
    CadDoc* doc = Riferimento(m_pDoc, "Document");
    Riferimento(m_pGraphics, "Graphics");
    CadSelection& sel = doc->Selection();
    sel.Clear();
    const double pUnita = o->GetProfiloSerie(-1);
    const double p = modulo.OffsetTelaio > -1 ? modulo.OffsetTelaio : pUnita;

    // The compartment modules stand at the end of the module list; they are
    // drawn in the plan only, every record at the compartment's place.
    const int nVano = o->GetNumModuliVanoTecnico();
    // The module is recognised by its address, so the caller must pass the element of o->Moduli
    // itself; a copy would be drawn as an ordinary module.
    const auto it = std::find_if(o->Moduli.begin(), o->Moduli.end(),
                                 [&](const infoPannelliSezione& m) { return &m == &modulo; });
    // With 5 modules of which nVano is 2, the indices 3 and 4 are compartment modules.
    if (o->VanoTecnico != 0 && it != o->Moduli.end() &&
        it - o->Moduli.begin() >= std::ptrdiff_t(o->Moduli.size()) - nVano) {
        if (vista != 4) return;
        // A negative InizioVanoTecnico means no start is set, and the length up to the compartment
        // is used instead.
        double h = o->InizioVanoTecnico >= 0 ? o->InizioVanoTecnico : o->GetLunghezzaFinoVanoTecnico();
        if (o->VanoAscissaPropria || o->VanoAscissaPropria2 || o->CheckEsecuzioneVanoTecnico())
            h = modulo.XDisegno;
        // A module without its own width has the unit's.
        const double base = modulo.BaseModulo > 0 ? modulo.BaseModulo : o->GetBaseDouble(99);
        // The place across the plan depends on the connection side. With p 50 and base 1000, side
        // 1 gives -1100, just below the unit; the other side gives the unit's width with walls,
        // just above it. VanoAscissaPropria2 replaces these with 0 and 1100.
        double v;
        if (o->GetLatoAttacchi() == 1)
            v = o->VanoAscissaPropria2 ? 0 : -(2 * p + base);
        else
            v = o->VanoAscissaPropria2 ? 2 * p + base : o->GetBaseConPareti(99);
        for (const infoOggettiCad& r : modulo.OggettiCad)
            DrawCadObject(r, h, v);
        return;
    }

    // The group table: an entry per group number in order of first use (a
    // number is never taken for an entry's index, so 5 then 0 stay apart).
    std::vector<std::vector<CadGraphic*>> gruppi;
    // Lives through both passes, so a number met again in the second one keeps its entry and with
    // it its place in the group names.
    std::map<int, size_t> voce;
    int corrente = -1;
    CadGraphic* ultimo = nullptr;
    // Hands the selected graphics to the entry of the current number and empties the selection. A
    // number that comes back finds its old entry: the run 5, 5, -1, 5 closes entry 0 twice and
    // leaves three graphics in it. Call it only while a group is open, that is with corrente other
    // than -1.
    auto chiudiGruppo = [&] {
        auto [at, nuovo] = voce.try_emplace(corrente, gruppi.size());
        if (nuovo) gruppi.emplace_back();
        for (int i = 0; i < sel.Count(); ++i)
            gruppi[at->second].push_back(*sel.Item(i));
        sel.Clear();
    };
    // Before a record of group number n is drawn. A new group starts with
    // the graphics of its own records only.
    auto primaDi = [&](int n) {
        if (corrente == -1 || !ultimo || n == corrente) return;
        chiudiGruppo();
        // Every negative number becomes -1, no group open, so a record without a group also ends
        // the group before it.
        corrente = n > -1 ? n : -1;
    };
    // Must follow the drawing of each record. The selection itself holds the members of the open
    // group, and a null graphic leaves the state as it was.
    auto dopoDi = [&](CadGraphic* g, int n) {
        if (!g) return;
        ultimo = g;
        if (corrente == -1 && n > -1) corrente = n;
        if (n == corrente && n > -1) g->Select();
    };
    // Closes the group still open, then selects the graphics of each entry again and makes a group
    // of them. The name comes from the entry's index, not from the record's number: 5 used first
    // becomes Gruppo1.
    auto nominaGruppi = [&] {
        if (corrente != -1 && ultimo) chiudiGruppo();
        corrente = -1;
        ultimo = nullptr;
        sel.Clear();
        for (size_t i = 0; i < gruppi.size(); ++i) {
            for (CadGraphic* g : gruppi[i])
                g->Select();
            // The entry stays but is emptied, otherwise the second pass would group the graphics
            // of the first again.
            gruppi[i].clear();
            if (sel.Count() > 0)
                Verifica(sel.MakeGroup(QString::asprintf("Gruppo%d", int(i) + 1)), "Selection.MakeGroup");
            sel.Clear();
        }
    };

    const bool raisedStacked =
        o->Verticale && modulo.LatoRipresa && !(modulo.ConSezioneRipresa && modulo.TipoModulo == 1);
    // The views 1 and 3 do not count a top module as raised; raisedStacked holds in every view.
    const bool sopra = modulo.OnTopModulo && vista != 1 && vista != 3;
    const bool rialzato = sopra || raisedStacked;
    const short vistaRipresa = o->VisteScambiate ? 1 : 4;

    for (int passata = 0; passata < 2; ++passata) {
        auto adatta = [&](int pos) { return passata == 0 ? pos > 0 : pos <= 0; };
        if (!soloMarcati) {
            for (size_t i = 0; i < modulo.Disegni.size(); ++i) {
                infoDwg& r = modulo.Disegni[i];
                if (r.vista != vista || !adatta(r.proprietario)) continue;
                // With the return side by side, the same records serve two placements in this
                // view: those marked -999 are skipped at ym 0, those marked -1 above it.
                if (o->RipresaAffiancata >= 1 && vista == vistaRipresa &&
                    ((r.valoreRiserva == -999 && ym == 0) || (r.valoreRiserva == -1 && ym > 0)))
                    continue;
                // The open group is closed before the insertion, while the selection still holds
                // only its own graphics.
                primaDi(r.gruppo);
                const auto avviso = [&] {
                    MessageBox(QStringLiteral("Adding block %1: Layer %2 does not exist in ESECUTIVO.DWG ?")
                                   .arg(r.blocco, kStruttura));
                };
                if (!m_pLayers || !m_pLayers->Item(kStruttura)) {
                    avviso();
                    continue;
                }
                // Declared outside the try so that the handler can take away a block that was
                // inserted but not fully tagged.
                CadGraphic* g = nullptr;
                try {
                    g = InsertRecordBlock(r, xm, ym, kStruttura, modulo, int(i), modulo.Disegni);
                    if (!g) continue; // the insertion told the user
                    if (r.proprietario > 0) SetSectionRect(g, r.proprietario, 0, 0, 0, 0, 0, 0);
                    // EscludiGraficheTelaio reads this tag back to tell a section's own graphics
                    // from the frame's.
                    g->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(r.proprietario));
                    g->SetProperty(QStringLiteral("Info"),
                                   r.nome2.isEmpty() ? QStringLiteral("int") : r.nome2);
                } catch (const CadErrore&) {
                    if (g) g->Remove();
                    avviso();
                    continue;
                }
                dopoDi(g, r.gruppo);
            }
        }
        for (const infoOggettiCad& r : modulo.OggettiCad) {
            if (r.vista != vista || (soloMarcati && !r.vistaRistretta) || !adatta(r.proprietario)) continue;
            primaDi(r.gruppo);
            double dx = xm, dy = ym;
            const bool estremi = vista == 0 || vista == 2;
            // A raised object keeps its height ym even in the end views 0 and 2, where others are
            // drawn from the origin. The half wall shift of the plan views is not applied to it
            // either.
            if (rialzato) {
                if (estremi) dx = 0;
            } else if (estremi) {
                dx = 0;
                dy = 0;
            } else if ((vista == 4 || vista == 5) && o->ESECUZIONE == 1) {
                // With walls of 50 and ym 0, dy becomes -25. Along the unit only objects that
                // begin at or before 0 in the first module, xm 0, move out by the same 25.
                const double meta = o->GetSpessorePareti(-1) / 2.0;
                dy = ym - meta;
                dx = xm == 0 && r.X1 <= 0 ? -meta : xm;
            }
            CadGraphic* g = DrawCadObject(r, dx, dy);
            if (g && r.proprietario > 0) SetSectionRect(g, r.proprietario, 0, 0, 0, 0, 0, 0);
            dopoDi(g, r.gruppo);
        }
        if (passata == 0) {
            if (!o->Verticale) CentraSimboliSezioni(modulo, ym, vista);
            AllineaModulo(modulo, ym, xm, vista);
        }
        nominaGruppi();
    }
}

// Works on the current selection and only deselects; nothing is removed from the drawing. A
// graphic tagged with this section's position stays selected even on a frame layer.
void CDisegnoProduzione::EscludiGraficheTelaio(int posizione) {
    // The layers of the module frame and its wall panels.
    static const QStringList telaio{QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                                    QStringLiteral("PROFILIOMEGA"),  QStringLiteral("PROFILI"),
                                    QStringLiteral("ANGOLO"),        QStringLiteral("ANGOLI")};
    CadSelection& sel = Riferimento(m_pDoc, "Document")->Selection();
    // Collected first and deselected afterwards, because deselecting inside the loop would shift
    // the indices it walks by.
    std::vector<CadGraphic*> altre;
    for (int i = 0; i < sel.Count(); ++i) {
        CadGraphic* g = Verifica(sel.Item(i), "Selection.Item");
        const auto v = g->Property(QStringLiteral("IDSECTION"));
        const auto n = v ? CadNumber(*v) : std::nullopt;
        if (n && *n == posizione) continue;
        if (telaio.contains(g->Layer(), Qt::CaseInsensitive)) altre.push_back(g);
    }
    for (CadGraphic* g : altre)
        g->Select(false);
}

// Moves the selection along x only, so that the middle of its extents falls on centro: extents
// from 100 to 300 and centro 250 give a move of 50. The selection is emptied whether or not it
// moved; the result is true only after a move.
bool CDisegnoProduzione::SpostaSelezioneVerso(double centro) {
    CadSelection& sel = Riferimento(m_pDoc, "Document")->Selection();
    bool spostata = false;
    if (sel.Count() > 0) {
        const QRectF e = Verifica(sel.Extents(), "Selection.Extents");
        const double d = centro - e.center().x();
        // A selection without width, such as a single vertical line, is left where it is.
        if (e.width() > 0 && d != 0) {
            MoveSelection(d, 0);
            spostata = true;
        }
    }
    sel.Clear();
    return spostata;
}

// Walks the sections in order with a running abscissa and brings the symbols of each to the middle
// of its length. It relies on graphics already drawn, and each section that is not skipped
// advances the abscissa even when its rectangle is empty.
void CDisegnoProduzione::CentraSimboliSezioni(infoPannelliSezione& modulo, double ym, short vista) {
    COffer* o = Offerta();
    const double p = o->GetProfiloSerie(-1);
    const bool ripresa = o->RipresaAffiancata >= 1 && o->HasSezioniSopra();
    double x = modulo.XDisegno + p + modulo.CorrezioneXDisegno + modulo.CorrezioneXDisegno2;
    // A second abscissa for the top sections, used only when the return stands side by side and
    // there are sections above.
    double xSopra = x;
    CBaseSect* split = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
    // A missing layer counts as hidden, and the plan margin then grows by four dimension steps.
    bool quoteVisibili = false;
    if (m_pLayers)
        if (const auto l = m_pLayers->Item(QStringLiteral("QUOTEPANNELLI"))) quoteVisibili = (*l)->Visible();
    for (CBaseSect* s : modulo.Sezioni) {
        if (!s) continue;
        // Sections of the other level are passed over without advancing the abscissa.
        if ((s->OnTop != 0) != (modulo.OnTopModulo != 0) && s != split && o->RipresaAffiancata == 0) continue;
        double L = s->GetLunghezza();
        if (s->IsFineModulo())
            if (CBaseSect* n = o->GetSezioneSuccessiva(s->Posizione, 1); n && n->GetTipo() != 25)
                L += n->GetLunghezza() - (GetLineaProdotto() == 2 ? 2 * p : 0);
        // Both rows meet at the split section, which starts after the longer one: 1200 below and
        // 1500 above put it at 1500. After it both go on from its end.
        if (ripresa && s == split) x = xSopra = std::max(x, xSopra);
        double& corsa = ripresa && s->OnTop && s != split ? xSopra : x;
        const RettangoloDisegno& r = s->RettangoloProduzione;
        if (!r.IsEmpty()) {
            // Along the unit the section's own drawing box; across it the
            // box too, or in the plan the unit's width with its margin.
            double basso = r.top - 1, alto = r.bottom + 1 + modulo.AltezzaSelezioneExtra;
            if (vista == 4) {
                // A fan wider than the unit stands out by half its excess on each side.
                double margine = kMargine + (quoteVisibili ? 0 : 4 * o->PassoQuote);
                if (s->GetTipo() == SezVentilatore) {
                    double larghezzaFan = 0;
                    s->GetQuotaVentilatore(&larghezzaFan);
                    margine += std::max(0.0, (larghezzaFan - o->GetBaseConPareti(99)) / 2);
                }
                basso = std::min(basso, ym - margine);
                alto = std::max(alto, ym + o->GetBaseConPareti(99) + margine + modulo.AltezzaSelezioneExtra);
            }
            // The window spans both the section's box and its nominal length, so symbols that lie
            // off their place are still caught.
            SelectLayerGraphics(std::min<double>(r.left - 1, corsa), std::max<double>(r.right + 1, corsa + L),
                                alto, basso, false, s->Posizione, false);
            // The section's symbols move, the frame's profiles, panel
            // dimensions and omega symbols lying over it stay put.
            EscludiGraficheTelaio(s->Posizione);
            // The extra height serves until the first section is moved.
            if (SpostaSelezioneVerso(corsa + L / 2) && ripresa && !o->VisteScambiate)
                modulo.AltezzaSelezioneExtra = 0;
        }
        corsa += L;
        if (ripresa && s == split) xSopra = x;
    }
}

// Shifts the module's symbols as one body to the middle of its frame, after the sections have been
// centred one by one. It does nothing unless the module has the return side or the return is side
// by side, and the unit is vertical or has a superposed section; the end views are left alone.
void CDisegnoProduzione::AllineaModulo(infoPannelliSezione& modulo, double ym, double xm, short vista) {
    COffer* o = Offerta();
    if (!(modulo.LatoRipresa || o->RipresaAffiancata >= 1)) return;
    if (vista != 1 && vista != 3 && vista != 4) return;
    if (!(o->Verticale || o->PosSovrapposta != -1)) return;
    const double p = o->GetProfiloSerie(-1);
    CBaseSect* split = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
    double sinistra = 10000, destra = xm + modulo.LunghezzaInterna;
    for (CBaseSect* s : modulo.Sezioni) {
        if (!s || s == split || s->RettangoloProduzione.IsEmpty()) continue;
        // Side by side, the sections past the split do not widen the window.
        if (o->RipresaAffiancata >= 1 && split && s->Posizione > split->Posizione) continue;
        sinistra = std::min<double>(sinistra, s->RettangoloProduzione.left);
        destra = std::max<double>(destra, s->RettangoloProduzione.right);
    }
    // The left edge never lies right of xm, so the start value of 10000 has no effect when no
    // section has a rectangle.
    sinistra = std::min(sinistra, xm);
    double basso, alto;
    if (vista == 4) {
        basso = ym - kMargine;
        alto = ym + o->GetBaseConPareti(99) + 2 * p + kMargine;
    } else {
        basso = ym - 1;
        alto = ym + modulo.AltezzaModulo + 2 * p + modulo.AltezzaSelezioneExtra;
    }
    SelectLayerGraphics(sinistra - 1, destra + 1, alto, basso, false, -1, false);
    // The middle of the outer frame: xm 0, p 50 and an inner length of 2000 give 1050.
    SpostaSelezioneVerso(xm + (2 * p + modulo.LunghezzaInterna) / 2);
}

} // namespace zan
