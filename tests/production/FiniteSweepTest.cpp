// No drawing record ever holds NaN or infinity: the module records of the
// demo units and of the edge-case units, filled by the caller of the
// production drawing, every coordinate checked.
#include "production/ModuleDrawingRecords.h"

#include "offer/Offer.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/ModelFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class FiniteSweep : public zantest::DrawingFixture {};

} // namespace

TEST_F(FiniteSweep, EveryCoordinateOfEveryRecordOfTheScenariosIsFinite) {
    size_t records = 0;
    for (const zantest::ScenarioDisegno& sc : zantest::ScenariDisegno()) {
        SCOPED_TRACE(sc.nome);
        COffer o;
        ASSERT_TRUE(sc.componi(o));
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
        for (const infoPannelliSezione& m : o.Moduli)
            records += m.OggettiCad.size() + m.Disegni.size();
    }
    RecordProperty("records", int(records));
}

// Every demo size, the unit of 7 sections.
TEST_F(FiniteSweep, EveryDemoSizeGivesFiniteRecords) {
    const auto sizes = DemoSizes();
    ASSERT_FALSE(sizes.empty());
    for (int i = 0; i < int(sizes.size()); ++i) {
        SCOPED_TRACE(i);
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(o, i, 7, nullptr));
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
    }
}

// Data that divides by 0 or leaves a formula without its range: a maximum
// drain-pan length and a blade pitch of 0, door leaves shorter than the
// plate's lift, a damper record as constructed. Nothing drawn there is
// infinite or NaN.
TEST_F(FiniteSweep, BadDataGivesFiniteRecords) {
    struct Caso {
        const char* nome;
        std::function<void(COffer&)> guasta;
    } casi[] = {
        {"maximum pan length 0",
         [](COffer& o) {
             o.ESECUZIONE = 1;
             o.LunghezzaMaxBacinella = 0;
         }},
        {"blade pitch 0", [](COffer& o) { o.PassoAlette = 0; }},
        {"door leaves of 50 mm",
         [](COffer& o) {
             for (CBaseSect* s : o.ListaSezioni) {
                 s->LarghezzaPorta = 50;
                 s->PortaExtra = 1;
             }
         }},
        {"damper records as constructed",
         [](COffer& o) {
             for (CBaseSect* s : o.ListaSezioni) {
                 s->Serranda = infoSerranda();
                 s->Serranda.B = 600;
                 s->Serranda.H = 410;
             }
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(o, 1, 7, nullptr));
        c.guasta(o);
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
    }
}
