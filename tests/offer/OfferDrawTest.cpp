// The unit's layout drawing: one row, the stacked unit, the lower return
// line, the status marks, and a saved picture fitted into a report box.
#include "foundation/pictures/PictureImage.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"

#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class Sezione : public CBaseSect {
public:
    explicit Sezione(int type) {
        IdSezione = type;
        CaricaImmagine(NomeImmagineBase(type));
    }
    bool IsValida() override { return valida; }
    bool valida = true;
};

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = theCartellaDisegni();
        bmp_ = theCartellaBmp();
        switches_ = theSwitchSimboli();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaBmp() = zantest::source(QStringLiteral("data/bmp/status")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = folder_;
        theCartellaBmp() = bmp_;
        theSwitchSimboli() = switches_;
    }
    Sezione* add(COffer& o, int type, bool onTop = false) {
        auto s = std::make_unique<Sezione>(type);
        Sezione* p = s.get();
        p->Offerta = &o;
        p->OnTop = onTop;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        o.UpdatePosizioniSezioni(false);
        return p;
    }
    QString folder_, bmp_;
    SwitchSimboli switches_;
};

// The box of the first non-white pixels of an image.
QRect inked(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) r = r.united(QRect(x, y, 1, 1));
    return r;
}

TEST_F(Drawing, AUnitWithoutSectionsDrawsNothing) {
    COffer o;
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    CImageDC dc(&img);
    EXPECT_EQ(o.DrawMacchina(&dc, 10, 0, 200, 100, true, true, false), std::make_pair(0, 0));
    EXPECT_TRUE(inked(img).isNull());
}

// One row: the symbols start at x0 + 20 and follow each other without gaps;
// the extent is x0 + 10 plus the sum of the widths.
TEST_F(Drawing, OneRowPlacesTheSymbolsOneAfterAnother) {
    COffer o;
    std::vector<Sezione*> s = {add(o, SezPlenumVuoto), add(o, SezCameraMiscela), add(o, SezVentilatore),
                               add(o, SezPlenum)};
    const auto r = o.DrawMacchina(nullptr, 30, 50, 800, 150, false, true, true);
    int x = 30 + 20, somma = 0;
    for (Sezione* p : s) {
        SCOPED_TRACE(p->IdSezione);
        EXPECT_EQ(p->RettSimbolo.left(), x);
        EXPECT_EQ(p->RettSimbolo.top(), 50);
        EXPECT_EQ(p->RettSimbolo.bottom(), 150);
        EXPECT_GT(p->RettSimbolo.width(), 1);
        x = p->RettSimbolo.right();
        somma += p->RettSimbolo.right() - p->RettSimbolo.left();
    }
    EXPECT_EQ(r.first, 30 + 10 + somma);
    EXPECT_EQ(r.second, 30);
    EXPECT_EQ(o.GetAltezzaSopra(), 100);
}

// A stacked unit: the split spans the full height, the supply sections the
// lower half right of it, the return sections the upper half from the split
// backwards.
TEST_F(Drawing, AStackedUnitPutsTheReturnPartOverTheSupplyPart) {
    COffer o;
    Sezione* rip = add(o, SezPlenumVuoto);
    Sezione* split = add(o, SezCameraMiscela3);
    Sezione* fan = add(o, SezVentilatore);
    Sezione* plenum = add(o, SezPlenum);
    o.Verticale = true;
    o.PosRipresa = 1;
    o.UpdatePosizioniSezioni(false);
    o.DrawMacchina(nullptr, 0, 0, 800, 200, false, true, true);
    EXPECT_EQ(split->RettSimbolo.top(), 0);
    EXPECT_EQ(split->RettSimbolo.bottom(), 200);
    for (Sezione* s : {fan, plenum}) {
        EXPECT_EQ(s->RettSimbolo.top(), 100);
        EXPECT_GE(std::min(s->RettSimbolo.left(), s->RettSimbolo.right()), split->RettSimbolo.right() - 1);
    }
    EXPECT_EQ(plenum->RettSimbolo.left(), fan->RettSimbolo.right());
    EXPECT_LE(rip->RettSimbolo.bottom(), 100);
}

// A return line of its own model lower than the supply line: the return
// sections' top moves down by the height difference in proportion.
TEST_F(Drawing, ALowerReturnLineStartsLower) {
    COffer o;
    Sezione* rip = add(o, SezPlenumVuoto);
    Sezione* split = add(o, SezCameraMiscela3);
    Sezione* sup = add(o, SezPlenum);
    o.PosRipresa = 1;
    o.IDMacchina = 3;
    o.IDAhuRip = 2;
    o.Altezza = 2000;
    o.AltezzaRip = 1500;
    o.UpdatePosizioniSezioni(false);
    o.DrawMacchina(nullptr, 0, 0, 800, 200, false, true, true);
    EXPECT_EQ(rip->RettSimbolo.top(), 50);
    EXPECT_EQ(split->RettSimbolo.top(), 0);
    EXPECT_EQ(sup->RettSimbolo.top(), 0);
}

// Status marks: 12 x 13 under each symbol, green for a valid section, red
// for one that is not, amber for a warning; none on a junction or with the
// section's mark switched off.
TEST_F(Drawing, StatusMarksSitUnderTheSymbols) {
    COffer o;
    Sezione* ok = add(o, SezPlenumVuoto);
    Sezione* ko = add(o, SezPlenumVuoto);
    Sezione* warn = add(o, SezPlenumVuoto);
    Sezione* off = add(o, SezPlenumVuoto);
    ko->valida = false;
    warn->VelocitaAlta = 1;
    off->MostraStato = 0;
    QImage img(400, 140, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CImageDC dc(&img);
        o.DrawMacchina(&dc, 0, 0, 400, 100, true, true, false);
    }
    const auto centre = [&](const Sezione* s) {
        return img.pixelColor((s->RettSimbolo.left() + s->RettSimbolo.right()) / 2 - 1,
                              s->RettSimbolo.bottom() + 5);
    };
    EXPECT_GT(centre(ok).green(), 120);
    EXPECT_LT(centre(ok).red(), 100);
    EXPECT_GT(centre(ko).red(), 150);
    EXPECT_LT(centre(ko).green(), 80);
    EXPECT_GT(centre(warn).red(), 200);
    EXPECT_GT(centre(warn).green(), 120);
    EXPECT_EQ(centre(off), QColor(Qt::white));
}

// A saved picture into a report box: fitted with its proportions, centred
// in the spare direction, a zoom outside 1..100 taken as 100.
TEST_F(Drawing, ASavedPictureIsFittedAndCentredInTheBox) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Template7.svg"));
    {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(QSize(400, 100));
        svg.setViewBox(QRect(0, 0, 400, 100));
        QPainter p(&svg);
        p.fillRect(QRect(0, 0, 400, 100), Qt::black);
    }
    struct Caso {
        const char* nome;
        QRect box;
        int zoom;
        QRect atteso;
        int zoomDopo;
    } casi[] = {
        {"wider picture: full width, centred vertically", QRect(0, 0, 200, 205), 100, QRect(0, 75, 200, 50),
         100},
        {"zoom 0 is 100", QRect(0, 0, 200, 205), 0, QRect(0, 75, 200, 50), 100},
        {"zoom 150 is 100", QRect(0, 0, 200, 205), 150, QRect(0, 75, 200, 50), 100},
        {"taller box ratio: full height, centred horizontally", QRect(0, 0, 400, 55), 100,
         QRect(100, 0, 200, 50), 100},
        {"half zoom: centred both ways", QRect(0, 0, 200, 205), 50, QRect(50, 88, 100, 25), 50},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.Zoomfactor = c.zoom;
        o.Altezza = o.AltezzaMacchina = 0;
        QImage img(c.box.width() + 10, c.box.height() + 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            CImageDC dc(&img);
            const QString emf = dir.filePath(QStringLiteral("Template7.emf"));
            EXPECT_EQ(o.DrawMacchinaEmf(dc, c.box, emf).second, 0);
        }
        const QRect r = inked(img);
        EXPECT_NEAR(r.left(), c.atteso.left(), 1);
        EXPECT_NEAR(r.top(), c.atteso.top(), 1);
        EXPECT_NEAR(r.width(), c.atteso.width(), 2);
        EXPECT_NEAR(r.height(), c.atteso.height(), 2);
        EXPECT_EQ(o.Zoomfactor, c.zoomDopo);
        EXPECT_FALSE(o.PrintScaledPrn);
    }
}

TEST_F(Drawing, AMissingPictureLeavesTheBoxEmpty) {
    COffer o;
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CImageDC dc(&img);
        o.DrawMacchinaEmf(dc, QRect(0, 0, 100, 100), QStringLiteral("/nonexistent/Template1.emf"));
    }
    EXPECT_TRUE(inked(img).isNull());
}

// Every demo unit's layout: each section's drawn box and the extent, as a
// recorded dump. The pictures of the staged drawings folder size the symbols.
class DemoLayouts : public zantest::ModelFixture {
protected:
    void SetUp() override {
        folder_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        ModelFixture::SetUp();
    }
    void TearDown() override {
        ModelFixture::TearDown();
        theCartellaDisegni() = folder_;
    }
    QString folder_;
};

TEST_F(DemoLayouts, EveryDemoUnitDrawsItsBoxesAsRecorded) {
    QByteArray dump;
    for (const DemoUnitForma& f : DemoUnitForme()) {
        COffer o;
        QString error;
        ASSERT_TRUE(f.build(o, 2, &error)) << f.nome << ": " << error.toStdString();
        const auto r = o.DrawMacchina(nullptr, 60, 90, 1000, 190, false, true, true);
        dump += QStringLiteral("%1: extent %2, x0 %3, rise %4\n")
                    .arg(QString::fromLatin1(f.nome))
                    .arg(r.first)
                    .arg(r.second)
                    .arg(o.GetAltezzaSopra())
                    .toUtf8();
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            const CBaseSect* s = o.GetSezione(i);
            const QRect b = s->RettSimbolo;
            dump += QStringLiteral("  %1 type %2%3: %4 %5 %6 %7\n")
                        .arg(i)
                        .arg(s->IdSezione)
                        .arg(s->OnTop ? QStringLiteral(" upper") : QString())
                        .arg(b.left())
                        .arg(b.top())
                        .arg(b.right())
                        .arg(b.bottom())
                        .toUtf8();
        }
    }
    EXPECT_TRUE(zantest::matchesGolden(dump, QStringLiteral("tests/offer/golden/demo-layouts.txt")));
}

} // namespace
