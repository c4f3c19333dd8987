// The drawing utilities: double lines by server version, pens, texts and their
// font in DXF, the panel texts of a face, weight texts and the layer switches.
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using dwgprova::Disegno;
using dwgprova::Numero;
using dwgprova::Testo;

namespace {

const QStringList kLayers{QStringLiteral("PROFILI"), QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                          QStringLiteral("PROFILIOMEGA"), QStringLiteral("QUOTEESECUTIVO")};

svilPann Pannello(double posx, double posy, double lx, double ly, bool vuoto = false, bool lamiera = false) {
    svilPann p;
    p.posx = posx;
    p.posy = posy;
    p.lucex = lx;
    p.lucey = ly;
    p.bEmpty = vuoto;
    p.bSoloLamiera = lamiera;
    return p;
}

} // namespace

TEST(DwgUtilita, DoubleLineByServerVersion) {
    {
        Disegno f(QStringLiteral("17.0"), kLayers);
        CadGraphic* g = f.d.AddDoppiaLinea(0, 0, 1000, 0, 40, QStringLiteral("PROFILI"));
        ASSERT_EQ(g->Kind(), CadGraphicKind::Group);
        EXPECT_EQ(g->text, QStringLiteral("dblline0010000"));
        ASSERT_EQ(g->Graphics().Count(), 2);
        const CadGraphic* a = *g->Graphics().Item(0);
        const CadGraphic* b = *g->Graphics().Item(1);
        EXPECT_DOUBLE_EQ(a->Vertices()[0].y, -20);
        EXPECT_DOUBLE_EQ(b->Vertices()[1].y, 20);
        EXPECT_DOUBLE_EQ(b->Vertices()[1].x, 1000);
        EXPECT_EQ(a->Layer(), QStringLiteral("PROFILI"));
        EXPECT_EQ(Numero(*a, "PenColor"), -3);
        EXPECT_EQ(f.d.m_pDoc->Selection().Count(), 0);
        // Upright: beside the segment.
        CadGraphic* v = f.d.AddDoppiaLinea(100, 0, 100, 500, 40, QStringLiteral("PROFILI"));
        EXPECT_DOUBLE_EQ((*v->Graphics().Item(0))->Vertices()[0].x, 80);
        EXPECT_DOUBLE_EQ((*v->Graphics().Item(1))->Vertices()[1].x, 120);
        // Oblique, or on a missing layer: an empty group.
        for (CadGraphic* e : {f.d.AddDoppiaLinea(0, 0, 100, 100, 40, QStringLiteral("PROFILI")),
                              f.d.AddDoppiaLinea(0, 0, 100, 0, 40, QStringLiteral("MANCA"))}) {
            EXPECT_EQ(e->Kind(), CadGraphicKind::Group);
            EXPECT_EQ(e->Graphics().Count(), 0);
        }
    }
    {
        Disegno f(QStringLiteral("16.0"), kLayers);
        CadGraphic* g = f.d.AddDoppiaLinea(0, 0, 1000, 0, 40, QStringLiteral("PROFILI"));
        EXPECT_EQ(g->Kind(), CadGraphicKind::DoubleLine);
        EXPECT_EQ(std::get<double>(*g->Property(QStringLiteral("$DLINEWID"))), 40);
        EXPECT_EQ(std::get<std::int16_t>(*g->Property(QStringLiteral("$DLINEALG"))), 0);
        ASSERT_EQ(g->Vertices().size(), 2u);
        EXPECT_EQ(g->Vertices()[1], (CadVertex{1000, 0, 0, {}}));
        EXPECT_EQ(g->Layer(), QStringLiteral("PROFILI"));
        EXPECT_EQ(Numero(*g, "PenColor"), -3);
        EXPECT_EQ(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QString())->Layer(), QStringLiteral("0"));
        EXPECT_THROW(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QStringLiteral("MANCA")), CadErrore);
    }
    // The context's version text stands for the server's.
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.d.Contesto().versioneServer = QStringLiteral("16.0");
    EXPECT_EQ(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QString())->Kind(), CadGraphicKind::DoubleLine);
}

TEST(DwgUtilita, TextsOnTheDimensionLayerInArialAndTheirPlacement) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    CadGraphic* t = f.d.AddTesto(10, 20, 1, 0, 0, 2, QStringLiteral("A"), 40);
    EXPECT_EQ(t->Layer(), QStringLiteral("quote"));
    EXPECT_EQ(Testo(*t, "TextFont"), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(t->height, 40);
    EXPECT_DOUBLE_EQ(Numero(*t, "Option1"), 1);
    EXPECT_DOUBLE_EQ(Numero(*t, "Option4"), 2);
    TrasformazioneTesto tr{0.5, 1000, 2000, 100, 200, true};
    CadGraphic* s = f.d.AddTesto(300, 400, 0, 0, 0, 0, QStringLiteral("B"), 45, tr);
    EXPECT_DOUBLE_EQ(s->Vertices()[0].x, 300 * 0.5 + 1000 - 0.5 * 100);
    EXPECT_DOUBLE_EQ(s->Vertices()[0].y, 400 * 0.5 + 2000 - 0.5 * 200);
    EXPECT_DOUBLE_EQ(s->height, 22) << "the whole part of 45 x 0.5";
    tr.attiva = false;
    EXPECT_DOUBLE_EQ(f.d.AddTesto(300, 400, 0, 0, 0, 0, QStringLiteral("C"), 45, tr)->Vertices()[0].x, 300);
    CadGraphic* p = f.d.AddTestoPannello(5, 6, 0, 0, 0, 2, QStringLiteral("1A1"));
    EXPECT_DOUBLE_EQ(p->height, 50);
    EXPECT_EQ(Testo(*p, "TextFont"), QStringLiteral("Arial"));
    // In DXF the one text style names the free font with Arial's metrics.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("testi.dxf"));
    ASSERT_TRUE(f.d.m_pDoc->SaveAs(path));
    zan::test::ConteggioDxf c;
    ASSERT_TRUE(zan::test::LeggiDxf(path, c));
    EXPECT_EQ(c.fontStili, std::vector<std::string>{"LiberationSans-Regular.ttf"});
    EXPECT_EQ(c.testi.size(), 4u);
    EXPECT_EQ(zan::test::AuditEzdxf({path}), QString());
    // No dimension layer: the pointer error.
    f.d.m_pLayerQuote = nullptr;
    EXPECT_THROW(f.d.AddTestoPannello(0, 0, 0, 0, 0, 0, QStringLiteral("x")), CadErrore);
}

TEST(DwgUtilita, PanelTextsOfAFace) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.offerta.Moduli.resize(2);
    f.offerta.Moduli[0].LunghezzaInterna = 1000;
    auto& m0 = f.offerta.Moduli[0].GetParete(1)->Sviluppi;
    m0 = {Pannello(0, 0, 500, 800), Pannello(500, 0, 0, 800), Pannello(500, 0, 300, 800, true),
          Pannello(800, 0, 200, 800, true, true)};
    f.offerta.Moduli[1].GetParete(1)->Sviluppi = {Pannello(0, 0, 400, 600)};
    f.offerta.Moduli[1].GetParete(0)->Sviluppi = {Pannello(0, 0, 400, 600)};
    f.d.DrawTestiPannelli(1, 100);
    EXPECT_TRUE(
        zantest::matchesGolden(f.Dump(), QStringLiteral("tests/production/dwg/golden/utilita_pannelli.txt")));
    // Of module 1: panel 1 (two texts) and the sheet-only panel 4 (three);
    // the panel of size 0 and the empty one get none; module 2: one panel.
    ASSERT_EQ(f.G().Count(), 7);
    const CadGraphic* primo = *f.G().Item(0);
    EXPECT_EQ(primo->text, QStringLiteral("1B1"));
    EXPECT_DOUBLE_EQ(primo->Vertices()[0].x, 0 + 250 + 40);
    EXPECT_DOUBLE_EQ(primo->Vertices()[0].y, 100 + 400 + 40 + 25);
    EXPECT_EQ((*f.G().Item(1))->text, QStringLiteral("500.0 x 800.0 mm "));
    EXPECT_EQ((*f.G().Item(2))->text, QStringLiteral("1B4"));
    EXPECT_EQ((*f.G().Item(4))->text, QStringLiteral("Solo lamiera"));
    const CadGraphic* secondo = *f.G().Item(5);
    EXPECT_EQ(secondo->text, QStringLiteral("2B1"));
    EXPECT_DOUBLE_EQ(secondo->Vertices()[0].x, 200 + 40 + 1000 + 80)
        << "after the first module and two profiles";
    EXPECT_DOUBLE_EQ(Numero(*secondo, "Option4"), 2);
}

TEST(DwgUtilita, WeightTextsAndSmallTests) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    infoPannelliSezione m;
    m.PesoModulo = 812.6;
    const std::pair<short, const char*> modi[] = {{0, ""}, {1, " \n(kg 813)"}, {2, ""}, {3, " \n(kg 813)"}};
    for (const auto& [modo, atteso] : modi) {
        f.d.m_nModoDisegno = modo;
        EXPECT_EQ(f.d.GetTestoPeso(m), QString::fromLatin1(atteso)) << modo;
    }
    for (int vista = 0; vista < 6; ++vista)
        EXPECT_EQ(f.d.MostraVanoTecnicoInVista(vista), vista == 4 || vista == 5) << vista;
    EXPECT_FALSE(f.d.HasModuloSelezionato());
    EXPECT_EQ(f.d.GetLunghezzaLinea(), f.offerta.GetLunghezzaLinea(false));
    CadGraphic* l = f.G().AddLine(0, 0, 1, 1);
    f.d.SetPenColor(l, 5);
    EXPECT_EQ(std::get<std::int32_t>(*l->Property(QStringLiteral("PenColor"))), 5);
    for (const QString& n : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                             QStringLiteral("PROFILIOMEGA"), QStringLiteral("QUOTEESECUTIVO")})
        (*f.d.m_pLayers->Item(n))->SetVisible(false);
    f.d.ShowDimensionLayers();
    for (const QString& n : {QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                             QStringLiteral("PROFILIOMEGA"), QStringLiteral("QUOTEESECUTIVO")})
        EXPECT_TRUE((*f.d.m_pLayers->Item(n))->Visible()) << n.toStdString();
    Disegno senza;
    EXPECT_THROW(senza.d.ShowDimensionLayers(), CadErrore) << "a dimension layer missing";
}

TEST(DwgUtilita, AFaceSheetDrawsTheUnitViewThenItsPanelTexts) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.offerta.Moduli.resize(1);
    f.offerta.Moduli[0].GetParete(0)->Sviluppi = {Pannello(0, 0, 400, 600)};
    std::vector<std::tuple<int, double, double>> chiamate;
    f.d.m_dOrigineX = 7;
    f.d.Contesto().disegnaUnita = [&](CDisegnoProduzione& d, int vista, double x, double y) {
        chiamate.emplace_back(vista, x, y);
        EXPECT_EQ(d.m_pGraphics->Count(), 0) << "the view comes before the texts";
    };
    f.d.DrawFacciata(0, 3000);
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0], std::make_tuple(0, 7.0, 3000.0));
    EXPECT_EQ(f.G().Count(), 2);
    f.d.DrawFoglioModulo(0, 0); // the module sheet's faces: nothing yet
    EXPECT_EQ(f.G().Count(), 2);
}
