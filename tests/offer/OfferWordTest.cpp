// The offer's word-processing document: names and folders, the substitution
// rows, the general part's placeholders, the run on fixture documents
// (cancel, bad input) and on the shipped documents for the demo unit and
// the demo offer (golden files).
#include "offer/OfferWord.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/office/WordDocument.h"
#include "platform/ui/Clock.h"
#include "platform/ui/WaitProgress.h"
#include "platform/zip/Zip.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zan;

namespace {

// Profile values of the Path and Options sections for one test.
class Impostazioni : public IImpostazioniOfferta {
public:
    // Entries set by a test, keyed by the profile's entry name. The offers share this object
    // through a pointer, so a test can change a folder between two runs; removing an entry brings
    // back the caller's default.
    QMap<QString, QString> path;
    // First part of every document name the run tests expect: "demo" with year 2026 and number 7
    // begins "demo2026-7".
    QString utente = QStringLiteral("demo");
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return utente; }
    int Version() const override { return 1; }
    QString Release() const override { return {}; }
    QString ExportPath() const override { return {}; }
    QString ExportPathJov() const override { return {}; }
    QString Cartella(const QString& entry, const QString& predefinito) const override {
        return path.value(entry, predefinito);
    }
};

// A small .docx: one paragraph per text, the header's text when given.
QByteArray Docx(const QStringList& paragrafi, const QString& intestazione = {}) {
    // Both prefixes go on the root of the document and of the header part. Without the r prefix
    // the r:id of the header reference would not be well-formed XML.
    const QString w =
        QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
    QString body;
    // The text goes into the XML unescaped, so a fixture text must not hold characters such as &
    // or <. The preserve attribute keeps blanks at the ends of a text.
    for (const QString& p : paragrafi)
        body += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>").arg(p);
    // The section properties must be the last child of the body. The header reference in them
    // carries only the id rIdH, which the relationships part below resolves to header1.xml.
    QString sect = QStringLiteral("<w:sectPr>");
    if (!intestazione.isEmpty())
        sect += QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdH\"/>");
    sect += QStringLiteral("</w:sectPr>");
    std::vector<ZipEntry> e;
    // The header's content type is declared only when the header part is written; otherwise the
    // package would describe a part it does not hold.
    e.push_back(
        {QStringLiteral("[Content_Types].xml"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
                        "Extension=\"rels\" "
                        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
                        "Extension=\"xml\" ContentType=\"application/xml\"/><Override "
                        "PartName=\"/word/document.xml\" "
                        "ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>%1</Types>")
             .arg(intestazione.isEmpty()
                      ? QString()
                      : QStringLiteral("<Override PartName=\"/word/header1.xml\" "
                                       "ContentType=\"application/"
                                       "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"))
             .toUtf8()});
    e.push_back(
        {QStringLiteral("_rels/.rels"),
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                    "Id=\"rId1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                    "officeDocument\" Target=\"word/document.xml\"/></Relationships>")});
    // The three-argument arg() replaces all markers in one pass, so a percent sign with a digit
    // inside a paragraph is not taken for a marker. Chained calls would replace it.
    e.push_back(
        {QStringLiteral("word/document.xml"),
         QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document %1><w:body>%2%3</w:body></w:document>")
             .arg(w, body, sect)
             .toUtf8()});
    // The header part and the relationships part are added together: rIdH would lead nowhere
    // without the second, and the second would name an absent target without the first.
    if (!intestazione.isEmpty()) {
        e.push_back({QStringLiteral("word/header1.xml"),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr %1><w:p><w:r><w:t "
                                    "xml:space=\"preserve\">%2</w:t></w:r></w:p></w:hdr>")
                         .arg(w, intestazione)
                         .toUtf8()});
        e.push_back(
            {QStringLiteral("word/_rels/document.xml.rels"),
             QByteArray(
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                 "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                 "Id=\"rIdH\" "
                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
                 "Target=\"header1.xml\"/></Relationships>")});
    }
    QByteArray out;
    // A fixed time is passed instead of one read from the clock, so the fixture does not depend on
    // when the test runs.
    ZipArchiveBytes(e, &out, nullptr, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    return out;
}

// The tender-text rows of a fixture: IDSEZIONE, NOMEFILESTD, IDNOMEFILE,
// IDNOMEFILERIGHE, TIPOSOST, NUMERO, IDACC, IDVALACC, IDDESCR.
db::Recordset Righe(const std::vector<QVariantList>& righe) {
    // Each row must give its nine values in exactly this order, since they are matched to the
    // columns by position. An empty QVariant stands for a null column.
    return db::Recordset::fromRows({"IDSEZIONE", "NOMEFILESTD", "IDNOMEFILE", "IDNOMEFILERIGHE", "TIPOSOST",
                                    "NUMERO", "IDACC", "IDVALACC", "IDDESCR"},
                                   righe);
}

// The placeholders a document was given, in order.
class Registro : public CDocumentoCapitolato {
public:
    // Keeps order and repetitions, while the map below keeps only the last value of a key. Tests
    // of the sequence read this list, tests of a single placeholder read the map.
    QStringList sostituiti;
    QMap<int, QString> valori;
    int copie = 0, chiusure = 0;
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    void CopiaTutto() override { ++copie; }
    void ChiudiSenzaSalvare() override { ++chiusure; }
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        // Key 32 with an empty value is recorded as "[32]=", so a placeholder that was blanked can
        // be told from one that was never touched.
        sostituiti << QStringLiteral("[%1]=%2").arg(chiave).arg(valore);
        valori.insert(chiave, valore);
    }
};

// The texts of the print language, from the staged language database.
class TestiStampa : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the table is opened, because Open takes only the language's
        // name and has to find the archive by other means.
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    void TearDown() override {
        // The table, the archive folder and the product line are shared by the whole process. The
        // line goes back to 1 here because the folder test switches it to 2 and document names and
        // folders depend on it.
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        SetLineaProdotto(1);
    }
    // P gives the short text of an id and L its long text. The expected values come from the same
    // table the code under test reads, so a reworded text does not break these tests.
    static QString P(int id) { return thePrintTextTable.Text(id); }
    static QString L(int id) {
        QString t;
        return thePrintTextTable.GetLongText(id, t);
    }
};

// Matches brackets around one or more digits, such as [1] or [500]; brackets around anything else
// are ordinary text.
const QRegularExpression kSegnaposto(QStringLiteral("\\[\\d+\\]"));

} // namespace

// ---- names --------------------------------------------------------------------------

TEST(OfferWordNames, PositionLettersAndDocumentNames) {
    struct Lettere {
        int n;
        const char* attese;
    };
    // The last letter runs through the alphabet and each full round puts one more A in front: the
    // letter is (n - 1) % 26 and the leading As are (n - 1) / 26. For 53 that is 52 / 26 = 2 As
    // and letter 0, so AAA, not the BA of spreadsheet columns. Zero gives an empty string.
    for (const Lettere& c : std::vector<Lettere>{{1, "A"},
                                                 {2, "B"},
                                                 {26, "Z"},
                                                 {27, "AA"},
                                                 {52, "AZ"},
                                                 {53, "AAA"},
                                                 {78, "AAZ"},
                                                 {79, "AAAA"},
                                                 {0, ""}})
        EXPECT_EQ(LetterePosizioneWord(c.n), QLatin1String(c.attese)) << c.n;

    struct Nome {
        const char* utente;
        int posizione;
        bool completo;
        int linea;
        const char* atteso;
    };
    COffer o;
    // Year and number stay the same for all cases; only the position changes in the offer, while
    // user, completeness and line are passed as arguments.
    o.ANNO = 2026;
    o.PROGR = 41;
    for (const Nome& c : std::vector<Nome>{
             {"mrossi", 1, false, 1, "mrossi2026-41A-Vellit.docx"},
             {"mrossi", 27, false, 2, "mrossi2026-41AA-Jov.docx"},
             {"mrossi", 3, true, 1, "mrossi2026-41CMP-Vellit.docx"},
             {"mrossi", 3, true, 2, "mrossi2026-41CMP-Jov.docx"},
             {"mrossi", 2, false, 0, "mrossi2026-41B.docx"},
             {"a/b\\c:d", 1, false, 1, "a-b-cd2026-41A-Vellit.docx"},
             {"../../etc", 1, false, 1, "..-..-etc2026-41A-Vellit.docx"},
         }) {
        o.POSMACCHINA = c.posizione;
        EXPECT_EQ(NomeDocumentoWordOfferta(o, QLatin1String(c.utente), c.completo, c.linea),
                  QLatin1String(c.atteso))
            << c.utente << " " << c.posizione;
    }
}

// ---- substitution rows ------------------------------------------------------------------

TEST_F(TestiStampa, SubstitutionKindsAsTheRowsSay) {
    COffer o;
    CBaseSect s;
    s.IdSezione = 21;
    // Accessori holds the chosen value of each option, DescrizioniValori the id of that value's
    // long text. Here the two ids are equal for 153 and 478; value 565 gets no entry on purpose,
    // for the case without a description.
    s.Accessori[54].valore = 153;  // IE3 motor
    s.Accessori[51].valore = 478;  // plug fan
    s.Accessori[204].valore = 565; // no inverter
    s.DescrizioniValori.insert(153, 153);
    s.DescrizioniValori.insert(478, 478);
    const QVariant nulla;
    struct Caso {
        const char* nome;
        QVariantList riga; // TIPOSOST, NUMERO, IDACC, IDVALACC, IDDESCR
        bool sostituito;
        QString testo;
    };
    // Kind 1 writes the row's text when the value matches, or a blank if that text is null or 0.
    // On another value it leaves the placeholder alone if the row has a text, and otherwise writes
    // the long text of the chosen value: 153 against 172 with text -1 gives L(153). Kind 2 writes
    // the long text of the chosen value whatever the row says. Kind 3 writes its text on a match
    // and a blank on any other value.
    const std::vector<Caso> casi = {
        {"1: the value matches, its text", {1, 20, 54, 153, 104300}, true, P(104300)},
        {"1: the value matches, no text", {1, 20, 54, 153, nulla}, true, QString()},
        {"1: the value matches, text 0", {1, 20, 54, 153, 0}, true, QString()},
        {"1: another value with a text is left alone", {1, 20, 54, 172, 104300}, false, QString()},
        {"1: another value, no text: the long text of the value", {1, 20, 54, 172, nulla}, true, L(153)},
        {"1: another value, text -1: the long text of the value", {1, 20, 54, 172, -1}, true, L(153)},
        {"1: an option the section lacks", {1, 20, 999, 172, nulla}, true, QString()},
        {"2: the long text of the chosen value", {2, 21, 51, nulla, nulla}, true, L(478)},
        {"2: a value without a description", {2, 21, 204, nulla, nulla}, true, QString()},
        {"3: the value matches", {3, 22, 204, 565, 104301}, true, P(104301)},
        {"3: the value matches, no text", {3, 22, 204, 565, nulla}, true, QString()},
        {"3: another value", {3, 22, 204, 673, 104301}, true, QString()},
    };
    // If these long texts were empty, the cases that expect them could not be told from the cases
    // that expect a blank, and would prove nothing.
    ASSERT_FALSE(L(153).isEmpty());
    ASSERT_FALSE(L(478).isEmpty());
    for (const Caso& c : casi) {
        // The first four columns are the same for all cases: section 21, the file, document 3 and
        // row 1. The case adds the remaining five in the column order of Righe.
        QVariantList riga{21, QStringLiteral("V.docx"), 3, 1};
        riga += c.riga;
        // A new word application for each case holds just this one row, so neither rows nor a row
        // position carry over from the case before.
        o.WordApp = std::make_shared<CApplicazioneWord>(o, Righe({riga}));
        Registro r;
        // True is expected even when the placeholder is left alone: the result tells whether the
        // rows could be processed, not whether something was replaced.
        EXPECT_TRUE(o.ReplaceTestoWord(r, 21, &s)) << c.nome;
        if (c.sostituito) {
            // The count is asserted first because value() returns an empty string for a key that
            // was never written, which would pass for the blank several cases expect.
            ASSERT_EQ(r.sostituiti.size(), 1) << c.nome;
            EXPECT_EQ(r.valori.value(c.riga[1].toInt()), c.testo) << c.nome;
        } else {
            EXPECT_TRUE(r.sostituiti.isEmpty()) << c.nome;
        }
    }
}

TEST_F(TestiStampa, RowsRunFromTheCurrentRowToTheFirstWithoutAKind) {
    COffer o;
    CBaseSect s;
    s.Accessori[5].valore = 806;
    // Row 1 matches 806 and writes its text into [32]; row 2 asks for 805 and blanks [33]; row 3
    // has kind 0 and ends the walk. Row 4 would match as well, but [35] must not be written, which
    // shows that the walk stops there and does not merely skip a row.
    o.WordApp = std::make_shared<CApplicazioneWord>(
        o, Righe({{6, "F.docx", 6, 1, 3, 32, 5, 806, 104312},
                  {6, "F.docx", 6, 2, 3, 33, 5, 805, 104312},
                  {6, "F.docx", 6, 3, 0, 34, 5, 806, 104312},
                  {6, "F.docx", 6, 4, 3, 35, 5, 806, 104312},
                  {7, "G.docx", 7, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}}));
    Registro r;
    EXPECT_TRUE(o.ReplaceTestoWord(r, 6, &s));
    EXPECT_EQ(r.sostituiti, (QStringList{QStringLiteral("[32]=") + P(104312), QStringLiteral("[33]=")}));

    // A document without rows: its one row has no kind.
    o.WordApp->FiltraCapitolati(QStringLiteral("IDSEZIONE = 7"));
    Registro vuoto;
    EXPECT_TRUE(o.ReplaceTestoWord(vuoto, 7, &s));
    EXPECT_TRUE(vuoto.sostituiti.isEmpty());

    // Kind 1 without a section stops the rows; kind 3 without one is empty.
    o.WordApp = std::make_shared<CApplicazioneWord>(o, Righe({{6, "F.docx", 6, 1, 3, 32, 5, 806, 104312},
                                                              {6, "F.docx", 6, 2, 1, 33, 5, 806, 104312},
                                                              {6, "F.docx", 6, 3, 3, 34, 5, 806, 104312}}));
    Registro senza;
    // With no section, row 1 of kind 3 has no value to compare and blanks [32]. Row 2 of kind 1
    // then makes the call return false, and [34] of row 3 is never reached.
    EXPECT_FALSE(o.ReplaceTestoWord(senza, 6, nullptr));
    EXPECT_EQ(senza.sostituiti, QStringList{QStringLiteral("[32]=")});
}

// ---- the general part ------------------------------------------------------------------

TEST_F(TestiStampa, GeneralPartPlaceholdersFollowTheUnitsOptions) {
    struct Caso {
        const char* nome;
        std::function<void(COffer&)> imposta;
        // Lists only the placeholders a case is about; the others are covered by the count of
        // written keys alone.
        std::map<int, QString> attesi;
    };
    const QString vuoto;
    // Each case starts from a default offer and changes a few fields, so the first entry is the
    // baseline to read the others against. An expected blank means that the placeholder is written
    // with an empty text, not that it is skipped.
    const std::vector<Caso> casi = {
        {"defaults",
         [](COffer&) {},
         {{2, P(103000)},
          {3, vuoto},
          {4, vuoto},
          {5, vuoto},
          {6, P(103100)},
          {7, vuoto},
          {8, vuoto},
          {9, P(103140)},
          {10, P(103230)},
          {11, P(103240)},
          {12, P(103280)},
          {13, vuoto},
          {14, P(103310)},
          {15, vuoto}}},
        {"outdoor, aluminium roof, compartment 2, series 7",
         [](COffer& o) {
             // In these cases any construction other than the default turns [2] to 103010, while
             // the value picks the roof text in [3]; value 4 has none and leaves [3] blank. Series
             // 7 fills [5], [7] and [8] and changes [6], whereas series 3 fills only [5].
             o.Costruzione = 2;
             o.VanoTecnico = 2;
             o.Serie = 7;
         },
         {{2, P(103010)},
          {3, P(103030)},
          {4, P(103070)},
          {5, P(103090)},
          {6, P(103110)},
          {7, P(103120)},
          {8, P(103130)}}},
        {"zinc roof", [](COffer& o) { o.Costruzione = 1; }, {{2, P(103010)}, {3, P(103040)}}},
        {"stainless roof", [](COffer& o) { o.Costruzione = 3; }, {{3, P(103020)}}},
        {"pre-painted roof", [](COffer& o) { o.Costruzione = 6; }, {{3, P(103050)}}},
        {"a construction without a roof text",
         [](COffer& o) { o.Costruzione = 4; },
         {{2, P(103010)}, {3, vuoto}}},
        {"compartments 1 and 3", [](COffer& o) { o.VanoTecnico = 3; }, {{4, P(103080)}}},
        {"series 3 and 5",
         [](COffer& o) { o.Serie = 3; },
         {{5, P(103090)}, {6, P(103100)}, {7, vuoto}, {8, vuoto}}},
        {"panels 5: two texts and a blank",
         [](COffer& o) {
             // Thickness 5 joins two texts with one blank in [11] and leaves [13] empty; thickness
             // 6 uses another first text and fills [13] too. The two material fields move [9] and
             // [10] away from their default texts.
             o.SpessorePannelli = 5;
             o.MatInterno = 3;
             o.MatEsterno = 1;
         },
         {{11, P(103260) + u' ' + P(99160)}, {13, vuoto}, {9, P(103160)}, {10, P(103190)}}},
        {"panels 6 and 4",
         [](COffer& o) { o.SpessorePannelli = 6; },
         {{11, P(103270) + u' ' + P(99160)}, {13, P(103300)}}},
        {"insulation 2, screws 3, hygienic execution with a stainless pan",
         [](COffer& o) {
             // Pan material 3 together with ESECUZIONE 1 gives [15] its text. The next case sets
             // pan material 1 without the execution and expects a blank.
             o.Isolante = 2;
             o.Viteria = 3;
             o.ESECUZIONE = 1;
             o.matBacinella = 3;
         },
         {{12, P(103290)}, {14, P(103330)}, {15, P(103350)}}},
        {"drain pan 1 outside the execution", [](COffer& o) { o.matBacinella = 1; }, {{15, vuoto}}},
    };
    for (const Caso& c : casi) {
        // A new offer for each case, so that no field set by one case reaches the next.
        COffer o;
        o.RIFERIMENTO = QStringLiteral("AHU 1 - Sala riunioni");
        o.sigla = QStringLiteral("ZHA 050");
        // Set although this loop expects the other model in [500]: with both filled and different,
        // the check shows which of them was taken.
        o.siglaRip = QStringLiteral("ZHA 050/R");
        c.imposta(o);
        Registro r;
        o.FillCapitolatoGeneraleWord(&r, nullptr, 0);
        // Counts distinct keys, 15 plus [500]. This catches a placeholder that was never written,
        // which the value checks below would take for an expected blank.
        EXPECT_EQ(r.valori.size(), 16) << c.nome << ": [1] to [15] and [500]";
        EXPECT_EQ(r.valori.value(1), o.RIFERIMENTO) << c.nome;
        EXPECT_EQ(r.valori.value(500), QStringLiteral("ZHA 050")) << c.nome;
        for (const auto& [n, testo] : c.attesi)
            EXPECT_EQ(r.valori.value(n), testo) << c.nome << " [" << n << "]";
        // The part must be copied once and then closed once. The recorder is new in each case, so
        // the counts do not add up over the loop.
        EXPECT_EQ(r.copie, 1);
        EXPECT_EQ(r.chiusure, 1);
    }
    // [500] takes the return part's model whenever there is a return split.
    COffer o;
    o.sigla = QStringLiteral("ZHA 050");
    o.siglaRip = QStringLiteral("ZHA 050/R");
    // Any split would do according to the rule above; 3 is one such value. Apart from it the offer
    // has the same two models as in the loop, where [500] took the first.
    o.PosRipresa = 3;
    Registro r;
    o.FillCapitolatoGeneraleWord(&r, nullptr, 0);
    EXPECT_EQ(r.valori.value(500), QStringLiteral("ZHA 050/R"));
}

// ---- the section's writer slot ---------------------------------------------------------------

namespace {

// The word processor as the sections see it: the filter each call finds.
class WordRegistro : public CDocumentoWord {
public:
    // The filter in force, set either directly or by inserting a document. It is written into the
    // log of each rows call, which shows whose rows that call would have read.
    QString filtro;
    QStringList chiamate;
    Registro documento;
    void FiltraCapitolati(const QString& f) override { filtro = f; }
    // Inserting a document also sets the filter to its id, and the slot test relies on this side
    // effect. The returned document is a member of this object: the caller does not own it, and
    // every insert returns the same one.
    CDocumentoCapitolato* InsertCapitolato(int id) override {
        chiamate << QStringLiteral("insert %1").arg(id);
        filtro = QStringLiteral("IDSEZIONE = %1").arg(id);
        return &documento;
    }
    // Logs the section's id and the filter separately, because the two may differ: section 10 with
    // the rows of document 210 is logged as "rows 10 (IDSEZIONE = 210)".
    bool ReplaceTesto(CDocumentoCapitolato&, int id, CBaseSect*) override {
        chiamate << QStringLiteral("rows %1 (%2)").arg(id).arg(filtro);
        return true;
    }
};

// A kind that opens its document and fills a placeholder of its own before
// the base writes its rows, as the silencer, the humidifiers and the heat
// recovery do.
class SezioneConDocumento : public CBaseSect {
public:
    SezioneConDocumento() { IdSezione = 20; }
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override {
        // Opens the document only if the caller brought none. The base then receives a document
        // that is already open, so it must neither insert a second one nor change the filter this
        // insert has set.
        if (!documento) documento = word->InsertCapitolato(IdSezione);
        documento->SostituisciSegnaposto(195, QStringLiteral("own"));
        return CBaseSect::FillSchedaTecnica(documento, word, tipo);
    }
};

} // namespace

TEST(OfferWordSlot, AKindThatOpensItsDocumentGetsItsOwnRows) {
    struct Caso {
        const char* nome;
        std::function<bool(CBaseSect&, WordRegistro&)> scrivi;
        QStringList attese;
    };
    SezioneConDocumento propria;
    CBaseSect base;
    base.IdSezione = 10;
    // One recorder for each of the three calls, so that every log holds the calls of a single run.
    WordRegistro w1, w2, w3;
    // The offer asks every section with id 0.
    EXPECT_TRUE(propria.FillSchedaTecnica(nullptr, &w1, 0));
    // Type 0 comes along with an open document here. If the base took that 0 for a document id,
    // the filter would read IDSEZIONE = 0 and the section would lose its own rows.
    EXPECT_EQ(w1.chiamate, (QStringList{"insert 20", "rows 20 (IDSEZIONE = 20)"}));
    EXPECT_EQ(w1.documento.valori.value(195), QStringLiteral("own"));
    // The derived kind neither copies nor closes, so both counts come from the base and show that
    // it finishes a document it did not open itself.
    EXPECT_EQ(w1.documento.copie, 1);
    EXPECT_EQ(w1.documento.chiusure, 1);
    EXPECT_TRUE(base.FillSchedaTecnica(nullptr, &w2, 0));
    // With no document and type 0 the base inserts the document of its own id.
    EXPECT_EQ(w2.chiamate, (QStringList{"insert 10", "rows 10 (IDSEZIONE = 10)"}));
    // A kind that names another document (a plug fan's 210) gets that one's rows.
    EXPECT_TRUE(base.FillSchedaTecnica(&w3.documento, &w3, 210));
    // There is no insert because the document is given. Type 210 changes only the filter, while
    // the section is still passed as 10.
    EXPECT_EQ(w3.chiamate, (QStringList{"rows 10 (IDSEZIONE = 210)"}));
}

// ---- the run on fixture documents --------------------------------------------------------

namespace {

// A wait window that cancels from the n-th pump on (or at the n-th only).
class AttesaCheAnnulla : public IWaitDialog {
public:
    explicit AttesaCheAnnulla(int* pompe, int annullaA, bool soloUna = false)
        : pompe_(pompe), annullaA_(annullaA), soloUna_(soloUna) {}
    void SetMessageText(const QString&, const QString&) override {}
    void SetPercentComplete(int) override {}
    // Returns true to go on; the count goes up before the comparison. With 2 as the limit the
    // first pump passes (1 < 2) and the second and all later ones cancel. With soloUna only the
    // second cancels, as 3 differs from 2 again.
    bool Pump() override { return soloUna_ ? ++*pompe_ != annullaA_ : ++*pompe_ < annullaA_; }

private:
    // The counter belongs to the test and must outlive the window. The count therefore goes on if
    // more than one window is made, and can be read after the run.
    int* pompe_;
    int annullaA_;
    bool soloUna_;
};

// The members are public because the cases of the bad input test reach them through an
// OfferWordRun reference, which protected access from a derived test class would not allow.
class OfferWordRun : public TestiStampa {
public:
    // Must be able to run several times on the same object, as the bad input test calls it for
    // every case: it rewrites all four documents and puts both profile entries back.
    void SetUp() override {
        TestiStampa::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // Both folders end with a slash because file names are appended to them directly.
        capitoli_ = dir_.path() + QStringLiteral("/capitoli/");
        documenti_ = dir_.path() + QStringLiteral("/doc/");
        QDir().mkpath(capitoli_ + QStringLiteral("Italiano"));
        QDir().mkpath(documenti_);
        // The four documents play different parts: Normal is the base, with an empty body and
        // [999] in its header; G is the general part, C the closing part and F the filter's
        // document. The rows in righe() tie G, C and F to their ids.
        scrivi(QStringLiteral("Normal.docx"), Docx({QString()}, QStringLiteral("Rif. [999]")));
        scrivi(QStringLiteral("G.docx"), Docx({QStringLiteral("Unit [1], model [500]")}));
        scrivi(QStringLiteral("C.docx"), Docx({QStringLiteral("End of [1]")}));
        scrivi(QStringLiteral("F.docx"), Docx({QStringLiteral("Filter: [32]")}));
        imp_->path.insert(QStringLiteral("WORDCAPITOLATI"), capitoli_);
        imp_->path.insert(QStringLiteral("WORDDOC"), documenti_);
    }
    void TearDown() override {
        // The maker set by the cancel tests captures a counter that is local to the test body, so
        // it must not stay installed once that body has ended.
        SetWaitDialogMaker({});
        TestiStampa::TearDown();
    }
    void scrivi(const QString& nome, const QByteArray& bytes) {
        // The assertion leaves only this helper, not the calling test; the failure is still
        // recorded.
        ASSERT_TRUE(zantest::writeAll(capitoli_ + QStringLiteral("Italiano/") + nome, bytes));
    }
    // An offer of a panel filter and a plain section, with the fixture rows.
    std::unique_ptr<COffer> offerta() {
        auto o = std::make_unique<COffer>(imp_);
        o->ANNO = 2026;
        o->PROGR = 7;
        // Position 1 gives the letter A, so with the year and number above the file is named
        // "demo2026-7A" plus the suffix of the edition.
        o->POSMACCHINA = 1;
        o->RIFERIMENTO = QStringLiteral("AHU-1");
        o->RiferimentoCliente = QStringLiteral("Ordine 55/B");
        o->sigla = QStringLiteral("ZHA 050");
        o->InsertSezione(0, filtro());
        auto plenum = std::make_unique<CBaseSect>();
        plenum->IdSezione = SezPlenum;
        o->InsertSezione(1, std::move(plenum));
        return o;
    }
    static std::unique_ptr<CBaseSect> filtro() {
        auto f = std::make_unique<CBaseSect>();
        f->IdSezione = SezFiltroCella;
        // The same value as in the row for F.docx below, so its kind 3 row matches and [32] takes
        // text 104312 instead of a blank.
        f->Accessori[5].valore = 806;
        return f;
    }
    // The rows the start-up tables would hold.
    static db::Recordset righe() {
        // Id 0 is the general part, 1000 the closing part and 10 the filter. The first two have no
        // kind, hence no substitution rows of their own. The plenum has no row at all and so gets
        // no document.
        return Righe(
            {{0, "G.docx", 1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
             {1000, "C.docx", 2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
             {10, "F.docx", 3, 1, 3, 32, 5, 806, 104312}});
    }
    WordDocument* apri(COffer& o, bool completo = false) {
        WordDocument* d = o.OpenDocumentoWord(completo);
        // The rows can be replaced only after the opening, since WordApp does not exist before it
        // and stays empty when it fails. They have to be in place before FillDocumentoWord, which
        // reads them.
        if (d) o.WordApp->Righe() = righe();
        return d;
    }
    QTemporaryDir dir_;
    QString capitoli_, documenti_;
    // Shared with every offer the fixture makes, so a folder must be changed here before
    // OpenDocumentoWord for the change to take effect.
    std::shared_ptr<Impostazioni> imp_ = std::make_shared<Impostazioni>();
    ScopedRecordingNotifier note_;
};

} // namespace

TEST_F(OfferWordRun, TheUnitsPartsFollowTheBaseDocumentAndTheFileIsSaved) {
    auto o = offerta();
    ASSERT_EQ(o->GetNumSezioni(), 2);
    WordDocument* d = apri(*o);
    ASSERT_TRUE(d);
    const QString file = documenti_ + QStringLiteral("demo2026-7A-Vellit.docx");
    EXPECT_EQ(o->CartellaDocumentoWord + o->NomeDocumentoWord, file);
    EXPECT_TRUE(QFileInfo::exists(file)) << "saved when opened";
    EXPECT_TRUE(o->FillDocumentoWord(d, false));
    // The file is read back through a second document while the first is still open, so the check
    // covers what FillDocumentoWord saved and not what is only in memory or written on closing.
    WordDocument letto;
    ASSERT_TRUE(letto.Open(file));
    EXPECT_EQ(letto.Text().trimmed(), QStringLiteral("Unit AHU-1, model ZHA 050\nFilter: ") + P(104312) +
                                          QStringLiteral("\nEnd of AHU-1"))
        << "the plenum has no document";
    // The header is a text of its own and is not part of Text(). Its [999] takes the customer's
    // reference, not the unit's reference that fills [1].
    EXPECT_EQ(letto.Text(WordStory::Headers).trimmed(), QStringLiteral("Rif. Ordine 55/B"));
    o->CloseDocumentoWord(d);
    EXPECT_FALSE(o->WordApp);
    // Checked after the close: the whole run gives a single message, with the file's name and its
    // folder.
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_EQ(note_->texts().value(0),
              QStringLiteral("File 'demo2026-7A-Vellit.docx' %1 '%2'").arg(P(104030), documenti_));
}

TEST_F(OfferWordRun, CancelKeepsTheLastSavedFileAndTellsNoSuccess) {
    int pompe = 0;
    // The limit of 2 lets the first section through and cancels at the second. From then on each
    // pump cancels, which the repeated call below relies on.
    SetWaitDialogMaker([&pompe](const QString&) { return std::make_unique<AttesaCheAnnulla>(&pompe, 2); });
    auto o = offerta();
    WordDocument* d = apri(*o, true);
    ASSERT_TRUE(d);
    const QString file = documenti_ + QStringLiteral("demo2026-7CMP-Vellit.docx");
    const QByteArray prima = zantest::readAll(file);
    // A missing file would read as empty both before and after, and the comparisons below would
    // then hold without proving anything.
    ASSERT_FALSE(prima.isEmpty());
    EXPECT_FALSE(o->FillDocumentoWord(d, true)) << "cancelled at the second section";
    // Exactly two pumps: the run stops at the cancel and does not go on to further sections.
    EXPECT_EQ(pompe, 2);
    EXPECT_EQ(zantest::readAll(file), prima) << "nothing saved after the cancel";
    EXPECT_FALSE(o->FillDocumentoWord(d, true)) << "the run stays cancelled";
    o->CloseDocumentoWord(d);
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'\n').toStdString();
    EXPECT_EQ(zantest::readAll(file), prima);
}

TEST_F(OfferWordRun, AUnitCancelledInTheCompleteOfferTellsNoSuccessAtTheEnd) {
    int pompe = 0;
    SetWaitDialogMaker(
        [&pompe](const QString&) { return std::make_unique<AttesaCheAnnulla>(&pompe, 2, true); });
    auto o = offerta();
    WordDocument* d = apri(*o, true);
    ASSERT_TRUE(d);
    EXPECT_FALSE(o->FillDocumentoWord(d, true)) << "the first unit cancelled at its second section";
    EXPECT_TRUE(o->FillDocumentoWord(d, true)) << "the next unit is written";
    o->CloseDocumentoWord(d);
    // The cancel of the first unit is remembered up to the close even though the second unit was
    // written: the document is incomplete, so no success may be told.
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'\n').toStdString();
}

TEST_F(OfferWordRun, BadInputIsToldAndWritesNoFile) {
    struct Caso {
        const char* nome;
        // Runs after SetUp and spoils one thing in an otherwise working fixture, so the failure
        // can only come from that.
        std::function<void(OfferWordRun&)> guasta;
        const char* messaggio;
    };
    std::vector<Caso> casi = {
        {"no base document", [](OfferWordRun& t) { QFile::remove(t.capitoli_ + "Italiano/Normal.docx"); },
         "The base document"},
        {"a base document that is not a zip", [](OfferWordRun& t) { t.scrivi("Normal.docx", "not a zip"); },
         "The base document"},
        {"a base document without its main part",
         [](OfferWordRun& t) {
             // A readable archive that lacks word/document.xml, to tell a broken package from a
             // file that is no archive at all.
             QByteArray z;
             ZipArchiveBytes({{QStringLiteral("word/other.xml"), QByteArray("<a/>")}}, &z);
             t.scrivi("Normal.docx", z);
         },
         "The base document"},
        {"no tender-documents folder for the print language",
         [](OfferWordRun& t) { QDir(t.capitoli_ + "Italiano").removeRecursively(); }, "The base document"},
        {"a documents folder under a file",
         [](OfferWordRun& t) {
             // A regular file stands where a folder would be needed, so the documents folder
             // cannot be created below it, whoever runs the test.
             zantest::writeAll(t.dir_.path() + "/file", "x");
             t.imp_->path.insert("WORDDOC", t.dir_.path() + "/file/doc/");
         },
         "The offer document cannot be written"},
    };
    // A folder without write permission (not for root, who writes anyway).
    if (::geteuid() != 0)
        casi.push_back(
            {"a documents folder that cannot be written",
             [](OfferWordRun& t) {
                 QFile(t.documenti_).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             },
             "The offer document cannot be written"});
    for (const Caso& c : casi) {
        // The framework has already run SetUp once; it runs again for each case because the one
        // before may have deleted or overwritten fixture files in the same temporary folder.
        SetUp();
        c.guasta(*this);
        auto o = offerta();
        EXPECT_EQ(o->OpenDocumentoWord(false), nullptr) << c.nome;
        // A failed opening must leave nothing half done: no word application, no document name and
        // no file.
        EXPECT_FALSE(o->WordApp) << c.nome;
        EXPECT_TRUE(o->NomeDocumentoWord.isEmpty()) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(documenti_ + "demo2026-7A-Vellit.docx")) << c.nome;
        ASSERT_EQ(note_->texts().size(), 1) << c.nome;
        // Only the beginning is compared, as the rest of the message may hold details such as a
        // path that changes with the temporary folder.
        EXPECT_TRUE(note_->texts().value(0).startsWith(QLatin1String(c.messaggio)))
            << c.nome << ": " << note_->texts().value(0).toStdString();
        // Undoes the case without write permission. SetUp would not do it, because mkpath leaves
        // the permissions of an existing folder as they are.
        QFile(documenti_)
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The recorder lives as long as the fixture, so without this the count of one message
        // would fail from the second case on.
        note_->clear();
        TearDown();
    }
}

TEST_F(OfferWordRun, AnUnreadableTenderDocumentIsLeftOutAndToldOnce) {
    scrivi(QStringLiteral("F.docx"), "PK but not a package");
    auto o = offerta();
    // A second filter uses the same broken document, so the run meets it twice and the single
    // message shows that it is not repeated.
    o->InsertSezione(2, filtro());
    WordDocument* d = apri(*o);
    ASSERT_TRUE(d);
    // The run still counts as successful: the other parts are written, and the closing message
    // follows the one about the tender document.
    EXPECT_TRUE(o->FillDocumentoWord(d, false));
    EXPECT_EQ(d->Text().trimmed(), QStringLiteral("Unit AHU-1, model ZHA 050\nEnd of AHU-1"));
    o->CloseDocumentoWord(d);
    const QStringList t = note_->texts();
    ASSERT_EQ(t.size(), 2) << t.join(u'\n').toStdString();
    EXPECT_TRUE(t[0].startsWith(QLatin1String("The tender document"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].startsWith(QLatin1String("File '")));
}

TEST_F(OfferWordRun, FoldersOfTheProfileAndOfTheEdition) {
    struct Caso {
        const char* nome;
        int linea;
        QString worddoc;       // relative to the temporary folder; empty: the default below DocPath
        QString attesa;        // relative to the temporary folder
        // The default lets the cases that need no such folder leave out the last value.
        QString sulDisco = {}; // a folder made first, relative to the temporary folder
    };
    const std::vector<Caso> casi = {
        {"line 1", 1, "/a/", "/a/"},
        {"line 2 gets Jov", 2, "/a/", "/a/Jov/"},
        {"line 2 with Jov already", 2, "/b/Jov/", "/b/Jov/"},
        {"line 2 with Jov already, no trailing separator", 2, "/b/Jov", "/b/Jov/"},
        {"line 2 with Jov already, in another case on disk", 2, "/c/Jov/", "/c/jov/", "/c/jov"},
        {"the default below DocPath", 1, "", "/d/WORDDOC/"},
        {"the default below DocPath, line 2", 2, "", "/d/WORDDOC/Jov/"},
    };
    for (const Caso& c : casi) {
        // Set before the opening, because both the folder of the tender documents and the
        // documents folder depend on the line. TearDown sets it back to 1.
        SetLineaProdotto(c.linea);
        // The tender documents of line 2 lie in their own Jov folder.
        QDir().mkpath(capitoli_ + QStringLiteral("Jov/Italiano"));
        // The base document is enough here, as the test only opens documents and never fills them.
        // From the second case on the target exists and copy() just returns false, leaving it as
        // it is.
        QFile::copy(capitoli_ + QStringLiteral("Italiano/Normal.docx"),
                    capitoli_ + QStringLiteral("Jov/Italiano/Normal.docx"));
        // The documents folder start-up made, in capitals.
        QDir().mkpath(dir_.path() + QStringLiteral("/d/WORDDOC/Jov"));
        if (!c.sulDisco.isEmpty()) QDir().mkpath(dir_.path() + c.sulDisco);
        if (c.worddoc.isEmpty())
            imp_->path.remove(QStringLiteral("WORDDOC"));
        else
            imp_->path.insert(QStringLiteral("WORDDOC"), dir_.path() + c.worddoc);
        imp_->path.insert(QStringLiteral("DocPath"), dir_.path() + QStringLiteral("/d"));
        auto o = offerta();
        ASSERT_TRUE(o->OpenDocumentoWord(false)) << c.nome << note_->texts().join(u'\n').toStdString();
        EXPECT_EQ(o->CartellaDocumentoWord, dir_.path() + c.attesa) << c.nome;
        EXPECT_TRUE(QFileInfo::exists(o->CartellaDocumentoWord + o->NomeDocumentoWord)) << c.nome;
        o->CloseDocumentoWord(nullptr);
    }
    // Without a program folder a relative folder value is refused, never taken
    // from the current folder.
    SetLineaProdotto(1);
    // theCartellaProgramma returns a reference to shared state, so the value is copied before it
    // is cleared and put back at the end.
    const QString programma = theCartellaProgramma();
    theCartellaProgramma().clear();
    imp_->path.insert(QStringLiteral("WORDCAPITOLATI"), QStringLiteral("WordDoc\\"));
    auto o = offerta();
    // This must not be an ASSERT: a fatal failure would leave the test before the program folder
    // is restored, and later tests would run without it.
    EXPECT_FALSE(o->OpenDocumentoWord(false));
    theCartellaProgramma() = programma;
}

// ---- the shipped documents ------------------------------------------------------------------

namespace {

// The demo catalogue with the shipped rows of the tender documents.
class OfferWordDemo : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
        // The seed has to be added before the start-up tables are loaded, since Carica reads the
        // rows of the tender documents from the database.
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-word51.seed.sql"));
        ASSERT_TRUE(theTabelleAvvio().Carica(avvio_, 1));
        // Makes sure that the shipped rows have arrived; with too few of them documents would be
        // missing and the tests below would fail in places that hide the cause.
        ASSERT_GT(theTabelleAvvio().DocumentiWord().recordCount(), 16);
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(dir_.isValid());
        imp_->path.insert(QStringLiteral("WORDCAPITOLATI"), zantest::stage(QStringLiteral("WordDoc")));
        imp_->path.insert(QStringLiteral("WORDDOC"), dir_.path());
    }
    void TearDown() override {
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // The demo offer's document: all its units, each after a page break.
    QString documentoOfferta(COffer& o) {
        WordDocument* d = nullptr;
        for (int i = 0; i < 3; ++i) {
            QString why;
            // The same offer is rebuilt for each of the three units, while the document opened for
            // the first one stays open and collects them all.
            if (!BuildDemoOffertaUnita(o, i, 3, &why)) {
                // ADD_FAILURE is used because the ASSERT macros work only in functions that return
                // void. Callers have to check for the empty path.
                ADD_FAILURE() << why.toStdString();
                return {};
            }
            // Opened in the first pass only, and after the build, because the name of the document
            // comes from the offer's fields.
            if (i == 0) d = o.OpenDocumentoWord(true);
            if (!d) return {};
            // The flag is true while another unit follows: for i = 0 and 1, but not for 2, the
            // last one.
            EXPECT_TRUE(o.FillDocumentoWord(d, i < 2));
        }
        const QString file = o.CartellaDocumentoWord + o.NomeDocumentoWord;
        o.CloseDocumentoWord(d);
        return file;
    }
    zantest::ShippedConfiguration config_;
    QTemporaryDir dir_;
    std::shared_ptr<Impostazioni> imp_ = std::make_shared<Impostazioni>();
};

QStringList Segnaposti(const QString& testo) {
    QStringList trovati;
    // Collects every match with its repetitions. The tests expect an empty list and print what was
    // found, so a failure names the placeholders left over.
    for (auto it = kSegnaposto.globalMatch(testo); it.hasNext();)
        trovati << it.next().captured();
    return trovati;
}

} // namespace

TEST_F(OfferWordDemo, TheDemoUnitsDocumentIsWholeAndTheGoldenOne) {
    // The file is compared byte for byte with a stored one, so the date and time must not come
    // from the real clock. The fixed clock has to stay in place until the file is written.
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
    COffer o(imp_);
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
    // These fields are set after the build so that it cannot overwrite them. The expected file
    // name and header text below depend on them.
    o.ANNO = 2026;
    o.PROGR = 12;
    o.RIFERIMENTO = QStringLiteral("UTA 1 - Uffici");
    o.RiferimentoCliente = QStringLiteral("Commessa 2026/118");
    const QString file = ScriviDocumentoWordUnita(o);
    ASSERT_FALSE(file.isEmpty()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("demo2026-12A-Vellit.docx"));
    WordDocument d;
    ASSERT_TRUE(d.Open(file));
    const QString testo = d.Text();
    EXPECT_TRUE(Segnaposti(testo).isEmpty()) << Segnaposti(testo).join(u' ').toStdString();
    EXPECT_TRUE(Segnaposti(d.Text(WordStory::Headers)).isEmpty());
    EXPECT_TRUE(d.Text(WordStory::Headers).contains(QLatin1String("Commessa 2026/118")));
    for (const char* atteso :
         {"Specifica tecnica", "UTA 1 - Uffici", "Camera di miscela", "Sezione filtrante a celle",
          "Sezione filtrante a tasche", "Batteria di raffreddamento ad acqua", "Ventilatore di mandata",
          "Plenum", "Condizioni di fornitura"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // The fan's rows of kinds 1 and 2: the long texts of its motor and of its fan type.
    int ventilatori = 0;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* s = o.GetSezione(i);
        if (!s || s->IdSezione != SezVentilatore) continue;
        ++ventilatori;
        for (int opzione : {51, 54}) {
            QString lungo;
            // The lookup follows the path of kind 1 and 2 rows: the option's chosen value, then
            // the id of its description, then the long text. A value without a description gives
            // -1.
            thePrintTextTable.GetLongText(s->DescrizioniValori.value(s->GetValoreAccessorio(opzione), -1),
                                          lungo);
            // Every text contains the empty string, so the next check would pass for nothing if
            // the long text were missing.
            EXPECT_FALSE(lungo.trimmed().isEmpty()) << opzione;
            EXPECT_TRUE(testo.contains(lungo)) << lungo.toStdString();
        }
    }
    // Shows that the loop met a fan at all; without one its checks would have been skipped
    // silently.
    EXPECT_EQ(ventilatori, 1);
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(file),
                                       QStringLiteral("tests/offer/golden/word_demo_unit.docx")));
}

TEST_F(OfferWordDemo, TheDemoOffersDocumentHoldsEveryUnitAndTheGoldenOne) {
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
    COffer o(imp_);
    o.TestMode = true;
    const QString file = documentoOfferta(o);
    ASSERT_FALSE(file.isEmpty()) << notes_->texts().join(u'\n').toStdString();
    // Only the end is checked, because the year and number come from the demo offer. CMP marks the
    // document of the complete offer.
    EXPECT_TRUE(QFileInfo(file).fileName().endsWith(QLatin1String("CMP-Vellit.docx"))) << file.toStdString();
    WordDocument d;
    ASSERT_TRUE(d.Open(file));
    const QString testo = d.Text();
    EXPECT_TRUE(Segnaposti(testo).isEmpty()) << Segnaposti(testo).join(u' ').toStdString();
    EXPECT_EQ(testo.count(QLatin1String("Condizioni di fornitura")), 3) << "one closing part per unit";
    // The steam humidifier of the third unit opens its own document: its rows apply.
    EXPECT_TRUE(testo.contains(QLatin1String("Sezione di umidificazione a vapore")));
    EXPECT_TRUE(testo.contains(thePrintTextTable.Text(104330)) || testo.contains(QLatin1String("una piega")));
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(file),
                                       QStringLiteral("tests/offer/golden/word_demo_offer.docx")));
}

// Opened as the customer opens it, in each print language: converted by the
// office suite's headless converter, its text read back; the document and its
// pages are left in the screenshots folder for a look.
TEST_F(OfferWordDemo, TheOfficeSuiteOpensTheDemoOffersDocument) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // These are outside programs which a machine may lack, so the test is skipped and not failed.
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "the office suite's converter is not installed";
    struct Lingua {
        const char* tabella;
        // Also the base name of the .docx copy, and different for each language so that the second
        // does not replace the first.
        const char* pagine; // the name of the drawn pages
        std::vector<const char*> attesi;
    };
    const std::vector<Lingua> lingue = {
        {"Italiano",
         "word_demo_offer",
         {"Specifica tecnica", "Caratteristiche costruttive", "Ventilatore di mandata",
          "Condizioni di fornitura", "Sezione di umidificazione a vapore"}},
        {"English",
         "word_demo_offer_English",
         {"Technical description", "Construction", "Supply fan", "Terms of supply",
          "Steam humidifier section"}},
    };
    for (const Lingua& l : lingue) {
        // Replaces the Italian table opened in SetUp. This has to happen before the offer is built
        // and written, since the texts are taken from the table then.
        ASSERT_TRUE(thePrintTextTable.Open(QLatin1String(l.tabella), 0)) << l.tabella;
        ScopedFixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
        COffer o(imp_);
        o.TestMode = true;
        const QString file = documentoOfferta(o);
        ASSERT_FALSE(file.isEmpty()) << l.tabella;
        QProcess p;
        p.start(soffice,
                {QStringLiteral("-env:UserInstallation=file://") + dir_.path() + QStringLiteral("/profilo"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                 QStringLiteral("--outdir"), dir_.path(), file});
        ASSERT_TRUE(p.waitForFinished(180000));
        // The converter names its output after the input. completeBaseName drops only the last
        // suffix, so dots elsewhere in the name are kept.
        const QString pdf = dir_.path() + u'/' + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << p.readAllStandardError().toStdString();
        // The final hyphen sends the text to standard output, from where it is read without
        // another file.
        p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString testo = QString::fromUtf8(p.readAllStandardOutput());
        // The text of the pages holds body and headers together, so this one check covers both.
        EXPECT_TRUE(Segnaposti(testo).isEmpty())
            << l.tabella << ": " << Segnaposti(testo).join(u' ').toStdString();
        for (const char* atteso : l.attesi)
            EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << l.tabella << ": " << atteso;
        EXPECT_TRUE(testo.contains(o.RiferimentoCliente)) << l.tabella << ": the page header";
        const QString pagine = zantest::screenshotFolder() + u'/' + QLatin1String(l.pagine);
        // QFile::copy does not overwrite, so without the removal a copy from an earlier run would
        // stay in the folder.
        QFile::remove(pagine + QStringLiteral(".docx"));
        QFile::copy(file, pagine + QStringLiteral(".docx"));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // The drawn pages are only for looking at: without this program the test still passes, and
        // its result is not checked.
        if (!pdftoppm.isEmpty()) {
            p.start(pdftoppm,
                    {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"), pdf, pagine});
            p.waitForFinished(60000);
        }
    }
}
