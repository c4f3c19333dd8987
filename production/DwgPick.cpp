// Picking on the unit views: the transport module and the panel of the
// view's face under a point, by the layout the composition gives the
// modules (side by side along the unit, twice the profile size apart, the
// upper deck drawn above the lower one).
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>

namespace zan {

namespace {

constexpr int kTipoVentilatore = 21;
constexpr int kAccessorioVentilatore = 51;
constexpr int kValoreSenzaPannello = 478;

} // namespace

std::unique_ptr<svilPann> CDisegnoProduzione::PickPannello(QPointF finestra, int vista) {
    if (!m_pView || !Offerta()) return nullptr;
    // The bound view maps its window onto the drawing as shown (zoom and
    // pan included); the unit views are drawn from the drawing's origin.
    return PickPannelloDisegno(m_pView->DeviceToDrawing(finestra), vista);
}

std::unique_ptr<svilPann> CDisegnoProduzione::PickPannelloDisegno(QPointF disegno, int k) {
    COffer* o = Offerta();
    if (!o) return nullptr;
    o->ModuloScelto = m_nModuloSelezionato = -1;
    o->PannelloSelezionato = -1;
    if (k < 0 || k > 5) return nullptr;

    // The point from the inner corner of the first module's frame.
    const double p = o->GetProfiloSerie(-1);
    const double G = 2 * p;
    const double px = disegno.x() - p, py = disegno.y() - p;

    // The deck of the point.
    const double Hx = o->GetAltezzaEsterna(99);
    const bool verticale = o->Verticale != 0;
    const bool sopraUnita = verticale || o->HasSezioniSopra();
    const bool sopra = py + p >= Hx + G && sopraUnita;
    const bool alta = o->AltezzaMacchina > o->AltezzaMaxMonoblocco;

    // The module range.
    const int n = int(o->Moduli.size());
    const int t = o->GetNumModuliVanoTecnico();
    const bool vano = o->VanoTecnico != 0;
    int S = 0;
    if (k == 2 && !sopra) {
        // The end view seen from the unit's end: its last ordinary module,
        // or the one below it when that one stands on the upper deck.
        S = n - t - 1;
        if (S > 0 && S < n && o->Moduli[size_t(S)].OnTopModulo && Hx >= py + p) --S;
        S = std::max(S, 0);
    }
    int E = n - t;
    // The end view's upper deck looks at its first module only (none in a
    // unit without modules).
    if (k == 2 && sopra) E = std::min(S + 1, n);
    if (o->SoloVanoTecnico && vano) {
        S = n - t;
        E = n;
    }

    // The return position, 1-based (100: none).
    const int ritorno = o->PosRipresa >= 0 ? o->PosRipresa + 1 : 100;
    auto larghezza = [&](const infoPannelliSezione& m) {
        return m.BaseModulo > 0 ? m.BaseModulo : double(o->GetBase(99));
    };

    // The module walk.
    double xe = 0, xs = 0;
    int scelto = -1;
    for (int m = S; m < E; ++m) {
        const infoPannelliSezione& M = o->Moduli[size_t(m)];
        const bool top = M.OnTopModulo != 0;
        const bool eccezione =
            (sopra && !top && M.Rialzato && o->AltezzaMacchina < o->AltezzaMaxMonoblocco) || k == 2;
        if (top != sopra && !eccezione) continue;
        if (k == 2 && m != 0 && sopra) continue;
        const double Lm = k == 0 || k == 2 ? larghezza(M) : M.LunghezzaInterna;
        xe += G + Lm;
        double lo = 0, hi = (k <= 3 ? M.AltezzaModulo : larghezza(M)) + o->GetSpessorePareti(-1);
        if (k <= 3 && (top || (!verticale && M.Rialzato && alta && py > Hx + G))) {
            lo += Hx + G;
            hi += Hx + G;
        }
        if (verticale && sopra && !M.Sezioni.empty()) {
            // The upper line of a stacked unit runs back from the unit's end.
            xs = xe;
            if (M.UltimaPos <= ritorno + 1) {
                xs = double(o->GetLunghezzaUta()) - xe;
                CBaseSect* r = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
                if (r && r->GetLunghezza() > M.LunghezzaInterna) {
                    if (M.LatoGiunzione == 1)
                        xs -= (M.LunghezzaInterna + 2) + G;
                    else if (M.LatoGiunzione == 2)
                        xs += (M.LunghezzaInterna - 2) + G;
                }
            }
            if (xs <= px && px <= xs + Lm + G) {
                scelto = m;
                break;
            }
        } else if (px <= xe && lo <= py && py <= hi) {
            scelto = m;
            xs = xe - Lm - G;
            break;
        }
    }
    if (scelto < 0) return nullptr;
    o->ModuloScelto = m_nModuloSelezionato = short(scelto);

    // The panel of the view's face.
    const infoPannelliSezione& M = o->Moduli[size_t(scelto)];
    const bool specchiato = verticale && M.UltimaPos < ritorno + 1;
    double pyp = py;
    if (M.OnTopModulo || (M.Rialzato && alta && !verticale && py > Hx + G)) pyp -= Hx + G;
    if (const infoPareteSezione* parete = M.GetParete(k))
        for (size_t h = 0; h < parete->Sviluppi.size(); ++h) {
            const svilPann& s = parete->Sviluppi[h];
            const double X = specchiato ? M.LunghezzaInterna - s.lucex - s.posx : s.posx;
            if (xs + X <= px && px <= xs + X + s.lucex && s.posy <= pyp && pyp <= s.posy + s.lucey) {
                o->PannelloSelezionato = int(h);
                return std::make_unique<svilPann>(s);
            }
        }
    PickPannelloVentilatore(k, sopra);
    return nullptr;
}

void CDisegnoProduzione::PickPannelloVentilatore(int k, bool sopra) {
    COffer* o = Offerta();
    auto ventilatore = [&](int indice) -> CVentMandata* {
        CBaseSect* s = indice >= 0 && indice < o->GetNumSezioni() ? o->GetSezione(indice) : nullptr;
        return s && s->GetTipo() == kTipoVentilatore ? dynamic_cast<CVentMandata*>(s) : nullptr;
    };
    if (k == 0) {
        if (CVentMandata* v = ventilatore(0))
            if (!v->PosizioneAlta && !sopra &&
                v->GetValoreAccessorio(kAccessorioVentilatore) != kValoreSenzaPannello)
                o->PannelloSelezionato = -2;
    } else if (k == 2) {
        if (CVentMandata* v = ventilatore(sopra ? 0 : o->GetNumSezioni() - 2)) {
            const bool alto = v->PosizioneAlta != 0;
            if ((alto && sopra) ||
                (!alto && !sopra && v->GetValoreAccessorio(kAccessorioVentilatore) == kValoreSenzaPannello))
                o->PannelloSelezionato = -3;
        }
    }
}

} // namespace zan
