// The transport module split: the unit's sections walked once, deck by
// deck, into the modules the casing steps work on.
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

// A total order of a wall's dividing profiles: orientation, then the point,
// the length and the remaining compared fields. Equal keys are equal
// profiles (the list holds none twice), so the order is strict and weak.
bool omegaPrima(const infoOmega& a, const infoOmega& b) {
    auto key = [](const infoOmega& o) {
        return std::make_tuple(o.ORIZZONTALE, o.POSXOMEGA, o.POSYOMEGA, o.POSZ, o.LUNGHEZZA, o.bordo,
                               o.SOLODIVISIONE, o.ESCLUDI, o.TIPOPROFILO, o.valore, o.offset);
    };
    return key(a) < key(b);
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
    if (TipoCostruzione == 1) {
        const short base0 = Base, altezza0 = Altezza, altezzaRip0 = AltezzaRip;
        const bool ok = CalcolaDimensioniModuli();
        Base = base0;
        Altezza = altezza0;
        AltezzaRip = altezzaRip0;
        if (ok)
            AggiornaListaDivisioni();
        else if (!TestMode)
            MessageBox(ErroreModuli);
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

    ScegliLunghezzaMaxModulo();
    const bool linea2 = GetLineaProdotto() == 2;
    const double profilo = linea2 ? 0 : GetProfiloSerie(-1);
    const double profiloUnita = GetProfiloSerie(-1);
    const double maxLen = LunghezzaMaxModulo;
    const bool stacked = Verticale && PosRipresa != -1;
    const bool sopra = HasSezioniSopra();
    CBaseSect* ripresa = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    const double tipo3 = GetParametro(QStringLiteral("TIPO3SERRORIZ"));

    Piano piani[2];
    for (Piano& d : piani)
        d.slot.assign(size_t(slots), infoPannelliSezione());
    double lunghezzaRipresaVerticale = 0;
    if (stacked) lunghezzaRipresaVerticale = ripresa->GetLunghezza() + CalcLunghezzaLinea(true) + 2 * profilo;
    piani[0].X = stacked ? lunghezzaRipresaVerticale : 0;
    piani[1].X = 0;
    piani[0].inizio = 1;
    piani[1].inizio = -1;

    std::vector<CBaseSect*> propri; // sections with a module of their own
    CBaseSect* S = nullptr;
    for (int p = 1; p <= n; ++p) {
        S = GetSezione(p - 1);
        const int T = S->IdSezione;
        if (T == kTipoModuloProprio) {
            propri.push_back(S);
            continue;
        }
        S->InizioNelModulo = 0;
        const int d = S->Sopra ? 1 : 0;
        Piano& D = piani[d];
        double len = S->GetLunghezza();
        if (linea2 && T == SezCameraMiscela && len == 0) len = 1;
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
                const int indiceMemorizzato = int(Moduli.size()) + k;
                if (UsaModuliMemorizzati && indiceMemorizzato < int(ModuliMemorizzati.size())) {
                    const infoPannelliSezione& M = ModuliMemorizzati[size_t(indiceMemorizzato)];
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
                if (k == 0) len = std::max(0, S->GetLunghezza());
                S->NotifyModulo(&R);
                if (UsaModuliMemorizzati && R.Valido && indiceMemorizzato < int(ModuliMemorizzati.size())) {
                    R.AltezzaModulo = ModuliMemorizzati[size_t(indiceMemorizzato)].AltezzaModulo;
                    R.BaseModulo = ModuliMemorizzati[size_t(indiceMemorizzato)].BaseModulo;
                }
                if ((ModoEsecutivo && R.Valido) || (!R.Valido && R.Escluso)) S->BuildDisegnoModulo(&R);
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
        const double maxSenzaProfili = maxLen - 2 * profilo;
        bool fine = false;
        if (T == SezGiunzione && D.L > 0)
            fine = true;
        else if (PosRipresa != -1 && p == GetUltimaPosRipresaSopra())
            fine = true;
        else if (ultimaDiRun && p > 1)
            fine = true;
        else if (p == n)
            fine = true;
        else if ((T == SezCameraMiscela3 || T == SezRecuperatoreStatico) && maxLen > 0 &&
                 len > maxSenzaProfili && !nextGiunzione)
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
            }
            continue;
        }

        // Close the open module of deck d after S, slot by slot.
        for (int k = 0; k < slots; ++k) {
            infoPannelliSezione& R = D.slot[size_t(k)];
            R.PosX = D.X;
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
                if (!propria && lastLen > maxLen && R.LunghezzaInterna > 0 && slots > 2 &&
                    D.slot[2].LunghezzaInterna > 0 && maxLen > 100)
                    lunghezza = M;
                SetGeometriaModulo(R, lunghezza, D.altezza, D.base, 0, D.area, 0, D.inizio, D.ultima);
                if (lunghezza == 0 && !propria) R.LunghezzaInterna = D.L;
            } else if (R.Valido) {
                SetGeometriaModulo(R, R.LunghezzaInterna, D.altezza, D.base, 0, 0, 0, D.inizio, D.ultima);
            } else {
                if (k > 2 || k + 1 >= slots || !D.slot[size_t(k + 1)].Valido) break;
                continue;
            }
            for (int w = 0; w < 6; ++w) {
                auto& om = R.Pareti[size_t(w)].Omega;
                std::vector<infoOmega> v;
                for (int i = 0; i < om.GetSize(); ++i)
                    v.push_back(om[i]);
                std::sort(v.begin(), v.end(), omegaPrima);
                om.RemoveAll();
                for (const infoOmega& o : v)
                    om.FindOrAdd(o);
            }
            // Deck marks and the elevation of an upper module.
            const double Z =
                2.0 * profiloUnita + (RipresaAffiancata ? GetBaseEsterna(99) : GetAltezzaEsterna(99));
            if (PosSovrapposta != -1 && Sovrapposta) {
                if (p > PosSovrapposta + 2) R.OnTopModulo = 1;
                if (T == SezGiunzione && p == PosSovrapposta + 2) R.OnTopModulo = k != 0;
            }
            if ((R.PosZ == 0 && R.OnTopModulo) || (R.LatoRipresa && stacked)) R.PosZ = Z;
            if (stacked && p - 1 < PosRipresa) R.OnTopModulo = 1;
            if (linea2 && R.LunghezzaInterna == 1) R.LunghezzaInterna = 0;
            if (R.Valido) {
                Moduli.push_back(R);
                ++ContatoreModuli;
            }
            R.Reset();
        }

        // Where the next module of this deck starts.
        if (!Moduli.empty()) {
            infoPannelliSezione& ultimo = Moduli.back();
            const double E = (ultimo.ProfiloIniziale < 0 ? profiloUnita : ultimo.ProfiloIniziale) +
                             (ultimo.ProfiloFinale < 0 ? profiloUnita : ultimo.ProfiloFinale);
            if (PosSovrapposta != -1 && p == PosSovrapposta + 1 && Sovrapposta) {
                // The line goes on on top from here; the closed module keeps its place.
                D.X = S->GetTipoBasamento() == 0 ? D.X + D.L + 2 * profilo - (len + E) : D.X - (D.L + E);
            } else if (stacked && p - 1 < PosRipresa) {
                D.X -= D.L + E;
                ultimo.PosX = D.X;
            } else {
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
            if (R.ConSezioneRipresa)
                R.PosX = D.X;
            else if (stacked && S && S->Posizione - 1 >= PosRipresa)
                R.PosX = CalcLunghezzaLinea(false) - D.L;
            else
                R.PosX = D.X;
            if (k == 0) {
                const bool suoPiano = S && R.OnTopModulo == (S->Sopra ? 1 : 0);
                SetGeometriaModulo(R, suoPiano ? D.L + lenS : D.L, D.altezza, GetBase(99), 0, D.area, 0,
                                   D.inizio, D.ultima);
                R.PesoModulo = D.peso;
            } else {
                if (!R.Valido) break;
                SetGeometriaModulo(R, 0, D.altezza, GetBase(99), 0, 0, 0, D.inizio, D.ultima);
            }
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
