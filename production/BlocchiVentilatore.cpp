#include "production/BlocchiVentilatore.h"

#include "platform/cad/CadDrawing.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

constexpr double kPi = std::numbers::pi;

// The block library of the fan's rules. Each block is drawn to the sizes
// its name carries, its lower-left corner at the origin; the drawing places
// it by the entry's alignment.
CadPoint pt(double x, double y) {
    return CadPoint{x, y};
}

CadEntity segmento(double x1, double y1, double x2, double y2) {
    CadEntity e;
    e.tipo = CadKind::Line;
    e.layer = QStringLiteral("0");
    e.a = pt(x1, y1);
    e.b = pt(x2, y2);
    return e;
}

CadEntity poligono(std::vector<CadPoint> punti, bool chiusa = true) {
    CadEntity e;
    e.tipo = CadKind::Polyline;
    e.layer = QStringLiteral("0");
    e.punti = std::move(punti);
    e.chiusa = chiusa;
    return e;
}

CadEntity riquadro(double x1, double y1, double x2, double y2) {
    return poligono({pt(x1, y1), pt(x2, y1), pt(x2, y2), pt(x1, y2)});
}

CadEntity cerchio(double cx, double cy, double r) {
    std::vector<CadPoint> punti;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * kPi * i / 36;
        punti.push_back(pt(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return poligono(std::move(punti));
}

// A housed fan of impeller diameter D: in the side view its scroll round
// the impeller with the outlet as the arrangement gives it (1 along the
// unit at the top, 4 along the unit at the bottom, 2 and 3 upwards), in the
// plan view its casing between the two inlet cones.
CadBlock ventilatoreCassa(const QString& nome, double D, bool laterale, int disposizione) {
    CadBlock b;
    b.nome = nome;
    const double r = D / 2;
    if (laterale) {
        const double cx = 0.8 * D, cy = 0.8 * D;
        std::vector<CadPoint> spirale;
        for (int i = 0; i <= 40; ++i) {
            const double a = kPi / 2 + 2 * kPi * i / 40 * 0.875;
            const double raggio = r * (1.15 + 0.45 * i / 40);
            spirale.push_back(pt(cx + raggio * std::cos(a), cy + raggio * std::sin(a)));
        }
        const CadPoint fine = spirale.back();
        if (disposizione == 1 || disposizione == 4) {
            // The outlet along the unit, at the scroll's top or bottom.
            const double y0 = disposizione == 1 ? cy + 1.15 * r : cy - 1.6 * r;
            const double y1 = disposizione == 1 ? cy + 1.6 * r : cy - 1.15 * r;
            spirale.push_back(pt(1.6 * D, fine.y));
            spirale.push_back(pt(1.6 * D, disposizione == 1 ? y1 : y0));
            b.entita.push_back(poligono(std::move(spirale), false));
            b.entita.push_back(
                segmento(cx, disposizione == 1 ? y0 : y1, 1.6 * D, disposizione == 1 ? y0 : y1));
        } else {
            spirale.push_back(pt(fine.x, 1.6 * D));
            spirale.push_back(pt(cx, 1.6 * D));
            spirale.push_back(pt(cx, cy + 1.15 * r));
            b.entita.push_back(poligono(std::move(spirale), false));
        }
        b.entita.push_back(cerchio(cx, cy, r));
        b.entita.push_back(cerchio(cx, cy, 0.12 * D));
    } else {
        const double w = 1.36 * D, l = 1.6 * D;
        b.entita.push_back(riquadro(0, 0.18 * w, l, 0.82 * w));
        b.entita.push_back(poligono({pt(0.8 * D - 0.4 * D, 0.18 * w), pt(0.8 * D - 0.3 * D, 0),
                                     pt(0.8 * D + 0.3 * D, 0), pt(0.8 * D + 0.4 * D, 0.18 * w)},
                                    false));
        b.entita.push_back(poligono({pt(0.8 * D - 0.4 * D, 0.82 * w), pt(0.8 * D - 0.3 * D, w),
                                     pt(0.8 * D + 0.3 * D, w), pt(0.8 * D + 0.4 * D, 0.82 * w)},
                                    false));
        b.entita.push_back(segmento(0.8 * D, 0, 0.8 * D, w));
    }
    return b;
}

// A plug fan of impeller diameter D, the same in both views: the inlet
// nozzle, the impeller and the motor behind it.
CadBlock ventilatorePlug(const QString& nome, double D) {
    CadBlock b;
    b.nome = nome;
    const double h = 1.1 * D, cy = h / 2;
    b.entita.push_back(poligono({pt(0, cy - 0.36 * D), pt(0.12 * D, cy - 0.3 * D), pt(0.12 * D, cy + 0.3 * D),
                                 pt(0, cy + 0.36 * D)}));
    b.entita.push_back(riquadro(0.12 * D, cy - D / 2, 0.5 * D, cy + D / 2));
    b.entita.push_back(riquadro(0.5 * D, cy - 0.18 * D, 0.9 * D, cy + 0.18 * D));
    b.entita.push_back(segmento(0.12 * D, 0, 0.12 * D, h));
    return b;
}

// A motor of frame size H: its body, the fan-side shaft and the terminal box.
CadBlock motoreBlocco(const QString& nome, double H) {
    CadBlock b;
    b.nome = nome;
    const double l = 2.6 * H, h = 2 * H;
    b.entita.push_back(riquadro(0, 0, l, h));
    b.entita.push_back(riquadro(-0.4 * H, h / 2 - 0.12 * H, 0, h / 2 + 0.12 * H));
    b.entita.push_back(riquadro(0.3 * l, h, 0.6 * l, h + 0.35 * H));
    for (int i = 1; i < 6; ++i)
        b.entita.push_back(segmento(0.65 * l + i * 0.05 * l, 0.1 * h, 0.65 * l + i * 0.05 * l, 0.9 * h));
    return b;
}

// An anti-vibration mount w wide and h high: two plates and the spring between them.
CadBlock supporto(const QString& nome, double w, double h) {
    CadBlock b;
    b.nome = nome;
    const double piastra = std::max(3.0, 0.12 * h);
    b.entita.push_back(riquadro(0, 0, w, piastra));
    b.entita.push_back(riquadro(0, h - piastra, w, h));
    std::vector<CadPoint> molla;
    const int spire = 6;
    for (int i = 0; i <= spire; ++i)
        molla.push_back(pt(i % 2 ? 0.8 * w : 0.2 * w, piastra + (h - 2 * piastra) * i / spire));
    b.entita.push_back(poligono(std::move(molla), false));
    return b;
}

// The section of a base-frame member w wide: a channel w by w.
CadBlock basamento(const QString& nome, double w) {
    CadBlock b;
    b.nome = nome;
    const double s = std::max(2.0, w / 12);
    b.entita.push_back(
        poligono({pt(0, 0), pt(w, 0), pt(w, s), pt(s, s), pt(s, w - s), pt(w, w - s), pt(w, w), pt(0, w)}));
    return b;
}

// An inverter: its cabinet with the display and the cable glands.
CadBlock inverterBlocco(const QString& nome) {
    CadBlock b;
    b.nome = nome;
    b.entita.push_back(riquadro(0, 0, 300, 450));
    b.entita.push_back(riquadro(60, 300, 240, 400));
    for (int i = 0; i < 3; ++i)
        b.entita.push_back(riquadro(60 + i * 70, -30, 100 + i * 70, 0));
    return b;
}

// The first whole number of the text, tenfold when it reads as a size in
// centimetres (below 100); 0 without one.
int numeroNelNome(const QString& t) {
    static const QRegularExpression re(QStringLiteral("(\\d+)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return 0;
    const int n = m.captured(1).toInt();
    return n > 0 && n < 100 ? n * 10 : n;
}

// The two sizes of a mount name, written one after the other: the split
// nearest the middle whose second part has no leading zero.
bool dueMisure(const QString& cifre, int& a, int& b) {
    const int n = int(cifre.size());
    int migliore = -1;
    for (int i = 1; i < n; ++i) {
        if (cifre[i] == u'0') continue;
        if (migliore < 0 || std::abs(2 * i - n) < std::abs(2 * migliore - n)) migliore = i;
    }
    if (migliore < 0) return false;
    a = cifre.left(migliore).toInt();
    b = cifre.mid(migliore).toInt();
    return a > 0 && b > 0;
}

} // namespace

bool DefinisciBloccoVentilatore(CadDrawing& d, const QString& nome) {
    static const QRegularExpression supporti(QStringLiteral("^AMM_([MG])_(\\d+)_L$"));
    static const QRegularExpression basamentoRe(QStringLiteral("^BAS(\\d+)$"));
    static const QRegularExpression cassa(QStringLiteral("^TLZ (\\d+)B? M([1-4])([LP])$"));
    static const QRegularExpression plug(QStringLiteral("^PAEFZ? (\\d+) M[1-4][LP]$"));
    static const QRegularExpression motoreRe(QStringLiteral("^(.+) [LP](DX|SX)$"));
    static const QRegularExpression ventilatore(QStringLiteral("^(.+) M[1-4][LP]$"));
    if (auto m = supporti.match(nome); m.hasMatch()) {
        int a = 0, b = 0;
        if (!dueMisure(m.captured(2), a, b)) return false;
        // "M": height then width; "G": width then height.
        const bool m1 = m.captured(1) == QLatin1String("M");
        d.DefineBlock(supporto(nome, m1 ? b : a, m1 ? a : b));
        return true;
    }
    if (auto m = basamentoRe.match(nome); m.hasMatch()) {
        const int w = m.captured(1).toInt();
        if (w <= 0) return false;
        d.DefineBlock(basamento(nome, w));
        return true;
    }
    if (auto m = cassa.match(nome); m.hasMatch()) {
        const int D = m.captured(1).toInt();
        if (D <= 0) return false;
        d.DefineBlock(ventilatoreCassa(nome, D, m.captured(3) == QLatin1String("L"), m.captured(2).toInt()));
        return true;
    }
    if (auto m = plug.match(nome); m.hasMatch()) {
        const int D = m.captured(1).toInt();
        if (D <= 0) return false;
        d.DefineBlock(ventilatorePlug(nome, D));
        return true;
    }
    if (auto m = motoreRe.match(nome); m.hasMatch()) {
        const int H = numeroNelNome(m.captured(1).section(u' ', -1));
        const int G = H > 0 ? H : numeroNelNome(m.captured(1));
        if (G <= 0) return false;
        d.DefineBlock(motoreBlocco(nome, G));
        return true;
    }
    if (auto m = ventilatore.match(nome); m.hasMatch()) {
        // A fan of its maker's own name (a plug fan with its own motor).
        const int D = numeroNelNome(m.captured(1));
        if (D <= 0) return false;
        d.DefineBlock(ventilatorePlug(nome, D));
        return true;
    }
    if (nome.startsWith(QLatin1String("INV")) && nome.endsWith(QLatin1String("_L"))) {
        // An inverter of the INVERTER table (its drawing text begins "INV").
        d.DefineBlock(inverterBlocco(nome));
        return true;
    }
    return false;
}
} // namespace zan
