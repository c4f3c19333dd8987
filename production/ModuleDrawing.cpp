#include "production/ModuleDrawing.h"

#include "production/BlocchiFiltro.h"
#include "production/BlocchiUmidificatore.h"
#include "production/BlocchiVentilatore.h"

#include <QtGlobal>
#include <cmath>
#include <numbers>

namespace zan {

namespace {

constexpr int kColorePenna = -3; // the pen colour every drawn object gets

CadPoint p(double x, double y) {
    return CadPoint{x, y};
}

std::vector<CadPoint> rettangolo(double x1, double y1, double x2, double y2) {
    return {p(x1, y1), p(x2, y1), p(x2, y2), p(x1, y2)};
}

CadEntity linea(CadPoint a, CadPoint b) {
    CadEntity e;
    e.tipo = CadKind::Line;
    e.a = a;
    e.b = b;
    return e;
}

CadEntity quota(CadPoint a, CadPoint b, bool verticale, double offset) {
    CadEntity e;
    e.tipo = CadKind::Dimension;
    e.a = a;
    e.b = b;
    e.verticale = verticale;
    // The dimension line runs `offset` away from the first point.
    e.c = verticale ? p(a.x + offset, a.y) : p(a.x, a.y + offset);
    return e;
}

void tratteggiata(CadEntity& e, double scala) {
    e.stileLinea = QStringLiteral("DASHED");
    e.scalaLinea = scala > 0 ? scala : 0.5;
}

bool finito(const infoOggettiCad& o) {
    return std::isfinite(o.X1) && std::isfinite(o.X2) && std::isfinite(o.Y1) && std::isfinite(o.Y2) &&
           std::isfinite(o.attributo) && std::isfinite(o.scala) && std::isfinite(o.parametro);
}

// The entities that draw one object, in module coordinates.
std::vector<CadEntity> entita(const infoOggettiCad& o) {
    std::vector<CadEntity> out;
    // The offset of a dimension line, either side; -1 is the record's "not set".
    const double offset = o.scala == -1 ? 0 : o.scala;
    switch (o.tipo) {
    case 1: {
        CadEntity e = linea(p(o.X1, o.Y1), p(o.X2, o.Y2));
        if (o.attributo == 2.0)
            tratteggiata(e, o.scala);
        else if (o.attributo > 0)
            e.spessoreLinea = o.attributo;
        out.push_back(e);
        break;
    }
    case 2:
    case 9:
    case 17: {
        CadEntity e;
        if (o.X2 == 0) {
            // A rectangle of width 0 is the upright line at X1.
            e = linea(p(o.X1, o.Y1), p(o.X1, o.Y2));
        } else {
            e.tipo = CadKind::Polyline;
            e.chiusa = true;
            e.punti = rettangolo(o.X1, o.Y1, o.X1 + o.X2, o.Y2);
        }
        if (o.tipo == 2 && o.attributo == 2.0) tratteggiata(e, 0.5);
        out.push_back(e);
        if (o.tipo != 2 && o.X2 != 0 && o.Y1 != o.Y2) {
            CadEntity h;
            h.tipo = CadKind::Hatch;
            h.punti = rettangolo(o.X1, o.Y1, o.X1 + o.X2, o.Y2);
            h.pattern = o.tipo == 17 ? QStringLiteral("NETWORK_GRID")
                                     : QStringLiteral("ANSI%1").arg(int(std::trunc(o.attributo)));
            h.scalaPattern = 150;
            out.push_back(h);
        }
        break;
    }
    case 3:
    case 13:
        out.push_back(linea(p(o.X1, o.Y1), p(o.X2, o.Y2)));
        break;
    case 8: {
        // A square turned by 45 degrees: (X1, Y2) to (X2, Y1) is one of its
        // edges, and the square stands `parametro` off that edge on its
        // clockwise side (a plate pack seen from the side gives its left and
        // top corners; a bypass beside the pack one of the pack's faces).
        // Without a side the edge alone is drawn.
        const CadPoint a = p(o.X1, o.Y2), b = p(o.X2, o.Y1);
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        if (!(o.parametro > 0) || !(l > 0)) {
            out.push_back(linea(a, b));
            break;
        }
        const double nx = dy / l * o.parametro, ny = -dx / l * o.parametro;
        CadEntity e;
        e.tipo = CadKind::Polyline;
        e.chiusa = true;
        e.punti = {a, b, p(b.x + nx, b.y + ny), p(a.x + nx, a.y + ny)};
        out.push_back(e);
        break;
    }
    case 4:
        out.push_back(quota(p(o.X1, o.Y2), p(o.X2, o.Y1), o.X1 == o.X2, offset));
        break;
    case 5:
        out.push_back(quota(p(o.X1, o.Y2), p(o.X1, o.Y1), true, offset));
        out.push_back(quota(p(o.X1, o.X2), p(o.X1, o.Y1), true, offset));
        out.push_back(quota(p(o.X1, o.Y2), p(o.X1, o.parametro), true, offset));
        break;
    case 6:
        out.push_back(quota(p(o.X1, o.Y2), p(o.X2, o.Y1), true, offset));
        break;
    case 7:
        out.push_back(quota(p(o.X1, o.Y2), p(o.X2, o.Y1), false, offset));
        break;
    case 10: {
        CadEntity e;
        e.tipo = CadKind::DoubleLine;
        e.a = p(o.X1, o.Y1 + o.attributo / 2);
        e.b = p(o.X2, o.Y2 + o.attributo / 2);
        e.larghezza = o.attributo;
        out.push_back(e);
        break;
    }
    case 11: {
        CadEntity e;
        e.tipo = CadKind::Text;
        e.a = p(o.X1, o.Y2);
        e.b = p(o.X2, o.Y1);
        e.testo = o.testo;
        e.parametro1 = int(std::trunc(o.attributo));
        e.parametro2 = int(std::trunc(o.scala));
        out.push_back(e);
        break;
    }
    default:
        break; // 12, 14, 15, 16 and unknown kinds draw nothing
    }
    return out;
}

void sposta(CadEntity& e, double ox, double oy) {
    for (CadPoint* q : {&e.a, &e.b, &e.c}) {
        q->x += ox;
        q->y += oy;
    }
    for (CadPoint& q : e.punti) {
        q.x += ox;
        q.y += oy;
    }
}

int gruppoDisegno(CadDrawing& d, GruppiCad& gruppi, int numero) {
    if (numero < 0) return -1;
    const auto it = gruppi.find(numero);
    if (it != gruppi.end()) return it->second;
    const int g = d.NewGroup();
    gruppi[numero] = g;
    return g;
}

} // namespace

std::pair<bool, bool> Ribaltamento(const infoDwg& e) {
    // A rotation counts in half turns: an odd count turns the block over
    // both ways; any other angle draws it as it stands (the record's -1 is
    // its "not set").
    const double mezziGiri = e.valori[0] / std::numbers::pi;
    const double n = std::round(mezziGiri);
    const bool mezzoGiro = std::isfinite(mezziGiri) && n != 0 && std::abs(mezziGiri - n) < 1e-9 &&
                           std::fmod(std::abs(n), 2.0) == 1.0;
    // The mirror flag counts with a mirror factor above 0: the flag alone
    // also marks an entry the unit moved.
    const bool specchio = e.flag[0] != 0 && e.valori[1] > 0;
    return {mezzoGiro != specchio, mezzoGiro};
}

void CaricaLibreriaBlocchi(CadDrawing& d) {
    // The damper blade: a 100 x 12 profile with rounded-off ends and its pivot line.
    CadBlock aletta;
    aletta.nome = QStringLiteral("Aletta");
    CadEntity profilo;
    profilo.tipo = CadKind::Polyline;
    profilo.chiusa = true;
    profilo.layer = QStringLiteral("0");
    profilo.punti = {p(0, 6), p(10, 0), p(90, 0), p(100, 6), p(90, 12), p(10, 12)};
    aletta.entita.push_back(profilo);
    CadEntity asse = linea(p(50, 2), p(50, 10));
    asse.layer = QStringLiteral("0");
    aletta.entita.push_back(asse);
    d.DefineBlock(aletta);
}

int DisegnaOggettiCad(CadDrawing& d, const infoPannelliSezione& m, short vista, double ox, double oy,
                      GruppiCad& gruppi) {
    int disegnati = 0;
    for (const infoOggettiCad& o : m.OggettiCad) {
        if (o.vista != vista) continue;
        if (!finito(o)) {
            qWarning(
                "Module drawing: a CAD object of kind %d with a coordinate that is not finite is left out",
                o.tipo);
            continue;
        }
        std::vector<CadEntity> es = entita(o);
        if (es.empty()) continue;
        const int g = gruppoDisegno(d, gruppi, o.gruppo);
        for (CadEntity& e : es) {
            sposta(e, ox, oy);
            e.layer = o.layer.isEmpty() ? QStringLiteral("int") : o.layer;
            e.colore = kColorePenna;
            const int i = d.Add(e);
            d.AddToGroup(g, i);
        }
        ++disegnati;
    }
    return disegnati;
}

int InserisciDisegni(CadDrawing& d, infoPannelliSezione& m, short vista, double ox, double oy,
                     GruppiCad& gruppi) {
    int inseriti = 0;
    std::vector<infoDwg>& lista = m.Disegni;
    for (size_t i = 0; i < lista.size(); ++i) {
        infoDwg& e = lista[i];
        if (e.vista != vista) continue;
        auto ext = d.BlockExtents(e.blocco);
        // The fan's, the filter cells' and the humidifiers' blocks are drawn
        // from their names the first time one is asked for.
        if (!ext && (DefinisciBloccoVentilatore(d, e.blocco) || DefinisciBloccoFiltro(d, e.blocco) ||
                     DefinisciBloccoUmidificatore(d, e.blocco)))
            ext = d.BlockExtents(e.blocco);
        if (!ext || !(ext->width() > 0) || !(ext->height() > 0)) {
            qWarning("Module drawing: block %s is not in the library", qPrintable(e.blocco));
            continue;
        }
        const bool scalato = e.larghezzaMax > 0 && e.altezzaMax > 0;
        const double w = scalato ? e.larghezzaMax : ext->width();
        const double h = scalato ? e.altezzaMax : ext->height();
        auto riferimento = [&](short n) -> const infoDwg* {
            return n > 0 && size_t(n) <= i ? &lista[i - size_t(n)] : nullptr;
        };
        const infoDwg* rx = riferimento(e.riferimentoX);
        const infoDwg* ry = riferimento(e.riferimentoY);
        double x = e.offsetX;
        if (rx && e.fattoreX >= 0) x = rx->posizioneX + e.fattoreX * rx->larghezza + e.offsetX;
        double y = e.offsetY;
        if (ry && e.fattoreY >= 0) y = ry->posizioneY + e.fattoreY * ry->altezza + e.offsetY;
        double left = x;
        if (e.allineamentoH == 0) left = x - w;
        if (e.allineamentoH == 2) left = x - w / 2;
        double bottom = y;
        if (e.allineamentoV == 3) bottom = y - h;
        if (e.allineamentoV == 2) bottom = y - h / 2;
        // 5 and 6: on the reference's far (upper) and near (lower) edge.
        if (e.allineamentoV == 5 && ry) bottom = ry->posizioneY + ry->altezza + e.offsetY;
        if (e.allineamentoV == 6 && ry) bottom = ry->posizioneY + e.offsetY;
        bottom += e.conta * h;
        if (!std::isfinite(left) || !std::isfinite(bottom)) {
            qWarning("Module drawing: block %s placed at a coordinate that is not finite is left out",
                     qPrintable(e.blocco));
            continue;
        }
        const auto [specchioX, specchioY] = Ribaltamento(e);
        if (specchioX || specchioY) {
            // Turned half round or mirrored: the block keeps its box, drawn
            // the other way within it.
            CadEntity ins;
            ins.tipo = CadKind::Insert;
            ins.blocco = e.blocco;
            ins.layer = e.layer;
            ins.scalaX = (specchioX ? -w : w) / ext->width();
            ins.scalaY = (specchioY ? -h : h) / ext->height();
            const double x0 = left + ox, y0 = bottom + oy;
            ins.a = {specchioX ? x0 + w - ins.scalaX * ext->left() : x0 - ins.scalaX * ext->left(),
                     specchioY ? y0 + h - ins.scalaY * ext->top() : y0 - ins.scalaY * ext->top()};
            d.Add(ins);
        } else if (!d.InsertBlock(e.blocco, left + ox, bottom + oy, CadAllineamentoH::Sinistra,
                                  CadAllineamentoV::Basso, e.layer, w, h)) {
            continue;
        }
        d.AddToGroup(gruppoDisegno(d, gruppi, e.gruppo), int(d.Entities().size()) - 1);
        e.posizioneX = left;
        e.posizioneY = bottom;
        e.larghezza = w;
        e.altezza = h;
        ++inseriti;
    }
    return inseriti;
}

CadDrawing DisegnaVistaModuli(std::vector<infoPannelliSezione>& moduli, short vista) {
    CadDrawing d;
    CaricaLibreriaBlocchi(d);
    GruppiCad gruppi;
    for (infoPannelliSezione& m : moduli) {
        DisegnaOggettiCad(d, m, vista, m.PosX, m.PosZ, gruppi);
        InserisciDisegni(d, m, vista, m.PosX, m.PosZ, gruppi);
    }
    return d;
}

} // namespace zan
