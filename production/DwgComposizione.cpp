// The composition of the unit drawing: the views of the unit from its
// transport modules, the two air lines aligned, the plan below the
// elevation of the full drawing.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

constexpr double kPi = std::numbers::pi;

// Whether a 1-based section position of a module is the offer's 0-based position.
bool Pos(short posizioneModulo, int posizioneOfferta) {
    // A negative offer position stands for none; without the first test, -1 would match a module
    // position of 0. Otherwise module position 3 matches offer position 2.
    return posizioneOfferta >= 0 && posizioneModulo == posizioneOfferta + 1;
}

// True for section types 8, 22 and 23; a null section gives false, so callers may pass a failed
// lookup.
bool IsMiscelaORecuperatore(const CBaseSect* s) {
    if (!s) return false;
    const int t = s->GetTipo();
    return t == 8 || t == 22 || t == 23;
}

} // namespace

// With swapped views 1 trades with 4 and 3 with 5, while the end views 0 and 2 stay. Applying it
// twice gives the first view back.
int CDisegnoProduzione::VistaScambiata(const COffer& o, int vista) {
    if (!o.VisteScambiate) return vista;
    switch (vista) {
    case 1:
        return 4;
    case 4:
        return 1;
    case 3:
        return 5;
    case 5:
        return 3;
    default:
        return vista;
    }
}

// Reports the step to the observer, when one is set, and then draws the frame. The observer
// receives y without the view's shift dy. The offer must exist and the module index be in range,
// as DrawUnitView sees to.
void CDisegnoProduzione::TelaioComposizione(int modulo, double da, double a, double h, double y, int vista,
                                            bool soloTelaio, bool senzaOmega, double dx, double dy) {
    COffer* o = Offerta();
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (m_osservaComposizione) {
        PassoComposizione p;
        p.cosa = 'F';
        p.modulo = modulo;
        p.vista = vista;
        p.a = da;
        p.b = a;
        p.h = h;
        p.y = y;
        p.soloTelaio = soloTelaio;
        p.senzaOmega = senzaOmega;
        m_osservaComposizione(p);
    }
    // The frame (with the module's drawing records, dimensions and
    // openings) moves with the view's y shift, as its faces and blocks do:
    // the plan below the elevation of the full drawing.
    DrawModuleFrame(a, h, da, m, y + dy, vista, false, soloTelaio, senzaOmega, false, dx, dy);
}

// Draws one face of a module, after reporting it. In a 'P' record the field h carries the angle,
// not a height. Here y stays unshifted, since dy is handed on separately.
void CDisegnoProduzione::FacciaComposizione(int modulo, int faccia, int passata, double x0, double angolo,
                                            double y, int vista, double dx, double dy) {
    COffer* o = Offerta();
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (m_osservaComposizione) {
        PassoComposizione p;
        p.cosa = 'P';
        p.modulo = modulo;
        p.vista = vista;
        p.faccia = faccia;
        p.passata = passata;
        p.a = x0;
        p.h = angolo;
        p.y = y;
        m_osservaComposizione(p);
    }
    DrawPannelliParete(faccia, static_cast<unsigned char>(passata), x0, m, angolo, y, vista, dx, dy);
}

// Unlike the frame and the faces, y must already contain dy here: InsertStructureBlocks is given
// no shift of its own.
void CDisegnoProduzione::BlocchiComposizione(int modulo, double da, double a, double y, int vista) {
    if (m_osservaComposizione) {
        PassoComposizione p;
        p.cosa = 'B';
        p.modulo = modulo;
        p.vista = vista;
        p.a = da;
        p.b = a;
        p.y = y;
        m_osservaComposizione(p);
    }
    InsertStructureBlocks(da, a, y, 0, vista);
}

// Draws one view of the whole unit with its dimensions and, for the plans 4 and 5, the two
// captions. The order matters: module sizes first, then the line offsets that depend on them, then
// the view. The result is 4 with or without an offer.
int CDisegnoProduzione::DrawUnit(int vista, double x, double y) {
    COffer* o = Offerta();
    if (!o) return 4;
    GetLineOffsets();
    // The stored module sizes, when in use, replace the module list's.
    if (o->UsaModuliMemorizzati)
        for (size_t i = 0; i < o->Moduli.size() && i < o->ModuliMemorizzati.size(); ++i) {
            // Written into the offer's own module list, so the sizes remain in force after the
            // drawing. When the lists differ in length, the extra entries are left alone.
            infoPannelliSezione& m = o->Moduli[i];
            const infoPannelliSezione& c = o->ModuliMemorizzati[i];
            m.LunghezzaInterna = c.LunghezzaInterna;
            m.PosX = c.PosX;
            m.PosZ = c.PosZ;
            m.PosY = c.PosY;
        }
    // Rectangles left by an earlier drawing are cleared before the view is drawn.
    for (int i = 0; i < o->GetNumSezioni(); ++i)
        if (CBaseSect* s = o->GetSezione(i)) s->RettangoloProduzione = {};
    // Worked out after the stored sizes are in place, as the offsets are sums of module lengths.
    auto [primo, secondo] = GetLineOffsets();
    const double P = o->GetProfiloSerie(-1);
    // For a vertical unit with a return section GetLineOffsets gives 0, so the second offset
    // becomes the section's length plus two profiles: 800 long with a profile of 50 gives 900.
    if (o->Verticale && o->AltezzaMacchina < o->AltezzaMaxMonoblocco && o->PosRipresa >= 0)
        if (CBaseSect* s = o->GetSezione(o->PosRipresa)) secondo = s->GetLunghezza() + secondo + 2 * P;
    m_dOrigineX = primo;
    m_dOrigineY = secondo;
    o->VistaCorrente = short(vista);
    // The module base height goes in as y0, and y twice: as the origin of the base-frame profiles
    // and as the shift dy.
    DrawUnitView(vista, o->AltezzaBaseModuli, false, y, x, y);
    QuotaVista(x, y, short(vista));
    if (vista == 4 || vista == 5) {
        // The captions of the plan, their right ends on X 0.
        auto didascalia = [&](int testo, double yt) {
            // Drawn from X 0 and then moved left by its own width, which is known once the text
            // exists. It is selected for the move and deselected after, so that the next caption
            // moves alone.
            CadGraphic* g = AddTesto(0, yt, 0, 0, 0, 0, theTextTable.Text(testo), 100);
            g->Select(true);
            // An empty text (no language table) has no width to move by.
            if (const auto box = g->Extents()) MoveSelection(-box->width(), 0);
            g->Select(false);
        };
        // The captions stand 150 outside the plan on either side. trunc drops the fraction towards
        // zero: -1350.7 becomes -1350.
        didascalia(155270, std::trunc(y - 150));
        didascalia(155280, std::trunc(y + o->GetBaseConPareti(99) + 150));
    }
    return 4;
}

// Works out how far the first and the second air line are moved along the unit so that they line
// up. It compares the lengths of the two decks, corrected by the sections before the return
// section. At most one of the two results differs from 0, and without an offer both are 0.
std::pair<double, double> CDisegnoProduzione::GetLineOffsets() {
    COffer* o = Offerta();
    if (!o) return {0, 0};
    const double P = o->GetProfiloSerie(-1);
    const double E2 = 2 * P;
    CBaseSect* S = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
    // The technical-compartment modules at the end of the list do not belong to either line.
    const int n = int(o->Moduli.size()) - o->GetNumModuliVanoTecnico();
    // 1. The first line's lengths before the split, on top and below.
    double top = 0, resto = 0, L = 0;
    if (!o->Verticale && S) {
        for (int i = 0; i < o->PosRipresa; ++i) {
            CBaseSect* s = o->GetSezione(i);
            if (!s) continue;
            (s->OnTop ? top : resto) += s->GetLunghezza();
        }
        L = S->GetLunghezza();
        // With neither kind of upper section present, the length of the first upper module takes
        // part: L becomes the mean of the two. A module of 1000 and a section of 800 give 1000 -
        // 100 = 900.
        if (o->GetPrimaSopraMandata() == -1 && o->GetUltimaSopraRipresa() == -1)
            for (int i = 0; i < n; ++i)
                if (o->Moduli[size_t(i)].OnTopModulo) {
                    const double lm = o->Moduli[size_t(i)].LunghezzaInterna;
                    L = lm - (lm - L) / 2;
                    break;
                }
    }
    // 2. The lengths of the two decks' modules.
    double primaSomma = 0, secondaSomma = 0;
    const infoPannelliSezione* fermo = nullptr;
    for (int i = 0; i < n; ++i) {
        const infoPannelliSezione& m = o->Moduli[size_t(i)];
        // The sums stop at the module holding the return section or, when HasRipresa() is true, at
        // the first lower module. What follows is not counted.
        if (m.ConSezioneRipresa || (!m.OnTopModulo && o->HasRipresa())) {
            fermo = &m;
            break;
        }
        // The lower module that starts with the superposed section is left out of the first deck's
        // length.
        if (!m.OnTopModulo && o->Sovrapposta && Pos(m.PrimaPos, o->PosSovrapposta)) continue;
        double& somma = m.OnTopModulo ? secondaSomma : primaSomma;
        // Two profiles stand between neighbouring modules and none before the first: 1000 and 1500
        // with a profile of 50 make 2600, and 2700 once the outer profiles are added in step 3.
        if (somma > 0) somma += 2 * P;
        somma += m.LunghezzaInterna;
    }
    // Takes the length of the module that stopped the loop off the first deck, although the loop
    // had not added it.
    if (fermo && o->HasRipresa()) primaSomma -= fermo->LunghezzaInterna;
    // 3.
    primaSomma += E2;
    // From here a deck without modules measures exactly E2, which is what the comparisons below
    // test for.
    secondaSomma += E2;
    double o1 = 0, o2 = 0;
    if (S) {
        // 4.
        if (o->Verticale) return {0, 0};
        if (secondaSomma == E2 || secondaSomma < primaSomma) {
            if (primaSomma > E2) {
                // The second line moves by the first deck's length less the upper sections before
                // the return section: 2700 - 600 = 2100. When the test below holds, L and two
                // profiles are added: with L 800 and E2 100 that makes 3000.
                o2 = primaSomma - top;
                const bool primaSenzaSopra =
                    o->GetPrimaSopraRipresa() == -1 && o->GetUltimaSopraRipresa() == -1;
                if (primaSenzaSopra && o->AltezzaMaxMonoblocco >= o->AltezzaMacchina) o2 += L + E2;
            } else {
                // With no length in the first deck, the section lengths from step 1 are used
                // instead of the module sums.
                o2 = resto != 0 || top != 0 ? resto - L - top : 0;
            }
            o1 = 0;
        } else if (secondaSomma > E2) {
            // Here the upper deck is at least as long, so the first line is the one that moves.
            o1 = secondaSomma - resto;
            if (o->HasRipresa()) o1 -= E2 + L;
            // With sections both below and above on the return side, this replaces the value just
            // worked out, the HasRipresa() correction included.
            if (o->HasSezioniSopra() && o->GetPrimaSottoRipresa() != -1 && o->GetPrimaSopraRipresa() != -1)
                o1 = resto - secondaSomma;
            o2 = 0;
        } else {
            o1 = top - L - resto;
            o2 = 0;
        }
    } else if (secondaSomma == E2) {
        // 5. No upper deck: the lines are not moved.
        o1 = o2 = 0;
    } else if (primaSomma != 0 && secondaSomma != 0) {
        // Two decks without a return section are shifted for a superposed unit with a known
        // position; otherwise both offsets stay 0.
        if (o->Sovrapposta && o->PosSovrapposta != -1) o2 = primaSomma - secondaSomma;
    } else {
        o2 = primaSomma - secondaSomma;
    }
    // 6.
    if (o1 == o2) o1 = o2 = 0;
    return {o1, o2};
}

// Draws one view module by module: frame, faces and structure blocks, then the base-frame profiles
// and the technical compartment. After the swap k is 0 or 2 for the end views, 1 or 3 for the
// elevations and 4 or 5 for the plans. It also writes to the offer: the current module, the side
// offsets of the modules and, for the time a module is drawn, its dimensions.
void CDisegnoProduzione::DrawUnitView(int vista, double y0, bool soloTelaio, double origineY, double dx,
                                      double dy) {
    COffer* o = Offerta();
    if (!o) return;
    // 1.
    const int k = VistaScambiata(*o, vista);
    const bool girato = o->VisteScambiate != 0;
    const double P = o->GetProfiloSerie(-1);
    // 2. The module range.
    const int n = int(o->Moduli.size());
    const bool vano = o->VanoTecnico != 0;
    const int mv = o->GetNumModuliVanoTecnico();
    int da = 0, a = n - mv;
    // A selected module narrows the range to itself, unless the technical compartment is to be
    // drawn alone.
    const bool selezionato = m_nModuloSelezionato >= 0 && m_nModuloSelezionato < n && !o->SoloVanoTecnico;
    if (selezionato) {
        da = m_nModuloSelezionato;
        a = da + 1;
    } else if (o->SoloVanoTecnico && vano) {
        da = n - mv;
        a = n;
    }
    // The rules that skip a module or draw it twice depend on the rest of the unit, so they apply
    // when the whole unit is drawn.
    const bool intero = !selezionato && !(o->SoloVanoTecnico && vano);
    const int ultimoOrdinario = n - mv - 1;
    // 3. The extreme modules of each deck by their start.
    int primoSotto = -1, ultimoSotto = -1, primoSopra = -1, ultimoSopra = -1;
    double minSotto = 10000, maxSotto = -10000, minSopra = 10000, maxSopra = -10000;
    for (int i = da; i < a; ++i) {
        const infoPannelliSezione& m = o->Moduli[size_t(i)];
        if (m.OnTopModulo) {
            // The comma keeps both assignments under the if. The strict comparison lets the
            // earlier module win when two start at the same X; a deck without modules keeps -1.
            if (m.PosX < minSopra) minSopra = m.PosX, primoSopra = i;
            if (m.PosX > maxSopra) maxSopra = m.PosX, ultimoSopra = i;
        } else {
            if (m.PosX < minSotto) minSotto = m.PosX, primoSotto = i;
            if (m.PosX > maxSotto) maxSotto = m.PosX, ultimoSotto = i;
        }
    }
    // A module's own width when it has one, otherwise the offer's general width.
    auto larghezza = [&](const infoPannelliSezione& m) {
        return m.BaseModulo > 0 ? m.BaseModulo : double(o->GetBase(99));
    };
    // In the swapped end view a wider lower module hides the upper one, which is dropped by
    // clearing its index.
    if (girato && primoSotto >= 0 && primoSopra >= 0 &&
        larghezza(o->Moduli[size_t(primoSotto)]) > larghezza(o->Moduli[size_t(primoSopra)]))
        primoSopra = -1;
    // 4.
    if (k == 0 || k == 2) o->GetLarghezzaUta();
    // Taken before the loop, because the offer's dimensions are set anew for each module inside
    // it.
    const double be99 = o->GetBaseEsterna(99), be1 = o->GetBaseEsterna(-1);
    const double bp99 = o->GetBaseConPareti(99), bp1 = o->GetBaseConPareti(-1);
    // Handed to RipristinaDimensioni at the end of each elevation or plan module, so that the next
    // one starts from the offer's own dimensions.
    const double altezzaPrima = o->Altezza, altezzaRipresaPrima = o->AltezzaRip, basePrima = o->Base;
    const bool affiancata = o->IsAffiancataDaPos();
    const bool foglio = m_bFacciataInCorso || m_bFoglioPannelli;
    const bool vanoLato = vano && o->IsLatoVanoTecnico(0);
    // 5.
    for (int i = da; i < a; ++i) {
        infoPannelliSezione& m = o->Moduli[size_t(i)];
        // Set before any drawing call, for the methods that read the current module from the
        // offer.
        o->ModuloCorrente = short(i);
        const double s = m.PosX, L = m.LunghezzaInterna, W = larghezza(m), H = m.AltezzaModulo, v = m.PosZ;
        // An offset of 0 is a valid value here; a negative one falls back to the series profile.
        const double t = m.OffsetTelaio > -1 ? m.OffsetTelaio : P;
        // b.
        if (girato) {
            // Swapped end views show the extreme modules found in step 3, one per deck.
            if (k == 0 && i != primoSotto && i != primoSopra) continue;
            if (k == 2 && i != ultimoSotto && i != ultimoSopra) continue;
        } else if (m.OffsetLato == -1) {
            // -1 marks an offset not yet worked out. The result is kept in the module and reused
            // by later views: a module 1200 wide on a unit of 1000 overhangs by 100 on each side.
            m.OffsetLato = W > be99 ? (W - be99) / 2 : 0;
            m.OffsetLatoNegativo = -m.OffsetLato;
        }
        const double off = m.OffsetLato;
        // c.
        const int primaPos0 = m.Sezioni.empty() ? 99 : m.PrimaPos - 1;
        // The position is passed counted from 0; 99 stands in for a module without sections.
        o->ImpostaDimensioniDaModulo(m.TipoModulo, i, primaPos0);
        // d.
        bool blocchi = !m.OnTopModulo && !girato;
        // Draws a list of faces, each with its angle, for the current module; with frames alone
        // wanted it does nothing.
        auto facce = [&](std::initializer_list<std::pair<int, double>> lista, int passata, double x0,
                         double y, int vistaFacce) {
            if (soloTelaio) return;
            for (const auto& [f, angolo] : lista)
                FacciaComposizione(i, f, passata, x0, angolo, y, vistaFacce, dx, dy);
        };
        auto strutture = [&](double x1, double x2, double y) {
            if (!soloTelaio) BlocchiComposizione(i, x1, x2, y, k);
        };
        // e.
        if (k == 0 || k == 2) {
            // 1. The draw marks.
            bool m1 = false, m2 = false;
            const bool ultima = m.UltimaPos == o->GetNumSezioni() && !m.Sezioni.empty();
            if (k == 0) {
                // Swapped, the upper module is the first part and the lower one the second.
                if (girato) {
                    m1 = m.OnTopModulo != 0;
                    m2 = !m1;
                } else {
                    // A module holding nothing but the return section both starts and ends with
                    // it, so in a unit that is not swapped it gets both marks.
                    m1 = (Pos(m.PrimaPos, o->GetPrimaSottoRipresa()) && !o->Verticale) ||
                         Pos(m.PrimaPos, o->PosRipresa);
                    m2 = Pos(m.PrimaPos, o->GetPrimaSopraRipresa()) || Pos(m.UltimaPos, o->PosRipresa) ||
                         (ultima && o->IsSovrappostaDaPos());
                }
            } else {
                m1 = Pos(m.UltimaPos, o->GetUltimaSottoMandata()) ||
                     (o->PosRipresa == -1 && Pos(m.UltimaPos, o->GetUltimaSottoRipresa()));
                m2 = !o->Verticale
                         ? Pos(m.UltimaPos, o->GetUltimaSopraMandata()) || Pos(m.UltimaPos, o->PosRipresa)
                         : m.PrimaPos == 1;
                // Drawn alone, the compartment's modules must pass the mark test as well.
                if (o->SoloVanoTecnico && vano && i >= n - mv) m1 = true;
                if (o->IsSovrappostaDaPos()) {
                    if (m.OnTopModulo && Pos(m.PrimaPos, o->PosSovrapposta)) m2 = true;
                    if (!m.OnTopModulo && Pos(m.UltimaPos, o->PosSovrapposta)) m1 = true;
                }
            }
            // 2.
            if (!m1 && !m2 && intero) continue;
            // 3. Across position.
            double x = (be99 - W) / 2;
            // Centres a first part over the two lines together: with bp99 and bp1 at 1100, t 50
            // and W 800, x is (2200 - 900) / 2 = 650.
            if (girato && !m2 && !(W == be99 && W == be1)) x = (bp99 + bp1 - (2 * t + W)) / 2;
            // A positive side offset overrides both positions above.
            if (off > 0) x = -std::abs(off);
            // Stored before dx is added, so it stays relative to the view's own origin.
            m.OffsetLatoNegativo = x;
            if (dx != 0) {
                x += dx;
                // A view shifted to the left must also clear the module's outer width: dx -500
                // with W 1000 and t 50 moves x by -1600.
                if (dx < 0) x += -(2 * t + W);
            }
            // The side faces 4 and 5 follow the given level, while 1 and 3 are passed y 0.
            auto parte = [&](double xFacce, double yFacce) {
                facce({{4, 0}, {5, kPi}}, 1, xFacce, yFacce, k);
                facce({{1, -kPi / 2}, {3, kPi / 2}}, 1, xFacce, 0, k);
            };
            // 4. First part.
            if (m1 || selezionato) {
                // The height is reduced by the upper and lower profile. A selected module comes
                // here even without a mark, so that it is not left undrawn.
                TelaioComposizione(i, x, x + W, H - 2 * P, girato ? y0 : y0 + v, k, soloTelaio, false, dx,
                                   dy);
                parte(x, v);
                if (girato)
                    strutture(x, x + W, y0 + dy);
                else if (blocchi)
                    strutture(x, x + W, y0 + v + dy);
            }
            // 5. Second part.
            const bool largoB = m.ConSezioneRipresa && W > bp1;
            if (m2) {
                // Not swapped, the second part stands where the first would, at the same x.
                if (!girato) {
                    TelaioComposizione(i, x, x + W, H - 2 * P, y0 + v, k, soloTelaio, false, dx, dy);
                    parte(x, v);
                    if (blocchi) strutture(x, x + W, y0 + v + dy);
                } else {
                    double x1, x2;
                    if (k == 0) {
                        x1 = largoB ? x : bp1 + dx;
                        x2 = largoB ? x + W : bp1 + x + W;
                    } else {
                        // Ends at x + W + v: as wide as the module, moved by its level.
                        x1 = x + v;
                        x2 = x + W + v;
                    }
                    TelaioComposizione(i, x1, x2, H - 2 * P, y0, k, soloTelaio, false, dx, dy);
                    parte(bp1 + v + x, v);
                }
            }
            // 6. Base-frame blocks.
            if (!m.Basamento.empty() && (girato || blocchi)) {
                // These stand at the foot of the view: y0 without the level v that the unswapped
                // parts' blocks above include.
                if (!girato)
                    strutture(x, x + W, y0 + dy);
                else if (k == 2)
                    strutture(x + v, x + W + v, y0 + dy);
                else if (largoB)
                    strutture(x, x + W, y0 + dy);
                else
                    strutture(bp1 + x, bp1 + x + W, y0 + dy);
            }
        } else {
            double Q = 0, y = 0;
            bool dopoSeconda = false;
            if (k == 1 || k == 3) {
                // Q is the size drawn across the unit's length. A swapped unit shows the module's
                // width here, with the faces drawn as in plan, kind 4.
                Q = girato ? W : H - 2 * P;
                y = y0 + v;
                if (!girato) {
                    facce({{4, 0}, {5, kPi}}, 0, s, v, k);
                    facce({{0, kPi / 2}}, 1, s, v, k);
                    // The closing end face stands one profile beyond the inner length.
                    facce({{2, -kPi / 2}}, 1, s + L + P, v, k);
                } else {
                    facce({{1, kPi}, {3, 0}, {0, kPi / 2}}, 0, s, v, 4);
                    facce({{2, -kPi / 2}}, 0, s + L + P, v, 4);
                }
            } else {
                Q = girato ? H - 2 * P : W;
                y = y0;
                // The upper deck gets its own plan, theAltezzaDisegno away from the lower one.
                // With stored sizes in use, a module raised above 0 counts as upper too.
                if (m.OnTopModulo || (o->UsaModuliMemorizzati && v > 0)) {
                    y += theAltezzaDisegno;
                    if (k == 4 && vanoLato) y += o->GetOffsetVanoTecnico();
                }
                blocchi = false;
                // The offset may still be -1 in a swapped view, where it is not worked out; that
                // counts as 0.
                const double oSet = off != -1 ? off : 0;
                // 1. Whether the module is drawn a second time (the other line's plan).
                bool seconda = false;
                CBaseSect* primaSez = m.Sezioni.empty() ? nullptr : m.Sezioni.front();
                const infoPannelliSezione* prossimo = i + 1 < n ? &o->Moduli[size_t(i + 1)] : nullptr;
                if (intero) {
                    // T is false for an ordinary module with the return section in a unit that is
                    // vertical or has upper sections, unless ModoDivisioneMiscela is 1. It is also
                    // false for any module when ModoPiantaRipresa is 1 or more and upper sections
                    // exist.
                    const bool T = (!m.ConSezioneRipresa || (!o->Verticale && !o->HasSezioniSopra()) ||
                                    m.TipoModulo != 0 || o->ModoDivisioneMiscela == 1) &&
                                   (o->ModoPiantaRipresa < 1 || !o->HasSezioniSopra());
                    if (!T || (primaSez && COffer::IsRecuperatore(primaSez) && m.TipoModulo == 0)) {
                        bool q = o->ModoPiantaRipresa == 1;
                        if (primaSez) {
                            if (i == n - 1 || (prossimo && prossimo->TipoModulo == 0 &&
                                               !prossimo->ConSezioneRipresa && m.TipoUnito < 1))
                                q = true;
                            // For type 8 in mode 2 this replaces the q found so far, whether it
                            // was true or false.
                            if (primaSez->GetTipo() == 8 && o->ModoDivisioneMiscela == 2)
                                q = o->Verticale && o->LimiteAltezzaMiscela2 >= primaSez->GetAltezza();
                        }
                        // Even with q true, the second plan needs a return section of type 8, 22
                        // or 23.
                        if (q)
                            seconda = IsMiscelaORecuperatore(o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa)
                                                                                : nullptr);
                    } else if (m.ConSezioneRipresa && i != ultimoOrdinario && prossimo &&
                               prossimo->TipoModulo == 0 && !prossimo->ConSezioneRipresa) {
                        // A return module followed by an ordinary one is repeated when the unit is
                        // vertical or superposed, or when the module is taller than the unit with
                        // its walls.
                        seconda = o->Verticale || o->Sovrapposta || H > o->GetAltezzaConPareti(99);
                    }
                }
                // 2.
                if (seconda && o->Verticale && primaSez &&
                    (primaSez->GetTipo() == 8 || primaSez->GetTipo() == 23) && i > 0 &&
                    o->Moduli[size_t(i - 1)].TipoModulo == 0 && o->Moduli[size_t(i - 1)].ConSezioneRipresa)
                    seconda = false;
                // Sheets of faces or panels show each module once, whatever the rules above found.
                if (foglio) seconda = false;
                if (seconda) {
                    dopoSeconda = true;
                    // Half the width difference centres the second plan: bp99 1200 and bp1 1000
                    // move it by 100.
                    double y2 = y0 + theAltezzaDisegno - oSet + (bp99 - bp1) / 2;
                    if (k == 4 && vanoLato) y2 += o->GetOffsetVanoTecnico();
                    // The module's dimensions come with its main drawing below.
                    m_bSenzaQuoteModulo = true;
                    // A frame without the rest. Of the two drawings one goes without the omega:
                    // this one in view 5, the main one in view 4, through dopoSeconda.
                    TelaioComposizione(i, s, s + L, Q, y2, k, true, k == 5, dx, dy);
                    // Must be cleared here, or the main drawing would lose its dimensions too.
                    m_bSenzaQuoteModulo = false;
                    if (girato) {
                        const int vf = m.OnTopModulo ? 3 : 1;
                        strutture(s, s + L, y2 + dy);
                        facce({{4, 0}, {5, kPi}}, 0, s, y2, vf);
                        facce({{0, kPi / 2}}, 1, s, y2, vf);
                        facce({{2, -kPi / 2}}, 1, s + L + P, y2, vf);
                        strutture(s, s + L, y0 + dy);
                    } else {
                        facce({{1, kPi}, {3, 0}, {0, kPi / 2}}, 0, s, y2, k);
                        facce({{2, -kPi / 2}}, 0, s + L + P, y2, k);
                    }
                }
                // 3. The main drawing's faces.
                if (girato) {
                    const int vf = m.OnTopModulo ? 3 : 1;
                    const double y45 = m.OnTopModulo ? y : 0, yf0 = m.OnTopModulo ? y : y0;
                    facce({{4, 0}, {5, kPi}}, 0, s, y45, vf);
                    facce({{0, kPi / 2}}, 1, s, yf0, vf);
                    facce({{2, -kPi / 2}}, 1, s + L + P, yf0, vf);
                } else {
                    facce({{1, kPi}, {3, 0}, {0, kPi / 2}}, 0, s, y - oSet, k);
                    facce({{2, -kPi / 2}}, 0, s + L + P, y - oSet, k);
                }
            }
            // Common end.
            const double d = (k == 4 || k == 5) && off != -1 ? off : 0;
            // Side by side, the axes trade places: the frame runs from 0 to Q, the length becomes
            // its height and the start s its level.
            if (affiancata)
                TelaioComposizione(i, 0, Q, L, s, k, soloTelaio, k == 4 && dopoSeconda, dx, dy);
            else
                TelaioComposizione(i, s, s + L, Q, y - d, k, soloTelaio, k == 4 && dopoSeconda, dx, dy);
            const bool elevazioneSopra = (k == 1 || k == 3) && m.OnTopModulo;
            // In a view that is not swapped, blocchi is still true for the lower modules of an
            // elevation, as the plans cleared it. Swapped, the upper modules of an elevation are
            // the ones left out.
            if (blocchi || (girato && !elevazioneSopra))
                strutture(s, s + (affiancata ? H - 2 * t : L), y + dy - d);
        }
        // f.
        if (k == 1 || k == 3 || k == 4 || k == 5)
            o->RipristinaDimensioni(m.ConSezioneRipresa != 0, m.TipoModulo, altezzaPrima, altezzaRipresaPrima,
                                    basePrima);
    }
    // 6.
    if (HasProfiliBasamento() && !soloTelaio) DrawProfiliBasamento(k, origineY);
    // 7. The technical-compartment modules, beside the unit.
    if (vano && MostraVanoTecnicoInVista(k) && !o->SoloVanoTecnico && intero) {
        GetLunghezzaLinea();
        for (int i = n - mv; i < n; ++i) {
            infoPannelliSezione& m = o->Moduli[size_t(i)];
            o->ModuloCorrente = short(i);
            // Here, unlike in the main loop, an offset of 0 falls back to the series profile as
            // well.
            const double t = m.OffsetTelaio > 0 ? m.OffsetTelaio : P;
            const double s = m.PosX, L = m.LunghezzaInterna, W = larghezza(m);
            double y = y0 + o->GetPosYVanoTecnico(m);
            // Raised upper modules follow the upper deck's plan, with the same shifts as in the
            // main loop.
            if ((k == 4 || k == 5) && m.Rialzato && m.OnTopModulo) {
                y += theAltezzaDisegno;
                if (vanoLato) y += o->GetOffsetVanoTecnico();
            }
            if (((k == 4 || k == 5) && !girato) || ((k == 1 || k == 3) && girato)) {
                TelaioComposizione(i, s, s + L, W, y, k, soloTelaio, false, dx, dy);
                // With frames alone wanted the faces below are skipped; they are drawn by direct
                // calls, without the check that facce makes.
                if (soloTelaio) continue;
                // The side face in the view's kind, the two end faces as seen from above.
                if (o->latoattacchi == 1) FacciaComposizione(i, 1, 0, s, kPi, y, k, dx, dy);
                // latoattacchi chooses which side face is drawn, 1 or 3; with another value
                // neither is.
                if (o->latoattacchi == 0) FacciaComposizione(i, 3, 0, s, 0, y, k, dx, dy);
                FacciaComposizione(i, 0, 0, s - t, kPi / 2, y, 4, dx, dy);
                FacciaComposizione(i, 2, 0, s + L, -kPi / 2, y, 4, dx, dy);
            }
        }
    }
}

// Gives the Y of the plan below the elevation, as a negative distance. It starts from the deepest
// module plus a gap and then corrects for dimensions, a second plan and the compartment. With G
// 500 and a depth of 1300 the start is -(500 + 1300 + 150) = -1950. Without an offer it falls back
// to one drawing height.
double CDisegnoProduzione::PosizionePiantaCompleta() {
    COffer* o = Offerta();
    if (!o) return -theAltezzaDisegno;
    const double P = o->GetProfiloSerie(-1);
    const double G = o->InterlineaPianta, D = o->PassoQuote;
    const double be99 = o->GetBaseEsterna(99), bp99 = o->GetBaseConPareti(99);
    double M = -1;
    for (const infoPannelliSezione& m : o->Moduli) {
        const double W = m.BaseModulo > 0 ? m.BaseModulo : double(o->GetBase(99));
        // The size the plan really shows: the module's height when the views are swapped,
        // otherwise its width with two profiles.
        double e = o->VisteScambiate ? m.AltezzaModulo : 2 * P + W;
        // An overhanging module counts with its overhang on both sides: an offset of 100 on a unit
        // of 1100 gives 1300.
        if (m.OffsetLato > 0) e = 2 * std::abs(m.OffsetLato) + bp99;
        M = std::max(M, e);
    }
    double Y = -(G + M + 150);
    // Without layers, or without this one, the panel dimensions count as hidden.
    bool pannelliVisibili = false;
    if (m_pLayers)
        if (auto l = m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")); l && *l)
            pannelliVisibili = (*l)->Visible();
    // Hidden dimensions need no room, so the plan comes four steps nearer: with D 100, -1950
    // becomes -1550.
    if (m_bQuoteNascoste || !pannelliVisibili) Y += 4 * D;
    CBaseSect* S = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
    // Makes room for the second plan: one more gap and one more outer width. When the deepest
    // module is no more than that standard width, a further step is added.
    if (o->Verticale || o->HasSezioniSopra() || (S && (S->GetTipo() == 22 || S->GetTipo() == 23))) {
        Y -= G + be99 + 2 * P;
        if (M == be99 + 2 * P) Y -= D;
    }
    if (o->VanoTecnico != 0 && o->IsLatoVanoTecnico(0)) {
        // A compartment on this side widens the plan by its offset; the two steps leave room
        // beside it.
        Y -= 2 * D + o->GetOffsetVanoTecnico();
        if (!pannelliVisibili) Y -= 3 * D;
    }
    if (o->PIEDINIREG) Y -= 2 * D;
    return Y;
}

} // namespace zan
