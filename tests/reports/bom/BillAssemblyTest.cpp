// The bill of materials of a unit: module labels, the structure and
// sheet-metal groups, the selection of the section elements, the article
// master lookup and its new articles and code requests, the weights and the
// light-red rows; the grid and the dumps of two demo units.
#include "reports/BillAssembly.h"

#include "casing/ModuleRecords.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/LamieratiRow.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "reports/ErpDatabase.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/casing/StagedLine.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

TEST(EtichetteModuli, LettersPartsAndCompartment) {
    struct Caso {
        std::vector<int> parti;
        int vano;
        QStringList attese;
    } casi[] = {
        {{0, 0, 1, 0}, 0, {"MODULO A", "MODULO B 1/2", "MODULO B 2/2", "MODULO C"}},
        {{0, 1, 2, 3}, 0, {"MODULO A 1/4", "MODULO A 2/4", "MODULO A 3/4", "MODULO A 4/4"}},
        {{0, 0, 0}, 1, {"MODULO A", "MODULO B", "MODULO C VTEC"}},
        {{0, 1, 0, 0}, 2, {"MODULO A 1/2", "MODULO A 2/2", "MODULO B VTEC", "MODULO C VTEC"}},
        {{}, 0, {}},
    };
    for (const Caso& c : casi) {
        const std::vector<QString> e = EtichetteModuli(c.parti, c.vano);
        EXPECT_EQ(QStringList(e.begin(), e.end()), c.attese);
    }
}

// A unit of plain sections with hand-made modules and elements, and an
// empty article master in a private folder.
class Distinta : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        const QString file = QDir(dir_.path()).filePath(QLatin1String(kFileGestionaleSAP));
        QString why;
        ASSERT_TRUE(buildDatabase(file, {"data/db/erp.schema.sql"}, &why)) << why.toStdString();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(OpenDataSource(file, ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
    }
    void TearDown() override {
        ds_.Close();
        SetLineaProdotto(1);
    }
    // Sections of the given types at positions 1, 2, ...
    Fissa* sezione(int tipo, bool sopra = false, int lunghezza = 500) {
        auto s = std::make_unique<Fissa>(tipo, lunghezza);
        s->OnTop = sopra;
        Fissa* p = s.get();
        const int i = o().GetNumSezioni();
        EXPECT_TRUE(o().InsertSezione(i, std::move(s)));
        p->Posizione = i + 1;
        return p;
    }
    infoPannelliSezione& modulo(int prima, int ultima, int parte = 0) {
        infoPannelliSezione m;
        m.PrimaPos = short(prima);
        m.UltimaPos = short(ultima);
        m.TipoModulo = parte;
        m.ComponentiStruttura.resize(100);
        o().Moduli.push_back(std::move(m));
        return o().Moduli.back();
    }
    elemdistbase& elemento(int posizione, const QString& testo, double quantita = 1, const QString& um = "NR",
                           double peso = 2, const QString& codice = {}) {
        elemdistbase e;
        e.Set(0, 4, {}, o().GetSezione(posizione - 1) ? o().GetSezione(posizione - 1)->IdSezione : 0, 7,
              testo, quantita, um, DoubleToCurrency(10), codice, QStringLiteral("SEZ%1").arg(posizione),
              QStringLiteral("INT%1").arg(posizione), short(posizione), peso);
        // Room for every element of a test: the references handed out stay valid.
        if (o().DistintaBase.capacity() < 64) o().DistintaBase.reserve(64);
        o().DistintaBase.push_back(e);
        return o().DistintaBase.back();
    }
    void articolo(qint64 id, const QString& codice, const QString& descrizione, const QString& d1 = {},
                  const QString& d2 = {}, double prezzoGest = 5) {
        ASSERT_TRUE(cmd_.ExecuteSql(
            QStringLiteral("INSERT INTO ARTICOLI (IDArticolo, Codice, Descrizione, desc1, "
                           "desc2, prezzogest) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, codice.isNull() ? QVariant() : QVariant(codice), descrizione, d1, d2, prezzoGest}));
    }
    int articoli() {
        EXPECT_TRUE(cmd_.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM ARTICOLI")));
        return cmd_.GetInt(1);
    }
    bool riempi(QString* errore = nullptr) { return RiempiDistinta(o(), &cmd_, d_, errore); }
    // The rows of one caption, in added order.
    std::vector<RigaDistinta> gruppo(const QString& didascalia) const {
        std::vector<RigaDistinta> out;
        for (const RigaDistinta& r : d_.Righe())
            if (r[ColGruppo].toString() == didascalia) out.push_back(r);
        return out;
    }

    QTemporaryDir dir_;
    CDataSource ds_{QStringLiteral("dsGestionaleBom"), QLatin1String(kFileGestionaleSAP),
                    db::Access::ReadWrite};
    CDBCmdBase cmd_;
    std::unique_ptr<COffer> po_ = std::make_unique<COffer>();
    COffer& o() { return *po_; }
    CDistintaBase d_;
    ScopedRecordingNotifier note_;
};

// Kilograms weigh 1 a unit; a row without weight is light red; totals are
// quantity x unit weight, three decimals.
TEST_F(Distinta, WeightsAndLightRedRows) {
    sezione(SezFiltroCella);
    modulo(1, 1);
    struct Caso {
        const char* testo;
        double quantita;
        const char* um;
        double peso;
        double unitario, totale;
        bool rossa;
    } casi[] = {
        {"Guarnizione", 2.5, "Kg", 0, 1, 2.5, false},
        {"Lamiera", 3, "kG", 7, 1, 3, false},
        {"Telaio", 2, "NR", 1.23456, 1.235, 2.47, false},
        {"Maniglia", 4, "NR", 0, 0, 0, true},
        {"Tappo", 1, "PZ", -1, -1, -1, true},
    };
    for (const Caso& c : casi)
        elemento(1, QString::fromLatin1(c.testo), c.quantita, QString::fromLatin1(c.um), c.peso);
    ASSERT_TRUE(riempi());
    const auto righe = gruppo(QStringLiteral("03 SEZ1"));
    ASSERT_EQ(righe.size(), std::size(casi));
    for (size_t i = 0; i < righe.size(); ++i) {
        SCOPED_TRACE(casi[i].testo);
        EXPECT_DOUBLE_EQ(righe[i][ColPesoUnitario].toDouble(), casi[i].unitario);
        EXPECT_DOUBLE_EQ(righe[i][ColPesoTotale].toDouble(), casi[i].totale);
        EXPECT_EQ(righe[i].rossa, casi[i].rossa);
        EXPECT_EQ(righe[i][ColModulo].toString(), "MODULO A");
        EXPECT_EQ(righe[i][ColNumeroModulo].toInt(), 1);
    }
}

// Known articles, two records of one description (the second has the
// element's extra lines), a new article and a code request.
TEST_F(Distinta, ArticleMasterLookup) {
    sezione(SezFiltroTasca);
    modulo(1, 1);
    articolo(11, "F7A", "Filtro F7", "Celle 592", "");
    articolo(12, "F7B", "Filtro F7", "Celle 287", "");
    articolo(13, "*", "Senza codice");
    articolo(14, {}, "Da codificare");
    articolo(15, "VENT", "Ventilatore");
    elemdistbase& seconda = elemento(1, "Filtro F7;Celle 287;"); // no code: takes the second's
    elemdistbase& proprio = elemento(1, "Ventilatore", 1, "NR", 2, "MIO");
    elemdistbase& nuovo = elemento(1, "Pressostato;Differenziale;0-500 Pa");
    elemdistbase& richiesta = elemento(1, "Da codificare");
    SetRichiestaCodiceElemento(richiesta, true);
    elemdistbase& senza = elemento(1, "Senza codice");
    elemdistbase& altre = elemento(1, "Filtro F7;Celle 100;"); // same description, other lines
    ASSERT_TRUE(riempi());
    const auto r = gruppo(QStringLiteral("03 SEZ1"));
    ASSERT_EQ(r.size(), 6u);
    // id, code shown, new code, new article
    struct Atteso {
        qint64 id;
        QString codice;
        bool nuovoCodice, nuovoArticolo;
    } attesi[] = {{12, "F7B", false, false}, {15, "MIO", false, false}, {-1, "*", true, true},
                  {14, "", false, false},    {13, "", false, false},    {-1, "*", true, true}};
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        if (attesi[i].id > 0) {
            EXPECT_EQ(r[i][ColIdArticolo].toLongLong(), attesi[i].id);
        }
        EXPECT_EQ(r[i][ColCodice].toString(), attesi[i].codice);
        EXPECT_EQ(r[i][ColNuovoCodice].toBool(), attesi[i].nuovoCodice);
        EXPECT_EQ(r[i][ColNuovoArticolo].toBool(), attesi[i].nuovoArticolo);
    }
    EXPECT_EQ(seconda.codiceArticolo, "F7B");
    EXPECT_EQ(proprio.codiceArticolo, "MIO");
    EXPECT_EQ(nuovo.codiceArticolo, "*");
    EXPECT_EQ(altre.codiceArticolo, "*");
    EXPECT_TRUE(senza.codiceArticolo.isEmpty());
    EXPECT_DOUBLE_EQ(r[0][ColPrezzoMastro].toDouble(), 5);  // the master's price
    EXPECT_DOUBLE_EQ(r[2][ColPrezzoMastro].toDouble(), 10); // the element's
    // The new articles, with the element's texts, price and internal code.
    ASSERT_TRUE(
        cmd_.OpenQuery(QStringLiteral("SELECT Codice, CodInterno, Descrizione, desc1, desc2, "
                                      "IDTipoSezione, Prezzo, NuovoArticolo, IDArticolo FROM ARTICOLI "
                                      "WHERE IDArticolo > 15 ORDER BY IDArticolo")));
    ASSERT_TRUE(cmd_.HasRow());
    EXPECT_EQ(cmd_.GetText(1), "*");
    EXPECT_EQ(cmd_.GetText(2), "INT1");
    EXPECT_EQ(cmd_.GetText(3), "Pressostato");
    EXPECT_EQ(cmd_.GetText(4), "Differenziale");
    EXPECT_EQ(cmd_.GetText(5), "0-500 Pa");
    EXPECT_EQ(cmd_.GetInt(6), SezFiltroTasca);
    EXPECT_DOUBLE_EQ(cmd_.GetDouble(7), 10);
    EXPECT_EQ(cmd_.GetInt(8), 1);
    EXPECT_EQ(r[2][ColIdArticolo].toLongLong(), cmd_.GetInt64(9));
    ASSERT_TRUE(cmd_.MoveNext());
    EXPECT_EQ(cmd_.GetText(4), "Celle 100");
    EXPECT_FALSE(cmd_.MoveNext());
    // The code request is saved on its record, and only there.
    ASSERT_TRUE(cmd_.OpenQuery(QStringLiteral("SELECT IDArticolo FROM ARTICOLI WHERE RichiestaCodice = 1")));
    ASSERT_TRUE(cmd_.HasRow());
    EXPECT_EQ(cmd_.GetInt(1), 14);
    EXPECT_FALSE(cmd_.MoveNext());
    // A second fill finds every article: nothing more is added.
    const int dopo = articoli();
    ASSERT_TRUE(riempi());
    EXPECT_EQ(articoli(), dopo);
}

// Product line 2 looks nothing up and adds nothing; the internal code goes to column 16.
TEST_F(Distinta, ProductLineTwoAddsNoArticle) {
    sezione(SezFiltroTasca);
    modulo(1, 1);
    elemento(1, "Pressostato;Differenziale;");
    SetLineaProdotto(2);
    ASSERT_TRUE(RiempiDistinta(o(), nullptr, d_));
    EXPECT_EQ(articoli(), 0);
    ASSERT_EQ(d_.Righe().size(), 1u);
    const RigaDistinta& r = d_.Righe()[0];
    EXPECT_EQ(r[ColGruppo].toString(), "SEZ1");
    EXPECT_EQ(r[ColCodInterno].toString(), "INT1");
    EXPECT_FALSE(r[ColIdArticolo].isValid());
    EXPECT_TRUE(ColonnaDistintaVisibile(ColCodInterno, 1));
    EXPECT_FALSE(ColonnaDistintaVisibile(ColCodInterno, 0));
    SetLineaProdotto(1);
    EXPECT_FALSE(ColonnaDistintaVisibile(ColCodInterno, 1));
}

// A seek that fails stops the fill; the rows before it stay.
TEST_F(Distinta, FailedSeekStopsTheFillAndKeepsTheRows) {
    sezione(SezFiltroTasca);
    sezione(SezFiltroCella);
    modulo(1, 1);
    modulo(2, 2);
    elemento(1, "Primo");
    elemento(2, "Secondo");
    ASSERT_TRUE(riempi());
    EXPECT_EQ(d_.Righe().size(), 2u);
    ASSERT_TRUE(cmd_.ExecuteSql(QStringLiteral("ALTER TABLE ARTICOLI RENAME TO SPARITI")));
    QString errore;
    EXPECT_FALSE(riempi(&errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_TRUE(d_.Righe().empty());
    // Again with the first section's article found in a master that lost it halfway.
    ASSERT_TRUE(cmd_.ExecuteSql(QStringLiteral("ALTER TABLE SPARITI RENAME TO ARTICOLI")));
    ASSERT_TRUE(cmd_.ExecuteSql(QStringLiteral("DELETE FROM ARTICOLI")));
    articolo(1, "P", "Primo");
    ASSERT_TRUE(cmd_.ExecuteSql(QStringLiteral("CREATE TRIGGER cade AFTER INSERT ON ARTICOLI "
                                               "BEGIN SELECT RAISE(ABORT, 'master full'); END")));
    EXPECT_FALSE(riempi(&errore));
    ASSERT_EQ(d_.Righe().size(), 1u);
    EXPECT_EQ(d_.Righe()[0][ColCodice].toString(), "P");
}

// Which elements a module takes: positions, quantity, level, mixed-level
// module, reverse order.
TEST_F(Distinta, ElementSelectionOfTheSectionGroups) {
    sezione(SezFiltroCella);            // 1 lower
    sezione(SezVentilatore, true);      // 2 upper
    sezione(SezGiunzione);              // 3 lower
    sezione(SezCameraMiscela, true, 0); // 4 upper, no length, option 26 not set
    sezione(SezFiltroTasca);            // 5 lower
    sezione(SezCameraMiscela3);         // 6 lower, no elements
    o().UpdatePosizioniSezioni();
    o().PosRipresa = 0; // a return line: the levels count
    ASSERT_TRUE(o().HasRipresa());
    modulo(1, 2);
    infoPannelliSezione& b = modulo(3, 5);
    b.ConSezioneRipresa = 1; // mixed levels
    elemento(1, "A1");
    elemento(1, "A0", 0); // quantity 0
    elemento(2, "A2");    // upper: not on the lower module's level
    elemento(3, "B3");    // a junction: a kind the mixed module takes
    elemento(4, "B4");    // other level, option 26 not 63
    elemento(5, "B5");    // mixed module, another kind
    elemento(9, "X");     // no section
    auto descrizioni = [&](int modulo) {
        QStringList out;
        for (const RigaDistinta& r : d_.Righe())
            if (r[ColNumeroModulo].toInt() == modulo) out << r[ColDescrizione].toString();
        return out;
    };
    ASSERT_TRUE(riempi());
    EXPECT_EQ(descrizioni(1), QStringList({"A1"}));
    EXPECT_EQ(descrizioni(2), QStringList({"B3"}));
    // Without a return line (the split at a mixing box) every level is
    // taken, and the mixed module still keeps to its kinds.
    o().PosRipresa = 5;
    ASSERT_FALSE(o().HasRipresa());
    ASSERT_TRUE(riempi());
    EXPECT_EQ(descrizioni(1), QStringList({"A1", "A2"}));
    EXPECT_EQ(descrizioni(2), QStringList({"B3"}));
    // Reverse order: the second flag and a module off the return side; the
    // first flag with a module on the return side.
    o().InvertiMandata = 1;
    b.ConSezioneRipresa = 0;
    ASSERT_TRUE(riempi());
    EXPECT_EQ(descrizioni(1), QStringList({"A2", "A1"}));
    EXPECT_EQ(descrizioni(2), QStringList({"B5", "B4", "B3"}));
    // The captions count the positions of a module from 03, and the two
    // section lists follow the rows.
    EXPECT_EQ(gruppo(QStringLiteral("03 SEZ2")).size(), 1u);
    EXPECT_EQ(gruppo(QStringLiteral("04 SEZ1")).size(), 1u);
    EXPECT_EQ(gruppo(QStringLiteral("03 SEZ5")).size(), 1u);
    EXPECT_EQ(gruppo(QStringLiteral("05 SEZ3")).size(), 1u);
    ASSERT_EQ(d_.Sezioni().size(), 5u);
    EXPECT_EQ(d_.SezioniGruppi().size(), 5u);
    EXPECT_EQ(d_.Sezioni()[0].posizione, 2);
    o().InvertiMandata = 0;
    o().InvertiRipresa = 1;
    b.LatoRipresa = 1;
    ASSERT_TRUE(riempi());
    EXPECT_EQ(descrizioni(1), QStringList({"A1", "A2"}));
    EXPECT_EQ(descrizioni(2), QStringList({"B5", "B4", "B3"}));
}

// A mixed-level module takes a mixing box of the other level only with no
// length and option 26 at 63 or 999999.
TEST_F(Distinta, MixedLevelModuleTakesTheOtherLevelsDamperBox) {
    struct Caso {
        int opzione, lunghezza;
        bool presa;
    } casi[] = {{63, 0, true}, {999999, 0, true}, {62, 0, false}, {63, 400, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione);
        po_ = std::make_unique<COffer>();
        sezione(SezPlenum);
        auto s = std::make_unique<Divisa>(SezCameraMiscela, c.lunghezza);
        s->OnTop = 1;
        s->opzioni[26] = c.opzione;
        ASSERT_TRUE(o().InsertSezione(1, std::move(s)));
        o().UpdatePosizioniSezioni();
        o().PosRipresa = 0;
        ASSERT_TRUE(o().HasRipresa());
        modulo(2, 2).ConSezioneRipresa = 1;
        elemento(2, "Serranda");
        ASSERT_TRUE(riempi());
        EXPECT_EQ(d_.Righe().size(), c.presa ? 1u : 0u);
    }
}

// The structure group skips entries 4, 9, 10 and 14 and those of no
// quantity, adds entry 13 to entry 8, and shows the unit's entry 13 on the
// first module; the sheet-metal group breaks entry 4 down by the module's
// panels; split parts after the first take entries 4 and 9 alone, and no
// section rows.
TEST_F(Distinta, StructureAndSheetMetalGroups) {
    sezione(SezFiltroCella);
    modulo(1, 1);
    modulo(1, 1, 1);
    o().ComponentiStruttura[13].Descrizione = QStringLiteral("Documenti");
    o().ComponentiStruttura[13].Quantita = 1;
    o().ComponentiStruttura[13].Prezzo = DoubleToCurrency(20);
    for (infoPannelliSezione& m : o().Moduli)
        for (int k = 0; k < 16; ++k) {
            infoCompStrut& c = m.ComponentiStruttura[size_t(k)];
            c.Descrizione = QStringLiteral("V%1").arg(k);
            c.UnitaMisura = QStringLiteral("NR");
            c.Quantita = k == 2 ? 0 : 1;
            c.Prezzo = DoubleToCurrency(2);
            c.Prezzo2 = DoubleToCurrency(2);
            c.Peso = 1;
        }
    // Profiles sold by the kilogram: the quantity holds their metres, the
    // priced amount their weight.
    infoCompStrut& profili = o().Moduli[0].ComponentiStruttura[0];
    profili.UnitaMisura = QStringLiteral("KG");
    profili.Quantita = 3;
    profili.Valore1 = 6;
    profili.Prezzo2 = DoubleToCurrency(12);
    ProfiliDim pannello;
    pannello.Tipo = 5;
    pannello.Codice = QStringLiteral("PANN46");
    pannello.Valore = 3.5;
    pannello.Moduli.push_back(profModulo{1, -1, 1, 0});
    o().PannelliSoloLamieraModulo = {pannello};
    ProfiliDim area = pannello;
    area.Moduli.clear();
    area.Prezzo = DoubleToCurrency(30);
    o().ProfiliDimensioni = {area};
    elemento(1, "Filtro");
    ASSERT_TRUE(riempi());
    auto descrizioni = [&](const char* didascalia, int modulo) {
        QStringList out;
        for (const RigaDistinta& r : gruppo(QLatin1String(didascalia)))
            if (r[ColNumeroModulo].toInt() == modulo) out << r[ColDescrizione].toString();
        return out;
    };
    EXPECT_EQ(descrizioni(kGruppoStruttura, 1),
              QStringList({"Documenti", "V0", "V1", "V3", "V5", "V6", "V7", "V8", "V11", "V12"}));
    EXPECT_EQ(descrizioni(kGruppoStruttura, 2),
              QStringList({"V0", "V1", "V3", "V5", "V6", "V7", "V8", "V11", "V12"}));
    const auto struttura = gruppo(QLatin1String(kGruppoStruttura));
    const auto guarnizione = std::find_if(struttura.begin(), struttura.end(),
                                          [](const RigaDistinta& r) { return r[ColDescrizione] == "V8"; });
    ASSERT_NE(guarnizione, struttura.end());
    EXPECT_DOUBLE_EQ((*guarnizione)[ColQuantita].toDouble(), 2);
    EXPECT_DOUBLE_EQ((*guarnizione)[ColImporto].toDouble(), 4);
    const RigaDistinta& kg = struttura[1];
    EXPECT_EQ(kg[ColDescrizione].toString(), "V0");
    EXPECT_DOUBLE_EQ(kg[ColQuantita].toDouble(), 6);
    EXPECT_DOUBLE_EQ(kg[ColImporto].toDouble(), 12);
    EXPECT_DOUBLE_EQ(kg[ColPesoTotale].toDouble(), 6);
    EXPECT_EQ(descrizioni(kGruppoLamiere, 1), QStringList({"V9", "V10", "V14", "V15"}));
    EXPECT_EQ(descrizioni(kGruppoLamiere, 2), QStringList({"V4 PANN46", "V9"}));
    const auto lamiere = gruppo(QLatin1String(kGruppoLamiere));
    const RigaDistinta& p = lamiere[4];
    EXPECT_EQ(p[ColCodice].toString(), "PANN46");
    EXPECT_DOUBLE_EQ(p[ColQuantita].toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(p[ColPrezzo].toDouble(), 30);
    EXPECT_DOUBLE_EQ(p[ColImporto].toDouble(), 105);
    EXPECT_EQ(gruppo(QStringLiteral("03 SEZ1")).size(), 1u) << "the second part gets no section rows";
    EXPECT_EQ(o().Moduli.size(), 2u);
    EXPECT_EQ(d_.Righe().front()[ColModulo].toString(), "MODULO A 1/2");
}

// Sheet-metal parts and items: enabled parts of a quantity only, a module's
// by their group in product line 1 and all of them in product line 2 (under
// the module's caption, the exchanger's when it holds one); the unit's lists
// in the first module's groups; unit "NR" when a part has none, the unit
// price from the part's total, the unit weight from its total weight.
TEST_F(Distinta, SheetMetalPartsOfModulesAndUnit) {
    sezione(SezRecuperatoreStatico);
    infoPannelliSezione& m = modulo(1, 1);
    m.Sezioni = {o().GetSezione(0)};
    auto parte = [](const char* codice, int gruppo, double quantita, bool abilitata = true) {
        CQuotaLamiera p;
        p.codice = QString::fromLatin1(codice);
        p.intero28 = gruppo;
        p.valori[14] = quantita;
        p.abilitata = abilitata;
        p.prezzo = DoubleToCurrency(8 * quantita);
        p.peso = 0.5 * quantita;
        p.unitaMisura.clear();
        return p;
    };
    m.Lamiere = {parte("STAFFA", 1, 4), parte("TRAVERSO", 2, 2), parte("SPENTA", 1, 3, false),
                 parte("NULLA", 2, 0)};
    CQuotaLamiera quadro = parte("QEREG", 0, 1);
    quadro.testo32 = QStringLiteral("QE-2");
    o().LamieratiQuadroRegolazione = {quadro};
    ASSERT_TRUE(riempi());
    auto codici = [&](const QString& didascalia) {
        QStringList out;
        for (const RigaDistinta& r : gruppo(didascalia))
            out << r[ColDescrizione].toString();
        return out;
    };
    EXPECT_EQ(codici(QLatin1String(kGruppoStruttura)), QStringList({"STAFFA", "QEREG"}));
    EXPECT_EQ(codici(QLatin1String(kGruppoLamiere)), QStringList({"TRAVERSO"}));
    const RigaDistinta& staffa = gruppo(QLatin1String(kGruppoStruttura))[0];
    EXPECT_EQ(staffa[ColUm].toString(), "NR");
    EXPECT_DOUBLE_EQ(staffa[ColPrezzo].toDouble(), 8);
    EXPECT_DOUBLE_EQ(staffa[ColImporto].toDouble(), 32);
    EXPECT_DOUBLE_EQ(staffa[ColPesoUnitario].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(staffa[ColPesoTotale].toDouble(), 2);
    EXPECT_EQ(gruppo(QLatin1String(kGruppoStruttura))[1][ColModulo].toString(), "MODULO A");
    SetLineaProdotto(2);
    ASSERT_TRUE(RiempiDistinta(o(), nullptr, d_));
    EXPECT_EQ(codici(QStringLiteral("RECUPERATORE STATICO MOD. 1")), QStringList());
    // A module of its own shows no parts in product line 2; a later part of a split one does.
    const std::vector<CQuotaLamiera> parti = m.Lamiere;
    modulo(1, 1, 1).Lamiere = parti;
    ASSERT_TRUE(RiempiDistinta(o(), nullptr, d_));
    EXPECT_EQ(codici(QStringLiteral("MODULO 2")), QStringList({"STAFFA", "TRAVERSO"}));
    EXPECT_EQ(gruppo(QLatin1String(kGruppoStruttura))[0][ColCodInterno].toString(), "QE-2");
}

// ---- The demo units --------------------------------------------------------------------

// The staged catalogue of a product line, the staged article master copied
// into a private folder, the English texts; a demo unit built and priced.
class DistintaDemo : public ::testing::Test {
protected:
    void Apri(int linea) {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(linea));
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(theTextTableEdition.Open(QStringLiteral("English"), 7));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1)); // the sections' names
        for (const char* f : {kFileDistinte, kFileGestionaleSAP}) {
            const QString to = QDir(dir_.path()).filePath(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(stage(QStringLiteral("archivi/") + QLatin1String(f)), to));
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(OpenErpDataSource(ds_, stage(QStringLiteral("archivi")), dir_.path()));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
        o_ = std::make_unique<COffer>(std::make_shared<CImpostazioniFisse>(dir_.path()));
        o_->TestMode = true;
    }
    void TearDown() override {
        o_.reset();
        ds_.Close();
        theTextTable.Close();
        theTextTableEdition.Close();
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    void Prezza(bool (*build)(COffer&, int, QString*), int taglia = int(demo::kTaglioUnitaDemo)) {
        QString why;
        ASSERT_TRUE(build(*o_, taglia, &why)) << why.toStdString();
        ASSERT_TRUE(o_->LoadComponentiStruttura());
        // The sections hand their elements to the unit only outside the test mode.
        o_->TestMode = false;
        o_->GetPrice(false, {}, true);
        ASSERT_TRUE(o_->HasPrezzo()) << o_->MotivoPrezzo.toStdString();
    }
    static bool Sette(COffer& o, int taglia, QString* why) { return BuildDemoUnit(o, taglia, 7, why); }

    QTemporaryDir dir_;
    StagedLine linea_;
    CDataSource ds_{QStringLiteral("dsMacchineBom"), QStringLiteral("macchine.mdb"), db::Access::ReadWrite};
    CDBCmdBase cmd_;
    std::unique_ptr<COffer> o_;
    CDistintaBase d_;
    ScopedRecordingNotifier note_;
    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

TEST_F(DistintaDemo, TechnicalCompartmentUnitGolden) {
    Apri(1);
    Prezza(BuildDemoUnitVanoTecnico);
    QString errore;
    ASSERT_TRUE(RiempiDistinta(*o_, &cmd_, d_, &errore)) << errore.toStdString();
    const QStringList intestazioni = IntestazioniDistinta();
    EXPECT_TRUE(matchesGolden(DumpDistinta(d_, intestazioni).toUtf8(),
                              QStringLiteral("tests/reports/bom/golden/vano-tecnico.txt")));
    const CGridModel g = GrigliaDistinta(d_, intestazioni, 0);
    ASSERT_EQ(g.GetColCount(), kColonneDistinta);
    for (int c : {0, 12, 14, 15, 16})
        EXPECT_FALSE(g.GetColonna(c).visibile) << c;
    ASSERT_GT(g.GetRowCount(), 2);
    EXPECT_TRUE(g.GetRiga(0).didascalia);
    EXPECT_TRUE(g.GetRiga(0).testo.startsWith(QLatin1String("Sezioni: MODULO A")));
    EXPECT_TRUE(g.GetRiga(1).testo.startsWith(QLatin1String("Group: ")));
}

// The stacked unit of the largest size: its mixing box at the split makes a
// module of two parts, one on each level.
TEST_F(DistintaDemo, SplitModuleUnitGolden) {
    Apri(1);
    Prezza(BuildDemoUnitSovrapposta, 3);
    std::vector<int> parti;
    for (const infoPannelliSezione& m : o_->Moduli)
        parti.push_back(m.TipoModulo);
    ASSERT_EQ(parti, (std::vector<int>{0, 0, 1, 0}));
    QString errore;
    ASSERT_TRUE(RiempiDistinta(*o_, &cmd_, d_, &errore)) << errore.toStdString();
    EXPECT_TRUE(matchesGolden(DumpDistinta(d_, IntestazioniDistinta()).toUtf8(),
                              QStringLiteral("tests/reports/bom/golden/modulo-diviso.txt")));
}

// Every unit of measure of a demo bill has its row in the ERP's units: the
// export writes the ERP's unit and precision of each line from it.
TEST_F(DistintaDemo, TheErpKnowsEveryUnitOfMeasureOfTheBill) {
    Apri(1);
    Prezza(BuildDemoUnitSovrapposta, 3);
    ASSERT_TRUE(RiempiDistinta(*o_, &cmd_, d_));
    QStringList unita;
    for (const RigaDistinta& r : d_.Righe())
        if (!unita.contains(r[ColUm].toString().trimmed(), Qt::CaseInsensitive))
            unita << r[ColUm].toString().trimmed();
    EXPECT_GE(unita.size(), 4) << unita.join(u' ').toStdString();
    for (const QString& u : unita) {
        ASSERT_TRUE(cmd_.OpenQuery(
            QStringLiteral("SELECT COUNT(*) FROM UMGESTIONALE WHERE UPPER(TRIM(UM)) = UPPER(?)"), {u}));
        EXPECT_EQ(cmd_.GetInt(1), 1) << u.toStdString();
    }
}

// A part's DESCRIZIONE is the number of its text, or the text itself; a
// part with neither shows its code.
TEST_F(DistintaDemo, SheetMetalPartsShowTheTextOfTheirRow) {
    Apri(1);
    QStringList colonne;
    for (int c = 1; c <= 32; ++c)
        colonne << QStringLiteral("C%1").arg(c);
    auto riga = [](const char* nome, const QVariant& descrizione) {
        QVariantList r(32);
        r[1] = qint64(13000);
        r[2] = qint64(1);
        r[3] = QString::fromLatin1(nome);
        r[4] = descrizione;
        r[23] = qint64(1); // VALORE: the structure group
        return r;
    };
    const db::Recordset rs = db::Recordset::fromRows(
        colonne, {riga("STAFFA", qint64(79160)), riga("PIASTRA", QStringLiteral("79160")),
                  riga("TRAVERSO", QStringLiteral(" Roof cross strip ")), riga("NUDA", QVariant())});
    db::Recordset r = rs.clone();
    infoPannelliSezione m;
    m.ComponentiStruttura.resize(100);
    for (; r.hasRow(); r.moveNext()) {
        CQuotaLamiera p = LeggiParteLamierato(r, 1);
        p.valori[14] = 2;
        p.abilitata = true;
        p.prezzo = DoubleToCurrency(10);
        m.Lamiere.push_back(p);
    }
    o_->Moduli = {m};
    ASSERT_TRUE(RiempiDistinta(*o_, &cmd_, d_));
    QStringList testi;
    for (const RigaDistinta& riga : d_.Righe())
        testi << riga[ColDescrizione].toString();
    EXPECT_EQ(testi, QStringList({"Code", "Code", "Roof cross strip", "NUDA"}));
}

TEST_F(DistintaDemo, ProductLineTwoUnitGolden) {
    Apri(2);
    Prezza(Sette);
    const int prima = [&] {
        EXPECT_TRUE(cmd_.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM ARTICOLI")));
        return cmd_.GetInt(1);
    }();
    ASSERT_TRUE(RiempiDistinta(*o_, nullptr, d_));
    EXPECT_TRUE(matchesGolden(DumpDistinta(d_, IntestazioniDistinta()).toUtf8(),
                              QStringLiteral("tests/reports/bom/golden/linea2.txt")));
    EXPECT_TRUE(cmd_.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM ARTICOLI")));
    EXPECT_EQ(cmd_.GetInt(1), prima);
}

} // namespace
