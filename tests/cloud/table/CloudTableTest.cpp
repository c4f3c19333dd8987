// The table and blob objects without a store: the typed property writers,
// the UTF-8 conversions, the table-listed event, configuration, row and name
// refusals, the fallback decoder and the installation settings.
#include "cloud/CloudTable.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zan::MyBlob;
using zan::MyTable;
namespace cs = zan::cloudstore;

// Builds a string from bare UTF-16 units, which makes lone and reversed surrogates possible; text
// converted from UTF-8 could not hold them.
QString Units(std::initializer_list<char16_t> units) {
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return s;
}

// ---- Typed property writers -------------------------------------------------------

TEST(CloudTableTest, TypedWritersWriteTheTextFormsAndTypes) {
    MyTable table;
    EXPECT_EQ(table.AddDoubleProperty("totale", 2.5), 0);
    EXPECT_EQ(table.AddDoubleProperty("neg", -0.004), 0);
    EXPECT_EQ(table.AddIntProperty("ordine", -7), 0);
    EXPECT_EQ(table.AddStringProperty("cliente", QStringLiteral("A&B")), 0);
    EXPECT_EQ(table.AddStringProperty("citta", QString::fromUtf8("Forlì")), 0);
    const cs::Entity& e = table.CurrentEntity();
    struct Row {
        const char* name;
        cs::EdmType type;
        QByteArray value;
    };
    // Values are kept as text: 2.5 gets two decimals, -0.004 rounds to zero but keeps its sign,
    // and the accented letter becomes the two bytes C3 AC.
    const Row rows[] = {{"totale", cs::EdmType::Double, "2.50"},
                        {"neg", cs::EdmType::Double, "-0.00"},
                        {"ordine", cs::EdmType::Int32, "-7"},
                        {"cliente", cs::EdmType::String, "A&B"}, // stored as typed: no "&" replaced
                        {"citta", cs::EdmType::String, "Forl\xC3\xAC"}};
    for (const Row& r : rows) {
        const cs::Property* p = e.Find(QString::fromLatin1(r.name));
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->type, r.type) << r.name;
        EXPECT_EQ(p->value, r.value) << r.name;
    }
    EXPECT_TRUE(table.ErrorText.isEmpty());
}

TEST(CloudTableTest, DoubleTextIsPrintfsTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding works on the stored binary value. 1.125 is an exact tie and goes to the even digit,
    // 1.12; 2.675 is stored slightly below and gives 2.67; 0.005 slightly above and gives 0.01.
    // 1e20 is written out without an exponent.
    const Case cases[] = {{2.5, "2.50"},
                          {1.125, "1.12"},
                          {2.675, "2.67"},
                          {0.005, "0.01"},
                          {-0.004, "-0.00"},
                          {0.0, "0.00"},
                          {1e20, "100000000000000000000.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(zan::CloudDoubleText(c.value), QByteArray(c.text)) << c.value;
}

TEST(CloudTableTest, DoubleTextIgnoresADecimalCommaLocale) {
    // Under a decimal-comma locale a plain printf would write 1234,57; the stored text must keep
    // the point whatever the locale.
    zantest::CommaLocale comma;
    MyTable table;
    ASSERT_EQ(table.AddDoubleProperty("totale", 1234.567), 0);
    EXPECT_EQ(table.CurrentEntity().Find(QStringLiteral("totale"))->value, QByteArray("1234.57"));
}

TEST(CloudTableTest, EmptyTextAddsNothingAndAddedPropertyReplacesOneOfTheSameName) {
    MyTable table;
    // A null and an empty string are both accepted with 0 yet add nothing, so a 0 does not prove
    // that a property exists.
    EXPECT_EQ(table.AddStringProperty("cliente", QString()), 0);
    EXPECT_EQ(table.AddStringProperty("cliente", QStringLiteral("")), 0);
    EXPECT_EQ(table.PropertyCount(), 0);
    ASSERT_EQ(table.AddIntProperty("shared", 12), 0);
    // The second write replaces the value instead of adding an entry: the count stays 1 and -1 is
    // read back.
    ASSERT_EQ(table.AddIntProperty("shared", -1), 0);
    ASSERT_EQ(table.PropertyCount(), 1);
    EXPECT_EQ(table.PropertyName(0), QStringLiteral("shared"));
    EXPECT_EQ(table.PropertyValue(0), QByteArray("-1"));
    EXPECT_EQ(table.PropertyName(1), QString());
    EXPECT_EQ(table.PropertyValue(-1), QByteArray());
}

TEST(CloudTableTest, WriterRefusalsLeaveNoPropertyAndSetTheErrorText) {
    struct Case {
        const char* what;
        std::function<int(MyTable&)> write;
        int code;
    };
    // The limit counts UTF-8 bytes, not characters: 512 times two bytes is 1024 and is refused
    // like 1024 letters, with -1. A bad number or a missing name has a code of its own.
    const Case cases[] = {
        {"1024 bytes of UTF-8", [](MyTable& t) { return t.AddStringProperty("cliente", QString(1024, 'a')); },
         -1},
        {"512 two-byte characters",
         [](MyTable& t) { return t.AddStringProperty("cliente", QString(512, QChar(0xE9))); }, -1},
        {"not a number", [](MyTable& t) { return t.AddDoubleProperty("totale", std::nan("")); },
         zan::kCloudBadProperty},
        {"no name", [](MyTable& t) { return t.AddIntProperty("", 1); }, zan::kCloudBadProperty},
    };
    for (const Case& c : cases) {
        // A new object for each case, so a property or text left by one cannot pass for the result
        // of the next.
        MyTable table;
        EXPECT_EQ(c.write(table), c.code) << c.what;
        EXPECT_EQ(table.PropertyCount(), 0) << c.what;
        EXPECT_TRUE(table.ErrorText.startsWith(QStringLiteral("Error [%1]: ").arg(c.code))) << c.what;
        EXPECT_TRUE(table.ErrorText.endsWith(QLatin1Char('\n'))) << c.what;
        EXPECT_FALSE(table.LastErrorText().isEmpty()) << c.what;
    }
    // 1023 bytes still fit.
    MyTable table;
    EXPECT_EQ(table.AddStringProperty("cliente", QString(1021, 'a') + QChar(0xE9)), 0);
    EXPECT_EQ(table.PropertyValue(0).size(), 1023);
}

TEST(CloudTableTest, AddPropertyRefusesUnknownTypes) {
    MyTable table;
    // Type number 4 is refused, while 2 below becomes DateTime.
    EXPECT_EQ(table.AddProperty(QStringLiteral("x"), 4, "1"), zan::kCloudBadProperty);
    EXPECT_FALSE(table.LastErrorText().isEmpty());
    EXPECT_EQ(table.AddProperty(QStringLiteral("d"), 2, "2024-05-01T00:00:00Z"), 0);
    EXPECT_EQ(table.CurrentEntity().Find(QStringLiteral("d"))->type, cs::EdmType::DateTime);
}

// ---- UTF-8 both ways ----------------------------------------------------------------

TEST(CloudTableTest, EncodeUtf8) {
    struct Case {
        const char* what;
        QString text;
        QByteArray utf8;
    };
    // A surrogate without its partner becomes U+FFFD, the bytes EF BF BD, and the text after it is
    // kept. The result holds at most 1023 bytes and ends on a whole character: 1022 letters and a
    // two-byte one would make 1024, so the last is dropped and 1022 remain. One literal is split
    // before its b because b is a hexadecimal digit and would join the escape in front of it.
    const Case cases[] = {
        {"ASCII", QStringLiteral("AB12"), "AB12"},
        {"e acute", Units({0x00E9}), "\xC3\xA9"},
        {"three bytes", Units({0x20AC}), "\xE2\x82\xAC"},
        {"first of three", Units({0x0800}), "\xE0\xA0\x80"},
        {"surrogate pair", Units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
        {"lone high surrogate", Units({'a', 0xD83D, 'b'}),
         "a\xEF\xBF\xBD"
         "b"},
        {"lone low surrogate", Units({0xDE00}), "\xEF\xBF\xBD"},
        {"high surrogate at the end", Units({'a', 0xD83D}), "a\xEF\xBF\xBD"},
        {"reversed pair", Units({0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"1024 ASCII cut to 1023", QString(1024, 'x'), QByteArray(1023, 'x')},
        {"a character that does not fit is left out", QString(1022, 'x') + QChar(0xE9),
         QByteArray(1022, 'x')},
        {"a pair that does not fit is left out", QString(1020, 'x') + Units({0xD83D, 0xDE00}),
         QByteArray(1020, 'x')},
    };
    for (const Case& c : cases) {
        QByteArray out("old");
        // Cutting still returns 0, unlike AddStringProperty, which refuses a text that is too
        // long.
        EXPECT_EQ(MyTable::EncodeUtf8(c.text, out), 0) << c.what;
        EXPECT_EQ(out, c.utf8) << c.what;
    }
}

TEST(CloudTableTest, DecodeUtf8) {
    // Filled beforehand to show that a failed conversion leaves the output alone.
    const QString before = QStringLiteral("before");
    struct Case {
        const char* what;
        QByteArray utf8;
        int result;
        QString text; // when 0
    };
    // -2 stands for malformed bytes. C1 BF computes to 7F by its bits and is let through, although
    // one byte would do. F4 8F BF BF is 10FFFF, the last code point, and F4 90 80 80 is one beyond
    // it. ED A0 80 would be D800, half of a pair.
    const Case cases[] = {
        {"ASCII", "AB12", 0, QStringLiteral("AB12")},
        {"empty", "", 0, QString()},
        {"e acute", "\xC3\xA9", 0, Units({0xE9})},
        {"four bytes give a pair", "\xF0\x9F\x98\x80", 0, Units({0xD83D, 0xDE00})},
        {"highest code point", "\xF4\x8F\xBF\xBF", 0, Units({0xDBFF, 0xDFFF})},
        {"overlong form is read (only the listed faults are refused)", "\xC1\xBF", 0, Units({0x7F})},
        {"following byte out of range", "\xC3\x28", -2, {}},
        {"cut after two of three", "\xE2\x82", -2, {}},
        {"cut after one of four", "a\xF0", -2, {}},
        {"following byte as lead", "\x80", -2, {}},
        {"lead above F7", "\xF8\x88\x80\x80\x80", -2, {}},
        {"lead FF", "\xFF", -2, {}},
        {"surrogate code point", "\xED\xA0\x80", -2, {}},
        {"above 10FFFF", "\xF4\x90\x80\x80", -2, {}},
        {"fault after good text", "abc\xC3", -2, {}},
    };
    for (const Case& c : cases) {
        QString out = before;
        // Passed as a zero-terminated text, so a sequence that is cut short meets the closing zero
        // where a following byte should be.
        EXPECT_EQ(MyTable::DecodeUtf8(c.utf8.constData(), out), c.result) << c.what;
        EXPECT_EQ(out, c.result == 0 ? c.text : before) << c.what;
    }
    QString out = before;
    // A null pointer has a code of its own, -1, and leaves the output alone too.
    EXPECT_EQ(MyTable::DecodeUtf8(nullptr, out), -1);
    EXPECT_EQ(out, before);
}

TEST(CloudTableTest, DecodeUtf8KeepsAtMost1023UnitsAndNeverHalfAPair) {
    QString out;
    ASSERT_EQ(MyTable::DecodeUtf8(QByteArray(1100, 'a').constData(), out), 0);
    EXPECT_EQ(out.size(), 1023);
    // The limit counts UTF-16 units here. 1022 letters leave room for one, but the character needs
    // two; the whole pair is dropped and 1022 units remain.
    const QByteArray nearEnd = QByteArray(1022, 'a') + "\xF0\x9F\x98\x80";
    ASSERT_EQ(MyTable::DecodeUtf8(nearEnd.constData(), out), 0);
    EXPECT_EQ(out, QString(1022, 'a'));
}

TEST(CloudTableTest, EncodeThenDecodeGivesTheTextBack) {
    // Characters of one to four bytes, and short enough that neither direction cuts the text.
    const QString text = QString::fromUtf8("Società Ørsted – ☃ ") + Units({0xD83D, 0xDE00});
    QByteArray utf8;
    MyTable::EncodeUtf8(text, utf8);
    QString back;
    ASSERT_EQ(MyTable::DecodeUtf8(utf8.constData(), back), 0);
    EXPECT_EQ(back, text);
}

// ---- The table-listed event ------------------------------------------------------

TEST(CloudTableTest, OnlyTheExactTableNameRaisesReady) {
    // A shorter name, a longer one, another case and a leading blank must fail alike: the
    // comparison is exact. The return value is 0 either way, so Ready is the sign to look at.
    for (const char* name : {"REMOTEOFFERZanX", "remoteofferzan", "REMOTEOFFERZa", "REMOTEOFFERZAN",
                             " REMOTEOFFERZan", "STATUSIDREMOTEOFFER", ""}) {
        // A new object for every name, since Ready once raised would stay up for those after it.
        MyTable table;
        EXPECT_EQ(table.OnTableListed(QByteArray(name)), 0);
        EXPECT_FALSE(table.Ready) << name;
    }
    MyTable table;
    EXPECT_EQ(table.OnTableListed("USERS"), 0);
    EXPECT_EQ(table.OnTableListed("REMOTEOFFERZan"), 0);
    EXPECT_TRUE(table.Ready);
    EXPECT_EQ(table.OnTableListed("remoteofferzan"), 0);
    EXPECT_TRUE(table.Ready); // only the manager lowers it
}

// ---- Configuration, rows and names ----------------------------------------------------

TEST(CloudTableTest, ConfigAcceptsTlsAndTheQueryFilterOnly) {
    // Settings come as name=value in one text. A protocol list passes with TLS1.2, alone or with
    // TLS1.3; TLS1.0 and an empty list are refused.
    MyTable table;
    EXPECT_EQ(table.Config(QStringLiteral("SSLEnabledProtocols=TLS1.2")), 0);
    EXPECT_EQ(table.Config(QStringLiteral("SSLEnabledProtocols=TLS1.2,TLS1.3")), 0);
    EXPECT_EQ(table.Config(QStringLiteral("SSLEnabledProtocols=TLS1.0")), zan::kCloudSettingRefused);
    EXPECT_EQ(table.Config(QStringLiteral("SSLEnabledProtocols=")), zan::kCloudSettingRefused);
    EXPECT_EQ(table.Config(QStringLiteral("Timeout=5")), zan::kCloudSettingRefused);
    EXPECT_TRUE(table.LastErrorText().contains(QStringLiteral("Timeout")));
    // A query has to begin with $filter=; a bare expression is refused.
    EXPECT_EQ(table.Config(QStringLiteral("QueryString=PartitionKey eq 'x'")), zan::kCloudSettingRefused);

    ASSERT_EQ(table.Config(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00042'%20and%20"
                                          "cliente%20eq%20'O''Hara%20&%20Co'")),
              0);
    // %20 is turned into blanks, while the doubled quote and the ampersand stay as they were.
    EXPECT_EQ(table.Filter(), QStringLiteral("PartitionKey eq '00042' and cliente eq 'O''Hara & Co'"));
    // A call that succeeds clears the text of the refusal before it.
    EXPECT_TRUE(table.LastErrorText().isEmpty());

    MyBlob blob;
    EXPECT_EQ(blob.Config(QStringLiteral("SSLEnabledProtocols=TLS1.2")), 0);
    EXPECT_EQ(blob.Config(QStringLiteral("QueryString=$filter=x")), zan::kCloudSettingRefused);
}

TEST(CloudTableTest, RowBeyondTheQueryIsRefusedWithAText) {
    MyTable table;
    EXPECT_EQ(table.RowCount(), 0);
    // Without a query there are no rows, so even 0 is out of range.
    for (int n : {0, 1, -1}) {
        EXPECT_EQ(table.SetCurrentRow(n), zan::kCloudRowOutOfRange) << n;
        EXPECT_EQ(table.LastErrorCode(), zan::kCloudRowOutOfRange);
        EXPECT_EQ(table.LastErrorText(), QStringLiteral("Row index out of range"));
    }
}

TEST(CloudTableTest, NamesTheServiceRefusesAreRefusedBeforeAnyRequest) {
    MyTable table;
    for (const char* ok : {"REMOTEOFFERZan", "USERS", "abc", "T12"})
        EXPECT_EQ(table.SetTableName(ok), 0) << ok;
    // A table name needs at least three characters, letters and digits alone, and a letter first.
    for (const char* bad : {"", "ab", "1abc", "REMOTE_OFFER", "a b c", "tbl/x"})
        EXPECT_EQ(table.SetTableName(bad), zan::kCloudBadName) << bad;
    EXPECT_EQ(table.TableName(), QStringLiteral("T12")); // a refusal keeps the last name
    EXPECT_EQ(table.SetAccount(QStringLiteral("devstoreaccount1")), 0);
    EXPECT_EQ(table.SetAccount(QStringLiteral("Dev.Store")), zan::kCloudBadName);
    EXPECT_EQ(table.Account(), QStringLiteral("devstoreaccount1"));
    // The key has to be valid base64; after this refusal the object still counts as having none.
    EXPECT_EQ(table.SetAccessKey(QStringLiteral("not base64!")), zan::kCloudBadKey);
    EXPECT_FALSE(table.HasAccessKey());
    EXPECT_FALSE(table.LastErrorText().contains(QStringLiteral("base64!"))); // the key is never in a text
    EXPECT_EQ(table.SetAccessKey(QStringLiteral("a2V5")), 0);
    EXPECT_TRUE(table.HasAccessKey());

    MyBlob blob;
    for (const char* ok : {"txp00042", "abc", "a-b-c", "0ab"})
        EXPECT_EQ(blob.SetContainer(ok), 0) << ok;
    // Container names take lower-case letters, digits and single hyphens between them; capitals,
    // blanks, underscores and a hyphen at either end are refused. The length runs from 3 to 63.
    for (const char* bad : {"", "ab", "Txp00042", "a--b", "-ab", "ab-", "txp_1", "txp 1"})
        EXPECT_EQ(blob.SetContainer(bad), zan::kCloudBadName) << bad;
    EXPECT_EQ(blob.SetContainer(QString(63, 'a')), 0);
    EXPECT_EQ(blob.SetContainer(QString(64, 'a')), zan::kCloudBadName);
    EXPECT_FALSE(blob.LastErrorText().isEmpty());
}

TEST(CloudTableTest, CallsWithoutAccountOrTableAreRefusedLocally) {
    MyTable table;
    // The checks have an order: account and key, then the table name, then the current entity. The
    // steps below supply one after the other and meet the next refusal, without a request being
    // made.
    EXPECT_EQ(table.ListTables(), zan::kCloudNoCredentials);
    EXPECT_EQ(table.GetEntity(QStringLiteral("00042"), QStringLiteral("x")), zan::kCloudNoCredentials);
    MyTable keyed(QStringLiteral("devstoreaccount1"), QStringLiteral("a2V5"));
    EXPECT_TRUE(keyed.UseSSL());
    EXPECT_EQ(keyed.QueryEntities(), zan::kCloudBadName); // no table name
    ASSERT_EQ(keyed.SetTableName(QStringLiteral("USERS")), 0);
    EXPECT_EQ(keyed.UpdateEntity(), zan::kCloudNoEntity);
    EXPECT_EQ(keyed.LastErrorText(), QStringLiteral("No current entity"));
}

TEST(CloudTableTest, BlobNamesMustBeBareFileNames) {
    MyBlob blob;
    blob.SetAccount(QStringLiteral("devstoreaccount1"));
    blob.SetAccessKey(QStringLiteral("a2V5"));
    blob.SetContainer(QStringLiteral("txp00042"));
    // Separators, a drive prefix and the dot names could make a blob name point to another folder
    // when it is used as a file name.
    for (const char* bad : {"", "../x.zip", "a/b.zip", "a\\b.zip", "C:x.zip", "..", "."}) {
        // No local file has been set, yet the name is what gets reported, so it is checked first.
        EXPECT_EQ(blob.Upload(QString::fromLatin1(bad)), zan::kCloudBadBlobName) << bad;
        EXPECT_EQ(blob.Download(QString::fromLatin1(bad)), zan::kCloudBadBlobName) << bad;
        EXPECT_EQ(blob.DeleteBlob(QString::fromLatin1(bad)), zan::kCloudBadBlobName) << bad;
        EXPECT_EQ(blob.LastErrorText(), QStringLiteral("Blob name is not a bare file name"));
    }
}

TEST(CloudTableTest, DownloadRefusesToReplaceAnExistingFileUnlessAllowed) {
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("offer.zip"));
    ASSERT_TRUE(zantest::writeAll(local, "old"));
    MyBlob blob;
    blob.SetAccount(QStringLiteral("devstoreaccount1"));
    blob.SetAccessKey(QStringLiteral("a2V5"));
    blob.SetContainer(QStringLiteral("txp00042"));
    blob.SetLocalFile(local);
    // No store is needed: the existing file is noticed before a request is made.
    EXPECT_EQ(blob.Download(QStringLiteral("offer.zip")), zan::kCloudLocalFileExists);
    EXPECT_EQ(blob.LastErrorText(), QStringLiteral("The local file exists"));
    EXPECT_EQ(zantest::readAll(local), QByteArray("old"));
    blob.SetLocalFile(dir.path());
    blob.SetOverwrite(true);
    // Allowing replacement covers files alone; a folder as target is still refused.
    EXPECT_EQ(blob.Download(QStringLiteral("offer.zip")), zan::kCloudNoLocalFile); // a folder is no file
    blob.SetLocalFile(dir.filePath(QStringLiteral("missing.zip")));
    EXPECT_EQ(blob.Upload(QStringLiteral("offer.zip")), zan::kCloudNoLocalFile);
}

// ---- Texts and settings -------------------------------------------------------------

TEST(CloudTableTest, ErrorTextAndFallbackDecoder) {
    // The message contains %1 to show that it is inserted as plain text and not treated as a place
    // for a further value.
    EXPECT_EQ(zan::CloudErrorText(403, QStringLiteral("Server failed %1")),
              QStringLiteral("Error [403]: Server failed %1\n"));
    const zan::CNetCode codec;
    // The bytes are read as Windows-1252: 80 is the euro sign, 93 and 94 are curly quotes. 81 has
    // no character there and comes through as U+0081.
    EXPECT_EQ(codec.Decode(QByteArray("Forl\xEC \x80 \x93x\x94 \x81")),
              QStringLiteral("Forl") + Units({0xEC, ' ', 0x20AC, ' ', 0x201C, 'x', 0x201D, ' ', 0x81}));
}

TEST(CloudTableTest, SettingsComeFromTheUsersFileThenTheProgramFolders) {
    zantest::ScopedConfigHome home;
    QTemporaryDir program;
    ASSERT_TRUE(zantest::writeAll(home.path() + QStringLiteral("/Zan/Zan.ini"),
                                  "[Cloud]\nTableEndpoint=http://127.0.0.1:10002/devstoreaccount1\n"
                                  "ConnectTimeoutMs=900\n[Security]\nCloudPassPhrase=user phrase\n"));
    ASSERT_TRUE(
        zantest::writeAll(program.filePath(QStringLiteral("Zan.ini")),
                          "[Cloud]\nTableEndpoint=https://ignored\nBlobEndpoint=https://blob.example\n"
                          "CAFile=/etc/zan/ca.pem\nConnectTimeoutMs=100\nTransferTimeoutMs=60000\n"
                          "[Security]\nCloudPassPhrase=program phrase\n"));
    // The files are merged value by value: the user's table address and 900 ms win over the
    // program's, while the blob address, the CA file and the 60000 ms are filled in from the
    // program folder.
    const zan::CloudSettings s = zan::CloudSettings::FromInstallation(program.path());
    EXPECT_EQ(s.tableEndpoint, QStringLiteral("http://127.0.0.1:10002/devstoreaccount1"));
    EXPECT_EQ(s.blobEndpoint, QStringLiteral("https://blob.example"));
    EXPECT_EQ(s.caFile, QStringLiteral("/etc/zan/ca.pem"));
    EXPECT_EQ(s.connectTimeoutMs, 900);
    EXPECT_EQ(s.transferTimeoutMs, 60000);

    // A value in the environment of the test run would win over both files.
    qunsetenv("ZAN_CLOUD_PASSPHRASE");
    EXPECT_EQ(zan::CloudPassPhrase(program.path()), QByteArray("user phrase"));
    {
        zantest::ScopedEnvVar env("ZAN_CLOUD_PASSPHRASE", "env phrase");
        EXPECT_EQ(zan::CloudPassPhrase(program.path()), QByteArray("env phrase"));
    }
    // With the user's file gone the program's phrase is found, so the files are looked at anew on
    // a later call.
    QFile::remove(home.path() + QStringLiteral("/Zan/Zan.ini"));
    EXPECT_EQ(zan::CloudPassPhrase(program.path()), QByteArray("program phrase"));
    // Without a program folder there is no file left to read, and the result is empty, not an
    // error.
    EXPECT_EQ(zan::CloudPassPhrase(QString()), QByteArray());
    const zan::CloudSettings none = zan::CloudSettings::FromInstallation(QString());
    EXPECT_TRUE(none.tableEndpoint.isEmpty());
    EXPECT_EQ(none.connectTimeoutMs, 5000);
}

TEST(CloudTableTest, EndpointForAnAccount) {
    zan::CloudSettings s;
    // Without configured addresses they are made from the account name, and the last argument
    // chooses https or http.
    const cs::Endpoint real = s.EndpointFor(QStringLiteral("acct"), "a2V5", true);
    EXPECT_EQ(real.account, QStringLiteral("acct"));
    EXPECT_TRUE(real.tableUrl.startsWith(QStringLiteral("https://acct.table.")));
    EXPECT_TRUE(real.blobUrl.startsWith(QStringLiteral("https://acct.blob.")));
    const cs::Endpoint insecure = s.EndpointFor(QStringLiteral("acct"), "a2V5", false);
    EXPECT_TRUE(insecure.tableUrl.startsWith(QStringLiteral("http://acct.table.")));
    s.tableEndpoint = QStringLiteral("http://127.0.0.1:10002/devstoreaccount1");
    s.caFile = QStringLiteral("/ca.pem");
    s.connectTimeoutMs = 700;
    // A configured address is used as it stands: http remains although SSL is asked for.
    const cs::Endpoint local = s.EndpointFor(QStringLiteral("devstoreaccount1"), "a2V5", true);
    EXPECT_EQ(local.tableUrl, s.tableEndpoint);
    EXPECT_EQ(local.caFile, QStringLiteral("/ca.pem"));
    EXPECT_EQ(local.connectTimeoutMs, 700);
    EXPECT_EQ(local.key, QByteArray("a2V5"));
}

} // namespace
