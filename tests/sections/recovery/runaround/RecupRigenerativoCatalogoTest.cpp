// The catalogue rows of the run-around coils: read by position from the
// machines database, the values forced after loading, the run-around values
// of a coil without them, rows that are missing or do not fit, and the tube
// pitches of the geometries.
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/runaround/RigenerativoFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

using Catalogo = RigenerativoFixture;

TEST_F(Catalogo, ACoilRowIsReadByPositionWithItsRunAroundValues) {
    const db::Database& m = theCatalogoSezioni().Macchine();
    infoBattRecupero r;
    r.Testo = QStringLiteral("kept");
    ASSERT_TRUE(infoBattRecupero::CaricaDaCatalogo(m, SezRecuperatoreRigenerativo, 5009, r));
    // Size 050's 6-row return-air coil with its partial post-heating coil.
    EXPECT_EQ(r.Geometria, 94);
    EXPECT_EQ(r.TipoTubo, 1);
    EXPECT_EQ(r.Aletta, 1);
    EXPECT_DOUBLE_EQ(r.PassoAlette, 2.5);
    EXPECT_DOUBLE_EQ(r.Ranghi, 6);
    EXPECT_DOUBLE_EQ(r.Circuiti, 8);
    EXPECT_EQ(r.Valore10, 1);
    EXPECT_DOUBLE_EQ(r.AltezzaAlettata, 640);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1000);
    EXPECT_DOUBLE_EQ(r.Valore14, 475.6);
    EXPECT_DOUBLE_EQ(r.Valore16, 38.6);
    EXPECT_DOUBLE_EQ(r.Valore18, 305009);
    EXPECT_EQ(r.Valore19, 4) << "set after loading";
    EXPECT_EQ(r.Valore20, 1) << "set after loading";
    EXPECT_DOUBLE_EQ(r.Valori21[0], 180);
    EXPECT_DOUBLE_EQ(r.Valore30, 0.12);
    EXPECT_DOUBLE_EQ(r.Valore31, 0.75);
    EXPECT_EQ(r.Valore32, 0);
    EXPECT_EQ(r.CircuitiParziali, 4);
    EXPECT_EQ(r.AltezzaParziale, 320);
    EXPECT_TRUE(r.Testo.isEmpty()) << "a fresh record: the text is not read from the row";
    EXPECT_TRUE(r.IsAltezzaIntera());
    // A coil of another section kind has no run-around values: they keep
    // the initial values of a fresh record.
    infoBattRecupero a;
    ASSERT_TRUE(infoBattRecupero::CaricaDaCatalogo(m, SezBatteriaRecupero, 4109, a));
    EXPECT_EQ(a.Geometria, 94);
    EXPECT_DOUBLE_EQ(a.Valore30, -1);
    EXPECT_DOUBLE_EQ(a.Valore31, -1);
    EXPECT_EQ(a.Valore32, -1);
    EXPECT_EQ(a.CircuitiParziali, -1);
    EXPECT_EQ(a.AltezzaParziale, -1);
    EXPECT_EQ(a.Valore32Componente(), 15);
}

TEST_F(Catalogo, AMissingOrUnfitRowLeavesTheRecordAsItWas) {
    const db::Database& m = theCatalogoSezioni().Macchine();
    infoBattRecupero r;
    ASSERT_TRUE(infoBattRecupero::CaricaDaCatalogo(m, SezRecuperatoreRigenerativo, 5011, r));
    const double altezza = r.AltezzaAlettata;
    // An id of another section kind, an unknown id.
    EXPECT_FALSE(infoBattRecupero::CaricaDaCatalogo(m, SezRecuperatoreRigenerativo, 4109, r));
    EXPECT_FALSE(infoBattRecupero::CaricaDaCatalogo(m, SezRecuperatoreRigenerativo, 999999, r));
    EXPECT_EQ(r.AltezzaAlettata, altezza);
    // A row of too few columns, a number its field cannot hold, no row.
    const QStringList colonne = [] {
        QStringList c;
        for (int i = 1; i <= 34; ++i)
            c << QStringLiteral("C%1").arg(i);
        return c;
    }();
    QVariantList valori;
    for (int i = 1; i <= 34; ++i)
        valori << QVariant(qint64(i));
    QVariantList grande = valori;
    grande[3] = QVariant(qint64(1) << 40); // the geometry code, an int
    const std::vector<std::pair<db::Recordset, const char*>> casi = {
        {db::Recordset::fromRows(colonne.mid(0, 33), {valori.mid(0, 33)}), "33 columns"},
        {db::Recordset::fromRows(colonne, {grande}), "a geometry beyond an int"},
        {db::Recordset::fromRows(colonne, {}), "no row"},
    };
    for (const auto& [rs, nome] : casi) {
        infoBattRecupero x = r;
        EXPECT_FALSE(x.CaricaDaRiga(rs)) << nome;
        EXPECT_EQ(x.AltezzaAlettata, altezza) << nome;
        EXPECT_EQ(x.Valore19, 4) << nome;
    }
    // NULL columns keep the initial values; a whole row takes every position.
    QVariantList nulli = valori;
    for (int c : {30, 31, 32, 33, 34})
        nulli[c - 1] = QVariant();
    infoBattRecupero y;
    ASSERT_TRUE(y.CaricaDaRiga(db::Recordset::fromRows(colonne, {nulli})));
    EXPECT_EQ(y.Geometria, 4);
    EXPECT_DOUBLE_EQ(y.LunghezzaAlettata, 12);
    EXPECT_DOUBLE_EQ(y.Valore14, 14) << "column 13 is passed over";
    EXPECT_DOUBLE_EQ(y.Valori21[6], 27);
    EXPECT_DOUBLE_EQ(y.Valore30, -1);
    EXPECT_EQ(y.AltezzaParziale, -1);
    EXPECT_EQ(y.Valore19, 4);
    EXPECT_EQ(y.Valore20, 1);
    // A copy carries every field, the text too.
    y.Testo = QStringLiteral("t");
    const infoBattRecupero z = y;
    EXPECT_EQ(z.Testo, QStringLiteral("t"));
    EXPECT_EQ(z.Valore17, 17);
}

TEST_F(Catalogo, TubePitchesAndWholeTubeCounts) {
    const struct {
        int geometria;
        double altezza;
        int passo;
        bool intera;
    } casi[] = {
        {94, 1000, 40, true}, {94, 1010, 40, false}, {1, 600, 60, true},
        {1, 630, 60, false},  {2, 630, 30, true},    {13, 630, 30, true},
        {7, 645, 30, false},  {94, 0, 40, false},    {94, -40, 40, false},
    };
    for (const auto& c : casi) {
        infoBattRecupero r;
        r.Geometria = c.geometria;
        r.AltezzaAlettata = c.altezza;
        EXPECT_EQ(r.PassoTubi(), c.passo) << c.geometria;
        EXPECT_EQ(r.IsAltezzaIntera(), c.intera) << c.geometria << " " << c.altezza;
    }
    // The catalogue coil of 650 mm on P40 is refused, its neighbours are whole.
    const db::Database& m = theCatalogoSezioni().Macchine();
    db::Statement st = m.prepare(
        QStringLiteral("SELECT IDBATTERIA FROM [SEZIONE BATTERIA] WHERE SECTTYPE = 32 ORDER BY IDBATTERIA"));
    ASSERT_TRUE(st.isValid());
    int interi = 0, altri = 0;
    while (st.next()) {
        infoBattRecupero r;
        ASSERT_TRUE(infoBattRecupero::CaricaDaCatalogo(m, SezRecuperatoreRigenerativo, st.toInt(1), r));
        (r.IsAltezzaIntera() ? interi : altri) += 1;
    }
    EXPECT_EQ(altri, 1);
    EXPECT_GE(interi, 24);
    // Value 32 as the component takes it.
    for (const auto& [v, atteso] :
         std::vector<std::pair<int, int>>{{0, 11}, {1, 16}, {2, 25}, {3, 15}, {-1, 15}}) {
        infoBattRecupero r;
        r.Valore32 = v;
        EXPECT_EQ(r.Valore32Componente(), atteso) << v;
    }
}

} // namespace
