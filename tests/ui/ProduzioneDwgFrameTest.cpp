// The production drawing view in the main window: command 32849 exchanges
// it with the unit view (engine first, nothing when the template is
// missing), message 1082 reaches its layers, and it draws the report's CAD
// cells while it lives.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/views/DlgDimensioni.h"
#include "production/views/ProduzioneDwgView.h"
#include "production/views/ProduzioneInfoView.h"
#include "reports/ReportCells.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/Pane2D.h"
#include "ui/views/Pane2DDwgView.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;

namespace {

class ProduzioneDwgFrame : public FrameFixture {
public:
    CProduzioneDwgView* view() { return qobject_cast<CProduzioneDwgView*>(frame->m_pDwgView->Widget()); }
    // The production templates of both product lines in the program's drawing folder.
    void templates() {
        const QString dwg = program.programFolder() + QStringLiteral("/dwg/");
        QDir().mkpath(dwg);
        for (const char* nome : {"Esecutivo.dxf", "EsecutivoJov.dxf"}) {
            CadApplication app;
            CadDoc* d = app.Drawings().Add();
            for (const char* l :
                 {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO", "OMEGA", "PROFILIOMEGA"})
                d->Layers().Add(QString::fromLatin1(l));
            d->Graphics().AddLine(0, 0, 1000, 500);
            ASSERT_TRUE(d->SaveAs(dwg + QLatin1String(nome)).ok());
        }
    }
};

TEST_F(ProduzioneDwgFrame, Command32849ShowsTheDrawingViewAndBack) {
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isHidden());
    EXPECT_EQ(view()->property("controlId").toInt(), 59655);
    ASSERT_NE(GetCadPictureDrawer(), nullptr) << "the report's CAD cells draw through the frame";
    EXPECT_EQ(GetCadPictureDrawer()->FileTemporaneo(3), view()->FileTemporaneo(3));
    QWidget* unit = frame->centralWidget();
    ASSERT_EQ(unit, static_cast<QWidget*>(frame->m_pUnitView));

    // No template: the swap is abandoned, the template path told.
    program.messages->clear();
    frame->OnToggleDrawingView();
    EXPECT_FALSE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), unit);
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(program.messages->texts().first().contains(QLatin1String("/dwg/Esecutivo")))
        << program.messages->texts().first().toStdString();

    templates();
    frame->OnToggleDrawingView();
    EXPECT_TRUE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), view());
    EXPECT_FALSE(view()->isHidden());
    EXPECT_TRUE(unit->isHidden());
    EXPECT_EQ(view()->property("controlId").toInt(), 59654);
    EXPECT_EQ(unit->property("controlId").toInt(), 59655);
    ASSERT_NE(view()->Disegno().m_pDoc, nullptr);
    EXPECT_NE(view()->Disegno().m_pGraphics, nullptr) << "1035 bound the graphics";
    EXPECT_TRUE(view()->Disegno().m_bDisegnoCompleto) << "the unit's full drawing shown at once";

    // 1082 through the frame while the drawing is shown.
    CadLayer* omega = *view()->Disegno().m_pLayers->Item(QStringLiteral("OMEGA"));
    frame->OnLayerVisibility(7, 0);
    EXPECT_FALSE(omega->Visible());

    // The document's hints reach it.
    CHintObj hint(std::uint16_t(3), std::uint16_t(0));
    updateHints().UpdateAllViews(nullptr, 1056, &hint);
    EXPECT_EQ(view()->Disegno().m_nVista, 3);

    frame->OnToggleDrawingView();
    EXPECT_FALSE(frame->m_bProduzione);
    EXPECT_EQ(frame->centralWidget(), unit);
    EXPECT_TRUE(view()->isHidden());
    EXPECT_EQ(unit->property("controlId").toInt(), 59654);
    // The form's switch-off (1034) shows the dimension layers again (1104).
    EXPECT_TRUE(omega->Visible()) << "the switch-off restores the layers";
    frame->OnLayerVisibility(7, 0);
    EXPECT_TRUE(omega->Visible()) << "1082 only while the drawing is shown";
}

// Records the hints the document broadcasts.
struct SpiaHint : CHintObserver {
    std::vector<long> hints;
    void OnUpdate(CHintObserver*, long h, CHintObj*) override { hints.push_back(h); }
    bool ha(long h) const { return std::find(hints.begin(), hints.end(), h) != hints.end(); }
};

TEST_F(ProduzioneDwgFrame, TheProductionViewsShowTheInfoFormInTheSectionPaneAndTellItOnAndOff) {
    templates();
    CProduzioneInfoView* form = frame->m_pInfoView;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->parentWidget(), frame->m_wndWorkspace->Host());
    COffer* o = frame->Offer();
    ASSERT_NE(o, nullptr);
    auto* cartiglio = qobject_cast<QCheckBox*>(form->Controllo(10108));
    ASSERT_NE(cartiglio, nullptr);

    for (bool dimensioniModificate : {false, true}) {
        SCOPED_TRACE(dimensioniModificate);
        // On: the pane shows the form and fills it (the widgets show the form's values after 1035).
        form->Modello().controlli().mostraCartiglio = false;
        frame->OnToggleDrawingView();
        ASSERT_TRUE(frame->m_bProduzione);
        EXPECT_FALSE(form->isHidden());
        EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), form);
        EXPECT_FALSE(cartiglio->isChecked()) << "1035 reached the form";

        // Off: the offer's production flags cleared, 1224 only with the unit sizes modified,
        // then the form hidden and told (the widgets show the form's values after 1034).
        o->LunghezzeCustom = o->ModoEsecutivo = true;
        o->GrigliaOmegaModificata = 1;
        o->DimensioniUnitaModificate = dimensioniModificate;
        form->Modello().controlli().mostraCartiglio = true;
        SpiaHint spia;
        const Connection c = updateHints().attach(&spia);
        frame->OnToggleDrawingView();
        ASSERT_FALSE(frame->m_bProduzione);
        EXPECT_FALSE(o->LunghezzeCustom);
        EXPECT_FALSE(o->ModoEsecutivo);
        EXPECT_EQ(o->GrigliaOmegaModificata, 0);
        EXPECT_EQ(spia.ha(hint::ProductionView1224), dimensioniModificate);
        EXPECT_TRUE(form->isHidden());
        EXPECT_NE(frame->m_wndWorkspace->CurrentView(), form);
        EXPECT_TRUE(cartiglio->isChecked()) << "1034 reached the form";
    }
}

TEST_F(ProduzioneDwgFrame, ASilencerRowsFirstCellOpensTheSilencerDialogAndTheFormRecalculates) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitSilenziatoreRegolazione(offer(), zantest::demo::kTaglio050, &why))
        << why.toStdString();
    templates();
    frame->OnToggleDrawingView();
    ASSERT_TRUE(frame->m_bProduzione);
    CProduzioneInfoView* form = frame->m_pInfoView;
    int riga = 0;
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        if (offer().GetSezione(i)->GetTipo() == SezSilenziatore) riga = i + 1;
    ASSERT_GT(riga, 0);
    const QModelIndex cella = form->VistaSezioni()->model()->index(riga - 1, 0);
    ASSERT_TRUE(cella.isValid());

    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QStringList aperti;
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            aperti << name;
            EXPECT_NE(qobject_cast<CDlgDimSilenziatore*>(&d), nullptr);
            if (!ok) return int(QDialog::Rejected);
            d.accept();
            return d.result();
        });
        SpiaHint spia;
        const Connection c = updateHints().attach(&spia);
        Q_EMIT form->VistaSezioni()->clicked(cella);
        EXPECT_EQ(aperti, QStringList{QStringLiteral("CDlgDimSilenziatore")});
        // OK: the structure recalculated and the drawing redrawn; cancel: nothing.
        EXPECT_EQ(spia.ha(1056) || spia.ha(1057), ok);
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty()) << unscriptedDialogs.join(u',').toStdString();
}

TEST_F(ProduzioneDwgFrame, TheInfoFormIsLaidOutAtTheFramesScale) {
    frame.reset();
    frame = std::make_unique<CMainFrame>(*program.app, *doc);
    frame->m_nDpi = 144;
    ASSERT_TRUE(frame->LoadFrame());
    EXPECT_DOUBLE_EQ(frame->m_pInfoView->Scala(), 1.5);
    // The grids' column widths scale with it (the section name's 130 at 96).
    EXPECT_EQ(frame->m_pInfoView->Modello().grigliaSezioni().griglia.colWidth(3), 195);
}

TEST_F(ProduzioneDwgFrame, FilePrintPrintsTheDrawingWhileItIsShown) {
    templates();
    frame->OnToggleDrawingView();
    ASSERT_TRUE(frame->m_bProduzione);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("disegno.pdf")));
    view()->m_printer = [&] { return &printer; };
    program.messages->clear();
    EXPECT_TRUE(frame->OnCmdMsg(57607));
    EXPECT_EQ(view()->Disegno().m_nStampa, 1) << "the drawing view printed";
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
}

TEST(Pane2DDwgView, ThePanesViewDrawsOneSideWithoutTheDimensionRowsAndIgnoresRedrawHints) {
    QTemporaryDir dir;
    ScopedRecordingNotifier messaggi;
    COffer offer;
    double altezzaDoc = 0;
    QDir().mkpath(dir.filePath(QStringLiteral("dwg")));
    {
        CadApplication app;
        CadDoc* d = app.Drawings().Add();
        for (const char* l : {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO"})
            d->Layers().Add(QString::fromLatin1(l));
        d->Graphics().AddLine(0, 0, 10, 10);
        ASSERT_TRUE(d->SaveAs(dir.filePath(QStringLiteral("dwg/Empty.dxf"))).ok());
    }
    CWorkspace2DBar pane([&] { return &offer; },
                         MakePane2DDwgView([&] { return &offer; }, nullptr, dir.path(), &altezzaDoc));
    CProduzioneDwgView* v = Pane2DDwgWindow(*pane.View());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parentWidget(), &pane);
    EXPECT_FALSE(v->isHidden());
    EXPECT_EQ(v->property("controlId").toInt(), 59665);
    CDisegnoProduzione& d = v->Disegno();
    ASSERT_NE(d.m_pDoc, nullptr) << "the empty template at once";
    EXPECT_TRUE(d.m_pDoc->FullName().endsWith(QLatin1String("Empty.dxf")));
    int disegni = 0, vista = -1;
    d.Contesto().disegnaUnita = [&](CDisegnoProduzione& dd, int k, double, double) {
        ++disegni;
        vista = k;
        dd.m_pGraphics->AddLine(0, 0, 3000, 1500);
    };

    pane.View()->SetViewKind(4);
    EXPECT_TRUE(pane.View()->Redraw(offer, 70));
    EXPECT_EQ(disegni, 1);
    EXPECT_EQ(vista, 4);
    EXPECT_EQ(d.m_dAltezzaTesto, 70);
    EXPECT_EQ(altezzaDoc, 60) << "the document's text height";
    EXPECT_FALSE(d.m_bDisegnoVideo);
    EXPECT_TRUE(d.m_bQuoteNascoste);
    for (const char* l : {"QUOTEPANNELLI", "QUOTEESECUTIVO"})
        EXPECT_FALSE((*d.m_pLayers->Item(QString::fromLatin1(l)))->Visible()) << l;
    ASSERT_NE(d.m_pView, nullptr);
    EXPECT_EQ(d.m_pView->Target(), v);

    pane.OnCommand(32903);
    EXPECT_DOUBLE_EQ(d.m_dZoom, 1 / 0.75);
    pane.OnCommand(32902);
    EXPECT_DOUBLE_EQ(d.m_dZoom, 0.75);

    CHintObj hint(std::uint16_t(1), std::uint16_t(1));
    v->OnUpdate(nullptr, 1056, &hint);
    EXPECT_EQ(disegni, 1) << "the pane's view ignores 1056";
    EXPECT_TRUE(messaggi->texts().isEmpty()) << messaggi->texts().join(u'\n').toStdString();
}

} // namespace
