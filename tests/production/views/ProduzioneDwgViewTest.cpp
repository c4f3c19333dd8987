// The production drawing's window, offscreen: both instances, messages and
// hints passed on, the drawing shown and printed, the report cell picture.
#include "production/views/ProduzioneDwgView.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/offer/ScopedConfigNumbers.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Saves a small drawing under the given path, with six named layers and a single diagonal line
// from (0, 0) to (1000, 500). The layers give the tests names to look up and hide, and the line
// gives them something to see. A failed save ends only this helper; SetUp carries on after it.
void Template(const QString& path) {
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    for (const char* l : {"quote", "profili", "QUOTEPANNELLI", "QUOTEESECUTIVO", "OMEGA", "PROFILIOMEGA"})
        d->Layers().Add(QString::fromLatin1(l));
    d->Graphics().AddLine(0, 0, 1000, 500);
    ASSERT_TRUE(d->SaveAs(path).ok());
}

// Counts the pixels whose colour differs from pure white. The mask drops the alpha byte, so opaque
// and transparent white both count as blank paper.
int NonBianchi(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

class ProduzioneVista : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        linea_ = GetLineaProdotto();
        SetLineaProdotto(1);
        // The folder has to exist before the two templates are saved into it.
        QDir(dir_.path()).mkpath(QStringLiteral("dwg"));
        Template(dir_.filePath(QStringLiteral("dwg/Esecutivo.dxf")));
        Template(dir_.filePath(QStringLiteral("dwg/Empty.dxf")));
        offer_.IDOfferRighe = 3;
    }
    void TearDown() override { SetLineaProdotto(linea_); }
    ContestoDisegno Contesto() {
        ContestoDisegno c;
        c.offerta = [this] { return &offer_; };
        c.cartellaProgramma = dir_.path();
        c.cartellaTemporanea = dir_.filePath(QStringLiteral("tmp"));
        // Stands in for the drawing of the unit: it counts its calls in disegni_ and adds one
        // diagonal of 4000 x 2000 at the given origin. The tests read from the counter how often a
        // hint or command redrew the unit.
        c.disegnaUnita = [this](CDisegnoProduzione& d, int vista, double x, double y) {
            ++disegni_;
            d.m_pGraphics->AddLine(x, y, x + 4000, y + 2000);
        };
        return c;
    }
    QTemporaryDir dir_;
    int linea_ = 1, disegni_ = 0;
    COffer offer_;
    ScopedRecordingNotifier messaggi_;
    // Declared last and so destroyed first: the views that are its children go while the offer and
    // the folder their context points to still exist.
    QWidget parent_;
};

TEST_F(ProduzioneVista, BothInstancesAndWhatTheyAnswer) {
    parent_.resize(800, 600);
    auto* main = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    auto* pane = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 1);
    // isHidden looks at the widget's own flag. isVisible would be false for both views here,
    // because the parent window is never shown.
    EXPECT_TRUE(main->isHidden());
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(main->property("controlId").toInt(), 59655);
    EXPECT_EQ(pane->property("controlId").toInt(), 59665);
    EXPECT_FALSE(main->Disegno().m_bPane);
    EXPECT_TRUE(pane->Disegno().m_bPane);
    // The two instances start differently: the main one has no CAD application until the message
    // below, while the pane already has Empty.dxf open when it is returned.
    EXPECT_EQ(main->Disegno().m_pApp, nullptr) << "the main view starts on its first 1035";
    ASSERT_NE(pane->Disegno().m_pDoc, nullptr);
    EXPECT_TRUE(pane->Disegno().m_pDoc->FullName().endsWith(QLatin1String("Empty.dxf")));

    EXPECT_EQ(main->OnMessage(msg::FillView, 0, 0), 1);
    ASSERT_NE(main->Disegno().m_pDoc, nullptr);
    // The layer is fetched before the message, so the check below sees the change on the very
    // layer object of the open drawing.
    CadLayer* omega = *main->Disegno().m_pLayers->Item(QStringLiteral("OMEGA"));
    EXPECT_EQ(main->OnMessage(msg::LayerVisibility, 7, 0), 1);
    EXPECT_FALSE(omega->Visible());

    CHintObj hint(std::uint16_t(2), std::uint16_t(1));
    // Both views get the same hint and share one counter. The total of 2 therefore comes from the
    // main view alone, and the hint's first number, 2, ends up in m_nVista.
    main->OnUpdate(nullptr, 1056, &hint);
    pane->OnUpdate(nullptr, 1056, &hint);
    EXPECT_EQ(disegni_, 2) << "the main view draws elevation and plan; the pane none";
    EXPECT_EQ(main->Disegno().m_nVista, 2);
    // With a hint number the view does not react to, the counter must stay at 2 even though the
    // hint object is the same as before.
    main->OnUpdate(nullptr, 4711, &hint);
    EXPECT_EQ(disegni_, 2);
    EXPECT_TRUE(main->OnCommand(32848));
    EXPECT_EQ(disegni_, 3);
    // The face sheet: the six faces of the unit, the sheet flag set.
    std::vector<int> facce;
    // The observer is called for the steps of the composition; only those marked 'S' are kept, in
    // the order they come. The order expected below is 0, 2, 1, 3, 4, 5, so face 2 precedes face
    // 1.
    main->Disegno().m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
        if (p.cosa == 'S') facce.push_back(p.vista);
    };
    EXPECT_TRUE(main->IsCommandAvailable(32842));
    EXPECT_TRUE(main->OnCommand(32842));
    EXPECT_EQ(facce, (std::vector<int>{0, 2, 1, 3, 4, 5}));
    EXPECT_TRUE(main->Disegno().m_bFoglioPannelli);
    EXPECT_TRUE(main->OnCommand(32858));
    EXPECT_DOUBLE_EQ(main->Disegno().m_dZoom, 1 / 0.75);
    EXPECT_TRUE(main->OnCommand(32843));
    // The zoom does not build up over the two commands: after 1 / 0.75, a further multiplication
    // by 0.75 would give 1, but 0.75 is expected.
    EXPECT_DOUBLE_EQ(main->Disegno().m_dZoom, 0.75);
    EXPECT_FALSE(main->OnCommand(1));
    EXPECT_TRUE(messaggi_->texts().isEmpty()) << messaggi_->texts().join(u'\n').toStdString();
}

TEST_F(ProduzioneVista, GraphicsAndLayersOfTheViewsDrawing) {
    auto* v = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    EXPECT_EQ(v->GetLayers(), nullptr) << "no drawing before the first 1035";
    // Written out with try and catch because the error's code is checked too, which EXPECT_THROW
    // alone can't do. Without a drawing GetLayers answers null, while GetGraphics and GetLayer
    // throw.
    try {
        v->GetGraphics();
        ADD_FAILURE() << "graphics without a drawing";
    } catch (const CadErrore& e) {
        EXPECT_EQ(e.codice, CadErrore::kPuntatore);
    }
    EXPECT_THROW(v->GetLayer(QStringLiteral("quote")), CadErrore);

    ASSERT_EQ(v->OnMessage(msg::FillView, 0, 0), 1);
    ASSERT_NE(v->Disegno().m_pDoc, nullptr);
    // Addresses are compared here and in the next line: the view must hand out the drawing's own
    // objects, so that changes made through them reach the drawing.
    EXPECT_EQ(&v->GetGraphics(), &v->Disegno().m_pDoc->Graphics());
    EXPECT_EQ(v->GetLayers(), &v->Disegno().m_pDoc->Layers());
    for (const char* nome : {"quote", "OMEGA", "profili"}) {
        CadLayer* l = v->GetLayer(QString::fromLatin1(nome));
        ASSERT_NE(l, nullptr) << nome;
        EXPECT_EQ(l->Name(), QString::fromLatin1(nome));
    }
    // Once a drawing is open, an unknown layer name gives null; the exception above belongs to the
    // case without a drawing.
    EXPECT_EQ(v->GetLayer(QStringLiteral("MANCA")), nullptr);
}

TEST_F(ProduzioneVista, TheDrawingIsShownPrintedAndDrawnIntoACell) {
    auto* v = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    v->resize(400, 300);
    v->OnMessage(msg::FillView, 0, 0);
    v->OnUpdate(nullptr, 1056, nullptr);
    // grab renders the widget into a picture although it was never shown, so the check needs no
    // visible window.
    EXPECT_GT(NonBianchi(v->grab().toImage()), 100);

    QPrinter printer(QPrinter::HighResolution);
    // Printing into a PDF file needs no installed printer, and the size of the file shows that
    // something was written. The landscape orientation is read from the caller's printer, on which
    // the view has to set it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath(QStringLiteral("stampa.pdf")));
    EXPECT_TRUE(v->PrintOn(printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(v->Disegno().m_nStampa, 1);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);

    // A cell picture of another drawing: the current drawing and the flags come back.
    const QString file = dir_.filePath(QStringLiteral("cella.dxf"));
    Template(file);
    CadDoc* corrente = v->Disegno().m_pDoc;
    QImage img(200, 100, QImage::Format_RGB32);
    // A new QImage has undefined contents. Without the white fill the count of non-white pixels
    // would mean nothing.
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read and the image is used again.
        QPainter p(&img);
        CDC dc(&p, DcKind::Image);
        v->DrawCadPicture(dc, file, QRect(0, 0, 200, 100), 1);
    }
    EXPECT_GT(NonBianchi(img), 50);
    EXPECT_EQ(v->Disegno().m_pDoc, corrente);
    EXPECT_FALSE(v->Disegno().m_bImmagine);
    EXPECT_FALSE(v->Disegno().m_bQuoteNascoste);
    EXPECT_TRUE(messaggi_->texts().isEmpty()) << messaggi_->texts().join(u'\n').toStdString();
}

// Shown for the first time, before any redraw, the window shows the open
// template; a later refresh keeps the zoom of the view it has.
TEST_F(ProduzioneVista, TheFirstShowingShowsTheTemplate) {
    auto* v = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
    v->resize(400, 300);
    EXPECT_EQ(v->OnMessage(msg::FillView, 0, 0), 1);
    ASSERT_NE(v->Disegno().m_pView, nullptr);
    EXPECT_GT(NonBianchi(v->grab().toImage()), 100);
    // The view pointer is kept and the zoom changed before the second message, so a refill that
    // rebuilt the view or reset the zoom would show in the checks below.
    CadView* vista = v->Disegno().m_pView;
    EXPECT_TRUE(v->OnCommand(32858));
    EXPECT_EQ(v->OnMessage(msg::FillView, 0, 0), 1);
    EXPECT_EQ(v->Disegno().m_pView, vista);
    EXPECT_DOUBLE_EQ(v->Disegno().m_dZoom, 1 / 0.75);
    EXPECT_EQ(disegni_, 0) << "showing draws nothing of the unit";
}

TEST_F(ProduzioneVista, TheDrawingAreaShowsThePaperColourOfTheOptions) {
    struct Caso {
        // The options set for the case; the second case leaves out the blue part, and then the
        // paper is expected to be white and not a mix of the two parts given.
        std::initializer_list<std::pair<const char*, double>> opzioni;
        QRgb carta;
    };
    const Caso casi[] = {
        {{{"SETCOLORDWGR", 0x20}, {"SETCOLORDWGG", 0x40}, {"SETCOLORDWGB", 0x60}}, qRgb(0x20, 0x40, 0x60)},
        {{{"SETCOLORDWGR", 0x20}, {"SETCOLORDWGG", 0x40}}, qRgb(0xFF, 0xFF, 0xFF)},
    };
    for (const Caso& c : casi) {
        // Created before the view and alive until the end of the pass, so the options hold while
        // the view is built, filled and grabbed, and the second case runs with its own set.
        zantest::ScopedConfigNumbers config(c.opzioni);
        auto* v = CProduzioneDwgView::CreateViewWindow(&parent_, Contesto(), 0);
        v->resize(400, 300);
        v->OnMessage(msg::FillView, 0, 0);
        v->OnUpdate(nullptr, 1056, nullptr);
        const QImage img = v->grab().toImage();
        // A corner the drawing leaves free.
        EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, c.carta & 0xFFFFFF) << std::hex << c.carta;
        EXPECT_GT(NonBianchi(img), 100);
        // Deleted in the same pass, so that the next case starts with no earlier view under the
        // shared parent.
        delete v;
    }
}

} // namespace
