// The DX evaporator section: its defaults (ordinary users and internal
// use), its row of SEZIONE_BATTERIEEVAP written at every save and read back
// by its load rules, a missing row that keeps the section's values, a
// failed query that is a failed load, its value tokens, short description
// and symbol.
#include "sections/coils/BatteriaEvapSect.h"
#include "offer/Offer.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionKinds.h"
#include "tests/sections/coils/EvapFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Gives the tests one round trip: salva() stores evap_, a test may then alter the stored row by
// SQL, nuova() builds an empty section and carica() loads the row into it. The loaded section is a
// different object from evap_, so a value found in it cannot be left over from the saved one.
class EvapRow : public EvapFixture {
protected:
    void SetUp() override {
        EvapFixture::SetUp();
        // A fatal assertion in the base set-up ends that function but not this one. Without this
        // check the text table would be opened on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 1));
    }
    void TearDown() override {
        // Released in the reverse order of SetUp: the table first, then what the base holds.
        thePrintTextTable.Close();
        EvapFixture::TearDown();
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        return db.exec(sql, params);
    }
    // The key is read after the save, and callers take it anew from each call. A failed save is
    // recorded without ending the test, because ASSERT cannot be used in a function that returns a
    // value.
    int salva() {
        EXPECT_TRUE(offer_.SaveOfferta());
        return evap_->IdSezOfferta;
    }
    // The section points to offer_ and copies the position of evap_, but it is not added to the
    // offer: the caller owns it, and offer_ must outlive it.
    std::unique_ptr<CBatteriaEvapSect> nuova() {
        auto c = std::make_unique<CBatteriaEvapSect>();
        c->Offerta = &offer_;
        c->Posizione = evap_->Posizione;
        c->CaricaAccessoriCatalogo();
        c->SetMacchina(offer_.IDMacchina);
        return c;
    }
    // The recordset holds accessory rows only, so LoadSezione has to fetch the evaporator's own
    // row by the key. That is why the tests can spoil that row or its table while this query still
    // works. The result is handed back unchecked, since some cases expect a failed load.
    bool carica(CBatteriaEvapSect& letta, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"),
                    {key}));
        letta.Offerta = &offer_;
        return letta.LoadSezione(rs, 0, key);
    }
    // A calculated-looking evaporator, some figures with more decimals than
    // the row keeps.
    static void Calcolato(CBatteriaEvapSect& e) {
        // Many figures differ from the constructor's defaults (Surrisc 6 against 5, Sottoraff 3
        // against 2), so a column that is not read back shows up as a default. Ranghi 4 is what
        // makes the coil count as calculated here; the tests set it to 0 for the other state.
        e.Ranghi = 4;
        e.TipoBatt = 2;
        e.TipoTubo = 3;
        e.TipoAletta = 1;
        e.SelAletta = 110;
        e.TipoAl = 2;
        e.PassoAlette = 2.5;
        e.NCircuiti = 14;
        e.NBatt = 1;
        // The refrigerant's name is not set here: after a load the name R404a has to follow from
        // this 13, while a new section starts with 16 and R410a.
        e.TipoLiq = 13;
        e.Tlin = 6.5;
        e.TempCondensazione = 48.25;
        e.Surrisc = 6;
        e.Sottoraff = 3;
        e.Tgin = 28;
        e.Umgin = 55;
        e.Tgout = 13.456;
        e.Umgout = 92.1;
        e.TipoPotenza = 3;
        e.PortataLiq = 1234.567;
        e.DpLiq = 31.25;
        e.Velliq = 6.789;
        e.Velgas = 2.46;
        e.DpAir = 88.345;
        e.Potenza = 45678;
        e.PresCond = 22.1234;
        e.PresEvap = 6.05;
        e.Condensa = 18.4;
        e.RappSTEvap = 0.6449;
        e.Separatore = 6;
        e.Superficie = 61.2345;
        e.DiametroDistr = 28.4;
        e.DPLIQC = 168.55;
        e.safety = 1.1;
        e.Collout = QStringLiteral("35 mm");
        e.MATBAC = 2;
        e.TIPOSELEZIONE = 1;
        e.PREDISP = 0;
        e.NFRIGO = 1;
        e.DISTANZIALE = 1;
        e.LENDISTANZIALE = 150;
        e.MATTELAIO = 1;
        e.TIPOCALCOLO = 1;
        // Set so that the load test can tell a model code that is not restored from one that was
        // never there.
        e.Sigla = QStringLiteral("BE P3012 4R");
    }
};

} // namespace

TEST(EvapDefaults, OrdinaryUsersStartFromASummerState) {
    struct Caso {
        int uso;
        double tgin, umgin, tlin, valore;
    };
    // The setting is static and is read when a section is constructed, so it must be set before e
    // is created. Use 0 gives 27 degrees, 50 % and 7 degrees; use 10 gives zeros and 4.
    for (const Caso c : {Caso{0, 27, 50, 7, 13.5}, Caso{10, 0, 0, 4, 0}}) {
        SCOPED_TRACE(c.uso);
        CBatteriaEvapSect::SetUsoInterno(c.uso);
        const CBatteriaEvapSect e;
        EXPECT_EQ(e.Tgin, c.tgin);
        EXPECT_EQ(e.Umgin, c.umgin);
        EXPECT_EQ(e.Tlin, c.tlin);
        EXPECT_EQ(e.ValoreRichiestoEvap, c.valore);
        // The defaults that do not depend on it.
        EXPECT_EQ(e.IdSezione, SezBatteriaEvap);
        EXPECT_EQ(e.TipoBatt, 2);
        EXPECT_EQ(e.TipoTubo, 3);
        EXPECT_EQ(e.PassoAlette, 2.5);
        EXPECT_EQ(e.TipoLiq, 16);
        EXPECT_EQ(e.NomeRefrigerante, QStringLiteral("R410a"));
        EXPECT_EQ(e.TempCondensazione, 45);
        EXPECT_EQ(e.Surrisc, 5);
        EXPECT_EQ(e.Sottoraff, 2);
        EXPECT_EQ(e.TipoPotenza, 3);
        EXPECT_EQ(e.TipoPortLiq, 1);
        EXPECT_EQ(e.ModoBatteria, 2);
        EXPECT_EQ(e.TIPOCALCOLO, 2);
        EXPECT_EQ(e.NFRIGO, 0);
        EXPECT_EQ(e.Ranghi, 0);
        EXPECT_EQ(e.NomeFileGriglia, QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl"));
        EXPECT_EQ(e.IdDescrizione, 10200);
    }
    // Put back for the tests that follow in the same process. The checks in the loop are all
    // non-fatal, so this line is reached even when one of them fails.
    CBatteriaEvapSect::SetUsoInterno(0);
}

TEST(EvapDefaults, TheKindRegistersTypeOne) {
    std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(SezBatteriaEvap);
    ASSERT_TRUE(s);
    // Crea returns a base pointer, so a non-null result alone would also accept a section of
    // another class.
    EXPECT_NE(dynamic_cast<CBatteriaEvapSect*>(s.get()), nullptr);
}

// Every save writes the row, a coil without rows too (the not-calculated
// state); a load takes every stored column back, the model code empty.
TEST_F(EvapRow, EverySaveWritesTheRowAndALoadTakesItBack) {
    Calcolato(*evap_);
    const int key = salva();
    {
        // The inner block closes the statement and its database handle before the row is loaded
        // again below.
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT * FROM SEZIONE_BATTERIEEVAP WHERE IDSEZOFFERTA = ?"));
        ASSERT_TRUE(st.bindAll({key}));
        ASSERT_TRUE(st.next());
        QStringList righe;
        // Columns count from 1 and the loop starts at 2, leaving the first one out of the golden
        // text. Each remaining column gives one "name = value" line, so an added, renamed or moved
        // column changes the file.
        for (int i = 2; i <= st.columnCount(); ++i)
            righe << QStringLiteral("%1 = %2").arg(st.columnName(i), st.toText(i));
        EXPECT_TRUE(matchesGolden((righe.join(u'\n') + u'\n').toUtf8(),
                                  QStringLiteral("tests/sections/coils/golden/evaporatore_riga.txt")));
    }
    std::unique_ptr<CBatteriaEvapSect> letta = nuova();
    ASSERT_TRUE(carica(*letta, key)) << notes_->texts().join(u'\n').toStdString();
    // Both sides go through the table's own column list, so a column added there is compared
    // without touching this test. Raw fields would not do, as some figures lose decimals in the
    // row.
    EXPECT_EQ(CBatteriaEvapSect::TabellaRigaEvap().columns().values(*letta), [&] {
        QVariantList v = CBatteriaEvapSect::TabellaRigaEvap().columns().values(*evap_);
        return v;
    }());
    // Power type 3 makes the outlet temperature the requested value. It is compared with the
    // loaded Tgout, not with 13.456, which has more decimals.
    EXPECT_EQ(letta->ValoreRichiestoEvap, letta->Tgout);
    EXPECT_EQ(letta->UMGIN1, 55);
    // The fold is derived at load from Separatore 6; separator 4 gives 1 in the load rules below.
    EXPECT_EQ(letta->PiegaSeparatore, 3);
    EXPECT_EQ(letta->NomeRefrigerante, QStringLiteral("R404a"));
    EXPECT_TRUE(letta->Sigla.isEmpty());
    EXPECT_EQ(letta->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);

    // Not calculated: still written.
    evap_->Ranghi = 0;
    // Differs from both the earlier 28 and the default 27, so the value can come only from the
    // second save.
    evap_->Tgin = 29.5;
    const int key0 = salva();
    std::unique_ptr<CBatteriaEvapSect> zero = nuova();
    ASSERT_TRUE(carica(*zero, key0));
    EXPECT_EQ(zero->Ranghi, 0);
    EXPECT_EQ(zero->Tgin, 29.5);
}

TEST_F(EvapRow, TheLoadRulesOfTheStoredColumns) {
    Calcolato(*evap_);
    using S = const CBatteriaEvapSect&;
    // Each entry pairs a SET clause with the check of its effect. Examples: a spacer without a
    // length gets 100, while a length of 150 without a spacer becomes 0; with power type 2 a
    // Potenza of 8600 asks for 10, with type 1 a Potenza of 8603 is asked for unchanged.
    const struct {
        const char* set;
        std::function<void(S)> atteso;
    } casi[] = {
        {"SELALETTA = 0",
         [](S s) { EXPECT_EQ(std::pair(int(s.SelAletta), int(s.TipoAl)), std::pair(-1, -1)); }},
        {"SELALETTA = NULL", [](S s) { EXPECT_EQ(s.SelAletta, -1); }},
        {"MATTELAIO = NULL, PREDISP = NULL", [](S s) { EXPECT_EQ(s.MATTELAIO + s.PREDISP, 0); }},
        {"NFRIGO = -2", [](S s) { EXPECT_EQ(s.NFRIGO, 0); }},
        {"NFRIGO = NULL", [](S s) { EXPECT_EQ(s.NFRIGO, 0); }},
        {"DISTANZIALE = 1, LENDISTANZIALE = NULL", [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 100); }},
        {"DISTANZIALE = 0, LENDISTANZIALE = 150", [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 0); }},
        {"DISTANZIALE = -1", [](S s) { EXPECT_EQ(s.DISTANZIALE, 0); }},
        {"TIPOCALCOLO = NULL", [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 2); }},
        {"TIPOCALCOLO = -1", [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 2); }},
        {"TIPOCALCOLO = 0", [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 0); }},
        {"TipoPotenza = 2, Potenza = 8600", [](S s) { EXPECT_EQ(s.ValoreRichiestoEvap, 10.0); }},
        {"TipoPotenza = 1, Potenza = 8603", [](S s) { EXPECT_EQ(s.ValoreRichiestoEvap, 8603); }},
        {"TipoPotenza = 4, Ranghi = 6", [](S s) { EXPECT_EQ(s.ValoreRichiestoEvap, 6); }},
        {"TipoBatt = 1, TIPOSELEZIONE = 0", [](S s) { EXPECT_EQ(s.TipoBatt, -1); }},
        {"TipoBatt = 1, TIPOSELEZIONE = 1", [](S s) { EXPECT_EQ(s.TipoBatt, 1); }},
        {"Separatore = 4", [](S s) { EXPECT_EQ(s.PiegaSeparatore, 1); }},
        {"Tlout = 50",
         [](S s) {
             // The column Tlout carries the condensing temperature: 50 must replace the 48.25 that
             // was saved.
             EXPECT_EQ(s.TempCondensazione, 50);
             EXPECT_EQ(s.Tlout, 0) << "the base's second fluid temperature is not the evaporator's";
         }},
        {"RappST = 0.55",
         [](S s) {
             // The same arrangement for the column RappST, which feeds the evaporator's own field
             // and leaves the base's at 0.
             EXPECT_EQ(s.RappSTEvap, 0.55);
             EXPECT_EQ(s.RappST, 0);
         }},
        // A null without a rule of its own keeps the constructor's default.
        {"Surrisc = NULL, TipoLiq = NULL",
         [](S s) {
             // The saved figures were 6 and 13, so 5 and 16 prove that the new section kept its
             // defaults.
             EXPECT_EQ(s.Surrisc, 5);
             EXPECT_EQ(s.TipoLiq, 16);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.set);
        // Saving again rewrites the whole row from evap_, which wipes out the previous case's
        // update.
        const int key = salva();
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_BATTERIEEVAP SET %1 WHERE IDSEZOFFERTA = ?")
                             .arg(QString::fromLatin1(c.set)),
                         {key}));
        std::unique_ptr<CBatteriaEvapSect> letta = nuova();
        ASSERT_TRUE(carica(*letta, key)) << notes_->texts().join(u'\n').toStdString();
        c.atteso(*letta);
    }
}

// No row keeps the section's values and is no failure; a query that fails
// or a number that does not fit is a failed load, said, the section as it was.
TEST_F(EvapRow, AMissingRowKeepsTheValuesAFailedReadIsAFailedLoad) {
    Calcolato(*evap_);
    offer_.TestMode = false;
    // The order matters: dropping the table must stay last, because the save at the start of each
    // case needs it. The value 40000 is above 32767, the largest a signed 16-bit number holds.
    const struct {
        const char* cosa;
        const char* sql;
        bool riuscita;
    } casi[] = {
        {"no row", "DELETE FROM SEZIONE_BATTERIEEVAP WHERE IDSEZOFFERTA = ?", true},
        {"rows beyond 16 bits", "UPDATE SEZIONE_BATTERIEEVAP SET Ranghi = 40000 WHERE IDSEZOFFERTA = ?",
         false},
        {"no table", "DROP TABLE SEZIONE_BATTERIEEVAP", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        const int key = salva();
        // DROP has no placeholder, so the key is passed only to statements that contain one.
        ASSERT_TRUE(exec(QString::fromLatin1(c.sql),
                         QString::fromLatin1(c.sql).contains(u'?') ? QVariantList{key} : QVariantList{}));
        std::unique_ptr<CBatteriaEvapSect> letta = nuova();
        // These three differ from the stored figures (4, 28, 48.25) and from the defaults (0, 27,
        // 45), so a partly applied row and a reset are both noticed.
        letta->Ranghi = 2;
        letta->Tgin = 21;
        letta->TempCondensazione = 40;
        // Cleared just before the load, so the count below covers its messages alone: none for a
        // missing row, one for a failed read.
        notes_->clear();
        EXPECT_EQ(carica(*letta, key), c.riuscita);
        EXPECT_EQ(letta->Ranghi, 2);
        EXPECT_EQ(letta->Tgin, 21);
        EXPECT_EQ(letta->TempCondensazione, 40);
        EXPECT_EQ(notes_->texts().size(), c.riuscita ? 0 : 1);
    }
}

TEST_F(EvapRow, TokensDescriptionAndSymbol) {
    Calcolato(*evap_);
    evap_->NFRIGO = 0;
    // Chosen for the formatting: 10000.4 prints as 10000 under code 34, and 0.04567 in the next
    // line prints as 45.7 under code 281, times 1000 with one decimal.
    evap_->PortataAria = 10000.4;
    evap_->ValoreAria = 0.04567;
    // Set by hand, since Calcolato changes the refrigerant's number but not its name.
    evap_->NomeRefrigerante = QStringLiteral("R404a");
    const struct {
        int codice;
        const char* atteso;
    } casi[] = {{26, "35"},    {27, "6.5"},   {28, "48.25"}, {29, "6"},     {30, "3"},    {32, "168.55"},
                {33, "R404a"}, {34, "10000"}, {37, "1"},     {271, "0.64"}, {281, "45.7"}};
    for (const auto& c : casi) {
        // The starting text shows up if a code writes nothing or appends instead of replacing.
        QString out = QStringLiteral("x");
        evap_->GetDescrizioneTecnica(c.codice, QString(), out);
        EXPECT_EQ(out, QString::fromLatin1(c.atteso)) << c.codice;
    }
    // Any other code is the coil base's (rows).
    QString righe;
    evap_->GetDescrizioneTecnica(10, QString(), righe);
    EXPECT_EQ(righe, QStringLiteral("4"));

    QStringList linee;
    evap_->Separatore = 0;
    evap_->GetDescrizioneBreve(linee);
    ASSERT_EQ(linee.size(), 1);
    EXPECT_EQ(linee[0],
              thePrintTextTable.Text(102180) + QStringLiteral(" 4 ") + thePrintTextTable.Text(98140));
    // Emptied so that the two lines counted below come from the second call alone.
    linee.clear();
    evap_->Separatore = 6;
    // Nothing is loaded in this test, so the fold does not follow from Separatore and has to be
    // given.
    evap_->PiegaSeparatore = 3;
    evap_->PREDISP = 1;
    evap_->Ranghi = 1;
    evap_->GetDescrizioneBreve(linee);
    ASSERT_EQ(linee.size(), 2);
    EXPECT_TRUE(linee[0].startsWith(thePrintTextTable.Text(102185)));
    EXPECT_TRUE(linee[0].endsWith(thePrintTextTable.Text(102160)));
    EXPECT_TRUE(linee[1].contains(thePrintTextTable.Text(98150)));
    EXPECT_TRUE(linee[1].endsWith(thePrintTextTable.Text(156990)));

    // The symbol depends on whether there is a separator: 6 gives the first name, 0 the second,
    // with everything else unchanged.
    EXPECT_EQ(evap_->NomeSimboloEvap(), QStringLiteral("edsep.emf"));
    evap_->Separatore = 0;
    EXPECT_EQ(evap_->NomeSimboloEvap(), QStringLiteral("ed.emf"));
}
