// The main window's production drawing routines: the drawing built off
// screen and saved in the forms the offer's flags ask for, in their fixed
// order, the unit view back on every path; the report pictures drawn
// through the frame; the temporary drawings of the offer's unit rows
// removed after printing, only from this program's own folder.
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/MessageCodes.h"
#include "production/views/ProduzioneDwgView.h"
#include "reports/ReportCells.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zan;
using zantest::FrameFixture;

namespace {

// The frame's drawing view with its save requests recorded (and answered
// without writing, unless `forward`) and a fault that can be put in.
class RecordingDwgView : public IProduzioneDwgView {
public:
    explicit RecordingDwgView(std::unique_ptr<IProduzioneDwgView> real, COffer& offer)
        : real_(std::move(real)), offer_(offer) {}
    QWidget* Widget() override { return real_->Widget(); }
    LResult OnMessage(unsigned code, WParam w, LParam l) override {
        if (code == msg::FillView) ++fills;
        if (code != msg::SaveDrawing) return real_->OnMessage(code, w, l);
        saves.push_back(long(l));
        forced.push_back(offer_.DwgForzato ? offer_.PercorsoDwgForzato : QString());
        buildFlagAtSave = buildFlagAtSave || offer_.DisegnoProduzione;
        if (auto* v = qobject_cast<CProduzioneDwgView*>(real_->Widget()))
            pictureAtSave.push_back(v->Disegno().m_bImmagine && offer_.DisegnoImmagine);
        if (forward) return real_->OnMessage(code, w, l);
        saved = failSave == long(l) ? QString() : QStringLiteral("saved");
        return 1;
    }
    bool StartEngine() override { return real_->StartEngine(); }
    bool HasDrawing() const override { return real_->HasDrawing(); }
    void BuildDrawing() override {
        ++builds;
        if (throwOnBuild) throw std::runtime_error("drawing failed");
        real_->BuildDrawing();
    }
    void SetScreenDrawing(bool on) override { real_->SetScreenDrawing(on); }
    void SetPictureDrawing(bool on) override { real_->SetPictureDrawing(on); }
    QString SavedFile() const override { return forward ? real_->SavedFile() : saved; }
    void DrawCadPicture(CDC& dc, const QString& f, const QRect& r, int p) override {
        ++pictures;
        real_->DrawCadPicture(dc, f, r, p);
    }
    void EndPrinting() override { real_->EndPrinting(); }
    QString TemporaryDrawing(int id) const override { return real_->TemporaryDrawing(id); }

    std::unique_ptr<IProduzioneDwgView> real_;
    COffer& offer_;
    std::vector<long> saves;
    std::vector<bool> pictureAtSave;
    QStringList forced;
    QString saved;
    int fills = 0, builds = 0, pictures = 0;
    long failSave = -1;
    bool forward = false, throwOnBuild = false, buildFlagAtSave = false;
};

class ProductionDrawingSave : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        rec = new RecordingDwgView(std::move(frame->m_pDwgView), offer());
        frame->m_pDwgView.reset(rec);
        program.messages->clear();
    }
    CProduzioneDwgView* view() { return qobject_cast<CProduzioneDwgView*>(rec->Widget()); }
    // The production templates of both product lines in the program's drawing folder.
    void templates() {
        const QString dwg = program.programFolder() + QStringLiteral("/dwg/");
        QDir().mkpath(dwg);
        for (const char* nome : {"Esecutivo.dxf", "EsecutivoJov.dxf"}) {
            CadApplication app;
            CadDoc* d = app.Drawings().Add();
            for (const char* l : {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO"})
                d->Layers().Add(QString::fromLatin1(l));
            d->Graphics().AddLine(0, 0, 1000, 500);
            ASSERT_TRUE(d->SaveAs(dwg + QLatin1String(nome)).ok());
        }
    }
    // After every path: the unit view shown, the drawing view hidden, the
    // flags and the cursor as before a save.
    void expectUnitViewBack() {
        EXPECT_EQ(frame->centralWidget(), static_cast<QWidget*>(frame->m_pUnitView));
        EXPECT_FALSE(frame->m_pUnitView->isHidden());
        EXPECT_TRUE(view()->isHidden());
        EXPECT_FALSE(frame->m_bProduzione);
        EXPECT_FALSE(offer().DisegnoProduzione);
        EXPECT_TRUE(view()->Disegno().m_bDisegnoVideo);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    RecordingDwgView* rec = nullptr;
};

TEST_F(ProductionDrawingSave, TheFlagsAskForTheSavesInTheirFixedOrder) {
    templates();
    struct Case {
        bool dwg, cad, test, folder;
        std::vector<long> saves;
    };
    const Case cases[] = {
        {false, false, false, false, {}},   {true, false, false, false, {999}},
        {false, true, false, false, {0}},   {true, true, false, false, {999, 0}},
        {false, false, true, false, {888}}, {true, true, true, true, {999, 0, 888, 0}},
    };
    for (const Case& c : cases) {
        rec->saves.clear();
        rec->builds = 0;
        offer().SalvaFileDwg = c.dwg;
        offer().StampaTavolaCad = c.cad;
        offer().DatabaseTest = c.test;
        frame->m_strDwgOutputFolder = c.folder ? QStringLiteral("/out/") : QString();
        EXPECT_TRUE(frame->SaveProductionDrawing(0));
        EXPECT_EQ(rec->saves, c.saves) << c.dwg << c.cad << c.test << c.folder;
        EXPECT_EQ(rec->builds, 1) << "the drawing is built whatever is saved";
        expectUnitViewBack();
    }
    EXPECT_FALSE(rec->buildFlagAtSave) << "the drawing-build flag is off before saving";
    // Built and saved as a picture: the form's fill (hint 1104) leaves the
    // dimension layers alone, so a template without the omega layers (as
    // here) draws without a message; the flags are off again afterwards.
    EXPECT_EQ(rec->pictureAtSave, std::vector<bool>(rec->pictureAtSave.size(), true));
    EXPECT_FALSE(view()->Disegno().m_bImmagine);
    EXPECT_FALSE(offer().DisegnoImmagine);
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
    frame->m_strDwgOutputFolder.clear();

    // Saved while the drawing view is shown in the unit view's place: the
    // unit view comes back all the same.
    frame->OnToggleDrawingView();
    ASSERT_EQ(frame->centralWidget(), rec->Widget());
    EXPECT_TRUE(frame->SaveProductionDrawing(0));
    expectUnitViewBack();
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
}

TEST_F(ProductionDrawingSave, TheDrawingsFolderGetsTheUnitsFileForTheSaveOnly) {
    templates();
    offer().PrefissoCodice = QStringLiteral("TV");
    offer().ANNO = 2024;
    offer().PROGR = 7;
    offer().IDOfferRighe = 41;
    offer().TestoRigaCorrente = QStringLiteral("A/B UTA 1");
    offer().DwgForzato = false;
    offer().PercorsoDwgForzato = QStringLiteral("before");
    frame->m_strDwgOutputFolder = QStringLiteral("/out/Rossi-Off20240007/");
    EXPECT_TRUE(frame->SaveProductionDrawing(999));
    ASSERT_EQ(rec->saves, std::vector<long>{0});
    EXPECT_EQ(rec->forced, QStringList{QStringLiteral("/out/Rossi-Off20240007/TV-Off20240007-AB UTA 1-41")});
    EXPECT_FALSE(offer().DwgForzato);
    EXPECT_EQ(offer().PercorsoDwgForzato, QStringLiteral("before"));
    frame->m_strDwgOutputFolder.clear();
}

TEST_F(ProductionDrawingSave, AFailureStillBringsTheUnitViewBack) {
    templates();
    offer().SalvaFileDwg = offer().StampaTavolaCad = 1;
    // A save that writes nothing: the routine says so, the next one still runs.
    rec->failSave = 999;
    EXPECT_FALSE(frame->SaveProductionDrawing(0));
    EXPECT_EQ(rec->saves, (std::vector<long>{999, 0}));
    expectUnitViewBack();

    // An exception while drawing goes on to the caller, after the view is back.
    rec->saves.clear();
    rec->throwOnBuild = true;
    frame->m_bProduzione = true;
    offer().PercorsoDwgForzato = QStringLiteral("kept");
    frame->m_strDwgOutputFolder = QStringLiteral("/out/");
    EXPECT_THROW(frame->SaveProductionDrawing(0), std::runtime_error);
    EXPECT_TRUE(rec->saves.empty());
    expectUnitViewBack();
    EXPECT_EQ(offer().PercorsoDwgForzato, QStringLiteral("kept"));
    frame->m_strDwgOutputFolder.clear();
}

TEST_F(ProductionDrawingSave, AnEngineThatCannotStartChangesNothing) {
    // No production template: the engine start tells it, nothing else happens.
    offer().SalvaFileDwg = offer().StampaTavolaCad = 1;
    frame->m_bProduzione = true;
    EXPECT_FALSE(frame->SaveProductionDrawing(0));
    EXPECT_EQ(rec->fills, 0);
    EXPECT_EQ(rec->builds, 0);
    EXPECT_TRUE(rec->saves.empty());
    EXPECT_TRUE(frame->m_bProduzione);
    EXPECT_FALSE(offer().DisegnoProduzione);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(program.messages->texts().first().contains(QLatin1String("/dwg/Esecutivo")));
}

TEST_F(ProductionDrawingSave, TheReportPictureIsTheSavedDrawingAndItGoesAfterPrinting) {
    templates();
    // The real save of the print-CAD-drawing flag: this program's temporary drawing.
    rec->forward = true;
    offer().StampaTavolaCad = 1;
    offer().IDOfferRighe = 5;
    ASSERT_TRUE(frame->SaveProductionDrawing(0)) << program.messages->texts().join(u'\n').toStdString();
    expectUnitViewBack();
    EXPECT_TRUE(view()->Disegno().m_bDisegnoCompleto) << "the whole drawing was built";
    const QString tcw = rec->TemporaryDrawing(5);
    ASSERT_EQ(rec->SavedFile(), tcw);
    ASSERT_TRUE(QFileInfo::exists(tcw));

    // The report's CAD cell draws it through the frame, on the page.
    ICadPictureDrawer* drawer = GetCadPictureDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->FileTemporaneo(5), tcw);
    CadDoc* corrente = view()->Disegno().m_pDoc;
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        CDC dc(&p, DcKind::Printer);
        drawer->DrawCadPicture(dc, tcw, QRect(0, 0, 400, 200), 1);
    }
    EXPECT_EQ(rec->pictures, 1);
    bool disegnato = false;
    for (int y = 0; y < page.height() && !disegnato; ++y)
        for (int x = 0; x < page.width() && !disegnato; ++x)
            disegnato = page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(disegnato) << "the drawing shows on the page";
    EXPECT_EQ(view()->Disegno().m_pDoc, corrente) << "the view's own drawing is current again";

    // Rows 5, 9 and 12: their temporary drawings go; another program's
    // (its own folder) and the documents folder's DWG/TEMP stay.
    for (int id : {9, 12}) {
        QFile f(rec->TemporaryDrawing(id));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir altro, documenti;
    const QString altrui = altro.filePath(QStringLiteral("dwg5.tcw"));
    const QString temp = documenti.filePath(QStringLiteral("DWG/TEMP/dwg9.tcw"));
    QDir().mkpath(QFileInfo(temp).absolutePath());
    for (const QString& file : {altrui, temp}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    frame->profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"), documenti.path());
    offer().RigheOfferta.clear();
    for (int id : {5, 9, 12}) {
        RigheOffertaS r;
        r.idOfferRighe = id;
        offer().RigheOfferta.push_back(r);
    }
    drawer->EndPrintDrawings();
    for (int id : {5, 9, 12})
        EXPECT_FALSE(QFileInfo::exists(rec->TemporaryDrawing(id))) << id;
    EXPECT_TRUE(QFileInfo::exists(altrui));
    EXPECT_TRUE(QFileInfo::exists(temp));
    // Printing again after a missing file is no error.
    drawer->EndPrintDrawings();
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
}

TEST_F(ProductionDrawingSave, ThePrintOptionsOfferTheCadDrawingAndTheDwgFile) {
    CDlgStampaTutti d(*doc, ContestoStampaTutti(&program.app->profile(), program.app->ProductLine()));
    d.OnInitDialog();
    for (int id : {1173, 1174})
        EXPECT_FALSE(d.Control(id)->isHidden()) << id;
    d.Control<QCheckBox>(1173)->setChecked(true);
    d.Control<QCheckBox>(1174)->setChecked(true);
    d.OnOK();
    EXPECT_EQ(offer().StampaTavolaCad, 1);
    EXPECT_EQ(offer().SalvaFileDwg, 1);
}

} // namespace
