// The panels the plain wall layout cannot know about: the roof step (the
// panel division), the doors of the technical-compartment modules, the open
// joint faces between modules of different cross-section and the bottom
// panels a drain pan replaces. A panel that is not made keeps its place in
// its wall with bEmpty set.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QDebug>

namespace zan {

namespace {

// The module's drain-pan exemption flag: set, the module keeps its bottom panels.
bool EsenteBacinella(const infoPannelliSezione& m) {
    // Any non-zero value counts as set. MarcaPannelliFondo reads this only when ESECUZIONE is not
    // 1, because that case empties the bottom wall before the flag is looked at.
    return m.Flag1 != 0;
}

// One of `totale` cut into totale / massimo + 1 equal pieces (integer
// arithmetic); without a positive maximum the run is one piece.
int Pezzo(int totale, int massimo) {
    // The added 1 means an exact multiple is cut once more than needed: with a maximum of 1000, a
    // run of 2500 gives 2500 / 3 = 833 and a run of 2000 gives 2000 / 3 = 666. The remainder is
    // dropped, so the pieces together can be a few millimetres shorter than the run.
    if (massimo <= 0) return totale;
    return totale / (totale / massimo + 1);
}

} // namespace

// Length of one drain-pan piece. MarcaPannelliFondo compares panel sizes with it exactly, so a
// change in the rounding of Pezzo changes which bottom panels are found.
int OffertaCostruzione::GetLunghezzaPezzoBacinella() const {
    return Pezzo(LunghezzaBacinelle, LunghezzaMaxBacinella);
}

int OffertaCostruzione::GetProfonditaPezzoBacinella() const {
    return Pezzo(LarghezzaBacinella, LarghezzaMaxBacinella);
}

// Adds up the panel widths along the roof, counting a panel only when it starts beyond the last
// one counted. Rows lying one above the other are thus counted once: panels 600 wide at posx 0,
// 600, 0, 600 give 1200. Empty panels add nothing; a module index out of range gives -1, a roof
// without panels 0.
double COffer::GetLunghezzaCopertura(int modulo) const {
    if (modulo < 0 || modulo >= int(Moduli.size())) return -1.0;
    double somma = 0;
    int corrente = -9999;
    for (const svilPann& p : Moduli[size_t(modulo)].PareteCopertura.Sviluppi) {
        if (p.bEmpty || !(p.posx > corrente)) continue;
        somma += p.lucex;
        corrente = int(p.posx);
    }
    return somma;
}

void COffer::CalcolaPannelliCopertura(bool) {
    if (DivisionePannelli == 0) return;
    const int nModuli = int(Moduli.size());
    // ModuloSelezionato counts from 1 and -1 stands for all modules, while the loop index counts
    // from 0. PareteSelezionata below is already zero-based and is used as it is.
    const int primo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : 0;
    const int ultimo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : nModuli - 1;
    for (int m = std::max(primo, 0); m <= ultimo && m < nModuli; ++m) {
        int posizioni = int(Moduli[size_t(m)].Pareti.size());
        // The roof counts as one more position after the walls, but only when it has panels with
        // some length.
        if (GetLunghezzaCopertura(m) > 0) ++posizioni;
        const int da = PareteSelezionata != -1 ? PareteSelezionata : 0;
        const int a = PareteSelezionata != -1 ? PareteSelezionata + 1 : posizioni;
        for (int j = std::max(da, 0); j < a && j < posizioni; ++j) {
            // The division may lay walls out again: read the flag afresh.
            if (j < 6 && !Moduli[size_t(m)].LatiChiusi[j]) continue;
            DividiPannelliFuoriMisura();
            if (int(Moduli.size()) != nModuli) return; // the module list must not change under the step
        }
    }
}

// Turns one panel of each compartment module into its door. It returns true when there is nothing
// to do and false when a module, its door size or its entry wall is missing; the remaining modules
// are still handled. A module with no panel of the door's size does not change the result.
bool COffer::CalcolaPannelliSoloLamiera() {
    if (!VanoTecnico || Moduli.empty()) return true;
    const size_t nVano = size_t(std::max(NumModuliVanoTecnico, 0));
    if (nVano < LarghezzePorteVano.size() || nVano < AltezzePorteVano.size()) return true;
    if (!PorteVanoEsecutivo || LarghezzePorteVano.empty() || AltezzePorteVano.empty()) return true;

    bool ok = true;
    const int nModuli = int(Moduli.size());
    for (size_t k = 0; k < nVano; ++k) {
        // The compartment modules are the last ones of the list: with 5 modules and 2 of them in
        // the compartment, k = 0 and 1 give indices 3 and 4. A count larger than the list gives a
        // negative index, which is reported below.
        const int indice = nModuli - int(nVano) + int(k);
        if (indice < 0) {
            qWarning("Compartment module %d of %d is not in the module list of %d", int(k) + 1, int(nVano),
                     nModuli);
            ok = false;
            continue;
        }
        if (k >= LarghezzePorteVano.size() || k >= AltezzePorteVano.size()) {
            qWarning("Compartment module %d has no door size: its door is not placed", int(k) + 1);
            ok = false;
            continue;
        }
        infoPannelliSezione& modulo = Moduli[size_t(indice)];
        // -1 in ProfiloIniziale means the module has no profile of its own, so the series profile
        // is taken. It shifts the door's drawing position from the panel's posx.
        const double p = modulo.ProfiloIniziale != -1 ? modulo.ProfiloIniziale : GetProfiloSerie();
        const size_t entrata = latoattacchi == 1 ? 1 : 3;
        if (modulo.Pareti.size() <= entrata) {
            ok = false;
            continue;
        }
        const double a = LarghezzePorteVano[k], b = AltezzePorteVano[k];
        std::vector<svilPann>& pannelli = modulo.Pareti[entrata].Sviluppi;
        for (svilPann& pannello : pannelli) {
            // The sizes must match exactly, in either orientation, because a panel may be stored
            // turned.
            const bool misura =
                (pannello.lucex == a && pannello.lucey == b) || (pannello.lucex == b && pannello.lucey == a);
            const bool nuova = misura && pannello.bDoor == 0;
            if (nuova) {
                pannello.bDoor = 1;
                pannello.inc = 0;
            }
            if ((nuova || pannello.bDoor != 0) && DisegnoPorteVano)
                AddOggettoCadInclinato(this, &modulo, pannello.posx + p, pannello.lucex,
                                       PorteVanoPosizione88 ? 88 : 99, latoattacchi, pannello.inc == 0,
                                       modulo.OnTopModulo != 0, pannello.bDoor == 2, 0, false, 0, false);
            // Only one new door is made per module. Panels that were doors already are drawn on
            // the way and do not end the search.
            if (nuova) break;
        }
    }
    return ok;
}

// Compares each module with the next one and empties the panel that would close the opening
// between them. The larger module's facing wall holds that panel, so the size looked for is the
// smaller module's cross-section.
void COffer::CalcolaInfoVanoTecnico(int, int) {
    if (PosRipresa != -1 || Sovrapposta) return;
    const int nModuli = int(Moduli.size());
    const int primo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : 0;
    const int ultimo = ModuloSelezionato != -1 ? ModuloSelezionato - 1 : nModuli - 1;
    const double P = GetProfiloSerie();
    for (int i = std::max(primo, 0); i < ultimo && i + 1 < nModuli; ++i) {
        infoPannelliSezione& A = Moduli[size_t(i)];
        infoPannelliSezione& B = Moduli[size_t(i) + 1];
        double h = A.AltezzaModulo - 2 * P, w = A.BaseModulo;
        // Wall number counted from 1, with 0 for no wall found: 1 is Pareti[0] of the following
        // module, 3 is Pareti[2] of the preceding one.
        int parete = 0;
        infoPannelliSezione* bersaglio = &A;
        if (A.AltezzaModulo > B.AltezzaModulo && A.LatiChiusi[2]) {
            parete = 3;
            // With heights 2000 and 1500 and a profile of 40, the panel looked for in the higher
            // module is 1500 - 80 = 1420 high.
            h = B.AltezzaModulo - 2 * P;
        }
        if (B.AltezzaModulo > A.AltezzaModulo && A.LatiChiusi[0]) {
            parete = 1;
            h = A.AltezzaModulo - 2 * P;
            bersaglio = &B;
        }
        // The width test runs after the height test and may replace its wall. It compares with the
        // module chosen so far, so once B is the target neither width test can apply again.
        if (B.BaseModulo > bersaglio->BaseModulo && B.LatiChiusi[0]) {
            parete = 1;
            w = bersaglio->BaseModulo;
            bersaglio = &B;
        }
        if (bersaglio->BaseModulo > B.BaseModulo && bersaglio->LatiChiusi[2]) {
            parete = 3;
            w = B.BaseModulo;
        }
        if (parete == 0 || bersaglio->Pareti.size() < size_t(parete)) continue;
        for (svilPann& p : bersaglio->Pareti[size_t(parete) - 1].Sviluppi)
            if ((p.lucex == w && p.lucey == h) || (p.lucex == h && p.lucey == w)) {
                p.bEmpty = true;
                break;
            }
    }
}

// Checks the wall count of every module before touching a panel, so a false result leaves all
// panels as they were.
bool COffer::MarcaPannelliFondo() {
    for (const infoPannelliSezione& m : Moduli)
        if (m.Pareti.size() < 6) {
            qWarning("A module has %d walls, six needed: no bottom panel marked", int(m.Pareti.size()));
            return false;
        }
    const int L = GetLunghezzaPezzoBacinella(), D = GetProfonditaPezzoBacinella();
    for (infoPannelliSezione& m : Moduli) {
        for (svilPann& p : m.Pareti[5].Sviluppi) {
            if (ESECUZIONE == 1) {
                p.bEmpty = true;
                continue;
            }
            if (EsenteBacinella(m) || L <= 0) break;
            // A panel stands over a pan piece when its depth equals the piece's and its length is
            // either the full piece or 40 less. With a piece of 833, lengths 833 and 793 match.
            if ((p.lucex == L - 40 || p.lucex == L) && p.lucey == D) {
                // A module without sections has no first section to need the pan.
                const CBaseSect* prima = m.Sezioni.empty() ? nullptr : m.Sezioni.front();
                if (IsBatteriaOUmidificatore(prima) || IsFiltro(prima)) p.bEmpty = true;
                // The search ends at the first panel of the right size, whether or not it was
                // emptied.
                break;
            }
        }
    }
    return true;
}

} // namespace zan
