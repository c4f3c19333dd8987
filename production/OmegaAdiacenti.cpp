// The chain of adjacent omegas around a transport module.
//
// Matching is exact: positions and lengths are compared as they are, with no
// tolerance, so an omega at X = 1200.004 does not follow one at X = 1200. The
// grids store whole millimetres, which keeps the profiles of a ring equal.
#include "production/OmegaAdiacenti.h"
#include "casing/BaseFrame.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <optional>

namespace zan {

namespace {

// The module's reference spans: H across the side and end walls, B across the
// roof and floor and along the end walls, L along the sides, roof and floor.
struct Spans {
    double H = 0, B = 0, L = 0;
};

Spans SpansModulo(const COffer& o, const infoPannelliSezione& m) {
    Spans s;
    s.H = m.AltezzaModulo - 2.0 * o.GetProfiloSerie(-1);
    if (s.H == 0) {
        const bool sopra =
            m.OnTopModulo != 0 || (!m.Sezioni.empty() && m.Sezioni.front() && m.Sezioni.front()->OnTop);
        s.H = o.GetAltezzaEsterna(sopra ? -1 : 99);
    }
    s.B = o.GetBaseEsterna(99);
    s.L = m.LunghezzaInterna;
    return s;
}

// Where the chain stands: the current omega, the reference point and the
// displacement, all in the current wall's coordinates.
struct Passo {
    int parete = -1, indice = -1;
    double X0 = 0, Y0 = 0, DX = 0, DY = 0;
};

// How a matched omega moves: D along X or along Y, and whether the rule
// passes between an end wall and the roof or floor (the axes turn).
struct Mossa {
    double D = 0;
    bool lungoX = false, gira = false;
};

double Fine(const infoOmega& o) {
    return o.ORIZZONTALE ? o.POSXOMEGA + o.LUNGHEZZA : o.POSYOMEGA + o.LUNGHEZZA;
}

// The rule from the current omega O on wall `w` to the candidate V on wall
// `i`, when there is one and V meets O.
std::optional<Mossa> Regola(int w, int i, const infoOmega& O, const infoOmega& V, const Passo& p,
                            const Spans& s) {
    const double H = s.H, B = s.B, L = s.L;
    if (!O.ORIZZONTALE) {
        // A vertical ring at one X (sides, roof, floor), or an end wall's
        // vertical profile continued by a roof or floor rail.
        const bool vert = !V.ORIZZONTALE, orizz = V.ORIZZONTALE;
        const bool vX = vert && V.POSXOMEGA == p.X0;
        const bool oCima = Fine(O) == H, oFondo = O.POSYOMEGA == 0, oLargo = Fine(O) == B;
        bool ok = false, gira = false;
        switch (w * 10 + i) {
        case 14:
            ok = vX && oCima && V.POSYOMEGA == 0;
            break;
        case 34:
            ok = vX && oCima && Fine(V) == B;
            break;
        case 15:
            ok = vX && oFondo && V.POSYOMEGA == 0;
            break;
        case 35:
            ok = vX && oFondo && Fine(V) == B;
            break;
        case 41:
            ok = vX && oFondo && Fine(V) == H;
            break;
        case 43:
            ok = vX && oLargo && Fine(V) == H;
            break;
        case 51:
            ok = vX && oFondo && V.POSYOMEGA == 0;
            break;
        case 53:
            ok = vX && oLargo && V.POSYOMEGA == 0;
            break;
        case 4:
            ok = orizz && V.POSYOMEGA == B - p.X0 && V.POSXOMEGA == 0 && oCima, gira = true;
            break;
        case 5:
            ok = orizz && V.POSXOMEGA == 0 && V.POSYOMEGA == p.X0 && oFondo, gira = true;
            break;
        case 24:
            ok = orizz && V.POSYOMEGA == p.X0 && Fine(V) == L && oCima, gira = true;
            break;
        case 25:
            ok = orizz && Fine(V) == L && V.POSYOMEGA == p.X0 && oFondo, gira = true;
            break;
        default:
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
        return Mossa{p.DX, !gira, gira};
    }
    // A horizontal rail at one Y (sides and end walls), or a roof or floor
    // rail continued by an end wall's vertical profile.
    const bool orizzY = V.ORIZZONTALE && V.POSYOMEGA == p.Y0, vert = !V.ORIZZONTALE;
    const bool oInizio = O.POSXOMEGA == 0, oL = Fine(O) == L, oB = Fine(O) == B;
    switch (w * 10 + i) {
    case 10:
        return orizzY && oInizio && Fine(V) == B ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 12:
        return orizzY && oL && V.POSXOMEGA == 0 ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 30:
        return orizzY && oInizio && V.POSXOMEGA == 0 ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 32:
        return orizzY && oL && Fine(V) == B ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 1:
        return orizzY && oB && V.POSXOMEGA == 0 ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 3:
        return orizzY && oInizio && V.POSXOMEGA == 0 ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 21:
        return orizzY && oInizio && Fine(V) == L ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 23:
        return orizzY && oB && Fine(V) == L ? std::optional<Mossa>(Mossa{p.DY}) : std::nullopt;
    case 40:
        return vert && B - V.POSXOMEGA == p.Y0 && oInizio && Fine(V) == H
                   ? std::optional<Mossa>(Mossa{-p.DY, true, true})
                   : std::nullopt;
    case 42:
        return vert && V.POSXOMEGA == p.Y0 && oL && Fine(V) == H
                   ? std::optional<Mossa>(Mossa{p.DY, true, true})
                   : std::nullopt;
    case 50:
        return vert && V.POSXOMEGA == p.Y0 && oInizio && V.POSYOMEGA == 0
                   ? std::optional<Mossa>(Mossa{-p.DY, true, true})
                   : std::nullopt;
    case 52:
        return vert && V.POSXOMEGA == p.Y0 && oL && V.POSYOMEGA == 0
                   ? std::optional<Mossa>(Mossa{p.DY, true, true})
                   : std::nullopt;
    default:
        return std::nullopt;
    }
}

// A roof profile without the no-offset flag moved along X takes the
// base-frame reinforcement aligned with it: the first one across the width
// (both flags set, placed) whose centre stands where the profile's centre
// stood. The cross-member width is 0 in this range. The form's own omega
// edit aligns the frame under an edited floor post; a post reached by the
// chain takes it on the roof only.
bool SeguiBasamento(const COffer& o, infoPannelliSezione& m, const infoOmega& V, double xPrima, double D) {
    if (V.POSYOMEGA != 0) return false;
    const double P = o.GetProfiloSerie(-1);
    const double g = 0;
    const double t = m.OffsetTelaio > 0 ? m.OffsetTelaio : P;
    const double w = m.LarghezzaOmega > 0 ? m.LarghezzaOmega : P;
    for (infoBasamento& b : m.Basamento) {
        if (!b.BRINFORZO || !b.SUBASE || !(b.XRINFORZO > -1)) continue;
        if (b.XRINFORZO + g / 2 != xPrima + t + w / 2) continue;
        b.XRINFORZO += D;
        return true;
    }
    return false;
}

} // namespace

EsitoOmegaAdiacenti SpostaOmegaAdiacenti(COffer& o, int modulo, int parete, int indice, double dx, double dy,
                                         bool attivo, const SeguitoOmega& seguito) {
    EsitoOmegaAdiacenti esito;
    if (!attivo || modulo < 0 || modulo >= int(o.Moduli.size())) return esito;
    infoPannelliSezione& m = o.Moduli[size_t(modulo)];
    if (parete < 0 || parete > 5 || parete >= int(m.Pareti.size())) return esito;
    if (indice < 0 || indice >= m.Pareti[size_t(parete)].Omega.GetSize()) return esito;

    const Spans s = SpansModulo(o, m);
    const int pareti = std::min(6, int(m.Pareti.size()));
    const infoOmega& partenza = m.Pareti[size_t(parete)].Omega[indice];
    Passo cur{parete, indice, partenza.POSXOMEGA, partenza.POSYOMEGA, dx, dy};
    std::optional<Passo> prima;
    bool visitata[6] = {};
    visitata[parete] = true;

    for (;;) {
        bool trovato = false;
        for (int i = 0; i < pareti && !trovato; ++i) {
            if (i == cur.parete || visitata[i]) continue;
            auto& lista = m.Pareti[size_t(i)].Omega;
            for (int k = 0; k < lista.GetSize(); ++k) {
                const infoOmega& O = m.Pareti[size_t(cur.parete)].Omega[cur.indice];
                infoOmega& V = lista[k];
                if (&V == &O) continue;
                const std::optional<Mossa> r = Regola(cur.parete, i, O, V, cur, s);
                if (!r) continue;
                const bool orizzontaleO = O.ORIZZONTALE;
                if (r->lungoX) {
                    if (seguito.omegaStessaParete) seguito.omegaStessaParete(V, modulo, i, k, r->D, 0);
                    if (seguito.pannelli && seguito.pannelli(V, modulo, i, k, r->D, 0))
                        esito.pannelliCambiati = true;
                    const double xPrima = V.POSXOMEGA;
                    V.POSXOMEGA += r->D;
                    if (i == 4 && !V.ORIZZONTALE && !V.SOLODIVISIONE && SeguiBasamento(o, m, V, xPrima, r->D))
                        esito.basamentoCambiato = true;
                    esito.spostati.push_back({i, k, r->D, 0});
                } else {
                    if (seguito.omegaStessaParete) seguito.omegaStessaParete(V, modulo, i, k, 0, r->D);
                    V.POSYOMEGA += r->D;
                    esito.spostati.push_back({i, k, 0, r->D});
                }
                prima = cur;
                Passo nuovo = cur;
                nuovo.parete = i;
                nuovo.indice = k;
                if (r->gira) {
                    nuovo.X0 = cur.Y0;
                    nuovo.Y0 = cur.X0;
                    nuovo.DX = orizzontaleO ? r->D : 0;
                    nuovo.DY = orizzontaleO ? 0 : cur.DX;
                }
                cur = nuovo;
                visitata[i] = true;
                trovato = true;
                break;
            }
        }
        if (trovato) continue;
        if (!prima) break;
        // One step back: the marks of the walls reached stay.
        cur = *prima;
        prima.reset();
    }

    if (esito.basamentoCambiato) {
        o.CollectBasamentoInfo();
        o.BasamentoCambiato = true;
    }
    return esito;
}

} // namespace zan
