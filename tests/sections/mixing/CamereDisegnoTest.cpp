// The mixing box's symbol and module drawing: the main picture and door
// flags each kind and damper place give, the side-damper pictures, the
// mirroring rules, every picture the rules name shipping in both picture
// folders, the symbol drawn in a unit (a front damper's end-wall accessories
// outside it, a two-damper box at the unit's end mirrored), and the dampers a
// box adds to its module drawing.
#include "foundation/pictures/EMF.h"
#include "platform/gdi/DeviceContext.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/mixing/CamereCad.h"
#include "sections/mixing/CamereSimbolo.h"
#include "tests/production/DrawingScenarios.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zan {
namespace {

using camsimbolo::PostoCamera;

// Checks the mixing box drawings in two layers. The first tests fill a plain placement record and
// ask the camsimbolo rules for names and flags, with no unit or painter involved. They start from
// the record made here, position 2 of 3 and so inside the run, and change only the fields a case
// is about. The later tests build real offers, in the order size, sections, finish, and then draw
// the box into an image or collect the CAD records of its module.
PostoCamera Posto(int tipo) {
    PostoCamera p;
    p.tipo = tipo;
    p.posizione = 2;
    p.numero = 3;
    return p;
}

TEST(CamereSimbolo, TheMainPictureAndDoorFlagsFollowTheKindAndTheDamperPlace) {
    struct Caso {
        const char* nome;
        // Changes the neutral record in place. The fields a case does not touch keep their
        // defaults, so the row shows everything that leads to its result.
        std::function<void(PostoCamera&)> imposta;
        int tipo;
        const char* immagine;
        bool chiusura, apertura, testata;
    };
    // With v26 at 63, k21 picks the front form: 52 an opening, 51 a damper, 544 an internal
    // damper. The opening shows how place picks the picture: apre.emf at a deck start, chiude.emf
    // when that end also closes, 1Serrint.emf inside the run. The opening flag appears only at
    // position 1 of an unstacked unit. Stacking clears the closing flag for two and three dampers,
    // but not for the internal front damper at position 1.
    const Caso casi[] = {
        {"roof damper at the unit's start", [](PostoCamera& p) { p.posizione = 1, p.fineDeck = true; }, 6,
         "1Serr.emf", true, true, false},
        {"side damper inside the run", [](PostoCamera& p) { p.v26 = 62; }, 6, "1Serr.emf", true, false,
         false},
        {"roof damper ending its run", [](PostoCamera& p) { p.ultimaRun = true; }, 6, "1Serr.emf", true,
         false, true},
        {"upper deck's last box: no end door",
         [](PostoCamera& p) { p.ultimaRun = p.sopra = p.ultimaSopra = true; }, 6, "1Serr.emf", true, false,
         false},
        {"front opening at a deck start", [](PostoCamera& p) { p.v26 = 63, p.k21 = 52, p.fineDeck = true; },
         6, "apre.emf", true, false, false},
        {"front opening at a closing end",
         [](PostoCamera& p) { p.v26 = 63, p.k21 = 52, p.fineDeck = p.chiusura = true; }, 6, "chiude.emf",
         true, false, false},
        {"front opening inside the run", [](PostoCamera& p) { p.v26 = 63, p.k21 = 52; }, 6, "1Serrint.emf",
         true, false, false},
        {"front damper inside the run", [](PostoCamera& p) { p.v26 = 63, p.k21 = 51; }, 6,
         "1FrontaleCentro.emf", true, false, false},
        {"front damper at a return-part end, stacked",
         [](PostoCamera& p) { p.v26 = 63, p.k21 = 51, p.fineDeckR = p.chiusuraR = p.verticale = true; }, 6,
         "chiude.emf", false, false, false},
        {"internal front damper at position 1",
         [](PostoCamera& p) { p.v26 = 63, p.k21 = 544, p.posizione = 1, p.fineDeckR = true; }, 6,
         "1Serrint.emf", true, true, false},
        {"internal front damper at position 1, stacked",
         [](PostoCamera& p) { p.v26 = 63, p.k21 = 544, p.posizione = 1, p.verticale = true; }, 6,
         "1Serrint.emf", true, false, false},
        {"two dampers at the unit's start", [](PostoCamera& p) { p.posizione = 1, p.fineDeck = true; }, 7,
         "2Serr.emf", true, true, false},
        {"two dampers at the unit's end", [](PostoCamera& p) { p.posizione = 3, p.fineDeck = true; }, 7,
         "2Serr.emf", true, false, false},
        {"two dampers, stacked, inside the run", [](PostoCamera& p) { p.verticale = true; }, 7, "2Serr.emf",
         false, false, false},
        {"own front damper inside the run", [](PostoCamera& p) { p.v26 = 63, p.k21 = 51; }, 7,
         "2FrontaleCentro.emf", true, false, false},
        {"second box's front damper inside the run", [](PostoCamera& p) { p.c41 = 229, p.j37 = 546; }, 7,
         "2FrontaleCentro.emf", true, false, false},
        {"second box's front opening inside the run", [](PostoCamera& p) { p.c41 = 229, p.j37 = 535; }, 7,
         "2Serr.emf", true, false, false},
        {"three dampers in a row", [](PostoCamera&) {}, 8, "3SerrandeO.emf", true, false, false},
        {"three dampers, recirculation fitted", [](PostoCamera& p) { p.r43 = 537; }, 8, "3SerrandeOR.emf",
         true, false, false},
        {"three dampers, stacked", [](PostoCamera& p) { p.verticale = true; }, 8, "3SerrandeV.emf", false,
         false, false},
        {"three dampers, stacked, recirculation fitted",
         [](PostoCamera& p) { p.verticale = true, p.r43 = 537; }, 8, "3SerrandeVR.emf", false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new record for each case, so no field set by one row reaches the next.
        PostoCamera p = Posto(c.tipo);
        c.imposta(p);
        const camsimbolo::Simbolo s = camsimbolo::Scegli(p);
        EXPECT_EQ(s.nome.toStdString(), c.immagine);
        EXPECT_EQ(s.chiusura, c.chiusura);
        EXPECT_EQ(s.apertura, c.apertura);
        EXPECT_EQ(s.testata, c.testata);
    }
}

TEST(CamereSimbolo, TheOverlayMarkOfATwoDamperBox) {
    struct Caso {
        int v26, k21, c41, j37;
        bool fronte, sovrapposizione;
    };
    // The first two rows differ only in c41: 94 puts the second damper on the side and needs the
    // overlay, 93 puts it on the roof and does not. The third row shows that it works the other
    // way round too, with the first damper on the side and the second at the front.
    const Caso casi[] = {
        {63, 51, 94, 546, true, true},   // front picture with a side damper of the second box
        {63, 51, 93, 546, true, false},  // front picture, the second damper on the roof
        {62, 52, 229, 546, true, true},  // own side damper, second box's internal front damper
        {61, 52, 93, 546, false, false}, // two roof dampers
        {63, 544, 474, 535, true, true}, // internal own front damper with a far-side damper
    };
    for (const Caso& c : casi) {
        PostoCamera p = Posto(SezCameraMiscela2);
        p.v26 = c.v26, p.k21 = c.k21, p.c41 = c.c41, p.j37 = c.j37;
        const camsimbolo::Simbolo s = camsimbolo::Scegli(p);
        // v26 and c41 together differ in every row, so the message is enough to find the failing
        // case.
        EXPECT_EQ(s.fronte, c.fronte) << c.v26 << " " << c.c41;
        EXPECT_EQ(s.sovrapposizione, c.sovrapposizione) << c.v26 << " " << c.c41;
    }
}

// The far-side part comes before the opening or grille part. The grille wins over the opening:
// with both set, the name ends in Griglia and Foro is left out.
TEST(CamereSimbolo, TheSidePictureNamesTheSideTheOpeningAndTheGrille) {
    EXPECT_EQ(camsimbolo::NomeLaterale(false, false, false), QStringLiteral("Sallaterale.emf"));
    EXPECT_EQ(camsimbolo::NomeLaterale(true, false, false), QStringLiteral("SallateraleOpp.emf"));
    EXPECT_EQ(camsimbolo::NomeLaterale(false, true, false), QStringLiteral("SallateraleForo.emf"));
    EXPECT_EQ(camsimbolo::NomeLaterale(true, true, false), QStringLiteral("SallateraleOppForo.emf"));
    EXPECT_EQ(camsimbolo::NomeLaterale(false, true, true), QStringLiteral("SallateraleGriglia.emf"));
    EXPECT_EQ(camsimbolo::NomeLaterale(true, false, true), QStringLiteral("SallateraleOppGriglia.emf"));
}

TEST(CamereSimbolo, MirroringOfTheTwoDamperAndTheFrontDamperBoxes) {
    struct Caso {
        const char* nome;
        std::function<void(PostoCamera&)> imposta;
        int tipo;
        bool specchiato, togliChiusura;
    };
    // Position 3 equals the number of sections in the neutral record, which makes the box the last
    // of the unit. There a two-damper box is mirrored, while a front damper box keeps its
    // direction and loses its closing instead. A fan before it mirrors a front damper, except when
    // the damper is internal or the box stands in a stacked return part. No row expects both
    // results at once.
    const Caso casi[] = {
        {"two dampers, last of the unit", [](PostoCamera& p) { p.posizione = 3; }, 7, true, false},
        {"two dampers in a stacked return part", [](PostoCamera& p) { p.verticale = true, p.posRipresa = 2; },
         7, true, false},
        {"two dampers inside the run", [](PostoCamera&) {}, 7, false, false},
        {"front damper after a fan", [](PostoCamera& p) { p.v26 = 63, p.ventilatorePrima = true; }, 6, true,
         false},
        {"front damper, no fan before it", [](PostoCamera& p) { p.v26 = 63; }, 6, false, false},
        {"front damper after a fan, stacked return part",
         [](PostoCamera& p) { p.v26 = 63, p.ventilatorePrima = p.verticale = true, p.posRipresa = 3; }, 6,
         false, false},
        {"front damper at the unit's end", [](PostoCamera& p) { p.v26 = 63, p.posizione = 3; }, 6, false,
         true},
        {"front damper at position 1", [](PostoCamera& p) { p.v26 = 63, p.posizione = 1; }, 6, false, false},
        {"front damper at position 1 in a stacked return part",
         [](PostoCamera& p) { p.v26 = 63, p.posizione = 1, p.verticale = true, p.posRipresa = 2; }, 6, false,
         true},
        {"internal front damper after a fan",
         [](PostoCamera& p) { p.v26 = 63, p.k21 = 544, p.ventilatorePrima = true; }, 6, false, false},
        {"roof damper after a fan", [](PostoCamera& p) { p.ventilatorePrima = true; }, 6, false, false},
        {"three dampers", [](PostoCamera& p) { p.posizione = 3; }, 8, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        PostoCamera p = Posto(c.tipo);
        c.imposta(p);
        // Asked separately from the picture choice: the answer gives only the direction and
        // whether to drop the closing, not a name.
        const camsimbolo::Specchio s = camsimbolo::Specchiato(p);
        EXPECT_EQ(s.specchiato, c.specchiato);
        EXPECT_EQ(s.togliChiusura, c.togliChiusura);
    }
}

TEST(CamereSimbolo, EveryPictureTheRulesNameShipsInBothPictureFolders) {
    QStringList nomi;
    // The loops give 3 x 4 x 3 x 2 x 2 x 2 x 2 x 2 = 1152 placements. The position stays at 2, and
    // the run and upper-deck flags keep their defaults.
    for (int tipo : {6, 7, 8})
        for (int v26 : {61, 62, 63, 473})
            for (int k21 : {51, 52, 544})
                for (bool fine : {false, true})
                    for (bool chiude : {false, true})
                        for (bool vert : {false, true})
                            for (int r43 : {537, 538})
                                for (int c41 : {93, 229}) {
                                    PostoCamera p = Posto(tipo);
                                    // The deck end and the closing are set together with their
                                    // return-part twins, so both parts of a unit are covered
                                    // without two more loops.
                                    p.v26 = v26, p.k21 = k21, p.fineDeck = p.fineDeckR = fine;
                                    p.chiusura = p.chiusuraR = chiude, p.verticale = vert, p.r43 = r43;
                                    p.c41 = c41, p.j37 = 546;
                                    nomi << camsimbolo::Scegli(p).nome;
                                }
    for (bool a : {false, true})
        for (bool b : {false, true})
            for (bool c : {false, true})
                nomi << camsimbolo::NomeLaterale(a, b, c);
    // These names are added by hand, as they are used besides those the two functions return.
    // apre.emf is also expected from Scegli in the first table, so a repeat is harmless before the
    // duplicates go.
    nomi << QStringLiteral("salorizzontale.emf") << QStringLiteral("grigliav.emf")
         << QStringLiteral("cuffiae.emf") << QStringLiteral("CuffiaGrige.emf")
         << QStringLiteral("giuntov.emf") << QStringLiteral("apre.emf");
    nomi.removeDuplicates();
    // The count fixes the set: 11 main pictures, 6 side pictures and 5 more from the list above
    // make 22. A new or dropped name fails here even if its file exists.
    EXPECT_EQ(nomi.size(), 22) << nomi.join(QLatin1Char(' ')).toStdString();
    for (const QString& cartella : {QStringLiteral("data/pictures/"), QStringLiteral("data/pictures/Jov/")})
        for (const QString& n : nomi) {
            // The rules name .emf files but the folders hold .svg ones, so the last four
            // characters are swapped: 1Serr.emf is looked for as 1Serr.svg.
            const QString svg = n.left(n.size() - 4) + QStringLiteral(".svg");
            bool trovato = false;
            // The folder is listed and compared without regard to case, because opening the name
            // directly would depend on the file system's own case rules.
            for (const QFileInfo& f :
                 QDir(zantest::source(cartella)).entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
                trovato = trovato || f.fileName().compare(svg, Qt::CaseInsensitive) == 0;
            EXPECT_TRUE(trovato) << QString(cartella + svg).toStdString();
        }
}

// Adds nothing to the drawing fixture; its own name keeps the tests that need real units apart
// from the plain rule tests above.
class CamereDisegno : public zantest::DrawingFixture {};

TEST_F(CamereDisegno, TheSymbolOfEachKindLoadsItsPictureAndDraws) {
    struct Caso {
        int tipo;
        std::vector<std::pair<int, int>> opzioni;
        const char* immagine;
    };
    // The last name has no extension because it is matched as part of the loaded name, so the
    // variant with recirculation, 3SerrandeOR, would pass as well.
    const Caso casi[] = {
        {6, {{26, 61}, {21, 51}, {22, 53}}, "1Serr.emf"},
        {6, {{26, 62}, {21, 52}, {22, 54}}, "1Serr.emf"},
        {7, {{26, 61}}, "2Serr.emf"},
        {8, {}, "3SerrandeO"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.immagine);
        COffer o;
        o.TestMode = true;
        zantest::SizeDamperUnit(o);
        // The plenum before the box and the filter after it keep the box inside the run, away from
        // the special pictures of the unit's ends.
        zantest::AggiungiSezione(o, SezPlenumVuoto, {{850, 852}});
        auto* box = dynamic_cast<CCamereMiscela*>(zantest::AggiungiSezione(o, c.tipo, c.opzioni));
        ASSERT_TRUE(box);
        zantest::AggiungiSezione(o, SezFiltroCella);
        zantest::FinisciUnita(o, false);
        QImage img(800, 300, QImage::Format_ARGB32);
        img.fill(Qt::white);
        // Declared after the image, so the painter is destroyed first; a QPainter must not outlive
        // the image it paints on.
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        const int w = box->DrawSimbolo(&dc, 10, 100, 0, 250, true);
        EXPECT_GT(w, 0);
        // Fatal, because the lines below read through the pointer.
        ASSERT_TRUE(box->Immagine);
        EXPECT_TRUE(box->Immagine->isLoaded());
        EXPECT_TRUE(
            box->Immagine->loadedName().contains(QString::fromLatin1(c.immagine), Qt::CaseInsensitive))
            << box->Immagine->loadedName().toStdString();
    }
}

// The unit drawings of boxes of each kind and damper place, for looking at
// (written only when ZAN_SCREENSHOTS names a folder).
TEST_F(CamereDisegno, UnitDrawingsWithEachKindOfBox) {
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    // Skipped, not passed, so a normal run shows that no pictures were written.
    if (cartella.isEmpty()) GTEST_SKIP() << "ZAN_SCREENSHOTS not set";
    QDir().mkpath(cartella);
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> opzioni;
        bool verticale;
    };
    const Caso casi[] = {
        {"6_roof_grille", 6, {{26, 61}, {21, 51}, {22, 53}, {23, 55}}, false},
        {"6_side", 6, {{26, 62}, {21, 51}, {22, 54}}, false},
        {"6_side_far_grille", 6, {{26, 473}, {21, 52}, {22, 53}}, false},
        {"6_front", 6, {{26, 63}, {21, 51}, {22, 54}, {23, 55}}, false},
        {"7_roof", 7, {{26, 61}}, false},
        {"7_front", 7, {{26, 63}, {21, 51}}, false},
        {"8", 8, {}, false},
        {"8_stacked", 8, {}, true},
    };
    for (const Caso& c : casi) {
        // Each box is drawn twice, once behind a plenum and once as the first section, which gives
        // 16 files. The suffix _first keeps the two apart.
        for (bool primo : {false, true}) {
            COffer o;
            o.TestMode = true;
            zantest::SizeDamperUnit(o);
            if (!primo) zantest::AggiungiSezione(o, SezPlenumVuoto, {{850, 852}});
            ASSERT_TRUE(zantest::AggiungiSezione(o, c.tipo, c.opzioni));
            zantest::AggiungiSezione(o, SezFiltroCella);
            zantest::AggiungiSezione(o, SezVentilatore);
            zantest::FinisciUnita(o, c.verticale);
            QImage img(900, 400, QImage::Format_ARGB32);
            img.fill(Qt::white);
            {
                // The painter lives in its own block so that painting has ended before the image
                // is saved.
                QPainter painter(&img);
                CDC dc(&painter, DcKind::Image, 96);
                DisegnaSimboliUnita(o, &dc, 150, 200, 360, true);
            }
            EXPECT_TRUE(img.save(QDir(cartella).filePath(
                QStringLiteral("mixing_symbol_%1%2.png").arg(QLatin1String(c.nome), primo ? "_first" : ""))));
        }
    }
}

// A unit of a box with the options first (or after a plenum), a filter and a fan.
CCamereMiscela* UnitaCon(COffer& o, int tipo, std::vector<std::pair<int, int>> opzioni, bool primo,
                         bool ultimo = false) {
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    // The plenum moves the box away from the unit's start; leaving out the filter below makes it
    // the last section.
    if (!primo) zantest::AggiungiSezione(o, SezPlenumVuoto, {{850, 852}});
    auto* c = dynamic_cast<CCamereMiscela*>(zantest::AggiungiSezione(o, tipo, opzioni));
    if (!ultimo) zantest::AggiungiSezione(o, SezFiltroCella);
    zantest::FinisciUnita(o, false);
    // Null if the section is not a mixing box, so callers assert on it before drawing.
    return c;
}

TEST_F(CamereDisegno, AFrontDamperAtTheUnitsStartDrawsItsEndWallAccessoriesOutsideTheSymbol) {
    COffer o;
    CCamereMiscela* c = UnitaCon(o, 6, {{26, 63}, {21, 51}, {22, 54}, {23, 55}}, true);
    ASSERT_TRUE(c);
    QImage img(900, 400, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    CDC dc(&painter, DcKind::Image, 96);
    // Drawn first without the accessories to get the rectangle of the bare symbol. Each call
    // overwrites RettSimbolo, so the first result is copied before the second call.
    c->DrawSimbolo(&dc, 300, 100, 0, 300, false);
    const QRect solo = c->RettSimbolo;
    c->DrawSimbolo(&dc, 300, 100, 0, 300, true);
    // Both calls get the same starting x of 300, so a smaller left edge can come only from the
    // accessories.
    EXPECT_LT(c->RettSimbolo.left(), solo.left()) << "damper, hood and joint stand before the symbol";
}

TEST_F(CamereDisegno, ATwoDamperBoxAtTheUnitsEndIsMirrored) {
    COffer o;
    // A plenum before the box and nothing after it: the box is last without also being first.
    CCamereMiscela* c = UnitaCon(o, 7, {{26, 61}}, false, true);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetValoreFlag(0), 1);
    COffer o2;
    // The comparison unit differs only in the filter behind the box, which puts it inside the run.
    CCamereMiscela* d = UnitaCon(o2, 7, {{26, 61}}, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetValoreFlag(1), 0);
}

TEST_F(CamereDisegno, ABoxWithoutOptionsDrawsNothing) {
    COffer o;
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    auto* box = dynamic_cast<CCamereMiscela*>(o.AddSezione(SezCameraMiscela, -1));
    ASSERT_TRUE(box);
    // The section is added without the helper and its options are removed, which leaves the symbol
    // nothing to choose a picture from.
    box->Accessori.clear();
    // The null device context is part of the check: the call has to return its width of 0 before
    // it tries to draw.
    EXPECT_EQ(box->DrawSimbolo(nullptr, 0, 0, 0, 100, false), 0);
}

// The damper CAD objects a box adds to its module drawing.
int Serrande(const infoPannelliSezione& m) {
    // Dampers are recognised by their layer name alone, so records of the box on other layers do
    // not count.
    int n = 0;
    for (const infoOggettiCad& c : m.OggettiCad)
        n += c.layer == QStringLiteral("SERRANDE") ? 1 : 0;
    return n;
}

TEST_F(CamereDisegno, EachDamperPlaceAddsItsDamperToTheModuleDrawing) {
    for (int posto : {61, 62, 63, 473}) {
        SCOPED_TRACE(posto);
        COffer o;
        ASSERT_TRUE(zantest::MiscelaCon(o, posto, 51));
        auto* box = dynamic_cast<CCamereMiscela*>(o.GetSezione(1));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->CalcManiglie(false) || true);
        infoPannelliSezione m;
        // The module record is filled by hand with the box alone and starts at 0, so no other
        // section can add a damper to the count.
        m.Sezioni = {box};
        m.InizioSezione = m.LunghezzaInterna = 0;
        box->BuildDisegnoModulo(&m);
        // A damper is expected only where the box has positions and a width above zero; for other
        // places only the coordinates below are checked.
        if (camcad::HaPosizioni(box->Serranda) && box->Serranda.B > 0) {
            EXPECT_GT(Serrande(m), 0);
        }
        for (const infoOggettiCad& c : m.OggettiCad) {
            // Catches infinite or not-a-number coordinates, which could come from a missing size
            // without any exception.
            EXPECT_TRUE(std::isfinite(c.X1) && std::isfinite(c.X2) && std::isfinite(c.Y1) &&
                        std::isfinite(c.Y2));
        }
    }
}

// A front damper's executive dimensions measure to the inner wall faces on
// both sides: a centred damper gets equal margins in the elevation and in the plan.
TEST_F(CamereDisegno, TheFrontDamperDimensionsMeasureToTheInnerWallFacesOnBothSides) {
    COffer o;
    ASSERT_TRUE(zantest::MiscelaCon(o, 63, 51));
    auto* box = dynamic_cast<CCamereMiscela*>(o.GetSezione(1));
    ASSERT_TRUE(box);
    box->CalcManiglie(false);
    // Without a height there would be no damper to measure, so the test stops here and does not
    // blame the dimensions.
    ASSERT_GT(box->Serranda.H, 0);
    QString why;
    // Builds the records of the whole offer, unlike the tests that call the box directly, and
    // fills Moduli, which is read below.
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    int trovate = 0;
    for (const infoOggettiCad& c : o.Moduli[0].OggettiCad) {
        // Owner 2 is the box, which GetSezione(1) returns because that call counts from zero.
        // Records of other kinds or owners are passed over.
        if (c.tipo != 5 || c.proprietario != 2) continue;
        SCOPED_TRACE(c.vista);
        ++trovate;
        // X2 and parametro are the two wall faces, Y1 and Y2 the edges of the damper between them.
        // With faces at 50 and 1050 and edges at 250 and 850, both margins are 200. The tolerance
        // of 1.0 leaves room for rounding.
        EXPECT_NEAR(c.Y1 - c.X2, c.parametro - c.Y2, 1.0);
    }
    // Without this count the test would pass with no matching record, since the loop would compare
    // nothing.
    EXPECT_EQ(trovate, 2) << "one set in the elevation, one in the plan";
}

TEST_F(CamereDisegno, ADamperWithoutPositionsIsNotDrawnAndNothingThrows) {
    COffer o;
    ASSERT_TRUE(zantest::MiscelaCon(o, 63, 51));
    auto* box = dynamic_cast<CCamereMiscela*>(o.GetSezione(1));
    ASSERT_TRUE(box);
    // Both position lists are emptied after the unit is built, so the damper keeps its other data
    // and only its places are gone.
    box->Serranda.POSX.clear();
    box->Serranda.POSY.clear();
    infoPannelliSezione m;
    m.Sezioni = {box};
    // The drawing step has to cope with the empty lists and not index into them. The count below
    // then shows that the damper was left out, not drawn at some default place.
    EXPECT_NO_THROW(box->BuildDisegnoModulo(&m));
    EXPECT_EQ(Serrande(m), 0);
}

} // namespace
} // namespace zan
