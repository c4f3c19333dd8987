// The coil's formula and code variables and the conversions of its
// connection texts.
#include "sections/coils/BatteriaAttacchi.h"
#include "tests/sections/coils/CoilUnit.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Adds to the shared coil fixture a short way to read a numeric variable of its coil by name, the
// way a formula would.
class CoilVariables : public zantest::CoilUnit {
protected:
    double var(const char* nome) { return coil_->GetVariabile(QString::fromLatin1(nome)); }
};

// The inch mark, appended to sizes so that the table of cases stays readable.
const QString kPollice = QStringLiteral("\"");

} // namespace

// The order of rows is part of the behaviour: the searches return the first match, so moving a row
// could change which of several equal texts answers.
TEST(CoilConnectionTables, HoldTheirRowsInTheirOrder) {
    const auto& misure = TabellaMisureTubo();
    EXPECT_EQ(QStringView(misure.front().misura), u"18 mm");
    EXPECT_EQ(QStringView(misure.back().misura), u"2 \u00BD");
    EXPECT_EQ(QStringView(misure[11].misura), u"128 mm") << "the second, identical row";
    EXPECT_EQ(TrovaMisuraTubo(u"128 mm"), &misure[10]) << "the first match answers";
    // A row's indice is its own field, not its place in the table: several texts can name the same
    // size.
    EXPECT_EQ(TrovaMisuraTubo(u"DN125")->indice, 11);
    EXPECT_EQ(TrovaMisuraTubo(u"DN150"), nullptr);
    const auto& nomi = TabellaNomiAttacchi();
    EXPECT_EQ(nomi.front().numero, 1);
    EXPECT_EQ(nomi.back().numero, 15);
    EXPECT_EQ(TrovaNomeAttacco(ColonnaAttacco::Pollici, u"1 1/2")->numero, 6)
        << "the first of rows 6, 13, 14";
    EXPECT_EQ(TrovaNomeAttacco(ColonnaAttacco::Metrico, u"128")->codice, 10);
    // An empty text is compared like any other, so it finds the first row whose DN column is
    // empty, at index 12. Callers have to deal with an empty connection before searching.
    EXPECT_EQ(TrovaNomeAttacco(ColonnaAttacco::Dn, u""), &nomi[12]) << "rows 13 to 15 have no DN size";
    const std::pair<const char16_t*, const char*> pollici[] = {{u"1/4", "0.25"},      {u"1", "1.00"},
                                                               {u"1 1/2", "1.50"},    {u"6", "6.00"},
                                                               {u"1 \u00BD", "1.50"}, {u"2 \u00BD", "2.50"}};
    // A missing conversion becomes an empty text, which fails the comparison and lets the loop go
    // on instead of throwing.
    for (const auto& [p, d] : pollici)
        EXPECT_EQ(PolliciDecimali(p).value_or(QString()), QLatin1String(d));
    // No value comes back for an inch size outside the tables or for a text that is not in inches.
    EXPECT_FALSE(PolliciDecimali(u"7/8"));
    EXPECT_FALSE(PolliciDecimali(u"DN50"));
}

// One text is read five ways, and the readings need not agree. For 1 1/2 inches DIAMCOLLIN gives
// the size in inches, 1.50, while DiametroAttacco gives 48.3 mm; for DN50 they give 60 and 60.3. A
// size that can't be found gives -1, an empty text 0 for the diameters.
TEST_F(CoilVariables, ConnectionTextsGiveTheirDiametersIndicesDnSizesAndCodes) {
    struct Caso {
        QString testo;
        double diametro; // DIAMCOLLIN
        double attacco;  // DiametroAttacco
        int indice;
        QString dn;
        int codice;
        int collettori;
    };
    const QString pollice = kPollice;
    // With a single quote DIAMCOLLIN gives 26, a figure in millimetres, where a double quote gives
    // decimal inches. The joined texts show the split: 2x4 is read as size 4, 114.3 mm, with two
    // connections, but its code is 2, from the start of the text.
    const Caso casi[] = {
        {"DN50", 60, 60.3, 7, "DN50", 6, 1},
        {"42 mm", 42, 42, 5, "DN32", 4, 1},
        {"1 1/2" + pollice, 1.50, 48.3, 6, "DN40", 5, 1},
        {"1 \u00BD" + pollice, 1.50, 48.3, 6, "1 \u00BD" + pollice, 1, 1},
        {"1" + pollice, 1.00, 33.7, 4, "DN25", 3, 1},
        // A bare number is the diameter; it names no table row.
        {"28", 28, 28, -1, "28", 28, 1},
        {"60 mm", 60, 60, 7, "", 5, 1},
        {"128 mm", 128, 128, 11, "128 mm", 128, 1},
        // An inch size that neither table holds.
        {"7/8" + pollice, -1, -1, -1, "7/8" + pollice, 7, 1},
        {"DN150", -1, -1, -1, "DN150", 10, 1},
        // A single quote marks inches too for the diameter and the index.
        {"3/4'", 26, 26.9, 3, "3/4'", 3, 1},
        // Two sizes joined by x: the size after it, two connections (the
        // DN size and the code read the text whole).
        {"2xDN50", 60, 60.3, 7, "2xDN50", 2, 2},
        {"2x1 1/2" + pollice, 1.50, 48.3, 6, "2x1 1/2" + pollice, 2, 2},
        {"2x4", 114, 114.3, 10, "2x4", 2, 2},
        {"", 0, 0, -1, "", -1, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        coil_->Collin = c.testo;
        // The calls below fill an empty outlet with the inlet's text, so it must be emptied in
        // each round or the previous case's text would be read.
        coil_->Collout.clear();
        EXPECT_DOUBLE_EQ(var("DIAMCOLLIN"), c.diametro);
        EXPECT_DOUBLE_EQ(coil_->DiametroAttacco(true), c.attacco);
        EXPECT_EQ(coil_->Collout, c.testo) << "an empty outlet takes the inlet's text";
        EXPECT_DOUBLE_EQ(var("DIAMCOLLOUT"), c.diametro);
        EXPECT_EQ(coil_->IndiceAttacco(true), c.indice);
        EXPECT_EQ(coil_->GetAttaccoDN(true), c.dn);
        EXPECT_EQ(coil_->GetCodiceAttacco(true), c.codice);
        EXPECT_EQ(var("NUMCOLL"), c.collettori);
    }
    // The outlet's own text, and a given text in place of the connections.
    coil_->Collin = QStringLiteral("DN50");
    // With a text of its own the outlet no longer follows the inlet: 42 against 60.
    coil_->Collout = QStringLiteral("42 mm");
    EXPECT_EQ(var("DIAMCOLLIN"), 60);
    EXPECT_EQ(var("DIAMCOLLOUT"), 42);
    EXPECT_EQ(coil_->IndiceAttacco(false), 5);
    // The text passed in wins over the stored one: DN80 gives 88.9 although the outlet holds 42
    // mm.
    EXPECT_EQ(coil_->DiametroAttacco(false, QStringLiteral("DN80")), 88.9);
    // A blank before the size is no part of it for the index.
    coil_->Collin = QStringLiteral(" 42 mm");
    EXPECT_EQ(coil_->IndiceAttacco(true), 5);
    // Header pairs given by the calculation count as they are.
    coil_->NumCollettori = 3;
    // The inlet text names a single connection, so the 3 can only come from NumCollettori.
    EXPECT_EQ(var("NUMCOLL"), 3);
    // An evaporator's inlet has no size of its own.
    coil_->IdSezione = SezBatteriaEvap;
    // The stored inlet text is still 42 mm; the section type alone makes both answers 0.
    EXPECT_EQ(coil_->DiametroAttacco(true), 0);
    EXPECT_EQ(coil_->IndiceAttacco(true), 0);
}

// The code is built from the tube kind, as TIPOTUBO gives it, and the diameter with two decimals:
// DN50 ends in 60.00 and 1 1/2 inches in 1.50. Names are accepted in either case.
TEST_F(CoilVariables, TheCollarCodesNameTheTubeKindAndTheDiameter) {
    coil_->TipoTubo = 1;
    coil_->Collin = QStringLiteral("DN50");
    coil_->Collout = QStringLiteral("1 1/2") + kPollice;
    EXPECT_EQ(coil_->GetCodiceVariabile(QStringLiteral("FLANGIA_COLL_IN")),
              QStringLiteral("COLLARINO-1-60.00"));
    EXPECT_EQ(coil_->GetCodiceVariabile(QStringLiteral("flangia_coll_out")),
              QStringLiteral("COLLARINO-1-1.50"));
    // Tube 8 is kind 4, so the middle figure is the kind and not TipoTubo itself. The emptied
    // outlet again takes the inlet's DN50, hence 60.00.
    coil_->TipoTubo = 8;
    coil_->Collout.clear();
    EXPECT_EQ(coil_->GetCodiceVariabile(QStringLiteral("FLANGIA_COLL_OUT")),
              QStringLiteral("COLLARINO-4-60.00"));
    // A name the coil does not know gives the offer's null code.
    EXPECT_EQ(coil_->GetCodiceVariabile(QStringLiteral("ALTRO")), COffer::GetCodiceNullo());
}

TEST_F(CoilVariables, TheTubeKindFollowsTheSectionTypeAndGeometry) {
    struct Caso {
        int tipo, geometria, tubo, atteso;
    };
    // The same tube number means different kinds: tube 3 is kind 1 on a type 3 section and kind 4
    // on type 2, and tube 7 is kind 3 with geometry 94 but 2 with geometry 2. Types 5 and 29 have
    // no tube kind and give -1.
    const Caso casi[] = {
        {3, 94, 1, 1}, {3, 94, 3, 1},  {3, 94, 4, 2},   {3, 94, 6, 2},   {4, 94, 7, 3}, {4, 13, 8, 4},
        {4, 94, 9, 4}, {4, 94, 10, 5}, {4, 113, 11, 5}, {3, 2, 3, 1},    {3, 2, 4, 2},  {4, 2, 7, 2},
        {2, 3, 0, -1}, {2, 3, 1, 3},   {2, 3, 2, 4},    {2, 3, 3, 4},    {2, 3, 4, 5},  {2, 3, 5, 5},
        {1, 2, 3, 1},  {1, 2, 4, 2},   {5, 94, 1, -1},  {29, 94, 1, -1},
    };
    for (const Caso& c : casi) {
        coil_->IdSezione = c.tipo;
        coil_->TipoBatt = short(c.geometria);
        coil_->TipoTubo = short(c.tubo);
        EXPECT_EQ(var("TIPOTUBO"), c.atteso) << c.tipo << " / " << c.geometria << " / " << c.tubo;
    }
}

TEST_F(CoilVariables, TheSeparatorVariablesComeFromItsBank) {
    offer_.Base1 = 600;
    coil_->Separatore = 2;
    int larghezza = 0, altezza = 0;
    // The expected count and height come from the offer's own calculation, so the test proves that
    // the variables pass those results on, not that the sizing itself is right.
    const int pezzi = offer_.CalcolaDimSeparatore(coil_, larghezza, altezza);
    // Stops here if the width differs, because the blade counts below are worked out for 600 mm.
    ASSERT_EQ(larghezza, 600);
    EXPECT_EQ(var("NSEP"), pezzi);
    EXPECT_EQ(var("BSEP"), 600);
    EXPECT_EQ(var("HSEP"), altezza);
    EXPECT_EQ(var("VELSEP"), offer_.GetVelocitaSeparatore(coil_));
    // Blades 33 mm apart, 25 mm for the fold of kinds 5 to 8.
    coil_->PiegaSeparatore = 1;
    EXPECT_EQ(var("PIEGASEP"), 1);
    // 600 / 33 gives 18 whole gaps, and one blade more closes the row: 19.
    EXPECT_EQ(var("ALETTESEP"), 19);
    coil_->PiegaSeparatore = 3;
    EXPECT_EQ(var("PIEGASEP"), 3);
    // 600 / 25 is exactly 24 gaps, so the extra blade makes 25.
    EXPECT_EQ(var("ALETTESEP"), 25);
    for (const auto& [tipo, propilene] :
         {std::pair(1, 1), std::pair(5, 1), std::pair(2, 0), std::pair(0, 0)}) {
        coil_->Separatore = tipo;
        EXPECT_EQ(var("TIPOSEP"), tipo);
        EXPECT_EQ(var("TIPOSEPPROP"), propilene) << tipo;
    }
}

TEST_F(CoilVariables, ThePlainVariablesReadTheirFields) {
    // Fills the coil with a stored result first; the fields set next must come after it to keep
    // their test values.
    Calcolata(*coil_);
    coil_->DistVT = 1;
    coil_->TipoAl = 3;
    coil_->QuotaD2 = 77;
    struct Caso {
        const char* nome;
        double atteso;
    };
    // Some variables do not return the field as stored: TIPOAL reads 2 for a TipoAl of 3, and
    // QUOTAD is read from QuotaD2.
    const Caso casi[] = {
        {"DIST", 1},       {"nranghi", 4},    {"DISTVT", 1},
        {"TIPOAL", 2},     {"TERMOSTATO", 1}, {"QUOTAD", 77},
        {"NCIRCUITI", 12}, {"SECT", 3},       {"PORTATALIQ", 9134.567},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(var(c.nome), c.atteso) << c.nome;
    // A negative number of circuits is never handed to a formula; it reads as 0.
    coil_->NCircuiti = -2;
    EXPECT_EQ(var("NCIRCUITI"), 0);
    coil_->DISTANZIALE = 0;
    EXPECT_EQ(var("DIST"), 0);
}

TEST_F(CoilVariables, AnElectricHeaterTakesTheLargestConnectionDimensionOfTheUnitsCoils) {
    CBatteriaSect* riscaldatore = mettiBatteria(SezBatteriaCalda, 6);
    // The coil is put in place as a heating coil and then turned into an electric heater by its
    // type alone, which is what the dimension rule looks at.
    riscaldatore->IdSezione = SezBatteriaElettrica;
    riscaldatore->QuotaD = 60;
    // With 140 the water coil's dimension is taken as it is. With 80 the answer is 100, which
    // neither the coil (80) nor the heater (60) holds: it is a lower bound on the result.
    for (const auto& [quota, attesa] : {std::pair(140, 140), std::pair(80, 100)}) {
        coil_->QuotaD = short(quota);
        EXPECT_EQ(riscaldatore->GetVariabile(QStringLiteral("QUOTAD")), attesa);
        // Reading the variable also stores the result in the heater's QuotaD2, so the read has a
        // lasting effect on the section.
        EXPECT_EQ(riscaldatore->QuotaD2, attesa);
    }
    // The heaters' own dimensions (the unit's largest of an earlier run) are
    // not the coils': a coil calculated smaller since counts as it is now.
    CBatteriaSect* secondo = mettiBatteria(SezBatteriaCalda, 0);
    secondo->IdSezione = SezBatteriaElettrica;
    // Both heaters now hold more than the coil's 140, so a search that included them would answer
    // 260 or 300.
    secondo->QuotaD = 260;
    riscaldatore->QuotaD = 300;
    coil_->QuotaD = 140;
    EXPECT_EQ(riscaldatore->GetVariabile(QStringLiteral("QUOTAD")), 140);
    EXPECT_EQ(riscaldatore->QuotaD2, 140);
}

TEST_F(CoilVariables, ASmallCoilCountsWithTheCoilTwoBeforeIt) {
    // Finned area and length: below 1.5 m2 and 200 mm.
    coil_->LunghezzaAlettata = 1000;
    // 1000 x 1400 mm is 1.4 m2, just under the area bound, which leaves the result to the length.
    coil_->AltezzaAlettata = 1400;
    // The length depends on how the fixture sets up the coil, so the expected answer is worked out
    // from it instead of being fixed.
    const double L = coil_->GetLunghezza();
    EXPECT_EQ(var("CONDB"), L < 200 ? 1 : 0);
    coil_->AltezzaAlettata = 1600;
    EXPECT_EQ(var("CONDB"), 0) << "1.6 m2 of fins";
    // A coil two places before adds its length.
    CBatteriaSect* dopo = mettiBatteria(SezBatteriaCalda, 6);
    // 100 x 100 mm is 0.01 m2, far below the area bound, so the summed lengths decide. The earlier
    // coil still has its 1.6 m2, but only its length enters the expected value.
    dopo->LunghezzaAlettata = 100;
    dopo->AltezzaAlettata = 100;
    const double somma = dopo->GetLunghezza() + coil_->GetLunghezza();
    EXPECT_EQ(dopo->GetVariabile(QStringLiteral("CONDB")), somma < 200 ? 1 : 0);
}
