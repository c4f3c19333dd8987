// The plate exchanger's lengths, heights and module figures, its formula
// variables and the placement of its dampers and filter banks.
//
// The pack stands on its edge in the casing: its diagonal sets the space
// beside the filter banks (T below), and an ERI pack (maker 4) brings its
// own edge dimensions (rQUOTE: [51], [52], [55], [56], [57] in elements 0,
// 1, 4, 5, 6) and the two side sizes of its side row.
//
// A damper whose space or margin list is empty (a sizing that never ran
// leaves none) is answered as the recovery base answers it: its first value
// counts 0, nothing is written into it, and the diagnostics say so.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Works out the plate exchanger's length and height, then places its dampers and filter doors from
// them. GetLunghezza and GetAltezza return a size and also store the split in Lunghezza1,
// Lunghezza2, Altezza1, Altezza2 and AltezzaInferiore, which the formula variables and the
// placement read afterwards. Both build a Figure, which turns the current result, options and
// filter banks into the space needed on either side of the pack. Code that needs the split calls
// GetLunghezza first and GetAltezza second, because both can write AltezzaInferiore. CalcManiglie
// and AdattaGeometria then write spaces and margins into the damper lists.
Q_LOGGING_CATEGORY(lcStaticoGeometria, "zan.sections.recovery.plate.geometry")

namespace zan {

namespace {

// Option 86, the arrangement of the pack.
constexpr int OpzDisposizione = 86;
// With 230 the height is built up from the pack's own space; with 231 the lower part takes the
// unit's height for index -1. GetAltezza answers 0 for other values unless an earlier case
// applies.
constexpr int DisposizioneBassa = 230, DisposizioneAlta = 231;

bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

double primo(const std::vector<double>& v, const CRecupStaticoSect& s, int n, const char* lista) {
    // Reading an empty list would be undefined behaviour, so the caller gets 0 and a warning that
    // names the section and the damper.
    if (!v.empty()) return v.front();
    qCWarning(lcStaticoGeometria, "Plate exchanger %d: damper %d has no %s list; taken as 0", s.Posizione, n,
              lista);
    return 0;
}

// The first value of a list to write; null (logged) for an empty list.
double* primoDa(std::vector<double>& v, const CRecupStaticoSect& s, int n, const char* lista) {
    if (!v.empty()) return &v.front();
    qCWarning(lcStaticoGeometria, "Plate exchanger %d: damper %d has no %s list; left as it is", s.Posizione,
              n, lista);
    return nullptr;
}

// Every value of a damper's list up to its damper count.
template <class F> void perOgni(std::vector<double>& v, const infoSerranda& r, F f) {
    // The count is bounded both ways: a negative NSERR becomes 0 before the cast to size_t, and a
    // list shorter than the count limits the loop. NSERR 3 with two values visits two.
    const size_t n = std::min(size_t(std::max(r.NSERR, 0)), v.size());
    for (size_t i = 0; i < n; ++i)
        f(v[i]);
}

// x in whole tens of millimetres: RoundTo(x / 100, 1) x 100, free of the
// representation error of the product.
double decine(double x) {
    // 1234 becomes 12.34, then 12.3, then 1230. The outer rounding removes the stray digits that
    // the multiplication by 100 can leave, which a later truncation could turn into a loss of 1
    // mm.
    return RoundTo(RoundTo(x / 100, 1) * 100, 3);
}

// U(y): the multiple of 10 above y (y + 10 for a multiple).
double sopraDieci(double y) {
    // Dividing by -10 and subtracting turns the truncation into a step upwards: 43 gives -4.3,
    // then -4, then 10 + 40 = 50. An exact 40 also gives 50, so there is some space left over in
    // both cases.
    return 10 - std::trunc(y / -10) * 10;
}

// A bank's outer height, m (ALTFILTRI / 1000).
double altezzaBancoM(const CFiltriACellaRec& b) {
    return FinitoOZero(b.CFiltri::AltezzaBanco);
}

} // namespace

// ---- Helpers ------------------------------------------------------------------------------------

double CRecupStaticoSect::GetProfilo() const {
    return Offerta ? Offerta->GetProfiloSerie(-1) : 0;
}

double CRecupStaticoSect::GetAltezzaMax() const {
    return Offerta ? Offerta->AltezzaMaxMonoblocco : 2600;
}

int CRecupStaticoSect::GetDisposizione() const {
    return GetValoreAccessorio(OpzDisposizione);
}

// A missing damper counts as height 0, so callers can use the figure without testing for the
// damper first.
double CRecupStaticoSect::AltezzaSerranda(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? FinitoOZero(d->Serranda.H) : 0;
}

double CRecupStaticoSect::LarghezzaSerranda(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? FinitoOZero(d->Serranda.B) : 0;
}

// A missing damper gives 0 silently, while a damper with an empty list gives 0 with a warning.
double CRecupStaticoSect::PrimoSpazio(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? primo(d->Serranda.DIMY, *this, n, "space") : 0;
}

double CRecupStaticoSect::PrimoMargine(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? primo(d->Serranda.POSY, *this, n, "margin") : 0;
}

// Rounds the pack's diagonal to tens, halves it and adds 200. A height of 800 gives 1128, then
// 1130, then 565 + 200 = 765.
double CRecupStaticoSect::GetMezzaDiagonale() const {
    return RoundTo(Risultato.rALTEZZA * 1.41 / 10, 0) * 10 * 0.5 + 200;
}

// The damper's height plus 190, and 50 more for a narrow damper in a base under 2400. A damper 510
// high and 1200 wide in a base of 1800 takes 750. Without an offer the base is 0, so the extra 50
// is not added.
double CRecupStaticoSect::GetIngombroSerranda(int n) const {
    const double b = LarghezzaSerranda(n);
    const double Gb = Offerta ? Offerta->GetBase(Posizione) : 0;
    return AltezzaSerranda(n) + 190 + (Gb < 2400 && b < Gb && b <= 1500 ? 50 : 0);
}

namespace {

// The figures the length, height and useful-height rules share.
struct Figure {
    // Held by reference, so a Figure must not outlive its section. The other members are copied at
    // construction: build a new Figure after the result, the options or the banks change.
    const CRecupStaticoSect& s;
    double P = 0;
    bool eri = false;
    bool K = false;        // the ERI pack is turned
    double Y = 1;          // 0 without bypass
    double Sa = 0, Sb = 0; // the ERI side sizes
    double R51 = 0, R52 = 0, R56 = 0;
    double Fo = 0, Fe = 0; // the banks' heights, m
    double Gr = 0;         // the recirculation damper's height + 100

    explicit Figure(const CRecupStaticoSect& sez) : s(sez) {
        P = s.GetProfilo();
        eri = s.COSTRUTTORE == 4;
        K = s.IsRuotato() != 0;
        // Y multiplies the part of the pack beyond its side size in retro, so 0 takes the bypass
        // space out of the sum.
        Y = s.GetValoreAccessorio(opzrec::Bypass) == opzrec::BypassNo ? 0 : 1;
        Sa = FinitoOZero(s.DimensioneLato1);
        Sb = FinitoOZero(s.DimensioneLato2);
        const auto& q = s.Risultato.rQUOTE;
        R51 = FinitoOZero(q[0]);
        R52 = FinitoOZero(q[1]);
        R56 = FinitoOZero(q[5]);
        // A bank that is not fitted has height 0, which E reads as no bank and which T lets the
        // pack's own height outweigh.
        Fo = s.ConFiltroRec ? altezzaBancoM(s.FiltroRec) : 0;
        Fe = s.ConFiltroRecEsp ? altezzaBancoM(s.FiltroRecEsp) : 0;
        Gr = s.IsSerrandaPresente(2) ? s.AltezzaSerranda(2) + 100 : 0;
    }
    // T(x): the diagonal pack's space beside a bank of height x (m).
    double T(double x, bool conMargine = true) const {
        // The larger of pack and bank decides. With a pack of 800, a bank of 1.0 m and no margin:
        // 1000 x 0.707 + 105 = 812, rounded to 810.
        const double lato = std::max(double(s.Risultato.rALTEZZA), 1000 * x);
        return decine((lato + (conMargine ? s.MargineAltezza : 0)) * 0.707 + 65 + 40);
    }
    // E(x): an ERI bank's space, 0 without the bank.
    double E(double x) const {
        // This early return matters: without it a missing bank would still claim the pack's own
        // size plus 220.
        if (x == 0) return 0;
        return std::max(1000 * x, std::trunc(std::trunc((R56 + Sa) * 0.5) * 1.41)) + 220;
    }
    // The ERI pack's space on the outdoor-air bank's side (`lato`: Sa when
    // set, else Sb).
    double fronte(bool latoA) const {
        // Half the side plus 100 competes with the bank's space divided by 1.414. A side of 600
        // without a bank gives 400 + 20 = 420, which becomes 430.
        return sopraDieci(std::max((latoA ? Sa : Sb) * 0.5 + 100, E(Fo) / 1.414) + 20);
    }
    // The ERI pack's space on the exhaust bank's side: along [51] when
    // `lungo51`, with the recirculation damper's space when `ricircolo`.
    double retro(bool lungo51, bool ricircolo) const {
        // The bank and the recirculation damper enter only along [51]; along [52] the `ricircolo`
        // flag has no effect. The profile and 20 mm come off before the step up to the next ten.
        const double A =
            lungo51 ? std::max((R51 - Sa - 50) * Y + (Sa * 0.5 + 100), E(Fe) / 1.414) + (ricircolo ? Gr : 0)
                    : (R52 - Sb - 50) * Y + (Sb * 0.5 + 100);
        return sopraDieci(A - (P + 20));
    }
};

} // namespace

// ---- Length and height --------------------------------------------------------------------------

int CRecupStaticoSect::GetLunghezza() {
    // A custom length is returned as it is and leaves Lunghezza1 and Lunghezza2 at their earlier
    // values, as do the two returns that follow.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    // While the unit loads its sections no length is computed.
    if (Offerta && Offerta->InCaricamento) return 0;
    if (!Valida || !Offerta) return -1;
    const COffer& o = *Offerta;
    if (GetLineaProdotto() == 2) {
        const int l = CBaseSect::GetLunghezza();
        if (l <= 2400) {
            Lunghezza1 = Lunghezza2 = int(RoundTo(l / 2, 0));
        } else {
            Lunghezza1 = 2200;
            Lunghezza2 = l - 2200;
        }
        Lunghezza = l;
        return l;
    }
    const Figure f(*this);
    const double P = f.P;
    const bool verticale = IsVerticale();
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    const bool sopra1 = d1 && d1->OnTop, sopra3 = d3 && d3->OnTop;
    const bool f1 = !verticale && !sopra1, f3 = !verticale && !sopra3;
    // An internal damper counts here only when it is not on top; a missing damper counts as not
    // internal.
    const auto interna = [](const CSerrandeSect* d) {
        return d && !d->OnTop && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Interna;
    };
    const bool k1 = interna(d1), k3 = interna(d3);
    double len = 0;
    // Horizontal drawing with factor 1: the two sides lie one after the other along the unit, and
    // on each the larger of the damper's space and the pack's space wins.
    if (!verticale && GetFattoreDisegno() == 1) {
        const double Sf = f1 ? GetIngombroSerranda(1) : 0, Sr = f3 ? GetIngombroSerranda(3) : 0;
        const double Kf = f.eri ? f.fronte(f.K) : f.T(f.Fo);
        // The exhaust side leaves MargineAltezza out, unlike the outdoor-air side. For an ERI
        // pack, retro already includes the recirculation damper here, so it must not be added
        // again below.
        const double J = f.eri ? f.retro(f.K, true) : f.T(f.Fe, false);
        const double primaParte = (!f1 && k1 ? 200 : 0) + std::max(Sf, Kf);
        const double secondaParte = (!f3 && k3 ? 200 : 0) + std::max(Sr, J);
        len = std::trunc(primaParte + secondaParte);
        Lunghezza1 = int(std::trunc(primaParte));
        Lunghezza2 = int(std::trunc(secondaParte));
    } else {
        const double B = f1 ? GetIngombroSerranda(1) : 0;
        const double Hf = f.eri ? f.fronte(f.K) : f.T(f.Fo);
        // The exhaust bank does not lengthen this layout: the diagonal pack counts with its bare
        // height. The ERI space is asked for without the recirculation damper, because f.Gr is
        // added separately to the total and to Lunghezza2.
        const double I = f.eri ? f.retro(f.K, false) : decine(Risultato.rALTEZZA * 0.707 + 65 + 40);
        // The 200 mm for internal dampers is added once, even when both dampers 1 and 3 are
        // internal.
        const double primaParte = ((!f1 && k1) || (!f3 && k3) ? 200 : 0) + std::max(B, Hf);
        // This stores a length in AltezzaInferiore. GetAltezza replaces it for arrangement 230 and
        // for units on one level, so a GetLunghezza call placed after GetAltezza can undo the
        // height value.
        AltezzaInferiore = primaParte;
        len = std::trunc(I + f.Gr + primaParte);
        Lunghezza1 = int(std::trunc(primaParte));
        Lunghezza2 = int(std::trunc(I + f.Gr));
    }
    len += P;
    // The test sees the length with one profile already added. With P = 50 and parts of 2400, the
    // 2450 exceeds the limit in a wide unit and becomes 2550 when vertical, 2500 otherwise. These
    // profiles go into Lunghezza but not into the two parts.
    if (len > 2400 && o.GetBaseConPareti(Posizione) >= o.LarghezzaSogliaModulo) {
        len += 2 * P;
        if (!verticale) len -= P;
    }
    Lunghezza = int(len);
    return Lunghezza;
}

int CRecupStaticoSect::GetLunghezzaPianoA() const {
    // The const_cast is needed because GetLunghezza stores the split while it computes. Both
    // levels report the same length.
    return const_cast<CRecupStaticoSect*>(this)->GetLunghezza();
}

int CRecupStaticoSect::GetLunghezzaPianoB() const {
    return const_cast<CRecupStaticoSect*>(this)->GetLunghezza();
}

int CRecupStaticoSect::GetAltezza() {
    const double P = GetProfilo();
    if (Offerta && Offerta->LunghezzeCustom) {
        // The lower height is what the custom height leaves after Altezza2 and three profiles, so
        // Altezza2 must already hold its value from an earlier computation. With 2600, 1200 and P
        // = 50 it is 1250.
        if (GetDisposizione() == DisposizioneBassa) AltezzaInferiore = AltezzaCustom - (Altezza2 + 3 * P);
        return int(AltezzaCustom);
    }
    if (!Valida || !Offerta) return -1;
    const COffer& o = *Offerta;
    const double W = o.GetSpessorePareti(-1);
    // A unit on one level: the supply height with its walls.
    if (IsLivelloUnico()) {
        const int h = o.GetAltezza(99) + int(W);
        AltezzaInferiore = h - short(o.GetBaseEsterna(Posizione));
        return h;
    }
    double inferiore = 0;
    const int disp = GetDisposizione();
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    const auto interna = [](const CSerrandeSect* d) {
        return d && !d->OnTop && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Interna;
    };
    if (GetLineaProdotto() == 2) {
        inferiore = o.GetAltezza(-1);
    } else if (disp == DisposizioneBassa) {
        const Figure f(*this);
        double Lo = 0, Fu = 0;
        if (f.eri) {
            // The height takes the opposite side from the length, which passes f.K: a turned pack
            // swaps which side size counts along the unit and which counts upwards.
            Lo = f.fronte(!f.K);
            Fu = f.retro(!f.K, true);
        } else {
            Fu = f.T(f.Fe);
            // On an upper level the lower space must also clear the exhaust bank, so the larger of
            // the two sides is taken. Otherwise only the outdoor-air bank counts.
            const double lato = std::max(
                std::max(double(Risultato.rALTEZZA), 1000 * f.Fo) + MargineAltezza,
                IsLivelloSuperiore() ? std::max(double(Risultato.rALTEZZA), 1000 * f.Fe) + MargineAltezza
                                     : 0);
            Lo = decine(lato * 0.707 + 65 + 40);
        }
        if (!IsVerticale() && (interna(d1) || interna(d3))) Lo += 200;
        AltezzaInferiore = Lo;
        const double Ae99 = short(o.GetAltezzaEsterna(99));
        const double superiore = std::max(Ae99, Fu);
        Altezza1 = int(std::trunc(Lo));
        Altezza2 = int(std::trunc(superiore));
        double h = 0;
        // On an upper level the unit's two heights fix the total, and the lower part is what
        // remains under the upper one, replacing Lo. Otherwise the parts add up: P = 50, upper
        // 1200 and lower 910 give 2260.
        if (IsLivelloSuperiore()) {
            h = 2 * W + o.GetAltezza(99) + o.GetAltezza(-1);
            AltezzaInferiore = h - superiore;
            Altezza1 = int(std::trunc(AltezzaInferiore));
        } else {
            h = 3 * P + superiore + Lo;
        }
        return int(h);
    } else if (disp == DisposizioneAlta) {
        inferiore = o.GetAltezza(-1) + (!IsVerticale() && interna(d1) ? 200 : 0);
    } else {
        // Altezza1 and Altezza2 keep their earlier values on this path.
        return 0;
    }
    Altezza1 = int(inferiore);
    Altezza2 = o.GetAltezza(99);
    return int(2 * W + Altezza2 + inferiore);
}

// Changes the base answer only for the section's own three dampers. In a vertical unit damper 1
// alone is treated specially. The call can refresh the stored heights through GetAltezza although
// the method is const.
double CRecupStaticoSect::GetAltezzaUtile(CBaseSect* target) const {
    const double base = CRecuperatoreSect::GetAltezzaUtile(target);
    if (!Offerta || !target) return base;
    const CSerrandeSect* d1 = GetSerranda(1);
    const bool esterna = target == d1;
    if (!esterna && target != GetSerranda(2) && target != GetSerranda(3)) return base;
    const double P = GetProfilo();
    if (IsVerticale()) {
        if (!esterna) return base;
        // The section's height (slot 82) only reads the section.
        const int Hs = const_cast<CRecupStaticoSect*>(this)->GetAltezza();
        // Within the maximum height, damper 1 gets what three profiles and the base value leave:
        // 2300 - (150 + 1100) = 1050 with P = 50.
        if (Hs <= GetAltezzaMax()) return Hs - (3 * P + base);
        return short(Offerta->GetAltezzaEsterna(-1));
    }
    const Figure f(*this);
    // The recirculation damper is measured on the exhaust side together with damper 3, so it gets
    // damper 3's size and model.
    const int n = esterna ? 1 : 3;
    const CSerrandeSect* d = GetSerranda(n);
    const double W = GetIngombroSerranda(n);
    double V = 0;
    if (esterna)
        V = f.eri ? f.fronte(f.K) : f.T(f.Fo);
    else
        V = f.eri ? f.retro(f.K, false) : f.T(f.Fe);
    const bool interna = d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Interna;
    return (interna ? 200 : 0) + std::max(W, V);
}

void CRecupStaticoSect::GetRangeModulo(ModuleRange& out, int mode, int) {
    // The other three fields stay at -1; only attacco is filled in below.
    out.attacco = out.inizio = out.fine = out.lunghezza = -1;
    const CSerrandeSect* d1 = GetSerranda(1);
    // Mode 1 returns the end of damper 1's opening, which the horizontal placement writes into
    // apertura[1], so that placement has to run first.
    out.attacco = mode == 1 ? (d1 ? d1->Serranda.apertura[1] : 0) : GetProfilo();
}

int CRecupStaticoSect::GetAttributoMaxBatterie() {
    if (!Offerta || Offerta->DimensioniFisse) return 0;
    double B = 0;
    if (ConFiltroRec) B = std::max(B, double(FiltroRec.GetAttributoMaxBatterie()));
    if (ConFiltroRecEsp) B = std::max(B, double(FiltroRecEsp.GetAttributoMaxBatterie()));
    // On a single level the outer base replaces the banks' figure instead of competing with it.
    if (IsLivelloUnico()) B = short(Offerta->GetBaseEsterna(Posizione));
    const double Be = short(Offerta->GetBaseEsterna(Posizione));
    const double pacchi = double(Risultato.rNUMREC) * Risultato.rLUNGHEZZA;
    // The shortfall from 100 mm of clearance beside the packs. Three packs of 600 in a base of
    // 1850 leave 50, so X is 50; in a base of 1950 they leave 150 and X is 0.
    const double X = Be - pacchi <= 100 ? pacchi - Be + 100 : 0;
    return int(std::max(X, B));
}

double CRecupStaticoSect::GetLarghezzaSpeciale() const {
    if (!Offerta) return -1;
    // Both airflows must equal the offer's exactly to give 0; a difference in either gives -1.
    return PORTESTERNA == Offerta->GetPortata(99) && PORTESPULSA == Offerta->GetPortata(-1) ? 0 : -1;
}

short CRecupStaticoSect::GetTipoBasamento() {
    if (!Offerta) return 0;
    if (Offerta->TipoCostruzione == 1) return 2;
    if (Offerta->PosRipresa == -1) return 0;
    // GetAltezza runs only when the length is under 2400, so its stored heights are not refreshed
    // for longer units.
    return GetLunghezza() < 2400 && GetAltezza() <= GetAltezzaMax() ? 1 : 0;
}

double CRecupStaticoSect::GetAltezzaRecuperatore() const {
    if (COSTRUTTORE != 4) return Risultato.rALTEZZA;
    const auto& q = Risultato.rQUOTE;
    // The mean of [57] and [56] is laid on the diagonal and [55] is added. With 600, 600 and 50:
    // 848.52 + 50, cut to 898.
    return std::trunc((FinitoOZero(q[6]) * 0.5 + FinitoOZero(q[5]) * 0.5) * 1.4142 + FinitoOZero(q[4]));
}

void CRecupStaticoSect::SetRisultato(const SRecuResult& risultato, int indice) {
    Risultato = risultato;
    POS = indice;
    // The diagonal is rewritten only for counterflow packs of maker 1, so the test runs on the
    // result just stored.
    if (COSTRUTTORE != 1 || !IsControcorrente(&Risultato)) return;
    const QByteArray codice = Risultato.CodiceBytes();
    // This code has a blank and a letter at index 6, so the general rule would read 0 and give a
    // diagonal of about 7; its edge of 805 is therefore set directly.
    if (codice.left(13) == "UZ AL  N 0860") {
        Risultato.rDIAGONALE = 805 * std::sqrt(2.0);
        return;
    }
    // The two characters at index 6 as a decimal number: blanks before it
    // skipped, the first other character ends it; no digit gives 0.
    const QByteArray due = codice.mid(6, 2);
    int n = 0, i = 0;
    while (i < due.size() && due[i] == ' ')
        ++i;
    for (; i < due.size() && due[i] >= '0' && due[i] <= '9'; ++i)
        n = n * 10 + (due[i] - '0');
    // The two digits are hundreds of millimetres of edge, with 5 added: 08 gives 805 x 1.4142,
    // about 1138.
    Risultato.rDIAGONALE = (100.0 * n + 5) * std::sqrt(2.0);
}

// ---- Formula variables --------------------------------------------------------------------------

double CRecupStaticoSect::GetVariabile(const QString& name) {
    // The three Jov variables give 0 until models are loaded and one of them is chosen (POS is not
    // negative).
    const auto jov = [&] { return GetLineaProdotto() == 2 && !Modelli.empty() && POS >= 0; };
    if (uguale(name, "REC50")) return Risultato.rRICIRCOLO;
    static const char* const propri[] = {"LENBAC", "NUMBAC", "LENBAC2", "NUMBAC2",
                                         "TAMPSX", "TAMPDX", "TAMPSUP", "TAMPINF"};
    const bool proprio =
        std::any_of(std::begin(propri), std::end(propri), [&](const char* n) { return uguale(name, n); });
    if (proprio && Offerta) {
        const COffer& o = *Offerta;
        const double P = GetProfilo();
        // Length before height: GetLunghezza may leave a length in AltezzaInferiore, and
        // GetAltezza then puts the height back where its arrangement defines one. The lambdas
        // below read the members these two calls leave.
        const double L = GetLunghezza();
        const double H = GetAltezza();
        const double Hmax = GetAltezzaMax();
        const bool largo = o.GetBaseConPareti(Posizione) >= o.LarghezzaSogliaModulo;
        const bool verticale = IsVerticale();
        const double S = GetMezzaDiagonale();
        const double h2 = AltezzaSerranda(2);
        const double lato = Risultato.rALTEZZA;
        // Counts pans across the width times pans along A. A remainder needs one more pan, and an
        // exact multiple gets one too: 2100 and 2000 over 1000 both give 3.
        const auto pannelli = [&](double A) {
            const int B = o.LarghezzaMaxBacinella, C = o.LunghezzaMaxBacinella;
            // No drain pans without positive maxima (as the unit's own drain-pan variables).
            if (B <= 0 || C <= 0) return 0.0;
            return double(o.LarghezzaBacinella / B + 1) * std::trunc(A / C + 1);
        };
        // A vertical unit needs at least the half diagonal. A wide unit beyond both limits is cut
        // in the middle: L = 3000 and P = 50 give 1500 - 50 - 2.5 = 1447.5.
        const auto lenbac = [&] {
            double A = Lunghezza1;
            if (verticale)
                A = std::max(A, S);
            else if (H > Hmax && L > 2400 && largo)
                A = int(L) / 2 - P - 2.5;
            return A;
        };
        // In a vertical unit this is the rest after the first pan. With L = 3000, P = 50, a first
        // part of 1000 and a recirculation damper of 400: 1950 - 600 = 1350.
        const auto lenbac2 = [&] {
            if (verticale) {
                const double M = std::max(double(Lunghezza1), S);
                double B = L - (P + M);
                if (IsSerrandaPresente(2)) B -= 2 * P + h2 + 100;
                return B;
            }
            double B = Lunghezza2;
            if (H > Hmax && L > 2400 && largo) B -= h2 + 100;
            return B;
        };
        // The base value G of the side closing panels.
        const auto baseLaterale = [&] {
            // The returned margin is not used; the call's one effect is the warning for an empty
            // list.
            PrimoMargine(1); // the outdoor-air damper must have been placed
            if (verticale) return AltezzaInferiore + P + (H <= Hmax && L < 2400 ? P : 0);
            return Lunghezza1 + P;
        };
        // In a horizontal unit the profile in G cancels out, leaving Lunghezza1 - 20 - half the
        // diagonal. With 900 and a pack of 800 that is about 314.
        const auto tampsx = [&] {
            const double G = baseLaterale();
            if (COSTRUTTORE == 4) return Lunghezza1 - 0.5 * FinitoOZero(GetDiagonaleRec(1)) - 20;
            return G - 20 - lato * 0.7071 - P;
        };
        // The height at which the diagonal pack's lower corner starts: the pack's centre less half
        // the diagonal and 20 mm. TAMPINF takes off the same figure, so the two panels must change
        // together.
        const auto inizioVerticale = [&] {
            double T = AltezzaInferiore;
            if (GetDisposizione() == DisposizioneAlta || IsLivelloSuperiore())
                T = P + short(o.GetAltezzaEsterna(-1));
            T -= lato * 0.7071;
            if (H > Hmax && L < 2400 && verticale) T -= P;
            return T - 20;
        };
        const auto tampsup = [&] {
            double v = inizioVerticale();
            if (COSTRUTTORE != 4) return v;
            if (H > Hmax)
                v = short(o.GetAltezzaEsterna(-1)) - 20;
            else if (GetDisposizione() == DisposizioneBassa)
                v = o.AltezzaMacchina - (Altezza2 + 3 * P) - 20;
            else
                v = o.AltezzaMacchina - (Altezza2 + 2 * o.GetSpessorePareti(-1)) - 10;
            return v - 0.5 * FinitoOZero(GetAltezzaDiagonaleRec(1));
        };
        if (uguale(name, "LENBAC")) return lenbac();
        if (uguale(name, "NUMBAC")) return pannelli(lenbac());
        if (uguale(name, "LENBAC2")) return lenbac2();
        if (uguale(name, "NUMBAC2")) return pannelli(lenbac2());
        if (uguale(name, "TAMPSX")) return tampsx();
        // The right panel is the rest of the length after the pack and the left panel, so a change
        // in tampsx moves this value as well.
        if (uguale(name, "TAMPDX")) {
            const double G = baseLaterale();
            if (COSTRUTTORE == 4) return L - FinitoOZero(GetDiagonaleRec(1)) - tampsx();
            return L + P - (G - 20) - lato * 0.707;
        }
        if (uguale(name, "TAMPSUP")) return tampsup();
        if (uguale(name, "TAMPINF")) {
            if (COSTRUTTORE == 4) return H - FinitoOZero(GetAltezzaDiagonaleRec(1)) - 2 * P - tampsup();
            return H - P - inizioVerticale() - P - lato * 1.4142;
        }
    }
    // Without an offer these eight names answer 0 here and never reach the base class.
    if (proprio) return 0;
    if (uguale(name, "LATOREC")) return Risultato.rALTEZZA;
    if (uguale(name, "LUNGREC")) return Risultato.rNUMREC * Risultato.rLUNGHEZZA;
    if (uguale(name, "DIAGREC")) return FinitoOZero(GetDiagonaleRec(0));
    if (uguale(name, "HOVERALLREC")) return FinitoOZero(GetAltezzaDiagonaleRec(0));
    if (uguale(name, "PORTATAREC")) return jov() ? (Risultato.rPORTATAREC == 50 ? 50 : 100) : 0;
    if (uguale(name, "BYPASSJOV")) return jov() ? Risultato.rBYPASSJOV : 0;
    if (uguale(name, "ALTEZZARECJOV")) return jov() ? Risultato.rALTEZZAREC : 0;
    if (uguale(name, "ISCNTFLOW")) return IsControcorrente() ? 1 : 0;
    if (uguale(name, "DITTA")) return COSTRUTTORE == 3 ? 2 : COSTRUTTORE == 4 ? 3 : 1;
    return CRecuperatoreSect::GetVariabile(name);
}

// ---- Damper and filter placement --------------------------------------------------------------------

namespace {

// A damper narrower than the unit, the panel span and 1500 mm.
bool stretta(const CRecupStaticoSect& s, const CSerrandeSect* d) {
    if (!d || !s.Offerta) return false;
    const COffer& o = *s.Offerta;
    // The offer's own panel limit, when switched on, replaces the general one.
    const double limite =
        o.LimitiPannelliPropri ? double(o.LarghezzaMaxPannelloPropria) : o.LarghezzaMaxPannello;
    const double b = FinitoOZero(d->Serranda.B);
    return b < o.GetBase(s.Posizione) && b < limite && b <= 1500;
}

} // namespace

// The recirculation damper's space and margin in a unit that is not stacked.
static void piazzaRicircolo(CRecupStaticoSect& s, bool mantieniMargine) {
    CSerrandeSect* d2 = s.GetSerranda(2);
    if (!d2 || !s.Offerta || !s.IsSerrandaPresente(2)) return;
    const COffer& o = *s.Offerta;
    const double P = s.GetProfilo();
    const double h = FinitoOZero(d2->Serranda.H);
    double spazio = 0, margine = 0;
    // In the usual case the damper is placed in the height above the pack, 100 mm below the end of
    // the space. An outer height of 1500, P = 50 and a pack of 800 give about 1004; a damper of
    // 400 then gets a margin of about 504.
    if (!s.IsLivelloSuperiore() || s.GetFattoreDisegno() != 4) {
        spazio = short(o.GetAltezzaEsterna(s.Posizione)) + P - s.Risultato.rALTEZZA * 0.7071 + 20;
        margine = spazio - h - 100;
    } else {
        const double L = s.GetLunghezza();
        spazio = L;
        // When the length is divided, the damper gets a space of its own with 50 mm on both sides
        // instead of the whole length.
        if (L > 2400 && o.GetBaseConPareti(s.Posizione) >= o.LarghezzaSogliaModulo) {
            margine = 50;
            spazio = h + 100;
        } else {
            margine = L - 100 - h;
        }
    }
    if (double* v = primoDa(d2->Serranda.DIMY, s, 2, "space")) *v = spazio;
    // The space is rewritten on every pass, while a margin the caller wants kept is left alone.
    if (!mantieniMargine)
        if (double* v = primoDa(d2->Serranda.POSY, s, 2, "margin")) *v = margine;
}

bool CRecupStaticoSect::CalcManiglie(bool flag) {
    CalcManiglieRecupero(flag);
    if (!Offerta) return true;
    const COffer& o = *Offerta;
    const double P = GetProfilo();
    GetLunghezza(); // the length split the spaces take
    const double H = GetAltezza();
    const double Hmax = GetAltezzaMax();
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d3 = GetSerranda(3);
    // The horizontal placement is skipped when flag is set; the door figures below are computed in
    // either case.
    if (!flag && !IsVerticale() && d1 && d3) {
        piazzaRicircolo(*this, false);
        infoSerranda& r1 = d1->Serranda;
        infoSerranda& r3 = d3->Serranda;
        if (double* m = primoDa(r1.POSY, *this, 1, "margin")) *m = stretta(*this, d1) ? 50 : 0;
        if (double* m = primoDa(r3.POSY, *this, 3, "margin")) *m = 190;
        // The opening reads back the margin just written, so it has to follow that write.
        r1.apertura[0] = P + PrimoMargine(1);
        r1.apertura[1] = r1.apertura[0] + FinitoOZero(r1.H);
        if (double* v = primoDa(r1.DIMY, *this, 1, "space")) *v = Lunghezza1;
        if (double* v = primoDa(r3.DIMY, *this, 3, "space")) *v = Lunghezza2;
        if (double* m = primoDa(r3.POSY, *this, 3, "margin")) {
            // Moves damper 3 to the far end of its space. With a space of 1000, a height of 500, a
            // margin of 190 and 50 for a narrow damper, X is 260: the margin becomes 450 and 450 +
            // 500 + 50 fills the space.
            const double X = Lunghezza2 - (FinitoOZero(r3.H) + *m + (stretta(*this, d3) ? 50 : 0));
            if (X > 0) *m += X;
        }
    }
    const double porta = H - o.GetAltezzaConPareti(99) - P - (H > Hmax ? P : 0);
    // In a horizontal unit the door width is read from the damper spaces, so this must come after
    // they are written.
    LarghezzaPorta = GetLarghezzaPortaFiltro(1);
    AltezzaPorta = ConFiltroRec ? porta : 0;
    PosizioneFiltroRecEsp = GetLarghezzaPortaFiltro(0);
    QuotaFiltroRecEsp = 0;
    if (ConFiltroRecEsp) QuotaFiltroRecEsp = IsVerticale() ? o.GetAltezzaConPareti(99) - 2 * P : porta;
    return true;
}

void CRecupStaticoSect::AdattaGeometria(double, double, bool mantieniMargini) {
    if (!Offerta) return;
    const COffer& o = *Offerta;
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d2 = GetSerranda(2);
    CSerrandeSect* d3 = GetSerranda(3);
    // All three dampers must exist, even when the recirculation damper is not in use; otherwise
    // nothing is placed.
    if (!d1 || !d2 || !d3) return;
    const double P = GetProfilo();
    const double L = GetLunghezza(); // also the length split the spaces take
    infoSerranda& r1 = d1->Serranda;
    infoSerranda& r2 = d2->Serranda;
    infoSerranda& r3 = d3->Serranda;
    const double h1 = FinitoOZero(r1.H), h2 = FinitoOZero(r2.H), h3 = FinitoOZero(r3.H);
    if (!IsVerticale()) {
        piazzaRicircolo(*this, mantieniMargini);
        if (!mantieniMargini) {
            const double m1 = stretta(*this, d1) ? 50 : 0;
            // Here every damper in the list up to NSERR gets the value, whereas CalcManiglie
            // writes the first one only.
            perOgni(r1.POSY, r1, [&](double& m) { m = m1; });
            perOgni(r3.POSY, r3, [](double& m) { m = 190; });
        }
        r1.apertura[0] = P;
        if (r1.POSY.empty()) {
            qCWarning(lcStaticoGeometria, "Plate exchanger %d: damper 1 has no margin list; not placed",
                      Posizione);
            return;
        }
        r1.apertura[0] = r1.POSY.front() + P;
        r1.apertura[1] = r1.apertura[0] + h1;
        perOgni(r1.DIMY, r1, [&](double& v) { v = Lunghezza1; });
        perOgni(r3.DIMY, r3, [&](double& v) { v = Lunghezza2; });
        // Margins to be kept must not be shifted either, so the move to the far end is skipped for
        // them.
        if (mantieniMargini || r3.POSY.empty()) return;
        const double X = Lunghezza2 - (r3.POSY.front() + h3 + (stretta(*this, d3) ? 50 : 0));
        if (X > 0) perOgni(r3.POSY, r3, [&](double& m) { m += X; });
        return;
    }
    // Vertical units centre the damper: a space of 1200 and a height of 500 give a margin of 350.
    // The space is updated even when the margins are kept.
    const auto centra = [&](infoSerranda& r, int n, double spazio, double h) {
        if (double* s = primoDa(r.DIMY, *this, n, "space")) *s = spazio;
        if (!mantieniMargini)
            if (double* m = primoDa(r.POSY, *this, n, "margin")) *m = (spazio - h) * 0.5;
    };
    centra(r1, 1, short(o.GetAltezzaEsterna(99)), h1);
    // The lower damper's space gains one profile while the section stays within the maximum
    // height.
    centra(r3, 3, short(o.GetAltezzaEsterna(-1)) + (GetAltezza() <= GetAltezzaMax() ? P : 0), h3);
    if (IsSerrandaPresente(2)) {
        double spazio = L, margine = L - 100 - h2;
        if (L > 2400 && o.GetBaseConPareti(Posizione) >= o.LarghezzaSogliaModulo) {
            margine = 50;
            spazio = h2 + 100;
        }
        if (double* s = primoDa(r2.DIMY, *this, 2, "space")) *s = spazio;
        if (!mantieniMargini)
            if (double* m = primoDa(r2.POSY, *this, 2, "margin")) *m = margine;
    }
}

double CRecupStaticoSect::GetLarghezzaPortaFiltro(int lato) const {
    // In a vertical unit both doors share one width, which depends on AltezzaInferiore, so
    // GetAltezza must have run before. In a horizontal unit the width is the space of the damper
    // on that side.
    if (IsVerticale()) return std::max(AltezzaInferiore, GetMezzaDiagonale());
    return PrimoSpazio(lato == 1 ? 1 : 3);
}

double CRecupStaticoSect::GetQuotaPortaFiltro(int lato) {
    const double P = GetProfilo();
    // A door position the production view fixed stays as it is kept.
    if (QuotaCustom) QuotaPorta = lato == 0 && !FILTROESPBASSOSX ? P + Lunghezza1 : 0;
    return QuotaPorta + P;
}

} // namespace zan
