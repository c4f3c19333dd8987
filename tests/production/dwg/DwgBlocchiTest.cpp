// Library blocks of the production drawing: the definitions copied from a
// library drawing (filtering, arc angles, layers), the block table, the
// insertions with their anchors and record placement, the base-frame ends,
// and the shipped templates and libraries.
#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/cad/CadDxfRead.h"
#include "platform/cad/CadNative.h"
#include "platform/db/Recordset.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/TraceLog.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgDump.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The fixture opens this name under the drawing folder in memory; no such file needs to exist on
// disk.
const QString kLib = QStringLiteral("Lib.dwg");

// A drawing on an in-memory server whose drawing folder is /prog/dwg/, with
// the block table given by `tabella` and an in-memory library "Lib.dwg".
class BlocchiLibreria : public ::testing::Test {
protected:
    // Builds the drawing by hand in the order the pointers depend on each other: application, its
    // drawings, the document, then that document's graphics and layers. A derived fixture that
    // wants another program folder must set `cartella` before calling this, because the context
    // takes the value here.
    void SetUp() override {
        ContestoDisegno ctx;
        ctx.offerta = [this] { return &offerta; };
        ctx.cartellaProgramma = cartella;
        ctx.trovaBlocco = [this](const QString& b) -> std::optional<ContestoDisegno::RigaBlocco> {
            // Counts the lookups, so that a test can tell whether an insertion consulted the block
            // table or went by the file its caller gave.
            ++ricerche;
            const auto it = tabella.find(b);
            if (it == tabella.end()) return std::nullopt;
            return it->second;
        };
        d = std::make_unique<CDisegnoProduzione>(std::move(ctx));
        d->m_pApp = std::make_unique<CadApplication>();
        d->m_pDocs = &d->m_pApp->Drawings();
        d->m_pDoc = d->m_pDocs->Add(QStringLiteral("corrente"));
        d->m_pGraphics = &d->m_pDoc->Graphics();
        d->m_pLayers = &d->m_pDoc->Layers();
        // Only these layers are added, so a test that names another one gets the failure of a
        // layer the drawing lacks.
        for (const char* l : {"int", "Struttura", "OMEGA"})
            d->m_pLayers->Add(QLatin1String(l));
        // Messages go to the trace instead of the notifier in test mode. With the log on from the
        // start, a test can also prove that nothing was traced.
        EnableTraceLog();
    }
    void TearDown() override { DisableTraceLog(); }

    // The library drawing, open under its path in the drawing folder.
    CadDoc* Libreria() {
        // Added to the same server under the very path the tests pass to GetBloccoDaLibreria, so
        // the library is found as an open drawing. It is made on first use: a test that never asks
        // for it keeps a document count of 1.
        if (!lib) lib = d->m_pDocs->Add(d->CartellaDwg() + kLib);
        return lib;
    }
    // A library block drawn from (x0, y0) to (x1, y1) as an outline, base point (0, 0).
    CadBlockDef* Blocco(const QString& nome, QRectF r, const QString& layer = QStringLiteral("0")) {
        // The base point stays at (0, 0) whatever the rectangle is, so a rectangle starting at
        // (10, 5) gives a block drawn away from its base point. The layer has to be in the library
        // before SetLayer names it, or the call fails.
        CadBlockDef* b = *Libreria()->Blocks().AddEmpty(nome, {0, 0});
        Libreria()->Layers().Add(layer);
        EXPECT_TRUE(b->Graphics().AddRectangle(r.topLeft(), r.bottomRight())->SetLayer(layer));
        return b;
    }
    QStringList Messaggi() { return notifier->texts(); }
    // A null graphic gives an empty rectangle, so a failed insertion shows up as a wrong size and
    // not as a crash.
    QRectF Estensione(CadGraphic* g) { return g ? *g->Extents() : QRectF(); }

    // Read once by SetUp. A test that changes it later must also change the context of `d`, which
    // holds its own value.
    QString cartella = QStringLiteral("/prog");
    COffer offerta;
    std::map<QString, ContestoDisegno::RigaBlocco> tabella;
    int ricerche = 0;
    ScopedRecordingNotifier notifier;
    // Declared after the offer, the table and the notifier, and therefore destroyed before them:
    // the functions in its context reach the offer and the table through `this`.
    std::unique_ptr<CDisegnoProduzione> d;
    CadDoc* lib = nullptr;
};

// An arc of radius 10 about the origin (its angles to be set).
CadGraphic* NuovoArco(CadGraphics& gs) {
    CadGraphic* g = CadNative::Make(gs, CadGraphicKind::Arc);
    g->AddVertex(0, 0, 0);
    g->radius = 10;
    return g;
}

// Y grows upwards in the drawing while QRectF counts downwards, so top() here is the lower edge of
// the box and bottom() the upper one. The tolerance absorbs the rounding left by quarter turns.
void ExpectRect(QRectF r, QRectF atteso, const std::string& cosa) {
    EXPECT_NEAR(r.left(), atteso.left(), 1e-9) << cosa;
    EXPECT_NEAR(r.top(), atteso.top(), 1e-9) << cosa;
    EXPECT_NEAR(r.width(), atteso.width(), 1e-9) << cosa;
    EXPECT_NEAR(r.height(), atteso.height(), 1e-9) << cosa;
}

} // namespace

TEST(BlocchiRegole, TheArcRuleTakesAStartJustOffZeroAndShortOfTheFinishAsZero) {
    struct Caso {
        double s, f;
        bool azzera;
    };
    // The rows fence in the rule from both sides. The start must differ from 0 and lie strictly
    // within 0.01 of it: 0.0099 passes, 0.01 does not. The finish must be close to the start on
    // either side: 0.009 to 0.0041 is 0.0049 apart and passes, 0.004 to 0.0091 is 0.0051 apart and
    // does not. A real arc such as 0.004 to 1.5 keeps its start.
    const Caso casi[] = {
        {0.004, 0.006, true},  {-0.004, -0.006, true}, {0.004, 1.5, false},
        {0.0, 0.002, false},   {0.01, 0.012, false},   {0.0099, 0.0101, true},
        {-0.01, -0.01, false}, {0.004, 0.0091, false}, {0.009, 0.0041, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CDisegnoProduzione::IsAngoloInizialeDaAzzerare(c.s, c.f), c.azzera) << c.s << " " << c.f;
}

TEST(BlocchiRegole, ADrawingPathIsTheFileOrTheDxfBesideADwgName) {
    QTemporaryDir dir;
    const auto tocca = [&](const char* nome) {
        QFile f(dir.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // Between them the files cover a .dxf alone, a .dwg alone, both side by side, and a name in
    // capitals.
    tocca("a.dxf");
    tocca("b.dwg");
    tocca("c.dwg");
    tocca("c.dxf");
    tocca("D.dxf");
    // The file asked for wins when it exists, so c.dwg is not replaced by c.dxf. Only a .dwg name
    // falls back to the .dxf beside it, and the extension is matched in either case: D.DWG gives
    // D.dxf. A name with neither file gives an empty string, which callers must test for.
    const std::pair<const char*, const char*> casi[] = {
        {"a.dxf", "a.dxf"}, {"a.dwg", "a.dxf"}, {"b.dwg", "b.dwg"}, {"c.dwg", "c.dwg"},
        {"D.DWG", "D.dxf"}, {"e.dwg", ""},      {"e.dxf", ""},
    };
    for (const auto& [chiesto, atteso] : casi)
        EXPECT_EQ(CDisegnoProduzione::FileDisegnoEsistente(dir.filePath(QLatin1String(chiesto))),
                  *atteso ? dir.filePath(QLatin1String(atteso)) : QString())
            << chiesto;
    // An empty path gives an empty result too and must not be completed to some file name.
    EXPECT_EQ(CDisegnoProduzione::FileDisegnoEsistente(QString()), QString());
}

TEST_F(BlocchiLibreria, GraphicsOfABlockNamedA01LeaveOutPolylinesSplinesInsertionsAndShortLines) {
    CadDoc* doc = Libreria();
    CadGraphics& gs = doc->Graphics();
    // Defined before the cases are built, because the result of inserting it is dereferenced there
    // without a check.
    Blocco(QStringLiteral("Interno"), QRectF(0, 0, 10, 10));
    // A spline and an elliptical arc are kinds this server does not make:
    // named through the property the rule reads.
    CadGraphic* spline = gs.AddLine(0, 0, 50, 0);
    spline->SetProperty(QStringLiteral("M_ObjectType"), QStringLiteral("Spline"));
    struct Caso {
        const char* cosa;
        CadGraphic* g;
        bool inA01, altrove;
    };
    // The line to (6, 8) is 10 long, since 36 + 64 = 100. It is kept while 9.99 is dropped, so the
    // limit of 10 is included and the true length counts, not the extent along X.
    const Caso casi[] = {
        {"line 9.99", gs.AddLine(0, 0, 9.99, 0), false, true},
        {"line 10", gs.AddLine(0, 0, 6, 8), true, true},
        {"polyline", gs.AddRectangle({0, 0}, {20, 20}), false, true},
        {"insertion", *gs.InsertBlock(QStringLiteral("Interno"), 0, 0, 0), false, true},
        {"spline", spline, false, true},
        {"circle", gs.AddCircle({0, 0}, {5, 0}), true, true},
        {"text", gs.AddText(QStringLiteral("T"), {0, 0}, 5), true, true},
    };
    for (const Caso& c : casi) {
        // A01 sits in the middle of this name: the filter looks for it anywhere in the block name
        // and not just at the end.
        EXPECT_EQ(d->IsGraficaCopiabile(c.g, QStringLiteral("TELAIOA01X")), c.inA01) << c.cosa;
        EXPECT_EQ(d->IsGraficaCopiabile(c.g, QStringLiteral("TELAIO")), c.altrove) << c.cosa;
    }
    // Arcs are kept under either name, their start angle set to 0 by the rule.
    struct Arco {
        const char *tipo, *blocco;
        double s, f, dopo;
    };
    // The copy test also changes the graphic it is given: an arc that meets the angle rule leaves
    // it with start angle 0. Row one goes from 0.004 to 0, while row three, with its finish at
    // 1.5, keeps 0.004. The block name makes no difference to this.
    const Arco archi[] = {
        {"Arc", "XA01", 0.004, 0.006, 0.0},
        {"Arc", "X", 0.004, 0.006, 0.0},
        {"Arc", "X", 0.004, 1.5, 0.004},
        {"Arc", "XA01", 0.0, 0.003, 0.0},
        {"Elliptical arc", "X", 0.005, 0.007, 0.0},
        {"Elliptical arc", "XA01", 0.01, 0.012, 0.01},
    };
    for (const Arco& a : archi) {
        // A new arc for each row, since the call may have overwritten the angle of the previous
        // one.
        CadGraphic* g = NuovoArco(gs);
        g->SetProperty(QStringLiteral("M_StartAngle"), a.s);
        g->SetProperty(QStringLiteral("M_FinishAngle"), a.f);
        if (QLatin1String(a.tipo) != QLatin1String("Arc"))
            g->SetProperty(QStringLiteral("M_ObjectType"), QString::fromLatin1(a.tipo));
        EXPECT_TRUE(d->IsGraficaCopiabile(g, QLatin1String(a.blocco))) << a.tipo << a.s;
        EXPECT_DOUBLE_EQ(std::get<double>(*g->Property(QStringLiteral("M_StartAngle"))), a.dopo)
            << a.tipo << " " << a.blocco << " " << a.s;
    }
}

TEST_F(BlocchiLibreria, ABlockAlreadyInTheDrawingIsTakenWithoutOpeningTheLibrary) {
    CadGraphic* g = *d->m_pGraphics->Add();
    // The graphic is only the container from which the definition is made. It is removed at once,
    // and the block stays in the drawing's table without it.
    g->Graphics().AddLine(0, 0, 10, 0);
    CadBlockDef* presente = *d->m_pDoc->Blocks().Add(QStringLiteral("B"), g, {0, 0});
    g->Remove();
    // The library path names no file: opening it would be told.
    EXPECT_EQ(d->GetBloccoDaLibreria(QStringLiteral("b"), QStringLiteral("/nessuna/Lib.dwg")), presente);
    EXPECT_EQ(d->m_pDocs->Count(), 1);
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_TRUE(TraceLogTexts().isEmpty());
}

TEST_F(BlocchiLibreria, ACopiedBlockBringsItsLayersOnceWithTheirSettings) {
    CadDoc* l = Libreria();
    // Starts at 0, so the 1 read at the end can only have been set by the copy. The value keeps
    // its 16-bit type as well, which the test checks before reading it.
    ASSERT_TRUE(l->SetProperty(QStringLiteral("TileMode"), std::int16_t(0)));
    CadLayer* telaio = l->Layers().Add(QStringLiteral("Telaio"), QStringLiteral("s"));
    telaio->colour = 3;
    telaio->SetVisible(false);
    l->Layers().Add(QStringLiteral("Dettaglio"))->colour = 5;
    l->Layers().Add(QStringLiteral("int"));
    // The name contains A01, so the filter applies: of the six graphics the line of length 5 is
    // dropped and five are copied. The base point is not the origin, to show that it is carried
    // over.
    CadBlockDef* b = *l->Blocks().AddEmpty(QStringLiteral("TELAIOA01"), {5, 7});
    CadGraphics& gs = b->Graphics();
    gs.AddLine(0, 0, 100, 0)->SetLayer(QStringLiteral("Telaio"));
    // The same layer in capitals. It must not lead to a second layer in the drawing, and the
    // copied line reads back as "Telaio".
    gs.AddLine(0, 0, 0, 100)->SetLayer(QStringLiteral("TELAIO"));
    gs.AddLine(0, 0, 5, 0)->SetLayer(QStringLiteral("Dettaglio")); // too short: its layer is not made
    gs.AddCircle({0, 0}, {20, 0})->SetLayer(QStringLiteral("Telaio"));
    gs.AddLine(0, 0, 50, 50); // on "0"
    gs.AddLine(0, 0, 0, 50)->SetLayer(QStringLiteral("int"));
    // Taken from the current drawing, not the library, after the fixture has added its own layers.
    // Of the layers the copied graphics use, "Telaio" is the only one it lacks.
    const int layersPrima = d->m_pLayers->Count();

    CadBlockDef* copia = d->GetBloccoDaLibreria(QStringLiteral("TELAIOA01"), d->CartellaDwg() + kLib);
    ASSERT_NE(copia, nullptr) << Messaggi().join(';').toStdString();
    EXPECT_NE(copia, b);
    EXPECT_EQ(copia->BasePoint(), QPointF(5, 7));
    EXPECT_EQ(d->m_pLayers->Count(), layersPrima + 1) << "Telaio once; int is there; Dettaglio not needed";
    CadLayer* nuovo = *d->m_pLayers->Item(QStringLiteral("TELAIO"));
    EXPECT_EQ(nuovo->Name(), QStringLiteral("Telaio"));
    EXPECT_EQ(nuovo->colour, 3);
    EXPECT_FALSE(nuovo->Visible());
    EXPECT_EQ(nuovo->settings, QStringLiteral("s"));
    QStringList strati;
    for (const auto& g : copia->Graphics().items())
        strati << g->Layer();
    // The order of the copy follows the order in the library block, with the dropped line simply
    // left out between the second and the circle.
    EXPECT_EQ(strati, (QStringList{"Telaio", "Telaio", "Telaio", "0", "int"}));
    EXPECT_EQ(gs.Count(), 6) << "the library keeps its block as it was";
    EXPECT_EQ(d->m_pGraphics->Count(), 0) << "the container is gone";
    const CadValue tile = *l->Property(QStringLiteral("TileMode"));
    ASSERT_TRUE(std::holds_alternative<std::int16_t>(tile));
    EXPECT_EQ(std::get<std::int16_t>(tile), 1);
    // Asked again: the drawing's own.
    EXPECT_EQ(d->GetBloccoDaLibreria(QStringLiteral("TELAIOA01"), d->CartellaDwg() + kLib), copia);
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(BlocchiLibreria, ABlockNamedWithoutA01KeepsWhatTheA01FilterDrops) {
    Blocco(QStringLiteral("Interno"), QRectF(0, 0, 10, 10));
    // Both blocks get the same four graphics and differ only in name. With A01 the line of 5, the
    // rectangle and the insertion fall away and the line of 50 remains, hence 1 against 4.
    for (const char* nome : {"PEZZOA01", "PEZZO"}) {
        CadBlockDef* b = *Libreria()->Blocks().AddEmpty(QLatin1String(nome), {0, 0});
        b->Graphics().AddLine(0, 0, 5, 0);
        b->Graphics().AddLine(0, 0, 50, 0);
        b->Graphics().AddRectangle({0, 0}, {30, 30});
        ASSERT_TRUE(b->Graphics().InsertBlock(QStringLiteral("Interno"), 0, 0, 0));
    }
    CadBlockDef* filtrato = d->GetBloccoDaLibreria(QStringLiteral("PEZZOA01"), d->CartellaDwg() + kLib);
    CadBlockDef* intero = d->GetBloccoDaLibreria(QStringLiteral("PEZZO"), d->CartellaDwg() + kLib);
    ASSERT_TRUE(filtrato && intero);
    EXPECT_EQ(filtrato->Graphics().Count(), 1);
    EXPECT_EQ(intero->Graphics().Count(), 4);
}

TEST_F(BlocchiLibreria, ACopiedBlockBringsTheBlocksItInsertsFromItsLibrary) {
    // PEZZO inserts DADO (on a layer of its own), which inserts VITE; PEZZOA01
    // drops its insertions; ANELLO1 and ANELLO2 insert each other.
    CadDoc* l = Libreria();
    l->Layers().Add(QStringLiteral("Dettaglio"))->colour = 4;
    CadBlockDef* vite = *l->Blocks().AddEmpty(QStringLiteral("VITE"), {0, 0});
    vite->Graphics().AddLine(0, 0, 0, 30);
    CadBlockDef* dado = *l->Blocks().AddEmpty(QStringLiteral("DADO"), {0, 0});
    dado->Graphics().AddRectangle({0, 0}, {20, 20})->SetLayer(QStringLiteral("Dettaglio"));
    // VITE hangs at (10, 20) inside DADO, so a copy that follows insertions one level deep would
    // miss it.
    ASSERT_TRUE(dado->Graphics().InsertBlock(QStringLiteral("VITE"), 10, 20, 0));
    for (const char* nome : {"PEZZO", "PEZZOA01"}) {
        CadBlockDef* b = *l->Blocks().AddEmpty(QLatin1String(nome), {0, 0});
        b->Graphics().AddLine(0, 0, 100, 0);
        ASSERT_TRUE(b->Graphics().InsertBlock(QStringLiteral("DADO"), 200, 0, 0));
    }
    // Both definitions are made before either is filled, since a block has to exist before it can
    // be inserted.
    CadBlockDef* a1 = *l->Blocks().AddEmpty(QStringLiteral("ANELLO1"), {0, 0});
    CadBlockDef* a2 = *l->Blocks().AddEmpty(QStringLiteral("ANELLO2"), {0, 0});
    a1->Graphics().AddLine(0, 0, 50, 0);
    a2->Graphics().AddLine(0, 0, 0, 50);
    ASSERT_TRUE(a1->Graphics().InsertBlock(QStringLiteral("ANELLO2"), 100, 0, 0));
    ASSERT_TRUE(a2->Graphics().InsertBlock(QStringLiteral("ANELLO1"), 0, 100, 0));

    const QString path = d->CartellaDwg() + kLib;
    // The A01 block has to be copied first. After PEZZO, DADO would already be in the drawing and
    // its absence could no longer be checked.
    ASSERT_NE(d->GetBloccoDaLibreria(QStringLiteral("PEZZOA01"), path), nullptr);
    EXPECT_FALSE(d->m_pDoc->Blocks().Item(QStringLiteral("DADO"))) << "an A01 block inserts nothing";
    ASSERT_NE(d->GetBloccoDaLibreria(QStringLiteral("PEZZO"), path), nullptr);
    for (const char* nome : {"DADO", "VITE"})
        EXPECT_TRUE(d->m_pDoc->Blocks().Item(QLatin1String(nome))) << nome;
    ASSERT_TRUE(d->m_pLayers->Item(QStringLiteral("Dettaglio")));
    EXPECT_EQ((*d->m_pLayers->Item(QStringLiteral("Dettaglio")))->colour, 4);
    CadGraphic* pezzo = *d->m_pGraphics->InsertBlock(QStringLiteral("PEZZO"), 0, 0, 0);
    // Width: DADO stands at x 200 and is 20 wide, giving 220 against the line's 100. Height: VITE
    // starts at y 20 inside DADO and is 30 long, giving 50. Losing either nested block would
    // shrink the box.
    ExpectRect(Estensione(pezzo), QRectF(0, 0, 220, 50), "the nested blocks measured");
    // The two blocks insert each other, so the copy must notice a block it is already bringing in,
    // or it would never end. Asking for the first has to bring the second too.
    ASSERT_NE(d->GetBloccoDaLibreria(QStringLiteral("ANELLO1"), path), nullptr);
    EXPECT_TRUE(d->m_pDoc->Blocks().Item(QStringLiteral("ANELLO2")));
    d->m_pGraphics->InsertBlock(QStringLiteral("ANELLO1"), 0, 500, 0);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(';').toStdString();
    // The two insertions made here, PEZZO and ANELLO1, and nothing from the copying itself.
    EXPECT_EQ(d->m_pGraphics->Count(), 2) << "no container left behind";
    // Another CAD program reads every insertion's block.
    QTemporaryDir dir;
    const auto salvato = d->m_pDoc->SaveAs(dir.filePath(QStringLiteral("annidati.dxf")));
    ASSERT_TRUE(salvato) << salvato.error().toStdString();
    // The audit returns its findings as text, so an empty string means that the saved file passed.
    EXPECT_EQ(zan::test::AuditEzdxf({*salvato}), QString());
}

TEST_F(BlocchiLibreria, ALibraryThatIsMissingUnreadableOrLacksTheBlockGivesNone) {
    QTemporaryDir dir;
    cartella = dir.path();
    // Changing the fixture's own folder does not reach the context, so both are set. This has to
    // come before Blocco below, which opens the library under the folder that holds at that
    // moment.
    d->Contesto().cartellaProgramma = dir.path();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dwg")));
    // A file that exists but cannot be read, with a coordinate that is no number. It is asked for
    // as Rotta.dwg, so the fallback to the .dxf beside it is passed through on the way to the
    // error.
    zantest::writeAll(dir.filePath(QStringLiteral("dwg/Rotta.dxf")),
                      "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnan\n");
    Blocco(QStringLiteral("B"), QRectF(0, 0, 10, 10));
    CadDoc* vuota = d->m_pDocs->Add(d->CartellaDwg() + QStringLiteral("Vuota.dwg"));
    struct Caso {
        const char *file, *blocco;
        bool detto; // a text shown (or traced)
        const char* testo;
    };
    // Every case returns null, but only trouble with the file itself is told. A library that opens
    // and just lacks the block stays silent, and it is left to the caller to report it.
    const Caso casi[] = {
        {"Manca.dwg", "B", true, "Impossibile trovare il file di origine dei blocchi"},
        {"Rotta.dwg", "B", true, "cannot be read"},
        {"Vuota.dwg", "B", false, ""},
        {"Lib.dwg", "NESSUNO", false, ""},
    };
    // Shown; traced in the offer's test mode; traced with the profile's test switch.
    Profile profilo(dir.filePath(QStringLiteral("zan.ini")));
    ASSERT_TRUE(profilo.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 1));
    for (const int modo : {0, 1, 2}) {
        const bool prova = modo != 0;
        offerta.TestMode = modo == 1;
        // The switch is already written in the profile, so the profile is handed over in mode 2
        // only. Otherwise mode 0 would trace as well, and mode 1 would not show that the offer's
        // own flag is enough.
        d->Contesto().profile = modo == 2 ? &profilo : nullptr;
        for (const Caso& c : casi) {
            notifier->clear();
            // The trace keeps growing through the test while the notifier is cleared for each
            // case, so new trace texts are counted from this mark.
            const int prima = int(TraceLogTexts().size());
            EXPECT_EQ(
                d->GetBloccoDaLibreria(QLatin1String(c.blocco), d->CartellaDwg() + QLatin1String(c.file)),
                nullptr)
                << c.file;
            const QStringList detti = prova ? TraceLogTexts().mid(prima) : Messaggi();
            // The channel not in use must stay silent: a message appears in one place, never in
            // both.
            EXPECT_EQ(prova ? Messaggi().size() : TraceLogTexts().size() - prima, 0) << c.file;
            ASSERT_EQ(detti.size(), c.detto ? 1 : 0) << c.file << " " << detti.join(';').toStdString();
            if (c.detto) {
                EXPECT_TRUE(detti[0].contains(QLatin1String(c.testo))) << detti[0].toStdString();
            }
            EXPECT_EQ(d->m_pGraphics->Count(), 0) << "no container left behind: " << c.file;
        }
    }
    EXPECT_EQ(vuota->Blocks().Count(), 0);
}

TEST_F(BlocchiLibreria, TheBlockTableGivesFileAndLayerUnlessTheCallerGivesTheFile) {
    Blocco(QStringLiteral("B"), QRectF(0, 0, 100, 20));
    tabella[QStringLiteral("B")] = {kLib, QStringLiteral("OMEGA")};
    // Filled beforehand to show that a failed lookup empties both strings and leaves no values
    // from an earlier search.
    QString file = QStringLiteral("x"), layer = QStringLiteral("y");
    EXPECT_FALSE(d->FindBlockFile(QStringLiteral("C"), file, layer));
    EXPECT_TRUE(file.isEmpty() && layer.isEmpty());
    ASSERT_TRUE(d->FindBlockFile(QStringLiteral("B"), file, layer));
    EXPECT_EQ(file, kLib);
    EXPECT_EQ(layer, QStringLiteral("OMEGA"));

    // The two direct lookups above were counted too, so the count restarts before the insertions.
    ricerche = 0;
    CDisegnoProduzione::Inserimento ins;
    ins.blocco = QStringLiteral("B");
    ins.x = 300;
    ins.y = 400;
    // Set for both insertions. The first gives no file, so the block table is read and its layer
    // OMEGA replaces this one; the second gives the file and keeps it.
    ins.layer = QStringLiteral("Struttura");
    CadGraphic* dalla = d->InsertBlock(ins);
    ASSERT_NE(dalla, nullptr);
    EXPECT_EQ(dalla->Layer(), QStringLiteral("OMEGA")) << "the table's layer";
    EXPECT_EQ(ricerche, 1);
    ins.file = kLib;
    CadGraphic* data = d->InsertBlock(ins);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Layer(), QStringLiteral("Struttura")) << "the caller's layer";
    EXPECT_EQ(ricerche, 1) << "a given file is not looked up";
    ExpectRect(Estensione(data), QRectF(300, 400, 100, 20), "lower-left corner at the point");
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(BlocchiLibreria, AnInsertionPutsTheLowerLeftCornerOfItsExtentsOnThePoint) {
    // Drawn away from its base point, turned and mirrored: the box lands on the point all the same.
    Blocco(QStringLiteral("B"), QRectF(10, 5, 100, 20));
    struct Caso {
        double sx, sy, rot;
        QSizeF box;
    };
    // The point is (-50, 70) throughout and only the box changes. Scales 2 and 0.5 turn 100 x 20
    // into 200 x 10, a quarter turn swaps the sides, and a mirrored X leaves the size alone. The
    // insertion has to be measured after scaling and turning and then moved, as the block's own
    // offset of (10, 5) ends up elsewhere each time.
    const Caso casi[] = {
        {1, 1, 0, {100, 20}},
        {-1, 1, 0, {100, 20}},
        {2, 0.5, 0, {200, 10}},
        {1, 1, M_PI / 2, {20, 100}},
    };
    for (const Caso& c : casi) {
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = QStringLiteral("B");
        ins.file = kLib;
        ins.x = -50;
        ins.y = 70;
        ins.sx = c.sx;
        ins.sy = c.sy;
        ins.rotazione = c.rot;
        CadGraphic* g = d->InsertBlock(ins);
        ASSERT_NE(g, nullptr);
        // With a file given and no layer named, the insertion stays on layer 0.
        EXPECT_EQ(g->Layer(), QStringLiteral("0"));
        ExpectRect(Estensione(g), QRectF(QPointF(-50, 70), c.box), "scale " + std::to_string(c.sx));
    }
}

TEST_F(BlocchiLibreria, InsertionFailuresAreToldAndLeaveNoGraphic) {
    Blocco(QStringLiteral("B"), QRectF(0, 0, 10, 10));
    // Listed in the table, but its library file does not exist, so the lookup succeeds and the
    // copy fails.
    tabella[QStringLiteral("SENZALIB")] = {QStringLiteral("Altra.dwg"), QString()};
    struct Caso {
        const char *blocco, *file, *layer;
        const char* messaggio;
    };
    // Each row stops one step later than the one before: not in the table, library file not found,
    // block not in the library, layer not in the drawing. In the last row the block itself is
    // good, and still no insertion may remain.
    const Caso casi[] = {
        {"NONELENCATO", "", "", "Blocco NONELENCATO non trovato nell'elenco dei blocchi nel file "},
        {"SENZALIB", "", "", "Errore nell'inserimento del blocco SENZALIB"},
        {"MANCA", "Lib.dwg", "", "Errore nell'inserimento del blocco MANCA"},
        {"B", "Lib.dwg", "NESSUNLAYER", "Errore nell'inserimento del blocco B"},
    };
    for (const Caso& c : casi) {
        notifier->clear();
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = QLatin1String(c.blocco);
        ins.file = QLatin1String(c.file);
        ins.layer = QLatin1String(c.layer);
        EXPECT_EQ(d->InsertBlock(ins), nullptr) << c.blocco;
        // Only the last text is compared, because a missing library file is told on its own before
        // the insertion error. value() returns an empty string when there was no message, so the
        // check fails cleanly instead of reading index -1.
        EXPECT_EQ(Messaggi().value(Messaggi().size() - 1), QLatin1String(c.messaggio)) << c.blocco;
        EXPECT_EQ(d->m_pGraphics->Count(), 0) << c.blocco;
    }
}

TEST_F(BlocchiLibreria, AnAnchoredInsertionMovesByItsAnchorAndTurn) {
    // Drawn from (10, 5) to (110, 25) about its base point; inserted at (1000, 500).
    Blocco(QStringLiteral("OMX"), QRectF(10, 5, 100, 20));
    tabella[QStringLiteral("OMX")] = {kLib, QStringLiteral("OMEGA")};
    // Before the move the box is (1010, 505)-(1110, 525) unturned and
    // (1005, 390)-(1025, 490) turned by -90 degrees; the lower-left corner after it:
    struct Caso {
        int anchor;
        double rot;
        QPointF basso;
    };
    const double giro = -M_PI / 2;
    // All rows but one bring the left edge to x 1000. Anchor 2 turned brings the right edge there,
    // from 1025, which leaves the corner at 980. Anchor 1 also sets the bottom at 500; anchors 3
    // and 4 set the top there, so the corner is 500 - 20 = 480 unturned and 500 - 100 = 400
    // turned. Codes 9 and -1 move the box sideways only.
    const Caso casi[] = {
        {0, 0, {1000, 505}},    {1, 0, {1000, 500}},     {2, 0, {1000, 505}},    {3, 0, {1000, 480}},
        {4, 0, {1000, 480}},    {5, 0, {1000, 530}},     {9, 0, {1000, 505}},    {0, giro, {1000, 380}},
        {1, giro, {1000, 500}}, {2, giro, {980, 390}},   {3, giro, {1000, 400}}, {4, giro, {1000, 400}},
        {5, giro, {1000, 380}}, {-1, giro, {1000, 390}},
    };
    for (const Caso& c : casi) {
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = QStringLiteral("OMX");
        ins.x = 1000;
        ins.y = 500;
        ins.rotazione = c.rot;
        // The block's base point goes to the insertion point first and the box is then shifted by
        // the anchor, unlike InsertBlock, which puts the lower-left corner on the point.
        CadGraphic* g = d->InsertBlockAnchored(ins, c.anchor);
        ASSERT_NE(g, nullptr) << c.anchor;
        const QRectF e = Estensione(g);
        EXPECT_NEAR(e.left(), c.basso.x(), 1e-9) << "anchor " << c.anchor << " rot " << c.rot;
        EXPECT_NEAR(e.top(), c.basso.y(), 1e-9) << "anchor " << c.anchor << " rot " << c.rot;
        EXPECT_EQ(g->Layer(), QStringLiteral("OMEGA"));
    }
    // A table row without a layer: the insertion as it is.
    tabella[QStringLiteral("OMX")].layer.clear();
    CDisegnoProduzione::Inserimento ins;
    ins.blocco = QStringLiteral("OMX");
    ins.x = 1000;
    ins.y = 500;
    // Without the move the base point stays at (1000, 500), so the box keeps the offset it was
    // drawn with and starts at (1010, 505), although anchor 1 was asked for.
    ExpectRect(Estensione(d->InsertBlockAnchored(ins, 1)), QRectF(1010, 505, 100, 20), "not moved");
    EXPECT_TRUE(Messaggi().isEmpty());
    // A layer the drawing lacks: the server's error, then the omega text.
    tabella[QStringLiteral("OMX")].layer = QStringLiteral("NESSUNO");
    // The earlier insertions are still in the drawing, so the failure is measured against this
    // count and not against 0.
    const int prima = d->m_pGraphics->Count();
    EXPECT_EQ(d->InsertBlockAnchored(ins, 1), nullptr);
    const auto m = notifier->messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(
        m[0].text.startsWith(QLatin1String(" Error: 0x80004005 Msg: Graphic.Properties.Layer Description: ")))
        << m[0].text.toStdString();
    EXPECT_EQ(m[0].title, QStringLiteral("Graphic.Properties.Layer"));
    EXPECT_EQ(m[1].text, QStringLiteral("Errore nell'inserimento del blocco OMEGA"));
    EXPECT_EQ(d->m_pGraphics->Count(), prima);
}

TEST_F(BlocchiLibreria, ARecordBlockIsPlacedAgainstTheModuleOrAnEarlierRecord) {
    // A 100 x 20 block drawn from its base point; the module 2000 long and 1000 high.
    Blocco(QStringLiteral("R"), QRectF(0, 0, 100, 20));
    tabella[QStringLiteral("R")] = {kLib, QStringLiteral("OMEGA")};
    infoPannelliSezione modulo;
    modulo.LunghezzaInterna = 2000;
    modulo.AltezzaModulo = 1000;
    // On the module, X is 1000 + 0.5 * 2000 + 10 = 2010: code 1 puts the block's left edge there,
    // 0 its right edge (1910) and 2 its middle (1960). A reference of 2 counts back from the
    // record itself, here to the first one: 300 + 1 * 400 + 10 = 710. Vertical codes 5 and 6 keep
    // the block within the reference, under its top at 1000 + 300 - 20 = 1280 or on its bottom at
    // 1000, without the offset.
    struct Caso {
        const char* cosa;
        double fx, fy;
        short rx, ry;
        int h, v;
        QRectF atteso;
    };
    // Inserted at X 1000, Y 200 with offsets 10 and 5. The two earlier
    // records: two places back (300, 1000) 400 x 300; one back (9000, 9000) 1 x 1.
    const Caso casi[] = {
        {"module, left and bottom", 0.5, 0.25, 0, 0, 1, 4, {2010, 460, 100, 20}},
        {"module, right and top", 0.5, 0.25, 0, 0, 0, 3, {1910, 440, 100, 20}},
        {"module, centred", 0.5, 0.25, 0, 0, 2, 2, {1960, 450, 100, 20}},
        {"fraction 0 centred", 0, 0, 0, 0, 1, 2, {1010, 195, 100, 20}},
        {"fraction 0 on top", 0, 0, 0, 0, 1, 3, {1010, 185, 100, 20}},
        {"two places back, left", 1, 0, 2, 0, 1, 4, {710, 205, 100, 20}},
        {"two places back, right", 1, 0, 2, 0, 0, 4, {610, 205, 100, 20}},
        {"two places back, centred", 0.5, 0, 2, 0, 2, 4, {450, 205, 100, 20}},
        {"reference above", 0, 0.5, 0, 2, 1, 4, {1010, 1360, 100, 20}},
        {"reference centred", 0, 0.5, 0, 2, 1, 2, {1010, 1350, 100, 20}},
        {"reference, top at its middle", 0, 0.5, 0, 2, 1, 3, {1010, 1340, 100, 20}},
        {"on the reference's top", 0, 0, 0, 2, 1, 5, {1010, 1280, 100, 20}},
        {"on the reference's bottom", 0, 0, 0, 2, 1, 6, {1010, 1000, 100, 20}},
        {"vertical reference negative", 0, 0, 0, -1, 1, 4, {1010, 205, 100, 20}},
    };
    for (const Caso& c : casi) {
        // Built anew for each case, because the call writes the position and size it found into
        // the record.
        std::vector<infoDwg> lista(3);
        lista[0].posizioneX = 300;
        lista[0].posizioneY = 1000;
        lista[0].larghezza = 400;
        lista[0].altezza = 300;
        // A decoy far away: a reference counted one place wrong would throw the block out to 9000.
        lista[1].posizioneX = lista[1].posizioneY = 9000;
        lista[1].larghezza = lista[1].altezza = 1;
        // A reference into the list, so the list must not grow while it is in use.
        infoDwg& r = lista[2];
        r.blocco = QStringLiteral("R");
        r.offsetX = 10;
        r.offsetY = 5;
        r.fattoreX = c.fx;
        r.fattoreY = c.fy;
        r.riferimentoX = c.rx;
        r.riferimentoY = c.ry;
        r.allineamentoH = c.h;
        r.allineamentoV = c.v;
        CadGraphic* g = d->InsertRecordBlock(r, 1000, 200, QStringLiteral("Struttura"), modulo, 2, lista);
        ASSERT_NE(g, nullptr) << c.cosa;
        // The caller's layer goes before the OMEGA of the table, although the file does come from
        // the table.
        EXPECT_EQ(g->Layer(), QStringLiteral("Struttura")) << c.cosa;
        ExpectRect(Estensione(g), c.atteso, c.cosa);
        // The stored box must equal the drawn one, as later records in the list are placed against
        // these fields and not against the graphic.
        ExpectRect(QRectF(r.posizioneX, r.posizioneY, r.larghezza, r.altezza), c.atteso,
                   std::string(c.cosa) + " (stored)");
    }
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(BlocchiLibreria, ARecordBlockIsMirroredAndScaledToItsTargetSize) {
    CadBlockDef* b = Blocco(QStringLiteral("R"), QRectF(0, 0, 100, 20));
    // The line lies inside the rectangle, so it leaves the measured 100 x 20 unchanged.
    b->Graphics().AddLine(0, 0, 10, 20); // marks the left end
    tabella[QStringLiteral("R")] = {kLib, QString()};
    infoPannelliSezione modulo;
    // The mirror takes the record's flag with a mirror factor above 0, as the
    // section drawing does: the flag alone marks a record the unit moved.
    struct Caso {
        unsigned char flag;
        double fattore;
        bool specchio;
        double tw, th;
        QRectF atteso;
    };
    // A target size counts only when both sides are given: -1 with 40 leaves 100 x 20, while 200 x
    // 10 scales by 2 and 0.5. Mirroring and scaling work together in the 50 x 40 row. The
    // lower-left corner stays at (0 + 10, 200 + 5) in every row, mirrored or not.
    const Caso casi[] = {
        {0, -1, false, -1, -1, {10, 205, 100, 20}},  {0, -1, false, -1, 40, {10, 205, 100, 20}},
        {0, -1, false, 200, 10, {10, 205, 200, 10}}, {1, 1, true, 50, 40, {10, 205, 50, 40}},
        {1, 1, true, -1, -1, {10, 205, 100, 20}},    {1, -1, false, -1, -1, {10, 205, 100, 20}},
        {1, 0, false, -1, -1, {10, 205, 100, 20}},   {0, 1, false, -1, -1, {10, 205, 100, 20}},
    };
    for (const Caso& c : casi) {
        std::vector<infoDwg> lista(1);
        infoDwg& r = lista[0];
        r.blocco = QStringLiteral("R");
        r.offsetX = 10;
        r.offsetY = 5;
        // Fractions of 0 take the module's size out of the placement, so a default module is
        // enough.
        r.fattoreX = r.fattoreY = 0;
        r.flag[0] = c.flag;
        r.valori[1] = c.fattore;
        r.larghezzaMax = c.tw;
        r.altezzaMax = c.th;
        CadGraphic* g = d->InsertRecordBlock(r, 0, 200, QString(), modulo, 0, lista);
        ASSERT_NE(g, nullptr);
        ExpectRect(Estensione(g), c.atteso, "target " + std::to_string(c.tw));
        EXPECT_DOUBLE_EQ(r.larghezza, c.atteso.width());
        // The product of the scales is negative exactly when one axis alone is flipped, so this
        // holds whatever the target scaling did to their size.
        EXPECT_EQ(g->sx * g->sy < 0, c.specchio) << "mirrored left to right";
        // Mirroring must not leave the graphic selected, or later work on the selection would
        // include it.
        EXPECT_EQ(d->m_pDoc->Selection().Count(), 0);
    }
}

namespace {

// The shipped templates and libraries: the drawing folder of the source tree.
class BlocchiSpediti : public BlocchiLibreria {
protected:
    void SetUp() override {
        // Set before the base SetUp, which hands the folder to the context; afterwards it would
        // have no effect on `d`.
        cartella = zantest::source(QStringLiteral("data/templates"));
        BlocchiLibreria::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The layers of the production template.
        CadDoc modello;
        ASSERT_TRUE(ReadDxfDrawing(modello, d->CartellaDwg() + QStringLiteral("Esecutivo.dxf")));
        for (int i = 0; i < modello.Layers().Count(); ++i)
            d->m_pLayers->AddLike(**modello.Layers().Item(i));
        // The block table as the machines database ships it, read by column.
        QString errore;
        const QString mdb = QDir(dir.path()).filePath(QStringLiteral("macchine.mdb"));
        ASSERT_TRUE(zantest::buildDatabase(mdb,
                                           {QStringLiteral("data/db/macchine.schema.sql"),
                                            QStringLiteral("data/db/macchine-dwg54.seed.sql")},
                                           &errore))
            << errore.toStdString();
        db::Database macchine;
        ASSERT_TRUE(macchine.open(mdb));
        db::Recordset rs;
        ASSERT_TRUE(rs.open(macchine, QStringLiteral("SELECT * FROM FILEDWG")));
        // Columns are read by position: 2 is the block name, 3 the library file, 4 the layer.
        // SELECT * follows the order of the schema, so a column put in before these would shift
        // them. If a block name is listed twice, the later row replaces the earlier one.
        for (bool riga = rs.moveFirst(); riga; riga = rs.moveNext())
            tabella[rs.toText(2)] = {rs.toText(3), rs.toText(4)};
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(BlocchiSpediti, EveryShippedDrawingReadsBackAndPassesTheAudit) {
    const QDir dwg(d->CartellaDwg());
    QStringList files;
    for (const char* nome : {"Esecutivo.dxf", "EsecutivoJov.dxf", "Empty.dxf", "BlocchiEsecutivo.dxf",
                             "BlocchiStrutturaTavio.dxf", "BlocchiSezioni.dxf"}) {
        files << dwg.filePath(QLatin1String(nome));
        CadDoc letto;
        const auto r = ReadDxfDrawing(letto, files.back());
        ASSERT_TRUE(r) << r.error().toStdString();
        // Reading without an error is not enough: the reader lists what it passed over, and a
        // shipped drawing must leave that list empty.
        EXPECT_TRUE(r->skipped.empty()) << nome;
        // The libraries must carry the whole list as well, not just the templates.
        for (const char* layer : {"quote", "QUOTEPANNELLI", "QUOTEESECUTIVO", "OMEGA", "PROFILIOMEGA",
                                  "ANGOLO", "ANGOLI", "PROFILI", "SEZIONI", "PANNELLIP", "TESTOZan",
                                  "FLANGES", "QUOTE", "QUOTESECUTIVO", "Struttura", "int"})
            EXPECT_TRUE(letto.Layers().Item(QLatin1String(layer))) << nome << " " << layer;
    }
    EXPECT_EQ(zan::test::AuditEzdxf(files), QString());
    // Every row of the block table names a block of its library and a layer of the template.
    ASSERT_GE(tabella.size(), 15u);
    CadDoc esecutivo;
    ASSERT_TRUE(ReadDxfDrawing(esecutivo, dwg.filePath(QStringLiteral("Esecutivo.dxf"))));
    for (const auto& [blocco, riga] : tabella) {
        // The table may name a .dwg where a .dxf is shipped, so the path goes through the same
        // fallback the insertion uses.
        const QString file = CDisegnoProduzione::FileDisegnoEsistente(d->CartellaDwg() + riga.file);
        ASSERT_FALSE(file.isEmpty()) << riga.file.toStdString();
        CadDoc lib;
        ASSERT_TRUE(ReadDxfDrawing(lib, file));
        EXPECT_TRUE(lib.Blocks().Item(blocco)) << blocco.toStdString();
        EXPECT_TRUE(esecutivo.Layers().Item(riga.layer)) << riga.layer.toStdString();
    }
}

TEST_F(BlocchiSpediti, ARowOfLibraryBlocksAndTheBaseFrameEnds) {
    double x = 0;
    const auto fila = [&](const char* blocco, double passo) {
        CDisegnoProduzione::Inserimento ins;
        ins.blocco = QLatin1String(blocco);
        ins.x = x;
        EXPECT_NE(d->InsertBlock(ins), nullptr) << blocco;
        // The steps keep the blocks apart, and the omega below ends up at 100 + 100 + 100 + 1100 =
        // 1400.
        x += passo;
    };
    fila("ANG40", 100);
    fila("AL4025R", 100);
    fila("ANG50QZA", 100);
    fila("SQUARCIO_RETT_Y", 1100);
    CDisegnoProduzione::Inserimento omega;
    omega.blocco = QStringLiteral("OM6045");
    omega.x = x;
    omega.rotazione = -M_PI / 2;
    EXPECT_NE(d->InsertBlockAnchored(omega, 2), nullptr);
    EXPECT_EQ(d->m_pDocs->Count(), 2) << "the library opened once, from the .dxf beside its .dwg name";
    // A base frame under view 1 from 0 to 2000 with adjustable feet: three feet
    // (one for the current module's foot), its lines at pen colour -3.
    offerta.PIEDINIREG = 1;
    offerta.Serie = 1;
    offerta.ModuloCorrente = 0;
    // The first number of a foot is its module. Only the first entry belongs to the current module
    // 0, so it adds one foot to the two at the ends, and the entry for module 1 must not appear.
    offerta.Piedini = {{0, 0, 1000}, {1, 0, 1500}};
    d->InsertStructureBlocks(0, 2000, -500, 0, 1);
    // The call also leaves its view in the offer, so the field may not be relied on to survive it.
    EXPECT_EQ(offerta.VistaCorrente, 1);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(';').toStdString();
    // The dump covers the whole document, so a changed block, layer or insertion shows up here
    // even if the counts stay the same.
    EXPECT_TRUE(zantest::matchesGolden(DumpDisegno(*d->m_pDoc).toUtf8(),
                                       QStringLiteral("tests/production/dwg/golden/blocchi_fila.txt")));
    QTemporaryDir dir;
    const auto salvato = d->m_pDoc->SaveAs(dir.filePath(QStringLiteral("fila.dxf")));
    ASSERT_TRUE(salvato) << salvato.error().toStdString();
    EXPECT_EQ(zan::test::AuditEzdxf({*salvato}), QString());
}

TEST_F(BlocchiSpediti, TheBaseFrameEndsFollowTheViewAndTheProductLine) {
    offerta.Serie = 1; // profile 40
    struct Caso {
        const char* cosa;
        int piedini, vista, linea;
        double destra;
        bool foglio;
        int inserimenti, linee;
    };
    const Caso casi[] = {
        {"feet, side view", 1, 3, 1, 2000, false, 3, 11},
        {"feet, end view", 1, 0, 1, 2000, false, 2, 11},
        {"feet, plan view 5", 1, 5, 1, 2000, false, 0, 11},
        {"no feet", 0, 1, 1, 2000, false, 0, 11},
        {"panel sheet", 1, 1, 1, 2000, true, 0, 0},
        {"product line 2", 0, 1, 2, 2000, false, 0, 3},
        {"product line 2, no length", 0, 1, 2, 0, false, 0, 0},
    };
    offerta.ModuloCorrente = 2;
    // Only the foot of module 2 matches the current module; the second entry is there to be
    // ignored.
    offerta.Piedini = {{2, 0, 800}, {3, 0, 900}};
    for (const Caso& c : casi) {
        while (d->m_pGraphics->Count() > 0)
            d->m_pGraphics->Remove(0);
        offerta.PIEDINIREG = c.piedini;
        d->m_bFoglioPannelli = c.foglio;
        ASSERT_TRUE(SetLineaProdotto(c.linea));
        d->InsertStructureBlocks(0, c.destra, 0, 0, c.vista);
        // The product line is global to the program, so it is put back right after the call,
        // before any check, to keep it from reaching other tests.
        SetLineaProdotto(1);
        int inserimenti = 0, linee = 0;
        for (const auto& g : d->m_pGraphics->items()) {
            if (g->Kind() == CadGraphicKind::Insert) {
                ++inserimenti;
                EXPECT_EQ(g->Layer(), QStringLiteral("Struttura"));
                // bottom() is the upper edge here, so the tops of the feet lie at y -100 and the
                // feet hang down from there.
                EXPECT_NEAR(g->Extents()->bottom(), -100, 1e-9) << c.cosa << ": the feet under the frame";
            }
            if (g->Kind() == CadGraphicKind::Line) {
                ++linee;
                EXPECT_EQ(g->Layer(), QStringLiteral("int"));
                EXPECT_EQ(g->HasProperty(QStringLiteral("PenColor")), c.linea != 2) << c.cosa;
            }
        }
        EXPECT_EQ(inserimenti, c.inserimenti) << c.cosa;
        EXPECT_EQ(linee, c.linee) << c.cosa;
    }
    d->m_bFoglioPannelli = false;
}
