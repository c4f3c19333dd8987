// The drawings folder, production view, price dump and bill-of-materials
// commands of the main window: the folder's name and place, its messages,
// the dump files and the enabling rules.
#include "app/ZanApp.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "reports/views/ReportDemoView.h"
#include "reports/views/ReportPreview.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;
namespace demo = zantest::demo;

namespace {

class DwgCommands : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
        offer().CLIENTE = QStringLiteral("A/B");
        offer().ANNO = 2024;
        offer().PROGR = 7;
        // The report folder as the frame step sets it.
        report_ = theCartellaReport();
        theCartellaReport() = program.programFolder() + QStringLiteral("/rpt/");
    }
    void TearDown() override {
        FrameFixture::TearDown();
        theCartellaReport() = report_;
    }
    QString report_;
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    // The offer saved as a new one.
    void saved() {
        offer().GetPrice(false);
        doc->m_saveSheet = [](CZanDoc&, int) { return true; };
        frame->OnSaveOffer();
        ASSERT_NE(offer().IDOffer, -1) << said().toStdString();
    }
    // The offer as a saved one with a unit row.
    void asSaved() {
        offer().NuovaOfferta = false;
        RigheOffertaS riga;
        riga.idOfferRighe = 1;
        offer().RigheOfferta.push_back(riga);
    }
    Profile& profile() { return frame->profile(); }
    QString said() { return program.messages->texts().join(u'\n'); }
    bool anyError() {
        for (const Message& m : program.messages->messages())
            if (m.icon == MsgIcon::Error || m.icon == MsgIcon::Warning) return true;
        return false;
    }
};

TEST_F(DwgCommands, TheFolderIsNamedAfterCustomerYearAndNumberBelowTheDrawingsFolder) {
    struct Case {
        const char* docPath; // null: empty
        int line;
        const char* expected;
    } cases[] = {
        {"/docs/Zan/", 1, "/docs/Zan/DWG/A-B-Off20240007"},
        {"/docs/Zan", 1, "/docs/Zan/DWG/A-B-Off20240007"},
        {"D:\\Zan", 1, "D:/Zan/DWG/A-B-Off20240007"},
        {"/docs/Zan/", 2, "/docs/Zan/DWG/Jov/A-B-Off20240007"},
        {nullptr, 1, "dwg/A-B-Off20240007"},
        {nullptr, 2, "dwg/Jov/A-B-Off20240007"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"),
                                                 QString::fromLatin1(c.docPath ? c.docPath : "")));
        EXPECT_EQ(CMainFrame::DwgFolderPath(profile(), c.line, offer()), QString::fromLatin1(c.expected))
            << (c.docPath ? c.docPath : "(empty)") << " line " << c.line;
    }
    // The default drawings folder is written back; a stored one is used.
    EXPECT_EQ(profile().GetProfileString(QStringLiteral("PATH"), QStringLiteral("DWGPATH")),
              QStringLiteral("dwg\\"));
    ASSERT_TRUE(profile().WriteProfileString(QStringLiteral("PATH"), QStringLiteral("DWGPATH"),
                                             QStringLiteral("/cad/dwg")));
    EXPECT_EQ(CMainFrame::DwgFolderPath(profile(), 1, offer()), QStringLiteral("/cad/dwg/A-B-Off20240007"));
    // A customer name is taken as typed, made a file name.
    offer().CLIENTE = QStringLiteral("Rossi %1 \"Impianti\"");
    EXPECT_EQ(CMainFrame::DwgFolderPath(profile(), 1, offer()),
              QStringLiteral("/cad/dwg/Rossi %1 Impianti-Off20240007"));
}

TEST_F(DwgCommands, TheDrawingsFolderIsMadeAndTheExportToldWhereOrThatItFailed) {
    saved();
    QTemporaryDir docs;
    ASSERT_TRUE(QDir(docs.path()).mkdir(QStringLiteral("DWG")));
    ASSERT_TRUE(profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"), docs.path()));
    const QString folder =
        QStringLiteral("/DWG/A-B-Off%1%2/").arg(offer().ANNO).arg(offer().PROGR, 4, 10, QChar(u'0'));
    const QString expected = docs.path() + folder;

    // Every unit's production drawing goes into the folder while the command runs.
    QStringList folders;
    frame->m_saveProductionDrawing = [&](CMainFrame& f, int) {
        folders << f.m_strDwgOutputFolder;
        return true;
    };
    EXPECT_TRUE(enabled(32899));
    frame->OnDwgFolder();
    ASSERT_EQ(folders, QStringList{expected}) << said().toStdString();
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_TRUE(frame->m_strDwgOutputFolder.isEmpty());
    EXPECT_EQ(program.messages->texts().last(), COffer::GetTestoStampa(25023) + u' ' + expected);

    // A unit that cannot be read stops the export, which is told with the
    // folder and the unit, in the folder's own words; the folder stays.
    const QString fallito = COffer::GetTestoStampa(220602);
    ASSERT_FALSE(fallito.isEmpty());
    EXPECT_NE(fallito, COffer::GetTestoStampa(25024)) << "not the price list's text";
    RigheOffertaS assente;
    assente.idOfferRighe = 999999;
    offer().RigheOfferta.push_back(assente);
    frame->OnDwgFolder();
    EXPECT_EQ(folders.size(), 2);
    EXPECT_TRUE(program.messages->texts().last().startsWith(fallito + u' ' + expected + u'\n'))
        << said().toStdString();
    EXPECT_TRUE(QFileInfo(expected).isDir());

    // A base folder that is not there is not made: nothing is exported.
    ASSERT_TRUE(profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"),
                                             docs.path() + QStringLiteral("/missing")));
    frame->OnDwgFolder();
    EXPECT_EQ(program.messages->texts().last(),
              fallito + u' ' + docs.path() + QStringLiteral("/missing") + folder);
    EXPECT_FALSE(QFileInfo::exists(docs.path() + QStringLiteral("/missing")));
}

TEST_F(DwgCommands, EnablingRules) {
    offer().GetPrice(false);
    ASSERT_TRUE(offer().HasPrezzo());
    asSaved();
    EXPECT_TRUE(enabled(32899)) << "the drawing view saves the production drawing";
    frame->m_saveProductionDrawing = [](CMainFrame&, int) { return true; };
    EXPECT_TRUE(enabled(32899));
    offer().NuovaOfferta = true;
    EXPECT_FALSE(enabled(32899)) << "to be saved as a new offer";
    offer().NuovaOfferta = false;
    offer().RigheOfferta.clear();
    EXPECT_FALSE(enabled(32899)) << "no unit rows";
    asSaved();
    frame->m_bProduzione = true;
    EXPECT_FALSE(enabled(32899)) << "production-drawing mode";

    // Production-drawing mode enables the production view's own commands
    // (the save as DWG or DXF, the face sheet and the recreate of the unit
    // drawing among them) and the dump.
    for (int id : {32842, 32843, 32844, 32845, 32848, 32858})
        EXPECT_TRUE(enabled(id)) << id << " answered by the production view";
    EXPECT_TRUE(enabled(32850));
    frame->m_bProduzione = false;
    EXPECT_FALSE(enabled(32850));

    // The production view's switch and the bill of materials are there.
    EXPECT_TRUE(enabled(32849));
    EXPECT_TRUE(enabled(32852));
    int toggled = 0, bom = 0;
    frame->m_toggleDrawingView = [&](CMainFrame&) { ++toggled; };
    frame->m_distintaBase = [&](CMainFrame&) { ++bom; };
    EXPECT_TRUE(enabled(32849));
    EXPECT_TRUE(enabled(32852));
    EXPECT_TRUE(frame->Commands().Execute(32852));
    EXPECT_TRUE(frame->Commands().Execute(32849));
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(bom, 1);
    offer().PREZZO_LISTINO = COleCurrency();
    EXPECT_FALSE(enabled(32849)) << "no price";
    frame->m_bProduzione = true;
    EXPECT_TRUE(enabled(32849)) << "production-drawing mode is left again";
}

TEST_F(DwgCommands, TheBillOfMaterialsViewIsMadeOnceAndTheCommandTogglesIt) {
    EXPECT_EQ(frame->m_pDistBaseView, nullptr);
    // F4 runs it only for internal use above 9 with a priced unit.
    ASSERT_TRUE(offer().GetPrice(false) > COleCurrency());
    frame->OnF4();
    if (frame->UsoInterno() <= 9) {
        EXPECT_EQ(frame->m_pDistBaseView, nullptr) << "internal use " << frame->UsoInterno();
        EXPECT_TRUE(frame->Commands().Execute(32852));
    }
    CReportDemoView* view = frame->m_pDistBaseView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("DistBase"));
    EXPECT_EQ(view->parentWidget(), frame->m_wndWorkspace->Host());
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), view);
    EXPECT_FALSE(view->isHidden());
    // Again while shown: the pane goes back; once more: the same view again.
    EXPECT_TRUE(frame->Commands().Execute(32852));
    EXPECT_NE(frame->m_wndWorkspace->CurrentView(), view);
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(frame->Commands().Execute(32852));
    EXPECT_EQ(frame->m_pDistBaseView, view);
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), view);
    // The view's commands follow its rules only while it is shown.
    const bool nuovi = enabled(32866);
    EXPECT_TRUE(nuovi);
    EXPECT_EQ(enabled(32865), view->IsAbilitato(32865));
    {
        // File > Print prints the bill while its view is shown.
        QStringList shown;
        SetReportDialogRunner([&](QDialog&, const QString& name) {
            shown << name;
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(frame->Commands().Execute(57607));
        SetReportDialogRunner([](QDialog& dialog, const QString& name) { return RunDialog(dialog, name); });
        EXPECT_EQ(shown, QStringList{QStringLiteral("DistintaPrint")});
    }
    EXPECT_TRUE(frame->Commands().Execute(32852));
    EXPECT_FALSE(enabled(32866)) << "the view is not shown";
}

TEST_F(DwgCommands, ThePriceDumpWritesTheDetailFilesAndShowsThePreview) {
    program.messages->clear(); // start-up's first-run notes
    QStringList shown;
    ScopedDialogScript script([&](QDialog&, const QString& name) {
        shown << name;
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(frame->OnPriceDetailDump()) << said().toStdString();
    EXPECT_EQ(shown, QStringList{QStringLiteral("PriceDetailPreview")});
    const QString folder = offer().GetCartellaDump();
    for (bool gridFile : {true, false}) {
        QFile f(folder + offer().GetNomeFileDump(gridFile));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("Dettaglio prezzi offerta - uso interno"))) << gridFile;
        EXPECT_TRUE(text.contains(QStringLiteral("Tavio Spa"))) << gridFile;
    }
    EXPECT_FALSE(anyError()) << said().toStdString();
}

TEST_F(DwgCommands, RecalculateAllPreviewsThePriceDetailThroughTheFrame) {
    // No print view set by the test: the frame's own shows the detail.
    program.messages->clear();
    QStringList shown;
    ScopedDialogScript script([&](QDialog&, const QString& name) {
        shown << name;
        return int(QDialog::Rejected);
    });
    offer().ResetPrezzo();
    ASSERT_TRUE(enabled(32825));
    frame->Commands().Execute(32825);
    EXPECT_TRUE(shown.contains(QStringLiteral("PriceDetailPreview"))) << shown.join(u',').toStdString();
    EXPECT_EQ(frame->m_nPrintMode, 1);
    EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    EXPECT_FALSE(anyError()) << said().toStdString();
}

} // namespace
