// The cloud records: keys, dates, the readers of an entity with their
// defaults and fallbacks, and the entities of the read-only tables.
#include "cloud/CloudRecords.h"
#include "cloud/CloudTable.h"
#include "tests/support/TestSupport.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace zan;
namespace cs = zan::cloudstore;

cs::Property Prop(const char* name, cs::EdmType type, const QByteArray& value) {
    return cs::Property{QString::fromLatin1(name), type, value};
}

// A table object whose current entity is `e`, as a get would leave it.
struct Current {
    explicit Current(const cs::Entity& e) { table.SetCurrentEntity(e); }
    MyTable table;
};

TEST(CloudRecordsTest, OfferKeyIsFormedAndReadBackByPosition) {
    EXPECT_EQ(OfferKey(QStringLiteral("AB12"), 123, 2024, 45, 0),
              QStringLiteral("AB120012320240000450000000"));
    EXPECT_EQ(OfferKey(QStringLiteral("AB12"), -1, 2024, 45, 7),
              QStringLiteral("AB12-000120240000450000007"));
    RemoteOfferInfo info;
    info.agenzia = QStringLiteral("ZZ99");
    info.idutente = 99999;
    info.anno = 9999;
    info.numero = 999999;
    info.idofferta = 9999999;
    EXPECT_EQ(OfferKey(info), QStringLiteral("ZZ99") + QString(22, QLatin1Char('9')));

    struct Case {
        const char* key;
        const char* agenzia;
        int idutente, anno, numero, idofferta;
    };
    const Case cases[] = {
        {"AB120012320240000450000000", "AB12", 123, 2024, 45, 0},
        {"AB12001232024", "AB12", 123, 2024, 0, 0},      // cut after the year
        {"AB1200123202400004", "AB12", 123, 2024, 4, 0}, // cut inside the number
        {"AB12", "AB12", 0, 0, 0, 0},
        {"AB", "AB", 0, 0, 0, 0},
        {"", "", 0, 0, 0, 0},
        {"ZZ99999999999999999999999999", "ZZ99", 99999, 9999, 999999,
         9999999}, // longer: the runs by position
    };
    for (const Case& c : cases) {
        RemoteOfferInfo out;
        SplitOfferKey(QString::fromLatin1(c.key), out);
        EXPECT_EQ(out.agenzia, QString::fromLatin1(c.agenzia)) << c.key;
        EXPECT_EQ(out.idutente, c.idutente) << c.key;
        EXPECT_EQ(out.anno, c.anno) << c.key;
        EXPECT_EQ(out.numero, c.numero) << c.key;
        EXPECT_EQ(out.idofferta, c.idofferta) << c.key;
    }
}

TEST(CloudRecordsTest, StatusRowKeyCarriesCodeNumberYearAndUtcTimeWithMilliseconds) {
    StatIDRemoteOfferInfo r;
    r.codice = QStringLiteral("010001");
    r.idunivoco = 45;
    r.anno = 2024;
    const QDateTime utc(QDate(2024, 5, 1), QTime(9, 8, 7, 6), Qt::UTC);
    EXPECT_EQ(StatusRowKey(r, utc), QStringLiteral("01000100452024-2024-05-01T09:08:07.006"));
    r.codice = QStringLiteral("010002");
    r.idunivoco = 123456;
    EXPECT_EQ(StatusRowKey(r, utc), QStringLiteral("0100021234562024-2024-05-01T09:08:07.006"));
}

TEST(CloudRecordsTest, DatesAreWrittenAndReadWithoutZoneConversion) {
    EXPECT_EQ(CloudDateText(QDateTime(QDate(2024, 5, 1), QTime(0, 0))), QByteArray("2024-05-01T00:00:00Z"));
    EXPECT_EQ(CloudDateText(QDateTime(QDate(987, 12, 31), QTime(23, 59, 58, 999), Qt::UTC)),
              QByteArray("0987-12-31T23:59:58Z"));

    QString text;
    const CloudDate d = ReadCloudDate("2024-05-01T00:00:00Z", &text);
    EXPECT_TRUE(d.valid);
    EXPECT_EQ(d.value, QDateTime(QDate(2024, 5, 1), QTime(0, 0))); // local time, 1 May 2024 00:00
    EXPECT_EQ(d.value.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(text, QStringLiteral("2024-05-01 00:00:00"));

    EXPECT_EQ(ReadCloudDate("2023-12-31T23:59:59.123Z").value,
              QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 123)));
    EXPECT_EQ(ReadCloudDate("2023-12-31T23:59:59.1234567Z").value,
              QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    for (const char* bad : {"", "yesterday", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z"}) {
        QString t = QStringLiteral("x");
        const CloudDate b = ReadCloudDate(bad, &t);
        EXPECT_FALSE(b.valid) << bad;
        EXPECT_EQ(t, QString::fromLatin1(bad).replace('T', ' ').remove('Z')) << bad;
    }
}

TEST(CloudRecordsTest, OfferRowReadsEveryFieldAndItsDefaults) {
    cs::Entity e;
    e.partitionKey = QStringLiteral("00042");
    e.rowKey = QStringLiteral("AB120012320240000450000000");
    e.properties = {
        Prop("cliente", cs::EdmType::String, "Caff\xC3\xA8 & Co"),
        Prop("riferimento", cs::EdmType::String, "Rif \xE9"), // no UTF-8: the fallback decoder reads it
        Prop("agenziaDest", cs::EdmType::String, "XX99"),
        Prop("totale", cs::EdmType::Double, "1234.5"),
        Prop("nmacchine", cs::EdmType::Int32, "3"),
        Prop("dataoffer", cs::EdmType::DateTime, "2024-05-01T00:00:00Z"),
        Prop("blobname", cs::EdmType::String, "AB120012320240000450000000"),
        Prop("revisione", cs::EdmType::String, "0"),
        Prop("oneriAggiuntivi", cs::EdmType::String, "trasporto"),
        Prop("OffertaS", cs::EdmType::String, "S"),
        Prop("ordine", cs::EdmType::Int32, "1"),
        Prop("shared", cs::EdmType::Int32, "12"),
        Prop("statoLavoro", cs::EdmType::Int32, "2"),
        Prop("anno", cs::EdmType::Int32, "1999"), // the key's year counts
    };
    const Current c(e);
    RemoteOfferInfo out;
    out.nCommessa = QStringLiteral("stale");
    ReadOfferRow(c.table, out);
    EXPECT_EQ(out.rowKey, e.rowKey);
    EXPECT_EQ(out.agenzia, QStringLiteral("AB12"));
    EXPECT_EQ(out.idutente, 123);
    EXPECT_EQ(out.anno, 2024);
    EXPECT_EQ(out.numero, 45);
    EXPECT_EQ(out.idofferta, 0);
    EXPECT_EQ(out.cliente, QString::fromUtf8("Caffè & Co")); // "&" stays
    EXPECT_EQ(out.riferimento, QString::fromUtf8("Rif é"));
    EXPECT_TRUE(out.agenziaDest.isEmpty()); // not read
    EXPECT_TRUE(out.nCommessa.isEmpty());   // a record of the row alone
    EXPECT_DOUBLE_EQ(out.totale, 1234.5);
    EXPECT_EQ(out.nmacchine, 3);
    EXPECT_TRUE(out.dataoffer.valid);
    EXPECT_EQ(out.dataoffer.value, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(out.dataofferText, QStringLiteral("2024-05-01 00:00:00"));
    EXPECT_EQ(out.blobname, e.rowKey);
    EXPECT_EQ(out.revisione, QStringLiteral("0"));
    EXPECT_EQ(out.oneriAggiuntivi, QStringLiteral("trasporto"));
    EXPECT_EQ(out.OffertaS, QStringLiteral("S"));
    EXPECT_EQ(out.ordine, 1);
    EXPECT_EQ(out.shared, 12);
    EXPECT_EQ(out.statoLavoro, 2);

    cs::Entity bare;
    bare.rowKey = QStringLiteral("AB12001232024");
    const Current empty(bare);
    RemoteOfferInfo d;
    ReadOfferRow(empty.table, d);
    EXPECT_EQ(d.numero, 0);
    EXPECT_EQ(d.idofferta, 0);
    EXPECT_DOUBLE_EQ(d.totale, 0.0);
    EXPECT_EQ(d.nmacchine, 1);
    EXPECT_EQ(d.ordine, 0);
    EXPECT_EQ(d.shared, -1);
    EXPECT_EQ(d.statoLavoro, -1);
    EXPECT_TRUE(d.dataoffer.valid);
    EXPECT_TRUE(d.dataofferText.isEmpty());
    EXPECT_TRUE(d.cliente.isEmpty());
}

TEST(CloudRecordsTest, NumbersAreReadFromTheLeadingTextOfAProperty) {
    cs::Entity e;
    e.properties = {Prop("a", cs::EdmType::Int32, " -12x"), Prop("b", cs::EdmType::Double, "2.50"),
                    Prop("c", cs::EdmType::String, "abc"),  Prop("d", cs::EdmType::Double, "-1.5e2kg"),
                    Prop("e", cs::EdmType::Double, ".5"),   Prop("f", cs::EdmType::Int32, "99999999999")};
    const Current c(e);
    const EntityReader r(c.table);
    EXPECT_EQ(r.Int(QStringLiteral("a"), 7), -12);
    EXPECT_EQ(r.Int(QStringLiteral("b"), 7), 2);
    EXPECT_EQ(r.Int(QStringLiteral("c"), 7), 0);
    EXPECT_EQ(r.Int(QStringLiteral("f"), 7), INT_MAX);
    EXPECT_EQ(r.Int(QStringLiteral("absent"), 7), 7);
    EXPECT_DOUBLE_EQ(r.Double(QStringLiteral("b"), 9.0), 2.5);
    EXPECT_DOUBLE_EQ(r.Double(QStringLiteral("c"), 9.0), 0.0);
    EXPECT_DOUBLE_EQ(r.Double(QStringLiteral("d"), 9.0), -150.0);
    EXPECT_DOUBLE_EQ(r.Double(QStringLiteral("e"), 9.0), 0.5);
    EXPECT_DOUBLE_EQ(r.Double(QStringLiteral("absent"), 9.0), 9.0);
    EXPECT_TRUE(r.Has(QStringLiteral("a")));
    EXPECT_FALSE(r.Has(QStringLiteral("A"))); // names are exact
    EXPECT_EQ(r.Text(QStringLiteral("absent"), true, QStringLiteral("none")), QStringLiteral("none"));
}

TEST(CloudRecordsTest, UserRowDefaultsAndRoundTrip) {
    cs::Entity bare;
    bare.rowKey = QStringLiteral("AB1200123");
    const Current empty(bare);
    RemoteUserInfo d;
    d.nomeutente = QStringLiteral("stale");
    ReadUserRow(empty.table, d);
    EXPECT_DOUBLE_EQ(d.moltprezzo, 1.0);
    EXPECT_TRUE(d.lastconnect.valid);
    EXPECT_EQ(d.lastconnect.value, QDateTime(QDate(1899, 1, 1), QTime(0, 0)));
    EXPECT_EQ(d.lastdisconnect.value, QDateTime(QDate(1899, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(d.attivo);
    EXPECT_FALSE(d.connesso);
    EXPECT_TRUE(d.nomeutente.isEmpty());
    EXPECT_EQ(d.eliminato, 0);
    EXPECT_EQ(d.profiloUtente, 0);

    RemoteUserInfo u;
    u.agenzia = QStringLiteral("AB12");
    u.idutente = 123;
    u.attivo = true;
    u.connesso = true;
    u.lastconnect = CloudDate{QDateTime(QDate(2024, 5, 1), QTime(8, 30)), true};
    u.nomeutente = QString::fromUtf8("Niccolò Ré");
    u.LocalVersion = QStringLiteral("59.1");
    u.cambiaAg = QStringLiteral("1");
    u.VersionValuta = QStringLiteral("EUR");
    u.email = QStringLiteral("n.re@example.com");
    u.moltprezzo = 1.25;
    u.eliminato = 0;
    u.profiloUtente = 3;
    const cs::Entity e = UserEntity(QStringLiteral("00042"), u);
    EXPECT_EQ(e.partitionKey, QStringLiteral("00042"));
    EXPECT_EQ(e.rowKey, QStringLiteral("AB1200123"));
    EXPECT_EQ(e.Find(QStringLiteral("lastdisconnect")), nullptr); // no date, no property
    const Current c(e);
    RemoteUserInfo back;
    ReadUserRow(c.table, back);
    EXPECT_TRUE(back.attivo);
    EXPECT_TRUE(back.connesso);
    EXPECT_EQ(back.lastconnect.value, u.lastconnect.value);
    EXPECT_EQ(back.nomeutente, u.nomeutente);
    EXPECT_EQ(back.nomeutente2, u.nomeutente);
    EXPECT_EQ(back.nomeutente3, u.nomeutente);
    EXPECT_EQ(back.LocalVersion, u.LocalVersion);
    EXPECT_EQ(back.cambiaAg, u.cambiaAg);
    EXPECT_EQ(back.VersionValuta, u.VersionValuta);
    EXPECT_EQ(back.email, u.email);
    EXPECT_DOUBLE_EQ(back.moltprezzo, 1.25);
    EXPECT_EQ(back.profiloUtente, 3);
}

TEST(CloudRecordsTest, BranchRowDefaultsRoundTripAndReset) {
    cs::Entity bare;
    bare.rowKey = QStringLiteral("AB1200042");
    const Current empty(bare);
    RemoteBranchInfo d;
    d.cliente = QStringLiteral("stale");
    ReadBranchRow(empty.table, d);
    EXPECT_DOUBLE_EQ(d.KFactor, 4.0);
    EXPECT_DOUBLE_EQ(d.Discount, 0.0);
    EXPECT_EQ(d.iddistributore, 0);
    EXPECT_EQ(d.profiloUtente, 0);
    EXPECT_TRUE(d.cliente.isEmpty());

    RemoteBranchInfo b;
    b.code = QStringLiteral("AB1200042");
    b.cliente = QString::fromUtf8("Filiale Nord è");
    b.cognome = QStringLiteral("Rossi");
    b.nome = QStringLiteral("Anna");
    b.ditta = QStringLiteral("Rossi Srl");
    b.professione = QStringLiteral("agente");
    b.via = QStringLiteral("Via Roma 1");
    b.telefono = QStringLiteral("+39 02 1234");
    b.cap = QStringLiteral("20100");
    b.cellulare = QStringLiteral("333 1234");
    b.citta = QString::fromUtf8("Forlì");
    b.provincia = QStringLiteral("FC");
    b.fax = QStringLiteral("02 4321");
    b.email = QStringLiteral("nord@example.com");
    b.stato = QStringLiteral("IT");
    b.padre = QStringLiteral("AB00");
    b.iddistributore = 7;
    b.KFactor = 3.25;
    b.Discount = 12.5;
    b.profiloUtente = 2;
    const cs::Entity e = BranchEntity(QStringLiteral("00042"), b);
    EXPECT_EQ(e.rowKey, b.code);
    const Current c(e);
    RemoteBranchInfo back;
    ReadBranchRow(c.table, back);
    back.code = b.code;
    back.idutente = b.idutente;
    back.agenzia = b.agenzia;
    const auto texts = {
        &RemoteBranchInfo::cliente,  &RemoteBranchInfo::cognome,     &RemoteBranchInfo::nome,
        &RemoteBranchInfo::ditta,    &RemoteBranchInfo::professione, &RemoteBranchInfo::via,
        &RemoteBranchInfo::telefono, &RemoteBranchInfo::cap,         &RemoteBranchInfo::cellulare,
        &RemoteBranchInfo::citta,    &RemoteBranchInfo::provincia,   &RemoteBranchInfo::fax,
        &RemoteBranchInfo::email,    &RemoteBranchInfo::stato,       &RemoteBranchInfo::padre};
    for (auto field : texts)
        EXPECT_EQ(back.*field, b.*field);
    EXPECT_EQ(back.iddistributore, 7);
    EXPECT_DOUBLE_EQ(back.KFactor, 3.25);
    EXPECT_DOUBLE_EQ(back.Discount, 12.5);
    EXPECT_EQ(back.profiloUtente, 2);

    b.agenzia = QStringLiteral("AB12");
    b.idutente = 42;
    b.Reset();
    for (auto field : texts)
        EXPECT_TRUE((b.*field).isEmpty());
    EXPECT_TRUE(b.code.isEmpty());
    EXPECT_TRUE(b.agenzia.isEmpty());
    EXPECT_EQ(b.idutente, -1);
    EXPECT_EQ(b.iddistributore, 0);
    EXPECT_DOUBLE_EQ(b.KFactor, 0.0);
    EXPECT_DOUBLE_EQ(b.Discount, 0.0);
    EXPECT_EQ(b.profiloUtente, 0);
}

TEST(CloudRecordsTest, RecordsStartWithTheirInitialValues) {
    const RemoteOfferInfo o;
    EXPECT_EQ(o.anno, 0);
    EXPECT_EQ(o.numero, -1);
    EXPECT_EQ(o.idofferta, -1);
    EXPECT_EQ(o.idutente, -1);
    EXPECT_EQ(o.nmacchine, -1);
    EXPECT_EQ(o.shared, -1);
    EXPECT_EQ(o.statoLavoro, 0);
    EXPECT_TRUE(o.dataoffer.valid);
    const RemoteUserInfo u;
    EXPECT_EQ(u.idutente, -1);
    EXPECT_DOUBLE_EQ(u.moltprezzo, 1.0);
    EXPECT_DOUBLE_EQ(u.KFactor, 1.0);
    EXPECT_EQ(u.iddistributore, -1);
    const StatIDRemoteOfferInfo s;
    EXPECT_TRUE(s.codice.isEmpty());
    EXPECT_EQ(s.status, 0);
}

} // namespace

namespace {

// The entities of a user and of a branch as the administrator's seeding
// sends them: names, types and text forms.
TEST(CloudRecordsTest, UserAndBranchEntityBodies) {
    using namespace zan;
    RemoteUserInfo u;
    u.agenzia = QStringLiteral("AB12");
    u.idutente = 123;
    u.attivo = true;
    u.lastconnect = CloudDate{QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15)), true};
    u.nomeutente = QString::fromUtf8("Niccolò \"Nico\" D'Ambra & C.");
    u.LocalVersion = QStringLiteral("59.1.0");
    u.VersionValuta = QStringLiteral("EUR");
    u.email = QStringLiteral("nico@example.com");
    u.moltprezzo = 1.125;
    u.profiloUtente = 2;
    EXPECT_TRUE(zantest::matchesGolden(cloudstore::EntityJson(UserEntity(QStringLiteral("00042"), u)),
                                       QStringLiteral("tests/cloud/records/golden/user-entity.json")));

    RemoteBranchInfo b;
    b.code = QStringLiteral("AB1200042");
    b.cliente = QString::fromUtf8("Filiale Nord – Forlì");
    b.citta = QString::fromUtf8("Forlì");
    b.provincia = QStringLiteral("FC");
    b.telefono = QStringLiteral("+39 0543 000000");
    b.email = QStringLiteral("nord@example.com");
    b.padre = QStringLiteral("AB00");
    b.iddistributore = 7;
    b.KFactor = 3.8;
    b.Discount = 12.5;
    EXPECT_TRUE(zantest::matchesGolden(cloudstore::EntityJson(BranchEntity(QStringLiteral("00042"), b)),
                                       QStringLiteral("tests/cloud/records/golden/branch-entity.json")));
}

} // namespace
