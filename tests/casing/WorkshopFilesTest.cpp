// The workshop files of the punching cell: a small unit whose four files
// are compared with files written by hand from their layouts, the order
// reference as folder and file name (bad ones refused, nothing written
// outside the export folder), refused writes, the machining options, the
// openings of the worksheet, and the four files of each demo unit.
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Notifier.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

lavPann Apertura(int tipo, int tipoForo, double x, double y, int sx, int sy) {
    lavPann l;
    l.tipo = tipo;
    l.tipoForo = tipoForo;
    l.x = x;
    l.y = y;
    l.sx = sx;
    l.sy = sy;
    return l;
}

svilPann Pannello(double x, double y, double lucex, double lucey) {
    svilPann p;
    p.x = x;
    p.y = y;
    p.lucex = lucex;
    p.lucey = lucey;
    return p;
}

infoPannelliSezione Modulo(int tipo, double base, double altezza, double lunghezza) {
    infoPannelliSezione m;
    m.TipoModulo = tipo;
    m.BaseModulo = base;
    m.AltezzaModulo = altezza;
    m.LunghezzaInterna = lunghezza;
    m.Pareti.resize(6);
    for (int i = 0; i < 6; ++i)
        m.Pareti[size_t(i)].NumeroParete = i + 1;
    return m;
}

infoBasamento Pezzo(double lunghezza) {
    infoBasamento b;
    b.BTELAIO = lunghezza;
    b.NTELAIO = 1;
    return b;
}

// Three modules: A (a door, a panel with one opening, two omegas, base
// frame), a module of another kind that keeps the letter A (a door with two
// openings, a plain panel, a length below the profile allowance), and B
// (no panels, one omega). Reference "D123", panel-thickness code 1,
// profile series 1, outer skin 5, inner skin 1.
void Fixture(COffer& o) {
    o.RiferimentoCliente = QStringLiteral("ORD123X");
    o.SpessorePannelli = 1;
    o.Serie = 1;
    o.MatEsterno = 5;
    o.MatInterno = 1;
    o.Basamento = 2;
    o.sigla = QStringLiteral("ZT 12-A");
    o.siglaRip = QStringLiteral("ZR 99-R");
    o.PosRipresa = -1;

    infoPannelliSezione a = Modulo(0, 1000, 1500, 1200);
    svilPann porta = Pannello(600, 1400, 640, 1440);
    porta.bDoor = 1;
    porta.doorType = 1;
    porta.inc = 1;
    porta.micro = 0;
    porta.oblo = 1;
    a.Pareti[0].Sviluppi.push_back(porta);
    svilPann aperto = Pannello(900, 1400, 940.6, 1440);
    aperto.lavorazioni = {Apertura(2, 3, 100.4, 200.7, 300, 250), Apertura(3, 9, 5, 5, 10, 10)};
    a.Pareti[1].Sviluppi.push_back(aperto);
    a.Basamento = {Pezzo(1255), Pezzo(1255), Pezzo(885), Pezzo(885)};

    infoPannelliSezione altro = Modulo(1, 1000, 1500, 30);
    svilPann portaAperta = Pannello(500, 1200, 540, 1240);
    portaAperta.bDoor = 2;
    portaAperta.oblo = 1;
    portaAperta.lavorazioni = {Apertura(1, 5, 50, 60, 100, 100), Apertura(2, 7, 10.9, 20, 80, 40)};
    altro.Pareti[0].Sviluppi.push_back(portaAperta);
    altro.Pareti[1].Sviluppi.push_back(Pannello(800.9, 1400, 840, 1440));

    infoPannelliSezione b = Modulo(0, 700, 900, 500);
    o.Moduli = {a, altro, b};

    ProfiliDim telaio; // a frame profile: no module faces, not listed
    telaio.Tipo = 1;
    telaio.Valore = 960;
    ProfiliDim omega1;
    omega1.Tipo = 3;
    omega1.Valore = 1460;
    omega1.Moduli = {profModulo{0, 2, 2, 0}, profModulo{2, 4, 1, 0}};
    ProfiliDim omega2;
    omega2.Tipo = 3;
    omega2.Valore = 939.5;
    omega2.Moduli = {profModulo{0, 4, 1, 0}};
    o.RiepilogoProfili = {telaio, omega1, omega2};
}

const QStringList kNomi = {QStringLiteral("ETI_D123.TXT"), QStringLiteral("EXT_D123.PNT"),
                           QStringLiteral("INT_D123.PNT"), QStringLiteral("MGT_D123.POM")};

// Every file below a folder, relative to it.
QStringList FileSotto(const QString& cartella) {
    QStringList r;
    QDirIterator it(cartella, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(cartella).relativeFilePath(it.next());
    r.sort();
    return r;
}

int Successi(const RecordingNotifier& n) {
    int k = 0;
    for (const QString& t : n.texts())
        k += t.contains(QLatin1String("creato con successo")) ? 1 : 0;
    return k;
}

class WorkshopFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        base_ = tmp_.filePath(QStringLiteral("export"));
    }
    QTemporaryDir tmp_;
    QString base_;
    ScopedRecordingNotifier notes_;
};

} // namespace

// The four files byte for byte against the files written by hand.
TEST_F(WorkshopFiles, TheFourFilesMatchTheHandWrittenOnes) {
    COffer o;
    Fixture(o);
    ASSERT_TRUE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(
        FileSotto(base_), QStringList({QStringLiteral("D123")}) + [] {
            QStringList l;
            for (const QString& n : kNomi)
                l << QStringLiteral("D123/") + n;
            return l;
        }());
    for (const QString& n : kNomi) {
        SCOPED_TRACE(n.toStdString());
        const QByteArray atteso =
            readAll(source(QStringLiteral("tests/casing/golden/workshop_fixture/") + n));
        ASSERT_FALSE(atteso.isEmpty());
        EXPECT_EQ(readAll(base_ + QStringLiteral("/D123/") + n).toStdString(), atteso.toStdString());
    }
    EXPECT_EQ(Successi(*notes_), 4);
    EXPECT_EQ(notes_->texts().size(), 4);

    // A second run replaces the files with the same bytes.
    notes_->clear();
    ASSERT_TRUE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(readAll(base_ + QStringLiteral("/D123/ETI_D123.TXT")),
              readAll(source(QStringLiteral("tests/casing/golden/workshop_fixture/ETI_D123.TXT"))));
}

// An empty reference is "0000" in every name and line; a short one keeps
// what it has from the third character.
TEST_F(WorkshopFiles, AnEmptyReferenceIs0000) {
    COffer o;
    Fixture(o);
    o.RiferimentoCliente.clear();
    EXPECT_EQ(o.GetRiferimentoOfficina(), QStringLiteral("0000"));
    ASSERT_TRUE(o.ExportInfoPannelli(base_));
    const QString dir = base_ + QStringLiteral("/0000/");
    EXPECT_TRUE(readAll(dir + QStringLiteral("ETI_0000.TXT")).startsWith("      0000,  640x1440,  1, A ,"));
    EXPECT_TRUE(readAll(dir + QStringLiteral("EXT_0000.PNT")).contains("RIF. COM.: _0000 "));
    EXPECT_TRUE(readAll(dir + QStringLiteral("INT_0000.PNT")).contains("c0000 g0430 w01"));
    EXPECT_TRUE(readAll(dir + QStringLiteral("MGT_0000.POM")).contains("COM:  _0000\r\n"));
    o.RiferimentoCliente = QStringLiteral("ABC");
    EXPECT_EQ(o.GetRiferimentoOfficina(), QStringLiteral("C"));
}

// A reference that would name another folder, or no folder, is refused
// with a message, and nothing is written anywhere.
TEST_F(WorkshopFiles, BadReferencesAreRefusedAndNothingIsWritten) {
    const char* const casi[] = {"AB..",  "AB../x", "AB/x", "AB\\x",  "AB.",   "AB.:.", "AB",
                                "AB:*?", "AB/",    "AB  ", "AB\x01", "AB/..", "AB\\.."};
    for (const char* rif : casi) {
        SCOPED_TRACE(rif);
        COffer o;
        Fixture(o);
        o.RiferimentoCliente = QString::fromLatin1(rif);
        notes_->clear();
        EXPECT_FALSE(o.ExportInfoPannelli(base_));
        EXPECT_EQ(FileSotto(tmp_.path()), QStringList());
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts()[0].startsWith(QLatin1String("impossibile export info pannelli")));
    }
    // Characters a file name cannot hold are dropped from the names only.
    COffer o;
    Fixture(o);
    o.RiferimentoCliente = QStringLiteral("ABD1:2");
    ASSERT_TRUE(o.ExportInfoPannelli(base_));
    EXPECT_TRUE(readAll(base_ + QStringLiteral("/D12/ETI_D12.TXT")).startsWith("      D1:2, "));
}

// A link in place of the order folder does not lead the files out of the
// export folder.
TEST_F(WorkshopFiles, AnOrderFolderLinkedElsewhereIsRefused) {
    const QString fuori = tmp_.filePath(QStringLiteral("fuori"));
    ASSERT_TRUE(QDir().mkpath(fuori));
    ASSERT_TRUE(QDir().mkpath(base_));
    ASSERT_TRUE(QFile::link(fuori, base_ + QStringLiteral("/D123")));
    COffer o;
    Fixture(o);
    EXPECT_FALSE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(FileSotto(fuori), QStringList());
    EXPECT_EQ(Successi(*notes_), 0);
}

// Refused writes: no success text for a file not written, the label file's
// failure stops the export, a list's failure leaves the others written.
TEST_F(WorkshopFiles, RefusedWritesAreReported) {
    COffer o;
    Fixture(o);
    // The order folder cannot be made: a file holds its name.
    ASSERT_TRUE(writeAll(base_ + QStringLiteral("/D123"), "x"));
    EXPECT_FALSE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(FileSotto(base_), QStringList({QStringLiteral("D123")}));
    EXPECT_EQ(Successi(*notes_), 0);
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(notes_->texts()[0].startsWith(QLatin1String("impossibile export info pannelli")));
    ASSERT_TRUE(QFile::remove(base_ + QStringLiteral("/D123")));

    // The label file cannot be written: nothing else is.
    notes_->clear();
    ASSERT_TRUE(QDir().mkpath(base_ + QStringLiteral("/D123/ETI_D123.TXT")));
    EXPECT_FALSE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(FileSotto(base_ + QStringLiteral("/D123")), QStringList({QStringLiteral("ETI_D123.TXT")}));
    EXPECT_EQ(notes_->texts(), QStringList({QStringLiteral("impossibile export info pannelli")}));
    ASSERT_TRUE(QDir(base_ + QStringLiteral("/D123/ETI_D123.TXT")).removeRecursively());

    // The outer list cannot be written: the other three are, each told.
    notes_->clear();
    ASSERT_TRUE(QDir().mkpath(base_ + QStringLiteral("/D123/EXT_D123.PNT")));
    EXPECT_FALSE(o.ExportInfoPannelli(base_));
    EXPECT_EQ(Successi(*notes_), 3);
    EXPECT_TRUE(notes_->texts().contains(QStringLiteral("impossibile export info pannelli")));
    for (const QString& n : {kNomi[0], kNomi[2], kNomi[3]})
        EXPECT_EQ(readAll(base_ + QStringLiteral("/D123/") + n),
                  readAll(source(QStringLiteral("tests/casing/golden/workshop_fixture/") + n)))
            << n.toStdString();

    // The lists alone: an empty name writes nothing.
    notes_->clear();
    EXPECT_FALSE(o.ExportListaPannelliS4(QString(), true));
    EXPECT_FALSE(o.ExportListaProfiliOmega(QString()));
    EXPECT_TRUE(notes_->texts().isEmpty());
}

// The machining options of the doors and panels the fixture does not hold,
// short and long form; the sheet names by material code.
TEST_F(WorkshopFiles, MachiningOptionsAndSheetNames) {
    struct Caso {
        const char* nome;
        short bDoor, doorType, inc, micro, oblo;
        std::vector<lavPann> lavorazioni;
        const char *breve, *estesa;
    };
    const std::vector<Caso> casi = {
        {"plain panel", 0, 0, -1, 0, 0, {}, "", ""},
        {"plain panel, a hole that is no opening", 0, 0, -1, 0, 0, {Apertura(3, 1, 1, 1, 5, 5)}, "", ""},
        {"door 1, type 2, two portholes", 1, 2, 0, 1, 2, {}, "v0 t1 r0 o2 k1 ", "vv=0 tt=1 rr=0 oo=2 kk=1 "},
        {"door 2, one porthole",
         2,
         0,
         -1,
         0,
         1,
         {},
         "i1 o1 fo0000 xo0000 yo0000",
         "ii=1 oo=1 fo=0000 xo=0000 yo=0000"},
        {"door 1 with an opening",
         1,
         1,
         1,
         1,
         0,
         {Apertura(1, 4, -1.5, 0, 7, 12000)},
         "o0 m0010 n12003 p0000 i0002",
         "oo=0 mm=0010 nn12003 pp0000 ii0002"},
    };
    COffer o;
    for (const Caso& c : casi) {
        svilPann p;
        p.bDoor = c.bDoor;
        p.doorType = c.doorType;
        p.inc = c.inc;
        p.micro = c.micro;
        p.oblo = c.oblo;
        p.lavorazioni = c.lavorazioni;
        EXPECT_EQ(o.GetOpzioniLavorazionePannello(p, false), QLatin1String(c.breve)) << c.nome;
        EXPECT_EQ(o.GetOpzioniLavorazionePannello(p, true), QLatin1String(c.estesa)) << c.nome;
    }
    const char* const nomi[] = {
        "", "ZINCATA S0.5", "PERAL+PEL S0.7", "IX304 +PEL S0.5", "PLS.BLU' S0.6", "PREV. 9002 S0.5", ""};
    for (int m = 0; m <= 6; ++m)
        EXPECT_EQ(COffer::GetNomeMaterialeLamiera(m), QLatin1String(nomi[m])) << m;
}

// The panel-thickness codes the fixture (code 1) does not show: the two
// allowances of the dimension label differ from code 2 on, and a door is
// punched 6 mm smaller; a size of 0 prints as blanks.
TEST_F(WorkshopFiles, PanelThicknessCodesAndZeroSizes) {
    struct Caso {
        int codice, mezzaParete;
        const char *porta, *pannello; // the door line (600 x 1400) and the plain panel line (800.9 x 1400)
    };
    const Caso casi[] = {
        {1, 25, "x0635 y1435  cD123 g0430 w01 vv=1 tt=0 rr=1 oo=1 kk=2 fo=0000 xo=0000 yo=0000 641x1441\r\n",
         "x0837 y1437  cD123 g0430 w04                                 841x1441\r\n"},
        {2, 42, "x0634 y1434  cD123 g0430 w01 vv=1 tt=0 rr=1 oo=1 kk=2 fo=0000 xo=0000 yo=0000 644x1515\r\n",
         "x0837 y1437  cD123 g0430 w04                                 844x1515\r\n"},
        {3, 46, "x0634 y1434  cD123 g0430 w01 vv=1 tt=0 rr=1 oo=1 kk=2 fo=0000 xo=0000 yo=0000 641x1441\r\n",
         "x0837 y1437  cD123 g0430 w04                                 841x1441\r\n"},
        {4, 63, "x0634 y1434  cD123 g0430 w01 vv=1 tt=0 rr=1 oo=1 kk=2 fo=0000 xo=0000 yo=0000 630x1420\r\n",
         "x0837 y1437  cD123 g0430 w04                                 830x1420\r\n"},
        {6, 63, "x0634 y1434  cD123 g0430 w01 vv=1 tt=0 rr=1 oo=1 kk=2 fo=0000 xo=0000 yo=0000 630x1420\r\n",
         "x0837 y1437  cD123 g0430 w04                                 830x1420\r\n"},
    };
    const QString file = tmp_.filePath(QStringLiteral("EXT.PNT"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        COffer o;
        Fixture(o);
        o.SpessorePannelli = short(c.codice);
        ASSERT_TRUE(o.ExportListaPannelliS4(file, false));
        const QByteArray b = readAll(file);
        const QByteArray btc = " BTC: [Zan" + QByteArray::number(c.mezzaParete) + "_NEW] ";
        EXPECT_TRUE(b.contains(QByteArray(btc + "POR_EST10.s4 Q 1 &LET:" + c.porta))) << b.toStdString();
        EXPECT_TRUE(b.contains(QByteArray(btc + "PAN_EST10.s4 Q 1 &LET:" + c.pannello))) << b.toStdString();
    }
    COffer o;
    Fixture(o);
    o.Moduli[0].Pareti[0].Sviluppi[0].lucex = 0;
    o.Moduli[0].Pareti[0].Sviluppi[0].lucey = 0;
    ASSERT_TRUE(o.ExportInfoPannelli(base_));
    EXPECT_TRUE(
        readAll(base_ + QStringLiteral("/D123/ETI_D123.TXT")).startsWith("      D123,     x    ,  1, A ,"));
}

// The profile list: the return part's model code with a return split, no
// base frame lines without a base frame, other series and wall codes.
TEST_F(WorkshopFiles, ProfileListModelCodeBaseFrameAndSeries) {
    COffer o;
    Fixture(o);
    o.PosRipresa = 3;
    o.siglaRip = QStringLiteral("ZR 20-B");
    o.Basamento = 1;
    o.Serie = 7;
    o.SpessorePannelli = 4;
    const QString file = tmp_.filePath(QStringLiteral("MGT.POM"));
    ASSERT_TRUE(o.ExportListaProfiliOmega(file));
    const QByteArray b = readAll(file);
    EXPECT_TRUE(b.startsWith("COD:LISTA PROFILI E OMEGA\r\nZan: 20\r\n"));
    EXPECT_FALSE(b.contains("BASA"));
    EXPECT_TRUE(b.contains("\r\nE095060006          A     960         4    PROF 60/63\r\n"));
    EXPECT_TRUE(b.contains("\r\nE097060001          B    1420         1    OMEG 60/63\r\n"));
    // A model code without a blank or a dash.
    o.siglaRip = QStringLiteral("ZR20");
    ASSERT_TRUE(o.ExportListaProfiliOmega(file));
    EXPECT_TRUE(readAll(file).startsWith("COD:LISTA PROFILI E OMEGA\r\nZan: ZR20\r\n"));
}

// The openings of the panels not excluded, two cells each from B108; the
// twelfth and later do not fit and are reported.
TEST_F(WorkshopFiles, OpeningsOfTheWorksheet) {
    COffer o;
    Fixture(o);
    svilPann escluso = Pannello(100, 100, 100, 100);
    escluso.bEmpty = true;
    escluso.lavorazioni = {Apertura(2, 1, 0, 0, 55, 66)};
    o.Moduli[2].Pareti[3].Sviluppi.push_back(escluso);
    Worksheet foglio;
    EXPECT_TRUE(o.ExportAperturePannelliExcel(foglio));
    EXPECT_EQ(foglio.NumeroCelle(), 6);
    const int attesi[] = {300, 250, 100, 100, 80, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(foglio.Cella(QStringLiteral("B%1").arg(108 + i)).toInt(), attesi[i]) << i;
    EXPECT_TRUE(notes_->texts().isEmpty());

    // Nine more openings: eleven fit, one is reported.
    svilPann molti = Pannello(100, 100, 100, 100);
    for (int i = 0; i < 9; ++i)
        molti.lavorazioni.push_back(Apertura(1, 0, 0, 0, 10 + i, 20 + i));
    o.Moduli[2].Pareti[4].Sviluppi.push_back(molti);
    Worksheet pieno;
    EXPECT_FALSE(o.ExportAperturePannelliExcel(pieno));
    EXPECT_EQ(pieno.NumeroCelle(), 22);
    EXPECT_EQ(pieno.Cella(QStringLiteral("B128")).toInt(), 17);
    EXPECT_EQ(pieno.Cella(QStringLiteral("B129")).toInt(), 27);
    EXPECT_FALSE(pieno.Cella(QStringLiteral("B130")).isValid());
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(notes_->texts()[0].contains(QLatin1String("1 aperture non riportate")))
        << notes_->texts()[0].toStdString();
}

// The four files of each demo unit after the panel driver, against their
// golden files; ZAN_UPDATE_GOLDEN=1 writes them.
class DemoUnitWorkshopFiles : public ModelFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        cartella_ = QStringLiteral("tests/casing/golden/workshop_") + QLatin1String(forma().nome);
        if (qEnvironmentVariable("ZAN_UPDATE_GOLDEN") != QLatin1String("1") &&
            !QFileInfo::exists(source(cartella_)))
            GTEST_SKIP() << "no golden files yet in " << cartella_.toStdString();
        ModelFixture::SetUp();
        ASSERT_TRUE(ReadBrandConfiguration(source(QStringLiteral("data/config/ZanTavioAhu.ini"))));
    }
    void TearDown() override {
        ClearBrandConfiguration();
        ModelFixture::TearDown();
    }
    const DemoUnitForma& forma() const { return DemoUnitForme()[GetParam()]; }

    ScopedConfigNumbers numeri_; // the numbers back as they were afterwards
    QString cartella_;
};

TEST_P(DemoUnitWorkshopFiles, MatchGoldenFiles) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(forma().build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    o.CalcolaPannelli(true);
    QTemporaryDir tmp;
    ASSERT_TRUE(o.ExportInfoPannelli(tmp.path()));
    for (const QString& n : {QStringLiteral("ETI_0000.TXT"), QStringLiteral("EXT_0000.PNT"),
                             QStringLiteral("INT_0000.PNT"), QStringLiteral("MGT_0000.POM")})
        EXPECT_TRUE(matchesGolden(readAll(tmp.filePath(QStringLiteral("0000/") + n)), cartella_ + u'/' + n));
}

INSTANTIATE_TEST_SUITE_P(Units, DemoUnitWorkshopFiles, ::testing::Range(size_t(0), DemoUnitForme().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(DemoUnitForme()[info.param].nome);
                         });
