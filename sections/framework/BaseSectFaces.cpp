// The accessories that a section's options put in front of a damper opening
// (a second damper, the 70 mm element, the hood, the 160 mm damper and the
// 40 mm element) as CAD objects of the module drawing, for an opening of an
// end face, of the upper face and of a side face; and the mirror of a CAD
// object into the opposite end view and the roof-face exchange of an omega
// profile's positions, and the damper's size text.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <cmath>
#include <utility>

namespace zan {

namespace {

bool isRecupero(const CBaseSect* s) {
    return s->GetTipo() == SezRecuperatoreStatico || s->GetTipo() == SezRecuperatoreRotativo;
}

// The unit values every face uses.
struct Misure {
    // These defaults do not last: the constructor takes every value from the offer, so a Misure
    // holds the offer's state at the moment it is made. W2 is half the wall thickness, so walls of
    // 50 give 25.
    double DEPTH = 140, P = 0, W2 = 0, OFF = 0;
    bool verticale = false;
    explicit Misure(COffer& o) {
        DEPTH = o.DampDepth;
        P = o.GetProfiloSerie(-1);
        W2 = o.GetSpessorePareti(-1) / 2;
        OFF = o.GetOffsetQuota(0, 0, 0);
        verticale = o.Verticale;
    }
};

// Which accessories the options of the owning section ask for, for one of
// the three faces (160 end, 161 upper, 162 side).
struct Gruppi {
    // N draws nothing itself; it takes one DEPTH out of many placements below. G1 to G5 stand for
    // the second damper, the 70 mm element, the hood, the 160 mm damper and the 40 mm element. The
    // builders take them in this order because later ones are shifted by earlier ones.
    bool N = false, G1 = false, G2 = false, G3 = false, G4 = false, G5 = false;
};

// The options are read from s, while the type and the companion sections come from self, the
// section that draws. Both can be the same object, which stessa8 tests for. An option value of -1
// counts as not set.
Gruppi gruppi(const CBaseSect* self, CBaseSect* s, int slot) {
    auto v = [s](int o) { return s->GetValoreAccessorio(o); };
    auto presente = [&](int o) { return v(o) != -1; };
    const int t = self->GetTipo();
    Gruppi g;
    // On the upper face value 535 of option 37 counts only when the drawing section is a
    // SezCameraMiscela2 or SezCameraMiscela3; on the other two faces the type does not matter.
    const bool v37 = v(37) == 535 && (slot != 161 || t == SezCameraMiscela2 || t == SezCameraMiscela3);
    if (slot == 162)
        g.N = v(21) == 52 || v(37) == 535 || s->SerrandaVicina;
    else
        g.N = v(21) == 52 || v(197) == 541 || v37 || s->SerrandaVicina;
    g.G1 = v(25000) == 25001 || v(25002) == 25003 || (slot != 162 && v(25004) == 25005);
    g.G2 = v(22) == 53 || (slot != 162 && v(91) == 242);
    g.G3 = v(25010) == 25011 || v(25008) == 25009 || (slot != 162 && v(25012) == 25013);
    g.G4 = v(23) == 55 || v(39) == 89 || (slot != 162 && v(92) == 244);
    const bool stessa8 = slot != 162 && s == self;
    // Any value but -1 satisfies presente, so on a recuperator's end face option 25015 only has to
    // be set, whereas the upper face wants exactly -88888 and a flag other than 0.
    // IsOpzioneAttiva(s) is enough by itself, for any face and type.
    g.G5 = (presente(25011) &&
            (t == SezCameraMiscela || (t == SezCameraMiscela2 && self->PrimaCompagna != s))) ||
           (presente(25013) && ((t == SezCameraMiscela3 && (self->SecondaCompagna == s || stessa8)) ||
                                (t == SezCameraMiscela2 && self->PrimaCompagna == s))) ||
           (isRecupero(self) && slot == 160 && presente(25015)) ||
           (isRecupero(self) && slot == 161 && v(25015) == -88888 && s->GetFlagAccessorio(25015) != 0) ||
           IsOpzioneAttiva(s);
    return g;
}

} // namespace

// The copy goes to view 2 of the module. With soloAllaFine only the last section adds it, so an
// object common to a run of sections is not added once per section; salta suppresses it in every
// case.
void CBaseSect::AddOggettoCadSpecchiato(infoPannelliSezione* modulo, infoOggettiCad& oggetto,
                                        bool soloAllaFine, bool salta) {
    if (!modulo || !Offerta) return;
    infoOggettiCad copia = SpecchiaOggettoCad(*modulo, oggetto);
    copia.vista = 2;
    if (!salta && (!soloAllaFine || IsUltimaSezione())) modulo->OggettiCad.Add(copia);
}

// The swap is done in place and for face 4 only, so a second call with face 4 on the same object
// undoes the first.
void CBaseSect::AdattaOmegaFaccia(infoOmega& omega, int faccia) {
    if (faccia == 4) std::swap(omega.POSXOMEGA, omega.POSYOMEGA);
}

// The text is stored in the damper as well as returned. Both sizes are rounded to whole numbers: B
// 610.4 and H 400 give 610x400.
QString CBaseSect::FormatDimensioni(infoSerranda& serranda) {
    serranda.testo = QString::asprintf("%.0fx%.0f", serranda.B, serranda.H);
    return serranda.testo;
}

// ---- End face -----------------------------------------------------------------------------

void CBaseSect::BuildOggettiCad(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                short faccia, bool nascosta, int proprietario, const RettCad& /*secondo*/) {
    if (!modulo || !sezione || !Offerta) return;
    COffer& o = *Offerta;
    const Misure m(o);
    const double DEPTH = m.DEPTH, P = m.P, W2 = m.W2, OFF = m.OFF;
    const bool hidden = nascosta;
    const Gruppi gr = gruppi(this, sezione, 160);
    const bool N = gr.N;
    const infoSerranda& r = sezione->Serranda;
    const double X1 = rett.X1, Y1 = rett.Y1, Y2 = rett.Y2;
    // The cast drops the fraction: Y1 0 and Y2 610.7 give 610.
    const double n = int(std::abs(Y2 - Y1));
    const double D = sezione->GetDimensioneSerranda(sezione), L160 = GetAltezzaSerranda();
    const int t = GetTipo(), sp = sezione->Posizione;
    const bool rec = isRecupero(this);
    const bool faccia14 = faccia == 1 || faccia == 4;

    // Run ends: the face starts or ends the run of sections.
    const bool inizioComune = sp == 1 || sezione->IsPrimaSezione() ||
                              (t == SezCameraMiscela3 && m.verticale) ||
                              (sp == o.PosRipresa + 1 && m.verticale);
    // The start test has three variants because the groups differ. Both kinds of recuperator count
    // as a start for the second damper, the 70 mm element and the hood, but only the static one
    // does for the 40 mm element; the 160 mm damper also accepts the section right after
    // GetPrimaSopraRipresa.
    const bool START = inizioComune || rec;
    const bool START5 = inizioComune || t == SezRecuperatoreStatico;
    const bool START4 = START || (o.HasSezioniSopra() && o.GetPrimaSopraRipresa() != -1 &&
                                  sp == o.GetPrimaSopraRipresa() + 1);
    // A section at position 1 gets no END placement, even when it is the only one. Elsewhere START
    // and END can both hold; then both placements run, the start first.
    const bool END = (Posizione == o.GetNumSezioni() || sezione->IsUltimaSezione()) && Posizione != 1;
    // In this case the START placements go to the positive side of X1, beyond the profile P,
    // instead of the negative side.
    const bool speciale = sezione->CameraMiscela && t == SezRecuperatoreStatico && !m.verticale;
    const bool f1 = faccia == 1;
    // The hidden placement of a START face: inside the wall.
    auto regolaNascosta = [&](double X) {
        if (t == SezRecuperatoreStatico && !m.verticale) return X - OFF - W2;
        return X1 - DEPTH - W2 - OFF;
    };

    // X is shared by the groups of faces 1 and 4. What the second damper leaves in it is the
    // starting point of the next group, so the groups cannot be reordered without changing the
    // positions.
    double X = X1;
    bool G1p = false, G2p = false;
    if (faccia14) {
        // The second damper.
        if (gr.G1) {
            // Face 1 hands over the damper's H and face 4 its B; the Y range is that of the
            // opening on both.
            auto contorno = [&](double x) {
                if (f1)
                    AddSerrandaCadA(modulo, x, DEPTH, Y1, Y2, 1, r.H, r.NSERR, hidden, r.ruotata,
                                    proprietario, sezione, 0);
                else
                    AddSerrandaCadA(modulo, x, DEPTH, Y1, Y2, 4, r.B, r.NSERR, hidden, r.ruotata,
                                    proprietario, sezione, 0);
            };
            if (START) {
                // With X1 0 and DEPTH 140 a visible damper goes to -280, or to -140 with N; a
                // hidden one stays at 0.
                if (speciale)
                    X = X1 + P + DEPTH;
                else
                    X = hidden ? X1 : X1 - (N ? 1 : 2) * DEPTH;
                contorno(X);
                // Only face 1 adds to the length, so drawing face 4 of the same opening does not
                // count the damper twice. A hidden damper adds nothing.
                if (f1 && !hidden) LunghezzaAccInizio += DEPTH;
            }
            if (END) {
                if (f1 && !hidden && !N) LunghezzaAccFine += DEPTH;
                // For a section that is END but not START, X1 1000, DEPTH 140 and P 50 give 1190,
                // with N 1050, hidden 860. A visible damper leaves P inside X, which is why the
                // END placements below leave P out once G1p is set.
                X = X + ((N || hidden) ? 0 : DEPTH) + (hidden ? 0 : P) - (hidden ? DEPTH : 0);
                contorno(X);
            }
            G1p = true;
        }
        // The 70 mm element.
        if (gr.G2) {
            if (START) {
                if (speciale) {
                    X = X + P + 2 * DEPTH + 70;
                    // The second damper has already moved X by P + DEPTH in this case, so that
                    // part is taken out again. With X1 0, P 50 and DEPTH 140, X is 400 with or
                    // without the damper; the call then draws at 400 after a second damper and at
                    // 260 without one.
                    if (G1p) X -= P + DEPTH;
                    if (N) X -= 2 * DEPTH;
                    if (hidden) X -= DEPTH;
                } else if (hidden) {
                    X = regolaNascosta(X);
                }
                AddElemento70Cad(faccia, Y2, n, modulo, X + ((N || G1p || hidden) ? 0 : -DEPTH), sezione);
                if (f1) LunghezzaAccInizio += 70;
                // X returns to the opening's edge so that the start shift does not reach the END
                // placement.
                X = X1;
            }
            if (END) {
                if (hidden) X += W2 + OFF;
                // With X1 1000, DEPTH 140 and P 50 a visible element alone comes to 1260. After a
                // second damper X is already 1190 and the result is 1400, one depth further out.
                AddElemento70Cad(faccia, Y2, n, modulo,
                                 X + 70 + (N ? 0 : DEPTH) + ((G1p && (N || hidden)) ? DEPTH : 0) +
                                     ((G1p || hidden) ? 0 : P),
                                 sezione);
                if (f1) LunghezzaAccFine += 70;
            }
            G2p = true;
        }
        // The hood, drawn by the owning section.
        if (gr.G3) {
            // The hood takes B on face 1 and H on face 4, the opposite of what the second damper's
            // outline is given.
            const double larghezza = f1 ? r.B : r.H;
            if (START) {
                int specchio = 0;
                if (speciale) {
                    X = X + 2 * DEPTH + D + P;
                    // The hood is drawn with specchio 1 where it stands on the positive side, here
                    // as at END.
                    specchio = 1;
                    if (G1p) X -= P + DEPTH;
                    if (N) X -= 2 * DEPTH;
                    if (hidden) X -= DEPTH;
                } else if (hidden) {
                    X = regolaNascosta(X);
                }
                sezione->AddCuffiaCad(faccia, Y2, n, modulo, X + ((N || G1p || hidden) ? 0 : -DEPTH),
                                      specchio, larghezza, hidden);
                if (f1) LunghezzaAccInizio += D;
                X = X1;
            }
            if (END) {
                if (hidden) X += W2 + OFF;
                sezione->AddCuffiaCad(faccia, Y2, n, modulo,
                                      X + D + (N ? 0 : DEPTH) + ((G1p && (N || hidden)) ? DEPTH : 0) +
                                          ((G1p || hidden) ? 0 : P),
                                      1, larghezza, hidden);
                if (f1) LunghezzaAccFine += D;
            }
        }
        // The 160 mm damper; X is not set back after its START placement.
        if (gr.G4) {
            if (START4) {
                if (speciale) {
                    X = X + 2 * DEPTH + L160 + P + (G1p ? 2 * DEPTH : 0) - (N ? 2 * DEPTH : 0) -
                        (hidden ? DEPTH : 0);
                } else {
                    X = X + (G1p ? (N ? 1 : 2) * DEPTH : 0);
                    if (hidden) X = regolaNascosta(X);
                }
                AddSerrandaCadBase(faccia, Y2, n, modulo,
                                   X + ((N || hidden) ? 0 : -DEPTH) + ((G1p && !hidden) ? -DEPTH : 0) +
                                       (G2p ? -70 : 0),
                                   0, sezione);
                if (f1) {
                    // In a vertical machine the section at position 1 counts this damper in the
                    // length at its end, not at its start, and not at all when it is OnTop.
                    if (Posizione == 1 && m.verticale) {
                        if (!OnTop) LunghezzaAccFine += L160;
                    } else {
                        LunghezzaAccInizio += L160;
                    }
                }
            }
            if (END) {
                X = X + (hidden ? W2 + OFF : 0);
                // For this section P drops out of the position: the subtraction cancels the P
                // added in the same expression or, after a second damper, the one left in X.
                const bool ultimaSopra = o.HasSezioniSopra() && o.GetUltimaSopraMandata() != -1 &&
                                         sp == o.GetUltimaSopraMandata() + 1 && !hidden;
                AddSerrandaCadBase(faccia, Y2, n, modulo,
                                   X + (N ? 0 : DEPTH) + ((G1p && (N || hidden)) ? DEPTH : 0) +
                                       ((G1p || hidden) ? 0 : P) + (G2p ? DEPTH : 0) - (ultimaSopra ? P : 0) +
                                       L160,
                                   0, sezione);
                if (f1 && !OnTop) LunghezzaAccFine += L160;
            }
        }
    }
    // The 40 mm element, for any face.
    if (gr.G5) {
        // The 40 mm element works on its own copy of the rectangle and does not read X. Earlier
        // groups reach it only through G1p and G2p, which can be set on faces 1 and 4 alone.
        double x1 = X1, y1 = Y1, y2 = Y2;
        if (START5) {
            if (speciale) x1 += 2 * DEPTH + 40 + P + (G1p ? 2 * DEPTH : 0);
            // A hidden element covers the section's outer size instead of the opening: P 50 and an
            // outer height of 1000 give 50 to 1050. y1 and y2 keep these values for the END
            // placement below.
            if (hidden) {
                x1 = 0;
                y1 = P;
                y2 = P + ((faccia == 4 || faccia == 5) ? o.GetBaseEsterna(Posizione)
                                                       : o.GetAltezzaEsterna(Posizione));
            }
            AddElemento40Cad(faccia, y2, std::abs(y2 - y1), modulo,
                             x1 + ((N || hidden) ? 0 : -DEPTH) + (G1p ? -DEPTH : 0) + (G2p ? -70 : 0));
            if (f1) LunghezzaAccInizio += 40;
        }
        if (END) {
            // The end position comes from the section's length and the start of the section in the
            // module, so it does not move with the opening.
            AddElemento40Cad(faccia, y2, std::abs(y2 - y1), modulo,
                             GetLunghezza() + modulo->InizioSezione + 2 * P +
                                 ((!N && !hidden && !G1p) ? DEPTH : 0) + 40 + (G2p ? 70 : 0));
            if (f1) LunghezzaAccFine += 40;
        }
    }
}

// ---- Upper face ---------------------------------------------------------------------------

void CBaseSect::BuildOggettiCad2(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                 short faccia, bool nascosta, const RettCad& /*secondo*/) {
    if (!modulo || !sezione || !Offerta) return;
    if (faccia != 1 && faccia != 0 && faccia != 2) return;
    COffer& o = *Offerta;
    const Misure m(o);
    const double DEPTH = m.DEPTH, W2 = m.W2, OFF = m.OFF;
    const bool hidden = nascosta;
    const Gruppi gr = gruppi(this, sezione, 161);
    const bool N = gr.N;
    const infoSerranda& r = sezione->Serranda;
    const double H = r.H, B = r.B;
    const RettCad G = rett;
    // G stays the original rectangle and R is the one the groups move. From the 70 mm element on,
    // face 1 reads W as the X of the far edge, so W 900 and H 400 give X1 500; the end views read
    // it as a width counted from X1.
    RettCad R = G;
    // The level for hidden accessories on face 1: Y1 0, W2 25, OFF 10 and DEPTH 140 give 175.
    const double Z = G.Y1 + W2 + OFF + DEPTH;
    const bool f1 = faccia == 1;
    const int v26 = sezione->GetValoreAccessorio(26);
    // Option 41 is asked only when option 26 is not set. The result matters for a visible 160 mm
    // damper, which sotto moves to the Y1 side of the opening.
    const int C = v26 != -1 ? v26 : sezione->GetValoreAccessorio(41);
    const bool sotto = C == 9999 || C == 9998;
    const double L160 = GetAltezzaSerranda();
    // The working rectangle of a group after the second damper (face 1).
    auto regolaY2 = [&](bool G1p) {
        if (N) R.Y2 -= DEPTH;
        if (hidden)
            R.Y2 = Z;
        else if (G1p)
            R.Y2 += DEPTH;
    };
    // This adds to whatever R already holds. In an end view without N, a visible second damper has
    // raised Y1 from 0 to 140, and the next accessory starts at 280.
    auto alzaY1 = [&]() {
        if (!N) R.Y1 += DEPTH + (hidden ? W2 : 0);
    };

    bool G1p = false, G2p = false;
    if (gr.G1) {
        if (f1) {
            const double d = hidden ? -DEPTH : (N ? 0 : DEPTH);
            R.Y1 += d;
            R.Y2 += d;
            R.W = H;
            AddSerrandaCadB(modulo, R.X1, R.W, R.Y1, R.Y2, 1, false, hidden, H, r.NSERR, -1, nullptr, 0);
            // W was set to H for this one call. The groups below need the far edge back in W and
            // count their shifts from the original rectangle.
            R = G;
        } else {
            // In the end views the opening keeps its own width (the
            // damper's B): the second damper and the accessories after it
            // stand over the opening, not over H from its edge.
            if (!N) {
                const double d = hidden ? -DEPTH : DEPTH;
                R.Y1 += d;
                R.Y2 += d;
            }
            AddSerrandaCadB(modulo, R.X1, R.W, R.Y1, R.Y2, faccia, false, hidden, H, r.NSERR, -1, sezione, 0);
            // Only a hidden damper gives its shift back; a visible one leaves it in R for the
            // accessories that stand over it.
            if (hidden) R = G;
        }
        G1p = true;
    }
    if (gr.G2) {
        if (f1) {
            if (N) R.Y2 -= DEPTH;
            // For 9999 in option 26 or 9998 in option 41 the hidden element lies before Y1: Y1 0
            // and W2 25 give -95, and the 70 added in the call brings it to the wall line at -25.
            if (hidden)
                R.Y2 = (v26 == 9999 || sezione->GetValoreAccessorio(41) == 9998) ? G.Y1 - W2 - 70
                                                                                 : Z - (N ? DEPTH : 0);
            else if (G1p)
                R.Y2 += DEPTH;
            R.X1 = R.W - H;
            AdattaOggettiModulo(R, 1, sezione, 1);
            AddElemento70Cad2(1, R.Y2 + 70, int(r.ruotata ? B : H), modulo, R.W);
        } else {
            alzaY1();
            AddElemento70Cad2(0, R.Y1 + 70, r.ruotata ? H : B, modulo, R.X1 + R.W);
        }
        G2p = true;
    }
    // Although no hood appears, its change to R remains and moves a 160 mm damper that follows.
    if (gr.G3) {
        if (f1) {
            regolaY2(G1p);
            R.X1 = R.W - H;
            AdattaOggettiModulo(R, 1, sezione, 1);
        } else {
            alzaY1();
        }
        AddCuffiaCad2(); // the upper-face hood takes a group and draws nothing
    }
    if (gr.G4) {
        if (f1) {
            regolaY2(G1p);
            R.X1 = R.W - H;
            AdattaOggettiModulo(R, 1, sezione, 1);
            const double w = std::abs(R.W - R.X1);
            // A visible damper on the Y1 side covers Y1 - L160 to Y1, so Y1 0 and a height of 160
            // give -160 to 0; otherwise it starts at Y2 and extends upward.
            if (!hidden && sotto) {
                R.Y2 = R.Y1;
                AddSerrandaCadBase2(R.W, R.Y1 - L160, modulo, w, R.Y1, false, false, false, true);
            } else {
                AddSerrandaCadBase2(R.W, R.Y2, modulo, w, R.Y2 + L160, false, false, false, true);
            }
        } else {
            if (!hidden && sotto) {
                R.Y2 = R.Y1;
                AddSerrandaCadBase2(R.X1 + R.W, R.Y1 - L160, modulo, B, R.Y1, false, true, false, true);
            } else {
                alzaY1();
                AddSerrandaCadBase2(R.X1 + R.W, R.Y1, modulo, B, R.Y1 + L160, false, true, false, true);
            }
        }
    }
    if (gr.G5 && f1) {
        double y = G.Y2 - (N ? DEPTH : 0);
        // A hidden element goes to the top of the module; a module height of 0 falls back to the
        // offer's height including the walls.
        if (hidden) y = modulo->AltezzaModulo > 0 ? modulo->AltezzaModulo : o.GetAltezzaConPareti(Posizione);
        if (G1p) y += DEPTH;
        // Counted from G, not R: a visible opening ending at 1000, without N but with a second
        // damper and a 70 mm element, gives 1000 + 140 + 70 = 1210, and the element ends at 1250.
        const double y1 = y + (G2p ? 70 : 0);
        AddElemento40Cad2(G.W, y1, modulo, H, y1 + 40, false);
    }
}

// ---- Side face ----------------------------------------------------------------------------

void CBaseSect::BuildOggettiCad3(infoPannelliSezione* modulo, CBaseSect* sezione, const RettCad& rett,
                                 short faccia, bool lato, bool nascosta, const RettCad& /*secondo*/) {
    if (!modulo || !sezione || !Offerta) return;
    if (faccia != 4 && faccia != 0 && faccia != 2) return;
    COffer& o = *Offerta;
    const Misure m(o);
    const double DEPTH = m.DEPTH, P = m.P, W2 = m.W2;
    const bool hidden = nascosta;
    const Gruppi gr = gruppi(this, sezione, 162);
    const bool N = gr.N;
    const infoSerranda& r = sezione->Serranda;
    const double H = r.H, B = r.B;
    const bool rot = r.ruotata;
    const RettCad G = rett;
    RettCad R = G;
    const bool s = (o.latoispezione == 1 && !lato) || (o.latoispezione == 0 && lato);
    // Face 2 looks from the opposite end, so the side is reversed. For the same lato exactly one
    // of faces 0 and 2 has sp true.
    const bool sp = faccia == 2 ? !s : s;
    const bool f4 = faccia == 4;
    const double L160 = GetAltezzaSerranda(), D = GetDimensioneSerranda(sezione);
    auto pm = [sp](double v) { return sp ? v : -v; }; // +v on the accessories' side, -v otherwise

    bool G1p = false, G2p = false;
    if (gr.G1) {
        const double d = hidden ? -DEPTH : DEPTH;
        if (f4) {
            if (!N) {
                // On face 4 the accessories' side lies toward smaller Y, in the end views toward
                // larger X. With sp and a visible damper of depth 140, Y moves by -140 here and X
                // by +140 below.
                R.Y1 += sp ? -d : d;
                R.Y2 += sp ? -d : d;
            }
            AddSerrandaCadC(modulo, R.X1, R.W, R.Y1, R.Y2, 4, false, hidden, lato ? 1 : 0, rot ? B : H, rot,
                            nullptr);
        } else {
            if (!N) {
                R.X1 += sp ? d : -d;
                // The length goes to the section that has the damper, not to the one drawing.
                // Because sp holds in only one of the two end views, drawing both counts it once.
                if (sp && !hidden) sezione->LunghezzaAccFine += DEPTH;
            }
            AddSerrandaCadC(modulo, R.X1, R.W, R.Y1, R.Y2, faccia, false, hidden, lato ? 1 : 0, rot ? H : B,
                            rot, nullptr);
        }
        G1p = true;
    }
    // Both start from R, so they include the second damper's shift, and the groups below keep
    // adding to them.
    double Y = R.Y1, X = R.X1;
    if (gr.G2) {
        if (f4) {
            // The last term takes back the shift of a hidden second damper. With sp, no N, Y1 0,
            // DEPTH 140 and W2 25, that damper left Y at 140; then -165 and -140 give -165, the
            // same place as without it.
            Y += (hidden && sp ? -DEPTH : 0) + (hidden ? (sp ? -W2 : W2 + DEPTH) : 0) + (sp ? 0 : 70) +
                 (N && !G1p ? pm(DEPTH) : 0) + (hidden && G1p ? -pm(DEPTH) : 0);
            AddElemento70Cad2(4, Y, rot ? B : H, modulo, X + R.W);
        } else {
            // On the sp side the position includes the element's own 70 mm, on the other side it
            // does not.
            X += (sp ? 70 : 0) + (hidden ? pm(P) : 0) + (G1p ? pm(DEPTH) : 0);
            AddElemento70Cad(faccia, G.Y2, int(std::abs(G.Y2 - G.Y1)), modulo, X, sezione);
            if (sp) sezione->LunghezzaAccFine += 70;
        }
        G2p = true;
    }
    if (gr.G3) {
        if (f4) {
            Y += (G1p && (N || hidden) ? -pm(DEPTH) : 0) + (N ? pm(DEPTH) : 0) +
                 (hidden ? -pm(DEPTH + W2) : 0);
            const double misura = rot ? B : H;
            AddCuffiaCad3(4, Y, misura, modulo, X + misura, sp ? 1 : 0, sezione);
        } else {
            X += (sp ? D : 0) + (hidden ? pm(P) : 0) + (G1p ? pm(DEPTH) : 0);
            AddCuffiaCad(faccia, G.Y2, std::abs(G.Y2 - G.Y1), modulo, X, sp ? 1 : 0, int(H), hidden);
            if (sp) sezione->LunghezzaAccFine += D;
        }
    }
    if (gr.G4) {
        if (f4) {
            // The damper is drawn from Y to Y + L160, so on the sp side Y first goes down by L160
            // to make it end where the accessory before it left off.
            Y += (N && !G1p ? pm(DEPTH) : 0) + (hidden ? -pm(DEPTH + W2) : 0) +
                 (hidden && G1p ? -pm(DEPTH) : 0) - (sp ? L160 : 0);
            AddSerrandaCadBase2(X + R.W, Y, modulo, rot ? B : H, Y + L160, true, false, false, true);
        } else {
            X += (sp ? L160 : 0) + (!N && !hidden ? pm(DEPTH) : 0) + (hidden ? pm(P) : 0) +
                 (G1p ? pm(DEPTH) : 0);
            AddSerrandaCadBase(faccia, G.Y2, std::abs(G.Y2 - G.Y1), modulo, X, 0, sezione);
            if (sp) sezione->LunghezzaAccFine += L160;
        }
    }
    if (gr.G5 && f4) {
        // Only face 4 gets this element. On the sp side it ends at the starting value, hence the
        // 40 less: without N and without a 70 mm element, Y -140 gives -180 to -140.
        const double y1 = (N ? 0 : Y) - (sp ? 40 : 0) - (G2p ? 70 : 0);
        AddElemento40Cad2(X + R.W, y1, modulo, rot ? B : H, y1 + 40, true);
    }
}

} // namespace zan
