#include "production/BlocchiFiltro.h"

#include "platform/cad/CadDrawing.h"
#include "production/FormeBlocchi.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

using namespace forme;

// The cell kinds of the catalogue, with the depth of their standard cell.
enum class Genere { Pannello, Tasche, TascheRigide, Assoluto, Carbone, Rotolo };

struct Tipo {
    const char* prefisso;
    Genere genere;
    double profondita;
};

// Longest prefix first, so that "FPS" is not read as "FP".
constexpr Tipo kTipi[] = {
    {"FROT", Genere::Rotolo, 300}, {"FCA", Genere::Carbone, 450}, {"FPS", Genere::Pannello, 98},
    {"FP", Genere::Pannello, 48},  {"FT", Genere::Tasche, 600},   {"FR", Genere::TascheRigide, 292},
    {"FA", Genere::Assoluto, 292},
};

// A pleated medium across the cell: a zigzag between the two faces.
CadEntity pieghe(double x1, double x2, double h, double passo) {
    const int n = std::max(2, int(std::lround(h / passo)));
    std::vector<CadPoint> punti;
    for (int i = 0; i <= n; ++i)
        punti.push_back(pt(i % 2 ? x2 : x1, h * i / n));
    return poligono(std::move(punti), false);
}

CadBlock cella(const QString& nome, Genere g, double p, double h) {
    CadBlock b;
    b.nome = nome;
    const double telaio = std::min(25.0, p / 4);
    switch (g) {
    case Genere::Pannello:
        b.entita.push_back(riquadro(0, 0, p, h));
        b.entita.push_back(pieghe(p * 0.15, p * 0.85, h, 24));
        break;
    case Genere::Tasche: {
        // The header frame on the inlet face and the bags hanging from it,
        // each narrowing to its closed end.
        b.entita.push_back(riquadro(0, 0, telaio, h));
        const int tasche = std::max(1, int(std::lround(h / 100)));
        const double passo = h / tasche;
        for (int i = 0; i < tasche; ++i) {
            const double y0 = i * passo, y1 = y0 + passo;
            b.entita.push_back(poligono({pt(telaio, y0 + passo * 0.08), pt(p, y0 + passo * 0.35),
                                         pt(p, y1 - passo * 0.35), pt(telaio, y1 - passo * 0.08)},
                                        false));
        }
        break;
    }
    case Genere::TascheRigide:
    case Genere::Assoluto: {
        // The box frame with its packs of mini-pleated medium set in V.
        b.entita.push_back(riquadro(0, 0, p, h));
        b.entita.push_back(riquadro(0, 0, telaio, h));
        const int v = std::max(1, int(std::lround(h / 150)));
        std::vector<CadPoint> punti;
        for (int i = 0; i <= 2 * v; ++i)
            punti.push_back(pt(i % 2 ? p - telaio / 2 : telaio, h * i / (2 * v)));
        b.entita.push_back(poligono(std::move(punti), false));
        break;
    }
    case Genere::Carbone: {
        // The mounting plate and its carbon cartridges.
        b.entita.push_back(riquadro(0, 0, telaio, h));
        const int cartucce = std::max(1, int(std::lround(h / 150)));
        const double passo = h / cartucce;
        for (int i = 0; i < cartucce; ++i)
            b.entita.push_back(riquadro(telaio, i * passo + passo * 0.2, p, (i + 1) * passo - passo * 0.2));
        break;
    }
    case Genere::Rotolo: {
        // The clean roll at the top, the used one at the bottom and the
        // medium running between them across the air stream.
        const double r = std::min(p / 2, h / 8);
        b.entita.push_back(riquadro(0, 0, p, h));
        b.entita.push_back(cerchio(p / 2, h - r, r * 0.9));
        b.entita.push_back(cerchio(p / 2, r, r * 0.9));
        b.entita.push_back(poligono({pt(p / 2 - r * 0.9, h - r), pt(p / 2 - r * 0.9, r)}, false));
        break;
    }
    }
    return b;
}

} // namespace

bool DefinisciBloccoFiltro(CadDrawing& d, const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^([A-Z]+)(\\d+)[xX](\\d+)_([LP])$"));
    const auto m = re.match(nome);
    if (!m.hasMatch()) return false;
    const QString prefisso = m.captured(1);
    const Tipo* tipo = nullptr;
    for (const Tipo& t : kTipi)
        if (prefisso == QLatin1String(t.prefisso)) {
            tipo = &t;
            break;
        }
    if (!tipo) return false;
    // Height first, then width: the side view draws the cell's height, the
    // plan view its width.
    const int altezza = m.captured(2).toInt(), larghezza = m.captured(3).toInt();
    const double lato = m.captured(4) == QLatin1String("L") ? altezza : larghezza;
    if (altezza <= 0 || larghezza <= 0) return false;
    d.DefineBlock(cella(nome, tipo->genere, tipo->profondita, lato));
    return true;
}

} // namespace zan
