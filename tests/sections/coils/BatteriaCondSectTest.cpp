// The steam coil section: made by the section factory with its defaults,
// its SEZIONE_BATTERIECOND row written at every save and read back by its
// rules (an older row's tubes, a missing row, a failed read), its short
// description, value tokens, data sheet and symbol.
#include "sections/coils/BatteriaColonne.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionKinds.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/sections/coils/CondFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class SezioneVapore : public zantest::CondFixture {
protected:
    void SetUp() override {
        CondFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        thePrintTextTable.Close();
        CondFixture::TearDown();
    }
    // A steam coil as a calculation leaves it.
    void calcolata() {
        risponde();
        ASSERT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
        cond_->NCimp = 6;
        cond_->Surrisc = 4.5;
        cond_->Sottoraff = 2.25;
        cond_->DISTANZIALE = 1;
        cond_->LENDISTANZIALE = 150;
        cond_->PREDISP = 1;
    }
    int salva() {
        EXPECT_TRUE(offer_.SaveOfferta());
        return cond_->IdSezOfferta;
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        return db.exec(sql, params);
    }
    std::unique_ptr<CBatteriaCondSect> nuova() {
        auto c = std::make_unique<CBatteriaCondSect>();
        c->Offerta = &offer_;
        c->Posizione = cond_->Posizione;
        c->CaricaAccessoriCatalogo();
        c->SetMacchina(offer_.IDMacchina);
        return c;
    }
    bool carica(CBatteriaCondSect& letta, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"),
                    {key}));
        return letta.LoadSezione(rs, 0, key);
    }
    QString token(int id) {
        QString out;
        cond_->GetDescrizioneTecnica(id, QString(), out);
        return out;
    }
};

// The data sheet as a script: the placeholders it was given.
class Capitolato : public CDocumentoCapitolato {
public:
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    void CopiaTutto() override {}
    void ChiudiSenzaSalvare() override {}
    void SostituisciSegnaposto(int chiave, const QString& valore) override { valori[chiave] = valore; }
    std::map<int, QString> valori;
};
class Word : public CDocumentoWord {
public:
    void FiltraCapitolati(const QString&) override {}
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
        tipo = idSezione;
        return documento;
    }
    bool ReplaceTesto(CDocumentoCapitolato&, int, CBaseSect*) override { return true; }
    CDocumentoCapitolato* documento = nullptr;
    int tipo = -1;
};

} // namespace

TEST_F(SezioneVapore, TheFactoryMakesItWithItsDefaults) {
    std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(SezBatteriaCond);
    auto* b = dynamic_cast<CBatteriaCondSect*>(s.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->IdSezione, SezBatteriaCond);
    EXPECT_EQ(b->IdDescrizione, 10210);
    EXPECT_EQ(b->GetNomeSezione(0).trimmed(), theTextTable.Text(10210).trimmed());
    EXPECT_EQ(b->NomeFileGriglia, QStringLiteral("BattRiscCondensaz.ogl"));
    EXPECT_EQ(b->PercLarghezzaSimbolo, 60);
    EXPECT_EQ(b->TipoLiq, 9);
    EXPECT_EQ(b->TipoBatt, 3) << "no geometry of the page's list until one is chosen";
    EXPECT_EQ(b->TipoPotenza, 3);
    EXPECT_EQ(b->TipoPortLiq, 1);
    EXPECT_EQ(b->ModoBatteria, 1);
    EXPECT_EQ(b->TRATINVERNO, 1);
    EXPECT_EQ(b->TIPOCALCOLO, 0);
    EXPECT_EQ(b->PassoAlette, 2.5);
    EXPECT_EQ(b->Tgin, 0);
    EXPECT_EQ(b->PressioneVapore, 0);
    EXPECT_NE(dynamic_cast<IBatteriaTrattamento*>(b), nullptr) << "the treatment chain sees a heating coil";
    EXPECT_TRUE(b->IsRiscaldamento());
}

TEST_F(SezioneVapore, EverySaveWritesTheRowAndALoadTakesItBack) {
    calcolata();
    for (int save = 0; save < 2; ++save) {
        const int key = salva();
        db::Database db = offersDb();
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT COUNT(*) FROM SEZIONE_BATTERIECOND WHERE IDSEZOFFERTA = ? AND Ranghi = 2 AND Sigla = '' "
            "AND Tlout = 3 AND AGGBATT = 1000 AND CollIn = 'DN65'"));
        st.bindAll({key});
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st.toInt(1), 1);
    }
    const int key = cond_->IdSezOfferta;
    std::unique_ptr<CBatteriaCondSect> letta = nuova();
    ASSERT_TRUE(carica(*letta, key)) << notes_->texts().join(u'\n').toStdString();
    EXPECT_EQ(CBatteriaCondSect::TabellaRigaCond().columns().values(*letta),
              CBatteriaCondSect::TabellaRigaCond().columns().values(*cond_));
    EXPECT_EQ(letta->ValoreRichiesto, letta->Tgout);
    EXPECT_EQ(letta->UMGIN1, letta->Umgin);
    EXPECT_EQ(letta->LENDISTANZIALE, 150);
    EXPECT_EQ(letta->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);

    // A coil without rows is written too.
    cond_->Ranghi = 0;
    const int vuota = salva();
    letta = nuova();
    ASSERT_TRUE(carica(*letta, vuota));
    EXPECT_EQ(letta->Ranghi, 0);
    EXPECT_EQ(letta->PressioneVapore, 3);

    const QString dump = QStringLiteral("# The stored row\n") +
                         zantest::DumpRigaTabella(offersDb(), QStringLiteral("SEZIONE_BATTERIECOND"), vuota) +
                         QStringLiteral("# The coil loaded from it\n") + zantest::DumpCampiBatteria(*letta) +
                         QStringLiteral("\nPressioneVapore = %1\nTempCond = %2\nNCimp = %3\n")
                             .arg(letta->PressioneVapore)
                             .arg(letta->TempCond)
                             .arg(letta->NCimp);
    EXPECT_TRUE(
        zantest::matchesGolden(dump.toUtf8(), QStringLiteral("tests/sections/coils/golden/vapore_riga.txt")));
}

TEST_F(SezioneVapore, TheLoadRulesOfTheStoredColumns) {
    calcolata();
    using S = const CBatteriaCondSect&;
    struct Caso {
        QString set;
        std::function<void(S)> atteso;
    };
    const Caso casi[] = {
        {"AGGBATT = NULL, TipoTubo = 3", [](S s) { EXPECT_EQ(s.TipoTubo, 1); }},
        {"AGGBATT = 999, TipoTubo = 5", [](S s) { EXPECT_EQ(s.TipoTubo, 1); }},
        {"TipoTubo = 3", [](S s) { EXPECT_EQ(s.TipoTubo, 3); }},
        {"TipoBatt = 1, TIPOSELEZIONE = 0", [](S s) { EXPECT_EQ(s.TipoBatt, -1); }},
        {"TipoBatt = 1, TIPOSELEZIONE = 1", [](S s) { EXPECT_EQ(s.TipoBatt, 1); }},
        {"DISTANZIALE = NULL", [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 0); }},
        {"DISTANZIALE = -2", [](S s) { EXPECT_EQ(s.DISTANZIALE, 0); }},
        {"LENDISTANZIALE = NULL", [](S s) { EXPECT_EQ(s.LENDISTANZIALE, 100); }},
        {"PREDISP = NULL, MATTELAIO = NULL", [](S s) { EXPECT_EQ(s.PREDISP + s.MATTELAIO, 0); }},
        {"TIPOCALCOLO = -1", [](S s) { EXPECT_EQ(s.TIPOCALCOLO, 0); }},
        {"SELALETTA = 0", [](S s) { EXPECT_EQ(s.SelAletta + s.TipoAl, -2); }},
        {"TipoPotenza = 2, Potenza = 86000", [](S s) { EXPECT_EQ(s.ValoreRichiesto, 100); }},
        {"TipoPotenza = 4", [](S s) { EXPECT_EQ(s.ValoreRichiesto, 2); }},
        {"CollIn = 'DN65 1234567890123'",
         [](S s) { EXPECT_EQ(s.Collin, QStringLiteral("DN65 1234567890")); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.set.toStdString());
        const int key = salva();
        ASSERT_TRUE(exec(
            QStringLiteral("UPDATE SEZIONE_BATTERIECOND SET %1 WHERE IDSEZOFFERTA = ?").arg(c.set), {key}));
        std::unique_ptr<CBatteriaCondSect> letta = nuova();
        ASSERT_TRUE(carica(*letta, key));
        c.atteso(*letta);
    }
}

// No row keeps the values the coil was made with (the load succeeds); a
// failed read is a failed load, said, the coil as it was.
TEST_F(SezioneVapore, AMissingRowKeepsTheCoilAndAFailedReadSaysSo) {
    calcolata();
    const int key = salva();
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM SEZIONE_BATTERIECOND WHERE IDSEZOFFERTA = ?"), {key}));
    std::unique_ptr<CBatteriaCondSect> letta = nuova();
    letta->Tgin = 7;
    offer_.TestMode = false;
    notes_->clear();
    EXPECT_TRUE(carica(*letta, key));
    EXPECT_TRUE(notes_->texts().isEmpty());
    EXPECT_EQ(letta->Tgin, 7);
    EXPECT_EQ(letta->TipoLiq, 9);

    struct Caso {
        const char* cosa;
        const char* sql;
    };
    const Caso casi[] = {
        {"rows beyond 16 bits", "UPDATE SEZIONE_BATTERIECOND SET Ranghi = 40000 WHERE IDSEZOFFERTA = ?"},
        {"no table", "DROP TABLE SEZIONE_BATTERIECOND"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const int k = salva();
        ASSERT_TRUE(exec(QString::fromLatin1(c.sql),
                         QString::fromLatin1(c.sql).contains(u'?') ? QVariantList{k} : QVariantList{}));
        letta = nuova();
        letta->Tgin = 21;
        notes_->clear();
        EXPECT_FALSE(carica(*letta, k));
        EXPECT_EQ(letta->Tgin, 21);
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts().first().contains(QString::number(k)));
    }
    offer_.TestMode = true;
}

TEST_F(SezioneVapore, DescriptionTokensSheetAndSymbol) {
    calcolata();
    cond_->PREDISP = 0;
    cond_->Ranghi = 1;
    QStringList righe;
    cond_->GetDescrizioneBreve(righe);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0],
              thePrintTextTable.Text(102190) + QStringLiteral(" 1 ") + thePrintTextTable.Text(102160));
    righe.clear();
    cond_->Ranghi = 2;
    cond_->PREDISP = 1;
    cond_->GetDescrizioneBreve(righe);
    EXPECT_EQ(righe[0],
              thePrintTextTable.Text(102195) + QStringLiteral(" 2 ") + thePrintTextTable.Text(98140));

    // Token 35: P40, 2 rows, 1200 x 1600 finned, 2.5 mm, 8 circuits, steel
    // tubes, aluminium fins of 0.11 mm, connections on the right.
    cond_->TipoBatt = 94;
    cond_->AltezzaAlettata = 1200;
    cond_->LunghezzaAlettata = 1600;
    cond_->PassoAlette = 2.5;
    cond_->NCircuiti = 8;
    cond_->TipoTubo = 1;
    cond_->TipoAl = 1;
    cond_->SpessoreAletta = 0.11;
    cond_->Collin = QStringLiteral("DN65");
    cond_->Collout = QStringLiteral("DN25");
    offer_.latoattacchi = 1;
    EXPECT_EQ(token(35), QStringLiteral("P40 2R 30T(1200) 1600A p.a.2.5 8C DN65 DN25  Fe 1.5 / Al 0.11 DX"));
    offer_.latoattacchi = 2;
    cond_->TipoAl = 9;
    EXPECT_TRUE(token(35).endsWith(QStringLiteral("Fe 1.5 /  0.11 SX"))) << token(35).toStdString();
    cond_->TempCond = 133.5;
    EXPECT_EQ(token(27), QStringLiteral("133.5"));
    EXPECT_EQ(token(29), QStringLiteral("4.5"));
    EXPECT_EQ(token(30), QStringLiteral("2.25"));
    EXPECT_EQ(token(33), thePrintTextTable.Text(47290));
    EXPECT_EQ(token(37), QStringLiteral("DN65 - DN25"));
    EXPECT_EQ(token(39), QStringLiteral("3.0"));
    EXPECT_EQ(token(1), QStringLiteral("P40")) << "the coil base's tokens";

    // The data sheet: the steam pressure in 315, then the coil base's keys.
    Capitolato doc;
    Word word;
    EXPECT_FALSE(cond_->FillSchedaTecnica(nullptr, &word, 0)) << "no document for the type";
    EXPECT_EQ(word.tipo, SezBatteriaCond);
    word.documento = &doc;
    EXPECT_TRUE(cond_->FillSchedaTecnica(nullptr, &word, 0));
    EXPECT_EQ(doc.valori[315], QStringLiteral("3.00"));
    EXPECT_EQ(doc.valori[304], QStringLiteral("2"));

    // The symbol is the steam coil's picture.
    cond_->Immagine.reset();
    cond_->DrawSimbolo(nullptr, 0, 0, 100, 100, false);
    ASSERT_TRUE(cond_->Immagine);
}
