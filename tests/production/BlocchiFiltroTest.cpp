// The filter cells' blocks: each catalogue name drawn to its kind's depth and
// the face size its view shows, and every block a drawing record of the
// scenarios names found in the library or drawn from its name.
#include "production/BlocchiFiltro.h"
#include "production/BlocchiVentilatore.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"

#include "offer/Offer.h"
#include "platform/cad/CadDrawing.h"
#include "tests/production/DrawingScenarios.h"

#include <gtest/gtest.h>
#include <set>

using namespace zan;

TEST(BlocchiFiltro, EachCellNameIsDrawnToItsDepthAndTheSizeOfItsView) {
    // Each row gives depth first, then face. The suffix picks the face from the name's two
    // numbers: _L takes the first and _P the second, so FP287X592_L is 48 by 287 and FP287X592_P
    // is 48 by 592. The depth follows the letters alone: FPS must give 98 and not the 48 of FP.
    // The row with a small x checks that either case separates the numbers.
    const struct {
        const char* nome;
        double larghezza, altezza; // along the unit, across it
    } casi[] = {
        {"FP287X592_L", 48, 287},     {"FP287X592_P", 48, 592},   {"FPS592X592_L", 98, 592},
        {"FT592X287_L", 600, 592},    {"FT592x287_P", 600, 287},  {"FR490X592_P", 292, 592},
        {"FA610X305_L", 292, 610},    {"FCA592X287_L", 450, 592}, {"FROT1100X900_L", 300, 1100},
        {"FROT1100X900_P", 300, 900},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CadDrawing d;
        const QString nome = QString::fromLatin1(c.nome);
        ASSERT_TRUE(DefinisciBloccoFiltro(d, nome));
        const auto e = d.BlockExtents(nome);
        ASSERT_TRUE(e);
        EXPECT_NEAR(e->width(), c.larghezza, 1e-9);
        EXPECT_NEAR(e->height(), c.altezza, 1e-9);
    }
    // Refused in turn: no view suffix, a zero size, two prefixes outside the known kinds, a name
    // without sizes, and a suffix other than _L or _P.
    for (const char* nome :
         {"FP592X592", "FP0X592_L", "FQ592X592_L", "TF610X610_L", "Aletta", "FP592X592_Q"}) {
        CadDrawing d;
        EXPECT_FALSE(DefinisciBloccoFiltro(d, QString::fromLatin1(nome))) << nome;
    }
}

namespace {
class BlocchiScenari : public zantest::DrawingFixture {};
} // namespace

TEST_F(BlocchiScenari, EveryBlockTheRecordsNameIsInTheLibraryOrDrawnFromItsName) {
    // A set, so a block used by many records is reported once, and all scenarios run before the
    // test fails.
    std::set<QString> mancanti;
    size_t voci = 0;
    for (const zantest::ScenarioDisegno& sc : zantest::ScenariDisegno()) {
        SCOPED_TRACE(sc.nome);
        COffer o;
        ASSERT_TRUE(sc.componi(o));
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        CadDrawing d;
        CaricaLibreriaBlocchi(d);
        for (const infoPannelliSezione& m : o.Moduli)
            for (const infoDwg& e : m.Disegni) {
                ++voci;
                // The order matters: the library's block wins, and a name is drawn only when the
                // drawing lacks it. A filter block drawn for one record is then found by
                // BlockExtents for the next.
                if (d.BlockExtents(e.blocco) || DefinisciBloccoVentilatore(d, e.blocco) ||
                    DefinisciBloccoFiltro(d, e.blocco))
                    continue;
                mancanti.insert(e.blocco);
            }
    }
    // Without this, scenarios that produced no records at all would pass with an empty set.
    EXPECT_GT(voci, 0u);
    QStringList nomi(mancanti.begin(), mancanti.end());
    EXPECT_TRUE(mancanti.empty()) << nomi.join(QLatin1Char(' ')).toStdString();
}
