// The module drawing of three units as the sections fill their module
// records: a mixing box with end, upper and side dampers and accessories, a
// coil face with drain pans, and doors. Each view holding records is saved
// as PNG and DXF in the test's working folder ("module-drawings/"), for the
// eye; the DXF is read back with dxflib and holds, layer by layer, the
// entities the drawing made.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"

#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/ModelFixture.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zan;
using zantest::AggiungiSezione;

namespace {

class ModuleDrawingPictures : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        out_ = QDir::current().filePath(QStringLiteral("module-drawings"));
        QDir().mkpath(out_);
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        ModelFixture::TearDown();
    }

    // The views holding records, each drawn, saved and read back; the
    // layers of all views with their entity counts.
    std::map<std::string, int> disegna(COffer& o, const QString& nome) {
        std::map<std::string, int> layers;
        QString why;
        EXPECT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        std::vector<infoPannelliSezione> moduli = o.Moduli;
        // For the eye, each module's outer outline in every view on a layer
        // of its own: the length with its two end profiles, the height and
        // the width with walls.
        for (infoPannelliSezione& m : moduli) {
            const double P = o.GetProfiloSerieUnita();
            const double L = m.LunghezzaInterna + 2 * P, H = m.AltezzaModulo, W = m.BaseModulo + 2 * P;
            for (short v = 0; v <= 5; ++v) {
                const bool testa = v == 0 || v == 2, pianta = v == 4 || v == 5;
                m.OggettiCad.AddRettangolo(pianta ? W : H, 0, 0, testa ? W : L, v, 0, 0,
                                           QStringLiteral("MODULO"), -1);
            }
        }
        for (short vista = 0; vista <= 5; ++vista) {
            SCOPED_TRACE(vista);
            const CadDrawing d = DisegnaVistaModuli(moduli, vista);
            std::map<std::string, int> attesi;
            for (const CadEntity& e : d.Entities())
                ++attesi[e.layer.toStdString()];
            const bool records =
                std::any_of(o.Moduli.begin(), o.Moduli.end(), [vista](const infoPannelliSezione& m) {
                    return std::any_of(m.OggettiCad.begin(), m.OggettiCad.end(),
                                       [vista](const infoOggettiCad& c) { return c.vista == vista; });
                });
            if (!records) continue;
            const QString base = QDir(out_).filePath(QStringLiteral("%1_vista%2").arg(nome).arg(vista));
            EXPECT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 800)));
            QString err;
            EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
            test::ConteggioDxf c;
            EXPECT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), c));
            EXPECT_EQ(c.perLayer, attesi);
            for (const auto& [layer, n] : attesi)
                if (layer != "MODULO") layers[layer] += n;
        }
        return layers;
    }

    zantest::ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString disegni_, out_;
};

} // namespace

// Three mixing boxes, one damper each: in the end face at the start of the
// unit, in the roof and in a side wall, each with a grille and a joint.
TEST_F(ModuleDrawingPictures, MixingBoxesWithEndUpperAndSideDampers) {
    COffer o;
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    for (int posto : {63, 61, 62})
        ASSERT_TRUE(AggiungiSezione(o, SezCameraMiscela, {{26, posto}, {22, 53}, {23, 818}}));
    ASSERT_TRUE(AggiungiSezione(o, SezFiltroCella));
    zantest::FinisciUnita(o, false);
    const auto layers = disegna(o, QStringLiteral("mixing-boxes"));
    EXPECT_GT(layers.count("SERRANDE") ? layers.at("SERRANDE") : 0, 0);
}

// A cooling coil and a heating coil between a plenum and a fan: the coil
// faces, the cooling coil's drain pan.
TEST_F(ModuleDrawingPictures, CoilFacesWithDrainPans) {
    COffer o;
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    ASSERT_TRUE(AggiungiSezione(o, SezPlenumVuoto, {{850, 852}}));
    ASSERT_TRUE(AggiungiSezione(o, SezBatteriaFredda));
    ASSERT_TRUE(AggiungiSezione(o, SezBatteriaCalda));
    ASSERT_TRUE(AggiungiSezione(o, SezVentilatore));
    zantest::FinisciUnita(o, false);
    // The coils' selection, as the program makes it before a check or a price.
    CalcolaBatterieDellUnita(o);
    const auto layers = disegna(o, QStringLiteral("coils"));
    EXPECT_GT(layers.count("BACINELLE") ? layers.at("BACINELLE") : 0, 0);
}

// The inspection doors of a plenum, a filter and a fan.
TEST_F(ModuleDrawingPictures, Doors) {
    COffer o;
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    CBaseSect* plenum = AggiungiSezione(o, SezPlenumVuoto, {{850, 852}});
    CBaseSect* filtro = AggiungiSezione(o, SezFiltroTasca);
    CBaseSect* fan = AggiungiSezione(o, SezVentilatore);
    ASSERT_TRUE(plenum && filtro && fan && AggiungiSezione(o, SezPlenum));
    zantest::FinisciUnita(o, false);
    // The door lengths the kinds give (their own length rules are not
    // built); the plenum and the filter draw theirs as extra doors.
    plenum->LarghezzaPorta = 500;
    plenum->PortaExtra = 1;
    filtro->LarghezzaPorta = 400;
    filtro->PortaExtra = 1;
    fan->LarghezzaPorta = 600;
    const auto layers = disegna(o, QStringLiteral("doors"));
    // The door leaves are inclined plates on the sections' own layer.
    EXPECT_GT(layers.count("int") ? layers.at("int") : 0, 0);
}
