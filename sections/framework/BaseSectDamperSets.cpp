// The damper sets of a section opening in the module drawing: every damper
// of the owning section's record drawn in the elevations, the plan and the
// end views, with the accessories in front of the opening, for an opening
// of an end face, of the upper face and of a side face. Where the damper
// stands depends on the unit's layout (stacked, return split, decks,
// junctions, the technical compartment).
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zan {

namespace {

const QString kLayerSerrande = QStringLiteral("SERRANDE");

bool isRecupero(const CBaseSect* s) {
    return s->GetTipo() == SezRecuperatoreStatico || s->GetTipo() == SezRecuperatoreRotativo;
}

// These three kinds take the other branch in the stacked and after-split placements, and in a
// stacked unit at the split their accessories start past the damper's depth.
bool is8o22o23(const CBaseSect* s) {
    return s->GetTipo() == SezCameraMiscela3 || isRecupero(s);
}

// The record holds a position on both axes for each of its dampers (at
// least one); an empty or short list draws nothing.
bool posizioniComplete(const CBaseSect* self, const CBaseSect* s, const char* faccia) {
    // At least one position is required even when NSERR is 0, because the drawing code reads
    // POSX[0] without a further test. With NSERR 2 both lists need two entries; longer lists pass
    // and the surplus is ignored.
    const infoSerranda& r = s->Serranda;
    const size_t n = size_t(std::max(1, r.NSERR));
    if (r.POSX.size() >= n && r.POSY.size() >= n) return true;
    qWarning("%s dampers of section %d drawn by section %d: %d dampers, %d and %d positions, nothing drawn",
             faccia, s->Posizione, self->Posizione, r.NSERR, int(r.POSX.size()), int(r.POSY.size()));
    return false;
}

bool finiti(const RettCad& r) {
    return std::isfinite(r.X1) && std::isfinite(r.W) && std::isfinite(r.Y1) && std::isfinite(r.Y2);
}

// The near placement of an end or upper face: the accessories follow the
// opening without a gap; its option tests depend on the drawing section's kind.
bool vicina(const CBaseSect* self, const CBaseSect* s) {
    // Option 21 counts for a SezCameraMiscela whichever section owns the damper, but for a
    // SezCameraMiscela2 it counts only when the section draws its own damper. SerrandaVicina
    // forces the near placement for every kind.
    const int t = self->GetTipo();
    auto v = [s](int o) { return s->GetValoreAccessorio(o); };
    return (v(21) == 52 && (t == SezCameraMiscela || (t == SezCameraMiscela2 && s == self))) ||
           (v(37) == 535 && (t == SezCameraMiscela2 || t == SezCameraMiscela3)) ||
           (v(197) == 541 && isRecupero(self)) || s->SerrandaVicina;
}

// ---- End face -----------------------------------------------------------------------------

// One end-face damper set: what the drawing section, the damper section
// and the unit give, read once at the start, and the working rectangle R
// that the steps move from the elevation to the plan and the end views.
class SerrandeTestata {
public:
    // Members are initialised in the order they are declared, and several read earlier ones: o
    // needs self, W2 needs WALL, SPLIT needs POS and PR, N needs self and sezione. Keep that order
    // when adding a field. Offerta is dereferenced here, so the caller must have checked it.
    SerrandeTestata(CBaseSect& self, infoPannelliSezione& modulo, CBaseSect& sezione, double x, bool nascosta,
                    int proprietario)
        : self(self), modulo(modulo), sezione(sezione), o(*self.Offerta), r(sezione.Serranda), x(x),
          hidden(nascosta), proprietario(proprietario), DEPTH(o.DampDepth), P(o.GetProfiloSerie(-1)),
          WALL(o.GetSpessorePareti(-1)), W2(WALL / 2), OFF(o.GetOffsetQuota(0, 0, 0)), POS(self.Posizione),
          n(o.GetNumSezioni()), t(self.GetTipo()), FIRST(self.IsPrimaSezione()), LAST(self.IsUltimaSezione()),
          MSTART(self.IsInizioModulo()), REC(isRecupero(&self)), FA(self.TolleranzaTelaio),
          E(quotaSupporto(self)), SW(self.GetBaseOmega()), Vert(o.Verticale), UPPER(o.HasSezioniSopra()),
          PR(o.PosRipresa), SPLIT(POS == PR + 1), N(vicina(&self, &sezione)), B(r.B), H(r.H), NSERR(r.NSERR),
          s192(self.GetDatiRecupero() == &sezione), b154(self.GetTipoBasamento()),
          G(o.AltezzaDisegnoProduzione()),
          vano(o.VanoTecnico && o.IsLatoVanoTecnico(0) ? o.GetOffsetVanoTecnico() : 0),
          swap(o.VisteScambiate != 0) {}

    // The steps share R and must run in this order. R.W first carries an offset that the X
    // placement consumes, then rettangolo turns it into the damper's depth. prospetto stores the
    // opening that vistaTestata reads back, and contornoPianta leaves the plan Ys that accessori
    // needs.
    void Disegna() {
        inizio();
        riferimento();
        posizioneX();
        rettangolo();
        posizioneY();
        rialzoRecupero();
        prospetto();
        RE = R; // the elevation rectangle, kept for the plan and the end views
        pianta();
        rialzoPianta();
        contornoPianta();
        vistaTestata();
        accessori();
    }

private:
    // The level counts as 0 when the section reports none, whatever the failed call may have left
    // in e.
    static double quotaSupporto(CBaseSect& s) {
        double e = 0;
        if (!s.GetQuotaSupporto(e)) e = 0;
        return e;
    }

    void inizio();
    void riferimento();
    void posizioneX();
    void posizioneImpilata();
    void posizioneSenzaRipresa();
    void posizioneMiscelaSenzaRipresa();
    void posizioneDopoRipresa();
    void rettangolo();
    void posizioneY();
    void rialzoRecupero();
    void prospetto();
    void telaioModello();
    void pianta();
    void rialzoPianta();
    void contornoPianta();
    // What the end views share: dashed outlines, the frame's growth t0,
    // the face width, the damper section's run ends and the dimensions' span.
    struct Viste {
        bool tratteggio;
        double t0, Wp;
        bool sezFine, sezInizio;
        double LO, HI;
    };
    void vistaTestata();
    void facciaTestata(const Viste& f, short vista);
    void accessori();
    double spostaX(double X) const;
    infoOggettiCad rettangoloVista(const Viste& f, double X1, double W, double Y1, double Y2,
                                   short vista) const;

    CBaseSect& self;
    infoPannelliSezione& modulo;
    CBaseSect& sezione;
    COffer& o;
    infoSerranda& r;
    const double x;
    const bool hidden;
    const int proprietario;
    const double DEPTH, P;
    // An integer, so W2 = WALL / 2 drops the half of an odd thickness: 25 gives 12, while the
    // places that write WALL / 2.0 get 12.5. Changing the type would move the drawing.
    const int WALL;
    const double W2, OFF;
    const int POS, n, t;
    const bool FIRST, LAST, MSTART, REC;
    // Also an integer, so FA / 2 is a whole number: 5 gives 2.
    const int FA;
    const double E, SW;
    const bool Vert, UPPER;
    const int PR;
    const bool SPLIT, N;
    const double B, H;
    const int NSERR;
    const bool s192;
    // The other embedded section of a heat-recovery kind (none in the base).
    const bool s194 = false;
    const short b154;
    // Added together when a view is raised; vano stays 0 unless the unit has a technical
    // compartment on side 0.
    const double G, vano;
    const bool swap;

    // Starts from the damper section's CameraMiscela, but posizioneMiscelaSenzaRipresa may clear
    // it. The end views and the accessories then treat the damper as an ordinary one.
    bool MIX = false;
    // The drawing section's flag on entry; riferimento may change the flag and contornoPianta puts
    // this value back.
    unsigned char senzaProprietario = 0;
    // X1 and W lie along the unit. Y1 and Y2 are heights up to prospetto and positions across the
    // width from pianta on.
    RettCad R;               // the working rectangle
    bool END = false;        // the damper stands at the downstream end of the run
    bool RA = false;         // a heat-recovery section at the split is raised
    RettCad RE;              // the elevation rectangle
    // Kept apart from R because contornoPianta reuses R for the second damper of a pair, and
    // accessori still needs the first one's.
    double PY1 = 0, PY2 = 0; // the plan's Ys
};

// 1. Start.
void SerrandeTestata::inizio() {
    self.AltezzaExtraCad = 0;
    MIX = sezione.CameraMiscela != 0;
    senzaProprietario = self.SenzaProprietario;
    // The height and the initial W come from the opening already stored in the record, so apertura
    // must be filled before the call; X1 alone is replaced by the caller's x.
    R = RettCad{r.apertura[0], r.apertura[1], r.apertura[2], r.apertura[3]};
    R.X1 = x;
}

// 2. Reference offset, kept in R.W.
void SerrandeTestata::riferimento() {
    // When this step is skipped, R.W keeps the width stored in the opening, and the branches that
    // set X1 from R.W use that value instead of a computed offset.
    const bool saltaRiferimento = FIRST || (LAST && (POS > 1 || Vert)) ||
                                  (o.GetUltimaSopraMandata() != -1 && POS == o.GetUltimaSopraMandata());
    if (saltaRiferimento) return;
    const CBaseSect* succ = self.GetSezioneSuccessiva(1, false);
    const CBaseSect* prec = self.GetSezionePrecedente(1, false);
    // The first section of a stacked unit ignores junctions beside it and takes the plain offset P
    // + W2.
    const bool NV = Vert && POS == 1;
    if (COffer::IsGiunzione(succ) && !NV) {
        // The offset passes the section's own length and the profiles of the junction: with length
        // 1000, P 50 and W2 12 it is 1000 + 2 * 88 + 12 = 1188.
        R.W = self.GetLunghezza() + 2 * (2 * P - W2) + W2;
    } else if (COffer::IsGiunzione(prec) && !NV) {
        // Set on the section itself, so the outline calls of prospetto and contornoPianta run with
        // it; contornoPianta restores the old value.
        self.SenzaProprietario = 1;
        R.W = W2 + 2 * P + DEPTH;
    } else {
        R.W = P + W2;
    }
    R.Y2 = R.Y1 + H;
}

// 3. Position along X, by the unit's layout.
void SerrandeTestata::posizioneX() {
    // The order of the tests matters: a stacked layout wins over any split, and PR == -1 must be
    // handled before POS is compared with PR.
    if (Vert || (UPPER && t == SezCameraMiscela3)) {
        posizioneImpilata();
    } else if (PR == -1 && !MIX) {
        posizioneSenzaRipresa();
    } else if (PR == -1) {
        posizioneMiscelaSenzaRipresa();
    } else if (POS <= PR) {
        // Before the split.
        if (FIRST) R.X1 += hidden ? W2 + OFF : -DEPTH;
    } else {
        posizioneDopoRipresa();
    }
}

// 3.1. A stacked layout.
void SerrandeTestata::posizioneImpilata() {
    // Sections 2 to PR keep x and leave END false. After this return, POS <= PR can hold only for
    // the first section.
    if (1 < POS && POS <= PR) return;
    END = true;
    if (POS <= PR) {
        // The offset becomes the position itself, so the caller's x no longer counts.
        R.X1 = R.W;
    } else if (POS == n && n > 1 && !is8o22o23(&self)) {
        R.X1 = R.W;
    } else if (SPLIT) {
        // At the split a hidden damper counts as standing at the downstream end, while a visible
        // one moves back by its depth, ahead of the section. accessori reads END later.
        END = hidden;
        if (!hidden)
            R.X1 -= DEPTH;
        else if (is8o22o23(&self))
            R.X1 += W2 + OFF;
        else
            R.X1 += P;
    } else {
        R.X1 += P;
    }
}

// 3.2. No return split, the damper not a mixing box's.
void SerrandeTestata::posizioneSenzaRipresa() {
    if (POS == n && POS > 1) {
        END = true;
        // Measured from R.W instead of x. If the section is also the run's last, riferimento
        // returned early and R.W is still the stored opening's width.
        R.X1 = R.W - P - (hidden ? DEPTH : 0);
    }
    if (FIRST) R.X1 += hidden ? W2 + OFF : -DEPTH;
}

// 3.3. No return split, a mixing box's damper.
void SerrandeTestata::posizioneMiscelaSenzaRipresa() {
    // A last section past PosSovrapposta is treated as having an ordinary damper: MIX is cleared
    // for the later steps, END stays false and the damper stands one depth before x.
    if (LAST && o.Sovrapposta && POS > o.PosSovrapposta) {
        MIX = false;
        R.X1 -= DEPTH;
        return;
    }
    END = true;
    // Measured from the start of the section within the module, not from x.
    R.X1 = modulo.InizioSezione + R.W - (sezione.GetTipo() == SezCameraMiscela2 ? 0 : P);
    if (hidden) {
        R.X1 -= P + DEPTH;
        // Replaces the P just subtracted with half the wall and the offset. With P 50, DEPTH 120,
        // W2 12 and OFF 3 the total shift is -170 + 35 = -135, which is -(DEPTH + W2 + OFF).
        if (LAST) R.X1 += P - W2 - OFF;
    }
}

// 3.5. At or after the split.
void SerrandeTestata::posizioneDopoRipresa() {
    bool ER = POS == n;
    // With sections above and a GetUltimaSottoMandata other than -1, the section right after that
    // one takes the role otherwise held by the last section.
    if (UPPER && o.GetUltimaSottoMandata() != -1) ER = POS == o.GetUltimaSottoMandata() + 1;
    if (ER && !is8o22o23(&self)) {
        END = true;
        // As in the other downstream placements, R.W replaces x; a hidden damper then goes back by
        // the profile and its own depth.
        R.X1 = R.W;
        if (hidden) R.X1 -= P + DEPTH;
    } else if (MIX) {
        END = true;
        // A visible mixing damper stays at x here. A hidden one moves back inside a heat-recovery
        // section, or starts at P in the first section.
        if (hidden) {
            if (REC && !s194)
                R.X1 -= DEPTH + W2 + OFF;
            else if (FIRST)
                R.X1 = P;
        }
        if (LAST) R.X1 += modulo.InizioSezione;
    } else if (hidden) {
        if (REC && !s194)
            R.X1 += W2 + OFF;
        else
            R.X1 -= P + DEPTH;
        if (FIRST && Vert && !REC) R.X1 = P;
    } else if (REC || (FIRST && o.HasRipresa())) {
        // A visible damper stands ahead of the section for a heat-recovery kind, or for the first
        // section of a unit with a return; elsewhere it stays at x.
        R.X1 -= DEPTH;
    }
}

// 4. The damper's rectangle and the kinds' hook.
void SerrandeTestata::rettangolo() {
    // R.W changes meaning here, from reference offset to damper depth, so every use of the offset
    // must come before this step. The hook is called before posizioneY adds its vertical shifts.
    R.W = DEPTH;
    R.Y2 = R.Y1 + H;
    self.AdattaSerrandaCad(&modulo, R, &sezione, x, hidden, proprietario);
}

// 5. Vertical placement and start length.
void SerrandeTestata::posizioneY() {
    if (hidden) {
        if (FIRST) self.LunghezzaAccInizio = 0;
        // TIPOY 1 keeps the stored height. With FA 10 and E 30, TIPOY 3 adds 35, TIPOY 2 subtracts
        // 35 and the others subtract 5. Y2 is rebuilt from Y1 so that the height stays H.
        if (r.TIPOY != 1) {
            if (r.TIPOY == 3) {
                R.Y1 += FA / 2 + E;
            } else {
                R.Y1 -= FA / 2;
                if (r.TIPOY == 2) R.Y1 -= E;
            }
            R.Y2 = R.Y1 + H;
        }
        return;
    }
    const bool nienteDavanti = o.GetPrimaSopraRipresa() == -1 && o.GetPrimaSottoRipresa() == -1;
    // A visible damper in front of the face needs room for its depth at the start. The maximum
    // keeps a larger length already set by another damper.
    if ((FIRST || (SPLIT && (Vert || (UPPER && nienteDavanti)))) && !N)
        self.LunghezzaAccInizio = std::max(self.LunghezzaAccInizio, DEPTH);
    if (FIRST && N) self.LunghezzaAccInizio = 0;
}

// 6. Raise of a heat-recovery section at the split.
void SerrandeTestata::rialzoRecupero() {
    // A stacked unit adds two conditions: the damper must belong to the section's own recovery
    // data, and OnTopModulo must be 0.
    RA = REC && SPLIT && ((!Vert && b154 == 1) || (Vert && s192 && modulo.OnTopModulo == 0 && b154 == 1));
    // The next two tests can only withdraw the raise, never grant it.
    if (t == SezRecuperatoreRotativo && !Vert && UPPER && !swap) RA = RA && s192;
    if (swap && o.GetPrimaSottoRipresa() == -1 && s192) RA = false;
}

// 7. Elevation outline (and 8, the recovery-model frame); with the near
// placement nothing is drawn and the opening is the rectangle.
void SerrandeTestata::prospetto() {
    if (N) {
        r.apertura = {R.X1, R.W, R.Y1, R.Y2};
        return;
    }
    // With swapped views the raise reaches the elevation too. Without the swap RA acts on the plan
    // alone, in rialzoPianta.
    if (swap && RA) {
        R.Y1 += G + vano;
        R.Y2 += G + vano;
    }
    self.AddSerrandaCadA(&modulo, R.X1, DEPTH, R.Y1, R.Y2, 1, H, NSERR, hidden, r.ruotata, proprietario,
                         &sezione, 0);
    // Stored before the second damper is drawn, so the opening is that of the first one.
    r.apertura = {R.X1, DEPTH, R.Y1, R.Y2};
    // Only a pair with accoppiamento 1 shows two outlines in the elevation; a pair with 0 gets its
    // second outline in the plan. The copy S leaves R on the first damper. With POSY[1] 100, an
    // outside height of 2000 and P 50, the second starts at 100 + 1000 + 100 = 1200.
    if (NSERR == 2 && r.accoppiamento == 1 && r.POSY.size() >= 2) {
        RettCad S = R;
        S.Y1 = r.POSY[1] + o.GetAltezzaEsterna(POS) / 2.0 + 2 * P;
        S.Y2 = S.Y1 + H;
        self.AddSerrandaCadA(&modulo, S.X1, DEPTH, S.Y1, S.Y2, 1, H, NSERR, hidden, r.ruotata, proprietario,
                             &sezione, 0);
    }
    if (self.CheckModello(sezione.GetNomeModello()) && !Vert) telaioModello();
}

// 8. The recovery model's frame beside the damper, in the elevations and the plan.
void SerrandeTestata::telaioModello() {
    const double xx = R.X1 + DEPTH * self.GetMoltiplicatore();
    // The frame keeps 2.5 inside the middle of the wall at both ends: with a wall of 25 and a
    // height of 1000 it runs from 15 to 1010. b2 does the same across the width for the plan.
    const double h1 = WALL / 2.0 + 2.5, h2 = o.GetAltezzaDouble(POS) + WALL / 2.0 - 2.5;
    const double b2 = o.GetBaseDouble(POS) + WALL / 2.0 - 2.5;
    auto linea = [&](double x1, double y1, double x2, double y2, short vista) {
        modulo.OggettiCad.Add(LineaCad(x1, y1, x2, y2, vista, -1, -1, kLayerSerrande));
    };
    // Each view gets a bracket: one long line at xx and a stroke of 20 at either end.
    for (short vista : {short(1), short(3)})
        linea(xx, h1, xx, h2, vista);
    for (short vista : {short(3), short(1)})
        for (double y : {h1, h2})
            linea(xx, y, xx + 20, y, vista);
    linea(xx, h1, xx, b2, 4);
    for (double y : {h1, b2})
        linea(xx, y, xx + 20, y, 4);
}

// 10. Plan position across the width.
void SerrandeTestata::pianta() {
    // The module's own width is used when it is set and SorgenteLarghezza is 0, otherwise the
    // section's base width.
    const double MW = modulo.BaseModulo > 0 && o.SorgenteLarghezza == 0 ? modulo.BaseModulo : SW;
    const double px0 = r.POSX[0];
    switch (r.TIPOX) {
    case 4:
        if (SPLIT && swap && modulo.BaseModulo > 0 && (modulo.Rialzato || modulo.RialzatoSopra) &&
            b154 != 0) {
            R.Y2 = px0 > 0 ? px0 : (o.GetLarghezzaUta() - 2 * P) / 2 - px0 + P;
        } else {
            // POSX is measured from the far side, so it is subtracted: with MW 1000, POSX 200, P
            // 50 and B 400 the damper lies from 450 to 850.
            R.Y2 = MW - px0 + P;
            // For the section's own recovery damper with swapped views and no
            // GetPrimaSottoRipresa, the reference width becomes the whole unit's, or the module's
            // when the split section has base type 0. A Y2 that falls below zero is brought back
            // by the damper's width.
            if (swap && REC && s192 && o.GetPrimaSottoRipresa() == -1) {
                CBaseSect* split = o.GetSezione(PR);
                const double MW2 = modulo.BaseModulo > 0 && split && split->GetTipoBasamento() == 0
                                       ? modulo.BaseModulo
                                       : o.GetLarghezzaUta() - 2 * P;
                R.Y2 = MW2 - px0 + P;
                if (R.Y2 < 0) R.Y2 += B;
            }
        }
        R.Y1 = R.Y2 - B;
        break;
    case 5:
        R.Y2 = SW - px0 + P;
        R.Y1 = R.Y2 - B;
        // A damper that would start below zero loses its offset: with SW 500, POSX 300, P 50 and B
        // 400 it lies from -150 to 250, and adding 300 puts it from 150 to 550, as if POSX were 0.
        if (px0 > 0 && R.Y1 < 0) {
            R.Y1 += px0;
            R.Y2 += px0;
        }
        if (hidden) {
            // A single hidden damper starts from the near side whatever its POSX; a pair keeps the
            // position computed above. E is added in both cases and Y2 follows.
            if (NSERR < 2) R.Y1 = FA / 2 + P;
            R.Y1 += E;
            R.Y2 = R.Y1 + B;
        }
        break;
    case 6:
    case 7:
        R.Y1 = SW - px0 + P - B;
        R.Y2 = R.Y1 + B;
        // Kinds 6 and 7 share the formula above, but a hidden damper of kind 6 is placed from the
        // outside width. With no positive POSX it stops at the profile, the frame allowance and
        // the support.
        if (hidden && r.TIPOX == 6) {
            R.Y2 = px0 <= 0 ? o.GetBaseConPareti(POS) - P - FA / 2 - E : o.GetBaseConPareti(POS) - W2 - px0;
            R.Y1 = R.Y2 - B;
        }
        break;
    default:
        break;
    }
}

// 11. Plan raise.
void SerrandeTestata::rialzoPianta() {
    const bool RD = t == SezRecuperatoreStatico && !UPPER && !Vert;
    const bool RE2 = s194 && RD;
    // The second clause serves a stacked unit and does not ask for OnTopModulo == 0, so the plan
    // can be raised where RA is false.
    const bool raise1 = !RE2 && (RA || (b154 == 1 &&
                                        ((t == SezCameraMiscela3 && o.ModoDivisioneMiscela != 1 &&
                                          self.GetAltezza() <= o.LimiteAltezzaMiscela2) ||
                                         REC) &&
                                        SPLIT && Vert && s192));
    CBaseSect* split = PR >= 0 ? o.GetSezione(PR) : nullptr;
    const int ps = o.GetPrimaSopraRipresa(), us = o.GetUltimaSopraRipresa();
    // Both accepted ranges lead to POS == ps + 1: with ps and us both 3 the section is 4, and with
    // ps 3 and us 4 it is 4 again. A longer range gives no raise.
    const bool raise2 = GetLineaProdotto() != 2 && self.OnTop && t == SezCameraMiscela &&
                        self.GetValoreAccessorio(26) == 63 && split && split->GetTipoBasamento() != 0 &&
                        ps != -1 && ((ps == us && POS == ps + 1) || (us == ps + 1 && POS == us));
    const double alza = (!swap ? G : o.GetBaseEsterna(99) + 2 * P) + vano;
    // At most one raise applies, since raise1 needs a heat-recovery section or SezCameraMiscela3
    // and raise2 needs SezCameraMiscela.
    for (bool raise : {raise1, raise2})
        if (raise) {
            R.Y1 += alza;
            R.Y2 += alza;
        }
}

// 12. Plan outline; the no-owner flag is restored.
void SerrandeTestata::contornoPianta() {
    // Saved with the near placement too, because the accessories are built even when no outline is
    // drawn.
    PY1 = R.Y1;
    PY2 = R.Y2;
    if (!N) {
        // X1 comes from the elevation rectangle, so the damper lines up between the two views.
        self.AddSerrandaCadA(&modulo, RE.X1, DEPTH, R.Y1, R.Y2, 4, B, NSERR, hidden, r.ruotata, proprietario,
                             &sezione, 0);
        if (NSERR == 2 && r.accoppiamento == 0 && r.POSX.size() >= 2) {
            // The second damper of a side-by-side pair is placed afresh from its own POSX: with SW
            // 2000, P 50, POSX[1] 1100 and B 800 it lies from 150 to 950.
            R.Y2 = SW + P - r.POSX[1];
            if (hidden) {
                if (r.TIPOX == 6)
                    R.Y2 -= FA * 0.5 + E;
                else if (r.TIPOX == 5)
                    R.Y2 += E;
            }
            R.Y1 = R.Y2 - B;
            self.AddSerrandaCadA(&modulo, RE.X1, DEPTH, R.Y1, R.Y2, 4, B, NSERR, hidden, r.ruotata,
                                 proprietario, &sezione, 0);
        }
    }
    self.SenzaProprietario = senzaProprietario;
}

// Across the face from the damper's edge.
double SerrandeTestata::spostaX(double X) const {
    // The signs are opposite to those in contornoPianta, because the end views measure POSX from
    // the near edge and the plan subtracts it from the width.
    if (hidden && r.TIPOX == 6) return X + FA / 2 + E;
    if (hidden && r.TIPOX == 5) return X - E;
    return X;
}

// A rectangle of the end views.
infoOggettiCad SerrandeTestata::rettangoloVista(const Viste& f, double X1, double W, double Y1, double Y2,
                                                short vista) const {
    infoOggettiCad c;
    c.tipo = 2;
    c.vista = vista;
    c.X1 = X1;
    // For a rectangle X2 carries the width, not the right edge, whereas Y1 and Y2 are both
    // coordinates.
    c.X2 = W;
    c.Y1 = Y1;
    c.Y2 = Y2;
    c.proprietario = short(POS);
    c.layer = kLayerSerrande;
    if (f.tratteggio) {
        c.attributo = 2.0;
        c.scala = self.GetScalaTratteggio();
    }
    return c;
}

// 13. End views: the damper, its dimensions and its frame, in the face the
// module starts with and, at a run's end, the other.
void SerrandeTestata::vistaTestata() {
    if (N && !IsOpzioneAttiva(&sezione)) return;
    Viste f{};
    f.tratteggio = hidden || sezione.GetTipo() == SezCameraRicircolo;
    const short vistaA = MSTART && !MIX ? 0 : 2;
    // View 2 is added for the first section of a stacked unit, for the last of one that is not,
    // and for a stacked unit's single section. The test below prevents drawing it twice when it is
    // already the main view.
    const bool anche2 = (FIRST && Vert) || (!Vert && LAST) || (LAST && POS == 1 && Vert);
    f.t0 = sezione.GetTelaioSerranda(false);
    f.Wp = o.GetBaseConPareti(POS);
    f.sezFine = sezione.IsUltimaSezione();
    f.sezInizio = sezione.IsPrimaSezione();
    // The span runs between the profiles: with AltezzaModulo 2100 and P 50 it goes from 50 to
    // 2050.
    f.LO = P;
    f.HI = modulo.AltezzaModulo > 0 ? modulo.AltezzaModulo - P : o.GetAltezzaEsterna(POS) + P;
    if (REC || (t == SezCameraMiscela3 && (Vert || UPPER))) {
        // An opening that starts at or above this height belongs to the upper level, so the
        // dimensions start there instead of at the bottom. The test reads the opening written by
        // prospetto, which must have run.
        if (r.apertura[2] >= o.GetAltezzaConPareti(99)) {
            f.LO = o.GetAltezzaConPareti(99) + (self.GetAltezza() > o.AltezzaMaxTrasporto ? P : 0);
            f.HI = self.GetAltezza();
        } else if (REC && modulo.Rialzato && !UPPER) {
            f.HI = o.GetAltezzaEsterna(-1) + P;
        }
    }
    facciaTestata(f, vistaA);
    if (anche2 && vistaA != 2) facciaTestata(f, 2);
}

// One end view.
void SerrandeTestata::facciaTestata(const Viste& f, short vista) {
    const double t0 = f.t0, B2 = B + 2 * t0;
    // In view 2 the face is seen from the other side.
    auto specchia = [&](double X1, double W) { return vista == 2 ? f.Wp - X1 - W : X1; };
    auto aggiungi = [&](double X1, double W, double Y1, double Y2) {
        modulo.OggettiCad.Add(rettangoloVista(f, X1, W, Y1, Y2, vista));
    };
    const double X0 = spostaX(r.POSX[0] + P);
    const double Y1 = RE.Y1, Y2 = Y1 + H;
    // The damper is drawn where its own section starts or ends the run, which may differ from the
    // drawing section; a stacked unit adds view 2 at the start and view 0 at the split.
    const bool aggiunto = (f.sezFine && vista == 2) || (f.sezInizio && vista == 0) ||
                          (f.sezInizio && vista == 2 && Vert) || (Vert && vista == 0 && SPLIT);
    const double X1 = specchia(X0, B);
    if (aggiunto) {
        aggiungi(X1, B, Y1, Y2);
        if (NSERR == 2 && r.accoppiamento == 1) aggiungi(X1, B, r.POSY[0], r.POSY[0] + H);
    }
    // One case goes on without the damper's rectangle: a static recovery section, not stacked,
    // showing a damper that is not its own recovery data's. It still gets the dimensions and the
    // frame.
    if (!aggiunto && !(t == SezRecuperatoreStatico && !Vert && !s192)) return;
    const double xq = X1 + B / 3;
    auto quota = [&](double y1, double y2) {
        modulo.OggettiCad.AddQuotaVerticale(xq, y1, y2, 0, vista, short(POS), 0, QString(), -1);
    };
    // The single dimensions of TIPOY 2 and 3 need this exact match of heights; TIPOY 1 is
    // dimensioned on both sides regardless.
    const bool altezzaPiena = self.GetAltezza() == o.GetAltezza(99) + WALL;
    if (r.TIPOY == 1) {
        quota(f.LO, Y1);
        quota(Y2, f.HI);
    } else if (r.TIPOY == 2 && altezzaPiena) {
        quota(f.LO, Y1);
    } else if (r.TIPOY == 3 && altezzaPiena) {
        quota(Y2, o.GetAltezzaEsterna(POS) + f.LO);
    }
    // The frame: the damper grown by t0 on every side.
    aggiungi(specchia(X0 - t0, B2), B2, Y1 - t0, Y2 + t0);
    if (NSERR == 2 && r.accoppiamento == 0 && r.POSX.size() >= 2) {
        // Xs is the edge of the frame, so t0 is added back below to reach the damper itself.
        const double Xs = spostaX(r.POSX[1] + P - t0);
        aggiungi(Xs, B2, Y1 - t0, Y2 + t0);
        aggiungi(Xs + t0, B, Y1, Y2);
    } else if (NSERR == 2 && r.accoppiamento == 1) {
        const double su = o.GetAltezzaEsterna(POS) / 2.0 + P;
        aggiungi(specchia(X0 - t0, B2), B2, Y1 - t0 + su, Y2 + t0 + su);
    }
}

// 14. The accessories in front of the opening.
void SerrandeTestata::accessori() {
    const bool avanti = FIRST || (POS == 1 && Vert) || (!Vert && REC && !MIX && !hidden) ||
                        (Vert && SPLIT && is8o22o23(&self));
    // The accessories start where the damper ends: a visible first damper with RE.X1 -120 and
    // DEPTH 120 puts them at 0. A visible damper at the downstream end, from PR on, also takes
    // back P.
    const double XA = RE.X1 - ((END && !hidden && POS >= PR) ? P : 0) + (avanti ? DEPTH : 0);
    const RettCad accessori{XA, -1, RE.Y1, RE.Y1 + H};
    const RettCad nessuno;
    // A NaN or infinite coordinate stops the accessories only; the outlines are already in the
    // module by now.
    if (!finiti(accessori)) return;
    const bool affiancate = NSERR == 2 && r.accoppiamento == 0 && r.POSX.size() >= 2;
    self.BuildOggettiCad(&modulo, &sezione, accessori, 1, hidden, -1, nessuno);
    // Two side-by-side dampers share one place in the elevation, so the same rectangle is used
    // again for the second one's accessories.
    if (affiancate) self.BuildOggettiCad(&modulo, &sezione, accessori, 1, hidden, -1, nessuno);
    self.BuildOggettiCad(&modulo, &sezione, accessori, 3, hidden, -1, nessuno);
    for (int j = 0; j < std::max(1, NSERR); ++j) {
        RettCad pianta = accessori;
        if (j == 0) {
            pianta.Y1 = PY1;
            // PY1 and PY2 carry the hidden shift and the plan raise of the first damper. The later
            // passes read POSX[1], which posizioniComplete has guaranteed for NSERR 2 or more.
            pianta.Y2 = PY2;
        } else {
            pianta.Y1 = SW + P - r.POSX[1] - B;
            pianta.Y2 = SW + P - r.POSX[1];
        }
        self.BuildOggettiCad(&modulo, &sezione, pianta, 4, hidden, -1, nessuno);
    }
}

} // namespace

// Entry point for an end face. The pointers and the position lists are checked first because the
// drawing class relies on them; its working state lives in a temporary object and ends with the
// call.
void CBaseSect::AddSerrandeCad(infoPannelliSezione* modulo, CBaseSect* sezione, double x, bool nascosta,
                               int proprietario) {
    if (!modulo || !sezione || !Offerta) return;
    if (!posizioniComplete(this, sezione, "End-face")) return;
    SerrandeTestata(*this, *modulo, *sezione, x, nascosta, proprietario).Disegna();
}

// ---- Upper face ---------------------------------------------------------------------------

void CBaseSect::AddSerrandeCadRecupero(infoPannelliSezione* modulo, CBaseSect* sezione, double x,
                                       bool nascosta, double baseY, double /*nonLetto*/, int proprietario) {
    if (!modulo || !sezione || !Offerta) return;
    if (!posizioniComplete(this, sezione, "Upper-face")) return;
    COffer& o = *Offerta;
    infoSerranda& r = sezione->Serranda;
    const bool hidden = nascosta;
    const double DEPTH = o.DampDepth, P = o.GetProfiloSerie(-1);
    const double W2 = o.GetSpessorePareti(-1) / 2, OFF = o.GetOffsetQuota(0, 0, 0);
    const int POS = Posizione, t = GetTipo();
    const bool MSTART = IsInizioModulo(), MEND = IsFineModulo();
    const bool REC = isRecupero(this);
    const int FA = TolleranzaTelaio;
    double E = 0;
    const bool conE = GetQuotaSupporto(E);
    if (!conE) E = 0;
    const double SW = GetBaseOmega();
    const bool Vert = o.Verticale, UPPER = o.HasSezioniSopra();
    const bool SPLIT = POS == o.PosRipresa + 1;
    const bool N = vicina(this, sezione);
    const double B = r.B, H = r.H;
    const int NSERR = r.NSERR;
    const int paio = r.accoppiamento;
    const bool s192 = GetDatiRecupero() == sezione;
    const double G = o.AltezzaDisegnoProduzione();
    const double vano = o.VanoTecnico && o.IsLatoVanoTecnico(0) ? o.GetOffsetVanoTecnico() : 0;
    const bool swap = o.VisteScambiate != 0;
    const double MW = modulo->BaseModulo > 0 && o.SorgenteLarghezza == 0 ? modulo->BaseModulo : SW;
    // A heat-recovery section alone in its module measures the bound from 0, not from the
    // section's start.
    const double X0 =
        REC && modulo->Sezioni.size() == 1 && modulo->Sezioni.front() == this ? 0 : modulo->InizioSezione;
    // A hidden damper moves by half the frame allowance, except at the end of
    // the module past the bound; the elevation's first damper has its own
    // bound and excluded kinds, the end view and the plan those of the others.
    auto corretta = [&](double X, bool prima) {
        // With X0 0, P 50 and FA 10 the first damper's bound is 100: at the module's end a damper
        // at 300 stays there, while one at 80 moves to 85.
        const double limite = prima ? X0 + 2 * P : P;
        const bool escluso =
            t == SezCameraMiscela3 || t == SezRecuperatoreStatico || (prima && t == SezRecuperatoreRotativo);
        if (MEND && X > limite && !escluso) return X;
        return X + FA / 2;
    };
    const size_t nPosY = std::min(r.POSY.size(), size_t(std::max(0, NSERR)));
    auto xDamper = [&](size_t j) {
        // A side-by-side pair (accoppiamento 0) shares x, because its dampers differ only across
        // the width; otherwise POSY gives each one's distance along the unit.
        double X = paio != 0 ? r.POSY[j] + x : x;
        if (t == SezCameraMiscela3 && !MSTART) X -= P;
        return X;
    };

    // 1. The upper extra height and the base level.
    AltezzaExtraCad = hidden ? 0 : DEPTH;
    // -1 asks for the default level: the module's height when set, else the section's.
    if (baseY == -1) baseY = modulo->AltezzaModulo > 0 ? modulo->AltezzaModulo : GetAltezza();

    // 2. The elevation rectangle.
    double X1 = hidden ? corretta(x, true) : x;
    const double frazione = H - std::trunc(H);
    // An overrun past the section's length is reduced by the fraction of H alone: at 400 with H
    // 600.5 and length 1000, X1 becomes 399.5 and the far edge 1000. A damper at P at the module's
    // start is left alone.
    if (X1 + H > GetLunghezza() && frazione != 0 && !(MSTART && X1 == P)) X1 -= frazione;
    const int v26 = sezione->GetValoreAccessorio(26);
    const int C = v26 != -1 ? v26 : sezione->GetValoreAccessorio(41);
    // A hidden damper hangs below the base level: with baseY 2000, W2 12, DEPTH 120 and OFF 3 it
    // lies from 1865 to 1985. A visible one stands on the level.
    double Y1 = baseY - (hidden ? W2 + DEPTH + OFF : 0);
    // The default level has already been resolved, so a baseY of zero or less was either passed in
    // or is the height found.
    if ((C == 9999 || C == 9998) && baseY <= 0) Y1 = hidden ? 0 : W2 - DEPTH;
    const double Y2 = Y1 + DEPTH;
    r.apertura = {X1, H, Y1, Y2};
    const RettCad Q{X1, X1 + H, Y1, Y2};
    const RettCad nessuno;

    // 3 and 4. The outlines of the elevations and of the end views.
    bool UPN = false;
    if (N) {
        AltezzaExtraCad = 0;
        UPN = sezione->GetValoreAccessorio(121) == 316 && REC && UPPER;
    } else {
        AddSerrandaCadB(modulo, X1, H, Y1, Y2, 1, false, hidden, H, NSERR, proprietario, nullptr, 0);
        for (size_t j = 1; j < nPosY; ++j) {
            double Xj = xDamper(j);
            // A damper with the first one's X would repeat the outline drawn above.
            if (Xj == x) continue;
            if (hidden) Xj = corretta(Xj, false);
            AddSerrandaCadB(modulo, Xj, H, Y1, Y2, 1, false, hidden, H, NSERR, proprietario, nullptr, 0);
        }
        const double X1e = hidden ? corretta(x, false) : x;
        // Measured from the far side, like the plan of an end face: P 50, MW 1000, POSX 200 and B
        // 400 give 450.
        double Pv = P + MW - r.POSX[0] - B;
        if (r.limitata || hidden) Pv += r.TIPOX == 5 ? -(FA / 2) : FA / 2;
        if (r.limitata && conE) Pv += r.TIPOX == 6 ? E : -E;
        AddSerrandaCadB(modulo, Pv, B, Y1, Y2, 0, false, hidden, B, NSERR, -1, sezione, 0);
        BuildOggettiCad2(modulo, sezione, RettCad{Pv, B, Y1, Y2}, 0, hidden, nessuno);
        if (NSERR == 2 && paio == 0 && r.POSX.size() >= 2) {
            Pv = MW + x - r.POSX[1] - B - (t == SezCameraMiscela3 && !MSTART ? P : 0);
            AddSerrandaCadB(modulo, Pv, B, Y1, Y2, 0, false, hidden, B, NSERR, -1, sezione, 0);
            BuildOggettiCad2(modulo, sezione, RettCad{Pv, B, Y1, Y2}, 0, hidden, nessuno);
        }
        r.apertura = {X1e, X1e + H, Y1, Y2};
    }

    // 5. The margin of a limited damper at the start.
    const double t0 = sezione->GetTelaioSerranda(false);
    // Applies when the frame is wider than the room beside the profile: with P 50 and W2 12 the
    // room is 58, so t0 60 and FA 10 give 55, and t0 40 gives 0.
    const double MRG = P + 20 - W2 < t0 ? t0 - FA / 2 : 0;

    // 6. The plan, one damper after the other.
    const size_t nPiano = std::max<size_t>(1, nPosY);
    for (size_t j = 0; j < nPiano; ++j) {
        if (!(UPN && !IsOpzioneAttiva(sezione))) {
            const double X = j == 0 ? (hidden ? corretta(x, false) : x) : xDamper(j);
            double Y1p = 0, Y2p = 0;
            // The kinds differ in their corrections. For a limited damper with POSX 200, P 50, FA
            // 10 and MRG 55, Y1p is 310 for kind 5, 190 for 6, 250 for 4 and 245 for the others.
            if (r.TIPOX != 5) {
                Y1p = r.POSX[j] + P;
                if (r.TIPOX != 4 && (r.limitata || hidden)) Y1p -= FA / 2;
                if (r.TIPOX == 6 && r.limitata) Y1p -= MRG;
                Y2p = Y1p + B;
            } else {
                Y2p = P + B + r.POSX[j];
                if (r.limitata || hidden) Y2p += FA / 2 + MRG;
                Y1p = Y2p - B;
            }
            const bool RB =
                REC && SPLIT &&
                ((!Vert && GetTipoBasamento() == 1) || (Vert && s192 && modulo->OnTopModulo == 0));
            // The two conditions are joined, so the raise is added once even when both hold.
            if ((!swap && RB) || (SPLIT && Vert && s192 && GetAltezza() <= o.AltezzaMaxTrasporto)) {
                Y1p += G + vano;
                Y2p += G + vano;
            }
            auto v = [&](int op) { return sezione->GetValoreAccessorio(op); };
            // The drawing section's kind selects which option decides; kinds not listed keep true.
            bool d = true;
            if (t == SezCameraMiscela)
                d = v(21) == 52;
            else if (t == SezCameraMiscela2 || t == SezCameraMiscela3)
                d = v(37) == 535;
            else if (REC)
                d = v(197) == 541;
            d = d || sezione->SerrandaVicina;
            AddSerrandaCadB(modulo, X, H, Y1p, Y2p, 4, d, hidden, H, NSERR, -1, sezione, 0);
        }
        // Outside the test above, so the accessories are built even when the plan outline is
        // suppressed.
        BuildOggettiCad2(modulo, sezione, Q, 1, hidden, nessuno);
    }
}

// ---- Side face ----------------------------------------------------------------------------

void CBaseSect::AddSerrandeCadMiscela(infoPannelliSezione* modulo, CBaseSect* sezione, double x,
                                      bool nascosta, bool lato) {
    if (!modulo || !sezione || !Offerta) return;
    if (!posizioniComplete(this, sezione, "Side-face")) return;
    COffer& o = *Offerta;
    infoSerranda& r = sezione->Serranda;
    const bool hidden = nascosta;
    const double DEPTH = o.DampDepth, P = o.GetProfiloSerie(-1);
    const int WALL = o.GetSpessorePareti(-1);
    const double OFF = o.GetOffsetQuota(0, 0, 0);
    const int POS = Posizione, t = GetTipo();
    const bool MSTART = IsInizioModulo(), MEND = IsFineModulo();
    const bool REC = isRecupero(this);
    const int FA = TolleranzaTelaio;
    double E = 0;
    if (!GetQuotaSupporto(E)) E = 0;
    const double SW = GetBaseOmega();
    const bool Vert = o.Verticale;
    const bool SPLIT = POS == o.PosRipresa + 1;
    const double B = r.B, H = r.H;
    const bool rot = r.ruotata;
    const bool s192 = GetDatiRecupero() == sezione;
    const double G = o.AltezzaDisegnoProduzione();
    const double vano = o.VanoTecnico && o.IsLatoVanoTecnico(0) ? o.GetOffsetVanoTecnico() : 0;
    const int ispezione = o.latoispezione;
    const RettCad nessuno;

    // 1 and 2. The near placement and the side extra widths.
    AltezzaExtraCad = 0;
    // Read before the loop because each pass overwrites the opening; reading it inside would start
    // the second damper from the first one's height.
    const double Y0 = r.apertura[2];
    // Unlike vicina, this test ignores the drawing section's kind and does not look at option 197.
    const bool N3 = sezione->GetValoreAccessorio(21) == 52 || sezione->GetValoreAccessorio(37) == 535 ||
                    sezione->SerrandaVicina;
    // With latoispezione 0 the far side is lato false, with 1 it is lato true, and with another
    // value both count as far.
    const bool FAR = (lato && ispezione != 0) || (!lato && ispezione != 1);
    if (N3 || hidden) {
        const double EXT = GetLunghezzaAccessori(sezione, true);
        LarghezzaExtraCad[FAR ? 1 : 0] = EXT + DEPTH;
        LarghezzaExtraCad[FAR ? 0 : 1] = 0;
    }
    // True when the height left beside one damper holds the margin twice: a useful height of 1500
    // and a damper of 600 leave 900, enough for a margin of 400.
    const bool utile = GetAltezzaUtile(sezione) - (rot ? B : H) >= 2 * o.MargineSerrande;

    // 3. Every damper.
    for (int j = 0; j < std::max(1, r.NSERR); ++j) {
        const size_t J = size_t(j);
        // A rotated damper takes its distance along the unit from POSY, the others from POSX;
        // below, B and H change places for the same reason.
        double X1 = (rot ? r.POSY[J] : r.POSX[J]) + x;
        if (t == SezCameraMiscela3 && sezione != this && hidden && MEND && !MSTART) X1 += P;
        double Y1 = j * H + (r.TIPOY == 2 ? P : 0) + Y0;
        // With enough room the second damper takes its height from the record, and this replaces
        // the stacked value together with Y0.
        if (r.TIPOY == 1 && j == 1 && utile) Y1 = r.POSX[1] + P;
        if (hidden) {
            if (((MSTART && r.POSY[J] <= 0) || (REC && Vert)) && t != SezCameraMiscela3 && r.TIPOX == 6)
                X1 += E;
            if (r.TIPOY == 3) {
                Y1 += FA / 2 + E;
            } else {
                Y1 -= FA / 2;
                if (r.TIPOY == 2) Y1 -= E;
            }
        }
        const double W = rot ? B : H;
        const double Y2 = Y1 + (rot ? H : B);
        if (!N3 || IsOpzioneAttiva(sezione))
            AddSerrandaCadC(modulo, X1, W, Y1, Y2, 1, N3, hidden, lato ? 1 : 0, rot ? H : B, rot, sezione);
        // Overwritten on each pass, so after the loop the opening is that of the last damper.
        r.apertura = {X1, X1 + W, Y1, Y2};
        const RettCad Q{X1, X1 + W, Y1, Y2};

        // The plan: the wall line and the damper outside it, or inside.
        const bool muroLontano = (ispezione == 1 && lato) || (ispezione != 1 && !lato);
        // YB is the wall line and Y1p the damper's other face. With SW 1000, P 50, WALL 25, OFF 3
        // and DEPTH 120, a visible far damper runs from 1100 to 1220, a hidden far one from 1084.5
        // back to 964.5, and a hidden near one from 15.5 to 135.5.
        auto pianta = [&](bool lontano, double& YB, double& Y1p) {
            YB = lontano ? SW + 2 * P : 0;
            if (!r.limitata && !hidden) {
                Y1p = lontano ? YB + DEPTH : YB - DEPTH;
            } else {
                const double dentro = WALL / 2.0 + OFF;
                YB += lontano ? -dentro : dentro;
                Y1p = lontano ? YB - DEPTH : YB + DEPTH;
            }
        };
        double YB = 0, Y1p = 0;
        pianta(muroLontano, YB, Y1p);
        if (o.VisteScambiate && sezione->GetTipo() == SezSerrandaRicircolo) {
            // The parameter itself changes, so the end views, the accessories and the following
            // dampers use this side as well.
            lato = true;
            pianta(true, YB, Y1p);
        }
        double Y2p = YB;
        if (SPLIT && Vert && s192 && GetAltezza() <= o.AltezzaMaxTrasporto) {
            Y1p += G + vano;
            Y2p += G + vano;
        }

        // The near placement drops the plan and end-view outlines, but the plan accessories after
        // this block are still built.
        if (!N3) {
            AddSerrandaCadC(modulo, X1, W, Y1p, Y2p, 4, false, hidden, lato ? 1 : 0, rot ? B : H, rot,
                            sezione);
            // The end views.
            double Y1e = (r.TIPOY == 2 ? P : 0) + Y0;
            if (r.TIPOY == 3 && hidden) Y1e += FA / 2;
            if (r.TIPOY == 1 && j == 1 && utile) Y1e = r.POSX[1] + P;
            if (hidden) {
                if (r.TIPOY == 3)
                    Y1e += E;
                else if (r.TIPOY == 2)
                    Y1e -= FA / 2 + E;
            }
            const double Y2e = Y1e + (rot ? H : B);
            for (short vista : {short(2), short(0)}) {
                // For any latoispezione exactly one of the two views meets this rule and the other
                // takes the opposite edge, since they see the unit from opposite ends.
                const bool regolaA = (vista == 2 && ispezione != 1) || (vista == 0 && ispezione == 1);
                double XB = 0, WB = 0;
                if (regolaA) {
                    XB = lato ? 0 : SW + 2 * P;
                    if (!r.limitata && !hidden) {
                        // The sign of WB gives the direction from XB. With lato true and DEPTH
                        // 120, a visible damper goes from 0 to -120, outside the section; a hidden
                        // one starts at P and goes 120 inwards.
                        WB = lato ? -DEPTH : DEPTH;
                    } else if (lato) {
                        XB += P;
                        WB = DEPTH;
                    } else {
                        XB -= P;
                        WB = -DEPTH;
                    }
                } else {
                    XB = lato ? SW + 2 * P : 0;
                    if (hidden) {
                        XB += lato ? -P : P;
                        WB = lato ? -DEPTH : DEPTH;
                    } else {
                        WB = lato ? DEPTH : -DEPTH;
                    }
                }
                AddSerrandaCadC(modulo, XB, WB, Y1e, Y2e, vista, false, hidden, lato ? 1 : 0, rot ? H : B,
                                rot, sezione);
                BuildOggettiCad3(modulo, sezione, RettCad{XB, WB, Y1e, Y2e}, vista, lato, hidden, Q);
            }
        }
        BuildOggettiCad3(modulo, sezione, RettCad{X1, W, Y1p, Y2p}, 4, lato, hidden, Q);
    }
}

} // namespace zan
