// The stored bill: its codes and module descriptions, the bill row and its
// lines from a hand-made grid, the group weights, the labour times, the
// refusals that leave the database as it was, the earlier bill replaced in
// the same transaction, the workbooks written only after a commit, and the
// round trip of a stored bill through the stand-in ERP.
#include "reports/BillStore.h"
#include "foundation/db/DBCmd.h"
#include "foundation/grid/ReportGridModel.h"
#include "foundation/util/FileSystem.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "reports/ErpDatabase.h"
#include "reports/ErpExchange.h"
#include "tests/reports/ErpTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Texts shown as text when an expectation fails.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace zan;

namespace {

// A row code is the type letter, the year letter, the job in four digits, thirty times the number
// in at least three digits, the index digit and the machine in at least two. Number 2 gives 060,
// number 5 gives 150, and number 34 gives 1020, which makes the code one character longer.
TEST(BillCodes, YearLetterJobModuleGroupLetterIndexAndMachine) {
    struct Case {
        int anno;
        const char* lettera; // "" none
    };
    // The letters follow the character table from 2001 on: 2026 is 25 steps past "A" and gives
    // "Z", 2027 runs on into "[", and 2062, 61 steps on, ends at "~". The years just outside, 2000
    // and 2063, give a null character.
    const Case anni[] = {{2001, "A"}, {2026, "Z"}, {2027, "["}, {2062, "~"}, {2000, ""}, {2063, ""}};
    // A null QChar turned into a QString would be a string of length one, not an empty one, so it
    // is mapped to an empty string before the comparison.
    for (const Case& c : anni)
        EXPECT_EQ(LetteraAnno(c.anno).isNull() ? QString() : QString(LetteraAnno(c.anno)),
                  QLatin1String(c.lettera))
            << c.anno;

    struct Codice {
        char16_t tipo;
        int anno, commessa, numero, indice, macchina;
        const char* atteso;
    };
    const Codice codici[] = {
        {u'S', 2026, 7, 2, 1, 31, "SZ0007060131"},     // the second module of job 7
        {u'S', 2001, 0, 1, 1, 0, "SA0000030100"},      // job 0, machine 0
        {u'E', 2026, 9999, 5, 6, 99, "EZ9999150699"},  // the fifth group line
        {u'E', 2026, 7, 33, 3, 31, "EZ0007990331"},    // the last three-digit group number
        {u'E', 2026, 7, 34, 3, 31, "EZ00071020331"},   // the 34th grows a digit
        {u'E', 2027, 7, 34, 3, 100, "E[000710203100"}, // and machine 100 another
    };
    for (const Codice& c : codici) {
        const QString codice = CodiceRigaDistinta(QChar(c.tipo), LetteraAnno(c.anno), c.commessa, c.numero,
                                                  c.indice, c.macchina);
        EXPECT_EQ(codice, QLatin1String(c.atteso));
        // The longest code here has 14 characters: two letters, 0007, 1020, 3 and 100. It must
        // still fit the code column.
        EXPECT_LE(codice.size(), kLenCodiceRiga) << c.atteso;
    }
    // Beyond the table the unit's own letters.
    const char* lettere[] = {"", "A", "B", "C", "S", "V", "R", "G", "H"};
    // Index 0 has no letter, and creating a bill with that index is refused further down. Index 3,
    // which the line test uses, is "C".
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(LetteraIndice(i), QLatin1String(lettere[i])) << i;
    EXPECT_EQ(LetteraIndice(27), QLatin1String("AA"));
    EXPECT_TRUE(LetteraIndice(-1).isEmpty());
}

// The description is the caption after its first ":" without leading blanks, then the year letter
// and job digits of the module code ("Z1234" out of "SZ1234030131"). A closing part mark such as
// "1/2", or "VTEC", moves behind that job text.
TEST(BillCodes, ModuleDescriptionsAndModelNumbers) {
    struct Case {
        const char* didascalia;
        char16_t lettera;
        const char* atteso;
    };
    const Case cases[] = {
        {"Sezioni: MODULO A 1/2", u'A', "MODULO A Z1234 1/2"},
        {"Sezioni:   MODULO B 3/4", u'B', "MODULO B Z1234 3/4"}, // leading blanks go
        {"Sezioni: MODULO C VTEC", u'C', "MODULO C Z1234 VTEC"},
        {"Sezioni: MODULO D", u'D', "MODULO D Z1234"},
        {"Sezioni: A: B", u'E', "A: B Z1234"}, // the first ":" only
        {"MODULO F", u'F', "MODULO F Z1234"},  // no ":": the module letter
        {"Sezioni: MODULO DI TESTA MOLTO LUNGO 1/2", u'G', "MODULO DI TESTA MOLTO LUNGO Z1"}, // cut to 30
    };
    // The cut comes last, on the whole text: "MODULO DI TESTA MOLTO LUNGO" has 27 characters, the
    // blank makes 28, so only "Z1" of the job text still fits into 30.
    for (const Case& c : cases)
        EXPECT_EQ(DescrizioneModulo(QString::fromUtf8(c.didascalia), QChar(c.lettera), u"SZ1234030131"_qs),
                  QString::fromUtf8(c.atteso))
            << c.didascalia;

    struct Modello {
        const char* sigla;
        int numero;
    };
    // The number is read from the digits that follow the blanks and stops at the first other
    // character, so "600V" gives 600. A name with no blank, or with a letter straight after it,
    // gives 0 and not an error.
    const Modello modelli[] = {{"ZX 2000", 2000}, {"ZX  600V", 600}, {"ZX", 0}, {"ZX A1", 0}, {"", 0}};
    for (const Modello& m : modelli)
        EXPECT_EQ(NumeroModello(QLatin1String(m.sigla)), m.numero) << m.sigla;
}

TEST(BillWorkCentres, TwentyEntriesInPhaseOrderFromTheirColumns) {
    db::Database prezzi;
    ASSERT_TRUE(prezzi.open(zantest::stage(u"archivi/prezzi.mdb"_qs), db::Access::ReadOnly));
    std::vector<FaseLavorazione> fasi;
    ASSERT_TRUE(CaricaFasiLavorazioni(prezzi, fasi));
    ASSERT_EQ(fasi.size(), size_t(kFasiDistinta));
    // The vector index is the phase minus one, so fasi[6] below is phase 7. The phase and its cost
    // centre are different numbers: phase 7 belongs to centre 4.
    for (int i = 0; i < kFasiDistinta; ++i)
        EXPECT_EQ(fasi[size_t(i)].fase, i + 1);
    EXPECT_DOUBLE_EQ(fasi[6].costoOrario, 35);
    EXPECT_EQ(fasi[6].descrizione, u"Montaggio batterie"_qs);
    EXPECT_EQ(fasi[6].centroCosto, 4); // the third column
    EXPECT_EQ(fasi[9].centroCosto, 7);
    // The vector still holds the entries of the first load here, so finding it empty afterwards
    // shows that a failed load clears its output and leaves no stale phases behind.
    db::Database vuoto;
    EXPECT_FALSE(CaricaFasiLavorazioni(vuoto, fasi)); // not open
    EXPECT_TRUE(fasi.empty());
}

// One article row of the hand-made grid.
RigaDistinta Articolo(const QString& modulo, int numeroModulo, const QString& gruppo, int idArticolo,
                      const QString& codice, const QString& descrizione, double qty, double peso,
                      double prezzo, int sottogruppo, const QString& um = u"NR"_qs) {
    RigaDistinta r;
    r[ColGruppo] = DidascaliaGruppo(u"Gruppo"_qs, gruppo);
    r[ColDescrizione] = descrizione;
    r[ColDesc1] = QString(descrizione + u" (1)"_qs);
    r[ColDesc2] = QString();
    r[ColUm] = um;
    r[ColQuantita] = qty;
    r[ColPrezzo] = prezzo;
    // The amount is derived from quantity and price, so the callers below cannot give a row whose
    // three figures disagree.
    r[ColImporto] = qty * prezzo;
    r[ColCodice] = codice;
    r[ColIdArticolo] = idArticolo;
    r[ColSottogruppo] = sottogruppo;
    r[ColModulo] = modulo;
    r[ColNumeroModulo] = numeroModulo;
    // Both weights enter the row as text, as the grid holds them. The total is rounded from the
    // exact product, not from the rounded unit weight: 12.5 x 1.25 becomes "15.625".
    r[ColPesoUnitario] = QString::asprintf("%.3f", peso); // the grid shows "%.3f"
    r[ColPesoTotale] = QString::asprintf("%.3f", qty * peso);
    return r;
}

// The work phases, phase c alone in cost centre c: centre c costs 60 x c
// an hour, c a minute.
std::vector<FaseLavorazione> Fasi() {
    // With phase, cost centre and rate tied to the same number, expected values can be worked out
    // by hand: centre 7 costs 420 an hour, so 2.5 minutes are worth 17.50.
    std::vector<FaseLavorazione> f;
    for (int c = 1; c <= kFasiDistinta; ++c)
        f.push_back({c, 60.0 * c, QStringLiteral("Fase %1").arg(c), c});
    return f;
}

// The staged bill and exchange databases copied into a private folder, a
// session on them, and a unit of two modules (the second a technical
// compartment) with its grid.
class BillStore : public ::testing::Test {
protected:
    // The order matters: the folders and database copies must exist before the data source opens,
    // and the unit must exist before the store that is built on it. One test also calls this by
    // hand, once for each of its cases.
    void SetUp() override {
        dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir->isValid());
        dbFolder = dir->filePath(u"db"_qs);
        cartella = dir->filePath(u"SAP"_qs) + u'/';
        excel = dir->filePath(u"EXCEL"_qs);
        ASSERT_TRUE(QDir().mkpath(dbFolder));
        ASSERT_TRUE(QDir().mkpath(cartella));
        ASSERT_TRUE(QDir().mkpath(excel));
        for (const char* f : {kFileDistinte, kFileGestionaleSAP}) {
            const QString to = QDir(dbFolder).filePath(QLatin1String(f));
            ASSERT_TRUE(QFile::copy(zantest::stage(u"archivi/"_qs + QLatin1String(f)), to));
            // QFile::copy carries the permissions of the source over, so a copy of a read-only
            // staged file could not be written without this.
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(OpenErpDataSource(ds, zantest::stage(u"archivi"_qs), dbFolder));
        ASSERT_TRUE(cmd.OpenConnection(ds));
        // The program folder is shared by the whole process. Its old value is kept here and put
        // back in TearDown, otherwise later tests would look for their files in the staging
        // folder.
        programma = theCartellaProgramma();
        theCartellaProgramma() = zantest::stage(QString());
        Unita();
        Griglia();
        // The store works on the fixture's own offer, not on a copy: tests change the offer after
        // this point and expect the store to see it, and the store writes the product code back
        // into it.
        store = std::make_unique<CDistintaStore>(cmd, *offer, Fasi());
    }
    void TearDown() override {
        // The store goes first because it refers to the offer released on the next line.
        store.reset();
        offer.reset();
        theCartellaProgramma() = programma;
        ds.Close();
    }

    // The Excel folder of the offer's settings.
    class Impostazioni : public CImpostazioniFisse {
    public:
        explicit Impostazioni(QString excel) : excel_(std::move(excel)) {}
        // Only the "ExcelPath" entry is answered, in upper or lower case alike; for any other
        // folder the caller gets its own default back.
        QString Cartella(const QString& e, const QString& d) const override {
            return e.compare(QLatin1String("ExcelPath"), Qt::CaseInsensitive) == 0 ? excel_ : d;
        }

    private:
        QString excel_;
    };

    void Unita() {
        offer = std::make_unique<COffer>(std::make_shared<Impostazioni>(excel + u'/'));
        COffer& o = *offer;
        o.ANNO = 2026;
        // This number differs on purpose of the checks from job 7 of job7(): the expected codes
        // carry 0007, so the job comes from the data passed to CreaDistinta and not from the
        // offer.
        o.PROGR = 17;
        o.IDOfferRighe = 11;
        o.IDMacchina = 31;
        // The bill's header text takes its model number, 2000, from this name; the 1000 of the
        // next one does not appear there.
        o.sigla = u"ZX 2000"_qs;
        o.siglaRip = u"ZX 1000"_qs;
        o.Serie = 1; // profiles "-4042"
        o.SpessorePannelli = 2;
        // The extra decimals make the rounding visible: the header stores this weight as 812.346,
        // and the labour cost of 919.5 below as 920.0.
        o.PESO_UTA = 812.34567;
        o.CostoManodoperaUnita = 919.5;
        o.VanoTecnico = 1;
        o.NumModuliVanoTecnico = 1;
        o.MinutiTempiStruttura = 12.5;
        o.Moduli.resize(2);
        o.TempiModuli.assign(2, {});
        // Each module has two separate sets of minutes. MinutiCentroCosto ends up on the bill's
        // lines, TempiModuli in the labour time table, and the figures differ so that a mix-up
        // shows.
        for (size_t j = 0; j < 2; ++j) {
            o.Moduli[j].PesoModulo = 400.1234 + double(j);
            // Centre c + 1 of the first module gets 10.4 + c minutes, and the lines store whole
            // minutes: centre 4 has 13.4 and is expected as 13, centre 7 has 16.4 and is expected
            // as 16.
            for (int c = 0; c < 10; ++c)
                o.Moduli[j].MinutiCentroCosto[size_t(c)] = 10.0 * double(j + 1) + c + 0.4;
            o.TempiModuli[j][0] = 30;                  // centre 1
            o.TempiModuli[j][6] = 2.5 * double(j + 1); // centre 7
        }
        o.Moduli[1].IsVanoTecnico = 1;
    }
    // Module A: structure (2 rows), sheet metal (1), two section groups
    // (fan, filter); module B: structure (1), sheet metal (none), one group
    // past the section list.
    void Griglia() {
        // The "VTEC" at the end of the second label has to move behind the job text in the module
        // line: "MODULO B Z0007 VTEC".
        const QString a = u"MODULO A"_qs, b = u"MODULO B VTEC"_qs;
        distinta.AddRiga(Articolo(a, 1, u"01 COMPONENTI STRUTTURA"_qs, 1001, u"MP4025"_qs, u"Profilo 4025"_qs,
                                  12.5, 1.25, 8.5, 2, u"ML"_qs));
        // This article has no code. Its line is still stored, with an empty code, and its 8 x 0.1
        // counts in the weight of the group.
        distinta.AddRiga(
            Articolo(a, 1, u"01 COMPONENTI STRUTTURA"_qs, 1002, u""_qs, u"Angolare"_qs, 8, 0.1, 2, 3));
        distinta.AddRiga(Articolo(a, 1, u"02 LAVORAZIONE LAMIERE"_qs, 1003, u"*"_qs, u"Lamiera zincata"_qs, 2,
                                  7.5, 15, 300));
        distinta.AddRiga(Articolo(a, 1, u"03 Ventilante"_qs, 1004, u"MV1001000000"_qs,
                                  u"Ventilatore plug 400"_qs, 1, 28.5, 480, 4));
        // The stored group line is expected as "Filtro a celle", the name in the section list, and
        // not as the "Filtro" of this caption. The five-letter unit of measure is there to be cut
        // to three.
        distinta.AddRiga(Articolo(a, 1, u"04 Filtro"_qs, 1005, u"MF3001000000"_qs, u"Filtro piano G4"_qs, 4,
                                  1.2, 24, 1, u"PEZZI"_qs));
        distinta.AddRiga(Articolo(b, 2, u"01 COMPONENTI STRUTTURA"_qs, 1001, u"MP4025"_qs, u"Profilo 4025"_qs,
                                  6, 1.25, 8.5, 2, u"ML"_qs));
        // In the stored bill the second group of a module is the sheet-metal line whatever its
        // caption says, so this row's group is expected as "LAVORAZIONE LAMIERE Zan" with subgroup
        // 300. Its description of 45 characters is longer than the column's 40.
        distinta.AddRiga(
            Articolo(b, 2, u"05 Quadro"_qs, 0, u"MQ9001"_qs, QString(45, u'Q'), 1, 35, 1250, 12));
        // The names are used up in order across the whole bill by the groups from the third of
        // each module on. Module A takes both, so a third group in module B would find none left.
        distinta.SezioniGruppi() = {{nullptr, u"Ventilante"_qs, 1}, {nullptr, u"Filtro a celle"_qs, 2}};
    }

    QStringList column(const QString& sql, const QVariantList& params = {}) {
        return zantest::Colonna(cmd, sql, params);
    }
    // Every row of the three bill tables, as text.
    QString dump() {
        QString out;
        for (const char* t : {"DISTINTE_BASI", "DISTINTE_BASI_ARTICOLI", "DISTINTA_TEMPI"}) {
            out += QLatin1String(t) + u'\n';
            // Sorting by the first column gives the rows a fixed order, so two dumps can be
            // compared as plain text.
            EXPECT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t))));
            for (; cmd.HasRow(); cmd.MoveNext()) {
                for (int c = 1; c <= cmd.GetColumnCount(); ++c)
                    out += cmd.GetText(c) + u'|';
                out += u'\n';
            }
        }
        // The query is closed so that no open read is left on the session when the caller goes on
        // to write.
        cmd.CloseQuery();
        return out;
    }
    QStringList workbooks() const {
        // Hidden files are listed too, so a leftover temporary file would show up as well as a
        // finished workbook.
        return QDir(excel).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    DatiCommessa job7() const { return {7, 2026, u"DZ000700000000"_qs}; }

    // Declared first, the folder is destroyed last, after the data source and the command that
    // work on the files in it.
    std::unique_ptr<QTemporaryDir> dir;
    QString dbFolder, cartella, excel, programma;
    CDataSource ds{u"dsMacchineErp"_qs, u"macchine.mdb"_qs, db::Access::ReadWrite};
    CDBMacchine cmd;
    std::unique_ptr<COffer> offer;
    CDistintaBase distinta;
    std::unique_ptr<CDistintaStore> store;
    ScopedRecordingNotifier notes;
};

// Codes count modules and groups separately over the whole bill: the modules are 030 and 060,
// while the groups run on from 030 to 180 without starting again at the second module. The "331"
// at the end of each is index 3 and machine 31.
TEST_F(BillStore, LinesOfTheTwoModulesWithTheirCodesCaptionsAndWeights) {
    store->SetIndiceLettera(3);
    // Group weights can be checked against the grid: the first group is 12.5 x 1.25 + 8 x 0.1 =
    // 16.425, the filter group 4 x 1.2 = 4.800. A module line takes the weight of its module
    // instead, 400.1234 stored as 400.123.
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0) << store->Errore().toStdString() << notes->texts().join(u'\n').toStdString();
    // The header text joins the model number, the profile suffix and the letter of index 3, "C".
    EXPECT_EQ(
        column(u"SELECT CodicePadre || '|' || IDOfferRighe || '|' || Desc1Padre || '|' || Peso || '|' || MDD "
               "FROM DISTINTE_BASI WHERE IDDIST = ?"_qs,
               {id}),
        QStringList{u"DZ000700000000|11|Vellit  2000-4042 C|812.346|920.0"_qs});
    // Module, group and article lines in the grid's order; a group weighs
    // weight x quantity of its articles, the last one up to the bill's end.
    EXPECT_EQ(
        column(u"SELECT GRUPPO || '|' || CODICE || '|' || DESCRIZIONE || '|' || SOTTOGRUPPO || '|' || "
               "printf('%.3f', PESO) || '|' || IDMODULO FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? "
               "ORDER BY IDDISTF"_qs,
               {id}),
        (QStringList{
            u"1|SZ0007030331|MODULO A Z0007|200|400.123|1"_qs,
            u"2|EZ0007030331|COMPONENTI STRUTTURA|35|16.425|1"_qs, u"3|MP4025|Profilo 4025|2|1.250|1"_qs,
            u"3||Angolare|3|0.100|1"_qs, u"2|EZ0007060331|LAVORAZIONE LAMIERE Zan|300|15.000|1"_qs,
            u"3|*|Lamiera zincata|300|7.500|1"_qs, u"2|EZ0007090331|Ventilante|35|28.500|1"_qs,
            u"3|MV1001000000|Ventilatore plug 400|4|28.500|1"_qs,
            u"2|EZ0007120331|Filtro a celle|35|4.800|1"_qs, u"3|MF3001000000|Filtro piano G4|1|1.200|1"_qs,
            u"1|SZ0007060331|MODULO B Z0007 VTEC|200|401.123|2"_qs,
            u"2|EZ0007150331|COMPONENTI STRUTTURA|35|7.500|2"_qs, // the fifth group line: 150
            u"3|MP4025|Profilo 4025|2|1.250|2"_qs, u"2|EZ0007180331|LAVORAZIONE LAMIERE Zan|300|35.000|2"_qs,
            u"3|MQ9001|QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ|12|35.000|2"_qs, // cut to 40
        }));
    // Labour times of the module records: 4 to 7 on the module line, 1 to 3
    // on its sheet-metal group line, none on the others.
    EXPECT_EQ(column(u"SELECT ifnull(TEMPO_CC1, 'n') || ' ' || ifnull(TEMPO_CC3, 'n') || ' ' || "
                     "ifnull(TEMPO_CC4, 'n') || ' ' || ifnull(TEMPO_CC7, 'n') || ' ' || UM || ' ' || QTY "
                     "FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND GRUPPO < 3 AND IDMODULO = 1 "
                     "ORDER BY IDDISTF"_qs,
                     {id}),
              (QStringList{u"0 0 13 16 NR 1.0"_qs, u"n n n n NR 1.0"_qs, u"10 12 0 0 NR 1.0"_qs,
                           u"n n n n NR 1.0"_qs, u"n n n n NR 1.0"_qs}));
    // The unit of measure is cut to three characters.
    EXPECT_EQ(
        column(u"SELECT UM FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND IDARTICOLO = 1005"_qs, {id}),
        QStringList{u"PEZ"_qs});
    // A successful creation leaves the product code both in the store and in the offer; the
    // refusal test expects both to stay empty.
    EXPECT_EQ(store->CodiceProdotto(), u"DZ000700000000"_qs);
    EXPECT_EQ(offer->CodiceProdottoFinito, u"DZ000700000000"_qs);
}

TEST_F(BillStore, RefusedWeightUpdateIsUndoneAloneAndTheBillIsStored) {
    // The sheet-metal group line of module A (the fifth line) refuses its
    // weight: it keeps 0, says so, and the other group lines get theirs.
    ASSERT_TRUE(cmd.Session().exec(u"CREATE TEMP TRIGGER no BEFORE UPDATE OF PESO ON DISTINTE_BASI_ARTICOLI "
                                   "WHEN NEW.SOTTOGRUPPO = 300 AND NEW.IDMODULO = 1 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    // The trigger stops updates only, so the line itself still goes in, with weight 0, and just
    // the later weight update fails. That failure must not undo the rest: the creation still
    // returns a valid id.
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0);
    // The fifth line is reached by counting the module line, the structure group, its two articles
    // and then the sheet-metal group.
    EXPECT_TRUE(
        notes->texts().join(u'\n').contains(u"Errore aggiornamento [DISTINTE_BASI] PESO IDDISTF=5"_qs))
        << notes->texts().join(u'\n').toStdString();
    EXPECT_EQ(
        column(u"SELECT printf('%.3f', PESO) FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND GRUPPO = 2 "
               "ORDER BY IDDISTF"_qs,
               {id}),
        (QStringList{u"16.425"_qs, u"0.000"_qs, u"28.500"_qs, u"4.800"_qs, u"7.500"_qs, u"35.000"_qs}));
}

TEST_F(BillStore, GroupsBeyondTheSectionListAreTheCompartmentOrNa) {
    // Module B is not a compartment and has a third group with no section
    // left: "NA"; as the compartment it is "VANO TECNICO".
    distinta.AddRiga(Articolo(u"MODULO B VTEC"_qs, 2, u"06 Altro"_qs, 0, u"X1"_qs, u"Cavo"_qs, 1, 1, 1, 99));
    struct Case {
        unsigned char vano;
        const char* atteso;
    };
    // The same grid is stored twice and only the compartment flags change between the two, so the
    // different caption can come only from them.
    for (const Case& c : {Case{1, "VANO TECNICO"}, Case{0, "NA"}}) {
        offer->Moduli[1].IsVanoTecnico = c.vano;
        offer->VanoTecnico = c.vano;
        // Each case has its own product code, "DZ0008-1" and then "DZ0008-0", and the query below
        // picks the lines by the id just returned, so the first bill does not disturb the second.
        const int id = store->CreaDistinta({8, 2026, QStringLiteral("DZ0008-%1").arg(c.vano)}, distinta);
        ASSERT_GT(id, 0);
        // The highest line id among the module's group lines belongs to the group added above, as
        // the lines are stored in the grid's order.
        EXPECT_EQ(column(u"SELECT DESCRIZIONE FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND GRUPPO = 2 "
                         "AND IDMODULO = 2 ORDER BY IDDISTF DESC LIMIT 1"_qs,
                         {id}),
                  QStringList{QLatin1String(c.atteso)});
    }
}

TEST_F(BillStore, NewIdIsTheRowJustInsertedNotTheLargest) {
    // Another writer's bill with a larger id appears as the header goes in.
    ASSERT_TRUE(cmd.Session().exec(
        u"CREATE TEMP TRIGGER altro AFTER INSERT ON DISTINTE_BASI WHEN NEW.CodicePadre <> 'altro' BEGIN "
        "INSERT INTO DISTINTE_BASI (IDDIST, CodicePadre) VALUES (NEW.IDDIST + 50, 'altro'); END"_qs));
    // If the new bill gets id 1, the trigger adds 51, so taking the largest id would attach the
    // lines to the wrong header. SQLite restores the last inserted row id when a trigger ends, so
    // that one still names the bill's own row.
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0);
    EXPECT_EQ(column(u"SELECT CodicePadre FROM DISTINTE_BASI WHERE IDDIST = ?"_qs, {id}),
              QStringList{u"DZ000700000000"_qs});
    // All lines must hang on the returned id and none on the other bill.
    EXPECT_EQ(column(u"SELECT DISTINCT IDDIST FROM DISTINTE_BASI_ARTICOLI"_qs),
              QStringList{QString::number(id)});
}

TEST_F(BillStore, LabourTimesOfModulesAndTheFinalEntryReplaceTheJobsOldTimes) {
    ASSERT_TRUE(
        cmd.ExecuteSql(u"INSERT INTO DISTINTA_TEMPI (IDDIST, IDCOMMESSA, IDCC, TEMPO, ANNOCOMMESSA) VALUES "
                       "(90, 7, 1, 5, 2026), (91, 7, 1, 5, 2025), (92, 8, 1, 5, 2026)"_qs));
    // Of the three old rows, 90 has the same job and year, 91 another year and 92 another job. Old
    // times are matched by job and year together, not by bill: 90 goes although no bill with that
    // id was stored.
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0);
    // Job 7 of the offer's year lost its old times; the other job and year
    // keep theirs.
    EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTA_TEMPI WHERE IDDIST <> ? ORDER BY IDDIST"_qs, {id}),
              (QStringList{u"91"_qs, u"92"_qs}));
    // Only centres with time; value = rate per minute x minutes; the final
    // entry too (centre 7 costs 7 a minute: 12.5 minutes are 87.50).
    EXPECT_EQ(
        column(
            u"SELECT DESCRSEZ || '|' || IDCC || '|' || printf('%.2f', TEMPO) || '|' || "
            "printf('%.2f', VALEURO) || '|' || IDMODULO || '|' || IDSEZIONE || '|' || DESCRFASE || '|' || "
            "IDCOMMESSA || '|' || ANNOCOMMESSA || '|' || IDOfferRighe FROM DISTINTA_TEMPI WHERE IDDIST = ? "
            "ORDER BY IDTEMPO"_qs,
            {id}),
        (QStringList{
            u"Modulo A|1|30.00|30.00|1|0|Fase 1|7|2026|11"_qs,
            u"Modulo A|7|2.50|17.50|1|0|Fase 7|7|2026|11"_qs,
            u"Modulo B VTEC|1|30.00|30.00|2|0|Fase 1|7|2026|11"_qs,
            u"Modulo B VTEC|7|5.00|35.00|2|0|Fase 7|7|2026|11"_qs,
            u"Tempo aggiuntivo|7|12.50|87.50|0|0|Fase 7|7|2026|11"_qs,
        }));
}

TEST_F(BillStore, LabourTimesAreWrittenByCostCentreAtTheCentresRates) {
    // The staged work phases: several share a cost centre (phase 7 is
    // centre 4, phase 10 centre 7). The module times and the additional time
    // are minutes per cost centre: each row names its centre, valued at the
    // rate and described as the centre's first phase.
    db::Database prezzi;
    ASSERT_TRUE(prezzi.open(zantest::stage(u"archivi/prezzi.mdb"_qs), db::Access::ReadOnly));
    std::vector<FaseLavorazione> fasi;
    ASSERT_TRUE(CaricaFasiLavorazioni(prezzi, fasi));
    // Index 3 is centre 4, whose only phase looked for here is phase 7. Were the index read as a
    // phase, the row would show the rate and text of phase 4 instead.
    offer->TempiModuli[0][3] = 6; // centre 4 of module A
    // The phases are handed over in the constructor, so a new store is needed to replace the
    // hand-made ones.
    store = std::make_unique<CDistintaStore>(cmd, *offer, fasi);
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0);
    // The value is the hourly rate / 60 x minutes: 38 / 60 x 30 = 19.00 for centre 1, and 32 / 60
    // x 12.5 = 6.67 for the additional time on centre 7.
    EXPECT_EQ(column(u"SELECT DESCRSEZ || '|' || IDCC || '|' || printf('%.2f', TEMPO) || '|' || "
                     "printf('%.2f', VALEURO) || '|' || DESCRFASE FROM DISTINTA_TEMPI WHERE IDDIST = ? "
                     "ORDER BY IDTEMPO"_qs,
                     {id}),
              (QStringList{
                  u"Modulo A|1|30.00|19.00|Taglio lamiera"_qs,    // 38 an hour
                  u"Modulo A|4|6.00|3.50|Montaggio batterie"_qs,  // 35
                  u"Modulo A|7|2.50|1.33|Montaggio accessori"_qs, // 32
                  u"Modulo B VTEC|1|30.00|19.00|Taglio lamiera"_qs,
                  u"Modulo B VTEC|7|5.00|2.67|Montaggio accessori"_qs,
                  u"Tempo aggiuntivo|7|12.50|6.67|Montaggio accessori"_qs,
              }));
}

TEST_F(BillStore, RefusalsLeaveTheDatabaseAsItWasAndWriteNoWorkbook) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        DatiCommessa commessa;
    };
    const DatiCommessa j = job7();
    const Case cases[] = {
        {"article line refused",
         [&] {
             // Article 1005 is the last one of module A, so the header and many lines are already
             // in when the refusal comes and have to be taken back.
             ASSERT_TRUE(cmd.Session().exec(
                 u"CREATE TEMP TRIGGER no BEFORE INSERT ON DISTINTE_BASI_ARTICOLI WHEN NEW.GRUPPO = 3 "
                 "AND NEW.IDARTICOLO = 1005 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
         },
         j},
        {"labour time refused",
         [&] {
             // Module 0 marks the final entry, so this refusal comes after the times of both
             // modules were written.
             ASSERT_TRUE(
                 cmd.Session().exec(u"CREATE TEMP TRIGGER no BEFORE INSERT ON DISTINTA_TEMPI WHEN "
                                    "NEW.IDCC = 7 AND NEW.IDMODULO = 0 BEGIN SELECT RAISE(ABORT, 'refused'); "
                                    "END"_qs));
         },
         j},
        {"old times cannot go",
         [&] {
             ASSERT_TRUE(cmd.Session().exec(u"CREATE TEMP TRIGGER no BEFORE DELETE ON DISTINTA_TEMPI BEGIN "
                                            "SELECT RAISE(ABORT, 'refused'); END"_qs));
             // SQLite fires a delete trigger once for each deleted row. Without an old row of job
             // 7 there would be nothing to delete and the trigger would stay silent.
             ASSERT_TRUE(cmd.ExecuteSql(
                 u"INSERT INTO DISTINTA_TEMPI (IDCOMMESSA, ANNOCOMMESSA) VALUES (7, 2026)"_qs));
         },
         j},
        {"job 10000", [] {}, {10000, 2026, j.codiceProdotto}},
        {"job -1", [] {}, {-1, 2026, j.codiceProdotto}},
        {"year 2000", [] {}, {7, 2000, j.codiceProdotto}},
        {"no product code", [] {}, {7, 2026, u" "_qs}},
        {"letter index 0", [&] { store->SetIndiceLettera(0); }, j},
        {"no machine", [&] { offer->IDMacchina = -1; }, j},
        {"a module the unit lacks", [&] { offer->Moduli.resize(1); }, j},
    };
    // The cases without a trigger break the limits of the codes: job 10000 does not fit four
    // digits, the year 2000 has no letter, index 0 has none either, and a product code of blanks
    // counts as missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts on fresh database copies and a new connection. A TEMP trigger lives
        // only as long as its connection, so the name "no" is free again for the next case.
        TearDown();
        SetUp();
        // The export is switched on so that the empty folder checked below means something:
        // without it no workbook would be expected anyway.
        store->SetEsportaExcel(true);
        c.arrange();
        // The dump is taken after arrange, because one case adds a row of its own that must
        // survive the refusal.
        const QString prima = dump();
        notes->clear();
        EXPECT_EQ(store->CreaDistinta(c.commessa, distinta), -1);
        EXPECT_EQ(dump(), prima);
        EXPECT_TRUE(workbooks().isEmpty()) << workbooks().join(u' ').toStdString();
        EXPECT_TRUE(store->CodiceProdotto().isEmpty());
        EXPECT_TRUE(offer->CodiceProdottoFinito.isEmpty());
        EXPECT_FALSE(store->Errore().isEmpty());
        // A depth of 0 shows that the failed creation left no transaction open, which would
        // otherwise swallow the next work on this session.
        EXPECT_EQ(cmd.Session().transactionDepth(), 0);
    }
}

TEST_F(BillStore, WorkbooksFollowTheCommit) {
    // The grid is built in a lambda called on the spot, so the object itself can stay const.
    const CGridModel griglia = [] {
        CGridModel g;
        g.AddColonna(u"Codice"_qs);
        g.AddRiga({u"MP4025"_qs});
        return g;
    }();
    offer->GrigliaDistintaBase = &griglia;
    store->SetEsportaExcel(true);
    ASSERT_GT(store->CreaDistinta(job7(), distinta), 0);
    // Both names start with the product code. QDir lists by name by default, so the BOM file comes
    // before the TIMES file.
    EXPECT_EQ(workbooks(), (QStringList{u"DZ000700000000_BOM.xlsx"_qs, u"DZ000700000000_TIMES.xlsx"_qs}));
    EXPECT_EQ(store->FileEsportati().size(), 2);
    // The offer keeps a plain pointer to the local grid and outlives it until TearDown, so the
    // pointer is cleared before the grid goes.
    offer->GrigliaDistintaBase = nullptr;
}

TEST_F(BillStore, EarlierBillIsReplacedInTheSameTransactionAndKeptOnFailure) {
    const int vecchia = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(vecchia, 0);
    // Two results are kept apart: the return value says whether the search worked, and the
    // optional whether a bill was found. Finding none is a success with an empty optional.
    std::optional<int> trovata;
    ASSERT_TRUE(CercaDistintaEsistente(cmd, u"dz000700000000"_qs, trovata)); // without case
    ASSERT_EQ(trovata, vecchia);
    // The variable still holds the id found before, so this also shows that a search without a
    // match resets it.
    ASSERT_TRUE(CercaDistintaEsistente(cmd, u"DZ000800000000"_qs, trovata));
    EXPECT_FALSE(trovata.has_value());

    // A creation that fails keeps the earlier bill and its lines.
    const QString prima = dump();
    ASSERT_TRUE(
        cmd.Session().exec(u"CREATE TEMP TRIGGER no BEFORE INSERT ON DISTINTA_TEMPI WHEN NEW.IDMODULO = 0 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    // The third argument names the bill to replace. Since the final time entry is refused, neither
    // the removal of the old bill nor any part of the new one may remain.
    EXPECT_EQ(store->CreaDistinta(job7(), distinta, vecchia), -1);
    EXPECT_EQ(dump(), prima);

    // One that succeeds replaces it.
    ASSERT_TRUE(cmd.Session().exec(u"DROP TRIGGER no"_qs));
    const int nuova = store->CreaDistinta(job7(), distinta, vecchia);
    ASSERT_GT(nuova, 0);
    // Exactly one header is left and it has the new id, so the old one was removed and not just
    // added to.
    EXPECT_EQ(column(u"SELECT IDDIST FROM DISTINTE_BASI"_qs), QStringList{QString::number(nuova)});
    EXPECT_EQ(column(u"SELECT DISTINCT IDDIST FROM DISTINTE_BASI_ARTICOLI"_qs),
              QStringList{QString::number(nuova)});
}

TEST_F(BillStore, LineBreaksInTextsBecomeBlanksSoEveryExportRecordStaysOneLine) {
    // Texts of the grid, a section name and a module label with CR LF, CR
    // or LF inside: each line break is stored as one blank (before the cut
    // to the column's width).
    struct Case {
        int colonna;
        const char* testo;
        const char* atteso;
    };
    const Case cases[] = {
        {ColDescrizione, "Ventilatore\r\nplug 400", "Ventilatore plug 400"},
        {ColDesc1, "riga 1\nriga 2\rriga 3", "riga 1 riga 2 riga 3"},
        {ColDesc2, "\n", " "},
        {ColCodice, "MV1001\r\n000000", "MV1001 000000"},
        {ColUm, "N\nR", "N R"},
    };
    // Rows and section names are copied out first, because the grid is cleared below and filled
    // again from the changed copies.
    std::vector<RigaDistinta> righe = distinta.Righe();
    std::vector<SezioneDistinta> sezioni = distinta.SezioniGruppi();
    // Row 3, counted from 0, is the fan, after two structure rows and one sheet-metal row. The
    // cases change different columns, so all of them fit into this one row.
    for (const Case& c : cases)
        righe[3][c.colonna] = QString::fromUtf8(c.testo); // the fan of module A
    // Section names reach the group lines and not the article lines, so they need a line break of
    // their own to be tested.
    sezioni[0].nome = u"Venti\r\nlante"_qs;
    for (RigaDistinta& riga : righe)
        if (riga[ColModulo].toString() == u"MODULO A"_qs) riga[ColModulo] = u"MODULO\nA"_qs;
    distinta.Clear();
    for (const RigaDistinta& riga : righe)
        distinta.AddRiga(riga);
    distinta.SezioniGruppi() = sezioni;
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0) << store->Errore().toStdString();

    // The optional texts go through ifnull because joining NULL to a text gives NULL in SQL; such
    // a row would not be counted, even with a line break in another column.
    EXPECT_EQ(column(u"SELECT count(*) FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND (instr(CODICE || "
                     "DESCRIZIONE || ifnull(DESC1, '') || ifnull(DESC2, '') || UM, char(13)) > 0 OR "
                     "instr(CODICE || DESCRIZIONE || ifnull(DESC1, '') || ifnull(DESC2, '') || UM, "
                     "char(10)) > 0)"_qs,
                     {id}),
              QStringList{u"0"_qs});
    // The blank for DESC2 shows that a text made of a single line break is stored as one blank and
    // not trimmed to nothing.
    EXPECT_EQ(column(u"SELECT DESCRIZIONE || '|' || DESC1 || '|' || DESC2 || '|' || CODICE || '|' || UM FROM "
                     "DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND IDARTICOLO = 1004"_qs,
                     {id}),
              QStringList{u"Ventilatore plug 400|riga 1 riga 2 riga 3| |MV1001 000000|N R"_qs});
    EXPECT_EQ(column(u"SELECT DESCRIZIONE FROM DISTINTE_BASI_ARTICOLI WHERE IDDIST = ? AND GRUPPO < 3 AND "
                     "IDMODULO = 1 ORDER BY IDDISTF"_qs,
                     {id}),
              (QStringList{u"MODULO A Z0007"_qs, u"COMPONENTI STRUTTURA"_qs, u"LAVORAZIONE LAMIERE Zan"_qs,
                           u"Venti lante"_qs, u"Filtro a celle"_qs}));

    // The export file holds 796-character records, one per line.
    CErpExchange erp(cmd, offer.get(), cartella);
    erp.SetDataEsportazione(u"20261231"_qs);
    ASSERT_EQ(erp.ExportDistinteSAP(), CErpExchange::EsportaFatto);
    QFile f(erp.PathExport());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR at the end of each record and one empty piece after the last
    // one.
    const QList<QByteArray> records = f.readAll().split('\n');
    ASSERT_GT(records.size(), 2);
    EXPECT_TRUE(records.back().isEmpty()); // the last record ends with CR LF too
    // The loop stops before that empty last piece. Each record is one byte longer than its length
    // because of the CR: 796 + 1 = 797. A line break inside a text would give two pieces of other
    // lengths.
    for (qsizetype i = 0; i + 1 < records.size(); ++i)
        EXPECT_EQ(records[i].size(), infoDiBaSAP::kLunghezza + 1) << "record " << i;
}

TEST_F(BillStore, TablesAfterACreationAndAfterTheErpsCodesCameBack) {
    const int id = store->CreaDistinta(job7(), distinta);
    ASSERT_GT(id, 0);
    // The whole text of the three tables is compared, ids included, which works because each test
    // starts from the same staged copies.
    EXPECT_TRUE(zantest::matchesGolden(dump().toUtf8(), u"tests/reports/bomstore/golden/creazione.txt"_qs));

    CErpExchange erp(cmd, offer.get(), cartella);
    // A fixed date keeps the export the same on any day the test runs.
    erp.SetDataEsportazione(u"20261231"_qs);
    ASSERT_EQ(erp.ExportDistinteSAP(), CErpExchange::EsportaFatto);
    ASSERT_EQ(QProcess::execute(zantest::tool(u"erpstandin"_qs), {erp.PathExport(), erp.PathReturn()}), 0);
    ASSERT_EQ(erp.ImportCodiciSAP(), CErpExchange::ImportaFatto);
    // The one bill stored above is the one whose codes came back; the second golden text then
    // shows what the import changed in the tables.
    EXPECT_EQ(erp.DistinteAcquisite(), 1);
    EXPECT_TRUE(
        zantest::matchesGolden(dump().toUtf8(), u"tests/reports/bomstore/golden/importazione.txt"_qs));
}

} // namespace
