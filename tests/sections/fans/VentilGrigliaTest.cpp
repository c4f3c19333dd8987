// The fan selection's result grid: its set-up and column widths, the rows a
// search fills on the demo units (sizes, velocity, limits, colours, order)
// and the row it takes.
#include "platform/profile/Profile.h"

#include "tests/sections/fans/VentilGrigliaFixture.h"

#include <QTemporaryDir>

namespace {

using namespace zan;
using zantest::Cf;

class VentilGriglia : public zantest::VentilGrigliaFixture {};

// One working point on a demo unit: the demo fan the unit's section holds
// (its kind, maker, twin and fan-wall settings) and the results listed.
struct Punto {
    const char* nome;
    int demo;          // demo fan of the unit's section
    const char* serie; // first maker's series searched; null: second maker's fans by hand
    double pressione;  // Pa
};

void Ziehl(CVentilSelezione& sel, bool ec) {
    using F = zantest::VentilGrigliaFixture;
    if (ec) {
        sel.risultati.push_back(F::RecordZiehl("116100", "ZP 355.E", "EC", 355, 2450, 1.32, 700, 63.5));
        sel.risultati.push_back(F::RecordZiehl("116102", "ZP 450.E", "EC", 450, 1720, 1.18, 700, 67.1));
        sel.risultati.push_back(F::RecordZiehl("116104", "ZP 560.E", "EC", 560, 1180, 1.10, 700, 69.8));
    } else {
        sel.risultati.push_back(F::RecordZiehl("115100", "ZP 315", "AC", 315, 2800, 1.05, 700, 62.0));
        sel.risultati.push_back(F::RecordZiehl("115102", "ZP 450", "AC", 450, 1650, 0.98, 700, 66.4));
        sel.risultati.push_back(F::RecordZiehl("115104", "ZP 560", "AC", 560, 1150, 0.95, 700, 69.0));
        sel.risultati.push_back(F::RecordZiehl("115106", "ZP 710", "AC", 710, 760, 0.99, 700, 71.2));
    }
}

// A table of working points on the demo units, each kind and maker, a twin
// and a fan wall: the grid's rows and the section's fields once the grid
// took its row (the second maker's fan is completed by its own catalogue).
TEST_F(VentilGriglia, DemoUnitsWorkingPointsGolden) {
    const Punto punti[] = {
        {"housed 146", 0, "TLZ", 700},
        {"housed 147", 1, "TPF", 700},
        {"plug fan", 2, "NPA", 700},
        {"plug fan family NPL", 6, "NPA", 500},
        {"ZA plug fan AC", 3, nullptr, 700},
        {"twin housed 147", 9, "TPF", 700},
        {"twin plug fan", 16, "NPA", 700},
        {"ZA fan wall of 4", 15, nullptr, 700},
        {"housed 146 high pressure", 12, "TLZ", 1400},
    };
    QString t;
    QTextStream out(&t);
    for (const Punto& p : punti) {
        SCOPED_TRACE(p.nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, p.demo);
        ASSERT_NE(v, nullptr);
        CVentilSelezione sel(*v);
        sel.InitGriglia();
        const double portata = o.GetPortata(v->Posizione);
        const double perFan =
            v->numDoppio == 1 || v->numDoppio == 2 ? portata * v->percVentilatore / 100 : portata;
        if (p.serie)
            CercaComefri(sel, p.serie, perFan, p.pressione, v->IsPlugFan());
        else
            Ziehl(sel, v->SERIEVENTILATORE == 2);
        ASSERT_FALSE(sel.risultati.empty());
        EXPECT_EQ(sel.RiempiGriglia(), 1);
        out << "== " << p.nome << ": " << sel.risultati.size() << " found at " << Cf("%.0f", portata)
            << " m3/h, " << Cf("%.0f", p.pressione) << " Pa, net width " << o.GetBase1(v->Posizione) << "\n";
        out << zantest::VentilGrigliaFixture::Righe(sel.griglia);
        out << zantest::VentilGrigliaFixture::Campi(sel);
        // Nothing that is not a number reaches the grid.
        for (int r = 1; r <= sel.griglia.rowCount(); ++r)
            for (int c = 1; c <= sel.griglia.colCount(); ++c) {
                const QString x = sel.griglia.value(r, c).toLower();
                EXPECT_FALSE(x.contains(QLatin1String("nan")) || x.contains(QLatin1String("inf")))
                    << r << "," << c << " " << x.toStdString();
            }
    }
    EXPECT_TRUE(
        zantest::matchesGolden(t.toUtf8(), QStringLiteral("tests/sections/fans/golden/griglia_demo.txt")));
}

} // namespace
