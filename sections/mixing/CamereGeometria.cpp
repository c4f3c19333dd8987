// The damper box's dampers and geometry: the damper calls of the sizing,
// the length, heights and widths, the placing of the dampers, the door,
// the module split, ranges and base frame. Lengths in mm.
#include "sections/mixing/CamereMiscela.h"

#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcGeometria, "zan.sections.camere.geometria")

// Sizings of one damper calculation before a length that still moves is kept.
constexpr int kMaxDimensionamenti = 4;

// Takes values of the PosizioneSerranda accessory, while isLato41 takes those of PosizioneL.
// Single and two-damper boxes keep their own damper's position in the first; linked boxes and the
// three-damper box use the second.
bool isLato26(int v) {
    return v == opzcam::Lato || v == opzcam::LatoOpposto;
}
bool isLato41(int v) {
    return v == opzcam::LatoL || v == opzcam::LatoOppostoL;
}
// A range test on IdSezione, so it relies on the filter identifiers lying together between these
// two; a null section counts as no filter.
bool isFiltro(const CBaseSect* s) {
    return s && s->IdSezione >= SezFiltroCarbone && s->IdSezione <= SezFiltroAssoluto;
}

// The list entry i, the list grown to hold it.
double& voce(std::vector<double>& v, size_t i) {
    // New entries start at 0. The reference returned holds until the same list grows again, so it
    // should not be kept across another call with a higher index on that list.
    if (v.size() <= i) v.resize(i + 1, 0.0);
    return v[i];
}

// A position that would lie outside the box is kept at its edge.
double nonNegativa(double x, const char* cosa, int posizione) {
    // The finite test comes with the sign test because a NaN or an infinity must not reach the
    // lists either: -12.5 and NaN both give 0, with a warning that names the position.
    if (std::isfinite(x) && x >= 0) return x;
    qCWarning(lcGeometria) << "mixing box at position" << posizione << ":" << cosa << x
                           << "lies outside the box; 0 kept";
    return 0.0;
}

} // namespace

// ---- Unit values at the box ----------------------------------------------------------

double CCamereMiscela::GetLP1() const {
    // Without an offer the limit is 0, so any positive length then counts as longer than a panel.
    // With LimitiPannelliPropri set, the offer's own limit replaces the general one.
    if (!Offerta) return 0;
    return Offerta->LimitiPannelliPropri ? double(Offerta->LunghezzaMaxPannelloPropria)
                                         : Offerta->LunghezzaMaxPannello;
}

double CCamereMiscela::GetLP2() const {
    if (!Offerta) return 0;
    return Offerta->LimitiPannelliPropri ? double(Offerta->LarghezzaMaxPannelloPropria)
                                         : Offerta->LarghezzaMaxPannello;
}

double CCamereMiscela::GetProfilo() const {
    return Offerta ? Offerta->GetProfiloSerie(-1) : 0;
}

bool CCamereMiscela::InProgettazione() const {
    return Offerta && Offerta->ModoEsecutivo;
}

CBaseSect* CCamereMiscela::SezioneDopo(bool saltaGiunzione) const {
    // May return null: without an offer, or where no section follows. With saltaGiunzione a single
    // joint is stepped over, so a joint after a joint would be returned as it is.
    if (!Offerta) return nullptr;
    CBaseSect* s = Offerta->GetSezioneSuccessiva(Posizione, 1);
    if (saltaGiunzione && s && s->IdSezione == SezGiunzione) s = Offerta->GetSezioneSuccessiva(Posizione, 2);
    return s;
}

bool CCamereMiscela::FiltroDopo(bool saltaGiunzione) const {
    // Narrower than isFiltro: just the cell filter counts here, since it is the one that changes
    // the lengths and damper ends of the box.
    const CBaseSect* s = SezioneDopo(saltaGiunzione);
    return s && s->IdSezione == SezFiltroCella;
}

bool CCamereMiscela::IsPiuAltaDelModulo() {
    return GetAltezza() > kAltezzaMaxModulo;
}

// ---- A. Damper calculation ------------------------------------------------------------

void CCamereMiscela::CalcSerrandeCamera(bool pass) {
    if (!Offerta) return;
    // A flow still 0 (the box came before the unit's size) is the unit's
    // now, as the machine change takes it.
    SincronizzaCamere();
    AggiornaPortate(false);
    COffer& o = *Offerta;
    const double P = GetProfilo();
    auto val = [](const CCamereMiscela* c, int id) { return c->GetValoreAccessorio(id); };
    // A damper whose sizes the user fixed (the carrying box's freeze flag)
    // is not sized again: only placed.
    auto calcola = [&](CCamereMiscela* c, int posizione, int tipo, int linea, double q, bool griglia,
                       double offset) {
        // The freeze flag is read from the box passed in, so the own damper and a linked one can
        // be frozen separately. It stops the sizing round, not the one with pass true.
        if (c->SerrandaBloccata && !pass) return;
        CalcSerrande(c, posizione, tipo, linea, q, pass, griglia, 0, offset);
    };
    auto disposizioneTetto = [&](const CCamereMiscela* c) {
        // Layout 3 needs a roof damper, the first position and a base above 2400: a base of 2500
        // gives 3, one of exactly 2400 gives 1.
        const int v = val(c, opzcam::PosizioneSerranda);
        return (Posizione == 1 && (v == opzcam::Sopra || v == opzcam::SopraVecchio) && o.GetBase(1) > 2400)
                   ? 3
                   : 1;
    };
    auto chiamate = [&] {
        // One round of calls. The box's own damper is handled before those of its linked boxes,
        // and a linked box that does not exist is passed over.
        switch (IdSezione) {
        case SezCameraMiscela: {
            Disposizione(Serranda) = disposizioneTetto(this);
            double offset = -1;
            const CBaseSect* dopo = SezioneDopo(true);
            // Ahead of a fan of type 1 or a double one, the damper gets an offset of half the
            // width with walls, less one profile: 1500 wide with a profile of 50 gives 700. In
            // other cases -1 is passed on.
            if (dopo && dopo->IdSezione == SezVentilatore && (dopo->TipoVentilatore == 1 || dopo->IsDoppio()))
                offset = o.GetBaseConPareti(Posizione) * 0.5 - P;
            // A PosCambioPiano of -1 means there is no change of floor, so it has to be ruled out
            // before the positions are compared.
            const int linea = (o.PosCambioPiano != -1 && GetPosizione() < o.PosCambioPiano) ? 2 : 1;
            calcola(this, val(this, opzcam::PosizioneSerranda), val(this, opzcam::ModelloSerranda), linea,
                    Portata, val(this, opzcam::Griglia) == opzcam::GrigliaSi, offset);
            break;
        }
        case SezCameraMiscela2: {
            Disposizione(Serranda) = disposizioneTetto(this);
            calcola(this, val(this, opzcam::PosizioneSerranda), val(this, opzcam::ModelloSerranda), 2,
                    Portata, val(this, opzcam::Griglia) == opzcam::GrigliaSi, -1);
            if (CCamereMiscela* c = Camera2.get()) {
                Disposizione(c->Serranda) = isLato41(val(c, opzcam::PosizioneL)) ? 3 : 1;
                calcola(c, val(c, opzcam::PosizioneL), val(c, opzcam::ModelloSerrandaL), 1, c->Portata,
                        val(c, opzcam::GrigliaL) == opzcam::GrigliaLSi, -1);
            }
            break;
        }
        case SezCameraMiscela3: {
            // A flow of 0 is replaced by the offer's value for this call, without writing it to
            // Portata. Camera2 below gets the same treatment, while Camera3 passes its flow as it
            // stands.
            const double q = Portata != 0 ? Portata : o.GetPortata(-1);
            calcola(this, val(this, opzcam::PosizioneL), val(this, opzcam::ModelloSerrandaL), 4, q,
                    val(this, opzcam::GrigliaL) == opzcam::GrigliaLSi, -1);
            if (CCamereMiscela* c = Camera3.get())
                calcola(c, val(c, opzcam::PosizioneL), val(c, opzcam::ModelloSerrandaL), 1, c->Portata,
                        val(c, opzcam::GrigliaL) == opzcam::GrigliaLSi, -1);
            if (CCamereMiscela* c = Camera2.get()) {
                const double q2 = c->Portata != 0 ? c->Portata : o.GetPortata(-1);
                // Camera2 has no wall position here: -1 is passed, and the damper type comes from
                // the Ricircolo accessory instead of a damper model.
                calcola(c, -1, val(c, opzcam::Ricircolo), 3, q2, false, -1);
            }
            break;
        }
        default:
            break;
        }
    };
    // With pass true the calls run once, without the length loop, so the sizing with pass false
    // has to come first, as CalcManiglie does it.
    if (pass) {
        chiamate();
        return;
    }
    // The sizing reads the box's length (the slot along the box that a
    // damper may take), which the dampers it sizes give: the box is sized
    // again until its length holds, so that one calculation leaves the box
    // as any further one would.
    int lunghezza = GetLunghezza();
    // At least one round and at most kMaxDimensionamenti. A length going 500, 740, 740 ends after
    // the second round; one that still differs after the fourth is logged and kept. GetLunghezza
    // stores its result in Lunghezza, so the next round works from the new length.
    for (int volta = 0;; ++volta) {
        chiamate();
        const int nuova = GetLunghezza();
        if (nuova == lunghezza) break;
        if (volta + 1 == kMaxDimensionamenti) {
            qCWarning(lcGeometria) << "mixing box at position" << Posizione << ": its length moves from"
                                   << lunghezza << "to" << nuova << "at each sizing; the last kept";
            break;
        }
        lunghezza = nuova;
    }
}

// With flag true nothing is calculated and the answer is true, whatever the state of the box.
// Otherwise the dampers are sized first and then taken through the second pass, which is left out
// in executive mode; the result is the validity after all that.
bool CCamereMiscela::CalcManiglie(bool flag) {
    if (flag) return true;
    if (Maniglie || Cerniere) GetCodiceManiglie(AltezzaPorta);
    CalcSerrandeCamera(false);
    if (!InProgettazione()) CalcSerrandeCamera(true);
    return IsValida();
}

// ---- B. Length --------------------------------------------------------------------------

int CCamereMiscela::GetLunghezza() {
    // 1.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    // 2.
    Lunghezza = -1;
    // The field was set to -1 just before, so an invalid box also leaves -1 in Lunghezza for the
    // methods that read it directly. With custom lengths the return above comes earlier and the
    // field keeps its former value.
    if (!Valida || !Offerta) return -1;
    // 3. Product line 2: the length rows of the type.
    if (GetLineaProdotto() == 2) {
        // The type's length is stored before the base class is called, and what the base class
        // returns then replaces it. None of the damper rules below apply to this product line.
        if (const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione)) Lunghezza = cfg->LEN;
        Lunghezza = CBaseSectGrid::GetLunghezza();
        return Lunghezza;
    }
    const COffer& o = *Offerta;
    const double P = GetProfilo(), LP = GetLP1();
    const double Bu = o.GetBase(Posizione), Au = o.GetAltezza(Posizione), AE = o.GetAltezzaEsterna(Posizione);
    const bool filtro = FiltroDopo(false);
    const infoSerranda& s1 = Serranda;
    // H is the damper's measure along the box and goes into the length. B lies across it and is
    // compared with the height for a side damper or with the width for a roof damper.
    const double H = s1.H, W = s1.B, N = s1.NSERR;
    // The start offset comes from the damper's stored lists, so the length depends on an earlier
    // placing as well as on the sizing.
    const double Q1 = Primo(QuoteInizio(s1));
    const int v21 = GetValoreAccessorio(opzcam::ModelloSerranda);
    double L = 0;

    // Dampers not sized yet (a new box, or a flow no damper fits): the
    // length of the type row, which the first sizing reads as its space.
    {
        // A front damper of a single or two-damper box is exempt, as its H does not enter the
        // length. The linked boxes are tested on their own below.
        const bool fronte6 = IdSezione != SezCameraMiscela3 &&
                             GetValoreAccessorio(opzcam::PosizioneSerranda) == opzcam::Fronte;
        // Written as a negated comparison so that a NaN height also counts as not sized.
        bool senza = !fronte6 && !(H > 0);
        if (IdSezione == SezCameraMiscela2 && Camera2 && !(Camera2->Serranda.H > 0)) senza = true;
        if (IdSezione == SezCameraMiscela3 && Camera3 && !(Camera3->Serranda.H > 0)) senza = true;
        // Returns before the panel division profiles are added: the type's length is used bare, or
        // 0 if the catalogue has no row.
        if (senza) {
            const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
            Lunghezza = cfg ? cfg->LEN : 0;
            qCDebug(lcGeometria) << "mixing box at position" << Posizione
                                 << ": dampers not sized, the type's length" << Lunghezza;
            return Lunghezza;
        }
    }

    switch (IdSezione) {
    case SezCameraMiscela: {
        const int v = GetValoreAccessorio(opzcam::PosizioneSerranda);
        // The damper needs 190 beyond its H, or 240 when internal: H 600 gives 790 or 840. The
        // branches below extend or replace this value.
        L = v21 == opzcam::Interna ? H + 240 : H + 190;
        if (isLato26(v)) {
            const bool conFiltro = filtro && v == opzcam::Lato;
            // With a cell filter directly behind a damper on this side, the 190 or 240 becomes
            // 300. A start offset adds itself and a profile; as this happens before the
            // multiplication, it counts once per damper.
            if (conFiltro) {
                L = H + 300;
                if (Q1 > 0) L += P + Q1;
            }
            // The multiplication comes before the 50 so that the clearance is added once for the
            // row: two external dampers of H 600 without filter give 1580, then 1630 if the
            // clearance applies.
            L *= N;
            if ((Au <= 2400 && L < LP && AE > W) || v21 == opzcam::Interna) L += 50;
            // A wall longer than one panel needs a joining profile. With a filter and a start
            // offset the profile has already been counted above.
            if (L > LP && !(conFiltro && Q1 > 0)) L += P;
        } else if (v == opzcam::Sopra) {
            if ((Bu < 2400 && Bu > W) || v21 == opzcam::Interna) L += 50;
        } else {
            // For a damper at the front the H-based length is dropped: between two other sections
            // the box takes 200, at either end of the unit 0, or 200 for an internal damper.
            if (!IsPrimaSezione() && !IsUltimaSezione())
                L = 200;
            else
                L = v21 == opzcam::Interna ? 200 : 0;
        }
        if (filtro && v != opzcam::Fronte) L = std::max(L, 300.0);
        break;
    }
    case SezCameraMiscela2: {
        const int v = GetValoreAccessorio(opzcam::PosizioneSerranda);
        // Without a Camera2 the box stands in for its own linked box, so the reads below never
        // meet a null pointer.
        const CCamereMiscela* c2 = Camera2 ? Camera2.get() : this;
        const int c = c2->GetValoreAccessorio(opzcam::PosizioneL);
        const int c37 = c2->GetValoreAccessorio(opzcam::ModelloSerrandaL);
        const double H2 = c2->Serranda.H, W2 = c2->Serranda.B, N2 = c2->Serranda.NSERR;
        const double Q1c = Primo(QuoteInizio(c2->Serranda));
        // With the own damper at the front, the linked box's damper sets the length. aggiunto50
        // records whether the clearance went in, because the internal case at the end takes it
        // back.
        if (v == opzcam::Fronte) {
            bool aggiunto50 = false;
            bool passo3 = false;
            if (filtro && c == opzcam::LatoL) {
                L = H2 + 300;
                if (Q1c > 0) L += P + Q1c;
                passo3 = true;
            } else {
                // The 240 for an internal linked damper applies when the own one is not internal;
                // if it is, its extra space is added further down.
                L = (c37 == opzcam::InternaL && v21 != opzcam::Interna) ? H2 + 240 : H2 + 190;
                if (c == opzcam::SopraL) {
                    if (Bu < 2400 && Bu > W2 && W2 <= 1500) {
                        L += 50;
                        aggiunto50 = true;
                    } else if (c37 == opzcam::InternaL) {
                        L += 50;
                        aggiunto50 = true;
                    }
                }
                passo3 = isLato41(c);
            }
            if (passo3) {
                L *= N2;
                // The two tests are alternatives, so a side damper that meets both still gets a
                // single 50.
                if (Au <= 2400 && L < LP && AE > W2) {
                    L += 50;
                    aggiunto50 = true;
                } else if (c37 == opzcam::InternaL) {
                    L += 50;
                    aggiunto50 = true;
                }
                if (L > LP && !(filtro && c == opzcam::LatoL && Q1c > 0)) L += P;
            }
            // An internal front damper needs depth of its own, and the 50 is then dropped. With H2
            // 500, a roof position that earns the clearance and both dampers internal: 690, 740
            // with the 50, 980 with the 240, 930 in the end.
            if (v21 == opzcam::Interna && c != opzcam::LatoL) {
                L += (c == opzcam::LatoOppostoL && c37 != opzcam::InternaL) ? 190 : 240;
                if (aggiunto50) L -= 50;
            }
        } else {
            // The own candidate.
            const bool conFiltro = filtro && v == opzcam::Lato;
            // Here both dampers sit in the same stretch of the box. Each gives a candidate length,
            // worked out separately, and the longer one decides.
            if (conFiltro) {
                L = H + 300;
                if (Q1 > 0) L += P + Q1;
            } else {
                L = v21 == opzcam::Interna ? H + 240 : H + 190;
            }
            if (Bu < 2400 && Bu > W && v == opzcam::Sopra) L += 50;
            if (Au <= 2400 && L < LP && isLato26(v)) L += 50;
            if (L > LP && isLato26(v) && !(conFiltro && Q1 > 0)) L += P;
            // Camera2's candidate (the width and the own candidate as written).
            const bool conFiltro2 = filtro && c == opzcam::LatoL;
            double M = 0;
            if (conFiltro2) {
                M = H2 + 300;
                if (Q1c > 0) M += P + Q1c;
            } else {
                // For external dampers the count multiplies H2 alone and the 190 is added once:
                // two of H2 450 give 1090. The internal case does not use the count.
                M = c37 == opzcam::InternaL ? H2 + 240 : N2 * H2 + 190;
            }
            if (Bu < 2400 && Bu > W && c == opzcam::SopraL) M += 50;
            if (Au <= 2400 && L < LP && isLato41(c)) M += 50;
            if (M > LP && isLato41(c) && !(conFiltro2 && Q1c > 0)) M += P;
            // Own candidate 790 and linked candidate 1090 give 1090; two short candidates are
            // lifted to 300.
            L = std::max({L, M, 300.0});
        }
        break;
    }
    case SezCameraMiscela3: {
        const int e = GetValoreAccessorio(opzcam::PosizioneL);
        const int e37 = GetValoreAccessorio(opzcam::ModelloSerrandaL);
        const CCamereMiscela* c3 = Camera3 ? Camera3.get() : this;
        const CCamereMiscela* c2 = Camera2 ? Camera2.get() : this;
        const int oo = c3->GetValoreAccessorio(opzcam::PosizioneL);
        const int o37 = c3->GetValoreAccessorio(opzcam::ModelloSerrandaL);
        const double H3 = c3->Serranda.H, W3 = c3->Serranda.B;
        const double Q1c3 = Primo(QuoteInizio(c3->Serranda));
        // Camera3's candidate, with the filter test given.
        auto candidato3 = [&](bool conFiltro) {
            // The filter matters to Camera3 just for a damper at LatoL. The test is a parameter
            // because the horizontal box looks at the section directly behind, while the stacked
            // one looks past a joint.
            const bool f94 = conFiltro && oo == opzcam::LatoL;
            double M = 0;
            if (f94) {
                M = H3 + 300;
                if (Q1c3 > 0) M += P + Q1c3;
            } else {
                M = o37 == opzcam::InternaL ? H3 + 240 : H3 + 190;
            }
            if (Bu < 2400 && Bu > W3 && oo == opzcam::SopraL) M += 50;
            if (Au <= 2400 && M < LP && isLato41(oo) && AE > W3) M += 50;
            if (M > LP && isLato41(oo) && !(f94 && Q1c3 > 0)) M += P;
            return M;
        };
        // Lying flat, the two chambers follow each other along the unit, so their lengths are
        // added up. In the stacked box they share the length and the largest requirement wins.
        if (!o.Verticale) {
            L = H + 190;
            if (Bu < 2400 && Bu > W && e == opzcam::SopraL) L += 50;
            if (L < LP && isLato41(e) && AE > W) L += 50;
            if (L > LP && isLato41(e)) L += P;
            double M = candidato3(filtro);
            // The minimum of 300 goes to the own part while that is at most 2400, otherwise to
            // Camera3's part.
            if (filtro) {
                if (L <= 2400)
                    L = std::max(L, 300.0);
                else
                    M = std::max(M, 300.0);
            }
            // One profile separates the two parts: 790 and 790 with a profile of 50 give 1630.
            // Above 2400 one more is added, and GetLunghezzaPianoB takes both off again.
            L = L + M + P;
            if (L > 2400) L += P;
        } else {
            const double H2 = c2->Serranda.H;
            // The starting length rests on Camera2's damper, with 80 more if a front damper of the
            // own box or of Camera3 is internal.
            const bool interna229 = (e == opzcam::FronteL && e37 == opzcam::InternaL) ||
                                    (oo == opzcam::FronteL && o37 == opzcam::InternaL);
            L = interna229 ? H2 + 280 : H2 + 200;
            const bool filtroSG = FiltroDopo(true);
            if (e == opzcam::SopraL || isLato41(e)) {
                // The own damper is measured against the height of its own level, not of the whole
                // stack, hence the reference height in place of the outer height used elsewhere.
                const double g = AltezzaRiferimento();
                double M = e37 == opzcam::InternaL ? H + 240 : H + 190;
                if (Bu < 2400 && Bu > W && e == opzcam::SopraL) M += 50;
                if (g <= 2400 && M < LP && isLato41(e) && g > W) M += 50;
                if (M > LP && isLato41(e) && !(filtroSG && e == opzcam::LatoL && Q1 > 0)) M += P;
                L = std::max(L, M);
            }
            if (isLato41(oo)) L = std::max(L, candidato3(filtroSG));
        }
        break;
    }
    default:
        L = 0;
        break;
    }
    // 5.
    if (HasDivisionePannelli(1) != 0) L += P;
    // Tested after the first profile went in, so a box of length 0 stays at 0 with this division
    // alone. With both divisions and a profile of 50 it becomes 100.
    if (L > 0 && HasDivisionePannelli(2) != 0) L += P;
    // 6.
    Lunghezza = std::isfinite(L) ? int(L) : 0;
    // The stored length is cut to whole mm, not rounded: 790.9 gives 790. A result that is not
    // finite is stored as 0.
    return Lunghezza;
}

// The reference height of a stacked three-damper box's own damper.
double CCamereMiscela::AltezzaRiferimento() {
    if (!Offerta) return 0;
    const double P = GetProfilo();
    const int h = GetAltezza();
    // Up to the module limit, the other level's outer height and three profiles come off the full
    // height: 2000 with a profile of 50 and an outer height of 900 leaves 950. A higher stack uses
    // the outer height of its own level directly.
    if (h <= kAltezzaMaxModulo) return h - 2 * P - Offerta->GetAltezzaEsterna(99) - P;
    return Offerta->GetAltezzaEsterna(-1);
}

// ---- Heights and widths ------------------------------------------------------------------

int CCamereMiscela::GetAltezza() {
    // A custom height of 0 counts as not given and falls through to the calculated one.
    if (Offerta && Offerta->LunghezzeCustom && AltezzaCustom > 0) return int(AltezzaCustom);
    // The stacked box spans both levels: clear heights of 900 and 1000 with walls of 50 make 2000.
    if (IdSezione == SezCameraMiscela3 && Offerta && Offerta->Verticale)
        return 2 * Offerta->GetSpessorePareti(-1) + Offerta->GetAltezza(-1) + Offerta->GetAltezza(99);
    return CBaseSectGrid::GetAltezza();
}

double CCamereMiscela::GetLunghezzaReale() {
    // Reads the length as last stored, without recalculating; GetLunghezza must have run before.
    // The same holds for the two plan lengths below.
    const double L = Lunghezza;
    if (IdSezione == SezCameraMiscela3 && L > 2400) return GetLunghezzaPianoA();
    return L;
}

double CCamereMiscela::GetAltezzaSpeciale() const {
    // GetAltezza is not const, so the cast is needed to call the override from this const method.
    auto* self = const_cast<CCamereMiscela*>(this);
    const double h = self->GetAltezza();
    if (IdSezione == SezCameraMiscela3 && Offerta && h > kAltezzaMaxModulo)
        return Offerta->GetAltezza(-1) + Offerta->GetSpessorePareti(-1);
    return h;
}

double CCamereMiscela::GetLarghezzaSpeciale() const {
    // The result is no width in mm but a share or a marker: 0 for an open linked damper or a
    // three-damper box carrying the whole flow, -1 where no share applies, otherwise own flow over
    // supply flow, such as 3000 over 12000 for 0.25.
    if (Camera2 && Camera2->GetValoreAccessorio(opzcam::ModelloSerrandaL) == opzcam::AperturaL) return 0;
    if (!Offerta) return -1;
    if (IdSezione == SezCameraMiscela3) return Portata == Offerta->GetPortata(-1) ? 0 : -1;
    if (IdSezione == SezCameraMiscela2) {
        const double mandata = Offerta->GetPortata(99);
        return mandata > 0 ? Portata / mandata : -1;
    }
    return -1;
}

int CCamereMiscela::GetLunghezzaPianoA() const {
    const int L = Lunghezza;
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    if (IdSezione == SezCameraMiscela3) {
        if (!Offerta || Offerta->Verticale) return L;
        const double P = GetProfilo(), LP = GetLP1();
        const int e = GetValoreAccessorio(opzcam::PosizioneL);
        const double W = Serranda.B, Bu = Offerta->GetBase(Posizione);
        // Works out the own damper's part of the flat three-damper box once more, with the same
        // 190, 50 and profile steps as GetLunghezza. A change to those figures has to be made in
        // both places, since GetLunghezzaPianoB takes what remains.
        double a = Serranda.H + 190;
        if (e == opzcam::SopraL && Bu < 2400 && Bu > W) a += 50;
        if (a < LP && isLato41(e)) a += 50;
        if (a > LP && isLato41(e)) a += P;
        return int(a);
    }
    // A single-damper box is halved for either side, a two-damper box for the opposite side alone.
    // Exactly 2400 stays whole; 2501 gives 1250 by integer division.
    if ((IdSezione == SezCameraMiscela && v26 == opzcam::Lato) ||
        ((IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2) && v26 == opzcam::LatoOpposto))
        return L > 2400 ? L / 2 : L;
    return L;
}

int CCamereMiscela::GetLunghezzaPianoB() const {
    const int L = Lunghezza;
    if (IdSezione == SezCameraMiscela3) {
        if (!Offerta || Offerta->Verticale) return L;
        // Parts of 1300 and 1240 with a profile of 50 make a box of 2640 in GetLunghezza; less
        // 1300 and two profiles, this gives 1240 back.
        return int(L - GetLunghezzaPianoA() - 2 * GetProfilo());
    }
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    if (IdSezione == SezCameraMiscela && isLato26(v26)) return L > 2400 ? L / 2 : L;
    return 0;
}

int CCamereMiscela::GetSpessoreExtra() {
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    const int v41 = GetValoreAccessorio(opzcam::PosizioneL);
    // Accepts a null pointer, so a linked box that does not exist counts as having no roof damper.
    auto sopra41 = [](const CCamereMiscela* c) {
        return c && c->GetValoreAccessorio(opzcam::PosizioneL) == opzcam::SopraL;
    };
    switch (IdSezione) {
    case SezCameraMiscela:
        if (v26 == opzcam::Sopra) return 10;
        break;
    case SezCameraMiscela2:
        if (v26 == opzcam::Sopra || sopra41(Camera2.get())) return 10;
        break;
    case SezCameraMiscela3:
        if (v41 == opzcam::SopraL || sopra41(Camera3.get())) return 10;
        break;
    default:
        break;
    }
    return CBaseSectGrid::GetSpessoreExtra();
}

int CCamereMiscela::GetAttributoMaxBatterie() {
    if (InProgettazione() || !Offerta) return 0;
    const double Bu = Offerta->GetBase(Posizione);
    // Starts at the base itself, so a box with no damper at the front or on the roof shows no
    // excess and ends at 0.
    double valore = Bu;
    auto fronteOTetto26 = [](int v) { return v == opzcam::Fronte || v == opzcam::Sopra || v == 999999; };
    auto fronteOTetto41 = [](int v) { return v == opzcam::FronteL || v == opzcam::SopraL; };
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    const int v41 = GetValoreAccessorio(opzcam::PosizioneL);
    // The wider of the own damper (when at the front or on the roof) and the
    // linked box's front or roof damper, 100 mm more.
    const auto conCollegata = [&](bool propria, const CCamereMiscela* collegata) {
        // -1 marks an own damper that does not count; if the linked one does not count either,
        // valore stays at the base.
        double m = propria ? Serranda.B + 100 : -1;
        if (collegata && fronteOTetto41(collegata->GetValoreAccessorio(opzcam::PosizioneL)))
            m = std::max(m, collegata->Serranda.B + 100);
        if (m >= 0) valore = m;
    };
    switch (IdSezione) {
    case SezCameraMiscela:
        if (fronteOTetto26(v26)) valore = Serranda.B + 100;
        break;
    case SezCameraMiscela2:
        conCollegata(fronteOTetto26(v26), Camera2.get());
        break;
    case SezCameraMiscela3:
        conCollegata(fronteOTetto41(v41), Camera3.get());
        break;
    default:
        break;
    }
    // The comparison also fails for a NaN base, and the finite test keeps an infinite value from
    // being converted to int.
    if (!(Bu < valore) || !std::isfinite(valore)) return 0;
    // Rounds up to the next step of 10, and a whole step still moves on: base 1200 against 1225
    // gives 30, and so does 1220.
    return (int(valore - Bu) / 10) * 10 + 10;
}

// Outside executive mode, a side damper on a box that is too high or too long for one panel brings
// no extra percentage; other cases go to the base class.
int CCamereMiscela::GetPercentualeExtra() const {
    if (IdSezione == SezCameraMiscela && isLato26(GetValoreAccessorio(opzcam::PosizioneSerranda)) &&
        !InProgettazione() && Offerta &&
        (Offerta->GetAltezzaEsterna(Posizione) > 2400 || Lunghezza > GetLP1()))
        return 0;
    return CBaseSectGrid::GetPercentualeExtra();
}

// ---- C. Placing the dampers -------------------------------------------------------------

void CCamereMiscela::AdattaGeometria(double, double, bool k) {
    // With k true the starts and layouts already stored are kept, while ends, side offsets and
    // references are still worked out from them. The length is read as stored, so it must be up to
    // date when this is called.
    if (!Offerta) return;
    const COffer& o = *Offerta;
    const double P = GetProfilo(), LP = GetLP1();
    const double Bu = o.GetBase(Posizione), Au = o.GetAltezza(Posizione), AE = o.GetAltezzaEsterna(Posizione);
    const double BE = o.GetBaseEsterna(Posizione);
    const double Lbox = Lunghezza;
    const bool filtro = FiltroDopo(false);
    auto nn = [&](double x, const char* cosa) { return nonNegativa(x, cosa, Posizione); };
    // Sets the start of damper i unless the offsets are kept.
    auto inizio = [&](infoSerranda& r, size_t i, double x) {
        // Returns the start that is in force, new or kept, so that the ends calculated by the
        // callers follow it. The list grows to hold entry i even when the start is kept.
        if (!k) voce(QuoteInizio(r), i) = nn(x, "damper start");
        return voce(QuoteInizio(r), i);
    };
    auto disposizione = [&](infoSerranda& r, int d) {
        if (!k) Disposizione(r) = d;
    };

    if (GetLineaProdotto() == 2) {
        // Each damper is centred in its free length: the custom one, or the box less two profiles.
        const double Lc = GetLunghezzaCustom() > 0 ? GetLunghezzaCustom() : Lbox - 2 * P;
        if (IdSezione == SezCameraMiscela &&
            GetValoreAccessorio(opzcam::PosizioneSerranda) != opzcam::Fronte) {
            infoSerranda& r = Serranda;
            for (int i = 0; i < r.NSERR; ++i) {
                const size_t j = size_t(i);
                double& qf = voce(QuoteFine(r), j);
                qf = (Lc - r.H) / 2 + r.H;
                // Uses the end before the start is added, which makes it the step from one damper
                // to the next. With Lc 1000, H 600 and a profile of 50, the first runs from 200 to
                // 1000, the second from 1050 to 1850.
                const double t = (P + qf) * i;
                disposizione(r, 3);
                const double s = (Lc - r.H) / 2 + t;
                const double qi = inizio(r, j, s);
                qf = nn(qf + qi, "damper end");
            }
        } else if (IdSezione == SezCameraMiscela2 && Camera2) {
            infoSerranda& r = Camera2->Serranda;
            const double s = (Lc - r.H) / 2;
            const double qi = inizio(r, 0, s);
            voce(QuoteFine(r), 0) = nn((Lc - r.H) / 2 + r.H + qi, "damper end");
        } else if (IdSezione == SezCameraMiscela3 && !o.Verticale && Camera3) {
            infoSerranda& r = Serranda;
            infoSerranda& r3 = Camera3->Serranda;
            // The space left by both dampers and the profile is split into four equal gaps, one on
            // each side of each damper: 1500 with two of H 600 and a profile of 50 gives 62.5.
            const double t = (Lc - r.H - r3.H - P) / 4;
            inizio(r, 0, t);
            voce(QuoteFine(r), 0) = nn(r.H + 2 * t, "damper end");
            voce(QuoteFine(r3), 0) = nn(voce(QuoteInizio(r3), 0) + r3.H, "damper end");
            inizio(r3, 0, t);
        }
        LimitaQuote();
        return;
    }

    switch (IdSezione) {
    case SezCameraMiscela: {
        const int v = GetValoreAccessorio(opzcam::PosizioneSerranda);
        if (v == opzcam::Fronte) break;
        infoSerranda& r = Serranda;
        const double H = r.H, W = r.B;
        const bool lato = isLato26(v);
        for (int i = 0; i < r.NSERR; ++i) {
            const size_t j = size_t(i);
            double fine = H + 190;
            if (filtro && v == opzcam::Lato)
                fine = (Au <= 2400 && Lbox < LP && AE > W) ? H + 50 + P + 300 : H + 300;
            // Dampers in a row repeat at their own space plus one profile. For H 600 without
            // filter, with the clearance and a profile of 50: the first runs from 50 to 840, the
            // second from 890 to 1680.
            double off = (fine + P) * i;
            if (lato) {
                if (AE > W && Au <= 2400 && Lbox < LP) off += 50;
            } else {
                disposizione(r, 3);
                if (BE > W && Bu < 2400 && Bu > W) off += 50;
            }
            const double qi = inizio(r, j, off);
            voce(QuoteFine(r), j) = fine + qi;
            if (lato) {
                disposizione(r, 1);
                // Centres the damper across the wall: height 1500 and B 900 leave 300 on each
                // side. A damper broader than the wall would give a negative offset, which nn
                // turns into 0.
                voce(QuoteLaterali(r), j) = nn((AE - W) / 2, "side offset");
                voce(QuoteRiferimento(r), j) = AE;
            }
        }
        break;
    }
    case SezCameraMiscela2: {
        const int v = GetValoreAccessorio(opzcam::PosizioneSerranda);
        const int v21 = GetValoreAccessorio(opzcam::ModelloSerranda);
        if (v != opzcam::Fronte) {
            infoSerranda& r = Serranda;
            const double H = r.H, W = r.B;
            const double fine = (filtro && v == opzcam::Lato) ? H + 300 : H + 190;
            double e = 0;
            if (isLato26(v)) {
                if (AE > W && Au <= 2400 && Lbox < LP) e = 50;
            } else if (Bu < 2400 && Bu > W) {
                e = 50;
            }
            const double qi = inizio(r, 0, e);
            voce(QuoteFine(r), 0) = fine + qi;
            if (isLato26(v)) {
                voce(QuoteLaterali(r), 0) = nn((AE - W) / 2, "side offset");
                disposizione(r, 1);
            }
        }
        if (Camera2) {
            infoSerranda& r = Camera2->Serranda;
            const double H2 = r.H, W2 = r.B;
            const int c = Camera2->GetValoreAccessorio(opzcam::PosizioneL);
            double fine = 0;
            if (filtro)
                fine = c == opzcam::LatoL ? H2 + 300 : H2 + 190;
            else
                fine = IsFineModulo() ? Lbox : H2 + 190;
            // At the front, the damper's H is measured up the wall: it is centred in the outer
            // height, and the end holds that height, not a place along the box.
            if (c == opzcam::FronteL) {
                voce(QuoteFine(r), 0) = AE;
                disposizione(r, 1);
                inizio(r, 0, (AE - H2) / 2);
            } else {
                double e = 0;
                if (isLato41(c)) {
                    if (W2 < AE && Au <= 2400 && Lbox < LP) e = 50;
                    voce(QuoteLaterali(r), 0) = nn((AE - W2) / 2, "side offset");
                    disposizione(r, 1);
                } else if (Bu <= 2399 && W2 < Bu && W2 <= 1500) {
                    e = 50;
                }
                // An internal own damper replaces the clearance instead of adding to it, so the
                // linked damper starts at 190 and not at 240.
                if (v21 == opzcam::Interna) e = 190;
                const double qi = inizio(r, 0, e);
                voce(QuoteFine(r), 0) = fine + qi;
            }
        }
        break;
    }
    case SezCameraMiscela3: {
        infoSerranda& r = Serranda;
        const double H = r.H, W = r.B;
        const int e41 = GetValoreAccessorio(opzcam::PosizioneL);
        CCamereMiscela* c3 = Camera3.get();
        if (o.Verticale) {
            // A stack above the module limit has separate heights per level, so the own damper is
            // measured against its level's values instead of those at this position.
            const bool alta = IsPiuAltaDelModulo();
            const double AEh = alta ? o.GetAltezzaEsterna(-1) : AE;
            const double Auh = alta ? o.GetAltezza(-1) : Au;
            double m = 0;
            if (c3) {
                const infoSerranda& r3 = c3->Serranda;
                const int oo = c3->GetValoreAccessorio(opzcam::PosizioneL);
                double w = (FiltroDopo(true) && oo == opzcam::LatoL) ? r3.H + 300 : r3.H + 190;
                if (w < LP && r3.B < AE) w += 50;
                m = w;
            }
            double cc = H + 190;
            if (cc < LP && W < AEh) cc += 50;
            if (cc > LP) cc += P;
            // m is the larger space of the two levels and becomes the common end for side dampers
            // above and below: 740 for Camera3 and 840 for the own damper give 840 for both,
            // before the clearance.
            m = std::max(m, cc);
            if (c3) {
                infoSerranda& r3 = c3->Serranda;
                const int oo = c3->GetValoreAccessorio(opzcam::PosizioneL);
                if (isLato41(oo)) {
                    voce(QuoteRiferimento(r3), 0) = AE;
                    const double d = (AE <= 2400 && r3.B < AE && Au <= 2400 && m < LP) ? 50 : 0;
                    voce(QuoteFine(r3), 0) = m + d;
                    c3->ImpostaInizio(k, d);
                    voce(QuoteLaterali(r3), 0) = nn((AE - r3.B) / 2, "side offset");
                    if (!k) Disposizione(r3) = 1;
                } else {
                    voce(QuoteFine(r3), 0) = AE;
                    if (!k) Disposizione(r3) = 1;
                    c3->ImpostaInizio(k, (AE - r3.H) / 2);
                }
            }
            const double g = AltezzaRiferimento();
            if (e41 == opzcam::FronteL) {
                // The front damper is centred in its own level: a reference height of 950 and H
                // 500 give a start of 225.
                voce(QuoteFine(r), 0) = g;
                disposizione(r, 1);
                inizio(r, 0, (g - H) / 2);
            } else if (isLato41(e41)) {
                voce(QuoteRiferimento(r), 0) = g;
                const double d = (AEh <= 2400 && W < AEh && Auh <= 2400 && m < LP) ? 50 : 0;
                voce(QuoteFine(r), 0) = m + d;
                inizio(r, 0, d);
                voce(QuoteLaterali(r), 0) = nn((AEh - W) / 2, "side offset");
                disposizione(r, 1);
            } else {
                const double d = (Bu < 2400 && W < Bu) ? 50 : 0;
                voce(QuoteFine(r), 0) = H + 190 + d;
                disposizione(r, 3);
                inizio(r, 0, d);
            }
        } else {
            if (isLato41(e41)) {
                double qf = H + 190;
                const double w = (qf < LP && W < AE) ? qf + 50 : qf;
                double d = (AE <= 2400 && W < AE && w < LP) ? 50 : 0;
                // A box that is not first looks at the section before it, or one further back if
                // that has no length and the position allows it. If the section found is no joint
                // and has no panel division on side 2, the start moves on by one profile.
                if (Posizione != 1) {
                    CBaseSect* prima = o.GetSezionePrecedente(Posizione, 1);
                    if (prima && prima->GetLunghezza() == 0 && Posizione >= 3)
                        prima = o.GetSezionePrecedente(Posizione, 2);
                    if (prima && !COffer::IsGiunzione(prima) && prima->HasDivisionePannelli(2) == 0) d += P;
                }
                const double qi = inizio(r, 0, d);
                qf += qi;
                voce(QuoteFine(r), 0) = qf;
                voce(QuoteLaterali(r), 0) = nn((AE - W) / 2, "side offset");
                disposizione(r, 1);
            } else {
                const double d = (Bu <= 2399 && W < Bu) ? 50 : 0;
                const double qi = inizio(r, 0, d);
                voce(QuoteFine(r), 0) = H + qi + 190;
            }
            if (c3) {
                infoSerranda& r3 = c3->Serranda;
                const int oo = c3->GetValoreAccessorio(opzcam::PosizioneL);
                const double H3 = r3.H, W3 = r3.B;
                if (isLato41(oo)) {
                    double qf = (filtro && oo == opzcam::LatoL) ? H3 + 300 : H3 + 190;
                    const double a = (qf < LP && W3 < AE) ? qf + 50 : qf;
                    const double d = (AE <= 2400 && W3 < AE && a < LP) ? 50 : 0;
                    c3->ImpostaInizio(k, d);
                    // Read after ImpostaInizio, so the end follows the start actually stored,
                    // whether it was just set or kept from before.
                    qf += Primo(QuoteInizio(r3));
                    voce(QuoteFine(r3), 0) = qf;
                    voce(QuoteLaterali(r3), 0) = nn((AE - W3) / 2, "side offset");
                    if (!k) Disposizione(r3) = 1;
                } else {
                    double qf = H3 + 190;
                    if (Bu < 2400 && W3 < Bu) qf += 50;
                    voce(QuoteFine(r3), 0) = qf;
                    // In a box longer than 2400 the start is 190 whatever the width; the clearance
                    // of 50 is considered in shorter ones.
                    const double qi = Lbox > 2400 ? 190 : (Bu <= 2399 && W3 < Bu) ? 50 : 0;
                    c3->ImpostaInizio(k, qi);
                }
            }
        }
        break;
    }
    default:
        break;
    }
    LimitaQuote();
}

void CCamereMiscela::LimitaQuote() {
    // A damper that the sizing placed partly outside its wall or box keeps
    // its lists at the edge: no position below 0 is stored.
    for (CCamereMiscela* c : {this, Camera2.get(), Camera3.get()}) {
        if (!c) continue;
        // Several ends above are stored without passing through nn, so this sweep over all four
        // lists of each box is what catches a negative or non-finite one. It can lift a value to 0
        // but does not shorten one that reaches too far.
        infoSerranda& r = c->Serranda;
        for (std::vector<double>* v : {&r.POSX, &r.POSY, &r.DIMX, &r.DIMY})
            for (double& x : *v)
                if (!(std::isfinite(x) && x >= 0)) x = nonNegativa(x, "damper position", Posizione);
    }
}

void CCamereMiscela::ImpostaInizio(bool k, double x) {
    // The counterpart of inizio for a linked box, entry 0 alone. With k true the list is merely
    // grown, so that a later read finds an entry.
    if (!k)
        voce(QuoteInizio(Serranda), 0) = nonNegativa(x, "damper start", Posizione);
    else
        voce(QuoteInizio(Serranda), 0);
}

// ---- D. Door ----------------------------------------------------------------------------

bool CCamereMiscela::IsPortaRichiesta(bool) {
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    // A QuotaCustom other than 0 means that the door is worked out here. The method then also
    // writes LarghezzaPorta, so asking whether a door is needed changes the box.
    const bool automatica = QuotaCustom != 0;
    // 1.
    if (IdSezione == SezCameraMiscela2 || IdSezione == SezCameraMiscela3 ||
        (IdSezione == SezCameraMiscela && v26 == opzcam::Sopra)) {
        // These boxes get a door just when a filter follows, possibly behind a joint. Without one
        // the width is cleared even if the door is not automatic, unlike in the front case below.
        if (!isFiltro(SezioneDopo(true))) {
            LarghezzaPorta = 0;
            return false;
        }
    }
    // 2.
    if (IdSezione == SezCameraMiscela && v26 == opzcam::Fronte) {
        if (automatica) LarghezzaPorta = 0;
        return false;
    }
    // 3.
    if (!automatica) return true;
    if (!Offerta) return true;
    const double P = GetProfilo();
    // 4.
    double porta = 0;
    if (IdSezione == SezCameraMiscela3 && !Offerta->Verticale) {
        // In the flat three-damper box the door's width is the end of Camera3's damper, or 0
        // without that box.
        porta = Camera3 ? Primo(QuoteFine(Camera3->Serranda)) : 0;
    } else {
        porta = Offerta->LunghezzeCustom ? LunghezzaCustom : Lunghezza;
        // A length not yet calculated, or 0, is worked out now. The profiles of the panel
        // divisions then come off, as they are part of the length but not of the opening.
        if (porta <= 0) porta = GetLunghezza();
        if (HasDivisionePannelli(1) != 0) porta -= P;
        if (HasDivisionePannelli(2) != 0 && Lunghezza > 0) porta -= P;
        const CBaseSect* dopo = SezioneDopo(IdSezione == SezCameraMiscela3);
        const bool filtroCorto =
            dopo && dopo->IdSezione == SezFiltroCella && const_cast<CBaseSect*>(dopo)->GetLunghezza() <= P;
        // A filter no longer than a profile lets a wide opening be split in two leaves: 1250 with
        // a profile of 50 gives 600, while 1040 stays whole.
        if (filtroCorto && porta > 1040) porta = (porta - P) / 2;
    }
    // 5.
    const CBaseSect* dopo = SezioneDopo(IdSezione == SezCameraMiscela3);
    const bool filtroCorto =
        dopo && dopo->IdSezione == SezFiltroCella && const_cast<CBaseSect*>(dopo)->GetLunghezza() <= P;
    // These cases override the width found so far: 300 beside a short filter with a damper at that
    // side, 0 for a side damper without such a filter. A width of 0 still lets the method return
    // true.
    if (IdSezione == SezCameraMiscela3) {
        if (filtroCorto && Camera3 && Camera3->GetValoreAccessorio(opzcam::PosizioneL) == opzcam::LatoL)
            porta = 300;
    } else if (filtroCorto) {
        if (v26 == opzcam::Lato ||
            (Camera2 && Camera2->GetValoreAccessorio(opzcam::PosizioneL) == opzcam::LatoL))
            porta = 300;
    } else if (v26 == opzcam::Lato) {
        porta = 0;
    }
    LarghezzaPorta = std::isfinite(porta) ? std::max(0.0, porta) : 0.0;
    // 6.
    return true;
}

double CCamereMiscela::GetQuotaPorta(infoPannelliSezione* module) {
    if (QuotaCustom == 0) return QuotaPorta;
    // The question is asked first because it also brings LarghezzaPorta up to date; a box without
    // a door, module or offer leaves the answer to the base class.
    if (!IsPortaRichiesta(true) || !module || !Offerta) return CBaseSectGrid::GetQuotaPorta(module);
    const double P = GetProfilo();
    // The door is set against the far end of the box: section start 1000, profile 50, length 800
    // and a door of 600 give 1250. In module part 1 the length comes off again, leaving 450.
    double q = module->InizioSezione + P + Lunghezza - GetLunghezzaPorta(module);
    if (ParteModulo(module) == 1) {
        q -= Lunghezza;
    } else {
        if (HasDivisionePannelli(1) != 0) q -= P;
        if (HasDivisionePannelli(2) != 0 && Lunghezza > 0) q -= P;
    }
    QuotaPorta = std::isfinite(q) ? q : 0.0;
    return QuotaPorta;
}

// ---- E. Module split, ranges and base frame ---------------------------------------------

bool CCamereMiscela::CanSplitModulo(double x, int r) {
    if (GetLineaProdotto() == 2 || !Offerta) return CBaseSectGrid::CanSplitModulo(x, r);
    const COffer& o = *Offerta;
    const double limite = GetLunghezzaMaxModulo();
    // The own position used as index yields the section after this one, hence the test for the
    // last section first.
    CBaseSect* dopo = IsUltimaSezione() ? nullptr : o.GetSezione(GetPosizione());
    if (dopo) {
        if (COffer::IsUmidificatore(dopo)) {
            // Before a humidifier a split is refused unless r is 10. With r 10 a length over the
            // limit is accepted at once; a shorter one goes on to the rules below.
            if (r != 10) return false;
            if (x > limite) return true;
        }
        if (dopo->IdSezione == SezFiltroCella) {
            // The box stays joined to a cell filter behind it, because its length and damper ends
            // are calculated with that filter. A single box with a front damper does not depend on
            // it and goes on to the general rules.
            const bool fronte6 = IdSezione == SezCameraMiscela &&
                                 GetValoreAccessorio(opzcam::PosizioneSerranda) != opzcam::Fronte;
            if (fronte6 || IdSezione == SezCameraMiscela2 || IdSezione == SezCameraMiscela3) return false;
        }
    }
    const bool seguente = dopo && !COffer::IsGiunzione(dopo);
    const bool seguenteNonFiltro = seguente && dopo->IdSezione != SezFiltroCella;
    if (IdSezione == SezCameraMiscela3) {
        // A stacked box may be split before any following section that is not a joint, whatever
        // its length; a cell filter has already returned above. The flat box must also exceed the
        // limit.
        if ((o.Verticale && seguente) || (x > limite && seguenteNonFiltro)) return true;
    } else if (IdSezione == SezCameraMiscela2) {
        if (x > limite && seguenteNonFiltro) return true;
    }
    return CBaseSectGrid::CanSplitModulo(x, r);
}

void CCamereMiscela::GetRangeModulo(ModuleRange& out, int mode, int side) {
    // The base class fills the whole range first; what follows changes just attacco, so this call
    // has to stay ahead.
    CBaseSectGrid::GetRangeModulo(out, mode, side);
    if (!Offerta) return;
    const double P = GetProfilo();
    if (IdSezione == SezCameraMiscela3) {
        if (mode == 0) {
            // In the stacked box the opening that counts for mode 0 is that of Camera3, if there
            // is one. Its start offset is taken off unless the box comes first.
            const CCamereMiscela* esterna = (Offerta->Verticale && Camera3) ? Camera3.get() : this;
            out.attacco = esterna->Serranda.apertura[0];
            if (Posizione != 1) out.attacco -= Primo(QuoteInizio(esterna->Serranda));
        } else if (mode == 1) {
            const double extra = GetLineaProdotto() == 2 ? Primo(QuoteInizio(Serranda)) : 190;
            // An opening value of 500 with a profile of 50 gives 740, or 790 from a length of 2400
            // on, where two profiles count.
            out.attacco = Serranda.apertura[1] + extra + (Lunghezza >= 2400 ? 2 * P : P);
        }
    } else if (mode == 0 && (IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2)) {
        // At the start of a module the base value is moved by one profile; elsewhere it is
        // replaced by the damper's opening less 50.
        if (IsInizioModulo())
            out.attacco += P;
        else
            out.attacco = Serranda.apertura[0] - 50;
    }
}

void CCamereMiscela::GetPuntoAttacco(AttachPoint& out, int n) {
    // Cleared first, so a box or an n that no branch covers hands back a default point instead of
    // the caller's old values.
    out = AttachPoint();
    const int v26 = GetValoreAccessorio(opzcam::PosizioneSerranda);
    const double qi = Primo(QuoteInizio(Serranda));
    if ((IdSezione == SezCameraMiscela && (v26 == opzcam::Sopra || isLato26(v26))) ||
        (IdSezione == SezCameraMiscela2 && v26 == opzcam::Sopra)) {
        out.valore = Serranda.apertura[1];
        // Measured from the far end of the box: length 840, H 600 and a start of 50 leave 190.
        out.coordinata = Lunghezza - Serranda.H - qi;
    } else if (IdSezione == SezCameraMiscela3 && GetValoreAccessorio(opzcam::PosizioneL) == opzcam::SopraL) {
        if (n == 1) {
            out.valore = Serranda.apertura[1];
            out.coordinata = qi;
        } else if (n == 0) {
            out.valore = GetQuotaAttacchi();
            out.coordinata = qi + (Offerta ? Offerta->GetProfiloSerieUnita() : 0);
        }
    }
}

short CCamereMiscela::GetTipoBasamento() {
    if (!Offerta) return 0;
    // The order matters: this construction type decides before anything else, and a unit without a
    // change of floor gets 0 before the box is looked at.
    if (Offerta->TipoCostruzione == 1) return 2;
    if (Offerta->PosCambioPiano == -1) return 0;
    // Type 1 is for a three-damper box in a unit on two levels, as long as it is shorter than 2400
    // and within the module height; one of exactly 2400 gets 0.
    if (IdSezione == SezCameraMiscela3 && (Offerta->Verticale || Offerta->HasSezioniSopra()) &&
        Lunghezza < 2400 && GetAltezza() <= kAltezzaMaxModulo)
        return 1;
    return 0;
}

} // namespace zan
