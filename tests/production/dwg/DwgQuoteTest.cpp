// The dimensions of the production drawing: the vertices and style of the
// horizontal, vertical and leader dimensions, the text-height rules, the
// layer message of a leader, the section labels, and their DXF.
#include "platform/ui/Notifier.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using dwgprova::Disegno;
using dwgprova::Numero;
using dwgprova::Testo;

namespace {

// "quote" is not in this list, yet dimensions given an empty layer name land on it below, so the
// drawing of the fixture has to supply that layer itself.
const QStringList kLayers{QStringLiteral("PROFILI"), QStringLiteral("SEZIONI"),
                          QStringLiteral("QUOTEPANNELLI")};

} // namespace

TEST(DwgQuote, TheCommonStyleInOrderWithItsTypes) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.altezzaDoc = 60;
    // The empty last argument asks for the default layer, which the last check of this test pins
    // to "quote".
    CadGraphic* q = f.d.AddQuotaOrizzontale(0, 0, 1000, 0, 3, -1, QString());
    const char* nomi[] = {"$DIMTXT", "$DIMTIH", "$DIMTOH", "TextFont", "$DIMASZ", "$DIMGAP",
                          "$DIMTAD", "$DIMZIN", "$DIMAUN", "$DIMPOST", "$DIMTIX", "PenColor"};
    // The integers are written with exact widths because the test covers the type of a value as
    // well as the value. The text height is 72 from a document height of 60, a factor of 1.2.
    const CadValue valori[] = {72.0,
                               std::int32_t(0),
                               std::int32_t(0),
                               QStringLiteral("Arial"),
                               16.0,
                               5.0,
                               std::int16_t(1),
                               std::int16_t(12),
                               std::int16_t(0),
                               QStringLiteral(" "),
                               std::int16_t(1),
                               std::int32_t(-3)};
    // This has to stop the test on a mismatch, as the loop below indexes twelve entries without a
    // further check.
    ASSERT_EQ(q->Properties().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // Names are compared by position, so adding a property to the common style or moving one
        // means changing both arrays together.
        EXPECT_EQ(q->Properties()[i].first, QLatin1String(nomi[i]));
        EXPECT_EQ(q->Properties()[i].second, valori[i]) << nomi[i];
    }
    EXPECT_EQ(q->Layer(), QStringLiteral("quote"));
}

TEST(DwgQuote, TextHeightOfShortSpansAndOfAnUnsetDocument) {
    // doc goes into the document's text height and vista into m_dAltezzaTesto; atteso is the
    // expected $DIMTXT and docDopo the document's height after the call.
    struct Caso {
        const char* nome;
        double doc, vista;
        bool verticale;
        double misura, atteso, docDopo;
    };
    // The ordinary height is 1.2 times the document's, so 60 gives 72. A span of 40 is under 48,
    // which is 1.2 times the view's 40, and gets 36; a span of exactly 48 keeps 72. With the
    // document at 0 the view's 40 steps in and gives 48.
    const Caso casi[] = {
        {"a span of 40 with text height 40", 60, 40, false, 40, 36, 60},
        {"a vertical span of 40", 60, 40, true, 40, 36, 60},
        {"a span of 48: not shorter", 60, 40, false, 48, 72, 60},
        {"the document's height unset", 0, 40, false, 1000, 48, 40},
    };
    for (const Caso& c : casi) {
        Disegno f(QStringLiteral("25.0"), kLayers);
        f.altezzaDoc = c.doc;
        f.d.m_dAltezzaTesto = c.vista;
        // The span runs along y for a vertical dimension and along x for a horizontal one, so both
        // methods are held to the same short-span rule.
        CadGraphic* q = c.verticale
                            ? f.d.AddQuotaVerticale(0, 0, 0, c.misura, 2, -1, QStringLiteral("PROFILI"))
                            : f.d.AddQuotaOrizzontale(0, 0, c.misura, 0, 3, -1, QStringLiteral("PROFILI"));
        EXPECT_DOUBLE_EQ(Numero(*q, "$DIMTXT"), c.atteso) << c.nome;
        // Adding a dimension can write to the document: a height of 0 becomes the view's 40, while
        // a height already set stays at 60 even when the dimension itself gets the reduced text.
        EXPECT_DOUBLE_EQ(f.altezzaDoc, c.docDopo) << c.nome;
        EXPECT_EQ(q->Layer(), QStringLiteral("PROFILI")) << c.nome;
    }
}

TEST(DwgQuote, LeaderTextsArrowsAndLayers) {
    // The recorder has to exist before the first leader is added, since the checks below count the
    // messages from the start of the test.
    ScopedRecordingNotifier rec;
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.altezzaDoc = 50;
    EXPECT_EQ(f.d.AddQuotaRichiamo(0, 0, 100, 100, QString(), 30, 1, QString()), nullptr);
    EXPECT_EQ(f.G().Count(), 0) << "an empty text adds nothing";

    // The argument after the text is the arrow size, found again as $DIMASZ, and the next one is
    // the arrow kind.
    CadGraphic* a = f.d.AddQuotaRichiamo(0, 0, 100, 100, QStringLiteral("3"), 30, 1, QString());
    EXPECT_EQ(a->Kind(), CadGraphicKind::LeaderDimension);
    EXPECT_EQ(a->Layer(), QStringLiteral("quote"));
    EXPECT_DOUBLE_EQ(Numero(*a, "$DIMASZ"), 30);
    EXPECT_EQ(Numero(*a, "$DIMTBST"), 1);
    // The common style sets $DIMTIH to 0 and $DIMTIX to 1; kind 1 turns both round, so its values
    // must win over the common ones.
    EXPECT_EQ(Numero(*a, "$DIMTIH"), 1) << "arrow kind 1 overrides the style";
    EXPECT_EQ(Numero(*a, "$DIMTIX"), 0);
    EXPECT_EQ(Numero(*a, "$DIMBLK1"), 11);
    EXPECT_EQ(Testo(*a, "$DIMVALUE"), QStringLiteral("3"));
    EXPECT_EQ(Testo(*a, "Info"), QStringLiteral("3"));

    // Kind 2 leaves the common style as it is: $DIMTIX stays 1 and no $DIMBLK1 is added.
    CadGraphic* b =
        f.d.AddQuotaRichiamo(0, 0, 100, 100, QStringLiteral("4"), 20, 2, QStringLiteral("SEZIONI"));
    EXPECT_EQ(b->Layer(), QStringLiteral("SEZIONI"));
    EXPECT_EQ(Numero(*b, "$DIMTBST"), 0);
    EXPECT_EQ(Numero(*b, "$DIMTIX"), 1) << "the common style's";
    EXPECT_FALSE(b->HasProperty(QStringLiteral("$DIMBLK1")));
    // Nothing has been reported so far, which ties the single message expected further down to the
    // layer "MANCA".
    EXPECT_TRUE(rec->texts().isEmpty());

    // A named layer that does not exist is not fatal: the leader is kept on layer "0" and one
    // message names the missing layer.
    CadGraphic* c = f.d.AddQuotaRichiamo(0, 0, 100, 100, QStringLiteral("5"), 20, 0, QStringLiteral("MANCA"));
    ASSERT_TRUE(c) << "the leader stays";
    EXPECT_EQ(c->Layer(), QStringLiteral("0"));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Problema con layer MANCA")});

    // No layer given on a drawing that has layers but no "quote": the lookup
    // fails as a server call, not as the guarded layer assignment.
    CadDoc* altro = f.d.m_pDocs->Add(QStringLiteral("senza quote"));
    // Graphics and layers are switched together, so that new dimensions and the layer lookup refer
    // to the same drawing.
    f.d.m_pGraphics = &altro->Graphics();
    f.d.m_pLayers = &altro->Layers();
    // The drawing must have some layer, or the exception below would not show that it is the
    // missing "quote" that raises it.
    ASSERT_GT(f.d.m_pLayers->Count(), 0);
    EXPECT_THROW(f.d.AddQuotaRichiamo(0, 0, 100, 100, QStringLiteral("6"), 20, 1, QString()), CadErrore);
    // The count is still the one from "MANCA": a failed default layer reaches the caller as an
    // exception and not as a message.
    EXPECT_EQ(rec->texts().size(), 1) << "no layer message";
}

TEST(DwgQuote, DimensionsGoldenAndTheirDxf) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.altezzaDoc = 60;
    // The order of these five calls matters: the checks on the DXF pick dimensions by index, so
    // quote[2] is the first vertical one, and the golden file follows the same sequence.
    f.d.AddQuotaOrizzontale(0, 0, 2000, 0, 3, -1, QString(), QStringLiteral("L="), QStringLiteral(" mm"));
    f.d.AddQuotaOrizzontale(0, 1000, 2000, 1000, 4, -1, QStringLiteral("PROFILI"));
    f.d.AddQuotaVerticale(2000, 0, 2000, 1000, 2, -1, QString());
    f.d.AddQuotaVerticale(0, 0, 0, 1000, 1, -1, QString());
    f.d.AddQuotaRichiamo(1000, 500, 1300, 1400, QStringLiteral("Sezione 1"), 30, 1,
                         QStringLiteral("SEZIONI"));
    EXPECT_TRUE(zantest::matchesGolden(f.Dump(), QStringLiteral("tests/production/dwg/golden/quote.txt")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quote.dxf"));
    ASSERT_TRUE(f.d.m_pDoc->SaveAs(path));
    zan::test::ConteggioDxf c;
    ASSERT_TRUE(zan::test::LeggiDxf(path, c));
    // Four and not five, because the leader is written as another entity type and is counted
    // through verticiLeader.
    ASSERT_EQ(c.quote.size(), 4u);
    // The measured points are the second and third vertices.
    EXPECT_DOUBLE_EQ(c.quote[0].dpx1, 0);
    // The dimension was asked for at y = 0, and its measured point comes out raised by 100.
    EXPECT_DOUBLE_EQ(c.quote[0].dpy1, 100);
    EXPECT_DOUBLE_EQ(c.quote[0].dpx2, 2000);
    // A vertical dimension is moved sideways instead: asked for at x = 2000, measured at 2050.
    EXPECT_DOUBLE_EQ(c.quote[2].dpx1, 2050);
    EXPECT_DOUBLE_EQ(c.quote[2].dpy2, 1000);
    EXPECT_DOUBLE_EQ(c.quote[2].angle, 90);
    EXPECT_EQ(c.verticiLeader, std::vector<int>{3});
    EXPECT_EQ((c.perTipo[{"SEZIONI", "LEADER"}]), 1);
    // Three of the four linear dimensions were given no layer; the second horizontal one went to
    // "PROFILI".
    EXPECT_EQ((c.perTipo[{"quote", "DIMENSION"}]), 3);
    EXPECT_EQ(zan::test::AuditEzdxf({path}), QString());
}

TEST(DwgQuote, SectionLabelsOncePerSection) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.altezzaDoc = 60;
    f.offerta.AltezzaMacchina = 1500;
    zantest::Fissa* a = f.Sezione(1000);
    zantest::Fissa* b = f.Sezione(600);
    zantest::Fissa* c = f.Sezione(800);
    // The labels are placed from the positions of the sections, so these are worked out once the
    // three sections exist and before anything is drawn.
    f.offerta.UpdatePosizioniSezioni(false);
    a->Numero = 1;
    b->Numero = 2;
    c->Numero = 3;
    c->NomeDisegno = QStringLiteral("VENT");
    // With two modules 7 is no index the drawing could leave behind by itself, so finding it
    // afterwards proves that the value was restored.
    f.offerta.ModuloCorrente = 7;
    // Section b stands in both modules.
    f.offerta.Moduli.resize(2);
    // Listing b in both modules must still give three labels, not four.
    f.offerta.Moduli[0].Sezioni = {a, b};
    f.offerta.Moduli[0].LunghezzaInterna = 1600;
    f.offerta.Moduli[1].Sezioni = {b, c};
    f.offerta.Moduli[1].LunghezzaInterna = 1400;
    f.offerta.Moduli[1].TipoModulo = 1; // its sections keep the labels of the module before
    f.d.DrawEtichetteSezioni(0, 0, 0);
    EXPECT_EQ(f.offerta.ModuloCorrente, 7) << "put back";
    std::vector<QString> testi;
    for (int i = 0; i < f.G().Count(); ++i) {
        const CadGraphic* g = *f.G().Item(i);
        EXPECT_EQ(g->Layer(), QStringLiteral("SEZIONI"));
        testi.push_back(Testo(*g, "$DIMVALUE"));
    }
    EXPECT_EQ(testi,
              (std::vector<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("VENT")}));
    EXPECT_EQ(a->IndiceEtichetta, 1);
    EXPECT_EQ(b->IndiceEtichetta, 2);
    EXPECT_EQ(c->IndiceEtichetta, -1) << "a custom name takes no index";
    EXPECT_EQ(b->NumeroDisegnato, 2);
    // A section given no number of its own is labelled with its position.
    a->Numero = -1;
    // The index left by the first drawing is cleared to -1, the value c still has, so that a and b
    // are labelled afresh.
    a->IndiceEtichetta = b->IndiceEtichetta = -1;
    // Each removal shortens the collection, so the loop takes the first item until none is left
    // instead of counting up.
    while (f.G().Count() > 0)
        (*f.G().Item(0))->Remove();
    f.d.DrawEtichetteSezioni(0, 0, 0);
    ASSERT_GT(f.G().Count(), 0);
    EXPECT_EQ(Testo(**f.G().Item(0), "$DIMVALUE"), QString::number(a->Posizione));
    // Without this the check above would also pass if the label simply printed the -1 stored in
    // Numero.
    EXPECT_NE(a->Posizione, -1);
    // The number is given back before the last drawing because the golden dump at the end expects
    // a labelled "1" again.
    a->Numero = 1;
    a->IndiceEtichetta = b->IndiceEtichetta = -1;
    while (f.G().Count() > 0)
        (*f.G().Item(0))->Remove();
    f.d.DrawEtichetteSezioni(0, 0, 0);
    // Labels above the unit: no return line. The first at the middle of section a.
    const CadGraphic* primo = *f.G().Item(0);
    EXPECT_DOUBLE_EQ(primo->Vertices()[2].x, 40 + 500);
    // The terms are the unit's height, 130 up to the text, 100 more for the visible panel layer,
    // and the 75 that Etichette below takes off again: 1805 in all.
    EXPECT_DOUBLE_EQ(primo->Vertices()[0].y, 1500 + 130 + 100 + 75) << "QUOTEPANNELLI is visible";
    // Section c of the second module: after the first module and its two profiles.
    EXPECT_DOUBLE_EQ((*f.G().Item(2))->Vertices()[2].x, 40 + 1600 + 80 + 600 + 400);
    EXPECT_TRUE(
        zantest::matchesGolden(f.Dump(), QStringLiteral("tests/production/dwg/golden/etichette.txt")));
}

namespace {

// A section that supplies further labels: the first moved 100 to the right
// with its own text and placed, the second not placed.
class ConEtichetteExtra : public zantest::Fissa {
public:
    using Fissa::Fissa;
    // The caller asks repeatedly until it gets false. The first call moves and names a label and
    // sets piazza; the second returns true but leaves piazza alone, so the caller must pass it in
    // as false for the label to be skipped; the third ends the asking.
    bool HasDisegnoSpeciale(infoPannelliSezione*, double& ax, double&, double& tx, double&, QString& text,
                            bool& piazza, int conta) override {
        conteggi.push_back(conta);
        if (conteggi.size() > 2) return false;
        if (conteggi.size() == 1) {
            ax += 100;
            tx += 100;
            text = QStringLiteral("extra");
            piazza = true;
        }
        return true;
    }
    // One entry for each call, which also makes its size the call counter that HasDisegnoSpeciale
    // branches on.
    std::vector<int> conteggi;
};

// A leader of the labels: its text, arrow point and text height, as asked for.
struct Etichetta {
    QString testo;
    double ax, ay, ty;
    // Coordinates are compared exactly, without tolerance, so the expected values have to be sums
    // that a double holds exactly.
    bool operator==(const Etichetta&) const = default;
};

// GoogleTest finds this by the type's namespace and prints readable labels when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Etichetta& e) {
    return os << e.testo.toStdString() << " (" << e.ax << ", " << e.ay << ") text y " << e.ty;
}

// Reads each graphic as a leader, with the text at vertex 0 and the arrow at vertex 2, and takes
// the 75 off both heights: a text vertex at 1705 is returned as 1630. Anything with fewer than
// three vertices would break it.
std::vector<Etichetta> Etichette(Disegno& f) {
    std::vector<Etichetta> r;
    for (int i = 0; i < f.G().Count(); ++i) {
        const CadGraphic* g = *f.G().Item(i);
        const auto& v = g->Vertices();
        r.push_back({Testo(*g, "$DIMVALUE"), v[2].x, v[2].y - 75, v[0].y - 75});
    }
    return r;
}

} // namespace

// p = 40, the unit 1500 high, "QUOTEPANNELLI" hidden: above the unit the text
// stands at 1630, the arrow at 1500 on the ordinary path and at 1390 on the
// upper one; below it the arrow at -70 and the text at -300.
TEST(DwgQuote, SectionLabelPathsAndPlaces) {
    struct Caso {
        const char* nome;
        // Builds the sections and modules of a case on a fresh fixture. The lambdas capture the
        // two helpers below by reference, so they must run while this test is still in scope.
        std::function<void(Disegno&, std::vector<zantest::Fissa*>&)> prepara;
        double startX, returnX, stackOffset;
        std::vector<Etichetta> attese;
    };
    // Sections of these lengths numbered 1, 2, ..., and modules of them.
    auto sezioni = [](Disegno& f, std::vector<zantest::Fissa*>& s, std::initializer_list<int> lunghezze) {
        for (int l : lunghezze) {
            s.push_back(f.Sezione(l));
            // The section is already in the list here, so the size gives numbers from 1.
            s.back()->Numero = int(s.size());
        }
        f.offerta.UpdatePosizioniSezioni(false);
    };
    // The reference returned points into Moduli. Callers set their flags through it at once,
    // before adding another module, as growth may move the elements.
    auto modulo = [](Disegno& f, std::vector<CBaseSect*> ss, double l) -> infoPannelliSezione& {
        infoPannelliSezione& m = f.offerta.Moduli.emplace_back();
        m.Sezioni = std::move(ss);
        m.LunghezzaInterna = l;
        return m;
    };
    const Caso casi[] = {
        {"a return line: below the unit",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000, 600});
             f.offerta.PosRipresa = 1;
             modulo(f, {s[0], s[1]}, 1600);
         },
         0,
         0,
         0,
         {{"1", 540, -70, -300}, {"2", 40 + 1000 + 300, -70, -300}}},
        {"an upper-level section: the upper path along the lower line",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000, 600});
             // The flag on the section alone drops its arrow from 1500 to 1390; its x and text
             // height stay those of the ordinary path.
             s[1]->OnTop = 1;
             modulo(f, {s[0], s[1]}, 1600);
         },
         0,
         0,
         0,
         {{"1", 540, 1500, 1630}, {"2", 1340, 1390, 1630}}},
        {"stacked: the upper deck counted back from the return-line start and raised, the lower deck below",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000, 400, 600});
             f.offerta.Verticale = 1;
             f.offerta.PosRipresa = 2;
             // Both upper modules count back from 5000: the first label is at 4500, the second at
             // 5000 - 1080 - 200 = 3720, where 1080 is the first module with its two profiles. The
             // offset of 300 lifts the arrow from 1390 to 1690 and the text from 1630 to 1930.
             for (int i : {0, 1}) {
                 infoPannelliSezione& m = modulo(f, {s[size_t(i)]}, i == 0 ? 1000 : 400);
                 m.OnTopModulo = m.LatoRipresa = 1;
             }
             // The lower deck starts from startX without the profile of 40, so its label is at 100
             // + 300 = 400, and the offset of 300 does not touch its heights.
             modulo(f, {s[2]}, 600).ConSezioneRipresa = 1;
         },
         100,
         5000,
         300,
         {{"1", 5000 - 500, 1690, 1930},
          {"2", 5000 - (1000 + 80) - 200, 1690, 1930},
          {"3", 100 + 300, -70, -300}}},
        {"side by side: up to one past the continuation on the lower line, after it counted back",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000, 600, 800});
             f.offerta.PosSovrapposta = 0;
             modulo(f, {s[0], s[1]}, 1600);
             // Counted back from 6000 by half of its 800, the label stands at 5600 with the arrow
             // on the upper path.
             modulo(f, {s[2]}, 800).LatoRipresa = 1;
         },
         0,
         6000,
         0,
         {{"1", 540, 1500, 1630}, {"2", 1340, 1500, 1630}, {"3", 6000 - 400, 1390, 1630}}},
        {"a module of kind 2 carries no labels and moves both lines on",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000, 600});
             // The module's section 1 gets no label, but its 1000 plus two profiles of 40 still
             // push the next module to 1120, so label 2 is at 1420.
             modulo(f, {s[0]}, 1000).TipoModulo = 2;
             modulo(f, {s[1]}, 600);
         },
         0,
         0,
         0,
         {{"2", 40 + 1080 + 300, 1500, 1630}}},
        {"a section of no length has no label, a mixing box of no length has one at its start",
         [&](Disegno& f, auto& s) {
             // The plain section of length 0 is number 2, which is missing from the expected
             // labels; the mixing box, equally without length, is kept as number 3 at 1040.
             sezioni(f, s, {1000, 0});
             s.push_back(new zantest::Fissa(SezCameraMiscela, 0));
             s.back()->Numero = 3;
             f.offerta.InsertSezione(2, s.back());
             modulo(f, {s[0], s[1], s[2]}, 1000);
         },
         0,
         0,
         0,
         {{"1", 540, 1500, 1630}, {"3", 40 + 1000, 1500, 1630}}},
        {"a mixing box over the length limit is labelled at 2p plus its module's length",
         [&](Disegno& f, auto& s) {
             sezioni(f, s, {1000});
             s.push_back(new zantest::Fissa(SezCameraMiscela3, 800));
             s.back()->Numero = 2;
             f.offerta.InsertSezione(1, s.back());
             f.offerta.UpdatePosizioniSezioni(false);
             // The box of 800 exceeds this limit of 500. Its label is not at its middle, 1440, but
             // at its start, 1040, plus 80 and the module's 1800, which makes 2920.
             f.offerta.LunghezzaLimiteMiscela = 500;
             modulo(f, {s[0], s[1]}, 1800);
         },
         0,
         0,
         0,
         {{"1", 540, -70, -300}, {"2", 40 + 1000 + 80 + 1800, -70, -300}}},
    };
    for (const Caso& c : casi) {
        // Every case gets its own fixture, so no label index, layer state or module passes from
        // one case to the next.
        Disegno f(QStringLiteral("25.0"), kLayers);
        f.offerta.AltezzaMacchina = 1500;
        (*f.d.m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(false);
        std::vector<zantest::Fissa*> s;
        c.prepara(f, s);
        f.d.DrawEtichetteSezioni(c.startX, c.returnX, c.stackOffset);
        EXPECT_EQ(Etichette(f), c.attese) << c.nome;
    }
}

TEST(DwgQuote, FurtherLabelsASectionSupplies) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.offerta.AltezzaMacchina = 1500;
    auto s = std::make_unique<ConEtichetteExtra>(SezPlenum, 1000);
    // The plain pointer is taken before the section is moved into the offer, because s is empty
    // afterwards and the checks still need the object.
    ConEtichetteExtra* a = s.get();
    a->Numero = 7;
    f.offerta.InsertSezione(0, std::move(s));
    f.offerta.Moduli.emplace_back().Sezioni = {a};
    f.offerta.Moduli[0].LunghezzaInterna = 1000;
    f.d.DrawEtichetteSezioni(0, 0, 0);
    // The panel layer is left visible here, so the text stands at 1730 and not 1630. The extra
    // label is the ordinary one at 540 moved by 100.
    EXPECT_EQ(Etichette(f), (std::vector<Etichetta>{{"7", 540, 1500, 1730}, {"extra", 640, 1500, 1730}}));
    // The second call sees 1 because one extra label was placed, and the third sees 1 again
    // because the second was not.
    EXPECT_EQ(a->conteggi, (std::vector<int>{0, 1, 1})) << "the count of extra labels placed so far";
    // The extra text does not disturb the number recorded for the section.
    EXPECT_EQ(a->NumeroDisegnato, 7);
}
