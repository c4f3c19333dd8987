// The first maker's plates through the staged libostrel as a client: the
// figures hxsel prints for the same duty, outlets between the inlets, the
// energy balance of the two airs, and efficiency and drop against face
// velocity.
#include "components/hxselect/MotoreOstrel.h"
#include "tests/components/hxselect/HxFixture.h"

#include "airprops/gas/Gas.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

using namespace zan::hxselect;

namespace {

// Runs plate duties through one CHxSelect and holds the results against hxsel, against physics and
// against earlier runs. The fixture registers the library in a temporary registry; Select then
// runs a record and collects the numeric records and designations, on which the tests work by slot
// number. Hxsel writes the component's own library inputs to a duty file and reads the tool's
// table back, so both sides start from the same values. The last two tests need no library run:
// they check the designation text and the size table directly.
struct Selection {
    int n = 0;
    std::vector<OutputRecord> out;
    std::vector<QString> models;
};

// Results are numbered from 1, while the vectors start at 0. For a count of 0 or a negative code
// the loop doesn't run: n keeps the code and the vectors stay empty, so callers check n before
// they index.
Selection Select(CHxSelect& hx, const InputRecord& in) {
    Selection r;
    r.n = hx.SelectRec(in);
    for (int i = 1; i <= r.n; ++i) {
        OutputRecord o{};
        hx.GetRecResults(i, o);
        r.out.push_back(o);
        r.models.push_back(hx.RecModelInfo(i));
    }
    return r;
}

// hxsel select on the inputs the component puts: the rows as name -> value.
std::vector<QMap<QString, double>> Hxsel(const hxtest::TempRegistry& reg,
                                         const std::vector<OstrelInput>& inputs, QString& first) {
    QString text;
    for (const OstrelInput& i : inputs) {
        char buf[64];
        // 17 significant digits bring a double back unchanged when it is read as text, so rounding
        // in the duty file can't cause a difference in the figures compared later.
        std::snprintf(buf, sizeof buf, "%.17g", i.value);
        text += QString::fromStdString(i.name) + "=" + QString::fromLatin1(buf) + "\n";
    }
    const QString file = reg.folder() + "/duty.txt";
    zantest::writeAll(file, text.toUtf8());
    QProcess p;
    // No environment is set here: the tool inherits ZAN_CLASS_REGISTRY from the test process,
    // where the TempRegistry object holds it.
    p.start(zantest::tool("hxsel"), {"select", file});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::vector<QMap<QString, double>> rows;
    // The first line is the count and the second the column names. With fewer lines there is no
    // table, and the empty result fails the caller's comparison of row counts.
    if (lines.size() < 2) return rows;
    first = lines[0];
    const QStringList header = lines[1].split('\t');
    for (int k = 2; k < lines.size(); ++k) {
        const QStringList cells = lines[k].split('\t');
        QMap<QString, double> row;
        for (int c = 0; c < header.size() && c < cells.size(); ++c)
            row[header[c]] = cells[c].toDouble();
        rows.push_back(row);
    }
    return rows;
}

class HxPlates : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reg.registered()); }
    // Members are built in the order of declaration, so the registry is in place before hx is made
    // and outlives it. SetUp can only check the outcome afterwards.
    hxtest::TempRegistry reg;
    CHxSelect hx{hxtest::Settings()};
};

TEST_F(HxPlates, TheDutyGivesTheFiguresHxselPrints) {
    const InputRecord in = hxtest::WinterPlates();
    const Selection r = Select(hx, in);
    ASSERT_GT(r.n, 0) << hx.UltimoErrore().toStdString();
    QString first;
    // These are the inputs the component derives from the record, so the comparison covers how
    // results are carried into slots, not how the inputs were derived.
    const auto rows = Hxsel(reg, OstrelInputsSelezione(in, 0), first);
    EXPECT_EQ(first, QStringLiteral("count\t%1").arg(r.n));
    ASSERT_EQ(int(rows.size()), r.n);
    for (int i = 0; i < r.n; ++i) {
        const OutputRecord& o = r.out[std::size_t(i)];
        // The map is const, so a column name that the tool did not print reads as 0 instead of
        // being added.
        const auto& h = rows[std::size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(o[1], h["CodiceSerie"]);
        EXPECT_EQ(o[7], h["CodiceModello"]);
        EXPECT_EQ(o[8], h["CodicePasso"]);
        EXPECT_DOUBLE_EQ(o[2], h["DPaRinnovo"]);
        EXPECT_DOUBLE_EQ(o[9], h["DPaEspulsa"]);
        EXPECT_DOUBLE_EQ(o[3], h["TempRinnovoOut"]);
        EXPECT_DOUBLE_EQ(o[10], h["TempEspulsaOut"]);
        // The library's power is in kW and the record's in W.
        EXPECT_DOUBLE_EQ(o[15], h["Potenza"] * 1000);
        EXPECT_DOUBLE_EQ(o[21], h["Prezzo"]);
        EXPECT_DOUBLE_EQ(o[22], h["Rendimento"]);
        EXPECT_DOUBLE_EQ(o[20], h["LunghezzaTotale"]);
        EXPECT_DOUBLE_EQ(o[114], h["LunghezzaAlettata"]);
        EXPECT_DOUBLE_EQ(o[19], h["PesoTotale"]);
        EXPECT_GT(o[21], 0) << "the discounts are put: prices are real";
    }
    // The flows reach the library as the section's volume flows.
    for (const OstrelInput& i : OstrelInputsSelezione(in, 0)) {
        // The record holds 6020 for each side; divided by the density factor 1.204 that gives the
        // 5000 expected here.
        if (i.name == "PortataAriaRinnovo" || i.name == "PortataAriaEspulsa") {
            EXPECT_NEAR(i.value, 5000, 1e-9);
        }
    }
}

TEST_F(HxPlates, OutletsLieBetweenTheInletsAndTheAirsBalance) {
    InputRecord in = hxtest::WinterPlates();
    hxtest::AddSummerCheck(in);
    const Selection r = Select(hx, in);
    ASSERT_GT(r.n, 0);
    const CGas gas;
    const double bar = in[2];
    for (int i = 0; i < r.n; ++i) {
        const OutputRecord& o = r.out[std::size_t(i)];
        SCOPED_TRACE(r.models[std::size_t(i)].toStdString());
        // In winter the outdoor air enters at [7], -10 C, and the return air at [3], 22 C. Both
        // outlets, [3] and [10] of the result, must lie strictly between them, as heat only flows
        // from the warmer air to the colder.
        EXPECT_GT(o[3], in[7]);
        EXPECT_LT(o[3], in[3]);
        EXPECT_GT(o[10], in[7]);
        EXPECT_LT(o[10], in[3]);
        // The check season: the other season's outlets between its inlets.
        EXPECT_LT(o[44], in[41]);
        // In the check season the outdoor air at [41], 32 C, is the warmer one and the return air
        // at [44], 26 C, the colder, so the bounds change places.
        EXPECT_GT(o[44], in[44]);
        EXPECT_GT(o[46], in[44]);
        EXPECT_LT(o[46], in[41]);
        // Heat taken up by the outdoor air = heat given by the exhaust air
        // (its condensate included); both as the library's power. The
        // record's flows are mass flows (kg/h): volume times the density
        // of dry air at 20 C.
        const double xIn = gas.GetHumidityRatio(in[7], in[8], bar);
        // Humidity ratios are in g/kg here and in the result slots, while GetEnthalpy is given
        // kg/kg, hence each division by 1000 below.
        const double xOut = o[4];
        // Dividing by 3600 turns kg/h into kg/s: 6020 becomes about 1.672. No density is applied,
        // since the flow is already a mass flow.
        const double gained =
            in[5] / 3600 *
            (gas.GetEnthalpy(o[3], xOut / 1000, bar) - gas.GetEnthalpy(in[7], xIn / 1000, bar));
        const double xE = gas.GetHumidityRatio(in[3], in[4], bar);
        const double given =
            in[1] / 3600 *
            (gas.GetEnthalpy(in[3], xE / 1000, bar) - gas.GetEnthalpy(o[10], o[11] / 1000, bar));
        // The outlet humidities come back through the program's
        // psychrometrics, not the library's: a few percent apart.
        EXPECT_NEAR(gained / given, 1, 0.05) << gained << " W against " << given << " W";
        EXPECT_NEAR(o[15] / gained, 1, 0.03) << o[15] << " W against " << gained << " W";
        EXPECT_LT(o[5], in[8]) << "the warmed outdoor air is drier";
    }
}

TEST_F(HxPlates, EfficiencyFallsAndDropRisesWithFaceVelocity) {
    std::vector<Selection> runs;
    for (double flow : {3000.0, 4500.0, 6000.0}) {
        InputRecord in = hxtest::WinterPlates();
        // The loop's flow is a volume flow and the record wants it times the density. With a
        // factor of 1.204, 3000 becomes 3612 on both sides.
        in[1] = in[5] = flow * OstrelDensita(in[2]);
        in[16] = 1000; // no drop limit: the same packs qualify at every flow
        in[17] = 1;
        runs.push_back(Select(hx, in));
        ASSERT_GT(runs.back().n, 0);
    }
    int compared = 0;
    // Each run may offer other packs in another order, so results are paired by designation and
    // not by index. The first run's model leads, and its match from each later run is appended in
    // order of rising flow.
    for (std::size_t a = 0; a < runs[0].models.size(); ++a) {
        const QString& model = runs[0].models[a];
        std::vector<const OutputRecord*> same{&runs[0].out[a]};
        for (std::size_t k = 1; k < runs.size(); ++k) {
            for (std::size_t b = 0; b < runs[k].models.size(); ++b) {
                if (runs[k].models[b] == model) {
                    same.push_back(&runs[k].out[b]);
                    break;
                }
            }
        }
        // A pack that is absent from one of the runs has no complete series and is left out.
        if (same.size() != runs.size()) continue;
        ++compared;
        SCOPED_TRACE(model.toStdString());
        // Each flow is compared with the one before it, so the trend must hold at both steps, 3000
        // to 4500 and 4500 to 6000.
        for (std::size_t k = 1; k < same.size(); ++k) {
            EXPECT_GT((*same[k])[6], (*same[k - 1])[6]) << "face velocity";
            EXPECT_LT((*same[k])[22], (*same[k - 1])[22]) << "efficiency";
            EXPECT_GT((*same[k])[2], (*same[k - 1])[2]) << "outdoor-side drop";
            EXPECT_GT((*same[k])[9], (*same[k - 1])[9]) << "exhaust-side drop";
        }
    }
    // Without this, a run in which no designations matched would pass with nothing compared.
    EXPECT_GT(compared, 3);
}

TEST_F(HxPlates, ARunAnswersTheSameWhateverRanBeforeIt) {
    // The library's object is kept between runs: no input of an earlier run
    // (a by-pass, an effective length, a check season, another series) may
    // reach a later one.
    InputRecord a = hxtest::WinterPlates();
    hxtest::AddSummerCheck(a);
    InputRecord b = hxtest::WinterPlates();
    b[1] = b[5] = 20000;
    b[9] = 2;
    b[11] = 2;
    b[19] = 3;
    b[30] = 1200;
    b[34] = 1;
    b[36] = 1;
    b[54] = 1;
    b[61] = 2;
    b[76] = 2;
    b[81] = b[82] = b[83] = b[89] = b[90] = 1;
    const Selection first = Select(hx, a);
    ASSERT_GT(first.n, 0);
    // The result of this run is ignored, since its only purpose is to leave other inputs behind in
    // the same object.
    Select(hx, b);
    const Selection again = Select(hx, a);
    ASSERT_EQ(again.n, first.n);
    for (int i = 0; i < first.n; ++i) {
        EXPECT_EQ(again.models[std::size_t(i)].toStdString(), first.models[std::size_t(i)].toStdString());
        // Slots are compared for exact equality with no tolerance, so even a small trace of the
        // earlier run would show.
        for (int k = 0; k < kOutputSize; ++k)
            EXPECT_EQ(again.out[std::size_t(i)][std::size_t(k)], first.out[std::size_t(i)][std::size_t(k)])
                << "result " << i + 1 << " slot " << k;
    }
    // Two equal runs on hx could still share a state that it was left in; an object with no
    // earlier run of its own gives an independent reference.
    CHxSelect fresh{hxtest::Settings()};
    const Selection own = Select(fresh, a);
    ASSERT_EQ(own.n, first.n);
    for (int i = 0; i < first.n; ++i)
        EXPECT_EQ(own.out[std::size_t(i)], first.out[std::size_t(i)]) << "a new object answers the same";
}

TEST_F(HxPlates, EveryDesignationFitsTheOffersFieldAndTellsTheFamily) {
    const Selection r = Select(hx, hxtest::WinterPlates());
    ASSERT_GT(r.n, 0);
    for (int i = 0; i < r.n; ++i) {
        const QString& m = r.models[std::size_t(i)];
        const OutputRecord& o = r.out[std::size_t(i)];
        SCOPED_TRACE(m.toStdString());
        EXPECT_LE(m.size(), 50);
        // In "WZ ALC07050460-01N" the material is at 3, the height 0705 at 6, the length 0460 at
        // 10 and the number 01 at 15, counted from 0. These positions are fixed, so a field of
        // another width would shift those after it.
        EXPECT_EQ(m.mid(3, 2), "AL");
        EXPECT_EQ(m.mid(6, 4).toInt(), std::lround(o[27])) << "the height at 6 to 9";
        EXPECT_EQ(m.mid(10, 4).toInt(), std::lround(o[114])) << "the pack length at 10 to 13";
        EXPECT_EQ(m.mid(15, 2).toInt(), std::lround(o[112]));
    }
}

TEST_F(HxPlates, TheDesignationNamesTheMaterialTheLibraryComputedWith) {
    // [19] outside 1 to 3 is computed as aluminium; a fraction is rounded as
    // the library's short input is.
    struct Case {
        // Each slot value is run beside sameAs, a code inside the range, and must give the same
        // designations and prices. For example, 2.6 must answer as 3 does and carry IX, while 1e12
        // must answer as 1.
        double slot;
        double sameAs;
        const char* letters;
    } cases[] = {{1, 1, "AL"}, {0, 1, "AL"}, {-4, 1, "AL"}, {1e12, 1, "AL"}, {2, 2, "AE"}, {2.6, 3, "IX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        InputRecord in = hxtest::WinterPlates();
        in[19] = c.sameAs;
        const Selection ref = Select(hx, in);
        in[19] = c.slot;
        const Selection r = Select(hx, in);
        ASSERT_GT(r.n, 0);
        ASSERT_EQ(r.n, ref.n);
        for (int i = 0; i < r.n; ++i) {
            EXPECT_EQ(r.models[std::size_t(i)].toStdString(), ref.models[std::size_t(i)].toStdString());
            EXPECT_EQ(r.models[std::size_t(i)].mid(3, 2).toStdString(), c.letters);
            EXPECT_EQ(r.out[std::size_t(i)][21], ref.out[std::size_t(i)][21]) << "the price of that material";
        }
    }
}

TEST(HxPlateDesignation, PositionsServeTheSectionsReadings) {
    struct Case {
        // The last row shows how values that don't fit are held to their field: 12345 becomes
        // 9999, -5 becomes 0000 and 120 becomes 99. So the text keeps its 18 characters whatever
        // the input.
        int serie, materiale, passo;
        double altezza, lunghezza;
        int numero;
        bool byPass;
        const char* expected;
    } cases[] = {
        {1, 1, 3, 705, 460, 1, false, "WZ ALC07050460-01N"},
        {2, 2, 1, 1200, 1480, 2, true, "OZ AEA12001480-02B"},
        {12, 3, 0, 1805, 900, 1, false, "UZ IX018050900-01N"},
        {3, 9, 30, 12345, -5, 120, false, "SZ XX999990000-99N"},
    };
    for (const Case& c : cases) {
        const QString s =
            SiglaPiastra(c.serie, c.materiale, c.passo, c.altezza, c.lunghezza, c.numero, c.byPass);
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(s.size(), 18);
    }
    // A counter-flow size read back as the diagonal's hundreds at 6 and 7.
    EXPECT_EQ(SiglaPiastra(12, 1, 2, 1214, 900, 1, false).mid(6, 2).toInt(), 12);
}

TEST(HxPlateDesignation, SeriesTwelveSizesComeFromTheSizeTable) {
    double h = 0, d = 0, g = 0;
    ASSERT_TRUE(DimensioniSerie12(7, false, h, d, g));
    EXPECT_EQ(h, 571);
    EXPECT_EQ(g, 807);
    // The by-pass argument is false here and the size is still found, so a lookup doesn't depend
    // on how the size is offered.
    ASSERT_TRUE(DimensioniSerie12(16, false, h, d, g)) << "a size offered with a by-pass only";
    EXPECT_EQ(h, 1102);
    EXPECT_EQ(g, 1952);
    ASSERT_TRUE(DimensioniSerie12(12, true, h, d, g));
    EXPECT_EQ(h, 775);
    EXPECT_EQ(g, 1096);
    // Codes with no size must return false, so callers have to check the result before they use
    // the three dimensions.
    for (int m : {6, 8, 10, 15, 17, 21})
        EXPECT_FALSE(DimensioniSerie12(m, false, h, d, g)) << m;
}

} // namespace
