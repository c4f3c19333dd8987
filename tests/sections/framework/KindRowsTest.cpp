// A section kind's own table row described once (KindRowTable): a small fake
// mixing box with one partner box that it stores as a linked section row
// (Crea 1) right after its own, in the demo unit on the fixture offers
// database.
#include "sections/framework/KindRows.h"

#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zan;

namespace {

// Box and partner are the same class: the box is built with a partner, the partner with false,
// which ends the nesting after one level. Save and load run the same steps in the same order: base
// section, own table row, then partner. A save puts the partner under the key its inserted row
// returns; a load takes it to be the box's key plus one, so no other section row may come between
// the two.
class FakeBox : public CBaseSect {
public:
    explicit FakeBox(bool withPartner) {
        IdSezione = SezCameraMiscela;
        CAccessorioInfo grille;
        // Value and default start equal at 1. SetUp sets only the partner's option to 2, so after
        // a load a 1 in the box and a 2 in the partner show that neither took the other's option
        // rows.
        grille.valoreDefault = grille.valore = 1;
        Accessori.insert(900, grille);
        if (withPartner) partner = std::make_unique<FakeBox>(false);
    }

    double Portata = 0, Hserr = 0;
    int Nserr = 0;
    QString Codice;
    std::unique_ptr<FakeBox> partner;
    // LoadSezione gets no connection as a parameter, so the caller has to set this before loading;
    // the box hands it on to its partner. A null connection makes the table load return Failed.
    CDBCmdBase* connessione = nullptr;
    // Starts as Failed, so a load that stops in the base class is not mistaken for one that read
    // the table.
    KindLoad caricata = KindLoad::Failed;
    QString perche;

    static const KindRowTable<FakeBox>& table() {
        // Built at the first call and then shared by box and partner. The order of the columns
        // here is the order in which names() and values() list them.
        static const KindRowTable<FakeBox> t(
            "SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE",
            {campo<FakeBox, &FakeBox::Portata>("Portata"), campo<FakeBox, &FakeBox::Hserr>("HSERR"),
             campo<FakeBox, &FakeBox::Nserr>("NSERR"), campo<FakeBox, &FakeBox::Codice>("CODICE")});
        return t;
    }

    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& cmd) override {
        if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, cmd)) return false;
        if (!table().save(cmd, *this, unitRowId, sectionRowId)) return false;
        if (!partner) return true;
        // The linked row is inserted only after the box's own rows are written, and with the same
        // index, so both section rows share one position. A key of -1 means the insert failed and
        // fails the whole save.
        const int key = InsertLinkedSectionRow(cmd, unitRowId, SezCameraMiscela, index);
        return key != -1 && partner->SaveSezione(unitRowId, key, index, cmd);
    }
    bool LoadSezione(db::Recordset& rowset, int, int sectionRowId) override {
        if (!CBaseSect::LoadSezione(rowset, 0, sectionRowId)) return false;
        caricata = table().load(connessione, *this, sectionRowId, &perche);
        // Only Failed ends the load. NoRow goes on, so a box without a table row still loads its
        // partner and returns true.
        if (caricata == KindLoad::Failed) return false;
        if (!partner) return true;
        partner->connessione = connessione;
        // The partner reads from the same rowset, which therefore has to hold the option rows of
        // both keys.
        return partner->LoadSezione(rowset, 0, sectionRowId + 1);
    }
};

class KindRows : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // set-up would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        db::Database db = offersDb();
        // The schema has the box's flow and damper columns; the fake adds a text column.
        ASSERT_TRUE(
            db.execScript(QStringLiteral("ALTER TABLE SEZIONE_CAMEREMISCELA ADD COLUMN CODICE TEXT;")));
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
        // The demo unit's own damper box stands for its base section here:
        // the fake below is the only kind that writes rows of the table.
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            if (dynamic_cast<CCamereMiscela*>(offer_.GetSezione(i))) {
                // The replacement takes over the section's IdSezione. The tests count on it: they
                // expect exactly two rows in the table after a save, the box's and its partner's.
                auto* base = new CBaseSectGrid(offer_.GetSezione(i)->IdSezione);
                base->Offerta = &offer_;
                offer_.SetSezione(i, base);
            }
        box_ = new FakeBox(true);
        box_->Portata = 4200;
        box_->Hserr = 612.5;
        box_->Nserr = 2;
        // The apostrophe shows that text values reach the database intact; pasted unescaped into
        // an SQL string it would end the literal early.
        box_->Codice = QStringLiteral("MX'1");
        box_->partner->Portata = 3900;
        box_->partner->Accessori[900].valore = 2; // a non-default option of the partner box
        offer_.InsertSezione(1, box_);
        offer_.UpdatePosizioniSezioni(false);
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        // Columns count from 1. Without a result row the answer is -1, which cannot pass for a
        // true count of 0.
        return st.next() ? st.toInt(1) : -1;
    }
    // The options of the box and its linked row, in key order, as the unit
    // load hands them to the box.
    db::Recordset options(int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio FROM "
                                   "SEZIONE_ACCESSORI WHERE IDSezOfferta IN (?, ?) ORDER BY IDSezOfferta"),
                    {key, key + 1}));
        return rs;
    }
    COffer offer_;
    FakeBox* box_ = nullptr; // owned by the offer
};

} // namespace

TEST_F(KindRows, TheColumnsEnumerateInOrderWithoutADatabase) {
    const RowTable<FakeBox>& t = FakeBox::table().columns();
    EXPECT_EQ(t.names(), (QStringList{"Portata", "HSERR", "NSERR", "CODICE"}));
    EXPECT_EQ(t.values(*box_), (QVariantList{4200.0, 612.5, 2, QStringLiteral("MX'1")}));
    FakeBox copy(false);
    // The keys differ in case from the declared columns ("portata" for Portata, "Codice" for
    // CODICE), so the load has to match names without regard to case.
    StoredRow row(
        QVariantHash{{"portata", 4200.0}, {"HSERR", 612.5}, {"NSERR", qint64(2)}, {"Codice", "MX'1"}});
    ASSERT_TRUE(t.load(copy, row));
    EXPECT_EQ(t.values(copy), t.values(*box_));
    // 1e19 is beyond even a signed 64-bit integer (about 9.2e18). The copy held 2 from the row
    // before, so the 0 below shows that the field was reset and not just left alone.
    StoredRow wide(QVariantHash{{"NSERR", 1e19}});
    EXPECT_FALSE(t.load(copy, wide));
    EXPECT_EQ(wide.failedColumn(), QStringLiteral("NSERR"));
    EXPECT_EQ(copy.Nserr, 0) << "the value that does not fit is not taken: the field gets the null default";
}

TEST_F(KindRows, TheKindRowAndItsLinkedRowSurviveEverySave) {
    ASSERT_FALSE(box_->IsValida()) << "the kind row is written whatever the section's validity";
    // The second pass saves over rows that already exist: a save that only added rows would leave
    // four in the table instead of two. The key is read again in each pass, so the checks do not
    // rely on it staying the same.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(offer_.SaveOfferta());
        const int key = box_->IdSezOfferta;
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDSezOfferta = ? AND Crea = 1 "
                                 "AND Posizione = 1 AND IDSezione = 6"),
                  {key + 1}),
            1)
            << "the partner's section row follows the box's";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA")), 2);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ? AND "
                                 "IDOFFERRIGHE = ? AND Portata = 4200 AND NSERR = 2 AND CODICE = 'MX''1'"),
                  {key, offer_.IDOfferRighe}),
            1);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ? AND "
                                 "Portata = 3900"),
                  {key + 1}),
            1)
            << "the clean-up of the save keeps the row of the linked section";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? AND "
                                       "IDAccessorio = 900 AND IDValAccessorio = 2"),
                        {key + 1}),
                  1);
    }
    // A removed box takes its rows and its partner's with it at the next save.
    offer_.RemoveSezione(1);
    // No section left in the offer writes to this table, so the save has to delete the old rows of
    // both keys by itself.
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA")), 0);
}

TEST_F(KindRows, ALoadReadsTheRowAndTheLinkedSectionFromTheKeysThatFollow) {
    ASSERT_TRUE(offer_.SaveOfferta());
    const int key = box_->IdSezOfferta;
    // The partner must exist before the load, since LoadSezione fills a partner but does not
    // create one.
    FakeBox loaded(true);
    loaded.connessione = &offerte_;
    db::Recordset rs = options(key);
    ASSERT_TRUE(loaded.LoadSezione(rs, 0, key)) << loaded.perche.toStdString();
    EXPECT_EQ(loaded.caricata, KindLoad::Loaded);
    EXPECT_EQ(FakeBox::table().columns().values(loaded), FakeBox::table().columns().values(*box_));
    EXPECT_EQ(loaded.partner->caricata, KindLoad::Loaded);
    EXPECT_EQ(loaded.partner->Portata, 3900);
    EXPECT_EQ(loaded.partner->Accessori[900].valore, 2);
    EXPECT_EQ(loaded.Accessori[900].valore, 1);
}

TEST_F(KindRows, ALoadWithoutARowKeepsTheDefaultsAndSaysSo) {
    ASSERT_TRUE(offer_.SaveOfferta());
    const int key = box_->IdSezOfferta;
    {
        db::Database db = offersDb();
        // Only the box's row goes; the partner's, under key + 1, stays and is still expected to
        // load.
        ASSERT_TRUE(
            db.exec(QStringLiteral("DELETE FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?"), {key}));
    }
    FakeBox loaded(true);
    loaded.connessione = &offerte_;
    // A value that is stored nowhere, so any overwriting by the load would show.
    loaded.Portata = 1234;
    db::Recordset rs = options(key);
    EXPECT_TRUE(loaded.LoadSezione(rs, 0, key));
    EXPECT_EQ(loaded.caricata, KindLoad::NoRow);
    EXPECT_FALSE(loaded.perche.isEmpty());
    EXPECT_EQ(loaded.Portata, 1234) << "the section keeps its defaults";
    EXPECT_EQ(loaded.partner->caricata, KindLoad::Loaded);
}

TEST_F(KindRows, AStoredNumberOutOfRangeFailsTheKindLoad) {
    ASSERT_TRUE(offer_.SaveOfferta());
    const int key = box_->IdSezOfferta;
    {
        db::Database db = offersDb();
        // 4294967297 is 2^32 + 1; cut to 32 bits it would become 1, a believable count. That is
        // why the field is checked against 1 after the failed load.
        ASSERT_TRUE(db.exec(
            QStringLiteral("UPDATE SEZIONE_CAMEREMISCELA SET NSERR = 4294967297 WHERE IDSEZOFFERTA = ?"),
            {key}));
    }
    FakeBox loaded(true);
    loaded.connessione = &offerte_;
    db::Recordset rs = options(key);
    EXPECT_FALSE(loaded.LoadSezione(rs, 0, key));
    EXPECT_EQ(loaded.caricata, KindLoad::Failed);
    EXPECT_TRUE(loaded.perche.contains(QStringLiteral("SEZIONE_CAMEREMISCELA.NSERR")))
        << loaded.perche.toStdString();
    EXPECT_NE(loaded.Nserr, 1);
    FakeBox closed(false);
    EXPECT_EQ(FakeBox::table().load(nullptr, closed, key), KindLoad::Failed);
}

TEST(KindOptionRows, ASectionIsHandedItsOwnRowsThenThoseOfItsLinkedRows) {
    // The unit's option rows by position and key: a section (10) at position
    // 0, a box (11) with its partners (12, 13) at 1, the next section (14).
    db::Recordset all =
        db::Recordset::fromRows({QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"),
                                 QStringLiteral("IDSezOfferta"), QStringLiteral("QtyAccessorio")},
                                {{1, 2, 10, 1.0},
                                 {3, 4, 11, 1.0},
                                 {5, 6, 11, 1.0},
                                 {7, 8, 13, 1.0},
                                 {9, 1, 12, 1.0},
                                 {2, 3, 14, 1.0}});
    ASSERT_TRUE(all.setIndex(QStringLiteral("IDSezOfferta")));
    // The filter is applied to clones, so the full set is still there for the second case.
    db::Recordset view = all.clone();
    ASSERT_TRUE(FiltraOpzioniSezione(view, 11, {12, 13}));
    QList<int> keys;
    for (; view.hasRow(); view.moveNext())
        keys << view.toInt(3);
    EXPECT_EQ(keys, (QList<int>{11, 11, 12, 13}));
    db::Recordset alone = all.clone();
    // With no linked keys only the section's own row is left, one of the six.
    ASSERT_TRUE(FiltraOpzioniSezione(alone, 14, {}));
    EXPECT_EQ(alone.recordCount(), 1);
}
