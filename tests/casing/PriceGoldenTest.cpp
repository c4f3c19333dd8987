// The price-detail dump (the text copy) of every demo unit on both product
// lines, priced in detail with the clock and the locale fixed, against its
// golden file: any change in a figure of the pipeline shows as a diff.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "tests/casing/PriceDumpFixture.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

using Caso = std::tuple<int, std::size_t>; // product line, index into DemoUnitForme()

// The staged catalogue of the product line, the English texts, the shipped
// layouts and brand configuration, and the C locale.
class PriceGolden : public PriceDumpFixture<::testing::TestWithParam<Caso>> {
protected:
    void SetUp() override { ApriAmbiente(std::get<0>(GetParam())); }
};

TEST_P(PriceGolden, DetailDumpMatchesGolden) {
    const auto [linea, indice] = GetParam();
    const DemoUnitForma& forma = DemoUnitForme()[indice];
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
    QString why;
    ASSERT_TRUE(forma.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    ASSERT_TRUE(o.LoadComponentiStruttura());
    o.GetPrice(true, {}, true);
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    EXPECT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    const QByteArray txt = readAll(dir_.path() + QStringLiteral("/dmp/offerdmp.txt"));
    ASSERT_FALSE(txt.isEmpty());
    const QString nome = QStringLiteral("tests/casing/golden/price_%1%2.txt")
                             .arg(linea == 2 ? QStringLiteral("jov_") : QString(), QLatin1String(forma.nome));
    EXPECT_TRUE(matchesGolden(txt, nome));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, PriceGolden,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Range(std::size_t(0), DemoUnitForme().size())),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(std::get<0>(info.param) == 2 ? "Jov_" : "Line1_") +
                                    DemoUnitForme()[std::get<1>(info.param)].nome;
                         });

} // namespace
