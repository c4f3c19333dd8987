// Pictures of every module's walls with their panels for the four demo
// units, after the panel calculation, written into the test's picture
// folder to be looked at: one per module, each a readable PNG.
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"
#include "WallPictures.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class WallPictures : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(ReadBrandConfiguration(source(QStringLiteral("data/config/ZanTavioAhu.ini"))));
    }
    void TearDown() override {
        ClearBrandConfiguration();
        ModelFixture::TearDown();
    }
    ScopedConfigNumbers numbers_;
};

} // namespace

TEST_F(WallPictures, EveryModuleOfTheFourDemoUnits) {
    for (size_t u = 0; u < 4; ++u) {
        const DemoUnitForma& f = DemoUnitForme()[u];
        SCOPED_TRACE(f.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(f.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
        o.CalcolaPannelli(true);
        ASSERT_FALSE(o.Moduli.empty()) << o.GetErroreModuli().toStdString();
        const std::vector<QString> files = DisegnaPareti(o, QStringLiteral("walls_") + QLatin1String(f.nome));
        ASSERT_EQ(files.size(), o.Moduli.size());
        for (const QString& file : files) {
            const QImage img(file);
            EXPECT_FALSE(img.isNull()) << file.toStdString();
            EXPECT_GT(img.width(), 100);
        }
    }
}

// The kinds of panel and profile the demo units may not show, drawn on the
// single-deck unit's module with some of its panels and profiles changed:
// a door, an empty panel, a sheet-only panel, a profile left out of the
// bill, an edge profile and a stiffener, each as the legend shows it.
TEST_F(WallPictures, EveryKindOfPanelAndProfileIsToldApart) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(DemoUnitForme()[0].build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    o.CalcolaPannelli(true);
    ASSERT_FALSE(o.Moduli.empty());
    infoPannelliSezione& m = o.Moduli[0];
    ASSERT_GE(m.Pareti[1].Sviluppi.size(), 4u);
    ASSERT_GE(m.Pareti[3].Omega.GetSize(), 3);
    m.Pareti[1].Sviluppi[1].bDoor = 1;
    m.Pareti[1].Sviluppi[2].bEmpty = true;
    m.Pareti[1].Sviluppi[3].bSoloLamiera = true;
    m.Pareti[3].Omega[1].ESCLUDI = true;
    m.Pareti[3].Omega[2].bordo = true;
    m.Pareti[3].Omega[0].Marcato = 1; // drawn as an end-wall stiffener
    const std::vector<QString> files = DisegnaPareti(o, QStringLiteral("walls_kinds"));
    ASSERT_EQ(files.size(), 1u);
    const QImage img(files[0]);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(img.width(), 100);
}
