// Section predicates, TMTABLE and the evaluator's behaviour without a section.
#include "FormulaFakes.h"
#include "airprops/formula/FormulaParser.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace zan;
namespace demo = zantest::demo;

// Lower deck: 1 cooling coil, 2 panel filter, 3 fan, 4 empty plenum, 5 mixing box;
// upper deck: 6 steam humidifier, 7 inspection section.
class FormulaSections : public ::testing::Test {
protected:
    void SetUp() override {
        FakeSection& coil = unit.add(SezBatteriaFredda);
        coil.nranghi = 6;
        coil.divisione[1] = 2;
        FakeSection& filter = unit.add(SezFiltroCella);
        filter.porta = true;
        filter.portaRichiesta = true;
        filter.divisione[0] = 1;
        unit.add(SezVentilatore);
        unit.add(SezPlenumVuoto).divisione[0] = 1;
        unit.add(SezCameraMiscela).option26 = demo::kValSerrandaTesta; // a mixing box that is no plenum
        unit.add(SezUmidifVapore, true).portaRichiesta = false;
        unit.add(SezIspezione, true).porta = true;
    }
    double eval(int position, const char* formula) {
        parser.SetSection(&unit.sections[std::size_t(position - 1)]);
        return parser.Calculation(QString::fromUtf8(formula));
    }

    FakeOffer unit;
    CFormulaParser parser;
};

TEST_F(FormulaSections, Predicates) {
    struct Case {
        int position;
        const char* formula;
        double value;
    };
    const Case cases[] = {
        {1, "ISBATTERIA(1)", 0}, // the filter follows
        {2, "ISBATTERIA(2)", 1}, // the coil precedes
        {2, "ISBATTERIA(-2)", 0},
        {2, "ISBATTERIA(-1)", 1}, // |v| = 1 asks the following fan: not r
        {2, "IF(ISBATTERIA(2);10;20)", 10},
        {1, "IF(ISBATTERIA(1);10;20)", 20},
        {2, "ISTRATTAMENTO(2)", 1},
        {2, "ISTRATTAMENTO(-2)", 0},
        {7, "ISTRATTAMENTO(2)", 1}, // a humidifier precedes
        {7, "ISBATTERIA(2)", 0},    // and it is no coil
        // v = 0 asks the preceding section; ISBATTERIA and ISPLENUM negate for
        // every v that is not above 0, the others only below 0.
        {2, "ISBATTERIA(0)", 0},
        {2, "ISTRATTAMENTO(0)", 1},
        {3, "ISFILTER(0)", 1},
        {5, "ISPLENUM(0)", 0}, // the preceding plenum, negated
        {1, "ISFILTER(1)", 1},
        {1, "ISFILTER(-1)", 0},
        {3, "ISFILTER(2)", 1},
        {3, "ISPLENUM(1)", 1}, // the empty plenum follows the fan
        {3, "ISPLENUM(-1)", 0},
        {4, "ISPLENUM(1)", 0}, // the mixing box with its damper at the front
        {1, "ISPEZ(0)", 0},
        {2, "ISPEZ(0)", 1},
        {1, "ISPEZ(1)", 1},  // the filter has a door
        {3, "ISPEZ(-5)", 1}, // preceding(1) whatever the size
        {5, "ISPEZ(1)", -1}, // the last on its deck
        {1, "TIPOSECT(1)", SezFiltroCella},
        {1, "TIPOSECT(3)", SezPlenumVuoto},
        {2, "TIPOSECT(0)", SezBatteriaFredda},
        {5, "TIPOSECT(1)", -1},           // the last section of a deck
        {6, "TIPOSECT(1)", SezIspezione}, // upper deck
        {6, "TIPOSECT(-1)", -1},
        {1, "ISISPEZIONE(1)", 1},
        {3, "ISISPEZIONE(2)", 1},
        {3, "ISISPEZIONE(-2)", 0},
        {1, "ISISPEZIONE(3)", 0}, // no neighbour for other values
        {1, "ISOMEGA(1)", 1},     // filter, upstream side
        {3, "ISOMEGA(-1)", 0},    // |v| = 1: the following plenum, side 1: r = 1
        {3, "ISOMEGA(2)", 0},     // the preceding filter, side 2: no division
        {1, "ISOMEGA(-1)", 0},    // the filter's upstream side (1), not its side 2
        {2, "ISOMEGA(2)", 1},     // coil, side 2: r = 2 -> min(1, 2)
        {2, "ISOMEGA(0)", 2},
        {1, "ISOMEGA(-3)", 1},   // no neighbour: no division
        {1, "RANGHIBATT(0)", 0}, // entry after the coil is the filter
        {2, "RANGHIBATT(-1)", 6},
        {4, "RANGHIBATT(-3)", 6},
        {2, "RANGHIBATT(1)", 0},
        {1, "ISBATTERIA(1)+TIPOSECT(1)*2", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        SCOPED_TRACE(c.position);
        EXPECT_EQ(eval(c.position, c.formula), c.value);
        EXPECT_FALSE(parser.HasDiagnostics());
    }
}

TEST_F(FormulaSections, ReversedFlowSwapsTheNeighbours) {
    unit.sections[2].inverso = true;         // the fan
    EXPECT_EQ(eval(3, "ISPLENUM(1)"), 0);    // now asks the preceding filter
    EXPECT_EQ(eval(3, "ISPLENUM(2)"), 1);    // and the following plenum for |v| != 1
    EXPECT_EQ(eval(3, "ISISPEZIONE(1)"), 1); // preceding filter needs a door
    EXPECT_EQ(eval(3, "ISISPEZIONE(2)"), 0); // following plenum does not
}

TEST_F(FormulaSections, PrefixOfISPEZIONEIsISPEZ) {
    quint16 pos = 0;
    QString text;
    parser.SetSection(&unit.sections[1]);
    // ISPEZ of an empty primary (the section itself, with its door), then IONE( stops the reading.
    EXPECT_EQ(parser.Calculation(u"ISPEZIONE(1)", pos, text), 1.0);
    EXPECT_EQ(pos, 6);
}

// The section kinds the predicates ask the unit about, at their borders.
TEST(FormulaSectionKinds, TypeLists) {
    struct Case {
        int type;
        int option26;
        bool coil, treatment, filter, plenum;
    };
    const int front = demo::kValSerrandaTesta; // the mixing box's damper at the front: no plenum
    const Case cases[] = {
        {SezBatteriaEvap, -1, true, true, false, true},
        {SezBatteriaCalda, -1, true, true, false, false},
        {SezBatteriaElettrica, -1, false, true, false, false}, // the electric heater is asked without its
                                                               // option
        {SezBatteriaRecupero, -1, true, true, false, false},
        {SezUmidifVapore, -1, false, true, false, false},
        {SezUmidifUgelli, -1, false, true, false, false},
        {SezSilenziatore, -1, false, false, false, false},
        {SezFiltroCarbone, -1, false, false, true, false},
        {SezFiltroAssoluto, -1, false, false, false, false},
        {SezFiltroRotativo, -1, false, false, true, false},
        {SezCameraMiscela, -1, false, false, false, true},
        {SezCameraMiscela, front, false, false, false, false},
        {SezCameraMiscela2, -1, false, false, false, true},
        {SezRecuperatoreStatico, -1, false, false, false, true},
        {SezPlenumVuoto, -1, false, false, false, true},
        {SezGiunzione, -1, false, false, false, false},
    };
    FakeOffer unit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FakeSection s;
        s.type = c.type;
        s.option26 = c.option26;
        EXPECT_EQ(unit.FormulaIsBatteria(&s), c.coil);
        EXPECT_EQ(unit.FormulaIsBatteriaOUmidificatore(&s), c.treatment);
        EXPECT_EQ(unit.FormulaIsFiltro(&s), c.filter);
        EXPECT_EQ(unit.FormulaIsPlenum(&s), c.plenum);
    }
    EXPECT_FALSE(unit.FormulaIsBatteria(nullptr));
    EXPECT_FALSE(unit.FormulaIsBatteriaOUmidificatore(nullptr));
    EXPECT_FALSE(unit.FormulaIsFiltro(nullptr));
    EXPECT_FALSE(unit.FormulaIsPlenum(nullptr));
}

TEST_F(FormulaSections, WithoutSectionThePredicatesGiveTheirNoNeighbourValues) {
    parser.SetSection(nullptr);
    struct Case {
        const char* formula;
        double value;
    };
    const Case cases[] = {{"ISBATTERIA(1)", 0}, {"ISBATTERIA(-1)", 1}, {"ISTRATTAMENTO(-1)", 1},
                          {"ISPEZ(0)", -1},     {"TIPOSECT(1)", -1},   {"ISISPEZIONE(1)", 0},
                          {"ISOMEGA(-1)", 1},   {"RANGHIBATT(0)", 0},  {"TMTABLE(H1;10;3)", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(parser.Calculation(QString::fromUtf8(c.formula)), c.value);
        ASSERT_TRUE(parser.HasDiagnostics());
        EXPECT_TRUE(parser.Diagnostics().front().message.startsWith(QLatin1String("no current section")));
        EXPECT_EQ(parser.LastErrorPosition(), 0);
    }
}

TEST_F(FormulaSections, ExceptionEndsTheEvaluation) {
    unit.sections[1].throwOnPorta = true;
    quint16 pos = 7;
    QString text;
    parser.SetSection(&unit.sections[1]);
    EXPECT_EQ(parser.Calculation(u"1+ISPEZ(0)", pos, text), 0.0);
    EXPECT_EQ(text, QStringLiteral("Error in Calculation() weil door table unreadable"));
    // The next evaluation starts clean.
    unit.sections[1].throwOnPorta = false;
    EXPECT_EQ(parser.Calculation(u"1+ISPEZ(0)", pos, text), 2.0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(FormulaSections, SectionMayEvaluateAFormulaDuringAnEvaluation) {
    // The coil works its row count out with a formula of its own, on the same evaluator.
    unit.sections[0].variable = [this](const QString&) {
        quint16 pos = 0;
        QString text;
        parser.SetSection(&unit.sections[0]);                     // as a section's own evaluation does
        const double inner = parser.Calculation(u"X", pos, text); // a fault of its own
        EXPECT_EQ(pos, 1);
        return inner + parser.Calculation(u"2*3+1");
    };
    parser.SetSection(&unit.sections[1]);
    quint16 pos = 9;
    QString text = QStringLiteral("stale");
    // RANGHIBATT asks the coil (7 rows); TIPOSECT still asks the filter's neighbour, the fan.
    EXPECT_EQ(parser.Calculation(u"1+RANGHIBATT(-1)*2+MAX(1;2)+TIPOSECT(1)", pos, text),
              17.0 + int(SezVentilatore));
    EXPECT_EQ(pos, 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(parser.HasDiagnostics());
    EXPECT_EQ(parser.GetSection(), &unit.sections[1]);
}

TEST_F(FormulaSections, BranchNotTakenAsksNoNeighbour) {
    unit.sections[1].throwOnPorta = true;
    parser.SetSection(&unit.sections[1]);
    EXPECT_EQ(parser.Calculation(u"IF(0;ISPEZ(0);5)"), 5.0);
    EXPECT_FALSE(parser.HasDiagnostics());
}

TEST_F(FormulaSections, TmTableInterpolatesTheComponentTimes) {
    // Curves as [TEMPI COMPONENTI] holds them; loaded from a database in FormulaTableTest.
    struct Source : IFormulaTableSource {
        QString CacheKey() const override { return QStringLiteral("mem"); }
        QString FindTable(const QString& n) override {
            return n.compare(QLatin1String("tempi componenti"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("TEMPI COMPONENTI")
                       : QString();
        }
        QStringList Columns(const QString&) override { return {}; }
        bool Select(const QString&, const std::vector<FormulaCell>&, int, std::vector<FormulaRow>* rows,
                    QString*) override {
            auto row = [](const char* code, int cc, double a, double b, double c, double d, double e,
                          double f) {
                return FormulaRow{FormulaCell::ofText(QString::fromLatin1(code)),
                                  FormulaCell::ofInteger(cc),
                                  FormulaCell::ofReal(a),
                                  FormulaCell::ofReal(b),
                                  FormulaCell::ofReal(c),
                                  FormulaCell::ofReal(d),
                                  FormulaCell::ofReal(e),
                                  FormulaCell::ofReal(f)};
            };
            *rows = {row("H40297", 3, 0, 10, 1000, 20, 2000, 40), row("H40297", 7, 0, 1, 10, 2, 10, 3),
                     row("FLAT", 1, 5, 7, 5, 7, 5, 7), row("", 3, 0, 50, 1, 50, 2, 50),
                     row("", 3, 0, 60, 1, 60, 2, 60)};
            (*rows)[3][0] = FormulaCell();                // a row without a code
            (*rows)[4][0] = FormulaCell::ofReal(40297.0); // a code stored as a number
            return true;
        }
    } source;
    CTempiComponenti tempi;
    ASSERT_TRUE(tempi.Load(source));
    unit.tempi = &tempi;
    struct Case {
        const char* formula;
        double value;
    };
    const Case cases[] = {
        {"TMTABLE(H40297;500;3)", 15},
        {"TMTABLE(H40297;(1000+500);3)", 30}, // the catalogue's bracketed argument
        {"TMTABLE(H40297;1500;3)", 30},
        {"TMTABLE(H40297;2500;3)*2", 80},
        {"TMTABLE(H40297;-1;3)", 10},
        {"TMTABLE( h40297 ;MAX(400;500);3)", 15},
        {"TMTABLE(H40297;10;7)", 2}, // VMED = VMAX: the time of that point
        {"TMTABLE(FLAT;5;1)", 7},
        {"TMTABLE(H40297;500;4)", 0}, // no such cost centre
        {"TMTABLE(NONE;500;3)", 0},
        {"TMTABLE(0;500;3)", 0}, // the row without a code answers for none
        {"TMTABLE(40297;500;3)", 60},
        {"1+TMTABLE(H40297;500;3.9)", 16}, // the cost centre is truncated
    };
    parser.SetSection(&unit.sections[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        quint16 pos = 0;
        QString text;
        EXPECT_DOUBLE_EQ(parser.Calculation(QString::fromUtf8(c.formula), pos, text), c.value);
        EXPECT_EQ(pos, 0);
    }
}

} // namespace
