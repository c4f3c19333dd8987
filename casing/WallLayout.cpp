// The wall panel layout: a module's walls closed by panels between their
// dividing profiles (COffer::CalcolaPannelliParete and its steps).
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <cmath>

namespace zan {

namespace {

// The walls of a module in the order they are laid out, and the wall whose
// sizes each takes.
constexpr int OrdinePareti[6] = {2, 4, 5, 6, 1, 3};
// Walls are numbered from 1, so entry 0 is only filler. Walls 3 and 4 take the sizes of 1 and 2,
// and wall 6 those of 5.
constexpr int DimensioniDi[7] = {0, 1, 2, 1, 2, 5, 5};

// The only tolerance of the layout: a crossing profile ends or starts at a
// profile when it comes within 2 mm of it.
constexpr double Tolleranza = 2.0;

bool Escluso(const infoOmega& o) {
    return o.ESCLUDI;
}

// A profile that takes part in the search for neighbours: not skipped and
// of some length.
bool Vicino(const infoOmega& o) {
    return !o.ESCLUDI && o.LUNGHEZZA != 0;
}

// Closed intervals [a0, a1] and [b0, b1] meet.
bool SiToccano(double a0, double a1, double b0, double b1) {
    // Touching at one point is enough: [0, 500] and [500, 900] meet.
    return a0 <= b1 && b0 <= a1;
}

} // namespace

// Modules count from 1, and -1 takes them all. For parete, -2 is the cover, -1 the six standard
// walls, 1 to 6 one of these, and a higher number a further entry of Pareti. A false return leaves
// all records as they were; with no modules, -1 lays out nothing and returns true.
bool COffer::CalcolaPannelliParete(int modulo, int parete, bool ricostruisci) {
    const int nModuli = int(Moduli.size());
    if (modulo == 0 || modulo < -1 || modulo > nModuli) return false;
    if (parete == 0 || parete < -2) return false;
    const int primo = modulo == -1 ? 0 : modulo - 1;
    const int ultimo = modulo == -1 ? nModuli - 1 : modulo - 1;

    // Every module of the range is checked before any wall is touched.
    for (int m = primo; m <= ultimo; ++m) {
        const infoPannelliSezione& mod = Moduli[size_t(m)];
        const int nPareti = int(mod.Pareti.size());
        if (parete == -2) continue;
        if (nPareti < 6) return false;
        if (parete > 6 && nPareti < parete) return false;
    }

    // AggiungiPannello reads materials and insulation from these members, not from parameters.
    // They are saved here so that a module's own values can stand in for them while its walls are
    // laid out.
    const short matInterno = MatInterno, matEsterno = MatEsterno, isolante = Isolante;
    for (int m = primo; m <= ultimo; ++m) {
        infoPannelliSezione& mod = Moduli[size_t(m)];
        if (mod.MatInternoModulo > -1) MatInterno = short(int(mod.MatInternoModulo));
        if (mod.MatEsternoModulo > -1) MatEsterno = short(int(mod.MatEsternoModulo));
        if (mod.IsolanteModulo > -1) Isolante = short(int(mod.IsolanteModulo));

        auto disponi = [&](int w, infoPareteSezione& record) {
            DisponiPannelliParete(GetDimensioniParete(m + 1, w, false), GetDimensioniParete(m + 1, w, true),
                                  record, ricostruisci);
        };
        if (parete == -2) {
            disponi(-2, mod.PareteCopertura);
        } else if (parete > 6) {
            disponi(parete, mod.Pareti[size_t(parete - 1)]);
        } else {
            for (int w : OrdinePareti) {
                if (parete != -1 && parete != w) continue;
                // A side that is not closed is passed over even when asked for by number, and its
                // record is not touched. The cover and the walls above 6 have no such test.
                if (!mod.LatiChiusi[w - 1]) continue;
                DisponiPannelliParete(GetDimensioniParete(m + 1, DimensioniDi[w], false),
                                      GetDimensioniParete(m + 1, DimensioniDi[w], true),
                                      mod.Pareti[size_t(w - 1)], ricostruisci);
            }
        }

        // Without this, a module that has -1 for a value would inherit the one of the module
        // before it, and the unit would keep the last module's values.
        MatInterno = matInterno;
        MatEsterno = matEsterno;
        Isolante = isolante;
    }
    return true;
}

// Gives the wall's extent along x, or along y with lungoY, and -1 for a module or wall number out
// of range. The cover and walls above 6 store their sizes; those of walls 1 to 6 are worked out
// from the module.
double COffer::GetDimensioniParete(int modulo, int parete, bool lungoY) const {
    if (modulo < 1 || modulo > int(Moduli.size())) return -1.0;
    const infoPannelliSezione& mod = Moduli[size_t(modulo - 1)];
    if (parete == -2) return lungoY ? mod.PareteCopertura.AltezzaParete : mod.PareteCopertura.LunghezzaParete;
    if (parete > 6) {
        if (parete > int(mod.Pareti.size())) return -1.0;
        const infoPareteSezione& w = mod.Pareti[size_t(parete - 1)];
        return lungoY ? w.AltezzaParete : w.LunghezzaParete;
    }
    if (parete < 1) return -1.0;

    // A module value of 0 counts as set; only a negative one falls back to the series profile.
    const double p = mod.ProfiloIniziale > -1 ? mod.ProfiloIniziale : double(GetProfiloSerie());
    double h = mod.AltezzaModulo - 2 * p - MargineBordoPannelli;
    double b = mod.BaseModulo;
    double l = mod.LunghezzaInterna;
    if (ModoDimensioniPareti == 1) {
        const int spessore = GetSpessorePareti(int(mod.SpessoreModulo));
        if (parete == 5 || parete == 6) b = GetBaseConPareti(99) - spessore - 2 * p;
        // The halving is in whole numbers, as spessore is an int: 25 takes 12 off the height.
        if (parete == 2 || parete == 4)
            h = TipoCostruzione == 0 ? GetAltezzaConPareti(99) - spessore : h - spessore / 2;
    } else if (l == 0 && Verticale && mod.TipoModulo == 1 && modulo > 1) {
        // modulo counts from 1, so modulo - 2 is the index of the module before this one. The
        // search goes back one module only; if that length is 0 too, l stays 0.
        l = Moduli[size_t(modulo - 2)].LunghezzaInterna;
    }

    switch (parete) {
    case 1:
    case 3:
        return lungoY ? h : b;
    case 2:
    case 4:
        return lungoY ? h : l;
    default:
        return lungoY ? b : l;
    }
}

// Each profile in turn closes the space before and after itself, up to its nearest parallel
// neighbour or the wall's edge. pannelloPrima and pannelloDopo are indices into Sviluppi, and two
// neighbours share the index of the panel between them; that link is how a later profile sees that
// the space is already taken.
void COffer::DisponiPannelliParete(double X, double Y, infoPareteSezione& parete, bool ricostruisci) {
    CSortingArray<infoOmega>& om = parete.Omega;
    const int n = om.GetSize();
    // The indices must go together with the list, since they would point at slots that no longer
    // exist. Without rebuild both stay, and panels are replaced in their slots.
    if (ricostruisci) {
        parete.Sviluppi.clear();
        parete.Sviluppi.shrink_to_fit();
        for (int i = 0; i < n; ++i)
            om[i].pannelloPrima = om[i].pannelloDopo = -1;
    }
    for (int i = 0; i < n; ++i)
        om[i].numeroPannelli = 0;

    if (n == 0) {
        // Without rebuild the wall's one panel keeps its slot.
        const int slot = !ricostruisci && !parete.Sviluppi.empty() ? 0 : -1;
        AggiungiPannello(X, Y, parete, -1, 0, 0, 0, slot, -1, QString(), -1);
        return;
    }

    const double P = GetProfiloSerie();
    // A border profile takes no width from the panels beside it.
    auto w = [P](const infoOmega& o) { return o.bordo ? 0.0 : P; };
    // The pointer is good only until the next panel is added, as a push_back can move the list;
    // the callers finish with it before they call crea.
    auto pannello = [&](int indice) -> const svilPann* {
        return indice >= 0 && indice < int(parete.Sviluppi.size()) ? &parete.Sviluppi[size_t(indice)]
                                                                   : nullptr;
    };
    // One panel of J's: appended with rebuild (or when J has no slot on that
    // side yet), else put in J's slot; the index, -1 when nothing was made,
    // goes on J's side and on the neighbour's facing side.
    auto crea = [&](int j, int vicino, bool primaDiJ, double larghezza, double altezza, double x, double y) {
        int& slotJ = primaDiJ ? om[j].pannelloPrima : om[j].pannelloDopo;
        const int sostituisci = ricostruisci ? -1 : slotJ;
        const int indice =
            AggiungiPannello(larghezza, altezza, parete, j, x, y, 0, sostituisci, -1, QString(), -1);
        // Without rebuild, an opening too small for a panel leaves the old index and the old panel
        // in place. With rebuild, -1 is stored on both sides.
        if (indice < 0 && !ricostruisci) return;
        slotJ = indice;
        if (vicino >= 0) (primaDiJ ? om[vicino].pannelloDopo : om[vicino].pannelloPrima) = indice;
    };

    for (int j = 0; j < n; ++j) {
        // J is a copy, so it does not see the changes crea makes to the entry; the running count
        // has to be read from om[j].
        const infoOmega J = om[j];
        if (J.LUNGHEZZA == 0 || Escluso(J)) continue;
        const double wJ = w(J);

        bool finisce = false, inizia = false;
        for (int i = 0; i < n; ++i) {
            const infoOmega& N = om[i];
            if (i == j || Escluso(N) || N.ORIZZONTALE == J.ORIZZONTALE) continue;
            if (J.ORIZZONTALE) {
                if (N.POSXOMEGA < J.POSXOMEGA || N.POSXOMEGA > J.POSXOMEGA + J.LUNGHEZZA) continue;
                // With J at y 1000, a vertical profile from 0 to 998.5 ends at it. The space below
                // J is then divided by that vertical, which makes the panels there, so J makes
                // none.
                if (std::fabs(N.POSYOMEGA + N.LUNGHEZZA - J.POSYOMEGA) < Tolleranza) finisce = true;
                if (std::fabs(N.POSYOMEGA - (J.POSYOMEGA + wJ)) < Tolleranza) inizia = true;
            } else {
                if (N.POSYOMEGA < J.POSYOMEGA || N.POSYOMEGA > J.POSYOMEGA + J.LUNGHEZZA) continue;
                // A horizontal that ends at J's top, J ending at it in turn,
                // leaves the corner below it to J: it makes no panel below
                // itself, so J must make its left one.
                const bool angolo = N.POSXOMEGA <= J.POSXOMEGA && J.POSXOMEGA <= N.POSXOMEGA + N.LUNGHEZZA &&
                                    std::fabs(J.POSYOMEGA + J.LUNGHEZZA - N.POSYOMEGA) < Tolleranza;
                // Example of the corner: a horizontal from x 0 to 500 at y 1000, and J at x 500
                // from y 0 to 1000. Each ends at the other, finisce stays false for J, and J makes
                // the left panel.
                if (std::fabs(N.POSXOMEGA + N.LUNGHEZZA - J.POSXOMEGA) < Tolleranza && !angolo)
                    finisce = true;
                if (std::fabs(N.POSXOMEGA - (J.POSXOMEGA + wJ)) < Tolleranza) inizia = true;
            }
        }
        // Crossing profiles take both sides, so nothing is left for J to close.
        if (finisce && inizia) continue;

        if (J.ORIZZONTALE) {
            // The nearest horizontal profiles below and above whose x span meets J's.
            int T = -1, C = -1;
            for (int i = 0; i < n; ++i) {
                const infoOmega& K = om[i];
                if (i == j || !K.ORIZZONTALE || !Vicino(K)) continue;
                if (!SiToccano(K.POSXOMEGA, K.POSXOMEGA + K.LUNGHEZZA, J.POSXOMEGA,
                               J.POSXOMEGA + J.LUNGHEZZA))
                    continue;
                // The comparisons are strict: a horizontal at J's own height is neither below nor
                // above it.
                if (K.POSYOMEGA < J.POSYOMEGA && (T < 0 || K.POSYOMEGA > om[T].POSYOMEGA)) T = i;
                if (K.POSYOMEGA > J.POSYOMEGA && (C < 0 || K.POSYOMEGA < om[C].POSYOMEGA)) C = i;
            }
            // True when the panel starts left of J and its opening reaches past J's start. One
            // that starts exactly at J's start does not count, hence the separate comparison for
            // the panel above.
            auto copreX = [&](const svilPann* q) {
                return q && q->posx < J.POSXOMEGA && J.POSXOMEGA < q->posx + q->lucex;
            };

            // A count above 0 means that a lower horizontal handled earlier in this pass has
            // already closed the space below J.
            if (!finisce && om[j].numeroPannelli == 0 && !(T >= 0 && copreX(pannello(om[T].pannelloDopo)))) {
                // With T at 600 and a profile width of 40 the opening starts at 640; for J at 1000
                // it is 360 high. Without T it starts at the wall's lower edge.
                const double fondo = T >= 0 ? om[T].POSYOMEGA + w(om[T]) : 0.0;
                const double altezza = J.POSYOMEGA - fondo;
                double y = fondo;
                if (J.bordo && T >= 0 && om[T].POSYOMEGA > 0 && !om[T].bordo) y = fondo - P;
                crea(j, T, true, J.LUNGHEZZA, altezza, J.POSXOMEGA, y);
            }

            if (!inizia) {
                const double y = J.POSYOMEGA == 0 ? 0.0 : J.POSYOMEGA + wJ;
                const double altezza = (C >= 0 ? om[C].POSYOMEGA : Y) - J.POSYOMEGA - wJ;
                bool fatto = false;
                if (C >= 0) {
                    // When the upper profile came first in the list, its lower panel may be the
                    // very one J would make here; the same place and size then stop a second one.
                    const svilPann* q = pannello(om[C].pannelloPrima);
                    fatto = copreX(q) ||
                            (q && q->posx == J.POSXOMEGA && q->lucex == J.LUNGHEZZA && q->posy == y &&
                             q->lucey == altezza && om[C].LUNGHEZZA == J.LUNGHEZZA && om[C].bordo == J.bordo);
                }
                if (!fatto) {
                    crea(j, C, false, J.LUNGHEZZA, altezza, J.POSXOMEGA, y);
                    // Tells the upper profile, when its turn comes, not to make its lower panel
                    // again.
                    if (C >= 0) ++om[C].numeroPannelli;
                }
            }
        } else {
            // The nearest vertical profiles left and right, at least as long
            // as J, whose y span holds J's top.
            const double cima = J.POSYOMEGA + J.LUNGHEZZA;
            int L = -1, R = -1;
            for (int i = 0; i < n; ++i) {
                const infoOmega& K = om[i];
                // Shorter verticals are no neighbours for J, while one of equal length is.
                if (i == j || K.ORIZZONTALE || !Vicino(K) || K.LUNGHEZZA < J.LUNGHEZZA) continue;
                if (cima < K.POSYOMEGA || cima > K.POSYOMEGA + K.LUNGHEZZA) continue;
                if (K.POSXOMEGA < J.POSXOMEGA && (L < 0 || K.POSXOMEGA > om[L].POSXOMEGA)) L = i;
                if (K.POSXOMEGA > J.POSXOMEGA && (R < 0 || K.POSXOMEGA < om[R].POSXOMEGA)) R = i;
            }
            // Panels that only share an edge with J's span do not cover it: one from y 0 to 1000
            // leaves a J that starts at 1000 free.
            auto copreY = [&](const svilPann* q) {
                return q && J.POSYOMEGA < q->posy + q->lucey && q->posy < cima;
            };

            if (!finisce && !(L >= 0 && copreY(pannello(om[L].pannelloDopo)))) {
                // With L at 500, 40 wide, and J at 900, the opening runs from 540 and is 360 wide.
                const double da = L >= 0 ? om[L].POSXOMEGA + w(om[L]) : 0.0;
                crea(j, L, true, J.POSXOMEGA - da, J.LUNGHEZZA, da, J.POSYOMEGA);
                if (L >= 0) ++om[L].numeroPannelli;
            }
            if (!inizia && !(R >= 0 && copreY(pannello(om[R].pannelloPrima)))) {
                const double da = J.POSXOMEGA + wJ;
                const double a = R >= 0 ? om[R].POSXOMEGA : X;
                crea(j, R, false, a - da, J.LUNGHEZZA, da, J.POSYOMEGA);
                if (R >= 0) ++om[R].numeroPannelli;
            }
        }
    }
}

// Returns the index of the panel in Sviluppi, or -1 with nothing changed when the opening is
// smaller than the machining allowances.
int COffer::AggiungiPannello(double larghezza, double altezza, infoPareteSezione& parete, int profilo,
                             double x, double y, double larghezzaExtra, int sostituisci, double spessore,
                             const QString& codice, int link) {
    const double nettoX = larghezza - QuoteLavorazione[2];
    const double nettoY = altezza - QuoteLavorazione[3];
    // Written as a negation so that a NaN size is refused too; a net size of exactly 0 passes.
    if (!(nettoX >= 0) || !(nettoY >= 0)) return -1;

    svilPann p;
    p.x = nettoX;
    p.y = nettoY;
    // From square millimetres to square metres: 500 by 2000 gives 1.
    p.area = nettoX * nettoY / 1000000.0;
    p.posx = x;
    p.posy = y;
    // The opening is kept beside the net size because the layout tests neighbours against lucex
    // and lucey, not x and y. larghezzaExtra widens this opening only.
    p.lucex = larghezza + larghezzaExtra;
    p.lucey = altezza;
    p.spessore = spessore < 0 ? double(SpessorePannelli) : spessore;
    p.matInterno = MatInterno;
    p.matEsterno = MatEsterno;
    p.Isolamento = Isolante;
    p.Isolamento2 = Isolante;
    p.parete = short(parete.NumeroParete);
    p.link = link;
    p.riserva = 0;
    p.indice = 0;
    p.codice =
        codice.isEmpty() ? CodicePannello(p.matEsterno, p.matInterno, int(p.spessore), p.Isolamento) : codice;

    std::vector<svilPann>& lista = parete.Sviluppi;
    int indice;
    // Replacing in place keeps the indices held by the profiles valid, and the slot's bEmpty mark
    // survives. An index outside the list appends instead.
    if (sostituisci >= 0 && sostituisci < int(lista.size())) {
        p.bEmpty = lista[size_t(sostituisci)].bEmpty;
        lista[size_t(sostituisci)] = std::move(p);
        indice = sostituisci;
    } else {
        lista.push_back(std::move(p));
        indice = int(lista.size()) - 1;
    }
    if (profilo > -1 && profilo < parete.Omega.GetSize()) ++parete.Omega[profilo].numeroPannelli;
    return indice;
}

} // namespace zan
