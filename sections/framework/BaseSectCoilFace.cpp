// The face of a coil-like section (frame strips, fold lines, the tube
// zigzag) and the drain pans under a run of sections, in the views of the
// module drawing.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

const QString kLayerInt = QStringLiteral("int");
const QString kLayerBacinelle = QStringLiteral("BACINELLE");
const QString kLayerEsecutivo = QStringLiteral("QUOTEESECUTIVO");

// The most zigzag rows and pans one call draws: more is not a coil face or a pan run.
constexpr int MaxRighe = 1000;
constexpr int MaxBacinelle = 1000;

} // namespace

QString CBaseSect::GetTestoScarico() const {
    return QString::fromUtf8("\xC3\x98 1\"G");
}

void CBaseSect::BuildPieghe(infoPannelliSezione* module, double a, double b, bool alternativa, double d) {
    if (!module || !Offerta || !(b > 0)) return;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(d)) {
        qWarning("Coil face of section %d: a value that is not finite, nothing drawn", Posizione);
        return;
    }
    COffer& u = *Offerta;
    const short P = short(Posizione);
    int g = GetNuovoGruppoCad();
    const double hw = GetMezzoSpessorePareti();
    const double t = GetLarghezzaTelaio(0);
    // 1. The net height and the face's lower edge.
    const double H = alternativa ? GetAltezzaNetta2() : GetAltezzaNetta();
    if (d == -1) d = GetMargineAltezza() + hw;
    if (alternativa) d = GetMargineAltezza2();
    CArrayCad& cad = module->OggettiCad;
    // 2. The face and its frame strips in both elevations.
    for (short vista : {short(1), short(3)}) {
        cad.AddRettangolo(d + H, a, d, b, vista, P, 0, kLayerInt, g);
        cad.AddRettangolo(d, a, d - t, b, vista, P, 0, kLayerInt, g);
        cad.AddRettangolo(d + H + t, a, d + H, b, vista, P, 0, kLayerInt, g);
    }
    // 3. The fold lines; a single one stands 25 mm right of the middle.
    const int n = std::max(1, int(GetTipoPiega()));
    const double L = b / (n + 1);
    const double spostamento = n == 1 ? 25 : 0;
    for (int i = 0; i < n; ++i) {
        const double x = a + 10 + L + i * L + spostamento;
        cad.Add(LineaCad(x, d, x, d + H, 1, P, g, kLayerInt));
    }
    // 4. The end lines, unless the next coil or humidifier closes the face.
    CBaseSect* next = GetSezioneSuccessiva(1, false);
    const bool salta = !IsSaltaPieghe() &&
                       (IdSezione == SezBatteriaFredda || (next && COffer::IsBatteriaOUmidificatore(next) &&
                                                           next->HasDivisionePannelli(1) == 0));
    const double X = a + b;
    if (!salta) {
        cad.Add(LineaCad(X, hw, X, d, 1, P, g, kLayerInt));
        cad.Add(LineaCad(X, d + H, X, u.GetAltezzaDouble(Posizione) + hw, 1, P, g, kLayerInt));
    }
    // 5. The plan, with its own group.
    g = GetNuovoGruppoCad();
    const double W1 = GetBaseNetta();
    const double m = GetMargineLaterale();
    const double B = u.latoattacchi == 1 ? hw + m : u.GetBaseDouble(Posizione) + hw - m - W1;
    cad.AddRettangolo(B + W1, a, B, b, 4, P, 0, kLayerInt, g);
    cad.AddRettangolo(B, a, B - t, b, 4, P, 0, kLayerInt, g);
    cad.AddRettangolo(B + W1 + t, a, B + W1, b, 4, P, 0, kLayerInt, g);
    // 6. The tube zigzag, row by row, one step per line; each row's last
    // line ends 25 short.
    const double s = b / (n + 1);
    const int righe = W1 > 0 ? int(W1 / s) : 0;
    if (righe > MaxRighe) {
        qWarning("Coil face of section %d: %d zigzag rows, none drawn", Posizione, righe);
    } else {
        for (int k = 0; k < righe; ++k) {
            const double y0 = B + k * s, y1 = y0 + s;
            const double x0 = a + 10;
            for (int j = 0; j <= n; ++j) {
                const double xa = x0 + j * s;
                double xb = xa + s;
                double ya = j % 2 == 0 ? y0 : y1;
                double yb = j % 2 == 0 ? y1 : y0;
                if (j == n) {
                    // Shortened along its own slope.
                    const double f = (s - 25) / s;
                    xb = xa + s * f;
                    yb = ya + (yb - ya) * f;
                }
                cad.Add(LineaCad(xa, ya, xb, yb, 4, P, g, kLayerInt));
            }
        }
    }
    // 7. The end lines in the plan.
    if (!salta) {
        cad.Add(LineaCad(X, hw, X, B, 4, P, g, kLayerInt));
        cad.Add(LineaCad(X, B + W1, X, u.GetBaseDouble(Posizione) + hw, 4, P, g, kLayerInt));
    }
}

void CBaseSect::BuildBacinelle(infoPannelliSezione* module, double L, CBaseSect* prima) {
    if (!module || !Offerta) return;
    // The pan kind; above 10 a single pan of kind k - 10.
    int k = int(TipoBacinella);
    const bool unPezzo = int(TipoBacinella / 10) != 0 && TipoBacinella > 10;
    if (TipoBacinella > 10) k -= 10;
    if (k < 1 || k > 3) return;
    if (!std::isfinite(L)) {
        qWarning("Drain pans of section %d: a length that is not finite, nothing drawn", Posizione);
        return;
    }
    COffer& u = *Offerta;
    const short P = short(Posizione);
    const int g = GetNuovoGruppoCad();
    const double pr = u.GetProfiloSerie(-1);
    const double h = GetAltezzaBacinella();
    const bool sopra = Sopra || OnTop;
    const double w = u.GetOffsetQuota(sopra ? 1 : 0, Posizione, 0);
    const double hw = GetMezzoSpessorePareti();
    const double maxLen = u.LunghezzaMaxBacinella;

    // 1. The total length: given, the span, or the run of sections that need a pan.
    if (L == 0) L = GetLunghezzaCampata();
    if (L == 0) {
        CBaseSect* s = prima ? prima : this;
        ValoriBacinella.clear();
        double sum = -GetQuotaExtra();
        CBaseSect* ultima = s;
        int guard = u.GetNumSezioni() + 1;
        for (CBaseSect* c = s; c && guard-- > 0; c = u.GetSezioneSuccessiva(c->Posizione, 1)) {
            if (c != s && !u.NeedsBacinella(c)) break;
            const double len = c->GetLunghezza();
            sum += len;
            if (maxLen > 0 && sum > maxLen && !unPezzo && c != s) {
                ValoriBacinella.push_back(sum - len);
                sum = len;
            }
            ultima = c;
        }
        if (ultima->HasDivisionePannelli(2) != 0) sum -= pr;
        ValoriBacinella.push_back(sum);
        L = 0;
        for (double v : ValoriBacinella)
            L += v;
        L -= GetMaggiorazioneBacinella(1);
    }
    // 2. Short runs get no pan.
    if (L <= 50) return;
    // 3. The number of pans.
    int c = 1;
    if (!unPezzo && !(maxLen - 2 * h >= u.GetBaseDouble(Posizione))) {
        if (maxLen <= 0) {
            qWarning("Drain pans of section %d: no maximum pan length, nothing drawn", Posizione);
            return;
        }
        c = int(L / maxLen) + 1;
    }
    if (c > MaxBacinelle) {
        qWarning("Drain pans of section %d: %d pans, none drawn", Posizione, c);
        return;
    }
    const double C = L / c;
    const bool esecuzione1 = u.ESECUZIONE == 1;
    const double raggio = GetMetaValore(GetBordoBacinella());
    CArrayCad& cad = module->OggettiCad;
    auto add = [&](double x1, double y1, double x2, double y2, short vista) {
        cad.Add(LineaCad(x1, y1, x2, y2, vista, P, g, kLayerBacinelle, 0.02));
    };
    // 4. Both elevations, the pans one after the other.
    for (short vista : {short(1), short(3)}) {
        double X0 = module->InizioSezione + pr + GetQuotaExtra();
        for (int i = 0; i < c; ++i) {
            double fondo = 0, fineBassa = 0, fineAlta = 0;
            if (sopra && u.AltezzaFissaDisegno == 1) {
                fondo = pr + 20;
                add(X0, fondo, X0 + C, fondo, vista);
                fineBassa = fondo;
                fineAlta = fondo + h;
            } else if (esecuzione1) {
                add(X0, w - h + 20, X0 + C / 2, w - h, vista);
                add(X0 + C / 2, w - h, X0 + C, w - h + 20, vista);
                fondo = w - h + 20;
                fineBassa = w - h + 20;
                fineAlta = pr + w;
            } else {
                fondo = k == 1 ? pr + w - 20 - h : hw + w;
                if (k == 3) {
                    add(X0, fondo, X0 + C / 2, fondo - 20, vista);
                    add(X0 + C / 2, double(int(fondo - 20)), X0 + C, fondo, vista);
                } else {
                    add(X0, fondo, X0 + C, fondo, vista);
                }
                fineBassa = fondo;
                fineAlta = fondo + h;
            }
            add(X0, fineBassa, X0, fineAlta, vista);
            add(X0 + C, fineBassa, X0 + C, fineAlta, vista);
            if (LabbroBacinella) {
                const double y = fineBassa + (AltezzaLabbroBacinella == -1 ? h : AltezzaLabbroBacinella);
                add(X0, y, X0 + C, y, vista);
            }
            AdattaBacinella(module, X0, C, fondo);
            // The outlet and, once in view 1, its text.
            const double xo = C / 2 == 0 ? X0 + C + raggio : X0 + C / 2;
            const double base = esecuzione1 ? w - h : GetQuotaAttacchi();
            const double yo = base + raggio;
            infoOggettiCad o = LineaCad(xo, yo, xo + raggio, yo, vista, P, g, kLayerBacinelle, 0.02);
            o.tipo = 3;
            cad.Add(o);
            if (vista == 1) {
                infoOggettiCad t = LineaCad(xo, 0, xo + 30, 0, 1, P, g, kLayerEsecutivo, 30);
                t.tipo = 11;
                t.scala = 2.0;
                t.testo = GetTestoScarico();
                t.Y1 = raggio + base - 100;
                t.Y2 = t.Y1 - (u.GetAltezzaBasamento(0) + 100);
                cad.Add(t);
            }
            X0 += C + (esecuzione1 ? pr : 0);
        }
    }
}

} // namespace zan
