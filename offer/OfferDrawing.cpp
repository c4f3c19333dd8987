// The unit's drawing entries of the module drawings: the blades of a damper
// as "Aletta" blocks, straight across the damper depth or laid along a line.
#include "offer/Offer.h"

#include <QtGlobal>
#include <cmath>

namespace zan {

namespace {

// The most blades one damper gets: more means a pitch that is not a blade pitch.
constexpr double MaxAlette = 1000;

// The blade count of a length: the length over the pitch, truncated. 0 (and
// logged when the pitch is at fault) when no blade fits.
int numeroAlette(double lunghezza, double passo) {
    if (!std::isfinite(passo) || passo <= 0 || !std::isfinite(lunghezza)) {
        qWarning("Damper blades: a pitch of %g over a length of %g draws no blade", passo, lunghezza);
        return 0;
    }
    const double n = std::trunc(lunghezza / passo);
    if (n > MaxAlette) {
        qWarning("Damper blades: %g blades over a length of %g, none drawn", n, lunghezza);
        return 0;
    }
    return n > 0 ? int(n) : 0;
}

infoDwg aletta(const QString& suffisso, const QString& layer, short vista, int proprietario, int gruppo) {
    infoDwg d;
    d.blocco = QStringLiteral("Aletta%1").arg(suffisso).left(kLunghezzaNomeCad);
    d.layer = layer.left(kLunghezzaNomeCad);
    d.vista = vista;
    d.proprietario = proprietario;
    d.gruppo = gruppo;
    return d;
}

} // namespace

int OffertaDisegnoModuli::AddDwgAletteSerranda(double x, double y, short vista, double lunghezza,
                                               infoPannelliSezione* modulo, int proprietario, int gruppo,
                                               const QString& layer) {
    if (!modulo) return 0;
    const double p = PassoAlette, w = LarghezzaAletta, t = OffsetAletta, D = DampDepth;
    const int n = numeroAlette(lunghezza, p);
    if (n == 0) return 0;
    const double y0 = y + (w - t) / 2 + (lunghezza - (n - 1) * p) / 2;
    for (int i = 0; i < n; ++i) {
        infoDwg d = aletta(SuffissoAletta, layer, vista, proprietario, gruppo);
        d.allineamentoH = 0;
        d.allineamentoV = 2;
        d.offsetX = D + x - (D - w) / 2;
        d.offsetY = y0 + i * p;
        d.valoreAlternato = i % 2 == 1 ? RotazioneAletta : 0;
        modulo->Disegni.push_back(d);
    }
    return n;
}

int OffertaDisegnoModuli::AddDwgAletteSerrandaInclinate(double x, double y, short vista, double lunghezza,
                                                        infoPannelliSezione* modulo, int proprietario,
                                                        int gruppo, const QString& layer, double angolo) {
    if (!modulo) return 0;
    const double p = PassoAlette, w = LarghezzaAletta, t = OffsetAletta, D = DampDepth;
    const double wi = LarghezzaAlettaInclinata > 0 ? LarghezzaAlettaInclinata : w;
    const int n = numeroAlette(lunghezza, p);
    if (n == 0) return 0;
    constexpr double pi = 3.1415;
    const double y0 = y + (D - wi) / 2;
    const double e = (w - t) / 2 + (lunghezza - (n - 1) * p) / 2;
    double h = angolo, sx = x, sy = y0;
    if (h == 45) {
        sx = x - std::cos(h * pi / 180) * e;
        sy = y0 - std::sin(h * pi / 180) * e;
    } else if (h == 225) {
        sx = x + 2 * e * std::cos(h * pi / 180);
        sy = y0 + 2 * e * std::sin(h * pi / 180);
        h = 45;
    }
    const double c = std::cos(h * pi / 180), s = std::sin(h * pi / 180);
    for (int i = 0; i < n; ++i) {
        infoDwg d = aletta(SuffissoAletta, layer, vista, proprietario, gruppo);
        d.allineamentoH = 2;
        d.allineamentoV = 4;
        d.offsetX = sx + e + i * p * c;
        d.offsetY = sy + i * p * s;
        d.valoreAlternato = i % 2 == 1 ? RotazioneAletta : 0;
        modulo->Disegni.push_back(d);
    }
    return n;
}

} // namespace zan
