// The headless run's files of the demo unit: symbols, module drawing per
// view (PNG and DXF) and the filled data sheets. Set ZAN_KEEP_PICTURES to a
// folder to keep them.
#include "production/DemoUnitFiles.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include "tests/casing/FixedSections.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;

namespace {

// Builds the demo unit afresh for each test, points the two global folders at staged ones, and
// runs the file writer through scrivi, which each test calls once its changes to the unit are
// made.
class DemoUnitFiles : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The old folders are saved before anything here can fail. TearDown also runs after a
        // fatal failure in SetUp, so it then still restores the right values.
        disegni_ = theCartellaDisegni();
        report_ = theCartellaReport();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        const QString keep = qEnvironmentVariable("ZAN_KEEP_PICTURES");
        // With the variable set, all tests write into the same lasting folder, so files of an
        // earlier test or run can be present.
        dir_ = keep.isEmpty() ? tmp_.path() : keep;
        o_.TestMode = true;
        QString error;
        ASSERT_TRUE(BuildDemoUnit(o_, 1, 7, &error)) << error.toStdString();
        ComputeDemoFigure(o_);
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        theCartellaReport() = report_;
        ModelFixture::TearDown();
    }
    // Returns the printed report and hands the exit code back through rc, so a test can show the
    // report when the code is not the expected one.
    QString scrivi(int& rc) {
        QString text;
        QTextStream out(&text);
        rc = ScriviFileUnita(o_, dir_, out);
        out.flush();
        return text;
    }
    // Declared ahead of o_, so it is constructed before the unit and destroyed after it; the
    // setting covers the unit's whole life.
    zantest::ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    // Deletes its folder when the fixture is destroyed; dir_ holds only the path and does not keep
    // the folder alive.
    QTemporaryDir tmp_;
    QString dir_, disegni_, report_;
    COffer o_;
};

// Pixels that are not white.
int disegnati(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

// The demo unit's symbols, module drawing and sheets are written and their
// paths printed; a section whose layout cannot be read is listed without
// its sheet.
TEST_F(DemoUnitFiles, SymbolsModuleDrawingAndSheetsAreWritten) {
    o_.GetSezione(0)->NomeFileGriglia = QStringLiteral("plenum.ogl");
    // A layout that cannot be read must not fail the run: rc is still expected to be 0, and the
    // section keeps its heading with "no data sheet" beneath.
    o_.GetSezione(1)->NomeFileGriglia = QStringLiteral("missing.ogl");
    QFile::remove(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1.png"))); // a kept folder
    int rc = -1;
    const QString text = scrivi(rc);
    EXPECT_EQ(rc, 0) << text.toStdString();
    const QString simboli = QDir(dir_).absoluteFilePath(QStringLiteral("simboli.png"));
    EXPECT_TRUE(text.contains(QStringLiteral("Symbols: ") + simboli)) << text.toStdString();
    const QImage img(simboli);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(disegnati(img), 1000) << "the symbols were drawn";
    // The demo unit's mixing box, coil and drain pan in the elevation.
    const QString vista1 = QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1"));
    EXPECT_TRUE(text.contains(QStringLiteral("Module drawing, view 1: ") + vista1 + QStringLiteral(".png")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Module drawing, view 1: ") + vista1 + QStringLiteral(".dxf")));
    test::ConteggioDxf dxf;
    ASSERT_TRUE(test::LeggiDxf(vista1 + QStringLiteral(".dxf"), dxf));
    for (const char* layer : {"SERRANDE", "BACINELLE", "QUOTE", "int"})
        EXPECT_GT(dxf.perLayer[layer], 0) << layer;
    const QString schede = QDir(dir_).absoluteFilePath(QStringLiteral("schede.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("Data sheets: ") + schede));
    const QString sheets = QString::fromUtf8(zantest::readAll(schede));
    for (int i = 0; i < o_.GetNumSezioni(); ++i)
        EXPECT_TRUE(sheets.contains(QStringLiteral("Section %1 (").arg(o_.GetSezione(i)->Posizione))) << i;
    // Matching "rows " right after the heading's line break proves that this section's own sheet
    // was filled, not merely some other one. Index 0 is printed as Section 1.
    EXPECT_TRUE(sheets.contains(
        QStringLiteral("Section 1 (type %1, plenum.ogl)\nrows ").arg(o_.GetSezione(0)->IdSezione)))
        << sheets.toStdString();
    EXPECT_TRUE(sheets.contains(
        QStringLiteral("Section 2 (type %1, missing.ogl)\nno data sheet\n").arg(o_.GetSezione(1)->IdSezione)))
        << sheets.toStdString();
}

// The module records are made for the drawing: a view holding records is
// written as PNG and DXF, a view without none; the DXF holds the records of
// a section drawing on layers of its own.
TEST_F(DemoUnitFiles, EachViewWithCadObjectsIsWrittenAsPictureAndDxf) {
    // A section that adds one rectangle and one horizontal dimension to its module. Both start
    // from the module's LunghezzaInterna: at 1200 the dimension runs from 1200 to 1800, the 600
    // being the length passed to Fissa.
    class Disegna : public zantest::Fissa {
    public:
        Disegna() : Fissa(SezPlenumVuoto, 600) {}
        const char* GetRuntimeClass() const override { return "Disegna"; }
        bool BuildDisegnoModulo(infoPannelliSezione* m) override {
            const double x = m->LunghezzaInterna;
            m->OggettiCad.AddRettangolo(1000, x, 0, 600, 1, short(Posizione), 0, QStringLiteral("PANNELLI"),
                                        1);
            m->OggettiCad.AddQuotaOrizzontale(0, x, x + 600, -100, short(Posizione), 1, 0,
                                              QStringLiteral("QUOTE"), 1);
            return true;
        }
    };
    auto s = std::make_unique<Disegna>();
    // The owner is set while s still holds the section; after the move below s is null. Inserting
    // at GetNumSezioni() appends, and the positions are then renumbered because the records carry
    // Posizione.
    s->Offerta = &o_;
    ASSERT_TRUE(o_.InsertSezione(o_.GetNumSezioni(), std::move(s)));
    o_.UpdatePosizioniSezioni(false);
    int rc = -1;
    const QString text = scrivi(rc);
    EXPECT_EQ(rc, 0) << text.toStdString();
    for (short v = 0; v <= 5; ++v) {
        // Evaluated after scrivi, since the run itself makes the records. One CAD object or one
        // drawing entry in any module is enough for a view to count.
        const bool records =
            std::any_of(o_.Moduli.begin(), o_.Moduli.end(), [v](const infoPannelliSezione& m) {
                return std::any_of(m.OggettiCad.begin(), m.OggettiCad.end(),
                                   [v](const infoOggettiCad& c) { return c.vista == v; }) ||
                       std::any_of(m.Disegni.begin(), m.Disegni.end(),
                                   [v](const infoDwg& e) { return e.vista == v; });
            });
        const QString base = QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista%1").arg(v));
        // Equality checks both directions: a view with records must be announced, and a view
        // without them must not be.
        EXPECT_EQ(
            text.contains(QStringLiteral("Module drawing, view %1: ").arg(v) + base + QStringLiteral(".png")),
            records)
            << v;
        EXPECT_EQ(
            text.contains(QStringLiteral("Module drawing, view %1: ").arg(v) + base + QStringLiteral(".dxf")),
            records)
            << v;
    }
    const QString base = QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1"));
    const QImage img(base + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(disegnati(img), 100);
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), c));
    // Exactly one, because only the added section's rectangle is expected on this layer. QUOTE is
    // checked with at least one, as the demo unit puts dimensions of its own there.
    EXPECT_EQ(c.perLayer["PANNELLI"], 1);
    EXPECT_GE(c.perLayer["QUOTE"], 1);
}

// A unit whose sections draw nothing has no module drawing, and says so.
TEST_F(DemoUnitFiles, AnEmptyModuleDrawingIsReported) {
    QString error;
    // SetUp has already built this unit with 7 as the last argument. The second build must leave
    // none of those drawing sections behind, or the run would find records and return 0.
    ASSERT_TRUE(BuildDemoUnit(o_, 1, 2, &error)) << error.toStdString();
    // In a kept folder the tests above leave this very picture, and the last check would then fail
    // although this run wrote nothing.
    QFile::remove(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1.png"))); // a kept folder
    int rc = -1;
    const QString text = scrivi(rc);
    EXPECT_EQ(rc, 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("hold no CAD objects or drawing entries")))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1.png"))));
}

// The filled data sheets of the demo unit's sections, each from the layout
// its kind names.
TEST_F(DemoUnitFiles, TheDemoSectionsDataSheetsAsFilled) {
    // The text table has to be open before scrivi, because the sheets are filled during that call
    // and the golden file is compared with their English wording.
    text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
    ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    int rc = -1;
    const QString text = scrivi(rc);
    QFile f(QDir(dir_).absoluteFilePath(QStringLiteral("schede.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << text.toStdString();
    const QByteArray sheets = f.readAll();
    // Checked apart from the golden comparison, so a golden file recorded with a sheet missing
    // could not make the test pass.
    EXPECT_FALSE(sheets.contains("no data sheet")) << sheets.toStdString();
    EXPECT_TRUE(zantest::matchesGolden(sheets, QStringLiteral("tests/production/golden/schede.txt")));
    thePrintTextTable.Close();
    text::SetArchiveFolder(QString());
}
