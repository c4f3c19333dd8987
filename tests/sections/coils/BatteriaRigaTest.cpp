// The coil's stored row: the four coil tables' columns in their stored
// order against the offers schema, the water coil's row written at every
// save and read back by its load rules, a failed read that leaves the coil
// as it was, and the golden dump of a calculated coil and its row.
#include "offer/TransferFormat.h"
#include "offer/UnitRowLoad.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionKinds.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/sections/coils/CoilUnit.h"
#include "tests/support/SchemaColumns.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Adds direct SQL on the offers database to a unit with a coil. A test can save the unit, alter
// the stored row behind its back and load it into a second coil, leaving coil_ unchanged for
// comparison.
class CoilRow : public zantest::CoilUnit {
protected:
    // Gives the first column of the first row. Without a row it gives -1, which no COUNT can
    // equal, so a query that yields nothing is not taken for a count of 0.
    int count(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        return st.next() ? st.toInt(1) : -1;
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        return db.exec(sql, params);
    }
    // Saves the unit; the coil's section row key.
    int salva() {
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. After a
        // failed save the test is marked as failed, yet a key is still returned.
        EXPECT_TRUE(offer_.SaveOfferta());
        return coil_->IdSezOfferta;
    }
    // A coil of the type loaded from the row of the key, with its options.
    bool carica(CBatteriaSect& letta, int key) {
        db::Recordset rs;
        // This recordset holds just the options. LoadSezione finds the coil's own row by the key,
        // so it also works with an empty recordset.
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"),
                    {key}));
        // The offer has to be set before the load, which puts the winter mixed air of the check
        // into it.
        letta.Offerta = &offer_;
        return letta.LoadSezione(rs, 0, key);
    }
    // A new coil of the type at the coil's place in the unit (not in its
    // list), bound to the machine, as the unit load makes it before its load.
    std::unique_ptr<CBatteriaSect> nuova(int tipo = SezBatteriaFredda) {
        // The caller owns this coil, as the unit's list does not hold it. The machine is bound
        // last, once the kind, the offer, the place and the options are set.
        auto c = std::make_unique<CBatteriaSect>();
        c->SetTipoBatteria(tipo);
        c->Offerta = &offer_;
        c->Posizione = coil_->Posizione;
        c->CaricaAccessoriCatalogo();
        c->SetMacchina(offer_.IDMacchina);
        return c;
    }
};

using zantest::ColonnaSchema;
using zantest::schema;

} // namespace

TEST_F(CoilRow, TheCoilTablesKeepTheirColumnsInTheirStoredOrder) {
    db::Database db = offersDb();
    // The counts are written out so that adding or dropping a column fails here until the test is
    // changed with it. The schema must agree with the same number.
    const std::pair<const TabellaColonneBatteria*, size_t> tabelle[] = {{&ColonneBatterie(), 64},
                                                                        {&ColonneBatterieCond(), 44},
                                                                        {&ColonneBatterieEvap(), 49},
                                                                        {&ColonneBatterieRecupero(), 56}};
    // Ties this list to the program's own: a further coil table would fail here instead of going
    // untested.
    ASSERT_EQ(TabelleBatterie().size(), std::size(tabelle));
    for (const auto& [t, numero] : tabelle) {
        const QString nome = QString::fromLatin1(t->tabella);
        SCOPED_TRACE(nome.toStdString());
        const std::vector<ColonnaSchema> s = schema(db, nome);
        ASSERT_EQ(t->colonne.size(), numero);
        // Both sizes are asserted before the loop, which uses one index for the two lists.
        ASSERT_EQ(s.size(), numero);
        for (size_t i = 0; i < numero; ++i) {
            const ColonnaBatteria& c = t->colonne[i];
            SCOPED_TRACE(c.nome);
            // Stored ordinals count from 1 and the vector from 0, so the key column at index 0 has
            // ordinal 1.
            EXPECT_EQ(c.ordinale, int(i) + 1);
            EXPECT_EQ(s[i].nome, QLatin1String(c.nome)) << "spelled as the schema spells it";
            EXPECT_EQ(s[i].chiave, i == 0);
            // The key's declared type is left out of the comparison; the line above has already
            // checked that it is the key.
            if (i > 0) {
                EXPECT_EQ(s[i].tipo, QLatin1String(TipoDichiarato(c.tipo)));
            }
            // A length is required for exactly the text columns, with RISERVA34 as the one text
            // that has none.
            EXPECT_EQ(c.caratteri > 0,
                      c.tipo == TipoColonnaBatteria::Testo && qstrcmp(c.nome, "RISERVA34") != 0);
            // Compares addresses and not contents. If two entries had the same name, the lookup
            // would return one of them and the check would fail at the other.
            EXPECT_EQ(t->colonna(c.nome), &c) << "one column of the name";
        }
        // The unit delete and the save's clean-up reach the table, and the
        // transfer file carries it with its unit row column.
        EXPECT_TRUE(std::any_of(KindTables().begin(), KindTables().end(), [&](const KindTableName& k) {
            return nome == QLatin1String(k.table) && qstrcmp(k.unitKey, t->chiaveUnita) == 0;
        }));
        const txp::TabellaFiglia* figlia = txp::TrovaTabellaFiglia(nome);
        ASSERT_TRUE(figlia);
        EXPECT_EQ(QString::fromLatin1(figlia->colonnaRiga)
                      .compare(QLatin1String(t->chiaveUnita), Qt::CaseInsensitive),
                  0);
    }
    // The water coil's row description names its columns in that order.
    QStringList proprie;
    for (const ColonnaBatteria* c : ColonneBatterie().colonneProprie())
        proprie << QString::fromLatin1(c->nome);
    EXPECT_EQ(CBatteriaSect::TabellaRiga().columns().names(), proprie);
    EXPECT_EQ(CBatteriaSect::TabellaRiga().table(), QStringLiteral("SEZIONE_BATTERIE"));
}

// Saves twice, loads the row into a second coil and compares every stored column. It then checks
// the fields that the load derives and those that stay unknown because the row does not keep them.
TEST_F(CoilRow, EverySaveWritesTheRowAndALoadTakesItBackNotPriced) {
    Calcolata(*coil_);
    // A non-default option goes with the coil's row.
    ASSERT_FALSE(coil_->Accessori.isEmpty());
    const int opzione = coil_->Accessori.firstKey();
    // The value stays at its default and the quantity alone differs, which must be enough for the
    // option to be stored.
    coil_->Accessori[opzione].quantita = 2.5; // stored though at its default value
    // The second round shows that a save replaces the row: the count has to stay at 1, and the row
    // must carry the key valid after that save.
    for (int save = 0; save < 2; ++save) {
        const int key = salva();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIE")), 1) << "one row, every save";
        // SELALETTA joins two numbers, with the material in the high half: 65537 is 1 times 65536
        // plus 1, so material 1 and fin 1. Sigla is stored empty even though the coil is
        // calculated.
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = ? AND IDOFFER = ? "
                            "AND Ranghi = 4 AND Sigla = '' AND Collin = 'DN50' AND SELALETTA = 65537"),
                        {key, offer_.IDOfferRighe}),
                  1);
    }
    const int key = coil_->IdSezOfferta;
    std::unique_ptr<CBatteriaSect> letta = nuova();
    ASSERT_TRUE(carica(*letta, key)) << notes_->texts().join(u'\n').toStdString();
    // Both sides go through the row's column list, so rounding and cutting to the stored form
    // apply to each alike. Fields without a column are not covered and are checked one by one
    // below.
    EXPECT_EQ(CBatteriaSect::TabellaRiga().columns().values(*letta),
              CBatteriaSect::TabellaRiga().columns().values(*coil_))
        << "every stored column, as the row keeps it";
    EXPECT_EQ(letta->IdSezOfferta, key);
    EXPECT_EQ(letta->Accessori.value(opzione).valore, coil_->Accessori.value(opzione).valore);
    EXPECT_EQ(letta->Accessori.value(opzione).quantita, 2.5) << "the coil's options go with its row";
    // The target has no column here; the load takes it from the stored outlet temperature.
    EXPECT_EQ(letta->ValoreRichiesto, letta->Tgout);
    EXPECT_EQ(letta->PiegaSeparatore, 3);
    EXPECT_EQ(letta->PortataVerKg, 1);
    EXPECT_EQ(offer_.TEMPINVMISCELA, -5) << "the check's inlet air is the unit's winter mixed air";
    EXPECT_EQ(offer_.UMINVMISCELA, 80);
    // What the row does not keep is unknown until the coil is calculated.
    EXPECT_EQ(letta->Sigla, QString());
    EXPECT_EQ(letta->PrezzoBatteria, 0);
    EXPECT_EQ(letta->PesoBatteria, 0);
    EXPECT_EQ(letta->AltezzaAlettata, 0);
    EXPECT_EQ(letta->Collout, QString());
    // The state tells a price that is not known from a price of 0, and a reason must come with it.
    EXPECT_EQ(letta->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
    EXPECT_FALSE(letta->GetMotivoPrezzoBatteria().isEmpty());
    EXPECT_TRUE(letta->IsValida()) << "a loaded coil keeps its selection";
}

TEST_F(CoilRow, ACoilWithoutRowsIsStoredAndLoadsAsNotCalculated) {
    // Zero rows make the coil not valid. The save must write its row all the same, or the user's
    // inputs would be lost with the missing calculation.
    coil_->Ranghi = 0;
    coil_->Tgin = 28.5;
    ASSERT_FALSE(coil_->IsValida());
    const int key = salva();
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = ? AND Ranghi = 0"),
              {key}),
        1);
    std::unique_ptr<CBatteriaSect> letta = nuova();
    ASSERT_TRUE(carica(*letta, key));
    EXPECT_EQ(letta->Ranghi, 0);
    // An input apart from the rows shows that the stored row was really read and not just left at
    // defaults.
    EXPECT_EQ(letta->Tgin, 28.5);
    EXPECT_FALSE(letta->IsValida());
}

// A case overwrites some columns of a freshly saved row with SQL and checks what the load makes of
// them, covering nulls, values out of range and fields that depend on one another.
TEST_F(CoilRow, TheLoadRulesOfTheStoredColumns) {
    Calcolata(*coil_);
    struct Caso {
        QString set; // the SET of an UPDATE of the stored row
        // The kind of the loaded coil: with 3 the winter flag comes out as 0 and with 4 as 1,
        // whatever the row holds.
        int tipo;
        std::function<void(const CBatteriaSect&)> atteso;
    };
    using S = const CBatteriaSect&;
    // Splits the stored number for comparison: 131075 is 2 times 65536 plus 3, which gives fin 3
    // of material 2. Null, 0 and numbers with all low 32 bits set give -1 for both.
    auto aletta = [](S s) { return std::pair<int, int>(s.SelAletta, s.TipoAl); };
    const std::pair<int, int> nessuna(-1, -1);
    // For power kind 2 the target is Potenza divided by 860, to two decimals: 8600 gives 10 and
    // 8613 gives 10.02. Kind 1 takes Potenza as it is, kind 4 the rows. An inlet humidity of 0 or
    // 120 is replaced by the 45 in Umgin, but not with TipoUmgin 2, where 8.5 is no percentage.
    const Caso casi[] = {
        {"TERMOSTATO = NULL", 3, [](S s) { EXPECT_EQ(s.TERMOSTATO, 0); }},
        {"TERMOSTATO = -3", 3, [](S s) { EXPECT_EQ(s.TERMOSTATO, 0); }},
        {"PREDISP = NULL, MATTELAIO = NULL", 3,
         [](S s) {
             EXPECT_EQ(s.PREDISP, 0);
             EXPECT_EQ(s.MATTELAIO, 0);
         }},
        {"TIPOCALCOLO = NULL", 3, [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 0); }},
        {"TIPOCALCOLO = -1", 3, [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 0); }},
        {"TIPOCALCOLO = 1", 3, [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 1); }},
        {"TUBOLISCIO = NULL", 3, [](S s) { EXPECT_EQ(s.TUBOLISCIO, 0); }},
        {"TUBOLISCIO = 1", 3, [](S s) { EXPECT_EQ(s.TUBOLISCIO, 1); }},
        // The fin choice and material: null or 0 none, the high half the material.
        {"SELALETTA = NULL", 3, [&](S s) { EXPECT_EQ(aletta(s), nessuna); }},
        {"SELALETTA = 0", 3, [&](S s) { EXPECT_EQ(aletta(s), nessuna); }},
        {"SELALETTA = 131075", 3, [&](S s) { EXPECT_EQ(aletta(s), std::pair(3, 2)); }},
        {"SELALETTA = -1", 3, [&](S s) { EXPECT_EQ(aletta(s), nessuna); }},
        {"SELALETTA = 4294967295", 3, [&](S s) { EXPECT_EQ(aletta(s), nessuna); }},
        // A P30 coil's fins at most 5 mm apart.
        {"TipoBatt = 13, PassoAlette = 6.0", 3, [](S s) { EXPECT_EQ(s.PassoAlette, 5.0); }},
        {"TipoBatt = 94, PassoAlette = 6.0", 3, [](S s) { EXPECT_EQ(s.PassoAlette, 6.0); }},
        // A P60 coil keeps its geometry only as a catalogue selection.
        {"TipoBatt = 1, TIPOSELEZIONE = 0", 3, [](S s) { EXPECT_EQ(s.TipoBatt, -1); }},
        {"TipoBatt = 1, TIPOSELEZIONE = 1", 3, [](S s) { EXPECT_EQ(s.TipoBatt, 1); }},
        // The spacer's length.
        {"DISTANZIALE = 1, LENDISTANZIALE = NULL", 3, [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 100); }},
        {"DISTANZIALE = 1, LENDISTANZIALE = 0", 3, [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 100); }},
        {"DISTANZIALE = 0, LENDISTANZIALE = 250", 3, [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 0); }},
        {"DISTANZIALE = -1, LENDISTANZIALE = 250", 3,
         [](S s) {
             // A negative flag counts as no spacer, and without a spacer the stored length of 250
             // is dropped. With one, a null or zero length becomes 100.
             EXPECT_EQ(s.DISTANZIALE, 0);
             EXPECT_EQ(s.LENDISTANZIALE, 0);
         }},
        {"DISTANZIALE = NULL", 3, [](S s) { EXPECT_EQ(s.DISTANZIALE, 0); }},
        // Texts longer than the row's are cut to its lengths.
        {"Collin = 'DN100xDN100'", 3, [](S s) { EXPECT_EQ(s.Collin, QStringLiteral("DN100xDN10")); }},
        {"Sigla = '" + QString(60, u'S') + "'", 3, [](S s) { EXPECT_EQ(s.Sigla, QString(50, u'S')); }},
        // The inlet humidity from the humidity value when it is no percentage.
        {"UMGIN1 = 0, Umgin = 45", 3, [](S s) { EXPECT_EQ(s.UMGIN1, 45); }},
        {"UMGIN1 = 120, Umgin = 45", 3, [](S s) { EXPECT_EQ(s.UMGIN1, 45); }},
        {"UMGIN1 = 0, Umgin = 8.5, TipoUmgin = 2", 3, [](S s) { EXPECT_EQ(s.UMGIN1, 0); }},
        // The design target from its kind.
        {"TipoPotenza = 2, Potenza = 8600", 3, [](S s) { EXPECT_EQ(s.ValoreRichiesto, 10.0); }},
        {"TipoPotenza = 2, Potenza = 8613", 3, [](S s) { EXPECT_EQ(s.ValoreRichiesto, 10.02); }},
        {"TipoPotenza = 1, Potenza = 8603", 3, [](S s) { EXPECT_EQ(s.ValoreRichiesto, 8603); }},
        {"TipoPotenza = 4, Ranghi = 6", 3, [](S s) { EXPECT_EQ(s.ValoreRichiesto, 6); }},
        {"TipoPotenza = 5", 3, [](S s) { EXPECT_EQ(s.ValoreRichiesto, 0); }},
        // The separator's fold, and the winter flag from the coil's duty.
        {"Separatore = 5", 3, [](S s) { EXPECT_EQ(s.PiegaSeparatore, 3); }},
        {"Separatore = 8", 3, [](S s) { EXPECT_EQ(s.PiegaSeparatore, 3); }},
        {"Separatore = 4", 3, [](S s) { EXPECT_EQ(s.PiegaSeparatore, 1); }},
        {"TRATINVERNO = 1", 3, [](S s) { EXPECT_EQ(s.TRATINVERNO, 0); }},
        {"TRATINVERNO = 0", 4, [](S s) { EXPECT_EQ(s.TRATINVERNO, 1); }},
        // A null in a column without a rule of its own keeps the
        // constructor's default, not the type's.
        {"CIRCUITIDPMAX = NULL, TipoBatt = NULL, Tlin = NULL", 3,
         [](S s) {
             EXPECT_EQ(s.CIRCUITIDPMAX, 30);
             EXPECT_EQ(s.TipoBatt, 94);
             EXPECT_EQ(s.Tlin, 0);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.set.toStdString());
        // Saving again writes the row from coil_, which wipes out the previous case's UPDATE, so
        // the rules are tested one at a time.
        const int key = salva();
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE SEZIONE_BATTERIE SET %1 WHERE IDSEZOFFERTA = ?").arg(c.set), {key}));
        std::unique_ptr<CBatteriaSect> letta = nuova(c.tipo);
        ASSERT_TRUE(carica(*letta, key)) << notes_->texts().join(u'\n').toStdString();
        c.atteso(*letta);
    }
}

// The values of the winter check are taken over as a group or left alone as a group.
// STAMPAVERIFICA decides: when it is null, or when the unit is a template, the coil and the offer
// keep what they had.
TEST_F(CoilRow, TheCheckValuesCountOnlyWhenTheRowHoldsThemOutsideTemplates) {
    Calcolata(*coil_);
    struct Caso {
        const char* cosa;
        bool nullo, modello, prese;
    };
    const Caso casi[] = {
        {"stored", false, false, true},
        {"STAMPAVERIFICA null", true, false, false},
        {"a template unit", false, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // The last round leaves template mode on at its end, and the save has to be an ordinary
        // one.
        offer_.ModoTemplate = false;
        const int key = salva();
        if (c.nullo) {
            ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_BATTERIE SET STAMPAVERIFICA = NULL")));
        }
        // Numbers unlike the stored -5 and 80, so the end of the round shows whether the load
        // wrote to the offer.
        offer_.TEMPINVMISCELA = 3;
        offer_.UMINVMISCELA = 40;
        // A template unit reads from the template database (the same file here).
        offer_.ModoTemplate = c.modello;
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        std::unique_ptr<CBatteriaSect> letta = nuova();
        // Marks on the new coil serve the same purpose: 1.5 and 7 survive when the check values
        // are not taken, and become -5 and 2500 when they are.
        letta->TGINVER = 1.5;
        letta->PORTATALIQVER = 7;
        ASSERT_TRUE(carica(*letta, key));
        EXPECT_EQ(letta->TGINVER, c.prese ? -5 : 1.5);
        EXPECT_EQ(letta->PORTATALIQVER, c.prese ? 2500 : 7);
        EXPECT_EQ(letta->PortataVerKg, c.prese ? 1 : 0);
        EXPECT_EQ(letta->STAMPAVERIFICA, c.prese ? 1 : 0);
        EXPECT_EQ(offer_.TEMPINVMISCELA, c.prese ? -5 : 3);
        EXPECT_EQ(offer_.UMINVMISCELA, c.prese ? 80 : 40);
        // The rest of the row is loaded in all three cases; just the check values are held back.
        EXPECT_EQ(letta->Ranghi, 4);
    }
    offer_.ModoTemplate = false;
}

// A load that fails must return false, change nothing in the coil and show one message that names
// the row's key.
TEST_F(CoilRow, ARowThatCannotBeReadLeavesTheCoilAsItWasAndSaysSo) {
    Calcolata(*coil_);
    offer_.TestMode = false; // the message is shown (recorded by the test's notifier)
    struct Caso {
        const char* cosa;
        const char* sql; // run on the stored row
    };
    // 40000 exceeds the 32767 of a signed 16-bit number, and 4294967296 is one more than 32 bits
    // can hold. The dropped table stands last, because the other cases need it for their save.
    const Caso casi[] = {
        {"no row", "DELETE FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = ?"},
        {"rows beyond 16 bits", "UPDATE SEZIONE_BATTERIE SET Ranghi = 40000 WHERE IDSEZOFFERTA = ?"},
        {"a fin id beyond 32 bits",
         "UPDATE SEZIONE_BATTERIE SET SELALETTA = 4294967296 WHERE IDSEZOFFERTA = ?"},
        {"an infinite drop", "UPDATE SEZIONE_BATTERIE SET DpAir = 1e999 WHERE IDSEZOFFERTA = ?"},
        {"no table", "DROP TABLE SEZIONE_BATTERIE"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // Writes a sound row again after the damage done by the case before.
        const int key = salva();
        ASSERT_TRUE(exec(QString::fromLatin1(c.sql),
                         QString::fromLatin1(c.sql).contains(u'?') ? QVariantList{key} : QVariantList{}));
        std::unique_ptr<CBatteriaSect> letta = nuova();
        // The marks differ from the stored values in three columns. If the load filled the coil
        // column by column, a failure at DpAir could leave Ranghi at 4 instead of 2.
        letta->Ranghi = 2;
        letta->DpAir = 55;
        letta->Tgin = 21;
        // Clears what the save and the preparation may have recorded, so the single message
        // counted below belongs to the load.
        notes_->clear();
        EXPECT_FALSE(carica(*letta, key));
        EXPECT_EQ(letta->Ranghi, 2);
        EXPECT_EQ(letta->DpAir, 55);
        EXPECT_EQ(letta->Tgin, 21);
        // Asserted, since first() below needs a list that is not empty.
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts().first().contains(QString::number(key)))
            << notes_->texts().first().toStdString();
    }
}

TEST_F(CoilRow, ACalculatedCoilAndItsStoredRowMatchTheirGoldenDump) {
    Calcolata(*coil_);
    const int key = salva();
    std::unique_ptr<CBatteriaSect> letta = nuova();
    ASSERT_TRUE(carica(*letta, key));
    // The three parts can be read against each other: whatever stands in the first and is gone
    // from the third is what the row does not keep.
    const QString dump = QStringLiteral("# The calculated coil\n") + zantest::DumpCampiBatteria(*coil_) +
                         QStringLiteral("\n# Its stored row\n") +
                         zantest::DumpRigaTabella(offersDb(), QStringLiteral("SEZIONE_BATTERIE"), key) +
                         QStringLiteral("\n# The coil loaded from the row\n") +
                         zantest::DumpCampiBatteria(*letta);
    EXPECT_TRUE(
        zantest::matchesGolden(dump.toUtf8(), QStringLiteral("tests/sections/coils/golden/coil_row.txt")));
}

// Saves a coil designed by rows and circuits at 850 m and loads the whole unit into a fresh offer.
// Loading takes the machine and rates the coil again, and neither step may lose the stored choice.
TEST_F(CoilRow, AUnitLoadedAtItsAltitudeKeepsItsCoilsSelection) {
    Calcolata(*coil_);
    // A design of its rows and circuits, which the load's recalculation keeps.
    coil_->TipoPotenza = 4;
    // Kind 4 reads the target as rows, and the circuits below are given and not searched for. With
    // both fixed, a new calculation has no other selection to move to.
    coil_->ValoreRichiesto = 4;
    coil_->TipoCircuiti = 1;
    coil_->CIRCUITIDPMAX = 12;
    coil_->TIPOSELEZIONE = 0;
    offer_.ALTITUDINE = 850;
    // Both altitudes agree, so the saved unit is not one whose altitude has just been changed.
    offer_.AltitudinePrecedente = 850;
    const int key = salva();

    // A separate offer shares the database with offer_ but none of its objects, so what it shows
    // must have come from the stored rows.
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    loaded.TestMode = true;
    // As the main window loads a unit row.
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_EQ(loaded.CaricaRigaConSezioni(offer_.IDOfferRighe, QString(), offerte_),
              EsitoCaricamentoRiga::Caricata)
        << notes_->texts().join(u'\n').toStdString();
    EXPECT_EQ(loaded.ALTITUDINE, 850);
    // The cast gives null if the section at that place is of another kind, and the assertion stops
    // the test before the pointer is used.
    auto* c = dynamic_cast<CBatteriaSect*>(loaded.GetSezione(kIndice));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Ranghi, 4) << "the machine taken again at the load keeps the stored rows";
    // The given 12 circuits come back as the calculated number.
    EXPECT_EQ(c->NCircuiti, 12);
    EXPECT_TRUE(c->IsValida());
    EXPECT_EQ(c->IdSezOfferta, key);
    // Rated again on its rows and circuits, the coil has its figures and a price.
    EXPECT_EQ(c->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
    EXPECT_GT(c->Potenza, 0);
    EXPECT_GT(c->PrezzoBatteria, 0);
}

TEST_F(CoilRow, TheDemoOffersCoilRowsLoad) {
    QString error;
    const QString demo = path(QStringLiteral("offerteDemo.mdb"));
    ASSERT_TRUE(
        zantest::buildDatabase(demo, {"data/db/offerte.schema.sql", "data/db/offerteDemo.seed.sql"}, &error))
        << error.toStdString();
    CDataSource ds{QStringLiteral("dsOfferteDemoCoil"), QStringLiteral("offerteDemo.mdb"),
                   db::Access::ReadOnly};
    ASSERT_TRUE(OpenDataSource(demo, ds, {}, {}));
    CDBOfferte cmd;
    ASSERT_TRUE(cmd.OpenConnection(ds));
    offer_.SetDatabases(&cmd, nullptr, nullptr);
    // Section key, coil kind and expected rows: section 318 is the one of kind 4 and has 2 rows.
    for (const auto& [key, tipo, ranghi] :
         {std::tuple(305, 3, 4), std::tuple(318, 4, 2), std::tuple(319, 3, 6)}) {
        std::unique_ptr<CBatteriaSect> letta = nuova(tipo);
        // An empty option list is enough, because the coil's row is looked up by the key alone.
        db::Recordset nessuna = db::Recordset::fromRows({}, {});
        ASSERT_TRUE(letta->LoadSezione(nessuna, 0, key)) << key;
        EXPECT_EQ(letta->Ranghi, ranghi) << key;
        EXPECT_TRUE(letta->IsValida()) << key;
    }
    // offer_ holds a pointer to cmd, which ends with this test. It is pointed back to the
    // fixture's database before the source is closed.
    offer_.SetDatabases(&offerte_, nullptr, nullptr);
    ds.Close();
}
