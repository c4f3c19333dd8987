// The catalogue lists of the dialogs on the demo seed of product line 2's
// machines database: the controls options of a template unit row, list by
// list in their order with the default row, and the template's fixed
// options.
#include "sections/framework/CatalogueLists.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "tests/sections/ModelFixture.h"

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

} // namespace
