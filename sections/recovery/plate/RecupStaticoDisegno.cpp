// The plate exchanger's module drawing: the central double partition, the
// pack seen from the side (a square turned by 45 degrees, or the named block
// of a counter-flow or maker-4 pack), the bypass, the pack cassettes seen from
// above with their plate strips, the inclined filter banks as blocks of
// cells, the drain pans, the adiabatic variant's spray nozzles and, in a
// stacked unit, the recirculation damper with its dimension lines.
//
// Readings of the drawing rules kept here:
// - the unit's orientation flag is IsFlagInstallazione, the upper-level
//   flag IsLivelloSuperiore, stacked IsVerticale; the unit's base value is
//   its damper depth (the height of a damper's CAD object), its reference
//   height the unit height of the last height calculation; the custom size
//   value E of the maker-1 block height is QuotaCustomValore;
// - the block of a maker-1 counter-flow pack is placed from the pack axis
//   (its start along the module is 0, which would put it left of the
//   module);
// - the exhaust bank low on the left starts its cells from its own first
//   cell slot, and each cell's step along x is its own slot's size;
// - a damper whose position lists are empty is read as 0 (logged), the
//   recovery base's rule;
// - in the plan, maker 1's cassettes side by side are each one cassette wide
//   (its pack width counts all of them).
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcStaticoDisegno, "zan.sections.recovery.plate.disegno")

namespace zan {

namespace {

constexpr double kRad2 = 0.7071;         // sin 45 degrees, as the drawing rules round it
constexpr double kTratto = 14.142;       // a 45-degree stroke, each way
constexpr double kGiroCella = 0.7853993; // the turn of an inclined filter cell, rad
constexpr int kOpzioneDisposizione = 86, kDisposizioneBassa = 230, kDisposizioneAlta = 231;
constexpr short VistaLato = 1, VistaPianta = 4;

infoOggettiCad oggetto(int tipo, short vista, double x1, double x2, double y1, double y2, int posizione) {
    infoOggettiCad o;
    o.tipo = tipo;
    o.vista = vista;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = y1;
    o.Y2 = y2;
    o.proprietario = short(posizione);
    return o;
}

// The first value of a damper list; 0 (logged) for an empty one.
double primo(const std::vector<double>& lista, const CRecupStaticoSect& s, int n, const char* nome) {
    if (!lista.empty()) return FinitoOZero(lista.front());
    qCWarning(lcStaticoDisegno, "Plate exchanger %d: damper %d has an empty %s list; 0 taken", s.Posizione, n,
              nome);
    return 0;
}

int tronca(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

} // namespace

// ---- Pack geometry ----------------------------------------------------------------------------

double CRecupStaticoSect::GetInizioPacco(const infoPannelliSezione* module) const {
    if (COSTRUTTORE != 4 || !Offerta) return 0;
    return (module ? module->InizioSezione : 0) + Offerta->GetProfiloSerie(-1) + Lunghezza1;
}

double CRecupStaticoSect::GetPassoPacco() const {
    if (COSTRUTTORE == 1) return (Risultato.rALTEZZA / 100) * 100 - 90;
    return GetSpessorePacco(0);
}

double CRecupStaticoSect::GetSpessorePacco(int) const {
    if (COSTRUTTORE == 4) return FinitoOZero(Risultato.rQUOTAEXTRA);
    return Risultato.rALTEZZA;
}

double CRecupStaticoSect::GetQuotaSuperiore() {
    if (!Offerta) return 0;
    if (IsFlagInstallazione()) {
        if (!IsControcorrente()) return 0;
        const double P = Offerta->GetProfiloSerie(-1);
        return (GetBaseSeValida() + 2 * P) * 0.5 - GetAltezzaDiagonaleRec(0) * 0.5 - P;
    }
    if (COSTRUTTORE != 4) return 0;
    return FinitoOZero(GetVariabile(QStringLiteral("TAMPSUP")));
}

double CRecupStaticoSect::GetYBlocco(const infoPannelliSezione*) {
    if (!Offerta) return 0;
    COffer& o = *Offerta;
    const double Pr = o.GetProfiloSerie(-1);
    const double Dv = GetAltezzaDiagonaleRec(1);
    if (COSTRUTTORE == 4) {
        double y = 0;
        const double rif = o.AltezzaMacchina;
        if (GetAltezza() > o.AltezzaMaxMonoblocco)
            y = 2 * Pr + o.GetAltezzaEsterna(99) + Pr + 20;
        else if (GetValoreAccessorio(kOpzioneDisposizione) == kDisposizioneBassa)
            y = rif - (Altezza1 + 3 * Pr) + 0.5 * Pr + Pr + 20 + 0.5 * Pr;
        else
            y = rif - (Altezza1 + 2 * o.GetSpessorePareti(-1)) + Pr + 10 + 0.5 * Pr;
        return y + Dv * 0.5;
    }
    if (COSTRUTTORE == 1 && IsControcorrente()) {
        if (IsFlagInstallazione()) return (GetBaseSeValida() + 2 * Pr) * 0.5 - Dv * 0.5;
        const double V = FinitoOZero(GetVariabile(QStringLiteral("TAMPSUP")));
        return GetAltezza() - Pr - (V - QuotaCustomValore) - Dv;
    }
    return 0;
}

bool CRecupStaticoSect::HasBloccoPacco() const {
    return COSTRUTTORE == 4 || (COSTRUTTORE == 1 && IsControcorrente());
}

short CRecupStaticoSect::HasBloccoCentrale() const {
    if (COSTRUTTORE == 4) return Risultato.Codice().contains(QLatin1String("-CM")) ? 1 : 0;
    return COSTRUTTORE == 1 || COSTRUTTORE == 3 ? 1 : 0;
}

int CRecupStaticoSect::GetLunghezzaPacco(const SRecuResult& risultato, double lunghezza,
                                         bool alettata) const {
    const int n = risultato.rNUMREC;
    if (IsControcorrente(&risultato))
        return alettata ? n * risultato.rLUNGHEZZA - risultato.rLUNGHBYPASS : tronca(n * lunghezza);
    if (COSTRUTTORE == 1) return tronca(n * lunghezza);
    return tronca(lunghezza);
}

// ---- Module drawing ---------------------------------------------------------------------------

bool CRecupStaticoSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return false;
    COffer& o = *Offerta;
    const int vista = module->TipoModulo;
    if (vista == 3) return true;

    const int pos = Posizione;
    const double P = o.GetProfiloSerie(-1);
    const double Hs = GetAltezza();
    const double Ls = GetLunghezza();
    const double Hmax = o.AltezzaMaxMonoblocco, Wmax = o.LarghezzaSogliaModulo;
    const bool alta = Hs > Hmax;
    const bool verticale = IsVerticale();
    const bool sopra = IsLivelloSuperiore();
    const bool installazione = IsFlagInstallazione();
    const bool cf = IsControcorrente();
    const int S2 = o.GetSpessorePareti(-1);
    const double X0 = module->InizioSezione;
    const double s = Risultato.rALTEZZA;
    const int n = Risultato.rNUMREC;
    const double B = Risultato.rLUNGHBYPASS;
    const double Dh = GetDiagonaleRec(1), Dv = GetAltezzaDiagonaleRec(1);
    const double base = o.DampDepth;
    CArrayCad& cad = module->OggettiCad;
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        cad.Add(oggetto(1, VistaLato, x1, x2, y1, y2, pos));
    };
    // A banked filter as an inclined sheet part (lato 1 the outdoor-air bank).
    const auto lamiera = [&](int lato, bool seconda) {
        AddLamiera(&o, module, GetQuotaPortaFiltro(lato), GetLarghezzaPortaFiltro(lato), pos, o.latoispezione,
                   !FlussoInverso, seconda, false, 0.0);
    };

    // 1. The recirculation damper of a stacked unit.
    const auto serrandaRicircolo = [&] {
        if (!(verticale || (sopra && GetFattoreDisegno() == 4)) || !IsSerrandaPresente(2)) return;
        CSerrandeSect* d2 = GetSerranda(2);
        if (!d2) return;
        d2->SetPosizione(pos);
        double Y =
            vista == 2 ? o.GetOffsetQuota(0, 0, 0) + S2 / 2 : o.GetAltezzaEsterna(99) + 2 * P + 20 + S2 * 0.5;
        if (GetLineaProdotto() == 2 && !alta) Y += P;
        const double y = base + Y;
        const double x = primo(d2->Serranda.POSX, *this, 2, "position") + P;
        d2->Serranda.apertura[2] = y;
        AddSerrandeCadRecupero(module, d2, x, true, y, 4, -1);
        const std::array<double, 4> R = d2->Serranda.apertura;
        const double yq = R[3] + 30;
        const double fine = d2->Serranda.apertura[1];
        cad.AddQuotaOrizzontale(yq, x, fine, 0, short(pos), VistaPianta, 0, QStringLiteral("QUOTE"), -1);
        cad.AddQuotaOrizzontale(yq, fine, vista == 2 ? X0 + P : X0 + Ls + P, 0, short(pos), VistaPianta, 0,
                                QStringLiteral("QUOTE"), -1);
        std::array<double, 4> Rs = R;
        SpostaDisegnoSerranda(d2, 4, Rs, 2, 0);
        BuildQuoteEsecutive2(primo(d2->Serranda.DIMY, *this, 2, "space"), Rs[1], Rs[2], Rs[3], 4, 0, 0, d2,
                             module, false, false);
    };

    if (vista == 2) {
        if (verticale) serrandaRicircolo();
        return true;
    }
    if (vista == 1) {
        if (alta) {
            CRecuperatoreSect::BuildDisegnoModulo(module);
            if (ConFiltroRec) lamiera(1, false);
            if (ConFiltroRecEsp && !FILTROESPBASSOSX) lamiera(0, false);
        }
        CBaseSect::BuildDisegnoModulo(module);
        return true;
    }

    // View 0 and any view above 3.
    if (vista == 0 && (Ls < 2400 || o.GetBaseConPareti(pos) < Wmax)) serrandaRicircolo();

    // 2. The pack's axis along the module.
    const double S2pacco = RoundTo(s * 1.41 / 10, 0) * 10 * 0.5 + 200;
    double F = GetInizioPacco(module);
    if (F == 0) F = (verticale ? std::max(double(Lunghezza1), S2pacco) : Lunghezza1) + P;
    const double asse = F; // the axis without the custom length
    F = GetLunghezzaCustom() + F - 20;

    // 3. The space above the pack.
    double J = GetQuotaSuperiore();
    if (J == 0) {
        if (GetValoreAccessorio(kOpzioneDisposizione) == kDisposizioneAlta || sopra)
            J = o.GetAltezzaEsterna(-1) + P - s * kRad2;
        else
            J = AltezzaInferiore - s * kRad2;
        if (!(AltezzaCustom > Hmax && LunghezzaCustom > 2400 && o.GetBaseConPareti(99) > Wmax && verticale))
            J -= 20;
    }

    // 4. The central double partition with its strokes at the two pack tips.
    const double Yt = Hs - P;
    for (double x : {F - 2.5, F + 2.5}) {
        linea(x, Yt - J, x, Yt);
        linea(x, Yt - J - Dv, x, P);
    }
    if (!cf) {
        const double alto = Yt - J, basso = Yt - J - Dv;
        for (int lato : {-1, 1}) {
            const double x = F + lato * 2.5;
            linea(x, alto, x + lato * kTratto, alto - kTratto);
            linea(x + lato * kTratto, alto - kTratto, x + lato * 2 * kTratto, alto);
            linea(x, basso, x + lato * kTratto, basso + kTratto);
            linea(x + lato * kTratto, basso + kTratto, x + lato * 2 * kTratto, basso);
        }
    }

    // 5. The pack: its block, or the turned square with the bypass.
    const bool blocco = HasBloccoPacco();
    if (blocco) {
        infoDwg e;
        e.blocco = GetNomeBloccoDisegno().trimmed();
        const double inizio = COSTRUTTORE == 4 ? GetInizioPacco(module) : asse;
        e.offsetX = inizio - (Dh * 0.5 + 20);
        e.offsetY = GetYBlocco(module);
        e.vista = 3;
        e.flag[0] = 1;
        e.proprietario = pos;
        module->Disegni.push_back(e);
    } else {
        infoOggettiCad q = oggetto(8, VistaLato, F - kRad2 * s, F, Hs - P - J, Hs - P - J - kRad2 * s, pos);
        q.parametro = s;
        cad.Add(q);
        if (B > 0 && !installazione) {
            const double T = GetSpessorePacco(1), Q = GetPassoPacco();
            const double d = (T - Q) * 0.5 * kRad2;
            const double y2 = Hs - J - P - Dv + d;
            infoOggettiCad b =
                oggetto(8, VistaLato, F + d, F + kRad2 * T - d, y2 + kRad2 * T - (T - Q) * kRad2, y2, pos);
            b.parametro = base;
            cad.Add(b);
        }
    }

    // 6. The horizontal partition, left half.
    const double y0 = blocco ? Yt - J - Dv / 2 : Hs - P - J - kRad2 * s;
    for (double y : {y0 + 2.5, y0 - 2.5})
        linea(F - Dh / 2, y, P, y);

    // 7. The pack seen from above.
    {
        const int Lp = Risultato.rLUNGHEZZA, La = Risultato.rLUNGHALETTATA;
        int Wt = GetLunghezzaPacco(Risultato, Lp, false);
        int Wa = GetLunghezzaPacco(Risultato, La, true);
        const int k = blocco || COSTRUTTORE == 4 ? 1 : n;
        // The k cassettes below are each one cassette wide; maker 1's pack width
        // counts all its n cassettes, so that each cassette takes its share (the
        // cassettes would otherwise stand k times as wide as the pack, outside
        // the unit).
        if (k >= 2 && COSTRUTTORE == 1) {
            Wt /= k;
            Wa /= k;
        }
        const bool C = HasBloccoCentrale() != 0;
        const double Wm = module->BaseModulo > 0 ? module->BaseModulo : o.GetBaseEsterna(99);
        const int Bi = tronca(B);
        const double Bb = B > 0 && blocco ? B : 0;
        const int pt = PassoStrisce > 0 ? PassoStrisce : 1;
        const int r = BordoStrisce;
        const short stile0 = GetStileRiquadro(0), tratto0 = GetTrattoRiquadro(0);
        const short stile1 = GetStileRiquadro(1), tratto1 = GetTrattoRiquadro(1);
        const auto rett = [&](int tipo, short v, double x, double w, double y1, double y2, double attributo,
                              double tratto) {
            infoOggettiCad q = oggetto(tipo, v, x, w, y1, y2, pos);
            q.attributo = attributo;
            q.scala = tratto;
            cad.Add(q);
        };
        const auto pieno = [&](double x, double w, double y1, double y2) {
            rett(2, VistaPianta, x, w, y1, y2, stile0, tratto0);
        };
        const auto tratteggio = [&](double x, double w, double y1, double y2, double attributo) {
            rett(9, VistaPianta, x, w, y1, y2, attributo, tratto0);
        };
        // h. The plate strips of a rectangle.
        const auto strisce = [&](double x, double w, double y1, double y2, short v) {
            const short c = short(std::trunc(w / pt));
            const double e = (w - double(c) * pt) / 2;
            for (int j = 0; j < c; ++j)
                rett(2, v, x + e + j * pt, pt, y1 + r, y2 - r, 0, tratto1);
        };

        // a. The margin.
        int S = (Wt - Wa) / 2;
        if (B > 0) {
            if (COSTRUTTORE == 4)
                S = (Wt - Wa - Bi) / 3;
            else if (C)
                S = (Wt - Wa - Bi) / 4;
            else if (k < 2)
                S = (Wt - Wa - Bi) / 3;
            else
                S = (2 * (Wt - Wa) - Bi) / 5;
        }
        // b. The cassettes' x-range. With a central block the cassette takes
        // the right half of the diagonal and the block the left half, with
        // or without a bypass (else the block stands left of the pack,
        // outside the unit).
        double x = F - Dh / 2, w = Dh;
        if (B > 0 || C) {
            w = Dh / 2;
            if (C) x = F;
        }
        // c. The top of the cassettes.
        const double vano =
            verticale && o.VanoTecnico && o.IsLatoVanoTecnico(0) ? o.GetOffsetVanoTecnico() : 0;
        double T = 0;
        if (k >= 2) {
            const double Hk = double(k) * Wt - double(k - 1) * B;
            T = Wm + P - (Wm - Hk) / k + vano;
            if (B > 0) T += S;
        } else if (installazione) {
            T = S2 / 2 + Bb + Wt - S;
        } else {
            T = Wm + P - (Wm - Wt) / 2 + vano;
        }
        const double passo = Wa + 2.0 * S;
        // d. The first k - 1 cassettes from the top down.
        for (int i = 0; i + 1 < k; ++i) {
            const double sopraPezzo = T - i * passo;
            pieno(x, w, sopraPezzo - passo, sopraPezzo);
            tratteggio(x, w, sopraPezzo - passo, sopraPezzo, 31);
        }
        // e. The last cassette.
        const double Tk = k >= 2 ? T - (k - 1) * passo : T;
        double p1 = 0, p2 = 0;
        if (installazione) {
            p1 = Tk - Wa - 2.0 * S - B;
            p2 = Tk - B;
        } else {
            const int Wa1 = C ? Wa / 2 : Wa;
            p1 = Tk - Wa1 - 2.0 * S;
            p2 = Tk;
        }
        tratteggio(x, w, p1, p2, 31);
        // f. The central block's strip half beside it.
        if (C) {
            rett(9, VistaPianta, x - Dh / 2, Dh / 2, p1, p2, stile1, tratto1);
            strisce(x - Dh / 2, Dh / 2, p1, p2, VistaPianta);
        }
        // g. Its inner outline.
        const auto interno = [&](double y1, double y2) {
            pieno(x + kRad2 * S, w - 1.4142 * S, y1 + S, y2 - S);
        };
        interno(p1, p2);
        double ultimoInterno2 = p2 - S;
        // i. The bypass channel beside the last cassette.
        if (B > 0) {
            if (C) {
                pieno(x - Dh / 2, Dh, p1 - B, p1);
                strisce(x - Dh / 2, Dh, p1 - B, p1, VistaPianta);
            } else {
                pieno(x + Dh / 2, Dh / 2, p1, p2);
                if (installazione)
                    pieno(x + Dh / 2, Dh / 2, p1, p2);
                else
                    pieno(x + Dh / 2, Dh / 2, p1 - B - S, p1);
            }
        }
        // j. The other cassettes' inner outlines, each a cassette higher.
        for (int i = 1; i < k; ++i) {
            interno(p1 + i * passo, p2 + i * passo);
            ultimoInterno2 = p2 + i * passo - S;
        }
        // k. The lower bypass band.
        if (B >= 1) {
            const double b1 = installazione ? p2 : p1 - B - S;
            const double b2 = installazione ? ultimoInterno2 + B + 2.0 * S : p1;
            if (!C) {
                pieno(x, w, b1, b2);
                pieno(x + kRad2 * S, w - 1.4142 * S, b1 + S, b2 - S);
            } else {
                const double y1p = b1 + S;
                const double l1 = y1p - Wa / 2 - 2.0 * S, l2 = y1p;
                if (cf) {
                    tratteggio(x + kRad2 * S, w - 1.4142 * S, l1, l2, 31);
                } else {
                    pieno(x + kRad2 * S, w - 1.4142 * S, l1 + S, l2 - S);
                    tratteggio(x, w, l1, l2, 31);
                }
                rett(9, VistaPianta, x - Dh / 2, Dh / 2, l1, l2, stile1, tratto1);
                strisce(x - Dh / 2, Dh / 2, l1, l2, installazione ? VistaLato : VistaPianta);
            }
        }
        // l. A doubled pack would follow (IsPaccoDoppio); the plate has none.
    }

    // m to o. The strokes at the pack's side corners and the right half of
    // the horizontal partition.
    const double xL = F - Dh / 2, xR = F + Dh / 2;
    if (!cf) {
        linea(xL, y0 + 2.5, xL + kTratto, y0 + 16.642);
        linea(xL, y0 - 2.5, xL + kTratto, y0 - 16.642);
        linea(xL + kTratto, y0 - 16.642, xL, y0 - 30.784);
        linea(F - kRad2 * s + kTratto, y0 + 16.642, F - kRad2 * s, y0 + 30.784);
    }
    for (double y : {y0 + 2.5, y0 - 2.5})
        linea(xR, y, Ls + P, y);
    if (!cf) {
        linea(xR, y0 + 2.5, xR - kTratto, y0 + 16.642);
        linea(xR, y0 - 2.5, xR - kTratto, y0 - 16.642);
        linea(xR - kTratto, y0 - 16.642, xR, y0 - 30.784);
        linea(xR - kTratto, y0 + 16.642, xR, y0 + 30.784);
    }

    // 8. The filter banks' cells.
    const double Ae = short(o.GetAltezzaEsterna(pos));
    const double Yf = Ae + 2 * P + 20;
    struct Banco {
        double Hb, Tb, G, g, Mg;
        int R0, R1;
    };
    const auto banco = [&](const CFiltriACellaRec& b) {
        Banco m{};
        m.Hb = FinitoOZero(b.CFiltri::AltezzaBanco); // the bank's outer height, m (not its space, mm)
        m.Tb = b.Celle[0].Profondita;
        m.R0 = std::max(0, b.Celle[0].Righe);
        m.R1 = std::clamp(b.Celle[1].Righe, 0, m.R0);
        m.G = std::max(1000 * m.Hb + 100, FinitoOZero(GetAltezzaRecuperatore()));
        m.g = 0.707 * m.G;
        m.Mg = std::max(m.G - 1000 * m.Hb, MargineAltezza);
        return m;
    };
    // The slot of cell i: the first R0 - R1 cells the first slot, the others the second.
    const auto cella = [](const CFiltriACellaRec& b, const Banco& m, int i) -> const CellaFiltro& {
        return b.Celle[i < m.R0 - m.R1 ? 0 : 1];
    };
    const auto inserisci = [&](const CellaFiltro& c, double x, double y, double giro) {
        infoDwg e;
        e.blocco = c.NomeBlocco + QStringLiteral("_L");
        e.valori[0] = giro;
        e.vista = 4;
        e.flag[0] = 1;
        e.offsetX = x;
        e.offsetY = y;
        e.proprietario = pos;
        module->Disegni.push_back(e);
    };
    if (ConFiltroRec) {
        const Banco m = banco(FiltroRec);
        linea(F - m.g, Yf, F, Yf + m.g);
        double xc = F - m.g - 0.707 * m.Tb + 0.5 * 0.707 * m.Mg;
        double yc = Ae + P + 0.707 * m.Tb + 0.5 * 0.707 * m.Mg + 20;
        for (int i = 0; i < m.R0; ++i) {
            const CellaFiltro& c = cella(FiltroRec, m, i);
            const double d = (c.Larghezza - c.Altezza) * 0.707 * 0.5;
            inserisci(c, xc + d, yc + d, -kGiroCella);
            xc += 0.707 * c.Larghezza;
            yc += 0.707 * c.Larghezza;
        }
    }
    if (ConFiltroRecEsp) {
        const Banco m = banco(FiltroRecEsp);
        const CellaFiltro& prima = FiltroRecEsp.Celle[0];
        double xc = 0, yc = 0;
        if (!FILTROESPBASSOSX) {
            linea(F + m.g, Yf, F, Yf + m.g);
            yc = Ae + P + 0.707 * m.Tb + 0.5 * 0.707 * m.Mg + 20;
            xc = F + m.g - 0.5 * 0.707 * m.Mg - 0.707 * prima.Larghezza;
        } else {
            linea(F, Yf - m.g, F - m.g, Yf);
            yc = Yf - m.g + 0.707 * m.Tb - 0.5 * 0.707 * m.Mg;
            xc = F - 0.707 * (prima.Altezza + m.Tb) - 0.5 * 0.707 * m.Mg;
        }
        for (int i = 0; i < m.R0; ++i) {
            const CellaFiltro& c = cella(FiltroRecEsp, m, i);
            const double d = (c.Larghezza - c.Altezza) * 0.707 * 0.5;
            inserisci(c, xc - d, yc + d, kGiroCella);
            yc += 0.707 * c.Larghezza;
            if (i + 1 < m.R0) xc -= 0.707 * cella(FiltroRecEsp, m, i + 1).Larghezza;
        }
    }

    // 9. The recovery base's dampers, the banks' sheet parts, the drain pans.
    CRecuperatoreSect::BuildDisegnoModulo(module);
    if (!alta && vista == 0) {
        if (ConFiltroRec) lamiera(1, true);
        if (ConFiltroRecEsp) lamiera(0, !FILTROESPBASSOSX);
    } else if (ConFiltroRecEsp && FILTROESPBASSOSX) {
        lamiera(0, false);
    }
    const bool largo = alta && Ls > 2400 && o.GetBaseConPareti(pos) >= Wmax;
    double primaVasca = X0 + (verticale ? std::max(double(Lunghezza1), S2pacco) : Lunghezza1);
    if (largo) primaVasca = verticale ? std::max(double(Lunghezza1), S2pacco) : int(Ls) / 2 - P - 2.5;
    // The first pan starts at the section's start: the extra dimension left
    // by an earlier drawing of the section would move it onto the second.
    QuotaExtra = 0;
    BuildBacinelle(module, primaVasca, this);
    QuotaExtra = P + primaVasca;
    if (largo) {
        QuotaExtra -= GetLunghezzaReale() - P;
        if (verticale) QuotaExtra -= P;
    }
    const CSerrandeSect* d2 = GetSerranda(2);
    const double h2 = d2 ? FinitoOZero(d2->Serranda.H) : 0;
    double secondaVasca = 0;
    if (verticale) {
        secondaVasca = Ls - primaVasca - P;
        if (IsSerrandaPresente(2)) secondaVasca -= 2 * P + h2 + 100;
    } else {
        secondaVasca = Lunghezza2;
        if (largo) secondaVasca -= h2 + 100;
    }
    BuildBacinelle(module, secondaVasca, this);

    // 10. The adiabatic variant's spray nozzles.
    if (IsRecAdiabatico && vista == 0) {
        const double h = o.AltezzaMacchina;
        for (int i = 1; i <= 3; ++i) {
            infoDwg e;
            e.blocco = QStringLiteral("ugelli");
            e.vista = 2;
            e.flag[0] = 0;
            e.offsetX = Ls + X0 + P - 50;
            e.offsetY = h - i * h / 8;
            e.proprietario = pos;
            module->Disegni.push_back(e);
        }
    }
    // The framework's entities last; the answer tells that the section drew.
    CBaseSect::BuildDisegnoModulo(module);
    return true;
}

} // namespace zan
