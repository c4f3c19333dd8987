// The drawing's files: the names offered, the save-as through the server's
// save-file request (DWG written as DXF, any case of the extension, cancel,
// a folder that cannot be written) and the save under a path.
#include "platform/cad/CadKeys.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// One call of NomeDisegno, its arguments in the order in which they are passed, and the name it
// must return.
struct CasoNome {
    bool pannelli, completo;
    int vista;
    const char* codice;
    int anno, numero;
    const char* riferimento;
    int riga;
    const char* atteso;
};

TEST(DwgFileNomi, TheNameOfEachDrawingKind) {
    // The view becomes a letter, 0 to A and 3 to D, and the full drawing has none. The number is
    // filled up to four digits, so 57 gives 0057 while 12345 stays whole. The reference "Hall %1"
    // must come through unchanged, which chained QString::arg calls would not ensure. For the
    // panel sheet the full drawing flag makes no difference.
    const CasoNome casi[] = {
        {false, false, 3, "AB", 2024, 57, "U1", 812, "AB-Off20240057-U1-D-812"},
        {false, false, 0, "AB", 2024, 57, "U1", 812, "AB-Off20240057-U1-A-812"},
        {false, false, 5, "AB", 2024, 57, "U1", 812, "AB-Off20240057-U1-F-812"},
        {false, true, 3, "AB", 2024, 57, "U1", 812, "AB-Off20240057-U1-812"},
        {false, false, 1, "Rossi", 2023, 12345, "Hall %1", 7, "Rossi-Off202312345-Hall %1-B-7"},
        // The panel sheet: the number as it is, the code after it.
        {true, false, 3, "AB", 2024, 57, "U1", 812, "Off2024-57-ABPannelli"},
        {true, true, 3, "AB", 2024, 57, "U1", 812, "Off2024-57-ABPannelli"},
    };
    for (const CasoNome& c : casi)
        EXPECT_EQ(CDisegnoProduzione::NomeDisegno(c.pannelli, c.completo, c.vista,
                                                  QString::fromUtf8(c.codice), c.anno, c.numero,
                                                  QString::fromUtf8(c.riferimento), c.riga),
                  QString::fromUtf8(c.atteso))
            << c.atteso;
}

// The customer loses the leading space and the colon, and both kinds of slash turn into a hyphen,
// since they would split the name into folders. The space at the end of the reference stays.
TEST(DwgFileNomi, TheOfferedNameIsAFileNameWithDwg) {
    dwgprova::Disegno p;
    p.offerta.CLIENTE = QStringLiteral(" A/B:");
    p.offerta.ANNO = 2024;
    p.offerta.PROGR = 57;
    p.offerta.RIFERIMENTO = QStringLiteral("U1 ");
    p.offerta.IDOfferRighe = 812;
    p.d.m_nVista = 3;
    EXPECT_EQ(p.d.NomeDisegnoProposto(), QStringLiteral("A-B-Off20240057-U1 -D-812.dwg"));
    p.d.m_bFoglioPannelli = true;
    p.offerta.CLIENTE = QStringLiteral("A\\B");
    EXPECT_EQ(p.d.NomeDisegnoProposto(), QStringLiteral("Off2024-57-A-BPannelli.dwg"));
}

// A drawing with a line and a text, asked for its name by a scripted request.
class DwgFileSalva : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(dir_.isValid());
        p_.offerta.CLIENTE = QStringLiteral("AB");
        p_.offerta.ANNO = 2024;
        p_.offerta.PROGR = 57;
        p_.offerta.RIFERIMENTO = QStringLiteral("U1");
        p_.offerta.IDOfferRighe = 812;
        p_.d.m_nVista = 3;
        p_.G().AddLine(0, 0, 4000, 2000);
        p_.G().AddText(QStringLiteral("Unit"), QPointF(100, 100), 40);
        // Stands in for the file dialog: it records the offered name and the filter, joined by a
        // bar, and returns risposta_ as it is at the time of the call. Tests therefore set
        // risposta_ just before they save.
        p_.d.m_richiestaNomeFile = [this](const QString& nome, const QString& filtro) {
            richieste_.push_back(nome + QLatin1Char('|') + filtro);
            return risposta_;
        };
    }
    QString Percorso(const QString& nome) const { return dir_.filePath(nome); }
    // True when the version settings for DXF 2000 are in place as a whole: IsAcad2000 on, the
    // three other versions off, and the drawing's version property equal to the expected key. It
    // reads m_pDoc, so it needs a current drawing.
    bool FormatoImpostato() const {
        const auto v = p_.d.m_pDoc->Property(QStringLiteral("AutoCADVersion"));
        return p_.d.m_pApp->Option(CadExportSection(), QStringLiteral("IsAcad2000")) == QStringLiteral("1") &&
               p_.d.m_pApp->Option(CadExportSection(), QStringLiteral("IsAcad14")) == QStringLiteral("0") &&
               p_.d.m_pApp->Option(CadExportSection(), QStringLiteral("IsAcad2004")) == QStringLiteral("0") &&
               p_.d.m_pApp->Option(CadExportSection(), QStringLiteral("IsAcad2007")) == QStringLiteral("0") &&
               v && std::get<QString>(*v) == CadDxfVersionKey();
    }
    // Lists files directly in the folder and no subfolders, sorted by name, so a test can compare
    // the whole list at once.
    QStringList File() const { return QDir(dir_.path()).entryList(QDir::Files); }

    // Members are destroyed in reverse order, so the drawing is gone before the temporary folder
    // is removed with its files.
    QTemporaryDir dir_;
    dwgprova::Disegno p_;
    QString risposta_;
    QStringList richieste_;
    ScopedRecordingNotifier messaggi_;
};

// A DWG answer is written as DXF under the same base name, so "PLAN.DWG" gives "PLAN.dxf". An
// answer that is already DXF keeps its spelling, "Plan.DXF" included, and brings no message.
TEST_F(DwgFileSalva, TheAnswerDecidesTheFileAndTheFormatSettings) {
    struct Caso {
        const char* risposta;
        const char* scritto; // the one file in the folder afterwards
        bool formato;        // the format settings applied
        bool nota;           // the user told that DXF stands for DWG
    };
    const Caso casi[] = {
        {"plan", "plan.dxf", true, true}, // no extension: ".dwg" added
        {"plan.dwg", "plan.dxf", true, true},
        {"PLAN.DWG", "PLAN.dxf", true, true}, // any case of the extension
        {"plan.dxf", "plan.dxf", true, false},
        {"Plan.DXF", "Plan.DXF", true, false},
        {"plan.tcw", "plan.tcw", false, false}, // the native format: no DXF settings
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        // The check below expects exactly one file, so those of the case before have to go first.
        for (const QString& f : File())
            QFile::remove(Percorso(f));
        messaggi_->clear();
        // A version the writer refuses: saved only when the settings are applied.
        dwgprova::Disegno& p = p_;
        // A new application for each case, so that settings applied in one do not carry over to
        // the next. The old one is destroyed by the assignment, and the four pointers into it must
        // be fetched again before they are used.
        p.d.m_pApp = std::make_unique<CadApplication>();
        p.d.m_pDocs = &p.d.m_pApp->Drawings();
        p.d.m_pDoc = p.d.m_pDocs->Add(QStringLiteral("prova"));
        p.d.m_pGraphics = &p.d.m_pDoc->Graphics();
        p.d.m_pLayers = &p.d.m_pDoc->Layers();
        p.G().AddLine(0, 0, 4000, 2000);
        p.d.m_pApp->SetOption(CadExportSection(), QStringLiteral("IsAcad2004"), QStringLiteral("1"));
        risposta_ = Percorso(QString::fromUtf8(c.risposta));

        EXPECT_TRUE(p.d.OnSaveDrawingAs()) << messaggi_->texts().join(u'\n').toStdString();
        EXPECT_EQ(File(), QStringList{QString::fromUtf8(c.scritto)});
        EXPECT_EQ(FormatoImpostato(), c.formato);
        const QStringList testi = messaggi_->texts();
        EXPECT_EQ(testi.size(), c.nota ? 1 : 0) << testi.join(u'\n').toStdString();
        if (c.nota && !testi.isEmpty()) {
            EXPECT_TRUE(testi[0].contains(QLatin1String("DXF 2000"))) << testi[0].toStdString();
            EXPECT_TRUE(testi[0].contains(Percorso(QString::fromUtf8(c.scritto)))) << testi[0].toStdString();
        }
    }
    // The requests are not cleared between the cases: one for each of the six answers.
    ASSERT_EQ(richieste_.size(), 6);
    EXPECT_EQ(richieste_[0], QStringLiteral("AB-Off20240057-U1-D-812.dwg|*.DWG"));
}

// The answer asks for DWG, so the file to read back is the DXF beside it. The text "Unit" comes
// from SetUp and shows that the drawing's contents reached the file.
TEST_F(DwgFileSalva, TheWrittenDrawingPassesTheAudit) {
    risposta_ = Percorso(QStringLiteral("unit.dwg"));
    ASSERT_TRUE(p_.d.OnSaveDrawingAs()) << messaggi_->texts().join(u'\n').toStdString();
    const QString scritto = Percorso(QStringLiteral("unit.dxf"));
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(scritto, c));
    EXPECT_EQ(c.testi, std::vector<std::string>{"Unit"});
    EXPECT_EQ(test::AuditEzdxf({scritto}), QString());
}

TEST_F(DwgFileSalva, ACancelOrAFolderThatCannotBeWrittenSavesNothing) {
    risposta_.clear();
    EXPECT_FALSE(p_.d.OnSaveDrawingAs());
    EXPECT_TRUE(File().isEmpty());
    EXPECT_TRUE(messaggi_->texts().isEmpty()) << "a cancel is no error";
    EXPECT_EQ(richieste_.size(), 1);

    // A missing folder, and a "folder" that is a file.
    QFile f(Percorso(QStringLiteral("file")));
    // Opening for writing creates the file, so a path below it can never be a folder.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const QString& cartella : {Percorso(QStringLiteral("missing")), Percorso(QStringLiteral("file"))}) {
        messaggi_->clear();
        risposta_ = cartella + QStringLiteral("/plan.dxf");
        EXPECT_FALSE(p_.d.OnSaveDrawingAs());
        // The message has to name the folder. The count is an ASSERT because the next line reads
        // the first text.
        ASSERT_EQ(messaggi_->texts().size(), 1);
        EXPECT_TRUE(messaggi_->texts()[0].contains(cartella)) << messaggi_->texts()[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(risposta_));
    }
    EXPECT_EQ(File(), QStringList{QStringLiteral("file")});
}

// The missing drawing is found before the user is asked: no request is recorded, and the one
// message names the error.
TEST_F(DwgFileSalva, NoServerOrNoDrawingIsThePointerError) {
    p_.d.m_pDoc = nullptr;
    risposta_ = Percorso(QStringLiteral("plan.dxf"));
    EXPECT_FALSE(p_.d.OnSaveDrawingAs());
    EXPECT_TRUE(richieste_.isEmpty());
    ASSERT_EQ(messaggi_->texts().size(), 1);
    EXPECT_TRUE(messaggi_->texts()[0].contains(QLatin1String("E_POINTER")))
        << messaggi_->texts()[0].toStdString();
    EXPECT_TRUE(File().isEmpty());
}

// Numbers count from 0, so with three drawings 3 is the first one out of range. From 1000 up, the
// number less 1000 names a drawing to close after the save, and it is checked the same way: 1003
// is refused as 3 is.
TEST_F(DwgFileSalva, SaveUnderAPathChecksTheNumberedDrawing) {
    CadDoc* corrente = p_.d.m_pDoc;
    p_.d.m_pDocs->Add(QStringLiteral("uno"));
    p_.d.m_pDocs->Add(QStringLiteral("due"));
    ASSERT_EQ(p_.d.m_pDocs->Count(), 3);

    struct Caso {
        int numero;
        const char* messaggio; // empty: saved
    };
    const Caso fuori[] = {{3, "Unable to save files. Check Drawing"},
                          {1003, "Unable to save files. Check Drawing"},
                          {-1, "Unable to save files. Check Drawing"}};
    for (const Caso& c : fuori) {
        messaggi_->clear();
        EXPECT_FALSE(p_.d.SaveDrawingFile(Percorso(QStringLiteral("x.dxf")), c.numero));
        EXPECT_EQ(messaggi_->texts(), QStringList{QString::fromUtf8(c.messaggio)}) << c.numero;
    }
    // None of the refused numbers may have written a file or closed a drawing, 1003 included.
    EXPECT_TRUE(File().isEmpty());
    EXPECT_EQ(p_.d.m_pDocs->Count(), 3);

    // Upper case: the format settings too.
    messaggi_->clear();
    EXPECT_TRUE(p_.d.SaveDrawingFile(Percorso(QStringLiteral("A.DXF")), 1));
    EXPECT_TRUE(FormatoImpostato());
    EXPECT_EQ(p_.d.m_pDocs->Count(), 3);

    // 1002: the current drawing saved, open drawing 2 closed afterwards.
    EXPECT_TRUE(p_.d.SaveDrawingFile(Percorso(QStringLiteral("B.dxf")), 1002));
    EXPECT_EQ(p_.d.m_pDocs->Count(), 2);
    // Closing number 2 must leave the current drawing current and "uno" at index 1. The text
    // "Unit" in B.dxf shows which drawing was saved, since nothing was drawn in the two added
    // here.
    EXPECT_EQ(p_.d.m_pDoc, corrente);
    EXPECT_EQ((*p_.d.m_pDocs->Item(1))->FullName(), QStringLiteral("uno"));
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(Percorso(QStringLiteral("B.dxf")), c));
    EXPECT_EQ(c.testi, std::vector<std::string>{"Unit"});
    EXPECT_TRUE(messaggi_->texts().isEmpty()) << messaggi_->texts().join(u'\n').toStdString();
    QStringList attesi{QStringLiteral("A.DXF"), QStringLiteral("B.dxf")};
    EXPECT_EQ(File(), attesi);
}

// Not the column letters of a spreadsheet, where 53 would be BA. Each full 26 puts one more A in
// front of the last letter: 53 is 2 * 26 + 1 and gives AA and A, 78 is 2 * 26 + 26 and gives AA
// and Z. 0 gives no letters.
TEST(DwgFileNomi, TheLettersOfAUnitsPosition) {
    const std::pair<int, const char*> casi[] = {{1, "A"},    {2, "B"},     {26, "Z"},
                                                {27, "AA"},  {52, "AZ"},   {53, "AAA"},
                                                {78, "AAZ"}, {79, "AAAA"}, {0, ""}};
    for (const auto& [n, atteso] : casi)
        EXPECT_EQ(CDisegnoProduzione::LettereUnita(n), QString::fromLatin1(atteso)) << n;
}

// The save without asking (message 1092), with a documents folder.
TEST_F(DwgFileSalva, TheSaveWithoutAskingByItsCode) {
    // The context holds the address of this local object, so saves that read the profile must
    // happen inside the test body.
    Profile profilo(Percorso(QStringLiteral("zan.ini")));
    p_.d.Contesto().profile = &profilo;
    p_.d.Contesto().cartellaTemporanea = Percorso(QStringLiteral("private/tmp"));
    const QString docs = Percorso(QStringLiteral("docs"));
    // The "DWG" folder must exist beforehand, as the save does not make it. The offer's folder
    // below it is made by the save.
    ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/DWG")));
    // The name is that of the full drawing, without a view letter, although the current view is 3.
    const QString atteso = docs + QStringLiteral("/DWG/AB-Off20240057/AB-Off20240057-U1-812.dxf");

    // With and without the closing separator, in both spellings.
    for (const QString& cartella : QStringList{docs, docs + u'/', docs + u'\\'}) {
        profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"), cartella);
        // Removed before each round, so the file found afterwards was written with this spelling
        // of the folder.
        QFile::remove(atteso);
        EXPECT_EQ(p_.d.OnSaveDwg(999), 1);
        EXPECT_EQ(p_.d.m_strFileSalvato, atteso) << cartella.toStdString();
        EXPECT_TRUE(QFileInfo(atteso).isFile());
        EXPECT_TRUE(FormatoImpostato());
    }

    // Code 0: the temporary drawing in the private folder, native, no DXF settings.
    p_.d.m_pApp->SetOption(CadExportSection(), QStringLiteral("IsAcad2000"), QStringLiteral("0"));
    EXPECT_EQ(p_.d.OnSaveDwg(0), 1);
    EXPECT_EQ(p_.d.m_strFileSalvato, Percorso(QStringLiteral("private/tmp/dwg812.tcw")));
    EXPECT_TRUE(QFileInfo(p_.d.m_strFileSalvato).isFile());
    EXPECT_FALSE(FormatoImpostato());

    // The forced path wins over any code, with the settings.
    p_.offerta.DwgForzato = true;
    // The path is given without an extension and ".dxf" is added. The code is 0 again, so both the
    // place and the format must come from the forced path.
    p_.offerta.PercorsoDwgForzato = Percorso(QStringLiteral("forced"));
    EXPECT_EQ(p_.d.OnSaveDwg(0), 1);
    EXPECT_EQ(p_.d.m_strFileSalvato, Percorso(QStringLiteral("forced.dxf")));
    EXPECT_TRUE(FormatoImpostato());
    p_.offerta.DwgForzato = false;

    // A run without message boxes is no regression test: the offer's folder.
    p_.offerta.TestMode = true;
    EXPECT_EQ(p_.d.OnSaveDwg(999), 1);
    EXPECT_TRUE(p_.d.m_strFileSalvato.contains(QStringLiteral("/DWG/AB-Off20240057/")))
        << p_.d.m_strFileSalvato.toStdString();
    p_.offerta.TestMode = false;

    // Test mode: below the test output folder, with the user and the unit's letters.
    profilo.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserName"),
                               QStringLiteral("mario"));
    // The expected name is built from the profile's user name, the letters AA for position 27,
    // "CAD", offer 44, row 812 and the unit's GetPortata(99).
    p_.offerta.DatabaseTest = true;
    p_.offerta.CartellaOutputTest = Percorso(QStringLiteral("test"));
    p_.offerta.IDOffer = 44;
    p_.offerta.POSMACCHINA = 27;
    ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("test/DWG"))));
    EXPECT_EQ(p_.d.OnSaveDwg(888), 1);
    EXPECT_EQ(p_.d.m_strFileSalvato,
              Percorso(QStringLiteral("test/DWG/marioAACAD44-812-%1.dxf").arg(p_.offerta.GetPortata(99))));
    // The messages were not cleared on the way, so this covers all the saves above.
    EXPECT_TRUE(messaggi_->texts().isEmpty()) << messaggi_->texts().join(u'\n').toStdString();
}

TEST_F(DwgFileSalva, TheSaveWithoutAskingNamesAFolderItCannotMake) {
    Profile profilo(Percorso(QStringLiteral("zan.ini")));
    p_.d.Contesto().profile = &profilo;
    // No "DWG" folder below the documents folder: it is not made here.
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"),
                               Percorso(QStringLiteral("docs")));
    // The return value is 1 even though nothing was saved. Success shows in m_strFileSalvato,
    // which stays empty after a failure.
    EXPECT_EQ(p_.d.OnSaveDwg(999), 1);
    EXPECT_TRUE(p_.d.m_strFileSalvato.isEmpty());
    ASSERT_EQ(messaggi_->texts().size(), 1);
    EXPECT_TRUE(messaggi_->texts()[0].contains(Percorso(QStringLiteral("docs/DWG/AB-Off20240057"))))
        << messaggi_->texts()[0].toStdString();

    // Test mode: the test output folder's "DWG" folder is used as it is,
    // never made; the save names the folder it cannot write.
    messaggi_->clear();
    p_.offerta.DatabaseTest = true;
    p_.offerta.CartellaOutputTest = Percorso(QStringLiteral("test"));
    // Makes the output folder but not the "DWG" folder below it, so the save fails at that last
    // step.
    ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("test"))));
    EXPECT_EQ(p_.d.OnSaveDwg(888), 1);
    EXPECT_TRUE(p_.d.m_strFileSalvato.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("test/DWG"))));
    ASSERT_EQ(messaggi_->texts().size(), 1);
    EXPECT_TRUE(messaggi_->texts()[0].contains(Percorso(QStringLiteral("test/DWG"))))
        << messaggi_->texts()[0].toStdString();
    p_.offerta.DatabaseTest = false;

    // No drawing: the pointer error, nothing saved.
    messaggi_->clear();
    // Test mode is off again, so the error comes from the missing drawing and not from the folder
    // of the step before.
    p_.d.m_pDoc = nullptr;
    EXPECT_EQ(p_.d.OnSaveDwg(0), 1);
    EXPECT_TRUE(p_.d.m_strFileSalvato.isEmpty());
    ASSERT_EQ(messaggi_->texts().size(), 1);
    EXPECT_TRUE(messaggi_->texts()[0].contains(QLatin1String("E_POINTER")));
}

} // namespace
