// The section symbols of the unit drawing: widths from the pictures, the
// upper deck, the mirror rules, the door pictures and the rows of a unit.
#include "foundation/pictures/EMF.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A section whose mirror flag the test can force (the kinds' hook).
class Prova : public CBaseSect {
public:
    Prova(int type, bool onTop = false, int forced = -1) : forced_(forced) {
        IdSezione = type;
        OnTop = onTop;
        CaricaImmagine(NomeImmagineBase(type));
    }
    int GetValoreFlag(int v) const override { return forced_ < 0 ? v : forced_; }
    int forced_;
};

class Symbols : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = theCartellaDisegni();
        switches_ = theSwitchSimboli();
        stage_ = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaDisegni() = stage_;
    }
    void TearDown() override {
        theCartellaDisegni() = folder_;
        theSwitchSimboli() = switches_;
    }
    Prova* add(COffer& o, int type, bool onTop = false, int forced = -1) {
        auto s = std::make_unique<Prova>(type, onTop, forced);
        Prova* p = s.get();
        p->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        o.UpdatePosizioniSezioni(false);
        return p;
    }
    QString folder_, stage_;
    SwitchSimboli switches_;
};

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

} // namespace

// Widths: the picture's proportions, the percentage, a failed picture, the
// to-scale switch with and without a right edge. "vuota" is 60 x 120 (ratio
// 2), the fan 90 x 120.
TEST_F(Symbols, WidthsFollowTheSwitchesThePictureAndThePercentage) {
    struct Caso {
        const char* nome;
        int tipo;
        bool proporzioni, inScala;
        int perc, right;
        bool guasta; // the picture did not load
        int atteso;
    } casi[] = {
        {"proportions of the plenum picture", SezPlenumVuoto, true, false, 0, 0, false, 50},
        {"proportions of the fan picture", SezVentilatore, true, false, 0, 0, false, 75},
        {"percentage when proportions are off", SezPlenumVuoto, false, false, 60, 0, false, 60},
        {"no percentage, proportions off: width 0", SezPlenumVuoto, false, false, 0, 0, false, 0},
        {"failed picture takes the percentage", SezPlenumVuoto, true, false, 45, 0, true, 45},
        {"failed picture without percentage: at least 1", SezPlenumVuoto, true, false, 0, 0, true, 1},
        {"to scale: the given right edge", SezPlenumVuoto, true, true, 0, 160, false, 150},
        {"to scale with right edge 0: as if off", SezPlenumVuoto, true, true, 0, 0, false, 50},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        theSwitchSimboli().proporzioni = c.proporzioni;
        theSwitchSimboli().inScala = c.inScala;
        COffer o;
        Prova* s = add(o, c.tipo);
        if (c.guasta) {
            EXPECT_FALSE(s->CaricaImmagine(QStringLiteral("missing.emf")));
        }
        s->PercLarghezzaSimbolo = c.perc;
        EXPECT_EQ(s->DrawSimbolo(nullptr, 10, 0, c.right, 100, false), c.atteso);
        EXPECT_EQ(s->RettSimbolo.left(), 10);
        EXPECT_EQ(s->RettSimbolo.right(), 10 + c.atteso);
        EXPECT_EQ(s->RettSimbolo.top(), 0);
        EXPECT_EQ(s->RettSimbolo.bottom(), 100);
    }
}

// An upper-deck symbol stands above the top given: 89 pixels at 96 per inch
// when the reference section has no top extension, its extension otherwise.
TEST_F(Symbols, AnUpperDeckSymbolStandsAboveTheGivenTop) {
    COffer o;
    Prova* lower = add(o, SezPlenumVuoto);
    Prova* upper = add(o, SezPlenumVuoto, true);
    ASSERT_EQ(ScreenDpi(), 96);
    upper->DrawSimbolo(nullptr, 0, 200, 0, 300, false);
    EXPECT_EQ(upper->RettSimbolo.top(), 200 - 89);
    EXPECT_EQ(upper->RettSimbolo.bottom(), 200);
    o.PosRipresa = 0; // the reference is the section at the split
    lower->EstensioneSopra = 40;
    upper->DrawSimbolo(nullptr, 0, 200, 0, 300, false);
    EXPECT_EQ(upper->RettSimbolo.top(), 160);
}

// A reversed lower-deck fan mirrors the other lower-deck sections: the
// picture is drawn into a box whose left lies right of its right, and the
// recorded box is the plain one. The kinds' hook has the last word, except
// at the return split.
TEST_F(Symbols, MirroredSymbolsAreDrawnMirroredAndRecordedPlain) {
    COffer o;
    Prova* fan = add(o, SezVentilatore);
    Prova* mix = add(o, SezCameraMiscela);
    add(o, SezPlenum);
    fan->InvertiVentilatore = 1;
    QImage plain(200, 120, QImage::Format_RGB32), mirrored(200, 120, QImage::Format_RGB32);
    plain.fill(Qt::white);
    mirrored.fill(Qt::white);
    {
        CImageDC dc(&mirrored);
        EXPECT_EQ(mix->DrawSimbolo(&dc, 20, 0, 0, 120, true), 60);
    }
    EXPECT_TRUE(mix->FlussoInverso);
    EXPECT_EQ(mix->RettSimbolo.left(), 20);
    EXPECT_EQ(mix->RettSimbolo.right(), 80);
    fan->DrawSimbolo(nullptr, 0, 0, 0, 120, false);
    EXPECT_FALSE(fan->FlussoInverso) << "a fan is not mirrored by itself";
    {
        CImageDC dc(&plain);
        CEMF pic;
        ASSERT_TRUE(pic.Load(theCartellaDisegni() + QStringLiteral("1Serr.emf")));
        pic.Draw(dc, QRect(20, 0, 60, 120));
    }
    // The damper stands at the left of the plain picture, at the right of the mirrored one.
    int darkPlain = 0, darkMirrored = 0;
    for (int x = 20; x < 50; ++x) {
        darkPlain += at(plain, x, 60).lightness() < 128;
        darkMirrored += at(mirrored, x, 60).lightness() < 128;
    }
    EXPECT_GT(darkPlain, darkMirrored);

    // The hook's answer stands, but never at the section just after the split.
    COffer o2;
    Prova* a = add(o2, SezPlenumVuoto, false, 1);
    Prova* b = add(o2, SezPlenumVuoto, false, 1);
    o2.PosRipresa = 0;
    b->DrawSimbolo(nullptr, 0, 0, 0, 100, false);
    EXPECT_TRUE(b->FlussoInverso);
    a->DrawSimbolo(nullptr, 0, 0, 0, 100, false);
    EXPECT_FALSE(a->FlussoInverso) << "position 1 = split + 1";
    EXPECT_EQ(a->RettSimbolo.left(), 0);
    EXPECT_EQ(a->RettSimbolo.right(), 50);
}

// Door pictures: opening at the first section of an unstacked unit, closing
// at the last; a missing door picture leaves the box as it is. Upper-deck
// sections lose their top extension whenever the closing rule runs.
TEST_F(Symbols, DoorPicturesAtTheEndsOfTheRun) {
    COffer o;
    Prova* first = add(o, SezPlenumVuoto);
    Prova* middle = add(o, SezFiltroCella);
    Prova* last = add(o, SezPlenum);
    QImage img(400, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    CImageDC dc(&img);
    EXPECT_TRUE(first->DrawApertura(nullptr, 0, 0, 0, 0, false));
    EXPECT_FALSE(middle->DrawApertura(nullptr, 0, 0, 0, 0, false));
    // "apre" is 60 x 120: 50 wide at height 100, left of the box.
    EXPECT_EQ(first->DrawSimbolo(&dc, 100, 0, 0, 100, true), 50);
    EXPECT_EQ(first->RettSimbolo.left(), 50);
    EXPECT_EQ(first->RettSimbolo.right(), 150);
    middle->DrawSimbolo(&dc, 150, 0, 0, 100, true);
    EXPECT_EQ(middle->RettSimbolo.left(), 150);
    EXPECT_EQ(middle->RettSimbolo.right(), 200);
    // "chiude" is 1.1 times as wide: 55 right of the box.
    last->DrawSimbolo(&dc, 200, 0, 0, 100, true);
    EXPECT_EQ(last->RettSimbolo.left(), 200);
    EXPECT_EQ(last->RettSimbolo.right(), 305);

    theCartellaDisegni() = QStringLiteral("/nonexistent/");
    first->DrawSimbolo(&dc, 100, 0, 0, 100, true);
    EXPECT_EQ(first->RettSimbolo.left(), 100) << "a door picture that did not load moves nothing";

    theCartellaDisegni() = stage_;
    COffer up;
    add(up, SezPlenumVuoto);
    Prova* top = add(up, SezPlenumVuoto, true);
    top->EstensioneSopra = 30;
    top->DrawChiusura(nullptr, 0, 0, 10, 10, false);
    EXPECT_EQ(top->EstensioneSopra, 0);
}

// A stacked unit's return run is drawn leftwards from the right end of its
// run: its door pictures take their room in the run, so the run ends at the
// row's left, above the section at the split, and no upper symbol hangs
// out to the left of the lower deck.
TEST_F(Symbols, TheLeftwardReturnRunMakesRoomForItsDoorPictures) {
    COffer o;
    o.Verticale = true;
    for (int type : {SezPlenumVuoto, SezVentilatore, SezFiltroCella})
        add(o, type, true);
    for (int type : {SezRecuperatoreRotativo, SezFiltroTasca, SezVentilatore, SezPlenum})
        add(o, type, false);
    ASSERT_EQ(o.PosRipresa, 3);
    QImage img(1600, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    CImageDC dc(&img);
    const int left = 60;
    const QRect bounds = DisegnaSimboliUnita(o, &dc, left, 150, 250, true);
    // A leftward box is recorded one pixel short of its right edge.
    EXPECT_NEAR(bounds.left(), left, 1);
    int upperLeft = INT_MAX;
    for (int i = 0; i < 3; ++i)
        upperLeft = std::min(upperLeft, o.GetSezione(i)->RettSimbolo.left());
    EXPECT_NEAR(upperLeft, o.GetSezione(3)->RettSimbolo.left(), 1) << "the run ends above the split section";
}

// The rows of three demo units are written as pictures for the eye; every
// box is finite and inside the bounds, the lower deck runs left to right.
TEST_F(Symbols, ThreeDemoUnitsDrawTheirSymbolsInRows) {
    struct Unita {
        const char* file;
        std::vector<std::pair<int, bool>> sezioni; // type, upper deck
        bool verticale;
        int split;
        bool fanReversed;
    } unita[] = {
        {"symbols-single-deck.png",
         {{SezPlenumVuoto, false},
          {SezCameraMiscela, false},
          {SezFiltroCella, false},
          {SezFiltroTasca, false},
          {SezBatteriaFredda, false},
          {SezVentilatore, false},
          {SezPlenum, false}},
         false,
         -1,
         false},
        {"symbols-stacked-split.png",
         {{SezPlenumVuoto, true},
          {SezVentilatore, true},
          {SezFiltroCella, true},
          {SezRecuperatoreRotativo, false},
          {SezFiltroTasca, false},
          {SezBatteriaFredda, false},
          {SezVentilatore, false},
          {SezPlenum, false}},
         true,
         3,
         true},
        {"symbols-doors.png",
         {{SezCameraMiscela, false},
          {SezFiltroCella, false},
          {SezBatteriaCalda, false},
          {SezVentilatore, false}},
         false,
         -1,
         true},
    };
    const QString out = QDir::current().filePath(QStringLiteral("symbols"));
    QDir().mkpath(out);
    for (const Unita& u : unita) {
        SCOPED_TRACE(u.file);
        COffer o;
        o.Verticale = u.verticale;
        for (const auto& [type, upper] : u.sezioni) {
            Prova* s = add(o, type, upper);
            if (type == SezVentilatore) s->InvertiVentilatore = u.fanReversed;
        }
        ASSERT_EQ(o.PosRipresa, u.split);
        const QRect measured = DisegnaSimboliUnita(o, nullptr, 0, 150, 250, false);
        ASSERT_FALSE(measured.isNull());
        QImage img(1600, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QRect bounds;
        {
            CImageDC dc(&img);
            bounds = DisegnaSimboliUnita(o, &dc, 60 - measured.left(), 150, 250, true);
        }
        int lastRight = bounds.left();
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            const QRect& r = o.GetSezione(i)->RettSimbolo;
            EXPECT_LE(r.left(), r.right());
            EXPECT_TRUE(bounds.contains(r.topLeft()) && bounds.contains(r.bottomRight()));
            if (!o.GetSezione(i)->OnTop) {
                EXPECT_GE(r.left(), lastRight - 60) << "lower deck runs left to right";
                lastRight = r.right();
            }
        }
        // The mixing box of the door unit carries its rise and grille
        // pictures on top of its own symbol (its box less the door
        // picture beside it), as its kind draws them.
        CBaseSect* box = o.GetSezione(0);
        if (box->IdSezione == SezCameraMiscela) {
            const QRect r = box->RettSimbolo;
            const int w = box->DrawSimbolo(nullptr, 0, 150, 0, 250, false);
            CImageDC dc(&img);
            box->DrawCuffie(r.right() - w, r.right(), r.bottom(), r.top(), &dc, box, false, false, true,
                            true);
        }
        EXPECT_TRUE(img.save(QDir(out).filePath(QString::fromLatin1(u.file))));
    }
}
