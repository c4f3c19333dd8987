// The recovery section's module drawing (the two layouts, their views, the
// 2400 mm step, the return-line cases, dampers without positions), its
// symbol over the unit drawing, its bill of materials and its geometry
// hooks.
#include "sections/recovery/RecuperatoreDisegno.h"
#include "foundation/pictures/EMF.h"
#include "platform/cad/CadRenderer.h"
#include "platform/gdi/DeviceContext.h"
#include "production/ModuleDrawing.h"
#include "tests/sections/recovery/disegno/RecuperatoreUnita.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>

using namespace zan;
using zantest::RecuperatoreLungo;

namespace {

// The helpers turn a module record into something a test can compare: its text, its number of
// damper objects, and whether its coordinates are finite. Modulo reads the section when it is
// called, so a test sets the section's options and lengths first and builds the record afterwards.
class RecuperatoreDisegno : public zantest::RecuperatoreUnita {
protected:
    // The section's module record of view v starting at X0.
    static infoPannelliSezione Modulo(CRecuperatoreSect& s, int v, double X0 = 500) {
        // The record holds a pointer to the section but a copy of its length: the section must
        // outlive the record, and a later change of Lunghezza does not reach it. The module height
        // stays at 1000 whatever height the section has.
        infoPannelliSezione m;
        m.Sezioni = {&s};
        m.TipoModulo = v;
        m.InizioSezione = X0;
        m.LunghezzaInterna = s.Lunghezza;
        m.AltezzaModulo = 1000;
        return m;
    }
    // The records as text, one CAD object or drawing entry a line, and the
    // values the drawing leaves.
    static QByteArray Testo(const infoPannelliSezione& m, const ValoriDisegnoRecupero& v) {
        // Figures are written with one decimal, so rounding noise far below that rarely reaches
        // the golden text.
        QString t = QString::asprintf("offsets %.1f %.1f values %.1f %.1f executive %d %d %d\n", v.Offset1,
                                      v.Offset2, v.Valori[0], v.Valori[1], int(v.QuoteEsecutive[0]),
                                      int(v.QuoteEsecutive[1]), int(v.QuoteEsecutive[2]));
        // Objects are written in the order in which the drawing added them, so a golden file pins
        // the drawing order too, not just the set of lines.
        for (const infoOggettiCad& c : m.OggettiCad)
            t += QString::asprintf("view %d kind %d x %.1f %.1f y %.1f %.1f attr %.1f scale %.1f param %.1f "
                                   "owner %d layer %s\n",
                                   c.vista, c.tipo, c.X1, c.X2, c.Y1, c.Y2, c.attributo, c.scala, c.parametro,
                                   c.proprietario, qPrintable(c.layer));
        for (const infoDwg& d : m.Disegni)
            t += QString::asprintf("block %s view %d at %.1f %.1f\n", qPrintable(d.blocco), d.vista,
                                   d.offsetX, d.offsetY);
        return t.toUtf8();
    }
    static int Serrande(const infoPannelliSezione& m) {
        int n = 0;
        // Counting goes by layer name, whatever the kind of object. The tests use the number to
        // compare two drawings or to ask for more than zero, not as a fixed figure.
        for (const infoOggettiCad& c : m.OggettiCad)
            n += c.layer == QStringLiteral("SERRANDE") ? 1 : 0;
        return n;
    }
    static bool Finiti(const infoPannelliSezione& m) {
        // Just the four coordinates are looked at; attributo, scala and parametro are not. An
        // empty record counts as finite, so a test that needs something drawn has to check that
        // separately.
        for (const infoOggettiCad& c : m.OggettiCad)
            if (!std::isfinite(c.X1) || !std::isfinite(c.X2) || !std::isfinite(c.Y1) || !std::isfinite(c.Y2))
                return false;
        return true;
    }
};

TEST_F(RecuperatoreDisegno, TheModuleDrawingOfEachLayoutMatchesItsGolden) {
    struct Caso {
        const char* nome;
        int tipo, lunghezza, vista;
        bool verticale, sopra, alta;
        double fattore;
    };
    // The columns after the name are type, length, view, stacked, upper deck, taller than the
    // limit, and fattore. The name is also part of the golden file's name, so renaming a case
    // means renaming its file. fattore is -1 except in the return-line case, where it is 4.
    const Caso casi[] = {
        {"plate_side_v0", 22, 1200, 0, false, false, false, -1},
        {"plate_side_tall_v0", 22, 2400, 0, false, false, true, -1},
        {"plate_side_tall_v1", 22, 2400, 1, false, false, true, -1},
        {"plate_side_returnline_v0", 22, 1200, 0, false, true, false, 4},
        {"wheel_stacked_v0", 23, 1200, 0, true, false, false, -1},
        {"wheel_stacked_tall_v0", 23, 1200, 0, true, false, true, -1},
        {"wheel_stacked_tall_v1", 23, 1200, 1, true, false, true, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(c.tipo, c.lunghezza, c.verticale, c.sopra);
        s.fattore = c.fattore;
        // The limit is derived from the section's own height, 100 below it, so the section is too
        // tall for the limit whatever height the unit gave it. This has to come after Unita, which
        // sets up the section being measured.
        if (c.alta) o_->AltezzaMaxMonoblocco = s.GetAltezza() - 100;
        infoPannelliSezione m = Modulo(s, c.vista);
        ValoriDisegnoRecupero v;
        // A failure here ends the whole test and the remaining cases do not run, while a golden
        // mismatch below lets the loop go on to the next case.
        ASSERT_TRUE(DisegnaSerrandeModulo(s, &m, v));
        EXPECT_TRUE(Finiti(m));
        EXPECT_TRUE(zantest::matchesGolden(
            Testo(m, v), QStringLiteral("tests/sections/recovery/disegno/golden/modulo_%1.txt")
                             .arg(QLatin1String(c.nome))));
    }
}

TEST_F(RecuperatoreDisegno, ASideBySideSectionDrawsOnlyInViewsZeroAndOne) {
    RecuperatoreLungo& s = Unita(22);
    // A true result means that the call was handled, not that something was drawn: views 2, 3 and
    // -1 return true and leave both lists empty. False is the answer to the missing record at the
    // end of the test.
    for (int vista : {2, 3, -1}) {
        infoPannelliSezione m = Modulo(s, vista);
        ValoriDisegnoRecupero v;
        EXPECT_TRUE(DisegnaSerrandeModulo(s, &m, v));
        EXPECT_TRUE(m.OggettiCad.empty()) << vista;
        EXPECT_TRUE(m.Disegni.empty()) << vista;
    }
    // The same section in view 0 does add damper objects, which shows that the empty lists above
    // come from the view and not from the section.
    infoPannelliSezione m = Modulo(s, 0);
    ValoriDisegnoRecupero v;
    EXPECT_TRUE(DisegnaSerrandeModulo(s, &m, v));
    EXPECT_GT(Serrande(m), 0);
    EXPECT_FALSE(DisegnaSerrandeModulo(s, nullptr, v));
}

TEST_F(RecuperatoreDisegno, Damper1StartsAfterTheSectionStartUpTo2400mmAndAtTheModuleStartBeyond) {
    // 2400 is the last length with the section start included and 2401 the first without it, so
    // the pair pins the comparison as "up to and including".
    for (int lunghezza : {2400, 2401}) {
        SCOPED_TRACE(lunghezza);
        RecuperatoreLungo& s = Unita(22, lunghezza);
        // Height is ruled out first, so the length is what separates the two runs.
        ASSERT_LE(s.GetAltezza(), o_->AltezzaMaxMonoblocco);
        const double p = o_->GetProfiloSerie(-1);
        infoPannelliSezione m = Modulo(s, 0, 500);
        ValoriDisegnoRecupero v;
        ASSERT_TRUE(DisegnaSerrandeModulo(s, &m, v));
        // With the module record starting at 500 and a profile p, length 2400 gives 500 + p + 150
        // = 650 + p, while 2401 gives p + 150. Crossing the step moves the damper back by the full
        // 500; with a start of 0 both results would be equal and the step would not show.
        const double atteso = (lunghezza <= 2400 ? 500 + p : p) + 150;
        EXPECT_DOUBLE_EQ(s.GetSerranda(1)->Serranda.apertura[0], atteso);
    }
}

TEST_F(RecuperatoreDisegno, StackedWithAReturnLineAndNoDamper1OnlyTheWheelsRecirculationDamperIsDrawn) {
    // Option 197 = 541 takes damper 1 out, and o121 decides about the recirculation damper: 314
    // keeps it, 316 removes it. The rest of the unit is the same in both calls.
    const auto disegno = [&](int o121) {
        RecuperatoreLungo& s = Unita(23, 1200, true, true);
        EXPECT_TRUE(o_->HasSezioniSopra());
        Opzione(*s.GetSerranda(1), 197, 541);
        Opzione(*s.GetSerranda(2), 121, o121);
        infoPannelliSezione m = Modulo(s, 0);
        ValoriDisegnoRecupero v;
        EXPECT_TRUE(DisegnaSerrandeModulo(s, &m, v));
        EXPECT_EQ(v.Offset1, 0) << "damper 1 and damper 3 are not drawn";
        // The height dimension is recognised as an object of kind 6 whose X1 is exactly -400, so
        // this condition has to follow if the drawing puts that dimension at another distance.
        for (const infoOggettiCad& c : m.OggettiCad)
            EXPECT_FALSE(c.tipo == 6 && c.X1 == -400) << "no height dimension of the section";
        return m;
    };
    EXPECT_GT(Serrande(disegno(314)), 0) << "the recirculation damper still is";
    // With the recirculation damper gone as well, both lists must be empty: no dimension line or
    // block may stay behind for a damper that is not there.
    const infoPannelliSezione senza = disegno(316);
    EXPECT_TRUE(senza.OggettiCad.empty());
    EXPECT_TRUE(senza.Disegni.empty());
}

// The side-by-side layout leaves out an absent damper 1 on the unit's return
// flag (the unit has upper-deck sections), also when the exchanger itself is
// the return split and the unit therefore answers no separate return line.
TEST_F(RecuperatoreDisegno, AnAbsentDamper1IsLeftOutOnTheUnitsReturnFlagEvenAtTheReturnSplit) {
    struct Caso {
        const char* nome;
        bool sopra, allaDivisione, disegnata;
    } const casi[] = {
        {"no upper deck: the opening is drawn", false, false, true},
        {"upper deck, no return split", true, false, false},
        {"upper deck, exchanger at the return split", true, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(22, 1200, false, c.sopra);
        // Placing PosRipresa one before the section makes HasRipresa answer false, while
        // HasSezioniSopra, checked below, stays true. The two answers now differ, so the result
        // tells which of them the drawing follows.
        if (c.allaDivisione) {
            o_->PosRipresa = s.Posizione - 1;
            ASSERT_FALSE(o_->HasRipresa());
        }
        ASSERT_EQ(o_->HasSezioniSopra(), c.sopra);
        Opzione(*s.GetSerranda(1), 197, 541);
        // -7 marks the opening as untouched. The drawing writes apertura for a damper place it
        // draws, so a -7 still at index 0 means that the place was skipped.
        s.GetSerranda(1)->Serranda.apertura = {-7, -7, -7, -7};
        infoPannelliSezione m = Modulo(s, 0, 500);
        ValoriDisegnoRecupero v;
        ASSERT_TRUE(DisegnaSerrandeModulo(s, &m, v));
        const double x = s.GetSerranda(1)->Serranda.apertura[0];
        // Without an upper deck the absent damper's opening lands at 500 + profile + 150, the same
        // place as a fitted damper 1 in a section of up to 2400 mm.
        if (c.disegnata)
            EXPECT_DOUBLE_EQ(x, 500 + o_->GetProfiloSerie(-1) + 150);
        else
            EXPECT_EQ(x, -7);
    }
}

TEST_F(RecuperatoreDisegno, ADamperWithoutPositionsIsLeftOutAndTheOthersAreDrawn) {
    struct Caso {
        const char* nome;
        int tipo;
        bool verticale;
        int vuota;
    };
    const Caso casi[] = {{"side by side, damper 1", 22, false, 1},
                         {"side by side, damper 2", 22, false, 2},
                         {"side by side, damper 3", 22, false, 3},
                         {"stacked, damper 1", 23, true, 1},
                         {"stacked, damper 3", 23, true, 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(c.tipo, 1200, c.verticale);
        // The full drawing is made first and kept in its own record. The comparison below reads
        // the CAD objects of that record, not the section they came from.
        infoPannelliSezione pieno = Modulo(s, 0);
        ValoriDisegnoRecupero v;
        ASSERT_TRUE(DisegnaSerrandeModulo(s, &pieno, v));
        RecuperatoreLungo& t = Unita(c.tipo, 1200, c.verticale);
        infoSerranda& r = t.GetSerranda(c.vuota)->Serranda;
        // All four lists are emptied together here. The last part of the test empties POSX alone,
        // which must already be enough for the attach points to come out as zero.
        r.POSX.clear();
        r.POSY.clear();
        r.DIMX.clear();
        r.DIMY.clear();
        infoPannelliSezione m = Modulo(t, 0);
        ValoriDisegnoRecupero w;
        ASSERT_TRUE(DisegnaSerrandeModulo(t, &m, w));
        EXPECT_TRUE(Finiti(m));
        // Fewer objects than the full drawing but more than none: the emptied damper is gone and
        // the others are still drawn.
        EXPECT_LT(Serrande(m), Serrande(pieno));
        EXPECT_GT(Serrande(m), 0);
    }
    RecuperatoreLungo& s = Unita(22);
    s.GetSerranda(1)->Serranda.POSX.clear();
    s.GetSerranda(3)->Serranda.POSX.clear();
    for (int lato : {0, 1}) {
        // Starting from ones gives the zeros a meaning: GetPuntoAttacco has to write all three
        // fields even when the damper has no position, instead of leaving the old values in place.
        AttachPoint a{1, 1, 1};
        s.GetPuntoAttacco(a, lato);
        EXPECT_EQ(a.valore, 0);
        EXPECT_EQ(a.coordinata, 0);
        EXPECT_EQ(a.terzo, 0);
    }
}

TEST_F(RecuperatoreDisegno, TheAttachPointsReadTheFirstDamperPositions) {
    RecuperatoreLungo& s = Unita(22);
    // 320 and 777 are planted values. Side 0 must hand back the section's start in the module, and
    // side 1 the first opening stored in damper 1, the value that DisegnaSerrandeModulo writes
    // there.
    s.InizioNelModulo = 320;
    s.GetSerranda(1)->Serranda.apertura[0] = 777;
    AttachPoint a;
    s.GetPuntoAttacco(a, 0);
    EXPECT_EQ(a.valore, 320);
    EXPECT_EQ(a.coordinata, o_->GetProfiloSerieUnita() + 150);
    s.GetPuntoAttacco(a, 1);
    EXPECT_EQ(a.valore, 777);
    EXPECT_EQ(a.coordinata, 250);
    // The point still holds 777 and 250 from side 1, so the zeros show that a side other than 0
    // and 1 clears it.
    s.GetPuntoAttacco(a, 2);
    EXPECT_EQ(a.valore, 0);
    EXPECT_EQ(a.coordinata, 0);
}

TEST_F(RecuperatoreDisegno, TheDampersReachedThroughTheSection) {
    RecuperatoreLungo& s = Unita(23);
    // Numbers 1 to 3 give the section's own dampers, not copies; 0 and 4 give null, so a caller
    // has to test the pointer before using it.
    EXPECT_EQ(s.GetOffsetDisegno(1), s.GetSerranda(1));
    EXPECT_EQ(s.GetOffsetDisegno(3), s.GetSerranda(3));
    EXPECT_EQ(s.GetOffsetDisegno(0), nullptr);
    EXPECT_EQ(s.GetOffsetDisegno(4), nullptr);
    EXPECT_TRUE(s.IsRecuperatore());
    EXPECT_EQ(s.GetOffsetDisegno(2), s.GetSerranda(2));
    // The recirculation damper's frame beside the wheel: damper 2 only, not
    // in a plate, not in a stacked unit.
    EXPECT_TRUE(s.CheckModello(s.GetNomeModello()));
    EXPECT_FALSE(s.CheckModello(s.GetSerranda(1)->GetNomeModello()));
    EXPECT_FALSE(s.CheckModello(QString()));
    // Stacking the unit is enough to turn the answer for the same model name from true to false.
    o_->Verticale = 1;
    EXPECT_FALSE(s.CheckModello(s.GetNomeModello()));
    // IsRecuperatore follows the recirculation damper and not the kind of section: with option 121
    // = 316 it turns false although the section is still type 23, and GetOffsetDisegno(2) becomes
    // null along with it.
    Opzione(*s.GetSerranda(2), 121, 316);
    EXPECT_FALSE(s.IsRecuperatore());
    EXPECT_EQ(s.GetOffsetDisegno(2), nullptr);
    RecuperatoreLungo& p = Unita(22);
    EXPECT_FALSE(p.CheckModello(p.GetNomeModello()));
}

TEST_F(RecuperatoreDisegno, TheGeometryHooks) {
    RecuperatoreLungo& s = Unita(22, 2400);
    // The real length differs from the nominal one, so the result tells which of them was halved:
    // 2400 / 2 = 1200 or 3000 / 2 = 1500.
    s.lunghezzaReale = 3000;
    EXPECT_DOUBLE_EQ(s.GetMetaLunghezza(), 1200) << "not taller than the module height";
    o_->AltezzaMaxMonoblocco = s.GetAltezza() - 1;
    EXPECT_DOUBLE_EQ(s.GetMetaLunghezza(), 1500) << "taller: half the real length";
    // The section is still over the height limit, but at 2399 the nominal length counts again:
    // 2399 / 2 = 1199.5. The real length needs both conditions, a section taller than the limit
    // and a nominal length that reaches 2400.
    s.Lunghezza = 2399;
    EXPECT_DOUBLE_EQ(s.GetMetaLunghezza(), 1199.5);
    EXPECT_TRUE(s.IsPortaSempre());
    EXPECT_EQ(s.GetSporgenza(), 0);
    EXPECT_EQ(s.GetLarghezzaSpeciale(), -1);
    EXPECT_DOUBLE_EQ(s.GetQuotaAttacchi(), -20 + s.GetOffsetAttacchi());
    struct Caso {
        int tipo, opzione, valore;
        bool atteso;
    };
    // Which option counts depends on the type: 22 answers to 155 = 402 and 23 to 174 = 469. The
    // crossed pairs and type 32 must stay false, so a shared check of both options would fail
    // here.
    const Caso casi[] = {{22, 155, 402, true}, {22, 155, 403, false}, {22, 174, 469, false},
                         {23, 174, 469, true}, {23, 155, 402, false}, {32, 155, 402, false}};
    for (const Caso& c : casi) {
        // A new section for each case, built without a unit, so an option set for one case cannot
        // carry over to the next.
        RecuperatoreLungo r(c.tipo);
        Opzione(r, c.opzione, c.valore);
        EXPECT_EQ(r.HasPannelloSpeciale(false), c.atteso) << c.tipo << " " << c.opzione;
    }
}

TEST_F(RecuperatoreDisegno, TheSheetMetalTotalAddsTheDampersAndKeepsAFailure) {
    RecuperatoreLungo s(22); // without a unit: the stored totals
    s.TotaleLamiere = 1.5;
    s.GetSerranda(1)->TotaleLamiere = 0.5;
    s.GetSerranda(2)->TotaleLamiere = 0.25;
    s.GetSerranda(3)->TotaleLamiere = 0.75;
    // The section's own 1.5 plus 0.5, 0.25 and 0.75 from the three dampers makes 3.0.
    EXPECT_DOUBLE_EQ(s.CalcLamierati(), 3.0);
    // Just the sign is checked: one negative damper total has to leave the section's total
    // negative, so that a caller can still tell the failure from a valid weight.
    s.GetSerranda(2)->TotaleLamiere = -999;
    EXPECT_LT(s.CalcLamierati(), 0);
}

TEST_F(RecuperatoreDisegno, TheBillOfMaterialsCarriesTheSectionsTypeAndPosition) {
    RecuperatoreLungo& s = Unita(23);
    o_->TestMode = false;
    o_->DistintaBase.clear();
    // Both banks get an element below, but only FiltroRec is flagged as fitted. The three expected
    // entries are that bank, damper 1 and damper 2, in this order since they are checked by index;
    // damper 3 is given no element.
    s.ConFiltroRec = true;
    s.ConFiltroRecEsp = false;
    elemdistbase e;
    s.GetSerranda(1)->DistintaBase.push_back(e);
    s.GetSerranda(2)->DistintaBase.push_back(e);
    s.FiltroRec.DistintaBase.push_back(e);
    s.FiltroRecEsp.DistintaBase.push_back(e);
    s.AddDistBaseUnita();
    ASSERT_EQ(o_->DistintaBase.size(), 3u) << "the fitted bank and the two dampers with elements";
    EXPECT_EQ(o_->DistintaBase[0].posizione, s.Posizione) << "the bank takes the section's position";
    EXPECT_EQ(o_->DistintaBase[0].tipoSezione, s.FiltroRec.IdSezione) << "and keeps its own type";
    EXPECT_EQ(o_->DistintaBase[1].tipoSezione, 23) << "damper 1's element carries the section's type";
    EXPECT_EQ(o_->DistintaBase[2].tipoSezione, 23);
    // The section's type goes onto the elements that reach the unit's list, not onto the dampers.
    // Their own types are read after the call to show that they are still 27 and 30.
    EXPECT_EQ(s.GetSerranda(1)->IdSezione, 27) << "the damper keeps its own type";
    EXPECT_EQ(s.GetSerranda(2)->IdSezione, 30);
}

// The symbol of each layout with the damper, grille and joint pictures, and
// with the installation fixing the dampers (then only the section's own
// picture shows).
TEST_F(RecuperatoreDisegno, TheSymbolShowsTheDamperPicturesUnlessTheInstallationFixesThem) {
    // Options 91 = 242 and 92 = 244 fit a grille and a joint to dampers 1 and 3, so there are
    // pictures to lay over the symbol. With accessori false, the qualified call bypasses the
    // override and runs the base class's drawing, which gives the reference image.
    const auto disegna = [&](bool verticale, bool impostata, bool accessori) {
        RecuperatoreLungo& s = Unita(22, 1200, verticale);
        for (int n : {1, 3}) {
            Opzione(*s.GetSerranda(n), 91, 242);
            Opzione(*s.GetSerranda(n), 92, 244);
        }
        s.MacchinaImpostata = impostata;
        EXPECT_TRUE(s.CaricaImmagine(QStringLiteral("stat1.emf")));
        // Size, fill and drawing position are the same in each run. The images are compared pixel
        // by pixel, so a difference between them can only come from the arguments of the lambda.
        QImage img(700, 420, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        if (accessori)
            s.DrawSimbolo(&dc, 250, 120, 0, 320, true);
        else
            s.CBaseSect::DrawSimbolo(&dc, 250, 120, 0, 320, true);
        // The painter has to be finished before the image is handed back, because QPainter must
        // not be active on an image that is moved or destroyed.
        painter.end();
        return img;
    };
    for (bool verticale : {false, true}) {
        SCOPED_TRACE(verticale);
        const QImage con = disegna(verticale, false, true);
        const QImage solo = disegna(verticale, false, false);
        EXPECT_NE(con, solo) << "the damper pictures show";
        EXPECT_EQ(disegna(verticale, true, true), solo) << "none with the installation's dampers";
        const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!cartella.isEmpty()) {
            QDir().mkpath(cartella);
            con.save(QDir(cartella).filePath(
                QStringLiteral("recovery_symbol_%1.png").arg(verticale ? "stacked" : "horizontal")));
        }
    }
}

// The module drawing of each layout as the production drawing shows it, for
// looking at (written only when ZAN_SCREENSHOTS names a folder).
TEST_F(RecuperatoreDisegno, ModuleDrawingPictures) {
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (cartella.isEmpty()) GTEST_SKIP() << "ZAN_SCREENSHOTS not set";
    QDir().mkpath(cartella);
    for (bool verticale : {false, true}) {
        RecuperatoreLungo& s = Unita(verticale ? 23 : 22, 1200, verticale);
        std::vector<infoPannelliSezione> moduli{Modulo(s, 0, 0)};
        ValoriDisegnoRecupero v;
        ASSERT_TRUE(DisegnaSerrandeModulo(s, &moduli[0], v));
        const double P = o_->GetProfiloSerieUnita();
        // The module outline is longer than the section by one profile at each end. Its other side
        // is the unit's width in view 4, the plan, and the section's height in view 1.
        const double L = s.Lunghezza + 2 * P, H = s.GetAltezza(), W = o_->GetBaseConPareti(s.Posizione);
        for (short vista : {1, 4}) {
            // Each view gets a fresh copy; otherwise the outline added for view 1 would still be
            // in the record when view 4 is drawn.
            std::vector<infoPannelliSezione> copia = moduli;
            copia[0].OggettiCad.AddRettangolo(vista == 4 ? W : H, 0, 0, L, vista, 0, 0,
                                              QStringLiteral("MODULO"), -1);
            const CadDrawing d = DisegnaVistaModuli(copia, vista);
            EXPECT_TRUE(SaveCadPng(d,
                                   QDir(cartella).filePath(QStringLiteral("recovery_module_%1_view%2.png")
                                                               .arg(verticale ? "stacked" : "side")
                                                               .arg(vista)),
                                   QSize(1200, 800)));
        }
    }
}

} // namespace

namespace {

TEST_F(RecuperatoreDisegno, TheAccessoriesInFrontOfADamperMoveItsDimensionsBack) {
    // spostamento is how far R[0] must move back. -1 marks the case in which it stays and no
    // dimensions are drawn, while 0 means that it stays but the dimension lines are still drawn.
    struct Caso {
        const char* nome;
        int serranda, vista;
        std::vector<std::pair<int, int>> opzioni, opzioni1; // of the damper, of damper 1
        bool verticale;
        double spostamento;
    };
    // Shifts add up: a joint gives 160 and a grille 70, so both together give 230 and R[0] goes
    // from 1000 to 770. A joint on damper 1 alone also moves damper 3 by 160. For the
    // recirculation damper of a stacked unit, the joint counts in the elevation but not in the
    // plan.
    const Caso casi[] = {
        {"damper 1 itself: nothing", 1, 1, {{92, 244}}, {}, false, -1},
        {"a joint", 3, 1, {{92, 244}}, {}, false, 160},
        {"damper 1's joint counts for damper 3", 3, 1, {}, {{92, 244}}, false, 160},
        {"a grille", 3, 1, {{91, 242}}, {}, false, 70},
        {"a joint and a grille", 3, 1, {{92, 244}, {91, 242}}, {}, false, 230},
        {"a hood", 3, 1, {{25010, 25011}}, {}, false, 200},
        {"a damper depth", 3, 1, {{25000, 25001}}, {}, false, 140},
        {"nothing in front", 3, 1, {}, {}, false, 0},
        {"recirculation damper in the plan of a stacked unit", 2, 4, {{92, 244}}, {}, true, 0},
        {"recirculation damper in the elevation of a stacked unit", 2, 1, {{92, 244}}, {}, true, 160},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(23, 1200, c.verticale);
        CSerrandeSect* d = s.GetSerranda(c.serranda);
        for (const auto& [k, v] : c.opzioni)
            Opzione(*d, k, v);
        for (const auto& [k, v] : c.opzioni1)
            Opzione(*s.GetSerranda(1), k, v);
        // The record is new and the module drawing is not run on it, so the objects found in it
        // afterwards come from PosizioneAccessori.
        infoPannelliSezione m = Modulo(s, 0);
        std::array<double, 4> R{1000, 1400, 100, 500};
        s.PosizioneAccessori(R, c.vista, d, &m, 1);
        if (c.spostamento < 0) {
            EXPECT_EQ(R[0], 1000);
            EXPECT_TRUE(m.OggettiCad.empty()) << "no dimensions for damper 1";
            continue;
        }
        EXPECT_EQ(R[0], 1000 - c.spostamento);
        EXPECT_FALSE(m.OggettiCad.empty()) << "the damper's dimension lines";
    }
}

TEST_F(RecuperatoreDisegno, Damper1sPlanOfAStackedUnitMovesToTheOtherLine) {
    struct Caso {
        const char* nome;
        int serranda, vista, tipo;
        bool verticale, vano;
        bool sposta;
    };
    // The move needs four things at once: damper 1, view 4, kind 2 and a stacked unit. The last
    // four cases each drop one of them, and their rectangle must stay where BuildSviluppoPannello
    // puts it.
    const Caso casi[] = {
        {"damper 1, plan, stacked", 1, 4, 2, true, false, true},
        {"with the technical compartment on its side", 1, 4, 2, true, true, true},
        {"side by side", 1, 4, 2, false, false, false},
        {"elevation", 1, 1, 2, true, false, false},
        {"other kind", 1, 4, 1, true, false, false},
        {"damper 3", 3, 4, 2, true, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(22, 1200, c.verticale);
        COffer& o = *o_;
        o.VanoTecnico = c.vano ? 1 : 0;
        o.latoattacchi = 0;
        std::array<double, 4> R{0, 600, 0, 0};
        s.SpostaDisegnoSerranda(s.GetSerranda(c.serranda), c.vista, R, c.tipo, 0);
        // The reference starts from the same rectangle and goes through BuildSviluppoPannello
        // alone, so what separates R from base is the move itself. It must show equally in entries
        // 2 and 3, which keeps the size unchanged.
        std::array<double, 4> base{0, 600, 0, 0};
        s.BuildSviluppoPannello(s.GetSerranda(c.serranda), c.vista, base, c.tipo, 0, s.Posizione);
        double dy = 0;
        if (c.sposta) {
            // The way to the other line is the line spacing, the outer width and one profile on
            // either side. A technical compartment on that side adds its own offset on top.
            dy = o.InterlineaPianta + o.GetBaseEsterna(99) + 2 * o.GetProfiloSerie(-1);
            if (c.vano) dy += o.GetOffsetVanoTecnico();
        }
        EXPECT_DOUBLE_EQ(R[2], base[2] + dy);
        EXPECT_DOUBLE_EQ(R[3], base[3] + dy);
    }
}

} // namespace

namespace {

// The wheel's filter banks over its symbol, as the rotary kind draws them
// after the dampers: on both sides, in both orientations (for looking at).
TEST_F(RecuperatoreDisegno, TheFilterBanksOverTheSymbol) {
    for (bool verticale : {false, true}) {
        SCOPED_TRACE(verticale);
        RecuperatoreLungo& s = Unita(23, 1200, verticale);
        ASSERT_TRUE(s.CaricaImmagine(QStringLiteral("rotativo.emf")));
        QImage img(700, 420, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        s.DrawSimbolo(&dc, 250, 120, 0, 320, true);
        // copy() takes a deep copy, so the painting that goes on in img cannot change it. It is
        // taken after the symbol and its dampers are drawn, so a later difference comes from the
        // filter banks.
        const QImage senza = img.copy();
        const QRect q = s.RettSimbolo;
        // Side number and damper belong together: 1 goes with damper 1, and 0 with damper 3.
        for (int lato : {0, 1})
            s.DisegnaFiltri(&dc, q.left(), q.top(), q.right(), q.bottom(), s.GetSerranda(lato == 1 ? 1 : 3),
                            false, verticale, lato);
        painter.end();
        EXPECT_NE(img, senza) << "the banks show";
        const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!cartella.isEmpty())
            img.save(QDir(cartella).filePath(
                QStringLiteral("recovery_filters_%1.png").arg(verticale ? "stacked" : "side")));
    }
}

} // namespace
