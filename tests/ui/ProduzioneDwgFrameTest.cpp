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
#include "production/DwgDump.h"
#include "production/InfoProduzione.h"
#include "production/views/DlgDimensioni.h"
#include "production/views/ProduzioneDwgView.h"
#include "production/views/ProduzioneInfoView.h"
#include "reports/ReportCells.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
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
#include <QPushButton>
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

// The omega profiles of a drawing's dump: the lines drawn on their layer.
static QStringList ProfiliOmega(const QString& dump) {
    QStringList righe;
    for (const QString& r : dump.split(u'\n'))
        if (r.contains(QLatin1String("[PROFILIOMEGA]"))) righe << r.trimmed();
    righe.sort();
    return righe;
}

// The whole road of the production data in the main window: the production
// views on for a saved demo unit, a section length and an omega edited in
// the form's grids, the structure recalculated and the data saved; the
// views off and on again, the stored data loaded on the form's question,
// and the edits back in the form's grids and in the drawing.
TEST_F(ProduzioneDwgFrame, EditsSavedWithTheViewsOffAndOnComeBackInTheFormAndTheDrawing) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), zantest::demo::kTaglio050, &why)) << why.toStdString();
    offer().TestMode = true;
    // Saved as a new offer, as the save command saves it.
    offer().GetPrice(false);
    doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    frame->OnSaveOffer();
    ASSERT_GT(offer().IDOfferRighe, 0) << program.messages->texts().join(u'\n').toStdString();
    templates();
    frame->OnToggleDrawingView();
    ASSERT_TRUE(frame->m_bProduzione);
    CProduzioneInfoView* form = frame->m_pInfoView;
    CProduzioneInfoModel& m = form->Modello();
    COffer& o = offer();
    ASSERT_FALSE(o.Moduli.empty());
    ASSERT_TRUE(o.LunghezzeCustom) << "the form was filled";

    // A length of the first module's first editable section 100 mm shorter,
    // typed into the sections grid's view.
    CMyGridWnd& sezioni = m.grigliaSezioni();
    int riga = 0;
    for (int r = 1; r <= sezioni.griglia.rowCount() && !riga; ++r) {
        const auto& lista = o.Moduli[0].Sezioni;
        if (std::find(lista.begin(), lista.end(), o.GetSezione(r - 1)) != lista.end() &&
            !sezioni.griglia.composedStyle(r, 4).readOnly.value_or(false))
            riga = r;
    }
    ASSERT_GT(riga, 0);
    const int lunghezza = int(sezioni.Numero(riga, 4)) - 100;
    QAbstractItemModel* vistaSezioni = form->VistaSezioni()->model();
    ASSERT_TRUE(
        vistaSezioni->setData(vistaSezioni->index(riga - 1, 3), QString::number(lunghezza), Qt::EditRole));
    // "Ricalcolo struttura" applies the length.
    auto* ricalcolo = qobject_cast<QPushButton*>(form->Controllo(10239));
    auto* salva = qobject_cast<QPushButton*>(form->Controllo(10115));
    ASSERT_NE(ricalcolo, nullptr);
    ASSERT_NE(salva, nullptr);
    ricalcolo->click();
    EXPECT_EQ(o.GetSezione(riga - 1)->GetLunghezza(), lunghezza);

    // An omega of wall "B" of the first module 50 mm further along, typed
    // into the omega grid's view, the adjacent omegas following; applied by
    // "Ricalcolo struttura".
    m.controlli().spostaOmegaAdiacenti = true;
    m.controlli().parete = 1;
    m.RefreshDrawing();
    const CSortingArray<infoOmega>& omega = o.Moduli[0].Pareti[1].Omega;
    int indice = -1;
    for (int k = 0; k < omega.GetSize() && indice < 0; ++k)
        if (!omega[k].ORIZZONTALE && omega[k].POSXOMEGA > 0) indice = k;
    ASSERT_GE(indice, 0);
    const double x = omega[indice].POSXOMEGA + 50;
    CMyGridWnd& omegaGrid = m.grigliaOmega();
    int rigaOmega = 0;
    for (int r = 1; r <= omegaGrid.griglia.rowCount() && !rigaOmega; ++r)
        if (int(omegaGrid.Numero(r, 8)) == 0 && int(omegaGrid.Numero(r, 9)) == 1 &&
            int(omegaGrid.Numero(r, 10)) == indice)
            rigaOmega = r;
    ASSERT_GT(rigaOmega, 0);
    QAbstractItemModel* vistaOmega = form->VistaOmega()->model();
    ASSERT_TRUE(vistaOmega->setData(vistaOmega->index(rigaOmega - 1, 2), QString::number(x), Qt::EditRole));
    ricalcolo->click();
    bool mosso = false;
    for (int k = 0; k < o.Moduli[0].Pareti[1].Omega.GetSize(); ++k)
        mosso = mosso || o.Moduli[0].Pareti[1].Omega[k].POSXOMEGA == x;
    EXPECT_TRUE(mosso) << "the omega moved on recalculation";
    const double lunghezzaModulo = o.Moduli[0].LunghezzaInterna;
    salva->click();
    EXPECT_TRUE(m.m_bSalvato);
    auto* dwg = qobject_cast<CProduzioneDwgView*>(frame->m_pDwgView->Widget());
    ASSERT_NE(dwg, nullptr);
    dwg->Disegno().OnRedraw(std::nullopt, 1001, nullptr);
    ASSERT_NE(dwg->Disegno().m_pDoc, nullptr);
    const QString disegnoModificato = DumpDisegno(*dwg->Disegno().m_pDoc);
    ASSERT_FALSE(ProfiliOmega(disegnoModificato).isEmpty());

    // Off (saved: no question) and on again: the stored data are asked for and loaded.
    frame->OnToggleDrawingView();
    ASSERT_FALSE(frame->m_bProduzione);
    EXPECT_FALSE(o.LunghezzeCustom);
    program.messages->clear();
    program.messages->scriptAnswer(IDYES);
    frame->OnToggleDrawingView();
    ASSERT_TRUE(frame->m_bProduzione);
    bool domanda = false;
    for (const Message& q : program.messages->messages())
        domanda = domanda || q.buttons == MsgButtons::YesNo;
    EXPECT_TRUE(domanda) << "the stored-data question";

    // The edits in the form: the grids show the shortened section and the moved omega.
    EXPECT_EQ(int(m.grigliaSezioni().Numero(riga, 4)), lunghezza);
    EXPECT_EQ(o.Moduli[0].LunghezzaInterna, lunghezzaModulo);
    m.controlli().parete = 1;
    m.RefreshDrawing();
    bool inGriglia = false;
    for (int r = 1; r <= m.grigliaOmega().griglia.rowCount(); ++r)
        inGriglia =
            inGriglia || (int(m.grigliaOmega().Numero(r, 8)) == 0 &&
                          int(m.grigliaOmega().Numero(r, 9)) == 1 && m.grigliaOmega().Numero(r, 3) == x);
    EXPECT_TRUE(inGriglia) << "the moved omega is listed at " << x;
    // And in the drawing: the same drawing as before the views went off.
    dwg->Disegno().OnRedraw(std::nullopt, 1001, nullptr);
    ASSERT_NE(dwg->Disegno().m_pDoc, nullptr);
    EXPECT_EQ(ProfiliOmega(DumpDisegno(*dwg->Disegno().m_pDoc)), ProfiliOmega(disegnoModificato));
    EXPECT_TRUE(unscriptedDialogs.isEmpty()) << unscriptedDialogs.join(u',').toStdString();
}
