/*
 * Checks how a unit turns its profile series, panel thickness and insulation into a casing code
 * and the catalogue row that goes with it, and how it picks the 3D code set and the placement flag
 * of a module. The casing code comes from a fixed table; together with the insulation id it
 * selects one row of the shared section catalogue, which the unit keeps in
 * CaratteristicheStrutturali. Tests that need other rows change the table by SQL, then empty and
 * reload the catalogue before they ask a unit for its row. Lookups that find nothing are checked
 * as closely as those that do.
 */
#include "casing/StructuralCharacteristics.h"

#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The two helpers belong together: esegui changes macchine.mdb on disk, ricarica brings the shared
// catalogue in line with it. A test that skips the reload would still be checking the rows loaded
// before its change.
class Caratteristiche : public zantest::ModelFixture {
protected:
    // ASSERT_TRUE leaves only this function, so after a failed statement the calling test goes on
    // and its own checks fail too.
    void esegui(const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(d.exec(sql)) << sql.toStdString();
    }
    // Emptying first makes sure that a row deleted from the table cannot survive in the catalogue.
    bool ricarica(QString* error) {
        theCatalogoSezioni().Svuota();
        return theCatalogoSezioni().Carica(macchine_, prezzi_, error);
    }
};

// The ids reset to -1 and not to 0, because 0 is a real insulation id in the catalogue.
void ExpectReset(const infoCfgCaratteristichePann& r) {
    EXPECT_EQ(r.IdIsolamento, -1);
    EXPECT_EQ(r.CodiceCassa, -1);
    for (const QString& t : r.Testi)
        EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(r.Codice.isEmpty());
}

} // namespace

// The codes follow no formula: series 4 gives 6 at thickness 4 but 13 at thickness 5. Therefore
// each of the 15 codes is listed with its one pair, followed by pairs inside the table that have
// no code and pairs just past its edges (series 0 and 8, thickness 0 and 7).
TEST(CodiceCassa, FollowsTheProfileSeriesAndThePanelThickness) {
    struct Case {
        int serie, spessore, codice;
    } cases[] = {
        {1, 1, 1},
        {1, 2, 2},
        {2, 2, 3},
        {4, 3, 4},
        {6, 3, 5},
        {4, 4, 6},
        {6, 4, 7},
        {7, 6, 8},
        {5, 4, 9},
        {6, 5, 10},
        {6, 6, 11},
        {7, 4, 12},
        {4, 5, 13},
        {4, 6, 14},
        {5, 6, 15},
        // combinations the range does not build, series 3 among them
        {1, 3, -1},
        {2, 1, -1},
        {3, 1, -1},
        {3, 2, -1},
        {3, 6, -1},
        {5, 5, -1},
        {7, 5, -1},
        // outside the table
        {0, 1, -1},
        {8, 4, -1},
        {-1, 2, -1},
        {4, 0, -1},
        {4, 7, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCodiceCassa(c.serie, c.spessore), c.codice) << c.serie << "/" << c.spessore;
}

// 2 insulation ids times 15 casing codes make 30 rows. With the size fixed at 30 and exactly one
// match for each pair, there is no room for a duplicate or a row with a stray id.
TEST_F(Caratteristiche, TheCatalogueHoldsOneRowPerCasingCodeAndInsulationKind) {
    const auto& righe = theCatalogoSezioni().CaratteristichePann();
    ASSERT_EQ(righe.size(), 30u);
    for (int isolamento = 0; isolamento <= 1; ++isolamento)
        for (int codice = 1; codice <= 15; ++codice) {
            const auto n =
                std::count_if(righe.begin(), righe.end(), [&](const infoCfgCaratteristichePann& r) {
                    return r.IdIsolamento == isolamento && r.CodiceCassa == codice;
                });
            EXPECT_EQ(n, 1) << isolamento << "/" << codice;
        }
    for (const auto& r : righe) {
        EXPECT_FALSE(r.Codice.isEmpty());
        for (const QString& t : r.Testi)
            EXPECT_FALSE(t.isEmpty()) << r.Codice.toStdString();
    }
}

// Isolante is not the row's insulation id: the values 1 and 3 lead to id 0, the value 2 to id 1.
// For example series 4 with thickness 5 has casing code 13, and Isolante 2 then selects the row
// (1, 13).
TEST_F(Caratteristiche, TheUnitKeepsTheRowOfItsSeriesThicknessAndInsulation) {
    struct Case {
        short serie, spessore, isolante;
        int codice;        // -1: the record stays reset
        int isolamento;    // the row's insulation id
        const char* testo; // its panel text
    } cases[] = {
        {4, 5, 1, 13, 0, "46 mm"}, {4, 5, 2, 13, 1, "46 mm"}, {1, 1, 3, 1, 0, "25 mm"},
        {6, 6, 2, 11, 1, "63 mm"}, {3, 2, 1, -1, -1, ""},     {5, 5, 2, -1, -1, ""},
    };
    for (const Case& c : cases) {
        COffer o;
        // Values left from an earlier choice: a unit whose pair has no casing code must clear
        // them, not merely leave the record alone.
        o.CaratteristicheStrutturali.CodiceCassa = 99; // a row chosen before
        o.CaratteristicheStrutturali.Codice = QStringLiteral("old");
        o.Serie = c.serie;
        o.SpessorePannelli = c.spessore;
        o.Isolante = c.isolante;
        o.SetCaratteristichePannelli();
        const infoCfgCaratteristichePann& r = o.CaratteristicheStrutturali;
        if (c.codice == -1) {
            ExpectReset(r);
            continue;
        }
        EXPECT_EQ(r.CodiceCassa, c.codice) << c.serie << "/" << c.spessore;
        EXPECT_EQ(r.IdIsolamento, c.isolamento) << c.serie << "/" << c.spessore;
        EXPECT_EQ(r.Testi[2].toStdString(), c.testo);
        // The casing code is padded to two digits: code 1 gives the start "CS01-", code 13 gives
        // "CS13-".
        EXPECT_TRUE(r.Codice.startsWith(QStringLiteral("CS%1-").arg(c.codice, 2, 10, QChar('0'))))
            << r.Codice.toStdString();
    }
}

// Series 4 with thickness 5 still has casing code 13 and a row for insulation 0, but the unit
// needs insulation 1. The record must stay reset and not fall back on the row of the other
// insulation.
TEST_F(Caratteristiche, WithoutAMatchingRowTheRecordStaysReset) {
    esegui(QStringLiteral("DELETE FROM [CARATTERISTICHE STRUTTURALI] WHERE IDISOLAMENTO = 1"));
    QString error;
    ASSERT_TRUE(ricarica(&error)) << error.toStdString();
    COffer o;
    o.Serie = 4;
    o.SpessorePannelli = 5;
    o.Isolante = 2;
    o.SetCaratteristichePannelli();
    ExpectReset(o.CaratteristicheStrutturali);
    // The same unit then finds the remaining row, which shows that the reload worked and that only
    // the insulation was in the way.
    o.Isolante = 1;
    o.SetCaratteristichePannelli();
    EXPECT_EQ(o.CaratteristicheStrutturali.CodiceCassa, 13);
}

// The added row repeats the pair (0, 13), so two rows match the unit. Isolante keeps its default,
// and the check relies on that leading to insulation id 0.
TEST_F(Caratteristiche, TheFirstOfTwoMatchingRowsServes) {
    esegui(QStringLiteral("INSERT INTO [CARATTERISTICHE STRUTTURALI] (IDCARATTERISTICA, IDISOLAMENTO, "
                          "CODICECASSA, CODICE) VALUES (100, 0, 13, 'LATER')"));
    QString error;
    ASSERT_TRUE(ricarica(&error)) << error.toStdString();
    COffer o;
    o.Serie = 4;
    o.SpessorePannelli = 5;
    o.SetCaratteristichePannelli();
    EXPECT_EQ(o.CaratteristicheStrutturali.Codice.toStdString(), "CS13-60-46-MW");
}

// The limits are those of a 16-bit integer and a text of 50 characters: 40000 is above 32767,
// -32769 is one below the lowest value, and the code has 51 characters. One such row fails the
// whole read; it is neither skipped nor cut to size.
TEST_F(Caratteristiche, ARowTheRecordCannotHoldStopsTheLoad) {
    struct Case {
        const char* sql;
        const char* colonna;
    } cases[] = {
        {"UPDATE [CARATTERISTICHE STRUTTURALI] SET IDISOLAMENTO = 40000 WHERE IDCARATTERISTICA = 3",
         "IDISOLAMENTO"},
        {"UPDATE [CARATTERISTICHE STRUTTURALI] SET CODICECASSA = -32769 WHERE IDCARATTERISTICA = 30",
         "CODICECASSA"},
        {"UPDATE [CARATTERISTICHE STRUTTURALI] SET CODICE = "
         "'123456789012345678901234567890123456789012345678901' WHERE IDCARATTERISTICA = 1",
         "CODICE"},
    };
    for (const Case& c : cases) {
        // Each round starts from three fresh rows, so the bad value of the round before is gone.
        // The bad row is in turn the one with the middle, the highest and the lowest id.
        esegui(QStringLiteral("DELETE FROM [CARATTERISTICHE STRUTTURALI]"));
        esegui(QStringLiteral("INSERT INTO [CARATTERISTICHE STRUTTURALI] (IDCARATTERISTICA, IDISOLAMENTO, "
                              "CODICECASSA, CODICE) VALUES (1, 0, 1, 'A'), (3, 0, 2, 'B'), (30, 1, 3, 'C')"));
        esegui(QString::fromLatin1(c.sql));
        // The list starts with one element, so finding it empty afterwards proves that the failed
        // read cleared it.
        std::vector<infoCfgCaratteristichePann> righe(1);
        QString error;
        EXPECT_FALSE(LeggiCaratteristichePann(macchine_, righe, &error)) << c.colonna;
        EXPECT_TRUE(righe.empty());
        EXPECT_TRUE(error.startsWith(QStringLiteral("CARATTERISTICHE STRUTTURALI"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.colonna))) << error.toStdString();
    }
    // A code of 50 characters fits.
    esegui(QStringLiteral("UPDATE [CARATTERISTICHE STRUTTURALI] SET CODICE = "
                          "'12345678901234567890123456789012345678901234567890'"));
    std::vector<infoCfgCaratteristichePann> righe;
    // The update has no WHERE clause, so it also replaces the 51-character code left by the last
    // case, and all three rows can be read.
    EXPECT_TRUE(LeggiCaratteristichePann(macchine_, righe));
    EXPECT_EQ(righe.size(), 3u);
}

// A module's own profile wins over the unit's series, and -1 hands the choice to the series. The
// field seriesProfile follows the unit in both cases: a 40 mm module on a series 4 unit gets the
// 40 mm codes but keeps 60 there.
TEST_F(Caratteristiche, TheModuleProfileChoosesThe3DCodeSet) {
    struct Case {
        double profiloModulo; // -1: the unit's
        short serie;          // the unit's profile series (1 to 3: 40 mm, 4 to 7: 60 mm)
        const char *angolo, *profilo1, *profilo2, *pannello, *porta1, *porta2;
        double telaio, misura, codice, a, b, serieProfilo;
    } cases[] = {
        {40, 4, "AC430-2500", "P140-2500", "P240-2500", "PANN40", "DOOR140", "DOOR240", 60, 40, 40, 25, 27,
         60},
        {35, 1, "AC430-2500", "P140-2500", "P240-2500", "PANN35", "DOOR135", "DOOR235", 60, 40, 35, 50, 27,
         40},
        {70, 1, "ADP730-500", "P170-5000", "P270-5000", "PANN70", "DOOR170", "DOOR270", 90, 70, 70, 50, 53.8,
         40},
        {-1, 4, "ADP730-500", "P160-6300", "P260-6300", "PANN60", "DOOR160", "DOOR260", 80, 60, 60, 63, 53.8,
         60},
        {-1, 2, "AC430-2500", "P140-2500", "P240-2500", "PANN40", "DOOR140", "DOOR240", 60, 40, 40, 25, 27,
         40},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Serie = c.serie;
        // Two modules, with only the second one set, so that reading the wrong module would show.
        o.Moduli.resize(2);
        o.Moduli[1].ProfiloIniziale = c.profiloModulo;
        CModuleInfo info;
        info.moduleName = QStringLiteral("modulo");
        o.GetCodiciPannelli3D(info, 1);
        const std::string k = std::to_string(c.profiloModulo) + "/" + std::to_string(c.serie);
        EXPECT_EQ(info.cornerCode.toStdString(), c.angolo) << k;
        EXPECT_EQ(info.profileCode1.toStdString(), c.profilo1) << k;
        EXPECT_EQ(info.profileCode2.toStdString(), c.profilo2) << k;
        EXPECT_EQ(info.panelTemplate.toStdString(), c.pannello) << k;
        EXPECT_EQ(info.doorTemplate1.toStdString(), c.porta1) << k;
        EXPECT_EQ(info.doorTemplate2.toStdString(), c.porta2) << k;
        EXPECT_EQ(info.frameSizes, (std::array<double, 3>{c.telaio, c.telaio, c.telaio})) << k;
        EXPECT_EQ(info.profileSizes, (std::array<double, 3>{c.misura, c.misura, c.misura})) << k;
        EXPECT_EQ(info.codeProfile, c.codice) << k;
        EXPECT_EQ(info.sizeA, c.a) << k;
        EXPECT_EQ(info.sizeB, c.b) << k;
        EXPECT_EQ(info.seriesProfile, c.serieProfilo) << k;
        EXPECT_EQ(info.moduleName.toStdString(), "modulo") << "not a field of the code set";
        EXPECT_TRUE(info.assemblyName.isEmpty());
    }
}

// Only -1 stands for the unit's profile; 0 is an unknown size like 45 and 50. Nothing is written
// then, not even seriesProfile, although the unit's series is known.
TEST_F(Caratteristiche, AnUnknownProfileOrModuleLeavesThe3DRecordAsItWas) {
    COffer o;
    o.Serie = 3; // series 3: 40 mm
    o.Moduli.resize(1);
    for (double profilo : {50.0, 0.0, 45.0}) {
        o.Moduli[0].ProfiloIniziale = profilo;
        CModuleInfo info;
        info.panelTemplate = QStringLiteral("PANN40");
        info.sizeA = 25;
        o.GetCodiciPannelli3D(info, 0);
        EXPECT_TRUE(info.cornerCode.isEmpty()) << profilo;
        EXPECT_EQ(info.panelTemplate.toStdString(), "PANN40") << profilo;
        EXPECT_EQ(info.sizeA, 25) << profilo;
        EXPECT_EQ(info.seriesProfile, 0) << profilo;
    }
    // With -1 the profile resolves to the series' 40 mm, so the index alone is the reason that
    // nothing is filled: the unit has one module, number 0.
    o.Moduli[0].ProfiloIniziale = -1;
    for (int modulo : {-1, 1, 5}) {
        CModuleInfo info;
        o.GetCodiciPannelli3D(info, modulo);
        EXPECT_TRUE(info.cornerCode.isEmpty()) << modulo;
        EXPECT_EQ(info.codeProfile, 0) << modulo;
    }
}

// The flag needs a vertical unit. A module without the split section gets it from OnTopModulo or
// LatoRipresa, whatever the mixing box. A module holding the split section gets it only if it has
// sections and the mixing-box condition is met.
TEST_F(Caratteristiche, TheUpperPlacementFlagOfThe3DModule) {
    struct Case {
        bool verticale;
        unsigned char sopra, latoRipresa, conRipresa;
        bool sezioni;
        bool miscelaAlta; // a type-8 mixing box at the split, the unit higher than a single-block unit
        bool flag;
    } cases[] = {
        {true, 1, 0, 0, true, false, true},
        {true, 0, 1, 0, true, false, true},
        {true, 0, 0, 0, true, true, false},
        {false, 1, 1, 0, true, true, false},
        // the module holding the split section
        {true, 1, 0, 1, true, true, true},
        {true, 1, 0, 1, true, false, false},
        {true, 0, 1, 1, false, true, false},
        {true, 0, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        COffer o;
        CBaseSect* s = o.AddSezione(SezCameraMiscela3, -1);
        ASSERT_NE(s, nullptr);
        o.PosRipresa = 0;
        o.Verticale = c.verticale;
        o.AltezzaMaxMonoblocco = 2600;
        // 3200 is above the single-block limit of 2600, while 2600 equals it and does not count as
        // higher.
        o.AltezzaMacchina = c.miscelaAlta ? 3200 : 2600;
        EXPECT_EQ(o.CheckMiscelaRipresaVerticale(), c.miscelaAlta && c.verticale);
        o.Moduli.resize(1);
        infoPannelliSezione& m = o.Moduli[0];
        m.OnTopModulo = c.sopra;
        m.LatoRipresa = c.latoRipresa;
        m.ConSezioneRipresa = c.conRipresa;
        if (c.sezioni) m.Sezioni.push_back(s);
        EXPECT_EQ(o.GetInfoModulo3D(0), c.flag) << int(c.sopra) << int(c.latoRipresa) << int(c.conRipresa)
                                                << c.sezioni << c.miscelaAlta << c.verticale;
        EXPECT_FALSE(o.GetInfoModulo3D(1));
        EXPECT_FALSE(o.GetInfoModulo3D(-1));
    }
}

// The height and the vertical layout would allow a split here, but the unit has no sections. A
// position past the end of the list must give false as well.
TEST(CheckMiscelaRipresaVerticale, NeedsATypeEightBoxAtTheSplit) {
    COffer o;
    o.Verticale = true;
    o.AltezzaMacchina = 3200;
    EXPECT_FALSE(o.CheckMiscelaRipresaVerticale()) << "no split";
    o.PosRipresa = 3; // outside the section list
    EXPECT_FALSE(o.CheckMiscelaRipresaVerticale());
}

// Nothing calls SetCaratteristichePannelli on the second unit, so its record can only come from
// the load. Series 6 with thickness 4 gives casing code 7, and Isolante 2 gives insulation id 1.
TEST_F(Caratteristiche, LoadingAUnitRowChoosesItsRow) {
    COffer o;
    o.SetDatabases(&offerte_, nullptr, nullptr);
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
    o.Serie = 6;
    o.SpessorePannelli = 4;
    o.Isolante = 2;
    ASSERT_TRUE(o.SaveOfferta());
    COffer l;
    l.SetDatabases(&offerte_, nullptr, nullptr);
    l.TestMode = true;
    ASSERT_TRUE(l.LoadRigaOfferta(o.IDOfferRighe));
    EXPECT_EQ(l.CaratteristicheStrutturali.CodiceCassa, 7);
    EXPECT_EQ(l.CaratteristicheStrutturali.IdIsolamento, 1);
}
