// The production drawing's engine without its window: the template by
// product line and mode, kept for the same unit row; the server and template
// failures; the paper colour; the layer switches; the redraw; the zoom steps
// and the text height; the temporary drawings and the end of printing.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The engine needs "quote" and "profili" to start; the other four are the dimension layers that
// the switches show and hide.
const QStringList kLayerTemplate{QStringLiteral("quote"),         QStringLiteral("profili"),
                                 QStringLiteral("QUOTEPANNELLI"), QStringLiteral("QUOTEESECUTIVO"),
                                 QStringLiteral("OMEGA"),         QStringLiteral("PROFILIOMEGA")};

// A template drawing with the given layers and one line on "profili" (when there).
QString ScriviTemplate(const QString& path, const QStringList& layers = kLayerTemplate) {
    // The template is written by a separate application object that ends with this function, so
    // the drawing under test can only get it by opening the file.
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    for (const QString& l : layers)
        d->Layers().Add(l);
    // This is the only graphic in a template. Tests count on it: one graphic means freshly opened,
    // two means that their own line is still there.
    CadGraphic* g = d->Graphics().AddLine(0, 0, 1000, 500);
    if (layers.contains(QStringLiteral("profili"))) g->SetLayer(QStringLiteral("profili"));
    const auto r = d->SaveAs(path);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return path;
}

// Stands in for the window: it gives the view a fixed size in pixels and counts repaints, so
// redraws can be checked without a screen.
class Target : public CadViewTarget {
public:
    QSize DeviceSize() const override { return {400, 300}; }
    void Repaint() override { ++repaints; }
    int repaints = 0;
};

// Each test gets its own temporary program folder, an offer with row 11 and a drawing whose unit
// view is replaced by a recorder. No template is written here and the engine is not started, so a
// test must write the templates it needs before its first start.
class DwgVista : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The product line is global and picks the template file. It is saved here and put back in
        // TearDown, so that other tests in the same process find their own value.
        linea_ = GetLineaProdotto();
        SetLineaProdotto(1);
        QDir(dir_.path()).mkpath(QStringLiteral("dwg"));
        QDir(dir_.path()).mkpath(QStringLiteral("tmp"));
        offer_.IDOfferRighe = 11;
        ContestoDisegno ctx;
        // The offer is reached through a function that gives its address, so a test can change the
        // row number, or put another offer in its place, after the drawing is built.
        ctx.offerta = [this] { return &offer_; };
        ctx.cartellaProgramma = dir_.path();
        ctx.cartellaTemporanea = dir_.filePath(QStringLiteral("tmp"));
        ctx.disegnaUnita = [this](CDisegnoProduzione& d, int vista, double x, double y) {
            disegnate_.push_back({vista, y});
            d.m_pGraphics->AddLine(x, y, x + 2000, y + 1000);
        };
        d_ = std::make_unique<CDisegnoProduzione>(std::move(ctx));
    }
    void TearDown() override {
        // The drawing must go first. Members are destroyed in reverse order, so target_ and
        // disegnate_, declared after d_, would otherwise end before the drawing that refers to
        // them.
        d_.reset();
        SetLineaProdotto(linea_);
    }
    QString Dwg(const QString& nome) { return dir_.filePath(QStringLiteral("dwg/") + nome); }

    QTemporaryDir dir_;
    int linea_ = 1;
    COffer offer_;
    std::unique_ptr<CDisegnoProduzione> d_;
    // One entry for each unit view drawn, as view number and y position, in drawing order.
    std::vector<std::pair<int, double>> disegnate_;
    ScopedRecordingNotifier messaggi_;
    zantest::ScopedConfigNumbers config_;
    Target target_;
};

// Each step multiplies or divides by 0.75, and the step past the last one returns to 1.0 and asks
// for the full extents. The direction also counts: zooming out from 2.0 goes straight to 0.75, and
// zooming in from 0.5 straight to 1 / 0.75.
TEST(DwgVistaPassi, ZoomStepsAndTheirLimits) {
    struct Caso {
        bool in;
        double da, atteso;
        bool estensione;
    };
    const Caso casi[] = {
        {false, 1.0, 0.75, false},           {false, 0.75, 0.5625, false},
        {false, 0.5625, 0.421875, false},    {false, 0.421875, 0.31640625, false},
        {false, 0.31640625, 1.0, true},      {false, 2.0, 0.75, false},
        {true, 0.5, 1 / 0.75, false},        {true, 1.0, 1 / 0.75, false},
        {true, 1 / 0.75, 1 / 0.5625, false}, {true, 1 / 0.5625, 1 / 0.421875, false},
        {true, 1 / 0.421875, 1.0, true},
    };
    for (const Caso& c : casi) {
        // Both are static and depend only on the factor passed in, so the steps can be checked
        // without an engine or a view.
        const auto p = c.in ? CDisegnoProduzione::ZoomIn(c.da) : CDisegnoProduzione::ZoomOut(c.da);
        EXPECT_DOUBLE_EQ(p.fattore, c.atteso) << (c.in ? "in from " : "out from ") << c.da;
        EXPECT_EQ(p.estensione, c.estensione) << c.da;
    }
}

TEST(DwgVistaPassi, TextHeightBySectionsAndLength) {
    struct Caso {
        int sezioni;
        double lunghezza, altezza;
    };
    // Both inputs raise the height, and the limits are sharp. At 3000 mm a fifth section takes it
    // from 50 to 55; with 8 sections one millimetre more than 4000 takes it from 60 to 70. No
    // sections and no length still give 50.
    const Caso casi[] = {{4, 3000, 50}, {5, 3000, 55}, {7, 4000, 55},  {8, 4000, 60},
                         {8, 4001, 70}, {4, 7500, 70}, {12, 7001, 80}, {0, 0, 50}};
    for (const Caso& c : casi)
        EXPECT_EQ(CDisegnoProduzione::AltezzaTesto(c.sezioni, c.lunghezza), c.altezza)
            << c.sezioni << " sections, " << c.lunghezza << " mm";
}

TEST_F(DwgVista, TemplatePathByModeAndProductLine) {
    const QString cartella = dir_.filePath(QStringLiteral("dwg/"));
    EXPECT_EQ(d_->CartellaDwg(), cartella);
    struct Caso {
        int modo, linea;
        const char* nome;
    };
    const Caso casi[] = {{0, 1, "Esecutivo.dwg"},    {0, 3, "Esecutivo.dwg"},
                         {0, 2, "EsecutivoJov.dwg"}, {0, 4, ""},
                         {1, 2, "Empty.dwg"},        {5, 1, "Empty.dwg"}};
    for (const Caso& c : casi)
        EXPECT_EQ(d_->PercorsoTemplate(c.modo, c.linea), cartella + QLatin1String(c.nome))
            << c.modo << c.linea;
}

TEST_F(DwgVista, TheTemplateIsKeptForTheSameRowAndOpenedAgainForAnother) {
    // Written as .dxf although the path asked for ends in .dwg: the engine takes the .dxf of the
    // same name, and so do the other tests here.
    const QString dxf = ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    ScriviTemplate(Dwg(QStringLiteral("Empty.dxf")));
    EXPECT_EQ(zan::test::AuditEzdxf({dxf}), QString());

    ASSERT_EQ(d_->OnRefreshDrawing(), 1) << messaggi_->texts().join(u'\n').toStdString();
    CadDoc* primo = d_->m_pDoc;
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(primo->FullName(), QFileInfo(dxf).absoluteFilePath()) << "the DXF beside the .dwg asked for";
    EXPECT_EQ(d_->m_nRigaTemplate, 11);
    EXPECT_EQ(d_->m_pLayerQuote->Name(), QStringLiteral("quote"));
    EXPECT_EQ(d_->m_pLayerProfili->Name(), QStringLiteral("profili"));
    // This points into the open drawing and is not a copy, so it has to be set again whenever
    // another drawing is opened.
    EXPECT_EQ(d_->m_pGraphics, &primo->Graphics());
    // A mark on the open drawing: if it is kept the next count is 2, if the template is opened
    // again it is 1.
    primo->Graphics().AddLine(0, 0, 1, 1);

    EXPECT_TRUE(d_->StartCadEngine(0));
    EXPECT_EQ(d_->m_pDoc, primo) << "same unit row, same template";
    EXPECT_EQ(primo->Graphics().Count(), 2);

    // A new row number is all that makes the next start drop the drawing. From then on primo
    // points to a closed drawing and must not be used.
    offer_.IDOfferRighe = 12;
    EXPECT_TRUE(d_->StartCadEngine(0));
    EXPECT_EQ(d_->m_pDocs->Count(), 1) << "the previous drawing is closed";
    EXPECT_EQ(d_->m_pDoc->Graphics().Count(), 1) << "the template opened again";
    EXPECT_EQ(d_->m_nRigaTemplate, 12);

    EXPECT_TRUE(d_->StartCadEngine(1));
    EXPECT_TRUE(d_->m_pDoc->FullName().endsWith(QLatin1String("Empty.dxf")));
    EXPECT_EQ(d_->m_nModoEngine, 1);
    // The row belongs to the mode 0 template, so a start in mode 1 leaves the old number in place.
    EXPECT_EQ(d_->m_nRigaTemplate, 12) << "the empty template remembers no row";
    EXPECT_TRUE(messaggi_->texts().isEmpty());
}

TEST_F(DwgVista, AMissingOrUnusableTemplateIsToldByItsPathAndLeavesNoDrawing) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    // A good start comes first, so the failures below have real pointers to clear, not ones that
    // were null from the beginning.
    ASSERT_TRUE(d_->StartCadEngine(0));
    struct Caso {
        const char* nome;
        QStringList layers;
    };
    // The second file opens without trouble but lacks "profili", so the failure comes after the
    // drawing is open and that drawing has to be closed again.
    const Caso casi[] = {{"missing", {}}, {"no profili", {QStringLiteral("quote")}}};
    for (const Caso& c : casi) {
        messaggi_->clear();
        // The file goes before each case, so the first one finds nothing and the second only what
        // it writes itself.
        QFile::remove(Dwg(QStringLiteral("Empty.dxf")));
        if (!c.layers.isEmpty()) ScriviTemplate(Dwg(QStringLiteral("Empty.dxf")), c.layers);
        EXPECT_FALSE(d_->StartCadEngine(1)) << c.nome;
        // The message is the .dwg path that was asked for, not the .dxf path, and nothing else is
        // told.
        EXPECT_EQ(messaggi_->texts(), QStringList{Dwg(QStringLiteral("Empty.dwg"))}) << c.nome;
        EXPECT_EQ(d_->m_pDoc, nullptr) << c.nome;
        EXPECT_EQ(d_->m_pDocs->Count(), 0) << c.nome << ": nothing stays open half-way";
        EXPECT_EQ(d_->m_pLayers, nullptr) << c.nome;
        EXPECT_EQ(d_->m_pGraphics, nullptr) << c.nome;
    }
    // The failed starts leave no state that blocks the engine: the mode 0 template opens again
    // from scratch.
    EXPECT_TRUE(d_->StartCadEngine(0)) << "a later start succeeds";
}

TEST_F(DwgVista, ServerCreationFailuresAreToldAndTheEngineStaysOff) {
    struct Caso {
        std::function<std::unique_ptr<CadApplication>()> crea;
        QStringList detto;
    };
    // The number in the message tells which kind of error occurred: 1 for the CAD error, 2 for
    // another standard exception. A factory that returns null fails without a message. The lambdas
    // that only throw need their return type written out, as it would otherwise be void and not
    // fit the function type.
    const Caso casi[] = {
        {[]() -> std::unique_ptr<CadApplication> { throw CadErrore(CadErrore::kChiamata, "Create", "x"); },
         {QStringLiteral("Unable to find CAD Engine-1")}},
        {[]() -> std::unique_ptr<CadApplication> { throw std::runtime_error("x"); },
         {QStringLiteral("Unable to find CAD Engine-2")}},
        {[] { return std::unique_ptr<CadApplication>(); }, {}},
    };
    for (const Caso& c : casi) {
        messaggi_->clear();
        d_->m_creaServer = c.crea;
        EXPECT_FALSE(d_->StartCadEngine(0));
        EXPECT_EQ(messaggi_->texts(), c.detto);
        EXPECT_EQ(d_->m_pApp, nullptr);
        EXPECT_EQ(d_->m_pDoc, nullptr);
        // The refresh reports the failed start as 0, where a good one gives 1.
        EXPECT_EQ(d_->OnRefreshDrawing(), 0);
    }
    d_->OnRedraw(1, 1, &target_);
    EXPECT_TRUE(disegnate_.empty()) << "no drawing without a server";
}

TEST_F(DwgVista, PaperColourFromTheOptionsOrWhite) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    // The value is larger than a byte, and only its low byte counts: 0x112 becomes 0x12.
    theConfigNumbers.insert(QStringLiteral("SETCOLORDWGR"), 0x112);
    theConfigNumbers.insert(QStringLiteral("SETCOLORDWGG"), 0x34);
    ASSERT_TRUE(d_->StartCadEngine(0));
    // The three parts count only together: with one of them absent the other two are ignored and
    // the paper is white.
    EXPECT_EQ(d_->m_pApp->PaperColour(), QColor(Qt::white)) << "SETCOLORDWGB absent";
    EXPECT_EQ(d_->m_pApp->BackgroundColour(), QColor(Qt::white));

    theConfigNumbers.insert(QStringLiteral("SETCOLORDWGB"), 0x56);
    // With the same row the start would keep the open drawing; the new number makes it open the
    // template again, now with all three parts set.
    offer_.IDOfferRighe = 12;
    ASSERT_TRUE(d_->StartCadEngine(0));
    EXPECT_EQ(d_->m_pApp->PaperColour(), QColor(0x12, 0x34, 0x56)) << "each part its low byte";
    EXPECT_EQ(d_->m_pApp->BackgroundColour(), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(
        std::holds_alternative<std::int16_t>(*d_->m_pApp->Property(QStringLiteral("$BACKGROUNDRENDER"))));
}

TEST_F(DwgVista, LayerSwitchesOfMessage1082) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    ASSERT_TRUE(d_->StartCadEngine(0));
    struct Caso {
        int codice;
        const char* layer;
    };
    // Codes 7 and 0 both switch "OMEGA".
    const Caso casi[] = {
        {1, "QUOTEPANNELLI"}, {2, "QUOTEESECUTIVO"}, {3, "PROFILIOMEGA"}, {7, "OMEGA"}, {0, "OMEGA"}};
    for (const Caso& c : casi) {
        CadLayer* l = *d_->m_pLayers->Item(QString::fromLatin1(c.layer));
        const bool prima = l->Visible();
        EXPECT_TRUE(d_->OnLayerVisibility(c.codice));
        EXPECT_NE(l->Visible(), prima) << c.codice;
        for (const QString& altro : kLayerTemplate)
            if (altro != QLatin1String(c.layer)) {
                // Fails if one code changes more than its own layer; the template's layers all
                // start visible.
                EXPECT_TRUE((*d_->m_pLayers->Item(altro))->Visible())
                    << c.codice << " left " << altro.toStdString();
            }
        // The same code again turns the layer back, so each case starts with every layer visible.
        d_->OnLayerVisibility(c.codice);
    }

    // A template without the layer: nothing changes.
    ScriviTemplate(Dwg(QStringLiteral("Empty.dxf")), {QStringLiteral("quote"), QStringLiteral("profili")});
    ASSERT_TRUE(d_->StartCadEngine(1));
    // A missing layer is reported by the return value alone; the user gets no message.
    EXPECT_FALSE(d_->OnLayerVisibility(1));
    EXPECT_TRUE(messaggi_->texts().isEmpty());
}

TEST_F(DwgVista, DimensionLayersOfHints1091And1228) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    ASSERT_TRUE(d_->StartCadEngine(0));
    CadLayer* pannelli = *d_->m_pLayers->Item(QStringLiteral("QUOTEPANNELLI"));
    CadLayer* esecutivo = *d_->m_pLayers->Item(QStringLiteral("QUOTEESECUTIVO"));

    // Shown: each layer takes the remembered visibility and gives its own.
    pannelli->SetVisible(false);
    // The layer and the remembered value change places. The panel layer was hidden and the
    // remembered value was true, so the layer is shown and false is remembered.
    d_->OnDimensionLayers(1, 0, &target_);
    EXPECT_TRUE(pannelli->Visible());
    EXPECT_FALSE(d_->m_bVisibilePannelli);
    EXPECT_TRUE(esecutivo->Visible());
    EXPECT_FALSE(offer_.DisegnoImmagine);
    EXPECT_EQ(disegnate_.size(), 1u) << "then redrawn as for 1056";

    // Hidden: both invisible, the remembered values stay.
    d_->m_bQuoteNascoste = true;
    // Hiding must not store the layers' state, or the values kept for the next showing would be
    // lost.
    d_->OnDimensionLayers(1, 0, &target_);
    EXPECT_FALSE(pannelli->Visible());
    EXPECT_FALSE(esecutivo->Visible());
    EXPECT_FALSE(d_->m_bVisibilePannelli);
    EXPECT_TRUE(d_->m_bVisibileEsecutivo);
    // The offer's picture flag follows the dimensions: set when they are hidden, cleared when they
    // are shown.
    EXPECT_TRUE(offer_.DisegnoImmagine);

    d_->m_bQuoteNascoste = false;
    // This command looks only at the hidden flag. The panel layer is shown although its remembered
    // value is still false, so there is no exchange here.
    d_->OnShowHideDimensions();
    EXPECT_TRUE(pannelli->Visible());
    EXPECT_TRUE(esecutivo->Visible());
    d_->m_bQuoteNascoste = true;
    d_->OnShowHideDimensions();
    EXPECT_FALSE(pannelli->Visible());
    EXPECT_FALSE(esecutivo->Visible());
}

TEST_F(DwgVista, Redraw1056DrawsTheHintsViewAndThePlanForTheFullDrawing) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    int quote = 0;
    // The hook is replaced so that the redraw does not run the real rebuilding on the offer.
    d_->m_calcolaQuoteModuli = [&](COffer&, CBaseSect*) { ++quote; };
    // Nothing has started the engine yet, so the redraw has to do it before it can draw.
    d_->OnRedraw(3, 0, &target_);
    ASSERT_NE(d_->m_pDoc, nullptr) << "the engine started on the way";
    ASSERT_EQ(disegnate_.size(), 1u);
    EXPECT_EQ(disegnate_[0].first, 3);
    EXPECT_EQ(d_->m_nVista, 3);
    EXPECT_EQ(d_->m_nVistaHint, 3);
    EXPECT_FALSE(d_->m_bDisegnoCompleto);
    // The template's line is gone and only the recorder's line is left. Without the emptying, each
    // redraw would pile up on the last one.
    EXPECT_EQ(d_->m_pDoc->Graphics().Count(), 1) << "the template's graphics emptied first";
    ASSERT_NE(d_->m_pView, nullptr);
    EXPECT_EQ(d_->m_pView->Target(), &target_);
    EXPECT_EQ(d_->m_pView->width, 400);
    EXPECT_EQ(d_->m_pView->Extents().width(), 2000) << "fitted to the extents";
    EXPECT_GT(target_.repaints, 0);

    disegnate_.clear();
    // Says which plan goes with the full drawing, here view 4. It serves one redraw only and is -1
    // again afterwards.
    d_->m_nDisegnoEsportato = 4;
    // Code 1001 asks for the full drawing: the view of the hint at y = 0, then the plan at its own
    // position.
    d_->OnRedraw(1, 1001, &target_);
    ASSERT_EQ(disegnate_.size(), 2u);
    EXPECT_EQ(disegnate_[0], (std::pair<int, double>{1, 0}));
    EXPECT_EQ(disegnate_[1].first, 4);
    EXPECT_EQ(disegnate_[1].second, d_->PosizionePiantaCompleta());
    EXPECT_EQ(d_->m_nVista, 1) << "the view kind is restored after the plan";
    EXPECT_TRUE(d_->m_bDisegnoCompleto);
    EXPECT_EQ(d_->m_nDisegnoEsportato, -1);

    // Without a hint object the view kind stays.
    disegnate_.clear();
    // With no hint, view 1 from the previous call is drawn again, but the full drawing is not:
    // that flag is cleared and no plan follows.
    d_->OnRedraw(std::nullopt, std::nullopt, &target_);
    ASSERT_EQ(disegnate_.size(), 1u);
    EXPECT_EQ(disegnate_[0].first, 1);
    EXPECT_FALSE(d_->m_bDisegnoCompleto);

    // The pane's instance ignores the hint.
    disegnate_.clear();
    // For the pane nothing is drawn and the view kind stays at 1, although the hint asks for 2.
    d_->m_bPane = true;
    d_->OnRedraw(2, 1, &target_);
    EXPECT_TRUE(disegnate_.empty());
    EXPECT_EQ(d_->m_nVista, 1);
}

TEST_F(DwgVista,
       Redraw1056RebuildsTheModuleDimensionsOnlyWhenTheHeightChangedForTheFullDrawingOrAPlanAtTheSplit) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    struct Caso {
        int vista, codice, tipo; // tipo: the section at the split, 0 none
        bool verticale, cambiata, atteso;
    };
    // The dimensions are rebuilt only if the height changed, and then in two situations: view 1
    // with code 1 or 1001, or view 4 or 5 with a fitting section at the split. Types 22 and 23 fit
    // in a unit that is not stacked. Type 8 brings a rebuild in the stacked case and none in the
    // other, and type 10 brings none.
    const Caso casi[] = {
        {1, 1, 0, false, true, true},    {1, 1001, 0, false, true, true}, {1, 1, 0, false, false, false},
        {4, 0, 22, false, true, true},   {5, 0, 23, false, true, true},   {5, 1000, 8, true, true, true},
        {4, 0, 22, false, false, false}, {4, 0, 8, false, true, false},   {1, 0, 22, false, true, false},
        {3, 0, 23, false, true, false},  {4, 0, 0, false, true, false},   {4, 0, 10, false, true, false},
    };
    for (const Caso& c : casi) {
        COffer o;
        o.IDOfferRighe = 11;
        CBaseSect* ripresa = nullptr;
        if (c.tipo) {
            ripresa = o.AddSezione(unsigned(c.tipo), -1);
            ASSERT_NE(ripresa, nullptr) << c.tipo;
            // Index 0 is the section just added; -1 below means that the unit has no split.
            o.PosRipresa = 0;
        } else {
            o.PosRipresa = -1;
        }
        o.Verticale = c.verticale;
        // The context now refers to an offer that lives only for this case. The fixture's own
        // offer is put back at the end of the loop, before this one is destroyed.
        d_->Contesto().offerta = [&o] { return &o; };
        int chiamate = 0;
        CBaseSect* data = nullptr;
        d_->m_calcolaQuoteModuli = [&](COffer& off, CBaseSect* s) {
            EXPECT_EQ(&off, &o);
            data = s;
            ++chiamate;
        };
        // The height is worked out right after this, and it depends on the layers of the open
        // drawing. All cases use row 11, so the template is opened once and then kept.
        ASSERT_TRUE(d_->StartCadEngine(0));
        // The height the last redraw left: the same as now, or another one.
        theAltezzaDisegno = d_->CalcAltezzaDisegno() + (c.cambiata ? 1 : 0);
        // The redraw compares the height it works out with the one set just above, so a difference
        // of 1 is enough to count as changed.
        d_->OnRedraw(c.vista, c.codice, &target_);
        EXPECT_EQ(chiamate, c.atteso ? 1 : 0)
            << "view " << c.vista << " code " << c.codice << " split type " << c.tipo << " stacked "
            << c.verticale << " height changed " << c.cambiata;
        if (c.atteso) {
            // The hook receives the section at the split itself, or null when the unit has none.
            EXPECT_EQ(data, ripresa) << c.tipo;
        }
        // The hook holds references to this case's counter and offer, so it must not outlive them.
        d_->m_calcolaQuoteModuli = nullptr;
        d_->Contesto().offerta = [this] { return &offer_; };
    }
}

TEST_F(DwgVista, DrawingHeightLosesTheDimensionRowsWhenTheyAreHidden) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    ASSERT_TRUE(d_->StartCadEngine(0));
    const double piena = d_->CalcAltezzaDisegno();
    // The method does not only return the height: it also stores it in the global and in the
    // offer, which must agree with it.
    EXPECT_EQ(theAltezzaDisegno, piena);
    EXPECT_EQ(offer_.AltezzaDisegnoProduzione(), piena);
    (*d_->m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(false);
    // Hiding the panel layer takes away three rows of dimensions, each one step high.
    EXPECT_EQ(d_->CalcAltezzaDisegno(), piena - 3 * offer_.PassoQuote);
    (*d_->m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(true);
    d_->m_bQuoteNascoste = true;
    // The hidden flag has the same effect with the layer visible: three rows of 120, so 360 less.
    EXPECT_EQ(d_->CalcAltezzaDisegno(), piena - 3 * 120);
}

TEST_F(DwgVista, ZoomCommandsOnTheView) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    d_->OnZoomOut(); // no view: nothing
    d_->OnRedraw(1, 0, &target_);
    ASSERT_NE(d_->m_pView, nullptr);
    const double larga = d_->m_pView->Extents().width();
    d_->OnZoomIn();
    EXPECT_DOUBLE_EQ(d_->m_dZoom, 1 / 0.75);
    // The width seen shrinks as the factor grows: at 1 / 0.75 the view shows 0.75 of the full
    // width.
    EXPECT_DOUBLE_EQ(d_->m_pView->Extents().width(), larga * 0.75);
    // With the step above these make four: 1.33, 1.78, 2.37 and then back to 1.0, since the next
    // value would be about 3.16.
    for (int i = 0; i < 3; ++i)
        d_->OnZoomIn();
    EXPECT_DOUBLE_EQ(d_->m_dZoom, 1.0) << "past 2.5: the extents";
    EXPECT_DOUBLE_EQ(d_->m_pView->Extents().width(), larga);
    // The factor goes 0.75, 0.5625, 0.42, 0.32 and, on the fifth step, back to 1.0 and the
    // extents.
    for (int i = 0; i < 5; ++i)
        d_->OnZoomOut();
    EXPECT_DOUBLE_EQ(d_->m_dZoom, 1.0);
    EXPECT_DOUBLE_EQ(d_->m_pView->Extents().width(), larga);
}

TEST_F(DwgVista, TemporaryDrawingsLiveInThePrivateFolderAndCloseAtTheEndOfPrinting) {
    ScriviTemplate(Dwg(QStringLiteral("Esecutivo.dxf")));
    ASSERT_TRUE(d_->StartCadEngine(0));
    // The file name is made from the number passed in, here the offer's row, and the file lies in
    // the temporary folder of the context.
    const QString tcw = d_->FileTemporaneo(11);
    EXPECT_EQ(tcw, dir_.filePath(QStringLiteral("tmp/dwg11.tcw")));
    ASSERT_TRUE(d_->m_pDoc->SaveAs(tcw).ok());
    // After SaveAs the open drawing goes by the new name. The end of printing can therefore tell
    // it from drawings kept elsewhere.
    EXPECT_EQ(d_->m_pDoc->FullName(), QFileInfo(tcw).absoluteFilePath());

    // A drawing elsewhere stays open; the loaded one and the current one close.
    const QString altro = ScriviTemplate(dir_.filePath(QStringLiteral("altro.dxf")));
    ASSERT_TRUE(d_->LoadDrawing(altro, &target_));
    CadDoc* altroDoc = d_->m_pDocCaricato;
    ASSERT_TRUE(d_->LoadDrawing(QString(), &target_));
    // The drawing is already open, so it is used as it is; the loaded drawing and the current one
    // are then the same object, which must be closed only once.
    EXPECT_EQ(d_->m_pDocCaricato, d_->m_pDoc) << "the open temporary drawing itself";
    EXPECT_EQ(d_->DocVista(), d_->m_pDoc);
    // The load returns false and changes nothing, so the view goes on showing the drawing it had.
    EXPECT_FALSE(d_->LoadDrawing(dir_.filePath(QStringLiteral("none.tcw")), &target_));
    EXPECT_EQ(d_->DocVista(), d_->m_pDoc) << "a failed load keeps the view";

    (*d_->m_pLayers->Item(QStringLiteral("OMEGA")))->SetVisible(false);
    // Both the current and the loaded pointer refer to the temporary drawing, so closing it means
    // clearing them and the view, and then opening the template so that the engine has a drawing
    // again.
    d_->OnEndPrinting();
    ASSERT_NE(d_->m_pDoc, nullptr);
    EXPECT_TRUE(d_->m_pDoc->FullName().endsWith(QLatin1String("Esecutivo.dxf"))) << "the template again";
    EXPECT_EQ(d_->m_pDocCaricato, nullptr);
    EXPECT_EQ(d_->m_pView, nullptr);
    // The two are the drawing loaded from outside the temporary folder and the template just
    // opened; the temporary one is gone.
    EXPECT_EQ(d_->m_pDocs->Count(), 2);
    EXPECT_TRUE((*d_->m_pDocs->Item(altro))->FullName().endsWith(QLatin1String("altro.dxf")));
    EXPECT_NE(*d_->m_pDocs->Item(altro), nullptr);
    (void)altroDoc;
    EXPECT_TRUE((*d_->m_pLayers->Item(QStringLiteral("OMEGA")))->Visible()) << "the dimension layers shown";
    EXPECT_TRUE(messaggi_->texts().isEmpty());
}

TEST_F(DwgVista, PictureFlags) {
    // Either flag alone is enough to make it a picture: the drawing's own or the offer's. That is
    // why the first is cleared before the second is set.
    EXPECT_TRUE(d_->IsNotPicture());
    d_->m_bImmagine = true;
    EXPECT_FALSE(d_->IsNotPicture());
    d_->m_bImmagine = false;
    offer_.DisegnoImmagine = true;
    EXPECT_FALSE(d_->IsNotPicture());
}

} // namespace

// Unless the program gives its own, the drawing rebuilds the module
// drawings through the offer before a redraw.
TEST_F(DwgVista, TheDefaultModuleDimensionsHookRebuildsTheModuleDrawings) {
    // This has to hold before the call below, because calling an empty std::function throws.
    ASSERT_TRUE(d_->m_calcolaQuoteModuli);
    offer_.Moduli.resize(1);
    // Something has to be in both lists beforehand, or the checks that they end up empty would
    // pass even if the hook did nothing.
    offer_.Moduli[0].Disegni.emplace_back();
    offer_.Moduli[0].OggettiCad.Add(infoOggettiCad());
    // The section may be null, as for a unit without a split. With no data to draw from, the
    // rebuilding leaves both lists empty, so old entries do not survive it.
    d_->m_calcolaQuoteModuli(offer_, nullptr);
    EXPECT_TRUE(offer_.Moduli[0].Disegni.empty());
    EXPECT_TRUE(offer_.Moduli[0].OggettiCad.empty());
}
