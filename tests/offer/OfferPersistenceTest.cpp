// Saving and loading offers, units and their section rows on a fixture
// offers database; the demo unit round trip; failures that leave the
// database as it was.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// The shared base of these tests: gtest builds a fresh object for each one, so every test starts
// with its own offer_, already bound to the fixture's offers database. Tests change offer_ and
// call its save, load or delete, then check the stored rows through count(), which reads by a
// handle of its own rather than through the offer.
class OfferDb : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check stops
        // the rest here from working on databases that were not prepared.
        if (HasFatalFailure()) return;
        // The first argument is the offers database, the second the template one. The tests that
        // work with templates call SetDatabases again to supply it.
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
    }
    // Returns the first column of the first row as an int. Most callers pass a COUNT(*), but some
    // select a plain column such as POSMACCHINA and get its value instead of a number of rows.
    int count(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        // Columns count from 1. A query without a row gives -1, which no expected count equals, so
        // the calling check fails instead of passing by chance.
        return st.next() ? st.toInt(1) : -1;
    }
    COffer offer_;
};

// What a unit is made of, for comparing a saved unit with its loaded copy.
struct Sezione {
    // GetPosizione() is kept with the sections, so a unit loaded with the same sections at other
    // positions does not compare equal.
    int tipo, posizione, lunghezza;
    bool onTop;
    // Keyed by option, with the chosen value first and its quantity second; an option that is
    // missing on one side makes the maps differ.
    std::map<int, std::pair<int, double>> opzioni;
    // Memberwise comparison, so a field added to this struct joins the equality without further
    // work; sezioni() must then fill it.
    bool operator==(const Sezione&) const = default;
};
// Copies the unit's sections by value in list order. The result stays usable after the offer
// changes, and comparing two results is sensitive to order as well as content.
std::vector<Sezione> sezioni(COffer& o) {
    std::vector<Sezione> out;
    for (CBaseSect* s : o.ListaSezioni) {
        Sezione z{s->IdSezione, s->GetPosizione(), s->GetLunghezza(), s->OnTop != 0, {}};
        for (auto it = s->Accessori.cbegin(); it != s->Accessori.cend(); ++it)
            z.opzioni[it.key()] = {it->valore, it->quantita};
        out.push_back(z);
    }
    return out;
}

} // namespace

// Compares the unit at three levels: header and unit fields, the section snapshot from sezioni(),
// and the figures computed afresh from the loaded copy. The last catches a lost value that matters
// to the price but is not compared by name.
TEST_F(OfferDb, DemoUnitIsBuiltComputedSavedAndLoadedBackEqual) {
    QString why;
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio100, 7, &why)) << why.toStdString();
    ASSERT_EQ(offer_.GetNumSezioni(), 7);
    // A non-default quantity survives too.
    offer_.GetSezione(demo::kPosFiltroTasca)->Accessori[demo::kOptPrefiltro].quantita = 2;
    // Taken after the quantity was changed, so the figures that the loaded unit must reproduce
    // include that change.
    const DemoFigure f = ComputeDemoFigure(offer_);
    ASSERT_TRUE(f.prezzoValido);
    EXPECT_GT(f.prezzo, COleCurrency(500, 0));
    EXPECT_GT(f.peso, 0);
    EXPECT_GT(f.perdita, 100);
    EXPECT_GT(f.ore, 1);
    // The unit is longer than the sum of its sections: the end profile counts twice, once for each
    // end. With a profile of 50 and two rows of 600 and 400 the length would be 2 * 50 + 600 + 400
    // = 1100.
    EXPECT_EQ(f.lunghezzaUnita, [&] {
        int sum = 2 * offer_.GetProfiloSerie(-1); // the end profiles
        for (const auto& r : f.righe)
            sum += r.lunghezza;
        return sum;
    }());
    // The save stores the price and weight it finds in these members, so they are filled in before
    // it; the row query further down looks for exactly these two values.
    offer_.PREZZO_LISTINO = f.prezzo;
    offer_.PESO_UTA = f.peso;
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(offer_.PROGR, 1) << "the first offer of the year";
    // A successful save clears the new-row flag, so the next save of this object updates the row.
    // Tests that want another unit set the flag again.
    EXPECT_FALSE(offer_.NuovaRiga);

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    loaded.TestMode = true;
    // The offer has a single unit here, and with -1 as the row key the load picks that one, as the
    // IDOfferRighe check below confirms.
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    // The sections come with a call of their own, after the unit row is loaded; comparing them or
    // computing the figures needs both steps.
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    EXPECT_EQ(loaded.IDOfferRighe, offer_.IDOfferRighe);
    EXPECT_EQ(loaded.sigla, offer_.sigla);
    EXPECT_EQ(loaded.Base1, offer_.Base1);
    EXPECT_EQ(loaded.Portata, offer_.Portata);
    EXPECT_EQ(loaded.CLIENTE, offer_.CLIENTE);
    EXPECT_EQ(loaded.RIFERIMENTO, offer_.RIFERIMENTO);
    EXPECT_EQ(loaded.PREZZO_LISTINO.Raw(), 0) << "a loaded unit is priced again, not given its stored price";
    EXPECT_EQ(loaded.PESO_UTA, 0);
    // Currency is an integer in ten-thousandths, so the raw value is divided by Scale to get the
    // stored amount: 350.25 is raw 3502500, and 3502500 / 10000 gives 350.25 back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE PREZZO_LISTINO = ? AND "
                                   "PREZZOPREC = ? AND PESO_UTA = ?"),
                    {double(f.prezzo.Raw()) / COleCurrency::Scale,
                     double(f.prezzo.Raw()) / COleCurrency::Scale, f.peso}),
              1)
        << "the price and weight are stored for the lists";
    EXPECT_EQ(loaded.DataOfferta.date(), offer_.DataOfferta.date());
    EXPECT_EQ(sezioni(loaded), sezioni(offer_));
    const DemoFigure g = ComputeDemoFigure(loaded);
    // The price is an integer inside and must match exactly; the floating-point figures after it
    // are allowed the few last-digit steps of EXPECT_DOUBLE_EQ.
    EXPECT_EQ(g.prezzo, f.prezzo);
    EXPECT_DOUBLE_EQ(g.peso, f.peso);
    EXPECT_DOUBLE_EQ(g.perdita, f.perdita);
    EXPECT_DOUBLE_EQ(g.ore, f.ore);
    EXPECT_EQ(g.lunghezzaUnita, f.lunghezzaUnita);
}

// Data the offer object does not hold is put straight into the database between saves. It survives
// only if a save updates the unit row in place; deleting the row and inserting it again would lose
// the columns, the child row and the key.
TEST_F(OfferDb, SavingAgainKeepsTheUnitRowItsOtherColumnsAndChildRows) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    offer_.PrezziExtra.push_back({QStringLiteral("Transport"), COleCurrency(350, 2500)});
    offer_.VociGlossario.push_back(
        {QStringLiteral("Spare filters"), COleCurrency(12, 7500), 5, 2, QStringLiteral("text")});
    ASSERT_TRUE(offer_.SaveOfferta());
    const int key = offer_.IDOfferRighe;
    {
        // The block ends the life of this handle before the offer saves again.
        db::Database db = offersDb();
        ASSERT_TRUE(
            db.exec(QStringLiteral(
                        "UPDATE OFFERTE_RIGHE SET CODPRODF = 'P-77', ESCLUDIF9 = 1 WHERE IDOFFERRIGHE = ?"),
                    {key}));
        ASSERT_TRUE(db.exec(
            QStringLiteral("INSERT INTO OFFERTA_PANNELLI (IDOFFERRIGHE, CODICE) VALUES (?, 'EXEC')"), {key}));
    }
    // Changed after the first save, so the following saves have to replace an option row that is
    // already stored.
    offer_.GetSezione(demo::kPosMiscela)->SetValoreAccessorio(demo::kOptProtezione, demo::kValGriglia);
    ASSERT_TRUE(offer_.SaveOfferta());
    ASSERT_TRUE(offer_.SaveOfferta()) << "a second save of the same unit inserts nothing twice";
    EXPECT_EQ(offer_.IDOfferRighe, key);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE CODPRODF = 'P-77' AND ESCLUDIF9 = 1")),
        1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?"), {key}),
              1);
    // The unit's sections and its extra controls section, stored whether the
    // controls are on or off.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI")), 6);
    // The column names differ from what they hold: IDOFFERTA here and IDSEZOFFERTA in the glossary
    // table both carry the key of the unit row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_PREZZI WHERE IDOFFERTA = ?"), {key}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ?"), {key}),
              1);
    // Two saves ran after the option changed, so a count of 1 shows that the option rows are
    // replaced and not added to.
    EXPECT_EQ(
        count(QStringLiteral(
                  "SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDAccessorio = ? AND IDValAccessorio = ?"),
              {demo::kOptProtezione, demo::kValGriglia}),
        1);

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, key, true));
    // Fatal, because the next line indexes the first element; on an empty list that would be
    // undefined behaviour.
    ASSERT_EQ(loaded.PrezziExtra.size(), 1u);
    // The second constructor argument is in ten-thousandths: (350, 2500) is 350.25, and (12, 7500)
    // below is 12.75.
    EXPECT_EQ(loaded.PrezziExtra[0].prezzo, COleCurrency(350, 2500));
    ASSERT_EQ(loaded.VociGlossario.size(), 1u);
    EXPECT_EQ(loaded.VociGlossario[0].prezzo, COleCurrency(12, 7500)) << "the glossary price keeps its cents";
    EXPECT_EQ(loaded.VociGlossario[0].glossario, QStringLiteral("text"));
}

// One offer object holds two units in turn. The extras of the second are still in memory when the
// first is loaded in template mode, so the load itself has to empty both lists.
TEST_F(OfferDb, ATemplateUnitLoadsWithoutTheExtrasOfTheUnitBefore) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    const int plain = offer_.IDOfferRighe;
    // Makes the next save insert a second unit row. The row behind plain stays stored without
    // extras, which is what the last check relies on.
    offer_.NuovaRiga = true;
    offer_.PrezziExtra.push_back({QStringLiteral("Transport"), COleCurrency(350, 0)});
    offer_.VociGlossario.push_back({QStringLiteral("Spares"), COleCurrency(12, 0), 0, 1, QString()});
    ASSERT_TRUE(offer_.SaveOfferta());
    offer_.SetDatabases(&offerte_, &offerte_, nullptr); // this database stands for the template one
    offer_.ModoTemplate = true;
    ASSERT_TRUE(offer_.LoadRigaOfferta(plain));
    EXPECT_TRUE(offer_.PrezziExtra.empty());
    EXPECT_TRUE(offer_.VociGlossario.empty());
    // Saving straight after the load is the real proof: extras left in memory would now be written
    // under the key of plain.
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_PREZZI WHERE IDOFFERTA = ?"), {plain}), 0)
        << "the other unit's additional prices are not written to this one";
}

// Makes one insert fail inside a save that also changes the header, then checks that both the
// database and the keys in memory are as before. Half-updated keys would make the next save aim at
// rows that are not there.
TEST_F(OfferDb, ARefusedWriteLeavesTheStoredUnitAsItWas) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 6));
    ASSERT_TRUE(offer_.SaveOfferta());
    const int key = offer_.IDOfferRighe, idOffer = offer_.IDOffer;
    const int rows = count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI"));
    // The section keys are copied out before the failing save, since that save works on the same
    // section objects.
    const std::vector<int> keys = [&] {
        std::vector<int> k;
        for (CBaseSect* s : offer_.ListaSezioni)
            k.push_back(s->IdSezOfferta);
        return k;
    }();
    {
        // RAISE(ABORT) backs out only the statement that fails and leaves an open transaction
        // standing, so the unchanged counts below depend on the save undoing its earlier writes.
        // The value is put into the text with arg() because SQLite accepts no bound parameters in
        // a trigger.
        db::Database db = offersDb();
        ASSERT_TRUE(db.execScript(
            QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON SEZIONE_ACCESSORI WHEN NEW.IDValAccessorio = %1 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(demo::kValTascheF9)));
    }
    // Picks the value the trigger refuses. The first save went through before the trigger existed,
    // so a complete stored unit is there to be preserved.
    offer_.GetSezione(demo::kPosFiltroTasca)
        ->SetValoreAccessorio(demo::kOptEfficienzaTasche, demo::kValTascheF9);
    // The header changes in the same save; finding no 'Changed' row afterwards shows that header
    // and sections succeed or fail together.
    offer_.CLIENTE = QStringLiteral("Changed");
    EXPECT_FALSE(offer_.SaveOfferta());
    EXPECT_EQ(offer_.IDOfferRighe, key);
    EXPECT_EQ(offer_.IDOffer, idOffer);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(offer_.ListaSezioni[i]->IdSezOfferta, keys[i]);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI")), rows);
    // Six sections plus the extra controls section make 7 rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"), {key}), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE CLIENTE = 'Changed'")), 0);
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.execScript(QStringLiteral("DROP TRIGGER refuse;")));
    }
    // The object still holds both edits after the failure, so the same call without the trigger
    // stores them with no reloading.
    EXPECT_TRUE(offer_.SaveOfferta()) << "the unit saves once the database takes it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDValAccessorio = ?"),
                    {demo::kValTascheF9}),
              1);
}

// Fails a first save at two different points, a section row and then the offer header. After each
// the tables must be empty and the object must still count as unsaved.
TEST_F(OfferDb, ANewOfferThatCannotBeWrittenLeavesNothing) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    {
        db::Database db = offersDb();
        // Sections at other positions pass the trigger, so the refusal hits one row of the unit
        // and not the whole table.
        ASSERT_TRUE(db.execScript(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OFFERTA_SEZIONI WHEN NEW.Posizione = 4 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    EXPECT_FALSE(offer_.SaveOfferta());
    // Both flags stay set and the key stays -1, the value of an offer that has no row. The next
    // save therefore inserts again instead of updating a row that was undone.
    EXPECT_TRUE(offer_.NuovaOfferta);
    EXPECT_TRUE(offer_.NuovaRiga);
    EXPECT_EQ(offer_.IDOffer, -1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI")), 0);
    {
        db::Database db = offersDb();
        // An update trigger lets the insert of the offer row through: the save first creates the
        // row and then writes the header into it, and this makes the second step fail.
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "DROP TRIGGER refuse; CREATE TRIGGER refuse BEFORE UPDATE ON OFFERTE BEGIN SELECT RAISE(ABORT, "
            "'refused'); END;")));
    }
    // Collects the messages raised while it is in scope; it is created after the first failure, so
    // only the second one is recorded.
    ScopedRecordingNotifier notes;
    EXPECT_FALSE(offer_.SaveOfferta()) << "the new offer row cannot take its header";
    EXPECT_TRUE(notes->texts().contains(QStringLiteral("The stored offer row could not be written.")))
        << notes->texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 0);
    EXPECT_EQ(offer_.IDOffer, -1);
}

// An offer that was never given a database must fail with a false result from both calls; the save
// also raises exactly one message.
TEST_F(OfferDb, NoOpenDatabaseIsAReportedFailure) {
    COffer o;
    ScopedRecordingNotifier notes;
    EXPECT_FALSE(o.SaveOfferta());
    EXPECT_EQ(notes->texts().size(), 1);
    EXPECT_FALSE(o.LoadOfferta(1, -1, true));
}

TEST_F(OfferDb, OfferNumbersAndTextsWithQuotes) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    // The quote in this text would end an SQL string literal if the save pasted it into the
    // statement. Reading it back unchanged at the end shows that it travels as a value.
    offer_.sigla =
        QString::fromLatin1(demo::kSiglaSerieLinea1) + QStringLiteral(" 'x'); DROP TABLE OFFERTE; --");
    offer_.CLIENTE = QStringLiteral("O'Neil");
    ASSERT_TRUE(offer_.SaveOfferta());
    COffer second;
    second.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(BuildDemoUnit(second, demo::kTaglio025, 5));
    short asked = 0;
    // The save calls this with the proposed number by reference: the callback may replace it, and
    // its return value decides whether the save goes on. One offer is stored, so 1 + 1 = 2 is
    // proposed, and 40 is what gets stored.
    second.ChiediNumeroOfferta = [&](short& p) {
        asked = p;
        p = 40;
        return true;
    };
    ASSERT_TRUE(second.SaveOfferta());
    EXPECT_EQ(asked, 2) << "the year's highest number + 1";
    EXPECT_EQ(second.PROGR, 40);
    COffer third;
    third.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(BuildDemoUnit(third, demo::kTaglio025, 5));
    // Returning false cancels the save. The count of 2 below covers the first two offers, so the
    // cancelled one left no row.
    third.ChiediNumeroOfferta = [](short&) { return false; };
    EXPECT_FALSE(third.SaveOfferta()) << "cancelled";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 2);
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_EQ(loaded.sigla, offer_.sigla);
    EXPECT_EQ(loaded.CLIENTE, QStringLiteral("O'Neil"));
}

// Writes NULL, zero and out-of-range values into a stored unit row and checks what the load makes
// of each. The replacements differ by field, so a common default of 0 would be wrong for several
// of them.
TEST_F(OfferDb, LoadRulesOfStoredValues) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        db::Database db = offersDb();
        // There is no WHERE because the database holds a single unit row. NULL and 0 are separate
        // cases: PERCFILTRO and POSMACCHINA are set to 0 and both load as 1.
        ASSERT_TRUE(db.exec(QStringLiteral(
            "UPDATE OFFERTE_RIGHE SET matBacinella = 1, IDSERIE = 12, ECO = NULL, REGOLAZIONE = NULL, "
            "IDTEMPLATE = NULL, VERSIONEOFFERTA = NULL, TEMPESTESTERNA = NULL, PERCFILTRO = 0, STAMPASFP = "
            "NULL, "
            "POSMACCHINA = 0, latoispezione = NULL, AUTOGIUNZIONE = NULL, ALTITUDINE = 1000")));
    }
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_EQ(loaded.matBacinella, 1) << "a stored material 1 stays 1";
    EXPECT_EQ(loaded.IDSERIE, demo::kSerieLinea1) << "a series beyond 9 is the first";
    EXPECT_EQ(loaded.ECO, 0);
    EXPECT_EQ(loaded.REGOLAZIONE, 0);
    // -1 stands for no template, while the other missing values here become 0, 1 or 2 depending on
    // the field.
    EXPECT_EQ(loaded.IDTEMPLATE, -1);
    EXPECT_EQ(loaded.VERSIONEOFFERTA, 0);
    EXPECT_EQ(loaded.TLINFREDDAVER, 45);
    // Follows the unit's own Portata, so the expected value is read from the loaded unit and not
    // written as a constant.
    EXPECT_EQ(loaded.PORTESTESTERNA, loaded.Portata);
    EXPECT_EQ(loaded.PERCFILTRO, 1.0);
    EXPECT_EQ(loaded.STAMPASFP, 2);
    EXPECT_EQ(loaded.POSMACCHINA, 1);
    EXPECT_EQ(loaded.latoispezione, 0);
    EXPECT_EQ(loaded.latoattacchi, 0);
    EXPECT_EQ(loaded.AUTOGIUNZIONE, 1);
    // The pressure follows from the altitude of 1000 set above: the standard atmosphere has 101325
    // Pa at sea level and about 89875 Pa at 1000 m. The tolerance of 5 leaves room for the
    // rounding of the formula's constants.
    EXPECT_NEAR(loaded.PressioneAria, 89875, 5);
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET matBacinella = 0")));
    }
    // Loading again into the same object must also replace the 1 held from the first load; a
    // stored 0 becomes 2, whereas a stored 1 was kept.
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_EQ(loaded.matBacinella, 2);
    ScopedRecordingNotifier notes;
    EXPECT_FALSE(loaded.LoadRigaOfferta(4711));
    // value(0) gives an empty string when there is no message, so a missing message fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(notes->texts().value(0), QStringLiteral("Problemi nel caricamento dell'offerta"));
}

// Covers two controls sections of the same kind: the unit's own extra one, which has its own
// section row, and the companion of a single section, whose options are filed under that section.
TEST_F(OfferDb, ControlsRowsGoWithTheUnitRow) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    offer_.REGOLAZIONE = 1;
    offer_.OpzioniRegolazione.push_back({3, 4, 5, QStringLiteral("CTRL'1")});
    // A section's own controls section stores its options under the section's row.
    CBaseSect* withCompanion = offer_.GetSezione(2);
    withCompanion->CreaGemella(SezRegolazioneExtra);
    ASSERT_NE(withCompanion->Gemella, nullptr);
    CAccessorioInfo gauge;
    // Default and chosen value differ, so the row found with value 2 must come from the choice and
    // not from the default.
    gauge.valoreDefault = 1;
    gauge.valore = 2;
    withCompanion->Gemella->Accessori.insert(demo::kOptIgnota, gauge);
    ASSERT_TRUE(offer_.SaveOfferta());
    // The companion has no key of its own in this query: its option is looked up by the
    // IdSezOfferta of the section it belongs to.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDAccessorio = ? AND "
                                   "IDValAccessorio = 2 AND IDSezOfferta = ?"),
                    {demo::kOptIgnota, withCompanion->IdSezOfferta}),
              1);
    // Here count() returns the stored Posizione, not a number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT Posizione FROM OFFERTA_SEZIONI WHERE IDSezione = ?"),
                    {SezRegolazioneExtra}),
              5)
        << "the extra controls section comes after the five sections";
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_REGOLAZIONE WHERE IDOFFERRIGHE = ?"),
                    {offer_.IDOfferRighe}),
              1);
    // One row of this kind after two saves shows two things: the unit's extra controls section is
    // not added twice, and the companion, although of the same kind, gets no section row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDSezione = ?"),
                    {SezRegolazioneExtra}),
              1)
        << "the extra controls section is stored after the sections";
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_EQ(loaded.OpzioniRegolazione.size(), 1u);
    EXPECT_EQ(loaded.OpzioniRegolazione[0].disegno, QStringLiteral("CTRL'1"));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    // Six section rows are stored but five sections are loaded into the list; the extra controls
    // section is kept outside it, in RegolazioneExtra.
    EXPECT_EQ(loaded.GetNumSezioni(), 5);
}

// The controls choices come back as they were stored: the controls sheet's
// seven list records (on product line 1 all of them unset) and the fixed
// template options after them. Only a unit with controls and no stored row
// at all loses its controls, with the message.
TEST_F(OfferDb, TheStoredControlsChoicesComeBackAsTheyWereChosen) {
    const opzioniRegolazione vuota;
    // Seven default records are not the same as no record: the first keeps the controls on after a
    // load, the second switches them off.
    const std::vector<opzioniRegolazione> settevuote(7, vuota);
    std::vector<opzioniRegolazione> unaScelta = settevuote;
    unaScelta[0] = {1, 2201, 2, QStringLiteral("SONDA-TU")};
    unaScelta.push_back({105, -1, 3, QString()});
    struct Caso {
        const char* nome;
        std::vector<opzioniRegolazione> opzioni;
        bool restano; // the unit keeps its controls
    };
    const Caso casi[] = {
        {"line 1: seven unset list records", settevuote, true},
        {"one list chosen and a fixed template option", unaScelta, true},
        {"no record", {}, false},
    };
    // Turns the records into one line each, so a failed comparison prints readable text. Order and
    // number of records count, and an empty list gives an empty string; a null and an empty
    // drawing look alike here.
    auto testo = [](const std::vector<opzioniRegolazione>& v) {
        QStringList out;
        for (const opzioniRegolazione& o : v)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(o.idComboSelezione)
                       .arg(o.idAccCombo)
                       .arg(o.valCombinazione)
                       .arg(o.disegno);
        return out.join(u'\n').toStdString();
    };
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case is saved as a new unit row of the same offer, so the load further down names
        // the row key instead of passing -1.
        offer_.NuovaRiga = true;
        offer_.REGOLAZIONE = 1;
        offer_.IDTEMPLATE = 3;
        offer_.IDTEMPLATERIGA = 5;
        offer_.OpzioniRegolazione = c.opzioni;
        ASSERT_TRUE(offer_.SaveOfferta());
        COffer loaded;
        loaded.SetDatabases(&offerte_, nullptr, nullptr);
        // Created after the save, so the messages checked below come from the load alone.
        ScopedRecordingNotifier notes;
        ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        EXPECT_EQ(loaded.REGOLAZIONE, c.restano ? 1 : 0);
        EXPECT_EQ(testo(loaded.OpzioniRegolazione), testo(c.opzioni));
        const QString messaggio = ::theTextTable.Text(29925).trimmed();
        // The comparison works both ways: the message must appear when the controls are dropped
        // and must be absent when they are kept. The English text is expected when the text table
        // has no entry for this number.
        EXPECT_EQ(notes->texts().contains(messaggio.isEmpty()
                                              ? QStringLiteral("The unit has controls but no controls "
                                                               "options are stored.")
                                              : messaggio),
                  !c.restano)
            << notes->texts().join(u'\n').toStdString();
        if (c.restano) {
            EXPECT_EQ(loaded.IDTEMPLATE, 3);
            EXPECT_EQ(loaded.IDTEMPLATERIGA, 5);
            // Saved again and opened again: still the same.
            ASSERT_TRUE(loaded.SaveOfferta());
            // A third object reads what the loaded copy saved, so a record lost or altered by
            // loading and then saving would show up here.
            COffer again;
            again.SetDatabases(&offerte_, nullptr, nullptr);
            ASSERT_TRUE(again.LoadOfferta(loaded.IDOffer, loaded.IDOfferRighe, true));
            EXPECT_EQ(again.REGOLAZIONE, 1);
            EXPECT_EQ(testo(again.OpzioniRegolazione), testo(c.opzioni));
        }
    }
}

// A unit row without controls keeps no controls options of the unit loaded
// before it in the offer: its controls formula values are none (they were
// the other unit's).
TEST_F(OfferDb, AUnitWithoutControlsKeepsNoControlsOfTheUnitBefore) {
    // The order matters: the unit with controls is loaded first and the one without into the same
    // object, so whatever the second load fails to clear stays visible.
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    offer_.REGOLAZIONE = 1;
    offer_.OpzioniRegolazione.push_back({3, 4, 5, QString()});
    ASSERT_TRUE(offer_.SaveOfferta());
    const int conRegolazione = offer_.IDOfferRighe;
    offer_.NuovaRiga = true;
    // The option record is still in the list when this unit is saved; only the controls flag is
    // turned off.
    offer_.REGOLAZIONE = 0;
    ASSERT_TRUE(offer_.SaveOfferta());
    const int senza = offer_.IDOfferRighe;

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, conRegolazione, true));
    ASSERT_EQ(loaded.OpzioniRegolazione.size(), 1u);
    // The record {3, 4, 5} answers for the variable that ends in 3, and its third number, 5, is
    // the value. Without such a record the answer is -1, as the last check expects.
    EXPECT_EQ(loaded.GetVariabileFormula(QStringLiteral("RGACCX3")), 5);
    ASSERT_TRUE(loaded.LoadRigaOfferta(senza));
    EXPECT_EQ(loaded.REGOLAZIONE, 0);
    EXPECT_TRUE(loaded.OpzioniRegolazione.empty());
    EXPECT_EQ(loaded.GetVariabileFormula(QStringLiteral("RGACCX3")), -1);
}

TEST_F(OfferDb, TheExtraControlsSectionKeepsItsOptions) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    offer_.REGOLAZIONE = 1;
    offer_.OpzioniRegolazione.push_back({3, 4, 5, QString()});
    CAccessorioInfo option;
    // Default 10, chosen 11: the two must differ so that the stored choice can be told from the
    // catalogue's value after the load.
    option.valoreDefault = 10;
    option.valore = 11;
    option.quantita = 3;
    offer_.RegolazioneExtra->Accessori[demo::kOptIgnota] = option;
    ASSERT_TRUE(offer_.SaveOfferta());
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    // The section is given its default value 10 between the two load calls. Only LoadSezioniRiga
    // can then turn it into 11, which shows that stored choices are laid over options that already
    // exist.
    option.valore = 10;
    loaded.RegolazioneExtra->Accessori[demo::kOptIgnota] = option; // what the section's catalogue gives
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    EXPECT_EQ(loaded.RegolazioneExtra->Accessori[demo::kOptIgnota].valore, 11);
    EXPECT_EQ(loaded.RegolazioneExtra->Accessori[demo::kOptIgnota].quantita, 3);
    ASSERT_TRUE(loaded.SaveOfferta());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDAccessorio = ? AND "
                                   "IDValAccessorio = 11"),
                    {demo::kOptIgnota}),
              1)
        << "a save after the load writes the option again";
}

// The extra junctions and inspections go with the unit row: the load marks
// the sections at their stored positions again, and a second save writes
// each once.
TEST_F(OfferDb, ExtraJunctionsAndInspectionsComeBackWithTheUnit) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    CBaseSect* ispezione = offer_.AddSezione(SezIspezione, 1);
    CBaseSect* giunzione = offer_.AddSezione(SezGiunzione, -1);
    // Both pointers are used below, so a section that could not be added ends the test here.
    ASSERT_TRUE(ispezione && giunzione);
    // The two lists point to sections that are also in the unit's own list; they mark sections and
    // add none.
    offer_.GiunzioniExtra = {giunzione};
    offer_.IspezioniExtra = {ispezione};
    ASSERT_TRUE(offer_.SaveOfferta());
    // The second save must replace the rows of the first, or the counts below would be 2.
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_GIUNZIONI WHERE POSIZIONE = ?"),
                    {giunzione->GetPosizione()}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_ISPEZIONI")), 1);

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    ASSERT_EQ(loaded.GiunzioniExtra.size(), 1u);
    ASSERT_EQ(loaded.IspezioniExtra.size(), 1u);
    // GetPosizione() starts at 1 and GetSezione() at 0, so position 3 is GetSezione(2). Comparing
    // pointers shows that the loaded list marks the loaded unit's own section, not a copy.
    EXPECT_EQ(loaded.GiunzioniExtra[0], loaded.GetSezione(giunzione->GetPosizione() - 1));
    EXPECT_EQ(loaded.IspezioniExtra[0], loaded.GetSezione(ispezione->GetPosizione() - 1));
    EXPECT_EQ(loaded.IspezioniExtra[0]->IdSezione, SezIspezione);
}

// Builds an offer with three units and deletes the middle one first, since only that leaves a gap
// in the positions. The header row has to stay until the last unit is gone.
TEST_F(OfferDb, DeletingUnitsClosesTheGapAndTheLastDeletesTheOffer) {
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    const int idOffer = offer_.IDOffer;
    std::vector<int> keys = {offer_.IDOfferRighe};
    for (int i = 0; i < 2; ++i) {
        // The flag and the cleared key together make the save insert another row under the same
        // offer.
        offer_.NuovaRiga = true;
        offer_.IDOfferRighe = -1;
        ASSERT_TRUE(offer_.SaveOfferta());
        keys.push_back(offer_.IDOfferRighe);
    }
    ASSERT_EQ(offer_.RigheOfferta.size(), 3u);
    // Unit positions start at 1, so the third entry holds 3.
    EXPECT_EQ(offer_.RigheOfferta[2].posMacchina, 3);
    {
        // A new unit that was never saved: deleting it touches no stored row.
        offer_.InitMacchina(false);
        // The object now has an unsaved unit but points to the stored offer again. The delete has
        // to succeed and still leave the three stored rows alone.
        offer_.IDOffer = idOffer;
        ASSERT_TRUE(offer_.DeleteMacchina());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE POSMACCHINA IN (1, 2, 3)")),
                  3);
    }
    {
        // Kind rows, keyed by the unit row under either column name.
        db::Database db = offersDb();
        // One row per unit in each table: the key of the unit goes into IDOFFER in the first and
        // into IDOFFERRIGHE in the second, and the delete has to find it under both.
        for (int k : keys) {
            ASSERT_TRUE(db.exec(
                QStringLiteral("INSERT INTO SEZIONE_BATTERIE (IDOFFER, IDSEZOFFERTA) VALUES (?, 0)"), {k}));
            ASSERT_TRUE(db.exec(
                QStringLiteral("INSERT INTO SEZIONE_MULTIZONA (IDOFFERRIGHE, IDSEZOFFERTA) VALUES (?, 0)"),
                {k}));
        }
    }
    // DeleteMacchina works on the loaded unit, so each stored unit is loaded before it is deleted.
    ASSERT_TRUE(offer_.LoadOfferta(idOffer, keys[1], true));
    ASSERT_TRUE(offer_.DeleteMacchina());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIE")), 2);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_MULTIZONA WHERE IDOFFERRIGHE = ?"), {keys[1]}), 0);
    // Reads the position itself: the units stood at 1, 2 and 3, and with the second gone the third
    // moves to 2.
    EXPECT_EQ(
        count(QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {keys[2]}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"), {keys[1]}),
              0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDOfferRighe = ?"), {keys[1]}), 0);
    // Removing the first and the last remaining unit empties the offer, and the second of these
    // deletes also takes the row in OFFERTE.
    for (int k : {keys[0], keys[2]}) {
        ASSERT_TRUE(offer_.LoadOfferta(idOffer, k, true));
        ASSERT_TRUE(offer_.DeleteMacchina());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI")), 0);
}

// Two databases with the same tables are open at once. The offers one already holds offer 1, so a
// template numbered from the wrong database would get 2 instead of 1.
TEST_F(OfferDb, TemplateSaveNumbersInTheTemplateDatabase) {
    QString error;
    ASSERT_TRUE(zantest::buildDatabase(path("TEMPLATE-Jov.mdb"), {"data/db/offerte.schema.sql"}, &error));
    CDataSource ds(QStringLiteral("dsTemplateFixture"), QStringLiteral("TEMPLATE-Jov.mdb"),
                   db::Access::ReadWrite);
    ASSERT_TRUE(OpenDataSource(path("TEMPLATE-Jov.mdb"), ds, {}, {}));
    CDBOfferte tmpl;
    ASSERT_TRUE(tmpl.OpenConnection(ds));
    ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio025, 5));
    ASSERT_TRUE(offer_.SaveOfferta()); // offer 1 of the year in the offers database
    offer_.SetDatabases(&offerte_, &tmpl, nullptr);
    // The object was just saved, so both flags are set again to make the copy insert a new offer
    // and unit in the template database instead of updating by keys that belong to the other one.
    offer_.NuovaOfferta = true;
    offer_.NuovaRiga = true;
    offer_.TIPO_MACCHINA = 3;
    ASSERT_TRUE(offer_.CopyMacchina());
    // The copy leaves the offer in its normal mode, so a later save does not go to the template
    // database by accident.
    EXPECT_FALSE(offer_.ModoTemplate);
    EXPECT_EQ(offer_.PROGR, 1) << "numbered within the template database";
    EXPECT_EQ(offer_.NomeTemporaneo, QStringLiteral("TMP1"));
    db::Database t = ds.Database();
    db::Statement st = t.prepare(QStringLiteral("SELECT TIPO_MACCHINA FROM OFFERTE_RIGHE"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 3);

    // The controls rows of a stored template unit: the template load does not
    // read them and the template save does not write them, so a second
    // template save, or a save in template mode, keeps them.
    const int key = offer_.IDOfferRighe;
    // Put in by hand because a template save does not write controls rows; the test needs one to
    // see whether later saves remove it.
    ASSERT_TRUE(t.exec(QStringLiteral("INSERT INTO OFFERTE_REGOLAZIONE (IDOFFERRIGHE, IDCOMBOSELEZIONE) "
                                      "VALUES (?, 7)"),
                       {key}));
    auto controls = [&] {
        db::Statement c = t.prepare(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_REGOLAZIONE WHERE "
                                                   "IDOFFERRIGHE = ? AND IDCOMBOSELEZIONE = 7"));
        c.bindAll({key});
        return c.next() ? c.toInt(1) : -1;
    };
    // The flags are clear after the first copy, so this one updates the same template unit, as the
    // unchanged key shows.
    ASSERT_TRUE(offer_.CopyMacchina());
    EXPECT_EQ(offer_.IDOfferRighe, key);
    EXPECT_EQ(controls(), 1);
    COffer templ;
    templ.SetDatabases(&offerte_, &tmpl, nullptr);
    // Set before the load, so that the keys, which belong to the template database, are looked up
    // there and not among the offers.
    templ.ModoTemplate = true;
    ASSERT_TRUE(templ.LoadOfferta(offer_.IDOffer, key, true));
    ASSERT_TRUE(templ.LoadSezioniRiga());
    ASSERT_TRUE(templ.SaveOfferta());
    EXPECT_EQ(controls(), 1);
    ds.Close();
}

// Reuses one rowset for several queries: no row, an ordinary price row, values outside the ranges,
// and a statement that cannot run.
TEST_F(OfferDb, PriceListRowset) {
    CPrezzi p;
    ASSERT_TRUE(p.Open(QStringLiteral("SELECT CODICE, PREZZO FROM PREZZI WHERE CODINTERNO = ?"), 1,
                       {QStringLiteral("nothing")}));
    // A query without rows still opens successfully; the end is reported only on moving to the
    // first row.
    EXPECT_EQ(p.MoveFirst(), db::kEndOfRowset);
    // The screws' row: a price of a few cents and a weight of grams.
    const demo::Price* viti = demo::RigaPrezzo("VITEAP4,8X19");
    ASSERT_NE(viti, nullptr);
    ASSERT_TRUE(p.Open(QStringLiteral("SELECT CODICE, PREZZO, PESO FROM PREZZI WHERE CODINTERNO = ?"), 1,
                       {QString::fromLatin1(viti->code)}));
    EXPECT_EQ(p.MoveFirst(), db::kOk);
    EXPECT_EQ(p.GetString(1), QString::fromLatin1(viti->article));
    // llround is needed because a price times 10000 in floating point can land just below the
    // whole number, and cutting it off would lose a ten-thousandth.
    EXPECT_EQ(p.GetCurrency(2), COleCurrency::FromRaw(std::llround(viti->prezzo * COleCurrency::Scale)));
    EXPECT_DOUBLE_EQ(p.GetDouble(3), viti->peso);
    // The query has three columns; asking for a ninth gives an empty text and no failure.
    EXPECT_TRUE(p.GetString(9).isEmpty());
    EXPECT_EQ(p.MoveNext(), db::kEndOfRowset);
    ASSERT_TRUE(p.Open(QStringLiteral("SELECT LEN FROM SEZIONI WHERE IDSEZIONE = ?"), 2, {SezVentilatore}));
    // Read without MoveFirst: after Open the rowset already stands on its first row.
    EXPECT_EQ(p.GetLong(1), demo::RigaTipo(SezVentilatore)->len);
    // A price beyond the currency's range and a number beyond 16 bits are
    // never read as a wrapped amount or number.
    ASSERT_TRUE(p.Open(QStringLiteral("SELECT 1e300, 1e999, 40000, -32768, 2.5"), 1));
    // 1e300 is finite but far too large, and 1e999 becomes infinity; both must give an invalid
    // currency, not a wrong amount.
    EXPECT_FALSE(p.GetCurrency(1).IsValid());
    EXPECT_FALSE(p.GetCurrency(2).IsValid());
    // Keeping the low 16 bits of 40000 would give 40000 - 65536 = -25536; the value is read as 0
    // instead. The lowest 16-bit number, -32768, is still in range and comes through.
    EXPECT_EQ(p.GetShort(3), 0) << "not -25536";
    EXPECT_EQ(p.GetShort(4), -32768);
    EXPECT_EQ(p.GetCurrency(5), COleCurrency(2, 5000));
    db::clearErrorInfo();
    ScopedRecordingNotifier notes;
    EXPECT_FALSE(p.Open(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"), 1));
    // The rowset stood on a row of the previous query; a failed Open must not leave that row
    // readable as if it were the answer.
    EXPECT_FALSE(p.HasRow());
    EXPECT_FALSE(notes->texts().isEmpty());
}

TEST_F(OfferDb, HeadlessDemoRunPrintsTheUnitAndItsFigures) {
    QString text, errors;
    QTextStream out(&text), err(&errors);
    // Runs the demo on the fixture's folder, with its output going to strings; the error text is
    // shown if the result is not 0.
    EXPECT_EQ(RunDemoUnit(dir_.path(), out, err), 0) << errors.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("unit length"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("not priced"))) << text.toStdString();
    // Prints the demo's text only when this variable is set, so normal runs stay quiet.
    if (qEnvironmentVariableIsSet("ZAN_SHOW_DEMO")) std::printf("%s", qPrintable(text));
    QString none;
    QTextStream noneErr(&none);
    // A folder that does not exist must give the exit code 1 and a text on the error stream.
    EXPECT_EQ(RunDemoUnit(path("missing"), out, noneErr), 1);
    EXPECT_FALSE(none.isEmpty());
}
