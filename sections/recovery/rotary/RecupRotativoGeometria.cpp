// The rotary wheel's geometry: its length and height from the chosen wheel
// (Risultato: rALTEZZA the wheel height H, rLUNGHEZZA its depth D), its
// dampers and its filter banks, the values the unit and the casing read
// through the section's operations, its pressure drop and its formula
// variables.
//
// A damper whose space or margin list is empty (a sizing that never ran
// leaves none) is answered as the recovery base answers it: its first value
// counts 0, nothing is written into it, and the diagnostics say so.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Turns the chosen wheel's height and depth, the damper heights and the filter banks into the
// section's length and height, then answers the unit, the dampers and the formulas from those two
// figures. GetLunghezza and GetAltezza are the core: besides returning a total they store its two
// parts in Lunghezza1, Lunghezza2, Altezza1 and Altezza2. Later queries call them again instead of
// trusting an old total, so a query can rewrite those fields. AdattaGeometria works in the
// opposite direction, writing spaces and margins back into the dampers, and needs GetLunghezza to
// have run first. The layout branches on the disposition (449 against 450 and 539), on whether the
// unit is vertical, and on the length and height limits beyond which a section is split.
Q_LOGGING_CATEGORY(lcRotativoGeometria, "zan.sections.recovery.rotary.geometry")

namespace zan {

namespace {

bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The size value of a fan section: its impeller diameter, mm; 0 for any
// other section.
int dimensioneVentilatore(const CBaseSect* s) {
    if (!s || s->IdSezione != SezVentilatore) return 0;
    const auto* v = dynamic_cast<const CVentMandata*>(s);
    return v ? v->diametro : 0;
}

// Guards front(), which is undefined on an empty vector. The section and the damper number n serve
// only the warning text.
double primo(const std::vector<double>& v, const CRecupRotativoSect& s, int n, const char* lista) {
    if (!v.empty()) return v.front();
    qCWarning(lcRotativoGeometria, "Rotary wheel %d: damper %d has no %s list; taken as 0", s.Posizione, n,
              lista);
    return 0;
}

// x in whole tens of millimetres: RoundTo(x / 100, 1) x 100, free of the
// representation error of the product.
double decine(double x) {
    // Rounds to the nearest ten: 547 gives 5.47, then 5.5, then 550. The outer RoundTo removes the
    // binary residue of the product, which a later int cast could otherwise turn into 549.
    return RoundTo(RoundTo(x / 100, 1) * 100, 3);
}

// The bank's outer height and width, mm (the layout keeps them in metres).
double altezzaBanco(const CFiltriACellaRec& b) {
    // The qualified name picks the member of the CFiltri base, even if the derived record declares
    // one with the same name. The factor 1000 brings metres to the millimetres used by the lengths
    // here.
    return FinitoOZero(b.CFiltri::AltezzaBanco) * 1000;
}
double larghezzaBanco(const CFiltriACellaRec& b) {
    return FinitoOZero(b.CFiltri::LarghezzaBanco) * 1000;
}

} // namespace

// ---- Helpers ------------------------------------------------------------------------------------

int CRecupRotativoSect::GetDisposizione() const {
    return GetValoreAccessorio(opzrec::Disposizione);
}

bool CRecupRotativoSect::IsVerticale() const {
    return Offerta && Offerta->Verticale;
}

double CRecupRotativoSect::GetProfilo() const {
    return Offerta ? Offerta->GetProfiloSerie(-1) : 0;
}

double CRecupRotativoSect::GetPareti() const {
    return Offerta ? Offerta->GetSpessorePareti(-1) : 0;
}

double CRecupRotativoSect::GetAltezzaMax() const {
    return Offerta ? Offerta->AltezzaMaxMonoblocco : 2600;
}

// A missing damper counts as height 0, so callers can add their clearance without testing for it
// first.
double CRecupRotativoSect::AltezzaSerranda(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? FinitoOZero(d->Serranda.H) : 0;
}

double CRecupRotativoSect::PrimoSpazio(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? primo(d->Serranda.DIMY, *this, n, "space") : 0;
}

double CRecupRotativoSect::PrimoMargine(int n) const {
    const CSerrandeSect* d = GetSerranda(n);
    return d ? primo(d->Serranda.POSY, *this, n, "margin") : 0;
}

// Only dampers 1 and 3 are examined; damper 2 never makes this true. The answer adds one profile
// plus 200 to the space beside the wheel, in both the length and the height sums.
bool CRecupRotativoSect::HasSerrandaInterna() const {
    const auto interna = [this](int n) {
        const CSerrandeSect* d = GetSerranda(n);
        return d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Interna;
    };
    return interna(1) || interna(3);
}

// GetLunghezza (dispositions 450 and 539) and GetAltezza (449) write out this same sum themselves,
// so a change here must be made there too. With a 50 profile, a filter and an internal damper it
// gives 100 + 250 + 200 = 550.
double CRecupRotativoSect::GetSpazioSxRec() const {
    return (ConFiltroRec ? 100 : 0) + (HasSerrandaInterna() ? GetProfilo() + 200 : 0) + 200;
}

// Returns 0 when the section found through GetSezionePrecedente is not a fan, otherwise at least
// 100. For F = 900 and H = 1200 it is 950 - (600 + 20) = 330; for F = 500 and H = 1000 the result
// 30 is raised to 100.
int CRecupRotativoSect::GetSpazioVentilatore(int n) const {
    if (!Offerta) return 0;
    CBaseSect* s = Offerta->GetSezionePrecedente(Posizione, n);
    if (!s || s->IdSezione != SezVentilatore) return 0;
    const int F = dimensioneVentilatore(s);
    const int H = Risultato.rALTEZZA;
    // RoundTo(trunc(F / 100) + 0.45, 1) with the number rounding's 0.001
    // guard: half a hundred above the whole hundreds of F, for every F.
    const double c = (std::trunc(F / 100.0) + 0.5) * 100 - (H / 2 + 20);
    return int(std::max(100.0, c));
}

int CRecupRotativoSect::GetSpazioVentilatoreCasing() const {
    // Zero here means no fan, and the casing still needs a clearance, so the result is at least
    // 100.
    const int c = GetSpazioVentilatore(2);
    return c > 0 ? c : 100;
}

// ---- Length and height --------------------------------------------------------------------------

int CRecupRotativoSect::GetLunghezza() {
    // The early exits here leave Lunghezza1 and Lunghezza2 at their previous values. Custom
    // lengths win even over an invalid section; 0 means still loading and -1 not computable.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    // While the unit loads its sections no length is computed.
    if (Offerta && Offerta->InCaricamento) return 0;
    if (!Valida || !Offerta) return -1;
    Lunghezza = 0;
    const double P = GetProfilo();
    const int H = Risultato.rALTEZZA, D = Risultato.rLUNGHEZZA;
    if (GetLineaProdotto() == 2) {
        // This product line takes the base length and halves it with integer division, so 1701
        // stores 850 twice and the parts can total one less than the length.
        const int l = CBaseSect::GetLunghezza();
        Lunghezza1 = Lunghezza2 = int(RoundTo(l / 2, 0));
        Lunghezza = l;
        return l;
    }
    int len = 0;
    switch (GetDisposizione()) {
    case 449: {
        double a = 0, b = 0;
        // Damper heights lengthen the section only in a flat unit. In a vertical one a and b start
        // at 0 and are set by the wheel, the filter and the fan below.
        if (!IsVerticale()) {
            a = AltezzaSerranda(1) + 100;
            b = AltezzaSerranda(3) + 100;
        }
        const double t = ConFiltroRec ? altezzaBanco(FiltroRec) / 1000 : 0;
        // The wheel stands across this length, so each side needs about half its height, or the
        // filter bank if that is larger. With H = 1500, P = 50, no filter, no fan and 600 dampers:
        // b is max(700, 780) = 780, a is max(700, 870) = 870, and the length becomes 1650 + 50 =
        // 1700.
        const double d = std::max(H * 0.5 - 20 - P, t * 1000);
        b = std::max(b, decine(d + 100));
        a = std::max({a, decine(H * 0.5 + 120), double(GetSpazioVentilatore(3))});
        len = int(a + b);
        Lunghezza1 = int(RoundTo(a, 0));
        Lunghezza2 = int(RoundTo(b, 0));
        len += int(P);
        // A section longer than 2400 takes one more profile, tested after the first was added. The
        // profiles go into len alone, so Lunghezza1 + Lunghezza2 stays below the returned length.
        if (len > 2400) len += int(P);
        break;
    }
    case 450:
    case 539: {
        const double s = HasSerrandaInterna() ? P + 200 : 0;
        const double r = IsSerrandaPresente(2) ? AltezzaSerranda(2) : 0;
        const double p1 = (ConFiltroRec ? 100 : 0) + s + 200;
        const double p2 = (ConFiltroRecEsp ? 100 : 0) + r + 200;
        Lunghezza1 = int(RoundTo(p1, 0));
        Lunghezza2 = int(RoundTo(p2, 0));
        // Here the wheel's depth lies along the length, between the two side spaces. With P = 50,
        // D = 200 and neither filters nor dampers: 50 + 200 + 200 + 45 + 50 + 200 = 745.
        len = int(P + p1 + D + 45 + P + p2);
        break;
    }
    default:
        break;
    }
    Lunghezza = len;
    return len;
}

int CRecupRotativoSect::GetAltezza() {
    // The custom height returns before Altezza1 and Altezza2 are set, so they keep their earlier
    // values.
    if (Offerta && Offerta->LunghezzeCustom) return int(AltezzaCustom);
    if (!Valida || !Offerta) return -1;
    const COffer& o = *Offerta;
    const double P = GetProfilo(), W = GetPareti();
    const int D = Risultato.rLUNGHEZZA;
    const int disp = GetDisposizione();
    // In these layouts the height comes from the unit's two air sides plus two panel thicknesses,
    // and the wheel plays no part.
    if (GetLineaProdotto() == 2 || disp == 450 || disp == 539) {
        Altezza1 = o.GetAltezza(-1);
        Altezza2 = o.GetAltezza(99);
        return int(2 * W) + Altezza2 + Altezza1;
    }
    if (disp != 449) return 0;
    const double s = HasSerrandaInterna() ? P + 200 : 0;
    const double r = IsSerrandaPresente(2) ? AltezzaSerranda(2) : 0;
    double h = o.GetAltezza(Posizione);
    // Without a usable height from the unit, the second part falls back to a quarter of the
    // wheel's depth or to damper 2, whichever is larger.
    if (h < 1) h = std::max(D * 0.25, r);
    Altezza1 = int(P + (ConFiltroRec ? 100 : 0) + s + 200 + D + 45 + P);
    Altezza2 = int(W + h);
    // Going over the maximum height adds a profile to the first part. Other methods compare the
    // returned total, profile included, with the same maximum.
    if (Altezza1 + Altezza2 > GetAltezzaMax()) Altezza1 += int(P);
    return Altezza1 + Altezza2;
}

// The base answers for a target that is not one of this section's three dampers, and for dampers 2
// and 3 in a vertical unit.
double CRecupRotativoSect::GetAltezzaUtile(CBaseSect* target) const {
    const double base = CRecuperatoreSect::GetAltezzaUtile(target);
    if (!Offerta || !target) return base;
    const bool d1 = target == GetSerranda(1), d2 = target == GetSerranda(2), d3 = target == GetSerranda(3);
    if (!d1 && !d2 && !d3) return base;
    const double P = GetProfilo();
    const int H = Risultato.rALTEZZA;
    if (!IsVerticale()) {
        if (d3) {
            const double banco = ConFiltroRec ? altezzaBanco(FiltroRec) : 0;
            return std::max(AltezzaSerranda(1) + 100, decine(std::max(H * 0.5 - 20 - P, banco)));
        }
        return std::max({AltezzaSerranda(3) + 100, decine(H * 0.5 + 100), double(GetSpazioVentilatore(3))});
    }
    if (!d1) return base;
    // The section's height (slot 82) only reads the section.
    const int Hs = const_cast<CRecupRotativoSect*>(this)->GetAltezza();
    // Within the maximum height, damper 1 gets what is left after three profiles and the base
    // value; above it, the unit's outer height applies.
    if (Hs <= GetAltezzaMax()) return Hs - (3 * P + base);
    return Offerta->GetAltezzaEsterna(-1);
}

// Returns -1 as long as the section fits the maximum height, so a caller must test for it before
// using the value as a measure.
double CRecupRotativoSect::GetAltezzaSpeciale() const {
    if (!Offerta) return -1;
    const int Hs = const_cast<CRecupRotativoSect*>(this)->GetAltezza();
    if (Hs <= GetAltezzaMax()) return -1;
    return Offerta->GetAltezza(99) + GetPareti();
}

double CRecupRotativoSect::GetLunghezzaReale() {
    double L = GetLunghezza();
    // A flat section over 2400 counts as two equal halves: 2600 gives 1300. AdattaGeometria sizes
    // damper spaces from this half.
    if (!IsVerticale() && L > 2400) L *= 0.5;
    return L;
}

double CRecupRotativoSect::GetLarghezzaSpeciale() const {
    if (!Offerta) return -1;
    // Both air flows must equal the unit's exactly to give 0; a difference on either side gives
    // -1.
    return PORTESTERNA == Offerta->GetPortata(99) && PORTESPULSA == Offerta->GetPortata(-1) ? 0 : -1;
}

int CRecupRotativoSect::GetAttributoMaxBatterie() {
    if (!Valida || !Offerta) return 1;
    if (Offerta->DimensioniFisse) return 0;
    // Total wheel height less the unit's base, plus 50: two wheels of 1000 on a base of 1900 give
    // 150.
    return Risultato.rNUMREC * Risultato.rALTEZZA - Offerta->GetBase1(99) + 50;
}

// Damper 3 is paired with FiltroRec and damper 1 with FiltroRecEsp. The bank's height is capped at
// half the section's height, and {0, 0} means no filter faces that damper.
std::array<int, 2> CRecupRotativoSect::GetDimensioniFiltroSerranda(const CBaseSect* serranda) {
    const auto misura = [this](const CFiltriACellaRec& b) {
        const int meta = GetAltezza() / 2;
        return std::array<int, 2>{int(larghezzaBanco(b)), int(std::min(double(meta), altezzaBanco(b)))};
    };
    if (ConFiltroRec && serranda && serranda == GetSerranda(3)) return misura(FiltroRec);
    if (ConFiltroRecEsp && serranda && serranda == GetSerranda(1)) return misura(FiltroRecEsp);
    return {0, 0};
}

// The order of the tests matters: the construction type decides first, then the plane change, then
// the size. Disposition 539 and vertical units skip the length limit and depend on height alone.
short CRecupRotativoSect::GetTipoBasamento() {
    if (!Offerta) return 0;
    if (Offerta->TipoCostruzione == 1) return 2;
    if (Offerta->PosCambioPiano == -1) return 0;
    const bool bassa = GetAltezza() <= GetAltezzaMax();
    if (IsVerticale() || GetDisposizione() == 539) return bassa ? 1 : 0;
    if (GetLunghezza() >= 2400) return 0;
    return bassa ? 1 : 0;
}

// Side 0 is the outdoor side and any other value is taken as the exhaust side. A filter adds its
// drop only when its own flag is set, and -1 marks an invalid section.
double CRecupRotativoSect::GetPerditaCarico(int lato) {
    if (!IsValida()) return -1;
    if (lato == 0)
        return Risultato.rDPESTERNA + (ConFiltroRec ? FinitoOZero(FiltroRec.GetPerditaCarico(0)) : 0);
    return Risultato.rDPESPULSA + (ConFiltroRecEsp ? FinitoOZero(FiltroRecEsp.GetPerditaCarico(lato)) : 0);
}

double CRecupRotativoSect::GetFattoreDisegno() const {
    return GetDisposizione() == 449 ? 1.0 : 4.0;
}

// ---- Formula variables --------------------------------------------------------------------------

double CRecupRotativoSect::GetVariabile(const QString& name) {
    const double P = GetProfilo();
    const int H = Risultato.rALTEZZA, D = Risultato.rLUNGHEZZA;
    // The first space of damper 1, or what the wheel leaves before it in a stacked unit.
    const auto spazio1 = [&] { return IsVerticale() ? P + GetSpazioSxRec() + D : PrimoSpazio(1); };
    const auto jov = [&] { return GetLineaProdotto() == 2 && !Modelli.empty() && POSIZIONE >= 0; };
    if (uguale(name, "REC50")) return Risultato.rRICIRCOLO;
    if (uguale(name, "SPESSREC")) return D;
    if (uguale(name, "ALTRECROT")) return H;
    if (uguale(name, "LENBAC")) return spazio1();
    if (uguale(name, "L2")) {
        const int c = GetSpazioVentilatoreCasing();
        return GetLunghezza() - (P + H / 2 + 20 + c);
    }
    if (uguale(name, "NUMBAC")) {
        if (!Offerta) return 0;
        const int A = Offerta->LarghezzaBacinella, B = Offerta->LarghezzaMaxBacinella;
        const int C = Offerta->LunghezzaMaxBacinella;
        // No drain pans without positive maxima (as the unit's own drain-pan variables).
        if (B <= 0 || C <= 0) return 0;
        // Pans across the width times pans along the length. With A = 2500, B = 1200, a space of
        // 1700 and C = 1500: (2 + 1) * trunc(2.13) = 3 * 2 = 6. The width quotient is an integer
        // division, and the check above keeps both divisors positive.
        return double(A / B + 1) * std::trunc(spazio1() / C + 1);
    }
    if (uguale(name, "SPAZIOSXREC")) return GetSpazioSxRec();
    if (uguale(name, "NUMMODULI")) {
        // One module while the height fits; otherwise the section is split in height, giving 2,
        // and also in length from 2400 up, giving 4.
        if (GetAltezza() <= GetAltezzaMax()) return 1;
        return GetLunghezza() < 2400 ? 2 : 4;
    }
    if (uguale(name, "PORTATAREC")) return jov() ? (Risultato.rPORTATAREC == 50 ? 50 : 100) : 0;
    if (uguale(name, "ALTEZZARECJOV")) return jov() ? Risultato.rALTEZZAREC : 0;
    // Hoval is 2 here, whatever index the selection keeps for it.
    if (uguale(name, "DITTA")) return Ditta == 3 ? 2 : 1;
    return CRecuperatoreSect::GetVariabile(name);
}

// ---- Damper lists ---------------------------------------------------------------------------------

void CRecupRotativoSect::AdattaGeometria(double, double, bool mantieniMargini) {
    if (!Offerta) return;
    COffer& o = *Offerta;
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d2 = GetSerranda(2);
    CSerrandeSect* d3 = GetSerranda(3);
    if (!d1 || !d2 || !d3) return;
    const double P = GetProfilo();
    const int D = Risultato.rLUNGHEZZA;
    // The length split the spaces take.
    const int L = GetLunghezza();
    const auto primoDi = [this](std::vector<double>& v, int n, const char* lista) -> double* {
        if (!v.empty()) return &v.front();
        qCWarning(lcRotativoGeometria, "Rotary wheel %d: damper %d has no %s list; left as it is", Posizione,
                  n, lista);
        return nullptr;
    };
    // Centres a damper in its first space.
    const auto centra = [&](CSerrandeSect* d, int n) {
        infoSerranda& r = d->Serranda;
        if (!primoDi(r.DIMY, n, "space")) return;
        // Called only for its warning; on an empty margin list the loop below does nothing.
        if (r.POSY.empty()) primoDi(r.POSY, n, "margin");
        // Each margin is centred on the first space, not on its own: a space of 870 and a damper
        // of 600 give 135.
        for (double& m : r.POSY)
            m = (r.DIMY.front() - FinitoOZero(r.H)) * 0.5;
    };
    if (!o.Verticale && !o.HasSezioniSopra()) {
        if (IsSerrandaPresente(2)) {
            if (double* s = primoDi(d2->Serranda.DIMY, 2, "space")) *s = o.GetAltezzaEsterna(Posizione);
            if (!mantieniMargini)
                if (double* m = primoDi(d2->Serranda.POSY, 2, "margin")) *m = 100;
        }
        // The test uses the parts without profiles. Parts of 2500 in disposition 449 with P = 50
        // make a length of 2600, so each space becomes 1300 - 50 = 1250, half of 2500.
        const bool lunga = Lunghezza1 + Lunghezza2 > 2400;
        const auto spazi = [&](CSerrandeSect* d, int parte) {
            infoSerranda& r = d->Serranda;
            // Clamping to zero first matters: a negative count cast to size_t would become huge.
            // The list's size then keeps the writes inside it.
            const size_t n = std::min(size_t(std::max(r.NSERR, 0)), r.DIMY.size());
            for (size_t i = 0; i < n; ++i)
                r.DIMY[i] = lunga ? GetLunghezzaReale() - P : parte;
        };
        spazi(d1, Lunghezza1);
        spazi(d3, Lunghezza2);
        // Centring follows the spaces because it reads the values just written.
        if (!mantieniMargini) {
            centra(d3, 3);
            centra(d1, 1);
        }
        return;
    }
    // For vertical units or units with sections above: it sets the first space, then centres the
    // first margin in it, leaving later entries alone.
    const auto spazioCentrato = [&](CSerrandeSect* d, int n, double spazio) {
        infoSerranda& r = d->Serranda;
        double* s = primoDi(r.DIMY, n, "space");
        if (!s) return;
        *s = spazio;
        if (!mantieniMargini)
            if (double* m = primoDi(r.POSY, n, "margin")) *m = (*s - FinitoOZero(r.H)) * 0.5;
    };
    spazioCentrato(d3, 3, o.GetAltezzaEsterna(99));
    // Damper 1 gains a profile only while the section's height is within the maximum and it is not
    // split.
    spazioCentrato(d1, 1, o.GetAltezzaEsterna(-1) + (GetAltezza() <= GetAltezzaMax() ? P : 0));
    // From 2400 up, damper 2 keeps the space and margin it had.
    if (IsSerrandaPresente(2) && L < 2400) {
        if (double* s = primoDi(d2->Serranda.DIMY, 2, "space")) *s = L;
        if (!mantieniMargini)
            if (double* m = primoDi(d2->Serranda.POSY, 2, "margin"))
                *m = P + GetSpazioSxRec() + (D + 45) + P + 100;
    }
}

} // namespace zan
