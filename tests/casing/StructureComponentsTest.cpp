/*
 * Checks how a unit prices its casing structure, from a single component row up to the whole base
 * frame. Component rows are looked up by code in the price database, and codes without a row are
 * gathered on the unit and reported through messages that the fixture records.
 * LoadComponentiStruttura fills a list of 20 entries whose positions have fixed meanings;
 * CalcolaPrezzoBasamento then prices and times the base-frame pieces from entries 5 to 7, so the
 * load has to come first. In between, sheet parts get their material, thickness and size from the
 * unit's settings.
 */
#include "casing/StructureComponents.h"

#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "tests/casing/SheetCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// Each test gets a new unit and with it an empty list of missing codes, so a code reported in one
// test cannot silence the message in another.
class StructureComponents : public zantest::ModelFixture {
protected:
    // A writable session on the fixture's prices database.
    db::Database prezziRw() {
        // Callers hold the returned session in a block or as a temporary, so that their change is
        // finished before the unit reads the table.
        db::Database d;
        d.open(path("prezzi.mdb"), db::Access::ReadWrite);
        return d;
    }
    // Filters by the start of the text, so that database errors, which land among the same notes,
    // are not counted as missing prices.
    QStringList profileMessages() {
        QStringList v;
        for (const QString& t : notes_->texts())
            if (t.startsWith(QStringLiteral("NO Profile price"))) v << t;
        return v;
    }
    COffer o_;
};

// A record with values in it, so that a test can tell a field that was cleared from one that was
// never touched. The second part of an amount counts ten-thousandths: COleCurrency(7, 5000) is
// 7.50.
infoCompStrut Pieno() {
    infoCompStrut r;
    r.Codice = QStringLiteral("P1-4025");
    r.Descrizione = QStringLiteral("Profilo telaio 40 mm");
    r.Peso = 0.9;
    r.Prezzo = COleCurrency(7, 5000);
    r.Prezzo2 = COleCurrency(1, 0);
    r.Valore1 = 3;
    r.Quantita = 12;
    return r;
}

} // namespace

// Later tests put infoCompStrut{} into the unit's list to stand for "never loaded" and rely on
// these zeroes, for example to get a base frame that costs nothing.
TEST(StructureComponentRecord, ANewComponentHasNoFiguresNoTextsAndZeroAmounts) {
    const infoCompStrut c;
    EXPECT_TRUE(c.Descrizione.isEmpty() && c.Codice.isEmpty() && c.UnitaMisura.isEmpty() &&
                c.Testo2.isEmpty() && c.Testo3.isEmpty() && c.Testo4.isEmpty() && c.Testo5.isEmpty());
    EXPECT_EQ(c.Peso, 0);
    EXPECT_EQ(c.Valore1, 0);
    EXPECT_EQ(c.Valore2, 0);
    EXPECT_EQ(c.Quantita, 0);
    for (double t : c.Tempi)
        EXPECT_EQ(t, 0);
    EXPECT_EQ(c.Prezzo, COleCurrency());
    EXPECT_EQ(c.Prezzo2, COleCurrency());
    EXPECT_EQ(c.Intero1, 0);
    EXPECT_EQ(c.Intero2, 0);
    EXPECT_EQ(c.Figure, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(c.Tipo, 0);
    EXPECT_EQ(c.TipoExtra, 0);
    EXPECT_FALSE(c.Mancante);
}

TEST_F(StructureComponents, ARowIsReadByColumnNumber) {
    {
        db::Database d = prezziRw();
        // The insert names no columns, so the order of the table is part of what is tested. The
        // numeric columns all hold different values; a read that is one column off therefore shows
        // at once.
        ASSERT_TRUE(d.exec(QStringLiteral("INSERT INTO [COMPONENTI STRUTTURA] VALUES (99, 12, 'TEST-ROW', 4, "
                                          "5, 6, 7.25, 'u', 'a', 'f', 'n', "
                                          "12.5, 13.5, 14, 15.1234, 'descrizione', 17.5, 'descrizione 2')")));
    }
    CPrezzi rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = 'TEST-ROW'"), 1));
    ASSERT_EQ(rs.MoveFirst(), db::kOk);
    // The record starts full and marked missing: the read has to overwrite what the row gives and
    // clear the mark, but leave Quantita alone.
    infoCompStrut r = Pieno();
    r.Mancante = true;
    COffer::ReadComponenteStruttura(rs, r);
    EXPECT_EQ(r.Tipo, 12);
    EXPECT_EQ(r.Codice, QStringLiteral("TEST-ROW"));
    EXPECT_EQ(r.Figure, (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(r.Peso, 7.25);
    EXPECT_EQ(r.Valore1, 12.5);
    EXPECT_EQ(r.Valore2, 13.5);
    EXPECT_EQ(r.TipoExtra, 14);
    // All four decimals are kept: 15.1234 becomes 15 and 1234 ten-thousandths, and 17.5 in the
    // second price column becomes 17 and 5000.
    EXPECT_EQ(r.Prezzo, COleCurrency(15, 1234));
    EXPECT_EQ(r.Descrizione, QStringLiteral("descrizione"));
    EXPECT_EQ(r.Prezzo2, COleCurrency(17, 5000));
    EXPECT_FALSE(r.Mancante);
    EXPECT_EQ(r.Quantita, 12) << "what the row does not give stays";
    EXPECT_EQ(rs.MoveNext(), db::kEndOfRowset) << "the rowset stays on its row";
}

TEST_F(StructureComponents, EveryDemoCodeReadsItsRowWhateverItsCase) {
    for (const demo::Component& c : demo::kComponentiStruttura) {
        // The code is passed with its length, so it needs no closing zero. The lower-case form
        // must find the same row.
        for (const QString& code : {QString::fromLatin1(c.code.data(), qsizetype(c.code.size())),
                                    QString::fromLatin1(c.code.data(), qsizetype(c.code.size())).toLower()}) {
            // A new record for each lookup, so that no figure can be left over from the code
            // before.
            infoCompStrut r;
            ASSERT_TRUE(o_.LoadPrezzoProfilo(r, code)) << code.toStdString();
            EXPECT_EQ(r.Tipo, c.tipo) << code.toStdString();
            EXPECT_EQ(r.Peso, c.peso) << code.toStdString();
            EXPECT_EQ(CurrencyToDouble(r.Prezzo), c.prezzo) << code.toStdString();
            EXPECT_EQ(r.Valore1, c.dim1) << code.toStdString();
            EXPECT_EQ(r.Valore2, c.dim2) << code.toStdString();
            EXPECT_FALSE(r.Mancante);
        }
    }
    EXPECT_TRUE(profileMessages().isEmpty());
}

// The code "-1" means that there is no component, which is a valid answer: the call succeeds,
// reports nothing and sets only Prezzo to zero. Even the second price keeps its 1.00.
TEST_F(StructureComponents, NoComponentOnlyZeroesThePrice) {
    infoCompStrut r = Pieno();
    EXPECT_TRUE(o_.LoadPrezzoProfilo(r, QStringLiteral("-1")));
    EXPECT_EQ(r.Prezzo, COleCurrency());
    EXPECT_EQ(r.Codice, QStringLiteral("P1-4025"));
    EXPECT_EQ(r.Peso, 0.9);
    EXPECT_EQ(r.Prezzo2, COleCurrency(1, 0));
    EXPECT_FALSE(r.Mancante);
    EXPECT_TRUE(notes_->texts().isEmpty());
}

// A record reused for a code without a row was left with the earlier
// code's price and weight, and every lookup showed a message.
TEST_F(StructureComponents, ACodeWithoutARowGivesNoPriceAndIsReportedOncePerRun) {
    infoCompStrut r = Pieno();
    // A code without a row still goes into the record, so the caller can see which one failed.
    // Both prices become failed prices, unlike the plain zero that "-1" gives.
    EXPECT_FALSE(o_.LoadPrezzoProfilo(r, QStringLiteral("P1-9999")));
    EXPECT_TRUE(r.Mancante);
    EXPECT_EQ(r.Codice, QStringLiteral("P1-9999"));
    EXPECT_TRUE(r.Prezzo.IsFailedPrice());
    EXPECT_TRUE(r.Prezzo2.IsFailedPrice());
    EXPECT_EQ(r.Peso, 0) << "not the earlier code's weight";
    EXPECT_TRUE(r.Descrizione.isEmpty());
    EXPECT_EQ(profileMessages(), QStringList{QStringLiteral("NO Profile price: P1-9999")});

    infoCompStrut again = Pieno();
    // The lower-case spelling counts as the code already reported, so it adds neither a message
    // nor a list entry. The code with a quote has to reach the query as text: it ends as an
    // ordinary missing code and brings the count to 2.
    EXPECT_FALSE(o_.LoadPrezzoProfilo(again, QStringLiteral("p1-9999")));
    EXPECT_TRUE(again.Mancante);
    EXPECT_FALSE(o_.LoadPrezzoProfilo(again, QStringLiteral("O'9999"))) << "a quote is part of the code";
    EXPECT_EQ(profileMessages().size(), 2) << "each missing code once";
    EXPECT_EQ(o_.GetComponentiMancanti(), (QStringList{QStringLiteral("P1-9999"), QStringLiteral("O'9999")}));

    ASSERT_TRUE(o_.LoadPrezzoProfilo(again, QStringLiteral("P1-4025")));
    EXPECT_FALSE(again.Mancante) << "a row read clears the mark";

    // Clearing the list starts a new run. In test mode the code is listed again, but the number of
    // messages stays at 2.
    o_.AzzeraComponentiMancanti();
    o_.TestMode = true;
    EXPECT_FALSE(o_.LoadPrezzoProfilo(r, QStringLiteral("P1-9999")));
    EXPECT_EQ(profileMessages().size(), 2) << "no box in test mode";
    EXPECT_EQ(o_.GetComponentiMancanti(), QStringList{QStringLiteral("P1-9999")}) << "but the code is listed";
    o_.TestMode = false;
    // The lookup in test mode has listed the code, so the list is cleared once more before a new
    // message can be expected.
    o_.AzzeraComponentiMancanti();
    EXPECT_FALSE(o_.LoadPrezzoProfilo(r, QStringLiteral("P1-9999")));
    EXPECT_EQ(profileMessages().size(), 3) << "a new run reports it again";
}

// A code without a row takes away what the earlier code's row gave, and
// only that: the caller's working values stay, as they do on a row read.
TEST_F(StructureComponents, ACodeWithoutARowClearsOnlyWhatARowGives) {
    infoCompStrut r = Pieno();
    // Pieno leaves these fields alone, so they get values here; otherwise a field that is cleared
    // would look the same as one that is kept.
    r.Tipo = 1;
    r.Figure = {4, 5, 6};
    r.Valore2 = 8;
    r.TipoExtra = 2;
    r.UnitaMisura = QStringLiteral("ML");
    r.Testo4 = QStringLiteral("lavoro");
    r.Tempi[3] = 2.5;
    r.Intero1 = 3;
    r.Intero2 = -1;
    r.Flag1 = 1;
    EXPECT_FALSE(o_.LoadPrezzoProfilo(r, QStringLiteral("P1-9999")));
    // What a row gives.
    EXPECT_EQ(r.Codice, QStringLiteral("P1-9999"));
    EXPECT_EQ(r.Tipo, 0);
    EXPECT_EQ(r.Figure, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(r.Peso, 0);
    EXPECT_EQ(r.Valore1, 0);
    EXPECT_EQ(r.Valore2, 0);
    EXPECT_EQ(r.TipoExtra, 0);
    EXPECT_TRUE(r.Prezzo.IsFailedPrice());
    EXPECT_TRUE(r.Prezzo2.IsFailedPrice());
    EXPECT_TRUE(r.Descrizione.isEmpty());
    EXPECT_TRUE(r.Mancante);
    // What the caller keeps there.
    EXPECT_EQ(r.Quantita, 12);
    EXPECT_EQ(r.UnitaMisura, QStringLiteral("ML"));
    EXPECT_EQ(r.Testo4, QStringLiteral("lavoro"));
    EXPECT_EQ(r.Tempi[3], 2.5);
    EXPECT_EQ(r.Intero1, 3);
    EXPECT_EQ(r.Intero2, -1);
    EXPECT_EQ(r.Flag1, 1);
}

// A failed query leaves the record in the same state as a missing row: marked missing, failed
// prices, weight 0. Only the message differs, since the code itself may be perfectly good.
TEST_F(StructureComponents, ATableThatCannotBeReadLeavesNoPriceEither) {
    {
        db::Database d = prezziRw();
        ASSERT_TRUE(d.exec(QStringLiteral("DROP TABLE [COMPONENTI STRUTTURA]")));
    }
    infoCompStrut r = Pieno();
    EXPECT_FALSE(o_.LoadPrezzoProfilo(r, QStringLiteral("P1-4025")));
    EXPECT_TRUE(r.Mancante);
    EXPECT_TRUE(r.Prezzo.IsFailedPrice());
    EXPECT_EQ(r.Peso, 0);
    EXPECT_TRUE(profileMessages().isEmpty()) << "the database error is what the user sees";
    EXPECT_FALSE(notes_->texts().isEmpty());
}

TEST(StructureComponentTexts, AnAmountIsShownWithTheEuroSignAndTheUsersSeparators) {
    // The default locale is shared by the whole process, so it is put back at the end. The checks
    // in between are EXPECT and not ASSERT, so that a failure cannot skip that step.
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(COffer::FormatPrezzoValuta(COleCurrency(1234, 5000)), QStringLiteral("\u20ac 1.234,50"));
    // Both parts of a negative amount carry the sign: -2 and -5000 make -2.50. The minus is shown
    // after the euro sign.
    EXPECT_EQ(COffer::FormatPrezzoValuta(COleCurrency(-2, -5000)), QStringLiteral("\u20ac -2,50"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(COffer::FormatPrezzoValuta(COleCurrency(1234, 5000)), QStringLiteral("\u20ac 1,234.50"));
    QLocale::setDefault(old);
    EXPECT_EQ(COffer::GetSimboloValuta(), QStringLiteral("\u20ac"));
}

// Negative materials point to settings of the unit: -1 to Viteria, -2 to matBacinella, -4 to
// MatEsterno, -5 to MatInterno. The material is resolved before the thickness: in the case (-1,
// -1) it becomes 2 first, and thickness -1 then takes the 2.0 of material 2. Thickness -4 and -5
// give 0.
TEST(SheetPlaceholders, MaterialsAndThicknessesResolveFromTheUnit) {
    COffer o;
    o.Viteria = 2;
    o.matBacinella = 3;
    o.MatEsterno = 5;
    o.MatInterno = 1;
    struct Case {
        double t;
        int m;
        double tAtteso;
        int mAtteso;
    } cases[] = {
        {1.2, 4, 1.2, 4},
        {-1, 1, 1.5, 1},
        {-1, 2, 2.0, 2},
        {-1, -1, 2.0, 2}, // the default of the resolved
                          // material
        {-2, 1, 1.5, 1},
        {-4, 1, 0, 1},
        {-5, 1, 0, 1},
        {1, -2, 1, 3},
        {1, -4, 1, 5},
        {1, -5, 1, 1},
        {-3, -3, -3, -3}, // a placeholder nothing supplies stays
    };
    for (const Case& c : cases) {
        double t = c.t;
        int m = c.m;
        // The material comes back twice, as the result and in m, while the thickness is changed in
        // place only.
        EXPECT_EQ(o.RisolviLamiera(t, m), c.mAtteso) << c.t << " " << c.m;
        EXPECT_EQ(m, c.mAtteso) << c.t << " " << c.m;
        EXPECT_EQ(t, c.tAtteso) << c.t << " " << c.m;
    }
    // The part's own material 1 would give 1.5. With the drain pan on material 2 the result is
    // 2.0, so thickness -2 follows the pan and not the part.
    o.matBacinella = 2;
    double t = -2;
    int m = 1;
    o.RisolviLamiera(t, m);
    EXPECT_EQ(t, 2.0) << "the drain-pan sheet's thickness";
}

// Edge pairs (s2, s3), (s4, s5) count for the first side, (s6, s7), (s8,
// s9) for the second, which starts from the first side's count; each side
// takes at most two thicknesses.
TEST_F(StructureComponents, ASheetPartGrowsByTheThicknessOfItsCountingEdges) {
    // A pair counts if its sum is above 0, and each count adds 1.5. With all four pairs the first
    // side gets 2 x 1.5, so 500 becomes 503.0; the second side starts from that 2, is held there
    // and ends at 303.1. With the first and the fourth pair the sides get 1 and 2 thicknesses:
    // 501.5 and 303.1.
    struct Case {
        const char* what;
        std::array<double, 8> bordi; // s2 to s9
        double lato1, lato2;
    } cases[] = {
        {"no edge", {0, 0, 0, 0, 0, 0, 0, 0}, 500.0, 300.1},
        {"edges whose pairs sum to 0 or less", {5, -5, -1, 0, 3, -4, 0, 0}, 500.0, 300.1},
        {"only the first", {20, 0, 0, 0, 0, 0, 0, 0}, 501.5, 301.6},
        {"the first two", {20, 0, 0, 20, 0, 0, 0, 0}, 503.0, 303.1},
        {"all four", {20, 0, 0, 20, 20, 0, 20, 0}, 503.0, 303.1},
        {"only the last two", {0, 0, 0, 0, 20, 0, 0, 20}, 500.0, 303.1},
        {"only the third", {0, 0, 0, 0, 0, 20, 0, 0}, 500.0, 301.6},
        {"the first and the fourth", {20, 0, 0, 0, 0, 0, 1, 1}, 501.5, 303.1},
    };
    for (const Case& c : cases) {
        CQuotaLamiera q;
        q.spessore = 1.5;
        // The first two values are the sides and come out with one decimal: 500.04 as 500.0 and
        // 300.06 as 300.1. The eight edges s2 to s9 follow, which makes ten values.
        q.valori = {500.04, 300.06};
        q.valori.insert(q.valori.end(), c.bordi.begin(), c.bordi.end());
        double a = -1, b = -1;
        ASSERT_TRUE(o_.CalcDimensioniLamiera(a, b, &q, nullptr)) << c.what;
        EXPECT_DOUBLE_EQ(a, c.lato1) << c.what;
        EXPECT_DOUBLE_EQ(b, c.lato2) << c.what;
    }
}

TEST_F(StructureComponents, ASheetPartsThicknessComesFromItsMaterial) {
    struct Case {
        double spessore;
        const char* materiale;
        bool ok;
        double lato1;
    } cases[] = {
        {-1, "2", true, 502.0},                             // aluminium 2.0 mm
        {-1, "1", true, 501.5},                             // steel 1.5 mm
        {-1, "", true, 501.5},                              // no formula: material 0
        {-1, "-1", true, 502.0},                            // the unit's carpentry material, aluminium here
        {-1, "2.9", true, 502.0},                           // cut to 2
        {-4, "1", true, 500.0},                             // no thickness
        {-3, "1", false, -7},                               // a placeholder nothing supplies
        {0.8, "1", true, 500.8},  {0.8, "=X+1", false, -7}, // a material formula that cannot be read
        {-1, "@MAT", false, -7},
    };
    // The material that the formula "-1" resolves to in the cases above.
    o_.Viteria = 2;
    for (const Case& c : cases) {
        CQuotaLamiera q;
        q.spessore = c.spessore;
        q.formulaMateriale = QString::fromLatin1(c.materiale);
        // Only the first edge pair counts, so the first side grows by exactly one thickness: 502.0
        // means that 2.0 mm was used.
        q.valori = {500, 300, 10, 0, 0, 0, 0, 0, 0, 0};
        // A value that no case can compute, so it shows whether the call wrote to the side at all.
        // A call that fails must leave both.
        double a = -7, b = -7;
        EXPECT_EQ(o_.CalcDimensioniLamiera(a, b, &q, nullptr), c.ok) << c.spessore << " " << c.materiale;
        EXPECT_DOUBLE_EQ(a, c.lato1) << c.spessore << " " << c.materiale;
        if (!c.ok) {
            EXPECT_EQ(b, -7) << "nothing written";
        }
    }
}

// The two sides and all eight edges are required. Nine values are refused as a whole; the missing
// edge is not taken as 0.
TEST_F(StructureComponents, NoPartOrTooFewValuesWritesNothing) {
    double a = -7, b = -7;
    EXPECT_FALSE(o_.CalcDimensioniLamiera(a, b, nullptr, nullptr));
    CQuotaLamiera q;
    q.spessore = 1;
    q.valori = {500, 300, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(o_.CalcDimensioniLamiera(a, b, &q, nullptr)) << "nine values";
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, -7);
    // The formula is evaluated as a product and gives 1e20, which has to be refused before it is
    // turned into an int. The tenth value is added so that the material is the only reason left to
    // fail.
    q.formulaMateriale = QStringLiteral("10000000000*10000000000");
    q.valori.push_back(0);
    EXPECT_FALSE(o_.CalcDimensioniLamiera(a, b, &q, nullptr)) << "a material beyond an int";
    EXPECT_EQ(a, -7);
}

// ---- The unit's structure components and the base-frame price ----

namespace {

// The unit for the tests of the whole component list. It runs in test mode, so missing codes are
// listed without a message; a test that counts messages has to switch this off.
class UnitStructure : public zantest::SheetCatalogue {
protected:
    void SetUp() override {
        SheetCatalogue::SetUp();
        o_.TestMode = true;
    }
    std::vector<QString> Codici() const {
        std::vector<QString> v;
        for (const infoCompStrut& c : o_.ComponentiStruttura)
            v.push_back(c.Codice);
        return v;
    }
    COffer o_;
};

} // namespace

TEST_F(UnitStructure, TheDefaultUnitReadsEveryEntryByItsKind) {
    // Cleared first, so that the figures checked further down can only come from the load.
    o_.QuoteLavorazione = {};
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    const QString E;
    // The position decides what an entry is for, so entries without a code stay in place as empty
    // ones: 9 and 12 to 14. Entries 15 to 19 hold the alternative set, which for the default unit
    // has the same codes as entries 0 to 4.
    const std::vector<QString> attesi = {"P1-4025",  "P2-4025", "A-4025",    "G-4025", "5-1-1-1",
                                         "PB100",    "ANGBAS",  "SQUAD_BAS", "GUARN",  E,
                                         "LAMZNBAC", "IMBALLO", E,           E,        E,
                                         "P1-4025",  "P2-4025", "A-4025",    "G-4025", "5-1-1-1"};
    EXPECT_EQ(Codici(), attesi);
    EXPECT_TRUE(o_.GetComponentiMancanti().isEmpty());
    EXPECT_DOUBLE_EQ(o_.ComponentiStruttura[5].Peso, 4.2);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(o_.ComponentiStruttura[6].Prezzo), 6.50);
    // The standard panel's limits and code, the packing, the fittings.
    EXPECT_EQ(o_.LunghezzaMaxPannello, 1200);
    EXPECT_EQ(o_.LarghezzaMaxPannello, 2500);
    EXPECT_TRUE(o_.FlagPannelloComponente);
    EXPECT_EQ(o_.CodicePannelloStruttura, QStringLiteral("5-1-1-1"));
    EXPECT_DOUBLE_EQ(CurrencyToDouble(o_.PrezzoImballoMq), 3.50);
    EXPECT_DOUBLE_EQ(o_.PesoImballoMq, 1.2);
    ASSERT_EQ(o_.ComponentiBasamento.size(), 4u);
    EXPECT_EQ(o_.ComponentiBasamento.front().Codice, QStringLiteral("BAS-GOLFARE"));
    EXPECT_EQ(o_.ComponentiBasamento.back().Codice, QStringLiteral("BAS-VITI"));
    EXPECT_EQ(o_.QuoteLavorazione, (std::array<double, 8>{2, 0, 3, 3, 3, 3, 0, 0}));
    EXPECT_EQ(o_.TempiStruttura.size(), 20u);
    // Read once: a second load keeps the list.
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    // Had the second load added its rows again, there would be 8 fittings.
    EXPECT_EQ(o_.ComponentiBasamento.size(), 4u);
}

// With the demo panel limits the division of a closed side wall leaves no
// sheet over them (a sheet over the span and within the small limit would get
// no omega and stay oversize).
TEST_F(UnitStructure, TheDemoPanelLimitsLetTheDivisionFitEverySheet) {
    // The panel limits used below come from this load, so it has to run before the walls are
    // divided.
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    const double S = o_.LunghezzaMaxPannello, Lg = o_.LarghezzaMaxPannello;
    for (double lunghezza : {2000.0, 3000.0})
        for (double altezza : {1080.0, 2000.0}) {
            SCOPED_TRACE(testing::Message() << lunghezza << " x " << altezza);
            infoPannelliSezione m;
            m.LunghezzaInterna = lunghezza;
            m.BaseModulo = 1000;
            m.AltezzaModulo = altezza;
            // Every side is opened before side 1 alone is closed, so the division has one wall to
            // work on.
            for (unsigned char& c : m.LatiChiusi)
                c = 0;
            m.LatiChiusi[1] = 1;
            o_.Altezza = 2000;
            o_.Moduli = {m};
            ASSERT_TRUE(o_.CalcolaPannelliParete(1, -1, true));
            // Works on the sheets that CalcolaPannelliParete has just laid out, so the order of
            // the two calls matters.
            o_.CalcolaOmegaPareti();
            // A sheet is too large if both of its sides exceed 1200, or if either one exceeds
            // 2500. A sheet of 1100 x 2400 fits, one of 1300 x 2000 does not.
            for (const svilPann& p : o_.Moduli[0].Pareti[1].Sviluppi)
                EXPECT_FALSE((p.lucex > S && p.lucey > S) || p.lucex > Lg || p.lucey > Lg)
                    << p.lucex << " x " << p.lucey;
        }
}

// Thickness shows in the profile code (1 as 25, 2 as 42, 3 as 46) and in the third figure of the
// panel code. Series 3 and 6 take the TT profile and the TT gasket, and base frame 2 adds -ZN to
// its three parts but not to the gasket. The first machining figure is 2 at thickness 1 and 3 at
// thicknesses 2 and 3.
TEST_F(UnitStructure, TheCodesFollowSeriesPanelsAndBaseFrame) {
    struct Case {
        short serie, spessore;
        int basamento;
        const char *profilo, *pannello, *base, *angolo, *squadra, *guarnizione;
        double quota1;
    };
    const Case cases[] = {
        {1, 1, 0, "P1-4025", "5-1-1-1", "PB100", "ANGBAS", "SQUAD_BAS", "GUARN", 2},
        {1, 2, 0, "P1-4042", "5-1-2-1", "PB100", "ANGBAS", "SQUAD_BAS", "GUARN", 3},
        {1, 1, 2, "P1-4025", "5-1-1-1", "PB100-ZN", "ANGBAS-ZN", "SQUAD_BAS-ZN", "GUARN", 2},
        {6, 3, 0, "P1-TT6046", "5-1-3-1", "PB100", "ANGBAS", "SQUAD_BAS", "GUARNTT", 3},
        {3, 1, 1, "P1-TT4025", "5-1-1-1", "PB100", "ANGBAS", "SQUAD_BAS", "GUARNTT", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profilo);
        // One unit serves all cases, so each load also has to replace the codes of the case
        // before; the third case's -ZN must be gone in the fourth.
        o_.Serie = c.serie;
        o_.SpessorePannelli = c.spessore;
        o_.Basamento = c.basamento;
        o_.LoadComponentiStruttura();
        EXPECT_EQ(o_.CodiceProfilo, QLatin1String(c.profilo));
        EXPECT_EQ(o_.CodicePannelloStruttura, QLatin1String(c.pannello));
        EXPECT_EQ(o_.CodiceProfiloBasamento, QLatin1String(c.base));
        EXPECT_EQ(o_.CodiceAngoloBasamento, QLatin1String(c.angolo));
        EXPECT_EQ(o_.CodiceSquadraBasamento, QLatin1String(c.squadra));
        EXPECT_EQ(o_.CodiceGuarnizione, QLatin1String(c.guarnizione));
        EXPECT_EQ(o_.QuoteLavorazione[0], c.quota1);
        EXPECT_EQ(o_.CodiceProfiloVano, QStringLiteral("P1-4025")) << "the alternative set is fixed";
    }
}

// One code without a row moved every later row into the wrong entry, and
// the entries not read kept the unit before's components. A code without a
// row keeps its own entry as loaded before (price and weight per unit);
// never loaded, the entry is empty but for its code and marked missing.
TEST_F(UnitStructure, AMissingCodeKeepsOnlyItsEntryAsLoadedBeforeAndIsReported) {
    ASSERT_TRUE(
        prezziRw().exec(QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE = 'A-4025'")));
    // Every entry gets the same earlier values, so it can be seen afterwards which ones were read,
    // which were emptied and which were kept.
    for (infoCompStrut& c : o_.ComponentiStruttura) {
        c.Codice = QStringLiteral("EARLIER");
        c.Prezzo = COleCurrency(9, 0);
        c.Peso = 0.25;
    }
    // Messages are counted below, and test mode would hold them back.
    o_.TestMode = false;
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    // The code without a row belongs to two entries, the corner at 2 and the alternative corner at
    // 17.
    for (size_t k : {size_t(2), size_t(17)}) {
        const infoCompStrut& angolo = o_.ComponentiStruttura[k];
        EXPECT_EQ(angolo.Codice, QStringLiteral("EARLIER")) << k;
        EXPECT_EQ(angolo.Prezzo, COleCurrency(9, 0)) << k;
        EXPECT_EQ(angolo.Peso, 0.25) << k;
        EXPECT_FALSE(angolo.Mancante) << k;
    }
    // The entries after the gap keep their own places; a shift by one would put GUARN at 7.
    EXPECT_EQ(o_.ComponentiStruttura[3].Codice, QStringLiteral("G-4025"));
    EXPECT_EQ(o_.ComponentiStruttura[8].Codice, QStringLiteral("GUARN"));
    // Entry 12 has no code for this unit, so it is emptied. This differs from an entry whose code
    // has no row, which keeps its earlier values.
    EXPECT_EQ(o_.ComponentiStruttura[12].Codice, QString()) << "no entry keeps the unit before's";
    EXPECT_EQ(o_.ComponentiStruttura[12].Prezzo, COleCurrency());
    // Two entries lack their row, but the code is listed once and reported once.
    EXPECT_EQ(o_.GetComponentiMancanti(), QStringList{QStringLiteral("A-4025")});
    EXPECT_EQ(notes_->texts().size(), 1);

    // Never loaded: named, and nothing else.
    o_.ComponentiStruttura.fill(infoCompStrut{});
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    const infoCompStrut& angolo = o_.ComponentiStruttura[2];
    EXPECT_EQ(angolo.Codice, QStringLiteral("A-4025"));
    EXPECT_EQ(angolo.Peso, 0);
    EXPECT_TRUE(angolo.Descrizione.isEmpty());
    // The price is a plain zero here, not the failed price that a direct LoadPrezzoProfilo leaves
    // in its record.
    EXPECT_EQ(angolo.Prezzo, COleCurrency());
    EXPECT_TRUE(angolo.Mancante);
    EXPECT_TRUE(o_.ComponentiStruttura[17].Mancante) << "the alternative corner is the same code";
    EXPECT_EQ(notes_->texts().size(), 1) << "reported once";
}

// Unlike a single missing row, an unreadable table fails the whole load, and the earlier entries
// are emptied instead of kept.
TEST_F(UnitStructure, ATableThatCannotBeReadIsShownAndLeavesEmptyEntries) {
    ASSERT_TRUE(prezziRw().exec(QStringLiteral("DROP TABLE [COMPONENTI STRUTTURA]")));
    o_.ComponentiStruttura[0].Codice = QStringLiteral("EARLIER");
    EXPECT_FALSE(o_.LoadComponentiStruttura());
    EXPECT_TRUE(o_.ComponentiStruttura[0].Codice.isEmpty());
    EXPECT_TRUE(notes_->texts().contains(QStringLiteral("Prezzi elementi struttura non caricati")));
}

TEST_F(UnitStructure, ComponentTimesFollowTheirCurvePerCostCentre) {
    // Each row is a code, a cost centre and three points of value and minutes: for centre 3 these
    // are (0, 10), (1000, 20) and (2000, 40).
    ASSERT_TRUE(macchineRw().exec(QStringLiteral("INSERT INTO [TEMPI COMPONENTI] VALUES ('T', 3, 0, 10, "
                                                 "1000, 20, 2000, 40), ('T', 7, 0, 1, 1000, 1, 2000, 1)")));
    ricarica();
    struct Case {
        double valore, minuti3;
    };
    // Between points the minutes run in a straight line: 500 gives 10 + 10 x 500/1000 = 15, and
    // 1500 gives 30. Outside the curve the end points hold, so 2500 gives 40 and -1 gives 10.
    for (const Case& c : {Case{500, 15}, Case{1500, 30}, Case{2500, 40}, Case{-1, 10}, Case{1000, 20}}) {
        std::array<double, 20> riga{};
        riga[0] = 5;
        // The quantity 4 multiplies every centre, and the result is the sum over the centres: at
        // 500 it is 4 x (15 + 1) = 64. Centre n is booked at index n - 1, so centre 3 is at 2 and
        // centre 7 at 6. The lower-case code finds the curves of 'T'.
        EXPECT_DOUBLE_EQ(o_.GetTempiComponente(c.valore, riga.data(), 4, QStringLiteral("t"), true),
                         4 * (c.minuti3 + 1))
            << c.valore;
        EXPECT_DOUBLE_EQ(riga[2], 4 * c.minuti3) << c.valore;
        EXPECT_DOUBLE_EQ(riga[6], 4.0);
        EXPECT_EQ(riga[0], 0) << "cleared first";
    }
    std::array<double, 20> riga{};
    riga[2] = 1;
    // With false as the last argument the row is not cleared: 1 + 15 = 16. A code without a curve
    // returns 0 and leaves the row as it is.
    o_.GetTempiComponente(500, riga.data(), 1, QStringLiteral("T"), false);
    EXPECT_DOUBLE_EQ(riga[2], 16) << "added to what the row holds";
    EXPECT_EQ(o_.GetTempiComponente(500, riga.data(), 1, QStringLiteral("NONE"), false), 0);
    EXPECT_DOUBLE_EQ(riga[2], 16);
}

// A cost centre outside 1 to 20 counts in the total but in no centre of
// the row; a curve whose second segment has no width gives its middle
// point there.
TEST_F(UnitStructure, ComponentTimesOfCentresOutsideTheRowCountInTheTotal) {
    ASSERT_TRUE(
        macchineRw().exec(QStringLiteral("INSERT INTO [TEMPI COMPONENTI] VALUES ('U', 0, 0, 2, 10, 2, "
                                         "20, 2), ('U', 21, 0, 3, 10, 3, 20, 3), ('U', 20, 0, 1, "
                                         "10, 5, 10, 9)")));
    ricarica();
    std::array<double, 20> riga{};
    // Centres 0, 21 and 20 give 2, 3 and 5 minutes at value 10. In the last curve the second and
    // third point both lie at 10, where the middle point's 5 applies and not the 9.
    EXPECT_DOUBLE_EQ(o_.GetTempiComponente(10, riga.data(), 2, QStringLiteral("U"), true), 2 * (2 + 3 + 5));
    EXPECT_DOUBLE_EQ(riga[19], 10);
    // Only centre 20 has a place in the row, so the row adds up to 10 while the returned total is
    // 20.
    double somma = 0;
    for (double m : riga)
        somma += m;
    EXPECT_DOUBLE_EQ(somma, 10);
    // The row may be left out when only the total is wanted.
    EXPECT_DOUBLE_EQ(o_.GetTempiComponente(10, nullptr, 1, QStringLiteral("U"), true), 10);
}

TEST_F(UnitStructure, TheBaseFrameOfTwoModulesWithThreeCrossMembers) {
    // The base-frame codes take only this test's curves.
    ASSERT_TRUE(macchineRw().exec(
        QStringLiteral("DELETE FROM [TEMPI COMPONENTI] WHERE CODICE IN ('PB100', 'ANGBAS', 'SQUAD_BAS')")));
    ASSERT_TRUE(macchineRw().exec(QStringLiteral("INSERT INTO [TEMPI COMPONENTI] VALUES ('PB100', 2, 0, 3, "
                                                 "1, 3, 2, 3), ('ANGBAS', 2, 0, 5, 1, 5, 2, 5), "
                                                 "('SQUAD_BAS', 2, 0, 2, 1, 2, 2, 2)")));
    ricarica();
    ASSERT_TRUE(o_.LoadComponentiStruttura());
    o_.Moduli.resize(3); // the third stands on no base frame
    const double l[2][2] = {{2000, 1000}, {1500, 1000}};
    for (int m = 0; m < 2; ++m) {
        // Each module gets two pieces of each length. The last argument is 0 for the frame pieces
        // here and 1 for the cross members below.
        for (double lunghezza : l[m])
            for (int k = 0; k < 2; ++k)
                o_.AggiungiPezzoBasamento(140, lunghezza, m, 0);
    }
    o_.AggiungiPezzoBasamento(140, 2000, 0, 1);
    o_.AggiungiPezzoBasamento(140, 2000, 0, 1);
    o_.AggiungiPezzoBasamento(140, 1500, 1, 1);
    // 6 + 5 + 5.5 = 16.5 metres; the pieces themselves are given in millimetres.
    const double T = 2 * (2 + 1) + 2 * (1.5 + 1) + 2 + 2 + 1.5; // metres
    // Minutes booked before: the call adds to this total, whereas it replaces the row values such
    // as the 99 set next.
    o_.MinutiStruttura = 10;
    o_.TempiStruttura[6][1] = 99;
    const COleCurrency prezzo = o_.CalcolaPrezzoBasamento();
    // The profile is priced by weight: 16.5 m x 4.2 = 69.3, times 2.10 is 145.53. With 8 corners
    // at 6.50 and 6 brackets at 2.40 the frame costs 211.93.
    EXPECT_NEAR(CurrencyToDouble(prezzo), 2.10 * 4.2 * T + 6.50 * 8 + 2.40 * 6, 1e-3);
    const auto& c = o_.ComponentiStruttura;
    // The quantity of the profile is its weight, not its length. The other two are pieces: 4
    // corners for each of the two framed modules and 2 brackets for each of the 3 cross members.
    EXPECT_DOUBLE_EQ(c[5].Quantita, 4.2 * T);
    EXPECT_EQ(c[6].Quantita, 8);
    EXPECT_EQ(c[7].Quantita, 6);
    EXPECT_DOUBLE_EQ(o_.PesiUnita[5], 4.2 * T);
    EXPECT_DOUBLE_EQ(o_.PesiUnita[6], 0.9 * 8);
    EXPECT_DOUBLE_EQ(o_.PesiUnita[7], 0.35 * 6);
    // Time for the profile goes by metre, 3 x 16.5 = 49.5 minutes, and for corners and brackets by
    // piece. Index 1 is cost centre 2, the one in the inserted curves.
    EXPECT_DOUBLE_EQ(o_.TempiStruttura[5][1], 3 * T);
    EXPECT_DOUBLE_EQ(o_.TempiStruttura[6][1], 5 * 8) << "cleared first";
    EXPECT_DOUBLE_EQ(o_.TempiStruttura[7][1], 2 * 6);
    EXPECT_NEAR(o_.MinutiStruttura, 10 + 3 * T + 40 + 12, 1e-9);
    // A second run gives the same figures and times (no piece counted twice).
    o_.MinutiStruttura = 0;
    EXPECT_EQ(o_.CalcolaPrezzoBasamento(), prezzo);
    EXPECT_DOUBLE_EQ(o_.TempiStruttura[5][1], 3 * T);
    EXPECT_NEAR(o_.MinutiStruttura, 3 * T + 52, 1e-9);
    // Components not loaded price nothing and book no time.
    o_.ComponentiStruttura.fill(infoCompStrut{});
    // The pieces are still on the unit, so the zero results come from the emptied entries, which
    // have neither a price nor a code to find a curve by.
    o_.MinutiStruttura = 0;
    EXPECT_EQ(o_.CalcolaPrezzoBasamento(), COleCurrency());
    EXPECT_EQ(o_.MinutiStruttura, 0);
}

TEST(StructureHelpers, AnOmittedArgumentIsAnErrorVariantAndTheZeroValuesAreZero) {
    const VarianteAutomazione v = MakeVariantOmesso();
    EXPECT_EQ(v.tipo, 10);
    // Compared as unsigned, because the value has its top bit set and would be negative as a
    // signed 32-bit number.
    EXPECT_EQ(std::uint32_t(v.codice), 0x80020004u);
    // The result is 0 whatever the arguments are.
    EXPECT_EQ(GetValoreZero(3, 1, 2, 3), 0);
    EXPECT_EQ(COffer::GetPrezzoZero(), COleCurrency());
}
