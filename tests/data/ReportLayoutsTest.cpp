// The staged report layouts of the offer: each loads in both product lines'
// folders, holds only the field codes the report knows (offer fields that
// exist, print texts the language database has), and its rows fit the
// pages the report counts.
#include "platform/db/Database.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/LayoutFile.h"
#include "tests/data/DataTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace zan;

namespace {

const QStringList kLayouts = {
    "FoglioStampa.ogl",   "FoglioStampa1.ogl",        "FoglioStampa2.ogl",  "SezioneModulo.ogl",
    "repFoot.ogl",        "repFootEurovent.ogl",      "glossario.ogl",      "EcoUVB.ogl",
    "EcoUVU.ogl",         "ElencoModuliMacchina.ogl", "diagramma.ogl",      "DWG.ogl",
    "RiepPrezziHead.ogl", "riepprezzi.ogl",           "RiepPrezziFoot.ogl", "RiepPrezziFoot1.ogl",
    "empty.ogl"};

// The offer's field codes ("/v").
const std::set<int>& campi() {
    static const std::set<int> c = [] {
        std::set<int> s{1,      2,      3,      4,     5,    6,      7,    8,    24,   26,   27,     28,
                        77,     78,     811,    9101,  9102, 200210, 9,    10,   11,   12,   13,     14,
                        15,     16,     151,    555,   567,  568,    1000, 1001, 1002, 1003, 91110,  91180,
                        91190,  17,     18,     19,    20,   21,     22,   23,   25,   331,  34,     296,
                        297,    298,    299,    300,   318,  322,    323,  522,  523,  524,  525,    566,
                        5700,   5710,   1119,   1120,  2980, 2991,   5221, 30,   3001, 31,   3101,   29,
                        32,     33,     511,    510,   291,  518,    519,  520,  521,  5180, 512,    513,
                        514,    515,    516,    517,   5150, 5160,   332,  9110, 9128, 9129, 911111, 911112,
                        911115, 911116, 911117, 17080, 575,  576,    577};
        for (int i = 569; i <= 574; ++i)
            s.insert(i);
        for (int i = 301; i <= 317; ++i)
            s.insert(i);
        for (int i = 200; i <= 229; ++i)
            s.insert(i);
        for (int i = 431; i <= 438; ++i)
            s.insert(i);
        for (int i = 339; i <= 375; ++i)
            s.insert(i);
        for (int i = 130; i <= 137; ++i)
            s.insert(i);
        for (int i = 100; i <= 117; ++i)
            s.insert(i);
        for (int i = 9103; i <= 9109; ++i)
            s.insert(i);
        for (int i = 9112; i <= 9125; ++i)
            s.insert(i);
        for (int i = 9200; i <= 9214; ++i)
            s.insert(i);
        for (int i = 5711; i <= 5717; ++i)
            s.insert(i);
        return s;
    }();
    return c;
}

// The text of a print text in a language table of the staged database.
QString testo(const db::Database& lingua, const QString& tabella, int id) {
    db::Statement st =
        lingua.prepare(QStringLiteral("SELECT DESCR FROM \"%1\" WHERE IDDESCR = ?").arg(tabella));
    if (!st.isValid() || !st.bind(1, id) || !st.next()) return {};
    return st.toText(1);
}

// The height a report page gives its rows: the paper less the default
// margins and the three rows of the page footer.
int altezzaPagina() {
    return grid::PageFormat{}.pageSize(QPageLayout::Portrait).height() - 40 - 40 - 3 * 16;
}

int altezza(const grid::GridParam& g) {
    int h = 0;
    for (int r = 1; r <= g.rowCount(); ++r)
        h += g.rowHeight(r);
    return h;
}

} // namespace

TEST(ReportLayouts, EveryLayoutLoadsAndHoldsOnlyKnownCodes) {
    const QRegularExpression codice(QStringLiteral("/(.)(\\d*)"));
    const QString marcatori = QStringLiteral("ienvdbMKYwZ");
    for (const char* edizione : {"language.mdb", "language-Jov.mdb"}) {
        db::Database lingua;
        ASSERT_TRUE(lingua.open(datatest::archive(QLatin1String(edizione)), db::Access::ReadOnly));
        for (const QString& folder : {QStringLiteral("rpt/"), QStringLiteral("rpt/Jov/")}) {
            for (const QString& name : kLayouts) {
                SCOPED_TRACE(QString(folder + name).toStdString());
                const auto layout = grid::LoadLayoutFile(zantest::stage(folder + name));
                ASSERT_TRUE(layout) << layout.error.toStdString();
                const grid::GridParam& g = *layout.param;
                for (int r = 1; r <= g.rowCount(); ++r)
                    for (int c = 1; c <= g.colCount(); ++c) {
                        const QString v = g.value(r, c);
                        for (auto it = codice.globalMatch(v); it.hasNext();) {
                            const auto m = it.next();
                            const QString k = m.captured(1);
                            ASSERT_TRUE(marcatori.contains(k))
                                << "cell " << r << "," << c << ": " << v.toStdString();
                            if (k == QLatin1String("v")) {
                                EXPECT_TRUE(campi().count(m.captured(2).toInt()))
                                    << "cell " << r << "," << c << ": " << v.toStdString();
                            }
                            if (k == QLatin1String("d")) {
                                for (const char* tabella : {"Italiano", "English"})
                                    EXPECT_FALSE(testo(lingua, QLatin1String(tabella), m.captured(2).toInt())
                                                     .isEmpty())
                                        << tabella << " lacks the text of cell " << r << "," << c << ": "
                                        << v.toStdString();
                            }
                        }
                    }
            }
        }
    }
}

TEST(ReportLayouts, RowsFitThePagesTheReportCounts) {
    const int pagina = altezzaPagina();
    auto carica = [](const QString& name) {
        auto l = grid::LoadLayoutFile(zantest::stage(QStringLiteral("rpt/") + name));
        EXPECT_TRUE(l) << name.toStdString();
        return l;
    };
    // 53 rows of sections' height (18.75 a row) fill a page: the layouts
    // appended among them keep to that on average.
    for (const char* name : {"SezioneModulo.ogl", "repFoot.ogl", "repFootEurovent.ogl", "glossario.ogl",
                             "EcoUVB.ogl", "EcoUVU.ogl", "ElencoModuliMacchina.ogl"}) {
        const auto l = carica(QLatin1String(name));
        ASSERT_TRUE(l);
        EXPECT_LE(altezza(*l.param) * 53, pagina * l.param->rowCount()) << name;
    }
    // The first cover fills the first page alone, below the report's first
    // row too, so the next one's heading (below its spacer row) starts the second.
    const auto empty = carica(QStringLiteral("empty.ogl"));
    const auto cover = carica(QStringLiteral("FoglioStampa.ogl"));
    const auto cover2 = carica(QStringLiteral("FoglioStampa1.ogl"));
    ASSERT_TRUE(empty && cover && cover2);
    EXPECT_LE(empty.param->rowHeight(1) + altezza(*cover.param), pagina);
    EXPECT_GT(altezza(*cover.param) + cover2.param->rowHeight(1) + cover2.param->rowHeight(2), pagina);
    // The price summary padded to 55 rows and its last foot end one page.
    const auto foot1 = carica(QStringLiteral("RiepPrezziFoot1.ogl"));
    ASSERT_TRUE(foot1);
    int summary = 0;
    for (const char* name : {"RiepPrezziHead.ogl", "riepprezzi.ogl", "RiepPrezziFoot.ogl"}) {
        const auto l = carica(QLatin1String(name));
        ASSERT_TRUE(l);
        summary += altezza(*l.param) - l.param->rowCount() * empty.param->rowHeight(1);
    }
    EXPECT_LE(55 * empty.param->rowHeight(1) + std::max(summary, 0) + altezza(*foot1.param), pagina);
}

// The Ecodesign sheet of a unit with recovery: the by-pass row shows whether
// the plate has a by-pass (and the note beside it), not whether the unit has
// a recovery, which the recovery-system row already says.
TEST(ReportLayouts, TheEcodesignBypassRowShowsTheBypass) {
    for (const char* folder : {"rpt/", "rpt/Jov/"}) {
        const auto l =
            grid::LoadLayoutFile(zantest::stage(QLatin1String(folder) + QStringLiteral("EcoUVB.ogl")));
        ASSERT_TRUE(l) << folder;
        int riga = -1;
        for (int r = 0; r < l.param->rowCount(); ++r)
            if (l.param->value(r, 1) == QLatin1String("/d210540")) riga = r;
        ASSERT_GE(riga, 0) << folder;
        EXPECT_EQ(l.param->value(riga, 21), QLatin1String("/v9201")) << folder;
        EXPECT_EQ(l.param->value(riga, 31), QLatin1String("/v9202")) << folder;
    }
}
