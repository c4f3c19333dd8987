// The rows a unit save writes, byte for byte: every column of the offer row,
// the unit row, the section rows and the option rows, with its SQLite
// storage class, compared with a golden file (the stored files stay as they
// are); and the unit row's load rules on stored values that a row of the
// wrong size or kind holds.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class StoredRows : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
    }
    // Every row of the table, each column as name, storage class and value;
    // the columns that hold today's date are masked.
    QByteArray dump(const QString& table, const QString& order) {
        db::Database db = offersDb();
        QByteArray out = "== " + table.toUtf8() + "\n";
        db::Statement names = db.prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY %2").arg(table, order));
        while (names.next()) {
            for (int c = 1; c <= names.columnCount(); ++c) {
                const QString n = names.columnName(c);
                QByteArray v;
                const db::Field f = names.field(c);
                if (f.status == db::ColumnStatus::IsNull)
                    v = "null";
                else if (f.value.typeId() == QMetaType::Double)
                    v = "real " + QByteArray::number(f.value.toDouble(), 'g', 17);
                else if (f.value.typeId() == QMetaType::LongLong)
                    v = "integer " + QByteArray::number(f.value.toLongLong());
                else
                    v = "text '" + f.value.toString().toUtf8() + "'";
                if ((n == QLatin1String("DataOfferta") || n == QLatin1String("ANNO")) && !f.isNull())
                    v = "(today)";
                out += n.toUtf8() + " = " + v + "\n";
            }
            out += "--\n";
        }
        return out;
    }
    QByteArray dumpAll() {
        return dump(QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER")) +
               dump(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE")) +
               dump(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta")) +
               dump(QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("IDSezAccessorio")) +
               dump(QStringLiteral("EXTRA_PREZZI"), QStringLiteral("1")) +
               dump(QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("1"));
    }
    COffer offer_;
};

} // namespace

TEST_F(StoredRows, AUnitSavedAndSavedAgainWritesTheSameRowsAsEver) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 2, 7));
    offer_.CLIENTE =
        QStringLiteral("Client with a name longer than the eighty characters that the offer row keeps, cut");
    offer_.NOTE = QStringLiteral("Notes are kept whole");
    offer_.PrezziExtra.push_back({QStringLiteral("Transport"), COleCurrency(350, 2500)});
    offer_.VociGlossario.push_back(
        {QStringLiteral("Spares"), COleCurrency(12, 7500), 5, 2, QStringLiteral("g")});
    offer_.PREZZO_LISTINO = COleCurrency(12345, 6789);
    offer_.PESO_UTA = 812.5;
    offer_.Verticale = true;
    offer_.TEMPESTESTERNA = 31.5;
    offer_.CALCOLATRATTAMENTI = 1;
    offer_.PLACE = 77;
    ASSERT_TRUE(offer_.SaveOfferta());
    QByteArray first = dumpAll();
    offer_.RIFERIMENTO = QStringLiteral("Second save");
    offer_.Resa = 3;
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_TRUE(zantest::matchesGolden(first + "==== saved again\n" + dumpAll(),
                                       QStringLiteral("tests/offer/golden/stored_rows.txt")));
}

// Stored numbers that the reader's type cannot hold: the row is not loaded
// and the failure is reported, never read as a number near the stored one
// (1e19 was converted with undefined behaviour, 4294967297 read as 1).
struct OutOfRange {
    const char* sql;
    const char* reported; // table.column in the message; empty: the load's result says it
    bool inSections;      // fails the load of the sections, not of the unit row
};

void PrintTo(const OutOfRange& c, std::ostream* os) {
    *os << c.sql;
}

class StoredNumberOutOfRange : public StoredRows, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(StoredNumberOutOfRange, FailsTheLoadOfItsRow) {
    const OutOfRange& c = GetParam();
    ASSERT_TRUE(BuildDemoUnit(offer_, 2, 7));
    offer_.GetSezione(3)->SetValoreAccessorio(6, 812);
    offer_.PrezziExtra.push_back({QStringLiteral("Transport"), COleCurrency(350, 0)});
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QString::fromLatin1(c.sql)));
    }
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    loaded.TestMode = true;
    ScopedRecordingNotifier notes;
    const bool unit = loaded.LoadOfferta(offer_.IDOffer, -1, true);
    if (c.inSections) {
        ASSERT_TRUE(unit);
        EXPECT_FALSE(loaded.LoadSezioniRiga());
    } else {
        EXPECT_FALSE(unit);
    }
    if (*c.reported) {
        EXPECT_TRUE(notes->texts().join(u' ').contains(QString::fromLatin1(c.reported)))
            << notes->texts().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_NE(loaded.PLACE, 1);
    EXPECT_NE(loaded.Base, short(40000 - 65536));
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, StoredNumberOutOfRange,
    ::testing::Values(OutOfRange{"UPDATE OFFERTA_SEZIONI SET IDSezione = 1e19 WHERE Posizione = 2",
                                 "OFFERTA_SEZIONI.IDSezione", true},
                      OutOfRange{"UPDATE OFFERTA_SEZIONI SET NOEUROVENT = -1e19 WHERE Posizione = 1",
                                 "OFFERTA_SEZIONI.NOEUROVENT", true},
                      OutOfRange{"UPDATE OFFERTA_SEZIONI SET Posizione = 65536 WHERE Posizione = 0",
                                 "OFFERTA_SEZIONI.Posizione", true},
                      OutOfRange{"UPDATE SEZIONE_ACCESSORI SET IDValAccessorio = 4294967297", "", true},
                      // An infinite quantity was read as 0 and so given the quantity 1.
                      OutOfRange{"UPDATE SEZIONE_ACCESSORI SET QtyAccessorio = 1e999", "", true},
                      OutOfRange{"UPDATE SEZIONE_ACCESSORI SET QtyAccessorio = '-1e999'", "", true},
                      OutOfRange{"UPDATE OFFERTE_RIGHE SET CALCOLATRATTAMENTI = 1e19",
                                 "OFFERTE_RIGHE.CALCOLATRATTAMENTI", false},
                      OutOfRange{"UPDATE OFFERTE_RIGHE SET PLACE = 4294967297", "OFFERTE_RIGHE.PLACE", false},
                      OutOfRange{"UPDATE OFFERTE_RIGHE SET Base = 40000", "OFFERTE_RIGHE.Base", false},
                      OutOfRange{"UPDATE OFFERTE_RIGHE SET IDMacchina = -1e300", "OFFERTE_RIGHE.IDMacchina",
                                 false},
                      OutOfRange{"UPDATE OFFERTE_RIGHE SET Sconto = '1e999'", "OFFERTE_RIGHE.Sconto", false},
                      OutOfRange{"UPDATE OFFERTE SET PROGR = 70000", "OFFERTE.PROGR", false},
                      OutOfRange{"UPDATE EXTRA_PREZZI SET PREZZO = 1e300", "EXTRA_PREZZI.PREZZO", false}));

TEST_F(StoredRows, InRangeNumbersOfEveryStorageClassStillLoad) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        // A real where a whole number is kept is truncated, a number stored
        // as text is read in the C locale, the edges of the types fit.
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET Base = 32767, Altezza = -32768, "
                                           "Portata = 2147483647, NumeroMacchina = '  12 ', Alt1 = 840.9, "
                                           "Sconto = '2.5', PLACE = 2147483647, COUNTRY = 1, "
                                           "TEMPDRYSUM = 30")));
    }
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_EQ(loaded.Base, 32767);
    EXPECT_EQ(loaded.Altezza, -32768);
    EXPECT_EQ(loaded.Portata, 2147483647);
    EXPECT_EQ(loaded.NumeroMacchina, 12);
    EXPECT_EQ(loaded.Alt1, 840);
    EXPECT_EQ(loaded.Sconto, 2.5);
    EXPECT_EQ(loaded.PLACE, 2147483647);
}

// A size of the series whose net passage does not fit its field is left out
// of the demo sizes (it was listed with the passage wrapped, 70000 - 65536).
TEST_F(StoredRows, ASizeWhosePassageDoesNotFitIsNoSize) {
    const size_t all = DemoSizes().size();
    ASSERT_EQ(all, zantest::demo::kSizes.size());
    {
        db::Database db;
        ASSERT_TRUE(db.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE MACCHINE SET B1 = 70000 WHERE IDMACCHINA = ?"),
                            {zantest::demo::kMacchina050}));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE MACCHINE SET H1 = -32769 WHERE IDMACCHINA = ?"),
                            {zantest::demo::kMacchina100}));
    }
    const std::vector<DemoSize> sizes = DemoSizes();
    EXPECT_EQ(sizes.size(), all - 2);
    for (const DemoSize& s : sizes) {
        EXPECT_NE(s.idMacchina, zantest::demo::kMacchina050);
        EXPECT_NE(s.idMacchina, zantest::demo::kMacchina100);
    }
}

// Numbers of the machines database that a section reads for its BIM
// properties and its JSON export: one that does not fit fails the read
// (they were read as 0); a division value whose formula gives a number
// beyond an int places no profile (it was converted with undefined
// behaviour).
TEST_F(StoredRows, CatalogueNumbersASectionReadsThatDoNotFitFailItsReads) {
    ASSERT_TRUE(BuildDemoUnit(offer_, zantest::demo::kTaglio025, 5));
    CBaseSect* s = offer_.GetSezione(0);
    ASSERT_EQ(s->IdSezione, SezPlenum) << "the inlet plenum";
    infoPannelliSezione m;
    ASSERT_EQ(s->BuildJson(1), zantest::demo::kJsonValoriPerTipo);
    ASSERT_EQ(s->LoadProprietaBim(&m), 0);
    // The profiles the plenum's own division rows place (its inspection door's).
    infoPannelliSezione prima;
    prima.LunghezzaInterna = 100;
    s->BuildComponentiStruttura(&prima);
    const int parete0 = prima.Pareti[0].Omega.GetSize(), parete1 = prima.Pareti[1].Omega.GetSize();
    {
        db::Database db;
        ASSERT_TRUE(db.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE JSONVAL SET FORMATO = 4294967297")));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE [BIM PROPERTIES] SET GRUPPO = 1e19")));
        ASSERT_TRUE(db.exec(
            QStringLiteral("INSERT INTO [INFO DIVISIONI PANNELLI] (IDSEZIONE, TIPO, VALORE, [ORDER]) VALUES "
                           "(?, 1, '=10000000000*10000000000', 1), (?, 2, '=150', 2)"),
            {SezPlenum, SezPlenum}));
    }
    EXPECT_EQ(s->BuildJson(1), -1);
    EXPECT_EQ(s->LoadProprietaBim(&m), -1);
    db::clearErrorInfo();

    // The division rows are read when the catalogue is loaded.
    theCatalogoSezioni().Svuota();
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    infoPannelliSezione module;
    module.LunghezzaInterna = 100;
    s->BuildComponentiStruttura(&module);
    EXPECT_EQ(module.Pareti[0].Omega.GetSize(), parete0);
    ASSERT_EQ(module.Pareti[1].Omega.GetSize(), parete1 + 1);
}

// An option left at its catalogue default but given a quantity other than
// 1 keeps its quantity through a save and a load (it was not stored, and
// the load gave it 1).
TEST_F(StoredRows, AQuantityOnAnOptionAtItsDefaultSurvivesSaveAndLoad) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
    CBaseSect* s = offer_.GetSezione(1);
    ASSERT_FALSE(s->Accessori.isEmpty());
    const int option = s->Accessori.firstKey();
    CAccessorioInfo& o = s->Accessori[option];
    ASSERT_EQ(o.valore, o.valoreDefault);
    o.quantita = 3.5;
    ASSERT_TRUE(offer_.SaveOfferta());
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    ASSERT_EQ(loaded.GetNumSezioni(), 5);
    const CAccessorioInfo& back = loaded.GetSezione(1)->Accessori[option];
    EXPECT_EQ(back.valore, o.valoreDefault);
    EXPECT_EQ(back.quantita, 3.5);
    // Options at their default with quantity 1 still write no row.
    db::Database db = offersDb();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"));
    st.bindAll({offer_.GetSezione(1)->IdSezOfferta});
    ASSERT_TRUE(st.next());
    int nonDefault = 0;
    for (const CAccessorioInfo& a : s->Accessori)
        nonDefault += a.valore != a.valoreDefault || a.quantita != 1.0;
    EXPECT_EQ(st.toInt(1), nonDefault);
}

// Rows marked Crea are linked sections that a kind stored after its own row
// (a mixing box's partner boxes, the multizone's coils): the load makes no
// section of them, and the unit keeps its sections and their order.
TEST_F(StoredRows, LinkedSectionRowsAreNoSectionsOfTheirOwn) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    std::vector<int> tipi;
    for (int i = 0; i < offer_.GetNumSezioni(); ++i)
        tipi.push_back(offer_.GetSezione(i)->IdSezione);
    {
        db::Database db = offersDb();
        for (int k = 0; k < 2; ++k)
            ASSERT_TRUE(
                db.exec(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, "
                                       "Crea) VALUES (?, ?, 2, 1)"),
                        {offer_.IDOfferRighe, k == 0 ? SezCameraMiscela : SezCameraMiscela3}));
    }
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    ASSERT_EQ(loaded.GetNumSezioni(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.GetSezione(i)->IdSezione, tipi[size_t(i)]);
}

// The columns of the offer row and of the unit row in the order and the
// groups of their statements. The insert that makes the offer row writes
// the date, customer, number, delivery terms, region, version, company and agency
// (it wrote every header field), the update of each save the header fields;
// the unit row keeps the order of its insert (the summer design point had
// moved behind the place, the winter dry bulb before the stainless options).
TEST_F(StoredRows, TheStatementsNameTheirColumnsInTheirOrder) {
    const RowTable<COffer>& testata = OfferRows::testata();
    EXPECT_EQ(testata.names(OfferRows::kSoloCreazione),
              (QStringList{"DataOfferta", "IDCliente", "PROGR", "Resa", "IDRegione", "VERSIONE", "IDCOMPANY",
                           "IDAGENZIA"}));
    EXPECT_EQ(
        testata.names(OfferRows::kAggiornamento),
        (QStringList{"DataOfferta", "Resa", "IDRegione", "VERSIONE", "ANNO", "CLIENTE", "LOCALITA",
                     "INCOPIAA", "RIFERIMENTO", "ATTENZIONE", "OPER", "RIFERIMENTOSPV", "LOCKED", "EXPORT"}));
    const RowTable<COffer>& riga = OfferRows::riga();
    const QStringList unit = {"IDMacchina",
                              "IDOffer",
                              "VALIDITA",
                              "RIFERIMENTO",
                              "CONSEGNA",
                              "PAGAMENTO",
                              "GARANZIA",
                              "NOTE",
                              "IDValuta",
                              "cambio",
                              "Portata",
                              "NumeroMacchina",
                              "sigla",
                              "Base",
                              "Altezza",
                              "Alt1",
                              "Base1",
                              "AltezzaMacchina",
                              "PosRipresa",
                              "IDAhuRip",
                              "Portatarip",
                              "NumeroMacchinaRip",
                              "siglaRip",
                              "Baserip",
                              "AltezzaRip",
                              "Alt1Rip",
                              "Base1Rip",
                              "Verticale",
                              "Zoomfactor",
                              "Rappyx",
                              "PrintScaledPrn",
                              "DrawXScaledPrn",
                              "MatInterno",
                              "MatEsterno",
                              "Isolante",
                              "SpessorePannelli",
                              "Costruzione",
                              "Viteria",
                              "Tamponamenti",
                              "Serie",
                              "Moltiplicatore",
                              "TRASPORTO",
                              "Velgas",
                              "VanoTecnico",
                              "Sconto",
                              "NMACCHINE",
                              "POSMACCHINA",
                              "ESECUZIONE",
                              "Basamento",
                              "latoispezione",
                              "latoattacchi",
                              "AUTOGIUNZIONE",
                              "matBacinella",
                              "IMBALLAGGIO",
                              "PERCFILTRO",
                              "IDSERIE",
                              "TIPOEUROVENT",
                              "SETPARAMETRI",
                              "ESECVANOTECNICO",
                              "TIPOTRASPORTO",
                              "PIEDINIREG",
                              "TEMPESTESTERNA",
                              "UMESTESTERNA",
                              "PORTESTESTERNA",
                              "TEMPESTRICIR",
                              "UMESTRICIR",
                              "PORTESTRICIR",
                              "TEMPINVESTERNA",
                              "UMINVESTERNA",
                              "PORTINVESTERNA",
                              "TEMPINVRICIR",
                              "UMINVRICIR",
                              "PORTINVRICIR",
                              "CALCOLOPOST",
                              "CALCOLOREC",
                              "VERIFICAPOST",
                              "CALCOLOPOST2",
                              "TEMPPOST",
                              "POTPOST",
                              "TEMPPOST2",
                              "POTPOST2",
                              "VERIFICAFREDDA",
                              "TLINFREDDAVER",
                              "TLINCALDAVER",
                              "TEMPUSCITAFREDDAVER",
                              "CALCOLATRATTAMENTI",
                              "PREZZOPREC",
                              "STAMPASFP",
                              "LARGHEZZA_UTA",
                              "ALTEZZA_UTA",
                              "LUNGHEZZA_UTA",
                              "PESO_UTA",
                              "PREZZO_LISTINO",
                              "SUP_PANNELLI",
                              "ML_PROFILI",
                              "ML_OMEGA",
                              "PESO_CARPENTERIA",
                              "ORE_UTA",
                              "ALTITUDINE",
                              "ECO",
                              "GRUPPISEZIONI",
                              "TIPO_MACCHINA",
                              "DISPOSIZIONE_MACCHINA",
                              "TRATTAMENTO_MACCHINA",
                              "REGOLAZIONE",
                              "IDTEMPLATE",
                              "IDTEMPLATERIGA",
                              "VERSIONEOFFERTA",
                              "TEMPDRYSUM",
                              "TEMPWETSUM",
                              "TEMPDEWSUM",
                              "COUNTRY",
                              "PLACE",
                              "PANNINOXJov",
                              "CARPINOXJov",
                              "TEMPWDRYSUM"};
    EXPECT_EQ(riga.names(), unit);
    QStringList notRead;
    for (const auto& c : riga.columns())
        if (!c.load) notRead << QString::fromLatin1(c.name);
    EXPECT_EQ(notRead, (QStringList{"IDOffer", "Moltiplicatore", "PREZZOPREC", "LARGHEZZA_UTA", "ALTEZZA_UTA",
                                    "LUNGHEZZA_UTA", "PESO_UTA", "PREZZO_LISTINO", "SUP_PANNELLI",
                                    "ML_PROFILI", "ML_OMEGA", "PESO_CARPENTERIA", "ORE_UTA"}))
        << "the multiplier is computed again; the sizes, weight, price and hours are for lists and reports "
           "only";

    // The summer dry bulb of 0 is "none" only without a place.
    for (const auto& [place, dry] :
         {std::pair{QVariant(), -99.0}, std::pair{QVariant(0.0), -99.0}, std::pair{QVariant(5.0), 0.0}}) {
        COffer o;
        StoredRow row(QVariantHash{{"TEMPDRYSUM", 0.0}, {"PLACE", place}});
        ASSERT_TRUE(riga.load(o, row));
        EXPECT_EQ(o.TEMPDRYSUM, dry) << place.toString().toStdString();
    }
}

// A unit row without section rows is not loaded (it was loaded as a unit
// without sections); one whose only row is a linked one loads, with no
// section.
TEST_F(StoredRows, AUnitRowWithoutSectionRowsIsNotLoaded) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM OFFERTA_SEZIONI")));
    }
    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_FALSE(loaded.LoadSezioniRiga());
    EXPECT_EQ(loaded.GetNumSezioni(), 0);
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, "
                                           "Crea) VALUES (?, ?, 0, 1)"),
                            {offer_.IDOfferRighe, SezCameraMiscela}));
    }
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    EXPECT_TRUE(loaded.LoadSezioniRiga());
    EXPECT_EQ(loaded.GetNumSezioni(), 0);
}

// The offer row's number, customer and company are written when the row is
// made; a later save of a stored offer leaves them as they are stored, and
// a template loaded without its header keeps the offer's texts.
TEST_F(StoredRows, TheColumnGroupsOfTheOfferRowHoldAsBefore) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 0, 5));
    offer_.IDCliente = 31;
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OFFERTE SET PROGR = 55, IDCliente = 32, IDCOMPANY = 4")));
    }
    offer_.CLIENTE = QStringLiteral("Changed");
    ASSERT_TRUE(offer_.SaveOfferta());
    db::Database db = offersDb();
    db::Statement st = db.prepare(QStringLiteral("SELECT PROGR, IDCliente, IDCOMPANY, CLIENTE FROM OFFERTE"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 55);
    EXPECT_EQ(st.toInt(2), 32);
    EXPECT_EQ(st.toInt(3), 4);
    EXPECT_EQ(st.toText(4), QStringLiteral("Changed"));

    COffer t;
    t.SetDatabases(&offerte_, &offerte_, nullptr); // this database stands for the template one
    t.ModoTemplate = true;
    t.CLIENTE = QStringLiteral("Kept");
    t.VALIDITA = QStringLiteral("Kept too");
    ASSERT_TRUE(t.LoadOfferta(offer_.IDOffer, -1, false));
    EXPECT_EQ(t.CLIENTE, QStringLiteral("Kept"));
    EXPECT_EQ(t.VALIDITA, QStringLiteral("Kept too"));
    EXPECT_EQ(t.IDCliente, 32);
    EXPECT_EQ(t.sigla, offer_.sigla);
}
