// The spreadsheet exports: the bill-of-materials grid copied as shown and the
// labour-time workbook, on fixture grids and priced demo units. The sheets
// are read back from the written .xlsx; their XML parts are held to golden
// files; both workbooks are opened by the office suite's converter.
#include "offer/OfferExcel.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/PriceDumpFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// One sheet of a written workbook: cell name -> (value, kind: "s" text,
// "b" boolean, "" number), the row heights and the hidden columns.
struct Foglio {
    // The map is sorted by cell name, so a walk over it visits the cells in text order; the
    // summary test relies on that when it lists the changed cells as J, Y, Z.
    std::map<QString, std::pair<QString, QString>> celle;
    // A row gets an entry just when its element carries an "ht" attribute, so a missing key means
    // the row was written without a height of its own.
    std::map<int, QString> altezze;
    QSet<int> nascoste; // 1-based
    // An absent cell and an empty one both give an empty string here; tipo() is the method that
    // tells them apart.
    QString testo(const QString& c) const {
        const auto it = celle.find(c);
        return it == celle.end() ? QString() : it->second.first;
    }
    // "-" stands for a cell that is not in the sheet, since the empty string already means a
    // number.
    QString tipo(const QString& c) const {
        const auto it = celle.find(c);
        return it == celle.end() ? QStringLiteral("-") : it->second.second;
    }
};

// The shared strings are read before the sheet, because a text cell holds just an index into that
// table. The number is the 1-based one in the archive's part name, so 1 reads sheet1.xml.
Foglio LeggiFoglio(const QString& archivio, int numero) {
    QStringList condivisi;
    {
        // One list entry is made per "t" element, so the indices agree with the table as long as
        // each shared string consists of a single "t".
        QXmlStreamReader x(zipMember(archivio, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
                condivisi << x.readElementText();
    }
    Foglio f;
    QXmlStreamReader x(zipMember(archivio, QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero)));
    QString cella, tipo;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = x.attributes();
        // A "col" element covers a range of columns, both ends included; min 5 and max 5 marks
        // column E alone.
        if (x.name() == QLatin1String("col") && a.value(QLatin1String("hidden")) == QLatin1String("1")) {
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt();
                 ++c)
                f.nascoste.insert(c);
        } else if (x.name() == QLatin1String("row") && a.hasAttribute(QLatin1String("ht"))) {
            // The height stays the text found in the file, so the tests compare the written form
            // ("35") and not a parsed number.
            f.altezze[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toString();
        } else if (x.name() == QLatin1String("c")) {
            // Name and kind are remembered here because the value comes later, as a "v" element
            // inside the cell. A cell without a "v" never gets into celle and so counts as absent.
            cella = a.value(QLatin1String("r")).toString();
            tipo = a.value(QLatin1String("t")).toString();
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            // value() gives an empty string for an index outside the table, where operator[] would
            // assert, so a bad index shows up as a failed comparison in the test.
            f.celle[cella] = {tipo == QLatin1String("s") ? condivisi.value(v.toInt()) : v, tipo};
        }
    }
    return f;
}

// Letters count from 1 with no zero digit, hence the ++c at the start and the c - 1 in each step.
// For column 29: c is 30, 29 % 26 = 3 gives D, then c = 29 / 26 = 1 gives A, so the result is
// "AD". Column 25 gives "Z" and stops after one step.
QString Col(int c) { // 0-based column -> letters
    QString s;
    for (++c; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// The profile values of the exports: the Excel folder and the user.
class ImpostazioniExcel : public CImpostazioniFisse {
public:
    ImpostazioniExcel(QString dati, QString excel, QString utente)
        : CImpostazioniFisse(std::move(dati)), excel_(std::move(excel)), utente_(std::move(utente)) {}
    QString UserName() const override { return utente_; }
    // Just the ExcelPath entry is answered here, in whatever case it is asked for; other entries
    // keep the base class's folders.
    QString Cartella(const QString& e, const QString& d) const override {
        if (e.compare(QLatin1String("ExcelPath"), Qt::CaseInsensitive) == 0) return excel_;
        return CImpostazioniFisse::Cartella(e, d);
    }

private:
    QString excel_, utente_;
};

// The staged catalogue and English texts, the program folder the staged
// one, the Excel folder a temporary one written with Windows separators.
class OfferExcel : public PriceDumpFixture<::testing::Test> {
protected:
    // The program folder is a global, so its old value is kept before the staged one replaces it.
    // Tests may point it elsewhere during their run, as TearDown puts the old value back.
    void SetUp() override {
        ApriAmbiente(1);
        programma_ = theCartellaProgramma();
        theCartellaProgramma() = stage(QString());
        excel_ = dir_.filePath(QStringLiteral("EXCEL"));
    }
    // The global is restored before the base class takes its own environment down.
    void TearDown() override {
        theCartellaProgramma() = programma_;
        PriceDumpFixture::TearDown();
    }
    std::unique_ptr<COffer> Offerta() {
        // The folder goes in with backslashes and a trailing one, while excel_ holds the same
        // folder with forward slashes. The path comparisons in the tests therefore also check that
        // the export converts the separators. User, year and number come back in the proposed name
        // "TIMES_mrossi2026-17".
        auto o = std::make_unique<COffer>(std::make_shared<ImpostazioniExcel>(
            dir_.path(), dir_.path() + QStringLiteral("\\EXCEL\\"), QStringLiteral("mrossi")));
        o->ANNO = 2026;
        o->PROGR = 17;
        return o;
    }
    QString InExcel(const QString& nome) const { return QDir(excel_).filePath(nome); }
    // Hidden entries and subfolders are listed too, so a leftover temporary file would make the
    // comparisons fail as well.
    QStringList FileExcel() const {
        return QDir(excel_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

public:
    // The stacked unit of the largest size, whose split gives a module in
    // two parts, with a technical compartment at its end.
    void UnitaDivisaConVano(COffer& o) {
        QString why;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(o, 3, &why)) << why.toStdString();
        // The compartment is set up before the pricing, since the module list checked below is
        // read after it.
        o.VanoTecnico = 2;
        o.ESECVANOTECNICO = 0;
        o.latoattacchi = 1;
        Prezza(o);
        std::vector<int> tipi;
        for (const infoPannelliSezione& m : o.Moduli)
            tipi.push_back(m.TipoModulo);
        // Type 0 opens a new module letter and 1 is the second part of the module before it, so
        // these five entries are A, B 1, B 2, C and D. The expected names and sheet numbers in the
        // tests rest on this exact list, so a change in the demo unit stops here first.
        ASSERT_EQ(tipi, (std::vector<int>{0, 0, 1, 0, 0}));
        ASSERT_EQ(o.NumModuliVanoTecnico, 1);
    }
    void UnitaSemplice(COffer& o) {
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, int(demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
        Prezza(o);
    }
    void Prezza(COffer& o) {
        // The clock is fixed for the duration of this helper, so the price does not depend on the
        // day the test runs.
        ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        // The structure's components are loaded before the price is asked for. A failed ASSERT
        // leaves just this helper, not the test that called it; HasFatalFailure() tells the
        // caller.
        ASSERT_TRUE(o.LoadComponentiStruttura());
        o.GetPrice(true, {}, true);
        ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    }

protected:
    // A grid of 30 columns (beyond Z) with a hidden one, caption rows and
    // values of each kind.
    static CGridModel Griglia() {
        // The rows end up in the sheet as header 1, caption 2, item 3 and caption 4. Indices 26 to
        // 29 become columns AA to AD, and the hidden index 4 becomes column E.
        CGridModel g;
        for (int c = 0; c < 30; ++c)
            g.AddColonna(QStringLiteral("Col %1").arg(c), c != 4);
        g.AddDidascalia(QStringLiteral("Module A"));
        std::vector<QVariant> v;
        // The default value is 1.5 times the index, so each numeric column has its own value and a
        // shifted column would be noticed: index 29 gives 43.5 in AD3.
        for (int c = 0; c < 30; ++c)
            v.push_back(c == 1 ? QVariant(QStringLiteral("AB-12")) : QVariant(c * 1.5));
        v[2] = QVariant(7);
        v[3] = QVariant(true);
        v[5] = QVariant(QStringLiteral("0012")); // a text that looks like a number stays text
        v[6] = QVariant();                       // no item
        g.AddRiga(v);
        g.AddDidascalia(QStringLiteral("Module B"));
        return g;
    }

    // Messages pile up over the exports of a test, so a test that counts them after earlier
    // exports calls clear() first.
    ScopedRecordingNotifier note_;
    QString programma_, excel_;
};

} // namespace

// The module names of the summary rows and the module sheets.
TEST(OfferExcelNames, ModuleNames) {
    struct Caso {
        std::vector<int> tipi;
        // How many entries, counted from the end, belong to the technical compartment: 2 out of
        // {0, 0, 0} marks B and C with VTEC. The mark appears in the summary name but not in the
        // sheet name.
        int vano;
        // The sheet names carry the part number without the "/2" of the summary, as a slash is not
        // allowed in a sheet name.
        QStringList riepilogo, fogli;
    };
    const Caso casi[] = {
        {{0, 0, 1, 0},
         0,
         {"Module A", "Module B 1/2", "Module B 2/2", "Module C"},
         {"Module A", "Module B 1", "Module B 2", "Module C"}},
        {{0, 0, 1, 0, 0},
         1,
         {"Module A", "Module B 1/2", "Module B 2/2", "Module C", "Module D VTEC"},
         {"Module A", "Module B 1", "Module B 2", "Module C", "Module D"}},
        {{0, 0, 0}, 2, {"Module A", "Module B VTEC", "Module C VTEC"}, {"Module A", "Module B", "Module C"}},
        {{0, 1, 2, 3},
         0,
         {"Module A 1/4", "Module A 2/4", "Module A 3/4", "Module A 4/4"},
         {"Module A 1", "Module A 2", "Module A 3", "Module A 4"}},
        {{0, 1, 0},
         1,
         {"Module A 1/2", "Module A 2/2", "Module B VTEC"},
         {"Module A 1", "Module A 2", "Module B"}},
        {{}, 0, {}, {}},
    };
    for (const Caso& c : casi) {
        const auto nomi = NomiModuliTempi(c.tipi, c.vano, QStringLiteral("Module"));
        QStringList r, f;
        for (const auto& n : nomi) {
            r << n.riepilogo;
            f << n.foglio;
        }
        EXPECT_EQ(r, c.riepilogo);
        EXPECT_EQ(f, c.fogli);
    }
}

// The grid as shown: the header from column B (A1 the template's), hidden
// columns 0 wide and empty, caption rows in A at height 35, values keeping
// their kind, columns beyond Z; silent into the Excel folder.
TEST_F(OfferExcel, BillOfMaterialsCopiesTheGridAsShown) {
    auto o = Offerta();
    const CGridModel g = Griglia();
    // The offer keeps a pointer to the grid, so the grid must live until the export is done.
    o->GrigliaDistintaBase = &g;
    // The base name is cleaned for the file system: the slash becomes a hyphen and the colon is
    // dropped, so "P12/3:4" gives "P12-34".
    const QString path = o->ExportDistintaBaseExcel(true, QStringLiteral("P12/3:4"));
    EXPECT_EQ(path, InExcel(QStringLiteral("P12-34_BOM.xlsx")));
    ASSERT_EQ(note_->messages().size(), 1u) << note_->texts().join(u'|').toStdString();
    EXPECT_EQ(note_->messages()[0].text, QStringLiteral("Export completed!"));
    EXPECT_EQ(note_->messages()[0].title, QStringLiteral("Export"));
    EXPECT_EQ(FileExcel(), QStringList{QStringLiteral("P12-34_BOM.xlsx")});
    const Foglio f = LeggiFoglio(path, 1);
    EXPECT_EQ(f.testo(QStringLiteral("A1")), QStringLiteral("Pos."));
    for (int c = 1; c < 30; ++c)
        EXPECT_EQ(f.testo(Col(c) + QLatin1Char('1')), QStringLiteral("Col %1").arg(c)) << c;
    EXPECT_EQ(f.altezze.at(1), QStringLiteral("35"));
    // The grid counts its columns from 0 and the sheet from 1, so the grid's hidden column 4 is 5
    // here.
    EXPECT_EQ(f.nascoste, QSet<int>{5});
    // Caption rows: column A only, height 35.
    EXPECT_EQ(f.testo(QStringLiteral("A2")), QStringLiteral("Module A"));
    EXPECT_EQ(f.altezze.at(2), QStringLiteral("35"));
    EXPECT_EQ(f.testo(QStringLiteral("A4")), QStringLiteral("Module B"));
    // The kind is checked and not the text, because an empty text cell would pass a test on the
    // text; "-" proves that no value was written beside the caption.
    for (int c = 1; c < 30; ++c) {
        EXPECT_EQ(f.tipo(Col(c) + QLatin1Char('2')), QStringLiteral("-")) << c;
        EXPECT_EQ(f.tipo(Col(c) + QLatin1Char('4')), QStringLiteral("-")) << c;
    }
    EXPECT_FALSE(f.altezze.count(3));
    // The item row.
    EXPECT_EQ(f.celle.at(QStringLiteral("A3")), std::make_pair(QStringLiteral("0"), QString()));
    EXPECT_EQ(f.celle.at(QStringLiteral("B3")), std::make_pair(QStringLiteral("AB-12"), QStringLiteral("s")));
    EXPECT_EQ(f.celle.at(QStringLiteral("C3")), std::make_pair(QStringLiteral("7"), QString()));
    // A boolean keeps its own kind and is stored as 1, which tells it from the number 1 with its
    // empty kind.
    EXPECT_EQ(f.celle.at(QStringLiteral("D3")), std::make_pair(QStringLiteral("1"), QStringLiteral("b")));
    EXPECT_EQ(f.tipo(QStringLiteral("E3")), QStringLiteral("-")); // hidden column
    EXPECT_EQ(f.celle.at(QStringLiteral("F3")), std::make_pair(QStringLiteral("0012"), QStringLiteral("s")));
    EXPECT_EQ(f.tipo(QStringLiteral("G3")), QStringLiteral("-")); // no item
    EXPECT_EQ(f.celle.at(QStringLiteral("AD3")), std::make_pair(QStringLiteral("43.5"), QString()));
}

// The names: silent the base and the suffix in the Excel folder; with the
// chooser the proposed name ("_BOM", "TIMES_" with user, year and number),
// the chosen folder and the chosen name cleaned; a cancel writes nothing and
// says nothing.
TEST_F(OfferExcel, NamesInSilentAndChooserMode) {
    auto o = Offerta();
    const CGridModel g = Griglia();
    o->GrigliaDistintaBase = &g;
    // Two default modules are enough for a labour-time workbook here, as this test looks at names
    // and not at contents; no pricing is needed.
    o->Moduli.resize(2);
    EXPECT_EQ(o->ExportTempiExcel(true, QStringLiteral("P12")), InExcel(QStringLiteral("P12_TIMES.xlsx")));
    {
        // With no scripted answer the chooser accepts the proposed path, which is why the next two
        // exports return exactly the names they propose.
        ScopedSaveFileChooser chooser;
        EXPECT_EQ(o->ExportDistintaBaseExcel(false, QString()), InExcel(QStringLiteral("_BOM.xlsx")));
        // In chooser mode the base name passed in is not used for the times; the name is built
        // from user, year and number.
        EXPECT_EQ(o->ExportTempiExcel(false, QStringLiteral("ignored")),
                  InExcel(QStringLiteral("TIMES_mrossi2026-17.xlsx")));
        ASSERT_EQ(chooser.requests().size(), 2u);
        for (const SaveFileRequest& r : chooser.requests()) {
            EXPECT_EQ(r.defaultExtension, QStringLiteral("xlsx"));
            EXPECT_TRUE(r.filter.startsWith(QStringLiteral("Excel Files (*.xlsx)")));
            EXPECT_TRUE(r.confirmOverwrite);
        }
        EXPECT_EQ(chooser.requests()[0].proposedPath, InExcel(QStringLiteral("_BOM.xlsx")));
        EXPECT_EQ(chooser.requests()[1].proposedPath, InExcel(QStringLiteral("TIMES_mrossi2026-17.xlsx")));
        const QString altra = dir_.filePath(QStringLiteral("altrove"));
        // The folder chosen does not exist yet and the name holds characters a file name may not
        // have. The export makes the folder and drops the colon and the question mark, leaving
        // "mybom.xlsx".
        chooser.scriptAnswer(altra + QStringLiteral("/my:bom?.xlsx"));
        EXPECT_EQ(o->ExportDistintaBaseExcel(false, QString()), altra + QStringLiteral("/mybom.xlsx"));
        EXPECT_TRUE(QFile::exists(altra + QStringLiteral("/mybom.xlsx")));
        // The earlier exports left their completion messages; without this the check that a cancel
        // says nothing would fail.
        note_->clear();
        // An answer of nullopt is a cancelled dialog. It serves one request, so the second export
        // gets its own.
        chooser.scriptAnswer(std::nullopt);
        EXPECT_TRUE(o->ExportDistintaBaseExcel(false, QStringLiteral("X")).isEmpty());
        chooser.scriptAnswer(std::nullopt);
        EXPECT_TRUE(o->ExportTempiExcel(false, QStringLiteral("X")).isEmpty());
        EXPECT_TRUE(note_->messages().empty()) << note_->texts().join(u'|').toStdString();
    }
    const QStringList scritti = FileExcel();
    // Compared as sets, so the order of the listing does not matter. The file saved under
    // "altrove" must not appear here, nor anything from the two cancelled exports.
    EXPECT_EQ(QSet<QString>(scritti.begin(), scritti.end()),
              (QSet<QString>{QStringLiteral("P12_TIMES.xlsx"), QStringLiteral("TIMES_mrossi2026-17.xlsx"),
                             QStringLiteral("_BOM.xlsx")}));
}

// What stops an export: a message through the notifier and no file (and
// never a completion message).
TEST_F(OfferExcel, FailuresSayWhyAndWriteNothing) {
    QTemporaryDir rotto;
    ASSERT_TRUE(QDir().mkpath(rotto.filePath(QStringLiteral("EXCEL"))));
    QFile l(rotto.filePath(QStringLiteral("EXCEL/inputDBase.layout")));
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    // The layout is broken by its width, which is a word where a number belongs. The file sits in
    // the EXCEL folder below the program folder, where the export looks for its template.
    l.write("layout 1\nsheet \"Distinta\"\ncolumn A width=wide\n");
    l.close();
    // An existing program folder with nothing in it, for the case where the template is missing.
    QTemporaryDir vuoto;
    struct Caso {
        const char* nome;
        // Each case breaks one thing: the offer's grid, the global program folder, the Excel
        // folder or the chooser's answer.
        std::function<void(COffer&, ScopedSaveFileChooser&)> prepara;
        QString testo; // the message starts so
        MsgIcon icona;
    };
    const CGridModel g = Griglia();
    const QString errore = QStringLiteral("Export failed!\nError: ");
    const Caso casi[] = {
        {"no grid", [](COffer& o, ScopedSaveFileChooser&) { o.GrigliaDistintaBase = nullptr; },
         QStringLiteral("Export failed!"), MsgIcon::None},
        {"no template", [&](COffer&, ScopedSaveFileChooser&) { theCartellaProgramma() = vuoto.path(); },
         errore + QStringLiteral("the template layout"), MsgIcon::Error},
        {"no program folder", [&](COffer&, ScopedSaveFileChooser&) { theCartellaProgramma().clear(); },
         errore + QStringLiteral("the program folder is not known"), MsgIcon::Error},
        {"malformed template",
         [&](COffer&, ScopedSaveFileChooser&) { theCartellaProgramma() = rotto.path(); },
         errore + QStringLiteral("the template layout"), MsgIcon::Error},
        {"folder is a file",
         [&](COffer&, ScopedSaveFileChooser&) {
             // Opening the file for writing creates it, so a plain file now stands where the
             // export needs its folder.
             QFile f(excel_);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         errore, MsgIcon::Error},
        {"name leaves the folder",
         [&](COffer&, ScopedSaveFileChooser& c) { c.scriptAnswer(dir_.filePath(QStringLiteral("x/.."))); },
         errore + QStringLiteral("the file name \"..\""), MsgIcon::Error},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Earlier cases have emptied or redirected this global, so it is set anew before prepara
        // may change it again. Otherwise one case's fault would carry over into the next.
        theCartellaProgramma() = stage(QString());
        auto o = Offerta();
        o->GrigliaDistintaBase = &g;
        ScopedSaveFileChooser chooser;
        c.prepara(*o, chooser);
        note_->clear();
        // The chooser is needed just for the case whose bad name comes from the dialog; the others
        // export silently. The name is wrapped in std::string because comparing two char pointers
        // would compare addresses.
        const bool dialogo = !chooser.requests().empty() || std::string(c.nome) == "name leaves the folder";
        EXPECT_TRUE(o->ExportDistintaBaseExcel(!dialogo, QStringLiteral("P1")).isEmpty());
        // Exactly one message also rules out a completion message after the error.
        ASSERT_EQ(note_->messages().size(), 1u) << note_->texts().join(u'|').toStdString();
        const Message m = note_->messages()[0];
        EXPECT_TRUE(m.text.startsWith(c.testo)) << m.text.toStdString();
        EXPECT_EQ(m.icon, c.icona);
        // The missing grid is the one case reported without an icon, and its message has no title
        // either.
        EXPECT_EQ(m.title, c.icona == MsgIcon::Error ? QStringLiteral("Error") : QString());
        EXPECT_FALSE(QFileInfo(InExcel(QStringLiteral("P1_BOM.xlsx"))).exists());
        // The plain file of the "folder is a file" case has to go, or the next case would fail on
        // it and not on its own fault.
        if (QFileInfo(excel_).isFile()) QFile::remove(excel_);
        QDir(excel_).removeRecursively();
    }
    // A name of ".." below "x" would lead back to the temporary folder itself, so that level is
    // searched for stray workbooks too.
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty());
}

// Module letters beyond Z would make a sheet name the office programs
// refuse: the clash is reported and nothing written.
TEST_F(OfferExcel, ASheetNameClashIsReported) {
    auto o = Offerta();
    // The 26 letters A to Z cover 26 modules; the character after Z is "[", so module 27 would be
    // named "Module [", and a sheet name may not hold a bracket.
    o->Moduli.resize(27);
    EXPECT_TRUE(o->ExportTempiExcel(true, QStringLiteral("P1")).isEmpty());
    ASSERT_EQ(note_->messages().size(), 1u);
    EXPECT_TRUE(note_->messages()[0].text.contains(QStringLiteral("Module [")))
        << note_->texts()[0].toStdString();
    EXPECT_TRUE(FileExcel().isEmpty());
}

// The summary sheet of a unit with a split module and a technical
// compartment: the blocks where they belong, the names, the rates, the
// sums; a section without labour rows shows "0" in every centre; the
// controls time shows only in the third block's totals, in column J.
TEST_F(OfferExcel, LabourTimesSummaryAndModuleSheets) {
    auto o = Offerta();
    UnitaDivisaConVano(*o);
    // N counts both parts of the split module, so it is 5 here. The summary's rows move with N and
    // S, and the row numbers below are written in terms of them.
    const int N = int(o->Moduli.size()), S = o->GetNumSezioni();
    // The first section without labour rows.
    CBaseSect* vuota = o->GetSezione(0);
    // The three lists are emptied together, so that no labour row of this section is left from any
    // of them.
    vuota->Tempi.clear();
    vuota->TempiOpzioni.clear();
    vuota->Accessori.clear();
    // The same offer is exported twice with nothing changed but the controls time, so any
    // difference between the two summaries comes from that time.
    o->OreRegolazione = 0;
    const QString senza = o->ExportTempiExcel(true, QStringLiteral("A"));
    o->OreRegolazione = 1.5; // hours: 90 minutes of cost centre 7
    const QString con = o->ExportTempiExcel(true, QStringLiteral("B"));
    ASSERT_FALSE(senza.isEmpty());
    ASSERT_FALSE(con.isEmpty());
    const QByteArray wb = zipMember(con, QStringLiteral("xl/workbook.xml"));
    const QStringList fogli = {"Module A", "Module B 1", "Module B 2", "Module C", "Module D", "Riepilogo"};
    int da = 0;
    for (const QString& n : fogli) {
        // Searching for the quoted attribute keeps "Module B 1" from matching a longer name. Each
        // position must lie beyond the last one, which checks the order of the sheets; a missing
        // name gives -1 and fails as well.
        const int i = int(wb.indexOf(QStringLiteral("name=\"%1\"").arg(n).toUtf8()));
        EXPECT_GT(i, da) << n.toStdString();
        da = i;
    }
    // The summary follows the N module sheets, so its number is N + 1.
    const Foglio r = LeggiFoglio(con, N + 1);
    const Foglio r0 = LeggiFoglio(senza, N + 1);
    // Builds a cell name from a 0-based column and a 1-based row: c(25, 33) is "Z33". The twenty
    // production phases take columns 3 to 22, D to W, and the sums X, Y and Z are 23 to 25.
    auto c = [](int col, int riga) -> QString { return Col(col) + QString::number(riga); };
    EXPECT_EQ(r.testo(QStringLiteral("D2")), QStringLiteral("Production phase 1"));
    EXPECT_EQ(r.testo(QStringLiteral("W2")), QStringLiteral("Production phase 20"));
    EXPECT_EQ(r.testo(QStringLiteral("Z2")), QStringLiteral("Total"));
    EXPECT_EQ(r.testo(QStringLiteral("B4")), QStringLiteral("Structure"));
    EXPECT_EQ(r.testo(QStringLiteral("C4")), QStringLiteral("Hourly cost"));
    EXPECT_EQ(r.testo(QStringLiteral("D4")), QStringLiteral("38"));
    EXPECT_EQ(r.testo(QStringLiteral("W4")), QStringLiteral("0"));
    EXPECT_EQ(r.testo(QStringLiteral("C5")), QStringLiteral("Frame profiles"));
    EXPECT_EQ(r.testo(QStringLiteral("C16")), QStringLiteral("Packing"));
    EXPECT_EQ(r.testo(QStringLiteral("C17")), QStringLiteral("Total minutes"));
    EXPECT_EQ(r.testo(QStringLiteral("C18")), QStringLiteral("Total cost"));
    EXPECT_EQ(r.testo(QStringLiteral("B21")), QStringLiteral("Times per module"));
    const QStringList moduli = {"Module A", "Module B 1/2", "Module B 2/2", "Module C", "Module D VTEC"};
    // Both parts of a split module have a row of their own, so with N = 5 the names fill rows 22
    // to 26 and the total stands in row 27.
    for (int j = 0; j < N; ++j)
        EXPECT_EQ(r.testo(c(2, 22 + j)), moduli[j]);
    EXPECT_EQ(r.testo(c(2, 22 + N)), QStringLiteral("Total minutes"));
    EXPECT_EQ(r.testo(c(1, 26 + N)), QStringLiteral("Labour times (minutes)"));
    EXPECT_EQ(r.testo(c(2, 27 + N)), QStringLiteral("Structure"));
    // The third block lists the structure first and then the sections. With N = 5 the structure is
    // in row 32, the first section in row 33 and the totals follow after S sections.
    EXPECT_EQ(r.testo(c(2, 28 + N)), vuota->GetNomeSezione(0));
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(r.testo(c(3 + k, 28 + N)), QStringLiteral("0")) << k;
    EXPECT_EQ(r.testo(c(25, 28 + N)), QStringLiteral("0"));
    EXPECT_EQ(r.testo(c(2, 28 + N + S)), QStringLiteral("Total minutes"));
    // Every cell is a text, and each row's Z is X + Y.
    for (const auto& [nome, v] : r.celle)
        EXPECT_EQ(v.second, QStringLiteral("s")) << nome.toStdString();
    for (int riga = 5; riga <= 29 + N + S; ++riga) {
        // Captions and blank rows have nothing in Z and are skipped. The cells hold text, so the
        // numbers are converted back and compared with a small tolerance.
        if (r.testo(c(25, riga)).isEmpty()) continue;
        EXPECT_NEAR(r.testo(c(23, riga)).toDouble() + r.testo(c(24, riga)).toDouble(),
                    r.testo(c(25, riga)).toDouble(), 0.011)
            << riga;
    }
    // The controls time: only the third block's totals change, in J and in
    // the sums Y and Z.
    QStringList cambiate;
    // A cell missing from the first export reads as empty and so counts as changed too.
    for (const auto& [nome, v] : r.celle)
        if (r0.testo(nome) != v.first) cambiate << nome;
    // The third block's last two rows: total minutes, and total cost right below it.
    const QString tm = QString::number(28 + N + S), tc = QString::number(29 + N + S);
    // Centre 1 is in column D, so centre 7 is in J. The list is in the map's order, which puts the
    // minutes row before the cost row within each column.
    EXPECT_EQ(cambiate, (QStringList{"J" + tm, "J" + tc, "Y" + tm, "Y" + tc, "Z" + tm, "Z" + tc}));
    EXPECT_NEAR(r.testo("J" + tm).toDouble() - r0.testo("J" + tm).toDouble(), 90, 0.011);
    // The centre's rate is per hour, so the 90 minutes are divided by 60: the cost grows by 1.5
    // times the rate.
    EXPECT_NEAR(r.testo("J" + tc).toDouble() - r0.testo("J" + tc).toDouble(),
                90 * theCatalogoSezioni().GetCostoCentro(7) / 60, 0.011);

    // A module sheet: its own minutes, its sections (first part of a split
    // only) and its totals.
    const Foglio a = LeggiFoglio(con, 1);
    EXPECT_EQ(a.testo(QStringLiteral("C4")), QStringLiteral("Hourly cost"));
    EXPECT_EQ(a.testo(QStringLiteral("B5")), QStringLiteral("Times per module"));
    EXPECT_EQ(a.testo(QStringLiteral("C5")), QStringLiteral("Structure"));
    // Row 5 holds the structure, so the sections start in row 6. After the loop riga is the row
    // right below the last section, where the totals begin.
    int riga = 6;
    for (const CBaseSect* s : o->Moduli[0].Sezioni) {
        EXPECT_EQ(a.testo(c(1, riga)), s->GetNomeSezione(0));
        EXPECT_EQ(a.testo(c(2, riga)), QStringLiteral("Section"));
        ++riga;
    }
    EXPECT_EQ(a.testo(c(2, riga)), QStringLiteral("Total minutes"));
    EXPECT_FALSE(a.testo(c(2, riga + 1)).isEmpty());
    const Foglio b2 = LeggiFoglio(con, 3); // the second part of module B
    // The second part lists no sections, so its totals come right after the structure row and the
    // sum in Z6 equals Z5.
    EXPECT_EQ(b2.testo(QStringLiteral("C6")), QStringLiteral("Total minutes"));
    EXPECT_EQ(b2.testo(QStringLiteral("Z6")), b2.testo(QStringLiteral("Z5")));
}

// The XML parts of both workbooks of two demo units, byte for byte.
TEST_F(OfferExcel, WorkbooksMatchGolden) {
    struct Caso {
        const char* nome;
        // The builders are public members of the fixture for the sake of this pointer: a TEST_F
        // body belongs to a derived class, which may not take the address of a protected member
        // through the base's name.
        void (OfferExcel::*costruisci)(COffer&);
    };
    const Caso casi[] = {{"single_deck", &OfferExcel::UnitaSemplice},
                         {"split_compartment", &OfferExcel::UnitaDivisaConVano}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto o = Offerta();
        (this->*k.costruisci)(*o);
        // A failed ASSERT inside the builder returns just from the builder, so the test has to
        // stop itself before it exports a half-built unit.
        if (HasFatalFailure()) return;
        const CGridModel g = DemoGrigliaDistintaBase(*o);
        o->GrigliaDistintaBase = &g;
        const QString bom = o->ExportDistintaBaseExcel(true, QString::fromLatin1(k.nome));
        const QString tempi = o->ExportTempiExcel(true, QString::fromLatin1(k.nome));
        ASSERT_FALSE(bom.isEmpty());
        ASSERT_FALSE(tempi.isEmpty());
        const QString base = QStringLiteral("tests/offer/golden/excel_%1_").arg(QLatin1String(k.nome));
        // The part's name after its last slash ends the golden file's name, for example
        // "excel_single_deck_bom_sheet1.xml".
        for (const char* p : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml"})
            EXPECT_TRUE(
                matchesGolden(zipMember(bom, QLatin1String(p)),
                              base + QStringLiteral("bom_") + QString::fromLatin1(p).section(u'/', -1)));
        EXPECT_TRUE(matchesGolden(zipMember(tempi, QStringLiteral("xl/sharedStrings.xml")),
                                  base + QStringLiteral("times_sharedStrings.xml")));
        EXPECT_TRUE(matchesGolden(zipMember(tempi, QStringLiteral("xl/workbook.xml")),
                                  base + QStringLiteral("times_workbook.xml")));
        // One sheet per module entry plus the summary: a unit with 5 entries has sheets 1 to 6.
        for (int n = 1; n <= int(o->Moduli.size()) + 1; ++n)
            EXPECT_TRUE(matchesGolden(zipMember(tempi, QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)),
                                      base + QStringLiteral("times_sheet%1.xml").arg(n)));
    }
}

// Both workbooks opened by the office suite's converter as a user's office
// program would: the PDF holds the texts. ZAN_EXCEL_PDF_DIR keeps the PDFs.
TEST_F(OfferExcel, TheOfficeSuiteOpensBothWorkbooks) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "soffice or pdftotext is not installed";
    auto o = Offerta();
    UnitaDivisaConVano(*o);
    const CGridModel g = DemoGrigliaDistintaBase(*o);
    o->GrigliaDistintaBase = &g;
    const QString bom = o->ExportDistintaBaseExcel(true, QStringLiteral("demo"));
    const QString tempi = o->ExportTempiExcel(true, QStringLiteral("demo"));
    const QString keep = qEnvironmentVariable("ZAN_EXCEL_PDF_DIR");
    const QString out = keep.isEmpty() ? dir_.filePath(QStringLiteral("pdf")) : keep;
    QDir().mkpath(out);
    QProcess p;
    // The converter gets a user profile of its own in the temporary folder, so it neither touches
    // the user's settings nor hands the job to an office instance that is already running.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir_.filePath(QStringLiteral("lo")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), out, bom, tempi});
    ASSERT_TRUE(p.waitForFinished(180000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The final "-" sends the text to standard output, from where it is read. A run that fails or
    // times out gives little or no text, and the searches below then fail.
    auto testo = [&](const QString& pdf) {
        QProcess t;
        t.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        t.waitForFinished(60000);
        return QString::fromUtf8(t.readAllStandardOutput());
    };
    const QString b = testo(QDir(out).filePath(QStringLiteral("demo_BOM.pdf")));
    for (const QString& t :
         {QStringLiteral("Pos."), QStringLiteral("Description"), QStringLiteral("Module A"),
          QStringLiteral("Module B 1/2"), QStringLiteral("Weight [kg]")})
        EXPECT_TRUE(b.contains(t)) << t.toStdString() << "\n" << b.toStdString();
    // Spreadsheet programs show "###" for a number that does not fit its column, so its absence
    // means the columns are wide enough.
    EXPECT_FALSE(b.contains(QStringLiteral("###")));
    EXPECT_FALSE(b.contains(QStringLiteral("Key"))); // the hidden column
    const QString t = testo(QDir(out).filePath(QStringLiteral("demo_TIMES.pdf")));
    for (const QString& s :
         {QStringLiteral("Times per module"), QStringLiteral("Module B 2/2"), QStringLiteral("Module D VTEC"),
          QStringLiteral("Total minutes"), QStringLiteral("Frame profiles"), QStringLiteral("Hourly cost"),
          o->GetSezione(1)->GetNomeSezione(0)})
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("###")));
}
