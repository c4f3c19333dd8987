// The worksheet: cell names, values, and the saved workbook read back from
// its archive.
#include "platform/office/Worksheet.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;
using namespace zantest;

// Posizione gives zero-based numbers while names count from 1. Letters count in base 26 without a
// zero: AA is 1*26 + 1 = 27, so column 26, and XFD is 24*676 + 6*26 + 4 = 16384, so column 16383,
// the last one accepted.
TEST(Worksheet, CellNames) {
    struct Caso {
        const char* nome;
        bool valido;
        int riga, colonna;
    };
    const Caso casi[] = {
        {"A1", true, 0, 0},
        {"b108", true, 107, 1},
        {"Z9", true, 8, 25},
        {"AA10", true, 9, 26},
        {"XFD1048576", true, 1048575, 16383},
        {"XFE1", false, 0, 0},
        {"A1048577", false, 0, 0},
        {"A0", false, 0, 0},
        {"A01", false, 0, 0},
        {"1A", false, 0, 0},
        {"", false, 0, 0},
        {"B", false, 0, 0},
        {"AAAA1", false, 0, 0},
        {"B1 ", false, 0, 0},
        {"B-1", false, 0, 0},
        {"B12345678", false, 0, 0},
    };
    for (const Caso& c : casi) {
        // Both start at -1, which no valid row of the table expects, so a call that returns true
        // without setting them fails below. For refused names r and k are not looked at.
        int r = -1, k = -1;
        EXPECT_EQ(Worksheet::Posizione(QString::fromLatin1(c.nome), r, k), c.valido) << c.nome;
        if (c.valido) {
            EXPECT_EQ(r, c.riga) << c.nome;
            EXPECT_EQ(k, c.colonna) << c.nome;
        }
    }
    // Digits and letters of other scripts are no cell names.
    int r, k;
    // U+0661 counts as a digit in Unicode-wide tests such as QChar::isDigit, so the parser has to
    // accept only 0 to 9 and A to Z in either case.
    EXPECT_FALSE(Worksheet::Posizione(QStringLiteral("B\u0661"), r, k));
    EXPECT_FALSE(Worksheet::Posizione(QStringLiteral("\u00c01"), r, k));
}

TEST(Worksheet, CellsAreSetReadAndReplaced) {
    Worksheet f;
    EXPECT_TRUE(f.SetCella(QStringLiteral("B108"), 300.0));
    EXPECT_TRUE(f.SetCella(QStringLiteral("b108"), 250.0)); // the same cell
    EXPECT_TRUE(f.SetCella(QStringLiteral("H3"), QStringLiteral("D123")));
    EXPECT_FALSE(f.SetCella(QStringLiteral("B0"), 1.0));
    EXPECT_FALSE(f.SetCella(QStringLiteral("?"), QStringLiteral("x")));
    // Three writes succeeded, but B108 and b108 share one cell, and the two refused names added
    // nothing.
    EXPECT_EQ(f.NumeroCelle(), 2);
    EXPECT_EQ(f.Cella(QStringLiteral("B108")).toDouble(), 250.0);
    EXPECT_EQ(f.Cella(QStringLiteral("H3")).toString(), QStringLiteral("D123"));
    // An unset cell and a malformed name both read as an invalid QVariant, so the value alone does
    // not tell a caller which of the two it met.
    EXPECT_FALSE(f.Cella(QStringLiteral("B109")).isValid());
    EXPECT_FALSE(f.Cella(QStringLiteral("bad")).isValid());
}

// The saved workbook holds the sheet's cells: numbers in place, texts in
// the shared strings.
TEST(Worksheet, SavedWorkbookHoldsTheCells) {
    QTemporaryDir tmp;
    Worksheet f(QStringLiteral("Officina"));
    f.SetCella(QStringLiteral("B108"), 300.0);
    f.SetCella(QStringLiteral("B109"), 252.5);
    f.SetCella(QStringLiteral("H3"), QStringLiteral("Città <1> & D123"));
    // The folder sub does not exist yet, so Salva has to create it.
    const QString path = tmp.filePath(QStringLiteral("sub/foglio.xlsx"));
    QString errore;
    ASSERT_TRUE(f.Salva(path, &errore)) << errore.toStdString();
    const QByteArray foglio = zipMember(path, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(foglio.isEmpty());
    // Cells are matched as literal text, so the order of attributes counts too. Without a format
    // there is no s attribute, and 300.0 is written without a fraction.
    EXPECT_TRUE(foglio.contains(R"(<c r="B108"><v>300</v></c>)")) << foglio.toStdString();
    EXPECT_TRUE(foglio.contains(R"(<c r="B109"><v>252.5</v></c>)")) << foglio.toStdString();
    // With t="s" the value is an index into the shared strings; the sheet's only text has index 0.
    EXPECT_TRUE(foglio.contains(R"(<c r="H3" t="s"><v>0</v></c>)")) << foglio.toStdString();
    EXPECT_TRUE(zipMember(path, "xl/sharedStrings.xml").contains("Città &lt;1&gt; &amp; D123"));
    EXPECT_TRUE(zipMember(path, "xl/workbook.xml").contains(R"(name="Officina")"));
    // A working file left behind by the save would show up here as a second entry.
    EXPECT_EQ(QDir(tmp.filePath(QStringLiteral("sub"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("foglio.xlsx")}));
}

// A workbook that cannot be put in place is reported and leaves nothing.
TEST(Worksheet, ARefusedSaveIsReported) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("foglio.xlsx"));
    // A plain file cannot take the place of a folder of the same name, even for root, so this
    // failure needs no change of permissions.
    ASSERT_TRUE(QDir().mkpath(path)); // a folder holds the name
    Worksheet f;
    f.SetCella(QStringLiteral("A1"), 1.0);
    QString errore;
    EXPECT_FALSE(f.Salva(path, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("foglio.xlsx")}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A value that is no finite number has no number form in the file: it is
// written as its text, so that the office programs open the file as it is.
TEST(Worksheet, NonFiniteNumbersAreWrittenAsText) {
    QTemporaryDir tmp;
    const struct {
        const char* cella;
        double valore;
        const char* testo;
    } casi[] = {
        {"A1", std::numeric_limits<double>::quiet_NaN(), "nan"},
        {"B1", std::numeric_limits<double>::infinity(), "inf"},
        {"C1", -std::numeric_limits<double>::infinity(), "-inf"},
    };
    Worksheet f;
    for (const auto& c : casi)
        ASSERT_TRUE(f.SetCella(QString::fromLatin1(c.cella), c.valore)) << c.cella;
    // Row 1, column 0 is A2. The same NaN enters through the QVariant call as well, so both ways
    // in must end in text.
    f.SetValore(1, 0, QVariant(std::numeric_limits<double>::quiet_NaN()));
    const QString path = tmp.filePath(QStringLiteral("foglio.xlsx"));
    QString errore;
    ASSERT_TRUE(f.Salva(path, &errore)) << errore.toStdString();
    const QByteArray foglio = zipMember(path, "xl/worksheets/sheet1.xml");
    const QByteArray condivisi = zipMember(path, "xl/sharedStrings.xml");
    for (const auto& c : casi) {
        // The match stops before the index, which depends on the order in which the texts were
        // collected.
        EXPECT_TRUE(foglio.contains(QByteArray(QByteArray("<c r=\"") + c.cella + "\" t=\"s\">")))
            << foglio.toStdString();
        EXPECT_TRUE(condivisi.contains(QByteArray(QByteArray("<t>") + c.testo + "</t>")))
            << condivisi.toStdString();
    }
    EXPECT_TRUE(foglio.contains(R"(<c r="A2" t="s">)")) << foglio.toStdString();
    EXPECT_FALSE(foglio.toLower().contains("<v>nan</v>")) << foglio.toStdString();
    // Without the opening tag the pattern catches inf and -inf alike.
    EXPECT_FALSE(foglio.toLower().contains("inf</v>")) << foglio.toStdString();
}
