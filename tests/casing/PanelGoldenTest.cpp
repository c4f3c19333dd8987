// The casing of the four demo units after the panel calculation (module
// list, panel list, wall panels, detail grid, bill of materials, times,
// weights) compared with golden dumps; the calculation run again, with and
// without a new split, gives the same dump. The headless printing of the
// panel list.
#include "casing/CasingDump.h"
#include "casing/DetailGrid.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"

#include <QDateTime>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The brand configuration of the demo brand as it ships, read for the test.
class ConfigurazioneDemo {
public:
    ConfigurazioneDemo() {
        ok = ReadBrandConfiguration(source(QStringLiteral("data/config/ZanTavioAhu.ini")));
    }
    ~ConfigurazioneDemo() { ClearBrandConfiguration(); }
    ConfigurazioneDemo(const ConfigurazioneDemo&) = delete;
    ConfigurazioneDemo& operator=(const ConfigurazioneDemo&) = delete;
    bool ok = false;

private:
    ScopedConfigNumbers numbers_;
};

// The four demo units: single deck, stacked, return split, technical compartment.
constexpr size_t kUnita = 4;

class PanelGolden : public ModelFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
    }
    const DemoUnitForma& forma() const { return DemoUnitForme()[GetParam()]; }
    ConfigurazioneDemo config_;
};

QString Dump(const COffer& o) {
    return DumpModuli(o) + DumpCasing(o);
}

} // namespace

TEST_P(PanelGolden, DumpHoldsAndASecondRunGivesTheSame) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(forma().build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    // The detail grid's title shows the offer date, which a new offer takes from the clock.
    o.DataOfferta = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    o.CalcolaPannelli(true);
    ASSERT_FALSE(o.Moduli.empty()) << o.GetErroreModuli().toStdString();
    const QString dump = Dump(o);
    EXPECT_TRUE(matchesGolden(
        dump.toUtf8(), QStringLiteral("tests/casing/golden/panels_%1.txt").arg(QLatin1String(forma().nome))));
    o.CalcolaPannelli(false);
    EXPECT_EQ(Dump(o), dump) << "the calculation run again on the same modules";
    o.CalcolaPannelli(true);
    EXPECT_EQ(Dump(o), dump) << "the calculation run again after a new split";
}

INSTANTIATE_TEST_SUITE_P(Units, PanelGolden, ::testing::Range(size_t(0), kUnita),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(DemoUnitForme()[info.param].nome);
                         });

// Every panel of the wall dump carries the identifier the detail grid gives
// it ("%c%c%d" in the grid's panel column, for the made panels of closed
// walls), and a panel list entry's references name panels of the walls.
// The stacked unit, so that a second module letter is named too.
TEST_F(PanelGolden, WallPanelsAreNamedAsTheDetailGridNamesThem) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(DemoUnitForme()[1].build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    o.CalcolaPannelli(true);
    ASSERT_GE(o.Moduli.size(), 2u) << o.GetErroreModuli().toStdString();
    const QString pareti = DumpPannelliPareti(o);
    const QString griglia = DumpDettaglioCasing(o);
    int nominati = 0;
    for (size_t m = 0; m < o.Moduli.size(); ++m)
        for (size_t w = 0; w < 6; ++w)
            for (size_t k = 0; k < o.Moduli[m].Pareti[w].Sviluppi.size(); ++k) {
                const svilPann& p = o.Moduli[m].Pareti[w].Sviluppi[k];
                const QString id =
                    QStringLiteral("%1%2%3").arg(QChar(u'A' + int(m))).arg(QChar(u'A' + int(w))).arg(k + 1);
                EXPECT_TRUE(pareti.contains(QStringLiteral("    ") + id + QStringLiteral(" at ")))
                    << id.toStdString();
                if (o.Moduli[m].LatiChiusi[w] && !p.bEmpty && p.lucex != 0 && p.lucey != 0) {
                    EXPECT_TRUE(griglia.contains(QStringLiteral(" %1: %2\n").arg(kColonnaPannelli).arg(id)))
                        << id.toStdString();
                }
                ++nominati;
            }
    EXPECT_GT(nominati, 0);
    for (const PannelliDim& p : o.Pannelli)
        for (int r : p.riferimenti) {
            const RiferimentoPannello rp = DecodificaRiferimentoPannello(r);
            ASSERT_GE(rp.modulo, 0);
            ASSERT_LT(size_t(rp.modulo), o.Moduli.size());
            ASSERT_GE(rp.parete, 0);
            EXPECT_LT(size_t(rp.pannello),
                      o.Moduli[size_t(rp.modulo)].Pareti[size_t(rp.parete)].Sviluppi.size())
                << r;
        }
}

// The headless run's printing: the panel list after the calculation, or why
// the unit has no modules.
TEST_F(PanelGolden, PrintedPanelList) {
    COffer o;
    o.TestMode = true;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7));
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(PrintPannelliUnita(o, out), 0);
    out.flush();
    EXPECT_TRUE(text.startsWith(DumpPannelli(o))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" kg, casing weight "))) << text.toStdString();
    // The demo catalogue prices and weighs the casing: its figures are the modules'.
    const FiguraCarpenteria c = GetFiguraCarpenteria(o);
    EXPECT_GT(c.peso, 0);
    EXPECT_GT(c.minuti, 0);
    EXPECT_TRUE(text.contains(QStringLiteral(" kg, casing weight %1 kg, casing hours %2 h")
                                  .arg(c.peso, 0, 'f', 1)
                                  .arg(c.minuti / 60, 0, 'f', 2)))
        << text.toStdString();

    COffer vuota;
    vuota.TestMode = true;
    QString t2;
    QTextStream out2(&t2);
    EXPECT_EQ(PrintPannelliUnita(vuota, out2), 1);
    out2.flush();
    EXPECT_TRUE(t2.startsWith(QStringLiteral("No transport modules"))) << t2.toStdString();
}
