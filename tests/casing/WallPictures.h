#pragma once
// Pictures of a module's walls with their panels for the casing tests,
// looked at by hand: one PNG per module.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <vector>

namespace zantest {

namespace pareti_detail {

// One wall to draw: its title, its size (mm) and its record.
struct Vista {
    QString titolo;
    double x = 0, y = 0;
    const zan::infoPareteSezione* parete = nullptr;
    bool chiusa = true;
    QString lettere;             // the two letters of its panels' identifiers; empty for the roof wall
    std::vector<double> piedini; // feet under the wall, mm from its start (side walls only)
};

const QColor kPannello(200, 230, 200), kPorta(255, 200, 120), kSoloLamiera(190, 190, 200);
const QColor kOmega(30, 60, 200), kPiede(20, 20, 90);

// A foot: a small dark block below the wall's lower edge at `x` px.
inline void Piede(QPainter& p, double x, double y) {
    p.fillRect(QRectF(x - 4, y + 2, 8, 8), kPiede);
}

// The fill of a panel: plain green, door orange, sheet-only grey with
// diagonal lines, empty white with a cross hatch.
inline void Riempimento(QPainter& p, const QRectF& r, const zan::svilPann& s) {
    if (s.bEmpty) {
        p.fillRect(r, Qt::white);
        p.fillRect(r, QBrush(QColor(150, 150, 150), Qt::DiagCrossPattern));
    } else if (s.bSoloLamiera) {
        p.fillRect(r, kSoloLamiera);
        p.fillRect(r, QBrush(QColor(90, 90, 110), Qt::BDiagPattern));
    } else {
        p.fillRect(r, s.bDoor ? kPorta : kPannello);
    }
}

// A panel's identifier, turned upright when it is wider than its panel.
inline void Identificativo(QPainter& p, const QRectF& r, const QString& id) {
    if (p.fontMetrics().horizontalAdvance(id) + 4 <= r.width() || r.height() <= r.width()) {
        p.drawText(r, Qt::AlignCenter, id);
        return;
    }
    p.save();
    p.translate(r.center());
    p.rotate(-90);
    p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, id);
    p.restore();
}

// One wall at `origine` with `k` px per mm, y upwards: its outline (dashed
// when the module leaves it open), its panels with their identifiers, the
// handle of a door, the dividing profiles in red: a band as wide as the
// profile `profilo` mm from its position (the panels start after it), an
// edge profile a dark red line, a profile left out of the bill of materials
// dashed.
inline void DisegnaVista(QPainter& p, const Vista& v, QPointF origine, double k, double profilo) {
    const double h = v.y * k;
    auto punto = [&](double x, double y) { return QPointF(origine.x() + x * k, origine.y() + h - y * k); };
    p.setPen(Qt::black);
    p.drawText(QPointF(origine.x(), origine.y() - 6), v.titolo);
    const QRectF bordo(punto(0, v.y), punto(v.x, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5, v.chiusa ? Qt::SolidLine : Qt::DashLine));
    p.drawRect(bordo);
    if (!v.parete) return;
    const auto& sv = v.parete->Sviluppi;
    for (size_t i = 0; i < sv.size(); ++i) {
        const zan::svilPann& s = sv[i];
        const QRectF r =
            QRectF(punto(s.posx, s.posy + s.lucey), punto(s.posx + s.lucex, s.posy)).normalized();
        Riempimento(p, r, s);
        p.setPen(QPen(Qt::darkGreen, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        if (s.bDoor && !s.bEmpty) {
            // The handle: a small black bar near the right edge, mid height.
            p.setPen(QPen(Qt::black, 3));
            const QPointF c(r.right() - std::min(10.0, r.width() / 4), r.center().y());
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
        }
        p.setPen(Qt::black);
        QString id =
            v.lettere.isEmpty() ? QStringLiteral("R%1").arg(i + 1) : v.lettere + QString::number(i + 1);
        if (s.bDoor) id += QStringLiteral(" door");
        Identificativo(p, r, id);
    }
    const auto& om = v.parete->Omega;
    for (int j = 0; j < om.GetSize(); ++j) {
        const zan::infoOmega& o = om[j];
        const double len = o.LUNGHEZZA > 0 ? o.LUNGHEZZA : (o.ORIZZONTALE ? v.x : v.y);
        const Qt::PenStyle tratto = o.ESCLUDI ? Qt::DashLine : Qt::SolidLine;
        if (o.bordo) {
            p.setPen(QPen(QColor(120, 0, 0), 2, tratto));
            if (o.ORIZZONTALE)
                p.drawLine(punto(o.POSXOMEGA, o.POSYOMEGA), punto(o.POSXOMEGA + len, o.POSYOMEGA));
            else
                p.drawLine(punto(o.POSXOMEGA, o.POSYOMEGA), punto(o.POSXOMEGA, o.POSYOMEGA + len));
            continue;
        }
        const QRectF banda =
            o.ORIZZONTALE
                ? QRectF(punto(o.POSXOMEGA, o.POSYOMEGA + profilo), punto(o.POSXOMEGA + len, o.POSYOMEGA))
                : QRectF(punto(o.POSXOMEGA, o.POSYOMEGA + len), punto(o.POSXOMEGA + profilo, o.POSYOMEGA));
        const QRectF b = banda.normalized();
        // The stiffeners of a wide module's end walls in blue.
        const QColor colore = o.Marcato ? kOmega : QColor(230, 40, 40);
        p.setPen(QPen(o.Marcato ? kOmega : QColor(Qt::red), 1, tratto));
        p.setBrush(o.ESCLUDI ? QBrush(Qt::NoBrush) : QBrush(colore));
        // At least 2 px wide, so that a narrow profile still shows.
        p.drawRect(b.width() < 2 ? b.adjusted(-1, 0, 1, 0) : b.height() < 2 ? b.adjusted(0, -1, 0, 1) : b);
        p.setBrush(Qt::NoBrush);
    }
    for (double x : v.piedini)
        Piede(p, punto(std::clamp(x, 0.0, v.x), 0).x(), punto(0, 0).y());
}

inline void Legenda(QPainter& p, QPointF at) {
    struct Voce {
        QString testo;
        // 0 panel, 1 door, 2 sheet-only, 3 empty, 4 profile, 5 edge profile,
        // 6 left out, 7 end-wall stiffener, 8 foot
        int tipo;
    } voci[] = {{QStringLiteral("panel"), 0},
                {QStringLiteral("door"), 1},
                {QStringLiteral("sheet only"), 2},
                {QStringLiteral("empty"), 3},
                {QStringLiteral("dividing profile / omega"), 4},
                {QStringLiteral("edge profile"), 5},
                {QStringLiteral("left out of the bill"), 6},
                {QStringLiteral("end-wall stiffener"), 7},
                {QStringLiteral("foot"), 8}};
    double x = at.x();
    for (const Voce& v : voci) {
        const QRectF r(x, at.y(), 24, 14);
        if (v.tipo <= 3) {
            zan::svilPann s;
            s.bDoor = v.tipo == 1;
            s.bSoloLamiera = v.tipo == 2;
            s.bEmpty = v.tipo == 3;
            Riempimento(p, r, s);
            p.setPen(QPen(Qt::darkGreen, 1));
            p.drawRect(r);
        } else if (v.tipo == 8) {
            Piede(p, r.center().x(), r.top() - 2);
        } else if (v.tipo == 5) {
            p.setPen(QPen(QColor(120, 0, 0), 2));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        } else {
            const QRectF b(r.left(), r.center().y() - 3, r.width(), 6);
            p.setPen(
                QPen(v.tipo == 7 ? kOmega : QColor(Qt::red), 1, v.tipo == 6 ? Qt::DashLine : Qt::SolidLine));
            p.setBrush(v.tipo == 6 ? QBrush(Qt::NoBrush)
                                   : QBrush(v.tipo == 7 ? kOmega : QColor(230, 40, 40)));
            p.drawRect(b);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 30, at.y() + 12), v.testo);
        x += 40 + p.fontMetrics().horizontalAdvance(v.testo);
        if (x > 780) {
            x = at.x();
            at.ry() += 20;
        }
    }
}

} // namespace pareti_detail

// The walls of every module of the unit, one picture per module
// "<nome>_module<n>.png" in the test's picture folder, two walls to a row:
// the end walls A and C (1 and 3), the sides B and D (2 and 4), the top E
// and the bottom F (5 and 6) as the module's sizes give them, then the roof
// wall and the extra walls; each with its panels ("%c%c%d": module letter,
// wall letter, panel number; "R%d" on the roof wall), its dividing
// profiles and omegas (the end-wall stiffeners in blue) and, under the side
// walls B and D, the module's feet (the four corner feet and the extra ones
// of the unit's foot list, laid out again here for every module); a legend
// at the foot. The files written, in module order.
inline std::vector<QString> DisegnaPareti(zan::COffer& o, const QString& nome) {
    using namespace pareti_detail;
    std::vector<QString> scritti;
    const QString dir = QDir::current().filePath(QStringLiteral("casing_pictures"));
    QDir().mkpath(dir);
    const double profilo = o.GetProfiloSerie();
    for (int m = 0; m < int(o.Moduli.size()); ++m) {
        const int piedini = o.CalcolaPiedini(m);
        const zan::infoPannelliSezione& mod = o.Moduli[size_t(m)];
        const QChar lettera(u'A' + (m % 26));
        std::vector<double> posizioni;
        if (piedini > 0) posizioni = {0, mod.LunghezzaInterna};
        for (const zan::infoPiedino& f : o.Piedini)
            if (f.modulo == m) posizioni.push_back(f.posizione);
        auto vista = [&](int w) {
            const zan::infoPareteSezione& parete = mod.Pareti[size_t(w)];
            const int numero = w + 1;
            Vista v;
            v.x = std::max(0.0, o.GetDimensioniParete(m + 1, numero, false));
            v.y = std::max(0.0, o.GetDimensioniParete(m + 1, numero, true));
            v.parete = &parete;
            v.chiusa = w < 6 ? mod.LatiChiusi[w] != 0 : true;
            v.lettere = QString(lettera) + QChar(u'A' + (w % 26));
            int irrigiditori = 0;
            for (int j = 0; j < parete.Omega.GetSize(); ++j)
                irrigiditori += parete.Omega[j].Marcato ? 1 : 0;
            if (w == 1 || w == 3) v.piedini = posizioni;
            v.titolo =
                QStringLiteral("wall %1 (%2) %3 x %4%5, %6 panels, %7 profiles%8%9")
                    .arg(QChar(u'A' + (w % 26)))
                    .arg(parete.NumeroParete)
                    .arg(v.x)
                    .arg(v.y)
                    .arg(v.chiusa ? QString() : QStringLiteral(" open"))
                    .arg(parete.Sviluppi.size())
                    .arg(parete.Omega.GetSize())
                    .arg(irrigiditori ? QStringLiteral(" (%1 stiffeners)").arg(irrigiditori) : QString())
                    .arg(v.piedini.empty() ? QString() : QStringLiteral(", %1 feet").arg(piedini));
            return v;
        };
        std::vector<std::vector<Vista>> righe;
        const int pareti = int(mod.Pareti.size());
        for (int coppia : {0, 1, 4}) {
            std::vector<Vista> riga;
            for (int w : {coppia, coppia + 2 - (coppia == 4 ? 1 : 0)})
                if (w < pareti) riga.push_back(vista(w));
            righe.push_back(riga);
        }
        std::vector<Vista> altre;
        {
            Vista v;
            v.x = std::max(0.0, mod.PareteCopertura.LunghezzaParete);
            v.y = std::max(0.0, mod.PareteCopertura.AltezzaParete);
            v.parete = &mod.PareteCopertura;
            v.titolo = QStringLiteral("roof wall %1 x %2, %3 panels")
                           .arg(v.x)
                           .arg(v.y)
                           .arg(mod.PareteCopertura.Sviluppi.size());
            altre.push_back(v);
        }
        for (int w = 6; w < pareti; ++w)
            altre.push_back(vista(w));
        for (size_t i = 0; i < altre.size(); i += 2)
            righe.push_back(std::vector<Vista>(altre.begin() + long(i),
                                               altre.begin() + long(std::min(i + 2, altre.size()))));
        // 0.3 px per mm, less for a long module so that a wall is at most 700 px wide.
        double estensione = 1;
        for (const auto& r : righe)
            for (const Vista& v : r)
                estensione = std::max({estensione, v.x, v.y});
        const double k = std::min(0.3, 700.0 / estensione);
        const double margine = 30, titolo = 24;
        std::vector<double> colonne(2, 180.0), altezze(righe.size(), 0);
        for (size_t r = 0; r < righe.size(); ++r)
            for (size_t c = 0; c < righe[r].size(); ++c) {
                colonne[c] = std::max(colonne[c], righe[r][c].x * k);
                altezze[r] = std::max(altezze[r], righe[r][c].y * k);
            }
        double larghezza = margine, altezza = 40;
        for (double c : colonne)
            larghezza += c + margine;
        for (double h : altezze)
            altezza += h + titolo + margine;
        QImage img(int(std::max(larghezza, 900.0)), int(altezza + 60), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawText(QPointF(margine, 20),
                   QStringLiteral("%1  module %2 (%3)%4%5  length %6 width %7 height %8 mm, %9")
                       .arg(nome)
                       .arg(m + 1)
                       .arg(lettera)
                       .arg(mod.IsVanoTecnico ? QStringLiteral(" technical compartment") : QString())
                       .arg(mod.OnTopModulo ? QStringLiteral(" upper deck") : QString())
                       .arg(mod.LunghezzaInterna)
                       .arg(mod.BaseModulo)
                       .arg(mod.AltezzaModulo)
                       .arg(mod.PrimaPos >= 1
                                ? QStringLiteral("sections %1..%2").arg(mod.PrimaPos).arg(mod.UltimaPos)
                                : QStringLiteral("no sections")));
        double y = 40;
        for (size_t r = 0; r < righe.size(); ++r) {
            double x = margine;
            y += titolo;
            for (size_t c = 0; c < righe[r].size(); ++c) {
                const Vista& v = righe[r][c];
                DisegnaVista(p, v, QPointF(x, y + altezze[r] - v.y * k), k, profilo);
                x += colonne[c] + margine;
            }
            y += altezze[r] + margine;
        }
        Legenda(p, QPointF(margine, y));
        p.end();
        const QString file = QDir(dir).filePath(QStringLiteral("%1_module%2.png").arg(nome).arg(m + 1));
        if (img.save(file)) scritti.push_back(file);
    }
    return scritti;
}

} // namespace zantest
