// The shared parts of the coil blocks: the code table, the warning of a
// successful call, the price markers and the callers' conversions.
#include "components/coilcalc/CoilBlocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zan::coilcalc;

// A text of 0 means that the code has no row. The flag adds the row only the pair knows: 11490
// gives 0 without it and 1141290 with it, while the shared codes answer the same both ways.
TEST(CoilCodeTable, RowsAndTheirTexts) {
    struct Case {
        int codice;
        bool coppia;
        int testo;
    };
    const Case cases[] = {
        {-99, false, 1140000},   {130, false, 1140640},   {131, false, 1140650},   {150, false, 1140660},
        {10100, false, 1140680}, {11410, false, 1141080}, {11000, false, 1140810}, {19000, false, 1141160},
        {41190, false, 1141260}, {41100, false, 1141270}, // the last of the 65 rows
        {11490, false, 0},       {11490, true, 1141290},  // the pair's row skips one step
        {41100, true, 1141270},  {15000, false, 0},       {2008, false, 0},        {2101, true, 0},
        {0, false, 0},           {-1, false, 0},          {11401, false, 1141030}, {11405, false, 1141070},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestoDelCodice(c.codice, c.coppia), c.testo) << c.codice << (c.coppia ? " (pair)" : "");
    // Every code once, the texts rising by 10 from row 1.
    const auto& t = TabellaCodici();
    // Row 0 is -99, whose text 1140000 lies outside the series, so the loop starts at 1: code 130
    // in row 1 has 1140640 and 131 in row 2 has 1140650. The inner loop starts at 0 to compare
    // with -99 as well.
    for (int i = 1; i < kRigheCodici; ++i) {
        EXPECT_EQ(t[std::size_t(i)].testo, 1140640 + 10 * (i - 1)) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(t[std::size_t(i)].codice, t[std::size_t(j)].codice) << i << " " << j;
    }
}

TEST(CoilCodeTable, CodesAsTheCallersShowThem) {
    EXPECT_EQ(CodiceDaMostrare(150), 15000);
    // Code 150 would fall into category 0 by itself; shown as 15000 it gives 15000 / 1000 = 15.
    // Its neighbour 151 passes through unchanged.
    EXPECT_EQ(Categoria(CodiceDaMostrare(150)), 15);
    EXPECT_EQ(CodiceDaMostrare(151), 151);
    // Truncated towards zero: negative codes fall into category 0 or below.
    EXPECT_EQ(Categoria(-99), 0);
    // -1500 / 1000 gives -1 here, where rounding down would give -2.
    EXPECT_EQ(Categoria(-1500), -1);
    EXPECT_EQ(Categoria(8999), 8);
    EXPECT_EQ(Categoria(2008), 2);
}

TEST(CoilCodeTable, WhatThePairsRequestAnswered) {
    struct Case {
        int codice;
        EsitoCoppia esito;
    };
    // The sign and the table are not enough to tell success from failure: 41100 has a text in the
    // pair's table and still counts as a success, 2008 succeeds with a warning, and 1 fails
    // without having a row.
    const Case cases[] = {
        {0, EsitoCoppia::Riuscita},         {2101, EsitoCoppia::Riuscita},
        {41100, EsitoCoppia::Riuscita},     {41110, EsitoCoppia::Riuscita},
        {41120, EsitoCoppia::Riuscita},     {2008, EsitoCoppia::RiuscitaConAvviso},
        {150, EsitoCoppia::Fallita},        {41140, EsitoCoppia::Fallita},
        {11490, EsitoCoppia::Fallita},      {1, EsitoCoppia::Fallita},
        {-1, EsitoCoppia::FallitaNegativa}, {-99, EsitoCoppia::FallitaNegativa},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EsitoDellaCoppia(c.codice), c.esito) << c.codice;
}

TEST(CoilResults, WarningOfResult70AndErrorOfResult24) {
    struct Case {
        const char* name;
        Valore valore;
        int avviso; // as result 70 of a success
        int errore; // as result 24 of a failure (no number: the failure without a code)
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One value is read by two rules. A warning needs a whole code found in the table and excludes
    // -99; an error keeps the number without its fraction, so 11400.5 gives no warning but error
    // 11400. A value that does not fit an int, such as 1e12 or NaN, gives 0 in both.
    const Case cases[] = {
        {"table code", Valore::DiNumero(11400), 1141020, 11400},
        {"first row", Valore::DiNumero(130), 1140640, 130},
        {"-99 is not a warning", Valore::DiNumero(-99), 0, -99},
        {"zero", Valore::DiNumero(0), 0, 0},
        {"not in the table", Valore::DiNumero(11490), 0, 11490},
        {"not a whole code", Valore::DiNumero(11400.5), 0, 11400},
        {"beyond int", Valore::DiNumero(1e12), 0, 0},
        {"not a number", Valore::DiNumero(nan), 0, 0},
        {"missing", Valore::Mancante(), 0, 0},
        {"a text", Valore::DiTesto(QStringLiteral("11400")), 0, 0},
    };
    for (const Case& c : cases) {
        Risultati r;
        PresetMancanti(r);
        r[ris::CodiceAvviso] = c.valore;
        r[ris::CodiceErrore] = c.valore;
        EXPECT_EQ(IdAvvisoCalcolo(r), c.avviso) << c.name;
        EXPECT_EQ(CodiceErrore(r), c.errore) << c.name;
    }
}

TEST(CoilResults, AFailedCallIsNeverTheCheapestAlternative) {
    Risultati r;
    PresetMancanti(r);
    r[ris::Sigla] = Valore::DiTesto(QStringLiteral("P40"));
    r[ris::Prezzo] = Valore::DiNumero(500);
    EXPECT_FALSE(IsChiamataFallita(r));
    SegnaChiamataFallita(r);
    EXPECT_TRUE(IsChiamataFallita(r));
    EXPECT_TRUE(r[ris::Sigla].IsMancante());
    EXPECT_GT(*r[ris::Prezzo].Numero(), 500);
    // The failure price lies above real prices but below the starting value of the search, so a
    // marked call still beats the starting value; IsChiamataFallita is what tells it from a real
    // offer.
    EXPECT_LT(kPrezzoChiamataFallita, kPrezzoAlternativeIniziale);
    Risultati vuoti;
    PresetMancanti(vuoti);
    // An untouched block also lacks its Sigla, so a missing Sigla alone must not count as a failed
    // call.
    EXPECT_FALSE(IsChiamataFallita(vuoti));
}

TEST(CoilConversions, TheCallersUnits) {
    // 10000 m3/h at 101325 Pa is 10000 x 1.2043 / 1.20433 m3/h of standard air.
    EXPECT_NEAR(PortataAriaComponente(10000, 101325), 10000 * (101325 / 84134.05) / 1.20433, 1e-9);
    EXPECT_NEAR(PortataAriaComponente(10000, 101325), 9999.8, 0.2);
    // At the density of standard air's own pressure the flow is unchanged.
    EXPECT_NEAR(PortataAriaComponente(3600, 1.20433 * 84134.05), 3600, 1e-9);
    EXPECT_DOUBLE_EQ(PressioneBar(101325), 1.01325);
    // Both directions use 860 kcal/h per kW: 86000 / 860 = 100 and 1.5 x 860 = 1290.
    EXPECT_DOUBLE_EQ(KcalhInKw(86000), 100);
    EXPECT_DOUBLE_EQ(KwInKcalh(1.5), 1290);
    EXPECT_DOUBLE_EQ(PortataMassaAria(1000), 1204);
    // 10 kJ/kg over 1000 m3/h: 12040000 J/h, 2877 kcal/h.
    EXPECT_NEAR(EntalpiaInKcalh(10000, 1000), 2876.94, 0.01);
}

TEST(CoilConversions, ListItemsCarryMaterialAndThickness) {
    struct Case {
        int materiale, millesimi, voce;
        double mm;
    };
    // An item packs material x 65536 + thickness in thousandths of a millimetre: 2 x 65536 + 200 =
    // 131272. The thickness must stay below 65536 or it would run into the material; with material
    // 0 the item equals the thickness.
    const Case cases[] = {
        {1, 100, 65636, 0.1},   {2, 200, 131272, 0.2}, {0, 350, 350, 0.35},
        {4, 1500, 263644, 1.5}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodiceVoce(c.materiale, c.millesimi), c.voce);
        EXPECT_EQ(MaterialeVoce(c.voce), c.materiale);
        EXPECT_EQ(SpessoreVoceMillesimi(c.voce), c.millesimi);
        EXPECT_DOUBLE_EQ(SpessoreVoceMm(c.voce), c.mm);
    }
}
