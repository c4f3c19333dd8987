// The three exports of the sheet-metal pane over trees built as the pane
// fills them: which items the DXF export writes and under which names, a
// folder that cannot be made, a part that cannot be drawn, the sheet
// information file and the workshop workbook.
#include "production/EsportaLamiere.h"
#include "casing/PanelRecords.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionTypes.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace dwgprova;
using zantest::matchesGolden;
using zantest::zipMember;

// Children are taken by value and moved in, so nested calls build a whole tree from the leaves up.
// An item without children gets an empty list.
VoceLamiera Voce(const QString& testo, long dati, std::vector<VoceLamiera> figli = {}) {
    VoceLamiera v;
    v.testo = testo;
    v.dati = dati;
    v.figli = std::move(figli);
    return v;
}

// Packs two numbers into an item's data: alto in the bits above the sixteenth, basso below.
// Dati(1, 0) is 65536 and Dati(500, 10000) is 32778000. The halves are added, so basso has to stay
// between 0 and 65535 or it would spill into alto.
long Dati(int alto, int basso) {
    return (long(alto) << 16) + basso;
}

// Makes a part from pairs of position and value, and positions not named stay zero. Each position
// must be below 19, because the write into valori is not range-checked.
CQuotaLamiera Parte(const QString& codice, std::initializer_list<std::pair<int, double>> valori,
                    int tipo = 2) {
    CQuotaLamiera p;
    p.codice = codice;
    p.tipo = tipo;
    p.spessore = 1;
    p.formulaMateriale = QStringLiteral("1");
    // The list gets its full length before the pairs are written, since the loop assigns to
    // existing places and does not grow it.
    p.valori.assign(19, 0.0);
    for (auto [i, x] : valori)
        p.valori[size_t(i)] = x;
    // The developed size is copied once from values 0 and 1. A test that wants it to differ, or
    // that changes valori later, has to set these two fields itself.
    p.baseSviluppo = p.valori[0];
    p.altezzaSviluppo = p.valori[1];
    return p;
}

// Lists the files of a folder and its subfolders as relative paths. The sort is needed because the
// iterator promises no order. Folders are not listed, so an empty folder, or one that does not
// exist, gives an empty list.
QStringList FileIn(const QString& cartella) {
    QStringList f;
    QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        f << QDir(cartella).relativeFilePath(it.next());
    f.sort();
    return f;
}

// Holds an offer with two sections and a drip-tray part, the drawing that works on it and a
// temporary folder for the output. Parti() refers to these parts by position, so the lists filled
// in SetUp and the tree must be changed together.
struct Esporta : ::testing::Test {
    ScopedRecordingNotifier messaggi;
    Disegno f;
    QTemporaryDir dir;
    // Data of the items handed to the selection, in order of call. Tests compare it to prove both
    // which items were drawn and in which order, or that none was reached.
    std::vector<long> selezionati;
    // Kept so that a test can replace a section's parts after SetUp, as the information file test
    // does with the first part of s1.
    zantest::Fissa* s1 = nullptr;
    zantest::Fissa* s2 = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Answers each request for hole rows with an empty list, so these drawings need no hole
        // data.
        f.d.m_righeForiLamiera = [](const QString&) { return std::vector<CDisegnoProduzione::RigaForo>{}; };
        f.offerta.ANNO = 2026;
        // The slash here and the colon in the reference cannot stay in a folder name. The expected
        // folder shows the slash turned into a hyphen and the colon dropped: "Rossi-Spa" and
        // "AHU1". The number 7 appears there padded to four digits after the year, as 20260007.
        f.offerta.CLIENTE = QStringLiteral("Rossi/Spa");
        f.offerta.PROGR = 7;
        f.offerta.RIFERIMENTO = QStringLiteral("AHU:1");
        f.offerta.IDOfferRighe = 12;
        s1 = f.Sezione(1000);
        s2 = f.Sezione(800);
        // The order matters, because the low half of an item's data is the index in this list: 0
        // is an ordinary part, 1 is of kind 7 and gets the section file name, 2 has no code and
        // cannot be drawn.
        s1->Lamiere = {Parte(QStringLiteral("P1"), {{0, 300}, {1, 40}}),
                       Parte(QStringLiteral("K7"), {{0, 200}, {1, 100}}, 7),
                       Parte(QString(), {{0, 10}, {1, 10}})};
        s2->Lamiere = {Parte(QStringLiteral("Q1"), {{0, 500}, {1, 60}})};
        f.offerta.Lamiere = {Parte(QStringLiteral("H40297"), {{0, 833.33}, {1, 500}})};
    }
    // Only a path: the folder is not created here, so a successful export has to make it, and a
    // test can put a plain file in its place.
    QString Base() const { return dir.filePath(QStringLiteral("base")); }
    // Ends with a slash so that file names can be appended directly; the test of the failing
    // folder chops it off before comparing.
    QString Unita() const { return Base() + QStringLiteral("/2026-Rossi-Spa-Off20260007-AHU1-12/"); }

    // The selection as the pane makes it: the item's part drawn by its data.
    SelezioneLamiera Seleziona() {
        // The data is recorded before the drawing is tried, so a part that cannot be drawn still
        // appears in selezionati. The answer is true even then, so the export cannot learn of the
        // failure from it. The function holds a pointer to the fixture and must not outlive it.
        return [this](COffer&, CDisegnoProduzione& d, int, const VoceLamiera& v,
                      const std::vector<const VoceLamiera*>&) {
            selezionati.push_back(v.dati);
            d.DrawSviluppoLamiera(v.dati);
            return true;
        };
    }
    // The parts tab: two sections and the drip tray.
    AlberoLamiere Parti() const {
        // The drip tray stands before the sections, and the tests expect drawings and information
        // lines in that same order. The drip-tray label holds only a size, without the code that
        // the section labels carry.
        AlberoLamiere a;
        a.modo = 1;
        a.radici = {Voce(QStringLiteral("Vasca"), datiLamiera::RadiceBacinella,
                         {Voce(QStringLiteral("N°1 833 x 500 mm - Zinc"), 0,
                               {Voce(QStringLiteral("833.3 x 500.0"), Dati(0, 20000))})}),
                    Voce(QStringLiteral("Sezioni"), datiLamiera::RadiceParti,
                         {Voce(QStringLiteral("Plenum"), 0,
                               {Voce(QStringLiteral("N°1 P1 300x40x1 mm - Zinc"), Dati(0, 0)),
                                Voce(QStringLiteral("N°1 K7"), Dati(0, 1)),
                                Voce(QStringLiteral("N°1 senza codice"), Dati(0, 2))}),
                          Voce(QStringLiteral("Plenum 2"), 1,
                               {Voce(QStringLiteral("N°2 Q1 500x60x1 mm - Zinc"), Dati(1, 0))})})};
        // Set by hand to the number of items at all levels: three for the drip tray and seven for
        // the sections. It is the total the progress callback reports, so an item added above must
        // be counted here too.
        a.conteggio = 10;
        return a;
    }
};

TEST_F(Esporta, UnitFolderNameAndBaseFolder) {
    EXPECT_EQ(NomeCartellaLamiereUnita(f.offerta), QStringLiteral("2026-Rossi-Spa-Off20260007-AHU1-12"));
    // The stored path has backslashes and no final separator. The expected result has forward
    // slashes and a closing one, so that a folder name can follow it directly.
    Profile profilo(dir.filePath(QStringLiteral("zan.ini")));
    ASSERT_TRUE(profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DWGLAMPATH"),
                                           QStringLiteral("\\srv\\lamiere")));
    EXPECT_EQ(CartellaBaseLamiere(f.offerta, &profilo), QStringLiteral("/srv/lamiere/"));
}

TEST_F(Esporta, PartsTabWritesEachPartKindSevenAsSectionDrawingAndToldTheOneNotDrawn) {
    std::vector<int> passi;
    const EsitoEsportazioneLamiere e = EsportaDxfLamiere(
        f.offerta, f.d, Parti(), 0, Base(),
        [&](int n, int tot) {
            passi.push_back(n);
            EXPECT_EQ(tot, 10);
        },
        Seleziona());
    // Roots and headers count as steps too, which is why there are ten steps but only five
    // selections below.
    EXPECT_EQ(passi.size(), 10u) << "one step for every item passed";
    EXPECT_EQ(selezionati,
              (std::vector<long>{Dati(0, 20000), Dati(0, 0), Dati(0, 1), Dati(0, 2), Dati(1, 0)}));
    // The names come from the labels without their leading "N°1 " or "N°2 ". The drip-tray piece
    // gets its part's code H40297 in front of the size, and K7, in the section at index 0, becomes
    // Sez1_K7. The part without a code gives no file, so five selections leave four names.
    EXPECT_EQ(FileIn(Base()), (QStringList{"2026-Rossi-Spa-Off20260007-AHU1-12/H40297 833.3 x 500.0.dxf",
                                           "2026-Rossi-Spa-Off20260007-AHU1-12/P1 300x40x1 mm - Zinc.dxf",
                                           "2026-Rossi-Spa-Off20260007-AHU1-12/Q1 500x60x1 mm - Zinc.dxf",
                                           "2026-Rossi-Spa-Off20260007-AHU1-12/Sez1_K7.dxf"}));
    EXPECT_TRUE(e.file.contains(Unita() + QStringLiteral("Sez1_K7.dxf"))) << e.file.join(u'\n').toStdString();
    EXPECT_FALSE(messaggi->texts().join(u'\n').contains(QStringLiteral("DWG"))) << "no notice for each part";
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_EQ(e.errori[0], QStringLiteral("The part N°1 senza codice cannot be drawn: it was not exported."));
    // The export must leave this marker at -1 when it ends, also when one of the parts could not
    // be drawn.
    EXPECT_EQ(f.d.m_nDisegnoEsportato, -1);
    // Each file holds its own part: none is a copy of the drawing before it.
    QSet<QByteArray> contenuti;
    for (const QString& path : e.file) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        contenuti.insert(file.readAll());
    }
    // A set keeps equal contents once, so the two counts agree only if no two files are identical.
    EXPECT_EQ(contenuti.size(), e.file.size());
}

TEST_F(Esporta, PanelsTabWritesSkinsUnitPartsAndModulePartsNumberedByHeader) {
    PannelliDim p;
    // The file name rounds these to whole numbers, 1200x800. The panel's label in the tree says
    // 1000 x 700 on purpose of contrast: the size must come from the panel record and not from
    // that label.
    p.nettoX = 1200.4;
    p.nettoY = 799.6;
    f.offerta.Pannelli = {p};
    // The unit's list as the pane loads it: the drawing evaluates its formulas.
    auto formule = [](const char* codice, const char* w, const char* h) {
        // The values all start at zero and the sizes are given as formulas, so a drawing of the
        // right size depends on the formulas being evaluated.
        CQuotaLamiera q = Parte(QLatin1String(codice), {});
        q.formule[0] = QLatin1String(w);
        q.formule[1] = QLatin1String(h);
        q.formule[14] = QStringLiteral("1");
        return q;
    };
    f.offerta.Lamiere = {formule("U1", "100", "50"), formule("M1", "200", "80")};
    AlberoLamiere a;
    a.modo = 2;
    // The low half tells the two skins apart: 10000 gives the file ending in _E and 10001 the one
    // ending in _I.
    const long pelle = Dati(500, 10000);
    // Items that must give no file are mixed with those that must: the face, the machining header
    // with its hole, and the panel occurrence inside a module. U1 stands both among the unit's
    // parts and in the first module, and M1 in both modules, to put the names to the test.
    a.radici = {Voce(QStringLiteral("Pannelli N°1"), datiLamiera::RadicePannelli,
                     {Voce(QStringLiteral("N°1 1000 x 700"), 0,
                           {Voce(QStringLiteral("1A N°1"), datiLamiera::Faccia),
                            Voce(QStringLiteral("1200.0 x 800.0"), pelle),
                            Voce(QStringLiteral("1200.0 x 800.0"), Dati(500, 10001)),
                            Voce(QStringLiteral("Lavorazioni"), datiLamiera::IntestazioneLavorazioni,
                                 {Voce(QStringLiteral("Foro"), 8000)})})}),
                Voce(QStringLiteral("Lamiere unita"), datiLamiera::RadiceParteUnita,
                     {Voce(QStringLiteral("N°1 U1 : 100.0 x 50.0 - 10/10"), 11000)}),
                Voce(QStringLiteral("Moduli"), datiLamiera::RadiceModuli,
                     {Voce(QStringLiteral("Modulo 1"), 0,
                           {Voce(QStringLiteral("A N°1"), 0,
                                 {Voce(QStringLiteral("PANN1"), datiLamiera::OccorrenzaPannello)}),
                            Voce(QStringLiteral("Lamiere"), datiLamiera::IntestazioneParteModulo,
                                 {Voce(QStringLiteral("N°1 U1 : 100.0 x 50.0 - 10/10"), 13000),
                                  Voce(QStringLiteral("N°1 M1 : 200.0 x 80.0 - 10/10"), 13001)})}),
                      Voce(QStringLiteral("Modulo 2"), 1,
                           {Voce(QStringLiteral("Lamiere"), datiLamiera::IntestazioneParteModulo,
                                 {Voce(QStringLiteral("N°1 M1 : 200.0 x 80.0 - 10/10"), 13001)})})})};
    const EsitoEsportazioneLamiere e = EsportaDxfLamiere(f.offerta, f.d, a, 1, Base(), {}, Seleziona());
    // 13001 comes twice because M1 hangs under both modules, and each occurrence is drawn for its
    // own file.
    EXPECT_EQ(selezionati, (std::vector<long>{pelle, Dati(500, 10001), 11000, 13000, 13001, 13001}));
    // Module parts end with the number of their header: M1 gives _1 and _2, and the suffix also
    // keeps the module's U1 apart from the unit's. The skins share one running number, hence PANN1
    // and PANN2. In the labels the colon is dropped, leaving two spaces, and 10/10 becomes 10-10.
    EXPECT_EQ(FileIn(Unita()),
              (QStringList{"M1  200.0 x 80.0 - 10-10_1.dxf", "M1  200.0 x 80.0 - 10-10_2.dxf",
                           "PANN1-1200x800_E.DXF", "PANN2-1200x800_I.DXF", "U1  100.0 x 50.0 - 10-10.dxf",
                           "U1  100.0 x 50.0 - 10-10_1.dxf"}));
    EXPECT_TRUE(e.errori.isEmpty()) << e.errori.join(u'\n').toStdString();
}

TEST_F(Esporta, AFolderThatCannotBeMadeIsNamedAndNothingIsWrittenElsewhere) {
    // A file where the base folder should be: no folder can be made under it.
    QFile bloccante(Base());
    ASSERT_TRUE(bloccante.open(QIODevice::WriteOnly));
    bloccante.close();
    // The working directory is moved into the temporary folder, so a file written by a relative
    // path would show up in the listing at the end of the test.
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const EsitoEsportazioneLamiere dxf =
        EsportaDxfLamiere(f.offerta, f.d, Parti(), 0, Base(), {}, Seleziona());
    const EsitoEsportazioneLamiere info = EsportaInfoLamierati(f.offerta, Parti(), 0, Base());
    // Put back before the checks, because a failing ASSERT leaves the test at once and the working
    // directory is shared by the whole process.
    QDir::setCurrent(corrente);
    for (const EsitoEsportazioneLamiere* e : {&dxf, &info}) {
        EXPECT_TRUE(e->file.isEmpty());
        ASSERT_EQ(e->errori.size(), 1);
        EXPECT_TRUE(e->errori[0].contains(QDir::toNativeSeparators(Unita().chopped(1))))
            << e->errori[0].toStdString();
    }
    // The folder is tried before the parts: with no folder, no item is selected or drawn.
    EXPECT_TRUE(selezionati.empty());
    EXPECT_EQ(FileIn(dir.path()), QStringList{"base"});
    EXPECT_EQ(f.d.m_nDisegnoEsportato, -1);
}

TEST_F(Esporta, InformationFileNamesTheNonZeroValuesInOrder) {
    // Values 0 and 2 are zero, so the names A, B and C must go to positions 1, 3 and 4. Names are
    // paired with the non-zero values in order, not by index, and 3.456 is written as 3.46.
    s1->Lamiere[0] = Parte(QStringLiteral("P1"), {{0, 0}, {1, 10}, {3, 3.456}, {4, 4}});
    // Set apart from the values: Parte copied a base of 0 from value 0, while the line must show
    // 300.5x40 from these two fields.
    s1->Lamiere[0].baseSviluppo = 300.5;
    s1->Lamiere[0].altezzaSviluppo = 40;
    s1->Lamiere[0].testo35 = QStringLiteral("A;B;C");
    f.offerta.Lamiere[0].testo35 = QStringLiteral("L;H");
    const EsitoEsportazioneLamiere e = EsportaInfoLamierati(f.offerta, Parti(), 0, Base());
    ASSERT_EQ(e.file.size(), 1) << e.errori.join(u'\n').toStdString();
    EXPECT_EQ(e.file[0], Unita() + QStringLiteral("2026-Rossi-Spa-Off20260007-AHU1-12Section parts.txt"));
    QFile file(e.file[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray testo = file.readAll();
    // Only the first two lines are spelled out, to show the order and the number format; the
    // golden file covers the whole text.
    EXPECT_TRUE(testo.startsWith("H40297 833.33x500: L 833.33 H 500 \nP1 300.5x40: A 10 B 3.46 C 4 \n"))
        << testo.toStdString();
    EXPECT_TRUE(matchesGolden(testo, QStringLiteral("tests/production/esporta/golden/info-parti.txt")));
    EXPECT_TRUE(messaggi->texts().last().endsWith(QDir::toNativeSeparators(e.file[0])));
}

TEST_F(Esporta, AnInformationFileThatCannotBeWrittenIsToldAndLeavesNoFile) {
    // A folder where the file should be.
    ASSERT_TRUE(
        QDir().mkpath(Unita() + QStringLiteral("2026-Rossi-Spa-Off20260007-AHU1-12Section parts.txt")));
    const EsitoEsportazioneLamiere e = EsportaInfoLamierati(f.offerta, Parti(), 0, Base());
    EXPECT_TRUE(e.file.isEmpty());
    EXPECT_EQ(e.errori, QStringList{"impossibile export info lamierati"});
    EXPECT_EQ(messaggi->texts().last(), QStringLiteral("impossibile export info lamierati"));
    // The blocking folder is still there but does not appear, since FileIn lists files only.
    EXPECT_EQ(FileIn(Base()), QStringList{});
}

TEST_F(Esporta, InformationFileOfThePanelsTabWritesTheSkinsOwnPanel) {
    PannelliDim p;
    // The two sides get different materials and thicknesses, so a line that took the wrong side's
    // data would show. The code comes from this record, not from the labels "E" and "I", and the
    // size keeps its decimals, 800.25, unlike the rounded DXF name.
    p.codice = QStringLiteral("PANN40");
    p.nettoX = 1200;
    p.nettoY = 800.25;
    p.matEsterno = 1;
    p.matInterno = 3;
    p.spessoreLamEsterno = 0.6;
    p.spessoreLamInterno = 0.8;
    f.offerta.Pannelli = {p};
    AlberoLamiere a;
    a.radici = {Voce(
        QStringLiteral("Pannelli"), datiLamiera::RadicePannelli,
        {Voce(QStringLiteral("N°1"), 0,
              {Voce(QStringLiteral("1A N°1"), datiLamiera::Faccia),
               Voce(QStringLiteral("E"), Dati(500, 10000)), Voce(QStringLiteral("I"), Dati(500, 10001))})})};
    const EsitoEsportazioneLamiere e = EsportaInfoLamierati(f.offerta, a, 1, Base());
    ASSERT_EQ(e.file.size(), 1);
    EXPECT_TRUE(e.file[0].endsWith(QStringLiteral("Panels.txt")));
    QFile file(e.file[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("PANN40_E 1200x800.25: MAT 1 SP 0.6 \nPANN40_I 1200x800.25: MAT 3 SP 0.8 \n"));
}

TEST(NomeFileOfficina, FromTheOrderReferenceOrTheUserYearAndNumber) {
    // An empty reference falls back to user, year and number, but one that cleans down to nothing
    // ("..", blanks or "//") gives an empty name instead. A slash becomes a space here, a
    // backslash a hyphen, and a colon is dropped.
    struct Caso {
        const char* riferimento;
        const char* atteso;
    } casi[] = {{"", "mario2026-7.xlsx"},
                {"ORD 12/2026", "ORD 12 2026.xlsx"},
                {"a\\b:c", "a-bc.xlsx"},
                {"..", ""},
                {"   ", ""},
                {"//", ""}};
    for (const Caso& c : casi) {
        COffer o;
        o.ANNO = 2026;
        o.PROGR = 7;
        o.RiferimentoCliente = QString::fromUtf8(c.riferimento);
        EXPECT_EQ(NomeFileOfficina(o, QStringLiteral("mario")), QString::fromUtf8(c.atteso)) << c.riferimento;
    }
}

// The arguments count the coils of class 50, 100 and 150. Classes with a zero count are skipped,
// the first one left fills L23 and L24, the second L26 and L27. With (1, 3, 1) the third class
// finds no place and is left out.
TEST(CelleClassiBatterie, AtMostTwoClassesInOrder) {
    using Celle = std::vector<std::pair<QString, double>>;
    EXPECT_EQ(CelleClassiBatterie(2, 0, 1), (Celle{{"L23", 2}, {"L24", 50}, {"L26", 1}, {"L27", 150}}));
    EXPECT_EQ(CelleClassiBatterie(1, 3, 1), (Celle{{"L23", 1}, {"L24", 50}, {"L26", 3}, {"L27", 100}}));
    EXPECT_EQ(CelleClassiBatterie(0, 0, 4), (Celle{{"L23", 4}, {"L24", 150}}));
    EXPECT_TRUE(CelleClassiBatterie(0, 0, 0).empty());
}

// The workbook over the staged layout, into a temporary folder.
struct Officina : ::testing::Test {
    ScopedRecordingNotifier messaggi;
    QTemporaryDir dir;
    QString programma;
    COffer o;
    void SetUp() override {
        // The program folder is a global reached by reference. It is saved before being pointed at
        // the staged layout and restored in TearDown, which runs even when a test fails, so that
        // later tests find their own folder.
        programma = theCartellaProgramma();
        theCartellaProgramma() = zantest::stage(QString());
        o.Serie = 1;
        o.ANNO = 2026;
        o.PROGR = 7;
        o.RiferimentoCliente = QStringLiteral("ORD4567/A");
        o.sigla = QStringLiteral("ZAN 12-H");
        o.LunghezzaBacinelle = 2540;
        o.LarghezzaBacinella = 900;
        o.matBacinella = 3;
        o.MatEsterno = 1;
        // Each section is appended at the current end and its ownership passes to the offer. Three
        // of the five are coils, one cold and two hot, which is the count the drip-tray variant
        // test starts from.
        for (auto [tipo, lunghezza] : {std::pair{SezPlenum, 600},
                                       {SezBatteriaFredda, 500},
                                       {SezGiunzione, 100},
                                       {SezBatteriaCalda, 400},
                                       {SezBatteriaCalda, 400}})
            o.InsertSezione(o.GetNumSezioni(), std::make_unique<zantest::Fissa>(tipo, lunghezza));
    }
    void TearDown() override { theCartellaProgramma() = programma; }
};

TEST_F(Officina, TheWorkbookCellsAgainstTheGoldenSheet) {
    DatiOfficinaUnita dati;
    o.VarianteBacinella = 1;
    // Gives the cold coil a class of its own, so that the sheet has two different classes to
    // place.
    dati.classeBatteria = [](const CBaseSect& s) { return s.IdSezione == SezBatteriaFredda ? 50 : 150; };
    // This subfolder does not exist yet, so the export has to create it.
    const QString cartella = dir.filePath(QStringLiteral("excel"));
    const EsitoEsportazioneLamiere e =
        EsportaExcelOfficina(o, nullptr, cartella, dati, dir.filePath(QStringLiteral("officina")));
    ASSERT_EQ(e.file.size(), 1) << e.errori.join(u'\n').toStdString()
                                << messaggi->texts().join(u'\n').toStdString();
    EXPECT_EQ(e.file[0], cartella + QStringLiteral("/ORD4567 A.xlsx"));
    const auto elenco = messaggi->messages();
    // Looked up by title, because other notices may stand before or after this one.
    const auto fatto =
        std::find_if(elenco.begin(), elenco.end(), [](const Message& m) { return m.title == "Export"; });
    ASSERT_NE(fatto, elenco.end());
    EXPECT_EQ(fatto->text, QStringLiteral("File ORD4567 A.xlsx creato con successo!"));
    // An xlsx file is a zip archive. Its text cells can hold just an index into the shared
    // strings, so the sheet and the string table are both compared.
    const QByteArray foglio = zipMember(e.file[0], QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_FALSE(foglio.isEmpty());
    EXPECT_TRUE(matchesGolden(foglio, QStringLiteral("tests/production/esporta/golden/officina-sheet1.xml")));
    EXPECT_TRUE(matchesGolden(zipMember(e.file[0], QStringLiteral("xl/sharedStrings.xml")),
                              QStringLiteral("tests/production/esporta/golden/officina-sharedStrings.xml")));
}

TEST_F(Officina, WithTheSecondDripTrayASectionWithoutLengthIsNotCountedAsCoil) {
    // A coil section of no length: with drip-tray variant 1 it is passed
    // over for the lengths and the coil classes alike; otherwise counted.
    o.InsertSezione(o.GetNumSezioni(), std::make_unique<zantest::Fissa>(SezBatteriaCalda, 0));
    DatiOfficinaUnita dati;
    dati.classeBatteria = [](const CBaseSect&) { return 150; };
    // SetUp leaves three coils with a length and the one added above has none: variant 1 must
    // count 3 and variant 0 must count 4.
    for (auto [variante, attesi] : {std::pair{1, 3}, {0, 4}}) {
        o.VarianteBacinella = variante;
        // A new folder for each round, since both rounds produce the same file name.
        QTemporaryDir cartella;
        const EsitoEsportazioneLamiere e =
            EsportaExcelOfficina(o, nullptr, cartella.path(), dati, cartella.path());
        ASSERT_EQ(e.file.size(), 1) << e.errori.join(u'\n').toStdString();
        const QString foglio =
            QString::fromUtf8(zipMember(e.file[0], QStringLiteral("xl/worksheets/sheet1.xml")));
        // With a single class for every coil, the whole count lands in L23, so this one cell is
        // enough to tell the variants apart.
        const QRegularExpression l23(QStringLiteral(R"(<c r="L23"[^>]*><v>([^<]*)</v>)"));
        const QRegularExpressionMatch m = l23.match(foglio);
        ASSERT_TRUE(m.hasMatch()) << variante;
        EXPECT_EQ(m.captured(1), QString::number(attesi)) << variante;
    }
}

TEST_F(Officina, ABadOrderReferenceIsRefusedAndNothingWritten) {
    // This reference cleans down to an empty file name, which the export must refuse before it
    // writes anything.
    o.RiferimentoCliente = QStringLiteral("..");
    const EsitoEsportazioneLamiere e = EsportaExcelOfficina(o, nullptr, dir.path());
    EXPECT_TRUE(e.file.isEmpty());
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_EQ(messaggi->messages().back().title, QStringLiteral("Error"));
    EXPECT_TRUE(FileIn(dir.path()).isEmpty());
}

} // namespace

namespace {

using namespace zan;

// The demo unit's section parts, listed as the parts tree lists them, each
// exported as the pane's DXF command writes it.
class DemoEsporta : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-forilamiere56.seed.sql"));
    }
    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
};

TEST_F(DemoEsporta, EverySectionPartOfTheDemoUnitIsWrittenAndPassesTheAudit) {
    COffer o;
    o.TestMode = true;
    QString errore;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &errore)) << errore.toStdString();
    ComputeDemoFigure(o);
    AlberoLamiere a;
    a.modo = 1;
    VoceLamiera radice = Voce(QStringLiteral("Sezioni"), datiLamiera::RadiceParti);
    int attese = 0, senzaCodice = 0;
    for (int k = 0; k < o.GetNumSezioni(); ++k) {
        CBaseSect* s = o.GetSezione(k);
        // Fills the section's own list again, and the loop below reads it. The DXF export later
        // finds each part in this list by index, so it must not be rebuilt between here and the
        // export.
        o.CalcolaLamierati(s, -1, &s->Lamiere, false);
        VoceLamiera sezione = Voce(QStringLiteral("Sezione %1").arg(k + 1), k);
        for (size_t j = 0; j < s->Lamiere.size(); ++j) {
            const CQuotaLamiera& p = s->Lamiere[j];
            // The length is tested first, so the other conditions are evaluated only for parts
            // with at least 15 values. Skipped parts keep their index: j remains the position in
            // the full list, which the item's data needs.
            if (p.valori.size() < 15 || p.Quantita() == 0 || p.tipo == 3 || !p.abilitata) continue;
            sezione.figli.push_back(
                Voce(QString::asprintf("N°%.0f %s-%d", p.Quantita(), qUtf8Printable(p.codice), int(j)),
                     Dati(k, int(j))));
            // A code made only of blanks counts as missing. The two counters are the expected
            // numbers of errors and of files.
            ++(p.codice.trimmed().isEmpty() ? senzaCodice : attese);
        }
        radice.figli.push_back(std::move(sezione));
    }
    a.radici.push_back(std::move(radice));
    ASSERT_GT(attese, 0) << "the demo unit has section parts";

    // The context keeps a pointer to the offer, so o has to outlive d; it is declared earlier and
    // is therefore destroyed later.
    CDisegnoProduzione d = [&o] {
        ContestoDisegno c;
        c.offerta = [&o] { return &o; };
        return CDisegnoProduzione(std::move(c));
    }();
    // The order is fixed: the drawings come from the application, the document from the drawings,
    // and graphics and layers from the document. These are pointers to objects reached through
    // m_pApp, which must stay alive while d is used.
    d.m_pApp = std::make_unique<CadApplication>(QStringLiteral("25.0"));
    d.m_pDocs = &d.m_pApp->Drawings();
    d.m_pDoc = d.m_pDocs->Add(QStringLiteral("prova"));
    d.m_pGraphics = &d.m_pDoc->Graphics();
    d.m_pLayers = &d.m_pDoc->Layers();
    // Draws the part as the selection of the Esporta fixture does, but keeps no record of the
    // calls.
    const auto seleziona = [](COffer&, CDisegnoProduzione& dd, int, const VoceLamiera& v,
                              const std::vector<const VoceLamiera*>&) {
        dd.DrawSviluppoLamiera(v.dati);
        return true;
    };
    const EsitoEsportazioneLamiere e = EsportaDxfLamiere(o, d, a, 0, tmp_.path(), {}, seleziona);
    // A part without a code is told, naming it; the others are written.
    EXPECT_EQ(e.errori.size(), senzaCodice) << e.errori.join(u'\n').toStdString();
    EXPECT_EQ(e.file.size(), attese);
    // All the files are audited in one call, and an empty answer is the expected result.
    EXPECT_EQ(test::AuditEzdxf(e.file), QString());
}

} // namespace
