// The fan section's row of SEZIONE_VENTILATORI: its columns in their stored
// order, what a save writes (an ordinary, an unchosen and a template fan),
// what a load takes back with its rules, and the repairs of older rows.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentGeometria.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// Scans the sections in list order and returns the first whose dynamic type is CVentMandata, or
// nullptr when the offer holds no fan. The pointer belongs to the offer, so the last test looks it
// up again after it builds the unit anew.
CVentMandata* primoVentilatore(COffer& o) {
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s)) return v;
    return nullptr;
}

// The values a save writes of the section, but the motor ratings, which are
// stored for lists only and not read back.
QVariantList ingressi(const CVentMandata& s) {
    // The list holds values without column names. Two results line up because both come from the
    // same table in the same order. What is compared is the written form, so a truncation done by
    // the save does not show as a difference here; the tests check the truncated fields separately
    // with std::trunc.
    QVariantList out;
    const auto& colonne = CVentMandata::TabellaRiga().columns().columns();
    for (const auto& c : colonne)
        if (c.save && c.load) out << c.save(s);
    return out;
}

// Fixture for a round trip through the database: a test changes fan_, calls salva() for the
// section key, may alter the stored row with exec(), and reads it into a separate CVentMandata
// with carica(). Expected and loaded values thus sit in two objects, and a column that is not read
// cannot pass by still holding fan_'s value.
class VentRiga : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the setup would go on with a model that is not ready.
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        // Test mode keeps the load's messages away from the user. The tests that expect a message
        // switch it off just before they load.
        offer_.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
        fan_ = primoVentilatore(offer_);
        ASSERT_TRUE(fan_);
        ASSERT_TRUE(fan_->IsVentilatoreScelto());
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        return db.exec(sql, params);
    }
    // Saves the whole offer and reads the fan's key afterwards. The function returns a value, so
    // it uses EXPECT: a failed save is recorded but does not stop the test, and a caller that
    // cannot go on without a row has to check the key itself.
    int salva() {
        EXPECT_TRUE(offer_.SaveOfferta());
        return fan_->IdSezOfferta;
    }
    // A fresh fan of the offer loaded from the rows of the key.
    bool carica(CVentMandata& letta, int key) {
        // The loaded fan needs the offer as its context, but this code does not put it into
        // ListaSezioni, so fan_ stays the fan that primoVentilatore finds.
        letta.Offerta = &offer_;
        // An already loaded catalogue is kept, so a caller may load it first and then set fields
        // of its own. Options without a stored row keep what the fan had before, which is why the
        // unrepaired cases below read 478 and 153 with both rows deleted.
        if (letta.Accessori.isEmpty()) letta.CaricaAccessoriCatalogo();
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? ORDER BY IDAccessorio"),
                    {key}));
        // The recordset carries the option rows, while the key leads to the fan's own row. A key
        // without option rows still opens an empty recordset, so for an unknown key it is this
        // call that returns false.
        return letta.LoadSezione(rs, 0, key);
    }
    // The stored row of the key, from its fourth column, one column a line.
    QString riga(int key) {
        // Dumps the row for the golden file. Statement columns count from 1, so starting at 4
        // leaves out the three keys. A null is printed as a word, which keeps it apart from an
        // empty text. Since the query takes the columns in schema order, inserting or moving one
        // changes the numbers in the golden file.
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT * FROM SEZIONE_VENTILATORI WHERE IDSEZOFFERTA = ?"));
        st.bind(1, key);
        if (!st.next()) return QStringLiteral("(no row)\n");
        QString out;
        for (int c = 4; c <= st.columnCount(); ++c)
            out += QStringLiteral("%1 %2 = %3\n")
                       .arg(c)
                       .arg(st.columnName(c))
                       .arg(st.isNull(c) ? QStringLiteral("null") : st.toText(c));
        return out;
    }
    // A bound parameter can stand for a value but not for a column name, so the name goes into the
    // SQL text itself. Callers pass names written in the tests. A key without a row gives an
    // invalid QVariant.
    QVariant valore(int key, const char* colonna) {
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT %1 FROM SEZIONE_VENTILATORI WHERE IDSEZOFFERTA = ?")
                           .arg(QLatin1String(colonna)));
        st.bind(1, key);
        return st.next() ? st.value(1) : QVariant();
    }
    // COUNT(*) yields a row even when nothing matches, so 0 means no stored fan and -1 means the
    // query gave no result at all.
    int righe(int key) {
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_VENTILATORI WHERE IDSEZOFFERTA = ?"));
        st.bind(1, key);
        return st.next() ? st.toInt(1) : -1;
    }
    // An unchosen fan with inputs of its own.
    static void ingressiUtente(CVentMandata& s) {
        // The values differ from what the load falls back to: 320.7 against 150, 12.9 against 20,
        // 62.5 against 100 and 4 against 1. A column that is lost therefore shows up instead of
        // passing as its default. The fractions of the first two also exercise the truncation, to
        // 320 and 12, while 62.5 must come back whole.
        s.rigaselezionata = -1;
        s.motore.Reset();
        s.datiFunzionamento.Reset();
        s.staticautile = 320.7;
        s.incrpotenza = 12.9;
        s.extrapress = 45;
        s.ditta = 3;
        s.SERIEVENTILATORE = 2;
        s.INV = 1;
        s.PERCDOPPIOVENT = 62.5;
        s.PMBLUE = 1;
        s.ZWALL = 4;
    }

    COffer offer_;
    CVentMandata* fan_ = nullptr; // owned by the offer
};

} // namespace

TEST_F(VentRiga, TheTableHoldsTheColumnsInTheirStoredOrder) {
    // The schema's columns after the three keys are the ones the row writes,
    // in the same order, but the 52nd, which no one writes.
    db::Database db = offersDb();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT name FROM pragma_table_info('SEZIONE_VENTILATORI')"));
    QStringList schema;
    while (st.next())
        schema << st.toText(1);
    // 62 columns less the 3 keys leave 59, and without the 52nd the row table has to name 58.
    // Stopping here on another size also protects the fixed positions used below.
    ASSERT_EQ(schema.size(), 62);
    EXPECT_EQ(schema.mid(0, 3), (QStringList{"ID", "IDOFFERRIGHE", "IDSEZOFFERTA"}));
    QStringList scritte = schema.mid(3);
    // Stored columns count from 1 and the first three are gone, so column n sits at index n - 4:
    // the 52nd is at 48.
    scritte.removeAt(52 - 4);
    EXPECT_EQ(CVentMandata::TabellaRiga().columns().names(), scritte);
    EXPECT_EQ(schema[26], QStringLiteral("db8000")) << "the 8 kHz band first";
    EXPECT_EQ(schema[41], QStringLiteral("dc__63"));
    // The right side is not given the key values 1 and 2, so the texts match when BuildInsertSql
    // leaves them out of the statement and names the two key columns ahead of the table's own.
    EXPECT_EQ(fan_->BuildInsertSql(1, 2),
              CVentMandata::TabellaRiga().columns().insertSql(RowTable<CVentMandata>::kAll,
                                                              {"IDOFFERRIGHE", "IDSEZOFFERTA"}));
}

TEST_F(VentRiga, AChosenFansRowGoldenAndWhatItsLoadTakesBack) {
    const int key = salva();
    ASSERT_GT(key, 0);
    EXPECT_TRUE(zantest::matchesGolden(riga(key).toUtf8(),
                                       QStringLiteral("tests/sections/fans/golden/riga_ventilatore.txt")));
    CVentMandata letta;
    ASSERT_TRUE(carica(letta, key));
    EXPECT_EQ(letta.IdSezOfferta, key);
    EXPECT_EQ(ingressi(letta), ingressi(*fan_));
    EXPECT_EQ(letta.datiFunzionamento.Spettro(infoFunzionamento::kSpettro1),
              fan_->datiFunzionamento.Spettro(infoFunzionamento::kSpettro1));
    EXPECT_EQ(letta.GetValoreAccessorio(opzvent::GenereVentilatore),
              fan_->GetValoreAccessorio(opzvent::GenereVentilatore));
    EXPECT_EQ(letta.GetValoreAccessorio(opzvent::GenereMotore),
              fan_->GetValoreAccessorio(opzvent::GenereMotore));
    // The motor and the price are the selection's: a fan read from its row
    // alone is not chosen until it is taken again.
    EXPECT_EQ(letta.motore.poli, fan_->motore.poli);
    EXPECT_EQ(letta.motore.giri, fan_->motore.giri);
    EXPECT_TRUE(letta.motore.CodInterno.isEmpty()) << "the motor codes are not stored";
    // The selected row index does come back with the other inputs, yet it does not make the fan
    // chosen by itself: without a motor the fan counts as unchosen.
    EXPECT_FALSE(letta.motore.HasMotore());
    EXPECT_FALSE(letta.IsVentilatoreScelto());
}

TEST_F(VentRiga, AnUnchosenFanAndATemplateFanKeepTheirInputs) {
    struct Caso {
        const char* nome;
        bool scelto, modello;
    } casi[] = {{"chosen fan of a template", true, true},
                {"unchosen fan", false, false},
                {"unchosen fan of a template", false, true}};
    // The order of the cases matters. ingressiUtente changes fan_ for good, so the chosen case has
    // to run before the two unchosen ones.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!c.scelto) ingressiUtente(*fan_);
        fan_->Valida = 1;
        offer_.ModoTemplate = c.modello;
        offer_.NuovaOfferta = offer_.NuovaRiga = true;
        const int key = salva();
        ASSERT_GT(key, 0);
        EXPECT_EQ(righe(key), 1) << "every fan has its row";
        CVentMandata letta;
        letta.Offerta = &offer_;
        letta.CaricaAccessoriCatalogo();
        // Set after the catalogue is loaded and before the row is read, so the stored value has to
        // replace it: the unchosen cases store 3, and a skipped column would leave 1.
        letta.ditta = 1;
        ASSERT_TRUE(carica(letta, key));
        if (c.modello) {
            // A template keeps no working point.
            EXPECT_TRUE(letta.datiFunzionamento.NomVent().isEmpty());
            EXPECT_TRUE(letta.datiFunzionamento.TelStd().isEmpty());
            EXPECT_EQ(letta.datiFunzionamento.ptotfu(), 0);
            EXPECT_EQ(letta.datiFunzionamento.Palava(), 0);
            EXPECT_EQ(letta.datiFunzionamento.Banda(infoFunzionamento::kSpettro2, 0), 0);
        } else {
            EXPECT_EQ(ingressi(letta), ingressi(*fan_));
        }
        // A template drops the working point but keeps the selection index, which is 1 for the
        // chosen demo fan.
        EXPECT_EQ(letta.rigaselezionata, c.scelto ? 1 : -1);
        EXPECT_EQ(letta.staticautile, std::trunc(fan_->staticautile)) << "stored truncated";
        EXPECT_EQ(letta.incrpotenza, std::trunc(fan_->incrpotenza));
        EXPECT_EQ(letta.extrapress, fan_->extrapress);
        EXPECT_EQ(letta.ditta, fan_->ditta);
        EXPECT_EQ(letta.SERIEVENTILATORE, fan_->SERIEVENTILATORE);
        EXPECT_EQ(letta.INV, fan_->INV);
        EXPECT_EQ(letta.PERCDOPPIOVENT, fan_->PERCDOPPIOVENT);
        EXPECT_EQ(letta.PMBLUE, fan_->PMBLUE);
        EXPECT_EQ(letta.ZWALL, fan_->ZWALL);
        EXPECT_EQ(letta.motore.giri, fan_->motore.giri);
    }
}

// The JSON export gives the fan's length as the section gives it: the
// chosen fan its length, a fan not chosen (length -1) none, 0 as a section
// of no length; the stored length field keeps its value for the
// construction formulas that read LEN.
TEST_F(VentRiga, TheJsonExportGivesTheFansLengthAndNoneForAnUnchosenFan) {
    // Returns the value of the first exported property named length. A missing property gives
    // "(none)", which differs from an exported "0", so the test can tell the two apart. The lambda
    // returns a string, which rules out ASSERT inside it.
    const auto lunghezza = [](CBaseSect& s) {
        EXPECT_GE(s.BuildJson(1), 2);
        for (const jsonproperty& j : s.ProprietaJson)
            if (j.testo2 == QLatin1String("length")) return j.valore;
        return QStringLiteral("(none)");
    };
    ASSERT_GT(fan_->GetLunghezza(), 0);
    EXPECT_EQ(lunghezza(*fan_), QString::number(fan_->GetLunghezza()));

    // A fan added and not chosen keeps its construction length of 100 mm.
    auto* nuovo = dynamic_cast<CVentMandata*>(offer_.AddSezione(SezVentilatore, -1));
    ASSERT_NE(nuovo, nullptr);
    nuovo->SetMacchina(offer_.IDMacchina);
    ASSERT_FALSE(nuovo->IsVentilatoreScelto());
    EXPECT_EQ(nuovo->GetLunghezza(), -1);
    EXPECT_EQ(lunghezza(*nuovo), QStringLiteral("0"));
    EXPECT_EQ(nuovo->Lunghezza, 100);
    // LEN reads the stored field: 100 / 2 gives 50. The -1 that GetLunghezza returns for this fan
    // could not produce that result.
    EXPECT_EQ(nuovo->EvalFormula(QStringLiteral("=INT(@LEN@/2)")), 50);

    // The chosen fan, its choice dropped, exports no length either.
    const int prima = fan_->Lunghezza;
    // Dropping the selection index alone is enough to make the fan unchosen, even though its motor
    // and working point are still in place.
    fan_->rigaselezionata = -1;
    EXPECT_EQ(lunghezza(*fan_), QStringLiteral("0"));
    EXPECT_EQ(fan_->Lunghezza, prima);
}

TEST_F(VentRiga, TheLoadRulesOfTheStoredColumns) {
    const int key = salva();
    // Each case writes one raw value and names what the load makes of it. A row index of 0 or -7
    // becomes -1, and a static pressure of 0 becomes 150. The power increase replaces -5 with 20
    // but accepts 0. INV counts as set at 1 and not at 2, whereas PMBLUE is clamped, so 7 gives 1
    // and -3 gives 0. The getter returns double so that integer and fractional fields share one
    // table.
    struct Caso {
        const char* colonna;
        QVariant stored;
        std::function<double(const CVentMandata&)> letto;
        double atteso;
    } casi[] = {
        {"rigaselezionata", 0, [](const CVentMandata& s) { return s.rigaselezionata; }, -1},
        {"rigaselezionata", -7, [](const CVentMandata& s) { return s.rigaselezionata; }, -1},
        {"rigaselezionata", 3, [](const CVentMandata& s) { return s.rigaselezionata; }, 3},
        {"staticautile", 0, [](const CVentMandata& s) { return s.staticautile; }, 150},
        {"staticautile", 275, [](const CVentMandata& s) { return s.staticautile; }, 275},
        {"incrpotenza", -5, [](const CVentMandata& s) { return s.incrpotenza; }, 20},
        {"incrpotenza", 0, [](const CVentMandata& s) { return s.incrpotenza; }, 0},
        {"extrapress", 12.8, [](const CVentMandata& s) { return s.extrapress; }, 12},
        {"NFunzi", 1432.9, [](const CVentMandata& s) { return s.datiFunzionamento.NFunzi(); }, 1432},
        {"maxqui", 2015.0, [](const CVentMandata& s) { return s.datiFunzionamento.maxqui(); }, 2015},
        {"ditta", QVariant(), [](const CVentMandata& s) { return s.ditta; }, 0},
        {"SERIEVENTILATORE", QVariant(), [](const CVentMandata& s) { return s.SERIEVENTILATORE; }, 0},
        {"INV", 1, [](const CVentMandata& s) { return s.INV; }, 1},
        {"INV", 2, [](const CVentMandata& s) { return s.INV; }, 0},
        {"INV", QVariant(), [](const CVentMandata& s) { return s.INV; }, 0},
        {"PERCDOPPIOVENT", QVariant(), [](const CVentMandata& s) { return s.PERCDOPPIOVENT; }, 100},
        {"PERCDOPPIOVENT", -1, [](const CVentMandata& s) { return s.PERCDOPPIOVENT; }, 100},
        {"PERCDOPPIOVENT", 55.5, [](const CVentMandata& s) { return s.PERCDOPPIOVENT; }, 55.5},
        {"PMBLUE", 7, [](const CVentMandata& s) { return s.PMBLUE; }, 1},
        {"PMBLUE", -3, [](const CVentMandata& s) { return s.PMBLUE; }, 0},
        {"PMBLUE", QVariant(), [](const CVentMandata& s) { return s.PMBLUE; }, 0},
        {"ZWALL", QVariant(), [](const CVentMandata& s) { return s.ZWALL; }, 1},
        {"ZWALL", 0, [](const CVentMandata& s) { return s.ZWALL; }, 1},
        {"ZWALL", 6, [](const CVentMandata& s) { return s.ZWALL; }, 6},
        {"giri", QVariant(), [](const CVentMandata& s) { return s.motore.giri; }, 0},
        {"tipo", QVariant(), [](const CVentMandata& s) { return s.motore.tipo; }, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.colonna, c.stored.toString()).toStdString());
        ASSERT_TRUE(exec(
            QStringLiteral("UPDATE SEZIONE_VENTILATORI SET %1 = ? WHERE IDSEZOFFERTA = ?").arg(c.colonna),
            {c.stored, key}));
        const QVariant prima = valore(key, c.colonna);
        ASSERT_TRUE(exec(
            QStringLiteral("UPDATE SEZIONE_VENTILATORI SET %1 = ? WHERE IDSEZOFFERTA = ?").arg(c.colonna),
            {c.stored, key}));
        CVentMandata letta;
        letta.motore.giri = 99; // a null takes nothing of what the fan held
        ASSERT_TRUE(carica(letta, key));
        EXPECT_DOUBLE_EQ(c.letto(letta), c.atteso);
        ASSERT_TRUE(exec(
            QStringLiteral("UPDATE SEZIONE_VENTILATORI SET %1 = ? WHERE IDSEZOFFERTA = ?").arg(c.colonna),
            {prima, key}));
    }
    // Texts longer than their columns are read cut to them.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE SEZIONE_VENTILATORI SET NomVent = ?, TelStd = ?, poli = ?, Modello = ? "
                            "WHERE IDSEZOFFERTA = ?"),
             {QStringLiteral("ABCDEFGHIJKLMNOPQRS"), QStringLiteral("T1234567890"),
              QStringLiteral("4 poli 1500 giri"), QStringLiteral("M").repeated(25), key}));
    // SQLite does not enforce declared text lengths, so the long texts really are in the row and
    // the load has to cut them: 19 characters to 15, 11 to 9, 16 to 10 and 25 to 20.
    CVentMandata letta;
    ASSERT_TRUE(carica(letta, key));
    EXPECT_EQ(letta.datiFunzionamento.NomVent(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(letta.datiFunzionamento.TelStd(), QStringLiteral("T12345678"));
    EXPECT_EQ(letta.motore.poli, QStringLiteral("4 poli 150"));
    EXPECT_EQ(letta.motore.Modello, QStringLiteral("M").repeated(20));
}

TEST_F(VentRiga, AFanOfKindCodeThreeStoresItsPlugFanEfficiency) {
    // Two different values show which efficiency the save put into the column. Both are exact in
    // binary, so the round trip adds no rounding.
    fan_->datiFunzionamento.SetEtafun(61.25);
    fan_->datiFunzionamento.SetRendimentoPlug(73.5);
    struct Caso {
        int tipo;
        double etafun;
    } casi[] = {{ventgeom::kGenereVentSelSpeciale, 73.5}, {opzvent::PlugFan, 61.25}, {146, 61.25}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        // The kind code decides at save time: kGenereVentSelSpeciale stores 73.5 in place of
        // 61.25. The option value PlugFan is not that code and keeps the ordinary efficiency.
        fan_->tipoVentSel = c.tipo;
        offer_.NuovaOfferta = offer_.NuovaRiga = true;
        const int key = salva();
        CVentMandata letta;
        ASSERT_TRUE(carica(letta, key));
        EXPECT_DOUBLE_EQ(letta.datiFunzionamento.Etafun(), c.etafun);
    }
}

TEST_F(VentRiga, OlderMotorTypesAndOlderUnitsAreRepaired) {
    const int key = salva();
    // The option rows of the fan as a table: option 51 and 54, -1 for no row.
    auto opzioni = [&](int genere, int motore) {
        ASSERT_TRUE(
            exec(QStringLiteral(
                     "DELETE FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? AND IDAccessorio IN (51, 54)"),
                 {key}));
        // Both rows were deleted first, so a case inherits nothing from the one before it and no
        // option is stored twice.
        for (auto [id, v] : {std::pair{51, genere}, std::pair{54, motore}})
            if (v != -1) {
                ASSERT_TRUE(exec(
                    QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDOFFERRIGHE, IDSezOfferta, IDAccessorio, "
                                   "IDValAccessorio, QtyAccessorio) VALUES (?, ?, ?, ?, 1)"),
                    {offer_.IDOfferRighe, key, id, v}));
            }
    };
    struct Caso {
        const char* nome;
        int genere, motore; // stored option rows (-1 none)
        short versione;
        int linea;
        bool testMode;
        int genereLetto, motoreLetto, rigaLetta, messaggi;
    } casi[] = {
        {"the withdrawn ATEX motor", 146, 172, 2, 1, false, 146, 584, -1, 1},
        {"... in test mode, silently", 146, 172, 2, 1, true, 146, 584, -1, 0},
        {"the older motor type", 146, 153, 2, 1, false, 146, 584, 1, 0},
        {"an older unit without a fan kind", -1, 584, 0, 1, false, 146, 584, 1, 0},
        {"an older plug fan without a motor type", 478, -1, 0, 1, false, 478, 153, 1, 0},
        {"an older unit of line 2 is not repaired", -1, -1, 0, 2, false, 478, 153, 1, 0},
        {"a unit of this layout is not repaired", -1, -1, 2, 1, false, 478, 153, 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        opzioni(c.genere, c.motore);
        // The product line is set outside the offer, so it has to be in place before the load. It
        // goes back to 1 before the checks.
        SetLineaProdotto(c.linea);
        offer_.VERSIONE = c.versione;
        offer_.TestMode = c.testMode;
        notes_->clear();
        CVentMandata letta;
        ASSERT_TRUE(carica(letta, key));
        SetLineaProdotto(1);
        EXPECT_EQ(letta.GetValoreAccessorio(opzvent::GenereVentilatore), c.genereLetto);
        EXPECT_EQ(letta.GetValoreAccessorio(opzvent::GenereMotore), c.motoreLetto);
        EXPECT_EQ(letta.rigaselezionata, c.rigaLetta);
        if (c.motore == 172) {
            EXPECT_EQ(letta.motore.dittamotore, -1);
        }
        // Checked with ASSERT because the first message is indexed next. The messages were cleared
        // before the load, so the count belongs to this case alone.
        ASSERT_EQ(int(notes_->messages().size()), c.messaggi);
        if (c.messaggi) {
            EXPECT_EQ(notes_->messages()[0].text, ::theTextTable.Text(911160));
        }
    }
}

TEST_F(VentRiga, AMissingOrUnreadableRowLeavesTheFanAsItWas) {
    const int key = salva();
    // 210 and 3 differ from the load's fallbacks of 150 and 1, so a failed load that reset the
    // fields would be noticed as well as one that filled them.
    auto scelta = [](CVentMandata& s) {
        s.staticautile = 210;
        s.ZWALL = 3;
        s.datiFunzionamento.SetNomVent(QStringLiteral("PRIMA"));
    };
    CVentMandata letta;
    scelta(letta);
    EXPECT_FALSE(carica(letta, key + 1000)) << "no row";
    EXPECT_EQ(letta.staticautile, 210);
    EXPECT_EQ(letta.datiFunzionamento.NomVent(), QStringLiteral("PRIMA"));
    // A fan-wall count beyond 16 bits: the row does not read whole, and the
    // user is told (not in test mode).
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE SEZIONE_VENTILATORI SET ZWALL = 70000 WHERE IDSEZOFFERTA = ?"), {key}));
    offer_.TestMode = false;
    notes_->clear();
    EXPECT_FALSE(carica(letta, key));
    // The load has to read the whole row before it assigns anything. Narrowed to 16 bits, 70000
    // would turn into 4464, a believable count, so the failure must be reported rather than
    // wrapped.
    EXPECT_EQ(letta.staticautile, 210) << "nothing of a failed row is taken";
    EXPECT_EQ(letta.ZWALL, 3);
    EXPECT_EQ(letta.datiFunzionamento.NomVent(), QStringLiteral("PRIMA"));
    ASSERT_EQ(notes_->messages().size(), 1u);
    EXPECT_TRUE(notes_->messages()[0].text.contains(QStringLiteral("ZWALL")));
    // The table gone: the query fails, and so does the load.
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE SEZIONE_VENTILATORI")));
    offer_.TestMode = true;
    // The option table still exists, so the query in carica opens and the failure comes from
    // LoadSezione. Dropping the table comes last because nothing after it could read a fan row.
    EXPECT_FALSE(carica(letta, key));
    EXPECT_EQ(letta.ZWALL, 3);
}

// A unit saved with its fans comes back through the unit's own load with
// what the user asked of each: a chosen fan (taken again), an unchosen one,
// and the fans of a template, whose working point is not kept.
TEST_F(VentRiga, ASavedUnitLoadsItsFansBackWithTheirInputs) {
    struct Caso {
        const char* nome;
        bool scelto, modello;
    } casi[] = {{"chosen fan", true, false},
                {"unchosen fan", false, false},
                {"chosen fan of a template", true, true},
                {"unchosen fan of a template", false, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QString why;
        offer_.ModoTemplate = false; // the unit is built with its working point
        ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
        fan_ = primoVentilatore(offer_);
        ASSERT_TRUE(fan_ && fan_->IsVentilatoreScelto());
        // Inputs of the user's own that a chosen demo fan keeps.
        fan_->staticautile = 275;
        fan_->incrpotenza = 12;
        fan_->extrapress = 35;
        fan_->INV = 1;
        // For an unchosen fan this overwrites the inputs set just above, so 275 becomes 320.7 and
        // 35 becomes 45.
        if (!c.scelto) ingressiUtente(*fan_);
        // An unchosen fan is not valid, and the save below must still succeed with it.
        ASSERT_EQ(fan_->IsValida(), c.scelto);
        offer_.ModoTemplate = c.modello;
        offer_.NuovaOfferta = offer_.NuovaRiga = true;
        ASSERT_TRUE(offer_.SaveOfferta());

        COffer letta;
        letta.SetDatabases(&offerte_, &offerte_, nullptr);
        letta.TestMode = true;
        // The mode is set before loading and matches the one the unit was saved in. The second
        // offer shares nothing with the first but the databases, so what it holds came from the
        // stored rows.
        letta.ModoTemplate = c.modello;
        ASSERT_TRUE(letta.LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        ASSERT_TRUE(letta.LoadSezioniRiga());
        ASSERT_EQ(letta.GetNumSezioni(), offer_.GetNumSezioni());
        CVentMandata* v = primoVentilatore(letta);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Posizione, fan_->Posizione);
        EXPECT_EQ(v->staticautile, std::trunc(fan_->staticautile)) << "stored in whole pascals";
        EXPECT_EQ(v->incrpotenza, std::trunc(fan_->incrpotenza));
        EXPECT_EQ(v->extrapress, fan_->extrapress);
        EXPECT_EQ(v->ditta, fan_->ditta);
        EXPECT_EQ(v->SERIEVENTILATORE, fan_->SERIEVENTILATORE);
        EXPECT_EQ(v->INV, fan_->INV);
        EXPECT_EQ(v->PERCDOPPIOVENT, fan_->PERCDOPPIOVENT);
        EXPECT_EQ(v->PMBLUE, fan_->PMBLUE);
        EXPECT_EQ(v->ZWALL, fan_->ZWALL);
        for (int opzione : {opzvent::GenereVentilatore, opzvent::GenereMotore, opzvent::Disposizione,
                            opzvent::Gemellare, opzvent::MotoriPerVentilatore})
            EXPECT_EQ(v->GetValoreAccessorio(opzione), fan_->GetValoreAccessorio(opzione)) << opzione;
        if (c.scelto && !c.modello) {
            // The stored working point names the fan, which is taken again.
            EXPECT_TRUE(v->IsVentilatoreScelto());
            EXPECT_EQ(v->datiFunzionamento.NomVent(), fan_->datiFunzionamento.NomVent());
            EXPECT_EQ(v->GetLunghezza(), fan_->GetLunghezza());
        } else {
            // The chosen fan of a template ends up here too: its selection index is stored, but
            // without a working point there is no fan name to take it again by.
            EXPECT_FALSE(v->IsVentilatoreScelto());
        }
    }
}
