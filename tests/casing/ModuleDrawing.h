#pragma once
// A picture of a unit's modules for the casing tests, looked at by hand.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace zantest {

// The modules seen from the inspection side, 1 px = 5 mm: each box at
// PosX/PosZ with its length and height written in it, the dividing profiles
// of its side walls (2 and 4) as red lines (vertical ones from their y up
// their length, horizontal ones along it), those of its end walls as blue
// ticks at their height.
inline void Disegna(const zan::COffer& o, const QString& nome) {
    const QString dir = QDir::current().filePath(QStringLiteral("casing_pictures"));
    QDir().mkpath(dir);
    double maxX = 1000, maxZ = 1000;
    for (const zan::infoPannelliSezione& m : o.Moduli) {
        maxX = std::max(maxX, m.PosX + m.LunghezzaInterna + 200);
        maxZ = std::max(maxZ, m.PosZ + m.AltezzaModulo + 200);
    }
    const double k = 0.2;
    QImage img(int(maxX * k) + 40, int(maxZ * k) + 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double y0 = img.height() - 30;
    auto punto = [&](double x, double z) { return QPointF(20 + x * k, y0 - z * k); };
    p.drawText(QPointF(20, 16), nome);
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const zan::infoPannelliSezione& m = o.Moduli[i];
        const QRectF box(punto(m.PosX, m.PosZ + m.AltezzaModulo), punto(m.PosX + m.LunghezzaInterna, m.PosZ));
        // A compartment module stands beside the unit: dashed, not filled.
        p.setPen(QPen(Qt::black, 2, m.IsVanoTecnico ? Qt::DashLine : Qt::SolidLine));
        if (m.IsVanoTecnico)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(m.OnTopModulo ? QColor(220, 235, 255) : QColor(235, 245, 220));
        p.drawRect(box);
        p.setPen(QPen(Qt::red, 1.5));
        for (int w : {1, 3}) {
            const auto& om = m.Pareti[size_t(w)].Omega;
            for (int j = 0; j < om.GetSize(); ++j) {
                const double x = m.PosX + om[j].POSXOMEGA, z = m.PosZ + om[j].POSYOMEGA;
                if (om[j].ORIZZONTALE)
                    p.drawLine(punto(x, z), punto(x + om[j].LUNGHEZZA, z));
                else
                    p.drawLine(punto(x, z),
                               punto(x, z + (om[j].LUNGHEZZA > 0 ? om[j].LUNGHEZZA : m.AltezzaModulo)));
            }
        }
        p.setPen(QPen(Qt::blue, 1.5));
        for (int w : {0, 2}) {
            const auto& om = m.Pareti[size_t(w)].Omega;
            for (int j = 0; j < om.GetSize(); ++j) {
                const double x = w == 0 ? m.PosX : m.PosX + m.LunghezzaInterna;
                const double z = m.PosZ + om[j].POSYOMEGA;
                p.drawLine(punto(x - 40, z), punto(x + 40, z));
            }
        }
        p.setPen(Qt::black);
        p.drawText(box, m.IsVanoTecnico ? int(Qt::AlignHCenter | Qt::AlignTop) : int(Qt::AlignCenter),
                   QStringLiteral("%1\n%2 x %3").arg(i + 1).arg(m.LunghezzaInterna).arg(m.AltezzaModulo));
    }
    p.end();
    ASSERT_TRUE(img.save(QDir(dir).filePath(nome + QStringLiteral(".png"))));
}

} // namespace zantest
