// The catalogue lists of the dialogs on the demo seed of product line 2's
// machines database: the controls options of a template unit row, list by
// list in their order with the default row, and the template's fixed
// options; and on the demo catalogue of product line 1 the machine sizes of
// a series in the size search's order.
#include "sections/framework/CatalogueLists.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class CatalogueLists : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QString error;
        const QString file = dir_.filePath(QStringLiteral("macchine-Jov.mdb"));
        ASSERT_TRUE(zantest::buildDatabase(
            file, {"data/db/macchine-dialogs20.seed.sql", "data/db/macchine-Jov-dialogs22a.seed.sql"},
            &error))
            << error.toStdString();
        ASSERT_TRUE(db_.open(file, db::Access::ReadOnly));
    }
    QTemporaryDir dir_;
    db::Database db_;
};

TEST_F(CatalogueLists, TheControlsListsOfATemplateRowInTheirOrderWithTheDefault) {
    constexpr int kRiga = 2210; // the demo's template row with controls options
    struct Caso {
        int lista;
        QString righe; // IDACCCOMBO:VALCOMBINAZIONE:DISEGNAACC in ORDERACC order
        int predefinito;
    } casi[] = {
        {1, "2200:1:SONDA-T 2201:2:SONDA-TU", 2201},
        {2, "2202:0:", 2202},
        {4, "2205:1:VENT-1V 2206:2:VENT-INV 2207:3:VENT-PCOST", 2206},
        {7, "2211:1:CABL-CANALINA 2212:2:CABL-TUBO", 2211},
    };
    for (const Caso& c : casi) {
        bool ok = false;
        const std::vector<RigaRegolazione> righe = RigheListaRegolazione(db_, kRiga, c.lista, &ok);
        EXPECT_TRUE(ok) << c.lista;
        QStringList visti;
        for (const RigaRegolazione& r : righe) {
            visti << QStringLiteral("%1:%2:%3").arg(r.idAcc).arg(r.valCombinazione).arg(r.disegno);
            EXPECT_EQ(r.idCombo, c.lista);
            EXPECT_EQ(r.idDescr, r.idAcc - 2200 + 220150) << "the accessory's text number";
        }
        EXPECT_EQ(visti.join(u' '), c.righe) << c.lista;
        EXPECT_EQ(AccessorioPredefinito(righe), c.predefinito) << c.lista;
    }
    bool ok = false;
    EXPECT_TRUE(RigheListaRegolazione(db_, 1, 1, &ok).empty());
    EXPECT_TRUE(ok) << "a row without options is not a failure";
    EXPECT_EQ(AccessorioPredefinito({}), -1);

    // The fixed options: the lists above 99 only.
    const std::vector<opzioniRegolazione> fisse = OpzioniFisseRegolazione(db_, kRiga);
    ASSERT_EQ(fisse.size(), 1u);
    EXPECT_EQ(fisse[0].idComboSelezione, 101);
    EXPECT_EQ(fisse[0].idAccCombo, -1);
    EXPECT_EQ(fisse[0].valCombinazione, 1);
    EXPECT_TRUE(fisse[0].disegno.isEmpty());
    EXPECT_TRUE(OpzioniFisseRegolazione(db_, 1).empty());
}

class CatalogueMachines : public zantest::ModelFixture {};

TEST_F(CatalogueMachines, TheSizesOfASeriesBySizeThenPassage) {
    {
        // A second passage of size 050, narrower than the demo's.
        db::Database rw;
        ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(
            rw.exec(QStringLiteral("INSERT INTO MACCHINE (IDMACCHINA, NUMEROMACCHINA, SIGLA, IDSERIE, B1, "
                                   "H1, TEMPOIMBALLO) VALUES (99, 9, ?, ?, 900, 600, 12.5)"),
                    {QString(60, u'X'), zantest::demo::kSerieLinea1}));
    }
    const std::optional<std::vector<RigaMacchina>> righe =
        LeggiMacchine(macchine_, zantest::demo::kSerieLinea1);
    ASSERT_TRUE(righe);
    QStringList visti;
    for (const RigaMacchina& m : *righe)
        visti << QStringLiteral("%1:%2x%3").arg(m.id).arg(m.b1).arg(m.h1);
    QStringList attesi;
    for (const zantest::demo::Size& d : zantest::demo::kSizes) {
        if (d.idMacchina == zantest::demo::kMacchina050) attesi << QStringLiteral("99:900x600");
        attesi << QStringLiteral("%1:%2x%3").arg(d.idMacchina).arg(d.base1).arg(d.alt1);
    }
    EXPECT_EQ(visti, attesi);
    const RigaMacchina& nuova = (*righe)[1];
    EXPECT_EQ(nuova.sigla, QString(49, u'X')) << "the designation is cut to 49 characters";
    EXPECT_EQ(nuova.col17, 12.5) << "the packing-time figure";

    ASSERT_TRUE(LeggiMacchine(macchine_, 999));
    EXPECT_TRUE(LeggiMacchine(macchine_, 999)->empty()) << "a series without sizes";
    EXPECT_FALSE(LeggiMacchine(db::Database(), zantest::demo::kSerieLinea1)) << "no database";
}

} // namespace
