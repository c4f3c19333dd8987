// The offer's own records: the unit rows it lists and the unit's controls
// block, values whose copies share nothing.
#include "offer/Offer.h"

#include <gtest/gtest.h>

using namespace zan;

TEST(OfferRecords, UnitRowCopiesItsTextWhole) {
    const RigheOffertaS none;
    EXPECT_TRUE(none.riferimento.isEmpty());
    EXPECT_EQ(none.idOfferRighe, -1) << "a new record names no unit row";
    EXPECT_EQ(none.posMacchina, -1) << "and no position";
    RigheOffertaS src;
    // 303 characters, with a distinct tail, so a copy cut at some shorter length would lose "end".
    src.riferimento = QString(300, QLatin1Char('r')) + QStringLiteral("end");
    src.idOfferRighe = 12;
    src.posMacchina = 3;
    RigheOffertaS dst;
    dst.riferimento = QStringLiteral("old");
    dst = src;
    EXPECT_EQ(dst.riferimento, src.riferimento) << "no fixed length: the last characters come too";
    EXPECT_EQ(dst.idOfferRighe, 12);
    EXPECT_EQ(dst.posMacchina, 3);
    // QString shares its buffer until one side writes; this write has to detach src and leave the
    // 'r' in dst.
    src.riferimento[0] = QLatin1Char('X');
    EXPECT_EQ(dst.riferimento[0], QLatin1Char('r')) << "the copy shares nothing";
}

TEST(OfferRecords, UnitResetResetsTheControlsBlock) {
    COffer o;
    EXPECT_EQ(o.BloccoReg.valore, -1) << "a new unit starts reset";
    // Each part gets a value it does not have after a reset, so an untouched part would show. The
    // reset values differ by part: -1 for valori, 0 for opzioni, 1 for the first valori2, and
    // empty lists. The header flag is false, so the block goes with the unit, not with the offer's
    // heading.
    o.BloccoReg.valori.fill(4);
    o.BloccoReg.testi.push_back(QStringLiteral("T"));
    o.BloccoReg.lamiere.resize(2);
    o.BloccoReg.opzioni[10] = 1;
    o.BloccoReg.testata.valori2[0] = 7;
    o.InitMacchina(false);
    EXPECT_EQ(o.BloccoReg.valori[13], -1);
    EXPECT_TRUE(o.BloccoReg.testi.empty());
    EXPECT_TRUE(o.BloccoReg.lamiere.empty());
    EXPECT_EQ(o.BloccoReg.opzioni[10], 0);
    EXPECT_EQ(o.BloccoReg.testata.valori2[0], 1);
}
