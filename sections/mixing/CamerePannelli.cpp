// The mixing box's casing panels and structure: a panel of a damper
// opening's size is left out, otherwise the opening is cut into the panel
// that covers it; omega profiles frame each opening, uprights stand where a
// panel filter follows, and a three-damper box of a stacked unit gets the
// members at the deck split. A damper without positions, a module short of
// walls or an invalid box adds nothing (logged where it is a fault).
#include "sections/mixing/CamereCad.h"

#include <QtGlobal>
#include <cmath>

namespace zan {

using namespace camcad;

namespace {

// Compares exactly, with no tolerance, in either orientation: a 600 x 1200 panel matches the sizes
// 1200 and 600. Callers pass whole millimetres, so a panel half a millimetre off does not match.
bool stessaMisura(const svilPann& p, double a, double b) {
    return (p.lucex == a && p.lucey == b) || (p.lucex == b && p.lucey == a);
}

// Adds an opening to a panel; one whose place is not a finite position
// inside the panel's first quadrant (a damper placed outside its box) is
// left out, logged.
void taglia(svilPann& p, const lavPann& l, int posizione) {
    // The finiteness tests are needed beside the sign tests, because a NaN is not below 0 and
    // would otherwise be stored as a position.
    if (!std::isfinite(l.x) || !std::isfinite(l.y) || l.x < 0 || l.y < 0 || l.sx <= 0 || l.sy <= 0) {
        qWarning("Mixing box %d: opening at %g, %g of %d x %d lies outside its box; not cut", posizione, l.x,
                 l.y, l.sx, l.sy);
        return;
    }
    p.lavorazioni.push_back(l);
}

// The order of the two sizes matters: callers put the width across the unit first on the end
// walls, but the size along the section first on the top and side walls.
lavPann apertura(double x, double y, int sx, int sy) {
    lavPann l;
    l.tipo = 2;
    l.tipoForo = 1;
    l.x = x;
    l.y = y;
    l.z = 0;
    l.sx = sx;
    l.sy = sy;
    return l;
}

// The panel limit of a damper: the larger of the two limits, the smaller one
// when the damper's wall or space exceeds them or the damper is wider than 1500.
double limitePannello(const infoSerranda& r, const Unita& u) {
    // The fallback is LP1. With LP1 1000 and LP2 2000, a damper with wall size 1500, space 900 and
    // B 1200 gets 2000; raising B to 1600, or the space to 1100, gives 1000.
    double l = int(std::max(u.LP1, u.LP2));
    const double a = Riferimento(r), b = Fine(r);
    if (std::max(a, b) > l || std::min(a, b) > std::min(u.LP1, u.LP2) || r.B > 1500) l = u.LP1;
    return l;
}

// Guards the indexing of Pareti by wall number 0 to 5, so it has to run before a wall is touched.
// A null module fails as well and is logged the same way.
bool seiPareti(const CCamereMiscela& c, const infoPannelliSezione* m) {
    if (m && m->Pareti.size() >= 6) return true;
    qWarning("Mixing box %d: the module record has fewer than six walls; nothing added", c.Posizione);
    return false;
}

// A damper with a count and a size: one of count or size 0 has no opening.
bool misurata(const infoSerranda& r) {
    // A NaN already fails the tests against 0; the finiteness tests keep out infinities, which
    // callers could not convert to int.
    return r.NSERR > 0 && r.B > 0 && r.H > 0 && std::isfinite(r.B) && std::isfinite(r.H);
}

// Accepts null, so the result of a search for the next section can be passed straight in.
bool filtroCella(const CBaseSect* s) {
    return s && s->IdSezione == SezFiltroCella;
}

// Describes an upright starting at the bottom of its wall. The stacked structure reuses the record
// for its horizontal members by changing the direction, height and length afterwards.
infoOmega montante(double x, double lunghezza, int posizione) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = 0;
    o.LUNGHEZZA = lunghezza;
    o.ORIZZONTALE = false;
    o.SECTIONNO = short(posizione);
    return o;
}

// The box is higher than the unit's largest module height.
bool altaCamera(CCamereMiscela& c) {
    return c.Offerta && c.IsPiuAltaDelModulo();
}

// PareteSerranda from a damper position: option 26 of the box's own damper,
// or option 41 of a damper placed by it (linkata). False, the wall left as
// it was, when the value names no wall of the box (an unknown position, a
// front damper inside its deck run): such a damper opens no panel.
bool impostaParete(CCamereMiscela& c, int v, bool linkata) {
    if (!c.Offerta) return false;
    const Unita u = ValoriUnita(c);
    if (linkata) {
        // A negative wall means that the position names none; PareteSerranda then keeps its
        // earlier value, so callers must test the result before using the field.
        const int p = ParetePerLinkata(v, u.latoIspezione);
        if (p >= 0) c.PareteSerranda = p;
        return p >= 0;
    }
    switch (v) {
    case opzcam::Sopra:
        c.PareteSerranda = 4;
        return true;
    case opzcam::Lato:
        // The inspection side decides what the side position means: with latoIspezione 1 it is
        // wall 1 and the opposite side wall 3, otherwise the two are exchanged.
        c.PareteSerranda = u.latoIspezione == 1 ? 1 : 3;
        return true;
    case opzcam::LatoOpposto:
        c.PareteSerranda = u.latoIspezione == 1 ? 3 : 1;
        return true;
    case opzcam::Fronte: {
        bool posta = false;
        if (c.IsPrimaSezione()) {
            c.PareteSerranda = u.verticale && c.Posizione < u.posRipresa ? 2 : 0;
            posta = true;
        }
        // Runs after the first-section test and overrides it: a box alone on its deck at position
        // 3 ends on wall 2, while one at position 1 keeps the wall chosen above.
        if (c.IsUltimaSezione() && c.Posizione > 1) {
            c.PareteSerranda = 2;
            posta = true;
        }
        return posta;
    }
    default:
        return false;
    }
}

// The end wall whose profiles frame a front damper.
int pareteFrontale(const CCamereMiscela& c) {
    if (!c.Offerta) return 0;
    const bool prima = c.IsPrimaSezione(), ultima = c.IsUltimaSezione();
    // A box that is both first and last on its deck passes this test only at the position
    // GetPrimaPosMandataSopra returns; a last box that is not first needs only a position above 1.
    if (ultima && c.Posizione > 1 && (!prima || c.Posizione == c.Offerta->GetPrimaPosMandataSopra()))
        return 2;
    if (c.Offerta->Verticale && prima && c.IdSezione != SezCameraMiscela3) return 2;
    return 0;
}

} // namespace

// Opens the box's own damper of types 6 and 7 in two stages: it looks for whole panels of the
// opening's size to mark empty and, only if none matches, cuts one existing panel. PareteSerranda
// changes on this box, not on the one passed in, and stays set for later readers.
void CCamereMiscela::ApriPannelliSerranda(infoPannelliSezione* module, int v, CCamereMiscela* box) {
    if (!box || !Offerta || !seiPareti(*this, module)) return;
    const infoSerranda& r = box->Serranda;
    if (!misurata(r)) return;
    const Unita u = ValoriUnita(*this);
    int w = int(r.B), h = int(r.H);
    if (!impostaParete(*this, v, false)) return;
    const int p = PareteSerranda;
    if (p < 0 || p > 5) return;
    const bool lato = p == 1 || p == 3;
    if (lato) {
        // A strip narrower than 100 beside the damper is absorbed into the opening: with an outer
        // height of 1000, B 950 gives 1000, while B 900 leaves exactly 100 and stays 900.
        if (Offerta->GetAltezzaEsterna(99) - r.B < 100) w = Offerta->GetAltezzaEsterna(99);
    } else if (p == 0 || p == 2 || p == 4) {
        if (Offerta->GetBaseEsterna(99) - r.B < 100) w = Offerta->GetBaseEsterna(99);
    }
    // Side walls use the larger limit directly; the fallback to LP1 applies to the end and top
    // walls only.
    const double l = lato ? std::max(u.LP1, u.LP2) : limitePannello(r, u);
    const bool diviso = r.B > l;
    // A damper beyond the limit is looked for as two half panels with a profile between them: w
    // 2000 and P 50 give 1000 - 25 = 975.
    if (diviso) w = w / 2 - int(u.P) / 2;

    infoPareteSezione& parete = module->Pareti[size_t(p)];
    int aperti = 0;
    for (svilPann& q : parete.Sviluppi) {
        if (!stessaMisura(q, h, w)) continue;
        q.bEmpty = true;
        ++aperti;
        // An undivided damper stops at NSERR panels, so further panels of the same size stay
        // closed. A divided one goes through the whole wall, since each damper then takes more
        // than one panel.
        if (aperti == r.NSERR && !diviso) return;
    }
    if (aperti > 0) return;
    // Positions are needed for cutting only, so the test comes after the size search: a damper
    // without them can still have whole panels left out.
    if (!HaPosizioni(r)) {
        qWarning("Mixing box %d: damper without positions; no opening cut", Posizione);
        return;
    }
    if (p == 0 || p == 2) {
        // An end wall is cut only when it is a single panel that is still present; a wall already
        // divided into several panels is left as it is.
        if (parete.Sviluppi.size() == 1 && !parete.Sviluppi.front().bEmpty)
            taglia(parete.Sviluppi.front(), apertura(TestataX(r), TestataY(r), w, h), Posizione);
        return;
    }
    // Start of the damper measured in the module, to compare with the panels' posx.
    // InizioNelModulo is recorded by BuildComponentiStruttura, so the result depends on that value
    // belonging to this module.
    const double s = InizioNelModulo + Inizio(r);
    for (svilPann& q : parete.Sviluppi)
        if (!q.bEmpty && q.posx <= s && q.posx + q.lucex >= s + h) {
            taglia(q, apertura(Inizio(r), Laterale(r), h, w), Posizione);
            return;
        }
}

// Handles dampers described by option 41: those of the linked boxes and, for type 8, the box's
// own, in which case b is this box. Unlike the method above, it also needs a damper with a text.
void CCamereMiscela::ApriPannelliSerrandaLinkata(infoPannelliSezione* module, int v, CCamereMiscela* b) {
    if (!b || !Offerta || !seiPareti(*this, module)) return;
    const infoSerranda& r = b->Serranda;
    if (r.testo.isEmpty() || !misurata(r)) return;
    const Unita u = ValoriUnita(*this);
    int w = int(r.B), h = int(r.H);
    if (!impostaParete(*this, v, true)) return;
    const int p = PareteSerranda;
    if (p < 0 || p > 5) return;
    const bool lato = IsLatoL(v);
    // On a side wall w becomes the size along the section and h the height: B 800 and H 400 give w
    // 400 and h 800.
    if (lato) std::swap(w, h);
    // Arrangement 1 keeps the damper's own size; the others grow to the wall when less than 100
    // remains. The namespace must be spelled out, because the class's static Disposizione hides
    // the free function and takes a non-const record.
    if (camcad::Disposizione(r) != 1) {
        if ((p == 0 || p == 4) && Offerta->GetBaseEsterna(99) - w < 100) w = Offerta->GetBaseEsterna(99);
        if (p == 1 || p == 3) {
            const double utile = GetAltezzaUtile(b);
            if (utile - h < 100) h = int(utile);
        }
    }
    // Tested on w after the swap and the widening, so on a side wall it is the size along the
    // section that may be halved.
    if (w > limitePannello(r, u)) w = w / 2 - int(u.P) / 2;

    infoPareteSezione& parete = module->Pareti[size_t(p)];
    bool aperto = false;
    for (svilPann& q : parete.Sviluppi)
        if (stessaMisura(q, h, w)) {
            q.bEmpty = true;
            aperto = true;
        }
    if (aperto) return;
    if (!HaPosizioni(r)) {
        qWarning("Mixing box %d: damper without positions; no opening cut", Posizione);
        return;
    }
    // Marks the case where the box's own damper sits above the deck split inside one module
    // holding both decks; the panel and the height searched below depend on it.
    const bool propriaVerticale =
        IdSezione == SezCameraMiscela3 && u.verticale && !altaCamera(*this) && b == this;
    if (p == 0 || p == 2) {
        if (parete.Sviluppi.empty()) return;
        svilPann* q = &parete.Sviluppi.front();
        if (propriaVerticale) {
            // The last panel is only a fallback; the first one that starts above the wall's bottom
            // edge replaces it.
            q = &parete.Sviluppi.back();
            for (svilPann& x : parete.Sviluppi)
                if (x.posy > 0) {
                    q = &x;
                    break;
                }
        }
        if (!q->bEmpty) taglia(*q, apertura(TestataX(r), TestataY(r), w, h), Posizione);
        return;
    }
    double e = 0;
    // When both dampers share one module of an unstacked box, Camera3's damper starts beyond the
    // box's own.
    if (IdSezione == SezCameraMiscela3 && b != this && module->TipoModulo == 0 &&
        GetLunghezzaCustom() <= 2400 && !u.verticale) {
        const double H = Serranda.H, q0 = Inizio(Serranda);
        e = u.linea == 2 ? H + 2 * q0 + u.P : H + q0 + 190 + u.P;
    }
    // Undoes the swap, so a is the size along the section and c the one across it on either kind
    // of wall: B 800 and H 400 give a 400 and c 800 for both.
    const int a = lato ? w : h, c = lato ? h : w;
    const double s = InizioNelModulo + Inizio(r) + e;
    double t = Laterale(r);
    // Lifts the search over the lower deck and two profiles: P 50, outer height 1000 and offset
    // 100 give 1200.
    if (propriaVerticale && module->TipoModulo == 0)
        t = 2 * u.P + Offerta->GetAltezzaEsterna(Posizione) + Laterale(r);
    // The whole opening must fit in one panel in both directions; one that straddles a joint is
    // not cut.
    for (svilPann& q : parete.Sviluppi)
        if (!q.bEmpty && q.posx <= s && q.posx + q.lucex >= s + a && q.posy <= t &&
            q.posy + q.lucey >= t + c) {
            taglia(q, apertura(Inizio(r), Laterale(r), a, c), Posizione);
            return;
        }
}

// The base call comes first because the openings are searched among the panels of the module's
// walls. Its result is returned unchanged, whatever is emptied or cut afterwards.
int CCamereMiscela::BuildPannelli(infoPannelliSezione* module) {
    if (!IsValida() || !Offerta || !module) return 0;
    const int n = CBaseSect::BuildPannelli(module);
    if (!seiPareti(*this, module)) return n;
    CCamereMiscela* c2 = Seconda(*this);
    CCamereMiscela* c3 = Terza(*this);
    switch (IdSezione) {
    case SezCameraMiscela:
        ApriPannelliSerranda(module, GetValoreAccessorio(opzcam::Posizione), this);
        break;
    case SezCameraMiscela2:
        ApriPannelliSerranda(module, GetValoreAccessorio(opzcam::Posizione), this);
        // Runs after the own damper, so PareteSerranda ends on the linked damper's wall whenever
        // that position names one.
        if (c2) ApriPannelliSerrandaLinkata(module, c2->GetValoreAccessorio(opzcam::PosizioneL), c2);
        break;
    case SezCameraMiscela3: {
        const Unita u = ValoriUnita(*this);
        const int L = GetLunghezza();
        const bool alta = altaCamera(*this);
        // A stacked box higher than one module divides its dampers between the parts: its own goes
        // to part 0 and Camera3's to part 1. A lower stacked box shorter than 2400 gets both in
        // part 0, its own first.
        if (!u.verticale || module->TipoModulo == 1 || (module->TipoModulo == 0 && L < 2400 && !alta)) {
            CCamereMiscela* b = u.verticale && alta ? c3 : this;
            if (b) ApriPannelliSerrandaLinkata(module, b->GetValoreAccessorio(opzcam::PosizioneL), b);
        }
        if (L > 2400 && c2) {
            double l = std::max(u.LP1, u.LP2);
            if (Offerta->GetAltezzaEsterna(99) > u.LP1) l = u.LP1;
            const int W2 = int(c2->Serranda.B), H2 = int(c2->Serranda.H);
            // Camera2's damper only empties matching panels of wall 2 and is never cut into one. A
            // wide unit halves the size even if the damper is within the limit: W2 1800 and P 50
            // give 900 - 25 = 875.
            const int w = Offerta->GetBase(Posizione) > 2400 || W2 > l ? W2 / 2 - int(u.P) / 2 : W2;
            for (svilPann& q : module->Pareti[2].Sviluppi)
                if (stessaMisura(q, w, H2)) q.bEmpty = true;
        }
        if (module->TipoModulo == 0) {
            CCamereMiscela* b = u.verticale && alta ? this : c3;
            if (b) ApriPannelliSerrandaLinkata(module, b->GetValoreAccessorio(opzcam::PosizioneL), b);
        }
        break;
    }
    default:
        break;
    }
    return n;
}

// The position option and the damper come from the box passed in, but the end wall of a front
// damper is worked out from this box's place in the unit.
void CCamereMiscela::AddOmegaSerrandaModulo(infoPannelliSezione* module, CCamereMiscela* box) {
    if (!box || !module) return;
    const infoSerranda& r = box->Serranda;
    switch (box->GetValoreAccessorio(opzcam::Posizione)) {
    case opzcam::Sopra:
        AddOmegaSerranda(module, 1, r, 4, 0);
        break;
    case opzcam::Lato:
    case opzcam::LatoOpposto:
        AddOmegaSerrandaA(module, r, int(Inizio(r)),
                          box->GetValoreAccessorio(opzcam::Posizione) == opzcam::LatoOpposto, 0);
        break;
    case opzcam::Fronte:
        AddOmegaSerranda(module, 1, r, pareteFrontale(*this), 0);
        break;
    default:
        break;
    }
}

// Profiles for dampers described by option 41. The offset along the section is worked out only for
// a linked box within 2400; this box's own damper, and longer boxes, use 0.
void CCamereMiscela::AddOmegaSerrandaModuloLinkata(infoPannelliSezione* module, CCamereMiscela* b) {
    if (!b || !module || !Offerta || !IsValida()) return;
    const infoSerranda& r = b->Serranda;
    if (r.B * r.H == 0) return;
    const Unita u = ValoriUnita(*this);
    const int v = b->GetValoreAccessorio(opzcam::PosizioneL);
    const int L = GetLunghezza();
    double o = 0;
    if (b != this && L <= 2400) {
        // Measured back from the far end of the box: L 1000 and a space of 400 give 600. On a side
        // wall with P 50 this drops to 500 when a section other than a junction follows, otherwise
        // to 550.
        o = L - Fine(r);
        if (IsLatoL(v)) {
            const CBaseSect* dopo = GetSezioneSuccessiva(1, false);
            const bool ultima = Posizione == Offerta->GetNumSezioni();
            o -= !ultima && dopo && !COffer::IsGiunzione(dopo) ? 2 * u.P : u.P;
        }
        // Type 7 replaces the distance just computed with the damper's own start, so the profile
        // corrections above have no effect on it.
        if (IdSezione == SezCameraMiscela2) o = Inizio(r);
        o = int(o);
    }
    switch (v) {
    case opzcam::SopraL:
        AddOmegaSerranda(module, 1, r, 4, o);
        break;
    case opzcam::LatoL:
    case opzcam::LatoOppostoL:
        AddOmegaSerrandaA(module, r, o, v == opzcam::LatoOppostoL, 0);
        break;
    case opzcam::FronteL:
        AddOmegaSerranda(module, 1, r, pareteFrontale(*this), 0);
        break;
    default:
        break;
    }
}

void CCamereMiscela::AddOmegaSerrandaVerticale(infoPannelliSezione* module, CCamereMiscela* b) {
    if (!b || !module || !Offerta) return;
    const infoSerranda& r = b->Serranda;
    const Unita u = ValoriUnita(*this);
    // Within a single module the own damper stands above the lower deck, so its profiles are
    // raised: height 1000 and P 50 give 1050. In a box split by height each damper belongs to its
    // own module and needs no raise.
    const double o = b == this && !altaCamera(*this) ? Offerta->GetAltezzaEsterna(99) + u.P : 0;
    const int q = int(Inizio(r));
    const int v = b->GetValoreAccessorio(opzcam::PosizioneL);
    switch (v) {
    case opzcam::SopraL:
        AddOmegaSerrandaB(module, b, r, q);
        break;
    case opzcam::LatoL:
    case opzcam::LatoOppostoL:
        AddOmegaSerrandaA(module, r, q, v == opzcam::LatoOppostoL, o);
        break;
    case opzcam::FronteL:
        AddOmegaSerranda(module, b == Terza(*this) ? 3 : 1, r, 0, o);
        break;
    default:
        break;
    }
}

namespace {

// The structure of a three-damper box in a unit whose lines lie in a row.
void struttura8(CCamereMiscela& c, infoPannelliSezione* module, const Unita& u, int L, bool filtro) {
    // Builds by module part: part 0 carries the own damper, and Camera3's joins it below 2400 or
    // goes to part 1. LunghezzaInterna is rewritten on the way, so the order of steps matters.
    const COffer& of = *c.Offerta;
    const double P = u.P;
    const int parte = module->TipoModulo;
    CCamereMiscela* c2 = Seconda(c);
    CCamereMiscela* c3 = Terza(c);
    const double AE = of.GetAltezzaEsterna(c.Posizione);
    auto upright = [&](int parete, double x, double lunghezza) {
        module->Pareti[size_t(parete)].Omega.FindOrAdd(montante(x, lunghezza, c.Posizione));
    };
    if (parte == 0 && c.Lunghezza < 2400) {
        const double q0 = Inizio(c.Serranda), H = c.Serranda.H;
        // Divides the panels between the two dampers. ApriPannelliSerrandaLinkata derives its
        // shift from the same distance, so the two have to change together.
        c.AddDivisioniPannelli(module, int(u.linea == 2 ? q0 + H + q0 : q0 + H + 190));
    }
    if (parte == 0) {
        c.AddOmegaSerrandaModuloLinkata(module, &c);
        if (L < 2400) {
            if (c3) c.AddOmegaSerrandaModuloLinkata(module, c3);
        } else {
            module->LunghezzaInterna += c.GetLunghezzaReale();
            module->LatiChiusi[2] = 1;
        }
        if (L > 2400 && of.GetBaseEsterna(c.Posizione) >= 2500 && c2)
            c.AddOmegaSerranda(module, 0, c2->Serranda, 2, 0);
    } else if (parte == 1) {
        // Zeroed before the damper profiles are added and given the part's real length only
        // afterwards. With L 3000, a first part of 1400 and P 50, that length is 3000 - 1400 - 100
        // = 1500.
        module->LunghezzaInterna = 0;
        if (c3) c.AddOmegaSerrandaModuloLinkata(module, c3);
        module->LunghezzaInterna =
            c.Lunghezza < 2400 ? c.GetLunghezzaReale() : L - c.GetLunghezzaReale() - 2 * P;
        module->Sezioni.clear();
        module->Sezioni.push_back(&c);
        const double B = of.GetBaseEsterna(c.Posizione);
        if (B >= 2500 && c2) {
            const double W2 = c2->Serranda.B;
            // Centres Camera2's damper between two uprights. B 2600, P 50 and W2 1500 give a =
            // 500, so they stand at 500 and 2050, leaving 1500 clear after the first profile.
            const double a = (B - 2 * P - W2) * 0.5;
            upright(0, a, AE);
            upright(0, W2 + P + a, AE);
        }
    }
    const double O = module->LunghezzaInterna;
    // The filter uprights go to the part that ends the box: part 0 when it is one module long,
    // part 1 when it is split at 2400.
    if (filtro && c3 && ((parte == 0 && c.Lunghezza < 2400) || (parte == 1 && c.Lunghezza >= 2400))) {
        const int o = c3->GetValoreAccessorio(opzcam::PosizioneL);
        // Whole-millimetre halves of the length and the profile.
        if (o == opzcam::SopraL && L / 2 > 1040) upright(1, O + L / 2 - int(P) / 2, AE);
        if (o == opzcam::LatoL && Inizio(c3->Serranda) > 0 && L > 300) upright(1, O + L - 300 - P, AE);
    }
}

// The structure of a three-damper box in a stacked unit: the members at the
// deck split, the damper profiles and the module's height for each part.
void struttura8Verticale(CCamereMiscela& c, infoPannelliSezione* module, const Unita& u, int L, bool alta,
                         bool filtro) {
    // Two layouts meet here: a low box keeps both decks in part 0 and needs members at the split,
    // while a tall one becomes two modules, each with its own height and damper.
    const COffer& of = *c.Offerta;
    const double P = u.P;
    const int parte = module->TipoModulo;
    CCamereMiscela* c3 = Terza(c);
    const double AE = of.GetAltezzaEsterna(c.Posizione);
    auto aggiungi = [&](int parete, const infoOmega& o) {
        module->Pareti[size_t(parete)].Omega.FindOrAdd(o);
    };
    if (!alta && parte == 0) {
        module->LatiChiusi[0] = module->LatiChiusi[2] = 1;
        infoOmega m = montante(module->LunghezzaInterna, u.linea == 2 ? L - 2 * P : L, c.Posizione);
        m.ORIZZONTALE = true;
        m.POSYOMEGA = of.GetAltezzaEsterna(99);
        aggiungi(1, m);
        aggiungi(3, m);
        if (u.linea == 2) {
            m.POSYOMEGA = of.GetAltezzaEsterna(99) + P;
            aggiungi(1, m);
            aggiungi(3, m);
        }
        m.POSXOMEGA = 0;
        m.LUNGHEZZA = of.GetBaseEsterna(99);
        aggiungi(0, m);
        aggiungi(2, m);
    }
    module->LatiChiusi[0] = 1;
    // The -1 stands for a missing Camera3 and equals none of the position values.
    const int o3 = c3 ? c3->GetValoreAccessorio(opzcam::PosizioneL) : -1;
    if (parte == 0) {
        if (!alta) {
            if (c3) c.AddOmegaSerrandaVerticale(module, c3);
            c.AddOmegaSerrandaVerticale(module, &c);
        } else {
            c.AddOmegaSerrandaVerticale(module, &c);
            // Part 0 takes the special height and part 1 the rest: 3000 in total with 1800 here
            // leaves 1200. Walls 4 and 5 are left open where the two parts meet.
            module->AltezzaModulo = c.GetAltezzaSpeciale();
            module->LatiChiusi[4] = 0;
            module->LatoRipresa = 1;
            module->Flag2 = 0;
        }
        if (filtro && c3 && o3 == opzcam::LatoL && Inizio(c3->Serranda) > 0 && L > 300)
            aggiungi(1, montante(module->LunghezzaInterna + L - 300 - P, AE, c.Posizione));
    } else if (parte == 1) {
        module->AltezzaModulo = c.GetAltezza() - c.GetAltezzaSpeciale();
        if (c3) c.AddOmegaSerrandaVerticale(module, c3);
        module->LatiChiusi[5] = 0;
        module->LunghezzaInterna = u.linea == 2 ? L - 2 * P : L;
        module->LatoRipresa = 0;
        const int v = c.GetValoreAccessorio(opzcam::PosizioneL);
        if (filtro && o3 == opzcam::LatoL && IsLatoL(v) && L > u.LP1)
            aggiungi(v == opzcam::LatoL ? 1 : 3, montante(module->LunghezzaInterna - 300 - P,
                                                          module->AltezzaModulo - 2 * P, c.Posizione));
    }
}

} // namespace

// Runs the base structure first, then decides whether this part of the module exists at all,
// closes the end walls and adds the profiles and uprights of the box's type.
void CCamereMiscela::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return;
    CBaseSect::BuildComponentiStruttura(module);
    // Recorded before the type-8 structure rewrites LunghezzaInterna; the panel methods use it to
    // turn a damper's start into a position in the module.
    InizioNelModulo = module->LunghezzaInterna;
    if (!seiPareti(*this, module)) return;
    const COffer& of = *Offerta;
    const Unita u = ValoriUnita(*this);
    const double P = u.P;
    const int L = GetLunghezza();
    const bool alta = altaCamera(*this);
    const bool tipo8 = IdSezione == SezCameraMiscela3;
    const int parte = module->TipoModulo;
    CCamereMiscela* c2 = Seconda(*this);

    // A box has at most two parts, and the second exists only when the box is at least 2400 long
    // or is a stacked one higher than a module. Clearing Valido rejects the others.
    if (parte > 1 || (parte == 1 && L < 2400 && !alta)) {
        module->Valido = 0;
        return;
    }
    const bool prima = IsPrimaSezione(), ultima = IsUltimaSezione();
    if (prima && !tipo8) module->LatiChiusi[0] = 1;
    if (ultima && Posizione != 1 && !tipo8) module->LatiChiusi[2] = 1;
    // Repeats the length test on the stored Lunghezza, which is a separate value from the L
    // returned by GetLunghezza().
    if (tipo8 && parte == 1 && Lunghezza < 2400 && !alta) {
        module->Valido = 0;
        return;
    }
    module->Valido = 1;
    if (prima && !tipo8) {
        if (u.verticale && Posizione < u.posRipresa)
            module->LatiChiusi[2] = 1;
        else
            module->LatiChiusi[0] = 1;
    }
    if (ultima && Posizione != 1 && !tipo8) module->LatiChiusi[2] = 1;

    const double O = module->LunghezzaInterna;
    const double AE = of.GetAltezzaEsterna(Posizione);
    auto upright = [&](int parete, double x, double lunghezza) {
        module->Pareti[size_t(parete)].Omega.FindOrAdd(montante(x, lunghezza, Posizione));
    };
    auto dopo = [&](bool saltaGiunzione) { return GetSezioneSuccessiva(1, saltaGiunzione); };
    const bool filtro = filtroCella(dopo(false));
    // Only the stacked three-damper box uses this search past a junction; the other cases look at
    // the section directly after.
    const bool filtroOltreGiunzione = filtroCella(dopo(true));
    const int v26 = GetValoreAccessorio(opzcam::Posizione);
    const double q0 = Inizio(Serranda);

    switch (IdSezione) {
    case SezCameraMiscela:
        AddOmegaSerrandaModulo(module, this);
        if (filtro) {
            // Places the upright at mid-length, centred on its profile. With O 0, L 1201 and P 50
            // it stands at 575.5, where the two-damper box, halving whole numbers, gives 575.
            if ((v26 == opzcam::Sopra || v26 == opzcam::LatoOpposto) && L > 1040)
                upright(1, O + L / 2.0 - P / 2.0, AE);
            if (v26 == opzcam::Lato && q0 > 0 && L > 300) upright(1, O + L - 300 - P, AE);
        }
        break;
    case SezCameraMiscela2: {
        AddOmegaSerrandaModulo(module, this);
        if (c2) AddOmegaSerrandaModuloLinkata(module, c2);
        if (filtro) {
            const int c = c2 ? c2->GetValoreAccessorio(opzcam::PosizioneL) : -1;
            // Whole-millimetre halves of the length and the profile (the
            // single-damper box halves them as reals).
            const double mezzo = O + L / 2 - int(P) / 2;
            // Each pair of positions is accepted either way round between the two dampers. Without
            // Camera2, c is -1 and no pair matches.
            if (L > 1040 && ((v26 == opzcam::Fronte && c == opzcam::SopraL) ||
                             (v26 == opzcam::Sopra && c == opzcam::FronteL)))
                upright(1, mezzo, AE);
            if (L > 1040 && ((v26 == opzcam::Fronte && c == opzcam::LatoOppostoL) ||
                             (v26 == opzcam::LatoOpposto && c == opzcam::FronteL)))
                upright(1, mezzo, AE);
            if (v26 == opzcam::Lato && q0 > 0 && L > 300) upright(1, O + L - 300 - P, AE);
            if (c2 && c == opzcam::LatoL && Inizio(c2->Serranda) > 0 && L > 300)
                upright(1, O + L - 300 - P, AE);
        }
        break;
    }
    case SezCameraMiscela3:
        if (!u.verticale)
            struttura8(*this, module, u, L, filtro);
        else
            struttura8Verticale(*this, module, u, L, alta, filtroOltreGiunzione);
        break;
    default:
        break;
    }
}

void CCamereMiscela::AdattaPannello(svilPann& panel, int kind) {
    (void)kind;
    if (!Offerta) return;
    // Applies only to types 6 and 7 with a front damper at position 1 of a stacked unit: the panel
    // moves back by the front accessories' length and 100 more, so posx 500 with accessories of
    // 200 becomes 200.
    if ((IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2) && Posizione == 1 &&
        Offerta->Verticale && GetValoreAccessorio(opzcam::Posizione) == opzcam::Fronte)
        panel.posx = int(panel.posx - LunghezzaAccInizio) - 100;
}

} // namespace zan
