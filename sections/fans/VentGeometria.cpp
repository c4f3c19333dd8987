// The fan section's geometry: its length, the height and width it needs
// beyond the unit's passage, the casing width of twin fans, where a module
// may end after it, its doors and handles, its dampers, the plug fan's inlet
// space, the fan wall, the outlet damper, the side flag of its outlet, its
// connection side and move code, the axis height, the jet breaker of the
// module drawing, and its texts and data grid.
#include "sections/fans/VentGeometria.h"

#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Criterion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace ventgeom {

// Gives the next ten strictly above x, so a value already on a ten still moves up: 430 and 439
// both become 440. Values from -9 to 9 give 10, and -25 gives -10, so callers that may pass a
// negative need apply their own lower bound.
int ArrotondaDecina(int x) {
    return (x / 10 + 1) * 10;
}

// Drops the fraction before rounding, so 439.9 gives 440. NaN and infinity give 0, because
// converting them to int is undefined.
int ArrotondaDecina(double x) {
    return std::isfinite(x) ? ArrotondaDecina(int(std::trunc(x))) : 0;
}

// Exact catalogue diameters, not ranges. Any other diameter gives 0, and GetLunghezza then works
// with its motor length or the bare 250 mm allowance.
int LunghezzaBasePlug(int d) {
    switch (d) {
    case 315:
        return 430;
    case 355:
    case 400:
        return 480;
    case 450:
    case 500:
        return 550;
    case 560:
    case 630:
        return 830;
    case 710:
    case 800:
        return 1000;
    case 900:
        return 1080;
    case 1000:
        return 1140;
    case 1120:
        return 1250;
    case 1250:
        return 1500;
    case 1400:
        return 1950;
    case 1600:
        return 2170;
    default:
        return 0;
    }
}

// Works by upper limits, unlike LunghezzaBasePlug: 400 falls in the 580 step, and everything above
// 560 gets 780.
int LunghezzaBaseEC(int d) {
    if (d <= 355) return 480;
    if (d <= 450) return 580;
    if (d <= 560) return 680;
    return 780;
}

int TipoModuloUnita(const COffer& o) {
    return o.TIPOTRASPORTO;
}

// Returns 0 for "no limit", so callers must test for > 0 before comparing a length or width with
// it.
double MassimoModulo(const COffer& o) {
    return o.LunghezzaMaxModulo > 0 ? o.LunghezzaMaxModulo : 0;
}

double GapLateraleMinimo(const COffer&) {
    return 0;
}

} // namespace ventgeom

using namespace ventgeom;

namespace {

int profilo(const COffer* o) {
    return o ? o->GetProfiloSerie(-1) : 0;
}

// Accepts null, so the result of a neighbour look-up can be passed straight in at either end of
// the unit.
bool isTipo(const CBaseSect* s, int type) {
    return s && s->IdSezione == type;
}

// The type-16 plenum before the fan with its flag set and a length (the
// door rules of twin fans).
bool plenumPrimaConFlag(const CBaseSect* fan) {
    const CBaseSect* prima = fan->GetSezionePrecedente(1, false);
    return isTipo(prima, SezPlenum) && prima->Aspirazione != 0 && prima->Lunghezza > 0;
}

} // namespace

// ---- Length ---------------------------------------------------------------------------

int CVentMandata::GetLunghezza() {
    // Custom lengths return before anything is stored: Lunghezza, lunghezzaExtra and
    // spostaLaterale keep their previous values.
    if (Offerta && Offerta->LunghezzeCustom) return int(FinitoOZero(LunghezzaCustom));
    // -1 marks a fan that is not valid. GetTestoDimensioni shows it as 0, and the door methods
    // fall back on the base class for any length not above 0.
    if (!IsValida()) return -1;
    lunghezzaExtra = 0;
    if (GetLineaProdotto() == 2) return CBaseSect::GetLunghezza();
    const int p = profilo(Offerta);
    const int D = datiFunzionamento.Diametro();
    const int v52 = GetValoreAccessorio(opzvent::Disposizione);
    const bool plug = IsPlugFan();
    int L = 0;
    // Cleared on each run and set again below for a housed fan. GetAttributoMaxBatterie reads the
    // flag as last left here, so its width depends on the length having been worked out first.
    spostaLaterale = false;
    if (plug) {
        if (ditta == 3 && SERIEVENTILATORE == 2 && !PMBLUE) {
            L = LunghezzaBaseEC(diametro);
        } else if (ditta == 3) {
            L = int(std::trunc(FinitoOZero(datiFunzionamento.LunghezzaInstallazione()) + 200));
        } else {
            const double m = double(motore.ingombroMotore) - motore.lunghezzaMotore + quotaBoccaAlta + 250;
            // The longer of the table length and the motor's own need wins. For D = 400 the table
            // side is 480 + 250 = 730. A motor length that is not finite counts as 0 and leaves
            // the table in charge.
            L = int(std::trunc(std::max(double(LunghezzaBasePlug(D) + 250), FinitoOZero(m))));
        }
        // quotaPiastra is the value stored by CalcManiglie, which must therefore have run for the
        // current fan. With D = 400: 730 is rounded to 740, plus 240 of inlet space is 980, and
        // the second rounding gives 990.
        L = ArrotondaDecina(L) + quotaPiastra;
        if (quotaPiastra > 0) L = ArrotondaDecina(L);
        // The 500 mm added for a fan wall matches the fixed door width that GetLunghezzaPorta
        // returns for it.
        if (ZWALL != 1) L += p + 500;
    } else {
        const int h = motore.larghezzaSlitta;
        // Any arrangement not listed here leaves L at 0 at this point.
        if (v52 == 148 || v52 == 176)
            L = int(std::trunc(quotaBocca + 50 + FinitoOZero(quotaSerranda) + h));
        else if (v52 == 149 || v52 == 150)
            L = h + 130 + quotaBoccaAlta;
        const int v208 = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
        const bool S = v208 == 579 || v208 == 580;
        // The longest in-line layout: with a 50 mm profile, 2300 for transport type 1 and 1900
        // otherwise.
        const int M = (Offerta && TipoModuloUnita(*Offerta) == 1 ? 2400 : 2000) - 2 * p;
        // When the in-line layout is too long, or option 208 asks for it, the length is formed
        // again with the motor beside the fan. spostaLaterale records this so that the extra width
        // is counted in GetAttributoMaxBatterie.
        if (L > M || S) {
            spostaLaterale = true;
            if (S) {
                // The two pulley diameters lie along the unit beside the fan.
                const double w1 = diamPulMot, w2 = diamPulVent;
                // Half of w1 appears twice because the pulley's full diameter counts. With h =
                // 400, w1 = 200 and w2 = 300, A = 200 + 50 + 100 + 75 + 300 + 75 + 100 + 200 + 50
                // = 1150.
                const double A = h / 2.0 + 50 + w1 / 2 + 75 + w2 + 75 + w1 / 2 + h / 2.0 + 50;
                double B =
                    v52 == 148 ? quotaBocca + D / 2.0 + offsetBocca + 150 : quotaBoccaAlta + D / 2.0 + 100;
                // The length must also hold two slide widths plus 200 mm, whatever the outlet
                // needs: h = 400 asks for at least 1000.
                B = std::max(B, 2.0 * h + 200);
                L = int(std::lround(FinitoOZero(std::max(A, B))));
            } else if (v52 == 148 || v52 == 176) {
                // D is an int, so D / 2 drops the half millimetre: 355 counts as 177.
                L = int(std::trunc(D / 2 + quotaBocca + FinitoOZero(quotaSerranda) + 10));
            } else {
                L = D / 2 + quotaBoccaAlta + 80;
            }
        }
        if (L > 2 * (1200 - p)) L = 2400 - p;
        // A plug fan's length is rounded within its own rule (the inlet
        // space's second rounding is its last).
        L = ArrotondaDecina(L);
    }

    // The profile allowances downstream and upstream.
    const int d2 = HasDivisionePannelli(2);
    const bool s = FlussoInverso != 0, V = Offerta && Offerta->Verticale, U = IsUltimaSezione();
    const int v209 = GetValoreAccessorio(opzvent::Gemellare);
    if (s && !V && !U) {
        const CBaseSect* F = GetSezioneSuccessiva(1, false);
        // K is true where no downstream profile is added: before a closing mixing chamber of zero
        // length, at the end of a module, or for an isolated section. With option 209 at 581 and a
        // section following, that section must also be a junction.
        bool K = (isTipo(F, SezCameraMiscela) && F->Lunghezza == 0 && F->IsUltimaSezione()) ||
                 IsFineModulo() || IsSezioneIsolata();
        if (v209 == 581 && F) K = K && isTipo(F, SezGiunzione);
        if (!K) L += p;
    } else if (d2 != 0) {
        L += p;
    }
    // Twin arrangements can take a second profile, on top of the one above: for a panel division
    // on side 1, or for reversed flow with one on side 2.
    if (v209 != opzvent::UnVentilatore && (HasDivisionePannelli(1) != 0 || (s && !V && !U && d2 != 0)))
        L += p;

    // The shortest fan section.
    if ((GetValoreAccessorio(204) == 673 || GetValoreAccessorio(211) == 601) && ZWALL == 1) {
        // The 1120 mm minimum applies to the length without the plug fan's inlet space. With L =
        // 990 and q = 240, x is 750, so 370 is added and L becomes 1360; the added part is kept in
        // lunghezzaExtra.
        double x = L;
        if (plug) {
            const double q = GetQuotaPiastra();
            if (q > 0) x -= q;
        }
        if (x < 1120) {
            lunghezzaExtra = 1120 - x;
            L = int(std::trunc(L + lunghezzaExtra));
        }
    }
    if (Offerta) {
        // The module limit comes last and so overrides the 1120 mm minimum as well.
        const double massimo = MassimoModulo(*Offerta);
        if (massimo > 0 && L > massimo) L = int(massimo);
    }
    // Stored as well as returned, because other code reads the field directly, as CanSplitModulo
    // does when it adds the next section's length.
    Lunghezza = L;
    return L;
}

// ---- Room beyond the unit's passage -----------------------------------------------------

int CVentMandata::GetPercentualeExtra() const {
    // A unit of fixed dimensions cannot grow, so no extra height is asked for.
    if (!Offerta || Offerta->DimensioniFisse) return 0;
    const COffer& o = *Offerta;
    const double D = datiFunzionamento.Diametro();
    const bool plug = IsPlugFan();
    const double H0 = altezzaAntivibranti + altezzaBasamento + 3 + altezzaBasamento;
    double N = 0;
    if (plug && ZWALL == 1) {
        N = 1.8 * D;
    } else if (ZWALL != 1) {
        // The layout is tried on a copy, because CalcolaFanWall writes the fan distance into the
        // record it is given and this method must not change the section.
        infoFunzionamento record = datiFunzionamento;
        const LayoutFanWall w = CalcolaFanWall(ZWALL, D, record);
        if (w.righe <= 0 || w.colonne <= 0) return 0;
        N = D * w.agMin * w.righe;
    } else {
        N = std::max(double(quotaBoccaAlta + 10), FinitoOZero(quotaSerranda) - 50 + quotaBocca) + H0 + 50;
    }
    // A is the greatest height the fan may claim: the passage plus 320 mm, and at least 530 at
    // position 1 of a two-section unit. CalcolaFanWall uses the same measure, so the two must stay
    // in step.
    double A = o.GetAlt1(Posizione) + 320;
    if (Posizione == 1 && o.GetNumSezioni() == 2) A = std::max(530.0, A);
    // A need N that reaches or exceeds A gives 0, and so does a NaN, since the test is written in
    // the negative.
    if (!(A > N)) return 0;
    const double alt1 = o.GetAlt1(Posizione), alt = o.GetAltezza(Posizione);
    if (!plug) {
        int r = ArrotondaDecina(N - alt1);
        if (!(N - alt1 > 0)) r = 0;
        // In a two-section unit the margin is larger: N - alt = 73 gives trunc(7.3 + 6) * 10 =
        // 130, where ArrotondaDecina would give 80. A housed fan that gets this far returns at
        // least 50.
        if (o.GetNumSezioni() == 2)
            r = ArrotondaDecina(N - alt) > 0 ? int(std::trunc((N - alt) / 10 + 6)) * 10 : 50;
        return std::max(r, 50);
    }
    // This can stop a fan only where A was raised to 530 above: it returns 0 once the need passes
    // alt1 + 320 by 20 mm or more.
    if (std::trunc((alt1 + 320 - N) / 10 + 1) * 10 < 0) return 0;
    // A plug fan or wall that already fits still returns 1, which keeps it distinct from the 0 of
    // the early exits.
    return std::max(ArrotondaDecina(N - alt), 1);
}

int CVentMandata::GetAttributoMaxBatterie() {
    if (!Offerta || Offerta->DimensioniFisse) return 0;
    const COffer& o = *Offerta;
    const double D = datiFunzionamento.Diametro();
    const int p = profilo(Offerta);
    double W;
    // This width is for housed fans; the plug-fan branch below replaces it. The motor-beside
    // layout takes the larger of the motor with 130 mm and 0.75 D on one side of the outlet, and
    // 0.75 D on the other.
    if (spostaLaterale)
        W = std::max(motore.ingombroMotore + 130.0, 0.75 * D) + larghezzaBocca + 0.75 * D;
    else if (varianteB || numDoppio == 1)
        W = 2.5 * D + 2.0 * larghezzaBocca;
    else
        W = 1.5 * D + larghezzaBocca;
    if (IsPlugFan()) {
        if (ZWALL != 1) {
            infoFunzionamento record = datiFunzionamento;
            const LayoutFanWall w = CalcolaFanWall(ZWALL, D, record);
            // Without a layout the wall needs nothing (and fits nowhere).
            if (w.righe <= 0 || w.colonne <= 0) return 0;
            W = D * w.agMin * w.colonne;
        } else if (varianteB || numDoppio == 1) {
            W = 3.6 * D + p;
        } else {
            // A single plug fan gets 0 when 1.8 D passes the base width plus 160 by 20 mm or more.
            // With D = 500 the need is 900: a base of 700 gives 860 and returns 0, while 730 gives
            // 890 and goes on.
            if (std::trunc((o.GetBase1(Posizione) + 160 - 1.8 * D) / 10 + 1) * 10 < 0) return 0;
            W = 1.8 * D;
        }
        return std::max(ArrotondaDecina(W - o.GetBase(Posizione)), 1);
    }
    // A housed fan narrower than the base needs nothing, but an exact fit still yields 10 through
    // the rounding.
    if (o.GetBase(Posizione) - W > 0) return 0;
    return ArrotondaDecina(W - o.GetBase(Posizione));
}

bool CVentMandata::GetQuotaVentilatore(double* larghezza) const {
    // The width is written for twin fans only. In other cases the caller's variable is untouched,
    // which is why callers start it at -1 or 0 and test it afterwards.
    if (numDoppio != 2 || !Offerta) return false;
    const COffer& o = *Offerta;
    const double D = datiFunzionamento.Diametro();
    const double p = profilo(Offerta);
    const double massimo = MassimoModulo(o);
    const bool v509 = GetValoreAccessorio(opzvent::VarianteDoppio) == 509;
    double W;
    if (IsPlugFan()) {
        if (v509) {
            W = p + 3.6 * D;
        } else {
            W = 4 * p + 3.6 * D;
            // One profile is dropped when there is no module limit or when the width without it
            // stays below the limit.
            if (massimo <= 0 || W - p < massimo) W -= p;
        }
    } else {
        const double m = larghezzaBocca;
        if (v509) {
            W = 2.5 * D + 2 * m + 4 * p;
        } else {
            W = 3 * D + 2 * m + 4 * p;
            if (massimo <= 0 || W - p < massimo) W -= p;
        }
    }
    W = FinitoOZero(W);
    const double arrotondato = std::round(W / 10) * 10;
    // Rounds up to a ten but leaves an exact ten alone, unlike ArrotondaDecina: 2341 and 2347 give
    // 2350, 2340 stays 2340.
    W = W / 10 > std::round(W / 10) ? arrotondato + 10 : arrotondato;
    const double B = o.GetBaseConPareti(Posizione);
    const double G = GapLateraleMinimo(o);
    const double v = (W - B) / 2 - p;
    // With a minimum gap of 0 this acts when the excess over the walls is less than two profiles.
    // With p = 50, B = 2000 and W = 2040, v is -30, so W grows by 60 to 2100, which is B + 2p.
    if (W > B && G > v) W += 2 * (G - v);
    W = std::max(W, o.GetBaseDouble(Posizione) + o.GetSpessorePareti(-1));
    if (larghezza) *larghezza = W;
    // True means that the casing is too wide for one module; the width has been handed out either
    // way.
    return massimo > 0 && W > massimo;
}

// ---- Module split -----------------------------------------------------------------------

bool CVentMandata::CanSplitModulo(double x, int r) {
    CBaseSect* n = GetSezioneSuccessiva(1, false);
    if (GetLineaProdotto() == 2 || !n || !Offerta) return CBaseSect::CanSplitModulo(x, r);
    const double massimo = MassimoModulo(*Offerta);
    const bool oltre = massimo > 0 && x > massimo;
    // Before a humidifier the split is granted only for r equal to 10 and a length over the module
    // limit.
    if (COffer::IsUmidificatore(n)) return r == 10 && oltre;
    if (isTipo(n, SezGiunzione)) return false;
    CBaseSect* dopo = GetSezioneSuccessiva(2, false);
    // A zero-length section directly before a junction is passed over: the junction already
    // divides the unit there, so no split is added.
    if (n->Lunghezza == 0 && isTipo(dopo, SezGiunzione)) return false;
    if (n->Lunghezza <= 0) return dopo && oltre && r > 3;
    return isTipo(n, SezPlenumVuoto) && massimo > 0 && Lunghezza + n->Lunghezza > massimo;
}

// ---- Plug-fan inlet space ----------------------------------------------------------------

double CVentMandata::GetQuotaPiastra() const {
    // The inlet space exists only for a plug fan whose option 209 is a single fan. The exits below
    // drop it at the unit's ends according to the flow direction, for example for a first section
    // with normal flow in a unit that is not vertical.
    if (!IsPlugFan() || GetValoreAccessorio(opzvent::Gemellare) != opzvent::UnVentilatore) return 0;
    const COffer* o = Offerta;
    const bool V = o && o->Verticale, s = FlussoInverso != 0;
    if (V && Posizione == 1) return 0;
    if (IsPrimaSezione() && !s && !V) return 0;
    if (IsUltimaSezione() && s && !V) return 0;
    if (o && o->HasRipresa() && s && OnTop && Posizione == o->GetUltimaSopraRipresa() + 1) return 0;
    // IsValida is not const, hence the cast. The space is 0.6 of the impeller diameter: 240 mm for
    // 400.
    if (!const_cast<CVentMandata*>(this)->IsValida()) return 0;
    return 0.6 * datiFunzionamento.Diametro();
}

// ---- Doors and handles --------------------------------------------------------------------

bool CVentMandata::IsPortaRichiesta(bool flag) {
    return !IsPlugFan() && !flag;
}

bool CVentMandata::IsPortaSempre() const {
    return true;
}

double CVentMandata::GetLunghezzaPorta(infoPannelliSezione* module) {
    double L = DisegnaPorta ? GetLunghezza() : 0;
    // Without a door flag, and for a fan not chosen yet (no length), the
    // base's door length.
    if (!(L > 0)) return CBaseSect::GetLunghezzaPorta(module);
    const int p = profilo(Offerta);
    const double e = p / 2.0;
    const bool inizio = IsPrimaSezione() || IsInizioModulo();
    // h takes half a profile off the door where the section opens the unit or a module. Twin fans
    // and isolated sections set the shift back to 0 below.
    const double h = inizio ? -p / 2.0 : 0;
    double o = h;
    if (numDoppio == 1 || numDoppio == 2) {
        if (plenumPrimaConFlag(this)) L -= p;
        const CBaseSect* dopo = GetSezioneSuccessiva(1, false);
        if (isTipo(dopo, SezPlenumVuoto) && dopo->Lunghezza > 0) L -= p;
        o = 0;
    } else if (IsSezioneIsolata()) {
        o = 0;
    }
    if (ZWALL != 1) return LarghezzaPorta = 500;
    const int d2 = HasDivisionePannelli(2);
    if (IsPlugFan() && quotaPiastra > 0) {
        // k is the inlet space less one profile, moved to the next ten above: 240 with p = 50
        // gives 190, then 200. GetQuotaPorta repeats this formula, and the two must agree or the
        // door leaves its opening.
        const int k = 10 * (1 - int(std::trunc((quotaPiastra - p) / -10.0)));
        const double X = L - (p + k);
        // Openings over 1100 are halved. With p = 50 and X = 1200 the door is 550; at the start of
        // a module the -25 of o and the +25 of E cancel, so it is 550 there too.
        if (X > 1100) {
            const double E = inizio || IsUltimaSezione() ? e : 0;
            return LarghezzaPorta = (X - p) / 2 - e + o + E;
        }
        return LarghezzaPorta = d2 != 0 ? X - p : X;
    }
    if (L > 1100) return LarghezzaPorta = L / 2 - e + o;
    return LarghezzaPorta = (d2 != 0 && numDoppio != 1 && numDoppio != 2) ? L - p : L;
}

double CVentMandata::GetQuotaPorta(infoPannelliSezione* module) {
    // The length is worked out again here, which also refreshes Lunghezza. Without a door flag, an
    // offer, a module or a positive length the base class answers.
    const double L = DisegnaPorta && Offerta && module ? GetLunghezza() : 0;
    if (!(L > 0)) return CBaseSect::GetQuotaPorta(module);
    const int p = profilo(Offerta);
    const double x0 = module->InizioSezione;
    const bool estremo = IsPrimaSezione() || IsInizioModulo() || IsUltimaSezione();
    double P;
    if (IsPlugFan()) {
        if (ZWALL != 1) {
            P = x0 + L - p - 500 + (quotaPiastra >= 1 ? p : 0);
        } else if (quotaPiastra > 0) {
            const int k = 10 * (1 - int(std::trunc((quotaPiastra - p) / -10.0)));
            const double X = L - (p + k);
            // The door starts after the inlet space and one profile, and a halved door starts a
            // further X / 2 along. With x0 = 0, k = 200, p = 50 and X = 740, P is 250.
            P = X > 1100 ? x0 + k + p + X / 2 + (estremo ? p / 2.0 : 0) : x0 + k + p;
        } else if (L < 1101) {
            P = x0;
        } else {
            P = L / 2;
            if (numDoppio == 2 && plenumPrimaConFlag(this)) P += p;
        }
    } else {
        P = x0;
        if ((numDoppio == 1 || numDoppio == 2) && plenumPrimaConFlag(this)) P += p;
    }
    // The stored position leaves out the profile that the returned one includes: P = 250 is kept
    // and 300 is returned for p = 50.
    QuotaPorta = P;
    return p + P;
}

void CVentMandata::GetCodiceManiglie(double doorHeight) {
    // The base class must run first, because it sets the counts that are doubled here.
    CBaseSect::GetCodiceManiglie(doorHeight);
    if (numDoppio != 0) {
        NumeroManiglie *= 2;
        NumeroCerniere *= 2;
    }
}

// ---- Dampers and the inlet space ------------------------------------------------------------

bool CVentMandata::CalcManiglie(bool flag) {
    if (flag) return CBaseSect::CalcManiglie(true);
    CBaseSect::CalcManiglie(false);
    Orientamento = INV;
    if (!Offerta) return true;
    const COffer& o = *Offerta;
    const int p = profilo(Offerta);
    double W = -1;
    if (numDoppio == 1 || numDoppio == 2 || varianteB) {
        // For numDoppio 1 or varianteB without twins W stays -1, so the comparison with B fails
        // and the width comes from the unit's walls.
        GetQuotaVentilatore(&W);
        const double B = o.GetBaseConPareti(Posizione);
        if (W > B)
            W = (W - 3 * p) / 2 - 2 * GapLateraleMinimo(o);
        else
            W = (numDoppio == 1 || varianteB) ? B - 2 * p : B / 2 - p;
    }
    if (GetLineaProdotto() != 2) {
        const int count = GetValoreAccessorio(opzvent::Gemellare) == 581 ? 6 : 2;
        CalcSerrande(this, 63, 51, count, portata, false, false, 0, W);
        CalcSerrande(this, 63, 51, count, portata, true, false, 0, W);
        // Doubled once, after both calls, so that the count covers the two fans.
        if (numDoppio == 2) Serranda.NSERR *= 2;
    }
    // Stores the inlet space that GetLunghezza and the door methods read. A change of fan, flow
    // side or position reaches them only after this has run again; for a housed or invalid fan the
    // field is left as it was.
    if (IsPlugFan() && IsValida()) quotaPiastra = int(std::lround(GetQuotaPiastra()));
    return true;
}

bool CVentMandata::CheckVelocita(bool force) {
    if (!CBaseSect::CheckVelocita(force)) return false;
    // The base result is saved before the next line may raise the flag, so attraversamentoAlto_
    // still tells the base check's own answer from a limit exceeded by the fan.
    attraversamentoAlto_ = VelocitaAlta != 0;
    if (velocitaFuoriLimite) SetVelocitaAlta(true);
    return true;
}

// ---- Simple answers --------------------------------------------------------------------------

double CVentMandata::GetPerditaCarico(int) {
    return 0;
}

int CVentMandata::GetTipoExtra() const {
    return 16;
}

double CVentMandata::GetValoreExtra(double) const {
    return 0;
}

bool CVentMandata::HasPannelloSpeciale(bool) const {
    return GetValoreAccessorio(119) == 311;
}

int CVentMandata::GetValoreFlag(int v) const {
    // An inverted fan swaps the answer: 0 becomes 1 and any other value becomes 0. AggiornaLato
    // passes its flow flag through here.
    return INV ? (v ? 0 : 1) : v;
}

bool CVentMandata::IsVentilatoreSpeciale(bool) const {
    if (GetLineaProdotto() == 2) return false;
    return numDoppio == 1 || numDoppio == 2;
}

void CVentMandata::SetOnTop(bool onTop) {
    CBaseSect::SetOnTop(onTop);
    AggiornaPortata();
}

// ---- Fan wall ---------------------------------------------------------------------------------

CVentMandata::LayoutFanWall CVentMandata::CalcolaFanWall(int n, double D, infoFunzionamento& record) const {
    LayoutFanWall out;
    // A single fan is a 1 by 1 layout without any look-up. A wall that cannot be laid out returns
    // a default layout instead, and callers test its rows and columns for <= 0.
    if (ZWALL == 1 || n < 2) {
        out.righe = out.colonne = 1;
        return out;
    }
    double g = 0;
    if (ditta == 3) {
        // The gap between the fans of the maker's catalogue row, looked up by
        // the model designation, the key of every maker look-up (bound,
        // never written into the filter text).
        db::Recordset rs(theTabelleAvvio().Ziehl());
        const QString modello = record.Designazione().trimmed();
        // Both columns are checked before use; if one is missing, or the model has no row, the gap
        // stays 0 and the layout goes on without it.
        if (rs.isOpen() && rs.fieldNumber(QStringLiteral("CodInterno")) > 0 &&
            rs.fieldNumber(QStringLiteral("DISTANZA")) > 0 &&
            rs.setFilter(db::Criterion::eq(QStringLiteral("CodInterno"), modello)) && rs.hasRow()) {
            g = FinitoOZero(rs.toDouble(rs.fieldNumber(QStringLiteral("DISTANZA"))));
            // Written into the caller's record even if no layout is found later, so const callers
            // pass a copy.
            record.SetDistanzaFanWall(g);
        }
    }
    if (!Offerta || !(D > 0)) return LayoutFanWall{};
    const COffer& o = *Offerta;
    const double A = o.GetBase1(Posizione) + 160;
    double H = o.GetAlt1(Posizione) + 320;
    if (Posizione == 1 && o.GetNumSezioni() == 2) H = std::max(530.0, H);
    const infoCfgFanWall* scelta = nullptr;
    double migliore = -1;
    for (const infoCfgFanWall& r : theTabelleAvvio().FanWall()) {
        if (r.DITTA != ditta || r.SERIE != SERIEVENTILATORE || r.NVENT != ZWALL) continue;
        if (r.NCOLONNE <= 0 || r.NRIGHE <= 0) continue;
        const double a = A / r.NCOLONNE, b = H / r.NRIGHE;
        // Scores how square each fan's cell is, 1 being a square. For two fans on 2000 by 1000,
        // two columns give 1000 / 1000 = 1 and two rows give 500 / 2000 = 0.25, so the columns
        // win. On a tie the earlier table row stays.
        const double q = std::min(a, b) / std::max(a, b);
        if (q > migliore) {
            migliore = q;
            scelta = &r;
        }
    }
    if (!scelta) return LayoutFanWall{};
    const infoCfgFanWall& r = *scelta;
    if (!(r.AGMIN > 0) || !(r.AGMAX > 0)) return LayoutFanWall{};
    // The spacing as a multiple of the diameter, to one decimal: a 1000 mm cell with D = 560 gives
    // 1.8. It must lie within AGMIN and AGMAX, and the wall must fit at both limits; if the
    // squarest layout fails, no other row is tried.
    const double f = std::round(std::min(A / r.NCOLONNE, H / r.NRIGHE) / D * 10) / 10;
    const bool adatto = A / (D * r.AGMIN) >= r.NCOLONNE && H / (D * r.AGMIN) >= r.NRIGHE &&
                        r.NCOLONNE >= A / (D * r.AGMAX) && r.NRIGHE >= H / (D * r.AGMAX) && f >= r.AGMIN &&
                        f <= r.AGMAX;
    if (!adatto) return LayoutFanWall{};
    out.righe = r.NRIGHE;
    out.colonne = r.NCOLONNE;
    out.agMin = r.AGMIN;
    out.agMax = r.AGMAX;
    // Half a cell less half the fan gap: a 1000 mm cell with a gap of 100 gives 450.
    out.offsetX = std::round(A / r.NCOLONNE * 10) / 10 / 2 - g / 2;
    out.offsetY = std::round(H / r.NRIGHE * 10) / 10 / 2 - g / 2;
    return out;
}

bool CVentMandata::GetRigheColonneWall(int& righe, int& colonne) {
    righe = colonne = 0;
    if (ZWALL < 2) return false;
    // Works on the section's own record, so the fan distance is kept there. The return value says
    // only that the section is a fan wall; the counts must still be checked.
    const LayoutFanWall w = CalcolaFanWall(ZWALL, diametro, datiFunzionamento);
    righe = w.righe;
    colonne = w.colonne;
    return true;
}

void CVentMandata::GetQuoteFanWall(std::vector<double>& centri, bool verticale) {
    centri.clear();
    int righe = 0, colonne = 0;
    if (!GetRigheColonneWall(righe, colonne) || !Offerta) return;
    const int n = verticale ? righe : colonne;
    if (n <= 0) return;
    const double misura =
        verticale ? Offerta->GetAltezzaDouble(Posizione) : Offerta->GetBaseDouble(Posizione);
    const double passo = std::round(misura / n * 10) / 10;
    // Centres start half a pitch in, shifted by half the wall thickness. For 2000 mm, two fans and
    // 50 mm walls they are 525 and 1525.
    double c = passo / 2 + Offerta->GetSpessorePareti(-1) / 2.0;
    for (int i = 0; i < n; ++i, c += passo)
        centri.push_back(c);
}

void CVentMandata::AddLineeFanWall(CArrayCad& lista, const infoOggettiCad& modello, double mezzo,
                                   const std::vector<double>& centri, double inizio, double fine) const {
    if (centri.empty()) return;
    auto segmento = [&](double a, double b) {
        infoOggettiCad o = modello;
        o.tipo = 6;
        o.Y1 = a;
        o.Y2 = b;
        lista.Add(o);
    };
    // Cuts one line into alternating stretches between and across the fans, so n centres give 2n +
    // 1 segments. Centres 525 and 1525 with mezzo 200 from 0 to 2050 give 0-325, 325-725,
    // 725-1325, 1325-1725 and 1725-2050. The centres must be in rising order.
    segmento(inizio, centri.front() - mezzo);
    for (size_t i = 0; i < centri.size(); ++i) {
        if (i > 0) segmento(centri[i - 1] + mezzo, centri[i] - mezzo);
        segmento(centri[i] - mezzo, centri[i] + mezzo);
    }
    segmento(centri.back() + mezzo, fine);
}

// ---- Outlet damper -----------------------------------------------------------------------------

bool CVentMandata::LoadSerrandaPremente(double diametroVentilatore) {
    db::Recordset rs;
    // A PMBLUE fan is looked up under series 0, whatever its selected series.
    const int serie = PMBLUE ? 0 : SERIEVENTILATORE;
    const bool trovato =
        rs.open(
            theCatalogoSezioni().Macchine(),
            QStringLiteral("SELECT DIMSERRANDA, NRSER FROM [SERRANDA PREMENTE VENTILATORI] WHERE DITTA = ? "
                           "AND SERIE = ? AND TIPOVENT = ? AND DIAMETRO = ?"),
            {int(ditta), serie, GetTipoVentInfo(), std::round(FinitoOZero(diametroVentilatore))}) &&
        rs.hasRow();
    if (!trovato) {
        // In test mode the missing row is passed over without a message. The zero count then keeps
        // the damper out of the label in GetEtichetta.
        if (!(Offerta && Offerta->TestMode))
            MessageBox(theTextTable.Text(30170) + QStringLiteral(" [SERRANDA PREMENTE VENTILATORI]"));
        serrandaPremente.NSERR = 0;
        return false;
    }
    serrandaPremente.Parse(rs.toText(1));
    serrandaPremente.NSERR = rs.toInt(2) * (numDoppio != 0 ? 2 : 1);
    return true;
}

double CVentMandata::GetQuotaSerrandaStd() const {
    return tipoVentSel == opzvent::PlugFan && ditta == 3 ? 150 : 140;
}

// ---- Side flag, connection side, move code ----------------------------------------------------

void CVentMandata::AggiornaLato() {
    // The orientation flag the base rules read of a fan is its inverted flag.
    Orientamento = INV;
    bool flag = false;
    if (Offerta) {
        const COffer& o = *Offerta;
        const int R = o.PosRipresa;
        if (o.HasSezioniSopra() && !o.HasRipresa()) {
            bool a = false;
            // Looks for an upper fan from the return position onward; PosRipresa can be negative,
            // so the search starts at 0 at the lowest.
            for (int i = std::max(R, 0); i < o.GetNumSezioni(); ++i) {
                const CBaseSect* s = o.GetSezione(i);
                if (isTipo(s, SezVentilatore) && s->OnTop) a = true;
            }
            if (R >= 0 && isTipo(o.GetSezione(R), SezRecuperatoreRotativo))
                flag = OnTop != 0;
            else
                flag = a && (OnTop ? R < Posizione : Posizione < R);
        }
        if (o.HasRipresa() && OnTop) flag = true;
        if (o.Verticale && !OnTop && Posizione < R) flag = true;
    }
    // The inverted flag is applied last, over the whole result. GetLunghezza, GetQuotaPiastra and
    // the door positions follow FlussoInverso, so this must run before them.
    FlussoInverso = GetValoreFlag(flag ? 1 : 0) ? 1 : 0;
}

int CVentMandata::GetLatoConnessione() const {
    const COffer* o = Offerta;
    const bool plug = IsPlugFan();
    // X has opposite senses for the two families: a housed fan needs INV set, a plug fan needs it
    // clear.
    const bool X = (!plug && INV) || (plug && !INV);
    const bool V = o && o->Verticale;
    const bool primo = IsPrimaSezione();
    const int P = Posizione;
    int lato = 2;
    if (primo) {
        const bool sopraMandata =
            o && o->IsAffiancataDaPos() && o->GetPrimaPosMandataSopra() != -1 &&
            (P == o->GetPrimaPosMandataSopra() || P == o->GetPrimaPosMandataSopra() + 1);
        lato = V || sopraMandata ? 2 : 0;
    }
    if (IsUltimaSezione() || (V && P == 1)) {
        if (!OnTop && !(V && P == 1))
            lato = X ? 2 : 0;
        else if (X)
            lato = 2;
    }
    // The order of these tests matters, since later ones replace earlier results. A lower fan that
    // is both first and last in a unit that is not vertical, with X false, gets 0 above and then 2
    // here.
    if (V && P == 1 && !X) lato = 0;
    if (!V && primo && OnTop && !X) lato = 0;
    if (!V && primo && !OnTop && !X) lato = 2;
    const int v52 = GetValoreAccessorio(opzvent::Disposizione);
    if ((v52 == 148 || v52 == 176) && !V && primo && o && P < o->PosRipresa && X) lato = 0;
    // Arrangements 150 and 149 have fixed codes that override everything worked out above.
    if (v52 == 150) return 5;
    if (v52 == 149) return 4;
    return lato;
}

short CVentMandata::GetCodicePosizione() const {
    if (ditta == 0) {
        // For maker 0 the code is 0 only when the position plus one equals the number of sections
        // and the kind is not the special one; in a unit of four sections that is position 3.
        const bool penultima = Offerta && Offerta->GetNumSezioni() == Posizione + 1;
        return (!penultima || tipoVentSel == kGenereVentSelSpeciale) ? 1 : 0;
    }
    if (ditta == 1 || ditta == 3) return IsPlugFan() ? 0 : 1;
    return 0;
}

// ---- Axis height ------------------------------------------------------------------------------

double CVentMandata::GetQuotaAsse() const {
    const int p = profilo(Offerta);
    const int serie = Offerta ? Offerta->Serie : 1;
    const int t = serie >= 1 && serie <= 3 ? 2 : 3;
    double g = altezzaBasamento + p + t + altezzaAntivibranti;
    if (IsPlugFan()) {
        if (ditta == 3) {
            // This series is centred on the outer height and ignores the base frame and the
            // mounts. Half of larghezzaBocca is taken off, so the result lies below the centre
            // line.
            if (SERIEVENTILATORE == 2 && !PMBLUE)
                return p + (Offerta ? Offerta->GetAltezzaEsterna(Posizione) : 0) / 2.0 - larghezzaBocca / 2.0;
            return g + FinitoOZero(datiFunzionamento.AsseCatalogo()) - larghezzaBocca / 2.0;
        }
        return quotaBocca + g - (larghezzaBocca - 30) / 2.0;
    }
    // For housed fans the base frame height counts a second time, and the sum is cut to whole
    // millimetres before the outlet dimensions are applied.
    g = std::trunc(g + altezzaBasamento);
    const int v52 = GetValoreAccessorio(opzvent::Disposizione);
    if (v52 == 149 || v52 == 150) return 0;
    if (v52 == 176) return quotaRiferimentoAlta + g;
    return quotaBoccaAlta + g - altezzaBocca - quotaRiferimentoAlta;
}

// ---- Jet breaker ------------------------------------------------------------------------------

void CVentMandata::AddEntitaRompigetto(double inizio, infoPannelliSezione* module) {
    if (!module || !Offerta) return;
    const int v52 = GetValoreAccessorio(opzvent::Disposizione);
    if (GetVariabile(QStringLiteral("ISROMPIGETTO")) == 0 || v52 == 149 || v52 == 150 || v52 == 99999) return;
    COffer& o = *Offerta;
    const int p = profilo(Offerta);
    // A junction after the fan adds its two profiles, so the plate starts 2p further on.
    const double x0 = isTipo(GetSezioneSuccessiva(1, false), SezGiunzione) ? inizio + 2 * p : inizio;
    const double C = altezzaBocca;
    const int serie = o.Serie;
    const int t = serie >= 1 && serie <= 3 ? 2 : 3;
    const double F = p + t + margineTelaio + altezzaBasamento + altezzaAntivibranti;
    const double E = v52 == 148 ? quotaBoccaAlta - offsetBocca - C - 35 + F : F - 35 + offsetBocca;
    const short pos = short(Posizione);
    auto piastra = [&](short vista, double a, double b, double y1, double y2) {
        // The plate (kind 2) and its two flanges (kind 17), 35 mm each.
        const double larghezza = b - a;
        infoOggettiCad r;
        r.vista = vista;
        r.proprietario = pos;
        // X2 holds a width while Y2 holds an end coordinate. For y1 = 100 and y2 = 570 the plate
        // pieces run 100-135 and 135-535, and the flanges 100-135 and 535-570. Each object gets
        // its own group number.
        for (int k = 0; k < 2; ++k) {
            r.tipo = 2;
            r.X1 = a;
            r.X2 = larghezza;
            r.Y1 = k == 0 ? y1 : y1 + 35;
            r.Y2 = k == 0 ? y1 + 35 : y2 - 35;
            r.gruppo = o.GetNuovoGruppoCad();
            module->OggettiCad.Add(r);
        }
        for (int k = 0; k < 2; ++k) {
            r.tipo = 17;
            r.X1 = a;
            r.X2 = larghezza;
            r.Y1 = k == 0 ? y1 : y2 - 35;
            r.Y2 = k == 0 ? y1 + 35 : y2;
            r.gruppo = o.GetNuovoGruppoCad();
            module->OggettiCad.Add(r);
        }
    };
    piastra(1, x0, x0 + 0.7 * C, E, E + C + 70);
    const double spessore = o.GetSpessorePareti(-1);
    // The section width: the module's own width with its profiles when it
    // has one, else the unit's; then within the walls.
    const double Bp =
        (module->BaseModulo > 0 ? 2.0 * p + module->BaseModulo - spessore : o.GetBaseDouble(Posizione)) +
        spessore - 2.0 * p;
    const double D = datiFunzionamento.Diametro();
    double W = p + Bp / 2 - larghezzaBocca / 2.0 - 35;
    // Two outlets get one plate each, mirrored about the centre. With p = 50, Bp = 1900, D = 500
    // and an outlet 400 wide, the plates start at 315 and 1215 and are 470 wide, 35 mm beyond the
    // opening on both sides.
    if (numDoppio == 1 || varianteB) {
        const double meta = varianteB ? larghezzaVentilatore / 2.0 : D / 2;
        W = p + Bp / 2 - meta - larghezzaBocca - 35;
        const double W2 = p + Bp / 2 + meta - 35;
        piastra(4, x0, x0 + 0.7 * C, W2, W2 + larghezzaBocca + 70);
    }
    piastra(4, x0, x0 + 0.7 * C, W, W + larghezzaBocca + 70);
}

// ---- Texts and grid ---------------------------------------------------------------------------

QString CVentMandata::GetNomeSezione(int mode) const {
    const int id = ripresa ? 10407 : 10403;
    const QString nome = mode == 1 ? thePrintTextTable.Text(id) : theTextTable.Text(id);
    // A table without the text, or not open: the name as every section
    // gives it (the print text of its name, else its own name).
    return nome.trimmed().isEmpty() ? CBaseSect::GetNomeSezione(0) : nome;
}

QString CVentMandata::GetTestoDimensioni() {
    double base = Offerta ? Offerta->GetBase(99) + Offerta->GetSpessorePareti(-1) : 0;
    double doppio = 0;
    // Twin fans replace the unit's width with that of their casing, whether or not it fits one
    // module; other fans leave doppio at 0 and keep the unit's width.
    if (GetQuotaVentilatore(&doppio) || doppio > 0) base = doppio;
    if (!(base > 0)) base = 0;
    double alt = GetAltezza();
    if (!(alt > 0)) alt = 0;
    double len = GetLunghezza();
    if (!(len > 0)) len = 0;
    return QStringLiteral("%1\n%2: %3X%4x%5 mm")
        .arg(NomeSezione, theTextTable.Text(70720), FormatNumber(base, 1), FormatNumber(alt, 1),
             FormatNumber(len, 1));
}

void CVentMandata::GetEtichetta(int id, const QString& cell, QString& out) {
    if (id == 0 || id == 1 || id > 1000) {
        CBaseSect::GetEtichetta(id, cell, out);
        return;
    }
    CBaseSectGrid::GetEtichetta(id, cell, out);
    // The damper's count and size are added only when one is chosen and LoadSerrandaPremente found
    // its row.
    if (id == opzvent::SerrandaMandata &&
        GetValoreAccessorio(opzvent::SerrandaMandata) != opzvent::NessunaSerranda &&
        serrandaPremente.NSERR > 0)
        out = QStringLiteral("%1 N°%2 %3").arg(out).arg(serrandaPremente.NSERR).arg(serrandaPremente.testo);
}

QString CVentMandata::GetNomeFileGriglia() const {
    return IsPlugFan() ? QStringLiteral("ventilatorePF.ogl") : QStringLiteral("ventilatore.ogl");
}

bool CVentMandata::LoadGriglia(bool sopra, int tipoModulo) {
    if (NomeFileGriglia.isEmpty()) return false;
    // The name is formed again before loading, because a selection may have switched the section
    // between plug and housed fans. An empty name means no grid, and it is left empty.
    NomeFileGriglia = GetNomeFileGriglia();
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}

void CVentMandata::FillGriglia(CCoreGrid* grid) {
    CBaseSect::FillGriglia(grid);
}

void CVentMandata::AddToStampa(IStampaReport* report) {
    CBaseSect::AddToStampa(report);
}

void CVentMandata::GetTestoLamiere(CCoreGrid* grid) {
    CBaseSect::GetTestoLamiere(grid);
}

} // namespace zan
