// Wall omega stiffeners and the division of oversize panels.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <cmath>

namespace zan {

namespace {

// Passes over one wall: split, lay out again, check again.
constexpr int kPassate = 4;
// No division makes more pieces than this (it keeps tiny or broken limits
// from running away).
constexpr int kMaxPezzi = 1000;

// The smallest n from `da` upwards whose n pieces of `lunghezza`, with
// n - 1 gaps of `giunto` between them, are each at most `limite` long.
int NumeroPezzi(double lunghezza, double giunto, double limite, int da) {
    int n = da;
    while (n < kMaxPezzi && limite < (lunghezza - (n - 1) * giunto) / n)
        ++n;
    return n;
}

// Walls 1 to 6 closed by sheet (the module's per-wall flags) and the extra
// walls take the division of oversize sheets; an open wall does not.
bool SoloLamiera(const infoPannelliSezione& m, int k) {
    return k > 5 || m.LatiChiusi[k] != 0;
}

// The wall's number as the layout knows it (1 to 6, above 6 an extra wall).
int NumeroDiParete(const infoPareteSezione& w, int indice) {
    return w.NumeroParete > 0 ? w.NumeroParete : indice + 1;
}

} // namespace

// Adds one omega to wall `parete` (list index) of the module at index
// `modulo`; the index of the record in the wall's list, -1 when nothing was
// added. Walls 1 to 6 also take their outer sizes (the wall plus a profile
// at each side) and the module number. An extra wall keeps its size fields:
// they are the sizes it is laid out with.
static int AggiungiOmegaParete(COffer& o, int orientamento, double pos1, double pos2, double riserva,
                               double lunghezza, int parete, int modulo, bool marcato) {
    if (!(lunghezza > 0)) return -1;
    if (modulo < 0 || modulo >= int(o.Moduli.size())) return -1;
    infoPannelliSezione& m = o.Moduli[size_t(modulo)];
    if (parete < 0 || parete >= int(m.Pareti.size())) return -1;
    infoPareteSezione& w = m.Pareti[size_t(parete)];
    const int numero = modulo + 1;
    const int id = NumeroDiParete(w, parete);
    const double P = o.GetProfiloSerie(-1);
    if (id >= 1 && id <= 6) {
        w.LunghezzaParete = std::trunc(o.GetDimensioniParete(numero, id, false)) + 2 * P;
        w.AltezzaParete = 2 * P + o.GetDimensioniParete(numero, id, true);
    }
    w.Valore1 = numero;

    infoOmega r;
    r.ORIZZONTALE = orientamento != 0;
    r.POSXOMEGA = pos1;
    r.POSYOMEGA = pos2;
    r.POSZ = riserva;
    r.LUNGHEZZA = lunghezza;
    r.Marcato = marcato ? 1 : 0;
    return w.Omega.FindOrAdd(r);
}

void COffer::AggiungiOmega(int orientamento, double pos1, double pos2, double riserva, double lunghezza,
                           int parete, int modulo) {
    AggiungiOmegaParete(*this, orientamento, pos1, pos2, riserva, lunghezza, parete, modulo, false);
}

namespace {

void DividiPannelloLato(COffer& of, int i, int k, double x0, double y0, double a, double c, double S,
                        double Lg, double t) {
    auto omega = [&](int orientamento, double x, double y, double lunghezza) {
        AggiungiOmegaParete(of, orientamento, x, y, 0, lunghezza, k, i, false);
    };
    const bool orizzontale = c > Lg;
    if (orizzontale) omega(1, x0, y0 + c / 2 - t / 2, a);
    if (!(a > S)) return;
    const double meta = c / 2 - t / 2;
    if (orizzontale) {
        // Each half of the sheet is split across as well.
        if (S < c / 2 - t) {
            omega(0, x0 + a / 2 - t / 2, y0, meta);
            omega(0, x0 + a / 2 - t / 2, y0 + c / 2 + t / 2, meta);
        }
        if (a > Lg) {
            const int n = NumeroPezzi(a, t, Lg, 2);
            const double R = (a - (n - 1) * t) / n;
            for (int j = 1; j < n; ++j) {
                omega(0, x0 + j * R + (j - 1) * t, y0, meta);
                omega(0, x0 + j * R + (j - 1) * t, y0 + c / 2 + t / 2, meta);
            }
        }
    } else if (k == 1 || k == 3) {
        omega(0, x0 + a / 2 - t / 2, y0, c);
    } else {
        const int n = NumeroPezzi(a, t, S, 2);
        const double M = (a - (n - 1) * t) / n;
        for (int j = 1; j < n; ++j)
            omega(0, x0 + j * M + (j - 1) * t, y0, c);
    }
}

void DividiPannelloTetto(COffer& of, int i, int k, double x0, double y0, double a, double c, double S,
                         double Lg, double o) {
    // Called with the two limits exchanged: S is the maximum span here.
    auto omega = [&](int orientamento, double x, double y, double lunghezza) {
        AggiungiOmegaParete(of, orientamento, x, y, 0, lunghezza, k, i, false);
    };
    auto orizzontali = [&](double limite) {
        const int n = NumeroPezzi(c, o, limite, 2);
        const double passo = (c - (n - 1) * o) / n;
        for (int j = 1; j < n; ++j)
            omega(1, x0, y0 + j * passo + (j - 1) * o, a);
    };

    double w = S;
    if (S >= c) w = Lg;
    if (w >= a) w = Lg;
    if (w >= a || (w < c && Lg >= a)) {
        orizzontali(Lg < a ? Lg : w);
    } else if (Lg <= c) {
        if (w < a) {
            // Across the whole module first, every span plus a profile,
            // the last piece centred when it would end too short.
            const double P = of.GetProfiloSerie(-1);
            const double larghezza = of.Moduli[size_t(i)].BaseModulo;
            for (int giri = 0; giri < kMaxPezzi && w - x0 > 0 && std::floor(a / (w - x0)) > 0; ++giri) {
                omega(0, w, 0, larghezza);
                w += P + S;
                if (of.PezzoMinimoOmega > a - w - P && w < a) {
                    w -= P + S;
                    w = w + (a - w) / 2 - std::trunc(P / 2);
                    if (P >= a - w) break;
                }
            }
            w = Lg;
        }
        orizzontali(w);
    } else {
        const int n = NumeroPezzi(a, o, w, 2);
        const double passo = (a - (n - 1) * o) / n;
        for (int j = 1; j < n; ++j)
            omega(0, x0 + j * passo + (j - 1) * o, y0, c);
    }
}

void RidisponiPareteModulo(COffer& of, int i, int k) {
    infoPannelliSezione& mod = of.Moduli[size_t(i)];
    of.CalcolaPannelliParete(i + 1, NumeroDiParete(mod.Pareti[size_t(k)], k), true);
    // The bottom panels that are not made are marked on every module (so a
    // later module's are not divided); this module's marks are cleared below
    // with the rest. A module short of its six walls is reported by the
    // driver's own bottom marking.
    of.MarcaPannelliFondo();
    for (int e = 0; e < 6; ++e)
        if (infoPareteSezione* w = mod.GetParete(e))
            for (svilPann& p : w->Sviluppi) {
                p.lavorazioni.clear();
                p.bEmpty = false;
            }
    for (CBaseSect* s : mod.Sezioni)
        if (s) s->BuildPannelli(&mod);
}

} // namespace

void COffer::CalcolaOmegaPareti() {
    const double S = LunghezzaMaxPannello;  // the small limit
    const double Lg = LarghezzaMaxPannello; // the maximum span
    if (!(S > 0) || !(Lg > 0)) return;      // the panel component row is not loaded
    const double P = GetProfiloSerie(-1);

    for (int i = 0; i < int(Moduli.size()); ++i) {
        const int nPareti = int(Moduli[size_t(i)].Pareti.size());
        for (int k = 0; k < nPareti; ++k) {
            for (int passata = 0; passata < kPassate; ++passata) {
                infoPannelliSezione& mod = Moduli[size_t(i)];
                infoPareteSezione& parete = mod.Pareti[size_t(k)];
                const bool soloLamiera = SoloLamiera(mod, k);
                if (k >= 4 && !soloLamiera) break;
                const double t = mod.LarghezzaOmega != -1 ? mod.LarghezzaOmega : P;
                const double g = mod.LarghezzaGiunto != -1 ? mod.LarghezzaGiunto : P;
                const int prima = parete.Omega.GetSize();
                auto omega = [&](int orientamento, double x, double y, double lunghezza,
                                 bool marcato = false) {
                    AggiungiOmegaParete(*this, orientamento, x, y, 0, lunghezza, k, i, marcato);
                };

                // End walls of a module wider than the span: one or two stiffeners.
                const double w = mod.BaseModulo;
                if ((k == 0 || k == 2) && w > Lg && parete.Omega.GetSize() == 0 && !soloLamiera) {
                    const double h = mod.TipoModulo == 1 ? mod.AltezzaModulo - 2 * t : GetAltezzaEsterna(99);
                    if (w > 2 * Lg) {
                        const double C = (w - 2 * t) / 3;
                        omega(0, C, 0, h, true);
                        omega(0, 2 * C + t, 0, h, true);
                    } else {
                        omega(0, w / 2 - t / 2, 0, h, true);
                    }
                }

                if (soloLamiera) {
                    // Every oversize sheet of the wall is split by omegas.
                    const std::vector<svilPann> pannelli = parete.Sviluppi;
                    for (const svilPann& p : pannelli) {
                        if (p.bEmpty) continue;
                        const double x0 = p.posx, y0 = p.posy, a = p.lucex, c = p.lucey;
                        if (!((a > S && c > S) || a > Lg || c > Lg)) continue;
                        if (k >= 4)
                            DividiPannelloTetto(*this, i, k, x0, y0, a, c, Lg, S, g);
                        else
                            DividiPannelloLato(*this, i, k, x0, y0, a, c, S, Lg, t);
                    }
                }

                // A wall that is not closed by sheet is not laid out again.
                // Nothing new: the wall is done. Otherwise it is laid out
                // again with its new omegas, and the module's sections put
                // their doors and openings on the new panels.
                if (!soloLamiera) break;
                if (Moduli[size_t(i)].Pareti[size_t(k)].Omega.GetSize() == prima) break;
                RidisponiPareteModulo(*this, i, k);
            }
        }
    }
}

void COffer::DividiPannelliFuoriMisura() {
    if (DivisionePannelli) CalcolaOmegaPareti();
}

} // namespace zan
