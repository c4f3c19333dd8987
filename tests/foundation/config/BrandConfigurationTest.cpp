/*
 * Drives the configuration reader with text from memory, plain files and enciphered files, then
 * looks at what it left in the global maps and lists. Bytes are deciphered first where needed,
 * decoded to text, and stored line by line under the section header last seen; the lookups
 * GetConfigString and GetConfigNumber then answer from those globals. Because the globals outlive
 * a test, the fixture clears them around its tests, and Snapshot copies them so that two reads can
 * be compared. The remaining tests cover the field cutter and the order in which sources of the
 * pass phrase win, with a guard that puts the environment variable back.
 */
#include "foundation/config/BrandConfiguration.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The reader has no result object, so a test would see what an earlier one stored. Clearing before
// and after also protects tests outside the fixture that run in the same process.
class BrandConfiguration : public ::testing::Test {
protected:
    void SetUp() override { clearAll(); }
    void TearDown() override { clearAll(); }
    static void clearAll() { ClearBrandConfiguration(); }
    // The explicit QByteArray picks the overload that takes content rather than a path. It
    // measures the text up to the first NUL, so input with a NUL inside has to be built with an
    // explicit length instead.
    static bool read(const char* text) { return ReadBrandConfiguration(QByteArray(text)); }
};

// Copies of the five globals at one moment. Qt containers share data until one side changes, so a
// later read alters the globals and not the copy. The defaulted comparison covers the order of the
// two lists as well as their content.
struct Snapshot {
    QMap<QString, double> numbers;
    QMap<QString, QString> strings;
    QMap<QString, qint32> print;
    QList<qint32> menu, hidden;
    // The initialisers go by position and must follow the order of the members. The two lists have
    // the same type, so swapping them would still compile.
    static Snapshot take() {
        return {theConfigNumbers, theConfigStrings, thePrintOfferOptions, theMenuItemsToDelete,
                theSizeDialogHiddenControls};
    }
    bool operator==(const Snapshot&) const = default;
};

// Without the mark the bytes begin directly with the first character, and the reader has to find
// the byte order from the content.
QByteArray utf16(const QString& text, QStringConverter::Encoding enc, bool bom) {
    QStringEncoder e(enc, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return e.encode(text);
}

// Holds one entry each for the texts, the numbers and the menu list. The euro sign does not exist
// in Latin-1, so decoding with the wrong character set shows up in the comparison, and the CRLF
// ends show whether a carriage return sticks to a value.
const QString kSample = QStringLiteral("[KEY]\r\n"
                                       "BRAND_REG=Tavio\r\n"
                                       "BRAND_DITTADISP=Società €\r\n"
                                       "[SEZIONI]\r\n"
                                       "LENGIUNTO=100\r\n"
                                       "[MENUITEMTODELETE]\r\n"
                                       "X=32871\r\n");

void expectSample() {
    EXPECT_EQ(GetConfigString(QStringLiteral("BRAND_REG")), QStringLiteral("Tavio"));
    EXPECT_EQ(GetConfigString(QStringLiteral("BRAND_DITTADISP")), QStringLiteral("Società €"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("LENGIUNTO")), 100.0);
    EXPECT_EQ(theMenuItemsToDelete, QList<qint32>{32871});
}

} // namespace

// Each case is a small text and a check to run on the globals after reading it. The names of the
// cases state the rule under test.
TEST_F(BrandConfiguration, LinesGoWhereTheirSectionSays) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"blank before = belongs to the key", "[NUM]\nMAXHUMIDOUTVAPORE = 80\n",
         [] {
             // Only the value loses its surrounding blanks; the key is everything before the
             // equals sign. "MAXHUMIDOUTVAPORE = 80" is therefore stored with a trailing blank in
             // its key, and asking without that blank gives -1, the answer for an absent number.
             EXPECT_EQ(GetConfigNumber(QStringLiteral("MAXHUMIDOUTVAPORE ")), 80.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("MAXHUMIDOUTVAPORE")), -1.0);
         }},
        {"header without closing bracket", "[CFGBRAND\nLOGO=x.svg\n",
         [] { EXPECT_EQ(GetConfigString(QStringLiteral("CFGBRAND_LOGO")), QStringLiteral("x.svg")); }},
        {"CFGBRAND without BRANDCOMPANY", "[CFGBRAND]\nLOGO=x\n",
         [] { EXPECT_EQ(GetConfigNumber(QStringLiteral("CFGBRAND")), 1.0); }},
        {"CFGBRAND with BRANDCOMPANY", "[CFGBRAND]\nBRANDCOMPANY=3\n",
         [] {
             // The header alone sets the number CFGBRAND to 1, and BRANDCOMPANY then replaces it
             // with 3. That key is not also stored as a prefixed text, unlike LOGO in the same
             // section.
             EXPECT_EQ(GetConfigNumber(QStringLiteral("CFGBRAND")), 3.0);
             EXPECT_EQ(GetConfigString(QStringLiteral("CFGBRAND_BRANDCOMPANY")), QString());
         }},
        {"a later CFGBRAND header sets 1 again", "[CFGBRAND]\nBRANDCOMPANY=3\n[CFGBRAND]\n",
         [] { EXPECT_EQ(GetConfigNumber(QStringLiteral("CFGBRAND")), 1.0); }},
        {"INFO and KEY", "[INFO]\nNOTE=abc\n[KEY]\nBRAND_REG=abc\n",
         [] {
             // Keys of INFO get the section name as prefix while keys of KEY stay bare, so both
             // sections can use the same key without colliding.
             EXPECT_EQ(GetConfigString(QStringLiteral("INFO_NOTE")), QStringLiteral("abc"));
             EXPECT_EQ(GetConfigString(QStringLiteral("BRAND_REG")), QStringLiteral("abc"));
         }},
        {"CLOUD, REMOTE, WS_MUNTERS are texts", "[CLOUD]\nA=1x\n[REMOTE]\nB= two words \n[WS_MUNTERS]\nC=\n",
         [] {
             EXPECT_EQ(GetConfigString(QStringLiteral("A")), QStringLiteral("1x"));
             EXPECT_EQ(GetConfigString(QStringLiteral("B")), QStringLiteral("two words"));
             // An absent text and an empty one both look up as an empty string, so only the map
             // itself can show that "C=" was stored.
             EXPECT_TRUE(theConfigStrings.contains(QStringLiteral("C")));
             // The value "1x" would parse as 1 if it had also gone to the numbers; -1 shows that
             // it did not.
             EXPECT_EQ(GetConfigNumber(QStringLiteral("A")), -1.0);
         }},
        {"blank line in a list appends 0", "[MENUITEMTODELETE]\nI=5\n\nI=5\n",
         [] {
             // A blank line is not skipped once a list section is open: it counts as a line
             // without a value and appends 0. Repeated values are kept, which gives 5, 0, 5.
             EXPECT_EQ(theMenuItemsToDelete, (QList<qint32>{5, 0, 5}));
         }},
        {"controls to hide, keys ignored", "[SETAHU_CTRLSTOHIDE]\n=1017\nanything=-4\nno equals\n",
         [] {
             // Only the part after the equals sign counts, so an empty key still yields 1017, and
             // a line without an equals sign yields 0.
             EXPECT_EQ(theSizeDialogHiddenControls, (QList<qint32>{1017, -4, 0}));
         }},
        {"non-numeric values", "[NUM]\nA=12abc\nB=abc\nC=+7\nD=-3.9\nE=\nF=99999999999\n",
         [] {
             // Numbers are read as leading whole digits with an optional sign: "12abc" gives 12,
             // "-3.9" drops its fraction to give -3, and text without leading digits gives 0. A
             // value too large is held at 2147483647, the top of the 32-bit range, instead of
             // wrapping round.
             EXPECT_EQ(GetConfigNumber(QStringLiteral("A")), 12.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("B")), 0.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("C")), 7.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("D")), -3.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("E")), 0.0);
             EXPECT_EQ(GetConfigNumber(QStringLiteral("F")), 2147483647.0);
         }},
        {"PRINTOFFER", "[PRINTOFFER]\nPRINTPRICES=1\nPRINTPRICES=2\nX=y\n",
         [] {
             EXPECT_EQ(thePrintOfferOptions.value(QStringLiteral("PRINTPRICES")), 2);
             // The fallback of -1 separates a stored 0, which "y" turns into, from a key that was
             // never stored.
             EXPECT_EQ(thePrintOfferOptions.value(QStringLiteral("X"), -1), 0);
         }},
        {"lines before the first header and blank lines are numbers", "LEAD=4\n\n[KEY]\nK=v\n",
         [] {
             EXPECT_EQ(GetConfigNumber(QStringLiteral("LEAD")), 4.0);
             // The blank line went in as a number with an empty key and value 0; had it been
             // skipped, the lookup would give -1.
             EXPECT_EQ(GetConfigNumber(QString()), 0.0);
         }},
        {"section names are case-sensitive", "[key]\nBRAND_REG=12\n",
         [] {
             // "[key]" is not taken for KEY, so its lines fall to the default treatment and land
             // among the numbers.
             EXPECT_EQ(GetConfigString(QStringLiteral("BRAND_REG")), QString());
             EXPECT_EQ(GetConfigNumber(QStringLiteral("BRAND_REG")), 12.0);
         }},
        {"value keeps everything after the first =", "  [KEY]  trailing\n  URL = a=b;c  \n",
         [] { EXPECT_EQ(GetConfigString(QStringLiteral("URL ")), QStringLiteral("a=b;c")); }},
        {"a key never named gives -1", "[NUM]\nA=0\n",
         [] { EXPECT_EQ(GetConfigNumber(QStringLiteral("NEVER")), -1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, and a read keeps old numbers, so without this a
        // number from an earlier case could satisfy or spoil a later check.
        clearAll();
        ASSERT_TRUE(read(c.text));
        c.check();
    }
}

TEST_F(BrandConfiguration, ReadingEmptiesAllButTheNumbers) {
    // This number is not in the text read below and has to survive, whereas LENGIUNTO is there and
    // must change from 1 to 100. The other containers get an entry each so that their emptying is
    // visible.
    theConfigNumbers.insert(QStringLiteral("SETDPIVALUE"), 96);
    theConfigNumbers.insert(QStringLiteral("LENGIUNTO"), 1);
    theConfigStrings.insert(QStringLiteral("OLD"), QStringLiteral("x"));
    thePrintOfferOptions.insert(QStringLiteral("OLD"), 1);
    theMenuItemsToDelete << 1;
    theSizeDialogHiddenControls << 2;
    ASSERT_TRUE(read("[NUM]\nLENGIUNTO=100\n"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("SETDPIVALUE")), 96.0);
    EXPECT_EQ(GetConfigNumber(QStringLiteral("LENGIUNTO")), 100.0);
    EXPECT_TRUE(theConfigStrings.isEmpty());
    EXPECT_TRUE(thePrintOfferOptions.isEmpty());
    EXPECT_TRUE(theMenuItemsToDelete.isEmpty());
    EXPECT_TRUE(theSizeDialogHiddenControls.isEmpty());
}

TEST_F(BrandConfiguration, ReadsEveryEncodingAlike) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8", kSample.toUtf8()},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + kSample.toUtf8()},
        {"UTF-16 LE", utf16(kSample, QStringConverter::Utf16LE, false)},
        {"UTF-16 LE with BOM", utf16(kSample, QStringConverter::Utf16LE, true)},
        {"UTF-16 BE", utf16(kSample, QStringConverter::Utf16BE, false)},
        {"UTF-16 BE with BOM", utf16(kSample, QStringConverter::Utf16BE, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAll();
        // Starts at a failure value so that the check below proves a successful read writes None,
        // rather than leaving the variable untouched.
        BrandConfigFailure f = BrandConfigFailure::Truncated;
        ASSERT_TRUE(ReadBrandConfiguration(c.bytes, &f));
        EXPECT_EQ(f, BrandConfigFailure::None);
        expectSample();
    }
    // UTF-16 without a byte-order mark whose values are mostly not ASCII.
    const QString cyrillic = QStringLiteral("[KEY]\nNOTE=") + QString(300, QChar(0x0436)) + u'\n';
    // Of the 312 code units only the 12 of the key part and the line end are ASCII and have a zero
    // byte. The other 300 are the bytes 04 and 36 in either order, so finding the byte order by
    // expecting mostly zero bytes would fail here.
    for (auto enc : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        clearAll();
        ASSERT_TRUE(ReadBrandConfiguration(utf16(cyrillic, enc, false)));
        EXPECT_EQ(GetConfigString(QStringLiteral("NOTE")), QString(300, QChar(0x0436)));
    }
    // 8-bit text that is not UTF-8 reads as Latin-1.
    clearAll();
    // In UTF-8 the byte E0 opens a three-byte sequence, which the line end right after it breaks,
    // so the text cannot be UTF-8.
    ASSERT_TRUE(read("[KEY]\nBRAND_DITTADISP=Societ\xE0\n"));
    EXPECT_EQ(GetConfigString(QStringLiteral("BRAND_DITTADISP")), QStringLiteral("Società"));
}

TEST_F(BrandConfiguration, BrokenBytesAreReportedAndLeaveTheMapsAlone) {
    // Filled maps are needed here: a refused read that emptied them would go unnoticed if they had
    // been empty from the start.
    ASSERT_TRUE(ReadBrandConfiguration(kSample.toUtf8()));
    const Snapshot before = Snapshot::take();

    QByteArray wrongPass;
    // RC4 runs the same way in both directions, so enciphering plain text with some other phrase
    // gives the same kind of noise as deciphering with a wrong one.
    ASSERT_TRUE(zan::crypto::Rc4Md5("not the pass phrase", kSample.toUtf8(), wrongPass));
    QByteArray le = utf16(kSample, QStringConverter::Utf16LE, true);
    // The added character takes two code units, D83D and DE00. Dropping the last two bytes leaves
    // the first half alone at the end, which counts as cut short; a lone second half, as in the
    // last case, counts as not being configuration text.
    QByteArray cutInPair = utf16(kSample + QStringLiteral("X=\U0001F600"), QStringConverter::Utf16BE, true);
    cutInPair.chop(2);
    struct Case {
        const char* name;
        QByteArray bytes;
        BrandConfigFailure expected;
    };
    const Case cases[] = {
        {"deciphered with a wrong pass phrase", wrongPass, BrandConfigFailure::NotConfigurationText},
        {"UTF-16 cut inside a code unit", le.left(le.size() - 1), BrandConfigFailure::Truncated},
        {"UTF-16 cut inside a surrogate pair", cutInPair, BrandConfigFailure::Truncated},
        {"no header at all", "BRAND_REG=Tavio\nLENGIUNTO=1\n", BrandConfigFailure::NotConfigurationText},
        {"empty", QByteArray(), BrandConfigFailure::NotConfigurationText},
        {"control characters", "[KEY]\nA=\x01\x02\n", BrandConfigFailure::NotConfigurationText},
        {"NUL inside 8-bit text", QByteArray("[KEY]\nA=b\0c\n", 12),
         BrandConfigFailure::NotConfigurationText},
        {"unpaired surrogate",
         utf16(QStringLiteral("[KEY]\n"), QStringConverter::Utf16LE, true) + QByteArray("\x00\xDC", 2),
         BrandConfigFailure::NotConfigurationText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrandConfigFailure f = BrandConfigFailure::None;
        EXPECT_FALSE(ReadBrandConfiguration(c.bytes, &f));
        EXPECT_EQ(f, c.expected);
        EXPECT_TRUE(Snapshot::take() == before);
    }
}

TEST_F(BrandConfiguration, ReadsPlainFilesByPath) {
    zantest::ScopedConfigHome home;
    BrandConfigFailure f = BrandConfigFailure::None;
    EXPECT_FALSE(ReadBrandConfiguration(home.path() + QLatin1String("/missing.ini"), &f));
    EXPECT_EQ(f, BrandConfigFailure::CannotOpen);
    // A UTF-16 file whose first line is a header.
    const QString path = home.path() + QLatin1String("/brand.ini");
    ASSERT_TRUE(zantest::writeAll(path, utf16(kSample, QStringConverter::Utf16LE, false)));
    ASSERT_TRUE(ReadBrandConfiguration(path, &f));
    expectSample();
}

// The position is both input and output: a call returns the field starting there and moves past
// the separator, so "a;b;c" from 2 gives "b" and 4. Without a further separator it moves to the
// end of the text. A start at or past the end gives an empty field and stays put, and a negative
// start counts as 0. Since "a;;b" also has an empty field, a loop must detect the end by the
// position, not by an empty result.
TEST(CutField, FieldsAndPositions) {
    struct Case {
        const char* text;
        int start;
        const char* sep;
        const char* field;
        int next;
    };
    const Case cases[] = {
        {"a;b;c", 0, ";", "a", 2}, {"a;b;c", 2, ";", "b", 4}, {"a;b;c", 4, ";", "c", 5},
        {"a;b;c", 5, ";", "", 5},  {"a;b;c", 9, ";", "", 9},  {"abc", 0, ";", "abc", 3},
        {";x", 0, ";", "", 1},     {"a;;b", 2, ";", "", 3},   {"", 0, ";", "", 0},
        {"a;b", -3, ";", "a", 2},  {"a--b", 0, "--", "a", 2}, // the position moves by one character
    };
    for (const Case& c : cases) {
        int pos = c.start;
        EXPECT_EQ(CutField(QString::fromLatin1(c.text), pos, QString::fromLatin1(c.sep)),
                  QString::fromLatin1(c.field))
            << c.text << " @" << c.start;
        EXPECT_EQ(pos, c.next) << c.text << " @" << c.start;
    }
}

namespace {

QString toolPath() {
    return zantest::stage(QStringLiteral("../tools/bin/zancrypt"));
}

// Unsets the pass phrase variable for the life of the object and restores it afterwards, so the
// machine's own setting cannot decide a test. The flag is needed because qgetenv returns an empty
// array both for an unset variable and for one set to nothing.
class PassPhraseEnv {
public:
    PassPhraseEnv()
        : old_(qgetenv("ZAN_CONFIG_PASSPHRASE")), had_(qEnvironmentVariableIsSet("ZAN_CONFIG_PASSPHRASE")) {
        qunsetenv("ZAN_CONFIG_PASSPHRASE");
    }
    ~PassPhraseEnv() {
        if (had_)
            qputenv("ZAN_CONFIG_PASSPHRASE", old_);
        else
            qunsetenv("ZAN_CONFIG_PASSPHRASE");
    }

private:
    QByteArray old_;
    bool had_;
};

} // namespace

TEST_F(BrandConfiguration, DecipherFileInMemory) {
    zantest::ScopedConfigHome home;
    const QString path = home.path() + QLatin1String("/brand.cfg");
    QByteArray enciphered;
    ASSERT_TRUE(zan::crypto::Rc4Md5("pass phrase 20 chars", kSample.toUtf8(), enciphered));
    ASSERT_TRUE(zantest::writeAll(path, enciphered));

    // Old content shows that a failed call empties the output instead of leaving earlier plain
    // text in it.
    QByteArray plain = "stale";
    EXPECT_EQ(DecipherFile(home.path() + QLatin1String("/missing.cfg"), plain, "pass phrase 20 chars"), 0);
    EXPECT_TRUE(plain.isEmpty());
    QString error;
    EXPECT_EQ(DecipherFile(path, plain, QByteArray(), &error), 0) << "no pass phrase";
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(DecipherFile(path, plain, "pass phrase 20 chars"), 1);
    EXPECT_EQ(plain, kSample.toUtf8());
    // Nothing deciphered lands on disk.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("brand.cfg")});

    // One letter differs in case, yet deciphering still reports success, because the cipher
    // carries nothing to check the phrase against. A wrong phrase is noticed only when the reader
    // refuses the resulting bytes.
    ASSERT_EQ(DecipherFile(path, plain, "pass phrase 20 charS"), 1);
    BrandConfigFailure f = BrandConfigFailure::None;
    EXPECT_FALSE(ReadBrandConfiguration(plain, &f));
    EXPECT_EQ(f, BrandConfigFailure::NotConfigurationText);
}

TEST_F(BrandConfiguration, FileEncipheredByTheToolReadsBackToTheSameMaps) {
    ASSERT_TRUE(QFileInfo(toolPath()).isExecutable()) << toolPath().toStdString();
    const QString plainPath = zantest::source(QStringLiteral("data/config/ZanTavioAhu.ini"));
    ASSERT_TRUE(ReadBrandConfiguration(plainPath));
    const Snapshot expected = Snapshot::take();
    // Without this, two empty snapshots would compare equal further down and prove nothing.
    ASSERT_FALSE(expected.strings.isEmpty());

    // The staged demo file, enciphered by the build with the demo settings.
    PassPhraseEnv env;
    zantest::ScopedConfigHome home;
    const QByteArray demoPass = ConfigPassPhrase(zantest::stage(QString()));
    ASSERT_EQ(demoPass.size(), 20);
    QByteArray plain;
    ASSERT_EQ(DecipherFile(zantest::stage(QStringLiteral("ZanTavioAhu.cfg")), plain, demoPass), 1);
    // Numbers survive a read, so any that the deciphered text lacked would otherwise still be
    // there from the plain file and hide the difference.
    clearAll();
    ASSERT_TRUE(ReadBrandConfiguration(plain));
    EXPECT_TRUE(Snapshot::take() == expected);

    // The tool with a pass-phrase file and with an environment variable.
    const QString passFile = home.path() + QLatin1String("/pass.txt");
    // The file ends in a line break that is not part of the phrase. The equal outputs below, and
    // deciphering with the bare phrase, show that the tool drops it.
    ASSERT_TRUE(zantest::writeAll(passFile, "another phrase 12345\n"));
    const QString out1 = home.path() + QLatin1String("/a.cfg");
    const QString out2 = home.path() + QLatin1String("/b.cfg");
    EXPECT_EQ(QProcess::execute(toolPath(), {QStringLiteral("--pass-file"), passFile, plainPath, out1}), 0);
    // The variable is added to a copy handed to the child process, so the environment of the test
    // program stays as it is.
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("MY_PASS"), QStringLiteral("another phrase 12345"));
    QProcess p;
    p.setProcessEnvironment(pe);
    p.start(toolPath(), {QStringLiteral("--pass-env"), QStringLiteral("MY_PASS"), plainPath, out2});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(zantest::readAll(out1), zantest::readAll(out2));
    // Two missing outputs, or two plain copies of the input, would also be equal to each other;
    // this rules both out.
    EXPECT_NE(zantest::readAll(out1), zantest::readAll(plainPath));
    ASSERT_EQ(DecipherFile(out1, plain, "another phrase 12345"), 1);
    clearAll();
    ASSERT_TRUE(ReadBrandConfiguration(plain));
    EXPECT_TRUE(Snapshot::take() == expected);

    // No pass phrase, or a bad command line: the tool fails and writes nothing.
    const QString out3 = home.path() + QLatin1String("/c.cfg");
    EXPECT_NE(QProcess::execute(toolPath(), {QStringLiteral("--pass-env"),
                                             QStringLiteral("ZAN_UNSET_VARIABLE_X"), plainPath, out3}),
              0);
    EXPECT_NE(QProcess::execute(toolPath(), {QStringLiteral("secret"), plainPath, out3}), 0);
    // An input that opens but cannot be read (reading the start of a
    // process's own memory fails) is no empty input.
    EXPECT_NE(QProcess::execute(toolPath(), {QStringLiteral("--pass-file"), passFile,
                                             QStringLiteral("/proc/self/mem"), out3}),
              0);
    // The three failing runs name the same output, so one check at the end covers them together.
    EXPECT_FALSE(QFile::exists(out3));
}

TEST_F(BrandConfiguration, NoWrongPassPhraseYieldsAConfiguration) {
    const QByteArray enciphered = zantest::readAll(zantest::stage(QStringLiteral("ZanTavioAhu.cfg")));
    // An empty file would be refused under any phrase, and the loop would pass without testing
    // anything.
    ASSERT_FALSE(enciphered.isEmpty());
    for (int i = 0; i < 500; ++i) {
        QByteArray plain;
        // This succeeds for any of the 500 phrases, which leaves the reader's checks on the text
        // as the only thing that can turn the noise away.
        ASSERT_TRUE(zan::crypto::Rc4Md5("wrong phrase " + QByteArray::number(i), enciphered, plain));
        EXPECT_FALSE(ReadBrandConfiguration(plain)) << i;
    }
    EXPECT_TRUE(theConfigStrings.isEmpty());
}

// The sources are added from weakest to strongest while the earlier ones stay in place, so each
// step shows the new one winning and not merely being found.
TEST(ConfigPassPhrase, EnvironmentThenUserSettingsThenProgramSettings) {
    PassPhraseEnv env;
    zantest::ScopedConfigHome home;
    const QString program = home.path() + QLatin1String("/program");
    EXPECT_TRUE(ConfigPassPhrase(program).isEmpty());
    ASSERT_TRUE(zantest::writeAll(program + QLatin1String("/Zan.ini"),
                                  "[Security]\nConfigPassPhrase=from program\n"));
    EXPECT_EQ(ConfigPassPhrase(program), QByteArray("from program"));
    // Section and key are in lower case here and mixed case in the program's file; both are found,
    // so the lookup ignores case.
    ASSERT_TRUE(zantest::writeAll(home.path() + QLatin1String("/Zan/Zan.ini"),
                                  "[security]\nconfigpassphrase=from user\n"));
    EXPECT_EQ(ConfigPassPhrase(program), QByteArray("from user"));
    qputenv("ZAN_CONFIG_PASSPHRASE", "from environment");
    EXPECT_EQ(ConfigPassPhrase(program), QByteArray("from environment"));
}
