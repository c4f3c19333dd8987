// The reporter of the component's codes: one table of codes through the
// rules of each caller, the box through the notifier, silence in test mode,
// and the texts the language databases hold for them.
#include "components/coilcalc/CoilErrors.h"
#include "components/coilcalc/CoilBlocks.h"

#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zan::coilcalc;

namespace {

QString Segnaposto(int id) {
    return QStringLiteral("T%1").arg(id);
}

const QString kVelocita = QStringLiteral(". \n MIN=0.2 m/s MAX=3.0 m/s");

} // namespace

TEST(CoilErrorReporter, EachCallersRules) {
    struct Case {
        const char* caller;
        RegoleErrori regole;
        int codice;
        QString testo; // empty: nothing shown
    };
    const QString prefisso = QStringLiteral("T10237 T13030 : ");
    const Case cases[] = {
        // the water coil (W, V)
        {"W", RegoleBatteriaAcqua(), -99, "T1140000"},
        {"W", RegoleBatteriaAcqua(), 150, "T1140660"}, // as a kept alternative reports it
        {"W", RegoleBatteriaAcqua(), 15000, "T47415"},
        {"W", RegoleBatteriaAcqua(), 2008, "T47430"},
        {"W", RegoleBatteriaAcqua(), 11410, "T1141080"},
        {"W", RegoleBatteriaAcqua(), 41100, "T1141270"},
        {"W", RegoleBatteriaAcqua(), 11490, "T47400"}, // the pair's row only
        {"W", RegoleBatteriaAcqua(), 1001, "T47410"},
        {"W", RegoleBatteriaAcqua(), 3001, "T47440"},
        {"W", RegoleBatteriaAcqua(), 4001, "T47450"},
        {"W", RegoleBatteriaAcqua(), 5001, "T47420"},
        {"W", RegoleBatteriaAcqua(), 6001, "T47460"},
        {"W", RegoleBatteriaAcqua(), 7050, "T47440" + kVelocita},
        {"W", RegoleBatteriaAcqua(), 8000, ""},
        {"W", RegoleBatteriaAcqua(), 8999, ""},
        {"W", RegoleBatteriaAcqua(), 11999, "T47400"},
        {"W", RegoleBatteriaAcqua(), 0, "T47400"},
        {"W", RegoleBatteriaAcqua(), -1, "T47400"},
        {"W", RegoleBatteriaAcqua(), 200, "T47400"},
        // the steam coil (S): code 200 is silent too
        {"S", RegoleBatteriaVapore(), 200, ""},
        {"S", RegoleBatteriaVapore(), 101, "T47400"},
        {"S", RegoleBatteriaVapore(), 8500, ""},
        {"S", RegoleBatteriaVapore(), 11300, "T1140920"},
        // the evaporator (E)
        {"E", RegoleEvaporatore(), 11350, "T1140970"},
        {"E", RegoleEvaporatore(), 8001, ""},
        {"E", RegoleEvaporatore(), 15000, "T47415"},
        // the check page (C): categories only, its own category 11, the prefix
        {"C", RegolePaginaVerifica(), -99, prefisso + "T47400"},
        {"C", RegolePaginaVerifica(), 11410, prefisso + "T155360"},
        {"C", RegolePaginaVerifica(), 15000, prefisso + "T47415"},
        {"C", RegolePaginaVerifica(), 7000, prefisso + "T47440" + kVelocita},
        {"C", RegolePaginaVerifica(), 2008, prefisso + "T47430"},
        {"C", RegolePaginaVerifica(), 8000, ""},
        // the pair of maker 1 with the catalogue: 66 rows, no category 11 of its own
        {"pair", RegoleCoppia(1, 1), 11490, "T1141290"},
        {"pair", RegoleCoppia(1, 1), 41100, "T1141270"},
        {"pair", RegoleCoppia(1, 1), 11000, "T1140810"},
        {"pair", RegoleCoppia(1, 1), 11999, "T47400"},
        {"pair", RegoleCoppia(1, 1), 8000, ""},
        // ... without the catalogue: categories, category 11 its own text
        {"pair without catalogue", RegoleCoppia(1, 0), 11490, "T167170"},
        {"pair without catalogue", RegoleCoppia(1, 0), 41100, "T47400"},
        {"pair without catalogue", RegoleCoppia(1, 0), 15000, "T47415"},
        {"pair without catalogue", RegoleCoppia(1, 0), 8000, ""},
        // ... of another maker: always the same words
        {"pair of maker 2", RegoleCoppia(2, 1), 11490, "UNKNOWN ERROR"},
        {"pair of maker 2", RegoleCoppia(2, 1), 8000, "UNKNOWN ERROR"},
    };
    for (const Case& c : cases) {
        const MessaggioErrore m = MessaggioDelCodice(c.codice, c.regole, Segnaposto);
        EXPECT_EQ(m.mostrato, !c.testo.isEmpty()) << c.caller << " " << c.codice;
        EXPECT_EQ(m.testo, c.testo) << c.caller << " " << c.codice;
    }
}

TEST(CoilErrorReporter, ShowsThroughTheNotifierExceptInTestMode) {
    ScopedRecordingNotifier rec;
    EXPECT_FALSE(MostraErroreCalcolo(11410, RegoleBatteriaAcqua(), true, Segnaposto));
    EXPECT_FALSE(MostraErroreCalcolo(8100, RegoleBatteriaAcqua(), false, Segnaposto));
    EXPECT_FALSE(MostraErroreCalcolo(200, RegoleBatteriaVapore(), false, Segnaposto));
    EXPECT_TRUE(rec->messages().empty());
    EXPECT_TRUE(MostraErroreCalcolo(11410, RegoleBatteriaAcqua(), false, Segnaposto));
    ASSERT_EQ(rec->messages().size(), 1u);
    const Message m = rec->messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("T1141080"));
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::Warning);
}

TEST(CoilErrorReporter, EveryCodeHasItsTextInBothLanguages) {
    // The texts the reporter shows, in the screen tables of both language
    // databases.
    QList<int> ids{kTestoAltraCategoria, kTestoCategoria1, kTestoCategoria2, kTestoCategoria3,
                   kTestoCategoria4,     kTestoCategoria5, kTestoCategoria6, kTestoCategoria15};
    for (const RigaCodice& r : TabellaCodici())
        ids << r.testo;
    text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi/")));
    for (int database : {0, CLanguage::kEditionDatabase}) {
        QSet<QString> inglesi;
        for (const char* lingua : {"Italiano", "English"}) {
            CLanguage testi;
            ASSERT_TRUE(testi.Open(QString::fromLatin1(lingua), database)) << lingua;
            for (int id : ids) {
                const QString t = testi.TextOr(id, QString());
                EXPECT_FALSE(t.isEmpty()) << lingua << " " << id << " database " << database;
                if (QLatin1String(lingua) == QLatin1String("English")) inglesi.insert(t);
            }
        }
        // Each code names its own cause.
        EXPECT_EQ(inglesi.size(), ids.size()) << database;
    }
}
