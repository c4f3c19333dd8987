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

// The tests use "MANCA" as their missing layer name, so it must stay out of this list. "quote" is
// not listed either, yet AddTesto writes on it in drawings built from this list.
const QStringList kLayers{QStringLiteral("PROFILI"), QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA"),
                          QStringLiteral("PROFILIOMEGA"), QStringLiteral("QUOTEESECUTIVO")};

// The four numbers are the panel's position and its clear size, in that order. With vuoto set, the
// tests expect no texts for the panel unless lamiera is set too.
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
        // At server version 17 a double line is a group of two plain lines, each moved by half the
        // width off the axis. With width 40 and the axis at y = 0 they lie at y = -20 and y = 20.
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
        // Building the group must leave nothing selected, or a later step working on the selection
        // would pick up these lines as well.
        EXPECT_EQ(f.d.m_pDoc->Selection().Count(), 0);
        // Upright: beside the segment.
        CadGraphic* v = f.d.AddDoppiaLinea(100, 0, 100, 500, 40, QStringLiteral("PROFILI"));
        // For an upright segment the half width moves x instead of y: 100 - 20 = 80 and 100 + 20 =
        // 120.
        EXPECT_DOUBLE_EQ((*v->Graphics().Item(0))->Vertices()[0].x, 80);
        EXPECT_DOUBLE_EQ((*v->Graphics().Item(1))->Vertices()[1].x, 120);
        // Oblique, or on a missing layer: an empty group.
        for (CadGraphic* e : {f.d.AddDoppiaLinea(0, 0, 100, 100, 40, QStringLiteral("PROFILI")),
                              f.d.AddDoppiaLinea(0, 0, 100, 0, 40, QStringLiteral("MANCA"))}) {
            // The caller still gets a valid graphic, so it can go on without a null check. A
            // missing layer is silent here, while the version 16 branch below throws for it.
            EXPECT_EQ(e->Kind(), CadGraphicKind::Group);
            EXPECT_EQ(e->Graphics().Count(), 0);
        }
    }
    {
        // At version 16 the server has its own double line entity, so the result is one graphic on
        // the axis, and the width is a property instead of an offset.
        Disegno f(QStringLiteral("16.0"), kLayers);
        CadGraphic* g = f.d.AddDoppiaLinea(0, 0, 1000, 0, 40, QStringLiteral("PROFILI"));
        EXPECT_EQ(g->Kind(), CadGraphicKind::DoubleLine);
        // std::get throws when the variant holds another type, so these two lines fix the property
        // types as well: the width is a double, the alignment a 16-bit integer.
        EXPECT_EQ(std::get<double>(*g->Property(QStringLiteral("$DLINEWID"))), 40);
        EXPECT_EQ(std::get<std::int16_t>(*g->Property(QStringLiteral("$DLINEALG"))), 0);
        ASSERT_EQ(g->Vertices().size(), 2u);
        EXPECT_EQ(g->Vertices()[1], (CadVertex{1000, 0, 0, {}}));
        EXPECT_EQ(g->Layer(), QStringLiteral("PROFILI"));
        EXPECT_EQ(Numero(*g, "PenColor"), -3);
        // An empty layer name is accepted and gives layer "0"; only a name that is given but not
        // found is an error.
        EXPECT_EQ(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QString())->Layer(), QStringLiteral("0"));
        EXPECT_THROW(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QStringLiteral("MANCA")), CadErrore);
    }
    // The context's version text stands for the server's.
    Disegno f(QStringLiteral("25.0"), kLayers);
    // The drawing was made with server version 25.0, which would give a group. The text set in the
    // context is read at the time of the call and wins.
    f.d.Contesto().versioneServer = QStringLiteral("16.0");
    EXPECT_EQ(f.d.AddDoppiaLinea(0, 0, 10, 0, 5, QString())->Kind(), CadGraphicKind::DoubleLine);
}

TEST(DwgUtilita, TextsOnTheDimensionLayerInArialAndTheirPlacement) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    // The third argument comes back as Option1 and the sixth as Option4, so the values 1 and 2
    // show that the two are not exchanged.
    CadGraphic* t = f.d.AddTesto(10, 20, 1, 0, 0, 2, QStringLiteral("A"), 40);
    EXPECT_EQ(t->Layer(), QStringLiteral("quote"));
    EXPECT_EQ(Testo(*t, "TextFont"), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(t->height, 40);
    EXPECT_DOUBLE_EQ(Numero(*t, "Option1"), 1);
    EXPECT_DOUBLE_EQ(Numero(*t, "Option4"), 2);
    // The fields are scale, target x and y, base x and y, and the switch. A point is scaled and
    // moved from base to target: x is 150 + 1000 - 50 = 1100, y is 200 + 2000 - 100 = 2100.
    TrasformazioneTesto tr{0.5, 1000, 2000, 100, 200, true};
    CadGraphic* s = f.d.AddTesto(300, 400, 0, 0, 0, 0, QStringLiteral("B"), 45, tr);
    EXPECT_DOUBLE_EQ(s->Vertices()[0].x, 300 * 0.5 + 1000 - 0.5 * 100);
    EXPECT_DOUBLE_EQ(s->Vertices()[0].y, 400 * 0.5 + 2000 - 0.5 * 200);
    EXPECT_DOUBLE_EQ(s->height, 22) << "the whole part of 45 x 0.5";
    // With the switch off the other fields are ignored, so x stays 300 although the scale is still
    // 0.5.
    tr.attiva = false;
    EXPECT_DOUBLE_EQ(f.d.AddTesto(300, 400, 0, 0, 0, 0, QStringLiteral("C"), 45, tr)->Vertices()[0].x, 300);
    CadGraphic* p = f.d.AddTestoPannello(5, 6, 0, 0, 0, 2, QStringLiteral("1A1"));
    // No height is passed for a panel text; 50 is the method's own value.
    EXPECT_DOUBLE_EQ(p->height, 50);
    EXPECT_EQ(Testo(*p, "TextFont"), QStringLiteral("Arial"));
    // In DXF the one text style names the free font with Arial's metrics.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("testi.dxf"));
    ASSERT_TRUE(f.d.m_pDoc->SaveAs(path));
    zan::test::ConteggioDxf c;
    ASSERT_TRUE(zan::test::LeggiDxf(path, c));
    EXPECT_EQ(c.fontStili, std::vector<std::string>{"LiberationSans-Regular.ttf"});
    // The four texts are "A", "B", "C" and "1A1"; all share the single style checked above.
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
    // One panel of each kind: a normal one, one of width 0, an empty one, and one both empty and
    // sheet-only. The last shows that the sheet-only flag wins over the empty one.
    m0 = {Pannello(0, 0, 500, 800), Pannello(500, 0, 0, 800), Pannello(500, 0, 300, 800, true),
          Pannello(800, 0, 200, 800, true, true)};
    f.offerta.Moduli[1].GetParete(1)->Sviluppi = {Pannello(0, 0, 400, 600)};
    // This panel belongs to face 0. It must add nothing when face 1 is drawn, and the count of 7
    // below would be wrong if it did.
    f.offerta.Moduli[1].GetParete(0)->Sviluppi = {Pannello(0, 0, 400, 600)};
    f.d.DrawTestiPannelli(1, 100);
    EXPECT_TRUE(
        zantest::matchesGolden(f.Dump(), QStringLiteral("tests/production/dwg/golden/utilita_pannelli.txt")));
    // Of module 1: panel 1 (two texts) and the sheet-only panel 4 (three);
    // the panel of size 0 and the empty one get none; module 2: one panel.
    ASSERT_EQ(f.G().Count(), 7);
    const CadGraphic* primo = *f.G().Item(0);
    EXPECT_EQ(primo->text, QStringLiteral("1B1"));
    // The text stands 40 to the right of the panel's middle: 250 + 40 = 290. In y the second
    // argument, 100, is added to half the height and to 40 + 25, which gives 565.
    EXPECT_DOUBLE_EQ(primo->Vertices()[0].x, 0 + 250 + 40);
    EXPECT_DOUBLE_EQ(primo->Vertices()[0].y, 100 + 400 + 40 + 25);
    EXPECT_EQ((*f.G().Item(1))->text, QStringLiteral("500.0 x 800.0 mm "));
    // The number is the panel's place in the list, and skipped panels keep theirs: after panel 1
    // comes 4, not 2.
    EXPECT_EQ((*f.G().Item(2))->text, QStringLiteral("1B4"));
    EXPECT_EQ((*f.G().Item(4))->text, QStringLiteral("Solo lamiera"));
    const CadGraphic* secondo = *f.G().Item(5);
    EXPECT_EQ(secondo->text, QStringLiteral("2B1"));
    // The second module starts after the first one's inner length of 1000 plus 80, so its panel
    // text stands at 240 + 1080 = 1320.
    EXPECT_DOUBLE_EQ(secondo->Vertices()[0].x, 200 + 40 + 1000 + 80)
        << "after the first module and two profiles";
    EXPECT_DOUBLE_EQ(Numero(*secondo, "Option4"), 2);
}

TEST(DwgUtilita, WeightTextsAndSmallTests) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    infoPannelliSezione m;
    m.PesoModulo = 812.6;
    // Modes 1 and 3 give the weight and modes 0 and 2 an empty text. The weight is rounded to
    // whole kilograms, not cut: 812.6 becomes 813.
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
    // This drawing is built without the layer list, so the method finds no layer to show and must
    // throw instead of passing over it.
    Disegno senza;
    EXPECT_THROW(senza.d.ShowDimensionLayers(), CadErrore) << "a dimension layer missing";
}

TEST(DwgUtilita, AFaceSheetDrawsTheUnitViewThenItsPanelTexts) {
    QStringList layers = kLayers;
    // The unit view is drawn here too, not only the panel texts, and the list above lacks these
    // two layers.
    layers << QStringLiteral("int") << QStringLiteral("Struttura");
    Disegno f(QStringLiteral("25.0"), layers);
    f.offerta.Moduli.resize(1);
    f.offerta.Moduli[0].LunghezzaInterna = 1000;
    f.offerta.Moduli[0].GetParete(1)->Sviluppi = {Pannello(0, 0, 400, 600)};
    std::vector<CDisegnoProduzione::PassoComposizione> telai;
    f.d.m_dOrigineX = 7;
    f.d.m_nModoDisegno = 2;
    // The observer runs in the middle of the composition, so it can see the temporary view mode
    // and the graphics made so far, which are gone or changed once DrawFacciata returns. Steps
    // other than 'F' are passed over.
    f.d.m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
        if (p.cosa != 'F') return;
        telai.push_back(p);
        EXPECT_EQ(f.d.m_nModoDisegno, 1) << "view mode 1 while the face is drawn";
        for (int i = 0; i < f.G().Count(); ++i)
            EXPECT_NE((*f.G().Item(i))->Kind(), CadGraphicKind::Text) << "the view comes before the texts";
    };
    f.d.DrawFacciata(1, 3000);
    ASSERT_EQ(telai.size(), 1u);
    EXPECT_EQ(telai[0].vista, 1);
    EXPECT_EQ(telai[0].modulo, 0);
    EXPECT_EQ(f.d.m_nModoDisegno, 2) << "the view mode is put back";
    const auto testi = [&] {
        int n = 0;
        for (int i = 0; i < f.G().Count(); ++i)
            n += (*f.G().Item(i))->Kind() == CadGraphicKind::Text;
        return n;
    };
    // The single panel gives two texts, its code and its size. With no text present during the
    // view, both come from the step after it.
    EXPECT_EQ(testi(), 2);
    // The module sheet: the faces through the same composition, from the left.
    std::vector<int> facce;
    // Setting a new observer replaces the first one, whose checks on mode and texts would not hold
    // for a module sheet.
    f.d.m_osservaComposizione = [&](const CDisegnoProduzione::PassoComposizione& p) {
        if (p.cosa == 'S') facce.push_back(p.vista);
    };
    f.d.DrawFoglioModulo(0, 0);
    EXPECT_EQ(facce, (std::vector<int>{0, 2, 1, 3, 4, 5}));
}

// A stacked unit: two return-side modules on the upper deck, then the deck
// change; the return-side panels are counted and measured mirrored and stand
// higher, along the unit after the split section.
TEST(DwgUtilita, PanelTextsOfAStackedUnitsReturnSide) {
    // The defaulted comparison lets whole lists be compared at once. It is exact on the doubles,
    // which works because the positions are sums of whole numbers.
    struct Scritta {
        QString testo;
        double x, y;
        bool operator==(const Scritta&) const = default;
    };
    Disegno f(QStringLiteral("25.0"), kLayers);
    for (int l : {1000, 400, 600})
        f.Sezione(l);
    f.offerta.UpdatePosizioniSezioni(false);
    f.offerta.Verticale = 1;
    f.offerta.Altezza = 1200;
    f.offerta.Base = 900;
    // This is an index into the three sections added above, counted from 0, so it points to the
    // last one.
    f.offerta.PosRipresa = 2; // the split section is 600 long
    f.offerta.Moduli.resize(3);
    auto& m = f.offerta.Moduli;
    m[0].LunghezzaInterna = 1000;
    m[1].LunghezzaInterna = 400;
    m[2].LunghezzaInterna = 600;
    m[0].LatoRipresa = m[1].LatoRipresa = 1;
    m[2].ConSezioneRipresa = 1;
    for (int face : {0, 1, 4}) {
        // The two widths differ, 300 and 700, so an exchange of number, size or place between the
        // mirrored panels shows up in the results.
        m[0].GetParete(face)->Sviluppi = {Pannello(0, 0, 300, 800), Pannello(300, 0, 700, 800)};
        m[1].GetParete(face)->Sviluppi = {Pannello(0, 0, 400, 800)};
        m[2].GetParete(face)->Sviluppi = {Pannello(0, 0, 600, 800)};
    }
    // The rise of the upper deck depends on the face: height plus 80, here 1280, for faces 0 and
    // 1, and base plus 80 plus 200, here 1180, for face 4.
    const double hz = f.offerta.GetAltezza(99) + 80, wb = f.offerta.GetBase(99) + 80 + 200;
    ASSERT_EQ(hz, 1200 + 80);
    ASSERT_EQ(wb, 900 + 80 + 200);
    const double v = 100 + 400 + 40 + 25; // the panel code above the middle of an 800 panel
    struct Caso {
        int face;
        double sopra; // how much higher the return side stands
        std::vector<Scritta> codici;
    };
    // The codes are listed in drawing order, and on the return side the numbers run backwards, 2
    // before 1. Module 3 is not on that side: it gets no rise and no shift, so 3B1 stands at 340.
    // Module 2 is shifted by 600 + 80, which puts 2B1 at 920.
    const Caso casi[] = {
        // Faces along the unit: after the split section and its profiles,
        // the first module also after the second.
        {1,
         hz,
         {{"1B2", 300 + 350 + 40 + 680 + 1080, v + hz},
          {"1B1", 150 + 40 + 680 + 1080, v + hz},
          {"2B1", 200 + 40 + 680, v + hz},
          {"3B1", 300 + 40, v}}},
        {4,
         wb,
         {{"1E2", 300 + 350 + 40 + 680 + 1080, v + wb},
          {"1E1", 150 + 40 + 680 + 1080, v + wb},
          {"2E1", 200 + 40 + 680, v + wb},
          {"3E1", 300 + 40, v}}},
        // An end face keeps each panel's own place.
        {0,
         hz,
         {{"1A2", 150 + 40, v + hz}, {"1A1", 300 + 350 + 40, v + hz}, {"2A1", 240, v + hz}, {"3A1", 340, v}}},
    };
    for (const Caso& c : casi) {
        // One drawing serves all three faces, so the texts of the previous face go first. Removing
        // index 0 moves the rest down, and the assertion ends the test if a removal fails, where
        // the loop would otherwise never finish.
        while (f.G().Count())
            ASSERT_TRUE(f.G().Remove(0));
        f.d.DrawTestiPannelli(c.face, 100);
        std::vector<Scritta> codici;
        // Each of the four panels draws its code and then its size, so the codes have the even
        // indexes. A sheet-only panel would add a third text and break this step of 2.
        for (int i = 0; i < f.G().Count(); i += 2) {
            const CadGraphic* g = *f.G().Item(i);
            codici.push_back({g->text, g->Vertices()[0].x, g->Vertices()[0].y});
        }
        EXPECT_EQ(codici, c.codici) << "face " << c.face;
        // The sizes are the mirrored panel's.
        ASSERT_EQ(f.G().Count(), 8);
        // The first text drawn carries number 2 and goes with the width 700, on the end face too,
        // where only the place is not mirrored.
        EXPECT_EQ((*f.G().Item(1))->text, QStringLiteral("700.0 x 800.0 mm ")) << c.face;
        EXPECT_EQ((*f.G().Item(3))->text, QStringLiteral("300.0 x 800.0 mm ")) << c.face;
    }
}
