// The demo offer of offerteDemo.mdb: its rows per unit, their links and
// keys, the values it carries for the transfer file, and its first unit
// loaded by the offer.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/data/DataTestSupport.h"
#include "tests/sections/FanStandIns.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace datatest;
namespace demo = zantest::demo;
namespace offerta = zantest::demo::offerta;

// The name serves for the staged file, for the working copy and for the data source opened on that
// copy.
const QString kDemo = QStringLiteral("offerteDemo.mdb");

// The length is passed along because a string_view need not end with a null character.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
// Table and column names cannot be bound, so they are put into the statements in double quotes,
// which also allows a blank as in OFFERTE GLOSSARIO. The name is inserted as it is and must not
// contain a double quote itself.
QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

class DemoOffer : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can rely on
    // an open database.
    void SetUp() override { ASSERT_TRUE(db_.open(archive(kDemo))); }
    // The parameters are bound to the question marks in their order. The first column of the first
    // row is returned, and -1 when there is no row, which cannot be mistaken for a count of 0.
    int count(const QString& sql, const QVariantList& params = {}) {
        zan::db::Statement st = db_.prepare(sql);
        st.bindAll(params);
        return st.next() ? st.toInt(1) : -1;
    }
    zan::db::Database db_;
};

TEST_F(DemoOffer, HoldsOneOfferOfTwoUnitsWithTheRowsItsFiguresName) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), 1);
    // The key, the year, the number and the client are put into one condition, so they must all
    // belong to the same row.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ? AND ANNO = ? AND PROGR = ? "
                             "AND CLIENTE = ?"),
              {offerta::kIdOfferta, offerta::kAnno, offerta::kProgr, q(offerta::kCliente)}),
        1);
    // Each unit is tied to its own position. With the two positions swapped neither half of the
    // condition would match, and the count would be 0 instead of 2.
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ? AND "
                        "((IDOFFERRIGHE = ? AND POSMACCHINA = 1) OR (IDOFFERRIGHE = ? AND POSMACCHINA = 2))"),
                    {offerta::kIdOfferta, offerta::kRiga1, offerta::kRiga2}),
              2);
    // Each entry names a table, its column with the unit's key and the number of rows expected for
    // either unit.
    for (const offerta::Righe& r : offerta::kRighe) {
        const QString table = q(r.table);
        SCOPED_TRACE(table.toStdString());
        const QString where =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(q(r.unitKey)));
        EXPECT_EQ(count(where, {offerta::kRiga1}), r.riga1);
        EXPECT_EQ(count(where, {offerta::kRiga2}), r.riga2);
        EXPECT_GT(r.riga1 + r.riga2, 0) << "every table of the transfer file has rows";
        // The two counts above see only the rows of the known units. If the table total is larger
        // than their sum, a row belongs to some other unit or to none.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table))), r.riga1 + r.riga2)
            << "no row of another unit";
    }
    // The writer's edge case: the second unit has no mixing box.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND "
                                   "IDSezione IN (?, ?, ?)"),
                    {offerta::kRiga2, zan::SezCameraMiscela, zan::SezCameraMiscela2, zan::SezCameraMiscela3}),
              0);
    // These two tables must be empty. They could not be listed in kRighe, where every table needs
    // at least one row.
    for (const char* table : {"OFFERTA_PANNELLI", "OFFERTA_LAVORAZIONI_PANNELLI"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0);
    // The keys of the section rows start at a value agreed for each unit. Other expectations can
    // then name a section row by its distance from the first.
    EXPECT_EQ(count(QStringLiteral("SELECT MIN(IDSezOfferta) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                    {offerta::kRiga1}),
              offerta::kPrimaSezioneRiga1);
    EXPECT_EQ(count(QStringLiteral("SELECT MIN(IDSezOfferta) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                    {offerta::kRiga2}),
              offerta::kPrimaSezioneRiga2);
}

// The section types each kind table holds rows of.
const std::map<QString, std::set<int>> kTipiTabella = {
    {"SEZIONE_BATTELETTRICA", {zan::SezBatteriaElettrica}},
    {"SEZIONE_BATTERIE", {zan::SezBatteriaFredda, zan::SezBatteriaCalda}},
    {"SEZIONE_BATTERIECOND", {zan::SezBatteriaCond}},
    {"SEZIONE_BATTERIEEVAP", {zan::SezBatteriaEvap}},
    {"SEZIONE_CAMEREMISCELA", {zan::SezCameraMiscela, zan::SezCameraMiscela2, zan::SezCameraMiscela3}},
    {"SEZIONE_MULTIZONA", {zan::SezMultizona}},
    {"SEZIONE_RECUP_ROTATIVO", {zan::SezRecuperatoreRotativo}},
    {"SEZIONE_RECUP_STATICO", {zan::SezRecuperatoreStatico}},
    {"SEZIONE_UMIDVAPORE", {zan::SezUmidifVapore}},
    {"SEZIONE_VENTILATORI", {zan::SezVentilatore}},
    {"SEZIONE_BATTERIERECUPERO", {zan::SezBatteriaRecupero}},
    {"SEZIONE_PLENUM", {zan::SezPlenum, zan::SezPlenumVuoto}},
    {"SEZIONE_RECRIGENERATIVO", {zan::SezRecuperatoreRigenerativo}},
};

TEST_F(DemoOffer, SectionRowsHangOnASectionRowOfTheirUnitAndKind) {
    // A table without an entry in the map passes the loop below without a check of its section
    // type, so the size is fixed to make a lost entry show.
    ASSERT_EQ(kTipiTabella.size(), 13u);
    for (const offerta::Righe& r : offerta::kRighe) {
        const QString table = q(r.table);
        if (!table.startsWith(QLatin1String("SEZIONE_"))) continue;
        SCOPED_TRACE(table.toStdString());
        // The LEFT JOIN keeps a row whose section row does not exist and leaves its s columns
        // NULL. An inner join would drop exactly the rows this test is looking for.
        zan::db::Statement st = db_.prepare(
            QStringLiteral(
                "SELECT t.%2, s.IDOfferRighe, s.IDSezione FROM %1 t LEFT JOIN OFFERTA_SEZIONI s ON "
                "s.IDSezOfferta = t.IDSEZOFFERTA")
                .arg(quoted(table), quoted(q(r.unitKey))));
        int rows = 0;
        while (st.next()) {
            ++rows;
            EXPECT_FALSE(st.isNull(2)) << "the section row exists";
            EXPECT_EQ(st.toInt(1), st.toInt(2)) << "the section row is of the same unit";
            // Tables such as SEZIONE_ACCESSORI can belong to any section type and have no entry in
            // the map, so for them only the link and the unit are checked.
            if (const auto it = kTipiTabella.find(table); it != kTipiTabella.end()) {
                EXPECT_TRUE(it->second.count(st.toInt(3))) << "section type " << st.toInt(3);
            }
        }
        // The number of rows seen must match the figures, otherwise an empty table would pass all
        // the checks in the loop.
        EXPECT_EQ(rows, r.riga1 + r.riga2);
    }
    // The multizone section's coils follow its key, at its position.
    zan::db::Statement st = db_.prepare(QStringLiteral(
        "SELECT c.IDSezOfferta - m.IDSezOfferta, c.IDSezione FROM OFFERTA_SEZIONI m JOIN OFFERTA_SEZIONI c "
        "ON "
        "c.IDOfferRighe = m.IDOfferRighe AND c.Posizione = m.Posizione AND c.Crea = 1 WHERE m.IDSezione = ? "
        "AND m.Crea = 0 ORDER BY c.IDSezOfferta"));
    // The query pairs the multizone row, which has Crea 0, with the rows of the same unit and
    // position that have Crea 1. It returns how far their keys lie behind the multizone key: for a
    // key of 50 the coils must be 51 to 54, in the order hot, cold, condensing, evaporating. A
    // second multizone section would make the list longer and fail the comparison.
    st.bind(1, int(zan::SezMultizona));
    std::vector<std::pair<int, int>> coils;
    while (st.next())
        coils.push_back({st.toInt(1), st.toInt(2)});
    EXPECT_EQ(coils, (std::vector<std::pair<int, int>>{{1, zan::SezBatteriaCalda},
                                                       {2, zan::SezBatteriaFredda},
                                                       {3, zan::SezBatteriaCond},
                                                       {4, zan::SezBatteriaEvap}}));
    // Positions run 0, 1, 2, ... in key order within each unit (the linked rows share their owner's).
    for (int riga : {offerta::kRiga1, offerta::kRiga2}) {
        // Crea = 0 leaves out the linked rows. They repeat their owner's position, so a multizone
        // section with its four coils would otherwise give the same number five times and break
        // the sequence.
        zan::db::Statement p =
            db_.prepare(QStringLiteral("SELECT Posizione FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND "
                                       "Crea = 0 ORDER BY IDSezOfferta"));
        p.bind(1, riga);
        // The count starts again for each unit and goes up with each row, so a gap, a repeated
        // position or a wrong order shows at the first row concerned.
        int expected = 0;
        while (p.next())
            EXPECT_EQ(p.toInt(1), expected++) << riga;
    }
}

// No key is 1 and no key value is used by two tables, so that a reader that
// takes one key for another does not find the same row by chance.
TEST_F(DemoOffer, KeysDoNotStartAtOneAndDifferBetweenTables) {
    // Maps each key value to the table it was first seen in.
    std::map<qint64, QString> owner;
    // Tables and key columns are read from the database itself, so a table added to the schema is
    // covered without a change here.
    for (const QString& table : db_.tableNames()) {
        for (const DeclaredColumn& c : declaredColumns(db_, table)) {
            if (!c.key) continue;
            zan::db::Statement st =
                db_.prepare(QStringLiteral("SELECT %1 FROM %2").arg(quoted(c.name), quoted(table)));
            while (st.next()) {
                const qint64 key = st.toInt64(1);
                EXPECT_GT(key, 1) << table.toStdString();
                // emplace leaves an existing entry as it is. On a clash, it therefore points to
                // the table that had the key first, and the message can name both. A value that
                // appears twice within one table is reported too.
                const auto [it, fresh] = owner.emplace(key, table);
                EXPECT_TRUE(fresh) << "key " << key << " in " << table.toStdString() << " and "
                                   << it->second.toStdString();
            }
        }
    }
    // The checks above say nothing about empty tables, so a minimum of distinct keys makes sure
    // that there was something to compare.
    EXPECT_GT(owner.size(), 40u);
}

// What a transfer file must carry, each at least once among the offer's
// rows: NULL in every kind but the date (the one date column of the one
// offer row holds a date), an empty text and an empty memo, texts with a
// quote, a comma and a line break, doubles "%.3f" would cut, very small and
// very large, money with four decimals, and a memo of several lines with
// an empty line and a line ending with a quote.
TEST_F(DemoOffer, CarriesTheValuesATransferFileMustKeep) {
    // The declared types of the columns that held a NULL are collected here. The flags below start
    // false and are only ever switched on, so one matching value among all rows is enough.
    std::set<QString> nullKinds;
    bool emptyText = false, emptyMemo = false, quote = false, comma = false, lineBreak = false;
    bool cut = false, tiny = false, huge = false, money4 = false, memoLines = false;
    QString date;
    // OFFERTE has no column with a unit's key and is therefore added by hand; the other tables
    // come from kRighe.
    QStringList tables{QStringLiteral("OFFERTE")};
    for (const offerta::Righe& r : offerta::kRighe)
        tables << q(r.table);
    for (const QString& table : tables) {
        // SELECT * returns the columns in the order of the schema, which is also the order of this
        // list. That is how each value below finds its declared type.
        const std::vector<DeclaredColumn> cols = declaredColumns(db_, table);
        zan::db::Statement st = db_.prepare(QStringLiteral("SELECT * FROM %1").arg(quoted(table)));
        while (st.next()) {
            for (int i = 0; i < int(cols.size()); ++i) {
                const QString& kind = cols[size_t(i)].type;
                // The list of columns counts from 0, the columns of a statement from 1.
                const int c = i + 1;
                // NULL is noted and skipped before any value is read, so the empty texts found
                // further down are real empty texts and not missing ones.
                if (st.isNull(c)) {
                    nullKinds.insert(kind);
                    continue;
                }
                // TEXT, MEMO TEXT and DATE TEXT all end this way and are told apart by the full
                // name inside.
                if (kind.endsWith(QLatin1String("TEXT"))) {
                    const QString t = st.toText(c);
                    if (kind == QLatin1String("DATE TEXT")) date = t;
                    if (kind == QLatin1String("MEMO TEXT")) {
                        emptyMemo |= t.isEmpty();
                        // Both marks must be in the same memo: two line breaks in a row for the
                        // empty line, and a quote right before a line break. A text such as
                        // "'Zeta'", a line break, an empty line and more text has both.
                        memoLines |= t.contains(QLatin1String("\n\n")) && t.contains(QLatin1String("'\n"));
                    } else if (kind == QLatin1String("TEXT")) {
                        emptyText |= t.isEmpty();
                        quote |= t.contains(QLatin1Char('\''));
                        comma |= t.contains(QLatin1Char(','));
                        lineBreak |= t.contains(QLatin1Char('\n'));
                    }
                } else if (kind == QLatin1String("REAL")) {
                    const double v = st.toDouble(c);
                    // The value is written with three decimals and read back. 0.1234 returns as
                    // 0.123 and is off by 0.0004, so it counts; 1.5 returns unchanged and does
                    // not.
                    cut |= std::fabs(v - QString::number(v, 'f', 3).toDouble()) > 1e-12;
                    // Zero is excluded because it is small without losing anything when it is
                    // written with few decimals.
                    tiny |= v != 0 && std::fabs(v) < 1e-6;
                    huge |= std::fabs(v) > 1e9;
                } else if (kind == QLatin1String("CURRENCY")) {
                    // A thousandfold amount is whole unless there is a fourth decimal: 12.345
                    // gives 12345, while 12.3456 gives 12345.6 and is 0.4 away from the nearest
                    // whole number. The tolerance absorbs the rounding of the multiplication.
                    const double v = st.toDouble(c) * 1000;
                    money4 |= std::fabs(v - std::round(v)) > 1e-6;
                }
            }
        }
    }
    // The sets must be equal, so a NULL in a column of some other declared type, the date
    // included, fails as well as a kind that is missing.
    EXPECT_EQ(nullKinds, (std::set<QString>{QStringLiteral("INTEGER"), QStringLiteral("REAL"),
                                            QStringLiteral("CURRENCY"), QStringLiteral("TEXT"),
                                            QStringLiteral("MEMO TEXT")}));
    EXPECT_EQ(date, QStringLiteral("2019-12-31"));
    EXPECT_TRUE(emptyText);
    EXPECT_TRUE(emptyMemo);
    EXPECT_TRUE(quote && comma && lineBreak);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(tiny);
    EXPECT_TRUE(huge);
    EXPECT_TRUE(money4);
    EXPECT_TRUE(memoLines);
}

// ---- The first unit loaded by the offer ---------------------------------------------------------

class DemoOfferLoad : public ::testing::Test {
protected:
    void SetUp() override {
        zan::SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(macchine_.open(archive(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly));
        ASSERT_TRUE(prezzi_.open(archive(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly));
        QString error;
        // The catalogue is shared by the whole process and is filled from the two databases opened
        // just before. It has to be loaded before an offer builds its sections.
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        zan::CPrezzi::SetDatabases(prezzi_, macchine_);
        // The demo unit's fans are chosen through the staged stand-ins.
        ASSERT_TRUE(ventilatori_.Lega());
        // A copy: the staged demo database stays as it was built.
        const QString copy = dir_.filePath(kDemo);
        ASSERT_TRUE(QFile::copy(archive(kDemo), copy));
        // The copy inherits the permissions of the staged file. The data source is opened for
        // reading and writing, so the owner's write permission is granted first.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        // The order matters: the data source is opened on the copy first, and the offers
        // connection is then made through that open source.
        ASSERT_TRUE(zan::OpenDataSource(copy, offerteDs_, {}, {}));
        ASSERT_TRUE(offerte_.OpenConnection(offerteDs_));
    }
    // This runs before the members of the fixture are destroyed. The catalogue and the price
    // databases are shared by the process, so they are emptied and detached while the databases
    // they were set from still exist.
    void TearDown() override {
        offerteDs_.Close();
        zan::theCatalogoSezioni().Svuota();
        zan::CPrezzi::SetDatabases(std::nullopt, std::nullopt);
    }
    // An offer that is to be loaded goes through here first, because it reads its rows from the
    // connection given to it. The other two databases are left null.
    void prepare(zan::COffer& o) {
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.TestMode = true;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed only after
    // the source and the connection that use the copy in it are gone.
    QTemporaryDir dir_;
    zan::db::Database macchine_, prezzi_;
    zantest::VentilatoriStaged ventilatori_;
    zan::CDataSource offerteDs_{QStringLiteral("dsOfferteDemo"), kDemo, zan::db::Access::ReadWrite};
    zan::CDBOfferte offerte_;
    // The test reads this record to make sure that loading raised no message.
    zan::ScopedRecordingNotifier notes_;
};

// The parts of a section that two offers are compared by, free of pointers so that a loaded and a
// built section can be equal.
struct Sezione {
    int tipo, posizione, lunghezza;
    // Maps the id of an option to its value and its quantity.
    std::map<int, std::pair<int, double>> opzioni;
    // The defaulted comparison takes in every member, and the quantities must be equal exactly,
    // without a tolerance.
    bool operator==(const Sezione&) const = default;
};
// The result follows the order of ListaSezioni, so comparing two results also checks that the
// sections come in the same sequence.
std::vector<Sezione> sezioni(zan::COffer& o) {
    std::vector<Sezione> out;
    for (zan::CBaseSect* s : o.ListaSezioni) {
        Sezione z{s->IdSezione, s->GetPosizione(), s->GetLunghezza(), {}};
        for (auto it = s->Accessori.cbegin(); it != s->Accessori.cend(); ++it)
            z.opzioni[it.key()] = {it->valore, it->quantita};
        out.push_back(z);
    }
    return out;
}

TEST_F(DemoOfferLoad, TheFirstUnitLoadsAsTheDemoUnit) {
    // This unit is put together in code and serves as the expected result; the offer o further
    // down is read from the database. What the two have in common is compared at the end.
    zan::COffer built;
    QString why;
    ASSERT_TRUE(zan::BuildDemoUnit(built, offerta::kTaglioRiga1, offerta::kSezioniRiga1, &why))
        << why.toStdString();
    // The offer in the database carries this quantity for the prefilter, so the built unit is
    // given the same one before the sections are compared.
    built.GetSezione(demo::kPosFiltroTasca)->Accessori[demo::kOptPrefiltro].quantita =
        offerta::kQuantitaPrefiltro;

    zan::COffer o;
    prepare(o);
    // The offer is loaded first, then the sections of its current unit. The checks on IDOfferRighe
    // and RigheOfferta show that the first of the two units is the current one.
    ASSERT_TRUE(o.LoadOfferta(offerta::kIdOfferta, -1, true));
    ASSERT_TRUE(o.LoadSezioniRiga());
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(o.IDOffer, offerta::kIdOfferta);
    EXPECT_EQ(o.IDOfferRighe, offerta::kRiga1);
    // The size is checked fatally because the next line reads the second element. The extra prices
    // and the glossary items below follow the same pattern.
    ASSERT_EQ(o.RigheOfferta.size(), 2u);
    EXPECT_EQ(o.RigheOfferta[1].idOfferRighe, offerta::kRiga2);
    EXPECT_EQ(o.ANNO, offerta::kAnno);
    EXPECT_EQ(o.PROGR, offerta::kProgr);
    EXPECT_EQ(o.DataOfferta.date(), QDate(2019, 12, 31));
    EXPECT_EQ(o.CLIENTE, q(offerta::kCliente));
    // The note has line breaks, quotes, an empty line and commas, so a load that trims or splits
    // the text would show here.
    EXPECT_EQ(o.NOTE, QStringLiteral("Offerta per la sala 2, piano terra.\nIl cliente chiede la marca "
                                     "'Zeta'\n\nConsegna: vedi condizioni, punto 3."));
    // From here on the built unit supplies the expected values, so they are not repeated as
    // numbers in this test.
    EXPECT_EQ(o.IDMacchina, built.IDMacchina);
    EXPECT_EQ(o.sigla, built.sigla);
    EXPECT_EQ(o.Base1, built.Base1);
    EXPECT_EQ(o.Alt1, built.Alt1);
    EXPECT_EQ(o.Portata, built.Portata);
    EXPECT_EQ(sezioni(o), sezioni(built));
    ASSERT_EQ(o.PrezziExtra.size(), 2u);
    EXPECT_EQ(o.PrezziExtra[1].prezzo.Raw(), 123456);
    ASSERT_EQ(o.VociGlossario.size(), 2u);
    // The two items cover both ends of what a memo can hold: several lines with an empty one and
    // quotes, and no text at all.
    EXPECT_TRUE(o.VociGlossario[0].glossario.endsWith(QLatin1String("\n\nPrezzo 'a corpo'")));
    EXPECT_TRUE(o.VociGlossario[1].glossario.isEmpty());
    EXPECT_EQ(o.REGOLAZIONE, 1);
    EXPECT_EQ(o.OpzioniRegolazione.size(), 2u);

    // f comes from the built unit and g from the loaded one. Equal figures show that what the load
    // restored is enough for the calculation, beyond the fields compared above.
    const zan::DemoFigure f = zan::ComputeDemoFigure(built), g = zan::ComputeDemoFigure(o);
    // The price is checked for validity first, since two prices that could not be worked out might
    // also be equal.
    EXPECT_TRUE(g.prezzoValido);
    EXPECT_EQ(g.prezzo, f.prezzo);
    EXPECT_DOUBLE_EQ(g.peso, f.peso);
    EXPECT_DOUBLE_EQ(g.perdita, f.perdita);
    EXPECT_EQ(g.lunghezzaUnita, f.lunghezzaUnita);
}

} // namespace
