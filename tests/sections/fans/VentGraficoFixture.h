#pragma once
// A demo unit whose fan section holds a first-maker fan chosen by the staged
// fan library at the section's working point (the working data the chart
// calls read), the library bound as start-up binds it, and a text dump of a
// chart's curves.
#include "airprops/charts/FanGraphControl.h"
#include "sections/fans/FanLibrary.h"

#include "tests/sections/fans/VentPrezziFixture.h"

#include <QByteArray>
#include <QTextStream>
#include <cstring>

namespace zantest {

class VentGraficoFixture : public VentFixture {
protected:
    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        QString why;
        ASSERT_TRUE(zan::theFanLibrary.Carica(stage(QStringLiteral("COMEFRI/libaeobb32.so")), &why))
            << "the staged fan library (target aeobb32): " << why.toStdString();
        ASSERT_TRUE(zan::theFanLibrary.Lega());
        const QByteArray database = QFile::encodeName(stage(QStringLiteral("COMEFRI/database")));
        ASSERT_EQ(zan::theFanLibrary.SETDLLPATH(database.constData()), 0);
        ASSERT_GT(zan::theFanLibrary.InitODBC(), 0);
    }
    void TearDown() override {
        zan::theFanLibrary.Chiudi();
        VentFixture::TearDown();
    }

    // The demo unit of demo fan n, its working data then taken from the
    // library for the same fan at the section's flow and total pressure, as
    // taking a result row does; null, with a failure, when the library finds
    // no such fan.
    zan::CVentMandata* UnitaConVentilatoreLibreria(zan::COffer& o, int n) {
        zan::CVentMandata* v = UnitaConVentilatore(o, n);
        if (!v) return nullptr;
        const int tipo = zan::VentiDemo()[size_t(n)].tipo;
        fanlib::infoCalcoloVent r{};
        r.portata = v->percVentilatore / 100.0 * double(o.GetPortata(v->Posizione));
        r.pressione = v->pressioneTotale;
        r.densita = 101325.0 / ((v->temperaturaAria + 273.15) * 287);
        r.densita20 = 101325.0 / 84134.05;
        r.ingressoLibero = 1;
        const QByteArray designazione = v->datiFunzionamento.Designazione().toLatin1();
        std::strncpy(r.designazione, designazione.constData(), sizeof r.designazione - 1);
        std::strncpy(r.serie, tipo == 478 ? "NPA" : tipo == 147 ? "TPF" : "TLZ", sizeof r.serie - 1);
        const int trovati = zan::theFanLibrary.calc_fan(&r);
        if (trovati < 1 || zan::theFanLibrary.get_working_data(v->datiFunzionamento.Dati(), 0) != 0) {
            ADD_FAILURE() << "the library finds no " << designazione.constData() << " at " << r.portata
                          << " m3/h " << r.pressione << " Pa (" << trovati << ")";
            return nullptr;
        }
        return v;
    }
};

// Every curve of a chart, one line each, then its points.
inline QString DumpCurve(const CGXFanGraphControl& chart) {
    QString s;
    QTextStream out(&s);
    const std::vector<linea>& curve = chart.Curves();
    out << "curves " << curve.size() << " picture \"" << chart.m_strPicture << "\"\n";
    for (size_t i = 0; i < curve.size(); ++i) {
        const linea& c = curve[i];
        out << "curve " << i << " kind " << c.kind << " colour " << QString::asprintf("%06X", c.colour)
            << " value " << Cf("%.3f", c.value) << " flow " << Cf("%.3f", c.lowestFlow) << " "
            << Cf("%.3f", c.highestFlow) << " first " << int(c.first) << " label " << int(c.labelFlag)
            << " text \"" << c.text << "\" points " << c.points.size() << "\n";
        for (const CDPoint& p : c.points)
            out << "  " << Cf("%.3f", p.x) << " " << Cf("%.3f", p.y) << "\n";
    }
    return s;
}

} // namespace zantest
