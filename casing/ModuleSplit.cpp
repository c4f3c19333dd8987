// The transport module split: the unit's sections walked once, deck by
// deck, into the modules the casing steps work on.
#include "casing/PanelList.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zan {

namespace {

// A section type the factory does not make (it only makes types 1 to 32);
// its path is kept: such a section gets a module of its own.
constexpr int kTipoModuloProprio = 44;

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

} // namespace

void COffer::AggiornaListaDivisioni() {
    std::set<int> fine;
    for (const infoPannelliSezione& m : Moduli) {
        if (m.IsVanoTecnico || m.Sezioni.empty()) continue;
        int ultima = -1;
        for (const CBaseSect* s : m.Sezioni)
            if (s && s->IdSezione != kTipoModuloProprio) ultima = std::max(ultima, s->Posizione);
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

    const int n = GetNumSezioni();
    if (n == 0) return fallisce(QStringLiteral("The unit has no section to divide into transport modules."));
    for (const CBaseSect* s : ListaSezioni)
        if (!s->Valida)
            return fallisce(QStringLiteral("Section %1 is not calculated: the unit cannot be divided into "
                                           "transport modules.")
                                .arg(s->Posizione));
    const double numero = GetParametro(QStringLiteral("NUM_MASSIMO_MODULI"));
    if (!(numero >= 1))
        return fallisce(QStringLiteral("The parameter NUM_MASSIMO_MODULI is missing or not positive."));
    // The working area holds five slot pairs (slot 0 the ordinary module).
    const int slots = std::min(int(numero), 5);

    const bool linea2 = GetLineaProdotto() == 2;
    const double profilo = linea2 ? 0 : GetProfiloSerie(-1);
    const double profiloUnita = GetProfiloSerie(-1);
    const double maxLen = LunghezzaMaxModulo;
    const bool stacked = Verticale && PosRipresa != -1;
    const bool sopra = HasSezioniSopra();
    CBaseSect* ripresa = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    const int posRipresa = PosRipresa + 1; // 1-based, 0 without a return split
    const bool ripresaMiscela = isTipo(ripresa, SezCameraMiscela3);
    const bool ripresaPiastre = isTipo(ripresa, SezRecuperatoreStatico);
    const bool ripresaScambiatore = isScambiatore(ripresa);
    const double lunghezzaRipresa = ripresa ? std::max(0, ripresa->GetLunghezza()) : 0;
    const bool miscelaAlta = CheckMiscelaRipresaVerticale();
    const double tipo3 = GetParametro(QStringLiteral("TIPO3SERRORIZ"));

    // The exchanger's two decks bridged by a junction after the split.
    bool ponte = false;
    if (ripresaScambiatore && sopra && PrimaSopraMandata != -1 && PrimaSottoMandata != -1) {
        const CBaseSect* a = GetSezione(PrimaSopraMandata);
        const CBaseSect* b = GetSezione(PrimaSottoMandata);
        auto giunzionePonte = [](const CBaseSect* g) { return isTipo(g, SezGiunzione) && g->GiunzionePonte; };
        ponte = (giunzionePonte(a) || giunzionePonte(b)) && PrimaSottoMandata != PosRipresa + 1;
    }
    int monte = -1, valle = -1;   // the modules of the exchanger's upstream and downstream parts
    CBaseSect* marcata = nullptr; // an upper mixing box to fold into the next module closed
    int sopraPrimaRipresa = 0;    // upper-deck sections before the return split
    CBaseSect* primaSopraRipresa = nullptr;
    for (int i = 0; i < PosRipresa; ++i)
        if (GetSezione(i)->Sopra && ++sopraPrimaRipresa == 1) primaSopraRipresa = GetSezione(i);

    Piano piani[2];
    for (Piano& d : piani)
        d.slot.assign(size_t(slots), infoPannelliSezione());
    double lunghezzaRipresaVerticale = 0;
    if (stacked) lunghezzaRipresaVerticale = lunghezzaRipresa + CalcLunghezzaLinea(true) + 2 * profilo;
    // In a stacked unit the return part (the sections before the split,
    // walked on the upper deck's state) is laid out backwards from the end
    // of the return line, so that it ends over the split section's far end;
    // the supply line starts at the unit's start.
    piani[0].X = 0;
    piani[1].X = stacked ? lunghezzaRipresaVerticale : 0;
    piani[0].inizio = 1;
    piani[1].inizio = -1;

    std::vector<CBaseSect*> propri; // sections with a module of their own
    CBaseSect* S = nullptr;         // after the walk: the last section that has no module of its own
    for (int p = 1; p <= n; ++p) {
        if (GetSezione(p - 1)->IdSezione == kTipoModuloProprio) {
            propri.push_back(GetSezione(p - 1));
            continue;
        }
        S = GetSezione(p - 1);
        const int T = S->IdSezione;
        S->InizioNelModulo = 0;
        if (!ModoEsecutivo) S->IndiciProduzione = {-1, -1};
        const int d = S->Sopra ? 1 : 0;
        Piano& D = piani[d];
        // Product line 2 counts a fresh-air section of no length as 1 mm.
        auto lunghezza = [&] {
            const int l = S->GetLunghezza();
            return linea2 && T == SezCameraMiscela && l == 0 ? 1.0 : double(l);
        };
        double len = lunghezza();
        if (len < 0) {
            return fallisce(QStringLiteral("Section %1 has no valid length: the unit cannot be divided into "
                                           "transport modules.")
                                .arg(p));
        }
        const bool eRipresa = S == ripresa;
        if (S->IsPrimaSezione() && !(stacked && eRipresa)) D.inizio = p;

        if (T != SezGiunzione && UsaModuliMemorizzati && Moduli.size() >= ModuliMemorizzati.size()) {
            return fallisce(
                QStringLiteral("The stored module sizes hold %1 modules: section %2 lies beyond them.")
                    .arg(ModuliMemorizzati.size())
                    .arg(p));
        }
        if (T != SezGiunzione) {
            for (int k = 0; k < slots; ++k) {
                infoPannelliSezione& R = D.slot[size_t(k)];
                // The unit's sizes come from the stored module of the next
                // module; the record's own from the one of its slot.
                const int indiceMemorizzato = int(Moduli.size()) + k;
                if (UsaModuliMemorizzati && Moduli.size() < ModuliMemorizzati.size()) {
                    const infoPannelliSezione& M = ModuliMemorizzati[Moduli.size()];
                    const double inizio = M.ProfiloIniziale < 0 ? profiloUnita : M.ProfiloIniziale;
                    Base = short(2 * inizio + M.BaseModulo - GetSpessorePareti(-1));
                    if (PosRipresa == -1 || stacked || !eRipresa ||
                        ((k == 0 || k == 2) && AltezzaMacchina >= AltezzaMaxMonoblocco)) {
                        Altezza = short(M.AltezzaModulo - GetSpessorePareti(-1));
                        if (!stacked) AltezzaRip = Altezza;
                    }
                }
                R.LunghezzaInterna = D.L;
                R.TipoModulo = R.TipoOrigine = R.TipoUnito = k;
                R.Sezioni.push_back(S);
                R.OnTopModulo = (unsigned char)d;
                if (stacked && S->Posizione - 1 < PosRipresa) R.OnTopModulo = 1;
                if (eRipresa) R.ConSezioneRipresa = 1;
                if (RipresaAffiancata) latoispezione = latoattacchi = d == 0 ? 1 : 0;
                S->BuildComponentiStruttura(&R);
                if (k == 0) {
                    len = lunghezza();
                    if (len < 0)
                        return fallisce(QStringLiteral("Section %1 has no valid length: the unit cannot be "
                                                       "divided into transport modules.")
                                            .arg(p));
                }
                S->NotifyModulo(&R);
                if (UsaModuliMemorizzati && R.Valido && indiceMemorizzato < int(ModuliMemorizzati.size())) {
                    R.AltezzaModulo = ModuliMemorizzati[size_t(indiceMemorizzato)].AltezzaModulo;
                    R.BaseModulo = ModuliMemorizzati[size_t(indiceMemorizzato)].BaseModulo;
                }
                if ((ModoEsecutivo && R.Valido) || (!R.Valido && R.Escluso)) S->BuildDisegnoModulo(&R);
                // The slot-2 part of a unit that is not stacked lies beside the section.
                if (k == 2 && !stacked && R.Valido) len += 2 * profilo + R.LunghezzaInterna;
                Base = base0;
                if (!R.ConSezioneRipresa || k == 3) {
                    Altezza = altezza0;
                    AltezzaRip = altezzaRip0;
                }
            }
            Base = base0;
            Altezza = altezza0;
            AltezzaRip = altezzaRip0;
            D.L += len;
            D.altezza = std::max(D.altezza, double(S->GetAltezza()));
            D.base = std::max(D.base, double(S->GetBaseSeValida()));
            D.peso += S->GetPeso();
            D.area += S->CalcLamierati();
            D.ultima = p;
        }

        // Does the open module of this deck end after S?
        CBaseSect* next = S->GetSezioneSuccessiva(1, false);
        CBaseSect* prev = GetSezionePrecedente(p, 1);
        const bool nextGiunzione = isTipo(next, SezGiunzione);
        const bool ultimaDiRun =
            S->IsUltimaSezione() && T != SezVentilatore && !(PosSovrapposta == p - 1 && Sovrapposta);
        const bool giunzionePonte = ponte && T == SezGiunzione && D.L > 0 &&
                                    (p - 1 == PrimaSottoMandata || p - 1 == PrimaSopraMandata);
        const double maxSenzaProfili = maxLen - 2 * profilo;
        bool fine = false;
        if (T == SezGiunzione && D.L > 0 && !giunzionePonte)
            fine = true;
        else if (PosRipresa != -1 && p == GetUltimaPosRipresaSopra())
            fine = true;
        // The return part of a stacked unit ends at the split: the deck runs
        // follow the sections' on-top flags, which do not divide it.
        else if (stacked && p == PosRipresa)
            fine = true;
        else if (ultimaDiRun && p > 1)
            fine = true;
        else if (p == n)
            fine = true;
        else if ((T == SezCameraMiscela3 || T == SezRecuperatoreStatico) && len > maxSenzaProfili &&
                 !nextGiunzione)
            fine = true;
        else if (PosSovrapposta != -1 && p == PosSovrapposta + 2 && SovrappostaSospesa)
            fine = true;
        else if (PosSovrapposta != -1 && p == PosSovrapposta + 1 && Sovrapposta && !SovrappostaSospesa &&
                 !isTipo(prev, SezGiunzione))
            fine = true;
        else if (T == SezCameraMiscela3 && (stacked || sopra) && !nextGiunzione &&
                 (ModoDivisioneMiscela == 1 ||
                  (ModoDivisioneMiscela == 2 &&
                   ((!RipresaAffiancata && S->GetAltezza() > AltezzaMaxTrasporto) ||
                    (RipresaAffiancata && GetLarghezzaUta() > AltezzaMaxTrasporto)))))
            fine = true;
        else if (S->IsTroppoLunga())
            fine = true;
        else if (isScambiatore(S) && ponte)
            fine = true;
        else if (T == SezMultizona)
            fine = true;
        S->IsFineUnita(0, 0);
        if (!fine) continue;
        if (D.L == 0 && !(stacked && eRipresa && T == SezCameraMiscela3)) {
            // A zero-length plenum ending the run after a long fan module
            // belongs to that module.
            if (T == SezPlenumVuoto && len == 0 && ultimaDiRun && !Moduli.empty() &&
                Moduli.back().TipoModulo == 1 && !Moduli.back().Sezioni.empty() &&
                Moduli.back().Sezioni.front()->IdSezione == SezVentilatore &&
                Moduli.back().Sezioni.front()->IsFineUnita(0, 0) &&
                Moduli.back().Sezioni.front()->GetLunghezza() > maxSenzaProfili) {
                Moduli.back().Sezioni.push_back(S);
                Moduli.back().UltimaPos =
                    short(std::max(int(Moduli.back().UltimaPos), std::max(p, D.ultima)));
                D.azzera();
                if (next) D.inizio = next->Posizione;
                continue;
            }
            // A lone upper mixing box (type 6) before the split, whose
            // option 26 asks for it, goes into the next module closed.
            const infoPannelliSezione& alto = piani[1].slot[0];
            if (alto.Sezioni.size() == 1 && isTipo(alto.Sezioni[0], SezCameraMiscela) &&
                (sopraPrimaRipresa == 1 ||
                 (sopraPrimaRipresa == 2 && alto.Sezioni[0] == primaSopraRipresa))) {
                const int valore = alto.Sezioni[0]->GetValoreAccessorio(26);
                if (valore == 63 || valore == 999999) marcata = alto.Sezioni[0];
            }
            continue;
        }

        // Close the open module of deck d after S, slot by slot.
        for (int k = 0; k < slots; ++k) {
            infoPannelliSezione& R = D.slot[size_t(k)];
            // Once the upper record holds more than the marked box, the box
            // stays in the upper module (folding would take the others along).
            if (marcata && !(piani[1].slot[0].Sezioni.size() == 1 && piani[1].slot[0].Sezioni[0] == marcata))
                marcata = nullptr;
            // The marked upper mixing box joins this module (a record that is
            // not valid leaves it where it is).
            if (marcata && d == 0 && ripresa && R.Valido && (k == 0) == (ripresa->GetTipoBasamento() != 0) &&
                k <= 1) {
                infoPannelliSezione& alto = piani[1].slot[0];
                auto dove = std::find_if(R.Sezioni.begin(), R.Sezioni.end(), [&](const CBaseSect* s) {
                    return s->Posizione > marcata->Posizione;
                });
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

            // Around the return split the running length and the next
            // module's start are corrected first.
            const double lenR = R.LunghezzaInterna;
            if (R.ConSezioneRipresa && stacked) {
                if (k == 0 && R.Valido && p <= posRipresa + 1) {
                    D.X = std::max(0.0, D.X - D.L - 2 * profilo);
                } else if ((k == 2 && R.Valido) ||
                           (k == 3 && R.Valido && ripresaPiastre && ripresa->ValoreScambiatore > 0)) {
                    D.X = D.L - lenR;
                    D.L = lenR;
                } else if (k == 1 && R.Valido && ripresaMiscela &&
                           (ModoDivisioneMiscela == 1 ||
                            (ModoDivisioneMiscela == 2 && ripresa->GetTipoBasamento() == 0))) {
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
            R.PosX = D.X;
            // A slot-1 part standing after the last module closed.
            if (!stacked && k == 1 && R.Sezioni.size() == 1 && !R.OnTopModulo && !Moduli.empty() &&
                (T == SezGiunzione || (T == SezRecuperatoreStatico && S->IsFineUnita(0, 0)) ||
                 (T == SezCameraMiscela3 && !sopra)) &&
                R.Sezioni[0]->GetLunghezzaPianoA() > 0)
                R.PosX = Moduli.back().PosX + Moduli.back().LunghezzaInterna + 2 * profilo;

            if (k == 0) {
                R.PesoModulo = D.peso + (T == SezGiunzione ? S->GetPeso() : 0);
                const double M = (!stacked && T == SezCameraMiscela3 && tipo3 == 1 && D.L > len)
                                     ? R.LunghezzaInterna + (D.L - len)
                                     : 0;
                const CBaseSect* last = R.Sezioni.empty() ? nullptr : R.Sezioni.back();
                const double lastLen = last ? const_cast<CBaseSect*>(last)->GetLunghezza() : 0;
                bool propria = R.LunghezzaInterna != 0 && std::fabs(R.LunghezzaInterna - D.L) >= 0.1 &&
                               std::fabs(R.LunghezzaInterna - (D.L - lastLen)) >= 0.1;
                if (last && stacked && last->IdSezione == SezCameraMiscela3) propria = false;
                if (last && last->IdSezione == SezPlenum && IsSovrappostaDaPos() &&
                    last->Posizione == PosSovrapposta + 1 && !isTipo(prev, SezGiunzione))
                    propria = false;
                double lunghezza = propria ? M : D.L + M;
                if (!propria && lastLen > maxLen && R.LunghezzaInterna > 0 && slots > 2 && D.slot[2].Valido &&
                    D.slot[2].LunghezzaInterna > 0 && maxLen > 100)
                    lunghezza = M;
                SetGeometriaModulo(R, lunghezza, D.altezza, D.base, 0, D.area, 0, D.inizio, D.ultima);
            } else if (R.Valido) {
                SetGeometriaModulo(R, R.LunghezzaInterna, D.altezza, D.base, 0, 0, 0, D.inizio, D.ultima);
            } else {
                if (k > 2 || k + 1 >= slots || !D.slot[size_t(k + 1)].Valido) break;
                continue;
            }
            if (R.Valido) ordinaOmega(R);
            // Deck marks and the elevation of an upper module.
            double Z = 2.0 * profiloUnita + (RipresaAffiancata ? GetBaseEsterna(99) : GetAltezzaEsterna(99));
            if (stacked && ripresaPiastre && R.OnTopModulo && R.ConSezioneRipresa)
                for (auto m = Moduli.rbegin(); m != Moduli.rend(); ++m)
                    if (!m->OnTopModulo) {
                        Z = 2.0 * profiloUnita + m->AltezzaModulo;
                        break;
                    }
            if (PosSovrapposta != -1 && Sovrapposta) {
                if (p > PosSovrapposta + 2) R.OnTopModulo = 1;
                if (T == SezGiunzione && p == PosSovrapposta + 2) R.OnTopModulo = k != 0;
            }
            if ((R.PosZ == 0 && R.OnTopModulo) || (R.LatoRipresa && stacked)) R.PosZ = Z;
            if (stacked && p - 1 < PosRipresa) R.OnTopModulo = 1;
            if (ripresa) {
                // The upper deck's own coordinate and the exchanger's upper parts.
                double& XU = piani[1].X;
                const double E = profiliEstremi(R, profiloUnita);
                const int nModuli = int(Moduli.size());
                const bool piastreQui = T == SezRecuperatoreStatico || isTipo(next, SezRecuperatoreStatico);
                if (T == SezRecuperatoreStatico || (T == SezGiunzione && ripresaPiastre)) {
                    if (k > 0 && piastreQui &&
                        ((monte == nModuli - 1 && k == 1 && !S->IsFineUnita(0, 0)) ||
                         (monte == nModuli - 3 && k == 2))) {
                        R.OnTopModulo = 1;
                        if (k == 2 && d == 0) XU += R.LunghezzaInterna + E;
                    }
                    if (k == 0 && T == SezRecuperatoreStatico) XU += R.LunghezzaInterna + E;
                }
                if ((T == SezCameraMiscela3 || (T == SezGiunzione && ripresaMiscela)) && k == 1 &&
                    R.OnTopModulo) {
                    XU += R.LunghezzaInterna + E;
                    if (T == SezCameraMiscela3 && sopra && ModoDivisioneMiscela == 2 &&
                        ripresa->GetAltezza() > AltezzaMaxTrasporto && miscelaAlta)
                        XU -= E;
                }
                if (stacked && (T == SezRecuperatoreStatico || (T == SezGiunzione && ripresaPiastre))) {
                    const bool alta = AltezzaMacchina > AltezzaMaxMonoblocco;
                    if (alta && k % 2 == 0 && piastreQui && monte != -1 && monte == nModuli - 1) {
                        R.OnTopModulo = 1;
                        if (T == SezRecuperatoreStatico && k == 0) R.LatoRipresa = 1;
                    }
                    if ((k == 1 || k == 2) && piastreQui && monte != -1 && monte == nModuli - 1)
                        R.OnTopModulo = alta && T == SezRecuperatoreStatico ? 0 : 1;
                }
                if ((T == SezCameraMiscela3 || (T == SezGiunzione && prev == ripresa && ripresaMiscela)) &&
                    k == 0 && (ModoDivisioneMiscela == 1 || ModoDivisioneMiscela == 2) && stacked &&
                    (AltezzaMacchina > AltezzaMaxTrasporto || ModoDivisioneMiscela == 1)) {
                    R.OnTopModulo = 1;
                    R.LatoRipresa = 1;
                }
            }
            if (T == SezMultizona && k == 1 && !Moduli.empty()) {
                R.OnTopModulo = 1;
                R.PosX = Moduli.back().PosX + Moduli.back().LunghezzaInterna - R.LunghezzaInterna;
            }
            if ((R.PosZ == 0 && R.OnTopModulo) || (R.LatoRipresa && stacked && T != SezCameraMiscela3))
                R.PosZ = Z;
            if (linea2 && R.LunghezzaInterna == 1) R.LunghezzaInterna = 0;
            if (R.Valido) {
                Moduli.push_back(R);
                ++ContatoreModuli;
                infoPannelliSezione& nuovo = Moduli.back();
                // An upper module of a unit that is not stacked: the lower
                // sections after the split leave the exchanger module.
                if (nuovo.OnTopModulo && !stacked && monte != -1 && monte < int(Moduli.size()) - 1) {
                    auto& sez = Moduli[size_t(monte)].Sezioni;
                    sez.erase(std::remove_if(sez.begin(), sez.end(),
                                             [&](const CBaseSect* s) { return !s->Sopra && s != ripresa; }),
                              sez.end());
                }
                if (k == 1 && !nuovo.Sezioni.empty()) {
                    const bool plenumSovrapposto =
                        T == SezPlenum && IsSovrappostaDaPos() && p == PosSovrapposta + 1;
                    const bool alta = AltezzaMacchina > AltezzaMaxMonoblocco;
                    const bool taglia = (stacked || sopra || (tipo3 == 1 && maxLen > 0)) &&
                                        ((T == SezCameraMiscela3 && (ModoDivisioneMiscela == 1 ||
                                                                     (ModoDivisioneMiscela == 2 && alta))) ||
                                         (T == SezRecuperatoreStatico && !nuovo.OnTopModulo &&
                                          nuovo.ConSezioneRipresa && alta));
                    if (plenumSovrapposto || taglia)
                        nuovo.Sezioni.erase(nuovo.Sezioni.begin(), nuovo.Sezioni.end() - 1);
                }
                AggiornaModuliScambiatore(monte, valle, S, k);
            }
            R.Reset();
        }

        // Where the next module of this deck starts.
        if (!Moduli.empty()) {
            infoPannelliSezione& ultimo = Moduli.back();
            const double E = profiliEstremi(ultimo, profiloUnita);
            if (PosSovrapposta != -1 && p == PosSovrapposta + 1 && Sovrapposta) {
                // The line goes on on top from here. The closed module keeps its
                // place: taking the new coordinate would move it off its
                // sections (to the plenum's start with a base frame of kind 0,
                // before the unit's start otherwise).
                D.X = S->GetTipoBasamento() == 0 ? D.X + D.L + 2 * profilo - (len + E) : D.X - (D.L + E);
            } else if (stacked && p - 1 < PosRipresa) {
                // The return part is laid out backwards from the split.
                D.X -= D.L + E;
                ultimo.PosX = D.X;
            } else {
                const bool dopoMiscela = T == SezGiunzione && prev == ripresa && ripresaMiscela;
                const CBaseSect* miscela = dopoMiscela ? ripresa : S;
                if (stacked && !miscelaAlta && d == 0 && ((eRipresa && ripresaMiscela) || dopoMiscela) &&
                    (ModoDivisioneMiscela == 1 ||
                     (ModoDivisioneMiscela == 2 && const_cast<CBaseSect*>(miscela)->GetTipoBasamento() == 0)))
                    D.L -= E;
                if (stacked && miscelaAlta && ultimo.ConSezioneRipresa)
                    D.X += D.L;
                else
                    D.X += D.L + 2 * profilo;
            }
        }
        D.azzera();
        D.inizio = next ? next->Posizione : -1;
    }

    // Close what is still open.
    for (int d = 0; d < 2; ++d) {
        Piano& D = piani[d];
        if (!D.aperto()) continue;
        const double lenS = S ? std::max(0, S->GetLunghezza()) : 0;
        for (int k = 0; k < slots; ++k) {
            infoPannelliSezione& R = D.slot[size_t(k)];
            if (PosSovrapposta != -1 && S && S->Posizione > PosSovrapposta + 1) R.OnTopModulo = 1;
            // Otherwise the deck's own coordinate: the running length and two
            // profiles would be a length, not a place (a unit's only module
            // would start beyond its own end).
            if (R.ConSezioneRipresa)
                R.PosX = D.X;
            else if (stacked && S && S->Posizione - 1 >= PosRipresa)
                R.PosX = CalcLunghezzaLinea(false) - D.L;
            else
                R.PosX = D.X;
            if (k == 0) {
                const bool suoPiano = S && R.OnTopModulo == (S->Sopra ? 1 : 0);
                const double propria = R.LunghezzaInterna;
                const double ultima =
                    R.Sezioni.empty() ? 0
                                      : std::max(0, const_cast<CBaseSect*>(R.Sezioni.back())->GetLunghezza());
                SetGeometriaModulo(R, suoPiano ? D.L + lenS : D.L, D.altezza, GetBase(99), 0, D.area, 0,
                                   D.inizio, D.ultima);
                // The running length already holds the last section: the
                // record's own length stays, else the running length.
                R.LunghezzaInterna =
                    (propria == D.L || propria == 0 || propria == D.L - ultima) ? D.L : propria;
                R.PesoModulo = D.peso;
            } else {
                if (!R.Valido) break;
                SetGeometriaModulo(R, 0, D.altezza, GetBase(99), 0, 0, 0, D.inizio, D.ultima);
            }
            ordinaOmega(R);
            R.OnTopModulo = d == 1 || (PosSovrapposta != -1 && S && S->Posizione > PosSovrapposta + 1);
            // An upper module stands on the lower one here too.
            if (R.OnTopModulo && R.PosZ == 0)
                R.PosZ =
                    2.0 * profiloUnita + (RipresaAffiancata ? GetBaseEsterna(99) : GetAltezzaEsterna(99));
            Moduli.push_back(R);
            ++ContatoreModuli;
            if (k == 0 && D.L == 0 && lenS == 0 && Moduli.size() > 1) {
                int dest = 0;
                for (int i = int(Moduli.size()) - 2; i >= 1; --i)
                    if (Moduli[size_t(i)].OnTopModulo == R.OnTopModulo) {
                        dest = i;
                        break;
                    }
                UnisciModuli(int(Moduli.size()) - 1, dest, false, false, 0, false);
            }
        }
    }

    CBaseSect* proprio = propri.empty() ? nullptr : propri.front();
    // Around a tall mixing box at the split of a stacked unit the modules are joined.
    if (miscelaAlta) UnisciModuliMiscelaAlta(monte, valle, proprio);

    // A section of its own: one module at the unit's full height.
    for (CBaseSect* s : propri) {
        infoPannelliSezione R;
        SetGeometriaModulo(R, s->GetLunghezza(), AltezzaMacchina, GetBase(99), 0, 0, 0, s->Posizione,
                           s->Posizione);
        s->BuildComponentiStruttura(&R);
        s->BuildDisegnoModulo(&R);
        R.PosX = CalcLunghezzaLinea(false);
        if (PosSovrapposta != -1 && s->Posizione - 1 < PosSovrapposta) R.PosX -= s->GetLunghezza();
        R.PosZ = 0;
        R.Sezioni = {s};
        Moduli.push_back(R);
        ++ContatoreModuli;
    }

    // The floor openings of an upper mixing box are drawn in the box's
    // own direction: mirrored along the module, which runs the other way.
    if (miscelaAlta)
        for (infoPannelliSezione& m : Moduli)
            if (m.OnTopModulo && !m.Sezioni.empty() && isTipo(m.Sezioni.back(), SezCameraMiscela3))
                specchiaOmegaPavimento(m);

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
