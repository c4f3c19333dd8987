// The module records of the edge-case units as the caller of the
// production drawing fills them, compared with their golden dump.
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"

#include "offer/Offer.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class ModuleRecordsGolden : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        ModelFixture::TearDown();
    }
    zantest::ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString disegni_;
};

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
