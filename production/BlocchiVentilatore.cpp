#include "production/BlocchiVentilatore.h"

#include "platform/cad/CadDrawing.h"
#include "production/FormeBlocchi.h"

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
using namespace forme;

// A housed fan of impeller diameter D, to the proportions of the range: in
// the side view its scroll round the impeller, 1.3 D long along the unit,
// with its outlet 1.28 D high whose top stands 1.5 D above the fan's base
// (arrangement 1, along the unit at the top; 4 at the bottom) or, turned
// for the roof outlets (2 and 3), upwards between 0.22 D and 1.5 D along
// the unit; in the plan view its casing between the two inlet cones. The
// outlet ends at the block's far end, where the drawing puts the fan's
// outlet frame.
CadBlock ventilatoreCassa(const QString& nome, double D, bool laterale, int disposizione) {
    CadBlock b;
    b.nome = nome;
    const bool suTetto = disposizione == 2 || disposizione == 3;
    if (laterale) {
        // Drawn for the outlet along the top, then turned as the arrangement asks.
        const double cx = 0.68 * D, cy = 0.72 * D, lunghezza = 1.3 * D, alto = 1.5 * D, bocca = 1.28 * D;
        auto posto = [&](double x, double y) {
            if (suTetto) return pt(y, x);
            if (disposizione == 4) return pt(x, alto - y);
            return pt(x, y);
        };
        // The scroll widens from the cut-off at the right, round the bottom
        // and the left, to the outlet's top edge.
        std::vector<CadPoint> spirale;
        for (int i = 0; i <= 40; ++i) {
            const double t = double(i) / 40;
            const double a = -1.5 * kPi * t;
            const double raggio = D * (0.55 + 0.23 * std::pow(t, 1.5));
            spirale.push_back(posto(cx + raggio * std::cos(a), cy + raggio * std::sin(a)));
        }
        spirale.push_back(posto(lunghezza, alto));
        spirale.push_back(posto(lunghezza, alto - bocca));
        // The outlet's lower edge back to the cut-off.
        spirale.push_back(posto(cx + 0.55 * D, cy));
        b.entita.push_back(poligono(std::move(spirale), false));
        const CadPoint c = posto(cx, cy);
        b.entita.push_back(cerchio(c.x, c.y, 0.5 * D));
        b.entita.push_back(cerchio(c.x, c.y, 0.12 * D));
    } else {
        const double w = 1.36 * D, l = suTetto ? 1.5 * D : 1.3 * D, m = l / 2;
        b.entita.push_back(riquadro(0, 0.18 * w, l, 0.82 * w));
        b.entita.push_back(poligono(
            {pt(m - 0.4 * D, 0.18 * w), pt(m - 0.3 * D, 0), pt(m + 0.3 * D, 0), pt(m + 0.4 * D, 0.18 * w)},
            false));
        b.entita.push_back(poligono(
            {pt(m - 0.4 * D, 0.82 * w), pt(m - 0.3 * D, w), pt(m + 0.3 * D, w), pt(m + 0.4 * D, 0.82 * w)},
            false));
        b.entita.push_back(segmento(m, 0, m, w));
    }
    return b;
}

// A plug fan of impeller diameter D, the same in both views: the motor, the
// impeller in front of it and the inlet nozzle at the right. The drawing
// inserts it mirrored, so that the nozzle stands on the partition at its
// insertion point and the fan blows away from it.
CadBlock ventilatorePlug(const QString& nome, double D) {
    CadBlock b;
    b.nome = nome;
    const double h = 1.1 * D, cy = h / 2, l = 0.9 * D;
    b.entita.push_back(poligono({pt(l, cy - 0.36 * D), pt(l - 0.12 * D, cy - 0.3 * D),
                                 pt(l - 0.12 * D, cy + 0.3 * D), pt(l, cy + 0.36 * D)}));
    b.entita.push_back(riquadro(l - 0.5 * D, cy - D / 2, l - 0.12 * D, cy + D / 2));
    b.entita.push_back(riquadro(0, cy - 0.18 * D, l - 0.5 * D, cy + 0.18 * D));
    b.entita.push_back(segmento(l - 0.12 * D, 0, l - 0.12 * D, h));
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
// centimetres (below 100, unless the text's sizes are in millimetres); 0
// without one.
int numeroNelNome(const QString& t, bool centimetri = true) {
    static const QRegularExpression re(QStringLiteral("(\\d+)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return 0;
    const int n = m.captured(1).toInt();
    return centimetri && n > 0 && n < 100 ? n * 10 : n;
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
        // A motor's frame size is its shaft height in millimetres ("AM90-4":
        // 90), never a size in centimetres.
        const int H = numeroNelNome(m.captured(1).section(u' ', -1), false);
        const int G = H > 0 ? H : numeroNelNome(m.captured(1), false);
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
