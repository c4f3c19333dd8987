// The transport module split: the unit's sections walked once, deck by
// deck, into the modules the casing steps work on.
#include "casing/PanelList.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace zan {

namespace {

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}
// A plate or rotary heat exchanger.
bool isScambiatore(const CBaseSect* s) {
    return isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo);
}
double profiliEstremi(const infoPannelliSezione& m, double profilo) {
    return (m.ProfiloIniziale < 0 ? profilo : m.ProfiloIniziale) +
           (m.ProfiloFinale < 0 ? profilo : m.ProfiloFinale);
}

// The profiles of each of the six walls in the omega order.
void ordinaOmega(infoPannelliSezione& R) {
    for (int w = 0; w < 6 && w < int(R.Pareti.size()); ++w)
        OrdinaOmega(R.Pareti[size_t(w)].Omega);
}

// The working state of one deck while the sections are walked.
struct Piano {
    double L = 0;       // running length of the open module
    int inizio = -1;    // 1-based position where the open module starts
    int ultima = -1;    // last position taken into it
    double X = 0;       // where the next module starts along the unit
    double altezza = 0; // largest section height
    double base = 0;    // largest omega base
    double peso = 0;    // summed section weights
    double area = 0;    // summed sheet-metal areas, m2
    std::vector<infoPannelliSezione> slot;

    bool aperto() const { return !slot.empty() && !slot[0].Sezioni.empty(); }
    void azzera() {
        L = altezza = base = peso = area = 0;
        for (auto& r : slot)
            r.Reset();
    }
};

// The division profiles of an upper mixing box's floor (wall 6) are laid
// out in the box's own direction, which on the upper deck of a stacked unit
// runs against the module's: they are mirrored along the module, a profile
// running along it (horizontal) by its whole length. The module's own
// profiles (joints, edges) are not division-only and stay.
void specchiaOmegaPavimento(infoPannelliSezione& m) {
    if (m.Pareti.size() < 6) return;
    auto& om = m.Pareti[5].Omega;
    for (int i = 0; i < om.GetSize(); ++i) {
        infoOmega& o = om[i];
        if (!o.SOLODIVISIONE) continue;
        o.POSXOMEGA = m.LunghezzaInterna - o.POSXOMEGA - (o.ORIZZONTALE ? o.LUNGHEZZA : 0);
    }
}

// The section being walked: its position, type and deck, its length as the
// deck figures take it, and its neighbours on the deck.
struct Passo {
    int p = 0; // 1-based position
    CBaseSect* S = nullptr;
    int T = 0;          // section type
    int d = 0;          // deck: 0 lower or only, 1 upper
    Piano* D = nullptr; // the deck's working state
    double len = 0;
    bool eRipresa = false; // S is the return split section
    CBaseSect* next = nullptr;
    CBaseSect* prev = nullptr;
    bool ultimaDiRun = false; // S ends its deck's run
};

// One split of the unit's sections into transport modules: what the walk
// reads of the unit once, the two decks' working state, and what the
// closings hand on to each other.
class DivisioneModuli {
public:
    DivisioneModuli(COffer& offerta, int slots)
        : o(offerta), slots_(slots), linea2(GetLineaProdotto() == 2),
          profilo(linea2 ? 0 : o.GetProfiloSerie(-1)), profiloUnita(o.GetProfiloSerie(-1)),
          maxLen(o.LunghezzaMaxModulo), stacked(o.Verticale && o.PosRipresa != -1),
          sopra(o.HasSezioniSopra()), ripresa(o.PosRipresa != -1 ? o.GetSezione(o.PosRipresa) : nullptr),
          posRipresa(o.PosRipresa + 1), ripresaMiscela(isTipo(ripresa, SezCameraMiscela3)),
          ripresaPiastre(isTipo(ripresa, SezRecuperatoreStatico)), ripresaScambiatore(isScambiatore(ripresa)),
          lunghezzaRipresa(ripresa ? std::max(0, ripresa->GetLunghezza()) : 0),
          miscelaAlta(o.CheckMiscelaRipresaVerticale()),
          tipo3(o.GetParametro(QStringLiteral("TIPO3SERRORIZ"))), base0(o.Base), altezza0(o.Altezza),
          altezzaRip0(o.AltezzaRip) {
        ponte = pontePiastre();
        for (int i = 0; i < o.PosRipresa; ++i)
            if (o.GetSezione(i)->Sopra && ++sopraPrimaRipresa == 1) primaSopraRipresa = o.GetSezione(i);
        for (Piano& d : piani)
            d.slot.assign(size_t(slots_), infoPannelliSezione());
        // In a stacked unit the return part (the sections before the split,
        // walked on the upper deck's state) is laid out backwards from the
        // end of the return line, so that it ends over the split section's
        // far end; the supply line starts at the unit's start.
        double lunghezzaRipresaVerticale = 0;
        if (stacked) lunghezzaRipresaVerticale = lunghezzaRipresa + o.CalcLunghezzaLinea(true) + 2 * profilo;
        piani[0].X = 0;
        piani[1].X = stacked ? lunghezzaRipresaVerticale : 0;
        piani[0].inizio = 1;
        piani[1].inizio = -1;
    }

    // The walk over the sections, the closing of what is still open and the
    // modules of their own; the reason when a section stops the split.
    std::optional<QString> esegui() {
        const int n = o.GetNumSezioni();
        for (int p = 1; p <= n; ++p)
            if (auto errore = sezione(p, n)) return errore;
        chiudiAperti();
        finisci();
        return {};
    }

private:
    // The exchanger's two decks bridged by a junction after the split.
    bool pontePiastre() const {
        const int primaSopra = o.GetPrimaSopraMandata(), primaSotto = o.GetPrimaSottoMandata();
        if (!ripresaScambiatore || !sopra || primaSopra == -1 || primaSotto == -1) return false;
        auto giunzionePonte = [](const CBaseSect* g) { return isTipo(g, SezGiunzione) && g->GiunzionePonte; };
        return (giunzionePonte(o.GetSezione(primaSopra)) || giunzionePonte(o.GetSezione(primaSotto))) &&
               primaSotto != o.PosRipresa + 1;
    }

    // Product line 2 counts a fresh-air section of no length as 1 mm.
    double lunghezzaDi(CBaseSect* s) const {
        const int l = s->GetLunghezza();
        return linea2 && s->IdSezione == SezCameraMiscela && l == 0 ? 1.0 : double(l);
    }
    static QString senzaLunghezza(int p) {
        return theTextTable
            .TextOr(37581,
                    QStringLiteral(
                        "Section %1 has no valid length: the unit cannot be divided into transport modules."))
            .arg(p);
    }
    void ripristinaMisure() {
        o.Base = base0;
        o.Altezza = altezza0;
        o.AltezzaRip = altezzaRip0;
    }

    // One section of the walk.
    std::optional<QString> sezione(int p, int n) {
        CBaseSect* s = o.GetSezione(p - 1);
        if (s->IdSezione == SezModuloProprio) {
            propri.push_back(s);
            return {};
        }
        S = s;
        Passo x;
        x.p = p;
        x.S = s;
        x.T = s->IdSezione;
        s->InizioNelModulo = 0;
        if (!o.ModoEsecutivo) s->IndiciProduzione = {-1, -1};
        x.d = s->Sopra ? 1 : 0;
        x.D = &piani[x.d];
        x.len = lunghezzaDi(s);
        if (x.len < 0) return senzaLunghezza(p);
        x.eRipresa = s == ripresa;
        if (s->IsPrimaSezione() && !(stacked && x.eRipresa)) x.D->inizio = p;
        if (x.T != SezGiunzione)
            if (auto errore = riempiSlot(x)) return errore;

        x.next = s->GetSezioneSuccessiva(1, false);
        x.prev = o.GetSezionePrecedente(p, 1);
        x.ultimaDiRun =
            s->IsUltimaSezione() && x.T != SezVentilatore && !(o.PosSovrapposta == p - 1 && o.Sovrapposta);
        const bool fine = fineModulo(x, n);
        s->IsFineUnita(0, 0);
        if (!fine) return {};
        Piano& D = *x.D;
        if (D.L == 0 && !(stacked && x.eRipresa && x.T == SezCameraMiscela3)) {
            moduloVuoto(x);
            return {};
        }
        chiudiModulo(x);
        prossimaCoordinata(x);
        D.azzera();
        D.inizio = x.next ? x.next->Posizione : -1;
        return {};
    }

    // The section into each slot record of its deck, then into the deck figures.
    std::optional<QString> riempiSlot(Passo& x) {
        if (o.UsaModuliMemorizzati && o.Moduli.size() >= o.ModuliMemorizzati.size()) {
            return theTextTable
                .TextOr(37580, QStringLiteral(
                                   "The stored module sizes hold %1 modules: section %2 lies beyond them."))
                .arg(o.ModuliMemorizzati.size())
                .arg(x.p);
        }
        for (int k = 0; k < slots_; ++k)
            if (auto errore = slot(x, k)) return errore;
        ripristinaMisure();
        Piano& D = *x.D;
        D.L += x.len;
        D.altezza = std::max(D.altezza, double(x.S->GetAltezza()));
        D.base = std::max(D.base, double(x.S->GetBaseSeValida()));
        // A weight (-1) or sheet total (-999) that could not be evaluated is
        // no figure: it is not added (the section's price fails on it). The
        // sheet parts come first: their weight is part of the section's.
        const double area = x.S->CalcLamierati();
        if (area >= 0) D.area += area;
        const double peso = x.S->GetPeso();
        if (peso >= 0) D.peso += peso;
        D.ultima = x.p;
        return {};
    }

    // The unit's sizes from the stored module of the next module.
    void misureMemorizzate(const Passo& x, int k) {
        const infoPannelliSezione& M = o.ModuliMemorizzati[o.Moduli.size()];
        const double inizio = M.ProfiloIniziale < 0 ? profiloUnita : M.ProfiloIniziale;
        o.Base = short(2 * inizio + M.BaseModulo - o.GetSpessorePareti(-1));
        if (o.PosRipresa == -1 || stacked || !x.eRipresa ||
            ((k == 0 || k == 2) && o.AltezzaMacchina >= o.AltezzaMaxMonoblocco)) {
            o.Altezza = short(M.AltezzaModulo - o.GetSpessorePareti(-1));
            if (!stacked) o.AltezzaRip = o.Altezza;
        }
    }

    // Slot k's record of the section's deck takes the section.
    std::optional<QString> slot(Passo& x, int k) {
        CBaseSect* S = x.S;
        Piano& D = *x.D;
        infoPannelliSezione& R = D.slot[size_t(k)];
        // The unit's sizes come from the stored module of the next module;
        // the record's own from the one of its slot.
        const int indiceMemorizzato = int(o.Moduli.size()) + k;
        if (o.UsaModuliMemorizzati && o.Moduli.size() < o.ModuliMemorizzati.size()) misureMemorizzate(x, k);
        R.LunghezzaInterna = D.L;
        R.TipoModulo = R.TipoOrigine = R.TipoUnito = k;
        R.Sezioni.push_back(S);
        R.OnTopModulo = (unsigned char)x.d;
        if (stacked && S->Posizione - 1 < o.PosRipresa) R.OnTopModulo = 1;
        if (x.eRipresa) R.ConSezioneRipresa = 1;
        if (o.RipresaAffiancata) o.latoispezione = o.latoattacchi = x.d == 0 ? 1 : 0;
        S->BuildComponentiStruttura(&R);
        if (k == 0) {
            x.len = lunghezzaDi(S);
            if (x.len < 0) return senzaLunghezza(x.p);
        }
        S->NotifyModulo(&R);
        if (o.UsaModuliMemorizzati && R.Valido && indiceMemorizzato < int(o.ModuliMemorizzati.size())) {
            R.AltezzaModulo = o.ModuliMemorizzati[size_t(indiceMemorizzato)].AltezzaModulo;
            R.BaseModulo = o.ModuliMemorizzati[size_t(indiceMemorizzato)].BaseModulo;
        }
        if ((o.ModoEsecutivo && R.Valido) || (!R.Valido && R.Escluso)) {
            // The section draws from its start in the module.
            R.InizioSezione = R.LunghezzaInterna;
            S->BuildDisegnoModulo(&R);
        }
        // The slot-2 part of a unit that is not stacked lies beside the section.
        if (k == 2 && !stacked && R.Valido) x.len += 2 * profilo + R.LunghezzaInterna;
        o.Base = base0;
        if (!R.ConSezioneRipresa || k == 3) {
            o.Altezza = altezza0;
            o.AltezzaRip = altezzaRip0;
        }
        return {};
    }

    // Does the open module of the section's deck end after it?
    bool fineModulo(const Passo& x, int n) {
        CBaseSect* S = x.S;
        const int p = x.p, T = x.T;
        const bool nextGiunzione = isTipo(x.next, SezGiunzione);
        const bool giunzionePonte = ponte && T == SezGiunzione && x.D->L > 0 &&
                                    (p - 1 == o.GetPrimaSottoMandata() || p - 1 == o.GetPrimaSopraMandata());
        if (T == SezGiunzione && x.D->L > 0 && !giunzionePonte) return true;
        if (o.PosRipresa != -1 && p == o.GetUltimaPosRipresaSopra()) return true;
        // The return part of a stacked unit ends at the split: the deck runs
        // follow the sections' on-top flags, which do not divide it.
        if (stacked && p == o.PosRipresa) return true;
        if (x.ultimaDiRun && p > 1) return true;
        if (p == n) return true;
        if ((T == SezCameraMiscela3 || T == SezRecuperatoreStatico) && x.len > maxLen - 2 * profilo &&
            !nextGiunzione)
            return true;
        if (o.PosSovrapposta != -1 && p == o.PosSovrapposta + 2 && o.SovrappostaSospesa) return true;
        if (o.PosSovrapposta != -1 && p == o.PosSovrapposta + 1 && o.Sovrapposta && !o.SovrappostaSospesa &&
            !isTipo(x.prev, SezGiunzione))
            return true;
        if (T == SezCameraMiscela3 && (stacked || sopra) && !nextGiunzione &&
            (o.ModoDivisioneMiscela == 1 ||
             (o.ModoDivisioneMiscela == 2 &&
              ((!o.RipresaAffiancata && S->GetAltezza() > o.AltezzaMaxTrasporto) ||
               (o.RipresaAffiancata && o.GetLarghezzaUta() > o.AltezzaMaxTrasporto)))))
            return true;
        if (S->IsTroppoLunga()) return true;
        if (isScambiatore(S) && ponte) return true;
        return T == SezMultizona;
    }

    // A module that ends with nothing in it is not closed.
    void moduloVuoto(const Passo& x) {
        CBaseSect* S = x.S;
        Piano& D = *x.D;
        // A zero-length plenum ending the run after a long fan module
        // belongs to that module.
        if (x.T == SezPlenumVuoto && x.len == 0 && x.ultimaDiRun && !o.Moduli.empty() &&
            o.Moduli.back().TipoModulo == 1 && !o.Moduli.back().Sezioni.empty() &&
            o.Moduli.back().Sezioni.front()->IdSezione == SezVentilatore &&
            o.Moduli.back().Sezioni.front()->IsFineUnita(0, 0) &&
            o.Moduli.back().Sezioni.front()->GetLunghezza() > maxLen - 2 * profilo) {
            o.Moduli.back().Sezioni.push_back(S);
            o.Moduli.back().UltimaPos =
                short(std::max(int(o.Moduli.back().UltimaPos), std::max(x.p, D.ultima)));
            D.azzera();
            if (x.next) D.inizio = x.next->Posizione;
            return;
        }
        // A lone upper mixing box (type 6) before the split, whose option 26
        // asks for it, goes into the next module closed.
        const infoPannelliSezione& alto = piani[1].slot[0];
        if (alto.Sezioni.size() == 1 && isTipo(alto.Sezioni[0], SezCameraMiscela) &&
            (sopraPrimaRipresa == 1 || (sopraPrimaRipresa == 2 && alto.Sezioni[0] == primaSopraRipresa))) {
            const int valore = alto.Sezioni[0]->GetValoreAccessorio(26);
            if (valore == 63 || valore == 999999) marcata = alto.Sezioni[0];
        }
    }

    // Closes the open module of the section's deck, slot by slot.
    void chiudiModulo(const Passo& x) {
        Piano& D = *x.D;
        for (int k = 0; k < slots_; ++k) {
            infoPannelliSezione& R = D.slot[size_t(k)];
            piegaMarcata(x, R, k);
            correggiRipresa(x, R, k);
            R.PosX = D.X;
            // A slot-1 part standing after the last module closed.
            if (!stacked && k == 1 && R.Sezioni.size() == 1 && !R.OnTopModulo && !o.Moduli.empty() &&
                (x.T == SezGiunzione || (x.T == SezRecuperatoreStatico && x.S->IsFineUnita(0, 0)) ||
                 (x.T == SezCameraMiscela3 && !sopra)) &&
                R.Sezioni[0]->GetLunghezzaPianoA() > 0)
                R.PosX = o.Moduli.back().PosX + o.Moduli.back().LunghezzaInterna + 2 * profilo;
            if (k == 0)
                geometriaSlot0(x, R);
            else if (R.Valido)
                o.SetGeometriaModulo(R, R.LunghezzaInterna, D.altezza, D.base, 0, 0, 0, D.inizio, D.ultima);
            else if (k > 2 || k + 1 >= slots_ || !D.slot[size_t(k + 1)].Valido)
                break;
            else
                continue;
            if (R.Valido) ordinaOmega(R);
            segniPiano(x, R, k);
            if (R.Valido) appendi(x, R, k);
            R.Reset();
        }
    }

    // The marked upper mixing box joins the lower module closed now (a
    // record that is not valid leaves it where it is).
    void piegaMarcata(const Passo& x, infoPannelliSezione& R, int k) {
        // Once the upper record holds more than the marked box, the box
        // stays in the upper module (folding would take the others along).
        if (marcata && !(piani[1].slot[0].Sezioni.size() == 1 && piani[1].slot[0].Sezioni[0] == marcata))
            marcata = nullptr;
        if (!marcata || x.d != 0 || !ripresa || !R.Valido || (k == 0) != (ripresa->GetTipoBasamento() != 0) ||
            k > 1)
            return;
        infoPannelliSezione& alto = piani[1].slot[0];
        auto dove = std::find_if(R.Sezioni.begin(), R.Sezioni.end(),
                                 [&](const CBaseSect* s) { return s->Posizione > marcata->Posizione; });
        R.Sezioni.insert(dove, marcata);
        for (size_t w = 0; w < alto.Pareti.size() && w < R.Pareti.size(); ++w)
            for (int i = 0; i < alto.Pareti[w].Omega.GetSize(); ++i)
                R.Pareti[w].Omega.FindOrAdd(alto.Pareti[w].Omega[i]);
        R.OggettiCad.insert(R.OggettiCad.end(), alto.OggettiCad.begin(), alto.OggettiCad.end());
        R.Disegni.insert(R.Disegni.end(), alto.Disegni.begin(), alto.Disegni.end());
        R.PrimaPos = short(marcata->Posizione);
        piani[1].azzera();
        piani[1].inizio = -1;
        marcata = nullptr;
    }

    // Around the return split the running length and the next module's
    // start are corrected first.
    void correggiRipresa(const Passo& x, const infoPannelliSezione& R, int k) {
        Piano& D = *x.D;
        const double lenR = R.LunghezzaInterna;
        if (R.ConSezioneRipresa && stacked) {
            if (k == 0 && R.Valido && x.p <= posRipresa + 1) {
                D.X = std::max(0.0, D.X - D.L - 2 * profilo);
            } else if ((k == 2 && R.Valido) ||
                       (k == 3 && R.Valido && ripresaPiastre && ripresa->ValoreScambiatore > 0)) {
                D.X = D.L - lenR;
                D.L = lenR;
            } else if (k == 1 && R.Valido && ripresaMiscela &&
                       (o.ModoDivisioneMiscela == 1 ||
                        (o.ModoDivisioneMiscela == 2 && ripresa->GetTipoBasamento() == 0))) {
                D.L = D.slot[1].LunghezzaInterna + (linea2 ? 2 * profiloUnita : 0) +
                      (miscelaAlta ? 0 : 2 * profilo);
            }
        } else if (!R.ConSezioneRipresa && R.Valido && ripresaScambiatore) {
            if (k == 2 || (k == 1 && !D.slot[1].OnTopModulo)) {
                if (linea2)
                    D.X = lunghezzaRipresa - lenR - 2 * profiloUnita;
                else
                    D.X += lunghezzaRipresa - lenR;
                if (k == 2)
                    D.L -= lunghezzaRipresa + 2 * profilo;
                else
                    D.L -= 2 * profilo + lenR;
            } else if (k == 3 && R.OnTopModulo && ripresaPiastre && ripresa->ValoreScambiatore > 0) {
                D.L = lenR;
                D.X += lunghezzaRipresa - lenR;
            }
        }
    }

    // The geometry of the slot-0 record: its length the running length (and
    // the mixing-box term), unless it has a length of its own.
    void geometriaSlot0(const Passo& x, infoPannelliSezione& R) {
        const Piano& D = *x.D;
        const double giunzione = x.T == SezGiunzione ? x.S->GetPeso() : 0;
        R.PesoModulo = D.peso + std::max(giunzione, 0.0);
        const double M = (!stacked && x.T == SezCameraMiscela3 && tipo3 == 1 && D.L > x.len)
                             ? R.LunghezzaInterna + (D.L - x.len)
                             : 0;
        const CBaseSect* last = R.Sezioni.empty() ? nullptr : R.Sezioni.back();
        const double lastLen = last ? const_cast<CBaseSect*>(last)->GetLunghezza() : 0;
        bool propria = R.LunghezzaInterna != 0 && std::fabs(R.LunghezzaInterna - D.L) >= 0.1 &&
                       std::fabs(R.LunghezzaInterna - (D.L - lastLen)) >= 0.1;
        if (last && stacked && last->IdSezione == SezCameraMiscela3) propria = false;
        if (last && last->IdSezione == SezPlenum && o.IsSovrappostaDaPos() &&
            last->Posizione == o.PosSovrapposta + 1 && !isTipo(x.prev, SezGiunzione))
            propria = false;
        double lunghezza = propria ? M : D.L + M;
        if (!propria && lastLen > maxLen && R.LunghezzaInterna > 0 && slots_ > 2 && D.slot[2].Valido &&
            D.slot[2].LunghezzaInterna > 0 && maxLen > 100)
            lunghezza = M;
        o.SetGeometriaModulo(R, lunghezza, D.altezza, D.base, 0, D.area, 0, D.inizio, D.ultima);
    }

    // The elevation of an upper module: on the lower line (beside it with
    // the return line beside the supply line).
    double elevazione(const infoPannelliSezione& R) const {
        double Z =
            2.0 * profiloUnita + (o.RipresaAffiancata ? o.GetBaseEsterna(99) : o.GetAltezzaEsterna(99));
        if (stacked && ripresaPiastre && R.OnTopModulo && R.ConSezioneRipresa)
            for (auto m = o.Moduli.rbegin(); m != o.Moduli.rend(); ++m)
                if (!m->OnTopModulo) {
                    Z = 2.0 * profiloUnita + m->AltezzaModulo;
                    break;
                }
        return Z;
    }

    // Deck and return-side marks and the elevation of the record closed.
    void segniPiano(const Passo& x, infoPannelliSezione& R, int k) {
        const int p = x.p, T = x.T;
        const double Z = elevazione(R);
        if (o.PosSovrapposta != -1 && o.Sovrapposta) {
            if (p > o.PosSovrapposta + 2) R.OnTopModulo = 1;
            if (T == SezGiunzione && p == o.PosSovrapposta + 2) R.OnTopModulo = k != 0;
        }
        if ((R.PosZ == 0 && R.OnTopModulo) || (R.LatoRipresa && stacked)) R.PosZ = Z;
        if (stacked && p - 1 < o.PosRipresa) R.OnTopModulo = 1;
        if (ripresa) segniRipresa(x, R, k);
        if (T == SezMultizona && k == 1 && !o.Moduli.empty()) {
            R.OnTopModulo = 1;
            R.PosX = o.Moduli.back().PosX + o.Moduli.back().LunghezzaInterna - R.LunghezzaInterna;
        }
        if ((R.PosZ == 0 && R.OnTopModulo) || (R.LatoRipresa && stacked && T != SezCameraMiscela3))
            R.PosZ = Z;
        if (linea2 && R.LunghezzaInterna == 1) R.LunghezzaInterna = 0;
    }

    // The upper deck's own coordinate and the exchanger's upper parts.
    void segniRipresa(const Passo& x, infoPannelliSezione& R, int k) {
        const int T = x.T;
        double& XU = piani[1].X;
        const double E = profiliEstremi(R, profiloUnita);
        const int nModuli = int(o.Moduli.size());
        const bool piastreQui = T == SezRecuperatoreStatico || isTipo(x.next, SezRecuperatoreStatico);
        if (T == SezRecuperatoreStatico || (T == SezGiunzione && ripresaPiastre)) {
            if (k > 0 && piastreQui &&
                ((monte == nModuli - 1 && k == 1 && !x.S->IsFineUnita(0, 0)) ||
                 (monte == nModuli - 3 && k == 2))) {
                R.OnTopModulo = 1;
                if (k == 2 && x.d == 0) XU += R.LunghezzaInterna + E;
            }
            if (k == 0 && T == SezRecuperatoreStatico) XU += R.LunghezzaInterna + E;
        }
        if ((T == SezCameraMiscela3 || (T == SezGiunzione && ripresaMiscela)) && k == 1 && R.OnTopModulo) {
            XU += R.LunghezzaInterna + E;
            if (T == SezCameraMiscela3 && sopra && o.ModoDivisioneMiscela == 2 &&
                ripresa->GetAltezza() > o.AltezzaMaxTrasporto && miscelaAlta)
                XU -= E;
        }
        if (stacked && (T == SezRecuperatoreStatico || (T == SezGiunzione && ripresaPiastre))) {
            const bool alta = o.AltezzaMacchina > o.AltezzaMaxMonoblocco;
            if (alta && k % 2 == 0 && piastreQui && monte != -1 && monte == nModuli - 1) {
                R.OnTopModulo = 1;
                if (T == SezRecuperatoreStatico && k == 0) R.LatoRipresa = 1;
            }
            if ((k == 1 || k == 2) && piastreQui && monte != -1 && monte == nModuli - 1)
                R.OnTopModulo = alta && T == SezRecuperatoreStatico ? 0 : 1;
        }
        if ((T == SezCameraMiscela3 || (T == SezGiunzione && x.prev == ripresa && ripresaMiscela)) &&
            k == 0 && (o.ModoDivisioneMiscela == 1 || o.ModoDivisioneMiscela == 2) && stacked &&
            (o.AltezzaMacchina > o.AltezzaMaxTrasporto || o.ModoDivisioneMiscela == 1)) {
            R.OnTopModulo = 1;
            R.LatoRipresa = 1;
        }
    }

    // The valid record closed joins the module list.
    void appendi(const Passo& x, const infoPannelliSezione& R, int k) {
        const int T = x.T;
        o.Moduli.push_back(R);
        ++o.ContatoreModuli;
        infoPannelliSezione& nuovo = o.Moduli.back();
        // An upper module of a unit that is not stacked: the lower sections
        // after the split leave the exchanger module.
        if (nuovo.OnTopModulo && !stacked && monte != -1 && monte < int(o.Moduli.size()) - 1) {
            auto& sez = o.Moduli[size_t(monte)].Sezioni;
            sez.erase(std::remove_if(sez.begin(), sez.end(),
                                     [&](const CBaseSect* s) { return !s->Sopra && s != ripresa; }),
                      sez.end());
        }
        if (k == 1 && !nuovo.Sezioni.empty()) {
            const bool plenumSovrapposto =
                T == SezPlenum && o.IsSovrappostaDaPos() && x.p == o.PosSovrapposta + 1;
            const bool alta = o.AltezzaMacchina > o.AltezzaMaxMonoblocco;
            const bool taglia =
                (stacked || sopra || (tipo3 == 1 && maxLen > 0)) &&
                ((T == SezCameraMiscela3 &&
                  (o.ModoDivisioneMiscela == 1 || (o.ModoDivisioneMiscela == 2 && alta))) ||
                 (T == SezRecuperatoreStatico && !nuovo.OnTopModulo && nuovo.ConSezioneRipresa && alta));
            if (plenumSovrapposto || taglia)
                nuovo.Sezioni.erase(nuovo.Sezioni.begin(), nuovo.Sezioni.end() - 1);
        }
        o.AggiornaModuliScambiatore(monte, valle, x.S, k);
    }

    // Where the next module of the section's deck starts.
    void prossimaCoordinata(const Passo& x) {
        if (o.Moduli.empty()) return;
        Piano& D = *x.D;
        infoPannelliSezione& ultimo = o.Moduli.back();
        const double E = profiliEstremi(ultimo, profiloUnita);
        if (o.PosSovrapposta != -1 && x.p == o.PosSovrapposta + 1 && o.Sovrapposta) {
            // The line goes on on top from here. The closed module keeps its
            // place: taking the new coordinate would move it off its sections
            // (to the plenum's start with a base frame of kind 0, before the
            // unit's start otherwise).
            D.X = x.S->GetTipoBasamento() == 0 ? D.X + D.L + 2 * profilo - (x.len + E) : D.X - (D.L + E);
        } else if (stacked && x.p - 1 < o.PosRipresa) {
            // The return part is laid out backwards from the split.
            D.X -= D.L + E;
            ultimo.PosX = D.X;
        } else {
            const bool dopoMiscela = x.T == SezGiunzione && x.prev == ripresa && ripresaMiscela;
            CBaseSect* miscela = dopoMiscela ? ripresa : x.S;
            if (stacked && !miscelaAlta && x.d == 0 && ((x.eRipresa && ripresaMiscela) || dopoMiscela) &&
                (o.ModoDivisioneMiscela == 1 ||
                 (o.ModoDivisioneMiscela == 2 && miscela->GetTipoBasamento() == 0)))
                D.L -= E;
            if (stacked && miscelaAlta && ultimo.ConSezioneRipresa)
                D.X += D.L;
            else
                D.X += D.L + 2 * profilo;
        }
    }

    // Closes what is still open after the walk, deck by deck.
    void chiudiAperti() {
        for (int d = 0; d < 2; ++d)
            if (piani[d].aperto()) chiudiPiano(d);
    }

    void chiudiPiano(int d) {
        Piano& D = piani[d];
        const double lenS = S ? std::max(0, S->GetLunghezza()) : 0;
        // The last section lies past the stacking start: the line goes on on top.
        const auto dopoSovrapposta = [&] {
            return o.PosSovrapposta != -1 && S && S->Posizione > o.PosSovrapposta + 1;
        };
        for (int k = 0; k < slots_; ++k) {
            infoPannelliSezione& R = D.slot[size_t(k)];
            if (dopoSovrapposta()) R.OnTopModulo = 1;
            // Otherwise the deck's own coordinate: the running length and two
            // profiles would be a length, not a place (a unit's only module
            // would start beyond its own end).
            if (R.ConSezioneRipresa)
                R.PosX = D.X;
            else if (stacked && S && S->Posizione - 1 >= o.PosRipresa)
                R.PosX = o.CalcLunghezzaLinea(false) - D.L;
            else
                R.PosX = D.X;
            if (k == 0) {
                geometriaFinale(D, R, lenS);
            } else {
                if (!R.Valido) break;
                o.SetGeometriaModulo(R, 0, D.altezza, o.GetBase(99), 0, 0, 0, D.inizio, D.ultima);
            }
            ordinaOmega(R);
            R.OnTopModulo = d == 1 || dopoSovrapposta();
            // An upper module stands on the lower one here too.
            if (R.OnTopModulo && R.PosZ == 0)
                R.PosZ = 2.0 * profiloUnita +
                         (o.RipresaAffiancata ? o.GetBaseEsterna(99) : o.GetAltezzaEsterna(99));
            o.Moduli.push_back(R);
            ++o.ContatoreModuli;
            if (k == 0 && D.L == 0 && lenS == 0 && o.Moduli.size() > 1) unisciVuoto(R);
        }
    }

    // The slot-0 record left open: the running length, with the last
    // section when the record lies on its deck.
    void geometriaFinale(const Piano& D, infoPannelliSezione& R, double lenS) {
        const bool suoPiano = S && R.OnTopModulo == (S->Sopra ? 1 : 0);
        const double propria = R.LunghezzaInterna;
        const double ultima =
            R.Sezioni.empty() ? 0 : std::max(0, const_cast<CBaseSect*>(R.Sezioni.back())->GetLunghezza());
        o.SetGeometriaModulo(R, suoPiano ? D.L + lenS : D.L, D.altezza, o.GetBase(99), 0, D.area, 0, D.inizio,
                             D.ultima);
        // The running length already holds the last section: the record's
        // own length stays, else the running length.
        R.LunghezzaInterna = (propria == D.L || propria == 0 || propria == D.L - ultima) ? D.L : propria;
        R.PesoModulo = D.peso;
    }

    // An empty module appended last joins the nearest earlier one on its
    // deck (from the second on), else the first.
    void unisciVuoto(const infoPannelliSezione& R) {
        int dest = 0;
        for (int i = int(o.Moduli.size()) - 2; i >= 1; --i)
            if (o.Moduli[size_t(i)].OnTopModulo == R.OnTopModulo) {
                dest = i;
                break;
            }
        o.UnisciModuli(int(o.Moduli.size()) - 1, dest, false, false, 0, false);
    }

    // The joins around a tall mixing box, the modules of their own and the
    // upper mixing boxes' floor openings.
    void finisci() {
        CBaseSect* proprio = propri.empty() ? nullptr : propri.front();
        // Around a tall mixing box at the split of a stacked unit the modules are joined.
        if (miscelaAlta) o.UnisciModuliMiscelaAlta(monte, valle, proprio);
        // A section of its own: one module at the unit's full height.
        for (CBaseSect* s : propri) {
            infoPannelliSezione R;
            o.SetGeometriaModulo(R, s->GetLunghezza(), o.AltezzaMacchina, o.GetBase(99), 0, 0, 0,
                                 s->Posizione, s->Posizione);
            s->BuildComponentiStruttura(&R);
            s->BuildDisegnoModulo(&R);
            R.PosX = o.CalcLunghezzaLinea(false);
            if (o.PosSovrapposta != -1 && s->Posizione - 1 < o.PosSovrapposta) R.PosX -= s->GetLunghezza();
            R.PosZ = 0;
            R.Sezioni = {s};
            o.Moduli.push_back(R);
            ++o.ContatoreModuli;
        }
        // The floor openings of an upper mixing box are drawn in the box's
        // own direction: mirrored along the module, which runs the other way.
        if (miscelaAlta)
            for (infoPannelliSezione& m : o.Moduli)
                if (m.OnTopModulo && !m.Sezioni.empty() && isTipo(m.Sezioni.back(), SezCameraMiscela3))
                    specchiaOmegaPavimento(m);
    }

    COffer& o;
    const int slots_; // slot records per deck (slot 0 the ordinary module)
    const bool linea2;
    const double profilo;      // the profile allowance (0 in product line 2)
    const double profiloUnita; // the unit's profile size
    const double maxLen;       // the longest transport module
    const bool stacked;        // the return line on top of the supply line
    const bool sopra;          // the unit has upper-deck sections
    CBaseSect* const ripresa;  // the return split section, null without
    const int posRipresa;      // its 1-based position, 0 without
    const bool ripresaMiscela, ripresaPiastre, ripresaScambiatore;
    const double lunghezzaRipresa;
    const bool miscelaAlta;                   // a tall mixing box at the split of a stacked unit
    const double tipo3;                       // the TIPO3SERRORIZ parameter
    const short base0, altezza0, altezzaRip0; // the unit's sizes before the walk
    bool ponte = false;           // the exchanger's two decks bridged by a junction after the split
    int monte = -1, valle = -1;   // the modules of the exchanger's upstream and downstream parts
    CBaseSect* marcata = nullptr; // an upper mixing box to fold into the next module closed
    int sopraPrimaRipresa = 0;    // upper-deck sections before the return split
    CBaseSect* primaSopraRipresa = nullptr;
    Piano piani[2];
    std::vector<CBaseSect*> propri; // sections with a module of their own
    CBaseSect* S = nullptr;         // after the walk: the last section that has no module of its own
};

} // namespace

void COffer::AggiornaListaDivisioni() {
    std::set<int> fine;
    for (const infoPannelliSezione& m : Moduli) {
        if (m.IsVanoTecnico || m.Sezioni.empty()) continue;
        int ultima = -1;
        for (const CBaseSect* s : m.Sezioni)
            if (s && s->IdSezione != SezModuloProprio) ultima = std::max(ultima, s->Posizione);
        if (ultima >= 1) fine.insert(ultima - 1);
    }
    ListaDivisioni.assign(fine.begin(), fine.end());
}

bool COffer::DividiInModuli() {
    ErroreModuli.clear();
    // The walk decides the boundaries: the sections it asks see none of an
    // earlier split (the module-boundary rules fall back to the deck runs),
    // and a failed split leaves none behind.
    ListaDivisioni.clear();
    ScegliLunghezzaMaxModulo();
    if (TipoCostruzione == 1) {
        const short base0 = Base, altezza0 = Altezza, altezzaRip0 = AltezzaRip;
        const bool ok = CalcolaDimensioniModuli();
        Base = base0;
        Altezza = altezza0;
        AltezzaRip = altezzaRip0;
        if (ok)
            AggiornaListaDivisioni();
        else
            ListaDivisioni.clear();
        if (!ok && !TestMode) MessageBox(ErroreModuli);
        return ok;
    }
    Moduli.clear();
    NumModuliVanoTecnico = 0;
    ContatoreModuli = 0;
    // The largest coil connection belongs to the drawing of these modules.
    DiametroMaxAttacchi = 0;

    // What the walk changes for a while and gives back on every exit.
    const short base0 = Base, altezza0 = Altezza, altezzaRip0 = AltezzaRip;
    const int ispezione0 = latoispezione, attacchi0 = latoattacchi;
    auto ripristina = [&] {
        Base = base0;
        Altezza = altezza0;
        AltezzaRip = altezzaRip0;
        latoispezione = ispezione0;
        latoattacchi = attacchi0;
    };
    auto fallisce = [&](const QString& perche) {
        ripristina();
        Moduli.clear();
        ListaDivisioni.clear();
        ContatoreModuli = 0;
        ErroreModuli = perche;
        if (!TestMode) MessageBox(perche);
        return false;
    };

    if (GetNumSezioni() == 0)
        return fallisce(theTextTable.TextOr(
            37582, QStringLiteral("The unit has no section to divide into transport modules.")));
    for (const CBaseSect* s : ListaSezioni)
        if (!s->Valida)
            return fallisce(
                theTextTable
                    .TextOr(37583,
                            QStringLiteral("Section %1 is not calculated: the unit cannot be divided into "
                                           "transport modules."))
                    .arg(s->Posizione));
    const double numero = GetParametro(QStringLiteral("NUM_MASSIMO_MODULI"));
    if (!(numero >= 1))
        return fallisce(theTextTable.TextOr(
            37584, QStringLiteral("The parameter NUM_MASSIMO_MODULI is missing or not positive.")));
    // The working area holds five slot pairs (slot 0 the ordinary module).
    if (const auto errore = DivisioneModuli(*this, std::min(int(numero), 5)).esegui())
        return fallisce(*errore);

    Base = base0;
    Altezza = altezza0;
    AltezzaRip = altezzaRip0;
    CalcLunghezzaMacchina();
    // The compartment reads the module boundaries of this split.
    AggiornaListaDivisioni();
    CalcolaModuliVanoTecnico();
    ripristina();
    CalcLunghezzaMacchina();
    AggiornaListaDivisioni();
    // Production views redraw each section's part of the modules, then the modules.
    if (ModoEsecutivo && AggiornaVisteProduzione) {
        for (const CBaseSect* s : ListaSezioni) {
            CHintObj posizione(s->Posizione);
            updateHints().UpdateAllViews(nullptr, hint::ModuleSplitSection, &posizione);
        }
        updateHints().UpdateAllViews(nullptr, hint::ModuleSplitDone);
    }
    return true;
}

} // namespace zan
