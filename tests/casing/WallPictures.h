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
    QString lettere; // the two letters of its panels' identifiers; empty for the roof wall
};

const QColor kPannello(200, 230, 200), kPorta(255, 200, 120), kSoloLamiera(190, 190, 200);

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

// One wall at `origine` with `k` px per mm, y upwards: its outline (dashed
// when the module leaves it open), its panels with their identifiers, the
// handle of a door, the dividing profiles in red (edge profiles dark red).
inline void DisegnaVista(QPainter& p, const Vista& v, QPointF origine, double k) {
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
        p.drawText(r, Qt::AlignCenter, id);
    }
    const auto& om = v.parete->Omega;
    for (int j = 0; j < om.GetSize(); ++j) {
        const zan::infoOmega& o = om[j];
        if (o.ESCLUDI) continue;
        p.setPen(QPen(o.bordo ? QColor(120, 0, 0) : Qt::red, o.bordo ? 2 : 3));
        const double len = o.LUNGHEZZA > 0 ? o.LUNGHEZZA : (o.ORIZZONTALE ? v.x : v.y);
        if (o.ORIZZONTALE)
            p.drawLine(punto(o.POSXOMEGA, o.POSYOMEGA), punto(o.POSXOMEGA + len, o.POSYOMEGA));
        else
            p.drawLine(punto(o.POSXOMEGA, o.POSYOMEGA), punto(o.POSXOMEGA, o.POSYOMEGA + len));
    }
}

inline void Legenda(QPainter& p, QPointF at) {
    struct Voce {
        QString testo;
        int tipo; // 0 panel, 1 door, 2 sheet-only, 3 empty, 4 profile, 5 edge profile
    } voci[] = {{QStringLiteral("panel"), 0},
                {QStringLiteral("door"), 1},
                {QStringLiteral("sheet only"), 2},
                {QStringLiteral("empty"), 3},
                {QStringLiteral("dividing profile"), 4},
                {QStringLiteral("edge profile"), 5}};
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
        } else {
            p.setPen(QPen(v.tipo == 5 ? QColor(120, 0, 0) : Qt::red, v.tipo == 5 ? 2 : 3));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 30, at.y() + 12), v.testo);
        x += 40 + p.fontMetrics().horizontalAdvance(v.testo);
    }
}

} // namespace pareti_detail

// The walls of every module of the unit, one picture per module
// "<nome>_module<n>.png" in the test's picture folder: walls A to F (1 to
// 6) as their sizes give them, the extra walls and the roof wall, each with
// its panels ("%c%c%d": module letter, wall letter, panel number) and
// dividing profiles; a legend at the foot. The files written, in module order.
inline std::vector<QString> DisegnaPareti(const zan::COffer& o, const QString& nome) {
    using namespace pareti_detail;
    std::vector<QString> scritti;
    const QString dir = QDir::current().filePath(QStringLiteral("casing_pictures"));
    QDir().mkpath(dir);
    for (int m = 0; m < int(o.Moduli.size()); ++m) {
        const zan::infoPannelliSezione& mod = o.Moduli[size_t(m)];
        const QChar lettera(u'A' + (m % 26));
        std::vector<Vista> viste;
        for (int w = 0; w < int(mod.Pareti.size()); ++w) {
            const zan::infoPareteSezione& parete = mod.Pareti[size_t(w)];
            const int numero = w + 1;
            Vista v;
            v.x = std::max(0.0, o.GetDimensioniParete(m + 1, numero, false));
            v.y = std::max(0.0, o.GetDimensioniParete(m + 1, numero, true));
            v.parete = &parete;
            v.chiusa = w < 6 ? mod.LatiChiusi[w] != 0 : true;
            v.lettere = QString(lettera) + QChar(u'A' + (w % 26));
            v.titolo = QStringLiteral("wall %1 (%2) %3 x %4%5")
                           .arg(QChar(u'A' + (w % 26)))
                           .arg(parete.NumeroParete)
                           .arg(v.x)
                           .arg(v.y)
                           .arg(v.chiusa ? QString() : QStringLiteral(" open"));
            viste.push_back(v);
        }
        {
            Vista v;
            v.x = std::max(0.0, mod.PareteCopertura.LunghezzaParete);
            v.y = std::max(0.0, mod.PareteCopertura.AltezzaParete);
            v.parete = &mod.PareteCopertura;
            v.titolo = QStringLiteral("roof wall %1 x %2").arg(v.x).arg(v.y);
            viste.push_back(v);
        }
        // Walls side by side, four to a row, 1 px per 5 mm (smaller for a long module).
        double larghezzaMax = 1;
        for (const Vista& v : viste)
            larghezzaMax = std::max({larghezzaMax, v.x, v.y});
        const double k = std::min(0.2, 600.0 / larghezzaMax);
        const int perRiga = 4;
        std::vector<double> colonne(perRiga, 0), righe((viste.size() + perRiga - 1) / perRiga, 0);
        for (size_t i = 0; i < viste.size(); ++i) {
            colonne[i % perRiga] = std::max(colonne[i % perRiga], viste[i].x * k);
            righe[i / perRiga] = std::max(righe[i / perRiga], viste[i].y * k);
        }
        const double margine = 30, titolo = 24;
        double larghezza = margine, altezza = 40;
        for (double c : colonne)
            larghezza += std::max(c, 180.0) + margine;
        for (double r : righe)
            altezza += r + titolo + margine;
        QImage img(int(std::max(larghezza, 760.0)), int(altezza + 40), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawText(QPointF(margine, 20),
                   QStringLiteral("%1  module %2 (%3)%4  %5 x %6 x %7")
                       .arg(nome)
                       .arg(m + 1)
                       .arg(lettera)
                       .arg(mod.IsVanoTecnico ? QStringLiteral(" compartment") : QString())
                       .arg(mod.LunghezzaInterna)
                       .arg(mod.BaseModulo)
                       .arg(mod.AltezzaModulo));
        double y = 40;
        for (size_t r = 0; r < righe.size(); ++r) {
            double x = margine;
            y += titolo;
            for (size_t c = 0; c < size_t(perRiga); ++c) {
                const size_t i = r * perRiga + c;
                if (i < viste.size()) DisegnaVista(p, viste[i], QPointF(x, y + righe[r] - viste[i].y * k), k);
                x += std::max(colonne[c], 180.0) + margine;
            }
            y += righe[r] + margine;
        }
        Legenda(p, QPointF(margine, y));
        p.end();
        const QString file = QDir(dir).filePath(QStringLiteral("%1_module%2.png").arg(nome).arg(m + 1));
        if (img.save(file)) scritti.push_back(file);
    }
    return scritti;
}

} // namespace zantest
