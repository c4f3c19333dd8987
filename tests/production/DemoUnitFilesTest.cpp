// The headless run's files of the demo unit: symbols, module drawing per
// view (PNG and DXF) and the filled data sheets. Set ZAN_KEEP_PICTURES to a
// folder to keep them.
#include "production/DemoUnitFiles.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;

namespace {

class DemoUnitFiles : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        disegni_ = theCartellaDisegni();
        report_ = theCartellaReport();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        const QString keep = qEnvironmentVariable("ZAN_KEEP_PICTURES");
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
    QString scrivi(int& rc) {
        QString text;
        QTextStream out(&text);
        rc = ScriviFileUnita(o_, dir_, out);
        out.flush();
        return text;
    }
    zantest::ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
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

// Without CAD objects in its modules the unit has no module drawing, and
// says so; its symbols and sheets are written and their paths printed, a
// section whose layout cannot be read is listed without its sheet.
TEST_F(DemoUnitFiles, SymbolsAndSheetsAreWrittenAndAnEmptyModuleDrawingIsReported) {
    o_.GetSezione(0)->NomeFileGriglia = QStringLiteral("plenum.ogl");
    o_.GetSezione(1)->NomeFileGriglia = QStringLiteral("missing.ogl");
    QFile::remove(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1.png"))); // a kept folder
    int rc = -1;
    const QString text = scrivi(rc);
    EXPECT_EQ(rc, 1) << text.toStdString();
    const QString simboli = QDir(dir_).absoluteFilePath(QStringLiteral("simboli.png"));
    EXPECT_TRUE(text.contains(QStringLiteral("Symbols: ") + simboli)) << text.toStdString();
    const QImage img(simboli);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(disegnati(img), 1000) << "the symbols were drawn";
    EXPECT_TRUE(text.contains(QStringLiteral("hold no CAD objects or drawing entries")))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1.png"))));
    const QString schede = QDir(dir_).absoluteFilePath(QStringLiteral("schede.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("Data sheets: ") + schede));
    const QString sheets = QString::fromUtf8(zantest::readAll(schede));
    for (int i = 0; i < o_.GetNumSezioni(); ++i)
        EXPECT_TRUE(sheets.contains(QStringLiteral("Section %1 (").arg(o_.GetSezione(i)->Posizione))) << i;
    EXPECT_TRUE(sheets.contains(
        QStringLiteral("Section 1 (type %1, plenum.ogl)\nrows ").arg(o_.GetSezione(0)->IdSezione)))
        << sheets.toStdString();
    EXPECT_TRUE(sheets.contains(
        QStringLiteral("Section 2 (type %1, missing.ogl)\nno data sheet\n").arg(o_.GetSezione(1)->IdSezione)))
        << sheets.toStdString();
}

// A view holding CAD objects is written as PNG and DXF and only that view;
// the offer's modules stay as they were.
TEST_F(DemoUnitFiles, EachViewWithCadObjectsIsWrittenAsPictureAndDxf) {
    ASSERT_TRUE(o_.DividiInModuli()) << o_.GetErroreModuli().toStdString();
    ASSERT_FALSE(o_.Moduli.empty());
    for (infoPannelliSezione& m : o_.Moduli) {
        m.OggettiCad.AddRettangolo(1000, 0, 0, 800, 1, 0, 0, QStringLiteral("PANNELLI"), 1);
        m.OggettiCad.AddQuotaOrizzontale(0, 0, 800, -100, 0, 1, 0, QStringLiteral("QUOTE"), 1);
    }
    const auto prima = o_.Moduli.size();
    int rc = -1;
    const QString text = scrivi(rc);
    EXPECT_EQ(rc, 0) << text.toStdString();
    EXPECT_EQ(o_.Moduli.size(), prima);
    const QString base = QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista1"));
    EXPECT_TRUE(text.contains(QStringLiteral("Module drawing, view 1: ") + base + QStringLiteral(".png")));
    EXPECT_TRUE(text.contains(QStringLiteral("Module drawing, view 1: ") + base + QStringLiteral(".dxf")));
    const QImage img(base + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(disegnati(img), 100);
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), c));
    EXPECT_EQ(c.perLayer["PANNELLI"], int(prima));
    EXPECT_EQ(c.perLayer["QUOTE"], int(prima));
    for (short v : {0, 2, 3, 4, 5})
        EXPECT_FALSE(QFile::exists(QDir(dir_).absoluteFilePath(QStringLiteral("moduli_vista%1.png").arg(v))))
            << v;
}
