// The module records of the edge-case units as the caller of the
// production drawing fills them, compared with their golden dump.
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"

#include "offer/Offer.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/ModelFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class ModuleRecordsGolden : public zantest::DrawingFixture {};

} // namespace

TEST_F(ModuleRecordsGolden, TheRecordsOfEveryScenario) {
    QString all;
    for (const zantest::ScenarioDisegno& sc : zantest::ScenariDisegno()) {
        SCOPED_TRACE(sc.nome);
        COffer o;
        ASSERT_TRUE(sc.componi(o));
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        all += QStringLiteral("== %1\n").arg(QString::fromStdString(sc.nome)) + DumpRecordModuli(o);
    }
    EXPECT_TRUE(zantest::matchesGolden(all.toUtf8(), QStringLiteral("tests/production/golden/moduli.txt")));
}

// The damper sets asked directly for the openings of the edge-case lists:
// hidden openings, a record as constructed (no damper count), two dampers
// paired above each other and side by side, a near damper. Each case starts
// from the module as the split left it, its records emptied.
TEST_F(ModuleRecordsGolden, TheDamperSetsOfTheEdgeCases) {
    struct Caso {
        const char* nome;
        int faccia; // 0 end face, 1 upper face, 2 side face
        bool nascosta;
        std::function<void(infoSerranda&)> prepara;
    };
    auto due = [](int paio) {
        return [paio](infoSerranda& r) {
            r.NSERR = 2;
            r.B = 500;
            r.H = 310;
            r.POSX = {40, paio ? 40.0 : 620.0};
            r.POSY = {100, paio ? 450.0 : 100.0};
            r.DIMX = {1100, 1100};
            r.DIMY = {800, 800};
            r.accoppiamento = short(paio);
        };
    };
    auto costruito = [](infoSerranda& r) {
        r = infoSerranda();
        r.B = 600;
        r.H = 410;
    };
    const Caso casi[] = {
        {"end face, hidden", 0, true, nullptr},
        {"end face, record as constructed", 0, false, costruito},
        {"end face, two dampers one above the other", 0, false, due(1)},
        {"end face, two dampers side by side", 0, false, due(0)},
        {"end face, near", 0, false, [](infoSerranda&) {}},
        {"upper face, hidden", 1, true, nullptr},
        {"upper face, two dampers side by side", 1, false, due(0)},
        {"side face, hidden", 2, true, nullptr},
        {"side face, record as constructed", 2, false, costruito},
    };
    QString all;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        const bool vicina = QString::fromLatin1(c.nome).endsWith(QStringLiteral("near"));
        ASSERT_TRUE(zantest::MiscelaCon(o, c.faccia == 0 ? 63 : c.faccia == 1 ? 61 : 62, vicina ? 52 : 51));
        ASSERT_TRUE(CostruisciRecordModuli(o));
        CBaseSect* s = o.GetSezione(1);
        if (c.prepara) c.prepara(s->Serranda);
        infoPannelliSezione& m = o.Moduli[0];
        m.OggettiCad.clear();
        m.Disegni.clear();
        o.GruppoCad = 0;
        const double x = o.GetSezione(0)->GetLunghezza();
        m.LunghezzaInterna = m.InizioSezione = x;
        if (c.faccia == 0) s->AddSerrandeCad(&m, s, x, c.nascosta, -1);
        if (c.faccia == 1) s->AddSerrandeCadRecupero(&m, s, x, c.nascosta, -1, 0, -1);
        if (c.faccia == 2) s->AddSerrandeCadMiscela(&m, s, x, c.nascosta, false);
        EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
        all += QStringLiteral("== %1\n").arg(QString::fromLatin1(c.nome)) + DumpRecordModuli({m});
    }
    EXPECT_TRUE(
        zantest::matchesGolden(all.toUtf8(), QStringLiteral("tests/production/golden/serrande_casi.txt")));
}

// The dimensions of a mixing box's end-face damper measure to the inner
// faces of the walls on both sides: a centred damper gets equal margins in
// the elevation and in the plan.
TEST_F(ModuleRecordsGolden, TheEndDamperDimensionsMeasureToTheInnerWallFacesOnBothSides) {
    COffer o;
    ASSERT_TRUE(zantest::MiscelaCon(o, 63, 51));
    ASSERT_TRUE(CostruisciRecordModuli(o));
    int trovate = 0;
    for (const infoOggettiCad& c : o.Moduli[0].OggettiCad) {
        if (c.tipo != 5 || c.proprietario != 2) continue;
        SCOPED_TRACE(c.vista);
        ++trovate;
        // From the profile (X2) to the damper (Y1), the damper (Y1 to Y2),
        // from the damper to the far inner face (the parameter).
        EXPECT_NEAR(c.Y1 - c.X2, c.parametro - c.Y2, 1.0);
    }
    EXPECT_EQ(trovate, 2) << "one set in the elevation, one in the plan";
}
