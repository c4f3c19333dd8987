// The dimensions that locate a section's damper openings in the module
// drawing: along the unit and across its height in the elevation, across
// its width in the plan, and the roof openings along the unit.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Most records go on this layer. The vertical dimensions and the sections that belong to the lower
// part of an upright unit go on kLayerInt, and the runs from a module's edge to an opening can go
// on kLayerEsecutivo.
const QString kLayerQuote = QStringLiteral("QUOTE");
const QString kLayerInt = QStringLiteral("int");
const QString kLayerEsecutivo = QStringLiteral("QUOTEESECUTIVO");

// A null section answers false, so callers can test an option without checking the pointer first.
bool opzione(const CBaseSect* s, int option, int value) {
    return s && s->GetValoreAccessorio(option) == value;
}

// Fills the fields common to all records. The coordinates, parametro and scala keep the defaults
// of infoOggettiCad until the caller sets them, and aggiungi tests them before anything is stored.
infoOggettiCad quota(int tipo, short vista, short proprietario, double attributo, const QString& layer) {
    infoOggettiCad o;
    o.tipo = tipo;
    o.vista = vista;
    o.proprietario = proprietario;
    o.attributo = attributo;
    o.layer = layer;
    return o;
}

// A vertical dimension (kind 6) at x from `da` to `a`.
infoOggettiCad quotaVerticale(double x, double da, double a, short vista, short proprietario,
                              double attributo) {
    // The start goes into Y2 and the end into Y1, so da = 50 and a = 120 give Y2 = 50 and Y1 =
    // 120. The kind-5 records run the other way, with the opening's low edge in Y1 and its high
    // edge in Y2.
    infoOggettiCad o = quota(6, vista, proprietario, attributo, kLayerInt);
    o.X1 = o.X2 = x;
    o.Y2 = da;
    o.Y1 = a;
    return o;
}

// The technical compartment's offset for the dimensions: on side 0, as the
// dampers they locate and the plan rows of the production drawing take it
// (none in product line 2).
double offsetVano(const COffer& u) {
    return u.IsLatoVanoTecnico(0) ? u.GetOffsetVanoTecnico() : 0;
}

// attributo is not tested, because the code here sets it from constants. A new computed field has
// to be added to this test to be covered.
bool finito(const infoOggettiCad& o) {
    return std::isfinite(o.X1) && std::isfinite(o.X2) && std::isfinite(o.Y1) && std::isfinite(o.Y2) &&
           std::isfinite(o.parametro) && std::isfinite(o.scala);
}

// Appends the records when every coordinate is finite; false (logged) otherwise.
bool aggiungi(infoPannelliSezione* module, const std::vector<infoOggettiCad>& records, int posizione) {
    // Two passes make the append all or nothing: with a single loop, a bad third record would
    // leave the first two in the module.
    for (const infoOggettiCad& o : records)
        if (!finito(o)) {
            qWarning("Dimensions of section %d: a value that is not finite, nothing drawn", posizione);
            return false;
        }
    for (const infoOggettiCad& o : records)
        module->OggettiCad.Add(o);
    return true;
}

// The end-face dimension of a damper opening (one kind-5 record and the
// vertical copies of the plan): what the drawing section, the damper
// section S and the unit give, read once, and the record being built.
class QuotaTestata {
public:
    // The offer is dereferenced here, so the caller must have checked self.Offerta. Members are
    // initialised in the order they are declared, not in the order of this list: mid needs
    // verticale, P and Rs, and righe and vano need u, so those must stay declared before them.
    QuotaTestata(CBaseSect& self, double x, double y, int mode, CBaseSect& S, bool offsetRiga,
                 infoPannelliSezione& module, bool pareti, bool modric3)
        : self(self), S(S), R(S.Serranda), u(*self.Offerta), module(module), x(x), y(y), mode(mode),
          offsetRiga(offsetRiga), pareti(pareti), modric3(modric3), P(self.Posizione), t(self.IdSezione),
          pr(u.GetProfiloSerie(-1)), D(u.DampDepth), Fa(u.TolleranzaFaccia), K(self.TolleranzaTelaio),
          G(u.OffsetRigaProduzione()), Rs(u.PosRipresa), verticale(u.Verticale), limitata(R.limitata),
          fine(self.IsUltimaSezione()),
          mid(!S.IsPrimaSezione() && !S.IsUltimaSezione() && !(verticale && P == Rs + 1)),
          righe(offsetRiga && u.AltezzaFissaDisegno != 1), vano(offsetVano(u)),
          basamento(self.GetTipoBasamento() != 0), a(self.GetLunghezzaAccessori(&S, true)) {
        // The near placement of S's damper.
        const int ts = S.IdSezione;
        // Which option marks a near damper depends on the type of S. A SezCameraMiscela2 takes
        // this branch when it is itself the section being drawn; as another section's damper it
        // falls to option 37 below. This branch alone sets vicina21, which giunto requires.
        if (ts == SezCameraMiscela || (ts == SezCameraMiscela2 && &S == &self))
            vicina = vicina21 = opzione(&S, 21, 52) || S.SerrandaVicina;
        else if (ts == SezCameraMiscela3 || ts == SezCameraMiscela2)
            vicina = opzione(&S, 37, 535);
        else if (ts == SezRecuperatoreStatico || ts == SezRecuperatoreRotativo)
            vicina = opzione(&S, 197, 541);
        giunto = vicina21 && opzione(&S, 23, 55);
        // True for a section placed after the stacking position of a stacked unit; -1 means there
        // is no such position. It keeps the unit's last section off the end face and changes the
        // start face's X1.
        accanto = u.Sovrapposta && u.PosSovrapposta != -1 && u.PosSovrapposta < P;
    }

    void Aggiungi() {
        // The face must be settled before the elevation or plan is built, because the copies made
        // in the plan take X1 and attributo from the record as it stands at that moment.
        s = quota(5, mode == 1 ? 1 : 4, short(P), 1, verticale && P == 1 ? kLayerInt : kLayerQuote);
        s.Y1 = y;
        s.X2 = self.GetProfiloUnita();
        const bool ultimaSopra =
            (self.Sopra || self.OnTop) && P == u.GetUltimaPosSopra() && Rs != -1 && P > Rs + 1;
        // P > 1 keeps a unit of one section on the start face, unless S is flagged as a mixing
        // box.
        const bool ultimaUnita = P == u.GetNumSezioni() && P > 1 && !accanto;
        if (S.CameraMiscela || ultimaSopra || ultimaUnita)
            facciaFine();
        else
            facciaInizio();
        if (mode == 1)
            prospetto();
        else
            pianta();
        // 5. The record, after its copies.
        s.Y2 += self.GetQuotaQuote();
        out.push_back(s);
        aggiungi(&module, out, P);
    }

private:
    void facciaFine();
    void facciaInizio();
    void prospetto();
    double altezzaMiscelaSopra(double par) const;
    void pianta();
    void secondaSerranda(double W, double w, double v, bool conV);
    void lungoLarghezza(double par, double w, double v, bool conV);
    // A vertical copy of the record, from da to a2, in the plan.
    void copia(double da, double a2) {
        // Takes X1 and attributo from s, so the face has to be chosen before the first copy.
        infoOggettiCad q = quotaVerticale(s.X1, da, a2, 4, short(P), s.attributo);
        self.AdattaQuote(q);
        out.push_back(q);
    }

    CBaseSect& self;
    // Can be the drawing section itself, which is why some cases compare &S with &self.
    CBaseSect& S;
    const infoSerranda& R;
    COffer& u;
    infoPannelliSezione& module;
    const double x, y;
    const int mode;
    const bool offsetRiga, pareti, modric3;
    const int P, t;
    const double pr, D, Fa, K, G;
    // Index of the split section counted from 0, with -1 for no split. Positions count from 1, so
    // the section at the split is the one with P == Rs + 1.
    const int Rs;
    const bool verticale, limitata, fine;
    // S inside its deck run, unless this section stands at the return split of a stacked unit.
    const bool mid;
    // The shift for the plan rows is dropped when the unit is drawn at a fixed height.
    const bool righe;
    const double vano;
    const bool basamento;
    // Length added by the options of S, but measured with this section's own damper sizes.
    const double a;
    bool vicina21 = false, vicina = false, giunto = false, accanto = false;

    infoOggettiCad s;
    // Collected here and handed to the module in one go at the end of Aggiungi, so a value that is
    // not finite drops the copies together with the record.
    std::vector<infoOggettiCad> out;
};

// 1. The end face.
void QuotaTestata::facciaFine() {
    // With the opening's end at 3000, a face tolerance of 5 and a damper depth of 100, a mixing
    // box gives 3105, or 3005 when its damper is near. Other sections start from 3005 too and are
    // then corrected for near or limited dampers. The accessory length a is added in both cases.
    s.attributo = 2;
    s.X1 = R.apertura[0] + Fa + (S.CameraMiscela && !vicina ? D : 0);
    if (!S.CameraMiscela) {
        if (vicina && a > 0 && !limitata) s.X1 -= D;
        if (limitata && !vicina) s.X1 += u.GetProfiloSerieUnita() + D;
    }
    s.X1 += a;
}

// 2. The start face.
void QuotaTestata::facciaInizio() {
    // The steps build on one another and their order matters: the stacked case replaces the first
    // value, a limited or near damper gives the depth back, and the joint and half tolerance then
    // adjust the result.
    s.X1 = x - D - Fa;
    if (accanto) s.X1 = x - D - 2 * Fa - self.InizioNelModulo - self.GetLunghezza();
    if (limitata || vicina) s.X1 += D;
    const double giuntoLen = GetConfigNumber(QStringLiteral("LENGIUNTO"));
    if (giunto) s.X1 += fine ? giuntoLen + pr : -giuntoLen;
    if (!fine && mid) s.X1 += Fa / 2;
    const bool ric3 = modric3 && GetConfigNumber(QStringLiteral("MODRIC3SERRORIZ")) == 1;
    // Replaces whatever was worked out above, so it must follow the other corrections and precede
    // the subtraction of a.
    if (ric3) s.X1 = x + D;
    // The first section of either deck, provided that there is no split or that it stands no
    // further than the split section.
    const bool primaPrimaDivisione =
        (P == u.GetPrimaPosSopra() || P == u.GetPrimaPosSotto()) && (Rs == -1 || P - 1 <= Rs);
    if ((P == 1 && !verticale) || t == SezRecuperatoreStatico || primaPrimaDivisione ||
        (verticale && P == Rs + 1) || (verticale && (P == 1 || fine)))
        s.X1 -= a;
    // The condition groups as (ric3 || (fine && giunto)), so either case gives 2.
    s.attributo = ric3 || (fine && giunto) ? 2 : 1;
}

// 3. The elevation: the opening across the height.
void QuotaTestata::prospetto() {
    const bool altezzaModulo = module.AltezzaModulo > 0;
    // The module's own height wins unless the drawing height is fixed; otherwise the height comes
    // from the position of S, plus the default wall thickness.
    double par = altezzaModulo && u.AltezzaFissaDisegno != 1
                     ? module.AltezzaModulo
                     : u.GetAltezzaDouble(S.Posizione) + u.GetSpessoreParetiDefault();
    // A height not above y is taken as measured from y: with y = 2000, a height of 1500 becomes
    // 3500.
    if (altezzaModulo && par <= y) par += y;
    if (!altezzaModulo) {
        const bool recuperatore = t == SezRecuperatoreStatico || t == SezRecuperatoreRotativo;
        // These corrections apply when the module has no height of its own. The rotary case below
        // tests par against y again, after this replacement, so the two must stay in this order.
        if ((recuperatore && module.OnTopModulo == 0 && par <= y) ||
            (t == SezCameraMiscela3 && module.OnTopModulo == 0 && verticale && &S == &self))
            par = self.GetAltezza();
        if (t == SezRecuperatoreRotativo && u.RipresaAffiancata && par <= y)
            par += u.GetAltezzaConPareti(99) + u.TolleranzaAltezza;
    }
    // Y1 was set to y in Aggiungi, so the record spans the damper's height R.H upwards from y.
    s.Y2 = y + R.H;
    if (t == SezCameraMiscela3) {
        if (verticale && &S != &self && basamento) par = s.Y2;
        if (pareti && !verticale) par -= pr;
    } else if (pareti) {
        par -= pr;
    }
    // Called after the wall profile is taken off, since the result depends on whether the reduced
    // height is still not above y.
    s.parametro = altezzaMiscelaSopra(par);
}

// An upper-deck mixing box that is the only upper section before the split,
// or the first of two, over a split section with a base frame: a height not
// above y is the unit's stored split height.
double QuotaTestata::altezzaMiscelaSopra(double par) const {
    if (t != SezCameraMiscela || !(self.Sopra || self.OnTop) ||
        !(opzione(&self, 26, 63) || opzione(&self, 26, 999999)))
        return par;
    // Counts the upper sections from the start of the unit up to and including the split, and
    // notes where this one comes among them. indice stays 0 when this section is not in that
    // stretch.
    int sopraPrima = 0, indice = 0;
    for (int i = 0; i <= Rs && i < u.GetNumSezioni(); ++i)
        if (CBaseSect* c = u.GetSezione(i); c && (c->Sopra || c->OnTop)) {
            ++sopraPrima;
            if (c == &self) indice = sopraPrima;
        }
    CBaseSect* divisione = Rs >= 0 ? u.GetSezione(Rs) : nullptr;
    if ((sopraPrima == 1 || (sopraPrima == 2 && indice == 1)) && divisione &&
        divisione->GetTipoBasamento() != 0 && par <= y)
        return u.AltezzaDivisioneMemorizzata;
    return par;
}

// 4. The plan: the opening across the width.
void QuotaTestata::pianta() {
    const double w = pareti ? pr : 0;
    const double W =
        module.BaseModulo > 0 && u.AltezzaFissaDisegno == 0 ? module.BaseModulo : u.GetBaseEsterna(P);
    // The outer width less one profile when the walls are drawn: W = 1200 and pr = 50 give 1300,
    // or 1250 with walls.
    double par = W + 2 * pr - w;
    // With the return alongside, the section at the split spans half the module: a module base of
    // 2400 with pr = 50 gives 1300 before w is taken off.
    if (u.RipresaAffiancata && P == Rs + 1 && module.BaseModulo > 0 &&
        (module.Rialzato || module.RialzatoSopra) && basamento)
        par = 2 * pr + module.BaseModulo / 2 - w;
    double v = 0;
    const bool conV = self.GetQuotaSupporto(v);
    // The copies for the second damper come first and use unshifted positions; the offsets below
    // are added to the record alone.
    if (R.NSERR == 2) secondaSerranda(W, w, v, conV);
    lungoLarghezza(par, w, v, conV);
    // An opening that passes the far edge, with w counted back in, moves the limit and X2 out by
    // the row offset G. Y1 and Y2 stay where they are.
    if (s.Y2 > par + w && !u.RipresaAffiancata && R.NSERR == 1) {
        par += G;
        s.X2 += G;
    }
    if (righe) {
        // The same d is added to both edges, to the limit and to X2, so the opening keeps its
        // place relative to the walls. The compartment offset is included even when none of the
        // cases below applies.
        double d = 0;
        if (u.RipresaAffiancata && basamento)
            d = u.GetBaseEsterna(99) + 2 * pr;
        else if (basamento || (t == SezCameraMiscela && (self.Sopra || self.OnTop) && opzione(&self, 26, 63)))
            d = G;
        d += vano;
        s.Y1 += d;
        s.Y2 += d;
        par += d;
        s.X2 += d;
    }
    s.parametro = par;
}

// The two copies that locate the second of two dampers.
void QuotaTestata::secondaSerranda(double W, double w, double v, bool conV) {
    // Mirrors the first damper across the width. With W = 1200, pr = 50, POSX[0] = 100 and B = 300
    // the first opening runs from 150 to 450 and q is 850, so the copies run 850 to 1150 and from
    // 1150 to the far edge.
    double q = W + 2 * pr - R.POSX[0] - R.B - pr;
    double gap = 0;
    // A limited damper widens the span by K. Continuing the example with K = 40, code 4 grows it
    // on both sides, 830 to 1170. Code 6 puts all the growth, support included, before the
    // opening, 810 to 1150, so its far edge holds still. Code 5 matches code 4, then moves by the
    // support's value.
    if (limitata) {
        if (R.TIPOX == 4) {
            q -= K / 2;
            gap = K;
        } else if (R.TIPOX == 6) {
            q -= K;
            gap = K;
            if (conV) {
                q -= v;
                gap += v;
            }
        } else if (R.TIPOX == 5) {
            q -= K / 2;
            if (conV) q += v;
            gap = K;
        }
    }
    copia(q, q + R.B + gap);
    copia(q + R.B + gap, W + 2 * pr - w);
}

// The record's Ys across the width by the damper's placement code, with
// the copies of a limited damper (v: what the support answered, conV).
void QuotaTestata::lungoLarghezza(double par, double w, double v, bool conV) {
    // Half the frame tolerance cut to a whole number, so 45 gives 22. Code 4 at the end of this
    // method uses the exact half instead.
    const int k2 = int(K / 2);
    switch (R.TIPOX) {
    case 6:
        // Placed against the far side. Adding w cancels its deduction in par, so drawing the walls
        // does not move the opening: W = 1200 and pr = 50 give Y2 = 1250 either way.
        s.Y2 = par - pr + w;
        s.Y1 = s.Y2 - R.B;
        if (limitata) {
            s.Y1 -= k2;
            if (R.NSERR != 2) {
                s.Y1 -= v;
                s.Y2 -= v;
            }
            if (mid) {
                s.Y2 -= k2;
                s.Y1 += k2;
            }
            const double sposta = righe ? G + vano : 0;
            copia(pr + sposta, s.Y1 - (mid ? 0 : pr) + sposta);
            if (mid) copia(s.Y2, par - pr);
        }
        break;
    case 5:
        if (limitata) {
            // Placed against the near side. With pr = 50, B = 300 and K = 40 the record runs 50 to
            // 390; inside a deck run both edges draw in by half of K, giving 70 to 370, and a
            // second copy fills the stretch before the opening.
            s.Y1 = pr;
            s.Y2 = R.B + pr + K + (conV ? v : 0);
            if (mid) {
                s.Y2 -= k2;
                s.Y1 += k2;
            }
            copia(s.Y2 + (mid ? 0 : pr), par - pr);
            if (mid) copia(pr, s.Y1);
        } else {
            s.Y1 = pr;
            s.Y2 = R.B + pr;
        }
        break;
    case 7:
        // POSX[0] is measured from the far side here: a base of 1200 with pr = 50, POSX[0] = 100
        // and B = 300 gives 850 to 1150, where the usual rule below gives 150 to 450.
        s.Y2 = self.GetBaseOmega() + pr - R.POSX[0];
        s.Y1 = s.Y2 - R.B;
        break;
    default:
        if (u.RipresaAffiancata && offsetRiga) {
            s.Y2 = self.GetBaseOmega() + pr - R.POSX[0];
            s.Y1 = s.Y2 - R.B;
        } else {
            s.Y1 = R.POSX[0] + pr;
            s.Y2 = s.Y1 + R.B;
        }
        break;
    }
    // Code 4 has no case of its own: it takes the default placement and is widened afterwards by
    // half of K on both sides, so 150 to 450 becomes 130 to 470 with K = 40.
    if (limitata && R.TIPOX == 4) {
        s.Y2 += K / 2;
        s.Y1 -= K / 2;
    }
}

} // namespace

// Options are read from S, sizes from this section. The tests form four groups, and a group counts
// once however many of its options are set: 23 = 55 together with 39 = 89 adds the damper height a
// single time. The groups add up, and a null S gives 0.
double CBaseSect::GetLunghezzaAccessori(CBaseSect* S, bool /*limite*/) const {
    if (!S) return 0;
    double a = 0;
    if (opzione(S, 23, 55) || opzione(S, 39, 89) || opzione(S, 92, 244)) a += GetAltezzaSerranda();
    if (opzione(S, 22, 53) || opzione(S, 91, 242)) a += 70;
    if (opzione(S, 25010, 25011) || opzione(S, 25008, 25009) || opzione(S, 25012, 25013))
        a += GetDimensioneSerranda(S);
    if (opzione(S, 25000, 25001) || opzione(S, 25002, 25003) || opzione(S, 25004, 25005))
        a += Offerta ? Offerta->DampDepth : 0;
    return a;
}

void CBaseSect::DrawQuote(double x, double, double, double, int mode, CBaseSect* S1, CBaseSect* S2,
                          infoPannelliSezione* module, bool totale) {
    if (!Offerta || !module || !S1 || !S2) return;
    // The total elevation reads POSY[0] below, so an empty list has to be stopped here; the other
    // cases do not use it.
    if (mode == 1 && totale && S1->Serranda.POSY.empty()) {
        qWarning("Dimensions of section %d: the damper has no position, nothing drawn", Posizione);
        return;
    }
    const COffer& u = *Offerta;
    const double pr = u.GetProfiloSerie(-1);
    const auto& a1 = S1->Serranda.apertura;
    const auto& a2 = S2->Serranda.apertura;
    std::vector<infoOggettiCad> out;
    // The record takes its opening from S2, while the vertical copies below and the partial
    // parametro take theirs from S1.
    infoOggettiCad s = quota(5, mode == 1 ? 1 : 4, short(S2->Posizione), 1.0, kLayerQuote);
    s.X1 = x - 100 - u.DampDepth;
    if (mode == 1) {
        s.X2 = pr + DimensioniModulo[0][2];
        s.parametro = totale ? u.GetAltezzaConPareti(99) - pr : a1[2];
    } else {
        s.X2 = pr + DimensioniModulo[1][2];
        s.parametro = DimensioniModulo[1][3];
    }
    s.Y1 = a2[2];
    s.Y2 = a2[3];
    out.push_back(s);
    if (mode == 1) {
        // Splits the height at the opening of S1. For an opening from 300 to 700, POSY[0] = 250, a
        // height of 1500 and pr = 50, the copies run 50 to 300, 300 to 700 and 700 to 1450. The
        // first is drawn for the total dimension alone.
        auto v = [&](double da, double a) {
            infoOggettiCad q = quotaVerticale(s.X1, da, a, 1, -1, 0);
            q.scala = S2->Posizione;
            out.push_back(q);
        };
        if (totale) v(a1[2] - S1->Serranda.POSY[0], a1[2]);
        v(a1[2], a1[3]);
        v(a1[3], GetAltezza() - pr);
    }
    aggiungi(module, out, Posizione);
}

void CBaseSect::BuildQuoteEsecutive(double x, double, double y, double, int mode, double, double,
                                    CBaseSect* S, bool offsetRiga, infoPannelliSezione* module, bool pareti,
                                    bool modric3) {
    if (!Offerta || !module || !S) return;
    // The plan reads POSX[0] without a further test; the elevation does not use it.
    if (mode != 1 && S->Serranda.POSX.empty()) {
        qWarning("Dimensions of section %d: the damper has no position, nothing drawn", Posizione);
        return;
    }
    QuotaTestata(*this, x, y, mode, *S, offsetRiga, *module, pareti, modric3).Aggiungi();
}

void CBaseSect::BuildQuoteEsecutive2(double x1, double x2, double, double, int mode, double, double,
                                     CBaseSect* S, infoPannelliSezione* module, bool offsetRiga,
                                     bool layerEsecutivo) {
    if (!Offerta || !module || !S) return;
    const infoSerranda& R = S->Serranda;
    if (mode != 1 && R.POSX.empty()) {
        qWarning("Dimensions of section %d: the damper has no position, nothing drawn", Posizione);
        return;
    }
    COffer& u = *Offerta;
    const int P = Posizione;
    const double pr = u.GetProfiloSerie(-1);
    const double K = TolleranzaTelaio;
    const int Rs = u.PosRipresa;
    const double a = GetLunghezzaAccessori(S, true);
    // Sections of an upright unit up to and including the split own their record and go on the
    // inner layer. In other cases the owner is 0.
    const bool finoDivisione = u.Verticale && Rs != -1 && P - 1 <= Rs;
    infoOggettiCad s =
        quota(5, mode == 1 ? 1 : 4, short(finoDivisione ? P : 0), 2, finoDivisione ? kLayerInt : kLayerQuote);
    std::vector<infoOggettiCad> out;
    if (mode != 1) {
        // The plan: across the wall.
        s.X2 = pr;
        // The line stands a third of the way along the wall: x1 = 1000 and x2 = 1600 give 1200. A
        // SezCameraMiscela3 in the first half of its module can move it to two thirds, 1400, on
        // face 2.
        const double dx = std::abs(x2 - x1);
        if (P < u.GetNumSezioni()) {
            s.X1 = x1 + dx / 3;
            s.attributo = 1;
        }
        const double centro = (DimensioniModulo[0][0] + DimensioniModulo[0][1]) / 2;
        if (!u.Verticale && IdSezione == SezCameraMiscela3 && GetMoltiplicatore() == 1 && x1 < centro) {
            s.X1 = x1 + 2 * dx / 3;
            s.attributo = 2;
        }
        // Comes last because it overrides either position above for the unit's last section.
        if (P == u.GetNumSezioni()) s.X1 = R.H / 3 + R.apertura[0];
        s.Y1 = pr + R.POSX[0];
        s.Y2 = s.Y1 + R.B;
        s.parametro = u.GetBaseConPareti(P) - pr;
        // Both edges move by the same amount, so the opening shifts without changing width:
        // towards the start for code 6, away from it for code 5.
        if (R.limitata) {
            double v = 0;
            const double dv = GetQuotaSupporto(v) ? v : 0;
            if (R.TIPOX == 6) {
                s.Y1 -= K / 2 + dv;
                s.Y2 -= K / 2 + dv;
            } else if (R.TIPOX == 5) {
                s.Y1 += K / 2 + dv;
                s.Y2 += K / 2 + dv;
            }
        }
        double o = 0;
        if (offsetRiga) {
            o = u.OffsetRigaProduzione() + offsetVano(u);
            s.Y1 += o;
            s.Y2 += o;
            s.X2 += o;
            s.parametro += o;
        }
        // These copies add o themselves, since they are built from POSX[1] and not from the
        // shifted record. With a width of 1300, pr = 50, POSX[1] = 800, B = 300 and no offset they
        // run 1250 to 1150 and 850 to 1150.
        if (R.NSERR == 2 && R.POSX.size() >= 2) {
            out.push_back(quotaVerticale(s.X1, u.GetBaseConPareti(P) + o - pr, pr + o + R.POSX[1] + R.B, 4,
                                         short(P), s.attributo));
            out.push_back(
                quotaVerticale(s.X1, pr + o + R.POSX[1], pr + o + R.POSX[1] + R.B, 4, short(P), s.attributo));
        }
        out.push_back(s);
        aggiungi(module, out, P);
        return;
    }
    // The elevation: along the unit.
    s.tipo = 7;
    s.attributo = 4;
    s.Y1 = s.Y2 = R.apertura[3] + a;
    s.X1 = x1;
    const double frazione = R.H - std::floor(R.H);
    const bool vicina =
        S->SerrandaVicina || opzione(S, 21, 52) || opzione(S, 37, 535) || opzione(S, 197, 541);
    // An opening with a fractional length that runs past the section starts earlier by that
    // fraction. With R.H = 600.5, x1 = 450 and a section of 1000 it starts at 449.5, so its end
    // falls on the whole value 1050.
    if (R.H + x1 > GetLunghezza() && frazione != 0 && !(IsInizioModulo() && x1 == pr) && !vicina)
        s.X1 = x1 - frazione;
    // This adds to the section's running total, so a second elevation call on the same section
    // counts a again.
    AltezzaExtraCad += a;
    s.X2 = s.X1 + (R.limitata ? std::floor(R.H) : R.H);
    out.push_back(s);
    // Then from the opening to the module's end or start.
    infoOggettiCad r = s;
    const double xFine = DimensioniModulo[0][1], xInizio = DimensioniModulo[0][0];
    const double centro = (xInizio + xFine) / 2;
    // For these sections the second dimension runs from the opening to the module's end, past it
    // by two profiles; the other branches measure from a point before it.
    if ((P == u.GetNumSezioni() && IdSezione != SezCameraMiscela3) || (u.Verticale && P == 1 && Rs > 1)) {
        r.X1 = s.X2;
        r.X2 = xFine + 2 * pr;
        out.push_back(r);
    } else if (u.Verticale && P == Rs + 1) {
        r.X1 = xInizio;
        r.X2 = x1;
        if (IdSezione == SezCameraMiscela3 && u.ValoreDivisioneDisegno == 1 &&
            u.CheckMiscelaRipresaVerticale() && x1 - xInizio > GetLunghezza())
            r.X1 = 0;
        out.push_back(r);
        out.push_back(r);
    } else {
        // xt serves just to choose the half of the module whose range is asked for. The dimension
        // itself still ends at the opening's start, s.X1.
        double xt = x1;
        if (IdSezione == SezRecuperatoreRotativo && !u.Verticale && P == Rs + 1 && !u.HasSezioniSopra() &&
            (module->Rialzato || module->RialzatoSopra) && module->OnTopModulo == 1 &&
            u.CheckMiscelaRipresaVerticale())
            xt += xInizio;
        ModuleRange range;
        GetRangeModulo(range, xt >= centro ? 1 : 0, 1);
        r.X1 = range.attacco;
        r.X2 = s.X1;
        if (layerEsecutivo) r.layer = kLayerEsecutivo;
        out.push_back(r);
    }
    aggiungi(module, out, P);
}

int CBaseSect::BuildQuoteEsecutive3(double x, double, double y1, double y2, int mode, double, double yExtra,
                                    CBaseSect* S, bool f, bool offsetRiga, infoPannelliSezione* module) {
    Q_UNUSED(yExtra);
    if (!Offerta || !module || !S) return 0;
    const infoSerranda& R = S->Serranda;
    COffer& u = *Offerta;
    const int P = Posizione;
    const double pr = u.GetProfiloSerie(-1);
    const double K = TolleranzaTelaio;
    const double D = u.DampDepth;
    if (mode == 2) {
        // The roof openings along the unit.
        const int n = R.NSERR;
        // POSY[0] is the reference for all positions, so an empty list is refused even when the
        // damper count is 0.
        if (R.POSY.empty() || int(R.POSY.size()) < n) {
            qWarning("Dimensions of section %d: %d dampers and %d positions, nothing drawn", P, n,
                     int(R.POSY.size()));
            return 0;
        }
        double o = offsetRiga ? u.OffsetRigaProduzione() + offsetVano(u) : 0;
        const double a = GetLunghezzaAccessori(S, true);
        const bool latoIspezione = (u.latoispezione == 0 && !f) || (u.latoispezione == 1 && f);
        const double centro = (DimensioniModulo[0][0] + DimensioniModulo[0][1]) / 2;
        std::vector<infoOggettiCad> out;
        // A turned damper lies with its B side along the unit.
        const double misura = R.ruotata ? R.B : R.H;
        for (int i = 0; i < n; ++i) {
            // x is the start of the first opening, and the others follow by the difference in
            // POSY: x = 1000 with positions 200 and 900 gives 1000 and 1700.
            const double m = x - R.POSY[0] + R.POSY[i];
            double y = latoIspezione ? y1 + u.TolleranzaFaccia : y1 - u.TolleranzaFaccia;
            if (R.limitata) y += f ? GetMezzoSpessorePareti() : -GetMezzoSpessorePareti();
            // o carries over from one damper to the next, so with a = 150 and f set the lines
            // stand 150, then 300, further out.
            o += f ? a : -a;
            infoOggettiCad q = quota(7, 1, short(P), latoIspezione ? 4 : 3, kLayerQuote);
            q.X1 = m;
            q.X2 = m + misura;
            q.Y1 = q.Y2 = o + y;
            q.scala = misura;
            out.push_back(q);
            infoOggettiCad r = q;
            // After the first damper, the second record measures the gap from the end of the
            // previous opening to the start of this one. The first is measured from the module's
            // range and goes on the executive layer.
            if (i > 0) {
                r.X1 = module->InizioSezione + pr + R.POSY[i - 1] + misura;
                r.X2 = m;
            } else {
                ModuleRange range;
                GetRangeModulo(range, m >= centro ? 1 : 0, 1);
                r.X1 = range.attacco;
                r.X2 = m;
                r.layer = kLayerEsecutivo;
            }
            out.push_back(r);
        }
        // The number of dampers dimensioned, or 0 when nothing was stored. The end views below
        // return 0 even when they draw, so there it does not signal failure.
        return aggiungi(module, out, P) ? n : 0;
    }
    // The end views: the opening across the height.
    const bool opposto = (u.latoispezione == 1 && !f) || (u.latoispezione == 0 && f);
    const bool verticale8 = u.Verticale && IdSezione == SezCameraMiscela3;
    // POSX[0] is read further down for this combination alone, so other sections can go on without
    // positions.
    if (verticale8 && R.POSX.empty()) {
        qWarning("Dimensions of section %d: the damper has no position, nothing drawn", P);
        return 0;
    }
    // The line stands half a damper depth, cut to a whole number, outside the unit: with a base of
    // 1200, pr = 50 and D = 125 it is at 1362 on the opposite side and at -62 on the other.
    const double xq = opposto ? GetBaseOmega() + 2 * pr + int(D / 2) : -int(D / 2);
    std::vector<infoOggettiCad> out;
    if (R.TIPOY == 3) {
        float ya = float(y1), yb = float(y2);
        if (R.limitata) {
            ya += float(int(K / 2));
            yb += float(int(K / 2));
        }
        // A damper position at or beyond this section's height raises both ends by the same
        // amount, so the measured length in scala does not change.
        if (verticale8 && R.POSX[0] >= u.GetAltezza(P)) {
            float su = float(u.GetAltezza(S == this ? -1 : P));
            if (LimiteQuote >= GetAltezza()) su -= float(pr);
            ya += su;
            yb += su;
        }
        infoOggettiCad q = quotaVerticale(xq, ya, yb, 0, -1, 0);
        q.scala = std::abs(double(yb) - double(ya));
        out.push_back(q);
    } else {
        // The other placements get two dimensions, from the base profile up to the opening and
        // then the opening itself. For an upright SezCameraMiscela3 whose damper lies beyond the
        // section's height, the first starts from that height instead.
        double inizio = pr;
        if (verticale8 && R.POSX[0] > u.GetAltezza(P)) {
            inizio += u.GetAltezza(P);
            if (LimiteQuote >= GetAltezza()) inizio -= pr;
        }
        const double attributo = opposto ? 2 : 1;
        infoOggettiCad q = quotaVerticale(xq, inizio, R.apertura[2], 0, -1, attributo);
        q.scala = R.apertura[2] - inizio;
        out.push_back(q);
        q = quotaVerticale(xq, R.apertura[2], R.apertura[3], 0, -1, attributo);
        q.scala = std::abs(y2 - y1);
        out.push_back(q);
    }
    aggiungi(module, out, P);
    return 0;
}

} // namespace zan
