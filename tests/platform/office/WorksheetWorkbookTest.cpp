// Workbooks of several sheets with the look of a template, and the template
// layouts they are made from.
#include "platform/office/WorkbookLayout.h"
#include "platform/office/Worksheet.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

// Values keep their kind, cells are reached by number beyond column Z, and
// the look (widths, hidden columns, heights, frozen panes, page) is written.
TEST(Workbook, SheetsValuesAndLook) {
    QTemporaryDir tmp;
    Workbook libro;
    libro.font = QStringLiteral("Arial");
    libro.dimensione = 9;
    Worksheet a(QStringLiteral("Modulo A"));
    // SetValore takes the kind of the cell from the QVariant: int and double become numbers, bool
    // a truth value, QString a text. The text 12 in D1 looks like a number and must still be saved
    // as a text.
    EXPECT_TRUE(a.SetValore(0, 0, QVariant(42)));
    EXPECT_TRUE(a.SetValore(0, 1, QVariant(2.5)));
    EXPECT_TRUE(a.SetValore(0, 2, QVariant(true)));
    EXPECT_TRUE(a.SetValore(0, 3, QVariant(QStringLiteral("12"))));
    // Column 27 is AB, since Z is 25 and AA 26.
    EXPECT_TRUE(a.SetValore(0, 27, QVariant(QStringLiteral("AB"))));
    // An invalid QVariant is accepted and returns true, yet it creates no cell. That is why the
    // count below is 5 and E1 is missing from the saved sheet.
    EXPECT_TRUE(a.SetValore(0, 4, QVariant())); // empty stays empty
    EXPECT_FALSE(a.SetValore(-1, 0, QVariant(1)));
    // The limits are counts and positions start at 0, so the limit itself is the first position
    // outside the sheet.
    EXPECT_FALSE(a.SetCella(0, Worksheet::kMaxColonne, 1.0));
    EXPECT_FALSE(a.SetCella(Worksheet::kMaxRighe, 0, 1.0));
    EXPECT_EQ(a.NumeroCelle(), 5);
    EXPECT_EQ(a.Cella(QStringLiteral("AB1")).toString(), QStringLiteral("AB"));
    // Width 0 hides the column. Column 3 here is number 4 in the file, where columns count from 1.
    a.SetLarghezzaColonna(3, 0);
    a.SetLarghezzaColonna(1, 20);
    a.SetAltezzaRiga(0, 35);
    // The format goes to column C as a whole; C1 gets no format of its own and has to pick up the
    // bold style when the workbook is saved.
    FormatoCella grassetto;
    grassetto.grassetto = true;
    a.SetFormatoColonna(2, grassetto);
    // One row and one column stay in place, so the part that scrolls begins at B2.
    a.SetBlocco(1, 1);
    a.SetPagina(true, true);
    libro.fogli.push_back(a);
    libro.fogli.push_back(Worksheet(QStringLiteral("Riepilogo")));
    const QString path = tmp.filePath(QStringLiteral("libro.xlsx"));
    QString errore;
    ASSERT_TRUE(libro.Salva(path, &errore)) << errore.toStdString();
    const QByteArray s = zipMember(path, "xl/worksheets/sheet1.xml");
    // Style 1 is the bold column's, 2 the workbook font's.
    EXPECT_TRUE(s.contains(R"(<c r="A1" s="2"><v>42</v></c>)")) << s.toStdString();
    EXPECT_TRUE(s.contains(R"(<c r="B1" s="2"><v>2.5</v></c>)")) << s.toStdString();
    // A truth value is written as 1 with t="b", not as a text. The style index 1 shows that the
    // cell took over its column's format.
    EXPECT_TRUE(s.contains(R"(<c r="C1" s="1" t="b"><v>1</v></c>)")) << s.toStdString();
    EXPECT_TRUE(s.contains(R"(<c r="D1" s="2" t="s"><v>0</v></c>)")) << s.toStdString();
    // D1 holds the first text and AB1 the second, hence the indexes 0 and 1 in the shared strings.
    EXPECT_TRUE(s.contains(R"(<c r="AB1" s="2" t="s"><v>1</v></c>)")) << s.toStdString();
    EXPECT_FALSE(s.contains(R"(<c r="E1")"));
    EXPECT_TRUE(s.contains(R"(<col min="4" max="4" width="0" hidden="1")")) << s.toStdString();
    EXPECT_TRUE(s.contains(R"(ht="35")")) << s.toStdString();
    EXPECT_TRUE(s.contains(
        R"(<pane xSplit="1" ySplit="1" topLeftCell="B2" activePane="bottomRight" state="frozen"/>)"))
        << s.toStdString();
    EXPECT_TRUE(s.contains(R"(orientation="landscape")")) << s.toStdString();
    // In the workbook format a height of 0 pages means as many as needed, so the sheet is fitted
    // to the page width only.
    EXPECT_TRUE(s.contains(R"(fitToHeight="0")")) << s.toStdString();
    const QByteArray wb = zipMember(path, "xl/workbook.xml");
    // The workbook lists its sheets in the order of fogli, which is the order of the tabs.
    EXPECT_LT(wb.indexOf(R"(name="Modulo A")"), wb.indexOf(R"(name="Riepilogo")"));
    const QByteArray stili = zipMember(path, "xl/styles.xml");
    EXPECT_TRUE(stili.contains(R"(<name val="Arial"/>)")) << stili.toStdString();
    EXPECT_TRUE(stili.contains(R"(<sz val="9"/>)")) << stili.toStdString();
}

// Dates and times keep their kind: the office programs' day numbers (days
// since 30 December 1899, the time as a fraction of a day) shown with their
// built-in date, date-and-time or time format; an invalid one empties the cell.
TEST(Workbook, DatesAndTimesStayDates) {
    QTemporaryDir tmp;
    // Worked values: from 30 December 1899 to 30 December 1999 there are 100*365 + 24 leap days =
    // 36524 days, and two more reach 1 January 2000, 36526. Noon adds 0.5; six o'clock without a
    // date is 6/24 = 0.25.
    const struct {
        QVariant valore;
        const char* cella;
        const char* numero;
        const char* formato; // numFmtId
    } casi[] = {
        {QVariant(QDate(2000, 1, 1)), "A1", "36526", "14"},
        {QVariant(QDate(2026, 12, 31)), "B1", "46387", "14"},
        {QVariant(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), "C1", "36526.5", "22"},
        {QVariant(QTime(6, 0)), "D1", "0.25", "21"},
    };
    Worksheet f;
    // The index in the table is also the column, so the rows must stay in the order A1, B1, C1,
    // D1.
    for (int c = 0; c < int(std::size(casi)); ++c)
        EXPECT_TRUE(f.SetValore(0, c, casi[c].valore)) << casi[c].cella;
    // Invalid dates behave like an empty QVariant: the call succeeds and no cell results, so only
    // the four valid ones are counted.
    EXPECT_TRUE(f.SetValore(0, 4, QVariant(QDate())));
    EXPECT_TRUE(f.SetValore(0, 5, QVariant(QDateTime())));
    EXPECT_EQ(f.NumeroCelle(), 4);
    // In memory the cell still holds a QDate; the day number is made only when the sheet is saved.
    EXPECT_EQ(f.Cella(0, 0).typeId(), QMetaType::QDate);
    const QString path = tmp.filePath(QStringLiteral("date.xlsx"));
    QString errore;
    ASSERT_TRUE(f.Salva(path, &errore)) << errore.toStdString();
    const QString foglio = QString::fromUtf8(zipMember(path, "xl/worksheets/sheet1.xml"));
    const QString stili = QString::fromUtf8(zipMember(path, "xl/styles.xml"));
    // The cell formats in order, each with its number format.
    QStringList xf;
    // A style sheet can also hold xf entries in cellStyleXfs. The text is cut down to cellXfs
    // because the s attribute of a cell counts only the entries of that list.
    const QString celle =
        stili.section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
    // The raw string needs a delimiter of its own because the pattern contains a closing
    // parenthesis followed by a quote, which would end a plain one.
    const QRegularExpression xfRe(QStringLiteral(R"re(<xf numFmtId="(\d+)")re"));
    // The position in xf equals the style index, so xf.value(n) is the number format of a cell
    // with s="n".
    for (auto it = xfRe.globalMatch(celle); it.hasNext();)
        xf << it.next().captured(1);
    for (const auto& c : casi) {
        // The pattern allows no t attribute, so a date saved as a text does not match. Group 1 is
        // the style index, group 2 the day number.
        const QRegularExpression re(
            QStringLiteral(R"re(<c r="%1" s="(\d+)"><v>([^<]*)</v></c>)re").arg(QLatin1String(c.cella)));
        const QRegularExpressionMatch m = re.match(foglio);
        ASSERT_TRUE(m.hasMatch()) << c.cella << "\n" << foglio.toStdString();
        EXPECT_EQ(m.captured(2), QLatin1String(c.numero)) << c.cella;
        // QList::value gives an empty string for an index out of range, so a wrong style index
        // fails the comparison instead of stopping the program.
        EXPECT_EQ(xf.value(m.captured(1).toInt()), QLatin1String(c.formato)) << c.cella << "\n"
                                                                             << stili.toStdString();
    }
    EXPECT_FALSE(foglio.contains(QStringLiteral(R"(<c r="E1")")));
    EXPECT_FALSE(foglio.contains(QStringLiteral(R"(<c r="F1")")));
}

// Sheet names the office programs would refuse or repair are refused, and
// nothing is written.
TEST(Workbook, SheetNamesAreChecked) {
    struct Caso {
        QString nome;
        bool valido;
    };
    // The table pins the edges: 31 characters pass and 32 do not, and an apostrophe is refused at
    // either end but allowed inside, as in L'A.
    const Caso casi[] = {
        {QStringLiteral("Riepilogo"), true},
        {QStringLiteral("Modulo B 2"), true},
        {QString(31, u'x'), true},
        {QString(32, u'x'), false},
        {QString(), false},
        {QStringLiteral("A[1]"), false},
        {QStringLiteral("A:B"), false},
        {QStringLiteral("A*"), false},
        {QStringLiteral("A?"), false},
        {QStringLiteral("A/B"), false},
        {QStringLiteral("A\\B"), false},
        {QStringLiteral("'A"), false},
        {QStringLiteral("A'"), false},
        {QStringLiteral("L'A"), true},
    };
    QTemporaryDir tmp;
    for (const Caso& c : casi) {
        QString perche;
        EXPECT_EQ(Worksheet::NomeValido(c.nome, &perche), c.valido) << c.nome.toStdString();
        Workbook libro;
        // The constructor takes any name; the check comes with NomeValido and again in Salva, and
        // both must agree for each row.
        libro.fogli.push_back(Worksheet(c.nome));
        const QString path = tmp.filePath(QStringLiteral("n.xlsx"));
        EXPECT_EQ(libro.Salva(path), c.valido) << c.nome.toStdString();
        EXPECT_EQ(QFile::exists(path), c.valido) << c.nome.toStdString();
        // All rounds use the same path, so the file has to go before the next one; otherwise a
        // refused name would find the file of an earlier valid name.
        QFile::remove(path);
    }
    Workbook doppio;
    // Each name is valid alone. They clash because sheet names are compared without regard to
    // case, and the message names the second one.
    doppio.fogli = {Worksheet(QStringLiteral("Modulo A")), Worksheet(QStringLiteral("modulo a"))};
    QString errore;
    EXPECT_FALSE(doppio.Salva(tmp.filePath(QStringLiteral("d.xlsx")), &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("modulo a"))) << errore.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("d.xlsx"))));
    // A workbook without sheets is refused as well.
    EXPECT_FALSE(Workbook().Salva(tmp.filePath(QStringLiteral("e.xlsx"))));
}

// A layout gives the sheet its name, font, styles, widths, heights, frozen
// panes, page and fixed texts.
TEST(WorkbookLayout, ALayoutMakesItsSheet) {
    // The comment in front shows that "the first line" of a layout means the first one that is not
    // a comment. Rows and columns are named as in a sheet, counted from 1 and A, and a doubled
    // quote inside a quoted text stands for one quote.
    const QByteArray testo = R"(# a comment
layout 1
sheet "Distinta base"
font "Liberation Sans" 9.5
style head bold wrap border rotate=90 align=center valign=bottom fill=D9E1F2
style num align=right size=8 font="DejaVu Sans" italic
column A width=2
column D-F width=7.5 style=num
column AA width=4
row 2 height=110 style=head
freeze D3
page landscape fitwidth
text A1 "Pos. ""n""" style=head
text B1 Code
)";
    WorkbookLayout l;
    QString errore;
    ASSERT_TRUE(WorkbookLayout::Analizza(testo, l, &errore)) << errore.toStdString();
    EXPECT_EQ(l.foglio, QStringLiteral("Distinta base"));
    EXPECT_EQ(l.font, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(l.dimensione, 9.5);
    const Worksheet f = l.NuovoFoglio();
    EXPECT_EQ(f.Nome(), QStringLiteral("Distinta base"));
    EXPECT_EQ(f.LarghezzaColonna(0), 2.0);
    // The range D-F includes both ends, so columns 3 to 5 have the width and column 6, G, has
    // none. An unset width is an empty optional, distinct from the width 0 that hides a column.
    EXPECT_EQ(f.LarghezzaColonna(3), 7.5);
    EXPECT_EQ(f.LarghezzaColonna(5), 7.5);
    EXPECT_FALSE(f.LarghezzaColonna(6).has_value());
    EXPECT_EQ(f.LarghezzaColonna(26), 4.0);
    EXPECT_EQ(f.AltezzaRiga(1), 110.0);
    EXPECT_EQ(f.Cella(QStringLiteral("A1")).toString(), QStringLiteral("Pos. \"n\""));
    EXPECT_EQ(f.Cella(QStringLiteral("B1")).toString(), QStringLiteral("Code"));
    // The row's style before the column's.
    const auto head = f.FormatoEffettivo(1, 4);
    ASSERT_TRUE(head.has_value());
    EXPECT_TRUE(head->grassetto && head->aCapo && head->bordo);
    EXPECT_EQ(head->rotazione, 90);
    // The fill is kept as one number in the order red, green, blue, just as the six hex digits are
    // written.
    EXPECT_EQ(head->sfondo, 0xD9E1F2);
    // E6 is in a row without a style, so the style of its column applies.
    const auto num = f.FormatoEffettivo(5, 4);
    ASSERT_TRUE(num.has_value());
    EXPECT_EQ(num->allineamento, FormatoCella::Destra);
    EXPECT_EQ(num->font, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(num->corsivo);
    // G6 has neither a row nor a column style. The font of the layout alone does not count as a
    // format here.
    EXPECT_FALSE(f.FormatoEffettivo(5, 6).has_value());
}

// A malformed layout says which line and why.
TEST(WorkbookLayout, MalformedLayoutsAreRefusedWithTheLine) {
    struct Caso {
        const char* testo;
        const char* errore;
    };
    // Most rows add one bad line to the smallest valid start, layout 1 and a sheet name. Where the
    // expected text ends at the colon only the line number is fixed and the wording is free;
    // errors about the text as a whole carry no line.
    const Caso casi[] = {
        {"", "empty"},
        {"# only a comment\n", "empty"},
        {"sheet \"A\"\n", "line 1: the first line must be \"layout 1\""},
        {"layout 2\nsheet A\n", "line 1:"},
        {"layout 1\n", "names no sheet"},
        {"layout 1\nsheet \"A:B\"\n", "line 2:"},
        {"layout 1\nsheet A B\n", "line 2:"},
        {"layout 1\nsheet A\nfont Arial\n", "line 3:"},
        {"layout 1\nsheet A\nfont Arial 0\n", "line 3:"},
        {"layout 1\nsheet A\ncolumn D-B width=3\n", "line 3:"},
        {"layout 1\nsheet A\ncolumn 3 width=3\n", "line 3:"},
        {"layout 1\nsheet A\ncolumn A width=300\n", "line 3:"},
        {"layout 1\nsheet A\ncolumn A width=x\n", "line 3:"},
        {"layout 1\nsheet A\ncolumn A style=none\n", "line 3: no style \"none\""},
        {"layout 1\nsheet A\nrow 0 height=3\n", "line 3:"},
        {"layout 1\nsheet A\nrow 2 height=500\n", "line 3:"},
        {"layout 1\nsheet A\nstyle s bold\nstyle s italic\n", "line 4: the style \"s\" is defined twice"},
        {"layout 1\nsheet A\nstyle s blink\n", "line 3:"},
        {"layout 1\nsheet A\nstyle s fill=GGGGGG\n", "line 3:"},
        {"layout 1\nsheet A\nstyle s rotate=100\n", "line 3:"},
        {"layout 1\nsheet A\nfreeze 3D\n", "line 3:"},
        {"layout 1\nsheet A\npage sideways\n", "line 3:"},
        {"layout 1\nsheet A\ntext A1\n", "line 3:"},
        {"layout 1\nsheet A\ntext A1 \"open\n", "line 3: a quoted text is not closed"},
        {"layout 1\nsheet A\nmerge A1:B2\n", "line 3: unknown word \"merge\""},
    };
    for (const Caso& c : casi) {
        WorkbookLayout l;
        l.foglio = QStringLiteral("untouched");
        QString errore;
        EXPECT_FALSE(WorkbookLayout::Analizza(QByteArray(c.testo), l, &errore)) << c.testo;
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.errore)))
            << c.testo << " -> " << errore.toStdString();
        EXPECT_EQ(l.foglio, QStringLiteral("untouched"));
    }
    QTemporaryDir tmp;
    WorkbookLayout l;
    QString errore;
    // Here the file itself is the problem, so the message speaks of reading and not of a line.
    EXPECT_FALSE(WorkbookLayout::Leggi(tmp.filePath(QStringLiteral("missing.layout")), l, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("cannot be read"))) << errore.toStdString();
}

// The shipped layouts read.
TEST(WorkbookLayout, ShippedLayoutsRead) {
    // The real template files go through the same parser, so a change to the layout words or
    // limits that no longer fits them fails here.
    for (const char* nome : {"inputDBase.layout", "inputTime.layout"}) {
        WorkbookLayout l;
        QString errore;
        EXPECT_TRUE(WorkbookLayout::Leggi(
            zantest::source(QStringLiteral("data/templates/excel/") + QLatin1String(nome)), l, &errore))
            << nome << ": " << errore.toStdString();
    }
}
