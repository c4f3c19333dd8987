// The fan section's casing panels: article codes of its panels, the outlet
// and outlet-damper openings cut into the end wall or roof panels that carry
// them, the panels an outlet, a damper or a wide twin fills (left out), and
// the outlet geometry the panels, structure and drawing share.
#include "sections/fans/VentPannelli.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zan {

using Punto = CVentMandata::Punto;

namespace {

constexpr int kIsolamento = 62, kIsolamentoVentilatore = 548;
constexpr int kSerrandaBocca = 176, kSerrandaNessuna = 475, kSerrandaTetto = 476, kSerrandaTestata = 477;

bool stessaMisura(const svilPann& p, double w, double h) {
    return (p.lucex == w && p.lucey == h) || (p.lucex == h && p.lucey == w);
}

// Marks the first panel of the wall that measures w by h as left out.
bool apriPannello(infoPareteSezione& w, double a, double b) {
    for (svilPann& p : w.Sviluppi)
        if (stessaMisura(p, a, b)) {
            p.bEmpty = true;
            return true;
        }
    return false;
}

lavPann apertura(double x, double y, double sx, double sy) {
    lavPann l;
    l.tipo = 2;
    l.tipoForo = 2;
    l.x = x;
    l.y = y;
    l.sx = int(sx);
    l.sy = int(sy);
    return l;
}

// An opening of an end wall: the first panel whose span along the wall
// covers it takes it, x made relative to the panel; without one, the last
// panel takes it as it stands. Where the wall is divided in height too (the
// outlet's framing lays its panels out again), the panel that holds the
// opening's centre among those takes it, y made relative as well.
void taglia(infoPareteSezione& w, lavPann l) {
    svilPann* ultimo = nullptr;
    svilPann* lungo = nullptr;
    const double cy = l.y + l.sy / 2.0;
    for (svilPann& p : w.Sviluppi) {
        ultimo = &p;
        if (!(p.posx <= l.x && l.x + l.sx <= p.posx + p.lucex)) continue;
        if (!lungo) lungo = &p;
        if (p.posy <= cy && cy <= p.posy + p.lucey) {
            l.x -= p.posx;
            l.y -= p.posy;
            p.lavorazioni.push_back(l);
            return;
        }
    }
    if (lungo) {
        l.x -= lungo->posx;
        lungo->lavorazioni.push_back(l);
    } else if (ultimo) {
        ultimo->lavorazioni.push_back(l);
    }
}

// An opening of the roof at x along the module, y across: the first roof
// panel whose spans cover it, both coordinates relative to it.
void tagliaTetto(infoPareteSezione& w, lavPann l) {
    for (svilPann& p : w.Sviluppi)
        if (p.posx <= l.x && l.x + l.sx <= p.posx + p.lucex && p.posy <= l.y &&
            l.y + l.sy <= p.posy + p.lucey) {
            l.x -= p.posx;
            l.y -= p.posy;
            p.lavorazioni.push_back(l);
            return;
        }
}

} // namespace

namespace ventcad {

bool IsDopoRipresa(const CVentMandata& f) {
    return !f.Offerta || f.Posizione > f.Offerta->PosRipresa;
}

bool IsRipresaDopo(const CVentMandata& f, const infoPannelliSezione& m) {
    return m.LatoRipresa && IsDopoRipresa(f);
}

bool IsGemellare(const CVentMandata& f) {
    return f.numDoppio == 1 || f.numDoppio == 2 || f.varianteB;
}

int PareteBocca(const CVentMandata& f, const infoPannelliSezione& m) {
    const bool verticale = f.Offerta && f.Offerta->Verticale;
    const bool inv = f.INV != 0;
    const bool R = (f.ripresa && verticale) || IsRipresaDopo(f, m);
    if (!f.IsPlugFan()) return R ? (inv ? 2 : 0) : (inv ? 0 : 2);
    if (R) return inv ? 0 : 2;
    return !verticale ? (inv ? 2 : 0) : (inv ? 0 : 2);
}

int PareteSerrandaPannelli(const CVentMandata& f, const infoPannelliSezione& m) {
    const bool verticale = f.Offerta && f.Offerta->Verticale;
    const bool inv = f.INV != 0;
    const bool dopo = IsRipresaDopo(f, m);
    int d = f.ripresa && verticale ? (inv ? 0 : 2) : (inv ? 2 : 0);
    if (dopo) d = inv ? 0 : 2;
    const bool plug = f.IsPlugFan();
    if (plug) {
        if (!verticale) d = inv ? 0 : 2;
        if ((f.ripresa && verticale) || dopo) d = inv ? 2 : 0;
    }
    if ((plug && !(verticale && f.ripresa)) || dopo) {
        if (!f.IsUltimaSezione() && f.GetValoreAccessorio(opzvent::Gemellare) == opzvent::UnVentilatore)
            return -1;
        d = 2;
    }
    if (f.GetValoreAccessorio(kSerrandaBocca) == kSerrandaTetto) d = 4;
    return d;
}

int PareteSerrandaStruttura(const CVentMandata& f, const infoPannelliSezione& m) {
    const bool verticale = f.Offerta && f.Offerta->Verticale;
    const bool inv = f.INV != 0;
    const bool R = (f.ripresa && verticale) || IsRipresaDopo(f, m);
    if (f.IsPlugFan()) return R || verticale ? (inv ? 2 : 0) : (inv ? 0 : 2);
    return R ? (inv ? 0 : 2) : (inv ? 2 : 0);
}

double LarghezzaPannelloSingolo(const COffer& o) {
    return o.LarghezzaMaxPannello > 0 ? o.LarghezzaMaxPannello : std::numeric_limits<double>::infinity();
}

double DistanzaMinimaOmega(const COffer& o) {
    return o.PezzoMinimoOmega;
}

bool IsPlenumConFlag(const CBaseSect* s) {
    return s && s->IdSezione == SezPlenum && s->Aspirazione != 0;
}

bool ControllaPareti(CVentMandata& f, const infoPannelliSezione& m) {
    if (m.Pareti.size() >= 6) return true;
    const QString testo =
        theTextTable
            .TextOr(43700, QStringLiteral("The fan section at position %1 needs the six walls of its module; "
                                          "the module has %2."))
            .arg(f.Posizione)
            .arg(m.Pareti.size());
    qWarning("Fan casing: %s", qPrintable(testo));
    if (f.Offerta && f.Offerta->ErrorePannelli.isEmpty()) f.Offerta->ErrorePannelli = testo;
    return false;
}

} // namespace ventcad

int CVentMandata::BuildPannelli(infoPannelliSezione* module) {
    if (!module || !Offerta) return 0;
    double W = altezzaBocca, H = larghezzaBocca;
    if (!IsValida()) return 0;
    if (!ventcad::ControllaPareti(*this, *module)) return 0;
    const bool plug = IsPlugFan();
    if (plug && ditta != 3) W -= 30;
    H += 40;
    const int porte = CBaseSect::BuildPannelli(module);
    const int L = GetLunghezza();
    const double p = Offerta->GetProfiloSerie(Posizione);
    const bool prima = IsPrimaSezione(), ultima = IsUltimaSezione();

    // The fan's panels take its codes: its side, roof and floor panels, and
    // the end walls where it starts or ends its run.
    const int isolante =
        GetValoreAccessorio(kIsolamento) == kIsolamentoVentilatore ? isolanteVentilatore : Offerta->Isolante;
    const double larghezzaIngresso = 10 * (1 + std::trunc((quotaPiastra - p) / 10));
    const bool ingressoCorto = plug && L < 2400;
    for (int i = 0; i < 6; ++i)
        for (svilPann& pan : module->Pareti[size_t(i)].Sviluppi) {
            const bool testata = i == 0 || i == 2;
            const CBaseSect* s = Offerta->FindSezioneAQuota(&pan, module);
            if (!((!testata && s && s->IdSezione == SezVentilatore) || (testata && (prima || ultima))))
                continue;
            const int n = ingressoCorto && pan.lucex == larghezzaIngresso ? Offerta->Isolante : isolante;
            pan.codice = QStringLiteral("%1-%2-%3-%4")
                             .arg(pan.matEsterno)
                             .arg(pan.matInterno)
                             .arg(int(std::trunc(pan.spessore)))
                             .arg(n);
        }

    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    if (bocca == 150) return 150;
    const int a = bocca == 149 ? 4 : ventcad::PareteBocca(*this, *module);
    infoPareteSezione& wa = module->Pareti[size_t(a)];
    const bool gemelli = numDoppio == 1 || numDoppio == 2 || varianteB;
    double B = Offerta->GetBaseEsterna(Posizione);
    const double larghezza = std::max(module->BaseModulo, B);

    if (!apriPannello(wa, W, H) && module->LatiChiusi[a]) {
        const Punto P = GetPosizioneBocca();
        H = larghezzaBocca;
        if (a == 4) {
            // The roof outlet: along the module from the section's start.
            const double x = InizioNelModulo + P.x;
            tagliaTetto(wa, apertura(x, P.y, W, H));
            if (gemelli) tagliaTetto(wa, apertura(x, larghezza - P.y - H, W, H));
        } else {
            const bool inizio = prima || IsInizioModulo(), fine = IsFineModulo();
            const bool penultima = Posizione == Offerta->GetNumSezioni() - 1;
            const bool rit = module->LatoRipresa != 0, dopo = ventcad::IsDopoRipresa(*this);
            const bool inv = INV != 0;
            bool taglio;
            if (!plug)
                taglio = (inizio && inv) || ((penultima || ultima || fine) && !rit && !inv) ||
                         ((ultima || IsInizioModulo()) && rit && dopo && inv);
            else
                taglio = (inizio && !inv) || ((ultima || fine) && !rit && inv) ||
                         ((ultima || IsInizioModulo()) && rit && dopo && !inv);
            if (taglio && !wa.Sviluppi.empty() && !wa.Sviluppi.front().bEmpty) {
                taglia(wa, apertura(P.x, P.y, H, W));
                if (gemelli) taglia(wa, apertura(larghezza - P.x - H, P.y, H, W));
            }
        }
    }

    // The outlet damper's opening.
    const int serranda = GetValoreAccessorio(kSerrandaBocca);
    if (serranda != kSerrandaNessuna && serranda != -1) {
        const double D1 = Serranda.B, D2 = Serranda.H;
        const int d = ventcad::PareteSerrandaPannelli(*this, *module);
        if (d < 0) return porte;
        infoPareteSezione& wd = module->Pareti[size_t(d)];
        const bool aperto = apriPannello(wd, D1, D2);
        if (!(aperto && numDoppio == 0) && module->LatiChiusi[d]) {
            const bool inizio = prima || IsInizioModulo(), fine = IsFineModulo();
            const bool penultima = Posizione == Offerta->GetNumSezioni() - 1;
            const bool rit = module->LatoRipresa != 0, dopo = ventcad::IsDopoRipresa(*this);
            const bool inv = INV != 0;
            bool taglio;
            if (!plug)
                taglio = (inizio && !inv) || ((penultima || ultima || fine) && !rit && inv) ||
                         ((ultima || IsInizioModulo()) && rit && dopo && !inv);
            else
                taglio = (inizio && inv) || ((ultima || fine) && !rit && !inv) ||
                         ((ultima || IsInizioModulo()) && rit && dopo && inv);
            if (taglio && (d == 0 || d == 2) && !wd.Sviluppi.empty() && !wd.Sviluppi.front().bEmpty) {
                const Punto Pd = GetPosizioneSerranda();
                taglia(wd, apertura(Pd.x, Pd.y, D2, D1));
                if (numDoppio == 2) taglia(wd, apertura(larghezza - Pd.x - D2, Pd.y, D2, D1));
            }
        }
    }

    // A twin casing wider than the unit allows fills its end walls.
    double Y = 0;
    if (GetQuotaVentilatore(&Y)) {
        double w = Offerta->GetBaseEsterna(Posizione);
        const double h = Offerta->GetAltezzaEsterna(Posizione);
        if (pannelliDoppi) w = (w - p) / 2;
        for (int parete : {0, 2})
            for (svilPann& pan : module->Pareti[size_t(parete)].Sviluppi)
                if (stessaMisura(pan, w, h)) {
                    pan.bEmpty = true;
                    if (!pannelliDoppi) break;
                }
    }
    return porte;
}

// The fan's panel rectangle in the unit drawing (left = posx, top = posy,
// right and bottom one clear size further), widened or moved where the
// outlet or a twin casing reaches beyond the section: kind is the side.
void CVentMandata::AdattaPannello(svilPann& panel, int kind) {
    CBaseSect::AdattaPannello(panel, kind);
    if (!Offerta) return;
    const COffer& o = *Offerta;
    const double p = o.GetProfiloSerie(Posizione);
    const double lunghezza = Lunghezza;
    double left = panel.posx, right = panel.posx + panel.lucex;
    double bottom = panel.posy + panel.lucey;
    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    const bool plug = IsPlugFan(), testata = bocca == 148 || bocca == 176;
    const bool inv = INV != 0, sopra = OnTop != 0, ultima = IsUltimaSezione();
    if (!plug && testata) {
        if (o.Verticale && Posizione == o.PosRipresa - 2 && !RettSimbolo.isNull())
            right = lunghezza + RettSimbolo.left() + 2 * p + 100;
        if (o.Verticale && Posizione == 1 && o.PosRipresa >= 0) {
            if (const CBaseSect* s = o.GetSezione(o.PosRipresa)) {
                left = s->Lunghezza + 2 * p - 100;
                right = lunghezza + left + 2 * p + 250;
            }
        }
        if (numDoppio == 2 &&
            ((!ultima && inv) || (Posizione == o.GetPosDivisione() + 1 && sopra && !inv) ||
             (o.Verticale && !inv) || (!ultima && !inv && sopra && o.PosRipresa < Posizione))) {
            left -= 200;
            right = lunghezza + left + 2 * p + 200;
            // The widest return-line module beyond the supply part's casing;
            // none (or none wider) leaves the bottom where it is.
            double oltre = 0;
            const double base = o.GetBaseEsterna(99);
            for (const infoPannelliSezione& m : o.Moduli)
                if (m.LatoRipresa) oltre = std::max(oltre, m.BaseModulo - base);
            bottom += 10 * oltre;
        }
        if (GetLineaProdotto() == 2 && IsSezRipresa && sopra) right += 4 * p;
    }
    if (!plug && kind == 1 && (bocca == 149 || bocca == 99999)) left += 100;
    if (plug && o.Verticale && Posizione == 1) left -= 10 * (0.6 * diametro + 100);
    panel.posx = left;
    panel.lucex = right - left;
    panel.lucey = bottom - panel.posy;
}

int CVentMandata::GetTipoVentInfo() const {
    if (varianteB) return 3;
    if (IsPlugFan()) return 2;
    return IsZiehlSerie2() ? 3 : 1;
}

double CVentMandata::GetAltezzaSerranda() const {
    return GetAltezzaSerranda(false);
}

double CVentMandata::GetAltezzaSerranda(bool interna) const {
    if (!interna) return quotaSerranda;
    const int montaggio = GetValoreAccessorio(opzvent::MotoriPerVentilatore);
    const double custom = GetLunghezzaCustom();
    if (montaggio == 579 || montaggio == 580) {
        const double L = Lunghezza;
        return L - (L / 2 - quotaRiferimento) - quotaBocca - custom;
    }
    return quotaSerranda - custom;
}

void CVentMandata::GetDimensioniFiltro(double& base, double& altezza) {
    if (!Offerta) {
        CBaseSect::GetDimensioniFiltro(base, altezza);
        return;
    }
    base = Offerta->GetBase1(Posizione);
    altezza = Offerta->GetAlt1(Posizione);
    if (numDoppio == 2 || varianteB) {
        const double p = Offerta->GetProfiloSerie(Posizione);
        double Y = 0;
        GetQuotaVentilatore(&Y);
        const double bp = Offerta->GetBaseConPareti(Posizione);
        if (Y > bp)
            base = (Y - 3 * p) / 2 - 2 * ventcad::DistanzaMinimaOmega(*Offerta);
        else
            base = bp / 2 - p;
        if (GetValoreAccessorio(opzvent::Gemellare) == 581) {
            base = Y / 2 - 2 * p - 300;
            altezza = Offerta->GetAltezzaEsterna(Posizione) - 100;
        }
    }
    base = std::trunc(base);
    altezza = std::min(altezza, 2400.0);
}

Punto CVentMandata::GetPosizioneBocca() const {
    Punto P;
    if (!Offerta) return P;
    const double p = Offerta->GetProfiloSerie(Posizione);
    const double B = Offerta->GetBaseEsterna(Posizione);
    const bool plug = IsPlugFan();
    const double lb = larghezzaBocca, D = diametro;
    auto traverso = [&](bool regolaPlug) {
        double x = (B - lb) / 2 - p;
        if (numDoppio == 1) {
            if (!plug)
                x = B / 2 - D / 2 - lb - p;
            else if (regolaPlug)
                x = (B / 2 - p / 2 - lb) / 2 - p;
        } else if (numDoppio == 2) {
            double Y = 0;
            GetQuotaVentilatore(&Y);
            x = ditta == 3 ? (1.8 * D - lb) / 2 - p : 0.75 * D - p;
        }
        if (varianteB) x = B / 2 - D / 2 - lb - p;
        if (spostaLaterale) {
            const double Bm = Offerta->GetBaseEsterna(99);
            const double spazio = motore.ingombroMotore + 70;
            if ((Bm - larghezzaVentilatore) / 2 < spazio) x += spazio - (Bm - larghezzaVentilatore) / 2 + p;
        }
        return x;
    };
    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    if (bocca == 148 || bocca == 176) {
        double y;
        if (!plug)
            y = (bocca == 176 ? altezzaBocca : quotaBoccaAlta) + altezzaAntivibranti + 2 * altezzaBasamento;
        else if (ditta == 3)
            y = IsZiehlSerie2() ? (altezzaBocca + Offerta->GetAltezzaEsterna(Posizione)) / 2.0
                                : quotaBocca + altezzaBasamento + altezzaAntivibranti;
        else
            y = (altezzaBocca - 30) / 2.0 + quotaBocca + altezzaBasamento + altezzaAntivibranti + 30;
        P.x = traverso(true) + p;
        P.y = y - altezzaBocca;
    } else if (bocca == 149 || bocca == 150) {
        P.y = traverso(false) + p;
        P.x = Lunghezza - altezzaBocca - 80 + GetLunghezzaCustom();
    }
    return P;
}

Punto CVentMandata::GetPosizioneSerranda() const {
    Punto P;
    if (!Offerta || GetValoreAccessorio(kSerrandaBocca) != kSerrandaTestata) return P;
    const double p = Offerta->GetProfiloSerie(Posizione);
    double w = Offerta->GetBaseEsterna(Posizione);
    GetQuotaVentilatore(&w);
    if (w > Offerta->GetBaseConPareti(Posizione)) w = (w - 3 * p) / 2;
    P.x = (w - Serranda.B) / 2;
    P.y = (Offerta->GetAltezzaEsterna(Posizione) - Serranda.H) / 2;
    return P;
}

double CVentMandata::GetOffsetLaterale(const infoPannelliSezione& m) const {
    if (!Offerta) return 0;
    const double p = Offerta->GetProfiloSerie(Posizione);
    const double pareti = Offerta->GetSpessorePareti(-1);
    const double Bp = m.BaseModulo > 0 && GetLineaProdotto() == 1 ? m.BaseModulo + 2 * p - pareti
                                                                  : Offerta->GetBaseDouble(Posizione);
    const double G = Bp + pareti - 2 * p, lv = larghezzaVentilatore, D = diametro, lb = larghezzaBocca;
    const double r = (G - lv) / 2;
    const double spazio = motore.ingombroMotore + 70;
    const double r1 = spostaLaterale && r < spazio ? spazio + p : r;
    if (varianteB) return r;
    if (numDoppio == 0) return r1;
    const double mw = m.BaseModulo;
    if (IsPlugFan()) {
        if (numDoppio == 1) return (G / 2 - p / 2 - lv) / 2;
        if (m.TipoModulo == 0) return (1.8 * D - lv) / 2;
        if (m.TipoModulo == 1) return mw - (1.8 * D - lv) / 2;
        return r1;
    }
    if (numDoppio == 1) return Offerta->GetBaseEsterna(Posizione) / 2.0 - D / 2 - lb / 2 - std::trunc(lv / 2);
    if (m.TipoModulo == 0) return 0.75 * D - (lv - lb) / 2;
    if (m.TipoModulo == 1) return mw - lb - 0.75 * D - (lv - lb) / 2;
    return r1;
}

} // namespace zan
