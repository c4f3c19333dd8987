// The ERP exchange: records, units of measure, time values, the export file,
// the return file through the stand-in ERP, and the protected machines
// connection with the two writable databases attached.
#include "reports/ErpExchange.h"
#include "foundation/db/DBCmd.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/ErpDatabase.h"
#include "tests/reports/ErpTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <unistd.h>

using namespace zan;

namespace {

// Leaves out the line end, so the text is exactly kLunghezza characters long and can be cut by
// position; Format(true) adds CR LF.
QString riga(const infoDiBaSAP& r) {
    return r.Format(false);
}

// The staged ERP databases copied into a private folder, the demo bills
// stored, and a session on the machines database with both attached.
class ErpFixture : public ::testing::Test {
protected:
    // Some tests call TearDown and then SetUp again inside a loop to get fresh data for each case.
    // Assigning dir then deletes the previous temporary folder, while cmd, offer and notes are the
    // same objects throughout the test.
    void SetUp() override {
        dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir->isValid());
        dbFolder = dir->filePath(QStringLiteral("db"));
        cartella = dir->filePath(QStringLiteral("SAP")) + u'/';
        ASSERT_TRUE(QDir().mkpath(dbFolder));
        ASSERT_TRUE(QDir().mkpath(cartella));
        for (const char* f : {kFileDistinte, kFileGestionaleSAP}) {
            const QString to = QDir(dbFolder).filePath(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/") + QLatin1String(f)), to));
            // QFile::copy gives the copy the permissions of its source, so a read-only staged file
            // would yield a database that refuses the writes of these tests.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(OpenErpDataSource(ds, zantest::stage(QStringLiteral("archivi")), dbFolder));
        ASSERT_TRUE(cmd.OpenConnection(ds));
        // Runs on the session after both databases are attached, because the bill tables it fills
        // are in an attached file and not in the machines database.
        ASSERT_TRUE(cmd.Session().execScript(QString::fromUtf8(
            zantest::readAll(zantest::source(QStringLiteral("tests/reports/erp/data/distinte-demo.sql"))))));
        // The number of modules enters the header's times: the fixed 45 minutes of operation 10
        // count twice and give the 90 expected in TimeValuesOfHeaderAndLines.
        offer.Moduli.resize(2); // two transport modules
        erp = std::make_unique<CErpExchange>(cmd, &offer, cartella);
        // A fixed day keeps the export comparable with the stored golden file, whatever day the
        // test runs.
        erp->SetDataEsportazione(QStringLiteral("20261231"));
    }
    void TearDown() override {
        // The exchange works on cmd, so it goes before the session is closed.
        erp.reset();
        ds.Close();
    }

    // Values come back as text in row order, so ids are compared with strings such as "82", and a
    // query needs an ORDER BY wherever more than one row is expected.
    QStringList column(const QString& sql, const QVariantList& params = {}) {
        return zantest::Colonna(cmd, sql, params);
    }
    // Every row of the tables the exchange writes, as text.
    QString snapshot() {
        // Two snapshots are compared to show that nothing was written. Sorting by the first column
        // keeps the row order independent of storage, and the bar after each value makes a value
        // that moves to the next column visible. The checks are EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        QString out;
        for (const char* t : {"DISTINTE_BASI", "DISTINTE_BASI_ARTICOLI", "ARTICOLI", "EXPORT_DISTBASE"}) {
            EXPECT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t))));
            for (; cmd.HasRow(); cmd.MoveNext()) {
                for (int c = 1; c <= cmd.GetColumnCount(); ++c)
                    out += cmd.GetText(c) + u'|';
                out += u'\n';
            }
        }
        return out;
    }
    int runErp(const QStringList& extra) {
        QStringList args{erp->PathExport(), erp->PathReturn()};
        return QProcess::execute(zantest::tool(QStringLiteral("erpstandin")), args + extra);
    }
    // Reads the export back with the decoder made for the return file, which also accepts 8-bit
    // lines. Index 0 is the first record, while messages and RigheSostituite count records from 1.
    std::vector<infoDiBaSAP> exportRecords() {
        QStringList righe;
        EXPECT_TRUE(DecodificaFileRitorno(zantest::readAll(erp->PathExport()), righe));
        std::vector<infoDiBaSAP> out;
        for (const QString& l : righe) {
            infoDiBaSAP r;
            r.Parse(l);
            out.push_back(r);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the folder must stay first: it is removed only
    // after the exchange and the session on its files are gone.
    std::unique_ptr<QTemporaryDir> dir;
    QString dbFolder, cartella;
    // Write access is asked for the sake of the attached databases; the machines file itself still
    // refuses changes, as MachinesFileIsProtectedAndOneTransactionSpansBothDatabases checks.
    CDataSource ds{QStringLiteral("dsMacchineErp"), QStringLiteral("macchine.mdb"), db::Access::ReadWrite};
    CDBMacchine cmd;
    COffer offer;
    std::unique_ptr<CErpExchange> erp;
    // Collects the messages shown to the user for as long as the fixture lives, also across a
    // repeated SetUp, so tests clear it just before the call whose messages they check.
    ScopedRecordingNotifier notes;
};

} // namespace

TEST(ErpFolder, DocumentsFolderOrTheSetFolderOfTheProductLine) {
    QTemporaryDir tmp;
    Profile profile(tmp.filePath(u"zan.ini"_qs));
    const QString doc = tmp.filePath(u"Documenti"_qs);
    const QString own = tmp.filePath(u"erp\\scambio"_qs); // stored with "\\"
    ASSERT_TRUE(profile.WriteProfileString(u"Path"_qs, u"SAPPathJov"_qs, own));
    struct Case {
        int linea;
        QString atteso;
    };
    const Case cases[] = {{1, doc + u"/SAP/"_qs}, {2, tmp.filePath(u"erp/scambio/"_qs)}};
    for (const Case& c : cases) {
        EXPECT_EQ(CartellaScambioSAP(profile, doc, c.linea), c.atteso) << c.linea;
        EXPECT_TRUE(QFileInfo(c.atteso).isDir()) << c.linea;
    }
    ASSERT_TRUE(profile.WriteProfileString(u"Path"_qs, u"SAPPathJov"_qs, QString()));
    EXPECT_EQ(CartellaScambioSAP(profile, doc + u'/', 2), doc + u"/SAP/Jov/"_qs);

    // The file names pass through the offer's cleaning.
    COffer offer;
    // This session is never opened: the two paths are known without a database. The folder is
    // given without a final slash here, with one in the fixture.
    CDBMacchine none;
    const CErpExchange erp(none, &offer, doc);
    EXPECT_EQ(erp.PathExport(), doc + u"/DBMORVA.txt"_qs);
    EXPECT_EQ(erp.PathReturn(), doc + u"/DBMORVA_OUT.txt"_qs);
}

TEST(ErpRecord, FormatPutsEveryFieldAtItsPositionAndParseReadsItBack) {
    infoDiBaSAP r;
    r.Reset();
    // Field numbers start at 1, while kPosizione and kLarghezza are indexed from 0, so field n is
    // found at index n - 1.
    for (int n = 1; n <= infoDiBaSAP::kCampi; ++n)
        r.SetCampo(n, QStringLiteral(" F%1 ").arg(n)); // trimmed before written
    // Field 14 holds the numeric bill id that Parse returns as IDDIST, so it gets a number, and
    // the comparison below skips its index 13.
    r.SetCampo(14, QStringLiteral("12"));
    r.tempi = {1.006, 2, 0, 0, 0, 0, 0, 123456.789};
    const QString line = riga(r);
    ASSERT_EQ(line.size(), infoDiBaSAP::kLunghezza);
    for (int i = 0; i < infoDiBaSAP::kCampi; ++i)
        if (i != 13) {
            EXPECT_EQ(line.mid(infoDiBaSAP::kPosizione[i], infoDiBaSAP::kLarghezza[i]).trimmed(),
                      QStringLiteral("F%1").arg(i + 1).left(infoDiBaSAP::kLarghezza[i]))
                << i;
        }
    // The eight time values take nine characters each from position 724 on. The last starts at 724
    // + 7 * 9 = 787 and ends at 796, the record length. 1.006 is rounded to 1.01 and padded with
    // blanks, while 123456.789 becomes 123456.79 and fills its field exactly.
    EXPECT_EQ(line.mid(724, 9), QStringLiteral("1.01     "));
    EXPECT_EQ(line.mid(787, 9), QStringLiteral("123456.79"));
    EXPECT_EQ(r.Format(true).right(2), QStringLiteral("\r\n"));

    // A value longer than its field is cut; field 9 holds two characters.
    r.SetCampo(9, QStringLiteral("XYZ"));
    EXPECT_EQ(r.Campo(9), QStringLiteral("XY"));

    infoDiBaSAP back;
    back.Parse(line);
    EXPECT_EQ(back.IDDIST, 12);
    EXPECT_EQ(back.Campo(5).trimmed(), QStringLiteral("F5"));
    // Parse keeps the times as text in tempiTesto, so the value read back is the rounded one from
    // the line.
    EXPECT_EQ(back.tempiTesto[7], QStringLiteral("123456.79"));
}

TEST(ErpRecord, ParseOfShortPaddedAndOddLines) {
    struct Case {
        QString line;
        int iddist;
        QString campo15;
    };
    // Field 14 starts at position 673 and is ten wide, so field 15 starts at 683. The padded case
    // adds up to a full record: 673 + 10 + 113 = 796. Blanks around the id are ignored, and an id
    // that is no number or lies beyond the end of the line is read as 0.
    const QString base = QString(673, u' ');
    const Case cases[] = {
        {base + QStringLiteral("12        ") + QStringLiteral("34"), 12, QStringLiteral("34")}, // short line
        {base + QStringLiteral("12        ") + QString(113, u' '), 12, QString()}, // padded, no line id
        {base + QStringLiteral("  7       0         ") + QStringLiteral("\r\n"), 7, QStringLiteral("0")},
        {base + QStringLiteral("abc       "), 0, QString()}, // not a number
        {QStringLiteral("morva1"), 0, QString()},            // fields missing
    };
    for (const Case& c : cases) {
        infoDiBaSAP r;
        r.Parse(c.line);
        EXPECT_EQ(r.IDDIST, c.iddist) << qPrintable(c.line.trimmed());
        EXPECT_EQ(r.Campo(15).trimmed(), c.campo15) << qPrintable(c.line.trimmed());
    }
}

TEST(ErpRecord, TimeValuesAreRoundedAndTooLongOnesAreFound) {
    struct Case {
        double value;
        const char* text;
        bool tooLong;
    };
    // The limit is the text length after rounding, nine characters with point and sign. 999999.99
    // just fits and 1000000.00 has ten. A small negative value that rounds to zero must lose its
    // minus sign.
    const Case cases[] = {
        {0, "0.00", false},
        {-0.001, "0.00", false},
        {2.345, "2.35", false},
        {999999.99, "999999.99", false},
        {1000000, "1000000.00", true},
        {-99999.99, "-99999.99", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(infoDiBaSAP::TestoTempo(c.value), QLatin1String(c.text)) << c.value;
        infoDiBaSAP r;
        r.tempi[4] = c.value;
        // The result is the position of the value counted from 1, so tempi[4] is reported as 5,
        // and 0 means that every value fits.
        EXPECT_EQ(r.TempoTroppoLungo(), c.tooLong ? 5 : 0) << c.value;
    }
}

TEST(ErpRecord, FormatUmGestionale) {
    // Each row gives a unit, its ERP unit, the number of decimals and the text used for a quantity
    // of zero.
    const std::vector<infoDboUmGestionale> t{
        {1, "NR", "NR", 2, "1.00", ""}, {3, "ML", "MT", 3, "1.000", ""}, {4, "MQ", "M2", 3, "0.000", ""}};
    struct Case {
        const char* um;
        double qty;
        int mode;
        const char* out;
    };
    const Case cases[] = {
        {"NR", 1, 1, "NR"},      {" ml ", 5, 1, "MT"},         {"CF", 4, 1, "??"},   {"NR", 2.5, 2, "2.50"},
        {"ML", 2.5, 2, "2.500"}, {"mq", 18.3754, 2, "18.375"}, {"NR", 0, 2, "1.00"}, {"MQ", 0, 2, "0.000"},
        {"CF", 4, 2, "0.01"},    {"", 0, 2, "0.01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatUmGestionale(QLatin1String(c.um), c.qty, c.mode, t), QLatin1String(c.out))
            << c.um << " " << c.qty << " " << c.mode;
}

TEST(ErpText, Windows1252AndReturnFileKinds) {
    // Starts as true so that the check below proves the function clears the flag when nothing was
    // replaced.
    bool replaced = true;
    EXPECT_EQ(ToWindows1252(QStringLiteral("Ø – €"), &replaced), QByteArray("\xD8 \x96 \x80"));
    EXPECT_FALSE(replaced);
    // The emoji is a surrogate pair, two UTF-16 units, but must become a single question mark.
    EXPECT_EQ(ToWindows1252(QStringLiteral("a≤b😀c"), &replaced), QByteArray("a?b?c"));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(FromWindows1252("\xD8 \x96 \x80"), QStringLiteral("Ø – €"));

    const QString text = QStringLiteral("prima riga Ø\r\nseconda\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF"), leBare;
    for (QChar c : text) {
        // Low byte first for little endian, high byte first for big endian. leBare has no byte
        // order mark, so it must be recognised as UTF-16 from its content.
        le += char(c.unicode() & 0xFF), le += char(c.unicode() >> 8);
        leBare += char(c.unicode() & 0xFF), leBare += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8), be += char(c.unicode() & 0xFF);
    }
    struct Case {
        QByteArray bytes;
        bool ok, utf16;
    };
    // The binary case states its size of 9 because a plain literal would end at the first zero
    // byte. For refused bytes only the result is compared, not the lines or the UTF-16 flag.
    const Case cases[] = {
        {ToWindows1252(text), true, false},
        {le, true, true},
        {be, true, true},
        {leBare, true, true},
        {QByteArray("ab\0\0\0c\0\0x", 9), false, false},
        {le + "x", false, true}, // odd length
    };
    for (const Case& c : cases) {
        QStringList lines;
        bool utf16 = false;
        EXPECT_EQ(DecodificaFileRitorno(c.bytes, lines, &utf16), c.ok) << c.bytes.toHex().constData();
        if (!c.ok) continue;
        EXPECT_EQ(utf16, c.utf16);
        EXPECT_EQ(lines, (QStringList{QStringLiteral("prima riga Ø"), QStringLiteral("seconda")}));
    }
}

TEST_F(ErpFixture, MachinesFileIsProtectedAndOneTransactionSpansBothDatabases) {
    // Both attached databases are seen on the session; the machines file
    // alone has neither.
    EXPECT_TRUE(HasErpDatabases(cmd.Session()));
    db::Database solo;
    ASSERT_TRUE(solo.open(zantest::stage(QStringLiteral("archivi/macchine.mdb"))));
    EXPECT_FALSE(HasErpDatabases(solo));
    // The catalogue refuses every change; the attached files take them.
    const QString table = cmd.Session().tableNames().value(0);
    // Guards the DELETE below: with an empty name it would fail as a syntax error and seem to
    // prove the protection.
    ASSERT_FALSE(table.isEmpty());
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("DELETE FROM %1").arg(db::Database::quoteIdentifier(table))));
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("CREATE TABLE main.X (a)")));

    const QString before = snapshot();
    ASSERT_TRUE(cmd.BeginTransaction());
    EXPECT_TRUE(
        cmd.ExecuteSql(QStringLiteral("INSERT INTO DISTINTE_BASI (CodicePadre) VALUES (?)"), {u"X"_qs}));
    // The bill goes to one attached file and the article to the other. A single Abort must take
    // both back, which the equal snapshots show.
    CArticoliAccessor a;
    a.Descrizione = QStringLiteral("Articolo di prova");
    a.NuovoArticolo = true;
    EXPECT_TRUE(a.Insert(cmd).has_value());
    ASSERT_TRUE(cmd.Abort());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ErpFixture, ArticoliAccessorReadsByPositionFromTheFirstEqualDescription) {
    // Seek leaves the cursor of cmd on the first match and Read takes the current row without
    // moving it, so MoveNext is needed to reach the second article with the same description.
    ASSERT_TRUE(CArticoliAccessor::SeekDescrizione(cmd, QStringLiteral("Filtro a tasche F7")));
    CArticoliAccessor a;
    ASSERT_TRUE(a.Read(cmd));
    EXPECT_EQ(a.IDArticolo, 1006); // first in table order of two equal descriptions
    EXPECT_EQ(a.Codice, QStringLiteral("MF3002000000"));
    EXPECT_DOUBLE_EQ(a.PrezzoGest, 52.10);
    EXPECT_EQ(a.Desc1, QStringLiteral("Celle 592x592x600"));
    ASSERT_TRUE(cmd.MoveNext());
    ASSERT_TRUE(a.Read(cmd));
    EXPECT_EQ(a.IDArticolo, 1007);

    CArticoliAccessor n;
    n.Descrizione = QString(100, u'D'); // cut to 82
    n.Prezzo = 3.5;
    n.NuovoArticolo = true;
    const auto id = n.Insert(cmd);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(column(QStringLiteral("SELECT length(Descrizione) FROM ARTICOLI WHERE IDArticolo = ?"), {*id}),
              QStringList{u"82"_qs});
}

TEST_F(ErpFixture, TimeValuesOfHeaderAndLines) {
    std::vector<infoDboSezioni> s;
    std::vector<infoDboUmGestionale> u;
    std::vector<infoDboKCoeffTempi> k;
    // The coefficients loaded into k are what CalcolaTempiSAP works with below, so a failed load
    // has to end the test here.
    ASSERT_EQ(erp->LoadTabelleSAP(s, u, k), 0);
    struct Case {
        int gruppo, sottogruppo, modulo;
        std::array<double, 8> tempi;
    };
    // Fixed times: operation 10 45 min (x 2 transport modules for a
    // header), 20 12 min, 30 6 min; UNTEMP 60.
    const Case cases[] = {
        {0, 0, -1, {240 / 60. + 90, 60 / 60., 45 / 60., 0, 0, 15 / 60., 0, 360 / 60. + 90}},
        {1, 200, 1, {90 / 60. + 12, 60 / 60., 45 / 60., 0, 0, 0, 0, 195 / 60. + 12}},
        {2, 300, 1, {120 / 60. * 1.1 + 6, 0, 0, 0, 0, 0, 0, 120 / 60. * 1.1 + 6}},
        {3, 4, 1, {}},  // every filter "0" or empty: no time, no fixed time
        {3, 99, 2, {}}, // no coefficient row
    };
    for (const Case& c : cases) {
        infoDiBaSAP r;
        // The bill is passed only through the record, so its id must be set before the call.
        r.IDDIST = 1;
        ASSERT_TRUE(erp->CalcolaTempiSAP(k, r, c.gruppo, c.sottogruppo, c.modulo));
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(r.tempi[size_t(i)], c.tempi[size_t(i)], 1e-9) << c.sottogruppo << " value " << i + 1;
    }
}

TEST_F(ErpFixture, ExportFileOfTheDemoBills) {
    ASSERT_EQ(erp->OnEsportaSAP(), CErpExchange::EsportaFatto);
    // No return file waited: the export says so and goes on.
    EXPECT_TRUE(notes->texts().join(u'\n').contains(QStringLiteral("No ERP return file")));
    // Bill 2 is already flagged as taken over in the demo data and is therefore not exported.
    EXPECT_EQ(erp->DistinteEsportate(), (std::vector<int>{1, 3}));
    EXPECT_EQ(erp->RigheSostituite(), std::vector<int>{8}); // "≤" of line 7 of bill 1
    const QByteArray bytes = zantest::readAll(erp->PathExport());
    for (const QByteArray& l : bytes.split('\n'))
        if (!l.isEmpty()) {
            // Splitting at the line feed leaves the carriage return on each record, and an empty
            // piece after the last one, which is skipped.
            EXPECT_EQ(l.size(), infoDiBaSAP::kLunghezza + 1); // and its CR
        }
    EXPECT_TRUE(zantest::matchesGolden(bytes, QStringLiteral("tests/reports/erp/golden/DBMORVA.txt")));

    // Fields 4, 5, 9, 10, 11 and 12 of the lines of bill 1.
    const auto r = exportRecords();
    // Fatal on purpose: the table below reads up to index 12, which would be out of range with
    // fewer records.
    ASSERT_EQ(r.size(), 13u);
    struct Case {
        size_t record;
        const char *f4, *f5, *f9, *f10, *f11, *f12;
    };
    const Case cases[] = {
        {0, "UTA-Z0007-01", ".NUOVO", "NR", "U700", "MST-UTA", "1.000"},
        {1, "SZ0007030101", ".NUOVO", "NR", "U701", "MST-MODULO", "1.00"},
        {2, "EZ0007030101", ".NUOVO", "NR", "U702", "MST-GRUPPO", "1.00"},
        {4, "MV1001000000", "MV1001000000", "NR", "U703", "MST-VENTIL", "1.00"},
        {5, "1010", ".NUOVO", "M2", "U703", "MST-STRUTT", "18.375"},
        {6, "1009", ".NUOVO", "MT", "U703", "MST-MINUT", "1.000"},
        {7, "0", ".NUOVO", "??", "U703", "", "0.01"},
        {8, "MQ9001", "MQ9001", "NR", "U700", "MST-QUADRI", "1.00"},
        {12, "EZ00081020101100", ".NUOVO", "NR", "U702", "MST-GRUPPO", "1.00"},
    };
    for (const Case& c : cases) {
        const infoDiBaSAP& x = r[c.record];
        EXPECT_EQ(x.Campo(4).trimmed(), QLatin1String(c.f4)) << c.record;
        EXPECT_EQ(x.Campo(5).trimmed(), QLatin1String(c.f5)) << c.record;
        EXPECT_EQ(x.Campo(9).trimmed(), QLatin1String(c.f9)) << c.record;
        EXPECT_EQ(x.Campo(10).trimmed(), QLatin1String(c.f10)) << c.record;
        EXPECT_EQ(x.Campo(11).trimmed(), QLatin1String(c.f11)) << c.record;
        EXPECT_EQ(x.Campo(12).trimmed(), QLatin1String(c.f12)) << c.record;
    }
}

TEST_F(ErpFixture, RoundTripThroughTheStandInErp) {
    struct Case {
        QStringList args;
        bool complete;
    };
    const Case cases[] = {{{}, true}, {{u"--utf16"_qs}, true}, {{u"--omit"_qs, u"6"_qs}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        TearDown();
        SetUp();
        ASSERT_EQ(erp->ExportDistinteSAP(), 0);
        ASSERT_EQ(runErp(c.args), 0);
        notes->clear();
        ASSERT_EQ(erp->ImportCodiciSAP(), CErpExchange::ImportaFatto);
        // Taken over: both waiting bills.
        EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTE_BASI WHERE FRxAs400 = 'E' ORDER BY IDDIST"_qs),
                  (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
        // Three bills carry the flag, but bill 2 had it before the import, so only two are
        // counted.
        EXPECT_EQ(erp->DistinteAcquisite(), 2);
        EXPECT_EQ(column(u"SELECT CODICE FROM DISTINTE_BASI_ARTICOLI WHERE IDDISTF = 7"_qs),
                  QStringList{u"A000001-000007"_qs});
        // A star, an empty text and NULL all mean that the line has no code yet.
        const QStringList open = column(u"SELECT IDDISTF FROM DISTINTE_BASI_ARTICOLI "
                                        "WHERE CODICE = '*' OR CODICE = '' OR CODICE IS NULL"_qs);
        if (c.complete) {
            // Complete: every line has its code; the return file is gone, and
            // the article master took the new article's code.
            EXPECT_TRUE(open.isEmpty());
            EXPECT_EQ(erp->CodiciImportati(), 3);
            EXPECT_FALSE(QFile::exists(erp->PathReturn()));
            EXPECT_EQ(column(u"SELECT Codice FROM ARTICOLI WHERE IDArticolo = 1010"_qs),
                      QStringList{u"A000001-000005"_qs});
        } else {
            // Line 5 (record 6) missing: it stays open, and so does the file.
            EXPECT_EQ(open, QStringList{u"5"_qs});
            EXPECT_TRUE(QFile::exists(erp->PathReturn()));
            EXPECT_TRUE(notes->texts().join(u'\n').contains(u"[DISTINTE_BASI_ARTICOLI]"_qs));
        }
        // Every bill taken over: the next export writes nothing and removes
        // the old file.
        ASSERT_EQ(erp->ExportDistinteSAP(), CErpExchange::EsportaNulla);
        EXPECT_FALSE(QFile::exists(erp->PathExport()));
    }
}

TEST_F(ErpFixture, BadReturnFilesChangeNothing) {
    ASSERT_EQ(erp->ExportDistinteSAP(), 0);
    ASSERT_EQ(runErp({}), 0);
    const QByteArray good = zantest::readAll(erp->PathReturn());
    QByteArray unknown = good;
    // Both texts are ten characters, the width of the id field, so the records keep their length
    // and the file passes the format check.
    unknown.replace("1         ", "99        "); // every bill id of bill 1 and its lines: unknown
    struct Case {
        const char* what;
        QByteArray bytes; // empty: no file
        short result;
        const char* text;
    };
    // Cutting 400 bytes leaves the last record too short, and four blanks before each line end
    // make the records 800 long instead of 796. replace works on a copy, so that good stays intact
    // for the other cases.
    const Case cases[] = {
        {"missing", {}, CErpExchange::ImportaFile, "cannot be opened"},
        {"truncated", good.left(good.size() - 400), CErpExchange::ImportaFormato, "instead of 796"},
        {"wider", QByteArray(good).replace("\r\n", "    \r\n"), CErpExchange::ImportaFormato,
         "instead of 796"},
        {"binary", QByteArray("\x01\x00\x02\x00\x00\x00zz", 8), CErpExchange::ImportaFormato,
         "neither 8-bit"},
    };
    // Taken after the export, so that the comparison in the loop shows only what the import does.
    const QString before = snapshot();
    for (const Case& c : cases) {
        QFile::remove(erp->PathReturn());
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(zantest::writeAll(erp->PathReturn(), c.bytes));
        }
        notes->clear();
        EXPECT_EQ(erp->ImportCodiciSAPMsg(true), c.result) << c.what;
        EXPECT_TRUE(notes->texts().join(u'\n').contains(QLatin1String(c.text))) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        // The refused file must stay byte for byte as it was. In the missing case both sides are
        // empty.
        EXPECT_EQ(zantest::readAll(erp->PathReturn()), c.bytes) << c.what;
    }

    // Records of bills and lines the database does not hold change nothing
    // of theirs; bill 3 is taken over and the file stays.
    ASSERT_TRUE(zantest::writeAll(erp->PathReturn(), unknown));
    EXPECT_EQ(erp->ImportCodiciSAP(), 0);
    EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTE_BASI WHERE FRxAs400 = 'E' ORDER BY IDDIST"_qs),
              (QStringList{u"2"_qs, u"3"_qs}));
    EXPECT_EQ(column(u"SELECT CODICE FROM DISTINTE_BASI_ARTICOLI WHERE IDDISTF = 5"_qs),
              QStringList{u"*"_qs});
    EXPECT_EQ(zantest::readAll(erp->PathReturn()), unknown);
}

TEST_F(ErpFixture, FailedExportsKeepTheOldFile) {
    const QByteArray old("old export\r\n");
    // A time value of ten characters, a cancel, a folder that cannot take
    // the file.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        short result;
    };
    // The lambdas use the fixture's members at the moment they are called, so they act on the
    // exchange that the latest SetUp made. The long time, 600000000 divided by 60, is ten million
    // and exceeds 999999.99, the largest value that fits. For the last case a plain file stands
    // where the path needs a folder.
    const Case cases[] = {
        {"long time",
         [&] {
             ASSERT_TRUE(cmd.ExecuteSql(u"INSERT INTO DISTINTA_TEMPI (IDDIST, IDMODULO, IDCC, TEMPO) "
                                        "VALUES (3, 1, 2, 600000000)"_qs));
         },
         CErpExchange::EsportaTempoLungo},
        {"cancelled", [&] { erp->SetPump([] { return false; }); }, CErpExchange::EsportaAnnullata},
        {"no folder",
         [&] {
             ASSERT_TRUE(zantest::writeAll(dir->filePath(u"file"_qs), "x"));
             erp = std::make_unique<CErpExchange>(cmd, &offer, dir->filePath(u"file/SAP"_qs));
         },
         CErpExchange::EsportaFile},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.arrange();
        // In the "no folder" case the old file cannot be written either, so this failure is
        // allowed there.
        ASSERT_TRUE(zantest::writeAll(erp->PathExport(), old) ||
                    QString::fromLatin1(c.what) == u"no folder"_qs);
        notes->clear();
        EXPECT_EQ(erp->ExportDistinteSAP(), c.result) << c.what;
        if (QString::fromLatin1(c.what) != u"no folder"_qs) {
            EXPECT_EQ(zantest::readAll(erp->PathExport()), old) << c.what;
        }
        // No temporary file is left beside the old one.
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden).size(),
                  QString::fromLatin1(c.what) == u"no folder"_qs ? 0 : 1)
            << c.what;
    }
    // Stands after the loop and notes is cleared in each pass, so this speaks for the last case,
    // the one with the file error.
    EXPECT_TRUE(notes->texts().isEmpty()); // a file error is the caller's to report
    // Root may write whatever the permissions say, so the export would succeed and the check would
    // fail.
    if (geteuid() != 0) {
        // A folder the user may not write.
        TearDown();
        SetUp();
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(erp->ExportDistinteSAP(), CErpExchange::EsportaFile);
        // The rights are given back so that the temporary folder can be deleted.
        QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(ErpFixture, NewArticlesGoOutAndComeBack) {
    ASSERT_TRUE(erp->OnEsportaNuoviArticoli());
    EXPECT_EQ(column(u"SELECT IDArticolo FROM EXPORT_DISTBASE ORDER BY IDArticolo"_qs),
              (QStringList{u"1010"_qs, u"1011"_qs, u"1012"_qs}));
    // The ERP coded the panel in bill 1: the import takes its code and price.
    ASSERT_TRUE(
        cmd.ExecuteSql(u"UPDATE DISTINTE_BASI_ARTICOLI SET CODICE = ?, PrezzoGest = ? WHERE IDDISTF = 5"_qs,
                       {u"MP7001000000"_qs, 40.5}));
    int refills = 0;
    erp->SetRefill([&] { ++refills; });
    ASSERT_TRUE(erp->OnImportaNuoviArticoli());
    EXPECT_EQ(refills, 1);
    // In SQL, joining text with NULL gives NULL, so ifnull keeps the row of an article without a
    // code readable.
    EXPECT_EQ(column(u"SELECT ifnull(Codice, '') || ' ' || prezzogest || ' ' || NuovoArticolo FROM ARTICOLI "
                     "WHERE IDArticolo IN (1010, 1011, 1012) ORDER BY IDArticolo"_qs),
              (QStringList{u"MP7001000000 40.5 0"_qs, u"* 0.0 1"_qs, u" 0.0 1"_qs}));
}

TEST_F(ErpFixture, TakenOverFlagIsReadWithoutCase) {
    // A bill flagged "e" (by hand, or by an older tool) is taken over like
    // one flagged "E": it is neither exported again nor read back.
    ASSERT_TRUE(cmd.ExecuteSql(u"UPDATE DISTINTE_BASI SET FRxAs400 = 'e' WHERE IDDIST = 3"_qs));
    ASSERT_EQ(erp->ExportDistinteSAP(), CErpExchange::EsportaFatto);
    EXPECT_EQ(erp->DistinteEsportate(), std::vector<int>{1});
    ASSERT_EQ(runErp({}), 0);
    ASSERT_EQ(erp->ImportCodiciSAP(), CErpExchange::ImportaFatto);
    EXPECT_EQ(erp->DistinteAcquisite(), 1);
    // The small "e" of bill 3 is left as it is and not rewritten, while bill 1 gets the capital
    // letter.
    EXPECT_EQ(column(u"SELECT FRxAs400 FROM DISTINTE_BASI ORDER BY IDDIST"_qs),
              (QStringList{u"E"_qs, u"E"_qs, u"e"_qs}));
}

TEST_F(ErpFixture, ExportCommandNamesWhatStoppedIt) {
    // The command's text for each result of the export; an old file goes
    // when nothing is waiting.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        short result;
        const char* text;
    };
    // SetUp makes a new exchange and new data for each case, so arrange must run after it.
    // Dropping KCOFFTEMPI makes the loading of the time coefficients fail.
    const Case cases[] = {
        {"nothing waiting",
         [&] { ASSERT_TRUE(cmd.ExecuteSql(u"UPDATE DISTINTE_BASI SET FRxAs400 = 'E'"_qs)); },
         CErpExchange::EsportaNulla, "No bill of materials is waiting"},
        {"cancelled", [&] { erp->SetPump([] { return false; }); }, CErpExchange::EsportaAnnullata,
         "not completed"},
        {"table", [&] { ASSERT_TRUE(cmd.ExecuteSql(u"DROP TABLE KCOFFTEMPI"_qs)); },
         CErpExchange::EsportaTabelle, "not completed"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.arrange();
        ASSERT_TRUE(zantest::writeAll(erp->PathExport(), "old export\r\n"));
        notes->clear();
        EXPECT_EQ(erp->OnEsportaSAP(), c.result) << c.what;
        const QString shown = notes->texts().join(u'\n');
        // The command tries to read a return file before it exports, so this message appears in
        // every case, even when the export then stops.
        EXPECT_TRUE(shown.contains(QStringLiteral("No ERP return file"))) << c.what;
        EXPECT_TRUE(shown.contains(QLatin1String(c.text))) << c.what << ": " << shown.toStdString();
        // Only an export with nothing waiting removes the old file; a cancelled or failed one
        // leaves it.
        EXPECT_EQ(QFile::exists(erp->PathExport()), c.result != CErpExchange::EsportaNulla) << c.what;
    }
}

TEST_F(ErpFixture, RefusedUpdatesOfTheImportAreUndoneAloneAndTheRestGoesOn) {
    ASSERT_EQ(erp->ExportDistinteSAP(), 0);
    ASSERT_EQ(runErp({}), 0);
    // The database refuses to take bill 1 over and to code line 7.
    ASSERT_TRUE(cmd.ExecuteSql(u"CREATE TEMP TRIGGER no_bill BEFORE UPDATE ON DISTINTE_BASI "
                               "WHEN NEW.IDDIST = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    ASSERT_TRUE(cmd.ExecuteSql(u"CREATE TEMP TRIGGER no_line BEFORE UPDATE ON DISTINTE_BASI_ARTICOLI "
                               "WHEN NEW.IDDISTF = 7 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    notes->clear();
    ASSERT_EQ(erp->ImportCodiciSAP(), CErpExchange::ImportaFatto);
    const QString shown = notes->texts().join(u'\n');
    EXPECT_TRUE(shown.contains(u"Bill 1 cannot be updated in [DISTINTE_BASI]"_qs)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"line 7 of [DISTINTE_BASI_ARTICOLI]"_qs)) << shown.toStdString();
    EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTE_BASI WHERE FRxAs400 = 'E' ORDER BY IDDIST"_qs),
              (QStringList{u"2"_qs, u"3"_qs}));
    EXPECT_EQ(column(u"SELECT IDDISTF FROM DISTINTE_BASI_ARTICOLI "
                     "WHERE CODICE = '*' OR CODICE = '' OR CODICE IS NULL"_qs),
              QStringList{u"7"_qs});
    EXPECT_EQ(erp->DistinteAcquisite(), 1);
    EXPECT_EQ(erp->CodiciImportati(), 2);
}

TEST_F(ErpFixture, RefusedArticleMasterKeepsTheBillsAndTheReturnFile) {
    ASSERT_EQ(erp->ExportDistinteSAP(), 0);
    ASSERT_EQ(runErp({}), 0);
    // Without a WHEN condition the trigger refuses every update of the article master, while the
    // bill tables still accept theirs.
    ASSERT_TRUE(cmd.ExecuteSql(u"CREATE TEMP TRIGGER no_master BEFORE UPDATE ON ARTICOLI "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    const QStringList master = column(u"SELECT ifnull(Codice, '') FROM ARTICOLI ORDER BY IDArticolo"_qs);
    notes->clear();
    EXPECT_EQ(erp->ImportCodiciSAPMsg(true), CErpExchange::ImportaArticoli);
    EXPECT_TRUE(notes->texts().join(u'\n').contains(u"The article master cannot take the ERP codes"_qs));
    // The bills and lines already taken stay; the master is as it was, and
    // the return file waits for the next read.
    EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTE_BASI WHERE FRxAs400 = 'E' ORDER BY IDDIST"_qs),
              (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(erp->CodiciImportati(), 3);
    EXPECT_EQ(column(u"SELECT ifnull(Codice, '') FROM ARTICOLI ORDER BY IDArticolo"_qs), master);
    EXPECT_TRUE(QFile::exists(erp->PathReturn()));
}
