// The print commands of the main window: the technical offer to PDF, its
// preview, the complete offer, File > Print, the price-list files and the
// internal commands, driven through the frame with scripted dialogs.
#include "foundation/grid/PdfNaming.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "reports/PrnGridView.h"
#include "reports/views/ReportPreview.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/DemoUnitFrame.h"
#include "ui/InfoOffer.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zan;
using zantest::FrameFixture;
namespace demo = zantest::demo;

namespace {

// Text of a PDF through pdftotext, empty when the tool is missing.
QString pdfText(const QString& path) {
    // An empty result also stands for a missing tool, so callers skip their text checks on it
    // instead of failing.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    // The final "-" sends the text to standard output, where it is read below, so no extra file is
    // left beside the PDF. "-layout" keeps the words placed as on the page.
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The price-list folder and names of 11.109 as a table.
TEST(PriceListNames, FolderAndFileFollowTheProductLineAndTheLetters) {
    struct Case {
        QString doc;
        int line;
        QString letters;
        QString folder, file;
    } cases[] = {
        {"/d/docs", 1, "B", "/d/docs/PDF/DettaglioPrezzo/mario2026-17/",
         "mario2026-17B-PriceList-Vellit.PDF"},
        {"/d/docs/", 1, "", "/d/docs/PDF/DettaglioPrezzo/mario2026-17/", "mario2026-17-PriceList-Vellit.PDF"},
        {"C:\\docs", 2, "AB", "C:/docs/PDF/Jov/DettaglioPrezzo/mario2026-17/",
         "mario2026-17AB-PriceList-Jov.PDF"},
        {"/d", 3, "Z", "/d/PDF/DettaglioPrezzo/mario2026-17/", "mario2026-17Z-PriceList.PDF"},
    };
    // The first two rows show that a slash at the end of the document folder makes no difference,
    // and the third that backslashes come out as slashes. Empty letters leave nothing between the
    // offer number and "-PriceList".
    for (const Case& c : cases) {
        EXPECT_EQ(CMainFrame::CartellaListino(c.doc, c.line, "mario", 2026, 17), c.folder)
            << c.doc.toStdString();
        EXPECT_EQ(CMainFrame::NomeListino(c.line, "mario", 2026, 17, c.letters), c.file) << c.line;
    }
    // A user name that is no file name is cleaned in both.
    EXPECT_EQ(CMainFrame::CartellaListino("/d", 1, "a/b:c", 2026, 1), "/d/PDF/DettaglioPrezzo/a-bc2026-1/");
    // The slash becomes a hyphen and the colon is dropped, so "a/b:c" gives "a-bc". A slash left
    // in place would add a folder level to the path.
    EXPECT_EQ(CMainFrame::NomeListino(1, "a/b:c", 2026, 1, "A"), "a-bc2026-1A-PriceList-Vellit.PDF");
}

// Each test starts with a unit that is built, priced and marked as changed but not stored. Tests
// that need a stored offer call OnSaveOffer() first, and those that need two units then call
// saveAsNewRow().
class PrintCommands : public zantest::DemoUnitFrameFixture {
public:
    void SetUp() override {
        DemoUnitFrameFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before the offer is used.
        if (HasFatalFailure()) return;
        // The report views' dialogs through the frame's runner, as the program sets it up.
        SetReportDialogRunner([](QDialog& dialog, const QString& name) { return RunDialog(dialog, name); });
        InstallReportPrintDialog();
        offer().GetPrice(false);
        ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
        // The offer has to count as unsaved at the start. The same flag later tells saveAsNewRow()
        // whether a save went through.
        doc->SetModifiedFlag(true);
    }
    // The offer sheet accepted with the print choices given.
    DialogScript sheetWith(bool pdf, bool detail, int* shown = nullptr, bool word = false,
                           bool soloWord = false) {
        // The choices are captured by value because the dialog opens after this function has
        // returned. For shown only the pointer is copied, so the caller's counter must outlive the
        // script.
        return [=](QDialog& d, const QString& name) {
            if (name != QStringLiteral("InfoOfferSheet")) {
                // Any other dialog fails the test but is still answered, so the command under test
                // can return and does not wait for a user.
                ADD_FAILURE() << "unexpected dialog " << name.toStdString();
                return int(QDialog::Rejected);
            }
            if (shown) ++*shown;
            auto& sheet = static_cast<CInfoOfferSheet&>(d);
            // isVisibleTo() asks whether the box would be seen if the sheet were shown, so the
            // check also holds while the sheet is not on screen.
            EXPECT_TRUE(sheet.Page1()->Control<QCheckBox>(1228)->isVisibleTo(&sheet)) << "the offer document";
            // All four boxes are set on every run, whatever the sheet proposes, so an earlier
            // choice cannot leak into the test.
            sheet.Page1()->Control<QCheckBox>(1169)->setChecked(pdf);
            sheet.Page1()->Control<QCheckBox>(1176)->setChecked(detail);
            sheet.Page1()->Control<QCheckBox>(1228)->setChecked(word);
            sheet.Page1()->Control<QCheckBox>(1229)->setChecked(soloWord);
            return int(QDialog::Accepted);
        };
    }
    // What the frame tells when the offer's PDF is written: where it is.
    static QString pdfScritto(const QString& pdf) {
        // The tests look for the whole message in the list, so the single space and the native
        // separators must match what the frame tells.
        return QStringLiteral("%1 %2").arg(theTextTable.Text(37400).trimmed(), QDir::toNativeSeparators(pdf));
    }
    // Saves the unit once more as a new row of the stored offer.
    void saveAsNewRow() {
        // The choice of a new row is applied before saving, so the save adds a row to the offer
        // instead of writing over the current one.
        ApplicaSceltaSalvataggio(offer(), NuovaRigaScelta);
        doc->SetModifiedFlag(true);
        frame->OnSaveOffer();
        // The cleared flag is the sign that the save succeeded. A fatal failure here leaves only
        // this helper, which is why its callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(doc->IsModified()) << said().toStdString();
    }
};

TEST_F(PrintCommands, PrintToPdfWritesTheTechnicalOfferAndFilePrintRepeatsIt) {
    frame->OnSaveOffer();
    // An id of -1 means that the offer has no stored record yet.
    ASSERT_NE(offer().IDOffer, -1) << said().toStdString();
    {
        // The inner block ends the script as soon as the command is done, so it cannot answer a
        // later dialog.
        ScopedDialogScript script(sheetWith(true, false));
        frame->Commands().Execute(32823);
    }
    // The frame keeps the path of the last file it printed here. It stays empty when nothing was
    // written, and other tests rely on that.
    const QString pdf = frame->m_strLastOutput;
    ASSERT_FALSE(pdf.isEmpty()) << said().toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(program.messages->texts().contains(pdfScritto(pdf))) << said().toStdString();
    const QString text = pdfText(pdf);
    // The skip comes after the file and message checks, so without the tool only the look into the
    // text is lost.
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QString::number(offer().PROGR))) << text.left(2000).toStdString();
}

TEST_F(PrintCommands, TheOfferDocumentOnlyWritesTheDocumentAndTellsWhere) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    Profile& profilo = program.app->profile();
    // The documents go to a fresh temporary folder, so the single .docx found there below must
    // come from this run.
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("WORDDOC"), cartella.path());
    // The tender documents as the build stages them (the started
    // program's folder holds a copy of the other shipped folders only).
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("WORDCAPITOLATI"),
                               zantest::stage(QStringLiteral("WordDoc")));
    {
        // PDF and price detail are off, while the offer document and "document only" are on. The
        // nullptr means that the openings of the sheet are not counted.
        ScopedDialogScript script(sheetWith(false, false, nullptr, true, true));
        frame->Commands().Execute(32823);
    }
    const QStringList documenti = QDir(cartella.path()).entryList({QStringLiteral("*.docx")}, QDir::Files);
    ASSERT_EQ(documenti.size(), 1) << said().toStdString();
    // The "A" before the hyphen is the letter of the offer's first row.
    EXPECT_TRUE(documenti[0].endsWith(QLatin1String("A-Vellit.docx"))) << documenti[0].toStdString();
    EXPECT_TRUE(said().contains(QStringLiteral("File '%1' ").arg(documenti[0]))) << said().toStdString();
    EXPECT_TRUE(frame->m_strLastOutput.isEmpty()) << "nothing printed";
}

TEST_F(PrintCommands, FilePrintRightAfterStartUpDoesNothing) {
    // Mode 0 is the state before any print command. Later tests see 1 after printing and 2 after
    // the preview, and File > Print goes by this value.
    ASSERT_EQ(frame->m_nPrintMode, 0);
    // The command is enabled even now, so the "do nothing" must come from its handler and not from
    // a greyed entry.
    EXPECT_TRUE(enabled(57607));
    frame->Commands().Execute(57607); // any dialog fails the test
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
    EXPECT_TRUE(frame->m_strLastOutput.isEmpty());
}

TEST_F(PrintCommands, PrintWithoutAPrinterIsTold) {
    // The message appears only when the system has no printer, so a machine with one cannot run
    // this test.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    // With PDF and price detail both off, the offer goes to the printer, which is the path that
    // has to report the missing one.
    ScopedDialogScript script(sheetWith(false, false));
    frame->Commands().Execute(32823);
    EXPECT_TRUE(program.messages->texts().contains(
        QStringLiteral("Unable to print. Check for existence of default printer")))
        << said().toStdString();
}

TEST_F(PrintCommands, PreviewOpensThePreviewWindow) {
    QStringList names;
    int pages = 0;
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        names << name;
        // The pages are counted inside the script, because that is when the preview dialog exists.
        if (name == QStringLiteral("ReportPreview")) pages = static_cast<CReportPreview&>(d).PageCount();
        // The offer sheet is accepted so that the preview follows, and the preview is then closed
        // as rejected.
        return int(name == QStringLiteral("InfoOfferSheet") ? QDialog::Accepted : QDialog::Rejected);
    });
    frame->Commands().Execute(32822);
    // The list holds each dialog in the order it opened, so an extra or repeated one fails here
    // too.
    EXPECT_EQ(names, (QStringList{"InfoOfferSheet", "ReportPreview"}));
    EXPECT_GT(pages, 0);
    EXPECT_EQ(frame->m_nPrintMode, 2);

    // File > Print then prints the offer: the sheet once more, here to PDF.
    int shown = 0;
    {
        // This script takes over from the outer one until the block ends, and the counter shows
        // that the sheet came up exactly once.
        ScopedDialogScript again(sheetWith(true, false, &shown));
        frame->Commands().Execute(57607);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(QFileInfo::exists(frame->m_strLastOutput)) << said().toStdString();
}

TEST_F(PrintCommands, OnlyThePriceDetailMakesThePriceListAndReplacesAnOldOne) {
    frame->OnSaveOffer();
    ASSERT_NE(offer().IDOffer, -1);
    // The expected path is put together from the same parts the command uses: product line, user
    // name, year, offer number and the letters of the row.
    const QString file =
        frame->CartellaListinoOfferta() +
        CMainFrame::NomeListino(frame->ProductLine(), ReportSettings::FromProfile(&frame->profile()).userName,
                                offer().ANNO, offer().PROGR, CMainFrame::LettereRiga(offer().POSMACCHINA));
    QDir().mkpath(QFileInfo(file).path());
    {
        // The file object ends with this block, so the old file is written and closed before the
        // command has to replace it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        ScopedDialogScript script(sheetWith(false, true));
        frame->Commands().Execute(32823);
    }
    // No technical offer is printed with these choices, so the price list itself is the last
    // output.
    EXPECT_EQ(frame->m_strLastOutput, file) << said().toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF starts with this mark, while the old file held only the word "old".
    EXPECT_TRUE(f.readAll().startsWith("%PDF")) << "the old file is replaced";
    EXPECT_TRUE(program.messages->texts().contains(thePrintTextTable.Text(25026) + u' ' + file));
    EXPECT_EQ(frame->m_nPrintMode, 1);
    // No technical offer was printed beside it.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files).size(), 1);
}

TEST_F(PrintCommands, ThePriceDetailIsTriedAlsoWhenTheOffersPdfFailsAndTheDrawingIsSavedFirst) {
    frame->OnSaveOffer();
    {
        // A first normal print shows which file name the offer gets, so that the same name can be
        // blocked for the second.
        ScopedDialogScript script(sheetWith(true, false));
        frame->Commands().Execute(32823);
    }
    // A folder now stands where the offer's PDF goes.
    const QString pdf = frame->m_strLastOutput;
    ASSERT_TRUE(QFile::remove(pdf)) << said().toStdString();
    // A folder with the file's exact name makes the writing of the PDF fail, while the folder
    // above it stays usable.
    ASSERT_TRUE(QDir().mkpath(pdf));
    // The messages of the first print are dropped, so those read below belong to the second one.
    program.messages->clear();
    int drawings = 0;
    frame->m_saveProductionDrawing = [&](CMainFrame&, int) { return ++drawings, true; };
    offer().SalvaFileDwg = 1;
    {
        ScopedDialogScript script(sheetWith(true, true));
        frame->Commands().Execute(32823);
    }
    EXPECT_EQ(drawings, 2) << "before the offer and before the price detail";
    const QStringList told = program.messages->texts();
    // Either message counts, 25026 for a written price list and 25024 for a failed one. The test
    // asks only that the price detail was tried after the offer's PDF had failed.
    const bool priceDetail = std::any_of(told.begin(), told.end(), [](const QString& t) {
        return t.startsWith(thePrintTextTable.Text(25026)) || t.startsWith(thePrintTextTable.Text(25024));
    });
    EXPECT_TRUE(priceDetail) << said().toStdString();
}

TEST_F(PrintCommands, APriceListFolderThatCannotBeMadeIsToldAndNothingIsReportedDone) {
    frame->OnSaveOffer();
    // A file stands where the price-list folder should be.
    const QString folder = frame->CartellaListinoOfferta();
    QString parent = folder;
    // The folder name ends in a slash. Without it the same path can name a file, and the folders
    // above are made so that this file can be created.
    parent.chop(1);
    QDir().mkpath(QFileInfo(parent).path());
    {
        // Opening for writing is enough to create the empty file that stands in the way of the
        // folder.
        QFile blocker(parent);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    {
        ScopedDialogScript script(sheetWith(false, true));
        frame->Commands().Execute(32823);
    }
    EXPECT_TRUE(frame->m_strLastOutput.isEmpty());
    ASSERT_FALSE(program.messages->texts().isEmpty());
    const QString told = program.messages->texts().last();
    // An empty text 25024 would leave the prefix check below with only a line break to find, so
    // the text itself is checked first.
    EXPECT_FALSE(thePrintTextTable.Text(25024).trimmed().isEmpty());
    EXPECT_TRUE(told.startsWith(thePrintTextTable.Text(25024) + u'\n')) << told.toStdString();
    EXPECT_TRUE(told.contains(CMainFrame::LettereRiga(offer().POSMACCHINA))) << "names the unit";
    // 25026 is the message for a finished price list, and it must not appear anywhere among the
    // texts told.
    for (const QString& t : program.messages->texts())
        EXPECT_FALSE(t.startsWith(thePrintTextTable.Text(25026))) << t.toStdString();
}

TEST_F(PrintCommands, CompleteOfferCommandsNeedASavedCalculatedOffer) {
    // The unit already has a price here, so it is only the missing save that keeps both commands
    // disabled.
    EXPECT_FALSE(enabled(32831)) << "not saved yet";
    EXPECT_FALSE(enabled(32832));
    frame->OnSaveOffer();
    EXPECT_TRUE(enabled(32831));
    EXPECT_TRUE(enabled(32832));
    // Production mode and template mode each disable a command on their own. Each flag is put back
    // before the next check, so the two are never on together.
    frame->m_bProduzione = true;
    EXPECT_FALSE(enabled(32831));
    frame->m_bProduzione = false;
    offer().ModoTemplate = true;
    EXPECT_FALSE(enabled(32832));
    offer().ModoTemplate = false;
    EXPECT_TRUE(enabled(57607));
}

// The options dialog accepted with the PDF and price-list choices.
DialogScript optionsWith(bool pdf, int priceList) {
    return [=](QDialog& d, const QString& name) {
        auto* dlg = qobject_cast<CDlgStampaTutti*>(&d);
        // The cast gives null for any other kind of dialog, which is then reported and rejected.
        if (!dlg) {
            ADD_FAILURE() << "unexpected dialog " << name.toStdString();
            return int(QDialog::Rejected);
        }
        dlg->Control<QCheckBox>(1169)->setChecked(pdf);
        auto* kind = dlg->Control<QComboBox>(1295);
        // The entry is found by its stored value and not by its position, so the order of the list
        // may change. In the tests below 2 makes one price list per unit and 1 a single list for
        // all of them.
        kind->setCurrentIndex(kind->findData(priceList));
        return int(QDialog::Accepted);
    };
}

TEST_F(PrintCommands, PerUnitPriceListsCarryEachUnitsLettersAndTheOneFileNone) {
    frame->OnSaveOffer();
    // The same unit is stored a second time, which gives the offer two rows and so two price
    // lists.
    ASSERT_NO_FATAL_FAILURE(saveAsNewRow());
    ASSERT_EQ(offer().RigheOfferta.size(), 2u);
    const QString folder = frame->CartellaListinoOfferta();
    {
        ScopedDialogScript script(optionsWith(false, 2));
        EXPECT_TRUE(frame->PrintAll(false)) << said().toStdString();
    }
    QStringList names;
    for (const QString& f : frame->m_listiniScritti)
        names << QFileInfo(f).fileName();
    // The name is built once with "@" in place of the letters. Each row's letters then replace it,
    // so the two expected names differ in nothing else.
    const QString stem =
        QFileInfo(CMainFrame::NomeListino(frame->ProductLine(),
                                          ReportSettings::FromProfile(&frame->profile()).userName,
                                          offer().ANNO, offer().PROGR, QStringLiteral("@")))
            .fileName();
    QStringList expected;
    for (const RigheOffertaS& r : offer().RigheOfferta)
        expected << QString(stem).replace(u'@', CMainFrame::LettereRiga(r.posMacchina));
    // Lists are compared with their order, so the price lists must be written in the order of the
    // rows.
    EXPECT_EQ(names, expected);
    // The folder holds the two lists and nothing besides, so no combined list was made along with
    // them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(program.messages->texts().contains(thePrintTextTable.Text(25025) + u' ' + folder))
        << said().toStdString();

    {
        ScopedDialogScript script(optionsWith(false, 1));
        EXPECT_TRUE(frame->PrintAll(false)) << said().toStdString();
    }
    // After two files in the first run there is now one, so the record of written lists starts
    // anew with each PrintAll().
    ASSERT_EQ(frame->m_listiniScritti.size(), 1);
    // The single list covers all units, so its name is built with empty letters.
    EXPECT_EQ(QFileInfo(frame->m_listiniScritti[0]).fileName(),
              CMainFrame::NomeListino(frame->ProductLine(),
                                      ReportSettings::FromProfile(&frame->profile()).userName, offer().ANNO,
                                      offer().PROGR, {}));
    const QString text = pdfText(frame->m_listiniScritti[0]);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_FALSE(text.trimmed().isEmpty());
}

TEST_F(PrintCommands, ACompleteOfferToPdfHoldsEveryUnit) {
    frame->OnSaveOffer();
    // The macro is needed because a fatal failure inside the helper would not end this test by
    // itself.
    ASSERT_NO_FATAL_FAILURE(saveAsNewRow());
    ScopedDialogScript script(optionsWith(true, 0));
    ASSERT_TRUE(frame->PrintAll(false)) << said().toStdString();
    ASSERT_TRUE(QFileInfo::exists(frame->m_strLastOutput));
    // The complete offer is reported with the same text as the PDF of a single unit.
    EXPECT_TRUE(program.messages->texts().contains(pdfScritto(frame->m_strLastOutput)))
        << said().toStdString();
}

TEST_F(PrintCommands, AUnitWithoutAPriceStopsTheCompleteOfferAndIsNamed) {
    frame->OnSaveOffer();
    ASSERT_NO_FATAL_FAILURE(saveAsNewRow());
    // The second unit loses its sections' rows: it loads without a price.
    const RigheOffertaS second = offer().RigheOfferta.back();
    // Only the rows of the second unit go, so the first can still be priced and the stop must come
    // from the second.
    ASSERT_TRUE(frame->OffersDatabase().ExecuteSql(
        QStringLiteral("DELETE FROM offerta_sezioni WHERE IDOFFERRIGHE = ?"), {second.idOfferRighe}));
    // Start from the first unit, so that the walk loads the second.
    ScopedDialogScript script(optionsWith(true, 0));
    EXPECT_FALSE(frame->PrintAll(false));
    EXPECT_TRUE(frame->m_strLastOutput.isEmpty()) << "no partial offer printed";
    EXPECT_FALSE(frame->m_strExportStop.isEmpty());
    // The reason names the unit by its letters, taken from the copy of the row made before the
    // walk.
    EXPECT_TRUE(frame->m_strExportStop.contains(CMainFrame::LettereRiga(second.posMacchina)))
        << frame->m_strExportStop.toStdString();
    // The user is told the very text kept in m_strExportStop, so the frame's record and the
    // message agree.
    EXPECT_TRUE(program.messages->texts().contains(frame->m_strExportStop));
}

TEST_F(PrintCommands, AProductionDrawingNotSavedStopsTheDrawingWalkAndIsNamed) {
    frame->OnSaveOffer();
    int calls = 0;
    frame->m_saveProductionDrawing = [&](CMainFrame&, int) {
        ++calls;
        return false;
    };
    EXPECT_FALSE(frame->ExportAllMachines(0));
    EXPECT_EQ(calls, 1) << "the walk stops at the first drawing not saved";
    EXPECT_TRUE(frame->m_strExportStop.contains(CMainFrame::LettereRiga(offer().POSMACCHINA)))
        << frame->m_strExportStop.toStdString();
    // The same offer is walked again with a save that succeeds. The stop text must then be empty,
    // so a new walk clears the reason left by the one before.
    frame->m_saveProductionDrawing = [&](CMainFrame&, int) { return true; };
    EXPECT_TRUE(frame->ExportAllMachines(0));
    EXPECT_TRUE(frame->m_strExportStop.isEmpty());
}

TEST_F(PrintCommands, ANewUnitBesideTheOneStoredIsNotLostToTheCompleteOffer) {
    frame->OnSaveOffer();
    ASSERT_EQ(offer().RigheOfferta.size(), 1u);
    // A new unit of the stored offer, built and priced, not saved yet.
    const std::vector<RigheOffertaS> righe = offer().RigheOfferta;
    // Building the new unit fills the same offer object, so the rows, id, year and number are
    // copied out first.
    const int idOffer = offer().IDOffer, anno = offer().ANNO, progr = offer().PROGR;
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    // With these values put back, the new unit belongs to the stored offer but has no row of its
    // own yet: IDOfferRighe is still -1 when it is read below.
    offer().IDOffer = idOffer;
    offer().ANNO = anno;
    offer().PROGR = progr;
    offer().RigheOfferta = righe;
    offer().NuovaOfferta = false;
    offer().GetPrice(false);
    ASSERT_TRUE(offer().HasPrezzo());
    doc->SetModifiedFlag(true);
    // The command must be enabled, or the question about saving would not be reached.
    ASSERT_TRUE(enabled(32831));

    // The walk would load the stored unit over it: the save question comes
    // first, and Cancel keeps the new unit as it is.
    program.messages->scriptAnswer(IDCANCEL);
    ScopedDialogScript script(optionsWith(true, 0));
    EXPECT_FALSE(frame->PrintAll(false));
    EXPECT_TRUE(program.messages->texts().contains(theTextTable.Text(47830))) << said().toStdString();
    // Still -1, so Cancel neither stored the unit nor let a stored row be loaded over it.
    EXPECT_EQ(offer().IDOfferRighe, -1);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(frame->m_strLastOutput.isEmpty());
}

TEST_F(PrintCommands, TheSummaryDiscountPricesThePrintOnlyAndTheUnitKeepsItsOwnPrice) {
    frame->OnSaveOffer();
    // The unit has no discount of its own, so any difference in the summary comes from the dialog.
    ASSERT_DOUBLE_EQ(offer().Sconto, 0);
    const COleCurrency prezzo = offer().PREZZO_LISTINO;
    ScopedDialogScript script([](QDialog& d, const QString&) {
        auto* dlg = qobject_cast<CDlgStampaTutti*>(&d);
        if (!dlg) return int(QDialog::Rejected);
        dlg->Control<QCheckBox>(1169)->setChecked(true);
        // click() also emits clicked(), which setChecked() does not, so a handler tied to that
        // signal runs as it would for a user.
        dlg->Control<QCheckBox>(1171)->click();
        EXPECT_TRUE(dlg->Control<QCheckBox>(1171)->isChecked());
        // The discount is a percentage: 10 leaves 90 % of the price before rounding.
        dlg->Control<QLineEdit>(1009)->setText(QStringLiteral("10"));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(frame->PrintAll(false)) << said().toStdString();
    // The summary line was priced with the print's discount ...
    ASSERT_EQ(offer().RighePrezzo.size(), 1u);
    // The prices are rounded, so the test asks for a lower one and not for an exact 90 %.
    EXPECT_LT(offer().RighePrezzo[0].PREZZO_LISTINO, prezzo);
    // ... and the unit in memory is priced again with its own.
    EXPECT_DOUBLE_EQ(offer().Sconto, 0);
    // The price is the one read before the print, so the discounted figure was used for the
    // printed line only.
    EXPECT_EQ(offer().PREZZO_LISTINO, prezzo);
}

TEST_F(PrintCommands, APriceListOfAllUnitsStoppedByAUnitLeavesNoOldFileBehind) {
    frame->OnSaveOffer();
    ASSERT_NO_FATAL_FAILURE(saveAsNewRow());
    const RigheOffertaS second = offer().RigheOfferta.back();
    ASSERT_TRUE(frame->OffersDatabase().ExecuteSql(
        QStringLiteral("DELETE FROM offerta_sezioni WHERE IDOFFERRIGHE = ?"), {second.idOfferRighe}));
    // Empty letters give the name of the single list for all units, which is the file that option
    // 1 writes.
    const QString file =
        frame->CartellaListinoOfferta() +
        CMainFrame::NomeListino(frame->ProductLine(), ReportSettings::FromProfile(&frame->profile()).userName,
                                offer().ANNO, offer().PROGR, {});
    QDir().mkpath(QFileInfo(file).path());
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // With a list from an earlier run in place, a stopped run could otherwise leave a
        // complete-looking file under the expected name.
        old.write("old");
    }
    ScopedDialogScript script(optionsWith(false, 1));
    // The first unit is in order and the second cannot be priced, so the run fails part of the way
    // through.
    EXPECT_FALSE(frame->PrintAll(false));
    EXPECT_TRUE(frame->m_strExportStop.contains(CMainFrame::LettereRiga(second.posMacchina)))
        << frame->m_strExportStop.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file)) << "the old list does not pass for the new one";
}

TEST_F(PrintCommands, InternalCommandsNeedTheirSwitches) {
    // F11 without KEYTEST and F4 below internal use 10 do nothing.
    const int machine = offer().IDMacchina;
    // KEYTEST is not set in this test, so the key must leave both the machine and the price as
    // they are.
    frame->OnF11();
    EXPECT_EQ(offer().IDMacchina, machine);
    EXPECT_TRUE(offer().HasPrezzo());
    EXPECT_TRUE(enabled(32852)) << "the bill of materials is always there";
    // This is the condition for the F4 check. With internal use at 10 or more the key would be
    // allowed to act.
    ASSERT_LT(frame->UsoInterno(), 10);
    frame->OnF4();
    EXPECT_EQ(frame->m_pDistBaseView, nullptr) << "F4 below internal use 10";
    // The air-treatment sheet opens modeless with its caption.
    frame->Commands().Execute(32853);
    ASSERT_NE(frame->m_pTrattSheet, nullptr);
    EXPECT_EQ(frame->m_pTrattSheet->windowTitle(), theTextTable.Text(26430));
    frame->m_pTrattSheet->close();
    // Closing only schedules the deletion of the sheet. Sending the deferred-delete events carries
    // it out now, and the frame's pointer has to be null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->m_pTrattSheet, nullptr) << "a closed sheet is not kept";
}

// The machine step reads the net passage as the size wizard does: B1 the
// width, H1 the height, and the model text of the row.
TEST_F(PrintCommands, F11TakesTheNextMachinesPassageWidthAndHeight) {
    frame->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 1);
    // F11 goes to the next machine id, so starting one below kMacchina025 lands exactly on it.
    offer().IDMacchina = demo::kMacchina025 - 1;
    frame->OnF11();
    COffer& o = offer();
    ASSERT_EQ(o.IDMacchina, demo::kMacchina025);
    // The passage is in millimetres: 640 wide and 440 high is the 0.640 x 0.440 m used for the air
    // flow below.
    EXPECT_EQ(o.Base1, 640) << "B1 of the row";
    EXPECT_EQ(o.Alt1, 440) << "H1 of the row";
    // Width and height must not change places on the way from the row, so the outer width has to
    // be the larger one as well.
    EXPECT_GT(o.Base, o.Altezza);
    EXPECT_EQ(o.sigla, QStringLiteral("025"));
    // 0.640 x 0.440 is 0.2816 m², times 2.5 m/s is 0.704 m³/s, and times 3600 is 2534.4 m³/h, kept
    // as the whole number 2534.
    EXPECT_EQ(o.Portata, 2534); // 2.5 m/s through 0.640 x 0.440 m
}

TEST_F(PrintCommands, F11BeyondTheLastMachineKeepsItsIdAndOnlyResetsThePrice) {
    frame->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 1);
    // No machine follows an id this high, so the step finds no row to load.
    offer().IDMacchina = 1000000;
    frame->OnF11();
    EXPECT_EQ(offer().IDMacchina, 1000000);
    // The price is gone although the machine stayed the same, so the unit has to be priced again
    // after the key. Its 12 sections are kept.
    EXPECT_FALSE(offer().HasPrezzo());
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

} // namespace
